// SPDX-License-Identifier: Zlib
// Drawing and polling a frame must not touch the heap.

#include <vantrel/ClickTracker.h>
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include "support/Allocations.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

TEST(Allocation, FramesAndPollsAllocateNothing) {
    useDepth(32);
    BitmapPtr fakeScreen = makeBitmap(64, 48);
    const ScreenStandIn standIn(fakeScreen.get());
    BitmapPtr buffer = makeBitmap(64, 48);
    BitmapPtr face = makeBitmap(8, 8, makecol(255, 0, 255));

    GuiManager gui(buffer.get());
    for (int i = 0; i < 64; ++i) {
        // Buttons sit on a grid of 8 columns with a pitch of 8x6: i = 26 lands at (16, 18) and
        // ends at (23, 23), just short of its neighbours.
        gui.addButton(i, i % 8 * 8, i / 8 * 6, 7, 5, i % 2 ? face.get() : nullptr);
        gui.buttons.back()->text = "a label too long for small-string storage";
        gui.buttons.back()->showText = true;
        gui.buttons.back()->showBorder = i % 3 == 0;
        gui.buttons.back()->pixelPerfect = i % 2 == 1;
    }
    // The pointer is on button 26, which has no image and no pixel-perfect test, so the press
    // counts.
    setMouse(20, 20, kLeft);

    ClickTracker clicks;
    // The results are declared outside the watched block and checked after it, because the test
    // macros may allocate themselves.
    int allocations = 0;
    ClickResult r{-1, 0};
    const Button* hovered = nullptr;
    {
        const AllocationWatch watch;
        gui.draw();
        gui.draw_ex();
        gui.drawButtons();
        r = gui.checkButtons();
        hovered = gui.getButtonAt(20, 20);
        clicks.update(gui);
        // Releasing the button gives the tracker's second update a change to handle, still under
        // the watch.
        setMouse(20, 20, 0);
        clicks.update(gui);
        allocations = watch.asked();
    }
    setMouse(0, 0, 0);
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(r.click, 0);
    EXPECT_NE(hovered, nullptr);
}

}  // namespace
