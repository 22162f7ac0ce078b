// SPDX-License-Identifier: Zlib
// The C interface with NULL handles, and with every allocation it makes failing in turn.
#include <vantrel/GuiManager.h>
#include <vantrel/vantrel.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "support/Allocations.h"
#include "support/Fixtures.h"

using namespace testing_support;

namespace {

// Turns handles into integers so that functions returning pointers and functions returning ints
// fit in one table with one expected value.
std::intptr_t value(const void* p) {
    return reinterpret_cast<std::intptr_t>(p);
}

// Every function given NULL for its handle (or its text or file name) answers the value that
// means nothing, writes 0 (identifiers -1) through its pointers, and changes nothing.
TEST(CNullHandles, AnswerNothing) {
    BitmapPtr b = makeBitmap(8, 8);
    VANTREL_GUI* gui = vantrel_create_gui(b.get());
    ASSERT_NE(gui, nullptr);
    // A real button on a real manager, handed to the calls that have some other argument missing.
    // The checks at the end of the test show that none of them altered it.
    VANTREL_BUTTON* button = vantrel_add_sized_button(gui, 1, 0, 0, 4, 4, nullptr);
    // 5 is neither 0 nor -1, so an output nobody wrote can be told from one that was reset.
    int out = 5, out2 = 5, out3 = 5, out4 = 5;
    struct Case {
        const char* name;
        std::function<std::intptr_t()> call;
        std::intptr_t expected;
        // What `out` holds afterwards: 0 when written, 5 when the function has no output.
        int written = 5;
    };
    const Case cases[] = {
        {"get_gui_target", [] { return value(vantrel_get_gui_target(nullptr)); }, 0},
        {"add_button", [&] { return value(vantrel_add_button(nullptr, 1, 0, 0, b.get())); }, 0},
        {"add_sized_button",
         [] { return value(vantrel_add_sized_button(nullptr, 1, 0, 0, 2, 2, nullptr)); }, 0},
        {"add_file_button", [] { return value(vantrel_add_file_button(nullptr, 1, 0, 0, "f")); },
         0},
        {"add_file_button, no name",
         [&] { return value(vantrel_add_file_button(gui, 1, 0, 0, nullptr)); }, 0},
        {"add_sized_file_button",
         [] { return value(vantrel_add_sized_file_button(nullptr, 1, 0, 0, 2, 2, "f")); }, 0},
        {"add_sized_file_button, no name",
         [&] { return value(vantrel_add_sized_file_button(gui, 1, 0, 0, 2, 2, nullptr)); }, 0},
        {"image_file_problem, no name", [] { return value(vantrel_image_file_problem(nullptr)); },
         0},
        {"count_buttons", [] { return std::intptr_t{vantrel_count_buttons(nullptr)}; }, 0},
        {"get_button", [] { return value(vantrel_get_button(nullptr, 0)); }, 0},
        {"button_at", [] { return value(vantrel_button_at(nullptr, 1, 1)); }, 0},
        {"check_buttons", [&] { return std::intptr_t{vantrel_check_buttons(nullptr, &out)}; }, -1,
         0},
        {"update_clicks", [&] { return std::intptr_t{vantrel_update_clicks(nullptr, gui, &out)}; },
         -1, 0},
        {"get_button_id", [] { return std::intptr_t{vantrel_get_button_id(nullptr)}; }, -1},
        {"get_button_image", [] { return value(vantrel_get_button_image(nullptr)); }, 0},
        {"set_button_text", [] { return std::intptr_t{vantrel_set_button_text(nullptr, "x", 1)}; },
         -1},
        {"set_button_text, no text",
         [&] { return std::intptr_t{vantrel_set_button_text(button, nullptr, 1)}; }, -1},
        {"get_button_text", [] { return value(vantrel_get_button_text(nullptr)); }, 0},
        {"get_button_text_color",
         [] { return std::intptr_t{vantrel_get_button_text_color(nullptr)}; }, -1},
        {"get_button_border_color",
         [] { return std::intptr_t{vantrel_get_button_border_color(nullptr)}; }, -1},
        {"is_button_text_shown",
         [] { return std::intptr_t{vantrel_is_button_text_shown(nullptr)}; }, 0},
        {"is_button_border_shown",
         [] { return std::intptr_t{vantrel_is_button_border_shown(nullptr)}; }, 0},
        {"is_button_visible", [] { return std::intptr_t{vantrel_is_button_visible(nullptr)}; }, 0},
        {"is_button_enabled", [] { return std::intptr_t{vantrel_is_button_enabled(nullptr)}; }, 0},
        {"is_button_pixel_perfect",
         [] { return std::intptr_t{vantrel_is_button_pixel_perfect(nullptr)}; }, 0},
        {"hit_button", [] { return std::intptr_t{vantrel_hit_button(nullptr, 0, 0)}; }, 0},
        {"check_button_click", [] { return std::intptr_t{vantrel_check_button_click(nullptr)}; },
         0},
        {"get_button_click", [] { return std::intptr_t{vantrel_get_button_click(nullptr)}; }, 0},
        {"get_button_rect",
         [&] {
             // The four outputs are combined with OR, which is 0 only if each of them is 0. One
             // left at 5 would make the result nonzero.
             vantrel_get_button_rect(nullptr, &out, &out2, &out3, &out4);
             return std::intptr_t{out | out2 | out3 | out4};
         },
         0, 0},
        {"get_button_size",
         [&] {
             // The button is missing but the pointers are valid, so both must be written even
             // though there is no size to report.
             vantrel_get_button_size(nullptr, &out, &out2);
             return std::intptr_t{out | out2};
         },
         0, 0},
        {"is_key_latch_installed",
         [] { return std::intptr_t{vantrel_is_key_latch_installed(nullptr)}; }, 0},
        {"take_key", [] { return std::intptr_t{vantrel_take_key(nullptr, 1)}; }, 0},
        {"update_focus",
         [&] { return std::intptr_t{vantrel_update_focus(nullptr, gui, nullptr, &out)}; }, -1, 0},
        {"get_focused_button", [&] { return value(vantrel_get_focused_button(nullptr, gui)); }, 0},
        {"is_focus_activating", [] { return std::intptr_t{vantrel_is_focus_activating(nullptr)}; },
         0},
        {"get_focus_repeat",
         [&] {
             // Both repeat settings must read 0 without a tracker, and the OR again catches either
             // one being left alone.
             vantrel_get_focus_repeat(nullptr, &out, &out2);
             return std::intptr_t{out | out2};
         },
         0, 0},
        {"does_focus_follow_pointer",
         [] { return std::intptr_t{vantrel_does_focus_follow_pointer(nullptr)}; }, 0},
        {"get_pressed_button", [&] { return value(vantrel_get_pressed_button(nullptr, gui)); }, 0},
    };
    // A left press at (1, 1) lies inside the real button, so a call that ignored its missing
    // handle and polled the manager would find something to report.
    setMouse(1, 1, kLeft);
    for (const Case& c : cases) {
        // All four are reset for each case, since a previous call may have written 0 to them and
        // hidden a missing write.
        out = out2 = out3 = out4 = 5;
        EXPECT_EQ(c.call(), c.expected) << c.name;
        EXPECT_EQ(out, c.written) << c.name;
    }
    // The functions that answer nothing: none of them reaches anything.
    vantrel_destroy_gui(nullptr);
    vantrel_destroy_clicks(nullptr);
    vantrel_set_gui_target(nullptr, b.get());
    vantrel_remove_button(nullptr, 1);
    vantrel_remove_button_at(nullptr, 0);
    vantrel_draw(nullptr);
    vantrel_draw_ex(nullptr);
    vantrel_draw_buttons(nullptr);
    vantrel_set_button_id(nullptr, 2);
    vantrel_set_button_image(nullptr, b.get());
    vantrel_show_button_text(nullptr, 1);
    vantrel_set_button_border(nullptr, 1, 1);
    vantrel_set_button_visible(nullptr, 0);
    vantrel_set_button_enabled(nullptr, 0);
    vantrel_set_button_pixel_perfect(nullptr, 1);
    vantrel_move_button(nullptr, 1, 1);
    vantrel_resize_button(nullptr, 1, 1);
    vantrel_draw_button(nullptr, b.get());
    vantrel_read_nav(nullptr, 0);
    vantrel_destroy_key_latch(nullptr);
    vantrel_destroy_focus(nullptr);
    vantrel_focus_button(nullptr, 1);
    vantrel_clear_focus(nullptr);
    vantrel_set_focus_repeat(nullptr, 1, 1);
    vantrel_set_focus_follows_pointer(nullptr, 0);
    // The target is real here and the button is missing; the next call has it the other way round.
    vantrel_draw_focus(b.get(), nullptr, 1);
    vantrel_draw_focus(nullptr, button, 1);
    // Now the tracker exists and the manager is missing, the reverse of the cases in the table.
    // The click pointer is NULL as well, so leaving out that output must be accepted.
    VANTREL_CLICKS* clicks = vantrel_create_clicks();
    EXPECT_EQ(vantrel_update_clicks(clicks, nullptr, nullptr), -1);
    EXPECT_EQ(vantrel_get_pressed_button(clicks, nullptr), nullptr);
    vantrel_destroy_clicks(clicks);
    // The focus tracker gets the same treatment, with the manager, the third argument and the
    // output all NULL.
    VANTREL_FOCUS* focus = vantrel_create_focus();
    EXPECT_EQ(vantrel_update_focus(focus, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(vantrel_get_focused_button(focus, nullptr), nullptr);
    vantrel_destroy_focus(focus);
    // Releases the mouse before the closing checks, so the -1 expected from polling below means
    // that nothing is pressed.
    setMouse(0, 0, 0);

    // Still one button: the two calls that got this manager but no file name must not have added
    // any.
    EXPECT_EQ(vantrel_count_buttons(gui), 1);
    EXPECT_STREQ(vantrel_get_button_text(button), "");
    // The manager is valid here and just the click pointer is NULL, so the id must come back
    // without the click being written.
    EXPECT_EQ(vantrel_check_buttons(gui, nullptr), -1);
    vantrel_destroy_gui(gui);
}

// One allocating call on a fixture, and what must still hold after it failed.
struct Allocating {
    const char* name;
    // Makes the call; true when it reported success.
    std::function<bool(VANTREL_GUI*)> call;
    // What the fixture must still be when the call reported failure.
    std::function<void(VANTREL_GUI*)> unchanged;
};

// Whether the library's allocations reach the watch, those made for it by the C++ runtime's own
// code (a std::string's) included. They do not where a memory checker such as valgrind puts its
// own operator new in place of the program's, nor from a DLL, such as a C++ runtime on Windows,
// which keeps the one it was linked with.
bool libraryAllocationsWatched() {
    // Constructed without a number, the watch serves here to count requests, not to pick one to
    // fail.
    const AllocationWatch watch;
    // The first probe is the library's own use of operator new: if nothing is counted for a
    // created manager, its allocations go elsewhere.
    vantrel_destroy_gui(vantrel_create_gui(nullptr));
    const int byLibrary = watch.asked();
    std::string grown;
    // 64 characters do not fit in the small buffer inside a std::string, so this has to allocate
    // through the runtime's code, the second thing to probe.
    grown.reserve(64);
    // Both must be seen. With one of them unwatched, some allocations would never be made to fail
    // and the test below would pass without having tried them.
    return byLibrary > 0 && watch.asked() > byLibrary;
}

// Fails the first allocation of each call, then the second, and so on until the call needs no
// more: every failure is reported, leaves the manager as it was and holds no memory.
TEST(COutOfMemory, EachAllocationInTurn) {
    if (!libraryAllocationsWatched()) {
        // A skip and not a failure, since where operator new is bound depends on the platform and
        // tools, not on the library's behaviour.
        GTEST_SKIP() << "the library's operator new is not the program's own here";
    }
    useDepth(32);
    BitmapPtr face = makeBitmap(6, 6);
    const std::string file = scratchFile("c-out-of-memory.bmp");
    ASSERT_EQ(save_bitmap(file.c_str(), face.get(), nullptr), 0);
    // At 40 characters the label is too long for the small-string buffers of the usual standard
    // libraries, so storing it has to allocate.
    const std::string label(40, 'x');
    // The state each fixture starts from: one button with the label "kept" and text colour 3. An
    // ASSERT inside a lambda leaves the lambda alone, so the caller carries on with its cleanup.
    const auto listOfOne = [](VANTREL_GUI* gui) {
        ASSERT_EQ(vantrel_count_buttons(gui), 1);
        EXPECT_STREQ(vantrel_get_button_text(vantrel_get_button(gui, 0)), "kept");
        EXPECT_EQ(vantrel_get_button_text_color(vantrel_get_button(gui, 0)), 3);
    };
    const Allocating cases[] = {
        {"create_gui",
         [](VANTREL_GUI*) {
             VANTREL_GUI* made = vantrel_create_gui(nullptr);
             // The new manager is released inside the call, so nothing of it counts as held
             // afterwards. When creation failed this passes NULL, which does nothing.
             vantrel_destroy_gui(made);
             return made != nullptr;
         },
         listOfOne},
        {"create_clicks",
         [](VANTREL_GUI*) {
             VANTREL_CLICKS* made = vantrel_create_clicks();
             vantrel_destroy_clicks(made);
             return made != nullptr;
         },
         listOfOne},
        {"create_focus",
         [](VANTREL_GUI*) {
             VANTREL_FOCUS* made = vantrel_create_focus();
             vantrel_destroy_focus(made);
             return made != nullptr;
         },
         listOfOne},
        {"create_key_latch",
         [](VANTREL_GUI*) {
             VANTREL_KEY_LATCH* made = vantrel_create_key_latch();
             // Has to be asked before the latch is destroyed. For a latch that could not be
             // created the answer is 0.
             const bool installed = vantrel_is_key_latch_installed(made) != 0;
             vantrel_destroy_key_latch(made);
             // keyboard_lowlevel_callback is one of Allegro's globals, so a latch that failed
             // halfway and left its function there would be called after it is gone.
             EXPECT_EQ(keyboard_lowlevel_callback, nullptr) << "the callback put back";
             // Success needs both parts, so a latch that exists but is not installed counts as a
             // reported failure.
             return made != nullptr && installed;
         },
         listOfOne},
        {"add_button",
         [&](VANTREL_GUI* g) { return vantrel_add_button(g, 2, 1, 1, face.get()) != nullptr; },
         listOfOne},
        {"add_sized_button",
         [](VANTREL_GUI* g) {
             return vantrel_add_sized_button(g, 2, 1, 1, 3, 3, nullptr) != nullptr;
         },
         listOfOne},
        {"add_file_button",
         [&](VANTREL_GUI* g) {
             return vantrel_add_file_button(g, 2, 1, 1, file.c_str()) != nullptr;
         },
         listOfOne},
        {"add_sized_file_button",
         [&](VANTREL_GUI* g) {
             return vantrel_add_sized_file_button(g, 2, 1, 1, 3, 3, file.c_str()) != nullptr;
         },
         listOfOne},
        // Out of memory, the file is said to be unreadable: never NULL, which would mean it loads.
        {"image_file_problem",
         [&](VANTREL_GUI*) { return vantrel_image_file_problem(file.c_str()) == nullptr; },
         listOfOne},
        {"set_button_text",
         [&](VANTREL_GUI* g) {
             // Success is 0 here, unlike the calls that return a handle. The colour 9 differs from
             // the fixture's 3, so a failure that kept the old text but had already changed the
             // colour is noticed.
             return vantrel_set_button_text(vantrel_get_button(g, 0), label.c_str(), 9) == 0;
         },
         listOfOne},
    };
    for (const Allocating& c : cases) {
        // There is no fixed upper limit; the loop ends at the first round in which nothing was
        // made to fail. A call that allocates twice fails in rounds 1 and 2 and runs through in
        // round 3.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(std::string(c.name) + ", allocation " + std::to_string(failing));
            // Each round gets a fresh manager, built before the watch starts, so its own
            // allocations neither fail nor shift the count.
            VANTREL_GUI* gui = vantrel_create_gui(nullptr);
            ASSERT_NE(gui, nullptr);
            // Enough buttons that appending one more makes the list grow.
            ASSERT_NE(vantrel_add_sized_button(gui, 1, 0, 0, 2, 2, nullptr), nullptr);
            // Sets the label and colour that the check after a failure looks for.
            ASSERT_EQ(vantrel_set_button_text(vantrel_get_button(gui, 0), "kept", 3), 0);
            bool succeeded = false, failed = false;
            int held = 0;
            {
                // The watch covers the call and nothing else. It must be gone before the checks,
                // because GoogleTest and the strings in them allocate too.
                const AllocationWatch watch(failing);
                succeeded = c.call(gui);
                // Both results are copied out while the watch is alive, for use after this block.
                failed = watch.failed();
                held = watch.held();
            }
            // No failure was injected, so the call needed fewer allocations than this round's
            // number and has to succeed.
            if (!failed) {
                EXPECT_TRUE(succeeded);
                vantrel_destroy_gui(gui);
                // Leaving in round 1 would mean that no allocation was ever seen, and the case
                // would have tested nothing.
                EXPECT_GT(failing, 1) << "the call allocates nothing";
                break;
            }
            EXPECT_FALSE(succeeded);
            // Whatever the call had obtained before the failing request must be given back by the
            // time it returns.
            EXPECT_EQ(held, 0) << "memory left held";
            // Runs before the manager is destroyed, since it looks at the manager's list and
            // button.
            c.unchanged(gui);
            vantrel_destroy_gui(gui);
        }
    }
}

}  // namespace
