// SPDX-License-Identifier: Zlib
// Measures what the library costs per frame, against a hand-written baseline and against
// Allegro's own GUI, and writes the tables and a plot.
//
// Usage: vantrel-bench [--out FOLDER] [--findings FILE] [--quick] [--no-gui]
//                      [--benchmark_... flags]
// The Allegro GUI part needs an X display (run it under xvfb-run); --no-gui leaves it out.

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Benchmarks.h"
#include "Memory.h"
#include "Report.h"
#include "World.h"

namespace {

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

std::string today() {
    char text[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
    return text;
}

std::string readFile(const std::string& name) {
    std::ifstream in(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::string& name, const std::string& text) {
    std::ofstream out(name);
    out << text;
    return static_cast<bool>(out);
}

// A real system with a window, which Allegro's dialog player needs.
bool startRealSystem(std::string& why) {
    if (allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0) {
        why = "Allegro found no display";
        return false;
    }
    if (install_mouse() < 0) {
        why = "no mouse";
        return false;
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kFrames[0].w, kFrames[0].h, 0, 0) != 0) {
        why = std::string("no window: ") + allegro_error;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--memory-probe") == 0) {
        return memoryProbe(std::atoi(argv[2]));
    }
    benchmark::Initialize(&argc, argv);
    std::string out;
    std::string findingsFile;
    Timing timing{0.3, 5, 1.5};
    bool wantGui = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--findings") == 0 && i + 1 < argc) {
            findingsFile = argv[++i];
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            timing = Timing{0.01, 1, 0.01};
        } else if (std::strcmp(argv[i], "--no-gui") == 0) {
            wantGui = false;
        } else {
            std::fprintf(stderr, "vantrel-bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }

    registerCoreBenchmarks(timing);
    registerGuiBenchmarks(timing);
    Collector collector;

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "vantrel-bench: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(32);
    benchmark::RunSpecifiedBenchmarks(&collector, "^(check|draw|draw_ex|remove|add)/");
    dropWorlds();
    const MemoryFigures memory = measureMemory("/proc/self/exe");
    screen = nullptr;
    allegro_exit();

    std::string why = "left out with --no-gui";
    const bool gui = wantGui && startRealSystem(why);
    if (gui) {
        benchmark::RunSpecifiedBenchmarks(&collector, "^gui_");
        dropWorlds();
    }

    Report report{collector.ns, memory, gui, why,
                  findingsFile.empty() ? std::string() : readFile(findingsFile)};
    std::cout << "\n" << report.mainTable();
    if (!gui) {
        std::cout << "\nAllegro GUI not measured: " << why << "\n";
    }
    if (!out.empty()) {
        if (!writeFile(out + "/performance.md", report.markdown(cpuModel(), today())) ||
            !writeFile(out + "/performance.svg", report.plot())) {
            std::fprintf(stderr, "vantrel-bench: cannot write into %s\n", out.c_str());
            return 1;
        }
        std::cout << "\nWrote " << out << "/performance.md and " << out << "/performance.svg\n";
    }
    return 0;
}
