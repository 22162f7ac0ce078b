/* SPDX-License-Identifier: Zlib */
/* The examples' 8-bit colour, shared by the C and the C++ programs. */
#ifndef VANTREL_EXAMPLES_PALETTE_H
#define VANTREL_EXAMPLES_PALETTE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Sets a palette that holds every colour the examples use, with palette index 0, the mask
   colour, bright pink. Pink is then what makecol(255, 0, 255) gives, so the transparent pixels of
   loaded images are both skipped when drawn and ignored by pixel-perfect buttons. Also sets a
   colour table, so that makecol() finds the nearest entry quickly. */
void set_up_palette(void);

#ifdef __cplusplus
}
#endif

#endif
