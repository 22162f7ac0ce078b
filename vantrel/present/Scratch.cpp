// SPDX-License-Identifier: Zlib
#include <vantrel/present/Scratch.h>

#include <allegro/internal/aintern.h>

#include <atomic>

namespace vantrel {
namespace detail {

namespace {

BITMAP* kept = nullptr;
std::atomic_flag lent = ATOMIC_FLAG_INIT;

bool fitsScreen(const BITMAP* b) {
    return b->w == screen->w && b->h == screen->h &&
           bitmap_color_depth(const_cast<BITMAP*>(b)) == bitmap_color_depth(screen);
}

// Run by allegro_exit() while Allegro still works: the kept bitmap would otherwise stay allocated
// after Allegro is gone, for a host that goes on without it and for valgrind at the end. One lent
// out on another thread at that moment is left alone rather than freed under its user.
void freeKept() {
    if (lent.test_and_set()) {
        return;
    }
    if (kept != nullptr) {
        destroy_bitmap(kept);
        kept = nullptr;
    }
    lent.clear();
}

// Unloading the library before allegro_exit() would leave Allegro calling freeKept() in code
// that is gone: it is taken off Allegro's list, and the bitmap freed, when the library unloads.
struct Unload {
    ~Unload() {
        _remove_exit_func(freeKept);
        freeKept();
    }
} unload;

BITMAP* make() {
    BITMAP* b = create_bitmap_ex(bitmap_color_depth(screen), screen->w, screen->h);
    if (b != nullptr) {
        _add_exit_func(freeKept, "vantrel scratch bitmap");
    }
    return b;
}

}  // namespace

Scratch::Scratch() : bitmap_(nullptr) {
    if (lent.test_and_set()) {
        return;
    }
    if (kept != nullptr && !fitsScreen(kept)) {
        destroy_bitmap(kept);
        kept = nullptr;
    }
    if (kept == nullptr) {
        kept = make();
    }
    bitmap_ = kept;
    if (bitmap_ == nullptr) {
        lent.clear();
    }
}

Scratch::~Scratch() {
    if (bitmap_ != nullptr) {
        lent.clear();
    }
}

}  // namespace detail
}  // namespace vantrel
