// SPDX-License-Identifier: Zlib
#include <vantrel/image/ReadFile.h>

#include <vantrel/image/Formats.h>
#include <vantrel/image/OpenFile.h>

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

namespace vantrel {
namespace detail {

namespace {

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

// Each read asks for at most this much, so that a source of unknown length never makes the
// buffer larger than what it gave plus this.
constexpr std::size_t kChunkBytes = 64 * 1024;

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

}  // namespace

void NamedFile::PackfileCloser::operator()(PACKFILE* f) const {
    pack_fclose(f);
}

NamedFile::NamedFile(const std::string& fileName, Use use) : file_(fileName) {
    if (file_.opened() || !namesAnObject(fileName)) {
        problem_ = file_.problem();
        read_ = [this](unsigned char* p, std::size_t n) { return file_.read(p, n); };
        skip_ = [this](unsigned long long n) { return file_.skip(n); };
        return;
    }
    // The datafile is closed again before pack_fopen() opens it: an object takes one descriptor.
    problem_ = OpenFile(containerOf(fileName)).problem();
    if (problem_ != nullptr || use == kExamine) {
        return;
    }
    object_.reset(pack_fopen(fileName.c_str(), F_READ));
    if (object_ == nullptr) {
        problem_ = "the file cannot be opened";
        return;
    }
    read_ = [this](unsigned char* p, std::size_t n) {
        const long got =
            pack_fread(p, static_cast<long>(std::min<std::size_t>(n, LONG_MAX)), object_.get());
        return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
    };
}

unsigned long long NamedFile::size() const {
    return object_ != nullptr ? ULLONG_MAX : file_.size();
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
