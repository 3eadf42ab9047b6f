/*
 * Keeps its elements in one std::vector and gives them an int-indexed interface, turning sizes and
 * indexes between int and size_t at each call. Every indexed read or write goes through
 * vector::at, so an index outside 0 to GetSize()-1 throws std::out_of_range. A negative index
 * becomes a huge size_t and throws the same way. Derived arrays reach the vector directly through
 * the protected member.
 */
#pragma once
// The growable arrays of plain values that the model's byte, word and dword
// arrays are built on, with the element operations the game code uses.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class ValueArray {
public:
    using value_type = T;

    ValueArray() = default;
    ValueArray(std::initializer_list<T> values) : v_(values) {}
    virtual ~ValueArray() = default;
    ValueArray(const ValueArray&) = default;
    ValueArray& operator=(const ValueArray&) = default;

    int GetSize() const { return static_cast<int>(v_.size()); }
    bool IsEmpty() const { return v_.empty(); }
    // Gives -1 on an empty array.
    int GetUpperBound() const { return GetSize() - 1; }
    // Zero or a negative n empties the array. Growing fills the new slots with value-initialised
    // T, so 0 for plain numbers.
    void SetSize(int n) { v_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    void RemoveAll() { v_.clear(); }

    T GetAt(int i) const { return v_.at(static_cast<size_t>(i)); }
    void SetAt(int i, T value) { v_.at(static_cast<size_t>(i)) = value; }
    // Checked like GetAt; the const form returns a copy, not a reference.
    T& operator[](int i) { return v_.at(static_cast<size_t>(i)); }
    T operator[](int i) const { return v_.at(static_cast<size_t>(i)); }
    T* GetData() { return v_.data(); }
    const T* GetData() const { return v_.data(); }

    int Add(T value) {
        v_.push_back(value);
        return GetSize() - 1;
    }
    void InsertAt(int i, T value, int count = 1) {
        v_.insert(v_.begin() + i, static_cast<size_t>(count), value);
    }
    void RemoveAt(int i, int count = 1) { v_.erase(v_.begin() + i, v_.begin() + i + count); }
    void Append(const ValueArray& other) { v_.insert(v_.end(), other.v_.begin(), other.v_.end()); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    bool operator==(const ValueArray& o) const { return v_ == o.v_; }

protected:
    std::vector<T> v_;
};
