// SPDX-License-Identifier: Zlib
#include "Keyboard.h"

#include <allegro/internal/aintern.h>

#include <cstring>

namespace testing_support {

// Swaps a zeroed driver into keyboard_driver, feeds key events straight to Allegro's own handlers,
// and puts the previous driver back on destruction.
KeyboardStandIn::KeyboardStandIn() : saved_(keyboard_driver) {
    std::memset(&driver_, 0, sizeof driver_);
    driver_.name = driver_.desc = driver_.ascii_name = "test keyboard";
    resetInput();
    keyboard_driver = &driver_;
}

KeyboardStandIn::~KeyboardStandIn() {
    // Held keys go up through release() first, since resetInput() only zeroes key[] and would
    // bypass Allegro's release handling.
    for (int code = 1; code < KEY_MAX; ++code) {
        if (key[code]) {
            release(code);
        }
    }
    shift(false);
    keyboard_driver = saved_;
    resetInput();
}

void KeyboardStandIn::press(int scancode) {
    _handle_key_press(scancode_to_ascii(scancode), scancode);
}

void KeyboardStandIn::release(int scancode) {
    _handle_key_release(scancode);
}

void KeyboardStandIn::shift(bool held) {
    // Only the shift flag changes, other modifiers stay; key_shifts then mirrors the internal
    // _key_shifts.
    _key_shifts = held ? _key_shifts | KB_SHIFT_FLAG : _key_shifts & ~KB_SHIFT_FLAG;
    key_shifts = _key_shifts;
}

void resetInput() {
    for (int code = 0; code < KEY_MAX; ++code) {
        key[code] = 0;
    }
    key_shifts = _key_shifts = 0;
    num_joysticks = 0;
    std::memset(joy, 0, sizeof(JOYSTICK_INFO) * MAX_JOYSTICKS);
    clear_keybuf();
}

}  // namespace testing_support
