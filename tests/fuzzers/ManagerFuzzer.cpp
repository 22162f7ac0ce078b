// SPDX-License-Identifier: Zlib
// A sequence of manager operations, four bytes each, checked after every step against a small
// model of the list: the identifiers in order, what checkButtons answers and which button
// getButtonAt finds for the mouse state of the moment.
#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// What one button should be, kept at the same index as the real button in `gui.buttons`.
struct Model {
    int id, x, y, w, h;
    bool visible, enabled;
};

struct World {
    BITMAP* frame;
    BITMAP* face;
    std::string file;
};

World& world() {
    // Built on the first call and shared by every later input. The process number in the file name
    // keeps fuzzers running side by side off each other's file.
    static World w = [] {
        // SYSTEM_NONE needs no display, and the null last argument registers no exit handler.
        install_allegro(SYSTEM_NONE, &errno, nullptr);
        set_color_depth(32);
        // The face is 10 by 8 and the saved file 6 by 4, so a button that took its size from the
        // wrong image would stand out.
        World made{create_bitmap(64, 48), create_bitmap(10, 8),
                   "vantrel-fuzz-face-" + std::to_string(getpid()) + ".bmp"};
        clear_to_color(made.face, makecol(0, 200, 0));
        BITMAP* saved = create_bitmap(6, 4);
        clear_to_color(saved, makecol(200, 0, 0));
        save_bitmap(made.file.c_str(), saved, nullptr);
        destroy_bitmap(saved);
        return made;
    }();
    return w;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "model disagrees: %s\n", what);
    std::abort();
}

// The lowest bit wins when several are held: 6 (right and middle) gives 2, and 8 gives 0.
int kindOf(int buttons) {
    return buttons & 1 ? 1 : buttons & 2 ? 2 : buttons & 4 ? 3 : 0;
}

void check(const GuiManager& gui, const std::vector<Model>& model) {
    // Must come first, because the loop reads both lists with one index.
    if (gui.buttons.size() != model.size()) {
        fail("number of buttons");
    }
    int winner = -1;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const Model& m = model[i];
        if (gui.buttons[i]->getId() != m.id) {
            fail("identifiers in list order");
        }
        // Both edges count: x = 4 and w = 10 match 4 to 14, and a button of size 0 by 0 still
        // matches its own corner. There is no break, so the last match in the list wins.
        if (m.visible && m.enabled && m.x <= mouse_x && mouse_x <= m.x + m.w && m.y <= mouse_y &&
            mouse_y <= m.y + m.h) {
            winner = static_cast<int>(i);
        }
    }
    const int kind = kindOf(mouse_b);
    const ClickResult r = gui.checkButtons();
    // Without a held mouse button the answer is -1 even over a button, whereas getButtonAt below
    // is expected to find it regardless.
    const int id = kind != 0 && winner >= 0 ? model[static_cast<std::size_t>(winner)].id : -1;
    if (r.click != (winner >= 0 ? kind : 0) || r.id != id) {
        fail("checkButtons");
    }
    const Button* at = gui.getButtonAt(mouse_x, mouse_y);
    if (at != (winner >= 0 ? gui.buttons[static_cast<std::size_t>(winner)].get() : nullptr)) {
        fail("getButtonAt");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    GuiManager gui(w.frame);
    std::vector<Model> model;
    // These are Allegro's globals and would otherwise carry over from the previous input.
    mouse_x = mouse_y = mouse_b = 0;
    // One to three bytes left at the end are ignored.
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        const int op = data[at] % 10, a = data[at + 1], b = data[at + 2], c = data[at + 3];
        // Only eight identifiers, so duplicates are common. Positions run from -8 to 55 and -8 to
        // 39, partly off the frame. `a` also gives the width: 27 makes identifier 3 and width 7.
        const int id = a % 8, x = b % 64 - 8, y = c % 48 - 8;
        switch (op) {
            case 0:
                gui.addButton(id, x, y, a % 20, b % 15, nullptr);
                model.push_back({id, x, y, a % 20, b % 15, true, true});
                break;
            case 1:
                gui.addButton(id, x, y, a % 20, b % 15, w.file);
                // The size given wins over the file's own 6 by 4.
                model.push_back({id, x, y, a % 20, b % 15, true, true});
                break;
            case 2:
                gui.addButton(id, x, y, w.face);
                model.push_back({id, x, y, w.face->w, w.face->h, true, true});
                break;
            case 3:
                gui.addButton(id, x, y, w.file);
                model.push_back({id, x, y, 6, 4, true, true});
                break;
            case 4:
                gui.addButton(id, x, y, std::string("missing-") + w.file);
                // A file that cannot be loaded still adds a button, with an empty box.
                model.push_back({id, x, y, 0, 0, true, true});
                break;
            case 5: {
                // Expected to remove every button with this identifier, and to keep the others in
                // order.
                gui.removeButton(id);
                std::vector<Model> kept;
                for (const Model& m : model) {
                    if (m.id != id) {
                        kept.push_back(m);
                    }
                }
                model = kept;
                break;
            }
            case 6: {
                // Runs from -2 to 253, so indexes off both ends are tried; those must change
                // nothing.
                const int index = a - 2;
                gui.removeButtonAt(index);
                if (index >= 0 && static_cast<std::size_t>(index) < model.size()) {
                    model.erase(model.begin() + index);
                }
                break;
            }
            case 7:
                mouse_x = a % 80 - 10;
                mouse_y = b % 60 - 10;
                mouse_b = c % 16;
                break;
            case 8:
                // Also keeps the remainder below from dividing by zero.
                if (!model.empty()) {
                    const std::size_t i = static_cast<std::size_t>(a) % model.size();
                    model[i].visible = (b & 1) != 0;
                    model[i].enabled = (b & 2) != 0;
                    gui.buttons[i]->visible = model[i].visible;
                    gui.buttons[i]->enabled = model[i].enabled;
                }
                break;
            default:
                if (a & 1) {
                    BITMAP* shown = create_bitmap(64, 48);
                    BITMAP* saved = screen;
                    // draw_ex presents on the global `screen`, so a bitmap takes its place for the
                    // call. The old value is put back before that bitmap is destroyed.
                    screen = shown;
                    gui.draw_ex();
                    screen = saved;
                    destroy_bitmap(shown);
                } else {
                    gui.draw();
                }
                break;
        }
        // Runs after drawing too, which must not change the list or its answers.
        check(gui, model);
    }
    mouse_b = 0;
    return 0;
}
