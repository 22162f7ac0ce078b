// SPDX-License-Identifier: Zlib
// Draws a few buttons into an off-screen frame and saves it as a picture. Needs no display.
//
// Usage: vantrel-snapshot [FILE]   (default snapshot.bmp; any format Allegro saves: bmp, pcx, tga)

#include <vantrel/Button.h>

#include <allegro.h>

#include <cstdio>
#include <initializer_list>
#include <string>

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "snapshot.bmp";
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "vantrel-snapshot: cannot start Allegro: %s\n", allegro_error);
        return 1;
    }
    set_color_depth(32);
    BITMAP* frame = create_bitmap(320, 120);
    clear_to_color(frame, makecol(32, 48, 64));

    // A round face: everything outside the circle is the mask colour and lets the frame show.
    BITMAP* round = create_bitmap(48, 48);
    clear_to_color(round, bitmap_mask_color(round));
    circlefill(round, 23, 23, 23, makecol(220, 120, 40));
    circlefill(round, 23, 23, 15, makecol(250, 200, 80));

    Button image(1, 20, 20, round);
    Button labelled(2, 90, 20, 90, 48, nullptr);
    labelled.text = "Outline";
    labelled.showText = true;
    Button framed(3, 200, 20, 100, 48, round);
    framed.showBorder = true;
    framed.borderColor = makecol(120, 220, 120);
    framed.text = "Framed";
    framed.showText = true;
    framed.textColor = makecol(255, 255, 0);
    Button hidden(4, 20, 80, 280, 30, nullptr);
    hidden.visible = false;

    for (const Button* b : {&image, &labelled, &framed, &hidden}) {
        b->draw(frame);
    }

    const int failed = save_bitmap(file.c_str(), frame, nullptr);
    destroy_bitmap(round);
    destroy_bitmap(frame);
    if (failed != 0) {
        std::fprintf(stderr, "vantrel-snapshot: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("%s\n", file.c_str());
    return 0;
}
END_OF_MAIN()
