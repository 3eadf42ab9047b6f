/*
 * Checks Random and ScaleDraw against the formula raw / 32767.0 * n over platform::Rand, then the
 * nice-amount ladder, the loan repayment and the date tables. The random tests reseed, or save and
 * restore the generator's state, so that each result is compared with the very draw it used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "soccerclasses/world/globals.h"

namespace {

// For n <= 0 Random returns 0 but still uses up one draw. The 51st raw draw checks that 50 calls
// moved the generator exactly 50 steps.
TEST(Random, FollowsTheFormulaAndDrawsOnceForNonPositive) {
    for (int n : {-5, 0, 1, 2, 7, 100, 1000}) {
        platform::SeedRandom(1234);
        std::vector<int> raw;
        for (int i = 0; i < 51; ++i) raw.push_back(platform::Rand());
        platform::SeedRandom(1234);
        for (int i = 0; i < 50; ++i) {
            // Example: raw 16383 with n = 7 gives 16383 / 32767.0 * 7 ≈ 3.4999, which truncates to
            // 3.
            int expected = n <= 0 ? 0 : static_cast<int>(raw[i] / 32767.0 * n);
            ASSERT_EQ(Random(n), expected) << n;
        }
        EXPECT_EQ(platform::Rand(), raw[50]) << "one draw per call, whatever n";
    }
}

// Every raw draw, for every n around the reciprocal's limit and a few far
// above it: the scale must be the division's, whole number for whole number.
TEST(Random, ScaleIsTheDivisionForEveryDraw) {
    std::vector<int> ns;
    for (int n = 1; n <= kReciprocalExact + 64; ++n) ns.push_back(n);
    // Large n up to 2^30, where r * n no longer fits in 32 bits but the expected value, at most n,
    // still fits an int.
    for (int n : {2000, 5000, 32767, 32768, 100000, 1 << 20, 1 << 30}) ns.push_back(n);
    for (int n : ns)
        for (int r = 0; r <= platform::kRandMax; ++r) {
            const int expected = static_cast<int>(r / 32767.0 * n);
            // FAIL returns at the first mismatch, so one wrong value does not flood the output
            // across millions of pairs.
            if (ScaleDraw(r, n) != expected) FAIL() << "r " << r << " n " << n;
        }
}

TEST(Random, TopValueOnlyFromTheTopDraw) {
    // Random(1) is 1 only for a raw 32767: find a seed state giving it.
    platform::SeedRandom(7);
    int ones = 0, draws = 200000;
    for (int i = 0; i < draws; ++i) {
        uint32_t before = platform::RandomState();
        int r = Random(1);
        // Restoring the state makes the next Rand return the same draw, which pairs Random(1)'s
        // result with its raw value.
        platform::SetRandomState(before);
        int raw = platform::Rand();
        EXPECT_EQ(r == 1, raw == 32767);
        ones += r;
    }
    // If draws spread over 0..32767, about 200000 / 32768 ≈ 6 ones are expected, so fewer than 30
    // leaves room for chance.
    EXPECT_LT(ones, 30);
}

TEST(Random, RandomByteStaysBelowN) {
    platform::SeedRandom(99);
    for (int n : {2, 3, 10, 256, 1000})
        for (int i = 0; i < 2000; ++i) {
            int v = RandomByte(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    EXPECT_EQ(RandomByte(1), 0);
    EXPECT_EQ(BitNot(0), -1);
    EXPECT_EQ(BitNot(5), ~5);
}

TEST(NiceAmounts, LadderAndNeighbours) {
    struct Case {
        double x, round, up, down;
    };
    // Rows are x, then the rounded value and the next amounts up and down: 52.5 goes to 55 on
    // steps of five, while 1234 goes to 1200 on steps of a hundred.
    const Case cases[] = {
        {-3, 0, 0, 0},
        {0, 0, 1, 0},
        {0.4, 0, 1, 0},
        {19.6, 20, 20, 19},
        {52.5, 55, 55, 50},
        {100, 100, 110, 95},
        {20, 20, 25, 19},
        {1234, 1200, 1300, 1200},
        {999999, 1000000, 1000000, 995000},
        {12345678, 12250000, 12500000, 12250000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToNiceAmount(c.x), c.round) << c.x;
        if (c.x >= 0) {
            EXPECT_EQ(NextNiceAmountUp(c.x), c.up) << c.x;
            EXPECT_EQ(NextNiceAmountDown(c.x), c.down) << c.x;
        }
    }
    EXPECT_EQ(NextNiceAmountUp(0), 1);
    EXPECT_EQ(NextNiceAmountDown(0.4), 0);
}

TEST(LoanRepayment, RepaysThePrincipal) {
    double pay = CalcLoanRepayment(10, 100000, 5, 12);
    // Paying `pay` monthly at the matching monthly rate clears the loan.
    double monthly = std::pow(1.1, 1.0 / 12) - 1;
    double owed = 100000;
    for (int m = 0; m < 60; ++m) owed = owed * (1 + monthly) - pay;
    EXPECT_NEAR(owed, 0, 1e-6);
    // One payment a year over one year at 10% repays 1000 plus 100 of interest, 1100.
    EXPECT_NEAR(CalcLoanRepayment(10, 1000, 1, 1), 1100, 1e-9);
}

TEST(DateTables, SlotsIndexDirectly) {
    // Slot 0 is empty, so weekday 1..7 and month 1..12 index these tables without subtracting one.
    EXPECT_STREQ(kWeekdayNames[0], "");
    EXPECT_STREQ(kWeekdayNames[1], "Sun");
    EXPECT_STREQ(kWeekdayNames[7], "Sat");
    EXPECT_STREQ(kDayOfMonthTexts[3], "03");
    EXPECT_STREQ(kDayOfMonthTexts[31], "31");
    EXPECT_STREQ(kShortMonthNames[7], "Jul");
    EXPECT_STREQ(kShortMonthNames[12], "Dec");
}

}  // namespace
