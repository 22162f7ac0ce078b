// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_BUTTONS_SATURATINGSUM_H
#define VANTREL_BUTTONS_SATURATINGSUM_H

#include <climits>

namespace vantrel {
namespace detail {

// x + width, or y + height, held at the int range instead of overflowing.
inline int saturatingSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    if (sum < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(sum);
}

}  // namespace detail
}  // namespace vantrel

#endif
