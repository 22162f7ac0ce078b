// SPDX-License-Identifier: Zlib
// Loading a 1024x1024 image file: the file constructor, which reads the file once and checks it
// before Allegro decodes those bytes, against plain load_bitmap(). Beside the times, in the same
// run: the A/A band (load_bitmap against itself, timed the same way), the page faults of one load
// of each, and the peak memory of one load in a fresh process at every colour depth.
#include <vantrel/Button.h>

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Bench.h"
#include "Peak.h"

namespace {

constexpr int kSide = 1024;
constexpr int kDepths[] = {8, 15, 16, 24, 32};
// Rounds of the A/A comparison, and of the page fault count.
constexpr int kRounds = 12;

// The format a case loads: the last three letters of its name.
std::string formatOf(const Case& c) {
    const std::string name = c.name;
    return name.substr(name.size() - 3);
}

// A 24-bit picture that run-length coding does not shrink much, saved in `format`.
std::string savedPicture(const std::string& format) {
    const std::string file = "vantrel-bench-load." + format;
    BITMAP* b = create_bitmap_ex(24, kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            putpixel(b, x, y, makecol24(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
        }
    }
    save_bitmap(file.c_str(), b, nullptr);
    destroy_bitmap(b);
    return file;
}

bool loadWithButton(const std::string& file) {
    return Button(1, 0, 0, file).image != nullptr;
}

bool loadPlainly(const std::string& file) {
    BITMAP* b = load_bitmap(file.c_str(), nullptr);
    destroy_bitmap(b);
    return b != nullptr;
}

long minorFaults() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The page faults of one load, the fewest over the rounds.
template <typename Load>
double faultsOf(Load load) {
    long fewest = -1;
    for (int i = 0; i < kRounds; ++i) {
        const long before = minorFaults();
        benchmark::DoNotOptimize(load());
        const long faults = minorFaults() - before;
        fewest = fewest < 0 ? faults : std::min(fewest, faults);
    }
    return static_cast<double>(fewest);
}

// load_bitmap() against itself, in a random order each round as the contenders are timed: the
// ratio of the two totals, which only noise moves from 1.
double aaRatio(const std::string& file) {
    using Clock = std::chrono::steady_clock;
    double total[2] = {0, 0};
    std::minstd_rand random(7);
    for (int i = 0; i < kRounds; ++i) {
        const int first = static_cast<int>(random() & 1);
        for (const int who : {first, 1 - first}) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(loadPlainly(file));
            total[who] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
    }
    return total[0] / total[1];
}

// Runs this program again to load `file` once the way `who` does at colour depth `bits`, and
// reads how much its peak resident memory grew, in KiB.
long peakGrowth(const std::string& file, const char* who, int bits) {
    int out[2];
    if (pipe(out) != 0) {
        return 0;
    }
    const std::string as = std::string(who) + ":" + std::to_string(bits);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/proc/self/exe", "vantrel-bench", "--load-probe", file.c_str(), as.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    long growth = 0;
    if (FILE* probe = fdopen(out[0], "r")) {
        if (std::fscanf(probe, "%ld", &growth) != 1) {
            growth = 0;
        }
        std::fclose(probe);
    }
    waitpid(child, nullptr, 0);
    return growth;
}

void countPeaks(benchmark::State& state, const std::string& file, int bits) {
    state.counters["vantrel_peak_kib"] = static_cast<double>(peakGrowth(file, "vantrel", bits));
    state.counters["load_bitmap_peak_kib"] =
        static_cast<double>(peakGrowth(file, "load_bitmap", bits));
    for (const int depth : kDepths) {
        const std::string at = std::to_string(depth);
        state.counters["vantrel_peak_kib_" + at] =
            static_cast<double>(peakGrowth(file, "vantrel", depth));
        state.counters["load_bitmap_peak_kib_" + at] =
            static_cast<double>(peakGrowth(file, "load_bitmap", depth));
    }
}

}  // namespace

void loadCase(benchmark::State& state, const Case& c, Frame, int bits) {
    set_color_depth(bits);
    const std::string file = savedPicture(formatOf(c));
    alternate(state, c,
              {repeated(1, [&file] { return loadWithButton(file); }),
               repeated(1, [&file] { return loadPlainly(file); })});
    state.counters["aa_ratio"] = aaRatio(file);
    state.counters["vantrel_faults"] = faultsOf([&file] { return loadWithButton(file); });
    state.counters["load_bitmap_faults"] = faultsOf([&file] { return loadPlainly(file); });
    countPeaks(state, file, bits);
    std::remove(file.c_str());
    set_color_depth(32);
}

// `who` is "vantrel" or "load_bitmap", with ":BITS" for a colour depth other than 32.
int loadProbe(const char* file, const char* who) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        return 1;
    }
    const char* depth = std::strchr(who, ':');
    set_color_depth(depth != nullptr ? std::atoi(depth + 1) : 32);
    if (get_color_depth() == 8) {
        select_palette(default_palette);
    }
    const long before = peakKiB();
    if (std::strncmp(who, "vantrel", 7) == 0) {
        const Button b(1, 0, 0, file);
    } else {
        destroy_bitmap(load_bitmap(file, nullptr));
    }
    std::printf("%ld\n", peakKiB() - before);
    return 0;
}
