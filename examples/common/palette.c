/* SPDX-License-Identifier: Zlib */
#include "palette.h"

#include <allegro.h>

/* Installs an 8-bit palette and its lookup table, static because rgb_map keeps pointing at it. */
static RGB_MAP colour_table;

void set_up_palette(void) {
    PALETTE palette;
    generate_332_palette(palette);
    set_palette(palette);
    create_rgb_table(&colour_table, palette, NULL);
    rgb_map = &colour_table;
}
