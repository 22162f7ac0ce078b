// SPDX-License-Identifier: Zlib
// Why an image file would not load, and the limits on what loads, for the C interface.
#include <vantrel/ImageFile.h>
#include <vantrel/vantrel.h>

#include <vantrel/c/Handles.h>
#include <vantrel/image/Load.h>

const char* vantrel_image_file_problem(const char* file_name) {
    if (file_name == nullptr) {
        return nullptr;
    }
    // A file that could not be judged for want of memory would not load either, so the answer is
    // a sentence, not NULL.
    return vantrel::detail::tryOr(vantrel::detail::kNoMemory,
                                  [&] { return vantrel::imageFileProblem(file_name); });
}

void vantrel_set_image_file_limits(int max_width, int max_height, size_t max_bitmap_bytes) {
    vantrel::ImageFileLimits limits;
    limits.maxWidth = max_width;
    limits.maxHeight = max_height;
    limits.maxBitmapBytes = max_bitmap_bytes;
    vantrel::setImageFileLimits(limits);
}

void vantrel_get_image_file_limits(int* max_width, int* max_height, size_t* max_bitmap_bytes) {
    const vantrel::ImageFileLimits limits = vantrel::getImageFileLimits();
    vantrel::detail::put(max_width, limits.maxWidth);
    vantrel::detail::put(max_height, limits.maxHeight);
    vantrel::detail::put(max_bitmap_bytes, limits.maxBitmapBytes);
}

const char* vantrel_get_last_image_file_problem(void) {
    return vantrel::getLastImageFileProblem();
}
