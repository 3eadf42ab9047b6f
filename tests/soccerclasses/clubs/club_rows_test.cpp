/*
 * Checks the rows a club adds to its list tables, for attendance, discipline, form and staff. Each
 * test reads the rows back through a RecordingListRows, which keeps every added row's cells,
 * colour and data fields. The fixture loads a file holding a single club, so Club() always finds
 * it at index 0.
 */
#include <gtest/gtest.h>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class ClubRows : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // With one record in the file, GetAt(0) in Club() never returns another club.
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0, 0)}));
    }
    CClub& Club() { return *world.GetClubList().GetAt(0); }
};

TEST_F(ClubRows, AttendanceRowAveragesTheHomeGates) {
    RecordingListRows list;
    Club().AddAttendanceTableRow(list);
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.Rows()[0].cells[1], "Harwick Albion");
    EXPECT_EQ(list.Rows()[0].cells[4], "0");  // no home games yet
    // This is the colour a computer club's row gets; after MakeHuman the same call is expected to
    // give a different colour.
    EXPECT_EQ(list.Rows()[0].colour, 16777215u);
    EXPECT_EQ(list.Rows()[0].data1, reinterpret_cast<uintptr_t>(&Club()));
    Club().AddAttendance(12000);
    Club().AddAttendance(9000);
    MakeHuman(Club());
    Club().AddAttendanceTableRow(list);
    ASSERT_EQ(list.Rows().size(), 2u);
    const auto& row = list.Rows()[1];
    EXPECT_EQ(row.cells[2], "2");
    EXPECT_EQ(row.cells[3], std::to_string(Club().GetLastHomeCrowd()));
    // Two gates of 12000 and 9000 give a count of 2, an average of (12000 + 9000) / 2 = 10500 and
    // a total of 21000.
    EXPECT_EQ(row.cells[4], "10500");
    EXPECT_EQ(row.cells[5], "21000");
    EXPECT_EQ(row.colour, 255u);  // a human manager's club
}

TEST_F(ClubRows, DisciplineRowOnlyOnceTheClubHasPlayed) {
    RecordingListRows list;
    Club().AddBooking();
    Club().AddSendingOff();
    // A club that has played no league match adds no row, even with a booking and a sending-off on
    // record.
    Club().AddDisciplineTableRow(list, true, false);
    EXPECT_TRUE(list.Rows().empty());
    Club().RecordHomeLeagueResult(1, 0, 3, 1, 0);
    Club().RecordHomeLeagueResult(2, 2, 3, 1, 0);
    Club().RecordAwayLeagueResult(0, 1, 3, 1, 0);
    Club().AddDisciplineTableRow(list, true, false);
    ASSERT_EQ(list.Rows().size(), 1u);
    const auto& row = list.Rows()[0];
    // Once two home results and one away result are recorded, the row appears. It names the
    // division beside the club, the played column reads 3, and the single booking and single
    // sending-off each show as 1.
    EXPECT_EQ(row.cells[1], "Harwick Albion (" + std::string(Club().GetDivision()->GetName()) + ")");
    EXPECT_EQ(row.cells[2], "3");
    EXPECT_EQ(row.cells[3], "1");
    EXPECT_EQ(row.cells[4], "1");
    EXPECT_EQ(row.cells[5], "9");
}

TEST_F(ClubRows, StaffFillsClearTheListAndShowEveryKind) {
    for (uint8_t kind : {0, 1, 2, 3}) Club().HireNewEmployee(kind);
    RecordingListRows list;
    // FillEmployeeRows is expected to empty the list first, so this stale row must not survive
    // among the four staff rows.
    list.AddRow("stale", 0, 0, 0);
    Club().FillEmployeeRows(list);
    ASSERT_EQ(list.Rows().size(), 4u);
    EXPECT_EQ(list.Rows()[2].cells[0], Club().Staff().GetAt(2)->GetName());
    // data2 carries the employee's index in the staff list, the same 2 used with GetAt above.
    EXPECT_EQ(list.Rows()[2].data2, 2u);
}

TEST_F(ClubRows, FormRowCountsTheRecentResults) {
    CCurrentForm& form = *Club().GetCurrentForm();
    form.AddResult(2, 0, 3, 1);
    form.AddResult(1, 1, 3, 1);
    form.AddResult(0, 3, 3, 1);
    form.SetFormPosition(4);
    RecordingListRows list;
    // The results 2-0, 1-1 and 0-3 give three played, one each of won, drawn and lost, 3 goals for
    // (2+1+0) and 4 against (0+1+3). The colour passed in is used for a computer club, while a
    // human club's row is expected to take its own colour.
    Club().AddFormTableRow(list, 0x123456);
    ASSERT_EQ(list.Rows().size(), 1u);
    const auto& row = list.Rows()[0];
    const char* expected[] = {"5", "", "Harwick Albion", "3", "1", "1", "1", "3", "4", "4"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(row.cells[size_t(c)], expected[c]) << "column " << c;
    EXPECT_EQ(row.colour, 0x123456u);
    MakeHuman(Club());
    Club().AddFormTableRow(list, 0x123456);
    EXPECT_EQ(list.Rows()[1].colour, 65535u);
}

}  // namespace
}  // namespace clubtest
