/*
 * Tests how a club finds the match it plays on a given day in the country cup, shield, play-off,
 * federation cup, league and friendlies, and what each finder fills in. The ClubCups fixture
 * builds one six-club league and one competition of each kind in a shared world, each tied to its
 * own match slot, so a test can ask a club about a day and check which competition answers.
 * Friendlies are arranged through the club list and kept in the world's friendly list. A club's
 * season end clears its friendlies, and the list is written and read back with the saved
 * competition sections.
 */
#include <gtest/gtest.h>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/extbytearray.h"
#include "soccerclasses/world/gamefile.h"
#include "support/clubs_world.h"
#include "support/records_roundtrip.h"

namespace clubtest {
namespace {

// Six clubs of the followed country with a league day (10), a country cup
// (a first round on 20 with replays on 22, a neutral second round on 30),
// a shield (5), a play-off (40) and a federation cup (50).
class ClubCups : public ClubWorld {
protected:
    // The league comes first because every tie below names clubs 0 to 5 by index, and tie home
    // side -1 needs the non-league club added before the cup.
    void SetUp() override {
        ClubWorld::SetUp();
        CDivision& div = SixClubLeague({1, 2, 3, 4, 5, 6});
        // Seven is the bench a club falls back on when its day holds no cup tie; the cup ties here
        // name 3.
        div.m_SubsNamed = 7;
        // Marks slots 60 to 63 as the friendly days: a club with one friendly arranged has 3 of
        // them free, and 4 again once it is cleared.
        for (int k = 0; k < 4; ++k) div.SetCalendarSlot(60 + k, uint8_t(208 + k));

        // The first round's second tie has -1 as its home side; the cup finder reports this club's
        // name and ground for that side.
        auto nonLeague = std::make_unique<CNonLeagueClub>();
        nonLeague->Set("Dunmore Rovers", 1);
        nonLeague->m_Country = 1;
        world.GetNonLeagueClubList().Add(std::move(nonLeague));

        auto cup = std::make_unique<CCup>();
        cup->m_Name = "Harwick Cup";
        // Only the neutral second round (kind 11) uses this venue list; its first entry is read
        // back as "Ground 2".
        cup->m_Venues.Add(2);
        CCupRound* first = AddRound(*cup, 183, 0, 20);
        first->m_ReplaySlot = 22;
        // Club 0 hosts club 3 on slot 20; the replay on slot 22 swaps them, with 3 at home.
        first->m_Ties.AddFixture(1, 0, 3, 3, 3, 0, 0);
        first->m_Ties.AddFixture(1, -1, 2, 3, 3, 0, 0);
        first->m_Replays.AddFixture(1, 3, 0, 3, 3, 0, 0);
        AddRound(*cup, 187, 11, 30)->m_Ties.AddFixture(4, 4, 5, 3, 3, 0, 0);
        cupObject = cup.get();
        world.GetCountry(1)->GetCups().Add(std::move(cup));

        auto shield = std::make_unique<CCharityShield>();
        shield->m_Name = "Harwick Shield";
        AddRound(*shield, 183, 1, 5)->m_Ties.AddFixture(1, 1, 2, 5, 3, 0, 0);
        world.GetCharityShieldList().Add(std::move(shield));
        auto playOff = std::make_unique<CPlayOff>();
        playOff->m_Name = "Play-Off";
        AddRound(*playOff, 183, 1, 40)->m_Ties.AddFixture(1, 3, 4, 5, 3, 0, 0);
        world.GetPlayOffList().Add(std::move(playOff));
        auto fedCup = std::make_unique<CFederationCup>();
        fedCup->m_Name = "Federation Cup";
        AddRound(*fedCup, 183, 1, 50)->m_Ties.AddFixture(1, 5, 0, 5, 3, 0, 0);
        world.GetFederationCupList().Add(std::move(fedCup));
    }
    // Builds a round with its name id, kind and match slot, moves ownership into the cup and
    // returns the raw pointer, which stays valid while the cup holds the round. The shield,
    // play-off and federation cup go through the same helper.
    static CCupRound* AddRound(CCup& cup, uint32_t nameId, uint8_t kind, uint8_t slot) {
        auto r = std::make_unique<CCupRound>();
        r->m_FullNameId = nameId;
        r->m_Kind = kind;
        r->m_MatchSlot = slot;
        CCupRound* raw = r.get();
        cup.m_Rounds.Add(std::move(r));
        return raw;
    }
    CClub& Club(int i) { return *world.GetClub(i); }
    // Points the user in slot at the given club's manager, making that club human-run.
    void Human(int slot, int club) { world.GetUser(slot)->SetManagerIndex(Club(club).GetManager()); }

    CCup* cupObject = nullptr;
};

// Day 20 gives the tie, day 21 nothing, day 22 the replay. Club 2 is not in the replay, and club 1
// has no first-round tie.
TEST_F(ClubCups, CountryCupTiesAndReplaysOnTheirDays) {
    CFixtureInfo info;
    ASSERT_TRUE(Club(0).GetCountryCupFixtureInfo(info, 20));
    EXPECT_EQ(info.home, 0);
    EXPECT_EQ(info.away, 3);
    EXPECT_EQ(info.awayName, "Club 3");
    EXPECT_EQ(info.homeCountry, 2);  // the country's id + 1
    EXPECT_EQ(info.title, "Harwick Cup 1st Round");
    EXPECT_EQ(info.competition, "Harwick Cup");
    EXPECT_EQ(info.cup, cupObject);
    EXPECT_EQ(info.stadium, Club(0).GetStadiumName());
    EXPECT_EQ(info.extraFlag, 0);
    EXPECT_EQ(info.leagueFlag, 0);
    EXPECT_EQ(info.substitutes, 3);
    EXPECT_EQ(info.fixture, cupObject->GetRound(0)->m_Ties.GetAt(0));

    EXPECT_FALSE(Club(0).GetCountryCupFixtureInfo(info, 21));
    ASSERT_TRUE(Club(0).GetCountryCupFixtureInfo(info, 22));  // the replay, the other way round
    EXPECT_EQ(info.home, 3);
    EXPECT_EQ(info.title, "Harwick Cup 1st Round Replay");
    EXPECT_EQ(info.fixture, cupObject->GetRound(0)->m_Replays.GetAt(0));
    // Replays belong to their own day only.
    EXPECT_FALSE(Club(2).GetCountryCupFixtureInfo(info, 22));
    EXPECT_FALSE(Club(1).GetCountryCupFixtureInfo(info, 20));
}

// Club 2 is drawn away to the non-league side, so the home index is -1 and the ground is that
// club's. The neutral round takes the cup's venue instead of club 4's ground.
TEST_F(ClubCups, NonLeagueGroundsAndNeutralVenues) {
    CFixtureInfo info;
    ASSERT_TRUE(Club(2).GetCountryCupFixtureInfo(info, 20));
    EXPECT_EQ(info.home, -1);
    EXPECT_EQ(info.homeName, "Dunmore Rovers");
    EXPECT_EQ(info.homeCountry, 2);
    EXPECT_EQ(info.stadium, "Ground 1");
    EXPECT_EQ(info.extraFlag, 14);

    ASSERT_TRUE(Club(5).GetCountryCupFixtureInfo(info, 30));
    EXPECT_EQ(info.stadium, "Ground 2");  // the cup's first venue, not the home ground
    EXPECT_EQ(info.extraFlag, 1);
    EXPECT_EQ(info.title, "Harwick Cup 2nd Round");
}

// Each competition's tie is placed with a club on its own day, so only one finder may answer. The
// general lookups must then land on that same fixture.
TEST_F(ClubCups, EveryCompetitionIsAskedAndEachFinderKeepsToItsOwn) {
    using Finder = bool (CClub::*)(CFixtureInfo&, int) const;
    struct Case {
        int club, day;
        Finder own;
        const char* competition;
    } cases[] = {
        {1, 5, &CClub::GetShieldFixtureInfo, "Harwick Shield"},
        {3, 40, &CClub::GetPlayOffFixtureInfo, "Play-Off"},
        {0, 50, &CClub::GetFederationCupFixtureInfo, "Federation Cup"},
        {3, 20, &CClub::GetCountryCupFixtureInfo, "Harwick Cup"},
    };
    const Finder all[] = {&CClub::GetShieldFixtureInfo, &CClub::GetPlayOffFixtureInfo,
                          &CClub::GetFederationCupFixtureInfo, &CClub::GetCountryCupFixtureInfo};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.competition);
        CFixtureInfo info;
        // Calls each finder through its member pointer; only the case's own finder may return
        // true, so a finder reaching into another competition fails here.
        for (Finder f : all) EXPECT_EQ((Club(k.club).*f)(info, k.day), f == k.own);
        CFixtureInfo any;
        ASSERT_TRUE(Club(k.club).GetFixtureInfoForDay(any, k.day));
        EXPECT_EQ(any.competition, k.competition);
        EXPECT_TRUE(Club(k.club).GetCupTieInfo(any, k.day));
        CFixtureInfo found;
        ASSERT_TRUE(Club(k.club).GetManagerObject()->FindMatchOn(k.day, found));
        EXPECT_EQ(found.fixture, any.fixture);
    }
    // The league comes first, and a day without a match finds nothing.
    CFixtureInfo info;
    // Day 10 holds only the league match, so the general lookup returns it with the league flag
    // set, and the cup-tie lookup turns it down.
    ASSERT_TRUE(Club(0).GetFixtureInfoForDay(info, 10));
    EXPECT_EQ(info.leagueFlag, 1);
    EXPECT_EQ(info.fixture, world.GetDivision(0)->m_Fixtures.GetAt(0));
    EXPECT_FALSE(Club(0).GetCupTieInfo(info, 10));
    EXPECT_FALSE(Club(1).GetFixtureInfoForDay(info, 20));
    EXPECT_FALSE(Club(1).GetManagerObject()->FindMatchOn(20, info));
}

// The play-off tie is 3 against 4 on slot 40, and the federation tie 5 against 0 on slot 50. A
// miss leaves the out pointer as it was. A null out pointer or a club index of -1 finds nothing.
TEST_F(ClubCups, PlayOffAndFederationCupListsHandOutTheirFixture) {
    CFixture* f = nullptr;
    ASSERT_TRUE(world.GetPlayOffList().FindFixture(40, 4, &f));
    EXPECT_EQ(f->m_Home, 3);
    f = nullptr;
    EXPECT_FALSE(world.GetFederationCupList().FindFixture(40, 4, &f));
    EXPECT_EQ(f, nullptr);
    EXPECT_TRUE(world.GetFederationCupList().FindFixture(50, 5, &f));
    EXPECT_FALSE(world.GetPlayOffList().FindFixture(40, 4, nullptr));
    EXPECT_FALSE(world.GetPlayOffList().FindFixture(40, -1, &f));
    CFixtureInfo info;
    EXPECT_FALSE(world.GetCharityShieldList().FindFixture(5, -1, info));
}

// The bench follows the match on the clock's day: the cup tie's own count, otherwise the
// division's.
TEST_F(ClubCups, SubstitutesOfTodaysMatch) {
    world.GetClock().SetMatchDay(20);
    EXPECT_EQ(Club(0).GetSubstitutesForNextMatch(), 3);  // the cup tie's bench
    EXPECT_EQ(Club(1).GetSubstitutesForNextMatch(), 7);  // no match: the division's bench
    world.GetClock().SetMatchDay(10);
    EXPECT_EQ(Club(1).GetSubstitutesForNextMatch(), 7);  // a league match
}

// Users on clubs 0 and 3, who meet each other on day 20, do not make it a human match day. Moving
// the second user to club 2, which has a tie of its own, does. Day 21 has no tie for anyone.
TEST_F(ClubCups, HumanMatchDayCountsCupTies) {
    CMatchTime date;
    date.SetMatchDay(20);
    Human(0, 0);
    Human(1, 3);
    EXPECT_FALSE(world.IsHumanMatchDay(date));  // the same tie
    Human(1, 2);
    EXPECT_TRUE(world.IsHumanMatchDay(date));
    date.SetMatchDay(21);
    EXPECT_FALSE(world.IsHumanMatchDay(date));
}

// Club 0 hosts club 4 on slot 60; both sides see the unplayed score at index 0. Club 1 has no
// friendly, and club 0 has no second one.
TEST_F(ClubCups, FriendlyTextsAndTheWorldsFixture) {
    CFriendlyMatchList& list = world.GetFriendlyMatchList();
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(60, 0, 4));
    CFixtureInfo info;
    ASSERT_TRUE(Club(4).GetFriendlyFixtureInfo(info, 60));
    EXPECT_EQ(info.fixture, list.GetAt(0));
    EXPECT_EQ(Club(0).GetFriendlyText(0), "0 - 0");
    EXPECT_EQ(Club(4).GetFriendlyText(0), "0 - 0");
    EXPECT_EQ(Club(0).GetFriendlyText(1), "");
    EXPECT_EQ(Club(1).GetFriendlyText(0), "");
    EXPECT_EQ(Club(0).CountFreeFriendlyDays(), 3);
    EXPECT_EQ(Club(0).GetFriendlyDateText(1), world.GetDivision(0)->GetMarkerDateText(1));
}

// Of three friendlies, the two involving club 0, home or away, go. The one between clubs 1 and 2
// stays, with its day.
TEST_F(ClubCups, SeasonEndTakesTheClubsFriendliesOffTheWorldsList) {
    CFriendlyMatchList& list = world.GetFriendlyMatchList();
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(60, 0, 4));
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(61, 2, 0));
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(60, 1, 2));
    Club(0).EndOfSeason();
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0)->m_Home, 1);
    EXPECT_EQ(list.GetMatchDay(0), 60);
    EXPECT_EQ(Club(0).CountFreeFriendlyDays(), 4);
    // Next season's friendlies against the same clubs can be arranged again.
    EXPECT_TRUE(Club(0).CanArrangeFriendly(60, 4));
}

// Saves two friendlies, one with a score, clears the list, loads the bytes back and checks both
// day and goals return.
TEST_F(ClubCups, TheSavedGameKeepsTheFriendlies) {
    CFriendlyMatchList& list = world.GetFriendlyMatchList();
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(60, 0, 4));
    ASSERT_TRUE(world.GetClubList().ArrangeFriendly(62, 3, 1));
    list.GetAt(1)->m_HomeGoals = 3;
    const auto bytes = recordtest::Write([&](FILE* f) { world.SaveCompetitionSections(f); });
    list.RemoveClubFriendlies(0);
    list.RemoveClubFriendlies(3);
    ASSERT_EQ(list.GetSize(), 0);
    bool loaded = false;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { loaded = world.LoadCompetitionSections(f); }));
    EXPECT_TRUE(loaded);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetMatchDay(1), 62);
    EXPECT_EQ(list.GetAt(1)->m_HomeGoals, 3);
    // Saving again gives the same bytes, so loading restored everything the save writes.
    EXPECT_EQ(recordtest::Write([&](FILE* f) { world.SaveCompetitionSections(f); }), bytes);

    // A section that does not start with the marker is refused.
    auto damaged = bytes;
    damaged[4] = 'X';
    recordtest::Read(damaged, [&](FILE* f) { loaded = world.LoadCompetitionSections(f); });
    EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace clubtest
