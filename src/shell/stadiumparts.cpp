/*
 * Builds the names of the stadium pictures and the plan's geometry from a stand number (1..8) and
 * a StandLayout. Every name builder goes through DirectionCode, SizeCode and LayoutCodes (mostly
 * via Named), so one layout always gives one name. GetPlanRect sets each stand against an edge of
 * a fixed pitch rectangle, at a depth looked up by size, and the mark rectangles are centred on
 * those. PlanTableText writes the rectangles as text in doubled coordinates and ParsePlanTable
 * reads them back. AllEntries lists every name the layouts can produce, once each, in a fixed
 * order.
 */
#include "shell/stadiumparts.h"

#include <algorithm>
#include <sstream>

namespace stadiumparts {

namespace {

// The pitch in plan pixels: 240 wide and 160 high, with the stands laid against its edges.
constexpr PlanRect kPitch{168, 112, 408, 272};
// Depth of the north and south stands by size 0..5; size 0 gives a rectangle of zero height on the
// pitch edge.
constexpr int kNorthSouthDepth[6] = {0, 14, 22, 32, 44, 60};
// Width of the east and west stands by size; from size 2 it is larger than the north and south
// depth.
constexpr int kEastWestDepth[6] = {0, 14, 24, 36, 50, 68};
// Side of the square corner stands by size, the same values as the north and south depths.
constexpr int kCornerSide[6] = {0, 14, 22, 32, 44, 60};

// Tables are indexed through this, so an out-of-range stand or size takes the first or last entry:
// SizeCode(9) gives "2t" and DirectionCode(0) gives "nw".
int Clamp(int v, int hi) { return std::clamp(v, 0, hi); }

// The codes of a stand that has a size (above 0).
std::string Named(const char* folder, const std::string& stem, int stand, const StandLayout& l) {
    // Example: folder "plans\\", stem "plan_n", stand 2, size 3, boxes 1, roof 2 gives
    // "plans\\plan_n_m_b_ar_ns.bmp". Size 0 gives "plans\\plan_n_n.bmp", with no layout codes.
    std::string name = std::string(folder) + stem + "_" + SizeCode(l.size);
    // Appended, not "_" + ...: GCC 12 misreports a prefixed temporary at -O3 (bug 105329).
    if (l.size > 0) {
        name += '_';
        name += LayoutCodes(stand, l);
    }
    return name + ".bmp";
}

}  // namespace

// Stands 1, 3, 6 and 8 are corners and 2 and 7 are north or south. Everything else, stands 4 and 5
// and any out-of-range number, counts as east or west.
Family GetFamily(int stand) {
    switch (stand) {
        case 1: case 3: case 6: case 8: return Family::Corner;
        case 2: case 7: return Family::NorthSouth;
        default: return Family::EastWest;
    }
}

bool IsCorner(int stand) { return GetFamily(stand) == Family::Corner; }

const char* DirectionCode(int stand) {
    static const char* const kCodes[8] = {"nw", "n", "ne", "e", "w", "sw", "s", "se"};
    return kCodes[Clamp(stand - 1, 7)];
}

const char* SizeCode(int size) {
    static const char* const kCodes[6] = {"n", "vs", "s", "m", "l", "2t"};
    return kCodes[Clamp(size, 5)];
}

// Example: corner stand 1 at size 1 with boxes and roof 3 gives "lf_nr_ns", because small corners
// carry neither roof nor seating.
std::string LayoutCodes(int stand, const StandLayout& layout) {
    static const char* const kRoof[4] = {"nr", "cr", "ar", "lr"};
    static const char* const kSeating[3] = {"ns", "cs", "ls"};
    const bool corner = IsCorner(stand);
    std::string boxes = corner ? (layout.boxes ? "lf" : "nf") : (layout.boxes ? "b" : "nb");
    int roof = Clamp(layout.roof, 3), seating = Clamp(layout.seating, 2);
    // Corners below size 2 have no roof or seating codes.
    if (corner && layout.size < 2) roof = seating = 0;
    // A roofed stand always reports seating "ns", so roof and seating codes never both appear.
    if (roof > 0) seating = 0;
    return boxes + "_" + kRoof[roof] + "_" + kSeating[seating];
}

std::string PlanPartEntry(int stand, const StandLayout& layout, bool underDevelopment) {
    const std::string stem = std::string("plan_") + DirectionCode(stand);
    // A stand under development has no layout codes, only a small picture below size 4 or a large
    // one from 4 up. Example: stand 8 at size 5 gives "plans\\plan_se_devl.bmp".
    if (underDevelopment) return "plans\\" + stem + (layout.size < 4 ? "_devs.bmp" : "_devl.bmp");
    return Named("plans\\", stem, stand, layout);
}

std::string PlanPitchEntry(bool dark) { return dark ? "plans\\darkpitch.bmp" : "plans\\pitch.bmp"; }

std::string ElevationEntry(int stand, const StandLayout& layout) {
    const Family f = GetFamily(stand);
    // One elevation per family, named after a single direction, so stands 4 and 5 share the "w"
    // pictures.
    const char* dir = f == Family::Corner ? "nw" : f == Family::NorthSouth ? "n" : "w";
    return Named("stan3d\\", std::string("stand_") + dir, stand, layout);
}

std::string SideViewEntry(int stand, const StandLayout& layout, bool underDevelopment) {
    const std::string stem = std::string("stad_") + DirectionCode(stand);
    if (underDevelopment) return "stad3d\\" + stem + "_dev.bmp";
    StandLayout l = layout;
    // A corner of size 0 is named as size 1, so stand 1 empty gives
    // "stad3d\\stad_nw_vs_nf_nr_ns.bmp".
    if (IsCorner(stand) && l.size == 0) l.size = 1;
    return Named("stad3d\\", stem, stand, l);
}

std::string SideViewPitchEntry() { return "stad3d\\pitch.bmp"; }

std::string MarkEntry(int stand, int size, bool selected) {
    const Family f = GetFamily(stand);
    // Marks, unlike elevations, name the east-west family "e".
    return std::string("plans\\select_") + (selected ? "r_" : "w_") + (size < 4 ? "s_" : "l_") +
           (f == Family::Corner ? "nw" : f == Family::NorthSouth ? "n" : "e") + ".bmp";
}

std::string PicturePath(const std::string& entry) { return "gfx\\stadium\\" + entry; }

// Each stand rectangle shares an edge with the pitch. Example: part 2 at size 3 has depth 32,
// giving {168, 80, 408, 112}. Part 0 ignores size, and an unknown part gives an all-zero
// rectangle.
PlanRect GetPlanRect(int part, int size) {
    const int s = Clamp(size, 5);
    switch (part) {
        case 0: return kPitch;
        case 2: return {kPitch.left, kPitch.top - kNorthSouthDepth[s], kPitch.right, kPitch.top};
        case 7: return {kPitch.left, kPitch.bottom, kPitch.right, kPitch.bottom + kNorthSouthDepth[s]};
        case 5: return {kPitch.left - kEastWestDepth[s], kPitch.top, kPitch.left, kPitch.bottom};
        case 4: return {kPitch.right, kPitch.top, kPitch.right + kEastWestDepth[s], kPitch.bottom};
        case 1: return {kPitch.left - kCornerSide[s], kPitch.top - kCornerSide[s], kPitch.left, kPitch.top};
        case 3: return {kPitch.right, kPitch.top - kCornerSide[s], kPitch.right + kCornerSide[s], kPitch.top};
        case 6: return {kPitch.left - kCornerSide[s], kPitch.bottom, kPitch.left, kPitch.bottom + kCornerSide[s]};
        case 8: return {kPitch.right, kPitch.bottom, kPitch.right + kCornerSide[s], kPitch.bottom + kCornerSide[s]};
        default: return {};
    }
}

// Depths rise with size and every rectangle is anchored on the pitch, so the size-5 rectangle
// holds the smaller ones.
PlanRect GetEnvelope(int stand) { return GetPlanRect(stand, 5); }

MarkSize GetMarkSize(int stand, int size) {
    const bool large = size >= 4;
    switch (GetFamily(stand)) {
        case Family::Corner: return large ? MarkSize{40, 40} : MarkSize{24, 24};
        case Family::NorthSouth: return large ? MarkSize{200, 40} : MarkSize{120, 20};
        default: return large ? MarkSize{40, 140} : MarkSize{20, 100};
    }
}

// Example: stand 2 at size 3 has its centre at (288, 96), and its 120 by 20 mark becomes {228, 86,
// 348, 106}. Adding the width after halving keeps right minus left equal to the mark width.
PlanRect GetMarkRect(int stand, int size) {
    const PlanRect r = GetPlanRect(stand, size);
    const MarkSize m = GetMarkSize(stand, size);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    return {cx - m.width / 2, cy - m.height / 2, cx - m.width / 2 + m.width, cy - m.height / 2 + m.height};
}

// Writes 49 rows: the pitch once at size 0, then each stand at sizes 0..5. Part 2 at size 3 is
// written as "2 3 336 160 816 224".
std::string PlanTableText() {
    std::ostringstream out;
    out << "# The stadium plan's rectangles: part size left top right bottom, in\n"
           "# doubled plan coordinates (the page halves them). Part 0 is the pitch,\n"
           "# parts 1-8 the stands NW, N, NE, E, W, SW, S, SE at sizes 0-5.\n";
    for (int part = 0; part <= 8; ++part)
        for (int size = 0; size <= (part == 0 ? 0 : 5); ++size) {
            const PlanRect r = GetPlanRect(part, size);
            out << part << ' ' << size << ' ' << 2 * r.left << ' ' << 2 * r.top << ' ' << 2 * r.right << ' '
                << 2 * r.bottom << '\n';
        }
    return out.str();
}

// Rows are read in any order and a later duplicate overwrites an earlier one. Text after the sixth
// number on a row is ignored. On failure, rects may already be partly overwritten.
bool ParsePlanTable(const std::string& text, std::array<std::array<PlanRect, 6>, 9>& rects) {
    std::istringstream in(text);
    std::string line;
    std::array<std::array<bool, 6>, 9> seen{};
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int part = -1, size = -1, l = 0, t = 0, r = 0, b = 0;
        if (!(row >> part >> size >> l >> t >> r >> b)) return false;
        if (part < 0 || part > 8 || size < 0 || size > 5 || r < l || b < t) return false;
        // Halving an odd coordinate would lose a pixel, so such a table is refused.
        if (l % 2 || t % 2 || r % 2 || b % 2) return false;
        rects[static_cast<size_t>(part)][static_cast<size_t>(size)] = {l / 2, t / 2, r / 2, b / 2};
        seen[static_cast<size_t>(part)][static_cast<size_t>(size)] = true;
    }
    if (!seen[0][0]) return false;
    // The pitch needs only its size-0 row, which is copied to the other sizes.
    for (int s = 1; s <= 5; ++s) rects[0][static_cast<size_t>(s)] = rects[0][0];
    for (int part = 1; part <= 8; ++part)
        for (int s = 0; s <= 5; ++s)
            if (!seen[static_cast<size_t>(part)][static_cast<size_t>(s)]) return false;
    return true;
}

std::vector<std::string> AllEntries() {
    std::vector<std::string> out;
    // These are the designs LayoutCodes can tell apart. Non-corner stands have boxes only from
    // size 3. Small corners have one design per boxes value. Otherwise there are three roofed
    // designs with seating 0, then three unroofed ones, one per seating.
    auto designs = [](int stand, int size, auto&& take) {
        for (uint8_t boxes = 0; boxes <= 1; ++boxes) {
            if (!IsCorner(stand) && size < 3 && boxes) continue;
            if (IsCorner(stand) && size < 2) {
                take(StandLayout{static_cast<uint8_t>(size), 0, 0, boxes});
                continue;
            }
            for (uint8_t roof = 1; roof <= 3; ++roof) take(StandLayout{static_cast<uint8_t>(size), roof, 0, boxes});
            for (uint8_t seating = 0; seating <= 2; ++seating)
                take(StandLayout{static_cast<uint8_t>(size), 0, seating, boxes});
        }
    };
    // Keeps the first occurrence, so layouts that name the same picture add one entry and the
    // order stays fixed.
    auto add = [&out](const std::string& e) {
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    };
    for (int stand = 1; stand <= kStands; ++stand) {
        // Size 0 and size 5 cover both development pictures, "_devs" and "_devl".
        add(PlanPartEntry(stand, StandLayout{0, 0, 0, 0}, true));
        add(PlanPartEntry(stand, StandLayout{5, 0, 0, 0}, true));
        add(PlanPartEntry(stand, StandLayout{}, false));
        for (int size = 1; size <= 5; ++size)
            designs(stand, size, [&](const StandLayout& l) { add(PlanPartEntry(stand, l, false)); });
    }
    add(PlanPitchEntry(false));
    add(PlanPitchEntry(true));
    // Marks go selected before hovered and small before large, with stands 1, 2 and 4 standing for
    // the three families.
    for (int selected = 1; selected >= 0; --selected)
        for (int size : {0, 4})
            for (int stand : {1, 2, 4}) add(MarkEntry(stand, size, selected == 1));
    for (int stand : {1, 2, 4}) {
        add(ElevationEntry(stand, StandLayout{}));
        for (int size = 1; size <= 5; ++size)
            designs(stand, size, [&](const StandLayout& l) { add(ElevationEntry(stand, l)); });
    }
    for (int stand = 1; stand <= kStands; ++stand) {
        // Corners get no empty picture here, because their size-0 name equals the size-1 design
        // with nothing set, which the loop below adds.
        if (!IsCorner(stand)) add(SideViewEntry(stand, StandLayout{}, false));
        for (int size = 1; size <= 5; ++size)
            designs(stand, size, [&](const StandLayout& l) { add(SideViewEntry(stand, l, false)); });
        add(SideViewEntry(stand, StandLayout{}, true));
    }
    add(SideViewPitchEntry());
    return out;
}

}  // namespace stadiumparts
