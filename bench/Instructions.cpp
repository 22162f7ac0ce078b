// SPDX-License-Identifier: Zlib
// One measured operation, repeated, with callgrind's collection switched on around it alone, for
// counting its instructions: run under valgrind --tool=callgrind --collect-atstart=no. `shown` is
// draw() in a host that has installed the mouse, in a window under an X server: the pointer stays
// shown on the buffer from one frame to the next.
// Usage: vantrel-instructions idle|held|draw|shown vantrel|baseline N [BITS]   (BITS 32 by
// default)
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Literal.h"
#include "RealPointer.h"
#include "World.h"

namespace {

// Allegro without a system driver, or, for `shown`, with its own, the mouse and a window.
bool start(bool shown, int bits) {
    if (!shown) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            return false;
        }
        set_color_depth(bits);
        return true;
    }
    if (allegro_init() != 0 || install_timer() != 0 || install_mouse() < 0) {
        return false;
    }
    set_color_depth(bits);
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) == 0 &&
           testing_support::pointerInWindow();
}

}  // namespace

int main(int argc, char** argv) {
    const bool shown = argc > 1 && std::strcmp(argv[1], "shown") == 0;
    const int bits = argc == 5 ? std::atoi(argv[4]) : 32;
    if (argc < 4 || argc > 5 || !start(shown, bits)) {
        std::fprintf(stderr,
                     "usage: vantrel-instructions idle|held|draw|shown vantrel|baseline N [BITS]\n"
                     "(shown under an X server with xdotool)\n");
        return 2;
    }
    const bool library = std::strcmp(argv[2], "vantrel") == 0;
    const bool drawing = shown || std::strcmp(argv[1], "draw") == 0;
    if (bits == 8) {
        set_palette(default_palette);
    }
    int sink = 0;
    {
        World w(std::atoi(argv[3]), 640, 480, Mix::Varied);
        // The pointer on the middle button of the list, held down or not.
        w.pointAtMiddle(std::strcmp(argv[1], "held") == 0 ? 1 : 0);
        const auto once = [&] {
            if (drawing) {
                library ? w.gui.draw() : drawByHand(w.gui.buttons, w.buffer);
            } else {
                const ClickResult r =
                    library ? w.gui.checkButtons() : testing_support::literalCheckButtons(w.gui);
                sink += r.id + r.click;
            }
        };
        // Caches and lazy initialisation out of the count; for draw, the pointer shown from then
        // on.
        once();
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < 10; ++i) {
            once();
        }
        CALLGRIND_TOGGLE_COLLECT;
        // The mouse timer must not draw into the buffer once it is freed.
        show_mouse(nullptr);
    }
    dropWorlds();
    return sink == 12345 ? 1 : 0;
}
