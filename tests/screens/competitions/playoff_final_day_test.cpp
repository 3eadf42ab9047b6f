// A play-off final is played on the country's last match day, and the step
// that plays it also closes the season. Its managers see it that day as
// any match: RESULT's summary, Match Results and the newspaper.
//
// A game of England run by the world's own days to the play-offs' draw;
// the managers join clubs at the play-off places, win their semi-finals on
// the match screen and on the final's day press RESULT.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/competitions/infoscreen.h"
#include "screens/news/newsscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace playofffinalday {
namespace {

constexpr uint8_t kEngland = 55;
constexpr uint32_t kHalfWeek = 19423, kMatch = 19430, kResult = 19431, kNewsSection = 19417;
constexpr int kFirstPlayOffPlace = 2;  // third in the table: two go up directly

class PlayOffFinalDay : public testsupport::UnattendedDaysTest {
protected:
    // The world's own days up to the play-offs' draw (the league is over),
    // a manager joined at the third place of each division given, at the
    // desk of the first.
    void Start(const std::vector<int>& divisions) {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kEngland});
        CCountry& england = *W().GetCountry(kEngland);
        const CPlayOff* first = england.GetDivision(1)->GetPlayOff();
        ASSERT_NE(first, nullptr);
        drawDay = first->GetRound(0)->m_DrawSlot;
        finalDay = first->GetRound(first->GetRoundCount() - 1)->m_MatchSlot;
        ASSERT_EQ(finalDay + 1, england.GetSeasonEndDay()) << "the final's step closes the season";
        for (int day = 0; day < 400 && W().GetMatchDay() != drawDay; ++day) game->RunDays(1);
        ASSERT_EQ(W().GetMatchDay(), drawDay);
        for (size_t slot = 0; slot < divisions.size(); ++slot) {
            const CDivision& d = *england.GetDivision(divisions[slot]);
            const int club = d.GetClubIndexAtPosition(kFirstPlayOffPlace);
            ASSERT_NO_FATAL_FAILURE(Join(int(slot), kEngland, club));
            clubs.push_back(W().GetClub(club));
            playOffs.push_back(d.GetPlayOff());
        }
        StartAtDesk(0);
        // Every match of theirs on the match screen is won.
        driver.onMinute = [this](CMatchPlay& e) {
            CFixture* f = e.GetFixture();
            const CMatchVars* vars = W().GetMatchVars();
            if (!f || !vars) return;
            for (const CClub* c : clubs) {
                if (vars->GetHomeClub() != c && vars->GetAwayClub() != c) continue;
                const bool home = vars->GetHomeClub() == c;
                uint8_t& own = home ? f->m_HomeGoals : f->m_AwayGoals;
                own = std::max<uint8_t>(own, uint8_t((home ? f->m_AwayGoals : f->m_HomeGoals) + 2));
            }
        };
        // The semi-finals, each on the match screen.
        for (int step = 0; step < 12 && W().GetMatchDay() != finalDay; ++step) {
            ReadyTeams();
            ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kMatch : kHalfWeek));
        }
        ASSERT_EQ(W().GetMatchDay(), finalDay);
        EXPECT_GE(driver.opened, int(2 * clubs.size())) << "both legs of each semi-final on the match screen";
        ASSERT_TRUE(g_bHumanMatchToday) << "the final is their match today";
        for (size_t i = 0; i < clubs.size(); ++i) {
            const CFixtureList& finals = playOffs[i]->GetRound(playOffs[i]->GetRoundCount() - 1)->m_Ties;
            ASSERT_EQ(finals.GetSize(), 1);
            ASSERT_TRUE(finals.GetAt(0)->IsClubInvolved(W().GetClubList().GetIndex(clubs[i])))
                << clubs[i]->GetName() << " reached the final";
            homes.push_back(finals.GetAt(0)->GetHomeTeamName());
            aways.push_back(finals.GetAt(0)->GetAwayTeamName());
        }
        finalDate = W().GetDateText();
    }
    void ReadyTeams() {
        for (int u = 0; u < W().GetUserList().GetSize(); ++u)
            if (CHumanManager* user = W().GetUser(u); user && user->GetClub()) {
                user->GetClub()->SelectTeam(5);
                user->ResetSelection();
            }
    }
    // RESULT on the final's day: the day played without the match screen.
    void PressResult() {
        ReadyTeams();
        ASSERT_TRUE(ClickToolBarCommand(kResult));
        ASSERT_EQ(W().GetMatchDay(), finalDay + 1);
    }
    CInfoScreen* Info() { return dynamic_cast<CInfoScreen*>(manager->GetCurrentPage()); }
    static std::string Cell(CListControl& list, int row, int column) {
        const char* text = list.GetItemText(row, column);
        return text ? text : "";
    }
    // The page's match is final i, played on its day, and shown as it ended.
    void ExpectSummaryOfFinal(CInfoScreen& page, size_t i) {
        ASSERT_EQ(page.GetPage(), CInfoScreen::kSummaryPage);
        EXPECT_EQ(std::string(page.GetHeading()->GetText()), std::string(playOffs[i]->m_Name));
        const CFixture* f = page.GetSummaryFixture();
        ASSERT_NE(f, nullptr) << "the final's summary has no match";
        EXPECT_EQ(std::string(f->m_Date), finalDate);
        EXPECT_TRUE(f->HasBeenPrepared());
        EXPECT_EQ(std::string(page.FindLabel(33, 119)->GetText()), homes[i]);
        EXPECT_EQ(std::string(page.FindLabel(310, 119)->GetText()), aways[i]);
        EXPECT_EQ(std::string(page.FindLabel(234, 119)->GetText()), std::to_string(f->m_HomeGoals));
        EXPECT_EQ(std::string(page.FindLabel(511, 119)->GetText()), std::to_string(f->m_AwayGoals));
        EXPECT_FALSE(page.GetNoDataLabel()->IsVisible());
    }
    // Match Results' rows as "home | score | away".
    std::set<std::string> ResultRows(CInfoScreen& page) {
        std::set<std::string> rows;
        CListControl& list = *page.GetPageList();
        if (!list.IsVisible()) return rows;
        for (int r = 0; r < list.GetRowCount(); ++r)
            rows.insert(Cell(list, r, 0) + " | " + Cell(list, r, 1) + " | " + Cell(list, r, 2));
        return rows;
    }
    std::string Row(const CFixture& f) {
        return f.GetHomeTeamName() + " | " + std::to_string(f.m_HomeGoals) + " - " + std::to_string(f.m_AwayGoals) +
               " | " + f.GetAwayTeamName();
    }

    int drawDay = -1, finalDay = -1;
    std::string finalDate;
    std::vector<CClub*> clubs;
    std::vector<const CPlayOff*> playOffs;
    std::vector<std::string> homes, aways;
};

// One manager in the First Division's final: RESULT shows it, Match
// Results lists it, and the paper carries it among the cup results.
TEST_F(PlayOffFinalDay, RESULTShowsTheFinalAndMatchResultsAndThePaperCarryIt) {
    ASSERT_NO_FATAL_FAILURE(Start({1}));
    ASSERT_NO_FATAL_FAILURE(PressResult());
    CInfoScreen* summary = Info();
    ASSERT_NE(summary, nullptr) << "RESULT opens the match's summary";
    ASSERT_NO_FATAL_FAILURE(ExpectSummaryOfFinal(*summary, 0));
    const std::string final = Row(*summary->GetSummaryFixture());

    Command(kCommandMultiPlayerResults);
    CInfoScreen* results = Info();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->GetPage(), CInfoScreen::kResultsPage);
    std::string shown;
    results->GetResultsDate().GetDateText(shown);
    EXPECT_EQ(shown, finalDate);
    EXPECT_EQ(ResultRows(*results), std::set<std::string>{final});

    ASSERT_TRUE(ClickToolBarCommand(kNewsSection));
    CXButton* paper = PageButton({CNewsScreen::kNewspaper});
    ASSERT_NE(paper, nullptr);
    const platform::win::Rect r = paper->WindowRect();
    backend->Click(InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), platform::win::MouseButton::Left, 100);
    testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    auto* news = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(news->GetPage(), CNewsScreen::kPaperPage);
    ASSERT_EQ(news->GetShownCountry(), W().GetCountry(kEngland));
    std::vector<std::string> cupResults;
    for (const NewspaperRow& row : news->GetResultRows(0, true))
        cupResults.push_back(row.heading.empty() ? row.home + " | " + std::to_string(row.homeGoals) + " - " +
                                                       std::to_string(row.awayGoals) + " | " + row.away
                                                 : row.heading);
    // The country's three finals, each under its round's name: his first.
    ASSERT_EQ(cupResults.size(), 6u);
    EXPECT_EQ(cupResults[0], playOffs[0]->GetRoundFullName(playOffs[0]->GetRoundCount() - 1));
    EXPECT_EQ(cupResults[1], final);
    EXPECT_GT(news->GetPageList().size(), 2u) << "a results spread besides the front and back pages";
}

// Two managers in two finals: the step hands them Match Results, which
// lists both finals.
TEST_F(PlayOffFinalDay, TwoManagersInTwoFinalsSeeBothOnMatchResults) {
    ASSERT_NO_FATAL_FAILURE(Start({1, 2}));
    ASSERT_NO_FATAL_FAILURE(PressResult());
    CInfoScreen* results = Info();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->GetPage(), CInfoScreen::kResultsPage) << "two matches of two managers";
    const std::set<std::string> rows = ResultRows(*results);
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(playOffs[i]->m_Name);
        bool listed = false;
        for (const std::string& row : rows)
            listed = listed || (row.rfind(homes[i] + " | ", 0) == 0 && row.size() > aways[i].size() &&
                                row.compare(row.size() - aways[i].size(), aways[i].size(), aways[i]) == 0);
        EXPECT_TRUE(listed) << homes[i] << " v " << aways[i];
    }
}

}  // namespace
}  // namespace playofffinalday
