// SPDX-License-Identifier: Zlib
#include <vantrel/present/PointerLock.h>

#include <gtest/gtest.h>

#include <allegro/internal/aintern.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/Fixtures.h"

namespace {

using vantrel::detail::lockPointerOut;
using vantrel::detail::plainTable;
using vantrel::detail::PointerHold;
using namespace testing_support;

// A bitmap given the pointer lock draws as before, at every depth, and its table counts as
// Allegro's own; one of another kind of table keeps it.
TEST(PointerLock, KeepsAllegrosDrawing) {
    for (int depth : {8, 15, 16, 24, 32}) {
        useDepth(depth);
        BitmapPtr locked = makeBitmap(20, 16, makecol(10, 20, 30));
        BitmapPtr plain = copyOf(locked.get());
        BitmapPtr sprite = makeBitmap(6, 5, makecol(200, 0, 0));
        putpixel(sprite.get(), 2, 2, bitmap_mask_color(sprite.get()));
        lockPointerOut(locked.get());
        EXPECT_NE(locked->vtable, plain->vtable) << depth << "-bit: the lock is given";
        EXPECT_EQ(plainTable(locked->vtable, depth), _get_vtable(depth)) << depth << "-bit";
        for (BITMAP* b : {locked.get(), plain.get()}) {
            const PointerHold hold(b);
            EXPECT_EQ(PointerHold::heldOn(b), b == locked.get()) << depth << "-bit";
            rect(b, 1, 1, 12, 9, makecol(255, 255, 255));
            draw_sprite(b, sprite.get(), 3, 4);
            textout_ex(b, font, "ab", 2, 6, makecol(0, 255, 0), -1);
        }
        EXPECT_FALSE(PointerHold::heldOn(locked.get())) << depth << "-bit: let go";
        EXPECT_EQ(differences(locked.get(), plain.get()), "") << depth << "-bit";
    }
    useDepth(32);
    BitmapPtr own = makeBitmap(4, 4);
    GFX_VTABLE table = *own->vtable;
    own->vtable = &table;
    lockPointerOut(own.get());
    EXPECT_EQ(own->vtable, &table) << "a table of the host's own";
    EXPECT_EQ(plainTable(&table, 32), nullptr);
}

// While one thread holds the lock, another thread acquiring the bitmap (as Allegro's mouse timer
// does before it redraws the pointer) waits until it is let go.
TEST(PointerLock, KeepsOtherThreadsWaiting) {
    useDepth(32);
    BitmapPtr b = makeBitmap(8, 8);
    lockPointerOut(b.get());
    std::atomic<bool> acquired{false};
    std::thread timer;
    {
        const PointerHold hold(b.get());
        timer = std::thread([&] {
            acquire_bitmap(b.get());
            acquired = true;
            release_bitmap(b.get());
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(acquired.load()) << "acquired while the lock was held";
    }
    timer.join();
    EXPECT_TRUE(acquired.load());
}

}  // namespace
