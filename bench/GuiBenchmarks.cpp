// SPDX-License-Identifier: Zlib
#include <benchmark/benchmark.h>

#include <algorithm>

#include <vector>

#include "Benchmarks.h"
#include "World.h"

namespace {

// The graphics mode for a frame, set when a benchmark of another frame size comes first.
bool useMode(int w, int h) {
    if (screen != nullptr && SCREEN_W == w && SCREEN_H == h) {
        return true;
    }
    dropWorlds();
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0;
}

// The same image buttons as Allegro dialog objects, with a player for them.
struct Dialog {
    explicit Dialog(const World& w) {
        for (const auto& p : w.gui.buttons) {
            const Button& b = *p;
            objects.push_back({d_icon_proc, b.x, b.y, b.image->w, b.image->h,
                               makecol(255, 255, 255), 0, 0, 0, 0, 0, b.image, nullptr, nullptr});
        }
        objects.push_back({nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr});
        player = init_dialog(objects.data(), -1);
    }
    ~Dialog() {
        shutdown_dialog(player);
        gui_set_screen(nullptr);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    std::vector<DIALOG> objects;
    DIALOG_PLAYER* player;
};

// The pointer over the middle button of the list, at its centre, and let the mouse driver see it.
void pointAtMiddleButton(const World& w, int buttons) {
    const Button& b = *w.gui.buttons[w.gui.buttons.size() / 2];
    position_mouse(b.x + 16, b.y + 12);
    rest(20);
    mouse_b = buttons;
}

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

// The world of N image buttons in a window of the frame's size, or null when there is no such
// graphics mode.
World* imageWorld(benchmark::State& state, int n, Frame f) {
    if (!useMode(f.w, f.h)) {
        state.SkipWithError("no graphics mode");
        return nullptr;
    }
    return &world(n, f.w, f.h, Mix::ImagesOnly);
}

void frame(benchmark::State& state, int n, Frame f) {
    World* ready = imageWorld(state, n, f);
    if (ready == nullptr) {
        return;
    }
    World& w = *ready;
    Dialog dialog(w);
    gui_set_screen(w.buffer);
    pointAtMiddleButton(w, 0);
    alternate(state, 1,
              {{"vantrel", repeated(1, [&] { w.gui.draw_ex(); })},
               {"baseline", repeated(1, [&] { drawExByHand(w.gui.buttons, w.buffer); })},
               {"allegro", repeated(1, [&] {
                    clear_bitmap(w.buffer);
                    broadcast_dialog_message(MSG_DRAW, 0);
                    show_mouse(w.buffer);
                    draw_sprite(screen, w.buffer, 0, 0);
                    show_mouse(nullptr);
                })}});
}

void hit(benchmark::State& state, int n, Frame f) {
    World* ready = imageWorld(state, n, f);
    if (ready == nullptr) {
        return;
    }
    World& w = *ready;
    Dialog dialog(w);
    pointAtMiddleButton(w, 1);
    const int batch = std::max(1, 4096 / n);
    alternate(
        state, batch,
        {{"vantrel", repeated(batch, [&] { return w.gui.checkButtons(); })},
         {"baseline", repeated(batch, [&] { return checkByHand(w.gui.buttons); })},
         {"allegro", repeated(batch, [&] { return findMouseObject(dialog.objects.data()); })}});
    mouse_b = 0;
}

// What a host loop built on Allegro's dialog player pays per frame with the pointer resting over
// an object: one update_dialog() call.
void update(benchmark::State& state, int n, Frame f) {
    World* ready = imageWorld(state, n, f);
    if (ready == nullptr) {
        return;
    }
    World& w = *ready;
    Dialog dialog(w);
    pointAtMiddleButton(w, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(update_dialog(dialog.player));
    }
}

}  // namespace

void registerGuiBenchmarks(const Timing& t) {
    for (const Frame& f : kFrames) {
        for (int n : kCounts) {
            configure(
                benchmark::RegisterBenchmark(benchName("gui_frame", f, n).c_str(), frame, n, f), t,
                true);
            configure(benchmark::RegisterBenchmark(benchName("gui_hit", f, n).c_str(), hit, n, f),
                      t);
            configure(
                benchmark::RegisterBenchmark(benchName("gui_update", f, n).c_str(), update, n, f),
                t);
        }
    }
}
