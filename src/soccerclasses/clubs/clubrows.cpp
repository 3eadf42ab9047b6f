// The club's rows in the list screens.
#include "platform/msgformat.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

namespace {
constexpr uint32_t kWhite = 16777215;
constexpr uint32_t kRed = 255;
constexpr uint32_t kYellow = 65535;
}  // namespace

// Lists each youth whose position matches, or every youth when position is -1. Each row carries
// the youth's index in youths_, so a selected row maps back through youths_.GetAt. The list is
// redrawn once, after all rows are in.
void CClub::FillYouthListControl(CListRows& list, int position) const {
    list.ResetContent();
    for (int i = 0; i < youths_.GetSize(); ++i) {
        const CYouth* y = youths_.GetAt(i);
        if (y && (position == -1 || y->m_Football.GetPosition() == position))
            y->FillListRow(list, static_cast<uintptr_t>(i));
    }
    list.Redraw();
}

// Appends without clearing the list, so a caller can gather the injured of several clubs in one
// list.
void CClub::AddInjuryRows(CListRows& list) const {
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) p->AddInjuryRow(list);
}

// Each scorer row also carries this club's name, so rows from several clubs in one list stay told
// apart.
void CClub::AddTopScorerRows(CListRows& list) const {
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) p->AddScorerRow(list, GetName());
}

void CClub::AddDisciplineRows(CListRows& list) const {
    // Adds nothing until the club has played a game this season.
    if (!HasPlayedThisSeason()) return;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) p->AddDisciplineRow(list);
}

// Kind filter 5 shows every kind.
void CClub::FillEmployeeRows(CListRows& list, uint8_t kindFilter) const { staff_.FillStaffList(list, kindFilter); }

// Unlike FillEmployeeRows, this clears the list itself before the staff fill it.
void CClub::FillEmployeeGroupList(CListRows& list, int group) const {
    list.ResetContent();
    staff_.FillGroupList(list, group);
}

void CClub::AddDisciplineTableRow(CListRows& list, bool withDivision, bool withCountry) const {
    const int games = GetSeasonGames();
    // A club with no games this season gets no row.
    if (games < 1) return;
    std::string name = GetName();
    // The division takes precedence over the country when both are asked for, giving for example
    // "Name (Division)". With neither flag set, only the bare name is shown.
    if (withDivision) {
        if (const CDivision* d = GetDivision()) name = platform::StrPrintf("%s (%s)", name.c_str(), d->GetName().c_str());
    } else if (withCountry) {
        if (const CCountry* c = GetCountry()) name = platform::StrPrintf("%s (%s)", name.c_str(), c->GetName().c_str());
    }
    // Each row's data is the club pointer. Columns 2 to 5 hold games, bookings, sendings off and
    // discipline points, and human-managed clubs are shown red.
    const int row = list.AddRow("", 0, reinterpret_cast<uintptr_t>(this), 0);
    list.SetItem(row, 1, name);
    list.SetItemNumber(row, 2, games);
    list.SetItemNumber(row, 3, bookings_);
    list.SetItemNumber(row, 4, sendingsOff_);
    list.SetItemNumber(row, 5, disciplinePoints_);
    list.SetRowColour(row, IsHumanManaged() ? kRed : kWhite);
}

void CClub::AddAttendanceTableRow(CListRows& list) const {
    // Unlike the discipline row, this row is added even before any home game.
    const int row = list.AddRow("", 0, reinterpret_cast<uintptr_t>(this), 0);
    list.SetItem(row, 1, GetName());
    list.SetItemNumber(row, 2, homeGames_);
    list.SetItemNumber(row, 3, lastHomeCrowd_);
    list.SetItemNumber(row, 4, GetAverageAttendance());
    list.SetItemNumber(row, 5, totalGate_);
    list.SetRowColour(row, IsHumanManaged() ? kRed : kWhite);
}

void CClub::AddFormTableRow(CListRows& list, uint32_t colour) const {
    const CCurrentForm* form = form_.get();
    // A club without a form table gets no row.
    if (!form) return;
    // The row is inserted at the club's form position rather than appended, and labelled one
    // higher, so position 0 shows "1".
    const int row = list.InsertRow(form->GetFormPosition(), platform::StrPrintf("%d", form->GetFormPosition() + 1), 0,
                                   reinterpret_cast<uintptr_t>(this), 0);
    // The league table's movement column stays empty here (a new row holds
    // the place in every column).
    list.SetItem(row, 1, "");
    list.SetItem(row, 2, GetName());
    list.SetItemNumber(row, 3, form->GetGames());
    list.SetItemNumber(row, 4, form->GetWins());
    list.SetItemNumber(row, 5, form->GetDraws());
    list.SetItemNumber(row, 6, form->GetLosses());
    list.SetItemNumber(row, 7, form->GetGoalsFor());
    list.SetItemNumber(row, 8, form->GetGoalsAgainst());
    list.SetItemNumber(row, 9, form->GetPoints());
    // A human-managed club is yellow whatever colour the caller passed.
    list.SetRowColour(row, IsHumanManaged() ? kYellow : colour);
}
