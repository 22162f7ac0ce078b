// SPDX-License-Identifier: Zlib
#include "ImageFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Fixtures.h"

namespace testing_support {

namespace {

// Writes small image files byte by byte, for kinds that the tests want in an exact layout, and
// obtains the others by saving a bitmap through Allegro and reading the file back. The writers
// append fields in file order with the add helpers, little-endian for TGA and BMP and big-endian
// for IFF chunk sizes, while the put helpers overwrite bytes already there. All the writers take
// their pixels from one formula.
int value(int x, int y) {
    // Gives 1 to 7, which fits in the 3 lowest bits, so 4-bit and 4-plane images lose nothing; a
    // 1-bit image keeps just the lowest bit.
    return (x + y) % 7 + 1;
}

void add16(Bytes& b, int v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8 & 0xFF));
}
void add32(Bytes& b, long v) {
    add16(b, static_cast<int>(v & 0xFFFF));
    add16(b, static_cast<int>(v >> 16 & 0xFFFF));
}
void addBig16(Bytes& b, int v) {
    b.push_back(static_cast<unsigned char>(v >> 8 & 0xFF));
    b.push_back(static_cast<unsigned char>(v & 0xFF));
}
void addBig32(Bytes& b, long v) {
    addBig16(b, static_cast<int>(v >> 16 & 0xFFFF));
    addBig16(b, static_cast<int>(v & 0xFFFF));
}
void addText(Bytes& b, const char* four) {
    b.insert(b.end(), four, four + 4);
}

// ByteRun1: literal packets of at most 128 bytes.
void addByteRun(Bytes& b, const Bytes& row) {
    // The header byte is the length less one: a row of 300 bytes becomes packets of 128, 128 and
    // 44 with headers 127, 127 and 43.
    for (std::size_t i = 0; i < row.size(); i += 128) {
        const std::size_t n = std::min<std::size_t>(128, row.size() - i);
        b.push_back(static_cast<unsigned char>(n - 1));
        b.insert(b.end(), row.begin() + static_cast<long>(i),
                 row.begin() + static_cast<long>(i + n));
    }
}

}  // namespace

Bytes readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty result, not an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

Bytes saved(BITMAP* image, const std::string& extension) {
    // save_bitmap() picks the format by the extension, so the scratch name has to end in it.
    const std::string file = scratchFile("saved." + extension);
    PALETTE palette;
    generate_332_palette(palette);
    save_bitmap(file.c_str(), image, palette);
    Bytes bytes = readFile(file);
    std::remove(file.c_str());
    return bytes;
}

Bytes rleTga(int w, int h) {
    // No identification field, a colour map, and type 9, run-length coded with a colour map.
    Bytes b = {0, 1, 9};
    add16(b, 0);
    add16(b, 256);
    b.push_back(24);
    add16(b, 0);
    add16(b, 0);
    add16(b, w);
    add16(b, h);
    b.push_back(8);
    b.push_back(0x20);  // top row first
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<unsigned char>(i));
        b.push_back(static_cast<unsigned char>(255 - i));
        b.push_back(static_cast<unsigned char>(i * 7));
    }
    for (int y = 0; y < h; ++y) {
        // The top bit marks a run, so w may be at most 128 for the packet to stay a raw one.
        b.push_back(static_cast<unsigned char>(w - 1));  // one raw packet of w pixels
        for (int x = 0; x < w; ++x) {
            b.push_back(static_cast<unsigned char>(value(x, y)));
        }
    }
    return b;
}

Bytes rle8Bmp(int w, int h) {
    Bytes b = {'B', 'M'};
    add32(b, 0);
    add32(b, 0);
    add32(b, 54 + 1024);
    add32(b, 40);
    add32(b, w);
    add32(b, h);
    add16(b, 1);
    add16(b, 8);
    add32(b, 1);
    for (int i = 0; i < 5; ++i) {
        add32(b, 0);
    }
    for (int i = 0; i < 256; ++i) {
        // The mask keeps the fourth byte of the entry 0: at i = 255 the product is 0x010100FD.
        add32(b, i * 0x010203 & 0xFFFFFF);
    }
    // BMP stores the bottom row first.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            // Each pixel is a run of one; 0, 0 then ends the line, and 0, 1 after the last row
            // ends the bitmap.
            b.push_back(1);
            b.push_back(static_cast<unsigned char>(value(x, y)));
        }
        b.push_back(0);
        b.push_back(0);
    }
    b.push_back(0);
    b.push_back(1);
    // The file size at byte 2 is known only now, so it was written as 0 at first.
    put32(b, 2, static_cast<long>(b.size()));
    return b;
}

Bytes paletteBmp(int w, int h, int bits, bool rle4) {
    const int colours = 1 << bits;
    Bytes b = {'B', 'M'};
    add32(b, 0);
    add32(b, 0);
    // The pixels follow the table: at 54 + 8 = 62 for 1 bit, at 54 + 64 = 118 for 4 bits.
    add32(b, 54 + 4 * colours);
    add32(b, 40);
    add32(b, w);
    add32(b, h);
    add16(b, 1);
    add16(b, bits);
    add32(b, rle4 ? 2 : 0);
    for (int i = 0; i < 5; ++i) {
        add32(b, 0);
    }
    for (int i = 0; i < colours; ++i) {
        add32(b, (i * 0x3F1F0F + 0x102030) & 0xFFFFFF);
    }
    // Rows are padded to 4 bytes: 8 pixels of 4 bits are 32 bits, and (32 + 31) / 32 * 4 = 4.
    const int rowBytes = (w * bits + 31) / 32 * 4;
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < w; ++x) {
            const int v = value(x, y) & (colours - 1);
            const int bit = x * bits;
            // The leftmost pixel goes to the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0, both in byte 0. This needs a bit count that divides 8.
            row[static_cast<std::size_t>(bit / 8)] |=
                static_cast<unsigned char>(v << (8 - bits - bit % 8));
        }
        if (!rle4) {
            b.insert(b.end(), row.begin(), row.end());
            continue;
        }
        for (int x = 0; x < w; ++x) {  // one pixel a packet, then the end of the line
            b.push_back(1);
            // A run takes its first pixel from the high half of the byte, so the low half stays
            // unused.
            b.push_back(static_cast<unsigned char>((value(x, y) & 15) << 4));
        }
        b.push_back(0);
        b.push_back(0);
    }
    if (rle4) {
        b.push_back(0);
        b.push_back(1);
    }
    put32(b, 2, static_cast<long>(b.size()));
    return b;
}

Bytes lbm(int w, int h, bool pbm, bool packed, int planes) {
    Bytes body;
    // Rows have an even length: a PBM row of 7 pixels takes 8 bytes, and an ILBM plane 13 wide
    // takes 2 bytes, one 17 wide 4.
    const int bytes = pbm ? w + (w & 1) : ((w + 7) / 8 + 1) / 2 * 2;
    for (int y = 0; y < h; ++y) {
        // An ILBM row is stored plane after plane, lowest bit first: the value 5 sets its pixel in
        // planes 0 and 2.
        for (int plane = 0; plane < (pbm ? 1 : planes); ++plane) {
            Bytes row(static_cast<std::size_t>(bytes), 0);
            for (int x = 0; x < w; ++x) {
                if (pbm) {
                    row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(value(x, y));
                } else if (value(x, y) >> plane & 1) {
                    row[static_cast<std::size_t>(x / 8)] |=
                        static_cast<unsigned char>(128 >> (x % 8));
                }
            }
            if (packed) {
                addByteRun(body, row);
            } else {
                body.insert(body.end(), row.begin(), row.end());
            }
        }
    }
    // The body was built first because its length goes before it. The hostile files edit this
    // layout by offset: CMAP has to start at byte 40, BODY at 816 and its data at 824.
    Bytes b;
    addText(b, "FORM");
    addBig32(b, 0);
    addText(b, pbm ? "PBM " : "ILBM");
    addText(b, "BMHD");
    addBig32(b, 20);
    addBig16(b, w);
    addBig16(b, h);
    add16(b, 0);
    add16(b, 0);
    b.push_back(static_cast<unsigned char>(pbm ? 8 : planes));
    b.push_back(0);               // masking
    b.push_back(packed ? 1 : 0);  // compression
    b.push_back(0);
    add16(b, 0);
    b.push_back(1);
    b.push_back(1);
    add16(b, w);
    add16(b, h);
    addText(b, "CMAP");
    addBig32(b, 768);
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<unsigned char>(i));
        b.push_back(static_cast<unsigned char>(i / 2));
        b.push_back(static_cast<unsigned char>(255 - i));
    }
    addText(b, "BODY");
    addBig32(b, static_cast<long>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

void put16(Bytes& b, std::size_t at, int v) {
    // Overwrites without growing the vector, so at + 1 has to lie within it already.
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>(v >> 8 & 0xFF);
}

void put32(Bytes& b, std::size_t at, long v) {
    put16(b, at, static_cast<int>(v & 0xFFFF));
    // The upper half comes second, little-endian; -6 becomes FA FF FF FF.
    put16(b, at + 2, static_cast<int>(v >> 16 & 0xFFFF));
}

}  // namespace testing_support
