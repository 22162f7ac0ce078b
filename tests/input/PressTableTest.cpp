// SPDX-License-Identifier: Zlib
// The press table at the top of vantrel/input/ClickTracker.cpp, row by row: every mode's answer
// on every frame, so that the table cannot part from the code.
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>

#include <gtest/gtest.h>

#include <string>

#include "support/Changes.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// The table's cells: A for {1, 1} (A's identifier is 1), 2 for {1, 2}, - for {-1, 0}.
char cell(const ClickResult& r) {
    if (r.click == 0) {
        return r.id == -1 ? '-' : '?';
    }
    return r.id != 1 ? '?' : r.click == 1 ? 'A' : static_cast<char>('0' + r.click);
}

// A for button A, - for null.
char cell(const Button* b) {
    return b == nullptr ? '-' : b->id == 1 ? 'A' : '?';
}

using PressTableTest = MouseTest;

TEST_F(PressTableTest, EveryModeFrameByFrame) {
    const Change N = Change::None;
    struct Row {
        bool overA;  // or over no button
        int bits;    // the mouse buttons held; for the focus trackers, `activate` when any is
        Change change;
        const char* columns;  // 1 to 7
    };
    const Row rows[] = {
        {true, kLeft, N, "A------"},              // 1: held at the trackers' first frame
        {true, 0, N, "-------"},                  // 2: released
        {true, kLeft, N, "A-AA-AA"},              // 3: left pressed
        {true, kLeft, N, "A--A--A"},              // 4: held
        {true, 0, N, "-A--A--"},                  // 5: released
        {true, kLeft, N, "A-AA-AA"},              // 6: left pressed
        {false, kLeft, N, "------A"},             // 7: dragged off A, held
        {true, kLeft, N, "A--A--A"},              // 8: dragged back onto A, held
        {true, 0, N, "-A--A--"},                  // 9: released
        {true, kLeft, N, "A-AA-AA"},              // 10: left pressed
        {false, kLeft, N, "------A"},             // 11: dragged off A, held
        {false, 0, N, "----A--"},                 // 12: released off A
        {false, kLeft, N, "-----AA"},             // 13: left pressed off A
        {true, kLeft, N, "A-----A"},              // 14: dragged onto A, held
        {true, 0, N, "----A--"},                  // 15: released
        {true, kRight, N, "2-2A-AA"},             // 16: right pressed
        {true, kRight | kLeft, N, "A--A--A"},     // 17: left pressed too
        {true, 0, N, "-2--A--"},                  // 18: both released
        {true, kLeft, N, "A-AA-AA"},              // 19: left pressed
        {true, kLeft, Change::HideA, "-------"},  // 20: held, A hidden meanwhile
        {true, 0, N, "-------"},                  // 21: released
    };
    GuiManager gui(nullptr);
    gui.addButton(1, 0, 0, 20, 20, nullptr);
    ClickTracker release;
    ClickTracker onPress;
    onPress.setActivateOnPress(true);
    FocusTracker focus;
    FocusTracker focusOnPress;
    focusOnPress.setActivateOnPress(true);
    focus.focus(1);
    focusOnPress.focus(1);
    int frame = 1;
    for (const Row& r : rows) {
        changeButtons(gui, r.change);
        setMouse(r.overA ? 5 : 70, r.overA ? 5 : 70, r.bits);
        NavInput input{};
        input.activate = r.bits != 0;
        std::string seen;
        const ClickResult level = gui.checkButtons();
        EXPECT_EQ(gui.buttons[0]->getClick(), level.click) << "frame " << frame;
        seen += cell(level);
        seen += cell(release.update(gui));
        seen += cell(onPress.update(gui));
        seen += cell(release.pressed(gui));
        EXPECT_EQ(onPress.pressed(gui), release.pressed(gui)) << "frame " << frame;
        seen += cell(focus.update(gui, input));
        seen += cell(focusOnPress.update(gui, input));
        seen += cell(focus.pressed(gui));
        EXPECT_EQ(focusOnPress.pressed(gui), focus.pressed(gui)) << "frame " << frame;
        EXPECT_EQ(seen, r.columns) << "frame " << frame;
        ++frame;
    }
}

}  // namespace
