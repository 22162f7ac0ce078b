// SPDX-License-Identifier: Zlib
// The navigation functions of the C interface: the controls, the key latch, the focus tracker,
// the focus ring and the pressed button.
#include <vantrel/NavInput.h>

#include <vantrel/c/Trackers.h>

using namespace vantrel;
using detail::create;
using detail::cxx;
using detail::flag;
using detail::getRepeat;
using detail::navInput;
using detail::setFlag;
using detail::setRepeat;
using detail::trackedButton;
using detail::updated;

// C access to keyboard and pad latches, the focus tracker and the pressed button, with a create
// and destroy pair for each latch and for the focus tracker. In a menu loop the host keeps a key
// latch alive, fills a VANTREL_NAV once a frame, and passes it to the focus update, which reports
// clicks through an output pointer.
void vantrel_read_nav(VANTREL_NAV* nav, int joystick) {
    // Tested before reading, because readNavInput() consumes the taps held by the key latch and
    // they would be lost with nowhere to store them.
    if (nav == nullptr) {
        return;
    }
    const NavInput in = readNavInput(joystick);
    *nav = VANTREL_NAV{in.up, in.down, in.left, in.right, in.next, in.previous, in.activate};
}

VANTREL_KEY_LATCH* vantrel_create_key_latch(void) {
    // A handle does not prove that the latch works: one made while another lives installs nothing,
    // which vantrel_is_key_latch_installed() reveals.
    return create<KeyLatch>();
}

void vantrel_destroy_key_latch(VANTREL_KEY_LATCH* latch) {
    delete cxx(latch);
}

int vantrel_is_key_latch_installed(const VANTREL_KEY_LATCH* latch) {
    return latch != nullptr && cxx(latch)->installed() ? 1 : 0;
}

int vantrel_take_key(VANTREL_KEY_LATCH* latch, int scancode) {
    // Taking clears the Down bit, so a later vantrel_read_nav() no longer finds that tap in the
    // latch. For a key pressed once with Shift, the first call answers 3 (Down and Shifted) and
    // the next answers 2, since Shifted stays until the key goes down again.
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
    return updated(focus, gui, click, [&](FocusTracker& t, const GuiManager& m) {
        // Needs the levels of successive frames: activation clicks when the control is let go, so
        // the click comes from a later call than the press.
        return t.update(m, navInput(nav));
    });
}

VANTREL_BUTTON* vantrel_get_focused_button(const VANTREL_FOCUS* focus, const VANTREL_GUI* gui) {
    return trackedButton(focus, gui, &FocusTracker::focused);
}

void vantrel_focus_button(VANTREL_FOCUS* focus, int id) {
    if (focus != nullptr) {
        // Takes an id without a GUI, so nothing at this point checks that such a button exists.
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
    setRepeat(focus, delay, interval);
}

void vantrel_get_focus_repeat(const VANTREL_FOCUS* focus, int* delay, int* interval) {
    getRepeat(focus, delay, interval);
}

void vantrel_set_focus_follows_pointer(VANTREL_FOCUS* focus, int follow) {
    setFlag(focus, &FocusTracker::followPointer, follow);
}

int vantrel_does_focus_follow_pointer(const VANTREL_FOCUS* focus) {
    return flag(focus, &FocusTracker::followPointer);
}

void vantrel_draw_focus(BITMAP* dest, const VANTREL_BUTTON* b, int color) {
    if (b != nullptr) {
        drawFocus(dest, *cxx(b), color);
    }
}

VANTREL_BUTTON* vantrel_get_pressed_button(const VANTREL_CLICKS* clicks, const VANTREL_GUI* gui) {
    // Same path as the focused button, with the member pointer choosing the tracker's query.
    return trackedButton(clicks, gui, &ClickTracker::pressed);
}
