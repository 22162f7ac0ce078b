// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::imageFileProblem, why an image file would not load.
#ifndef VANTREL_IMAGEFILE_H
#define VANTREL_IMAGEFILE_H

#include <string>

#include <vantrel/Export.h>

namespace vantrel {

/// Why a button made from `fileName` would be left without an image, as one short sentence in
/// English (a static string, never to be freed), or null when the file would be given to
/// Allegro's loader.
///
/// The file is read and judged as the file constructors of Button read and judge it, and is
/// never decoded. Null does not promise a bitmap: Allegro may still fail to make one (out of
/// memory, or in a format that the library does not check, such as one a host registers: such
/// a file is only found to be a regular file here, and its loader opens it again by name, so a
/// file replaced in between is not covered).
/// Allegro must be installed.
VANTREL_API const char* imageFileProblem(const std::string& fileName);

}  // namespace vantrel

#endif
