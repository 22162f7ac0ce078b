// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_STRETCH_H
#define VANTREL_PRESENT_STRETCH_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// stretch_blit(frame, screen, 0, 0, frame->w, frame->h, left, top, frame->w * scale,
// frame->h * scale), pixel for pixel. With an integer factor stretch_blit repeats every frame
// pixel `scale` times along its row and every row `scale` times; where the frame is a memory
// bitmap of the screen's depth and the screen clips and is a memory bitmap or an X11 window, the
// library does that itself, into the screen or into the scratch bitmap that then goes to the
// window in one blit and one update of the display. Every other case goes to Allegro.
void stretchOntoScreen(BITMAP* frame, int left, int top, int scale);

}  // namespace detail
}  // namespace vantrel

#endif
