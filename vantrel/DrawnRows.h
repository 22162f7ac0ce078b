// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_DRAWNROWS_H
#define VANTREL_DRAWNROWS_H

#include <allegro.h>

namespace vantrel {
namespace detail {

// Which rows of a memory bitmap Allegro's drawing functions write while it is watched.
//
// Allegro draws onto a bitmap through the table of functions the bitmap points to. While watched,
// the bitmap points to a copy of its table whose drawing functions note the rows they are about
// to write and then call the originals; the pixels drawn are the same. Functions whose rows are
// not plain from their arguments (circles, polygons, flood fills, stretched or rotated sprites,
// clearing) mark every row. One watch at a time, over at most 4 096 rows, tells rows apart; any
// other marks every row of its bitmap and changes nothing.
class DrawnRows {
public:
    // Starts watching `target`, a memory bitmap.
    explicit DrawnRows(BITMAP* target);
    // Stops watching, if stop() has not.
    ~DrawnRows();
    DrawnRows(const DrawnRows&) = delete;
    DrawnRows& operator=(const DrawnRows&) = delete;

    // Stops watching: the bitmap points to its own table again.
    void stop();

    // Whether row y (0 to the bitmap's height - 1) may have been written. Valid after stop().
    bool written(int y) const { return all_ || marks_[y] > 0; }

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
