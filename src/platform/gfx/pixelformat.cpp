/*
 * Converts colours between 8-bit RGB components and the desktop's pixel layout, and copies
 * pictures into desktop pixel memory. A DesktopFormat's mode is 1 for 16-bit with a shift and lost
 * bits per channel, 2 for 24-bit, 3 for 32-bit and 0 for anything else. BytesPerPixel,
 * ConvertColour and the read and write helpers all branch on that mode, and every writer returns
 * without writing for mode 0. WriteBitmap8 and WriteBitmap24 copy palettised and true-colour rows
 * clipped to both sizes, and FadeBits alpha-blends one block of desktop pixels over another,
 * skipping the ones IsFadeTransparent picks out.
 */
#include "platform/gfx/pixelformat.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::gfx {

DesktopFormat DesktopFormatFromMasks(int bpp, uint32_t r, uint32_t g, uint32_t b) {
    DesktopFormat f;
    switch (bpp) {
        case 16: {
            f.mode = 1;
            // For 16 bits the shift is the mask's lowest set bit and the loss is how many of a
            // component's 8 bits do not fit the mask. With masks 0xF800, 0x07E0 and 0x001F, red
            // shifts 11 and loses 3, green shifts 5 and loses 2, and blue shifts 0 and loses 3.
            // The masks are ignored at 24 and 32 bits.
            auto shift = [](uint32_t m) { return m ? std::countr_zero(m) : 0; };
            auto loss = [](uint32_t m) { return 8 - std::popcount(m); };
            f.redShift = shift(r);
            f.greenShift = shift(g);
            f.blueShift = shift(b);
            f.redLoss = loss(r);
            f.greenLoss = loss(g);
            f.blueLoss = loss(b);
            break;
        }
        case 24: f.mode = 2; break;
        case 32: f.mode = 3; break;
        default: f.mode = 0; break;
    }
    return f;
}

// Takes no input, so the reported format is always 32 bits with red in the highest byte.
DesktopFormat ReportedDesktopFormat() { return DesktopFormatFromMasks(32, 0xFF0000, 0xFF00, 0xFF); }

int BytesPerPixel(const DesktopFormat& f) {
    switch (f.mode) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        default: return 0;
    }
}

uint32_t ConvertColour(const DesktopFormat& f, int r, int g, int b) {
    // Components are wrapped into 0..255 by masking, so 256 becomes 0 rather than 255.
    r &= 255; g &= 255; b &= 255;
    // Each component drops its lost bits and moves into its field: white under 5-6-5 is 31 << 11 |
    // 63 << 5 | 31 = 0xFFFF. At 24 and 32 bits the result is 0xRRGGBB.
    if (f.mode == 1)
        return static_cast<uint16_t>(((r >> f.redLoss) << f.redShift) | ((g >> f.greenLoss) << f.greenShift) |
                                     ((b >> f.blueLoss) << f.blueShift));
    if (f.mode == 2 || f.mode == 3) return static_cast<uint32_t>((r << 16) | (g << 8) | b);
    return 0;
}

// 16-bit pixels are stored low byte first. 24- and 32-bit pixels are stored as blue, green, red,
// and a 32-bit pixel's fourth byte is left as it was.
void WriteDesktopPixel(const DesktopFormat& f, uint8_t* at, int r, int g, int b) {
    if (f.mode == 1) {
        uint16_t v = static_cast<uint16_t>(ConvertColour(f, r, g, b));
        at[0] = static_cast<uint8_t>(v);
        at[1] = static_cast<uint8_t>(v >> 8);
    } else if (f.mode == 2 || f.mode == 3) {
        at[0] = static_cast<uint8_t>(b);
        at[1] = static_cast<uint8_t>(g);
        at[2] = static_cast<uint8_t>(r);
    }
}

void ReadDesktopPixel(const DesktopFormat& f, const uint8_t* at, int& r, int& g, int& b) {
    if (f.mode == 1) {
        unsigned v = at[0] | (at[1] << 8);
        // Each field is shifted down and then back up by its loss, and the mask with 255 drops the
        // bits of the higher fields that the shift carried along. The lost low bits come back as
        // zeros, so 5-6-5 white reads as (248, 252, 248), not (255, 255, 255).
        r = static_cast<int>(((v >> f.redShift) << f.redLoss) & 255);
        g = static_cast<int>(((v >> f.greenShift) << f.greenLoss) & 255);
        b = static_cast<int>(((v >> f.blueShift) << f.blueLoss) & 255);
    } else if (f.mode == 2 || f.mode == 3) {
        b = at[0];
        g = at[1];
        r = at[2];
    } else {
        // An unknown mode reads as black.
        r = g = b = 0;
    }
}

bool IsFadeTransparent(const DesktopFormat& f, const uint8_t* at) {
    // At 16 bits only the exact key value counts. At 24 and 32 bits a small range of red and blue
    // bytes with zero green counts, rather than one exact colour.
    if (f.mode == 1) return static_cast<uint32_t>(at[0] | (at[1] << 8)) == KeyValue(f);
    if (f.mode == 2 || f.mode == 3) return at[2] >= 252 && at[1] == 0 && at[0] >= 136 && at[0] <= 143;
    return false;
}

void WriteBitmap8(const DesktopFormat& f, DesktopBits dst, const uint8_t* pixels, const uint8_t* palette,
                  int width, int height, int skipIndex) {
    const int bpp = BytesPerPixel(f);
    // The palette has four bytes per entry, blue first, then green, then red, and source rows are
    // exactly width bytes apart. A skipIndex below zero skips nothing, because no byte equals it.
    if (bpp == 0 || !dst.bits || !pixels || !palette) return;
    // Each palette entry in the desktop's bytes once, not again for every
    // pixel of that colour.
    uint8_t desktop[256][4] = {};
    for (int i = 0; i < 256; ++i) {
        const uint8_t* e = palette + i * 4;
        WriteDesktopPixel(f, desktop[i], e[2], e[1], e[0]);
    }
    // Two bytes a 16-bit pixel, three otherwise: a 32-bit one keeps its fourth.
    const bool threeBytes = f.mode != 1;
    // Only the part that fits both the picture and the destination is written, but source rows
    // still step by the full width.
    const int w = std::min(width, dst.width), h = std::min(height, dst.height);
    if (bpp == 4 && std::endian::native == std::endian::little) {
        // A whole word a pixel: a page's picture decoded at first use is a
        // few hundred thousand of them, on the press that opens the page.
        uint32_t word[256];
        for (int i = 0; i < 256; ++i)
            word[i] = static_cast<uint32_t>(desktop[i][0]) | static_cast<uint32_t>(desktop[i][1]) << 8 |
                      static_cast<uint32_t>(desktop[i][2]) << 16;
        // Each pixel is read as a whole word so that its fourth byte in memory survives while the
        // three colour bytes are replaced in one store. memcpy keeps the unaligned access well
        // defined.
        auto put = [&word](uint8_t* at, uint8_t index) {
            uint32_t was;
            std::memcpy(&was, at, 4);
            const uint32_t now = (was & 0xFF000000u) | word[index];
            std::memcpy(at, &now, 4);
        };
        for (int y = 0; y < h; ++y) {
            const uint8_t* s = pixels + static_cast<size_t>(y) * width;
            uint8_t* d = dst.bits + static_cast<ptrdiff_t>(y) * dst.pitch;
            if (skipIndex >= 0) {
                for (int x = 0; x < w; ++x)
                    if (s[x] != skipIndex) put(d + x * 4, s[x]);
                continue;
            }
            int x = 0;
            // Four pixels per pass; the remaining pixels are finished one at a time below.
            for (; x + 4 <= w; x += 4) {
                const uint8_t a = s[x], b = s[x + 1], c = s[x + 2], e = s[x + 3];
                put(d + x * 4, a);
                put(d + x * 4 + 4, b);
                put(d + x * 4 + 8, c);
                put(d + x * 4 + 12, e);
            }
            for (; x < w; ++x) put(d + x * 4, s[x]);
        }
        return;
    }
    // The other layouts copy two or three precomputed bytes per pixel. That includes 32 bits on
    // big-endian hosts, where the fourth byte is again left alone.
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = pixels + static_cast<size_t>(y) * width;
        uint8_t* d = dst.bits + static_cast<ptrdiff_t>(y) * dst.pitch;
        for (int x = 0; x < w; ++x) {
            if (s[x] == skipIndex) continue;
            const uint8_t* from = desktop[s[x]];
            uint8_t* to = d + x * bpp;
            to[0] = from[0];
            to[1] = from[1];
            if (threeBytes) to[2] = from[2];
        }
    }
}

// Source pixels are three bytes, blue first, in rows width * 3 bytes apart, clipped as in
// WriteBitmap8. Every pixel is written, since there is no key.
void WriteBitmap24(const DesktopFormat& f, DesktopBits dst, const uint8_t* pixels, int width, int height) {
    const int bpp = BytesPerPixel(f);
    if (bpp == 0 || !dst.bits || !pixels) return;
    const int w = std::min(width, dst.width), h = std::min(height, dst.height);
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = pixels + static_cast<size_t>(y) * width * 3;
        uint8_t* d = dst.bits + static_cast<ptrdiff_t>(y) * dst.pitch;
        for (int x = 0; x < w; ++x) WriteDesktopPixel(f, d + x * bpp, s[x * 3 + 2], s[x * 3 + 1], s[x * 3]);
    }
}

void FadeBits(const DesktopFormat& f, int x, int y, int alpha, DesktopBits src, DesktopBits dst) {
    const int bpp = BytesPerPixel(f);
    if (bpp == 0 || !src.bits || !dst.bits) return;
    alpha = std::clamp(alpha, 0, 255);
    // Only source pixels that land inside the destination are visited.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src.width, dst.width - x), y1 = std::min(src.height, dst.height - y);
    for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* s = src.bits + static_cast<ptrdiff_t>(sy) * src.pitch;
        uint8_t* d = dst.bits + static_cast<ptrdiff_t>(sy + y) * dst.pitch;
        for (int sx = x0; sx < x1; ++sx) {
            const uint8_t* sp = s + sx * bpp;
            if (IsFadeTransparent(f, sp)) continue;
            uint8_t* dp = d + (sx + x) * bpp;
            int sr, sg, sb, dr, dg, db;
            ReadDesktopPixel(f, sp, sr, sg, sb);
            ReadDesktopPixel(f, dp, dr, dg, db);
            // The blend truncates: alpha 128 over black puts white at 255 * 128 / 255 = 128, alpha
            // 255 copies the source, and 0 leaves the destination. The result goes back through
            // WriteDesktopPixel, so a 16-bit result loses its low bits again.
            WriteDesktopPixel(f, dp, (sr * alpha + dr * (255 - alpha)) / 255,
                              (sg * alpha + dg * (255 - alpha)) / 255, (sb * alpha + db * (255 - alpha)) / 255);
        }
    }
}

}  // namespace platform::gfx
