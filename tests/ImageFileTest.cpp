// SPDX-License-Identifier: Zlib
// Image files that would drive Allegro's loaders out of bounds are refused before they reach
// them; valid files, and the prefixes of valid files that the check lets through, load exactly as
// load_bitmap() loads them.
#include <vantrel/Button.h>
#include <vantrel/image/Load.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "support/Fixtures.h"
#include "support/ImageFiles.h"

using namespace testing_support;
using vantrel::detail::imageDataProblem;

namespace {

class ImageFileTest : public testing::Test {
protected:
    void SetUp() override { useDepth(32); }

    // What the check says of `bytes`, and what the file constructors make of them.
    std::string problemOf(const Bytes& bytes, const std::string& ext) {
        // The check returns null when it finds nothing wrong. That becomes an empty string here,
        // so tests can compare and search without handling null.
        const char* problem = imageDataProblem(bytes.data(), bytes.size(), ext);
        return problem != nullptr ? problem : "";
    }
    // Tests the check alone and then both file constructors on the same bytes. Only a part of the
    // message has to match, and an accepted file fails the first expectation because the reason is
    // not found in an empty string.
    void expectRefused(const Bytes& bytes, const std::string& ext, const std::string& why) {
        EXPECT_NE(problemOf(bytes, ext).find(why), std::string::npos)
            << ext << ": '" << problemOf(bytes, ext) << "', expected '" << why << "'";
        const std::string file = scratchFile("hostile." + ext);
        writeFile(file, bytes);
        // This constructor gets no size from the caller, so a refused image must leave the width
        // at 0. The next one is given 5x5, so only its image is checked.
        const Button sized(1, 0, 0, file);
        const Button explicitSize(2, 0, 0, 5, 5, file);
        std::remove(file.c_str());
        EXPECT_EQ(sized.image, nullptr) << why;
        EXPECT_EQ(sized.width, 0) << why;
        EXPECT_EQ(explicitSize.image, nullptr) << why;
    }

    // Loads `bytes` both ways and expects the same result: no image, or the same pixels.
    void expectSameAsAllegro(const Bytes& bytes, const std::string& ext, const std::string& what) {
        const std::string file = scratchFile("valid." + ext);
        writeFile(file, bytes);
        BitmapPtr plain(load_bitmap(file.c_str(), nullptr));
        const Button b(1, 0, 0, file);
        std::remove(file.c_str());
        // Both loads may fail, which happens with some prefixes, but they must fail together. The
        // assertion stops here on a mismatch, so the comparison below never gets just one bitmap.
        ASSERT_EQ(b.image != nullptr, plain != nullptr) << what;
        if (plain != nullptr) {
            EXPECT_EQ(differences(b.image, plain.get()), "") << what;
        }
    }

    // An 8x6 picture at `depth`, every pixel different.
    BitmapPtr picture(int depth) {
        BitmapPtr b(create_bitmap_ex(depth, 8, 6));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The largest components are 210, 200 and 180, so none exceeds 255.
                putpixel(b.get(), x, y, makecol_depth(depth, x * 30, y * 40, (x + y) * 15));
            }
        }
        return b;
    }
};

TEST_F(ImageFileTest, HostileHeadersAreRefused) {
    struct Case {
        const char* ext;
        const char* why;
        // The bytes are built only when the case runs. The lambdas capture the pictures by
        // reference, so those must outlive the loop at the end of the test.
        std::function<Bytes()> make;
    };
    BitmapPtr eight = picture(8);
    BitmapPtr truecolour = picture(24);
    const Case cases[] = {
        {"tga", "more entries than Allegro's loader can hold (256)",
         [&] {
             Bytes b = rleTga(8, 6);
             // Bytes 5 and 6 of a TGA header hold the number of colour map entries, and 300 is
             // above the limit of 256.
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
             // The first packet follows the 18-byte header and the 768-byte palette. 0x8F has the
             // run bit set and a count of 15 + 1 = 16 pixels, twice the row width of 8.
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
             // 65535 x 65535 is about 4.29 thousand million pixels, more than a signed 32-bit
             // integer can hold.
             put16(b, 12, 65535);
             put16(b, 14, 65535);
             return b;
         }},
        {"bmp", "too large",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // 65537 x 65536 is 2^32 + 65536, which 32-bit arithmetic would wrap to a
             // harmless-looking 65536.
             put32(b, 18, 65537);
             put32(b, 22, 65536);
             return b;
         }},
        {"bmp", "too large",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             put32(b, 18, 100000);
             put32(b, 22, 100000);
             return b;
         }},
        {"bmp", "pixel data is cut short",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // 20000 x 20000 is 400 million pixels, which fits in 32 bits. The size itself passes,
             // and the refusal has to come from comparing it with the few bytes present.
             put32(b, 18, 20000);
             put32(b, 22, 20000);
             return b;
         }},
        {"pcx", "pixel data is cut short",
         [&] {
             Bytes b = saved(truecolour.get(), "pcx");
             // PCX stores the last column and row, so 19999 means 20000 pixels. Bytes per line is
             // raised to match below, otherwise the row length would be the first thing wrong.
             put16(b, 8, 19999);
             put16(b, 10, 19999);
             put16(b, 66, 20000);
             return b;
         }},
        {"bmp", "colour table has more than 256 entries",
         [&] {
             Bytes b = saved(eight.get(), "bmp");
             // Bytes 10 to 13 of a BMP give the start of the pixels, and the table fills the space
             // between the headers and that point. At four bytes an entry, this offset implies
             // hundreds of millions of entries.
             put32(b, 10, 0x7FFFFFF0);
             return b;
         }},
        {"lbm", "chunk runs past",
         [&] {
             Bytes b = lbm(8, 6, true, false);
             // The colour map chunk at byte 40 is renamed to one the loader has no use for. Byte
             // 44 is the top byte of its big-endian length, so 768 becomes 0x7F000300 and skipping
             // the chunk would lead far beyond the file.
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
             // The file header and info header take 14 + 40 = 54 bytes, so pixels starting at 54
             // leave no room for a table.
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
             // The pixel data starts at 54 + 256 x 4 = 1078. Its first byte is a run count, and 20
             // pixels do not fit in a row of 8.
             b[1078] = 20;
             return b;
         }},
        {"bmp", "outside the image",
         [&] {
             Bytes b = rle8Bmp(8, 6);
             // The pair 0, 2 is the escape that moves the position by the next two bytes. Moving 0
             // across and 9 rows on leaves an image of 6 rows.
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
             // Compression type 2 selects the 4-bit run-length coding, so this covers that
             // decoder's row check with a run of 9 in a row of 8.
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
             // The last column and row are both 65535, so the image is 65536 x 65536, exactly 2^32
             // pixels, which wraps to 0 in 32 bits.
             put16(b, 8, 65535);
             put16(b, 10, 65535);
             return b;
         }},
        {"pcx", "no palette",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             // An 8-bit PCX ends with a marker byte and 256 x 3 palette bytes, 769 in all, and
             // this removes exactly those.
             b.resize(b.size() - 769);
             return b;
         }},
        {"pcx", "fewer bytes",
         [&] {
             Bytes b = saved(eight.get(), "pcx");
             // Each row of 8 pixels needs 8 bytes, but the header now promises only 4.
             put16(b, 66, 4);
             return b;
         }},
        {"lbm", "more entries than Allegro's loader can hold (256)",
         [&] {
             Bytes b = lbm(8, 6, false, true);
             // This byte turns the colour map length from 0x0300 to 0x0400. That is 1024 bytes, or
             // 341 entries of three bytes.
             b[46] = 0x04;
             return b;
         }},
        {"lbm", "odd width", [&] { return lbm(7, 6, true, false); }},
        {"lbm", "past the end of its row",
         [&] {
             Bytes b = lbm(16, 6, true, true);
             // The body chunk starts at 48 + 768 and its data 8 bytes later. A packed control byte
             // of 60 means 61 literal bytes, while the row has 16.
             b[48 + 768 + 8] = 60;
             return b;
         }},
        {"lbm", "padding",
         [&] {
             Bytes b = lbm(8, 1, false, false);
             // In the planar form each plane's row is padded to an even length. Eight pixels take
             // one byte, so the second byte is padding, and it must be zero.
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
             // The first 40 bytes are the headers, the colour map fills bytes 40 to 815, and the
             // body runs from 816 to the end.
             Bytes twice(b.begin(), b.begin() + 40);
             twice.insert(twice.end(), b.begin() + 816, b.end());
             twice.insert(twice.end(), b.begin() + 816, b.end());
             twice.insert(twice.end(), b.begin() + 40, b.begin() + 816);
             return twice;
         }},
    };
    for (const Case& c : cases) {
        expectRefused(c.make(), c.ext, c.why);
    }
}

// Every kind of file the loaders read, valid: the check passes them and they load as they did.
// Then each prefix: where the check lets it through, the library loads it as load_bitmap() does.
TEST_F(ImageFileTest, ValidFilesAndTheirPrefixesLoadAsAllegroLoadsThem) {
    struct Valid {
        const char* what;
        const char* ext;
        Bytes bytes;
    };
    BitmapPtr eight = picture(8);
    BitmapPtr sixteen = picture(16);
    BitmapPtr truecolour = picture(24);
    BitmapPtr thirtyTwo = picture(32);
    const Valid files[] = {
        {"8-bit BMP", "bmp", saved(eight.get(), "bmp")},
        {"24-bit BMP", "bmp", saved(truecolour.get(), "bmp")},
        {"run-length 8-bit BMP", "bmp", rle8Bmp(8, 6)},
        {"8-bit PCX", "pcx", saved(eight.get(), "pcx")},
        {"24-bit PCX", "pcx", saved(truecolour.get(), "pcx")},
        {"8-bit TGA", "tga", saved(eight.get(), "tga")},
        {"16-bit TGA", "tga", saved(sixteen.get(), "tga")},
        {"32-bit TGA", "tga", saved(thirtyTwo.get(), "tga")},
        {"run-length TGA", "tga", rleTga(8, 6)},
        {"ILBM", "lbm", lbm(8, 6, false, false)},
        {"packed ILBM, 13 wide", "lbm", lbm(13, 6, false, true)},
        {"packed PBM", "lbm", lbm(8, 6, true, true)},
        {"upper-case extension", "BMP", saved(eight.get(), "bmp")},
    };
    for (const Valid& f : files) {
        // The complete file must be accepted. The prefixes below are free to be refused.
        EXPECT_EQ(problemOf(f.bytes, f.ext), "") << f.what;
        expectSameAsAllegro(f.bytes, f.ext, f.what);
        const std::size_t step = f.bytes.size() / 120 + 1;
        // Lengths below 64 are tried one by one, from the empty file up, because that is where the
        // headers are. Longer ones advance by the step, which keeps them to about 120 or fewer: a
        // 1126-byte file gives 1126 / 120 + 1 = 10.
        for (std::size_t n = 0; n < f.bytes.size(); n += n < 64 ? 1 : step) {
            const Bytes prefix(f.bytes.begin(), f.bytes.begin() + static_cast<long>(n));
            // Refused prefixes are never given to load_bitmap() directly, since they may be the
            // kind that drives it out of bounds.
            if (problemOf(prefix, f.ext).empty()) {
                expectSameAsAllegro(prefix, f.ext,
                                    std::string(f.what) + ", " + std::to_string(n) + " bytes");
            }
        }
    }
}

TEST_F(ImageFileTest, OtherExtensionsAreLeftToAllegro) {
    // These bytes are no valid image, yet no problem is reported, because the extension decides
    // whether the check applies.
    const Bytes garbage(64, 0xFF);
    EXPECT_EQ(problemOf(garbage, "png"), "");
    EXPECT_EQ(problemOf(garbage, ""), "");
}

}  // namespace
