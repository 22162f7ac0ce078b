// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_OWNFONT_H
#define VANTREL_TESTS_OWNFONT_H

#include <allegro.h>
// FONT_VTABLE, the table through which a host gives a font a renderer of its own.
#include <allegro/internal/aintern.h>

namespace testing_support {

// The height of the box that OwnFont's renderer fills: taller than most buttons it labels.
constexpr int kOwnFontHeight = 30;

// Allegro's font with a renderer of the host's own in place of `font` for as long as it lives:
// the renderer fills a box of kOwnFontHeight rows, as wide as the text, with the text colour,
// writing straight into the bitmap's rows past Allegro's drawing functions (within the bitmap's
// clipping rectangle).
class OwnFont {
public:
    OwnFont();
    ~OwnFont();
    OwnFont(const OwnFont&) = delete;
    OwnFont& operator=(const OwnFont&) = delete;

private:
    FONT* saved_;
    FONT copy_;
    FONT_VTABLE table_;
};

}  // namespace testing_support

#endif
