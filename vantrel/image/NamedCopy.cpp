// SPDX-License-Identifier: Zlib
// The POSIX copy: a sealed memory file on Linux; on other systems, none.
#include <vantrel/image/NamedCopy.h>

#ifdef __linux__

#include <allegro.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vantrel {
namespace detail {

#ifdef __linux__

namespace {

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

NamedCopy::NamedCopy(const std::vector<unsigned char>& bytes) {
    fd_ = memfd_create("vantrel-image", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd_ < 0 || !writeAll(fd_, bytes)) {
        return;
    }
    // Sealed, the memory file can no longer be written, grown or shrunk through any descriptor,
    // this process's or another's.
    if (fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        return;
    }
    // Opened by this name, /proc gives a new descriptor of the same memory file, read from its
    // start.
    const std::string path = "/proc/self/fd/" + std::to_string(fd_);
    if (access(path.c_str(), R_OK) != 0) {
        return;
    }
    do_uconvert(path.c_str(), U_ASCII, name_, U_CURRENT, sizeof name_);
    made_ = true;
}

NamedCopy::~NamedCopy() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

#else

// Without memfd_create() and its seals, no copy is made that another process could not change
// before the loader opens it: name() stays null and the load fails.
NamedCopy::NamedCopy(const std::vector<unsigned char>&) {}

NamedCopy::~NamedCopy() = default;

#endif

}  // namespace detail
}  // namespace vantrel
