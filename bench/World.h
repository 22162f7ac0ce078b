// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_WORLD_H
#define VANTREL_BENCH_WORLD_H

#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <memory>
#include <vector>

// What kind of buttons a world holds.
enum class Mix {
    // A quarter each: outline face with label, image with label, pixel-perfect image, image with
    // outline.
    Varied,
    // Image faces only, as Allegro's own GUI draws them.
    ImagesOnly,
    // Image faces stacked down the left edge, so that every row of the frame is drawn; N is not
    // used.
    LeftColumn,
    // Image faces tiling the whole frame; N is not used.
    Tiles,
    // Outline faces with labels, stacked in a staircase from the top of the frame to its bottom,
    // so that their sides reach every row.
    OutlineLabels,
};

// N buttons of 32x24 spread over a frame of w by h, all but a strip along its right edge, or
// laid out as the column and the tiles say.
struct World {
    World(int n, int w, int h, Mix mix);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    int w, h;
    BITMAP* face;
    BITMAP* buffer;
    GuiManager gui;

    // The share of the frame's rows that a button reaches.
    double rowsWithButtons() const;
    // The button in the middle of the list.
    const Button& middle() const { return *gui.buttons[gui.buttons.size() / 2]; }
    // Puts the pointer at the middle button's centre, or over no button, with these mouse
    // buttons held.
    void pointAtMiddle(int mouseButtons) const;
    void pointAtNothing(int mouseButtons) const;

private:
    // N outline faces with labels, as Mix::OutlineLabels lays them out.
    void addStaircase(int n);
};

// The shared world for these parameters, built on first use.
World& world(int n, int w, int h, Mix mix);
// Drops every world, before Allegro is shut down or the graphics mode changes.
void dropWorlds();

// The drawing baseline: the library's drawing written out by hand, making the same Allegro calls
// from the same buttons' fields. The polls' baseline is the tests' literal form (Literal.h).
using ButtonList = std::vector<std::unique_ptr<Button>>;
void drawByHand(const ButtonList& list, BITMAP* target);
void drawExByHand(const ButtonList& list, BITMAP* target);
// A frame shown `scale` times as large at the screen's corner, the pointer drawn over it there.
void drawScaledByHand(const ButtonList& list, BITMAP* target, int scale);

#endif
