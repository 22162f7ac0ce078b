// SPDX-License-Identifier: Zlib
#include <vantrel/present/MaskedCopy.h>

namespace vantrel {
namespace detail {

namespace {

// Every destination pixel is written, its own value where the source holds the mask, so that
// the loop has no branch and the compiler can use vector loads, compares and blends.
template <typename P>
void maskedSpan(const P* __restrict from, P* __restrict to, int count, P mask) {
    for (int i = 0; i < count; ++i) {
        to[i] = from[i] != mask ? from[i] : to[i];
    }
}

}  // namespace

template <typename P>
void copyUnmasked(unsigned char* const* from, int fromX, unsigned char* const* to, int toX,
                  int rows, int count, P mask) {
    for (int row = 0; row < rows; ++row) {
        maskedSpan(reinterpret_cast<const P*>(from[row]) + fromX,
                   reinterpret_cast<P*>(to[row]) + toX, count, mask);
    }
}

template void copyUnmasked<std::uint8_t>(unsigned char* const*, int, unsigned char* const*, int,
                                         int, int, std::uint8_t);
template void copyUnmasked<std::uint16_t>(unsigned char* const*, int, unsigned char* const*, int,
                                          int, int, std::uint16_t);
template void copyUnmasked<std::uint32_t>(unsigned char* const*, int, unsigned char* const*, int,
                                          int, int, std::uint32_t);

}  // namespace detail
}  // namespace vantrel
