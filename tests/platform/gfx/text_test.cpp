/*
 * Tests text through Font and Canvas: how requested face names map to font families, how heights,
 * weights and points become metrics, and how TextOut and DrawText place, wrap, clip, align and
 * colour glyphs on a Surface. Most tests draw text on a flat background and use Inked to find the
 * bounding box of the changed pixels. That box is then compared with Measure, Advance, Metrics or
 * the height DrawText reports. A Canvas is built over a Surface and takes a font from SelectFont;
 * a new canvas starts with a system font. SetBkMode, SetTextColor, SetTextAlign and the
 * mapping-mode setters change how later TextOut and DrawText calls draw.
 */
#include <gtest/gtest.h>

#include "platform/gfx/canvas.h"
#include "platform/gfx/pixelformat.h"

namespace platform::gfx {
namespace {

// Grows a rectangle over every pixel that differs from bg, starting from an empty Rect. A surface
// with no ink therefore gives Rect{} back, which the measuring test relies on.
Rect Inked(const Surface& s, Pixel bg) {
    Rect r;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Get(x, y) != bg) r = r.Union(Rect::XYWH(x, y, 1, 1));
    return r;
}

TEST(FontTest, FaceMap) {
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},  {"SSerife", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},    {"Haettenschweiler", "Liberation Sans Narrow"},
        {"Arial Black", "DejaVu Sans"},        {"AriBlk", "DejaVu Sans"},
        {"Wingdings", "Liberation Sans"},      {"", "Liberation Sans"},
    };
    // Lookup ignores case, and unknown or empty names fall back to Liberation Sans.
    for (const Case& c : cases) EXPECT_EQ(FaceFor(c.face).family, c.family) << c.face;
    // Of the faces checked, smallestEight is set for the two MS Sans Serif names, and
    // condensedHeavy for Haettenschweiler.
    EXPECT_TRUE(FaceFor("SSerife").smallestEight);
    EXPECT_TRUE(FaceFor("MS Sans Serif").smallestEight);
    EXPECT_FALSE(FaceFor("Arial").smallestEight);
    EXPECT_TRUE(FaceFor("Haettenschweiler").condensedHeavy);
    // The extra-condensed display face is always heavy and keeps its narrow
    // set: the narrow face's bold, narrower than the wide heavy face.
    const std::string line = "TRANSFER TICKER";
    // Asked for at weight 400, the display face still loads the narrow face's bold file. Its line
    // also measures narrower than Arial Black's.
    const auto display = Font::Create("Haettenschweiler", -16, 400);
    EXPECT_EQ(display->File(), Font::Create("Arial Narrow", -16, 700)->File());
    EXPECT_NE(display->File(), Font::Create("Arial Narrow", -16, 400)->File());
    EXPECT_LT(display->Measure(line), Font::Create("Arial Black", -16, 400)->Measure(line));
}

TEST(FontTest, EveryMappedFaceDrawsAtItsPlace) {
    for (const char* face : {"Arial", "MS Sans Serif", "Arial Narrow", "Times New Roman", "Courier New",
                             "Haettenschweiler", "Arial Black", "AriBlk", "SSerife"}) {
        // PointsToHeight(12) is -16, an em of 16 pixels.
        auto font = Font::Create(face, PointsToHeight(12), 400);
        ASSERT_TRUE(font) << face;
        Surface s(200, 40, kBlack);
        Canvas c(s);
        c.SelectFont(font);
        c.SetBkMode(TRANSPARENT);
        c.SetTextColor(RGB(255, 255, 255));
        c.TextOut(10, 5, "Hl");
        Rect ink = Inked(s, kBlack);
        ASSERT_FALSE(ink.IsEmpty()) << face;
        // The 'H' starts near the pen; its top is near the cell's top.
        EXPECT_NEAR(ink.left, 11, 2) << face;
        // The cell starts at y 5. Capital ink starts below it by the internal leading, within 3,
        // and ends by the baseline at 5 + ascent, allowing one pixel.
        EXPECT_NEAR(ink.top, 5 + font->Metrics().internalLeading, 3) << face;
        EXPECT_LE(ink.bottom, 5 + font->Metrics().ascent + 1) << face;
        // The right edge of the ink sits near the pen plus the measured advance, within 3 pixels.
        EXPECT_NEAR(ink.right, 10 + font->Measure("Hl"), 3) << face;
    }
}

TEST(FontTest, HeightSignRulesAndTheSmallestBitmapSize) {
    // A negative height asks for the em, and the cell adds the internal leading to it: 16 + 2 =
    // 18.
    auto em = Font::Create("Arial", -16);
    EXPECT_EQ(em->Metrics().height, 18) << "an em of 16 has an 18-pixel cell";
    EXPECT_EQ(em->Metrics().internalLeading, 2);
    auto cell = Font::Create("Arial Black", 20, 600);
    EXPECT_EQ(cell->Metrics().height, 20) << "a positive height is the cell";
    EXPECT_EQ(cell->Metrics().ascent + cell->Metrics().descent, 20);
    // MS Sans Serif and its SSerife name give a 13-pixel cell whether asked for 8, 10 or -11.
    EXPECT_EQ(Font::Create("MS Sans Serif", 8)->Metrics().height, 13);
    EXPECT_EQ(Font::Create("SSerife", 10)->Metrics().height, 13);
    EXPECT_EQ(Font::Create("MS Sans Serif", PointsToHeight(8))->Metrics().height, 13);
    EXPECT_EQ(Font::Create("Arial", 8)->Metrics().height, 8) << "other faces go as small as asked";
    // PointsToHeight is the negative of points*96/72, rounded. 8 points gives 10.67, which rounds
    // to 11, and 12 points gives exactly 16.
    EXPECT_EQ(PointsToHeight(8), -11);
    EXPECT_EQ(PointsToHeight(12), -16);
    // MulDiv rounds to nearest symmetrically for both signs, and a zero divisor returns -1.
    EXPECT_EQ(MulDiv(10, 96, 72), 13);
    EXPECT_EQ(MulDiv(-10, 96, 72), -13);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    // Bold from 600 on: heavier ink.
    auto inkOf = [](int weight) {
        Surface s(100, 30, kBlack);
        Canvas c(s);
        c.SelectFont(Font::Create("Arial", -16, weight));
        c.SetTextColor(RGB(255, 255, 255));
        c.TextOut(2, 2, "Mmmm");
        int sum = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x) sum += PixelR(s.Get(x, y));
        return sum;
    };
    // Weights below 600 draw identically to 400. From 600 up, a file whose name contains "Bold" is
    // chosen.
    EXPECT_EQ(inkOf(400), inkOf(599));
    EXPECT_GT(inkOf(600), inkOf(400));
    EXPECT_NE(Font::Create("Arial", -16, 600)->File().find("Bold"), std::string::npos);
    EXPECT_EQ(Font::Create("Arial", -16, 599)->File().find("Bold"), std::string::npos);
}

TEST(FontTest, Windows1252TextDraws) {
    auto font = Font::Create("Arial", -16);
    // Bytes above 0x7F are drawn as Windows-1252 characters, and 0xA3, 0xE9 and 0x80 each have a
    // non-zero advance.
    EXPECT_GT(font->Advance(0xA3), 0) << "the pound sign";
    EXPECT_GT(font->Advance(0xE9), 0);
    EXPECT_GT(font->Advance(0x80), 0) << "the euro sign";
    // Measuring the two bytes gives exactly the sum of their own advances.
    EXPECT_EQ(font->Measure("\xA3" "5"), font->Advance(0xA3) + font->Advance('5'));
}

TEST(TextTest, AlignmentAndOpaqueBackground) {
    auto font = Font::Create("Arial", -16);
    const int w = font->Measure("Goal");
    struct Case {
        unsigned align;
        int expectedLeft;
    } cases[] = {{TA_LEFT, 100}, {TA_RIGHT, 100 - w}, {TA_CENTER, 100 - w / 2}};
    // The background mode defaults to opaque, so with a blue background the inked box is the text
    // cell itself. Its left edge shows the alignment, its top is y and its height is the cell
    // height. TA_RIGHT ends the cell at x 100 and TA_CENTER centres it there, with w/2 rounded
    // down.
    for (const Case& c : cases) {
        Surface s(200, 60, kBlack);
        Canvas dc(s);
        dc.SelectFont(font);
        dc.SetTextAlign(c.align);
        dc.SetBkColor(RGB(0, 0, 255));
        dc.TextOut(100, 10, "Goal");
        Rect bk = Inked(s, kBlack);
        EXPECT_EQ(bk.left, c.expectedLeft) << c.align;
        EXPECT_EQ(bk.top, 10);
        EXPECT_EQ(bk.Height(), font->Metrics().height);
    }
    Surface s(200, 60, kBlack);
    Canvas dc(s);
    dc.SelectFont(font);
    // With TA_BASELINE, the y given is the baseline, so the H's ink ends within a pixel of row 40.
    dc.SetTextAlign(TA_BASELINE);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 40, "H");
    EXPECT_NEAR(Inked(s, kBlack).bottom, 40, 1);
}

TEST(TextTest, WrappedDrawingAndMeasuring) {
    auto font = Font::Create("Arial Narrow", -14);
    Surface s(300, 200, kBlack);
    Canvas dc(s);
    dc.SelectFont(font);
    const std::string text = "Nobody has caught my eye in training at the moment boss.";
    // The rectangle is 100 wide with zero height. DT_CALCRECT returns the wrapped height, moves
    // bottom to match and draws nothing.
    Rect r{10, 10, 110, 10};
    const int h = dc.DrawText(text, r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    const int lh = font->Metrics().height;
    // The height is a whole number of cell heights, and this sentence needs at least three lines
    // in 100 pixels.
    EXPECT_EQ(h % lh, 0);
    EXPECT_GE(h / lh, 3);
    EXPECT_EQ(r.bottom, 10 + h);
    EXPECT_EQ(Inked(s, kBlack), Rect{}) << "measuring draws nothing";
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    Rect box{10, 10, 110, 200};
    // Drawing at the same width reports the same height. The ink stays inside the box's sides and
    // ends within its last line.
    EXPECT_EQ(dc.DrawText(text, box, DT_WORDBREAK | DT_NOPREFIX), h);
    Rect ink = Inked(s, kBlack);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 110);
    EXPECT_LE(ink.bottom, 10 + h);
    EXPECT_GT(ink.bottom, 10 + h - lh);
    // A clipped single line stays in its box; with no clip it runs out.
    Surface t(300, 40, kBlack);
    Canvas dt(t);
    dt.SelectFont(font);
    dt.SetTextColor(RGB(255, 255, 255));
    dt.SetBkMode(TRANSPARENT);
    Rect narrow{0, 0, 30, 20};
    // The narrow box clips a single line at x 30, while DT_NOCLIP lets the same line run past x
    // 100.
    dt.DrawText(text, narrow, DT_SINGLELINE);
    EXPECT_LE(Inked(t, kBlack).right, 30);
    dt.DrawText(text, narrow, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Inked(t, kBlack).right, 100);
    // Centred lines and the prefix rule.
    Rect calc{0, 0, 300, 0};
    // Without DT_NOPREFIX the ampersand is taken as a prefix marker and is not measured, so
    // "&Save" is as wide as "Save".
    dt.DrawText("&Save", calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.Width(), font->Measure("Save"));
    Rect calc2{0, 0, 300, 0};
    dt.DrawText("&Save", calc2, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(calc2.Width(), font->Measure("&Save"));
}

TEST(TextTest, WrappedTextBreaksAtEachLineEndAndKeepsEmptyLines) {
    auto font = Font::Create("Arial Narrow", -14);
    ASSERT_TRUE(font);
    const int lh = font->Metrics().height;
    Surface s(400, 200, kBlack);
    Canvas dc(s);
    dc.SelectFont(font);
    struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"One short paragraph.", 1},
        // A CR LF pair is one break, not two; two pairs leave an empty line.
        {"First line.\r\nSecond line.", 2},
        {"First paragraph.\r\n\r\nSecond paragraph.", 3},
        {"A\r\n\r\nB\r\n\r\nC", 5},
        {"Lone feeds\nbreak too.", 2},
        {"A break after spaces   \r\nstill one.", 2},
    };
    // With 380 pixels for these short lines, each expected count comes from the breaks alone. A CR
    // LF pair counts as one break, a lone LF as one, and trailing spaces before a break add
    // nothing.
    for (const Case& c : cases) {
        Rect r{0, 0, 380, 0};
        EXPECT_EQ(dc.DrawText(c.text, r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX), c.lines * lh) << c.text;
    }
    // The line after the empty one is drawn two lines down, at the left edge.
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    Rect box{10, 10, 390, 190};
    dc.DrawText("Top\r\n\r\nBottom", box, DT_WORDBREAK | DT_NOPREFIX);
    // The second line's band, from 10 + lh to 10 + 2*lh, must stay black across the whole surface.
    for (int y = 10 + lh; y < 10 + 2 * lh; ++y)
        for (int x = 0; x < 400; ++x) EXPECT_EQ(s.Get(x, y), kBlack) << "the empty line stays empty at y " << y;
    Rect ink = Inked(s, kBlack);
    // "Bottom" lands on the third line and starts at the box's left edge, x 10.
    EXPECT_GT(ink.bottom, 10 + 2 * lh);
    EXPECT_LE(ink.bottom, 10 + 3 * lh);
    EXPECT_LT(ink.left, 14);
    // Single-line drawing ignores the breaks.
    Rect one{0, 0, 380, 0};
    // DT_SINGLELINE does not break at CR LF, so the height is one line.
    EXPECT_EQ(dc.DrawText("A\r\nB", one, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX), lh);
}

// A line whose last glyph inks past its advance (the newspaper's "**" at
// the right edge) breaks before that word rather than inking past the box.
TEST(TextTest, AWrappedLineKeepsItsLastGlyphsInkInsideTheBox) {
    auto font = Font::Create("Arial", -13);
    int overhanging = -1;
    // Finds the first printable ASCII glyph whose ink reaches past its advance; the test needs the
    // face to have one.
    for (int c = 33; c < 127 && overhanging < 0; ++c)
        if (font->InkOverhang(static_cast<uint8_t>(c)) > 0) overhanging = c;
    ASSERT_GE(overhanging, 0) << "no glyph of the face inks past its advance";
    Surface s(300, 100, kBlack);
    Canvas dc(s);
    dc.SelectFont(font);
    const std::string last(2, static_cast<char>(overhanging));
    const std::string text = "News " + last;
    const int lh = font->Metrics().height;
    // Wide enough by advances alone, not for the last glyph's ink: two lines.
    Rect tight{0, 0, font->Measure(text), 0};
    EXPECT_EQ(dc.DrawText(text, tight, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX), 2 * lh) << last;
    Rect roomy{0, 0, font->Measure(text) + font->InkOverhang(static_cast<uint8_t>(overhanging)), 0};
    EXPECT_EQ(dc.DrawText(text, roomy, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX), lh) << last;
}

// How far a text's ink reaches below its baseline is what its lowest glyph
// draws there: nothing for capitals, a comma's or a Q's tail, in each face.
TEST(TextTest, InkDepthIsTheDeepestTailDrawnBelowTheBaseline) {
    for (const char* face : {"Arial", "Haettenschweiler", "Times New Roman"})
        for (int height : {-12, -31}) {
            SCOPED_TRACE(testing::Message() << face << " " << height);
            auto font = Font::Create(face, height, 700);
            // Draws the text with its cell top at y 4 and counts the rows from the baseline (4 +
            // ascent) down to the lowest inked row. It returns 0 when nothing hangs below.
            auto deepest = [&](const std::string& text) {
                Surface s(400, 80, kBlack);
                Canvas dc(s);
                dc.SelectFont(font);
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextColor(RGB(255, 255, 255));
                dc.TextOut(4, 4, text);
                int last = -1;
                for (int y = 0; y < s.Height(); ++y)
                    for (int x = 0; x < s.Width(); ++x)
                        if (s.Get(x, y) != kBlack) last = y;
                return last + 1 - (4 + font->Metrics().ascent);
            };
            // Capitals and the empty string reach nowhere below the baseline.
            EXPECT_EQ(font->InkDepth("HEADLINE"), 0);
            EXPECT_EQ(font->InkDepth(""), 0);
            for (const std::string text : {"ATHLETIC, 5 - 0", "QUEENS", "HE; J"}) {
                EXPECT_GT(font->InkDepth(text), 0) << text;
                EXPECT_EQ(font->InkDepth(text), deepest(text)) << text;
            }
            // For a mixed text, the depth is the deeper of its tails, here the comma's or the Q's.
            EXPECT_EQ(font->InkDepth("HEADLINE, Q"), std::max(font->InkDepth(","), font->InkDepth("Q")));
        }
}

TEST(TextTest, NeverBlendsWithTheKeyColour) {
    const DesktopFormat k565 = DesktopFormatFromMasks(16, 0xF800, 0x07E0, 0x001F);
    // Bold italic text drawn over the key must never mix with it. Every non-key pixel must be
    // exactly the text colour, so edge pixels are either drawn fully or left as key.
    for (ColourRef colour : {RGB(255, 255, 255), RGB(255, 0, 0), RGB(250, 10, 150), RGB(0, 0, 0)}) {
        Surface s(240, 40, kKeyPixel);
        Canvas dc(s);
        dc.SelectFont(Font::Create("Times New Roman", -22, 700, true));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(colour);
        dc.TextOut(4, 4, "Keyed & anti-aliased");
        int text = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                Pixel p = s.Get(x, y);
                if (p == kKeyPixel) continue;
                ++text;
                // Unless the text colour is the key itself, no drawn pixel may convert to the
                // 16-bit key value 0xF811 either.
                if (ToPixel(colour) != kKeyPixel) {
                    EXPECT_NE(ConvertColour(k565, PixelR(p), PixelG(p), PixelB(p)), 0xF811u) << x << "," << y;
                }
                EXPECT_EQ(p, ToPixel(colour)) << "over the key a glyph pixel is the text colour or nothing";
            }
        EXPECT_GT(text, 100);
    }
    // Over other colours the edges are blended.
    Surface s(100, 40, kBlack);
    Canvas dc(s);
    dc.SelectFont(Font::Create("Arial", -22));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(4, 4, "Ocean");
    int grey = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) grey += s.Get(x, y) != kBlack && s.Get(x, y) != kWhite;
    // Over black, the same drawing does blend, leaving more than ten pixels that are neither black
    // nor white.
    EXPECT_GT(grey, 10);
}

TEST(TextTest, UnderlineAndMetricsThroughTheCanvas) {
    Surface s(100, 30, kBlack);
    Canvas dc(s);
    // The font here draws an underline one row below the baseline. It is checked at x
    // Advance('a')+1, inside the space, to show it continues under blanks.
    auto f = Font::Create("Arial", -14, 400, false, true);
    dc.SelectFont(f);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(0, 0, "a b");
    const int y = f->Metrics().ascent + 1;
    EXPECT_EQ(s.Get(f->Advance('a') + 1, y), kWhite) << "the underline runs under the space";
    // In the default mapping, the canvas's extent and metrics equal the selected font's own
    // figures.
    EXPECT_EQ(dc.GetTextExtent("a b").cx, f->Measure("a b"));
    EXPECT_EQ(dc.GetTextMetrics().height, f->Metrics().height);
    Canvas fresh(s);
    // A canvas with no font selected still reports a non-zero cell height.
    EXPECT_GT(fresh.GetTextMetrics().height, 0) << "a new canvas has the system font";
}

}  // namespace
}  // namespace platform::gfx

namespace platform::gfx {
namespace {

TEST(TextTest, PrintingMapModeScalesTheFont) {
    // 100 logical units across 600 pixels: a 10-unit font is 60 pixels tall.
    Surface s(600, 470, kWhite);
    Canvas dc(s);
    // A window of 100x100 and a viewport of 600x-470 from origin y 470 scale x by 6 and y by -4.7,
    // so logical y grows upwards from the bottom edge.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({100, 100});
    dc.SetViewportExt({600, -470});
    dc.SetViewportOrg({0, 470});
    dc.SelectFont(Font::Create("Arial", -10));
    const TextMetrics m = dc.GetTextMetrics();
    // Metrics and extents come back in logical units, so the height stays about 11 even though the
    // glyphs are drawn scaled.
    EXPECT_NEAR(m.height, 11, 1) << "metrics come back in logical units";
    const Size ext = dc.GetTextExtent("Table");
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 90, "Table");
    Rect ink = Inked(s, kWhite);
    // The drawn width should be the logical extent times 6, within 12 pixels.
    EXPECT_NEAR(ink.Width(), ext.cx * 6, 12);
    EXPECT_GT(ink.Height(), 30);
    // Logical y 80 lands on device row 470 - 80*4.7 = 94. The ink must start above that row, near
    // the pen's logical y 90, which is device row 47.
    EXPECT_LT(ink.top, 470 - 80 * 47 / 10);
}

TEST(TextTest, EndEllipsisCutsTheLine) {
    Surface s(300, 30, kBlack);
    Canvas dc(s);
    auto f = Font::Create("Arial", -14);
    dc.SelectFont(f);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    Rect r{0, 0, 80, 20};
    // Even with DT_NOCLIP, DT_END_ELLIPSIS shortens the line to fit the 80-pixel box, and the
    // shortened text still reaches past x 60.
    dc.DrawText("Wolverhampton Wanderers Reserves", r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(Inked(s, kBlack).right, 80);
    EXPECT_GT(Inked(s, kBlack).right, 60);
}

}  // namespace
}  // namespace platform::gfx

namespace platform::gfx {
namespace {

TEST(FontTest, TheSameRequestGivesTheSameFont) {
    auto a = Font::Create("Arial Narrow", -16, 700);
    auto b = Font::Create("arial narrow", -16, 700);
    auto c = Font::Create("Arial Narrow", -16, 400);
    // Requests with the same face (ignoring case), height and weight return the same Font object,
    // while a different weight returns another.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    // CreatePoint also puts MS Sans Serif on its 13-pixel cell.
    EXPECT_EQ(Font::CreatePoint(80, "MS Sans Serif")->Metrics().height, 13);
}

}  // namespace
}  // namespace platform::gfx
