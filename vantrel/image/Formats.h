// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_FORMATS_H
#define VANTREL_IMAGE_FORMATS_H

#include <cstddef>
#include <string>

#include <vantrel/image/ReadFile.h>

struct BITMAP;
struct PACKFILE;
struct RGB;

namespace vantrel {
namespace detail {

class NamedCopy;

// What the check makes of a file's bytes.
struct Verdict {
    // Why the bytes must not reach Allegro's loader, or null when they may.
    const char* problem = nullptr;
    // Whether the loader takes the image's colours from a palette (the image has 256 colours
    // at most), so that it may be given one to fill.
    bool paletted = false;
};

// One of the formats whose loader the library checks before it is used. Each reads a file the
// way the loader that load_bitmap() chooses for its extension reads it, without decoding pixels.
struct Format {
    // The extension, lower case, without the dot.
    const char* extension;
    // The most bytes that a file with the header at the start of `data` can need: its largest
    // legitimate encoding of the dimensions and depth that the header gives. Bytes past it are
    // never read. Null for a format read by `copy`.
    unsigned long long (*limit)(const unsigned char* data, std::size_t size);
    // The bytes at the start of a file with the header at the start of `data` that the check reads
    // and the loader must be given as they were checked; the loader reads the rest, up to the
    // limit, as it decodes (the pixel rows of an uncompressed image, which no value of theirs can
    // drive out of bounds). Null when every byte must be held.
    unsigned long long (*held)(const unsigned char* data, std::size_t size);
    // The verdict on a file of `total` bytes, of which `data` holds the first `size` (at least
    // those that `held` asks for).
    Verdict (*check)(const unsigned char* data, std::size_t size, std::size_t total);
    // Allegro's loader for the format over a PACKFILE, or null when it takes only a file name.
    BITMAP* (*loadStream)(PACKFILE* f, RGB* pal);
    // Allegro's loader for the format by file name, for a format without the one above.
    BITMAP* (*loadNamed)(const char* fileName, RGB* pal);
    // For a format loaded by name: copies from `read` into `copy`, as it reads, as much of the
    // file as the loader can read (passing over with `skip` what it does not look at), then
    // finishes the copy; false when the copy failed.
    bool (*copy)(const ReadSome& read, const SkipSome& skip, NamedCopy& copy);
};

// The bytes every check reads before it knows how long the file may be: more than any of the
// formats' headers takes.
constexpr std::size_t kHeadBytes = 256;

// The format that load_bitmap() would pick for a file of extension `extension` (without the dot,
// any case), or null when the library does not check that format.
const Format* formatOf(const std::string& extension);

unsigned long long bmpLimit(const unsigned char* data, std::size_t size);
unsigned long long bmpHeld(const unsigned char* data, std::size_t size);
Verdict bmpCheck(const unsigned char* data, std::size_t size, std::size_t total);
unsigned long long pcxLimit(const unsigned char* data, std::size_t size);
unsigned long long pcxHeld(const unsigned char* data, std::size_t size);
Verdict pcxCheck(const unsigned char* data, std::size_t size, std::size_t total);
unsigned long long tgaLimit(const unsigned char* data, std::size_t size);
unsigned long long tgaHeld(const unsigned char* data, std::size_t size);
Verdict tgaCheck(const unsigned char* data, std::size_t size, std::size_t total);
bool lbmCopy(const ReadSome& read, const SkipSome& skip, NamedCopy& copy);
Verdict lbmCheck(const unsigned char* data, std::size_t size, std::size_t total);

}  // namespace detail
}  // namespace vantrel

#endif
