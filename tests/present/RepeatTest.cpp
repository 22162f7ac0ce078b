// SPDX-License-Identifier: Zlib
// A frame repeats only while everything it is composed from, and the buffer, are as they were.
#include <vantrel/GuiManager.h>
#include <vantrel/present/LastFrame.h>

#include <allegro/internal/aintern.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/Fixtures.h"
#include "support/OwnFont.h"

namespace {

using vantrel::detail::Repeat;
using namespace testing_support;

// Three outline buttons with labels and one face, on a 64x48 buffer.
struct Scene {
    // Member order matters: glyphs copies the global font and saved remembers it before the body
    // points font at the copy. A test can then alter a glyph without touching the font the rest of
    // the program uses.
    Scene()
        : buffer(makeBitmap(64, 48)),
          face(makeBitmap(10, 8, makecol(30, 90, 200))),
          glyphs(extract_font_range(font, -1, -1)),
          saved(font),
          gui(buffer.get()) {
        // One mask-coloured corner pixel gives the face a spot that draw_sprite() would leave
        // transparent.
        putpixel(face.get(), 0, 0, bitmap_mask_color(face.get()));
        font = glyphs;
        for (int i = 0; i < 3; ++i) {
            // The outline buttons start at y 2, 16 and 30; at 12 high and 14 apart they do not
            // overlap.
            gui.addButton(i, 4, 2 + i * 14, 40, 12, nullptr);
            gui.buttons.back()->text = "OK";
            gui.buttons.back()->showText = true;
        }
        gui.addButton(3, 50, 30, face.get());
    }
    // Undoes what a change left behind, in order: the buffer gets its own table back before it is
    // destroyed, and font stops pointing at glyphs before glyphs is freed.
    ~Scene() {
        if (table != nullptr) {
            buffer->vtable = table;
        }
        ownFont.reset();
        font = saved;
        destroy_font(glyphs);
    }
    // A copy would free glyphs a second time and set the global font back twice.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A frame as draw_ex composes it: asked whether the buffer holds it already, composed if not.
    bool frame() {
        if (repeat.holds(buffer.get(), gui.buttons)) {
            return true;
        }
        // The buttons cover only part of the buffer, so without clearing, a moved or hidden button
        // would leave its old pixels behind.
        clear_bitmap(buffer.get());
        gui.drawButtons();
        // Called only after drawing, so that what is kept matches the finished pixels.
        repeat.composed(buffer.get(), gui.buttons);
        return false;
    }

    BitmapPtr buffer;
    BitmapPtr face;
    FONT* glyphs;
    FONT* saved;
    vantrel::GuiManager gui;
    Repeat repeat;
    std::unique_ptr<OwnFont> ownFont;
    // Owns the face that a change hands to a button as a bare pointer, since the frame is drawn
    // after the change has returned.
    BitmapPtr otherDepth;
    // The buffer's own table, while it points to another.
    GFX_VTABLE* table = nullptr;
};

TEST(Repeat, TheThirdFrameOfTheSameButtonsRepeats) {
    for (int depth : {8, 15, 16, 24, 32}) {
        // Set before the Scene, whose constructor makes the bitmaps and colours.
        useDepth(depth);
        Scene s;
        EXPECT_FALSE(s.frame()) << depth;
        EXPECT_FALSE(s.frame()) << depth;
        EXPECT_TRUE(s.frame()) << depth;
        EXPECT_TRUE(s.frame()) << depth;
    }
}

// One row of a test table: make alters a Scene or Allegro's global state, and stillRepeats is what
// the next frame() should return.
struct Change {
    const char* what;
    std::function<void(Scene&)> make;
    bool stillRepeats;
};

// Each change is made once the frame repeats; the next frame must be composed again unless
// composing would leave the same pixels.
TEST(Repeat, AnythingTheFrameIsComposedFromStopsIt) {
    const Change changes[] = {
        {"nothing", [](Scene&) {}, true},
        {"the pointer moved", [](Scene&) { mouse_x += 5; }, true},
        {"a pixel written into the buffer's rows directly",
         [](Scene& s) { s.buffer->line[40][2] = 1; }, false},
        {"a pixel drawn inside a button's outline",
         [](Scene& s) { putpixel(s.buffer.get(), 10, 5, makecol(1, 2, 3)); }, false},
        {"a pixel of a face changed",
         [](Scene& s) { putpixel(s.face.get(), 3, 3, makecol(200, 10, 10)); }, false},
        {"a pixel of a face set to what it was",
         [](Scene& s) { putpixel(s.face.get(), 3, 3, getpixel(s.face.get(), 3, 3)); }, true},
        {"a label changed in place", [](Scene& s) { s.gui.buttons[1]->text[0] = 'N'; }, false},
        {"a label hidden", [](Scene& s) { s.gui.buttons[1]->showText = false; }, false},
        {"a text colour", [](Scene& s) { s.gui.buttons[0]->textColor = makecol(9, 9, 9); }, false},
        {"a glyph of the font changed",
         [](Scene& s) { _mono_find_glyph(s.glyphs, 'K')->dat[2] ^= 0xff; }, false},
        {"another font", [](Scene& s) { font = s.saved; }, false},
        {"a font of the host's own renderer",
         [](Scene& s) { s.ownFont = std::make_unique<OwnFont>(); }, false},
        {"a button moved",
         [](Scene& s) {
             s.gui.buttons[2]->x += 1;
             // x2 moves along with x, so the button changes place but not width.
             s.gui.buttons[2]->x2 += 1;
         },
         false},
        {"a button hidden", [](Scene& s) { s.gui.buttons[0]->visible = false; }, false},
        {"a button disabled", [](Scene& s) { s.gui.buttons[0]->enabled = false; }, true},
        {"a button added", [](Scene& s) { s.gui.addButton(9, 1, 1, 5, 5, nullptr); }, false},
        {"a button removed", [](Scene& s) { s.gui.removeButtonAt(0); }, false},
        {"the buffer's drawing functions",
         [](Scene& s) {
             // Static because the buffer points at it until ~Scene, long after this lambda
             // returns. The functions in it are the same; only the table's address differs, and
             // that alone must stop the repeat.
             static GFX_VTABLE copy;
             copy = *s.buffer->vtable;
             s.table = s.buffer->vtable;
             s.buffer->vtable = &copy;
         },
         false},
        {"the buffer's clipping rectangle",
         [](Scene& s) { set_clip_rect(s.buffer.get(), 0, 0, 30, 30); }, false},
        {"Allegro's drawing mode", [](Scene&) { drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0); },
         false},
        {"the text encoding", [](Scene&) { set_uformat(U_ASCII); }, false},
    };
    for (int depth : {8, 32}) {
        useDepth(depth);
        for (const Change& c : changes) {
            const int format = get_uformat();
            const int pointerX = mouse_x;
            {
                Scene s;
                s.frame();
                s.frame();
                // Two frames are composed and the third repeats. Without that a false answer after
                // the change would prove nothing, so the test stops here.
                ASSERT_TRUE(s.frame()) << c.what;
                c.make(s);
                EXPECT_EQ(s.frame(), c.stillRepeats) << depth << "-bit, " << c.what;
            }
            // These globals outlive the Scene. XOR mode left on, for one, would keep the next
            // row's third frame from repeating.
            drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
            set_uformat(format);
            mouse_x = pointerX;
        }
    }
}

// Frames whose pixels do not follow from what is kept are composed every time, however long
// nothing changes.
TEST(Repeat, FramesNotToldByTheirInputsAreAlwaysComposed) {
    const Change changes[] = {
        {"Allegro's drawing mode", [](Scene&) { drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0); },
         false},
        {"a font of the host's own renderer",
         [](Scene& s) { s.ownFont = std::make_unique<OwnFont>(); }, false},
        {"a face of another depth",
         [](Scene& s) {
             // Picks a depth that differs from the buffer's: 32 on the 8-bit round, 8 on the
             // 32-bit one.
             s.otherDepth.reset(
                 create_bitmap_ex(bitmap_color_depth(s.buffer.get()) == 8 ? 32 : 8, 6, 6));
             // create_bitmap_ex() leaves the pixels unset, so they are given a known value.
             clear_bitmap(s.otherDepth.get());
             // Button 3 is the one added with an image.
             s.gui.buttons[3]->image = s.otherDepth.get();
         },
         false},
    };
    for (int depth : {8, 32}) {
        useDepth(depth);
        for (const Change& c : changes) {
            {
                Scene s;
                // Made before the first frame here, so no ordinary frame has been kept when
                // composing starts.
                c.make(s);
                // Six frames go well past the third, where an unchanged scene starts to repeat.
                for (int i = 0; i < 6; ++i) {
                    EXPECT_FALSE(s.frame()) << depth << "-bit, " << c.what << ", frame " << i;
                }
            }
            drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
        }
    }
}

}  // namespace
