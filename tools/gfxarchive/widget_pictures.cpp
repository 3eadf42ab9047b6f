// The widgets' pictures: scroll-bar arrows and thumb, radio and check
// marks, the message box's backgrounds and buttons, trophies and the test
// pages' buttons in every role and frame. One look throughout: dark navy
// glass with a gold rim, lit from the top left.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"

using namespace platform::gfx;

namespace art {
namespace {

// All geometry below is written as final-pixel units multiplied by this factor, so changing it
// rescales every supersampled picture together. Bare offsets such as the ±2 in Arrow stay in big
// pixels. BoxBackground is drawn at final size and ignores it.
constexpr int kWidgetS = 4;  // drawn at four times the size, then shrunk

// A plain, unclamped RGB triple used as a gradient endpoint. It becomes a Pixel only through Mix
// or MakePixel.
struct Tone {
    int r, g, b;
};
constexpr Tone kNavy{22, 38, 84}, kNavyLight{54, 86, 160}, kGold{222, 180, 72}, kGoldDark{138, 98, 30},
    kGrey{96, 100, 110}, kGreyLight{150, 154, 162}, kGreen{40, 150, 70};

// Interpolates each channel linearly and truncates toward zero. t is clamped to [0, 1], so callers
// may pass overshooting values such as d / r + 0.2. Example: Mix(kNavy, kNavyLight, 0.5) gives
// (38, 62, 122).
Pixel Mix(Tone a, Tone b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return MakePixel(static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
                     static_cast<int>(a.b + (b.b - a.b) * t));
}

// Inside a rounded rectangle of radius r (in big pixels)?
bool InRound(int x, int y, int w, int h, int r) {
    // Clamps the point into the core rectangle inset by r on every side. The point is inside when
    // its distance to that clamped point is at most r. Example: w = h = 56, r = 24; (0, 0) clamps
    // to (24, 24), about 33.9 away, so it is outside; (10, 30) clamps to (24, 30), 14 away, so it
    // is inside.
    int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= double(r) * r;
}

// A glassy rounded plate: rim in `rim`, body a vertical gradient, a soft
// highlight along the top. `sunk` turns the light round (pressed look).
Surface Plate(int w, int h, Tone body, Tone bodyLight, Tone rim, bool sunk, bool keyed) {
    // Sizes are in big pixels. R is min(6, h/3) final pixels times kWidgetS, so a 14-pixel plate
    // gets R = 4*4 = 16 and a 32-pixel one gets 6*4 = 24. rimW is 6 big pixels, which is 1.5 final
    // pixels after the shrink.
    const int W = w * kWidgetS, H = h * kWidgetS, R = std::min(6, h / 3) * kWidgetS,
              rimW = kWidgetS + kWidgetS / 2;
    // Keyed plates start on the key colour, so the corners cut off by the rounding come out
    // transparent after Finish. Unkeyed plates start black.
    Surface s(W, H, keyed ? kKeyPixel : MakePixel(0, 0, 0));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!InRound(x, y, W, H, R)) continue;
            // t runs from 0 at the top row to just under 1 at the bottom row. Every gradient in
            // the plate is driven by it.
            double t = double(y) / H;
            Pixel p;
            // A pixel is rim when it lies outside the inner rounded rectangle, which is inset by
            // rimW and has radius R - rimW (at least 1), or when it lies in the rimW band on any
            // edge. The rim is mixed up to halfway toward a pale tone: at the top for a raised
            // plate, at the bottom for a sunk one.
            if (!InRound(x - rimW, y - rimW, W - 2 * rimW, H - 2 * rimW, std::max(1, R - rimW)) || x < rimW ||
                y < rimW || x >= W - rimW || y >= H - rimW)
                p = Mix(rim, Tone{255, 240, 200}, sunk ? t * 0.5 : (1 - t) * 0.5);
            else
                p = sunk ? Mix(bodyLight, body, 1 - t) : Mix(bodyLight, body, t);
            // The highlight appears only on raised plates. It covers the top 42% inside a 2*rimW
            // side inset, with strength 0.16 fading to 0 at y = 0.42H; halfway down that band, at
            // y = 0.21H, the strength is 0.08.
            if (!sunk && y > rimW && y < H * 0.42 && x > rimW * 2 && x < W - rimW * 2)
                Blend(p, 255, 255, 255, 0.16 * (1 - y / (H * 0.42)));
            s.Row(y)[x] = p;
        }
    return s;
}

// Shrinks by kWidgetS and then quantises to 8 bits, handing the keyed flag to both steps. The last
// Quantise argument is its negation, so it is set only for unkeyed pictures.
Bitmap8 Finish(const Surface& big, bool keyed) {
    return Quantise(Shrink(big, kWidgetS, keyed), keyed, !keyed);
}

// A filled triangle pointing up (dir 0), down (1), left (2) or right (3).
void Arrow(Surface& s, int dir, Pixel colour) {
    const int W = s.Width(), H = s.Height();
    Canvas c(s);
    // With no pen the triangle is filled without an outline, so only the brush colour shows.
    c.SelectPen(Pen::None());
    c.SelectBrush(Brush::Solid(ToColourRef(colour)));
    // The margin is a quarter of the width. On a 56-pixel plate m = 14, so the up arrow has its
    // apex at (28, 16) and its base along y = 40 from x = 14 to x = 42.
    const int m = W / 4;
    std::vector<Point> p;
    switch (dir) {
        case 0: p = {{W / 2, m + 2}, {W - m, H - m - 2}, {m, H - m - 2}}; break;
        case 1: p = {{m, m + 2}, {W - m, m + 2}, {W / 2, H - m - 2}}; break;
        case 2: p = {{m + 2, H / 2}, {W - m - 2, m}, {W - m - 2, H - m}}; break;
        // The default branch covers dir 3 and any other value, all drawn pointing right.
        default: p = {{m + 2, m}, {W - m - 2, H / 2}, {m + 2, H - m}}; break;
    }
    c.Polygon(p);
}

// A 14-pixel raised navy plate with a gold triangle, keyed so the rounded corners are transparent.
Bitmap8 ScrollArrow(int dir) {
    Surface s = Plate(14, 14, kNavy, kNavyLight, kGold, false, true);
    Arrow(s, dir, MakePixel(kGold.r, kGold.g, kGold.b));
    return Finish(s, true);
}

Bitmap8 ScrollBall() {
    const int W = 14 * kWidgetS;
    Surface s(W, W, kKeyPixel);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            // The 0.5 offset measures from each big pixel's centre, which makes the disc symmetric
            // about W/2.
            double dx = x - W / 2.0 + 0.5, dy = y - W / 2.0 + 0.5, d = std::sqrt(dx * dx + dy * dy);
            // Keeps a disc of radius W/2 - 1 (27 big pixels for W = 56); the rest stays key.
            if (d > W / 2.0 - 1) continue;
            // Brightness is 1 at a light point 0.18W up and left of centre and falls linearly to 0
            // at a distance of W. The result is clamped, so the far side is simply dark gold.
            double light = std::clamp(1.0 - std::hypot(dx + W * 0.18, dy + W * 0.18) / W, 0.0, 1.0);
            // The outer 1.5 final pixels (6 big) mix only toward plain gold, which leaves a darker
            // rim. The interior reaches a paler tone.
            s.Row(y)[x] = d > W / 2.0 - kWidgetS * 1.5 ? Mix(kGoldDark, kGold, light)
                                                       : Mix(kGoldDark, Tone{255, 236, 170}, light);
        }
    return Finish(s, true);
}

// A round radio mark or a square check box, with or without its tick.
Bitmap8 Mark(bool round, bool on, bool greyed) {
    const int N = 16, W = N * kWidgetS;
    // The round mark starts on a bare key surface and ignores greyed. The square box is a sunk
    // plate, drawn grey when greyed.
    Surface s = round ? Surface(W, W, kKeyPixel) : Plate(N, N, greyed ? kGrey : kNavy, greyed ? kGreyLight : kNavyLight,
                                                        greyed ? kGreyLight : kGold, true, true);
    if (round) {
        for (int y = 0; y < W; ++y)
            for (int x = 0; x < W; ++x) {
                double d = std::hypot(x - W / 2.0 + 0.5, y - W / 2.0 + 0.5);
                if (d > W / 2.0 - 1) continue;
                // The ring is about 1.6 final pixels (6.4 big) of gold darkening downward. Inside
                // it, the navy face lightens toward the top.
                s.Row(y)[x] = d > W / 2.0 - kWidgetS * 1.6
                                  ? Mix(kGold, kGoldDark, y / double(W))
                                  : Mix(kNavy, kNavyLight, 1 - y / double(W));
                // The on dot has radius 0.22W, about 14 big or 3.5 final pixels. It goes from pale
                // at the centre to kGreen at its edge.
                if (on && d < W * 0.22) s.Row(y)[x] = Mix(Tone{120, 230, 140}, kGreen, d / (W * 0.22));
            }
    } else if (on) {
        Canvas c(s);
        // The tick is a 3-pixel-wide polyline through (4, 8), (7, 12) and (12, 4) in final pixels.
        // It is pale grey when greyed.
        c.SelectPen(Pen::Solid(greyed ? RGB(200, 200, 200) : RGB(120, 230, 140), 3 * kWidgetS));
        c.MoveTo(4 * kWidgetS, 8 * kWidgetS);
        c.LineTo(7 * kWidgetS, 12 * kWidgetS);
        c.LineTo(12 * kWidgetS, 4 * kWidgetS);
    }
    return Finish(s, true);
}

// The message box's backdrop: deep blue with a fine pitch-stripe pattern
// and, for the picture layout, a framed panel on the left for the face or
// the trophy.
Bitmap8 BoxBackground(bool withPicture) {
    // Drawn directly at final size with no key, so it goes straight to Quantise rather than
    // through Finish.
    const int W = 510, H = 300;
    Surface s(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = double(y) / H;
            Pixel p = Mix(Tone{30, 52, 104}, Tone{12, 20, 46}, t);
            // Diagonal stripes 6 pixels wide run along x + y, and every other one is lightened by
            // 2.5% white.
            if (((x + y) / 6) % 2) Blend(p, 255, 255, 255, 0.025);
            // Each channel is jittered by a Noise value shifted by 0.5 and scaled by 6. A value in
            // [0, 1] therefore moves a channel by at most 3 either way.
            Add(p, (Noise(x, y, 7) - 0.5) * 6, (Noise(x, y, 8) - 0.5) * 6, (Noise(x, y, 9) - 0.5) * 6);
            // The outermost 3 pixels form a gold frame darkening downward. The next 2 pixels form
            // a near-black line, and this border overwrites the stripes and noise.
            if (x < 3 || y < 3 || x >= W - 3 || y >= H - 3) p = Mix(kGold, kGoldDark, t);
            else if (x < 5 || y < 5 || x >= W - 5 || y >= H - 5) p = MakePixel(8, 12, 28);
            s.Row(y)[x] = p;
        }
    if (withPicture) {
        // The face is drawn for (50, 58), its back picture 14 pixels to the
        // left and its hair reaching x 143, and a trophy at (57, 76); the frame
        // holds both.
        const Rect f{28, 50, 150, 186};
        // The panel replaces the striped backdrop entirely, with a 2-pixel gold rim and a dark
        // gradient inside. Its gradients run from the panel's own top, not the box's.
        for (int y = f.top; y < f.bottom; ++y)
            for (int x = f.left; x < f.right; ++x) {
                Pixel& p = s.Row(y)[x];
                bool rim = x < f.left + 2 || y < f.top + 2 || x >= f.right - 2 || y >= f.bottom - 2;
                p = rim ? Mix(kGold, kGoldDark, double(y - f.top) / f.Height()) : Mix(Tone{8, 14, 34}, Tone{20, 32, 70}, double(y - f.top) / f.Height());
            }
    }
    // Unkeyed, because the backdrop fills every pixel of the rectangle.
    return Quantise(s, false, true);
}

Bitmap8 BoxButton(int w, int h) { return Finish(Plate(w, h, kNavy, kNavyLight, kGold, false, true), true); }
// Same plate as BoxButton but sunk, so the light comes from below for the pressed state.
Bitmap8 BoxButtonDown(int w, int h) { return Finish(Plate(w, h, kNavy, kNavyLight, kGold, true, true), true); }

// A round menu emblem of the title pages' animated buttons: a gold ring
// round a navy disc with its words; the second frame glows.
// The options hub's emblems: a gold-rimmed glass disc with a pictogram over
// its caption. Frame 1 is the lit one the hovered button shows: a brighter
// glass, a light rim and a glow round the pictogram.
enum class EmblemSign { Ball, Star, Disk, Gear };
constexpr double kEmblemPi = 3.14159265358979323846;

// Draws the sign centred at (cx, cy) with radius r, in big pixels, on top of whatever is already
// there. Every shape is outlined in a 2-pixel dark pen, and ink turns paler when lit.
void EmblemPictogram(Canvas& g, EmblemSign sign, int cx, int cy, int r, bool lit) {
    const ColourRef ink = lit ? RGB(255, 240, 176) : RGB(kGold.r, kGold.g, kGold.b);
    const ColourRef dark = RGB(12, 18, 44);
    g.SelectPen(Pen::Solid(dark, 2 * kWidgetS));
    switch (sign) {
        case EmblemSign::Ball: {
            g.SelectBrush(Brush::Solid(RGB(246, 246, 240)));
            g.Ellipse(Rect{cx - r, cy - r, cx + r, cy + r});
            // The centre pentagon and the five patches round it.
            g.SelectBrush(Brush::Solid(dark));
            // Corners sit at turn + k*72 degrees, measured clockwise from straight up. x uses sin
            // and y uses -cos because y grows downward.
            auto pentagon = [&](double px, double py, double pr, double turn) {
                std::vector<Point> pts;
                for (int k = 0; k < 5; ++k) {
                    const double a = turn + k * 2 * kEmblemPi / 5;
                    pts.push_back({int(px + pr * std::sin(a)), int(py - pr * std::cos(a))});
                }
                g.Polygon(pts);
            };
            // The centre pentagon has radius 0.34r with a corner pointing up. The five patches sit
            // at 0.86r, 36 degrees off its corners, each turned by a + pi so one corner faces the
            // ball's centre.
            pentagon(cx, cy, r * 0.34, 0);
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * kEmblemPi / 5 + kEmblemPi / 5;
                pentagon(cx + r * 0.86 * std::sin(a), cy - r * 0.86 * std::cos(a), r * 0.26, a + kEmblemPi);
            }
            // The outline is drawn again with no fill so the dark circle lies on top of the
            // patches.
            g.SelectBrush(Brush::None());
            g.Ellipse(Rect{cx - r, cy - r, cx + r, cy + r});
            break;
        }
        case EmblemSign::Star: {
            std::vector<Point> pts;
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart alternate between an outer radius of 1.05r and an
                // inner radius of 0.45r. The first point is straight up, which gives a
                // five-pointed star.
                const double a = k * kEmblemPi / 5, rr = k % 2 ? r * 0.45 : r * 1.05;
                pts.push_back({int(cx + rr * std::sin(a)), int(cy - rr * std::cos(a))});
            }
            g.SelectBrush(Brush::Solid(ink));
            g.Polygon(pts);
            break;
        }
        case EmblemSign::Disk: {
            // A diskette: the body, its metal shutter and the label.
            const Rect body{cx - r, cy - r, cx + r, cy + r};
            g.SelectBrush(Brush::Solid(RGB(30, 34, 48)));
            // The body is a square with its top-right corner cut back by r/4.
            g.Polygon({{body.left, body.top}, {body.right - r / 4, body.top}, {body.right, body.top + r / 4},
                       {body.right, body.bottom}, {body.left, body.bottom}});
            g.SelectBrush(Brush::Solid(RGB(196, 200, 210)));
            // The shutter is r wide and 3r/4 tall from the top, with a dark slot in its right
            // half. The inked label fills the lower part.
            g.Rectangle(Rect{cx - r / 2, body.top, cx + r / 2, body.top + r * 3 / 4});
            g.SelectBrush(Brush::Solid(dark));
            g.Rectangle(Rect{cx + r / 8, body.top + r / 8, cx + r * 3 / 8, body.top + r * 5 / 8});
            g.SelectBrush(Brush::Solid(ink));
            g.Rectangle(Rect{cx - r * 3 / 4, cy + r / 8, cx + r * 3 / 4, body.bottom - r / 8});
            break;
        }
        case EmblemSign::Gear: {
            std::vector<Point> pts;
            const int teeth = 8;
            // The gear uses 32 vertices, four per tooth: two on the 1.05r tip circle, then two on
            // the 0.78r root circle. The half-step offset of pi/32 keeps a tooth centred on
            // straight up.
            for (int k = 0; k < teeth * 4; ++k) {
                const double a = k * 2 * kEmblemPi / (teeth * 4) + kEmblemPi / (teeth * 4);
                const double rr = (k % 4 == 0 || k % 4 == 1) ? r * 1.05 : r * 0.78;
                pts.push_back({int(cx + rr * std::sin(a)), int(cy - rr * std::cos(a))});
            }
            g.SelectBrush(Brush::Solid(ink));
            g.Polygon(pts);
            g.SelectBrush(Brush::Solid(lit ? RGB(70, 110, 200) : RGB(kNavyLight.r, kNavyLight.g, kNavyLight.b)));
            // The hub hole has radius 2r/5 and is painted a blue close to the glass, brighter on
            // the lit frame.
            const int hole = r * 2 / 5;
            g.Ellipse(Rect{cx - hole, cy - hole, cx + hole, cy + hole});
            break;
        }
    }
}

Bitmap8 MenuEmblem(EmblemSign sign, const char* words, int frame) {
    // Frame 0 is the unlit emblem; any other frame number draws the lit one.
    const bool lit = frame != 0;
    const int W = 150 * kWidgetS;
    Surface s(W, W, kKeyPixel);
    // The canvas is 600 big pixels, giving 150 final. outer is 296 and inner is 260, so the gold
    // ring is 36 big or 9 final pixels wide.
    const double c = W / 2.0, outer = W / 2.0 - kWidgetS, inner = outer - 9 * kWidgetS;
    const Tone rimLight = lit ? Tone{255, 236, 170} : kGold, rimDark = lit ? kGold : kGoldDark;
    const Tone glass = lit ? Tone{78, 120, 212} : kNavyLight;
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d > outer) continue;
            // t is 0 at the disc's top edge and 1 at its bottom edge, independent of x.
            const double t = (y - (c - outer)) / (2 * outer);
            // The glass darkens downward and toward the edge: the d / (4*outer) term adds up to
            // about 0.22 at the ring.
            Pixel p = d > inner ? Mix(rimLight, rimDark, t) : Mix(glass, kNavy, t + d / (4 * outer));
            // A glow behind the pictogram on the lit frame; a sheen on the glass.
            const double gd = std::hypot(x - c, y - (c - 16 * kWidgetS)) / (44.0 * kWidgetS);
            if (lit && d <= inner && gd < 1) Blend(p, 255, 244, 200, 0.35 * (1 - gd) * (1 - gd));
            // The sheen covers the glass from its top edge, at strength 0.12, fading to 0 at a
            // quarter of inner above centre.
            if (d <= inner && y < c - inner * 0.25) Blend(p, 255, 255, 255, 0.12 * (1 - (y - (c - inner)) / (inner * 0.75)));
            s.Row(y)[x] = p;
        }
    Canvas g(s);
    EmblemPictogram(g, sign, int(c), int(c - 16 * kWidgetS), 26 * kWidgetS, lit);
    // The caption on the lower part of the glass, as large as fits there.
    g.SetBkMode(TRANSPARENT);
    g.SetTextAlign(TA_CENTER);
    // The caption is placed 18 final pixels below centre. baseY + ext.cy is its lower edge, where
    // the glass chord is narrowest.
    const int baseY = int(c + 18 * kWidgetS);
    int size = 20;
    FontRef font;
    // Tries sizes 20 down to 10 and stops at the first whose width fits the chord 2*sqrt(inner² -
    // rowY²) less an 8-pixel margin. If none fits, the loop ends with size 9 but the size-10 font
    // still selected.
    for (; size > 9; --size) {
        font = Font::Create("Arial Black", -size * kWidgetS, 900);
        g.SelectFont(font);
        const Size ext = g.GetTextExtent(words);
        const double rowY = baseY + ext.cy - c;  // the caption's lower edge
        if (ext.cx <= 2 * std::sqrt(std::max(0.0, inner * inner - rowY * rowY)) - 8 * kWidgetS)
            break;
    }
    // A dark copy one final pixel down and right is drawn first, so the coloured caption sits on a
    // drop shadow.
    g.SetTextColor(RGB(10, 14, 30));
    g.TextOut(int(c) + kWidgetS, baseY + kWidgetS, words);
    g.SetTextColor(lit ? RGB(255, 244, 190) : RGB(kGold.r, kGold.g, kGold.b));
    g.TextOut(int(c), baseY, words);
    return Finish(s, true);
}

// A cup or a shield for the trophies; the number varies the colours.
Bitmap8 TrophyPicture(int n, bool cup) {
    const int W = 62 * kWidgetS, H = 62 * kWidgetS;
    Surface s(W, H, kKeyPixel);
    Canvas c(s);
    // The metal follows n % 3: 0 gives a pale grey, 1 gives kGold and 2 gives a copper tone. So n
    // = 4 is gold.
    const Tone metal = n % 3 == 0 ? Tone{205, 210, 220} : n % 3 == 1 ? kGold : Tone{200, 130, 70};
    c.SelectPen(Pen::Solid(RGB(40, 30, 10), kWidgetS));
    c.SelectBrush(Brush::Solid(RGB(metal.r, metal.g, metal.b)));
    if (cup) {
        // The two handles are ellipses at the sides; the bowl polygon drawn next covers their
        // inner halves.
        c.Ellipse(Rect::XYWH(6 * kWidgetS, 8 * kWidgetS, 10 * kWidgetS, 16 * kWidgetS));
        c.Ellipse(Rect::XYWH(46 * kWidgetS, 8 * kWidgetS, 10 * kWidgetS, 16 * kWidgetS));
        c.SelectBrush(Brush::Solid(RGB(metal.r, metal.g, metal.b)));
        c.Polygon({{12 * kWidgetS, 4 * kWidgetS},
                   {50 * kWidgetS, 4 * kWidgetS},
                   {44 * kWidgetS, 30 * kWidgetS},
                   {34 * kWidgetS, 38 * kWidgetS},
                   {28 * kWidgetS, 38 * kWidgetS},
                   {18 * kWidgetS, 30 * kWidgetS}});
        // The stem hangs under the bowl's point, and a dark base is drawn below it.
        c.Rectangle(Rect::XYWH(28 * kWidgetS, 38 * kWidgetS, 6 * kWidgetS, 10 * kWidgetS));
        c.SelectBrush(Brush::Solid(RGB(60, 40, 20)));
        c.Rectangle(Rect::XYWH(18 * kWidgetS, 48 * kWidgetS, 26 * kWidgetS, 10 * kWidgetS));
    } else {
        c.Polygon({{10 * kWidgetS, 4 * kWidgetS},
                   {52 * kWidgetS, 4 * kWidgetS},
                   {52 * kWidgetS, 30 * kWidgetS},
                   {31 * kWidgetS, 58 * kWidgetS},
                   {10 * kWidgetS, 30 * kWidgetS}});
        // A smaller navy shield inset in the metal one leaves a metal border about 8 final pixels
        // wide.
        c.SelectBrush(Brush::Solid(RGB(kNavy.r, kNavy.g, kNavy.b)));
        c.Polygon({{18 * kWidgetS, 12 * kWidgetS},
                   {44 * kWidgetS, 12 * kWidgetS},
                   {44 * kWidgetS, 29 * kWidgetS},
                   {31 * kWidgetS, 46 * kWidgetS},
                   {18 * kWidgetS, 29 * kWidgetS}});
    }
    // A star for the number's place in its set.
    c.SelectPen(Pen::None());
    c.SelectBrush(Brush::Solid(RGB(255, 250, 230)));
    std::vector<Point> star;
    for (int k = 0; k < 10; ++k) {
        // The star is centred at x = 31 final pixels, at y = 18 on a cup and y = 24 on a shield.
        // Its outer radius is 7 and its inner radius 3, with the first point straight up at -pi/2.
        double a = -kEmblemPi / 2 + k * kEmblemPi / 5, rr = (k % 2 ? 3.0 : 7.0) * kWidgetS;
        star.push_back({static_cast<int>(31 * kWidgetS + rr * std::cos(a)),
                        static_cast<int>((cup ? 18 : 24) * kWidgetS + rr * std::sin(a))});
    }
    c.Polygon(star);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Pixel& p = s.Row(y)[x];
            if (p == kKeyPixel) continue;
            // The /2*2 cancels, so f = 1.25 - 0.5*(x/W + y/H). That is 1.25 at the top-left, 0.75
            // at the centre and about 0.25 at the bottom-right, which lights the picture from the
            // top left. Key pixels are skipped so transparency survives.
            double f = 1.25 - 0.5 * (double(x) / W + double(y) / H) / 2 * 2;
            p = MakePixel(std::clamp(int(PixelR(p) * f), 0, 255), std::clamp(int(PixelG(p) * f), 0, 255),
                          std::clamp(int(PixelB(p) * f), 0, 255));
        }
    return Finish(s, true);
}

// The test pages' button in a role: base, greyed base, overlays.
Bitmap8 PageButton(int role) {
    const int w = 120, h = 32;
    // Roles 1, 2 and any unknown role fall through to the plain base button, the same as role 0.
    switch (role) {
        case 0: return BoxButton(w, h);
        case 6: return Finish(Plate(w, h, kGrey, kGreyLight, kGreyLight, false, true), true);
        case 3: case 4: case 5: {
            // Overlays: a small ball badge on the left, lit, pressed or grey.
            Surface s(w * kWidgetS, h * kWidgetS, kKeyPixel);
            // The badge is centred 16 final pixels from the left edge and halfway down, with
            // radius 9. The rest of the surface stays key, so the overlay only tints that spot.
            const int cx = 16 * kWidgetS, cy = h * kWidgetS / 2, r = 9 * kWidgetS;
            for (int y = cy - r; y <= cy + r; ++y)
                for (int x = cx - r; x <= cx + r; ++x) {
                    double d = std::hypot(x - cx, y - cy);
                    if (d > r) continue;
                    Tone a = role == 5 ? kGreyLight : role == 4 ? kGreen : kGold;
                    // Mixing by d / r + 0.2 starts 20% toward the tone at the centre and reaches
                    // the full tone before the edge, where Mix's clamp holds it.
                    s.Row(y)[x] = Mix(Tone{255, 255, 240}, a, d / r + 0.2);
                }
            return Finish(s, true);
        }
        default: return BoxButton(w, h);
    }
}

// Frame k of n of the animated test button: a ball rolling across a plate.
Bitmap8 AnimFrame(int k, int n) {
    Surface s = Plate(64, 64, kNavy, kNavyLight, kGold, false, true);
    // The ball circles 16 final pixels around the plate's centre, k/n of a turn. Example: k = 2, n
    // = 8 gives a = pi/2 and a centre at (32, 48) final, which is (128, 192) big.
    const double a = 2 * kEmblemPi * k / n;
    const int cx = static_cast<int>((32 + 16 * std::cos(a)) * kWidgetS),
              cy = static_cast<int>((32 + 16 * std::sin(a)) * kWidgetS);
    const int r = 8 * kWidgetS;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            double d = std::hypot(x - cx, y - cy);
            // The bounds check keeps writes inside the surface. With these sizes the ball reaches
            // at most 24 final pixels from centre, so it stays within the 64-pixel plate.
            if (d <= r && x >= 0 && y >= 0 && x < s.Width() && y < s.Height())
                s.Row(y)[x] = Mix(Tone{255, 255, 255}, Tone{180, 180, 190}, d / r);
        }
    return Finish(s, true);
}

}  // namespace

// Each entry holds a group, a relative file name, a flag and the bitmap. The flag is true for
// every picture built on the key colour and false for the two backgrounds.
std::vector<Picture> WidgetPictures() {
    std::vector<Picture> out;
    out.push_back({"scroll", "uparrow.bmp", true, ScrollArrow(0)});
    out.push_back({"scroll", "downarrow.bmp", true, ScrollArrow(1)});
    out.push_back({"scroll", "leftarrow.bmp", true, ScrollArrow(2)});
    out.push_back({"scroll", "rightarrow.bmp", true, ScrollArrow(3)});
    out.push_back({"scroll", "scrollball.bmp", true, ScrollBall()});
    // The backslash puts the file in a subfolder of its group.
    out.push_back({"match", "surfaces\\radio_on.bmp", true, Mark(true, true, false)});
    out.push_back({"match", "surfaces\\radio_off.bmp", true, Mark(true, false, false)});
    out.push_back({"buttons", "check_on.bmp", true, Mark(false, true, false)});
    out.push_back({"buttons", "check_off.bmp", true, Mark(false, false, false)});
    out.push_back({"buttons", "check_dis.bmp", true, Mark(false, false, true)});
    out.push_back({"messagebox", "message_box_pic.bmp", false, BoxBackground(true)});
    out.push_back({"messagebox", "message_box_text.bmp", false, BoxBackground(false)});
    out.push_back({"messagebox", "button.bmp", true, BoxButton(151, 28)});
    out.push_back({"buttons", "button4_small.bmp", true, BoxButton(126, 29)});
    for (int f = 0; f < 2; ++f) {
        char frame[48];
        // %02d gives "new game00.bmp" for the unlit frame and "new game01.bmp" for the lit one.
        std::snprintf(frame, sizeof frame, "menuanim\\new game%02d.bmp", f);
        out.push_back({"animation", frame, true, MenuEmblem(EmblemSign::Ball, "NEW GAME", f)});
    }
    // The options hub's other emblems.
    struct HubEmblem {
        const char* stem;
        const char* caption;
        EmblemSign sign;
    };
    // Three signs with two frames each add six more names, such as "credits00.bmp" and
    // "credits01.bmp".
    for (const HubEmblem& e : {HubEmblem{"credits", "CREDITS", EmblemSign::Star},
                               HubEmblem{"game options", "OPTIONS", EmblemSign::Gear},
                               HubEmblem{"load game", "LOAD GAME", EmblemSign::Disk}})
        for (int f = 0; f < 2; ++f) {
            char frame[48];
            std::snprintf(frame, sizeof frame, "menuanim\\%s%02d.bmp", e.stem, f);
            out.push_back({"animation", frame, true, MenuEmblem(e.sign, e.caption, f)});
        }
    out.push_back({"messagebox", "4button.bmp", true, BoxButton(115, 28)});
    // The middle and right variants are identical pictures; only the up and down pairs differ, as
    // raised and sunk plates.
    out.push_back({"messagebox", "3upmiddle.bmp", true, BoxButton(157, 45)});
    out.push_back({"messagebox", "3downmiddle.bmp", true, BoxButtonDown(157, 45)});
    out.push_back({"messagebox", "3upright.bmp", true, BoxButton(157, 45)});
    out.push_back({"messagebox", "3downright.bmp", true, BoxButtonDown(157, 45)});
    // This buffer is reused for every generated name below. The longest,
    // "division\\trophy255.bmp", is 22 characters, which fits.
    char name[32];
    // Every picture number a competition record can carry: the start-up data
    // number divisions and cups by their place in the world, well past 24.
    for (int n = 0; n < 256; ++n) {
        std::snprintf(name, sizeof name, "cup\\trophy%02d.bmp", n);
        out.push_back({"trophies", name, true, TrophyPicture(n, true)});
        std::snprintf(name, sizeof name, "division\\trophy%02d.bmp", n);
        out.push_back({"trophies", name, true, TrophyPicture(n, false)});
    }
    // Indexed by role. The null entries skip roles 1 and 2, so five button pictures are written.
    const char* roles[] = {"widget_base.bmp", nullptr, nullptr, "widget_overlay.bmp", "widget_overlay_down.bmp",
                           "widget_overlay_grey.bmp", "widget_base_grey.bmp"};
    for (int r = 0; r < 7; ++r)
        if (roles[r]) out.push_back({"buttons", roles[r], true, PageButton(r)});
    out.push_back({"buttons", "widget_two0.bmp", true, BoxButton(120, 32)});
    // Frame 1 of the two-state button is a lighter navy plate with the same rim.
    out.push_back({"buttons", "widget_two1.bmp", true, Finish(Plate(120, 32, kNavyLight, Tone{90, 130, 210}, kGold, false, true), true)});
    // Eight frames, 45 degrees apart, complete one turn of the ball.
    for (int k = 0; k < 8; ++k) {
        std::snprintf(name, sizeof name, "widget_anim%02d.bmp", k);
        out.push_back({"animation", name, true, AnimFrame(k, 8)});
    }
    return out;
}

}  // namespace art
