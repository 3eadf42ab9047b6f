/*
 * Tests a club's view of the league calendar and of friendlies, in a six-club league whose thirty
 * pairings fall on ten match days of three. SetUp maps calendar days to match days and sets four
 * friendly days. GetLeagueFixture reports the pairing of a given day, and ArrangeFriendly books a
 * friendly for both clubs and enters it in the world's friendly list, which saves and loads.
 */
#include <gtest/gtest.h>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/world/extbytearray.h"
#include "support/clubs_world.h"
#include "support/records_roundtrip.h"

namespace clubtest {
namespace {

class ClubFixtures : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // Ten match days of three pairings each (1-based club numbers).
        CDivision& div = SixClubLeague({1, 2, 3, 4, 5, 6, 3, 1, 6, 2, 4, 5, 1, 4, 2, 5, 3, 6, 5, 1, 6, 3, 4, 2,
                                        1, 6, 2, 3, 5, 4, 2, 1, 4, 3, 6, 5, 1, 3, 2, 6, 5, 4, 4, 1, 5, 2, 6, 3,
                                        1, 5, 3, 6, 2, 4, 6, 1, 3, 2, 4, 5});
        // Day 14 plays match day 2, and day 105, the calendar's last, plays match day 10.
        div.SetCalendarSlot(14, 2);
        div.SetCalendarSlot(105, 10);
        // Days 3 to 6 become friendly days holding slots 0 to 3 in order, as FriendlySlots checks
        // through day 4 and slot 2.
        for (int k = 0; k < 4; ++k) div.SetCalendarSlot(3 + k, uint8_t(208 + k));
    }
    CClub& Club(int i) { return *world.GetClubList().GetAt(i); }
};

TEST_F(ClubFixtures, LeagueMatchOfACalendarDay) {
    CFixtureInfo info;
    // Match day 1 pairs 1-2, 3-4 and 5-6 (1-based): index 3 is away in the second pairing, so home
    // is index 2 and fixtureIndex is 1.
    ASSERT_EQ(Club(3).GetLeagueFixture(info, 10), 1);
    EXPECT_EQ(info.home, 2);
    EXPECT_EQ(info.away, 3);
    EXPECT_EQ(info.homeName, "Club 2");
    EXPECT_EQ(info.competition, "First League");
    EXPECT_EQ(info.leagueFlag, 1);
    EXPECT_EQ(info.stadium, Club(2).GetStadiumName());
    EXPECT_EQ(info.fixtureIndex, 1);  // the second pairing of match day 1
    // Match day 2 pairs 3-1, 6-2 and 4-5: index 5 hosts index 1 in the second pairing, which sits
    // at 3 + 1.
    ASSERT_EQ(Club(5).GetLeagueFixture(info, 14), 1);
    EXPECT_EQ(info.fixtureIndex, 3 + 1);  // match day 2 starts at E / 2 = 3
    EXPECT_EQ(info.home, 5);
    EXPECT_EQ(info.away, 1);
    // The last slot, 105, is a day of the calendar too.
    EXPECT_EQ(Club(0).GetLeagueFixture(info, 105), 1);
    EXPECT_EQ(Club(0).GetLeagueFixture(info, 106), 0);
    EXPECT_EQ(Club(0).GetLeagueFixture(info, 3), 0);  // a friendly day
    EXPECT_EQ(Club(0).GetLeagueFixture(info, 50), 0);  // no match
}

TEST_F(ClubFixtures, FriendlySlots) {
    EXPECT_TRUE(Club(0).IsFriendlyDay(4));
    EXPECT_EQ(Club(0).GetFriendlySlot(4), 1);
    EXPECT_EQ(Club(0).GetFriendlyDay(2), 5);
    EXPECT_EQ(Club(0).GetFirstFreeFriendlyDay(), 3);
    EXPECT_TRUE(Club(0).CanArrangeFriendly(3, 4));
    // ArrangeFriendly takes the day, the home club and the away club; afterwards day 3 is taken,
    // and club 4 is refused as an opponent on another day.
    EXPECT_TRUE(world.GetClubList().ArrangeFriendly(3, 0, 4));
    EXPECT_FALSE(Club(0).CanArrangeFriendly(3, -1));
    EXPECT_FALSE(Club(0).CanArrangeFriendly(4, 4));  // the same opponent again
    EXPECT_TRUE(Club(0).CanArrangeFriendly(4, 5));
    EXPECT_EQ(Club(0).GetFirstFreeFriendlyDay(), 4);
    CFixtureInfo info;
    ASSERT_TRUE(Club(4).GetFriendlyFixtureInfo(info, 3));
    EXPECT_EQ(info.home, 0);  // the away club sees the opponent at home
    EXPECT_EQ(info.stadium, Club(0).GetStadiumName());
    EXPECT_EQ(info.competition, "Friendly Match");
    EXPECT_EQ(info.substitutes, 5);
    // Days 4 to 6 against clubs 1 to 3 fill club 0's remaining slots, so no free day is left (-1).
    for (int s = 1; s < 4; ++s) EXPECT_TRUE(world.GetClubList().ArrangeFriendly(3 + s, 0, s));
    EXPECT_EQ(Club(0).GetFirstFreeFriendlyDay(), -1);
    EXPECT_EQ(Club(0).CountFreeFriendlySlots(), 0);
}

TEST_F(ClubFixtures, ArrangedFriendliesEnterTheWorldsList) {
    CFriendlyMatchList& list = world.GetFriendlyMatchList();
    CClubList& clubs = world.GetClubList();
    ASSERT_TRUE(clubs.ArrangeFriendly(3, 0, 4));
    ASSERT_TRUE(clubs.ArrangeFriendly(4, 2, 0));
    ASSERT_TRUE(clubs.ArrangeFriendly(5, 1, 3));
    // Refused: no friendly day, a taken slot, a club against itself.
    EXPECT_FALSE(clubs.ArrangeFriendly(10, 1, 2));
    EXPECT_FALSE(clubs.ArrangeFriendly(3, 4, 5));
    EXPECT_FALSE(clubs.ArrangeFriendly(6, 5, 5));
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(1)->m_Home, 2);
    EXPECT_EQ(list.GetAt(1)->m_Away, 0);
    EXPECT_EQ(list.GetMatchDay(1), 4);
    EXPECT_NE(list.FindFixture(1, 3), nullptr);
    EXPECT_EQ(Club(4).GetFriendlyVenue(0), 1);

    const auto bytes = recordtest::Write([&](FILE* f) { list.Save(f); });
    // Removing club 0's friendlies leaves only the day-5 match of clubs 1 and 3; loading the saved
    // bytes brings back all three, in their order.
    list.RemoveClubFriendlies(0);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetMatchDay(0), 5);
    EXPECT_EQ(list.GetAt(0)->m_Home, 1);
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { list.Load(f); }));
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetMatchDay(2), 5);
    EXPECT_EQ(list.GetAt(0)->m_Away, 4);
}

}  // namespace
}  // namespace clubtest
