// SPDX-License-Identifier: Zlib
#include <vantrel/ClickTracker.h>

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "support/Changes.h"
#include "support/Fixtures.h"

using namespace testing_support;

// Plays mouse input to a ClickTracker frame by frame and compares its answers with tables. In the
// click table a frame changes the buttons if told to, sets the mouse, then calls update(), which
// remembers the press between frames and answers in the frame of the release. The table for
// pressed() asks before it updates, so the answer joins what the last update() saw to the mouse as
// it is now. Table cases start with a new layout and a new tracker, as both carry state forward.
// The asserts keep the tracker a plain value, which the test that copies one in mid-press relies
// on.
static_assert(std::is_nothrow_default_constructible<ClickTracker>::value, "made as a plain value");
static_assert(std::is_trivially_copyable<ClickTracker>::value, "copied as a plain value");
static_assert(!std::is_polymorphic<ClickTracker>::value, "no virtual operations");

namespace {

// One turn of the click table: change is applied, the mouse goes to (x, y) with the buttons in
// bits held, then update() runs. No click is id -1 with click 0; a click is 1 for left, 2 for
// right, 3 for middle.
struct Frame {
    int x, y, bits;
    int id, click;  // what update() answers
    Change change;
};

// Button A (id 1) from (0, 0) to (20, 20); B (id 2) over it from (10, 10) to (30, 30); E (id 4)
// from (40, 0) to (60, 20) under the pixel-perfect face F (id 3) at (40, 0), pink at (40, 0).
class ClickTrackerTest : public MouseTest {
protected:
    // The base is set up before build(), since makecol() packs a colour for the colour depth in
    // force when it is called.
    void SetUp() override {
        MouseTest::SetUp();
        build();
    }

    // Lays the buttons out anew.
    void build() {
        // The old buttons go before face_ is replaced, because F was given a bare pointer to the
        // bitmap that face_ owns.
        gui_.buttons.clear();
        face_ = makeBitmap(8, 8, makecol(0, 200, 0));
        putpixel(face_.get(), 0, 0, makecol(255, 0, 255));
        // The order of adding is the order of stacking. At (15, 15) A and B are both hit and B,
        // added later, answers; F likewise has to follow E to lie over it, although the list is
        // then not in order of id.
        gui_.addButton(1, 0, 0, 20, 20, nullptr);
        gui_.addButton(2, 10, 10, 20, 20, nullptr);
        gui_.addButton(4, 40, 0, 20, 20, nullptr);
        gui_.addButton(3, 40, 0, face_.get());
        // back() is F at this point, so the line must directly follow F's addButton().
        gui_.buttons.back()->pixelPerfect = true;
    }

    void apply(Change change) { changeButtons(gui_, change); }

    // Declared before gui_ and so destroyed after it: the bitmap outlives the buttons that were
    // given it.
    BitmapPtr face_;
    GuiManager gui_{nullptr};
};

// A click needs an update that saw the buttons up, a press over a button, and a release over that
// same button, which must not have been hidden, disabled or removed meanwhile. Leaving the button
// while holding does not cancel the press, provided the pointer is back for the release.
TEST_F(ClickTrackerTest, FrameSequences) {
    const Change N = Change::None;
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    // The opening frame with nothing held makes the next one a press. Where left is held in frame
    // 0 instead, its release in frame 1 gives -1, and the click comes from the second press, in
    // frame 3. The mouse button that starts a press gives the code, and the click waits until
    // left, right and middle are all up: with right first and left added, frame 3 has right up but
    // no answer, and frame 4 answers 2.
    const Case cases[] = {
        {"press and release over A",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, 0, 1, 1, N},
          {5, 5, 0, -1, 0, N}}},
        {"right button", {{5, 5, 0, -1, 0, N}, {5, 5, kRight, -1, 0, N}, {5, 5, 0, 1, 2, N}}},
        {"middle button", {{5, 5, 0, -1, 0, N}, {5, 5, kMiddle, -1, 0, N}, {5, 5, 0, 1, 3, N}}},
        {"left and right together: left",
         {{5, 5, 0, -1, 0, N}, {5, 5, kLeft | kRight, -1, 0, N}, {5, 5, 0, 1, 1, N}}},
        {"right first, left added: still right",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kRight, -1, 0, N},
          {5, 5, kRight | kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, 0, 1, 2, N}}},
        {"pressed outside, dragged in, released",
         {{70, 70, 0, -1, 0, N},
          {70, 70, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, 0, -1, 0, N}}},
        {"pressed on A, dragged out, released outside",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {70, 70, kLeft, -1, 0, N},
          {70, 70, 0, -1, 0, N}}},
        {"pressed on A, out and back in, released",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {70, 70, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, 0, 1, 1, N}}},
        {"pressed on A, released on B",
         {{5, 5, 0, -1, 0, N}, {5, 5, kLeft, -1, 0, N}, {25, 25, 0, -1, 0, N}}},
        {"where A and B overlap: B, on top",
         {{15, 15, 0, -1, 0, N}, {15, 15, kLeft, -1, 0, N}, {15, 15, 0, 2, 1, N}}},
        {"B hidden while held over the overlap: A beneath does not click",
         {{15, 15, 0, -1, 0, N},
          {15, 15, kLeft, -1, 0, N},
          {15, 15, kLeft, -1, 0, Change::HideB},
          {15, 15, 0, -1, 0, N}}},
        {"B removed while held over the overlap",
         {{15, 15, 0, -1, 0, N},
          {15, 15, kLeft, -1, 0, N},
          {15, 15, kLeft, -1, 0, Change::RemoveB},
          {15, 15, 0, -1, 0, N}}},
        {"A hidden while held",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, Change::HideA},
          {5, 5, 0, -1, 0, N}}},
        {"A disabled while held",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, Change::DisableA},
          {5, 5, 0, -1, 0, N}}},
        {"A removed while held",
         {{5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, kLeft, -1, 0, Change::RemoveA},
          {5, 5, 0, -1, 0, N}}},
        {"held before the first update",
         {{5, 5, kLeft, -1, 0, N},
          {5, 5, 0, -1, 0, N},
          {5, 5, kLeft, -1, 0, N},
          {5, 5, 0, 1, 1, N}}},
        {"the pink pixel of F: the press reaches E beneath",
         {{40, 0, 0, -1, 0, N}, {40, 0, kLeft, -1, 0, N}, {40, 0, 0, 4, 1, N}}},
        {"pressed through F's pink pixel onto E, released over F's face",
         {{40, 0, 0, -1, 0, N}, {40, 0, kLeft, -1, 0, N}, {41, 0, 0, -1, 0, N}}},
        {"a fourth mouse button is not a press",
         {{5, 5, 0, -1, 0, N},
          {5, 5, 8, -1, 0, N},
          {5, 5, 8 | kLeft, -1, 0, N},
          {5, 5, 8, 1, 1, N}}},
        {"pressed on nothing",
         {{70, 70, 0, -1, 0, N}, {70, 70, kLeft, -1, 0, N}, {70, 70, 0, -1, 0, N}}},
    };
    for (const Case& c : cases) {
        // A change such as RemoveB stays in gui_, so without this the next case would start with a
        // button short.
        build();
        ClickTracker clicks;
        int n = 0;
        for (const Frame& f : c.frames) {
            // The change comes before update(), which therefore meets it in the same frame. With B
            // hidden in frame 2, the release in frame 3 lies over A and still gives -1, as the
            // press was B's.
            apply(f.change);
            setMouse(f.x, f.y, f.bits);
            const ClickResult r = clicks.update(gui_);
            EXPECT_EQ(r.id, f.id) << c.what << ", frame " << n;
            EXPECT_EQ(r.click, f.click) << c.what << ", frame " << n;
            ++n;
        }
    }
}

TEST_F(ClickTrackerTest, TrackersAreIndependent) {
    ClickTracker early;
    setMouse(5, 5, 0);
    early.update(gui_);
    setMouse(5, 5, kLeft);
    early.update(gui_);

    ClickTracker late;  // first sees the press already held: not its own
    late.update(gui_);
    // The copy must be taken between the press and the release. All three trackers then see the
    // same release, and a click from early does not use up the one that copy holds.
    ClickTracker copy = early;  // carries the armed press along

    setMouse(5, 5, 0);
    const ClickResult a = early.update(gui_);
    const ClickResult b = late.update(gui_);
    const ClickResult c = copy.update(gui_);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.click, 1);
    EXPECT_EQ(b.click, 0);
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.click, 1);
}

// checkButtons() reports the button held at this moment, whereas update() waits for the release.
// The two updates must not consume the press that polling then reads.
TEST_F(ClickTrackerTest, LeavesPollingAsItWas) {
    ClickTracker clicks;
    setMouse(5, 5, 0);
    clicks.update(gui_);
    setMouse(5, 5, kLeft);
    clicks.update(gui_);
    const ClickResult level = gui_.checkButtons();
    EXPECT_EQ(level.id, 1);
    EXPECT_EQ(level.click, 1);
}

TEST_F(ClickTrackerTest, Pressed) {
    const Change N = Change::None;
    struct Step {
        int x, y, bits;
        Change change;
        // False leaves the tracker at the step before, which shows what pressed() says of a mouse
        // state that no update() has seen.
        bool update;  // whether update() runs after pressed() is asked
        int pressed;  // identifier of pressed(), or 0 for null
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // In the first case the press of step 1 gives 0, since no update() has seen it yet, and step 2
    // gives 1. Step 3 gives 0 at once, before its update(), because the mouse is already up.
    // Swapping left for right in mid-press keeps the button pressed, as the last step of the
    // second case shows.
    const Case cases[] = {
        {"through a press",
         {{5, 5, 0, N, true, 0},
          {5, 5, kLeft, N, true, 0},
          {5, 5, kLeft, N, true, 1},
          {5, 5, 0, N, true, 0},
          {5, 5, 0, N, true, 0}}},
        {"dragged off and back",
         {{5, 5, 0, N, true, 0},
          {5, 5, kLeft, N, true, 0},
          {70, 70, kLeft, N, true, 0},
          {5, 5, kLeft, N, true, 1},
          {5, 5, kRight, N, true, 1}}},
        {"dragged onto B, on top of A",
         {{5, 5, 0, N, true, 0}, {5, 5, kLeft, N, true, 0}, {15, 15, kLeft, N, true, 0}}},
        {"pressed outside, dragged onto A",
         {{70, 70, 0, N, true, 0}, {70, 70, kLeft, N, true, 0}, {5, 5, kLeft, N, true, 0}}},
        {"released, before the update that clicks",
         {{5, 5, 0, N, true, 0}, {5, 5, kLeft, N, true, 0}, {5, 5, 0, N, false, 0}}},
        {"A hidden while held",
         {{5, 5, 0, N, true, 0}, {5, 5, kLeft, N, true, 0}, {5, 5, kLeft, Change::HideA, true, 0}}},
        {"A removed while held",
         {{5, 5, 0, N, true, 0},
          {5, 5, kLeft, N, true, 0},
          {5, 5, kLeft, Change::RemoveA, true, 0}}},
        {"a new press before any update", {{5, 5, 0, N, true, 0}, {5, 5, kLeft, N, false, 0}}},
        {"held at the first update", {{5, 5, kLeft, N, true, 0}, {5, 5, kLeft, N, true, 0}}},
    };
    for (const Case& c : cases) {
        build();
        ClickTracker clicks;
        int n = 0;
        for (const Step& s : c.steps) {
            apply(s.change);
            setMouse(s.x, s.y, s.bits);
            // Asked after the change, so a removed button must come back as null and not as a
            // pointer to what is gone.
            const Button* p = clicks.pressed(gui_);
            EXPECT_EQ(p != nullptr ? p->id : 0, s.pressed) << c.what << ", step " << n;
            if (s.update) {
                clicks.update(gui_);
            }
            ++n;
        }
    }
}

}  // namespace
