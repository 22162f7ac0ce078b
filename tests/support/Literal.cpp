// SPDX-License-Identifier: Zlib
#include "Literal.h"

#include <allegro.h>

#include <climits>

namespace testing_support {

namespace {

bool inside(const vantrel::Button& b) {
    return b.x <= mouse_x && mouse_x <= b.x2 && b.y <= mouse_y && mouse_y <= b.y2;
}

// getpixel(image, mouse_x - x, mouse_y - y) == makecol(255, 0, 255), with an offset beyond the
// int range standing for a point outside the image, as the library takes it.
bool overPink(const vantrel::Button& b) {
    const long long dx = static_cast<long long>(mouse_x) - b.x;
    const long long dy = static_cast<long long>(mouse_y) - b.y;
    if (dx < INT_MIN || dx > INT_MAX || dy < INT_MIN || dy > INT_MAX) {
        return false;
    }
    return getpixel(b.image, static_cast<int>(dx), static_cast<int>(dy)) == makecol(255, 0, 255);
}

}  // namespace

int literalGetClick(const vantrel::Button& b) {
    if (!b.visible || !b.enabled) {
        return 0;
    }
    if (b.pixelPerfect && b.image != nullptr && overPink(b)) {
        return 0;
    }
    if ((mouse_b & 1) && inside(b)) {
        return 1;
    }
    if ((mouse_b & 2) && inside(b)) {
        return 2;
    }
    if ((mouse_b & 4) && inside(b)) {
        return 3;
    }
    return 0;
}

vantrel::ClickResult literalCheckButtons(const vantrel::GuiManager& gui) {
    vantrel::ClickResult result{-1, 0};
    for (const auto& b : gui.buttons) {
        const int click = literalGetClick(*b);
        if (click != 0) {
            result.id = b->getId();
            result.click = click;
        }
    }
    return result;
}

}  // namespace testing_support
