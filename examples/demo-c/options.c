/* SPDX-License-Identifier: Zlib */
#include "options.h"

#include "layout.h"

#include <vantrel/Version.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns the command line into a struct options. parse_options sets the defaults and walks the
   arguments, handling plain flags itself and passing the argument after a value option to
   take_value, which checks and stores it. File and folder options keep pointers into argv, so argv
   must outlive the struct. */
static const char usage[] =
    "usage: vantrel-demo-c [--depth 8|16|32] [--mode draw|draw_ex] [--trace]\n"
    "                      [--screenshot FILE] [--frames N] [--images FOLDER]\n";

static const char help[] =
    "The vantrel demo written in C, on the library's C interface: the same window, buttons and\n"
    "keys as vantrel-demo.\n"
    "\n" DEMO_HELP;

/* Accepts only a whole decimal number from 0 to 1000000000 and leaves *value alone otherwise.
   "12x" fails on the leftover x, and a number too big for long comes back as LONG_MAX or LONG_MIN,
   which the range test refuses. */
static int read_int(const char* text, int* value) {
    char* end = NULL;
    long v = strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1000000000L) {
        return 0;
    }
    *value = (int)v;
    return 1;
}

/* Takes the value of an option that has one; 0 when it is not good. */
static int take_value(const char* arg, const char* value, struct options* o) {
    if (strcmp(arg, "--depth") == 0) {
        return read_int(value, &o->depth) && (o->depth == 8 || o->depth == 16 || o->depth == 32);
    }
    if (strcmp(arg, "--mode") == 0) {
        o->back_buffer = strcmp(value, "draw_ex") == 0;
        return o->back_buffer || strcmp(value, "draw") == 0;
    }
    if (strcmp(arg, "--screenshot") == 0) {
        o->screenshot = value;
        return 1;
    }
    if (strcmp(arg, "--frames") == 0) {
        return read_int(value, &o->frames);
    }
    /* Only --images gets this far, so a new name in takes_value needs its own branch above. */
    o->images = value;
    return 1;
}

static int takes_value(const char* arg) {
    return strcmp(arg, "--depth") == 0 || strcmp(arg, "--mode") == 0 ||
           strcmp(arg, "--screenshot") == 0 || strcmp(arg, "--frames") == 0 ||
           strcmp(arg, "--images") == 0;
}

int parse_options(int argc, char** argv, struct options* o) {
    int i;
    /* Positional, in the field order of struct options: 32-bit colour, back buffer on, no trace,
       no screenshot, no frame limit, no image folder. */
    const struct options defaults = {32, 1, 0, NULL, 0, NULL};
    *o = defaults;
    for (i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : NULL;
        if (strcmp(arg, "--help") == 0) {
            fputs(usage, stdout);
            fputs(help, stdout);
            exit(0);
        }
        if (strcmp(arg, "--version") == 0) {
            puts("vantrel-demo-c " VANTREL_VERSION_STRING);
            exit(0);
        }
        if (strcmp(arg, "--trace") == 0) {
            o->trace = 1;
            continue;
        }
        if (!takes_value(arg)) {
            fprintf(stderr, "vantrel-demo-c: unknown option %s\n%s", arg, usage);
            return 0;
        }
        if (value == NULL) {
            fprintf(stderr, "vantrel-demo-c: %s needs a value\n%s", arg, usage);
            return 0;
        }
        /* Steps over the value so that the loop does not read it as an option. */
        ++i;
        if (!take_value(arg, value, o)) {
            fprintf(stderr, "vantrel-demo-c: bad value for %s: %s\n%s", arg, value, usage);
            return 0;
        }
    }
    /* A screenshot is taken after the last frame, so a run without a limit gets one of 30 frames. */
    if (o->screenshot != NULL && o->frames == 0) {
        o->frames = 30;
    }
    return 1;
}
