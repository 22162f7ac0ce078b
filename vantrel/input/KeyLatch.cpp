// SPDX-License-Identifier: Zlib
#include <vantrel/KeyLatch.h>

#include <allegro.h>

#include <atomic>
#include <memory>
#include <thread>

// The callback may run in an interrupt: nothing it touches may take a lock.
static_assert(ATOMIC_CHAR_LOCK_FREE == 2 && ATOMIC_INT_LOCK_FREE == 2 &&
                  ATOMIC_POINTER_LOCK_FREE == 2,
              "the key callback needs lock-free atomics");

namespace vantrel {
namespace detail {

struct LatchState {
    // Per scancode: KeyLatch::Down since the last take(), and Shifted as at the last press.
    std::atomic<unsigned char> keys[KEY_MAX];
    // The callback that was installed before the latch's, called after it.
    void (*chained)(int);
    KeyLatch* owner;
};

}  // namespace detail

namespace {

// Allegro's callback carries nothing of the caller's, so the installed latch is found here.
std::atomic<detail::LatchState*> installedState{nullptr};
// Callbacks running now; the latch's end waits for them, so none reads freed memory.
std::atomic<int> running{0};

void onKey(int scancode) {
    // Counted before the state is read: a latch ending after this sees the call running.
    running.fetch_add(1);
    detail::LatchState* state = installedState.load();
    if (state != nullptr) {
        const int code = scancode & 0x7f;
        if ((scancode & 0x80) == 0 && code > 0 && code < KEY_MAX) {
            const bool shift = (key_shifts & KB_SHIFT_FLAG) != 0;
            state->keys[code].store(
                static_cast<unsigned char>(KeyLatch::Down | (shift ? KeyLatch::Shifted : 0)));
        }
        if (state->chained != nullptr) {
            state->chained(scancode);
        }
    }
    running.fetch_sub(1);
}
END_OF_STATIC_FUNCTION(onKey)

}  // namespace

KeyLatch::KeyLatch() {
    if (installedState.load() != nullptr) {
        return;
    }
    std::unique_ptr<detail::LatchState> state(new detail::LatchState);
    for (auto& k : state->keys) {
        k.store(0);
    }
    state->owner = this;
    state->chained = keyboard_lowlevel_callback;
    // Claimed in one step: two latches made at once on two threads would otherwise both chain
    // onto keyboard_lowlevel_callback, and the callback one of them saved would be lost.
    detail::LatchState* none = nullptr;
    if (!installedState.compare_exchange_strong(none, state.get())) {
        return;
    }
    state_ = std::move(state);
    // DOS calls the callback in an interrupt, where paged-out memory cannot be touched.
    LOCK_DATA(state_.get(), sizeof(detail::LatchState));
    LOCK_VARIABLE(installedState);
    LOCK_VARIABLE(running);
    LOCK_FUNCTION(onKey);
    keyboard_lowlevel_callback = onKey;
}

KeyLatch::~KeyLatch() {
    if (!state_) {
        return;
    }
    // A callback installed over the latch's since is the host's to undo; it is left alone.
    if (keyboard_lowlevel_callback == onKey) {
        keyboard_lowlevel_callback = state_->chained;
    }
    installedState.store(nullptr);
    while (running.load() != 0) {
        std::this_thread::yield();
    }
}

bool KeyLatch::installed() const {
    return state_ != nullptr;
}

int KeyLatch::take(int scancode) {
    if (!state_ || scancode <= 0 || scancode >= KEY_MAX) {
        return 0;
    }
    return state_->keys[scancode].fetch_and(static_cast<unsigned char>(~Down));
}

KeyLatch* KeyLatch::current() {
    detail::LatchState* state = installedState.load();
    return state != nullptr ? state->owner : nullptr;
}

}  // namespace vantrel
