#pragma once
// Sine and cosine taken from the C library when the program runs, never
// worked out by the compiler. GCC folds a call whose angle it knows (a pose's
// fixed limb angle, a camera's) to the correctly rounded value, which the
// library misses by its last bit for a few angles, and Clang leaves the call
// to the library: clips drawn by the two differed by a pixel here and there.
// The empty statement hides the angle's value from both.
#include <cmath>

namespace art {

inline double RuntimeSin(double a) {
    asm volatile("" : "+m"(a));
    return std::sin(a);
}

inline double RuntimeCos(double a) {
    asm volatile("" : "+m"(a));
    return std::cos(a);
}

}  // namespace art
