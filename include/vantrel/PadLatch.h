// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::PadLatch, which keeps joystick presses that fall between two frames.
#ifndef VANTREL_PADLATCH_H
#define VANTREL_PADLATCH_H

#include <memory>

#include <vantrel/Export.h>

namespace vantrel {

namespace detail {
struct PadState;
}

/// Remembers every joystick button and direction that goes down until it is asked for, so that a
/// press shorter than a frame is seen by a loop that reads the joystick once a frame.
///
/// Allegro's joystick state is what its last poll found: a press and release between two polls
/// never shows in it. While a latch lives, an Allegro timer polls the joystick `pollsPerSecond`
/// times a second (1000 by default: a press of 2 ms is seen) and keeps what went down;
/// readNavInput() reads the latch. The host's own poll_joystick() calls go on working: the latch
/// puts itself between Allegro and the joystick driver, and one poll runs at a time. A poll with
/// nothing to read costs well under a microsecond (one select() on Linux), so 1000 a second take
/// about a twentieth of a percent of one core.
///
/// The host creates the latch after install_joystick() and install_timer(), and keeps it for as
/// long as it reads the joystick; one is installed at a time, and installed() says whether this
/// one is (not without a joystick driver or a timer). remove_joystick() while it lives stops it;
/// destroying it after allegro_exit() is safe.
///
/// @code
/// KeyLatch taps;
/// PadLatch presses;  // after install_joystick()
/// const NavInput in = readNavInput();
/// @endcode
class VANTREL_API PadLatch {
public:
    /// Installs the latch, polling 1000 times a second.
    PadLatch();
    /// Installs the latch, polling this many times a second (1 to 10000).
    explicit PadLatch(int pollsPerSecond);
    /// Uninstalls the latch: the timer ends and the joystick driver is Allegro's own again.
    ~PadLatch();
    PadLatch(const PadLatch&) = delete;
    PadLatch& operator=(const PadLatch&) = delete;

    /// Whether this latch is the one installed.
    bool installed() const;

    /// The bits that takeStick() answers.
    enum : int { Left = 1, Right = 2, Up = 4, Down = 8 };

    /// The directions of stick `stick` of joystick `joystick` that went down since the last call
    /// for it, which this call clears; 0 outside Allegro's ranges or when not installed.
    int takeStick(int joystick, int stick);
    /// Whether button `button` of joystick `joystick` went down since the last call for it,
    /// which this call clears.
    bool takeButton(int joystick, int button);
    /// Forgets every press, as when a menu comes back after the game ran.
    void clear();

    /// The latch installed now, or null.
    static PadLatch* current();

private:
    // What the latch keeps; null when it is not installed.
    std::unique_ptr<detail::PadState> state_;
};

}  // namespace vantrel

#ifndef VANTREL_NO_GLOBAL_NAMES
using vantrel::PadLatch;
#endif

#endif
