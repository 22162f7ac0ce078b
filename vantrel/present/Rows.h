// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_ROWS_H
#define VANTREL_PRESENT_ROWS_H

#include <allegro.h>

#include <cstddef>

namespace vantrel {
namespace detail {

// How a row of the buffer goes to the screen: copied, copied without its mask-coloured pixels,
// left out, or written as colour 0 without being read.
enum class Row { Copy, Masked, Skip, Clear };

// Whether row y of `b` holds no pixel equal to `mask` (Copy), only such pixels (Skip), or some
// of each (Masked).
Row classify(BITMAP* b, int y, int mask);

// The columns of a row from `left` to `right` - 1; empty when left == right.
struct Columns {
    int left, right;
};

// Columns `c` widened to hold every pixel of row y of `b` that is not equal to `mask`. Only the
// pixels outside `c` are read.
Columns widen(BITMAP* b, int y, int mask, Columns c);

// A colour as a pixel of the bitmap holds it: cut to the bytes of its depth.
unsigned pixelOf(int colour, BITMAP* b);

// The bytes that one pixel of the bitmap takes.
std::size_t pixelBytes(BITMAP* b);

// Whether the bitmap's clipping rectangle covers all of it.
bool clipsNothing(BITMAP* b);

}  // namespace detail
}  // namespace vantrel

#endif
