// The stadium plan (34), Stand Development (109) and the side view (110):
// the planner's ladder, options, prices and checks, the works it starts,
// and the pages as the user drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/trace.h"
#include "screens/club/club_fixture.h"
#include "screens/club/stadiumscreen.h"
#include "screens/club/standplan.h"
#include "shell/stadiumparts.h"
#include "soccerclasses/clubs/accounts.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/division.h"
#include "support/label_ink.h"
#include "ui/tree.h"

namespace clubpagetest {
namespace {

using platform::win::Point;
namespace parts = stadiumparts;

// Builds on the club pages fixture: every test starts with no tree selection and a rich club, and
// reads and sets stands by their number from 1 to 8.
class StadiumPages : public ClubPages {
protected:
    // Base set-up runs first; if it failed fatally there is no club to touch, so the rest is
    // skipped.
    void SetUp() override {
        ClubPages::SetUp();
        if (HasFatalFailure()) return;
        // No tree selection is left over, so the plan page opens on the user's own club unless a
        // test picks another.
        g_nTreeSelectionKind = 255;
        g_nTreeSelectionData = 0;
        // A balance and budget large enough for every plan the tests price and start.
        Club().SetBankBalance(50'000'000.0);
        Club().SetBudgetPercentage(100.0);
    }
    CStadium& Ground() { return *Club().GetStadium(); }
    // Stands are numbered from 1, the array from 0: stand 4 is stands[3].
    CStand& StandOf(int stand) { return Ground().stands[stand - 1]; }
    void Lay(int stand, StandLayout l) { StandOf(stand).layout = l; }
    // Every stand at a plain medium size that keeps the stand rules.
    void LayMediumGround() {
        for (int s = 1; s <= 8; ++s) Lay(s, StandLayout{3, 0, 1, 0});
    }
    // A fresh plan taken from the stand's present layout, as the page would start it.
    StandPlan PlanFor(int stand) {
        StandPlan p;
        p.SetUp(Club(), stand);
        return p;
    }
    // Rules run before pricing, so the price, weeks and places are worked out from the choices the
    // rules leave, not the raw ones given.
    static void Plan(StandPlan& p, int size, int roof, int seating, int boxes, const CClub& club) {
        p.size = size, p.roof = roof, p.seating = seating, p.boxes = boxes;
        p.ApplyOptionRules();
        p.Price(club);
    }
    CStadiumScreen* OpenPlan() { return OpenAs<CStadiumScreen>(CStadiumScreen::kPlanPage); }
    // The middle of a stand's picture at a size, moved from the plan's own corner to page
    // coordinates, so a click or hover there lands on that stand.
    static Point CentreOf(int stand, int size) {
        const parts::PlanRect r = parts::GetPlanRect(stand, size);
        return {CStadiumScreen::kPlanX + (r.left + r.right) / 2, CStadiumScreen::kPlanY + (r.top + r.bottom) / 2};
    }
};

// ---- the planner ----------------------------------------------------------------

struct PriceCase {
    const char* what;
    int stand;
    StandLayout present;
    int size, roof, seating, boxes;
    double cost;
    int weeks;
    int32_t places;
    unsigned objection;
};

// Each expected cost is written as its sum; weeks follow the cost's band, as the next test checks
// the bands.
TEST_F(StadiumPages, PlansArePricedByKindSizeRoofSeatingAndBoxes) {
    // For example, the raised end stand costs 60000 + 100000 + 450 * 5000 = 2410000, past the
    // 2000000 limit, so 23 weeks; the side extension's 1300 places times 1.3 give 1690, its cost
    // 400 * 1300 = 520000 gives 16 weeks; the corner's 450 places become 585.
    const PriceCase cases[] = {
        {"an end stand raised from nothing, seated under a basic roof", 4, {0, 0, 0, 0}, 3, 1, 1, 0,
         60000 + 100000 + 450.0 * 5000, 23, 5000, 0},
        {"a standing side extension gains 30 % more places, truncated", 2, {2, 0, 0, 0}, 3, 0, 0, 0, 400.0 * 1300,
         16, 1690, 0},
        {"a corner grown one size under a basic roof", 1, {2, 1, 0, 0}, 3, 1, 0, 0, 100000 + 400.0 * 450, 12, 585,
         0},
        {"a better roof alone costs only the roof", 2, {3, 1, 0, 0}, 3, 2, 0, 0, 140000, 9, 0, 0},
        {"boxes on a medium side stand", 7, {3, 0, 1, 0}, 3, 0, 1, 1, 60000, 7, 0, 0},
        {"luxury seats and boxes on a very large end stand", 5, {4, 0, 1, 0}, 5, 0, 2, 1,
         130000 + 0 + 140000 + 500.0 * 5000, 23, 5000, 0},
        {"a plan equal to the stand costs nothing", 2, {3, 1, 0, 0}, 3, 1, 0, 0, 0, 0, 0, 20000},
        {"a smaller stand is refused", 4, {4, 0, 1, 0}, 3, 0, 1, 0, 0, 0, 0, 20005},
    };
    // The ground is laid afresh for each case, so one case's stand cannot leak into the next.
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayMediumGround();
        Lay(c.stand, c.present);
        StandPlan p = PlanFor(c.stand);
        Plan(p, c.size, c.roof, c.seating, c.boxes, Club());
        EXPECT_DOUBLE_EQ(p.cost, c.cost);
        EXPECT_EQ(p.weeks, c.weeks);
        EXPECT_EQ(p.places, c.places);
        EXPECT_EQ(p.objection, c.objection);
    }
}

// Pairs of cost and weeks on both sides of each limit: 39999 is still 5 weeks, 40000 already 6; no
// cost gives fewer than 5 weeks but zero, and none more than 35.
TEST_F(StadiumPages, BuildingTimeBandsChangeAtTheirLimits) {
    const std::pair<double, int> bands[] = {{0, 0},          {1, 5},           {39999, 5},     {40000, 6},
                                            {59998, 6},      {59999, 7},       {99998, 8},     {99999, 9},
                                            {1999999, 20},   {2000000, 23},    {5999999, 32},  {6000000, 35},
                                            {99999998, 35}};
    for (auto [cost, weeks] : bands) EXPECT_EQ(StandWorksWeeks(cost), weeks) << cost;
}

// The ladder's last step is a size 5 stand with roof 3 and boxes, reached from step 0 by going
// back one.
TEST_F(StadiumPages, TheLadderWrapsBothWaysAndSkipsStepsAStandCannotTake) {
    const StandPlan::LadderStep last = StandPlan::Ladder(StandPlan::kLadderSteps - 1);
    EXPECT_EQ(last.size, 5);
    EXPECT_EQ(last.roof, 3);
    EXPECT_EQ(last.boxes, 1);
    LayMediumGround();
    // An empty end stand starts the plan at step 0, size 0.
    Lay(4, StandLayout{0, 0, 0, 0});
    StandPlan end = PlanFor(4);
    end.Browse(-1, Club());
    EXPECT_EQ(end.ladderStep, StandPlan::kLadderSteps - 1) << "back from step 0 reaches the last step";
    EXPECT_EQ(end.size, 5);
    EXPECT_EQ(end.boxes, 1);
    // Forward from the last step wraps back to step 0.
    end.Browse(1, Club());
    EXPECT_EQ(end.ladderStep, 0) << "past the last step returns to step 0";
    EXPECT_EQ(end.size, 0);

    // An end stand below size 3 steps over the step with boxes.
    Lay(4, StandLayout{1, 3, 0, 0});
    StandPlan small = PlanFor(4);
    small.Browse(1, Club());
    EXPECT_EQ(small.ladderStep, 8);
    EXPECT_EQ(small.size, 2);
    EXPECT_EQ(small.boxes, 0);

    // A corner never lands on a roofed size 1 step.
    Lay(1, StandLayout{1, 0, 0, 0});
    StandPlan corner = PlanFor(1);
    corner.Browse(1, Club());
    EXPECT_EQ(corner.ladderStep, 8);
    EXPECT_EQ(corner.size, 2);
    corner.Browse(-1, Club());
    EXPECT_EQ(corner.ladderStep, 7) << "the last size 1 step: its roof and seats fall away, the floodlights stay";
    EXPECT_EQ(corner.size, 1);
    EXPECT_EQ(corner.roof, 0);
    EXPECT_EQ(corner.boxes, 1);
    corner.Browse(-1, Club());
    EXPECT_EQ(corner.ladderStep, 0);
    EXPECT_EQ(corner.size, 1) << "a corner is never planned at size 0";
}

// Change takes an option index and a step: 0 is size, 1 roof, 3 boxes, as the checks after each
// call show.
TEST_F(StadiumPages, OptionRulesKeepCornersAtSizeOneAndGreyWhatASizeCannotHave) {
    LayMediumGround();
    Lay(1, StandLayout{0, 0, 0, 0});
    StandPlan corner = PlanFor(1);
    EXPECT_EQ(corner.size, 1) << "a corner of size 0 starts at size 1";
    // A corner cannot go below size 1, and at size 1 its roof and seating are greyed and a roof
    // asked for stays at 0.
    corner.Change(0, -1, Club());
    EXPECT_EQ(corner.size, 1);
    corner.Change(1, 1, Club());
    EXPECT_EQ(corner.roof, 0);
    EXPECT_TRUE(corner.roofSeatingGreyed);
    EXPECT_FALSE(corner.boxesGreyed) << "a corner's floodlights are open at every size";
    corner.Change(0, 1, Club());
    EXPECT_FALSE(corner.roofSeatingGreyed);

    // A size 2 side stand cannot take boxes; one size more and it can.
    Lay(2, StandLayout{2, 0, 0, 0});
    StandPlan side = PlanFor(2);
    side.Change(3, 1, Club());
    EXPECT_EQ(side.boxes, 0);
    EXPECT_TRUE(side.boxesGreyed);
    side.Change(0, 1, Club());
    side.Change(3, 1, Club());
    EXPECT_EQ(side.boxes, 1);
    // A step of 9 on the roof is held at the top roof, 3.
    side.Change(1, 9, Club());
    EXPECT_EQ(side.roof, 3) << "clamped";
}

// Stand 1 is the corner between north stand 2 (size 2) and west stand 5 (size 3); planned at 3 it
// would stand above the smaller neighbour.
TEST_F(StadiumPages, ACornerAboveANeighbourIsRefusedPlanningPermissionAlsoByOk) {
    LayMediumGround();
    Lay(2, StandLayout{2, 0, 1, 0});  // north
    Lay(5, StandLayout{3, 0, 1, 0});  // west
    Lay(1, StandLayout{1, 0, 0, 0});
    StandPlan p = PlanFor(1);
    Plan(p, 3, 0, 1, 0, Club());
    EXPECT_EQ(p.objection, 20001u);
    // The same objection comes back from the OK check, not only from the plan's line.
    EXPECT_EQ(p.CheckOk(Club()), 20001u);
    Plan(p, 2, 0, 1, 0, Club());
    EXPECT_EQ(p.objection, 0u) << "equal to the smaller neighbour is allowed";
    EXPECT_EQ(p.CheckOk(Club()), 0u);
}

// The OK checks give the first objection met, so the order of the states set here decides which
// string comes back.
TEST_F(StadiumPages, OkChecksComeInTheirOrder) {
    LayMediumGround();
    StandPlan p = PlanFor(2);
    // A plan equal to the stand gives 20000.
    EXPECT_EQ(p.CheckOk(Club()), 20000u) << "nothing planned";
    // Stands 4 and 5 in work besides the planned stand 2: 20003 comes before any other check.
    StandOf(4).workState = 1;
    StandOf(5).workState = 1;
    StandOf(2).workState = 1;
    EXPECT_EQ(p.CheckOk(Club()), 20003u) << "two stands in work refuse before any other check";
    StandOf(4).workState = 0;
    // Stand 5's works turned to state 2, floodlights, and stand 4's ended: with stand 2 alone in
    // work the answer moves on to 20004.
    StandOf(5).workState = 2;
    EXPECT_EQ(p.CheckOk(Club()), 20004u) << "floodlight works do not count as a stand in work";
    StandOf(2).workState = 0;
    // Stand 2 free again, but planned smaller than its size 3: 20005.
    Plan(p, 2, 0, 1, 0, Club());
    EXPECT_EQ(p.CheckOk(Club()), 20005u);
    Plan(p, 4, 0, 0, 0, Club());
    EXPECT_EQ(p.CheckOk(Club()), 0u);
    // Moving the division to country 55 makes the same large standing plan refused with 19998, and
    // its seated version allowed.
    Club().GetDivision()->SetCountry(55);
    EXPECT_EQ(Club().GetCountryIndex(), 55);
    EXPECT_EQ(p.CheckOk(Club()), 19998u) << "a large standing terrace under the Taylor report";
    Plan(p, 4, 0, 1, 0, Club());
    EXPECT_EQ(p.CheckOk(Club()), 0u);
}

// One start of works: money out, a week's figure in, places closed, the stand's works record, one
// message to inbox 67.
TEST_F(StadiumPages, StartingWorksPaysClosesCapacityWritesTheRecordAndTellsTheManager) {
    LayMediumGround();
    Lay(4, StandLayout{3, 0, 1, 0});
    // Capacity is set by hand so the places closed and returned can be counted from a round
    // figure.
    Ground().stands.totalCapacity = 30000;
    StandPlan p = PlanFor(4);
    Plan(p, 4, 2, 1, 0, Club());
    ASSERT_EQ(p.CheckOk(Club()), 0u);
    const double balance = Club().GetBankBalance();
    // Week figure 15 is read before and after: it grows by the plan's cost as the balance falls by
    // it.
    const double booked = Club().GetAccounts()->GetWeekFigure(15);
    const int messages = InboxCount(67);
    p.StartWorks(Club());
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), balance - p.cost);
    EXPECT_DOUBLE_EQ(Club().GetAccounts()->GetWeekFigure(15), booked + p.cost);
    // The places closed while stand 4 is built, 5000 in all; the plan adds 3000, so the record
    // holds 8000 to come back.
    const int32_t closed = 1500 + 1500 + 2000;
    EXPECT_EQ(Ground().GetCapacity(), 30000 - closed);
    const CStand& st = StandOf(4);
    EXPECT_EQ(st.workState, 1);
    EXPECT_EQ(st.weeksLeft, p.weeks);
    EXPECT_EQ(st.newLayout, (StandLayout{4, 2, 1, 0}));
    EXPECT_EQ(st.secondFigure, static_cast<int32_t>(p.cost));
    EXPECT_EQ(st.seatsBeingAdded, closed + 3000);
    EXPECT_EQ(InboxCount(67), messages + 1);
    EXPECT_EQ(Ground().CountStandsInWork(), 1);
    // The works stay open for weeks minus one advances and end on the last, taking the new layout
    // and giving 30000 - 5000 + 8000 = 33000.
    for (int week = 1; week < p.weeks; ++week) {
        Ground().AdvanceWorks();
        EXPECT_EQ(StandOf(4).workState, 1);
    }
    Ground().AdvanceWorks();
    EXPECT_EQ(StandOf(4).workState, 0);
    EXPECT_EQ(StandOf(4).layout, (StandLayout{4, 2, 1, 0}));
    EXPECT_EQ(Ground().GetCapacity(), 30000 + 3000) << "the stand's places come back with the new ones";
}

// With 3000 places in the whole ground, closing stand 4's would leave nothing: 100 are kept, so
// 2900 close and 2900 + 3000 come back.
TEST_F(StadiumPages, AStandAsLargeAsTheGroundLeavesAHundredPlacesWhileBuilt) {
    LayMediumGround();
    Ground().stands.totalCapacity = 3000;
    StandPlan p = PlanFor(4);
    Plan(p, 4, 0, 1, 0, Club());
    p.StartWorks(Club());
    EXPECT_EQ(Ground().GetCapacity(), 100);
    EXPECT_EQ(StandOf(4).seatsBeingAdded, 2900 + 3000);
}

TEST_F(StadiumPages, FloodlightsReachTheOtherCornersFreeWithoutClosingPlaces) {
    // Every stand size 2 and seated; corner 6 already in work with 4 weeks left and no boxes in
    // its new layout.
    for (int s = 1; s <= 8; ++s) Lay(s, StandLayout{2, 0, 1, 0});
    StandOf(6).workState = 1;
    StandOf(6).weeksLeft = 4;
    StandOf(6).newLayout = StandLayout{2, 1, 0, 0};
    Ground().stands.totalCapacity = 20000;
    StandPlan p = PlanFor(1);
    // Boxes on a corner are its floodlights: 100000 for corner 1, with no size change.
    Plan(p, 2, 0, 1, 1, Club());
    EXPECT_DOUBLE_EQ(p.cost, 100000);
    ASSERT_EQ(p.CheckOk(Club()), 0u);
    const double balance = Club().GetBankBalance();
    const int messages = InboxCount(67);
    p.StartWorks(Club());
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), balance - 100000) << "the other corners are not charged";
    EXPECT_EQ(Ground().GetCapacity(), 20000 - 600) << "only the main stand closes";
    // The other free corners, 3 and 8, are given the same lights as state 2 works of 9 weeks at no
    // charge and with no places closed.
    for (int corner : {3, 8}) {
        SCOPED_TRACE(corner);
        const CStand& c = StandOf(corner);
        EXPECT_EQ(c.workState, 2);
        EXPECT_EQ(c.weeksLeft, 9);
        EXPECT_EQ(c.newLayout, (StandLayout{2, 0, 1, 1}));
        EXPECT_EQ(c.seatsBeingAdded, 0);
        EXPECT_EQ(c.secondFigure, 100000);
    }
    // Corner 6 keeps its stand works, now 4 + 9 = 13 weeks long, with the lights added to its new
    // layout.
    EXPECT_EQ(StandOf(6).workState, 1) << "a corner in work keeps its own works";
    EXPECT_EQ(StandOf(6).weeksLeft, 13);
    EXPECT_EQ(StandOf(6).newLayout.boxes, 1);
    EXPECT_EQ(InboxCount(67), messages + 1) << "one order, endorsed once, however many corners it reaches";
    // Stand 1 and corner 6 count as in work; state 2 corners do not.
    EXPECT_EQ(Ground().CountStandsInWork(), 2);
    // Nine weeks end the floodlight works, which give back nothing beyond stand 1's 600 places.
    for (int week = 0; week < 9; ++week) Ground().AdvanceWorks();
    EXPECT_EQ(StandOf(3).layout.boxes, 1);
    EXPECT_EQ(StandOf(3).workState, 0);
    EXPECT_EQ(Ground().GetCapacity(), 20000 - 600 + 600 + 0) << "floodlight works return no places";
}

// ---- the pages --------------------------------------------------------------------

TEST_F(StadiumPages, ThePlanShowsTheOwnGroundAndImproveWaitsForASelection) {
    // The plan page on the user's own ground: Improve, 23334, is disabled until a stand is
    // selected; 23332 opens the side view.
    LayMediumGround();
    CStadiumScreen* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownClub(), &Club());
    EXPECT_TRUE(page->IsOwnClub());
    ASSERT_NE(page->FindButton(23334), nullptr);
    ASSERT_NE(page->FindButton(23332), nullptr);
    EXPECT_FALSE(page->FindButton(23334)->IsEnabled());
    // The label at 500, 5 shows the ground's capacity.
    EXPECT_EQ(page->FindLabelAt(500, 5)->GetText(), std::to_string(Ground().GetCapacity()));
    EXPECT_EQ(page->GetOverlayName(0), "plans\\pitch.bmp");
    EXPECT_EQ(page->GetOverlayName(2), parts::PlanPartEntry(2, StandLayout{3, 0, 1, 0}, false));
    // Overlays 0 to 8 are the pitch and the eight stands; each must have loaded its picture.
    for (int i = 0; i <= 8; ++i) {
        const OverlayBitmap* o = page->GetOverlay(i);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->bitmap.IsLoaded()) << page->GetOverlayName(i);
    }
    // A click on stand 2 selects it, plays one sound, enables Improve and puts its selection mark
    // in overlay 9.
    page->OnLButtonDown(0, CentreOf(2, 3));
    EXPECT_EQ(CStadiumScreen::GetSelectedStand(), 2);
    EXPECT_EQ(page->GetSelectSoundCount(), 1);
    EXPECT_TRUE(page->FindButton(23334)->IsEnabled());
    EXPECT_EQ(page->GetOverlayName(9), parts::MarkEntry(2, 3, true));
    Save("stadium-plan-selected");
    page->OnLButtonDown(0, CentreOf(2, 3));
    EXPECT_EQ(CStadiumScreen::GetSelectedStand(), 0) << "a second click clears the selection";
    EXPECT_FALSE(page->FindButton(23334)->IsEnabled());
    // Improve sent by command with nothing selected must leave the same page.
    page->OnCommand(23334, 0, nullptr);
    Drain();
    EXPECT_EQ(manager.GetCurrentPage(), page) << "Improve without a selected stand does nothing";
}

// A stand in work is drawn with its works picture and, hovered, darkens the pitch and shows its
// weeks.
TEST_F(StadiumPages, HoveringAStandInWorkShowsItsWeeksOnTheDarkPitch) {
    LayMediumGround();
    StandOf(7).workState = 1;
    StandOf(7).weeksLeft = 6;
    CStadiumScreen* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetOverlayName(7), "plans\\plan_s_devs.bmp");
    // Two moves over the same stand: the hover sound is played only on the first.
    page->OnMouseMove(0, CentreOf(7, 3));
    page->OnMouseMove(0, CentreOf(7, 3));
    EXPECT_EQ(page->GetHoveredStand(), 7);
    EXPECT_EQ(page->GetHoverSoundCount(), 1) << "once per change of stand";
    ASSERT_NE(page->GetHoverText(), nullptr);
    EXPECT_TRUE(page->GetHoverText()->IsVisible());
    EXPECT_EQ(page->GetHoverText()->GetText(), "The stand has a further  6 week(s) of development remaining.");
    EXPECT_EQ(page->GetOverlayName(0), "plans\\darkpitch.bmp");
    Save("stadium-plan-works-hovered");
    // A point on no stand clears the hover, the note and the dark pitch.
    page->OnMouseMove(0, Point{300, 230});
    EXPECT_EQ(page->GetHoveredStand(), 0);
    EXPECT_EQ(page->GetOverlayName(0), "plans\\pitch.bmp");
    EXPECT_FALSE(page->GetHoverText()->IsVisible());
    // Hovering a free stand marks it in overlay 10, a different mark from the selection's.
    page->OnMouseMove(0, CentreOf(2, 3));
    EXPECT_EQ(page->GetHoverSoundCount(), 2);
    EXPECT_EQ(page->GetOverlayName(10), parts::MarkEntry(2, 3, false));
    Save("stadium-plan-hovered");
    page->OnLButtonDown(0, CentreOf(7, 3));
    EXPECT_EQ(CStadiumScreen::GetSelectedStand(), 0) << "a stand in work cannot be selected";
    // The note holds its words, a count of weeks of two figures too.
    for (int weeks : {6, 48}) {
        StandOf(7).weeksLeft = static_cast<uint8_t>(weeks);
        page->OnMouseMove(0, Point{300, 230});
        page->OnMouseMove(0, CentreOf(7, 3));
        CXStatic& note = *page->GetHoverText();
        const Rect r = note.WindowRect();
        const auto ink = testsupport::LabelInk(note, false);
        ASSERT_FALSE(ink.empty());
        for (const auto p : ink)
            if (p.x < r.left || p.x >= r.right) {
                ADD_FAILURE() << note.GetText() << ": ink at x " << p.x << " outside " << r.left << ".." << r.right;
                break;
            }
    }
}

// Another club's ground, picked in the tree, is shown but gives no hover sound, no selection and
// no Improve.
TEST_F(StadiumPages, AnotherClubCanBeViewedButNotSelectedAndNoUserShowsTheFallback) {
    LayMediumGround();
    CStadiumScreen* page = OpenPlan();
    ASSERT_NE(page, nullptr);
    const TreeNotice pick = testsupport::ClubRowNotice(PortEllis());
    page->OnTreeSelect(&pick);
    EXPECT_EQ(page->GetShownClub(), &PortEllis());
    EXPECT_FALSE(page->IsOwnClub());
    page->OnMouseMove(0, CentreOf(2, 0));
    page->OnLButtonDown(0, CentreOf(5, 0));
    EXPECT_EQ(page->GetHoverSoundCount(), 0);
    EXPECT_EQ(CStadiumScreen::GetSelectedStand(), 0);
    EXPECT_FALSE(page->FindButton(23334)->IsEnabled());

    // With the user sacked and no tree selection the page falls back to club 0 of this small
    // world, not as the own club.
    SackUser();
    g_nTreeSelectionKind = 255;
    g_nTreeSelectionData = 0;
    CStadiumScreen* fallback = OpenPlan();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetShownClub(), world.GetClub(0)) << "a small world has no club 55";
    EXPECT_FALSE(fallback->IsOwnClub());
}

// Stands alternate size 2 and 4 so a reversed view, which shows stand 9 - i in slot i, differs
// from the normal one; stand 8 is in work.
TEST_F(StadiumPages, TheSideViewReversesAndCutsAway) {
    const platform::TraceCapture trace;
    for (int s = 1; s <= 8; ++s) Lay(s, StandLayout{static_cast<uint8_t>(s % 2 ? 2 : 4), 0, 1, 0});
    StandOf(8).workState = 1;
    CStadiumScreen* plan = OpenPlan();
    ASSERT_NE(plan, nullptr);
    // 23332 from the plan opens the side view.
    plan->OnCommand(23332, 0, nullptr);
    Drain();
    auto* side = dynamic_cast<CStadiumScreen*>(manager.GetCurrentPage());
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->GetPage(), CStadiumScreen::kSidePage);
    EXPECT_EQ(side->GetOverlayName(0), "stad3d\\pitch.bmp");
    EXPECT_EQ(side->GetOverlayName(2), parts::SideViewEntry(2, StandOf(2).layout, false));
    EXPECT_EQ(side->GetOverlayName(8), "stad3d\\stad_se_dev.bmp");
    Save("stadium-view-normal");
    // Both views come in with a wipe, which runs on the clock.
    const uint8_t fade = g_bFade;
    g_bFade = 1;
    uint64_t before = Ui::Get().NowMs();
    // 23415 turns the reverse view on and off; its button text tells the way back.
    side->OnCommand(23415, 0, nullptr);
    EXPECT_GT(Ui::Get().NowMs(), before) << "the reverse view is wiped in";
    EXPECT_EQ(side->GetLastWipe(), 5);
    EXPECT_TRUE(CStadiumScreen::IsReversed());
    EXPECT_EQ(side->FindButton(23415)->Text(), "Normal View");
    Save("stadium-view-reversed");
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        // Slot i shows stand 9 - i, with the works picture only where that stand is 8.
        EXPECT_EQ(side->GetOverlayName(i), parts::SideViewEntry(i, StandOf(9 - i).layout, 9 - i == 8));
        EXPECT_TRUE(side->IsOverlayShown(i));
    }
    before = Ui::Get().NowMs();
    // 23427 cuts the view away: slots 4, 7 and 8 are hidden, reversed or not.
    side->OnCommand(23427, 0, nullptr);
    EXPECT_GT(Ui::Get().NowMs(), before) << "the cut view is wiped in";
    EXPECT_EQ(side->GetLastWipe(), 5);
    g_bFade = fade;
    EXPECT_TRUE(CStadiumScreen::IsCut());
    EXPECT_TRUE(CStadiumScreen::IsReversed()) << "cutting keeps the reverse view";
    EXPECT_EQ(side->FindButton(23427)->Text(), "Full View");
    Save("stadium-view-reversed-cut");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(side->IsOverlayShown(i), i != 4 && i != 7 && i != 8) << i;
    side->OnCommand(23415, 0, nullptr);
    EXPECT_FALSE(CStadiumScreen::IsReversed());
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(side->IsOverlayShown(i), i != 4 && i != 7 && i != 8) << i;
    EXPECT_EQ(side->GetOverlayName(1), parts::SideViewEntry(1, StandOf(1).layout, false));
    Save("stadium-view-cut");
    // A second 23427 brings every slot back.
    side->OnCommand(23427, 0, nullptr);
    EXPECT_EQ(side->FindButton(23427)->Text(), "Cut View");
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(side->IsOverlayShown(i));
    // The overlay slots made before their pictures look for no file.
    EXPECT_FALSE(trace.Contains("does not exist")) << "a picture without a name was looked for";
}

// Improve on stand 2 opens Stand Development; the plan is raised one size with a basic roof and OK
// starts its works after Yes.
TEST_F(StadiumPages, ImprovePlansTheSelectedStandAndOkStartsTheWorks) {
    LayMediumGround();
    Ground().stands.totalCapacity = 40000;
    CStadiumScreen* plan = OpenPlan();
    ASSERT_NE(plan, nullptr);
    plan->OnLButtonDown(0, CentreOf(2, 3));
    plan->OnCommand(23334, 0, nullptr);
    Drain();
    auto* stand = dynamic_cast<CStadiumScreen*>(manager.GetCurrentPage());
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->GetPage(), CStadiumScreen::kStandPage);
    EXPECT_EQ(stand->FindLabelAt(30, 61)->GetText(), "North Stand");
    EXPECT_EQ(stand->FindLabelAt(26, 360)->GetText(), "Stand Boxes");
    // The page's option arrows and buttons, among them 23335, OK.
    for (uint32_t id : {23412u, 23413u, 23416u, 23405u, 23406u, 23407u, 23408u, 23409u, 23410u, 23411u, 23333u, 23335u})
        EXPECT_NE(stand->FindButton(id), nullptr) << id;
    ASSERT_NE(stand->GetMessageLine(), nullptr);
    // A new plan equal to the stand shows 20000 on the message line.
    EXPECT_EQ(stand->GetMessageLine()->GetText(), platform::LoadString(20000));
    {
        // Each objection the line can show holds inside it, the longest too.
        CXStatic& line = *stand->GetMessageLine();
        const Rect r = line.WindowRect();
        // Each objection string the line can take is set in turn; no ink may fall outside the
        // line's rectangle, allowing a pixel above its top.
        for (unsigned id : {20000u, 20001u, 20002u, 20005u}) {
            line.SetText(platform::LoadString(id));
            const auto ink = testsupport::LabelInk(line, false);
            ASSERT_FALSE(ink.empty());
            const auto out = std::count_if(ink.begin(), ink.end(), [&](auto p) {
                return p.x < r.left || p.x >= r.right || p.y < r.top - 1 || p.y > r.bottom;
            });
            EXPECT_EQ(out, 0) << line.GetText();
        }
        Drain();
        Save("stand-objection");
        line.SetText(platform::LoadString(20000));
    }
    // OK with nothing planned answers with a box holding 20000.
    stand->OnCommand(23335, 0, nullptr);
    ASSERT_FALSE(port.Boxes().empty());
    EXPECT_EQ(port.Boxes().back().stringId, 20000u) << "nothing planned yet";

    // 23405 for a larger stand and 23407 for a better roof: Large and Basic, no objection, and the
    // stand's picture drawn at size 4 with roof 1.
    stand->OnCommand(23405, 0, nullptr);  // larger
    stand->OnCommand(23407, 0, nullptr);  // better roof
    EXPECT_EQ(stand->FindLabelAt(302, 270)->GetText(), "Large");
    EXPECT_EQ(stand->FindLabelAt(302, 300)->GetText(), "Basic");
    EXPECT_EQ(stand->GetMessageLine()->GetText(), "");
    const StandPlan& planned = CStadiumScreen::GetPlan();
    EXPECT_EQ(stand->GetOverlayName(0), parts::ElevationEntry(2, StandLayout{4, 1, 1, 0}));
    // 2100 places added to the 40000 set by hand.
    EXPECT_EQ(stand->FindLabelAt(444, 123)->GetText(), std::to_string(40000 + 2100));
    Save("stand-development");
    const double cost = planned.cost;
    const double balance = Club().GetBankBalance();
    // Each OK is answered in turn by the next queued reply: No first, then Yes.
    port.AnswerNext(platform::win::IDNO);
    stand->OnCommand(23335, 0, nullptr);
    Drain();
    EXPECT_EQ(StandOf(2).workState, 0) << "No leaves everything";
    port.AnswerNext(platform::win::IDYES);
    stand->OnCommand(23335, 0, nullptr);
    Drain();
    // The box after Yes names the works' weeks; the page returns to the plan with stand 2 drawn in
    // work.
    EXPECT_NE(port.Boxes().back().text.find(std::to_string(planned.weeks) + " weeks"), std::string::npos);
    EXPECT_EQ(StandOf(2).workState, 1);
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), balance - cost);
    auto* back = dynamic_cast<CStadiumScreen*>(manager.GetCurrentPage());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPage(), CStadiumScreen::kPlanPage);
    EXPECT_EQ(back->GetOverlayName(2), "plans\\plan_n_devs.bmp");
}

// The board's objection is written over the planned stand's picture, which
// stays in view round its letters; a larger stand clicked clears it.
TEST_F(StadiumPages, TheObjectionIsWrittenOverThePlannedStandAndLeavesItInView) {
    // Driven by clicks on the page, not by calling its handlers.
    LayMediumGround();
    ASSERT_NE(OpenPlan(), nullptr);
    Click(CentreOf(2, 3).x, CentreOf(2, 3).y);
    ASSERT_EQ(CStadiumScreen::GetSelectedStand(), 2);
    // The point inside Improve's button.
    Click(314 + 40, 431 + 12);  // Improve
    auto* stand = dynamic_cast<CStadiumScreen*>(manager.GetCurrentPage());
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->GetPage(), CStadiumScreen::kStandPage);
    ASSERT_EQ(stand->GetMessageLine()->GetText(), platform::LoadString(20000));
    // The share of the picture's own pixels that the page shows as they are.
    auto pictureShown = [&] {
        const OverlayBitmap* picture = stand->GetOverlay(0);
        if (!picture) return 0.0;
        const platform::gfx::Surface& art = picture->bitmap.GetSurface();
        const platform::gfx::Surface& work = stand->GetWorkBuffer();
        int own = 0, same = 0;
        for (int y = 0; y < art.Height(); ++y)
            for (int x = 0; x < art.Width(); ++x) {
                const platform::gfx::Pixel p = art.Get(x, y);
                if (p == platform::gfx::kKeyPixel) continue;
                ++own;
                same += work.Get(picture->x + x, picture->y + y) == p;
            }
        return own ? double(same) / own : 0.0;
    };
    // With the objection written over it most of the picture must still show; once the line is
    // empty, all of it but a hundredth.
    EXPECT_GT(pictureShown(), 0.8) << "the stand shows round the objection's letters";
    Save("stand-objection-over-picture");
    // The point inside the size's right arrow.
    Click(550 + 8, 268 + 8);  // Larger Stand
    EXPECT_EQ(stand->FindLabelAt(302, 270)->GetText(), "Large");
    EXPECT_EQ(stand->GetMessageLine()->GetText(), "");
    EXPECT_GT(pictureShown(), 0.99) << "the larger stand, whole";
}

// Corner 3 at size 2: its boxes row is named Flood Lights and reads Average.
TEST_F(StadiumPages, ACornerStandsPageNamesItsFloodlights) {
    LayMediumGround();
    Lay(3, StandLayout{2, 0, 1, 0});
    CStadiumScreen* plan = OpenPlan();
    ASSERT_NE(plan, nullptr);
    plan->OnLButtonDown(0, CentreOf(3, 2));
    ASSERT_EQ(CStadiumScreen::GetSelectedStand(), 3);
    plan->OnCommand(23334, 0, nullptr);
    Drain();
    auto* stand = dynamic_cast<CStadiumScreen*>(manager.GetCurrentPage());
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->FindLabelAt(26, 360)->GetText(), "Flood Lights");
    EXPECT_EQ(stand->FindLabelAt(302, 360)->GetText(), "Average");
    // The floodlights' right arrow; the longer name must not be cut at the label's edge, and the
    // label must end before the arrow at x 550.
    Click(550 + 8, 358 + 8);  // the floodlights' right arrow
    CXStatic& lights = *stand->FindLabelAt(302, 360);
    EXPECT_EQ(lights.GetText(), "Luxury Floodlights");
    const Rect r = lights.WindowRect();
    const auto ink = testsupport::LabelInk(lights, false);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(std::count_if(ink.begin(), ink.end(), [&](auto p) { return p.x >= r.right; }), 0) << "not cut";
    EXPECT_LT(r.right, 550) << "and clear of the arrow";
    EXPECT_EQ(stand->GetOverlayName(0), "stan3d\\stand_nw_s_lf_nr_cs.bmp");
}

}  // namespace
}  // namespace clubpagetest
