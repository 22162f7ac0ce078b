// SPDX-License-Identifier: Zlib
#include "OwnFont.h"

#include <algorithm>

namespace testing_support {

namespace {

// Points the global `font` at a shallow copy whose own vtable replaces just render and
// font_height, so text_length still measures through the original entries.
int ownFontHeight(const FONT*) {
    return kOwnFontHeight;
}

// Does no clipping: the caller keeps x and y inside the bitmap.
void writePixel(BITMAP* b, int x, int y, int colour) {
    switch (bitmap_color_depth(b)) {
        case 8:
            _putpixel(b, x, y, colour);
            break;
        case 15:
            _putpixel15(b, x, y, colour);
            break;
        case 16:
            _putpixel16(b, x, y, colour);
            break;
        case 24:
            _putpixel24(b, x, y, colour);
            break;
        default:
            _putpixel32(b, x, y, colour);
    }
}

void ownRender(const FONT* f, const char* text, int fg, int, BITMAP* b, int x, int y) {
    // cr and cb are exclusive: with y = -5, ct = 0 and cb = 100, rows 0 to 24 are filled.
    const int right = std::min(b->cr, x + text_length(f, text));
    const int bottom = std::min(b->cb, y + kOwnFontHeight);
    for (int row = std::max(b->ct, y); row < bottom; ++row) {
        for (int column = std::max(b->cl, x); column < right; ++column) {
            writePixel(b, column, row, fg);
        }
    }
}

}  // namespace

OwnFont::OwnFont() : saved_(font), copy_(*font), table_(*font->vtable) {
    table_.render = ownRender;
    table_.font_height = ownFontHeight;
    copy_.vtable = &table_;
    font = &copy_;
}

// Nested objects must end in reverse order, or `font` is left pointing into a dead one.
OwnFont::~OwnFont() {
    font = saved_;
}

}  // namespace testing_support
