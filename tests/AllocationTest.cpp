// SPDX-License-Identifier: Zlib
// Drawing and polling a frame must not touch the heap. Every allocation the process makes goes
// through these replacements, which count while a test asks them to.

#include <vantrel/ClickTracker.h>
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    // Counting happens before the allocation, so a request that ends in bad_alloc is counted too.
    if (counting) {
        ++allocations;
    }
    // malloc(0) may return null, which would look like a failure here. Asking for one byte instead
    // keeps null meaning out of memory.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(Allocation, FramesAndPollsAllocateNothing) {
    useDepth(32);
    BitmapPtr fakeScreen = makeBitmap(64, 48);
    const ScreenStandIn standIn(fakeScreen.get());
    BitmapPtr buffer = makeBitmap(64, 48);
    BitmapPtr face = makeBitmap(8, 8, makecol(255, 0, 255));

    GuiManager gui(buffer.get());
    for (int i = 0; i < 64; ++i) {
        // The buttons form an 8 by 8 grid of 8x6 cells. Button 26 sits at (16, 18) and, being 7x5,
        // covers the point (20, 20) that is polled below.
        gui.addButton(i, i % 8 * 8, i / 8 * 6, 7, 5, i % 2 ? face.get() : nullptr);
        gui.buttons.back()->text = "a label too long for small-string storage";
        gui.buttons.back()->showText = true;
        gui.buttons.back()->showBorder = i % 3 == 0;
        gui.buttons.back()->pixelPerfect = i % 2 == 1;
    }
    setMouse(20, 20, kLeft);

    ClickTracker clicks;
    // Adding the buttons and their labels may allocate, so counting starts only after the setup.
    allocations = 0;
    counting = true;
    gui.draw();
    gui.draw_ex();
    gui.drawButtons();
    const ClickResult r = gui.checkButtons();
    const Button* hovered = gui.getButtonAt(20, 20);
    clicks.update(gui);
    // The second update sees the button released, so both the press and the release are measured.
    setMouse(20, 20, 0);
    clicks.update(gui);
    // Counting must stop before the expectations, because the test framework may allocate.
    counting = false;

    setMouse(0, 0, 0);
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(r.click, 0);
    EXPECT_NE(hovered, nullptr);
}

}  // namespace
