// SPDX-License-Identifier: Zlib
#include "Window.h"

#include <cstdio>

namespace testing_support {

// Gives programs that need a real display their start-up, window and screen comparison;
// startAllegro() must succeed before openWindow(), and that before screenCopy().
bool startAllegro(const char* program) {
    // install_mouse() returns the number of buttons, so only a negative result is a failure.
    if (allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0 ||
        install_mouse() < 0) {
        std::fprintf(stderr, "%s: cannot start Allegro with a mouse\n", program);
        return false;
    }
    return true;
}

bool openWindow(int depth, int w, int h) {
    // The depth must be set before the mode, which is opened in it; create_bitmap() in
    // screenCopy() follows it too.
    set_color_depth(depth);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0) {
        std::fprintf(stderr, "%d-bit: no window: %s\n", depth, allegro_error);
        return false;
    }
    if (depth == 8) {
        set_palette(default_palette);
    }
    return true;
}

BITMAP* screenCopy(int w, int h) {
    BITMAP* copy = create_bitmap(w, h);
    blit(screen, copy, 0, 0, 0, 0, w, h);
    return copy;
}

int differences(BITMAP* a, BITMAP* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            // The comparison adds 1 or 0.
            n += getpixel(a, x, y) != getpixel(b, x, y);
        }
    }
    return n;
}

}  // namespace testing_support
