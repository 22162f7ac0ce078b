// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_MASKEDCOPY_H
#define VANTREL_PRESENT_MASKEDCOPY_H

#include <cstdint>

namespace vantrel {
namespace detail {

// `count` pixels from `from` over `to`, each pixel equal to `mask` left out: the pixels Allegro's
// own masked copies give. Written so that the compiler copies many pixels at a time; the two
// spans must not overlap.
void maskedSpan(const std::uint8_t* from, std::uint8_t* to, int count, std::uint8_t mask);
void maskedSpan(const std::uint16_t* from, std::uint16_t* to, int count, std::uint16_t mask);
void maskedSpan(const std::uint32_t* from, std::uint32_t* to, int count, std::uint32_t mask);

}  // namespace detail
}  // namespace vantrel

#endif
