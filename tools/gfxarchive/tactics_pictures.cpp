// The tactics editor's pictures: the team instruction buttons in two
// sizes (the small ones are also the match card's), the "use the team
// setting" buttons, the run-direction arrows, and the marker's outline and
// tick.
#include <algorithm>
#include <cmath>
#include <string>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"

using namespace platform::gfx;

namespace art {
namespace {

// Every picture in this file is painted kTacticsS times larger in each direction and then passed
// to Shrink with the same factor. A 56 by 36 button is therefore painted on a 224 by 144 surface.
// Radii, rim widths and pen widths are written as multiples of this factor so they keep their size
// in the final pixels.
constexpr int kTacticsS = 4;

// Plain colour components in 0..255, passed straight to MakePixel or RGB and halved or scaled by
// three quarters where a darker shade is needed.
struct TactColour {
    int r, g, b;
};
// Aggression, passing, bias.
constexpr TactColour kGroupColours[3] = {{232, 84, 60}, {70, 150, 236}, {96, 200, 96}};

// Tests whether pixel (x, y) lies inside a w by h rectangle whose corners are rounded with radius
// r. The point is clamped into the rectangle inset by r, and the test measures how far the point
// is from its clamped copy. Along the straight edges that distance is zero. Example with w=224,
// h=144, r=28: (0,72) clamps to (28,72), distance 28, inside; (0,0) clamps to (28,28), distance
// about 39.6, outside.
bool TactInRound(int x, int y, int w, int h, int r) {
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    const double dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= double(r) * r;
}

// A plate in the group's colour: dark with a coloured rim, or lit and sunk
// when pressed.
Surface TactPlate(int W, int H, const TactColour& c, bool pressed) {
    // Corner radius and rim width follow the plate height, with minimums in supersampled pixels.
    // For the large button (H=144) this gives R=28 and rim=10. For the small one (H=68) it gives
    // R=13 and rim=4, which is exactly one final pixel.
    const int R = std::max(2 * kTacticsS, H / 5), rim = std::max(kTacticsS, H / 14);
    // Pixels outside the rounded outline are skipped by the loop and never written, so they keep
    // kKeyPixel.
    Surface s(W, H, kKeyPixel);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!TactInRound(x, y, W, H, R)) continue;
            // Runs from 0 on the top row to just under 1 on the bottom row and sets the vertical
            // shading of both rim and face.
            const double t = double(y) / H;
            // A pixel belongs to the rim when it falls outside the rounded rectangle inset by rim
            // on every side. That inner rectangle's radius is also shrunk by rim but kept at least
            // 1. The explicit border tests also mark the straight bands directly.
            const bool edge = !TactInRound(x - rim, y - rim, W - 2 * rim, H - 2 * rim, std::max(1, R - rim)) ||
                              x < rim || y < rim || x >= W - rim || y >= H - rim;
            Pixel p;
            if (edge) {
                // Unpressed rims take the group colour and grow darker towards the bottom. Pressed
                // rims are white with a fixed light darkening.
                p = pressed ? MakePixel(255, 255, 255) : MakePixel(c.r, c.g, c.b);
                Blend(p, 0, 0, 0, pressed ? 0.1 : 0.25 * t);
            } else if (pressed) {
                // A pressed face is three quarters of the group colour, lightened most at the top,
                // so it reads as lit.
                p = MakePixel(c.r * 3 / 4, c.g * 3 / 4, c.b * 3 / 4);
                Blend(p, 255, 255, 255, 0.25 * (1 - t));
            } else {
                // An unpressed face is a dark navy, tinted with the group colour most strongly at
                // the top.
                p = MakePixel(18, 24, 40);
                Blend(p, c.r, c.g, c.b, 0.18 * (1 - t));
            }
            s.Row(y)[x] = p;
        }
    return s;
}

// The group's pictogram at level 0..4 in a box of the plate; level -1 is
// "use the team setting".
void TactIcon(Canvas& cv, int group, int level, int W, int H, const TactColour& c, bool pressed) {
    // ink draws the lit parts of the pictogram and dim draws the unlit bars of the meter. Pressing
    // swaps them to white on a half-strength group colour.
    const ColourRef ink = pressed ? RGB(255, 255, 255) : RGB(c.r, c.g, c.b);
    const ColourRef dim = pressed ? RGB(c.r / 2, c.g / 2, c.b / 2) : RGB(50, 58, 80);
    // With no pen, every rectangle, ellipse and polygon below is drawn as brush fill only, without
    // an outline.
    cv.SelectPen(Pen::None());
    if (level < 0) {
        // A "T" for the team's own setting, with the group's mark beside it.
        auto font = Font::Create("Arial Black", -(H * 7 / 10), 900);
        cv.SelectFont(font);
        cv.SetBkMode(TRANSPARENT);
        cv.SetTextAlign(TA_CENTER | TA_BASELINE);
        cv.SetTextColor(ink);
        cv.TextOut(W * 2 / 5, H * 4 / 5, "T");
        cv.SelectBrush(Brush::Solid(ink));
        // Draws group+1 dots in a column spaced 3r apart, so aggression gets one dot and bias
        // three. With H=68, r=8 and the dot centres fall at y=17, 41 and 65.
        const int r = H / 8;
        for (int k = 0; k <= group; ++k)
            cv.Ellipse(Rect{W * 7 / 10 - r, H / 4 + k * 3 * r - r, W * 7 / 10 + r, H / 4 + k * 3 * r + r});
        return;
    }
    // The pictogram box leaves a sixth of the width and a fifth of the height free on each side.
    // On the large button it runs from x 37 to 187 and from y 28 to 116.
    const int left = W / 6, right = W - W / 6, top = H / 5, bottom = H - H / 5;
    switch (group) {
        case 0: {
            // A meter of five rising bars, lit up to the level.
            const int step = (right - left) / 5;
            for (int k = 0; k < 5; ++k) {
                const int h = (bottom - top) * (k + 1) / 5;
                cv.SelectBrush(Brush::Solid(k <= level ? ink : dim));
                cv.Rectangle(Rect{left + k * step + step / 6, bottom - h, left + (k + 1) * step - step / 6, bottom});
            }
            break;
        }
        case 1: {
            // A ball and a pass whose length grows with the level.
            const int r = (bottom - top) / 4, cy = (top + bottom) / 2;
            cv.SelectBrush(Brush::Solid(ink));
            cv.Ellipse(Rect{left, cy - r, left + 2 * r, cy + r});
            // The arrow tip covers (level+1)/5 of the width left after the ball. On the large
            // button (left=37, right=187, r=22) the tip is at x=102 for level 0 and at x=187 for
            // level 4.
            const int end = left + 2 * r + (right - left - 2 * r) * (level + 1) / 5;
            // Dash length has a floor of one final pixel. On the large button it is 150/14=10.
            const int dash = std::max(kTacticsS, (right - left) / 14);
            // Dashes start one dash after the ball, repeat every two dashes and stop before the
            // arrowhead. At level 0 on the large button the first dash would start at x=91, and
            // the bound 102-20=82 is already passed, so no dashes are drawn.
            for (int x = left + 2 * r + dash; x + dash < end - 2 * dash; x += 2 * dash)
                cv.Rectangle(
                    Rect{x, cy - kTacticsS / 2 - H / 40, x + dash, cy + kTacticsS / 2 + H / 40});
            // The arrowhead is three dashes long and 2r tall, level with the ball.
            cv.Polygon({Point{end - 3 * dash, cy - r}, Point{end, cy}, Point{end - 3 * dash, cy + r}});
            break;
        }
        default: {
            // From a shield (defend) through level scales to a double arrow.
            const int cx = (left + right) / 2, cy = (top + bottom) / 2, h = bottom - top;
            cv.SelectBrush(Brush::Solid(ink));
            if (level <= 1) {
                // Levels 0 and 1 draw a shield: a flat top, straight sides down to the centre
                // line, and a point at the bottom. Level 0's shield is 9/10 of the box height
                // wide, and level 1's is 6/10.
                const int w = h * (level == 0 ? 9 : 6) / 10;
                cv.Polygon({Point{cx - w / 2, top}, Point{cx + w / 2, top}, Point{cx + w / 2, cy},
                            Point{cx, bottom}, Point{cx - w / 2, cy}});
            } else if (level == 2) {
                // Level 2 draws two horizontal bars placed symmetrically above and below the
                // centre line.
                cv.Rectangle(Rect{left + h / 4, cy - h / 4, right - h / 4, cy - h / 10});
                cv.Rectangle(Rect{left + h / 4, cy + h / 10, right - h / 4, cy + h / 4});
            } else {
                // Levels 3 and 4 draw one or two right-pointing chevrons, each 2h/3 wide. They sit
                // side by side and are centred on cx as a group.
                const int n = level - 2, w = h * 2 / 3;
                const int start = cx - (n * w) / 2;
                for (int k = 0; k < n; ++k) {
                    const int x = start + k * w;
                    cv.Polygon({Point{x, top}, Point{x + w / 2, top}, Point{x + w, cy}, Point{x + w / 2, bottom},
                                Point{x, bottom}, Point{x + w / 2, cy}});
                }
            }
            break;
        }
    }
}

// w and h are the final size. The plate is painted first and the icon is drawn onto the same
// surface, so the icon covers it. The result is then shrunk and quantised. group indexes
// kGroupColours, so it must be 0, 1 or 2.
Bitmap8 TacticButton(int group, int level, bool pressed, int w, int h) {
    const int W = w * kTacticsS, H = h * kTacticsS;
    const TactColour& c = kGroupColours[group];
    Surface s = TactPlate(W, H, c, pressed);
    Canvas cv(s);
    TactIcon(cv, group, level, W, H, c, pressed);
    return Quantise(Shrink(s, kTacticsS, true), true, false);
}

// Direction d (0..7: up-left, up, up-right, back, forward, down-left, down,
// down-right) as a small yellow arrow with a dark edge.
Bitmap8 DirectionArrow(int d) {
    // The tables follow the index order in the comment above. "back" (3) and "forward" (4) point
    // left and right.
    static const int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static const int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    constexpr int W = 10 * kTacticsS;
    Surface s(W, W, kKeyPixel);
    Canvas cv(s);
    double dx = kDx[d], dy = kDy[d];
    // Normalising makes the diagonals as long as the straight arrows; for a diagonal the length is
    // sqrt(2), about 1.414.
    const double len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    // The centre is 20 on the 40-pixel surface. (nx, ny) is the direction turned through a right
    // angle and gives the arrow's across axis.
    const double c = W / 2.0, nx = -dy, ny = dx;
    // Maps a point in the arrow's own frame (distance along the direction and distance across it)
    // to a truncated pixel position.
    auto at = [&](double along, double across) {
        return Point{int(c + dx * along + nx * across), int(c + dy * along + ny * across)};
    };
    // With W=40, L is 16.8. The tip is 16.8 ahead of the centre and the tail 16.8 behind it. The
    // head's half-width is 15.1 and the shaft's half-width is 5.9.
    const double L = W * 0.42;
    const std::vector<Point> arrow = {at(L, 0),         at(0, L * 0.9),      at(0, L * 0.35),   at(-L, L * 0.35),
                                      at(-L, -L * 0.35), at(0, -L * 0.35), at(0, -L * 0.9)};
    // A pen kTacticsS wide becomes about one final pixel of dark edge around the yellow fill.
    cv.SelectPen(Pen::Solid(RGB(40, 24, 0), kTacticsS));
    cv.SelectBrush(Brush::Solid(RGB(255, 214, 40)));
    cv.Polygon(arrow);
    return Quantise(Shrink(s, kTacticsS, true), true, false);
}

Bitmap8 MarkerOutline() {
    constexpr int W = 22 * kTacticsS;
    Surface s(W, W, kKeyPixel);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            // The distance is measured from each pixel's centre to the centre of the 88-pixel
            // square.
            const double r = std::hypot(x - W / 2.0 + 0.5, y - W / 2.0 + 0.5);
            if (r > W / 2.0 - 0.5) continue;
            // Distances from 43.5 down to 35.2 are yellow and from 35.2 down to 32 are dark brown.
            // That gives a ring about two final pixels wide with a thin dark inner line. The
            // inside keeps kKeyPixel.
            if (r > W / 2.0 - 2.2 * kTacticsS)
                s.Row(y)[x] = MakePixel(255, 236, 90);
            else if (r > W / 2.0 - 3.0 * kTacticsS)
                s.Row(y)[x] = MakePixel(60, 40, 0);
        }
    return Quantise(Shrink(s, kTacticsS, true), true, false);
}

// Small, in the kit's lower right corner, so the shirt number it marks
// stays readable.
Bitmap8 MarkerTick() {
    constexpr int W = 22 * kTacticsS;
    Surface s(W, W, kKeyPixel);
    Canvas cv(s);
    // The six points stay within x 50..86 and y 58..86 of the 88 square, which is the lower right
    // corner after shrinking.
    const std::vector<Point> tick = {
        {12 * kTacticsS + kTacticsS / 2, 18 * kTacticsS},
        {14 * kTacticsS + kTacticsS / 2, 16 * kTacticsS},
        {16 * kTacticsS + kTacticsS / 2, 18 * kTacticsS},
        {19 * kTacticsS + kTacticsS / 2, 14 * kTacticsS + kTacticsS / 2},
        {21 * kTacticsS + kTacticsS / 2, 16 * kTacticsS + kTacticsS / 2},
        {16 * kTacticsS + kTacticsS / 2, 21 * kTacticsS + kTacticsS / 2}};
    // The pen is 6 supersampled pixels wide, about one and a half final pixels of dark edge.
    cv.SelectPen(Pen::Solid(RGB(0, 40, 0), kTacticsS + kTacticsS / 2));
    cv.SelectBrush(Brush::Solid(RGB(80, 240, 90)));
    cv.Polygon(tick);
    return Quantise(Shrink(s, kTacticsS, true), true, false);
}

}  // namespace

std::vector<Picture> TacticsPictures() {
    // Rows follow the group order of kGroupColours, and columns follow level 0..4.
    static const char* const kNames[3][5] = {
        {"lowaggress", "belowavaggress", "avaggress", "abovavaggress", "hiaggress"},
        {"shortpass", "mainlyshort", "mixpass", "mainlong", "allongpass"},
        {"verydefens", "defensive", "avdefens", "attacking", "alloutattack"},
    };
    std::vector<Picture> out;
    // Each group adds 4 buttons for each of its 5 levels plus 2 team buttons, 22 in all. The three
    // groups give 66; the 8 arrows and 2 markers bring the total to 76 pictures.
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k < 5; ++k) {
            const std::string n = kNames[g][k];
            // Large buttons are 56 by 36 with an "hi" prefix when pressed. Small buttons carry an
            // "a-" prefix and are 28 by 17.
            out.push_back({"buttons", "tactics\\" + n + ".bmp", true, TacticButton(g, k, false, 56, 36)});
            out.push_back({"buttons", "tactics\\hi" + n + ".bmp", true, TacticButton(g, k, true, 56, 36)});
            out.push_back({"buttons", "tactics\\a-" + n + ".bmp", true, TacticButton(g, k, false, 28, 17)});
            out.push_back({"buttons", "tactics\\a-hi" + n + ".bmp", true, TacticButton(g, k, true, 28, 17)});
        }
        // teamagg1 aggression, teamagg2 bias, teamagg3 passing.
        const int number = g == 0 ? 1 : g == 1 ? 3 : 2;
        const std::string t = "tactics\\teamagg" + std::to_string(number);
        // Team-setting buttons come only in the small size. Their pressed form takes a " hi"
        // suffix rather than a prefix.
        out.push_back({"buttons", t + ".bmp", true, TacticButton(g, -1, false, 28, 17)});
        out.push_back({"buttons", t + " hi.bmp", true, TacticButton(g, -1, true, 28, 17)});
    }
    for (int d = 0; d < 8; ++d)
        out.push_back({"match", "surfaces\\warrow" + std::to_string(d + 1) + ".bmp", true, DirectionArrow(d)});
    out.push_back({"match", "surfaces\\tiny outline.bmp", true, MarkerOutline()});
    out.push_back({"match", "surfaces\\tiny tick.bmp", true, MarkerTick()});
    return out;
}

}  // namespace art
