// SPDX-License-Identifier: Zlib
// draw_ex in a real window, with Allegro's real pointer drawn into the frame, against the plain
// form: clear, draw, show the pointer, draw_sprite() of the whole buffer, hide the pointer. Both
// start from the same picture on the screen, and the screens they leave must match pixel for
// pixel, at every depth and however the frame and the screen are laid out.
//
// Usage: vantrel_present_window   (under an X server with xdotool; exits 1 on a difference)

#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <cstdio>
#include <initializer_list>

#include "support/RealPointer.h"

namespace {

const int kWidth = 320;
const int kHeight = 240;

// The picture the screen holds before each frame: stripes of several colours.
void paintScreen() {
    for (int y = 0; y < kHeight; y += 8) {
        rectfill(screen, 0, y, kWidth - 1, y + 7, makecol(y % 256, 255 - y % 256, (y * 7) % 256));
    }
}

BITMAP* screenPicture() {
    BITMAP* copy = create_bitmap(kWidth, kHeight);
    blit(screen, copy, 0, 0, 0, 0, kWidth, kHeight);
    return copy;
}

int differences(BITMAP* a, BITMAP* b) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            n += getpixel(a, x, y) != getpixel(b, x, y);
        }
    }
    return n;
}

struct Layout {
    const char* what;
    int bufferW, bufferH;
    bool clipScreen;
    bool pinkOutline;
};

// The pixels draw_ex leaves on the screen that the plain form does not.
int compare(const Layout& l, BITMAP* face) {
    BITMAP* buffer = create_bitmap(l.bufferW, l.bufferH);
    vantrel::GuiManager gui(buffer);
    gui.addButton(1, 20, 20, face);
    gui.addButton(2, 120, 30, 60, 20, nullptr);
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    if (l.pinkOutline) {
        gui.buttons.back()->borderColor = makecol(255, 0, 255);
    }
    gui.addButton(3, 40, 170, face);
    gui.buttons.back()->showBorder = true;
    if (l.clipScreen) {
        set_clip_rect(screen, 10, 25, 250, 200);
    }
    // The pointer over rows where no button is.
    position_mouse(150, 110);
    rest(50);

    paintScreen();
    gui.draw_ex();
    BITMAP* library = screenPicture();

    paintScreen();
    clear_bitmap(buffer);
    gui.drawButtons();
    show_mouse(buffer);
    draw_sprite(screen, buffer, 0, 0);
    show_mouse(nullptr);
    BITMAP* plain = screenPicture();

    set_clip_rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1);
    const int n = differences(library, plain);
    destroy_bitmap(plain);
    destroy_bitmap(library);
    gui.buttons.clear();
    destroy_bitmap(buffer);
    return n;
}

}  // namespace

int main() {
    if (allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0 ||
        install_mouse() < 0) {
        std::fprintf(stderr, "vantrel_present_window: cannot start Allegro with a mouse\n");
        return 1;
    }
    const Layout layouts[] = {
        {"buffer of the screen's size", kWidth, kHeight, false, false},
        {"an outline in the mask colour", kWidth, kHeight, false, true},
        {"a clipped screen", kWidth, kHeight, true, true},
        {"a smaller buffer", 200, 150, false, false},
    };
    int failed = 0;
    for (int depth : {8, 15, 16, 24, 32}) {
        set_color_depth(depth);
        if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kWidth, kHeight, 0, 0) != 0) {
            std::fprintf(stderr, "%d-bit: no window: %s\n", depth, allegro_error);
            return 1;
        }
        if (depth == 8) {
            set_palette(default_palette);
        }
        if (!testing_support::pointerInWindow()) {
            std::fprintf(stderr, "%d-bit: Allegro draws no pointer into the frame\n", depth);
            return 1;
        }
        BITMAP* face = create_bitmap(40, 30);
        clear_to_color(face, makecol(40, 90, 170));
        circlefill(face, 0, 0, 8, bitmap_mask_color(face));
        for (const Layout& l : layouts) {
            const int n = compare(l, face);
            std::printf("%d-bit, %s: %d pixels differ\n", depth, l.what, n);
            failed += n != 0;
        }
        destroy_bitmap(face);
    }
    return failed == 0 ? 0 : 1;
}
