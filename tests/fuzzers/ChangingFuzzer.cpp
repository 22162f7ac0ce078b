// SPDX-License-Identifier: Zlib
// A file that changes between calls: its first version is judged by imageFileProblem(), then it
// is replaced (by rename(), or rewritten in place) by its second version, which a file
// constructor then loads. The first byte picks the extension and the way of replacing, the next
// two where the first version ends; the rest is the two versions.
#include <vantrel/Button.h>

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Target.h"

namespace {

void write(const std::string& file, const std::uint8_t* data, std::size_t size) {
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const extensions[] = {"bmp", "pcx", "tga", "lbm"};
    if (size < 3) {
        return 0;
    }
    BITMAP* dest = fuzzTarget();
    const std::string file =
        "vantrel-fuzz-changing-" + std::to_string(getpid()) + "." + extensions[data[0] % 4];
    const bool byRename = (data[0] & 4) != 0;
    const std::size_t rest = size - 3;
    const std::size_t wanted = data[1] | static_cast<std::size_t>(data[2]) << 8;
    const std::size_t split = rest == 0 ? 0 : wanted % (rest + 1);
    write(file, data + 3, split);
    vantrel::imageFileProblem(file);
    if (byRename) {
        const std::string next = file + ".next";
        write(next, data + 3 + split, rest - split);
        std::rename(next.c_str(), file.c_str());
    } else {
        write(file, data + 3 + split, rest - split);
    }
    const Button b(1, 3, 2, file);
    // What was loaded passed the check: judged again, the file, unchanged since, has no problem.
    if (b.image != nullptr && vantrel::imageFileProblem(file) != nullptr) {
        std::abort();
    }
    b.draw(dest);
    std::remove(file.c_str());
    return 0;
}
