// The country's forwarders to its divisions, referees, cups and job markets.
#include "platform/stringtable.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/personidentity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"

const char* CCountry::AddCupFromFile(FILE* file, const CCup::Limits& limits,
                                     const std::function<int(const CupNonLeagueRecord&)>& addNonLeague) {
    // Returns nullptr on success, or a reason text otherwise. A damaged file wins over the cup's
    // own reason. A cup that fails is destroyed when the unique_ptr goes out of scope, and never
    // joins m_Cups.
    RefreshSeasonText();
    auto cup = std::make_unique<CCup>();
    const char* why = cup->ReadDefinition(file, m_Id, limits, addNonLeague);
    if (GameFileDamaged()) return "the file ends inside the cup";
    if (why) return why;
    m_Cups.Add(std::move(cup));
    return nullptr;
}

// m_Referees holds indexes into the world's referee list. Indexes with no referee are skipped.
void CCountry::FillRefereeList(CListRows& rows) const {
    CWorldData* w = GetWorldData();
    if (!w) return;
    for (int i = 0; i < m_Referees.GetSize(); ++i)
        if (const CSoccerReferee* r = w->GetRefereeList().GetAt(static_cast<int>(m_Referees.GetAt(i))))
            r->AddToListControl(rows);
}

// Only referees whose filter value equals filter exactly are added.
void CCountry::FillRefereeListFiltered(CListRows& rows, int filter) const {
    CWorldData* w = GetWorldData();
    if (!w) return;
    for (int i = 0; i < m_Referees.GetSize(); ++i) {
        const CSoccerReferee* r = w->GetRefereeList().GetAt(static_cast<int>(m_Referees.GetAt(i)));
        if (r && r->GetFilterValue() == filter) r->AddToListControl(rows);
    }
}

namespace {

// Index into the string table for the free players' club column.
constexpr unsigned kUnemployedText = 59;  // "Unemployed"

template <typename Fill>
void EachDivision(const CCountry& c, Fill fill) {
    for (int i = 0; i < c.GetDivisionCount(); ++i)
        if (const CDivision* d = c.GetDivision(i)) fill(*d);
}

}  // namespace

void CCountry::FillClubInfoList(CListRows& rows, int withDivision, int withCountry) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillClubInfoList(rows, withDivision, withCountry); });
}
void CCountry::FillDisciplineList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillDisciplineList(rows); });
}
void CCountry::FillClubList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillClubList(rows); });
}
void CCountry::FillFixtureList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillFixtureList(rows); });
}
void CCountry::FillTopScorerList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillTopScorerList(rows); });
}
void CCountry::FillPlayerCountList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillPlayerCountList(rows); });
}
void CCountry::FillManagerList(CListRows& rows) const {
    EachDivision(*this, [&](const CDivision& d) { d.FillManagerList(rows); });
}
void CCountry::FillPlayerSearchList(CListRows& rows, const CPlayerSearch& search) const {
    // Clubs' players come first, then the free players. The text is loaded once for all of them.
    EachDivision(*this, [&](const CDivision& d) { d.FillPlayerSearchList(rows, search); });
    // A free player's club column says he has none.
    const std::string unemployed = platform::LoadString(kUnemployedText);
    for (const CPlayer* p : m_FreePlayers) p->AddTransferRow(rows, unemployed, false, search);
}
void CCountry::SearchClubsForPlayers(const CPlayerSearch& search, CExtDWordArray& players, int excludedClub,
                                     CExtDWordArray& clubs) const {
    EachDivision(*this, [&](const CDivision& d) { d.SearchClubsForPlayers(search, players, excludedClub, clubs); });
}
// One empty name is added per player so that names stays the same length as players. The search
// only matters when rows are given.
void CCountry::AddFreePlayers(const CPlayerSearch& search, CPlayerList& players, std::vector<std::string>& names,
                              CListRows* rows) const {
    for (CPlayer* p : m_FreePlayers) {
        players.Append(p);
        names.emplace_back();
        if (rows) p->AddTransferRow(*rows, platform::LoadString(kUnemployedText), false, search);
    }
}

// Without a youth market every index gives nullptr.
CAvailableYouth* CCountry::GetAvailableYouth(int i) const {
    return m_YouthMarket ? m_YouthMarket->GetAt(i) : nullptr;
}

int CCountry::FindAvailableYouth(const CAvailableYouth* youth) const {
    return m_YouthMarket ? m_YouthMarket->FindIndex(youth) : -1;
}

// Nothing is removed unless the market exists, the country has divisions and slot i holds a youth.
// List places are forgotten only after an actual removal.
void CCountry::RemoveAvailableYouth(int i) {
    if (m_YouthMarket && GetDivisionCount() > 0 && m_YouthMarket->GetAt(i)) {
        m_YouthMarket->RemoveAt(i);
        ForgetListPlaces(kPersonListYouthMarket, *this);
    }
}

void CCountry::FillAvailableYouthList(CListRows& rows) const {
    if (m_YouthMarket) m_YouthMarket->FillList(rows);
}

// Returns the market index of the n-th youth, counted from 0, whose position matches. A position
// of -1 matches every youth. For example, position 3 with n 1 gives the index of the second youth
// playing position 3.
int CCountry::FindAvailableYouthByPosition(int position, int n) const {
    if (!m_YouthMarket) return -1;
    for (int i = 0; i < m_YouthMarket->GetSize(); ++i) {
        const CAvailableYouth* y = m_YouthMarket->GetAt(i);
        if (position != -1 && y->m_Football.GetPosition() != position) continue;
        // n is counted down only on matching youths, so non-matching ones do not use up the count.
        if (n-- == 0) return i;
    }
    return -1;
}

CAvailableEmployee* CCountry::GetAvailableEmployee(int i) const {
    return m_StaffMarket ? m_StaffMarket->GetAt(i) : nullptr;
}

// Without a staff market there is nothing to pick, and the result is nullptr.
CAvailableEmployee* CCountry::PickAvailableEmployee(uint8_t kind, int lowest, int highest) const {
    return m_StaffMarket ? m_StaffMarket->PickEmployee(kind, lowest, highest) : nullptr;
}

void CCountry::AddAvailableEmployee(const CBasicEmployee& employee) {
    if (m_StaffMarket) m_StaffMarket->AddCopy(employee);
}

int CCountry::FindAvailableEmployee(const CAvailableEmployee* employee) const {
    return m_StaffMarket ? m_StaffMarket->FindIndex(employee) : -1;
}

// Clubs are told the removed index after the removal, so they see the market as it now stands.
void CCountry::RemoveAvailableEmployee(const CAvailableEmployee* employee) {
    int i = FindAvailableEmployee(employee);
    // Not found is 0xFFFF, past the end.
    if (i < 0 || i >= m_StaffMarket->GetSize()) return;
    m_StaffMarket->RemoveAt(i);
    StaffMarketChanged(i);
    ForgetListPlaces(kPersonListStaffMarket, *this);
}

// A negative removed means the whole market changed, and the country's clubs forget every employee
// they approached. Otherwise each is told which index left. Clubs belong by pointer comparison
// with this country.
void CCountry::StaffMarketChanged(int removed) {
    CWorldData* w = GetWorldData();
    if (!w) return;
    CClubList& clubs = w->GetClubList();
    for (int c = 0; c < clubs.GetSize(); ++c) {
        CClub* club = clubs.GetAt(c);
        if (!club || club->GetCountry() != this) continue;
        if (removed < 0) club->ForgetApproachedEmployees();
        else club->MarketEmployeeRemoved(static_cast<uint32_t>(removed));
    }
}

void CCountry::FillAvailableEmployeeList(CListRows& rows, uint8_t kindFilter) const {
    if (m_StaffMarket) m_StaffMarket->FillList(rows, kindFilter);
}

// Both markets are emptied, so clubs are told with -1 rather than with an index.
void CCountry::ClearMarkets() {
    if (m_YouthMarket) m_YouthMarket->RemoveAll();
    if (m_StaffMarket) m_StaffMarket->RemoveAll();
    StaffMarketChanged(-1);
    ForgetListPlaces(kPersonListYouthMarket, *this);
    ForgetListPlaces(kPersonListStaffMarket, *this);
}

// Unfollowed countries keep their markets as they are. The youth market takes the club's youth
// development and the division level. The staff market takes only the popularity row.
void CCountry::UpdateStaffLists(const CPopularity& row, uint8_t divisionLevel, const CClub& club) {
    if (!IsFollowed()) return;
    m_YouthMarket->Update(*this, row, divisionLevel, club.GetYouthDevelopment());
    m_StaffMarket->Update(*this, row);
    StaffMarketChanged(-1);
    // Both markets give places to newcomers as they turn over.
    ForgetListPlaces(kPersonListYouthMarket, *this);
    ForgetListPlaces(kPersonListStaffMarket, *this);
}
