// SPDX-License-Identifier: Zlib
// What a game menu needs of the trackers beyond moves and clicks: opening focused, wrapping,
// one live item, values, activation on press, shortcuts, repeating presses and centred labels.
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Controls.h"
#include "support/Fixtures.h"
#include "support/Keyboard.h"

using namespace testing_support;

namespace {

int idOf(const Button* b) {
    return b != nullptr ? b->id : -1;
}

// A column of four items, 1 to 4, 100x20 at (0, 30 * (id - 1)); `disabled` and `hidden` name
// one each (0 for none).
class MenuTest : public MouseTest {
protected:
    void column(int disabled = 0, int hidden = 0) {
        gui_.buttons.clear();
        for (int id = 1; id <= 4; ++id) {
            gui_.addButton(id, 0, 30 * (id - 1), 100, 20, nullptr);
            gui_.buttons.back()->enabled = id != disabled;
            gui_.buttons.back()->visible = id != hidden;
        }
    }

    // Frames with the controls of `frames` held, one character a frame ('.' for none): the
    // focused identifier after each, as a string of digits ('-' for none).
    std::string run(FocusTracker& focus, const std::string& frames) {
        std::string seen;
        for (char c : frames) {
            focus.update(gui_, controls(std::string(1, c)), items_);
            const int id = idOf(focus.focused(gui_));
            seen += id < 0 ? '-' : static_cast<char>('0' + id);
        }
        return seen;
    }

    GuiManager gui_{nullptr};
    ItemOptions items_;
};

TEST_F(MenuTest, OpensFocused) {
    struct Case {
        const char* what;
        int disabled, hidden;
        int focused;
    };
    const Case cases[] = {{"the first item", 0, 0, 1},
                          {"the first is disabled", 1, 0, 2},
                          {"the first is hidden", 0, 1, 2}};
    for (const Case& c : cases) {
        column(c.disabled, c.hidden);
        FocusTracker focus;
        focus.focusFirst(gui_);
        EXPECT_EQ(idOf(focus.focused(gui_)), c.focused) << c.what;
        focus.update(gui_, controls("."));
        focus.update(gui_, controls("a"));
        const ClickResult r = focus.update(gui_, controls("."));
        EXPECT_EQ(r.id, c.focused) << c.what << ": Return at once chooses it";
        EXPECT_EQ(r.click, 1) << c.what;
    }
    gui_.buttons.clear();
    FocusTracker none;
    none.focusFirst(gui_);
    EXPECT_EQ(none.focused(gui_), nullptr) << "no buttons";
}

// Taps, from the first item focused: a tap is the control for a frame, then a frame of none.
TEST_F(MenuTest, Wrap) {
    struct Case {
        const char* what;
        bool wrap;
        int disabled, hidden;
        const char* taps;
        const char* focused;  // after each tap
    };
    const Case cases[] = {
        {"up from the first to the last", true, 0, 0, "u", "4"},
        {"down from the last to the first", true, 0, 0, "ddddd", "23412"},
        {"the last disabled is skipped", true, 4, 0, "uu", "32"},
        {"the last hidden is skipped", true, 0, 4, "udd", "312"},
        {"left and right have nothing along their axis", true, 0, 0, "lr", "11"},
        {"without wrap the focus stays", false, 0, 0, "ud", "12"},
    };
    for (const Case& c : cases) {
        column(c.disabled, c.hidden);
        FocusTracker focus;
        focus.setWrap(c.wrap);
        EXPECT_EQ(focus.wraps(), c.wrap);
        focus.focusFirst(gui_);
        run(focus, ".");
        std::string seen;
        for (const char* t = c.taps; *t != '\0'; ++t) {
            seen += run(focus, std::string(1, *t) + ".").substr(1);
        }
        EXPECT_EQ(seen, c.focused) << c.what;
    }
}

// A grid wraps along the row or column it is in: left from the first of the second row goes to
// the last of that row.
TEST_F(MenuTest, WrapInAGrid) {
    gui_.buttons.clear();
    for (int id = 1; id <= 6; ++id) {
        gui_.addButton(id, ((id - 1) % 3) * 60, ((id - 1) / 3) * 60, 50, 50, nullptr);
    }
    FocusTracker focus;
    focus.setWrap(true);
    focus.focus(4);
    run(focus, ".");
    EXPECT_EQ(run(focus, "l.l.u.u.r.r."), "665522556644");
}

// One live item: the hovered face goes where the pointer moved, and goes away when the keys move
// the focus; while Return is held the pointer changes nothing.
TEST_F(MenuTest, OneLiveItem) {
    struct Step {
        int x, y;
        char held;
        int focused, hovered, pressed;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Items at y 0, 30, 60, 90; x 50 is inside them all.
    const Case cases[] = {
        {"the pointer moves onto 2",
         {{200, 200, '.', 1, -1, -1}, {50, 35, '.', 2, 2, -1}, {50, 35, '.', 2, 2, -1}}},
        {"the keys move the focus away from a still pointer",
         {{200, 200, '.', 1, -1, -1},
          {50, 35, '.', 2, 2, -1},
          {50, 35, 'd', 3, -1, -1},
          {50, 35, '.', 3, -1, -1}}},
        {"the pointer moves again",
         {{200, 200, '.', 1, -1, -1},
          {50, 35, '.', 2, 2, -1},
          {50, 35, 'd', 3, -1, -1},
          {51, 35, '.', 2, 2, -1}}},
        {"Return held on 1, the pointer moved onto 2",
         {{200, 200, '.', 1, -1, -1},
          {200, 200, 'a', 1, -1, 1},
          {50, 35, 'a', 1, -1, 1},
          {50, 36, 'a', 1, -1, 1},
          {50, 36, '.', 1, -1, -1}}},
    };
    for (const Case& c : cases) {
        column();
        FocusTracker focus;
        focus.focusFirst(gui_);
        int n = 0;
        for (const Step& s : c.steps) {
            setMouse(s.x, s.y, 0);
            focus.update(gui_, controls(std::string(1, s.held)));
            EXPECT_EQ(idOf(focus.focused(gui_)), s.focused) << c.what << ", step " << n;
            EXPECT_EQ(idOf(focus.hovered(gui_)), s.hovered) << c.what << ", step " << n;
            EXPECT_EQ(idOf(focus.pressed(gui_)), s.pressed) << c.what << ", step " << n;
            ++n;
        }
    }
}

// Steps: a direction that moves nothing, or left and right on a value item, with the repeat of
// a move. Item 2 is the value item.
TEST_F(MenuTest, Steps) {
    struct Case {
        const char* what;
        int focused;
        bool wrap;
        const char* frames;
        const char* steps;  // step() after each frame: 0 none, 1 up, 2 down, 3 left, 4 right
    };
    const Case cases[] = {
        {"up from the first, without wrap", 1, false, "u.u", "101"},
        {"up from the first, with wrap: a move", 1, true, "u", "0"},
        {"left and right in a column", 3, false, "l.r", "304"},
        {"left and right on the value item", 2, true, "l.r.", "3040"},
        {"down on the value item moves", 2, false, "d", "0"},
        {"held right on the value item repeats as a move", 2, false, "rrrrrrr", "4000404"},
        {"next never steps", 4, false, "n", "0"},
    };
    items_.setValueItem(2, true);
    for (const Case& c : cases) {
        column();
        FocusTracker focus;
        focus.repeatDelay = 4;
        focus.repeatInterval = 2;
        focus.setWrap(c.wrap);
        focus.focus(c.focused);
        focus.update(gui_, controls("."), items_);
        std::string steps;
        for (const char* f = c.frames; *f != '\0'; ++f) {
            focus.update(gui_, controls(std::string(1, *f)), items_);
            steps += static_cast<char>('0' + focus.step());
        }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
    column();
    FocusTracker plain;
    plain.focus(2);
    plain.update(gui_, controls("."));
    plain.update(gui_, controls("r"));
    EXPECT_EQ(plain.step(), FocusTracker::StepRight) << "without the options: nothing to the right";
}

// Activation on press: answered as activate goes down, once; the release answers nothing.
TEST_F(MenuTest, ActivationOnPress) {
    struct Case {
        bool onPress;
        const char* frames;
        const char* answers;  // the identifier each frame answers, '-' for none
    };
    const Case cases[] = {
        {false, ".aa.", "---1"}, {true, ".aa.", "-1--"}, {true, ".a.a.", "-1-1-"}};
    for (const Case& c : cases) {
        column();
        FocusTracker focus;
        focus.setActivateOnPress(c.onPress);
        EXPECT_EQ(focus.activatesOnPress(), c.onPress);
        focus.focusFirst(gui_);
        std::string answers;
        for (const char* f = c.frames; *f != '\0'; ++f) {
            const ClickResult r = focus.update(gui_, controls(std::string(1, *f)));
            answers += r.click == 1 ? static_cast<char>('0' + r.id) : '-';
        }
        EXPECT_EQ(answers, c.answers) << "on press " << c.onPress << ", " << c.frames;
    }
}

// Shortcut keys through the latch, and without one: the key going down focuses its item, its
// release activates it, as Return's would.
TEST_F(MenuTest, Shortcuts) {
    struct Case {
        const char* what;
        bool latch;
        bool alt;      // Alt held at the press
        bool tap;      // pressed and released between two frames
        int disabled;  // an item disabled, 0 for none
        int focused;   // after the press
        int answer;    // the identifier the release answers, -1 none
    };
    // Item 3 has Q, item 4 has Alt+X.
    const Case cases[] = {
        {"Q held a frame", true, false, false, 0, 3, 3},
        {"Q tapped between frames", true, false, true, 0, 3, 3},
        {"Q without a latch", false, false, false, 0, 3, 3},
        {"Q on a disabled item", true, false, false, 3, 1, -1},
        {"Alt+Q is not Q", true, true, false, 0, 1, -1},
    };
    items_.setShortcut(3, KEY_Q);
    items_.setShortcut(4, KEY_X, true);
    for (const Case& c : cases) {
        column(c.disabled);
        KeyboardStandIn keyboard;
        std::unique_ptr<KeyLatch> latch(c.latch ? new KeyLatch : nullptr);
        FocusTracker focus;
        focus.focusFirst(gui_);
        focus.update(gui_, controls("."), items_);
        key_shifts = c.alt ? KB_ALT_FLAG : 0;
        keyboard.press(KEY_Q);
        if (c.tap) {
            keyboard.release(KEY_Q);
        }
        focus.update(gui_, controls("."), items_);
        EXPECT_EQ(idOf(focus.focused(gui_)), c.focused) << c.what;
        keyboard.release(KEY_Q);
        key_shifts = 0;
        const ClickResult r = focus.update(gui_, controls("."), items_);
        EXPECT_EQ(r.click == 1 ? r.id : -1, c.answer) << c.what;
    }
    column();
    KeyboardStandIn keyboard;
    KeyLatch latch;
    FocusTracker focus;
    focus.update(gui_, controls("."), items_);
    key_shifts = KB_ALT_FLAG;
    keyboard.press(KEY_X);
    key_shifts = 0;
    focus.update(gui_, controls("."), items_);
    EXPECT_EQ(idOf(focus.pressed(gui_)), 4) << "Alt+X held down";
    keyboard.release(KEY_X);
    EXPECT_EQ(focus.update(gui_, controls("."), items_).id, 4) << "Alt+X";
}

// A held mouse press on a repeating item: answered as it goes down, then after the delay at the
// interval, while it is over the item; nothing on release.
TEST_F(MenuTest, RepeatingPress) {
    struct Case {
        const char* what;
        bool repeating;
        const char* frames;   // per frame: '.' released, 'h' held over item 1, 'o' held outside
        const char* answers;  // '1' for an answer from item 1, '-' none
    };
    const Case cases[] = {
        {"an item that does not repeat", false, ".hhhhhh.", "-------1"},
        {"held", true, ".hhhhhhhh.",
         "-1---1-1-"
         "-"},
        {"dragged off and back", true, ".hhoooohh.",
         "-1-------"
         "-"},
        {"released early", true, ".hh.", "-1--"},
    };
    for (const Case& c : cases) {
        column();
        items_.setRepeating(1, c.repeating);
        items_.repeatDelay = 4;
        items_.repeatInterval = 2;
        ClickTracker clicks;
        std::string answers;
        for (const char* f = c.frames; *f != '\0'; ++f) {
            setMouse(*f == 'o' ? 300 : 50, 5, *f == '.' ? 0 : kLeft);
            const ClickResult r = clicks.update(gui_, items_);
            answers += r.click == 1 ? static_cast<char>('0' + r.id) : '-';
        }
        EXPECT_EQ(answers, c.answers) << c.what;
    }
}

TEST_F(MenuTest, ClickOnPress) {
    column();
    ClickTracker clicks;
    clicks.setActivateOnPress(true);
    EXPECT_TRUE(clicks.activatesOnPress());
    std::string answers;
    for (const char* f = ".hh.h."; *f != '\0'; ++f) {
        setMouse(50, 5, *f == '.' ? 0 : kLeft);
        const ClickResult r = clicks.update(gui_);
        answers += r.click == 1 ? static_cast<char>('0' + r.id) : '-';
    }
    EXPECT_EQ(answers, "-1--1-");
    clicks.setActivateOnPress(false);
    EXPECT_FALSE(clicks.activatesOnPress());
}

TEST_F(MenuTest, OptionsByIdentifier) {
    ItemOptions items;
    EXPECT_EQ(items.shortcut(1), 0);
    items.setShortcut(1, KEY_A, true);
    items.setValueItem(2, true);
    items.setRepeating(2, true);
    items.setLabelCentred(3, true);
    ItemOptions copy = items;
    items.setShortcut(1, 0);
    items.setValueItem(2, false);
    EXPECT_EQ(items.shortcut(1), 0);
    EXPECT_FALSE(items.shortcutWithAlt(1));
    EXPECT_FALSE(items.isValueItem(2));
    EXPECT_TRUE(items.isRepeating(2));
    EXPECT_EQ(copy.shortcut(1), KEY_A);
    EXPECT_TRUE(copy.shortcutWithAlt(1));
    EXPECT_TRUE(copy.isValueItem(2));
    EXPECT_TRUE(copy.isLabelCentred(3));
    EXPECT_FALSE(copy.isLabelCentred(2));
    items.setShortcut(5, KEY_MAX);
    EXPECT_EQ(items.shortcut(5), 0);
    ItemOptions moved = std::move(copy);
    EXPECT_TRUE(moved.isValueItem(2));
}

// The label centred on the face: a 200x40 face and a box of 201x41, as a menu lays them out, and
// an outline face; by default its top is at the box's vertical middle.
TEST_F(MenuTest, LabelCentred) {
    struct Case {
        const char* what;
        bool image;
        bool centred;
        int top;  // the label's top, from the button's
    };
    const int rows = text_height(font);
    const Case cases[] = {
        {"image face, centred", true, true, (40 - rows) / 2},
        {"image face, by default", true, false, 20},
        {"outline face, centred", false, true, (41 - rows) / 2},
        {"outline face, by default", false, false, 20},
    };
    BitmapPtr face = makeBitmap(200, 40, makecol(0, 0, 90));
    for (const Case& c : cases) {
        BitmapPtr target = makeBitmap(320, 120);
        BitmapPtr expected = makeBitmap(320, 120);
        Button b(7, 10, 20, 200, 40, c.image ? face.get() : nullptr);
        b.text = "New game";
        b.showText = true;
        ItemOptions items;
        items.setLabelCentred(7, c.centred);
        items.drawButton(target.get(), b);
        b.showText = false;
        b.draw(expected.get());
        textout_centre_ex(expected.get(), font, "New game", 10 + 100, 20 + c.top, b.textColor, -1);
        EXPECT_EQ(differences(target.get(), expected.get()), "") << c.what;
    }
}

}  // namespace
