/*
 * Works out stand places and keeps stadiums. Each of a stadium's eight stands has a kind fixed by
 * its position, and its places are the per-kind steps summed up to its size. CheckStandLayout
 * tests a layout against size, roof, seating, box and corner-neighbour rules. CStadium keeps a
 * running capacity that the weekly AdvanceWorks raises when a stand's work ends. Stadiums are
 * first read from a data file of names, figures and layouts, then saved and loaded with every
 * stand's works state.
 */
#include "soccerclasses/clubs/stadium.h"

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/clubs/clubsdata.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/startupfile.h"

using namespace clubfile;

namespace {

// Rows follow the StandKind values and columns the size reached. Column 0 is zero because a size-0
// stand holds nothing, and a corner stand gains nothing at size 1.
constexpr int32_t kPlacesPerStep[3][6] = {
    {0, 1500, 1500, 2000, 3000, 5000},  // end
    {0, 1000, 1000, 1300, 2100, 3300},  // side
    {0, 0, 600, 450, 850, 1100},        // corner
};

bool ValidLayoutBytes(const StandLayout& l) { return l.size <= 5 && l.roof <= 3 && l.seating <= 2 && l.boxes <= 1; }

}  // namespace

StandKind GetStandKind(int stand) {
    switch (stand) {
        // Stands 0, 2, 5 and 7 are corners, 1 and 6 are sides, and 3 and 4, like any other number,
        // are ends.
        case 0: case 2: case 5: case 7: return kCornerStand;
        case 1: case 6: return kSideStand;
        default: return kEndStand;
    }
}

std::array<int, 2> GetCornerNeighbours(int stand) {
    switch (stand) {
        case 0: return {1, 4};
        case 2: return {1, 3};
        case 5: return {4, 6};
        default: return {3, 6};
    }
}

int32_t GetPlacesPerStep(int kind, int size) {
    if (kind < 0 || kind > 2 || size < 0 || size > 5) return 0;
    return kPlacesPerStep[kind][size];
}

int32_t GetStandPlaces(int stand, const StandLayout& layout) {
    const int kind = GetStandKind(stand);
    int32_t places = 0;
    // A seated side stand of size 3 sums 1000 + 1000 + 1300 = 3300 places; with standing room
    // (seating 0) that becomes 4290.
    for (int s = 1; s <= layout.size && s <= 5; ++s) places += kPlacesPerStep[kind][s];
    if (layout.seating == 0) places = static_cast<int32_t>(places * 1.3);
    return places;
}

std::string CheckStandLayout(int stand, const std::array<StandLayout, 8>& stands, bool taylorReport) {
    // stand must be 0..7, because std::array's [] does not check it.
    const StandLayout& l = stands[static_cast<size_t>(stand)];
    const StandKind kind = GetStandKind(stand);
    // The rules are tried in order, and the first broken one is the answer.
    if (!ValidLayoutBytes(l)) return "layout byte out of range";
    if (kind == kCornerStand) {
        if (l.size < 1) return "corner stand below size 1";
        for (int n : GetCornerNeighbours(stand))
            if (l.size > stands[static_cast<size_t>(n)].size) return "corner stand larger than a neighbour";
    }
    // Roof or seating need size 1 on an end or side stand and size 2 on a corner stand.
    if ((kind == kCornerStand && l.size < 2) || l.size == 0)
        if (l.roof != 0 || l.seating != 0) return "roof or seating on a stand too small for them";
    // Corner boxes, the floodlight grade, are not held to this size rule.
    if (kind != kCornerStand && l.size < 3 && l.boxes != 0) return "boxes on a stand below size 3";
    // With taylorReport set, sizes 4 and 5 need seating 1 or 2.
    if (taylorReport && l.size >= 4 && l.seating == 0) return "standing terrace of size 4 or 5";
    return {};
}

void CStadium::ReduceCapacity(int32_t n) {
    if (n < 1) return;
    stands.totalCapacity -= n;
}

void CStadium::IncreaseCapacity(int32_t n) {
    if (n < 1) return;
    stands.totalCapacity += n;
}

int CStadium::CountStandsInWork() const {
    int n = 0;
    // Only work state 1 is counted here, while AdvanceWorks also advances state 2.
    for (const auto& s : stands.stands) n += s.workState == 1;
    return n;
}

bool CStadium::AdvanceWorks() {
    bool finished = false;
    for (auto& s : stands.stands) {
        if (s.workState != 1 && s.workState != 2) continue;
        // A stand with 2 weeks left finishes on the second call, and one already at 0 finishes on
        // the next call.
        if (s.weeksLeft > 0) --s.weeksLeft;
        if (s.weeksLeft == 0) {
            // Finishing swaps in the new layout and adds the pending seats to totalCapacity, the
            // running figure GetCapacity returns.
            s.layout = s.newLayout;
            s.workState = 0;
            stands.totalCapacity += s.seatsBeingAdded;
            s.seatsBeingAdded = 0;
            finished = true;
        }
    }
    return finished;
}

int32_t CStadium::GetPlacesOfStands() const {
    int32_t sum = 0;
    // The sum is computed from the layouts alone, so it can differ from totalCapacity.
    for (int i = 0; i < 8; ++i) sum += GetStandPlaces(i, stands[i].layout);
    return sum;
}

void CStadiumList::ReadDataFile() { Read(OpenDataFile(kStadiumsFile), kStadiumsFile); }

void CStadiumList::ReadFile(const std::string& path) { Read(OpenStartupPath(path), path); }

void CStadiumList::Read(FILE* f, const std::string& name) {
    // A stadium takes at least its name's length, two figures and 32 stand bytes.
    const int32_t count = LoadCount(f, 44);
    // The list is built in a local vector and replaces stadiums_ only after the file is closed.
    if (GameFileDamaged()) RefuseDataFile(f, name, "stadium count");
    std::vector<std::unique_ptr<CStadium>> list;
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto s = std::make_unique<CStadium>();
        s->name = GetText(f);
        if (s->name.empty() && !GameFileDamaged()) RefuseDataFile(f, name, "a stadium without a name");
        s->firstFigure = GetI32(f);
        s->stands.totalCapacity = GetI32(f);
        for (auto& st : s->stands.stands) {
            st.layout.size = GetU8(f);
            st.layout.roof = GetU8(f);
            st.layout.seating = GetU8(f);
            st.layout.boxes = GetU8(f);
        }
        // A stadium whose fields ran past the end of the file is not added.
        if (GameFileDamaged()) break;
        if (s->stands.totalCapacity < 0) RefuseDataFile(f, name, "a negative capacity");
        list.push_back(std::move(s));
    }
    CloseDataFile(f, name);
    stadiums_ = std::move(list);
}

// Each stand here also carries its works state, which the data file lacks, and Load must read the
// same fields in the same order.
void CStadiumList::Save(FILE* f) const {
    for (const auto& s : stadiums_) {
        PutText(f, s->name);
        PutI32(f, s->firstFigure);
        PutI32(f, s->stands.totalCapacity);
        for (const auto& st : s->stands.stands) {
            PutI32(f, st.seatsBeingAdded);
            PutU8(f, st.layout.size);
            PutU8(f, st.layout.roof);
            PutU8(f, st.layout.seating);
            PutU8(f, st.layout.boxes);
            PutU8(f, st.weeksLeft);
            PutI32(f, st.secondFigure);
            PutU8(f, st.workState);
            PutU8(f, st.newLayout.size);
            PutU8(f, st.newLayout.roof);
            PutU8(f, st.newLayout.seating);
            PutU8(f, st.newLayout.boxes);
        }
    }
}

void CStadiumList::Load(FILE* f) {
    // Load overwrites the stadiums already in the list, so the list must already be built to the
    // saved size.
    for (auto& s : stadiums_) {
        s->name = GetText(f);
        s->firstFigure = GetI32(f);
        s->stands.totalCapacity = GetI32(f);
        for (auto& st : s->stands.stands) {
            st.seatsBeingAdded = GetI32(f);
            st.layout.size = GetU8(f);
            st.layout.roof = GetU8(f);
            st.layout.seating = GetU8(f);
            st.layout.boxes = GetU8(f);
            st.weeksLeft = GetU8(f);
            st.secondFigure = GetI32(f);
            st.workState = GetU8(f);
            st.newLayout.size = GetU8(f);
            st.newLayout.roof = GetU8(f);
            st.newLayout.seating = GetU8(f);
            st.newLayout.boxes = GetU8(f);
        }
    }
}

void CStadiumPlanList::ReadDataFile() { Read(OpenDataFile(kPlansFile), kPlansFile); }

void CStadiumPlanList::ReadFile(const std::string& path) { Read(OpenStartupPath(path), path); }

void CStadiumPlanList::Read(FILE* f, const std::string& name) {
    // Each plan is a figure followed by a byte block read by GetBytes.
    const int32_t count = LoadCount(f, 8);
    if (GameFileDamaged()) RefuseDataFile(f, name, "plan count");
    std::vector<std::unique_ptr<CStadiumPlan>> list;
    for (int32_t i = 0; i < count && !GameFileDamaged(); ++i) {
        auto p = std::make_unique<CStadiumPlan>();
        p->firstFigure = GetI32(f);
        p->bytes = GetBytes(f);
        list.push_back(std::move(p));
    }
    CloseDataFile(f, name);
    plans_ = std::move(list);
}
