// SPDX-License-Identifier: Zlib
#include "Options.h"

#include "layout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <vantrel/Version.h>

namespace {

// Turns the command line into an Options, working left to right over the caller's defaults, so
// that a repeated option's last value wins. parseOptions deals with the plain switches itself,
// asks takesValue whether an argument needs a value, and passes the pair to takeValue, which
// checks and stores it. The first mistake ends the parsing with what came before it already
// stored.
const char* const kUsage =
    "usage: vantrel-demo [--depth 8|16|32] [--mode draw|draw_ex] [--trace]\n"
    "                    [--screenshot FILE] [--frames N] [--images FOLDER]\n";

const char* const kHelp = DEMO_HELP;

// Accepts a whole number from 0 to 1000000000, which fits an int. "30x" fails because parsing
// stops at the x, and an empty text because nothing was read; `value` is then left alone.
bool readInt(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1000000000L) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

// Keep this list in step with takeValue, which treats whatever it does not recognise as --images.
bool takesValue(const char* arg) {
    return std::strcmp(arg, "--depth") == 0 || std::strcmp(arg, "--mode") == 0 ||
           std::strcmp(arg, "--screenshot") == 0 || std::strcmp(arg, "--frames") == 0 ||
           std::strcmp(arg, "--images") == 0;
}

// Takes the value of an option that has one; false when it is not good.
bool takeValue(const char* arg, const char* value, Options& options) {
    if (std::strcmp(arg, "--depth") == 0) {
        return readInt(value, options.depth) &&
               (options.depth == 8 || options.depth == 16 || options.depth == 32);
    }
    if (std::strcmp(arg, "--mode") == 0) {
        // "draw" also makes this false, so the next line tells it apart from a misspelt mode.
        options.backBuffer = std::strcmp(value, "draw_ex") == 0;
        return options.backBuffer || std::strcmp(value, "draw") == 0;
    }
    if (std::strcmp(arg, "--screenshot") == 0) {
        options.screenshot = value;
        return true;
    }
    if (std::strcmp(arg, "--frames") == 0) {
        return readInt(value, options.frames);
    }
    options.images = value;
    return true;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            std::exit(0);
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::puts("vantrel-demo " VANTREL_VERSION_STRING);
            std::exit(0);
        }
        if (std::strcmp(arg, "--trace") == 0) {
            options.trace = true;
            continue;
        }
        if (!takesValue(arg)) {
            std::fprintf(stderr, "vantrel-demo: unknown option %s\n%s", arg, kUsage);
            return false;
        }
        if (value == nullptr) {
            std::fprintf(stderr, "vantrel-demo: %s needs a value\n%s", arg, kUsage);
            return false;
        }
        // Steps over the value, so that the loop does not read it as an option.
        ++i;
        if (!takeValue(arg, value, options)) {
            std::fprintf(stderr, "vantrel-demo: bad value for %s: %s\n%s", arg, value, kUsage);
            return false;
        }
    }
    // A screenshot is taken when the run ends, so an unlimited run gets a limit of 30 frames. This
    // waits until all arguments are read, so --frames may come before or after --screenshot.
    if (!options.screenshot.empty() && options.frames == 0) {
        options.frames = 30;
    }
    return true;
}
