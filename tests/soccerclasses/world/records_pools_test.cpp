// The records reuse the world's idle fixtures and events, and every fixture
// reset clears the world's substitution record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/random.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"
#include "support/records_roundtrip.h"

namespace {

// Each test gets an empty world that ScopedWorld installs. Members are built in declaration order
// and destroyed in reverse, so the world exists before it is installed and outlives its
// installation.
class RecordPools : public ::testing::Test {
protected:
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
};

// Loading a one-fixture record into a list of three hands two fixtures back to the pool (pool +
// 2). Loading the three-fixture record then takes both back, so the pool ends where it started.
TEST_F(RecordPools, FixtureListLoadsTakeFromAndReturnToThePool) {
    CFixtureList three;
    three.CreateBlank(3);
    auto bytesOf3 = recordtest::Write([&](FILE* f) { three.Save(f); });
    CFixtureList one;
    one.CreateBlank(1);
    auto bytesOf1 = recordtest::Write([&](FILE* f) { one.Save(f); });

    // The pool is read after `three` and `one` were built, so only the changes that loading into
    // `list` makes are counted.
    int pool = world.GetFixturePoolSize();
    CFixtureList list;
    list.CreateBlank(3);
    ASSERT_TRUE(recordtest::Read(bytesOf1, [&](FILE* f) { list.Load(f); }));
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_EQ(world.GetFixturePoolSize(), pool + 2);
    ASSERT_TRUE(recordtest::Read(bytesOf3, [&](FILE* f) { list.Load(f); }));
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(world.GetFixturePoolSize(), pool);
}

TEST_F(RecordPools, EventListLoadsTakeFromAndReturnToThePool) {
    CMatchEventList five;
    for (int i = 0; i < 5; ++i) five.Add(i + 1, 3, "P");
    CMatchEventList three;
    for (int i = 0; i < 3; ++i) three.Add(i + 1, 4, "Q");
    auto bytes5 = recordtest::Write([&](FILE* f) { five.Save(f); });
    auto bytes3 = recordtest::Write([&](FILE* f) { three.Save(f); });
    int pool = world.GetMatchEventPoolSize();
    // The list holds five events, and the record holds three, so two go back to the pool. The
    // five-event record then takes those two again.
    ASSERT_TRUE(recordtest::Read(bytes3, [&](FILE* f) { five.Load(f); }));
    EXPECT_EQ(world.GetMatchEventPoolSize(), pool + 2);
    ASSERT_TRUE(recordtest::Read(bytes5, [&](FILE* f) { five.Load(f); }));
    EXPECT_EQ(world.GetMatchEventPoolSize(), pool);
    // After the last load, every record is one of the five written with kind 3, and none of the
    // three kind-4 ones is left.
    EXPECT_EQ(five.CountHomeBookings(), 5);
}

TEST_F(RecordPools, AFixturesEventsGoBackToThePoolAtItsResetAndTheNextMatchTakesThem) {
    CPlayer full, single, bare;
    full.Person().SetForename("Alessandro");
    full.Person().SetSurname("Del Piero-Rossini");  // longer than a string keeps inline
    single.Person().SetForename("@");
    single.Person().SetSurname("Ito");
    bare.Person().SetSurname("Kahn");
    CFixture f;
    ASSERT_TRUE(f.Init(0, 1, 2, 5, 3, 0, 0));
    // `idle` may be fewer than three. The expected `inUse` below is max(0, idle - 3), so the pool
    // can only run down to empty.
    const int idle = world.GetMatchEventPoolSize();
    ASSERT_TRUE(f.m_Events.Add(10, CMatchEvent::kHomeGoal, full));
    ASSERT_TRUE(f.m_Events.Add(20, CMatchEvent::kAwayBooking, single));
    ASSERT_TRUE(f.m_Events.Add(30, CMatchEvent::kHomeSendingOff, bare));
    // A stored name joins forename and surname with a dot. Forename "@" and an empty forename both
    // leave the surname alone ("Ito", "Kahn").
    EXPECT_EQ(f.m_Events.GetAt(0)->m_Name, "Alessandro.Del Piero-Rossini");
    EXPECT_EQ(f.m_Events.GetAt(0)->m_Name, full.GetName());
    EXPECT_EQ(f.m_Events.GetAt(1)->m_Name, "Ito");
    EXPECT_EQ(f.m_Events.GetAt(2)->m_Name, "Kahn");
    const int inUse = world.GetMatchEventPoolSize();
    EXPECT_EQ(inUse, std::max(0, idle - 3));

    // The next match on the same fixture reuses them; nothing of the old
    // event is left in the new one.
    ASSERT_TRUE(f.Init(0, 1, 2, 5, 3, 0, 0));
    // The second Init empties the fixture's events, and its three events return to the pool (inUse
    // + 3).
    EXPECT_TRUE(f.m_Events.IsEmpty());
    EXPECT_EQ(world.GetMatchEventPoolSize(), inUse + 3);
    ASSERT_TRUE(f.m_Events.Add(5, CMatchEvent::kAwayGoal, bare));
    ASSERT_TRUE(f.m_Events.Add(6, CMatchEvent::kHomeBooking, full));
    ASSERT_TRUE(f.m_Events.Add(7, CMatchEvent::kAwayOwnGoal, std::string("Og")));
    // The three new adds take those same pooled events, so the pool drops back to `inUse`.
    EXPECT_EQ(world.GetMatchEventPoolSize(), inUse);
    EXPECT_EQ(f.m_Events.GetAwayGoalText(0), "Kahn 5");
    // A goal reads as "name minute". A booking reads as "name (minute) ", with a trailing space.
    EXPECT_EQ(f.m_Events.GetHomeBookingText(0), "Alessandro.Del Piero-Rossini (6) ");
    EXPECT_TRUE(f.m_Events.IsAwayGoalOwnGoal(1));
    EXPECT_EQ(f.m_Events.GetAt(2)->m_Name, "Og");
}

TEST_F(RecordPools, FixtureResetClearsTheWorldsSubstitutionRecord) {
    CSubstitutionVars* subs = world.GetSubstitutionVars();
    ASSERT_NE(subs, nullptr);
    CFixture f;
    ASSERT_TRUE(f.Init(0, 1, 2, 5, 3, 0, 0));
    // After Init, the world's substitution record allows 3 substitutions. Reset must bring side
    // 0's used count from 1 back to 0.
    EXPECT_EQ(subs->GetAllowed(), 3);
    EXPECT_TRUE(subs->Add(4, 0, 100, 200));
    EXPECT_EQ(subs->CountUsed(0), 1);
    f.Reset();
    EXPECT_EQ(subs->CountUsed(0), 0);
}

TEST(SubstitutionRecord, RulesOfASubstitution) {
    CSubstitutionVars s;
    s.Reset(2);
    // A substitution that takes off and brings on the same player is refused.
    EXPECT_FALSE(s.Add(1, 0, 7, 7));
    EXPECT_TRUE(s.Add(1, 0, 10, 20));
    EXPECT_FALSE(s.Add(2, 0, 30, 10));  // a player taken off cannot come back
    EXPECT_TRUE(s.Add(2, 0, 30, 40));
    EXPECT_FALSE(s.CanSubstitute(0));
    // With Reset(2), side 0 stops after two substitutions, while side 1 keeps its own count and
    // can still make one.
    EXPECT_FALSE(s.Add(3, 0, 50, 60));  // all allowed used
    EXPECT_TRUE(s.CanSubstitute(1));
    EXPECT_TRUE(s.Add(3, 1, 50, 60));
    EXPECT_EQ(s.GetPlayerOff(5), 50);
    EXPECT_TRUE(s.WasTakenOff(30));
    // An allowed count of -1 gives 2 and a count of 9 gives 5.
    s.Reset(-1);
    EXPECT_EQ(s.GetAllowed(), 2);
    s.Reset(9);
    EXPECT_EQ(s.GetAllowed(), 5);
}

TEST(AggressionTable, CardCounts) {
    CAggressionList table;
    ASSERT_EQ(table.GetSize(), 10);
    // A fixed seed makes the 100000 draws repeatable. That many draws are needed because a level-0
    // count of 2 appears only at the generator's top value.
    platform::SeedRandom(5);
    int maxLevel0 = 0;
    for (int i = 0; i < 100000; ++i) {
        int b = table.GetBookingCount(0);
        EXPECT_TRUE(b == 1 || b == 2);
        maxLevel0 = std::max(maxLevel0, b);
        // In this table of 10 levels, levels 0 to 5 never send anyone off, and level 9 sends off
        // between 2 and 5.
        for (int level = 0; level < 6; ++level) ASSERT_EQ(table.GetSendingOffCount(level), 0);
        int s9 = table.GetSendingOffCount(9);
        ASSERT_TRUE(s9 >= 2 && s9 <= 5);
    }
    EXPECT_EQ(maxLevel0, 2);  // only at the generator's top value
    // A level outside the table books nobody.
    EXPECT_EQ(table.GetBookingCount(42), 0);
}

TEST(MatchVariables, ResetAndTwists) {
    CMatchVars v;
    platform::SeedRandom(1);
    int twisted = 0;
    for (int i = 0; i < 3000; ++i) {
        v.Reset();
        // Every reset sets bias 4 and injured slot 65535 whatever the random draws give.
        EXPECT_EQ(v.m_Bias[0], 4);
        EXPECT_EQ(v.m_InjuredSlot, 65535);
        twisted += v.m_Twist[0] || v.m_Twist[1];
    }
    // About one match in thirty gives roughly 100 twisted resets out of 3000, and the bounds 40
    // and 170 allow for the spread.
    EXPECT_GT(twisted, 40);
    EXPECT_LT(twisted, 170);  // about one match in thirty
    v.AddGoal(0, 9);
    v.AddBooking(1, 3);
    v.SetSentOff(1, 4);
    // Swapping slots 9 and 12 moves the goal counted at slot 9 to slot 12.
    v.SwapSlots(0, 9, 12);
    EXPECT_EQ(v.GetCounter(CMatchVars::kGoals, 0, 12), 1);
    EXPECT_EQ(v.GetCounter(CMatchVars::kGoalsAndAssists, 0, 9), 0);
    EXPECT_TRUE(v.IsBooked(1, 3));
    EXPECT_TRUE(v.IsSentOff(1, 4));
    v.AppendWeights(0, 5, 1);
    v.AppendWeights(0, 7, 1);
    // The sums run over the first weights: 5, then 5 + 7 = 12.
    EXPECT_EQ(v.m_WeightSums[0].GetAt(1), 12u);
    v.m_PlannedBookings = {7, 5};
    v.DivideCardPlanByThree();
    // The plan is divided with integer division, so 7 / 3 gives 2.
    EXPECT_EQ(v.m_PlannedBookings[0], 2);
}

// Each match starts from nought in every counter of both sides, the first
// and the sixteenth slot too; a fresh set of variables gets its rows.
TEST(MatchVariables, ResetClearsEveryCounterOfBothSides) {
    CMatchVars v;
    v.Reset();
    for (int side = 0; side < 2; ++side)
        for (int slot : {0, 7, 15}) {
            v.AddBooking(side, slot);
            v.SetSentOff(side, slot);
            v.AddPossession(side, slot);
            // Every counter kind is written at slots 0, 7 and 15 of both sides, so a reset that
            // missed an end slot or one side would show.
            for (int k = 0; k < CMatchVars::kCounterKinds; ++k) v.m_Counters[size_t(k)][size_t(side)].SetAt(slot, 200);
        }
    v.Reset();
    for (int k = 0; k < CMatchVars::kCounterKinds; ++k)
        for (int side = 0; side < 2; ++side) {
            // After a reset, each kind has a 16-slot row for each side.
            ASSERT_EQ(v.m_Counters[size_t(k)][size_t(side)].GetSize(), 16);
            for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(v.GetCounter(k, side, slot), 0) << k << side << slot;
        }
}

// A side's weights set in one go leave what a clear and the appends leave,
// whatever the side held before (a longer list, or the other side's).
TEST(MatchVariables, WeightsSetTogetherMatchWeightsAppended) {
    // The entry 2500000000 pushes the running sum past 31 bits. The sums of `a` give 2500000207 at
    // index 9, which still fits in 32 unsigned bits.
    const uint32_t a[10] = {0, 40, 0, 0, 160, 0, 7, 0, 0, 2500000000u};
    const uint32_t b[10] = {3, 0, 1, 9, 80, 0, 0, 2, 0, 11};
    CMatchVars appended, together;
    appended.ClearWeights(1);
    for (int i = 0; i < 10; ++i) appended.AppendWeights(1, a[i], b[i]);
    // Side 1 starts with 14 stale entries and side 0 with one, so SetWeights must replace side 1
    // entirely and leave side 0 at size 1.
    for (int i = 0; i < 14; ++i) together.AppendWeights(1, 99, 99);
    together.AppendWeights(0, 5, 5);
    together.SetWeights(1, a, b, 10);
    EXPECT_TRUE(together.m_ShootingWeights[1] == appended.m_ShootingWeights[1]);
    EXPECT_TRUE(together.m_SecondWeights[1] == appended.m_SecondWeights[1]);
    EXPECT_TRUE(together.m_WeightSums[1] == appended.m_WeightSums[1]);
    EXPECT_EQ(together.m_WeightSums[1].GetAt(9), 2500000207u);
    EXPECT_EQ(together.m_WeightSums[0].GetSize(), 1);
}

}  // namespace
