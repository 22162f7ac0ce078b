// SPDX-License-Identifier: Zlib
#include "World.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {
// The width of the strip along the right edge that no button covers.
const int kStrip = 40;
}  // namespace

// Both bitmaps take the colour depth in force now, so the depth must be set before a world is
// built. `buffer` is declared before `gui` and so exists when `gui` is handed it.
World::World(int n, int w, int h, Mix mix)
    : w(w), h(h), face(create_bitmap(32, 24)), buffer(create_bitmap(w, h)), gui(buffer) {
    clear_to_color(face, makecol(40, 90, 170));
    // Bit 0 of `corner` picks right, bit 1 bottom: corner 2 is (0, 23). Outside 8-bit modes this
    // magenta is Allegro's mask colour, so draw_sprite() leaves the rounded corners out.
    for (int corner = 0; corner < 4; ++corner) {
        const int cx = corner % 2 ? 31 : 0;
        const int cy = corner / 2 ? 23 : 0;
        circlefill(face, cx, cy, 4, makecol(255, 0, 255));
    }
    clear_bitmap(buffer);
    if (mix == Mix::LeftColumn || mix == Mix::Tiles) {
        // Rounded up so that a partial last column is still covered: 640 gives 20 columns, 650
        // gives 21.
        const int columns = mix == Mix::Tiles ? (w + 31) / 32 : 1;
        for (int y = 0; y < h; y += 24) {
            for (int column = 0; column < columns; ++column) {
                gui.addButton(static_cast<int>(gui.buttons.size()), column * 32, y, face);
            }
        }
        return;
    }
    if (mix == Mix::OutlineLabels) {
        addStaircase(n);
        return;
    }
    gui.buttons.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Stepping by 53 and 31 scatters the buttons repeatably. At w = 640 the modulus is 568, so
        // x is at most 567 and x + 32 stays left of the strip at 600. The frame must be wider than
        // 72 and higher than 24, or a modulus is not positive.
        const int x = static_cast<int>((i * 53L) % (w - 32 - kStrip));
        const int y = static_cast<int>((i * 31L) % (h - 24));
        const int kind = mix == Mix::ImagesOnly ? 1 : i % 4;
        if (kind == 0) {
            gui.addButton(i, x, y, 32, 24, nullptr);
        } else {
            gui.addButton(i, x, y, face);
        }
        Button& b = *gui.buttons.back();
        if (mix == Mix::Varied) {
            b.text = "OK";
            b.showText = kind <= 1;
            b.pixelPerfect = kind == 2;
            b.showBorder = kind == 3;
        }
    }
}

void World::addStaircase(int n) {
    // Needs 0 < n <= h. The division's remainder goes to the last step: h = 100 and n = 16 give
    // steps of 6, heights of 5, and a last height of 99 - 90 = 9.
    const int step = h / n;
    for (int i = 0; i < n; ++i) {
        const int x = static_cast<int>((i * 97L) % (w - 80 - kStrip));
        // The last step reaches the bottom row.
        const int height = i == n - 1 ? h - 1 - i * step : step - 1;
        gui.addButton(i, x, i * step, 80, height, nullptr);
        gui.buttons.back()->text = "OK";
        gui.buttons.back()->showText = true;
    }
}

// Marks rows instead of adding heights, so overlapping buttons count once: rows 10 to 33 and 20 to
// 43 of 100 give 0.34.
double World::rowsWithButtons() const {
    std::vector<bool> reached(static_cast<std::size_t>(h), false);
    for (const auto& b : gui.buttons) {
        for (int y = std::max(0, b->y); y <= std::min(h - 1, b->y2); ++y) {
            reached[static_cast<std::size_t>(y)] = true;
        }
    }
    return static_cast<double>(std::count(reached.begin(), reached.end(), true)) / h;
}

void World::pointAtMiddle(int mouseButtons) const {
    mouse_x = middle().x + middle().width / 2;
    mouse_y = middle().y + middle().height / 2;
    mouse_b = mouseButtons;
}

void World::pointAtNothing(int mouseButtons) const {
    // The strip's middle; spread and staircase buttons reach w - 41 at most.
    mouse_x = w - kStrip / 2;
    mouse_y = h / 2;
    mouse_b = mouseButtons;
}

World::~World() {
    // `gui` is destroyed only after this body, so the buttons are dropped here, while the face
    // they point to still exists.
    gui.buttons.clear();
    destroy_bitmap(buffer);
    destroy_bitmap(face);
}

namespace {
// One world at a time keeps the memory low and each measurement's caches its own.
std::unique_ptr<World> current;
std::tuple<int, int, int, Mix> currentKey;
}  // namespace

// The reference holds until a call with other parameters or dropWorlds(). Colour depth is not in
// the key, so changing it calls for dropWorlds() first.
World& world(int n, int w, int h, Mix mix) {
    const auto key = std::make_tuple(n, w, h, mix);
    if (!current || currentKey != key) {
        // Frees the old world before the new one is built, so that the two never coexist.
        current.reset();
        current.reset(new World(n, w, h, mix));
        currentKey = key;
    }
    return *current;
}

void dropWorlds() {
    current.reset();
}

namespace {

void drawButtons(const ButtonList& list, BITMAP* dest) {
    for (const auto& p : list) {
        const Button& b = *p;
        if (!b.visible) {
            continue;
        }
        if (b.image != nullptr) {
            draw_sprite(dest, b.image, b.x, b.y);
        } else {
            rect(dest, b.x, b.y, b.x2, b.y2, b.borderColor);
        }
        if (b.showBorder) {
            rect(dest, b.x, b.y, b.x2, b.y2, b.borderColor);
        }
        if (b.showText && !b.text.empty()) {
            // The -1 leaves the text's background transparent.
            textout_centre_ex(dest, font, b.text.c_str(), b.x + b.width / 2, b.y + b.height / 2,
                              b.textColor, -1);
        }
    }
}

}  // namespace

// Neither clears `target` nor hides the pointer afterwards: Allegro's mouse stays shown on it.
void drawByHand(const ButtonList& list, BITMAP* target) {
    drawButtons(list, target);
    show_mouse(target);
}

void drawScaledByHand(const ButtonList& list, BITMAP* target, int scale) {
    clear_bitmap(target);
    drawButtons(list, target);
    stretch_blit(target, screen, 0, 0, target->w, target->h, 0, 0, target->w * scale,
                 target->h * scale);
    // Drawn after the stretch, so the pointer keeps its own size; subtracting the focus puts its
    // hot spot at the mouse position.
    draw_sprite(screen, mouse_sprite, mouse_x - mouse_x_focus, mouse_y - mouse_y_focus);
}

void drawExByHand(const ButtonList& list, BITMAP* target) {
    clear_bitmap(target);
    drawButtons(list, target);
    show_mouse(target);
    draw_sprite(screen, target, 0, 0);
    // Takes the pointer off `target` again, so that `target` can be cleared and redrawn without
    // it.
    show_mouse(nullptr);
}
