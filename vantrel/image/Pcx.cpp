// SPDX-License-Identifier: Zlib
// PCX files as load_pcx_pf() reads them.
#include <vantrel/image/Formats.h>
#include <vantrel/image/Limits.h>
#include <vantrel/image/Reader.h>

namespace vantrel {
namespace detail {

namespace {

constexpr long long kHeaderBytes = 128;
constexpr int kBitsPerPlane = 8;
constexpr long long kHeaderPaletteBytes = 48;
constexpr long long kFillerBytes = 60;
// A byte whose two high bits are set starts a run: its low six bits are the count.
constexpr int kRunMark = 0xC0;
constexpr int kRunCount = 0x3F;
// The 256-colour palette of an 8-bit image follows the pixels, after this byte.
constexpr int kPaletteMark = 12;
constexpr long long kPaletteBytes = 768;

struct PcxHeader {
    int bitsPerPlane = 0;
    long long width = 0;
    long long height = 0;
    int planes = 0;
    long long bytesPerLine = 0;
    bool cutShort = false;
};

PcxHeader readHeader(Reader& in) {
    PcxHeader h;
    in.getc();  // manufacturer
    in.getc();  // version
    in.getc();  // encoding
    h.bitsPerPlane = in.getc();
    const long long xMin = in.igetw();
    const long long yMin = in.igetw();
    h.width = in.igetw() - xMin + 1;
    h.height = in.igetw() - yMin + 1;
    in.igetl();  // resolution
    in.skip(kHeaderPaletteBytes);
    in.getc();  // reserved
    h.planes = in.getc();
    h.bytesPerLine = in.igetw();
    in.skip(kFillerBytes);
    h.cutShort = in.overran();
    return h;
}

const char* headerProblem(const PcxHeader& h) {
    if (h.cutShort) {
        return "the header is cut short";
    }
    if (h.bitsPerPlane != kBitsPerPlane) {
        return "the PCX image does not have 8 bits a plane";
    }
    if (h.planes != 1 && h.planes != 3) {
        return "the PCX image has neither 1 nor 3 planes";
    }
    if (const char* problem = sizeProblem(h.width, h.height)) {
        return problem;
    }
    // load_pcx_pf() makes the bitmap the header asks for before it reads a pixel.
    if (const char* problem = limitProblem(h.width, h.height, kBitsPerPlane * h.planes)) {
        return problem;
    }
    // The loader stores only the first `width` bytes of each plane's row; fewer would leave the
    // 24-bit pixels past them half made.
    if (h.bytesPerLine < h.width) {
        return "a row holds fewer bytes than the image is wide";
    }
    return nullptr;
}

// Passes over the run-length image data as the loader reads it, row by row.
void skipImage(Reader& in, const PcxHeader& h) {
    for (long long y = 0; y < h.height && !in.atEnd(); ++y) {
        for (long long x = 0; x < h.bytesPerLine;) {
            const int ch = in.getc();
            if ((ch & kRunMark) == kRunMark) {
                x += ch & kRunCount;
                in.getc();
            } else {
                ++x;
            }
        }
    }
}

}  // namespace

unsigned long long pcxLimit(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const PcxHeader h = readHeader(in);
    if (headerProblem(h) != nullptr) {
        return kHeadBytes;
    }
    // At worst every byte is written as a run of one: two bytes.
    const long long image = 2 * h.bytesPerLine * h.planes * h.height;
    return static_cast<unsigned long long>(kHeaderBytes + image + 1 + kPaletteBytes);
}

// A 24-bit image's run-length data is only counted: load_pcx_pf() stores no byte past the width
// of a plane's row, whatever the runs say, and reads no palette after it. An 8-bit image is held
// whole: its palette's mark is looked for where its pixel data ends.
unsigned long long pcxHeld(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const PcxHeader h = readHeader(in);
    if (headerProblem(h) != nullptr || h.planes != 3) {
        return pcxLimit(data, size);
    }
    return static_cast<unsigned long long>(kHeaderBytes);
}

Verdict pcxCheck(const unsigned char* data, std::size_t size, std::size_t total) {
    Reader in(data, size, total);
    const PcxHeader h = readHeader(in);
    Verdict v;
    v.paletted = h.planes == 1;
    if ((v.problem = headerProblem(h)) != nullptr) {
        return v;
    }
    // A run of two bytes gives at most 63 bytes of a row.
    const long long rowBytes = h.bytesPerLine * h.planes;
    if (static_cast<unsigned long long>((rowBytes + kRunCount - 1) / kRunCount * 2 * h.height) >
        in.left()) {
        v.problem = "the pixel data is cut short";
        return v;
    }
    if (h.planes == 1) {
        skipImage(in, h);
        // Without the palette's mark the loader leaves its palette uninitialised.
        for (int c = in.getc(); c != kPaletteMark; c = in.getc()) {
            if (c < 0) {
                v.problem = "an 8-bit image has no palette";
                break;
            }
        }
    }
    return v;
}

}  // namespace detail
}  // namespace vantrel
