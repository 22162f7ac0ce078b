// SPDX-License-Identifier: Zlib
#include "Fixtures.h"

#include <sstream>

#include <unistd.h>

namespace testing_support {

// Makes and compares Allegro bitmaps for the tests, and sets the global colour depth, palette and
// mouse state that they run under. New bitmaps take the current depth, so useDepth() comes before
// makeBitmap(), while copies keep the depth of their source.
BitmapPtr makeBitmap(int w, int h, int color) {
    BitmapPtr b(create_bitmap(w, h));
    clear_to_color(b.get(), color);
    return b;
}

BitmapPtr copyOf(BITMAP* src) {
    BitmapPtr b(create_bitmap_ex(bitmap_color_depth(src), src->w, src->h));
    blit(src, b.get(), 0, 0, 0, 0, src->w, src->h);
    return b;
}

std::string differences(BITMAP* actual, BITMAP* expected, int limit) {
    std::ostringstream out;
    if (actual->w != expected->w || actual->h != expected->h) {
        out << "size " << actual->w << "x" << actual->h << ", expected " << expected->w << "x"
            << expected->h;
        return out.str();
    }
    // Pixel values of different depths are encoded differently, so comparing them would mean
    // nothing.
    if (bitmap_color_depth(actual) != bitmap_color_depth(expected)) {
        out << "depth " << bitmap_color_depth(actual) << ", expected "
            << bitmap_color_depth(expected);
        return out.str();
    }
    int count = 0;
    for (int y = 0; y < actual->h; ++y) {
        for (int x = 0; x < actual->w; ++x) {
            const int a = getpixel(actual, x, y);
            const int e = getpixel(expected, x, y);
            if (a != e) {
                // Only the listing stops at the limit; the count goes on, so the last part gives
                // the full total.
                if (count < limit) {
                    out << "(" << x << "," << y << ") is 0x" << std::hex << a << ", expected 0x"
                        << e << std::dec << "; ";
                }
                ++count;
            }
        }
    }
    if (count > 0) {
        out << count << " pixel(s) differ";
    }
    return out.str();
}

void useDepth(int depth) {
    set_color_depth(depth);
    if (depth == 8) {
        set_palette(default_palette);
    }
}

void setMouse(int x, int y, int buttons) {
    mouse_x = x;
    mouse_y = y;
    mouse_b = buttons;
}

std::string scratchFile(const std::string& name) {
    // The process id keeps test programs running at the same time apart; within one process the
    // same name gives the same file, in the current directory.
    return "vantrel-test-" + std::to_string(getpid()) + "-" + name;
}

}  // namespace testing_support
