/*
 * Keeps a running week figure and season figure for each finance category in a fixed array indexed
 * by category. An income flag on each item puts it on one side of the accounts. Figures only grow
 * through AddToItem until ResetWeek or ResetSeason zero them. The ordinal lookups and the
 * copy-outs walk the array in category order and keep only the items of the chosen side. Save and
 * Load handle each item field by field in the same order.
 */
#include "soccerclasses/clubs/accounts.h"

#include <cassert>

#include "platform/stringtable.h"
#include "soccerclasses/clubs/clubfile.h"

using namespace clubfile;

namespace {
// String ids, one per category in the enum's order; GetCategoryName and the item names index this
// table by category number.
constexpr uint32_t kCategoryNames[CAccountsItemList::kItems] = {379, 381, 382, 383, 384, 385, 386, 387, 388,
                                                                 389, 390, 391, 392, 393, 394, 748, 945};
}

CAccountsItemList::CAccountsItemList() {
    // Each item's category starts as its array index; Load later overwrites it with the stored
    // byte.
    for (int i = 0; i < kItems; ++i) items_[static_cast<size_t>(i)].category = static_cast<uint8_t>(i);
}

uint32_t CAccountsItemList::GetCategoryName(int category) { return kCategoryNames[category]; }
std::string CAccountsItemList::StatementName(uint32_t id) { return platform::LoadString(id); }

// An amount goes into the week and the season figure at once; an out-of-range category trips the
// assert in debug builds and is ignored otherwise.
void CAccountsItemList::AddToItem(int category, double amount) {
    assert(category >= 0 && category < kItems);
    if (category < 0 || category >= kItems) return;
    items_[static_cast<size_t>(category)].weekFigure += amount;
    items_[static_cast<size_t>(category)].seasonFigure += amount;
}

void CAccountsItemList::ResetWeek() {
    for (auto& i : items_) i.weekFigure = 0.0;
}

void CAccountsItemList::ResetSeason() {
    for (auto& i : items_) i.seasonFigure = 0.0;
}

// at() throws std::out_of_range for a category outside 0 to 16 instead of reading past the array.
double CAccountsItemList::GetSeasonFigure(int category) const { return items_.at(static_cast<size_t>(category)).seasonFigure; }
double CAccountsItemList::GetWeekFigure(int category) const { return items_.at(static_cast<size_t>(category)).weekFigure; }

int CAccountsItemList::CountIncomeItems() const {
    int n = 0;
    for (const auto& i : items_) n += i.income != 0;
    return n;
}

// Every item not flagged as income counts as expenditure, so the two counts always sum to kItems.
int CAccountsItemList::CountExpenditureItems() const { return kItems - CountIncomeItems(); }

// n is zero-based and counts only items on the chosen side, in category order: with income flags
// on 0, 2, 5, 9, 10 and 16, NthItem(1, true) returns category 2 and NthItem(6, true) returns
// nullptr.
const CAccountsItem* CAccountsItemList::NthItem(int n, bool income) const {
    for (const auto& i : items_)
        if ((i.income != 0) == income && n-- == 0) return &i;
    return nullptr;
}

uint32_t CAccountsItemList::GetIncomeItemName(int n) const {
    const CAccountsItem* i = NthItem(n, true);
    assert(i);
    return i ? kCategoryNames[i->category] : 0;
}

uint32_t CAccountsItemList::GetExpenditureItemName(int n) const {
    const CAccountsItem* i = NthItem(n, false);
    assert(i);
    return i ? kCategoryNames[i->category] : 0;
}

// Writes one figure per item on the chosen side in category order, so out must hold
// CountIncomeItems() or CountExpenditureItems() doubles; the n-th value written belongs to the
// n-th name from GetIncomeItemName or GetExpenditureItemName.
void CAccountsItemList::CopyOut(double* out, bool income, bool season) const {
    assert(out);
    for (const auto& i : items_)
        if ((i.income != 0) == income) *out++ = season ? i.seasonFigure : i.weekFigure;
}

void CAccountsItemList::GetWeekIncome(double* out) const { CopyOut(out, true, false); }
void CAccountsItemList::GetWeekExpenditure(double* out) const { CopyOut(out, false, false); }
void CAccountsItemList::GetSeasonIncome(double* out) const { CopyOut(out, true, true); }
void CAccountsItemList::GetSeasonExpenditure(double* out) const { CopyOut(out, false, true); }

// Each item is one byte, two doubles and one byte in this order, and Load must read the same
// sequence.
void CAccountsItemList::Save(FILE* f) const {
    for (const auto& i : items_) {
        PutU8(f, i.category);
        PutF64(f, i.weekFigure);
        PutF64(f, i.seasonFigure);
        PutU8(f, i.income);
    }
}

void CAccountsItemList::Load(FILE* f) {
    for (auto& i : items_) {
        i.category = GetU8(f);
        i.weekFigure = GetF64(f);
        i.seasonFigure = GetF64(f);
        i.income = GetU8(f);
    }
}
