// SPDX-License-Identifier: Zlib
#include "Peak.h"

#include <fstream>
#include <string>

// Takes the peak from the VmHWM: entry of /proc/self/status, discarding the rest of each line
// before it.
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
