// SPDX-License-Identifier: Zlib
#include "Changes.h"

#include <stdexcept>

namespace testing_support {

namespace {

// Applies a test's chosen change to the manager's buttons: hiding and disabling set a flag on the
// button found by its id, while removal goes through the manager.
Button& withId(GuiManager& gui, int id) {
    for (const auto& b : gui.buttons) {
        if (b->id == id) {
            return *b;
        }
    }
    // Also reached when the button was removed earlier, since hiding and disabling need it
    // present.
    throw std::logic_error("no button with that id");
}

}  // namespace

void changeButtons(GuiManager& gui, Change change) {
    switch (change) {
        case Change::HideA:
            withId(gui, 1).visible = false;
            break;
        case Change::DisableA:
            withId(gui, 1).enabled = false;
            break;
        case Change::RemoveA:
            gui.removeButton(1);
            break;
        case Change::HideB:
            withId(gui, 2).visible = false;
            break;
        case Change::RemoveB:
            gui.removeButton(2);
            break;
        case Change::None:
        case Change::FocusB:
        case Change::Clear:
            break;
    }
}

}  // namespace testing_support
