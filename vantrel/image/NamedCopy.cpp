// SPDX-License-Identifier: Zlib
// The copy on Linux: a sealed memory file, opened by name through /proc. Other systems but
// Windows (NamedCopyWin32.cpp) have none.
#include <vantrel/image/NamedCopy.h>

#ifdef __linux__

#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#endif

namespace vantrel {
namespace detail {

#ifdef __linux__

namespace {

constexpr const char* kNoDescriptor =
    "no file descriptor is free for the private copy of the file that Allegro's loader reads";
constexpr const char* kTooLarge =
    "the private copy of the file for Allegro's loader would pass the process's file-size limit";
constexpr const char* kNoProc =
    "the private copy of the file cannot be opened by name for Allegro's loader: /proc is not "
    "mounted";

}  // namespace

NamedCopy::NamedCopy() = default;

NamedCopy::~NamedCopy() {
    if (map_ != nullptr) {
        munmap(map_, size());
    }
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool NamedCopy::started() {
    if (fd_ < 0 && problem_ == nullptr) {
        fd_ = memfd_create("vantrel-image", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd_ < 0 && (errno == EMFILE || errno == ENFILE)) {
            problem_ = kNoDescriptor;
        }
    }
    return fd_ >= 0;
}

bool NamedCopy::fits(unsigned long long size) {
    rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        size <= limit.rlim_cur) {
        return true;
    }
    problem_ = kTooLarge;
    return false;
}

bool NamedCopy::append(const unsigned char* bytes, std::size_t n) {
    if (!started() || !fits(size_ + n)) {
        return false;
    }
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = write(fd_, bytes + done, n - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
        size_ += static_cast<std::size_t>(got);
    }
    return true;
}

bool NamedCopy::appendZeros(unsigned long long n) {
    // A hole: finish() extends the file over it, and reading it gives zeros.
    if (!started() || n > static_cast<unsigned long long>(INT64_MAX) - size_ || !fits(size_ + n)) {
        return false;
    }
    size_ += n;
    return lseek(fd_, static_cast<off_t>(size_), SEEK_SET) >= 0;
}

bool NamedCopy::finish() {
    // Sealed, the memory file can no longer be written, grown or shrunk through any descriptor,
    // this process's or another's.
    if (!started() || size_ > SIZE_MAX || !fits(size_) ||
        ftruncate(fd_, static_cast<off_t>(size_)) != 0 ||
        fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        return false;
    }
    if (size_ > 0) {
        map_ = mmap(nullptr, size(), PROT_READ, MAP_SHARED, fd_, 0);
        if (map_ == MAP_FAILED) {
            map_ = nullptr;
            return false;
        }
        data_ = static_cast<const unsigned char*>(map_);
    }
    // Opened by this name, /proc gives a new descriptor of the same memory file, read from its
    // start.
    const std::string path = "/proc/self/fd/" + std::to_string(fd_);
    if (access(path.c_str(), R_OK) != 0) {
        problem_ = errno == ENOENT ? kNoProc : nullptr;
        return false;
    }
    do_uconvert(path.c_str(), U_ASCII, name_, U_CURRENT, sizeof name_);
    made_ = true;
    return true;
}

#else

// Without memfd_create() and its seals, no copy is made that another process could not change
// before the loader opens it: every call fails and the load with it.
NamedCopy::NamedCopy() = default;
NamedCopy::~NamedCopy() = default;

bool NamedCopy::append(const unsigned char*, std::size_t) {
    return false;
}

bool NamedCopy::appendZeros(unsigned long long) {
    return false;
}

bool NamedCopy::finish() {
    return false;
}

#endif

}  // namespace detail
}  // namespace vantrel
