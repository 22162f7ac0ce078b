// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGECHECK_H
#define VANTREL_IMAGECHECK_H

#include <cstddef>
#include <string>

namespace vantrel {
namespace detail {

// Why a file is not handed to Allegro's loader, or null when it may be.
//
// Allegro 4's BMP, PCX, TGA and LBM loaders trust the headers they read: sizes that overflow,
// colour maps larger than their arrays, run-length packets that run past a row or the end of the
// data, and missing colour tables make them write out of bounds or read uninitialised memory.
// These functions read a file the way the loader that load_bitmap() would choose for it reads it,
// without decoding pixels, and name the first thing that would make that loader misbehave. Files
// of other extensions are left to load_bitmap().
const char* imageFileProblem(const std::string& fileName);

// The same for the bytes of a file whose extension (without the dot, any case) is `extension`.
const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension);

}  // namespace detail
}  // namespace vantrel

#endif
