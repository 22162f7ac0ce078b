/* SPDX-License-Identifier: Zlib */
#ifndef VANTREL_TESTS_C_SCENE_H
#define VANTREL_TESTS_C_SCENE_H

#include <vantrel/vantrel.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Every kind of button on a 96 by 64 target, made by a host written in C: outline and image
   faces, faces loaded from `file` and from a file that is missing, labels, an outline over a
   face, a pixel-perfect face, a hidden, a disabled and a moved and resized button, and buttons
   overlapping. `face` is the host's image: 16 by 12, bright pink in its left half. The scene's
   C++ twin, in CSceneTest.cpp, makes the same buttons with the classes' own operations. Returns
   NULL when a call fails. */
VANTREL_GUI* c_scene(struct BITMAP* target, struct BITMAP* face, const char* file);

/* The C interface's answers for the mouse state a test has set: filled in by c_scene_answers. */
struct c_answers {
    int pressed, kind; /* vantrel_check_buttons */
    int under;         /* identifier of vantrel_button_at(mouse), -1 for none */
    int hits[16];      /* vantrel_hit_button(i, mouse) for each button i */
    int clicks[16];    /* vantrel_get_button_click */
    int checks[16];    /* vantrel_check_button_click */
};
void c_scene_answers(const VANTREL_GUI* gui, int x, int y, struct c_answers* out);

#ifdef __cplusplus
}
#endif

#endif
