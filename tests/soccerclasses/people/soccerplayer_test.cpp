/*
 * Tests the footballing part of a player against tables built in the fixture. There are two career
 * paths, the second with half the gain and starting the second group, and 100 skill money rows
 * that rise with ability. The tests cover ability from skills and its rounding, the combined range
 * check and clamp, ratings and knowledge bits, the size and round trip of a saved record,
 * generation by age, and development and training. They also cover condition and recovery, value
 * and fee rules, offer checking, contract demands and decline. SetUp installs the tables and seeds
 * the random source, and TearDown uninstalls them and resets the game file channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "soccerclasses/people/soccerplayer.h"
#include "support/people_fixture.h"

namespace {

// Tables built in the test, so each rule sees figures it can predict.
class FootballPart : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 2; ++k) {
            CSoccerPlayerCareerPath p;
            p.m_Weight = 100;
            // Path 0 gains at factor 1.0 and path 1 at 0.5, and both lose at 1.0. Path 1 is the
            // one later tests call a slow career.
            p.m_Gain.fill(k == 0 ? 1.0 : 0.5);
            p.m_Loss.fill(1.0);
            paths.Add(p);
        }
        paths.SetSecondGroupStart(1);
        for (int a = 0; a < 100; ++a) {
            // Row a is built from ability a. At ability 50 the fifth figure is 1000 + 10 × 50 =
            // 1500, the wage base the offer test relies on.
            money.Add(CSkillMoneyValue{100000 + 1000 * a, 2000, 10000, 5000, 1000 + 10 * a, 500, 300, 100});
        }
        InstallPeopleTables(&paths, &money, nullptr);
        // A fixed seed makes every random draw in a test repeat from run to run.
        platform::SeedRandom(4242);
    }
    void TearDown() override {
        // The tables are uninstalled before the fixture's own lists are destroyed, so no installed
        // pointer outlives them.
        InstallPeopleTables(nullptr, nullptr, nullptr);
        ResetGameFileChannel();
    }

    static CSoccerPlayer Flat(int position, int skill) {
        CSoccerPlayer p;
        // Reset runs first, and the position is set before the skills so that RecalculateAbility
        // weighs them by that position.
        p.Reset();
        p.SetPosition(position, false);
        for (uint8_t* s : {&p.m_Handling, &p.m_Tackling, &p.m_Passing, &p.m_Shooting, &p.m_Pace,
                           &p.m_Strength, &p.m_Heading, &p.m_Flair, &p.m_Dribbling})
            *s = static_cast<uint8_t>(skill);
        p.RecalculateAbility();
        // The rating starts at the ability, so form neither raises nor lowers later figures, and
        // fitness and energy start at 90.
        p.m_Rating.Init(p.m_Ability);
        p.m_Fitness = p.m_Energy = 90;
        return p;
    }

    CSoccerPlayerCareerPathList paths;
    CSkillMoneyValueList money;
};

TEST_F(FootballPart, AbilityComesFromTheSkillsByPosition) {
    for (int pos = 0; pos < 4; ++pos) {
        // Equal skills give that same ability at every position, at both ends of the range.
        EXPECT_EQ(Flat(pos, 10).GetAbility(), 10);
        EXPECT_EQ(Flat(pos, 99).GetAbility(), 99);
    }
    CSoccerPlayer keeper = Flat(CSoccerPlayer::kGoalkeeper, 10);
    keeper.m_Handling = 90;
    keeper.RecalculateAbility();
    // A keeper with handling 90 and every other skill at 10 is expected to come out at 74.
    EXPECT_EQ(keeper.GetAbility(), 74);
    // Skills out of range are clamped before they count.
    keeper.m_Handling = 120;
    keeper.RecalculateAbility();
    // The clamp writes back into the skill itself, so handling 120 is stored as 99.
    EXPECT_EQ(keeper.m_Handling, 99);
}

// The ability is worked in whole hundredths; it must round every sum as
// the floating-point formula does, sums on a half included.
TEST_F(FootballPart, AbilityInHundredthsRoundsAsTheFloatingFormula) {
    // A fixed linear congruential generator keeps the 400,000 players reproducible without
    // touching the game's random source.
    uint32_t state = 12345;
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        // The low 8 bits of the state are dropped before the value is reduced modulo n.
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    };
    int halves = 0;
    for (int i = 0; i < 400000; ++i) {
        CSoccerPlayer p;
        p.Reset();
        p.SetPosition(i % 4, false);
        for (uint8_t* s : {&p.m_Handling, &p.m_Tackling, &p.m_Passing, &p.m_Shooting})
            *s = static_cast<uint8_t>(10 + next(90));
        for (uint8_t* s : {&p.m_Pace, &p.m_Strength, &p.m_Heading, &p.m_Flair})
            *s = static_cast<uint8_t>(next(100));
        const double sum = p.AbilitySum();
        // The reference rounds half up by truncating sum + 0.5 and then clamps to 10 to 99. For
        // example, 49.5 becomes 50.
        const int expected = std::clamp(static_cast<int>(sum + 0.5), 10, 99);
        // A sum counts as on a half when its fraction is within 1e-9 of 0.5.
        halves += std::abs(sum - std::floor(sum) - 0.5) < 1e-9;
        p.RecalculateAbility();
        // ASSERT_EQ stops at the first player whose ability disagrees, and reports his position
        // and sum.
        ASSERT_EQ(p.GetAbility(), expected) << "position " << i % 4 << " sum " << sum;
    }
    // The sums on a half, where the floating errors decide, were met.
    EXPECT_GT(halves, 1000);
}

// The four skills are tested for their range together, a byte each in one
// word: every value a skill can hold in every place, beside neighbours that
// are in range, just out of it or far out (a borrow or carry from one byte
// must not hide or fake another's).
TEST_F(FootballPart, SkillsRangeTestAgreesWithEachSkillsOwn) {
    constexpr uint8_t kNeighbours[] = {0, 1, 9, 10, 11, 50, 98, 99, 100, 101, 127, 128, 129, 200, 227, 228, 249};
    auto inRange = [](int v) { return v >= 10 && v <= 99; };
    int tested = 0;
    for (int place = 0; place < 4; ++place)
        for (int v = 0; v < 250; ++v)
            for (uint8_t a : kNeighbours)
                for (uint8_t b : kNeighbours)
                    for (uint8_t c : kNeighbours) {
                        uint8_t s[4];
                        const uint8_t others[3] = {a, b, c};
                        // The value under test goes at place, and the three neighbours fill the
                        // other places in order.
                        for (int i = 0, k = 0; i < 4; ++i) s[i] = i == place ? static_cast<uint8_t>(v) : others[k++];
                        const bool expected = inRange(s[0]) && inRange(s[1]) && inRange(s[2]) && inRange(s[3]);
                        ASSERT_EQ(CSoccerPlayer::SkillsInRange(s[0], s[1], s[2], s[3]), expected)
                            << int(s[0]) << " " << int(s[1]) << " " << int(s[2]) << " " << int(s[3]);
                        ++tested;
                    }
    // The count is 4 places × 250 values × 17³ neighbour triples, which is 4,913,000.
    EXPECT_EQ(tested, 4 * 250 * 17 * 17 * 17);
    // And the clamp behind it: a skill out of range on either side, the
    // others left alone.
    CSoccerPlayer p = Flat(CSoccerPlayer::kDefender, 50);
    p.m_Passing = 9;
    p.m_Shooting = 100;
    // Passing at 9 rises to 10 and shooting at 100 falls to 99, while handling and tackling stay
    // at 50.
    p.ClampSkills();
    EXPECT_EQ(p.m_Handling, 50);
    EXPECT_EQ(p.m_Tackling, 50);
    EXPECT_EQ(p.m_Passing, 10);
    EXPECT_EQ(p.m_Shooting, 99);
}

TEST_F(FootballPart, RatingsAverageAndKnowledgeBits) {
    CPlayerRating r;
    r.Init(10);
    r.Add(15);
    EXPECT_EQ(r.GetLatest(), 15);
    // After Init(10) and Add(15) the latest rating is 15, but the average is still 10.
    EXPECT_EQ(r.GetAverage(), 10);
    CSoccerPlayer p = Flat(2, 50);
    p.SetKnownBy(3);
    p.SetScouted(3);
    p.SetScouted(4);
    p.SetKnownBy(9);  // no such user: nothing
    // A user who knows and has scouted the player reads 3, one who has only scouted reads 2, and
    // one who has done neither reads 0.
    EXPECT_EQ(p.GetKnownState(3), 3);
    EXPECT_EQ(p.GetKnownState(4), 2);
    EXPECT_EQ(p.GetKnownState(0), 0);
    // Only SetKnownBy touches the mask. Scouting adds no bit, and user 9 adds none.
    EXPECT_EQ(p.m_KnownMask, 1 << 3);
}

TEST_F(FootballPart, SavedRecordIs73BytesAndReloadsExactly) {
    CSoccerPlayer p;
    p.Generate(24, CSoccerPlayer::kMidfielder, 70);
    // Progress values such as 0.3333 and 0.1 are not exact binary fractions, so equality after the
    // reload shows they are stored without loss.
    p.m_Progress = {0.125, -0.5, 0.75, 0.3333, 0.1};
    p.m_Rating.Add(77);
    p.SetKnownBy(2);
    std::string path = (testenv::TestFolder() / "fp.bin").string();
    FILE* f = OpenGameFile(path, "wb");
    p.Save(f);
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    // The record's size on disk is checked separately from its content.
    EXPECT_EQ(std::filesystem::file_size(path), 73u);
    CSoccerPlayer q;
    f = OpenGameFile(path, "rb");
    q.Load(f);
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    EXPECT_EQ(q, p);
}

TEST_F(FootballPart, GenerationGivesOutfieldPlayersNoHandling) {
    for (int k = 0; k < 300; ++k) {
        CSoccerPlayer p;
        int pos = k % 4;
        p.Generate(25, static_cast<uint8_t>(pos), static_cast<uint8_t>(10 + k % 90));
        if (pos != 0) {
            // Generated outfield players have handling 10.
            EXPECT_EQ(p.m_Handling, 10);
        }
        EXPECT_GE(p.GetAbility(), 10);
        EXPECT_LE(p.GetAbility(), 99);
        EXPECT_EQ(p.GetPosition(), pos);
        // A goalkeeper is expected to get a career path from the first group, and an outfield
        // player one from the second.
        EXPECT_EQ(pos == 0, paths.IsFirstGroup(p.m_CareerPath));
        // At generation the previous ability equals the new one.
        EXPECT_EQ(p.GetPreviousAbility(), p.GetAbility());
    }
    CSoccerPlayer weak;
    weak.Generate(25, CSoccerPlayer::kGoalkeeper, 10);
    // A keeper generated at ability 10 keeps his other skills at 10, not below.
    EXPECT_EQ(weak.m_Tackling, 10);
    EXPECT_EQ(weak.m_Passing, 10);
}

TEST_F(FootballPart, YoungAndOldAdjustTheSameDraws) {
    for (int seed = 1; seed < 40; ++seed) {
        CSoccerPlayer adult, young, old;
        // Each age starts from the same seed, so the three players draw the same figures before
        // the age adjustment.
        platform::SeedRandom(seed);
        adult.Generate(25, static_cast<uint8_t>(seed % 4), 80);
        platform::SeedRandom(seed);
        young.Generate(19, static_cast<uint8_t>(seed % 4), 80);
        platform::SeedRandom(seed);
        old.Generate(33, static_cast<uint8_t>(seed % 4), 80);
        auto skills = [](const CSoccerPlayer& p) {
            return std::array<int, 4>{p.m_Handling, p.m_Tackling, p.m_Passing, p.m_Shooting};
        };
        for (int i = 0; i < 4; ++i) {
            // A young player keeps 0.8 of the adult's skill, truncated, with a floor of 10. The
            // old one gets 1.2 times, truncated, capped at 99.
            EXPECT_EQ(skills(young)[i], std::max(10, static_cast<int>(0.8 * skills(adult)[i])));
            EXPECT_EQ(skills(old)[i], std::min(99, static_cast<int>(1.2 * skills(adult)[i])));
        }
    }
}

TEST_F(FootballPart, MatchDevelopmentNeedsARatingAtTheClamp) {
    CSoccerPlayer star = Flat(CSoccerPlayer::kAttacker, 95);
    star.m_Progress[0] = 0.7;
    // A star rated 100 at skill 95 gains no progress and no shooting over twenty matches.
    for (int k = 0; k < 20; ++k) star.Develop(25, 100);
    EXPECT_EQ(star.m_Progress[0], 0.7);
    EXPECT_EQ(star.m_Shooting, 95);

    CSoccerPlayer weak = Flat(CSoccerPlayer::kDefender, 15);
    // A weak player rated 1 at skill 15 neither loses progress nor drops below his skill.
    for (int k = 0; k < 20; ++k) weak.Develop(25, 1);
    EXPECT_EQ(weak.m_Progress[0], 0.0);
    EXPECT_EQ(weak.m_Tackling, 15);

    CSoccerPlayer mid = Flat(CSoccerPlayer::kMidfielder, 50);
    // A rating of 99 is taken as 60, ten above his ability of 50. One step of gain moves passing
    // to 51 and leaves 0.2 of general progress.
    mid.Develop(25, 99);  // clamped to 60: one step of gain
    EXPECT_EQ(mid.m_Rating.GetLatest(), 60);
    EXPECT_EQ(mid.m_Passing, 51);
    EXPECT_NEAR(mid.m_Progress[0], 0.2, 1e-9);
    // A rating of 1 is taken as 40, ten below, and the loss of 1.0 takes passing back to 50.
    mid.Develop(25, 1);  // clamped to 40: a loss of 1.0
    EXPECT_EQ(mid.m_Passing, 50);
}

TEST_F(FootballPart, ExactlyEightTenthsMakeOnePoint) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kGoalkeeper, 50);
    // A group gain of exactly 0.8 makes one handling point and leaves nothing in progress slot 1.
    p.DevelopGroup(0.8, 20, 0);
    EXPECT_EQ(p.m_Handling, 51);
    EXPECT_EQ(p.m_Progress[1], 0.0);
}

TEST_F(FootballPart, SlowCareersNeitherSpillNorGrowFlair) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kMidfielder, 50);
    p.m_CareerPath = 1;  // gain factor 0.5
    // After 30 weeks of 3.0 gain on the slow path, passing has grown past 60, while tackling,
    // heading, flair and dribbling have not moved at all.
    for (int k = 0; k < 30; ++k) p.DevelopGroup(3.0, 20, -1);
    EXPECT_GT(p.m_Passing, 60);
    EXPECT_EQ(p.m_Tackling, 50);
    EXPECT_EQ(p.m_Heading, 50);
    EXPECT_EQ(p.m_Flair, 50);
    EXPECT_EQ(p.m_Dribbling, 50);
}

TEST_F(FootballPart, HardFitnessTrainingNeverTakesEnergyBelow30) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kDefender, 50);
    p.m_Training[6] = 40;
    p.m_Energy = 32;
    p.m_Fitness = 98;
    // Energy 32 would fall under 30 from this training, and it is held at 30, while fitness 98
    // rises only as far as 99.
    p.Train(24, 0.5, 0.25);  // intensity 10
    EXPECT_EQ(p.m_Energy, 30);
    EXPECT_EQ(p.m_Fitness, 99);
}

// A week that moves no skill keeps the ability it had; a week that moves any
// skill the ability reads, a pace or strength step included, rates it again.
TEST_F(FootballPart, TrainingRatesTheAbilityWhenAnySkillMoves) {
    struct Case {
        const char* what;
        double progress0, progress3;  // general, passing
        uint8_t paceTicks, strengthTicks;
        int pace, strength, passing, ability;  // after the week
    };
    // A midfielder of 50 with pace 50 and strength 33 sums 49.49: a point of
    // pace (+0.04) or of strength (+0.03) tips him to 50, as passing does.
    const Case cases[] = {
        {"nothing moves", 0.0, 0.0, 0, 0, 50, 33, 50, 49},
        {"a general point", 0.79, 0.0, 0, 0, 50, 33, 51, 50},
        {"a passing point", 0.0, 0.79, 0, 0, 50, 33, 51, 50},
        {"a point of pace", 0.0, 0.0, 7, 0, 51, 33, 50, 50},
        {"a point of strength", 0.0, 0.0, 0, 9, 50, 34, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeding in each case gives every case the same draws, so only the case's progress and
        // ticks differ.
        platform::SeedRandom(7);
        CSoccerPlayer p = Flat(CSoccerPlayer::kMidfielder, 50);
        p.m_CareerPath = 1;  // gain factor 0.5: no spill-over, no flair
        p.m_Pace = 50;
        p.m_Strength = 33;
        // The vector gives the training weight of each slot for this week.
        p.m_Training = {0, 0, 4, 0, 40, 40, 0};
        p.RecalculateAbility();
        // The start of 49 is what the existing note's sum of 49.49 rounds to.
        ASSERT_EQ(p.m_Ability, 49);
        p.m_Progress[0] = c.progress0;
        p.m_Progress[3] = c.progress3;
        p.m_PaceUpTicks = c.paceTicks;
        p.m_StrengthTicks = c.strengthTicks;
        p.Train(18, 0.04, 0.25);
        EXPECT_EQ(p.m_Pace, c.pace);
        EXPECT_EQ(p.m_Strength, c.strength);
        EXPECT_EQ(p.m_Passing, c.passing);
        EXPECT_EQ(p.m_Ability, c.ability);
        CSoccerPlayer rated = p;
        rated.RecalculateAbility();
        // Rating a copy again must give the ability that Train kept, so a week that skips the
        // rating cannot leave a stale ability.
        EXPECT_EQ(rated.m_Ability, p.m_Ability);
    }
}

TEST_F(FootballPart, ConditionAfterMatchesAndRest) {
    struct Case {
        int minutes, bracket;
    } cases[] = {{0, 0}, {20, 0}, {21, 1}, {45, 1}, {46, 2}, {69, 2}, {70, 3},
                 {94, 3}, {95, 4}, {105, 4}, {106, 4}, {107, 5}, {130, 5}};
    // The brackets run 0–20, 21–45, 46–69, 70–94, 95–106 and 107 and more, for brackets 0 to 5.
    for (const auto& c : cases) EXPECT_EQ(CSoccerPlayer::MinutesBracket(c.minutes), c.bracket) << c.minutes;
    CSoccerPlayer p = Flat(CSoccerPlayer::kAttacker, 50);
    p.m_Energy = 40;
    p.m_Fitness = 97;
    p.AfterMatchCondition(90);
    // A full 90 minutes is expected to drop energy from 40 to 30 and raise fitness from 97 to 99.
    EXPECT_EQ(p.m_Energy, 30);
    EXPECT_EQ(p.m_Fitness, 99);
    // Past the recovery table's end a player recovers nothing, and reads no further.
    p.Rest(60);
    EXPECT_EQ(p.m_Energy, 30);
    p.Rest(18);
    // At age 18 a rest recovers 28 points, so energy goes from 30 to 58, matching
    // EnergyRecovery(18).
    EXPECT_EQ(p.m_Energy, 58);
    // Each band's edges.
    struct Recovery {
        int age, points;
    } bands[] = {{-1, 28}, {0, 28}, {19, 28}, {20, 26}, {23, 26}, {24, 24}, {27, 24}, {28, 22}, {31, 22},
                 {32, 20}, {34, 20}, {35, 18}, {38, 18}, {39, 16}, {43, 16}, {44, 0}, {255, 0}, {1000, 0}};
    // Recovery starts at 28 below 20 and falls by 2 for each later band of four years. It reaches
    // 16 for ages 39 to 43 and 0 from 44, with negative ages treated as the youngest band.
    for (const auto& b : bands) EXPECT_EQ(CSoccerPlayer::EnergyRecovery(b.age), b.points) << b.age;
}

TEST_F(FootballPart, ValueFactorsByPositionAndPace) {
    CSoccerPlayer att = Flat(CSoccerPlayer::kAttacker, 60);
    CSoccerPlayer gk = att;
    gk.SetPosition(CSoccerPlayer::kGoalkeeper, false);
    att.m_Pace = gk.m_Pace = 85;
    double base = money.GetValue(att.GetAbility());
    // An attacker is weighted 1.1 and a keeper 0.75 over the same money value, and both have the
    // same pace above 80.
    EXPECT_EQ(att.GetValue(25, 4, 100), static_cast<int>(base * 1.1 * 1.0 * 1.017));
    EXPECT_EQ(gk.GetValue(25, 4, 100), static_cast<int>(base * 0.75 * 1.0 * 1.017));
    CSoccerPlayer fast = att, slow = att;
    fast.m_Pace = 81;
    slow.m_Pace = 80;
    EXPECT_EQ(fast.GetValue(25, 4, 100), att.GetValue(25, 4, 100));
    // Pace 81 keeps the full value, while pace 80 scales it by 0.98.
    EXPECT_EQ(slow.GetValue(25, 4, 100), static_cast<int>(base * 1.1 * 0.98 * 1.017));
    // A given skill picks its own row.
    EXPECT_EQ(att.GetValue(25, 4, 100, 20), static_cast<int>(money.GetValue(20) * 1.1 * 1.017));
    // Ages a human club kept past 44 are valued as 44.
    EXPECT_EQ(att.GetValue(50, 4, 100), att.GetValue(44, 4, 100));
}

// A player of 31 carries a minimum fee, one of 32 carries none, and fees drawn at 32 never exceed
// his maximum fee.
TEST_F(FootballPart, VeteransCarryNoMinimumFee) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kMidfielder, 60);
    MoneyScale m{100};
    EXPECT_GT(p.GetMinimumFee(31, 4, m), 0.0);
    EXPECT_EQ(p.GetMinimumFee(32, 4, m), 0.0);
    for (int k = 0; k < 50; ++k) {
        double fee = p.GetTransferFee(32, 4, m);
        EXPECT_LE(fee, p.GetMaximumFee(32, 4, m));
    }
}

TEST_F(FootballPart, CheckOfferAnswers) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kMidfielder, 50);  // wage base 1500 + 500, fee 10000 + 5000
    // In each offer the first figure is the fee and the second the weekly wage, as the case labels
    // and the fixture's wage and fee bases show.
    const CContractOffer demands{12000, 1800, 0, 3};
    struct Case {
        const char* what;
        CContractOffer offer;
        bool freeAgent;
        int answer;
    } cases[] = {
        {"equal", demands, false, -1},
        {"wage below the base", {12000, 1400, 0, 3}, false, 14},
        {"wage between base and demand, fee fine", {12000, 1600, 0, 3}, false, -1},
        {"wage above the board's limit", {12000, 2100, 0, 3}, false, 15},
        // The board's limit also holds when the player asked for less.
        {"wage above limit and demand", {12000, 2500, 0, 3}, false, 15},
        {"fee below the minimum", {9000, 1800, 0, 3}, false, 16},
        {"fee between minimum and demand", {11000, 1800, 0, 3}, false, -1},
        {"free agent fee above three times the minimum", {31000, 1800, 0, 3}, true, -1},
        {"free agent fee below minimum", {29000, 1800, 0, 3}, true, 16},
    };
    for (const auto& c : cases) {
        CContractOffer d = demands;
        // In the free-agent cases, d's signing-on fee is raised to 40000 before the offer is
        // checked.
        if (c.freeAgent) d.m_SigningOnFee = 40000;
        EXPECT_EQ(p.CheckOffer(d, 25, c.offer, 100, c.freeAgent), c.answer) << c.what;
    }
    EXPECT_TRUE(p.GetOfferReply(demands, 25, demands, 100, false, "A.Name").IsAccepted());
    const market::DealAnswer low = p.GetOfferReply(demands, 25, {12000, 1400, 0, 3}, 100, false, "A.Name");
    EXPECT_FALSE(low.IsAccepted());
    // The refusal text is built around the name passed in.
    EXPECT_EQ(low.text, "A.Name will not accept such a low wage and asks that you increase your offer.");
}

TEST_F(FootballPart, DemandsStayWithinTheBounds) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kMidfielder, 70);
    MoneyScale m{80};
    for (int k = 0; k < 100; ++k) {
        CContractOffer d;
        // Every demand made at 34, with the flag alternating, must keep its wage within 10 of the
        // minimum and maximum wage, and must ask for 1 or 2 years.
        p.GetContractDemands(d, 34, k % 2 == 0, m);
        EXPECT_GE(d.m_WeeklyWage, p.GetMinimumWage(34, m) - 10);
        EXPECT_LE(d.m_WeeklyWage, p.GetMaximumWage(34, m) + 10);
        EXPECT_GE(d.m_Years, 1);
        EXPECT_LE(d.m_Years, 2);
    }
}

TEST_F(FootballPart, DeclineTakesAPointOnlyOnTheDraw) {
    CSoccerPlayer p = Flat(CSoccerPlayer::kAttacker, 60);
    int declines = 0;
    for (int k = 0; k < 200; ++k) {
        int before = p.m_Shooting;
        // Each call adds any fall in shooting to the total, so the total counts the points lost.
        p.Decline(1);
        declines += before - p.m_Shooting;
    }
    // Random(1) is 1 once in 32,768 draws; 200 tries almost never hit it.
    EXPECT_LE(declines, 1);
    p.Decline(4);
    // Even a larger decline leaves shooting at 10 or more.
    EXPECT_GE(p.m_Shooting, 10);
}

}  // namespace
