/*
 * Checks three small records by their own calls and by a save round trip: SaveBytes captures what
 * a Save writes, LoadBytes feeds those bytes to a Load, and saving the loaded record again must
 * give the same bytes. The clause list is searched, renumbered and pruned, the player search is
 * reset and set, and the manager list is loaded over rows it already holds.
 */
#include <gtest/gtest.h>

#include "soccerclasses/competitions/managerofthemonth.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/playersearch.h"
#include "support/people_io.h"

namespace {

using peopleio::LoadBytes;
using peopleio::SaveBytes;

TEST(ContractClauses, FindRemoveSwapAndSave) {
    CContractClauseList list;
    list.Add(7, 10, 3);
    list.Add(9, 15, 4);
    list.Add(7, 20, 5);
    EXPECT_EQ(list.Find(7)->m_Percentage, 10);  // the older clause
    EXPECT_EQ(list.Find(8), nullptr);
    // Swapping club indexes 3 and 5 renumbers every clause that names either club, so clubs 3, 4,
    // 5 read 5, 4, 3.
    list.SwapClubIndexes(3, 5);
    EXPECT_EQ(list.GetAt(0)->m_Club, 5u);
    EXPECT_EQ(list.GetAt(1)->m_Club, 4u);
    EXPECT_EQ(list.GetAt(2)->m_Club, 3u);
    std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    // A four-byte count, then nine bytes for each of the three clauses.
    EXPECT_EQ(bytes.size(), 4u + 3 * 9);
    CContractClauseList read;
    // The stray clause must go, because Load replaces the list rather than adding to it.
    read.Add(1, 1, 1);
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(SaveBytes([&](FILE* f) { read.Save(f); }), bytes);
    // Both clauses of player 7 go, so only player 9's stays.
    read.RemovePlayerClauses(7);
    EXPECT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read.GetAt(0)->m_Player, 9u);
}

TEST(PlayerSearch, DefaultsResetAndSet) {
    CPlayerSearch s;
    EXPECT_EQ(s.GetMaxValue(), 40000000.0f);
    EXPECT_EQ(s.GetPositionFlag(0), 1);
    s.SetValueFactor(2.0f);
    // Reset scales the highest value by the factor: 40,000,000 × 2 gives 80,000,000.
    s.Reset();
    EXPECT_EQ(s.GetMaxValue(), 80000000.0f);
    // Only position flag 2 is set after this, and the factor is back at 1.
    s.Set(2, 18, 30, 40, 80, 1000, 500000, 1, 3, 2);
    EXPECT_EQ(s.GetPositionFlag(0), 0);
    EXPECT_EQ(s.GetPositionFlag(2), 1);
    EXPECT_EQ(s.GetPositionFlag(3), 0);
    EXPECT_EQ(s.m_ValueFactor, 1.0f);
    s.m_Option3 = 9;
    std::string bytes = SaveBytes([&](FILE* f) { s.Save(f); });
    EXPECT_EQ(bytes.size(), 27u);
    CPlayerSearch read;
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(read, s);
}

TEST(ManagerOfTheMonth, LoadFitsTheListToTheSavedRows) {
    CManagerOfTheMonthList saved;
    saved.Add("August", "R.Pellow", "Ashford Town");
    saved.Add("September", "No manager", "Carrow Rovers");
    std::string bytes = SaveBytes([&](FILE* f) { saved.Save(f); });
    CManagerOfTheMonthList list;
    // Load must cut these five rows down to the two saved rows.
    for (int i = 0; i < 5; ++i) list.Add("m", "x", "c");
    ASSERT_TRUE(LoadBytes([&](FILE* f) { list.Load(f); }));
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(1)->m_Month, "September");
    EXPECT_EQ(SaveBytes([&](FILE* f) { list.Save(f); }), bytes);
    CManagerOfTheMonthList empty;
    // An empty list saves only its zeroed four-byte count.
    EXPECT_EQ(SaveBytes([&](FILE* f) { empty.Save(f); }), std::string(4, '\0'));
}

}  // namespace
