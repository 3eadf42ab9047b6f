// A season's end closes its cups in the step that plays their last day, so
// that the day's pages still find those ties; the next day step forgets
// them. The next season's ties are then the ones RESULT and Match Results
// find on their days.
//
// A game of England run by the world's own days over its season's end to
// the draw of the next season's first cup round; a manager joins a club
// drawn in it and, on the tie's day, presses RESULT.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens/competitions/infoscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace nextseasoncupday {
namespace {

constexpr uint8_t kEngland = 55;
constexpr uint32_t kNextDay = 19423, kMatch = 19430, kResult = 19431;

class NextSeasonCupDay : public testsupport::UnattendedDaysTest {
protected:
    // The world's days over England's season end to the first draw of a
    // cup of the next season: its earliest round with ties still to play.
    void RunToNextSeasonsDraw() {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kEngland});
        game->RunSeason();
        for (int day = 0; day < 200 && !cup; ++day) {
            game->RunDays(1);
            for (const auto& c : W().GetCountry(kEngland)->GetCups())
                for (int r = 0; r < c->GetRoundCount(); ++r) {
                    const CCupRound& round = *c->GetRound(r);
                    if (round.m_Ties.GetSize() == 0 || round.m_Ties.GetAt(0)->HasBeenPrepared()) continue;
                    if (!cup || round.m_MatchSlot < tieDay) {
                        cup = c.get();
                        firstRound = r;
                        tieDay = round.m_MatchSlot;
                    }
                }
        }
        ASSERT_NE(cup, nullptr) << "no cup drawn in the next season";
    }
    void ReadyTeam() {
        CHumanManager* user = W().GetUser(0);
        user->GetClub()->SelectTeam(5);
        user->ResetSelection();
    }
    CInfoScreen* Info() { return dynamic_cast<CInfoScreen*>(manager->GetCurrentPage()); }
    static std::string Cell(CListControl& list, int row, int column) {
        const char* text = list.GetItemText(row, column);
        return text ? text : "";
    }

    const CCup* cup = nullptr;
    int firstRound = -1, tieDay = -1;
};

TEST_F(NextSeasonCupDay, RESULTAndMatchResultsShowTheNextSeasonsFirstCupTie) {
    ASSERT_NO_FATAL_FAILURE(RunToNextSeasonsDraw());
    const CFixtureList& ties = cup->GetRound(firstRound)->m_Ties;
    const CFixture& tie = *ties.GetAt(0);
    const int club = tie.m_Home;
    ASSERT_NO_FATAL_FAILURE(Join(0, kEngland, club));
    StartAtDesk(0);
    for (int step = 0; step < 60 && W().GetMatchDay() != tieDay; ++step) {
        ReadyTeam();
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kMatch : kNextDay));
    }
    ASSERT_EQ(W().GetMatchDay(), tieDay);
    ASSERT_TRUE(g_bHumanMatchToday) << "the tie is his match today";
    const CMatchTime day = W().GetMatchTime();
    const std::string date = W().GetDateText();
    ReadyTeam();
    ASSERT_TRUE(ClickToolBarCommand(kResult));
    ASSERT_EQ(W().GetMatchDay(), tieDay + 1);

    // RESULT: the summary of his tie, as it ended.
    CInfoScreen* summary = Info();
    ASSERT_NE(summary, nullptr) << "RESULT opens the match's summary";
    ASSERT_EQ(summary->GetPage(), CInfoScreen::kSummaryPage);
    EXPECT_EQ(std::string(summary->GetHeading()->GetText()), std::string(cup->m_Name));
    EXPECT_EQ(summary->GetSummaryFixture(), &tie) << "the summary shows no tie of " << cup->m_Name;
    EXPECT_TRUE(tie.HasBeenPrepared());
    EXPECT_EQ(std::string(tie.m_Date), date);
    EXPECT_EQ(std::string(summary->FindLabel(33, 119)->GetText()), tie.GetHomeTeamName());
    EXPECT_EQ(std::string(summary->FindLabel(310, 119)->GetText()), tie.GetAwayTeamName());
    EXPECT_FALSE(summary->GetNoDataLabel()->IsVisible());

    // Match Results: his tie on its day.
    Command(kCommandMultiPlayerResults);
    CInfoScreen* results = Info();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->GetPage(), CInfoScreen::kResultsPage);
    CListControl& list = *results->GetPageList();
    std::set<std::string> rows;
    for (int r = 0; list.IsVisible() && r < list.GetRowCount(); ++r)
        rows.insert(Cell(list, r, 0) + " | " + Cell(list, r, 1) + " | " + Cell(list, r, 2));
    EXPECT_EQ(rows, (std::set<std::string>{tie.GetHomeTeamName() + " | " + std::to_string(tie.m_HomeGoals) + " - " +
                                            std::to_string(tie.m_AwayGoals) + " | " + tie.GetAwayTeamName()}));

    // Every club of the round finds its tie of the day, played.
    for (int k = 0; k < ties.GetSize(); ++k) {
        const CFixture& f = *ties.GetAt(k);
        for (int side : {int(f.m_Home), int(f.m_Away)}) {
            SCOPED_TRACE(W().GetTeamName(side));
            CCupTie found;
            ASSERT_TRUE(W().FindClubCupTie(side, day, found));
            EXPECT_EQ(found.fixture, &f);
            EXPECT_TRUE(found.played);
        }
    }
}

}  // namespace
}  // namespace nextseasoncupday
