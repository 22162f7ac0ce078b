// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_SPRITE_H
#define VANTREL_PRESENT_SPRITE_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// draw_sprite(dest, sprite, x, y), pixel for pixel. Between memory bitmaps of one depth of 8, 15,
// 16 or 32 bits, with clipping on and Allegro's own drawing functions behind `dest`, the library
// copies the pixels itself, several times faster; every other case goes to Allegro.
void drawSprite(BITMAP* dest, BITMAP* sprite, int x, int y);

}  // namespace detail
}  // namespace vantrel

#endif
