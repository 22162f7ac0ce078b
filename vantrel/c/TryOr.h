// SPDX-License-Identifier: Zlib
// Internal to the library: not installed. The C interface's one guard against running out of
// memory.
#ifndef VANTREL_C_TRYOR_H
#define VANTREL_C_TRYOR_H

#include <new>
#include <type_traits>

namespace vantrel {
namespace detail {

// What `f` returns, or `otherwise` when memory runs out inside it: the allocation exception must
// not reach a C caller. What `f` changed before the exception stays changed, so that `f` makes
// its changes once everything that allocates is done (the C++ operations it calls leave their
// object as it was when they throw).
template <typename F>
std::invoke_result_t<F> tryOr(std::invoke_result_t<F> otherwise, F f) {
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return otherwise;
    }
}

}  // namespace detail
}  // namespace vantrel

#endif
