// SPDX-License-Identifier: Zlib
#include "Scene.h"

#include <allegro.h>

#include <cstdio>

namespace {

// Builds the demo's screen on the C++ interface and keeps its changing parts up to date. build
// paints the backdrop and one face, fills the manager from the layout table, and remembers the two
// buttons that the toggles change. showStatus and highlight paint into the backdrop bitmap, the
// bottom button's image, so their work is seen at the next drawFrame. setBackBuffer keeps the
// drawing mode and the manager's target in agreement.
const int kStatusTop = 384;

// A function rather than a constant, because makecol's answer depends on the colour depth in use.
// Erasing relies on it matching the colour that drawBackdrop clears to.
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
    // Six passes of two four-row bands fill the 48 rows exactly.
    for (int y = 0; y < 48; y += 8) {
        rectfill(b, 0, y, 119, y + 3, makecol(60, 140, 70));
        rectfill(b, 0, y + 4, 119, y + 7, makecol(40, 100, 50));
    }
    // Centred on the top right corner, so only a quarter of the disc falls inside the bitmap. Its
    // colour is the one that masked drawing skips.
    circlefill(b, 119, 0, 14, bitmap_mask_color(b));
    return b;
}

// Takes 0xRRGGBB, so 0x286432 gives makecol(40, 100, 50).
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
    // Owned from the start, so that returning early below runs the destructor and releases what
    // was made.
    std::unique_ptr<Scene> s(new Scene);
    s->buffer_ = create_bitmap(w, h);
    s->backdrop_ = drawBackdrop(w, h);
    s->hostFace_ = drawHostFace();
    GuiManager& gui = s->gui_;

    // The first button in the list, under all those added by the loop.
    gui.addButton(BACKDROP, 0, 0, s->backdrop_);
    gui.buttons.back()->enabled = false;
    for (const demo_entry& entry : demo_entries) {
        if (entry.file != nullptr) {
            const std::string file = imageFolder + "/" + entry.file;
            gui.addButton(entry.id, entry.x, entry.y, file);
            // A failed load still adds a button, but one without an image, so the image is what
            // must be tested.
            if (gui.buttons.back()->image == nullptr) {
                const char* why = vantrel::getLastImageFileProblem();
                error = "cannot load the image " + file +
                        (why != nullptr ? ": " + std::string(why) : "");
                return nullptr;
            }
        } else if (entry.id == HOST_DRAWN) {
            gui.addButton(entry.id, entry.x, entry.y, s->hostFace_);
        } else {
            gui.addButton(entry.id, entry.x, entry.y, entry.w, entry.h, nullptr);
        }
        // Refers to the button itself, not to its slot in the list, so the pointers saved below
        // stay good as the list grows.
        Button& b = *gui.buttons.back();
        if (entry.label != nullptr) {
            b.text = entry.label;
            b.showText = true;
        }
        // A negative colour means that the entry gives none, and the button keeps its default; 0
        // is black and is applied.
        if (entry.text_color >= 0) {
            b.textColor = colour(entry.text_color);
        }
        if (entry.border_color >= 0) {
            b.borderColor = colour(entry.border_color);
        }
        b.pixelPerfect = (entry.flags & PIXEL_PERFECT) != 0;
        b.showBorder = (entry.flags & BORDER) != 0;
        b.visible = (entry.flags & HIDDEN_FLAG) == 0;
        b.enabled = (entry.flags & DISABLED_FLAG) == 0;
        // The toggles and describe() use both pointers unchecked, so the table needs an entry with
        // each identifier.
        if (entry.id == HIDDEN) {
            s->hidden_ = &b;
        } else if (entry.id == DISABLED) {
            s->disabled_ = &b;
        }
    }
    s->setBackBuffer(true);
    return s;
}

Scene::~Scene() {
    show_mouse(nullptr);
    // The manager is a member and would outlive this body, so its buttons are cleared by hand
    // before the bitmaps they were given are destroyed.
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
    // Zero means no press, and `id` is not shown. Any other value must be 1 to 3, as it indexes
    // `kinds`.
    if (pressed.click == 0) {
        std::snprintf(line, sizeof line, "Pressed: nothing");
    } else {
        std::snprintf(line, sizeof line, "Pressed: button %d with %s", pressed.id,
                      kinds[pressed.click]);
    }
    // Clears rows 384 to 427, covering all three lines; the text is drawn without a background and
    // would otherwise pile up on the old.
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

// The pointer's screen position can be used as it is, because the buttons are laid out in screen
// coordinates. The result belongs to the manager and is good only while the scene lives.
const Button* Scene::hovered() const {
    return gui_.getButtonAt(mouse_x, mouse_y);
}

void Scene::highlight(const Button* hovered) {
    // The old frame goes first: if both pointers name the same button, the opposite order would
    // wipe the frame just drawn.
    if (highlighted_ != nullptr) {
        frameAround(backdrop_, *highlighted_, backdropColor());
    }
    if (hovered != nullptr) {
        frameAround(backdrop_, *hovered, makecol(255, 255, 0));
    }
    highlighted_ = hovered;
}

// Changes only the flag; the screen follows at the next drawFrame.
void Scene::toggleHidden() {
    hidden_->visible = !hidden_->visible;
}

void Scene::toggleDisabled() {
    disabled_->enabled = !disabled_->enabled;
}

void Scene::toggleBackBuffer() {
    setBackBuffer(!backBuffer_);
}

// Change the mode only through here, as drawFrame chooses between draw_ex() and draw() by the flag
// and relies on the target to match.
void Scene::setBackBuffer(bool on) {
    backBuffer_ = on;
    gui_.target = on ? buffer_ : screen;
}

// One line per button in list order, starting with the backdrop.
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

// The digits are the reverse of the flags: a visible button gives hidden=0 and a switched-off one
// disabled=1.
std::string Scene::describe() const {
    return std::string("mode=") + (backBuffer_ ? "draw_ex" : "draw") +
           " hidden=" + (hidden_->visible ? "0" : "1") +
           " disabled=" + (disabled_->enabled ? "0" : "1");
}
