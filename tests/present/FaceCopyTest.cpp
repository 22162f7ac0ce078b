// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// A face of 37x11 pixels (an odd width, so that no copy many pixels at a time ends on a round
// count) of varied colours with mask-coloured pixels scattered over it.
BitmapPtr patternedFace() {
    BitmapPtr face = makeBitmap(37, 11);
    for (int y = 0; y < face->h; ++y) {
        for (int x = 0; x < face->w; ++x) {
            const bool masked = (x * 7 + y * 3) % 5 == 0;
            putpixel(face.get(), x, y,
                     masked ? bitmap_mask_color(face.get())
                            : makecol((x * 40) % 256, (y * 60) % 256, 90 + x + y));
        }
    }
    return face;
}

// A destination of 60x40 whose pixels differ from each other, so that a pixel written that
// should not be shows.
BitmapPtr patternedDestination() {
    BitmapPtr dest = makeBitmap(60, 40);
    for (int y = 0; y < dest->h; ++y) {
        for (int x = 0; x < dest->w; ++x) {
            putpixel(dest.get(), x, y, makecol((x * 9) % 256, (y * 13) % 256, 200));
        }
    }
    return dest;
}

struct Case {
    const char* what;
    int x, y;
    // Prepares the destination (its clipping, say) and gives the bitmap to draw on.
    std::function<BITMAP*(BITMAP* dest, BitmapPtr& keep)> target;
};

BITMAP* whole(BITMAP* dest, BitmapPtr&) {
    return dest;
}

// A button's image face is drawn exactly as draw_sprite() draws it, at every depth, wherever it
// lands and whatever it is drawn onto.
TEST(FaceCopy, DrawsTheFaceAsDrawSpriteDoes) {
    const auto clipped = [](BITMAP* dest, BitmapPtr&) {
        set_clip_rect(dest, 7, 5, 41, 30);
        return dest;
    };
    const auto sub = [](BITMAP* dest, BitmapPtr& keep) {
        keep.reset(create_sub_bitmap(dest, 5, 3, 40, 30));
        return keep.get();
    };
    const auto clippedSub = [](BITMAP* dest, BitmapPtr& keep) {
        keep.reset(create_sub_bitmap(dest, 5, 3, 40, 30));
        set_clip_rect(keep.get(), 3, 2, 30, 20);
        return keep.get();
    };
    const auto unclipped = [](BITMAP* dest, BitmapPtr&) {
        set_clip_state(dest, FALSE);
        return dest;
    };
    const Case cases[] = {
        {"inside", 10, 12, whole},
        {"over the left edge", -20, 5, whole},
        {"over the right edge", 40, 5, whole},
        {"over the top edge", 10, -6, whole},
        {"over the bottom edge", 10, 35, whole},
        {"over a corner", -30, -8, whole},
        {"wholly outside", 70, 50, whole},
        {"wholly left", -37, 0, whole},
        {"far away", -(1 << 27), 1 << 27, whole},
        {"in a clipping rectangle, over its edges", 30, 25, clipped},
        {"outside the clipping rectangle", 45, 0, clipped},
        {"on a sub-bitmap, over its edge", 20, 25, sub},
        {"on a clipped sub-bitmap", -3, 15, clippedSub},
        {"with clipping off", 4, 6, unclipped},
    };
    for (int depth : {8, 15, 16, 24, 32}) {
        useDepth(depth);
        BitmapPtr face = patternedFace();
        for (const Case& c : cases) {
            BitmapPtr actual = patternedDestination();
            BitmapPtr expected = patternedDestination();
            BitmapPtr keepActual, keepExpected;
            vantrel::Button b(1, c.x, c.y, face.get());
            b.draw(c.target(actual.get(), keepActual));
            draw_sprite(c.target(expected.get(), keepExpected), face.get(), c.x, c.y);
            keepActual.reset();
            keepExpected.reset();
            EXPECT_EQ(differences(actual.get(), expected.get()), "") << depth << "-bit, " << c.what;
        }
    }
}

// Faces that are sub-bitmaps, faces drawn onto the bitmap they are part of, and faces of another
// depth than the destination's also give draw_sprite()'s pixels.
TEST(FaceCopy, DrawsSharedAndForeignFacesAsDrawSpriteDoes) {
    for (int depth : {8, 16, 32}) {
        useDepth(depth);
        BitmapPtr face = patternedFace();
        const auto onItsParent = [&](BITMAP* dest) {
            BITMAP* part = create_sub_bitmap(dest, 4, 4, 30, 20);
            vantrel::Button(1, 9, 7, part).draw(dest);
            destroy_bitmap(part);
        };
        const auto literalOnItsParent = [&](BITMAP* dest) {
            BITMAP* part = create_sub_bitmap(dest, 4, 4, 30, 20);
            draw_sprite(dest, part, 9, 7);
            destroy_bitmap(part);
        };
        BitmapPtr actual = patternedDestination();
        BitmapPtr expected = patternedDestination();
        onItsParent(actual.get());
        literalOnItsParent(expected.get());
        EXPECT_EQ(differences(actual.get(), expected.get()), "") << depth << "-bit, on its parent";

        BitmapPtr part(create_sub_bitmap(face.get(), 3, 2, 20, 8));
        actual = patternedDestination();
        expected = patternedDestination();
        vantrel::Button(1, -5, 30, part.get()).draw(actual.get());
        draw_sprite(expected.get(), part.get(), -5, 30);
        EXPECT_EQ(differences(actual.get(), expected.get()), "")
            << depth << "-bit, sub-bitmap face";
    }
    useDepth(32);
    BitmapPtr paletted(create_bitmap_ex(8, 9, 9));
    clear_to_color(paletted.get(), 5);
    putpixel(paletted.get(), 4, 4, 0);
    BitmapPtr actual = patternedDestination();
    BitmapPtr expected = patternedDestination();
    vantrel::Button(1, 50, 35, paletted.get()).draw(actual.get());
    draw_sprite(expected.get(), paletted.get(), 50, 35);
    EXPECT_EQ(differences(actual.get(), expected.get()), "") << "8-bit face on 32 bits";
}

}  // namespace
