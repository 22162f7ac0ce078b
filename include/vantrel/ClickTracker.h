// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::ClickTracker, clicks that fire on release.
#ifndef VANTREL_CLICKTRACKER_H
#define VANTREL_CLICKTRACKER_H

#include <vantrel/Export.h>
#include <vantrel/GuiManager.h>

namespace vantrel {

class ItemOptions;

/// Turns the mouse state of successive frames into clicks that fire on release, the way most
/// toolkits' buttons do: a click is a press and a release over the same button.
///
/// Call update() once per frame. A press is armed on the frame where a mouse button goes down
/// after a frame with none held, on the button that GuiManager::getButtonAt() finds under the
/// pointer then (or on nothing), with the kind of the buttons held then (1 left, 2 right,
/// 3 middle; left before right before middle). While any mouse button is held, update() answers
/// {-1, 0}, and further buttons pressed meanwhile change nothing. On the first frame with no mouse
/// button held, update() answers {id, kind} of the armed button if it is still in the manager's
/// list and is again the one under the pointer, and {-1, 0} otherwise; the next frame starts
/// afresh.
///
/// Frame by frame, beside the other modes: the press table in vantrel/input/ClickTracker.cpp.
///
/// Why on release: a press can still be taken back by dragging away before letting go, and a
/// press that began elsewhere (a drag from the game's playfield, say) never clicks a button it
/// happens to end on. Firing on press (what checkButtons() gives, as a level) allows neither;
/// firing on a release anywhere would let a drag-in click.
///
/// Allegro 4 keeps no queue of mouse events: update() sees only the state at each call, so a
/// press and release that both fall between two calls is not seen. Call it every frame (after
/// poll_mouse() where the mouse needs polling).
///
/// Each tracker remembers its own press; several trackers may watch one manager. The tracker does
/// not own the armed button and never reads it unless it is still in the manager's list.
///
/// @code
/// ClickTracker clicks;
/// for (;;) {
///     gui.draw_ex();
///     const ClickResult click = clicks.update(gui);
///     if (click.click == 1 && click.id == 2) { /* Quit clicked */ }
/// }
/// @endcode
class VANTREL_API ClickTracker {
public:
    /// A tracker that has seen no frame yet. A press already held at the first update() is not
    /// taken for a new one.
    ClickTracker() = default;

    /// Reads mouse_b, mouse_x and mouse_y once and answers the click that this frame completes,
    /// or {-1, 0}.
    ClickResult update(const GuiManager& gui);
    /// As update(gui), and a press on an item that `items` marks as repeating is answered as it
    /// goes down and then repeated while it is held over that item, after items.repeatDelay and
    /// every items.repeatInterval frames; its release answers nothing.
    ClickResult update(const GuiManager& gui, const ItemOptions& items);

    /// Whether a press answers as it goes down, over the button under the pointer then, rather
    /// than as it is let go; off at first. The release then answers nothing. A setter, since the
    /// tracker's size is part of the binary interface.
    void setActivateOnPress(bool onPress);
    /// Whether a press answers as it goes down.
    bool activatesOnPress() const;

    /// The button the current press was armed on, while a mouse button is still held and the
    /// pointer is over that button again (GuiManager::getButtonAt()): the one to draw pushed in.
    /// Null otherwise: no press, a press armed on nothing, dragged off, or released (even before
    /// the update() that reports the click). Reads mouse_b, mouse_x and mouse_y once.
    const Button* pressed(const GuiManager& gui) const;

private:
    // The button the current press was armed on, or null; only compared with the buttons in the
    // manager's list, never followed itself.
    const Button* armed_ = nullptr;
    // Its identifier when armed, so that a new button at the address of a removed one is not
    // taken for it.
    int armedId_ = -1;
    // The click kind of the current press in the low two bits; above them the options, whether
    // the press was answered already, and the frames until a repeat (see ClickTracker.cpp).
    int armedKind_ = 0;
    // Whether a mouse button was held at the last update(); true before the first.
    bool held_ = true;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::ClickTracker;
#endif

#endif
