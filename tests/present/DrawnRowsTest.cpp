// SPDX-License-Identifier: Zlib
#include <vantrel/present/DrawnRows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/Fixtures.h"

namespace {

using vantrel::detail::DrawnRows;
using namespace testing_support;

// The rows of a 20x16 bitmap that one drawing call writes, as a string: '#' for a row marked
// written, '.' for one not.
std::string rowsWritten(BITMAP* target, const std::function<void(BITMAP*)>& draw) {
    DrawnRows drawn(target);
    draw(target);
    drawn.settle();
    std::string rows;
    for (int y = 0; y < target->h; ++y) {
        rows += drawn.written(y) ? '#' : '.';
    }
    return rows;
}

// Each drawing function marks the rows it writes, however far it reaches past the bitmap's
// edges; those whose rows do not follow plainly from their arguments mark every row; reading
// the bitmap marks none.
TEST(DrawnRows, MarksTheRowsEachDrawingFunctionWrites) {
    useDepth(32);
    BitmapPtr sprite = makeBitmap(4, 3, makecol(1, 2, 3));
    BitmapPtr other = makeBitmap(20, 16, makecol(4, 5, 6));
    BitmapPtr palettedSprite(create_bitmap_ex(8, 4, 5));
    clear_to_color(palettedSprite.get(), 7);
    struct Case {
        const char* what;
        std::function<void(BITMAP*)> draw;
        const char* rows;
    };
    const Case cases[] = {
        {"nothing", [](BITMAP*) {}, "................"},
        {"putpixel", [](BITMAP* b) { putpixel(b, 3, 2, 9); }, "..#............."},
        {"hline", [](BITMAP* b) { hline(b, 0, 5, 19, 9); }, ".....#.........."},
        {"vline", [](BITMAP* b) { vline(b, 4, 9, 6, 9); }, "......####......"},
        {"rect", [](BITMAP* b) { rect(b, 1, 3, 8, 5, 9); }, "...###.........."},
        {"rectfill past the top", [](BITMAP* b) { rectfill(b, 1, -5, 8, 1, 9); },
         "##.............."},
        {"line", [](BITMAP* b) { line(b, 0, 14, 19, 12, 9); }, "............###."},
        {"draw_sprite", [&](BITMAP* b) { draw_sprite(b, sprite.get(), 2, 7); }, ".......###......"},
        {"draw_sprite past the bottom", [&](BITMAP* b) { draw_sprite(b, sprite.get(), 2, 14); },
         "..............##"},
        {"draw_sprite wholly below", [&](BITMAP* b) { draw_sprite(b, sprite.get(), 2, 40); },
         "................"},
        {"a paletted sprite", [&](BITMAP* b) { draw_sprite(b, palettedSprite.get(), 0, 1); },
         ".#####.........."},
        {"masked_blit into it", [&](BITMAP* b) { masked_blit(sprite.get(), b, 0, 0, 5, 10, 4, 2); },
         "..........##...."},
        {"blit into it", [&](BITMAP* b) { blit(other.get(), b, 0, 0, 0, 4, 20, 3); },
         "....###........."},
        {"blit from it", [&](BITMAP* b) { blit(b, other.get(), 0, 0, 0, 0, 20, 16); },
         "................"},
        {"textout", [](BITMAP* b) { textout_ex(b, font, "ab", 0, 6, 9, -1); }, "......########.."},
        {"circlefill", [](BITMAP* b) { circlefill(b, 10, 2, 1, 9); }, "################"},
        {"clear_to_color", [](BITMAP* b) { clear_to_color(b, 9); }, "################"},
    };
    for (const Case& c : cases) {
        BitmapPtr target = makeBitmap(20, 16);
        EXPECT_EQ(rowsWritten(target.get(), c.draw), c.rows) << c.what;
    }
}

// Watched drawing gives the same pixels as unwatched drawing, and afterwards the bitmap has its
// own table of functions back.
TEST(DrawnRows, DrawsTheSamePixelsAndGivesTheBitmapBack) {
    for (int depth : {8, 15, 16, 24, 32}) {
        useDepth(depth);
        BitmapPtr sprite = makeBitmap(6, 6, makecol(200, 10, 10));
        putpixel(sprite.get(), 2, 2, bitmap_mask_color(sprite.get()));
        const auto draw = [&](BITMAP* b) {
            draw_sprite(b, sprite.get(), 3, 4);
            rect(b, 0, 0, 19, 15, makecol(10, 200, 10));
            textout_centre_ex(b, font, "x", 10, 8, makecol(10, 10, 200), -1);
        };
        BitmapPtr watched = makeBitmap(20, 16);
        BitmapPtr plain = makeBitmap(20, 16);
        GFX_VTABLE* own = watched->vtable;
        {
            DrawnRows drawn(watched.get());
            EXPECT_NE(watched->vtable, own);
            draw(watched.get());
        }
        EXPECT_EQ(watched->vtable, own) << depth;
        draw(plain.get());
        EXPECT_EQ(differences(watched.get(), plain.get()), "") << depth;
    }
}

// Drawing from another thread, or after the rows are settled, still draws, but is late: its rows
// are not counted as drawn before settling.
TEST(DrawnRows, DrawingFromAnotherThreadOrAfterSettlingIsLate) {
    useDepth(32);
    BitmapPtr target = makeBitmap(20, 16);
    {
        DrawnRows drawn(target.get());
        putpixel(target.get(), 1, 2, 9);
        std::thread([&target] { putpixel(target.get(), 1, 4, 9); }).join();
        drawn.settle();
        EXPECT_TRUE(drawn.drawnSince());
        EXPECT_TRUE(drawn.written(2));
        EXPECT_FALSE(drawn.written(4));
    }
    {
        DrawnRows drawn(target.get());
        putpixel(target.get(), 1, 2, 9);
        drawn.settle();
        EXPECT_FALSE(drawn.drawnSince());
        putpixel(target.get(), 1, 6, 9);
        EXPECT_TRUE(drawn.drawnSince());
        EXPECT_FALSE(drawn.written(6));
    }
    EXPECT_EQ(getpixel(target.get(), 1, 4), 9);
    EXPECT_EQ(getpixel(target.get(), 1, 6), 9);
}

// While watched, acquiring the bitmap holds it for one thread, as often as that thread likes;
// another thread's acquire_bitmap() waits until it is released as often.
TEST(DrawnRows, AcquiringTheBitmapHoldsOtherThreadsOff) {
    useDepth(32);
    BitmapPtr target = makeBitmap(20, 16);
    DrawnRows drawn(target.get());
    std::atomic<bool> acquired{false};
    acquire_bitmap(target.get());
    acquire_bitmap(target.get());
    std::thread other([&] {
        acquire_bitmap(target.get());
        acquired = true;
        release_bitmap(target.get());
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(acquired);
    release_bitmap(target.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(acquired) << "still acquired once";
    release_bitmap(target.get());
    other.join();
    EXPECT_TRUE(acquired);
}

// While one watch is on, another, and one over a bitmap too tall to tell its rows apart, mark
// every row and leave their bitmaps alone.
TEST(DrawnRows, AWatchItCannotKeepMarksEveryRow) {
    useDepth(32);
    BitmapPtr first = makeBitmap(20, 16);
    BitmapPtr second = makeBitmap(20, 16);
    BitmapPtr tall = makeBitmap(1, 4097);
    {
        DrawnRows outer(first.get());
        EXPECT_EQ(rowsWritten(second.get(), [](BITMAP*) {}), std::string(16, '#'));
    }
    GFX_VTABLE* own = tall->vtable;
    DrawnRows drawn(tall.get());
    EXPECT_EQ(tall->vtable, own);
    drawn.settle();
    EXPECT_TRUE(drawn.written(4096));
    EXPECT_EQ(rowsWritten(second.get(), [](BITMAP*) {}), std::string(16, '.'));
}

}  // namespace
