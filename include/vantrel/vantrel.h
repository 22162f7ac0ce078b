/* SPDX-License-Identifier: Zlib */
/**
 * @file
 * @brief The C interface, for hosts written in C: a manager and its buttons (`VANTREL_GUI`,
 * `VANTREL_BUTTON`), clicks on release (`VANTREL_CLICKS`), the focus (`VANTREL_FOCUS`) moved by
 * one frame's controls (`VANTREL_NAV`), the key and joystick latches (`VANTREL_KEY_LATCH`,
 * `VANTREL_PAD_LATCH`) and the items' options (`VANTREL_ITEMS`).
 *
 * Each function is one operation of the C++ classes, named beside it, and behaves exactly as that
 * operation does (see vantrel::Button, vantrel::GuiManager and vantrel::ClickTracker). The
 * functions are declared `extern "C"` and compile as C89, C99, C11 and C++. The navigation
 * functions are those of vantrel::FocusTracker, vantrel::KeyLatch, vantrel::PadLatch,
 * vantrel::readNavInput and vantrel::ItemOptions.
 *
 * - Handles: `VANTREL_GUI` is a vantrel::GuiManager, `VANTREL_BUTTON` a vantrel::Button in a
 *   manager's list, `VANTREL_CLICKS` a vantrel::ClickTracker, `VANTREL_FOCUS` a
 *   vantrel::FocusTracker, `VANTREL_KEY_LATCH` a vantrel::KeyLatch, `VANTREL_PAD_LATCH` a
 *   vantrel::PadLatch, `VANTREL_ITEMS` a vantrel::ItemOptions. A button handle stays valid
 * until that button is removed or its manager destroyed.
 * - NULL: passing NULL for a handle, or for a text or file name, does nothing; a function that
 *   answers then returns 0, -1 for an identifier, a colour or a result code, or NULL, and sets
 *   what it writes through its pointers to 0. Output pointers may be NULL. A drawing function
 *   whose bitmap is NULL (the manager's target, `dest`) draws nothing, and vantrel_draw_ex()
 *   draws nothing while Allegro has no `screen`.
 * - Destroyed handles: as with free(), a handle must not be used again once it is destroyed
 *   (nor a button handle once its button is removed or its manager destroyed): destroying it a
 *   second time, or passing it to any other function, is undefined behaviour. Only NULL is
 *   safe.
 * - Out of memory: no exception leaves these functions. A function that allocates returns NULL,
 *   or -1, when memory runs out, and leaves everything as it was.
 * - Truth values are ints: 0 for false, anything else for true; the functions answer 0 or 1.
 *
 * @code
 * VANTREL_GUI *gui = vantrel_create_gui(buffer);
 * VANTREL_BUTTON *start = vantrel_add_sized_button(gui, 1, 20, 20, 100, 30, NULL);
 * vantrel_set_button_text(start, "Start", makecol(255, 255, 255));
 * vantrel_show_button_text(start, 1);
 * vantrel_draw_ex(gui);
 * vantrel_destroy_gui(gui);
 * @endcode
 */
#ifndef VANTREL_VANTREL_H
#define VANTREL_VANTREL_H

#include <vantrel/Export.h>
#include <vantrel/Version.h>

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct BITMAP;

/** An ordered list of buttons and the bitmap they are drawn onto: a vantrel::GuiManager. */
typedef struct VANTREL_GUI VANTREL_GUI;
/** One button in a manager's list: a vantrel::Button. */
typedef struct VANTREL_BUTTON VANTREL_BUTTON;
/** Clicks that fire on release: a vantrel::ClickTracker. */
typedef struct VANTREL_CLICKS VANTREL_CLICKS;

/** A manager with no buttons drawing onto `target` (GuiManager(target)); NULL when out of
 *  memory. */
VANTREL_API VANTREL_GUI* vantrel_create_gui(struct BITMAP* target);
/** Destroys the manager and its buttons, with any images they loaded from files. */
VANTREL_API void vantrel_destroy_gui(VANTREL_GUI* gui);
/** The bitmap the buttons are drawn onto (GuiManager::target). */
VANTREL_API struct BITMAP* vantrel_get_gui_target(const VANTREL_GUI* gui);
/** Sets the bitmap the buttons are drawn onto: the screen for vantrel_draw(), a back buffer for
 *  vantrel_draw_ex(). It stays the host's. */
VANTREL_API void vantrel_set_gui_target(VANTREL_GUI* gui, struct BITMAP* target);

/** Appends a button the size of `image` (GuiManager::addButton(id, x, y, image)); a NULL image
 *  gives width and height 0. Returns the button, or NULL when out of memory (the list is then
 *  unchanged). */
VANTREL_API VANTREL_BUTTON* vantrel_add_button(VANTREL_GUI* gui, int id, int x, int y,
                                               struct BITMAP* image);
/** Appends a button of the given size whose face is `image`, or an outline for NULL
 *  (GuiManager::addButton(id, x, y, width, height, image)). Returns as vantrel_add_button(). */
VANTREL_API VANTREL_BUTTON* vantrel_add_sized_button(VANTREL_GUI* gui, int id, int x, int y, int w,
                                                     int h, struct BITMAP* image);
/** Appends a button the size of the image loaded from `file_name`
 *  (GuiManager::addButton(id, x, y, fileName)). A file that cannot be loaded gives a button with
 *  no image and size 0. Returns as vantrel_add_button(). */
VANTREL_API VANTREL_BUTTON* vantrel_add_file_button(VANTREL_GUI* gui, int id, int x, int y,
                                                    const char* file_name);
/** Appends a button of the given size whose face is loaded from `file_name`, an outline if it
 *  cannot be loaded (GuiManager::addButton(id, x, y, width, height, fileName)). Returns as
 *  vantrel_add_button(). */
VANTREL_API VANTREL_BUTTON* vantrel_add_sized_file_button(VANTREL_GUI* gui, int id, int x, int y,
                                                          int w, int h, const char* file_name);
/** Why a button loaded from `file_name` would have no image, as one short sentence in English
 *  (never to be freed), or NULL when the file would be given to Allegro's loader
 *  (vantrel::imageFileProblem()). NULL for a NULL name. When memory runs out while the file is
 *  judged, the answer is the sentence "there is not enough memory to read the file". A sentence
 *  that names numbers (a size over the limits below) is kept per thread until this thread next
 *  judges or loads an image file; the others are static strings. */
VANTREL_API const char* vantrel_image_file_problem(const char* file_name);
/** Sets, for every thread, the largest BMP, PCX, TGA or LBM image that a file button or
 *  vantrel_image_file_problem() accepts: its width and height in pixels, and the bytes of one of
 *  its bitmaps (width times height times the bytes a pixel of the file's depth or of the current
 *  colour depth, whichever is more). A file whose header asks for more is refused before anything
 *  is allocated, with "the picture is larger than the limit the program set: W by H pixels". The
 *  defaults are 16384, 16384 and 256 MiB; values are taken as given
 *  (vantrel::setImageFileLimits()). */
VANTREL_API void vantrel_set_image_file_limits(int max_width, int max_height,
                                               size_t max_bitmap_bytes);
/** The limits in force (vantrel::getImageFileLimits()). */
VANTREL_API void vantrel_get_image_file_limits(int* max_width, int* max_height,
                                               size_t* max_bitmap_bytes);
/** Why the last file button made on this thread was left without an image, as the sentence
 *  vantrel_image_file_problem() would have given for the bytes read then, or NULL when no load on
 *  this thread has failed; valid and unchanged until this thread's next failed load, never to be
 *  freed (vantrel::getLastImageFileProblem()). */
VANTREL_API const char* vantrel_get_last_image_file_problem(void);

/** Removes and destroys every button whose identifier is `id` (GuiManager::removeButton). */
VANTREL_API void vantrel_remove_button(VANTREL_GUI* gui, int id);
/** Removes and destroys the button at position `index`, counted from 0; an index outside the
 *  list does nothing (GuiManager::removeButtonAt). */
VANTREL_API void vantrel_remove_button_at(VANTREL_GUI* gui, int index);
/** The number of buttons in the list. */
VANTREL_API int vantrel_count_buttons(const VANTREL_GUI* gui);
/** The button at position `index`, 0 the oldest; NULL outside the list. */
VANTREL_API VANTREL_BUTTON* vantrel_get_button(const VANTREL_GUI* gui, int index);
/** The last button in list order that a press at (x, y) would reach, or NULL
 *  (GuiManager::getButtonAt). */
VANTREL_API VANTREL_BUTTON* vantrel_button_at(const VANTREL_GUI* gui, int x, int y);

/** Draws every button onto the target and shows the mouse pointer there (GuiManager::draw). */
VANTREL_API void vantrel_draw(VANTREL_GUI* gui);
/** Clears the target, draws every button, presents it on the screen at (0, 0) with the mouse
 *  pointer, and hides the pointer again (GuiManager::draw_ex). */
VANTREL_API void vantrel_draw_ex(VANTREL_GUI* gui);
/** Clears the target, draws every button, and puts it onto the screen stretched at the frame's
 *  place and scale, with the mouse pointer drawn over it at the screen's resolution
 *  (GuiManager::draw_ex_scaled). */
VANTREL_API void vantrel_draw_ex_scaled(VANTREL_GUI* gui);
/** Says where the frame the buttons are drawn in is shown on the screen: its top-left corner at
 *  (left, top), each of its pixels `scale` by `scale` pixels there; hit tests read the pointer
 *  mapped into the frame from then on (vantrel::setFrameOnScreen). */
VANTREL_API void vantrel_set_frame_on_screen(int left, int top, int scale);
/** The mouse pointer in the frame's pixels, written through the pointers that are not NULL
 *  (vantrel::getPointerInFrame). */
VANTREL_API void vantrel_get_pointer_in_frame(int* x, int* y);
/** Draws every button onto the target, and nothing else (GuiManager::drawButtons). */
VANTREL_API void vantrel_draw_buttons(const VANTREL_GUI* gui);
/** The identifier of the last button in list order that the mouse presses now, or -1
 *  (GuiManager::checkButtons). Sets `*click` to the click kind: 1 left, 2 right, 3 middle, 0
 *  nothing pressed; a pressed button may have the identifier -1, so test the kind. */
VANTREL_API int vantrel_check_buttons(const VANTREL_GUI* gui, int* click);

/** The button's identifier (Button::getId). */
VANTREL_API int vantrel_get_button_id(const VANTREL_BUTTON* b);
/** Sets the button's identifier (Button::id). */
VANTREL_API void vantrel_set_button_id(VANTREL_BUTTON* b, int id);
/** The face image, or NULL for an outline face (Button::image). */
VANTREL_API struct BITMAP* vantrel_get_button_image(const VANTREL_BUTTON* b);
/** Sets the face image, NULL for an outline; the size stays (Button::image). An image passed in
 *  stays the host's and must outlive the button's use of it; one the button loaded from a file
 *  is still released with the button. */
VANTREL_API void vantrel_set_button_image(VANTREL_BUTTON* b, struct BITMAP* image);
/** Sets the label and its colour (Button::text, Button::textColor). Returns 0, or -1 when out of
 *  memory, and then the label and colour are kept. */
VANTREL_API int vantrel_set_button_text(VANTREL_BUTTON* b, const char* text, int color);
/** The label, "" when there is none (Button::text); valid until the label is set again or the
 *  button destroyed. */
VANTREL_API const char* vantrel_get_button_text(const VANTREL_BUTTON* b);
/** The label's colour (Button::textColor); white by default. */
VANTREL_API int vantrel_get_button_text_color(const VANTREL_BUTTON* b);
/** Whether the label is drawn (Button::showText). */
VANTREL_API void vantrel_show_button_text(VANTREL_BUTTON* b, int show);
/** Whether the label is drawn (Button::showText). */
VANTREL_API int vantrel_is_button_text_shown(const VANTREL_BUTTON* b);
/** Whether the outline is drawn over the face, and its colour, which is also that of an outline
 *  face (Button::showBorder, Button::borderColor). */
VANTREL_API void vantrel_set_button_border(VANTREL_BUTTON* b, int show, int color);
/** Whether the outline is drawn over the face (Button::showBorder). */
VANTREL_API int vantrel_is_button_border_shown(const VANTREL_BUTTON* b);
/** The outline's colour (Button::borderColor); white by default. */
VANTREL_API int vantrel_get_button_border_color(const VANTREL_BUTTON* b);
/** Whether the button is drawn and can be pressed (Button::visible). */
VANTREL_API void vantrel_set_button_visible(VANTREL_BUTTON* b, int visible);
/** Whether the button is drawn and can be pressed (Button::visible). */
VANTREL_API int vantrel_is_button_visible(const VANTREL_BUTTON* b);
/** Whether the button accepts presses; a disabled one is still drawn (Button::enabled). */
VANTREL_API void vantrel_set_button_enabled(VANTREL_BUTTON* b, int enabled);
/** Whether the button accepts presses (Button::enabled). */
VANTREL_API int vantrel_is_button_enabled(const VANTREL_BUTTON* b);
/** Whether presses over the image's bright pink pixels are ignored (Button::pixelPerfect). */
VANTREL_API void vantrel_set_button_pixel_perfect(VANTREL_BUTTON* b, int on);
/** Whether presses over the image's bright pink pixels are ignored (Button::pixelPerfect). */
VANTREL_API int vantrel_is_button_pixel_perfect(const VANTREL_BUTTON* b);

/** Moves the button's top-left corner to (x, y), keeping its width and height: sets Button::x,
 *  y, x2 and y2 together, x2 and y2 held at the int range. */
VANTREL_API void vantrel_move_button(VANTREL_BUTTON* b, int x, int y);
/** Gives the button a new width and height, keeping its top-left corner: sets Button::width,
 *  height, x2 and y2 together. The image is still drawn at its own size. */
VANTREL_API void vantrel_resize_button(VANTREL_BUTTON* b, int w, int h);
/** The corners of the button's rectangle, both included (Button::x, y, x2, y2). */
VANTREL_API void vantrel_get_button_rect(const VANTREL_BUTTON* b, int* x, int* y, int* x2, int* y2);
/** The button's width and height (Button::width, Button::height). */
VANTREL_API void vantrel_get_button_size(const VANTREL_BUTTON* b, int* w, int* h);

/** Draws the button onto `dest`: face, outline, label (Button::draw). */
VANTREL_API void vantrel_draw_button(const VANTREL_BUTTON* b, struct BITMAP* dest);
/** Whether a press at (x, y) would count for the button (Button::hitTest). */
VANTREL_API int vantrel_hit_button(const VANTREL_BUTTON* b, int x, int y);
/** 1 while a mouse button is held with the pointer inside the visible, enabled button, ignoring
 *  the image; otherwise 0 (Button::checkClick). */
VANTREL_API int vantrel_check_button_click(const VANTREL_BUTTON* b);
/** Which mouse button presses the button now: 1 left, 2 right, 3 middle, 0 none
 *  (Button::getClick). */
VANTREL_API int vantrel_get_button_click(const VANTREL_BUTTON* b);

/** A tracker that has seen no frame yet (ClickTracker()); NULL when out of memory. */
VANTREL_API VANTREL_CLICKS* vantrel_create_clicks(void);
/** Destroys the tracker. */
VANTREL_API void vantrel_destroy_clicks(VANTREL_CLICKS* clicks);
/** Reads the mouse once and returns the identifier of the button that this frame's release
 *  clicks, or -1; sets `*click` to its click kind, or 0 when there is no click
 *  (ClickTracker::update). Call it once a frame. */
VANTREL_API int vantrel_update_clicks(VANTREL_CLICKS* clicks, const VANTREL_GUI* gui, int* click);

/** The navigation controls of one frame, 1 while held and 0 otherwise (vantrel::NavInput). */
typedef struct VANTREL_NAV {
    /** Move the focus up. */
    int up;
    /** Move the focus down. */
    int down;
    /** Move the focus left. */
    int left;
    /** Move the focus right. */
    int right;
    /** Move the focus to the next button in list order. */
    int next;
    /** Move the focus to the previous button in list order. */
    int previous;
    /** Activate the focused button (it is chosen when this is let go). */
    int activate;
} VANTREL_NAV;
/** The focused button moved with keys or a joystick: a vantrel::FocusTracker. */
typedef struct VANTREL_FOCUS VANTREL_FOCUS;
/** Keeps key taps that fall between two frames: a vantrel::KeyLatch. */
typedef struct VANTREL_KEY_LATCH VANTREL_KEY_LATCH;

/** Fills `*nav` from Allegro's keyboard and joystick `joystick` (readNavInput), with the taps
 *  that the installed key latch kept. */
VANTREL_API void vantrel_read_nav(VANTREL_NAV* nav, int joystick);

/** Installs a key latch as Allegro's keyboard_lowlevel_callback, chaining to the one there
 *  (KeyLatch()); NULL when out of memory. Another latch installed already: the new one installs
 *  nothing. */
VANTREL_API VANTREL_KEY_LATCH* vantrel_create_key_latch(void);
/** Uninstalls the latch, putting back the callback it found, and destroys it. */
VANTREL_API void vantrel_destroy_key_latch(VANTREL_KEY_LATCH* latch);
/** Whether this latch is the one installed (KeyLatch::installed). */
VANTREL_API int vantrel_is_key_latch_installed(const VANTREL_KEY_LATCH* latch);
/** What the latch saw of the key `scancode`: 1 if it went down since the last call for it and no
 *  more than half a second ago, plus 2 if Shift and 4 if Alt was held when it last went down
 *  (KeyLatch::take). */
VANTREL_API int vantrel_take_key(VANTREL_KEY_LATCH* latch, int scancode);
/** Forgets every tap the latch keeps, as when a menu comes back after the game ran
 *  (KeyLatch::clear). Taps older than half a second are dropped anyway when they are read. */
VANTREL_API void vantrel_clear_key_latch(VANTREL_KEY_LATCH* latch);

/** Keeps joystick presses that fall between two frames: a vantrel::PadLatch. */
typedef struct VANTREL_PAD_LATCH VANTREL_PAD_LATCH;
/** Installs a joystick latch that polls the joystick `polls_per_second` times a second from
 *  Allegro's timer (PadLatch(pollsPerSecond)); call it after install_joystick() and
 *  install_timer(). NULL when out of memory; without a joystick driver or a timer, or with
 *  another latch installed, it installs nothing. */
VANTREL_API VANTREL_PAD_LATCH* vantrel_create_pad_latch(int polls_per_second);
/** Uninstalls the joystick latch and destroys it. */
VANTREL_API void vantrel_destroy_pad_latch(VANTREL_PAD_LATCH* latch);
/** Whether this joystick latch is the one installed (PadLatch::installed). */
VANTREL_API int vantrel_is_pad_latch_installed(const VANTREL_PAD_LATCH* latch);
/** Forgets every joystick press the latch keeps (PadLatch::clear). */
VANTREL_API void vantrel_clear_pad_latch(VANTREL_PAD_LATCH* latch);

/** A focus tracker with nothing focused that has seen no frame yet (FocusTracker()); NULL when
 *  out of memory. */
VANTREL_API VANTREL_FOCUS* vantrel_create_focus(void);
/** Destroys the tracker. */
VANTREL_API void vantrel_destroy_focus(VANTREL_FOCUS* focus);
/** Moves the focus by this frame's controls (and a moving pointer) and returns the identifier of
 *  the button that this frame's release of `activate` chooses, or -1; sets `*click` to 1 for a
 *  choice, 0 otherwise (FocusTracker::update). A NULL `nav` is a frame with nothing held. Call
 *  it once a frame. */
VANTREL_API int vantrel_update_focus(VANTREL_FOCUS* focus, const VANTREL_GUI* gui,
                                     const VANTREL_NAV* nav, int* click);
/** The focused button, or NULL when nothing is focused or the focused button is gone, hidden or
 *  disabled (FocusTracker::focused). */
VANTREL_API VANTREL_BUTTON* vantrel_get_focused_button(const VANTREL_FOCUS* focus,
                                                       const VANTREL_GUI* gui);
/** Focuses the first visible and enabled button whose identifier is `id` (FocusTracker::focus). */
VANTREL_API void vantrel_focus_button(VANTREL_FOCUS* focus, int id);
/** Focuses nothing (FocusTracker::clear). */
VANTREL_API void vantrel_clear_focus(VANTREL_FOCUS* focus);
/** Whether `activate` is held with a button armed by it (FocusTracker::activating). */
VANTREL_API int vantrel_is_focus_activating(const VANTREL_FOCUS* focus);
/** Frames a held direction waits before it repeats, and frames between repeats; 0 or less turns
 *  repeating off (FocusTracker::repeatDelay, repeatInterval). */
VANTREL_API void vantrel_set_focus_repeat(VANTREL_FOCUS* focus, int delay, int interval);
/** The repeat's delay and interval, in frames (FocusTracker::repeatDelay, repeatInterval). */
VANTREL_API void vantrel_get_focus_repeat(const VANTREL_FOCUS* focus, int* delay, int* interval);
/** Whether a moving pointer gives the focus to the button it is over
 *  (FocusTracker::followPointer). */
VANTREL_API void vantrel_set_focus_follows_pointer(VANTREL_FOCUS* focus, int follow);
/** Whether a moving pointer gives the focus to the button it is over
 *  (FocusTracker::followPointer). */
VANTREL_API int vantrel_does_focus_follow_pointer(const VANTREL_FOCUS* focus);
/** Draws the focus ring one pixel wide, two pixels outside the button's box (drawFocus). */
VANTREL_API void vantrel_draw_focus(struct BITMAP* dest, const VANTREL_BUTTON* b, int color);
/** The button a mouse press holds down while the pointer is over it, the one to draw pushed in,
 *  or NULL (ClickTracker::pressed). */
VANTREL_API VANTREL_BUTTON* vantrel_get_pressed_button(const VANTREL_CLICKS* clicks,
                                                       const VANTREL_GUI* gui);

/** Focuses the first visible and enabled button in list order now, as a title menu opens
 *  (FocusTracker::focusFirst). */
VANTREL_API void vantrel_focus_first(VANTREL_FOCUS* focus, const VANTREL_GUI* gui);
/** Whether up, down, left and right wrap around along their axis; off at first
 *  (FocusTracker::setWrap). */
VANTREL_API void vantrel_set_focus_wrap(VANTREL_FOCUS* focus, int wrap);
/** Whether directional moves wrap around (FocusTracker::wraps). */
VANTREL_API int vantrel_does_focus_wrap(const VANTREL_FOCUS* focus);
/** Whether `activate` chooses as it goes down rather than as it is let go; off at first
 *  (FocusTracker::setActivateOnPress). */
VANTREL_API void vantrel_set_focus_on_press(VANTREL_FOCUS* focus, int on_press);
/** Whether `activate` chooses as it goes down (FocusTracker::activatesOnPress). */
VANTREL_API int vantrel_is_focus_on_press(const VANTREL_FOCUS* focus);
/** The button to draw hovered: the one under a pointer that moved since the keys last moved the
 *  focus, or NULL (FocusTracker::hovered). */
VANTREL_API VANTREL_BUTTON* vantrel_get_hovered_button(const VANTREL_FOCUS* focus,
                                                       const VANTREL_GUI* gui);
/** The button that an activation by keys or a shortcut holds down, the one to draw pushed in, or
 *  NULL (FocusTracker::pressed). */
VANTREL_API VANTREL_BUTTON* vantrel_get_focus_pressed_button(const VANTREL_FOCUS* focus,
                                                             const VANTREL_GUI* gui);
/** vantrel_get_focus_step(): no step this frame (FocusTracker::NoStep). */
#define VANTREL_STEP_NONE 0
/** vantrel_get_focus_step(): up moved nothing (FocusTracker::StepUp). */
#define VANTREL_STEP_UP 1
/** vantrel_get_focus_step(): down moved nothing (FocusTracker::StepDown). */
#define VANTREL_STEP_DOWN 2
/** vantrel_get_focus_step(): left moved nothing, or left on a value item
 *  (FocusTracker::StepLeft). */
#define VANTREL_STEP_LEFT 3
/** vantrel_get_focus_step(): right moved nothing, or right on a value item
 *  (FocusTracker::StepRight). */
#define VANTREL_STEP_RIGHT 4
/** The direction that the last update fired without moving the focus, or left or right on a
 *  value item: a VANTREL_STEP_ value (FocusTracker::step). */
VANTREL_API int vantrel_get_focus_step(const VANTREL_FOCUS* focus);
/** Whether a mouse press chooses as it goes down rather than as it is let go; off at first
 *  (ClickTracker::setActivateOnPress). */
VANTREL_API void vantrel_set_clicks_on_press(VANTREL_CLICKS* clicks, int on_press);
/** Whether a mouse press chooses as it goes down (ClickTracker::activatesOnPress). */
VANTREL_API int vantrel_is_clicks_on_press(const VANTREL_CLICKS* clicks);

/** The options of a menu's items by identifier: a vantrel::ItemOptions. */
typedef struct VANTREL_ITEMS VANTREL_ITEMS;
/** Options with none set (ItemOptions()); NULL when out of memory. */
VANTREL_API VANTREL_ITEMS* vantrel_create_items(void);
/** Destroys the options. */
VANTREL_API void vantrel_destroy_items(VANTREL_ITEMS* items);
/** Gives the buttons with identifier `id` the shortcut key `scancode` (KEY_Q...), pressed with
 *  Alt when `alt`; a scancode outside 1 to KEY_MAX - 1 takes it away (ItemOptions::setShortcut).
 *  Returns 0, or -1 when out of memory, and then nothing changed. */
VANTREL_API int vantrel_set_item_shortcut(VANTREL_ITEMS* items, int id, int scancode, int alt);
/** The shortcut key of identifier `id`, or 0; sets `*alt` to whether it needs Alt
 *  (ItemOptions::shortcut, shortcutWithAlt). */
VANTREL_API int vantrel_get_item_shortcut(const VANTREL_ITEMS* items, int id, int* alt);
/** Makes identifier `id` a value item, whose left and right are steps, never moves
 *  (ItemOptions::setValueItem). Returns 0, or -1 when out of memory. */
VANTREL_API int vantrel_set_value_item(VANTREL_ITEMS* items, int id, int value);
/** Whether identifier `id` is a value item (ItemOptions::isValueItem). */
VANTREL_API int vantrel_is_value_item(const VANTREL_ITEMS* items, int id);
/** Makes a held mouse press on identifier `id` repeat (ItemOptions::setRepeating). Returns 0, or
 *  -1 when out of memory. */
VANTREL_API int vantrel_set_item_repeating(VANTREL_ITEMS* items, int id, int repeating);
/** Whether a held press on identifier `id` repeats (ItemOptions::isRepeating). */
VANTREL_API int vantrel_is_item_repeating(const VANTREL_ITEMS* items, int id);
/** Frames a held press on a repeating item waits before it repeats, and frames between repeats
 *  (ItemOptions::repeatDelay, repeatInterval). */
VANTREL_API void vantrel_set_items_repeat(VANTREL_ITEMS* items, int delay, int interval);
/** The repeat's delay and interval, in frames (ItemOptions::repeatDelay, repeatInterval). */
VANTREL_API void vantrel_get_items_repeat(const VANTREL_ITEMS* items, int* delay, int* interval);
/** Centres the label of identifier `id` vertically on the face (ItemOptions::setLabelCentred).
 *  Returns 0, or -1 when out of memory. */
VANTREL_API int vantrel_set_item_label_centred(VANTREL_ITEMS* items, int id, int centred);
/** Whether the label of identifier `id` is centred vertically (ItemOptions::isLabelCentred). */
VANTREL_API int vantrel_is_item_label_centred(const VANTREL_ITEMS* items, int id);
/** Draws the button as vantrel_draw_button() does, its label placed as the options say
 *  (ItemOptions::drawButton). */
VANTREL_API void vantrel_draw_item_button(const VANTREL_ITEMS* items, const VANTREL_BUTTON* b,
                                          struct BITMAP* dest);
/** Draws every button onto the manager's target as vantrel_draw_buttons() does, the labels
 *  placed as the options say (ItemOptions::drawButtons). */
VANTREL_API void vantrel_draw_items(const VANTREL_ITEMS* items, const VANTREL_GUI* gui);
/** vantrel_update_focus() with the items' shortcut keys and value items
 *  (FocusTracker::update(gui, input, items)); NULL `items` is none. */
VANTREL_API int vantrel_update_focus_items(VANTREL_FOCUS* focus, const VANTREL_GUI* gui,
                                           const VANTREL_NAV* nav, const VANTREL_ITEMS* items,
                                           int* click);
/** vantrel_update_clicks() with the items' repeating presses (ClickTracker::update(gui, items));
 *  NULL `items` is none. */
VANTREL_API int vantrel_update_clicks_items(VANTREL_CLICKS* clicks, const VANTREL_GUI* gui,
                                            const VANTREL_ITEMS* items, int* click);

/** The version of the library actually loaded, "MAJOR.MINOR.PATCH"; VANTREL_VERSION_STRING is
 *  that of the headers. */
VANTREL_API const char* vantrel_version(void);

#ifdef __cplusplus
}
#endif

#endif
