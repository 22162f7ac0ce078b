/* SPDX-License-Identifier: Zlib */
#ifndef VANTREL_DEMO_C_SCENE_H
#define VANTREL_DEMO_C_SCENE_H

#include <vantrel/vantrel.h>

#include "layout.h"

#include <stddef.h>

/* The demo's screen: one manager holding every kind of button the library offers, over a
   backdrop that carries the title, the key help, the status lines and the hover highlight. */
struct scene;

/* Lays out the buttons for a screen of `w` by `h`, loading the image files from `folder`. On
   failure returns NULL and writes why into `error`, of `size` bytes. */
struct scene* scene_build(int w, int h, const char* folder, char* error, size_t size);
void scene_destroy(struct scene* s);

/* Draws a whole frame onto the screen, through the back buffer or directly. */
void scene_draw_frame(struct scene* s);
/* What the mouse presses now: the identifier, and the kind through `kind`. */
int scene_poll(const struct scene* s, int* kind);
/* The click that this frame completes, on release: the identifier, or -1. */
int scene_click(struct scene* s, int* kind);
/* The button under the pointer, or NULL. */
const VANTREL_BUTTON* scene_hovered(const struct scene* s);

/* Rewrites the status lines on the backdrop. */
void scene_show_status(struct scene* s, int pressed, int kind, int releases,
                       const VANTREL_BUTTON* hovered);
/* Moves the highlight on the backdrop to a frame around `hovered` (none for NULL). */
void scene_highlight(struct scene* s, const VANTREL_BUTTON* hovered);

void scene_toggle_hidden(struct scene* s);
void scene_toggle_disabled(struct scene* s);
void scene_set_back_buffer(struct scene* s, int on);
int scene_back_buffer(const struct scene* s);

/* The demo's state as one line: drawing mode and which buttons are hidden or disabled. */
void scene_describe(const struct scene* s, char* line, size_t size);
/* Prints one line per button, "layout id=N x=X y=Y x2=X2 y2=Y2", in list order. */
void scene_print_layout(const struct scene* s);

#endif
