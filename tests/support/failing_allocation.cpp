/*
 * Replaces every global operator new and delete so that, while an AllocationFailure is armed on a
 * thread, each allocation on that thread is counted and the chosen one throws std::bad_alloc. All
 * of the state is thread_local. The constructor resets and arms it, CountOrFail runs before every
 * allocation, and the destructor disarms it and frees the notes. In counting mode each
 * allocation's call stack is folded into a key, and the count at which each new key first appears
 * is kept. Every block comes from malloc or posix_memalign and is released with free.
 */
#include "support/failing_allocation.h"

#include <execinfo.h>

#include <cstdlib>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// Of the arming thread only: a sound or loader thread's allocations are
// neither counted nor failed.
thread_local bool t_armed = false;
thread_local uint64_t t_count = 0;
// With 0 this never matches, because the count is already at least 1 when it is compared.
thread_local uint64_t t_failAt = 0;
thread_local bool t_failed = false;

// Counting only: the count at which each place that allocates first asked.
// A place is the calls that lead to the allocation, a few deep, so that
// the library's one allocating function called from many places counts
// once for each of them.
thread_local bool t_noting = false;
// Set while noting or copying, so the bookkeeping's own allocations (set nodes, vector growth)
// pass through uncounted instead of re-entering the hook.
thread_local bool t_inside = false;
thread_local std::unordered_set<uint64_t>* t_places = nullptr;
thread_local std::vector<uint64_t>* t_firsts = nullptr;
constexpr int kPlaceDepth = 8;

// Folds each frame address after the first two into one 64-bit key by xor then multiply. A key not
// seen before records the current count, so the list stays in rising count order.
void NotePlace() {
    t_inside = true;
    void* frames[kPlaceDepth + 3];
    const int n = backtrace(frames, kPlaceDepth + 3);
    uint64_t key = 1469598103934665603ull;
    // Past this file's own two frames.
    for (int i = 2; i < n; ++i) key = (key ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ull;
    if (t_places->insert(key).second) t_firsts->push_back(t_count);
    t_inside = false;
}

void CountOrFail() {
    // Unarmed threads and the bookkeeping's own allocations return here before the count moves.
    if (!t_armed || t_inside) return;
    ++t_count;
    if (t_noting) NotePlace();
    if (t_count == t_failAt) {
        t_failed = true;
        throw std::bad_alloc();
    }
}

void* Allocate(std::size_t n) {
    CountOrFail();
    // A zero-byte request still gets its own non-null block, as operator new must return one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t align) {
    CountOrFail();
    void* p = nullptr;
    std::size_t a = static_cast<std::size_t>(align);
    // posix_memalign needs a multiple of sizeof(void*), so smaller alignments are raised to it.
    if (a < sizeof(void*)) a = sizeof(void*);
    if (posix_memalign(&p, a, n ? n : 1) != 0) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace testsupport {

AllocationFailure::AllocationFailure(uint64_t nth) {
    t_count = 0;
    t_failAt = nth;
    t_failed = false;
    t_noting = nth == 0;
    // The fresh containers are made before t_armed is set, so their own allocations are not
    // counted.
    if (t_noting) {
        delete t_places;
        delete t_firsts;
        t_places = new std::unordered_set<uint64_t>;
        t_firsts = new std::vector<uint64_t>;
    }
    t_armed = true;
}

AllocationFailure::~AllocationFailure() {
    // Disarmed first, so the deletes below and everything after run unwatched; deleting null
    // containers when not noting does nothing.
    t_armed = false;
    t_noting = false;
    delete t_places;
    delete t_firsts;
    t_places = nullptr;
    t_firsts = nullptr;
}

uint64_t AllocationFailure::Count() const { return t_count; }

std::vector<uint64_t> AllocationFailure::FirstAtEachPlace() const {
    // The copy's own allocation is neither counted nor noted.
    t_inside = true;
    std::vector<uint64_t> firsts = t_firsts ? *t_firsts : std::vector<uint64_t>{};
    t_inside = false;
    return firsts;
}

bool AllocationFailure::Failed() const { return t_failed; }

}  // namespace testsupport

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
// The forced failure comes back here as nullptr, just as a real exhaustion would.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Forwards to the scalar form, so one array request counts once.
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, a);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t& t) noexcept {
    return operator new(n, a, t);
}
// Every block came from malloc or posix_memalign, so each delete form, whether sized, aligned or
// plain, releases it with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
