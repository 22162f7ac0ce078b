// SPDX-License-Identifier: Zlib
#include <vantrel/present/Frame.h>

#include <vantrel/input/Devices.h>
#include <vantrel/input/Frame.h>
#include <vantrel/present/DrawnRows.h>
#include <vantrel/present/FrameInputs.h>
#include <vantrel/present/LastFrame.h>
#include <vantrel/present/PointerLock.h>
#include <vantrel/present/Present.h>
#include <vantrel/present/Rows.h>
#include <vantrel/present/Stretch.h>

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <cstring>

namespace vantrel {
namespace detail {

namespace {

void drawButtons(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons) {
    for (const auto& b : buttons) {
        b->draw(target);
    }
}

// clear_bitmap(target), at memset's speed for a memory bitmap whose clipping rectangle covers it.
void clearFrame(BITMAP* target) {
    if (!clipsNothing(target)) {
        clear_bitmap(target);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(target->w) * pixelBytes(target);
    for (int y = 0; y < target->h; ++y) {
        std::memset(target->line[y], 0, bytes);
    }
}

// Whether `font` draws with one of Allegro's own renderers, which write through the bitmap's
// drawing functions. A host's own renderer may write pixels directly, where the row watch
// cannot see them.
bool fontDrawsThroughBitmap() {
    const auto render = font->vtable->render;
    return render == font_vtable_mono->render || render == font_vtable_color->render ||
           render == font_vtable_trans->render;
}

// Whether a visible label is drawn in a font whose rows the watch may not see. The font is looked
// at only once a label is found: a host that draws no text may leave `font` null.
bool labelsOutOfSight(const std::vector<std::unique_ptr<Button>>& buttons) {
    return anyLabel(buttons) && !fontDrawsThroughBitmap();
}

// Whether the freshly cleared target, once the buttons are drawn on it, is sure to hold no
// mask-coloured pixel. Clearing writes colour 0 over the whole target when its clipping
// rectangle covers it; faces and the mouse pointer are drawn with their mask-coloured pixels left
// out; so only outlines and labels drawn in the mask colour, or labels in a font's own colours
// or a host's own renderer, can put one there.
bool composedWithoutMask(const std::vector<std::unique_ptr<Button>>& buttons, BITMAP* target) {
    const unsigned mask = pixelOf(bitmap_mask_color(target), target);
    if (mask == 0 || !clipsNothing(target)) {
        return false;
    }
    for (const auto& p : buttons) {
        const Button& b = *p;
        if (!b.visible) {
            continue;
        }
        const bool outlined = b.image == nullptr || b.showBorder;
        if (outlined && pixelOf(b.borderColor, target) == mask) {
            return false;
        }
        if (labelled(b) && (b.textColor < 0 || pixelOf(b.textColor, target) == mask ||
                            !fontDrawsThroughBitmap())) {
            return false;
        }
    }
    return true;
}

// The calls themselves, one after the other.
void plainFrame(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons) {
    clear_bitmap(target);
    drawButtons(target, buttons);
    show_mouse(target);
    draw_sprite(screen, target, 0, 0);
    show_mouse(nullptr);
}

// The pointer shown on the composed buffer, the buffer presented and the pointer hidden again.
// Allegro's mouse timer redraws the pointer in the buffer from its own thread; it acquires the
// buffer around each redraw, so the buffer is held acquired while it is read, and the frame
// presented is one the pointer was wholly drawn in. `last`, for a frame that repeats, holds the
// rows the buffer held before the pointer was shown.
void presentWithPointer(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons,
                        DrawnRows& drawn, const LastRows* last) {
    show_mouse(target);
    if (!drawn.watching()) {
        draw_sprite(screen, target, 0, 0);
        show_mouse(nullptr);
        return;
    }
    acquire_bitmap(target);
    drawn.settle();
    // A pointer redrawn between show_mouse() and acquiring the buffer wrote rows not noted as
    // drawn in time; then every row is read.
    const bool rowsKnown = clipsNothing(target) && !drawn.drawnSince();
    present(target, composedWithoutMask(buttons, target), rowsKnown ? &drawn : nullptr, last);
    release_bitmap(target);
    show_mouse(nullptr);
}

}  // namespace

// A memory buffer is composed under the row watch, so that the rows nothing was drawn on go to the
// screen unread; a buffer seen to hold already what composing it would leave is not composed
// again (see Repeat). A pointer already shown on the buffer (a host that called draw() onto it)
// is being redrawn while the buffer is cleared and composed; that frame, and any buffer that is
// not a memory bitmap or is the screen, takes the calls as they are. Without a buffer or a screen
// there is nothing to draw on.
void drawFrame(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons) {
    if (target == nullptr || screen == nullptr) {
        return;
    }
    const bool pointerOnTarget = _mouse_screen != nullptr && is_same_bitmap(_mouse_screen, target);
    if (!is_memory_bitmap(target) || is_same_bitmap(target, screen) || pointerOnTarget) {
        plainFrame(target, buttons);
        return;
    }
    // Onto an X11 window a buffer is read to see whether it holds the frame already: reading it,
    // and the window, costs less than clearing, drawing and sending the frame, and a window
    // holds its rows until something draws there. Onto a memory screen every row is copied
    // anyway.
    Repeat* repeat = isX11Screen() && bitmap_color_depth(target) == bitmap_color_depth(screen)
                         ? &repeatHere()
                         : nullptr;
    if (repeat != nullptr && repeat->holds(target, buttons)) {
        DrawnRows pointer(target);
        presentWithPointer(target, buttons, pointer, &repeat->rows());
        return;
    }
    clearFrame(target);
    {
        DrawnRows drawn(target);
        drawButtons(target, buttons);
        if (labelsOutOfSight(buttons)) {
            drawn.markAll();
        }
        presentWithPointer(target, buttons, drawn, nullptr);
    }
    if (repeat != nullptr) {
        repeat->composed(target, buttons);
    }
}

// The frame is stretched onto the screen as it is, and the pointer drawn over it after, at the
// screen's resolution, where the pointer's position says.
void drawScaledFrame(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons) {
    if (target == nullptr || screen == nullptr) {
        return;
    }
    clearFrame(target);
    drawButtons(target, buttons);
    const FrameOnScreen f = frameOnScreen();
    stretchOntoScreen(target, f.left, f.top, f.scale);
    if (mouse_driver != nullptr && mouse_sprite != nullptr) {
        const auto [x, y] = pointerOnScreen();
        draw_sprite(screen, mouse_sprite, x - mouse_x_focus, y - mouse_y_focus);
    }
}

// The pointer stays shown on the target from one call to the next, where Allegro's mouse timer
// redraws it from its own thread. The target is given the pointer lock before the pointer is first
// shown there; from then on the buttons are drawn with the lock held, so that the timer leaves
// the pointer as it is meanwhile and faces are copied by the library's own loop, as on a bitmap
// without the pointer. Without a mouse driver there is no pointer, and the target keeps its table.
void drawShown(BITMAP* target, const std::vector<std::unique_ptr<Button>>& buttons) {
    {
        const PointerHold hold(target);
        drawButtons(target, buttons);
    }
    if (mouse_driver != nullptr) {
        lockPointerOut(target);
    }
    show_mouse(target);
}

}  // namespace detail
}  // namespace vantrel
