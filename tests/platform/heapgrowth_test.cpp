#include "platform/heapgrowth.h"

#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool LargePagesOffered() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#endif
#endif
#if !defined(__GLIBC__)
    return false;
#endif
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string setting;
    std::getline(in, setting);
    return !setting.empty() && setting.find("[never]") == std::string::npos;
}

// The flags of the mapping that holds `address`, as /proc/self/smaps lists them.
std::string FlagsOfMappingAt(const void* address) {
    const auto a = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = a >= from && a < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return {};
}

TEST(HeapReserve, TheFreeTopOfTheHeapIsMarkedForLargePages) {
    if (!LargePagesOffered()) GTEST_SKIP() << "no large pages for the heap here";
    constexpr size_t kBytes = size_t(16) << 20;
    const platform::HeapReserve reserve = platform::ReserveHeapInLargePages(kBytes);
    const size_t freeTop = mallinfo2().keepcost;
    const void* heapEnd = sbrk(0);
    ASSERT_NE(reserve.start, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(reserve.start) % (size_t(2) << 20), 0u);
    // Up to one large page is lost to the boundary.
    EXPECT_GE(reserve.bytes, kBytes - (size_t(2) << 20));
    EXPECT_NE(FlagsOfMappingAt(reserve.start).find(" hg"), std::string::npos) << FlagsOfMappingAt(reserve.start);
    // The marked part is the free top of the heap: the heap's next blocks,
    // once its free ones are used, come from it.
    EXPECT_EQ(static_cast<const char*>(reserve.start) + reserve.bytes, heapEnd);
    EXPECT_GE(freeTop, reserve.bytes);
}

TEST(HeapReserve, NothingIsMarkedForNoBytes) {
    const platform::HeapReserve reserve = platform::ReserveHeapInLargePages(0);
    EXPECT_EQ(reserve.start, nullptr);
    EXPECT_EQ(reserve.bytes, 0u);
}

}  // namespace
