// SPDX-License-Identifier: Zlib
#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <string>

#include "Bench.h"

namespace {

const std::vector<Frame> kSmall = {{640, 480}};
const std::vector<Frame> kBoth = {{640, 480}, {1920, 1080}};
// Cases without a screen still need one entry here, since registration loops over the frames and
// an empty list would register nothing. Their names carry the placeholder, as in remove/0x0/1000.
const std::vector<Frame> kNone = {{0, 0}};
// Each count must stay above zero, because batchFor divides by it.
const std::vector<int> kCounts = {1, 16, 256, 4096, 65536};
// The first three are button counts; the last two are scene codes, kept at 1000 and above so that
// they can't be mistaken for counts.
const std::vector<int> kScenes = {1, 16, 256, kEveryRow, kCovered};

}  // namespace

// Built on the first call and kept until the program ends, so pointers and references into the
// table stay good. That first call must come after the frame and count lists above are
// constructed, since the table copies them. The order of a row's contenders must match the order
// in which its body gives its turns: results are matched to names by position alone.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"poll_idle",
         Part::Core,
         "checkButtons, no mouse button held",
         kSmall,
         "N",
         kCounts,
         {"vantrel", "literal", "literal_again"},
         pollIdle},
        {"poll_held",
         Part::Core,
         "checkButtons, held over the middle button",
         kSmall,
         "N",
         kCounts,
         {"vantrel", "literal", "literal_again"},
         pollHeld},
        {"poll_held_none",
         Part::Core,
         "checkButtons, held over no button",
         kSmall,
         "N",
         kCounts,
         {"vantrel", "literal", "literal_again"},
         pollHeldOverNone},
        {"draw",
         Part::Core,
         "draw",
         kBoth,
         "N",
         kCounts,
         {"vantrel", "literal", "literal_again"},
         drawCase},
        {"draw_depth",
         Part::Core,
         "draw, N = 256, by colour depth",
         kSmall,
         "bits",
         {8, 16, 32},
         {"vantrel", "literal", "literal_again"},
         drawDepthCase},
        {"focus_idle",
         Part::Core,
         "FocusTracker::update, nothing held, pointer still, against one getButtonAt pass",
         kSmall,
         "N",
         kCounts,
         {"vantrel", "getButtonAt"},
         focusIdle},
        {"focus_move",
         Part::Core,
         "FocusTracker::update moving the focus every call, against one getButtonAt pass",
         kSmall,
         "N",
         kCounts,
         {"vantrel", "getButtonAt"},
         focusMove},
        {"remove",
         Part::Core,
         "removeButton, every button matching",
         kNone,
         "N",
         {1000, 3000, 10000, 30000, 100000},
         {"vantrel"},
         removeCase},
        {"add",
         Part::Core,
         "addButton, batches into a fresh list",
         kNone,
         "N",
         {1000},
         {"vantrel"},
         addCase},
        {"memory", Part::Core, "memory", kNone, "N", {100000}, {}, memoryCase},
        {"load_bmp",
         Part::Core,
         "loading a 1024x1024 24-bit BMP",
         kNone,
         "bits",
         {32},
         {"vantrel", "load_bitmap"},
         loadCase},
        {"load_tga",
         Part::Core,
         "loading a 1024x1024 24-bit TGA",
         kNone,
         "bits",
         {32},
         {"vantrel", "load_bitmap"},
         loadCase},
        {"load_pcx",
         Part::Core,
         "loading a 1024x1024 24-bit PCX",
         kNone,
         "bits",
         {32},
         {"vantrel", "load_bitmap"},
         loadCase},
        {"frame",
         Part::Window,
         "one frame against memory speed",
         kBoth,
         "bits",
         {8, 16, 32},
         {"vantrel", "literal", "memcpy", "memset", "clear_copy", "clear_bitmap", "blit",
          "draw_sprite"},
         frameLimits},
        {"draw_ex",
         Part::Window,
         "draw_ex",
         kBoth,
         "N",
         kCounts,
         {"vantrel", "literal", "clear_copy", "literal_again"},
         drawExCase},
        {"gui_frame",
         Part::Window,
         "image frame against Allegro's dialog objects",
         kBoth,
         "N",
         kCounts,
         {"vantrel", "d_icon_proc", "sprite_proc"},
         dialogFrame},
        {"gui_hit",
         Part::Window,
         "finding the pressed button against Allegro's dialog player",
         kBoth,
         "N",
         kCounts,
         {"vantrel", "literal", "allegro"},
         dialogHit},
        {"gui_update",
         Part::Window,
         "checkButtons against update_dialog",
         kBoth,
         "N",
         kCounts,
         {"vantrel", "update_dialog"},
         dialogUpdate},
        {"gui_buttons",
         Part::Window,
         "16 outline and label buttons reaching every row, onto the window, after another "
         "contender's frame, after its own and with a button moved since, against Allegro's "
         "d_button_proc dialog, double-buffered, and the bare transfer",
         kBoth,
         "bits",
         {8, 15, 16, 24, 32},
         {"vantrel", "vantrel_unchanged", "vantrel_changed", "literal", "literal_again", "blit",
          "d_button_proc"},
         buttonDialogFrame},
        {"gui_buttons_idle",
         Part::Window,
         "checkButtons with no input against update_dialog of d_button_proc objects",
         kBoth,
         "N",
         {1, 16, 256, 4096},
         {"vantrel", "update_dialog"},
         buttonDialogIdle},
        {"scaled",
         Part::Window,
         "draw_ex_scaled: a 160x120 frame of 16 buttons shown x4 in the window, against "
         "stretch_blit and the pointer drawn by hand",
         kSmall,
         "bits",
         {8, 15, 16, 24, 32},
         {"vantrel", "literal", "literal_again"},
         scaledFrame},
        {"window_8",
         Part::Window,
         "draw_ex onto the window, 8-bit, the pointer at rest",
         kBoth,
         "scene",
         kScenes,
         {"vantrel", "literal", "literal_again"},
         windowScene,
         8},
        {"window_16",
         Part::Window,
         "draw_ex onto the window, 16-bit, the pointer at rest",
         kBoth,
         "scene",
         kScenes,
         {"vantrel", "literal", "literal_again"},
         windowScene,
         16},
        {"window_32",
         Part::Window,
         "draw_ex onto the window, 32-bit, the pointer at rest",
         kBoth,
         "scene",
         kScenes,
         {"vantrel", "literal", "literal_again"},
         windowScene,
         32},
        {"moving_8",
         Part::Moving,
         "draw_ex onto the window, 8-bit, the pointer moving",
         kBoth,
         "scene",
         kScenes,
         {"vantrel", "literal", "literal_again"},
         windowScene,
         8},
        {"moving_32",
         Part::Moving,
         "draw_ex onto the window, 32-bit, the pointer moving",
         kBoth,
         "scene",
         kScenes,
         {"vantrel", "literal", "literal_again"},
         windowScene,
         32},
    };
    return table;
}

namespace {

// For example, the draw case at 640 by 480 with 16 buttons becomes draw/640x480/16.
std::string benchName(const Case& c, Frame f, int value) {
    return std::string(c.name) + "/" + std::to_string(f.w) + "x" + std::to_string(f.h) + "/" +
           std::to_string(value);
}

// Whatever is neither Core nor Window comes out as "moving", so a new Part value needs a branch of
// its own here.
const char* partName(Part part) {
    return part == Part::Core ? "core" : part == Part::Window ? "window" : "moving";
}

// Puts quotes around the text and escapes nothing, so the table's strings must hold no double
// quotes, backslashes or control characters, or the JSON breaks.
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

// Walks the table and registers one benchmark for each frame and value that passes the filters.
// The bodies run later, when the benchmark library calls them. The mode is ignored for the core
// part, whose cases all register.
void registerCases(Part part, Mode mode) {
    for (const Case& c : cases()) {
        if (c.part != part) {
            continue;
        }
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // text.
        const bool byDepth = std::string(c.parameter) == "bits";
        for (const Frame& f : c.frames) {
            if (part != Part::Core && (f.w != mode.frame.w || f.h != mode.frame.h)) {
                continue;
            }
            for (int value : c.values) {
                // The depth is the value itself for a "bits" case and the row's own field
                // otherwise. In a 16-bit mode, frame registers only its value 16, window_16
                // registers all its scenes, and draw_ex, left at the default 32, registers
                // nothing.
                if (part != Part::Core && (byDepth ? value : c.bits) != mode.bits) {
                    continue;
                }
                // The lambda outlives this loop, so it holds a pointer into the static table and
                // its own copies of the frame and value.
                const Case* which = &c;
                auto* b = benchmark::RegisterBenchmark(
                    benchName(c, f, value).c_str(),
                    [which, f, value](benchmark::State& s) { which->body(s, *which, f, value); });
                b->Unit(benchmark::kNanosecond);
                // Fixed counts set on the benchmark itself take precedence over the command-line
                // flags, so such a case, memory for one, isn't repeated by them.
                if (c.contenders.empty()) {
                    b->Iterations(1)->Repetitions(1);
                }
            }
        }
    }
}

// Lists every row with all its frames and values, whatever part or mode this process registers.
std::string casesJson() {
    std::string out = "[";
    for (const Case& c : cases()) {
        std::string frames, values, contenders;
        for (const Frame& f : c.frames) {
            // The comma goes before each item but the first, recognised by the string still being
            // empty; a row without contenders gives an empty array.
            frames += (frames.empty() ? "" : ",") +
                      quoted(std::to_string(f.w) + "x" + std::to_string(f.h));
        }
        for (int v : c.values) {
            values += (values.empty() ? "" : ",") + std::to_string(v);
        }
        for (const char* name : c.contenders) {
            contenders += (contenders.empty() ? "" : ",") + quoted(name);
        }
        // The text starts as a lone bracket, so a length above 1 means that a row has already been
        // written.
        out += std::string(out.size() > 1 ? "," : "") + "{\"name\":" + quoted(c.name) +
               ",\"part\":" + quoted(partName(c.part)) + ",\"bits\":" + std::to_string(c.bits) +
               ",\"what\":" + quoted(c.what) + ",\"frames\":[" + frames +
               "],\"parameter\":" + quoted(c.parameter) + ",\"values\":[" + values +
               "],\"contenders\":[" + contenders + "]}";
    }
    return out + "]";
}

// Aims at about 4096 units of work per timing: 16 buttons at a guess of 16 give 4096 / 256 = 16
// calls, while 65536 buttons divide down to 0 and are raised to 1. The product must be above zero
// and fit an int.
int batchFor(int n, int perButtonGuess) {
    return std::max(1, 4096 / (n * perButtonGuess));
}

// Sums each contender's time over all iterations and divides at the end. Only `run` lies between
// the clock readings, so the counters are the figures to read: the library's own time per
// iteration also takes in the shuffle, `before`, `after` and every contender together.
void alternate(benchmark::State& state, const Case& c, const std::vector<Turn>& given) {
    using Clock = std::chrono::steady_clock;
    // A case whose last contender is literal_again times the literal calls once more, for the
    // noise band of its rows, unless its body gave that turn itself.
    std::vector<Turn> turns = given;
    // Two turns for vantrel, literal and literal_again get a third, a copy of the second. A body
    // that gave all three has equal sizes and is left alone. The copy shares whatever the
    // original's functions refer to.
    if (c.contenders.size() == turns.size() + 1 &&
        std::string(c.contenders.back()) == "literal_again") {
        turns.push_back(turns[1]);
    }
    std::vector<double> total(turns.size(), 0);
    // A new random order of turns every iteration, the same in every run.
    std::vector<std::size_t> order(turns.size());
    std::iota(order.begin(), order.end(), 0);
    // The seed is fixed, so each call of this function starts the same sequence of orders.
    std::minstd_rand random(1);
    for (auto _ : state) {
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i : order) {
            // An empty std::function throws when called, so the optional hooks are tested first.
            if (turns[i].before) {
                turns[i].before();
            }
            const Clock::time_point start = Clock::now();
            turns[i].run();
            // Totals are indexed by the turn's own number, not its place in the shuffled order, so
            // they still line up with the names below.
            total[i] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            if (turns[i].after) {
                turns[i].after();
            }
        }
    }
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // With 10 iterations of 16 calls, a total of 8000 ns gives 50 ns per call. There must be
        // at least as many contender names as turns, since both are read with the same index.
        state.counters[c.contenders[i]] =
            total[i] / (static_cast<double>(state.iterations()) * turns[i].batch);
    }
}
