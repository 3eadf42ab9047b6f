// The season-opening shield in the season after a real season end, in a game
// of two human managers: one at the champion, which plays the shield, the
// other, at the desk, at a second-division club with no match that day. Skip
// stops on the shield's day with PLAY and RESULT offered, and RESULT shows the
// final on the Match Summary.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/ui.h"
#include "screens/competitions/infoscreen.h"
#include "screens/pages.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace {

using namespace platform::win;

constexpr uint8_t kShieldCountry = 150;
constexpr uint32_t kResult = 19424, kSkip = 19424;
constexpr int kSummaryScreen = 16, kBackButton = 10, kMatchButtons = 17;
constexpr int kDeskUser = 0, kShieldUser = 1;

class SeasonOpeningMatch : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kShieldCountry});
        CCountry& country = *W().GetCountry(kShieldCountry);
        shield = W().GetCharityShieldList().GetByCountry(kShieldCountry);
        ASSERT_NE(shield, nullptr);
        // The first season runs to its end: its champion qualifies for the
        // next season's shield.
        for (int d = 0; d < 200 && W().GetSeason() == 0 && W().GetMatchDay() <= country.GetSeasonEndDay(); ++d)
            game->RunDays(1);
        champion = country.GetDivision(0)->GetChampion();
        ASSERT_GE(champion, 0);
        ASSERT_TRUE(shield->HasEntrant(champion));
        // In the close season two new managers take their clubs.
        Join(kShieldUser, kShieldCountry, champion);
        Join(kDeskUser, kShieldCountry, country.GetDivision(1)->GetClubIndexAtPosition(5));
        StartAtDesk(kDeskUser);
    }
    // The champion's shield final today; null when it has none.
    const CFixture* ShieldFinalToday() {
        CFixtureInfo info;
        return W().GetCharityShieldList().FindFixture(W().GetMatchDay(), champion, info) ? info.fixture : nullptr;
    }
    // Skip, the sides as their assistants pick them, until a match day of
    // either manager: the shield opens the new season.
    void SkipToTheFirstMatch() {
        for (int step = 0; step < 12 && !g_bHumanMatchToday; ++step) {
            for (int u : {kDeskUser, kShieldUser}) {
                W().GetUser(u)->GetClub()->SelectTeam(5);
                W().GetUser(u)->ResetSelection();
            }
            const int before = W().GetMatchTime().GetDays();
            ASSERT_TRUE(ClickToolBarCommand(kSkip));
            ASSERT_GT(W().GetMatchTime().GetDays(), before) << "Skip moves the clock";
        }
        EXPECT_EQ(W().GetSeason(), 1);
        ASSERT_NE(ShieldFinalToday(), nullptr) << "stopped on day " << W().GetMatchDay();
        EXPECT_EQ(W().GetCurrentUserIndex(), kDeskUser);
        CFixtureInfo none;
        EXPECT_FALSE(W().GetUser(kDeskUser)->GetManager()->FindMatchOn(W().GetMatchDay(), none)) << "his day off";
        ASSERT_EQ(g_bHumanMatchToday, 1);
        ASSERT_EQ(view->GetToolBar()->GetState(kMatchButtons), 1) << "PLAY and RESULT offered";
    }

    CCharityShield* shield = nullptr;
    int champion = -1;
};

TEST_F(SeasonOpeningMatch, ResultOnTheShieldsDayShowsTheFinalAtTheOtherManagersDesk) {
    ASSERT_NO_FATAL_FAILURE(SkipToTheFirstMatch());
    const CFixture* final = ShieldFinalToday();
    ASSERT_FALSE(final->HasBeenPrepared());
    ASSERT_TRUE(ClickToolBarCommand(kResult));
    EXPECT_TRUE(final->HasBeenPrepared()) << "the final was played";
    EXPECT_EQ(driver.opened, 0) << "computed, not shown";
    ASSERT_EQ(g_nCurrentScreen, kSummaryScreen);
    auto* summary = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetSummaryFixture(), final);
    ASSERT_NE(summary->GetNoDataLabel(), nullptr);
    EXPECT_FALSE(summary->GetNoDataLabel()->IsShownFlag()) << "\"No Data Available\"";
    ASSERT_NE(summary->FindLabel(234, 119), nullptr);
    EXPECT_EQ(summary->FindLabel(234, 119)->GetText(), std::to_string(final->m_HomeGoals));
    EXPECT_EQ(summary->FindLabel(511, 119)->GetText(), std::to_string(final->m_AwayGoals));
    EXPECT_EQ(summary->FindLabel(33, 119)->GetText(), final->GetHomeTeamName());
    EXPECT_EQ(summary->GetHeading()->GetText(), shield->m_Name) << "the shield's name, not the desk's division";
}

}  // namespace
