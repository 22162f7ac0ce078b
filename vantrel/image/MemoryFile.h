// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_MEMORYFILE_H
#define VANTREL_IMAGE_MEMORYFILE_H

#include <cstddef>

struct PACKFILE;

namespace vantrel {
namespace detail {

// A read-only PACKFILE over bytes in memory, made with pack_fopen_vtable() and closed at its
// end. Its reads give what a packfile opened on a file of those bytes gives. The bytes stay the
// caller's and must outlive it.
class MemoryFile {
public:
    MemoryFile(const unsigned char* data, std::size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // The packfile, or null when Allegro could not make one.
    PACKFILE* get() const { return file_; }

    // Where reading has come to; the vtable's functions work on it.
    struct Cursor {
        const unsigned char* data;
        std::size_t size;
        std::size_t pos;
    };

private:
    Cursor cursor_;
    PACKFILE* file_;
};

}  // namespace detail
}  // namespace vantrel

#endif
