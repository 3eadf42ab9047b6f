/*
 * Exercises a player's life in the fixture's club: match figures under form, injury, morale and
 * energy; suspensions and discipline points; healing and injuries; retirement with regeneration in
 * place; popularity bands; transfer fees; loans; and season rollover. Make gives each player fixed
 * ability, age, contract, morale and energy and adds him to the club's squad last. Injure attaches
 * a fresh injury from the world's list by index, and an injury index of -1 means none.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "support/clubs_world.h"
#include "support/test_env.h"

namespace {

class PlayerLife : public clubtest::PeopleWorld {
protected:
    CPlayer& Make(int ability = 60, int age = 25) {
        // Generate runs before the person and condition setters, so the fixed wage, contract,
        // morale, weeks and energy replace anything generation left.
        const uint16_t id = AddPlayer(2, 1000);
        CPlayer& p = *world.GetPlayer(id);
        p.m_Football.Generate(age, 2, static_cast<uint8_t>(ability));
        p.m_Person.Set("T", "Tester", static_cast<uint8_t>(age), 1);
        p.m_Person.SetWeeklyWage(1000);
        p.m_Person.SetContractYears(3);
        p.m_Person.SetMorale(70);
        p.m_Person.SetWeeksAtClub(20);
        p.m_Football.m_Energy = 90;
        Club().AddPlayerToSquad(id);
        return p;
    }
    void Injure(CPlayer& p, uint8_t severity, uint8_t time = 3) {
        // The injury is stored only as an index into the world's injury list, so later severity
        // changes go through that list.
        p.m_Injury = world.GetInjuryList().NewInjury();
        CInjury& in = *world.GetInjuryList().GetAt(p.m_Injury);
        in.m_Severity = severity;
        in.m_TimeLeft = time;
        in.m_Kind = 5;
    }
};

TEST_F(PlayerLife, EffectiveSkillsFollowFormInjuryMoraleAndCondition) {
    CPlayer& p = Make(60);
    const int base = p.GetAbility();
    p.m_Football.m_Rating.Init(p.GetAbility());
    // With the rating initialised at his ability and no injury, the match ability is the bare
    // ability.
    EXPECT_EQ(p.GetMatchAbility(), base);
    Injure(p, 50);
    // The expected figure scales by the remaining health and rounds half up by truncating x + 0.5.
    // For example, a base of 61 at severity 50 gives 30.5 + 0.5 = 31.
    EXPECT_EQ(p.GetMatchAbility(), static_cast<int>(base * 0.5 + 0.5));
    world.GetInjuryList().GetAt(p.m_Injury)->m_Severity = 100;
    for (int v : {p.GetMatchAbility(), p.GetMatchGoalkeeping(), p.GetMatchDefending(), p.GetMatchMidfield(),
                  p.GetMatchSkill68(), p.GetMatchAttacking()})
        EXPECT_EQ(v, 0);
    p.m_Injury = -1;
    p.m_Football.m_Energy = 60;
    // Energy 60 alone, with no injury, is expected to scale the figure by 0.9, so a base of 60
    // gives 54.
    EXPECT_EQ(p.GetMatchAbility(), static_cast<int>(base * 0.9 + 0.5));

    // A figure far beyond a byte is clamped, not wrapped.
    CPlayer& star = Make(99);
    star.m_Football.m_Ability = 99;
    star.m_Football.m_Rating.Init(99);
    star.m_Person.SetMorale(95);
    EXPECT_EQ(star.GetMatchAbility(), 99);
    star.m_Football.m_Ability = 10;  // ratings of 99 over an ability of 10: a form factor of 9.9
    // Ratings of 99 over an ability of 10 would give far more than a byte, and the expected 99
    // shows the figure is capped there.
    EXPECT_EQ(star.GetMatchAbility(), 99);
    star.m_Football.m_Ability = 8;
    star.m_Football.m_Rating.Init(8);
    star.m_Person.SetMorale(50);
    // An ability of 8 with an equal rating and morale 50 is expected to come out at 10, a floor
    // above the raw ability.
    EXPECT_EQ(star.GetMatchAbility(), 10);
}

// The side's set-up reads a player's figures together: each must be the one
// asked for alone, whatever his form, injury, morale and energy.
TEST_F(PlayerLife, FiguresTogetherAreTheFiguresAlone) {
    // A severity of -1 means no injury. The rows cover severities 0, 30, 50, 99 and 100 and both
    // ends of morale and energy.
    struct Case {
        int rating, severity, morale, energy;
    } cases[] = {
        {60, -1, 50, 90}, {75, -1, 95, 90}, {40, -1, 20, 60}, {60, 50, 95, 60},
        {90, 99, 20, 90}, {60, 100, 50, 90}, {99, 0, 91, 69}, {10, 30, 24, 70},
    };
    for (const Case& c : cases) {
        CPlayer& p = Make(60);
        // Heading and shooting are given distinct values so that figures reading different skills
        // cannot agree by accident.
        p.m_Football.m_Heading = 77;
        p.m_Football.m_Shooting = 41;
        p.m_Football.m_Rating.Init(static_cast<uint8_t>(c.rating));
        if (c.severity >= 0) Injure(p, static_cast<uint8_t>(c.severity));
        p.m_Person.SetMorale(static_cast<uint8_t>(c.morale));
        p.m_Football.m_Energy = static_cast<uint8_t>(c.energy);
        const CPlayer::MatchFigures f = p.GetMatchFigures();
        EXPECT_EQ(f.ability, p.GetMatchAbility()) << c.rating << " " << c.severity;
        EXPECT_EQ(f.defending, p.GetMatchDefending()) << c.rating << " " << c.severity;
        EXPECT_EQ(f.midfield, p.GetMatchMidfield()) << c.rating << " " << c.severity;
        EXPECT_EQ(f.skill68, p.GetMatchSkill68()) << c.rating << " " << c.severity;
        EXPECT_EQ(f.attacking, p.GetMatchAttacking()) << c.rating << " " << c.severity;
    }
}

TEST_F(PlayerLife, SuspensionsDoubleOnlyWhenRepeated) {
    CPlayer& p = Make();
    // A first suspension of the season keeps its length. A second one, with no red card in
    // between, comes out doubled: 2 becomes 4.
    p.Suspend(1, Club());
    EXPECT_EQ(p.m_Suspension, 1);  // first of the season
    p.m_Suspension = 0;
    p.Suspend(2, Club());
    EXPECT_EQ(p.m_Suspension, 4);  // the second without a red card doubles
    CPlayer& red = Make();
    red.SendOff(Club());
    // After a sending-off the next suspension of 1 is not doubled.
    red.Suspend(1, Club());
    EXPECT_EQ(red.m_Suspension, 1);
    EXPECT_FALSE(red.IsAvailable());
    // Suspended but fit: not picked, yet able to play.
    CPlayer& q = Make();
    q.m_Suspension = 1;
    EXPECT_FALSE(q.IsAvailable());
    EXPECT_TRUE(q.CanPlay());
    // The division's newspaper keeps one of the two banned players.
    const int banned = Club().GetDivision()->m_NewsPaperEvents.m_SuspendedPlayer;
    EXPECT_TRUE(banned == world.FindPlayerIndex(&p) || banned == world.FindPlayerIndex(&red)) << banned;
}

TEST_F(PlayerLife, TwentyFivePointsAndARedCardMeanThreeMatches) {
    CPlayer& p = Make(60);
    p.m_DisciplinePoints = 19;
    p.SendOff(Club());
    // The sending-off adds 6 points to the 19 already held, reaching 25.
    EXPECT_EQ(p.m_DisciplinePoints, 25);
    p.UpdateAfterMatch(Club(), 60);
    // After the match the 25 points turn into a three-match ban, leave 3 points behind and reset
    // the match status to 0.
    EXPECT_EQ(p.m_Suspension, 3);
    EXPECT_EQ(p.m_DisciplinePoints, 3);
    EXPECT_EQ(p.m_MatchStatus, 0);
}

TEST_F(PlayerLife, HealingLiftsMorale) {
    struct Case {
        int morale, after;
    } cases[] = {{85, 99}, {60, 80}};
    // An injury with one week left heals on the next Update and lifts morale by 20, capped at 99:
    // 85 + 20 = 105 becomes 99, while 60 rises to 80.
    for (const auto& c : cases) {
        CPlayer& p = Make();
        Injure(p, 100, 1);
        p.m_Person.SetMorale(static_cast<uint8_t>(c.morale));
        p.Update(Club(), Club().IsHumanManaged(), false, false);
        EXPECT_EQ(p.m_Injury, -1);
        EXPECT_EQ(p.m_Person.GetMorale(), c.after);
    }
}

TEST_F(PlayerLife, InjuriesNeedAFreePlayerAndHealNow) {
    CPlayer& p = Make();
    p.m_Person.SetMorale(50);
    // Injuring a free player succeeds and costs 20 morale, from 50 to 30.
    EXPECT_TRUE(p.Injure(Club(), 4));
    EXPECT_EQ(p.m_Person.GetMorale(), 30);
    world.GetInjuryList().GetAt(p.m_Injury)->m_Severity = 100;
    // A player already injured cannot be injured again.
    EXPECT_FALSE(p.Injure(Club(), 4));
    EXPECT_GT(p.GetInjuryTimeEstimate(), 0);
    // HealNow clears the injury index and is expected to give back the 20 morale, returning to 50.
    p.HealNow();
    EXPECT_EQ(p.m_Injury, -1);
    EXPECT_EQ(p.m_Person.GetMorale(), 50);
}

// Four hundred players aged 33 on one-year contracts, each with a contract clause, reach the end
// of the season. Those regenerated are recognised by an age of at most 20, and each must be at
// least 18, keep the same list index and lose the clause. Between 60% and 80% are expected to
// retire.
TEST_F(PlayerLife, OldComputerPlayersRetireAndAreRegeneratedInPlace) {
    int retired = 0;
    const int n = 400;
    for (int k = 0; k < n; ++k) {
        CPlayer& p = Make(60, 33);
        const int index = world.GetPlayerList().FindIndex(&p);
        world.GetContractClauseList().Add(static_cast<uint32_t>(index), 10, 1);
        p.m_Person.SetContractYears(1);
        p.EndSeason(Club());
        if (p.GetAge() <= 20) {
            ++retired;
            EXPECT_GE(p.GetAge(), 18);
            EXPECT_EQ(world.GetPlayerList().FindIndex(&p), index);
            // No clause follows the old player to the new one.
            EXPECT_EQ(world.GetContractClauseList().Find(static_cast<uint32_t>(index)), nullptr);
        }
        // Each player leaves the squad after his check, so the squad does not grow across the 400
        // iterations.
        Club().RemoveFromSquad(Club().FindSlotOfPlayer(static_cast<uint16_t>(index)));
    }
    EXPECT_GT(retired, n * 6 / 10);
    EXPECT_LT(retired, n * 8 / 10);
}

// The popularity bands a club's players are measured by follow its
// division's strength, not the division's place in its country: a weak
// country's top division is classed like another country's third.
TEST_F(PlayerLife, BandsFollowTheDivisionsStrengthNotItsPlace) {
    // AddDivision(0) must leave the existing top division in place, and the test then drives only
    // its strength index.
    CDivision& top = *Club().GetDivision();
    Club().GetCountry()->AddDivision(0);
    ASSERT_EQ(Club().GetCountry()->GetDivision(0), &top);
    top.m_StrengthIndex = 2;
    CPopularity& row = *world.GetPopularityList().GetAt(Club().GetPopularityIndex());
    row.m_AbilityBase = {75, 65, 55, 45};
    row.m_AbilitySpread = {10, 10, 10, 10};
    row.m_BandA = {75, 65, 55, 45};
    row.m_BandB = {15, 15, 15, 15};
    row.m_Regeneration = {20, 20, 20, 20};

    // Joining: an ability the third class takes and the first refuses.
    int between = -1;
    // The search stops at the lowest ability from 10 to 99 that class 2 accepts and class 0
    // refuses. The assert fails if the four-class row has no such ability.
    for (int a = 10; a <= 99 && between < 0; ++a)
        if (row.FitsAbility(static_cast<uint8_t>(a), 2) && !row.FitsAbility(static_cast<uint8_t>(a), 0)) between = a;
    ASSERT_GE(between, 0);
    CPlayer& p = Make(60);
    p.m_Football.m_Ability = static_cast<uint8_t>(between);
    EXPECT_TRUE(p.FitsClub(Club()));
    top.m_StrengthIndex = 0;
    // FitsClub reads the division's strength index. With the same ability and the same division,
    // changing the index from 2 to 0 turns acceptance into refusal.
    EXPECT_FALSE(p.FitsClub(Club()));
    top.m_StrengthIndex = 2;

    // Regeneration: with the squad short of good players, the newcomer is
    // made at the class's upper bound (his youth lowers it somewhat).
    auto range = [&](uint8_t strength) {
        top.m_StrengthIndex = strength;
        // Reseeding with the same value for each strength gives both runs the same draws, so only
        // the strength index differs between them.
        platform::SeedRandom(52);
        int lo = 99, hi = 0;
        for (int k = 0; k < 40; ++k) {
            p.Regenerate(Club(), 2);
            lo = std::min<int>(lo, p.GetAbility());
            hi = std::max<int>(hi, p.GetAbility());
        }
        return std::pair{lo, hi};
    };
    const auto [lo2, hi2] = range(2);
    const auto [lo0, hi0] = range(0);
    EXPECT_LE(hi2, row.GetAbilityUpperBound(2));
    // Every newcomer at strength 0 is expected to be stronger than any newcomer at strength 2.
    EXPECT_GT(lo0, hi2);
}

TEST_F(PlayerLife, ListedPlayersCostAboutTheirPrice) {
    CPlayer& p = Make(80);
    const CCountry& c = *world.GetCountry(1);
    // The asking price is set to a third of the minimum fee after its years factor, so the listed
    // price rather than the minimum decides the fee.
    const double fee = p.YearsFactor(p.m_Football.GetMinimumFee(p.GetAge(), p.m_Person.GetTemperament(), MoneyScaleOf(&c)));
    p.m_AskingPrice = fee / 3;
    for (int k = 0; k < 30; ++k) {
        const double f = p.GetTransferFee(c);
        // Each of the 30 draws must lie within 10% and then a further 5% of the asking price on
        // either side.
        EXPECT_GE(f, p.m_AskingPrice * 0.9 * 0.95);
        EXPECT_LE(f, p.m_AskingPrice * 1.1 * 1.05);
    }
    p.m_Person.SetContractYears(1);
    p.m_Person.SetStatus(CPerson::kStatusRenewalAgreed);
    // With one contract year left, an agreed renewal keeps the full figure of 100, and without it
    // the figure drops to 90.
    EXPECT_EQ(p.YearsFactor(100), 100);
    p.m_Person.SetStatus(0);
    EXPECT_EQ(p.YearsFactor(100), 90);
    p.m_Person.SetContractYears(0);
    EXPECT_EQ(p.GetTransferFee(c), 0.0);  // a free agent costs nothing
}

TEST_F(PlayerLife, LoansEndAfterTheirWeeks) {
    CPlayer& p = Make();
    // A loan of 8 weeks reports false for each of the first seven weeks, ends on the eighth, and
    // the player is then no longer on loan.
    p.StartLoan(1, 8);
    EXPECT_TRUE(p.IsOnLoan());
    for (int w = 1; w < 8; ++w) EXPECT_FALSE(p.LoanWeekPasses());
    EXPECT_TRUE(p.LoanWeekPasses());
    EXPECT_FALSE(p.IsOnLoan());
}

TEST_F(PlayerLife, NewSeasonRollsTheCountersOver) {
    CPlayer& p = Make();
    p.m_SeasonAppearances = 30;
    p.m_SeasonGoals = 12;
    p.m_DisciplinePoints = 10;
    // StartNewSeason copies appearances and goals into the last-season fields, zeroes goals and
    // discipline points, and leaves fitness at 81 or more.
    p.StartNewSeason();
    EXPECT_EQ(p.m_LastSeasonAppearances, 30);
    EXPECT_EQ(p.m_LastSeasonGoals, 12);
    EXPECT_EQ(p.m_SeasonGoals, 0);
    EXPECT_EQ(p.m_DisciplinePoints, 0);
    EXPECT_GE(p.m_Football.m_Fitness, 81);
}

}  // namespace
