// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_BENCHMARKS_H
#define VANTREL_BENCH_BENCHMARKS_H

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// How long and how often each benchmark runs.
struct Timing {
    double minSeconds;
    int repetitions;
    // The least time for the slowest cases, so that they still run every order of contenders.
    double minSecondsSlow;
};

// Benchmarks named CASE/WxH/N. Those that compare implementations take turns between them in
// every iteration and report each one's nanoseconds per call as a counter named after it:
// vantrel, baseline, allegro.

// The library against the hand-written baseline, and its scale: runs under SYSTEM_NONE with a
// memory bitmap standing in for the screen.
void registerCoreBenchmarks(const Timing& timing);
// The library against Allegro's own dialog objects: needs a real system with a graphics mode.
void registerGuiBenchmarks(const Timing& timing);

// A frame size.
struct Frame {
    int w, h;
};

// CASE/WxH/N.
std::string benchName(const char* what, Frame f, int n);
// Applies the timing, in nanoseconds, to a registered benchmark; `slow` for the slowest cases.
void configure(benchmark::internal::Benchmark* b, const Timing& timing, bool slow = false);

// One of the implementations that a benchmark compares: `call` makes `batch` calls.
struct Contender {
    const char* name;
    std::function<void()> call;
};
// Times the contenders in turn, in a new order every iteration so that neither drift nor what the
// previous one left in the caches favours one, and reports each one's nanoseconds per call.
void alternate(benchmark::State& state, int batch, const std::vector<Contender>& contenders);

// A contender's call: `batch` calls of `f`, each result kept from the optimiser.
template <typename F>
std::function<void()> repeated(int batch, F f) {
    return [batch, f] {
        for (int i = 0; i < batch; ++i) {
            if constexpr (std::is_void<decltype(f())>::value) {
                f();
                benchmark::ClobberMemory();
            } else {
                benchmark::DoNotOptimize(f());
            }
        }
    };
}

// Frame sizes measured.
extern const Frame kFrames[2];
// Button counts measured for the per-frame cases.
extern const int kCounts[5];
// Button counts measured for removal.
extern const int kRemoveCounts[5];

#endif
