/*
 * Methods of the 32-bit record array. They work on v_, usually bounded by GetSize, and negative
 * start indexes read as 0. The shuffles and random picks draw from Random, and some sizes skip the
 * draw entirely.
 */
#include "soccerclasses/world/extdwordarray.h"

#include <algorithm>
#include <set>

#include "soccerclasses/world/arrayfield.h"
#include "soccerclasses/world/globals.h"

void CExtDWordArray::Save(FILE* file) const { arrayfield::Save(file, *this); }
void CExtDWordArray::Load(FILE* file) { arrayfield::Load(file, *this); }
void CExtDWordArray::LoadFixed(FILE* file, int n) { arrayfield::LoadFixed(file, *this, n); }
// Writes only the elements, so a reader must already know n and use LoadFixed.
void CExtDWordArray::SaveFixed(FILE* file) const { arrayfield::SaveElements(file, *this); }

void CExtDWordArray::Copy(const CExtDWordArray& other) { v_ = other.v_; }
void CExtDWordArray::Fill(uint32_t v) { v_.assign(v_.size(), v); }
// A size of zero or less gives an empty array.
void CExtDWordArray::SetSizeAndFill(int n, uint32_t v) { v_.assign(n > 0 ? static_cast<size_t>(n) : 0, v); }

void CExtDWordArray::FillFrom(uint32_t v, int start) {
    const int from = std::max(start, 0);
    if (from < GetSize()) std::fill(v_.begin() + from, v_.end(), v);
}

// Sums wrap modulo 2^32 because the elements are unsigned.
void CExtDWordArray::AddFrom(uint32_t v, int start) {
    for (int i = std::max(start, 0); i < GetSize(); ++i) v_[i] += v;
}

void CExtDWordArray::Swap(int i, int j) { std::swap(v_.at(i), v_.at(j)); }

int CExtDWordArray::Find(uint32_t v, int start) const {
    for (int i = std::max(start, 0); i < GetSize(); ++i)
        if (v_[i] == v) return i;
    return -1;
}

int CExtDWordArray::FindSmallestAtLeast(uint32_t v) const {
    int best = -1;
    for (int i = 0; i < GetSize(); ++i)
        if (v_[i] >= v && (best < 0 || v_[i] <= v_[best])) best = i;
    return best;
}

uint32_t CExtDWordArray::Max() const {
    // An empty array gives 0.
    uint32_t m = 0;
    for (uint32_t e : v_) m = std::max(m, e);
    return m;
}

bool CExtDWordArray::HasDuplicates() const {
    std::set<uint32_t> seen;
    for (uint32_t e : v_)
        if (!seen.insert(e).second) return true;
    return false;
}

void CExtDWordArray::Shuffle() { ShuffleValues(v_.data(), GetSize()); }

void CExtDWordArray::ShuffleValues(uint32_t* values, int n) {
    // The draw happens only when n > 1, so a one-element array takes no draw from Random.
    for (int i = 0; i < n; ++i)
        if (n > 1) std::swap(values[i], values[Random(n - 1)]);
}

void CExtDWordArray::ShuffleRange(int a, int b) {
    // Needs 0 <= a < b < size; otherwise it returns without drawing. b is included in the range.
    if (a < 0 || a >= b || b >= GetSize()) return;
    int d = b - a;
    // With a of 2 and b of 5, d is 3 and each of the four positions swaps with 2 + Random(3). With
    // only two positions, d is 1, so nothing is drawn or swapped.
    for (int i = a; i <= b; ++i)
        if (d > 1) Swap(i, a + Random(d));
}

uint32_t CExtDWordArray::GetRandomElement() const {
    // Empty gives kNone, and a single element is returned without a draw.
    if (v_.empty()) return kNone;
    if (v_.size() == 1) return v_[0];
    return v_[Random(GetSize() - 1)];
}

// 0 for a size below 2, without drawing.
int CExtDWordArray::RandomIndex() const { return GetSize() < 2 ? 0 : Random(GetSize() - 1); }

void CExtDWordArray::RemoveEach(const CExtDWordArray& other) {
    // Each element of other removes one match, the first one Find reaches: other holding {7, 7}
    // removes two 7s.
    for (uint32_t e : other.v_) {
        int at = Find(e);
        if (at >= 0) RemoveAt(at);
    }
}

void CExtDWordArray::TakeLast(CExtDWordArray& other, int n) {
    // Moves up to n elements from the back of other, so they arrive in reverse order: taking 2
    // from {1, 2, 3} appends 3 and then 2.
    for (int k = 0; k < n && !other.v_.empty(); ++k) {
        v_.push_back(other.v_.back());
        other.v_.pop_back();
    }
}

void CExtDWordArray::CopyInRange(uint32_t low, uint32_t high, CExtDWordArray& out) const {
    // Both bounds are inclusive. Matches are appended in order after whatever out already holds.
    for (uint32_t e : v_)
        if (low <= e && e <= high) out.v_.push_back(e);
}
