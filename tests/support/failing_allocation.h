#pragma once
// Out of memory on demand, for the tests of what a save or a load does when
// an allocation fails: the program that links this has every operator new
// counted while an AllocationFailure is armed on the calling thread, and
// the chosen one throws std::bad_alloc as a full address space would. The
// allocations before and after it are served as usual (a failed step frees
// what it held, so that the box saying so can be shown), and counting the
// same steps again meets the same allocation at the same count.
#include <cstdint>
#include <vector>

namespace testsupport {

class AllocationFailure {
public:
    // The `nth` allocation from now (1 the next one) fails; 0 fails none
    // and only counts, noting where each allocation was asked for.
    explicit AllocationFailure(uint64_t nth);
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    // Allocations asked for since it was armed, the failed one included.
    uint64_t Count() const;
    bool Failed() const;
    // Counting only: for each place in the program that asked for memory
    // (the calls that led there, a few deep), the count of its first
    // allocation, in order. Failing each of these fails every place once.
    // Asked for while armed.
    std::vector<uint64_t> FirstAtEachPlace() const;
};

}  // namespace testsupport
