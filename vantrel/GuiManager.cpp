// SPDX-License-Identifier: Zlib
#include <vantrel/ClickKind.h>
#include <vantrel/DrawnRows.h>
#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vantrel {

namespace {

// How a row of the buffer goes to the screen: copied, copied without its mask-coloured pixels,
// left out, or written as colour 0 without being read.
enum class Row { Copy, Masked, Skip, Clear };

// Whether a row of `w` pixels of type P holds no mask-coloured pixel (Copy), only mask-coloured
// pixels (Skip), or some of each (Masked). The whole row is read without branching on its pixels,
// so that the compiler can test many at a time.
template <typename P>
Row classify(const P* row, int w, P mask) {
    unsigned char some = 0, all = 1;
    for (int i = 0; i < w; ++i) {
        const unsigned char masked = row[i] == mask;
        some |= masked;
        all &= masked;
    }
    return !some ? Row::Copy : all ? Row::Skip : Row::Masked;
}

Row classify24(const unsigned char* row, int w, int mask) {
    unsigned char some = 0, all = 1;
    for (int i = 0; i < w; ++i, row += 3) {
        const unsigned char masked = (row[0] | row[1] << 8 | row[2] << 16) == mask;
        some |= masked;
        all &= masked;
    }
    return !some ? Row::Copy : all ? Row::Skip : Row::Masked;
}

// Allegro writes each depth's pixels through pointers of their own size, so they are read back
// the same way.
Row classify(BITMAP* b, int y, int mask) {
    const unsigned char* row = b->line[y];
    switch (bitmap_color_depth(b)) {
        case 8:
            return classify(row, b->w, static_cast<unsigned char>(mask));
        case 15:
        case 16:
            return classify(reinterpret_cast<const std::uint16_t*>(row), b->w,
                            static_cast<std::uint16_t>(mask));
        case 24:
            return classify24(row, b->w, mask);
        default:
            return classify(reinterpret_cast<const std::uint32_t*>(row), b->w,
                            static_cast<std::uint32_t>(mask));
    }
}

// A colour as a pixel of the bitmap holds it: cut to the bytes of its depth.
unsigned pixelOf(int colour, BITMAP* b) {
    const unsigned bits = static_cast<unsigned>(colour);
    switch (bitmap_color_depth(b)) {
        case 8:
            return bits & 0xFFu;
        case 15:
        case 16:
            return bits & 0xFFFFu;
        case 24:
            return bits & 0xFFFFFFu;
        default:
            return bits;
    }
}

// The bytes that one pixel of the bitmap takes.
std::size_t pixelBytes(BITMAP* b) {
    return static_cast<std::size_t>(bitmap_color_depth(b) + 7) / 8;
}

// Whether the bitmap's clipping rectangle covers all of it.
bool clipsNothing(BITMAP* b) {
    return b->cl == 0 && b->ct == 0 && b->cr == b->w && b->cb == b->h;
}

// clear_bitmap(target), at memset's speed for a memory bitmap whose clipping rectangle covers it.
void clearFrame(BITMAP* target) {
    if (!is_memory_bitmap(target) || !clipsNothing(target)) {
        clear_bitmap(target);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(target->w) * pixelBytes(target);
    for (int y = 0; y < target->h; ++y) {
        std::memset(target->line[y], 0, bytes);
    }
}

// Whether the freshly cleared target, once the buttons are drawn on it, is sure to hold no
// mask-coloured pixel. Clearing writes colour 0 over the whole target when its clipping
// rectangle covers it; faces and the mouse pointer are drawn with their mask-coloured pixels left
// out; so only outlines and labels drawn in the mask colour, or labels in a font's own colours,
// can put one there.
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
        const bool labelled = b.showText && !b.text.empty();
        if (labelled && (b.textColor < 0 || pixelOf(b.textColor, target) == mask)) {
            return false;
        }
    }
    return true;
}

// Colour 0 over rows top to bottom - 1 of the screen, from x = 0 to width - 1 as far as the
// screen's clipping rectangle allows, as blitting rows of colour 0 there would give.
void clearScreenRows(int top, int bottom, int width) {
    if (!is_memory_bitmap(screen)) {
        rectfill(screen, 0, top, width - 1, bottom - 1, 0);
        return;
    }
    const int left = std::max(0, screen->cl);
    const int right = std::min(width, screen->cr);
    if (left >= right) {
        return;
    }
    const std::size_t pixel = pixelBytes(screen);
    for (int y = top; y < bottom; ++y) {
        std::memset(screen->line[y] + left * pixel, 0, (right - left) * pixel);
    }
}

// Row y of the buffer over the screen's, mask-coloured pixels left out, from `left` to
// `right` - 1. Written so that the compiler can copy many pixels at a time.
template <typename P>
void maskedRow(BITMAP* buffer, int y, int left, int right, P mask) {
    const P* from = reinterpret_cast<const P*>(buffer->line[y]);
    P* to = reinterpret_cast<P*>(screen->line[y]);
    for (int x = left; x < right; ++x) {
        to[x] = from[x] != mask ? from[x] : to[x];
    }
}

// masked_blit of rows top to bottom - 1 of the buffer onto the screen, which on a memory screen
// of 8, 15, 16 or 32 bits is done here, several times faster than Allegro's own loop.
void maskedRows(BITMAP* buffer, int top, int bottom) {
    const int depth = bitmap_color_depth(buffer);
    if (!is_memory_bitmap(screen) || depth == 24) {
        masked_blit(buffer, screen, 0, top, 0, top, buffer->w, bottom - top);
        return;
    }
    const int mask = bitmap_mask_color(buffer);
    const int left = std::max(0, screen->cl);
    const int right = std::min(buffer->w, screen->cr);
    for (int y = top; y < bottom; ++y) {
        if (depth == 8) {
            maskedRow(buffer, y, left, right, static_cast<std::uint8_t>(mask));
        } else if (depth == 32) {
            maskedRow(buffer, y, left, right, static_cast<std::uint32_t>(mask));
        } else {
            maskedRow(buffer, y, left, right, static_cast<std::uint16_t>(mask));
        }
    }
}

// The buffer onto the screen at (0, 0) with its mask-coloured pixels left out: the pixels that
// draw_sprite(screen, buffer, 0, 0) gives. Where the two share a depth, the buffer is a memory
// bitmap and the screen clips, it goes over in runs of rows: with blit where no pixel is the mask
// colour, with masked_blit where some are, and not at all where all are. `drawn`, when given,
// says which rows were drawn on since the whole buffer was cleared: the others hold colour 0
// alone, so they are written to the screen without being read. `withoutMask` says that the
// buffer holds no mask-coloured pixel, so its rows need not be read either.
void present(BITMAP* buffer, bool withoutMask, const detail::DrawnRows* drawn) {
    if (!is_memory_bitmap(buffer) || !screen->clip ||
        bitmap_color_depth(buffer) != bitmap_color_depth(screen)) {
        draw_sprite(screen, buffer, 0, 0);
        return;
    }
    const int mask = bitmap_mask_color(buffer);
    const Row cleared = mask == 0 ? Row::Skip : Row::Clear;
    const auto flush = [buffer](Row kind, int top, int bottom) {
        if (kind == Row::Copy) {
            blit(buffer, screen, 0, top, 0, top, buffer->w, bottom - top);
        } else if (kind == Row::Masked) {
            maskedRows(buffer, top, bottom);
        } else if (kind == Row::Clear) {
            clearScreenRows(top, bottom, buffer->w);
        }
    };
    const int rows = std::min(buffer->h, screen->cb);
    Row run = Row::Skip;
    int top = 0;
    for (int y = std::max(0, screen->ct); y < rows; ++y) {
        const Row kind = drawn != nullptr && !drawn->written(y) ? cleared
                         : withoutMask                          ? Row::Copy
                                                                : classify(buffer, y, mask);
        if (kind != run) {
            flush(run, top, y);
            run = kind;
            top = y;
        }
    }
    flush(run, top, rows);
}

}  // namespace

GuiManager::GuiManager(BITMAP* target) : target(target) {}

void GuiManager::addButton(int id, int x, int y, int width, int height, BITMAP* image) {
    buttons.push_back(std::make_unique<Button>(id, x, y, width, height, image));
}

void GuiManager::addButton(int id, int x, int y, int width, int height, std::string fileName) {
    buttons.push_back(std::make_unique<Button>(id, x, y, width, height, std::move(fileName)));
}

void GuiManager::addButton(int id, int x, int y, BITMAP* image) {
    buttons.push_back(std::make_unique<Button>(id, x, y, image));
}

void GuiManager::addButton(int id, int x, int y, std::string fileName) {
    buttons.push_back(std::make_unique<Button>(id, x, y, std::move(fileName)));
}

void GuiManager::removeButton(int id) {
    // One pass: survivors move forward in order, matches are destroyed at the end.
    const auto matches = [id](const std::unique_ptr<Button>& b) { return b->getId() == id; };
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), matches), buttons.end());
}

void GuiManager::removeButtonAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size()) {
        return;
    }
    buttons.erase(buttons.begin() + index);
}

void GuiManager::drawButtons() const {
    for (const auto& b : buttons) {
        b->draw(target);
    }
}

void GuiManager::draw() {
    drawButtons();
    show_mouse(target);
}

void GuiManager::draw_ex() {
    clearFrame(target);
    if (!is_memory_bitmap(target) || target == screen) {
        drawButtons();
        show_mouse(target);
        present(target, false, nullptr);
        show_mouse(nullptr);
        return;
    }
    detail::DrawnRows drawn(target);
    drawButtons();
    show_mouse(target);
    drawn.settle();
    present(target, composedWithoutMask(buttons, target), clipsNothing(target) ? &drawn : nullptr);
    // Allegro's mouse timer moves the pointer in the buffer from its own thread; if it did so
    // meanwhile, the frame goes over again the way draw_sprite() takes it, row by row as it is.
    if (drawn.drawnSince()) {
        present(target, false, nullptr);
    }
    show_mouse(nullptr);
}

// The mouse buttons give every button the same kind, so the last button under the pointer is the
// one that every button's getClick() in turn would have made the winner; with no mouse button
// held there is nothing to look for.
ClickResult GuiManager::checkButtons() const {
    const int kind = detail::clickKind(mouse_b);
    if (kind == 0) {
        return ClickResult{-1, 0};
    }
    const Button* pressed = getButtonAt(mouse_x, mouse_y);
    if (pressed == nullptr) {
        return ClickResult{-1, 0};
    }
    return ClickResult{pressed->getId(), kind};
}

Button* GuiManager::getButtonAt(int x, int y) const {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->hitTest(x, y)) {
            return it->get();
        }
    }
    return nullptr;
}

}  // namespace vantrel
