/*
 * Models a club's staff members and the list that holds them: hiring with a drawn ability, age and
 * wage, the yearly decisions to retire or leave, replies to wage offers, staff-screen rows, and
 * saving and loading. CBasicEmployee carries the job kind, the ability and the CPerson record.
 * CEmployee adds the choices a man makes and the questions put to the human manager through
 * message boxes and modal screens. CEmployeeList owns up to twenty employees through unique
 * pointers in slots that may be empty. After every add, removal and load it rebuilds a parallel
 * array of job kinds, so FindKind can search by kind without visiting each employee.
 */
#include "soccerclasses/people/employee.h"

#include <algorithm>
#include <cassert>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Job title strings sit at consecutive ids from this base, one per kind, so JobTitle adds the kind
// to it.
constexpr unsigned kJobTitleIds = 61000;
constexpr unsigned kEmployeeInfoButton = 61017;
constexpr int kPersonInfoScreen = 60;
constexpr int kNegotiationScreen = 62;

// The staff groups of the staff screens and the kinds each shows.
std::vector<uint8_t> GroupKinds(int group) {
    // Any group not listed gets an empty set, so AddGroupRow adds no row for it.
    switch (group) {
        case 99: return {5, 6, 11};
        case 100: return {0, 1, 3, 4};
        case 101: return {7, 15};
        case 102: return {2, 16};
        case 103: return {9, 10};
        case 104: return {4, 8};
        case 105: return {4};
        case 106: return {12};
        case 107: return {4, 14};
        default: return {};
    }
}

// With no country the amount goes through RoundToNiceAmount instead of the country's money
// rounding, so callers may pass a null country.
double Round(double v, const CCountry* c) { return c ? RoundMoney(v, c) : RoundToNiceAmount(v); }

// An accepted offer's reply: code 1, then the text. Appended rather than
// "1" + text, which GCC 12 misreports at -O3 (bug 105329).
std::string Accepted(const std::string& text) {
    std::string reply = "1";
    reply += text;
    return reply;
}

}  // namespace

std::string CBasicEmployee::JobTitle(uint8_t kind) {
    // A kind past the table is clamped to the last title rather than reading a string id beyond
    // the block.
    return platform::LoadString(kJobTitleIds + std::min<unsigned>(kind, kKinds - 1));
}

std::string CBasicEmployee::GetJobTitle() const { return JobTitle(m_JobKind); }

double CBasicEmployee::GetMinimumWage() const { return SkillMoneyTable().GetEntry(m_Ability).m_StaffWageBase; }

double CBasicEmployee::GetMaximumWage() const {
    const CSkillMoneyValue& r = SkillMoneyTable().GetEntry(m_Ability);
    // The sum is done in double so base plus spread cannot overflow the table's field type.
    return static_cast<double>(r.m_StaffWageBase) + r.m_StaffWageSpread;
}

void CBasicEmployee::MakeContractDemand(CContractOffer& offer, const CCountry& country) const {
    const CSkillMoneyValue& r = SkillMoneyTable().GetEntry(m_Ability);
    // The demanded wage falls between the row's base and base plus spread, the same bounds that
    // GetMinimumWage and GetMaximumWage report.
    offer.m_WeeklyWage = Round(r.m_StaffWageBase + Random(r.m_StaffWageSpread), &country);
    int seasons = 2 + Random(5);
    // Staff stay until 60, but an older man still signs for a season.
    if (m_Person.GetAge() + seasons > 60) seasons = std::max(1, 60 - m_Person.GetAge());
    offer.m_Years = seasons;
}

void CBasicEmployee::Save(FILE* f) const {
    // Load reads the same fields in the same order (person, kind, ability, spare), so any change
    // here must be matched there.
    m_Person.Save(f);
    SaveByte(f, m_JobKind);
    SaveByte(f, m_Ability);
    SaveByte(f, m_Spare);
}

void CBasicEmployee::Load(FILE* f) {
    m_Person.Load(f);
    m_JobKind = LoadByte(f);
    m_Ability = LoadByte(f);
    m_Spare = LoadByte(f);
    // The kind is checked because JobTitle, GroupKinds and the list colours all index by it.
    if (m_JobKind >= kKinds) MarkGameFileDamaged("a job kind that does not exist");
}

CEmployee::CEmployee(uint8_t kind, const CCountry& country, const CPopularity& row) {
    m_JobKind = kind;
    // The level comes from the club's popularity row (minimum plus a draw over its range) and is
    // clamped into 30..99.
    m_Ability = static_cast<uint8_t>(std::clamp<int>(
        static_cast<uint8_t>(row.m_StaffLevelMinimum + Random(row.m_StaffLevelRange)), 30, 99));
    // Drawn one by one: the order of a call's arguments is the compiler's
    // choice, and the same world must come out of every build.
    const auto contractYears = static_cast<uint8_t>(1 + Random(3));
    const auto age = static_cast<uint8_t>(35 + Random(24));
    // The man is 35 plus a draw over 24 and gets a contract of 1 plus a draw over 3 years.
    m_Person.InitGiven(age, contractYears, country, true);
    m_Person.DrawNames(country);
    // The wage factor is a percentage: a base of 500 with factor 120 gives 500 / 100 * 120 = 600
    // before rounding.
    const double wage = Round(GetMinimumWage() / 100 * country.GetWageFactor(), &country);
    assert(wage > 0);
    // The max keeps the stored wage at one unit or more in builds where the assert is off.
    m_Person.SetWeeklyWage(std::max(1.0, wage));
}

int CEmployee::DecideFuture(const std::string& clubName, bool notify) {
    const int age = m_Person.GetAge();
    // Only a man over 59 can draw retirement; otherwise he either stays willing to talk (returns
    // 1) or, on a second draw, refuses talks.
    if (age > 59 && Random(65 - age) == 1) {
        Decide(CPerson::kStatusRetiring, 31, clubName, notify);
        return 0;
    }
    if (Random(40) != 1) return 1;
    Decide(CPerson::kStatusNoTalks, 32, clubName, notify);
    return 0;
}

// His status, kept in the saved game, is the decision he last told: the same
// decision drawn again is no news, a change of mind is.
void CEmployee::Decide(uint8_t status, unsigned text, const std::string& clubName, bool notify) {
    // The old status is read before it is overwritten, otherwise every decision would look already
    // told.
    const bool told = m_Person.GetStatus() == status;
    m_Person.SetStatus(status);
    if (notify && !told)
        UserMessageBoxText(platform::FormatMessageId(text, {GetName(), clubName}), kBoxNotice, -1);
}

uint8_t CEmployee::ContractExpires(const CClub& club, bool notify) {
    // A man with contract years left is not leaving, and no question is put.
    if (m_Person.GetContractYears() > 0) return 0;
    // Without notify he simply leaves, and no manager is asked.
    if (!notify) return 1;
    // His last day is his manager's question, whoever's day it is.
    CUserDeskScope desk(club);
    const uint8_t status = m_Person.GetStatus();
    // These statuses still get the last question; the assert names the others, which skip it and
    // go straight to leaving.
    const bool asks = status == 0 || status == 2 || (status >= 4 && status <= 9);
    assert(asks || status == 1 || status == 3 || status == 10 || status == 11);
    if (asks) AskHuman(platform::FormatMessageId(32892, {GetName(), GetJobTitle()}));
    // AskHuman may have led to the negotiation screen and a new contract, so the years are read
    // again before he is let go.
    if (m_Person.GetContractYears() > 0) return 0;
    const std::string left = platform::FormatMessageId(32893, {GetName(), GetJobTitle()});
    UserMessageBoxText(left, kBoxNotice, -1);
    // The departure is shown in a message box and also sent as a text to the human manager of the
    // club.
    SendTextToHuman(club, left);
    return 1;
}

void CEmployee::EndOfSeason(bool real) {
    // A real season end ages the person first, so the retirement test sees his new age.
    if (real) m_Person.EndSeason();
    const int age = m_Person.GetAge();
    // At 66 or more he always goes; from 62 to 65 a draw decides.
    if (age >= 66 || (age >= 62 && Random(10) <= 2)) {
        if (!real) {
            // Outside a real season end he is made 35 plus a draw over 15 instead of retiring, and
            // no message is shown.
            m_Person.SetAge(static_cast<uint8_t>(35 + Random(15)));
            return;
        }
        UserMessageBoxText(platform::FormatMessageId(33, {GetName(), GetJobTitle()}), kBoxNotice, -1);
        m_Person.SetStatus(CPerson::kStatusRetiring);
        m_Person.SetContractYears(0);
        // He is given kRetiredAge, with status retiring and no contract years, so the list's
        // EndOfSeason removes him.
        m_Person.SetAge(kRetiredAge);
    }
}

std::string CEmployee::RespondToOffer(CContractOffer& d, const CClub& club, const CContractOffer& o) {
    const CCountry* country = club.GetCountry();
    // Without a country the factor is 100, which leaves the table wages unchanged.
    const double factor = country ? country->GetWageFactor() : 100;
    const double min = GetMinimumWage() / 100 * factor;
    const double max = GetMaximumWage() / 100 * factor;
    const std::string name = GetName();
    auto answer = [&](int code, unsigned id) {
        return platform::StrPrintf("%d", code) + platform::FormatMessageId(id, {name});
    };
    const CDivision* division = club.GetDivision();
    const bool topDivision = country && division && country->IsTopDivision(division);
    // A man above 80 ability refuses any club outside a country's top division, whatever the
    // offer.
    if (m_Ability > 80 && !topDivision) return answer(3, 34);
    // An offer equal to his standing demand in both wage and years is accepted at once.
    if (o.m_WeeklyWage == d.m_WeeklyWage && o.m_Years == d.m_Years)
        return Accepted(platform::FormatMessageId(329, {name, static_cast<int>(o.m_Years), club.GetName()}));
    if (o.m_WeeklyWage < d.m_WeeklyWage) {
        if (min > o.m_WeeklyWage) {
            // His demand drops halfway toward the minimum: a demand of 1000 with a minimum of 600
            // becomes 800 before rounding.
            d.m_WeeklyWage = Round((d.m_WeeklyWage - min) / 2 + min, country);
            return answer(6, 14);
        }
        const double t = Round((d.m_WeeklyWage - min) / 2 + min, country);
        d.m_WeeklyWage = t;
        // The demand has already moved to the halfway point here, so a later offer is judged
        // against the lower figure.
        if (o.m_WeeklyWage < t) return answer(6, 14);
        if (max < o.m_WeeklyWage) {
            // The other branches of this test lower the demand toward the minimum; this one
            // replaces it with the maximum.
            d.m_WeeklyWage = max;
            return answer(7, 15);
        }
    }
    // Too few years are refused only when a draw allows it or when no years are offered; otherwise
    // the wage checks decide.
    if (o.m_Years < d.m_Years && (o.m_Years > Random(50) || o.m_Years < 1)) {
        // He counters by raising his years by a draw up to his current demand.
        d.m_Years += Random(d.m_Years);
        return answer(8, 28);
    }
    // Anything up to nine years is accepted; longer offers get a counter that cuts his demand.
    if (o.m_Years <= 9) return Accepted(platform::FormatMessageId(329, {name, static_cast<int>(o.m_Years), club.GetName()}));
    d.m_Years -= Random(d.m_Years);
    return answer(9, 27);
}

void CEmployee::AddStaffRow(CListRows& list, uintptr_t index, uint8_t kindFilter) const {
    // A filter of 5 lets every kind through; any other filter shows only that kind.
    if (kindFilter != 5 && kindFilter != m_JobKind) return;
    // The row keeps this employee's address and his slot index as item data, so a selection can be
    // mapped back to him.
    const int row = list.AddRow(GetName(), 0, reinterpret_cast<uintptr_t>(this), index);
    list.SetItemNumber(row, 1, m_Ability);
    list.SetItemNumber(row, 2, m_Person.GetAge());
    list.SetItem(row, 3, GetJobTitle());
    CWorldData* w = GetWorldData();
    std::string wage;
    // The wage is shown in the current user's country's money format, or as a plain whole number
    // when there is none.
    if (const CCountry* country = CurrentUserCountry())
        country->FormatMoney(wage, m_Person.GetWeeklyWage());
    else
        wage = platform::StrPrintf("%.0f", m_Person.GetWeeklyWage());
    list.SetItem(row, 4, wage);
    list.SetItemNumber(row, 5, m_Person.GetContractYears());
    // The row colour comes from world data at 4 plus the job kind; with no world data the row
    // keeps its default colour.
    if (w) list.SetRowColour(row, w->GetListColour(4 + m_JobKind));
}

void CEmployee::AddScoutNameRow(CListRows& list) const {
    // Only scouts get a row; other kinds are skipped without a row.
    if (m_JobKind != kScout) return;
    const int row = list.AddRow(GetName(), 0, reinterpret_cast<uintptr_t>(this), 0);
    // A new row holds the name in every column.
    list.SetItem(row, 1, "");
}

namespace {

// Row colour for a scout away on an assignment; it replaces the kind's list colour.
constexpr uint32_t kAwayGrey = 0x808080;


}  // namespace

void CEmployee::AddScoutRow(CListRows& list) const {
    if (m_JobKind != kScout) return;
    const int row = list.AddRow(GetName(), 0, reinterpret_cast<uintptr_t>(this), 0);
    list.SetItemNumber(row, 1, m_Ability);
    CWorldData* w = GetWorldData();
    bool away = false;
    if (CClub* club = CurrentUserClub()) {
        // Assignments refer to a scout by his slot in the club's staff, so his index is looked up
        // first and each assignment is compared with it.
        const int index = club->Staff().FindIndex(this);
        for (const CScout& s : club->Scouts())
            if (index >= 0 && s.GetEmployee() == index && s.IsAway()) away = true;
    }
    if (away)
        list.SetRowColour(row, kAwayGrey);
    else if (w)
        list.SetRowColour(row, w->GetListColour(4 + m_JobKind));
}

void CEmployee::AddGroupRow(CListRows& list, int group) const {
    const std::vector<uint8_t> kinds = GroupKinds(group);
    // Only kinds listed for the group get a row, so an unknown group adds none.
    if (std::find(kinds.begin(), kinds.end(), m_JobKind) == kinds.end()) return;
    const int row = list.AddRow(GetName(), 0, reinterpret_cast<uintptr_t>(this), 0);
    // A contact's percentage cell stays blank.
    if (!IsContact())
        list.SetItemNumber(row, 1, m_Ability);
    else
        list.SetItem(row, 1, "");
    list.SetItem(row, 2, GetJobTitle());
}

CEmployee* CEmployeeList::GetAt(int i) const {
    // An index out of range gives null, and so does an empty slot.
    if (i < 0 || i >= GetSize()) return nullptr;
    return slots_[static_cast<size_t>(i)].get();
}

int CEmployeeList::Add(std::unique_ptr<CEmployee> e) {
    // When the list is full the employee is not stored, -1 is returned, and the unique pointer
    // passed in is destroyed without being kept.
    if (GetSize() >= kMaxEmployees) return -1;
    slots_.push_back(std::move(e));
    // Every change to the slots must be followed by NoteKinds, or FindKind would read stale kinds.
    NoteKinds();
    return GetSize() - 1;
}

void CEmployeeList::RemoveAt(int i) {
    if (i < 0 || i >= GetSize()) return;
    // Erasing moves every later employee down one slot, so indices saved before the call (such as
    // scout assignments) then point one slot off.
    slots_.erase(slots_.begin() + i);
    NoteKinds();
}

void CEmployeeList::NoteKinds() {
    // Slots past the end, and empty slots, are marked kNoKind so FindKind never matches them.
    kinds_.fill(kNoKind);
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) kinds_[i] = slots_[i]->m_JobKind;
}

int CEmployeeList::FindIndex(const CEmployee* e) const {
    for (int i = 0; i < GetSize(); ++i)
        if (slots_[static_cast<size_t>(i)].get() == e) return i;
    // Not found is 0xFFFF rather than -1; GetClub tests for that value.
    return 0xFFFF;
}

CEmployee* CEmployeeList::FindKind(uint8_t kind) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (kinds_[i] == kind) {
            assert(slots_[i] && slots_[i]->m_JobKind == kind);
            return slots_[i].get();
        }
    return nullptr;
}

int32_t CEmployeeList::GetTotalWages() const {
    int32_t total = 0;
    for (const auto& e : slots_)
        if (e) total = WholeMoney(total + e->m_Person.GetWeeklyWage());
    return total;
}

void CEmployeeList::EndOfSeason(bool real, CClub& club) {
    {
        // A retirement is told to the club's own manager.
        CUserDeskScope desk(club);
        // The first pass lets every man age and perhaps retire while the club's desk is current,
        // so retirement messages reach its manager.
        for (const auto& e : slots_)
            if (e) e->EndOfSeason(real);
    }
    CCountry* country = club.GetCountry();
    // The walk runs backward so that removing slot i does not shift slots not yet visited.
    for (int i = GetSize() - 1; i >= 0; --i) {
        CEmployee* e = GetAt(i);
        if (!e || e->m_Person.GetContractYears() != 0) continue;
        const uint8_t status = e->m_Person.GetStatus();
        if (status == CPerson::kStatusNoTalks) {
            // A man who refused talks goes, as a copy, to the country's staff market before his
            // slot is freed; with no country or market he is just removed.
            if (country && country->GetStaffMarket()) country->GetStaffMarket()->AddCopy(*e);
            RemoveAt(i);
        } else if (status == CPerson::kStatusRetiring) {
            RemoveAt(i);
        }
    }
}

void CEmployeeList::Release(int index, CClub& club) {
    assert(index >= 0 && index < GetSize() && GetAt(index));
    // The copy to the market must be made before RemoveAt, which destroys the employee the pointer
    // refers to.
    CEmployee* e = GetAt(index);
    if (!e) return;
    CCountry* country = club.GetCountry();
    if (country && country->GetStaffMarket()) country->GetStaffMarket()->AddCopy(*e);
    RemoveAt(index);
}

void CEmployeeList::CheckContracts(CClub& club) {
    // A saved game may leave a slot empty: it is passed over.
    for (const auto& e : slots_)
        if (e) e->CheckContract(club);
}

void CEmployeeList::FillStaffList(CListRows& list, uint8_t kindFilter) const {
    // The list is cleared first; FillGroupList does not clear, so groups can be added one after
    // another.
    list.ResetContent();
    for (int i = 0; i < GetSize(); ++i)
        if (const CEmployee* e = GetAt(i)) e->AddStaffRow(list, static_cast<uintptr_t>(i), kindFilter);
}

void CEmployeeList::FillScoutNameList(CListRows& list) const {
    list.ResetContent();
    for (const auto& e : slots_)
        if (e) e->AddScoutNameRow(list);
}

void CEmployeeList::FillScoutList(CListRows& list) const {
    list.ResetContent();
    for (const auto& e : slots_)
        if (e) e->AddScoutRow(list);
}

void CEmployeeList::FillGroupList(CListRows& list, int group) const {
    for (const auto& e : slots_)
        if (e) e->AddGroupRow(list, group);
}

void CEmployeeList::Save(FILE* f) const {
    // Format: a count, then for each slot a flag of 1 or 0, and the employee only after a 1.
    SaveInt32(f, GetSize());
    for (const auto& e : slots_) {
        SaveInt32(f, e ? 1 : 0);
        if (e) e->Save(f);
    }
}

void CEmployeeList::Load(FILE* f) {
    slots_.clear();
    // The count is read with LoadCount before any slot is sized, and more than twenty is treated
    // as a damaged file.
    const int32_t n = LoadCount(f, 4);
    if (n > kMaxEmployees) {
        MarkGameFileDamaged("more than 20 employees");
        return;
    }
    slots_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        // A zero flag leaves that slot empty, just as it was saved.
        if (!LoadInt32(f)) continue;
        auto e = std::make_unique<CEmployee>();
        e->Load(f);
        slots_[static_cast<size_t>(i)] = std::move(e);
    }
    // On any damage the whole list is dropped rather than kept half loaded.
    if (GameFileDamaged()) slots_.clear();
    // The kind cache is rebuilt on success and after damage alike, so it matches whatever slots
    // remain.
    NoteKinds();
}

void CEmployee::AskHuman(const std::string& text) {
    for (;;) {
        const int answer =
            UserMessageBoxTextEx(text, kBoxThreeButtons, 0, platform::LoadString(940), platform::LoadString(521),
                                 platform::LoadString(kEmployeeInfoButton), kNoPicture, kNoTrophy, kDivisionTrophy, "");
        // Answer 2 is the third button, information: the person screen is shown and the same
        // question is asked again.
        if (answer == 2) {
            GetUserPort().RunScreenModal(kPersonInfoScreen, this, kPersonListStaff, 0, 0);
            continue;
        }
        // Any answer other than yes or information ends the question without negotiation.
        if (answer == kAnswerYes) GetUserPort().RunScreenModal(kNegotiationScreen, this, 0, kPersonListStaff, 0);
        return;
    }
}

void CEmployee::CheckContract(const CClub& club) {
    // Every man in his last year draws, whatever he said before: one who
    // asked for talks may still decide to retire or to leave.
    if (m_Person.GetContractYears() != 1 || Random(5) != 1) return;
    CUserDeskScope desk(club);
    // A man who has just decided to retire or leave, or whose status is already set, is not asked.
    if (DecideFuture(club.GetName(), true) != 1 || m_Person.GetStatus() != CPerson::kStatusNone)
        return;
    // He asks once: a new contract clears it; a refusal leaves it until his
    // contract ends, when the last question is put.
    m_Person.SetStatus(CPerson::kStatusAskedForTalks);
    AskHuman(platform::FormatMessageId(30, {club.GetName(), GetName(), GetJobTitle()}));
}

CClub* CEmployee::GetClub() const {
    CWorldData* w = GetWorldData();
    // With no world data no club can hold him.
    if (!w) return nullptr;
    for (int i = 0; i < w->GetClubList().GetSize(); ++i)
        if (CClub* c = w->GetClub(i); c && c->Staff().FindIndex(this) != 0xFFFF) return c;
    return nullptr;
}

bool CEmployeeList::CheckAllPresent() const {
    // An empty list also counts as all present.
    return std::none_of(slots_.begin(), slots_.end(), [](const auto& e) { return !e; });
}
