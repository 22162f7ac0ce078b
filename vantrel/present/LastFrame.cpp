// SPDX-License-Identifier: Zlib
#include <vantrel/present/Held.h>
#include <vantrel/present/LastFrame.h>

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace detail {

// Decides whether a back buffer can be presented again without composing it. Repeat::holds() runs
// first, comparing the frame's inputs and the buffer's rows with those kept; composed() runs after
// the drawing and relies on the sameFields_ that holds() has just set. Each thread has its own
// Repeat, so no lock is taken.
void LastRows::keep(BITMAP* target) {
    const std::size_t pixel = pixelBytes(target);
    const int mask = bitmap_mask_color(target);
    spans_.resize(static_cast<std::size_t>(target->h));
    // Room for every row whole, so that keeping the rows of a buffer again never allocates.
    pixels_.clear();
    pixels_.reserve(static_cast<std::size_t>(target->w) * static_cast<std::size_t>(target->h) *
                    pixel);
    for (int y = 0; y < target->h; ++y) {
        Columns c = widen(target, y, 0, Columns{target->w, 0});
        // A row of colour 0 alone comes back as {w, 0}; as {0, 0} its length is 0, not negative,
        // and heldBy() tests the whole row for zeros.
        if (c.left >= c.right) {
            c = Columns{0, 0};
        }
        const unsigned char* from = target->line[y] + static_cast<std::size_t>(c.left) * pixel;
        spans_[static_cast<std::size_t>(y)] = Span{c, pixels_.size(), classify(target, y, mask)};
        pixels_.insert(pixels_.end(), from,
                       from + static_cast<std::size_t>(c.right - c.left) * pixel);
    }
    kept_ = true;
}

bool LastRows::heldBy(BITMAP* target) const {
    if (!kept_ || spans_.size() != static_cast<std::size_t>(target->h)) {
        return false;
    }
    const std::size_t pixel = pixelBytes(target);
    const std::size_t row = static_cast<std::size_t>(target->w) * pixel;
    for (int y = 0; y < target->h; ++y) {
        const Span& s = spans_[static_cast<std::size_t>(y)];
        const unsigned char* line = target->line[y];
        const std::size_t left = static_cast<std::size_t>(s.c.left) * pixel;
        const std::size_t right = static_cast<std::size_t>(s.c.right) * pixel;
        // With 2-byte pixels, width 100 and span {10, 20}, bytes 0 to 19 and 40 to 199 must be 0
        // and the 20 between must match.
        if (!allZero(line, left) || !allZero(line + right, row - right) ||
            std::memcmp(line + left, pixels_.data() + s.at, right - left) != 0) {
            return false;
        }
    }
    return true;
}

bool Repeat::holds(BITMAP* target, const FrameInputs::Buttons& buttons) {
    sameFields_ = inputs_.sameFields(target, buttons);
    if (!sameFields_ || !rows_.kept()) {
        return false;
    }
    if (inputs_.samePixels(buttons) && rows_.heldBy(target)) {
        backOff_ = 0;
        return true;
    }
    inputs_.forgetPixels();
    rows_.forget();
    // Successive misses give 1, 2, 4 and so on up to 64. composed() counts this frame too, so 1
    // skips keeping for this frame alone.
    backOff_ = std::min(64, std::max(1, 2 * backOff_));
    wait_ = backOff_;
    return false;
}

void Repeat::composed(BITMAP* target, const FrameInputs::Buttons& buttons) {
    if (!sameFields_) {
        // holds() returns early on changed fields, leaving the old rows to be dropped here.
        rows_.forget();
        wait_ = 0;
        backOff_ = 0;
        inputs_.keepFields(target, buttons);
        followable_ = FrameInputs::followable(target, buttons);
        return;
    }
    // No rows are kept for such fields, so holds() stops before reading the buffer.
    if (!followable_) {
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!rows_.kept()) {
        inputs_.keepPixels(buttons);
        rows_.keep(target);
    }
}

Repeat& repeatHere() {
    thread_local Repeat here;
    return here;
}

}  // namespace detail
}  // namespace vantrel
