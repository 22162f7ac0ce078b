/* SPDX-License-Identifier: Zlib */
/* A host written in C, built against the installed package: it draws a frame of buttons and
   presses one. */
#include <allegro.h>
#include <vantrel/vantrel.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Draws two overlapping buttons through the C interface into a memory bitmap, sets Allegro's mouse
   globals by hand and asks which button was pressed. The exit status is 0 only if the pixel, the
   button, the kind of click and the library's version all match. */
int main(void) {
    BITMAP* frame;
    VANTREL_GUI* gui;
    VANTREL_BUTTON* ok;
    int drawn, pressed, kind = 0;

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        puts("cannot start Allegro");
        return 1;
    }
    set_color_depth(32);
    frame = create_bitmap(64, 48);
    clear_bitmap(frame);

    gui = vantrel_create_gui(frame);
    ok = vantrel_add_sized_button(gui, 1, 10, 10, 40, 20, NULL);
    if (ok == NULL || vantrel_set_button_text(ok, "OK", makecol(255, 255, 255)) != 0 ||
        vantrel_add_sized_button(gui, 2, 30, 25, 20, 10, NULL) == NULL) {
        puts("out of memory");
        return 1;
    }
    vantrel_show_button_text(ok, 1);
    vantrel_draw(gui);

    /* (50, 30) is button 2's right edge, 30 + 20, and also button 1's far corner, 10 + 40 and 10 +
       20; the check below wants button 2. */
    mouse_x = 50;
    mouse_y = 30;
    mouse_b = 2;
    drawn = getpixel(frame, 50, 30) == makecol(255, 255, 255);
    pressed = vantrel_check_buttons(gui, &kind);
    vantrel_destroy_gui(gui);
    destroy_bitmap(frame);
    /* strcmp() is nonzero on a difference, so a header and a library of different versions fail
       here. */
    if (!drawn || pressed != 2 || kind != 2 || strcmp(vantrel_version(), VANTREL_VERSION_STRING)) {
        printf("drawn %d, pressed %d with %d, library %s\n", drawn, pressed, kind,
               vantrel_version());
        return 1;
    }
    printf("consumer-c: drawn and pressed with vantrel %s\n", vantrel_version());
    return 0;
}
END_OF_MAIN()
