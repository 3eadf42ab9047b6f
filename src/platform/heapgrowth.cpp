#include "platform/heapgrowth.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sanitizedheap.h"

namespace platform {

namespace {

constexpr size_t kLargePage = size_t(2) << 20;
// glibc's largest threshold for blocks of their own mapping (64-bit).
constexpr size_t kLargestMmapThreshold = size_t(32) << 20;

bool HeapIsGlibcs() { return !kSanitizedHeap; }

}  // namespace

HeapReserve ReserveHeapInLargePages(size_t bytes) {
    HeapReserve marked;
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (!HeapIsGlibcs() || bytes == 0) return marked;
    // A block this large gets a mapping of its own; freeing it raises
    // glibc's thresholds to its size, so that the next one comes from the
    // heap, which grows for it, and the top it leaves is not trimmed.
    const size_t probe = kLargestMmapThreshold - 65536;
    // (Through a volatile, or the compiler drops the pair.)
    void* volatile once = std::malloc(probe);
    std::free(once);
    // Under glibc's trim threshold then (twice the probe), or it is trimmed
    // at once.
    bytes = std::min(bytes, 3 * probe / 2);
    // Blocks that a free one took instead of the top are held while the
    // next ones are made, so that those come from the top.
    void* held[8] = {};
    const auto oldTop = reinterpret_cast<uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
    size_t fromTop = 0;
    for (void*& block : held) {
        const size_t have = mallinfo2().keepcost + fromTop;
        if (have >= bytes) break;
        const size_t n = std::min(probe, bytes - have + 65536);
        block = std::malloc(n);
        const auto at = reinterpret_cast<uintptr_t>(block);
        if (at >= oldTop && at < reinterpret_cast<uintptr_t>(sbrk(0))) fromTop += n;
    }
    for (int i = 7; i >= 0; --i) std::free(held[i]);
    const size_t top = mallinfo2().keepcost;
    auto* end = static_cast<char*>(sbrk(0));
    if (end == reinterpret_cast<char*>(-1) || top < kLargePage) return marked;
    // Large pages are whole: from the first boundary in the top on.
    const auto topStart = reinterpret_cast<uintptr_t>(end - top);
    const uintptr_t first = (topStart + kLargePage - 1) & ~(kLargePage - 1);
    const auto last = reinterpret_cast<uintptr_t>(end);
    if (first >= last || madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) return marked;
    marked.start = reinterpret_cast<const void*>(first);
    marked.bytes = last - first;
#else
    (void)bytes;
#endif
    return marked;
}

}  // namespace platform
