// SPDX-License-Identifier: Zlib
#ifndef VANTREL_DEMO_SCENE_H
#define VANTREL_DEMO_SCENE_H

#include <vantrel/ClickTracker.h>
#include <vantrel/GuiManager.h>

#include <memory>
#include <string>
#include <vector>

#include "layout.h"

// The demo's screen: one manager holding every kind of button the library offers, over a
// backdrop that carries the title, the key help, the status lines and the hover highlight.
class Scene {
public:
    // Lays out the buttons for a screen of `w` by `h`, loading the image files from `imageFolder`.
    // On failure returns null and sets `error`.
    static std::unique_ptr<Scene> build(int w, int h, const std::string& imageFolder,
                                        std::string& error);
    ~Scene();

    // Draws a whole frame onto the screen, through the back buffer or directly.
    void drawFrame();
    // What the mouse presses now.
    ClickResult poll() const { return gui_.checkButtons(); }
    // The click that this frame completes, on release, or {-1, 0}.
    ClickResult click() { return clicks_.update(gui_); }
    // The button under the pointer, or null.
    const Button* hovered() const;

    // Rewrites the status lines on the backdrop.
    void showStatus(const ClickResult& pressed, int releases, const Button* hovered);
    // Moves the highlight on the backdrop to a frame around `hovered` (none for null).
    void highlight(const Button* hovered);

    void toggleHidden();
    void toggleDisabled();
    void toggleBackBuffer();
    void setBackBuffer(bool on);

    // The demo's state as one line: drawing mode and which buttons are hidden or disabled.
    std::string describe() const;
    // One line per button: "layout id=N x=X y=Y x2=X2 y2=Y2", in list order.
    std::vector<std::string> layout() const;

private:
    Scene() : gui_(nullptr) {}

    GuiManager gui_;
    ClickTracker clicks_;
    bool backBuffer_ = true;
    BITMAP* buffer_ = nullptr;
    BITMAP* backdrop_ = nullptr;
    BITMAP* hostFace_ = nullptr;
    Button* hidden_ = nullptr;
    Button* disabled_ = nullptr;
    const Button* highlighted_ = nullptr;
};

#endif
