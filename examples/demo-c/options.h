/* SPDX-License-Identifier: Zlib */
#ifndef VANTREL_DEMO_C_OPTIONS_H
#define VANTREL_DEMO_C_OPTIONS_H

/* What the demo was asked to do on its command line. */
struct options {
    int depth;              /* colour depth of the window: 8, 16 or 32 */
    int back_buffer;        /* start with the back buffer (draw_ex) rather than the screen */
    int trace;              /* print each change of the pressed button and of the state */
    const char* screenshot; /* save the screen to this file after `frames` frames; NULL: none */
    int frames;             /* frames to run before exiting; 0 runs until Esc or closed */
    const char* images;     /* folder holding the image files; NULL to look beside the program */
};

/* Reads the command line into `o`, starting from the defaults. On a mistake, prints one line on
   standard error and returns 0; --help and --version print and exit. */
int parse_options(int argc, char** argv, struct options* o);

#endif
