// SPDX-License-Identifier: Zlib
#include <vantrel/present/Rows.h>

#include <algorithm>
#include <cstdint>

namespace vantrel {
namespace detail {

namespace {

// The whole row is read without branching on its pixels, so that the compiler can test many at
// a time.
template <typename P>
Row classifyRow(const P* row, int w, P mask) {
    unsigned char some = 0, all = 1;
    for (int i = 0; i < w; ++i) {
        const unsigned char masked = row[i] == mask;
        some |= masked;
        all &= masked;
    }
    return !some ? Row::Copy : all ? Row::Skip : Row::Masked;
}

Row classify24(const unsigned char* row, int w, int mask) {
    unsigned char some = 0, all = 1;
    for (int i = 0; i < w; ++i, row += 3) {
        const unsigned char masked = (row[0] | row[1] << 8 | row[2] << 16) == mask;
        some |= masked;
        all &= masked;
    }
    return !some ? Row::Copy : all ? Row::Skip : Row::Masked;
}

// The row's pixels as one type, read from the left up to c.left and from the right down to
// c.right, for the first that differs from `mask` on each side.
template <typename At>
Columns widenWith(At at, int w, int mask, Columns c) {
    for (int x = 0; x < std::min(c.left, w); ++x) {
        if (at(x) != mask) {
            c.left = x;
            break;
        }
    }
    for (int x = w - 1; x >= std::max(c.right, 0); --x) {
        if (at(x) != mask) {
            c.right = x + 1;
            break;
        }
    }
    return c;
}

template <typename P>
Columns widenOf(const unsigned char* row, int w, int mask, Columns c) {
    const P* pixels = reinterpret_cast<const P*>(row);
    const P m = static_cast<P>(mask);
    return widenWith([pixels, m](int x) { return pixels[x] != m ? 1 : 0; }, w, 0, c);
}

Columns widen24(const unsigned char* row, int w, int mask, Columns c) {
    const auto at = [row](int x) {
        return row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
    };
    return widenWith(at, w, mask, c);
}

}  // namespace

Columns widen(BITMAP* b, int y, int mask, Columns c) {
    const unsigned char* row = b->line[y];
    switch (bitmap_color_depth(b)) {
        case 8:
            return widenOf<std::uint8_t>(row, b->w, mask, c);
        case 15:
        case 16:
            return widenOf<std::uint16_t>(row, b->w, mask, c);
        case 24:
            return widen24(row, b->w, mask, c);
        default:
            return widenOf<std::uint32_t>(row, b->w, mask, c);
    }
}

// Allegro writes each depth's pixels through pointers of their own size, so they are read back
// the same way.
Row classify(BITMAP* b, int y, int mask) {
    const unsigned char* row = b->line[y];
    switch (bitmap_color_depth(b)) {
        case 8:
            return classifyRow(row, b->w, static_cast<unsigned char>(mask));
        case 15:
        case 16:
            return classifyRow(reinterpret_cast<const std::uint16_t*>(row), b->w,
                               static_cast<std::uint16_t>(mask));
        case 24:
            return classify24(row, b->w, mask);
        default:
            return classifyRow(reinterpret_cast<const std::uint32_t*>(row), b->w,
                               static_cast<std::uint32_t>(mask));
    }
}

unsigned pixelOf(int colour, BITMAP* b) {
    const unsigned bits = static_cast<unsigned>(colour);
    switch (bitmap_color_depth(b)) {
        case 8:
            return bits & 0xFFu;
        case 15:
        case 16:
            return bits & 0xFFFFu;
        case 24:
            return bits & 0xFFFFFFu;
        default:
            return bits;
    }
}

std::size_t pixelBytes(BITMAP* b) {
    return static_cast<std::size_t>(bitmap_color_depth(b) + 7) / 8;
}

bool clipsNothing(BITMAP* b) {
    return b->cl == 0 && b->ct == 0 && b->cr == b->w && b->cb == b->h;
}

}  // namespace detail
}  // namespace vantrel
