// SPDX-License-Identifier: Zlib
#ifndef VANTREL_DEMO_OPTIONS_H
#define VANTREL_DEMO_OPTIONS_H

#include <string>

// What the demo was asked to do on its command line.
struct Options {
    // Colour depth of the window: 8, 16 or 32.
    int depth = 32;
    // Start with the back buffer (draw_ex) rather than drawing onto the screen (draw).
    bool backBuffer = true;
    // Print each change of the pressed button, and of the demo's state, on standard output.
    bool trace = false;
    // Save the screen to this file after `frames` frames and exit; empty for none.
    std::string screenshot;
    // Frames to run before exiting; 0 runs until Escape or the window is closed.
    int frames = 0;
    // Folder holding the image files; empty to look beside the program.
    std::string images;
};

// Reads the command line. On a mistake, prints one line on standard error and returns false.
bool parseOptions(int argc, char** argv, Options& options);

#endif
