// SPDX-License-Identifier: Zlib
// vantrel-menu: a game's title menu, driven by the mouse, the keyboard and a joystick alike, with a
// face for every state of a button: normal, hovered, pressed, focused and disabled. It opens with
// New game focused, wraps from the first item to the last, chooses on release, and New game runs
// a stand-in game of about two seconds, during which the menu is not read. See --help.
//
// Standard output: one line for every item chosen, as soon as it is chosen,
//     activated id=ID by=keys|mouse label=LABEL
// by=keys for the keyboard or a joystick, by=mouse for a click. With --trace, also the layout
// (one "layout id=ID x=X y=Y x2=X2 y2=Y2" line per item) and "ready" once the first frame is
// on the screen, then "shown focus=ID hover=ID pressed=ID" (-1 for none) after every frame that
// looks different from the one before it, and "paused frame=N focus=ID hover=ID pressed=ID" when
// P has paused the drawing with that frame whole on the screen (P again resumes it). The stand-in
// game prints "game started" as it starts and "game over" as it ends.

#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/GuiManager.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/PadLatch.h>

#include <allegro.h>

#include <algorithm>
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
    "A title menu: arrows, Tab, Shift+Tab and Enter or Space, a joystick, or the mouse; Q is\n"
    "Quit's shortcut. Prints 'activated id=ID by=keys|mouse label=LABEL' for every item chosen;\n"
    "New game plays a stand-in game of two seconds, Quit or Escape ends the menu, P pauses the\n"
    "drawing and resumes it. --frames N ends it after N frames.\n";

bool trace = false;
void traceLine(const std::string& line) {
    if (trace) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// New game, Options, Quit, and an item not available yet, in a column in the middle; each box as
// large as its face, the label centred on it.
void addItems(GuiManager& gui, const Looks& looks, ItemOptions& items) {
    const char* const labels[] = {"New game", "Options", "Quit", "Play online"};
    const int ids[] = {kNewGame, kOptions, kQuit, kOnline};
    for (int i = 0; i < 4; ++i) {
        // The box includes both corners: one pixel less each way covers the face exactly.
        gui.addButton(ids[i], (kWidth - kItemWidth) / 2, 170 + i * 60, kItemWidth - 1,
                      kItemHeight - 1, looks.normal);
        items.setLabelCentred(ids[i], true);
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
    items.setShortcut(kQuit, KEY_Q);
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

// Says what was chosen, and answers its identifier, or -1.
int act(const GuiManager& gui, const ClickResult& chosen, const char* by) {
    if (chosen.click != 1) {
        return -1;
    }
    std::string label;
    for (const auto& b : gui.buttons) {
        label = b->id == chosen.id ? b->text : label;
    }
    std::printf("activated id=%d by=%s label=%s\n", chosen.id, by, label.c_str());
    std::fflush(stdout);
    return chosen.id;
}

// The menu's state across frames: the trackers, the latch that keeps key taps, and the items'
// options.
struct Menu {
    GuiManager& gui;
    const Looks& looks;
    ItemOptions& items;   // centred labels, Quit's shortcut
    KeyLatch taps;        // keeps key taps shorter than a frame for readNavInput()
    PadLatch presses;     // and joystick presses
    FocusTracker focus;   // the keyboard's and the joystick's focus
    ClickTracker clicks;  // the mouse's clicks, on release
    int chosen = -1;      // the item this frame chose, or -1

    // One frame, the recipe: read the controls, give every button the face of its state, draw,
    // present, act. Answers what the frame shows.
    Shown frame() {
        // recipe: begin
        poll_joystick();
        const ClickResult picked = focus.update(gui, readNavInput(), items);  // keys, pad
        const ClickResult clicked = clicks.update(gui, items);                // the mouse

        const Button* hovered = focus.hovered(gui);  // only where the last device points
        const Button* focused = focus.focused(gui);
        const Button* pressed = focus.activating() ? focus.pressed(gui) : clicks.pressed(gui);
        for (const auto& b : gui.buttons) {
            b->image = !b->enabled          ? looks.disabled
                       : b.get() == pressed ? looks.pressed
                       : b.get() == hovered ? looks.hovered
                                            : looks.normal;
        }
        clear_to_color(gui.target, looks.background);
        textout_centre_ex(gui.target, font, "VANTREL", SCREEN_W / 2, 110, looks.text, -1);
        items.drawButtons(gui);  // the labels centred on the faces
        if (focused != nullptr) {
            drawFocus(gui.target, *focused, looks.focusRing);
        }
        drawPointer(gui.target);
        blit(gui.target, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);

        chosen = std::max(act(gui, picked, "keys"), act(gui, clicked, "mouse"));
        // recipe: end
        return Shown{idOf(focused), idOf(hovered), idOf(pressed)};
    }
};

// The stand-in game: about two seconds of its own frames, in which the menu is not read.
void playGame(BITMAP* buffer, const Looks& looks) {
    std::printf("game started\n");
    std::fflush(stdout);
    for (int f = 0; f < 130; ++f) {
        clear_to_color(buffer, looks.background);
        rectfill(buffer, f * 4, 300, f * 4 + 20, 320, looks.focusRing);
        blit(buffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
        rest(15);
    }
    std::printf("game over\n");
    std::fflush(stdout);
}

std::string describe(const Shown& s) {
    return "focus=" + std::to_string(s.focus) + " hover=" + std::to_string(s.hover) +
           " pressed=" + std::to_string(s.pressed);
}

// The loop's state across frames: what the last frame drawn showed, and whether the menu goes on
// and its drawing is paused.
struct Loop {
    Shown last{-2, -2, -2};  // before the first frame, unlike any frame
    bool running = true;
    bool paused = false;
};

// The menu's frame, unless paused: the controls read, the faces given, drawn and presented. Traces
// "ready" after the first and "shown" whenever a frame looks different from the one before it.
void showFrame(Menu& menu, Loop& loop, int frame) {
    if (loop.paused) {
        return;
    }
    const Shown shown = menu.frame();
    if (frame == 1) {
        traceLine("ready");
    }
    if (shown != loop.last) {
        loop.last = shown;
        traceLine("shown " + describe(shown));
    }
}

// Update: Quit ends the menu, New game plays the stand-in game.
void followChoice(Menu& menu, Loop& loop) {
    loop.running = menu.chosen != kQuit;
    if (menu.chosen == kNewGame) {
        playGame(menu.gui.target, menu.looks);
        // The menu comes back: what was typed during the game is not for it.
        menu.taps.clear();
        menu.presses.clear();
        clear_keybuf();
    }
}

// Input: Escape and P from Allegro's key queue, where no press is lost either.
void readKeys(Loop& loop, int frame) {
    while (keypressed()) {
        const int code = readkey() >> 8;
        loop.running = loop.running && code != KEY_ESC;
        loop.paused = code == KEY_P ? !loop.paused : loop.paused;
        if (loop.paused && code == KEY_P) {
            traceLine("paused frame=" + std::to_string(frame) + " " + describe(loop.last));
        }
    }
}

// Frames until Quit, Escape or `frames` frames. P pauses the drawing, with the last frame whole
// on the screen, and resumes it.
void runMenu(GuiManager& gui, const Looks& looks, ItemOptions& items, int frames) {
    Menu menu{gui, looks, items, {}, {}, {}, {}};
    menu.focus.focusFirst(gui);  // a title menu opens with its first item selected
    menu.focus.setWrap(true);    // up from the first item goes to the last
    Loop loop;
    for (int frame = 1; loop.running && (frames == 0 || frame <= frames);
         frame += loop.paused ? 0 : 1) {
        showFrame(menu, loop, frame);
        followChoice(menu, loop);
        readKeys(loop, frame);
        rest(15);
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vantrel-menu: %s\n", message.c_str());
    return 1;
}

// Start-up: Allegro with the keyboard and the timer, the window, the mouse and a joystick if one
// is plugged in. Answers 0, or the exit status after saying what failed.
int startAllegro() {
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
    return 0;
}

int run(int frames) {
    const int status = startAllegro();
    if (status != 0) {
        return status;
    }
    Looks looks = makeLooks(kItemWidth, kItemHeight);
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    {
        GuiManager gui(buffer);
        ItemOptions items;
        addItems(gui, looks, items);
        runMenu(gui, looks, items, frames);
    }
    // Shut-down: the manager and the options went with their block; the bitmaps go last.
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
