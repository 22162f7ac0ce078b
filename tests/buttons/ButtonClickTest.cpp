// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>

#include <gtest/gtest.h>

#include <climits>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

using ButtonClickTest = MouseTest;

// The button spans (10, 20) to (40, 60), both corners included.
TEST_F(ButtonClickTest, PointerPositionAndMouseButtons) {
    // checkClick only says whether one of the three mouse buttons is down, as 0 or 1. getClick
    // names it: 1 for left, 2 for right, 3 for middle. When several are down, left wins over right
    // and right over middle, so right and middle together give 2. A bit outside these three, such
    // as 8, is ignored by both.
    struct Case {
        const char* what;
        int x, y, buttons;
        int check, get;
    };
    const Case cases[] = {
        {"bottom-right corner", 40, 60, kLeft, 1, 1},
        {"top-left corner", 10, 20, kLeft, 1, 1},
        {"left of the left edge", 9, 20, kLeft, 0, 0},
        {"above the top edge", 10, 19, kLeft, 0, 0},
        {"right of the right edge", 41, 60, kLeft, 0, 0},
        {"below the bottom edge", 40, 61, kLeft, 0, 0},
        {"no mouse button", 20, 30, 0, 0, 0},
        {"right", 20, 30, kRight, 1, 2},
        {"middle", 20, 30, kMiddle, 1, 3},
        {"left and right", 20, 30, kLeft | kRight, 1, 1},
        {"left and middle", 20, 30, kLeft | kMiddle, 1, 1},
        {"right and middle", 20, 30, kRight | kMiddle, 1, 2},
        {"all three", 20, 30, kLeft | kRight | kMiddle, 1, 1},
        {"a fourth button only", 20, 30, 8, 0, 0},
        {"a fourth button with the middle", 20, 30, 8 | kMiddle, 1, 3},
        {"far away", INT_MIN, INT_MAX, kLeft, 0, 0},
    };
    // The far edges are 10 + 30 = 40 and 20 + 40 = 60. Both belong to the button, so it is 31
    // pixels wide and 41 high to the pointer, and 41 and 61 are the first misses.
    const Button b(1, 10, 20, 30, 40, nullptr);
    for (const Case& c : cases) {
        setMouse(c.x, c.y, c.buttons);
        EXPECT_EQ(b.checkClick(), c.check) << c.what;
        EXPECT_EQ(b.getClick(), c.get) << c.what;
    }
}

// Each button has just one of the two flags cleared, so either flag alone must be enough to refuse
// a press.
TEST_F(ButtonClickTest, HiddenOrDisabledButtonsAreNeverPressed) {
    Button hidden(1, 10, 20, 30, 40, nullptr);
    hidden.visible = false;
    Button disabled(2, 10, 20, 30, 40, nullptr);
    disabled.enabled = false;
    for (int buttons : {kLeft, kRight, kMiddle}) {
        setMouse(20, 30, buttons);
        EXPECT_EQ(hidden.checkClick(), 0);
        EXPECT_EQ(hidden.getClick(), 0);
        EXPECT_EQ(disabled.checkClick(), 0);
        EXPECT_EQ(disabled.getClick(), 0);
    }
}

// A width of -5 puts x2 at 5, left of x = 10, and no column is both at least 10 and at most 5. The
// edges are not swapped into order. The scan from 0 to 20 covers the gap between them and both
// sides of it.
TEST_F(ButtonClickTest, NegativeSizeIsNeverInside) {
    const Button narrow(1, 10, 10, -5, 5, nullptr);
    const Button flat(2, 10, 10, 5, -5, nullptr);
    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 20; ++y) {
            setMouse(x, y, kLeft);
            // Neither result is negative, so the sum is 0 only when both are. ASSERT ends the test
            // at the first bad point instead of reporting hundreds.
            ASSERT_EQ(narrow.getClick() + narrow.checkClick(), 0) << x << "," << y;
            ASSERT_EQ(flat.getClick() + flat.checkClick(), 0) << x << "," << y;
        }
    }
}

TEST_F(ButtonClickTest, EdgesAtTheIntRangeStillWork) {
    // INT_MAX - 5 + 100 does not fit an int, so the right edge stops at INT_MAX and the last
    // column still belongs to the button.
    const Button right(1, INT_MAX - 5, 0, 100, 10, nullptr);
    setMouse(INT_MAX, 5, kLeft);
    EXPECT_EQ(right.getClick(), 1);

    // The far edges are INT_MIN + INT_MAX = -1, so this button covers the whole negative quadrant.
    Button left(2, INT_MIN, INT_MIN, INT_MAX, INT_MAX, nullptr);
    BitmapPtr image = makeBitmap(2, 2, makecol(255, 0, 255));
    // Assigning the field afterwards leaves width, height and edges as constructed. The 2x2 image
    // only serves the pixel test.
    left.image = image.get();
    left.pixelPerfect = true;
    // The distance from the button's corner to this pointer, INT_MAX - INT_MIN, does not fit an
    // int. The rectangle has to turn the press down before any offset into the image is taken.
    setMouse(INT_MAX, INT_MAX, kLeft);
    EXPECT_EQ(left.getClick(), 0);
    // Here the offset is -1 - INT_MIN = INT_MAX, the largest that fits. It lies far beyond the
    // pink image, so the press counts.
    setMouse(-1, -1, kLeft);
    EXPECT_EQ(left.getClick(), 1);
}

// A 4x4 image, bright pink at (0, 0), on a button of 8x8 at (10, 10).
class PixelPerfectTest : public testing::TestWithParam<int> {
protected:
    // The depth comes first because makecol packs a colour for the depth in force. A colour made
    // earlier would not match pink in this format.
    void SetUp() override {
        useDepth(GetParam());
        image_ = makeBitmap(4, 4, makecol(0, 255, 0));
        putpixel(image_.get(), 0, 0, makecol(255, 0, 255));
    }
    // The mouse state is global, so a press left behind would leak into the next test.
    void TearDown() override { setMouse(0, 0, 0); }
    BitmapPtr image_;
};

TEST_P(PixelPerfectTest, PinkPixelsIgnorePressesOnlyWhenAsked) {
    struct Case {
        const char* what;
        bool pixelPerfect;
        int x, y;
        int check, get;
    };
    // Image pixels are found by subtracting the button's corner: (11, 10) reads pixel (1, 0),
    // while (15, 15) would be (5, 5), outside the 4x4 image but inside the 8x8 button, and counts.
    // checkClick stays 1 on the pink pixel; only getClick looks at the image.
    const Case cases[] = {
        {"pink pixel", true, 10, 10, 1, 0},
        {"other pixel", true, 11, 10, 1, 1},
        {"inside the button, beyond the image", true, 15, 15, 1, 1},
        {"pink pixel, flag off", false, 10, 10, 1, 1},
    };
    Button b(1, 10, 10, 8, 8, image_.get());
    for (const Case& c : cases) {
        b.pixelPerfect = c.pixelPerfect;
        setMouse(c.x, c.y, kRight);
        EXPECT_EQ(b.checkClick(), c.check) << c.what;
        // The table's get column only says whether the press counts. The right button is held, so
        // a counted press reads 2.
        EXPECT_EQ(b.getClick(), c.get == 1 ? 2 : 0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PixelPerfectTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "bit";
                         });

TEST_F(ButtonClickTest, PixelPerfectComparesWithPinkNotWithTheDrawingMask) {
    useDepth(8);
    // In 8-bit bitmaps index 0 is what masked drawing skips, whereas makecol looks pink up in the
    // palette. The left pixel is therefore invisible when drawn and still takes presses.
    BitmapPtr image = makeBitmap(2, 1, 0);
    putpixel(image.get(), 1, 0, makecol(255, 0, 255));
    Button b(1, 0, 0, image.get());
    b.pixelPerfect = true;
    setMouse(0, 0, kLeft);
    EXPECT_EQ(b.getClick(), 1) << "palette index 0 is not pink";
    setMouse(1, 0, kLeft);
    EXPECT_EQ(b.getClick(), 0);
}

TEST_F(ButtonClickTest, PixelPerfectWithoutImageCountsEveryPress) {
    Button b(1, 10, 10, 8, 8, nullptr);
    b.pixelPerfect = true;
    setMouse(12, 12, kMiddle);
    EXPECT_EQ(b.getClick(), 3);
    EXPECT_EQ(b.checkClick(), 1);
}

// A press is a level: the answer follows the mouse state of the moment, frame after frame.
TEST_F(ButtonClickTest, PressIsALevelThatFollowsTheMouse) {
    struct Frame {
        const char* what;
        int x, y, buttons;
        int get;
    };
    // A press that began outside counts once it is dragged in, and one dragged out stops counting
    // at once. Nothing remembers where it started, so code that wants one event per click has to
    // compare frames itself.
    const Frame frames[] = {
        {"pointer outside", 0, 0, 0, 0},       {"pressed outside", 0, 0, kLeft, 0},
        {"dragged in", 20, 30, kLeft, 1},      {"held", 20, 30, kLeft, 1},
        {"still held", 25, 35, kLeft, 1},      {"dragged out", 50, 30, kLeft, 0},
        {"dragged back in", 20, 30, kLeft, 1}, {"released", 20, 30, 0, 0},
    };
    const Button b(1, 10, 20, 30, 40, nullptr);
    for (const Frame& f : frames) {
        setMouse(f.x, f.y, f.buttons);
        EXPECT_EQ(b.getClick(), f.get) << f.what;
        EXPECT_EQ(b.checkClick(), f.get) << f.what;
    }
}

// hitTest answers for a position without the mouse: the rectangle with both edges included,
// hidden and disabled buttons, and the pink pixels of pixel-perfect faces only.
TEST_F(ButtonClickTest, HitTestTellsWhetherAPressThereWouldCount) {
    BitmapPtr face = makeBitmap(4, 4, makecol(0, 255, 0));
    putpixel(face.get(), 0, 0, makecol(255, 0, 255));
    struct Case {
        const char* what;
        bool visible, enabled, pixelPerfect, withImage;
        int x, y;
        bool hit;
    };
    // The edges are at 10 + 8 = 18, so 18 is inside and 19 outside. At (16, 16) the offset (6, 6)
    // misses the 4x4 image, and a point without an image pixel counts as solid.
    const Case cases[] = {
        {"top-left corner", true, true, false, false, 10, 10, true},
        {"bottom-right corner", true, true, false, false, 18, 18, true},
        {"left of the left edge", true, true, false, false, 9, 10, false},
        {"below the bottom edge", true, true, false, false, 18, 19, false},
        {"hidden", false, true, false, false, 12, 12, false},
        {"disabled", true, false, false, false, 12, 12, false},
        {"pink pixel, pixel-perfect", true, true, true, true, 10, 10, false},
        {"pink pixel, not pixel-perfect", true, true, false, true, 10, 10, true},
        {"green pixel, pixel-perfect", true, true, true, true, 11, 10, true},
        {"beyond the image, pixel-perfect", true, true, true, true, 16, 16, true},
        {"pixel-perfect without an image", true, true, true, false, 10, 10, true},
        {"INT_MIN", true, true, true, true, INT_MIN, INT_MIN, false},
        {"INT_MAX", true, true, true, true, INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        Button b(1, 10, 10, 8, 8, c.withImage ? face.get() : nullptr);
        b.visible = c.visible;
        b.enabled = c.enabled;
        b.pixelPerfect = c.pixelPerfect;
        // This runs before the case sets the mouse, so whatever the previous case left there must
        // not change the answer.
        EXPECT_EQ(b.hitTest(c.x, c.y), c.hit) << c.what;
        // getClick is the mouse buttons' kind where hitTest holds at the pointer.
        for (int bits : {0, kLeft, kRight, kMiddle, kRight | kMiddle}) {
            setMouse(c.x, c.y, bits);
            // Left is tested first, then right, then middle, the order getClick keeps: right and
            // middle together give 2.
            const int kind = bits & kLeft ? 1 : bits & kRight ? 2 : bits & kMiddle ? 3 : 0;
            EXPECT_EQ(b.getClick(), c.hit ? kind : 0) << c.what << ", bits " << bits;
        }
    }
}

TEST_F(ButtonClickTest, HitTestAtTheIntRange) {
    const Button wide(1, INT_MIN, INT_MIN, INT_MAX, INT_MAX, nullptr);  // x2 = y2 = -1
    EXPECT_TRUE(wide.hitTest(INT_MIN, INT_MIN));
    EXPECT_TRUE(wide.hitTest(-1, -1));
    // Column 0 is the first one past the edge at -1; the row is still inside, so x alone decides.
    EXPECT_FALSE(wide.hitTest(0, -1));
    const Button edge(2, INT_MAX, INT_MAX, 5, 5, nullptr);  // x2 = y2 = INT_MAX
    EXPECT_TRUE(edge.hitTest(INT_MAX, INT_MAX));
    EXPECT_FALSE(edge.hitTest(INT_MAX - 1, INT_MAX));
}

}  // namespace
