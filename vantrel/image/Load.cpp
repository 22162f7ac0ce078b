// SPDX-License-Identifier: Zlib
#include <vantrel/image/Load.h>

#include <vantrel/image/Formats.h>
#include <vantrel/image/MemoryFile.h>
#include <vantrel/image/NamedCopy.h>
#include <vantrel/image/ReadFile.h>

#include <allegro.h>

#include <utility>

namespace vantrel {
namespace detail {

namespace {

// A file of a checked format, read and judged.
struct Checked {
    FileBytes file;
    Verdict verdict;
};

Checked readAndCheck(const std::string& fileName, const Format& format) {
    Checked c;
    c.file = readImageFile(fileName, format);
    c.verdict.problem = c.file.problem;
    if (c.verdict.problem == nullptr) {
        c.verdict = format.check(c.file.bytes.data(), c.file.bytes.size());
    }
    // A loader that takes only a name reads a copy that nothing can change, or nothing.
    if (c.verdict.problem == nullptr && format.loadStream == nullptr) {
        c.verdict.problem = kNoNamedCopy;
    }
    return c;
}

const Format* formatOfFile(const std::string& fileName) {
    return formatOf(get_extension(fileName.c_str()));
}

// Allegro's decoder for the format, over exactly `bytes`, which it may release.
BITMAP* decode(const Format& format, std::vector<unsigned char>& bytes, bool paletted) {
    // The loaders leave the palette entries that a file does not set as they find them, and
    // above 8 bits convert through all 256 (select_palette() indexes _rgb_scale_6 with them):
    // given zeros, nothing uninitialised is read. Only a paletted image gets one: for a
    // true-colour image loaded at depth 8, a palette would make the loader build an optimised
    // palette instead of converting to the current one.
    PALETTE palette = {};
    RGB* pal = paletted ? palette : nullptr;
    if (format.loadStream != nullptr) {
        const MemoryFile file(bytes.data(), bytes.size());
        return file.get() != nullptr ? format.loadStream(file.get(), pal) : nullptr;
    }
    const NamedCopy copy(bytes);
    std::vector<unsigned char>().swap(bytes);
    return copy.name() != nullptr ? format.loadNamed(copy.name(), pal) : nullptr;
}

}  // namespace

void BitmapDestroyer::operator()(BITMAP* b) const {
    destroy_bitmap(b);
}

LoadedBitmap loadImageFile(const std::string& fileName) {
    const Format* format = formatOfFile(fileName);
    if (format == nullptr) {
        // Other formats go to the loader registered for them, by name, once the file is known
        // to be a regular file: opening a FIFO or a device could block or never end.
        if (regularFileProblem(fileName) != nullptr) {
            return nullptr;
        }
        return LoadedBitmap(load_bitmap(fileName.c_str(), nullptr));
    }
    Checked c = readAndCheck(fileName, *format);
    if (c.verdict.problem != nullptr) {
        return nullptr;
    }
    return LoadedBitmap(decode(*format, c.file.bytes, c.verdict.paletted));
}

const char* imageFileProblem(const std::string& fileName) {
    const Format* format = formatOfFile(fileName);
    if (format == nullptr) {
        return regularFileProblem(fileName);
    }
    return readAndCheck(fileName, *format).verdict.problem;
}

const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension) {
    const Format* format = formatOf(extension);
    return format != nullptr ? format->check(data, size).problem : nullptr;
}

}  // namespace detail
}  // namespace vantrel
