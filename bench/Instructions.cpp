// SPDX-License-Identifier: Zlib
// One measured operation, repeated, with callgrind's collection switched on around it alone, for
// counting its instructions: run under valgrind --tool=callgrind --collect-atstart=no.
// Usage: vantrel-instructions idle|held|draw vantrel|baseline N [BITS]   (BITS 32 by default)
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Literal.h"
#include "World.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr,
                     "usage: vantrel-instructions idle|held|draw vantrel|baseline N [BITS]\n");
        return 2;
    }
    const bool library = std::strcmp(argv[2], "vantrel") == 0;
    const bool drawing = std::strcmp(argv[1], "draw") == 0;
    const int bits = argc == 5 ? std::atoi(argv[4]) : 32;
    set_color_depth(bits);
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
        once();  // caches and lazy initialisation out of the count
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < 10; ++i) {
            once();
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
    dropWorlds();
    return sink == 12345 ? 1 : 0;
}
