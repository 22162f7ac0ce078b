// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_READFILE_H
#define VANTREL_IMAGE_READFILE_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <vantrel/image/OpenFile.h>

struct PACKFILE;

namespace vantrel {
namespace detail {

struct Format;

// Reads up to `n` bytes into `into`: how many it read, 0 at the end or on an error.
using ReadSome = std::function<std::size_t(unsigned char* into, std::size_t n)>;
// Passes over up to `n` bytes without reading them: how many it passed over, 0 at the end.
using SkipSome = std::function<unsigned long long(unsigned long long n)>;

// The file that a name gives, as pack_fopen() finds it, decided and opened once here. A name that
// opens as a file is that file, whatever '#' it holds ("a#b.bmp", "d#1/c.bmp"), and is refused if
// it is not a regular one; only a name with '#' that opens as nothing names an object in an
// Allegro datafile, read through Allegro's file layer once the datafile itself is found to be a
// regular file. Opening never blocks; the file is closed at the end.
class NamedFile {
public:
    // What the file is opened for: to be read, or only to be found a regular file for a loader
    // that opens it by name itself (then an object is not looked for in its datafile).
    enum Use { kRead, kExamine };

    NamedFile(const std::string& fileName, Use use);
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;

    // Why the file cannot be read, or null.
    const char* problem() const { return problem_; }
    // Its size when it was opened; ULLONG_MAX for an object, whose size is not known.
    unsigned long long size() const;
    // Reads the file on from where reading has come to.
    const ReadSome& reader() const { return read_; }
    // Passes over bytes faster than reading them would; empty for an object.
    const SkipSome& skipper() const { return skip_; }

private:
    struct PackfileCloser {
        void operator()(PACKFILE* f) const;
    };

    // The file of the name itself; for an object, none.
    OpenFile file_;
    std::unique_ptr<PACKFILE, PackfileCloser> object_;
    const char* problem_ = nullptr;
    ReadSome read_;
    SkipSome skip_;
};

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

}  // namespace detail
}  // namespace vantrel

#endif
