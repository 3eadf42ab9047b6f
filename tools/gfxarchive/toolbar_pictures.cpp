// The tool bar: the two strips and every button's highlighted, disabled
// and alternative pictures. Buttons are glassy rounded plates in their
// section's colour with a gold rim, an emblem and a label; the strip is the
// navy panel of the message boxes, carried on to 1588 pixels for a wide
// frame.
#include <algorithm>
#include <cmath>
#include <string>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"

using namespace platform::gfx;

namespace art {
namespace {

// Draws the tool bar's pictures at kToolbarS times their final size and shrinks them, so edges
// come out smooth. Each button comes from one ButtonArt entry: ToolbarPlate paints its plate,
// ButtonBig adds an emblem and/or a label, and Button shrinks and quantises the result. Strip
// paints StripBackground and pastes each button's normal look at the places in kSet0 or kSet1.
// ToolBarPictures stacks both strips and quantises them together, then adds a highlighted and a
// disabled picture for every button and four lo_ pictures, two of them cut from the first strip's
// own colour indexes.
constexpr int kToolbarS = 4;

// An RGB triple used as a gradient end or a base colour; ToolbarScale clamps what it produces to
// 0..255, and ToolbarMix only blends between two tones.
struct ToolbarTone {
    int r, g, b;
};

// Linear blend from a to b, with t clamped to 0..1 and each channel truncated; for example a =
// {0,0,0}, b = {200,100,50} and t = 0.5 give (100, 50, 25).
Pixel ToolbarMix(ToolbarTone a, ToolbarTone b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return MakePixel(static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
                     static_cast<int>(a.b + (b.b - a.b) * t));
}

// Multiplies each channel by f and clamps it to 0..255; kManager {255,173,57} scaled by 1.18 gives
// {255,204,67}, because 300 is clamped down to 255.
ToolbarTone ToolbarScale(ToolbarTone t, double f) {
    return {std::clamp(static_cast<int>(t.r * f), 0, 255), std::clamp(static_cast<int>(t.g * f), 0, 255),
            std::clamp(static_cast<int>(t.b * f), 0, 255)};
}

// Tests whether (x, y) lies in a w x h rectangle with corners rounded to radius r, by clamping the
// point into the rectangle inset by r and measuring the distance back. With w = 256, h = 216 and r
// = 24, (0,0) clamps to (24,24), lies about 33.9 away and is outside; (24,0) lies exactly 24 away
// and is inside.
bool ToolbarInRound(int x, int y, int w, int h, int r) {
    int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= double(r) * r;
}

// The states a button is drawn in: kNormal feeds only the strips and the lo_ pictures, while
// kHighlighted and kDisabled become the hi_ and dis_ pictures.
enum Look { kNormal, kHighlighted, kDisabled };

// w and h are the final size in pixels. ButtonBig chooses its layout from whether label is empty
// and whether h is over 40.
struct ButtonArt {
    const char* name;
    const char* label;  // empty: emblem only
    ToolbarTone colour;
    // A value Emblem has no case for, such as 0, draws no emblem at all.
    char emblem;  // see Emblem()
    int w, h;
};

// The section colours of the menus.
constexpr ToolbarTone kManager{255, 173, 57}, kSquad{158, 140, 208}, kClub{255, 132, 41},
    kPlayer{57, 198, 165}, kFinance{66, 173, 222}, kFixtures{57, 198, 107}, kInfo{90, 156, 231},
    kNews{225, 91, 91}, kDiscipline{225, 203, 83}, kToolbarNavy{40, 64, 130},
    kToolbarGold{222, 180, 72}, kToolbarGrey{120, 124, 132}, kToolbarGreen{40, 170, 80};

// Each name is used in the hi_, dis_ and lo_ file names and is the key that Find and the Place
// tables use. The 25 x 26 entries have no label, so ButtonBig gives them the emblem alone, and the
// 54 x 26 entries have emblem 0 because they show only their label.
const ButtonArt kButtons[] = {
    {"manager", "MANAGER", kManager, 'p', 64, 54},
    {"squad", "SQUAD", kSquad, 's', 64, 54},
    {"club", "CLUB", kClub, 'c', 64, 54},
    {"player", "PLAYER", kPlayer, 'b', 64, 54},
    {"finance", "FINANCES", kFinance, '$', 64, 54},
    {"fixtures", "FIXTURES", kFixtures, 'd', 64, 54},
    {"info", "INFO", kInfo, 'i', 64, 54},
    {"news", "NEWS", kNews, 'n', 64, 54},
    {"discip", "DISCIPLINE", kDiscipline, 'k', 64, 54},
    {"nsquad", "SQUAD", kSquad, 's', 59, 55},
    {"tactics", "TACTICS", kSquad, 't', 59, 55},
    {"physio", "PHYSIO", kSquad, '+', 59, 55},
    {"kiteditor", "KITS", kClub, 's', 59, 55},
    {"mom", "HONOURS", kManager, 'h', 59, 55},
    {"topscorers", "SCORERS", kPlayer, 'b', 59, 55},
    {"cupfixtures", "CUPS", kFixtures, 'h', 59, 55},
    {"playerdisc", "CARDS", kDiscipline, 'k', 59, 55},
    {"reftables", "TOP PAID", kFinance, '$', 59, 55},
    {"options", "", kToolbarNavy, 'o', 25, 26},
    {"back", "", kToolbarNavy, '<', 25, 26},
    {"load", "", kToolbarNavy, 'f', 25, 26},
    {"help", "", kToolbarNavy, '?', 25, 26},
    {"forward", "", kToolbarNavy, '>', 25, 26},
    {"nextmanager", "", kToolbarNavy, 'p', 25, 26},
    {"nextday", "NEXT DAY", kToolbarNavy, 0, 54, 26},
    {"skip", "SKIP", kToolbarNavy, 0, 54, 26},
    {"match", "PLAY", kToolbarGreen, 0, 54, 26},
    {"results", "RESULT", kToolbarGreen, 0, 54, 26},
};

// Linear search by name, returning nullptr when there is no match. Strip skips names it cannot
// find. ToolBarPictures dereferences the result directly, and the names it passes all appear in
// kButtons.
const ButtonArt* Find(const std::string& name) {
    for (const ButtonArt& b : kButtons)
        if (name == b.name) return &b;
    return nullptr;
}

// The plate: rim, a body graded from light to dark, a gloss on its top half.
Surface ToolbarPlate(const ButtonArt& a, Look look) {
    // A 64 x 54 button gives a 256 x 216 plate with R = min(6, 18) * 4 = 24. A 25 x 26 one gives
    // 100 x 104 with R = min(6, 8) * 4 = 24. rimW is 6 big pixels, one and a half final pixels.
    const int W = a.w * kToolbarS, H = a.h * kToolbarS, R = std::min(6, a.h / 3) * kToolbarS,
              rimW = kToolbarS + kToolbarS / 2;
    // Disabled plates use grey in place of the section colour; highlighted ones are brightened by
    // 18% before the gradient ends are derived.
    ToolbarTone body = look == kDisabled ? kToolbarGrey : a.colour;
    if (look == kHighlighted) body = ToolbarScale(body, 1.18);
    // The body runs from light at the top towards dark at the bottom; disabled plates use a
    // flatter range, 0.9 down to 0.55 of grey.
    const ToolbarTone dark = ToolbarScale(body, look == kDisabled ? 0.55 : 0.42),
                      light = ToolbarScale(body, look == kDisabled ? 0.9 : 1.0);
    // The rim is gold normally, pale yellow when highlighted and light grey when disabled.
    const ToolbarTone rim = look == kDisabled      ? ToolbarTone{160, 162, 168}
                            : look == kHighlighted ? ToolbarTone{255, 236, 150}
                                                   : kToolbarGold;
    // The surface starts as the key colour, so everything outside the rounded outline stays
    // transparent after shrinking.
    Surface s(W, H, kKeyPixel);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!ToolbarInRound(x, y, W, H, R)) continue;
            const double t = double(y) / H;
            Pixel p;
            // Inner means inside the rounded rectangle inset by rimW on every side, whose radius
            // is R - rimW but at least 1; the remaining ring forms the rim.
            const bool inner = ToolbarInRound(x - rimW, y - rimW, W - 2 * rimW, H - 2 * rimW,
                                              std::max(1, R - rimW)) &&
                               x >= rimW && y >= rimW && x < W - rimW && y < H - rimW;
            // Rim pixels are lightened towards cream, most at the top: t = 0 goes halfway there
            // and the bottom row keeps almost the plain rim colour.
            if (!inner)
                p = ToolbarMix(rim, ToolbarTone{255, 246, 210}, (1 - t) * 0.5);
            else
                p = ToolbarMix(light, dark, t * 0.9);
            // Gloss: 22% white on the top row, fading linearly to nothing at 45% of the height
            // (row 97 of 216), so only the upper body shines.
            if (inner && y < H * 0.45) Blend(p, 255, 255, 255, 0.22 * (1 - y / (H * 0.45)));
            s.Row(y)[x] = p;
        }
    return s;
}

// A small emblem, in big pixels, within `box`.
void Emblem(Surface& s, char kind, const Rect& box, ColourRef ink) {
    // Shapes are filled with no outline, and every coordinate is a fraction of box, truncated to
    // whole pixels.
    Canvas c(s);
    c.SelectPen(Pen::None());
    c.SelectBrush(Brush::Solid(ink));
    const int x0 = box.left, y0 = box.top, w = box.Width(), h = box.Height();
    // P, E and R map fractions of the box to pixels: P gives a point, E fills an ellipse and R
    // fills a rectangle spanning fx..fx+fw by fy..fy+fh.
    auto P = [&](double fx, double fy) { return Point{x0 + static_cast<int>(fx * w), y0 + static_cast<int>(fy * h)}; };
    auto E = [&](double fx, double fy, double fw, double fh) {
        c.Ellipse(Rect{x0 + int(fx * w), y0 + int(fy * h), x0 + int((fx + fw) * w), y0 + int((fy + fh) * h)});
    };
    auto R = [&](double fx, double fy, double fw, double fh) {
        c.Rectangle(Rect{x0 + int(fx * w), y0 + int(fy * h), x0 + int((fx + fw) * w), y0 + int((fy + fh) * h)});
    };
    switch (kind) {
        case 'p':  // a person: head and shoulders
            E(0.35, 0.05, 0.3, 0.38);
            c.Polygon({P(0.12, 1.0), P(0.2, 0.55), P(0.8, 0.55), P(0.88, 1.0)});
            break;
        case 's':  // a shirt
            c.Polygon({P(0.3, 0.05), P(0.42, 0.1), P(0.5, 0.2), P(0.58, 0.1), P(0.7, 0.05), P(0.98, 0.3), P(0.85, 0.45),
                       P(0.75, 0.38), P(0.75, 1.0), P(0.25, 1.0), P(0.25, 0.38), P(0.15, 0.45), P(0.02, 0.3)});
            break;
        case 'c':  // a club crest
            c.Polygon({P(0.15, 0.05), P(0.85, 0.05), P(0.85, 0.55), P(0.5, 1.0), P(0.15, 0.55)});
            break;
        case 'b':  // a ball
            E(0.2, 0.05, 0.6, 0.9);
            break;
        case '$':  // a stack of coins
            // Three coin ellipses, drawn from the bottom (top edge at 0.55) upwards to 0.11; each
            // later one covers part of the one below.
            for (int k = 0; k < 3; ++k) E(0.2, 0.55 - k * 0.22, 0.6, 0.4);
            break;
        case 'd':  // a calendar
            R(0.15, 0.1, 0.7, 0.85);
            break;
        case 'i':  // information
            E(0.42, 0.02, 0.16, 0.18);
            R(0.42, 0.3, 0.16, 0.68);
            break;
        case 'n':  // a folded newspaper
            c.Polygon({P(0.1, 0.1), P(0.9, 0.1), P(0.9, 0.95), P(0.1, 0.95)});
            break;
        case 'k':  // a card held up
            c.Polygon({P(0.3, 0.05), P(0.75, 0.12), P(0.68, 0.95), P(0.22, 0.88)});
            break;
        case 't':  // tactics: three dots and an arrow
            E(0.1, 0.65, 0.22, 0.25);
            E(0.4, 0.35, 0.22, 0.25);
            c.Polygon({P(0.65, 0.05), P(0.98, 0.1), P(0.88, 0.4)});
            break;
        case '+':  // a medical cross
            R(0.38, 0.05, 0.24, 0.9);
            R(0.1, 0.37, 0.8, 0.26);
            break;
        case 'h':  // a cup
            c.Polygon({P(0.15, 0.02), P(0.85, 0.02), P(0.75, 0.45), P(0.56, 0.6), P(0.56, 0.8), P(0.75, 0.98),
                       P(0.25, 0.98), P(0.44, 0.8), P(0.44, 0.6), P(0.25, 0.45)});
            break;
        case 'o':  // options: a cog
            // Eight tooth discs lie evenly on a circle of radius 0.36 around the centre; for k =
            // 2, a = pi/2 puts the tooth centre at (0.5, 0.86), so its ellipse starts at (0.39,
            // 0.75) and is 0.22 across.
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                const double cx = 0.5 + 0.36 * std::cos(a), cy = 0.5 + 0.36 * std::sin(a);
                E(cx - 0.11, cy - 0.11, 0.22, 0.22);
            }
            // The cog's body disc, 0.64 wide, covers the inner halves of the teeth; its dark hub
            // is added in the second pass.
            E(0.18, 0.18, 0.64, 0.64);
            break;
        case '<':
            c.Polygon({P(0.05, 0.5), P(0.55, 0.08), P(0.55, 0.32), P(0.95, 0.32), P(0.95, 0.68), P(0.55, 0.68),
                       P(0.55, 0.92)});
            break;
        case '>':
            c.Polygon({P(0.95, 0.5), P(0.45, 0.08), P(0.45, 0.32), P(0.05, 0.32), P(0.05, 0.68), P(0.45, 0.68),
                       P(0.45, 0.92)});
            break;
        case 'f':  // a disk
            c.Polygon({P(0.1, 0.08), P(0.78, 0.08), P(0.92, 0.22), P(0.92, 0.92), P(0.1, 0.92)});
            break;
        case '?':
            E(0.25, 0.02, 0.5, 0.45);
            R(0.42, 0.4, 0.16, 0.3);
            E(0.4, 0.78, 0.2, 0.2);
            break;
        default: break;
    }
    // Dark details that turn the silhouettes into things.
    c.SelectBrush(Brush::Solid(RGB(20, 24, 40)));
    // Second pass in the dark brush: only the calendar, newspaper, cog, disk, question mark and
    // crest get details, and every other emblem stays a plain silhouette.
    switch (kind) {
        case 'd': R(0.2, 0.32, 0.6, 0.55); break;
        case 'n':
            for (int k = 0; k < 3; ++k) R(0.2, 0.25 + k * 0.22, 0.6, 0.08);
            break;
        case 'o': E(0.36, 0.36, 0.28, 0.28); break;
        case 'f': R(0.28, 0.08, 0.4, 0.3); break;
        case '?': E(0.38, 0.14, 0.24, 0.2); break;
        case 'c': R(0.45, 0.15, 0.1, 0.55); break;
        default: break;
    }
}

// Draws centred text twice, first as a near-black shadow offset by kToolbarS (one final pixel)
// right and down, then in colour, on a transparent background so the plate shows through.
void Label(Surface& s, const char* text, int pixelHeight, int baselineY, ColourRef colour) {
    // The requested height is negated and scaled by kToolbarS so the text matches the big picture
    // it is drawn on.
    auto font = Font::Create("Arial Narrow", -pixelHeight * kToolbarS, 700);
    Canvas c(s);
    c.SelectFont(font);
    c.SetBkMode(TRANSPARENT);
    c.SetTextAlign(TA_CENTER);
    c.SetTextColor(RGB(10, 12, 24));
    c.TextOut(s.Width() / 2 + kToolbarS, baselineY + kToolbarS, text);
    c.SetTextColor(colour);
    c.TextOut(s.Width() / 2, baselineY, text);
}

// The big picture of a button (kToolbarS times its size) in one look.
Surface ButtonBig(const ButtonArt& a, Look look) {
    Surface s = ToolbarPlate(a, look);
    // Emblem and label share one ink: light grey when disabled, white when highlighted, and warm
    // cream otherwise.
    const ColourRef ink = look == kDisabled ? RGB(190, 192, 198) : look == kHighlighted ? RGB(255, 255, 255)
                                                                                         : RGB(255, 240, 200);
    const int W = s.Width(), H = s.Height();
    // Labelled buttons taller than 40 get an emblem above a label. Labelled short buttons (the 54
    // x 26 ones) get only a slightly larger label. Unlabelled buttons get an emblem filling the
    // plate inset by 6 final pixels, which for 25 x 26 is a 13 x 14 box.
    if (a.label[0] && a.h > 40) {
        // A 22 x 22 final-pixel box centred horizontally, running from 7 to 29 pixels down.
        Emblem(s, a.emblem,
               Rect{W / 2 - 11 * kToolbarS, 7 * kToolbarS, W / 2 + 11 * kToolbarS, 29 * kToolbarS},
               ink);
        // For h = 54 the label's y is 35 final pixels, i.e. 19 above the bottom edge.
        Label(s, a.label, 11, H - 19 * kToolbarS, ink);
    } else if (a.label[0]) {
        Label(s, a.label, 12, 6 * kToolbarS, ink);
    } else {
        Emblem(s, a.emblem,
               Rect{6 * kToolbarS, 6 * kToolbarS, W - 6 * kToolbarS, H - 6 * kToolbarS}, ink);
    }
    return s;
}

// The final picture: ButtonBig shrunk by kToolbarS and quantised on its own, with a palette
// separate from the strips'.
Bitmap8 Button(const ButtonArt& a, Look look) {
    return Quantise(Shrink(ButtonBig(a, look), kToolbarS, true), true, false);
}

// The strip behind the buttons: navy with fine stripes, a gold rule at the
// bottom, and a pitch-green band carrying on to the right.
Surface StripBackground() {
    // 1588 x 75 final pixels, painted directly at final size with no key colour, so every pixel is
    // opaque.
    const int W = 1588, H = 75;
    Surface s(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = double(y) / H;
            Pixel p = ToolbarMix(ToolbarTone{34, 56, 112}, ToolbarTone{10, 18, 44}, t);
            // Diagonal bands five pixels wide: where (x + y) / 5 is odd (x + y from 5 to 9, 15 to
            // 19, and so on) white is blended in at 3%.
            if (((x + y) / 5) % 2) Blend(p, 255, 255, 255, 0.03);
            // Each channel receives its own noise of up to plus or minus 2.5.
            Add(p, (Noise(x, y, 21) - 0.5) * 5, (Noise(x, y, 22) - 0.5) * 5, (Noise(x, y, 23) - 0.5) * 5);
            // The bottom three rows (72, 73, 74) blend from gold to brown with t = 0, 1/3 and 2/3;
            // rows 0 and 71 become dark lines.
            if (y >= H - 3)
                p = ToolbarMix(ToolbarTone{222, 180, 72}, ToolbarTone{138, 98, 30},
                               (y - (H - 3)) / 3.0);
            else if (y == H - 4 || y == 0) p = MakePixel(6, 10, 26);
            s.Row(y)[x] = p;
        }
    // Grooves framing the groups of buttons.
    return s;
}

// Lays a keyed picture onto the strip at (x, y).
void Paste(Surface& strip, const Surface& pic, int x, int y) {
    // Copies every pixel that is not the key. Only the right and bottom edges are clipped, so x
    // and y must not be negative.
    for (int yy = 0; yy < pic.Height(); ++yy)
        for (int xx = 0; xx < pic.Width(); ++xx) {
            const Pixel p = pic.Get(xx, yy);
            if (p != kKeyPixel && x + xx < strip.Width() && y + yy < strip.Height()) strip.Row(y + yy)[x + xx] = p;
        }
}

// The top-left corner of a button's normal look in a strip, in final pixels.
struct Place {
    const char* name;
    int x, y;
};

// Where each button's normal look lies in the two strips (the layouts' rectangles).
const Place kSet0[] = {{"manager", 119, 10}, {"squad", 184, 10},   {"club", 249, 10},     {"player", 314, 10},
                       {"finance", 379, 10}, {"fixtures", 444, 10}, {"info", 509, 10},    {"news", 574, 10},
                       {"discip", 639, 10},  {"options", 14, 10},  {"back", 14, 37},      {"load", 43, 10},
                       {"help", 72, 37},     {"nextday", 725, 10}, {"skip", 725, 37},     {"forward", 43, 37},
                       {"nextmanager", 72, 10}};
// kSet1 reuses the small navy buttons at slightly different positions; since the look comes from
// the same ButtonArt, they are drawn identically.
const Place kSet1[] = {{"nsquad", 121, 11},     {"tactics", 186, 11},    {"physio", 251, 11},
                       {"kiteditor", 316, 11},  {"mom", 380, 11},        {"topscorers", 446, 11},
                       {"cupfixtures", 511, 11}, {"playerdisc", 576, 11}, {"reftables", 641, 11},
                       {"options", 8, 9},       {"back", 8, 40},         {"load", 37, 9},
                       {"help", 66, 40},        {"nextday", 730, 10},    {"skip", 730, 40},
                       {"forward", 37, 40},     {"nextmanager", 66, 10}};

// Buttons are pasted shrunk but not yet quantised, so ToolBarPictures can quantise both strips
// together.
template <size_t N>
Surface Strip(const Place (&places)[N]) {
    Surface s = StripBackground();
    for (const Place& p : places) {
        const ButtonArt* a = Find(p.name);
        if (a) Paste(s, Shrink(ButtonBig(*a, kNormal), kToolbarS, true), p.x, p.y);
    }
    return s;
}

// Linear search by name; if the name is absent it falls back to the first entry rather than
// failing.
template <size_t N>
const Place& PlaceOf(const Place (&places)[N], const char* name) {
    for (const Place& p : places)
        if (std::string(p.name) == name) return p;
    return places[0];
}

// Rows [top, top + height) of an 8-bit picture, with its palette.
Bitmap8 Rows(const Bitmap8& b, int top, int height) {
    // Keeps the palette and width and replaces the pixels with rows top..top+height-1, reading
    // them as row-major with a stride of width. top + height must not exceed b.height. For
    // example, Rows(strips, 75, 75) takes the indexes from 75*1588 to 150*1588.
    Bitmap8 out = b;
    out.height = height;
    out.pixels.assign(b.pixels.begin() + static_cast<ptrdiff_t>(top) * b.width,
                      b.pixels.begin() + static_cast<ptrdiff_t>(top + height) * b.width);
    return out;
}

}  // namespace

// Returns 62 pictures in a fixed order: the two strips, then the hi_ and dis_ pictures for each of
// the 28 buttons, then lo_nextday, lo_skip, lo_match and lo_results.
std::vector<Picture> ToolBarPictures() {
    std::vector<Picture> out;
    // Both strips share one palette, so a button's normal look is the same
    // pixels in either, and the day buttons' own pictures can be cut from
    // them: drawn over the strip when the pointer leaves, they match what a
    // full paint copies from it.
    const Surface s0 = Strip(kSet0), s1 = Strip(kSet1);
    // The second strip goes directly under the first, giving a 1588 x 150 surface that is
    // quantised as a single picture.
    Surface both(s0.Width(), s0.Height() + s1.Height());
    for (int y = 0; y < s0.Height(); ++y)
        for (int x = 0; x < s0.Width(); ++x) {
            both.Row(y)[x] = s0.Get(x, y);
            both.Row(s0.Height() + y)[x] = s1.Get(x, y);
        }
    const Bitmap8 strips = Quantise(both, true, false);
    const Bitmap8 strip0 = Rows(strips, 0, s0.Height());
    // toolbar.bmp is rows 0..74 and toolbar2.bmp rows 75..149, both sharing the quantised palette.
    out.push_back({"toolbar", "toolbar.bmp", false, strip0});
    out.push_back({"toolbar", "toolbar2.bmp", false, Rows(strips, s0.Height(), s1.Height())});
    for (const ButtonArt& a : kButtons) {
        out.push_back({"toolbar", std::string("hi_") + a.name + ".bmp", true, Button(a, kHighlighted)});
        out.push_back({"toolbar", std::string("dis_") + a.name + ".bmp", true, Button(a, kDisabled)});
    }
    for (const char* name : {"nextday", "skip"}) {
        const Surface look = Shrink(ButtonBig(*Find(name), kNormal), kToolbarS, true);
        const Place& at = PlaceOf(kSet0, name);
        // Copied for the shared palette; its size and pixels are replaced below.
        Bitmap8 lo = strips;
        lo.width = look.Width();
        lo.height = look.Height();
        lo.pixels.assign(static_cast<size_t>(lo.width) * lo.height, 0);  // 0: the key
        // Each opaque pixel of the normal look takes the strip's index at the button's place; for
        // nextday at (725, 10), pixel (3, 2) copies strip0's index at (728, 12).
        for (int y = 0; y < lo.height; ++y)
            for (int x = 0; x < lo.width; ++x)
                if (look.Get(x, y) != kKeyPixel)
                    lo.pixels[static_cast<size_t>(y) * lo.width + x] =
                        strip0.pixels[static_cast<size_t>(at.y + y) * strip0.width + at.x + x];
        out.push_back({"toolbar", std::string("lo_") + name + ".bmp", true, lo});
    }
    // match and results have no place in either strip, so their lo_ pictures are drawn and
    // quantised on their own.
    for (const char* name : {"match", "results"})
        out.push_back({"toolbar", std::string("lo_") + name + ".bmp", true, Button(*Find(name), kNormal)});
    return out;
}

}  // namespace art
