// SPDX-License-Identifier: Zlib
#include <gtest/gtest.h>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The pixel comparison every drawing test relies on must name the right pixels.
TEST(Differences, NamesTheDifferingPixelsByColumnAndRow) {
    useDepth(32);
    BitmapPtr a = makeBitmap(7, 3, makecol(0, 0, 0));
    BitmapPtr b = copyOf(a.get());
    EXPECT_EQ(differences(a.get(), b.get()), "");

    // Column 6 and row 2 are the last of a 7x3 bitmap, so a scan that stops one short misses a
    // pixel, and a report with x and y swapped cannot contain "(6,1)".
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
    // Both sizes hold 12 pixels, so the two dimensions must be compared one by one. The temporary
    // lives until the statement ends.
    EXPECT_EQ(differences(a.get(), makeBitmap(3, 4).get()), "size 4x3, expected 3x4");
    BitmapPtr b(create_bitmap_ex(16, 4, 3));
    EXPECT_EQ(differences(a.get(), b.get()), "depth 32, expected 16");
}

}  // namespace
