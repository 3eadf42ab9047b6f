#include "soccerclasses/world/extbytearray.h"

#include <algorithm>
#include <cassert>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "soccerclasses/world/arrayfield.h"
#include "soccerclasses/world/globals.h"

void CExtByteArray::Save(FILE* file) const { arrayfield::Save(file, *this); }
void CExtByteArray::Load(FILE* file) { arrayfield::Load(file, *this); }
void CExtByteArray::LoadFixed(FILE* file, int n) { arrayfield::LoadFixed(file, *this, n); }

void CExtByteArray::SetSizeAndFill(int n, uint8_t v) {
    v_.assign(n > 0 ? static_cast<size_t>(n) : 0, v);
}

void CExtByteArray::FillFrom(uint8_t v, int start) {
    const int from = std::max(start, 0);
    if (from < GetSize()) std::fill(v_.begin() + from, v_.end(), v);
}

void CExtByteArray::FillRange(uint8_t v, int start, int count) {
    const int from = std::max(start, 0), end = std::min(start + count, GetSize());
    if (from < end) std::fill(v_.begin() + from, v_.begin() + end, v);
}

// The bytes and their count are held in locals: a byte written may alias
// anything, so a loop over v_ itself would reload the vector's ends at each
// byte and could not be vectorised (these run for every player event of
// every match).
void CExtByteArray::AddWithoutOverflow(uint8_t v, int start) {
    uint8_t* b = v_.data();
    const size_t n = v_.size();
    // Compared in bytes, not in int, so that the loop vectorises.
    const auto limit = static_cast<uint8_t>(255 - v);
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < n; ++i)
        b[i] = b[i] <= limit ? static_cast<uint8_t>(b[i] + v) : b[i];
}

void CExtByteArray::SubtractWithoutUnderflow(uint8_t v, int start) {
    uint8_t* b = v_.data();
    const size_t n = v_.size();
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < n; ++i)
        b[i] = b[i] >= v ? static_cast<uint8_t>(b[i] - v) : b[i];
}

void CExtByteArray::DecrementNonZero() {
    for (auto& b : v_)
        if (b > 0) --b;
}

void CExtByteArray::Swap(int i, int j) { std::swap(v_.at(i), v_.at(j)); }

int CExtByteArray::Find(uint8_t v, int start) const {
    for (int i = std::max(start, 0); i < GetSize(); ++i)
        if (v_[i] == v) return i;
    return -1;
}

int CExtByteArray::FindSmallestAtLeast(uint8_t v) const {
    int best = -1;
    for (int i = 0; i < GetSize(); ++i)
        if (v_[i] >= v && (best < 0 || v_[i] < v_[best])) best = i;
    return best;
}

int CExtByteArray::RandomIndexOf(uint8_t v) const {
    if (Find(v) < 0) return -1;
    for (;;) {
        int j = Random(GetSize() - 1);
        if (v_[j] == v) return j;
    }
}

int CExtByteArray::Sum() const {
    int s = 0;
    for (uint8_t b : v_) s += b;
    return s;
}

int CExtByteArray::IndexOfRunningSum(int v) const {
    int s = 0;
    for (int i = 0; i < GetSize(); ++i) {
        s += v_[i];
        if (s >= v) return i;
    }
    return GetSize();
}

namespace {

// The bytes an average reads: never more than the array holds.
int AverageCount(uint8_t n, int size) {
    return std::min(n == 0 ? size % 256 : int(n), size);
}

}  // namespace

uint8_t CExtByteArray::AverageNonZeroPlain(uint8_t n) const {
    const int count = AverageCount(n, GetSize());
    const uint8_t* v = v_.data();
    int sum = 0, nonZero = 0;
    for (int i = 0; i < count; ++i) {
        sum += v[i];
        nonZero += v[i] != 0;
    }
    return nonZero ? static_cast<uint8_t>(sum / nonZero) : 0;
}

// Written by hand: the compiler's vectors of the plain walk widen each byte
// before adding it and finish the last ones byte by byte, some 1 % more of
// a season's instructions.
uint8_t CExtByteArray::AverageNonZero(uint8_t n) const {
#if defined(__SSE2__)
    int count = AverageCount(n, GetSize());
    // A zero adds nothing to the sum.
    const uint8_t* v = v_.data();
    int sum = 0, nonZero = 0, i = 0;
    // Each byte lane counts its zeros (a compare gives -1 for one); with
    // fewer than 256 bytes no lane counts past 15.
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero, zeros = zero;
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(x, zero));
        zeros = _mm_sub_epi8(zeros, _mm_cmpeq_epi8(x, zero));
    }
    // The last few bytes as one more block, those past the count masked to
    // zero (counted as zeros, adding nothing), where the array holds them.
    if (const int rest = count - i; rest > 0 && i + 16 <= GetSize()) {
        const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m128i keep = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(rest)), index);
        const __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i)), keep);
        sums = _mm_add_epi64(sums, _mm_sad_epu8(x, zero));
        zeros = _mm_sub_epi8(zeros, _mm_cmpeq_epi8(x, zero));
        i += 16;
        count = i;
    }
    const __m128i zeroCounts = _mm_sad_epu8(zeros, zero);
    sum = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
    nonZero = i - _mm_cvtsi128_si32(zeroCounts) -
              _mm_cvtsi128_si32(_mm_unpackhi_epi64(zeroCounts, zeroCounts));
    for (; i < count; ++i) {
        sum += v[i];
        nonZero += v[i] != 0;
    }
    return nonZero ? static_cast<uint8_t>(sum / nonZero) : 0;
#else
    return AverageNonZeroPlain(n);
#endif
}

int CExtByteArray::CountBetweenZeroAnd(uint8_t v) const {
    int c = 0;
    for (uint8_t b : v_)
        if (b > 0 && b < v) ++c;
    return c;
}

int CExtByteArray::CountZero() const { return Count(0); }

int CExtByteArray::Count(uint8_t v) const {
    int c = 0;
    for (uint8_t b : v_)
        if (b == v) ++c;
    return c;
}
