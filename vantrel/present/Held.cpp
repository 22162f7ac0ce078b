// SPDX-License-Identifier: Zlib
#include <vantrel/present/Held.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

// Pixels are tested a block of 256 bytes at a time without branching on them, so that the
// compiler can test many at once, and the first block that differs ends the test: at 64 bytes a
// block, the test per block halves the speed.
const std::size_t kBlock = 256;

// `s` is the screen's row and `b` the buffer's. A pixel whose buffer value is `mask` passes
// whatever the screen holds, since a masked copy would leave it alone. A block is 256, 128 or 64
// pixels for one-, two- or four-byte pixels; `n` of 0 gives true.
template <typename P>
bool holdsUnmasked(const P* s, const P* b, int n, P mask) {
    const int block = static_cast<int>(kBlock / sizeof(P));
    for (int start = 0; start < n; start += block) {
        const int end = std::min(n, start + block);
        unsigned char differs = 0;
        for (int i = start; i < end; ++i) {
            differs |= (b[i] != mask) & (b[i] != s[i]);
        }
        if (differs) {
            return false;
        }
    }
    return true;
}

// Three-byte pixels have no integer type to load, so each is put together lowest byte first to
// match `mask`: bytes 0x12, 0x34, 0x56 make 0x563412.
bool holdsUnmasked24(const unsigned char* s, const unsigned char* b, int n, int mask) {
    for (int i = 0; i < n; ++i, s += 3, b += 3) {
        const int pixel = b[0] | b[1] << 8 | b[2] << 16;
        if (pixel != mask && (s[0] != b[0] || s[1] != b[1] || s[2] != b[2])) {
            return false;
        }
    }
    return true;
}

// The bits of the 64-bit words in `bytes` bytes from `s` together; `bytes` is a multiple of 8.
std::uint64_t orOfWords(const unsigned char* s, std::size_t bytes) {
    std::uint64_t any = 0;
    for (std::size_t k = 0; k < bytes; k += sizeof any) {
        std::uint64_t word;
        // Copied out because a row read from a column offset need not be aligned for a 64-bit
        // load.
        std::memcpy(&word, s + k, sizeof word);
        any |= word;
    }
    return any;
}

}  // namespace

// Whole blocks come first, each able to end the test, then the remaining words, then single bytes.
// Of 300 bytes, 256 go as a block, 40 as words and 4 singly. No bytes at all count as zero.
bool allZero(const unsigned char* s, std::size_t bytes) {
    std::size_t i = 0;
    for (; i + kBlock <= bytes; i += kBlock) {
        if (orOfWords(s + i, kBlock) != 0) {
            return false;
        }
    }
    const std::size_t words = (bytes - i) / sizeof(std::uint64_t) * sizeof(std::uint64_t);
    std::uint64_t any = orOfWords(s + i, words);
    for (i += words; i < bytes; ++i) {
        any |= s[i];
    }
    return any == 0;
}

namespace {

// `mask` is narrowed to the pixel's type so that both sides compare at the same width. At 32 bits
// all four bytes take part, so pixels differing only in the top byte count as different.
bool holdsMasked(const unsigned char* s, const unsigned char* b, int n, int depth, int mask) {
    switch (depth) {
        case 8:
            return holdsUnmasked(s, b, n, static_cast<std::uint8_t>(mask));
        case 15:
        case 16:
            return holdsUnmasked(reinterpret_cast<const std::uint16_t*>(s),
                                 reinterpret_cast<const std::uint16_t*>(b), n,
                                 static_cast<std::uint16_t>(mask));
        case 24:
            return holdsUnmasked24(s, b, n, mask);
        default:
            return holdsUnmasked(reinterpret_cast<const std::uint32_t*>(s),
                                 reinterpret_cast<const std::uint32_t*>(b), n,
                                 static_cast<std::uint32_t>(mask));
    }
}

}  // namespace

// Both rows are addressed with the buffer's pixel size, so the screen must have the buffer's
// depth, and `c` must lie within both. An empty range holds without any read.
bool screenHolds(BITMAP* buffer, int y, Row kind, Columns c) {
    if (kind == Row::Skip || c.left >= c.right) {
        return true;
    }
    const std::size_t pixel = pixelBytes(buffer);
    const std::size_t offset = static_cast<std::size_t>(c.left) * pixel;
    const int n = c.right - c.left;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bmp_read_line(screen, y));
    const unsigned char* b = buffer->line[y] + offset;
    s += offset;
    if (kind == Row::Clear) {
        return allZero(s, static_cast<std::size_t>(n) * pixel);
    }
    if (kind == Row::Copy) {
        return std::memcmp(s, b, static_cast<std::size_t>(n) * pixel) == 0;
    }
    return holdsMasked(s, b, n, bitmap_color_depth(buffer), bitmap_mask_color(buffer));
}

// With `c` 0 to 100 and `span` 30 to 50, `outside` is tested on 0 to 30 and 50 to 100, `kind` on
// 30 to 50.
bool screenHoldsSpan(BITMAP* buffer, int y, Row kind, Row outside, Columns span, Columns c) {
    if (span.left >= span.right) {
        return screenHolds(buffer, y, outside, c);
    }
    // Clamping may leave a part with left at or past right, which screenHolds() takes as held: a
    // span of 120 to 130 leaves only `before`, all of 0 to 100.
    const Columns before{c.left, std::min(c.right, span.left)};
    const Columns within{std::max(c.left, span.left), std::min(c.right, span.right)};
    const Columns after{std::max(c.left, span.right), c.right};
    return screenHolds(buffer, y, outside, before) && screenHolds(buffer, y, kind, within) &&
           screenHolds(buffer, y, outside, after);
}

}  // namespace detail
}  // namespace vantrel
