// SPDX-License-Identifier: Zlib
#include "Allocations.h"

#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <malloc.h>
#define usableSize _msize
#else
#include <malloc.h>
#define usableSize malloc_usable_size
#endif

#ifdef __linux__
#include <dirent.h>
#endif

namespace {

// Replaces the global allocation operators so that a test can count allocations and make a chosen
// one fail. The counters are shared by the operators and the watch object, whose constructor
// clears them and turns counting on and whose destructor turns it off. The operators run before,
// between and after watches too, and then simply pass through to malloc() and free().
bool watching = false;
int asked_ = 0;
int failing_ = 0;
int held_ = 0;
long long askedBytes_ = 0;
long long bytes_ = 0;
long long peak_ = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (watching) {
        ++asked_;
        // Counted before the test, so a limit of 0 matches nothing; with 2, the first request
        // passes, the second throws, and the third passes again.
        if (asked_ == failing_) {
            throw std::bad_alloc();
        }
    }
    // malloc(0) may return null, which would be taken for a failure, so an empty request gets one
    // byte.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    if (watching) {
        ++held_;
        askedBytes_ += static_cast<long long>(size);
        bytes_ += static_cast<long long>(usableSize(p));
        peak_ = bytes_ > peak_ ? bytes_ : peak_;
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (watching && p != nullptr) {
        --held_;
        // The size must be read before free(); using the same measure as in operator new lets
        // bytes_ balance without storing sizes.
        bytes_ -= static_cast<long long>(usableSize(p));
    }
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
// The nothrow forms go through the counted ones: the standard library's own (which libstdc++ 14's
// temporary buffers use) would hand memory from the sanitizer's allocator to the free() above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

namespace testing_support {

AllocationWatch::AllocationWatch(int fail) {
    asked_ = 0;
    failing_ = fail;
    held_ = 0;
    askedBytes_ = 0;
    bytes_ = 0;
    peak_ = 0;
    // Set last, so that counting starts from cleared counters.
    watching = true;
}

AllocationWatch::~AllocationWatch() {
    watching = false;
}

int AllocationWatch::asked() const {
    return asked_;
}

long long AllocationWatch::askedBytes() const {
    return askedBytes_;
}

bool AllocationWatch::failed() const {
    // Without the first test, a watch that fails nothing would report a failure, since asked_ >= 0
    // holds.
    return failing_ > 0 && asked_ >= failing_;
}

int AllocationWatch::held() const {
    return held_;
}

long long AllocationWatch::peakBytes() const {
    return peak_;
}

int openDescriptors() {
#ifdef __linux__
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) {
        return -1;
    }
    int n = 0;
    while (readdir(dir) != nullptr) {
        // Counts "." and ".." and the descriptor that opendir() holds as well, so compare two
        // calls rather than reading one as exact.
        ++n;
    }
    closedir(dir);
    return n;
#else
    return -1;
#endif
}

}  // namespace testing_support
