/* SPDX-License-Identifier: Zlib */
/* The C interface's header compiles on its own, without Allegro's, in the C standard that the
   build names. */
#include <vantrel/vantrel.h>

#include <stddef.h>

int c_header_compiles(void) {
    VANTREL_GUI* gui = vantrel_create_gui(NULL);
    int click = 0;
    int id = vantrel_check_buttons(gui, &click);

    vantrel_destroy_gui(gui);
    return id + click;
}
