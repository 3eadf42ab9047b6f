#pragma once
// Digests that pin a composed page's pixels. Text is drawn with the
// machine's fonts, so a page's digest holds only with the font files it was
// recorded with: FontSetDigest() names them, and a test skips a page digest
// recorded under another font set rather than failing for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"
#include "support/file_bytes.h"

namespace testsupport {

inline uint64_t Fnv1a(const void* data, size_t n, uint64_t h = 0xcbf29ce484222325ULL) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
    return h;
}

// The pixels of `area` of a surface (clipped to it), row by row.
inline uint64_t PixelDigest(const platform::gfx::Surface& s, platform::gfx::Rect area) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (int y = std::max(0, area.top); y < std::min(s.Height(), area.bottom); ++y) {
        const int x0 = std::max(0, area.left), x1 = std::min(s.Width(), area.right);
        if (x1 > x0) h = Fnv1a(s.Row(y) + x0, sizeof(platform::gfx::Pixel) * size_t(x1 - x0), h);
    }
    return h;
}
inline uint64_t PixelDigest(const platform::gfx::Surface& s) { return PixelDigest(s, s.Bounds()); }

// The font files the game's faces resolve to, by content.
inline uint64_t FontSetDigest() {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const char* face : {"Arial", "Arial Narrow", "Times New Roman", "Courier New", "Haettenschweiler",
                             "Arial Black", "MS Sans Serif"})
        for (int weight : {400, 700})
            for (bool italic : {false, true}) {
                platform::gfx::LogFont lf;
                lf.face = face;
                lf.height = -12;
                lf.weight = weight;
                lf.italic = italic;
                auto font = platform::gfx::Font::Create(lf);
                if (!font) continue;
                const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(font->File());
                h = Fnv1a(bytes.data(), bytes.size(), h);
            }
    return h;
}

}  // namespace testsupport
