#pragma once
// The world most match tests play in: built from the generated start-up
// files with seed 11, countries 9 and 10 followed, and a league match of the
// first of their divisions whose clubs have squads.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"
#include "support/match_world.h"
#include "support/scripted_match_driver.h"

namespace testsupport {

inline std::unique_ptr<MatchWorld> MakeLeagueMatchWorld() {
    return std::make_unique<MatchWorld>(11, [](int id) { return id == 9 || id == 10; });
}

class LeagueMatchTest : public ::testing::Test {
protected:
    void SetUp() override { Rebuild(); }
    void TearDown() override { world.reset(); }
    // A fresh world in place of the one a test has played in or changed.
    void Rebuild() {
        world.reset();
        world = MakeLeagueMatchWorld();
        division = world->FirstLeagueDivision();
        ASSERT_GE(division, 0);
    }
    CWorldData& W() { return world->World(); }
    CMatchVars& MV() { return *W().GetMatchVars(); }
    CDivision& Div() { return *W().GetDivision(division); }
    CClub& Club(int offset) { return *W().GetClub(Div().GetFirstClub() + offset); }
    CMatchPlay& Engine() { return *W().GetMatchPlay(); }
    void MakeHuman(CClub& club) { W().GetManagerList().GetAt(club.GetManager())->m_IsHuman = 1; }
    // Plays a league match of two of the division's clubs on the driver.
    CFixture& PlayLeague(ScriptedMatchDriver& driver, uint32_t seed, int home = 0, int away = 1) {
        platform::SeedRandom(seed);
        CFixture& f = world->LeagueFixture(division, home, away);
        ScopedMatchDriver scope(&driver);
        Engine().PlayLeagueMatch(&f, &Div(), "League");
        return f;
    }

    std::unique_ptr<MatchWorld> world;
    int division = -1;
};

}  // namespace testsupport
