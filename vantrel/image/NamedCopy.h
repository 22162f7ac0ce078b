// SPDX-License-Identifier: Zlib
// Internal to the library: not installed.
#ifndef VANTREL_IMAGE_NAMEDCOPY_H
#define VANTREL_IMAGE_NAMEDCOPY_H

#include <cstddef>
#include <vector>

namespace vantrel {
namespace detail {

// A private, unchangeable copy of bytes under a file name, for an Allegro loader that takes only
// a name: what it opens is exactly the bytes that were checked, whatever happens meanwhile to the
// file they came from. Written as the file is read, so that its bytes are held once; removed at
// its end.
//
// On Linux the copy is a sealed memory file (memfd_create(), then F_SEAL_WRITE and the other
// seals), made at the first append (after the file it copies is open, so that with one descriptor
// free it is the copy that fails, and says so), and opened through /proc/self/fd: without /proc
// it cannot be opened. Its writes count against the process's file-size limit, so a copy that
// would pass that limit is refused before it is written (the kernel would stop the process with
// SIGXFSZ). On Windows a temporary file that this object holds open
// without sharing write access, so that no other handle can change it. Other systems have no such
// copy: every call fails there, and kNoNamedCopy says why.
class NamedCopy {
public:
    NamedCopy();
    ~NamedCopy();
    NamedCopy(const NamedCopy&) = delete;
    NamedCopy& operator=(const NamedCopy&) = delete;

    // Appends `n` bytes; false when they could not be written.
    bool append(const unsigned char* bytes, std::size_t n);
    // Appends `n` zero bytes, taking no memory where the system allows it.
    bool appendZeros(unsigned long long n);
    // Ends the writing: the copy can no longer change, and data() and name() give it. False when
    // that could not be done.
    bool finish();

    // The copy's bytes once finished (null when it is empty or not finished), and how many.
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return static_cast<std::size_t>(size_); }
    // The copy's name in Allegro's current text encoding, or null when it is not finished.
    const char* name() const { return made_ ? name_ : nullptr; }
    // Why a call failed, when the reason is known: a static sentence, or null.
    const char* problem() const { return problem_; }

private:
    bool made_ = false;
    const char* problem_ = nullptr;
    const unsigned char* data_ = nullptr;
    unsigned long long size_ = 0;
    // Big enough for the name in any of Allegro's encodings.
    char name_[1024] = {};
#ifdef _WIN32
    void* handle_ = nullptr;
    // The temporary file's path (MAX_PATH long at most), empty when none was made.
    char path_[260] = {};
    // The bytes read back from it.
    std::vector<unsigned char> bytes_;
#elif defined(__linux__)
    // Makes the memory file if it is not made yet: false when it cannot be.
    bool started();
    // Whether the copy may grow to `size` bytes within the file-size limit.
    bool fits(unsigned long long size);

    int fd_ = -1;
    // The copy mapped for reading.
    void* map_ = nullptr;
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
