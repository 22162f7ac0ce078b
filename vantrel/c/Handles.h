// SPDX-License-Identifier: Zlib
// Internal to the library: not installed. The C interface's handles are the C++ objects
// themselves, seen through opaque types.
#ifndef VANTREL_C_HANDLES_H
#define VANTREL_C_HANDLES_H

#include <vantrel/Button.h>
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/ItemOptions.h>

#include <vantrel/KeyLatch.h>
#include <vantrel/PadLatch.h>
#include <vantrel/vantrel.h>

#include <vantrel/c/TryOr.h>

namespace vantrel {
namespace detail {

inline GuiManager* cxx(VANTREL_GUI* gui) {
    return reinterpret_cast<GuiManager*>(gui);
}
inline const GuiManager* cxx(const VANTREL_GUI* gui) {
    return reinterpret_cast<const GuiManager*>(gui);
}
inline Button* cxx(VANTREL_BUTTON* b) {
    return reinterpret_cast<Button*>(b);
}
inline const Button* cxx(const VANTREL_BUTTON* b) {
    return reinterpret_cast<const Button*>(b);
}
inline ClickTracker* cxx(VANTREL_CLICKS* clicks) {
    return reinterpret_cast<ClickTracker*>(clicks);
}

inline const ClickTracker* cxx(const VANTREL_CLICKS* clicks) {
    return reinterpret_cast<const ClickTracker*>(clicks);
}
inline FocusTracker* cxx(VANTREL_FOCUS* focus) {
    return reinterpret_cast<FocusTracker*>(focus);
}
inline const FocusTracker* cxx(const VANTREL_FOCUS* focus) {
    return reinterpret_cast<const FocusTracker*>(focus);
}
inline KeyLatch* cxx(VANTREL_KEY_LATCH* latch) {
    return reinterpret_cast<KeyLatch*>(latch);
}
inline const KeyLatch* cxx(const VANTREL_KEY_LATCH* latch) {
    return reinterpret_cast<const KeyLatch*>(latch);
}

inline PadLatch* cxx(VANTREL_PAD_LATCH* latch) {
    return reinterpret_cast<PadLatch*>(latch);
}
inline const PadLatch* cxx(const VANTREL_PAD_LATCH* latch) {
    return reinterpret_cast<const PadLatch*>(latch);
}
inline ItemOptions* cxx(VANTREL_ITEMS* items) {
    return reinterpret_cast<ItemOptions*>(items);
}
inline const ItemOptions* cxx(const VANTREL_ITEMS* items) {
    return reinterpret_cast<const ItemOptions*>(items);
}

inline VANTREL_GUI* handle(GuiManager* gui) {
    return reinterpret_cast<VANTREL_GUI*>(gui);
}
inline VANTREL_BUTTON* handle(Button* b) {
    return reinterpret_cast<VANTREL_BUTTON*>(b);
}
inline VANTREL_CLICKS* handle(ClickTracker* clicks) {
    return reinterpret_cast<VANTREL_CLICKS*>(clicks);
}
inline VANTREL_FOCUS* handle(FocusTracker* focus) {
    return reinterpret_cast<VANTREL_FOCUS*>(focus);
}
inline VANTREL_KEY_LATCH* handle(KeyLatch* latch) {
    return reinterpret_cast<VANTREL_KEY_LATCH*>(latch);
}
inline VANTREL_PAD_LATCH* handle(PadLatch* latch) {
    return reinterpret_cast<VANTREL_PAD_LATCH*>(latch);
}
inline VANTREL_ITEMS* handle(ItemOptions* items) {
    return reinterpret_cast<VANTREL_ITEMS*>(items);
}

// A new object made from `args`, as its handle; null when memory runs out.
template <typename Object, typename... Args>
auto create(const Args&... args) {
    return tryOr(nullptr, [&] { return handle(new Object(args...)); });
}

// A click result handed to C: the identifier returned, the kind through `click` when given.
inline int answer(const ClickResult& r, int* click) {
    if (click != nullptr) {
        *click = r.click;
    }
    return r.id;
}

}  // namespace detail
}  // namespace vantrel

#endif
