// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_LOAD_H
#define VANTREL_IMAGE_LOAD_H

#include <cstddef>
#include <memory>
#include <string>

struct BITMAP;

namespace vantrel {
namespace detail {

// Destroys a bitmap that a load made.
struct BitmapDestroyer {
    void operator()(BITMAP* b) const;
};
using LoadedBitmap = std::unique_ptr<BITMAP, BitmapDestroyer>;

// The image in `fileName`, or null when it cannot be loaded or would drive Allegro's loader out
// of bounds; then why is kept as this thread's last load failure. The file is read once; the
// bytes that are checked are the bytes that are decoded.
LoadedBitmap loadImageFile(const std::string& fileName);

// The sentence of a load that ran out of memory.
constexpr const char* kNoMemory = "there is not enough memory to read the file";

// Why loadImageFile() would give null, as far as can be told without decoding, or null.
const char* imageFileProblem(const std::string& fileName);

// The check alone, on the bytes of a file whose extension (without the dot, any case) is
// `extension`; null for extensions the library does not check.
const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension);

}  // namespace detail
}  // namespace vantrel

#endif
