/*
 * Tests the in-memory Surface and the functions that copy between surfaces: plain and raster-op
 * blits, keyed blits, stretching, mask making and integer scaling. Each test builds small surfaces
 * and fills them with flat colours or the Pattern gradient. It then runs one operation and reads
 * single pixels with Get. The expected values are worked out from the coordinates, so they also
 * serve as examples of how clipping and sampling behave.
 */
#include <gtest/gtest.h>

#include "platform/gfx/blit.h"

namespace platform::gfx {
namespace {

// Each pixel gets its colour from its own coordinates, red x*10 and green y*10. The sizes used
// here keep both under 256, so every pixel differs and a misplaced copy shows.
Surface Pattern(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Set(x, y, MakePixel(x * 10, y * 10, 7));
    return s;
}

TEST(SurfaceTest, MakeRefusesBadSizesAndOutsideAccessIsHarmless) {
    // Zero, negative and oversized sides give an empty result instead of a surface.
    EXPECT_FALSE(Surface::Make(0, 10));
    EXPECT_FALSE(Surface::Make(10, -1));
    EXPECT_FALSE(Surface::Make(Surface::kMaxSide + 1, 1));
    auto s = Surface::Make(3, 2, 0x123456);
    ASSERT_TRUE(s);
    // Writes outside the surface are dropped, and reads outside it return kBlack rather than
    // failing.
    s->Set(-1, 0, kWhite);
    s->Set(3, 1, kWhite);
    EXPECT_EQ(s->Get(5, 5), kBlack);
    EXPECT_EQ(s->Get(2, 1), 0x123456u);
    // A Rect is left, top, right, bottom, with right and bottom exclusive. This one clips to x
    // 0..1 of row 0, so (1,0) turns white while (2,0) and row 1 keep the fill.
    s->FillRect({-5, -5, 2, 1}, kWhite);
    EXPECT_EQ(s->Get(1, 0), kWhite);
    EXPECT_EQ(s->Get(2, 0), 0x123456u);
    EXPECT_EQ(s->Get(0, 1), 0x123456u);
}

TEST(SurfaceTest, LockGivesRowsAndCanBeRefused) {
    Surface s(4, 3);
    auto bits = s.Lock();
    ASSERT_TRUE(bits);
    // Four pixels of four bytes each give a 16-byte row.
    EXPECT_EQ(bits->pitch, 16);
    bits->bits[bits->pitch * 2 + 4] = 0x55;  // blue of (1, 2)
    EXPECT_EQ(s.Get(1, 2), 0x000055u);
    // Lock returns an empty result once locks are refused, and also on a default-constructed
    // surface.
    s.SetRefuseLocks(true);
    EXPECT_FALSE(s.Lock());
    EXPECT_FALSE(Surface().Lock());
}

TEST(BlitTest, RasterOperations) {
    struct Case {
        RasterOp op;
        Pixel expected;
    } cases[] = {
        {RasterOp::SrcCopy, 0x0F0F00},  {RasterOp::SrcAnd, 0x0F0000},
        {RasterOp::SrcPaint, 0xFF0F00}, {RasterOp::SrcInvert, 0xF00F00},
        {RasterOp::NotSrcCopy, 0xF0F0FF}, {RasterOp::DstInvert, 0x00FFFF},
    };
    // At pixel (1,1), with dst 0xFF0000 and src 0x0F0F00: AND gives 0x0F0000, OR gives 0xFF0F00,
    // XOR gives 0xF00F00, NOT src gives 0xF0F0FF and NOT dst gives 0x00FFFF, all within 24 bits.
    for (const Case& c : cases) {
        Surface dst(2, 2, 0xFF0000);
        Surface src(2, 2, 0x0F0F00);
        Blit(dst, 0, 0, src, src.Bounds(), c.op);
        EXPECT_EQ(dst.Get(1, 1), c.expected) << std::hex << static_cast<uint32_t>(c.op);
    }
}

TEST(BlitTest, ClipsAtEveryEdgeOfBothSurfaces) {
    Surface src = Pattern(10, 10);
    Surface dst(8, 8, kWhite);
    // Source rectangle hangs off the source's top-left; destination off its right.
    Blit(dst, 5, 5, src, {-2, -2, 6, 6});
    // (5,5) gets source (-2,-2): nothing there, so the copy starts at dst (7,7).
    EXPECT_EQ(dst.Get(6, 6), kWhite);
    // Trimming the source rectangle by two on its top and left moves the destination start from
    // (5,5) to (7,7). The 8-wide destination then has room for one pixel only.
    EXPECT_EQ(dst.Get(7, 7), src.Get(0, 0));
    Surface dst2(8, 8, kWhite);
    // A negative destination origin skips the first 3 columns and 4 rows of the source, so dst
    // (0,0) reads src (3,4) and the last source pixel (9,9) lands at (6,5).
    Blit(dst2, -3, -4, src, src.Bounds());
    EXPECT_EQ(dst2.Get(0, 0), src.Get(3, 4));
    EXPECT_EQ(dst2.Get(6, 5), src.Get(9, 9));
    EXPECT_EQ(dst2.Get(7, 7), kWhite);
    Surface dst3(8, 8, kWhite);
    // The trailing rectangle clips the destination to x and y 2..3, so the pixels on either side
    // keep their white.
    Blit(dst3, 0, 0, src, src.Bounds(), RasterOp::SrcCopy, {2, 2, 4, 4});
    EXPECT_EQ(dst3.Get(1, 1), kWhite);
    EXPECT_EQ(dst3.Get(2, 3), src.Get(2, 3));
    EXPECT_EQ(dst3.Get(4, 4), kWhite);
}

// Strips of every width a wipe or a label uses, between surfaces of other
// widths: each pixel lands where copying it on its own would put it.
TEST(BlitTest, CopyOfEveryNarrowWidthIsPixelByPixel) {
    const Surface src = Pattern(23, 9);
    // Each width is taken from the source's left edge, its middle and flush against its right
    // edge. It is pasted flush against the destination's right edge, at x 17-width.
    for (int width = 1; width <= 12; ++width)
        for (int left : {0, 5, 23 - width}) {
            Surface got(17, 11, kWhite), want(17, 11, kWhite);
            const Rect from{left, 1, left + width, 8};
            Blit(got, 17 - width, 2, src, from);
            for (int y = from.top; y < from.bottom; ++y)
                for (int x = from.left; x < from.right; ++x)
                    want.Set(17 - width + (x - from.left), 2 + (y - from.top), src.Get(x, y));
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 17; ++x)
                    ASSERT_EQ(got.Get(x, y), want.Get(x, y))
                        << "width " << width << ", from " << left << ", at " << x << "," << y;
        }
}

TEST(BlitTest, OverlappingCopyWithinOneSurface) {
    Surface s = Pattern(6, 6);
    Surface ref = s;
    // Source and destination overlap, shifted one pixel down and right. The result must match the
    // untouched copy ref, which a copy that read already-overwritten pixels would not.
    Blit(s, 1, 1, s, {0, 0, 5, 5});
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 6; ++x) EXPECT_EQ(s.Get(x, y), ref.Get(x - 1, y - 1));
}

TEST(BlitTest, KeyedBlitLeavesKeyPixelsOut) {
    Surface src(3, 1, kKeyPixel);
    src.Set(1, 0, 0x102030);
    Surface dst(3, 1, kWhite);
    // Only the middle pixel differs from the key, so only it is written.
    BlitKeyed(dst, 0, 0, src, src.Bounds(), kKeyPixel);
    EXPECT_EQ(dst.Get(0, 0), kWhite);
    EXPECT_EQ(dst.Get(1, 0), 0x102030u);
    EXPECT_EQ(dst.Get(2, 0), kWhite);
}

TEST(BlitTest, StretchDoublesAndHalves) {
    Surface src = Pattern(2, 2);
    Surface big(4, 4);
    // Doubling turns each source pixel into a 2x2 block. Halving 4x4 down to 1x1 then takes the
    // top-left block, src (0,0).
    StretchBlit(big, big.Bounds(), src, src.Bounds());
    EXPECT_EQ(big.Get(0, 0), src.Get(0, 0));
    EXPECT_EQ(big.Get(1, 1), src.Get(0, 0));
    EXPECT_EQ(big.Get(2, 1), src.Get(1, 0));
    EXPECT_EQ(big.Get(3, 3), src.Get(1, 1));
    Surface small(1, 1);
    StretchBlit(small, small.Bounds(), big, big.Bounds());
    EXPECT_EQ(small.Get(0, 0), src.Get(0, 0));
    // Keyed stretch and an empty target.
    Surface keyed(2, 1, kKeyPixel);
    Surface dst(4, 1, kWhite);
    // The source is all key, so the stretch writes nothing and dst stays white.
    StretchBlit(dst, dst.Bounds(), keyed, keyed.Bounds(), kKeyPixel);
    EXPECT_EQ(dst.Get(3, 0), kWhite);
    // This target's right edge (1) is less than its left edge (2), so it is empty and nothing is
    // drawn.
    StretchBlit(dst, {2, 0, 1, 1}, src, src.Bounds());
    EXPECT_EQ(dst.Get(1, 0), kWhite);
}

TEST(BlitTest, MaskIsWhiteWhereKeyed) {
    Surface src(2, 1, kKeyPixel);
    src.Set(0, 0, 0x010101);
    // The mask is black where the source has real colour and white where it holds the key.
    Surface m = MakeMask(src, kKeyPixel);
    EXPECT_EQ(m.Get(0, 0), kBlack);
    EXPECT_EQ(m.Get(1, 0), kWhite);
}

}  // namespace
}  // namespace platform::gfx

namespace platform::gfx {
namespace {

TEST(BlitTest, IntegerScalingMakesSharpBlocksAndClips) {
    Surface src(2, 2);
    src.Set(0, 0, 1);
    src.Set(1, 0, 2);
    src.Set(0, 1, 3);
    src.Set(1, 1, 4);
    Surface dst(7, 7, kWhite);
    // Each source pixel becomes a 3x3 block starting at (1,1): src (0,0) covers x 1..3 and src
    // (1,0) covers x 4..6. So (3,3) is 1, (4,3) is 2 and (6,6) is 4.
    ScaleInteger(dst, 1, 1, src, 3);
    EXPECT_EQ(dst.Get(0, 0), kWhite);
    EXPECT_EQ(dst.Get(1, 1), 1u);
    EXPECT_EQ(dst.Get(3, 3), 1u);
    EXPECT_EQ(dst.Get(4, 3), 2u);
    EXPECT_EQ(dst.Get(6, 6), 4u);
    Surface small(3, 3, kWhite);
    // At scale 2 from (-1,-1), the first block loses its top row and left column. That leaves
    // value 1 at (0,0), then 2 at (1,0) and 4 at (2,2).
    ScaleInteger(small, -1, -1, src, 2);
    EXPECT_EQ(small.Get(0, 0), 1u);
    EXPECT_EQ(small.Get(1, 0), 2u);
    EXPECT_EQ(small.Get(2, 2), 4u);
}

}  // namespace
}  // namespace platform::gfx
