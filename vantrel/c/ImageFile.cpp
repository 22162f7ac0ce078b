// SPDX-License-Identifier: Zlib
// Why an image file would not load, for the C interface.
#include <vantrel/ImageFile.h>
#include <vantrel/vantrel.h>

#include <new>

const char* vantrel_image_file_problem(const char* file_name) {
    if (file_name == nullptr) {
        return nullptr;
    }
    // The allocation exception must not reach a C caller; and a file that could not be judged
    // would not load either, so the answer is a sentence, not NULL.
    try {
        return vantrel::imageFileProblem(file_name);
    } catch (const std::bad_alloc&) {
        return "there is not enough memory to read the file";
    }
}
