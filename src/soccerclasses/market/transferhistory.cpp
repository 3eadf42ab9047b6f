/*
 * Shows and stores two transfer logs: a club's record of moves (player, clubs, fee, world index)
 * and a player's own moves (date, fee, club). Each list fills list rows for display and saves a
 * count, then each entry's fields in a fixed order that Load reads back the same way. The club
 * record gives its rows a link to the player only while the indexed world player still has the
 * logged name.
 */
#include "soccerclasses/market/transferhistory.h"

#include "platform/stringtable.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

namespace {
// Without a country the amount becomes a whole number, truncated toward zero.
std::string Money(const CCountry* country, double amount) {
    std::string out;
    if (country) country->FormatMoney(out, amount);
    else out = std::to_string(static_cast<long long>(amount));
    return out;
}
constexpr unsigned kFreeTransferText = 63040;  // "Free Transfer"
constexpr unsigned kFreeText = 834;            // "FREE"
}  // namespace

std::string CTransferHistory::GetFeeText(const CCountry* country) const {
    return IsFree() ? platform::LoadString(kFreeTransferText) : Money(country, m_Fee);
}

// A player who has left the index, or been replaced there, gets 0 as row data rather than a
// pointer.
void CTransferHistory::AddToList(CListRows& rows, const CCountry* country) const {
    uintptr_t data = 0;
    if (CWorldData* w = GetWorldData())
        if (const CPlayer* p = w->GetPlayer(m_PlayerIndex); p && p->Person().GetName() == m_Player)
            data = reinterpret_cast<uintptr_t>(p);
    int row = rows.AddRow("", 0, data, 0);
    rows.SetRowColour(row, 0xFFFFFF);
    rows.SetItem(row, 0, m_ToClub, 0, data, 0);
    rows.SetItem(row, 1, m_Player);
    rows.SetItem(row, 2, m_FromClub);
    rows.SetItem(row, 3, GetFeeText(country));
}

// Only a fee of exactly 0 reads "FREE" here, while the club log treats any fee at or below 0 as
// free.
void CPlayerTransferHistoryList::FillListControl(CListRows& rows, const CCountry* country) const {
    rows.ResetContent();
    for (const auto& t : m_Items) {
        int row = rows.AddRow("", 0, 0, 0);
        rows.SetItem(row, 0, t->m_Date);
        rows.SetItem(row, 1, t->m_Club);
        rows.SetItem(row, 2, t->m_Fee == 0 ? platform::LoadString(kFreeText) : Money(country, t->m_Fee));
        rows.SetRowColour(row, 0x0080FF);  // red 255, green 128, blue 0
    }
}

// The field order differs from the class's member order; Load must read it in the same order.
void CTransferHistoryList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& t : m_Items) {
        t->m_Player.Save(f);
        t->m_FromClub.Save(f);
        SaveDouble(f, t->m_Fee);
        SaveInt32(f, t->m_PlayerIndex);
        t->m_ToClub.Save(f);
    }
}

void CTransferHistoryList::Load(FILE* f) {
    m_Items.clear();
    int32_t n = LoadCount(f, 24);
    for (int32_t i = 0; i < n; ++i) {
        auto t = std::make_unique<CTransferHistory>();
        t->m_Player.Load(f);
        t->m_FromClub.Load(f);
        t->m_Fee = LoadDouble(f);
        t->m_PlayerIndex = LoadInt32(f);
        t->m_ToClub.Load(f);
        m_Items.push_back(std::move(t));
    }
}

// Saved as date, fee, club, in the order Load reads it back.
void CPlayerTransferHistoryList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& t : m_Items) {
        t->m_Date.Save(f);
        SaveDouble(f, t->m_Fee);
        t->m_Club.Save(f);
    }
}

void CPlayerTransferHistoryList::Load(FILE* f) {
    m_Items.clear();
    int32_t n = LoadCount(f, 16);
    for (int32_t i = 0; i < n; ++i) {
        auto t = std::make_unique<CPlayerTransferHistory>();
        t->m_Date.Load(f);
        t->m_Fee = LoadDouble(f);
        t->m_Club.Load(f);
        m_Items.push_back(std::move(t));
    }
}
