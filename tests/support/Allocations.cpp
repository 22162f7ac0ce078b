// SPDX-License-Identifier: Zlib
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

bool watching = false;
int asked_ = 0;
int failing_ = 0;
int held_ = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (watching) {
        ++asked_;
        if (asked_ == failing_) {
            throw std::bad_alloc();
        }
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    held_ += watching;
    return p;
}
void operator delete(void* p) noexcept {
    held_ -= watching && p != nullptr;
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace testing_support {

AllocationWatch::AllocationWatch(int fail) {
    asked_ = 0;
    failing_ = fail;
    held_ = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch() {
    watching = false;
}

int AllocationWatch::asked() const {
    return asked_;
}

bool AllocationWatch::failed() const {
    return failing_ > 0 && asked_ >= failing_;
}

int AllocationWatch::held() const {
    return held_;
}

}  // namespace testing_support
