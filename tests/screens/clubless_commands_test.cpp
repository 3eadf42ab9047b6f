// A manager the board has sacked: every page menu greys exactly the
// commands that open nothing for him, so no item shows enabled and does
// nothing, and none greyed would have opened its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "ui/xbutton.h"

#include "screens/pages.h"
#include "shell/screenglobals.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "support/human_game_app.h"

namespace {

constexpr unsigned kNoClubText = 58530;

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

// A clubless manager may still look up a player's transfer history.
TEST_F(ClublessManagerMenus, PlayerTransferHistoryOpensWithoutAClub) {
    club->ManagerLeaves(0);
    Drain();
    ASSERT_FALSE(World().GetCurrentManager()->IsEmployed());
    Command(19410);
    const int before = g_nCurrentScreen;
    Command(32807);
    EXPECT_NE(g_nCurrentScreen, before);
    EXPECT_EQ(g_nCurrentScreen, 93);
}

}  // namespace

namespace {

// The hubs' own buttons likewise: greyed exactly where a press opens
// nothing for him, and where any is, the panel says why.
TEST_F(ClublessManagerMenus, EachHubGreysTheButtonsThatOpenNothingAndSaysWhy) {
    club->ManagerLeaves(0);
    Drain();
    const uint32_t hubs[] = {19410, 19411, 19412, 19413, 19414, 19415, 19416, 19417, 19418};
    int greyed = 0, open = 0;
    for (uint32_t hub : hubs) {
        SCOPED_TRACE(hub);
        Command(hub);
        auto* page = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> said = page->GetAdvisorLines();
        const bool saysWhy = std::find(said.begin(), said.end(), platform::LoadString(kNoClubText)) != said.end();
        const int hubScreen = g_nCurrentScreen;
        std::vector<std::pair<uint32_t, bool>> buttons;
        for (int i = 0; i < page->GetButtonCount(); ++i) {
            CXButton& b = page->GetButton(i);
            if (b.IsAlive() && b.IsVisible()) buttons.push_back({b.Id(), b.IsEnabled()});
        }
        const bool anyGreyed =
            std::any_of(buttons.begin(), buttons.end(), [](const auto& b) { return !b.second; });
        EXPECT_EQ(saysWhy, anyGreyed) << "the panel says why where a button is greyed";
        for (const auto& [id, enabled] : buttons) {
            Command(hub);
            ASSERT_EQ(g_nCurrentScreen, hubScreen);
            manager->GetCurrentPage()->Send(platform::win::WM_COMMAND, id, 0);
            Drain();
            const bool opened = g_nCurrentScreen != hubScreen;
            EXPECT_EQ(enabled, opened) << "button " << id << (enabled ? " enabled" : " greyed")
                                       << (opened ? " opens its page" : " opens nothing");
            (enabled ? open : greyed) += 1;
        }
    }
    EXPECT_GT(greyed, 10);
    EXPECT_GT(open, 10);
}

}  // namespace
