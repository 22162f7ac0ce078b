// SPDX-License-Identifier: Zlib
#include <vantrel/present/MaskedCopy.h>

namespace vantrel {
namespace detail {

namespace {

// Every destination pixel is written, its own value where the source holds the mask, so that
// the loop has no branch and the compiler can use vector loads, compares and blends.
template <typename P>
void maskedSpanOf(const P* __restrict from, P* __restrict to, int count, P mask) {
    for (int i = 0; i < count; ++i) {
        to[i] = from[i] != mask ? from[i] : to[i];
    }
}

}  // namespace

void maskedSpan(const std::uint8_t* from, std::uint8_t* to, int count, std::uint8_t mask) {
    maskedSpanOf(from, to, count, mask);
}

void maskedSpan(const std::uint16_t* from, std::uint16_t* to, int count, std::uint16_t mask) {
    maskedSpanOf(from, to, count, mask);
}

void maskedSpan(const std::uint32_t* from, std::uint32_t* to, int count, std::uint32_t mask) {
    maskedSpanOf(from, to, count, mask);
}

}  // namespace detail
}  // namespace vantrel
