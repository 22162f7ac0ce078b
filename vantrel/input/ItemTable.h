// SPDX-License-Identifier: Zlib
// Internal to the library: not installed. The table behind vantrel::ItemOptions, for the
// trackers that read it.
#ifndef VANTREL_INPUT_ITEMTABLE_H
#define VANTREL_INPUT_ITEMTABLE_H

#include <vantrel/ItemOptions.h>

#include <vector>

namespace vantrel {
namespace detail {

enum ItemFlag : unsigned char { ShortcutAlt = 1, Value = 2, Repeating = 4, LabelCentred = 8 };

struct ItemTable {
    struct Entry {
        int id;
        // The shortcut key, 0 for none.
        int scancode;
        unsigned char flags;
    };
    std::vector<Entry> entries;

    const Entry* find(int id) const {
        for (const Entry& e : entries) {
            if (e.id == id) {
                return &e;
            }
        }
        return nullptr;
    }
};

struct ItemAccess {
    // The options' table, or null while no item has any.
    static const ItemTable* table(const ItemOptions& items) { return items.table_.get(); }
};

}  // namespace detail
}  // namespace vantrel

#endif
