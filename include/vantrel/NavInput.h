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
/// | control    | keyboard (`key[]`, `key_shifts`)           | joystick `joystick`          |
/// |------------|--------------------------------------------|------------------------------|
/// | `up`       | KEY_UP, KEY_8_PAD                          | a direction control up       |
/// | `down`     | KEY_DOWN, KEY_2_PAD                        | a direction control down     |
/// | `left`     | KEY_LEFT, KEY_4_PAD                        | a direction control left     |
/// | `right`    | KEY_RIGHT, KEY_6_PAD                       | a direction control right    |
/// | `next`     | KEY_TAB without Shift                      |                              |
/// | `previous` | KEY_TAB with Shift (KB_SHIFT_FLAG)         |                              |
/// | `activate` | KEY_ENTER, KEY_ENTER_PAD, KEY_SPACE        | button 0                     |
///
/// The joystick counts only when it is installed (`num_joysticks > joystick`); its sticks are
/// read from the digital flags (`d1`, `d2`) that Allegro keeps for them. The direction controls
/// are the first stick, and every further stick of two axes that both rested in the middle when
/// readNavInput() first saw them: a gamepad's D-pad, which Linux reports as two more axes and
/// Allegro as a further stick, moves the focus as the left stick does, while its triggers, which
/// rest at one end of their axis and share Allegro's sticks with other axes, move nothing, pulled
/// or not. What was first seen is forgotten when the joystick's sticks or axes change. Call
/// poll_keyboard() and poll_joystick() first where the drivers need polling, as for any reading
/// of that state.
///
/// While a PadLatch is installed, a joystick button or direction that went down since the last
/// call counts as held on this call, even if it is up again by now, as for keys with a KeyLatch.
/// Without one, a press that starts and ends between two calls is not seen: Allegro's joystick
/// poll keeps only the latest state of each control (the Linux driver reads every event since the
/// last poll and keeps the last). At 60 frames a second a press then needs to last about 17 ms to
/// be seen every time.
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
