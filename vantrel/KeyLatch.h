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
///
/// The callback runs in Allegro's input thread (in an interrupt on DOS): it takes no lock and
/// allocates nothing, and the latch's memory is locked for it. Destruction waits until a callback
/// in progress has returned.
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
        Shifted = 2
    };

    /// What the latch saw of the key with this scancode (KEY_A, KEY_ENTER...): Down if it went
    /// down since the last call for it, which this call clears, and Shifted if Shift was held
    /// when it last went down, kept until it goes down again. 0 for a key never pressed, for a
    /// scancode outside 1 to KEY_MAX - 1, and for a latch that is not installed.
    int take(int scancode);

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
