// League Schedule over a season's end in France, as two managers meet it:
// one at a club of the top division that stays there, one at the second
// division's leader, which goes up. On the day of the season-end box and
// after the step that moves the promoted and relegated clubs into their new
// places, the page is opened from the tool bar and the section's button,
// another club chosen in the navigator, a row opened. A score, a position or
// a gate is only ever shown under the two clubs that played the match.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/competitions/close_season_fixture.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace closeseasonschedule {
namespace {

constexpr int kDate = 0, kVenue = 1, kOpponent = 2, kResult = 3, kPos = 4, kGate = 5;

class CloseSeasonSchedule : public closeseason::CloseSeasonPages {
protected:
    void JoinManagers() override {
        closeseason::CloseSeasonPages::JoinManagers();
        second = W().GetCountry(closeseason::kFrance)->GetDivision(1);
        ASSERT_NE(second, nullptr);
        Join(1, closeseason::kFrance, second->GetClubIndexAtPosition(0));
    }
    CClub* Stayer() const { return W().GetUser(0)->GetClub(); }
    CClub* Climber() const { return W().GetUser(1)->GetClub(); }
    CFixtureScreen* OpenLeagueSchedule() {
        return OpenFixturesPage(CFixtureScreen::kLeagueSchedule, CFixtureScreen::kLeagueSchedulePage);
    }
    // A club's rows as "club | date | venue | opponent | result | pos | gate".
    static std::vector<std::string> Rows(CFixtureScreen& page) {
        std::vector<std::string> rows;
        CListControl& list = *page.GetFixtureList();
        for (int r = 0; r < list.GetRowCount(); ++r) {
            std::string row = page.GetClub() ? page.GetClub()->GetName() : "?";
            for (int c = kDate; c <= kGate; ++c) row += std::string(" | ") + list.GetItemText(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    static std::string Cell(CFixtureScreen& page, int row, int column) {
        const char* text = page.GetFixtureList()->GetItemText(row, column);
        return text ? text : "";
    }
    // The row of League Fixtures holding `club`'s match (only a scored one
    // when `scored`), or -1.
    static int MatchRow(CFixtureScreen& page, const CClub& club, bool scored = false) {
        CListControl& list = *page.GetFixtureList();
        for (int r = 0; r < list.GetRowCount(); ++r)
            if ((club.GetName() == list.GetItemText(r, 0) || club.GetName() == list.GetItemText(r, 2)) &&
                (!scored || std::string(list.GetItemText(r, 1)) != "-"))
                return r;
        return -1;
    }
    CInfoScreen* InfoPage(int screen) {
        auto* page = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == screen ? page : nullptr;
    }
    CInfoScreen* Summary() { return InfoPage(CInfoScreen::kSummaryPage); }
    CInfoScreen* Results() { return InfoPage(CInfoScreen::kResultsPage); }
    // A match seen from `club`: "club | venue | opponent | score".
    static std::string Match(const CClub& club, bool home, const std::string& opponent, const std::string& score) {
        return club.GetName() + " | " + (home ? "H" : "A") + " | " + opponent + " | " + score;
    }
    static std::string ScheduleMatch(CFixtureScreen& page, int row) {
        return Match(*page.GetClub(), Cell(page, row, kVenue) == "H", Cell(page, row, kOpponent),
                     Cell(page, row, kResult));
    }
    // The summary's match seen from `club`; empty when it shows none.
    std::string SummaryMatch(const CClub& club) {
        const CFixture* f = Summary() ? Summary()->GetSummaryFixture() : nullptr;
        if (!f) return {};
        const bool home = f->GetHomeTeamName() == club.GetName();
        return Match(club, home, home ? f->GetAwayTeamName() : f->GetHomeTeamName(),
                     std::to_string(f->m_HomeGoals) + " - " + std::to_string(f->m_AwayGoals));
    }
    // Match Results' rows as "home | score | away | gate".
    std::vector<std::string> ResultRows() {
        std::vector<std::string> rows;
        CListControl& list = *Results()->GetPageList();
        for (int r = 0; r < list.GetRowCount(); ++r)
            rows.push_back(std::string(list.GetItemText(r, 0)) + " | " + list.GetItemText(r, 1) + " | " +
                           list.GetItemText(r, 2) + " | " + list.GetItemText(r, 3));
        return rows;
    }

    CDivision* second = nullptr;
};

// On the box's day each club's season, played to its end: a score, a
// position and a gate on every row; after the step, its coming season in
// the top division, from its first match day, with every club of that
// division met and nothing played. Each road to the page and from its rows.
TEST_F(CloseSeasonSchedule, AClubThatStaysAndOneThatGoesUpShowTheirComingSeason) {
    CFixtureScreen* page = OpenLeagueSchedule();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetClub(), Stayer());
    std::set<std::string> played, matches;
    auto expectSeasonPlayed = [&](const CDivision& division) {
        SCOPED_TRACE(page->GetClub()->GetName());
        const std::vector<std::string> rows = Rows(*page);
        EXPECT_EQ(rows.size(), size_t(division.CountLeagueSlots()));
        for (int r = 0; r < int(rows.size()); ++r) {
            EXPECT_FALSE(Cell(*page, r, kResult).empty()) << rows[size_t(r)];
            EXPECT_NE(Cell(*page, r, kPos), "0") << rows[size_t(r)];
            EXPECT_FALSE(Cell(*page, r, kGate).empty()) << rows[size_t(r)];
            matches.insert(ScheduleMatch(*page, r));
        }
        played.insert(rows.begin(), rows.end());
    };
    expectSeasonPlayed(*top);
    ASSERT_TRUE(ClickTreeNode(Climber()));
    ASSERT_EQ(page->GetClub(), Climber());
    expectSeasonPlayed(*second);
    ASSERT_TRUE(ClickTreeNode(Stayer()));
    ASSERT_EQ(page->GetClub(), Stayer());

    // Its last match's row: the day's fixtures, and that match's summary.
    const int last = page->GetFixtureList()->GetRowCount() - 1;
    const std::string lastMatch = ScheduleMatch(*page, last);
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(*page->GetFixtureList(), last));
    ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueFixturesPage));
    const int match = MatchRow(*Page(), *Stayer());
    ASSERT_GE(match, 0);
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(*Page()->GetFixtureList(), match));
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(SummaryMatch(*Stayer()), lastMatch) << "the summary of the row's match";

    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    ASSERT_EQ(Stayer()->GetDivision(), top);
    ASSERT_EQ(Climber()->GetDivision(), top) << "the second division's champion went up";

    std::string firstDay;
    ComingSeasonsFirstLeagueDay().GetDateText(firstDay);
    const std::vector<std::string> clubs = ClubNames(*top);
    auto expectComingSeason = [&](CFixtureScreen& shown, const CClub& club, const char* how) {
        SCOPED_TRACE(std::string(how) + ", " + club.GetName());
        ASSERT_EQ(shown.GetPage(), CFixtureScreen::kLeagueSchedulePage);
        ASSERT_EQ(shown.GetClub(), &club) << (shown.GetClub() ? shown.GetClub()->GetName() : "none");
        EXPECT_EQ(shown.GetHeading()->GetText(), club.GetName());
        const std::vector<std::string> rows = Rows(shown);
        ASSERT_EQ(rows.size(), size_t(top->CountLeagueSlots()));
        EXPECT_EQ(Cell(shown, 0, kDate), firstDay);
        std::set<std::string> met;
        for (int r = 0; r < int(rows.size()); ++r) {
            const std::string& row = rows[size_t(r)];
            EXPECT_TRUE(played.count(row) == 0) << row << ": last season's match under this season's clubs";
            for (int c : {kResult, kPos, kGate}) EXPECT_EQ(Cell(shown, r, c), "") << row;
            met.insert(Cell(shown, r, kOpponent));
        }
        std::set<std::string> others(clubs.begin(), clubs.end());
        others.erase(club.GetName());
        EXPECT_EQ(met, others) << "every other club of the top division";
    };

    // Back over the pages left on the box's day: League Fixtures, then
    // League Schedule.
    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueFixturesPage); }));
    EXPECT_EQ(MatchRow(*Page(), *Stayer(), true), -1) << "no score on League Fixtures";
    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueSchedulePage); }));
    expectComingSeason(*Page(), *Stayer(), "Back");

    page = OpenLeagueSchedule();
    ASSERT_NE(page, nullptr);
    expectComingSeason(*page, *Stayer(), "the section's button");
    ASSERT_TRUE(ClickTreeNode(Climber()));
    expectComingSeason(*page, *Climber(), "the navigator");

    // A row of the coming season: its day on League Fixtures, the match
    // there unplayed, and no summary to open.
    const std::string opponent = Cell(*page, 0, kOpponent);
    const bool home = Cell(*page, 0, kVenue) == "H";
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(*page->GetFixtureList(), 0));
    ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueFixturesPage));
    EXPECT_EQ(Page()->GetDivision(), top);
    EXPECT_EQ(std::string(Page()->GetDateLabel()->GetText()), firstDay);
    const int row = MatchRow(*Page(), *Climber());
    ASSERT_GE(row, 0);
    CListControl& day = *Page()->GetFixtureList();
    EXPECT_EQ(std::string(day.GetItemText(row, home ? 2 : 0)), opponent);
    EXPECT_STREQ(day.GetItemText(row, 1), "-") << "not played yet";
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(day, row));
    EXPECT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueFixturesPage)) << "an unplayed match has no summary";

    // Back returns to the page as it was opened, for the manager's club.
    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueSchedulePage); }));
    expectComingSeason(*Page(), *Stayer(), "Back from the row");
}

// Match Results, the last step's page on the box's day, reached again with
// Back after the season's end: a match only under the clubs that played it.
TEST_F(CloseSeasonSchedule, MatchResultsOfTheLastDayNeverPairAMatchWithOtherClubs) {
    ASSERT_NE(Results(), nullptr) << "both managers' clubs played the last day";
    const std::vector<std::string> shown = ResultRows();
    ASSERT_EQ(shown.size(), 2u);
    const std::set<std::string> played(shown.begin(), shown.end());

    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    ASSERT_EQ(Climber()->GetDivision(), top);
    ASSERT_TRUE(BackUntil([&] { return Results() != nullptr; })) << "Back reaches Match Results";
    const std::vector<std::string> after = ResultRows();
    for (const std::string& row : after) EXPECT_TRUE(played.count(row)) << row << ": a match its clubs never played";
    // The day's league matches stand at places that now hold other clubs.
    EXPECT_TRUE(after.empty());
}

}  // namespace
}  // namespace closeseasonschedule
