// SPDX-License-Identifier: Zlib
/// @file
/// @brief Where the host's frame is shown on the screen, for hosts that draw a small frame and
/// show it magnified: vantrel::setFrameOnScreen() and the pointer in the frame's pixels.
#ifndef VANTREL_FRAMEONSCREEN_H
#define VANTREL_FRAMEONSCREEN_H

#include <vantrel/Export.h>

namespace vantrel {

/// A point in pixels of the frame the buttons are drawn in.
struct FramePoint {
    /// Column, 0 at the frame's left edge.
    int x;
    /// Row, 0 at the frame's top edge.
    int y;
};

/// Says where the frame that the buttons are drawn in is shown on the screen: its top-left corner
/// at (left, top) of the screen, each of its pixels as `scale` by `scale` pixels there (a scale
/// below 1 counts as 1). From then on every query that reads the mouse position (Button's
/// checkClick() and getClick(), GuiManager::checkButtons(), ClickTracker and FocusTracker) reads
/// it as getPointerInFrame() gives it, and GuiManager::draw_ex_scaled() shows the frame there.
/// Until it is called the frame is the screen itself: (0, 0), scale 1. There is one setting for
/// the whole program; set it once the window's layout is known, before the trackers see a frame.
///
/// @code
/// BITMAP* frame = create_bitmap(160, 120);  // drawn in, shown four times as large in 640x480
/// vantrel::setFrameOnScreen(0, 0, 4);
/// GuiManager gui(frame);
/// gui.addButton(1, 10, 10, 50, 14, nullptr);  // in the frame's pixels
/// gui.draw_ex_scaled();
/// @endcode
VANTREL_API void setFrameOnScreen(int left, int top, int scale);

/// The mouse pointer in the frame's pixels: ((mouse_x - left) / scale, (mouse_y - top) / scale),
/// rounded down, so that a pointer left of or above the frame lies outside it. Reads mouse_x and
/// mouse_y once each.
VANTREL_API FramePoint getPointerInFrame();

}  // namespace vantrel

#endif
