// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_POINTERLOCK_H
#define VANTREL_PRESENT_POINTERLOCK_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// A lock that keeps Allegro's mouse timer from redrawing its pointer in a memory bitmap while the
// library draws there.
//
// The timer acquires the bitmap the pointer is shown on around each redraw. A bitmap given the
// lock points to a copy of Allegro's own table of drawing functions for its depth in which
// acquire_bitmap() and release_bitmap() also take and give back one lock, held by one thread at a
// time (again and again if it likes); every drawing function is Allegro's own. The copy is kept
// for as long as the library is loaded, so a bitmap keeps it from then on.

// Gives `target` the lock, if it is a memory bitmap drawn by Allegro's own functions for its
// depth and the pointer is not shown on it: while the pointer is shown there, the timer may be
// between acquiring and releasing it through its old table.
void lockPointerOut(BITMAP* target);

// Holds the lock of `target`, if it has one, for as long as it lives: meanwhile the pointer
// shown on `target` is not redrawn, and stays as it was when the hold began.
class PointerHold {
public:
    explicit PointerHold(BITMAP* target);
    ~PointerHold();
    PointerHold(const PointerHold&) = delete;
    PointerHold& operator=(const PointerHold&) = delete;

    // Whether the calling thread holds the lock of `b` itself (not of a bitmap sharing its
    // pixels).
    static bool heldOn(const BITMAP* b);

private:
    BITMAP* held_;
    const BITMAP* outer_;
};

// Allegro's own table of drawing functions for memory bitmaps of `depth`, when `table` is that
// table or its copy with the lock; null otherwise.
const GFX_VTABLE* plainTable(const GFX_VTABLE* table, int depth);

}  // namespace detail
}  // namespace vantrel

#endif
