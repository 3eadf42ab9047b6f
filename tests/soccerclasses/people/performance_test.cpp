/*
 * Tests for the match performance record: sixteen slots, each with a rating byte for every minute
 * up to 130, and series that feed a team rating. StartMatch fills every minute of slots 0 to 10
 * with the given bases and leaves slots 11 to 15 at zero. Events, set ratings and clearing change
 * a slot from a given minute on. The tests then read back single minutes, per-slot averages, and
 * the team rating built from SetOffsets and the series.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/people/playerperformance.h"

namespace {

// The same base for all sixteen slots; StartMatch uses only the first eleven.
std::array<uint8_t, 16> Bases(uint8_t v) {
    std::array<uint8_t, 16> b{};
    for (int i = 0; i < 16; ++i) b[static_cast<size_t>(i)] = v;
    return b;
}

// Ratings clamp to 10 at the bottom and 99 at the top, from the event's minute to the end of the
// record; the minute before is untouched.
TEST(Performance, RatingsStayWithin10And99) {
    CSoccerPlayerPerformanceList list;
    list.StartMatch(Bases(14));
    list.AddBadEvent(0, 9, 30);  // 14 - 6 would pass below 10
    EXPECT_EQ(list.GetMinuteByte(0, 29), 14);
    for (int m = 30; m < 130; ++m) EXPECT_EQ(list.GetMinuteByte(0, m), 10);
    list.StartMatch(Bases(97));
    list.AddEvent(1, 9, 40);
    EXPECT_EQ(list.GetMinuteByte(1, 39), 97);
    EXPECT_EQ(list.GetMinuteByte(1, 40), 99);
    // Substitutes start at nought.
    EXPECT_EQ(list.GetMinuteByte(12, 0), 0);
}

// Minutes cleared before a given minute do not count toward the average. Slot 4 plays 60 for 60
// minutes, then 50 for 30, giving (3600 + 1500) / 90 = 56.
TEST(Performance, ASubstituteCountsFromHisMinute) {
    CSoccerPlayerPerformanceList list;
    list.StartMatch(Bases(60));
    list.SetRating(3, 80, 0);
    list.ClearBefore(3, 60);
    EXPECT_EQ(list.GetAverageRating(3, 90), 80);
    list.SetRating(4, 50, 60);
    list.ClearBefore(4, 0);
    EXPECT_EQ(list.GetAverageRating(4, 90), (60 * 60 + 30 * 50) / 90);
}

// A match's start and a rating set at its first minute cover every minute,
// extra time's last too; a rating set later leaves the minutes before it.
TEST(Performance, StartAndFirstMinuteRatingFillTheWholeRecord) {
    CSoccerPlayerPerformanceList list;
    // Each minute is first filled with leftover values 1 to 7, to show that StartMatch overwrites
    // all 130 minutes of every slot.
    for (int slot = 0; slot < 16; ++slot)
        for (int m = 0; m < 130; ++m) list.Slot(slot).m_Minutes.SetAt(m, static_cast<uint8_t>(1 + m % 7));
    list.StartMatch(Bases(44));
    for (int slot = 0; slot < 16; ++slot)
        for (int m = 0; m < 130; ++m) ASSERT_EQ(list.GetMinuteByte(slot, m), slot <= 10 ? 44 : 0) << slot << " " << m;
    list.SetRating(2, 71, 0);
    // A start minute before 0 still covers the whole record of slot 0.
    list.SetFirstSlotRating(63, -5);
    list.SetRating(5, 30, 75);
    for (int m = 0; m < 130; ++m) {
        ASSERT_EQ(list.GetMinuteByte(2, m), 71) << m;
        ASSERT_EQ(list.GetMinuteByte(0, m), 63) << m;
        ASSERT_EQ(list.GetMinuteByte(5, m), m < 75 ? 44 : 30) << m;
    }
}

// The whole side's averages at once read as each slot's alone, over short,
// normal and extra-time lengths and records with minutes at nought.
TEST(Performance, ASideOfAveragesReadsAsEachSlotAlone) {
    // The slots are made awkward on purpose: 12 played from minute 70, 13 is cleared entirely, 4
    // has zeros every third minute, 7 alternates, and 9 holds 255 at minute 0. Entries at or past
    // count must keep their 0xEE.
    CSoccerPlayerPerformanceList list;
    list.StartMatch(Bases(60));
    list.ClearBefore(12, 70);
    list.SetRating(12, 90, 70);
    list.ClearBefore(13, 130);
    for (int m = 0; m < 130; m += 3) list.Slot(4).m_Minutes.SetAt(m, 0);
    for (int m = 0; m < 130; ++m) list.Slot(7).m_Minutes.SetAt(m, static_cast<uint8_t>(m % 2 ? 99 : 10 + m / 2));
    list.Slot(9).m_Minutes.SetAt(0, 255);
    for (const int n : {-4, 1, 17, 91, 94, 127, 130, 200}) {
        for (const int count : {0, 11, 14, 16, 30}) {
            std::array<uint8_t, 16> out{};
            out.fill(0xEE);
            list.GetAverageRatings(n, count, out.data());
            for (int slot = 0; slot < 16; ++slot)
                EXPECT_EQ(out[size_t(slot)], slot < count ? list.GetAverageRating(slot, n) : 0xEE)
                    << n << " " << count << " " << slot;
        }
    }
    // A fully cleared slot averages 0. Slot 12 averages 90, because only the minutes it played
    // count.
    EXPECT_EQ(list.GetAverageRating(13, 94), 0);
    EXPECT_EQ(list.GetAverageRating(12, 94), 90);
}

// 60 + 4 + 6 = 70 at minute 25; the team event passed false adds nothing. The team rating is then
// ((60 + 4) / 3 + (30 + 6) / 3 + 40 / 4 + 100) / 4 = (21 + 12 + 10 + 100) / 4 = 35.
TEST(Performance, TeamSeriesFollowTheEvents) {
    CSoccerPlayerPerformanceList list;
    list.StartMatch(Bases(60));
    list.AddEvent(2, 5, 10);          // +4 in series 4
    list.AddTeamEvent(2, 9, 20, true);  // +6 in series 3
    list.AddTeamEvent(2, 2, 20, false);  // nothing applied
    EXPECT_EQ(list.GetMinuteByte(2, 25), 70);
    list.SetOffsets(100, 40, 30, 60, 50);
    EXPECT_EQ(list.GetValueAt(50), 100u);
    EXPECT_EQ(list.GetTeamRating(50), ((60 + 4) / 3 + (30 + 6) / 3 + 40 / 4 + 100) / 4u);
    // Extra time carries minute 89's rating on to minute 120.
    list.ExtendToExtraTime();
    EXPECT_EQ(list.GetMinuteByte(2, 120), list.GetMinuteByte(2, 89));
    platform::SeedRandom(3);
    // ScoreRandom only ever gives an even step of 2, 4 or 6, up or down.
    for (int k = 0; k < 200; ++k) {
        int d = list.Slot(5).ScoreRandom(k % 90);
        EXPECT_TRUE(d == -6 || d == -4 || d == -2 || d == 2 || d == 4 || d == 6);
    }
}

// With offsets of 100 and nothing else, the rating is 100 / 4 = 25. The bad event at minute 10
// shows at minute 20 but not at minute 5: (100 − 6 / 4) / 4 = 99 / 4 = 24.
TEST(Performance, BadEventsLowerTheTeamRating) {
    CSoccerPlayerPerformanceList list;
    list.StartMatch(Bases(60));
    list.SetOffsets(100, 0, 0, 0, 0);
    EXPECT_EQ(list.GetTeamRating(20), 25u);
    list.AddBadEvent(2, 9, 10);  // -6 in series 2
    EXPECT_EQ(list.GetTeamRating(5), 25u);
    EXPECT_EQ(list.GetTeamRating(20), (100 - 6 / 4) / 4u);
    // However bad the match, the rating stops at nought.
    for (int k = 0; k < 100; ++k) list.AddBadEvent(3, 9, 30);
    EXPECT_EQ(list.GetTeamRating(40), 0u);
}

}  // namespace
