// SPDX-License-Identifier: Zlib
#include <vantrel/present/DrawnRows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace vantrel {
namespace detail {

namespace {

// The tallest bitmap whose rows are told apart; taller ones have every row marked.
const int kMostRows = 4096;

struct Watch {
    // The copied table the watched bitmap points to.
    GFX_VTABLE table;
    const GFX_VTABLE* original;
    // The thread that watches. Drawing on the bitmap from any other thread (Allegro's mouse
    // timer redrawing the pointer, say) is late, as is any drawing once the rows are settled.
    // Both are read by every thread that draws there, so they are atomic.
    std::atomic<std::thread::id> owner;
    std::atomic<bool> settled;
    std::atomic<bool> late;
    // Held from acquire_bitmap() to release_bitmap() on the watched bitmap.
    std::recursive_mutex lock;
    int height;
    // +1 at the first row of each written span, -1 after its last; summed up by settle().
    int marks[kMostRows + 1];
    bool all;
};

// The one watch, so that watching never allocates; while it is taken, other watches mark every
// row. Its table stays valid after a watch ends, for a drawing function already on its way.
Watch current;
std::atomic_flag taken = ATOMIC_FLAG_INIT;
// The watched bitmap, for note() and ownTable(), which any thread drawing a button may call.
std::atomic<BITMAP*> watched{nullptr};

// Whether drawing now is the watching thread's own, before the rows are settled.
bool onTime(Watch& w) {
    if (std::this_thread::get_id() == w.owner.load(std::memory_order_relaxed) &&
        !w.settled.load(std::memory_order_relaxed)) {
        return true;
    }
    w.late.store(true, std::memory_order_relaxed);
    return false;
}

// Rows a to b, in either order, as far as they lie on the bitmap.
void mark(Watch& w, long long a, long long b) {
    if (!onTime(w)) {
        return;
    }
    const long long top = std::max(0LL, std::min(a, b));
    const long long bottom = std::min<long long>(w.height - 1, std::max(a, b));
    if (top <= bottom) {
        ++w.marks[static_cast<std::size_t>(top)];
        --w.marks[static_cast<std::size_t>(bottom + 1)];
    }
}

// Drawing functions of one bitmap whose rows are those of their sprite, glyph or character at
// (x, y): the sprite families, draw_character and draw_glyph.
template <typename F, F GFX_VTABLE::*Entry>
struct SpriteRows;
template <typename S, typename... A, void (*GFX_VTABLE::*Entry)(BITMAP*, S*, int, int, A...)>
struct SpriteRows<void (*)(BITMAP*, S*, int, int, A...), Entry> {
    static void call(BITMAP* b, S* s, int x, int y, A... a) {
        Watch& w = current;
        mark(w, y, static_cast<long long>(y) + s->h - 1);
        (w.original->*Entry)(b, s, x, y, a...);
    }
};

// Copies into the bitmap, which Allegro calls through the destination's table.
template <void (*GFX_VTABLE::*Entry)(BITMAP*, BITMAP*, int, int, int, int, int, int)>
void blitRows(BITMAP* s, BITMAP* d, int sx, int sy, int dx, int dy, int width, int height) {
    Watch& w = current;
    mark(w, dy, static_cast<long long>(dy) + height - 1);
    (w.original->*Entry)(s, d, sx, sy, dx, dy, width, height);
}

// Drawing functions whose rows are not plain from their arguments.
template <typename F, F GFX_VTABLE::*Entry>
struct AllRows;
template <typename... A, void (*GFX_VTABLE::*Entry)(BITMAP*, A...)>
struct AllRows<void (*)(BITMAP*, A...), Entry> {
    static void call(BITMAP* b, A... a) {
        Watch& w = current;
        if (onTime(w)) {
            w.all = true;
        }
        (w.original->*Entry)(b, a...);
    }
};

void putpixelRows(BITMAP* b, int x, int y, int c) {
    Watch& w = current;
    mark(w, y, y);
    w.original->putpixel(b, x, y, c);
}

void vlineRows(BITMAP* b, int x, int y1, int y2, int c) {
    Watch& w = current;
    mark(w, y1, y2);
    w.original->vline(b, x, y1, y2, c);
}

template <void (*GFX_VTABLE::*Entry)(BITMAP*, int, int, int, int)>
void hlineRows(BITMAP* b, int x1, int y, int x2, int c) {
    Watch& w = current;
    mark(w, y, y);
    (w.original->*Entry)(b, x1, y, x2, c);
}

// line, fastline, rectfill and rect: the rows between their two corners.
template <void (*GFX_VTABLE::*Entry)(BITMAP*, int, int, int, int, int)>
void cornerRows(BITMAP* b, int x1, int y1, int x2, int y2, int c) {
    Watch& w = current;
    mark(w, y1, y2);
    (w.original->*Entry)(b, x1, y1, x2, y2, c);
}

// acquire_bitmap() and release_bitmap(): the watch's lock around the bitmap's own.
void acquireRows(BITMAP* b) {
    Watch& w = current;
    w.lock.lock();
    if (w.original->acquire != nullptr) {
        w.original->acquire(b);
    }
}

void releaseRows(BITMAP* b) {
    Watch& w = current;
    if (w.original->release != nullptr) {
        w.original->release(b);
    }
    w.lock.unlock();
}

// Points every drawing function of the copied table at a wrapper. Those that only read, or
// that Allegro never calls through a memory bitmap's table while it is drawn on, are kept.
void wrap(GFX_VTABLE& t) {
#define VANTREL_WRAP(entry, wrapper) \
    if (t.entry != nullptr) {        \
        t.entry = wrapper;           \
    }
#define VANTREL_SPRITE(entry) \
    VANTREL_WRAP(entry, (SpriteRows<decltype(GFX_VTABLE::entry), &GFX_VTABLE::entry>::call))
#define VANTREL_ALL(entry) \
    VANTREL_WRAP(entry, (AllRows<decltype(GFX_VTABLE::entry), &GFX_VTABLE::entry>::call))
    VANTREL_WRAP(putpixel, putpixelRows)
    VANTREL_WRAP(vline, vlineRows)
    VANTREL_WRAP(hline, hlineRows<&GFX_VTABLE::hline>)
    VANTREL_WRAP(hfill, hlineRows<&GFX_VTABLE::hfill>)
    VANTREL_WRAP(line, cornerRows<&GFX_VTABLE::line>)
    VANTREL_WRAP(fastline, cornerRows<&GFX_VTABLE::fastline>)
    VANTREL_WRAP(rectfill, cornerRows<&GFX_VTABLE::rectfill>)
    VANTREL_WRAP(rect, cornerRows<&GFX_VTABLE::rect>)
    VANTREL_SPRITE(draw_sprite)
    VANTREL_SPRITE(draw_256_sprite)
    VANTREL_SPRITE(draw_sprite_v_flip)
    VANTREL_SPRITE(draw_sprite_h_flip)
    VANTREL_SPRITE(draw_sprite_vh_flip)
    VANTREL_SPRITE(draw_trans_sprite)
    VANTREL_SPRITE(draw_trans_rgba_sprite)
    VANTREL_SPRITE(draw_lit_sprite)
    VANTREL_SPRITE(draw_rle_sprite)
    VANTREL_SPRITE(draw_trans_rle_sprite)
    VANTREL_SPRITE(draw_trans_rgba_rle_sprite)
    VANTREL_SPRITE(draw_lit_rle_sprite)
    VANTREL_SPRITE(draw_character)
    VANTREL_SPRITE(draw_glyph)
    VANTREL_SPRITE(draw_gouraud_sprite)
#if ALLEGRO_VERSION * 10000 + ALLEGRO_SUB_VERSION * 100 + ALLEGRO_WIP_VERSION >= 40310
    // GFX_VTABLE gained draw_sprite_ex in Allegro 4.3.10: naming it against 4.2 does not compile.
    VANTREL_SPRITE(draw_sprite_ex)
#endif
    VANTREL_WRAP(blit_from_memory, blitRows<&GFX_VTABLE::blit_from_memory>)
    VANTREL_WRAP(blit_from_system, blitRows<&GFX_VTABLE::blit_from_system>)
    VANTREL_WRAP(blit_to_self, blitRows<&GFX_VTABLE::blit_to_self>)
    VANTREL_WRAP(blit_to_self_forward, blitRows<&GFX_VTABLE::blit_to_self_forward>)
    VANTREL_WRAP(blit_to_self_backward, blitRows<&GFX_VTABLE::blit_to_self_backward>)
    VANTREL_WRAP(blit_between_formats, blitRows<&GFX_VTABLE::blit_between_formats>)
    VANTREL_WRAP(masked_blit, blitRows<&GFX_VTABLE::masked_blit>)
    VANTREL_ALL(triangle)
    VANTREL_ALL(clear_to_color)
    VANTREL_ALL(pivot_scaled_sprite_flip)
    VANTREL_ALL(polygon)
    VANTREL_ALL(circle)
    VANTREL_ALL(circlefill)
    VANTREL_ALL(ellipse)
    VANTREL_ALL(ellipsefill)
    VANTREL_ALL(arc)
    VANTREL_ALL(spline)
    VANTREL_ALL(floodfill)
    VANTREL_ALL(polygon3d)
    VANTREL_ALL(polygon3d_f)
    VANTREL_ALL(triangle3d)
    VANTREL_ALL(triangle3d_f)
    VANTREL_ALL(quad3d)
    VANTREL_ALL(quad3d_f)
    VANTREL_ALL(do_stretch_blit)
    t.acquire = acquireRows;
    t.release = releaseRows;
#undef VANTREL_ALL
#undef VANTREL_SPRITE
#undef VANTREL_WRAP
}

}  // namespace

DrawnRows::DrawnRows(BITMAP* target)
    : target_(target), own_(target->vtable), marks_(nullptr), all_(true), owner_(false) {
    if (target->h > kMostRows || taken.test_and_set()) {
        return;
    }
    owner_ = true;
    Watch& w = current;
    w.table = *own_;
    w.original = own_;
    w.owner.store(std::this_thread::get_id());
    w.settled.store(false);
    w.late.store(false);
    w.height = target->h;
    w.all = false;
    std::fill(w.marks, w.marks + target->h + 1, 0);
    wrap(w.table);
    target->vtable = &w.table;
    watched.store(target);
}

DrawnRows::~DrawnRows() {
    if (owner_) {
        target_->vtable = own_;
        watched.store(nullptr);
        taken.clear();
    }
}

void DrawnRows::settle() {
    if (!owner_ || current.settled.load(std::memory_order_relaxed)) {
        return;
    }
    Watch& w = current;
    int sum = 0;
    for (int y = 0; y < w.height; ++y) {
        sum += w.marks[y];
        w.marks[y] = sum;
    }
    w.settled.store(true, std::memory_order_relaxed);
    marks_ = w.marks;
    all_ = w.all;
}

bool DrawnRows::drawnSince() const {
    return owner_ && current.late.load(std::memory_order_relaxed);
}

void DrawnRows::markAll() {
    if (owner_ && onTime(current)) {
        current.all = true;
    }
}

void DrawnRows::note(BITMAP* target, int top, int bottom) {
    if (target == watched.load(std::memory_order_relaxed)) {
        mark(current, top, bottom);
    }
}

const GFX_VTABLE* DrawnRows::ownTable(BITMAP* target) {
    return target == watched.load(std::memory_order_relaxed) ? current.original : target->vtable;
}

}  // namespace detail
}  // namespace vantrel
