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

#include <type_traits>

namespace vantrel {
namespace detail {

// A C handle and the C++ object it is.
template <typename Handle, typename Object>
struct Link {};

// Every handle of the C interface, one link each.
struct Links : Link<VANTREL_GUI, GuiManager>,
               Link<VANTREL_BUTTON, Button>,
               Link<VANTREL_CLICKS, ClickTracker>,
               Link<VANTREL_FOCUS, FocusTracker>,
               Link<VANTREL_KEY_LATCH, KeyLatch>,
               Link<VANTREL_PAD_LATCH, PadLatch>,
               Link<VANTREL_ITEMS, ItemOptions> {};

// The look-ups, only ever named in decltype: Links converts to the one link whose handle, or
// whose object, is given.
template <typename Handle, typename Object>
Object* objectOf(Link<Handle, Object>);
template <typename Object, typename Handle>
Handle* handleOf(Link<Handle, Object>);

// The object behind handle H, const when H is.
template <typename H>
struct ObjectOf {
    using type = std::remove_pointer_t<decltype(objectOf<H>(Links{}))>;
};
template <typename H>
struct ObjectOf<const H> {
    using type = const typename ObjectOf<H>::type;
};

template <typename H>
typename ObjectOf<H>::type* cxx(H* h) {
    return reinterpret_cast<typename ObjectOf<H>::type*>(h);
}

template <typename Object>
auto handle(Object* object) {
    return reinterpret_cast<decltype(handleOf<Object>(Links{}))>(object);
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
