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

// Reads up to `n` bytes into `into`: how many it read, 0 at the end or on an error.
using ReadSome = std::function<std::size_t(unsigned char* into, std::size_t n)>;
// Passes over up to `n` bytes without reading them: how many it passed over, 0 at the end.
using SkipSome = std::function<unsigned long long(unsigned long long n)>;
// Reads a file of `size` bytes (ULLONG_MAX when it is not known) through `read`; `skip`, when not
// empty, passes over bytes faster than reading them would.
using UseFile =
    std::function<void(unsigned long long size, const ReadSome& read, const SkipSome& skip)>;

// Opens `fileName` once, without blocking, and has `use` read it if it is a regular file: why it
// could not be (then `use` is not called), or null. A name with '#' that opens as no file names
// an object in an Allegro datafile, as for pack_fopen(), and is read through Allegro's file layer
// once the datafile itself is found to be a regular file.
const char* readThrough(const std::string& fileName, const UseFile& use);

// The first bytes of an image file, which its check reads and its loader is given from memory,
// and how many the loader may read in all: after these, the rest from the open file.
struct HeldFile {
    std::vector<unsigned char> bytes;
    std::size_t total = 0;
};

// Reads from a file of `size` bytes (ULLONG_MAX when not known) through `read`: its first bytes,
// then as far as the format must hold, no further than the header says a file of that format can
// need. The rest, up to that, is left to be read. A file of unknown size is held whole.
HeldFile readHeld(const Format& format, unsigned long long size, const ReadSome& read);

// Why `fileName` (or, when it opens as no file, the datafile it names an object of) is not a
// regular file that can be opened, or null.
const char* regularFileProblem(const std::string& fileName);

}  // namespace detail
}  // namespace vantrel

#endif
