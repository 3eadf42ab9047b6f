// The club pages follow a club the player picks in the navigator, by a click
// on its row in the running program: Club Information and Honours show it
// (and Back comes back to it), the stadium plan shows its ground without
// letting him build on it, the League Graph adds its line or starts again
// with it, and Team Selection shows its side read-only.
#include <gtest/gtest.h>

#include <string>

#include "screens/club/graphscreen.h"
#include "screens/club/stadiumscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "screens/squad/youthscreen.h"
#include "support/human_game_app.h"

namespace {

class ClubsPickedInTheNavigator : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        HumanGameApp::SetUp();
        if (HasFatalFailure()) return;
        g_nTreeSelectionKind = 255;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
    }
    CClub& Own() { return *club; }
    // A club of the own division other than the own, the `n`th.
    CClub& Neighbour(int n = 0) {
        const CDivision& d = *Own().GetDivision();
        for (int c = 0; c < d.GetClubCount(); ++c)
            if (CClub* other = World().GetClub(d.GetFirstClub() + c); other != &Own() && n-- == 0) return *other;
        ADD_FAILURE() << "no neighbour";
        return Own();
    }
    // A club of another division of the country.
    CClub& Stranger() {
        for (int i = 0; i < World().GetClubList().GetSize(); ++i)
            if (CClub* c = World().GetClub(i);
                c->GetCountry() == Own().GetCountry() && c->GetDivision() && c->GetDivision() != Own().GetDivision())
                return *c;
        ADD_FAILURE() << "no second division";
        return Own();
    }
    template <class T>
    T* Shown() {
        return dynamic_cast<T*>(manager->GetCurrentPage());
    }
    bool LabelShows(CScreensInfo& page, const std::string& text) {
        for (int i = 0; i < page.GetLabelCount(); ++i)
            if (page.GetLabel(i).IsAlive() && page.GetLabel(i).GetText() == text) return true;
        return false;
    }
};

TEST_F(ClubsPickedInTheNavigator, ClubInformationAndHonoursShowTheClubClickedAndBackReturnsToIt) {
    Command(32801);  // Club Information
    auto* info = Shown<CYouthScreen>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->GetShownClub(), &Own());
    ASSERT_TRUE(ClickTreeNode(&Neighbour()));
    ASSERT_EQ(Shown<CYouthScreen>(), info);
    EXPECT_EQ(info->GetShownClub(), &Neighbour());
    EXPECT_TRUE(LabelShows(*info, Neighbour().GetName()));
    EXPECT_FALSE(LabelShows(*info, Own().GetName()));
    info->Send(platform::win::WM_COMMAND, 23138, 0);  // a record button
    EXPECT_EQ(info->GetShownClub(), &Neighbour()) << "a record button keeps the club";

    Command(32803);  // Club Honours
    auto* honours = Shown<CYouthScreen>();
    ASSERT_NE(honours, nullptr);
    ASSERT_TRUE(ClickTreeNode(&Stranger()));
    EXPECT_EQ(honours->GetShownClub(), &Stranger());
    EXPECT_TRUE(LabelShows(*honours, Stranger().GetName()));

    ASSERT_TRUE(manager->GoBack(1));
    Drain();
    auto* back = Shown<CYouthScreen>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPage(), 9);
    EXPECT_EQ(back->GetShownClub(), &Neighbour()) << "Back reopens Club Information on the club it showed";
    const CTreeNode* row = manager->FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(&Neighbour()), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->selected) << "and the navigator shows it chosen";
}

TEST_F(ClubsPickedInTheNavigator, TheStadiumPlanShowsTheClubClickedAndLetsNothingBeBuilt) {
    Command(32802);  // Stadium Development
    auto* plan = Shown<CStadiumScreen>();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->GetShownClub(), &Own());
    EXPECT_TRUE(plan->IsOwnClub());
    ASSERT_TRUE(ClickTreeNode(&Neighbour()));
    EXPECT_EQ(plan->GetShownClub(), &Neighbour());
    EXPECT_FALSE(plan->IsOwnClub());
    ASSERT_TRUE(ClickTreeNode(&Own()));
    EXPECT_EQ(plan->GetShownClub(), &Own());
    EXPECT_TRUE(plan->IsOwnClub());
}

TEST_F(ClubsPickedInTheNavigator, TheLeagueGraphAddsAClubOfTheDivisionAndStartsAgainWithAnother) {
    Command(32818);  // League Graph
    auto* graph = Shown<CGraphScreen>();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->GetGraphClubCount(), 1);
    ASSERT_TRUE(ClickTreeNode(&Neighbour(0)));
    ASSERT_TRUE(ClickTreeNode(&Neighbour(1)));
    EXPECT_EQ(graph->GetGraphClubCount(), 3);
    EXPECT_EQ(graph->GetGraphClub(1), &Neighbour(0));
    EXPECT_EQ(graph->GetGraphClub(2), &Neighbour(1));
    EXPECT_EQ(graph->GetClub(), &Neighbour(1));
    ASSERT_TRUE(ClickTreeNode(&Stranger()));
    EXPECT_EQ(graph->GetGraphClubCount(), 1) << "another division starts the graph again";
    EXPECT_EQ(graph->GetGraphClub(0), &Stranger());
}

TEST_F(ClubsPickedInTheNavigator, TeamSelectionShowsTheClubClickedReadOnlyAndTheOwnAgainEditable) {
    Command(32778);  // Team Selection
    auto* team = Shown<CSquadSelectScreen>();
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->GetClub(), &Own());
    EXPECT_FALSE(team->IsReadOnly());
    ASSERT_TRUE(ClickTreeNode(&Neighbour()));
    EXPECT_EQ(team->GetClub(), &Neighbour());
    EXPECT_TRUE(team->IsReadOnly());
    EXPECT_EQ(static_cast<int>(team->GetRows().size()), Neighbour().CountFilledSlots());
    ASSERT_TRUE(ClickTreeNode(&Own()));
    EXPECT_EQ(team->GetClub(), &Own());
    EXPECT_FALSE(team->IsReadOnly());
}

}  // namespace
