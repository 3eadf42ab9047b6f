// Fixtures as the screens show them, with names from the world.
#include <gtest/gtest.h>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Clubs 0 to 2 are Ashford, Barnstaple and Carlisle, and club 2 has a human manager. The only
// non-league club, Village, is reached from a fixture through index -1.
class FixturesInWorld : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Ashford", "Barnstaple", "Carlisle"}) {
            auto club = std::make_unique<CClub>();
            club->SetName(name);
            world.GetClubList().AddRealClub(std::move(club));
        }
        auto human = std::make_unique<CManager>();
        human->m_IsHuman = 1;
        world.GetClub(2)->SetManagerIndex(world.GetManagerList().Add(std::move(human)));
        auto village = std::make_unique<CNonLeagueClub>();
        village->Set("Village", 0);
        world.GetNonLeagueClubList().Add(std::move(village));
    }
    // Adds a fixture with five named and three allowed substitutes. Home goals go at minutes 10,
    // 30, 50 and on, away goals at 15, 35 and on, and the stored score is set to match.
    CFixture* Add(int home, int away, const char* date, int h, int a, int attendance) {
        EXPECT_TRUE(list.AddFixture(0, static_cast<int16_t>(home), static_cast<int16_t>(away), 5, 3, attendance, 0));
        CFixture* f = list.GetAt(list.GetSize() - 1);
        f->m_Date = date;
        for (int i = 0; i < h; ++i) f->m_Events.Add(10 + 20 * i, CMatchEvent::kHomeGoal, "H");
        for (int i = 0; i < a; ++i) f->m_Events.Add(15 + 20 * i, CMatchEvent::kAwayGoal, "A");
        f->m_HomeGoals = static_cast<uint8_t>(h);
        f->m_AwayGoals = static_cast<uint8_t>(a);
        return f;
    }
    CWorldData world{CWorldData::Empty{}};
    // Being declared after world, it is constructed once world exists and destroyed before it, by
    // C++ member order.
    ScopedWorld installed{&world};
    CFixtureList list;
};

TEST_F(FixturesInWorld, NamesIncludeNonLeagueClubs) {
    // Ashford lose 0-1 to Village, so the away and winner names come from the non-league list. No
    // human is involved until club 2 plays in the second fixture.
    CFixture* f = Add(0, -1, "Sat 03 Jul 99", 0, 1, 500);
    EXPECT_EQ(f->GetHomeTeamName(), "Ashford");
    EXPECT_EQ(f->GetAwayTeamName(), "Village");
    EXPECT_EQ(f->GetWinnerName(), "Village");
    EXPECT_FALSE(f->IsHumanInvolved());
    EXPECT_TRUE(Add(1, 2, "d", 0, 0, 0)->IsHumanInvolved());
}

TEST_F(FixturesInWorld, ListRowsSkipResetFixtures) {
    Add(0, 1, "Sat 03 Jul 99", 2, 1, 12000);
    Add(1, 2, "Sat 03 Jul 99", 0, 0, 800);
    list.CreateBlank(3);  // blank fixtures are counted and saved, never listed
    Add(0, 1, "Sat 03 Jul 99", 2, 1, 12000);
    list.GetAt(0)->Reset();
    RecordingListRows rows;
    list.FillListControl(rows);
    // Only the fixture added after CreateBlank is listed: it is the one left with Ashford at home
    // and 12000 attendance. Cells 1, 2 and 4 hold its attendance, home name and date.
    ASSERT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(rows.Rows()[0].cells[1], "12000");
    EXPECT_EQ(rows.Rows()[0].cells[2], "Ashford");
    EXPECT_EQ(rows.Rows()[0].cells[4], "Sat 03 Jul 99");
    EXPECT_EQ(rows.Rows()[0].colour, 0xFFFFFFu);
}

TEST_F(FixturesInWorld, TodaysOtherMatchesAndGoalFlashes) {
    CFixture* a = Add(0, 1, "Sat 03 Jul 99", 2, 1, 0);   // goals at 10, 30 and 15
    Add(1, 2, "Sat 03 Jul 99", 1, 0, 0);                // a human manager's match
    CFixture* c = Add(1, 0, "Tue 06 Jul 99", 1, 0, 0);
    std::vector<CFixture*> today;
    // Fixture c is on another day and the second fixture has the human manager's club, which
    // leaves only a.
    list.CollectTodaysOtherFixtures(today, "Sat 03 Jul 99");
    EXPECT_EQ(today, std::vector<CFixture*>{a});
    // No fixture has a goal in minute 0 or 11, so both give an empty text.
    EXPECT_EQ(list.GetGoalFlashText(0), "");
    // Minute 30 holds a's second home goal, and the text shows a's full score rather than the
    // score at that minute.
    EXPECT_EQ(list.GetGoalFlashText(30), "Ashford 2 - 1 Barnstaple");
    EXPECT_EQ(list.GetGoalFlashText(10), c->GetScoreTextIfGoalInMinute(10));  // the last fixture first
    EXPECT_EQ(list.GetGoalFlashText(11), "");
}

}  // namespace

namespace {

TEST_F(FixturesInWorld, SideClubsAndCapitalNamesFollowTheResult) {
    world.GetClub(0)->SetName("S\xe8te \xe9toile");  // accented letters too
    CFixture* f = Add(0, 1, "Sat 03 Jul 99", 1, 3, 100);
    EXPECT_EQ(f->GetHomeClub(), world.GetClub(0));
    EXPECT_EQ(f->GetAwayClub(), world.GetClub(1));
    EXPECT_EQ(f->GetWinner(), world.GetClub(1));
    EXPECT_EQ(f->GetLoser(), world.GetClub(0));
    // Converted names are the club names in capitals, accented letters included, and they follow
    // whichever side won or lost.
    EXPECT_EQ(f->GetHomeClubNameConverted(), "S\xc8TE \xc9TOILE");
    EXPECT_EQ(f->GetAwayClubNameConverted(), "BARNSTAPLE");
    EXPECT_EQ(f->GetWinnerNameConverted(), "BARNSTAPLE");
    EXPECT_EQ(f->GetLoserNameConverted(), "S\xc8TE \xc9TOILE");

    // A level score goes to the shoot-out's winner.
    CFixture* level = Add(1, 2, "d", 1, 1, 0);
    // Barnstaple and Carlisle draw 1-1 and one away kick decides it, so Carlisle wins and
    // Barnstaple is the loser.
    level->m_Events.Add(121, CMatchEvent::kAwayShootoutGoal, "A");
    EXPECT_EQ(level->GetWinner(), world.GetClub(2));
    EXPECT_EQ(level->GetLoserNameConverted(), "BARNSTAPLE");

    // A non-league side has no league club and no headline name.
    CFixture* village = Add(-1, 0, "d", 2, 0, 0);
    // Village beat Ashford 2-0 at home. Village has no league club, so the home club and winner
    // are null and its converted name is empty, while the losing Ashford still converts.
    EXPECT_EQ(village->GetHomeClub(), nullptr);
    EXPECT_EQ(village->GetWinner(), nullptr);
    EXPECT_EQ(village->GetHomeClubNameConverted(), "");
    EXPECT_EQ(village->GetLoserNameConverted(), "S\xc8TE \xc9TOILE");
}

TEST_F(FixturesInWorld, OnlyTodaysComputerMatchesAreCollected) {
    struct Case {
        int home, away;
        const char* date;
        bool collected;
    } cases[] = {
        {0, 1, "Sat 03 Jul 99", true},   // today, no human manager
        {1, 2, "Sat 03 Jul 99", false},  // the human manager's club plays
        {0, 1, "Tue 06 Jul 99", false},  // another day
        {-1, 0, "Sat 03 Jul 99", true},  // a non-league side has no manager
    };
    for (const Case& c : cases) {
        // Each case adds its own scoreless fixture and asks only that fixture whether it belongs
        // on the list for the given date.
        CFixture* f = Add(c.home, c.away, c.date, 0, 0, 0);
        std::vector<CFixture*> out;
        f->AddToListIfToday(out, "Sat 03 Jul 99");
        EXPECT_EQ(out.size(), c.collected ? 1u : 0u) << c.home << "-" << c.away << " " << c.date;
    }
}

}  // namespace

namespace {

TEST_F(FixturesInWorld, TodayIsTheWorldsDate) {
    world.GetClock().Set(0, 0, 0, 1999, 7, 3);
    ASSERT_EQ(world.GetDateText(), "Sat 03 Jul 99");
    CFixture* today = Add(0, 1, "Sat 03 Jul 99", 0, 0, 0);
    Add(0, 1, "Tue 06 Jul 99", 0, 0, 0);
    std::vector<CFixture*> out;
    // With no date passed, the list compares against the world's date text, set here through its
    // clock.
    list.CollectTodaysOtherFixtures(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], today);
}

}  // namespace
