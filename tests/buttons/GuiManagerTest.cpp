// SPDX-License-Identifier: Zlib
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <type_traits>
#include <vector>

#include "support/Fixtures.h"

using namespace testing_support;

// A copy would share buttons with its original; a move hands them over.
static_assert(!std::is_copy_constructible<GuiManager>::value, "managers are not copyable");
// Assignment is checked apart from construction, since a type can allow one of them without the
// other.
static_assert(!std::is_copy_assignable<GuiManager>::value, "managers are not copyable");
// A std::vector moves its elements when it grows, and keeps its strong guarantee while doing so,
// if their move cannot throw.
static_assert(std::is_nothrow_move_constructible<GuiManager>::value, "managers move");
static_assert(std::is_nothrow_move_assignable<GuiManager>::value, "managers move");
// Without this, a BITMAP* passed where a manager is expected would silently build a temporary,
// empty manager.
static_assert(!std::is_convertible<BITMAP*, GuiManager>::value, "the constructor is explicit");
static_assert(!std::is_polymorphic<GuiManager>::value, "no virtual operations");

// ClickResult is a plain record of two ints, id first.
static_assert(std::is_aggregate<ClickResult>::value, "ClickResult is an aggregate");
static_assert(std::is_trivially_copyable<ClickResult>::value, "ClickResult is plain data");
static_assert(std::is_standard_layout<ClickResult>::value, "ClickResult is plain data");
// Together with the offsets below, this rules out padding, so the record can be read as two
// consecutive ints.
static_assert(sizeof(ClickResult) == 2 * sizeof(int), "two ints");
static_assert(offsetof(ClickResult, id) == 0, "id first");
static_assert(offsetof(ClickResult, click) == sizeof(int), "click second");

namespace {

// Flattens the list to its ids in list order, so that one comparison checks content, order and
// length together.
std::vector<int> idsOf(const GuiManager& gui) {
    std::vector<int> ids;
    for (const auto& b : gui.buttons) {
        ids.push_back(b->getId());
    }
    return ids;
}

using GuiManagerTest = MouseTest;

TEST_F(GuiManagerTest, StartsEmptyWithItsTarget) {
    BitmapPtr target = makeBitmap(4, 4);
    // The manager is const, so this also shows that polling compiles without write access to it.
    const GuiManager gui(target.get());
    EXPECT_TRUE(gui.buttons.empty());
    EXPECT_EQ(gui.target, target.get());
    const ClickResult none = gui.checkButtons();
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.click, 0);
}

TEST_F(GuiManagerTest, AddingAndRemovingKeepsTheListInOrder) {
    struct Step {
        enum Kind { ById, ByIndex } kind;
        // Holds an id or a position, depending on the kind.
        int value;
    };
    struct Case {
        const char* what;
        std::vector<int> added;
        std::vector<Step> steps;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"every match of an id", {1, 2, 2, 3, 2}, {{Step::ById, 2}}, {1, 3}},
        {"the first entry's id", {1, 2, 3}, {{Step::ById, 1}}, {2, 3}},
        {"the last entry's id", {1, 2, 3}, {{Step::ById, 3}}, {1, 2}},
        {"an id nobody has", {1, 2, 3}, {{Step::ById, 99}}, {1, 2, 3}},
        {"an id from an empty list", {}, {{Step::ById, 5}}, {}},
        {"all entries sharing an id", {7, 7, 7}, {{Step::ById, 7}}, {}},
        {"the identifier -1", {-1, 0, -1}, {{Step::ById, -1}}, {0}},
        {"position 0", {1, 2, 3}, {{Step::ByIndex, 0}}, {2, 3}},
        {"the middle position", {1, 2, 3}, {{Step::ByIndex, 1}}, {1, 3}},
        {"the last position", {1, 2, 3}, {{Step::ByIndex, 2}}, {1, 2}},
        {"one past the end", {1, 2, 3}, {{Step::ByIndex, 3}}, {1, 2, 3}},
        {"a negative position", {1, 2, 3}, {{Step::ByIndex, -1}}, {1, 2, 3}},
        {"extreme positions", {1, 2}, {{Step::ByIndex, INT_MIN}, {Step::ByIndex, INT_MAX}}, {1, 2}},
        {"a position in an empty list", {}, {{Step::ByIndex, 0}}, {}},
        {"repeatedly from the front", {1, 2, 3}, {{Step::ByIndex, 0}, {Step::ByIndex, 0}}, {3}},
        {"by id then by position", {4, 5, 4, 6}, {{Step::ById, 4}, {Step::ByIndex, 1}}, {5}},
    };
    for (const Case& c : cases) {
        GuiManager gui(nullptr);
        for (int id : c.added) {
            gui.addButton(id, 0, 0, 1, 1, nullptr);
        }
        // The steps run on the list the previous one left. In the last case {4, 5, 4, 6} loses
        // both 4s and becomes {5, 6}, so position 1 is then the 6 and {5} remains.
        for (const Step& s : c.steps) {
            if (s.kind == Step::ById) {
                gui.removeButton(s.value);
            } else {
                // Removal by position takes one entry at most. A position outside the list,
                // negative ones included, leaves it as it was.
                gui.removeButtonAt(s.value);
            }
        }
        EXPECT_EQ(idsOf(gui), c.left) << c.what;
    }
}

TEST_F(GuiManagerTest, RemovingByIdKeepsTheOrderOfALongList) {
    GuiManager gui(nullptr);
    std::vector<int> expected;
    for (int i = 0; i < 100000; ++i) {
        // Every third entry, starting with the second, gets the shared id: 33333 of the 100000.
        // The matches are spread over the whole list instead of forming one run, so the survivors
        // have to close gaps everywhere and still keep their order.
        gui.addButton(i % 3 == 1 ? -7 : i, 0, 0, 1, 1, nullptr);
        if (i % 3 != 1) {
            expected.push_back(i);
        }
    }
    gui.removeButton(-7);
    EXPECT_EQ(idsOf(gui), expected);
}

TEST_F(GuiManagerTest, EachAddButtonBuildsTheMatchingButton) {
    BitmapPtr image = makeBitmap(9, 5);
    const std::string file = scratchFile("added.tga");
    // save_bitmap returns 0 on success. Stopping here keeps a failed write from looking like a
    // loading error further down.
    ASSERT_EQ(save_bitmap(file.c_str(), image.get(), nullptr), 0);

    GuiManager gui(nullptr);
    gui.addButton(1, 2, 3, 40, 50, image.get());
    // A size given with a file wins over the image's own 9 by 5; button 4, added without a size,
    // takes the 9 by 5 from the file.
    gui.addButton(2, 4, 5, 60, 70, file);
    gui.addButton(3, 6, 7, image.get());
    gui.addButton(4, 8, 9, file);
    // A file that cannot be loaded still yields a button with the given size, just without an
    // image.
    gui.addButton(5, 1, 1, 2, 2, std::string("no-such-file.bmp"));
    // The file can go already, since the images were loaded when the buttons were added.
    std::remove(file.c_str());

    // Buttons 2 and 4 are built with a null image because the address of a loaded bitmap cannot be
    // known in advance; the images are checked separately after the loop.
    const Button expected[] = {
        Button(1, 2, 3, 40, 50, image.get()), Button(2, 4, 5, 60, 70, nullptr),
        Button(3, 6, 7, image.get()),         Button(4, 8, 9, 9, 5, nullptr),
        Button(5, 1, 1, 2, 2, nullptr),
    };
    // This has to be an ASSERT, as the loop indexes the five expected entries by the manager's own
    // count.
    ASSERT_EQ(gui.buttons.size(), 5u);
    for (std::size_t i = 0; i < gui.buttons.size(); ++i) {
        const Button& b = *gui.buttons[i];
        const Button& e = expected[i];
        EXPECT_EQ(b.id, e.id);
        EXPECT_EQ(b.x, e.x);
        EXPECT_EQ(b.y, e.y);
        EXPECT_EQ(b.x2, e.x2) << "button " << e.id;
        EXPECT_EQ(b.y2, e.y2) << "button " << e.id;
        EXPECT_EQ(b.width, e.width) << "button " << e.id;
        EXPECT_EQ(b.height, e.height) << "button " << e.id;
        EXPECT_TRUE(b.enabled && b.visible && !b.pixelPerfect && !b.showText && !b.showBorder);
    }
    // A bitmap passed in is used by address, not copied, whereas the file buttons hold a bitmap of
    // their own.
    EXPECT_EQ(gui.buttons[0]->image, image.get());
    EXPECT_NE(gui.buttons[1]->image, nullptr);
    EXPECT_EQ(gui.buttons[2]->image, image.get());
    EXPECT_NE(gui.buttons[3]->image, nullptr);
    EXPECT_EQ(gui.buttons[4]->image, nullptr);
}

TEST_F(GuiManagerTest, ButtonsAreConfiguredThroughTheList) {
    BitmapPtr target = makeBitmap(40, 20);
    GuiManager gui(target.get());
    // Sizes of 39 and 19 put the inclusive bottom-right corner on (39, 19), the last pixel of the
    // 40 by 20 target, which is the pixel read below.
    gui.addButton(1, 0, 0, 39, 19, nullptr);
    gui.buttons.back()->borderColor = makecol(255, 0, 0);
    // Disabling stops clicks but not drawing: the outline is still expected, and the press inside
    // the button answers 0.
    gui.buttons.back()->enabled = false;
    gui.draw();
    EXPECT_EQ(getpixel(target.get(), 39, 19), makecol(255, 0, 0));
    setMouse(5, 5, kLeft);
    EXPECT_EQ(gui.checkButtons().click, 0);
}

// Adding and removing buttons with loaded images, frame after frame, holds no memory: the sanitizer
// and valgrind runs of this suite count anything left behind.
TEST_F(GuiManagerTest, RemovedButtonsAndTheirImagesAreReleased) {
    BitmapPtr face = makeBitmap(16, 16, makecol(1, 2, 3));
    const std::string file = scratchFile("churn.bmp");
    ASSERT_EQ(save_bitmap(file.c_str(), face.get(), nullptr), 0);
    {
        // The inner scope destroys both managers before the face is read again at the end.
        GuiManager gui(nullptr);
        for (int frame = 0; frame < 200; ++frame) {
            gui.addButton(frame, 0, 0, file);
            gui.addButton(frame, 0, 0, 4, 4, file);
            gui.addButton(frame, 0, 0, face.get());
            // Each frame adds three buttons with its own id. Even frames remove all three by id;
            // odd frames take two from the front of the list, which may be left over from earlier
            // frames. The net gain is one per odd frame, 100 in all.
            if (frame % 2 == 0) {
                gui.removeButton(frame);
            } else {
                gui.removeButtonAt(0);
                gui.removeButtonAt(0);
            }
        }
        EXPECT_EQ(gui.buttons.size(), 100u);
        // Both managers are destroyed at the end of this scope, so a move that left the buttons in
        // the source as well would release them twice.
        GuiManager moved(std::move(gui));
        EXPECT_EQ(moved.buttons.size(), 100u);
    }
    std::remove(file.c_str());
    EXPECT_EQ(getpixel(face.get(), 0, 0), makecol(1, 2, 3)) << "the host's image stays usable";
}

}  // namespace
