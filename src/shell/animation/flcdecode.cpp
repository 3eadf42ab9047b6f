// The clip decoders. A damaged clip must end, never scribble: every read is
// taken from a span that knows its end and every write is checked against
// the frame's width and height before it is made.
#include "shell/animation/flcdecode.h"

#include <cstring>

#include "platform/trace.h"

namespace flc {
namespace {

// Little-endian 16-bit read with no bounds check of its own; callers first make sure `at + 1` lies
// inside `d`.
uint16_t U16(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}

// Little-endian 32-bit read of bytes `at` to `at + 3`, with the same precondition as U16.
uint32_t U32(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// A reader that answers false instead of passing its end.
class FlcCursor {
public:
    // The cursor starts at the span's first byte and only moves forward; each getter advances only
    // when it succeeds.
    explicit FlcCursor(std::span<const uint8_t> d) : d_(d) {}
    bool Byte(uint8_t& out) {
        if (at_ >= d_.size()) return false;
        out = d_[at_++];
        return true;
    }
    bool Signed(int& out) {
        uint8_t b;
        if (!Byte(b)) return false;
        // Reinterprets the byte as two's complement, so 0xFF gives -1 and 0x80 gives -128; the run
        // decoders use the sign to tell a fill run from a literal copy.
        out = static_cast<int8_t>(b);
        return true;
    }
    bool Word(uint16_t& out) {
        // A word needs two whole bytes left; on failure the cursor stays where it was.
        if (d_.size() - at_ < 2 || at_ > d_.size()) return false;
        out = U16(d_, at_);
        at_ += 2;
        return true;
    }
    bool Copy(uint8_t* to, size_t n) {
        // The bound is checked before memcpy, so a copy that would pass the data writes nothing at
        // all.
        if (d_.size() - at_ < n) return false;
        std::memcpy(to, d_.data() + at_, n);
        at_ += n;
        return true;
    }

private:
    std::span<const uint8_t> d_;
    size_t at_ = 0;
};

// Names the chunk kinds that are recognised but not decoded, for the trace in DecodeFrame; any
// other type gives null and is traced by number.
const char* NotDecodedName(uint16_t type) {
    switch (type) {
        case kSS2: return "FLI_SS2";
        case kBlack: return "FLI_BLACK";
        case kCopy: return "FLI_COPY";
        case kPstamp: return "FLI_PSTAMP";
        default: return nullptr;
    }
}

}  // namespace

bool ReadHeader(std::span<const uint8_t> file, Header& header) {
    // The frame count and picture size sit at offsets 6, 8 and 10 of the file header; `header` is
    // written only once all three pass.
    if (file.size() < kFileHeaderSize) return false;
    Header h;
    h.frames = U16(file, 6);
    h.width = U16(file, 8);
    h.height = U16(file, 10);
    if (h.frames <= 0 || h.width <= 0 || h.height <= 0 || h.width > kMaxWidth || h.height > kMaxHeight) return false;
    header = h;
    return true;
}

bool ReadPalette(std::span<const uint8_t> data, bool sixBit, uint8_t* palette, int& transparentIndex) {
    if (data.size() < 4) return false;
    // Bytes 0 and 1 hold the packet count, which is not used because only the first packet is
    // read. Byte 2 is its first index and byte 3 its colour count, 0 meaning 256. Example: first
    // 250 with count 10 reaches 260 and is refused.
    const int first = data[2];
    const int count = data[3] == 0 ? 256 : data[3];
    if (first + count > 256 || data.size() < 4 + 3 * static_cast<size_t>(count)) return false;
    // Six-bit components are shifted up two bits, so 63 becomes 252.
    const int shift = sixBit ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t* rgb = data.data() + 4 + 3 * i;
        uint8_t* entry = palette + 4 * (first + i);
        // The file stores red, green, blue; the palette is written blue, green, red, and the
        // reserved byte is left as it was.
        entry[0] = static_cast<uint8_t>(rgb[2] << shift);
        entry[1] = static_cast<uint8_t>(rgb[1] << shift);
        entry[2] = static_cast<uint8_t>(rgb[0] << shift);
    }
    // All 256 entries are searched, not only those this packet wrote.
    for (int i = 0; i < 256; ++i) {
        const uint8_t* e = palette + 4 * i;
        if (e[2] == kTransparentRed && e[1] == kTransparentGreen && e[0] == kTransparentBlue) {
            transparentIndex = i;
            break;
        }
    }
    return true;
}

bool DecodeBrun(std::span<const uint8_t> data, uint8_t* frame, int width, int height) {
    FlcCursor in(data);
    for (int y = 0; y < height; ++y) {
        uint8_t skip;
        // Each line begins with a byte that is read and ignored; a line ends when its width is
        // filled, not after a packet count.
        if (!in.Byte(skip)) return false;  // the old packet count
        uint8_t* line = frame + static_cast<size_t>(y) * static_cast<size_t>(width);
        int x = 0;
        while (x < width) {
            int count;
            if (!in.Signed(count)) return false;
            // Positive counts repeat one byte, negative ones copy that many literal bytes, and a
            // zero count consumes a byte and writes nothing. Example: 0x03 0x07 writes three 7s;
            // 0xFE followed by two bytes copies those two.
            if (count > 0) {
                uint8_t value;
                if (!in.Byte(value) || count > width - x) return false;
                std::memset(line + x, value, static_cast<size_t>(count));
                x += count;
            } else if (count < 0) {
                if (-count > width - x || !in.Copy(line + x, static_cast<size_t>(-count))) return false;
                x += -count;
            }
        }
    }
    return true;
}

bool DecodeDelta(std::span<const uint8_t> data, uint8_t* frame, int width, int height) {
    FlcCursor in(data);
    uint16_t first, lines;
    if (!in.Word(first) || !in.Word(lines)) return false;
    // Lines first to first + lines - 1 must lie inside the frame; lines outside that band keep the
    // previous frame's pixels.
    if (static_cast<int>(first) + static_cast<int>(lines) > height) return false;
    for (int y = first; y < first + lines; ++y) {
        uint8_t* line = frame + static_cast<size_t>(y) * static_cast<size_t>(width);
        uint8_t packets;
        if (!in.Byte(packets)) return false;
        int x = 0;
        for (int p = 0; p < packets; ++p) {
            uint8_t skip;
            int count;
            if (!in.Byte(skip) || !in.Signed(count)) return false;
            // The skip byte moves the column before each packet; landing exactly on the width is
            // allowed, after which only an empty packet can follow.
            x += skip;
            if (x > width) return false;
            // The signs are the reverse of the byte-run chunk: positive copies literals, negative
            // repeats one byte.
            if (count > 0) {
                if (count > width - x || !in.Copy(line + x, static_cast<size_t>(count))) return false;
                x += count;
            } else if (count < 0) {
                uint8_t value;
                if (!in.Byte(value) || -count > width - x) return false;
                std::memset(line + x, value, static_cast<size_t>(-count));
                x += -count;
            }
        }
    }
    return true;
}

FrameResult DecodeFrame(std::span<const uint8_t> file, size_t& offset, FrameTarget& t, bool firstFrame) {
    // Fewer than a frame header's bytes left after `offset` means the clip has ended rather than
    // being damaged.
    if (offset > file.size() || file.size() - offset < kFrameHeaderSize) return FrameResult::NoFrame;
    // The chunk count is the word at byte 6 of the frame header; neither the frame's size nor its
    // magic is consulted.
    const int chunks = U16(file, offset + 6);
    size_t at = offset + kFrameHeaderSize;
    bool stopped = false;
    for (int c = 0; c < chunks; ++c) {
        if (file.size() - at < kChunkHeaderSize) return FrameResult::Damaged;
        const uint32_t size = U32(file, at);
        const uint16_t type = U16(file, at + 4);
        // A chunk's size includes its own header and must fit in what is left of the file; the
        // decoders get a subspan cut to it, so they cannot read into the next chunk.
        if (size < kChunkHeaderSize || size > file.size() - at) return FrameResult::Damaged;
        std::span<const uint8_t> data = file.subspan(at + kChunkHeaderSize, size - kChunkHeaderSize);
        at += size;
        // After a stop the remaining chunks are still size-checked and stepped over, so `offset`
        // ends past the whole frame.
        if (stopped) continue;
        bool ok = true;
        switch (type) {
            case kColor256:
            case kColor64:
                ok = ReadPalette(data, type == kColor64, t.palette, *t.transparentIndex);
                // Set even when the palette read fails; the Damaged return follows in that case.
                t.paletteChanged = true;
                break;
            case kBrun: ok = DecodeBrun(data, t.frame, t.width, t.height); break;
            case kLC: ok = DecodeDelta(data, t.frame, t.width, t.height); break;
            default:
                if (const char* name = NotDecodedName(type))
                    platform::TraceF("FLC file contains %s chunk\n", name);
                else
                    platform::TraceF("FLC file contains unknown chunk : %d\n", type);
                // On later frames such a chunk is only traced and skipped.
                stopped = firstFrame;
                break;
        }
        if (!ok) {
            // On damage `offset` points just after the failing chunk.
            offset = at;
            return FrameResult::Damaged;
        }
    }
    offset = at;
    return stopped ? FrameResult::Stopped : FrameResult::Shown;
}

}  // namespace flc
