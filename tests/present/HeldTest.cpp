// SPDX-License-Identifier: Zlib
#include <vantrel/present/Held.h>

#include <gtest/gtest.h>

#include <string>

#include "support/Fixtures.h"

namespace {

using vantrel::detail::Columns;
using vantrel::detail::Row;
using vantrel::detail::screenHolds;
using namespace testing_support;

struct Case {
    const char* what;
    Row kind;
    // Changes the screen after it was made to hold the buffer's row 1; `mask` is the mask colour.
    void (*change)(BITMAP* screen, int mask);
    bool held;
};

// A row of 40 pixels in which the buffer's pixels 10 to 19 are the mask colour and the others
// vary; the screen starts with the row exactly as the buffer has it.
TEST(ScreenHolds, TellsWhetherSendingARowWouldChangeTheScreen) {
    const Case cases[] = {
        {"the same row, copied", Row::Copy, [](BITMAP*, int) {}, true},
        {"a pixel changed, copied", Row::Copy, [](BITMAP* s, int) { putpixel(s, 25, 1, 3); },
         false},
        {"a pixel changed left of the columns", Row::Copy,
         [](BITMAP* s, int) { putpixel(s, 2, 1, 3); }, true},
        {"a pixel changed at the last column", Row::Copy,
         [](BITMAP* s, int) { putpixel(s, 34, 1, 3); }, false},
        {"a pixel changed under a masked pixel, masked", Row::Masked,
         [](BITMAP* s, int) { putpixel(s, 15, 1, 3); }, true},
        {"a pixel changed under a masked pixel, copied", Row::Copy,
         [](BITMAP* s, int) { putpixel(s, 15, 1, 3); }, false},
        {"a pixel changed beside the masked ones, masked", Row::Masked,
         [](BITMAP* s, int) { putpixel(s, 20, 1, 3); }, false},
        {"another row changed", Row::Copy, [](BITMAP* s, int) { hline(s, 0, 2, 39, 3); }, true},
        {"colour 0 over colour 0", Row::Clear, [](BITMAP* s, int) { hline(s, 0, 1, 39, 0); }, true},
        {"colour 0 over a pixel of another", Row::Clear,
         [](BITMAP* s, int) {
             hline(s, 0, 1, 39, 0);
             putpixel(s, 33, 1, 3);
         },
         false},
        {"left out", Row::Skip, [](BITMAP* s, int) { hline(s, 0, 1, 39, 3); }, true},
    };
    for (int depth : {8, 15, 16, 24, 32}) {
        useDepth(depth);
        BitmapPtr buffer = makeBitmap(40, 4);
        const int mask = bitmap_mask_color(buffer.get());
        for (int x = 0; x < 40; ++x) {
            putpixel(buffer.get(), x, 1, x >= 10 && x < 20 ? mask : makecol(x * 6, 200, 40 + x));
        }
        for (const Case& c : cases) {
            BitmapPtr screenBitmap = makeBitmap(40, 4, makecol(9, 9, 9));
            blit(buffer.get(), screenBitmap.get(), 0, 1, 0, 1, 40, 1);
            c.change(screenBitmap.get(), mask);
            const ScreenStandIn standIn(screenBitmap.get());
            EXPECT_EQ(screenHolds(buffer.get(), 1, c.kind, Columns{5, 35}), c.held)
                << depth << "-bit, " << c.what;
        }
    }
}

}  // namespace
