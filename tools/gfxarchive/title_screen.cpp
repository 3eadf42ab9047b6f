// The title page's background: a floodlit stadium at night seen from behind
// one goal, with the game's name above it.
#include <cmath>
#include <vector>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"

using namespace platform::gfx;

namespace art {
namespace {

// Everything is painted at kS times the 788 by 550 picture and shrunk at the end. Positions given
// in picture pixels are multiplied by kS before they touch the surface.
constexpr int kW = 788, kH = 550, kS = 2;  // drawn at twice the size
// kHorizon is the screen row of the horizon, kFocal the focal length in picture pixels, and kEye
// the camera height in metres.
constexpr double kHorizon = 250, kFocal = 520, kEye = 7.0;

// The pitch seen in perspective: pitch coordinates X across (-34..34) and Z
// away from the camera (metres) to screen.
double ScreenY(double z) { return kHorizon + kFocal * kEye / z; }
// Projects through a pinhole centred on the picture. A goal post at x=3.66, z=110 lands at
// 394+520*3.66/110, about 411.3. ScreenY puts the goal line at 250+520*7/110, about 283.1.
double ScreenX(double x, double z) { return kW / 2.0 + kFocal * x / z; }

// The sky darkens upward from the horizon: t reaches 1 on surface row 500 and stays there for the
// rows below. Stars are then placed only in the top 70% of the sky.
void TitleSky(Surface& s) {
    for (int y = 0; y < s.Height(); ++y) {
        double t = std::min(1.0, y / (kHorizon * kS));
        Pixel c = MakePixel(static_cast<int>(6 + 30 * t * t), static_cast<int>(10 + 28 * t * t),
                            static_cast<int>(34 + 60 * t));
        std::fill(s.Row(y), s.Row(y) + s.Width(), c);
    }
    // Each star takes its column, row, brightness and width from Noise with a different second
    // argument.
    for (int i = 0; i < 140; ++i) {
        int x = static_cast<int>(Noise(i, 1, 7) * s.Width());
        int y = static_cast<int>(Noise(i, 2, 7) * kHorizon * kS * 0.7);
        double b = 120 + 135 * Noise(i, 3, 7);
        Pixel& p = s.Row(y)[x];
        Blend(p, b, b, b * 0.95 + 10, 0.9);
        // Some stars get a second pixel to their right, guarded against the right edge.
        if (Noise(i, 4, 7) > 0.8 && x + 1 < s.Width()) Blend(s.Row(y)[x + 1], b, b, b, 0.5);
    }
}

void Stands(Surface& s) {
    // ScreenY(116) is about 281.4. Lifting it by the projected height of 1.2 m gives about 276.0,
    // so the stand ends on surface row 552 and the boards fill rows 552 to 562.
    const double boardsTop = ScreenY(116) - 1.2 * kFocal / 116;  // top of the boards
    const int top = static_cast<int>(128 * kS), bottom = static_cast<int>(boardsTop * kS);
    // The roof: a dark band with a lit fascia.
    for (int y = top - 26 * kS; y < top; ++y)
        for (int x = 0; x < s.Width(); ++x) {
            // t ramps from 0 to 1 down the 52-row roof band. The last 8 rows are then overwritten
            // with the pale fascia.
            double t = (y - (top - 26 * kS)) / (26.0 * kS);
            s.Row(y)[x] = MakePixel(static_cast<int>(18 + 12 * t), static_cast<int>(18 + 12 * t),
                                    static_cast<int>(26 + 14 * t));
        }
    for (int y = top - 4 * kS; y < top; ++y)
        for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = MakePixel(150, 150, 160);
    // Rows of spectators, smaller towards the back and lit from the pitch:
    // each a head above a pair of shoulders in his club's colours.
    const Pixel shirts[] = {MakePixel(200, 30, 40), MakePixel(235, 235, 235), MakePixel(200, 30, 40),
                            MakePixel(30, 60, 170), MakePixel(200, 30, 40), MakePixel(60, 60, 64),
                            MakePixel(235, 235, 235), MakePixel(240, 200, 40)};
    const Pixel skins[] = {MakePixel(224, 172, 140), MakePixel(198, 140, 100), MakePixel(140, 96, 66),
                           MakePixel(90, 60, 44)};
    // The backdrop brightens from 0.35 at the back of the stand to 0.85 at the front.
    for (int y = top; y < bottom; ++y) {
        double depth = (y - top) / static_cast<double>(bottom - top);
        double light = 0.35 + 0.5 * depth;
        for (int x = 0; x < s.Width(); ++x)
            s.Row(y)[x] = MakePixel(static_cast<int>(26 * light), static_cast<int>(30 * light),
                                    static_cast<int>(52 * light));
    }
    // Each fill is clipped to the stand's rows and the surface width, so figures never spill onto
    // the roof or the boards.
    auto fill = [&](double x0, double y0, double x1, double y1, Pixel c, double shade) {
        Pixel p = MakePixel(static_cast<int>(PixelR(c) * shade), static_cast<int>(PixelG(c) * shade),
                            static_cast<int>(PixelB(c) * shade));
        for (int yy = std::max(top, static_cast<int>(y0)); yy < std::min(bottom, static_cast<int>(y1)); ++yy)
            for (int xx = std::max(0, static_cast<int>(x0)); xx < std::min(s.Width(), static_cast<int>(x1)); ++xx)
                s.Row(yy)[xx] = p;
    };
    uint32_t row = 0;
    // The number of rows is not fixed. Each row is h tall, growing from 7.2 surface pixels at the
    // back to 13.6 at the front, and y advances by h until it reaches the boards.
    for (double y = top + 2.0 * kS; y < bottom; ++row) {
        const double depth = (y - top) / (bottom - top);
        const double h = (3.6 + 3.2 * depth) * kS;  // one row of seats
        const double light = 0.45 + 0.55 * depth;
        const double step = h * 0.82;
        // A negative start offset drawn from Noise shifts each row, so seats do not line up in
        // columns.
        double x = -Noise(row, 0, 31) * step;
        for (uint32_t seat = 0; x < s.Width(); ++seat, x += step) {
            const double n = Noise(seat, row, 32);
            if (n < 0.12) continue;  // an empty seat
            // Red appears three times in the shirt list and white twice, so those colours are
            // picked for more noise values.
            const Pixel shirt = shirts[static_cast<int>(Noise(seat, row, 33) * 8)];
            const Pixel skin = skins[static_cast<int>(Noise(seat, row, 34) * 4)];
            const double jx = (Noise(seat, row, 35) - 0.5) * step * 0.25;
            const double jy = (Noise(seat, row, 36) - 0.5) * h * 0.2;
            const double shade = light * (0.75 + 0.25 * Noise(seat, row, 37));
            // Shoulders, then the head; a raised arm now and then.
            fill(x + jx + step * 0.08, y + jy + h * 0.42, x + jx + step * 0.92, y + h, shirt, shade);
            fill(x + jx + step * 0.30, y + jy + h * 0.05, x + jx + step * 0.70, y + jy + h * 0.45, skin, shade);
            if (Noise(seat, row, 38) > 0.93)
                fill(x + jx + step * 0.80, y + jy - h * 0.35, x + jx + step * 0.95, y + jy + h * 0.45, shirt, shade);
        }
        y += h;
    }
    // Advertising boards along the far touchline.
    const Pixel boards[] = {MakePixel(20, 70, 160), MakePixel(230, 230, 230), MakePixel(200, 40, 30),
                            MakePixel(250, 200, 30), MakePixel(20, 120, 60)};
    const int by0 = bottom, by1 = static_cast<int>(ScreenY(116) * kS);
    for (int y = by0; y < by1; ++y)
        for (int x = 0; x < s.Width(); ++x) {
            // Panels are 60 picture pixels wide and cycle through the five colours. The first 4
            // picture pixels of each panel and the top row are dark dividers.
            int panel = (x / (kS * 60));
            Pixel c = boards[panel % 5];
            bool stripe = ((x / kS) % 60) < 4 || y == by0;
            s.Row(y)[x] = stripe ? MakePixel(15, 15, 20) : c;
        }
}

// Whether pitch point (x, z) is on a marking. Lines are at least about a
// pixel wide on screen: wx and wz are that pixel in metres across and along.
bool OnLine(double x, double z, double wx, double wz) {
    auto nearX = [wx](double a, double b) { return std::abs(a - b) < wx; };
    auto nearZ = [wz](double a, double b) { return std::abs(a - b) < wz; };
    // The tolerance mixes wx and wz by the direction from the centre. A circle flattened by
    // perspective therefore keeps a line of similar thickness. The centre itself is excluded to
    // avoid dividing by zero.
    auto onCircle = [&](double cx, double cz, double radius) {
        double dx = x - cx, dz = z - cz, r = std::hypot(dx, dz);
        if (r < 1e-9) return false;
        double w = wx * std::abs(dx) / r + wz * std::abs(dz) / r;
        return std::abs(r - radius) < w;
    };
    const double halfway = 57.0, goal = 110.0;
    if ((nearX(x, -34) || nearX(x, 34)) && z > 12 && z < goal) return true;
    // The goal line runs wx past each touchline so the corners join.
    if (nearZ(z, goal) && std::abs(x) < 34 + wx) return true;
    if (nearZ(z, halfway) && std::abs(x) < 34) return true;
    if (onCircle(0, halfway, 9.15)) return true;
    // The centre spot is a small square. Its depth half-size never falls below wz, so it stays
    // visible where a metre of depth covers less than a pixel.
    if (std::abs(x) < 0.3 && std::abs(z - halfway) < std::max(0.3, wz)) return true;
    // The far penalty area, its arc and spot, and the goal area.
    if (nearZ(z, goal - 16.5) && std::abs(x) < 20.16) return true;
    if ((nearX(x, -20.16) || nearX(x, 20.16)) && z > goal - 16.5 && z < goal) return true;
    if (nearZ(z, goal - 5.5) && std::abs(x) < 9.16) return true;
    if ((nearX(x, -9.16) || nearX(x, 9.16)) && z > goal - 5.5 && z < goal) return true;
    if (std::abs(x) < 0.25 && std::abs(z - (goal - 11)) < std::max(0.25, wz)) return true;
    // Only the part of the arc outside the penalty area is drawn.
    if (z < goal - 16.5 && onCircle(0, goal - 11, 9.15)) return true;
    return false;
}

// Each surface row is mapped back to its depth by inverting ScreenY. Row 562 maps to z of about
// 116.5, and the bottom row 1099 to about 12.1.
void TitlePitch(Surface& s) {
    const int top = static_cast<int>(ScreenY(116) * kS);
    for (int y = top; y < s.Height(); ++y) {
        const double sy = (y + 0.5) / kS;
        const double z = kFocal * kEye / (sy - kHorizon);
        // Gives the screen scale across the pitch at this depth, so a marking is about 0.7 surface
        // pixels wide but never narrower than 0.12 m.
        const double px = kFocal / z;  // screen pixels per metre here
        for (int x = 0; x < s.Width(); ++x) {
            const double sx = (x + 0.5) / kS;
            const double X = (sx - kW / 2.0) * z / kFocal;
            bool inside = std::abs(X) <= 34 && z <= 110;
            // Mowing stripes alternate every 5.5 m of depth. Grass outside the playing area uses a
            // duller level.
            int stripe = static_cast<int>(std::floor(z / 5.5)) & 1;
            double g = inside ? (stripe ? 118 : 100) : 84;
            // Light pools from the floodlights and a darker foreground.
            double lit = 0.75 + 0.25 * std::exp(-std::pow((z - 70) / 45, 2));
            // Noise is sampled per 2 by 2 block so the grain survives the halving.
            double n = 0.94 + 0.06 * Noise(x / 2, y / 2, 21);
            Pixel c = MakePixel(static_cast<int>(g * 0.34 * lit * n), static_cast<int>(g * lit * n),
                                static_cast<int>(g * 0.30 * lit * n));
            // This is the rate of change of ScreenY with depth. At z=110 it is about 0.30 pixels
            // per metre, so wz grows to about 1.17 m there to keep the far lines visible.
            const double pz = kFocal * kEye / (z * z);  // screen pixels per metre of depth
            if (OnLine(X, z, std::max(0.12, 0.7 / (px * kS)), std::max(0.12, 0.7 / (pz * kS))))
                c = MakePixel(235, 240, 235);
            s.Row(y)[x] = c;
        }
    }
    // The far goal: posts and crossbar, and a net behind.
    Canvas c(s);
    const double z = 110;
    // At z=110 the posts fall at surface columns 753 and 822, the ground at row 566 and the
    // crossbar at row 543. Because Stands is drawn first, the net and crossbar cover part of the
    // boards.
    const int gl = static_cast<int>(ScreenX(-3.66, z) * kS), gr = static_cast<int>(ScreenX(3.66, z) * kS);
    const int base = static_cast<int>(ScreenY(z) * kS);
    const int bar = base - static_cast<int>(2.44 * kFocal / z * kS);
    for (int y = bar; y < base; ++y)
        for (int x = gl; x < gr; ++x)
            if ((x / 2 + y / 2) % 3 == 0) Blend(s.Row(y)[x], 220, 220, 220, 0.35);
    c.FillSolidRect({gl - 2, bar - 2, gl + 2, base}, RGB(250, 250, 250));
    c.FillSolidRect({gr - 2, bar - 2, gr + 2, base}, RGB(250, 250, 250));
    c.FillSolidRect({gl - 2, bar - 2, gr + 2, bar + 2}, RGB(250, 250, 250));
}

// cx is in picture pixels. Callers paint floodlights before Stands and TitlePitch, which overwrite
// every row from surface row 204 down. Only the glow in the sky and the top of the pylon stay
// visible.
void TitleFloodlight(Surface& s, double cx) {
    // A pylon rising from behind the stand, a bank of lamps and its glow.
    const double top = 38, bankH = 34, bankW = 70;
    Canvas c(s);
    c.SelectPen(Pen::Solid(RGB(40, 40, 52), 3 * kS));
    const int px = static_cast<int>(cx * kS);
    c.MoveTo(px, static_cast<int>((top + bankH) * kS));
    c.LineTo(px - 10 * kS, 110 * kS);
    c.MoveTo(px, static_cast<int>((top + bankH) * kS));
    c.LineTo(px + 10 * kS, 110 * kS);
    c.SelectPen(Pen::Solid(RGB(40, 40, 52), 1 * kS));
    // The cross-bracing runs in five 8-pixel steps from the bank's bottom edge. It widens by 2
    // picture pixels per step, with the two diagonals of each step crossing.
    for (int i = 0; i < 5; ++i) {
        int y0 = static_cast<int>((top + bankH + i * 8) * kS), y1 = y0 + 8 * kS;
        int w0 = static_cast<int>((i * 2.0 / 1) * kS), w1 = static_cast<int>(((i + 1) * 2.0) * kS);
        c.MoveTo(px - w0, y0);
        c.LineTo(px + w1, y1);
        c.MoveTo(px + w0, y0);
        c.LineTo(px - w1, y1);
    }
    const Rect bank = Rect::XYWH(static_cast<int>((cx - bankW / 2) * kS), static_cast<int>(top * kS),
                                 static_cast<int>(bankW * kS), static_cast<int>(bankH * kS));
    c.FillSolidRect(bank, RGB(30, 30, 38));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            // The lamps form 3 rows of 6, each 9 by 8, on an 11 by 10 pitch inside the bank.
            Rect lamp = Rect::XYWH(bank.left + (3 + col * 11) * kS, bank.top + (3 + row * 10) * kS, 9 * kS, 8 * kS);
            c.FillSolidRect(lamp, RGB(255, 252, 235));
        }
    // Glow and a faint beam towards the pitch.
    const double gx = cx * kS, gy = (top + bankH / 2) * kS;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            // Distance is in picture pixels, with the vertical stretched by 1.1. The glow has a
            // bright core with a 34-pixel falloff and a wide 130-pixel halo. At the centre it adds
            // 210; at d=34 it adds about 93.
            double d = std::hypot(x - gx, (y - gy) * 1.1) / kS;
            double glow = 170 * std::exp(-d / 34) + 40 * std::exp(-d / 130);
            if (glow > 1) Add(s.Row(y)[x], glow, glow * 0.95, glow * 0.8);
        }
}

void TitleBall(Surface& s, double cx, double cy, double r) {
    cx *= kS;
    cy *= kS;
    r *= kS;
    // Its shadow on the grass first.
    for (int y = static_cast<int>(cy + r * 0.6); y < static_cast<int>(cy + r * 1.25); ++y)
        for (int x = static_cast<int>(cx - r * 1.3); x < static_cast<int>(cx + r * 1.5); ++x) {
            // The shadow is an ellipse offset right of and below the ball, fading towards its
            // edge.
            double dx = (x - cx - r * 0.2) / (r * 1.25), dy = (y - cy - r * 0.95) / (r * 0.28);
            double d = dx * dx + dy * dy;
            if (d < 1 && x >= 0 && x < s.Width() && y < s.Height()) Blend(s.Row(y)[x], 0, 10, 0, 0.55 * (1 - d));
        }
    // Pentagons: one facing us and five around it, foreshortened.
    struct Patch {
        double px, py, radius, squash, angle;
    };
    // One central patch and five around it at 0.8 of the radius. The outer patches are squashed to
    // 0.55 along their radial axis to look foreshortened.
    std::vector<Patch> patches{{0.08, -0.05, 0.30, 1.0, 0.3}};
    for (int k = 0; k < 5; ++k) {
        double a = 0.3 + k * 2 * M_PI / 5 + M_PI / 5;
        patches.push_back({0.08 + 0.80 * std::cos(a), -0.05 + 0.80 * std::sin(a), 0.27, 0.55, a});
    }
    auto inPentagon = [](double x, double y, const Patch& p) {
        // Into the patch's frame: radial axis squashed.
        double dx = x - p.px, dy = y - p.py;
        double ca = std::cos(p.angle), sa = std::sin(p.angle);
        // The patch frame is rotated to the patch's angle. Dividing the radial coordinate by
        // squash makes the pentagon narrower in that direction.
        double u = (dx * ca + dy * sa) / p.squash, v = -dx * sa + dy * ca;
        double rr = std::hypot(u, v), th = std::atan2(v, u);
        double sector = 2 * M_PI / 5;
        // The angle is folded into one 72-degree sector centred on a side. Adding ten sectors (4
        // pi) keeps fmod's argument positive for any atan2 result. The point is inside when its
        // distance along the side's normal is within radius times cos 36 degrees.
        double local = std::fmod(th + 10 * sector, sector) - sector / 2;
        return rr * std::cos(local) < p.radius * std::cos(sector / 2);
    };
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) continue;
            double u = (x + 0.5 - cx) / r, v = (y + 0.5 - cy) / r;
            double d2 = u * u + v * v;
            if (d2 > 1) continue;
            double nz = std::sqrt(1 - d2);
            // The sphere normal comes from the position in the unit disc. The light falls from the
            // upper left and front, and shade never drops below 0.28.
            double lambert = std::max(0.0, -0.45 * u - 0.55 * v + 0.70 * nz);
            double shade = 0.28 + 0.72 * lambert;
            bool dark = false;
            for (const Patch& p : patches) dark = dark || inPentagon(u, v, p);
            double base = dark ? 28 : 245;
            // A sharp highlight (power 30) sits near the light direction. Each channel is capped
            // at 255.
            double spec = std::pow(std::max(0.0, -0.4 * u - 0.5 * v + 0.77 * nz), 30) * 120;
            s.Row(y)[x] = MakePixel(static_cast<int>(std::min(255.0, base * shade + spec)),
                                    static_cast<int>(std::min(255.0, base * shade + spec)),
                                    static_cast<int>(std::min(255.0, base * shade * 1.02 + spec)));
        }
}

// Text with a vertical colour ramp, a dark outline and a drop shadow.
void Title(Surface& s, const char* text, const char* face, int height, int y, Pixel topColour, Pixel bottomColour,
           int outline, int shadow, int centre = kW / 2) {
    auto font = Font::Create(face, height * kS, 700);
    // The text is drawn white into a separate mask, and its red channel is read back as coverage
    // from 0 to 1.
    Surface mask(s.Width(), s.Height());
    Canvas mc(mask);
    mc.SelectFont(font);
    mc.SetBkMode(TRANSPARENT);
    mc.SetTextColor(RGB(255, 255, 255));
    mc.SetTextAlign(TA_CENTER);
    mc.TextOut(centre * kS, y * kS, text);
    const int h = font->Metrics().height;
    auto cover = [&](int x, int yy) { return PixelR(mask.Get(x, yy)) / 255.0; };
    // The shadow, then the outline (the mask grown), then the ramp.
    Surface out = s;
    // Only rows from just above the text to below it plus outline and shadow are processed.
    const int y0 = std::max(0, (y - outline - 2) * kS), y1 = std::min(s.Height(), y * kS + h + (outline + shadow + 2) * kS);
    for (int yy = y0; yy < y1; ++yy)
        for (int x = 0; x < s.Width(); ++x) {
            // The shadow is blended first, then the outline over it, then the text fill, so later
            // layers cover earlier ones.
            double sh = cover(x - shadow * kS, yy - shadow * kS);
            if (sh > 0) Blend(out.Row(yy)[x], 0, 0, 0, 0.6 * sh);
            double o = 0;
            // The outline takes the highest coverage within a disc of radius outline*kS. For the
            // main title that is 6 surface pixels, a 13 by 13 window. The loop stops once coverage
            // reaches 1.
            for (int dy = -outline * kS; dy <= outline * kS && o < 1; ++dy)
                for (int dx = -outline * kS; dx <= outline * kS && o < 1; ++dx)
                    if (dx * dx + dy * dy <= outline * kS * outline * kS) o = std::max(o, cover(x + dx, yy + dy));
            if (o > 0) Blend(out.Row(yy)[x], 30, 14, 4, o);
            double c = cover(x, yy);
            if (c > 0) {
                // The colour ramps from top to bottom over the font height, and the lower half is
                // darkened by 15% for a sheen.
                double t = std::clamp((yy - y * kS) / static_cast<double>(h), 0.0, 1.0);
                double shine = t < 0.5 ? 1.0 : 0.85;
                Blend(out.Row(yy)[x], (PixelR(topColour) * (1 - t) + PixelR(bottomColour) * t) * shine,
                      (PixelG(topColour) * (1 - t) + PixelG(bottomColour) * t) * shine,
                      (PixelB(topColour) * (1 - t) + PixelB(bottomColour) * t) * shine, c);
            }
        }
    s = std::move(out);
}

// centre is the picture column the two title lines are centred on, and ballX is the ball's column.
// The layers are painted in this order, so later ones cover earlier ones.
Bitmap8 TitleScreenCentredOn(int centre, int ballX) {
    Surface s(kW * kS, kH * kS);
    TitleSky(s);
    TitleFloodlight(s, 70);
    TitleFloodlight(s, kW - 70);
    Stands(s);
    TitlePitch(s);
    TitleBall(s, ballX, 468, 42);
    Title(s, "VANTOREL 2000", "Haettenschweiler", 88, 22, MakePixel(255, 236, 140), MakePixel(214, 128, 24), 3, 5,
          centre);
    Title(s, "FOOTBALL CLUB MANAGEMENT", "Arial Narrow", 22, 118, MakePixel(255, 255, 255), MakePixel(200, 210, 230),
          1, 2, centre);
    return Quantise(Shrink(s, kS, false), false, true);
}

}  // namespace

// The full page centres the text on column 394 and puts the ball at column 640.
Bitmap8 TitleScreen() { return TitleScreenCentredOn(kW / 2, 640); }

// A page beside the navigator shows the left 599 pixels of its 788.
Bitmap8 TitleScreenBesideTree() { return TitleScreenCentredOn(599 / 2, 480); }

// A dark glass plate with a gold rim, in picture pixels.
void TitlePlate(Surface& s, int x, int y, int w, int h) {
    for (int yy = y * kS; yy < (y + h) * kS; ++yy)
        for (int xx = x * kS; xx < (x + w) * kS; ++xx) {
            // edge is the distance, in surface pixels, to the plate's nearest border. The outer 2
            // picture pixels form the gold rim.
            const int ex = std::min(xx - x * kS, (x + w) * kS - 1 - xx), ey = std::min(yy - y * kS, (y + h) * kS - 1 - yy);
            const int edge = std::min(ex, ey);
            // Inside the rim the glass fades from 0.88 opacity at the top to 0.72 at the bottom.
            if (edge < 2 * kS) Blend(s.Row(yy)[xx], 222, 170, 60, 0.95);
            else Blend(s.Row(yy)[xx], 8, 14, 40, 0.88 - 0.16 * (yy - y * kS) / double(h * kS));
        }
}

// top and bottom are picture rows. The band spans the full width.
void Band(Surface& s, int top, int bottom, double r, double g, double b, double a) {
    for (int yy = top * kS; yy < bottom * kS; ++yy)
        for (int xx = 0; xx < s.Width(); ++xx) Blend(s.Row(yy)[xx], r, g, b, a);
}

// These are the same background layers as the title page, without the ball and text. The scene is
// returned at the supersampled size so callers can draw on it before shrinking.
Surface StadiumScene() {
    Surface s(kW * kS, kH * kS);
    TitleSky(s);
    TitleFloodlight(s, 70);
    TitleFloodlight(s, kW - 70);
    Stands(s);
    TitlePitch(s);
    return s;
}

Bitmap8 TitleMenuScreen() {
    Surface s = StadiumScene();
    TitleBall(s, 120, 470, 36);
    // The three menu plates; their captions are drawn by the page.
    for (int i = 0; i < 3; ++i) TitlePlate(s, 432, 28 + 72 * i, 320, 64);
    Title(s, "VANTOREL 2000", "Haettenschweiler", 88, 300, MakePixel(255, 236, 140), MakePixel(214, 128, 24), 3, 5);
    Title(s, "FOOTBALL CLUB MANAGEMENT", "Arial Narrow", 22, 396, MakePixel(255, 255, 255), MakePixel(200, 210, 230),
          1, 2);
    // The band the disclaimer is written on.
    Band(s, 505, 546, 0, 0, 0, 0.7);
    return Quantise(Shrink(s, kS, false), false, true);
}

Bitmap8 CreditScreen() {
    Surface s = StadiumScene();
    // A pale panel covers picture columns 100 to 700 and rows 90 to 510, under a smaller title.
    for (int yy = 90 * kS; yy < 510 * kS; ++yy)
        for (int xx = 100 * kS; xx < 700 * kS; ++xx) Blend(s.Row(yy)[xx], 236, 232, 220, 0.86);
    Title(s, "VANTOREL 2000", "Haettenschweiler", 60, 14, MakePixel(255, 236, 140), MakePixel(214, 128, 24), 3, 4);
    return Quantise(Shrink(s, kS, false), false, true);
}

// One exact colour: the quantiser's nearest level would be off by a step,
// and "blank.bmp" must match the intro's black last frame.
Bitmap8 PlainPage(int r, int g, int b) {
    // The bitmap is built directly, without Shrink or Quantise. The palette holds one colour,
    // stored in blue, green, red order, and every pixel is index 0.
    Bitmap8 out;
    out.width = kW;
    out.height = kH;
    out.coloursUsed = 1;
    out.palette[0] = static_cast<uint8_t>(b);
    out.palette[1] = static_cast<uint8_t>(g);
    out.palette[2] = static_cast<uint8_t>(r);
    out.pixels.assign(static_cast<size_t>(kW) * kH, 0);
    return out;
}

}  // namespace art
