// The newspaper's photographs: match action, celebrations, managers,
// grounds and crowds, drawn as scenes of the figure library's people over
// painted backdrops, then given the look of newsprint photography. Picture
// n of a family draws from a seed of the family and n alone, so every build
// gives the same bytes.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "figure.h"
#include "paint.h"
#include "pictures.h"
#include "shell/faces/kitcolours.h"
#include "shell/faces/photofit.h"

namespace art {
namespace {

using platform::gfx::MakePixel;
using platform::gfx::PixelB;
using platform::gfx::PixelG;
using platform::gfx::PixelR;

// Only the Box–Muller step in Gauss uses it.
constexpr double kPressPi = 3.14159265358979323846;
// Each final pixel is 4 × 4 = 16 working pixels. ShrinkPress averages them back, and PressCast and
// PressFace convert final coordinates to working ones by this factor.
constexpr int kPressScale = 4;

// Channels are on the 0–255 scale but held as doubles, so blends, scalings and sums may leave that
// range until PressLook and PressBitmap clamp them.
struct PressRgb {
    double r = 0, g = 0, b = 0;
};
// A linear blend: t = 0 returns a, t = 1 returns b and t = 0.25 lies a quarter of the way. t is
// not clamped, so values outside 0–1 extrapolate.
PressRgb PressMix(PressRgb a, PressRgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Scales all three channels by f. It is used for shading with factors below 1 and for turning sums
// into means with 1/n.
PressRgb PressScaled(PressRgb a, double f) { return {a.r * f, a.g * f, a.b * f}; }
PressRgb operator+(PressRgb a, PressRgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// Luminance with the familiar 0.299/0.587/0.114 weights. It drives the grey conversion, the kit
// contrast test, the choice of board marks and the contrast statistics.
double PressLum(PressRgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// A small deterministic generator (splitmix64), one per picture. Two draws
// never sit in the arguments of one call, where the compiler picks their
// order (GCC from the last argument, Clang from the first): the later
// arguments are drawn first, in statements of their own, the order the
// shipped photographs were made in.
class PressRng {
public:
    // The seed is scrambled first: neighbouring seeds must not give one
    // stream shifted by a step.
    explicit PressRng(uint64_t seed) : s_(seed) { s_ = Next() ^ 0x5DEECE66Dull; }
    // One step of the generator: the state moves by a fixed odd increment and the result is mixed
    // by shifts and multiplications. Every other draw method goes through here, so each call
    // consumes exactly one 64-bit value.
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits divided by 2^53 give a double in [0, 1) in which every step is exactly
    // representable. The value 1 itself is never returned.
    double U() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    // Uniform in [a, b), by scaling one U draw; a == b always returns a.
    double R(double a, double b) { return a + (b - a) * U(); }
    // Returns an integer from 0 to n − 1 for n ≥ 1. U() * n is below n and truncates down, so the
    // modulo cannot change it; any n ≤ 0 gives 0. Example: U = 0.73 with n = 5 gives 3.
    int I(int n) { return static_cast<int>(U() * n) % std::max(1, n); }
    // True with probability p, using one draw. A p of 0 or less is never true; a p of 1 or more
    // always is.
    bool Chance(double p) { return U() < p; }
    // Box–Muller: two uniform draws give a standard normal value with mean 0 and deviation 1. u1
    // is floored at 1e-12 so log never sees zero.
    double Gauss() {
        const double u1 = std::max(1e-12, U()), u2 = U();
        return std::sqrt(-2 * std::log(u1)) * std::cos(2 * kPressPi * u2);
    }

private:
    // The running state; only Next changes it.
    uint64_t s_;
};

// Converts one of the shared kit colours into a PressRgb. Every call in these scenes asks for an
// index from 0 to 15.
PressRgb KitRgb(int index) {
    const KitColour k = KitColourAt(index);
    return {double(k.red), double(k.green), double(k.blue)};
}

// Five skin tones, picked by rng.I(5) for figures and for crowd heads. Player always pairs entries
// 1 and 3 with hair entry 0.
constexpr PressRgb kPressSkins[5] = {{232, 190, 160}, {120, 78, 52}, {214, 170, 120}, {176, 122, 84}, {240, 200, 176}};
// Five hair colours. Player draws only from the first four, so entry 4 reaches only Suit figures.
constexpr PressRgb kPressHair[5] = {{30, 24, 20}, {92, 60, 34}, {196, 160, 96}, {120, 50, 24}, {150, 150, 150}};

// The working picture at four times the final size; every shape is given
// in final pixels.
class PressImage {
public:
    // Both sizes are kept: w_ and h_ in final pixels for callers' coordinates, and W_ and H_ for
    // the working buffer. Every working pixel starts as fill.
    PressImage(int w, int h, PressRgb fill) : w_(w), h_(h), W_(w * kPressScale), H_(h * kPressScale),
                                               px_(static_cast<size_t>(W_) * H_, fill) {}
    int W() const { return w_; }
    int H() const { return h_; }
    int BigW() const { return W_; }
    int BigH() const { return H_; }
    // Unchecked row-major access by working coordinates. Unlike Put, callers must stay inside BigW
    // × BigH.
    PressRgb& At(int x, int y) { return px_[static_cast<size_t>(y) * W_ + x]; }
    const PressRgb& At(int x, int y) const { return px_[static_cast<size_t>(y) * W_ + x]; }

    // Clips to the picture, then blends: a = 1 replaces the pixel, a = 0.5 averages with what is
    // there, and a = 0 leaves it unchanged.
    void Put(int x, int y, PressRgb c, double a = 1) {
        if (x < 0 || y < 0 || x >= W_ || y >= H_) return;
        PressRgb& d = At(x, y);
        d = PressMix(d, c, a);
    }
    // Runs `fn` on every big pixel whose centre lies in the final-pixel box.
    template <class Fn>
    void Each(double x0, double y0, double x1, double y1, Fn fn) {
        // The range is widened to whole working pixels with floor and ceil and clipped to the
        // picture, so it may include pixels whose centres lie just outside the box; callers such
        // as Box test the centre again. Example: x0 = 2.3 and x1 = 3.1 visit columns 9 to 13,
        // whose centres run from 2.375 to 3.375.
        const int bx0 = std::max(0, int(std::floor(x0 * kPressScale))), by0 = std::max(0, int(std::floor(y0 * kPressScale)));
        const int bx1 = std::min(W_ - 1, int(std::ceil(x1 * kPressScale))), by1 = std::min(H_ - 1, int(std::ceil(y1 * kPressScale)));
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) fn(x, y, (x + 0.5) / kPressScale, (y + 0.5) / kPressScale);
    }
    // The test is half-open on both axes, so two boxes that share an edge never both paint the
    // same working pixel.
    void Box(double x0, double y0, double x1, double y1, PressRgb c, double a = 1) {
        Each(x0, y0, x1, y1, [&](int x, int y, double fx, double fy) {
            if (fx >= x0 && fx < x1 && fy >= y0 && fy < y1) Put(x, y, c, a);
        });
    }
    // Axis-aligned ellipse: a working pixel is painted when its centre satisfies (dx/rx)² +
    // (dy/ry)² ≤ 1.
    void Oval(double cx, double cy, double rx, double ry, PressRgb c, double a = 1) {
        Each(cx - rx, cy - ry, cx + rx, cy + ry, [&](int x, int y, double fx, double fy) {
            const double dx = (fx - cx) / rx, dy = (fy - cy) / ry;
            if (dx * dx + dy * dy <= 1) Put(x, y, c, a);
        });
    }
    // A round-ended stroke `width` final pixels thick.
    void Stroke(double x0, double y0, double x1, double y1, double width, PressRgb c, double a = 1) {
        const double r = width / 2;
        // len2 is floored at 1e-9, so a stroke whose two ends coincide does not divide by zero and
        // draws a round dot of the given width instead.
        const double vx = x1 - x0, vy = y1 - y0, len2 = std::max(1e-9, vx * vx + vy * vy);
        Each(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
             [&](int x, int y, double fx, double fy) {
                 // t is the projection of the centre onto the segment, clamped to its ends. Past
                 // either end the distance is measured to that endpoint, which gives the round
                 // caps.
                 const double t = std::clamp(((fx - x0) * vx + (fy - y0) * vy) / len2, 0.0, 1.0);
                 const double dx = fx - (x0 + t * vx), dy = fy - (y0 + t * vy);
                 if (dx * dx + dy * dy <= r * r) Put(x, y, c, a);
             });
    }
    void Polygon(const std::vector<std::pair<double, double>>& pts, PressRgb c, double a = 1) {
        // The scan is limited to the bounding box of the points.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto [x, y] : pts) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        // Even-odd test: a horizontal ray from the pixel centre toggles at each edge that
        // straddles fy, and an odd count means inside. An edge with equal y at both ends never
        // passes the straddle test, so the division never sees zero.
        Each(x0, y0, x1, y1, [&](int x, int y, double fx, double fy) {
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto [xi, yi] = pts[i];
                const auto [xj, yj] = pts[j];
                if ((yi > fy) != (yj > fy) && fx < (xj - xi) * (fy - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) Put(x, y, c, a);
        });
    }
    // Writes the colour directly rather than blending, across the full width, interpolating by the
    // height of each centre. With y0 = 0 and y1 = 40, a centre at 10 gets a quarter of the way
    // from top to bottom.
    void Gradient(double y0, double y1, PressRgb top, PressRgb bottom) {
        Each(0, y0, w_, y1, [&](int x, int y, double, double fy) {
            if (fy >= y0 && fy < y1) At(x, y) = PressMix(top, bottom, (fy - y0) / std::max(1e-9, y1 - y0));
        });
    }
    // A box blur of the rows between y0 and y1 (final pixels), as a lens
    // shows what lies far behind the subject.
    void Soften(double y0, double y1, int radius) {
        // The band is converted to working rows, and radius is in working pixels. An empty band or
        // a radius of zero does nothing.
        const int by0 = std::max(0, int(y0 * kPressScale)), by1 = std::min(H_, int(y1 * kPressScale));
        if (by1 <= by0 || radius <= 0) return;
        std::vector<PressRgb> line;
        // The blur runs twice, each time horizontally and then vertically. A repeated box gives a
        // smoother, tent-like falloff than a single box of the same radius.
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = by0; y < by1; ++y) {
                // Each row is copied before it is rewritten, so every average reads the values
                // from before this round.
                line.assign(px_.begin() + static_cast<long>(y) * W_, px_.begin() + static_cast<long>(y + 1) * W_);
                for (int x = 0; x < W_; ++x) {
                    PressRgb s;
                    int n = 0;
                    // Near the edges the window is cut short and n counts only the taps taken, so
                    // edge pixels are not darkened. With radius 5, an inner pixel averages 11
                    // values and a pixel in column 0 averages 6.
                    for (int k = std::max(0, x - radius); k <= std::min(W_ - 1, x + radius); ++k, ++n) {
                        s.r += line[k].r, s.g += line[k].g, s.b += line[k].b;
                    }
                    At(x, y) = PressScaled(s, 1.0 / n);
                }
            }
            for (int x = 0; x < W_; ++x) {
                line.clear();
                for (int y = by0; y < by1; ++y) line.push_back(At(x, y));
                for (int y = by0; y < by1; ++y) {
                    PressRgb s;
                    int n = 0;
                    // The vertical window stays inside the band, so rows above and below it
                    // neither feed the blur nor receive it.
                    for (int k = std::max(by0, y - radius); k <= std::min(by1 - 1, y + radius); ++k, ++n) {
                        const PressRgb& p = line[static_cast<size_t>(k - by0)];
                        s.r += p.r, s.g += p.g, s.b += p.b;
                    }
                    At(x, y) = PressScaled(s, 1.0 / n);
                }
            }
        }
    }

private:
    // w_ and h_ are in final pixels; W_ and H_ are four times larger.
    int w_, h_, W_, H_;
    // Working pixels, row-major, W_ × H_.
    std::vector<PressRgb> px_;
};

// The figure library paints palette indexes; a scene's inks give them
// their colours.
class PressInks {
public:
    // A colour's key is its channels clamped to 0–255 and truncated to integers. Shades that share
    // the same truncated values share one index and keep the first colour stored. Example: {120.7,
    // 78, 52} and {120.2, 78, 52} both key as 120, 78, 52.
    uint8_t One(PressRgb c) {
        const uint32_t key = (uint32_t(std::clamp(c.r, 0.0, 255.0)) << 16) | (uint32_t(std::clamp(c.g, 0.0, 255.0)) << 8) |
                             uint32_t(std::clamp(c.b, 0.0, 255.0));
        auto it = index_.find(key);
        if (it != index_.end()) return it->second;
        // Indexes are handed out from 1. Once index 255 has been given out, every further new
        // colour returns 255 and shows as that entry's colour.
        if (next_ > 255) return 255;
        colours_[static_cast<size_t>(next_)] = c;
        index_[key] = static_cast<uint8_t>(next_);
        return static_cast<uint8_t>(next_++);
    }
    // Gives three inks for a figure part: the colour brightened by 1.2 and capped at 255, the
    // colour itself, and the colour at 0.6. Each call may add up to three palette entries.
    Shade Ramp(PressRgb c) {
        auto clampc = [](PressRgb x) { return PressRgb{std::min(255.0, x.r), std::min(255.0, x.g), std::min(255.0, x.b)}; };
        return {One(clampc(PressScaled(c, 1.2))), One(c), One(PressScaled(c, 0.6))};
    }
    // Index 0 is never handed out and stays black; Print treats it as an empty layer pixel.
    PressRgb Of(uint8_t i) const { return colours_[i]; }

private:
    // The index-to-colour table; entry 0 is never written.
    std::array<PressRgb, 256> colours_{};
    // The key-to-index table, so a repeated colour reuses its entry.
    std::map<uint32_t, uint8_t> index_;
    // The next free index. Starting at 1 leaves 0 as the layer's empty value.
    int next_ = 1;
};

// The three colours of a team's strip, used for figures, crowds, scarves, shirts and banners.
struct PressKit {
    PressRgb shirt, shorts, socks;
};

// Each colour is an index into the kit colours. Half the time the shorts are 15. When they match
// the shirt, 70% of the time they switch to 0, or to 15 if the shirt is 0; that Chance is drawn
// only when they match. Socks follow the shirt 60% of the time and the shorts otherwise.
PressKit RandomKit(PressRng& rng) {
    const int shirt = rng.I(16);
    int shorts = rng.Chance(0.5) ? 15 : rng.I(16);
    if (shorts == shirt && rng.Chance(0.7)) shorts = shirt == 0 ? 15 : 0;
    const int socks = rng.Chance(0.6) ? shirt : shorts;
    return {KitRgb(shirt), KitRgb(shorts), KitRgb(socks)};
}

// A second kit that reads apart from the first.
PressKit OtherKit(PressRng& rng, const PressKit& a) {
    // Makes up to 20 tries for a shirt whose luminance differs from the first by more than 60.
    // Each failed try still consumes its draws.
    for (int tries = 0; tries < 20; ++tries) {
        PressKit k = RandomKit(rng);
        if (std::abs(PressLum(k.shirt) - PressLum(a.shirt)) > 60) return k;
    }
    // When no try succeeds, the shirt is colour 10 if the first shirt's luminance is above 128 and
    // 15 otherwise, with shorts 0 and socks 15.
    return {PressLum(a.shirt) > 128 ? KitRgb(10) : KitRgb(15), KitRgb(0), KitRgb(15)};
}

// People drawn by the figure library onto a layer, then laid over the
// picture.
class PressCast {
public:
    // The layer matches the working size and starts empty (0).
    PressCast(PressImage& img) : img_(img), layer_(img.BigW(), img.BigH(), 0) {}

    // Builds a player's look. Skin is drawn first, then hair (only for skins other than 1 and 3),
    // then baldness. Adding or moving a draw shifts every later feature of the same scene.
    FigureStyle Player(const PressKit& k, PressRng& rng) {
        FigureStyle st;
        const int skin = rng.I(5);
        // Every Ramp and One call may add ink entries, and all figures of a cast share them, so a
        // crowded scene uses more of the 255 indexes.
        st.skin = inks_.Ramp(kPressSkins[skin]);
        st.hair = inks_.One(kPressHair[skin == 1 || skin == 3 ? 0 : rng.I(4)]);
        st.shirt = inks_.Ramp(k.shirt);
        st.shorts = inks_.Ramp(k.shorts);
        st.socks = inks_.Ramp(k.socks);
        st.boots = inks_.One({20, 20, 22});
        st.outline = inks_.One({28, 24, 22});
        st.bald = rng.Chance(0.06);
        return st;
    }
    // The shirt is colour 3 half the time, otherwise 5 or 0 with equal odds. Shorts and socks are
    // colour 0, and long sleeves and pale gloves are added after Player.
    FigureStyle Keeper(PressRng& rng) {
        PressKit k{KitRgb(rng.Chance(0.5) ? 3 : (rng.Chance(0.5) ? 5 : 0)), KitRgb(0), KitRgb(0)};
        FigureStyle st = Player(k, rng);
        st.longSleeves = true;
        st.gloves = inks_.Ramp({235, 235, 220});
        return st;
    }
    // With tracksuit set, the top is a random kit colour and the trousers are half as bright.
    // Otherwise both use one of four dark suit cloths. Socks reuse the trouser inks.
    FigureStyle Suit(PressRng& rng, bool tracksuit = false) {
        FigureStyle st;
        const int skin = rng.I(5);
        st.skin = inks_.Ramp(kPressSkins[skin]);
        st.hair = inks_.One(kPressHair[rng.I(5)]);
        static const PressRgb kSuits[4] = {{34, 36, 44}, {58, 58, 64}, {30, 38, 70}, {70, 60, 50}};
        const PressRgb suit = tracksuit ? KitRgb(rng.I(16)) : kSuits[rng.I(4)];
        st.shirt = inks_.Ramp(suit);
        st.shorts = inks_.Ramp(tracksuit ? PressScaled(suit, 0.5) : suit);
        st.socks = st.shorts;
        st.boots = inks_.One({18, 16, 16});
        st.outline = inks_.One({22, 20, 20});
        st.longSleeves = true;
        st.trousers = true;
        st.bald = rng.Chance(0.25);
        return st;
    }
    // The shirt is black 70% of the time and yellow otherwise, with dark shorts and socks. The
    // card prop is red or yellow as asked. Player then draws skin and hair as it does for any
    // player.
    FigureStyle Referee(PressRng& rng, bool red) {
        PressKit k{rng.Chance(0.7) ? PressRgb{28, 28, 30} : PressRgb{230, 220, 40}, {24, 24, 26}, {24, 24, 26}};
        FigureStyle st = Player(k, rng);
        st.prop = Prop::Card;
        st.propColour = inks_.Ramp(red ? PressRgb{220, 20, 20} : PressRgb{250, 220, 20});
        return st;
    }
    // Takes positions and sizes in final pixels and multiplies them by the scale for the
    // working-size layer. Every scene here passes 1 or −1 as facing.
    void Draw(double footX, double footY, double height, const FigureStyle& st, Pose pose, double phase = 0.5,
              int facing = 1, double lift = 0) {
        PoseState ps;
        ps.pose = pose;
        ps.phase = phase;
        ps.facing = facing;
        ps.lift = lift;
        DrawFigure(layer_, footX * kPressScale, footY * kPressScale, height * kPressScale, st, ps);
    }
    // Lays the figures over the picture and starts an empty layer.
    void Print() {
        // Any non-zero layer index overwrites the picture with its ink at full strength, with no
        // blending. Whatever is painted after Print lies over the figures, which is how balls,
        // tables, shirts and trophies come in front.
        for (int y = 0; y < layer_.Height(); ++y)
            for (int x = 0; x < layer_.Width(); ++x) {
                const uint8_t c = layer_.Get(x, y);
                if (c) img_.At(x, y) = inks_.Of(c);
            }
        // Resetting the layer means a second Print copies only the figures drawn since the first.
        // The inks are kept, so indexes stay valid across prints.
        layer_ = Canvas8(img_.BigW(), img_.BigH(), 0);
    }

private:
    // Held by reference, so the cast must not outlive the picture it prints onto.
    PressImage& img_;
    // Palette indexes at working size; 0 means nothing is drawn there.
    Canvas8 layer_;
    // One ink table for the whole cast; it is never reset.
    PressInks inks_;
};

// ---- Backdrops ----

void Sky(PressImage& im, double y1, PressRng& rng) {
    // 35% of skies are a dark blue night gradient; the rest are a pale blue day.
    const bool night = rng.Chance(0.35);
    im.Gradient(0, y1, night ? PressRgb{20, 26, 52} : PressRgb{120, 160, 210},
                night ? PressRgb{50, 60, 90} : PressRgb{200, 215, 230});
}

// Grass seen from the stands: mowing stripes fanning from a vanishing
// point, a line or two.
void Pitch(PressImage& im, double horizon, PressRng& rng, bool lines = true) {
    // The vanishing x lies anywhere from half a width left of the picture to half a width right of
    // it, so the stripes can fan from off the frame.
    const double vx = rng.R(-0.5, 1.5) * im.W();
    // fan sets the stripe density: at depth d below the horizon each stripe spans 4d/fan final
    // pixels across, so stripes widen toward the bottom.
    const double fan = rng.R(2.0, 4.0);
    const PressRgb g1{56, 128, 52}, g2{74, 150, 64};
    im.Each(0, horizon, im.W(), im.H(), [&](int x, int y, double fx, double fy) {
        if (fy < horizon) return;
        const double d = fy - horizon + 2;
        // Example: fx − vx = 40, d = 10 and fan = 3 give 40/10 · 3/4 = 3. Adding 100 gives 103,
        // which is odd, so the pixel takes colour g1.
        const int stripe = int(std::floor((fx - vx) / d * fan / 4 + 100));
        PressRgb c = (stripe & 1) ? g1 : g2;
        // Brightness rises from 0.85 at the horizon to 1.1 once d reaches the picture height, so
        // nearer grass is lighter.
        c = PressScaled(c, 0.85 + 0.25 * std::min(1.0, d / im.H()));
        // Noise, centred by subtracting 0.5 and scaled by 14, adds a per-pixel jitter to red and
        // green only.
        c = c + PressRgb{(Noise(uint32_t(x), uint32_t(y), 7) - 0.5) * 14, (Noise(uint32_t(x), uint32_t(y), 8) - 0.5) * 14, 0};
        im.At(x, y) = c;
    });
    if (lines) {
        const double ly = horizon + rng.R(4, (im.H() - horizon) * 0.6);
        im.Box(0, ly, im.W(), ly + 0.5 + (ly - horizon) * 0.03, {230, 235, 225}, 0.85);
        if (rng.Chance(0.6)) {
            const double x0 = rng.R(0.1, 0.9) * im.W();
            // 60% of the time a second line runs from the horizon to the bottom edge, leaning away
            // from the vanishing point in proportion to x0 − vx.
            im.Stroke(x0, horizon, x0 + (x0 - vx) * (im.H() - horizon) / 10.0, im.H(), 0.7, {230, 235, 225}, 0.8);
        }
    }
}

// Rows of spectators: heads and shoulders in the colours of their clubs,
// softened when the lens keeps them far behind.
void Crowd(PressImage& im, double y0, double y1, double size, PressRng& rng, const PressKit& home, int blur) {
    // A dark fill is laid first, so the gaps between heads and the empty seats show as shadowed
    // seating.
    im.Box(0, y0, im.W(), y1, {34, 32, 40});
    // Rows are 0.9 × size apart and continue until one size past y1. The last rows therefore spill
    // below the band, where later drawing covers them or the picture's edge cuts them.
    for (double y = y0 + size * 0.8; y < y1 + size; y += size * 0.9) {
        // Each row starts at a random offset left of the edge and steps 0.75 to 1.05 × size, so
        // the heads neither line up in columns nor sit evenly.
        for (double x = -size + rng.R(0, size); x < im.W() + size; x += size * rng.R(0.75, 1.05)) {
            if (rng.Chance(0.06)) continue;  // an empty seat
            // 45% of spectators wear the home shirt colour, 15% the home shorts colour and the
            // rest a random colour. A braced initialiser evaluates its three channel draws left to
            // right.
            const double r = rng.U();
            PressRgb body = r < 0.45 ? home.shirt
                            : r < 0.6 ? home.shorts
                                      : PressRgb{rng.R(30, 220), rng.R(30, 200), rng.R(30, 200)};
            // Each body is dimmed to between 60% and 100% of its colour.
            body = PressScaled(body, rng.R(0.6, 1.0));
            // 15% of spectators stand, raised by half a size; the same lift moves the head.
            const double up = rng.Chance(0.15) ? size * 0.5 : 0;  // standing
            im.Oval(x, y - up, size * 0.48, size * 0.55, body);
            const double shade = rng.R(0.7, 1.0);
            im.Oval(x, y - size * 0.62 - up, size * 0.25, size * 0.3, PressScaled(kPressSkins[rng.I(5)], shade));
            // 8% raise an arm, drawn as a stroke upward from the body in the body's colour.
            if (rng.Chance(0.08)) im.Stroke(x, y - up, x + rng.R(-0.3, 0.3) * size, y - size * 1.5 - up, size * 0.2, body);
        }
    }
    // Soften runs after all the heads are drawn, so the dark fill between them blurs too. The
    // radius is in working pixels: a blur of 5 spans 11 working pixels, under three final pixels.
    if (blur > 0) im.Soften(y0, y1, blur);
}

// Advertising boards: panels of strong colour with blurred marks, never a
// legible word.
void Boards(PressImage& im, double y0, double y1, PressRng& rng, int blur) {
    // The first panel starts up to 20 pixels left of the edge, so it is usually cut off.
    double x = -rng.R(0, 20);
    while (x < im.W()) {
        // Panels are 22–40 wide. The loop ends once a panel passes the right edge, and Box clips
        // the overhang.
        const double w = rng.R(22, 40);
        const PressRgb bg = KitRgb(rng.I(16));
        im.Box(x, y0, x + w, y1, bg);
        // The mark is dark blue on light panels (luminance over 140) and off-white on dark ones.
        const PressRgb mark = PressLum(bg) > 140 ? PressRgb{30, 30, 60} : PressRgb{240, 240, 235};
        const double h = y1 - y0;
        const double bx = x + w * rng.R(0.1, 0.3);
        im.Box(bx, y0 + h * 0.3, bx + w * rng.R(0.3, 0.55), y0 + h * 0.7, mark);
        // 60% of panels carry a round emblem near the right end in another kit colour.
        if (rng.Chance(0.6)) im.Oval(x + w * 0.82, y0 + h * 0.5, h * 0.25, h * 0.25, KitRgb(rng.I(16)));
        // A thin dark seam at each panel's right edge separates neighbours of similar colour.
        im.Box(x + w - 0.4, y0, x + w, y1, {20, 20, 20}, 0.6);
        x += w;
    }
    if (blur > 0) im.Soften(y0, y1, blur);
}

// The mast runs from below the lamp head down to bottom. The head is 12 wide and 7 tall, with a
// grid of four by two lamps.
void Floodlight(PressImage& im, double x, double top, double bottom) {
    im.Stroke(x, top + 6, x, bottom, 1.2, {70, 72, 80});
    im.Box(x - 6, top, x + 6, top + 7, {60, 60, 70});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) im.Oval(x - 4.5 + i * 3, top + 1.8 + j * 3.2, 1.2, 1.2, {255, 250, 220});
}

// A goal seen from the front: posts, bar and the net's mesh.
void GoalFrame(PressImage& im, double x0, double x1, double yBar, double yGround) {
    // depth, 12% of the goal's width, insets the back of the net from the frame.
    const double depth = (x1 - x0) * 0.12;
    // A faint panel at 18% opacity stands for the back of the net.
    im.Box(x0 + depth, yBar + depth * 0.5, x1 - depth, yGround - depth * 0.2, {200, 205, 200}, 0.18);
    // Upright strands 2.2 apart lean toward the middle by 12% of their distance from it. For
    // example, with x0 = −10 and x1 = 121 the centre is 55.5, and a strand starting at 100 ends at
    // 94.66.
    for (double x = x0; x <= x1; x += 2.2) im.Stroke(x, yBar, x + (x - (x0 + x1) / 2) * -0.12, yGround, 0.25, {235, 235, 235}, 0.5);
    for (double y = yBar; y <= yGround; y += 2.2) im.Stroke(x0 + depth * 0.5, y, x1 - depth * 0.5, y, 0.25, {235, 235, 235}, 0.5);
    // The posts and bar are drawn last, so they sit over the mesh.
    im.Stroke(x0, yBar, x0, yGround, 1.3, {250, 250, 250});
    im.Stroke(x1, yBar, x1, yGround, 1.3, {250, 250, 250});
    im.Stroke(x0, yBar, x1, yBar, 1.3, {250, 250, 250});
}

// The board behind a press conference: the club's emblem repeated with a
// sponsor's mark.
void PressBoard(PressImage& im, PressRng& rng) {
    // Half the boards are near-white; the rest are a kit colour at 55% brightness.
    const PressRgb bg = rng.Chance(0.5) ? PressRgb{235, 235, 238} : PressScaled(KitRgb(rng.I(16)), 0.55);
    im.Box(0, 0, im.W(), im.H(), bg);
    const PressRgb a = KitRgb(rng.I(16)), b = KitRgb(rng.I(16));
    const double step = rng.R(12, 18);
    // Rows are 0.8 of a step apart. Where int(y / step) is odd, the row starts half a step in.
    // Each cell holds a five-point shield in one colour and, half a step to its right, a bar in
    // another.
    for (double y = 2; y < im.H(); y += step * 0.8)
        for (double x = (int(y / step) % 2) * step / 2; x < im.W() + step; x += step) {
            im.Polygon({{x - 3, y}, {x + 3, y}, {x + 3, y + 4}, {x, y + 6}, {x - 3, y + 4}}, a);
            im.Box(x + step / 2 - 3, y + 2, x + step / 2 + 3, y + 3.5, b);
        }
}

void Building(PressImage& im, double yTop, double yBase, PressRng& rng, const PressKit& home) {
    // The wall is brick-brown or pale stone, chosen with equal odds.
    const PressRgb wall = rng.Chance(0.5) ? PressRgb{150, 120, 100} : PressRgb{190, 186, 178};
    im.Box(0, yTop, im.W(), yBase, wall);
    // A roof line of the stand above, and its steelwork.
    im.Box(0, yTop - 6, im.W(), yTop, {90, 90, 100});
    for (double x = 4; x < im.W(); x += 14) im.Stroke(x, yTop - 6, x + 7, yTop, 0.6, {60, 60, 66});
    // The club's name band in its colours, in marks rather than letters.
    im.Box(im.W() * 0.15, yTop + 3, im.W() * 0.85, yTop + 9, home.shirt);
    for (double x = im.W() * 0.2; x < im.W() * 0.8; x += 4.5) im.Box(x, yTop + 4.5, x + 2.8, yTop + 7.5, home.shorts);
    // Windows and an entrance.
    for (double x = 4; x < im.W() - 6; x += 10)
        for (double y = yTop + 12; y < yBase - 14; y += 9) im.Box(x, y, x + 6, y + 5, {60, 70, 90});
    // The entrance's left edge falls 35–55% of the way across. It is 20 wide and 16 tall, with
    // bars every 2 pixels.
    const double gx = im.W() * rng.R(0.35, 0.55);
    im.Box(gx, yBase - 16, gx + 20, yBase, {40, 36, 34});
    for (double x = gx + 1; x < gx + 20; x += 2) im.Box(x, yBase - 15, x + 0.5, yBase, {120, 120, 124});
}

// ---- Objects ----

void PhotoBall(PressImage& im, double cx, double cy, double r) {
    // A white disc, four dark patches, then a black disc at 12% opacity offset down and right as
    // shade.
    im.Oval(cx, cy, r, r, {245, 245, 240});
    im.Oval(cx - r * 0.2, cy - r * 0.1, r * 0.35, r * 0.32, {30, 30, 34});
    im.Oval(cx + r * 0.55, cy + r * 0.35, r * 0.22, r * 0.22, {30, 30, 34});
    im.Oval(cx - r * 0.6, cy + r * 0.55, r * 0.2, r * 0.2, {30, 30, 34});
    im.Oval(cx + r * 0.3, cy - r * 0.65, r * 0.2, r * 0.18, {30, 30, 34});
    im.Oval(cx + r * 0.35, cy + r * 0.35, r * 0.75, r * 0.75, {0, 0, 0}, 0.12);
}

void PhotoTrophy(PressImage& im, double cx, double top, double h, bool gold) {
    // m colours the cup and stem, lit the rim and highlight, and dark (m at 55%) the handles and
    // base.
    const PressRgb m = gold ? PressRgb{220, 180, 60} : PressRgb{200, 204, 210};
    const PressRgb lit = gold ? PressRgb{255, 236, 150} : PressRgb{250, 250, 255};
    const PressRgb dark = PressScaled(m, 0.55);
    // The width is 0.42 of the height, so with h = 36 the cup's mouth is about 15 wide.
    const double w = h * 0.42;
    // Handles, cup, stem, base.
    im.Oval(cx - w * 0.62, top + h * 0.28, w * 0.22, h * 0.16, dark);
    im.Oval(cx + w * 0.62, top + h * 0.28, w * 0.22, h * 0.16, dark);
    im.Oval(cx - w * 0.62, top + h * 0.28, w * 0.1, h * 0.08, {0, 0, 0}, 0);
    // The cup is a trapezoid over the top half, the stem runs to 78% of the height, and the base
    // fills the rest.
    im.Polygon({{cx - w * 0.5, top}, {cx + w * 0.5, top}, {cx + w * 0.3, top + h * 0.5}, {cx - w * 0.3, top + h * 0.5}}, m);
    im.Oval(cx, top, w * 0.5, h * 0.05, lit);
    im.Box(cx - w * 0.08, top + h * 0.5, cx + w * 0.08, top + h * 0.78, m);
    im.Box(cx - w * 0.35, top + h * 0.78, cx + w * 0.35, top + h, dark);
    im.Box(cx - w * 0.25, top + h * 0.05, cx - w * 0.12, top + h * 0.42, lit, 0.8);
}

// Two boots, the second 0.55·s to the right and 0.15·s higher. Each has a six-point outline, a
// white stripe and four studs along the sole.
void Boots(PressImage& im, double cx, double cy, double s, PressRgb c) {
    for (int k = 0; k < 2; ++k) {
        const double x = cx - s * 0.3 + k * s * 0.55, y = cy - k * s * 0.15;
        im.Polygon({{x - s * 0.45, y - s * 0.25}, {x - s * 0.1, y - s * 0.25}, {x + s * 0.05, y - s * 0.05},
                    {x + s * 0.5, y}, {x + s * 0.5, y + s * 0.15}, {x - s * 0.45, y + s * 0.15}}, c);
        im.Stroke(x - s * 0.3, y - s * 0.05, x + s * 0.3, y + s * 0.05, s * 0.06, {245, 245, 245});
        for (int i = 0; i < 4; ++i) im.Box(x - s * 0.4 + i * s * 0.25, y + s * 0.15, x - s * 0.34 + i * s * 0.25, y + s * 0.22, {200, 200, 200});
    }
}

// A round body, a mouthpiece box to the right, a dark hole and a red lanyard falling down and to
// the left.
void Whistle(PressImage& im, double cx, double cy, double s) {
    im.Oval(cx, cy, s * 0.3, s * 0.3, {180, 184, 190});
    im.Box(cx, cy - s * 0.3, cx + s * 0.6, cy, {190, 194, 200});
    im.Oval(cx - s * 0.05, cy - s * 0.05, s * 0.1, s * 0.1, {40, 40, 40});
    im.Stroke(cx - s * 0.3, cy, cx - s * 0.9, cy + s * 0.6, s * 0.06, {200, 30, 30});
}

// A slightly skewed sheet with seven grey lines of text as strokes, a blue signature near the
// bottom and a dark pen crossing it.
void Contract(PressImage& im, double cx, double cy, double s) {
    im.Polygon({{cx - s * 0.45, cy - s * 0.55}, {cx + s * 0.4, cy - s * 0.6}, {cx + s * 0.48, cy + s * 0.55}, {cx - s * 0.38, cy + s * 0.6}},
               {245, 242, 232});
    for (int i = 0; i < 7; ++i)
        im.Stroke(cx - s * 0.32, cy - s * 0.42 + i * s * 0.12, cx + s * 0.3, cy - s * 0.44 + i * s * 0.12, s * 0.03, {90, 90, 100});
    im.Stroke(cx - s * 0.2, cy + s * 0.45, cx + s * 0.1, cy + s * 0.4, s * 0.03, {20, 30, 120});
    im.Stroke(cx + s * 0.05, cy + s * 0.45, cx + s * 0.6, cy - s * 0.1, s * 0.08, {20, 20, 24});
}

// cx, cy is the head. The handle runs 0.9·s down and slightly right, and the flag box sits across
// it.
void Microphone(PressImage& im, double cx, double cy, double s, PressRgb flag) {
    im.Stroke(cx, cy, cx + s * 0.15, cy + s * 0.9, s * 0.12, {30, 30, 34});
    im.Box(cx - s * 0.15, cy + s * 0.15, cx + s * 0.17, cy + s * 0.4, flag);
    im.Oval(cx, cy - s * 0.05, s * 0.18, s * 0.22, {70, 70, 76});
    im.Oval(cx - s * 0.05, cy - s * 0.12, s * 0.06, s * 0.07, {150, 150, 156});
}

// One kit-colour draw for the ribbon. Its two halves meet at cy, the second at 70% brightness, and
// the disc overlaps their lower ends.
void Medal(PressImage& im, double cx, double cy, double s, PressRng& rng) {
    const PressRgb ribbon = KitRgb(rng.I(16));
    im.Polygon({{cx - s * 0.3, cy - s * 0.8}, {cx - s * 0.1, cy - s * 0.8}, {cx + s * 0.05, cy}, {cx - s * 0.1, cy}}, ribbon);
    im.Polygon({{cx + s * 0.3, cy - s * 0.8}, {cx + s * 0.1, cy - s * 0.8}, {cx - s * 0.05, cy}, {cx + s * 0.1, cy}}, PressScaled(ribbon, 0.7));
    im.Oval(cx, cy + s * 0.25, s * 0.32, s * 0.32, {210, 170, 60});
    im.Oval(cx, cy + s * 0.25, s * 0.2, s * 0.2, {240, 210, 110});
}

// Ten blocks alternate shorts and shirt colour, each shifted up or down on a sine of its index.
// Five fringe strokes at the right end use the shirt colour.
void Scarf(PressImage& im, double cx, double cy, double s, const PressKit& k) {
    for (int i = 0; i < 10; ++i) {
        const double x = cx - s * 0.9 + i * s * 0.18;
        const double y = cy + std::sin(i * 0.7) * s * 0.2;
        im.Box(x, y - s * 0.16, x + s * 0.18, y + s * 0.16, (i % 2) ? k.shirt : k.shorts);
    }
    for (int i = 0; i < 5; ++i) im.Stroke(cx + s * 0.9, cy + (i - 2) * s * 0.06, cx + s * 1.05, cy + (i - 2) * s * 0.07, s * 0.03, k.shirt);
}

// ---- The press look ----

struct PressFinal {
    // The final-size picture after shrinking, before it is turned into palette indexes.
    int w = 0, h = 0;
    std::vector<PressRgb> px;
};

// Each final pixel is the mean of its 4 × 4 working pixels. The working size is always an exact
// multiple of the final size, so nothing is left over.
PressFinal ShrinkPress(const PressImage& im) {
    PressFinal f{im.W(), im.H(), {}};
    f.px.resize(static_cast<size_t>(f.w) * f.h);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            PressRgb s;
            for (int j = 0; j < kPressScale; ++j)
                for (int i = 0; i < kPressScale; ++i) s = s + im.At(x * kPressScale + i, y * kPressScale + j);
            f.px[static_cast<size_t>(y) * f.w + x] = PressScaled(s, 1.0 / (kPressScale * kPressScale));
        }
    return f;
}

// Grey by luminance (or colour a third less saturated, a little warm), a
// slight blur, grain, the hard contrast of newsprint and a light vignette.
void PressLook(PressFinal& f, bool grey, PressRng& rng) {
    // In colour, each channel keeps two-thirds of its distance from the luminance. Then red gains
    // 4% plus 4, green gains 1 and blue loses 7%. Example: (200, 100, 50) has l = 124.2 and
    // becomes about (185.7, 109.1, 69.5).
    for (PressRgb& p : f.px) {
        const double l = PressLum(p);
        if (grey) p = {l, l, l};
        else p = PressRgb{(l + (p.r - l) * 2 / 3) * 1.04 + 4, l + (p.g - l) * 2 / 3 + 1, (l + (p.b - l) * 2 / 3) * 0.93};
    }
    // A blur of 0.6 px: a three-tap Gaussian each way.
    const double side = std::exp(-1.0 / (2 * 0.36)), sum = 1 + 2 * side;
    // The side weight is exp(−1/(2·0.6²)) ≈ 0.249, so after dividing by sum ≈ 1.499 the three taps
    // are about 0.17, 0.67 and 0.17. Pass 0 blurs across and pass 1 down, each reading a copy of
    // the previous result.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<PressRgb> src = f.px;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                auto at = [&](int xx, int yy) {
                    // Each border pixel stands in for its own missing neighbour, so the borders
                    // don't darken.
                    xx = std::clamp(xx, 0, f.w - 1), yy = std::clamp(yy, 0, f.h - 1);
                    return src[static_cast<size_t>(yy) * f.w + xx];
                };
                const PressRgb a = pass ? at(x, y - 1) : at(x - 1, y), b = pass ? at(x, y + 1) : at(x + 1, y);
                f.px[static_cast<size_t>(y) * f.w + x] = PressScaled(at(x, y) + PressScaled(a + b, side), 1 / sum);
            }
    }
    // Press contrast about the picture's middle grey, kept inside the range a
    // printed photograph reads well in.
    double mean = 0;
    // The mean and standard deviation of luminance over the whole blurred picture drive the
    // contrast.
    for (const PressRgb& p : f.px) mean += PressLum(p);
    mean /= double(f.px.size());
    double var = 0;
    for (const PressRgb& p : f.px) var += (PressLum(p) - mean) * (PressLum(p) - mean);
    const double sd = std::sqrt(var / double(f.px.size()));
    // The gain stretches the contrast toward a deviation of 42, with at least 1.2 and at most 2.2.
    // sd = 20 gives 2.1, sd = 50 gives 1.2, and a flat picture (sd 0, floored at 1) gives 2.2.
    const double gain = std::clamp(std::max(1.2, 42.0 / std::max(1.0, sd)), 1.0, 2.2);
    // The mean is mapped to centre, which is held between 95 and 160, so a picture with mean 60 is
    // lifted to 95.
    const double centre = std::clamp(mean, 95.0, 160.0);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            PressRgb& p = f.px[static_cast<size_t>(y) * f.w + x];
            const double dx = (x + 0.5) / f.w - 0.5, dy = (y + 0.5) / f.h - 0.5;
            // Darkens toward the corners: 1 at the centre and about 0.725 in a corner, where dx =
            // dy = 0.5.
            const double vignette = 1 - 0.55 * (dx * dx + dy * dy);
            // One Gaussian draw per pixel, scaled to a deviation of 6 and shared by all three
            // channels, so the grain does not tint. These draws follow the scene's own, so the
            // grain depends on every draw made before it.
            const double grain = rng.Gauss() * 6;
            auto tone = [&](double v) {
                v = centre + (v - mean) * gain;
                // The vignette scales the toned value before the grain is added, and the result is
                // clamped to 0–255.
                return std::clamp(v * vignette + grain, 0.0, 255.0);
            };
            p = {tone(p.r), tone(p.g), tone(p.b)};
        }
}

// Entry 255 holds the key colour, and no pixel uses it.
Bitmap8 PressBitmap(const PressFinal& f, bool grey) {
    Bitmap8 b;
    b.width = f.w;
    b.height = f.h;
    // All 256 entries are declared used. Each palette entry is four bytes, in blue, green, red
    // order, as the key entry written below shows.
    b.coloursUsed = 256;
    b.pixels.resize(f.px.size());
    if (grey) {
        // Grey palette: 255 levels spread over 0–255, with entry i holding round(i·255/254). Entry
        // 127 is 128 and entry 254 is 255.
        for (int i = 0; i < 255; ++i) {
            const uint8_t v = static_cast<uint8_t>(std::lround(i * 255.0 / 254.0));
            b.palette[i * 4] = b.palette[i * 4 + 1] = b.palette[i * 4 + 2] = v;
        }
        // Grey pixels take the red channel, which equals the others after PressLook's grey path,
        // scaled to 0–254. No pixel reaches entry 255.
        for (size_t i = 0; i < f.px.size(); ++i)
            b.pixels[i] = static_cast<uint8_t>(std::clamp<long>(std::lround(f.px[i].r * 254.0 / 255.0), 0, 254));
    } else {
        Surface s(f.w, f.h);
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                const PressRgb& p = f.px[static_cast<size_t>(y) * f.w + x];
                Pixel px = MakePixel(int(std::lround(p.r)), int(std::lround(p.g)), int(std::lround(p.b)));
                // A pixel that equals the key colour is changed to another fixed colour, so it is
                // not read as transparent.
                if (px == platform::gfx::kKeyPixel) px = MakePixel(254, 0, 143);
                s.Row(y)[x] = px;
            }
        // Quantised as a keyed picture (the key at entry 0, which no pixel
        // takes), then the key moved to the last entry.
        Bitmap8 q = Quantise(s, true, true);
        // Entries 1–255 of the quantised palette move down to 0–254, leaving 255 for the key.
        for (int i = 0; i < 255; ++i)
            for (int c = 0; c < 4; ++c) b.palette[i * 4 + c] = q.palette[(i + 1) * 4 + c];
        // Pixel indexes drop by one to follow the palette; an index of 0 stays 0.
        for (size_t i = 0; i < q.pixels.size(); ++i) b.pixels[i] = static_cast<uint8_t>(std::max(1, int(q.pixels[i])) - 1);
    }
    // Both the grey and colour paths put the key colour in entry 255, in blue, green, red order.
    b.palette[255 * 4] = static_cast<uint8_t>(PixelB(platform::gfx::kKeyPixel));
    b.palette[255 * 4 + 1] = static_cast<uint8_t>(PixelG(platform::gfx::kKeyPixel));
    b.palette[255 * 4 + 2] = static_cast<uint8_t>(PixelR(platform::gfx::kKeyPixel));
    return b;
}

// The rng continues from the scene, so PressLook's grain depends on how many draws the scene made.
Bitmap8 Develop(const PressImage& im, bool grey, PressRng& rng) {
    PressFinal f = ShrinkPress(im);
    PressLook(f, grey, rng);
    return PressBitmap(f, grey);
}

// ---- The big photographs: colour, upright 111 x 150 ----

constexpr int kBigW = 111, kBigH = 150;

// The ground behind close action: crowd, boards, grass from the horizon.
void ActionBackdrop(PressImage& im, PressRng& rng, const PressKit& home, double boardsTop) {
    // The crowd runs down to boardsTop, the boards are nine pixels tall, and grass with a line
    // begins at the boards' foot. All three read the same rng in turn.
    Crowd(im, 0, boardsTop, rng.R(5, 8), rng, home, 5);
    Boards(im, boardsTop, boardsTop + 9, rng, 3);
    Pitch(im, boardsTop + 9, rng);
}

// The boards' top falls 30–55 down. One to three team-mates in the same kit are drawn first, then
// the scorer, large and low in the frame.
void BigCelebration(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    ActionBackdrop(im, rng, k, rng.R(30, 55));
    PressCast cast(im);
    // Team-mates running in behind, the scorer in front.
    const int mates = 1 + rng.I(3);
    for (int i = 0; i < mates; ++i) {
        const int facing = rng.Chance(0.5) ? 1 : -1;
        const double phase = rng.U();
        const Pose pose = rng.Chance(0.5) ? Pose::Run : Pose::ArmsUp;
        const FigureStyle st = cast.Player(k, rng);
        const double height = rng.R(55, 75), footY = rng.R(95, 115);
        cast.Draw(rng.R(5, 105), footY, height, st, pose, phase, facing);
    }
    static const Pose kJoy[4] = {Pose::ArmsUp, Pose::KneeSlide, Pose::Jump, Pose::Point};
    const Pose p = kJoy[rng.I(4)];
    const double h = rng.R(105, 130);
    const int facing = rng.Chance(0.5) ? 1 : -1;
    // A jump is always shown at mid-phase; the other poses take a random phase.
    const double phase = p == Pose::Jump ? 0.5 : rng.U();
    const FigureStyle scorer = cast.Player(k, rng);
    // The feet are at 146, or 148 for a knee slide, just above the bottom edge at 150.
    cast.Draw(rng.R(45, 66), p == Pose::KneeSlide ? 148 : 146, h, scorer, p, phase, facing);
    cast.Print();
}

void BigShot(PressImage& im, PressRng& rng) {
    // k and o are separate declarators, evaluated in order, so OtherKit draws after RandomKit.
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    ActionBackdrop(im, rng, k, rng.R(25, 45));
    PressCast cast(im);
    const int dir = rng.Chance(0.5) ? 1 : -1;
    // Facing right, the kicker stands 35–50 across; facing left, 61–76, the mirror of that range
    // about the picture's middle.
    const double fx = dir > 0 ? rng.R(35, 50) : rng.R(61, 76);
    const double h = rng.R(95, 120);
    if (rng.Chance(0.7)) {
        const double phase = rng.U();
        const Pose pose = rng.Chance(0.5) ? Pose::Run : Pose::Tackle;
        const FigureStyle st = cast.Player(o, rng);
        // The opponent stands 20–35 behind the kicker along the facing direction, at 85% of the
        // kicker's height with feet at 132, further up the frame.
        cast.Draw(fx - dir * rng.R(20, 35), 132, h * 0.85, st, pose, phase, dir);
    }
    const double phase = rng.R(0.45, 0.7);
    cast.Draw(fx, 145, h, cast.Player(k, rng), Pose::Kick, phase, dir);
    cast.Print();
    // The ball sits 0.34 of the kicker's height ahead, just above foot level, and is drawn after
    // Print so it lies over the figures.
    PhotoBall(im, fx + dir * h * 0.34, 145 - h * 0.08 - rng.R(0, 10), h * 0.05);
}

void BigHeader(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    // Sky fills down to 60. A crowd whose top is 30–50 is drawn over it, so the sky shows only
    // above the crowd.
    Sky(im, 60, rng);
    const double crowdSize = rng.R(5, 7);
    Crowd(im, rng.R(30, 50), 90, crowdSize, rng, k, 6);
    Pitch(im, 90, rng, false);
    PressCast cast(im);
    const int dir = rng.Chance(0.5) ? 1 : -1;
    const double h = rng.R(80, 95);
    // The opponent stands 14 behind the centre with feet at 140, a little further up than the home
    // player.
    cast.Draw(55 - dir * 14, 140, h, cast.Player(o, rng), Pose::Header, 0.4, dir);
    const double fx = 55 + dir * rng.R(0, 8);
    cast.Draw(fx, 146, h, cast.Player(k, rng), Pose::Header, 0.5, dir);
    cast.Print();
    // The ball floats 1.2 heights above the home player's feet and 0.16 heights ahead.
    PhotoBall(im, fx + dir * h * 0.16, 146 - h * 1.2, h * 0.055);
}

void BigSave(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    Crowd(im, 0, 50, rng.R(5, 7), rng, k, 6);
    Boards(im, 50, 58, rng, 3);
    Pitch(im, 58, rng, false);
    // The frame spans from 10 left of the picture to 10 right of it, so both posts fall outside
    // and only the bar and net show.
    GoalFrame(im, -10, kBigW + 10, 20, 120);
    PressCast cast(im);
    const int dir = rng.Chance(0.5) ? 1 : -1;
    const double h = rng.R(80, 100);
    const bool dive = rng.Chance(0.7);
    const double phase = dive ? rng.R(0.45, 0.65) : 0.5;
    // The keeper stands 20 off centre, opposite the side faced. He dives 70% of the time and
    // catches otherwise.
    cast.Draw(55 - dir * 20, 132, h, cast.Keeper(rng), dive ? Pose::Dive : Pose::Catch, phase, dir);
    cast.Print();
    if (dive) {
        // For a dive, the ball is 28–42 past the centre on the facing side and 0.7–0.95 of his
        // height up. A catch puts it 0.62 heights up at his own x.
        const double ballY = 132 - h * rng.R(0.7, 0.95);
        PhotoBall(im, 55 + dir * rng.R(28, 42), ballY, h * 0.055);
    } else
        PhotoBall(im, 55 - dir * 20, 132 - h * 0.62, h * 0.055);
}

void BigTackle(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    ActionBackdrop(im, rng, k, rng.R(30, 55));
    PressCast cast(im);
    const int dir = rng.Chance(0.5) ? 1 : -1;
    const double h = rng.R(85, 105);
    const double phase = rng.R(0.2, 0.5);
    const Pose pose = rng.Chance(0.5) ? Pose::Fall : Pose::Run;
    // The opponent, 18 ahead with feet at 132, falls or runs on. The tackler is 18 behind, with
    // feet at 146.
    cast.Draw(55 + dir * 18, 132, h, cast.Player(o, rng), pose, phase, dir);
    cast.Draw(55 - dir * 18, 146, h, cast.Player(k, rng), Pose::Tackle, 0.5, dir);
    cast.Print();
    // The ball lies on the grass at 143, 5–25 ahead of the centre.
    PhotoBall(im, 55 + dir * rng.R(5, 25), 143, h * 0.05);
}

// density is flecks per square final pixel: 0.02 over 111 × 150 gives 333 flecks.
void Confetti(PressImage& im, PressRng& rng, double density) {
    const int n = int(im.W() * im.H() * density);
    for (int i = 0; i < n; ++i) {
        // Position, colour, height and then width are drawn in that order, one statement or call
        // each.
        const double x = rng.R(0, im.W()), y = rng.R(0, im.H());
        const PressRgb colour = KitRgb(rng.I(16));
        const double y1 = y + rng.R(0.4, 1.0);
        im.Box(x, y, x + rng.R(0.6, 1.5), y1, colour);
    }
}

void BigTrophy(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    // The crowd runs down to 90 with grass below it and no boards.
    Crowd(im, 0, 90, rng.R(5, 8), rng, k, 6);
    Pitch(im, 90, rng, false);
    PressCast cast(im);
    for (int i = 0; i < 4; ++i) {
        const double phase = rng.U();
        const FigureStyle st = cast.Player(k, rng);
        const double height = rng.R(60, 75), footY = rng.R(120, 135);
        // Four team-mates stand behind, alternately clapping and with arms up, all facing the
        // default way.
        cast.Draw(rng.R(0, 111), footY, height, st, i % 2 ? Pose::ArmsUp : Pose::Clap, phase);
    }
    const double h = rng.R(95, 110), fx = rng.R(48, 62);
    // The holder's feet are at 160, ten below the bottom edge, so the legs are cut off. The trophy
    // sits over the head, with its top at 160 − 1.35h and a height of 0.32h.
    cast.Draw(fx, 160, h, cast.Player(k, rng), Pose::HoldUp, 0.5);
    cast.Print();
    PhotoTrophy(im, fx, 160 - h * 1.35, h * 0.32, rng.Chance(0.5));
    // The confetti is drawn last, over everything.
    Confetti(im, rng, 0.02);
}

void BigManager(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    const double crowdSize = rng.R(5, 8);
    // The crowd ends 55–75 down, then the boards run from 72 and the grass from 82.
    Crowd(im, 0, rng.R(55, 75), crowdSize, rng, k, 7);
    const double top = im.H() * 0.48;
    Boards(im, top, top + 10, rng, 4);
    Pitch(im, top + 10, rng);
    PressCast cast(im);
    static const Pose kTouchline[5] = {Pose::Point, Pose::Shout, Pose::Watch, Pose::Protest, Pose::Stand};
    const Pose p = kTouchline[rng.I(5)];
    const int dir = rng.Chance(0.5) ? 1 : -1;
    // Half the time a figure in a tracksuit stands 40 off centre on the side faced.
    if (rng.Chance(0.5)) cast.Draw(55 + dir * 40, 150, 105, cast.Suit(rng, true), Pose::Stand, 0, dir);
    const double phase = rng.U();
    const FigureStyle suit = cast.Suit(rng);
    const double height = rng.R(120, 140);
    // The manager's feet, at 158, lie below the frame.
    cast.Draw(rng.R(45, 65), 158, height, suit, p, phase, dir);
    cast.Print();
}

void BigCrowd(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    // A far crowd is blurred, and a near crowd with heads of 9–13 overlaps it unblurred from 80.
    Crowd(im, 0, 85, rng.R(5, 7), rng, k, 4);
    Crowd(im, 80, 150, rng.R(9, 13), rng, k, 0);
    PressCast cast(im);
    for (int i = 0; i < 3; ++i) {
        // Fans wear the home shirt with dark lower colours; the trousers flag is set after Player
        // returns.
        FigureStyle fan = cast.Player({k.shirt, {40, 40, 60}, {40, 40, 60}}, rng);
        fan.trousers = true;
        const double phase = rng.U();
        const Pose pose = i == 1 ? Pose::Wave : (rng.Chance(0.5) ? Pose::ArmsUp : Pose::Clap);
        const double height = rng.R(110, 130);
        // The feet are at 180, 30 below the bottom edge, so only the upper bodies show. The middle
        // fan always waves.
        cast.Draw(15 + i * 40 + rng.R(-6, 6), 180, height, fan, pose, phase);
    }
    cast.Print();
    if (rng.Chance(0.7)) {
        // 70% of the time a scarf is held up across the middle.
        const double size = rng.R(18, 26), y = rng.R(60, 80);
        Scarf(im, rng.R(30, 80), y, size, k);
    }
}

void BigWall(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    ActionBackdrop(im, rng, k, rng.R(20, 35));
    PressCast cast(im);
    const int n = 3 + rng.I(3);
    // A wall of 3–5 opponents, spaced 75/n apart from 18 and all standing, far back with feet at
    // 98.
    for (int i = 0; i < n; ++i) cast.Draw(18 + i * (75.0 / n), 98, 62, cast.Player(o, rng), Pose::Stand, 0);
    const int facing = rng.Chance(0.5) ? 1 : -1;
    const FigureStyle taker = cast.Player(k, rng);
    const double height = rng.R(80, 95);
    // The taker is at an early kick phase, 0.2, and the ball sits on the grass at 143.
    cast.Draw(rng.R(30, 80), 148, height, taker, Pose::Kick, 0.2, facing);
    cast.Print();
    PhotoBall(im, rng.R(40, 70), 143, 4);
}

void BigDejected(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    ActionBackdrop(im, rng, k, rng.R(35, 60));
    PressCast cast(im);
    static const Pose kSad[3] = {Pose::Kneel, Pose::Lie, Pose::Crouch};
    // 60% of the time a team-mate walks past in the distance, with feet at 110 and 60 tall.
    if (rng.Chance(0.6)) {
        const int facing = rng.Chance(0.5) ? 1 : -1;
        const double phase = rng.U();
        const FigureStyle st = cast.Player(k, rng);
        cast.Draw(rng.R(10, 100), 110, 60, st, Pose::Walk, phase, facing);
    }
    const int facing = rng.Chance(0.5) ? 1 : -1;
    const Pose pose = kSad[rng.I(3)];
    const FigureStyle st = cast.Player(k, rng);
    const double height = rng.R(100, 120);
    // The dejected player is always shown at phase 0.8.
    cast.Draw(rng.R(45, 65), 146, height, st, pose, 0.8, facing);
    cast.Print();
}

// ---- The side photographs: grey, wide 111 x 72 ----

constexpr int kSideW = 111, kSideH = 72;

void SideConference(PressImage& im, PressRng& rng) {
    PressBoard(im, rng);
    PressCast cast(im);
    // One or two speakers. A lone speaker stands 45–65 across; two stand at 30 and 80.
    const int people = 1 + rng.I(2);
    for (int i = 0; i < people; ++i) {
        const Pose pose = i == 0 && rng.Chance(0.4) ? Pose::Point : Pose::Stand;
        const FigureStyle suit = cast.Suit(rng);
        // The feet are at 95, below the bottom edge at 72, and the table drawn after Print covers
        // everything from 52 down.
        cast.Draw(people == 1 ? rng.R(45, 65) : 30 + i * 50, 95, 80, suit, pose, 0);
    }
    cast.Print();
    // The table's front and the microphones on it.
    im.Box(0, 52, im.W(), im.H(), {40, 44, 60});
    im.Box(0, 52, im.W(), 54, {200, 200, 210});
    // Three to six microphones are spread over 70 pixels from 20, with heads near 42 and each with
    // a random kit-colour flag.
    const int mics = 3 + rng.I(4);
    for (int i = 0; i < mics; ++i) {
        const PressRgb flag = KitRgb(rng.I(16));
        const double y = 42 + rng.R(-2, 2);
        Microphone(im, 20 + i * (70.0 / mics) + rng.R(-3, 3), y, 11, flag);
    }
}

void SideSigning(PressImage& im, PressRng& rng) {
    PressBoard(im, rng);
    const PressKit k = RandomKit(rng);
    PressCast cast(im);
    // A player in plain dark clothes faces right at 30, and the suit faces left at 80.
    cast.Draw(30, 120, 100, cast.Player({{40, 40, 44}, {40, 40, 44}, {40, 40, 44}}, rng), Pose::Handshake, 0, 1);
    cast.Draw(80, 120, 100, cast.Suit(rng), Pose::Handshake, 0, -1);
    cast.Print();
    // The shirt held up between them.
    const double cx = 55, cy = 62;
    // A ten-point shirt outline in the new kit, then two boxes in the shorts colour forming a T on
    // its front.
    im.Polygon({{cx - 16, cy - 14}, {cx - 6, cy - 18}, {cx + 6, cy - 18}, {cx + 16, cy - 14}, {cx + 22, cy - 4}, {cx + 14, cy},
                {cx + 12, cy + 20}, {cx - 12, cy + 20}, {cx - 14, cy}, {cx - 22, cy - 4}},
               k.shirt);
    im.Box(cx - 3, cy - 6, cx + 3, cy + 8, k.shorts);
    im.Box(cx - 7, cy - 6, cx + 7, cy - 3, k.shorts);
}

void SideTraining(PressImage& im, PressRng& rng) {
    // Sky fills down to 26, with a tree line of ovals centred at 24. The grass laid from 28 covers
    // their lower parts.
    Sky(im, 26, rng);
    // A tree line behind the training pitches.
    for (double x = -4; x < im.W() + 4; x += rng.R(5, 9)) {
        const PressRgb leaves{40 + rng.R(0, 20), 80 + rng.R(0, 30), 40};
        const double ry = rng.R(6, 10);
        im.Oval(x, 24, rng.R(4, 7), ry, leaves);
    }
    Pitch(im, 28, rng);
    const PressKit k = RandomKit(rng);
    PressCast cast(im);
    // Three to six small players, 26–40 tall, each in a drill pose. Long sleeves are set at random
    // after Player.
    const int n = 3 + rng.I(4);
    for (int i = 0; i < n; ++i) {
        static const Pose kDrills[5] = {Pose::Run, Pose::Stretch, Pose::Jump, Pose::Walk, Pose::Kick};
        FigureStyle st = cast.Player(k, rng);
        st.longSleeves = rng.Chance(0.5);
        const int facing = rng.Chance(0.5) ? 1 : -1;
        const double phase = rng.U();
        const Pose pose = kDrills[rng.I(5)];
        const double height = rng.R(26, 40), footY = rng.R(45, 70);
        cast.Draw(rng.R(5, 106), footY, height, st, pose, phase, facing);
    }
    cast.Print();
    // Six orange cones, about 17 pixels apart.
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + i * 17 + rng.R(-3, 3), y = rng.R(50, 68);
        im.Polygon({{x - 1.5, y}, {x + 1.5, y}, {x, y - 3}}, {250, 140, 20});
    }
    const double ballY = rng.R(58, 68);
    PhotoBall(im, rng.R(10, 100), ballY, 1.5);
}

void SideStadium(PressImage& im, PressRng& rng) {
    Sky(im, 40, rng);
    const PressKit k = RandomKit(rng);
    // The building's top is at 14–24 and its base at 62. A floodlight stands at each side,
    // reaching from 1 down to the roof line.
    const double top = rng.R(14, 24);
    Building(im, top, 62, rng, k);
    Floodlight(im, rng.R(4, 18), 1, top);
    Floodlight(im, rng.R(92, 106), 1, top);
    // A grey concourse fills the area below the building, where the small suited figures walk.
    im.Box(0, 62, im.W(), im.H(), {120, 118, 112});
    PressCast cast(im);
    for (int i = 0; i < 4 + rng.I(5); ++i) {
        const int facing = rng.Chance(0.5) ? 1 : -1;
        const double phase = rng.U();
        const FigureStyle suit = cast.Suit(rng);
        // Each walker is 14–18 tall with feet at 64–74, so the lowest ones are cut by the bottom
        // edge.
        const double height = rng.R(14, 18), footY = rng.R(64, 74);
        cast.Draw(rng.R(0, 111), footY, height, suit, Pose::Walk, phase, facing);
    }
    cast.Print();
}

void SideWideAction(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    // A thin crowd band down to 18 with heads of 3, boards from 18 to 23 and grass from 23.
    Crowd(im, 0, 18, 3, rng, k, 2);
    Boards(im, 18, 23, rng, 1);
    Pitch(im, 23, rng);
    PressCast cast(im);
    const int n = 4 + rng.I(5);
    std::vector<std::pair<double, int>> ys;
    // Each index is paired with a random foot height. Sorting by height draws far figures first,
    // while the index still picks the kit: odd indexes wear the other team's.
    for (int i = 0; i < n; ++i) ys.push_back({rng.R(34, 72), i});
    std::sort(ys.begin(), ys.end());
    for (auto [y, i] : ys) {
        // Height grows with depth: y = 34 gives 14.2 and y = 72 gives 35.1.
        const double h = 12 + (y - 30) * 0.55;
        const int facing = rng.Chance(0.5) ? 1 : -1;
        const double phase = rng.U();
        const Pose pose = rng.Chance(0.7) ? Pose::Run : Pose::Kick;
        const FigureStyle st = cast.Player(i % 2 ? o : k, rng);
        cast.Draw(rng.R(5, 106), y, h, st, pose, phase, facing);
    }
    cast.Print();
    const double ballY = rng.R(45, 65);
    PhotoBall(im, rng.R(20, 90), ballY, 1.6);
}

void SideCrowd(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    // Half the crowds are blurred with radius 2; the rest are left sharp.
    const int blur = rng.Chance(0.5) ? 2 : 0;
    Crowd(im, 0, 72, rng.R(5, 9), rng, k, blur);
    if (rng.Chance(0.5)) {
        // A banner along the front of the stand.
        const double y = rng.R(40, 60);
        im.Box(0, y, im.W(), y + 8, k.shirt);
        for (double x = 6; x < im.W() - 6; x += 7) im.Box(x, y + 2, x + 4, y + 6, k.shorts);
    }
}

void SideDugout(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    // The crowd runs down to 30, and the shelter's back, from 16, covers its lower part.
    Crowd(im, 0, 30, 4, rng, k, 3);
    // The shelter: a dark back, perspex roof, a row of seats.
    im.Box(0, 16, im.W(), 60, {50, 52, 60});
    // The roof slopes from 22 at the left to 18 at the right. The row of seats below uses the home
    // shirt at 80%.
    im.Polygon({{0, 10}, {im.W(), 10}, {im.W(), 18}, {0, 22}}, {170, 190, 200});
    for (double x = 3; x < im.W(); x += 11) im.Box(x, 44, x + 9, 52, PressScaled(k.shirt, 0.8));
    PressCast cast(im);
    for (int i = 0; i < 5; ++i) {
        const double phase = rng.U();
        // The middle figure wears a suit and shouts or points; the other four crouch in
        // tracksuits.
        const Pose pose = i == 2 ? (rng.Chance(0.5) ? Pose::Shout : Pose::Point) : Pose::Crouch;
        const FigureStyle suit = i == 2 ? cast.Suit(rng) : cast.Suit(rng, true);
        const double height = rng.R(40, 46);
        cast.Draw(8 + i * 22 + rng.R(-3, 3), 66, height, suit, pose, phase, 1);
    }
    cast.Print();
    // Grass from 64 is laid after Print and covers the figures' feet at 66.
    im.Box(0, 64, im.W(), im.H(), {64, 128, 56});
}

void SideReferee(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng), o = OtherKit(rng, k);
    Crowd(im, 0, 26, 4, rng, k, 3);
    Boards(im, 26, 32, rng, 2);
    Pitch(im, 32, rng);
    PressCast cast(im);
    const int dir = rng.Chance(0.5) ? 1 : -1;
    const Pose pose = rng.Chance(0.5) ? Pose::Protest : Pose::Stand;
    // The opponent stands 25 to one side, facing the referee, who stands 10 to the other side and
    // raises the card. 40% of cards are red.
    cast.Draw(55 + dir * 25, 84, 62, cast.Player(o, rng), pose, 0.5, -dir);
    const bool red = rng.Chance(0.4);
    cast.Draw(55 - dir * 10, 90, 70, cast.Referee(rng, red), Pose::RaiseArm, 0.5, dir);
    cast.Print();
}

void SideFans(PressImage& im, PressRng& rng) {
    const PressKit k = RandomKit(rng);
    Crowd(im, 0, 40, 5, rng, k, 3);
    PressCast cast(im);
    for (int i = 0; i < 5; ++i) {
        FigureStyle fan = cast.Player({k.shirt, {40, 40, 60}, {40, 40, 60}}, rng);
        fan.trousers = true;
        const double phase = rng.U();
        const Pose pose = rng.Chance(0.5) ? Pose::ArmsUp : Pose::Jump;
        const double height = rng.R(65, 80);
        // Five fans with feet at 100, below the bottom edge at 72, either jumping or with arms up.
        cast.Draw(10 + i * 23 + rng.R(-4, 4), 100, height, fan, pose, phase);
    }
    cast.Print();
    const double scarfY = rng.R(20, 35);
    Scarf(im, rng.R(30, 80), scarfY, 14, k);
}

// ---- The small photographs: grey, 52 x 44 ----

constexpr int kSmallW = 52, kSmallH = 44;

// The photo-fit pictures by their archive names, to lay faces from.
using PressFaceParts = std::map<std::string, const Bitmap8*>;

// Lays each photo-fit layer straight into the working picture, one face pixel per working pixel.
// Key-coloured pixels are skipped so the backdrop and shoulders show through.
void PressFace(PressImage& im, const PressFaceParts& parts, PhotofitFace face, double left, double top) {
    std::array<FaceLayer, 8> layers;
    // Only the first n entries of layers are read.
    const int n = PhotofitLayers(face, false, layers);
    for (int i = 0; i < n; ++i) {
        std::string name = layers[static_cast<size_t>(i)].path;
        const std::string prefix = "gfx\\photofit\\";
        // The folder prefix is removed from the archive path and the rest lowercased, to match the
        // names the parts map is filled with. A layer with no match is skipped.
        if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto it = parts.find(name);
        if (it == parts.end()) continue;
        const Bitmap8& b = *it->second;
        // One face pixel is one working pixel: a quarter of a final pixel.
        const int ox = int(left * kPressScale) + layers[static_cast<size_t>(i)].x,
                  oy = int(top * kPressScale) + layers[static_cast<size_t>(i)].y;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                // The pixel's index selects a four-byte palette entry in blue, green, red order.
                const uint8_t* p = b.palette.data() + b.pixels[static_cast<size_t>(y) * b.width + x] * 4;
                if (MakePixel(p[2], p[1], p[0]) == platform::gfx::kKeyPixel) continue;
                const int bx = ox + x, by = oy + y;
                if (bx >= 0 && by >= 0 && bx < im.BigW() && by < im.BigH()) im.At(bx, by) = {double(p[2]), double(p[1]), double(p[0])};
            }
    }
}

// The features are drawn in the order shown. Older faces take hair colour 4 half the time and get
// a beard more often, 35% against 20%, with one of seven beards.
PhotofitFace RandomFace(PressRng& rng, bool older) {
    PhotofitFace f;
    f.skin = static_cast<int8_t>(rng.I(5));
    // The Chance draw happens only when older is set, because && short-circuits.
    f.hairColour = static_cast<int8_t>(older && rng.Chance(0.5) ? 4 : rng.I(5));
    f.chin = static_cast<int8_t>(rng.I(12));
    f.eyes = static_cast<int8_t>(rng.I(5));
    f.hairStyle = static_cast<int8_t>(rng.I(45));
    f.mouth = static_cast<int8_t>(rng.I(7));
    f.nose = static_cast<int8_t>(rng.I(6));
    f.beard = static_cast<int8_t>(rng.Chance(older ? 0.35 : 0.2) ? 1 + rng.I(7) : 0);
    f.step = 1;
    return f;
}

// A head and shoulders: a plain studio or ground behind, shoulders in a
// kit shirt, a training top or a suit and tie, the face from the photo-fit.
void SmallPortrait(PressImage& im, PressRng& rng, const PressFaceParts& parts, bool manager) {
    // k is drawn first in every portrait. It colours the crowd backdrop and the kit shirt.
    const PressKit k = RandomKit(rng);
    // The backdrop is chosen with equal odds: a grey gradient, a blurred crowd or a press board.
    const int back = rng.I(3);
    if (back == 0) im.Gradient(0, kSmallH, {150, 150, 160}, {90, 90, 100});
    else if (back == 1) Crowd(im, 0, kSmallH, 4, rng, k, 4);
    else PressBoard(im, rng);
    const double cx = 26 + rng.R(-2, 2);
    // dress 0 is the kit shirt, 1 a training top in a random kit colour and 2 a suit. Managers
    // wear a suit 75% of the time, players their kit 80%, and the rest wear a training top.
    const int dress = manager ? (rng.Chance(0.75) ? 2 : 1) : (rng.Chance(0.8) ? 0 : 1);
    const PressRgb top = dress == 0 ? k.shirt : dress == 1 ? KitRgb(rng.I(16)) : PressRgb{36 + rng.R(0, 30), 38 + rng.R(0, 20), 50 + rng.R(0, 30)};
    // The shoulders reach 46, two below the bottom edge, so they run off the picture.
    im.Polygon({{cx - 24, 46}, {cx - 22, 36}, {cx - 12, 31}, {cx + 12, 31}, {cx + 22, 36}, {cx + 24, 46}}, top);
    if (dress == 2) {
        // The suit gets a white shirt front, a tie in a kit colour and two lapel strokes in darker
        // cloth.
        im.Polygon({{cx - 5, 31}, {cx + 5, 31}, {cx + 2, 44}, {cx - 2, 44}}, {235, 235, 240});
        im.Polygon({{cx - 1.5, 32}, {cx + 1.5, 32}, {cx + 2, 42}, {cx, 44}, {cx - 2, 42}}, KitRgb(rng.I(16)));
        im.Stroke(cx - 5, 31, cx - 1, 44, 1.2, PressScaled(top, 0.6));
        im.Stroke(cx + 5, 31, cx + 1, 44, 1.2, PressScaled(top, 0.6));
    } else if (dress == 0) {
        im.Polygon({{cx - 6, 31}, {cx + 6, 31}, {cx, 36}}, k.shorts);
    } else {
        im.Stroke(cx, 32, cx, 46, 0.6, {220, 220, 220});
    }
    // The face's left edge is 11.5 left of the shoulders' centre, and its top varies from 2.5 to
    // 5.
    const double faceTop = 3.5 + rng.R(-1, 1.5);
    PressFace(im, parts, RandomFace(rng, manager), cx - 11.5, faceTop);
}

void SmallObject(PressImage& im, PressRng& rng, int n) {
    const PressKit k = RandomKit(rng);
    // Half the objects stand on a grey studio gradient. The rest lie on grass with its horizon at
    // −10, above the picture and without lines, so the stripes fill the frame.
    if (rng.Chance(0.5)) im.Gradient(0, kSmallH, {200, 200, 205}, {120, 120, 128});
    else {
        Pitch(im, -10, rng, false);
    }
    // n runs from 81 to 101 here, so the first object is the ball (81 % 8 = 1). Cases 1 to 5 come
    // three times each, and cases 6, 7 and 0 twice each.
    switch (n % 8) {
        case 0:
            PhotoTrophy(im, 26, 5, 36, rng.Chance(0.5));
            break;
        case 1:
            PhotoBall(im, 26, 24, 14);
            break;
        case 2: Boots(im, 26, 26, 26, KitRgb(rng.I(16))); break;
        case 3: Whistle(im, 24, 22, 22); break;
        case 4: Contract(im, 24, 22, 34); break;
        case 5: Microphone(im, 26, 12, 28, KitRgb(rng.I(16))); break;
        case 6: Medal(im, 26, 20, 20, rng); break;
        default: Scarf(im, 26, 22, 24, k); break;
    }
}

// ---- The team photograph: 100 x 60, two rows ----

Bitmap8 TeamPhoto() {
    // A fixed seed, apart from the family seeds, so the team photograph comes out the same on
    // every build.
    PressRng rng(977);
    PressImage im(100, 60, {0, 0, 0});
    const PressKit k = RandomKit(rng);
    Crowd(im, 0, 22, 3, rng, k, 3);
    Boards(im, 22, 27, rng, 1);
    Pitch(im, 27, rng, false);
    PressCast cast(im);
    // Six figures stand in the back row, the first a keeper, spaced 15.2 apart from 12.
    for (int i = 0; i < 6; ++i) cast.Draw(12 + i * 15.2, 44, 30, i == 0 ? cast.Keeper(rng) : cast.Player(k, rng), Pose::Stand, 0);
    // Five figures crouch in front with feet at 61, just past the bottom edge at 60. The first
    // three face right and the others left.
    for (int i = 0; i < 5; ++i) cast.Draw(19 + i * 15.5, 61, 30, cast.Player(k, rng), Pose::Crouch, 0.5, i < 3 ? 1 : -1);
    cast.Print();
    // Developed in grey, like the side photographs.
    return Develop(im, true, rng);
}

}  // namespace

// Builds the big and side families through one helper, then the small photographs and the team
// picture, and returns them in that order.
std::vector<Picture> PressPhotos() {
    std::vector<Picture> out;
    using Scene = void (*)(PressImage&, PressRng&);
    struct Share {
        Scene scene;
        int count;
    };
    // folder names the picture paths, and seed is the family's base: picture n draws from seed ·
    // 1000 + n.
    auto family = [&](const char* folder, int w, int h, bool grey, uint32_t seed, const std::vector<Share>& shares) {
        int n = 0;
        // Interleaved, so neighbouring numbers show different subjects.
        std::vector<Scene> order;
        std::vector<int> left;
        for (const Share& s : shares) left.push_back(s.count);
        // Each round takes one scene from every share that has pictures left. Shares of 2, 1 and 3
        // give A, B, C, A, C, C.
        for (bool any = true; any;) {
            any = false;
            for (size_t i = 0; i < shares.size(); ++i)
                if (left[i] > 0) {
                    order.push_back(shares[i].scene);
                    --left[i];
                    any = true;
                }
        }
        for (Scene scene : order) {
            ++n;
            // Example: picture 7 of the side family uses seed 2007.
            PressRng rng(seed * 1000 + static_cast<uint32_t>(n));
            PressImage im(w, h, {0, 0, 0});
            scene(im, rng);
            // Each picture is named by its number under the folder, with a backslash separator,
            // and developed in grey or colour by the family's flag.
            out.push_back({"newspaper", std::string(folder) + "\\" + std::to_string(n) + ".bmp", false, Develop(im, grey, rng)});
        }
    };
    // 108 colour pictures in all.
    family("big", kBigW, kBigH, false, 1,
           {{BigCelebration, 20}, {BigShot, 15}, {BigHeader, 12}, {BigSave, 12}, {BigTackle, 10}, {BigTrophy, 10},
            {BigManager, 10}, {BigCrowd, 9}, {BigWall, 5}, {BigDejected, 5}});
    // 103 grey pictures in all.
    family("side", kSideW, kSideH, true, 2,
           {{SideConference, 15}, {SideSigning, 12}, {SideTraining, 12}, {SideStadium, 10}, {SideWideAction, 20},
            {SideCrowd, 10}, {SideDugout, 10}, {SideReferee, 8}, {SideFans, 6}});

    // The small family needs the photo-fit's face pictures.
    const std::vector<Picture> faces = FacePictures();
    // parts holds pointers into the bitmaps in faces, so faces must live as long as parts is used;
    // both last to the end of this function.
    PressFaceParts parts;
    // Only pictures from the photofit archive are kept, keyed by entry name.
    for (const Picture& p : faces)
        if (p.archive == "photofit") parts[p.entry] = &p.bitmap;
    for (int n = 1; n <= 101; ++n) {
        // The small photographs use seeds 3001 to 3101.
        PressRng rng(3000 + static_cast<uint32_t>(n));
        PressImage im(kSmallW, kSmallH, {0, 0, 0});
        // 50 players and 30 managers in turn (three of every eight are
        // managers), then 21 objects.
        if (n > 80) SmallObject(im, rng, n);
        else SmallPortrait(im, rng, parts, n % 8 == 0 || n % 8 == 3 || n % 8 == 6);
        out.push_back({"newspaper", "small\\" + std::to_string(n) + ".bmp", false, Develop(im, true, rng)});
    }
    // The team photograph comes last.
    out.push_back({"newspaper", "teamweek.bmp", false, TeamPhoto()});
    return out;
}

}  // namespace art
