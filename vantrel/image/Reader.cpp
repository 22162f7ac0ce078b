// SPDX-License-Identifier: Zlib
#include <vantrel/image/Reader.h>

#include <climits>

namespace vantrel {
namespace detail {

// Moves through the bytes and joins them into numbers; a failure stays in overran_, so a caller
// can read a whole header and test once.
void Reader::skip(long long n) {
    if (n <= 0) {
        return;
    }
    // Measured against total_, not size_: landing past the bytes in memory is no overrun until
    // getc() reads there.
    if (static_cast<unsigned long long>(n) > total_ - pos_) {
        pos_ = total_;
        overran_ = true;
    } else {
        pos_ += static_cast<std::size_t>(n);
    }
}

long long Reader::word(bool bigEndian) {
    const int b1 = getc();
    const int b2 = b1 < 0 ? -1 : getc();
    if (b2 < 0) {
        return -1;
    }
    return bigEndian ? (b1 << 8 | b2) : (b2 << 8 | b1);
}

long long Reader::quad(bool bigEndian) {
    long long value = 0;
    for (int i = 0; i < 4; ++i) {
        const int b = getc();
        if (b < 0) {
            return -1;
        }
        // Widened before shifting, so a top byte of 0xFF gives 4278190080, not a negative like
        // EOF.
        value |= bigEndian ? static_cast<long long>(b) << (24 - 8 * i)
                           : static_cast<long long>(b) << (8 * i);
    }
    return value;
}

const char* sizeProblem(long long w, long long h) {
    if (w <= 0 || h <= 0) {
        return "the image has no pixels or a negative size";
    }
    // Bounding each side first keeps w * h from overflowing; 32768 by 16384 is one pixel too many.
    if (w > INT_MAX || h > INT_MAX || w * h > INT_MAX / 4) {
        return "the image is too large for an Allegro bitmap";
    }
    return nullptr;
}

}  // namespace detail
}  // namespace vantrel
