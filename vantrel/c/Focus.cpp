// SPDX-License-Identifier: Zlib
// The navigation functions of the C interface: the controls, the key latch, the focus tracker,
// the focus ring and the pressed button.
#include <vantrel/NavInput.h>

#include <vantrel/c/Handles.h>

using namespace vantrel;
using detail::answer;
using detail::create;
using detail::cxx;
using detail::handle;

void vantrel_read_nav(VANTREL_NAV* nav, int joystick) {
    if (nav == nullptr) {
        return;
    }
    const NavInput in = readNavInput(joystick);
    *nav = VANTREL_NAV{in.up, in.down, in.left, in.right, in.next, in.previous, in.activate};
}

VANTREL_KEY_LATCH* vantrel_create_key_latch(void) {
    return create<KeyLatch>();
}

void vantrel_destroy_key_latch(VANTREL_KEY_LATCH* latch) {
    delete cxx(latch);
}

int vantrel_is_key_latch_installed(const VANTREL_KEY_LATCH* latch) {
    return latch != nullptr && cxx(latch)->installed() ? 1 : 0;
}

int vantrel_take_key(VANTREL_KEY_LATCH* latch, int scancode) {
    return latch != nullptr ? cxx(latch)->take(scancode) : 0;
}

void vantrel_clear_key_latch(VANTREL_KEY_LATCH* latch) {
    if (latch != nullptr) {
        cxx(latch)->clear();
    }
}

VANTREL_PAD_LATCH* vantrel_create_pad_latch(int polls_per_second) {
    return create<PadLatch>(polls_per_second);
}

void vantrel_destroy_pad_latch(VANTREL_PAD_LATCH* latch) {
    delete cxx(latch);
}

int vantrel_is_pad_latch_installed(const VANTREL_PAD_LATCH* latch) {
    return latch != nullptr && cxx(latch)->installed() ? 1 : 0;
}

void vantrel_clear_pad_latch(VANTREL_PAD_LATCH* latch) {
    if (latch != nullptr) {
        cxx(latch)->clear();
    }
}

VANTREL_FOCUS* vantrel_create_focus(void) {
    return create<FocusTracker>();
}

void vantrel_destroy_focus(VANTREL_FOCUS* focus) {
    delete cxx(focus);
}

int vantrel_update_focus(VANTREL_FOCUS* focus, const VANTREL_GUI* gui, const VANTREL_NAV* nav,
                         int* click) {
    if (focus == nullptr || gui == nullptr) {
        return answer(ClickResult{-1, 0}, click);
    }
    NavInput in{};
    if (nav != nullptr) {
        in = NavInput{nav->up != 0,   nav->down != 0,     nav->left != 0,    nav->right != 0,
                      nav->next != 0, nav->previous != 0, nav->activate != 0};
    }
    return answer(cxx(focus)->update(*cxx(gui), in), click);
}

VANTREL_BUTTON* vantrel_get_focused_button(const VANTREL_FOCUS* focus, const VANTREL_GUI* gui) {
    if (focus == nullptr || gui == nullptr) {
        return nullptr;
    }
    // The button is the manager's, which its handle lets the host change.
    return handle(const_cast<Button*>(cxx(focus)->focused(*cxx(gui))));
}

void vantrel_focus_button(VANTREL_FOCUS* focus, int id) {
    if (focus != nullptr) {
        cxx(focus)->focus(id);
    }
}

void vantrel_clear_focus(VANTREL_FOCUS* focus) {
    if (focus != nullptr) {
        cxx(focus)->clear();
    }
}

int vantrel_is_focus_activating(const VANTREL_FOCUS* focus) {
    return focus != nullptr && cxx(focus)->activating() ? 1 : 0;
}

void vantrel_set_focus_repeat(VANTREL_FOCUS* focus, int delay, int interval) {
    if (focus != nullptr) {
        cxx(focus)->repeatDelay = delay;
        cxx(focus)->repeatInterval = interval;
    }
}

void vantrel_get_focus_repeat(const VANTREL_FOCUS* focus, int* delay, int* interval) {
    if (delay != nullptr) {
        *delay = focus != nullptr ? cxx(focus)->repeatDelay : 0;
    }
    if (interval != nullptr) {
        *interval = focus != nullptr ? cxx(focus)->repeatInterval : 0;
    }
}

void vantrel_set_focus_follows_pointer(VANTREL_FOCUS* focus, int follow) {
    if (focus != nullptr) {
        cxx(focus)->followPointer = follow != 0;
    }
}

int vantrel_does_focus_follow_pointer(const VANTREL_FOCUS* focus) {
    return focus != nullptr && cxx(focus)->followPointer ? 1 : 0;
}

void vantrel_draw_focus(BITMAP* dest, const VANTREL_BUTTON* b, int color) {
    if (b != nullptr) {
        drawFocus(dest, *cxx(b), color);
    }
}

VANTREL_BUTTON* vantrel_get_pressed_button(const VANTREL_CLICKS* clicks, const VANTREL_GUI* gui) {
    if (clicks == nullptr || gui == nullptr) {
        return nullptr;
    }
    // As for the focused button: the manager's, changeable through its handle.
    return handle(const_cast<Button*>(cxx(clicks)->pressed(*cxx(gui))));
}
