// SPDX-License-Identifier: Zlib
// The click tracker's functions of the C interface, and the library's version.
#include <vantrel/c/Trackers.h>

using namespace vantrel;
using detail::create;
using detail::cxx;
using detail::updated;

VANTREL_CLICKS* vantrel_create_clicks(void) {
    return create<ClickTracker>();
}

void vantrel_destroy_clicks(VANTREL_CLICKS* clicks) {
    delete cxx(clicks);
}

int vantrel_update_clicks(VANTREL_CLICKS* clicks, const VANTREL_GUI* gui, int* click) {
    return updated(clicks, gui, click,
                   [](ClickTracker& t, const GuiManager& m) { return t.update(m); });
}

const char* vantrel_version(void) {
    return VANTREL_VERSION_STRING;
}
