// SPDX-License-Identifier: Zlib
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/PadLatch.h>
#include <vantrel/input/Devices.h>

#include <allegro.h>

#include <atomic>

namespace vantrel {

namespace {

// Whether the key is held now or, by the latch, went down since the last reading.
bool held(KeyLatch* latch, int scancode) {
    const bool tapped = latch != nullptr && (latch->take(scancode) & KeyLatch::Down) != 0;
    return detail::keyHeld(scancode) || tapped;
}

// Tab is `next`, or `previous` with Shift: held now or, by the latch, pressed since the last
// reading. Shift counts as it was when Tab went down, which the latch knows; without a latch, as
// it is now. A host's Shift+Tab often lets go of Shift first.
void readTab(KeyLatch* latch, NavInput& input) {
    const int seen = latch != nullptr ? latch->take(KEY_TAB) : 0;
    if (!detail::keyHeld(KEY_TAB) && (seen & KeyLatch::Down) == 0) {
        return;
    }
    const bool shift = latch != nullptr ? (seen & KeyLatch::Shifted) != 0 : detail::shiftHeld();
    input.next = !shift;
    input.previous = shift;
}

// What each joystick's sticks were when first seen: a stick of two axes that both rested in the
// middle is a direction control (a stick, a D-pad); one with an axis at an end is not (the
// triggers of a common pad rest at one end and share Allegro's sticks with other axes), nor is
// a one-axis throttle. Forgotten when the joystick's layout changes.
enum StickKind : unsigned char { Unseen, Direction, Other };
struct SeenPad {
    std::atomic<int> layout{0};
    std::atomic<unsigned char> kind[MAX_JOYSTICK_STICKS];
};
SeenPad seenPads[MAX_JOYSTICKS];

int layoutOf(const JOYSTICK_INFO& pad) {
    int layout = pad.num_sticks + 1;
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; ++s) {
        layout = layout * 4 + pad.stick[s].num_axis;
    }
    return layout;
}

// Forgets what was seen of the sticks when the layout is another than last time.
void remember(SeenPad& seen, int layout) {
    if (seen.layout.exchange(layout) != layout) {
        for (auto& k : seen.kind) {
            k.store(Unseen);
        }
    }
}

bool isDirection(SeenPad& seen, const JOYSTICK_STICK_INFO& stick, int s) {
    unsigned char kind = seen.kind[s].load();
    if (kind == Unseen) {
        const bool rests = stick.num_axis == 2 && stick.axis[0].d1 == 0 && stick.axis[0].d2 == 0 &&
                           stick.axis[1].d1 == 0 && stick.axis[1].d2 == 0;
        kind = rests ? Direction : Other;
        seen.kind[s].store(kind);
    }
    return kind == Direction;
}

void readJoystick(int index, NavInput& input) {
    if (index < 0 || index >= MAX_JOYSTICKS) {
        return;
    }
    SeenPad& seen = seenPads[index];
    const JOYSTICK_INFO* installed = detail::installedJoystick(index);
    if (installed == nullptr) {
        // Gone: the next one plugged in is seen anew.
        seen.layout.store(0);
        return;
    }
    const JOYSTICK_INFO& pad = *installed;
    remember(seen, layoutOf(pad));
    PadLatch* latch = PadLatch::current();
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; ++s) {
        const JOYSTICK_STICK_INFO& stick = pad.stick[s];
        // Taken from every stick, so that no press waits in the latch for a later frame.
        const int latched = latch != nullptr ? latch->takeStick(index, s) : 0;
        // The first stick keeps 1.1's reading, whatever its rest: hosts rely on it.
        if (stick.num_axis < 1 || (s > 0 && !isDirection(seen, stick, s))) {
            continue;
        }
        input.left = input.left || stick.axis[0].d1 != 0 || (latched & PadLatch::Left) != 0;
        input.right = input.right || stick.axis[0].d2 != 0 || (latched & PadLatch::Right) != 0;
        if (stick.num_axis > 1) {
            input.up = input.up || stick.axis[1].d1 != 0 || (latched & PadLatch::Up) != 0;
            input.down = input.down || stick.axis[1].d2 != 0 || (latched & PadLatch::Down) != 0;
        }
    }
    const bool tapped = latch != nullptr && latch->takeButton(index, 0);
    if (pad.num_buttons > 0) {
        input.activate = input.activate || pad.button[0].b != 0 || tapped;
    }
}

}  // namespace

NavInput readNavInput(int joystick) {
    KeyLatch* latch = KeyLatch::current();
    NavInput input{};
    // Every key is read, and its latch emptied, whatever the others say.
    const bool up[] = {held(latch, KEY_UP), held(latch, KEY_8_PAD)};
    const bool down[] = {held(latch, KEY_DOWN), held(latch, KEY_2_PAD)};
    const bool left[] = {held(latch, KEY_LEFT), held(latch, KEY_4_PAD)};
    const bool right[] = {held(latch, KEY_RIGHT), held(latch, KEY_6_PAD)};
    const bool activate[] = {held(latch, KEY_ENTER), held(latch, KEY_ENTER_PAD),
                             held(latch, KEY_SPACE)};
    input.up = up[0] || up[1];
    input.down = down[0] || down[1];
    input.left = left[0] || left[1];
    input.right = right[0] || right[1];
    input.activate = activate[0] || activate[1] || activate[2];
    readTab(latch, input);
    readJoystick(joystick, input);
    return input;
}

}  // namespace vantrel
