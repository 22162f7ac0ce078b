// SPDX-License-Identifier: Zlib
#include <vantrel/present/Scratch.h>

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
        kept = create_bitmap_ex(bitmap_color_depth(screen), screen->w, screen->h);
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
