// SPDX-License-Identifier: Zlib
// The cases that run without a display: the mouse is set by hand and nothing is presented.
#include <benchmark/benchmark.h>

#include <chrono>

#include <vantrel/FocusTracker.h>

#include "Bench.h"
#include "Literal.h"
#include "Memory.h"
#include "World.h"

namespace {

// The library's poll against the literal one in the world of N varied buttons; `visited` is
// about how many buttons the library's poll looks at.
void poll(benchmark::State& state, const Case& c, World& w, int visited) {
    const int n = static_cast<int>(w.gui.buttons.size());
    alternate(
        state, c,
        {repeated(batchFor(visited, 1), [&] { return w.gui.checkButtons(); }),
         repeated(batchFor(n, 1), [&] { return testing_support::literalCheckButtons(w.gui); })});
}

}  // namespace

void pollIdle(benchmark::State& state, const Case& c, Frame f, int n) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    w.pointAtMiddle(0);
    poll(state, c, w, 1);
}

void pollHeld(benchmark::State& state, const Case& c, Frame f, int n) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    w.pointAtMiddle(1);
    poll(state, c, w, n / 2 + 1);
}

void pollHeldOverNone(benchmark::State& state, const Case& c, Frame f, int n) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    w.pointAtNothing(1);
    poll(state, c, w, n);
}

void drawCase(benchmark::State& state, const Case& c, Frame f, int n) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    const int batch = batchFor(n, 16);
    alternate(state, c, {repeated(batch, [&] { w.gui.draw(); }), repeated(batch, [&] {
                             drawByHand(w.gui.buttons, w.buffer);
                         })});
}

// The world is made at the case's depth and dropped again, so that no other case meets a world
// of another depth.
void drawDepthCase(benchmark::State& state, const Case& c, Frame f, int bits) {
    dropWorlds();
    set_color_depth(bits);
    if (bits == 8) {
        set_palette(default_palette);
    }
    drawCase(state, c, f, 256);
    dropWorlds();
    set_color_depth(32);
}

namespace {

// The focus tracker against one pass of getButtonAt over the whole list (the pointer over no
// button), in the world of N varied buttons with the middle one focused. `controls` gives the
// controls of each call in turn.
template <typename Controls>
void focus(benchmark::State& state, const Case& c, Frame f, int n, int visited, Controls controls) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    w.pointAtNothing(0);
    FocusTracker tracker;
    tracker.followPointer = false;
    tracker.update(w.gui, NavInput{});
    tracker.focus(w.middle().id);
    long call = 0;
    alternate(state, c,
              {repeated(batchFor(visited, 1),
                        [&] { return tracker.update(w.gui, controls(call++)).click; }),
               repeated(batchFor(n, 1), [&] { return w.gui.getButtonAt(mouse_x, mouse_y); })});
}

}  // namespace

void focusIdle(benchmark::State& state, const Case& c, Frame f, int n) {
    focus(state, c, f, n, 1, [](long) { return NavInput{}; });
}

// Down and up pressed in turn, the one let go as the other goes down: every call is a move.
void focusMove(benchmark::State& state, const Case& c, Frame f, int n) {
    focus(state, c, f, n, n, [](long call) {
        NavInput in{};
        in.down = call % 2 == 0;
        in.up = call % 2 != 0;
        return in;
    });
}

// Every button matches, so the whole list goes in one call.
void removeCase(benchmark::State& state, const Case& c, Frame, int n) {
    GuiManager gui(nullptr);
    gui.buttons.reserve(static_cast<std::size_t>(n));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            gui.addButton(7, i, i, 10, 10, nullptr);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        gui.removeButton(7);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters[c.contenders[0]] = total / static_cast<double>(state.iterations());
}

// Batches of additions to a fresh list, the list's growth included; the figure is per call.
void addCase(benchmark::State& state, const Case& c, Frame, int n) {
    double total = 0;
    for (auto _ : state) {
        GuiManager gui(nullptr);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            gui.addButton(i, i, i, 10, 10, nullptr);
        }
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters[c.contenders[0]] = total / (static_cast<double>(state.iterations()) * n);
}

void memoryCase(benchmark::State& state, const Case&, Frame, int n) {
    for (auto _ : state) {
        const MemoryFigures m = measureMemory("/proc/self/exe", n);
        state.counters["button_size"] = static_cast<double>(m.buttonSize);
        state.counters["heap_per_button"] = m.heapPerButton;
        state.counters["heap_per_long_label"] = m.heapPerLongLabel;
        state.counters["heap_per_loaded_button"] = m.heapPerLoadedButton;
        state.counters["peak_before_kib"] = static_cast<double>(m.peakBeforeKiB);
        state.counters["peak_after_kib"] = static_cast<double>(m.peakAfterKiB);
    }
}
