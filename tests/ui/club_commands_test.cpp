// The screen manager gives the widgets the game's answer to whether the
// current manager has a club, which the club commands of their menus need.
#include <gtest/gtest.h>

#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/people/manager.h"
#include "support/clubs_world.h"
#include "ui/xmenu.h"

namespace {

class ClubCommandsAnswer : public clubtest::ClubWorld {};

TEST_F(ClubCommandsAnswer, IsWhetherTheCurrentManagerHasAClubWhileTheScreenManagerLives) {
    world.GetClubList().ReadFile(WriteClubs({Record("Ashby", 0), Record("Brent", 0)}));
    {
        CScreenManager manager;
        EXPECT_FALSE(ClubCommandsAvailable()) << "no manager in the user's slot";
        MakeUser(*world.GetClub(0), 0);
        world.SetCurrentUser(0);
        EXPECT_TRUE(ClubCommandsAvailable());
        CManager* m = world.GetCurrentUser()->GetManager();
        ASSERT_NE(m, nullptr);
        m->SetClubIndex(-1);
        EXPECT_FALSE(ClubCommandsAvailable()) << "out of work";
        m->SetClubIndex(0);
        EXPECT_TRUE(ClubCommandsAvailable());
    }
    EXPECT_FALSE(ClubCommandsAvailable()) << "the answer goes with the screen manager";
}

}  // namespace
