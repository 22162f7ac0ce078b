// SPDX-License-Identifier: Zlib
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Fixtures.h"
#include "support/OwnFont.h"

using namespace testing_support;

namespace {

// Frames are checked on memory bitmaps. draw_ex() presents onto Allegro's global `screen`, which a
// system without graphics mode leaves null, so each test lends it a memory bitmap of its own.
class FrameTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        useDepth(GetParam());
        screen_ = makeBitmap(40, 30, makecol(200, 100, 50));
        standIn_.reset(new ScreenStandIn(screen_.get()));
        buffer_ = makeBitmap(40, 30, makecol(10, 20, 30));
        red_ = makeBitmap(10, 10, makecol(255, 0, 0));
        green_ = makeBitmap(10, 10, makecol(0, 255, 0));
    }
    void TearDown() override { standIn_.reset(); }

    BitmapPtr screen_;
    std::unique_ptr<ScreenStandIn> standIn_;
    BitmapPtr buffer_;
    BitmapPtr red_;
    BitmapPtr green_;
};

TEST_P(FrameTest, DrawPaintsOverWhatTheTargetHeldLaterButtonsOnTop) {
    BitmapPtr expected = copyOf(buffer_.get());
    GuiManager gui(buffer_.get());
    gui.addButton(1, 2, 2, red_.get());
    gui.addButton(2, 7, 7, green_.get());
    gui.addButton(3, 0, 0, 5, 5, nullptr);
    gui.buttons.back()->visible = false;
    gui.draw();

    rectfill(expected.get(), 2, 2, 11, 11, makecol(255, 0, 0));
    rectfill(expected.get(), 7, 7, 16, 16, makecol(0, 255, 0));
    EXPECT_EQ(differences(buffer_.get(), expected.get()), "");
    EXPECT_EQ(differences(screen_.get(), makeBitmap(40, 30, makecol(200, 100, 50)).get()), "")
        << "draw() leaves the screen alone";
}

TEST_P(FrameTest, DrawExClearsComposesAndPresentsTheBuffer) {
    GuiManager gui(buffer_.get());
    gui.addButton(1, 2, 2, red_.get());
    gui.addButton(2, 7, 7, green_.get());
    gui.draw_ex();

    BitmapPtr frame = makeBitmap(40, 30, 0);
    rectfill(frame.get(), 2, 2, 11, 11, makecol(255, 0, 0));
    rectfill(frame.get(), 7, 7, 16, 16, makecol(0, 255, 0));
    EXPECT_EQ(differences(buffer_.get(), frame.get()), "") << "the buffer holds the frame";

    // The copy is masked: in 8-bit modes colour 0 is the mask, so the cleared background lets the
    // screen's old pixels show; in true-colour modes it is black and is copied.
    BitmapPtr presented = makeBitmap(40, 30, makecol(200, 100, 50));
    draw_sprite(presented.get(), frame.get(), 0, 0);
    if (GetParam() == 8) {
        EXPECT_EQ(getpixel(screen_.get(), 30, 20), makecol(200, 100, 50));
    } else {
        EXPECT_EQ(getpixel(screen_.get(), 30, 20), 0);
    }
    EXPECT_EQ(differences(screen_.get(), presented.get()), "");
}

TEST_P(FrameTest, DrawExOfAnEmptyListPresentsTheClearedBuffer) {
    GuiManager gui(buffer_.get());
    gui.draw_ex();
    EXPECT_EQ(differences(buffer_.get(), makeBitmap(40, 30, 0).get()), "");
    const int expected = GetParam() == 8 ? makecol(200, 100, 50) : 0;
    EXPECT_EQ(differences(screen_.get(), makeBitmap(40, 30, expected).get()), "");
}

TEST_P(FrameTest, DrawExCopiesASmallerBufferToTheTopLeftCorner) {
    BitmapPtr small = makeBitmap(8, 6, makecol(1, 1, 1));
    GuiManager gui(small.get());
    gui.addButton(1, 0, 0, red_.get());
    gui.draw_ex();

    BitmapPtr expected = makeBitmap(40, 30, makecol(200, 100, 50));
    rectfill(expected.get(), 0, 0, 7, 5, makecol(255, 0, 0));
    EXPECT_EQ(differences(screen_.get(), expected.get()), "");
}

// draw_ex watches which rows of its buffer are drawn on; afterwards the buffer draws as before.
TEST_P(FrameTest, DrawExGivesTheBufferItsOwnDrawingBack) {
    GuiManager gui(buffer_.get());
    gui.addButton(1, 2, 3, red_.get());
    GFX_VTABLE* own = buffer_->vtable;
    gui.draw_ex();
    EXPECT_EQ(buffer_->vtable, own);
}

INSTANTIATE_TEST_SUITE_P(Depths, FrameTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "bit";
                         });

// draw_ex presents its frame with the pixels of draw_sprite(screen, target, 0, 0), however the
// buffer and the screen are laid out: equal, larger or smaller, sub-bitmaps, a clipped screen, a
// screen that does not clip, a buffer of another depth, a buffer whose clipping keeps part of its
// old picture; and whatever the buttons draw in the mask colour, from nothing to an outline, a
// label, or a label in the font's own colours; and a label drawn by a font renderer of the host's
// own, which writes past Allegro's drawing functions, below its button.
class PresentTest : public testing::TestWithParam<int> {};

TEST_P(PresentTest, PixelsAreThoseOfDrawSprite) {
    useDepth(GetParam());
    struct Layout {
        const char* what;
        int w, h;
        bool subBuffer, subScreen;
        int clip[4];  // x1, y1, x2, y2 of the screen's clipping rectangle; all 0 for none
        bool noClipping;
        int bufferDepth;  // 0: the screen's
        bool clippedBuffer;
    };
    const Layout layouts[] = {
        {"same size", 40, 30, false, false, {0, 0, 0, 0}, false, 0, false},
        {"buffer larger", 60, 44, false, false, {0, 0, 0, 0}, false, 0, false},
        {"buffer smaller", 25, 17, false, false, {0, 0, 0, 0}, false, 0, false},
        {"buffer a sub-bitmap", 40, 30, true, false, {0, 0, 0, 0}, false, 0, false},
        {"screen a sub-bitmap", 40, 30, false, true, {0, 0, 0, 0}, false, 0, false},
        {"clipped screen", 40, 30, false, false, {3, 4, 30, 20}, false, 0, false},
        {"screen without clipping", 30, 20, false, false, {0, 0, 0, 0}, true, 0, false},
        {"8-bit buffer", 40, 30, false, false, {0, 0, 0, 0}, false, 8, false},
        {"clipped buffer", 40, 30, false, false, {0, 0, 0, 0}, false, 0, true},
    };
    // What the buttons draw in the mask colour.
    enum class Mask { None, Outline, Label, FontColours, OwnRenderer };
    const Mask masks[] = {Mask::None, Mask::Outline, Mask::Label, Mask::FontColours,
                          Mask::OwnRenderer};
    for (const Layout& l : layouts) {
        if (l.bufferDepth != 0 && (l.bufferDepth == GetParam() || GetParam() == 8)) {
            continue;
        }
        for (const Mask mask : masks) {
            const char* const drawn[] = {"nothing", "an outline", "a label",
                                         "a label in the font's colours",
                                         "nothing, a label by the host's renderer"};
            const std::string what = std::string(l.what) + ", drawing in the mask colour " +
                                     drawn[static_cast<int>(mask)];
            // Two identical screens: one for draw_ex, one for draw_sprite.
            BitmapPtr parents[2] = {makeBitmap(48, 40, makecol(200, 100, 50)),
                                    makeBitmap(48, 40, makecol(200, 100, 50))};
            BitmapPtr subs[2];
            BITMAP* screens[2];
            for (int i = 0; i < 2; ++i) {
                rectfill(parents[i].get(), 0, 0, 47, 5, makecol(0, 0, 255));
                if (l.subScreen) {
                    subs[i].reset(create_sub_bitmap(parents[i].get(), 3, 2, 40, 30));
                }
                screens[i] = l.subScreen ? subs[i].get() : parents[i].get();
                if (l.clip[2] != 0) {
                    set_clip_rect(screens[i], l.clip[0], l.clip[1], l.clip[2], l.clip[3]);
                }
                set_clip_state(screens[i], !l.noClipping);
            }
            BitmapPtr bufferParent(l.bufferDepth != 0
                                       ? create_bitmap_ex(l.bufferDepth, l.w + 4, l.h + 3)
                                       : create_bitmap(l.w + 4, l.h + 3));
            BitmapPtr bufferSub(create_sub_bitmap(bufferParent.get(), 2, 1, l.w, l.h));
            BitmapPtr whole(l.bufferDepth != 0 ? create_bitmap_ex(l.bufferDepth, l.w, l.h)
                                               : create_bitmap(l.w, l.h));
            BITMAP* buffer = l.subBuffer ? bufferSub.get() : whole.get();
            if (l.clippedBuffer) {
                // The old picture, mask colour and all, stays outside the clipping rectangle.
                clear_to_color(buffer, bitmap_mask_color(buffer));
                rectfill(buffer, 0, 0, 9, 9, makecol(0, 255, 0));
                set_clip_rect(buffer, 2, 3, l.w - 5, l.h - 4);
            }

            BitmapPtr face = makeBitmap(10, 10, makecol(255, 0, 0));
            putpixel(face.get(), 4, 4, bitmap_mask_color(face.get()));
            GuiManager gui(buffer);
            const int pink = makecol(255, 0, 255);
            gui.addButton(1, 1, 1, 10, 5, nullptr);
            gui.addButton(2, 5, 9, 12, 6, nullptr);
            if (mask == Mask::Outline) {
                gui.buttons.back()->borderColor = pink;
            }
            gui.addButton(3, 14, 3, 20, 14, face.get());
            gui.buttons.back()->text = "ab";
            gui.buttons.back()->showText = true;
            gui.buttons.back()->textColor = mask == Mask::Label         ? pink
                                            : mask == Mask::FontColours ? -1
                                                                        : makecol(9, 9, 9);
            gui.addButton(4, 0, l.h - 2, l.w - 1, 1, nullptr);
            std::unique_ptr<OwnFont> ownFont(mask == Mask::OwnRenderer ? new OwnFont : nullptr);
            {
                const ScreenStandIn standIn(screens[0]);
                gui.draw_ex();
            }
            draw_sprite(screens[1], buffer, 0, 0);
            EXPECT_EQ(differences(parents[0].get(), parents[1].get()), "") << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PresentTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
