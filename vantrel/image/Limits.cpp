// SPDX-License-Identifier: Zlib
#include <vantrel/image/Limits.h>

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace vantrel {
namespace detail {

namespace {

// Each limit on its own: a load that runs while the host changes them may see some of the old
// values and some of the new, every one of them a value the host set.
constexpr ImageFileLimits kDefaults{};
std::atomic<int> maxWidth(kDefaults.maxWidth);
std::atomic<int> maxHeight(kDefaults.maxHeight);
std::atomic<std::size_t> maxBitmapBytes(kDefaults.maxBitmapBytes);

// Long enough for every sentence of the library, numbers included.
constexpr std::size_t kSentenceBytes = 160;

thread_local char limitSentence[kSentenceBytes];
thread_local char failure[kSentenceBytes];

int bytesPerPixel(int depth) {
    return (depth + 7) / 8;
}

}  // namespace

ImageFileLimits imageLimits() {
    ImageFileLimits l;
    l.maxWidth = maxWidth;
    l.maxHeight = maxHeight;
    l.maxBitmapBytes = maxBitmapBytes;
    return l;
}

void setImageLimits(const ImageFileLimits& set) {
    maxWidth = set.maxWidth;
    maxHeight = set.maxHeight;
    maxBitmapBytes = set.maxBitmapBytes;
}

const char* limitProblem(long long w, long long h, int fileDepth) {
    const ImageFileLimits l = imageLimits();
    const int bytes = std::max(bytesPerPixel(fileDepth), bytesPerPixel(get_color_depth()));
    // w * h * bytes fits: the size check keeps w * h within INT_MAX / 4.
    const unsigned long long bitmap = static_cast<unsigned long long>(w * h * bytes);
    if (w <= l.maxWidth && h <= l.maxHeight && bitmap <= l.maxBitmapBytes) {
        return nullptr;
    }
    // Both within int, as the size check keeps them.
    std::snprintf(limitSentence, sizeof limitSentence,
                  "the picture is larger than the limit the program set: %d by %d pixels",
                  static_cast<int>(w), static_cast<int>(h));
    return limitSentence;
}

void keepLoadFailure(const char* why) {
    std::snprintf(failure, sizeof failure, "%s", why);
}

const char* lastLoadFailure() {
    return failure[0] != '\0' ? failure : nullptr;
}

}  // namespace detail
}  // namespace vantrel
