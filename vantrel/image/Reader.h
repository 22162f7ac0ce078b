// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_READER_H
#define VANTREL_IMAGE_READER_H

#include <cstddef>

namespace vantrel {
namespace detail {

// Reads bytes the way Allegro's packfile calls do: past the end every byte is EOF (-1), and a
// word or long with a missing byte is EOF as a whole. Longs are the 32 bits unsigned, as
// pack_igetl() and pack_mgetl() give them in a 64-bit long.
//
// The bytes may be the first `size` of a file of `total` bytes whose rest only the loader reads
// (the pixel rows of an uncompressed image): they can be passed over and counted, and reading one
// of them is an overrun like reading past the end.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : Reader(data, size, size) {}
    Reader(const unsigned char* data, std::size_t size, std::size_t total)
        : data_(data), size_(size), total_(total < size ? size : total) {}

    int getc() {
        if (pos_ < size_) {
            return data_[pos_++];
        }
        overran_ = true;
        return -1;
    }
    long long igetw() { return word(false); }
    long long mgetw() { return word(true); }
    long long igetl() { return quad(false); }
    long long mgetl() { return quad(true); }
    // Passes over `n` bytes as pack_fread() would.
    void skip(long long n);
    // Whether a read has gone past the end of the data.
    bool overran() const { return overran_; }
    // Whether every byte has been read: pack_feof().
    bool atEnd() const { return pos_ >= total_; }
    // The bytes not read yet, the ones only the loader reads included.
    std::size_t left() const { return total_ - pos_; }

private:
    long long word(bool bigEndian);
    long long quad(bool bigEndian);

    const unsigned char* data_;
    std::size_t size_;
    std::size_t total_;
    std::size_t pos_ = 0;
    bool overran_ = false;
};

// Why create_bitmap_ex() cannot be asked for a w by h bitmap, or null: a size that is not
// positive, or one whose int arithmetic overflows at any depth a loader may convert the image to
// (up to four bytes a pixel).
const char* sizeProblem(long long w, long long h);

}  // namespace detail
}  // namespace vantrel

#endif
