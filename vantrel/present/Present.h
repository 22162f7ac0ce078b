// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_PRESENT_H
#define VANTREL_PRESENT_PRESENT_H

#include <vantrel/present/DrawnRows.h>
#include <vantrel/present/LastFrame.h>

#include <allegro.h>

namespace vantrel {
namespace detail {

// The buffer onto the screen at (0, 0) with its mask-coloured pixels left out: the pixels that
// draw_sprite(screen, buffer, 0, 0) gives. Where the two share a depth, the buffer is a memory
// bitmap, the screen clips and is a memory bitmap or an X11 window, it goes over in runs of rows:
// copied where no pixel is the mask colour, copied masked where some are, and not at all where
// all are. `drawn`, when given, says which rows were drawn on since the whole buffer was
// cleared: the others hold colour 0 alone, so they are written to the screen without being read.
// `withoutMask` says that the buffer holds no mask-coloured pixel, so its rows need not be read
// either. `last`, when given with `drawn`, holds the rows the buffer held before `drawn` began
// (a frame that repeats): a row not drawn on since is colour 0 outside its kept span, so that the
// window is read alone there. Every other screen takes the one draw_sprite.
void present(BITMAP* buffer, bool withoutMask, const DrawnRows* drawn,
             const LastRows* last = nullptr);

// Whether the screen is an X11 window's (or full-screen X11) bitmap, the one kind of video screen
// onto which rows composed in memory are measured to go over faster than Allegro's own loops.
bool isX11Screen();

}  // namespace detail
}  // namespace vantrel

#endif
