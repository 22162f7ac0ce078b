// SPDX-License-Identifier: Zlib
/// @file
/// @brief vantrel::imageFileProblem, why an image file would not load; the limits on the size of
/// the images the file constructors load; why the last load failed.
#ifndef VANTREL_IMAGEFILE_H
#define VANTREL_IMAGEFILE_H

#include <cstddef>
#include <string>

#include <vantrel/Export.h>

namespace vantrel {

/// Why a button made from `fileName` would be left without an image, as one short sentence in
/// English (never to be freed), or null when the file would be given to Allegro's loader.
///
/// The file is read and judged as the file constructors of Button read and judge it, and is
/// never decoded. Null does not promise a bitmap: Allegro may still fail to make one (out of
/// memory, or in a format that the library does not check, such as one a host registers: such
/// a file is only found to be a regular file here, and its loader opens it again by name, so a
/// file replaced in between is not covered).
///
/// Most sentences are static strings. One that names numbers (the size refused by
/// ImageFileLimits) is kept per thread, and stays as it is until this thread next judges or
/// loads an image file. Allegro must be installed.
VANTREL_API const char* imageFileProblem(const std::string& fileName);

/// The largest images that the file constructors of Button and imageFileProblem() accept, for
/// the formats the library checks (BMP, PCX, TGA and LBM). A file whose header asks for more is
/// refused before anything is allocated for it, with the sentence "the picture is larger than
/// the limit the program set: W by H pixels".
struct ImageFileLimits {
    /// The widest image, in pixels.
    int maxWidth = 16384;
    /// The tallest image, in pixels.
    int maxHeight = 16384;
    /// The most bytes of pixels of one bitmap: width times height times the bytes a pixel of the
    /// file's depth or of the current colour depth, whichever is more.
    std::size_t maxBitmapBytes = std::size_t{256} << 20;
};

/// Sets the limits for every thread of the process, from the next judging or loading of a file
/// on. Values are taken as given: pass INT_MAX or SIZE_MAX to leave a dimension to Allegro's own
/// limits. May be called from any thread, at any time; Allegro need not be installed.
VANTREL_API void setImageFileLimits(const ImageFileLimits& limits);

/// The limits in force: the defaults until setImageFileLimits() is called.
VANTREL_API ImageFileLimits getImageFileLimits();

/// Why the last file constructor on this thread that was left without an image failed, as the
/// sentence that imageFileProblem() would have given for the bytes it read then (or one for a
/// failure in Allegro's loader, or for memory running out); null when no load on this thread has
/// failed yet. A successful load leaves it as it is. It stays valid, and unchanged, until this
/// thread's next failed load, and is never to be freed.
VANTREL_API const char* getLastImageFileProblem();

}  // namespace vantrel

#endif
