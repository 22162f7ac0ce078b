// SPDX-License-Identifier: Zlib
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "support/Allocations.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The pixel comparison every drawing test relies on must name the right pixels.
TEST(Differences, NamesTheDifferingPixelsByColumnAndRow) {
    useDepth(32);
    BitmapPtr a = makeBitmap(7, 3, makecol(0, 0, 0));
    BitmapPtr b = copyOf(a.get());
    EXPECT_EQ(differences(a.get(), b.get()), "");

    putpixel(b.get(), 6, 1, makecol(255, 255, 255));
    putpixel(b.get(), 0, 2, makecol(255, 255, 255));
    const std::string found = differences(a.get(), b.get());
    EXPECT_NE(found.find("(6,1) is 0x0, expected 0xffffff"), std::string::npos) << found;
    EXPECT_NE(found.find("(0,2)"), std::string::npos) << found;
    EXPECT_NE(found.find("2 pixel(s) differ"), std::string::npos) << found;
}

TEST(Differences, ReportsSizeAndDepthMismatches) {
    useDepth(32);
    BitmapPtr a = makeBitmap(4, 3);
    EXPECT_EQ(differences(a.get(), makeBitmap(3, 4).get()), "size 4x3, expected 3x4");
    BitmapPtr b(create_bitmap_ex(16, 4, 3));
    EXPECT_EQ(differences(a.get(), b.get()), "depth 32, expected 16");
}

// The counts the allocation tests and the benchmarks read: blocks and bytes asked for, blocks
// still held, and the failing allocation.
TEST(AllocationWatch, CountsWhatIsAskedForAndHeld) {
    struct Case {
        std::size_t sizes[3];
        int failing;
        int asked;
        long long askedBytes;
        bool failed;
    };
    const Case cases[] = {
        {{1, 16, 1000}, 0, 3, 1017, false},
        {{0, 8, 64}, 0, 3, 72, false},
        {{24, 40, 56}, 2, 2, 24, true},
    };
    for (const Case& c : cases) {
        const AllocationWatch watch(c.failing);
        std::unique_ptr<char[]> kept[3];
        try {
            for (int i = 0; i < 3; ++i) {
                kept[i].reset(new char[c.sizes[i]]);
            }
        } catch (const std::bad_alloc&) {
        }
        if (watch.asked() == 0) {
            GTEST_SKIP()
                << "valgrind's allocator takes the place of the tests' own: nothing is watched";
        }
        EXPECT_EQ(watch.asked(), c.asked);
        EXPECT_EQ(watch.askedBytes(), c.askedBytes);
        EXPECT_EQ(watch.failed(), c.failed);
        EXPECT_EQ(watch.held(), c.failed ? 1 : 3);
        kept[0].reset();
        EXPECT_EQ(watch.held(), c.failed ? 0 : 2);
        EXPECT_EQ(watch.askedBytes(), c.askedBytes);
    }
}

// The standard library allocates through the nothrow forms too (libstdc++ 14's temporary
// buffers, which GoogleTest's sorting uses) and frees with the plain operator delete: the two must
// agree, and the nothrow form answers a watched failure with a null pointer.
TEST(AllocationWatch, CountsTheNothrowFormsAlike) {
    const AllocationWatch watch(2);
    void* first = ::operator new(32, std::nothrow);
    void* second = ::operator new(32, std::nothrow);
    const int asked = watch.asked();
    const int heldWithBoth = watch.held();
    ::operator delete(first);
    const int heldAfter = watch.held();
    ::operator delete(second, std::nothrow);
    if (asked == 0) {
        GTEST_SKIP()
            << "valgrind's allocator takes the place of the tests' own: nothing is watched";
    }
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(watch.failed());
    EXPECT_EQ(heldWithBoth, 1);
    EXPECT_EQ(heldAfter, 0);
}

}  // namespace
