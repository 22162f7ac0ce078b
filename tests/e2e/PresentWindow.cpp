// SPDX-License-Identifier: Zlib
// draw_ex in a real window, with Allegro's real pointer drawn into the frame, against the plain
// form: clear, draw, show the pointer, draw_sprite() of the whole buffer, hide the pointer. Both
// start from the same picture on the screen, and the screens they leave must match pixel for
// pixel, at every depth and however the frame and the screen are laid out.
//
// draw() onto a buffer, frame after frame with the pointer shown there, against the literal calls
// the same way.
//
// With `moving library|plain FRAMES`, the pointer is moved by someone else meanwhile (the
// caller runs xdotool), and each frame, by draw_ex or by the plain calls, is checked to be one
// that the plain calls give with the pointer wholly at one place: the frame without the pointer,
// with Allegro's pointer sprite drawn into it once. It prints how many were not. With `moving
// draw FRAMES`, draw() is called frame after frame meanwhile, for ThreadSanitizer to watch.
//
// Usage: vantrel_present_window [moving library|plain|draw FRAMES]
//        (under an X server with xdotool; exits 1 on a difference, or a torn draw_ex frame)

#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/Allocations.h"
#include "support/OwnFont.h"
#include "support/RealPointer.h"
#include "support/Window.h"

namespace {

const int kWidth = 320;
const int kHeight = 240;

// The picture the screen holds before each frame: stripes of several colours.
void paintScreen() {
    for (int y = 0; y < kHeight; y += 8) {
        rectfill(screen, 0, y, kWidth - 1, y + 7, makecol(y % 256, 255 - y % 256, (y * 7) % 256));
    }
}

struct Layout {
    const char* what;
    int bufferW, bufferH;
    bool clipScreen;
    bool pinkOutline;
    // The buffer is a sub-bitmap of a larger bitmap, at (7, 5).
    bool subBuffer;
    // The buffer's own clipping rectangle leaves out its edges.
    bool clipBuffer;
    // Labels in a font with a renderer of its own.
    bool ownFont;
    // The host has drawn with draw() onto the buffer, leaving the pointer shown there.
    bool afterDraw;
};

// The frame, by draw_ex or by the plain calls, from the same picture on the screen.
void frame(vantrel::GuiManager& gui, const Layout& l, bool library) {
    paintScreen();
    if (l.afterDraw) {
        // A frame composed as a host composes one, so that the pixels the pointer's hiding puts
        // back in the buffer are ones that were written.
        clear_bitmap(gui.target);
        gui.draw();
        rest(30);
    }
    if (library) {
        gui.draw_ex();
        return;
    }
    clear_bitmap(gui.target);
    gui.drawButtons();
    show_mouse(gui.target);
    draw_sprite(screen, gui.target, 0, 0);
    show_mouse(nullptr);
}

// What a clipped buffer keeps outside its clipping rectangle, where clearing does not reach and
// both forms send it to the screen as it is: a colour, with rows wholly and rows partly in the
// mask colour. Pixels left as create_bitmap() gives them would be memory nothing wrote.
void paintOutsideClip(BITMAP* buffer) {
    clear_to_color(buffer, makecol(250, 200, 0));
    rectfill(buffer, 0, 0, buffer->w - 1, 9, bitmap_mask_color(buffer));
    rectfill(buffer, 0, 10, buffer->w / 2, buffer->h - 1, bitmap_mask_color(buffer));
}

// The pixels draw_ex leaves on the screen that the plain form does not.
int compare(const Layout& l, BITMAP* face) {
    BITMAP* parent = create_bitmap(l.bufferW + 20, l.bufferH + 20);
    BITMAP* buffer = l.subBuffer ? create_sub_bitmap(parent, 7, 5, l.bufferW, l.bufferH)
                                 : create_bitmap(l.bufferW, l.bufferH);
    if (l.clipBuffer) {
        paintOutsideClip(buffer);
        set_clip_rect(buffer, 15, 25, l.bufferW - 30, l.bufferH - 12);
    }
    std::unique_ptr<testing_support::OwnFont> ownFont(l.ownFont ? new testing_support::OwnFont
                                                                : nullptr);
    vantrel::GuiManager gui(buffer);
    gui.addButton(1, 20, 20, face);
    gui.addButton(2, 120, 30, 60, 20, nullptr);
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    if (l.pinkOutline) {
        gui.buttons.back()->borderColor = makecol(255, 0, 255);
    }
    gui.addButton(3, 40, 170, face);
    gui.buttons.back()->showBorder = true;
    if (l.clipScreen) {
        set_clip_rect(screen, 10, 25, 250, 200);
    }
    // The pointer over rows where no button is.
    position_mouse(150, 110);
    rest(50);

    frame(gui, l, true);
    BITMAP* library = testing_support::screenCopy(kWidth, kHeight);
    frame(gui, l, false);
    BITMAP* plain = testing_support::screenCopy(kWidth, kHeight);

    set_clip_rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1);
    const int n = testing_support::differences(library, plain);
    destroy_bitmap(plain);
    destroy_bitmap(library);
    gui.buttons.clear();
    destroy_bitmap(buffer);
    destroy_bitmap(parent);
    return n;
}

// The buttons of the draw() comparison, and the same drawing as the literal Allegro calls.
void addDrawButtons(vantrel::GuiManager& gui, BITMAP* face) {
    gui.addButton(1, 20, 20, face);
    gui.addButton(2, 120, 30, 60, 20, nullptr);
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    gui.addButton(3, 40, 170, face);
    gui.buttons.back()->showBorder = true;
}

void drawLiterally(BITMAP* target, BITMAP* face) {
    const int white = makecol(255, 255, 255);
    draw_sprite(target, face, 20, 20);
    rect(target, 120, 30, 180, 50, white);
    textout_centre_ex(target, font, "OK", 150, 40, white, -1);
    draw_sprite(target, face, 40, 170);
    rect(target, 40, 170, 80, 200, white);
    show_mouse(target);
}

// draw() frame after frame onto a buffer that the host paints between frames, the pointer resting
// over a face, against the literal calls: the buffers end with the same pixels, pointer and all,
// what the pointer's hiding and showing again puts back under it included.
int compareDraw(BITMAP* face) {
    position_mouse(30, 30);
    rest(50);
    BITMAP* pictures[2];
    for (int i = 0; i < 2; ++i) {
        BITMAP* buffer = create_bitmap(kWidth, kHeight);
        vantrel::GuiManager gui(buffer);
        addDrawButtons(gui, face);
        for (int frame = 0; frame < 4; ++frame) {
            rectfill(buffer, 0, 0, kWidth - 1, kHeight - 1, makecol(frame * 60, 90, 200));
            if (i == 0) {
                gui.draw();
            } else {
                drawLiterally(buffer, face);
            }
            rest(30);
        }
        pictures[i] = create_bitmap(kWidth, kHeight);
        blit(buffer, pictures[i], 0, 0, 0, 0, kWidth, kHeight);
        show_mouse(nullptr);
        gui.buttons.clear();
        destroy_bitmap(buffer);
    }
    const int n = testing_support::differences(pictures[0], pictures[1]);
    destroy_bitmap(pictures[0]);
    destroy_bitmap(pictures[1]);
    return n;
}

// What the host does before frame i of a run, alike for both forms: nothing, drawing on the
// buffer, drawing on the screen, changing a button, moving the pointer, drawing on the screen
// only where a face covers it, writing the buffer's rows directly, changing a pixel of the face,
// changing a label in place; then nothing again, so that each frame meets rows the screen already
// holds and a frame composed from the same buttons as the two before.
void betweenFrames(vantrel::GuiManager& gui, BITMAP* face, int i) {
    switch (i % 11) {
        case 1:
            rectfill(gui.target, 100, 10, 300, 60, makecol(200, 30, 30));
            break;
        case 2:
            rectfill(screen, 0, 28, 200, 44, makecol(30, 200, 30));
            putpixel(screen, 130, 35, makecol(0, 0, 0));
            rectfill(screen, 0, 100, kWidth - 1, 104, makecol(30, 30, 200));
            break;
        case 3:
            gui.buttons.back()->x += 7;
            gui.buttons.back()->text = i % 12 == 3 ? "Go" : "OK";
            break;
        case 4:
            position_mouse(60 + 10 * i, 40 + 5 * i);
            rest(30);
            break;
        case 5:
            rectfill(screen, 25, 25, 50, 45, makecol(250, 250, 0));
            break;
        case 6:
            std::memset(gui.target->line[130] + 8, 0x55, 12);
            break;
        case 7:
            putpixel(face, 12, 12, i % 22 == 7 ? makecol(250, 0, 0) : makecol(0, 250, 0));
            break;
        case 8:
            gui.buttons[1]->text[0] = i % 22 == 8 ? 'o' : 'O';
            break;
        default:
            break;
    }
}

// FRAMES frames by draw_ex or by the plain calls from one picture on the screen, painted once,
// with the host's doings between them; the screen and the buffer after each frame, side by
// side in `pictures` (two bitmaps per frame).
void framesInARow(BITMAP* face, bool library, std::vector<BITMAP*>& pictures) {
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    vantrel::GuiManager gui(buffer);
    addDrawButtons(gui, face);
    position_mouse(150, 110);
    rest(50);
    paintScreen();
    putpixel(face, 12, 12, makecol(40, 90, 170));
    for (int i = 0; i < 44; ++i) {
        betweenFrames(gui, face, i);
        if (library) {
            gui.draw_ex();
        } else {
            clear_bitmap(buffer);
            gui.drawButtons();
            show_mouse(buffer);
            draw_sprite(screen, buffer, 0, 0);
            show_mouse(nullptr);
        }
        pictures.push_back(testing_support::screenCopy(kWidth, kHeight));
        pictures.push_back(create_bitmap(kWidth, kHeight));
        blit(buffer, pictures.back(), 0, 0, 0, 0, kWidth, kHeight);
    }
    gui.buttons.clear();
    destroy_bitmap(buffer);
}

// Frame after frame, the screen and the buffer after each draw_ex are those the plain calls
// leave; the pixels that differ, over all frames.
int compareInARow(BITMAP* face) {
    std::vector<BITMAP*> ours, plain;
    framesInARow(face, true, ours);
    framesInARow(face, false, plain);
    int n = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const int d = testing_support::differences(ours[i], plain[i]);
        if (d != 0) {
            std::printf("  frame %zu, the %s: %d pixels differ\n", i / 2,
                        i % 2 == 0 ? "screen" : "buffer", d);
        }
        n += d;
        destroy_bitmap(ours[i]);
        destroy_bitmap(plain[i]);
    }
    return n;
}

// Frames of draw_ex onto the window, once two have been drawn, with the host moving, widening and
// relabelling buttons, drawing on the buffer and moving the pointer between some of them: the
// allocations they make.
int framesAllocate(BITMAP* face) {
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    vantrel::GuiManager gui(buffer);
    addDrawButtons(gui, face);
    position_mouse(150, 110);
    rest(50);
    gui.draw_ex();
    gui.draw_ex();
    int asked = 0;
    {
        const testing_support::AllocationWatch watch;
        for (int i = 0; i < 30; ++i) {
            if (i % 3 == 0) {
                betweenFrames(gui, face, i % 11 == 6 ? 1 : i % 11);
                gui.buttons[1]->width += 4;
                gui.buttons[1]->x2 += 4;
            }
            gui.draw_ex();
        }
        asked = watch.asked();
    }
    gui.buttons.clear();
    destroy_bitmap(buffer);
    return asked;
}

// FRAMES calls of draw() onto a buffer while the pointer moves, the host painting it between
// frames: under ThreadSanitizer, the faces the library copies must not race with the pointer.
void drawMoving(int frames, BITMAP* face) {
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    vantrel::GuiManager gui(buffer);
    addDrawButtons(gui, face);
    for (int i = 0; i < frames; ++i) {
        gui.draw();
        rest(1);
    }
    show_mouse(nullptr);
    gui.buttons.clear();
    destroy_bitmap(buffer);
}

// Whether `shown` equals `background` with the pointer sprite drawn at (x, y) within the box
// from (left, top) to (right, bottom), both corners included, where the two differ.
bool pointerAt(BITMAP* shown, BITMAP* background, int x, int y, int left, int top, int right,
               int bottom) {
    BITMAP* expected = create_bitmap(right - left + 1, bottom - top + 1);
    blit(background, expected, left, top, 0, 0, expected->w, expected->h);
    draw_sprite(expected, mouse_sprite, x - left, y - top);
    bool same = true;
    for (int v = top; v <= bottom && same; ++v) {
        for (int u = left; u <= right && same; ++u) {
            same = getpixel(shown, u, v) == getpixel(expected, u - left, v - top);
        }
    }
    destroy_bitmap(expected);
    return same;
}

// Whether the screen's picture is `background` (the frame presented without the pointer) with
// the pointer sprite drawn into it once, wholly at one place, or not at all; `place` is where,
// or -1 when nowhere.
bool onePointer(BITMAP* shown, BITMAP* background, int& place) {
    place = -1;
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (getpixel(shown, x, y) != getpixel(background, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return true;
    }
    for (int y = bottom - mouse_sprite->h + 1; y <= top; ++y) {
        for (int x = right - mouse_sprite->w + 1; x <= left; ++x) {
            if (pointerAt(shown, background, x, y, left, top, right, bottom)) {
                place = y * kWidth + x;
                return true;
            }
        }
    }
    return false;
}

// FRAMES frames presented while the pointer moves; the number that are not whole. `moves` counts
// the frames whose pointer is elsewhere than in the frame before.
int tornFrames(bool library, int frames, BITMAP* face, int& moves) {
    const Layout l = {"moving", kWidth, kHeight, false, false, false, false, false, false};
    BITMAP* buffer = create_bitmap(kWidth, kHeight);
    vantrel::GuiManager gui(buffer);
    gui.addButton(1, 20, 20, face);
    gui.addButton(2, 120, 30, 60, 20, nullptr);
    gui.buttons.back()->text = "OK";
    gui.buttons.back()->showText = true;
    BITMAP* background = create_bitmap(kWidth, kHeight);
    int torn = 0;
    int last = -1;
    moves = 0;
    for (int i = 0; i < frames; ++i) {
        frame(gui, l, library);
        BITMAP* shown = testing_support::screenCopy(kWidth, kHeight);
        paintScreen();
        clear_bitmap(buffer);
        gui.drawButtons();
        draw_sprite(screen, buffer, 0, 0);
        blit(screen, background, 0, 0, 0, 0, kWidth, kHeight);
        int place = -1;
        torn += !onePointer(shown, background, place);
        moves += place != last;
        last = place;
        destroy_bitmap(shown);
    }
    destroy_bitmap(background);
    gui.buttons.clear();
    destroy_bitmap(buffer);
    return torn;
}

bool startWindow(int depth) {
    if (!testing_support::openWindow(depth, kWidth, kHeight)) {
        return false;
    }
    if (!testing_support::pointerInWindow()) {
        std::fprintf(stderr, "%d-bit: Allegro draws no pointer into the frame\n", depth);
        return false;
    }
    return true;
}

BITMAP* makeFace() {
    BITMAP* face = create_bitmap(40, 30);
    clear_to_color(face, makecol(40, 90, 170));
    circlefill(face, 0, 0, 8, bitmap_mask_color(face));
    return face;
}

int moving(const std::string& mode, int frames) {
    const bool library = mode == "library";
    int failed = 0;
    for (int depth : {8, 32}) {
        if (!startWindow(depth)) {
            return 1;
        }
        BITMAP* face = makeFace();
        if (mode == "draw") {
            drawMoving(frames, face);
            std::printf("%d-bit, draw, pointer moving: %d frames\n", depth, frames);
            destroy_bitmap(face);
            continue;
        }
        int moves = 0;
        const int torn = tornFrames(library, frames, face, moves);
        std::printf("%d-bit, %s, pointer moving: %d of %d frames torn, pointer moved in %d\n",
                    depth, library ? "draw_ex" : "plain calls", torn, frames, moves);
        failed += library && torn != 0;
        destroy_bitmap(face);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!testing_support::startAllegro("vantrel_present_window")) {
        return 1;
    }
    if (argc == 4 && std::string(argv[1]) == "moving") {
        return moving(argv[2], std::atoi(argv[3]));
    }
    const Layout layouts[] = {
        {"buffer of the screen's size", kWidth, kHeight, false, false, false, false, false, false},
        {"an outline in the mask colour", kWidth, kHeight, false, true, false, false, false, false},
        {"a clipped screen", kWidth, kHeight, true, true, false, false, false, false},
        {"a smaller buffer", 200, 150, false, false, false, false, false, false},
        {"a sub-bitmap buffer", kWidth, kHeight, false, false, true, false, false, false},
        {"a clipped buffer", kWidth, kHeight, false, true, false, true, false, false},
        {"a font of the host's own", kWidth, kHeight, false, false, false, false, true, false},
        {"after draw() onto the buffer", kWidth, kHeight, false, false, false, false, false, true},
    };
    int failed = 0;
    for (int depth : {8, 15, 16, 24, 32}) {
        if (!startWindow(depth)) {
            return 1;
        }
        BITMAP* face = makeFace();
        for (const Layout& l : layouts) {
            const int n = compare(l, face);
            std::printf("%d-bit, %s: %d pixels differ\n", depth, l.what, n);
            failed += n != 0;
        }
        const int drawn = compareDraw(face);
        std::printf("%d-bit, draw() frame after frame, the pointer shown: %d pixels differ\n",
                    depth, drawn);
        failed += drawn != 0;
        const int inARow = compareInARow(face);
        std::printf(
            "%d-bit, draw_ex frame after frame, the host drawing between: %d pixels "
            "differ\n",
            depth, inARow);
        failed += inARow != 0;
        const int allocations = framesAllocate(face);
        std::printf("%d-bit, draw_ex frame after frame: %d allocations\n", depth, allocations);
        failed += allocations != 0;
        destroy_bitmap(face);
    }
    return failed == 0 ? 0 : 1;
}
