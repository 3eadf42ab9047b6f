// The squad pages' own pictures: the hub's section buttons, the position
// filters of the team selection, training and youth squad pages, the shirt
// numbers laid over the kits, and the injury and suspension icons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"

using namespace platform::gfx;

namespace art {
namespace {

// Drawing scale for this file's pictures: most are painted at four times their final size and then
// shrunk by this factor, so a coordinate written as 7 * kSquadS is final pixel 7.
constexpr int kSquadS = 4;

// Clamps the point into the inner rectangle inset by r and tests its distance from that clamped
// point. For example, with r = 28 the corner (0, 0) clamps to (28, 28), about 39.6 away, so it is
// outside, while (28, 0) is exactly 28 away and inside. It needs w and h of at least 2r + 1 so the
// clamp bounds stay ordered.
bool InRoundBox(int x, int y, int w, int h, int r) {
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= double(r) * r;
}

// A filter: a small plate with a pictogram of the position on the left
// and its short word; the chosen look is lit in the position's colour and
// sunk.
Bitmap8 SquadFilterButton(int kind, bool chosen) {
    // At drawing scale the plate is 256 x 120 with corner radius 28 and an 8-wide rim, which
    // shrinks to 64 x 30.
    constexpr int W = 64 * kSquadS, H = 30 * kSquadS, R = 7 * kSquadS, rim = 2 * kSquadS;
    // All, keepers, defenders, midfielders, attackers.
    static const int kColours[5][3] = {
        {200, 200, 210}, {60, 200, 90}, {70, 150, 235}, {240, 200, 60}, {235, 80, 70}};
    static const char* const kWords[5] = {"ALL", "GK", "DEF", "MID", "ATT"};
    // kind must be 0 to 4, because it indexes both kColours and kWords.
    const int* c = kColours[kind];
    Surface s(W, H, kKeyPixel);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Pixels outside the rounded plate keep the key colour, so the corners show through.
            if (!InRoundBox(x, y, W, H, R)) continue;
            const double t = double(y) / H;
            Pixel p;
            // The inner face is the same rounded box inset by rim with radius R - rim, so the rim
            // follows the curved corners at an even width.
            const bool edge = !InRoundBox(x - rim, y - rim, W - 2 * rim, H - 2 * rim, R - rim) || x < rim ||
                              y < rim || x >= W - rim || y >= H - rim;
            if (edge) {
                // The chosen rim is the position colour with a white weight of 0.15 * t that grows
                // down the plate, while the unchosen blue rim's weight of 0.25 * (1 - t) grows
                // toward the top.
                p = chosen ? MakePixel(c[0], c[1], c[2]) : MakePixel(70, 110, 170);
                Blend(p, 255, 255, 255, chosen ? 0.15 * t : 0.25 * (1 - t));
            } else if (chosen) {
                // The chosen face starts at a third of the position colour, for example (20, 66,
                // 30) for keepers, and mixes toward the full colour with a weight of 0.25 at the
                // top up to nearly 0.45 at the bottom.
                p = MakePixel(c[0] / 3, c[1] / 3, c[2] / 3);
                Blend(p, c[0], c[1], c[2], 0.25 + 0.2 * t);
            } else {
                p = MakePixel(20, 30, 60);
                Blend(p, 90, 130, 200, 0.35 * (1 - t));
            }
            s.Row(y)[x] = p;
        }
    Canvas cv(s);
    // Unchosen plates draw the dots and the word in the position colour on the dark face, while
    // chosen ones use white on the lit face.
    const ColourRef ink = chosen ? RGB(255, 255, 255) : RGB(c[0], c[1], c[2]);
    // The pictogram: a figure on a small pitch strip, its place by position.
    cv.SelectPen(Pen::None());
    cv.SelectBrush(Brush::Solid(chosen ? RGB(255, 255, 255) : RGB(150, 170, 200)));
    // A light one-unit frame with a green strip inset inside it, then a halfway line at x = 15.
    cv.Rectangle(Rect{6 * kSquadS, 8 * kSquadS, 24 * kSquadS, 22 * kSquadS});
    cv.SelectBrush(Brush::Solid(chosen ? RGB(30, 110, 50) : RGB(40, 90, 60)));
    cv.Rectangle(Rect{7 * kSquadS, 9 * kSquadS, 23 * kSquadS, 21 * kSquadS});
    cv.SelectPen(Pen::Solid(RGB(220, 240, 220), kSquadS / 2));
    cv.MoveTo(15 * kSquadS, 9 * kSquadS);
    cv.LineTo(15 * kSquadS, 21 * kSquadS);
    cv.SelectPen(Pen::None());
    cv.SelectBrush(Brush::Solid(ink));
    // Each player is a disc 3.2 final pixels across, centred on (x, y) given in final pixels.
    auto dot = [&](double x, double y) {
        cv.Ellipse(Rect{int((x - 1.6) * kSquadS), int((y - 1.6) * kSquadS),
                        int((x + 1.6) * kSquadS), int((y + 1.6) * kSquadS)});
    };
    // Dot columns place each line on the strip: the keeper at 9, the defenders at 12, the
    // midfielders on the halfway line at 15.5, and the attackers at 20. Kind 0 shows a whole team,
    // and every other kind falls to the attackers' case.
    switch (kind) {
        case 0:
            dot(9, 15); dot(12, 11); dot(12, 19); dot(16, 13); dot(16, 17); dot(20, 15);
            break;
        case 1: dot(9, 15); break;
        case 2: dot(12, 11); dot(12, 15); dot(12, 19); break;
        case 3: dot(15.5, 11); dot(15.5, 15); dot(15.5, 19); break;
        default: dot(20, 12); dot(20, 18); break;
    }
    auto font = Font::Create("Arial Narrow", -14 * kSquadS, 700);
    cv.SelectFont(font);
    cv.SetBkMode(TRANSPARENT);
    cv.SetTextAlign(TA_CENTER | TA_BASELINE);
    cv.SetTextColor(RGB(0, 0, 0));
    // A black copy offset half a final pixel down and right is drawn first as a shadow, then the
    // ink copy goes over it, centred at x = 44.
    cv.TextOut(44 * kSquadS + kSquadS / 2, 20 * kSquadS + kSquadS / 2, kWords[kind]);
    cv.SetTextColor(ink);
    cv.TextOut(44 * kSquadS, 20 * kSquadS, kWords[kind]);
    // The keyed plate is reduced to 64 x 30, in the same way as the other keyed pictures, which
    // suits its keyed entry in SquadPictures.
    return Quantise(Shrink(s, kSquadS, true), true, false);
}

// A number as a hard-edged mask (no blending, so the picture holds only
// the key, white and the outline), centred on (cx, cy) of a w x h picture.
std::vector<uint8_t> NumberMask(const std::string& text, int w, int h, int cx, int cy, int height) {
    // White text on black, so only the red channel needs reading afterwards.
    Surface s(w, h, MakePixel(0, 0, 0));
    Canvas cv(s);
    auto font = Font::Create("Arial Narrow", -height, 700);
    cv.SelectFont(font);
    cv.SetBkMode(TRANSPARENT);
    cv.SetTextAlign(TA_CENTER | TA_BASELINE);
    cv.SetTextColor(RGB(255, 255, 255));
    // The baseline is set 7/20 of the text height below cy so the digits sit near cy. For example,
    // 11 * 7 / 20 = 3 gives baseline 14 in the 22-px picture, and 15 * 7 / 20 = 5 gives baseline
    // 20 in the 32-px one.
    cv.TextOut(cx, cy + height * 7 / 20, text);
    std::vector<uint8_t> mask(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[size_t(y) * w + x] = PixelR(s.Row(y)[x]) >= 120 ? 1 : 0;
    return mask;
}

// White digits with a one-pixel dark outline; every other pixel the key,
// so the shirt shows through around them.
Bitmap8 ShirtNumber(int n, int size) {
    // A size of 22 gives 11-px digits centred on row 11, and any other size gets the 32-px layout
    // of 15-px digits on row 15.
    const int height = size == 22 ? 11 : 15;
    const int cy = size == 22 ? 11 : 15;
    const auto mask = NumberMask(std::to_string(n), size, size, size / 2, cy, height);
    Surface s(size, size, kKeyPixel);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (mask[size_t(y) * size + x]) {
                s.Row(y)[x] = MakePixel(255, 255, 255);
                continue;
            }
            // Checks the 8 neighbours, skipping those off the picture and stopping at the first
            // lit one. A key pixel touching a digit becomes the dark outline.
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int u = x + dx, v = y + dy;
                    near = u >= 0 && v >= 0 && u < size && v < size && mask[size_t(v) * size + u];
                }
            if (near) s.Row(y)[x] = MakePixel(20, 20, 28);
        }
    // Drawn at final size with no Shrink, so the mask's hard edges reach the quantiser unchanged.
    return Quantise(s, true, false);
}

// A 20-px badge: a white medical cross on a red disc (injury) or a red
// card (suspension), with the weeks or matches in a corner ("24+" at 24).
Bitmap8 CountIcon(bool injury, int n) {
    constexpr int W = 20 * kSquadS;
    Surface s(W, W, kKeyPixel);
    Canvas cv(s);
    cv.SelectPen(Pen::Solid(RGB(60, 0, 0), kSquadS));
    if (injury) {
        cv.SelectBrush(Brush::Solid(RGB(214, 30, 36)));
        // The disc fills only the top-left 14 units, leaving the bottom-right corner free for the
        // count.
        cv.Ellipse(Rect{0, 0, 14 * kSquadS, 14 * kSquadS});
        cv.SelectPen(Pen::None());
        cv.SelectBrush(Brush::Solid(RGB(255, 255, 255)));
        // Two 4-unit bars, each centred on 7, form the cross.
        cv.Rectangle(
            Rect{5 * kSquadS, 2 * kSquadS + kSquadS / 2, 9 * kSquadS, 11 * kSquadS + kSquadS / 2});
        cv.Rectangle(
            Rect{2 * kSquadS + kSquadS / 2, 5 * kSquadS, 11 * kSquadS + kSquadS / 2, 9 * kSquadS});
    } else {
        cv.SelectBrush(Brush::Solid(RGB(226, 28, 34)));
        // A 10 x 14 card with a pale highlight patch near its top-left corner.
        cv.Rectangle(Rect{2 * kSquadS, 0, 12 * kSquadS, 14 * kSquadS});
        cv.SelectPen(Pen::None());
        cv.SelectBrush(Brush::Solid(RGB(255, 110, 110)));
        cv.Rectangle(Rect{3 * kSquadS, kSquadS, 6 * kSquadS, 5 * kSquadS});
    }
    // Counts of 24 or more all read "24+", and SquadPictures asks for 1 to 24.
    const std::string text = n >= 24 ? "24+" : std::to_string(n);
    // Right-aligned text with its baseline one pixel above the bottom and half a pixel in from the
    // right edge, in final pixels.
    const int right = 20 * kSquadS - kSquadS / 2, base = 20 * kSquadS - kSquadS;
    // Two-character counts use a 9-px font so they fit the corner, and single digits use 10 px.
    auto font = Font::Create("Arial Narrow", -(n >= 10 ? 9 : 10) * kSquadS, 700);
    cv.SelectFont(font);
    cv.SetBkMode(TRANSPARENT);
    cv.SetTextAlign(TA_RIGHT | TA_BASELINE);
    cv.SetTextColor(RGB(10, 10, 14));
    // Nine dark copies, offset by one final pixel in every direction, build an outline beneath the
    // yellow copy.
    for (int dy = -kSquadS; dy <= kSquadS; dy += kSquadS)
        for (int dx = -kSquadS; dx <= kSquadS; dx += kSquadS)
            cv.TextOut(right + dx, base + dy, text);
    cv.SetTextColor(RGB(255, 236, 120));
    cv.TextOut(right, base, text);
    return Quantise(Shrink(s, kSquadS, true), true, false);
}

// A timetable piece: a bar in the session's colour with a small emblem
// on the left and the session's word.
Bitmap8 TimetablePiece(int kind) {
    struct Piece {
        const char* word;
        int r, g, b;
    };
    static const Piece kPieces[10] = {
        {"FREE", 96, 104, 120},    {"5-A-SIDE", 64, 160, 72},  {"SKILLS", 210, 150, 40},
        {"TACTICS", 70, 120, 210}, {"FREE KICK", 200, 70, 60}, {"CORNERS", 150, 80, 190},
        {"OFFSIDE", 40, 160, 170}, {"PENALTY", 220, 100, 150}, {"PACE", 230, 200, 60},
        {"STRENGTH", 170, 110, 70},
    };
    // kind must be 0 to 9, matching kPieces here and the names in SquadPictures.
    const Piece& pc = kPieces[kind];
    constexpr int W = 74 * kSquadS, H = 22 * kSquadS;
    Surface s(W, H, MakePixel(12, 14, 20));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / H;
            // A one-final-pixel border is darkened toward black by 0.55.
            const bool edge = x < kSquadS || y < kSquadS || x >= W - kSquadS || y >= H - kSquadS;
            Pixel p = MakePixel(pc.r, pc.g, pc.b);
            if (edge)
                Blend(p, 0, 0, 0, 0.55);
            else
                Blend(p, t < 0.45 ? 255 : 0, t < 0.45 ? 255 : 0, t < 0.45 ? 255 : 0, t < 0.45 ? 0.22 * (1 - t) : 0.25 * t);
            s.Row(y)[x] = p;
        }
    Canvas cv(s);
    // The emblem: a ball for play, a clock for rest, a diamond for the rest.
    cv.SelectPen(Pen::Solid(RGB(20, 20, 20), kSquadS / 2));
    cv.SelectBrush(Brush::Solid(RGB(255, 255, 255)));
    const Rect badge{3 * kSquadS, 4 * kSquadS, 17 * kSquadS, 18 * kSquadS};
    // FREE gets the clock, with hands from (10, 11) up and to the right. Kinds 1, 4, 5 and 7 get
    // the ball, a white disc with a dark centre, and every other kind gets the diamond.
    if (kind == 0) {
        cv.Ellipse(badge);
        cv.SelectPen(Pen::Solid(RGB(20, 20, 20), kSquadS));
        cv.MoveTo(10 * kSquadS, 11 * kSquadS);
        cv.LineTo(10 * kSquadS, 6 * kSquadS);
        cv.MoveTo(10 * kSquadS, 11 * kSquadS);
        cv.LineTo(14 * kSquadS, 11 * kSquadS);
    } else if (kind == 1 || kind == 4 || kind == 5 || kind == 7) {
        cv.Ellipse(badge);
        cv.SelectBrush(Brush::Solid(RGB(20, 20, 20)));
        cv.Ellipse(Rect{8 * kSquadS, 9 * kSquadS, 12 * kSquadS, 13 * kSquadS});
    } else {
        cv.Polygon({Point{10 * kSquadS, 4 * kSquadS}, Point{17 * kSquadS, 11 * kSquadS},
                    Point{10 * kSquadS, 18 * kSquadS}, Point{3 * kSquadS, 11 * kSquadS}});
    }
    auto font = Font::Create("Arial Narrow", -11 * kSquadS, 700);
    cv.SelectFont(font);
    cv.SetBkMode(TRANSPARENT);
    cv.SetTextAlign(TA_CENTER | TA_BASELINE);
    cv.SetTextColor(RGB(0, 0, 0));
    // The same shadow and face pair as the filters, centred at x = 46 in the space right of the
    // emblem.
    cv.TextOut(46 * kSquadS + kSquadS / 2, 15 * kSquadS + kSquadS / 2, pc.word);
    cv.SetTextColor(RGB(255, 255, 255));
    cv.TextOut(46 * kSquadS, 15 * kSquadS, pc.word);
    // Opaque: the bar covers every pixel, and it is shrunk and quantised without the key, to match
    // its unkeyed entries.
    return Quantise(Shrink(s, kSquadS, false), false, false);
}

}  // namespace

// Gives other files the same 22-px or 32-px number pictures that SquadPictures stores in the kits
// archive.
Bitmap8 ShirtNumberPicture(int n, int size) { return ShirtNumber(n, size); }

// Appends the hub buttons first, then the filters, shirt numbers, injury and suspension badges,
// tactics pictures and timetable pieces, in that order.
std::vector<Picture> SquadPictures() {
    std::vector<Picture> out = SquadHubButtons();
    // Paired by index with the filter kinds: the plain name is the unchosen look, and "_lo" is the
    // chosen one.
    static const char* const kNames[5] = {"all", "keeper", "def", "mid", "strike"};
    for (int k = 0; k < 5; ++k) {
        out.push_back(
            {"buttons", std::string(kNames[k]) + ".bmp", true, SquadFilterButton(k, false)});
        out.push_back(
            {"buttons", std::string(kNames[k]) + "_lo.bmp", true, SquadFilterButton(k, true)});
    }
    for (int n = 1; n <= 16; ++n) {
        char name[32];
        // Zero-padded names, number01.bmp to number16.bmp, each drawn at 22 px for tinykits and at
        // 32 px for smallkits.
        std::snprintf(name, sizeof name, "number%02d.bmp", n);
        out.push_back({"kits", std::string("tinykits\\") + name, true, ShirtNumber(n, 22)});
        out.push_back({"kits", std::string("smallkits\\") + name, true, ShirtNumber(n, 32)});
    }
    for (int n = 1; n <= 24; ++n) {
        // Twenty-four injury badges and 24 suspension badges, the 24th of each reading "24+".
        out.push_back({"match", "surfaces\\redcross" + std::to_string(n) + ".bmp", true, CountIcon(true, n)});
        out.push_back({"match", "surfaces\\red" + std::to_string(n) + ".bmp", true, CountIcon(false, n)});
    }
    // The tactics editor's pictures ship inside this family.
    for (Picture& p : TacticsPictures()) out.push_back(std::move(p));
    static const char* const kPieces[10] = {"freetime",  "5aside",      "individual", "tactics", "setpiece",
                                            "corners",   "offsidetrap", "penalties",  "pace",    "strength"};
    // Names paired by index with TimetablePiece's kinds, stored unkeyed.
    for (int k = 0; k < 10; ++k)
        out.push_back({"buttons", std::string("train_") + kPieces[k] + ".bmp", false, TimetablePiece(k)});
    return out;
}

}  // namespace art
