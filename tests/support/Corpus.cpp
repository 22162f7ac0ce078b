// SPDX-License-Identifier: Zlib
#include "Corpus.h"

#include <functional>

namespace testing_support {

// Builds the image files that the loader tests read, valid and damaged, from one small gradient
// saved by Allegro or from the project's own writers. A damaged file starts as a good one and then
// has a few header fields or data bytes overwritten, its end cut off or its chunks rearranged. The
// patches use fixed byte offsets, so they depend on the exact layout of what the writers produce:
// a different header or palette size there would make them hit something else.
BitmapPtr picture(int depth) {
    BitmapPtr b(create_bitmap_ex(depth, 8, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The factors keep each channel within 0 to 255: the last pixel, (7, 5), gives 210,
            // 200 and 180.
            putpixel(b.get(), x, y, makecol_depth(depth, x * 30, y * 40, (x + y) * 15));
        }
    }
    return b;
}

std::vector<CorpusFile> validFiles() {
    BitmapPtr eight = picture(8);
    BitmapPtr sixteen = picture(16);
    BitmapPtr truecolour = picture(24);
    BitmapPtr thirtyTwo = picture(32);
    // The trailing true marks files whose colour table leaves some of the 256 entries unset;
    // entries without it take the default, false.
    return {
        {"8-bit BMP", "bmp", saved(eight.get(), "bmp")},
        {"24-bit BMP", "bmp", saved(truecolour.get(), "bmp")},
        {"run-length 8-bit BMP", "bmp", rle8Bmp(8, 6)},
        {"1-bit BMP", "bmp", paletteBmp(8, 6, 1, false), true},
        {"4-bit BMP", "bmp", paletteBmp(8, 6, 4, false), true},
        {"run-length 4-bit BMP", "bmp", paletteBmp(8, 6, 4, true), true},
        {"8-bit PCX", "pcx", saved(eight.get(), "pcx")},
        {"24-bit PCX", "pcx", saved(truecolour.get(), "pcx")},
        {"8-bit TGA", "tga", saved(eight.get(), "tga")},
        {"16-bit TGA", "tga", saved(sixteen.get(), "tga")},
        {"32-bit TGA", "tga", saved(thirtyTwo.get(), "tga")},
        {"run-length TGA", "tga", rleTga(8, 6)},
        {"ILBM", "lbm", lbm(8, 6, false, false), true},
        {"4-plane ILBM", "lbm", lbm(8, 6, false, false, 4), true},
        {"packed ILBM, 13 wide", "lbm", lbm(13, 6, false, true), true},
        {"packed PBM", "lbm", lbm(8, 6, true, true), true},
        {"upper-case extension", "BMP", saved(eight.get(), "bmp")},
    };
}

std::vector<CorpusFile> hostileFiles() {
    // A recipe for one damaged file. `why` ends up as the file's `what`, so it must stay a part of
    // the message that the matching check gives. `make` captures the local bitmaps by reference
    // and must therefore run before hostileFiles() returns.
    struct Case {
        const char* ext;
        const char* why;
        std::function<Bytes()> make;
    };
    BitmapPtr eight = picture(8);
    BitmapPtr truecolour = picture(24);
    const Case cases[] = {
        {"tga", "more entries than Allegro's loader can hold (256)",
         [&] {
             Bytes b = rleTga(8, 6);
             // Bytes 5 and 6 of a TGA header hold the colour map's length, and byte 7, changed in
             // the next case, the bits per entry.
             put16(b, 5, 300);
             return b;
         }},
        {"tga", "entry size is unknown",
         [&] {
             Bytes b = rleTga(8, 6);
             b[7] = 8;
             return b;
         }},
        {"tga", "past the end of its row",
         [&] {
             Bytes b = rleTga(8, 6);
             // The first packet follows the 18-byte header and 256 entries of 3 bytes. 0x8F has
             // the run bit set and a count of 15 + 1 = 16 pixels, twice the row's 8.
             b[18 + 768] = 0x8F;
             return b;
         }},
        {"tga", "cut short",
         [&] {
             Bytes b = rleTga(8, 6);
             b.resize(b.size() - 3);
             return b;
         }},
        {"tga", "cut short",
         [&] {
             Bytes b = saved(truecolour.get(), "tga");
             b.resize(b.size() - 30);
             return b;
         }},
        {"tga", "no pixels",
         [&] {
             Bytes b = rleTga(8, 6);
             put16(b, 12, 0);
             return b;
         }},
        {"tga", "too large",
         [&] {
             Bytes b = saved(truecolour.get(), "tga");
             put16(b, 12, 65535);
             put16(b, 14, 65535);
             return b;
         }},
        {"bmp", "too large",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // Width is at byte 18 and height at 22. 65537 * 65536 is 4295032832, which wraps to
             // 65536 in 32 bits, so a check on a 32-bit product would let it through.
             put32(b, 18, 65537);
             put32(b, 22, 65536);
             return b;
         }},
        {"bmp", "too large",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // This product, 10000000000, wraps to 1410065408 in 32 bits, which is still positive.
             put32(b, 18, 100000);
             put32(b, 22, 100000);
             return b;
         }},
        {"bmp", "pixel data is cut short",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // Large, but expected to get past the size check, so that the missing pixel data is
             // what gets reported.
             put32(b, 18, 8000);
             put32(b, 22, 8000);
             return b;
         }},
        {"pcx", "pixel data is cut short",
         [&] {
             Bytes b = saved(truecolour.get(), "pcx");
             // PCX stores the last column and row, so 7999 means 8000 pixels. The bytes per line
             // at 66 are raised to match, or the row would be too short for the width and a
             // different check could answer first.
             put16(b, 8, 7999);
             put16(b, 10, 7999);
             put16(b, 66, 8000);
             return b;
         }},
        {"bmp", "colour table has more than 256 entries",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // The gap between the headers and the pixel offset at byte 10 bounds the colour
             // table, so a huge offset implies far too many entries.
             put32(b, 10, 0x7FFFFFF0);
             return b;
         }},
        {"lbm", "chunk runs past",
         [&] {
             Bytes b = lbm(8, 6, true, false);
             // The CMAP chunk starts at byte 40. Renamed to ANNO, it is one a reader would skip,
             // and its big-endian length grows from 0x300 to 0x7F000300, far past the end.
             b[40] = 'A';
             b[41] = 'N';
             b[42] = 'N';
             b[43] = 'O';
             b[44] = 0x7F;
             return b;
         }},
        {"bmp", "no colour table",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // 54 is 14 + 40, the end of the two headers, so no room is left for a table.
             put32(b, 10, 54);
             return b;
         }},
        {"bmp", "negative size",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             put32(b, 22, -6);
             return b;
         }},
        {"bmp", "bits per pixel is unknown",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             put16(b, 28, 7);
             return b;
         }},
        {"bmp", "past the end of its row",
         [&] {
             Bytes b = rle8Bmp(8, 6);
             // The run-length data starts at 54 + 256 * 4 = 1078 with a run's count, here 20
             // pixels for a row of 8.
             b[1078] = 20;
             return b;
         }},
        {"bmp", "outside the image",
         [&] {
             Bytes b = rle8Bmp(8, 6);
             // 0, 2 is the escape that moves the position, here by 0 columns and 9 rows in an
             // image of 6.
             b[1078] = 0;
             b[1079] = 2;
             b[1080] = 0;
             b[1081] = 9;
             return b;
         }},
        {"bmp", "cut short",
         [&] {
             Bytes b = rle8Bmp(8, 6);
             b.resize(b.size() - 10);
             return b;
         }},
        {"bmp", "past the end of its row",
         [&] {
             Bytes b = rle8Bmp(8, 6);
             // Compression 2 is the 4-bit run-length kind, whose counts are still in pixels: 9 is
             // one more than the row holds.
             put32(b, 30, 2);
             b[1078] = 9;
             return b;
         }},
        {"bmp", "header is cut short",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             b.resize(30);
             return b;
         }},
        {"pcx", "too large",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             put16(b, 8, 65535);
             put16(b, 10, 65535);
             return b;
         }},
        {"pcx", "no palette",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             // An 8-bit PCX ends with a marker byte and 256 * 3 palette bytes, 769 in all.
             b.resize(b.size() - 769);
             return b;
         }},
        {"pcx", "fewer bytes",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             put16(b, 66, 4);
             return b;
         }},
        {"lbm", "more entries than Allegro's loader can hold (256)",
         [&] {
             Bytes b = lbm(8, 6, false, true);
             // Turns the CMAP length from 0x300 into 0x400: 1024 bytes, or 341 whole entries of 3.
             b[46] = 0x04;
             return b;
         }},
        {"lbm", "odd width", [&] { return lbm(7, 6, true, false); }},
        {"lbm", "past the end of its row",
         [&] {
             Bytes b = lbm(16, 6, true, true);
             // The first packed byte comes after the CMAP data and the 8-byte BODY header. 60
             // announces 61 literal bytes, where a row has 16.
             b[48 + 768 + 8] = 60;
             return b;
         }},
        {"lbm", "padding",
         [&] {
             Bytes b = lbm(8, 1, false, false);
             // 8 pixels fill one byte of a plane's row, and the second byte is there to make the
             // row even; this sets bits in that second byte.
             b[48 + 768 + 8 + 1] = 0xFF;
             return b;
         }},
        {"lbm", "cut short",
         [&] {
             Bytes b = lbm(16, 6, false, true);
             b.resize(b.size() - 5);
             return b;
         }},
        {"lbm", "second body",
         [&] {
             // The header, the BODY twice, then the CMAP: the loader would make two bitmaps.
             const Bytes b = lbm(8, 2, true, false);
             const Bytes head(b.begin(), b.begin() + 40);
             // The CMAP chunk is 8 + 768 = 776 bytes, from 40 to 816.
             const Bytes colours(b.begin() + 40, b.begin() + 816);
             const Bytes body(b.begin() + 816, b.end());
             Bytes twice;
             for (const Bytes* part : {&head, &body, &body, &colours}) {
                 twice.insert(twice.end(), part->begin(), part->end());
             }
             return twice;
         }},
        {"bmp", "colour table runs past",
         [&] {
             Bytes b = saved(truecolour.get(), "bmp");
             // Leaves room for 100 entries of 4 bytes, ending at 454, while the whole file is 54 +
             // 6 * 24 = 198 bytes.
             put32(b, 10, 54 + 400);
             return b;
         }},
        {"bmp", "BMP signature",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             b[0] = 'X';
             return b;
         }},
        {"bmp", "version Allegro does not read",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             put32(b, 14, 108);
             return b;
         }},
        {"bmp", "bit masks",
         [&] {
             Bytes b = saved(truecolour.get(), "bmp");
             put32(b, 30, 3);
             return b;
         }},
        {"bmp", "compression is not one",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             put32(b, 30, 5);
             return b;
         }},
        {"tga", "image type is not one",
         [&] {
             Bytes b = rleTga(8, 6);
             b[2] = 4;
             return b;
         }},
        {"tga", "colour map type",
         [&] {
             Bytes b = rleTga(8, 6);
             b[1] = 2;
             return b;
         }},
        {"tga", "true-colour TGA must",
         [&] {
             Bytes b = saved(truecolour.get(), "tga");
             b[16] = 12;
             return b;
         }},
        {"pcx", "8 bits a plane",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             b[3] = 4;
             return b;
         }},
        {"pcx", "neither 1 nor 3 planes",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             b[65] = 2;
             return b;
         }},
        {"lbm", "not an IFF",
         [&] {
             Bytes b = lbm(8, 6, true, false);
             b[0] = 'X';
             return b;
         }},
        {"lbm", "bitmap header",
         [&] {
             Bytes b = lbm(8, 6, true, false);
             b[12] = 'X';
             return b;
         }},
        {"lbm", "depth or compression",
         [&] {
             Bytes b = lbm(8, 6, false, false);
             // The BMHD data starts at byte 20 and its compression field is 10 bytes in; 0 and 1
             // are the uncompressed and ByteRun1 kinds.
             b[30] = 2;
             return b;
         }},
    };
    std::vector<CorpusFile> files;
    for (const Case& c : cases) {
        files.push_back({c.why, c.ext, c.make(), false});
    }
    return files;
}

}  // namespace testing_support
