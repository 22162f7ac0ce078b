// SPDX-License-Identifier: Zlib
#include <vantrel/KeyLatch.h>

#include <allegro.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// The callback may run in an interrupt: nothing it touches may take a lock.
static_assert(ATOMIC_CHAR_LOCK_FREE == 2 && ATOMIC_INT_LOCK_FREE == 2 &&
                  ATOMIC_POINTER_LOCK_FREE == 2,
              "the key callback needs lock-free atomics");

namespace vantrel {
namespace detail {

struct LatchState {
    // Per scancode: KeyLatch::Down since the last take(), Shifted and Alt as at the last press.
    std::atomic<unsigned char> keys[KEY_MAX];
    // Per scancode: when it last went down, in milliseconds of a steady clock (wrapping).
    std::atomic<unsigned> pressedAt[KEY_MAX];
    KeyLatch* owner;
};

}  // namespace detail

namespace {

// How old a tap may be and still count: taps made while the host was not reading are dropped.
const unsigned kFreshMs = 500;

// Every place in the chain of keyboard callbacks where the latch's callback was installed, oldest
// first, with the callback it found there and calls after itself. A place stays when its latch
// ends under a host's callback that chains to it, since that chain still reaches it.
const int kPlaces = 16;
std::atomic<void (*)(int)> chainedAt[kPlaces];
std::atomic<int> places{0};
// The installed latch, whose callback is the newest place; null when none is installed.
std::atomic<detail::LatchState*> installedState{nullptr};
// Callbacks running now, on any thread; the latch's end waits for them, so none reads freed
// memory.
std::atomic<int> running{0};
// On this thread: the place the innermost running callback stands for (-1 outside the
// callback), and how many callbacks run here, nested in one another.
thread_local int activePlace = -1;
thread_local int callsHere = 0;

unsigned nowMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void remember(detail::LatchState& state, int scancode) {
    const int code = scancode & 0x7f;
    if ((scancode & 0x80) != 0 || code <= 0 || code >= KEY_MAX) {
        return;
    }
    const int shifts = key_shifts;
    const int bits = KeyLatch::Down | ((shifts & KB_SHIFT_FLAG) != 0 ? KeyLatch::Shifted : 0) |
                     ((shifts & KB_ALT_FLAG) != 0 ? KeyLatch::Alt : 0);
    state.pressedAt[code].store(nowMs());
    state.keys[code].store(static_cast<unsigned char>(bits));
}

// The first call on a thread is the newest place, which the installed latch owns; a call nested
// in it came back through a host's chain and stands for the place below, so a chain that loops
// back to the latch's callback ends after the oldest place instead of recursing.
void onKey(int scancode) {
    // Counted before the state is read: a latch ending after this sees the call running.
    running.fetch_add(1);
    ++callsHere;
    const int outer = activePlace;
    const int place = outer < 0 ? places.load() - 1 : outer - 1;
    if (outer < 0) {
        detail::LatchState* state = installedState.load();
        if (state != nullptr) {
            remember(*state, scancode);
        }
    }
    // Nothing of the latch is touched from here on: a callback down the chain may end it.
    void (*chained)(int) = place >= 0 ? chainedAt[place].load() : nullptr;
    if (chained != nullptr) {
        activePlace = place;
        chained(scancode);
        activePlace = outer;
    }
    --callsHere;
    running.fetch_sub(1);
}
END_OF_STATIC_FUNCTION(onKey)

// Makes the latch's callback the installed one, at a new place or at the newest when it is
// installed already; false when there is no room for another place.
bool install() {
    void (*top)(int) = keyboard_lowlevel_callback;
    int count = places.load();
    if (top == nullptr) {
        // No callback installed: no chain reaches an older place any more.
        count = 0;
    }
    if (top == onKey && count > 0) {
        places.store(count);
        return true;
    }
    if (count == kPlaces) {
        return false;
    }
    chainedAt[count].store(top);
    places.store(count + 1);
    keyboard_lowlevel_callback = onKey;
    return true;
}

}  // namespace

KeyLatch::KeyLatch() {
    if (installedState.load() != nullptr) {
        return;
    }
    std::unique_ptr<detail::LatchState> state(new detail::LatchState);
    for (int i = 0; i < KEY_MAX; ++i) {
        state->keys[i].store(0);
        state->pressedAt[i].store(0);
    }
    state->owner = this;
    // Claimed in one step: two latches made at once on two threads would otherwise both chain
    // onto keyboard_lowlevel_callback, and the callback one of them saved would be lost.
    detail::LatchState* none = nullptr;
    if (!installedState.compare_exchange_strong(none, state.get())) {
        return;
    }
    // DOS calls the callback in an interrupt, where paged-out memory cannot be touched.
    LOCK_DATA(state.get(), sizeof(detail::LatchState));
    LOCK_VARIABLE(chainedAt);
    LOCK_VARIABLE(places);
    LOCK_VARIABLE(installedState);
    LOCK_VARIABLE(running);
    LOCK_FUNCTION(onKey);
    if (!install()) {
        installedState.store(nullptr);
        return;
    }
    state_ = std::move(state);
}

KeyLatch::~KeyLatch() {
    if (!state_) {
        return;
    }
    // A callback installed over the latch's since is the host's to undo; the latch's place stays
    // under it and goes on calling the callback it found.
    if (keyboard_lowlevel_callback == onKey) {
        const int count = places.load();
        keyboard_lowlevel_callback = chainedAt[count - 1].load();
        places.store(count - 1);
    }
    installedState.store(nullptr);
    // Calls on this thread are the chain this end was made from: waiting for them would wait
    // for itself.
    while (running.load() > callsHere) {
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
    const int seen = state_->keys[scancode].fetch_and(static_cast<unsigned char>(~Down));
    const unsigned age = nowMs() - state_->pressedAt[scancode].load();
    return (seen & Down) != 0 && age > kFreshMs ? seen & ~Down : seen;
}

void KeyLatch::clear() {
    if (!state_) {
        return;
    }
    for (auto& k : state_->keys) {
        k.fetch_and(static_cast<unsigned char>(~Down));
    }
}

KeyLatch* KeyLatch::current() {
    detail::LatchState* state = installedState.load();
    return state != nullptr ? state->owner : nullptr;
}

}  // namespace vantrel
