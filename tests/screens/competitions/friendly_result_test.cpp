// RESULT on a friendly day: the day step hands the Match Summary the
// friendly, whose score it shows; the Friendlies page keeps a score only
// for a day already played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/people/manager.h"
#include "support/human_game_app.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace {

using namespace platform::win;

constexpr uint32_t kResultCommand = 19424;  // the tool bar's RESULT on a match day
constexpr int kFriendlyResultSummaryScreen = 16;

class FriendlyResult : public testsupport::HumanGameApp {
protected:
    bool PlaysOn(int day) {
        CManager* m = World().GetManagerList().GetAt(club->GetManager());
        CFixtureInfo info;
        return m && m->FindMatchOn(day, info);
    }
    // The club's friendly days still to come on which it has no other match,
    // each arranged with a computer club free that day.
    std::vector<int> ArrangeFriendlies(int wanted) {
        std::vector<int> days;
        const int own = World().GetClubList().GetIndex(club);
        for (int slot = 0; slot < 4 && static_cast<int>(days.size()) < wanted; ++slot) {
            const int day = club->GetFriendlyDay(slot);
            if (day <= World().GetMatchDay() || PlaysOn(day) || !club->IsFriendlyDayFree(day)) continue;
            for (int c = 0; c < World().GetClubList().GetSize(); ++c) {
                CClub* other = World().GetClub(c);
                if (c == own || other->IsHumanManaged() || !other->IsFriendlyDayFree(day)) continue;
                CFixtureInfo busy;
                if (other->GetFixtureInfoForDay(busy, day)) continue;
                if (World().GetClubList().ArrangeFriendly(day, own, c)) {
                    days.push_back(day);
                    break;
                }
            }
        }
        return days;
    }
    bool RunTo(int day) {
        for (int guard = 0; guard < 200 && World().GetMatchDay() < day; ++guard) World().ProcessDay(0, 0);
        return World().GetMatchDay() == day;
    }
};

TEST_F(FriendlyResult, ResultOnAFriendlyDayShowsItsScoreAndTheNextFriendlyShowsNoneBeforeItsDay) {
    answerKey = VK_RETURN;  // the days' boxes: OK, and a bid turned down
    const std::vector<int> days = ArrangeFriendlies(2);
    ASSERT_EQ(days.size(), 2u) << "two friendly days free";
    ASSERT_TRUE(RunTo(days[0]));
    ASSERT_TRUE(PlaysOn(days[0]));
    ASSERT_EQ(g_bHumanMatchToday, 1);

    Command(kResultCommand);
    ASSERT_EQ(g_nCurrentScreen, kFriendlyResultSummaryScreen);
    auto* summary = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
    ASSERT_NE(summary, nullptr);
    const CFriendlyMatchList& friendlies = World().GetFriendlyMatchList();
    const CFixture* played = nullptr;
    for (int i = 0; i < friendlies.GetSize(); ++i)
        if (friendlies.GetMatchDay(i) == days[0] && friendlies.GetAt(i)->IsClubInvolved(World().GetClubList().GetIndex(club)))
            played = friendlies.GetAt(i);
    ASSERT_NE(played, nullptr);
    ASSERT_TRUE(played->HasBeenPrepared()) << "the friendly was played";
    EXPECT_EQ(summary->GetSummaryFixture(), played);
    ASSERT_NE(summary->GetNoDataLabel(), nullptr);
    EXPECT_FALSE(summary->GetNoDataLabel()->IsShownFlag()) << "\"No Data Available\"";
    ASSERT_NE(summary->FindLabel(234, 119), nullptr);
    EXPECT_EQ(summary->FindLabel(234, 119)->GetText(), std::to_string(played->m_HomeGoals));
    EXPECT_EQ(summary->FindLabel(511, 119)->GetText(), std::to_string(played->m_AwayGoals));
    EXPECT_EQ(summary->FindLabel(33, 119)->GetText(), played->GetHomeTeamName());
    EXPECT_EQ(summary->GetHeading()->GetText(), platform::LoadString(98));

    // On the next friendly's own day, before it is played: no score yet.
    ASSERT_TRUE(RunTo(days[1]));
    auto* page = Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kFriendliesPage);
    ASSERT_NE(page, nullptr);
    CListControl* list = page->GetFixtureList();
    ASSERT_NE(list, nullptr);
    int seen = 0;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        const int day = club->GetFriendlyDay(static_cast<int>(list->GetItemData(row)));
        if (day == days[0]) {
            ++seen;
            EXPECT_EQ(std::string(list->GetItemText(row, 2)), played->GetScoreText(120));
        } else if (day == days[1]) {
            ++seen;
            EXPECT_EQ(std::string(list->GetItemText(row, 2)), "-") << "not played yet";
        }
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
