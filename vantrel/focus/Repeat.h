// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_FOCUS_REPEAT_H
#define VANTREL_FOCUS_REPEAT_H

namespace vantrel {
namespace detail {

// One frame of a held control's repeat: `pressed` on the frame it went down, which always fires;
// `left` the frames until it fires again, -1 when it may not repeat. The count runs down, never
// up, so that no delay or interval up to the largest Count overflows it, however long the control
// is held. A template so that the tests can reach the limit of a short count quickly.
template <typename Count>
bool repeatStep(Count& left, bool pressed, Count delay, Count interval) {
    const bool repeats = delay > 0 && interval > 0;
    if (pressed) {
        left = repeats ? delay : Count(-1);
        return true;
    }
    if (left <= 0 || !repeats) {
        left = Count(-1);
        return false;
    }
    --left;
    if (left > 0) {
        return false;
    }
    left = interval;
    return true;
}

}  // namespace detail
}  // namespace vantrel

#endif
