// SPDX-License-Identifier: Zlib
// A host that draws a 160x120 frame and shows it four times as large in a 640x480 window, with
// the buttons laid out in the frame's pixels.
//
// With `pixels`, draw_ex_scaled() is compared, at every depth and with Allegro's real pointer in
// the window, with the literal calls: clear_bitmap, the buttons, stretch_blit, the pointer sprite
// drawn at the window's resolution; it exits 1 on a difference.
//
// With `--trace`, it runs frame after frame at 32 bits until Escape or its end, and prints its
// layout in the frame's pixels ("layout id=N x= y= x2= y2="), "ready", then what the mouse does:
// "click id=N kind=K" whenever checkButtons() changes, "clicked id=N kind=K" when ClickTracker
// reports a click.
//
// Usage: vantrel_scaled_window pixels|--trace   (under an X server with xdotool)

#include <vantrel/ClickTracker.h>
#include <vantrel/FrameOnScreen.h>
#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "support/RealPointer.h"
#include "support/Window.h"

namespace {

const int kScale = 4;
const int kFrameW = 160;
const int kFrameH = 120;

// Three buttons in the frame's pixels; a face with a hole of the mask colour.
void addButtons(vantrel::GuiManager& gui, BITMAP* face) {
    gui.addButton(1, 10, 10, 40, 20, nullptr);
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    gui.addButton(2, 100, 20, face);
    gui.addButton(3, 60, 80, 50, 25, nullptr);
    gui.buttons.back()->showBorder = true;
}

void drawLiterally(BITMAP* frame, BITMAP* face) {
    const int white = makecol(255, 255, 255);
    clear_bitmap(frame);
    rect(frame, 10, 10, 50, 30, white);
    textout_centre_ex(frame, font, "OK", 30, 20, white, -1);
    draw_sprite(frame, face, 100, 20);
    rect(frame, 60, 80, 110, 105, white);
    stretch_blit(frame, screen, 0, 0, kFrameW, kFrameH, 0, 0, kFrameW * kScale, kFrameH * kScale);
    draw_sprite(screen, mouse_sprite, mouse_x - mouse_x_focus, mouse_y - mouse_y_focus);
}

BITMAP* makeFace() {
    BITMAP* face = create_bitmap(30, 20);
    clear_to_color(face, makecol(40, 90, 170));
    rectfill(face, 5, 5, 9, 9, bitmap_mask_color(face));
    return face;
}

bool startWindow(int depth) {
    return testing_support::openWindow(depth, kFrameW * kScale, kFrameH * kScale);
}

// The window's pixels after draw_ex_scaled() and after the literal calls, the pointer resting
// over button 1 and straddling a frame pixel's edge.
int comparePixels(int depth) {
    if (!startWindow(depth) || !testing_support::pointerInWindow()) {
        std::fprintf(stderr, "%d-bit: no window with the pointer in it\n", depth);
        return 1;
    }
    position_mouse(83, 61);
    rest(50);
    BITMAP* face = makeFace();
    BITMAP* frame = create_bitmap(kFrameW, kFrameH);
    vantrel::GuiManager gui(frame);
    addButtons(gui, face);
    gui.draw_ex_scaled();
    BITMAP* library = testing_support::screenCopy(SCREEN_W, SCREEN_H);
    drawLiterally(frame, face);
    BITMAP* literal = testing_support::screenCopy(SCREEN_W, SCREEN_H);
    const int n = testing_support::differences(library, literal);
    std::printf("%d-bit, a 160x120 frame shown x4: %d pixels differ\n", depth, n);
    destroy_bitmap(literal);
    destroy_bitmap(library);
    gui.buttons.clear();
    destroy_bitmap(frame);
    destroy_bitmap(face);
    return n == 0 ? 0 : 1;
}

int runFrames() {
    if (!startWindow(32)) {
        return 1;
    }
    set_window_title("vantrel scaled");
    BITMAP* face = makeFace();
    BITMAP* frame = create_bitmap(kFrameW, kFrameH);
    vantrel::GuiManager gui(frame);
    addButtons(gui, face);
    for (const auto& b : gui.buttons) {
        std::printf("layout id=%d x=%d y=%d x2=%d y2=%d\n", b->getId(), b->x, b->y, b->x2, b->y2);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    vantrel::ClickTracker clicks;
    ClickResult last{-1, 0};
    while (!key[KEY_ESC]) {
        gui.draw_ex_scaled();
        const ClickResult now = gui.checkButtons();
        if (now.id != last.id || now.click != last.click) {
            std::printf("click id=%d kind=%d\n", now.id, now.click);
            last = now;
        }
        const ClickResult clicked = clicks.update(gui);
        if (clicked.click != 0) {
            std::printf("clicked id=%d kind=%d\n", clicked.id, clicked.click);
        }
        std::fflush(stdout);
        rest(10);
    }
    gui.buttons.clear();
    destroy_bitmap(frame);
    destroy_bitmap(face);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!testing_support::startAllegro("vantrel_scaled_window")) {
        return 1;
    }
    vantrel::setFrameOnScreen(0, 0, kScale);
    if (argc == 2 && std::strcmp(argv[1], "pixels") == 0) {
        int failed = 0;
        for (int depth : {8, 15, 16, 24, 32}) {
            failed += comparePixels(depth);
        }
        return failed == 0 ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--trace") == 0) {
        return runFrames();
    }
    std::fprintf(stderr, "usage: vantrel_scaled_window pixels|--trace\n");
    return 2;
}
