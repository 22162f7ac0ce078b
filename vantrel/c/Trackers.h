// SPDX-License-Identifier: Zlib
// Internal to the library: not installed. What the C functions of the trackers, and of the item
// options beside them, have in common.
#ifndef VANTREL_C_TRACKERS_H
#define VANTREL_C_TRACKERS_H

#include <vantrel/NavInput.h>

#include <vantrel/c/Handles.h>

namespace vantrel {
namespace detail {

// The controls a C host hands in; none held for NULL.
inline NavInput navInput(const VANTREL_NAV* nav) {
    if (nav == nullptr) {
        return NavInput{};
    }
    return NavInput{nav->up != 0,   nav->down != 0,     nav->left != 0,    nav->right != 0,
                    nav->next != 0, nav->previous != 0, nav->activate != 0};
}

// What `update(tracker, manager)` answers, handed to C; -1 and no click for a NULL tracker or
// manager.
template <typename H, typename Update>
int updated(H* tracker, const VANTREL_GUI* gui, int* click, Update update) {
    if (tracker == nullptr || gui == nullptr) {
        return answer(ClickResult{-1, 0}, click);
    }
    return answer(update(*cxx(tracker), *cxx(gui)), click);
}

// The button of the manager's list that the tracker's `find` names, as a handle: the manager's
// button, which its handle lets the host change. NULL for a NULL tracker or manager.
template <typename H, typename Tracker>
VANTREL_BUTTON* trackedButton(const H* tracker, const VANTREL_GUI* gui,
                              const Button* (Tracker::*find)(const GuiManager&) const) {
    if (tracker == nullptr || gui == nullptr) {
        return nullptr;
    }
    return handle(const_cast<Button*>((cxx(tracker)->*find)(*cxx(gui))));
}

// The repeat timing of a focus tracker or of item options, members of the same names.
template <typename H>
void setRepeat(H* h, int delay, int interval) {
    if (h != nullptr) {
        cxx(h)->repeatDelay = delay;
        cxx(h)->repeatInterval = interval;
    }
}
template <typename H>
void getRepeat(const H* h, int* delay, int* interval) {
    put(delay, h != nullptr ? cxx(h)->repeatDelay : 0);
    put(interval, h != nullptr ? cxx(h)->repeatInterval : 0);
}

}  // namespace detail
}  // namespace vantrel

#endif
