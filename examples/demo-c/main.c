/* SPDX-License-Identifier: Zlib */
/* The vantrel demo written in C on the library's C interface: the same window as vantrel-demo,
   showing every kind of button, the pressed button and mouse button, and keys that hide, disable
   and switch the drawing mode. See --help. */

#include <allegro.h>
#if defined(VANTREL_DEMO_PNG)
#include <loadpng.h>
#endif

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "options.h"
#include "palette.h"
#include "scene.h"

enum { WIDTH = 640, HEIGHT = 480 };

static volatile int close_requested = 0;
static void on_close_button(void) {
    close_requested = 1;
}
END_OF_FUNCTION(on_close_button)

static int tracing = 0;
static void trace_line(const char* format, ...) {
    va_list args;
    if (!tracing) {
        return;
    }
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    putchar('\n');
    fflush(stdout);
}

static int fail(const char* format, ...) {
    va_list args;
    fputs("vantrel-demo-c: ", stderr);
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
    fputc('\n', stderr);
    return 1;
}

/* The image files beside the program, beside the C++ demo in the build tree, or in the installed
   data folder; the first of these when none holds them. */
enum { FOLDER_SIZE = 1100 };
static void default_image_folder(char folder[FOLDER_SIZE]) {
    static const char* const candidates[] = {"images", "../demo/images", "../share/vantrel/demo"};
    char exe[1024], face[FOLDER_SIZE + 16];
    int i;
    get_executable_name(exe, sizeof exe);
    *get_filename(exe) = '\0';
    for (i = 0; i < 3; ++i) {
        snprintf(folder, FOLDER_SIZE, "%s%s", exe, candidates[i]);
        snprintf(face, sizeof face, "%s/face.bmp", folder);
        if (exists(face)) {
            return;
        }
    }
    snprintf(folder, FOLDER_SIZE, "%s%s", exe, candidates[0]);
}

/* Saves what the screen shows. True colour is saved as 24-bit, since the PNG writer would take
   the unused fourth byte of 32-bit pixels for alpha. */
static int save_screenshot(const char* file) {
    BITMAP* shot = create_bitmap_ex(bitmap_color_depth(screen) == 8 ? 8 : 24, SCREEN_W, SCREEN_H);
    PALETTE palette;
    int saved;
    if (shot == NULL) {
        return 0;
    }
    blit(screen, shot, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    get_palette(palette);
    saved = save_bitmap(file, shot, palette) == 0;
    destroy_bitmap(shot);
    return saved;
}

/* Start-up: Allegro, the timer, the keyboard if there is one, the window and the mouse. Answers
   0, or the exit status after saying what failed. */
static int start(const struct options* o, int* keyboard) {
    if (allegro_init() != 0) {
        return fail("cannot start Allegro: %s",
                    allegro_error[0] != '\0' ? allegro_error : "no display it can use");
    }
#if defined(VANTREL_DEMO_PNG)
    register_png_file_type();
#endif
    if (install_timer() != 0) {
        return fail("cannot install the timer: %s", allegro_error);
    }
    /* Without a keyboard (Wine offers none to Allegro's DirectInput driver) the keys do nothing;
       the window's close button still quits. */
    *keyboard = install_keyboard() == 0;
    if (!*keyboard) {
        fprintf(stderr, "vantrel-demo-c: no keyboard: the keys do nothing\n");
    }
    set_color_depth(o->depth);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, WIDTH, HEIGHT, 0, 0) != 0) {
        return fail("cannot open a %dx%d window in %d-bit colour: %s", WIDTH, HEIGHT, o->depth,
                    allegro_error);
    }
    if (install_mouse() < 0) {
        return fail("cannot install the mouse");
    }
    set_window_title("vantrel demo");
    LOCK_FUNCTION(on_close_button);
    set_close_button_callback(on_close_button);
    if (o->depth == 8) {
        set_up_palette();
    }
    /* Loaded images keep their transparent pixels transparent in whatever depth the screen has. */
    set_color_conversion(COLORCONV_TOTAL | COLORCONV_KEEP_TRANS);
    return 0;
}

/* What the frames have seen so far. */
struct seen {
    int pressed, kind;
    const VANTREL_BUTTON* hovered;
    int releases;
};

/* Input: polls the mouse for this frame and traces what changed; whether anything did. */
static int poll_frame(struct scene* s, struct seen* seen) {
    int changed = 0, kind = 0, clicked_kind = 0;
    int pressed = scene_poll(s, &kind);
    int clicked = scene_click(s, &clicked_kind);
    const VANTREL_BUTTON* over;
    if (pressed != seen->pressed || kind != seen->kind) {
        seen->pressed = pressed;
        seen->kind = kind;
        trace_line("click id=%d kind=%d", pressed, kind);
        changed = 1;
    }
    /* Button 5 acts the way most toolkits' buttons do: on a release over it, pressed there. */
    if (clicked_kind != 0) {
        trace_line("clicked id=%d kind=%d", clicked, clicked_kind);
        if (clicked == RELEASE && clicked_kind == 1) {
            ++seen->releases;
            changed = 1;
        }
    }
    over = scene_hovered(s);
    if (over != seen->hovered) {
        seen->hovered = over;
        scene_highlight(s, over);
        trace_line("hover id=%d", vantrel_get_button_id(over));
        changed = 1;
    }
    return changed;
}

static void trace_state(const struct scene* s) {
    char line[96];
    scene_describe(s, line, sizeof line);
    trace_line("state %s", line);
}

/* Input: acts on the keys pressed; whether the state changed. */
static int read_keys(struct scene* s, int* paused) {
    int changed = 0;
    while (keypressed()) {
        int key = readkey() >> 8;
        if (key == KEY_ESC) {
            close_requested = 1;
        } else if (key == KEY_H || key == KEY_D || key == KEY_M) {
            if (key == KEY_H) {
                scene_toggle_hidden(s);
            } else if (key == KEY_D) {
                scene_toggle_disabled(s);
            } else {
                scene_set_back_buffer(s, !scene_back_buffer(s));
            }
            trace_state(s);
            changed = 1;
        } else if (key == KEY_P) {
            *paused = !*paused;
        }
    }
    return changed;
}

/* Frames until Escape, the window's close button or the number of frames asked for. P pauses
   the drawing and resumes it. */
static void run_frames(struct scene* s, const struct options* o, int keyboard) {
    struct seen seen = {-1, 0, NULL, 0};
    int frame, paused = 0;
    scene_show_status(s, seen.pressed, seen.kind, seen.releases, seen.hovered);
    if (tracing) {
        scene_print_layout(s);
        fflush(stdout);
    }
    trace_state(s);
    for (frame = 1; !close_requested; frame += paused ? 0 : 1) {
        int changed, was_paused = paused;
        if (!paused) {
            scene_draw_frame(s);
            if (frame == 1) {
                trace_line("ready");
            }
        }
        if (o->frames > 0 && frame >= o->frames) {
            break;
        }
        changed = poll_frame(s, &seen);
        changed |= keyboard && read_keys(s, &paused);
        /* Update: the status lines say what changed. */
        if (changed) {
            scene_show_status(s, seen.pressed, seen.kind, seen.releases, seen.hovered);
        }
        if (paused && (changed || !was_paused)) {
            /* The frame kept on the screen shows everything traced so far. */
            scene_draw_frame(s);
            trace_line("paused frame=%d", frame);
        }
        rest(15);
    }
}

/* Shut-down: saves the screen when asked to, and names the file on standard output. Answers the
   exit status. */
static int finish(const struct options* o) {
    if (o->screenshot == NULL) {
        return 0;
    }
    if (!save_screenshot(o->screenshot)) {
        return fail("cannot write %s", o->screenshot);
    }
    printf("%s\n", o->screenshot);
    return 0;
}

static int run(const struct options* o) {
    char folder[FOLDER_SIZE], error[FOLDER_SIZE + 64];
    struct scene* s;
    int keyboard = 0;
    int status = start(o, &keyboard);
    if (status != 0) {
        return status;
    }
    if (o->images != NULL) {
        snprintf(folder, sizeof folder, "%s", o->images);
    } else {
        default_image_folder(folder);
    }
    s = scene_build(WIDTH, HEIGHT, folder, error, sizeof error);
    if (s == NULL) {
        return fail("%s", error);
    }
    scene_set_back_buffer(s, o->back_buffer);
    run_frames(s, o, keyboard);
    status = finish(o);
    scene_destroy(s);
    return status;
}

int main(int argc, char** argv) {
    struct options o;
    if (!parse_options(argc, argv, &o)) {
        return 2;
    }
    tracing = o.trace;
    return run(&o);
}
END_OF_MAIN()
