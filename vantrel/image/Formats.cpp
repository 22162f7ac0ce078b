// SPDX-License-Identifier: Zlib
#include <vantrel/image/Formats.h>

#include <allegro.h>

#include <cctype>

namespace vantrel {
namespace detail {

namespace {

// Matches a file's extension, in any case, to the checks and loader for its format: rows must be
// lower case, since the lookup lowers only its argument, and callers get pointers into this
// constant table.
const Format kFormats[] = {
    {"bmp", bmpLimit, bmpHeld, bmpCheck, load_bmp_pf, nullptr, nullptr},
    {"pcx", pcxLimit, pcxHeld, pcxCheck, load_pcx_pf, nullptr, nullptr},
    {"tga", tgaLimit, tgaHeld, tgaCheck, load_tga_pf, nullptr, nullptr},
    // load_lbm() takes only a file name.
    {"lbm", nullptr, nullptr, lbmCheck, nullptr, load_lbm, lbmCopy},
};

}  // namespace

const Format* formatOf(const std::string& extension) {
    std::string lower = extension;
    for (char& c : lower) {
        // Passing a negative char to std::tolower() would be undefined behaviour.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Format& f : kFormats) {
        if (lower == f.extension) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace detail
}  // namespace vantrel
