// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_LIMITS_H
#define VANTREL_IMAGE_LIMITS_H

#include <vantrel/ImageFile.h>

namespace vantrel {
namespace detail {

// The limits the host set, or the defaults; safe to call from any thread.
ImageFileLimits imageLimits();
void setImageLimits(const ImageFileLimits& limits);

// Why a w by h image (both positive, its pixels within int) that its loader makes into a bitmap
// of `fileDepth` bits a pixel, and then converts to the current colour depth, exceeds the limits,
// as a sentence that names the size; null when it does not. The sentence is kept per thread
// until the thread's next refusal by the limits.
const char* limitProblem(long long w, long long h, int fileDepth);

// Keeps `why` (not null) as the reason of this thread's last failed load, copied: it may be a
// sentence kept per thread. The reason stays until the thread's next failed load, or null.
void keepLoadFailure(const char* why);
const char* lastLoadFailure();

}  // namespace detail
}  // namespace vantrel

#endif
