// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::ItemOptions, what a menu's items do beyond a click: shortcut keys, values,
/// repeating presses and centred labels.
#ifndef VANTREL_ITEMOPTIONS_H
#define VANTREL_ITEMOPTIONS_H

#include <memory>

#include <vantrel/Export.h>

struct BITMAP;

namespace vantrel {

class Button;
class GuiManager;

namespace detail {
struct ItemTable;
struct ItemAccess;
}  // namespace detail

/// The options of a menu's items, kept by button identifier, for the trackers and the drawing
/// that take them: FocusTracker::update() reads the shortcuts and the value items,
/// ClickTracker::update() the repeating items, and drawButtons() the label placement. Every
/// button with the identifier has the options; a button without options behaves as ever.
///
/// - Shortcut: a key (an Allegro scancode such as KEY_N), optionally with Alt, that activates the
///   button as a click would: through the installed KeyLatch (so a tap between frames counts),
///   answered on the key's release (or on its press, with FocusTracker::setActivateOnPress()),
///   for a button that is visible and enabled. Without Alt asked for, the key with Alt held is no
///   shortcut. The key going down focuses the button.
/// - Value item: left and right on the focused button never move the focus; FocusTracker::step()
///   reports them, with the repeat of a move, so that the host changes the item's value.
/// - Repeating: a mouse press on the button is answered as it goes down, then again and again
///   while it is held over the button, after `repeatDelay` frames and every `repeatInterval`
///   frames, as held keys repeat moves (scroll arrows, + and - buttons); its release answers
///   nothing. ClickTracker::update() with the options does it.
/// - Centred label: the label is drawn centred vertically on the face (the image's height, or
///   the box's), instead of with its top at the button's vertical middle.
///
/// The options are the host's: nothing in the library changes them. Setting one may allocate,
/// and throws std::bad_alloc when memory runs out, leaving the options as they were.
///
/// @code
/// ItemOptions items;
/// items.setShortcut(kQuit, KEY_Q);
/// items.setValueItem(kDifficulty, true);
/// items.setLabelCentred(kDifficulty, true);
/// const ClickResult chosen = focus.update(gui, readNavInput(), items);
/// if (focus.step() == FocusTracker::StepRight) { /* next difficulty */ }
/// items.drawButtons(gui);
/// @endcode
class VANTREL_API ItemOptions {
public:
    /// Frames a held press on a repeating item waits before it repeats: 30, as FocusTracker's
    /// moves wait. 0 or less: it never repeats. At most 16777215.
    int repeatDelay = 30;
    /// Frames between repeats once they started: 3. 0 or less: it never repeats. At most
    /// 16777215.
    int repeatInterval = 3;

    /// No item has options.
    ItemOptions();
    ~ItemOptions();
    /// A copy of every item's options.
    ItemOptions(const ItemOptions& other);
    /// Takes `other`'s options over, leaving it with none.
    ItemOptions(ItemOptions&& other) noexcept;
    /// Copies `other`'s options.
    ItemOptions& operator=(const ItemOptions& other);
    /// Takes `other`'s options over, leaving it with none.
    ItemOptions& operator=(ItemOptions&& other) noexcept;

    /// Gives the buttons with identifier `id` the shortcut key `scancode`, with Alt when `alt`;
    /// a scancode outside 1 to KEY_MAX - 1 takes the shortcut away.
    void setShortcut(int id, int scancode, bool alt = false);
    /// The shortcut key of identifier `id`, or 0 for none.
    int shortcut(int id) const;
    /// Whether the shortcut of identifier `id` is pressed with Alt.
    bool shortcutWithAlt(int id) const;

    /// Makes the buttons with identifier `id` value items, or not.
    void setValueItem(int id, bool value);
    /// Whether identifier `id` is a value item.
    bool isValueItem(int id) const;

    /// Makes a held mouse press over the buttons with identifier `id` repeat, or not.
    void setRepeating(int id, bool repeating);
    /// Whether a held press over identifier `id` repeats.
    bool isRepeating(int id) const;

    /// Centres the label of the buttons with identifier `id` vertically on the face, or not.
    void setLabelCentred(int id, bool centred);
    /// Whether the label of identifier `id` is centred vertically.
    bool isLabelCentred(int id) const;

    /// Draws the button as Button::draw() does, its label centred vertically if set so (a button
    /// more than 2^28 pixels from the origin keeps the label where Button::draw() puts it).
    void drawButton(BITMAP* dest, const Button& button) const;
    /// Draws every button of the manager onto its target in list order, as
    /// GuiManager::drawButtons() does, with the labels placed as set here.
    void drawButtons(const GuiManager& gui) const;

private:
    // The trackers read the table directly.
    friend struct detail::ItemAccess;

    // The options by identifier; null while no item has any.
    std::unique_ptr<detail::ItemTable> table_;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::ItemOptions;
#endif

#endif
