// SPDX-License-Identifier: Zlib
#include "RealPointer.h"

#include <allegro.h>

#include <cstdlib>

namespace testing_support {

// Detects the pointer by having Allegro draw it into a blank bitmap, and nudges it with xdotool
// until such a probe shows it.
bool pointerDrawn() {
    BITMAP* probe = create_bitmap(SCREEN_W, SCREEN_H);
    clear_bitmap(probe);
    show_mouse(probe);
    bool drawn = false;
    for (int y = 0; y < probe->h && !drawn; ++y) {
        for (int x = 0; x < probe->w && !drawn; ++x) {
            drawn = getpixel(probe, x, y) != 0;
        }
    }
    // Allegro must let go of the probe before it is destroyed.
    show_mouse(nullptr);
    destroy_bitmap(probe);
    return drawn;
}

bool pointerInWindow() {
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (pointerDrawn()) {
            return true;
        }
        // Two moves, so a pointer already at 60, 60 still travels.
        if (std::system("xdotool mousemove 0 0 mousemove 60 60 >/dev/null 2>&1") != 0) {
            return false;
        }
        rest(100);
    }
    return false;
}

}  // namespace testing_support
