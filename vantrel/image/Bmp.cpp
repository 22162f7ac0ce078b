// SPDX-License-Identifier: Zlib
// Windows and OS/2 BMP files as load_bmp_pf() reads them.
#include <vantrel/image/Formats.h>
#include <vantrel/image/Limits.h>
#include <vantrel/image/Reader.h>

#include <allegro.h>

#include <cstdint>

namespace vantrel {
namespace detail {

namespace {

constexpr long long kMagic = 0x4D42;  // "BM"
constexpr long long kFileHeaderBytes = 14;
constexpr long long kWindowsInfoBytes = 40;
constexpr long long kOs2InfoBytes = 12;
constexpr long long kMaxColours = 256;
constexpr long long kMaskBytes = 12;
// Compression.
constexpr long long kRgb = 0;
constexpr long long kRle8 = 1;
constexpr long long kRle4 = 2;
constexpr long long kBitFields = 3;
// The escapes of run-length data: a count of 0, then one of these.
constexpr int kEndOfLine = 0;
constexpr int kEndOfBitmap = 1;
constexpr int kDelta = 2;

struct BmpHeader {
    long long magic = 0;
    long long pixelOffset = 0;
    long long infoBytes = 0;
    long long width = 0;
    long long height = 0;
    long long bitCount = 0;
    long long compression = 0;
    // The bytes the loader reads as the colour table, and the bytes of one entry.
    long long tableBytes = 0;
    int entryBytes = 0;
    // The depth of the bitmap the loader makes.
    int depth = 8;
    bool cutShort = false;
};

void readInfo(Reader& in, BmpHeader& h) {
    if (h.infoBytes == kWindowsInfoBytes) {
        h.width = static_cast<std::int32_t>(in.igetl());
        h.height = static_cast<std::int32_t>(in.igetl());
        in.igetw();  // planes
        h.bitCount = in.igetw();
        h.compression = in.igetl();
        for (int i = 0; i < 5; ++i) {
            in.igetl();  // image size, resolution, colours used and important
        }
        h.entryBytes = 4;
    } else {
        h.width = in.igetw();
        h.height = in.igetw();
        in.igetw();  // planes
        h.bitCount = in.igetw();
        h.entryBytes = 3;
    }
    h.tableBytes = h.pixelOffset - kFileHeaderBytes - h.infoBytes;
#if ALLEGRO_VERSION == 4 && ALLEGRO_SUB_VERSION < 4
    // Allegro 4.2's read_bmicolors() reads whole entries, as many as fit, where 4.4's reads the
    // bytes themselves: the pixels start where the loader stops.
    h.tableBytes = h.tableBytes / h.entryBytes * h.entryBytes;
#endif
}

// The depth the loader gives a bit-field image with these masks, or 0 when it refuses them.
int bitFieldDepth(long long red, long long blue) {
    if (blue == 0x1F && red == 0x7C00) {
        return 15;
    }
    if (blue == 0x1F && red == 0xF800) {
        return 16;
    }
    return blue == 0xFF && red == 0xFF0000 ? 32 : 0;
}

// Reads the headers, and the masks of a bit-field image; leaves `in` at the colour table.
BmpHeader readHeader(Reader& in) {
    BmpHeader h;
    h.magic = in.igetw();
    in.igetl();  // file size
    in.igetl();  // reserved
    h.pixelOffset = in.igetl();
    h.infoBytes = in.igetl();
    if (h.infoBytes == kWindowsInfoBytes || h.infoBytes == kOs2InfoBytes) {
        readInfo(in, h);
    }
    const long long b = h.bitCount;
    h.depth = b == 16 || b == 24 || b == 32 ? static_cast<int>(b) : 8;
    if (h.compression == kBitFields) {
        const long long red = in.igetl();
        in.igetl();  // green
        h.depth = bitFieldDepth(red, in.igetl());
    }
    h.cutShort = in.overran();
    return h;
}

const char* headerProblem(const BmpHeader& h) {
    if (h.magic != kMagic) {
        return "the file does not start with a BMP signature";
    }
    if (h.infoBytes != kWindowsInfoBytes && h.infoBytes != kOs2InfoBytes) {
        return "the BMP header is of a version Allegro does not read";
    }
    if (h.cutShort) {
        return "the header is cut short";
    }
    // The loader makes the bitmap before it looks at the compression.
    if (const char* problem = sizeProblem(h.width, h.height)) {
        return problem;
    }
    // Run-length data may end the picture at once: a few bytes could have the loader make (and
    // convert) a bitmap of gigabytes.
    if (const char* problem = limitProblem(h.width, h.height, h.depth)) {
        return problem;
    }
    if (h.compression == kBitFields) {
        return h.depth == 0 ? "the BMP bit masks are not ones Allegro reads" : nullptr;
    }
    const long long b = h.bitCount;
    if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) {
        return "the number of bits per pixel is unknown";
    }
    // Without a table, the loader converts the pixels through its uninitialised palette.
    if (h.depth == 8 && h.tableBytes < h.entryBytes) {
        return "a paletted image has no colour table";
    }
    // Allegro 4.4's loader keeps 256 entries and 4.2's writes them all into its 256: a longer
    // table is never needed.
    if (h.tableBytes > kMaxColours * h.entryBytes) {
        return "the colour table has more than 256 entries";
    }
    return nullptr;
}

// The pixel bytes of one row: rows are padded to four bytes; bit fields hold whole pixels of
// the depth they describe.
long long rowBytes(const BmpHeader& h) {
    const long long bits = h.compression == kBitFields ? (h.depth + 7) / 8 * 8 : h.bitCount;
    return (h.width * bits + 31) / 32 * 4;
}

// The most bytes that pixel data of these dimensions takes: uncompressed, or run-length coded
// at worst one pixel to a two-byte packet, with an end of line to each row and of the bitmap.
long long pixelDataBytes(const BmpHeader& h) {
    if (h.compression == kRle8 || h.compression == kRle4) {
        return h.height * (2 * h.width + 2) + 2;
    }
    return rowBytes(h) * h.height;
}

// Where read_RLE8_compressed_image() and read_RLE4_compressed_image() are in the picture.
struct RunPosition {
    long long x = 0;
    long long line = 0;
};

// One escape (a count of 0) followed by `code`; sets `endOfLine` or `endOfBitmap` as it says.
const char* escapeProblem(Reader& in, const BmpHeader& h, int code, RunPosition& at,
                          bool& endOfLine, bool& endOfBitmap) {
    if (code == kEndOfLine) {
        endOfLine = true;
    } else if (code == kEndOfBitmap) {
        endOfBitmap = true;
    } else if (code == kDelta) {
        at.x += in.getc();
        at.line -= in.getc();
        if (in.overran()) {
            return "the run-length data is cut short";
        }
        // The loader writes at the new position without looking where it is.
        if (at.line < 0 || at.x > h.width) {
            return "a run-length offset moves outside the image";
        }
    } else {
        // Absolute mode: `code` pixels follow, padded to a whole word.
        if (at.x + code > h.width) {
            return "a run-length packet runs past the end of its row";
        }
        in.skip(h.compression == kRle4 ? (code + 3) / 4 * 2 : code + (code & 1));
        if (in.overran()) {
            return "the run-length data is cut short";
        }
        at.x += code;
    }
    return nullptr;
}

// The run-length data, walked row by row from the bottom as the loader writes it: no packet may
// write outside the image, and the data must not end before the picture does (the loader would
// go on reading EOF as packets).
const char* runLengthProblem(Reader& in, const BmpHeader& h) {
    RunPosition at;
    for (at.line = h.height - 1; at.line >= 0; --at.line) {
        at.x = 0;
        bool endOfLine = false, endOfBitmap = false;
        while (!endOfLine) {
            const int count = in.getc();
            const int value = in.getc();
            if (in.overran()) {
                return "the run-length data is cut short";
            }
            if (count > 0) {
                if (at.x + count > h.width) {
                    return "a run-length packet runs past the end of its row";
                }
                at.x += count;
            } else if (const char* problem =
                           escapeProblem(in, h, value, at, endOfLine, endOfBitmap)) {
                return problem;
            } else if (endOfBitmap) {
                return nullptr;
            }
        }
    }
    return nullptr;
}

const char* dataProblem(Reader& in, const BmpHeader& h) {
    if (h.compression != kBitFields) {
        // read_bmicolors() reads the table byte by byte, for as long as the header says.
        if (h.tableBytes > static_cast<long long>(in.left())) {
            return "the colour table runs past the end of the file";
        }
        in.skip(h.tableBytes);
    }
    if (h.compression == kRle8 || h.compression == kRle4) {
        return runLengthProblem(in, h);
    }
    if (h.compression != kRgb && h.compression != kBitFields) {
        return "the BMP compression is not one Allegro reads";
    }
    if (static_cast<unsigned long long>(rowBytes(h) * h.height) > in.left()) {
        return "the pixel data is cut short";
    }
    return nullptr;
}

// The headers with the colour table or the bit masks: where the pixels start for the loader.
long long bytesBeforePixels(const BmpHeader& h) {
    const long long table =
        h.compression == kBitFields ? kMaskBytes : (h.tableBytes > 0 ? h.tableBytes : 0);
    return kFileHeaderBytes + h.infoBytes + table;
}

}  // namespace

unsigned long long bmpLimit(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const BmpHeader h = readHeader(in);
    if (headerProblem(h) != nullptr) {
        return kHeadBytes;
    }
    return static_cast<unsigned long long>(bytesBeforePixels(h) + pixelDataBytes(h));
}

// Uncompressed rows are only counted: read_image() and read_bitfields_image() write each row's
// pixels within the row whatever their values, and an index past the colour table reads the
// zeroed palette the load is given.
unsigned long long bmpHeld(const unsigned char* data, std::size_t size) {
    Reader in(data, size);
    const BmpHeader h = readHeader(in);
    if (headerProblem(h) != nullptr || (h.compression != kRgb && h.compression != kBitFields)) {
        return bmpLimit(data, size);
    }
    return static_cast<unsigned long long>(bytesBeforePixels(h));
}

Verdict bmpCheck(const unsigned char* data, std::size_t size, std::size_t total) {
    Reader in(data, size, total);
    const BmpHeader h = readHeader(in);
    Verdict v;
    v.paletted = h.depth == 8;
    v.problem = headerProblem(h);
    if (v.problem == nullptr) {
        v.problem = dataProblem(in, h);
    }
    return v;
}

}  // namespace detail
}  // namespace vantrel
