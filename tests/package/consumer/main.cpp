// SPDX-License-Identifier: Zlib
// A host built against the installed package: it draws a frame of buttons and presses one.
#include <vantrel/GuiManager.h>
#include <vantrel/Version.h>

#include <allegro.h>

#include <cstdio>

// Draws two overlapping buttons into a memory bitmap through the C++ interface, sets the mouse
// globals by hand and returns 0 only if the pixel and the reported click are the expected ones.
int main() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::puts("cannot start Allegro");
        return 1;
    }
    set_color_depth(32);
    BITMAP* frame = create_bitmap(64, 48);
    clear_bitmap(frame);

    GuiManager gui(frame);
    gui.addButton(1, 10, 10, 40, 20, nullptr);
    // back() is the button just added, so its text has to be set before the next addButton().
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    gui.addButton(2, 30, 25, 20, 10, nullptr);
    gui.draw();

    mouse_x = 50;
    mouse_y = 30;
    mouse_b = 2;
    // The pixel has to be read before destroy_bitmap() releases the frame.
    const bool drawn = getpixel(frame, 50, 30) == makecol(255, 255, 255);
    const ClickResult pressed = gui.checkButtons();
    destroy_bitmap(frame);
    if (!drawn || pressed.id != 2 || pressed.click != 2) {
        std::printf("drawn %d, pressed %d with %d\n", drawn, pressed.id, pressed.click);
        return 1;
    }
    std::printf("consumer: drawn and pressed with vantrel %s\n", VANTREL_VERSION_STRING);
    return 0;
}
END_OF_MAIN()
