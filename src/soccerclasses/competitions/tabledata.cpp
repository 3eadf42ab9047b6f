/*
 * Keeps each club's row of a league or group table and puts the rows into table order.
 * AddHomeResult and AddAwayResult decide win, draw or loss, then pass the home or away half of the
 * row's counters, as a set of pointers, to one shared AddResult. CTableDataList owns the rows:
 * CreateRows, SetClubs and ResetAll prepare them, and results are then added. Sort then reorders
 * the rows and writes each row's index as its position, which AddToListControl uses as its list
 * row. Every counter is a byte, so goal and point sums in AddResult wrap past 255.
 */
#include "soccerclasses/competitions/tabledata.h"

#include <cassert>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

// The club index -1 marks a row with no club; AddLeagueBonus skips such a row.
void CTableData::Clear() {
    m_Club = -1;
    m_HomePlayed = m_HomeWon = m_HomeDrawn = m_HomeLost = m_HomeFor = m_HomeAgainst = 0;
    m_HomeWinRun = m_HomeLoseRun = m_HomeNoWinRun = m_HomeUnbeatenRun = 0;
    m_AwayPlayed = m_AwayWon = m_AwayDrawn = m_AwayLost = m_AwayFor = m_AwayAgainst = 0;
    m_AwayWinRun = m_AwayLoseRun = m_AwayNoWinRun = m_AwayUnbeatenRun = 0;
    m_NoWinRun = m_UnbeatenRun = m_LoseRun = m_WinRun = 0;
    m_Position = m_Points = 0;
}

void CTableData::Reset(uint8_t position) {
    m_HomePlayed = m_HomeWon = m_HomeDrawn = m_HomeLost = m_HomeFor = m_HomeAgainst = 0;
    m_AwayPlayed = m_AwayWon = m_AwayDrawn = m_AwayLost = m_AwayFor = m_AwayAgainst = 0;
    m_Position = position;
    m_Points = 0;
}

// Pointers into this row's own counters, so AddResult can update either half with one body; they
// are valid only while the row lives.
CTableData::Half CTableData::HomeHalf() {
    return {&m_HomePlayed, &m_HomeWon, &m_HomeDrawn, &m_HomeLost, &m_HomeFor, &m_HomeAgainst,
            &m_HomeWinRun, &m_HomeLoseRun, &m_HomeNoWinRun, &m_HomeUnbeatenRun};
}

CTableData::Half CTableData::AwayHalf() {
    return {&m_AwayPlayed, &m_AwayWon, &m_AwayDrawn, &m_AwayLost, &m_AwayFor, &m_AwayAgainst,
            &m_AwayWinRun, &m_AwayLoseRun, &m_AwayNoWinRun, &m_AwayUnbeatenRun};
}

// The draw branch is tested first, so a result marked both won and drawn counts as a draw. Each
// branch moves the half's runs and the season runs together: a draw extends the no-win and
// unbeaten runs, a win ends the no-win and losing runs, and a loss ends the winning and unbeaten
// runs and earns no points.
void CTableData::AddResult(Half h, int own, int other, bool won, bool drawn, uint8_t winPoints, int drawPoints) {
    ++*h.played;
    *h.gf = static_cast<uint8_t>(*h.gf + own);
    *h.ga = static_cast<uint8_t>(*h.ga + other);
    if (drawn) {
        ++*h.drawn;
        *h.winRun = 0;
        *h.loseRun = 0;
        ++*h.noWinRun;
        ++*h.unbeatenRun;
        ++m_NoWinRun;
        ++m_UnbeatenRun;
        m_LoseRun = 0;
        m_WinRun = 0;
        m_Points = static_cast<uint8_t>(m_Points + drawPoints);
    } else if (won) {
        ++*h.won;
        ++*h.winRun;
        *h.loseRun = 0;
        *h.noWinRun = 0;
        ++*h.unbeatenRun;
        m_NoWinRun = 0;
        ++m_UnbeatenRun;
        m_LoseRun = 0;
        ++m_WinRun;
        m_Points = static_cast<uint8_t>(m_Points + winPoints);
    } else {
        ++*h.lost;
        *h.winRun = 0;
        ++*h.loseRun;
        ++*h.noWinRun;
        *h.unbeatenRun = 0;
        ++m_NoWinRun;
        m_UnbeatenRun = 0;
        ++m_LoseRun;
        m_WinRun = 0;
    }
}

// With drawPoints 0, a level score is no draw and the shoot-out flag decides it, home winning on
// 1. Example: at 2-2 with drawPoints 0 and flag 1, home gets a win here, and away gets a loss
// through AddAwayResult with the same flag.
void CTableData::AddHomeResult(int h, int a, uint8_t w, int d, uint8_t s) {
    bool drawn = h == a && d >= 1;
    bool won = h > a || (h == a && d == 0 && s == 1);
    AddResult(HomeHalf(), h, a, won, drawn, w, d);
}

// The goals are swapped so that AddResult sees this side's own goals first; the away side wins a
// level score only when the flag is 0.
void CTableData::AddAwayResult(int h, int a, uint8_t w, int d, uint8_t s) {
    bool drawn = h == a && d >= 1;
    bool won = h < a || (h == a && d == 0 && s == 0);
    AddResult(AwayHalf(), a, h, won, drawn, w, d);
}

// Goal difference uses the full int sums, but the last test compares goals for, kept to a byte, so
// a side with 260 goals sorts as if it had 4.
bool CTableData::RanksAbove(const CTableData& e) const {
    if (m_Points != e.m_Points) return m_Points > e.m_Points;
    if (GetGoalDifference() != e.GetGoalDifference()) return GetGoalDifference() > e.GetGoalDifference();
    return GetSortGoals() >= e.GetSortGoals();
}

// Load reads the same 26 bytes after the club, in the same order; changing one without the other
// breaks every saved game.
void CTableData::Save(FILE* f) const {
    SaveInt32(f, m_Club);
    const uint8_t bytes[] = {m_HomePlayed, m_HomeWon, m_HomeDrawn, m_HomeLost, m_HomeFor, m_HomeAgainst,
                             m_HomeWinRun, m_HomeLoseRun, m_HomeNoWinRun, m_HomeUnbeatenRun,
                             m_AwayPlayed, m_AwayWon, m_AwayDrawn, m_AwayLost, m_AwayFor, m_AwayAgainst,
                             m_AwayWinRun, m_AwayLoseRun, m_AwayNoWinRun, m_AwayUnbeatenRun,
                             m_NoWinRun, m_UnbeatenRun};
    for (uint8_t b : bytes) SaveByte(f, b);
    // The winning run goes before the losing run, against the field order.
    SaveByte(f, m_WinRun);
    SaveByte(f, m_LoseRun);
    SaveByte(f, m_Position);
    SaveByte(f, m_Points);
}

void CTableData::Load(FILE* f) {
    m_Club = LoadInt32(f);
    uint8_t* bytes[] = {&m_HomePlayed, &m_HomeWon, &m_HomeDrawn, &m_HomeLost, &m_HomeFor, &m_HomeAgainst,
                        &m_HomeWinRun, &m_HomeLoseRun, &m_HomeNoWinRun, &m_HomeUnbeatenRun,
                        &m_AwayPlayed, &m_AwayWon, &m_AwayDrawn, &m_AwayLost, &m_AwayFor, &m_AwayAgainst,
                        &m_AwayWinRun, &m_AwayLoseRun, &m_AwayNoWinRun, &m_AwayUnbeatenRun,
                        &m_NoWinRun, &m_UnbeatenRun};
    for (uint8_t* b : bytes) *b = LoadByte(f);
    m_WinRun = LoadByte(f);
    m_LoseRun = LoadByte(f);
    m_Position = LoadByte(f);
    m_Points = LoadByte(f);
}

// Example: rows A (10 points), B (12), C (10) in that order, with A and C also level on goal
// difference and goals. B moves above A. C then ties A and moves above it, but not above B, giving
// B, C, A.
void SortTableRows(std::vector<CTableData*>& rows) {
    for (size_t i = 1; i < rows.size(); ++i) {
        CTableData* row = rows[i];
        size_t j = i;
        while (j > 0 && row->RanksAbove(*rows[j - 1])) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
}

void CTableDataList::CreateRows(int n) {
    assert(n >= 1);
    m_Rows.clear();
    for (int i = 0; i < n; ++i) m_Rows.push_back(std::make_unique<CTableData>());
}

// The assert only checks debug builds; otherwise the loop stops at the shorter size, and any extra
// rows keep their old club.
void CTableDataList::SetClubs(const CExtDWordArray& clubs) {
    assert(clubs.GetSize() == GetSize());
    for (int i = 0; i < GetSize() && i < clubs.GetSize(); ++i) GetAt(i)->m_Club = static_cast<int32_t>(clubs.GetAt(i));
}

void CTableDataList::ResetAll() {
    for (int i = 0; i < GetSize(); ++i) GetAt(i)->Reset(static_cast<uint8_t>(i));
}

// Each row is released into a raw list, sorted, then handed back to the now-empty slots, so
// ownership returns without any row being freed.
void CTableDataList::Sort() {
    std::vector<CTableData*> order;
    for (auto& r : m_Rows) order.push_back(r.release());
    SortTableRows(order);
    for (size_t i = 0; i < order.size(); ++i) {
        m_Rows[i].reset(order[i]);
        order[i]->m_Position = static_cast<uint8_t>(i);
    }
}

void CTableData::AddToListControl(CListRows& rows, uint32_t normal, uint32_t promotion, uint32_t relegation,
                                  int promotionPlaces, int relegationPlaces, int clubCount, const std::string& name,
                                  uint8_t promotionPlayOffClubs, uint8_t relegationPlayOffClubs,
                                  uint32_t playOff) const {
    // The promotion tests run last, so where the zones overlap in a small table, promotion colours
    // win. Example: 20 clubs, 2 promotion places, 3 relegation places, 1 relegation play-off club
    // gives positions 0 and 1 promotion, 16 play-off, and 17 to 19 relegation. Column 2 is left
    // unset.
    int p = m_Position;
    uint32_t colour = normal;
    if (relegationPlaces >= 0 && p >= clubCount - relegationPlaces) colour = relegation;
    else if (relegationPlayOffClubs > 0 && p >= clubCount - relegationPlayOffClubs - relegationPlaces) colour = playOff;
    if (p < promotionPlaces) colour = promotion;
    else if (promotionPlayOffClubs > 0 && p < promotionPlaces + promotionPlayOffClubs) colour = playOff;
    rows.SetRowColour(p, colour);
    rows.SetItemNumber(p, 0, p + 1);
    rows.SetItem(p, 1, name);
    const int values[] = {GetPlayed(), GetWon(), GetDrawn(), GetLost(), GetGoalsFor(), GetGoalsAgainst()};
    for (int i = 0; i < 6; ++i) rows.SetItemNumber(p, 3 + i, values[i]);
    rows.SetItemNumber(p, 9, m_Points);
}

CTableData* CTableDataList::FindClubRow(int club) const {
    for (const auto& r : m_Rows)
        if (r->m_Club == club) return r.get();
    return nullptr;
}

void CTableDataList::AddGroupResult(const CFixture& fixture) {
    // Level scores count as draws because drawPoints is 1, so the shoot-out flag never matters. A
    // club without a row in this table is skipped.
    if (!fixture.HasBeenPrepared()) return;
    if (CTableData* home = FindClubRow(fixture.m_Home))
        home->AddHomeResult(fixture.m_HomeGoals, fixture.m_AwayGoals, 3, 1, 0);
    if (CTableData* away = FindClubRow(fixture.m_Away))
        away->AddAwayResult(fixture.m_HomeGoals, fixture.m_AwayGoals, 3, 1, 0);
}

bool CTableDataList::AddLeagueBonus(uint8_t percent) {
    // The shift floors the division: 37 league points give 18 at 50 percent and 9 at 25.
    int shift;
    switch (percent) {
        case 0: return true;
        case 100: shift = 0; break;
        case 50: shift = 1; break;
        case 25: shift = 2; break;
        default: return false;
    }
    CWorldData* w = GetWorldData();
    // The method also returns false when there is no world data. Rows whose club lies outside the
    // club list, -1 included, gain nothing.
    if (!w) return false;
    for (const auto& r : m_Rows) {
        if (r->m_Club < 0 || r->m_Club >= w->GetClubList().GetSize()) continue;
        int points = r->m_Points + (w->GetClub(r->m_Club)->LeagueRow().m_Points >> shift);
        // A byte: a bonus that would wrap the total keeps it at the top.
        r->m_Points = static_cast<uint8_t>(points > 255 ? 255 : points);
    }
    return true;
}
