/*
 * Checks the surface helpers: creating plain surfaces, converting 8-bit palette and 24-bit pixel
 * data, colour keys, faded blits, error text, the desktop pixel format, and the toolbox drawing
 * done through a Canvas. Each test builds small Surfaces with known pixels, calls one routine, and
 * reads pixels back with Get. Failure paths are provoked with SetRefuseLocks and caught through a
 * TraceCapture, which gathers the trace lines written during its life. The desktop-format test
 * reads the global g_desktopFormat, so what it sees depends on the ReadDesktopFormat calls made
 * inside it.
 */
#include "shell/ddsurface.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/gfx/blit.h"
#include "platform/gfx/region.h"
#include "platform/gfx/system.h"
#include "platform/trace.h"
#include "shell/toolbox_draw.h"

using namespace platform::gfx;

namespace {

TEST(DDSurfaceTest, CreatePlainSurfaceReportsFailure) {
    // CreatePlainSurface replaces what the pointer holds. On success it holds a 320-wide surface.
    // A zero size, or a side over kMaxSide, returns an error and leaves the pointer empty even
    // though it held a surface before.
    std::unique_ptr<Surface> s = std::make_unique<Surface>(4, 4);
    EXPECT_EQ(CreatePlainSurface(s, 320, 200), DD_OK);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Width(), 320);
    EXPECT_NE(CreatePlainSurface(s, 0, 200), DD_OK);
    EXPECT_FALSE(s);
    EXPECT_NE(CreatePlainSurface(s, Surface::kMaxSide + 1, 1), DD_OK);
    EXPECT_FALSE(s);
}

TEST(DDSurfaceTest, BuildBitmapSurfaceConvertsAndClips) {
    // The palette has 256 entries of 4 bytes each. Entry 7 holds blue 30, green 20 and red 10,
    // which gives 0x0A141E as 0xRRGGBB.
    uint8_t palette[1024] = {};
    palette[4 * 7 + 0] = 30;
    palette[4 * 7 + 1] = 20;
    palette[4 * 7 + 2] = 10;
    const uint8_t pixels8[6] = {7, 0, 7, 0, 7, 0};
    Surface s(2, 1, kWhite);
    // The 3 by 2 source is cut to the 2 by 1 surface. Pixel (1, 0) reads index 0, whose entry is
    // all zero, so it comes out black.
    BuildBitmapSurface(pixels8, &s, palette, 3, 2);  // larger than the surface
    EXPECT_EQ(s.Get(0, 0), 0x0A141Eu);
    EXPECT_EQ(s.Get(1, 0), 0u);
    // The 24-bit source stores blue, green and red per pixel, so the bytes {3, 2, 1} give
    // 0x010203.
    const uint8_t pixels24[6] = {3, 2, 1, 6, 5, 4};
    BuildBitmapSurface(pixels24, &s, 2, 1);
    EXPECT_EQ(s.Get(0, 0), 0x010203u);
    EXPECT_EQ(s.Get(1, 0), 0x040506u);

    platform::TraceCapture trace;
    // With locks refused, the call writes nothing and logs an error naming the routine.
    s.SetRefuseLocks(true);
    BuildBitmapSurface(pixels24, &s, 2, 1);
    EXPECT_TRUE(trace.Contains("DDLock Error BuildBitmapSurface"));
    // A null destination must return without crashing.
    BuildBitmapSurface(pixels24, nullptr, 2, 1);  // harmless
}

TEST(DDSurfaceTest, ColourKeyIsSetAndRefusedOnNothing) {
    Surface s(2, 2);
    // The RGB key 255, 0, 143 is stored as kKeyPixel.
    EXPECT_EQ(SetSurfaceColourKeyRGB(&s, 255, 0, 143), DD_OK);
    ASSERT_TRUE(s.ColourKey());
    EXPECT_EQ(*s.ColourKey(), kKeyPixel);
    EXPECT_NE(SetSurfaceColourKeyRGB(nullptr, 1, 2, 3), DD_OK);
}

TEST(DDSurfaceTest, BlitFadeBlendsSkipsKeyAndClips) {
    Surface src(4, 4, MakePixel(200, 100, 50));
    src.Set(1, 1, kKeyPixel);
    Surface dst(4, 4, kBlack);
    // A fade of 128 over black scales each channel by 128/255: 200 gives 100, 100 gives 50 and 50
    // gives 25.
    BlitFade(0, 0, 128, &src, &dst);
    EXPECT_EQ(dst.Get(0, 0), MakePixel(200 * 128 / 255, 100 * 128 / 255, 50 * 128 / 255));
    // The key pixel is skipped, so black shows through there.
    EXPECT_EQ(dst.Get(1, 1), kBlack);

    // Partly outside the destination on every side: only the overlap changes.
    for (Point at : {Point{-2, -2}, Point{2, 2}, Point{-3, 3}, Point{3, -3}}) {
        Surface d(4, 4, kBlack);
        // At 255 the fade copies the source unchanged, so each covered pixel must equal its source
        // pixel.
        BlitFade(at.x, at.y, 255, &src, &d);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // A destination pixel is covered when it maps back inside the 4 by 4 source and is
                // not the key pixel at (1, 1).
                bool covered = x - at.x >= 0 && x - at.x < 4 && y - at.y >= 0 && y - at.y < 4 &&
                               !(x - at.x == 1 && y - at.y == 1);
                EXPECT_EQ(d.Get(x, y), covered ? src.Get(x - at.x, y - at.y) : kBlack)
                    << at.x << "," << at.y << " at " << x << "," << y;
            }
    }
    Surface big(100, 100, kWhite);
    // Starting at y 90, the blit falls wholly below the 4-high target, so dst keeps what the first
    // blit left.
    BlitFade(-50, 90, 200, &big, &dst);  // entirely off the bottom: nothing
    EXPECT_EQ(dst.Get(0, 3), MakePixel(200 * 128 / 255, 100 * 128 / 255, 50 * 128 / 255));

    platform::TraceCapture trace;
    // A refused source lock logs "BlitFade1" and a refused target lock logs "BlitFade2", which
    // tells the two failures apart.
    src.SetRefuseLocks(true);
    BlitFade(0, 0, 10, &src, &dst);
    EXPECT_TRUE(trace.Contains("DDLock Error in BlitFade1"));
    src.SetRefuseLocks(false);
    dst.SetRefuseLocks(true);
    BlitFade(0, 0, 10, &src, &dst);
    EXPECT_TRUE(trace.Contains("DDLock Error in BlitFade2"));
}

TEST(DDSurfaceTest, ErrorReportNamesOurErrorsAndUnknownOnes) {
    platform::TraceCapture trace;
    ReportDirectDrawError(DDERR_SURFACELOST, "view.cpp", 42);
    // A code the routine does not recognise is reported as "Unknown Error".
    ReportDirectDrawError(0x8876017C, "blit.cpp", 7);
    ASSERT_EQ(trace.Lines().size(), 2u);
    // Each report is a single trace line with embedded newlines: the error name, then the file and
    // line.
    EXPECT_EQ(trace.Lines()[0], "DirectDraw Error DDERR_SURFACELOST\nin file view.cpp at line 42\n");
    EXPECT_EQ(trace.Lines()[1], "DirectDraw Error Unknown Error\nin file blit.cpp at line 7\n");
}

TEST(ToolboxDrawTest, DividerLinesInTheirColours) {
    // The colours of six parallel lines, listed outward from the divider's start.
    const ColourRef expected[6] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192),
                                   RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 0)};
    Surface s(20, 20, MakePixel(1, 2, 3));
    Canvas dc(s);
    const Pen before = Pen::Solid(RGB(9, 9, 9), 3);
    dc.SelectPen(before);
    // The horizontal divider covers x 2..11, with its six lines on rows 4..9. The vertical one
    // covers y 11..18, on columns 13..18.
    DrawToolboxDivider(&dc, 2, 4, 12, 0, false);
    DrawToolboxDivider(&dc, 13, 11, 0, 19, true);
    // The caller's pen must come back unchanged after drawing.
    EXPECT_EQ(dc.CurrentPen().colour, before.colour);
    EXPECT_EQ(dc.CurrentPen().width, 3);
    for (int o = 0; o < 6; ++o) {
        EXPECT_EQ(ToColourRef(s.Get(2, 4 + o)), expected[o]) << "horizontal " << o;
        EXPECT_EQ(ToColourRef(s.Get(11, 4 + o)), expected[o]) << "horizontal " << o;
        EXPECT_EQ(ToColourRef(s.Get(13 + o, 11)), expected[o]) << "vertical " << o;
        EXPECT_EQ(ToColourRef(s.Get(13 + o, 18)), expected[o]) << "vertical " << o;
    }
    // Column 12 is the end point, and row 10 lies past the six lines. Both must stay untouched.
    EXPECT_EQ(s.Get(12, 4), MakePixel(1, 2, 3)) << "the end point is left out";
    EXPECT_EQ(s.Get(2, 10), MakePixel(1, 2, 3));
}

TEST(ToolboxDrawTest, TransparentBitmapCases) {
    Surface pic(3, 2, MakePixel(10, 20, 30));
    pic.Set(1, 0, kKeyPixel);
    Surface all(3, 2, kKeyPixel);
    Surface none(3, 2, MakePixel(40, 50, 60));
    const Pixel bg = MakePixel(7, 7, 7);

    Surface s(8, 8, bg);
    Canvas dc(s);
    DrawTransparentBitmap(&dc, &none, 1, 1, kKeyColourRef);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Get(1 + x, 1 + y), none.Get(x, y));

    Surface s2(8, 8, bg);
    Canvas dc2(s2);
    // A picture that is all key leaves the target exactly as it was.
    DrawTransparentBitmap(&dc2, &all, 1, 1, kKeyColourRef);
    EXPECT_EQ(s2, Surface(8, 8, bg));

    DrawTransparentBitmap(&dc2, &pic, 1, 1, kKeyColourRef);
    EXPECT_EQ(s2.Get(1, 1), pic.Get(0, 0));
    // The picture's key pixel at (1, 0) lets the background show at (2, 1).
    EXPECT_EQ(s2.Get(2, 1), bg);
    EXPECT_EQ(s2.Get(3, 2), pic.Get(2, 1));

    // A given width and height draw only that part.
    Surface s3(8, 8, bg);
    Canvas dc3(s3);
    // The trailing arguments are height then width, as the in-place test passes c.h and c.w, so
    // this draws 1 row of 2 pixels.
    DrawTransparentBitmap(&dc3, &none, 0, 0, kKeyColourRef, 1, 2);
    EXPECT_EQ(s3.Get(1, 0), none.Get(1, 0));
    EXPECT_EQ(s3.Get(2, 0), bg);
    EXPECT_EQ(s3.Get(0, 1), bg);

    // Off the edge: clipped, nothing outside touched.
    DrawTransparentBitmap(&dc3, &none, 6, 7, kKeyColourRef);
    EXPECT_EQ(s3.Get(7, 7), none.Get(1, 0));
}

}  // namespace

namespace {

TEST(DDSurfaceTest, DesktopFormatIsReadWithItsTrace) {
    platform::TraceCapture trace;
    // Green mask 0x07E0 starts at bit 5, hence greenShift 5. The trace prints the masks in
    // decimal: 0xF800 is 63488, 0x07E0 is 2016 and 0x001F is 31.
    ReadDesktopFormat(16, 0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(g_desktopFormat.mode, 1);
    EXPECT_EQ(g_desktopFormat.greenShift, 5);
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_EQ(trace.Lines()[0], "Desktop pixel format : Red 63488  Green 2016  Blue 31\n");
    // The call without arguments sets mode 3 and adds no trace line.
    ReadDesktopFormat();
    EXPECT_EQ(g_desktopFormat.mode, 3);
    EXPECT_EQ(trace.Lines().size(), 1u);
}

// A size asked past the picture's edge leaves the destination there, and a
// picture over the target's corner writes nothing outside it.
TEST(ToolboxDrawTest, TransparentBitmapPastThePictureKeepsTheDestination) {
    const Pixel bg = MakePixel(7, 8, 9);
    Surface pic(2, 2, MakePixel(50, 60, 70));
    pic.Set(0, 1, kKeyPixel);
    Surface s(6, 6, bg);
    Canvas dc(s);
    // Asking for height 4 and width 3 on a 2 by 2 picture draws only the picture. Its key pixel at
    // (0, 1) leaves (1, 2) as background.
    DrawTransparentBitmap(&dc, &pic, 1, 1, kKeyColourRef, 4, 3);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool picture = x >= 1 && x < 3 && y >= 1 && y < 3 && !(x == 1 && y == 2);
            EXPECT_EQ(s.Get(x, y), picture ? MakePixel(50, 60, 70) : bg) << x << "," << y;
        }
    Surface corner(4, 4, bg);
    Canvas cdc(corner);
    // Placed at (-1, -1), only picture pixel (1, 1) lands inside, at (0, 0). The target pixels
    // beside it map past the picture's edge.
    DrawTransparentBitmap(&cdc, &pic, -1, -1, kKeyColourRef);
    EXPECT_EQ(corner.Get(0, 0), MakePixel(50, 60, 70));
    EXPECT_EQ(corner.Get(1, 0), bg);
    EXPECT_EQ(corner.Get(0, 1), bg);
}

// Drawn in place, the picture gives what the mask technique gives on a copy
// of the area (copied out, masked, copied back through the clip), for
// canvases with an origin, a clip of several rectangles, and pictures over
// the edges.
TEST(ToolboxDrawTest, TransparentBitmapInPlaceIsTheMaskOnACopy) {
    // The reference copies the w by h area at the point's device position, offset by the canvas
    // origin, into a work surface. It then lays non-key picture pixels over it within the
    // picture's size, clears the top byte of every pixel, and copies the result back through
    // DeviceBlt, which applies the clip.
    auto onACopy = [](Canvas& dc, const Surface& pic, int x, int y, int w, int h) {
        Surface work(w, h);
        const Point d = dc.LPtoDP(Point{x, y});
        Blit(work, 0, 0, dc.Target(), Rect::XYWH(d.x + dc.Origin().x, d.y + dc.Origin().y, w, h));
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const bool fromPicture =
                    row < pic.Height() && col < pic.Width() && pic.Get(col, row) != kKeyPixel;
                work.Set(col, row,
                         (fromPicture ? pic.Get(col, row) : work.Get(col, row)) & 0xFFFFFF);
            }
        dc.DeviceBlt(d.x, d.y, work, Rect::XYWH(0, 0, w, h));
    };
    Surface pic(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            pic.Set(x, y,
                    (x + y) % 3 == 0 ? kKeyPixel : MakePixel(10 * x, 20 * y, 99) | 0xFF000000u);
    Region twoRects(Rect{2, 1, 9, 6});
    twoRects.Union(Region(Rect{6, 4, 12, 10}));
    struct Case {
        Point origin;
        std::optional<Region> visible;
        int x, y, w, h;
    };
    const Case cases[] = {
        {{0, 0}, std::nullopt, 3, 2, -1, -1},    // plain
        {{0, 0}, std::nullopt, -2, -1, -1, -1},  // over the top left corner
        {{0, 0}, std::nullopt, 9, 8, 7, 6},      // larger than the picture, over the far corner
        {{3, 2}, std::nullopt, 1, 1, -1, -1},    // a canvas with an origin
        {{0, 0}, twoRects, 4, 2, 6, 6},          // a clip of two rectangles
        {{2, 1}, twoRects, 3, 3, -1, -1},        // both
    };
    for (const Case& c : cases) {
        Surface a(12, 10), b(12, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) a.Set(x, y, MakePixel(x, y, 7) | 0x7F000000u);
        b = a;
        Canvas inPlace(a, c.origin, c.visible), copied(b, c.origin, c.visible);
        DrawTransparentBitmap(&inPlace, &pic, c.x, c.y, kKeyColourRef, c.h, c.w);
        // A width or height of -1 means the picture's own size.
        onACopy(copied, pic, c.x, c.y, c.w == -1 ? pic.Width() : c.w,
                c.h == -1 ? pic.Height() : c.h);
        EXPECT_TRUE(a == b) << "drawn at " << c.x << "," << c.y << " on a canvas at " << c.origin.x
                            << "," << c.origin.y;
    }
    // Over itself: read whole before it is written.
    Surface self = pic;
    Surface expected = pic;
    Canvas selfDc(self), expectedDc(expected);
    DrawTransparentBitmap(&selfDc, &self, 1, 1, kKeyColourRef);
    onACopy(expectedDc, pic, 1, 1, pic.Width(), pic.Height());
    EXPECT_TRUE(self == expected);
}

TEST(ToolboxDrawTest, TransparentBitmapLandsPixelForPixelWhenPrinting) {
    Surface page(200, 200, MakePixel(7, 7, 7));
    Canvas dc(page);
    // A window of 100 on a viewport of 200 doubles logical units, so logical (10, 10) lands at
    // device (20, 20). The picture still covers only the 4 by 4 device pixels 20..23 and is not
    // stretched.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({100, 100});
    dc.SetViewportExt({200, 200});
    Surface pic(4, 4, MakePixel(1, 2, 3));
    DrawTransparentBitmap(&dc, &pic, 10, 10, kKeyColourRef);
    EXPECT_EQ(page.Get(20, 20), MakePixel(1, 2, 3));
    EXPECT_EQ(page.Get(23, 23), MakePixel(1, 2, 3));
    EXPECT_EQ(page.Get(24, 24), MakePixel(7, 7, 7));
}

TEST(CanvasPolylineTest, ThickPolylinesAndPolygonOutlines) {
    Surface s(30, 30, kBlack);
    Canvas dc(s);
    dc.SelectPen(Pen::Solid(RGB(255, 255, 255), 1));
    dc.Polyline({{2, 2}, {12, 2}, {12, 12}});
    EXPECT_EQ(s.Get(2, 2), kWhite);
    EXPECT_EQ(s.Get(12, 2), kWhite);
    EXPECT_EQ(s.Get(12, 11), kWhite);
    // As with lines, the final point of an open polyline is not drawn.
    EXPECT_EQ(s.Get(12, 12), kBlack) << "the last point is left out";
    dc.SelectPen(Pen::Solid(RGB(255, 0, 0), 2));
    dc.SelectBrush(Brush::None());
    // Without a brush only the outline is drawn, so the inside at (20, 20) stays black.
    dc.Polygon({{15, 15}, {25, 15}, {25, 25}, {15, 25}});
    EXPECT_EQ(s.Get(20, 15), 0xFF0000u);
    EXPECT_EQ(s.Get(20, 14), 0xFF0000u) << "a 2-pixel pen covers both sides of the line";
    EXPECT_EQ(s.Get(20, 20), kBlack);
    EXPECT_EQ(s.Get(15, 25), 0xFF0000u) << "a polygon closes itself";
}

}  // namespace
