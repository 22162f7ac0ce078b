// SPDX-License-Identifier: Zlib
// The press modes side by side: the library's one table of what makes a press, a click and an
// activation (tests/input/PressTableTest.cpp walks it). Each row is a frame, after the row above;
// button A, alone in the manager, is under the pointer unless the row says otherwise. A column is
// what one call answers on that frame, after the frame's update() calls: A for {A's id, 1} or for
// button A, 2 for {A's id, 2}, - for {-1, 0} or null.
//   1. GuiManager::checkButtons(), a level (A.getClick() answers the same kind).
//   2. ClickTracker::update(), which clicks on release.
//   3. ClickTracker::update() after setActivateOnPress(true).
//   4. ClickTracker::pressed(), in either mode: the button to draw pushed in.
//   5. FocusTracker::update() with A focused, where every press of the row is `activate`.
//   6. FocusTracker::update() after setActivateOnPress(true).
//   7. FocusTracker::pressed(), in either mode.
//
// | frame | pointer and press                                 | 1 | 2 | 3 | 4 | 5 | 6 | 7 |
// |-------|---------------------------------------------------|---|---|---|---|---|---|---|
// | 1     | left held already at the trackers' first frame    | A | - | - | - | - | - | - |
// | 2     | released                                          | - | - | - | - | - | - | - |
// | 3     | left pressed                                      | A | - | A | A | - | A | A |
// | 4     | held                                              | A | - | - | A | - | - | A |
// | 5     | released                                          | - | A | - | - | A | - | - |
// | 6     | left pressed                                      | A | - | A | A | - | A | A |
// | 7     | dragged off A, held                               | - | - | - | - | - | - | A |
// | 8     | dragged back onto A, held                         | A | - | - | A | - | - | A |
// | 9     | released                                          | - | A | - | - | A | - | - |
// | 10    | left pressed                                      | A | - | A | A | - | A | A |
// | 11    | dragged off A, held                               | - | - | - | - | - | - | A |
// | 12    | released off A                                    | - | - | - | - | A | - | - |
// | 13    | left pressed off A                                | - | - | - | - | - | A | A |
// | 14    | dragged onto A, held                              | A | - | - | - | - | - | A |
// | 15    | released                                          | - | - | - | - | A | - | - |
// | 16    | right pressed                                     | 2 | - | 2 | A | - | A | A |
// | 17    | left pressed too, both held                       | A | - | - | A | - | - | A |
// | 18    | both released                                     | - | 2 | - | - | A | - | - |
// | 19    | left pressed                                      | A | - | A | A | - | A | A |
// | 20    | held; A hidden meanwhile                          | - | - | - | - | - | - | - |
// | 21    | released                                          | - | - | - | - | - | - | - |
//
// - A press is the left, right or middle mouse button going down after a frame with none of the
//   three held, or `activate` going down: readNavInput()'s Enter, keypad Enter, Space or the
//   pad's button 0 (a tap between two frames, kept by KeyLatch or PadLatch, counts as one frame
//   held), or, with ItemOptions, an item's shortcut key, which focuses the item first. A press
//   already held at a tracker's first frame is none (1).
// - Under the pointer is GuiManager::getButtonAt(): the last in list order that hitTest() takes.
//   checkButtons() answers it while any of the three is held, with the kind held now (14, 17); a
//   tracker answers the kind the press had (18).
// - A click on release needs one button under the pointer at the press and at the release (5, 9;
//   not 12, 15, nor 21, where hidden A is under nothing). While `activate` is held the pointer
//   moves neither the focus nor the press (7, 11, 14): its release answers the button it went
//   down on if that is still focused and focusable (12; not 21).
// - ClickTracker::update(gui, items), with A repeating: answered as the press goes down, in either
//   mode, then after repeatDelay and every repeatInterval frames in which pressed() is A; the
//   release answers nothing.

#include <allegro.h>

#include <vantrel/ClickTracker.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/input/Devices.h>

#include <vantrel/focus/Repeat.h>

namespace vantrel {

namespace {

// ClickTracker::armedKind_: the click kind, and, since the tracker's layout is part of the binary
// interface, the rest of its state beside it. All 0 as the tracker is made.
const int kKindMask = 3;
const int kOnPress = 1 << 2;   // setActivateOnPress(true)
const int kAnswered = 1 << 3;  // the press was answered as it went down
const int kLeftShift = 8;      // frames until the held press repeats, -1 for none, 24 bits
const int kLeftMask = ~((1 << kLeftShift) - 1);
const int kMostFrames = (1 << 23) - 1;

int clamp(int frames) {
    return frames > kMostFrames ? kMostFrames : frames;
}

// The frames left before the press repeats, as kept in `word`, and `word` keeping `frames`.
int framesLeft(int word) {
    return word >> kLeftShift;
}
int withFramesLeft(int word, int frames) {
    return (word & ~kLeftMask) | static_cast<int>(static_cast<unsigned>(frames) << kLeftShift);
}

}  // namespace

ClickResult ClickTracker::update(const GuiManager& gui) {
    const int kind = detail::heldClickKind();
    const FramePoint p = detail::pointerInFrame();
    const int x = p.x;
    const int y = p.y;
    const ClickResult none{-1, 0};

    if (kind != 0) {
        if (!held_) {
            held_ = true;
            armed_ = gui.getButtonAt(x, y);
            armedId_ = armed_ != nullptr ? armed_->getId() : -1;
            armedKind_ = (armedKind_ & kOnPress) | kind | withFramesLeft(0, -1);
            if (armed_ != nullptr && (armedKind_ & kOnPress) != 0) {
                armedKind_ |= kAnswered;
                return ClickResult{armedId_, kind};
            }
        }
        return none;
    }
    if (!held_) {
        return none;
    }
    held_ = false;
    const Button* armed = armed_;
    armed_ = nullptr;
    const bool answered = (armedKind_ & kAnswered) != 0;
    armedKind_ &= kOnPress | kKindMask;
    // The button under the pointer is in the list, so it may be read; the armed one, perhaps
    // removed meanwhile, is only compared with it.
    const Button* under = gui.getButtonAt(x, y);
    if (answered || armed == nullptr || under != armed || under->getId() != armedId_) {
        return none;
    }
    return ClickResult{armedId_, armedKind_ & kKindMask};
}

ClickResult ClickTracker::update(const GuiManager& gui, const ItemOptions& items) {
    const bool was = held_;
    const ClickResult plain = update(gui);
    const Button* over = pressed(gui);
    if (!held_ || over == nullptr || !items.isRepeating(armedId_)) {
        return plain;
    }
    int frames = framesLeft(armedKind_);
    const bool fires =
        detail::repeatStep(frames, !was, clamp(items.repeatDelay), clamp(items.repeatInterval));
    armedKind_ = withFramesLeft(armedKind_, frames);
    if (!was) {
        // Answered now: the release answers nothing.
        armedKind_ |= kAnswered;
    }
    const bool answeredNow = plain.click != 0;
    return fires && !answeredNow ? ClickResult{armedId_, armedKind_ & kKindMask} : plain;
}

const Button* ClickTracker::pressed(const GuiManager& gui) const {
    const int kind = detail::heldClickKind();
    const FramePoint p = detail::pointerInFrame();
    const int x = p.x;
    const int y = p.y;
    if (kind == 0 || armed_ == nullptr) {
        return nullptr;
    }
    // As in update(): the armed button is only compared with one found in the list.
    const Button* under = gui.getButtonAt(x, y);
    if (under != armed_ || under->getId() != armedId_) {
        return nullptr;
    }
    return under;
}

void ClickTracker::setActivateOnPress(bool onPress) {
    armedKind_ = onPress ? armedKind_ | kOnPress : armedKind_ & ~kOnPress;
}

bool ClickTracker::activatesOnPress() const {
    return (armedKind_ & kOnPress) != 0;
}

}  // namespace vantrel
