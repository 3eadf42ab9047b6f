/*
 * Implements the little-endian writer and the bounds-checked reader. ByteWriter appends each value
 * to its vector through StoreU16 and StoreU32. ByteReader hands out bytes only through Take, the
 * one place that checks the length left and sets the failure flag, so every typed read shares the
 * same zeroing and lasting failure. Doubles travel as their raw 64-bit pattern, low word first.
 */
#include "platform/bytes.h"

#include <cstring>

namespace platform {

void ByteWriter::U16(uint16_t v) {
    uint8_t b[2];
    StoreU16(b, v);
    Raw(b, 2);
}

void ByteWriter::U32(uint32_t v) {
    uint8_t b[4];
    StoreU32(b, v);
    Raw(b, 4);
}

void ByteWriter::F64(double v) {
    uint64_t bits;
    // The bit pattern is copied, not converted, then written as two 32-bit halves, low half first.
    std::memcpy(&bits, &v, 8);
    U32(static_cast<uint32_t>(bits));
    U32(static_cast<uint32_t>(bits >> 32));
}

void ByteWriter::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

bool ByteReader::Take(size_t n, const uint8_t*& at) {
    // Comparing n with the bytes left, instead of pos_ + n with size_, keeps a huge n from
    // wrapping. Once failed_ is set, every later Take fails even when it would fit.
    if (failed_ || n > size_ - pos_) {
        failed_ = true;
        return false;
    }
    at = data_ + pos_;
    pos_ += n;
    return true;
}

bool ByteReader::U8(uint8_t& v) {
    const uint8_t* p;
    v = 0;
    if (!Take(1, p)) return false;
    v = *p;
    return true;
}

bool ByteReader::U16(uint16_t& v) {
    const uint8_t* p;
    v = 0;
    if (!Take(2, p)) return false;
    v = LoadU16(p);
    return true;
}

bool ByteReader::I16(int16_t& v) {
    uint16_t u;
    bool ok = U16(u);
    // The cast runs even on failure, so a failed read still yields 0 from the zeroed u.
    v = static_cast<int16_t>(u);
    return ok;
}

bool ByteReader::U32(uint32_t& v) {
    const uint8_t* p;
    v = 0;
    if (!Take(4, p)) return false;
    v = LoadU32(p);
    return true;
}

bool ByteReader::I32(int32_t& v) {
    uint32_t u;
    bool ok = U32(u);
    v = static_cast<int32_t>(u);
    return ok;
}

bool ByteReader::F64(double& v) {
    const uint8_t* p;
    v = 0;
    if (!Take(8, p)) return false;
    // Low word first, matching ByteWriter::F64.
    uint64_t bits = LoadU32(p) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
    std::memcpy(&v, &bits, 8);
    return true;
}

bool ByteReader::Raw(void* out, size_t size) {
    const uint8_t* p;
    // An empty read may come with a null buffer (an empty vector's data()).
    if (!Take(size, p)) {
        if (size) std::memset(out, 0, size);
        return false;
    }
    if (size) std::memcpy(out, p, size);
    return true;
}

bool ByteReader::RawString(std::string& out, size_t size) {
    const uint8_t* p;
    out.clear();
    if (!Take(size, p)) return false;
    out.assign(reinterpret_cast<const char*>(p), size);
    return true;
}

bool ByteReader::Skip(size_t size) {
    const uint8_t* p;
    return Take(size, p);
}

}  // namespace platform
