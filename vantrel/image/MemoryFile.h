// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_MEMORYFILE_H
#define VANTREL_IMAGE_MEMORYFILE_H

#include <cstddef>
#include <vector>

#include <vantrel/image/ReadFile.h>

struct PACKFILE;

namespace vantrel {
namespace detail {

// A read-only PACKFILE, made with pack_fopen_vtable() and closed at its end, over bytes in memory
// and, after them, the rest of a file read as it is asked for. Its reads give what a packfile
// opened on a file of those bytes gives. The bytes and the reader stay the caller's and must
// outlive it.
class MemoryFile {
public:
    MemoryFile(const unsigned char* data, std::size_t size);
    // `size` bytes in memory, then `total` - `size` more from `rest`; should `rest` end before
    // them (a file cut short since it was measured), zeros instead, so that the loader never
    // reads a byte that nothing wrote.
    MemoryFile(const unsigned char* data, std::size_t size, std::size_t total,
               const ReadSome& rest);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // The packfile, or null when Allegro could not make one.
    PACKFILE* get() const { return file_; }

    // Where reading has come to; the vtable's functions work on it.
    struct Cursor {
        // The bytes at hand: the ones in memory, then each piece read from the rest.
        const unsigned char* data;
        std::size_t size;
        std::size_t pos;
        // Where in the whole the bytes at hand start, and how many there are in all.
        std::size_t start;
        std::size_t total;
        const ReadSome* rest;
        std::vector<unsigned char> piece;
    };

private:
    Cursor cursor_;
    PACKFILE* file_;
};

}  // namespace detail
}  // namespace vantrel

#endif
