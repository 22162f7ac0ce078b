// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_IMAGEFILES_H
#define VANTREL_TESTS_IMAGEFILES_H

#include <allegro.h>

#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<unsigned char>;

// The bytes of a file, and a file made of bytes.
Bytes readFile(const std::string& file);
void writeFile(const std::string& file, const Bytes& bytes);

// `image` as Allegro's save_bitmap() writes it in the format of `extension` (bmp, pcx, tga).
Bytes saved(BITMAP* image, const std::string& extension);

// Image files of the kinds save_bitmap() does not write, each w by h with pixel (x, y) of value
// (x + y) % 7 + 1, made by this project's own writers:
// a run-length TGA (type 9, colour-mapped, 256 entries), one packet a row;
Bytes rleTga(int w, int h);
// a run-length 8-bit BMP, one run a row;
Bytes rle8Bmp(int w, int h);
// an LBM: interleaved bit planes (ILBM, `planes` of them) or one byte a pixel (PBM),
// ByteRun1-packed or not;
Bytes lbm(int w, int h, bool pbm, bool packed, int planes = 8);
// a BMP of `bits` (1 or 4) bits a pixel with a table of 2^bits colours, uncompressed or (4 bits)
// run-length coded one pixel a packet; pixel values are cut to `bits` bits.
Bytes paletteBmp(int w, int h, int bits, bool rle4);

// Little-endian 16 and 32-bit numbers written into `b` at `at`.
void put16(Bytes& b, std::size_t at, int v);
void put32(Bytes& b, std::size_t at, long v);

}  // namespace testing_support

#endif
