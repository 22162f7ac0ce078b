// SPDX-License-Identifier: Zlib
// vantrel-menu: a game's title menu, driven by the mouse, the keyboard and a joystick alike, with a
// face for every state of a button: normal, hovered, pressed, focused and disabled. See --help.
//
// Standard output: one line for every item chosen, as soon as it is chosen,
//     activated id=ID by=keys|mouse label=LABEL
// by=keys for the keyboard or a joystick, by=mouse for a click. With --trace, also the layout
// (one "layout id=ID x=X y=Y x2=X2 y2=Y2" line per item) and "ready" once the first frame is
// on the screen, then "shown focus=ID hover=ID pressed=ID" (-1 for none) after every frame that
// looks different from the one before it, and "paused frame=N focus=ID hover=ID pressed=ID" when
// P has paused the drawing with that frame whole on the screen (P again resumes it).

#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Looks.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;
const int kItemWidth = 200;
const int kItemHeight = 40;

enum Item { kNewGame = 1, kOptions = 2, kQuit = 3, kOnline = 4 };

const char* const kUsage =
    "usage: vantrel-menu [--trace] [--frames N]\n"
    "A title menu: arrows, Tab, Shift+Tab and Enter or Space, a joystick, or the mouse.\n"
    "Prints 'activated id=ID by=keys|mouse label=LABEL' for every item chosen; Quit or Escape\n"
    "ends it, P pauses the drawing and resumes it. --frames N ends it after N frames.\n";

bool trace = false;
void traceLine(const std::string& line) {
    if (trace) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// New game, Options, Quit, and an item not available yet, in a column in the middle.
void addItems(GuiManager& gui, const Looks& looks) {
    const char* const labels[] = {"New game", "Options", "Quit", "Play online"};
    const int ids[] = {kNewGame, kOptions, kQuit, kOnline};
    for (int i = 0; i < 4; ++i) {
        gui.addButton(ids[i], (kWidth - kItemWidth) / 2, 170 + i * 60, kItemWidth, kItemHeight,
                      looks.normal);
        Button& b = *gui.buttons.back();
        b.text = labels[i];
        b.showText = true;
        b.textColor = looks.text;
        char line[96];
        std::snprintf(line, sizeof line, "layout id=%d x=%d y=%d x2=%d y2=%d", b.id, b.x, b.y, b.x2,
                      b.y2);
        traceLine(line);
    }
    Button& online = *gui.buttons.back();
    online.enabled = false;
    online.textColor = looks.greyText;
}

// What a frame shows, as identifiers: the focused, hovered and pressed items, -1 for none.
struct Shown {
    int focus, hover, pressed;
    bool operator!=(const Shown& o) const {
        return focus != o.focus || hover != o.hover || pressed != o.pressed;
    }
};

int idOf(const Button* b) {
    return b != nullptr ? b->id : -1;
}

// Allegro's pointer sprite at the mouse position, the last thing drawn into a frame.
void drawPointer(BITMAP* dest) {
    draw_sprite(dest, mouse_sprite, mouse_x - mouse_x_focus, mouse_y - mouse_y_focus);
}

// Says what was chosen; false when it was Quit.
bool act(const GuiManager& gui, const ClickResult& chosen, const char* by) {
    if (chosen.click != 1) {
        return true;
    }
    std::string label;
    for (const auto& b : gui.buttons) {
        label = b->id == chosen.id ? b->text : label;
    }
    std::printf("activated id=%d by=%s label=%s\n", chosen.id, by, label.c_str());
    std::fflush(stdout);
    return chosen.id != kQuit;
}

// The menu's state across frames: the trackers, and the latch that keeps key taps.
struct Menu {
    GuiManager& gui;
    const Looks& looks;
    KeyLatch taps;        // keeps key taps shorter than a frame for readNavInput()
    FocusTracker focus;   // the keyboard's and the joystick's focus
    ClickTracker clicks;  // the mouse's clicks, on release

    // One frame, the recipe: read the controls, give every button the face of its state, draw,
    // present, act. Answers what the frame shows; `running` turns false on Quit.
    Shown frame(bool& running) {
        // recipe: begin
        poll_joystick();
        const ClickResult chosen = focus.update(gui, readNavInput());  // keys and joystick
        const ClickResult clicked = clicks.update(gui);                // the mouse

        const Button* hovered = gui.getButtonAt(mouse_x, mouse_y);
        const Button* focused = focus.focused(gui);
        const Button* pressed = focus.activating() ? focused : clicks.pressed(gui);
        for (const auto& b : gui.buttons) {
            b->image = !b->enabled          ? looks.disabled
                       : b.get() == pressed ? looks.pressed
                       : b.get() == hovered ? looks.hovered
                                            : looks.normal;
        }
        clear_to_color(gui.target, looks.background);
        textout_centre_ex(gui.target, font, "VANTREL", SCREEN_W / 2, 110, looks.text, -1);
        gui.drawButtons();
        if (focused != nullptr) {
            drawFocus(gui.target, *focused, looks.focusRing);
        }
        drawPointer(gui.target);
        blit(gui.target, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);

        running = act(gui, chosen, "keys") && act(gui, clicked, "mouse");
        // recipe: end
        return Shown{idOf(focused), idOf(hovered), idOf(pressed)};
    }
};

std::string describe(const Shown& s) {
    return "focus=" + std::to_string(s.focus) + " hover=" + std::to_string(s.hover) +
           " pressed=" + std::to_string(s.pressed);
}

// Frames until Quit, Escape or `frames` frames. P pauses the drawing, with the last frame whole
// on the screen, and resumes it.
void runMenu(GuiManager& gui, const Looks& looks, int frames) {
    Menu menu{gui, looks, {}, {}, {}};
    Shown last{-2, -2, -2};
    bool running = true;
    bool paused = false;
    for (int frame = 1; running && (frames == 0 || frame <= frames); frame += paused ? 0 : 1) {
        if (!paused) {
            const Shown shown = menu.frame(running);
            if (frame == 1) {
                traceLine("ready");
            }
            if (shown != last) {
                last = shown;
                traceLine("shown " + describe(shown));
            }
        }
        // Escape and P from Allegro's key queue, where no press is lost either.
        while (keypressed()) {
            const int code = readkey() >> 8;
            running = running && code != KEY_ESC;
            paused = code == KEY_P ? !paused : paused;
            if (paused && code == KEY_P) {
                traceLine("paused frame=" + std::to_string(frame) + " " + describe(last));
            }
        }
        rest(15);
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vantrel-menu: %s\n", message.c_str());
    return 1;
}

int run(int frames) {
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0) {
        return fail("cannot start Allegro");
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kWidth, kHeight, 0, 0) != 0) {
        return fail(std::string("cannot open the window: ") + allegro_error);
    }
    if (install_mouse() < 0) {
        return fail("cannot install the mouse");
    }
    // A menu works without a joystick: none plugged in is no failure.
    install_joystick(JOY_TYPE_AUTODETECT);
    set_window_title("vantrel menu");
    Looks looks = makeLooks(kItemWidth, kItemHeight);
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    {
        GuiManager gui(buffer);
        addItems(gui, looks);
        runMenu(gui, looks, frames);
    }
    destroy_bitmap(buffer);
    freeLooks(looks);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (frames < 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return run(frames);
}
END_OF_MAIN()
