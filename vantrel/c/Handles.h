// SPDX-License-Identifier: Zlib
// Internal to the library: not installed. The C interface's handles are the C++ objects
// themselves, seen through opaque types; and the ways answers and truth values cross to C.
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

// Writes `value` through `out` when it is given.
template <typename T>
void put(T* out, T value) {
    if (out != nullptr) {
        *out = value;
    }
}

// Sets a truth member of the object behind `h`, from a C truth value; nothing for NULL.
template <typename H, typename Object>
void setFlag(H* h, bool Object::*member, int on) {
    if (h != nullptr) {
        cxx(h)->*member = on != 0;
    }
}

// A truth member of the object behind `h` as a C truth value, 0 or 1; 0 for NULL.
template <typename H, typename Object>
int flag(const H* h, bool Object::*member) {
    return h != nullptr && cxx(h)->*member ? 1 : 0;
}

// A click result handed to C: the identifier returned, the kind through `click` when given.
inline int answer(const ClickResult& r, int* click) {
    put(click, r.click);
    return r.id;
}

}  // namespace detail
}  // namespace vantrel

#endif
