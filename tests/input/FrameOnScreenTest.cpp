// SPDX-License-Identifier: Zlib
// A frame shown magnified: the pointer mapped into the frame's pixels, the queries that read it,
// and draw_ex_scaled() against the literal calls.
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/FrameOnScreen.h>
#include <vantrel/GuiManager.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "support/Fixtures.h"

using namespace testing_support;
using vantrel::FramePoint;
using vantrel::getPointerInFrame;
using vantrel::setFrameOnScreen;

namespace {

// Each test leaves the frame where it found it: the screen itself.
class FrameOnScreenTest : public MouseTest {
protected:
    void TearDown() override {
        // The place and scale are set by a free function and outlast the test; left as they were,
        // they would shift the pointer for whichever test runs next in the process.
        setFrameOnScreen(0, 0, 1);
        MouseTest::TearDown();
    }
};

// A frame pixel is the distance from the frame's corner divided by the scale and rounded down, not
// towards zero. At (10, 20) and x2, mouse x 9 is -1 / 2, which must give -1: truncation would give
// 0 and put a pointer outside the frame on its first column. Mouse y 15 is -5 / 2, so -3.
TEST_F(FrameOnScreenTest, MapsThePointerIntoTheFrame) {
    struct Case {
        const char* what;
        int left, top, scale;
        int mouseX, mouseY;
        int x, y;
    };
    // In the last row INT_MAX - INT_MIN does not fit an int, so the difference has to be taken in
    // a wider type or checked first; the result stops at the end of the range instead of wrapping
    // to the other side.
    const Case cases[] = {
        {"the screen itself", 0, 0, 1, 37, 12, 37, 12},
        {"x4, the first pixel", 0, 0, 4, 0, 0, 0, 0},
        {"x4, the last screen pixel of frame pixel 0", 0, 0, 4, 3, 3, 0, 0},
        {"x4, the first of frame pixel 1", 0, 0, 4, 4, 7, 1, 1},
        {"x4, the window's last pixel", 0, 0, 4, 639, 479, 159, 119},
        {"placed at (10, 20), x2, its corner", 10, 20, 2, 10, 20, 0, 0},
        {"placed at (10, 20), x2, left of and above it", 10, 20, 2, 9, 19, -1, -1},
        {"placed at (10, 20), x2, further out", 10, 20, 2, 6, 15, -2, -3},
        {"a scale of 0 counts as 1", 5, 5, 0, 8, 9, 3, 4},
        {"a negative scale counts as 1", 0, 0, -3, 8, 9, 8, 9},
        {"far from the place, held at the int range", INT_MIN, INT_MAX, 1, INT_MAX, INT_MIN,
         INT_MAX, INT_MIN},
    };
    for (const Case& c : cases) {
        setFrameOnScreen(c.left, c.top, c.scale);
        setMouse(c.mouseX, c.mouseY, 0);
        const FramePoint p = getPointerInFrame();
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        int x = 0, y = 0;
        vantrel_get_pointer_in_frame(&x, &y);
        EXPECT_EQ(x, c.x) << c.what << ", C";
        EXPECT_EQ(y, c.y) << c.what << ", C";
        // Either output may be null; the call has to return without writing.
        vantrel_get_pointer_in_frame(nullptr, nullptr);
    }
    // C and C++ share one setting: placed through C, it is read back through C++, and (7 - 3) / 2
    // gives 2.
    vantrel_set_frame_on_screen(3, 4, 2);
    setMouse(7, 8, 0);
    EXPECT_EQ(getPointerInFrame().x, 2) << "set through C";
}

// Every query that reads the mouse position reads it in the frame's pixels. Button 1 lies from
// (10, 10) to (30, 20) of a frame shown x4: screen (40, 40) to (123, 83). Unmapped, screen
// (12, 15) would be over it.
TEST_F(FrameOnScreenTest, QueriesReadThePointerInTheFrame) {
    GuiManager gui(nullptr);
    gui.addButton(1, 10, 10, 20, 10, nullptr);
    // The trackers answer with pointers to the manager's own button, so the checks below compare
    // addresses with this one.
    const Button& b = *gui.buttons.back();
    setFrameOnScreen(0, 0, 4);
    struct Case {
        const char* what;
        int x, y;
        int id;  // the button a press there reaches, or -1
    };
    // The button's far edges count as part of it: 123 / 4 is frame x 30, which is 10 + 20 and
    // still hits, while 124 / 4 is 31 and misses. Above it, 39 / 4 is 9, one short of the top at
    // 10.
    const Case cases[] = {
        {"its first screen pixel", 40, 40, 1},
        {"its last screen pixel", 123, 83, 1},
        {"just past its right edge", 124, 60, -1},
        {"just above it", 60, 39, -1},
        {"where the unmapped button would be", 12, 15, -1},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        const bool hit = c.id == 1;
        setMouse(c.x, c.y, kLeft);
        EXPECT_EQ(b.checkClick(), hit ? 1 : 0) << what << ": checkClick";
        EXPECT_EQ(b.getClick(), hit ? 1 : 0) << what << ": getClick";
        EXPECT_EQ(gui.checkButtons().id, c.id) << what << ": checkButtons";
        // A new tracker takes a button already held at its first update() as no press, so it is
        // shown the mouse up at this place before the press.
        ClickTracker clicks;
        setMouse(c.x, c.y, 0);
        clicks.update(gui);
        setMouse(c.x, c.y, kLeft);
        clicks.update(gui);
        EXPECT_EQ(clicks.pressed(gui), hit ? &b : nullptr) << what << ": pressed";
        setMouse(c.x, c.y, 0);
        EXPECT_EQ(clicks.update(gui).id, c.id) << what << ": ClickTracker";
        FocusTracker focus;
        focus.followPointer = true;
        // The pointer starts off the button and then moves, with the same default NavInput in both
        // updates, so that a change of focus can come from the pointer alone.
        setMouse(0, 0, 0);
        focus.update(gui, NavInput{});
        setMouse(c.x, c.y, 0);
        focus.update(gui, NavInput{});
        EXPECT_EQ(focus.focused(gui), hit ? &b : nullptr) << what << ": FocusTracker";
    }
}

// draw_ex_scaled() puts on the screen the pixels of the literal calls: clear_bitmap, the
// buttons, stretch_blit at the frame's place and scale (no mouse driver here, so no pointer),
// however the stretched frame meets the screen's edges and clipping rectangle.
class ScaledFrameTest : public testing::TestWithParam<int> {
protected:
    // This fixture does not derive from FrameOnScreenTest, so it puts the shared place and scale
    // back itself.
    void TearDown() override { setFrameOnScreen(0, 0, 1); }
};

TEST_P(ScaledFrameTest, PixelsAreThoseOfStretchBlit) {
    useDepth(GetParam());
    struct Case {
        const char* what;
        int left, top, scale;
        bool clipped;  // the screen's clipping rectangle from (10, 8) to (120, 100)
    };
    const Case cases[] = {
        {"x1 at the corner", 0, 0, 1, false},
        {"x4 at the corner, filling the screen", 0, 0, 4, false},
        {"x2, placed inside", 7, 5, 2, false},
        {"x3, reaching past the edges", -5, 10, 3, false},
        {"x3, a clipped screen", -5, 3, 3, true},
        {"x5, wholly outside the clipped screen", 130, 0, 5, true},
    };
    BitmapPtr face = makeBitmap(8, 6, makecol(255, 0, 0));
    // draw_sprite() skips pixels of the mask colour, so the cleared frame must show through the
    // face here.
    putpixel(face.get(), 3, 3, bitmap_mask_color(face.get()));
    for (const Case& c : cases) {
        // The fill is a colour that the cleared frame does not have: a draw that failed to clear
        // would leave it and differ from literal.
        BitmapPtr frame = makeBitmap(40, 30, makecol(1, 2, 3));
        GuiManager gui(frame.get());
        gui.addButton(1, 2, 3, 12, 8, nullptr);
        gui.buttons.back()->text = "ab";
        gui.buttons.back()->showText = true;
        gui.addButton(2, 20, 12, face.get());
        // Both screens start with the same fill, so the comparison also catches pixels written
        // beside the stretched frame.
        BitmapPtr screens[2] = {makeBitmap(160, 120, makecol(200, 100, 50)),
                                makeBitmap(160, 120, makecol(200, 100, 50))};
        for (BitmapPtr& s : screens) {
            if (c.clipped) {
                set_clip_rect(s.get(), 10, 8, 120, 100);
            }
        }
        setFrameOnScreen(c.left, c.top, c.scale);
        {
            const ScreenStandIn standIn(screens[0].get());
            gui.draw_ex_scaled();
        }
        BitmapPtr literal = makeBitmap(40, 30, 0);
        const int white = makecol(255, 255, 255);
        // rect() includes both corners, so a button 12 wide at x 2 has its right edge at 2 + 12 =
        // 14. The text is centred on 2 + 12 / 2 = 8 and its top is at 3 + 8 / 2 = 7.
        rect(literal.get(), 2, 3, 14, 11, white);
        textout_centre_ex(literal.get(), font, "ab", 8, 7, white, -1);
        draw_sprite(literal.get(), face.get(), 20, 12);
        // The clipping rectangle set on screens[1] cuts this call as well, which is how the
        // clipped cases get their expected pixels.
        stretch_blit(literal.get(), screens[1].get(), 0, 0, 40, 30, c.left, c.top, 40 * c.scale,
                     30 * c.scale);
        // The frame keeps its own size and is compared unmagnified; the scale applies on the way
        // to the screen.
        EXPECT_EQ(differences(frame.get(), literal.get()), "") << c.what << ": the frame";
        for (BitmapPtr& s : screens) {
            // Opens the clipping to the whole bitmap, corners included, before the pixels outside
            // the old rectangle are compared too.
            set_clip_rect(s.get(), 0, 0, s->w - 1, s->h - 1);
        }
        EXPECT_EQ(differences(screens[0].get(), screens[1].get()), "") << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, ScaledFrameTest, testing::Values(8, 15, 16, 24, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             // Gives names such as 16bit; GoogleTest allows just letters, digits
                             // and underscores in them.
                             return std::to_string(info.param) + "bit";
                         });

// With nothing to draw on, draw_ex_scaled() draws nothing, as draw_ex() does.
TEST(ScaledFrameNothing, DrawsNothing) {
    useDepth(32);
    BitmapPtr screenBitmap = makeBitmap(20, 16, makecol(200, 100, 50));
    BitmapPtr frame = makeBitmap(10, 8, makecol(10, 20, 30));
    const BitmapPtr screenBefore = copyOf(screenBitmap.get());
    const BitmapPtr frameBefore = copyOf(frame.get());
    // Both managers hold a button, so there is something that would show if drawing went ahead.
    GuiManager noTarget(nullptr);
    noTarget.addButton(1, 1, 1, 4, 4, nullptr);
    GuiManager onFrame(frame.get());
    onFrame.addButton(1, 1, 1, 4, 4, nullptr);
    {
        const ScreenStandIn standIn(screenBitmap.get());
        noTarget.draw_ex_scaled();
        vantrel_draw_ex_scaled(nullptr);
    }
    {
        // Here the frame exists but the screen does not. The check on frame below means that the
        // call must leave before it clears or draws the frame, not merely skip the stretch.
        const ScreenStandIn standIn(nullptr);
        onFrame.draw_ex_scaled();
    }
    EXPECT_EQ(differences(screenBitmap.get(), screenBefore.get()), "");
    EXPECT_EQ(differences(frame.get(), frameBefore.get()), "");
}

}  // namespace
