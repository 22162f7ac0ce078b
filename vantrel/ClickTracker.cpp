// SPDX-License-Identifier: Zlib
#include <vantrel/ClickKind.h>
#include <vantrel/ClickTracker.h>
#include <vantrel/FrameOnScreen.h>

#include <allegro.h>

namespace vantrel {

ClickResult ClickTracker::update(const GuiManager& gui) {
    const int kind = detail::clickKind(mouse_b);
    const FramePoint p = getPointerInFrame();
    const int x = p.x;
    const int y = p.y;
    const ClickResult none{-1, 0};

    if (kind != 0) {
        if (!held_) {
            armed_ = gui.getButtonAt(x, y);
            armedId_ = armed_ != nullptr ? armed_->getId() : -1;
            armedKind_ = kind;
        }
        held_ = true;
        return none;
    }
    if (!held_) {
        return none;
    }
    held_ = false;
    const Button* armed = armed_;
    armed_ = nullptr;
    // The button under the pointer is in the list, so it may be read; the armed one, perhaps
    // removed meanwhile, is only compared with it.
    const Button* under = gui.getButtonAt(x, y);
    if (armed == nullptr || under != armed || under->getId() != armedId_) {
        return none;
    }
    return ClickResult{armedId_, armedKind_};
}

const Button* ClickTracker::pressed(const GuiManager& gui) const {
    const int kind = detail::clickKind(mouse_b);
    const FramePoint p = getPointerInFrame();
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

}  // namespace vantrel
