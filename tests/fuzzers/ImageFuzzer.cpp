// SPDX-License-Identifier: Zlib
// Image file bytes through the file constructors, then drawing and hit testing. The first byte
// picks the extension, the rest is the file.
#include <vantrel/Button.h>

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "Target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const extensions[] = {"bmp", "pcx", "tga", "lbm"};
    if (size == 0) {
        return 0;
    }
    BITMAP* dest = fuzzTarget();
    const std::string file =
        "vantrel-fuzz-" + std::to_string(getpid()) + "." + extensions[data[0] % 4];
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    // One button at a time: a valid file may describe an image of up to 2 GiB.
    for (int kind = 0; kind < 2; ++kind) {
        Button b = kind == 0 ? Button(1, 3, 2, file) : Button(2, -5, 10, 40, 30, file);
        b.pixelPerfect = kind == 0;
        b.showText = true;
        b.text = "fuzz";
        b.draw(dest);
        for (int y = -1; y < 50; y += 7) {
            for (int x = -1; x < 66; x += 5) {
                mouse_x = x;
                mouse_y = y;
                mouse_b = 1;
                b.getClick();
                b.hitTest(x, y);
            }
        }
    }
    mouse_b = 0;
    std::remove(file.c_str());
    return 0;
}
