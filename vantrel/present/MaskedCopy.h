// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_MASKEDCOPY_H
#define VANTREL_PRESENT_MASKEDCOPY_H

#include <cstdint>

namespace vantrel {
namespace detail {

// `rows` rows of `count` pixels of type P, row i from pixel `fromX` of from[i] over pixel `toX` of
// to[i], each pixel equal to `mask` left out: the pixels Allegro's own masked copies give.
// `from` and `to` are rows of bitmaps (their `line` arrays, offset to the first row). Written so
// that the compiler copies many pixels at a time; the pixels copied from and over must not
// overlap. P is std::uint8_t, std::uint16_t or std::uint32_t.
template <typename P>
void copyUnmasked(unsigned char* const* from, int fromX, unsigned char* const* to, int toX,
                  int rows, int count, P mask);

}  // namespace detail
}  // namespace vantrel

#endif
