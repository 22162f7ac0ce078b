// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_FIXTURES_H
#define VANTREL_TESTS_FIXTURES_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

struct BitmapDeleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using BitmapPtr = std::unique_ptr<BITMAP, BitmapDeleter>;

// A memory bitmap of the current colour depth, filled with `color`.
BitmapPtr makeBitmap(int w, int h, int color = 0);

// A copy of `src`, pixel for pixel.
BitmapPtr copyOf(BITMAP* src);

// Empty when the two bitmaps have the same size, depth and pixels; otherwise a description that
// names the first differing pixels (at most `limit` of them) with both values.
std::string differences(BITMAP* actual, BITMAP* expected, int limit = 8);

// Sets the colour depth, and in 8-bit mode Allegro's default palette, so that makecol() and
// create_bitmap() work in that format.
void useDepth(int depth);

// Lends Allegro's global `screen`, which a system without a graphics mode leaves null, a memory
// bitmap for as long as it lives, and puts the old one back at its end.
class ScreenStandIn {
public:
    explicit ScreenStandIn(BITMAP* standIn) : saved_(screen) { screen = standIn; }
    ~ScreenStandIn() { screen = saved_; }
    ScreenStandIn(const ScreenStandIn&) = delete;
    ScreenStandIn& operator=(const ScreenStandIn&) = delete;

private:
    BITMAP* saved_;
};

// Allegro's mouse_b bits.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 4;

// Sets Allegro's mouse state as a mouse driver would.
void setMouse(int x, int y, int buttons);

// A file name in the test's own scratch folder.
std::string scratchFile(const std::string& name);

// A test at 32-bit colour with the mouse at rest at (0, 0), and left so.
class MouseTest : public testing::Test {
protected:
    void SetUp() override {
        useDepth(32);
        setMouse(0, 0, 0);
    }
    void TearDown() override { setMouse(0, 0, 0); }
};

}  // namespace testing_support

#endif
