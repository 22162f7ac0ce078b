// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>

#include <gtest/gtest.h>

#include <climits>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// Every drawing case runs at each colour depth a host may use. Expected pictures are built pixel by
// pixel, except for the label, which is compared with Allegro's own text output.
class ButtonDrawTest : public testing::TestWithParam<int> {
protected:
    // The depth is set before any colour or bitmap is made, since makecol packs for the current
    // depth. The expected picture starts as a copy of the target, so each pixel a test does not
    // paint there is checked to be untouched.
    void SetUp() override {
        useDepth(GetParam());
        background_ = makecol(0, 0, 128);
        dest_ = makeBitmap(24, 20, background_);
        expected_ = copyOf(dest_.get());
    }

    // A 4x3 face: mask colour in the top-left and bottom-right corners, `faceColor` elsewhere.
    BitmapPtr makeFace() {
        BitmapPtr face = makeBitmap(4, 3, faceColor());
        // The mask colour depends on the format: index 0 in 8-bit bitmaps, bright pink in the
        // others. Asking the bitmap keeps the corners transparent at each depth.
        putpixel(face.get(), 0, 0, bitmap_mask_color(face.get()));
        putpixel(face.get(), 3, 2, bitmap_mask_color(face.get()));
        return face;
    }
    int faceColor() const { return makecol(0, 255, 0); }

    // The face of makeFace() as it should land on `expected` with its corner at (x, y).
    void expectFace(int x, int y) {
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 4; ++i) {
                // These are the two corners makeFace() masks. They are skipped here so that the
                // background is expected to show through.
                const bool mask = (i == 0 && j == 0) || (i == 3 && j == 2);
                if (!mask) {
                    putpixel(expected_.get(), x + i, y + j, faceColor());
                }
            }
        }
    }

    // Both ends are included. With x2 = x + width the outline is width + 1 pixels across, so a 6x5
    // button at (3, 4) is expected from (3, 4) to (9, 9).
    void expectOutline(int x1, int y1, int x2, int y2, int color) {
        for (int i = x1; i <= x2; ++i) {
            putpixel(expected_.get(), i, y1, color);
            putpixel(expected_.get(), i, y2, color);
        }
        for (int j = y1; j <= y2; ++j) {
            putpixel(expected_.get(), x1, j, color);
            putpixel(expected_.get(), x2, j, color);
        }
    }

    // An empty string means the pictures match; otherwise the text names what differs, and the
    // test macro prints it.
    std::string drawn() { return differences(dest_.get(), expected_.get()); }

    int background_ = 0;
    BitmapPtr dest_;
    BitmapPtr expected_;
};

TEST_P(ButtonDrawTest, ImageFaceIsMaskedAtItsOwnSize) {
    BitmapPtr face = makeFace();
    // The button is 10x10 but the face 4x3. The face is neither stretched nor repeated, and
    // without showBorder no outline marks the larger area.
    Button b(1, 5, 6, 10, 10, face.get());
    b.draw(dest_.get());
    expectFace(5, 6);
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, OutlineFaceLeavesTheInteriorAlone) {
    // The patch fills exactly the pixels inside the outline from (3, 4) to (9, 9), so a face that
    // filled its interior would wipe it out. The expected picture has to be copied again after
    // this, as SetUp took its copy from the plain background.
    rectfill(dest_.get(), 4, 5, 8, 8, makecol(200, 0, 0));
    expected_ = copyOf(dest_.get());
    Button b(1, 3, 4, 6, 5, nullptr);
    b.draw(dest_.get());
    // Without an image the outline appears even though showBorder is off, in the default white
    // border colour.
    expectOutline(3, 4, 9, 9, makecol(255, 255, 255));
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, OutlineFaceWithBorderLooksTheSame) {
    Button b(1, 3, 4, 6, 5, nullptr);
    b.showBorder = true;
    // The button already has an outline for want of an image. Turning the border on must add no
    // second frame, and borderColor colours the one that is there.
    b.borderColor = makecol(255, 255, 0);
    b.draw(dest_.get());
    expectOutline(3, 4, 9, 9, makecol(255, 255, 0));
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, BorderLiesOverTheImageAndOnePixelBeyondIt) {
    BitmapPtr face = makeFace();
    Button b(1, 5, 6, face.get());
    b.showBorder = true;
    b.borderColor = makecol(255, 0, 0);
    b.draw(dest_.get());
    expectFace(5, 6);
    // The face covers columns 5 to 8 and rows 6 to 8, while the edges are 5 + 4 = 9 and 6 + 3 = 9.
    // The border's top and left sides hide face pixels and the other two lie just past it. It is
    // painted after the face here because it must win where they overlap.
    expectOutline(5, 6, 9, 9, makecol(255, 0, 0));
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, HiddenButtonDrawsNothing) {
    BitmapPtr face = makeFace();
    // The cast gives both list elements the same type; a bare nullptr would keep the list's type
    // from being deduced.
    for (BITMAP* image : {face.get(), static_cast<BITMAP*>(nullptr)}) {
        Button b(1, 2, 2, 12, 12, image);
        b.visible = false;
        // Border and label are switched on so that the visible flag alone holds back all three
        // parts, with an image and without one.
        b.showBorder = true;
        b.showText = true;
        b.text = "Hidden";
        b.draw(dest_.get());
    }
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, DisabledButtonIsDrawnLikeAnEnabledOne) {
    BitmapPtr face = makeFace();
    Button b(1, 5, 6, 10, 10, face.get());
    b.enabled = false;
    // pixelPerfect only matters to presses. Masked pixels are left out of the drawing with the
    // flag on or off.
    b.pixelPerfect = true;
    b.draw(dest_.get());
    expectFace(5, 6);
    EXPECT_EQ(drawn(), "");
}

TEST_P(ButtonDrawTest, EmptyLabelDrawsNothing) {
    BitmapPtr face = makeFace();
    Button b(1, 5, 6, 10, 10, face.get());
    b.showText = true;
    b.draw(dest_.get());
    expectFace(5, 6);
    EXPECT_EQ(drawn(), "");
}

// Positions near the int range put every part of the button outside the target: nothing is
// drawn, and nothing reaches Allegro's clipping, which overflows there.
TEST_P(ButtonDrawTest, PositionsNearTheIntRangeDrawNothing) {
    BitmapPtr face = makeFace();
    const int w = dest_->w;
    // From INT_MAX - 3 the last column of the 4-pixel face is exactly INT_MAX; from INT_MAX its
    // second column has no int at all. The values near INT_MIN still end far left of column 0 once
    // the width of 40 is added.
    const int xs[] = {INT_MIN,         INT_MIN + 1, INT_MIN + 3, INT_MIN + w,
                      INT_MIN + w + 1, INT_MAX - 3, INT_MAX};
    const int ys[] = {INT_MIN, INT_MIN + 1, INT_MIN + dest_->h, INT_MAX - 1, INT_MAX};
    for (int x : xs) {
        for (int y : ys) {
            for (BITMAP* image : {face.get(), static_cast<BITMAP*>(nullptr)}) {
                Button b(1, x, y, 40, 40, image);
                b.text = "label";
                b.showText = true;
                b.showBorder = true;
                b.draw(dest_.get());
                // The target is not cleared between rounds, so a stray pixel would fail each later
                // one too. ASSERT stops at the position that caused it.
                ASSERT_EQ(drawn(), "") << x << "," << y;
            }
        }
    }
    // Labels centred far away on buttons whose outlines cross the target: the outlines are
    // drawn, the labels are not.
    for (int size : {INT_MAX, INT_MIN}) {
        // A width of INT_MAX stops the right edge at INT_MAX, so the outline runs through the
        // target while the label's centre is at 10 + 1073741823. With INT_MIN the outline runs
        // left from x = 10 and the centre is at 10 - 1073741824. The tall variants do the same to
        // the label's top.
        for (bool across : {true, false}) {
            Button b(1, 10, 10, across ? size : 4, across ? 4 : size, nullptr);
            // The copy is taken before the text is set, so drawing it gives the same outline
            // without a label. Any difference between the pictures then comes from the label.
            const Button outlineOnly = b;
            b.text = "far away";
            b.showText = true;
            clear_to_color(expected_.get(), background_);
            outlineOnly.draw(expected_.get());
            clear_to_color(dest_.get(), background_);
            b.draw(dest_.get());
            EXPECT_EQ(drawn(), "") << size << (across ? " wide" : " tall");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, ButtonDrawTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "bit";
                         });

// The label: centred on x + width / 2 with its top at y + height / 2, halvings truncated toward
// zero, drawn over the face without a background.
class ButtonLabelTest : public testing::Test {
protected:
    void SetUp() override { useDepth(32); }
};

TEST_F(ButtonLabelTest, SitsWhereTheHalvedSizePutsIt) {
    struct Case {
        int width, height, centreX, top;
    };
    // The button's corner is (40, 30). Rounding down instead of toward zero would move the
    // negative cases by one pixel: -3 / 2 would give a centre of 38 rather than 39, and -5 / 2 a
    // top of 27 rather than 28.
    const Case cases[] = {
        {5, 5, 42, 32},    // 5 / 2 = 2
        {-3, 4, 39, 32},   // -3 / 2 = -1
        {40, 21, 60, 40},  // lower half of the button
        {0, -5, 40, 28},   // -5 / 2 = -2
    };
    for (const Case& c : cases) {
        BitmapPtr dest = makeBitmap(120, 60, makecol(0, 0, 128));
        BitmapPtr expected = copyOf(dest.get());
        Button b(1, 40, 30, c.width, c.height, nullptr);
        b.visible = true;
        b.showText = true;
        b.text = "Ok";
        b.textColor = makecol(255, 255, 0);
        b.draw(dest.get());

        // The outline is taken from the button's own edges, which for width -3 puts x2 = 37 left
        // of x = 40. The case is about the label, so the edges are not worked out again.
        rect(expected.get(), b.x, b.y, b.x2, b.y2, b.borderColor);
        // A background of -1 tells Allegro to draw only the glyph pixels.
        textout_centre_ex(expected.get(), font, "Ok", c.centreX, c.top, makecol(255, 255, 0), -1);
        EXPECT_EQ(differences(dest.get(), expected.get()), "")
            << "size " << c.width << "x" << c.height;
    }
}

TEST_F(ButtonLabelTest, IsDrawnOverTheFaceAndBorderWithoutBackground) {
    BitmapPtr face = makeBitmap(30, 20, makecol(0, 128, 0));
    BitmapPtr dest = makeBitmap(50, 40, makecol(0, 0, 128));
    BitmapPtr expected = copyOf(dest.get());
    // The size comes from the 30x20 face, so the edges are 35 and 25, and the label is centred on
    // 5 + 15 = 20 with its top at 5 + 10 = 15.
    Button b(1, 5, 5, face.get());
    b.showBorder = true;
    b.showText = true;
    b.text = "Go";
    b.draw(dest.get());

    // The order matters where the parts overlap: face first, then border, then label on top.
    draw_sprite(expected.get(), face.get(), 5, 5);
    rect(expected.get(), 5, 5, 35, 25, makecol(255, 255, 255));
    textout_centre_ex(expected.get(), font, "Go", 20, 15, makecol(255, 255, 255), -1);
    EXPECT_EQ(differences(dest.get(), expected.get()), "");
    // Within the label's box both glyph pixels and the face between them show.
    int glyph = 0;
    int between = 0;
    for (int y = 15; y < 15 + text_height(font); ++y) {
        // The box is the text's length centred on column 20 and one line high from row 15. An
        // opaque text background would leave no green pixel in it, and a label hidden under the
        // face no white one.
        for (int x = 20 - text_length(font, "Go") / 2; x < 20 + text_length(font, "Go") / 2; ++x) {
            glyph += getpixel(dest.get(), x, y) == makecol(255, 255, 255);
            between += getpixel(dest.get(), x, y) == makecol(0, 128, 0);
        }
    }
    EXPECT_GT(glyph, 0);
    EXPECT_GT(between, 0);
}

TEST_F(ButtonLabelTest, ExplicitSizeLargerThanImageLeavesTheRestUntouched) {
    BitmapPtr face = makeBitmap(4, 4, makecol(0, 255, 0));
    BitmapPtr dest = makeBitmap(30, 30, makecol(0, 0, 128));
    BitmapPtr expected = copyOf(dest.get());
    Button b(1, 2, 2, 20, 20, face.get());
    b.draw(dest.get());
    // rectfill includes both corners, so 2 to 5 is the 4x4 image. The rest of the 20x20 button
    // must keep the background.
    rectfill(expected.get(), 2, 2, 5, 5, makecol(0, 255, 0));
    EXPECT_EQ(differences(dest.get(), expected.get()), "");
}

}  // namespace
