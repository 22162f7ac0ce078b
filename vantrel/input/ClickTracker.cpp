// SPDX-License-Identifier: Zlib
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
