// SPDX-License-Identifier: Zlib
#include <vantrel/present/Present.h>
#include <vantrel/present/Rows.h>
#include <vantrel/present/Scratch.h>
#include <vantrel/present/Stretch.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

// The part of the screen the stretched frame covers, as stretch_blit clips it to the screen's
// clipping rectangle: columns left to right - 1, rows top to bottom - 1.
struct Box {
    int left, top, right, bottom;
};

Box covered(const BITMAP* frame, int x, int y, int scale) {
    const long long w = static_cast<long long>(frame->w) * scale;
    const long long h = static_cast<long long>(frame->h) * scale;
    const auto cut = [](long long v) {
        return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
    };
    return Box{std::max(x, screen->cl), std::max(y, screen->ct),
               cut(std::min<long long>(x + w, screen->cr)),
               cut(std::min<long long>(y + h, screen->cb))};
}

// A 24-bit pixel, copied as one value.
struct Pixel24 {
    unsigned char bytes[3];
};

// `count` pixels into `out` from the frame row `from`, each frame pixel repeated `scale` times,
// starting `first` screen pixels into the stretched row.
template <typename P>
void stretchPixels(unsigned char* out, const unsigned char* from, long long first, int count,
                   int scale) {
    P* o = reinterpret_cast<P*>(out);
    const P* f = reinterpret_cast<const P*>(from);
    long long column = first / scale;
    int phase = static_cast<int>(first % scale);
    for (int i = 0; i < count; ++i) {
        o[i] = f[column];
        if (++phase == scale) {
            phase = 0;
            ++column;
        }
    }
}

// Row `y` of `to`, columns b.left to b.right - 1, from row `from` of the frame placed at x.
void stretchRow(BITMAP* to, int y, const unsigned char* from, int x, int scale, const Box& b,
                std::size_t pixel) {
    unsigned char* out = to->line[y] + static_cast<std::size_t>(b.left) * pixel;
    const long long first = static_cast<long long>(b.left) - x;
    const int count = b.right - b.left;
    if (pixel == 1) {
        stretchPixels<std::uint8_t>(out, from, first, count, scale);
    } else if (pixel == 2) {
        stretchPixels<std::uint16_t>(out, from, first, count, scale);
    } else if (pixel == 3) {
        stretchPixels<Pixel24>(out, from, first, count, scale);
    } else {
        stretchPixels<std::uint32_t>(out, from, first, count, scale);
    }
}

// The covered box of `to` (the screen, or the scratch bitmap standing in for it): each frame row
// is stretched once, into the first screen row it covers, and copied into the others.
void stretchInto(BITMAP* to, BITMAP* frame, int x, int y, int scale, const Box& b) {
    const std::size_t pixel = pixelBytes(frame);
    const std::size_t bytes = static_cast<std::size_t>(b.right - b.left) * pixel;
    int stretched = -1;
    for (int d = b.top; d < b.bottom; ++d) {
        const int source = static_cast<int>((static_cast<long long>(d) - y) / scale);
        if (source == stretched) {
            std::memcpy(to->line[d] + static_cast<std::size_t>(b.left) * pixel,
                        to->line[d - 1] + static_cast<std::size_t>(b.left) * pixel, bytes);
        } else {
            stretchRow(to, d, frame->line[source], x, scale, b, pixel);
            stretched = source;
        }
    }
}

}  // namespace

void stretchOntoScreen(BITMAP* frame, int left, int top, int scale) {
    // A frame that shares its pixels with the screen would be read where it was written.
    const bool own = scale > 1 && is_memory_bitmap(frame) && !is_same_bitmap(frame, screen) &&
                     screen->clip && bitmap_color_depth(frame) == bitmap_color_depth(screen) &&
                     (is_memory_bitmap(screen) || isX11Screen());
    const Box b = own ? covered(frame, left, top, scale) : Box{0, 0, 0, 0};
    if (own && (b.left >= b.right || b.top >= b.bottom)) {
        return;
    }
    if (own && is_memory_bitmap(screen)) {
        stretchInto(screen, frame, left, top, scale, b);
        return;
    }
    const Scratch scratch;
    BITMAP* s = own ? scratch.get() : nullptr;
    if (s == nullptr) {
        stretch_blit(frame, screen, 0, 0, frame->w, frame->h, left, top,
                     static_cast<int>(
                         std::min<long long>(INT_MAX, static_cast<long long>(frame->w) * scale)),
                     static_cast<int>(
                         std::min<long long>(INT_MAX, static_cast<long long>(frame->h) * scale)));
        return;
    }
    stretchInto(s, frame, left, top, scale, b);
    blit(s, screen, b.left, b.top, b.left, b.top, b.right - b.left, b.bottom - b.top);
}

}  // namespace detail
}  // namespace vantrel
