// SPDX-License-Identifier: Zlib
#ifndef VANTREL_TESTS_ALLOCATIONS_H
#define VANTREL_TESTS_ALLOCATIONS_H

namespace testing_support {

// Watches the allocations that the program makes through operator new and operator delete (a
// program linked with Allocations.cpp has every one pass there) for as long as it lives. The
// allocation numbered `failing`, 1 for the first, throws std::bad_alloc instead; 0 fails none.
// One watch at a time.
class AllocationWatch {
public:
    explicit AllocationWatch(int failing = 0);
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // Allocations asked for so far, the failed one included.
    int asked() const;
    // Bytes asked for so far by the allocations that succeeded, as asked, freed ones included.
    long long askedBytes() const;
    // Whether the allocation numbered `failing` was asked for, and failed.
    bool failed() const;
    // Blocks allocated and not yet released so far: what a failed operation must not leave.
    int held() const;
    // The most bytes held at once so far, counted as the heap's usable sizes of the blocks.
    long long peakBytes() const;
};

// The descriptors the process has open (the entries of /proc/self/fd), or -1 where that cannot be
// told.
int openDescriptors();

}  // namespace testing_support

#endif
