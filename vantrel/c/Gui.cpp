// SPDX-License-Identifier: Zlib
// The manager's functions of the C interface.
#include <vantrel/c/Handles.h>

#include <vantrel/FrameOnScreen.h>

#include <string>

using namespace vantrel;
using detail::answer;
using detail::create;
using detail::cxx;
using detail::handle;
using detail::put;
using detail::tryOr;

namespace {

// Appends the button that `add` makes and returns it, or null when memory runs out, and then
// addButton() leaves the list as it was.
template <typename Add>
VANTREL_BUTTON* append(VANTREL_GUI* gui, Add add) {
    // The add functions below pass the manager on untested, because this check runs before their
    // lambda sees a reference.
    if (gui == nullptr) {
        return nullptr;
    }
    return tryOr(nullptr, [&] {
        add(*cxx(gui));
        // The new button is last in the list, and the handle points at that very object, not at a
        // copy, so it must not be used once the button has been removed.
        return handle(cxx(gui)->buttons.back().get());
    });
}

}  // namespace

VANTREL_GUI* vantrel_create_gui(BITMAP* target) {
    return create<GuiManager>(target);
}

void vantrel_destroy_gui(VANTREL_GUI* gui) {
    // The cast back to GuiManager lets the right destructor run; a NULL handle needs no test,
    // since deleting a null pointer does nothing.
    delete cxx(gui);
}

BITMAP* vantrel_get_gui_target(const VANTREL_GUI* gui) {
    return gui != nullptr ? cxx(gui)->target : nullptr;
}

void vantrel_set_gui_target(VANTREL_GUI* gui, BITMAP* target) {
    if (gui != nullptr) {
        cxx(gui)->target = target;
    }
}

VANTREL_BUTTON* vantrel_add_button(VANTREL_GUI* gui, int id, int x, int y, BITMAP* image) {
    return append(gui, [&](GuiManager& m) { m.addButton(id, x, y, image); });
}

VANTREL_BUTTON* vantrel_add_sized_button(VANTREL_GUI* gui, int id, int x, int y, int w, int h,
                                         BITMAP* image) {
    return append(gui, [&](GuiManager& m) { m.addButton(id, x, y, w, h, image); });
}

VANTREL_BUTTON* vantrel_add_file_button(VANTREL_GUI* gui, int id, int x, int y,
                                        const char* file_name) {
    // Building a std::string from a null pointer is undefined, so a missing name is turned away
    // before append().
    if (file_name == nullptr) {
        return nullptr;
    }
    // The string is made inside the lambda, so running out of memory for the name also ends as
    // NULL instead of an exception in the C caller.
    return append(gui, [&](GuiManager& m) { m.addButton(id, x, y, std::string(file_name)); });
}

VANTREL_BUTTON* vantrel_add_sized_file_button(VANTREL_GUI* gui, int id, int x, int y, int w, int h,
                                              const char* file_name) {
    if (file_name == nullptr) {
        return nullptr;
    }
    return append(gui, [&](GuiManager& m) { m.addButton(id, x, y, w, h, std::string(file_name)); });
}

void vantrel_remove_button(VANTREL_GUI* gui, int id) {
    if (gui != nullptr) {
        cxx(gui)->removeButton(id);
    }
}

void vantrel_remove_button_at(VANTREL_GUI* gui, int index) {
    if (gui != nullptr) {
        cxx(gui)->removeButtonAt(index);
    }
}

int vantrel_count_buttons(const VANTREL_GUI* gui) {
    return gui != nullptr ? static_cast<int>(cxx(gui)->buttons.size()) : 0;
}

VANTREL_BUTTON* vantrel_get_button(const VANTREL_GUI* gui, int index) {
    // A NULL manager counts 0 buttons, so no index passes and cxx(gui) below is never null. With 3
    // buttons, 0 to 2 pass while -1 and 3 give NULL.
    if (index < 0 || index >= vantrel_count_buttons(gui)) {
        return nullptr;
    }
    return handle(cxx(gui)->buttons[static_cast<std::size_t>(index)].get());
}

VANTREL_BUTTON* vantrel_button_at(const VANTREL_GUI* gui, int x, int y) {
    return gui != nullptr ? handle(cxx(gui)->getButtonAt(x, y)) : nullptr;
}

void vantrel_draw(VANTREL_GUI* gui) {
    if (gui != nullptr) {
        cxx(gui)->draw();
    }
}

void vantrel_draw_ex(VANTREL_GUI* gui) {
    if (gui != nullptr) {
        cxx(gui)->draw_ex();
    }
}

void vantrel_draw_ex_scaled(VANTREL_GUI* gui) {
    if (gui != nullptr) {
        cxx(gui)->draw_ex_scaled();
    }
}

void vantrel_set_frame_on_screen(int left, int top, int scale) {
    setFrameOnScreen(left, top, scale);
}

void vantrel_get_pointer_in_frame(int* x, int* y) {
    // One reading serves both coordinates, so they belong to the same point; either pointer may be
    // NULL.
    const FramePoint p = getPointerInFrame();
    put(x, p.x);
    put(y, p.y);
}

void vantrel_draw_buttons(const VANTREL_GUI* gui) {
    if (gui != nullptr) {
        cxx(gui)->drawButtons();
    }
}

int vantrel_check_buttons(const VANTREL_GUI* gui, int* click) {
    // A NULL manager answers -1 with kind 0, which is written through `click` too when that is
    // given.
    return answer(gui != nullptr ? cxx(gui)->checkButtons() : ClickResult{-1, 0}, click);
}
