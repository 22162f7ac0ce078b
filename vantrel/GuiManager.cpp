// SPDX-License-Identifier: Zlib
#include <vantrel/GuiManager.h>

#include <allegro.h>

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

void GuiManager::draw() {
    for (const auto& b : buttons) {
        b->draw(target);
    }
    show_mouse(target);
}

void GuiManager::draw_ex() {
    clear_bitmap(target);
    for (const auto& b : buttons) {
        b->draw(target);
    }
    show_mouse(target);
    draw_sprite(screen, target, 0, 0);
    show_mouse(nullptr);
}

ClickResult GuiManager::checkButtons() const {
    ClickResult result{-1, 0};
    for (const auto& b : buttons) {
        const int click = b->getClick();
        if (click != 0) {
            result.id = b->getId();
            result.click = click;
        }
    }
    return result;
}

}  // namespace vantrel
