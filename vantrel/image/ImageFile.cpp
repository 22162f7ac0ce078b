// SPDX-License-Identifier: Zlib
#include <vantrel/ImageFile.h>

#include <vantrel/image/Limits.h>
#include <vantrel/image/Load.h>

namespace vantrel {

// Forwards the public image-file calls to their detail counterparts; no state is kept here, so the
// limits and the last failure live behind those functions.
const char* imageFileProblem(const std::string& fileName) {
    return detail::imageFileProblem(fileName);
}

void setImageFileLimits(const ImageFileLimits& limits) {
    detail::setImageLimits(limits);
}

ImageFileLimits getImageFileLimits() {
    return detail::imageLimits();
}

const char* getLastImageFileProblem() {
    return detail::lastLoadFailure();
}

}  // namespace vantrel
