// SPDX-License-Identifier: Zlib
#include <vantrel/present/PointerLock.h>

#include <allegro/internal/aintern.h>

#include <mutex>

namespace vantrel {
namespace detail {

namespace {

// Allegro's depths of memory bitmaps, one copied table for each.
const int kDepths[] = {8, 15, 16, 24, 32};
const int kKinds = sizeof kDepths / sizeof kDepths[0];

struct Locked {
    GFX_VTABLE table;
    // The table it copies; null until it is made.
    const GFX_VTABLE* original;
};

Locked locked[kKinds];
// Guards the making of the copies, which the first draw() at each depth does.
std::mutex making;
// The lock itself, one for every bitmap that has it: the pointer is shown on one bitmap at a time.
std::recursive_mutex pointerLock;
// The bitmap whose lock the calling thread holds, for drawSprite() to ask.
thread_local const BITMAP* heldHere = nullptr;

int kind(int depth) {
    for (int i = 0; i < kKinds; ++i) {
        if (kDepths[i] == depth) {
            return i;
        }
    }
    return -1;
}

const GFX_VTABLE* originalOf(const BITMAP* b) {
    const int i = kind(b->vtable->color_depth);
    return i < 0 ? nullptr : locked[i].original;
}

void acquireLocked(BITMAP* b) {
    pointerLock.lock();
    const GFX_VTABLE* original = originalOf(b);
    if (original != nullptr && original->acquire != nullptr) {
        original->acquire(b);
    }
}

void releaseLocked(BITMAP* b) {
    const GFX_VTABLE* original = originalOf(b);
    if (original != nullptr && original->release != nullptr) {
        original->release(b);
    }
    pointerLock.unlock();
}

// The copy with the lock of Allegro's table `original` for `depth`; null when the copy made
// earlier is of another table (Allegro started again with another system driver), which bitmaps
// may still point to.
GFX_VTABLE* lockedCopy(const GFX_VTABLE* original, int depth) {
    const int i = kind(depth);
    if (i < 0) {
        return nullptr;
    }
    const std::lock_guard<std::mutex> guard(making);
    Locked& l = locked[i];
    if (l.original == nullptr) {
        l.table = *original;
        l.table.acquire = acquireLocked;
        l.table.release = releaseLocked;
        l.original = original;
    }
    return l.original == original ? &l.table : nullptr;
}

}  // namespace

void lockPointerOut(BITMAP* target) {
    const int depth = bitmap_color_depth(target);
    const GFX_VTABLE* own = _get_vtable(depth);
    if (!is_memory_bitmap(target) || own == nullptr || target->vtable != own ||
        _mouse_screen == target) {
        return;
    }
    GFX_VTABLE* copy = lockedCopy(own, depth);
    if (copy != nullptr) {
        target->vtable = copy;
    }
}

PointerHold::PointerHold(BITMAP* target) : held_(nullptr), outer_(heldHere) {
    const int i = kind(bitmap_color_depth(target));
    if (i >= 0 && target->vtable == &locked[i].table) {
        pointerLock.lock();
        held_ = target;
        heldHere = target;
    }
}

PointerHold::~PointerHold() {
    if (held_ != nullptr) {
        heldHere = outer_;
        pointerLock.unlock();
    }
}

bool PointerHold::heldOn(const BITMAP* b) {
    return b != nullptr && heldHere == b;
}

const GFX_VTABLE* plainTable(const GFX_VTABLE* table, int depth) {
    const GFX_VTABLE* own = _get_vtable(depth);
    if (table == own) {
        return own;
    }
    const int i = kind(depth);
    return i >= 0 && table == &locked[i].table && locked[i].original == own ? own : nullptr;
}

}  // namespace detail
}  // namespace vantrel
