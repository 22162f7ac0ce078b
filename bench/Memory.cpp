// SPDX-License-Identifier: Zlib
#include "Memory.h"
#include "Peak.h"

#include "Allocations.h"

#include <vantrel/GuiManager.h>

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Heap bytes per button that `add` costs, over `count` calls into one fresh manager.
template <typename Add>
double heapPer(int count, Add add) {
    GuiManager gui(nullptr);
    // Started only once the manager exists, so that building the manager itself stays out of the
    // figure.
    const testing_support::AllocationWatch watch;
    for (int i = 0; i < count; ++i) {
        add(gui, i);
    }
    return static_cast<double>(watch.askedBytes()) / count;
}

}  // namespace

namespace {

// Runs this program again as a bare host that only makes buttons, and reads its two figures.
void readProbe(const std::string& self, int count, MemoryFigures& m) {
    int out[2];
    if (pipe(out) != 0) {
        return;
    }
    const std::string countText = std::to_string(count);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self.c_str(), self.c_str(), "--memory-probe", countText.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl() fails. _exit() skips the atexit handlers and stdio buffers
        // inherited from the parent, and the empty pipe then makes the parent's fscanf() fail.
        _exit(127);
    }
    // The parent must drop its own write end first; otherwise a child that prints nothing would
    // leave the read below waiting for an end of file that never comes.
    close(out[1]);
    if (child > 0) {
        if (FILE* probe = fdopen(out[0], "r")) {
            // Both figures count or neither does: a partial read puts the pair back to 0.
            if (std::fscanf(probe, "%ld %ld", &m.peakBeforeKiB, &m.peakAfterKiB) != 2) {
                m.peakBeforeKiB = m.peakAfterKiB = 0;
            }
            std::fclose(probe);
        }
        waitpid(child, nullptr, 0);
    } else {
        close(out[0]);
    }
}

}  // namespace

MemoryFigures measureMemory(const std::string& self, int count) {
    MemoryFigures m;
    m.buttonSize = static_cast<long>(sizeof(Button));
    BITMAP* face = create_bitmap(32, 24);
    clear_bitmap(face);
    m.heapPerButton = heapPer(count, [face](GuiManager& gui, int i) {
        gui.addButton(i, 0, 0, face);
        gui.buttons.back()->text = "OK";
    });
    m.heapPerLongLabel = heapPer(count, [face](GuiManager& gui, int i) {
        gui.addButton(i, 0, 0, face);
        gui.buttons.back()->text = "A label longer than fifteen bytes";
    });
    const std::string file = "vantrel-bench-face.bmp";
    save_bitmap(file.c_str(), face, nullptr);
    // This case makes 1000 buttons whatever `count` is, and the average is taken over those 1000.
    // The file has to stay on disk until the last of them is loaded.
    m.heapPerLoadedButton =
        heapPer(1000, [&file](GuiManager& gui, int i) { gui.addButton(i, 0, 0, file); });
    std::remove(file.c_str());
    destroy_bitmap(face);

    m.buttons = count;
    readProbe(self, count, m);
    return m;
}

int memoryProbe(int count) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        return 1;
    }
    set_color_depth(32);
    BITMAP* face = create_bitmap(32, 24);
    clear_bitmap(face);
    // Taken after Allegro and the face are set up, so that their memory is already in the first
    // figure.
    const long before = peakKiB();
    {
        GuiManager gui(nullptr);
        for (int i = 0; i < count; ++i) {
            // The remainders keep x at 599 or less and y at 439 or less, so a 32x24 face ends by
            // 631 and 463, inside 640x480.
            gui.addButton(i, i % 600, i % 440, face);
            gui.buttons.back()->text = "OK";
            gui.buttons.back()->showText = true;
        }
        // The order and the space between the numbers must match the fscanf() in readProbe().
        std::printf("%ld %ld\n", before, peakKiB());
    }
    destroy_bitmap(face);
    return 0;
}
