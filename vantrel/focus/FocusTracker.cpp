// SPDX-License-Identifier: Zlib
#include <vantrel/FocusTracker.h>
#include <vantrel/FrameOnScreen.h>

#include <allegro.h>

namespace vantrel {
namespace detail {

namespace {

// The controls, in the order that settles which of several pressed together moves; their bits
// in FocusTracker::held_.
enum Control { Up, Down, Left, Right, Next, Previous, Activate };
const int kMoves = 6;
const unsigned kActivateBit = 1u << Activate;

bool focusable(const Button& b) {
    return b.visible && b.enabled;
}

long long centreX(const Button& b) {
    return static_cast<long long>(b.x) + b.x2;
}

long long centreY(const Button& b) {
    return static_cast<long long>(b.y) + b.y2;
}

// How far b's centre is from (x, y), doubled centres both, in direction `control`: the distance
// along the axis plus twice the distance across it; -1 when b's centre is not beyond (x, y).
long long distance(const Button& b, int control, long long x, long long y) {
    const long long dx = centreX(b) - x;
    const long long dy = centreY(b) - y;
    const long long along = control == Up ? -dy : control == Down ? dy : control == Left ? -dx : dx;
    const long long across = control == Up || control == Down ? dx : dy;
    if (along <= 0) {
        return -1;
    }
    return along + 2 * (across < 0 ? -across : across);
}

// What one pass over the list found, among the focusable buttons.
struct Scan {
    // The focused button, or null when it is not in the list or not focusable.
    const Button* focused = nullptr;
    // The first and the last focusable button.
    const Button* first = nullptr;
    const Button* last = nullptr;
    // The last before the focused one, and the first after it.
    const Button* before = nullptr;
    const Button* after = nullptr;
    // The nearest in the direction asked for, and its distance.
    const Button* nearest = nullptr;
    long long nearestDistance = 0;
};

}  // namespace

struct FocusSteps {
    static bool matches(const FocusTracker& t, const Button& b) {
        if (t.pending_) {
            return b.id == t.focusedId_;
        }
        return &b == t.focused_ && b.id == t.focusedId_;
    }

    // One pass over the list; `control` a direction measures the nearest from (x, y).
    static Scan scan(const FocusTracker& t, const GuiManager& gui, int control, long long x,
                     long long y) {
        Scan s;
        for (const auto& p : gui.buttons) {
            const Button& b = *p;
            if (!focusable(b)) {
                continue;
            }
            s.first = s.first != nullptr ? s.first : &b;
            s.last = &b;
            if (s.focused == nullptr && matches(t, b)) {
                s.focused = &b;
                continue;
            }
            if (s.focused == nullptr) {
                s.before = &b;
            } else if (s.after == nullptr) {
                s.after = &b;
            }
            const long long d = control <= Right ? distance(b, control, x, y) : -1;
            if (d >= 0 && (s.nearest == nullptr || d < s.nearestDistance)) {
                s.nearest = &b;
                s.nearestDistance = d;
            }
        }
        return s;
    }

    static void take(FocusTracker& t, const Button* b) {
        t.focused_ = b;
        t.focusedId_ = b != nullptr ? b->id : -1;
        t.pending_ = false;
        t.centreX_ = b != nullptr ? centreX(*b) : 0;
        t.centreY_ = b != nullptr ? centreY(*b) : 0;
    }

    static void move(FocusTracker& t, const GuiManager& gui, int control) {
        Scan s = scan(t, gui, control, t.centreX_, t.centreY_);
        if (s.focused == nullptr) {
            take(t, s.first);
        } else if (control == Next) {
            take(t, s.after != nullptr ? s.after : s.first);
        } else if (control == Previous) {
            take(t, s.before != nullptr ? s.before : s.last);
        } else {
            if (t.pending_ || centreX(*s.focused) != t.centreX_ ||
                centreY(*s.focused) != t.centreY_) {
                // Named by focus(), or moved by the host since it took the focus: the pass
                // measured from elsewhere, so measure again from where it is now.
                take(t, s.focused);
                s = scan(t, gui, control, t.centreX_, t.centreY_);
            }
            if (s.nearest != nullptr) {
                take(t, s.nearest);
            }
        }
    }

    // The move control that fires this frame, or -1; remembers what is held. While armed,
    // nothing fires, and what is held then may not repeat.
    static int firing(FocusTracker& t, const NavInput& input) {
        const bool levels[kMoves] = {input.up,    input.down, input.left,
                                     input.right, input.next, input.previous};
        int fired = -1;
        for (int i = 0; i < kMoves; ++i) {
            const unsigned bit = 1u << i;
            const bool was = (t.held_ & bit) != 0;
            int& frames = t.heldFrames_[i];
            t.held_ = levels[i] ? t.held_ | bit : t.held_ & ~bit;
            if (!levels[i] || t.armed_ != nullptr) {
                frames = -1;
                continue;
            }
            const bool repeats = t.repeatDelay > 0 && t.repeatInterval > 0;
            bool fires = !was;
            if (!was) {
                frames = 0;
            } else if (frames >= 0 && !repeats) {
                frames = -1;
            } else if (frames >= 0) {
                ++frames;
                fires = frames >= t.repeatDelay && (frames - t.repeatDelay) % t.repeatInterval == 0;
                // Counted from the last repeat on, so that a key held for days cannot overflow.
                frames = fires ? t.repeatDelay : frames;
            }
            fired = fires && fired < 0 ? i : fired;
        }
        return fired;
    }

    static void follow(FocusTracker& t, const GuiManager& gui) {
        const FramePoint p = getPointerInFrame();
        const int x = p.x;
        const int y = p.y;
        const bool moved = t.pointerSeen_ && (x != t.pointerX_ || y != t.pointerY_);
        t.pointerSeen_ = true;
        t.pointerX_ = x;
        t.pointerY_ = y;
        if (moved && t.followPointer) {
            // Only a visible and enabled button is found under the pointer.
            const Button* under = gui.getButtonAt(x, y);
            if (under != nullptr) {
                take(t, under);
            }
        }
    }

    static ClickResult activation(FocusTracker& t, const GuiManager& gui, bool held) {
        const bool was = (t.held_ & kActivateBit) != 0;
        t.held_ = held ? t.held_ | kActivateBit : t.held_ & ~kActivateBit;
        if (held == was || (t.focused_ == nullptr && !t.pending_)) {
            return ClickResult{-1, 0};
        }
        const Scan s = scan(t, gui, Activate, 0, 0);
        if (held) {
            if (s.focused != nullptr) {
                take(t, s.focused);
            }
            t.armed_ = s.focused;
            return ClickResult{-1, 0};
        }
        const Button* armed = t.armed_;
        t.armed_ = nullptr;
        if (armed == nullptr || s.focused != armed) {
            return ClickResult{-1, 0};
        }
        return ClickResult{t.focusedId_, 1};
    }
};

}  // namespace detail

ClickResult FocusTracker::update(const GuiManager& gui, const NavInput& input) {
    detail::FocusSteps::follow(*this, gui);
    const ClickResult done = detail::FocusSteps::activation(*this, gui, input.activate);
    const int control = detail::FocusSteps::firing(*this, input);
    if (control >= 0) {
        detail::FocusSteps::move(*this, gui, control);
    }
    return done;
}

const Button* FocusTracker::focused(const GuiManager& gui) const {
    if (focused_ == nullptr && !pending_) {
        return nullptr;
    }
    return detail::FocusSteps::scan(*this, gui, detail::Activate, 0, 0).focused;
}

void FocusTracker::focus(int id) {
    focused_ = nullptr;
    focusedId_ = id;
    pending_ = true;
    armed_ = nullptr;
}

void FocusTracker::clear() {
    detail::FocusSteps::take(*this, nullptr);
    armed_ = nullptr;
}

bool FocusTracker::activating() const {
    return armed_ != nullptr;
}

}  // namespace vantrel
