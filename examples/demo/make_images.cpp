// SPDX-License-Identifier: Zlib
// Draws the demo's image files: the faces it loads by name, one per image format Allegro reads.
// Bright pink, makecol(255, 0, 255), marks the transparent pixels.
//
// Usage: vantrel-demo-images OUTPUT-FOLDER

#include <allegro.h>

#include <cstdio>
#include <string>

namespace {

// A 120x48 face with rounded corners and a lighter band across its top.
BITMAP* drawFace() {
    BITMAP* b = create_bitmap(120, 48);
    clear_to_color(b, makecol(255, 0, 255));
    const int body = makecol(40, 90, 170);
    rectfill(b, 8, 0, 111, 47, body);
    rectfill(b, 0, 8, 119, 39, body);
    for (int cx : {8, 111}) {
        for (int cy : {8, 39}) {
            circlefill(b, cx, cy, 8, body);
        }
    }
    rectfill(b, 8, 4, 111, 18, makecol(70, 130, 210));
    return b;
}

// A 120x48 badge: a solid plate with a darker rim, transparent notches in the corners.
BITMAP* drawBadge() {
    BITMAP* b = create_bitmap(120, 48);
    clear_to_color(b, makecol(150, 60, 30));
    rect(b, 2, 2, 117, 45, makecol(90, 30, 10));
    triangle(b, 0, 0, 12, 0, 0, 12, makecol(255, 0, 255));
    triangle(b, 119, 0, 107, 0, 119, 12, makecol(255, 0, 255));
    triangle(b, 0, 47, 12, 47, 0, 35, makecol(255, 0, 255));
    triangle(b, 119, 47, 107, 47, 119, 35, makecol(255, 0, 255));
    return b;
}

// A 64x64 disc on a transparent square: its corners are where a press falls through.
BITMAP* drawRound() {
    BITMAP* b = create_bitmap(64, 64);
    clear_to_color(b, makecol(255, 0, 255));
    circlefill(b, 31, 31, 31, makecol(230, 150, 30));
    circlefill(b, 31, 31, 22, makecol(250, 210, 90));
    return b;
}

bool save(const std::string& file, BITMAP* b) {
    const bool saved = save_bitmap(file.c_str(), b, nullptr) == 0;
    destroy_bitmap(b);
    if (!saved) {
        std::fprintf(stderr, "vantrel-demo-images: cannot write %s\n", file.c_str());
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "usage: vantrel-demo-images OUTPUT-FOLDER\n");
        return 2;
    }
    set_color_depth(32);
    const std::string dir = argv[1];
    const bool ok = save(dir + "/face.bmp", drawFace()) && save(dir + "/badge.pcx", drawBadge()) &&
                    save(dir + "/round.tga", drawRound());
    return ok ? 0 : 1;
}
END_OF_MAIN()
