/*
 * Tests the manager and the manager list: joining and leaving a club, saving and reloading to the
 * very same bytes, reuse of freed list slots, how league results move rating, momentum and board
 * confidence, when the board sacks, and weekly money and season awards. Most tests start from
 * Hired, whose yearly sum gives a weekly wage of 10000 and living costs of 8000.
 * PlayHopelessSeason seeds the generator for each run, so each of its 200 seasons can be repeated.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/people/manager.h"
#include "support/people_io.h"

namespace {

using peopleio::LoadBytes;
using peopleio::SaveBytes;

// Builds a manager employed at club 12 from day 10800. The rating is set before JoinClub, and the
// yearly sum of 52000 * 10 gives the weekly wage of 10000 that later savings checks rely on.
CManager Hired(double rating = 50) {
    CManager m;
    m.Person().Set("R", "Pellow", 44, 55);
    m.m_Rating = rating;
    m.JoinClub(12, 10800, 52000.0 * 10, 3, 20, 40);
    return m;
}

TEST(Manager, JoiningSetsTermsAndANewManagersRating) {
    CManager m;
    m.Person().Set("R", "Pellow", 44, 55);
    // 52 * 1000.5 is 52026, so a weekly wage of 1000 means the yearly sum divided by 52 and
    // truncated. The expected living costs of 800 are eight tenths of that wage.
    m.JoinClub(12, 10800, 52 * 1000.5, 3, 20, 40);
    EXPECT_EQ(m.GetClubIndex(), 12);
    EXPECT_EQ(m.Person().GetWeeklyWage(), 1000);
    EXPECT_EQ(m.m_LivingCosts, 800);
    // With no rating set beforehand, joining is expected to leave 50. Board confidence is 50, and
    // discontent matches the fifth argument, 20.
    EXPECT_EQ(m.GetRating(), 50);
    EXPECT_EQ(m.GetBoardConfidence(), 50);
    EXPECT_EQ(m.GetDiscontent(), 20);
    // Leaving keeps club 12 as both the previous and the last club, writes the leaving day into
    // history slot 1, and drops board confidence to 0.
    m.LeaveClub(11000);
    EXPECT_FALSE(m.IsEmployed());
    EXPECT_EQ(m.GetPreviousClubIndex(), 12);
    EXPECT_EQ(m.m_History[1].m_LeftDay, 11000);
    EXPECT_EQ(m.GetBoardConfidence(), 0);
    EXPECT_EQ(m.GetLastClubIndex(), 12);
}

TEST(Manager, WithThreeClubsReloadsToTheSameBytes) {
    CManager m = Hired();
    m.LeaveClub(11000);
    m.JoinClub(30, 11100, 52000, 2, 10, 40);
    m.m_History[0].m_Sales = 1.5e6;
    m.LeaveClub(11500);
    m.JoinClub(7, 11600, 104000, 4, 5, 40);
    m.RecordLeagueResult(3, 1, 3, 1, 20, 10, 0);
    m.m_IsHuman = 1;
    m.m_Savings = -250;
    std::string bytes = SaveBytes([&](FILE* f) { m.Save(f); });
    // Fillers are zero, dates are UTC midnights in seconds.
    const size_t history = bytes.size() - 96 - (4 + 4 + 12 + 4 + 1 + 4 + 2 + 1 + 2 + 2 + 1 + 2 + 2 + 1 + 2 + 2 + 1 +
                                                2 + 4 + 4 + 2 + 24 + 2 + 8 + 1 + 4 + 1);
    // history is found by counting back from the end of the saved bytes by 96 and by the listed
    // field sizes, which sum to 99. Bytes 2 and 3 of that record are zero filler.
    EXPECT_EQ(bytes.substr(history + 2, 2), std::string(2, '\0'));
    // Bytes 4 to 7 are read as a little-endian uint32, and the latest join on day 11600 must show
    // as 11600 * 86400 seconds. The top byte is widened to uint32 before the shift by 24, so the
    // promoted int cannot overflow.
    uint32_t joined = static_cast<uint8_t>(bytes[history + 4]) | static_cast<uint8_t>(bytes[history + 5]) << 8 |
                      static_cast<uint8_t>(bytes[history + 6]) << 16 |
                      static_cast<uint32_t>(static_cast<uint8_t>(bytes[history + 7])) << 24;
    EXPECT_EQ(joined, 11600u * 86400u);
    // Bytes 12 to 15 are a second zero filler.
    EXPECT_EQ(bytes.substr(history + 12, 4), std::string(4, '\0'));
    CManager q;
    ASSERT_TRUE(LoadBytes([&](FILE* f) { q.Load(f); }));
    // The reloaded manager must compare equal and must also save to exactly the bytes just read.
    EXPECT_EQ(q, m);
    EXPECT_EQ(SaveBytes([&](FILE* f) { q.Save(f); }), bytes);
}

TEST(Manager, ListSavesEmptySlotsAndReloads) {
    CManagerList list;
    list.Add(std::make_unique<CManager>(Hired()));
    list.Add(std::make_unique<CManager>(Hired(70)));
    list.Add(std::make_unique<CManager>(Hired(30)));
    // Removing slot 1 leaves a hole. The list keeps its size of 3, saves the empty slot and
    // reloads it as null.
    list.RemoveAt(1);
    std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    CManagerList read;
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read.GetAt(1), nullptr);
    EXPECT_EQ(read.GetAt(2)->GetRating(), 30);
    EXPECT_EQ(SaveBytes([&](FILE* f) { read.Save(f); }), bytes);
    // The reloaded hole is the first slot that Add reuses.
    EXPECT_EQ(read.Add(std::make_unique<CManager>()), 1);
    // Slot 0 joined club 12 through Hired, so swapping 12 with 4 must move it to club 4.
    read.SwapClubIndexes(12, 4);
    EXPECT_EQ(read.GetAt(0)->GetClubIndex(), 4);
}

TEST(Manager, ListFillsTheLowestFreeSlotFirst) {
    CManagerList list;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.Add(std::make_unique<CManager>()), i);
    list.RemoveAt(3);
    list.RemoveAt(1);
    // Slots freed out of order, then one below every slot looked at since.
    for (int expected : {1, 3, 5}) EXPECT_EQ(list.Add(std::make_unique<CManager>()), expected);
    // Slot 0 is freed after every slot below 6 has been handed out, yet it is still given out
    // before a new slot 6.
    list.RemoveAt(0);
    for (int expected : {0, 6}) EXPECT_EQ(list.Add(std::make_unique<CManager>()), expected);
    // After DeleteAll the numbering starts again at 0.
    list.DeleteAll();
    EXPECT_EQ(list.Add(std::make_unique<CManager>()), 0);
}

TEST(Manager, ResultsMoveRatingAndMomentum) {
    CManager m = Hired();
    // A 2-0 win against an equal club (10 and 10) adds 0.3 to the rating, 0.6 to good momentum and
    // 3 season points.
    m.RecordLeagueResult(2, 0, 3, 1, 10, 10, 0);
    EXPECT_DOUBLE_EQ(m.GetRating(), 50.3);
    EXPECT_DOUBLE_EQ(m.m_GoodMomentum, 0.6);
    EXPECT_EQ(m.m_SeasonPoints, 3);
    m.RecordLeagueResult(0, 1, 3, 1, 10, 40, 0);  // lost to a far less popular club
    EXPECT_DOUBLE_EQ(m.GetRating(), 50.3 - 2.0);
    m.RecordLeagueResult(1, 1, 3, 1, 55, 10, 0);  // drew away at a bigger club: d = 1
    EXPECT_DOUBLE_EQ(m.GetRating(), 49.3);
    // 4 points are 3 for the win and 1 for the draw; the defeat adds none.
    EXPECT_EQ(m.m_SeasonPoints, 4);
    // After one win, one defeat and one draw, the expected value adds 100/3 for the win and 50/3
    // for the draw, each truncated: 33 + 16 = 49.
    EXPECT_EQ(m.GetWinPercentage(), 100 / 3 + 50 / 3);
    m.m_SeasonWins = 2, m.m_SeasonDraws = 1, m.m_SeasonLosses = 1;
    // Four games: 200/4 + 50/4 = 50 + 12 = 62.
    EXPECT_EQ(m.GetWinPercentage(), 62);
    CManager idle;
    // A manager who has played no games shows 100.
    EXPECT_EQ(idle.GetWinPercentage(), 100);
}

TEST(Manager, TheBoardWaitsForElevenGamesAndSevenWeeks) {
    struct Case {
        int board, games, weeks;
        bool sacked;
    } cases[] = {
        {9, 11, 7, true}, {9, 10, 7, false}, {9, 11, 6, false}, {40, 30, 30, false}, {0, 30, 30, true},
    };
    // Below 10 confidence the sack needs both 11 games and 7 weeks at the club. At 40 the sack
    // never comes; at 0 it comes once both waits are over.
    for (const auto& c : cases) {
        CManager m = Hired();
        m.m_BoardConfidence = static_cast<uint8_t>(c.board);
        m.Person().SetWeeksAtClub(static_cast<int16_t>(c.weeks));
        EXPECT_EQ(m.ShouldBeSacked(c.games), c.sacked) << c.board << " " << c.games << " " << c.weeks;
    }
    // Between 10 and 40 the draw decides: more often the lower the confidence.
    platform::SeedRandom(8);
    // Over 1000 draws, a confidence of 15 must lead to the sack more than 800 times, and one of 35
    // fewer than 100 times.
    int low = 0, high = 0;
    for (int k = 0; k < 1000; ++k) {
        CManager m = Hired();
        m.Person().SetWeeksAtClub(20);
        m.m_BoardConfidence = 15;
        low += m.ShouldBeSacked(20);
        m.m_BoardConfidence = 35;
        high += m.ShouldBeSacked(20);
    }
    EXPECT_GT(low, 800);
    EXPECT_LT(high, 100);
}

TEST(Manager, MoneyRunsOutForAnUnemployedHuman) {
    CManager m;
    m.Person().Set("R", "Pellow", 44, 55);
    m.m_IsHuman = 1;
    m.m_LivingCosts = 300;
    m.m_Savings = 500;
    // An unemployed human pays living costs out of savings: 500 - 300 leaves 200, and the step
    // returns false.
    EXPECT_FALSE(m.WeeklyStep());
    EXPECT_EQ(m.m_Savings, 200);
    // The next week, with only 200 left, returns true and keeps 200 as previous savings.
    EXPECT_TRUE(m.WeeklyStep());
    EXPECT_EQ(m.m_PreviousSavings, 200);
    CManager computer = m;
    computer.m_IsHuman = 0;
    // A computer manager in the same state is not reported as out of money.
    EXPECT_FALSE(computer.WeeklyStep());
    CManager paid = Hired();
    paid.m_IsHuman = 1;
    paid.m_Savings = 0;
    // An employed human gets the wage of 10000 and pays living costs of 8000 in the same step.
    EXPECT_FALSE(paid.WeeklyStep());
    EXPECT_EQ(paid.m_Savings, 10000 - 8000);
}

TEST(Manager, SeasonEventsRaiseCountersAndRating) {
    CManager m = Hired(98);
    // A league title lifts the rating from 98 to 99, counts in both title counters and pays a
    // tenth of the yearly wage, 52000, into savings.
    m.AddLeagueTitle(true);
    EXPECT_EQ(m.GetRating(), 99);
    EXPECT_EQ(m.m_Titles[0], 1);
    EXPECT_EQ(m.m_Titles[1], 1);
    EXPECT_EQ(m.m_Savings, static_cast<int>(10000 * 52 * 0.1));
    // A relegation takes 3 off the rating.
    m.AddRelegation();
    EXPECT_EQ(m.GetRating(), 96);
    m.AddMonthAward();
    EXPECT_EQ(m.m_MonthAwards[2], 1);
    // From 6, a bottom place with argument 0 and a last place together leave 5.
    m.m_Rating = 6;
    m.AddBottomPlaces(0);
    m.AddLastPlace();
    EXPECT_EQ(m.GetRating(), 5);
}


// A relegated side's season: 2 wins, 2 draws and 42 defeats in 46 league
// games against clubs of the same standing. Once the bad momentum passes 1
// every defeat and every draw lowers the board's confidence, a point on
// average, and the board decides on the sack each time.
struct HopelessSeason {
    int sackedAt = 0;  // league game of the first sack, 0 when he lasted
    // Board confidence after the 46th game.
    int confidence = 0;
    // Rating after the 46th game.
    double rating = 0;
};

// Weeks at the club follow the game number, so the seven-week wait is over from game 7. Wins are
// 1-0 at games 9 and 30 and draws 0-0 at 17 and 40; every other game is a 0-2 defeat, with both
// clubs at 20.
HopelessSeason PlayHopelessSeason(double rating, uint32_t seed) {
    platform::SeedRandom(seed);
    CManager m = Hired(rating);
    m.m_IsHuman = 1;
    HopelessSeason out;
    for (int game = 1; game <= 46; ++game) {
        m.Person().SetWeeksAtClub(static_cast<int16_t>(game));
        const bool win = game == 9 || game == 30, draw = game == 17 || game == 40;
        const bool sacked = m.RecordLeagueResult(win ? 1 : 0, win || draw ? 0 : 2, 3, 1, 20, 20, game);
        // Only the first sack is recorded. The loop plays on, so the end confidence and rating
        // cover all 46 games.
        if (sacked && out.sackedAt == 0) out.sackedAt = game;
    }
    out.confidence = m.GetBoardConfidence();
    out.rating = m.GetRating();
    return out;
}

TEST(Manager, AHopelessSeasonCostsAPointOfConfidencePerDefeat) {
    struct Case {
        double rating;
        int minSacked, maxSacked;  // of 200 seasons
        double minEnd, maxEnd;     // mean board confidence at the season's end
    } cases[] = {
        {50, 200, 200, 0, 12},   // gone by the middle of the season
        {70, 100, 180, 20, 32},  // a coin toss over the last weeks
        {95, 0, 0, 48, 60},      // never below 40, so never at risk
    };
    // Each starting rating is played with seeds 1 to 200. The sack count and the mean end
    // confidence must fall within that row's bounds.
    for (const auto& c : cases) {
        int sacked = 0, total = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            const HopelessSeason s = PlayHopelessSeason(c.rating, seed);
            sacked += s.sackedAt > 0;
            total += s.confidence;
            // Each defeat by an equal club costs 0.3, each win gains as much.
            EXPECT_NEAR(s.rating, c.rating - 0.3 * 42 + 0.3 * 2, 1e-9);
            // Not before the eleventh game.
            if (s.sackedAt) {
                EXPECT_GE(s.sackedAt, 11);
            }
        }
        EXPECT_GE(sacked, c.minSacked) << c.rating;
        EXPECT_LE(sacked, c.maxSacked) << c.rating;
        EXPECT_GE(total / 200.0, c.minEnd) << c.rating;
        EXPECT_LE(total / 200.0, c.maxEnd) << c.rating;
    }
}

}  // namespace
