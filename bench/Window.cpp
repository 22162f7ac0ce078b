// SPDX-License-Identifier: Zlib
// The cases that need a real window and a real mouse, whose pointer Allegro draws into the frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <vantrel/FrameOnScreen.h>

#include "Bench.h"
#include "Literal.h"
#include "RealPointer.h"
#include "World.h"

namespace {

// The graphics mode for a frame and depth, with the X pointer moved into its window.
bool useMode(benchmark::State& state, Frame f, int bits) {
    if (screen != nullptr && SCREEN_W == f.w && SCREEN_H == f.h &&
        bitmap_color_depth(screen) == bits) {
        return true;
    }
    dropWorlds();
    set_color_depth(bits);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, f.w, f.h, 0, 0) != 0) {
        state.SkipWithError("no graphics mode");
        return false;
    }
    if (!testing_support::pointerInWindow()) {
        state.SkipWithError("no mouse pointer in the window (is xdotool installed?)");
        return false;
    }
    return true;
}

// The pointer at the middle button's centre, seen by the mouse driver.
void pointAtMiddle(const World& w, int mouseButtons) {
    position_mouse(w.middle().x + w.middle().width / 2, w.middle().y + w.middle().height / 2);
    rest(20);
    mouse_b = mouseButtons;
}

// A memory bitmap of the window's size and depth standing in for the screen, so that a present
// costs a copy between memory bitmaps, as the memset and memcpy it is measured against do.
class MemoryScreen {
public:
    MemoryScreen() : real_(screen), standIn_(create_bitmap(SCREEN_W, SCREEN_H)) {
        clear_bitmap(standIn_);
        screen = standIn_;
    }
    ~MemoryScreen() {
        screen = real_;
        destroy_bitmap(standIn_);
    }
    MemoryScreen(const MemoryScreen&) = delete;
    MemoryScreen& operator=(const MemoryScreen&) = delete;

private:
    BITMAP* real_;
    BITMAP* standIn_;
};

// The rows of one bitmap, as memset and memcpy see them.
std::size_t rowBytes(BITMAP* b) {
    return static_cast<std::size_t>(b->w) *
           static_cast<std::size_t>((bitmap_color_depth(b) + 7) / 8);
}
void clearRows(BITMAP* b) {
    for (int y = 0; y < b->h; ++y) {
        std::memset(b->line[y], 0, rowBytes(b));
    }
}
void copyRows(BITMAP* from, BITMAP* to) {
    for (int y = 0; y < from->h; ++y) {
        std::memcpy(to->line[y], from->line[y], rowBytes(from));
    }
}

// A dialog object drawing its bitmap as a vantrel face is drawn, mask colour left out.
int spriteProc(int msg, DIALOG* d, int) {
    if (msg == MSG_DRAW) {
        draw_sprite(gui_get_screen(), static_cast<BITMAP*>(d->dp), d->x, d->y);
    }
    return D_O_K;
}

// The world's image buttons as Allegro dialog objects of one kind.
struct Dialog {
    Dialog(const World& w, DIALOG_PROC proc) {
        for (const auto& p : w.gui.buttons) {
            const Button& b = *p;
            objects.push_back({proc, b.x, b.y, b.image->w, b.image->h, makecol(255, 255, 255), 0, 0,
                               0, 0, 0, b.image, nullptr, nullptr});
        }
        objects.push_back({nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr});
    }
    // A frame as a host of the dialog draws it into the back buffer and presents it.
    void frame(BITMAP* buffer) {
        int which = 0;
        clear_bitmap(buffer);
        dialog_message(objects.data(), MSG_DRAW, 0, &which);
        show_mouse(buffer);
        draw_sprite(screen, buffer, 0, 0);
        show_mouse(nullptr);
    }
    std::vector<DIALOG> objects;
};

// The world's buttons as d_button_proc objects of the same rectangles and labels, drawn by
// Allegro's dialog player into the back buffer `into`: what a host of Allegro's own GUI would
// pick.
struct ButtonDialog {
    ButtonDialog(const World& w, BITMAP* into) : labels(w.gui.buttons.size()) {
        for (std::size_t i = 0; i < w.gui.buttons.size(); ++i) {
            const Button& b = *w.gui.buttons[i];
            labels[i] = b.text;
            objects.push_back({d_button_proc, b.x, b.y, b.width + 1, b.height + 1, b.borderColor, 0,
                               0, 0, 0, 0, &labels[i][0], nullptr, nullptr});
        }
        objects.push_back({nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr});
        gui_set_screen(into);
        clear_bitmap(into);
        player = init_dialog(objects.data(), -1);
        update_dialog(player);
    }
    ~ButtonDialog() {
        shutdown_dialog(player);
        gui_set_screen(nullptr);
    }
    ButtonDialog(const ButtonDialog&) = delete;
    ButtonDialog& operator=(const ButtonDialog&) = delete;

    // A frame of a double-buffered host: the dialog updated in the buffer, which goes to the
    // screen with the pointer.
    void frame(BITMAP* buffer) {
        update_dialog(player);
        show_mouse(buffer);
        blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h);
        show_mouse(nullptr);
    }
    std::vector<std::string> labels;
    std::vector<DIALOG> objects;
    DIALOG_PLAYER* player;
};

// The dialog player's search for the object under the mouse: every object whose rectangle holds
// the pointer and that is neither hidden nor disabled is asked whether it wants the mouse; the
// last that does wins.
int findMouseObject(DIALOG* d) {
    int found = -1;
    for (int c = 0; d[c].proc != nullptr; ++c) {
        const int mx = gui_mouse_x();
        const int my = gui_mouse_y();
        if (mx >= d[c].x && my >= d[c].y && mx < d[c].x + d[c].w && my < d[c].y + d[c].h &&
            !(d[c].flags & (D_HIDDEN | D_DISABLED))) {
            if (!(object_message(&d[c], MSG_WANTMOUSE, 0) & D_DONTWANTMOUSE)) {
                found = c;
            }
        }
    }
    return found;
}

// Runs `body` on the world of N buttons in a window of the frame's size and depth, if there is
// one.
template <typename Body>
void inWindow(benchmark::State& state, Frame f, int bits, int n, Mix mix, Body body) {
    if (useMode(state, f, bits)) {
        body(world(n, f.w, f.h, mix));
    }
}

}  // namespace

void frameLimits(benchmark::State& state, const Case& c, Frame f, int bits) {
    inWindow(state, f, bits, 1, Mix::Varied, [&](World& w) {
        const MemoryScreen memoryScreen;
        pointAtMiddle(w, 0);
        BITMAP* buffer = w.buffer;
        alternate(state, c,
                  {repeated(1, [&] { w.gui.draw_ex(); }),
                   repeated(1, [&] { drawExByHand(w.gui.buttons, buffer); }),
                   repeated(1, [&] { copyRows(buffer, screen); }),
                   repeated(1, [&] { clearRows(buffer); }),
                   repeated(1,
                            [&] {
                                clearRows(buffer);
                                copyRows(buffer, screen);
                            }),
                   repeated(1, [&] { clear_bitmap(buffer); }),
                   repeated(1, [&] { blit(buffer, screen, 0, 0, 0, 0, buffer->w, buffer->h); }),
                   repeated(1, [&] { draw_sprite(screen, buffer, 0, 0); })});
    });
}

void drawExCase(benchmark::State& state, const Case& c, Frame f, int n) {
    inWindow(state, f, 32, n, Mix::Varied, [&](World& w) {
        const MemoryScreen memoryScreen;
        pointAtMiddle(w, 0);
        BITMAP* buffer = w.buffer;
        alternate(state, c,
                  {repeated(1, [&] { w.gui.draw_ex(); }),
                   repeated(1, [&] { drawExByHand(w.gui.buttons, buffer); }), repeated(1, [&] {
                       clearRows(buffer);
                       copyRows(buffer, screen);
                   })});
    });
}

// The pointer rests at the middle button for the window part; for the moving part xdotool moves
// it meanwhile. Each row also reports the share of the frame's rows that a button reaches.
void windowScene(benchmark::State& state, const Case& c, Frame f, int scene) {
    const Mix mix = scene == kEveryRow  ? Mix::LeftColumn
                    : scene == kCovered ? Mix::Tiles
                                        : Mix::Varied;
    inWindow(state, f, c.bits, scene, mix, [&](World& w) {
        if (c.part == Part::Window) {
            pointAtMiddle(w, 0);
        }
        BITMAP* buffer = w.buffer;
        alternate(state, c, {repeated(1, [&] { w.gui.draw_ex(); }), repeated(1, [&] {
                                 drawExByHand(w.gui.buttons, buffer);
                             })});
        state.counters["button_rows"] = w.rowsWithButtons();
    });
}

void dialogFrame(benchmark::State& state, const Case& c, Frame f, int n) {
    inWindow(state, f, 32, n, Mix::ImagesOnly, [&](World& w) {
        Dialog icons(w, d_icon_proc);
        Dialog sprites(w, spriteProc);
        gui_set_screen(w.buffer);
        pointAtMiddle(w, 0);
        alternate(
            state, c,
            {repeated(1, [&] { w.gui.draw_ex(); }), repeated(1, [&] { icons.frame(w.buffer); }),
             repeated(1, [&] { sprites.frame(w.buffer); })});
        gui_set_screen(nullptr);
    });
}

void dialogHit(benchmark::State& state, const Case& c, Frame f, int n) {
    inWindow(state, f, 32, n, Mix::ImagesOnly, [&](World& w) {
        Dialog icons(w, d_icon_proc);
        pointAtMiddle(w, 1);
        const int batch = batchFor(n, 1);
        alternate(state, c,
                  {repeated(batchFor(n / 2 + 1, 1), [&] { return w.gui.checkButtons(); }),
                   repeated(batch, [&] { return testing_support::literalCheckButtons(w.gui); }),
                   repeated(batch, [&] { return findMouseObject(icons.objects.data()); })});
        mouse_b = 0;
    });
}

// What a host loop built on Allegro's dialog player pays per frame with the pointer resting over
// an object: one update_dialog() call, timed after the first, which waits for the display.
void dialogUpdate(benchmark::State& state, const Case& c, Frame f, int n) {
    inWindow(state, f, 32, n, Mix::ImagesOnly, [&](World& w) {
        Dialog icons(w, d_icon_proc);
        pointAtMiddle(w, 0);
        DIALOG_PLAYER* player = init_dialog(icons.objects.data(), -1);
        for (int warm = 0; warm < 3; ++warm) {
            update_dialog(player);
        }
        alternate(state, c,
                  {repeated(batchFor(1, 1), [&] { return w.gui.checkButtons(); }),
                   repeated(1, [&] { return update_dialog(player); })});
        shutdown_dialog(player);
    });
}

// Sixteen outline faces with labels whose sides reach every row, presented onto the window: the
// library after whichever contender went before (whose picture the window holds), the library
// after a frame of its own (nothing changed since), the library with a button moved since its
// last frame (composed again), the literal calls twice (their ratio is the
// noise band), the bare transfer of the buffer, and the same buttons as Allegro's d_button_proc
// objects, double-buffered.
void buttonDialogFrame(benchmark::State& state, const Case& c, Frame f, int bits) {
    inWindow(state, f, bits, 16, Mix::OutlineLabels, [&](World& w) {
        BITMAP* buffer = w.buffer;
        BITMAP* peerBuffer = create_bitmap(f.w, f.h);
        {
            ButtonDialog dialog(w, peerBuffer);
            position_mouse(f.w - 20, f.h / 2);
            rest(20);
            Turn unchanged = repeated(1, [&] { w.gui.draw_ex(); });
            unchanged.before = [&] { w.gui.draw_ex(); };
            // One button moved a pixel since the last frame, so that the frame is composed again;
            // it is moved back, and the frame shown as it was, before the next turn.
            Turn changed = repeated(1, [&] { w.gui.draw_ex(); });
            const auto move = [&w](int by) {
                Button& b = *w.gui.buttons.front();
                b.x += by;
                b.x2 += by;
            };
            changed.before = [&] {
                w.gui.draw_ex();
                move(1);
            };
            changed.after = [&] {
                move(-1);
                for (int i = 0; i < 3; ++i) {
                    w.gui.draw_ex();
                }
            };
            alternate(state, c,
                      {repeated(1, [&] { w.gui.draw_ex(); }), unchanged, changed,
                       repeated(1, [&] { drawExByHand(w.gui.buttons, buffer); }),
                       repeated(1, [&] { drawExByHand(w.gui.buttons, buffer); }),
                       repeated(1, [&] { blit(buffer, screen, 0, 0, 0, 0, f.w, f.h); }),
                       repeated(1, [&] { dialog.frame(peerBuffer); })});
        }
        destroy_bitmap(peerBuffer);
    });
}

// The idle poll with the pointer resting over no button and no mouse button held, against
// update_dialog() of the same buttons as d_button_proc objects with no input.
void buttonDialogIdle(benchmark::State& state, const Case& c, Frame f, int n) {
    inWindow(state, f, 32, n, Mix::OutlineLabels, [&](World& w) {
        ButtonDialog dialog(w, w.buffer);
        position_mouse(f.w - 20, f.h / 2);
        rest(20);
        alternate(state, c,
                  {repeated(batchFor(1, 1), [&] { return w.gui.checkButtons(); }),
                   repeated(1, [&] { return update_dialog(dialog.player); })});
    });
}

// A 160x120 frame of 16 buttons shown four times as large in the 640x480 window: the library
// against stretch_blit and the pointer drawn by hand, twice for the noise band.
void scaledFrame(benchmark::State& state, const Case& c, Frame f, int bits) {
    const int scale = 4;
    if (!useMode(state, f, bits)) {
        return;
    }
    World& w = world(16, f.w / scale, f.h / scale, Mix::Varied);
    vantrel::setFrameOnScreen(0, 0, scale);
    position_mouse(f.w / 2, f.h / 2);
    rest(20);
    BITMAP* buffer = w.buffer;
    alternate(state, c,
              {repeated(1, [&] { w.gui.draw_ex_scaled(); }),
               repeated(1, [&] { drawScaledByHand(w.gui.buttons, buffer, scale); }),
               repeated(1, [&] { drawScaledByHand(w.gui.buttons, buffer, scale); })});
    vantrel::setFrameOnScreen(0, 0, 1);
}
