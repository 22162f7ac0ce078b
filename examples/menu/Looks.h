// SPDX-License-Identifier: Zlib
// The faces of the menu's buttons, one bitmap per state, and the colours they are made of.
#ifndef VANTREL_MENU_LOOKS_H
#define VANTREL_MENU_LOOKS_H

#include <allegro.h>

struct Looks {
    BITMAP* normal;
    BITMAP* hovered;
    BITMAP* pressed;
    BITMAP* disabled;
    int focusRing;
    int background;
    int text;
    int greyText;
};

// Faces of the given size, in the current colour depth; freeLooks() releases them.
Looks makeLooks(int width, int height);
void freeLooks(Looks& looks);

#endif
