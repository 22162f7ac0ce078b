// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_MEMORY_H
#define VANTREL_BENCH_MEMORY_H

#include <string>

// What buttons cost in memory.
struct MemoryFigures {
    // sizeof(Button).
    long buttonSize = 0;
    // Heap bytes per addButton() with a short label, the list's own growth included.
    double heapPerButton = 0;
    // The same with a label too long for the string's inline storage.
    double heapPerLongLabel = 0;
    // Heap bytes per button loaded from an image file, Allegro's bitmap excluded.
    double heapPerLoadedButton = 0;
    // Peak resident memory of a host process before and after making `buttons` buttons, in KiB.
    long peakBeforeKiB = 0;
    long peakAfterKiB = 0;
    int buttons = 0;
};

// Measures the figures over `count` buttons; `self` is this program, run again to measure peak
// memory on its own.
MemoryFigures measureMemory(const std::string& self, int count);

// The body of that second run: makes `count` buttons and prints the peak before and after.
int memoryProbe(int count);

#endif
