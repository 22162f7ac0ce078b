// SPDX-License-Identifier: Zlib
#include "Scene.h"

#include <allegro.h>

#include <cstdio>

namespace {

const int kStatusTop = 384;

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

// The buttons after the backdrop, in list order. A face of 0 by 0 is sized to its image;
// colours are 0xRRGGBB, or -1 for the button's white.
enum Flag { kPixelPerfect = 1, kBorder = 2, kHiddenFlag = 4, kDisabledFlag = 8 };
struct Entry {
    int id, x, y, w, h;
    const char* file;  // null: an outline face, or the host's own face for kHostDrawn
    const char* label;
    int textColor, borderColor, flags;
};
const Entry kButtons[] = {
    {kBmpFace, 40, 60, 0, 0, "face.bmp", "BMP file", -1, -1, 0},
    {kPcxBadge, 200, 60, 0, 0, "badge.pcx", "PCX file", 0xFFE678, 0xFFE678, kBorder},
    {kHostDrawn, 360, 60, 0, 0, nullptr, "Drawn by host", -1, -1, 0},
    {kOutline, 40, 150, 120, 40, nullptr, "Outline", -1, -1, 0},
    {kRelease, 40, 210, 120, 40, nullptr, "Act on release", -1, 0x78DC78, 0},
    {kUnder, 200, 150, 110, 40, nullptr, "Under", -1, -1, 0},
    {kOver, 250, 175, 100, 30, nullptr, "Over", -1, 0xFFA03C, 0},
    // A round face over a larger button: presses on its transparent corners reach the one beneath.
    {kBeneath, 360, 150, 160, 100, nullptr, "Beneath", -1, -1, 0},
    {kRound, 450, 210, 0, 0, "round.tga", nullptr, -1, -1, kPixelPerfect},
    {kHidden, 40, 290, 120, 40, nullptr, "Hidden (H)", -1, -1, kHiddenFlag},
    {kDisabled, 200, 290, 120, 40, nullptr, "Disabled (D)", 0x808080, 0x808080, kDisabledFlag},
};

int colour(int rgb) {
    return makecol(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// The frame the host draws around the hovered button, on the backdrop, two pixels outside it.
void frameAround(BITMAP* backdrop, const Button& b, int color) {
    rect(backdrop, b.x - 2, b.y - 2, b.x2 + 2, b.y2 + 2, color);
}

}  // namespace

std::unique_ptr<Scene> Scene::build(int w, int h, const std::string& imageFolder,
                                    std::string& error) {
    std::unique_ptr<Scene> s(new Scene);
    s->buffer_ = create_bitmap(w, h);
    s->backdrop_ = drawBackdrop(w, h);
    s->hostFace_ = drawHostFace();
    GuiManager& gui = s->gui_;

    gui.addButton(kBackdrop, 0, 0, s->backdrop_);
    gui.buttons.back()->enabled = false;
    for (const Entry& entry : kButtons) {
        if (entry.file != nullptr) {
            const std::string file = imageFolder + "/" + entry.file;
            gui.addButton(entry.id, entry.x, entry.y, file);
            if (gui.buttons.back()->image == nullptr) {
                const char* why = vantrel::imageFileProblem(file);
                error = "cannot load the image " + file +
                        (why != nullptr ? ": " + std::string(why) : "");
                return nullptr;
            }
        } else if (entry.id == kHostDrawn) {
            gui.addButton(entry.id, entry.x, entry.y, s->hostFace_);
        } else {
            gui.addButton(entry.id, entry.x, entry.y, entry.w, entry.h, nullptr);
        }
        Button& b = *gui.buttons.back();
        if (entry.label != nullptr) {
            b.text = entry.label;
            b.showText = true;
        }
        if (entry.textColor >= 0) {
            b.textColor = colour(entry.textColor);
        }
        if (entry.borderColor >= 0) {
            b.borderColor = colour(entry.borderColor);
        }
        b.pixelPerfect = (entry.flags & kPixelPerfect) != 0;
        b.showBorder = (entry.flags & kBorder) != 0;
        b.visible = (entry.flags & kHiddenFlag) == 0;
        b.enabled = (entry.flags & kDisabledFlag) == 0;
        if (entry.id == kHidden) {
            s->hidden_ = &b;
        } else if (entry.id == kDisabled) {
            s->disabled_ = &b;
        }
    }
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

void Scene::showStatus(const ClickResult& pressed, int releases, const Button* hovered) {
    static const char* const kinds[] = {"nothing", "the left button", "the right button",
                                        "the middle button"};
    char line[128];
    if (pressed.click == 0) {
        std::snprintf(line, sizeof line, "Pressed: nothing");
    } else {
        std::snprintf(line, sizeof line, "Pressed: button %d with %s", pressed.id,
                      kinds[pressed.click]);
    }
    rectfill(backdrop_, 0, kStatusTop, backdrop_->w - 1, kStatusTop + 43, backdropColor());
    textout_ex(backdrop_, font, line, 12, kStatusTop, makecol(255, 255, 255), -1);
    std::snprintf(line, sizeof line, "Drawing: %s   Clicked button 5: %d time%s",
                  backBuffer_ ? "draw_ex()" : "draw()", releases, releases == 1 ? "" : "s");
    textout_ex(backdrop_, font, line, 12, kStatusTop + 16, makecol(200, 200, 120), -1);
    if (hovered == nullptr) {
        std::snprintf(line, sizeof line, "Pointer over: nothing");
    } else {
        std::snprintf(line, sizeof line, "Pointer over: button %d", hovered->id);
    }
    textout_ex(backdrop_, font, line, 12, kStatusTop + 32, makecol(120, 200, 255), -1);
}

const Button* Scene::hovered() const {
    return gui_.getButtonAt(mouse_x, mouse_y);
}

void Scene::highlight(const Button* hovered) {
    if (highlighted_ != nullptr) {
        frameAround(backdrop_, *highlighted_, backdropColor());
    }
    if (hovered != nullptr) {
        frameAround(backdrop_, *hovered, makecol(255, 255, 0));
    }
    highlighted_ = hovered;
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

std::vector<std::string> Scene::layout() const {
    std::vector<std::string> lines;
    for (const auto& b : gui_.buttons) {
        char line[96];
        std::snprintf(line, sizeof line, "layout id=%d x=%d y=%d x2=%d y2=%d", b->id, b->x, b->y,
                      b->x2, b->y2);
        lines.push_back(line);
    }
    return lines;
}

std::string Scene::describe() const {
    return std::string("mode=") + (backBuffer_ ? "draw_ex" : "draw") +
           " hidden=" + (hidden_->visible ? "0" : "1") +
           " disabled=" + (disabled_->enabled ? "0" : "1");
}
