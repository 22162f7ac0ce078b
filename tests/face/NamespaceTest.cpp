// SPDX-License-Identifier: Zlib
// A host with names of its own: with VANTREL_NO_GLOBAL_NAMES the library's headers put nothing
// in the global namespace, so the host's own Button, GuiManager, ClickResult, ClickTracker,
// FocusTracker, KeyLatch, PadLatch, NavInput, ItemOptions, readNavInput and drawFocus stand beside
// them.
#define VANTREL_NO_GLOBAL_NAMES
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/PadLatch.h>
#include <vantrel/Version.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <type_traits>

// Defines global types and functions under the library's own names, then uses both sets in one
// translation unit. A header that still put one of these types in the global namespace would clash
// with its definition here and stop the build. The static assertions then check that each pair of
// types is distinct, and the first test uses objects of both kinds side by side. The second test
// stands apart and ties the version numbers to the version string.
struct Button {
    const char* label;
};
struct GuiManager {
    int pages;
};
struct ClickResult {
    bool clicked;
};
struct ClickTracker {
    int count;
};
struct FocusTracker {
    int focused;
};
struct KeyLatch {
    int taps;
};
struct NavInput {
    bool quit;
};
struct ItemOptions {
    int items;
};
struct PadLatch {
    int presses;
};
// The 7 here and the 8 from drawFocus() are markers: the test expects exactly these back, which
// shows that the global calls reach the host's functions.
int readNavInput() {
    return 7;
}
int drawFocus() {
    return 8;
}

static_assert(!std::is_same<::Button, vantrel::Button>::value, "the host's Button is its own");
static_assert(!std::is_same<::GuiManager, vantrel::GuiManager>::value, "and so is its manager");
static_assert(!std::is_same<::ClickResult, vantrel::ClickResult>::value, "and its result");
static_assert(!std::is_same<::ClickTracker, vantrel::ClickTracker>::value, "and its tracker");
static_assert(!std::is_same<::FocusTracker, vantrel::FocusTracker>::value, "its focus");
static_assert(!std::is_same<::KeyLatch, vantrel::KeyLatch>::value, "its latch");
static_assert(!std::is_same<::NavInput, vantrel::NavInput>::value, "its controls");
static_assert(!std::is_same<::ItemOptions, vantrel::ItemOptions>::value, "its items' options");
static_assert(!std::is_same<::PadLatch, vantrel::PadLatch>::value, "its pad's latch");
// decltype does not evaluate the call, so no input is read here; only the return type is checked.
static_assert(std::is_same<decltype(vantrel::readNavInput()), vantrel::NavInput>::value,
              "the library's reading stays in its namespace");

namespace {

TEST(Namespace, HostNamesAndLibraryNamesLiveTogether) {
    // No mouse button is held: the tests leave the mouse at rest.
    Button own{"host"};
    // No bitmap is needed, since this test adds a button and asks about clicks but never draws.
    vantrel::GuiManager gui(nullptr);
    gui.addButton(3, 0, 0, 10, 10, nullptr);
    const vantrel::ClickResult none = gui.checkButtons();
    ClickTracker counted{2};
    vantrel::ClickTracker clicks;
    // The tracker has seen no earlier press, so its first update has no click to report and gives
    // id -1.
    const vantrel::ClickResult released = clicks.update(gui);
    EXPECT_STREQ(own.label, "host");
    EXPECT_EQ(counted.count, 2);
    EXPECT_EQ(::readNavInput(), 7);
    EXPECT_EQ(::drawFocus(), 8);
    EXPECT_EQ(released.id, -1);
    EXPECT_EQ(gui.buttons.back()->getId(), 3);
    EXPECT_EQ(none.id, -1);
}

TEST(Namespace, VersionMacrosAgree) {
    // snprintf cuts the text to fit and still terminates it, so an overlong version would fail the
    // comparison instead of overrunning the buffer.
    char joined[32];
    std::snprintf(joined, sizeof joined, "%d.%d.%d", VANTREL_VERSION_MAJOR, VANTREL_VERSION_MINOR,
                  VANTREL_VERSION_PATCH);
    EXPECT_STREQ(joined, VANTREL_VERSION_STRING);
}

}  // namespace
