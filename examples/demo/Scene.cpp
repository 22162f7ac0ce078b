// SPDX-License-Identifier: Zlib
#include "Scene.h"

#include <allegro.h>

#include <cstdio>

namespace {

const int kStatusTop = 392;

int backdropColor() {
    return makecol(24, 32, 48);
}

// The backdrop: one screen-sized disabled image button at the bottom of the list. Besides giving
// the frame its background, it leaves no pixel of the back buffer at colour 0, which draw_ex()
// would not copy to the screen in 8-bit modes.
BITMAP* drawBackdrop(int w, int h) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, backdropColor());
    rectfill(b, 0, 0, w - 1, 31, makecol(40, 56, 88));
    textout_ex(b, font, "vantrel demo", 12, 12, makecol(255, 255, 255), -1);
    const int help = makecol(170, 180, 200);
    textout_ex(b, font, "H: show/hide button 8   D: enable/disable button 9", 12, h - 40, help, -1);
    textout_ex(b, font, "M: switch draw() / draw_ex()   Esc: quit", 12, h - 24, help, -1);
    return b;
}

// A face the host draws itself rather than loading: stripes with a transparent notch.
BITMAP* drawHostFace() {
    BITMAP* b = create_bitmap(120, 48);
    for (int y = 0; y < 48; y += 8) {
        rectfill(b, 0, y, 119, y + 3, makecol(60, 140, 70));
        rectfill(b, 0, y + 4, 119, y + 7, makecol(40, 100, 50));
    }
    circlefill(b, 119, 0, 14, bitmap_mask_color(b));
    return b;
}

// Gives the last button added a label.
void label(GuiManager& gui, const char* text) {
    gui.buttons.back()->text = text;
    gui.buttons.back()->showText = true;
}

}  // namespace

std::unique_ptr<Scene> Scene::build(int w, int h, const std::string& imageFolder,
                                    std::string& error) {
    std::unique_ptr<Scene> s(new Scene);
    s->buffer_ = create_bitmap(w, h);
    s->backdrop_ = drawBackdrop(w, h);
    s->hostFace_ = drawHostFace();
    GuiManager& gui = s->gui_;

    // Adds a button sized to an image file, or says which file failed.
    const auto addLoaded = [&](int id, int x, int y, const char* name) {
        const std::string file = imageFolder + "/" + name;
        gui.addButton(id, x, y, file);
        if (gui.buttons.back()->image == nullptr) {
            error = "cannot load the image " + file;
            return false;
        }
        return true;
    };

    gui.addButton(kBackdrop, 0, 0, s->backdrop_);
    gui.buttons.back()->enabled = false;

    if (!addLoaded(kBmpFace, 40, 60, "face.bmp")) {
        return nullptr;
    }
    label(gui, "BMP file");

    if (!addLoaded(kPcxBadge, 200, 60, "badge.pcx")) {
        return nullptr;
    }
    label(gui, "PCX file");
    gui.buttons.back()->textColor = makecol(255, 230, 120);
    gui.buttons.back()->showBorder = true;
    gui.buttons.back()->borderColor = makecol(255, 230, 120);

    gui.addButton(kHostDrawn, 360, 60, s->hostFace_);
    label(gui, "Drawn by host");

    gui.addButton(kOutline, 40, 150, 120, 40, nullptr);
    label(gui, "Outline");

    gui.addButton(kRelease, 40, 210, 120, 40, nullptr);
    label(gui, "Act on release");
    gui.buttons.back()->borderColor = makecol(120, 220, 120);

    gui.addButton(kUnder, 200, 150, 110, 40, nullptr);
    label(gui, "Under");
    gui.addButton(kOver, 250, 175, 100, 30, nullptr);
    label(gui, "Over");
    gui.buttons.back()->borderColor = makecol(255, 160, 60);

    // A round face over a larger button: presses on its transparent corners reach the one beneath.
    gui.addButton(kBeneath, 360, 150, 160, 100, nullptr);
    label(gui, "Beneath");
    if (!addLoaded(kRound, 450, 210, "round.tga")) {
        return nullptr;
    }
    gui.buttons.back()->pixelPerfect = true;

    gui.addButton(kHidden, 40, 290, 120, 40, nullptr);
    label(gui, "Hidden (H)");
    gui.buttons.back()->visible = false;
    s->hidden_ = gui.buttons.back().get();

    gui.addButton(kDisabled, 200, 290, 120, 40, nullptr);
    label(gui, "Disabled (D)");
    gui.buttons.back()->textColor = makecol(128, 128, 128);
    gui.buttons.back()->borderColor = makecol(128, 128, 128);
    gui.buttons.back()->enabled = false;
    s->disabled_ = gui.buttons.back().get();

    s->setBackBuffer(true);
    return s;
}

Scene::~Scene() {
    show_mouse(nullptr);
    gui_.buttons.clear();
    destroy_bitmap(hostFace_);
    destroy_bitmap(backdrop_);
    destroy_bitmap(buffer_);
}

void Scene::drawFrame() {
    if (backBuffer_) {
        gui_.draw_ex();
    } else {
        // Drawing onto the screen under a shown pointer would leave droppings; draw() shows it
        // again when the buttons are done.
        show_mouse(nullptr);
        gui_.draw();
    }
}

void Scene::showStatus(const ClickResult& pressed, int releases) {
    static const char* const kinds[] = {"nothing", "the left button", "the right button",
                                        "the middle button"};
    char line[128];
    if (pressed.click == 0) {
        std::snprintf(line, sizeof line, "Pressed: nothing");
    } else {
        std::snprintf(line, sizeof line, "Pressed: button %d with %s", pressed.id,
                      kinds[pressed.click]);
    }
    rectfill(backdrop_, 0, kStatusTop, backdrop_->w - 1, kStatusTop + 27, backdropColor());
    textout_ex(backdrop_, font, line, 12, kStatusTop, makecol(255, 255, 255), -1);
    std::snprintf(line, sizeof line, "Drawing: %s   Released over button 5: %d time%s",
                  backBuffer_ ? "draw_ex()" : "draw()", releases, releases == 1 ? "" : "s");
    textout_ex(backdrop_, font, line, 12, kStatusTop + 16, makecol(200, 200, 120), -1);
}

void Scene::toggleHidden() {
    hidden_->visible = !hidden_->visible;
}

void Scene::toggleDisabled() {
    disabled_->enabled = !disabled_->enabled;
}

void Scene::toggleBackBuffer() {
    setBackBuffer(!backBuffer_);
}

void Scene::setBackBuffer(bool on) {
    backBuffer_ = on;
    gui_.target = on ? buffer_ : screen;
}

std::string Scene::describe() const {
    return std::string("mode=") + (backBuffer_ ? "draw_ex" : "draw") +
           " hidden=" + (hidden_->visible ? "0" : "1") +
           " disabled=" + (disabled_->enabled ? "0" : "1");
}
