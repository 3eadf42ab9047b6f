// Matches computed without the screen: preparation, planning and the
// played script, on a world built from the generated start-up files.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "support/league_match.h"
#include "support/scripted_match_driver.h"
#include "support/test_env.h"

namespace {

using testsupport::CountEvents;

using MatchFixture = testsupport::LeagueMatchTest;

// Plays sixty seeded league fixtures and checks that each tally the fixture keeps agrees with its
// own event list.
TEST_F(MatchFixture, ManySeededMatchesKeepTheirInvariants) {
    const CDivision& d = *W().GetDivision(division);
    for (int seed = 1; seed <= 60; ++seed) {
        platform::SeedRandom(static_cast<uint32_t>(seed));
        // With 20 clubs, seed 3 pairs clubs 3 and (21 + 3) % 20 = 4; when both indices come out
        // equal, that seed is skipped.
        const int a = seed % d.GetClubCount(), b = (seed * 7 + 3) % d.GetClubCount();
        if (a == b) continue;
        CFixture& f = world->LeagueFixture(division, a, b);
        // Odd seeds pass 13 and even seeds pass 14, so both arguments are exercised.
        f.Play(seed % 2 ? 13 : 14);
        ASSERT_NE(f.GetReferee(), nullptr);
        // Home goals must equal the events of types 1, 7 and 9, and away goals those of types 2, 8
        // and 10.
        EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9})) << seed;
        EXPECT_EQ(f.m_AwayGoals, CountEvents(f, {2, 8, 10})) << seed;
        EXPECT_EQ(f.m_Bookings[0], CountEvents(f, {3}));
        EXPECT_EQ(f.m_Bookings[1], CountEvents(f, {4}));
        EXPECT_EQ(f.m_SendingsOff[0], CountEvents(f, {5}));
        EXPECT_EQ(f.m_SendingsOff[1], CountEvents(f, {6}));
        EXPECT_LT(f.m_Events.GetSize(), 150);
        EXPECT_GE(f.m_ShotsOn[0], f.m_HomeGoals);
        EXPECT_GE(f.m_ShotsOn[1], f.m_AwayGoals);
        EXPECT_GE(f.m_HomePossession, 0);
        EXPECT_LE(f.m_HomePossession, 76);
        // The two shares are compared as doubles and must add to exactly 100.
        EXPECT_DOUBLE_EQ(f.m_HomePossession + f.m_AwayPossession, 100.0);
        EXPECT_GE(f.m_ScriptLength, 91);
        EXPECT_LE(f.m_ScriptLength, 95);
        EXPECT_GT(f.m_Attendance, 0);
        // No event names a player after his sending-off.
        std::set<std::string> off;
        // A name enters the set only after its own sending-off event has been checked, so that
        // event passes and any later event with the same name fails.
        for (int i = 0; i < f.m_Events.GetSize(); ++i) {
            const CMatchEvent& e = *f.m_Events.GetAt(i);
            EXPECT_EQ(off.count(e.m_Name), 0u) << "seed " << seed << " " << e.m_Name;
            if (e.m_Type == 5 || e.m_Type == 6) off.insert(e.m_Name);
        }
    }
}

TEST_F(MatchFixture, GoalsCountForTheScorerExceptInFriendlies) {
    for (uint8_t kind : {uint8_t(CFixture::kLeague), uint8_t(CFixture::kFriendly)}) {
        int total = 0, credited = 0;
        for (int seed = 1; seed <= 25; ++seed) {
            platform::SeedRandom(static_cast<uint32_t>(seed * 31));
            // The opponent is 1 + seed % 5, so it is one of clubs 1 to 5 and never club 0.
            CFixture& f = world->LeagueFixture(division, 0, 1 + seed % 5);
            // The kind is set after the fixture is fetched and before it is played.
            f.m_Kind = kind;
            // By man, not by slot: the team sheet reorders the slots.
            std::map<const CPlayer*, int> before;
            CClub* clubs[2] = {&Club(0), &Club(1 + seed % 5)};
            for (CClub* c : clubs)
                for (int s = 0; s < 30; ++s)
                    if (const CPlayer* p = c->GetPlayer(s)) before[p] = p->m_SeasonGoals;
            f.Play(13);
            for (CClub* c : clubs)
                for (int s = 0; s < 30; ++s)
                    // A keeper's goal counters hold the goals he let in.
                    if (const CPlayer* p = c->GetPlayer(s); p && p->GetPosition() != CSoccerPlayer::kGoalkeeper)
                        credited += p->m_SeasonGoals - (before.count(p) ? before[p] : 0);
            // Only types 1, 2, 9 and 10 are summed here, and a friendly must credit nothing.
            total += CountEvents(f, {1, 2, 9, 10});
        }
        EXPECT_EQ(credited, kind == CFixture::kFriendly ? 0 : total);
        // Without a goal, the equality above would pass trivially.
        EXPECT_GT(total, 0);
    }
}

// Every card of a competitive match must reach some referee's season counts, and a friendly must
// leave them all unchanged.
TEST_F(MatchFixture, RefereeCountsGrowByTheCardsExceptInFriendlies) {
    for (uint8_t kind : {uint8_t(CFixture::kLeague), uint8_t(CFixture::kCupHome), uint8_t(CFixture::kCupHome2),
                         uint8_t(CFixture::kNeutral), uint8_t(CFixture::kFriendly)}) {
        for (int seed = 1; seed <= 8; ++seed) {
            platform::SeedRandom(static_cast<uint32_t>(seed * 5));
            // The rotations are refilled before each match, so every referee pick starts from
            // filled rotations.
            world->RefillRotations();
            CFixture& f = world->LeagueFixture(division, 2, 3);
            f.m_Kind = kind;
            if (kind == CFixture::kNeutral) f.m_Attendance = 20000;
            // The referee is picked inside the preparation; watch them all.
            std::vector<int> before;
            // Summing over the whole list catches the growth wherever the chosen referee sits.
            for (int r = 0; r < W().GetRefereeList().GetSize(); ++r)
                before.push_back(W().GetReferee(r)->GetSeasonBookings() + W().GetReferee(r)->GetSeasonSendingsOff());
            f.Play(13);
            int grown = 0;
            for (int r = 0; r < W().GetRefereeList().GetSize(); ++r)
                grown += W().GetReferee(r)->GetSeasonBookings() + W().GetReferee(r)->GetSeasonSendingsOff() -
                         before[static_cast<size_t>(r)];
            const int cards = f.m_Bookings[0] + f.m_Bookings[1] + f.m_SendingsOff[0] + f.m_SendingsOff[1];
            // Two bookings and one sending-off must add 3 in a league or cup match and 0 in a
            // friendly.
            EXPECT_EQ(grown, kind == CFixture::kFriendly ? 0 : cards) << int(kind) << " seed " << seed;
        }
    }
}

// The computed runs are compared with each other and the screen runs with each other, never
// across, because the screen runs raise home aggression at minute 50.
TEST_F(MatchFixture, TheSameSeedGivesTheSameSavedFixture) {
    // Twice without the screen, then twice on the scripted screen.
    std::string saved[4];
    for (int run = 0; run < 4; ++run) {
        std::string& out = saved[run];
        // Each run rebuilds the world first, so nothing left by the previous run reaches the
        // result.
        Rebuild();
        platform::SeedRandom(99);
        CFixture& f = world->LeagueFixture(division, 0, 1);
        if (run < 2) {
            f.Play(13);
        } else {
            testsupport::ScriptedMatchDriver driver;
            driver.onMinute = [](CMatchPlay& e) {
                if (e.GetMinute() == 50) e.SetHomeAggression(9);
            };
            testsupport::ScopedMatchDriver scope(&driver);
            W().GetMatchPlay()->PlayLeagueMatch(&f, W().GetDivision(division), "League");
        }
        const std::string path = (testenv::TestFolder() / "fixture.bin").string();
        // The same path serves every run, and "wb" truncates the previous run's file.
        FILE* file = OpenGameFile(path, "wb");
        f.Save(file);
        CloseGameFile(file);
        // The file is read back whole, appending exactly the n bytes each read returned.
        FILE* in = std::fopen(path.c_str(), "rb");
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) out.append(buf, n);
        std::fclose(in);
    }
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_EQ(saved[2], saved[3]);
    // Two empty files would compare equal, so each pair must also have produced bytes.
    EXPECT_FALSE(saved[0].empty());
    EXPECT_FALSE(saved[2].empty());
}

}  // namespace
