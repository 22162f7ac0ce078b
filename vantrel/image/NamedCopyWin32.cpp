// SPDX-License-Identifier: Zlib
// The Windows copy: a temporary file that no other handle may write.
#include <vantrel/image/NamedCopy.h>

#include <allegro.h>
#include <winalleg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

// Whether Allegro can be given the path in any text encoding: it is plain ASCII.
bool ascii(const char* path) {
    return std::all_of(path, path + std::strlen(path),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The biggest piece handed to one WriteFile() or ReadFile() call.
constexpr std::size_t kPieceBytes = 1 << 30;

}  // namespace

NamedCopy::NamedCopy() {
    char dir[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof dir, dir);
    if (n == 0 || n > MAX_PATH || GetTempFileNameA(dir, "vtl", 0, path_) == 0) {
        path_[0] = '\0';
        return;
    }
    // Held with write access and only read sharing: Allegro's loader may open it to read, and no
    // other handle may open it to write.
    HANDLE h = CreateFileA(path_, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        handle_ = h;
    }
}

NamedCopy::~NamedCopy() {
    if (handle_ != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle_));
    }
    if (path_[0] != '\0') {
        DeleteFileA(path_);
    }
}

bool NamedCopy::append(const unsigned char* bytes, std::size_t n) {
    std::size_t done = 0;
    while (handle_ != nullptr && done < n) {
        const DWORD piece = static_cast<DWORD>(std::min(n - done, kPieceBytes));
        DWORD written = 0;
        if (!WriteFile(static_cast<HANDLE>(handle_), bytes + done, piece, &written, nullptr) ||
            written == 0) {
            return false;
        }
        done += written;
        size_ += written;
    }
    return handle_ != nullptr;
}

bool NamedCopy::appendZeros(unsigned long long n) {
    // Moved past the end, the file is filled with zeros up to where finish() ends it.
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(size_ + n);
    if (handle_ == nullptr || n > static_cast<unsigned long long>(INT64_MAX) - size_ ||
        !SetFilePointerEx(static_cast<HANDLE>(handle_), to, nullptr, FILE_BEGIN)) {
        return false;
    }
    size_ += n;
    return true;
}

bool NamedCopy::finish() {
    HANDLE h = static_cast<HANDLE>(handle_);
    LARGE_INTEGER start = {};
    if (h == nullptr || size_ > SIZE_MAX || !SetEndOfFile(h) ||
        !SetFilePointerEx(h, start, nullptr, FILE_BEGIN)) {
        return false;
    }
    bytes_.resize(size());
    for (std::size_t done = 0; done < bytes_.size();) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes_.size() - done, kPieceBytes));
        DWORD got = 0;
        if (!ReadFile(h, bytes_.data() + done, piece, &got, nullptr) || got == 0) {
            return false;
        }
        done += got;
    }
    data_ = bytes_.empty() ? nullptr : bytes_.data();
    if (ascii(path_)) {
        do_uconvert(path_, U_ASCII, name_, U_CURRENT, sizeof name_);
        made_ = true;
    }
    return made_;
}

}  // namespace detail
}  // namespace vantrel
