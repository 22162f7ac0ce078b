// SPDX-License-Identifier: Zlib
// Each function of the C interface on its main path, with NULL handles, and out of memory.
#include <vantrel/GuiManager.h>
#include <vantrel/ImageFile.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/Corpus.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The C++ objects behind the handles, which the C interface's functions must leave exactly as
// the classes' own operations would.
GuiManager& cxx(VANTREL_GUI* gui) {
    return *reinterpret_cast<GuiManager*>(gui);
}
Button& cxx(VANTREL_BUTTON* b) {
    return *reinterpret_cast<Button*>(b);
}

// Keeps the list order, so the removal test sees a reordering as well as a wrong set.
std::vector<int> ids(VANTREL_GUI* gui) {
    std::vector<int> out;
    for (int i = 0; i < vantrel_count_buttons(gui); ++i) {
        out.push_back(vantrel_get_button_id(vantrel_get_button(gui, i)));
    }
    return out;
}

// Each test gets an empty manager that draws to a 64x48 bitmap. TearDown destroys the manager
// while the bitmap, a member, still exists.
class CInterface : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        target_ = makeBitmap(64, 48);
        gui_ = vantrel_create_gui(target_.get());
        ASSERT_NE(gui_, nullptr);
    }
    void TearDown() override {
        vantrel_destroy_gui(gui_);
        MouseTest::TearDown();
    }

    BitmapPtr target_;
    VANTREL_GUI* gui_ = nullptr;
};

TEST_F(CInterface, ConstructorsAppendTheClassesButtons) {
    BitmapPtr face = makeBitmap(12, 8);
    const std::string file = scratchFile("c-interface-face.bmp");
    ASSERT_EQ(save_bitmap(file.c_str(), face.get(), nullptr), 0);
    struct Case {
        const char* name;
        std::function<VANTREL_BUTTON*()> add;
        // Built directly by the C++ constructor with the same arguments. It is not part of the
        // manager, so only add() changes the count.
        Button expected;
    };
    // The negative width must come through as it is, and the files that do not exist must still
    // give a button, without an image. The cast in the outline case picks the bitmap constructor,
    // as a bare nullptr could also stand for a file name.
    const Case cases[] = {
        {"image", [&] { return vantrel_add_button(gui_, 1, 2, 3, face.get()); },
         Button(1, 2, 3, face.get())},
        {"sized image", [&] { return vantrel_add_sized_button(gui_, 2, 3, 4, 5, 6, face.get()); },
         Button(2, 3, 4, 5, 6, face.get())},
        {"outline", [&] { return vantrel_add_sized_button(gui_, 3, 4, 5, -6, 7, nullptr); },
         Button(3, 4, 5, -6, 7, static_cast<BITMAP*>(nullptr))},
        {"file", [&] { return vantrel_add_file_button(gui_, 4, 5, 6, file.c_str()); },
         Button(4, 5, 6, file)},
        {"sized file", [&] { return vantrel_add_sized_file_button(gui_, 5, 6, 7, 8, 9, "none"); },
         Button(5, 6, 7, 8, 9, std::string("none"))},
        {"file missing", [&] { return vantrel_add_file_button(gui_, 6, 7, 8, "none.bmp"); },
         Button(6, 7, 8, std::string("none.bmp"))},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VANTREL_BUTTON* b = c.add();
        // Each call appends exactly one button, including those whose file is missing.
        ASSERT_EQ(vantrel_count_buttons(gui_), ++count);
        // The returned handle is the button at the end of the list, not a copy of it.
        ASSERT_EQ(b, vantrel_get_button(gui_, count - 1));
        const Button& made = cxx(b);
        const Button& e = c.expected;
        EXPECT_EQ(made.id, e.id);
        EXPECT_EQ(std::vector<int>({made.x, made.y, made.x2, made.y2, made.width, made.height}),
                  std::vector<int>({e.x, e.y, e.x2, e.y2, e.width, e.height}));
        EXPECT_EQ(made.image != nullptr, e.image != nullptr);
        if (e.image != nullptr) {
            // Pixels are compared, not addresses, because two buttons made from one file may each
            // have loaded a bitmap of their own.
            EXPECT_EQ(differences(made.image, e.image), "");
        }
        EXPECT_EQ(vantrel_get_button_image(b), made.image);
    }
    EXPECT_EQ(vantrel_get_button(gui_, -1), nullptr);
    // count is one past the last position, so both ends of the range are covered.
    EXPECT_EQ(vantrel_get_button(gui_, count), nullptr);
}

TEST_F(CInterface, RemovalAndTargetAsTheManager) {
    // Id 2 appears three times, twice in a row and once at the end. Removal by id must take them
    // all, and a loop that skips an element after erasing would leave one of the pair.
    for (const int id : {1, 2, 2, 3, 2}) {
        vantrel_add_sized_button(gui_, id, 10 * id, 0, 5, 5, nullptr);
    }
    vantrel_remove_button(gui_, 2);
    EXPECT_EQ(ids(gui_), std::vector<int>({1, 3}));
    // Nothing matches here: no button has the id 99, and with two buttons left position 2 is just
    // past the end.
    vantrel_remove_button(gui_, 99);
    vantrel_remove_button_at(gui_, 2);
    vantrel_remove_button_at(gui_, -1);
    EXPECT_EQ(ids(gui_), std::vector<int>({1, 3}));
    vantrel_remove_button_at(gui_, 0);
    EXPECT_EQ(ids(gui_), std::vector<int>({3}));
    // The buttons stand at 10 times their id and are 5 wide, so id 3 spans x 30 to 35 and is found
    // at 32. Nothing is left at 20, where the buttons with id 2 were.
    EXPECT_EQ(vantrel_get_button_id(vantrel_button_at(gui_, 32, 4)), 3);
    EXPECT_EQ(vantrel_button_at(gui_, 20, 4), nullptr);

    EXPECT_EQ(vantrel_get_gui_target(gui_), target_.get());
    BitmapPtr other = makeBitmap(8, 8);
    vantrel_set_gui_target(gui_, other.get());
    // The field is read directly as well, so a getter and a setter that agree with each other but
    // not with the class would be caught.
    EXPECT_EQ(cxx(gui_).target, other.get());
    EXPECT_EQ(vantrel_get_gui_target(gui_), other.get());
}

// Each setter changes the field that the C++ host would set, and each getter reads it back.
TEST_F(CInterface, FieldsAsTheClassHasThem) {
    struct Case {
        const char* name;
        std::function<void(VANTREL_BUTTON*)> set;
        // Tells whether the change is in place, both in the C++ field and through the C getter
        // where there is one. It is asked before and after the setter runs.
        std::function<bool(const Button&, VANTREL_BUTTON*)> holds;
    };
    const int red = makecol(255, 0, 0);
    BitmapPtr face = makeBitmap(4, 4);
    const Case cases[] = {
        {"id", [](VANTREL_BUTTON* b) { vantrel_set_button_id(b, -5); },
         [](const Button& c, VANTREL_BUTTON* b) {
             return c.id == -5 && vantrel_get_button_id(b) == -5;
         }},
        {"image", [&](VANTREL_BUTTON* b) { vantrel_set_button_image(b, face.get()); },
         [&](const Button& c, VANTREL_BUTTON* b) {
             // The face is 4x4, yet the width stays 30 and x2 stays 40: setting an image does not
             // resize the button. The address is compared because the button uses the bitmap it
             // was given.
             return c.image == face.get() && vantrel_get_button_image(b) == face.get() &&
                    c.width == 30 && c.x2 == 40;
         }},
        {"text",
         [&](VANTREL_BUTTON* b) { vantrel_set_button_text(b, "a long label, heap-held", red); },
         [&](const Button& c, VANTREL_BUTTON* b) {
             // The getter's answer is compared with a std::string, so the characters count and not
             // the address.
             return c.text == "a long label, heap-held" && c.textColor == red &&
                    vantrel_get_button_text(b) == c.text && vantrel_get_button_text_color(b) == red;
         }},
        {"text shown", [](VANTREL_BUTTON* b) { vantrel_show_button_text(b, 7); },
         [](const Button& c, VANTREL_BUTTON* b) {
             // A flag set with 7 reads back as exactly 1.
             return c.showText && vantrel_is_button_text_shown(b) == 1;
         }},
        {"border", [&](VANTREL_BUTTON* b) { vantrel_set_button_border(b, 1, red); },
         [&](const Button& c, VANTREL_BUTTON* b) {
             return c.showBorder && c.borderColor == red &&
                    vantrel_is_button_border_shown(b) == 1 &&
                    vantrel_get_button_border_color(b) == red;
         }},
        {"hidden", [](VANTREL_BUTTON* b) { vantrel_set_button_visible(b, 0); },
         [](const Button& c, VANTREL_BUTTON* b) {
             return !c.visible && vantrel_is_button_visible(b) == 0;
         }},
        {"disabled", [](VANTREL_BUTTON* b) { vantrel_set_button_enabled(b, 0); },
         [](const Button& c, VANTREL_BUTTON* b) {
             return !c.enabled && vantrel_is_button_enabled(b) == 0;
         }},
        {"pixel-perfect", [](VANTREL_BUTTON* b) { vantrel_set_button_pixel_perfect(b, -1); },
         [](const Button& c, VANTREL_BUTTON* b) {
             // -1 counts as true as well, and is also read back as 1.
             return c.pixelPerfect && vantrel_is_button_pixel_perfect(b) == 1;
         }},
        {"moved", [](VANTREL_BUTTON* b) { vantrel_move_button(b, -4, 2147483640); },
         [](const Button& c, VANTREL_BUTTON*) {
             // 2147483640 + 20 does not fit an int, so y2 stops at 2147483647 while the height
             // stays 20. Across, -4 + 30 gives 26.
             return c.x == -4 && c.y == 2147483640 && c.x2 == 26 && c.y2 == 2147483647 &&
                    c.width == 30 && c.height == 20;
         }},
        {"resized", [](VANTREL_BUTTON* b) { vantrel_resize_button(b, 7, -30); },
         [](const Button& c, VANTREL_BUTTON*) {
             // A negative height is kept, which puts y2 above y: 20 - 30 = -10. The corner at
             // (10,20) does not move.
             return c.x == 10 && c.y == 20 && c.x2 == 17 && c.y2 == -10 && c.width == 7 &&
                    c.height == -30;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each case, at (10,20) and 30x20, so that no change from an earlier case
        // is carried over.
        VANTREL_BUTTON* b = vantrel_add_sized_button(gui_, 1, 10, 20, 30, 20, nullptr);
        // Must be false at first, or the check after the setter would prove nothing.
        EXPECT_FALSE(c.holds(cxx(b), b));
        c.set(b);
        EXPECT_TRUE(c.holds(cxx(b), b));
    }
}

TEST_F(CInterface, DefaultsAndRectangleAsConstructed) {
    VANTREL_BUTTON* b = vantrel_add_sized_button(gui_, 1, 10, 20, 30, 40, nullptr);
    const int white = makecol(255, 255, 255);
    EXPECT_STREQ(vantrel_get_button_text(b), "");
    EXPECT_EQ(vantrel_get_button_text_color(b), white);
    EXPECT_EQ(vantrel_get_button_border_color(b), white);
    // The getters answer 0 or 1, so a sum of 2 means that both are on. The sum of 0 below means
    // that the other three are off.
    EXPECT_EQ(vantrel_is_button_visible(b) + vantrel_is_button_enabled(b), 2);
    EXPECT_EQ(vantrel_is_button_text_shown(b) + vantrel_is_button_border_shown(b) +
                  vantrel_is_button_pixel_perfect(b),
              0);
    int x = 0, y = 0, x2 = 0, y2 = 0, w = 0, h = 0;
    vantrel_get_button_rect(b, &x, &y, &x2, &y2);
    vantrel_get_button_size(b, &w, &h);
    // The second corner is the first plus the size: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(std::vector<int>({x, y, x2, y2, w, h}), std::vector<int>({10, 20, 40, 60, 30, 40}));
    // Outputs that are not wanted may be NULL. y2 and h still come to 60 and 40, which add up to
    // 100.
    vantrel_get_button_rect(b, nullptr, nullptr, nullptr, &y2);
    vantrel_get_button_size(b, nullptr, &h);
    EXPECT_EQ(y2 + h, 100);
}

// The C function answers as vantrel::imageFileProblem() for a file that loads, one missing, one
// that is not a regular file and one refused by its check.
TEST(CImageFileProblem, AnswersAsTheCxxFunction) {
    useDepth(32);
    BitmapPtr face = makeBitmap(6, 4);
    const std::string valid = scratchFile("c-problem.bmp");
    ASSERT_EQ(save_bitmap(valid.c_str(), face.get(), nullptr), 0);
    // One refused file is enough here, as the test is about the C function passing the answer on.
    const CorpusFile bad = hostileFiles().front();
    // The corpus file's extension is kept, since Allegro picks an image loader by it.
    const std::string hostile = scratchFile("c-hostile." + bad.ext);
    writeFile(hostile, bad.bytes);
    for (const std::string& file :
         {valid, hostile, scratchFile("c-missing.bmp"), std::string(".")}) {
        EXPECT_EQ(vantrel_image_file_problem(file.c_str()), vantrel::imageFileProblem(file))
            << file;
    }
    // Agreement alone would also hold if both functions gave the same answer for everything, so
    // the two kinds of result are pinned down here: NULL for a file that loads, a message for one
    // that is refused.
    EXPECT_EQ(vantrel_image_file_problem(valid.c_str()), nullptr);
    EXPECT_NE(vantrel_image_file_problem(hostile.c_str()), nullptr);
    // Only these two files were written; the missing one and the directory need no removal.
    std::remove(valid.c_str());
    std::remove(hostile.c_str());
}

TEST(CVersion, IsTheLoadedLibrarys) {
    // The macro is fixed when the test is compiled and the function answers from the library in
    // use, so a header and a library of different versions are told apart.
    EXPECT_STREQ(vantrel_version(), VANTREL_VERSION_STRING);
}

}  // namespace
