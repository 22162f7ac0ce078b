// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_WINDOW_H
#define VANTREL_TESTS_WINDOW_H

#include <allegro.h>

namespace testing_support {

// Starts Allegro with its timer, the keyboard and the mouse; false, having said on standard error
// that `program` cannot, when one of them fails.
bool startAllegro(const char* program);

// Opens a window of `w` by `h` pixels at `depth` bits, with Allegro's default palette at 8 bits;
// false, having said why on standard error, when there is none.
bool openWindow(int depth, int w, int h);

// A copy of the screen's `w` by `h` pixels from its top-left corner; the caller destroys it.
BITMAP* screenCopy(int w, int h);

// How many pixels of two bitmaps of the same size differ.
int differences(BITMAP* a, BITMAP* b);

}  // namespace testing_support

#endif
