#pragma once
// Reads a cache line that a walk is about to need, ahead of the walk.

namespace platform {

// A plain load, kept by the empty asm that consumes it. A tight loop of
// these over a squad has all its misses in flight at once, where the
// walk itself, a call per player, meets them one after another. (For data
// wanted at once the prefetch instruction did less on our machines, and
// GCC drops a loop of its prefetch builtin as one without effects.)
inline void TouchLine(const void* p) {
    const unsigned char byte = *static_cast<const volatile unsigned char*>(p);
    asm volatile("" : : "r"(byte));
}

// Asks for a cache line without waiting for it: for data wanted a while
// later, with other work to do meanwhile (the next club's day while this
// one's runs). Written out in asm, which the compiler keeps.
inline void RequestLine(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}

}  // namespace platform
