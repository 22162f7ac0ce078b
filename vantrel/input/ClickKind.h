// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_INPUT_CLICKKIND_H
#define VANTREL_INPUT_CLICKKIND_H

namespace vantrel {
namespace detail {

// The click kind that a set of held mouse buttons (Allegro's mouse_b) gives: 1 left, 2 right,
// 3 middle, left before right before middle; 0 when none of the three is held.
inline int clickKind(int buttons) {
    if (buttons & 1) {
        return 1;
    }
    if (buttons & 2) {
        return 2;
    }
    if (buttons & 4) {
        return 3;
    }
    return 0;
}

}  // namespace detail
}  // namespace vantrel

#endif
