// SPDX-License-Identifier: Zlib
#include <vantrel/FocusTracker.h>

#include <gtest/gtest.h>

#include <climits>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The ring as it should be, pixel by pixel: the rectangle's outline from (x - 2, y - 2) to
// (x2 + 2, y2 + 2), where it falls in the area that may be drawn on.
BitmapPtr expectedRing(BITMAP* background, const Button& b, int color, int cl, int ct, int cr,
                       int cb) {
    BitmapPtr out = copyOf(background);
    // Widening before the subtraction matters: INT_MIN - 2 would overflow an int. Taking min and
    // max lets the corners come in either order, so x = 20 with x2 = 10 gives l = 8 and r = 22.
    const long long l = static_cast<long long>(std::min(b.x, b.x2)) - 2;
    const long long r = static_cast<long long>(std::max(b.x, b.x2)) + 2;
    const long long t = static_cast<long long>(std::min(b.y, b.y2)) - 2;
    const long long bo = static_cast<long long>(std::max(b.y, b.y2)) + 2;
    // Only the drawable area is walked, with cr and cb excluded, so a button near the int limits
    // costs no more and putpixel stays inside the bitmap.
    for (int y = ct; y < cb; ++y) {
        for (int x = cl; x < cr; ++x) {
            const bool side = (x == l || x == r) && y >= t && y <= bo;
            const bool edge = (y == t || y == bo) && x >= l && x <= r;
            if (side || edge) {
                putpixel(out.get(), x, y, color);
            }
        }
    }
    return out;
}

// Each row draws on a fresh 40x30 bitmap and compares all of it with a ring built on a copy taken
// before drawing, so stray pixels fail as well as missing ones.
TEST(DrawFocus, Rings) {
    struct Case {
        const char* what;
        int x, y, w, h;
        int cl, ct, cr, cb;  // clipping rectangle, right and bottom excluded; cr 0: off
        int depth;
    };
    // For the row cut by a clipping rectangle, the ring runs from (8, 8) to (24, 20). With columns
    // 12 to 19 and rows 9 to 29 drawable, only the bottom edge is left: 8 pixels at y = 20.
    const Case cases[] = {
        {"inside", 10, 10, 12, 8, 0, 0, 40, 30, 32},
        {"8-bit", 10, 10, 12, 8, 0, 0, 40, 30, 8},
        {"16-bit", 10, 10, 12, 8, 0, 0, 40, 30, 16},
        {"at the top-left corner", 0, 0, 5, 5, 0, 0, 40, 30, 32},
        {"past the bottom-right", 35, 25, 10, 10, 0, 0, 40, 30, 32},
        {"cut by a clipping rectangle", 10, 10, 12, 8, 12, 9, 20, 30, 32},
        {"outside the clipping rectangle", 10, 10, 5, 5, 30, 0, 40, 30, 32},
        {"clipping off, partly outside", -5, -5, 20, 50, 0, 0, 0, 0, 32},
        {"clipping off, wholly outside", 50, 50, 5, 5, 0, 0, 0, 0, 32},
        {"a negative size", 20, 20, -10, -6, 0, 0, 40, 30, 32},
        {"a zero size", 20, 20, 0, 0, 0, 0, 40, 30, 32},
        {"near the lowest int", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 40, 30, 32},
        {"near the highest int", 20, 20, INT_MAX, INT_MAX, 0, 0, 40, 30, 32},
        {"from far left across", INT_MIN + 1, 10, INT_MAX, 5, 0, 0, 40, 30, 32},
    };
    for (const Case& c : cases) {
        // The depth comes first because makecol() packs a colour for the current depth.
        useDepth(c.depth);
        const int color = makecol(255, 255, 0);
        BitmapPtr dest = makeBitmap(40, 30, makecol(0, 0, 80));
        BitmapPtr background = copyOf(dest.get());
        if (c.cr == 0) {
            // With clipping off, Allegro no longer checks bounds, so drawFocus() itself has to
            // keep within the bitmap.
            set_clip_state(dest.get(), 0);
        } else {
            // set_clip_rect() includes its right and bottom corner, while the table excludes them,
            // hence the - 1.
            set_clip_rect(dest.get(), c.cl, c.ct, c.cr - 1, c.cb - 1);
        }
        const Button b(1, c.x, c.y, c.w, c.h, nullptr);
        drawFocus(dest.get(), b, color);
        const bool off = c.cr == 0;
        BitmapPtr expected = expectedRing(background.get(), b, color, off ? 0 : c.cl,
                                          off ? 0 : c.ct, off ? 40 : c.cr, off ? 30 : c.cb);
        EXPECT_EQ(differences(dest.get(), expected.get()), "") << c.what;
    }
}

TEST(DrawFocus, SameAsRectForAnOrdinaryButton) {
    useDepth(32);
    BitmapPtr dest = makeBitmap(60, 40);
    BitmapPtr expected = makeBitmap(60, 40);
    Button b(1, 10, 8, 30, 20, nullptr);
    drawFocus(dest.get(), b, makecol(0, 255, 0));
    // The button ends at (40, 28), so two pixels outwards on every side gives (8, 6) to (42, 30).
    rect(expected.get(), 8, 6, 42, 30, makecol(0, 255, 0));
    EXPECT_EQ(differences(dest.get(), expected.get()), "");
}

TEST(DrawFocus, NothingForAHiddenButtonOrNoBitmap) {
    useDepth(32);
    BitmapPtr dest = makeBitmap(40, 30);
    BitmapPtr blank = copyOf(dest.get());
    Button b(1, 10, 10, 10, 10, nullptr);
    b.visible = false;
    drawFocus(dest.get(), b, makecol(255, 255, 255));
    EXPECT_EQ(differences(dest.get(), blank.get()), "");
    b.visible = true;
    // There is nothing to compare here; the check is that the call returns.
    drawFocus(nullptr, b, makecol(255, 255, 255));
}

// The ring is the host's: drawing the buttons draws what it drew before, with or without focus.
TEST(DrawFocus, ButtonsDrawAsBefore) {
    useDepth(32);
    BitmapPtr dest = makeBitmap(60, 40);
    GuiManager gui(dest.get());
    gui.addButton(1, 10, 10, 20, 10, nullptr);
    FocusTracker focus;
    focus.focus(1);
    // Without this, the test could pass with no button focused at all.
    ASSERT_NE(focus.focused(gui), nullptr);
    gui.drawButtons();
    BitmapPtr expected = makeBitmap(60, 40);
    // Only the button's own outline is expected; a focus ring would add pixels from (8, 8) to (32,
    // 22) and show up as a difference.
    rect(expected.get(), 10, 10, 30, 20, makecol(255, 255, 255));
    EXPECT_EQ(differences(dest.get(), expected.get()), "");
}

}  // namespace
