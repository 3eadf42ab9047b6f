#pragma once
// A whole world is built in one go: tens of megabytes of small objects. On a
// virtual machine every first touch of a 4 KiB page is a fault costing
// microseconds, thousands of them per world; in 2 MiB pages it is a few
// dozen. While a LargeHeapGrowth lives, the heap has at least `bytes` free at
// its top, marked for large pages where the system offers them, and grows by
// that much at a time. Nothing allocated depends on it: without large pages
// or with another allocator it does nothing.
#include <cstddef>

namespace platform {

class LargeHeapGrowth {
public:
    explicit LargeHeapGrowth(size_t bytes);
    ~LargeHeapGrowth();
    LargeHeapGrowth(const LargeHeapGrowth&) = delete;
    LargeHeapGrowth& operator=(const LargeHeapGrowth&) = delete;

    // The start and length of the part of the heap marked for large pages;
    // 0 when none was.
    const void* MarkedStart() const { return start_; }
    size_t MarkedBytes() const { return length_; }

private:
    void* start_ = nullptr;
    size_t length_ = 0;
    bool active_ = false;
};

}  // namespace platform
