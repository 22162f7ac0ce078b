// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_NAMEDCOPY_H
#define VANTREL_IMAGE_NAMEDCOPY_H

#include <vector>

namespace vantrel {
namespace detail {

// A private, unchangeable copy of bytes under a file name, for an Allegro loader that takes only
// a name: what it opens is exactly the bytes that were checked, whatever happens meanwhile to the
// file they came from. Removed at its end.
//
// On Linux the copy is a sealed memory file (memfd_create(), then F_SEAL_WRITE and the other
// seals), opened through /proc/self/fd; on Windows a temporary file that this object holds open
// without sharing write access, so that no other handle can change it. Other systems have no such
// copy: name() is always null there, and kNoNamedCopy says why.
class NamedCopy {
public:
    explicit NamedCopy(const std::vector<unsigned char>& bytes);
    ~NamedCopy();
    NamedCopy(const NamedCopy&) = delete;
    NamedCopy& operator=(const NamedCopy&) = delete;

    // The copy's name in Allegro's current text encoding, or null when it could not be made.
    const char* name() const { return made_ ? name_ : nullptr; }

private:
    bool made_ = false;
    // Big enough for the name in any of Allegro's encodings.
    char name_[1024] = {};
#ifdef _WIN32
    void* handle_ = nullptr;
    // The temporary file's path (MAX_PATH long at most), empty when none was made.
    char path_[260] = {};
#elif defined(__linux__)
    int fd_ = -1;
#endif
};

// Why no copy can be made on this system, or null where one can.
#if defined(__linux__) || defined(_WIN32)
constexpr const char* kNoNamedCopy = nullptr;
#else
constexpr const char* kNoNamedCopy =
    "LBM files are not loaded on this system: it has no sealed copy for load_lbm() to read";
#endif

}  // namespace detail
}  // namespace vantrel

#endif
