// SPDX-License-Identifier: Zlib
// The limits on the size of the images that files may ask for, checked from the header before
// anything is allocated; and the reason of the last failed load, kept per thread.
#include <vantrel/Button.h>
#include <vantrel/ImageFile.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <thread>

#include "support/Allocations.h"
#include "support/Corpus.h"

using namespace testing_support;

namespace {

// The heap a refused load may take: the file name, the header's bytes, the holders.
constexpr long long kSmallConstant = 96 * 1024;

// A run-length 8-bit BMP of w by h pixels whose data ends the picture at once: 1080 bytes
// whatever it asks for, and valid.
Bytes emptyRle8Bmp(long w, long h) {
    Bytes b = rle8Bmp(1, 1);
    b.resize(54 + 1024);
    put32(b, 18, w);
    put32(b, 22, h);
    b.push_back(0);
    b.push_back(1);  // end of bitmap
    put32(b, 2, static_cast<long>(b.size()));
    return b;
}

void putBig16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<unsigned char>(v >> 8 & 0xFF);
    b[at + 1] = static_cast<unsigned char>(v & 0xFF);
}

std::string sentence(long w, long h) {
    return "the picture is larger than the limit the program set: " + std::to_string(w) + " by " +
           std::to_string(h) + " pixels";
}

std::string text(const char* s) {
    return s != nullptr ? s : "(null)";
}

class ImageFileLimitsTest : public testing::Test {
protected:
    void SetUp() override { useDepth(32); }
    void TearDown() override {
        vantrel::setImageFileLimits(vantrel::ImageFileLimits());
        useDepth(32);
        std::remove(file_.c_str());
    }
    const std::string& written(const std::string& ext, const Bytes& bytes) {
        std::remove(file_.c_str());
        file_ = scratchFile("limits." + ext);
        writeFile(file_, bytes);
        return file_;
    }

private:
    std::string file_;
};

// Each format's header asking for more than the default limits: refused with the sentence that
// names the size, before the loader is reached (which would make the bitmap the header asks for
// before it reads a pixel: 2.5 GiB at 32 bits for the 1080-byte BMP) and before the heap holds
// more than the header.
TEST_F(ImageFileLimitsTest, HeadersAskingForMoreThanTheLimitsAreRefusedBeforeAllocating) {
    Bytes tga = rleTga(8, 6);
    put16(tga, 12, 20000);
    put16(tga, 14, 100);
    BitmapPtr truecolour = picture(24);
    Bytes pcx = saved(truecolour.get(), "pcx");
    put16(pcx, 8, 19999);
    put16(pcx, 10, 99);
    put16(pcx, 66, 20000);
    Bytes lbmFile = lbm(8, 6, false, true);
    putBig16(lbmFile, 20, 20000);
    putBig16(lbmFile, 22, 100);
    const struct {
        const char* what;
        const char* ext;
        Bytes bytes;
        long w, h;
    } rows[] = {
        {"1080-byte run-length BMP, too wide", "bmp", emptyRle8Bmp(32768, 16383), 32768, 16383},
        {"run-length BMP, too tall", "bmp", emptyRle8Bmp(100, 16385), 100, 16385},
        // 12000 by 12000 at four bytes a pixel: 549 MiB.
        {"run-length BMP, too many bytes", "bmp", emptyRle8Bmp(12000, 12000), 12000, 12000},
        {"run-length TGA", "tga", tga, 20000, 100},
        {"24-bit PCX", "pcx", pcx, 20000, 100},
        {"packed ILBM", "lbm", lbmFile, 20000, 100},
    };
    for (const auto& row : rows) {
        const std::string& file = written(row.ext, row.bytes);
        // Asked first: before the limits, the file passed, and a button would decode it.
        ASSERT_EQ(text(vantrel::imageFileProblem(file)), sentence(row.w, row.h)) << row.what;
        long long peak = 0;
        {
            const AllocationWatch watch;
            const Button b(1, 0, 0, file);
            peak = watch.peakBytes();
            EXPECT_EQ(b.image, nullptr) << row.what;
        }
        EXPECT_EQ(text(vantrel::getLastImageFileProblem()), sentence(row.w, row.h)) << row.what;
        // Zero where a memory checker's allocator takes the place of the tests' own.
        EXPECT_LT(peak, kSmallConstant) << row.what;
    }
}

// The bitmap bytes count at the file's depth or the current one, whichever is more: the
// 12000 by 12000 8-bit BMP takes 137 MiB at 8 bits, and passes there.
TEST_F(ImageFileLimitsTest, BitmapBytesCountAtTheLargerOfTheFilesDepthAndTheCurrentOne) {
    const std::string& file = written("bmp", emptyRle8Bmp(12000, 12000));
    useDepth(8);
    EXPECT_EQ(vantrel::imageFileProblem(file), nullptr);
    useDepth(32);
    EXPECT_EQ(text(vantrel::imageFileProblem(file)), sentence(12000, 12000));
}

// Valid 1024 by 512 files of the same kinds load as plain load_bitmap() loads them.
TEST_F(ImageFileLimitsTest, FilesWithinTheLimitsLoadAsLoadBitmapLoadsThem) {
    BitmapPtr face = makeBitmap(1024, 512, makecol(10, 200, 30));
    putpixel(face.get(), 1000, 500, makecol(255, 0, 255));
    const struct {
        const char* what;
        const char* ext;
        Bytes bytes;
    } rows[] = {
        {"run-length BMP", "bmp", rle8Bmp(1024, 512)},
        {"ended run-length BMP", "bmp", emptyRle8Bmp(1024, 512)},
        {"24-bit PCX", "pcx", saved(face.get(), "pcx")},
        {"24-bit TGA", "tga", saved(face.get(), "tga")},
        {"packed PBM", "lbm", lbm(1024, 512, true, true)},
    };
    for (const auto& row : rows) {
        const std::string& file = written(row.ext, row.bytes);
        EXPECT_EQ(vantrel::imageFileProblem(file), nullptr) << row.what;
        PALETTE zeros = {};
        BitmapPtr plain(load_bitmap(file.c_str(), zeros));
        const Button b(1, 0, 0, file);
        ASSERT_NE(plain, nullptr) << row.what;
        ASSERT_NE(b.image, nullptr) << row.what;
        EXPECT_EQ(differences(b.image, plain.get()), "") << row.what;
    }
}

// Sets `limits` through the C++ or the C function, and reads them back through the same.
vantrel::ImageFileLimits setAndRead(const vantrel::ImageFileLimits& limits, bool inC) {
    if (!inC) {
        vantrel::setImageFileLimits(limits);
        return vantrel::getImageFileLimits();
    }
    vantrel_set_image_file_limits(limits.maxWidth, limits.maxHeight, limits.maxBitmapBytes);
    vantrel::ImageFileLimits got;
    vantrel_get_image_file_limits(&got.maxWidth, &got.maxHeight, &got.maxBitmapBytes);
    return got;
}

// The limits the program sets, in C++ and in C, on a 64 by 32 24-bit BMP loaded at 32 bits
// (8192 bytes of bitmap): each one on its own refuses it, or lets it through at its edge.
TEST_F(ImageFileLimitsTest, TheProgramSetsTheLimits) {
    BitmapPtr face = makeBitmap(64, 32, makecol(10, 200, 30));
    const std::string& file = written("bmp", saved(face.get(), "bmp"));
    const struct {
        int maxWidth, maxHeight;
        std::size_t maxBitmapBytes;
        bool refused;
    } rows[] = {
        {64, 32, 8192, false},
        {63, 32, 8192, true},
        {64, 31, 8192, true},
        {64, 32, 8191, true},
        {0, 0, 0, true},
        {-1, 32, 8192, true},
        {INT_MAX, INT_MAX, SIZE_MAX, false},
    };
    for (const auto& row : rows) {
        vantrel::ImageFileLimits set;
        set.maxWidth = row.maxWidth;
        set.maxHeight = row.maxHeight;
        set.maxBitmapBytes = row.maxBitmapBytes;
        for (const bool inC : {false, true}) {
            const std::string what = std::to_string(row.maxWidth) + ", " +
                                     std::to_string(row.maxHeight) + ", " +
                                     std::to_string(row.maxBitmapBytes) + (inC ? " in C" : "");
            const vantrel::ImageFileLimits got = setAndRead(set, inC);
            EXPECT_EQ(got.maxWidth, row.maxWidth) << what;
            EXPECT_EQ(got.maxHeight, row.maxHeight) << what;
            EXPECT_EQ(got.maxBitmapBytes, row.maxBitmapBytes) << what;
            EXPECT_EQ(text(vantrel::imageFileProblem(file)),
                      row.refused ? sentence(64, 32) : "(null)")
                << what;
            const Button b(1, 0, 0, file);
            EXPECT_EQ(b.image == nullptr, row.refused) << what;
        }
    }
    const vantrel::ImageFileLimits defaults = setAndRead(vantrel::ImageFileLimits(), true);
    EXPECT_EQ(defaults.maxWidth, 16384);
    EXPECT_EQ(defaults.maxHeight, 16384);
    EXPECT_EQ(defaults.maxBitmapBytes, std::size_t{256} << 20);
    vantrel_get_image_file_limits(nullptr, nullptr, nullptr);
}

// Why the last load failed is the reason the load met, kept after the file changes and after
// loads that succeed, until the next failure; each thread has its own, and the C function gives
// the same.
TEST_F(ImageFileLimitsTest, TheLastFailedLoadsReasonIsKeptPerThread) {
    BitmapPtr face = makeBitmap(8, 6, makecol(10, 200, 30));
    const Bytes valid = saved(face.get(), "bmp");
    Bytes hostile = valid;
    hostile[0] = 'X';
    const std::string bmp = written("bmp", hostile);
    const Button refused(1, 0, 0, bmp);
    ASSERT_EQ(refused.image, nullptr);
    const std::string signature = "the file does not start with a BMP signature";
    EXPECT_EQ(text(vantrel::getLastImageFileProblem()), signature);
    writeFile(bmp, valid);
    EXPECT_EQ(vantrel::imageFileProblem(bmp), nullptr);
    const Button loaded(2, 0, 0, 5, 5, bmp);
    ASSERT_NE(loaded.image, nullptr);
    EXPECT_EQ(text(vantrel::getLastImageFileProblem()), signature);
    EXPECT_EQ(text(vantrel_get_last_image_file_problem()), signature);

    std::string other, before;
    std::thread([&] {
        before = text(vantrel::getLastImageFileProblem());
        const Button missing(3, 0, 0, scratchFile("missing.tga"));
        other = text(vantrel::getLastImageFileProblem());
    }).join();
    EXPECT_EQ(before, "(null)");
    EXPECT_EQ(other, "the file cannot be opened");
    EXPECT_EQ(text(vantrel::getLastImageFileProblem()), signature);

    // A format the library does not check, which Allegro has no loader for.
    const std::string png = written("png", Bytes(40, 0xA5));
    EXPECT_EQ(vantrel::imageFileProblem(png), nullptr);
    const Button unread(4, 0, 0, png);
    EXPECT_EQ(unread.image, nullptr);
    EXPECT_EQ(text(vantrel::getLastImageFileProblem()),
              "Allegro's loader made no bitmap of the file (out of memory, or a format it does "
              "not read)");
}

}  // namespace
