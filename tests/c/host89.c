/* SPDX-License-Identifier: Zlib */
/* A host written in C89, as Allegro 4's own headers are: Allegro's header and the C interface's
   together, in the C standard and with the extensions that the build names. */
#include <allegro.h>
#include <vantrel/vantrel.h>

int c89_host_compiles(BITMAP* buffer) {
    VANTREL_GUI* gui = vantrel_create_gui(buffer);
    VANTREL_BUTTON* start = vantrel_add_sized_button(gui, 1, 20, 20, 100, 30, NULL);
    int click = 0;
    int id;

    vantrel_set_button_text(start, "Start", makecol(255, 255, 255));
    vantrel_draw_ex(gui);
    id = vantrel_check_buttons(gui, &click);
    vantrel_destroy_gui(gui);
    return id + click;
}
