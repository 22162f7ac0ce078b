// SPDX-License-Identifier: Zlib
// The public headers compile as C++11 without Allegro's own header.
#include <vantrel/ClickTracker.h>
#include <vantrel/FocusTracker.h>
#include <vantrel/FrameOnScreen.h>
#include <vantrel/GuiManager.h>
#include <vantrel/ItemOptions.h>
#include <vantrel/KeyLatch.h>
#include <vantrel/NavInput.h>
#include <vantrel/PadLatch.h>
#include <vantrel/Version.h>
#include <vantrel/vantrel.h>

#if __cplusplus != 201103L
#error "this file checks the headers in C++11"
#endif

// sizeof needs a complete type, so a header that merely declared one of these would stop the
// build. The unqualified names also show that the library's types are reachable globally by
// default, while FramePoint is reached through its namespace.
int headersCompileAsCxx11() {
    return sizeof(GuiManager) > 0 && sizeof(ClickResult) > 0 && sizeof(ClickTracker) > 0 &&
                   sizeof(FocusTracker) > 0 && sizeof(NavInput) > 0 && sizeof(KeyLatch) > 0 &&
                   sizeof(ItemOptions) > 0 && sizeof(PadLatch) > 0 &&
                   sizeof(vantrel::FramePoint) > 0
               ? 0
               : 1;
}
