#pragma once
// Reads a cache line that a walk is about to need, ahead of the walk.

namespace platform {

// A plain load, kept by the empty asm that consumes it. A tight loop of
// these over a squad has all its misses in flight at once, where the
// walk itself, a call per player, meets them one after another. (The
// prefetch instructions did not do this on our machines, and GCC drops a
// loop of its prefetch builtin as one without effects.)
inline void TouchLine(const void* p) {
    const unsigned char byte = *static_cast<const volatile unsigned char*>(p);
    asm volatile("" : : "r"(byte));
}

}  // namespace platform
