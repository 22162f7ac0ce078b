// SPDX-License-Identifier: Zlib
#include <vantrel/PadLatch.h>

#include <allegro.h>

#include <atomic>
#include <memory>
#include <thread>

namespace vantrel {
namespace detail {

struct PadState {
    // What went down since it was taken: per joystick and stick, PadLatch::Left...Down; per
    // joystick, one bit a button.
    std::atomic<unsigned char> sticks[MAX_JOYSTICKS][MAX_JOYSTICK_STICKS];
    std::atomic<unsigned> buttons[MAX_JOYSTICKS];
    // The levels at the last poll, only touched by the poll that holds `polling`.
    unsigned char lastSticks[MAX_JOYSTICKS][MAX_JOYSTICK_STICKS];
    unsigned lastButtons[MAX_JOYSTICKS];
    // Allegro's driver, and the copy installed in its place whose poll records.
    JOYSTICK_DRIVER* original;
    JOYSTICK_DRIVER wrapped;
    // Held by the poll running now: the timer's and the host's never run at once.
    std::atomic_flag polling = ATOMIC_FLAG_INIT;
    PadLatch* owner;
};

}  // namespace detail

namespace {

std::atomic<detail::PadState*> installedPad{nullptr};

unsigned char directions(const JOYSTICK_STICK_INFO& stick) {
    int bits = 0;
    if (stick.num_axis > 0) {
        bits |= (stick.axis[0].d1 ? PadLatch::Left : 0) | (stick.axis[0].d2 ? PadLatch::Right : 0);
    }
    if (stick.num_axis > 1) {
        bits |= (stick.axis[1].d1 ? PadLatch::Up : 0) | (stick.axis[1].d2 ? PadLatch::Down : 0);
    }
    return static_cast<unsigned char>(bits);
}

// Keeps what went down since the last poll.
void record(detail::PadState& s) {
    for (int j = 0; j < num_joysticks && j < MAX_JOYSTICKS; ++j) {
        unsigned buttons = 0;
        for (int b = 0; b < joy[j].num_buttons && b < 32; ++b) {
            buttons |= joy[j].button[b].b ? 1u << b : 0u;
        }
        s.buttons[j].fetch_or(buttons & ~s.lastButtons[j]);
        s.lastButtons[j] = buttons;
        for (int k = 0; k < joy[j].num_sticks && k < MAX_JOYSTICK_STICKS; ++k) {
            const unsigned char level = directions(joy[j].stick[k]);
            s.sticks[j][k].fetch_or(static_cast<unsigned char>(level & ~s.lastSticks[j][k]));
            s.lastSticks[j][k] = level;
        }
    }
}

int pollOnce(detail::PadState& s) {
    const int result = s.original->poll != nullptr ? s.original->poll() : 0;
    record(s);
    return result;
}

// The host's poll_joystick(): waits for the timer's poll to end, then polls.
int hostPoll() {
    detail::PadState* s = installedPad.load();
    while (s->polling.test_and_set()) {
        std::this_thread::yield();
    }
    const int result = pollOnce(*s);
    s->polling.clear();
    return result;
}

// The timer's poll: skipped while the host's runs, so the timer never waits.
void timerPoll() {
    detail::PadState* s = installedPad.load();
    // After remove_joystick() there is nothing to poll.
    if (s != nullptr && joystick_driver == &s->wrapped && !s->polling.test_and_set()) {
        pollOnce(*s);
        s->polling.clear();
    }
}
END_OF_STATIC_FUNCTION(timerPoll)

}  // namespace

PadLatch::PadLatch() : PadLatch(1000) {}

PadLatch::PadLatch(int pollsPerSecond) {
    // Without install_timer(), install_int_ex() would install the timer itself, which a system
    // without threads (SYSTEM_NONE) cannot.
    if (joystick_driver == nullptr || timer_driver == nullptr || installedPad.load() != nullptr ||
        pollsPerSecond < 1 || pollsPerSecond > 10000) {
        return;
    }
    std::unique_ptr<detail::PadState> state(new detail::PadState);
    for (int j = 0; j < MAX_JOYSTICKS; ++j) {
        state->buttons[j].store(0);
        state->lastButtons[j] = 0;
        for (int k = 0; k < MAX_JOYSTICK_STICKS; ++k) {
            state->sticks[j][k].store(0);
            state->lastSticks[j][k] = 0;
        }
    }
    state->original = joystick_driver;
    state->wrapped = *joystick_driver;
    state->wrapped.poll = hostPoll;
    state->owner = this;
    detail::PadState* none = nullptr;
    if (!installedPad.compare_exchange_strong(none, state.get())) {
        return;
    }
    joystick_driver = &state->wrapped;
    LOCK_DATA(state.get(), sizeof(detail::PadState));
    LOCK_VARIABLE(installedPad);
    LOCK_FUNCTION(timerPoll);
    if (install_int_ex(timerPoll, BPS_TO_TIMER(pollsPerSecond)) != 0) {
        joystick_driver = state->original;
        installedPad.store(nullptr);
        return;
    }
    state_ = std::move(state);
}

PadLatch::~PadLatch() {
    if (!state_) {
        return;
    }
    // remove_int() returns once a poll in progress has ended; after allegro_exit() the timer and
    // its callbacks are gone already.
    if (timer_driver != nullptr) {
        remove_int(timerPoll);
    }
    // A driver removed or replaced since is not the latch's to put back.
    if (joystick_driver == &state_->wrapped) {
        joystick_driver = state_->original;
    }
    installedPad.store(nullptr);
}

bool PadLatch::installed() const {
    return state_ != nullptr;
}

int PadLatch::takeStick(int joystick, int stick) {
    if (!state_ || joystick < 0 || joystick >= MAX_JOYSTICKS || stick < 0 ||
        stick >= MAX_JOYSTICK_STICKS) {
        return 0;
    }
    return state_->sticks[joystick][stick].exchange(0);
}

bool PadLatch::takeButton(int joystick, int button) {
    if (!state_ || joystick < 0 || joystick >= MAX_JOYSTICKS || button < 0 || button >= 32) {
        return false;
    }
    const unsigned bit = 1u << button;
    return (state_->buttons[joystick].fetch_and(~bit) & bit) != 0;
}

void PadLatch::clear() {
    if (!state_) {
        return;
    }
    for (int j = 0; j < MAX_JOYSTICKS; ++j) {
        state_->buttons[j].store(0);
        for (auto& k : state_->sticks[j]) {
            k.store(0);
        }
    }
}

PadLatch* PadLatch::current() {
    detail::PadState* s = installedPad.load();
    return s != nullptr ? s->owner : nullptr;
}

}  // namespace vantrel
