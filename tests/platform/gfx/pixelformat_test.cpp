/*
 * Tests the description of the desktop's pixel layout and the routines that convert, read, write,
 * fade and palette-expand pixels in it. A DesktopFormat is built from a bit depth and red, green
 * and blue masks, or taken from ReportedDesktopFormat. Its mode, shifts and per-channel bit losses
 * then drive every other call here. Tests write with WriteDesktopPixel and use ReadDesktopPixel as
 * the reference, allowing a tolerance only in the 16-bit mode, where low bits are dropped. Pixel
 * buffers are passed as a pointer, width, height and row pitch in bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/pixelformat.h"

namespace platform::gfx {
namespace {

const DesktopFormat k565 = DesktopFormatFromMasks(16, 0xF800, 0x07E0, 0x001F);
const DesktopFormat k555 = DesktopFormatFromMasks(16, 0x7C00, 0x03E0, 0x001F);
const DesktopFormat k24 = DesktopFormatFromMasks(24, 0xFF0000, 0xFF00, 0xFF);
const DesktopFormat k32 = ReportedDesktopFormat();

// The shift is the position of the mask's lowest set bit, and the loss is eight minus its bit
// count. For example, 0xF800 has five bits starting at bit 11, giving red shift 11 and loss 3,
// while green's six bits give loss 2.
TEST(DesktopFormatTest, ShiftsAndLossesFromMasks) {
    EXPECT_EQ(k565.mode, 1);
    EXPECT_EQ(k565.redShift, 11);
    EXPECT_EQ(k565.greenShift, 5);
    EXPECT_EQ(k565.blueShift, 0);
    EXPECT_EQ(k565.redLoss, 3);
    EXPECT_EQ(k565.greenLoss, 2);
    EXPECT_EQ(k565.blueLoss, 3);
    EXPECT_EQ(k555.redShift, 10);
    EXPECT_EQ(k555.greenLoss, 3);
    // An 8-bit format has no masks, so every shift and loss is zero and BytesPerPixel is 0.
    // ConvertColour returns 0 for it below.
    const DesktopFormat eight = DesktopFormatFromMasks(8, 0, 0, 0);
    EXPECT_EQ(eight.mode, 0);
    EXPECT_EQ(eight.redShift + eight.greenShift + eight.blueShift + eight.redLoss, 0);
    EXPECT_EQ(k24.mode, 2);
    EXPECT_EQ(k32.mode, 3);
    EXPECT_EQ(BytesPerPixel(k565), 2);
    EXPECT_EQ(BytesPerPixel(k24), 3);
    EXPECT_EQ(BytesPerPixel(k32), 4);
    EXPECT_EQ(BytesPerPixel(eight), 0);
}

TEST(DesktopFormatTest, ConversionsOfTheKeyAndTheFillColour) {
    // The key converts like the colour 255, 0, 143. In 5-6-5 that is 255>>3 = 31 at bit 11
    // (0xF800) plus 143>>3 = 17 (0x11), with green zero, giving 0xF811.
    EXPECT_EQ(KeyValue(k565), 0xF811u);
    EXPECT_EQ(ConvertColour(k565, 255, 0, 143), 0xF811u);
    // In 24- and 32-bit modes the channels are packed without loss, so 10, 20, 30 become 0x0A,
    // 0x14, 0x1E.
    EXPECT_EQ(ConvertColour(k24, 10, 20, 30), 0x0A141Eu);
    EXPECT_EQ(ConvertColour(k32, 10, 20, 30), 0x0A141Eu);
    EXPECT_EQ(KeyValue(k32), 0xFF008Fu);
    EXPECT_EQ(ConvertColour(DesktopFormatFromMasks(8, 0, 0, 0), 1, 2, 3), 0u);
}

TEST(DesktopFormatTest, PixelsRoundTripInEveryMode) {
    for (const DesktopFormat& f : {k565, k555, k24, k32}) {
        // The fourth byte starts at 0x77 so the test can show that 32-bit writes touch only the
        // three colour bytes.
        uint8_t px[4] = {0, 0, 0, 0x77};
        WriteDesktopPixel(f, px, 200, 100, 50);
        int r, g, b;
        ReadDesktopPixel(f, px, r, g, b);
        // Keeping five or six bits loses up to 7 of a channel's value, hence a tolerance of 8 in
        // 16-bit mode only.
        const int tol = f.mode == 1 ? 8 : 0;
        EXPECT_NEAR(r, 200, tol);
        EXPECT_NEAR(g, 100, tol);
        EXPECT_NEAR(b, 50, tol);
        if (f.mode == 3) {
            EXPECT_EQ(px[3], 0x77) << "the fourth byte is left alone";
        }
    }
}

TEST(DesktopFormatTest, WriteBitmap8GoesThroughThePaletteAndStaysInside) {
    // Palette entries are four bytes in blue, green, red, unused order, so byte 2 of an entry is
    // red.
    uint8_t palette[1024] = {};
    palette[4 * 1 + 0] = 143;  // entry 1: the key, BGR0
    palette[4 * 1 + 2] = 255;
    palette[4 * 2 + 1] = 255;  // entry 2: green
    const uint8_t pixels[6] = {1, 2, 0, 2, 1, 1};  // 3 x 2
    std::vector<uint8_t> rows(2 * 2 * 2, 0xEE);       // a 2 x 2 surface of 5-6-5
    // The 3x2 picture goes into a 2x2 destination, so its third column is dropped. Row 0 takes
    // indices 1, 2 and row 1 takes 2, 1.
    WriteBitmap8(k565, {rows.data(), 2, 2, 4}, pixels, palette, 3, 2);
    // Reads a little-endian 16-bit pixel at byte offset y*pitch + x*2.
    auto word = [&](int x, int y) { return rows[y * 4 + x * 2] | (rows[y * 4 + x * 2 + 1] << 8); };
    EXPECT_EQ(word(0, 0), 0xF811);
    EXPECT_EQ(word(1, 0), 0x07E0);
    EXPECT_EQ(word(0, 1), 0x07E0);
    EXPECT_EQ(word(1, 1), 0xF811);
}

TEST(DesktopFormatTest, FadeHalvesOverBlackAndSkipsTheKeyInEveryMode) {
    for (const DesktopFormat& f : {k565, k24, k32}) {
        const int bpp = BytesPerPixel(f);
        std::vector<uint8_t> src(2 * bpp), dst(2 * bpp, 0);
        WriteDesktopPixel(f, src.data(), 200, 100, 64);
        WriteDesktopPixel(f, src.data() + bpp, 255, 0, 143);
        // The second destination pixel is made of multiples of 8 and 4, so it survives 5-6-5
        // exactly and can be compared byte for byte afterwards.
        WriteDesktopPixel(f, dst.data() + bpp, 9 << 3, 9 << 2, 9 << 3);
        std::vector<uint8_t> before = dst;
        // Alpha 128 over a black destination should give source*128/255 in each channel. The key
        // pixel in the source's second slot must leave the destination's second pixel as it was.
        FadeBits(f, 0, 0, 128, {src.data(), 2, 1, 2 * bpp}, {dst.data(), 2, 1, 2 * bpp});
        int r, g, b, sr, sg, sb;
        ReadDesktopPixel(f, dst.data(), r, g, b);
        ReadDesktopPixel(f, src.data(), sr, sg, sb);
        const int tol = f.mode == 1 ? 8 : 0;
        EXPECT_NEAR(r, sr * 128 / 255, tol) << f.mode;
        EXPECT_NEAR(g, sg * 128 / 255, tol) << f.mode;
        EXPECT_NEAR(b, sb * 128 / 255, tol) << f.mode;
        EXPECT_TRUE(std::equal(dst.begin() + bpp, dst.end(), before.begin() + bpp)) << f.mode;
    }
}

TEST(DesktopFormatTest, FadeKeyRangeInTrueColour) {
    struct Case {
        int r, g, b;
        bool transparent;
    } cases[] = {{255, 0, 143, true}, {252, 0, 136, true}, {251, 0, 140, false},
                 {255, 1, 140, false}, {255, 0, 135, false}, {255, 0, 144, false}};
    // The cases bracket the key's range: red down to 252 but not 251, blue from 136 to 143 but not
    // 135 or 144, and green only at 0.
    for (const Case& c : cases) {
        uint8_t px[4] = {};
        WriteDesktopPixel(k32, px, c.r, c.g, c.b);
        EXPECT_EQ(IsFadeTransparent(k32, px), c.transparent) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(DesktopFormatTest, FadeAlphaZeroKeepsAndFullCopies) {
    uint8_t src[4], dst[4];
    // Alpha 0 must keep the destination exactly, and alpha 255 must copy the source exactly, with
    // no rounding at either end.
    for (int alpha : {0, 255}) {
        WriteDesktopPixel(k32, src, 10, 20, 30);
        WriteDesktopPixel(k32, dst, 100, 110, 120);
        FadeBits(k32, 0, 0, alpha, {src, 1, 1, 4}, {dst, 1, 1, 4});
        int r, g, b;
        ReadDesktopPixel(k32, dst, r, g, b);
        EXPECT_EQ(r, alpha ? 10 : 100);
        EXPECT_EQ(g, alpha ? 20 : 110);
        EXPECT_EQ(b, alpha ? 30 : 120);
    }
}

}  // namespace
}  // namespace platform::gfx

namespace platform::gfx {
namespace {

TEST(DesktopFormatTest, MixingSkipsOneIndex) {
    uint8_t palette[1024] = {};
    // Entry 3 holds red 200 and nothing else.
    palette[4 * 3 + 2] = 200;
    const uint8_t pixels[3] = {3, 9, 3};
    uint8_t rows[12];
    for (int i = 0; i < 12; ++i) rows[i] = 0x11;
    // The last argument names a palette index to skip; index 9 is the middle pixel. Each written
    // 32-bit pixel gets the entry's red in its byte 2.
    WriteBitmap8(ReportedDesktopFormat(), {rows, 3, 1, 12}, pixels, palette, 3, 1, 9);
    EXPECT_EQ(rows[2], 200);
    EXPECT_EQ(rows[4], 0x11);
    EXPECT_EQ(rows[6], 0x11) << "the skipped pixel is left as it was";
    EXPECT_EQ(rows[10], 200);
    EXPECT_EQ(rows[3], 0x11) << "the fourth byte is left alone";
}

// Every mode, a palette and picture of every index, a destination narrower
// than the picture and wider rows than its pixels: the bytes are those of
// writing each pixel through its palette entry on its own.
TEST(DesktopFormatTest, WriteBitmap8IsEachPixelWrittenOnItsOwn) {
    uint8_t palette[1024];
    // Consecutive entries step by 37 per byte, so neighbouring entries and channels differ and any
    // mix-up between them shows.
    for (int i = 0; i < 1024; ++i) palette[i] = uint8_t(i * 37 + 11);
    constexpr int kW = 19, kH = 17;
    uint8_t pixels[kW * kH];
    // i*7 wraps past 255, so the picture covers many indices, including the skipped 42 first at i
    // = 6.
    for (int i = 0; i < kW * kH; ++i) pixels[i] = uint8_t(i * 7);
    for (const DesktopFormat& f : {k565, k24, k32})
        for (int skip : {-1, 42}) {
            // The destination is three pixels narrower than the picture and each row carries five
            // spare bytes. Columns past dw and the row padding must keep their 0xEE.
            const int bpp = BytesPerPixel(f), dw = kW - 3, pitch = kW * bpp + 5;
            std::vector<uint8_t> got(size_t(pitch) * kH, 0xEE), want = got;
            WriteBitmap8(f, {got.data(), dw, kH, pitch}, pixels, palette, kW, kH, skip);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < dw; ++x) {
                    const uint8_t index = pixels[y * kW + x];
                    if (index == skip) continue;
                    const uint8_t* e = palette + index * 4;
                    WriteDesktopPixel(f, want.data() + y * pitch + x * bpp, e[2], e[1], e[0]);
                }
            EXPECT_EQ(got, want) << "mode " << f.mode << ", skip " << skip;
        }
}

}  // namespace
}  // namespace platform::gfx
