// SPDX-License-Identifier: Zlib
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>

#include <allegro.h>

namespace vantrel {

namespace {

// Whether the key is held now or, by the latch, went down since the last reading.
bool held(KeyLatch* latch, int scancode) {
    const bool tapped = latch != nullptr && (latch->take(scancode) & KeyLatch::Down) != 0;
    return key[scancode] != 0 || tapped;
}

// Tab is `next`, or `previous` with Shift: held now or, by the latch, pressed since the last
// reading. Shift counts as it was when Tab went down, which the latch knows; without a latch, as
// it is now. A host's Shift+Tab often lets go of Shift first.
void readTab(KeyLatch* latch, NavInput& input) {
    const int seen = latch != nullptr ? latch->take(KEY_TAB) : 0;
    if (key[KEY_TAB] == 0 && (seen & KeyLatch::Down) == 0) {
        return;
    }
    const bool shift =
        latch != nullptr ? (seen & KeyLatch::Shifted) != 0 : (key_shifts & KB_SHIFT_FLAG) != 0;
    input.next = !shift;
    input.previous = shift;
}

void readJoystick(int index, NavInput& input) {
    if (index < 0 || index >= num_joysticks || index >= MAX_JOYSTICKS) {
        return;
    }
    const JOYSTICK_INFO& pad = joy[index];
    if (pad.num_sticks > 0) {
        const JOYSTICK_STICK_INFO& stick = pad.stick[0];
        if (stick.num_axis > 0) {
            input.left = input.left || stick.axis[0].d1 != 0;
            input.right = input.right || stick.axis[0].d2 != 0;
        }
        if (stick.num_axis > 1) {
            input.up = input.up || stick.axis[1].d1 != 0;
            input.down = input.down || stick.axis[1].d2 != 0;
        }
    }
    if (pad.num_buttons > 0) {
        input.activate = input.activate || pad.button[0].b != 0;
    }
}

}  // namespace

NavInput readNavInput(int joystick) {
    KeyLatch* latch = KeyLatch::current();
    NavInput input{};
    // Every key is read, and its latch emptied, whatever the others say.
    const bool up[] = {held(latch, KEY_UP), held(latch, KEY_8_PAD)};
    const bool down[] = {held(latch, KEY_DOWN), held(latch, KEY_2_PAD)};
    const bool left[] = {held(latch, KEY_LEFT), held(latch, KEY_4_PAD)};
    const bool right[] = {held(latch, KEY_RIGHT), held(latch, KEY_6_PAD)};
    const bool activate[] = {held(latch, KEY_ENTER), held(latch, KEY_ENTER_PAD),
                             held(latch, KEY_SPACE)};
    input.up = up[0] || up[1];
    input.down = down[0] || down[1];
    input.left = left[0] || left[1];
    input.right = right[0] || right[1];
    input.activate = activate[0] || activate[1] || activate[2];
    readTab(latch, input);
    readJoystick(joystick, input);
    return input;
}

}  // namespace vantrel
