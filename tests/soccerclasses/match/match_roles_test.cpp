// What a human manager sets on the tactics editor beyond the team's
// instructions (the captain, the set-piece takers, each player's own
// aggression, attacking bias and passing style) is kept for the editor and
// changes nothing in play: the same world plays the same match, on the
// match-day engine and computed, whatever those settings hold.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "support/league_match.h"
#include "support/scripted_match_driver.h"

namespace {

using testsupport::ScopedMatchDriver;
using testsupport::ScriptedMatchDriver;

class MatchRoles : public testsupport::LeagueMatchTest {
protected:
    void SetUp() override { FreshWorld(); }
    // A new world in which club 0's manager is the user of slot 0; his sheet
    // numbers the squad in slot order, so team-sheet position p is slot p - 1.
    void FreshWorld() {
        Rebuild();
        if (HasFatalFailure()) return;
        CClub& club = Club(0);
        W().GetManagerList().GetAt(club.GetManager())->m_IsHuman = 1;
        user = W().GetUserList().GetAt(0);
        user->SetManagerIndex(club.GetManager());
        user->ResetSelection();
        ASSERT_EQ(club.GetHumanManager(), user);
        for (int s = 0; s < 16; ++s) {
            CPlayer* p = club.GetPlayer(s);
            ASSERT_NE(p, nullptr);
            p->m_Injury = -1;
            ASSERT_TRUE(p->IsAvailable()) << s;
        }
    }
    // Fills every own instruction of the current formation with `value`.
    void SetOwnInstructions(int32_t value) {
        const auto formation = static_cast<size_t>(Club(0).GetTacticIndex());
        for (auto& table : user->m_Instructions) table[formation].fill(value);
    }

    CHumanManager* user = nullptr;
};

using Events = std::vector<std::tuple<int, int, std::string>>;

Events EventsOf(const CFixture& f) {
    Events e;
    for (int i = 0; i < f.m_Events.GetSize(); ++i)
        e.emplace_back(f.m_Events.GetAt(i)->m_Minute, f.m_Events.GetAt(i)->m_Type, f.m_Events.GetAt(i)->m_Name.c_str());
    return e;
}

// Everything a match produced that the settings could reach.
struct Played {
    Events engine, computed;
    std::vector<int> freeKickPlayers, designated;
    int penaltyTaker = -1;
    std::vector<int> shootingWeights;
    int goalTarget = 0;
    bool operator==(const Played&) const = default;
};

// Each case sets some of the editor's settings on a fresh world and plays
// clubs 0 and 1 through the engine (with 200 free kicks and a look at the
// side at kick-off), then computed; every case plays as the one with none.
TEST_F(MatchRoles, TheEditorsOwnSettingsChangeNothingInPlay) {
    const struct {
        const char* name;
        std::array<int32_t, 5> sliders;
        int32_t own;  // every own instruction; 0 is the team's
    } cases[] = {
        {"as a new manager has them", {5, 10, 2, 5, 6}, 0},
        {"captain and takers", {4, 9, 7, 8, 11}, 0},
        {"own instructions at the top", {0, 0, 0, 0, 0}, 5},
        {"own instructions at the bottom", {2, 3, 4, 5, 6}, 1},
    };
    std::vector<Played> results;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!results.empty()) FreshWorld();
        user->m_TacticSliders = c.sliders;
        SetOwnInstructions(c.own);
        Played played;
        platform::SeedRandom(9);
        CFixture& f = world->LeagueFixture(division, 0, 1);
        ScriptedMatchDriver driver;
        bool first = true;
        driver.onMinute = [&](CMatchPlay& e) {
            if (!first) return;
            first = false;
            CFixture& fx = *e.GetFixture();
            for (int d = 0; d < 4; ++d) played.designated.push_back(Club(0).GetDesignatedPlayer(d));
            played.penaltyTaker = fx.GetPenaltyTakerSlot(0);
            const CMatchVars& mv = *W().GetMatchVars();
            for (int i = 0; i < mv.m_ShootingWeights[0].GetSize(); ++i)
                played.shootingWeights.push_back(static_cast<int>(mv.m_ShootingWeights[0].GetAt(i)));
            platform::SeedRandom(77);
            fx.SetGoalTargets(static_cast<uint8_t>(e.GetMinute()), nullptr);
            played.goalTarget = W().GetMatchVars()->m_GoalTargets[0];
            for (int k = 0; k < 200; ++k) {
                e.FreeKick(0);
                played.freeKickPlayers.push_back(e.GetCurrentPlayerSlot());
            }
        };
        {
            ScopedMatchDriver scope(&driver);
            Engine().PlayLeagueMatch(&f, &Div(), "League");
        }
        ASSERT_FALSE(first) << "the match kicked off";
        played.engine = EventsOf(f);
        // The computed match: cards and shots of the fixture-only player.
        platform::SeedRandom(4);
        CFixture& computed = world->LeagueFixture(division, 0, 1);
        computed.Play(999);
        played.computed = EventsOf(computed);
        results.push_back(played);
    }
    ASSERT_FALSE(results[0].engine.empty());
    ASSERT_FALSE(results[0].computed.empty());
    ASSERT_EQ(results[0].freeKickPlayers.size(), 200u);
    for (size_t i = 1; i < results.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(results[i].designated, results[0].designated);
        EXPECT_EQ(results[i].penaltyTaker, results[0].penaltyTaker);
        EXPECT_EQ(results[i].shootingWeights, results[0].shootingWeights);
        EXPECT_EQ(results[i].goalTarget, results[0].goalTarget);
        EXPECT_EQ(results[i].freeKickPlayers, results[0].freeKickPlayers);
        EXPECT_EQ(results[i].engine, results[0].engine);
        EXPECT_EQ(results[i].computed, results[0].computed);
    }
}

// The editor's settings stay readable as the manager left them: a named
// role is the slot of his team-sheet position while that player is in the
// eleven and available, and an own instruction is 1 to 5 or the team's (0).
TEST_F(MatchRoles, TheNamedRolesAndOwnInstructionsReadAsSet) {
    user->m_TacticSliders = {1, 9, 7, 14, 1};
    CPlayer* nine = Club(0).GetPlayer(8);
    const int injury = W().GetInjuryList().NewInjury();
    W().GetInjuryList().GetAt(injury)->SetSeverity(100);
    nine->m_Injury = injury;
    ASSERT_FALSE(nine->IsAvailable());
    EXPECT_EQ(Club(0).GetRolePlayerSlot(1), -1) << "number 9 is out";
    EXPECT_EQ(Club(0).GetRolePlayerSlot(2), 6) << "number 7";
    EXPECT_EQ(Club(0).GetRolePlayerSlot(3), -1) << "position 14 is not in the eleven";
    EXPECT_EQ(Club(0).GetRolePlayerSlot(4), -1) << "the keeper takes no corners";
    EXPECT_EQ(Club(0).GetRolePlayerSlot(0), 0) << "the keeper may be captain";
    EXPECT_EQ(Club(1).GetRolePlayerSlot(0), -1) << "a computer club names none";

    const auto formation = static_cast<size_t>(Club(0).GetTacticIndex());
    auto& aggression = user->m_Instructions[0][formation];
    aggression.fill(0);
    aggression[4] = 5;
    aggression[0] = 7;
    EXPECT_EQ(Club(0).GetIndividualInstruction(0, 5), 5);
    EXPECT_EQ(Club(0).GetIndividualInstruction(0, 1), 0) << "a value outside 1 to 5 is the team's";
    EXPECT_EQ(Club(0).GetIndividualInstruction(0, 0), 0) << "the keeper has none";
    EXPECT_EQ(Club(1).GetIndividualInstruction(0, 5), 0) << "a computer club has none";
}

}  // namespace
