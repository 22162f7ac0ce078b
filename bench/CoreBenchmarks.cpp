// SPDX-License-Identifier: Zlib
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "Benchmarks.h"
#include "World.h"

// Measures the library's poll, drawing, removal and addition without a display, and supplies the
// sizes, naming, timing and alternation that the GUI benchmarks use too. The comparing bodies
// fetch a world, set up the global mouse or screen if they need it, and pass two closures to
// alternate, which reports through counters. Removal and addition have no rival, so there the
// benchmark's own clock gives the figure, and set-up is kept out of it by pausing.
const Frame kFrames[2] = {{640, 480}, {1920, 1080}};
// A const array is normally private to its file; the extern declarations in Benchmarks.h let
// GuiBenchmarks.cpp link to it.
const int kCounts[5] = {1, 16, 256, 4096, 65536};
const int kRemoveCounts[5] = {1000, 3000, 10000, 30000, 100000};

namespace {

// Under SYSTEM_NONE there is no graphics mode, so draw_ex() presents onto a memory bitmap of the
// frame's size.
void useFakeScreen(int w, int h) {
    static BITMAP* fake = nullptr;
    // The bitmap is kept between calls and replaced only when the size changes. A new one holds
    // arbitrary pixels, hence the clearing.
    if (fake == nullptr || fake->w != w || fake->h != h) {
        if (fake != nullptr) {
            destroy_bitmap(fake);
        }
        fake = create_bitmap(w, h);
        clear_bitmap(fake);
    }
    screen = fake;
}

void pressAt(int x, int y) {
    mouse_x = x;
    mouse_y = y;
    mouse_b = 1;
}

// Enough calls per timing that the clock's own cost does not count.
int batchFor(int n, int perButtonGuess) {
    // 256 buttons with a guess of 1 give 16 calls; the lower limit of 1 takes over once the
    // product exceeds 4096.
    return std::max(1, 4096 / (n * perButtonGuess));
}

void check(benchmark::State& state, int n) {
    World& w = world(n, 640, 480, Mix::Varied);
    pressAt(w.pointerX(), w.pointerY());
    const int batch = batchFor(n, 1);
    alternate(state, batch,
              {{"vantrel", repeated(batch, [&] { return w.gui.checkButtons(); })},
               {"baseline", repeated(batch, [&] { return checkByHand(w.gui.buttons); })}});
}

void draw(benchmark::State& state, int n, Frame f) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    const int batch = batchFor(n, 16);
    alternate(state, batch,
              {{"vantrel", repeated(batch, [&] { w.gui.draw(); })},
               {"baseline", repeated(batch, [&] { drawByHand(w.gui.buttons, w.buffer); })}});
}

// The screen must be in place before the first call. The 1 given to alternate has to agree with
// the 1 in each closure.
void drawEx(benchmark::State& state, int n, Frame f) {
    World& w = world(n, f.w, f.h, Mix::Varied);
    useFakeScreen(f.w, f.h);
    alternate(state, 1,
              {{"vantrel", repeated(1, [&] { w.gui.draw_ex(); })},
               {"baseline", repeated(1, [&] { drawExByHand(w.gui.buttons, w.buffer); })}});
}

// Every button matches, so the whole list goes in one call.
void removeAll(benchmark::State& state, int n) {
    GuiManager gui(nullptr);
    gui.buttons.reserve(n);
    for (auto _ : state) {
        // Refilling the list is not timed. The figure is the time of one call that removes all n
        // buttons, not the time per button.
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            gui.addButton(7, i, i, 10, 10, nullptr);
        }
        state.ResumeTiming();
        gui.removeButton(7);
    }
}

// Batches of additions to a fresh list, the list's growth included.
void add(benchmark::State& state) {
    const int batch = 1000;
    for (auto _ : state) {
        GuiManager gui(nullptr);
        for (int i = 0; i < batch; ++i) {
            gui.addButton(i, i, i, 10, 10, nullptr);
        }
        // Destroying the buttons is not timed, but the manager itself goes at the end of the
        // scope, after timing has resumed.
        state.PauseTiming();
        gui.buttons.clear();
        state.ResumeTiming();
    }
    // An iteration's time covers 1000 additions; the item count yields a rate per single addition.
    state.SetItemsProcessed(state.iterations() * batch);
}

}  // namespace

// Registers 31 benchmarks: 5 for check, 10 each for draw and draw_ex, 5 for remove and 1 for add,
// whose name repeats the batch set in its body.
void registerCoreBenchmarks(const Timing& t) {
    for (int n : kCounts) {
        configure(benchmark::RegisterBenchmark(benchName("check", kFrames[0], n).c_str(), check, n),
                  t);
    }
    for (const Frame& f : kFrames) {
        for (int n : kCounts) {
            configure(benchmark::RegisterBenchmark(benchName("draw", f, n).c_str(), draw, n, f), t);
            configure(
                benchmark::RegisterBenchmark(benchName("draw_ex", f, n).c_str(), drawEx, n, f), t);
        }
    }
    for (int n : kRemoveCounts) {
        configure(
            benchmark::RegisterBenchmark(benchName("remove", Frame{0, 0}, n).c_str(), removeAll, n),
            t);
    }
    configure(benchmark::RegisterBenchmark(benchName("add", Frame{0, 0}, 1000).c_str(), add), t);
}

std::string benchName(const char* what, Frame f, int n) {
    return std::string(what) + "/" + std::to_string(f.w) + "x" + std::to_string(f.h) + "/" +
           std::to_string(n);
}

// `batch` must be the number of calls each contender's closure makes, since every total is divided
// by it.
void alternate(benchmark::State& state, int batch, const std::vector<Contender>& contenders) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> total(contenders.size(), 0);
    // Every order in turn, so that each contender follows each other one equally often.
    std::vector<std::size_t> order(contenders.size());
    std::iota(order.begin(), order.end(), 0);
    for (auto _ : state) {
        for (std::size_t c : order) {
            const Clock::time_point start = Clock::now();
            contenders[c].call();
            total[c] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
        // After the last order this wraps round to the first, so two contenders simply swap places
        // every iteration, and three go through 6 orders.
        std::next_permutation(order.begin(), order.end());
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    for (std::size_t c = 0; c < contenders.size(); ++c) {
        state.counters[contenders[c].name] = total[c] / calls;
    }
}

void configure(benchmark::internal::Benchmark* b, const Timing& t, bool slow) {
    b->Unit(benchmark::kNanosecond)
        ->MinTime(slow ? t.minSecondsSlow : t.minSeconds)
        ->Repetitions(t.repetitions);
    // Shows mean, median and the like in place of every repetition; a single run has nothing to
    // aggregate.
    if (t.repetitions > 1) {
        b->ReportAggregatesOnly(true);
    }
}
