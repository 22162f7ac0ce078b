// SPDX-License-Identifier: Zlib
#include <vantrel/present/DrawnRows.h>
#include <vantrel/present/MaskedCopy.h>
#include <vantrel/present/PointerLock.h>
#include <vantrel/present/Rows.h>
#include <vantrel/present/Sprite.h>

#include <allegro/internal/aintern.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vantrel {
namespace detail {

namespace {

// The part of the sprite that lands inside dest's clipping rectangle, as Allegro's sprite loops
// clip it: where it starts in the sprite and in dest, and its size.
struct Span {
    int sx, sy, dx, dy, w, h;
};

Span clipped(const BITMAP* dest, const BITMAP* sprite, int x, int y) {
    const long long sx = std::max(0LL, static_cast<long long>(dest->cl) - x);
    const long long sy = std::max(0LL, static_cast<long long>(dest->ct) - y);
    const long long w = std::min<long long>(sprite->w, static_cast<long long>(dest->cr) - x) - sx;
    const long long h = std::min<long long>(sprite->h, static_cast<long long>(dest->cb) - y) - sy;
    if (w <= 0 || h <= 0) {
        return Span{0, 0, 0, 0, 0, 0};
    }
    return Span{static_cast<int>(sx),     static_cast<int>(sy), static_cast<int>(sx + x),
                static_cast<int>(sy + y), static_cast<int>(w),  static_cast<int>(h)};
}

// Whether the rows copied from the sprite share memory with the rows written in dest (a sprite
// drawn onto its own parent, say), where a copy many pixels at a time would read pixels already
// written and differ from Allegro's pixel-by-pixel loop.
bool overlaps(const BITMAP* dest, const BITMAP* sprite, const Span& s, std::size_t pixel) {
    const auto first = [](const BITMAP* b, int top, int bottom) {
        return std::min(b->line[top], b->line[bottom]);
    };
    const auto last = [pixel](const BITMAP* b, int top, int bottom) {
        return std::max(b->line[top], b->line[bottom]) + static_cast<std::size_t>(b->w) * pixel;
    };
    const int end = s.h - 1;
    return first(sprite, s.sy, s.sy + end) < last(dest, s.dy, s.dy + end) &&
           first(dest, s.dy, s.dy + end) < last(sprite, s.sy, s.sy + end);
}

// The span of the sprite over the same span of dest, its mask-coloured pixels left out.
template <typename P>
void copySpan(BITMAP* dest, BITMAP* sprite, const Span& s) {
    copyUnmasked(sprite->line + s.sy, s.sx, dest->line + s.dy, s.dx, s.h, s.w,
                 static_cast<P>(bitmap_mask_color(sprite)));
}

// Whether dest draws with Allegro's own functions for memory bitmaps of its depth, the table
// that the copy here stands in for; the row watch's table, and the pointer lock's, count as their
// original.
bool drawsPlainly(BITMAP* dest, int depth) {
    return plainTable(DrawnRows::ownTable(dest), depth) != nullptr;
}

// Whether Allegro's mouse timer may be redrawing its pointer in dest from its own thread (a host
// that keeps the pointer shown there with draw()): then dest is written only by Allegro, as the
// plain call would, and the library reads and writes none of its pixels alongside that thread.
// Holding dest's pointer lock keeps the timer out.
bool pointerShownOn(BITMAP* dest) {
    return _mouse_screen != nullptr && is_same_bitmap(_mouse_screen, dest) &&
           !(_mouse_screen == dest && PointerHold::heldOn(dest));
}

}  // namespace

void drawSprite(BITMAP* dest, BITMAP* sprite, int x, int y) {
    const int depth = bitmap_color_depth(dest);
    if (depth == 24 || bitmap_color_depth(sprite) != depth || !dest->clip ||
        !is_memory_bitmap(dest) || !is_memory_bitmap(sprite) || !drawsPlainly(dest, depth) ||
        pointerShownOn(dest)) {
        draw_sprite(dest, sprite, x, y);
        return;
    }
    const Span s = clipped(dest, sprite, x, y);
    if (s.w == 0) {
        return;
    }
    if (overlaps(dest, sprite, s, pixelBytes(dest))) {
        draw_sprite(dest, sprite, x, y);
        return;
    }
    DrawnRows::note(dest, s.dy, s.dy + s.h - 1);
    if (depth == 8) {
        copySpan<std::uint8_t>(dest, sprite, s);
    } else if (depth == 32) {
        copySpan<std::uint32_t>(dest, sprite, s);
    } else {
        copySpan<std::uint16_t>(dest, sprite, s);
    }
}

}  // namespace detail
}  // namespace vantrel
