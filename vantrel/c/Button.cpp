// SPDX-License-Identifier: Zlib
// The button's functions of the C interface.
#include <vantrel/buttons/SaturatingSum.h>

#include <vantrel/c/Handles.h>

#include <string>

using namespace vantrel;
using detail::cxx;
using detail::flag;
using detail::put;
using detail::saturatingSum;
using detail::setFlag;
using detail::tryOr;

// Flat C functions over one Button: each turns the opaque handle into the C++ object with cxx(),
// then reads or writes a public field or forwards to a method. The getters that test the handle
// here answer a fixed fallback for null, such as -1 for ids and colours and 0 for clicks. The far
// corners are stored beside position and size, and drawing and hit testing use them, so whatever
// changes one must refresh the other.
int vantrel_get_button_id(const VANTREL_BUTTON* b) {
    return b != nullptr ? cxx(b)->getId() : -1;
}

void vantrel_set_button_id(VANTREL_BUTTON* b, int id) {
    if (b != nullptr) {
        cxx(b)->id = id;
    }
}

BITMAP* vantrel_get_button_image(const VANTREL_BUTTON* b) {
    return b != nullptr ? cxx(b)->image : nullptr;
}

void vantrel_set_button_image(VANTREL_BUTTON* b, BITMAP* image) {
    if (b != nullptr) {
        // Only the drawn pointer changes: size and corners stay, and a bitmap the button loaded
        // from a file remains owned by it. The button never destroys the bitmap given here, so the
        // caller must keep it alive while it is set.
        cxx(b)->image = image;
    }
}

// The label is copied before anything changes, so that running out of memory keeps the old one.
int vantrel_set_button_text(VANTREL_BUTTON* b, const char* text, int color) {
    if (b == nullptr || text == nullptr) {
        return -1;
    }
    return tryOr(-1, [&] {
        // This copy is the step that can throw. The swap after it cannot, and it leaves the old
        // label to be freed when the lambda returns.
        std::string label(text);
        cxx(b)->text.swap(label);
        cxx(b)->textColor = color;
        return 0;
    });
}

const char* vantrel_get_button_text(const VANTREL_BUTTON* b) {
    // Points into the button's own string, so it is good only until the label is next set or the
    // button is destroyed.
    return b != nullptr ? cxx(b)->text.c_str() : nullptr;
}

int vantrel_get_button_text_color(const VANTREL_BUTTON* b) {
    return b != nullptr ? cxx(b)->textColor : -1;
}

void vantrel_show_button_text(VANTREL_BUTTON* b, int show) {
    setFlag(b, &Button::showText, show);
}

int vantrel_is_button_text_shown(const VANTREL_BUTTON* b) {
    return flag(b, &Button::showText);
}

void vantrel_set_button_border(VANTREL_BUTTON* b, int show, int color) {
    if (b != nullptr) {
        cxx(b)->showBorder = show != 0;
        // Stored even when show is 0, because draw() also outlines a button without an image in
        // this colour.
        cxx(b)->borderColor = color;
    }
}

int vantrel_is_button_border_shown(const VANTREL_BUTTON* b) {
    return flag(b, &Button::showBorder);
}

int vantrel_get_button_border_color(const VANTREL_BUTTON* b) {
    return b != nullptr ? cxx(b)->borderColor : -1;
}

void vantrel_set_button_visible(VANTREL_BUTTON* b, int visible) {
    setFlag(b, &Button::visible, visible);
}

int vantrel_is_button_visible(const VANTREL_BUTTON* b) {
    return flag(b, &Button::visible);
}

void vantrel_set_button_enabled(VANTREL_BUTTON* b, int enabled) {
    setFlag(b, &Button::enabled, enabled);
}

int vantrel_is_button_enabled(const VANTREL_BUTTON* b) {
    return flag(b, &Button::enabled);
}

void vantrel_set_button_pixel_perfect(VANTREL_BUTTON* b, int on) {
    setFlag(b, &Button::pixelPerfect, on);
}

int vantrel_is_button_pixel_perfect(const VANTREL_BUTTON* b) {
    return flag(b, &Button::pixelPerfect);
}

void vantrel_move_button(VANTREL_BUTTON* b, int x, int y) {
    if (b != nullptr) {
        Button& button = *cxx(b);
        button.x = x;
        button.y = y;
        // With x 100 and width 50 this gives 150, and hit testing counts column 150 as inside.
        // Near INT_MAX the sum stops at the limit instead of wrapping.
        button.x2 = saturatingSum(x, button.width);
        button.y2 = saturatingSum(y, button.height);
    }
}

void vantrel_resize_button(VANTREL_BUTTON* b, int w, int h) {
    if (b != nullptr) {
        Button& button = *cxx(b);
        button.width = w;
        button.height = h;
        button.x2 = saturatingSum(button.x, w);
        button.y2 = saturatingSum(button.y, h);
    }
}

void vantrel_get_button_rect(const VANTREL_BUTTON* b, int* x, int* y, int* x2, int* y2) {
    const Button* button = cxx(b);
    put(x, button != nullptr ? button->x : 0);
    put(y, button != nullptr ? button->y : 0);
    put(x2, button != nullptr ? button->x2 : 0);
    put(y2, button != nullptr ? button->y2 : 0);
}

void vantrel_get_button_size(const VANTREL_BUTTON* b, int* w, int* h) {
    put(w, b != nullptr ? cxx(b)->width : 0);
    put(h, b != nullptr ? cxx(b)->height : 0);
}

void vantrel_draw_button(const VANTREL_BUTTON* b, BITMAP* dest) {
    if (b != nullptr) {
        cxx(b)->draw(dest);
    }
}

int vantrel_hit_button(const VANTREL_BUTTON* b, int x, int y) {
    return b != nullptr && cxx(b)->hitTest(x, y);
}

int vantrel_check_button_click(const VANTREL_BUTTON* b) {
    // Unlike getClick(), this ignores pixelPerfect, so a press over a bright pink pixel still
    // answers 1.
    return b != nullptr ? cxx(b)->checkClick() : 0;
}

int vantrel_get_button_click(const VANTREL_BUTTON* b) {
    return b != nullptr ? cxx(b)->getClick() : 0;
}
