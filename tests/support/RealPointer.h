// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_REALPOINTER_H
#define VANTREL_TESTS_REALPOINTER_H

namespace testing_support {

// Whether Allegro draws its pointer into a bitmap the size of the screen: under X11 it does only
// while the X pointer is inside the window.
bool pointerDrawn();

// Moves the X pointer into the window with xdotool until Allegro draws it, for a few seconds at
// most; false when it never does.
bool pointerInWindow();

}  // namespace testing_support

#endif
