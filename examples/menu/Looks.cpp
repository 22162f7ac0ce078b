// SPDX-License-Identifier: Zlib
#include "Looks.h"

#include <initializer_list>

namespace {

// A flat face with a lighter top edge and a darker bottom edge; rounded off at the corners with
// the mask colour, so that the background shows through there.
BITMAP* face(int width, int height, int r, int g, int b) {
    BITMAP* bmp = create_bitmap(width, height);
    clear_to_color(bmp, makecol(r, g, b));
    hline(bmp, 0, 0, width - 1, makecol(r + (255 - r) / 3, g + (255 - g) / 3, b + (255 - b) / 3));
    hline(bmp, 0, height - 1, width - 1, makecol(r / 2, g / 2, b / 2));
    const int mask = bitmap_mask_color(bmp);
    for (int x : {0, width - 1}) {
        for (int y : {0, height - 1}) {
            putpixel(bmp, x, y, mask);
        }
    }
    return bmp;
}

}  // namespace

Looks makeLooks(int width, int height) {
    Looks looks;
    looks.normal = face(width, height, 40, 60, 120);
    looks.hovered = face(width, height, 70, 100, 180);
    looks.pressed = face(width, height, 20, 30, 70);
    looks.disabled = face(width, height, 70, 70, 70);
    looks.focusRing = makecol(255, 210, 0);
    looks.background = makecol(16, 16, 24);
    looks.text = makecol(255, 255, 255);
    looks.greyText = makecol(140, 140, 140);
    return looks;
}

void freeLooks(Looks& looks) {
    for (BITMAP* b : {looks.normal, looks.hovered, looks.pressed, looks.disabled}) {
        destroy_bitmap(b);
    }
    looks = Looks{};
}
