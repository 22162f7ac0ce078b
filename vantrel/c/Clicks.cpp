// SPDX-License-Identifier: Zlib
// The click tracker's functions of the C interface, and the library's version.
#include <vantrel/c/Handles.h>

using namespace vantrel;
using detail::answer;
using detail::create;
using detail::cxx;
using detail::handle;

VANTREL_CLICKS* vantrel_create_clicks(void) {
    return create<ClickTracker>();
}

void vantrel_destroy_clicks(VANTREL_CLICKS* clicks) {
    delete cxx(clicks);
}

int vantrel_update_clicks(VANTREL_CLICKS* clicks, const VANTREL_GUI* gui, int* click) {
    if (clicks == nullptr || gui == nullptr) {
        return answer(ClickResult{-1, 0}, click);
    }
    return answer(cxx(clicks)->update(*cxx(gui)), click);
}

const char* vantrel_version(void) {
    return VANTREL_VERSION_STRING;
}
