/*
 * Tests a club manager's behaviour in a four-club league: finding his club's league match on a
 * given day, holding back a human runner-up's season review, and hiring a new manager on a club's
 * terms. The ManagerAtClub fixture loads four clubs into division 0, gives the division a schedule
 * and one calendar slot, and the tests reach clubs and their managers through Club and ManagerOf.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/extbytearray.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class ManagerAtClub : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        std::vector<ClubFileRecord> records;
        for (int i = 0; i < 4; ++i) records.push_back(Record("Club " + std::to_string(i), 0));
        world.GetClubList().ReadFile(WriteClubs(records));
        for (uint8_t b : {1, 2, 3, 4}) schedule.Add(b);
        CDivision& div = *world.GetDivision(0);
        div.SetClubRange(0, 4);
        div.SetUp(&schedule);
        // The match test depends on this slot: day 12 yields club 2 at home to club 3, and day 13
        // yields nothing.
        div.SetCalendarSlot(12, 1);
    }
    CClub& Club(int i) { return *world.GetClubList().GetAt(i); }
    // Looks up the club's current manager index each call, so a manager who leaves is no longer
    // reachable this way.
    CManager& ManagerOf(int club) { return *world.GetManagerList().GetAt(Club(club).GetManager()); }
    CExtByteArray schedule;
};

TEST_F(ManagerAtClub, FindsHisClubsLeagueMatchOnlyWhileEmployed) {
    CFixtureInfo info;
    ASSERT_TRUE(ManagerOf(3).FindMatchOn(12, info));
    EXPECT_EQ(info.home, 2);
    EXPECT_EQ(info.away, 3);
    EXPECT_FALSE(ManagerOf(3).FindMatchOn(13, info));
    // The reference is taken before LeaveClub so the same man is checked once he has no club.
    CManager& m = ManagerOf(3);
    m.LeaveClub(0);
    // A fresh CFixtureInfo shows that a failed search leaves home at -1.
    CFixtureInfo none;
    EXPECT_FALSE(m.FindMatchOn(12, none));
    EXPECT_EQ(none.home, -1);
}

// The review ("so close to winning the league") is held back for a runner-up
// of a season played before a crowd, and for no other finish.
TEST_F(ManagerAtClub, HumanSeasonEndHoldsBackTheReviewOfARunnerUpsPlayedSeason) {
    CManager& human = ManagerOf(0);
    human.m_IsHuman = 1;
    CHumanManager& user = *world.GetUserList().GetAt(6);
    user.SetManagerIndex(Club(0).GetManager());
    human.Person().SetAge(40);
    // Positions are zero-based: club 0 gets 1 (runner-up), club 1 gets 0 (champions), and clubs 2
    // and 3 keep 2 and 3.
    for (int i = 0; i < 4; ++i) Club(i).LeagueRow().m_Position = uint8_t(i < 2 ? 1 - i : i);
    // No crowd yet: nothing to review.
    human.SeasonEnd();
    EXPECT_FALSE(user.HasDeferredMessage());
    Club(0).AddAttendance(12000);
    human.SeasonEnd();
    ASSERT_TRUE(user.HasDeferredMessage());
    const auto& held = user.GetDeferredMessage();
    EXPECT_EQ(held.code, 202);
    EXPECT_EQ(held.text2, "Club 0");
    EXPECT_EQ(held.id, Club(0).GetManager());
    EXPECT_TRUE(user.GetInbox().empty());
    // The champions, the middle of the table and the bottom hear nothing of it.
    for (int position : {0, 2, 3}) {
        user.ClearDeferredMessage();
        Club(0).LeagueRow().m_Position = uint8_t(position);
        human.SeasonEnd();
        EXPECT_FALSE(user.HasDeferredMessage()) << "finished " << position + 1;
    }
    // A computer runner-up's season end holds nothing back for anyone.
    Club(1).AddAttendance(9000);
    Club(1).LeagueRow().m_Position = 1;
    ManagerOf(1).SeasonEnd();
    // Every slot except the human's slot 6 must stay empty after a computer manager's season end.
    for (int u = 0; u < CUserList::kSlots; ++u)
        if (u != 6) {
            EXPECT_FALSE(world.GetUserList().GetAt(u)->HasDeferredMessage());
        }
}

TEST_F(ManagerAtClub, ANewManagerForAClubJoinsItOnItsTerms) {
    CManagerList& managers = world.GetManagerList();
    // Without a club, AddManager gives a manager who is not employed.
    const int loose = managers.AddManager(*Club(2).GetCountry());
    EXPECT_FALSE(managers.GetAt(loose)->IsEmployed());
    const int hired = managers.AddManager(*Club(2).GetCountry(), 2, Club(2));
    EXPECT_NE(hired, loose);
    const CManager& m = *managers.GetAt(hired);
    EXPECT_EQ(m.GetClubIndex(), 2);
    // The weekly wage is the club's manager wage divided by 52 and truncated, for example 52000
    // gives 1000.
    EXPECT_EQ(m.Person().GetWeeklyWage(), std::trunc(Club(2).GetManagerWage() / 52));
    EXPECT_GT(m.GetRating(), 0.0);
    // Living costs are 80 percent of that weekly wage, truncated, so 1000 gives 800.
    EXPECT_EQ(m.m_LivingCosts, static_cast<int32_t>(m.Person().GetWeeklyWage() * 0.8));
}

}  // namespace
}  // namespace clubtest
