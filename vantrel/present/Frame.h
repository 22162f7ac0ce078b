// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_FRAME_H
#define VANTREL_PRESENT_FRAME_H

#include <vantrel/Button.h>

#include <memory>
#include <vector>

struct BITMAP;

namespace vantrel {
namespace detail {

// GuiManager::draw_ex(): clears `target`, draws the buttons onto it in order, shows the mouse
// pointer on it, puts it onto the screen at (0, 0) as draw_sprite() would, and hides the pointer
// again; the frame on the screen is the one those calls, made one after the other, give.
void drawFrame(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons);

// GuiManager::draw_ex_scaled(): clears `target`, draws the buttons onto it in order, stretches it
// onto the screen at the frame's place and scale, and draws the pointer over it there.
void drawScaledFrame(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons);

// GuiManager::draw(): draws the buttons onto `target` in order and shows the mouse pointer on it,
// as those calls, one after the other, do.
void drawShown(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons);

}  // namespace detail
}  // namespace vantrel

#endif
