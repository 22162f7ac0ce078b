// SPDX-License-Identifier: Zlib
#include <vantrel/ImageFile.h>

#include <vantrel/image/Load.h>

namespace vantrel {

const char* imageFileProblem(const std::string& fileName) {
    // The `detail::` qualifier is essential: unqualified, the call would recurse into this
    // function.
    return detail::imageFileProblem(fileName);
}

}  // namespace vantrel
