// More of the engine's rules: possession of quiet minutes, the goal line,
// the related fixtures, referees from a third country, whole shooting
// weights, extra time without the screen, the man of the match and the
// performance entries of goals and assists.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/league_match.h"
#include "support/scripted_match_driver.h"

namespace {

using platform::ScopedRandomScript;
using testsupport::ScopedMatchDriver;
using testsupport::ScriptedMatchDriver;

// The top raw value scripted into the generator; 0 and this value drive a draw to its two ends.
constexpr int kMoreTop = 32767;

using MatchMore = testsupport::LeagueMatchTest;

// At minute 20 the test makes minute 21's script entry 0, clears the quiet minutes and queues one
// raw value; at minute 21 the possession minute must go to the home side on raw 0 and to the away
// side on the top value.
TEST_F(MatchMore, AQuietMinutesBallGoesByTheMidfieldDrawAlone) {
    for (int raw : {0, kMoreTop}) {
        ScriptedMatchDriver driver;
        double home = -1, away = -1;
        std::unique_ptr<ScopedRandomScript> script;
        driver.onMinute = [&](CMatchPlay& e) {
            if (e.GetMinute() == 20) {
                e.Script().SetAt(21, 0);
                e.SetQuietMinutes(0);
                home = e.GetPossessionMinutes(0);
                away = e.GetPossessionMinutes(1);
                // The script lives outside the callback so its value is still queued at minute 21,
                // and it is dropped there so later minutes draw from the seed.
                script = std::make_unique<ScopedRandomScript>(std::initializer_list<int>{raw});
            } else if (e.GetMinute() == 21) {
                EXPECT_EQ(e.GetPossessionMinutes(0) - home, raw == 0 ? 1 : 0);
                EXPECT_EQ(e.GetPossessionMinutes(1) - away, raw == 0 ? 0 : 1);
                script.reset();
            }
        };
        PlayLeague(driver, 17);
    }
}

// The commentary line of the first goal in seeds 1 to 39 must name both clubs and contain " - ";
// the first seed with a goal ends the test, so FAIL is reached only if no seed scores.
TEST_F(MatchMore, EveryGoalGivesTheScoreLine) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
        ScriptedMatchDriver driver;
        std::string line;
        int goals = 0;
        driver.onMinute = [&](CMatchPlay& e) {
            const CFixture& f = *e.GetFixture();
            // The line is taken only at the first minute the total rises, because it must still be
            // empty.
            if (f.m_HomeGoals + f.m_AwayGoals > goals && line.empty()) line = e.GetSecondCommentaryText();
            goals = f.m_HomeGoals + f.m_AwayGoals;
        };
        CFixture& f = PlayLeague(driver, seed);
        if (line.empty()) continue;
        EXPECT_NE(line.find(Club(0).GetName()), std::string::npos) << line;
        EXPECT_NE(line.find(Club(1).GetName()), std::string::npos);
        EXPECT_NE(line.find(" - "), std::string::npos);
        (void)f;
        return;
    }
    FAIL() << "no goal";
}

TEST_F(MatchMore, TheRelatedFixturesLeaveOutTheMatchPlayed) {
    ScriptedMatchDriver driver;
    std::vector<CFixture*> related;
    CFixture* played = nullptr;
    // The day's other fixtures stand in the division's list with today's date.
    const auto club = [&](int k) { return static_cast<int16_t>(Div().GetFirstClub() + k); };
    ASSERT_TRUE(Div().m_Fixtures.AddFixture(CFixture::kLeague, club(2), club(3), 5, 3, 0, -1));
    ASSERT_TRUE(Div().m_Fixtures.AddFixture(CFixture::kLeague, club(4), club(5), 5, 3, 0, -1));
    // Every fixture in the list gets today's date, including any it held before.
    for (int i = 0; i < Div().m_Fixtures.GetSize(); ++i) Div().m_Fixtures.GetAt(i)->m_Date = W().GetDateText();
    driver.onMinute = [&](CMatchPlay& e) {
        // These are overwritten each minute, so the values from the last minute played remain.
        related = e.GetRelatedFixtures();
        played = e.GetFixture();
    };
    PlayLeague(driver, 3);
    ASSERT_NE(played, nullptr);
    EXPECT_GE(related.size(), 2u);
    for (CFixture* f : related) EXPECT_NE(f, played);
}

// Finds the first club whose country differs from club 0's and that has a player in slot 0, then
// prepares nine seeded cup fixtures against it.
TEST_F(MatchMore, AMatchBetweenCountriesGetsAThirdCountrysReferee) {
    // A club of another country than the home club's.
    int other = -1;
    for (int c = 0; c < W().GetClubCount() && other < 0; ++c)
        if (W().GetClub(c)->GetCountry() && W().GetClub(c)->GetCountry() != Club(0).GetCountry() &&
            W().GetClub(c)->GetPlayer(0))
            other = c;
    ASSERT_GE(other, 0);
    for (int seed = 1; seed < 10; ++seed) {
        platform::SeedRandom(static_cast<uint32_t>(seed));
        world->RefillRotations();
        CFixture f(CFixture::kCupHome, static_cast<int16_t>(Div().GetFirstClub()), static_cast<int16_t>(other), 5, 3, 0);
        CExtByteArray script;
        f.PrepareMatch(999, &script);
        const CSoccerReferee* r = f.GetReferee();
        ASSERT_NE(r, nullptr);
        const int refCountry = W().GetDivision(r->GetDivision())->GetCountry();
        const int homeCountry = W().GetDivision(Club(0).GetDivisionIndex())->GetCountry();
        const int awayCountry = W().GetDivision(W().GetClub(other)->GetDivisionIndex())->GetCountry();
        // A third country when the federation has one, else the home country's top division.
        if (refCountry == homeCountry) {
            // In the fallback case, the referee's division must be the home country's division 0.
            EXPECT_EQ(r->GetDivision(), Club(0).GetCountry()->GetDivisionIndex(0));
        } else {
            // Otherwise the referee comes from neither side's country; the home country is already
            // excluded by the branch.
            EXPECT_NE(refCountry, awayCountry);
        }
    }
}

// For each available player in slots 1 to 10 whose position is 3, the weight must be his match
// attacking times 8 in full; attacking 40 gives 320, which a byte could not hold, and at least one
// such weight must exceed 255.
TEST_F(MatchMore, ShootingWeightsAreKeptWhole) {
    CFixture& f = world->LeagueFixture(division, 0, 1);
    MV().SetClubs(f.m_Home, f.m_Away);
    MV().Reset();
    Club(0).PickMatchSquad(5);
    MV().LoadHomeClubSettings();
    f.SetUpSide(0, 0);
    bool wide = false;
    for (int s = 1; s <= 10; ++s) {
        const CPlayer* p = Club(0).GetPlayer(s);
        if (!p || p->GetPosition() != 3 || !p->CanPlay()) continue;
        EXPECT_EQ(MV().m_ShootingWeights[0].GetAt(s - 1), static_cast<uint32_t>(p->GetMatchAttacking() * 8));
        wide = wide || p->GetMatchAttacking() * 8 > 255;
    }
    EXPECT_TRUE(wide);
}

// Raw 0 must add 31 minutes and the top value 33, so with a 93-minute script, slot 1's minutes
// become 124 or 126.
TEST_F(MatchMore, ExtraTimeWithoutTheScreenAddsThirtyOneToThirtyThreeMinutes) {
    for (int raw : {0, kMoreTop}) {
        platform::SeedRandom(8);
        world->RefillRotations();
        CFixture& f = world->LeagueFixture(division, 0, 1);
        f.Play(13);
        const int length = f.m_ScriptLength;
        {
            // The scope covers only the extra time, so the scripted value is consumed there and
            // nowhere else.
            ScopedRandomScript script({raw});
            f.PlayExtraTime();
        }
        EXPECT_EQ(f.m_ExtraTime, 1);
        EXPECT_EQ(Club(0).GetPlayer(1)->m_MinutesLastMatch, length + (raw == kMoreTop ? 33 : 31));
        // Events of extra time are minutes 90 and on.
        for (int i = 0; i < f.m_Events.GetSize(); ++i) EXPECT_LT(f.m_Events.GetAt(i)->m_Minute, 125);
    }
}

TEST_F(MatchMore, TheManOfTheMatchPlaysAndStaysInTheFirstEleven) {
    for (int seed = 1; seed < 30; ++seed) {
        platform::SeedRandom(static_cast<uint32_t>(seed));
        world->RefillRotations();
        CFixture& f = world->LeagueFixture(division, 0, 1);
        f.Play(999);
        ASSERT_NE(f.m_ManOfTheMatch, kEmptySlot);
        const CPlayer* p = W().GetPlayer(f.m_ManOfTheMatch);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->CanPlay());
        // The man belongs to one club only, so one of the two lookups is expected to land in slots
        // 0 to 10.
        const int hs = Club(0).FindSlotOfPlayer(static_cast<uint16_t>(f.m_ManOfTheMatch));
        const int as = Club(1).FindSlotOfPlayer(static_cast<uint16_t>(f.m_ManOfTheMatch));
        EXPECT_TRUE((hs >= 0 && hs <= 10) || (as >= 0 && as <= 10));
    }
    // The last resort: the top draw of 11 is slot 10, and a man sent off is passed over.
    CFixture& f = world->LeagueFixture(division, 0, 1);
    MV().SetClubs(f.m_Home, f.m_Away);
    // Goals and shots are zeroed so that the scripted draws alone are left to decide.
    f.m_HomeGoals = f.m_AwayGoals = 0;
    f.m_ShotsOn = {0, 0};
    f.m_ShotsOff = {0, 0};
    // With slots 0 and 10 both sent off, the top draw's slot 10 must be passed over, and the
    // expected pick is slot 1.
    Club(0).GetPlayer(0)->m_MatchStatus = CPlayer::kMatchSentOff;
    Club(0).GetPlayer(10)->m_MatchStatus = CPlayer::kMatchSentOff;
    {
        // The draw's side, then no defender choice, then the slot at the top value.
        ScopedRandomScript script({0, kMoreTop});
        f.ChooseManOfTheMatch(13);
    }
    EXPECT_EQ(f.m_ManOfTheMatch, Club(0).GetPlayerId(1));
}

// A goal is a result drawn either way, on the keeper-and-goals series; an
// assist is an event that always lifts the man, on the attack series.
TEST_F(MatchMore, AGoalIsADrawnResultAndAnAssistLiftsTheRating) {
    // Each case pairs a raw value with the change a goal makes: 0 gives +6, 16657 gives +2, 16930
    // gives -2 and the top value gives -6.
    CMatchVars& mv = MV();
    CFixture& f = world->LeagueFixture(division, 0, 1);
    mv.SetClubs(f.m_Home, f.m_Away);
    const struct {
        int raw, delta;
    } cases[] = {{0, 6}, {16657, 2}, {16930, -2}, {kMoreTop, -6}};
    for (const auto& c : cases) {
        // Resetting and reloading per case starts every case from the same values, which is why
        // both counters read exactly 1 at the end.
        mv.Reset();
        mv.LoadHomeClubSettings();
        CSoccerPlayerPerformanceList& list = mv.GetPerformanceList(0);
        const int before = list.GetMinuteByte(7, 40);
        // The starting value must lie strictly between 16 and 93 for the exact changes to be
        // checked.
        ASSERT_GT(before, 16);
        ASSERT_LT(before, 93);
        const int goalsBefore = list.SeriesAt(0, 40), attackBefore = list.SeriesAt(3, 40);
        {
            ScopedRandomScript script({c.raw});
            mv.AddGoal(0, 7, 30);
        }
        EXPECT_EQ(list.GetMinuteByte(7, 40) - before, c.delta) << c.raw;
        // The goal at 30 changes the minute-40 entry but leaves minute 29 alone.
        EXPECT_EQ(list.GetMinuteByte(7, 29), before) << c.raw;
        EXPECT_EQ(list.SeriesAt(0, 40) - goalsBefore, c.delta) << c.raw;
        EXPECT_EQ(list.SeriesAt(3, 40), attackBefore) << c.raw;
        const int afterGoal = list.GetMinuteByte(7, 40);
        mv.AddAssist(0, 7, 35);
        // An assist adds 4 to the minute byte and to the attack series, whatever the goal's draw
        // was.
        EXPECT_EQ(list.GetMinuteByte(7, 40) - afterGoal, 4) << c.raw;
        EXPECT_EQ(list.SeriesAt(3, 40) - attackBefore, 4) << c.raw;
        EXPECT_EQ(mv.GetCounter(CMatchVars::kGoals, 0, 7), 1);
        EXPECT_EQ(mv.GetCounter(CMatchVars::kThird, 0, 7), 1);
    }
}

// With club 0 human and the instant driver, up to three matches that contain a penalty event are
// checked: no penalty may be left pending, and the home-goal events must match the home score.
TEST_F(MatchMore, InFastPlayTheHumanSidesScoredPenaltyCounts) {
    W().GetManagerList().GetAt(Club(0).GetManager())->m_IsHuman = 1;
    int checked = 0;
    for (uint32_t seed = 1; seed < 200 && checked < 3; ++seed) {
        platform::SeedRandom(seed);
        world->RefillRotations();
        CFixture& f = world->LeagueFixture(division, 0, 1);
        Engine().PlayLeagueMatch(&f, &Div(), "League");  // the instant driver: fast play
        EXPECT_LT(Engine().GetPendingPenaltySide(), 0);
        int penalties = 0;
        for (int i = 0; i < f.m_Events.GetSize(); ++i) penalties += f.m_Events.GetAt(i)->m_Type == 9;
        // Matches without a type 9 event are skipped and do not count toward the three.
        if (penalties == 0) continue;
        ++checked;
        int goals = 0;
        for (int i = 0; i < f.m_Events.GetSize(); ++i) goals += f.m_Events.GetAt(i)->IsHomeGoal();
        EXPECT_EQ(goals, f.m_HomeGoals);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

// With a human manager, each weight in slots 1 to 10 must be attacking times the profile's
// depthFactor1, and defence must be the truncated sum of defending / 100 times the profile's
// defence, divided by 4 and clamped to 10..99.
TEST_F(MatchMore, AHumanSideFollowsItsFormationsSharesAndWeights) {
    W().GetManagerList().GetAt(Club(0).GetManager())->m_IsHuman = 1;
    CFixture& f = world->LeagueFixture(division, 0, 1);
    MV().SetClubs(f.m_Home, f.m_Away);
    MV().Reset();
    Club(0).PickMatchSquad(5);
    MV().LoadHomeClubSettings();
    MV().m_Aggression[0] = 4;
    MV().m_Bias[0] = 4;
    f.SetUpSide(0, 0);
    const CSoccerTactic* tactic = Club(0).GetTacticObject();
    ASSERT_NE(tactic, nullptr);
    int defence = 0;
    for (int s = 1; s <= 10; ++s) {
        const CPlayer* p = Club(0).GetPlayer(s);
        ASSERT_NE(p, nullptr);
        const CPositionProfile pr = tactic->GetPositionProfile(s - 1);
        EXPECT_EQ(MV().m_ShootingWeights[0].GetAt(s - 1), static_cast<uint32_t>(p->GetMatchAttacking() * pr.depthFactor1))
            << s;
        // The running sum is truncated at each addition; a final sum of 300 gives 75, and one of
        // 20 gives 5, which is raised to 10.
        defence = static_cast<int>(defence + p->GetMatchDefending() / 100.0 * pr.defence);
    }
    EXPECT_EQ(f.m_Strengths[1][0], std::clamp(defence / 4, 10, 99));
}

}  // namespace
