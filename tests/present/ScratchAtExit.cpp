// SPDX-License-Identifier: Zlib
// The presenter's kept screen-sized bitmap goes with allegro_exit(): a host that ends Allegro and
// goes on, possibly starting it again, holds none of it afterwards. The heap in use is compared
// before the bitmap is made and after allegro_exit(), the bitmap being far larger than anything
// else Allegro keeps.
//
// Usage: ScratchAtExit

#include <vantrel/present/Scratch.h>

#include <allegro.h>

#include <malloc.h>

#include <cstddef>
#include <cstdio>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Starts Allegro with a memory bitmap for a screen, borrows the scratch bitmap, frees the screen
// and ends Allegro: true when the heap is back within a tenth of the bitmap's size of where it
// stood with Allegro started.
bool roundFreesTheBitmap(int round) {
    if (install_allegro(SYSTEM_NONE, &errno, nullptr) != 0) {
        std::fprintf(stderr, "round %d: Allegro did not start\n", round);
        return false;
    }
    const std::size_t started = heapInUse();
    set_color_depth(32);
    BITMAP* standIn = create_bitmap(kWidth, kHeight);
    screen = standIn;
    bool lent = false;
    {
        const vantrel::detail::Scratch scratch;
        lent = scratch.get() != nullptr;
    }
    screen = nullptr;
    destroy_bitmap(standIn);
    allegro_exit();
    const std::size_t after = heapInUse();
    const std::size_t bitmapBytes = std::size_t{kWidth} * kHeight * 4;
    if (!lent || after > started + bitmapBytes / 10) {
        std::fprintf(stderr,
                     "round %d: lent %d, %zu bytes in use after allegro_exit(), %zu before\n",
                     round, lent ? 1 : 0, after, started);
        return false;
    }
    return true;
}

}  // namespace

int main(int, char**) {
    for (int round = 1; round <= 2; ++round) {
        if (!roundFreesTheBitmap(round)) {
            return 1;
        }
    }
    return 0;
}
END_OF_MAIN()
