// SPDX-License-Identifier: Zlib
// Writes the fuzzers' corpora with the project's own image writers: for the image fuzzer (whose
// first byte picks the extension) every valid file of the tests' corpus and a hostile file for
// each check; for the changing-file fuzzer each hostile file after the valid file of its format,
// and the other way round; for the manager fuzzer a few operation sequences. The committed corpus
// in tests/fuzzers/corpus was made by it, and what the fuzzers found was added there.
// Usage: vantrel-fuzz-seeds IMAGE-DIR CHANGING-DIR MANAGER-DIR
#include <allegro.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "../support/Corpus.h"

using namespace testing_support;

namespace {

// The image fuzzers' extension byte for an extension.
int extensionByte(std::string ext) {
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == "bmp" ? 0 : ext == "pcx" ? 1 : ext == "tga" ? 2 : 3;
}

// A file name from what the file is (letters and digits, the rest as dashes), numbered: some
// checks have more than one file.
std::string nameOf(const CorpusFile& f) {
    static int files = 0;
    std::string name = std::to_string(++files) + "-" + f.ext + "-";
    for (char c : f.what) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    }
    return name;
}

void seed(const std::string& dir, const std::string& name, const CorpusFile& f) {
    Bytes bytes = f.bytes;
    bytes.insert(bytes.begin(), static_cast<unsigned char>(extensionByte(f.ext)));
    writeFile(dir + "/" + name, bytes);
}

// First `first`, then `second`, replaced by rename() or in place.
void changing(const std::string& dir, const std::string& name, const CorpusFile& first,
              const CorpusFile& second, bool byRename) {
    const std::size_t split = first.bytes.size();
    Bytes bytes = {static_cast<unsigned char>(extensionByte(first.ext) | (byRename ? 4 : 0)),
                   static_cast<unsigned char>(split & 0xFF),
                   static_cast<unsigned char>(split >> 8 & 0xFF)};
    bytes.insert(bytes.end(), first.bytes.begin(), first.bytes.end());
    bytes.insert(bytes.end(), second.bytes.begin(), second.bytes.end());
    writeFile(dir + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "usage: vantrel-fuzz-seeds IMAGE-DIR CHANGING-DIR MANAGER-DIR\n");
        return 2;
    }
    set_color_depth(32);
    const std::string images = argv[1], changes = argv[2];
    std::map<std::string, CorpusFile> validOf;
    for (const CorpusFile& f : validFiles()) {
        seed(images, nameOf(f), f);
        validOf.emplace(f.ext, f);
    }
    for (const CorpusFile& f : hostileFiles()) {
        const std::string name = nameOf(f);
        seed(images, name, f);
        const CorpusFile& valid = validOf.at(f.ext);
        changing(changes, "to-" + name, valid, f, true);
        changing(changes, "from-" + name, f, valid, false);
    }

    const std::string manager = argv[3];
    const Bytes sequences[] = {
        {0, 1, 10, 10, 0, 2, 20, 20, 7, 15, 15, 1, 9, 0, 0, 0},
        {2, 3, 5, 5, 3, 4, 9, 9, 7, 12, 10, 2, 5, 3, 0, 0, 9, 1, 0, 0},
        {1, 5, 30, 20, 4, 6, 1, 1, 8, 0, 1, 0, 7, 40, 25, 4, 6, 2, 0, 0},
    };
    int n = 0;
    for (const Bytes& s : sequences) {
        writeFile(manager + "/seq" + std::to_string(n++), s);
    }
    return 0;
}
END_OF_MAIN()
