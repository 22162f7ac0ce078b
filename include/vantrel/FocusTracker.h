// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::FocusTracker, the focused button moved with keys or a joystick, and
/// vantrel::drawFocus, its ring.
#ifndef VANTREL_FOCUSTRACKER_H
#define VANTREL_FOCUSTRACKER_H

#include <vantrel/Export.h>
#include <vantrel/GuiManager.h>
#include <vantrel/NavInput.h>

struct BITMAP;

namespace vantrel {

class ItemOptions;

namespace detail {
struct FocusSteps;
}

/// Remembers which button has the focus across frames, moves it with the navigation controls and
/// clicks it with `activate`, the way a game's menu is driven from the keyboard or a joystick.
///
/// Call update() once per frame with that frame's controls (readNavInput(), or the host's own).
/// A button can take the focus when it is visible and enabled. Nothing is focused at first.
///
/// Moves. A control that goes down moves the focus once; held, it moves again after
/// `repeatDelay` frames, then every `repeatInterval` frames. A control already held at the first
/// update() moves nothing until it is let go. When several go down on one frame, the first of up,
/// down, left, right, next, previous wins.
/// - With nothing focused (or the focused button removed, hidden or disabled), any move focuses
///   the first focusable button in list order.
/// - up, down, left, right: among the focusable buttons whose centre lies beyond the focused
///   button's centre along that axis, the one with the least distance along the axis plus twice
///   the distance across it; the first in list order on a tie. With none beyond, the focus stays.
/// - next, previous: the next or previous focusable button in list order, wrapping around.
///
/// Wrap (setWrap()): up, down, left or right with no focusable button beyond wraps along the
/// axis, as most game menus do: the focus goes to the button that the same move would reach from
/// beyond the far side of all of them (up from the top of a column, to its bottom).
///
/// Values (step()): a direction that fires and moves nothing (nothing beyond, no wrap), and
/// left or right on an item that ItemOptions marks as a value item, which never move the focus,
/// are reported by step() for that update(), with the same repeat as moves: one call changes
/// the value of "Difficulty: Normal".
///
/// Activation fires on release, like ClickTracker's clicks: `activate` going down arms the
/// focused button (nothing, with nothing focused); going up answers {id, 1} if that button is
/// still in the manager's list, still focused and still focusable, and {-1, 0} otherwise. With
/// setActivateOnPress(), the answer comes as `activate` goes down instead, and the release answers
/// nothing. While armed, the moves are ignored, and a control pressed meanwhile moves nothing
/// until it is let go and pressed again; the pointer moves neither the focus nor the press, so
/// the release activates the button the press went down on.
///
/// Frame by frame, beside the other modes: the press table in vantrel/input/ClickTracker.cpp.
///
/// Shortcuts: with the ItemOptions overload of update(), a button's shortcut key going down
/// focuses it and arms it as `activate` would, and its release answers as the release of
/// `activate` does.
///
/// The pointer: with `followPointer`, a pointer that moved since the last update() and is over a
/// focusable button (GuiManager::getButtonAt()) gives it the focus, so that the mouse and the keys
/// agree on what is live; a pointer that stays still never takes the focus back. One item is
/// live at a time, the one the last used device points at: hovered() is the button under a
/// pointer that moved since the keys last moved the focus, and null once they have, so the host
/// draws the hovered face there and nowhere else.
///
/// Cost: an update() in which no control is held and the pointer is still reads no button; a move,
/// an activation and a moved pointer each take one pass over the list, a wrap one more. With
/// ItemOptions, each frame also reads the latch for every shortcut key, and a shortcut going down
/// takes a pass to find its button.
///
/// The tracker does not own the buttons and never reads one unless it is still in the manager's
/// list. A focused button that is removed, hidden or disabled is not focused: focused() answers
/// null for it and the next move starts afresh (one shown or enabled again before that move is
/// focused again).
///
/// @code
/// KeyLatch taps;                          // keeps taps shorter than a frame
/// ClickTracker clicks;
/// FocusTracker focus;
/// for (;;) {
///     gui.drawButtons();
///     if (const Button* f = focus.focused(gui)) {
///         drawFocus(gui.target, *f, makecol(255, 255, 0));
///     }
///     // ... present the frame ...
///     ClickResult chosen = focus.update(gui, readNavInput());
///     if (chosen.click == 0) {
///         chosen = clicks.update(gui);
///     }
///     if (chosen.click == 1 && chosen.id == 2) { /* Quit */ }
/// }
/// @endcode
class VANTREL_API FocusTracker {
public:
    /// Frames a held direction waits before it repeats: 30, half a second at 60 frames a second,
    /// as a keyboard waits. 0 or less: a held control never repeats.
    int repeatDelay = 30;
    /// Frames between repeats once they started: 3, twenty moves a second at 60 frames a second.
    /// 0 or less: a held control never repeats.
    int repeatInterval = 3;
    /// Whether a moving pointer gives the focus to the button it is over.
    bool followPointer = true;

    /// A tracker with nothing focused that has seen no frame yet, wrapping nowhere and
    /// activating on release.
    FocusTracker() = default;

    /// Moves the focus by this frame's controls and the pointer (mouse_x and mouse_y, read once,
    /// with followPointer), and answers the activation that this frame completes, or {-1, 0}.
    ClickResult update(const GuiManager& gui, const NavInput& input);
    /// As update(gui, input), with the items' shortcut keys (read through the installed KeyLatch,
    /// or `key[]` without one) and value items.
    ClickResult update(const GuiManager& gui, const NavInput& input, const ItemOptions& items);

    /// The focused button, or null when nothing is focused or the focused button is no longer in
    /// the list or not focusable. Valid until that button is removed.
    const Button* focused(const GuiManager& gui) const;

    /// Focuses the first focusable button whose identifier is `id`, as found when the focus is
    /// next used; cancels an activation in progress.
    void focus(int id);

    /// Focuses the first focusable button in list order now (nothing when there is none), as a
    /// title menu opens; cancels an activation in progress.
    void focusFirst(const GuiManager& gui);

    /// Focuses nothing; cancels an activation in progress.
    void clear();

    /// Whether `activate` is held with a button armed by it.
    bool activating() const;

    /// The button to draw hovered: the one under the pointer (mouse_x, mouse_y, read once) if
    /// the pointer moved since the keys last moved the focus; null otherwise, and while an
    /// activation by keys is held.
    const Button* hovered(const GuiManager& gui) const;

    /// The button an activation by keys or a shortcut holds down, the one to draw pushed in
    /// (kept until the release, even when it was answered on the press); null otherwise.
    const Button* pressed(const GuiManager& gui) const;

    /// What step() answers: the direction that the last update() fired without moving the focus.
    enum : int { NoStep = 0, StepUp = 1, StepDown = 2, StepLeft = 3, StepRight = 4 };

    /// The direction that the last update() fired and that moved nothing, or that was left or
    /// right on a value item; NoStep when none did.
    int step() const;

    /// Whether directional moves wrap around along their axis; off at first. A setter, since the
    /// tracker's size is part of the binary interface.
    void setWrap(bool wrap);
    /// Whether directional moves wrap around.
    bool wraps() const;

    /// Whether `activate` answers as it goes down rather than as it is let go; off at first.
    void setActivateOnPress(bool onPress);
    /// Whether `activate` answers as it goes down.
    bool activatesOnPress() const;

private:
    // The steps of update(), kept out of the exported interface.
    friend struct detail::FocusSteps;

    // The focused button, compared only with the buttons in the list, never read itself.
    const Button* focused_ = nullptr;
    // Its identifier, so that a new button at the address of a removed one is not taken for it;
    // with pending_, the identifier that focus() asked for.
    int focusedId_ = -1;
    // Whether focus() named an identifier that no pass has looked up yet.
    bool pending_ = false;
    // The focused button's doubled centre (x + x2, y + y2), as last seen in the list.
    long long doubledCentreX_ = 0;
    long long doubledCentreY_ = 0;
    // The button `activate` armed, or null.
    const Button* armed_ = nullptr;
    // The controls held at the last update(), one bit each (up, down, left, right, next,
    // previous, activate), all held before the first; above them, the options and what the last
    // update() saw, 0 at first (see FocusTracker.cpp).
    unsigned held_ = 0x7f;
    // Frames until each held move control repeats; -1 when it may not repeat.
    int heldFrames_[6] = {-1, -1, -1, -1, -1, -1};
    // The pointer at the last update(), once one was seen.
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool pointerSeen_ = false;
};

/// Draws the focus ring: a one-pixel rectangle two pixels outside the button's box, from
/// (x - 2, y - 2) to (x2 + 2, y2 + 2), in `color`, clipped to dest's clipping rectangle (to the
/// bitmap when clipping is off) as Allegro's rect() clips. Nothing is drawn for a hidden button,
/// or onto a null `dest`. draw(), draw_ex() and drawButtons() never draw it: the host calls it for
/// the focused button.
VANTREL_API void drawFocus(BITMAP* dest, const Button& button, int color);

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::drawFocus;
using vantrel::FocusTracker;
#endif

#endif
