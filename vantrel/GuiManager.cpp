// SPDX-License-Identifier: Zlib
#include <vantrel/ClickKind.h>
#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vantrel {

namespace {

enum class Row { Copy, Masked, Skip };

// Whether a row of `w` pixels of type P holds no mask-coloured pixel (Copy), only mask-coloured
// pixels (Skip), or some of each (Masked).
template <typename P>
Row classify(const P* row, int w, P mask) {
    const P* end = row + w;
    const P* first = std::find(row, end, mask);
    if (first == end) {
        return Row::Copy;
    }
    const bool all =
        first == row && std::find_if(row, end, [mask](P p) { return p != mask; }) == end;
    return all ? Row::Skip : Row::Masked;
}

Row classify24(const unsigned char* row, int w, int mask) {
    bool some = false, all = true;
    for (int i = 0; i < w; ++i, row += 3) {
        const bool masked = (row[0] | row[1] << 8 | row[2] << 16) == mask;
        some = some || masked;
        all = all && masked;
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

// The buffer onto the screen at (0, 0) with its mask-coloured pixels left out: the pixels that
// draw_sprite(screen, buffer, 0, 0) gives. Where the two share a depth, the buffer is a memory
// bitmap and the screen clips, runs of rows without mask-coloured pixels go over with blit, runs
// with some with masked_blit, and rows of nothing but the mask colour not at all.
void present(BITMAP* buffer) {
    if (!is_memory_bitmap(buffer) || !screen->clip ||
        bitmap_color_depth(buffer) != bitmap_color_depth(screen)) {
        draw_sprite(screen, buffer, 0, 0);
        return;
    }
    const int mask = bitmap_mask_color(buffer);
    const auto flush = [buffer](Row kind, int top, int bottom) {
        if (kind == Row::Copy) {
            blit(buffer, screen, 0, top, 0, top, buffer->w, bottom - top);
        } else if (kind == Row::Masked) {
            masked_blit(buffer, screen, 0, top, 0, top, buffer->w, bottom - top);
        }
    };
    const int rows = std::min(buffer->h, screen->cb);
    Row run = Row::Skip;
    int top = 0;
    for (int y = std::max(0, screen->ct); y < rows; ++y) {
        const Row kind = classify(buffer, y, mask);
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
    clear_bitmap(target);
    drawButtons();
    show_mouse(target);
    present(target);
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
