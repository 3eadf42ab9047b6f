#include "platform/heapgrowth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

TEST(LargeHeapGrowth, TheHeapTopIsMarkedAndTheNextBlocksComeFromIt) {
    if (!LargePagesOffered()) GTEST_SKIP() << "no large pages for the heap here";
    constexpr size_t kBytes = size_t(16) << 20;
    std::vector<void*> blocks;
    {
        platform::LargeHeapGrowth growth(kBytes);
        ASSERT_NE(growth.MarkedStart(), nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(growth.MarkedStart()) % (size_t(2) << 20), 0u);
        // Up to one large page is lost to the boundary.
        EXPECT_GE(growth.MarkedBytes(), kBytes - (size_t(2) << 20));
        EXPECT_NE(FlagsOfMappingAt(growth.MarkedStart()).find(" hg"), std::string::npos)
            << FlagsOfMappingAt(growth.MarkedStart());
        // Blocks made now fill the top: after a few megabytes they lie in it.
        const auto* first = static_cast<const char*>(growth.MarkedStart());
        for (int i = 0; i < 64; ++i) blocks.push_back(std::malloc(64 * 1024));
        const auto* last = static_cast<const char*>(blocks.back());
        EXPECT_GE(last, first);
        EXPECT_LT(last, first + growth.MarkedBytes());
    }
    for (void* b : blocks) std::free(b);
}

TEST(LargeHeapGrowth, NothingIsMarkedForNoBytes) {
    platform::LargeHeapGrowth growth(0);
    EXPECT_EQ(growth.MarkedStart(), nullptr);
    EXPECT_EQ(growth.MarkedBytes(), 0u);
}

}  // namespace
