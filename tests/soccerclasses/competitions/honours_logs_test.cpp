/*
 * Tests the save and load of the trophy, transfer and squad training records, plus the trophy
 * list's rows. Each test writes a list to a byte vector with recordtest::Write and reads it back
 * with recordtest::Read. It then checks the byte count, a few bytes at known offsets, and that a
 * second Write gives the same bytes. Loading into a list that already holds entries must replace
 * them, and loading an empty save must leave the list empty.
 */
#include <gtest/gtest.h>

#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/market/transferhistory.h"
#include "soccerclasses/match/squadtraining.h"
#include "support/records_roundtrip.h"

namespace {

// The kinds run 0 to 3: league winner, league runner-up, cup winner, cup runner-up, with the last
// argument choosing league (0) or cup (1).
TEST(TrophyHistory, KindsAndPictures) {
    CTrophyHistoryList list;
    list.AddWinnerHonour("League", "Club", "1999/00", 3, 0);
    list.AddRunnerUpHonour("League", "Club", "2000/01", 3, 0);
    list.AddWinnerHonour("Cup", "Club", "2001", 12, 1);
    list.AddRunnerUpHonour("Cup", "Club", "2002", 12, 1);
    const uint8_t kinds[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetAt(i)->m_Kind, kinds[i]);
    // The picture path picks the division or cup folder from that last argument and pads the
    // number to two digits, so 3 gives trophy03.bmp.
    EXPECT_EQ(list.GetAt(1)->GetPicturePath(), "gfx\\trophies\\division\\trophy03.bmp");
    EXPECT_EQ(list.GetAt(3)->GetPicturePath(), "gfx\\trophies\\cup\\trophy12.bmp");
}

TEST(TrophyHistory, SaveLoadAndSizes) {
    CTrophyHistoryList one;
    one.AddWinnerHonour("ABCDE", "1234567", "", 4, 0);
    // The size is 4 for the count plus three length-prefixed strings of 5, 0 and 7 characters (12
    // + 12) plus two more bytes. Offset 13 is 4 + 4 + 5, the length of the empty detail.
    auto bytes = recordtest::Write([&](FILE* f) { one.Save(f); });
    EXPECT_EQ(bytes.size(), 4u + 26);  // 3 x 4 + 12 + 2 after the count
    EXPECT_EQ(bytes[4], 5);            // title first, then detail, then extra
    EXPECT_EQ(bytes[13], 0);

    // Loading into a list of four must leave exactly the one saved entry.
    CTrophyHistoryList four;
    for (int i = 0; i < 4; ++i) four.AddWinnerHonour("T", "E", "D", 1, 1);
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { four.Load(f); }));
    ASSERT_EQ(four.GetSize(), 1);
    EXPECT_EQ(four.GetAt(0)->m_Title, "ABCDE");
    EXPECT_EQ(four.GetAt(0)->m_Extra, "1234567");
    EXPECT_EQ(four.GetAt(0)->m_Detail, "");  // a shorter list does not keep the old text
    EXPECT_EQ(recordtest::Write([&](FILE* f) { four.Save(f); }), bytes);

    // Loading an empty save after a full one must clear the list again.
    auto none = recordtest::Write([](FILE* f) { CTrophyHistoryList().Save(f); });
    CTrophyHistoryList grown;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { grown.Load(f); }));
    ASSERT_TRUE(recordtest::Read(none, [&](FILE* f) { grown.Load(f); }));
    EXPECT_EQ(grown.GetSize(), 0);
}

TEST(TransferLogs, ClubLogRoundTripsInFieldOrder) {
    CTransferHistoryList log;
    log.Add("J. Smith", "Old Town", 250000.0, "New City", 4711);
    log.Add("P. Jones", "New City", 0.0, "Far Rovers", 12);
    EXPECT_TRUE(log.GetAt(1)->IsFree());
    EXPECT_FALSE(log.GetAt(0)->IsFree());
    // The size sum counts each string as a four-byte length plus its characters, each fee as eight
    // bytes and each player index as four.
    auto bytes = recordtest::Write([&](FILE* f) { log.Save(f); });
    // count, name, from club, fee, player index, to club
    EXPECT_EQ(bytes.size(), 4u + (4 + 8) + (4 + 8) + 8 + 4 + (4 + 8) + (4 + 8) + (4 + 8) + 8 + 4 + (4 + 10));
    EXPECT_EQ(bytes[4 + 4 + 8 + 4 + 8 + 8], 0x67);  // 4711 = 0x1267 right after the fee
    CTransferHistoryList back;
    // The stale entry shows that Load replaces the list rather than appending to it.
    back.Add("stale", "x", 1, "y", 1);
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAt(0)->m_ToClub, "New City");
    EXPECT_EQ(back.GetAt(0)->m_PlayerIndex, 4711);
    EXPECT_EQ(recordtest::Write([&](FILE* f) { back.Save(f); }), bytes);
    auto empty = recordtest::Write([](FILE* f) { CTransferHistoryList().Save(f); });
    ASSERT_TRUE(recordtest::Read(empty, [&](FILE* f) { back.Load(f); }));
    EXPECT_EQ(back.GetSize(), 0);
}

TEST(TransferLogs, PlayerHistoryRoundTrips) {
    CPlayerTransferHistoryList h;
    EXPECT_EQ(h.GetFirstDate(), "");
    h.Add("Sat 03 Jul 99", 1500.0, "Old Town");
    h.Add("Tue 06 Jul 99", -1.0, "New City");
    EXPECT_EQ(h.GetFirstDate(), "Sat 03 Jul 99");
    auto bytes = recordtest::Write([&](FILE* f) { h.Save(f); });
    // Each entry is a 13-character date with its length, an eight-byte fee and an 8-character club
    // name with its length.
    EXPECT_EQ(bytes.size(), 4u + (4 + 13 + 8 + 4 + 8) * 2);
    CPlayerTransferHistoryList back;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    ASSERT_EQ(back.GetSize(), 2);
    // A negative fee of -1.0 must survive the round trip unchanged.
    EXPECT_DOUBLE_EQ(back.GetAt(1)->m_Fee, -1.0);
    EXPECT_EQ(recordtest::Write([&](FILE* f) { back.Save(f); }), bytes);
}

TEST(SquadTraining, DefaultsWeightAndNineBytes) {
    CSoccerSquadTraining t;
    // The default weighted value is 8. Setting 1 to zero alone gives 0, and 33 with setting 4 at
    // 50 gives 16.
    EXPECT_EQ(t.GetWeightedValue(), 8);
    t.SetSetting(1, 0);
    EXPECT_EQ(t.GetWeightedValue(), 0);
    t.SetSetting(1, 33);
    t.SetSetting(4, 50);
    EXPECT_EQ(t.GetWeightedValue(), 16);  // 16.5 truncated
    // Nine bytes are written. The first holds the 33 given to setting 1, and the second reads 10.
    auto bytes = recordtest::Write([&](FILE* f) { t.Save(f); });
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 33);
    EXPECT_EQ(bytes[1], 10);
    CSoccerSquadTraining back;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    EXPECT_EQ(back.m_Settings, t.m_Settings);
}

}  // namespace

#include "soccerclasses/world/scriptedport.h"

namespace {

TEST(TrophyHistory, ListRowsWithPicturesAndColumnsByKind) {
    CTrophyHistoryList list;
    RecordingListRows empty;
    list.FillListControl(empty);
    EXPECT_EQ(empty.RowSetting(), -1);  // no honours: the layout stays
    EXPECT_EQ(empty.Rows().size(), 0u);

    // In the rows, the picture path sits in cells[0]. The winner's third argument lands in
    // cells[2] and the runner-up's in cells[3], with the other cell left empty.
    list.AddWinnerHonour("Premier Division", "Club", "Champions 1999/00", 2, 0);
    list.AddRunnerUpHonour("National Cup", "Club", "Finalists 2000", 7, 1);
    RecordingListRows rows;
    list.FillListControl(rows);
    EXPECT_EQ(rows.RowSetting(), 5);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[0], "gfx\\trophies\\division\\trophy02.bmp");
    EXPECT_EQ(rows.Rows()[0].cells[2], "Champions 1999/00");
    EXPECT_EQ(rows.Rows()[0].cells[3], "");
    EXPECT_EQ(rows.Rows()[1].cells[0], "gfx\\trophies\\cup\\trophy07.bmp");
    EXPECT_EQ(rows.Rows()[1].cells[1], "National Cup");
    EXPECT_EQ(rows.Rows()[1].cells[2], "");
    EXPECT_EQ(rows.Rows()[1].cells[3], "Finalists 2000");
    EXPECT_EQ(rows.Rows()[1].colour, 0xFFFFFFu);
}

}  // namespace
