// SPDX-License-Identifier: Zlib
#include <vantrel/FocusTracker.h>
#include <vantrel/focus/Repeat.h>

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <type_traits>
#include <vector>

#include "support/Changes.h"
#include "support/Controls.h"
#include "support/Fixtures.h"

using namespace testing_support;

// Checks how a FocusTracker moves, drops and activates the focus over a GuiManager's buttons, one
// simulated frame at a time. A typical test places buttons with lay(), gets a tracker from
// fresh(), sends letters for the held controls through tap() or frame(), and compares the focused
// identifier or the ClickResult. The buttons live in the fixture's gui_, while the tracker is a
// separate value handed that list at each call, so a test can change buttons between frames. Order
// matters: controls already held at a tracker's first update are not presses, so input counts only
// after that frame. The repeat counter is also tested by itself, without buttons.
static_assert(std::is_nothrow_default_constructible<FocusTracker>::value, "a plain value");
static_assert(std::is_trivially_copyable<FocusTracker>::value, "copied as a plain value");
static_assert(!std::is_polymorphic<FocusTracker>::value, "no virtual operations");

namespace {

// The flags are the opposite of Button's visible and enabled, so the usual false, false means a
// button that can take the focus.
struct Place {
    int id, x, y, w, h;
    bool hidden, disabled;
};

class FocusTrackerTest : public MouseTest {
protected:
    // Replaces the whole list, which destroys the old buttons: a pointer kept from an earlier
    // layout dangles after this. The order of `places` becomes the list order, which decides what
    // next and previous reach, which button is first, and how ties are broken.
    void lay(const std::vector<Place>& places) {
        gui_.buttons.clear();
        for (const Place& p : places) {
            gui_.addButton(p.id, p.x, p.y, p.w, p.h, nullptr);
            // addButton() appends, so back() is the button just added.
            gui_.buttons.back()->visible = !p.hidden;
            gui_.buttons.back()->enabled = !p.disabled;
        }
    }

    // Returns the first button in list order with this identifier, or nullptr. Callers here
    // dereference the result unchecked, so they must ask only for an identifier they laid out.
    Button* find(int id) {
        for (const auto& b : gui_.buttons) {
            if (b->id == id) {
                return b.get();
            }
        }
        return nullptr;
    }

    // -1 stands for no focus, so no layout may use it as an identifier. 0 could not serve, because
    // RepeatByFrames has a button 0.
    int focusedId(const FocusTracker& focus) const {
        const Button* f = focus.focused(gui_);
        return f != nullptr ? f->id : -1;
    }

    // One frame with the controls `held` held.
    ClickResult frame(FocusTracker& focus, const std::string& held) {
        // Each character of `held` is one control and "." is none, so "ad" holds activate and down
        // in the same frame.
        return focus.update(gui_, controls(held));
    }

    // A press and release of control `c`: two frames.
    void tap(FocusTracker& focus, char c) {
        frame(focus, std::string(1, c));
        // Without this released frame, a second tap of the same control would look like one long
        // hold and would not count as a new press.
        frame(focus, ".");
    }

    // A tracker that has seen its first frame, with nothing held.
    FocusTracker fresh() {
        FocusTracker focus;
        // Uses up the first update, at which a held control is no press. Without it the first tap
        // of a test would be ignored.
        frame(focus, ".");
        return focus;
    }

    // GoogleTest builds a new fixture for each test, so buttons never carry over from one test to
    // another; loops inside a test must call lay() again.
    GuiManager gui_{nullptr};
};

TEST_F(FocusTrackerTest, MovesInLayouts) {
    struct Layout {
        const char* what;
        std::vector<Place> places;
        const char* taps;          // the controls tapped in turn; . for none
        std::vector<int> focused;  // the identifier focused after each tap, -1 none
    };
    // In the row with a gap, the centres of 2 and 3 are 240 apart along and 0 across, those of 2
    // and 4 are 60 along and 120 across. With across doubled, 4 comes to 60 + 2 * 120 = 300 and
    // loses to 240; counted once it would come to 180 and win.
    const Layout layouts[] = {
        {"a vertical menu",
         {{1, 100, 100, 100, 30, false, false},
          {2, 100, 140, 100, 30, false, false},
          {3, 100, 180, 100, 30, false, false},
          {4, 100, 220, 100, 30, false, false}},
         "dddddulrnnpuuuu",
         {1, 2, 3, 4, 4, 3, 3, 3, 4, 1, 4, 3, 2, 1, 1}},
        {"a 3x3 grid, row by row",
         {{1, 0, 0, 50, 50, false, false},
          {2, 60, 0, 50, 50, false, false},
          {3, 120, 0, 50, 50, false, false},
          {4, 0, 60, 50, 50, false, false},
          {5, 60, 60, 50, 50, false, false},
          {6, 120, 60, 50, 50, false, false},
          {7, 0, 120, 50, 50, false, false},
          {8, 60, 120, 50, 50, false, false},
          {9, 120, 120, 50, 50, false, false}},
         "rrrrdddluupplln",
         {1, 2, 3, 3, 6, 9, 9, 8, 5, 2, 1, 9, 8, 7, 8}},
        // From 6 left, 3 and 4 are as near (a tie: 3, first in the list); from 5, 1 and 2.
        {"two columns of unequal heights",
         {{1, 0, 0, 100, 40, false, false},
          {2, 0, 50, 100, 40, false, false},
          {3, 0, 100, 100, 40, false, false},
          {4, 0, 150, 100, 40, false, false},
          {5, 200, 0, 100, 90, false, false},
          {6, 200, 100, 100, 90, false, false}},
         "ddrdldrulr",
         {1, 2, 5, 6, 3, 4, 6, 5, 1, 5}},
        // From 2, 3 is far along but level, 4 nearer along but below: across counts twice.
        {"a row with a gap, and a button below it",
         {{1, 0, 0, 50, 50, false, false},
          {2, 60, 0, 50, 50, false, false},
          {3, 300, 0, 50, 50, false, false},
          {4, 120, 120, 50, 50, false, false}},
         "rrrldul.drl",
         {1, 2, 3, 2, 4, 2, 1, 1, 4, 3, 2}},
        // 3 has 1's centre: no direction leads from one to the other, next and previous do.
        {"overlapping buttons, one with the same centre as another",
         {{1, 0, 0, 100, 100, false, false},
          {2, 50, 50, 100, 100, false, false},
          {3, 25, 25, 50, 50, false, false}},
         "rrlrunnlrnn",
         {1, 2, 1, 2, 1, 2, 3, 3, 2, 3, 1}},
        {"hidden and disabled buttons in the way",
         {{1, 0, 0, 100, 30, true, false},
          {2, 0, 40, 100, 30, false, false},
          {3, 0, 80, 100, 30, true, false},
          {4, 0, 120, 100, 30, false, true},
          {5, 0, 160, 100, 30, false, false}},
         "udd.uunnpp",
         {2, 5, 5, 5, 2, 2, 5, 2, 5, 2}},
        {"a single button", {{7, 10, 10, 20, 20, false, false}}, "nnpdl", {7, 7, 7, 7, 7}},
        {"nothing focusable",
         {{1, 0, 0, 10, 10, true, false}, {2, 20, 0, 10, 10, false, true}},
         "dnp",
         {-1, -1, -1}},
        {"an empty list", {}, "dn", {-1, -1}},
    };
    for (const Layout& layout : layouts) {
        lay(layout.places);
        FocusTracker focus = fresh();
        // Merely being updated gives no button the focus; it takes a move, the pointer or the
        // host.
        EXPECT_EQ(focusedId(focus), -1) << layout.what;
        const std::string taps = layout.taps;
        // The loop below indexes `focused` by tap, so a table row with too few entries would be
        // read past its end. ASSERT leaves the test before that happens.
        ASSERT_EQ(taps.size(), layout.focused.size()) << layout.what;
        for (std::size_t n = 0; n < taps.size(); ++n) {
            tap(focus, taps[n]);
            EXPECT_EQ(focusedId(focus), layout.focused[n])
                << layout.what << ", tap " << n << " ('" << taps[n] << "')";
        }
    }
}

TEST_F(FocusTrackerTest, FirstMoveOfAnyKindFocusesTheFirstFocusable) {
    // Previous is included on purpose: with nothing focused it also goes to the first focusable
    // button, not to the last. The hidden 1 is passed over, hence 2.
    for (char c : {'u', 'd', 'l', 'r', 'n', 'p'}) {
        lay({{1, 0, 0, 10, 10, true, false},
             {2, 0, 20, 10, 10, false, false},
             {3, 0, 40, 10, 10, false, false}});
        FocusTracker focus = fresh();
        tap(focus, c);
        EXPECT_EQ(focusedId(focus), 2) << c;
    }
}

TEST_F(FocusTrackerTest, LostFocusStartsAfresh) {
    // Local to this test, where it hides the Change from the support headers that Activation uses.
    enum class Change { Remove, Hide, Disable };
    for (Change change : {Change::Remove, Change::Hide, Change::Disable}) {
        // Laid out again on each pass, because the pass before removed or altered button 3.
        lay({{1, 0, 0, 10, 10, false, false},
             {2, 0, 20, 10, 10, false, false},
             {3, 0, 40, 10, 10, false, false}});
        FocusTracker focus = fresh();
        // The first tap only focuses button 1; the other two move to 2 and then 3.
        tap(focus, 'd');
        tap(focus, 'd');
        tap(focus, 'd');
        ASSERT_EQ(focusedId(focus), 3);
        if (change == Change::Remove) {
            gui_.removeButton(3);
        } else if (change == Change::Hide) {
            find(3)->visible = false;
        } else {
            find(3)->enabled = false;
        }
        // Asked before any further update: focused() itself must notice that the button is gone or
        // can no longer take the focus.
        EXPECT_EQ(focus.focused(gui_), nullptr) << static_cast<int>(change);
        tap(focus, 'u');  // afresh: the first, not the one above 3
        EXPECT_EQ(focusedId(focus), 1) << static_cast<int>(change);
    }
}

TEST_F(FocusTrackerTest, AButtonAtTheAddressOfARemovedOneIsNotTakenForIt) {
    lay({{1, 0, 0, 10, 10, false, false}, {2, 0, 20, 10, 10, false, false}});
    FocusTracker focus = fresh();
    tap(focus, 'n');
    tap(focus, 'n');
    ASSERT_EQ(focusedId(focus), 2);
    // Kept only to compare addresses; the button it points to is destroyed on the next line, so it
    // must not be dereferenced.
    const Button* old = gui_.buttons.back().get();
    // Destroyed before the new one is allocated, so that the allocator may hand out the same
    // address. A single reset(new Button(...)) would allocate while the old button still existed
    // and could never reuse it.
    gui_.buttons.back().reset();
    // Same place and size as button 2, so only the identifier tells the two apart.
    gui_.buttons.back().reset(new Button(5, 0, 20, 10, 10, nullptr));
    // Reuse of the address is up to the allocator, so this check runs only when it happened. The
    // move below must start afresh either way.
    if (gui_.buttons.back().get() == old) {
        EXPECT_EQ(focus.focused(gui_), nullptr);
    }
    tap(focus, 'd');
    // Down from the old place would have found nothing below; starting afresh gives the first
    // button.
    EXPECT_EQ(focusedId(focus), 1);
}

TEST_F(FocusTrackerTest, MovesFromWhereTheHostMovedTheFocusedButton) {
    lay({{1, 0, 0, 10, 10, false, false},
         {2, 100, 0, 10, 10, false, false},
         {3, 200, 0, 10, 10, false, false}});
    FocusTracker focus = fresh();
    tap(focus, 'r');
    Button* first = find(1);
    first->x = 150;  // now between 2 and 3
    // The right edge is stored apart from x, so both must change to keep the width of 10.
    first->x2 = 160;
    tap(focus, 'r');
    // From its new place at 150, the nearest button to the right is 3 at 200. Had the tracker
    // remembered the old place at 0, it would have gone to 2 at 100.
    EXPECT_EQ(focusedId(focus), 3);
}

TEST_F(FocusTrackerTest, FocusAndClear) {
    lay({{1, 0, 0, 10, 10, false, false},
         {4, 0, 20, 10, 10, true, false},
         {4, 0, 40, 10, 10, false, false},
         {6, 0, 60, 10, 10, false, false}});
    FocusTracker focus = fresh();
    focus.focus(4);  // the first focusable 4: the third button
    // Compared by address, because both buttons with identifier 4 would give the same number.
    EXPECT_EQ(focus.focused(gui_), gui_.buttons[2].get());
    tap(focus, 'd');
    EXPECT_EQ(focusedId(focus), 6);
    focus.focus(4);
    tap(focus, 'u');
    // Up from the third button passes over the hidden 4 at y 20 and reaches 1.
    EXPECT_EQ(focusedId(focus), 1);
    focus.clear();
    EXPECT_EQ(focus.focused(gui_), nullptr);
    // No button has this identifier, so nothing becomes focused and the next move starts afresh.
    focus.focus(99);
    EXPECT_EQ(focus.focused(gui_), nullptr);
    tap(focus, 'n');
    EXPECT_EQ(focusedId(focus), 1);
}

TEST_F(FocusTrackerTest, RepeatByFrames) {
    struct Case {
        int delay, interval, frames;
        std::vector<int> moves;  // frames of the hold on which the focus moves
    };
    // Frame 0 is the press. With delay 5 and interval 2 the repeats fall on 5, 7, 9 and 11. A
    // delay or interval of zero or less turns repeating off and leaves only the move of the press.
    const Case cases[] = {
        {30, 3, 40, {0, 30, 33, 36, 39}},
        {5, 2, 12, {0, 5, 7, 9, 11}},
        {1, 1, 4, {0, 1, 2, 3}},
        {5, 0, 12, {0}},
        {0, 2, 12, {0}},
        {-1, -1, 12, {0}},
    };
    for (const Case& c : cases) {
        std::vector<Place> column;
        // Far more buttons than any case moves, so the focus never stops at the end of the column
        // and hides a repeat.
        for (int i = 0; i < 60; ++i) {
            column.push_back({i, 0, i * 20, 10, 10, false, false});
        }
        lay(column);
        FocusTracker focus = fresh();
        focus.repeatDelay = c.delay;
        focus.repeatInterval = c.interval;
        // With a button already focused, the press on frame 0 is a real move from 0 to 1 and
        // agrees with `last` starting at 0.
        focus.focus(0);
        std::vector<int> moves;
        int last = 0;
        for (int f = 0; f < c.frames; ++f) {
            frame(focus, "d");
            if (focusedId(focus) != last) {
                moves.push_back(f);
                last = focusedId(focus);
            }
        }
        EXPECT_EQ(moves, c.moves) << "delay " << c.delay << ", interval " << c.interval;
        frame(focus, ".");
        frame(focus, "d");
        // One frame of release ends the repeat: the new press moves at once, by exactly one
        // button.
        EXPECT_EQ(focusedId(focus), last + 1) << "pressed again after release";
    }
}

// The repeat's count at the limit of its type: a short here, an int in the tracker. Held for
// the longest delay, the control repeats once the delay is over and every interval after, and the
// count never runs past the type's range.
TEST(FocusRepeat, LongestDelayKeepsRepeating) {
    struct Case {
        short delay, interval;
    };
    const Case cases[] = {{SHRT_MAX, 3}, {SHRT_MAX, SHRT_MAX}, {SHRT_MAX - 1, 2}, {1, SHRT_MAX}};
    for (const Case& c : cases) {
        // The counter's whole state between calls; repeatStep() takes it by reference, so it must
        // outlive the hold.
        short left = 0;
        EXPECT_TRUE(vantrel::detail::repeatStep<short>(left, true, c.delay, c.interval));
        std::vector<long> fired;
        // Computed in long, as the total may not fit a short: with 16 bits, the second case runs 4
        // * 32767 = 131068 frames.
        const long frames = static_cast<long>(c.delay) + 3L * c.interval;
        // Starts at 1 because the press above was frame 0. The last frame is the third interval
        // after the delay, so exactly four repeats are expected.
        for (long f = 1; f <= frames; ++f) {
            if (vantrel::detail::repeatStep<short>(left, false, c.delay, c.interval)) {
                fired.push_back(f);
            }
        }
        const std::vector<long> expected = {c.delay, c.delay + c.interval,
                                            c.delay + 2L * c.interval, c.delay + 3L * c.interval};
        EXPECT_EQ(fired, expected) << "delay " << c.delay << ", interval " << c.interval;
    }
}

TEST_F(FocusTrackerTest, Defaults) {
    const FocusTracker focus;
    EXPECT_EQ(focus.repeatDelay, 30);
    EXPECT_EQ(focus.repeatInterval, 3);
    EXPECT_TRUE(focus.followPointer);
    EXPECT_FALSE(focus.activating());
}

TEST_F(FocusTrackerTest, HeldAtTheFirstUpdateIsNoPress) {
    lay({{1, 0, 0, 10, 10, false, false}, {2, 0, 20, 10, 10, false, false}});
    FocusTracker focus;
    // Short enough that a repeat would show within the five frames if the hold were taken for a
    // press.
    focus.repeatDelay = 2;
    for (int f = 0; f < 5; ++f) {
        frame(focus, "d");
    }
    EXPECT_EQ(focus.focused(gui_), nullptr);
    // Not from fresh(): activate has to be down already at this tracker's first update.
    FocusTracker held;
    held.focus(1);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(frame(held, "a").click, 0);
    }
    EXPECT_EQ(frame(held, ".").click, 0) << "the Enter that opened the menu";
}

TEST_F(FocusTrackerTest, SeveralAtOnceTheFirstWins) {
    lay({{1, 0, 0, 10, 10, false, false},
         {2, 0, 20, 10, 10, false, false},
         {3, 20, 0, 10, 10, false, false}});
    FocusTracker focus = fresh();
    focus.focus(1);
    NavInput both{};
    both.down = true;
    both.right = true;
    focus.update(gui_, both);
    // Down leads to 2 and right to 3. Ending on 2 shows that down wins and that right is not
    // applied after it in the same frame.
    EXPECT_EQ(focusedId(focus), 2);
}

TEST_F(FocusTrackerTest, Activation) {
    const Change N = Change::None;
    // The change is made before the frame's update. An id of -1 with click 0 means that nothing
    // was activated.
    struct Frame {
        const char* held;
        Change change;
        int id, click;  // what update() answers
        // Hiding, disabling or removing A leaves this true until the release, which then answers
        // nothing. Moving or clearing the focus from the host ends the activation at once.
        bool activating;
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    // Button A (id 1) above B (id 2); every case starts with A focused.
    const Case cases[] = {
        {"pressed and released",
         {{"a", N, -1, 0, true}, {".", N, 1, 1, false}, {".", N, -1, 0, false}}},
        {"held for a while",
         {{"a", N, -1, 0, true},
          {"a", N, -1, 0, true},
          {"a", N, -1, 0, true},
          {".", N, 1, 1, false}}},
        {"a move while armed is ignored",
         {{"a", N, -1, 0, true}, {"ad", N, -1, 0, true}, {".", N, 1, 1, false}}},
        {"hidden while armed",
         {{"a", N, -1, 0, true}, {"a", Change::HideA, -1, 0, true}, {".", N, -1, 0, false}}},
        {"disabled while armed",
         {{"a", N, -1, 0, true}, {"a", Change::DisableA, -1, 0, true}, {".", N, -1, 0, false}}},
        {"removed while armed",
         {{"a", N, -1, 0, true}, {"a", Change::RemoveA, -1, 0, true}, {".", N, -1, 0, false}}},
        {"focus moved by the host while armed",
         {{"a", N, -1, 0, true}, {"a", Change::FocusB, -1, 0, false}, {".", N, -1, 0, false}}},
        {"cleared while armed",
         {{"a", N, -1, 0, true}, {"a", Change::Clear, -1, 0, false}, {".", N, -1, 0, false}}},
        {"with nothing focused", {{"a", Change::Clear, -1, 0, false}, {".", N, -1, 0, false}}},
        {"pressed while the focused button is hidden",
         {{"a", Change::HideA, -1, 0, false}, {".", N, -1, 0, false}}},
    };
    for (const Case& c : cases) {
        lay({{1, 0, 0, 10, 10, false, false}, {2, 0, 20, 10, 10, false, false}});
        FocusTracker focus = fresh();
        tap(focus, 'n');
        ASSERT_EQ(focusedId(focus), 1);
        int n = 0;
        for (const Frame& f : c.frames) {
            changeButtons(gui_, f.change);
            // These two changes act on the tracker, not on the buttons, so they are made here and
            // not by changeButtons().
            if (f.change == Change::FocusB) {
                focus.focus(2);
            } else if (f.change == Change::Clear) {
                focus.clear();
            }
            const ClickResult r = frame(focus, f.held);
            EXPECT_EQ(r.id, f.id) << c.what << ", frame " << n;
            EXPECT_EQ(r.click, f.click) << c.what << ", frame " << n;
            EXPECT_EQ(focus.activating(), f.activating) << c.what << ", frame " << n;
            ++n;
        }
    }
}

TEST_F(FocusTrackerTest, AMoveHeldThroughAnActivationWaitsForAFreshPress) {
    lay({{1, 0, 0, 10, 10, false, false}, {2, 0, 20, 10, 10, false, false}});
    FocusTracker focus = fresh();
    // A short delay and interval, so that the five frames below would include a repeat if the held
    // move had been taken up.
    focus.repeatDelay = 2;
    focus.repeatInterval = 1;
    tap(focus, 'n');
    frame(focus, "a");
    frame(focus, "ad");
    // Activate is released while down stays held: the activation is answered, but down does not
    // become a press.
    EXPECT_EQ(frame(focus, "d").id, 1);
    for (int f = 0; f < 5; ++f) {
        frame(focus, "d");
    }
    EXPECT_EQ(focusedId(focus), 1);
    // Down must be seen released once before it can count as a press again.
    frame(focus, ".");
    tap(focus, 'd');
    EXPECT_EQ(focusedId(focus), 2);
}

TEST_F(FocusTrackerTest, FollowPointer) {
    struct Step {
        int x, y;          // the pointer
        const char* held;  // the controls held this frame
        int focused;
        int id;  // what update() answers: an activation
    };
    struct Case {
        const char* what;
        bool follow;
        std::vector<Step> steps;
    };
    // A (id 1) at (0, 0), B (id 2) at (0, 20), C (id 3, disabled) at (0, 40), 10x10 each.
    const Case cases[] = {
        {"resting over A at the start takes nothing",
         true,
         {{5, 5, ".", -1, -1}, {5, 5, ".", -1, -1}}},
        {"moving onto A", true, {{50, 50, ".", -1, -1}, {5, 5, ".", 1, -1}}},
        {"moving within A after the keys moved on",
         true,
         {{50, 50, ".", -1, -1},
          {5, 5, ".", 1, -1},
          {5, 5, "d", 2, -1},
          {5, 5, ".", 2, -1},
          {6, 5, ".", 1, -1}}},
        {"still pointer never takes the focus back",
         true,
         {{50, 50, ".", -1, -1},
          {5, 5, ".", 1, -1},
          {5, 5, "d", 2, -1},
          {5, 5, ".", 2, -1},
          {5, 5, ".", 2, -1}}},
        {"moving off every button keeps the focus",
         true,
         {{50, 50, ".", -1, -1}, {5, 5, ".", 1, -1}, {70, 70, ".", 1, -1}}},
        {"onto a disabled button",
         true,
         {{50, 50, ".", -1, -1}, {5, 25, ".", 2, -1}, {5, 45, ".", 2, -1}}},
        {"off", false, {{50, 50, ".", -1, -1}, {5, 5, ".", -1, -1}, {5, 25, ".", -1, -1}}},
        {"onto B while activating A: A keeps the focus and is activated",
         true,
         {{50, 50, ".", -1, -1},
          {5, 5, ".", 1, -1},
          {5, 5, "a", 1, -1},
          {5, 25, "a", 1, -1},
          {5, 25, ".", 1, 1},
          {5, 25, ".", 1, -1},
          {5, 26, ".", 2, -1}}},
        {"onto B on the frame that releases A's activation",
         true,
         {{50, 50, ".", -1, -1}, {5, 5, ".", 1, -1}, {5, 5, "a", 1, -1}, {5, 25, ".", 1, 1}}},
        {"within A while activating it",
         true,
         {{50, 50, ".", -1, -1},
          {5, 5, ".", 1, -1},
          {5, 5, "a", 1, -1},
          {6, 6, "a", 1, -1},
          {6, 6, ".", 1, 1}}},
    };
    for (const Case& c : cases) {
        lay({{1, 0, 0, 10, 10, false, false},
             {2, 0, 20, 10, 10, false, false},
             {3, 0, 40, 10, 10, false, true}});
        // Not from fresh(), whose update would record a pointer position before the first step;
        // the first step would then count as a movement and could take the focus.
        FocusTracker focus;
        focus.followPointer = c.follow;
        int n = 0;
        for (const Step& s : c.steps) {
            // Set before the update, which compares the position with the one of the frame before.
            // A movement made during an activation is used up: after the release the pointer
            // resting on B takes nothing until it goes from 25 to 26.
            setMouse(s.x, s.y, 0);
            const ClickResult r = frame(focus, s.held);
            EXPECT_EQ(focusedId(focus), s.focused) << c.what << ", step " << n;
            EXPECT_EQ(r.id, s.id) << c.what << ", step " << n;
            ++n;
        }
    }
}

}  // namespace
