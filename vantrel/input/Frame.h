// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_INPUT_FRAME_H
#define VANTREL_INPUT_FRAME_H

#include <vantrel/FrameOnScreen.h>

namespace vantrel {
namespace detail {

// A point of the screen in the frame's pixels, as setFrameOnScreen() places the frame.
FramePoint inFrame(int screenX, int screenY);

// The frame's place on the screen and its scale, as last set.
struct FrameOnScreen {
    int left, top, scale;
};
FrameOnScreen frameOnScreen();

}  // namespace detail
}  // namespace vantrel

#endif
