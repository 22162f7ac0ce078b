// SPDX-License-Identifier: Zlib
#include <vantrel/image/ReadFile.h>

#include <vantrel/image/Formats.h>
#include <vantrel/image/OpenFile.h>

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vantrel {
namespace detail {

namespace {

// Each read asks for at most this much, so that a source of unknown length never makes the
// buffer larger than what it gave plus this.
constexpr std::size_t kChunkBytes = 64 * 1024;

struct PackfileCloser {
    void operator()(PACKFILE* f) const { pack_fclose(f); }
};
using PackfileHolder = std::unique_ptr<PACKFILE, PackfileCloser>;

// Appends to `bytes` what `read` gives, until it holds `upTo` bytes or `read` gives nothing.
template <typename Read>
void readUpTo(std::vector<unsigned char>& bytes, std::size_t upTo, const Read& read) {
    while (bytes.size() < upTo) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kChunkBytes, upTo - had));
        const std::size_t got = read(bytes.data() + had, bytes.size() - had);
        bytes.resize(had + got);
        if (got == 0) {
            return;
        }
    }
}

std::size_t clamped(unsigned long long n) {
    return n > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(n);
}

// Whether pack_fopen() would look for `fileName` as an object in a datafile before it opens it
// as a plain file.
bool namesAnObject(const std::string& fileName) {
    return fileName.find('#') != std::string::npos;
}

// The datafile that a name with '#' names an object of, as pack_fopen() finds it: a leading '#'
// names the datafile appended to the program itself, any other name is cut at its last '#'.
std::string containerOf(const std::string& fileName) {
    if (fileName[0] == '#') {
        char program[1024];
        get_executable_name(program, sizeof program);
        return program;
    }
    return fileName.substr(0, fileName.rfind('#'));
}

// An object in a datafile, read through Allegro's file layer once the datafile is known to be a
// regular file.
const char* readObject(const std::string& fileName, const UseFile& use) {
    if (const char* problem = OpenFile(containerOf(fileName)).problem()) {
        return problem;
    }
    PackfileHolder f(pack_fopen(fileName.c_str(), F_READ));
    if (f == nullptr) {
        return "the file cannot be opened";
    }
    use(
        ULLONG_MAX,
        [&f](unsigned char* p, std::size_t n) {
            const long got =
                pack_fread(p, static_cast<long>(std::min<std::size_t>(n, LONG_MAX)), f.get());
            return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
        },
        SkipSome());
    return nullptr;
}

}  // namespace

// A name that opens as a file is that file, whatever '#' it holds ("a#b.bmp", "d#1/c.bmp"), and
// is refused if it is not a regular one; only a name that opens as nothing is taken for an
// object in a datafile, as pack_fopen() falls back between the two.
const char* regularFileProblem(const std::string& fileName) {
    const OpenFile plain(fileName);
    if (plain.opened() || !namesAnObject(fileName)) {
        return plain.problem();
    }
    return OpenFile(containerOf(fileName)).problem();
}

const char* readThrough(const std::string& fileName, const UseFile& use) {
    OpenFile plain(fileName);
    if (!plain.opened() && namesAnObject(fileName)) {
        return readObject(fileName, use);
    }
    if (plain.problem() == nullptr) {
        use(
            plain.size(), [&plain](unsigned char* p, std::size_t n) { return plain.read(p, n); },
            [&plain](unsigned long long n) { return plain.skip(n); });
    }
    return plain.problem();
}

// The head, then the rest up to what the format holds (all of a file of unknown size), no
// further than its limit and the size.
HeldFile readHeld(const Format& format, unsigned long long size, const ReadSome& read) {
    HeldFile file;
    std::vector<unsigned char>& bytes = file.bytes;
    readUpTo(bytes, std::min(kHeadBytes, clamped(size)), read);
    const std::size_t limit = clamped(std::min(format.limit(bytes.data(), bytes.size()), size));
    std::size_t held = limit;
    if (size != ULLONG_MAX && format.held != nullptr) {
        held = std::min(limit, clamped(format.held(bytes.data(), bytes.size())));
    }
    if (held > bytes.size()) {
        bytes.reserve(size != ULLONG_MAX ? held : bytes.size());
        readUpTo(bytes, held, read);
    }
    bytes.resize(std::min(bytes.size(), limit));
    // A file of unknown size, or one that ended before the bytes to hold, is what it gave.
    file.total = size != ULLONG_MAX && bytes.size() >= held ? limit : bytes.size();
    return file;
}

}  // namespace detail
}  // namespace vantrel
