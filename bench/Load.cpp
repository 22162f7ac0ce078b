// SPDX-License-Identifier: Zlib
// Loading a 1024x1024 image file: the file constructor, which reads the file once and checks it
// before Allegro decodes those bytes, against plain load_bitmap().
#include <vantrel/Button.h>

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Bench.h"
#include "Peak.h"

namespace {

constexpr int kSide = 1024;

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

// Runs this program again to load `file` once the way `who` does, and reads how much its peak
// resident memory grew, in KiB.
long peakGrowth(const std::string& file, const char* who) {
    int out[2];
    if (pipe(out) != 0) {
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/proc/self/exe", "vantrel-bench", "--load-probe", file.c_str(), who,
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

}  // namespace

void loadCase(benchmark::State& state, const Case& c, Frame, int bits) {
    set_color_depth(bits);
    const std::string file = savedPicture(formatOf(c));
    alternate(state, c,
              {repeated(1, [&file] { return Button(1, 0, 0, file).image != nullptr; }),
               repeated(1, [&file] {
                   BITMAP* b = load_bitmap(file.c_str(), nullptr);
                   destroy_bitmap(b);
                   return b != nullptr;
               })});
    state.counters["vantrel_peak_kib"] = static_cast<double>(peakGrowth(file, "vantrel"));
    state.counters["load_bitmap_peak_kib"] = static_cast<double>(peakGrowth(file, "load_bitmap"));
    std::remove(file.c_str());
    set_color_depth(32);
}

int loadProbe(const char* file, const char* who) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        return 1;
    }
    set_color_depth(32);
    const long before = peakKiB();
    if (std::strcmp(who, "vantrel") == 0) {
        const Button b(1, 0, 0, file);
    } else {
        destroy_bitmap(load_bitmap(file, nullptr));
    }
    std::printf("%ld\n", peakKiB() - before);
    return 0;
}
