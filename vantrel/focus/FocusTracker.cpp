// SPDX-License-Identifier: Zlib
#include <allegro.h>

#include <vantrel/FocusTracker.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>

#include <vantrel/focus/Repeat.h>
#include <vantrel/input/Devices.h>
#include <vantrel/input/ItemTable.h>

namespace vantrel {
namespace detail {

namespace {

// The controls, in the order that settles which of several pressed together moves; their bits
// in FocusTracker::held_.
enum Control { Up, Down, Left, Right, Next, Previous, Activate };
const int kMoves = 6;
const unsigned kActivateBit = 1u << Activate;
// What scan() is given when it measures no direction: beyond every control, so none of up, down,
// left and right.
const int kNoDirection = Activate + 1;
// The rest of FocusTracker::held_: the options, and what the last update() saw. All 0 as the
// tracker is made, which is 1.1's behaviour.
const unsigned kPointerLive = 1u << 7;  // the pointer moved since the keys last moved the focus
const unsigned kWrap = 1u << 8;         // setWrap(true)
const unsigned kOnPress = 1u << 9;      // setActivateOnPress(true)
const int kStepShift = 10;              // step(), three bits
const unsigned kStepMask = 7u << kStepShift;
const unsigned kByShortcut = 1u << 13;    // armed by a shortcut key, whose release answers
const unsigned kShortcutHeld = 1u << 14;  // a shortcut key was held at the last update()
const unsigned kAnswered = 1u << 15;      // the armed activation was answered as it went down

bool focusable(const Button& b) {
    return b.visible && b.enabled;
}

// Twice b's centre, x + x2 and y + y2, so that a centre between two pixels stays whole.
long long doubledCentreX(const Button& b) {
    return static_cast<long long>(b.x) + b.x2;
}

long long doubledCentreY(const Button& b) {
    return static_cast<long long>(b.y) + b.y2;
}

// How far b's centre is from (x, y), doubled centres both, in direction `control`: the distance
// along the axis plus twice the distance across it; -1 when b's centre is not beyond (x, y).
long long distance(const Button& b, int control, long long x, long long y) {
    const long long dx = doubledCentreX(b) - x;
    const long long dy = doubledCentreY(b) - y;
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
    // The least and greatest centres, doubled, of all of them.
    long long minX = 0, maxX = 0, minY = 0, maxY = 0;
};

void extend(Scan& s, const Button& b) {
    const bool none = s.first == &b;
    s.minX = none || doubledCentreX(b) < s.minX ? doubledCentreX(b) : s.minX;
    s.maxX = none || doubledCentreX(b) > s.maxX ? doubledCentreX(b) : s.maxX;
    s.minY = none || doubledCentreY(b) < s.minY ? doubledCentreY(b) : s.minY;
    s.maxY = none || doubledCentreY(b) > s.maxY ? doubledCentreY(b) : s.maxY;
}

}  // namespace

struct FocusSteps {
    static bool matches(const FocusTracker& t, const Button& b) {
        if (t.pending_) {
            return b.id == t.focusedId_;
        }
        return &b == t.focused_ && b.id == t.focusedId_;
    }

    // One pass over the list; `control` up, down, left or right measures the nearest from (x, y).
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
            extend(s, b);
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

    // One pass over the list that measures no direction: the focused button and its neighbours.
    static Scan scan(const FocusTracker& t, const GuiManager& gui) {
        return scan(t, gui, kNoDirection, 0, 0);
    }

    static void take(FocusTracker& t, const Button* b) {
        t.focused_ = b;
        t.focusedId_ = b != nullptr ? b->id : -1;
        t.pending_ = false;
        t.doubledCentreX_ = b != nullptr ? doubledCentreX(*b) : 0;
        t.doubledCentreY_ = b != nullptr ? doubledCentreY(*b) : 0;
    }

    // With none beyond the focused button: among those on its other side, the one that the
    // same move would reach from beyond the far side of them all, along the same line.
    static const Button* wrapped(const FocusTracker& t, const GuiManager& gui, int control,
                                 const Scan& s) {
        long long x = t.doubledCentreX_;
        long long y = t.doubledCentreY_;
        x = control == Left ? s.maxX + 1 : control == Right ? s.minX - 1 : x;
        y = control == Up ? s.maxY + 1 : control == Down ? s.minY - 1 : y;
        // Up and down, left and right: each the other's opposite.
        const int back = control ^ 1;
        const Button* best = nullptr;
        long long bestDistance = 0;
        for (const auto& p : gui.buttons) {
            const Button& b = *p;
            if (!focusable(b) || distance(b, back, t.doubledCentreX_, t.doubledCentreY_) < 0) {
                continue;
            }
            const long long d = distance(b, control, x, y);
            if (d >= 0 && (best == nullptr || d < bestDistance)) {
                best = &b;
                bestDistance = d;
            }
        }
        return best;
    }

    // Moves the focus; whether it went to another button.
    static bool move(FocusTracker& t, const GuiManager& gui, int control) {
        Scan s = scan(t, gui, control, t.doubledCentreX_, t.doubledCentreY_);
        const Button* to = nullptr;
        if (s.focused == nullptr) {
            to = s.first;
        } else if (control == Next) {
            to = s.after != nullptr ? s.after : s.first;
        } else if (control == Previous) {
            to = s.before != nullptr ? s.before : s.last;
        } else {
            if (t.pending_ || doubledCentreX(*s.focused) != t.doubledCentreX_ ||
                doubledCentreY(*s.focused) != t.doubledCentreY_) {
                // Named by focus(), or moved by the host since it took the focus: the pass
                // measured from elsewhere, so measure again from where it is now.
                take(t, s.focused);
                s = scan(t, gui, control, t.doubledCentreX_, t.doubledCentreY_);
            }
            to = s.nearest != nullptr || (t.held_ & kWrap) == 0 ? s.nearest
                                                                : wrapped(t, gui, control, s);
        }
        if (to == nullptr || to == s.focused) {
            return false;
        }
        take(t, to);
        return true;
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
            const bool fires = repeatStep(frames, !was, t.repeatDelay, t.repeatInterval);
            fired = fires && fired < 0 ? i : fired;
        }
        return fired;
    }

    // The pointer: while an activation by keys is held, it moves neither the focus nor what is
    // pressed, so the release activates the button it went down on.
    static void follow(FocusTracker& t, const GuiManager& gui) {
        const FramePoint p = pointerInFrame();
        const int x = p.x;
        const int y = p.y;
        const bool moved = t.pointerSeen_ && (x != t.pointerX_ || y != t.pointerY_);
        t.pointerSeen_ = true;
        t.pointerX_ = x;
        t.pointerY_ = y;
        if (!moved || t.armed_ != nullptr) {
            return;
        }
        t.held_ |= kPointerLive;
        if (t.followPointer) {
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
        if (held == was || (t.focused_ == nullptr && !t.pending_ && t.armed_ == nullptr)) {
            return ClickResult{-1, 0};
        }
        const Scan s = scan(t, gui);
        if (held) {
            if (s.focused != nullptr) {
                take(t, s.focused);
            }
            t.armed_ = s.focused;
            if (s.focused != nullptr && (t.held_ & kOnPress) != 0) {
                t.held_ |= kAnswered;
                return ClickResult{t.focusedId_, 1};
            }
            return ClickResult{-1, 0};
        }
        const Button* armed = t.armed_;
        const bool answered = (t.held_ & kAnswered) != 0;
        t.armed_ = nullptr;
        t.held_ &= ~(kAnswered | kByShortcut);
        if (answered || armed == nullptr || s.focused != armed) {
            return ClickResult{-1, 0};
        }
        return ClickResult{t.focusedId_, 1};
    }

    static bool shortcutHeld(KeyLatch* latch, int code, bool withAlt, bool& pressed);
    static bool shortcuts(FocusTracker& t, const GuiManager& gui, const ItemTable* items,
                          bool activate);
    static ClickResult frame(FocusTracker& t, const GuiManager& gui, const NavInput& input,
                             const ItemTable* items);
};

// Whether the shortcut key is held now (or, by the latch, went down since the last frame), with
// Alt as it asks; `pressed` whether it went down since then.
bool FocusSteps::shortcutHeld(KeyLatch* latch, int code, bool withAlt, bool& pressed) {
    const int seen = latch != nullptr ? latch->take(code) : 0;
    const bool alt =
        latch != nullptr && (seen & KeyLatch::Down) != 0 ? (seen & KeyLatch::Alt) != 0 : altHeld();
    pressed = (seen & KeyLatch::Down) != 0 && alt == withAlt;
    return (keyHeld(code) || (seen & KeyLatch::Down) != 0) && alt == withAlt;
}

// The first focusable button with identifier `id`, or null.
const Button* firstFocusable(const GuiManager& gui, int id) {
    for (const auto& p : gui.buttons) {
        if (p->id == id && focusable(*p)) {
            return p.get();
        }
    }
    return nullptr;
}

// The activation level of this frame: `activate`, or while a shortcut's activation is held, its
// key. A shortcut key going down with no activation held focuses its button and holds it.
bool FocusSteps::shortcuts(FocusTracker& t, const GuiManager& gui, const ItemTable* items,
                           bool activate) {
    const bool byShortcut = (t.held_ & kByShortcut) != 0;
    if (items == nullptr) {
        return byShortcut ? false : activate;
    }
    KeyLatch* latch = KeyLatch::current();
    const bool anyWas = (t.held_ & kShortcutHeld) != 0;
    bool any = false;
    bool armedHeld = false;
    const Button* chosen = nullptr;
    for (const ItemTable::Entry& e : items->entries) {
        bool pressed = false;
        const bool held = e.scancode != 0 &&
                          shortcutHeld(latch, e.scancode, (e.flags & ShortcutAlt) != 0, pressed);
        any = any || held;
        armedHeld = armedHeld || (byShortcut && held && e.id == t.focusedId_);
        // Without a latch, a key held since the last frame is no new press.
        pressed = pressed || (held && !anyWas && latch == nullptr);
        chosen = chosen == nullptr && pressed ? firstFocusable(gui, e.id) : chosen;
    }
    t.held_ = any ? t.held_ | kShortcutHeld : t.held_ & ~kShortcutHeld;
    if (byShortcut) {
        return armedHeld;
    }
    if (chosen == nullptr || t.armed_ != nullptr || (t.held_ & kActivateBit) != 0) {
        return activate;
    }
    take(t, chosen);
    t.held_ |= kByShortcut;
    return true;
}

ClickResult FocusSteps::frame(FocusTracker& t, const GuiManager& gui, const NavInput& input,
                              const ItemTable* items) {
    follow(t, gui);
    t.held_ &= ~kStepMask;
    const bool activate = shortcuts(t, gui, items, input.activate);
    const ClickResult done = activation(t, gui, activate);
    const int control = firing(t, input);
    if (control < 0) {
        return done;
    }
    t.held_ &= ~kPointerLive;
    const ItemTable::Entry* item = items != nullptr ? items->find(t.focusedId_) : nullptr;
    const bool value = (control == Left || control == Right) && item != nullptr &&
                       (item->flags & Value) != 0 && t.focused(gui) != nullptr;
    if ((value || !move(t, gui, control)) && control <= Right) {
        t.held_ |= static_cast<unsigned>(control + 1) << kStepShift;
    }
    return done;
}

}  // namespace detail

ClickResult FocusTracker::update(const GuiManager& gui, const NavInput& input) {
    return detail::FocusSteps::frame(*this, gui, input, nullptr);
}

ClickResult FocusTracker::update(const GuiManager& gui, const NavInput& input,
                                 const ItemOptions& items) {
    return detail::FocusSteps::frame(*this, gui, input, detail::ItemAccess::table(items));
}

const Button* FocusTracker::focused(const GuiManager& gui) const {
    if (focused_ == nullptr && !pending_) {
        return nullptr;
    }
    return detail::FocusSteps::scan(*this, gui).focused;
}

const Button* FocusTracker::hovered(const GuiManager& gui) const {
    if ((held_ & detail::kPointerLive) == 0 || armed_ != nullptr) {
        return nullptr;
    }
    const FramePoint p = detail::pointerInFrame();
    return gui.getButtonAt(p.x, p.y);
}

const Button* FocusTracker::pressed(const GuiManager& gui) const {
    return armed_ != nullptr ? focused(gui) : nullptr;
}

int FocusTracker::step() const {
    return static_cast<int>((held_ & detail::kStepMask) >> detail::kStepShift);
}

void FocusTracker::focus(int id) {
    focused_ = nullptr;
    focusedId_ = id;
    pending_ = true;
    armed_ = nullptr;
    held_ &= ~(detail::kAnswered | detail::kByShortcut);
}

void FocusTracker::focusFirst(const GuiManager& gui) {
    clear();
    detail::FocusSteps::take(*this, detail::FocusSteps::scan(*this, gui).first);
}

void FocusTracker::clear() {
    detail::FocusSteps::take(*this, nullptr);
    armed_ = nullptr;
    held_ &= ~(detail::kAnswered | detail::kByShortcut);
}

bool FocusTracker::activating() const {
    return armed_ != nullptr;
}

void FocusTracker::setWrap(bool wrap) {
    held_ = wrap ? held_ | detail::kWrap : held_ & ~detail::kWrap;
}

bool FocusTracker::wraps() const {
    return (held_ & detail::kWrap) != 0;
}

void FocusTracker::setActivateOnPress(bool onPress) {
    held_ = onPress ? held_ | detail::kOnPress : held_ & ~detail::kOnPress;
}

bool FocusTracker::activatesOnPress() const {
    return (held_ & detail::kOnPress) != 0;
}

}  // namespace vantrel
