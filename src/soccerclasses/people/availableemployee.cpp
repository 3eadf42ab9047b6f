/*
 * Runs a country's staff job market. Newcomers are drawn from the popularity row. Each weekly
 * Update ages the listing, drops some entries and may refill it, and EndOfSeason ages everyone and
 * removes the oldest. RespondToOffer is one round of haggling: it compares the club's offer with
 * the employee's current demand, then either accepts or rewrites the demand in place and returns a
 * refusal message, so the caller shows the answer and offers again. Save and Load write the base
 * employee and then the weeks byte, under an int32 count.
 */
#include "soccerclasses/people/availableemployee.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

CAvailableEmployee::CAvailableEmployee(const CCountry& country, const CPopularity& row) {
    m_Person.InitGiven(static_cast<uint8_t>(35 + Random(24)), 0, country, true);
    m_Person.DrawNames(country);
    // The draw's rare top value would bring a contact onto the market; it
    // counts as the highest hired kind instead.
    m_JobKind = static_cast<uint8_t>(std::min(Random(5), static_cast<int>(kAssistantManager)));
    // Ability is the row's minimum plus a draw over its range, capped at 100: a minimum of 60, a
    // range of 50 and a draw of 45 give 105, which is stored as 100.
    m_Ability = static_cast<uint8_t>(std::min(100, row.m_StaffLevelMinimum + Random(row.m_StaffLevelRange)));
    m_WeeksOnMarket = 0;
}

market::DealAnswer CAvailableEmployee::RespondToOffer(CContractOffer& d, const CContractOffer& o, const CCountry& country) {
    using market::DealAnswer;
    const double factor = country.GetWageFactor();
    // Both wage bounds are scaled by the country's wage factor before they are compared with the
    // offer.
    const double min = GetMinimumWage() / 100 * factor;
    const double max = GetMaximumWage() / 100 * factor;
    const std::string name = GetName();
    // An offer that matches the demand on both wage and years is accepted at once, before any
    // bound is checked.
    if (o.m_WeeklyWage == d.m_WeeklyWage && o.m_Years == d.m_Years) return DealAnswer::Accepted();
    if (min > o.m_WeeklyWage) {
        // An offer under the minimum pulls the demand halfway down to the minimum, rounded: a
        // demand of 1000 and a minimum of 600 become 800.
        d.m_WeeklyWage = RoundMoney((d.m_WeeklyWage - min) / 2 + min, &country);
        return DealAnswer::Refused(platform::FormatMessageId(14, {name}));
    }
    // An offer between the minimum and the demand is refused when Random(10) is below 8, and the
    // demand moves halfway to the minimum, here unrounded. Otherwise the offer falls through to
    // the length checks and can be accepted.
    if (o.m_WeeklyWage < d.m_WeeklyWage && Random(10) < 8) {
        d.m_WeeklyWage = (d.m_WeeklyWage - min) / 2 + min;
        return DealAnswer::Refused(platform::FormatMessageId(14, {name}));
    }
    // An offer above both the maximum and the demand resets the demand to the maximum.
    if (max < o.m_WeeklyWage && o.m_WeeklyWage > d.m_WeeklyWage) {
        d.m_WeeklyWage = max;
        return DealAnswer::Refused(platform::FormatMessageId(15, {name}));
    }
    // An offer of zero years always ends at the longer demand below. Otherwise the offered length
    // passes when it does not exceed a fresh draw, and a passing length of 10 or more still
    // shortens the demand by a random part of itself.
    if (o.m_Years <= Random(50) && o.m_Years >= 1) {
        if (o.m_Years <= 9) return DealAnswer::Accepted();
        d.m_Years -= Random(d.m_Years);
        return DealAnswer::Refused(platform::FormatMessageId(27, {name}));
    }
    // A failed length check lengthens the demanded years by a random part of themselves.
    d.m_Years += Random(d.m_Years);
    return DealAnswer::Refused(platform::FormatMessageId(28, {name}));
}

void CAvailableEmployee::Save(FILE* f) const {
    CBasicEmployee::Save(f);
    // The weeks byte follows the base fields, and Load reads them in the same order.
    SaveByte(f, m_WeeksOnMarket);
}

void CAvailableEmployee::Load(FILE* f) {
    CBasicEmployee::Load(f);
    m_WeeksOnMarket = LoadByte(f);
}

CAvailableEmployee* CAvailableEmployeeList::GetAt(int i) const {
    if (i < 0 || i >= GetSize()) return nullptr;
    return entries_[static_cast<size_t>(i)].get();
}

void CAvailableEmployeeList::Update(const CCountry& country, const CPopularity& row) {
    for (size_t i = 0; i < entries_.size();) {
        CAvailableEmployee& e = *entries_[i];
        // Weeks count up before the test, so an entry survives at most five updates, each only
        // when Random(100) is below 51. Erasing leaves i in place because the next entry shifts
        // into that slot.
        ++e.m_WeeksOnMarket;
        if (e.m_WeeksOnMarket < 6 && Random(100) < 51)
            ++i;
        else
            entries_.erase(entries_.begin() + static_cast<long>(i));
    }
    if (GetSize() < kRefillBelow) {
        // Refilling adds Random(26 - size) newcomers: seven left means Random(19). The draw can be
        // zero, leaving the list short until a later week.
        const int add = Random(26 - GetSize());
        for (int k = 0; k < add; ++k) entries_.push_back(std::make_unique<CAvailableEmployee>(country, row));
    }
}

void CAvailableEmployeeList::EndOfSeason() {
    for (size_t i = 0; i < entries_.size();) {
        entries_[i]->m_Person.EndSeason();
        // Age is read after EndSeason, so anyone past 59 by then leaves the market.
        if (entries_[i]->m_Person.GetAge() > 59)
            entries_.erase(entries_.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

void CAvailableEmployeeList::AddCopy(const CBasicEmployee& e) {
    auto copy = std::make_unique<CAvailableEmployee>(e);
    // The copy starts with a fresh weeks count, so it gets the full stay on the market.
    copy->m_WeeksOnMarket = 0;
    entries_.push_back(std::move(copy));
}

void CAvailableEmployeeList::RemoveAt(int i) {
    if (i >= 0 && i < GetSize()) entries_.erase(entries_.begin() + i);
}

int CAvailableEmployeeList::FindIndex(const CAvailableEmployee* e) const {
    for (int i = 0; i < GetSize(); ++i)
        if (entries_[static_cast<size_t>(i)].get() == e) return i;
    // Not found returns 0xFFFF, not -1, so callers must compare with that value.
    return 0xFFFF;
}

CAvailableEmployee* CAvailableEmployeeList::PickEmployee(uint8_t kind, int lo, int hi) const {
    CAvailableEmployee* choice = nullptr;
    for (const auto& e : entries_)
        if (e->m_JobKind == kind && e->m_Ability >= lo && e->m_Ability <= hi && Random(10) < 6) choice = e.get();
    return choice;
}

void CAvailableEmployeeList::FillList(CListRows& list, uint8_t kindFilter) const {
    CWorldData* w = GetWorldData();
    for (const auto& e : entries_) {
        // Filter 5 lists every kind. Rows are appended without clearing the list, and each row
        // carries the employee pointer as its data.
        if (kindFilter != 5 && kindFilter != e->m_JobKind) continue;
        const int row = list.AddRow(e->GetName(), 0, reinterpret_cast<uintptr_t>(e.get()), 0);
        list.SetItemNumber(row, 1, e->m_Ability);
        list.SetItemNumber(row, 2, e->m_Person.GetAge());
        list.SetItem(row, 3, e->GetJobTitle());
        if (w) list.SetRowColour(row, w->GetListColour(4 + e->m_JobKind));
    }
}

void CAvailableEmployeeList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& e : entries_) e->Save(f);
}

void CAvailableEmployeeList::Load(FILE* f) {
    const int32_t n = LoadCount(f, 40);
    while (GetSize() > n) entries_.pop_back();
    while (GetSize() < n) entries_.push_back(std::make_unique<CAvailableEmployee>());
    for (const auto& e : entries_) {
        if (GameFileDamaged()) break;
        e->Load(f);
    }
    // Any damage, even partway through, empties the list rather than keeping half-read entries.
    if (GameFileDamaged()) entries_.clear();
}
