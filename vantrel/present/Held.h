// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_HELD_H
#define VANTREL_PRESENT_HELD_H

#include <vantrel/present/Rows.h>

#include <allegro.h>

#include <cstddef>

namespace vantrel {
namespace detail {

// Whether row y of the screen, over columns `c`, already holds every pixel that sending row y of
// the buffer there as `kind` would write: the buffer's own pixels for Copy, those not equal to
// the buffer's mask colour for Masked, colour 0 for Clear; nothing for Skip. The two must share a
// depth, and y and `c` lie on both.
//
// The screen is read through its rows in memory. On an X11 window Allegro keeps the window
// showing those rows: every drawing function of the screen's table, every line selected for
// writing and every palette change sends what it changed, and an exposed window is redrawn from
// them; so a row the screen's memory already holds shows on the window as writing it again would
// leave it, and need not be sent.
bool screenHolds(BITMAP* buffer, int y, Row kind, Columns c);

// screenHolds() for a row of the buffer that is colour 0 outside columns `span`, sent as
// `outside` there (Clear, or Skip where colour 0 is the mask colour) and as `kind` within: the
// screen is read alone where the buffer is known to be colour 0.
bool screenHoldsSpan(BITMAP* buffer, int y, Row kind, Row outside, Columns span, Columns c);

// Whether the `bytes` bytes from `s` are all 0.
bool allZero(const unsigned char* s, std::size_t bytes);

}  // namespace detail
}  // namespace vantrel

#endif
