// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_OPENFILE_H
#define VANTREL_IMAGE_OPENFILE_H

#include <cstddef>
#include <string>

namespace vantrel {
namespace detail {

// A file that the library opens for reading itself, under a name in Allegro's current text
// encoding, as pack_fopen() names files; closed at its end. Opening never blocks, and anything
// but a regular file is refused before a byte of it is read.
class OpenFile {
public:
    explicit OpenFile(const std::string& fileName);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Why the file cannot be read, or null when it is an open regular file.
    const char* problem() const { return problem_; }
    // Whether the name opened as a file at all, regular or not.
    bool opened() const { return fd_ >= 0; }
    // Its size when it was opened.
    unsigned long long size() const { return size_; }
    // Reads up to `n` bytes into `into`: how many it read, 0 at the end or on an error.
    std::size_t read(unsigned char* into, std::size_t n);
    // Passes over up to `n` bytes without reading them, no further than the size it had when it
    // was opened: how many it passed over, 0 on an error.
    unsigned long long skip(unsigned long long n);

private:
    int fd_ = -1;
    unsigned long long size_ = 0;
    const char* problem_ = nullptr;
};

}  // namespace detail
}  // namespace vantrel

#endif
