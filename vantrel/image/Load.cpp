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

// Reads a file of a format decoded from a stream as far as it must be held, judges it, and has
// `use` take the held bytes, the verdict and the rest of the file, while the file is open: why
// it could not be opened, or null.
template <typename Use>
const char* readAndCheck(const std::string& fileName, const Format& format, const Use& use) {
    return readThrough(
        fileName, [&](unsigned long long size, const ReadSome& read, const SkipSome&) {
            const HeldFile held = readHeld(format, size, read);
            use(held, format.check(held.bytes.data(), held.bytes.size(), held.total), read);
        });
}

// The verdict on `copy`, written as the file is read, for a loader that takes only a name: it
// reads the copy, which nothing can change, or nothing.
Verdict copyAndCheck(const std::string& fileName, const Format& format, NamedCopy& copy) {
    Verdict v;
    if ((v.problem = kNoNamedCopy) != nullptr) {
        return v;
    }
    bool copied = false;
    v.problem =
        readThrough(fileName, [&](unsigned long long, const ReadSome& read, const SkipSome& skip) {
            copied = format.copy(read, skip, copy);
        });
    if (v.problem == nullptr && !copied) {
        v.problem = copy.problem() != nullptr
                        ? copy.problem()
                        : "no private copy of the file could be made for Allegro's loader";
    }
    return v.problem != nullptr ? v : format.check(copy.data(), copy.size(), copy.size());
}

const Format* formatOfFile(const std::string& fileName) {
    return formatOf(get_extension(fileName.c_str()));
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

Loaded refused(const char* problem) {
    Loaded l;
    l.problem = problem;
    return l;
}

// Decodes the held bytes, then the rest of the file as the loader reads on.
Loaded loadFromStream(const std::string& fileName, const Format& format) {
    Loaded l;
    const char* problem = readAndCheck(
        fileName, format, [&](const HeldFile& held, const Verdict& v, const ReadSome& rest) {
            if (v.problem != nullptr) {
                l = refused(v.problem);
                return;
            }
            const MemoryFile file(held.bytes.data(), held.bytes.size(), held.total, rest);
            if (file.get() == nullptr) {
                l = refused(kLoaderFailed);
                return;
            }
            l = decoded(withPalette(v.paletted,
                                    [&](RGB* pal) { return format.loadStream(file.get(), pal); }));
        });
    return problem != nullptr ? refused(problem) : std::move(l);
}

Loaded loadFromCopy(const std::string& fileName, const Format& format) {
    NamedCopy copy;
    const Verdict v = copyAndCheck(fileName, format, copy);
    if (v.problem != nullptr) {
        return refused(v.problem);
    }
    return decoded(
        withPalette(v.paletted, [&](RGB* pal) { return format.loadNamed(copy.name(), pal); }));
}

Loaded load(const std::string& fileName) {
    const Format* format = formatOfFile(fileName);
    if (format == nullptr) {
        // Other formats go to the loader registered for them, by name, once the file is known
        // to be a regular file: opening a FIFO or a device could block or never end.
        if (const char* problem = regularFileProblem(fileName)) {
            return refused(problem);
        }
        return decoded(load_bitmap(fileName.c_str(), nullptr));
    }
    return format->loadStream != nullptr ? loadFromStream(fileName, *format)
                                         : loadFromCopy(fileName, *format);
}

}  // namespace

void BitmapDestroyer::operator()(BITMAP* b) const {
    destroy_bitmap(b);
}

LoadedBitmap loadImageFile(const std::string& fileName) {
    Loaded l;
    try {
        l = load(fileName);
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
    const Format* format = formatOfFile(fileName);
    if (format == nullptr) {
        return regularFileProblem(fileName);
    }
    if (format->loadStream == nullptr) {
        NamedCopy copy;
        return copyAndCheck(fileName, *format, copy).problem;
    }
    const char* problem = nullptr;
    const char* unread = readAndCheck(
        fileName, *format,
        [&](const HeldFile&, const Verdict& v, const ReadSome&) { problem = v.problem; });
    return unread != nullptr ? unread : problem;
}

const char* imageDataProblem(const unsigned char* data, std::size_t size,
                             const std::string& extension) {
    const Format* format = formatOf(extension);
    return format != nullptr ? format->check(data, size, size).problem : nullptr;
}

}  // namespace detail
}  // namespace vantrel
