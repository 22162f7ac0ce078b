// SPDX-License-Identifier: Zlib
#include <vantrel/present/MaskedCopy.h>
#include <vantrel/present/Present.h>
#include <vantrel/present/Rows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

// Whether the screen is an X11 window's (or full-screen X11) bitmap, the one kind of video screen
// whose runs of rows are measured to go over faster than one draw_sprite.
bool isX11Screen() {
#ifdef GFX_XWINDOWS
    return gfx_driver != nullptr && is_video_bitmap(screen) &&
           (gfx_driver->id == GFX_XWINDOWS || gfx_driver->id == GFX_XWINDOWS_FULLSCREEN);
#else
    return false;
#endif
}

// Colour 0 over rows top to bottom - 1 of the screen, from x = 0 to width - 1 as far as the
// screen's clipping rectangle allows, as blitting rows of colour 0 there would give.
void clearScreenRows(int top, int bottom, int width) {
    if (!is_memory_bitmap(screen)) {
        rectfill(screen, 0, top, width - 1, bottom - 1, 0);
        return;
    }
    const int left = std::max(0, screen->cl);
    const int right = std::min(width, screen->cr);
    if (left >= right) {
        return;
    }
    const std::size_t pixel = pixelBytes(screen);
    for (int y = top; y < bottom; ++y) {
        std::memset(screen->line[y] + static_cast<std::size_t>(left) * pixel, 0,
                    static_cast<std::size_t>(right - left) * pixel);
    }
}

// draw_sprite(screen, buffer, 0, 0) over rows top to bottom - 1 alone: the screen's clipping
// rectangle is narrowed to them for the call, as Allegro's own pointer drawing narrows it, so
// that Allegro's sprite loop, and on a window the update sent to the display, cover those rows.
void spriteRows(BITMAP* buffer, int top, int bottom) {
    const int ct = screen->ct;
    const int cb = screen->cb;
    screen->ct = top;
    screen->cb = bottom;
    draw_sprite(screen, buffer, 0, 0);
    screen->ct = ct;
    screen->cb = cb;
}

template <typename P>
void maskedRowsOf(BITMAP* buffer, int top, int bottom, int left, int right) {
    const P mask = static_cast<P>(bitmap_mask_color(buffer));
    for (int y = top; y < bottom; ++y) {
        const P* from = reinterpret_cast<const P*>(buffer->line[y]) + left;
        P* to = reinterpret_cast<P*>(screen->line[y]) + left;
        maskedSpan(from, to, right - left, mask);
    }
}

// Rows top to bottom - 1 of the buffer over the screen, mask-coloured pixels left out. On a
// memory screen of 8, 15, 16 or 32 bits the library's own loop does it, several times faster
// than Allegro's; elsewhere draw_sprite over those rows, which at 8 bits takes 0.6 times as long
// as masked_blit of the same rows.
void maskedRows(BITMAP* buffer, int top, int bottom) {
    const int depth = bitmap_color_depth(buffer);
    if (!is_memory_bitmap(screen) || depth == 24) {
        spriteRows(buffer, top, bottom);
        return;
    }
    const int left = std::max(0, screen->cl);
    const int right = std::min(buffer->w, screen->cr);
    if (left >= right) {
        return;
    }
    if (depth == 8) {
        maskedRowsOf<std::uint8_t>(buffer, top, bottom, left, right);
    } else if (depth == 32) {
        maskedRowsOf<std::uint32_t>(buffer, top, bottom, left, right);
    } else {
        maskedRowsOf<std::uint16_t>(buffer, top, bottom, left, right);
    }
}

void flush(BITMAP* buffer, Row kind, int top, int bottom) {
    if (top == bottom) {
        return;
    }
    if (kind == Row::Copy) {
        blit(buffer, screen, 0, top, 0, top, buffer->w, bottom - top);
    } else if (kind == Row::Masked) {
        maskedRows(buffer, top, bottom);
    } else if (kind == Row::Clear) {
        clearScreenRows(top, bottom, buffer->w);
    }
}

}  // namespace

void present(BITMAP* buffer, bool withoutMask, const DrawnRows* drawn) {
    if (!is_memory_bitmap(buffer) || !screen->clip ||
        bitmap_color_depth(buffer) != bitmap_color_depth(screen) ||
        !(is_memory_bitmap(screen) || isX11Screen())) {
        draw_sprite(screen, buffer, 0, 0);
        return;
    }
    const int mask = bitmap_mask_color(buffer);
    const Row cleared = mask == 0 ? Row::Skip : Row::Clear;
    const int rows = std::min(buffer->h, screen->cb);
    Row run = Row::Skip;
    int top = std::max(0, screen->ct);
    for (int y = top; y < rows; ++y) {
        const Row kind = drawn != nullptr && !drawn->written(y) ? cleared
                         : withoutMask                          ? Row::Copy
                                                                : classify(buffer, y, mask);
        if (kind != run) {
            flush(buffer, run, top, y);
            run = kind;
            top = y;
        }
    }
    flush(buffer, run, top, rows);
}

}  // namespace detail
}  // namespace vantrel
