// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_SCRATCH_H
#define VANTREL_PRESENT_SCRATCH_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// A memory bitmap of the screen's size and depth, lent to one caller at a time. It is made on
// first use and again when the screen's size or depth changes, and kept from frame to frame,
// so that presenting allocates nothing as long as the graphics mode stays. allegro_exit() frees
// it, and so does unloading the library.
class Scratch {
public:
    // Borrows the bitmap; null when another caller has it or it cannot be made.
    Scratch();
    // Gives it back.
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // The bitmap, or null.
    BITMAP* get() const { return bitmap_; }

private:
    BITMAP* bitmap_;
};

}  // namespace detail
}  // namespace vantrel

#endif
