// SPDX-License-Identifier: Zlib
// The Windows copy: a temporary file that no other handle may write.
#include <vantrel/image/NamedCopy.h>

#include <allegro.h>
#include <winalleg.h>

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace detail {

namespace {

bool writeAll(HANDLE h, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Whether Allegro can be given the path in any text encoding: it is plain ASCII.
bool ascii(const char* path) {
    return std::all_of(path, path + std::strlen(path),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

NamedCopy::NamedCopy(const std::vector<unsigned char>& bytes) {
    char dir[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof dir, dir);
    if (n == 0 || n > MAX_PATH || GetTempFileNameA(dir, "vtl", 0, path_) == 0) {
        path_[0] = '\0';
        return;
    }
    // Held with write access and only read sharing: Allegro's loader may open it to read, and no
    // other handle may open it to write.
    HANDLE h = CreateFileA(path_, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return;
    }
    handle_ = h;
    if (writeAll(h, bytes) && ascii(path_)) {
        do_uconvert(path_, U_ASCII, name_, U_CURRENT, sizeof name_);
        made_ = true;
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

}  // namespace detail
}  // namespace vantrel
