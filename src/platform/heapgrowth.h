#pragma once
// A whole world is built in one go: tens of megabytes of small objects. On a
// virtual machine every first touch of a 4 KiB page is a fault costing
// microseconds, thousands of them per world; in 2 MiB pages it is a few
// dozen. This leaves up to `bytes` free at the top of the heap, marked for
// large pages where the system offers them, for what is allocated next.
// It changes no setting of the allocator (the heap is grown the way glibc's
// own rule would after freeing one large block); without large pages or
// with another allocator it does nothing.
#include <cstddef>

namespace platform {

struct HeapReserve {
    const void* start = nullptr;  // of the part marked for large pages
    size_t bytes = 0;
};

HeapReserve ReserveHeapInLargePages(size_t bytes);

}  // namespace platform
