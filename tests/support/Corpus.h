// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_CORPUS_H
#define VANTREL_TESTS_CORPUS_H

#include <string>
#include <vector>

#include "Fixtures.h"
#include "ImageFiles.h"

namespace testing_support {

// One file of the tests' image corpus.
struct CorpusFile {
    // What it is; for a hostile file, a part of the sentence that its check gives.
    std::string what;
    // Its extension, which picks Allegro's loader.
    std::string ext;
    Bytes bytes;
    // Whether it sets only some of the 256 palette entries: plain load_bitmap() reads the others
    // uninitialised when it converts the image to more than 8 bits.
    bool partialPalette = false;
};

// An 8x6 picture at `depth`, every pixel different.
BitmapPtr picture(int depth);

// Valid files of every kind that the checked loaders read, made at the current colour depth.
std::vector<CorpusFile> validFiles();

// Files that would drive Allegro's loaders out of bounds, or that they refuse themselves: one for
// each of the checks.
std::vector<CorpusFile> hostileFiles();

}  // namespace testing_support

#endif
