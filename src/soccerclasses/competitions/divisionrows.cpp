// The division's club tables for the screens, and the loops that hand each
// club a transfer-list step or a player search.
#include <algorithm>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Gives the world's club at index i, or null when no world is loaded; every loop in this file
// skips a null club and goes on with the next.
CClub* RowClubAt(int i) {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(i) : nullptr;
}

// Colour value handed to every row of the form table.
constexpr uint32_t kPlayOffColour = 0xFFFF00;

}  // namespace

// The promotion play-off fills its rounds first; the relegation play-off then gets the promotion
// one as well, and that pointer may be null.
void CDivision::FillPlayOffLists(CListRows& rows, int club) const {
    const CPlayOff* promotion = GetPlayOff();
    if (promotion) promotion->FillRoundList(rows, club);
    if (const CPlayOff* relegation = GetRelegationPlayOff()) relegation->FillRelegationRoundList(rows, promotion, club);
}

// Same order as the round lists: promotion ties first, then relegation ties, with the promotion
// play-off passed along.
void CDivision::FillPlayOffTies(CListRows& rows, int club) const {
    const CPlayOff* promotion = GetPlayOff();
    if (promotion) promotion->FillTieList(rows, club);
    if (const CPlayOff* relegation = GetRelegationPlayOff()) relegation->FillRelegationTieList(rows, promotion, club);
}

// Both flags reach the club as true for any non-zero value.
void CDivision::FillClubInfoList(CListRows& rows, int withDivision, int withCountry) const {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (const CClub* club = RowClubAt(c))
            club->AddDisciplineTableRow(rows, withDivision != 0, withCountry != 0);
}

void CDivision::FillClubList(CListRows& rows) const {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (const CClub* club = RowClubAt(c)) club->AddAttendanceTableRow(rows);
}

// Nothing is added unless HeldFixturesKeepTheirClubs() holds; the rows are then left as the caller
// gave them.
void CDivision::FillFixtureList(CListRows& rows) const {
    if (HeldFixturesKeepTheirClubs()) m_Fixtures.FillListControl(rows);
}

void CDivision::FillFormTable(CListRows& rows) const {
    // Each row goes in at its form place; taken in that order, every row
    // lands where it belongs whatever order the clubs stand in.
    std::vector<const CClub*> clubs;
    // Clubs without a current form get no row, so the table can be shorter than the division.
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (const CClub* club = RowClubAt(c); club && club->GetCurrentForm()) clubs.push_back(club);
    // A stable sort keeps club-index order among clubs with equal form positions.
    std::stable_sort(clubs.begin(), clubs.end(), [](const CClub* a, const CClub* b) {
        return a->GetCurrentForm()->GetFormPosition() < b->GetCurrentForm()->GetFormPosition();
    });
    for (const CClub* club : clubs) club->AddFormTableRow(rows, kPlayOffColour);
}

// Each club gets its own Random(3) draw for how many players to list.
void CDivision::ListRandomPlayers() {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (CClub* club = RowClubAt(c)) club->TransferListRandomPlayers(Random(3));
}

void CDivision::SearchClubsForPlayers(const CPlayerSearch& search, CExtDWordArray& players, int excludedClub,
                                      CExtDWordArray& clubs) const {
    const CPlayerViewer viewer = CPlayerViewer::ComputerClub();
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        // The club doing the search is never searched itself.
        if (c == excludedClub) continue;
        const CClub* club = RowClubAt(c);
        // Each other club is searched only when its Random(10) draw comes under 5, so a search
        // reaches a random share of the division; matches come back through players and clubs,
        // with the club's index c passed along.
        if (club && Random(10) < 5) club->CollectMatchingPlayers(c, players, clubs, search, viewer);
    }
}
