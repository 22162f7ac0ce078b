// SPDX-License-Identifier: Zlib
// Writes the fuzzers' starting corpora with the project's own image writers: valid files of every
// kind the image fuzzer reads (its first byte picks the extension), and a few operation
// sequences for the manager fuzzer.
// Usage: vantrel-fuzz-seeds IMAGE-DIR MANAGER-DIR
#include <allegro.h>

#include <cstdio>
#include <string>

#include "../support/ImageFiles.h"

using namespace testing_support;

namespace {

void seed(const std::string& dir, const std::string& name, int extension, Bytes bytes) {
    bytes.insert(bytes.begin(), static_cast<unsigned char>(extension));
    writeFile(dir + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "usage: vantrel-fuzz-seeds IMAGE-DIR MANAGER-DIR\n");
        return 2;
    }
    const std::string images = argv[1];
    for (int depth : {8, 24}) {
        set_color_depth(depth);
        BITMAP* b = create_bitmap(9, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 9; ++x) {
                putpixel(b, x, y, makecol(x * 28, y * 50, (x ^ y) * 30));
            }
        }
        putpixel(b, 0, 0, makecol(255, 0, 255));
        const std::string d = std::to_string(depth);
        seed(images, "bmp" + d, 0, saved(b, "bmp"));
        seed(images, "pcx" + d, 1, saved(b, "pcx"));
        seed(images, "tga" + d, 2, saved(b, "tga"));
        destroy_bitmap(b);
    }
    set_color_depth(32);
    seed(images, "bmp-rle8", 0, rle8Bmp(9, 5));
    seed(images, "tga-rle", 2, rleTga(9, 5));
    seed(images, "ilbm", 3, lbm(9, 5, false, false));
    seed(images, "ilbm-packed", 3, lbm(17, 5, false, true));
    seed(images, "pbm-packed", 3, lbm(10, 5, true, true));

    const std::string manager = argv[2];
    const Bytes sequences[] = {
        {0, 1, 10, 10, 0, 2, 20, 20, 7, 15, 15, 1, 9, 0, 0, 0},
        {2, 3, 5, 5, 3, 4, 9, 9, 7, 12, 10, 2, 5, 3, 0, 0, 9, 1, 0, 0},
        {1, 5, 30, 20, 4, 6, 1, 1, 8, 0, 1, 0, 7, 40, 25, 4, 6, 2, 0, 0},
    };
    int n = 0;
    for (const Bytes& s : sequences) {
        writeFile(manager + "/seq" + std::to_string(n++), s);
    }
    return 0;
}
END_OF_MAIN()
