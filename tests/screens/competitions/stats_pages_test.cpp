// The league tables and statistics pages (8, 32, 42, 49) over a real game:
// the table and the current form of a division, what a federation or a
// country shows, the top-50 lists of a scope, and the cup groups that the
// league table offers in the tree.
#include <algorithm>
#include <filesystem>

#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/statsscreen.h"
#include "shell/view.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/tabledata.h"
#include "soccerclasses/world/federation.h"
#include "ui/listcontrol.h"

namespace competitionstest {
namespace {

class StatsPages : public CompetitionPages {
protected:
    // Both SetUp and TearDown reset the form mode because CStatsScreen::FormMode() is shared by
    // every stats page and outlives each one, so a test that switches to Current Form would
    // otherwise hand that mode to the next test.
    void SetUp() override {
        CompetitionPages::SetUp();
        CStatsScreen::FormMode() = 0;
    }
    void TearDown() override {
        CStatsScreen::FormMode() = 0;
        CompetitionPages::TearDown();
    }
    CStatsScreen* OpenStats(int screen) { return Open<CStatsScreen>(PageClass::Stats, screen); }
    // Searches every federation for one whose countries include Scotland and returns the first
    // found; null entries are skipped by the `fed &&` guard, and null is returned when no
    // federation holds Scotland, which the federation test asserts against.
    CFederation* Federation() {
        for (int f = 0; f < W().GetFederationList().GetSize(); ++f) {
            CFederation* fed = W().GetFederation(f);
            for (int i = 0; fed && i < fed->GetCountryCount(); ++i)
                if (fed->GetCountryIndex(i) == kCompetitionsScotland) return fed;
        }
        return nullptr;
    }
};

TEST_F(StatsPages, TheLeagueTableListsEveryClubAtItsPlaceAndTheFormModeOutlivesThePage) {
    // Forty days are played first so that the clubs have league points to show.
    RunDays(40);
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Select(top));
    CListControl& list = *page->GetStatsList();
    ASSERT_EQ(list.GetRowCount(), top->GetClubCount());
    for (int i = 0; i < top->GetClubCount(); ++i) {
        const CClub* c = W().GetClub(top->GetFirstClub() + i);
        // Rows follow league position: the club at zero-based m_Position p stands on row p, with p
        // + 1 in column 0, its name in column 2 and its points in column 9. For example, the
        // leader at position 0 is on row 0 and shows "1".
        const int p = c->LeagueRow().m_Position;
        SCOPED_TRACE(c->GetName());
        EXPECT_EQ(std::string(list.GetItemText(p, 2)), c->GetName());
        EXPECT_EQ(std::string(list.GetItemText(p, 0)), std::to_string(p + 1));
        EXPECT_EQ(std::string(list.GetItemText(p, 9)), std::to_string(c->LeagueRow().m_Points));
    }
    EXPECT_EQ(page->GetHeading()->GetText(), top->GetName());
    EXPECT_EQ(page->GetCaption()->GetText(), "League Table");
    // Only one of the two buttons is enabled at a time, the one for the view not shown; Form is
    // offered here because the country is followed.
    EXPECT_FALSE(page->GetTableButton()->IsEnabled());
    EXPECT_TRUE(page->GetFormButton()->IsEnabled()) << "the country is followed";

    // The command sets the shared FormMode to 1 and swaps the enabled button, while the list keeps
    // one row per club.
    PageCommand(CStatsScreen::kCurrentForm);
    EXPECT_EQ(page->GetCaption()->GetText(), "Current Form");
    EXPECT_EQ(CStatsScreen::FormMode(), 1);
    EXPECT_FALSE(page->GetFormButton()->IsEnabled());
    EXPECT_TRUE(page->GetTableButton()->IsEnabled());
    EXPECT_EQ(list.GetRowCount(), top->GetClubCount());

    // Another page and back: the form table again.
    OpenStats(CStatsScreen::kScorersPage);
    // The reopened page shows Current Form because FormMode survived the scorers page; the
    // division has to be selected again on the new page.
    page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(page->GetCaption()->GetText(), "Current Form");
    // Going back to the table sets the shared mode to 0 again.
    PageCommand(CStatsScreen::kLeagueTable);
    EXPECT_EQ(CStatsScreen::FormMode(), 0);
    EXPECT_EQ(page->GetCaption()->GetText(), "League Table");
}

TEST_F(StatsPages, AFederationOrACountryShowsNoTableAndDisablesBothButtons) {
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_TRUE(Select(top));
    ASSERT_GT(page->GetStatsList()->GetRowCount(), 0);
    // Scotland and its federation are cast to one pointer type so both kinds of tree record can be
    // tried in one loop; after a division has shown a table, either one must turn off both
    // buttons.
    for (const void* scope : {static_cast<const void*>(&Scotland()), static_cast<const void*>(Federation())}) {
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(Select(scope));
        EXPECT_FALSE(page->GetFormButton()->IsEnabled());
        EXPECT_FALSE(page->GetTableButton()->IsEnabled());
    }
}

TEST_F(StatsPages, WithoutADivisionSelectedTheTableIsEmptyAndBothButtonsDisabled) {
    // Clearing the three tree-selection globals (kind 255) leaves nothing picked when the page
    // opens; after Scotland is selected, BuildPage is called again and the list must still be
    // empty.
    g_nTreeSelectionLevel = 0;
    g_nTreeSelectionData = 0;
    g_nTreeSelectionKind = 255;
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Select(&Scotland()));
    page->BuildPage();
    EXPECT_EQ(page->GetStatsList()->GetRowCount(), 0);
    EXPECT_FALSE(page->GetFormButton()->IsEnabled());
    EXPECT_FALSE(page->GetTableButton()->IsEnabled());
}

TEST_F(StatsPages, ADivisionOfACountryNotFollowedNeverShowsTheFormTable) {
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_TRUE(Select(top));
    PageCommand(CStatsScreen::kCurrentForm);
    ASSERT_EQ(CStatsScreen::FormMode(), 1);
    // The country stops being followed in detail; its division is picked.
    Scotland().SetFollowLevel(kNotFollowed);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(CStatsScreen::FormMode(), 0) << "selecting it switched the form mode off";
    EXPECT_EQ(page->GetCaption()->GetText(), "League Table");
    EXPECT_FALSE(page->GetFormButton()->IsEnabled());
    Scotland().SetFollowLevel(kFollowed);
}

TEST_F(StatsPages, AnEmptyScorerOrManagerListShowsNoDataAvailable) {
    // Before a ball is kicked nobody has scored twice.
    CStatsScreen* page = OpenStats(CStatsScreen::kScorersPage);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(page->GetStatsList()->GetRowCount(), 0);
    EXPECT_FALSE(page->GetStatsList()->IsVisible());
    ASSERT_NE(page->GetNoDataLabel(), nullptr);
    EXPECT_TRUE(page->GetNoDataLabel()->IsVisible());
    EXPECT_EQ(page->GetNoDataLabel()->GetText(), "No Data Available");

    // The manager ratings page has rows even before any day is played, so here the list is shown
    // and the No Data label is hidden; this is the reverse of the scorers page.
    page = OpenStats(CStatsScreen::kManagerRatingsPage);
    ASSERT_TRUE(Select(top));
    EXPECT_GT(page->GetStatsList()->GetRowCount(), 0) << "every club has a manager";
    EXPECT_TRUE(page->GetStatsList()->IsVisible());
    EXPECT_FALSE(page->GetNoDataLabel()->IsVisible());
}

// The lists rank the whole scope, then keep its top fifty.
TEST_F(StatsPages, TheTopListsHoldTheTopFiftyOfTheWholeScope) {
    // Seventy days give goals, gates and ratings to rank.
    RunDays(70);
    struct Case {
        int screen;
        int column;
    };
    // Each case pairs a page with the column of its ranked figure: column 5 for scorers and gates,
    // column 3 for manager ratings.
    for (const Case& c : {Case{CStatsScreen::kScorersPage, 5}, Case{CStatsScreen::kGatesPage, 5},
                          Case{CStatsScreen::kManagerRatingsPage, 3}}) {
        SCOPED_TRACE(c.screen);
        CStatsScreen* page = OpenStats(c.screen);
        ASSERT_TRUE(Select(&Scotland()));
        CListControl& list = *page->GetStatsList();
        ASSERT_GT(list.GetRowCount(), 0);
        EXPECT_EQ(page->GetHeading()->GetText(), Scotland().GetName());
        // The list can hold more rows than its limit of kTopRows, so the first `shown` rows are
        // checked against every row sorted in descending order. For example, with 60 rows and a
        // limit of 50, row 0 must hold the largest of all 60 values.
        const int shown = std::min(list.GetRowCount(), CStatsScreen::kTopRows);
        EXPECT_EQ(list.m_nRowLimit, CStatsScreen::kTopRows);
        std::vector<int> all;
        for (int r = 0; r < list.GetRowCount(); ++r) all.push_back(std::atoi(list.GetItemText(r, c.column)));
        std::vector<int> best = all;
        std::sort(best.rbegin(), best.rend());
        for (int r = 0; r < shown; ++r) EXPECT_EQ(all[size_t(r)], best[size_t(r)]) << "row " << r;
    }
}

// A group round of a cup that has been played is offered as "Group n"
// entries under the cup; picking one shows its table.
TEST_F(StatsPages, PlayedCupGroupsAreOfferedInTheTreeAndGiveOneRowPerClub) {
    // The country's own cups play no groups; the federation's champions'
    // cup, which its top clubs enter, does.
    CCup* grouped = nullptr;
    // Scotland's own cups are searched first, and the last of them with a group round is taken; a
    // federation cup is used only when none of them has one.
    for (auto& cup : Scotland().GetCups())
        if (cup->m_Rounds.GetFirstGroupRound()) grouped = cup.get();
    for (auto& cup : W().GetFederationCupList())
        if (!grouped && cup->m_Rounds.GetFirstGroupRound()) grouped = cup.get();
    ASSERT_NE(grouped, nullptr) << "the world has a cup with a group round";
    CMatchTime first;
    // GetFirstLegDate fills `first` with the date of the group round's first leg and returns false
    // when the round has none.
    ASSERT_TRUE(grouped->m_Rounds.GetFirstGroupRound()->GetFirstLegDate(first));
    // Single days are run until the game passes that leg's match day; the cap of 200 stops the
    // loop if the date is never reached.
    for (int d = 0; d < 200 && W().GetMatchDay() <= first.GetMatchDay(); ++d) RunDays(1);
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    // The page adds these tree entries when it opens, and the front entry is group 1 of the first
    // group round.
    const auto& groups = page->GetGroupEntries();
    ASSERT_FALSE(groups.empty());
    const CStatsScreen::GroupEntry entry = groups.front();
    EXPECT_EQ(entry.node->text, "Group 1");
    ASSERT_TRUE(Select(entry.round, 0));
    EXPECT_TRUE(page->ShowsCupGroup());
    CExtDWordArray clubs;
    // The expected row count comes from CollectGroupClubs for group 0, given the round that
    // follows this one.
    entry.round->CollectGroupClubs(0, clubs, grouped->m_Rounds.GetNextRound(entry.round));
    EXPECT_EQ(page->GetStatsList()->GetRowCount(), clubs.GetSize());
    EXPECT_EQ(page->GetHeading()->GetText(), "Group 1 - " + std::string(grouped->m_Name));
    EXPECT_FALSE(page->GetFormButton()->IsEnabled());
    SaveShot("tables-cup-group");
    // Leaving the page takes the entries away, and the selection with
    // them: the next page never reads the round as something else.
    OpenStats(CStatsScreen::kScorersPage);
    // Once the page is left, no tree node holds the round as its record, and the selection has
    // moved to an item that is still in the tree.
    EXPECT_EQ(manager->FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(entry.round), 0), nullptr);
    EXPECT_NE(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(entry.round));
    EXPECT_NE(manager->FindTreeItem(g_nTreeSelectionData), nullptr);
}

TEST_F(StatsPages, PrintingTheLeagueTableDrawsItsHeadingsAndRows) {
    CStatsScreen* page = OpenStats(CStatsScreen::kLeagueTablePage);
    ASSERT_TRUE(Select(top));
    // HasGraph returns 1 when the page can be printed, as the league table can, and 0 for the
    // scorers page.
    EXPECT_EQ(page->HasGraph(), 1);
    std::string title, h1, h2, h3;
    // The headings are the caption, then the user's club (not the division), the game's date and
    // that club's manager or none.
    page->GetHeadings(title, h1, h2, h3);
    EXPECT_EQ(title, "League Table");
    EXPECT_EQ(h1, club->GetName());
    EXPECT_EQ(h2, W().GetDateText());
    EXPECT_EQ(h3, club->GetManagerNameOrNone());
    EXPECT_EQ(OpenStats(CStatsScreen::kScorersPage)->HasGraph(), 0);
}

}  // namespace
}  // namespace competitionstest
