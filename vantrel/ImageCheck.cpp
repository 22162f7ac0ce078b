// SPDX-License-Identifier: Zlib
#include <vantrel/ImageCheck.h>

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {
namespace detail {

namespace {

// Reads bytes the way Allegro's packfile calls do: past the end every byte is EOF (-1), and a
// word or long with a missing byte is EOF as a whole. Longs are the 32 bits unsigned, as
// pack_igetl() and pack_mgetl() give them in a 64-bit long.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    int getc() {
        if (pos_ < size_) {
            return data_[pos_++];
        }
        overran_ = true;
        return -1;
    }
    long long igetw() {
        const int b1 = getc();
        const int b2 = b1 < 0 ? -1 : getc();
        return b2 < 0 ? -1 : (b2 << 8 | b1);
    }
    long long mgetw() {
        const int b1 = getc();
        const int b2 = b1 < 0 ? -1 : getc();
        return b2 < 0 ? -1 : (b1 << 8 | b2);
    }
    long long igetl() {
        int b[4];
        for (int& v : b) {
            v = getc();
            if (v < 0) {
                return -1;
            }
        }
        return static_cast<long long>(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0];
    }
    long long mgetl() {
        int b[4];
        for (int& v : b) {
            v = getc();
            if (v < 0) {
                return -1;
            }
        }
        return static_cast<long long>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
    }
    // Passes over `n` bytes as pack_fread() would.
    void skip(long long n) {
        if (n <= 0) {
            return;
        }
        if (static_cast<unsigned long long>(n) > size_ - pos_) {
            pos_ = size_;
            overran_ = true;
        } else {
            pos_ += static_cast<std::size_t>(n);
        }
    }
    // Whether a read has gone past the end of the data.
    bool overran() const { return overran_; }
    // Whether every byte has been read: pack_feof().
    bool atEnd() const { return pos_ >= size_; }
    std::size_t left() const { return size_ - pos_; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool overran_ = false;
};

// A size whose bitmap create_bitmap_ex() computes without overflowing its int arithmetic, at
// any depth the loader may convert the image to (up to four bytes a pixel).
const char* sizeProblem(long long w, long long h) {
    if (w <= 0 || h <= 0) {
        return "the image has no pixels or a negative size";
    }
    if (w > INT_MAX || h > INT_MAX || w * h > INT_MAX / 4) {
        return "the image is too large for an Allegro bitmap";
    }
    return nullptr;
}

const char* tgaProblem(Reader& in) {
    const int idLength = in.getc();
    const int paletteType = in.getc();
    const int imageType = in.getc();
    in.igetw();
    const long long paletteColors = in.igetw();
    const int paletteEntrySize = in.getc();
    in.igetw();
    in.igetw();
    const long long w = in.igetw();
    const long long h = in.igetw();
    int bpp = in.getc();
    in.getc();
    if (in.overran()) {
        return "the header is cut short";
    }
    in.skip(idLength);
    if (paletteType == 1) {
        if (paletteColors > 256) {
            return "the colour map has more than 256 entries";
        }
        const int entryBytes = paletteEntrySize == 16   ? 2
                               : paletteEntrySize == 24 ? 3
                               : paletteEntrySize == 32 ? 4
                                                        : 0;
        if (entryBytes == 0) {
            return "the colour map's entry size is unknown";
        }
        in.skip(paletteColors * entryBytes);
    } else if (paletteType != 0) {
        return nullptr;  // the loader refuses it itself
    }
    const bool compressed = (imageType & 8) != 0;
    switch (imageType & 7) {
        case 1:
            if (paletteType != 1 || bpp != 8) {
                return nullptr;
            }
            break;
        case 2:
            if (paletteType != 0 || (bpp != 15 && bpp != 16 && bpp != 24 && bpp != 32)) {
                return nullptr;
            }
            bpp = bpp == 16 ? 15 : bpp;
            break;
        case 3:
            if (paletteType != 0 || bpp != 8) {
                return nullptr;
            }
            break;
        default:
            return nullptr;
    }
    const int pixelBytes = (bpp + 7) / 8;
    if (const char* problem = sizeProblem(w, h)) {
        return problem;
    }
    if (!compressed) {
        if (static_cast<unsigned long long>(w * h * pixelBytes) > in.left()) {
            return "the pixel data is cut short";
        }
        return nullptr;
    }
    // Each row must be made of whole packets: the loader writes every packet out in full.
    for (long long y = 0; y < h; ++y) {
        long long x = 0;
        while (x < w) {
            const int head = in.getc();
            if (head < 0) {
                return "the run-length data is cut short";
            }
            const int count = (head & 0x7F) + 1;
            if (x + count > w) {
                return "a run-length packet runs past the end of its row";
            }
            in.skip((head & 0x80) ? pixelBytes : static_cast<long long>(count) * pixelBytes);
            if (in.overran()) {
                return "the run-length data is cut short";
            }
            x += count;
        }
    }
    return nullptr;
}

// The run-length data of an 8-bit (`nibbles` false) or 4-bit BMP, walked row by row from the
// bottom as the loader writes it: no packet may write outside the image.
const char* bmpRleProblem(Reader& in, long long w, long long h, bool nibbles) {
    long long line = h - 1;
    while (line >= 0) {
        long long pos = 0;
        bool endOfLine = false;
        while (!endOfLine) {
            const int count = in.getc();
            const int value = in.getc();
            if (in.overran()) {
                return "the run-length data is cut short";
            }
            if (count > 0) {
                if (pos + count > w) {
                    return "a run-length packet runs past the end of its row";
                }
                pos += count;
            } else if (value == 0) {
                endOfLine = true;
            } else if (value == 1) {
                return nullptr;
            } else if (value == 2) {
                pos += in.getc();
                line -= in.getc();
                if (in.overran()) {
                    return "the run-length data is cut short";
                }
                if (line < 0 || pos > w) {
                    return "a run-length offset moves outside the image";
                }
            } else {
                if (pos + value > w) {
                    return "a run-length packet runs past the end of its row";
                }
                in.skip(nibbles ? (value + 3) / 4 * 2 : value + (value & 1));
                if (in.overran()) {
                    return "the run-length data is cut short";
                }
                pos += value;
            }
        }
        --line;
    }
    return nullptr;
}

const char* bmpProblem(Reader& in) {
    if (in.igetw() != 19778) {
        return nullptr;  // not "BM": the loader refuses it itself
    }
    in.igetl();
    in.igetw();
    in.igetw();
    const long long offBits = in.igetl();
    const long long headerSize = in.igetl();
    long long w, h, bitCount, compression, tableBytes;
    int entryBytes;
    if (headerSize == 40) {
        w = static_cast<std::int32_t>(in.igetl());
        h = static_cast<std::int32_t>(in.igetl());
        in.igetw();
        bitCount = in.igetw();
        compression = in.igetl();
        for (int i = 0; i < 5; ++i) {
            in.igetl();
        }
        tableBytes = offBits - 54;
        entryBytes = 4;
    } else if (headerSize == 12) {
        w = in.igetw();
        h = in.igetw();
        in.igetw();
        bitCount = in.igetw();
        compression = 0;
        tableBytes = offBits - 26;
        entryBytes = 3;
    } else {
        return nullptr;
    }
    if (in.overran()) {
        return "the header is cut short";
    }
    int bpp = bitCount == 24 ? 24 : bitCount == 16 ? 16 : bitCount == 32 ? 32 : 8;
    if (compression == 3) {
        const long long red = in.igetl();
        in.igetl();
        const long long blue = in.igetl();
        if (blue == 0x1F && red == 0x7C00) {
            bpp = 15;
        } else if (blue == 0x1F && red == 0xF800) {
            bpp = 16;
        } else if (blue == 0xFF && red == 0xFF0000) {
            bpp = 32;
        } else {
            return nullptr;  // the loader refuses unknown masks itself
        }
    } else {
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
            bitCount != 32) {
            return "the number of bits per pixel is unknown";
        }
        if (bpp == 8 && tableBytes < entryBytes) {
            return "a paletted image has no colour table";
        }
        // The loader reads the table byte by byte, for as long as the header says.
        if (tableBytes > static_cast<long long>(in.left())) {
            return "the colour table runs past the end of the file";
        }
        in.skip(tableBytes);
    }
    // The loader makes the bitmap before it looks at the compression.
    if (const char* problem = sizeProblem(w, h)) {
        return problem;
    }
    if (compression > 3) {
        return nullptr;  // the loader refuses unknown compression itself
    }
    if (compression == 1 || compression == 2) {
        return bmpRleProblem(in, w, h, compression == 2);
    }
    // Rows are padded to four bytes; bit fields hold whole pixels of the depth they describe.
    const long long bits = compression == 3 ? (bpp + 7) / 8 * 8 : bitCount;
    const long long rowBytes = (w * bits + 31) / 32 * 4;
    if (static_cast<unsigned long long>(rowBytes * h) > in.left()) {
        return "the pixel data is cut short";
    }
    return nullptr;
}

const char* pcxProblem(Reader& in) {
    in.getc();
    in.getc();
    in.getc();
    if (in.getc() != 8) {
        return nullptr;  // the loader refuses it itself
    }
    const long long xMin = in.igetw();
    const long long yMin = in.igetw();
    const long long w = in.igetw() - xMin + 1;
    const long long h = in.igetw() - yMin + 1;
    in.igetl();
    in.skip(48);
    in.getc();
    const int planes = in.getc();
    const long long bytesPerLine = in.igetw();
    in.skip(60);
    if (in.overran()) {
        return "the header is cut short";
    }
    if (planes != 1 && planes != 3) {
        return nullptr;
    }
    if (const char* problem = sizeProblem(w, h)) {
        return problem;
    }
    if (bytesPerLine < w) {
        return "a row holds fewer bytes than the image is wide";
    }
    // A run of two bytes gives at most 63 bytes of a row.
    const long long rowBytes = bytesPerLine * planes;
    if (static_cast<unsigned long long>((rowBytes + 62) / 63 * 2 * h) > in.left()) {
        return "the pixel data is cut short";
    }
    if (planes == 3) {
        return nullptr;
    }
    // Past the image data, the loader looks for the byte 12 that starts the 256-colour palette;
    // without it the palette stays uninitialised.
    for (long long y = 0; y < h && !in.atEnd(); ++y) {
        long long x = 0;
        while (x < bytesPerLine) {
            const int ch = in.getc();
            if ((ch & 0xC0) == 0xC0) {
                x += ch & 0x3F;
                in.getc();
            } else {
                ++x;
            }
        }
    }
    for (int c = in.getc(); c != 12; c = in.getc()) {
        if (c < 0) {
            return "an 8-bit image has no palette";
        }
    }
    return nullptr;
}

// One row of ByteRun1 data, `bytes` long, into `row`: no run may pass the row's end.
const char* byteRunProblem(Reader& in, long long bytes, std::vector<unsigned char>& row) {
    long long i = 0;
    while (i < bytes) {
        const int uc = in.getc() & 0xFF;
        if (uc < 128) {
            const int n = uc + 1;
            if (i + n > bytes) {
                return "a run-length packet runs past the end of its row";
            }
            for (int k = 0; k < n; ++k) {
                row[static_cast<std::size_t>(i++)] = static_cast<unsigned char>(in.getc());
            }
        } else if (uc > 128) {
            const int n = 257 - uc;
            if (i + n > bytes) {
                return "a run-length packet runs past the end of its row";
            }
            const unsigned char value = static_cast<unsigned char>(in.getc());
            std::fill_n(row.begin() + i, n, value);
            i += n;
        }
    }
    return nullptr;
}

// Whether the loader's expansion of one bit plane row would set a pixel at or past `w`: it
// handles every byte of a row padded to an even length, the padding's bits included.
bool planeRowOverruns(const std::vector<unsigned char>& row, long long w, long long bytes) {
    const long long whole = (w & 7) ? bytes - 1 : bytes;
    for (long long x = 0; x < whole; ++x) {
        for (int k = 0; k < 8; ++k) {
            if ((row[static_cast<std::size_t>(x)] & (128 >> k)) && x * 8 + k >= w) {
                return true;
            }
        }
    }
    if (w & 7) {
        const long long x = bytes - 1;
        for (int k = 0; k < 8 && (k == 0 || (w & 7) > k); ++k) {
            if ((row[static_cast<std::size_t>(x)] & (128 >> k)) && x * 8 + k >= w) {
                return true;
            }
        }
    }
    return false;
}

const char* lbmProblem(Reader& in) {
    const long long form = 0x4D524F46, ilbm = 0x4D424C49, pbm = 0x204D4250;
    const long long bmhd = 0x44484D42, cmap = 0x50414D43, body = 0x59444F42;
    if (in.igetl() != form) {
        return nullptr;
    }
    in.igetl();
    const long long type = in.igetl();
    if (type != ilbm && type != pbm) {
        return nullptr;
    }
    if (in.igetl() != bmhd || in.mgetl() != 20) {
        return nullptr;
    }
    const long long w = in.mgetw();
    const long long h = in.mgetw();
    in.igetw();
    in.igetw();
    const int depth = static_cast<signed char>(in.getc());
    in.getc();
    const int compression = static_cast<signed char>(in.getc());
    in.getc();
    in.igetw();
    in.getc();
    in.getc();
    in.igetw();
    in.igetw();
    if (in.overran()) {
        return "the header is cut short";
    }
    if (depth > 8 || (compression != 0 && compression != 1)) {
        return nullptr;
    }
    if (const char* problem = sizeProblem(w, h)) {
        return problem;
    }
    const bool packed = type == pbm;
    if (packed && (w & 1)) {
        return "a PBM image of odd width: the loader writes a byte past the bitmap";
    }
    long long bytes = packed ? w : (w + 7) / 8;
    bytes += bytes & 1;
    std::vector<unsigned char> row(static_cast<std::size_t>(bytes));

    bool palette = false, bitmap = false;
    do {
        const long long id = in.igetl();
        if (id == cmap) {
            // The loader reads as many entries as the chunk announces into 256.
            const long long entries = in.mgetl() / 3;
            if (entries > 256) {
                return "the colour map has more than 256 entries";
            }
            in.skip(entries * 3);
            palette = true;
        } else if (id == body) {
            if (bitmap) {
                return "the image has a second body";
            }
            in.igetl();
            const int planes = packed ? 1 : std::max(depth, 0);
            for (long long y = 0; y < h; ++y) {
                for (int p = 0; p < planes; ++p) {
                    if (compression == 0) {
                        for (unsigned char& b : row) {
                            b = static_cast<unsigned char>(in.getc());
                        }
                    } else if (const char* problem = byteRunProblem(in, bytes, row)) {
                        return problem;
                    }
                    // Cut short, the loader's row buffer keeps bytes it never read.
                    if (in.overran()) {
                        return "the image data is cut short";
                    }
                    if (!packed && planeRowOverruns(row, w, bytes)) {
                        return "bit plane padding would set pixels past the end of a row";
                    }
                }
            }
            bitmap = true;
        } else {
            // The loader passes over other chunks word by word, for as long as they say.
            long long length = in.mgetl();
            length += length & 1;
            if (length > static_cast<long long>(in.left())) {
                return "a chunk runs past the end of the file";
            }
            in.skip(length);
        }
    } while (!(palette && bitmap) && !in.atEnd());
    return nullptr;
}

std::string lowered(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension) {
    Reader in(data, size);
    const std::string ext = lowered(extension);
    if (ext == "bmp") {
        return bmpProblem(in);
    }
    if (ext == "pcx") {
        return pcxProblem(in);
    }
    if (ext == "tga") {
        return tgaProblem(in);
    }
    if (ext == "lbm") {
        return lbmProblem(in);
    }
    return nullptr;
}

const char* imageFileProblem(const std::string& fileName) {
    const std::string ext = lowered(get_extension(fileName.c_str()));
    if (ext != "bmp" && ext != "pcx" && ext != "tga" && ext != "lbm") {
        return nullptr;
    }
    // Read through Allegro's own file layer, as the loader will, so that names it understands
    // (objects in datafiles among them) are read the same way.
    // Closed however reading ends: growing the buffer may run out of memory.
    const auto close = [](PACKFILE* f) { pack_fclose(f); };
    const std::unique_ptr<PACKFILE, decltype(close)> f(pack_fopen(fileName.c_str(), F_READ), close);
    if (f == nullptr) {
        return nullptr;  // the loader fails to open it too
    }
    std::vector<unsigned char> data;
    unsigned char chunk[4096];
    for (long n; (n = pack_fread(chunk, sizeof chunk, f.get())) > 0;) {
        data.insert(data.end(), chunk, chunk + n);
    }
    return imageDataProblem(data.data(), data.size(), ext);
}

}  // namespace detail
}  // namespace vantrel
