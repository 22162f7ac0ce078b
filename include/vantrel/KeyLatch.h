// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::KeyLatch, which keeps key taps that fall between two frames.
#ifndef VANTREL_KEYLATCH_H
#define VANTREL_KEYLATCH_H

#include <memory>

#include <vantrel/Export.h>

namespace vantrel {

namespace detail {
struct LatchState;
}

/// Remembers every key that goes down until it is asked for, so that a tap shorter than a frame
/// is seen by a loop that reads the keyboard once a frame.
///
/// Allegro's `key[]` is a level that its input thread sets and clears: a key pressed and released
/// between two frames never shows in it. While a latch lives, it is installed as Allegro's
/// `keyboard_lowlevel_callback`, which the keyboard driver calls for every key going down or up;
/// the callback that was there before (the host's own, or none) is called after it with the same
/// scancode, and is put back when the latch is destroyed. readNavInput() reads the latch.
///
/// The host creates the latch, after allegro_init() (before or after install_keyboard(): either
/// works), and keeps it for as long as it reads the navigation keys; nothing else in the library
/// installs a callback. One latch is installed at a time: a latch made while another lives
/// installs nothing, and installed() says so. A host that sets `keyboard_lowlevel_callback`
/// itself while the latch lives should chain to the latch's callback and put it back; the latch,
/// when destroyed, restores the old callback only if its own is still the one installed.
/// Otherwise its callback stays reachable through the host's chain and goes on calling the
/// callback it found, so that one is never dropped; a later latch chains onto the host's callback
/// in turn, and the chain that comes back to the latch's callback is followed down once, never
/// round in a loop. Up to 16 latches can end under a host's callback before a new one finds no
/// room and installs nothing (none, once `keyboard_lowlevel_callback` is null again).
///
/// The callback runs in Allegro's input thread (in an interrupt on DOS): it takes no lock and
/// allocates nothing, and the latch's memory is locked for it. Destruction waits until a callback
/// in progress on another thread has returned; a latch destroyed from within the callback chain
/// itself (a host's callback that ends the menu on Escape) does not wait for the call it runs in.
///
/// A tap counts only while it is fresh: take() drops one made more than half a second before it
/// is read, so taps made while the host was not reading the menu (a game ran meanwhile) do nothing
/// when the menu comes back. clear() forgets every tap at once, for a host that wants the menu to
/// start from nothing however short its absence was.
///
/// @code
/// KeyLatch taps;                                  // lives as long as the menu loop
/// FocusTracker focus;
/// for (;;) {
///     const ClickResult chosen = focus.update(gui, readNavInput());
/// }
/// @endcode
class VANTREL_API KeyLatch {
public:
    /// Installs the latch, unless another latch is installed already.
    KeyLatch();
    /// Uninstalls the latch, putting back the callback it found.
    ~KeyLatch();
    KeyLatch(const KeyLatch&) = delete;
    KeyLatch& operator=(const KeyLatch&) = delete;

    /// Whether this latch is the one installed.
    bool installed() const;

    /// The bits that take() answers.
    enum : int {
        /// The key went down since the last take() for it.
        Down = 1,
        /// Shift was held when the key last went down.
        Shifted = 2,
        /// Alt was held when the key last went down.
        Alt = 4
    };

    /// What the latch saw of the key with this scancode (KEY_A, KEY_ENTER...): Down if it went
    /// down since the last call for it and no more than half a second ago, which this call clears
    /// (an older press is cleared without Down), and Shifted and Alt if Shift or Alt was held when
    /// it last went down, kept until it goes down again. 0 for a key never pressed, for a scancode
    /// outside 1 to KEY_MAX - 1, and for a latch that is not installed.
    int take(int scancode);

    /// Forgets every tap: take() answers no Down until a key goes down again. Shifted and Alt stay.
    void clear();

    /// The latch installed now, or null.
    static KeyLatch* current();

private:
    // What the latch keeps for each key; null when another latch was installed already.
    std::unique_ptr<detail::LatchState> state_;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::KeyLatch;
#endif

#endif
