/* SPDX-License-Identifier: Zlib */
/* What the demo and its twin written in C share, so that the two cannot drift apart: the buttons'
   identifiers and table, and the help text. Both must show the same picture pixel for pixel. */
#ifndef VANTREL_DEMO_LAYOUT_H
#define VANTREL_DEMO_LAYOUT_H

/* Identifiers of the demo's buttons, as the trace reports them. */
enum demo_button {
    BACKDROP = 0,
    BMP_FACE = 1,
    PCX_BADGE = 2,
    HOST_DRAWN = 3,
    OUTLINE = 4,
    RELEASE = 5,
    BENEATH = 6,
    ROUND = 7,
    HIDDEN = 8,
    DISABLED = 9,
    UNDER = 10,
    OVER = 11
};

/* The buttons after the backdrop, in list order. A face of 0 by 0 is sized to its image;
   colours are 0xRRGGBB, or -1 for the button's white. */
enum demo_flag { PIXEL_PERFECT = 1, BORDER = 2, HIDDEN_FLAG = 4, DISABLED_FLAG = 8 };
struct demo_entry {
    int id, x, y, w, h;
    const char* file; /* 0: an outline face, or the host's own face for HOST_DRAWN */
    const char* label;
    int text_color, border_color, flags;
};
static const struct demo_entry demo_entries[] = {
    {BMP_FACE, 40, 60, 0, 0, "face.bmp", "BMP file", -1, -1, 0},
    {PCX_BADGE, 200, 60, 0, 0, "badge.pcx", "PCX file", 0xFFE678, 0xFFE678, BORDER},
    {HOST_DRAWN, 360, 60, 0, 0, 0, "Drawn by host", -1, -1, 0},
    {OUTLINE, 40, 150, 120, 40, 0, "Outline", -1, -1, 0},
    {RELEASE, 40, 210, 120, 40, 0, "Act on release", -1, 0x78DC78, 0},
    {UNDER, 200, 150, 110, 40, 0, "Under", -1, -1, 0},
    {OVER, 250, 175, 100, 30, 0, "Over", -1, 0xFFA03C, 0},
    /* A round face over a larger button: presses on its transparent corners reach the one
       beneath. */
    {BENEATH, 360, 150, 160, 100, 0, "Beneath", -1, -1, 0},
    {ROUND, 450, 210, 0, 0, "round.tga", 0, -1, -1, PIXEL_PERFECT},
    {HIDDEN, 40, 290, 120, 40, 0, "Hidden (H)", -1, -1, HIDDEN_FLAG},
    {DISABLED, 200, 290, 120, 40, 0, "Disabled (D)", 0x808080, 0x808080, DISABLED_FLAG},
};

/* The help text after the usage lines, from what the demo shows to its exit status. */
#define DEMO_HELP                                                                                 \
    "Shows every kind of vantrel button in a 640x480 window: image faces loaded from BMP, PCX\n"  \
    "and TGA files, a face drawn by the host, outline faces, labels, overlapping buttons, a\n"    \
    "pixel-perfect face, a hidden and a disabled button. The bottom lines name the pressed "      \
    "button\n"                                                                                    \
    "and the mouse button pressing it.\n"                                                         \
    "\n"                                                                                          \
    "Options:\n"                                                                                  \
    "  --depth 8|16|32     colour depth of the window (default 32)\n"                             \
    "  --mode draw|draw_ex draw onto the screen, or through a back buffer (default draw_ex)\n"    \
    "  --trace             print on standard output each button's corners at start as\n"          \
    "                      'layout id=N x=X y=Y x2=X2 y2=Y2', the hidden button's, the\n"         \
    "                      disabled button's and the drawing mode's state as 'state mode=M\n"     \
    "                      hidden=0|1 disabled=0|1' at start and on each change, 'ready' once\n"  \
    "                      the first frame is drawn, each change of the pressed button as\n"      \
    "                      'click id=N kind=K', each click on release as 'clicked id=N\n"         \
    "                      kind=K', each change of the hovered button as 'hover id=N', and,\n"    \
    "                      while paused, 'paused frame=N' for each frame drawn whole\n"           \
    "  --screenshot FILE   save the window to FILE (BMP, PCX, TGA, or PNG where built with it)\n" \
    "                      after the frames given by --frames (default 30), then exit\n"          \
    "  --frames N          run N frames, then exit\n"                                             \
    "  --images FOLDER     load the button images from FOLDER\n"                                  \
    "  --help              print this help and exit\n"                                            \
    "  --version           print the version and exit\n"                                          \
    "\n"                                                                                          \
    "Keys: H shows or hides button 8, D enables or disables button 9, M switches between the "    \
    "two\n"                                                                                       \
    "drawing modes, P pauses the drawing and resumes it, Esc quits.\n"                            \
    "\n"                                                                                          \
    "Exit status: 0 on success, 1 when the window or the images cannot be had,\n"                 \
    "2 for bad options.\n"

#endif
