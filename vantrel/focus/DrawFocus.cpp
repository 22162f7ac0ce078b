// SPDX-License-Identifier: Zlib
#include <vantrel/FocusTracker.h>

#include <allegro.h>

#include <algorithm>
#include <initializer_list>

namespace vantrel {

namespace {

// The pixels that may be drawn on: the clipping rectangle, or the whole bitmap without clipping.
struct Area {
    long long left, top, right, bottom;
};

Area drawable(const BITMAP* dest) {
    if (dest->clip) {
        return Area{dest->cl, dest->ct, dest->cr - 1LL, dest->cb - 1LL};
    }
    return Area{0, 0, dest->w - 1LL, dest->h - 1LL};
}

}  // namespace

void drawFocus(BITMAP* dest, const Button& button, int color) {
    if (dest == nullptr || !button.visible) {
        return;
    }
    const long long left = std::min(button.x, button.x2) - 2LL;
    const long long top = std::min(button.y, button.y2) - 2LL;
    const long long right = std::max(button.x, button.x2) + 2LL;
    const long long bottom = std::max(button.y, button.y2) + 2LL;
    // The sides are cut to the drawable area here, as rect() would cut them: its own clipping
    // overflows for corners near the int range, and without clipping it would write outside.
    const Area a = drawable(dest);
    const int x1 = static_cast<int>(std::max(left, a.left));
    const int x2 = static_cast<int>(std::min(right, a.right));
    const int y1 = static_cast<int>(std::max(top + 1, a.top));
    const int y2 = static_cast<int>(std::min(bottom - 1, a.bottom));
    if (x1 <= x2) {
        for (const long long row : {top, bottom}) {
            if (row >= a.top && row <= a.bottom) {
                hline(dest, x1, static_cast<int>(row), x2, color);
            }
        }
    }
    if (y1 <= y2) {
        for (const long long column : {left, right}) {
            if (column >= a.left && column <= a.right) {
                vline(dest, static_cast<int>(column), y1, y2, color);
            }
        }
    }
}

}  // namespace vantrel
