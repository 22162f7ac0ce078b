// SPDX-License-Identifier: Zlib
// The navigation functions of the C interface on their main paths: each answers what the C++
// operation behind it answers, driven alike.
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/Keyboard.h"

using namespace testing_support;

namespace {

// The cast works because a VANTREL_GUI handle is the address of a GuiManager. It lets a C++
// tracker run on the very GUI that the C calls use.
GuiManager& cxx(VANTREL_GUI* gui) {
    return *reinterpret_cast<GuiManager*>(gui);
}

// Three buttons of 30 by 10 in one column, with identifiers 1, 2 and 3 at list positions 0, 1 and
// 2. The tests pass identifiers to some calls and positions to others, so position 2 is the button
// with identifier 3.
class CFocus : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        resetInput();
        target_ = makeBitmap(64, 80);
        gui_ = vantrel_create_gui(target_.get());
        ASSERT_NE(gui_, nullptr);
        // The tops are 10 + 20 * i, thus 10, 30 and 50. A pointer at (20, 15) is over the first
        // button and one at (20, 52) over the third; the pointer positions in the tests depend on
        // these numbers.
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(vantrel_add_sized_button(gui_, i + 1, 10, 10 + 20 * i, 30, 10, nullptr),
                      nullptr);
        }
    }
    void TearDown() override {
        // The GUI was given target_ as a raw pointer, so it goes first, while the fixture still
        // owns the bitmap.
        vantrel_destroy_gui(gui_);
        resetInput();
        MouseTest::TearDown();
    }

    BitmapPtr target_;
    VANTREL_GUI* gui_ = nullptr;
};

// Frames of controls, the pointer and the buttons, fed to a C tracker and a C++ one alike.
TEST_F(CFocus, UpdateFocusAsTheTracker) {
    struct Frame {
        const char* held;  // initials: u d l r n p a
        int x, y;          // the pointer
        bool hideSecond;
    };
    // Controls held over several frames are written as neighbouring entries: "d" then "dd" is down
    // held for two frames, as only the presence of a letter counts. The later frames hide the
    // second button while activate stays held, then move the pointer onto the third button.
    const std::vector<Frame> frames = {
        {"", 0, 0, false},   {"d", 0, 0, false},  {"", 0, 0, false},   {"d", 0, 0, false},
        {"dd", 0, 0, false}, {"a", 0, 0, false},  {"ad", 0, 0, false}, {"", 0, 0, false},
        {"n", 0, 0, false},  {"", 0, 0, false},   {"p", 0, 0, false},  {"a", 0, 0, false},
        {"a", 0, 0, true},   {"", 0, 0, true},    {"", 20, 52, true},  {"a", 20, 52, false},
        {"", 20, 52, false}, {"u", 20, 52, false}};
    VANTREL_FOCUS* focus = vantrel_create_focus();
    ASSERT_NE(focus, nullptr);
    // A delay of 2 and an interval of 1 are short enough for a list of a few frames; the twin
    // below must get the same pair or the answers may part.
    vantrel_set_focus_repeat(focus, 2, 1);
    FocusTracker twin;
    twin.repeatDelay = 2;
    twin.repeatInterval = 1;
    int n = 0, chosen = 0;
    for (const Frame& f : frames) {
        const std::string held = f.held;
        const auto has = [&](char c) { return held.find(c) != std::string::npos ? 1 : 0; };
        const VANTREL_NAV nav = {has('u'), has('d'), has('l'), has('r'),
                                 has('n'), has('p'), has('a')};
        const NavInput in = {nav.up != 0,   nav.down != 0,     nav.left != 0,    nav.right != 0,
                             nav.next != 0, nav.previous != 0, nav.activate != 0};
        // Position 1 is the button with identifier 2. Visibility and mouse are set before both
        // updates, so that the two trackers see the same frame.
        vantrel_set_button_visible(vantrel_get_button(gui_, 1), f.hideSecond ? 0 : 1);
        setMouse(f.x, f.y, 0);
        // 7 is a marker: if the call left click unwritten, the comparison with the twin's answer
        // would show it.
        int click = 7;
        const int id = vantrel_update_focus(focus, gui_, &nav, &click);
        // The twin shares the GUI and the mouse with the C tracker but keeps its own focus and
        // repeat state, so it has to be updated exactly once a frame too.
        const ClickResult expected = twin.update(cxx(gui_), in);
        EXPECT_EQ(id, expected.id) << "frame " << n;
        EXPECT_EQ(click, expected.click) << "frame " << n;
        // Compares addresses, which works because a button handle is the Button's own address.
        EXPECT_EQ(reinterpret_cast<const Button*>(vantrel_get_focused_button(focus, gui_)),
                  twin.focused(cxx(gui_)))
            << "frame " << n;
        EXPECT_EQ(vantrel_is_focus_activating(focus), twin.activating() ? 1 : 0) << "frame " << n;
        chosen += expected.click;
        ++n;
    }
    // Two trackers that never chose anything would also agree on each frame. The total shows that
    // the frames do reach a choice.
    EXPECT_EQ(chosen, 2) << "the frames choose a button twice";
    vantrel_destroy_focus(focus);
}

TEST_F(CFocus, Settings) {
    VANTREL_FOCUS* focus = vantrel_create_focus();
    int delay = 0, interval = 0;
    vantrel_get_focus_repeat(focus, &delay, &interval);
    // The expected defaults come from a fresh FocusTracker, not from numbers written here, so a
    // changed default in the class needs no change in this test.
    EXPECT_EQ(delay, FocusTracker().repeatDelay);
    EXPECT_EQ(interval, FocusTracker().repeatInterval);
    vantrel_set_focus_repeat(focus, 5, 2);
    vantrel_get_focus_repeat(focus, &delay, &interval);
    EXPECT_EQ(delay, 5);
    EXPECT_EQ(interval, 2);
    // Both outputs may be null; there is nothing to compare, the call just has to return.
    vantrel_get_focus_repeat(focus, nullptr, nullptr);
    EXPECT_EQ(vantrel_does_focus_follow_pointer(focus), 1);
    vantrel_set_focus_follows_pointer(focus, 0);
    EXPECT_EQ(vantrel_does_focus_follow_pointer(focus), 0);
    // Any non-zero value turns the setting on, and it reads back as 1, not as the 5 passed in.
    vantrel_set_focus_follows_pointer(focus, 5);
    EXPECT_EQ(vantrel_does_focus_follow_pointer(focus), 1);

    // The focus is given by identifier, the button fetched by position: identifier 3 is at
    // position 2.
    vantrel_focus_button(focus, 3);
    EXPECT_EQ(vantrel_get_focused_button(focus, gui_), vantrel_get_button(gui_, 2));
    vantrel_clear_focus(focus);
    EXPECT_EQ(vantrel_get_focused_button(focus, gui_), nullptr);
    EXPECT_EQ(vantrel_update_focus(focus, gui_, nullptr, nullptr), -1) << "no controls: none held";
    vantrel_destroy_focus(focus);
}

TEST_F(CFocus, ReadNavAsReadNavInput) {
    const int keys[] = {KEY_UP, KEY_2_PAD, KEY_LEFT, KEY_RIGHT, KEY_TAB, KEY_SPACE};
    for (int k : keys) {
        for (bool shift : {false, true}) {
            // Clears the key of the previous round, so that one key at a time is held.
            resetInput();
            // Allegro's key[] holds a non-zero value for a key that is down. The shift state is a
            // variable of its own, key_shifts, and is set separately.
            key[k] = -1;
            key_shifts = shift ? KB_SHIFT_FLAG : 0;
            // 7 can't equal a bool turned into an int, so a field that vantrel_read_nav leaves
            // unwritten fails the comparison.
            VANTREL_NAV nav = {7, 7, 7, 7, 7, 7, 7};
            vantrel_read_nav(&nav, 0);
            const NavInput in = readNavInput(0);
            const int expected[] = {in.up,   in.down,     in.left,    in.right,
                                    in.next, in.previous, in.activate};
            const int got[] = {nav.up,   nav.down,     nav.left,    nav.right,
                               nav.next, nav.previous, nav.activate};
            for (int i = 0; i < 7; ++i) {
                EXPECT_EQ(got[i], expected[i]) << "key " << k << ", shift " << shift << ", " << i;
            }
        }
    }
    // Fills in Allegro's joystick globals by hand: one pad with one stick of two axes. Axis 1 is
    // the vertical one, and its d2 is the digital "down".
    num_joysticks = 1;
    joy[0].num_sticks = 1;
    joy[0].stick[0].num_axis = 2;
    joy[0].stick[0].axis[1].d2 = 1;
    VANTREL_NAV nav = {};
    vantrel_read_nav(&nav, 0);
    EXPECT_EQ(nav.down, 1);
    // nav still holds down = 1 from the call before, so the 0 also shows that the fields are
    // overwritten, not added to.
    vantrel_read_nav(&nav, 1);
    EXPECT_EQ(nav.down, 0);
}

TEST_F(CFocus, KeyLatch) {
    KeyboardStandIn keyboard;
    VANTREL_KEY_LATCH* latch = vantrel_create_key_latch();
    ASSERT_NE(latch, nullptr);
    EXPECT_EQ(vantrel_is_key_latch_installed(latch), 1);
    // One latch at a time can be installed: the second is created but answers 0. Destroying it
    // must leave the first one's hook in place, since the key presses below still depend on it.
    VANTREL_KEY_LATCH* second = vantrel_create_key_latch();
    EXPECT_EQ(vantrel_is_key_latch_installed(second), 0);
    vantrel_destroy_key_latch(second);
    keyboard.press(KEY_DOWN);
    keyboard.release(KEY_DOWN);
    // The key is already up again when the controls are read. vantrel_read_nav gets no latch as an
    // argument; being installed is enough for the latch to count.
    VANTREL_NAV nav = {};
    vantrel_read_nav(&nav, 0);
    EXPECT_EQ(nav.down, 1) << "the tap between two frames";
    // Shift is released before the key is taken, so the Shifted bit must come from the moment of
    // the press.
    keyboard.shift(true);
    keyboard.press(KEY_A);
    keyboard.shift(false);
    EXPECT_EQ(vantrel_take_key(latch, KEY_A), KeyLatch::Down | KeyLatch::Shifted);
    EXPECT_EQ(vantrel_take_key(latch, KEY_B), 0);
    keyboard.press(KEY_C);
    vantrel_clear_key_latch(latch);
    vantrel_clear_key_latch(nullptr);
    EXPECT_EQ(vantrel_take_key(latch, KEY_C), 0) << "forgotten";
    vantrel_destroy_key_latch(latch);
    // keyboard_lowlevel_callback is Allegro's hook for key events; destroying the installed latch
    // has to unhook it.
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr);
}

TEST_F(CFocus, DrawFocusAsDrawFocus) {
    // Copied before anything is drawn, so that both drawings start from the same pixels.
    BitmapPtr expected = copyOf(target_.get());
    VANTREL_BUTTON* b = vantrel_get_button(gui_, 1);
    vantrel_draw_focus(target_.get(), b, makecol(255, 200, 0));
    drawFocus(expected.get(), *reinterpret_cast<Button*>(b), makecol(255, 200, 0));
    EXPECT_EQ(differences(target_.get(), expected.get()), "");
    // The button's corner is at (10, 30), so this pixel lies two to the left and two above,
    // outside the button. Without this check, two functions that draw nothing would pass as equal.
    EXPECT_NE(getpixel(target_.get(), 8, 28), 0);
}

TEST_F(CFocus, PressedButtonAsPressed) {
    VANTREL_CLICKS* clicks = vantrel_create_clicks();
    ASSERT_NE(clicks, nullptr);
    // The button at (20, 15) counts as pressed from the second frame with the mouse button held.
    // Moving off to (60, 70) gives none, coming back while still holding gives it again, and
    // letting go ends it.
    const struct {
        int x, y, bits;
        int pressed;  // position in the list, -1 for none
    } steps[] = {{20, 15, 0, -1},     {20, 15, kLeft, -1}, {20, 15, kLeft, 0},
                 {60, 70, kLeft, -1}, {20, 15, kLeft, 0},  {20, 15, 0, -1}};
    for (const auto& s : steps) {
        setMouse(s.x, s.y, s.bits);
        EXPECT_EQ(vantrel_get_pressed_button(clicks, gui_),
                  s.pressed < 0 ? nullptr : vantrel_get_button(gui_, s.pressed));
        // Updated after the query, so each answer combines the mouse of this step with what the
        // tracker saw up to the step before. Swapping the two would change the second step's
        // answer.
        vantrel_update_clicks(clicks, gui_, nullptr);
    }
    vantrel_destroy_clicks(clicks);
}

}  // namespace

namespace {

// The menu calls: the options set through C behave as the classes' own, frame by frame, with the
// trackers' answers, steps, hovered and pressed buttons alike.
TEST_F(CFocus, MenuCallsAsTheClasses) {
    VANTREL_FOCUS* focus = vantrel_create_focus();
    VANTREL_CLICKS* clicks = vantrel_create_clicks();
    VANTREL_ITEMS* items = vantrel_create_items();
    ASSERT_NE(items, nullptr);
    vantrel_focus_first(focus, gui_);
    vantrel_set_focus_wrap(focus, 1);
    vantrel_set_focus_on_press(focus, 1);
    // The twin ClickTracker gets no matching call, so 0 here has to behave as the class does by
    // default.
    vantrel_set_clicks_on_press(clicks, 0);
    EXPECT_EQ(vantrel_set_value_item(items, 2, 1), 0);
    EXPECT_EQ(vantrel_set_item_repeating(items, 3, 1), 0);
    // The centred label and the shortcut are set on the C side only; they are checked by reading
    // them back after the loop.
    EXPECT_EQ(vantrel_set_item_label_centred(items, 1, 1), 0);
    EXPECT_EQ(vantrel_set_item_shortcut(items, 3, KEY_Q, 1), 0);
    vantrel_set_items_repeat(items, 5, 2);
    FocusTracker cxxFocus;
    cxxFocus.focusFirst(cxx(gui_));
    cxxFocus.setWrap(true);
    cxxFocus.setActivateOnPress(true);
    ClickTracker cxxClicks;
    ItemOptions cxxItems;
    cxxItems.setValueItem(2, true);
    cxxItems.setRepeating(3, true);
    cxxItems.repeatDelay = 5;
    cxxItems.repeatInterval = 2;
    const char* frames[] = {"", "u", "", "d", "", "d", "r", "", "a", "", "d", ""};
    for (const char* held : frames) {
        const std::string h = held;
        const VANTREL_NAV nav = {h == "u", h == "d", h == "l", h == "r", 0, 0, h == "a"};
        const NavInput in{h == "u", h == "d", h == "l", h == "r", false, false, h == "a"};
        // Both points are over the third button, which spans y 50 to 59. Frames without a control
        // hold the left button at y 55 and the others release it at y 54, so the list also presses
        // and releases the mouse on a repeating item.
        setMouse(20, h.empty() ? 55 : 54, h.empty() ? kLeft : 0);
        int click = -2;
        const int id = vantrel_update_focus_items(focus, gui_, &nav, items, &click);
        const ClickResult expected = cxxFocus.update(cxx(gui_), in, cxxItems);
        EXPECT_EQ(id, expected.id) << held;
        EXPECT_EQ(click, expected.click) << held;
        EXPECT_EQ(vantrel_get_focus_step(focus), cxxFocus.step()) << held;
        EXPECT_EQ(reinterpret_cast<Button*>(vantrel_get_hovered_button(focus, gui_)),
                  cxxFocus.hovered(cxx(gui_)))
            << held;
        EXPECT_EQ(reinterpret_cast<Button*>(vantrel_get_focus_pressed_button(focus, gui_)),
                  cxxFocus.pressed(cxx(gui_)))
            << held;
        const int clicked = vantrel_update_clicks_items(clicks, gui_, items, &click);
        const ClickResult expectedClick = cxxClicks.update(cxx(gui_), cxxItems);
        EXPECT_EQ(clicked, expectedClick.id) << held;
        EXPECT_EQ(click, expectedClick.click) << held;
    }
    int alt = 0;
    EXPECT_EQ(vantrel_get_item_shortcut(items, 3, &alt), KEY_Q);
    EXPECT_EQ(alt, 1);
    EXPECT_EQ(vantrel_is_value_item(items, 2), 1);
    EXPECT_EQ(vantrel_is_item_repeating(items, 3), 1);
    EXPECT_EQ(vantrel_is_item_label_centred(items, 1), 1);
    int delay = 0, interval = 0;
    vantrel_get_items_repeat(items, &delay, &interval);
    EXPECT_EQ(delay, 5);
    EXPECT_EQ(interval, 2);
    EXPECT_EQ(vantrel_does_focus_wrap(focus), 1);
    EXPECT_EQ(vantrel_is_focus_on_press(focus), 1);
    EXPECT_EQ(vantrel_is_clicks_on_press(clicks), 0);
    vantrel_destroy_items(items);
    vantrel_destroy_clicks(clicks);
    vantrel_destroy_focus(focus);
}

TEST_F(CFocus, PadLatch) {
    VANTREL_PAD_LATCH* latch = vantrel_create_pad_latch(1000);
    ASSERT_NE(latch, nullptr);
    // Creation still gives a handle when nothing could be installed, so a host has to ask this to
    // know. Clearing and destroying such a latch must work as well.
    EXPECT_EQ(vantrel_is_pad_latch_installed(latch), 0) << "no joystick driver, no timer";
    vantrel_clear_pad_latch(latch);
    vantrel_destroy_pad_latch(latch);
    EXPECT_EQ(vantrel_is_pad_latch_installed(nullptr), 0);
    vantrel_clear_pad_latch(nullptr);
    vantrel_destroy_pad_latch(nullptr);
}

TEST_F(CFocus, MenuCallsWithNull) {
    int alt = 5;
    EXPECT_EQ(vantrel_set_item_shortcut(nullptr, 1, KEY_Q, 0), -1);
    EXPECT_EQ(vantrel_get_item_shortcut(nullptr, 1, &alt), 0);
    // The output is written even without an options object: the 5 becomes 0.
    EXPECT_EQ(alt, 0);
    EXPECT_EQ(vantrel_set_value_item(nullptr, 1, 1), -1);
    EXPECT_EQ(vantrel_is_value_item(nullptr, 1), 0);
    EXPECT_EQ(vantrel_get_focus_step(nullptr), VANTREL_STEP_NONE);
    EXPECT_EQ(vantrel_get_hovered_button(nullptr, gui_), nullptr);
    EXPECT_EQ(vantrel_get_focus_pressed_button(nullptr, gui_), nullptr);
    int click = 5;
    EXPECT_EQ(vantrel_update_focus_items(nullptr, gui_, nullptr, nullptr, &click), -1);
    EXPECT_EQ(click, 0);
    VANTREL_FOCUS* focus = vantrel_create_focus();
    vantrel_focus_first(focus, nullptr);
    // A null GUI gives no button to focus, and null controls and options are accepted, so the
    // answer is -1 for none.
    EXPECT_EQ(vantrel_update_focus_items(focus, gui_, nullptr, nullptr, &click), -1);
    vantrel_destroy_focus(focus);
    // These calls return nothing to compare; the test passes if they accept null and return.
    vantrel_draw_items(nullptr, gui_);
    vantrel_draw_item_button(nullptr, nullptr, nullptr);
    vantrel_destroy_items(nullptr);
}

}  // namespace
