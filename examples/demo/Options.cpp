// SPDX-License-Identifier: Zlib
#include "Options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <vantrel/Version.h>

namespace {

const char* const kUsage =
    "usage: vantrel-demo [--depth 8|16|32] [--mode draw|draw_ex] [--trace]\n"
    "                    [--screenshot FILE] [--frames N] [--images FOLDER]\n";

const char* const kHelp =
    "Shows every kind of vantrel button in a 640x480 window: image faces loaded from BMP, PCX\n"
    "and TGA files, a face drawn by the host, outline faces, labels, overlapping buttons, a\n"
    "pixel-perfect face, a hidden and a disabled button. The bottom lines name the pressed button\n"
    "and the mouse button pressing it.\n"
    "\n"
    "Options:\n"
    "  --depth 8|16|32     colour depth of the window (default 32)\n"
    "  --mode draw|draw_ex draw onto the screen, or through a back buffer (default draw_ex)\n"
    "  --trace             print on standard output each button's corners at start as\n"
    "                      'layout id=N x=X y=Y x2=X2 y2=Y2', the hidden button's, the\n"
    "                      disabled button's and the drawing mode's state as 'state mode=M\n"
    "                      hidden=0|1 disabled=0|1' at start and on each change, 'ready' once\n"
    "                      the first frame is drawn, each change of the pressed button as\n"
    "                      'click id=N kind=K', each click on release as 'clicked id=N\n"
    "                      kind=K', each change of the hovered button as 'hover id=N', and,\n"
    "                      while paused, 'paused frame=N' for each frame drawn whole\n"
    "  --screenshot FILE   save the window to FILE (BMP, PCX, TGA, or PNG where built with it)\n"
    "                      after the frames given by --frames (default 30), then exit\n"
    "  --frames N          run N frames, then exit\n"
    "  --images FOLDER     load the button images from FOLDER\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "\n"
    "Keys: H shows or hides button 8, D enables or disables button 9, M switches between the two\n"
    "drawing modes, P pauses the drawing and resumes it, Esc quits.\n"
    "\n"
    "Exit status: 0 on success, 1 when the window or the images cannot be had,\n"
    "2 for bad options.\n";

bool readInt(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1000000000L) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const bool takesValue =
            std::strcmp(arg, "--depth") == 0 || std::strcmp(arg, "--mode") == 0 ||
            std::strcmp(arg, "--screenshot") == 0 || std::strcmp(arg, "--frames") == 0 ||
            std::strcmp(arg, "--images") == 0;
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
        if (!takesValue) {
            std::fprintf(stderr, "vantrel-demo: unknown option %s\n%s", arg, kUsage);
            return false;
        }
        if (value == nullptr) {
            std::fprintf(stderr, "vantrel-demo: %s needs a value\n%s", arg, kUsage);
            return false;
        }
        ++i;
        bool good = true;
        if (std::strcmp(arg, "--depth") == 0) {
            good = readInt(value, options.depth) &&
                   (options.depth == 8 || options.depth == 16 || options.depth == 32);
        } else if (std::strcmp(arg, "--mode") == 0) {
            good = std::strcmp(value, "draw") == 0 || std::strcmp(value, "draw_ex") == 0;
            options.backBuffer = std::strcmp(value, "draw_ex") == 0;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            options.screenshot = value;
        } else if (std::strcmp(arg, "--frames") == 0) {
            good = readInt(value, options.frames);
        } else {
            options.images = value;
        }
        if (!good) {
            std::fprintf(stderr, "vantrel-demo: bad value for %s: %s\n%s", arg, value, kUsage);
            return false;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) {
        options.frames = 30;
    }
    return true;
}
