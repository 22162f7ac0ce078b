// SPDX-License-Identifier: Zlib
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/PadLatch.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/Keyboard.h"

using namespace testing_support;

static_assert(std::is_trivially_copyable<NavInput>::value, "filled by value");
static_assert(std::is_aggregate<NavInput>::value, "a host fills it by hand");
static_assert(!std::is_copy_constructible<KeyLatch>::value, "one latch, one callback");

namespace {

// The controls as a string of their initials, held ones only: "udlrnpa" for all.
std::string held(const NavInput& in) {
    std::string s;
    s += in.up ? "u" : "";
    s += in.down ? "d" : "";
    s += in.left ? "l" : "";
    s += in.right ? "r" : "";
    s += in.next ? "n" : "";
    s += in.previous ? "p" : "";
    s += in.activate ? "a" : "";
    return s;
}

class NavInputTest : public testing::Test {
protected:
    void SetUp() override { resetInput(); }
    void TearDown() override { resetInput(); }

    // Joystick 1 with one stick of two axes and one button, as a driver lays it out.
    static void plugJoystick(int index) {
        num_joysticks = index + 1;
        joy[index].num_sticks = 1;
        joy[index].stick[0].num_axis = 2;
        joy[index].num_buttons = 1;
    }
};

TEST_F(NavInputTest, KeysAsTheDriverLeavesThem) {
    struct Case {
        std::vector<int> keys;
        bool shift;
        const char* expected;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{KEY_UP}, false, "u"},
        {{KEY_8_PAD}, false, "u"},
        {{KEY_DOWN}, false, "d"},
        {{KEY_2_PAD}, false, "d"},
        {{KEY_LEFT}, false, "l"},
        {{KEY_4_PAD}, false, "l"},
        {{KEY_RIGHT}, false, "r"},
        {{KEY_6_PAD}, false, "r"},
        {{KEY_TAB}, false, "n"},
        {{KEY_TAB}, true, "p"},
        {{KEY_ENTER}, false, "a"},
        {{KEY_ENTER_PAD}, false, "a"},
        {{KEY_SPACE}, false, "a"},
        {{KEY_UP, KEY_RIGHT, KEY_SPACE}, false, "ura"},
        {{KEY_UP}, true, "u"},
        {{KEY_A, KEY_ESC, KEY_5_PAD, KEY_LSHIFT}, true, ""},
    };
    for (const Case& c : cases) {
        resetInput();
        for (int k : c.keys) {
            key[k] = -1;  // what Allegro's handler stores for a key that is down
        }
        key_shifts = c.shift ? KB_SHIFT_FLAG : 0;
        EXPECT_EQ(held(readNavInput()), c.expected)
            << "keys " << c.keys.size() << ", shift " << c.shift << ", first "
            << (c.keys.empty() ? 0 : c.keys[0]);
    }
}

TEST_F(NavInputTest, Joystick) {
    struct Case {
        int installed;  // num_joysticks
        int asked;      // readNavInput's argument
        int x, y;       // -1 d1, +1 d2 on the axis
        bool button;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0, 0, -1, false, "u"}, {1, 0, 0, 1, false, "d"},  {1, 0, -1, 0, false, "l"},
        {1, 0, 1, 0, false, "r"},  {1, 0, 1, 1, false, "dr"}, {1, 0, 0, 0, true, "a"},
        {0, 0, 0, -1, true, ""},   {1, 1, 0, -1, true, ""},   {2, 1, -1, 0, true, "la"},
        {1, -1, 0, -1, true, ""},  {2, 0, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        resetInput();
        const int pad = c.asked >= 0 && c.asked < MAX_JOYSTICKS ? c.asked : 0;
        plugJoystick(pad);
        num_joysticks = c.installed;
        JOYSTICK_AXIS_INFO* axis = joy[pad].stick[0].axis;
        axis[0].d1 = c.x < 0;
        axis[0].d2 = c.x > 0;
        axis[1].d1 = c.y < 0;
        axis[1].d2 = c.y > 0;
        joy[pad].button[0].b = c.button;
        EXPECT_EQ(held(readNavInput(c.asked)), c.expected)
            << "joysticks " << c.installed << ", asked " << c.asked << ", x " << c.x << ", y "
            << c.y << ", button " << c.button;
    }
}

// A common pad as the Linux driver lays it out, 8 axes and 11 buttons, as Allegro makes sticks of
// them: 0 the left stick (axes 0, 1), 1 the left trigger and the right stick's x (2, 3), 2 its
// y and the right trigger (4, 5), 3 the D-pad (6, 7). The triggers rest at one end (-32767,
// which Allegro reads as left on stick 1 and up on stick 2).
void plugPad() {
    num_joysticks = 1;
    joy[0].num_sticks = 4;
    for (int s = 0; s < 4; ++s) {
        joy[0].stick[s].num_axis = 2;
    }
    joy[0].num_buttons = 11;
}

// Sets an axis of the pad (stick, axis) to -1 (d1), 0 or 1 (d2).
void setAxis(int stick, int axis, int where) {
    joy[0].stick[stick].axis[axis].d1 = where < 0;
    joy[0].stick[stick].axis[axis].d2 = where > 0;
}

TEST_F(NavInputTest, PadWithDpadAndTriggers) {
    struct Case {
        const char* what;
        int stick, axis, where;  // what is held, from the rest
        const char* expected;
    };
    const Case cases[] = {
        {"at rest", 0, 0, 0, ""},
        {"D-pad up", 3, 1, -1, "u"},
        {"D-pad down", 3, 1, 1, "d"},
        {"D-pad left", 3, 0, -1, "l"},
        {"D-pad right", 3, 0, 1, "r"},
        {"left stick down", 0, 1, 1, "d"},
        {"left trigger pulled", 1, 0, 1, ""},
        {"right trigger pulled", 2, 1, 1, ""},
        {"right stick, sharing the triggers' sticks", 1, 1, 1, ""},
    };
    for (const Case& c : cases) {
        resetInput();
        readNavInput();  // no joystick: what was seen of the last one is forgotten
        plugPad();
        setAxis(1, 0, -1);
        setAxis(2, 1, -1);
        EXPECT_EQ(held(readNavInput()), "") << c.what << ": the triggers at rest";
        setAxis(c.stick, c.axis, c.where);
        EXPECT_EQ(held(readNavInput()), c.expected) << c.what;
    }
}

// A second stick already held when first seen is taken for a trigger, until the layout changes.
TEST_F(NavInputTest, PadFirstSeenWithTheDpadHeld) {
    resetInput();
    readNavInput();
    plugPad();
    setAxis(3, 1, 1);
    EXPECT_EQ(held(readNavInput()), "");
    setAxis(3, 1, 0);
    readNavInput();
    setAxis(3, 1, 1);
    EXPECT_EQ(held(readNavInput()), "") << "still not a direction control";
    resetInput();
    readNavInput();
    plugPad();
    readNavInput();
    setAxis(3, 1, 1);
    EXPECT_EQ(held(readNavInput()), "d") << "seen anew at rest";
}

TEST_F(NavInputTest, JoystickWithoutAxesOrButtons) {
    num_joysticks = 1;
    joy[0].num_sticks = 1;
    joy[0].stick[0].num_axis = 1;  // a stick of one axis: no up or down
    joy[0].stick[0].axis[0].d2 = 1;
    joy[0].stick[0].axis[1].d1 = 1;
    joy[0].button[0].b = 1;  // beyond num_buttons, 0
    EXPECT_EQ(held(readNavInput()), "r");
}

TEST_F(NavInputTest, KeysAndJoystickTogether) {
    plugJoystick(0);
    joy[0].stick[0].axis[1].d1 = 1;
    key[KEY_ENTER] = -1;
    EXPECT_EQ(held(readNavInput()), "ua");
}

// A tap that goes down and up between two readings, through Allegro's own keyboard handler.
TEST_F(NavInputTest, TapsBetweenReadingsAreLatched) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        bool shift;
        const char* first;   // the reading after the taps
        const char* second;  // the one after that
    };
    const Case cases[] = {
        {"down", {KEY_DOWN}, false, "d", ""},
        {"keypad up", {KEY_8_PAD}, false, "u", ""},
        {"Tab", {KEY_TAB}, false, "n", ""},
        {"Shift+Tab", {KEY_TAB}, true, "p", ""},
        {"Enter", {KEY_ENTER}, false, "a", ""},
        {"Space", {KEY_SPACE}, false, "a", ""},
        {"two taps of one key: one press", {KEY_DOWN, KEY_DOWN}, false, "d", ""},
        {"left and Enter", {KEY_LEFT, KEY_ENTER}, false, "la", ""},
        {"a key that is not a control", {KEY_A}, false, "", ""},
    };
    for (const Case& c : cases) {
        KeyboardStandIn keyboard;
        KeyLatch latch;
        ASSERT_TRUE(latch.installed());
        EXPECT_EQ(held(readNavInput()), "") << c.what;
        keyboard.shift(c.shift);
        for (int k : c.taps) {
            keyboard.press(k);
            keyboard.release(k);
        }
        keyboard.shift(false);
        EXPECT_EQ(held(readNavInput()), c.first) << c.what;
        EXPECT_EQ(held(readNavInput()), c.second) << c.what;
    }
}

// The order in which X delivers a synthesised Shift+Tab: Shift is let go before Tab.
TEST_F(NavInputTest, ShiftLetGoBeforeTab) {
    KeyboardStandIn keyboard;
    KeyLatch latch;
    keyboard.shift(true);
    keyboard.press(KEY_LSHIFT);
    keyboard.press(KEY_TAB);
    keyboard.shift(false);
    keyboard.release(KEY_LSHIFT);
    EXPECT_EQ(held(readNavInput()), "p");
    keyboard.release(KEY_TAB);
    EXPECT_EQ(held(readNavInput()), "");
    keyboard.shift(true);
    keyboard.press(KEY_LSHIFT);
    keyboard.press(KEY_TAB);
    keyboard.shift(false);
    keyboard.release(KEY_LSHIFT);
    keyboard.release(KEY_TAB);
    EXPECT_EQ(held(readNavInput()), "p") << "all between two readings";
}

TEST_F(NavInputTest, WithoutLatchTapsAreLost) {
    KeyboardStandIn keyboard;
    keyboard.press(KEY_DOWN);
    keyboard.release(KEY_DOWN);
    EXPECT_EQ(held(readNavInput()), "");
    keyboard.press(KEY_DOWN);
    EXPECT_EQ(held(readNavInput()), "d");
}

TEST_F(NavInputTest, HeldKeysWithLatch) {
    KeyboardStandIn keyboard;
    KeyLatch latch;
    keyboard.press(KEY_UP);
    EXPECT_EQ(held(readNavInput()), "u");
    EXPECT_EQ(held(readNavInput()), "u");
    keyboard.shift(true);
    keyboard.press(KEY_TAB);
    EXPECT_EQ(held(readNavInput()), "up");
    keyboard.shift(false);  // Tab still held, Shift let go first, as hands often do
    EXPECT_EQ(held(readNavInput()), "up");
    keyboard.release(KEY_TAB);
    keyboard.press(KEY_TAB);  // pressed again without Shift
    EXPECT_EQ(held(readNavInput()), "un");
    keyboard.release(KEY_UP);
    keyboard.release(KEY_TAB);
    EXPECT_EQ(held(readNavInput()), "");
}

int hostCalls = 0;
int hostLast = 0;
void hostCallback(int scancode) {
    ++hostCalls;
    hostLast = scancode;
}

TEST_F(NavInputTest, LatchChainsToTheHostsCallbackAndRestoresIt) {
    KeyboardStandIn keyboard;
    hostCalls = 0;
    keyboard_lowlevel_callback = hostCallback;
    {
        KeyLatch latch;
        EXPECT_NE(keyboard_lowlevel_callback, hostCallback);
        EXPECT_EQ(KeyLatch::current(), &latch);
        keyboard.press(KEY_ENTER);
        EXPECT_EQ(hostCalls, 1);
        EXPECT_EQ(hostLast, KEY_ENTER);
        keyboard.release(KEY_ENTER);
        EXPECT_EQ(hostCalls, 2);
        EXPECT_EQ(hostLast, KEY_ENTER | 0x80);
        EXPECT_EQ(latch.take(KEY_ENTER), KeyLatch::Down);
        EXPECT_EQ(latch.take(KEY_ENTER), 0);
        keyboard.shift(true);
        keyboard.press(KEY_ENTER);
        keyboard.release(KEY_ENTER);
        keyboard.shift(false);
        EXPECT_EQ(latch.take(KEY_ENTER), KeyLatch::Down | KeyLatch::Shifted);
        EXPECT_EQ(latch.take(KEY_ENTER), KeyLatch::Shifted) << "kept until the next press";
        keyboard.press(KEY_ENTER);
        EXPECT_EQ(latch.take(KEY_ENTER), KeyLatch::Down);
    }
    EXPECT_EQ(keyboard_lowlevel_callback, hostCallback);
    EXPECT_EQ(KeyLatch::current(), nullptr);
    keyboard_lowlevel_callback = nullptr;
}

TEST_F(NavInputTest, OneLatchAtATime) {
    KeyboardStandIn keyboard;
    KeyLatch first;
    void (*installed)(int) = keyboard_lowlevel_callback;
    {
        KeyLatch second;
        EXPECT_FALSE(second.installed());
        EXPECT_EQ(KeyLatch::current(), &first);
        keyboard.press(KEY_SPACE);
        EXPECT_EQ(second.take(KEY_SPACE), 0);
    }
    EXPECT_EQ(keyboard_lowlevel_callback, installed);
    EXPECT_EQ(first.take(KEY_SPACE), KeyLatch::Down);
}

// Latches made at the same moment on several threads, each kept until all are made: one
// installs, the others stand aside, and the host's callback is back once they end.
TEST_F(NavInputTest, LatchesMadeAtOnceInstallOne) {
    constexpr int kThreads = 4;
    keyboard_lowlevel_callback = hostCallback;
    for (int round = 0; round < 300; ++round) {
        std::atomic<int> starting{kThreads};
        std::atomic<int> made{0};
        std::atomic<int> installed{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                starting.fetch_sub(1);
                while (starting.load() != 0) {
                    std::this_thread::yield();
                }
                KeyLatch latch;
                installed.fetch_add(latch.installed() ? 1 : 0);
                made.fetch_add(1);
                while (made.load() != kThreads) {
                    std::this_thread::yield();
                }
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        ASSERT_EQ(installed.load(), 1) << "round " << round;
        ASSERT_EQ(keyboard_lowlevel_callback, hostCallback) << "round " << round;
    }
    keyboard_lowlevel_callback = nullptr;
}

TEST_F(NavInputTest, LatchLeavesACallbackInstalledOverIt) {
    KeyboardStandIn keyboard;
    {
        KeyLatch latch;
        keyboard_lowlevel_callback = hostCallback;
    }
    EXPECT_EQ(keyboard_lowlevel_callback, hostCallback);
    keyboard_lowlevel_callback = nullptr;
}

TEST_F(NavInputTest, TakeOutsideTheScancodes) {
    KeyLatch latch;
    const int codes[] = {-1, 0, KEY_MAX, KEY_MAX + 1, 1000};
    for (int code : codes) {
        EXPECT_EQ(latch.take(code), 0) << code;
    }
}

// Allegro's input thread calls the callback while the host's thread makes and ends latches: no
// latch's end leaves a call reading its memory (which the sanitizer and memcheck builds would
// report), and the callback is put back each time.
TEST_F(NavInputTest, LatchesComeAndGoWhileTheInputThreadCalls) {
    std::atomic<bool> stop{false};
    std::thread input([&stop] {
        while (!stop.load()) {
            void (*callback)(int) = keyboard_lowlevel_callback;
            if (callback != nullptr) {
                callback(KEY_DOWN);
            }
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        KeyLatch latch;
        EXPECT_TRUE(latch.installed());
        std::this_thread::yield();
    }
    stop.store(true);
    input.join();
    EXPECT_EQ(keyboard_lowlevel_callback, nullptr);
}

// A host's keyboard callback that chains to the one it found, as KeyLatch.h advises, and counts
// how deep its own calls nest: a chain that loops back into it would nest without end.
struct HostHook {
    void (*saved)(int) = nullptr;
    int calls = 0;
    int depth = 0;
    int deepest = 0;
    // Ends the latch on the next key, from inside the chain, as a menu ended by Escape would.
    std::unique_ptr<KeyLatch>* endOnKey = nullptr;
};
HostHook hook;
void hostChained(int scancode) {
    ++hook.calls;
    ++hook.depth;
    hook.deepest = std::max(hook.deepest, hook.depth);
    if (hook.endOnKey != nullptr) {
        hook.endOnKey->reset();
        hook.endOnKey = nullptr;
    }
    // Stops a loop after a few rounds, so that the fault shows as a count, not a crash.
    if (hook.saved != nullptr && hook.depth < 4) {
        hook.saved(scancode);
    }
    --hook.depth;
}
void installHostHook() {
    hook.saved = keyboard_lowlevel_callback;
    keyboard_lowlevel_callback = hostChained;
}

// The host's callback from before any latch, which must go on being called.
int originalCalls = 0;
void originalCallback(int) {
    ++originalCalls;
}

// Runs `steps` on a thread and fails, ending the test program, if they have not finished in ten
// seconds: a latch that waits for itself hangs forever.
template <typename Steps>
void finishesSoon(const char* what, Steps steps) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        steps();
        done.store(true);
    });
    for (int i = 0; i < 1000 && !done.load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!done.load()) {
        ADD_FAILURE() << what << ": still running after ten seconds";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    worker.join();
}

// A latch ended while the host's chained callback is on top, then a second latch: every key
// reaches each callback once, the original one included, and the new latch sees it.
TEST_F(NavInputTest, LatchEndedUnderTheHostsCallback) {
    struct Case {
        const char* what;
        bool secondLatch;   // a second latch is made after the first ended
        bool hostGoesAway;  // the host then puts back what it found
    };
    const Case cases[] = {
        {"first latch ended under the host's callback", false, false},
        {"a second latch after it", true, false},
        {"the host's callback taken off again", false, true},
        {"a second latch, then the host's callback taken off", true, true},
    };
    for (const Case& c : cases) {
        KeyboardStandIn keyboard;
        hook = HostHook{};
        originalCalls = 0;
        keyboard_lowlevel_callback = originalCallback;
        std::unique_ptr<KeyLatch> first(new KeyLatch);
        installHostHook();
        first.reset();
        std::unique_ptr<KeyLatch> second(c.secondLatch ? new KeyLatch : nullptr);
        if (c.secondLatch) {
            EXPECT_TRUE(second->installed()) << c.what;
        }
        if (c.hostGoesAway) {
            second.reset();
            keyboard_lowlevel_callback = hook.saved;
        }
        keyboard.press(KEY_DOWN);
        keyboard.release(KEY_DOWN);
        EXPECT_EQ(hook.deepest, c.hostGoesAway ? 0 : 1) << c.what << ": the host's callback";
        EXPECT_EQ(originalCalls, 2) << c.what << ": the callback from before the first latch";
        if (second) {
            EXPECT_EQ(second->take(KEY_DOWN), KeyLatch::Down) << c.what;
        }
        second.reset();
        keyboard_lowlevel_callback = nullptr;
    }
}

// A latch ended from inside the chain of callbacks, on the thread that runs it: it does not wait
// for the call it is ended from, and the callbacks it chains to are still called.
TEST_F(NavInputTest, LatchEndedFromInsideTheCallback) {
    struct Case {
        const char* what;
        bool hostUnderLatch;  // the host's callback was there first, so the latch chains to it
    };
    const Case cases[] = {{"the latch's callback on top", true},
                          {"the host's callback on top", false}};
    for (const Case& c : cases) {
        KeyboardStandIn keyboard;
        hook = HostHook{};
        originalCalls = 0;
        keyboard_lowlevel_callback = originalCallback;
        std::unique_ptr<KeyLatch> latch;
        if (c.hostUnderLatch) {
            installHostHook();
            latch.reset(new KeyLatch);
        } else {
            latch.reset(new KeyLatch);
            installHostHook();
        }
        hook.endOnKey = &latch;
        finishesSoon(c.what, [&] { keyboard.press(KEY_ESC); });
        EXPECT_EQ(latch, nullptr) << c.what;
        EXPECT_EQ(originalCalls, 1) << c.what;
        keyboard.release(KEY_ESC);
        EXPECT_EQ(originalCalls, 2) << c.what << ": after the latch's end";
        EXPECT_EQ(KeyLatch::current(), nullptr) << c.what;
        keyboard_lowlevel_callback = nullptr;
    }
}

// Taps count while they are fresh: one made while the host was away does nothing later.
TEST_F(NavInputTest, StaleTapsAreDropped) {
    struct Case {
        const char* what;
        int waitMs;
        bool clear;
        const char* read;
    };
    const Case cases[] = {
        {"read at once", 0, false, "a"},
        {"read after a tenth of a second", 100, false, "a"},
        {"read after more than half a second", 700, false, ""},
        {"cleared", 0, true, ""},
    };
    for (const Case& c : cases) {
        KeyboardStandIn keyboard;
        KeyLatch latch;
        keyboard.press(KEY_SPACE);
        keyboard.release(KEY_SPACE);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.waitMs));
        if (c.clear) {
            latch.clear();
        }
        EXPECT_EQ(held(readNavInput()), c.read) << c.what;
        keyboard.press(KEY_SPACE);
        EXPECT_EQ(held(readNavInput()), "a") << c.what << ": a new press counts";
    }
}

// What the latch keeps beside Down: Shift and Alt as they were at the press, through clear().
TEST_F(NavInputTest, LatchKeepsShiftAndAlt) {
    KeyboardStandIn keyboard;
    KeyLatch latch;
    key_shifts = KB_ALT_FLAG;
    keyboard.press(KEY_X);
    key_shifts = 0;
    latch.clear();
    EXPECT_EQ(latch.take(KEY_X), KeyLatch::Alt);
    keyboard.press(KEY_X);
    EXPECT_EQ(latch.take(KEY_X), KeyLatch::Down);
}

// What the latch did before its callback learnt to stand for several places, and still does: two
// latches one after the other, a latch ended after allegro_exit(), one kept across a new
// allegro_init().
TEST_F(NavInputTest, LatchLifetimesAsBefore) {
    struct Case {
        const char* what;
        bool exitFirst;  // allegro_exit() while the latch lives
        bool again;      // Allegro installed again before the latch ends, and a key pressed
    };
    const Case cases[] = {{"two latches in sequence", false, false},
                          {"ended after allegro_exit()", true, false},
                          {"kept across a new allegro_init()", true, true}};
    for (const Case& c : cases) {
        {
            KeyboardStandIn keyboard;
            KeyLatch first;
            keyboard.press(KEY_DOWN);
            EXPECT_EQ(first.take(KEY_DOWN), KeyLatch::Down) << c.what;
        }
        std::unique_ptr<KeyLatch> latch(new KeyLatch);
        EXPECT_TRUE(latch->installed()) << c.what;
        if (c.exitFirst) {
            allegro_exit();
        }
        if (c.exitFirst) {
            // The latch ended after the exit, then Allegro back for the tests after this one.
            if (!c.again) {
                latch.reset();
            }
            ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0) << allegro_error;
        }
        if (c.again) {
            KeyboardStandIn keyboard;
            keyboard.press(KEY_UP);
            EXPECT_EQ(latch->take(KEY_UP), KeyLatch::Down) << c.what;
        }
        latch.reset();
        EXPECT_EQ(keyboard_lowlevel_callback, nullptr) << c.what;
        EXPECT_EQ(KeyLatch::current(), nullptr) << c.what;
    }
}

// A joystick driver whose polls play a script: each poll sets button 0 and the D-pad's vertical
// axis to the next step, as a real driver sets what its device reported since the last poll.
struct PadStep {
    bool button;
    int dpad;  // -1 up, 0, 1 down
};
std::vector<PadStep> padScript;
std::atomic<std::size_t> padPlayed{0};
int playPad() {
    const std::size_t n = padPlayed.load();
    if (n < padScript.size()) {
        joy[0].button[0].b = padScript[n].button;
        setAxis(3, 1, padScript[n].dpad);
        padPlayed.store(n + 1);
    }
    return 0;
}

// A timer driver that keeps the one callback installed, for the test to call as ticks.
void (*tick)() = nullptr;
int keepTick(void (*proc)(), long) {
    tick = proc;
    return 0;
}
void dropTick(void (*proc)()) {
    tick = tick == proc ? nullptr : tick;
}

class PadLatchTest : public NavInputTest {
protected:
    void SetUp() override {
        NavInputTest::SetUp();
        std::memset(&timer_, 0, sizeof timer_);
        timer_.name = timer_.desc = timer_.ascii_name = "test timer";
        timer_.install_int = keepTick;
        timer_.remove_int = dropTick;
        savedTimer_ = timer_driver;
        timer_driver = &timer_;
        std::memset(&driver_, 0, sizeof driver_);
        driver_.name = driver_.desc = driver_.ascii_name = "test pad";
        driver_.poll = playPad;
        saved_ = joystick_driver;
        joystick_driver = &driver_;
        readNavInput();
        plugPad();
        padPlayed.store(0);
    }
    void TearDown() override {
        joystick_driver = saved_;
        timer_driver = savedTimer_;
        NavInputTest::TearDown();
    }

    JOYSTICK_DRIVER driver_;
    JOYSTICK_DRIVER* saved_ = nullptr;
    TIMER_DRIVER timer_;
    TIMER_DRIVER* savedTimer_ = nullptr;
};

// Presses that start and end between two readings: kept by the latch through the host's polls.
TEST_F(PadLatchTest, PressesBetweenReadings) {
    struct Case {
        const char* what;
        bool latch;
        std::vector<PadStep> script;
        const char* first;  // the reading after the script was polled
        const char* second;
    };
    const Case cases[] = {
        {"button 0 pressed and let go", true, {{true, 0}, {false, 0}}, "a", ""},
        {"the D-pad down and back", true, {{false, 1}, {false, 0}}, "d", ""},
        {"the D-pad up, held", true, {{false, -1}, {false, -1}}, "u", "u"},
        {"without a latch, lost", false, {{true, 0}, {false, 0}}, "", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fixture of its own; the last is ended by the test's TearDown.
        TearDown();
        SetUp();
        readNavInput();
        std::unique_ptr<PadLatch> latch(c.latch ? new PadLatch(1) : nullptr);
        if (latch) {
            ASSERT_TRUE(latch->installed()) << c.what;
            EXPECT_EQ(PadLatch::current(), latch.get());
        }
        padScript = c.script;
        for (std::size_t i = 0; i < c.script.size(); ++i) {
            poll_joystick();
        }
        EXPECT_EQ(held(readNavInput()), c.first) << c.what;
        EXPECT_EQ(held(readNavInput()), c.second) << c.what;
        latch.reset();
        EXPECT_EQ(joystick_driver, &driver_) << c.what << ": the driver put back";
    }
}

// The latch's own polls, on the timer's ticks, see a press that the host never polled.
TEST_F(PadLatchTest, TheTimerPolls) {
    {
        PadLatch latch;
        ASSERT_TRUE(latch.installed());
        ASSERT_NE(tick, nullptr);
        PadLatch second;
        EXPECT_FALSE(second.installed()) << "one at a time";
        padScript = {{true, 0}, {false, 0}};
        tick();
        tick();
        EXPECT_EQ(held(readNavInput()), "a");
        EXPECT_EQ(held(readNavInput()), "");
        padScript = {{true, 0}, {false, 0}, {false, 1}, {false, 0}};
        padPlayed.store(0);
        tick();
        tick();
        latch.clear();
        EXPECT_EQ(held(readNavInput()), "") << "cleared";
        tick();
        tick();
        EXPECT_EQ(held(readNavInput()), "d") << "pressed after the clear";
    }
    EXPECT_EQ(tick, nullptr) << "the timer's callback removed";
    EXPECT_EQ(joystick_driver, &driver_);
}

// The joystick and the timer removed while the latch lives, as allegro_exit() removes them: the
// latch's end touches neither.
TEST_F(PadLatchTest, EndedAfterTheDriversWent) {
    std::unique_ptr<PadLatch> latch(new PadLatch);
    ASSERT_TRUE(latch->installed());
    joystick_driver = nullptr;
    tick();  // a tick already under way polls nothing
    timer_driver = nullptr;
    latch.reset();
    EXPECT_EQ(joystick_driver, nullptr);
    EXPECT_NE(tick, nullptr) << "no remove_int() without a timer";
    tick = nullptr;
}

TEST_F(PadLatchTest, NotWithoutATimer) {
    timer_driver = nullptr;
    PadLatch latch;
    EXPECT_FALSE(latch.installed());
    EXPECT_EQ(joystick_driver, &driver_);
}

TEST_F(PadLatchTest, NotWithoutAJoystickDriver) {
    joystick_driver = nullptr;
    PadLatch latch;
    EXPECT_FALSE(latch.installed());
    EXPECT_EQ(latch.takeStick(0, 0), 0);
    EXPECT_FALSE(latch.takeButton(0, 0));
    EXPECT_EQ(PadLatch::current(), nullptr);
}

}  // namespace
