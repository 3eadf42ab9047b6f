// A game of two human managers: the one at the desk in the second division,
// the other in the first. When RESULT has played a match day and the next
// match day is the other manager's alone, the tool bar offers PLAY and
// RESULT for it, so that his match goes to the match-day screen rather than
// being run on as a day without a human match.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"
#include "ui/xtoolbar.h"

namespace {

constexpr uint8_t kTwoDivisionsCountry = 150;
constexpr uint32_t kSkipOrResult = 19424;
constexpr int kMatchButtons = 17;
constexpr int kDeskUser = 0, kOtherUser = 1;

class OtherManagersMatchDay : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kTwoDivisionsCountry});
        CCountry& country = *W().GetCountry(kTwoDivisionsCountry);
        Join(kOtherUser, kTwoDivisionsCountry, country.GetDivision(0)->GetClubIndexAtPosition(1));
        Join(kDeskUser, kTwoDivisionsCountry, country.GetDivision(1)->GetClubIndexAtPosition(5));
        StartAtDesk(kDeskUser);
    }
    bool Plays(int user, int day) {
        CFixtureInfo info;
        return W().GetUser(user)->GetManager()->FindMatchOn(day, info);
    }
    // Skip or RESULT, the sides as their assistants pick them.
    void Press() {
        for (int u : {kDeskUser, kOtherUser}) {
            W().GetUser(u)->GetClub()->SelectTeam(5);
            W().GetUser(u)->ResetSelection();
        }
        const int before = W().GetMatchTime().GetDays();
        ASSERT_TRUE(ClickToolBarCommand(kSkipOrResult));
        ASSERT_GT(W().GetMatchTime().GetDays(), before) << "the clock moves";
    }
};

TEST_F(OtherManagersMatchDay, AfterResultTheToolBarOffersTheOtherManagersMatchNext) {
    // On to a match day of either manager after which the next is the other
    // manager's alone.
    int presses = 0;
    for (; presses < 120; ++presses) {
        const int day = W().GetMatchDay();
        const bool humanMatch = Plays(kDeskUser, day) || Plays(kOtherUser, day);
        if (humanMatch && Plays(kOtherUser, day + 1) && !Plays(kDeskUser, day + 1)) break;
        ASSERT_NO_FATAL_FAILURE(Press());
    }
    ASSERT_LT(presses, 120) << "no such day came";
    ASSERT_EQ(g_bHumanMatchToday, 1) << "RESULT is offered today";
    ASSERT_NO_FATAL_FAILURE(Press());

    EXPECT_EQ(W().GetCurrentUserIndex(), kDeskUser);
    ASSERT_FALSE(Plays(kDeskUser, W().GetMatchDay())) << "the desk's day off";
    ASSERT_TRUE(Plays(kOtherUser, W().GetMatchDay()));
    EXPECT_EQ(g_bHumanMatchToday, 1);
    EXPECT_EQ(view->GetToolBar()->GetState(kMatchButtons), 1) << "PLAY and RESULT offered";
}

}  // namespace
