// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <type_traits>
#include <vector>

#include "support/Fixtures.h"

using namespace testing_support;

// Hosts keep buttons in containers by value and configure them by assigning fields.
static_assert(std::is_copy_constructible<Button>::value, "buttons are copyable");
// Assignment is needed as well as copying, because erasing from the middle of a vector assigns the
// later elements downwards.
static_assert(std::is_copy_assignable<Button>::value, "buttons are assignable");
// A growing vector moves its elements only if that cannot throw; otherwise it copies those that
// can be copied.
static_assert(std::is_nothrow_move_constructible<Button>::value, "moving a button cannot throw");
static_assert(std::is_nothrow_move_assignable<Button>::value, "moving a button cannot throw");
static_assert(!std::is_default_constructible<Button>::value, "a button needs an id and a place");
// The destructor is not virtual either, so an object of a derived class must not be deleted
// through a Button pointer.
static_assert(!std::is_polymorphic<Button>::value, "no virtual operations");

namespace {

class ButtonTest : public testing::Test {
protected:
    // Default colours are compared with makecol, which packs for the current depth, so the depth
    // must be fixed before a button is built.
    void SetUp() override { useDepth(32); }
};

TEST_F(ButtonTest, ExplicitSizeWithoutImageSetsEveryField) {
    // The edges are start plus size, 10 + 30 = 40 and 20 + 40 = 60, and are stored beside the
    // size. A button is visible and enabled from the start, while text, border and the pixel test
    // have to be switched on.
    const Button b(7, 10, 20, 30, 40, nullptr);
    EXPECT_EQ(b.id, 7);
    EXPECT_EQ(b.getId(), 7);
    EXPECT_TRUE(b.enabled);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 20);
    EXPECT_EQ(b.x2, 40);
    EXPECT_EQ(b.y2, 60);
    EXPECT_EQ(b.width, 30);
    EXPECT_EQ(b.height, 40);
    EXPECT_EQ(b.image, nullptr);
    EXPECT_FALSE(b.pixelPerfect);
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.text, "");
    EXPECT_EQ(b.textColor, makecol(255, 255, 255));
    EXPECT_FALSE(b.showText);
    EXPECT_FALSE(b.showBorder);
    EXPECT_EQ(b.borderColor, makecol(255, 255, 255));
}

TEST_F(ButtonTest, SizeComesFromTheImageUnlessGiven) {
    BitmapPtr image = makeBitmap(64, 32);

    const Button fromImage(1, 5, 5, image.get());
    EXPECT_EQ(fromImage.image, image.get());
    EXPECT_EQ(fromImage.width, 64);
    EXPECT_EQ(fromImage.height, 32);
    EXPECT_EQ(fromImage.x2, 69);
    EXPECT_EQ(fromImage.y2, 37);
    EXPECT_FALSE(fromImage.pixelPerfect);

    // A given size overrides the 64x32 image and moves the edges to 5 + 10 = 15 and 5 + 8 = 13.
    const Button explicitSize(1, 5, 5, 10, 8, image.get());
    EXPECT_EQ(explicitSize.width, 10);
    EXPECT_EQ(explicitSize.height, 8);
    EXPECT_EQ(explicitSize.x2, 15);
    EXPECT_EQ(explicitSize.y2, 13);
}

// A null image is no error: the size is 0x0 and the far edges fall on the button's own corner.
TEST_F(ButtonTest, NullImageForSizeFromImageGivesAnEmptySize) {
    const Button b(3, 12, 34, nullptr);
    EXPECT_EQ(b.image, nullptr);
    EXPECT_EQ(b.width, 0);
    EXPECT_EQ(b.height, 0);
    EXPECT_EQ(b.x2, 12);
    EXPECT_EQ(b.y2, 34);
}

TEST_F(ButtonTest, EdgesAreKeptWithinTheIntRange) {
    struct Case {
        int start, size, edge;
    };
    // The sum is cut off at the int range only when it would leave it. INT_MAX - 5 + 3 is kept as
    // it is, INT_MAX - 5 + 100 becomes INT_MAX, and INT_MIN + INT_MAX is an ordinary -1.
    const Case cases[] = {
        {10, 30, 40},
        {10, -15, -5},
        {INT_MAX - 5, 3, INT_MAX - 2},
        {INT_MAX - 5, 100, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 5, -100, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, INT_MAX, -1},
    };
    for (const Case& c : cases) {
        const Button b(0, c.start, c.start, c.size, c.size, nullptr);
        EXPECT_EQ(b.x2, c.edge) << c.start << " + " << c.size;
        EXPECT_EQ(b.y2, c.edge) << c.start << " + " << c.size;
        // The size is stored as given even where the edge was cut off, so x2 - x need not equal
        // width: starting at INT_MAX - 5 with size 100 they are 5 and 100.
        EXPECT_EQ(b.width, c.size);
    }
}

TEST_F(ButtonTest, ColoursKeepThePixelFormatOfConstruction) {
    // Colours are plain packed numbers, fixed when the button is built. White is 0xffffff at 32
    // bits and 0xffff at 16, and a later depth change does not convert them, so a host that
    // switches depth has to assign them again.
    const Button b(1, 0, 0, 1, 1, nullptr);
    useDepth(16);
    const Button later(2, 0, 0, 1, 1, nullptr);
    EXPECT_EQ(b.borderColor, makecol32(255, 255, 255));
    EXPECT_EQ(b.textColor, makecol32(255, 255, 255));
    EXPECT_EQ(later.borderColor, makecol16(255, 255, 255));
}

// Images written by the test in each format that Allegro can both save and load.
class ButtonFileTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        useDepth(32);
        // Allegro picks the file format from the extension, so the parameter selects both the
        // writer and the loader.
        file_ = scratchFile(std::string("face.") + GetParam());
        face_ = makeBitmap(6, 4, makecol(255, 0, 255));
        rectfill(face_.get(), 1, 1, 4, 2, makecol(10, 200, 30));
        // The single yellow pixel in the bottom-right corner breaks the picture's symmetry, so an
        // image loaded upside down or mirrored would not pass.
        putpixel(face_.get(), 5, 3, makecol(250, 250, 0));
        // A fatal failure here skips the test body, so no test goes on to load a file that was not
        // written. TearDown still runs.
        ASSERT_EQ(save_bitmap(file_.c_str(), face_.get(), nullptr), 0);
    }
    void TearDown() override { std::remove(file_.c_str()); }

    std::string file_;
    BitmapPtr face_;
};

TEST_P(ButtonFileTest, LoadsTheImageAndTakesItsSize) {
    const Button b(4, 2, 3, file_);
    ASSERT_NE(b.image, nullptr);
    EXPECT_EQ(b.width, 6);
    EXPECT_EQ(b.height, 4);
    EXPECT_EQ(b.x2, 8);
    EXPECT_EQ(b.y2, 7);
    // The comparison also covers size and depth, so the loaded image must be in the 32-bit format
    // of the face that was saved.
    EXPECT_EQ(differences(b.image, face_.get()), "");
}

TEST_P(ButtonFileTest, ExplicitSizeStaysWithALoadedImage) {
    const Button b(4, 2, 3, 20, 10, file_);
    ASSERT_NE(b.image, nullptr);
    EXPECT_EQ(b.width, 20);
    EXPECT_EQ(b.height, 10);
    EXPECT_EQ(b.x2, 22);
    EXPECT_EQ(b.y2, 13);
    EXPECT_EQ(differences(b.image, face_.get()), "");
}

TEST_P(ButtonFileTest, CopiesShareTheLoadedImageUntilTheLastGoes) {
    BitmapPtr dest = makeBitmap(10, 10);
    BitmapPtr expected = copyOf(dest.get());
    draw_sprite(expected.get(), face_.get(), 1, 1);

    std::vector<Button> kept;
    {
        Button original(1, 1, 1, file_);
        // This button has no image before the assignment, so it gains a share of the loaded one
        // and takes over the original's place as well.
        Button assigned(2, 0, 0, 1, 1, nullptr);
        assigned = original;
        kept.push_back(original);
        kept.push_back(assigned);
    }
    // Both local buttons ended with the block, and this removes one of the two copies left. The
    // survivor descends from the assigned button and is the last to hold the image.
    kept.erase(kept.begin());
    ASSERT_EQ(kept.size(), 1u);
    kept.front().draw(dest.get());
    EXPECT_EQ(differences(dest.get(), expected.get()), "");
}

// A moved-from button keeps drawing its face: it shares the loaded image as a copy would, so
// neither the button it moved to nor that button's end leaves it pointing at freed memory.
TEST_P(ButtonFileTest, MovedFromButtonsKeepTheirImage) {
    BitmapPtr expected = makeBitmap(10, 10);
    draw_sprite(expected.get(), face_.get(), 1, 1);
    // Each check draws the button and presses on it, so both uses of the image are covered. The
    // press at (3, 2) is inside the 6x4 face at (1, 1), and the mouse is released again for the
    // next check.
    const auto drawsItsFace = [&](const Button& b, const char* what) {
        BitmapPtr dest = makeBitmap(10, 10);
        b.draw(dest.get());
        EXPECT_EQ(differences(dest.get(), expected.get()), "") << what;
        setMouse(3, 2, kLeft);
        EXPECT_EQ(b.getClick(), 1) << what;
        setMouse(0, 0, 0);
    };

    Button a(1, 1, 1, file_);
    a.text = "label";
    {
        // The text moves over and leaves the source empty, but the image is shared. When b ends
        // with the block, a must still hold it.
        const Button b(std::move(a));
        EXPECT_EQ(b.text, "label");
    }
    EXPECT_EQ(a.text, "");
    drawsItsFace(a, "after move construction");

    {
        Button c(2, 0, 0, 1, 1, nullptr);
        // c starts without an image and goes away right after taking a's, which must not free what
        // a still draws.
        c = std::move(a);
    }
    drawsItsFace(a, "after move assignment");

    Button& same = a;
    // Both sides are the same object. An assignment that let go of its old image before taking the
    // new one would lose it here.
    a = std::move(same);
    drawsItsFace(a, "after moving onto itself");

    Button d(3, 1, 1, file_);
    // std::swap moves through a temporary that is gone afterwards. Both buttons have the same file
    // and place, so one expected picture serves for both.
    std::swap(a, d);
    drawsItsFace(a, "swapped");
    drawsItsFace(d, "swapped, the other");

    std::vector<Button> many;
    for (int i = 0; i < 40; ++i) {
        many.emplace_back(i, 1, 1, file_);  // grows, moving the buttons it holds
    }
    // Erasing the first half moves the later 20 buttons down over the earlier ones and destroys
    // the emptied tail, so the front is now the one built with id 20.
    many.erase(many.begin(), many.begin() + 20);
    drawsItsFace(many.front(), "in a vector that grew and shrank");
    many.clear();
    drawsItsFace(d, "after the vector's copies went");
}

INSTANTIATE_TEST_SUITE_P(Formats, ButtonFileTest, testing::Values("bmp", "pcx", "tga"));

TEST_F(ButtonTest, FailedLoadLeavesNoImage) {
    const std::string missing = scratchFile("missing.bmp");

    // A failed load does not throw or change the size that was asked for. Only a button that takes
    // its size from the file ends up 0x0.
    const Button sized(1, 10, 20, 30, 40, missing);
    EXPECT_EQ(sized.image, nullptr);
    EXPECT_EQ(sized.width, 30);
    EXPECT_EQ(sized.x2, 40);
    EXPECT_EQ(sized.y2, 60);

    const Button fromFile(1, 10, 20, missing);
    EXPECT_EQ(fromFile.image, nullptr);
    EXPECT_EQ(fromFile.width, 0);
    EXPECT_EQ(fromFile.height, 0);
    EXPECT_EQ(fromFile.x2, 10);
    EXPECT_EQ(fromFile.y2, 20);
}

TEST_F(ButtonTest, FailedLoadDrawsTheOutlineFace) {
    Button loaded(1, 1, 1, 4, 3, scratchFile("missing.pcx"));
    Button plain(1, 1, 1, 4, 3, nullptr);
    BitmapPtr a = makeBitmap(8, 8);
    BitmapPtr b = makeBitmap(8, 8);
    loaded.draw(a.get());
    plain.draw(b.get());
    EXPECT_EQ(differences(a.get(), b.get()), "");
    // Two blank pictures would also be equal. This makes sure the outline was really drawn.
    EXPECT_NE(differences(a.get(), makeBitmap(8, 8).get()), "");
}

TEST_F(ButtonTest, ImagesPassedInStayTheCallers) {
    BitmapPtr image = makeBitmap(3, 3, makecol(1, 2, 3));
    {
        // Both buttons hold the caller's pointer, and both destructors run at the end of the
        // block. Neither may destroy the bitmap, unlike one loaded from a file, which goes with
        // its last button.
        Button b(1, 0, 0, image.get());
        Button copy = b;
        (void)copy;
    }
    // Still the caller's to use and to destroy.
    EXPECT_EQ(getpixel(image.get(), 2, 2), makecol(1, 2, 3));
}

}  // namespace
