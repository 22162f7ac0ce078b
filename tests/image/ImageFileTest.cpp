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

#include "support/Corpus.h"

using namespace testing_support;
using vantrel::detail::imageDataProblem;

namespace {

class ImageFileTest : public testing::Test {
protected:
    void SetUp() override { useDepth(32); }

    // What the check says of `bytes`, and what the file constructors make of them.
    std::string problemOf(const Bytes& bytes, const std::string& ext) {
        const char* problem = imageDataProblem(bytes.data(), bytes.size(), ext);
        return problem != nullptr ? problem : "";
    }
    void expectRefused(const Bytes& bytes, const std::string& ext, const std::string& why) {
        EXPECT_NE(problemOf(bytes, ext).find(why), std::string::npos)
            << ext << ": '" << problemOf(bytes, ext) << "', expected '" << why << "'";
        const std::string file = scratchFile("hostile." + ext);
        writeFile(file, bytes);
        EXPECT_EQ(vantrel::imageFileProblem(file), problemOf(bytes, ext)) << why;
        const Button sized(1, 0, 0, file);
        const Button explicitSize(2, 0, 0, 5, 5, file);
        std::remove(file.c_str());
        EXPECT_EQ(sized.image, nullptr) << why;
        EXPECT_EQ(sized.width, 0) << why;
        EXPECT_EQ(explicitSize.image, nullptr) << why;
    }

    // Loads `bytes` both ways and expects the same result: no image, or the same pixels. Plain
    // load_bitmap() is given `palette`, if any, to fill.
    void expectSameAsAllegro(const Bytes& bytes, const std::string& ext, const std::string& what,
                             RGB* palette = nullptr) {
        const std::string file = scratchFile("valid." + ext);
        writeFile(file, bytes);
        BitmapPtr plain(load_bitmap(file.c_str(), palette));
        const char* problem = vantrel::imageFileProblem(file);
        const Button b(1, 0, 0, file);
        EXPECT_EQ(problem == nullptr, b.image != nullptr) << what << ": " << problem;
        std::remove(file.c_str());
        ASSERT_EQ(b.image != nullptr, plain != nullptr) << what;
        if (plain != nullptr) {
            EXPECT_EQ(differences(b.image, plain.get()), "") << what;
        }
    }
};

TEST_F(ImageFileTest, HostileHeadersAreRefused) {
    for (const CorpusFile& f : hostileFiles()) {
        expectRefused(f.bytes, f.ext, f.what);
    }
}

// Every kind of file the loaders read, valid: the check passes them and they load as they did.
// Then each prefix: where the check lets it through, the library loads it as load_bitmap() does.
TEST_F(ImageFileTest, ValidFilesAndTheirPrefixesLoadAsAllegroLoadsThem) {
    for (const CorpusFile& f : validFiles()) {
        // At 32 bits plain load_bitmap() reads the entries a partial palette leaves unset.
        PALETTE zeros = {};
        RGB* palette = f.partialPalette ? zeros : nullptr;
        EXPECT_EQ(problemOf(f.bytes, f.ext), "") << f.what;
        expectSameAsAllegro(f.bytes, f.ext, f.what, palette);
        const std::size_t step = f.bytes.size() / 120 + 1;
        for (std::size_t n = 0; n < f.bytes.size(); n += n < 64 ? 1 : step) {
            const Bytes prefix(f.bytes.begin(), f.bytes.begin() + static_cast<long>(n));
            if (problemOf(prefix, f.ext).empty()) {
                expectSameAsAllegro(prefix, f.ext,
                                    std::string(f.what) + ", " + std::to_string(n) + " bytes",
                                    palette);
            }
        }
    }
}

// At every depth, and under each colour conversion a host may set, every valid file of the corpus
// gives the pixels that plain load_bitmap() gives, paletted files with partial palettes (1-bit,
// 4-bit and run-length 4-bit BMPs, 4-plane LBMs) among them.
TEST_F(ImageFileTest, PixelsAreLoadBitmapsAtEveryDepthAndConversion) {
    const int conversions[] = {COLORCONV_TOTAL,
                               COLORCONV_NONE,
                               COLORCONV_TOTAL | COLORCONV_KEEP_TRANS,
                               COLORCONV_TOTAL | COLORCONV_DITHER,
                               COLORCONV_PARTIAL,
                               COLORCONV_EXPAND_256 | COLORCONV_REDUCE_TRUE_TO_HI,
                               COLORCONV_MOST | COLORCONV_KEEP_ALPHA};
    for (int depth : {8, 15, 16, 24, 32}) {
        useDepth(depth);
        const std::vector<CorpusFile> files = validFiles();
        for (int conversion : conversions) {
            set_color_conversion(conversion);
            for (const CorpusFile& f : files) {
                // Above 8 bits plain load_bitmap() would read the entries a partial palette
                // leaves unset; given zeros, it reads none.
                PALETTE zeros = {};
                expectSameAsAllegro(f.bytes, f.ext,
                                    f.what + " at " + std::to_string(depth) + " bits, conversion " +
                                        std::to_string(conversion),
                                    f.partialPalette && depth > 8 ? zeros : nullptr);
            }
        }
    }
    set_color_conversion(COLORCONV_TOTAL);
}

TEST_F(ImageFileTest, OtherExtensionsAreLeftToAllegro) {
    const Bytes garbage(64, 0xFF);
    EXPECT_EQ(problemOf(garbage, "png"), "");
    EXPECT_EQ(problemOf(garbage, ""), "");
}

}  // namespace
