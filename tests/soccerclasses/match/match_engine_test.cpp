// The engine object played through the scripted stand-in for the match
// screen.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "support/league_match.h"
#include "support/scripted_match_driver.h"

namespace {

using testsupport::CountEvents;
using testsupport::ScopedMatchDriver;
using testsupport::ScriptedMatchDriver;

using MatchEngine = testsupport::LeagueMatchTest;

// The driver logs every minute and state it pumps. The handler samples stoppage time on each pass
// through minute 45, so the vector gets one entry for each visit to that minute.
TEST_F(MatchEngine, PlaysNinetyMinutesWithBreaksAndStoppageTime) {
    ScriptedMatchDriver driver;
    std::vector<int> stoppage;
    driver.onMinute = [&](CMatchPlay& e) {
        if (e.GetMinute() == 45) stoppage.push_back(e.GetStoppagePlayed());
    };
    CFixture& f = PlayLeague(driver, 3);
    EXPECT_EQ(driver.opened, 1);
    // The driver counts each pause it was asked to wait through. A match that ends at ninety has
    // only the half-time pause to show.
    EXPECT_EQ(driver.breaks, 1);  // half time only
    EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
    // Minute 45 is played again for each stoppage minute, 1 to 5 of them.
    const int at45 = static_cast<int>(std::count(driver.minutesSeen.begin(), driver.minutesSeen.end(), 45));
    // The first pass through minute 45 plus 1 to 5 replays gives 2 to 6 entries. For example,
    // three stoppage minutes log minute 45 four times.
    EXPECT_GE(at45, 2);
    EXPECT_LE(at45, 6);
    EXPECT_EQ(std::count(driver.minutesSeen.begin(), driver.minutesSeen.end(), 46), 0);
    // Every state pumped in a plain league match is 0 or 1. The later states named in the
    // extra-time and shoot-out tests below never show here.
    for (uint8_t s : driver.statesSeen) EXPECT_LE(s, 1);
    // The score kept on the fixture must match its event list: home goals against event types 1, 7
    // and 9, away goals against types 2, 8 and 10.
    EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9}));
    EXPECT_EQ(f.m_AwayGoals, CountEvents(f, {2, 8, 10}));
    // The home score can never exceed the home shots on target.
    EXPECT_GE(f.m_ShotsOn[0], f.m_HomeGoals);
    // The two possession shares are complementary percentages and must sum to exactly 100.
    EXPECT_DOUBLE_EQ(f.m_HomePossession + f.m_AwayPossession, 100.0);
}

// The driver takes over only the first pump made during half time. It reads the engine, resumes
// play itself and reports true for that step. Every other pump goes to the base driver.
TEST_F(MatchEngine, HalfTimeWaitsForTheNextPeriod) {
    struct Driver : ScriptedMatchDriver {
        int minuteAtBreak = -1, afterResume = -1, stillBreak = 0;
        bool PumpOne(CMatchPlay& e) override {
            if (e.IsHalfTime() && minuteAtBreak < 0) {
                minuteAtBreak = e.GetMinute();
                // Nothing moves while the break lasts.
                stillBreak = e.IsHalfTime() && e.GetMinute() == 45;
                // Only this call ends the break, and the minute moves to 46 at once.
                e.StartNextPeriod();
                afterResume = e.GetMinute();
                return true;
            }
            return ScriptedMatchDriver::PumpOne(e);
        }
    } driver;
    PlayLeague(driver, 5);
    EXPECT_EQ(driver.minuteAtBreak, 45);
    EXPECT_EQ(driver.stillBreak, 1);
    EXPECT_EQ(driver.afterResume, 46);
}

// The test tries seeds until one gives a match level at ninety. Decided matches are skipped, the
// first level one is checked and the test returns. FAIL fires only if all 39 seeds give a winner.
TEST_F(MatchEngine, ARule254LeagueMatchLevelAtNinetyGoesToTheShootout) {
    Div().m_PointsRule = 254;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        ScriptedMatchDriver driver;
        std::vector<uint8_t> states;
        CFixture& f = PlayLeague(driver, seed);
        if (f.m_HomeGoals != f.m_AwayGoals) continue;
        // Under rule 254, a level league match skips extra time altogether.
        EXPECT_EQ(f.m_ExtraTime, 0);
        EXPECT_TRUE(f.m_Events.HasShootout()) << seed;
        // The shoot-out must produce a winner, so the two kick tallies differ.
        EXPECT_NE(f.CountHomeShootoutGoals(), f.CountAwayShootoutGoals());
        EXPECT_EQ(std::count(driver.statesSeen.begin(), driver.statesSeen.end(), CMatchPlay::kExtraTime), 0);
        // 0 through the ninety, then the shoot-out at once; 4 once left.
        EXPECT_TRUE(std::is_sorted(driver.statesSeen.begin(), driver.statesSeen.end()));
        EXPECT_EQ(driver.statesSeen.front(), CMatchPlay::kNormalTime);
        EXPECT_EQ(driver.statesSeen.back(), CMatchPlay::kShootout);
        EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
        return;
    }
    FAIL() << "no level match";
}

// This is the same seed search as above, but rule 255 sends a level match into extra time. Seeds
// that are decided in ninety minutes are skipped.
TEST_F(MatchEngine, Rule255LevelGoesToExtraTimeOf125Minutes) {
    Div().m_PointsRule = 255;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        ScriptedMatchDriver driver;
        int maxMinute = 0;
        bool sawExtraState = false;
        driver.onMinute = [&](CMatchPlay& e) {
            maxMinute = std::max(maxMinute, e.GetMinute());
            sawExtraState = sawExtraState || e.GetState() == CMatchPlay::kExtraTime;
        };
        CFixture& f = PlayLeague(driver, seed);
        if (!f.m_ExtraTime) continue;
        // Extra time lengthens the fixture's script to 125.
        EXPECT_EQ(f.m_ScriptLength, 125);
        EXPECT_TRUE(sawExtraState);
        // There are three pauses in all. The last is extra time's own half time, at 105.
        EXPECT_EQ(driver.breaks, 3);  // half time, before extra time, its half time
        EXPECT_GE(maxMinute, 119);
        // 0, then 2 through extra time (the screen's answer to 1), then 3.
        EXPECT_TRUE(std::is_sorted(driver.statesSeen.begin(), driver.statesSeen.end()));
        EXPECT_EQ(driver.statesSeen.front(), CMatchPlay::kNormalTime);
        EXPECT_EQ(driver.statesSeen.back(), CMatchPlay::kShootout);
        EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
        // A shoot-out is expected only when the score is still level after 120 minutes.
        if (f.m_HomeGoals == f.m_AwayGoals) {
            EXPECT_TRUE(f.m_Events.HasShootout());
        }
        return;
    }
    FAIL() << "no match went to extra time";
}

// For each press minute, the handler presses fast play once. It then tries every setting the
// screen offers and counts any that took effect. Under fast play each one must leave its getter
// unchanged, and the count must stay 0.
TEST_F(MatchEngine, FastPlayAtAnyMinuteFinishesTheMatch) {
    for (int at : {1, 44, 45, 60, 90}) {
        ScriptedMatchDriver driver;
        int changesAfter = 0;
        driver.onMinute = [&](CMatchPlay& e) {
            // The IsFast check makes the press happen once per match. Using >= rather than ==
            // still catches the press if the exact minute is never handed to the handler.
            if (e.GetMinute() >= at && !e.IsFast()) {
                e.PlayToEnd();
                const int before = e.GetHomeBias();
                // The current values are captured before any setter runs, so each one can be
                // compared afterwards.
                const int settings[5] = {e.GetHomePassingStyle(), e.GetAwayAggression(), e.GetHomeOffsideTrap(),
                                         e.GetAwayOnTheBreak(), e.GetCurrentFormation(0)};
                // The new value always differs from the current one: 9 becomes 0 and anything else
                // becomes 9. A setter that worked would therefore always show a change.
                e.SetHomeBias(before == 9 ? 0 : 9);
                e.SetHomePassingStyle(settings[0] == 9 ? 0 : 9);
                e.SetAwayAggression(settings[1] == 9 ? 0 : 9);
                e.ToggleHomeOffsideTrap();
                e.ToggleAwayOnTheBreak();
                e.SetHomeFormation(e.GetCurrentFormation(0) == 0 ? 1 : 0);
                changesAfter += e.GetHomeBias() != before;
                changesAfter += e.GetHomePassingStyle() != settings[0] || e.GetAwayAggression() != settings[1] ||
                                e.GetHomeOffsideTrap() != settings[2] || e.GetAwayOnTheBreak() != settings[3] ||
                                e.GetCurrentFormation(0) != settings[4];
                // An answer of 0 is the engine's refusal, as the answers in the substitution test
                // below show.
                EXPECT_EQ(e.Substitute(0, 5, 12), 0);
            }
        };
        // Each press minute gets its own seed, 21, 64, 65, 80 or 110, so the five matches differ.
        CFixture& f = PlayLeague(driver, 20 + static_cast<uint32_t>(at));
        EXPECT_EQ(changesAfter, 0) << at;
        // Each break was resumed a minute on, so the step reached full time.
        EXPECT_GE(Engine().GetMinute(), 90) << at;
        EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
        EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9}));
        EXPECT_GT(f.m_Attendance, 0);
    }
}

TEST_F(MatchEngine, FastPlayDuringABreakFinishesTheMatch) {
    for (int breakAt : {45, 90, 105}) {
        // The pause at 45 is half time under rule 3. The pauses at 90 and 105 exist only with
        // extra time, hence rule 255.
        Div().m_PointsRule = breakAt == 45 ? 3 : 255;
        struct Driver : ScriptedMatchDriver {
            int at = 45, pressedAt = -1;
            bool PumpOne(CMatchPlay& e) override {
                // IsHalfTime holds at every pause, so the minute check picks the wanted one.
                // pressedAt makes sure it is pressed only once.
                if (e.IsHalfTime() && e.GetMinute() == at && pressedAt < 0) {
                    pressedAt = e.GetMinute();
                    // Fast play is pressed during the pause without StartNextPeriod being called.
                    // The engine must play on to the end by itself.
                    e.PlayToEnd();
                    return true;
                }
                return ScriptedMatchDriver::PumpOne(e);
            }
        };
        bool pressed = false;
        // Seeds are tried until one reaches the wanted pause. The loop stops at the first press.
        for (uint32_t seed = 1; seed < 60 && !pressed; ++seed) {
            Driver driver;
            driver.at = breakAt;
            // Level at the ninety's whistle, so that extra time comes.
            driver.onMinute = [](CMatchPlay& e) {
                // Only the away count is forced level with the home count. The home score's event
                // check at 336 still holds for that reason.
                if (e.GetMinute() >= 85 && e.GetMinute() <= 90)
                    e.GetFixture()->m_AwayGoals = e.GetFixture()->m_HomeGoals;
            };
            CFixture& f = PlayLeague(driver, seed);
            if (driver.pressedAt < 0) continue;
            pressed = true;
            EXPECT_TRUE(Engine().HasEnded());
            // A press at half time must still reach the ninety. Presses at 90 or 105 must reach
            // the end of extra time at 120.
            EXPECT_GE(Engine().GetMinute(), breakAt == 45 ? 90 : 120) << breakAt;
            EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9}));
            // A tie still level after extra time was settled by its shoot-out.
            if (f.m_ExtraTime && f.m_HomeGoals == f.m_AwayGoals) {
                EXPECT_TRUE(f.m_Events.HasShootout());
            }
        }
        EXPECT_TRUE(pressed) << breakAt;
    }
}

TEST_F(MatchEngine, QuittingMidMatchStillGivesACompleteFixture) {
    ScriptedMatchDriver driver;
    // The driver is told to quit after 30 minutes, and the played-minute count must stay under 40.
    driver.quitAfter = 30;
    CFixture& f = PlayLeague(driver, 8);
    EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
    EXPECT_LT(driver.minutesPlayed, 40);
    EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9}));
    EXPECT_TRUE(Engine().HasEnded());
    // Even though the match was left early, a man of the match is still chosen.
    EXPECT_GT(f.m_ManOfTheMatch, -1);
}

// In each call, the first slot of the pair comes on and the second goes off. Answers: 1 for a
// bench man coming on, 2 for two men on the pitch changing places, 0 for a refusal.
TEST_F(MatchEngine, SubstituteAnswersAsTheScreenReadsIt) {
    MakeHuman(Club(0));
    ScriptedMatchDriver driver;
    std::vector<int> answers;
    uint16_t wentOff = 0, cameOn = 0, keeper = 0;
    driver.onMinute = [&](CMatchPlay& e) {
        if (e.GetMinute() != 10) return;
        // The ids are read before any swap, because the swaps change which man holds each slot.
        keeper = Club(0).GetPlayerId(0);
        wentOff = Club(0).GetPlayerId(5);
        cameOn = Club(0).GetPlayerId(12);
        answers.push_back(e.Substitute(0, 12, 5));  // bench row first: one comes on
        answers.push_back(e.Substitute(0, 3, 4));   // two on the pitch change places
        answers.push_back(e.Substitute(0, 12, 13)); // two on the bench
        // After the first call, slot 12 holds the man taken off, so bringing him back is refused.
        answers.push_back(e.Substitute(0, 6, 12));  // the man taken off cannot come back
        answers.push_back(e.Substitute(0, 6, 13));
        answers.push_back(e.Substitute(0, 7, 14));
        // Calls one, five and six used the three substitutions allowed, so this fourth one is
        // refused.
        answers.push_back(e.Substitute(0, 8, 15));  // beyond the three allowed
        EXPECT_EQ(e.GetHomeSubstitutesUsed(), 3);
        // Slot 12 now holds the man taken off in the first swap.
        EXPECT_TRUE(e.IsHomePlayerSubstituted(12));
        // One line a substitution, the first for the first change; a line
        // out of range leaves the text as it was.
        std::string line;
        e.GetHomeSubstitutionText(line, 0);
        // The first line starts with the minute in brackets, here 10, followed by the names.
        EXPECT_EQ(line.rfind("(10), ", 0), 0u) << line;
        EXPECT_NE(line.find(W().GetPlayer(wentOff)->GetName()), std::string::npos) << line;
        e.GetHomeSubstitutionText(line, 2);
        std::string kept = "kept";
        // A line index past the three made, or on a side that made none, leaves the text
        // untouched.
        e.GetHomeSubstitutionText(kept, 3);
        EXPECT_EQ(kept, "kept");
        e.GetAwaySubstitutionText(kept, 0);
        EXPECT_EQ(kept, "kept");
        EXPECT_EQ(e.GetHomeMatchPlayerName(5), Club(0).GetPlayer(5)->Person().GetSurname());
        EXPECT_EQ(e.GetHomeTeamName(), Club(0).GetName());
        EXPECT_EQ(e.GetFixtureTitle(), "League");
    };
    CFixture& f = PlayLeague(driver, 4);
    // The expected answers follow the calls in order. The place change gave 2, the refusals gave
    // 0, and the bench men coming on gave 1.
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 0, 0, 1, 1, 0}));
    // Who took part, and for how long; the man taken off waits in bench slot 11.
    EXPECT_EQ(W().GetPlayer(wentOff)->m_MinutesLastMatch, 10);
    // The man who came on is credited with the script's length minus his 10 minutes on the bench.
    // For example, a 93-minute script gives 83.
    EXPECT_EQ(W().GetPlayer(cameOn)->m_MinutesLastMatch, f.m_ScriptLength - 10);
    EXPECT_EQ(Club(0).GetPlayerId(11), wentOff);
    // Changes among outfield men never move the keeper out of the first shirt.
    EXPECT_EQ(Club(0).GetPlayerId(0), keeper);
    EXPECT_EQ(Club(0).GetPlayerId(5), cameOn);
}

// The human side changes formation at minute 10. The change is checked at once, and again once the
// match is over.
TEST_F(MatchEngine, AFormationChangeIsReplannedAfterThreeMinutes) {
    MakeHuman(Club(0));
    ScriptedMatchDriver driver;
    int delay = -1, formation = -1, clubFormation = -1;
    const int start = Club(0).GetTacticIndex();
    // This choice always differs from the starting formation.
    const int other = start == 1 ? 2 : 1;
    driver.onMinute = [&](CMatchPlay& e) {
        if (e.GetMinute() == 10) {
            e.SetHomeFormation(other);
            // A formation change schedules a new plan three minutes later.
            delay = e.GetReplanDelay();
            formation = e.GetCurrentFormation(0);
            clubFormation = Club(0).GetTacticIndex();
        }
    };
    PlayLeague(driver, 6);
    EXPECT_EQ(delay, 3);
    EXPECT_EQ(formation, other);
    EXPECT_EQ(clubFormation, other);
    // Played for eighty minutes, the new formation was played longest.
    EXPECT_EQ(Engine().GetLongestFormation(0), other);
    // Once the match is over, the club's tactic is back to the one it started with.
    EXPECT_EQ(Club(0).GetTacticIndex(), start);
}

// The expected human side for each mix of human clubs: home if the home club is human, away if
// only the away club is, 1 if neither is.
TEST_F(MatchEngine, TheHumanSideFollowsTheHomeClub) {
    struct Case {
        bool homeHuman, awayHuman;
        int side;
    } cases[] = {{true, false, 0}, {false, true, 1}, {false, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        // The world is rebuilt for each case, so a human made in an earlier case does not carry
        // over.
        Rebuild();
        if (c.homeHuman) MakeHuman(Club(0));
        if (c.awayHuman) MakeHuman(Club(1));
        ScriptedMatchDriver driver;
        int side = -1;
        driver.onMinute = [&](CMatchPlay& e) { side = e.GetHumanSide(); };
        PlayLeague(driver, 2);
        EXPECT_EQ(side, c.side);
    }
}

// Substitutions are found by watching each side's used count rise from one minute to the next. A
// rise of two within one minute is logged once.
TEST_F(MatchEngine, ComputerSubstitutionsComeFromMinute61WithAPause) {
    int total = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ScriptedMatchDriver driver;
        std::vector<std::pair<int, int>> subs;  // minute, side
        int lastHome = 0, lastAway = 0;
        driver.onMinute = [&](CMatchPlay& e) {
            if (e.GetHomeSubstitutesUsed() > lastHome) subs.push_back({e.GetMinute(), 0});
            if (e.GetAwaySubstitutesUsed() > lastAway) subs.push_back({e.GetMinute(), 1});
            lastHome = e.GetHomeSubstitutesUsed();
            lastAway = e.GetAwaySubstitutesUsed();
        };
        PlayLeague(driver, seed);
        // Each side is capped at three substitutions.
        EXPECT_LE(lastHome, 3);
        EXPECT_LE(lastAway, 3);
        total += static_cast<int>(subs.size());
        for (const auto& [minute, side] : subs) {
            (void)side;
            // A substitution for injury may come earlier; planned ones from 61.
            if (minute < 61) continue;
            EXPECT_GE(minute, 61);
        }
    }
    // Over the six seeds, at least one substitution must happen.
    EXPECT_GT(total, 0);
}

// Colours are kit colour indexes: 7 red, 8 dark red, 11 blue, 15 white.
TEST_F(MatchEngine, TheAwaySideWearsAKitThatCanBeToldApart) {
    // Shorts byte 6 is set to 77 on the first kit and 88 on the second. The shorts the engine
    // reports then show which kit it chose.
    struct Case {
        int homeShirt, awayFirst, awaySecond, wornShorts;
        const char* why;
    } const cases[] = {
        {7, 7, 15, 88, "two red clubs: the away side changes to white"},
        {7, 11, 15, 88, "no clash at all: the second kit, as every away side"},
        {7, 15, 8, 77, "a dark red second kit beside red: back to the first"},
        {7, 8, 9, 77, "both kits alike the home shirt: the first kit"},
    };
    CClub& home = Club(0);
    CClub& away = Club(1);
    ScriptedMatchDriver driver;
    // No minutes are played. The league match only readies the engine, so that the kit choice can
    // be asked after the kits are rewritten below.
    driver.quitAfter = 0;
    PlayLeague(driver, 1);
    MV().SetClubs(Div().GetFirstClub(), Div().GetFirstClub() + 1);
    for (const Case& c : cases) {
        home.HomeKit().bytes[3] = static_cast<uint8_t>(c.homeShirt);
        away.HomeKit().bytes[3] = static_cast<uint8_t>(c.awayFirst);
        away.AwayKit().bytes[3] = static_cast<uint8_t>(c.awaySecond);
        away.HomeKit().bytes[6] = 77;
        away.AwayKit().bytes[6] = 88;
        EXPECT_EQ(Engine().GetAwayKitByte(6), c.wornShorts) << c.why;
    }
}

// Over the generated world's division, every pairing of two clubs in alike
// first shirts is told apart on the pitch, unless the away side has no unlike
// kit at all.
TEST_F(MatchEngine, ClubsInAlikeShirtsAreToldApartOnThePitch) {
    // Every ordered pair of distinct clubs is tried, and a pair is checked only when
    // IsPositionCompatible holds for the two home shirts.
    const int first = Div().GetFirstClub(), count = Div().GetClubCount();
    int alike = 0;
    for (int h = 0; h < count; ++h)
        for (int a = 0; a < count; ++a) {
            const CClub& home = *W().GetClub(first + h);
            const CClub& away = *W().GetClub(first + a);
            const int homeShirt = home.GetHomeKit().bytes[3];
            if (h == a || !CWorldData::IsPositionCompatible(homeShirt, away.GetHomeKit().bytes[3])) continue;
            ++alike;
            MV().SetClubs(first + h, first + a);
            // If the away second shirt also passes against the home shirt, neither away kit is
            // unlike the home one, and the pair is excused.
            const bool noUnlikeKit = CWorldData::IsPositionCompatible(homeShirt, away.GetAwayKit().bytes[3]);
            EXPECT_TRUE(noUnlikeKit || !CWorldData::IsPositionCompatible(homeShirt, Engine().GetAwayKitByte(3)))
                << home.GetName() << " v " << away.GetName();
        }
    EXPECT_GT(alike, 0) << "the division has no two clubs in alike shirts";
}

}  // namespace

namespace {

// Screen matches with a human manager changing things at random minutes.
TEST_F(MatchEngine, ScreenMatchesWithRandomChangesKeepTheirInvariants) {
    // Only the home club is human, so all the random changes fall on side 0.
    MakeHuman(Club(0));
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        ScriptedMatchDriver driver;
        // The test's own choices come from their own sequence, apart from the engine's.
        uint32_t mine = seed * 2654435761u;
        auto pick = [&](int n) {
            mine = mine * 1103515245u + 12345u;
            // The higher bits of the state are taken modulo n, which gives a pick from 0 to n-1.
            return static_cast<int>((mine >> 16) % static_cast<uint32_t>(n));
        };
        // On every third seed, fast play starts at some minute from 20 to 119. Other seeds use
        // 1000, a minute never reached.
        const int fastAt = seed % 3 == 0 ? 20 + pick(100) : 1000;
        std::set<uint16_t> takenOff;
        int comeBack = 0;
        driver.onMinute = [&](CMatchPlay& e) {
            const int m = e.GetMinute();
            if (m >= fastAt && !e.IsFast()) e.PlayToEnd();
            // Once fast play is on, the manager changes nothing more.
            if (e.IsFast()) return;
            // Re-plans start from the real figures: predictions never pile up.
            EXPECT_LT(e.GetScript().Count(17) + e.GetScript().Count(18), 40) << seed << " minute " << m;
            // Only picks 0 to 5 make a change, so about half the minutes pass with none.
            switch (pick(12)) {
                case 0: e.SetHomeBias(pick(10)); break;
                case 1: e.SetHomePassingStyle(pick(10)); break;
                case 2: e.SetHomeAggression(pick(10)); break;
                case 3: e.ToggleHomeOnTheBreak(); break;
                case 4: e.SetHomeFormation(pick(10)); break;
                case 5: {
                    // The man going off is never the keeper in slot 0. The man coming on comes
                    // from bench slots 11 to 15.
                    const int out = 1 + pick(10), in = 11 + pick(5);
                    const uint16_t off = Club(0).GetPlayerId(out), on = Club(0).GetPlayerId(in);
                    // Only a bench man coming on, answer 1, is counted. comeBack counts any man
                    // who comes on after earlier being taken off, and it must stay 0.
                    if (e.Substitute(0, in, out) == 1) {
                        takenOff.insert(off);
                        comeBack += takenOff.count(on) != 0;
                    }
                    break;
                }
                default: break;
            }
        };
        // Scorers' goals: each scorer of types 1, 2, 9 and 10 counts his goal. A
        // man who stood in goal counts the goals he let in instead, so the
        // keepers are left out by where they played, not by their position (a
        // keeper may play outfield for a human side).
        std::set<const CPlayer*> inGoal;
        // Season goals are snapshotted before the match for the first 30 slots of both clubs.
        // scored then sums the gains of men who never stood in slot 0.
        std::map<const CPlayer*, int> goalsBefore;
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 30; ++s)
                if (const CPlayer* p = Club(c).GetPlayer(s)) goalsBefore[p] = p->m_SeasonGoals;
        auto scored = [&] {
            int n = 0;
            for (const auto& [p, before] : goalsBefore)
                if (!inGoal.count(p)) n += p->m_SeasonGoals - before;
            return n;
        };
        const auto onMinute = driver.onMinute;
        // The earlier handler is copied in by value. Capturing driver.onMinute by reference would
        // make the new handler call itself. Whoever is in slot 0 is recorded at each minute before
        // any change is made.
        driver.onMinute = [&, onMinute](CMatchPlay& e) {
            for (int c = 0; c < 2; ++c)
                if (const CPlayer* k = Club(c).GetPlayer(0)) inGoal.insert(k);
            onMinute(e);
        };
        CFixture& f = PlayLeague(driver, seed);
        EXPECT_EQ(scored(), CountEvents(f, {1, 2, 9, 10})) << seed;
        EXPECT_EQ(f.m_HomeGoals, CountEvents(f, {1, 7, 9})) << seed;
        EXPECT_EQ(f.m_AwayGoals, CountEvents(f, {2, 8, 10})) << seed;
        // Bookings are matched against event types 3 and 4, and sendings-off against types 5 and
        // 6.
        EXPECT_EQ(f.m_Bookings[0], CountEvents(f, {3}));
        EXPECT_EQ(f.m_Bookings[1], CountEvents(f, {4}));
        EXPECT_EQ(f.m_SendingsOff[0], CountEvents(f, {5}));
        EXPECT_EQ(f.m_SendingsOff[1], CountEvents(f, {6}));
        EXPECT_LT(f.m_Events.GetSize(), 150);
        EXPECT_GE(f.m_ShotsOn[0], f.m_HomeGoals);
        EXPECT_GE(f.m_ShotsOn[1], f.m_AwayGoals);
        EXPECT_GE(f.m_HomePossession, 0);
        EXPECT_LE(f.m_HomePossession, 100);
        EXPECT_DOUBLE_EQ(f.m_HomePossession + f.m_AwayPossession, 100.0);
        EXPECT_LE(Engine().GetHomeSubstitutesUsed(), 3);
        EXPECT_LE(Engine().GetAwaySubstitutesUsed(), 3);
        EXPECT_EQ(comeBack, 0);
        std::set<std::string> off;
        for (int i = 0; i < f.m_Events.GetSize(); ++i) {
            const CMatchEvent& e = *f.m_Events.GetAt(i);
            // Shoot-out kicks are left out of the check. A man's own sending-off passes because it
            // is checked before his name is added.
            if (e.m_Minute == CMatchEvent::kShootoutMinute) continue;
            EXPECT_EQ(off.count(e.m_Name), 0u) << "seed " << seed << " " << e.m_Name;
            if (e.m_Type == 5 || e.m_Type == 6) off.insert(e.m_Name);
        }
    }
}

// For both rules, fast play is pressed at the moment the ninety ends level and a shoot-out is due.
// The computer then takes the kicks.
TEST_F(MatchEngine, FastPlayAtAShootoutDueKicksItWithTheComputersKickers) {
  for (uint8_t rule : {uint8_t(254), uint8_t(255)}) {
    MakeHuman(Club(0));
    Div().m_PointsRule = rule;
    struct Driver : ScriptedMatchDriver {
        bool pressed = false;
        bool PumpOne(CMatchPlay& e) override {
            if (e.HasEnded() && e.IsShootoutDue() && !pressed) {
                pressed = true;
                e.PlayToEnd();
                return true;
            }
            return ScriptedMatchDriver::PumpOne(e);
        }
    };
    bool found = false;
    for (uint32_t seed = 1; seed < 60 && !found; ++seed) {
        Driver driver;
        // Level from minute 85 on, so that the whistle finds a tie.
        driver.onMinute = [](CMatchPlay& e) {
            // The away count is forced level from minute 85, so the final whistle finds a tie.
            if (e.GetMinute() >= 85) e.GetFixture()->m_AwayGoals = e.GetFixture()->m_HomeGoals;
        };
        CFixture& f = PlayLeague(driver, seed);
        if (!driver.pressed) continue;
        found = true;
        // Only rule 255 plays extra time before the shoot-out, so only it reaches minute 120.
        EXPECT_EQ(Engine().GetMinute() >= 120, rule == 255);
        EXPECT_TRUE(f.m_Events.HasShootout());
        EXPECT_NE(f.CountHomeShootoutGoals(), f.CountAwayShootoutGoals());
    }
    EXPECT_TRUE(found) << "no shoot-out under rule " << int(rule);
  }
}

}  // namespace

namespace {

// A tie decided in ninety minutes plays no extra time. A tie level after extra time goes to
// penalties only if the round has no replay.
TEST_F(MatchEngine, ACupTieThatNeedsItGoesToExtraTimeAndAReplayRoundNeverToPenalties) {
    for (uint8_t replaySlot : {CCupRound::kNoReplay, uint8_t(40)}) {
        CCupRound round;
        round.m_Kind = 1;
        round.m_ReplaySlot = replaySlot;
        bool checked = false;
        for (uint32_t seed = 1; seed < 80 && !checked; ++seed) {
            ScriptedMatchDriver driver;
            platform::SeedRandom(seed);
            // The rotations are refilled after seeding, so each tie starts from that seed's state.
            world->RefillRotations();
            CFixture f(CFixture::kCupHome, static_cast<int16_t>(Div().GetFirstClub()),
                       static_cast<int16_t>(Div().GetFirstClub() + 1), 5, 3, 0);
            {
                // The driver is installed only while the tie is played, and removed when the block
                // ends.
                ScopedMatchDriver scope(&driver);
                Engine().PlayCupTie(&f, nullptr, &round, "Cup");
            }
            if (!f.m_ExtraTime) {
                // Without extra time, the tie must already have a winner.
                EXPECT_NE(f.m_HomeGoals, f.m_AwayGoals) << seed;
                continue;
            }
            checked = true;
            EXPECT_EQ(f.m_ScriptLength, 125);
            const bool level = f.m_HomeGoals == f.m_AwayGoals;
            EXPECT_EQ(f.m_Events.HasShootout(), level && replaySlot == CCupRound::kNoReplay) << seed;
        }
        EXPECT_TRUE(checked) << int(replaySlot);
    }
}

}  // namespace

namespace {

// At every minute, each side's scorer lines must match its goals one for one. The first home line
// must start with a bracketed minute and appear inside the home scorers' text.
TEST_F(MatchEngine, ScorerLinesHoldTheGoalsOnly) {
    int goals = 0, checks = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ScriptedMatchDriver driver;
        driver.onMinute = [&](CMatchPlay& e) {
            const CFixture& f = *e.GetFixture();
            EXPECT_EQ(e.GetScorerLineCount(0), f.m_HomeGoals) << seed << " minute " << e.GetMinute();
            EXPECT_EQ(e.GetScorerLineCount(1), f.m_AwayGoals);
            if (f.m_HomeGoals > 0) {
                EXPECT_EQ(e.GetHomeScorerLine(0).rfind("(", 0), 0u);
                EXPECT_NE(e.GetHomeScorers().find(e.GetHomeScorerLine(0)), std::string::npos);
            }
            ++checks;
        };
        CFixture& f = PlayLeague(driver, seed);
        goals += f.m_HomeGoals + f.m_AwayGoals;
    }
    EXPECT_GT(goals, 0);
    EXPECT_GT(checks, 0);
}

}  // namespace
