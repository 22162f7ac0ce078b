// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_INPUT_DEVICES_H
#define VANTREL_INPUT_DEVICES_H

#include <allegro.h>

#include <vantrel/FrameOnScreen.h>
#include <vantrel/input/ClickKind.h>
#include <vantrel/input/Frame.h>

namespace vantrel {
namespace detail {

// Every read that the library's queries make of Allegro's mouse, keyboard and joystick state,
// one name for each.
//
// What Allegro promises: mouse_x, mouse_y, mouse_b, key[] and key_shifts are volatile, written by
// the drivers as input arrives (from their own thread or interrupt), or by poll_mouse() and
// poll_keyboard() where the drivers need polling; joy[] is written by poll_joystick(). Nothing
// ties one variable to another: the pointer may move between the read of mouse_x and that of
// mouse_y. Each function below reads each variable it names once, in the order it says; each
// query states what it reads, and answers from the values read. mouse_pos holds x and y together,
// but in 16 bits each, and falls behind when a host or a test sets mouse_x and mouse_y itself:
// it is not read. The pointer's sprite, its focus, the mouse driver and the bitmap the pointer is
// shown on are read where the pointer is drawn. KeyLatch reads key_shifts within Allegro's
// keyboard callback, and PadLatch reads joy[] within the joystick poll it wraps.

// The mouse buttons held: mouse_b, read once.
inline int mouseButtons() {
    return mouse_b;
}

// The click kind of the mouse buttons held (clickKind()): mouse_b, read once.
inline int heldClickKind() {
    return clickKind(mouse_b);
}

// A point of the screen.
struct ScreenPoint {
    int x, y;
};

// The pointer on the screen: mouse_x, then mouse_y, each read once.
inline ScreenPoint pointerOnScreen() {
    const int x = mouse_x;
    const int y = mouse_y;
    return ScreenPoint{x, y};
}

// The pointer in the frame's pixels: pointerOnScreen(), then setFrameOnScreen()'s left, top and
// scale, each read once, give ((x - left) / scale, (y - top) / scale) rounded down and held at
// the int range (inFrame()); until the host sets the frame, (x, y) as read.
inline FramePoint pointerInFrame() {
    const ScreenPoint p = pointerOnScreen();
    return inFrame(p.x, p.y);
}

// Whether the key is held: key[scancode], read once.
inline bool keyHeld(int scancode) {
    return key[scancode] != 0;
}

// Whether Shift, or Alt, is held: key_shifts, read once.
inline bool shiftHeld() {
    return (key_shifts & KB_SHIFT_FLAG) != 0;
}
inline bool altHeld() {
    return (key_shifts & KB_ALT_FLAG) != 0;
}

// The joystick `index` (from 0, below MAX_JOYSTICKS) as the last poll_joystick() left it, or
// null when fewer are installed: num_joysticks, read once, and nothing of joy[] itself.
inline const JOYSTICK_INFO* installedJoystick(int index) {
    return index < num_joysticks ? &joy[index] : nullptr;
}

}  // namespace detail
}  // namespace vantrel

#endif
