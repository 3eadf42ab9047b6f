// A manager the board has sacked: every page menu greys exactly the
// commands that open nothing for him, so no item shows enabled and does
// nothing, and none greyed would have opened its page.
#include <gtest/gtest.h>

#include <string>

#include "screens/pages.h"
#include "shell/screenglobals.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "support/human_game_app.h"

namespace {

class ClublessManagerMenus : public testsupport::HumanGameApp {};

TEST_F(ClublessManagerMenus, EachSectionMenuGreysWhatOpensNothing) {
    club->ManagerLeaves(0);
    Drain();
    ASSERT_FALSE(World().GetCurrentManager()->IsEmployed());
    // The section hubs (tool-bar commands) and the menu each shows.
    const uint32_t hubs[] = {19410, 19411, 19412, 19413, 19414, 19415, 19416, 19417, 19418};
    int checked = 0;
    for (uint32_t hub : hubs) {
        SCOPED_TRACE(hub);
        Command(hub);
        const int hubScreen = g_nCurrentScreen;
        // The page's header, where no control stands.
        if (RightClick({300, 30}) < 0) continue;
        const std::vector<uint32_t> ids = menus.back();
        const std::vector<bool> greyed = menusGreyed.back();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == 0) continue;
            Command(hub);
            ASSERT_EQ(g_nCurrentScreen, hubScreen);
            Command(ids[i]);
            const bool opened = g_nCurrentScreen != hubScreen;
            EXPECT_NE(greyed[i], opened) << "command " << ids[i] << (greyed[i] ? " greyed" : " enabled")
                                         << (opened ? " opens its page" : " opens nothing");
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
