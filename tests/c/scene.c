/* SPDX-License-Identifier: Zlib */
#include "scene.h"

#include <allegro.h>

#include <stddef.h>

/* Labels and outlines, over buttons that the mouse can reach in every way. */
static int dress(VANTREL_GUI* gui) {
    /* These are list indexes, not identifiers: index 8 is the ninth button added. All nine must
       exist before this runs. */
    VANTREL_BUTTON* ok = vantrel_get_button(gui, 0);
    VANTREL_BUTTON* framed = vantrel_get_button(gui, 2);
    VANTREL_BUTTON* hidden = vantrel_get_button(gui, 5);
    VANTREL_BUTTON* disabled = vantrel_get_button(gui, 6);
    VANTREL_BUTTON* moved = vantrel_get_button(gui, 8);

    if (vantrel_set_button_text(ok, "OK", makecol(255, 255, 0)) != 0)
        return -1;
    vantrel_show_button_text(ok, 1);
    vantrel_set_button_pixel_perfect(vantrel_get_button(gui, 1), 1);
    vantrel_set_button_border(framed, 1, makecol(255, 0, 0));
    vantrel_set_button_visible(hidden, 0);
    vantrel_set_button_enabled(disabled, 0);
    if (vantrel_set_button_text(disabled, "no", makecol(0, 255, 0)) != 0)
        return -1;
    vantrel_show_button_text(disabled, 1);
    vantrel_move_button(moved, 70, 44);
    vantrel_resize_button(moved, 20, 15);
    /* Only the identifier changes, from 9 to 19; the button is still found at index 8. */
    vantrel_set_button_id(moved, 19);
    return 0;
}

VANTREL_GUI* c_scene(BITMAP* target, BITMAP* face, const char* file) {
    VANTREL_GUI* gui = vantrel_create_gui(target);
    /* Each && stops the chain at the first failure, so no button is added to a null `gui` or after
       a call that failed. */
    int made = gui != NULL;

    made = made && vantrel_add_sized_button(gui, 1, 4, 4, 30, 16, NULL);
    made = made && vantrel_add_button(gui, 2, 40, 4, face);
    made = made && vantrel_add_sized_button(gui, 3, 60, 20, 20, 20, face);
    made = made && vantrel_add_file_button(gui, 4, 4, 30, file);
    made = made && vantrel_add_sized_file_button(gui, 5, 30, 30, 24, 14, "missing.bmp");
    made = made && vantrel_add_sized_button(gui, 6, 4, 4, 10, 10, NULL);
    made = made && vantrel_add_sized_button(gui, 7, 36, 40, 30, 12, NULL);
    made = made && vantrel_add_sized_button(gui, 8, 20, 10, 30, 12, NULL);
    made = made && vantrel_add_sized_button(gui, 9, 0, 0, 1, 1, NULL);
    if (!made || dress(gui) != 0) {
        /* Also reached with `gui` NULL when vantrel_create_gui fails, so the destroy call has to
           accept NULL. */
        vantrel_destroy_gui(gui);
        return NULL;
    }
    return gui;
}

void c_scene_answers(const VANTREL_GUI* gui, int x, int y, struct c_answers* out) {
    int i;

    out->pressed = vantrel_check_buttons(gui, &out->kind);
    /* Nothing here treats an empty spot separately: the -1 for "none" has to come from
       vantrel_get_button_id. */
    out->under = vantrel_get_button_id(vantrel_button_at(gui, x, y));
    /* 16 is the length of the arrays in c_answers. Entries from the button count on are left as
       the caller set them. */
    for (i = 0; i < vantrel_count_buttons(gui) && i < 16; i++) {
        const VANTREL_BUTTON* b = vantrel_get_button(gui, i);
        out->hits[i] = vantrel_hit_button(b, x, y);
        out->clicks[i] = vantrel_get_button_click(b);
        out->checks[i] = vantrel_check_button_click(b);
    }
}
