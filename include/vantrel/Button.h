// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::Button, one clickable rectangle on a bitmap.
#ifndef VANTREL_BUTTON_H
#define VANTREL_BUTTON_H

#include <memory>
#include <string>

#include <vantrel/Export.h>
#include <vantrel/ImageFile.h>

struct BITMAP;

/// The library's namespace. Unless `VANTREL_NO_GLOBAL_NAMES` is defined before its headers are
/// included, `Button`, `GuiManager`, `ClickResult`, `ClickTracker`, `FocusTracker`, `KeyLatch`,
/// `PadLatch`, `NavInput`, `ItemOptions`, `readNavInput` and `drawFocus` are also usable without
/// the prefix.
namespace vantrel {

/// One rectangular clickable area on a bitmap.
///
/// The face is either an image, drawn with mask-colour transparency at its own size, or, when
/// `image` is null, a one-pixel outline in `borderColor`. A label and an outline can be drawn over
/// the face. The rectangle runs from (x, y) to (x2, y2) with both corners included, so it covers
/// width + 1 by height + 1 pixels.
///
/// Allegro must be installed, and the graphics mode set, before a button is constructed: the
/// colours are computed with makecol() in the pixel format current at that moment and are not
/// recomputed when the mode changes.
///
/// The fields are public: set them after construction to configure the button. Nothing in the
/// library changes a field after construction; x2 and y2 are computed once, so a host that moves or
/// resizes a button updates x, y, x2, y2, width and height together.
///
/// Ownership: an image passed in by pointer stays the caller's; it must outlive every use of the
/// button and is never released by the library. An image loaded from a file belongs to the button:
/// copies of the button, and buttons moved from it, share it, and it is released with
/// destroy_bitmap() when the last of them is destroyed. A copy destroyed after allegro_exit()
/// leaves its image to the end of the process, since Allegro can no longer release bitmaps then.
///
/// Presses are a level, not an event: checkClick() and getClick() answer non-zero on every call
/// for as long as a mouse button is held with the pointer over the button, including a press that
/// started outside and was dragged in, and zero again once the button is released or the pointer
/// leaves.
///
/// Frame by frame, beside the other modes: the press table in vantrel/input/ClickTracker.cpp.
///
/// @code
/// Button ok(1, 10, 10, 80, 24, nullptr);
/// ok.text = "OK";
/// ok.showText = true;
/// ok.draw(screen);
/// if (ok.getClick() == 1) { /* left button held over it */ }
/// @endcode
class VANTREL_API Button {
public:
    /// Identifier chosen by the host; need not be unique.
    int id;
    /// Whether the button accepts presses; a disabled button is still drawn.
    bool enabled;
    /// Left edge, in pixels of the target bitmap.
    int x;
    /// Top edge.
    int y;
    /// Right edge, included: x + width, held at the int range if the sum would overflow.
    int x2;
    /// Bottom edge, included: y + height, held at the int range if the sum would overflow.
    int y2;
    /// Width in pixels; negative values are kept and make the button impossible to press.
    int width;
    /// Height in pixels; negative values are kept and make the button impossible to press.
    int height;
    /// Face image, or null for an outline face. See the class description for who owns it.
    BITMAP* image;
    /// Whether presses over the image's bright pink pixels (makecol(255, 0, 255)) are ignored.
    bool pixelPerfect;
    /// Whether the button is drawn and can be pressed.
    bool visible;
    /// Label, drawn in Allegro's global font when showText is set.
    std::string text;
    /// Colour of the label; white by default.
    int textColor;
    /// Whether the label is drawn: centred on x + width / 2, its top at y + height / 2.
    bool showText;
    /// Whether the outline is drawn over the face.
    bool showBorder;
    /// Colour of the outline, and of the face of a button without image; white by default.
    int borderColor;

    /// A button of the given size whose face is `image` (null for an outline face).
    Button(int id, int x, int y, int width, int height, BITMAP* image);
    /// A button of the given size whose face is loaded from `fileName` by Allegro's loader for its
    /// extension; if the load fails, `image` is null and the button has an outline face. Only a
    /// regular file is read (a directory, device or pipe fails at once), with one exception: a file
    /// of another type (one the host registers, such as PNG through loadpng) is found to be
    /// regular, then opened again by name by its loader, so a file replaced in between (by a FIFO,
    /// say) is not covered. A BMP, PCX, TGA or LBM file is read once, no further than its header's
    /// dimensions can need, checked, and decoded from those same bytes; one that would drive
    /// Allegro's loader out of bounds fails without reaching it, as does one whose header asks for
    /// a larger picture than ImageFileLimits allow (an LBM file fails on systems other than Linux
    /// and Windows, which lack the unchangeable copy its loader reads, and on Linux without /proc,
    /// through which its loader opens that copy). imageFileProblem() says why a file would fail,
    /// getLastImageFileProblem() why this thread's last failed load did. A name with `#` is the
    /// file of that name if it opens as one, otherwise an object in an Allegro datafile (named up
    /// to the last `#`; a leading `#`, the program's own appended datafile), as for load_bitmap().
    Button(int id, int x, int y, int width, int height, std::string fileName);
    /// A button the size of `image`. A null image gives width and height 0.
    Button(int id, int x, int y, BITMAP* image);
    /// A button the size of the image loaded from `fileName`, as above. If the load fails,
    /// `image` is null and width and height are 0: test `image` to tell.
    Button(int id, int x, int y, std::string fileName);

    /// A copy; an image loaded from a file is shared with `other`.
    Button(const Button& other) = default;
    /// Takes `other`'s fields over. `other` stays a working button with the same fields, image
    /// and share of a loaded image, as a copy would be, but an empty label.
    Button(Button&& other) noexcept;
    /// Copies `other`'s fields; an image loaded from a file is shared with it.
    Button& operator=(const Button& other) = default;
    /// Takes `other`'s fields over, leaving `other` as the move constructor does.
    Button& operator=(Button&& other) noexcept;

    /// Draws the button onto `dest`: the face, then the outline if showBorder, then the label if
    /// showText. A hidden button draws nothing; a disabled one is drawn like an enabled one. A
    /// face, outline or label with no pixel inside dest's clipping rectangle is not drawn. A null
    /// `dest` draws nothing.
    void draw(BITMAP* dest) const;

    /// 1 while the button is visible and enabled and the left, right or middle mouse button is
    /// held with the pointer inside the rectangle; otherwise 0. Ignores the image.
    int checkClick() const;

    /// Which mouse button presses the button now: 1 left, 2 right, 3 middle, 0 none. Left wins
    /// over right, and right over middle. 0 when hidden or disabled, and, for a pixel-perfect
    /// button, when the pointer is over a bright pink pixel of the image (a button without an
    /// image has none).
    int getClick() const;

    /// Whether a press at (x, y) would count for this button: it is visible and enabled, (x, y)
    /// lies in the rectangle from (this->x, this->y) to (x2, y2), both included, and, for a
    /// pixel-perfect button with an image, the image pixel under (x, y) is not bright pink.
    /// Reads no mouse state. getClick() is the held mouse button's kind when hitTest(mouse_x,
    /// mouse_y) holds, and 0 otherwise.
    bool hitTest(int x, int y) const;

    /// The identifier, `id`.
    int getId() const;

private:
    // Keeps the image loaded from a file alive for as long as a copy of the button holds it.
    std::shared_ptr<BITMAP> loadedImage_;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::Button;
#endif

#endif
