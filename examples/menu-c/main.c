/* SPDX-License-Identifier: Zlib */
/* vantrel-menu-c: vantrel-menu written in C on the library's C interface, the same title menu
   with the same output, traces and keys: it opens with New game focused, wraps, chooses on
   release, has Q as Quit's shortcut, and New game plays a stand-in game of about two seconds.
   See --help, and examples/menu/main.cpp for the lines it prints. */

#include <allegro.h>
#include <vantrel/vantrel.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { WIDTH = 640, HEIGHT = 480, ITEM_WIDTH = 200, ITEM_HEIGHT = 40 };
enum { NEW_GAME = 1, OPTIONS = 2, QUIT = 3, ONLINE = 4 };

static const char* const usage =
    "usage: vantrel-menu-c [--trace] [--frames N]\n"
    "A title menu: arrows, Tab, Shift+Tab and Enter or Space, a joystick, or the mouse; Q is\n"
    "Quit's shortcut. Prints 'activated id=ID by=keys|mouse label=LABEL' for every item chosen;\n"
    "New game plays a stand-in game of two seconds, Quit or Escape ends the menu, P pauses the\n"
    "drawing and resumes it. --frames N ends it after N frames.\n";

static int tracing = 0;

/* The faces of the items, one bitmap per state, and the colours the menu is made of. */
typedef struct LOOKS {
    BITMAP *normal, *hovered, *pressed, *disabled;
    int ring, background, text, grey_text;
} LOOKS;

/* A flat face with a lighter top edge and a darker bottom edge, its corners in the mask colour. */
static BITMAP* face(int r, int g, int b) {
    BITMAP* bmp = create_bitmap(ITEM_WIDTH, ITEM_HEIGHT);
    int mask;
    clear_to_color(bmp, makecol(r, g, b));
    hline(bmp, 0, 0, ITEM_WIDTH - 1,
          makecol(r + (255 - r) / 3, g + (255 - g) / 3, b + (255 - b) / 3));
    hline(bmp, 0, ITEM_HEIGHT - 1, ITEM_WIDTH - 1, makecol(r / 2, g / 2, b / 2));
    mask = bitmap_mask_color(bmp);
    putpixel(bmp, 0, 0, mask);
    putpixel(bmp, ITEM_WIDTH - 1, 0, mask);
    putpixel(bmp, 0, ITEM_HEIGHT - 1, mask);
    putpixel(bmp, ITEM_WIDTH - 1, ITEM_HEIGHT - 1, mask);
    return bmp;
}

static LOOKS make_looks(void) {
    LOOKS looks;
    looks.normal = face(40, 60, 120);
    looks.hovered = face(70, 100, 180);
    looks.pressed = face(20, 30, 70);
    looks.disabled = face(70, 70, 70);
    looks.ring = makecol(255, 210, 0);
    looks.background = makecol(16, 16, 24);
    looks.text = makecol(255, 255, 255);
    looks.grey_text = makecol(140, 140, 140);
    return looks;
}

static void free_looks(LOOKS* looks) {
    destroy_bitmap(looks->normal);
    destroy_bitmap(looks->hovered);
    destroy_bitmap(looks->pressed);
    destroy_bitmap(looks->disabled);
}

/* The menu's state across frames. */
typedef struct TITLE_MENU {
    BITMAP* buffer;
    VANTREL_GUI* gui;
    VANTREL_ITEMS* items;
    VANTREL_KEY_LATCH* taps;
    VANTREL_PAD_LATCH* presses;
    VANTREL_FOCUS* focus;
    VANTREL_CLICKS* clicks;
    LOOKS looks;
} TITLE_MENU;

/* What a frame shows: the focused, hovered and pressed items, -1 for none. */
typedef struct SHOWN {
    int focus, hover, pressed;
} SHOWN;

static int id_of(const VANTREL_BUTTON* b) {
    return b != NULL ? vantrel_get_button_id(b) : -1;
}

/* New game, Options, Quit and an item not available yet, in a column, each box as large as its
   face (one pixel less each way, since a box includes both corners), labels centred. */
static int add_items(TITLE_MENU* m) {
    static const char* const labels[] = {"New game", "Options", "Quit", "Play online"};
    int i;
    for (i = 0; i < 4; ++i) {
        VANTREL_BUTTON* b =
            vantrel_add_sized_button(m->gui, i + 1, (WIDTH - ITEM_WIDTH) / 2, 170 + i * 60,
                                     ITEM_WIDTH - 1, ITEM_HEIGHT - 1, m->looks.normal);
        int x, y, x2, y2;
        if (b == NULL || vantrel_set_button_text(b, labels[i], m->looks.text) != 0 ||
            vantrel_set_item_label_centred(m->items, i + 1, 1) != 0) {
            return -1;
        }
        vantrel_show_button_text(b, 1);
        vantrel_get_button_rect(b, &x, &y, &x2, &y2);
        if (tracing) {
            printf("layout id=%d x=%d y=%d x2=%d y2=%d\n", i + 1, x, y, x2, y2);
        }
    }
    vantrel_set_button_enabled(vantrel_get_button(m->gui, 3), 0);
    vantrel_set_button_text(vantrel_get_button(m->gui, 3), "Play online", m->looks.grey_text);
    return vantrel_set_item_shortcut(m->items, QUIT, KEY_Q, 0);
}

/* Allegro's pointer sprite at the mouse position, the last thing drawn into a frame. */
static void draw_pointer(BITMAP* dest) {
    draw_sprite(dest, mouse_sprite, mouse_x - mouse_x_focus, mouse_y - mouse_y_focus);
}

/* Says what was chosen, and answers its identifier, or -1. */
static int act(const TITLE_MENU* m, int id, int click, const char* by) {
    int i;
    if (click != 1) {
        return -1;
    }
    for (i = 0; i < vantrel_count_buttons(m->gui); ++i) {
        const VANTREL_BUTTON* b = vantrel_get_button(m->gui, i);
        if (vantrel_get_button_id(b) == id) {
            printf("activated id=%d by=%s label=%s\n", id, by, vantrel_get_button_text(b));
            break;
        }
    }
    fflush(stdout);
    return id;
}

/* One frame: read the controls, give every item the face of its state, draw, present, act.
   Answers the item chosen, or -1, and what the frame shows. */
static int frame(TITLE_MENU* m, SHOWN* shown) {
    VANTREL_NAV nav;
    VANTREL_BUTTON *hovered, *focused, *pressed;
    int kind, clicked_kind, picked, clicked, i, a, b;
    poll_joystick();
    vantrel_read_nav(&nav, 0);
    picked = vantrel_update_focus_items(m->focus, m->gui, &nav, m->items, &kind);
    clicked = vantrel_update_clicks_items(m->clicks, m->gui, m->items, &clicked_kind);
    hovered = vantrel_get_hovered_button(m->focus, m->gui);
    focused = vantrel_get_focused_button(m->focus, m->gui);
    pressed = vantrel_is_focus_activating(m->focus)
                  ? vantrel_get_focus_pressed_button(m->focus, m->gui)
                  : vantrel_get_pressed_button(m->clicks, m->gui);
    for (i = 0; i < vantrel_count_buttons(m->gui); ++i) {
        VANTREL_BUTTON* item = vantrel_get_button(m->gui, i);
        vantrel_set_button_image(item, !vantrel_is_button_enabled(item) ? m->looks.disabled
                                       : item == pressed                ? m->looks.pressed
                                       : item == hovered                ? m->looks.hovered
                                                                        : m->looks.normal);
    }
    clear_to_color(vantrel_get_gui_target(m->gui), m->looks.background);
    textout_centre_ex(vantrel_get_gui_target(m->gui), font, "VANTREL", SCREEN_W / 2, 110,
                      m->looks.text, -1);
    vantrel_draw_items(m->items, m->gui);
    if (focused != NULL) {
        vantrel_draw_focus(vantrel_get_gui_target(m->gui), focused, m->looks.ring);
    }
    draw_pointer(vantrel_get_gui_target(m->gui));
    blit(vantrel_get_gui_target(m->gui), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    shown->focus = id_of(focused);
    shown->hover = id_of(hovered);
    shown->pressed = id_of(pressed);
    a = act(m, picked, kind, "keys");
    b = act(m, clicked, clicked_kind, "mouse");
    return a > b ? a : b;
}

/* The stand-in game: about two seconds of its own frames, in which the menu is not read. */
static void play_game(TITLE_MENU* m) {
    BITMAP* buffer = vantrel_get_gui_target(m->gui);
    int f;
    printf("game started\n");
    fflush(stdout);
    for (f = 0; f < 130; ++f) {
        clear_to_color(buffer, m->looks.background);
        rectfill(buffer, f * 4, 300, f * 4 + 20, 320, m->looks.ring);
        blit(buffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
        rest(15);
    }
    printf("game over\n");
    fflush(stdout);
}

static void trace_shown(const char* what, int frame, const SHOWN* s) {
    if (!tracing) {
        return;
    }
    if (frame > 0) {
        printf("%s frame=%d focus=%d hover=%d pressed=%d\n", what, frame, s->focus, s->hover,
               s->pressed);
    } else {
        printf("%s focus=%d hover=%d pressed=%d\n", what, s->focus, s->hover, s->pressed);
    }
    fflush(stdout);
}

/* The loop's state across frames: what the last frame drawn showed, and whether the menu goes on
   and its drawing is paused. */
typedef struct LOOP {
    SHOWN last; /* before the first frame, unlike any frame */
    int running, paused;
} LOOP;

/* The menu's frame, unless paused: the controls read, the faces given, drawn and presented.
   Traces "ready" after the first and "shown" whenever a frame looks different from the one before
   it. Answers the item chosen, or -1. */
static int show_frame(TITLE_MENU* m, LOOP* loop, int n) {
    SHOWN shown;
    int chosen;
    if (loop->paused) {
        return -1;
    }
    chosen = frame(m, &shown);
    if (n == 1 && tracing) {
        printf("ready\n");
    }
    if (shown.focus != loop->last.focus || shown.hover != loop->last.hover ||
        shown.pressed != loop->last.pressed) {
        loop->last = shown;
        trace_shown("shown", 0, &shown);
    }
    return chosen;
}

/* Update: Quit ends the menu, New game plays the stand-in game. */
static void follow_choice(TITLE_MENU* m, LOOP* loop, int chosen) {
    loop->running = chosen != QUIT;
    if (chosen == NEW_GAME) {
        play_game(m);
        /* The menu comes back: what was typed during the game is not for it. */
        vantrel_clear_key_latch(m->taps);
        vantrel_clear_pad_latch(m->presses);
        clear_keybuf();
    }
}

/* Input: Escape and P from Allegro's key queue, where no press is lost either. */
static void read_keys(LOOP* loop, int n) {
    while (keypressed()) {
        const int code = readkey() >> 8;
        loop->running = loop->running && code != KEY_ESC;
        loop->paused = code == KEY_P ? !loop->paused : loop->paused;
        if (loop->paused && code == KEY_P) {
            trace_shown("paused", n, &loop->last);
        }
    }
}

/* Frames until Quit, Escape or `frames` frames. P pauses the drawing, with the last frame whole
   on the screen, and resumes it. */
static void run_menu(TITLE_MENU* m, int frames) {
    LOOP loop = {{-2, -2, -2}, 1, 0};
    int n;
    vantrel_focus_first(m->focus, m->gui); /* a title menu opens with its first item selected */
    vantrel_set_focus_wrap(m->focus, 1);   /* up from the first item goes to the last */
    for (n = 1; loop.running && (frames == 0 || n <= frames); n += loop.paused ? 0 : 1) {
        const int chosen = show_frame(m, &loop, n);
        follow_choice(m, &loop, chosen);
        read_keys(&loop, n);
        rest(15);
    }
}

/* Start-up: Allegro with the keyboard and the timer, the window, the mouse and a joystick if one
   is plugged in. Answers 0, or the exit status after saying what failed. */
static int start_allegro(void) {
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0) {
        fprintf(stderr, "vantrel-menu-c: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, WIDTH, HEIGHT, 0, 0) != 0) {
        fprintf(stderr, "vantrel-menu-c: cannot open the window: %s\n", allegro_error);
        return 1;
    }
    if (install_mouse() < 0) {
        fprintf(stderr, "vantrel-menu-c: cannot install the mouse\n");
        return 1;
    }
    /* A menu works without a joystick: none plugged in is no failure. */
    install_joystick(JOY_TYPE_AUTODETECT);
    set_window_title("vantrel menu");
    return 0;
}

/* The faces, the frame's buffer, the manager, the items' options and the trackers, with the items
   added; 0, or -1 when one of them could not be made. close_menu() frees them either way. */
static int open_menu(TITLE_MENU* m) {
    m->looks = make_looks();
    m->buffer = create_bitmap(WIDTH, HEIGHT);
    m->gui = vantrel_create_gui(m->buffer);
    m->items = vantrel_create_items();
    m->taps = vantrel_create_key_latch();
    m->presses = vantrel_create_pad_latch(1000);
    m->focus = vantrel_create_focus();
    m->clicks = vantrel_create_clicks();
    if (m->buffer == NULL || m->gui == NULL || m->items == NULL || m->taps == NULL ||
        m->focus == NULL || m->clicks == NULL) {
        return -1;
    }
    return add_items(m);
}

/* Shut-down: what open_menu() made, the last made first. */
static void close_menu(TITLE_MENU* m) {
    vantrel_destroy_clicks(m->clicks);
    vantrel_destroy_focus(m->focus);
    vantrel_destroy_pad_latch(m->presses);
    vantrel_destroy_key_latch(m->taps);
    vantrel_destroy_items(m->items);
    vantrel_destroy_gui(m->gui);
    destroy_bitmap(m->buffer);
    free_looks(&m->looks);
}

static int run(int frames) {
    TITLE_MENU m;
    int status = start_allegro();
    if (status != 0) {
        return status;
    }
    if (open_menu(&m) == 0) {
        run_menu(&m, frames);
    } else {
        status = 1;
    }
    close_menu(&m);
    return status;
}

int main(int argc, char** argv) {
    int frames = 0, i;
    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--trace") == 0) {
            tracing = 1;
        } else if (strcmp(argv[i], "--help") == 0) {
            fputs(usage, stdout);
            return 0;
        } else if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = atoi(argv[++i]);
        } else {
            fputs(usage, stderr);
            return 2;
        }
    }
    if (frames < 0) {
        fputs(usage, stderr);
        return 2;
    }
    return run(frames);
}
END_OF_MAIN()
