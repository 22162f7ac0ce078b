// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>
#include <vantrel/buttons/SaturatingSum.h>
#include <vantrel/image/Load.h>
#include <vantrel/input/Devices.h>
#include <vantrel/present/Sprite.h>

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace vantrel {

namespace {

using detail::saturatingSum;

// Destroys a bitmap loaded by a button, unless Allegro has already been shut down: destroy_bitmap()
// dereferences the system driver, which allegro_exit() clears.
void releaseLoadedImage(BITMAP* image) {
    if (system_driver != nullptr) {
        destroy_bitmap(image);
    }
}

// The image in `fileName`, or null when it cannot be loaded or would drive Allegro's loader out
// of bounds.
std::shared_ptr<BITMAP> loadImage(const std::string& fileName) {
    detail::LoadedBitmap image = detail::loadImageFile(fileName);
    if (image == nullptr) {
        return nullptr;
    }
    // Should the shared pointer's own allocation fail, it destroys the bitmap itself.
    return std::shared_ptr<BITMAP>(image.release(), releaseLoadedImage);
}

bool inside(const Button& b, int x, int y) {
    return b.x <= x && x <= b.x2 && b.y <= y && y <= b.y2;
}

// Whether the image pixel under (x, y) is bright pink. The offset from the button's corner is
// taken in 64 bits; one outside the int range is outside the image.
bool overPinkPixel(const Button& b, int x, int y) {
    if (b.image == nullptr) {
        return false;
    }
    const long long dx = static_cast<long long>(x) - b.x;
    const long long dy = static_cast<long long>(y) - b.y;
    if (dx < INT_MIN || dx > INT_MAX || dy < INT_MIN || dy > INT_MAX) {
        return false;
    }
    return getpixel(b.image, static_cast<int>(dx), static_cast<int>(dy)) == makecol(255, 0, 255);
}

// A coordinate or size far enough from the int range that Allegro's clipping arithmetic on it
// cannot overflow.
bool moderate(int v) {
    return v > -(1 << 28) && v < (1 << 28);
}

// The part of a bitmap that drawing reaches: its clipping rectangle, or the whole bitmap when
// clipping is off. Corners included.
struct Area {
    long long left = 0, top = 0, right = 0, bottom = 0;
    bool meets(long long l, long long t, long long r, long long b) const {
        return l <= right && r >= left && t <= bottom && b >= top;
    }
};

Area drawable(const BITMAP* dest) {
    if (dest->clip) {
        return Area{dest->cl, dest->ct, dest->cr - 1LL, dest->cb - 1LL};
    }
    return Area{0, 0, dest->w - 1LL, dest->h - 1LL};
}

// Whether a label centred on `centre` with its top at `top` has pixels in `area`.
bool labelReaches(const Area& area, int centre, int top, const std::string& text) {
    const long long bottom = static_cast<long long>(top) + text_height(font) - 1;
    const long long length = text_length(font, text.c_str());
    const long long left = centre - length / 2;
    return area.meets(left, top, left + length - 1, bottom);
}

}  // namespace

Button::Button(int id, int x, int y, int width, int height, BITMAP* image)
    : id(id),
      enabled(true),
      x(x),
      y(y),
      x2(saturatingSum(x, width)),
      y2(saturatingSum(y, height)),
      width(width),
      height(height),
      image(image),
      pixelPerfect(false),
      visible(true),
      textColor(makecol(255, 255, 255)),
      showText(false),
      showBorder(false),
      borderColor(makecol(255, 255, 255)) {}

Button::Button(int id, int x, int y, int width, int height, std::string fileName)
    : Button(id, x, y, width, height, static_cast<BITMAP*>(nullptr)) {
    loadedImage_ = loadImage(fileName);
    image = loadedImage_.get();
}

Button::Button(int id, int x, int y, BITMAP* image)
    : Button(id, x, y, image ? image->w : 0, image ? image->h : 0, image) {}

Button::Button(int id, int x, int y, std::string fileName)
    : Button(id, x, y, 0, 0, std::move(fileName)) {
    if (image != nullptr) {
        width = image->w;
        height = image->h;
        x2 = saturatingSum(x, width);
        y2 = saturatingSum(y, height);
    }
}

// A moved-from button keeps its image and shares the ownership of one it loaded, like a copy:
// its `image` must never dangle. Only the label, the one field a copy could not take without
// allocating, is moved and left empty.
Button::Button(Button&& other) noexcept
    : id(other.id),
      enabled(other.enabled),
      x(other.x),
      y(other.y),
      x2(other.x2),
      y2(other.y2),
      width(other.width),
      height(other.height),
      image(other.image),
      pixelPerfect(other.pixelPerfect),
      visible(other.visible),
      text(std::move(other.text)),
      textColor(other.textColor),
      showText(other.showText),
      showBorder(other.showBorder),
      borderColor(other.borderColor),
      loadedImage_(other.loadedImage_) {
    other.text.clear();
}

Button& Button::operator=(Button&& other) noexcept {
    if (this != &other) {
        id = other.id;
        enabled = other.enabled;
        x = other.x;
        y = other.y;
        x2 = other.x2;
        y2 = other.y2;
        width = other.width;
        height = other.height;
        image = other.image;
        pixelPerfect = other.pixelPerfect;
        visible = other.visible;
        text = std::move(other.text);
        other.text.clear();
        textColor = other.textColor;
        showText = other.showText;
        showBorder = other.showBorder;
        borderColor = other.borderColor;
        loadedImage_ = other.loadedImage_;
    }
    return *this;
}

void Button::draw(BITMAP* dest) const {
    if (!visible || dest == nullptr) {
        return;
    }
    // Elements with no pixel on the target are skipped: Allegro's own clipping overflows for
    // positions near the int range. A button whose corners and size are all well inside that
    // range is drawn as it is, since there Allegro clips safely what lies outside.
    const bool plain = moderate(x) && moderate(y) && moderate(x2) && moderate(y2) &&
                       moderate(width) && moderate(height);
    const Area area = plain ? Area{} : drawable(dest);
    const bool outline =
        plain || area.meets(std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2));
    if (image != nullptr) {
        if (plain || area.meets(x, y, static_cast<long long>(x) + image->w - 1,
                                static_cast<long long>(y) + image->h - 1)) {
            detail::drawSprite(dest, image, x, y);
        }
    } else if (outline) {
        rect(dest, x, y, x2, y2, borderColor);
    }
    if (showBorder && outline) {
        rect(dest, x, y, x2, y2, borderColor);
    }
    if (showText && !text.empty()) {
        // Within the moderate range the sums cannot overflow.
        const int centre = plain ? x + width / 2 : saturatingSum(x, width / 2);
        const int top = plain ? y + height / 2 : saturatingSum(y, height / 2);
        if (plain || labelReaches(area, centre, top, text)) {
            textout_centre_ex(dest, font, text.c_str(), centre, top, textColor, -1);
        }
    }
}

int Button::checkClick() const {
    const int buttons = detail::mouseButtons();
    const FramePoint p = detail::pointerInFrame();
    const int x = p.x;
    const int y = p.y;
    return visible && enabled && (buttons & 7) != 0 && inside(*this, x, y) ? 1 : 0;
}

int Button::getClick() const {
    const int kind = detail::heldClickKind();
    if (kind == 0) {
        return 0;
    }
    const FramePoint p = detail::pointerInFrame();
    return hitTest(p.x, p.y) ? kind : 0;
}

bool Button::hitTest(int px, int py) const {
    return visible && enabled && inside(*this, px, py) &&
           !(pixelPerfect && overPinkPixel(*this, px, py));
}

int Button::getId() const {
    return id;
}

}  // namespace vantrel
