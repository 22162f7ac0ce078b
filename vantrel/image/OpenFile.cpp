// SPDX-License-Identifier: Zlib
#include <vantrel/image/OpenFile.h>

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vantrel {
namespace detail {

namespace {

#ifdef _WIN32
using Stat = struct _stat64;
int openForReading(const char* name) {
    // Allegro's own file layer opens wide names when its file name encoding is Unicode.
    if (get_filename_encoding() == U_UNICODE) {
        return _wopen(reinterpret_cast<const wchar_t*>(name), _O_RDONLY | _O_BINARY);
    }
    return _open(name, _O_RDONLY | _O_BINARY);
}
int statOf(int fd, Stat* st) {
    return _fstat64(fd, st);
}
int readSome(int fd, unsigned char* into, std::size_t n) {
    return _read(fd, into, static_cast<unsigned>(n > INT_MAX ? INT_MAX : n));
}
int closeFile(int fd) {
    return _close(fd);
}
long long seekBy(int fd, long long n) {
    return _lseeki64(fd, n, SEEK_CUR);
}
#else
using Stat = struct stat;
// Without O_NONBLOCK, opening a FIFO that has no writer would wait for one forever.
int openForReading(const char* name) {
    return open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int statOf(int fd, Stat* st) {
    return fstat(fd, st);
}
long readSome(int fd, unsigned char* into, std::size_t n) {
    return static_cast<long>(::read(fd, into, n > INT_MAX ? INT_MAX : n));
}
int closeFile(int fd) {
    return close(fd);
}
long long seekBy(int fd, long long n) {
    return static_cast<long long>(lseek(fd, static_cast<off_t>(n), SEEK_CUR));
}
#endif

}  // namespace

OpenFile::OpenFile(const std::string& fileName) {
    // The name as pack_fopen() converts it, in a buffer of the size it uses.
    char converted[1024];
    fd_ = openForReading(uconvert_tofilename(fileName.c_str(), converted));
    if (fd_ < 0) {
        problem_ = errno == EMFILE || errno == ENFILE
                       ? "no file descriptor is free to open the file"
                       : "the file cannot be opened";
        return;
    }
    Stat st;
    // Asked of the open descriptor, not the name: the answer is about the file that is read.
    if (statOf(fd_, &st) != 0) {
        problem_ = "the file cannot be examined";
    } else if ((st.st_mode & S_IFMT) != S_IFREG) {
        problem_ = "the file is not a regular file (a directory, device or pipe)";
    } else {
        size_ = static_cast<unsigned long long>(st.st_size);
    }
}

OpenFile::~OpenFile() {
    if (fd_ >= 0) {
        closeFile(fd_);
    }
}

std::size_t OpenFile::read(unsigned char* into, std::size_t n) {
    if (problem_ != nullptr) {
        return 0;
    }
    for (;;) {
        const auto got = readSome(fd_, into, n);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}

unsigned long long OpenFile::skip(unsigned long long n) {
    const long long at = problem_ == nullptr ? seekBy(fd_, 0) : -1;
    if (at < 0 || static_cast<unsigned long long>(at) >= size_) {
        return 0;
    }
    const unsigned long long passed = std::min(n, size_ - static_cast<unsigned long long>(at));
    return seekBy(fd_, static_cast<long long>(passed)) < 0 ? 0 : passed;
}

}  // namespace detail
}  // namespace vantrel
