// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_BENCH_H
#define VANTREL_BENCH_BENCH_H

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// A frame size.
struct Frame {
    int w, h;
};

// Which process runs a case: "core" under SYSTEM_NONE, with the mouse set by hand and a memory
// bitmap for the screen; "window" in a real window with a real mouse pointer; "moving" in a real
// window while xdotool moves the pointer (bench/run does that).
enum class Part { Core, Window, Moving };

struct Case;
// A case's body for one frame and one value of its parameter.
using CaseBody = void (*)(benchmark::State&, const Case&, Frame, int);

// One benchmark case, measured at every frame and every value of its parameter, under the name
// NAME/WxH/VALUE. It reports nanoseconds per call for each of its contenders, as counters named
// after them. The report is made from this table too, so every case it lists needs a figure.
struct Case {
    const char* name;
    Part part;
    // What the case measures, a line of the report.
    const char* what;
    std::vector<Frame> frames;
    // What the parameter is ("N" for a number of buttons, "bits" for a colour depth) and its
    // values.
    const char* parameter;
    std::vector<int> values;
    std::vector<const char*> contenders;
    CaseBody body;
    // The colour depth of a window case whose parameter is not "bits".
    int bits = 32;
};

// The scenes of the window cases whose parameter is "scene": N buttons spread over the frame for
// the values below 1000, and these two.
constexpr int kEveryRow = 1000;  // image faces down the left edge, every row of the frame drawn
constexpr int kCovered = 2000;   // image faces tiling the whole frame

// Every case, in the order the report shows them.
const std::vector<Case>& cases();

// A graphics mode.
struct Mode {
    Frame frame;
    int bits;
};

// Registers the cases of one part; for the window part only those of one graphics mode, each
// mode in a process of its own, since after a change of mode Allegro's X11 driver makes copies
// into memory bitmaps run several times slower. A case whose parameter is "bits" runs at the
// mode's depth; every other window case at its own `bits`. How long each runs, and how often, is
// left to the --benchmark_min_time and --benchmark_repetitions flags; a case without contenders
// runs once.
void registerCases(Part part, Mode mode);

// The case table as JSON, for the report.
std::string casesJson();

// A contender's turn: `batch` calls made by `run`.
struct Turn {
    int batch;
    std::function<void()> run;
    // Run before each timing of `run`, untimed: what the timed calls need to follow.
    std::function<void()> before = nullptr;
    // Run after each timing of `run`, untimed: what the next turn needs to find as it was.
    std::function<void()> after = nullptr;
};

// Times the case's contenders in turn, in a new order every iteration so that neither drift nor
// what the previous one left in the caches favours one, and reports each one's nanoseconds per
// call. `given` are in the order of the case's contenders; where the last is literal_again and
// no turn is given for it, the second (the literal calls) runs once more in its place.
void alternate(benchmark::State& state, const Case& c, const std::vector<Turn>& given);

// `batch` calls of `f`, each result kept from the optimiser.
template <typename F>
Turn repeated(int batch, F f) {
    return {batch, [batch, f] {
                for (int i = 0; i < batch; ++i) {
                    if constexpr (std::is_void<decltype(f())>::value) {
                        f();
                        benchmark::ClobberMemory();
                    } else {
                        benchmark::DoNotOptimize(f());
                    }
                }
            }};
}

// Enough calls per timing that the clock's own cost does not count.
int batchFor(int n, int perButtonGuess);

// The cases' bodies. Core: polls, draw, focus, removal, addition, memory.
void pollIdle(benchmark::State&, const Case&, Frame, int n);
void pollHeld(benchmark::State&, const Case&, Frame, int n);
void pollHeldOverNone(benchmark::State&, const Case&, Frame, int n);
void drawCase(benchmark::State&, const Case&, Frame, int n);
void focusIdle(benchmark::State&, const Case&, Frame, int n);
void focusMove(benchmark::State&, const Case&, Frame, int n);
void removeCase(benchmark::State&, const Case&, Frame, int n);
void addCase(benchmark::State&, const Case&, Frame, int n);
void memoryCase(benchmark::State&, const Case&, Frame, int);
// Loading an image file at a colour depth, with its peak memory measured in a fresh process.
void loadCase(benchmark::State&, const Case&, Frame, int bits);
// That process: loads `file` once as `who` ("vantrel" or "load_bitmap") does and prints how many
// KiB its peak resident memory grew.
int loadProbe(const char* file, const char* who);
// Window: the frame against what memory allows, and against Allegro's own GUI.
void frameLimits(benchmark::State&, const Case&, Frame, int bits);
void drawExCase(benchmark::State&, const Case&, Frame, int n);
void dialogFrame(benchmark::State&, const Case&, Frame, int n);
void dialogHit(benchmark::State&, const Case&, Frame, int n);
void dialogUpdate(benchmark::State&, const Case&, Frame, int n);
// draw_ex presenting onto the window itself, one scene, against the literal calls.
void windowScene(benchmark::State&, const Case&, Frame, int scene);
// draw_ex against Allegro's d_button_proc dialog, double-buffered, and the idle poll against
// update_dialog().
void buttonDialogFrame(benchmark::State&, const Case&, Frame, int bits);
void buttonDialogIdle(benchmark::State&, const Case&, Frame, int n);
// draw_ex_scaled against stretch_blit and the pointer by hand.
void scaledFrame(benchmark::State&, const Case&, Frame, int bits);
// draw at another depth than 32 bits.
void drawDepthCase(benchmark::State&, const Case&, Frame, int bits);

#endif
