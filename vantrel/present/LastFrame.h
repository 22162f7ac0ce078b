// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_LASTFRAME_H
#define VANTREL_PRESENT_LASTFRAME_H

#include <vantrel/present/FrameInputs.h>
#include <vantrel/present/Rows.h>

#include <allegro.h>

#include <cstddef>
#include <vector>

namespace vantrel {
namespace detail {

// The rows a back buffer held once a frame was composed in it, the pointer hidden again: for
// each row, the columns from its first pixel that is not colour 0 to its last, those pixels, and
// how the row goes to the screen.
class LastRows {
public:
    // Keeps the rows `target`, a memory bitmap, holds now.
    void keep(BITMAP* target);
    // Whether `target` holds every pixel of the rows kept; false if none are.
    bool heldBy(BITMAP* target) const;
    // Forgets the rows kept.
    void forget() { kept_ = false; }
    // Whether rows are kept.
    bool kept() const { return kept_; }
    // The columns of row y kept, outside which the row is colour 0; empty for a row of colour 0.
    Columns span(int y) const { return spans_[static_cast<std::size_t>(y)].c; }
    // How row y kept goes to the screen, as classify() tells.
    Row kind(int y) const { return spans_[static_cast<std::size_t>(y)].kind; }

private:
    struct Span {
        Columns c;
        std::size_t at;
        Row kind;
    };
    bool kept_ = false;
    std::vector<Span> spans_;
    std::vector<unsigned char> pixels_;
};

// What the calling thread's last frame in a back buffer was composed from and what it left there,
// so that a frame composed from the same again is not composed: the buffer, seen to hold every
// pixel it would, is presented as it stands.
//
// Inputs are kept from one frame; once the next has the same fields, its pixels and rows are kept
// too, and from the frame after that a frame of the same inputs whose buffer holds those rows
// repeats. Fields whose frames do not follow from what is kept (see FrameInputs::followable())
// are kept all the same, so that frame after frame of them is told apart by the fields alone. A
// frame that could have repeated and did not (the host drew on the buffer, or changed a face's
// pixels) puts off keeping rows again for a number of frames that doubles each time, up to 64, so
// that a buffer drawn on every frame is not also read every frame.
class Repeat {
public:
    // Whether `target` holds, as it stands, what clearing it and drawing `buttons` would leave.
    bool holds(BITMAP* target, const FrameInputs::Buttons& buttons);
    // Notes a frame just composed in `target` from `buttons`, the pointer hidden again.
    void composed(BITMAP* target, const FrameInputs::Buttons& buttons);
    // The rows the frame that repeats holds.
    const LastRows& rows() const { return rows_; }

private:
    FrameInputs inputs_;
    LastRows rows_;
    bool sameFields_ = false;
    // Whether frames of the fields kept follow from what is kept; judged once for those fields.
    bool followable_ = false;
    int wait_ = 0;
    int backOff_ = 0;
};

// The calling thread's.
Repeat& repeatHere();

}  // namespace detail
}  // namespace vantrel

#endif
