// SPDX-License-Identifier: Zlib
#include <vantrel/present/FrameInputs.h>
#include <vantrel/present/Rows.h>

#include <allegro/internal/aintern.h>

#include <cstddef>
#include <cstring>

namespace vantrel {
namespace detail {

bool labelled(const Button& b) {
    return b.visible && b.showText && !b.text.empty();
}

bool anyLabel(const std::vector<std::unique_ptr<Button>>& buttons) {
    for (const auto& p : buttons) {
        if (labelled(*p)) {
            return true;
        }
    }
    return false;
}

namespace {

// Calls `f` with the bytes of every row of every visible face, in the order of the buttons, for
// as long as it answers true; whether it always did.
template <typename F>
bool eachFaceRow(const FrameInputs::Buttons& buttons, F f) {
    for (const auto& p : buttons) {
        BITMAP* image = p->visible ? p->image : nullptr;
        if (image == nullptr) {
            continue;
        }
        const std::size_t bytes = static_cast<std::size_t>(image->w) * pixelBytes(image);
        for (int y = 0; y < image->h; ++y) {
            if (!f(image->line[y], bytes)) {
                return false;
            }
        }
    }
    return true;
}

// Calls `f` with the bytes of each character range of the monochrome `font` and of each of its
// glyphs (size and bits), as Allegro's monochrome renderer reads them, for as long as it answers
// true; whether it always did.
template <typename F>
bool eachGlyph(F f) {
    for (auto* r = static_cast<const FONT_MONO_DATA*>(font->data); r != nullptr; r = r->next) {
        if (!f(r, 2 * sizeof(int))) {
            return false;
        }
        for (int c = 0; c < r->end - r->begin; ++c) {
            const FONT_GLYPH* g = r->glyphs[c];
            if (g == nullptr) {
                continue;
            }
            const std::size_t bits =
                static_cast<std::size_t>((g->w + 7) / 8) * static_cast<std::size_t>(g->h);
            if (!f(g, offsetof(FONT_GLYPH, dat) + bits)) {
                return false;
            }
        }
    }
    return true;
}

// Calls `f` with every byte range the frame's pixels follow from beyond the fields, for as long as
// it answers true; whether it always did.
template <typename F>
bool eachPixelInput(const FrameInputs::Buttons& buttons, bool labels, F f) {
    return eachFaceRow(buttons, f) && (!labels || eachGlyph(f));
}

// What faces and glyphs may take beyond the buffer's own size: Allegro's own font, with its
// Latin ranges, takes about 5 KiB.
const std::size_t kGlyphRoom = 64 * 1024;

}  // namespace

bool FrameInputs::Target::operator==(const Target& o) const {
    return bitmap == o.bitmap && memory == o.memory && table == o.table && w == o.w && h == o.h &&
           depth == o.depth && clip == o.clip && cl == o.cl && ct == o.ct && cr == o.cr &&
           cb == o.cb && mode == o.mode && font == o.font && fontTable == o.fontTable &&
           fontHeight == o.fontHeight && format == o.format && missing == o.missing;
}

FrameInputs::Shape FrameInputs::Shape::of(BITMAP* image) {
    return image != nullptr ? Shape{image->w, image->h, bitmap_color_depth(image)} : Shape{0, 0, 0};
}

bool FrameInputs::Drawn::drawsAs(const Button& b) const {
    return x == b.x && y == b.y && x2 == b.x2 && y2 == b.y2 && width == b.width &&
           height == b.height && image == b.image && shape == Shape::of(b.image) &&
           textColor == b.textColor && borderColor == b.borderColor && showText == b.showText &&
           showBorder == b.showBorder && (!showText || text == b.text);
}

// The text's storage is kept from one frame to the next, so that keeping fields again allocates
// only for a longer label.
void FrameInputs::Drawn::take(const Button& b) {
    x = b.x;
    y = b.y;
    x2 = b.x2;
    y2 = b.y2;
    width = b.width;
    height = b.height;
    image = b.image;
    shape = Shape::of(b.image);
    text.assign(b.showText ? b.text.c_str() : "", b.showText ? b.text.size() : 0);
    textColor = b.textColor;
    borderColor = b.borderColor;
    showText = b.showText;
    showBorder = b.showBorder;
}

bool FrameInputs::followable(BITMAP* target, const Buttons& buttons) {
    if (_drawing_mode != DRAW_MODE_SOLID) {
        return false;
    }
    const int depth = bitmap_color_depth(target);
    for (const auto& p : buttons) {
        if (p->visible && p->image != nullptr && bitmap_color_depth(p->image) != depth) {
            return false;
        }
    }
    const bool labels = anyLabel(buttons);
    if (labels && (font == nullptr || font->vtable != font_vtable_mono)) {
        return false;
    }
    // The count stops at the limit, so that a font of many thousands of glyphs is not walked
    // whole every frame.
    const std::size_t limit = static_cast<std::size_t>(target->w) *
                                  static_cast<std::size_t>(target->h) * pixelBytes(target) +
                              kGlyphRoom;
    std::size_t total = 0;
    return eachPixelInput(buttons, labels, [&total, limit](const void*, std::size_t bytes) {
        total += bytes;
        return total <= limit;
    });
}

FrameInputs::Target FrameInputs::targetNow(BITMAP* target, bool labels) {
    const FONT* f = labels ? font : nullptr;
    return Target{target,
                  target->h > 0 ? target->line[0] : nullptr,
                  target->vtable,
                  target->w,
                  target->h,
                  bitmap_color_depth(target),
                  target->clip,
                  target->cl,
                  target->ct,
                  target->cr,
                  target->cb,
                  _drawing_mode,
                  f,
                  f != nullptr ? f->vtable : nullptr,
                  f != nullptr ? f->height : 0,
                  labels ? get_uformat() : 0,
                  labels ? allegro_404_char : 0};
}

bool FrameInputs::sameFields(BITMAP* target, const Buttons& buttons) const {
    if (!fields_) {
        return false;
    }
    std::size_t i = 0;
    for (const auto& p : buttons) {
        if (p->visible && (i == drawn_.size() || !drawn_[i++].drawsAs(*p))) {
            return false;
        }
    }
    return i == drawn_.size() && targetNow(target, labels_) == target_;
}

bool FrameInputs::samePixels(const Buttons& buttons) const {
    if (!pixelsKept_) {
        return false;
    }
    std::size_t at = 0;
    const bool same = eachPixelInput(buttons, labels_, [&](const void* from, std::size_t bytes) {
        const bool kept =
            at + bytes <= pixels_.size() && std::memcmp(pixels_.data() + at, from, bytes) == 0;
        at += bytes;
        return kept;
    });
    return same && at == pixels_.size();
}

void FrameInputs::keepFields(BITMAP* target, const Buttons& buttons) {
    labels_ = anyLabel(buttons);
    target_ = targetNow(target, labels_);
    std::size_t n = 0;
    for (const auto& p : buttons) {
        if (!p->visible) {
            continue;
        }
        if (n == drawn_.size()) {
            drawn_.emplace_back();
        }
        drawn_[n++].take(*p);
    }
    drawn_.resize(n);
    fields_ = true;
    pixelsKept_ = false;
}

void FrameInputs::keepPixels(const Buttons& buttons) {
    pixels_.clear();
    eachPixelInput(buttons, labels_, [this](const void* from, std::size_t bytes) {
        const auto* b = static_cast<const unsigned char*>(from);
        pixels_.insert(pixels_.end(), b, b + bytes);
        return true;
    });
    pixelsKept_ = true;
}

void FrameInputs::forgetPixels() {
    pixelsKept_ = false;
}

}  // namespace detail
}  // namespace vantrel
