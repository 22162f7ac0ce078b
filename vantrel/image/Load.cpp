// SPDX-License-Identifier: Zlib
#include <vantrel/image/Load.h>

#include <vantrel/image/Formats.h>
#include <vantrel/image/Limits.h>
#include <vantrel/image/MemoryFile.h>
#include <vantrel/image/NamedCopy.h>
#include <vantrel/image/ReadFile.h>

#include <allegro.h>

#include <new>
#include <utility>

namespace vantrel {
namespace detail {

namespace {

constexpr const char* kLoaderFailed =
    "Allegro's loader made no bitmap of the file (out of memory, or a format it does not read)";

// How far a load goes: to Allegro's bitmap, or only to the verdict on the file.
enum class Until { kDecoded, kChecked };

// A load's bitmap, or why there is none.
struct Loaded {
    LoadedBitmap bitmap;
    const char* problem = nullptr;
};

// What Allegro's decoder gave: a bitmap, or null with the reason that the library knows.
Loaded decoded(BITMAP* bitmap) {
    Loaded l;
    l.bitmap.reset(bitmap);
    if (bitmap == nullptr) {
        l.problem = kLoaderFailed;
    }
    return l;
}

// No bitmap, and why: null for a load that stopped, as asked, after a check that passed.
Loaded undecoded(const char* problem) {
    Loaded l;
    l.problem = problem;
    return l;
}

// Calls Allegro's decoder `load` with the palette it may be given.
template <typename Load>
BITMAP* withPalette(bool paletted, Load load) {
    // The loaders leave the palette entries that a file does not set as they find them, and
    // above 8 bits convert through all 256 (select_palette() indexes _rgb_scale_6 with them):
    // given zeros, nothing uninitialised is read. Only a paletted image gets one: for a
    // true-colour image loaded at depth 8, a palette would make the loader build an optimised
    // palette instead of converting to the current one.
    PALETTE palette = {};
    return load(paletted ? palette : nullptr);
}

// A format the library does not check goes to the loader registered for it, by name, once the
// file is known to be a regular file (and closed again): opening a FIFO or a device could block
// or never end.
Loaded byName(const std::string& fileName, Until until) {
    if (const char* problem = NamedFile(fileName, NamedFile::kExamine).problem()) {
        return undecoded(problem);
    }
    return until == Until::kDecoded ? decoded(load_bitmap(fileName.c_str(), nullptr)) : Loaded();
}

// A format decoded from a stream: the bytes it must hold are read and checked, then decoded from
// memory, and the rest of the file as the loader reads on.
Loaded fromStream(const std::string& fileName, const Format& format, Until until) {
    const NamedFile file(fileName, NamedFile::kRead);
    if (file.problem() != nullptr) {
        return undecoded(file.problem());
    }
    const HeldFile held = readHeld(format, file.size(), file.reader());
    const Verdict v = format.check(held.bytes.data(), held.bytes.size(), held.total);
    if (v.problem != nullptr || until == Until::kChecked) {
        return undecoded(v.problem);
    }
    const MemoryFile memory(held.bytes.data(), held.bytes.size(), held.total, file.reader());
    if (memory.get() == nullptr) {
        return undecoded(kLoaderFailed);
    }
    return decoded(
        withPalette(v.paletted, [&](RGB* pal) { return format.loadStream(memory.get(), pal); }));
}

// Copies the file into `copy` as it reads it: why it could not, or null. The file is closed again
// before the loader opens the copy, so that a load needs two descriptors at once, not three.
const char* copied(const std::string& fileName, const Format& format, NamedCopy& copy) {
    const NamedFile file(fileName, NamedFile::kRead);
    if (file.problem() != nullptr) {
        return file.problem();
    }
    if (format.copy(file.reader(), file.skipper(), copy)) {
        return nullptr;
    }
    return copy.problem() != nullptr
               ? copy.problem()
               : "no private copy of the file could be made for Allegro's loader";
}

// A format whose loader takes only a name: the file is copied as it is read, the copy is checked,
// and the loader reads the copy, which nothing can change.
Loaded fromCopy(const std::string& fileName, const Format& format, Until until) {
    if (const char* problem = kNoNamedCopy) {
        return undecoded(problem);
    }
    NamedCopy copy;
    if (const char* problem = copied(fileName, format, copy)) {
        return undecoded(problem);
    }
    const Verdict v = format.check(copy.data(), copy.size(), copy.size());
    if (v.problem != nullptr || until == Until::kChecked) {
        return undecoded(v.problem);
    }
    return decoded(
        withPalette(v.paletted, [&](RGB* pal) { return format.loadNamed(copy.name(), pal); }));
}

// The format that the name's extension gives, then the file opened once, read and checked, and
// decoded unless the load is asked to stop at the check.
Loaded load(const std::string& fileName, Until until) {
    const Format* format = formatOf(get_extension(fileName.c_str()));
    if (format == nullptr) {
        return byName(fileName, until);
    }
    return format->loadStream != nullptr ? fromStream(fileName, *format, until)
                                         : fromCopy(fileName, *format, until);
}

}  // namespace

void BitmapDestroyer::operator()(BITMAP* b) const {
    destroy_bitmap(b);
}

LoadedBitmap loadImageFile(const std::string& fileName) {
    Loaded l;
    try {
        l = load(fileName, Until::kDecoded);
    } catch (const std::bad_alloc&) {
        keepLoadFailure(kNoMemory);
        throw;
    }
    if (l.problem != nullptr) {
        keepLoadFailure(l.problem);
    }
    return std::move(l.bitmap);
}

const char* imageFileProblem(const std::string& fileName) {
    return load(fileName, Until::kChecked).problem;
}

const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension) {
    const Format* format = formatOf(extension);
    return format != nullptr ? format->check(data, size, size).problem : nullptr;
}

}  // namespace detail
}  // namespace vantrel
