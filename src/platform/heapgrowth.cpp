#include "platform/heapgrowth.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

constexpr size_t kLargePage = size_t(2) << 20;
// glibc's own values, which the settings go back to.
constexpr int kDefaultTopPad = 128 * 1024;
constexpr int kDefaultMmapThreshold = 128 * 1024;
// The largest value glibc takes: blocks up to it come from the heap too.
constexpr int kLargestMmapThreshold = 32 * 1024 * 1024;

bool HeapIsGlibcs() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

}  // namespace

LargeHeapGrowth::LargeHeapGrowth(size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (!HeapIsGlibcs() || bytes == 0 || bytes > size_t(1) << 30) return;
    active_ = true;
    // The top is never trimmed below the pad, and growth takes at least it;
    // large blocks stay in the heap instead of mappings of their own.
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    mallopt(M_MMAP_THRESHOLD, kLargestMmapThreshold);
    // A block no free one can hold (it is as large as what is wanted) makes
    // the heap grow now; should one hold it after all, the next one grows it.
    const size_t probe = std::min(bytes, size_t(kLargestMmapThreshold) - 65536);
    void* held[4] = {};
    for (void*& block : held) {
        if (mallinfo2().keepcost >= bytes) break;
        block = std::malloc(probe);
    }
    for (int i = 3; i >= 0; --i) std::free(held[i]);
    const size_t top = mallinfo2().keepcost;
    auto* end = static_cast<char*>(sbrk(0));
    if (end == reinterpret_cast<char*>(-1) || top < kLargePage) return;
    // Only the untouched part from a large page's boundary on.
    const auto topStart = reinterpret_cast<uintptr_t>(end - top);
    const uintptr_t first = (topStart + kLargePage - 1) & ~(kLargePage - 1);
    const auto last = reinterpret_cast<uintptr_t>(end);
    if (first >= last) return;
    if (madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) return;
    start_ = reinterpret_cast<void*>(first);
    length_ = last - first;
#else
    (void)bytes;
#endif
}

LargeHeapGrowth::~LargeHeapGrowth() {
#if defined(__GLIBC__)
    if (!active_) return;
    // What the build did not use goes back at the next trim.
    mallopt(M_TOP_PAD, kDefaultTopPad);
    mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
#endif
}

}  // namespace platform
