// SPDX-License-Identifier: Zlib
#include <vantrel/present/Held.h>
#include <vantrel/present/MaskedCopy.h>
#include <vantrel/present/Present.h>
#include <vantrel/present/Rows.h>
#include <vantrel/present/Scratch.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace detail {

bool isX11Screen() {
#ifdef GFX_XWINDOWS
    return gfx_driver != nullptr && is_video_bitmap(screen) &&
           (gfx_driver->id == GFX_XWINDOWS || gfx_driver->id == GFX_XWINDOWS_FULLSCREEN);
#else
    return false;
#endif
}

namespace {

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

// draw_sprite(screen, buffer, 0, 0) over rows top to bottom - 1 and columns `c` alone, where all
// the pixels of those rows that are not the mask colour lie: the screen's clipping rectangle is
// narrowed to them for the call, as Allegro's own pointer drawing narrows it, so that Allegro's
// sprite loop, and on a window the update sent to the display, cover that box and no more.
void spriteRows(BITMAP* buffer, int top, int bottom, Columns c) {
    const int cl = screen->cl;
    const int cr = screen->cr;
    const int ct = screen->ct;
    const int cb = screen->cb;
    screen->cl = std::max(cl, c.left);
    screen->cr = std::min(cr, c.right);
    screen->ct = top;
    screen->cb = bottom;
    if (screen->cl < screen->cr) {
        draw_sprite(screen, buffer, 0, 0);
    }
    screen->cl = cl;
    screen->cr = cr;
    screen->ct = ct;
    screen->cb = cb;
}

// Whether masked rows go over with the library's own loop straight onto the screen: a memory
// screen of 8, 15, 16 or 32 bits, where it is several times faster than Allegro's.
bool ownMaskedCopy(BITMAP* buffer) {
    return is_memory_bitmap(screen) && bitmap_color_depth(buffer) != 24;
}

// Rows top to bottom - 1 and columns left to right - 1 of the buffer over the same place in
// `to`, mask-coloured pixels left out, with the library's own loop.
void maskedOnto(BITMAP* to, BITMAP* buffer, int top, int bottom, int left, int right) {
    const int depth = bitmap_color_depth(buffer);
    const int mask = bitmap_mask_color(buffer);
    unsigned char* const* from = buffer->line + top;
    unsigned char* const* onto = to->line + top;
    const int rows = bottom - top;
    const int count = right - left;
    if (depth == 8) {
        copyUnmasked(from, left, onto, left, rows, count, static_cast<std::uint8_t>(mask));
    } else if (depth == 32) {
        copyUnmasked(from, left, onto, left, rows, count, static_cast<std::uint32_t>(mask));
    } else {
        copyUnmasked(from, left, onto, left, rows, count, static_cast<std::uint16_t>(mask));
    }
}

// The same rows and columns c over a window: its pixels there are copied into the scratch bitmap,
// which Allegro reads from the window's memory without the display, the buffer's are put over
// them by the library's loop, and the result goes back in one blit and one update of the display.
// At 8 bits that takes half as long as draw_sprite, whose loop tests one pixel at a time. False,
// with nothing drawn, where there is no scratch bitmap or the depth is 24.
bool maskedThroughScratch(BITMAP* buffer, int top, int bottom, Columns c) {
    const int left = std::max(c.left, screen->cl);
    const int right = std::min(c.right, screen->cr);
    const Scratch scratch;
    BITMAP* s = scratch.get();
    if (s == nullptr || bitmap_color_depth(buffer) == 24) {
        return false;
    }
    if (left < right) {
        blit(screen, s, left, top, left, top, right - left, bottom - top);
        maskedOnto(s, buffer, top, bottom, left, right);
        blit(s, screen, left, top, left, top, right - left, bottom - top);
    }
    return true;
}

// Rows top to bottom - 1 of the buffer over the screen, mask-coloured pixels left out, where
// all the pixels of those rows that are not the mask colour lie within columns c.
void sendMaskedRows(BITMAP* buffer, int top, int bottom, Columns c) {
    if (ownMaskedCopy(buffer)) {
        const int left = std::max(0, screen->cl);
        const int right = std::min(buffer->w, screen->cr);
        if (left < right) {
            maskedOnto(screen, buffer, top, bottom, left, right);
        }
    } else if (!maskedThroughScratch(buffer, top, bottom, c)) {
        spriteRows(buffer, top, bottom, c);
    }
}

// The rows of the buffer in runs of one kind, each run sent to the screen at once; the columns of
// a masked run are those of its rows' unmasked pixels together, when draw_sprite takes it.
class Runs {
public:
    Runs(BITMAP* buffer, int top)
        : buffer_(buffer), own_(ownMaskedCopy(buffer)), run_(Row::Skip), top_(top), c_{0, 0} {}

    void add(int y, Row kind) {
        if (kind != run_) {
            flush(y);
            run_ = kind;
            top_ = y;
            c_ = Columns{buffer_->w, 0};
        }
        if (kind == Row::Masked && !own_) {
            c_ = widen(buffer_, y, bitmap_mask_color(buffer_), c_);
        }
    }

    void flush(int bottom) {
        if (top_ == bottom) {
            return;
        }
        if (run_ == Row::Copy) {
            blit(buffer_, screen, 0, top_, 0, top_, buffer_->w, bottom - top_);
        } else if (run_ == Row::Masked) {
            sendMaskedRows(buffer_, top_, bottom, c_);
        } else if (run_ == Row::Clear) {
            clearScreenRows(top_, bottom, buffer_->w);
        }
    }

private:
    BITMAP* buffer_;
    bool own_;
    Row run_;
    int top_;
    Columns c_;
};

// How row y of the buffer goes to the screen, `cleared` where it holds colour 0 alone; see
// present().
Row rowKind(BITMAP* buffer, int y, bool unwritten, const LastRows* last, Columns span,
            bool withoutMask, Row cleared) {
    if (unwritten && (last == nullptr || span.left >= span.right)) {
        return cleared;
    }
    if (withoutMask) {
        return Row::Copy;
    }
    return unwritten ? last->kind(y) : classify(buffer, y, bitmap_mask_color(buffer));
}

// Whether the screen is an X11 window's whose depth is not the desktop's, so that every row sent
// there is converted.
bool convertingWindow() {
    return isX11Screen() && desktop_color_depth() != bitmap_color_depth(screen);
}

}  // namespace

void present(BITMAP* buffer, bool withoutMask, const DrawnRows* drawn, const LastRows* last) {
    if (!is_memory_bitmap(buffer) || !screen->clip ||
        bitmap_color_depth(buffer) != bitmap_color_depth(screen) ||
        !(is_memory_bitmap(screen) || isX11Screen())) {
        draw_sprite(screen, buffer, 0, 0);
        return;
    }
    const Row cleared = bitmap_mask_color(buffer) == 0 ? Row::Skip : Row::Clear;
    const int rows = std::min(buffer->h, screen->cb);
    const int top = std::max(0, screen->ct);
    // Rows a window already holds are not sent again: see screenHolds(). Comparing a row with the
    // buffer's costs about what sending it does where the window takes the screen's pixels as
    // they are (a screen of the desktop's depth), so composed rows are compared only where each
    // one sent would be converted; a repeated row is compared everywhere, since outside its span
    // the window is read alone.
    const bool window = convertingWindow();
    const Columns onScreen{std::max(0, screen->cl), std::min(buffer->w, screen->cr)};
    Runs runs(buffer, top);
    for (int y = top; y < rows; ++y) {
        const bool unwritten = drawn != nullptr && !drawn->written(y);
        const Columns span = unwritten && last != nullptr ? last->span(y) : Columns{0, 0};
        const Row kind = rowKind(buffer, y, unwritten, last, span, withoutMask, cleared);
        const bool held = unwritten && last != nullptr
                              ? screenHoldsSpan(buffer, y, kind, cleared, span, onScreen)
                              : window && screenHolds(buffer, y, kind, onScreen);
        runs.add(y, held ? Row::Skip : kind);
    }
    runs.flush(rows);
}

}  // namespace detail
}  // namespace vantrel
