// SPDX-License-Identifier: Zlib
#include <vantrel/ItemOptions.h>

#include <allegro.h>

#include <vantrel/GuiManager.h>

#include <vantrel/input/ItemTable.h>

namespace vantrel {

namespace {

// Whether the button lies far enough inside the int range that its label's position cannot
// overflow; one outside is drawn by Button::draw(), which guards its own arithmetic.
bool moderate(const Button& b) {
    // With every value inside 2^28, the label's x + width / 2 stays within 1.5 * 2^28, well short
    // of the int limit near 2^31.
    const int limit = 1 << 28;
    const int values[] = {b.x, b.y, b.x2, b.y2, b.width, b.height};
    for (int v : values) {
        if (v <= -limit || v >= limit) {
            return false;
        }
    }
    return b.image == nullptr || (b.image->h < limit && b.image->w < limit);
}

// The entry of `id` in `table`, made (and the table with it) when there is none.
detail::ItemTable::Entry& entry(std::unique_ptr<detail::ItemTable>& table, int id) {
    if (!table) {
        table.reset(new detail::ItemTable);
    }
    // Searching before adding keeps one entry per id, which ItemTable::find() relies on when it
    // returns the first match.
    for (auto& e : table->entries) {
        if (e.id == id) {
            return e;
        }
    }
    // Adding may move the vector's storage, so a reference returned earlier must not be used after
    // another id is added.
    table->entries.push_back(detail::ItemTable::Entry{id, 0, 0});
    return table->entries.back();
}

unsigned char flags(const std::unique_ptr<detail::ItemTable>& table, int id) {
    const detail::ItemTable::Entry* e = table ? table->find(id) : nullptr;
    return e != nullptr ? e->flags : 0;
}

// Clearing a flag on an item that has none returns early, so it never creates a table or an entry.
// Otherwise the other bits are kept: clearing Repeating (4) from 5 leaves ShortcutAlt (1).
void setFlag(std::unique_ptr<detail::ItemTable>& table, int id, unsigned char flag, bool on) {
    if (!on && flags(table, id) == 0) {
        return;
    }
    detail::ItemTable::Entry& e = entry(table, id);
    e.flags = static_cast<unsigned char>(on ? e.flags | flag : e.flags & ~flag);
}

}  // namespace

// Defined here, where ItemTable is a complete type: the owning pointer needs that to delete the
// table.
ItemOptions::ItemOptions() = default;
ItemOptions::~ItemOptions() = default;
ItemOptions::ItemOptions(ItemOptions&& other) noexcept = default;
ItemOptions& ItemOptions::operator=(ItemOptions&& other) noexcept = default;

ItemOptions::ItemOptions(const ItemOptions& other)
    : table_(other.table_ ? new detail::ItemTable(*other.table_) : nullptr) {}

// The copy is made before anything changes, so a failed allocation leaves this object as it was;
// the old table is freed with `copy`.
ItemOptions& ItemOptions::operator=(const ItemOptions& other) {
    if (this != &other) {
        ItemOptions copy(other);
        table_.swap(copy.table_);
    }
    return *this;
}

// A scancode outside 1 to KEY_MAX - 1 removes the shortcut, and makes no entry when there was none
// to remove.
void ItemOptions::setShortcut(int id, int scancode, bool alt) {
    const bool valid = scancode > 0 && scancode < KEY_MAX;
    if (!valid && shortcut(id) == 0) {
        return;
    }
    detail::ItemTable::Entry& e = entry(table_, id);
    e.scancode = valid ? scancode : 0;
    // Alt is kept only with a valid key, so removing a shortcut clears it too: flags 7 become 6,
    // leaving Value and Repeating set.
    const unsigned char withAlt = valid && alt ? detail::ShortcutAlt : 0;
    e.flags = static_cast<unsigned char>((e.flags & ~detail::ShortcutAlt) | withAlt);
}

int ItemOptions::shortcut(int id) const {
    const detail::ItemTable::Entry* e = table_ ? table_->find(id) : nullptr;
    return e != nullptr ? e->scancode : 0;
}

bool ItemOptions::shortcutWithAlt(int id) const {
    return (flags(table_, id) & detail::ShortcutAlt) != 0;
}

void ItemOptions::setValueItem(int id, bool value) {
    setFlag(table_, id, detail::Value, value);
}

bool ItemOptions::isValueItem(int id) const {
    return (flags(table_, id) & detail::Value) != 0;
}

void ItemOptions::setRepeating(int id, bool repeating) {
    setFlag(table_, id, detail::Repeating, repeating);
}

bool ItemOptions::isRepeating(int id) const {
    return (flags(table_, id) & detail::Repeating) != 0;
}

void ItemOptions::setLabelCentred(int id, bool centred) {
    setFlag(table_, id, detail::LabelCentred, centred);
}

bool ItemOptions::isLabelCentred(int id) const {
    return (flags(table_, id) & detail::LabelCentred) != 0;
}

void ItemOptions::drawButton(BITMAP* dest, const Button& button) const {
    if (!button.visible || !button.showText || button.text.empty() || !isLabelCentred(button.id) ||
        !moderate(button)) {
        button.draw(dest);
        return;
    }
    // The face and outline as Button::draw() draws them, from a button without the label; the
    // label's text is only read, never copied.
    Button face(button.id, button.x, button.y, button.width, button.height, button.image);
    // These are not constructor arguments, so they are carried over for the face to match the
    // button.
    face.x2 = button.x2;
    face.y2 = button.y2;
    face.showBorder = button.showBorder;
    face.borderColor = button.borderColor;
    face.draw(dest);
    // The middle of the face: the image's rows, or the box's height + 1.
    const int rows = button.image != nullptr ? button.image->h : button.height + 1;
    // A box of height 20 has 21 rows; with a font 8 high the label starts at y + 6. The -1
    // background leaves the face visible behind the letters.
    textout_centre_ex(dest, font, button.text.c_str(), button.x + button.width / 2,
                      button.y + (rows - text_height(font)) / 2, button.textColor, -1);
}

// Buttons are drawn in list order, so a later one covers an earlier one where they overlap.
void ItemOptions::drawButtons(const GuiManager& gui) const {
    for (const auto& b : gui.buttons) {
        drawButton(gui.target, *b);
    }
}

}  // namespace vantrel
