// SPDX-License-Identifier: Zlib
// TGA files as load_tga_pf() reads them.
#include <vantrel/image/Formats.h>
#include <vantrel/image/Limits.h>
#include <vantrel/image/Reader.h>

namespace vantrel {
namespace detail {

namespace {

constexpr long long kHeaderBytes = 18;
// The loader copies the colour map into a stack array of this many entries.
constexpr long long kMaxColourMap = 256;
constexpr int kNoColourMap = 0;
constexpr int kColourMap = 1;
// Image types, low three bits; the bit kRunLength marks run-length data.
constexpr int kColourMapped = 1;
constexpr int kTrueColour = 2;
constexpr int kGrey = 3;
constexpr int kRunLength = 8;
// A run-length packet's head: the high bit marks a run, the rest is the count less one.
constexpr int kRunBit = 0x80;
constexpr int kCountBits = 0x7F;

struct TgaHeader {
    int idLength = 0;
    int colourMapType = 0;
    int imageType = 0;
    long long colourMapLength = 0;
    int colourMapEntryBits = 0;
    long long width = 0;
    long long height = 0;
    int bitsPerPixel = 0;
    bool cutShort = false;
};

TgaHeader readHeader(Reader& in) {
    TgaHeader h;
    h.idLength = in.getc();
    h.colourMapType = in.getc();
    h.imageType = in.getc();
    in.igetw();  // first colour map entry
    h.colourMapLength = in.igetw();
    h.colourMapEntryBits = in.getc();
    in.igetw();  // x origin
    in.igetw();  // y origin
    h.width = in.igetw();
    h.height = in.igetw();
    h.bitsPerPixel = in.getc();
    in.getc();  // descriptor
    h.cutShort = in.overran();
    return h;
}

// The bytes of one colour map entry, or 0 for a size the loader does not read.
int entryBytes(int bits) {
    return bits == 16 ? 2 : bits == 24 ? 3 : bits == 32 ? 4 : 0;
}

long long colourMapBytes(const TgaHeader& h) {
    return h.colourMapType == kColourMap ? h.colourMapLength * entryBytes(h.colourMapEntryBits) : 0;
}

// The bytes of one pixel as the loader reads it (15 and 16 bits both take two).
int bytesPerPixel(const TgaHeader& h) {
    return (h.bitsPerPixel + 7) / 8;
}

// Why the loader would refuse the header's kind of image itself, or null.
const char* kindProblem(const TgaHeader& h) {
    const int bpp = h.bitsPerPixel;
    switch (h.imageType & 7) {
        case kColourMapped:
            return h.colourMapType == kColourMap && bpp == 8
                       ? nullptr
                       : "a colour-mapped TGA must have a colour map and 8 bits a pixel";
        case kTrueColour:
            return h.colourMapType == kNoColourMap &&
                           (bpp == 15 || bpp == 16 || bpp == 24 || bpp == 32)
                       ? nullptr
                       : "a true-colour TGA must have no colour map and 15, 16, 24 or 32 bits";
        case kGrey:
            return h.colourMapType == kNoColourMap && bpp == 8
                       ? nullptr
                       : "a greyscale TGA must have no colour map and 8 bits a pixel";
        default:
            return "the TGA image type is not one Allegro reads";
    }
}

const char* headerProblem(const TgaHeader& h) {
    if (h.cutShort) {
        return "the header is cut short";
    }
    if (h.colourMapType == kColourMap) {
        // load_tga_pf() fills its 256-entry stack array for as many entries as the header says.
        if (h.colourMapLength > kMaxColourMap) {
            return "the colour map has more entries than Allegro's loader can hold (256)";
        }
        // It reads nothing for entries of another size and leaves the array uninitialised.
        if (entryBytes(h.colourMapEntryBits) == 0) {
            return "the colour map's entry size is unknown";
        }
    } else if (h.colourMapType != kNoColourMap) {
        return "the colour map type is not one Allegro reads";
    }
    if (const char* problem = kindProblem(h)) {
        return problem;
    }
    if (const char* problem = sizeProblem(h.width, h.height)) {
        return problem;
    }
    // load_tga_pf() makes the bitmap the header asks for before it reads a pixel, with the file's
    // own bits a pixel (16 are made 15).
    return limitProblem(h.width, h.height, h.bitsPerPixel);
}

// rle_tga_read*() writes every packet out in full, past the end of its row if the packet
// crosses it: each row must be made of whole packets.
const char* runLengthProblem(Reader& in, const TgaHeader& h) {
    const int bytes = bytesPerPixel(h);
    for (long long y = 0; y < h.height; ++y) {
        for (long long x = 0; x < h.width;) {
            const int head = in.getc();
            if (head < 0) {
                return "the run-length data is cut short";
            }
            const int count = (head & kCountBits) + 1;
            if (x + count > h.width) {
                return "a run-length packet runs past the end of its row";
            }
            in.skip((head & kRunBit) ? bytes : static_cast<long long>(count) * bytes);
            if (in.overran()) {
                return "the run-length data is cut short";
            }
            x += count;
        }
    }
    return nullptr;
}

}  // namespace

unsigned long long tgaLimit(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const TgaHeader h = readHeader(in);
    if (headerProblem(h) != nullptr) {
        return kHeadBytes;
    }
    const long long pixels = h.width * h.height;
    const long long packed =
        (h.imageType & kRunLength) ? pixels * (bytesPerPixel(h) + 1) : pixels * bytesPerPixel(h);
    return static_cast<unsigned long long>(kHeaderBytes + h.idLength + colourMapBytes(h) + packed);
}

// Uncompressed pixels are only counted: raw_tga_read*() reads a row's pixels into the row
// whatever their values, and a colour-mapped index reads the zeroed palette the load is given
// where the map does not reach.
unsigned long long tgaHeld(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const TgaHeader h = readHeader(in);
    if (headerProblem(h) != nullptr || (h.imageType & kRunLength)) {
        return tgaLimit(data, size);
    }
    return static_cast<unsigned long long>(kHeaderBytes + h.idLength + colourMapBytes(h));
}

Verdict tgaCheck(const unsigned char* data, std::size_t size, std::size_t total) {
    Reader in(data, size, total);
    const TgaHeader h = readHeader(in);
    Verdict v;
    v.paletted = (h.imageType & 7) != kTrueColour;
    if ((v.problem = headerProblem(h)) != nullptr) {
        return v;
    }
    in.skip(h.idLength);
    in.skip(colourMapBytes(h));
    if (h.imageType & kRunLength) {
        v.problem = runLengthProblem(in, h);
    } else if (static_cast<unsigned long long>(h.width * h.height * bytesPerPixel(h)) > in.left()) {
        v.problem = "the pixel data is cut short";
    }
    return v;
}

}  // namespace detail
}  // namespace vantrel
