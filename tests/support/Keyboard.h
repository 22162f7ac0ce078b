// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_KEYBOARD_H
#define VANTREL_TESTS_KEYBOARD_H

#include <allegro.h>

namespace testing_support {

// A keyboard device for as long as it lives: Allegro's own keyboard code (key[], key_shifts and
// keyboard_lowlevel_callback) runs as it does under a real driver, which calls press() and
// release() from its input thread. The system without drivers that the tests install has no
// keyboard of its own. At its end every key is up and the old driver is back.
class KeyboardStandIn {
public:
    KeyboardStandIn();
    ~KeyboardStandIn();
    KeyboardStandIn(const KeyboardStandIn&) = delete;
    KeyboardStandIn& operator=(const KeyboardStandIn&) = delete;

    // A key going down, or up, as the driver reports it.
    void press(int scancode);
    void release(int scancode);
    // Shift held or not, as the driver keeps the shift state.
    void shift(bool held);

private:
    KEYBOARD_DRIVER driver_;
    KEYBOARD_DRIVER* saved_;
};

// Every key up, no shift, no joystick: Allegro's input state at rest, as a test leaves it.
void resetInput();

}  // namespace testing_support

#endif
