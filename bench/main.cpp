// SPDX-License-Identifier: Zlib
// Measures what the library costs per frame, against the same calls written literally, against
// what memory allows and against Allegro's own GUI. Google Benchmark's JSON output (its
// --benchmark_out flag) carries the figures and the table of cases; bench/report.py makes the
// report from it.
//
// Usage: vantrel-bench --part core [--benchmark_... flags]
//        vantrel-bench --part window|moving --mode WxHxBITS [--benchmark_... flags]
// The window parts need an X display with xdotool (run them under xvfb-run); for the moving part
// the caller moves the pointer meanwhile.

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Bench.h"
#include "Memory.h"
#include "World.h"

namespace {

// The machine's load averages over 1, 5 and 15 minutes as the process starts.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string cpuModel() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                return line.substr(line.find_first_not_of(' ', colon + 1));
            }
        }
    }
    return "an unknown processor";
}

int usage() {
    std::fprintf(stderr,
                 "usage: vantrel-bench --part core|window|moving [--mode WxHxBITS] "
                 "[--benchmark_...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--memory-probe") == 0) {
        return memoryProbe(std::atoi(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--load-probe") == 0) {
        return loadProbe(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    const char* part = nullptr;
    Mode mode{{0, 0}, 0};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--part") == 0 && i + 1 < argc) {
            part = argv[++i];
        } else if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%dx%d", &mode.frame.w, &mode.frame.h, &mode.bits) != 3) {
                return usage();
            }
        } else {
            return usage();
        }
    }
    if (part == nullptr || (std::strcmp(part, "core") != 0 && std::strcmp(part, "window") != 0 &&
                            std::strcmp(part, "moving") != 0)) {
        return usage();
    }
    const bool core = std::strcmp(part, "core") == 0;
    if (!core && mode.bits == 0) {
        return usage();
    }

    if (core ? install_allegro(SYSTEM_NONE, &errno, atexit) != 0
             : allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0 ||
                   install_mouse() < 0) {
        std::fprintf(stderr, "vantrel-bench: cannot start Allegro%s\n",
                     core ? "" : " with a display and a mouse");
        return 1;
    }
    set_color_depth(32);
    registerCases(core                               ? Part::Core
                  : std::strcmp(part, "window") == 0 ? Part::Window
                                                     : Part::Moving,
                  mode);
    benchmark::AddCustomContext("vantrel_cases", casesJson());
    benchmark::AddCustomContext("vantrel_cpu", cpuModel());
    benchmark::AddCustomContext("vantrel_load", loadAverage());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dropWorlds();
    return 0;
}
