// SPDX-License-Identifier: Zlib
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <memory>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// Frames are checked on memory bitmaps. draw_ex() presents onto Allegro's global `screen`, which a
// system without graphics mode leaves null, so each test lends it a memory bitmap of its own.
class FrameTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The depth must be set before any bitmap is made, because makecol() packs its colours for
        // the current depth.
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
    // The copy is taken before drawing, so it keeps the old background. Any pixel that draw()
    // clears or changes outside the buttons shows up as a difference.
    BitmapPtr expected = copyOf(buffer_.get());
    GuiManager gui(buffer_.get());
    gui.addButton(1, 2, 2, red_.get());
    gui.addButton(2, 7, 7, green_.get());
    // This button lies partly under the red one but also covers untouched background at (0, 0). It
    // is hidden below, so the expected picture has nothing for it.
    gui.addButton(3, 0, 0, 5, 5, nullptr);
    gui.buttons.back()->visible = false;
    gui.draw();

    // rectfill() includes both corners, so a 10-pixel image at 2 ends at 11. The green square is
    // filled second and wins the shared area from 7 to 11, just as the button added later does.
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

    // The old buffer colour must be gone, so the expected frame starts from 0 and not from a copy
    // of the buffer.
    BitmapPtr frame = makeBitmap(40, 30, 0);
    rectfill(frame.get(), 2, 2, 11, 11, makecol(255, 0, 0));
    rectfill(frame.get(), 7, 7, 16, 16, makecol(0, 255, 0));
    EXPECT_EQ(differences(buffer_.get(), frame.get()), "") << "the buffer holds the frame";

    // The copy is masked: in 8-bit modes colour 0 is the mask, so the cleared background lets the
    // screen's old pixels show; in true-colour modes it is black and is copied.
    BitmapPtr presented = makeBitmap(40, 30, makecol(200, 100, 50));
    // The expected screen is composed with draw_sprite(), which skips mask pixels, over the colour
    // the screen had before the frame.
    draw_sprite(presented.get(), frame.get(), 0, 0);
    if (GetParam() == 8) {
        // The point (30, 20) lies outside both buttons, which end at 16, so it shows what the
        // cleared background did to the screen.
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
    // With no buttons the whole buffer is 0. In 8-bit mode nothing of it is copied and the screen
    // keeps its colour; at the other depths the screen turns black.
    const int expected = GetParam() == 8 ? makecol(200, 100, 50) : 0;
    EXPECT_EQ(differences(screen_.get(), makeBitmap(40, 30, expected).get()), "");
}

TEST_P(FrameTest, DrawExCopiesASmallerBufferToTheTopLeftCorner) {
    // The 10x10 red image is clipped by the 8x6 buffer and covers it completely, so columns 0 to 7
    // and rows 0 to 5 of the screen turn red at every depth, and the rest stays as it was.
    BitmapPtr small = makeBitmap(8, 6, makecol(1, 1, 1));
    GuiManager gui(small.get());
    gui.addButton(1, 0, 0, red_.get());
    gui.draw_ex();

    BitmapPtr expected = makeBitmap(40, 30, makecol(200, 100, 50));
    rectfill(expected.get(), 0, 0, 7, 5, makecol(255, 0, 0));
    EXPECT_EQ(differences(screen_.get(), expected.get()), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, FrameTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test name suffixes may hold only letters, digits and underscores,
                             // so the depth is joined straight to the word, as in "8bit".
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
