// SPDX-License-Identifier: Zlib
#include <vantrel/Button.h>
#include <vantrel/ClickKind.h>

#include <allegro.h>

#include <climits>
#include <utility>

namespace vantrel {

namespace {

// x + width, or y + height, held at the int range instead of overflowing.
int saturatingSum(int a, int b) {
    // One operand is widened before the addition, so INT_MAX - 5 plus 10 is summed exactly and
    // then held at INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    if (sum < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(sum);
}

// Destroys a bitmap loaded by a button, unless Allegro has already been shut down: destroy_bitmap()
// dereferences the system driver, which allegro_exit() clears.
void releaseLoadedImage(BITMAP* image) {
    if (system_driver != nullptr) {
        destroy_bitmap(image);
    }
}

// The deleter travels with the pointer, so the bitmap is released once, when its last owner goes.
// A failed load gives an empty pointer.
std::shared_ptr<BITMAP> loadImage(const std::string& fileName) {
    BITMAP* image = load_bitmap(fileName.c_str(), nullptr);
    if (image == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<BITMAP>(image, releaseLoadedImage);
}

// Both edges count: x = 10 with width 20 gives x2 = 30, so columns 10 to 30 hit, 21 in all.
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
    // On the inclusive right and bottom edges the offset can equal the image's size; getpixel()
    // then gives -1, which is not pink, so the point still hits.
    return getpixel(b.image, static_cast<int>(dx), static_cast<int>(dy)) == makecol(255, 0, 255);
}

}  // namespace

// The far corner is stored, and both drawing and hit tests read it, so code that changes x, y,
// width or height must update x2 and y2 too. makecol() packs for the current colour depth, which
// must therefore be set beforehand.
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
    // A plain view of the bitmap that loadedImage_ keeps alive.
    image = loadedImage_.get();
}

Button::Button(int id, int x, int y, BITMAP* image)
    : Button(id, x, y, image ? image->w : 0, image ? image->h : 0, image) {}

// The size is known only after loading, so the corner is computed again here. If loading fails,
// the size stays 0 and draw() falls back to the outline.
Button::Button(int id, int x, int y, std::string fileName)
    : Button(id, x, y, 0, 0, std::move(fileName)) {
    if (image != nullptr) {
        width = image->w;
        height = image->h;
        x2 = saturatingSum(x, width);
        y2 = saturatingSum(y, height);
    }
}

void Button::draw(BITMAP* dest) const {
    if (!visible) {
        return;
    }
    // The image is drawn at its own size, not stretched to width and height.
    if (image != nullptr) {
        draw_sprite(dest, image, x, y);
    } else {
        rect(dest, x, y, x2, y2, borderColor);
    }
    if (showBorder) {
        rect(dest, x, y, x2, y2, borderColor);
    }
    if (showText && !text.empty()) {
        // Background -1 leaves what lies behind the letters visible.
        textout_centre_ex(dest, font, text.c_str(), saturatingSum(x, width / 2),
                          saturatingSum(y, height / 2), textColor, -1);
    }
}

// Unlike getClick(), this ignores pixelPerfect, so a pink pixel still counts as a hit.
int Button::checkClick() const {
    const int buttons = mouse_b;
    const int x = mouse_x;
    const int y = mouse_y;
    return visible && enabled && (buttons & 7) != 0 && inside(*this, x, y) ? 1 : 0;
}

int Button::getClick() const {
    const int kind = detail::clickKind(mouse_b);
    if (kind == 0) {
        return 0;
    }
    return hitTest(mouse_x, mouse_y) ? kind : 0;
}

// The pixel is read last, only for a point already within the rectangle.
bool Button::hitTest(int px, int py) const {
    return visible && enabled && inside(*this, px, py) &&
           !(pixelPerfect && overPinkPixel(*this, px, py));
}

int Button::getId() const {
    return id;
}

}  // namespace vantrel
