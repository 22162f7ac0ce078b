// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::GuiManager, an ordered list of buttons drawn and polled together, and
/// vantrel::ClickResult.
#ifndef VANTREL_GUIMANAGER_H
#define VANTREL_GUIMANAGER_H

#include <memory>
#include <string>
#include <vector>

#include <vantrel/Button.h>
#include <vantrel/Export.h>

struct BITMAP;

namespace vantrel {

/// What the mouse is pressing: the pressed button's identifier and the click kind (1 left,
/// 2 right, 3 middle). Nothing is pressed when `click` is 0, and then `id` is -1; a pressed button
/// may itself have the identifier -1, so test `click`.
struct ClickResult {
    /// Identifier of the pressed button, or -1 when nothing is pressed.
    int id;
    /// Click kind: 1 left, 2 right, 3 middle, 0 nothing pressed.
    int click;
};

/// An ordered list of buttons and the bitmap they are drawn onto.
///
/// Buttons are drawn from the first to the last, so a later button is painted over an earlier one,
/// and when several are pressed at once the last one wins, which is the one on top.
///
/// Ownership: the manager owns the buttons in its list. Removing a button destroys it, and the
/// manager's end destroys the rest, with any images they loaded from files. The target bitmap
/// stays the host's and must outlive every draw() and draw_ex() call. With a null target, or
/// with no `screen` for draw_ex() (no graphics mode yet, or after GFX_TEXT), drawing does nothing.
/// The global `font` is read only for a visible button that shows a label, so a host that draws
/// no text may leave it null.
///
/// What checkButtons() answers frame by frame: the press table in vantrel/input/ClickTracker.cpp.
///
/// @code
/// GuiManager gui(buffer);                 // buffer: a memory bitmap the size of the screen
/// gui.addButton(1, 20, 20, 100, 30, nullptr);
/// gui.buttons.back()->text = "Start";
/// gui.buttons.back()->showText = true;
/// for (;;) {
///     gui.draw_ex();                      // compose the frame and present it
///     ClickResult r = gui.checkButtons();
///     if (r.click == 1 && r.id == 1) { /* left button held over Start */ }
/// }
/// @endcode
class VANTREL_API GuiManager {
public:
    /// The buttons in the order they were added, index 0 the oldest. This is how the host
    /// configures a button that addButton() made: `gui.buttons.back()->showText = true`.
    std::vector<std::unique_ptr<Button>> buttons;
    /// The bitmap the buttons are drawn onto: the screen for draw(), a back buffer for draw_ex().
    BITMAP* target;

    /// An empty list drawing onto `target`.
    explicit GuiManager(BITMAP* target);

    /// Takes over the other manager's buttons and target.
    GuiManager(GuiManager&&) noexcept = default;
    /// Destroys this manager's buttons and takes over the other's buttons and target.
    GuiManager& operator=(GuiManager&&) noexcept = default;

    /// Appends Button(id, x, y, width, height, image).
    void addButton(int id, int x, int y, int width, int height, BITMAP* image);
    /// Appends Button(id, x, y, width, height, fileName).
    void addButton(int id, int x, int y, int width, int height, std::string fileName);
    /// Appends Button(id, x, y, image).
    void addButton(int id, int x, int y, BITMAP* image);
    /// Appends Button(id, x, y, fileName).
    void addButton(int id, int x, int y, std::string fileName);

    /// Removes every button whose identifier is `id`; the others keep their order.
    void removeButton(int id);
    /// Removes the button at position `index`, counted from 0; an index outside the list does
    /// nothing.
    void removeButtonAt(int index);

    /// Draws every button onto `target` in list order, and nothing else: no clearing, no pointer,
    /// no copy to the screen. For hosts that compose and present their own frame.
    void drawButtons() const;
    /// Draws every button onto `target`, over what it already holds, and shows Allegro's mouse
    /// pointer on `target`, where it stays shown. With the mouse installed, a memory target is
    /// given, from the first call on, a copy of Allegro's table of drawing functions whose
    /// acquire_bitmap() also keeps the pointer from being redrawn while the buttons are drawn; the
    /// pixels are Allegro's own.
    void draw();
    /// Uses `target` as a back buffer: clears it to colour 0, draws every button, shows the mouse
    /// pointer on it, puts it onto `screen` at (0, 0) with the pixels of draw_sprite() (so in
    /// 8-bit modes the cleared background, colour 0, is not copied), then hides the pointer
    /// again. Onto a screen that is not a memory bitmap it keeps one bitmap of the screen's size
    /// and depth from call to call, made again when the screen changes and freed by
    /// allegro_exit(). Onto an X11 window each thread also keeps what its last frame was composed
    /// from and the pixels it left in the buffer (the buffer's size again at most, with the faces
    /// and the font's glyphs): a frame composed from the same again, whose buffer is read and
    /// found to hold those pixels still, is presented without being composed.
    void draw_ex();
    /// draw_ex() for a host that shows a small frame magnified (see setFrameOnScreen()): clears
    /// `target` to colour 0, draws every button, puts it onto `screen` stretched by the frame's
    /// scale with its top-left corner at the frame's place, with the pixels of stretch_blit(),
    /// and, with the mouse installed, draws Allegro's pointer over it at the screen's own
    /// resolution: draw_sprite(screen, mouse_sprite, mouse_x - mouse_x_focus, mouse_y -
    /// mouse_y_focus). Nothing is left shown: the next frame covers the pointer, so the host does
    /// not show Allegro's pointer on the screen itself.
    void draw_ex_scaled();

    /// The last button in list order that the mouse presses now (see Button::getClick()), or
    /// {-1, 0} when none is. Hidden and disabled buttons are never pressed.
    ClickResult checkButtons() const;

    /// The last button in list order for which Button::hitTest(x, y) holds, the one a press at
    /// (x, y) would reach; null when there is none. With (mouse_x, mouse_y) it is the button
    /// under the pointer. The pointer stays valid until that button is removed.
    Button* getButtonAt(int x, int y) const;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::ClickResult;
using vantrel::GuiManager;
#endif

#endif
