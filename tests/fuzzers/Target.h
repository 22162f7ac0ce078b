// SPDX-License-Identifier: Zlib
#ifndef VANTREL_FUZZERS_TARGET_H
#define VANTREL_FUZZERS_TARGET_H

#include <allegro.h>

#include <cerrno>

// The 64x48 bitmap, at 32 bits, that the image fuzzers draw their buttons on; Allegro is
// installed without a system driver the first time it is asked for.
inline BITMAP* fuzzTarget() {
    static BITMAP* dest = [] {
        install_allegro(SYSTEM_NONE, &errno, nullptr);
        set_color_depth(32);
        return create_bitmap(64, 48);
    }();
    return dest;
}

#endif
