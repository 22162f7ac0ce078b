// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::NavInput, the menu navigation controls of one frame, and vantrel::readNavInput.
#ifndef VANTREL_NAVINPUT_H
#define VANTREL_NAVINPUT_H

#include <vantrel/Export.h>

namespace vantrel {

/// The navigation controls as they are this frame: each is a level, true for as long as the
/// control is held. FocusTracker::update() turns the levels of successive frames into moves and
/// activations. A host with key bindings of its own fills the struct itself.
struct NavInput {
    /// Move the focus up.
    bool up;
    /// Move the focus down.
    bool down;
    /// Move the focus left.
    bool left;
    /// Move the focus right.
    bool right;
    /// Move the focus to the next button in list order.
    bool next;
    /// Move the focus to the previous button in list order.
    bool previous;
    /// Activate the focused button (it is clicked when this is let go).
    bool activate;
};

/// The controls from Allegro's input state, read once:
///
/// | control    | keyboard (`key[]`, `key_shifts`)           | joystick `joystick`       |
/// |------------|--------------------------------------------|---------------------------|
/// | `up`       | KEY_UP, KEY_8_PAD                          | first stick up            |
/// | `down`     | KEY_DOWN, KEY_2_PAD                        | first stick down          |
/// | `left`     | KEY_LEFT, KEY_4_PAD                        | first stick left          |
/// | `right`    | KEY_RIGHT, KEY_6_PAD                       | first stick right         |
/// | `next`     | KEY_TAB without Shift                      |                           |
/// | `previous` | KEY_TAB with Shift (KB_SHIFT_FLAG)         |                           |
/// | `activate` | KEY_ENTER, KEY_ENTER_PAD, KEY_SPACE        | button 0                  |
///
/// The joystick counts only when it is installed (`num_joysticks > joystick`); its stick is read
/// from the digital flags (`d1`, `d2`) that Allegro keeps for it. Call poll_keyboard() and
/// poll_joystick() first where the drivers need polling, as for any reading of that state.
///
/// While a KeyLatch is installed, a key that went down since the last call counts as held on this
/// call even if it is up again by now, so a tap shorter than a frame is never lost, and Tab is
/// `previous` if Shift was held when Tab went down, even if Shift is let go first. Without one,
/// `key[]` and `key_shifts` are read as they are now. Each call consumes what the latch holds:
/// call it once a frame.
VANTREL_API NavInput readNavInput(int joystick = 0);

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::NavInput;
using vantrel::readNavInput;
#endif

#endif
