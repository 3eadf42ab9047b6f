/*
 * Plans and prices the rebuilding of one stand, working on copies of the stadium's eight layouts.
 * SetUp takes the chosen stand as the starting design. Browse walks a 36-step design ladder and
 * Change moves one field; both then run ApplyOptionRules, which keeps every field inside the cost
 * tables, and then Price, which works out the cost, places, weeks and the board's objection.
 * CheckOk gives the refusal for "OK". StartWorks pays, closes capacity and writes the stand's
 * building record, and a floodlight change reaches the other corners.
 */
#include "screens/club/standplan.h"

#include <algorithm>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/globals.h"

namespace {

// CheckOk refuses a stand of size 4 or more with no seating (19998) at this country index.
constexpr int kTaylorCountry = 55;
// When a corner's boxes change, each other corner gets this many more weeks, or a fresh order of
// this length and figure.
constexpr int kFloodlightWeeks = 9;
constexpr int32_t kFloodlightCost = 100000;

// Price per place gained, indexed by seating level 0..2.
constexpr double kCostPerPlace[3] = {400, 450, 500};
// Rows are seating levels 0..2 and columns stand sizes 0..5, the same ranges ApplyOptionRules
// clamps to.
constexpr double kSeatingCost[3][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 20000, 40000, 60000, 80000, 100000}, {0, 30000, 55000, 80000, 105000, 130000}};
// Roof levels 0..3 by size; roof level 0 costs nothing at any size.
constexpr double kRoofCost[4][6] = {{0, 0, 0, 0, 0, 0},
                                    {0, 40000, 60000, 100000, 160000, 200000},
                                    {0, 60000, 90000, 140000, 220000, 280000},
                                    {0, 80000, 120000, 180000, 280000, 360000}};
// Rows are indexed by Kind() and columns by size; the last row charges the same at every size.
constexpr double kBoxesCost[3][6] = {{0, 0, 0, 100000, 120000, 140000},
                                     {0, 0, 0, 60000, 80000, 100000},
                                     {100000, 100000, 100000, 100000, 100000, 100000}};
// A cost strictly below limit takes these weeks; the bands are searched in order, so the limits
// must rise.
struct TimeBand {
    double limit;
    int weeks;
};
constexpr TimeBand kTimeBands[] = {{40000, 5},    {59999, 6},    {79999, 7},    {99999, 8},
                                   {149999, 9},   {199999, 10},  {299999, 12},  {499999, 14},
                                   {749999, 16},  {999999, 18},  {2000000, 20}, {3000000, 23},
                                   {4000000, 26}, {5000000, 29}, {6000000, 32}, {99999999, 35}};

// The roof, seating and boxes of the seven designs that repeat at each size. Ladder fills in size,
// the last field.
constexpr StandPlan::LadderStep kSizeSteps[7] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0},
                                                 {2, 2, 0, 0}, {3, 2, 0, 0}, {3, 2, 1, 0}};

// Brings any step, negatives included, into 0..35: Wrap(-1) is 35 and Wrap(36) is 0.
int Wrap(int step) { return ((step % StandPlan::kLadderSteps) + StandPlan::kLadderSteps) % StandPlan::kLadderSteps; }

// The present size is what works are measured from.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// Example: 50000 is not below 40000 but is below 59999, so it takes 6 weeks, and exactly 40000
// also takes 6. Any cost from 99999999 up takes the last band's 35 weeks.
int StandWorksWeeks(double cost) {
    if (cost <= 0) return 0;
    for (const TimeBand& b : kTimeBands)
        if (cost < b.limit) return b.weeks;
    return kTimeBands[std::size(kTimeBands) - 1].weeks;
}

// Step 0 is the empty design; steps 1..35 are five sizes of seven designs. For step 10, (10-1)%7 =
// 2 gives roof 1, seating 1 and no boxes, and (10-1)/7+1 = 2 gives size 2.
StandPlan::LadderStep StandPlan::Ladder(int step) {
    step = Wrap(step);
    if (step == 0) return {0, 0, 0, 0};
    LadderStep s = kSizeSteps[(step - 1) % 7];
    s.size = (step - 1) / 7 + 1;
    return s;
}

bool StandPlan::IsCorner() const { return GetStandKind(stand - 1) == kCornerStand; }
int StandPlan::Kind() const { return GetStandKind(stand - 1); }

StandLayout StandPlan::Planned() const { return {Byte(size), Byte(roof), Byte(seating), Byte(boxes)}; }

// With no stadium, every present layout is empty and the capacity is 0.
void StandPlan::SetUp(const CClub& club, int standNumber) {
    stand = std::clamp(standNumber, 1, 8);
    const CStadium* stadium = club.GetStadium();
    for (int i = 0; i < 8; ++i) present[static_cast<size_t>(i)] = stadium ? stadium->stands[i].layout : StandLayout{};
    capacity = stadium ? stadium->GetCapacity() : 0;
    // An empty corner counts as size 1, so that growth is priced from 1, which matches the corner
    // minimum in ApplyOptionRules.
    if (IsCorner() && present[static_cast<size_t>(stand - 1)].size == 0) present[static_cast<size_t>(stand - 1)].size = 1;
    const StandLayout& p = Present();
    size = p.size, roof = p.roof, seating = p.seating, boxes = p.boxes;
    // ladderStep is zeroed because FindLadderStep searches from it; a design that is not on the
    // ladder then stays at step 0.
    ladderStep = 0;
    direction = 0;
    ladderStep = FindLadderStep();
    // The rules run before Price because Price indexes the cost tables with these fields.
    ApplyOptionRules();
    Price(club);
}

// Only size and roof are matched, and the search starts at the current step, so the current step
// is kept when another step shares them (steps 9 and 10 are both size 2 with roof 1). An empty
// design, or a corner at size 1 with no roof, leaves the step as it is.
int StandPlan::FindLadderStep() const {
    const bool search = IsCorner() ? (size > 1 || roof > 0) : !(size == 0 && roof == 0);
    if (!search) return ladderStep;
    // One full turn at most: a design off the ladder keeps the step.
    for (int i = 0; i < kLadderSteps; ++i) {
        const int j = Wrap(ladderStep + i);
        const LadderStep s = Ladder(j);
        if (s.size == size && s.roof == roof) return j;
    }
    return ladderStep;
}

void StandPlan::Browse(int delta, const CClub& club) {
    direction = delta < 0 ? -1 : 1;
    int step = Wrap(FindLadderStep() + direction);
    // A corner skips steps 1..6, the size-1 designs it cannot take. Forward from 0 lands on 8, and
    // back from 7 lands on 0. Step 7 is reached only by going back from 8.
    if (IsCorner() && step >= 1 && step <= 6) step = direction > 0 ? 8 : 0;
    // Outside the corners, a step with boxes below size 3 (step 7 or 14) is passed once more:
    // forward from 6 lands on 8, and back from 15 lands on 13.
    if (!IsCorner() && Ladder(step).boxes && Ladder(step).size < 3) step = Wrap(step + direction);
    ladderStep = step;
    const LadderStep s = Ladder(step);
    size = s.size, roof = s.roof, seating = s.seating, boxes = s.boxes;
    ApplyOptionRules();
    Price(club);
}

// field is not range-checked: any value other than 0..2 changes boxes.
void StandPlan::Change(int field, int delta, const CClub& club) {
    switch (field) {
        case 0: size += delta; break;
        case 1: roof += delta; break;
        case 2: seating += delta; break;
        default: boxes += delta; break;
    }
    ApplyOptionRules();
    Price(club);
}

void StandPlan::ApplyOptionRules() {
    // Size is clamped first, because the greying below depends on it.
    size = std::clamp(size, IsCorner() ? 1 : 0, 5);
    // An empty stand, or a corner at size 1, takes no roof or seating. A stand other than a corner
    // takes no boxes below size 3.
    roofSeatingGreyed = (IsCorner() && size < 2) || size == 0;
    if (roofSeatingGreyed) roof = seating = 0;
    boxesGreyed = !IsCorner() && size < 3;
    if (boxesGreyed) boxes = 0;
    roof = std::clamp(roof, 0, 3);
    seating = std::clamp(seating, 0, 2);
    boxes = std::clamp(boxes, 0, 1);
}

void StandPlan::Price(const CClub& club) {
    const StandLayout& p = Present();
    const int k = Kind();
    objection = 0;
    cost = 0;
    places = 0;
    // Growth prices the full seating and roof at the new size, even where they are unchanged, and
    // adds the places of each new size step. Otherwise only the parts that improve are priced, at
    // the planned size.
    if (size > p.size) {
        for (int s = p.size + 1; s <= size; ++s) places += GetPlacesPerStep(k, s);
        cost += kSeatingCost[seating][size] + kRoofCost[roof][size];
        if (boxes > p.boxes) cost += kBoxesCost[k][size];
    } else {
        if (seating > p.seating) cost += kSeatingCost[seating][size];
        if (roof > p.roof) cost += kRoofCost[roof][size];
        if (boxes > p.boxes) cost += kBoxesCost[k][size];
    }
    // The per-place charge uses the count before scaling, and only then does an unseated gain grow
    // by 1.3. Example: 1000 unseated places add 400000 to the cost and count as 1300 places.
    cost += kCostPerPlace[seating] * places;
    if (seating == 0) places = static_cast<int32_t>(places * 1.3);
    weeks = StandWorksWeeks(cost);
    const bool improves = roof > p.roof || seating > p.seating || boxes > p.boxes;
    // The objections rank as follows: shrinking gives 20005, no improvement or nothing to pay
    // gives 20000, and a corner of size 2 or more above a neighbour's present size gives 20001.
    // Going over the transfer budget replaces any of them with 20002.
    if (size < p.size)
        objection = 20005;
    else if ((size == p.size && !improves) || cost == 0)
        objection = 20000;
    else if (IsCorner() && size >= 2)
        for (int n : GetCornerNeighbours(stand - 1))
            if (size > present[static_cast<size_t>(n)].size) objection = 20001;
    overBudget = cost > club.GetTransferBudget();
    if (overBudget) objection = 20002;
}

// The checks run in this order and the first failure returns its string id. The pricing objections
// come after the tests on works in progress.
unsigned StandPlan::CheckOk(const CClub& club) const {
    const CStadium* stadium = club.GetStadium();
    if (!stadium) return 20004;
    if (club.CountStandsInWork() >= 2) return 20003;
    if (stadium->stands[stand - 1].workState != 0) return 20004;
    const StandLayout& p = Present();
    if (size < p.size) return 20005;
    if (cost == 0) return 20000;
    if (IsCorner() && size >= 2)
        for (int n : GetCornerNeighbours(stand - 1))
            if (size > present[static_cast<size_t>(n)].size) return 20001;
    if (size >= 4 && seating == 0 && club.GetCountryIndex() == kTaylorCountry) return 19998;
    return 0;
}

// Without a stadium, nothing is paid or written.
void StandPlan::StartWorks(CClub& club) const {
    CStadium* stadium = club.GetStadium();
    if (!stadium) return;
    club.PayBuildingCost(cost);
    const StandLayout& p = Present();
    int32_t lost = 0;
    // The places lost are those of every size step of the present stand, from 0 up to its present
    // size.
    for (int s = 0; s <= p.size; ++s) lost += GetPlacesPerStep(Kind(), s);
    if (lost > 0) {
        // The ground keeps at least 100 places, unless it has fewer to begin with. Example: with
        // capacity 5000 and a loss of 6000, 4900 places close.
        if (lost < stadium->GetCapacity()) {
            club.ReduceStadiumCapacity(lost);
        } else {
            lost = std::max(0, stadium->GetCapacity() - 100);
            club.ReduceStadiumCapacity(lost);
        }
    }
    CStand& st = stadium->stands[stand - 1];
    // The stand keeps its present boxes unless the plan changes them.
    st.newLayout = {Byte(size), Byte(roof), Byte(seating), st.layout.boxes};
    st.workState = 1;
    st.secondFigure = WholeMoney(cost);
    st.weeksLeft = Byte(weeks);
    // The record reopens the places closed, capped where the cap applied, plus the places gained.
    st.seatsBeingAdded = lost + places;
    const std::string weeksText = std::to_string(weeks);
    const std::string costText = club.FormatMoney(cost);
    CHumanManager* manager = club.GetHumanManager();
    if (manager) manager->AddMessage(67, weeksText, costText, "", -1);
    // Unchanged boxes end here; changed boxes on a stand other than a corner stay with that stand
    // alone.
    if (boxes == st.layout.boxes) return;
    st.newLayout.boxes = Byte(boxes);
    if (!IsCorner()) return;
    // The ground's floodlights are one set: the other corners follow, at
    // no further charge and with no places closed or gained, and within the
    // order the chairman has already endorsed.
    for (int other : {0, 2, 5, 7}) {
        if (other == stand - 1) continue;
        CStand& c = stadium->stands[other];
        // A corner already in work takes the new boxes and nine more weeks on its running order,
        // with its cost figure untouched.
        if (c.workState != 0) {
            c.newLayout.boxes = Byte(boxes);
            c.weeksLeft = Byte(c.weeksLeft + kFloodlightWeeks);
            continue;
        }
        // An idle corner gets an order of its own in state 2, keeping its present size, roof and
        // seating.
        c.newLayout = {c.layout.size, c.layout.roof, c.layout.seating, Byte(boxes)};
        c.workState = 2;
        c.weeksLeft = kFloodlightWeeks;
        c.secondFigure = kFloodlightCost;
        c.seatsBeingAdded = 0;
    }
}
