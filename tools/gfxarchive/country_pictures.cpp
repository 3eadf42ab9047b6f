// The country selection page's pictures: the Europe and World maps with
// their page furniture, the two flag sheets and the page's buttons.
//
// The maps draw the real outlines of assets/maps/outlines.txt, placed so
// that each country's anchor lies under its flag: the flags' layout is a
// stylised one, so an affine fit and a thin-plate warp bend the land to it.
// No text is drawn into the pictures.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "paint.h"
#include "pictures.h"
#include "platform/gfx/canvas.h"

using namespace platform::gfx;

namespace art {
namespace {

// Rows above kPanelTop hold the header band (0 to 88) and the tab strip (89 to 116), so land and
// the graticule start at row 117.
constexpr int kMapW = 788, kMapH = 550;
constexpr int kPanelTop = 117;
// The group buttons stand at the lower left, under the map.
constexpr int kButtonStripTop = 512;

// One row of the country table. x and y are the top left of the country's flag on the map, so its
// centre is (x+9, y+7) for the 18×14 flags. order is the flag's place on its map and on the flag
// sheet.
struct MapCountry {
    int id = 0;
    std::string code;
    bool europe = true;
    int x = 0, y = 0, order = 0;
};

// getline drops a trailing empty field, so one is appended when s ends with sep: "a||b|" gives
// "a", "", "b", "". An empty s gives no fields.
std::vector<std::string> CountrySplit(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);) out.push_back(part);
    if (!s.empty() && s.back() == sep) out.emplace_back();
    return out;
}

// Lines are '|'-separated: field 0 is the id, 2 the code, 9 the region, and fields from 12 on are
// key=value extras. Rows with fewer than 12 fields or another region are skipped silently. A row
// without flag= keeps x and y at 0, and one without order= keeps order at 0.
std::vector<MapCountry> ReadMapCountries(const std::filesystem::path& assets) {
    std::ifstream in(assets / "world" / "countries.txt");
    if (!in) throw std::runtime_error("no country table");
    std::vector<MapCountry> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto f = CountrySplit(line, '|');
        if (f.size() < 12 || (f[9] != "Europe" && f[9] != "World")) continue;
        MapCountry c;
        c.id = std::stoi(f[0]);
        c.code = f[2];
        c.europe = f[9] == "Europe";
        for (size_t k = 12; k < f.size(); ++k) {
            // rfind(prefix, 0) == 0 is a prefix test. sscanf stores only the numbers it manages to
            // parse, so a malformed flag= leaves the rest at 0. stoi throws on a non-numeric
            // order.
            if (f[k].rfind("flag=", 0) == 0) std::sscanf(f[k].c_str() + 5, "%d,%d", &c.x, &c.y);
            if (f[k].rfind("order=", 0) == 0) c.order = std::stoi(f[k].substr(6));
        }
        out.push_back(c);
    }
    // Europe rows come first, then World, each by order. The sort is stable, so equal orders keep
    // their file order.
    std::stable_sort(out.begin(), out.end(), [](const MapCountry& a, const MapCountry& b) {
        return a.europe != b.europe ? a.europe : a.order < b.order;
    });
    return out;
}

// MapSmooth value noise in [0, 1), for coasts and relief.
double MapSmooth(double x, double y, uint32_t seed) {
    // Bilinear blend of the lattice noise at the cell's four corners. The weights are eased by
    // 3t²−2t³, so the slope is zero at cell edges. The +4096 offset keeps lattice coordinates down
    // to −4096 non-negative before the unsigned cast.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto n = [&](int a, int b) { return Noise(static_cast<uint32_t>(a + 4096), static_cast<uint32_t>(b + 4096), seed); };
    const double top = n(x0, y0) * (1 - sx) + n(x0 + 1, y0) * sx;
    const double bottom = n(x0, y0 + 1) * (1 - sx) + n(x0 + 1, y0 + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Three octaves with periods of 40, 17 and 7 pixels, each with its own seed. The weights sum to 1,
// so the result is a weighted average of the three.
double Fractal(double x, double y, uint32_t seed) {
    return 0.55 * MapSmooth(x / 40, y / 40, seed) + 0.3 * MapSmooth(x / 17, y / 17, seed + 1) +
           0.15 * MapSmooth(x / 7, y / 7, seed + 2);
}

// Per-channel linear blend that truncates toward zero: t = 0.5 between (0,0,0) and (100,50,10)
// gives (50,25,5).
Pixel MapMix(Pixel a, Pixel b, double t) {
    return MakePixel(static_cast<int>(PixelR(a) + (PixelR(b) - PixelR(a)) * t),
                     static_cast<int>(PixelG(a) + (PixelG(b) - PixelG(a)) * t),
                     static_cast<int>(PixelB(a) + (PixelB(b) - PixelB(a)) * t));
}

// Each channel is multiplied and clamped to 0..255, so factors above 1 saturate: 200 × 1.4 = 280
// becomes 255.
Pixel MapScale(Pixel p, double f) {
    auto c = [&](int v) { return std::clamp(static_cast<int>(v * f), 0, 255); };
    return MakePixel(c(PixelR(p)), c(PixelG(p)), c(PixelB(p)));
}

// The outline table: anchors, the British border lines and the rings.
struct MapOutlines {
    struct Line {
        int id = 0;
        std::vector<std::pair<double, double>> points;  // lon, lat
    };
    // One lon/lat point per country id. A repeated anchor line replaces the earlier one.
    std::map<int, std::pair<double, double>> anchors;
    std::vector<Line> borders, rings;
};

// Each line reads "kind id lon lat lon lat …", and reading stops at the first token that is not a
// number. Blank and '#' lines are skipped. Any other line whose kind or point count does not fit
// throws, quoting its first 40 characters.
MapOutlines ReadMapOutlines(const std::filesystem::path& assets) {
    std::ifstream in(assets / "maps" / "outlines.txt");
    if (!in) throw std::runtime_error("no outline table");
    MapOutlines out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        MapOutlines::Line l;
        // If the id fails to parse, the stream fails and no points are read, so the line is
        // rejected as having too few points.
        words >> kind >> l.id;
        for (double lon, lat; words >> lon >> lat;) l.points.emplace_back(lon, lat);
        if (kind == "anchor" && l.points.size() == 1) out.anchors[l.id] = l.points[0];
        else if (kind == "border" && l.points.size() >= 2) out.borders.push_back(std::move(l));
        else if (kind == "ring" && l.points.size() >= 3) out.rings.push_back(std::move(l));
        else throw std::runtime_error("bad outline line: " + line.substr(0, 40));
    }
    return out;
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> MapSolve(std::vector<std::vector<double>> a, std::vector<double> b) {
    // a and b are taken by value, so the caller's matrices are untouched and can be reused for a
    // second right-hand side.
    const size_t n = b.size();
    for (size_t c = 0; c < n; ++c) {
        // Takes the row with the largest magnitude in column c at or below the diagonal, which
        // limits round-off.
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        // A pivot this small after pivoting means the columns are dependent. For example, anchors
        // that all lie on one line, or two identical anchors, make the system singular.
        if (std::abs(a[c][c]) < 1e-12) throw std::runtime_error("map anchors are degenerate");
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            if (f == 0) continue;
            for (size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    // Back substitution from the last row up. `c-- > 0` runs c from n−1 down to 0 without the
    // unsigned counter wrapping.
    for (size_t c = n; c-- > 0;) {
        double v = b[c];
        for (size_t k = c + 1; k < n; ++k) v -= a[c][k] * x[k];
        x[c] = v / a[c][c];
    }
    return x;
}

// The thin-plate kernel written in squared distance: 0.5·r²·ln r² equals r²·ln r. It is defined as
// 0 at r = 0, its limit, which avoids log(0). r² = 1 also gives 0.
double ThinPlate(double r2) { return r2 <= 0 ? 0 : 0.5 * r2 * std::log(r2); }

}  // namespace

// Needs at least three anchors that are not on one line, or MapSolve throws. Every country of this
// map needs an anchor.
CountryMapProjection::CountryMapProjection(const std::filesystem::path& assets, bool europe) {
    const MapOutlines outlines = ReadMapOutlines(assets);
    std::vector<std::pair<double, double>> target;
    for (const MapCountry& c : ReadMapCountries(assets)) {
        if (c.europe != europe) continue;
        auto a = outlines.anchors.find(c.id);
        if (a == outlines.anchors.end()) throw std::runtime_error("no anchor for " + c.code);
        // Plate carree: x east, y south, in degrees.
        anchors_.emplace_back(a->second.first, -a->second.second);
        // Adding 9 and 7, half the 18×14 flag, makes the target the flag's centre.
        target.emplace_back(c.x + 9.0, c.y + 7.0);
    }
    const size_t n = anchors_.size();
    // The affine transform nearest to taking each anchor to its flag.
    std::vector<std::vector<double>> normal(3, std::vector<double>(3, 0.0));
    std::vector<double> bx(3, 0.0), by(3, 0.0);
    for (size_t i = 0; i < n; ++i) {
        // With v = (1, x, y), the fitted x is ax[0] + ax[1]·x + ax[2]·y.
        const double v[3] = {1.0, anchors_[i].first, anchors_[i].second};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) normal[r][c] += v[r] * v[c];
            bx[r] += v[r] * target[i].first;
            by[r] += v[r] * target[i].second;
        }
    }
    const std::vector<double> ax = MapSolve(normal, bx), ay = MapSolve(normal, by);
    for (int k = 0; k < 3; ++k) affine_[k] = ax[k], affine_[3 + k] = ay[k];
    // A thin-plate spline through the affine fit's residuals puts every
    // anchor exactly on its flag.
    std::vector<std::vector<double>> l(n + 3, std::vector<double>(n + 3, 0.0));
    std::vector<double> rx(n + 3, 0.0), ry(n + 3, 0.0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const double dx = anchors_[i].first - anchors_[j].first, dy = anchors_[i].second - anchors_[j].second;
            l[i][j] = ThinPlate(dx * dx + dy * dy);
        }
        const double v[3] = {1.0, anchors_[i].first, anchors_[i].second};
        for (size_t k = 0; k < 3; ++k) l[i][n + k] = l[n + k][i] = v[k];
        // The residual is what the spline must add to the affine fit at this anchor.
        const double fx = ax[0] + ax[1] * v[1] + ax[2] * v[2], fy = ay[0] + ay[1] * v[1] + ay[2] * v[2];
        rx[i] = target[i].first - fx;
        ry[i] = target[i].second - fy;
    }
    const std::vector<double> wx = MapSolve(l, rx), wy = MapSolve(l, ry);
    // Holds n kernel weights, then the spline's own constant, x and y terms, as read by Map.
    weights_.resize(n + 3);
    for (size_t i = 0; i < n + 3; ++i) weights_[i] = {wx[i], wy[i]};
}

// The affine fit, plus each anchor's kernel weight times its kernel at this point, plus the
// spline's affine terms. At an anchor the result is its flag centre, up to round-off. Each call
// costs O(n).
std::pair<double, double> CountryMapProjection::Map(double lon, double lat) const {
    // Same convention as the constructor: latitude is negated so y grows southward like image
    // rows.
    const double px = lon, py = -lat;
    const size_t n = anchors_.size();
    double x = affine_[0] + affine_[1] * px + affine_[2] * py;
    double y = affine_[3] + affine_[4] * px + affine_[5] * py;
    for (size_t i = 0; i < n; ++i) {
        const double dx = px - anchors_[i].first, dy = py - anchors_[i].second;
        const double u = ThinPlate(dx * dx + dy * dy);
        x += weights_[i].first * u;
        y += weights_[i].second * u;
    }
    x += weights_[n].first + weights_[n + 1].first * px + weights_[n + 2].first * py;
    y += weights_[n].second + weights_[n + 1].second * px + weights_[n + 2].second * py;
    return {x, y};
}

namespace {

// Land that belongs to no country of this map is drawn for context only. Sea and page furniture
// stay 0.
constexpr int kContextLand = -1;

// Land is allowed only in the panel rows and not on the button plate at the lower left. The plate
// is 276 pixels wide on Europe and 150 on World, the same as plateRight in CountryMap. (100, 520)
// is refused on both maps, (200, 520) only on Europe.
bool MapLandAllowed(int x, int y, bool europe) {
    if (x < 0 || x >= kMapW || y < kPanelTop || y >= kMapH) return false;
    return !(y >= kButtonStripTop && x < (europe ? 276 : 150));
}

// Fills a polygon by its pixel centres, even-odd.
void MapFillRing(std::vector<int>& ids, const std::vector<std::pair<double, double>>& pts, int id, bool europe) {
    double top = 1e9, bottom = -1e9;
    for (const auto& p : pts) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
    // Takes the rows whose centre y+0.5 lies between top and bottom, clipped to the panel. For top
    // = 120.2, ceil(119.7) = 120, whose centre 120.5 is inside.
    const int y0 = std::max(kPanelTop, static_cast<int>(std::ceil(top - 0.5)));
    const int y1 = std::min(kMapH - 1, static_cast<int>(std::floor(bottom - 0.5)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // An edge crosses the scanline when exactly one endpoint lies below it. The strict
            // test counts a vertex on the line once and never counts horizontal edges, so the
            // division never sees a zero height.
            if ((a.second > cy) != (b.second > cy))
                xs.push_back(a.first + (cy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        // The sorted crossings pair into inside spans, so holes and overlaps toggle by even-odd.
        // Later rings overwrite earlier ones where they overlap.
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Covers the pixels whose centres x+0.5 fall within the span.
            const int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            const int xb = std::min(kMapW - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5)));
            for (int x = xa; x <= xb; ++x)
                if (MapLandAllowed(x, y, europe)) ids[static_cast<size_t>(y * kMapW + x)] = id;
        }
    }
}

}  // namespace

// The map's country ids pixel by pixel: 0 for the sea and the furniture,
// -1 for land of no country of this map.
std::vector<int> CountryMapRaster(const std::filesystem::path& assets, bool europe) {
    const MapOutlines outlines = ReadMapOutlines(assets);
    const CountryMapProjection projection(assets, europe);
    std::map<int, std::pair<int, int>> centres;  // the flags' centres
    for (const MapCountry& c : ReadMapCountries(assets))
        if (c.europe == europe) centres[c.id] = {c.x + 9, c.y + 7};
    std::vector<int> ids(static_cast<size_t>(kMapW * kMapH), 0);
    std::vector<std::pair<double, double>> pts;
    for (const MapOutlines::Line& ring : outlines.rings) {
        double lon = 0, lat = 0;
        // The ring's mean vertex is used only to decide whether the ring belongs on this map.
        for (const auto& p : ring.points) lon += p.first, lat += p.second;
        lon /= static_cast<double>(ring.points.size());
        lat /= static_cast<double>(ring.points.size());
        // Europe's map leaves out the Americas and Greenland; the World map
        // leaves out Antarctica.
        if (europe ? lon < -25 : lat < -60) continue;
        pts.clear();
        for (const auto& p : ring.points) pts.push_back(projection.Map(p.first, p.second));
        // A ring whose id has a flag on this map takes that id; every other ring fills as context
        // land.
        MapFillRing(ids, pts, centres.count(ring.id) ? ring.id : kContextLand, europe);
    }
    // The border lines cut a country's land; the side holding another
    // country's flag becomes that country.
    for (const MapOutlines::Line& border : outlines.borders) {
        // A border whose id is not a country of this map is ignored.
        auto home = centres.find(border.id);
        if (home == centres.end()) continue;
        // split is the id under the border country's flag centre, that is, the land the line cuts.
        // If that pixel is sea or context land, the border is skipped.
        const int split = ids[static_cast<size_t>(home->second.second * kMapW + home->second.first)];
        if (split <= 0) continue;
        std::vector<uint8_t> wall(ids.size(), 0);
        for (size_t i = 0; i + 1 < border.points.size(); ++i) {
            const auto a = projection.Map(border.points[i].first, border.points[i].second);
            const auto b = projection.Map(border.points[i + 1].first, border.points[i + 1].second);
            // About four samples per pixel of length, so no pixel along the segment is missed: a
            // 10-pixel segment takes 41 steps, 42 samples.
            const int steps = 1 + static_cast<int>(4 * std::hypot(b.first - a.first, b.second - a.second));
            for (int k = 0; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                const int x = static_cast<int>(std::floor(a.first + (b.first - a.first) * t));
                const int y = static_cast<int>(std::floor(a.second + (b.second - a.second) * t));
                // Two pixels wide, so no four-connected fill slips through.
                for (int dx = 0; dx < 2; ++dx)
                    if (x + dx >= 0 && x + dx < kMapW && y >= 0 && y < kMapH) wall[static_cast<size_t>(y * kMapW + x + dx)] = 1;
            }
        }
        // A four-connected flood fill from the flag centre over split's pixels that are not wall.
        // It uses an explicit stack instead of recursion.
        std::vector<int> todo{home->second.second * kMapW + home->second.first};
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            if (wall[static_cast<size_t>(i)] || ids[static_cast<size_t>(i)] != split) continue;
            ids[static_cast<size_t>(i)] = border.id;
            const int x = i % kMapW;
            if (x > 0) todo.push_back(i - 1);
            if (x < kMapW - 1) todo.push_back(i + 1);
            if (i >= kMapW) todo.push_back(i - kMapW);
            if (i + kMapW < kMapW * kMapH) todo.push_back(i + kMapW);
        }
        // The wall itself joins whichever side its neighbours are.
        for (size_t i = 0; i < ids.size(); ++i)
            if (wall[i] && ids[i] == split) {
                const int x = static_cast<int>(i) % kMapW;
                if ((x > 0 && ids[i - 1] == border.id) || (i >= kMapW && ids[i - kMapW] == border.id))
                    ids[i] = border.id;
            }
    }
    // Every country keeps at least a small disc round its flag's centre, so
    // micro-states show and every flag stands on its own country.
    for (const auto& [id, c] : centres)
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (dx * dx + dy * dy <= 9 && MapLandAllowed(c.first + dx, c.second + dy, europe))
                    ids[static_cast<size_t>((c.second + dy) * kMapW + c.first + dx)] = id;
    // The discs are 29 pixels each (dx²+dy² ≤ 9) and are written last, so they override the fill.
    // Where two discs overlap, the higher id wins, since the map iterates in ascending id.
    return ids;
}

namespace {

// Rasterises the countries, picks tones, measures the sea's distance from land, paints sea and
// land pixel by pixel, overlays the graticule, then draws the header, tabs and button plate.
Bitmap8 CountryMap(const std::filesystem::path& assets, bool europe) {
    const std::vector<int> ids = CountryMapRaster(assets, europe);
    // Off-picture pixels read as sea, so the picture edge counts as coast.
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kMapW || y >= kMapH) return 0;
        return ids[static_cast<size_t>(y * kMapW + x)];
    };
    // Neighbours take different tones: greedy colouring, the countries with
    // most neighbours first.
    std::map<int, std::set<int>> touching;
    // Stops one short of the right and bottom edges and inserts both ways. Sea and context land
    // never count as neighbours.
    for (int y = 0; y < kMapH - 1; ++y)
        for (int x = 0; x < kMapW - 1; ++x) {
            const int a = at(x, y), b = at(x + 1, y), c = at(x, y + 1);
            if (a > 0 && b > 0 && a != b) touching[a].insert(b), touching[b].insert(a);
            if (a > 0 && c > 0 && a != c) touching[a].insert(c), touching[c].insert(a);
        }
    static const Pixel kTones[8] = {MakePixel(233, 214, 172), MakePixel(214, 186, 146), MakePixel(240, 228, 198),
                                    MakePixel(206, 198, 150), MakePixel(228, 194, 160), MakePixel(220, 212, 178),
                                    MakePixel(236, 204, 150), MakePixel(200, 184, 160)};
    std::vector<MapCountry> order;
    for (const MapCountry& c : ReadMapCountries(assets))
        if (c.europe == europe) order.push_back(c);
    // The sort is stable, so countries with equal neighbour counts keep their flag order.
    std::stable_sort(order.begin(), order.end(), [&](const MapCountry& a, const MapCountry& b) {
        return touching[a.id].size() > touching[b.id].size();
    });
    std::map<int, int> tone;
    for (const MapCountry& c : order) {
        std::set<int> used;
        for (int n : touching[c.id])
            if (tone.count(n)) used.insert(tone[n]);
        // Takes the smallest tone not used by a neighbour that already has one. If tones 0 to 6
        // are all taken, the loop stops at 7 even when 7 is used, so the index stays within
        // kTones.
        int t = 0;
        while (used.count(t) && t < 7) ++t;
        tone[c.id] = t;
    }
    // The sea's distance from the land, for the lighter coastal band.
    std::vector<int> dist(ids.size(), 99);
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i]) dist[i] = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < kMapW * kMapH; ++k) {
            const int i = pass == 0 ? k : kMapW * kMapH - 1 - k;
            // s = −1 makes the forward pass read the left and upper neighbours; s = +1 makes the
            // backward pass read the right and lower ones.
            const int x = i % kMapW, y = i / kMapW, s = pass == 0 ? -1 : 1;
            int& d = dist[static_cast<size_t>(i)];
            if (x + s >= 0 && x + s < kMapW) d = std::min(d, dist[static_cast<size_t>(i + s)] + 1);
            if (y + s >= 0 && y + s < kMapH) d = std::min(d, dist[static_cast<size_t>(i + s * kMapW)] + 1);
        }
    // Rows above kPanelTop stay black here; the header and tab loops below overwrite them.
    Surface s(kMapW, kMapH, MakePixel(0, 0, 0));
    for (int y = kPanelTop; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
            Pixel& p = s.Row(y)[x];
            const int id = at(x, y);
            if (!id) {
                // Deep blue to teal, lighter along the coasts.
                const double t = std::clamp((x * 0.6 + (y - kPanelTop)) / 900.0, 0.0, 1.0);
                p = MapMix(MakePixel(14, 38, 92), MakePixel(18, 98, 116), t);
                const int d = dist[static_cast<size_t>(y * kMapW + x)];
                // The band fades with distance: d = 1 mixes 0.4·11/12 ≈ 0.37 of the light colour,
                // d = 11 about 0.03, and d ≥ 12 none.
                if (d < 12) p = MapMix(p, MakePixel(96, 170, 178), 0.4 * (1 - d / 12.0));
                // A soft shadow to the lower right of the land.
                double shade = 0;
                // Each land pixel among the four up-left diagonal steps darkens the sea by 7 %, to
                // at most 28 %. The noise then adds a grain of ±3 % for Fractal values between 0
                // and 1.
                for (int k = 1; k <= 4; ++k)
                    if (at(x - k, y - k)) shade += 0.07;
                p = MapScale(p, (1.0 - shade) * (0.97 + 0.06 * Fractal(x * 2, y * 2, 21)));
                continue;
            }
            // Context land gets one grey.
            p = id > 0 ? kTones[tone[id]] : MakePixel(184, 180, 166);
            // Relief: light from the upper left over a noise height field.
            const double h0 = Fractal(x * 1.5, y * 1.5, 31), h1 = Fractal(x * 1.5 + 1.5, y * 1.5 + 1.5, 31);
            p = MapScale(p, 1.0 + 0.9 * (h0 - h1) + 0.04 * (Fractal(x * 4, y * 4, 32) - 0.5));
            // A pixel with any four-neighbour of sea is a coast, and its dark outline takes
            // precedence over the border shade.
            const bool coast = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
            const int right = at(x + 1, y), below = at(x, y + 1);
            // Only the right and lower neighbours are checked, so each shared edge darkens a
            // single pixel's width. A country next to context land also gets a border.
            const bool border = (right && right != id) || (below && below != id);
            if (coast) p = MakePixel(52, 48, 40);
            else if (border)
                p = MapScale(p, 0.62);
        }
    // A faint graticule, warped with the map.
    const CountryMapProjection projection(assets, europe);
    // Lines fall every 10° on Europe and every 30° on World. They are sampled every 0.03° or 0.1°
    // so the warped lines stay unbroken.
    const int step = europe ? 10 : 30;
    std::vector<uint8_t> line(ids.size(), 0);
    auto plot = [&](double lon, double lat) {
        const auto [fx, fy] = projection.Map(lon, lat);
        const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
        // Pixels are only flagged, so a pixel hit many times is still blended once at 12 %.
        if (x >= 0 && x < kMapW && y >= kPanelTop && y < kMapH) line[static_cast<size_t>(y * kMapW + x)] = 1;
    };
    const double fine = europe ? 0.03 : 0.1;
    for (int lon = -180; lon <= 180; lon += step)
        for (double lat = -80; lat <= 85; lat += fine) plot(lon, lat);
    for (int lat = -60; lat <= 80; lat += step)
        for (double lon = -180; lon <= 180; lon += fine) plot(lon, lat);
    for (int y = kPanelTop; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x)
            if (line[static_cast<size_t>(y * kMapW + x)]) Blend(s.Row(y)[x], 230, 240, 255, 0.12);
    // Header band for the two hints and "OK".
    for (int y = 0; y < 89; ++y)
        for (int x = 0; x < kMapW; ++x) {
            const double t = y / 88.0;
            // The header is a vertical gradient over rows 0 to 88, with row 88 overwritten by a
            // dark rule.
            s.Row(y)[x] = MapMix(MakePixel(238, 236, 226), MakePixel(212, 208, 192), t);
            if (y == 88) s.Row(y)[x] = MakePixel(120, 112, 96);
        }
    // The tab strip: both tabs, this map's in front.
    for (int y = 89; y < kPanelTop; ++y)
        for (int x = 0; x < kMapW; ++x)
            s.Row(y)[x] = MapMix(MakePixel(20, 30, 46), MakePixel(10, 16, 26), (y - 89) / 28.0);
    for (int tab = 0; tab < 2; ++tab) {
        const int cx = tab == 0 ? 80 : 450;
        // Tab 0 (centre 80) is Europe's and tab 1 (centre 450) World's. The tab of the map being
        // drawn gets the front colours.
        const bool front = (tab == 0) == europe;
        for (int y = 92; y < kPanelTop; ++y)
            for (int x = cx - 55; x < cx + 55; ++x) {
                Pixel c = front ? MakePixel(26, 78, 98) : MakePixel(30, 42, 56);
                if (x == cx - 55 || x == cx + 54 || y == 92) c = front ? MakePixel(120, 190, 200) : MakePixel(70, 84, 96);
                s.Row(y)[x] = c;
            }
    }
    // A plate under the map for the group buttons.
    const int plateRight = europe ? 276 : 150;
    for (int y = kButtonStripTop; y < kMapH; ++y)
        for (int x = 0; x < plateRight; ++x) {
            Pixel c =
                MapMix(MakePixel(30, 40, 54), MakePixel(14, 20, 30), (y - kButtonStripTop) / 38.0);
            if (y == kButtonStripTop || x == plateRight - 1) c = MakePixel(120, 150, 170);
            s.Row(y)[x] = c;
        }
    return Quantise(s, false, true);
}

// A picture button: a bevelled plate on the key colour, no caption.
Bitmap8 CountryButton(int w, int h) {
    // Leaves a one-pixel key margin and the four inner corner pixels on the key colour, which
    // rounds the plate. The top and left get a highlight, the bottom and right a shadow, over a
    // top-to-bottom gradient.
    Surface s(w, h, kKeyPixel);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const bool corner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
            if (corner) continue;
            Pixel p = MapMix(MakePixel(58, 104, 148), MakePixel(20, 44, 76), double(y) / h);
            if (y == 1 || x == 1) p = MakePixel(150, 190, 222);
            if (y == h - 2 || x == w - 2) p = MakePixel(10, 20, 36);
            s.Row(y)[x] = p;
        }
    return Quantise(s, true, false);
}

}  // namespace

// Each flag sheet is 120×144. Flags sit at a 17-pixel column pitch and a 13-pixel row pitch, so
// each 18×14 flag's last column and row are overwritten by the next flag drawn. Europe starts at
// row 0 and World at row 7: Europe order 9 lands in column 2, row 1, at pixel (34, 13).
std::vector<Picture> CountryPictures(const std::filesystem::path& assets) {
    std::vector<Picture> out;
    // designs points into table, which lives until the function returns.
    std::map<std::string, const FlagDesign*> designs;
    const std::vector<FlagDesign> table = ReadFlagTable(assets);
    for (const FlagDesign& d : table) designs[d.code] = &d;
    Surface bright(120, 144, MakePixel(24, 26, 32));
    Surface dim(120, 144, MakePixel(24, 26, 32));
    for (const MapCountry& c : ReadMapCountries(assets)) {
        auto d = designs.find(c.code);
        // Every country on either map needs a flag design.
        if (d == designs.end()) throw std::runtime_error("no flag for " + c.code);
        const Surface flag = FlagSurface(d->second->pattern, d->second->colours, 18, 14);
        const int column = c.order % 7, row = (c.europe ? 0 : 7) + c.order / 7;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 18; ++x) {
                const Pixel p = flag.Row(y)[x];
                bright.Row(13 * row + y)[17 * column + x] = p;
                // Dimmed and greyed to about 40 %, so a chosen flag stands out.
                const double grey = 0.3 * PixelR(p) + 0.59 * PixelG(p) + 0.11 * PixelB(p);
                // Each channel is half its own value and half grey, then scaled by 0.4. Pure red
                // (255,0,0) has grey 76.5 and becomes (66,15,15).
                auto c2 = [&](int v) { return static_cast<int>((0.5 * v + 0.5 * grey) * 0.4); };
                dim.Row(13 * row + y)[17 * column + x] = MakePixel(c2(PixelR(p)), c2(PixelG(p)), c2(PixelB(p)));
            }
    }
    out.push_back({"flags", "flags.bmp", false, Quantise(bright, false, false)});
    out.push_back({"flags", "flagslo.bmp", false, Quantise(dim, false, false)});
    // Both button pictures are the same bevelled plate, at 60×24 and 120×32.
    out.push_back({"buttons", "blankcountry.bmp", true, CountryButton(60, 24)});
    out.push_back({"buttons", "4upblank.bmp", true, CountryButton(120, 32)});
    // The Europe map is built once and stored under two file names.
    Bitmap8 europe = CountryMap(assets, true);
    out.push_back({"backgrounds", "countryselectioneurope.bmp", false, europe});
    out.push_back({"backgrounds", "data selection2.bmp", false, europe});
    out.push_back({"backgrounds", "countryselectionworld.bmp", false, CountryMap(assets, false)});
    return out;
}

}  // namespace art
