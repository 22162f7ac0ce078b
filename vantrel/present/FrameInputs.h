// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_FRAMEINPUTS_H
#define VANTREL_PRESENT_FRAMEINPUTS_H

#include <vantrel/Button.h>

#include <allegro.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {
namespace detail {

// Whether `b` draws a label: it is visible, shows its text and has some.
bool labelled(const Button& b);

// Whether any of `buttons` draws a label.
bool anyLabel(const std::vector<std::unique_ptr<Button>>& buttons);

// Everything that clearing a back buffer and drawing buttons on it reads, kept from one frame to
// compare with the next: the buffer's size, depth, memory, drawing functions and clipping
// rectangle; Allegro's drawing mode, font and text encoding; every visible button's drawn fields
// in order; the pixels of every face and the glyphs of the font. Two frames composed from the same
// inputs leave the same pixels in the buffer.
class FrameInputs {
public:
    using Buttons = std::vector<std::unique_ptr<Button>>;

    // Whether the pixels a frame composed now would leave follow from the inputs: drawing in
    // Allegro's solid mode, faces of the buffer's own depth (another depth is converted through
    // the palette), labels in a font of Allegro's monochrome kind (whose glyphs are kept), and
    // faces and glyphs together no larger than the buffer and 64 KiB more.
    static bool followable(BITMAP* target, const Buttons& buttons);

    // Whether the buffer, Allegro's state and the buttons' fields now are those kept.
    bool sameFields(BITMAP* target, const Buttons& buttons) const;
    // Whether the faces' and the glyphs' pixels now are those kept; false if none are.
    bool samePixels(const Buttons& buttons) const;

    // Keeps the fields now, and forgets any pixels kept.
    void keepFields(BITMAP* target, const Buttons& buttons);
    // Keeps the pixels now, of the buttons whose fields are kept.
    void keepPixels(const Buttons& buttons);
    // Forgets the pixels kept.
    void forgetPixels();

private:
    // A face's size and depth; zeros without a face.
    struct Shape {
        int w, h, depth;
        static Shape of(BITMAP* image);
        bool operator==(const Shape& o) const { return w == o.w && h == o.h && depth == o.depth; }
    };
    struct Drawn {
        int x, y, x2, y2, width, height;
        const BITMAP* image;
        Shape shape;
        std::string text;
        int textColor, borderColor;
        bool showText, showBorder;
        // Whether `b` draws as the button these fields were kept from drew.
        bool drawsAs(const Button& b) const;
        // Takes the fields of `b`.
        void take(const Button& b);
    };
    struct Target {
        const BITMAP* bitmap;
        const unsigned char* memory;
        const GFX_VTABLE* table;
        int w, h, depth, clip, cl, ct, cr, cb, mode;
        // The font and the text encoding, where a label is drawn; null and 0 otherwise.
        const FONT* font;
        const void* fontTable;
        int fontHeight, format, missing;
        bool operator==(const Target& o) const;
    };

    static Target targetNow(BITMAP* target, bool labels);

    bool fields_ = false;
    bool pixelsKept_ = false;
    bool labels_ = false;
    Target target_{};
    std::vector<Drawn> drawn_;
    // The rows of every visible face, in the order of the buttons, then the font's glyphs.
    std::vector<unsigned char> pixels_;
};

}  // namespace detail
}  // namespace vantrel

#endif
