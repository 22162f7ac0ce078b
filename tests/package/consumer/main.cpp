// A host built against the installed package: it draws a button and presses it.
#include <vantrel/Button.h>

#include <allegro.h>

#include <cstdio>

int main() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::puts("cannot start Allegro");
        return 1;
    }
    set_color_depth(32);
    BITMAP* frame = create_bitmap(64, 48);
    clear_bitmap(frame);

    Button ok(1, 10, 10, 40, 20, nullptr);
    ok.text = "OK";
    ok.showText = true;
    ok.draw(frame);

    mouse_x = 50;
    mouse_y = 30;
    mouse_b = 2;
    const bool drawn = getpixel(frame, 50, 30) == makecol(255, 255, 255);
    const bool pressed = ok.getClick() == 2;
    destroy_bitmap(frame);
    if (!drawn || !pressed) {
        std::printf("drawn %d, pressed %d\n", drawn, pressed);
        return 1;
    }
    std::puts("consumer: drawn and pressed");
    return 0;
}
