// SPDX-License-Identifier: Zlib
// The file constructors read a file once, no further than its header can need, and only when it
// is a regular file; Allegro decodes the very bytes that were checked, so a file that changes
// meanwhile cannot slip past the check; and no failure leaks memory or a descriptor.
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <thread>

#include "support/Allocations.h"
#include "support/Fixtures.h"
#include "support/ImageFiles.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace testing_support;

namespace {

class ImageFileReadTest : public testing::Test {
protected:
    void SetUp() override { useDepth(32); }
    void TearDown() override {
        // Newest first, so that a folder is empty by the time it is removed.
        for (auto f = made_.rbegin(); f != made_.rend(); ++f) {
            std::remove(f->c_str());
#ifdef __linux__
            rmdir(f->c_str());
#endif
        }
    }
    std::string made(const std::string& name) {
        return kept(scratchFile(name));
    }
    // `path`, to be removed at the end.
    std::string kept(const std::string& path) {
        made_.push_back(path);
        return path;
    }
    std::string written(const std::string& name, const Bytes& bytes) {
        const std::string file = made(name);
        writeFile(file, bytes);
        return file;
    }

private:
    std::vector<std::string> made_;
};

#ifdef __linux__

// The heap a load may take beyond the bytes it reads: the file name, the holders, the buffers.
constexpr long long kSmallConstant = 96 * 1024;

// Four ways of making a button from a file, each run once.
const std::function<void(const std::string&)> kFileOperations[] = {
    [](const std::string& f) { const Button b(1, 2, 3, f); },
    [](const std::string& f) { const Button b(1, 2, 3, 20, 10, f); },
    [](const std::string& f) {
        GuiManager gui(nullptr);
        gui.addButton(1, 2, 3, f);
    },
    [](const std::string& f) {
        GuiManager gui(nullptr);
        gui.addButton(1, 2, 3, 20, 10, f);
    },
};

// Each allocation in turn fails inside each file constructor and addButton overload, for a
// format decoded from memory and for LBM, decoded from a private copy: nothing is left held.
// (Linux only: there the library's allocations go through the tests' operator new, and
// /proc/self/fd lists the descriptors; a Windows DLL keeps its own.)
TEST_F(ImageFileReadTest, NoFailedAllocationLeaksMemoryOrADescriptor) {
    const std::string files[] = {written("fail.bmp", rle8Bmp(8, 6)),
                                 written("fail.lbm", lbm(8, 6, false, true)),
                                 written("fail.tga", rleTga(8, 6))};
    for (const std::string& file : files) {
        for (const auto& operation : kFileOperations) {
            for (int n = 1;; ++n) {
                const int descriptors = openDescriptors();
                bool failed = false;
                int held = 0, asked = 0;
                {
                    const AllocationWatch watch(n);
                    try {
                        operation(file);
                    } catch (const std::bad_alloc&) {
                    }
                    failed = watch.failed();
                    held = watch.held();
                    asked = watch.asked();
                }
                EXPECT_EQ(held, 0) << file << ", allocation " << n;
                EXPECT_EQ(openDescriptors(), descriptors) << file << ", allocation " << n;
                if (!failed) {
                    if (asked == 0) {
                        GTEST_SKIP() << "a memory checker's allocator takes the place of the "
                                        "tests' own: nothing is watched";
                    }
                    EXPECT_GT(n, 2) << file << ": the operation allocated almost nothing";
                    break;
                }
            }
        }
    }
}

// Anything but a regular file is refused at once, before a byte of it is read: a FIFO without a
// writer would block the open or the read forever, a device never ends.
TEST_F(ImageFileReadTest, OnlyRegularFilesAreRead) {
    const std::string fifo = made("fifo.bmp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string other = made("fifo.png");
    ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
    const std::string directory = made("folder.tga");
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    const std::string zero = made("zero.tga");
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    const std::string device = made("null.lbm");
    ASSERT_EQ(symlink("/dev/null", device.c_str()), 0);
    for (const std::string& file : {fifo, other, directory, zero, device}) {
        const Button sized(1, 0, 0, file);
        const Button explicitSize(2, 0, 0, 5, 5, file);
        EXPECT_EQ(sized.image, nullptr) << file;
        EXPECT_EQ(explicitSize.image, nullptr) << file;
        const char* problem = vantrel::imageFileProblem(file);
        EXPECT_STREQ(problem, "the file is not a regular file (a directory, device or pipe)");
    }
    EXPECT_STREQ(vantrel::imageFileProblem(made("missing.bmp")), "the file cannot be opened");
}

// A '#' in a name that opens as a file is part of the file's name, as for load_bitmap(); only a
// name that opens as nothing names an object in a datafile (cut at the last '#', or, with a
// leading '#', in the program's own appended datafile: the tests have none).
TEST_F(ImageFileReadTest, NamesWithAHashLoadAsLoadBitmapLoadsThem) {
    BitmapPtr face = makeBitmap(12, 7, makecol(10, 200, 30));
    putpixel(face.get(), 3, 4, makecol(255, 0, 255));
    ASSERT_EQ(mkdir(made("d#1").c_str(), 0700), 0);
    const struct {
        std::string file;
        const char* ext;
        bool written;
    } rows[] = {
        {scratchFile("a#b.bmp"), "bmp", true},        {scratchFile("d#1/c.bmp"), "bmp", true},
        {scratchFile("x#y#z.pcx"), "pcx", true},      {"#" + scratchFile("lead.tga"), "tga", true},
        {scratchFile("e#f.lbm"), "lbm", true},        {scratchFile("v#w.png"), "png", true},
        {scratchFile("missing#x.bmp"), "bmp", false},
    };
    for (const auto& row : rows) {
        const std::string ext = row.ext;
        if (row.written) {
            writeFile(kept(row.file), ext == "lbm"   ? lbm(12, 7, false, true)
                                      : ext == "png" ? Bytes(40, 0xA5)
                                                     : saved(face.get(), ext));
        }
        BitmapPtr plain(load_bitmap(row.file.c_str(), nullptr));
        const Button b(1, 0, 0, row.file);
        const char* problem = vantrel::imageFileProblem(row.file);
        // No loader for PNG is registered here: both fail, after the file is found regular.
        const bool loads = row.written && ext != "png";
        ASSERT_EQ(plain != nullptr, loads) << row.file;
        ASSERT_EQ(b.image != nullptr, loads) << row.file << ": " << problem;
        EXPECT_EQ(problem == nullptr, row.written) << row.file << ": " << problem;
        if (loads) {
            EXPECT_EQ(differences(b.image, plain.get()), "") << row.file;
        }
    }
    EXPECT_STREQ(vantrel::imageFileProblem(rows[6].file), "the file cannot be opened");
}

// A file of which a load may hold only a part on the heap: `before`, then a hole of `hole` bytes
// (as in a sparse file), then `after`.
struct PartlyHeld {
    std::string what;
    const char* ext;
    Bytes before;
    long long hole;
    Bytes after;
    // The most bytes the heap may hold at once during the load.
    long long heap;
};

// A valid 16x16 BMP at the start of a 4 GiB sparse file, and one followed by a megabyte of junk:
// only what the header's dimensions can need is read.
std::vector<PartlyHeld> bmpsWithMoreAfterThem() {
    BitmapPtr face = makeBitmap(16, 16, makecol(10, 200, 30));
    putpixel(face.get(), 3, 4, makecol(255, 0, 255));
    const Bytes bytes = saved(face.get(), "bmp");
    Bytes junk = bytes;
    junk.resize(bytes.size() + (1 << 20), 0xA5);
    const long long size = static_cast<long long>(bytes.size());
    return {{"a BMP at the start of a 4 GiB sparse file",
             "bmp",
             bytes,
             (4LL << 30) - size,
             {},
             size + kSmallConstant},
            {"a BMP followed by a megabyte of junk", "bmp", junk, 0, {}, size + kSmallConstant}};
}

// An uncompressed image's pixel rows go from the open file to Allegro's loader as it decodes
// them: the heap holds the headers and one piece of the rows, never the file's 3 MiB.
std::vector<PartlyHeld> uncompressedRows() {
    BitmapPtr face = makeBitmap(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            putpixel(face.get(), x, y, makecol(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
        }
    }
    std::vector<PartlyHeld> rows;
    for (const char* ext : {"bmp", "tga", "pcx"}) {
        rows.push_back({std::string("uncompressed rows of ") + ext,
                        ext,
                        saved(face.get(), ext),
                        0,
                        {},
                        kSmallConstant});
    }
    return rows;
}

// A valid LBM with a long chunk that the loader passes over (an annotation, before the colour map
// or between it and the body, of odd length or not, or a hole in a sparse file): the copy the
// loader reads is written as the file is read, so the heap never holds the file.
std::vector<PartlyHeld> lbmsWithALongOtherChunk() {
    const std::size_t cmapAt = 40, bodyAt = cmapAt + 8 + 768;
    const struct {
        std::size_t at;
        std::size_t length;
        // Whether the chunk's content is a hole in a sparse file.
        bool hole;
    } chunks[] = {{cmapAt, 70001, false},
                  {cmapAt, 300000, false},
                  {bodyAt, 70001, false},
                  {bodyAt, 300000, false},
                  {cmapAt, (16 << 20) + 1, true}};
    const Bytes image = lbm(12, 7, false, true);
    std::vector<PartlyHeld> rows;
    for (const auto& chunk : chunks) {
        PartlyHeld row = {"an LBM with " + std::to_string(chunk.length) + " other bytes at " +
                              std::to_string(chunk.at),
                          "lbm",
                          Bytes(image.begin(), image.begin() + static_cast<long>(chunk.at)),
                          0,
                          Bytes(image.begin() + static_cast<long>(chunk.at), image.end()),
                          kSmallConstant};
        for (const char c : {'A', 'N', 'N', 'O'}) {
            row.before.push_back(static_cast<unsigned char>(c));
        }
        for (int shift = 24; shift >= 0; shift -= 8) {
            row.before.push_back(static_cast<unsigned char>(chunk.length >> shift & 0xFF));
        }
        const std::size_t padded = chunk.length + (chunk.length & 1);
        if (chunk.hole) {
            row.hole = static_cast<long long>(padded);
        } else {
            row.before.resize(row.before.size() + padded, 'x');
        }
        rows.push_back(row);
    }
    return rows;
}

// Each file above loads as load_bitmap() loads it, and the heap never holds more of it than the
// row allows.
TEST_F(ImageFileReadTest, ALoadHoldsOnTheHeapOnlyWhatItMust) {
    std::vector<PartlyHeld> rows = bmpsWithMoreAfterThem();
    for (const auto& more : {uncompressedRows(), lbmsWithALongOtherChunk()}) {
        rows.insert(rows.end(), more.begin(), more.end());
    }
    bool watched = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PartlyHeld& row = rows[i];
        const std::string file = written("held" + std::to_string(i) + "." + row.ext, row.before);
        ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(row.before.size()) + row.hole), 0);
        if (!row.after.empty()) {
            FILE* f = std::fopen(file.c_str(), "ab");
            ASSERT_NE(f, nullptr);
            std::fwrite(row.after.data(), 1, row.after.size(), f);
            std::fclose(f);
        }
        BitmapPtr plain(load_bitmap(file.c_str(), nullptr));
        ASSERT_NE(plain, nullptr) << row.what;
        long long peak = 0;
        {
            const AllocationWatch watch;
            const Button b(1, 0, 0, file);
            peak = watch.peakBytes();
            ASSERT_NE(b.image, nullptr) << row.what << ": " << vantrel::imageFileProblem(file);
            EXPECT_EQ(differences(b.image, plain.get()), "") << row.what;
        }
        EXPECT_EQ(vantrel::imageFileProblem(file), nullptr) << row.what;
        // Zero where a memory checker's allocator takes the place of the tests' own.
        if (peak != 0) {
            watched = true;
            EXPECT_LT(peak, row.heap) << row.what;
        }
    }
    if (!watched) {
        GTEST_SKIP() << "a memory checker's allocator takes the place of the tests' own";
    }
}

// A header claiming 8000 by 8000 pixels (within the default limits) over a small file reserves no
// more than the file.
TEST_F(ImageFileReadTest, AClaimedSizeReservesNoMoreThanTheFileHolds) {
    BitmapPtr face = makeBitmap(8, 6);
    Bytes bytes = saved(face.get(), "bmp");
    put32(bytes, 18, 8000);
    put32(bytes, 22, 8000);
    const std::string file = written("claims.bmp", bytes);
    long long peak = 0;
    {
        const AllocationWatch watch;
        const Button b(1, 0, 0, file);
        peak = watch.peakBytes();
        EXPECT_EQ(b.image, nullptr);
    }
    if (peak == 0) {
        GTEST_SKIP() << "a memory checker's allocator takes the place of the tests' own";
    }
    EXPECT_LT(peak, static_cast<long long>(bytes.size()) + kSmallConstant);
}

// A file changing under the constructor: another thread swaps a valid file with a hostile one
// (by rename(), as a download or mod manager would, or by rewriting the colour map's length in
// place) as fast as it can. Every load gives the valid image or none, and the host lives.
struct Swap {
    const char* what;
    const char* ext;
    Bytes valid;
    Bytes hostile;
    bool inPlace;
};

void swapUntil(const std::atomic<bool>& stop, const Swap& s, const std::string& file,
               const std::string& validFile, const std::string& hostileFile) {
    const std::string spare = file + ".next";
    const int fd = s.inPlace ? open(file.c_str(), O_WRONLY) : -1;
    for (bool hostile = true; !stop; hostile = !hostile) {
        const Bytes& bytes = hostile ? s.hostile : s.valid;
        if (s.inPlace) {
            // The two files differ only in their first bytes.
            EXPECT_EQ(pwrite(fd, bytes.data(), 64, 0), 64);
        } else {
            unlink(spare.c_str());
            EXPECT_EQ(link((hostile ? hostileFile : validFile).c_str(), spare.c_str()), 0);
            EXPECT_EQ(rename(spare.c_str(), file.c_str()), 0);
        }
    }
    if (fd >= 0) {
        close(fd);
    }
    unlink(spare.c_str());
}

TEST_F(ImageFileReadTest, AFileSwappedWhileLoadingGivesTheValidImageOrNone) {
    Bytes tga = rleTga(8, 6);
    put16(tga, 5, 65535);
    Bytes lbmFile = lbm(8, 6, false, true);
    put32(lbmFile, 44, 0xFAFF0200);  // big-endian 0x0002FFFA: 65 534 entries
    BitmapPtr face = makeBitmap(8, 6, makecol(10, 200, 30));
    const Bytes rows = saved(face.get(), "tga");
    Bytes mapped = rows;
    mapped[1] = 1;  // a colour map, of 65 535 entries
    put16(mapped, 5, 65535);
    const Swap swaps[] = {
        {"TGA by rename", "tga", rleTga(8, 6), tga, false},
        {"TGA in place", "tga", rleTga(8, 6), tga, true},
        {"uncompressed TGA in place", "tga", rows, mapped, true},
        {"LBM by rename", "lbm", lbm(8, 6, false, true), lbmFile, false},
        {"LBM in place", "lbm", lbm(8, 6, false, true), lbmFile, true},
    };
    for (const Swap& s : swaps) {
        const std::string validFile = written(std::string("valid.") + s.ext, s.valid);
        const std::string hostileFile = written(std::string("hostile.") + s.ext, s.hostile);
        BitmapPtr expected(load_bitmap(validFile.c_str(), nullptr));
        ASSERT_NE(expected, nullptr) << s.what;
        const std::string file = written(std::string("race.") + s.ext, s.valid);
        made(file + ".next");
        std::atomic<bool> stop(false);
        std::thread swapper(swapUntil, std::cref(stop), std::cref(s), file, validFile, hostileFile);
        // The swapper may sit descheduled on the hostile file for longer than many loads take on
        // a loaded machine, so the loads go on past 400 until one has caught the valid file.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int loaded = 0;
        for (int i = 0; i < 400 || (loaded == 0 && std::chrono::steady_clock::now() < deadline);
             ++i) {
            const Button b(1, 0, 0, file);
            if (b.image != nullptr) {
                ++loaded;
                EXPECT_EQ(differences(b.image, expected.get()), "") << s.what;
            }
        }
        stop = true;
        swapper.join();
        EXPECT_GT(loaded, 0) << s.what << ": never caught the valid file";
    }
}

#endif

}  // namespace
