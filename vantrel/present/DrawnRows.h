// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_PRESENT_DRAWNROWS_H
#define VANTREL_PRESENT_DRAWNROWS_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// Which rows of a memory bitmap Allegro's drawing functions write while it is watched.
//
// Allegro draws onto a bitmap through the table of functions the bitmap points to. While watched,
// the bitmap points to a copy of its table whose drawing functions note the rows they are about
// to write and then call the originals; the pixels drawn are the same. Functions whose rows are
// not plain from their arguments (circles, polygons, flood fills, stretched or rotated sprites,
// clearing) mark every row. Rows are noted for drawing by the watching thread until they are
// settled; drawing from another thread (Allegro's mouse timer moving the pointer, say), or after
// that, is only noted as late. One watch at a time, over at most 4 096 rows, tells rows apart;
// any other marks every row of its bitmap and changes nothing.
//
// While watched, acquire_bitmap() and release_bitmap() on the bitmap take and give back a lock
// that one thread holds at a time (again and again if it likes). Allegro's mouse timer acquires
// the bitmap around each redraw of its pointer there, so whoever holds the bitmap acquired reads
// it while no pointer is being drawn.
class DrawnRows {
public:
    // Starts watching `target`, a memory bitmap.
    explicit DrawnRows(BITMAP* target);
    // Stops watching: the bitmap points to its own table again.
    ~DrawnRows();
    DrawnRows(const DrawnRows&) = delete;
    DrawnRows& operator=(const DrawnRows&) = delete;

    // Whether this watch tells rows apart and holds the lock around acquire_bitmap(); if not, it
    // marks every row and the bitmap keeps its own table.
    bool watching() const { return owner_; }

    // Makes the rows written so far final; the bitmap stays watched for late drawing.
    void settle();

    // Whether row y (0 to the bitmap's height - 1) may have been written before settle().
    // Valid after settle().
    bool written(int y) const { return all_ || marks_[y] > 0; }

    // Whether anything was drawn on the bitmap from another thread, or after settle().
    bool drawnSince() const;

    // Counts every row as written before settle(), as for drawing whose rows are not known.
    void markAll();

    // Notes rows top to bottom of `target` as written by the watching thread now, if `target` is
    // the watched bitmap; for pixels written without Allegro's drawing functions.
    static void note(BITMAP* target, int top, int bottom);

    // The table of drawing functions `target` has of its own: the one it pointed to before it was
    // watched, or the one it points to.
    static const GFX_VTABLE* ownTable(BITMAP* target);

private:
    BITMAP* target_;
    GFX_VTABLE* own_;
    int* marks_;
    bool all_;
    bool owner_;
};

}  // namespace detail
}  // namespace vantrel

#endif
