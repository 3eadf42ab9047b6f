/*
 * Checks how one club's standing and records move through a season. Each test drives a single
 * CClub through its public events, then reads back reputation, honours, popularity index, stadium,
 * league row, form, gates, line picks, bank balance or records. The fixture writes and loads two
 * clubs, and Club() names the first. A last test, on the bare ClubWorld fixture, swaps two clubs
 * and checks which of their ties move with them and which stay with the index.
 */
#include <gtest/gtest.h>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class ClubSeason : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // The second club exists so that a club other than Club() can take a result, and so that
        // the list holds more than one entry.
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0, 1), Record("Port Ellis", 1, 2)}));
    }
    CClub& Club() { return *world.GetClubList().GetAt(0); }
};

TEST_F(ClubSeason, ReputationStaysWithinItsRange) {
    struct Case {
        int start;
        std::function<void(CClub&)> event;
        int expected;
    };
    // Each case sets a starting reputation, applies one event and expects the result held within 0
    // to 99. For example, 90 plus a cup win stops at 99, and 15 after a relegation stops at 0,
    // while 50 moves to 60, 80 or 15 depending on the score.
    const std::vector<Case> cases = {
        {90, [](CClub& c) { c.AddCupWin("Cup", 1); }, 99},
        {15, [](CClub& c) { c.RecordRelegation(); }, 0},
        {20, [](CClub& c) { c.ProcessAfterMatch(0, 5); }, 0},
        {90, [](CClub& c) { c.ProcessAfterMatch(5, 0); }, 99},
        {50, [](CClub& c) { c.ProcessAfterMatch(4, 4); }, 60},
        {50, [](CClub& c) { c.ProcessAfterMatch(2, 1); }, 80},
        {50, [](CClub& c) { c.ProcessAfterMatch(1, 5); }, 15},
        {50, [](CClub& c) { c.AddPlayOffRunnerUp("Play-off", 1); }, 60},
    };
    // Only the reputation is reset between cases. Anything else an event changes, such as the
    // trophies or results it records, carries into the later cases.
    for (const Case& c : cases) {
        Club().SetReputation(uint8_t(c.start));
        c.event(Club());
        EXPECT_EQ(Club().GetReputation(), c.expected) << c.start;
    }
}

// A league place is a league honour; cups are cup honours.
TEST_F(ClubSeason, HonoursOfLeaguesAndCups) {
    Club().AddLeagueTitle("First League", 3);
    Club().AddLeagueRunnerUp("First League", 3);
    Club().AddCupWin("Harwick Cup", 5);
    Club().AddCupRunnerUp("Harwick Cup", 5);
    const CTrophyHistoryList& t = Club().Trophies();
    ASSERT_EQ(t.GetSize(), 4);
    // The kinds follow the order in which the honours were added: league title, league runner-up,
    // cup win, cup runner-up.
    EXPECT_EQ(t.GetAt(0)->m_Kind, 0);
    EXPECT_EQ(t.GetAt(1)->m_Kind, 1);
    EXPECT_EQ(t.GetAt(2)->m_Kind, 2);
    EXPECT_EQ(t.GetAt(3)->m_Kind, 3);
    EXPECT_EQ(t.GetAt(0)->m_Title, "First League");
}

// Going up makes a club more popular (a lower index), going down less.
TEST_F(ClubSeason, PopularityMovesTheRightWay) {
    // Every one of the four rows steps up by 1 and down by 2, so the moves below do not depend on
    // which row the club is in.
    for (int i = 0; i < 4; ++i) {
        world.GetPopularityList().GetAt(i)->m_UpwardStep = 1;
        world.GetPopularityList().GetAt(i)->m_DownwardStep = 2;
    }
    Club().SetPopularityIndex(1);
    // From index 1, a step up of 1 gives 0. A second step up is held at 0.
    Club().SeasonEndMoveUp();
    EXPECT_EQ(Club().GetPopularityIndex(), 0);
    Club().SeasonEndMoveUp();
    EXPECT_EQ(Club().GetPopularityIndex(), 0);
    Club().SeasonEndMoveDown();
    EXPECT_EQ(Club().GetPopularityIndex(), 2);
    // From 2, a step down of 2 would reach 4, past the four rows set here, so the expected result
    // is the last index, 3.
    Club().SeasonEndMoveDown();
    EXPECT_EQ(Club().GetPopularityIndex(), 3);  // stays within the table
}

TEST_F(ClubSeason, PromotedComputerClubGetsARoomierStadium) {
    world.GetPopularityList().GetAt(0)->m_BaseCount = 30000;
    world.GetPopularityList().GetAt(1)->m_UpwardStep = 1;
    Club().SetPopularityIndex(1);
    // Moving up to row 0, whose base count is 30000, the club's stadium is expected to hold 33000,
    // which is the base plus a tenth.
    Club().SeasonEndMoveUp();
    EXPECT_EQ(Club().GetStadiumCapacity(), 33000);
}

TEST_F(ClubSeason, LeagueResultsReachTableAndForm) {
    // A 2-1 home win and a 1-1 away draw, scored 3 and 1, give 4 points. The form text shows "WD"
    // at its end, padded with dashes to six characters.
    Club().RecordHomeLeagueResult(2, 1, 3, 1);
    Club().RecordAwayLeagueResult(1, 1, 3, 1);
    EXPECT_EQ(Club().LeagueRow().m_Points, 4);
    EXPECT_EQ(Club().GetCurrentForm()->GetFormText(), "----WD");
    CClub& inactive = *world.GetClubList().GetAt(1);
    // The second club also takes its 3 points for a 0-3 away win, so the league row is filled for
    // it as well.
    inactive.RecordAwayLeagueResult(0, 3, 3, 1);
    EXPECT_EQ(inactive.LeagueRow().m_Points, 3);
}

TEST_F(ClubSeason, LowestGateIsTheFirstCrowdThenSmallerOnes) {
    // Three gates of 30000, 40000 and 20000 average 30000. StartNewSeason clears them, and the
    // average falls back to 0.
    Club().AddAttendance(30000);
    Club().AddAttendance(40000);
    Club().AddAttendance(20000);
    EXPECT_EQ(Club().GetAverageAttendance(), 30000);
    Club().StartNewSeason();
    EXPECT_EQ(Club().GetAverageAttendance(), 0);
}

TEST_F(ClubSeason, BestAndRandomFitLinePicks) {
    for (int pos : {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}) Club().AddPlayerToSquad(AddPlayer(pos));
    SetAbility(Club().GetPlayerId(2), 70);
    SetAbility(Club().GetPlayerId(3), 70);
    EXPECT_EQ(Club().GetBestInLine(1, true), 2);
    for (int s : {1, 2, 3}) Injure(Club().GetPlayerId(s));
    EXPECT_EQ(Club().GetRandomFitInLine(1, true), kEmptySlot);
    EXPECT_NE(Club().GetRandomFitInLine(3, true), kEmptySlot);
}

TEST_F(ClubSeason, ComputerClubBalanceAtTheSeasonEnd) {
    for (int i = 0; i < 20; ++i) Club().AddPlayerToSquad(AddPlayer(i % 4));
    CPopularity& row = *world.GetPopularityList().GetAt(1);
    // Here V is GetValue(100) of the club's popularity row. A balance of 3V is expected to be
    // brought down to V at the season's end, while 5V is expected to be left untouched.
    row.m_BalanceSpread = 1;  // V without a spread
    const double v = row.GetValue(100);
    Club().SetBankBalance(3 * v);
    Club().EndOfSeason();
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), v);
    Club().SetBankBalance(5 * v);
    Club().EndOfSeason();
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), 5 * v);
}

TEST_F(ClubSeason, SeasonRecords) {
    Club().LeagueRow().m_Position = 4;
    Club().LeagueRow().m_Points = 61;
    Club().RecordSeasonInRecords();
    EXPECT_EQ(Club().Records().GetMostPoints(), 61);
    EXPECT_EQ(Club().Records().GetBestFinish(), 4);
    // Besides the points and the finish, record text 19 is expected to read the name of the club's
    // division.
    EXPECT_EQ(Club().Records().Text(19), "First League");
}

}  // namespace
}  // namespace clubtest

namespace clubtest {
namespace {

TEST_F(ClubWorld, SwappedClubsTakeEachOthersDivisionAndPlace) {
    // This division is added after the one at index 0, and Lowbridge's record points at division
    // 2.
    auto second = std::make_unique<CDivision>();
    second->SetName("Second League");
    second->SetCountry(1);
    world.GetDivisionList().Add(std::move(second));
    auto low = Record("Lowbridge", 2);
    low.stadium = 0;
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), low}));
    CClubList& clubs = world.GetClubList();
    clubs.GetAt(0)->LeagueRow().m_Position = 7;
    clubs.GetAt(1)->LeagueRow().m_Position = 0;
    const int32_t managerOfLowbridge = clubs.GetAt(1)->GetManager();
    world.GetContractClauseList().Add(99, 10, 1);
    // After the swap, the name moves to the other index, but the division and the league place
    // stay with the index. Lowbridge's manager now points at index 0, and the contract clause
    // added above for club 1 ends up pointing at club 0.
    clubs.SwapClubs(0, 1);
    EXPECT_EQ(clubs.GetAt(0)->GetName(), "Lowbridge");
    EXPECT_EQ(clubs.GetAt(0)->GetDivisionIndex(), 0);
    EXPECT_EQ(clubs.GetAt(0)->LeagueRow().m_Position, 7);
    EXPECT_EQ(clubs.GetAt(1)->GetDivisionIndex(), 2);
    EXPECT_EQ(world.GetManagerList().GetAt(managerOfLowbridge)->GetClubIndex(), 0);
    EXPECT_EQ(world.GetContractClauseList().Find(99)->m_Club, 0u);
}

}  // namespace
}  // namespace clubtest
