// SPDX-License-Identifier: Zlib
// The C functions of the menu options: the items' options, and the trackers' options beside
// them.
#include <allegro.h>

#include <vantrel/c/Trackers.h>

using namespace vantrel;
using detail::create;
using detail::cxx;
using detail::getRepeat;
using detail::navInput;
using detail::put;
using detail::setRepeat;
using detail::trackedButton;
using detail::tryOr;
using detail::updated;

namespace {

// Runs `set` on the options: -1 for NULL options or when memory runs out, which leaves the
// options as they were.
template <typename Set>
int change(VANTREL_ITEMS* items, Set set) {
    if (items == nullptr) {
        return -1;
    }
    return tryOr(-1, [&] {
        set(*cxx(items));
        // Reached only when `set` has returned normally, so 0 tells the host that the change was
        // made.
        return 0;
    });
}

}  // namespace

void vantrel_focus_first(VANTREL_FOCUS* focus, const VANTREL_GUI* gui) {
    if (focus != nullptr && gui != nullptr) {
        // focusFirst() clears the tracker before it looks, so a held activation is dropped, and
        // with no visible, enabled button the focus ends on none.
        cxx(focus)->focusFirst(*cxx(gui));
    }
}

void vantrel_set_focus_wrap(VANTREL_FOCUS* focus, int wrap) {
    if (focus != nullptr) {
        // Wrapping concerns up, down, left and right; next and previous go round the ends of the
        // list either way.
        cxx(focus)->setWrap(wrap != 0);
    }
}

int vantrel_does_focus_wrap(const VANTREL_FOCUS* focus) {
    return focus != nullptr && cxx(focus)->wraps() ? 1 : 0;
}

void vantrel_set_focus_on_press(VANTREL_FOCUS* focus, int on_press) {
    if (focus != nullptr) {
        // May change while an activation is held: one already answered on its press stays silent
        // on release, and one not yet answered may still answer then.
        cxx(focus)->setActivateOnPress(on_press != 0);
    }
}

int vantrel_is_focus_on_press(const VANTREL_FOCUS* focus) {
    return focus != nullptr && cxx(focus)->activatesOnPress() ? 1 : 0;
}

VANTREL_BUTTON* vantrel_get_hovered_button(const VANTREL_FOCUS* focus, const VANTREL_GUI* gui) {
    return trackedButton(focus, gui, &FocusTracker::hovered);
}

VANTREL_BUTTON* vantrel_get_focus_pressed_button(const VANTREL_FOCUS* focus,
                                                 const VANTREL_GUI* gui) {
    return trackedButton(focus, gui, &FocusTracker::pressed);
}

int vantrel_get_focus_step(const VANTREL_FOCUS* focus) {
    // Each update clears the step before it sets a new one: up is 1, down 2, left 3, right 4, so
    // left firing on a focused value item reads 3.
    return focus != nullptr ? cxx(focus)->step() : VANTREL_STEP_NONE;
}

void vantrel_set_clicks_on_press(VANTREL_CLICKS* clicks, int on_press) {
    if (clicks != nullptr) {
        cxx(clicks)->setActivateOnPress(on_press != 0);
    }
}

int vantrel_is_clicks_on_press(const VANTREL_CLICKS* clicks) {
    return clicks != nullptr && cxx(clicks)->activatesOnPress() ? 1 : 0;
}

VANTREL_ITEMS* vantrel_create_items(void) {
    return create<ItemOptions>();
}

void vantrel_destroy_items(VANTREL_ITEMS* items) {
    delete cxx(items);
}

int vantrel_set_item_shortcut(VANTREL_ITEMS* items, int id, int scancode, int alt) {
    // Alt has to match exactly: a shortcut set without it does not fire while Alt is down. The
    // focus tracker skips entries with scancode 0.
    return change(items, [&](ItemOptions& o) { o.setShortcut(id, scancode, alt != 0); });
}

int vantrel_get_item_shortcut(const VANTREL_ITEMS* items, int id, int* alt) {
    put(alt, items != nullptr && cxx(items)->shortcutWithAlt(id) ? 1 : 0);
    return items != nullptr ? cxx(items)->shortcut(id) : 0;
}

int vantrel_set_value_item(VANTREL_ITEMS* items, int id, int value) {
    // With the focus on a value item, left and right leave it there and are reported by
    // vantrel_get_focus_step(); up and down still move it.
    return change(items, [&](ItemOptions& o) { o.setValueItem(id, value != 0); });
}

int vantrel_is_value_item(const VANTREL_ITEMS* items, int id) {
    return items != nullptr && cxx(items)->isValueItem(id) ? 1 : 0;
}

int vantrel_set_item_repeating(VANTREL_ITEMS* items, int id, int repeating) {
    return change(items, [&](ItemOptions& o) { o.setRepeating(id, repeating != 0); });
}

int vantrel_is_item_repeating(const VANTREL_ITEMS* items, int id) {
    return items != nullptr && cxx(items)->isRepeating(id) ? 1 : 0;
}

void vantrel_set_items_repeat(VANTREL_ITEMS* items, int delay, int interval) {
    setRepeat(items, delay, interval);
}

void vantrel_get_items_repeat(const VANTREL_ITEMS* items, int* delay, int* interval) {
    getRepeat(items, delay, interval);
}

int vantrel_set_item_label_centred(VANTREL_ITEMS* items, int id, int centred) {
    return change(items, [&](ItemOptions& o) { o.setLabelCentred(id, centred != 0); });
}

int vantrel_is_item_label_centred(const VANTREL_ITEMS* items, int id) {
    return items != nullptr && cxx(items)->isLabelCentred(id) ? 1 : 0;
}

void vantrel_draw_item_button(const VANTREL_ITEMS* items, const VANTREL_BUTTON* b, BITMAP* dest) {
    if (items != nullptr && b != nullptr) {
        cxx(items)->drawButton(dest, *cxx(b));
    }
}

void vantrel_draw_items(const VANTREL_ITEMS* items, const VANTREL_GUI* gui) {
    if (items != nullptr && gui != nullptr) {
        cxx(items)->drawButtons(*cxx(gui));
    }
}

int vantrel_update_focus_items(VANTREL_FOCUS* focus, const VANTREL_GUI* gui, const VANTREL_NAV* nav,
                               const VANTREL_ITEMS* items, int* click) {
    // A NULL `nav` reads as nothing held, so an activate control held until now counts as released
    // and may answer a click in this call.
    return updated(focus, gui, click, [&](FocusTracker& t, const GuiManager& m) {
        // Both arms of the choice below are const lvalues, so the host's options are used in place
        // without a copy, and `none` lives until update() returns.
        const ItemOptions none;
        return t.update(m, navInput(nav), items != nullptr ? *cxx(items) : none);
    });
}

int vantrel_update_clicks_items(VANTREL_CLICKS* clicks, const VANTREL_GUI* gui,
                                const VANTREL_ITEMS* items, int* click) {
    return updated(clicks, gui, click, [&](ClickTracker& t, const GuiManager& m) {
        // NULL items again mean default options, not an error, unlike a NULL tracker or manager,
        // which updated() answers with -1 before this runs.
        const ItemOptions none;
        return t.update(m, items != nullptr ? *cxx(items) : none);
    });
}
