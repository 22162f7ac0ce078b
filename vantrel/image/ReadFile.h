// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_READFILE_H
#define VANTREL_IMAGE_READFILE_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vantrel {
namespace detail {

struct Format;

// The bytes of an image file that its check and its loader see.
struct FileBytes {
    std::vector<unsigned char> bytes;
    // Why the file could not be read, or null.
    const char* problem = nullptr;
};

// Reads up to `n` bytes into `into`: how many it read, 0 at the end or on an error.
using ReadSome = std::function<std::size_t(unsigned char* into, std::size_t n)>;
// Passes over up to `n` bytes without reading them: how many it passed over, 0 at the end.
using SkipSome = std::function<unsigned long long(unsigned long long n)>;
// Reads a file of `size` bytes (ULLONG_MAX when it is not known) through `read`; `skip`, when not
// empty, passes over bytes faster than reading them would.
using UseFile =
    std::function<void(unsigned long long size, const ReadSome& read, const SkipSome& skip)>;

// Opens `fileName` as readImageFile() does and has `use` read it: why it could not be opened
// (then `use` is not called), or null.
const char* readThrough(const std::string& fileName, const UseFile& use);

// Reads `fileName` once: its first bytes, then as far as the header says a file of that format
// can need, and no further. A name with '#' that opens as no file names an object in an Allegro
// datafile, as for pack_fopen(), and is read through Allegro's file layer once the datafile
// itself is found to be a regular file.
FileBytes readImageFile(const std::string& fileName, const Format& format);

// Why `fileName` (or, when it opens as no file, the datafile it names an object of) is not a
// regular file that can be opened, or null.
const char* regularFileProblem(const std::string& fileName);

}  // namespace detail
}  // namespace vantrel

#endif
