/* SPDX-License-Identifier: Zlib */
#include "scene.h"

#include <allegro.h>

#include <stdio.h>
#include <stdlib.h>

/* Builds the demo's screen from the layout table and gives the frame loop what it needs to draw
   it, read the mouse and change its state. scene_build paints two bitmaps, puts the backdrop and
   then the table's buttons into one manager, and keeps pointers to the two buttons that the keys
   toggle. Status text and the hover frame are painted into the backdrop bitmap, so they reach the
   screen with the next scene_draw_frame. The drawing mode and the manager's target are set
   together by scene_set_back_buffer. Build a scene after the graphics mode is set, since its
   colours and bitmaps depend on the mode. */
struct scene {
    VANTREL_GUI* gui;
    VANTREL_CLICKS* clicks;
    int back_buffer;
    /* The scene creates and destroys these three bitmaps itself; the manager and its buttons are
       only handed pointers to them. */
    BITMAP* buffer;
    BITMAP* backdrop;
    BITMAP* host_face;
    /* Set by add_buttons when it meets the identifiers HIDDEN and DISABLED. The toggles and
       scene_describe use both without a NULL test, so the table must keep an entry for each. */
    VANTREL_BUTTON* hidden;
    VANTREL_BUTTON* disabled;
    /* The button whose frame is now painted on the backdrop, or NULL; scene_highlight needs it to
       erase that frame. */
    const VANTREL_BUTTON* highlighted;
};

/* Top row of the status strip. Its three lines start at 384, 400 and 416 and the strip ends at row
   427, above the key help, which starts at row 440 on a 480-row screen. */
enum { STATUS_TOP = 384 };

/* Also the colour that erases old status text and hover frames, so it must stay the one the
   backdrop is cleared to. It is worked out at each call because makecol depends on the colour
   depth. */
static int backdrop_color(void) {
    return makecol(24, 32, 48);
}

/* The backdrop: one screen-sized disabled image button at the bottom of the list. Besides giving
   the frame its background, it leaves no pixel of the back buffer at colour 0, which draw_ex
   would not copy to the screen in 8-bit modes. */
static BITMAP* draw_backdrop(int w, int h) {
    BITMAP* b = create_bitmap(w, h);
    int help = makecol(170, 180, 200);
    if (b == NULL) {
        return NULL;
    }
    clear_to_color(b, backdrop_color());
    rectfill(b, 0, 0, w - 1, 31, makecol(40, 56, 88));
    /* The -1 leaves the text's background unpainted, so the title bar shows between the letters. */
    textout_ex(b, font, "vantrel demo", 12, 12, makecol(255, 255, 255), -1);
    textout_ex(b, font, "H: show/hide button 8   D: enable/disable button 9", 12, h - 40, help, -1);
    textout_ex(b, font, "M: switch draw() / draw_ex()   Esc: quit", 12, h - 24, help, -1);
    return b;
}

/* A face the host draws itself rather than loading: stripes with a transparent notch. */
static BITMAP* draw_host_face(void) {
    BITMAP* b = create_bitmap(120, 48);
    int y;
    if (b == NULL) {
        return NULL;
    }
    /* Each pass paints two bands of four rows: y = 0 gives rows 0-3 and 4-7, and the last pass, y
       = 40, ends at row 47. */
    for (y = 0; y < 48; y += 8) {
        rectfill(b, 0, y, 119, y + 3, makecol(60, 140, 70));
        rectfill(b, 0, y + 4, 119, y + 7, makecol(40, 100, 50));
    }
    /* The circle is centred on the top right pixel, so clipping leaves a quarter disc. Asking the
       bitmap for its mask colour gives the right value in every colour depth. */
    circlefill(b, 119, 0, 14, bitmap_mask_color(b));
    return b;
}

/* Splits a 0xRRGGBB value: 0x3C8C46 becomes makecol(60, 140, 70). Negative values mean "not given"
   in the table and must be sorted out by the caller. */
static int colour(int rgb) {
    return makecol(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

/* Adds the entry's button; NULL, with `error` written, when it cannot be made. */
static VANTREL_BUTTON* add_entry(struct scene* s, const struct demo_entry* e, const char* folder,
                                 char* error, size_t size) {
    VANTREL_BUTTON* b;
    char file[1024];
    if (e->file != NULL) {
        snprintf(file, sizeof file, "%s/%s", folder, e->file);
        b = vantrel_add_file_button(s->gui, e->id, e->x, e->y, file);
        /* A button without an image means that the file did not load, while a NULL button falls
           through to the out of memory message below. The button made here stays in the manager
           and goes when scene_build destroys the scene. */
        if (b != NULL && vantrel_get_button_image(b) == NULL) {
            const char* why = vantrel_get_last_image_file_problem();
            snprintf(error, size, "cannot load the image %s%s%s", file, why != NULL ? ": " : "",
                     why != NULL ? why : "");
            return NULL;
        }
    } else if (e->id == HOST_DRAWN) {
        b = vantrel_add_button(s->gui, e->id, e->x, e->y, s->host_face);
    } else {
        /* Only this kind takes its size from the entry; the other two are made from an image. */
        b = vantrel_add_sized_button(s->gui, e->id, e->x, e->y, e->w, e->h, NULL);
    }
    if (b == NULL) {
        snprintf(error, size, "out of memory");
    }
    return b;
}

/* Gives the entry's button its label, colours and flags; 0, or -1 when out of memory. */
static int dress(VANTREL_BUTTON* b, const struct demo_entry* e) {
    /* The setters below take a colour along with the text or border, so an entry without one
       passes back the colour the button already has. The test is >= 0 because 0 is a valid colour,
       black. */
    int text_color = e->text_color >= 0 ? colour(e->text_color) : vantrel_get_button_text_color(b);
    int border_color =
        e->border_color >= 0 ? colour(e->border_color) : vantrel_get_button_border_color(b);
    if (e->label != NULL) {
        if (vantrel_set_button_text(b, e->label, text_color) != 0) {
            return -1;
        }
        vantrel_show_button_text(b, 1);
    }
    vantrel_set_button_border(b, e->flags & BORDER, border_color);
    vantrel_set_button_pixel_perfect(b, e->flags & PIXEL_PERFECT);
    /* The table flags what is switched off and the setters take what is on, hence the negations
       here and below. */
    vantrel_set_button_visible(b, !(e->flags & HIDDEN_FLAG));
    vantrel_set_button_enabled(b, !(e->flags & DISABLED_FLAG));
    return 0;
}

/* The backdrop and every entry's button, in list order; 0, or -1 with `error` written. */
static int add_buttons(struct scene* s, const char* folder, char* error, size_t size) {
    size_t i;
    /* Added first so that it lies beneath every other button. */
    VANTREL_BUTTON* backdrop = vantrel_add_button(s->gui, BACKDROP, 0, 0, s->backdrop);
    if (backdrop == NULL) {
        snprintf(error, size, "out of memory");
        return -1;
    }
    vantrel_set_button_enabled(backdrop, 0);
    for (i = 0; i < sizeof demo_entries / sizeof demo_entries[0]; ++i) {
        VANTREL_BUTTON* b = add_entry(s, &demo_entries[i], folder, error, size);
        if (b == NULL || dress(b, &demo_entries[i]) != 0) {
            /* With b NULL, add_entry has already written the reason, which must not be
               overwritten; otherwise dress failed, and it fails only for want of memory. */
            if (b != NULL) {
                snprintf(error, size, "out of memory");
            }
            return -1;
        }
        if (demo_entries[i].id == HIDDEN) {
            s->hidden = b;
        } else if (demo_entries[i].id == DISABLED) {
            s->disabled = b;
        }
    }
    return 0;
}

struct scene* scene_build(int w, int h, const char* folder, char* error, size_t size) {
    /* Zeroed, so that scene_destroy can tell which bitmaps were made if a later step fails. */
    struct scene* s = calloc(1, sizeof *s);
    if (s == NULL) {
        snprintf(error, size, "out of memory");
        return NULL;
    }
    s->gui = vantrel_create_gui(NULL);
    s->clicks = vantrel_create_clicks();
    s->buffer = create_bitmap(w, h);
    s->backdrop = draw_backdrop(w, h);
    s->host_face = draw_host_face();
    if (s->gui == NULL || s->clicks == NULL || s->buffer == NULL || s->backdrop == NULL ||
        s->host_face == NULL) {
        snprintf(error, size, "out of memory");
        scene_destroy(s);
        return NULL;
    }
    /* The backdrop and the host's face must exist by now, as buttons are made from them. */
    if (add_buttons(s, folder, error, size) != 0) {
        scene_destroy(s);
        return NULL;
    }
    /* The manager was created without a target, so this gives it one; callers may switch
       afterwards. */
    scene_set_back_buffer(s, 1);
    return s;
}

void scene_destroy(struct scene* s) {
    if (s == NULL) {
        return;
    }
    /* The pointer is taken down first, while the bitmap it may be shown on still exists. The
       manager goes before the bitmaps that its target and buttons were given. */
    show_mouse(NULL);
    vantrel_destroy_gui(s->gui);
    vantrel_destroy_clicks(s->clicks);
    if (s->host_face != NULL) {
        destroy_bitmap(s->host_face);
    }
    if (s->backdrop != NULL) {
        destroy_bitmap(s->backdrop);
    }
    if (s->buffer != NULL) {
        destroy_bitmap(s->buffer);
    }
    free(s);
}

void scene_draw_frame(struct scene* s) {
    if (s->back_buffer) {
        vantrel_draw_ex(s->gui);
    } else {
        /* Drawing onto the screen under a shown pointer would leave droppings; vantrel_draw
           shows it again when the buttons are done. */
        show_mouse(NULL);
        vantrel_draw(s->gui);
    }
}

int scene_poll(const struct scene* s, int* kind) {
    return vantrel_check_buttons(s->gui, kind);
}

/* A click spans several frames, from press to release, so call this once in every frame. */
int scene_click(struct scene* s, int* kind) {
    return vantrel_update_clicks(s->clicks, s->gui, kind);
}

const VANTREL_BUTTON* scene_hovered(const struct scene* s) {
    return vantrel_button_at(s->gui, mouse_x, mouse_y);
}

void scene_show_status(struct scene* s, int pressed, int kind, int releases,
                       const VANTREL_BUTTON* hovered) {
    static const char* const kinds[] = {"nothing", "the left button", "the right button",
                                        "the middle button"};
    char line[128];
    /* Tested first because `pressed` is no button's number when nothing is pressed. Other kinds
       index the table directly and must be 1 to 3. */
    if (kind == 0) {
        snprintf(line, sizeof line, "Pressed: nothing");
    } else {
        snprintf(line, sizeof line, "Pressed: button %d with %s", pressed, kinds[kind]);
    }
    /* Wipes all three lines before writing, since text drawn with background -1 would leave the
       old letters visible. */
    rectfill(s->backdrop, 0, STATUS_TOP, s->backdrop->w - 1, STATUS_TOP + 43, backdrop_color());
    textout_ex(s->backdrop, font, line, 12, STATUS_TOP, makecol(255, 255, 255), -1);
    snprintf(line, sizeof line, "Drawing: %s   Clicked button 5: %d time%s",
             s->back_buffer ? "draw_ex()" : "draw()", releases, releases == 1 ? "" : "s");
    textout_ex(s->backdrop, font, line, 12, STATUS_TOP + 16, makecol(200, 200, 120), -1);
    if (hovered == NULL) {
        snprintf(line, sizeof line, "Pointer over: nothing");
    } else {
        snprintf(line, sizeof line, "Pointer over: button %d", vantrel_get_button_id(hovered));
    }
    textout_ex(s->backdrop, font, line, 12, STATUS_TOP + 32, makecol(120, 200, 255), -1);
}

/* The frame the host draws around a hovered button, on the backdrop, two pixels outside it. */
static void frame_around(BITMAP* backdrop, const VANTREL_BUTTON* b, int color) {
    /* A button with corners 100,100 and 219,147 gets a frame from 98,98 to 221,149. */
    int x, y, x2, y2;
    vantrel_get_button_rect(b, &x, &y, &x2, &y2);
    rect(backdrop, x - 2, y - 2, x2 + 2, y2 + 2, color);
}

void scene_highlight(struct scene* s, const VANTREL_BUTTON* hovered) {
    /* Erasing comes before drawing, so that passing the same button again still leaves its frame
       in place. The old frame is painted over in the plain backdrop colour, not restored from a
       copy. */
    if (s->highlighted != NULL) {
        frame_around(s->backdrop, s->highlighted, backdrop_color());
    }
    if (hovered != NULL) {
        frame_around(s->backdrop, hovered, makecol(255, 255, 0));
    }
    s->highlighted = hovered;
}

void scene_toggle_hidden(struct scene* s) {
    vantrel_set_button_visible(s->hidden, !vantrel_is_button_visible(s->hidden));
}

void scene_toggle_disabled(struct scene* s) {
    vantrel_set_button_enabled(s->disabled, !vantrel_is_button_enabled(s->disabled));
}

void scene_set_back_buffer(struct scene* s, int on) {
    s->back_buffer = on;
    /* Must agree with the flag: scene_draw_frame picks draw_ex or draw by it, and each needs its
       own target, the buffer or the screen. */
    vantrel_set_gui_target(s->gui, on ? s->buffer : screen);
}

int scene_back_buffer(const struct scene* s) {
    return s->back_buffer;
}

/* With the back buffer on, button HIDDEN not shown and button DISABLED enabled, the line is
   "mode=draw_ex hidden=1 disabled=0". */
void scene_describe(const struct scene* s, char* line, size_t size) {
    snprintf(line, size, "mode=%s hidden=%d disabled=%d", s->back_buffer ? "draw_ex" : "draw",
             !vantrel_is_button_visible(s->hidden), !vantrel_is_button_enabled(s->disabled));
}

void scene_print_layout(const struct scene* s) {
    int i, x, y, x2, y2;
    /* The backdrop is printed too, as the first line. */
    for (i = 0; i < vantrel_count_buttons(s->gui); ++i) {
        const VANTREL_BUTTON* b = vantrel_get_button(s->gui, i);
        vantrel_get_button_rect(b, &x, &y, &x2, &y2);
        printf("layout id=%d x=%d y=%d x2=%d y2=%d\n", vantrel_get_button_id(b), x, y, x2, y2);
    }
}
