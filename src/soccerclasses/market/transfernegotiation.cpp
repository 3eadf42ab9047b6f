/*
 * Holds a human manager's accepted bids as they count down to contract talks. Each day ProcessAll
 * walks the bids that existed when it began and lets each Decide: at zero days the user is checked
 * for squad room and money, then asked whether to talk, and may be sent to the player's screens.
 * Those screens can remove bids, so bids are found again by a runtime serial rather than by
 * position. Saving writes whole fees in the main record, and SaveExactFees/LoadExactFees carry the
 * exact fees, checked against that record.
 */
#include "soccerclasses/market/transfernegotiation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr unsigned kNoRoomText = 37000;
constexpr unsigned kProceedText = 37001;
constexpr unsigned kBlockedText = 37002;
constexpr unsigned kSignedElsewhereText = 37003;
constexpr unsigned kBreakOffButton = 37004;
constexpr unsigned kNegotiateButton = 940;
constexpr unsigned kPlayerInfoButton = 522;
constexpr int kNegotiationPlayerInfoScreen = 60;
constexpr int kContractTalksScreen = 62;
constexpr int kAnswerPlayerInfo = 2;
constexpr int kFullSquad = 30;

const CPerson* NegotiationManagerFace(const CClub& club) {
    const CManager* m = club.GetManagerObject();
    return m ? &m->Person() : nullptr;
}

std::string NegotiationManagerName(const CClub& club) {
    const CManager* m = club.GetManagerObject();
    return m ? m->GetName() : std::string();
}

void NegotiationNotice(const std::string& text, const CPerson* face) {
    MessageBoxRequest r;
    r.text = text;
    r.type = kBoxNotice;
    r.person = face;
    GetUserPort().ShowMessageBox(r);
}

}  // namespace

// Nothing happens until the last day. A missing player or a player who has left the bid's club
// ends the bid silently, since ProcessAll removes it once its days reach 0.
void CTransferNegotiation::Decide(CClub& ownClub) {
    if (m_Days > 0) --m_Days;
    if (m_Days != 0) return;
    CWorldData* world = GetWorldData();
    CPlayer* player = world->GetPlayer(m_Player);
    if (!player) return;
    // Everything the boxes need is taken now: the screens can delete this bid.
    const double fee = m_Fee;
    const uint8_t sellOn = m_SellOn;
    const CClub* seller = world->GetClub(m_Club);
    // A player who has left the bid's club is no longer this deal's.
    if (seller && player->GetClub() != seller) return;
    const std::string sellerName = seller ? seller->GetName() : std::string();
    const std::string managerName = NegotiationManagerName(ownClub);
    const std::string playerName = player->GetName();
    // The seller's answer is the bidder's news, whoever's day it is.
    CUserDeskScope desk(ownClub);
    // A squad of 30 or more gets a no-room notice; the bid then lapses.
    if (static_cast<int>(ownClub.GetSquadSize()) >= kFullSquad) {
        NegotiationNotice(platform::FormatMessageId(kNoRoomText, {managerName, playerName, sellerName}),
                          NegotiationManagerFace(ownClub));
        return;
    }
    // A fee above the bank balance gets a blocked notice and the bid lapses.
    if (fee > ownClub.GetBankBalance()) {
        NegotiationNotice(platform::FormatMessageId(kBlockedText, {managerName, playerName, sellerName}),
                          NegotiationManagerFace(ownClub));
        return;
    }
    std::string money;
    if (const CCountry* country = world->GetCurrentCountry()) country->FormatMoney(money, fee);
    else money = ownClub.FormatMoney(fee);
    const std::string question = platform::FormatMessageId(kProceedText, {managerName, playerName, sellerName, money});
    // Answer 2 shows his info and asks again. Yes opens contract talks with the fee as a money
    // word and the agreed sell-on; breaking off does nothing more.
    for (;;) {
        MessageBoxRequest r;
        r.text = question;
        r.type = kBoxThreeButtons;
        r.person = &player->Person();
        r.buttons = {platform::LoadString(kNegotiateButton), platform::LoadString(kBreakOffButton),
                     platform::LoadString(kPlayerInfoButton)};
        const int answer = GetUserPort().ShowMessageBox(r);
        if (answer == kAnswerPlayerInfo) {
            GetUserPort().RunScreenModal(kNegotiationPlayerInfoScreen, player, 0, 0, 0);
            continue;
        }
        if (answer == kAnswerYes) GetUserPort().RunScreenModal(kContractTalksScreen, player, MoneyWord(fee), 0, sellOn);
        return;
    }
}

// Each bid takes the next serial, including bids rebuilt by Load.
void CTransferNegotiationList::Add(int32_t player, double fee, int32_t club, uint8_t sellOn, uint8_t days) {
    auto bid = std::make_unique<CTransferNegotiation>(player, fee, club, sellOn, days);
    bid->m_Serial = m_NextSerial++;
    OwningList::Add(std::move(bid));
}

int CTransferNegotiationList::FindSerial(uint32_t serial) const {
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_Serial == serial) return i;
    return -1;
}

// Serials are taken first and walked from the last to the first. Each is looked up again before
// Decide, and again after it, because the screens may have removed this bid or others. Only a bid
// still present with zero days is deleted.
void CTransferNegotiationList::ProcessAll(CClub& ownClub) {
    std::vector<uint32_t> serials;
    for (const auto& bid : *this) serials.push_back(bid->m_Serial);
    for (auto it = serials.rbegin(); it != serials.rend(); ++it) {
        int i = FindSerial(*it);
        if (i < 0) continue;  // cancelled while an earlier bid was on screen
        GetAt(i)->Decide(ownClub);
        i = FindSerial(*it);
        if (i >= 0 && GetAt(i)->m_Days == 0) RemoveAt(i);
    }
}

// Nothing is shown when there is no own club, the buyer is the own club, or no bid names the
// player. Otherwise one notice goes out and every bid for him is removed, walking backward so
// removals do not shift the indices still to visit.
void CTransferNegotiationList::CancelForPlayer(int32_t player, const CClub* buyer, const CClub* ownClub) {
    if (!ownClub || buyer == ownClub || !HasPlayerIndex(player)) return;
    CWorldData* world = GetWorldData();
    const CPlayer* p = world->GetPlayer(player);
    const std::string text = platform::FormatMessageId(
        kSignedElsewhereText,
        {NegotiationManagerName(*ownClub), p ? p->GetName() : std::string(), buyer ? buyer->GetName() : std::string()});
    NegotiationNotice(text, NegotiationManagerFace(*ownClub));
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i)->m_Player == player) RemoveAt(i);
}

// The else keeps a bid just moved from a to b from being moved back.
void CTransferNegotiationList::SwapClubs(int32_t a, int32_t b) {
    for (const auto& bid : *this) {
        if (bid->m_Club == a) bid->m_Club = b;
        else if (bid->m_Club == b) bid->m_Club = a;
    }
}

bool CTransferNegotiationList::HasPlayerIndex(int32_t player) const {
    for (const auto& bid : *this)
        if (bid->m_Player == player) return true;
    return false;
}

// Matches by resolving each bid's index to a world player and comparing pointers.
bool CTransferNegotiationList::HasPlayer(const CPlayer* player) const {
    if (!player) return false;
    CWorldData* world = GetWorldData();
    for (const auto& bid : *this)
        if (world->GetPlayer(bid->m_Player) == player) return true;
    return false;
}

// The fee falls back to a bare whole number when there is no club country, and the colour follows
// the player's position.
void CTransferNegotiationList::FillList(CListRows& list, const CClub* moneyClub) const {
    list.ResetContent();
    CWorldData* world = GetWorldData();
    const CCountry* country = moneyClub ? moneyClub->GetCountry() : nullptr;
    for (const auto& bid : *this) {
        CPlayer* player = world->GetPlayer(bid->m_Player);
        const CClub* club = world->GetClub(bid->m_Club);
        const int row = list.AddRow(player ? player->GetName() : std::string(), 0,
                                    reinterpret_cast<uintptr_t>(player), 0);
        list.SetItem(row, 1, club ? club->GetName() : std::string());
        std::string money;
        if (country) country->FormatMoney(money, bid->m_Fee);
        else money = platform::StrPrintf("%.0f", bid->m_Fee);
        list.SetItem(row, 2, money);
        list.SetItem(row, 3, world->GetFutureDateText(bid->m_Days));
        if (player) list.SetRowColour(row, world->GetListColour(player->GetPosition()));
    }
}

namespace {

// The record's whole number of a fee: the nearest one.
int32_t WholeFee(double fee) { return static_cast<int32_t>(std::clamp(std::round(fee), -2147483648.0, 2147483647.0)); }

}  // namespace

// The record keeps only whole fees (WholeFee rounds and clamps to the int32 range, 1234.6 becoming
// 1235); the fractions go out separately through SaveExactFees.
void CTransferNegotiationList::Save(FILE* file) const {
    SaveInt32(file, GetSize());
    for (const auto& bid : *this) {
        SaveInt32(file, bid->m_Player);
        SaveInt32(file, WholeFee(bid->m_Fee));
        SaveInt32(file, bid->m_Club);
        SaveByte(file, bid->m_SellOn);
        SaveByte(file, bid->m_Days);
    }
}

// Bids are rebuilt through Add, so they get fresh serials.
void CTransferNegotiationList::Load(FILE* file) {
    RemoveAll();
    const int32_t n = LoadCount(file, 14);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t player = LoadInt32(file);
        const int32_t fee = LoadInt32(file);
        const int32_t club = LoadInt32(file);
        const uint8_t sellOn = LoadByte(file);
        const uint8_t days = LoadByte(file);
        Add(player, fee, club, sellOn, days);
    }
}

void CTransferNegotiationList::SaveExactFees(FILE* file) const {
    SaveInt32(file, GetSize());
    for (const auto& bid : *this) SaveDouble(file, bid->m_Fee);
}

// Skipped if the file is already marked damaged. The count must equal the loaded bids, and each
// exact fee must be finite and round to its record's whole fee: 1234.6 against 1235 is kept,
// 1236.2 marks the file damaged. Checking stops at the first bad fee, leaving the earlier fees
// already replaced.
void CTransferNegotiationList::LoadExactFees(FILE* file) {
    const int32_t n = LoadCount(file, 8);
    if (GameFileDamaged()) return;
    if (n != GetSize()) {
        MarkGameFileDamaged("the exact fees of a user's bids are not one a bid");
        return;
    }
    for (const auto& bid : *this) {
        const double fee = LoadDouble(file);
        if (GameFileDamaged()) return;
        if (!std::isfinite(fee) || WholeFee(fee) != WholeFee(bid->m_Fee)) {
            MarkGameFileDamaged("a bid's exact fee is not its saved fee");
            return;
        }
        bid->m_Fee = fee;
    }
}
