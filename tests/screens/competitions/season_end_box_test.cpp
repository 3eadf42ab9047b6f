// The season's end as a manager meets it: Skip stops with the box "the
// domestic season has finished", and until he moves on the League Table
// shows the season's final table; the next Skip closes the season, and the
// club at the top of that table is the champion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/competitions/statsscreen.h"
#include "screens/pages.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace seasonendbox {
namespace {

constexpr uint8_t kScotland = 150;
constexpr uint32_t kSkip = 19424, kLeagueTableMenu = 32820;
constexpr int kLeagueTableScreen = 49;
const std::string kSeasonOver = ", the domestic season has finished.";

class SeasonEndBox : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
        top = W().GetCountry(kScotland)->GetDivision(0);
        for (int s = 0; s < CDivision::kSlots && leagueEnd < 0; ++s)
            if (top->GetCalendarSlot(s) == CDivision::kLeagueEnd) leagueEnd = s;
        ASSERT_GT(leagueEnd, 10);
        // The model alone to a week before the league's last day.
        while (W().GetSeason() == 0 && W().GetMatchDay() < leagueEnd - 8) game->RunDays(1);
        ASSERT_EQ(W().GetSeason(), 0);
        // A new manager signs for the third club of the table.
        Join(0, kScotland, top->GetClubIndexAtPosition(2));
        StartAtDesk(0);
    }
    // Skip, the side as the assistant picks it, until the season-end box.
    void SkipToTheSeasonEndBox() {
        for (int step = 0; step < 20 && !BoxSaid(kSeasonOver); ++step) {
            W().GetUser(0)->GetClub()->SelectTeam(5);
            W().GetUser(0)->ResetSelection();
            ASSERT_TRUE(ClickToolBarCommand(kSkip));
        }
        ASSERT_TRUE(BoxSaid(kSeasonOver));
    }
    // The league's rounds in the season: each club plays once in each.
    int LeagueRounds() const {
        int n = 0;
        for (int s = 0; s < leagueEnd; ++s) {
            const int code = top->GetCalendarSlot(s);
            n += code > 0 && code < CDivision::kNoMatch ? 1 : 0;
        }
        return n;
    }

    CDivision* top = nullptr;
    int leagueEnd = -1;
};

TEST_F(SeasonEndBox, TheFinalTableStandsWhileTheBoxIsReadAndItsTopClubBecomesChampion) {
    ASSERT_NO_FATAL_FAILURE(SkipToTheSeasonEndBox());
    EXPECT_EQ(W().GetSeason(), 0) << "the season is still open";
    EXPECT_EQ(W().GetMatchDay(), leagueEnd) << "Skip stops on the league's last day";
    for (int i = 0; i < top->GetClubCount(); ++i) {
        const CClub& c = *W().GetClub(top->GetFirstClub() + i);
        SCOPED_TRACE(c.GetName());
        EXPECT_EQ(c.LeagueRow().GetPlayed(), LeagueRounds()) << "every match in the table";
    }

    // The League Table from the menu, the division chosen in the navigator.
    Command(kLeagueTableMenu);
    ASSERT_EQ(g_nCurrentScreen, kLeagueTableScreen);
    ASSERT_TRUE(ClickTreeNode(top));
    auto* page = dynamic_cast<CStatsScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    CListControl& list = *page->GetStatsList();
    ASSERT_EQ(list.GetRowCount(), top->GetClubCount());
    const std::string leader = list.GetItemText(0, 2);
    const CClub* first = W().GetClub(top->GetClubIndexAtPosition(0));
    EXPECT_EQ(leader, first->GetName());
    EXPECT_EQ(std::string(list.GetItemText(0, 9)), std::to_string(first->LeagueRow().m_Points));
    EXPECT_NE(std::string(list.GetItemText(0, 9)), "0");

    // The next Skip closes the season; nothing more is said about it.
    const size_t boxes = boxTexts.size();
    W().GetUser(0)->GetClub()->SelectTeam(5);
    W().GetUser(0)->ResetSelection();
    ASSERT_TRUE(ClickToolBarCommand(kSkip));
    EXPECT_GE(W().GetSeason(), 1);
    for (size_t i = boxes; i < boxTexts.size(); ++i) EXPECT_EQ(boxTexts[i].find(kSeasonOver), std::string::npos);
    ASSERT_GE(top->GetChampion(), 0);
    EXPECT_EQ(W().GetClub(top->GetChampion())->GetName(), leader) << "the table read was the final one";
}

}  // namespace
}  // namespace seasonendbox
