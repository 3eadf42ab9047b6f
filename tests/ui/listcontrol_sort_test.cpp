// Sorting by a column (kinds, directions, fixed rows, numbering) and the
// set of marked rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "list_fixture.h"
#include "platform/window/headless.h"
#include "support/failing_allocation.h"

using namespace platform::win;

namespace {

using ListSort = uitest::ListTest;
using Texts = std::vector<std::string>;

TEST_F(ListSort, AHeaderClickSortsTwoRowsAndTellsTheOwner) {
    // Only the two columns; the two rows below carry item data 0 and 1 so row movement can be
    // seen.
    Fill(0);
    list.AddRow("a", 0, 0, 0);
    list.AddRow("b", 0, 1, 0);
    Drain();
    list.Redraw();
    // The first header click sorts descending.
    Click(HeaderPoint(0));
    EXPECT_EQ(Column(0), (Texts{"b", "a"}));  // descending first
    // Row 0 now holds the item data that went in with "b", so the data moved with the text.
    EXPECT_EQ(list.GetItemData(0), 1u);       // whole rows move
    EXPECT_EQ(list.GetPressedHeaderColumn(), 0);
    ASSERT_EQ(spy->Count(kMsgListSorted), 1);
    // w is the id the list was created with in SetUp.
    EXPECT_EQ(spy->notices.back().w, 77u);
    EXPECT_EQ(spy->notices.back().l, 0);
    EXPECT_TRUE(Played(12));
    EXPECT_EQ(list.GetPointerRow(), -1);
}

// A sort that runs out of memory (its keys, its moved rows) takes the wait
// cursor down again: a pointer left busy for good says the program hangs.
TEST_F(ListSort, ASortThatRunsOutOfMemoryTakesTheWaitCursorDown) {
    Fill(0);
    for (const char* t : {"b", "a", "c", "e", "d"}) list.AddRow(t, 0, 0, 0);
    list.Sort(0);  // what only a first sort makes is made
    // The counting guard is built with 0 and only collects allocation ordinals; each is then
    // handed to a fresh failing guard below, one run per ordinal.
    std::vector<uint64_t> places;
    {
        testsupport::AllocationFailure counting(0);
        list.Sort(0);
        places = counting.FirstAtEachPlace();
    }
    ASSERT_FALSE(places.empty());
    int failed = 0;
    for (uint64_t nth : places) {
        {
            testsupport::AllocationFailure failing(nth);
            // An allocation failure may surface as bad_alloc; the run's only check is the cursor,
            // so the exception is swallowed.
            try {
                list.Sort(0);
            } catch (const std::bad_alloc&) {
            }
            // A run whose ordinal is never reached sorts normally; only runs where the guard
            // really failed are counted.
            failed += failing.Failed() ? 1 : 0;
        }
        // Checked after every run, failed or not, so a sort that ends normally must also leave the
        // cursor down.
        EXPECT_FALSE(Ui::Get().WaitCursorShown()) << "allocation " << nth << " failed";
    }
    // Without at least one real failure the loop above would prove nothing.
    EXPECT_GT(failed, 0);
}

TEST_F(ListSort, DirectionsFlipOnTheSameColumnOnly) {
    Fill(0);
    for (const char* t : {"b", "a", "c"}) list.AddRow(t, 0, 0, 0);
    list.Sort(0);
    // The first sort of a column is descending; each further sort of it flips.
    EXPECT_EQ(Column(0), (Texts{"c", "b", "a"}));
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"a", "b", "c"}));
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"c", "b", "a"}));
    // Another column and back: column 0 starts again in its current
    // direction (descending), without flipping.
    list.Sort(1);
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"c", "b", "a"}));
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"a", "b", "c"}));
}

TEST_F(ListSort, FixedRowsStayAndSplitTheRuns) {
    Fill(0);
    for (const char* t : {"b", "a", "TOTAL", "d", "c"}) list.AddRow(t, 0, 0, 0);
    // The fixed flag on row 2 splits the rows into runs {b, a} and {d, c}, each sorted on its own.
    list.SetItem(2, 0, "TOTAL", 1);
    list.Sort(0);
    list.Sort(0);  // ascending
    EXPECT_EQ(Column(0), (Texts{"a", "b", "TOTAL", "c", "d"}));

    list.ResetContent();
    // With every row added fixed nothing moves, yet the sort still sends its notice.
    for (const char* t : {"b", "a", "c"}) list.AddRow(t, 1, 0, 0);
    const int before = spy->Count(kMsgListSorted);
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"b", "a", "c"}));
    EXPECT_EQ(spy->Count(kMsgListSorted), before + 1);
}

TEST_F(ListSort, NumberingRewritesTheFirstColumnOfSortedRuns) {
    CListControl numbered;
    // kListNumberRows turns on renumbering of column 0 after a sort; id 78 keeps this list apart
    // from the fixture's.
    ASSERT_TRUE(numbered.Create(kListRect, spy, 78, kBarLeft, 100, 150, kBarWidth, kListNumberRows, false));
    numbered.AddColumn("#", 0);
    numbered.AddColumn("Pts", kColumnNumber);
    const int pts[] = {3, 9, 0, 6, 8};
    for (int p : pts) {
        const int r = numbered.AddRow("", 0, 0, 0);
        numbered.SetItemNumber(r, 1, p);
    }
    // Row 2 is fixed, leaving runs {3, 9} and {6, 8}.
    numbered.SetItem(2, 0, "", 1);  // a fixed row between two runs
    numbered.SetItem(2, 1, "0", 1);
    // Descending per run gives 9, 3, fixed 0, 8, 6; numbers follow row positions, so the fixed
    // row's place 3 is skipped: 1, 2, blank, 4, 5.
    numbered.Sort(1);
    EXPECT_STREQ(numbered.GetItemText(0, 1), "9");
    EXPECT_STREQ(numbered.GetItemText(1, 1), "3");
    EXPECT_STREQ(numbered.GetItemText(2, 1), "0");
    EXPECT_STREQ(numbered.GetItemText(3, 1), "8");
    EXPECT_STREQ(numbered.GetItemText(4, 1), "6");
    EXPECT_STREQ(numbered.GetItemText(0, 0), "1");
    EXPECT_STREQ(numbered.GetItemText(1, 0), "2");
    EXPECT_STREQ(numbered.GetItemText(2, 0), "");  // fixed: neither moved nor numbered
    EXPECT_STREQ(numbered.GetItemText(3, 0), "4");
    EXPECT_STREQ(numbered.GetItemText(4, 0), "5");
    // Sorting the same column again flips without renumbering.
    numbered.SetItem(0, 0, "x");
    // Row 0 moves to row 1 as the run flips to 3, 9; its "x" comes along unrenumbered.
    numbered.Sort(1);
    EXPECT_STREQ(numbered.GetItemText(1, 0), "x");
    numbered.Destroy();
}

TEST_F(ListSort, KeysOfEveryKind) {
    struct Case {
        const char* what;
        uint32_t format;
        Texts in;        // any order
        Texts ascending;
    };
    // Roles sort by their own rank, not alphabetically, and a forced-number column puts "x"
    // between -2 and 3.
    const Case cases[] = {
        {"names agreeing in four letters", 0, {"Martinez", "Martin", "Martina"}, {"Martin", "Martina", "Martinez"}},
        {"accented after plain", 0, {"\xC9mile", "Zoltan", "Anders"}, {"Anders", "Zoltan", "\xC9mile"}},
        {"numbers", 0, {"10", "9", "100"}, {"9", "10", "100"}},
        {"forced numbers", kColumnNumber, {"3", "-2", "x"}, {"-2", "x", "3"}},
        {"money", kColumnDigits, {"\xA3" "5m", "\xA3" "1,500t", "\xA3" "900", "-\xA3" "100t", "\xA3" "0"},
         {"-\xA3" "100t", "\xA3" "0", "\xA3" "900", "\xA3" "1,500t", "\xA3" "5m"}},
        {"money with the symbol after", kColumnDigits, {"5mF", "900tF"}, {"900tF", "5mF"}},
        {"long dates", kColumnLongDate, {"Sat 10 Jul 99", "Sat 3 Jul 99", "Fri 2 Jul 99", "Sat 1 Jan 00", ""},
         {"", "Fri 2 Jul 99", "Sat 3 Jul 99", "Sat 10 Jul 99", "Sat 1 Jan 00"}},
        {"short dates", kColumnShortDate, {"01 Jan 00", "31 Dec 99", "5 Dec 99"}, {"5 Dec 99", "31 Dec 99", "01 Jan 00"}},
        {"roles", kColumnRole, {"F", "Midfielder", "Head Coach", "Trainer", "D"},
         {"Trainer", "Head Coach", "D", "Midfielder", "F"}},
    };
    for (const Case& c : cases) {
        // Each case adds its own column and sorts column 0 by that column's format, so the clear
        // must remove the previous case's column too.
        list.DeleteAllItems(true, true);
        list.AddColumn("Sorted", c.format);
        for (const auto& t : c.in) list.AddRow(t, 0, 0, 0);
        list.Sort(0);  // descending
        // Each case states only its ascending order; the descending one is its reverse.
        Texts descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(Column(0), descending) << c.what;
        list.Sort(0);
        EXPECT_EQ(Column(0), c.ascending) << c.what;
    }
}

TEST_F(ListSort, EqualKeysKeepTheirOrderForATwoLevelSort) {
    Fill(0);
    const char* rows[][2] = {{"b", "1"}, {"a", "2"}, {"c", "1"}, {"d", "2"}};
    for (auto& r : rows) {
        const int i = list.AddRow(r[0], 0, 0, 0);
        list.SetItem(i, 1, r[1]);
    }
    // Two sorts of column 0 leave a, b, c, d ascending, so equal numbers below keep that name
    // order: the 2s a, d, then the 1s b, c.
    list.Sort(0);
    list.Sort(0);  // by name, ascending
    list.Sort(1);  // by number, descending, names still in order within
    EXPECT_EQ(Column(0), (Texts{"a", "d", "b", "c"}));
}

TEST_F(ListSort, BlobColumnsSortByValueAndTheRowLimitBoundsTheSort) {
    list.AddColumn("Blobs", kColumnBlobs, CListControl::kListPictures[0]);
    for (int v : {2, 5, 1, 9}) list.SetItemValue(list.AddRow(std::to_string(v), 0, 0, 0), 0, v);
    // Only the first three rows (2, 5, 1) are sorted, giving 5, 2, 1; the fourth row, 9, stays
    // last.
    list.m_nRowLimit = 3;
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"5", "2", "1", "9"}));
}

TEST_F(ListSort, NotSortableColumnsKeepTheOrderButSortingEmptiesTheMarks) {
    Fill(3);
    list.m_nMarkedSlotCount = 10;
    list.AddSelected(0);
    list.AddSelected(2);
    // A header click then neither sorts nor presses the header nor plays sound; only Sort, called
    // directly, runs, keeping the order, emptying the marks and sending no notice.
    list.SetSortable(false);
    list.Redraw();
    Click(HeaderPoint(0));
    EXPECT_EQ(Column(0), (Texts{"r0", "r1", "r2"}));
    EXPECT_EQ(list.GetPressedHeaderColumn(), -1);
    EXPECT_FALSE(Played(12));
    EXPECT_EQ(list.GetSelectedCount(), 2);  // the click does not sort
    list.Sort(0);
    EXPECT_EQ(Column(0), (Texts{"r0", "r1", "r2"}));
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(spy->Count(kMsgListSorted), 0);
}

TEST_F(ListSort, MarkingBySlotCount) {
    Fill(5);
    list.m_bSelectable = 1;
    list.Redraw();
    // No slots: nothing is marked, but the click selects and notifies.
    list.m_nMarkedSlotCount = 0;
    Click(RowPoint(1));
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(spy->Count(WM_LBUTTONDOWN), 1);

    // One slot: the row clicked is the marked one; again unmarks it.
    list.m_nMarkedSlotCount = 1;
    // One slot: clicking row 3 replaces the mark on row 1.
    Click(RowPoint(1));
    Click(RowPoint(3));
    EXPECT_TRUE(list.IsSelected(3));
    EXPECT_FALSE(list.IsSelected(1));
    Click(RowPoint(3));
    EXPECT_EQ(list.GetSelectedCount(), 0);

    // Ten slots: Ctrl adds, a plain click starts again, a marked row leaves.
    list.m_nMarkedSlotCount = 10;
    auto* backend = this->backend;
    Click(RowPoint(0));
    backend->KeyDown(VK_CONTROL);
    RunFor(10);
    // A negative key state means the key is held.
    ASSERT_LT(Ui::Get().GetKeyState(VK_CONTROL), 0);
    Click(RowPoint(2));
    Click(RowPoint(4));
    EXPECT_EQ(list.GetSelectedCount(), 3);
    // Unmarking row 2 shifts row 4 from slot 2 to slot 1, and the emptied slot reads -1.
    Click(RowPoint(2));  // unmarked, the later slot moves down
    EXPECT_EQ(list.GetSelected(0), 0);
    EXPECT_EQ(list.GetSelected(1), 4);
    EXPECT_EQ(list.GetSelected(2), -1);
    backend->KeyUp(VK_CONTROL);
    RunFor(10);
    // Without Ctrl a click drops the earlier marks and marks only the clicked row.
    Click(RowPoint(1));
    EXPECT_EQ(list.GetSelectedCount(), 1);
    EXPECT_TRUE(list.IsSelected(1));
}

TEST_F(ListSort, KeepMarkIgnoresAClickOnTheMarkedRowEntirely) {
    Fill(3);
    list.m_bSelectable = 1;
    list.m_bKeepMark = 1;
    list.Redraw();
    Click(RowPoint(1));
    EXPECT_TRUE(Played(11));
    const size_t seen = spy->notices.size();
    // Clears the current selection, while row 1 stays marked.
    list.ClearSelection();
    // With m_bKeepMark set, a click on a marked row changes nothing, relays nothing and plays no
    // sound.
    Click(RowPoint(1));
    EXPECT_TRUE(list.IsSelected(1));
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(spy->notices.size(), seen);
    EXPECT_FALSE(Played(11));
}

TEST_F(ListSort, ClickingANonSelectableListTellsNothing) {
    Fill(3);
    // m_bSelectable is left unset, so a click neither selects, marks, relays nor plays sound.
    list.Redraw();
    Click(RowPoint(1));
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_TRUE(spy->notices.empty());
    EXPECT_FALSE(Played(11));
}

}  // namespace
