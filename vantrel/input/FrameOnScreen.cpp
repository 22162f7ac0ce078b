// SPDX-License-Identifier: Zlib
#include <vantrel/FrameOnScreen.h>
#include <vantrel/input/Devices.h>
#include <vantrel/input/Frame.h>

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <climits>

namespace vantrel {

namespace {

// Set by the host once, read by every query; atomic so that a tracker polled on another thread
// reads whole values.
std::atomic<int> frameLeft{0};
std::atomic<int> frameTop{0};
std::atomic<int> frameScale{1};

// (v - origin) / scale rounded down, held at the int range.
int toFrame(int v, int origin, int scale) {
    const long long offset = static_cast<long long>(v) - origin;
    long long q = offset / scale;
    if (offset % scale != 0 && offset < 0) {
        --q;
    }
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, q)));
}

}  // namespace

void setFrameOnScreen(int left, int top, int scale) {
    frameLeft.store(left, std::memory_order_relaxed);
    frameTop.store(top, std::memory_order_relaxed);
    frameScale.store(std::max(1, scale), std::memory_order_relaxed);
}

FramePoint getPointerInFrame() {
    return detail::pointerInFrame();
}

namespace detail {

FramePoint inFrame(int screenX, int screenY) {
    const int left = frameLeft.load(std::memory_order_relaxed);
    const int top = frameTop.load(std::memory_order_relaxed);
    const int scale = frameScale.load(std::memory_order_relaxed);
    if (left == 0 && top == 0 && scale == 1) {
        return FramePoint{screenX, screenY};
    }
    return FramePoint{toFrame(screenX, left, scale), toFrame(screenY, top, scale)};
}

FrameOnScreen frameOnScreen() {
    return FrameOnScreen{frameLeft.load(std::memory_order_relaxed),
                         frameTop.load(std::memory_order_relaxed),
                         frameScale.load(std::memory_order_relaxed)};
}

}  // namespace detail
}  // namespace vantrel
