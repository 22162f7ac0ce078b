// SPDX-License-Identifier: Zlib
// Allegro's header before the library's: the debugging information then names BITMAP in the
// classes' members by Allegro's typedef, as the recorded binary interface does.
#include <allegro.h>

#include <vantrel/GuiManager.h>
#include <vantrel/input/Devices.h>
#include <vantrel/present/Frame.h>

#include <algorithm>
#include <utility>

namespace vantrel {

GuiManager::GuiManager(BITMAP* target) : target(target) {}

void GuiManager::addButton(int id, int x, int y, int width, int height, BITMAP* image) {
    buttons.push_back(std::make_unique<Button>(id, x, y, width, height, image));
}

void GuiManager::addButton(int id, int x, int y, int width, int height, std::string fileName) {
    buttons.push_back(std::make_unique<Button>(id, x, y, width, height, std::move(fileName)));
}

void GuiManager::addButton(int id, int x, int y, BITMAP* image) {
    buttons.push_back(std::make_unique<Button>(id, x, y, image));
}

void GuiManager::addButton(int id, int x, int y, std::string fileName) {
    buttons.push_back(std::make_unique<Button>(id, x, y, std::move(fileName)));
}

void GuiManager::removeButton(int id) {
    // One pass: survivors move forward in order, matches are destroyed at the end.
    const auto matches = [id](const std::unique_ptr<Button>& b) { return b->getId() == id; };
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), matches), buttons.end());
}

void GuiManager::removeButtonAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size()) {
        return;
    }
    buttons.erase(buttons.begin() + index);
}

void GuiManager::drawButtons() const {
    for (const auto& b : buttons) {
        b->draw(target);
    }
}

void GuiManager::draw() {
    if (target == nullptr) {
        return;
    }
    detail::drawShown(target, buttons);
}

void GuiManager::draw_ex() {
    detail::drawFrame(target, buttons);
}

void GuiManager::draw_ex_scaled() {
    detail::drawScaledFrame(target, buttons);
}

// The mouse buttons give every button the same kind, so the last button under the pointer is the
// one that every button's getClick() in turn would have made the winner; with no mouse button
// held there is nothing to look for.
ClickResult GuiManager::checkButtons() const {
    const int kind = detail::heldClickKind();
    if (kind == 0) {
        return ClickResult{-1, 0};
    }
    const FramePoint p = detail::pointerInFrame();
    const Button* pressed = getButtonAt(p.x, p.y);
    if (pressed == nullptr) {
        return ClickResult{-1, 0};
    }
    return ClickResult{pressed->getId(), kind};
}

Button* GuiManager::getButtonAt(int x, int y) const {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->hitTest(x, y)) {
            return it->get();
        }
    }
    return nullptr;
}

}  // namespace vantrel
