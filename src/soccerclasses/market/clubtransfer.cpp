// Transfers on the club side: a computer seller's answer to a bid, the
// human seller's bid box, completed transfers with money, slots, records,
// logs and news, and a computer buyer's tests.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using platform::FormatMessageId;

namespace {

// The four-button box answers 6, 7, 2 and 9 for its buttons in order.
constexpr int kFourButtonAnswers[4] = {6, 7, 2, 9};
// F1 over a bid for one of the user's men opens the topic of the sale
// talks its "Negotiate" leads to (the page's own context).
constexpr int kBidHelpContext = 24;
// The fans on a man of theirs given away, not sold.
constexpr uint32_t kFansLetGoForNothing = 33990;

// Picks one id from the list with a draw of Random(n - 1), clamped to the last index so the read
// stays inside the list; with ten ids the index is never above 9.
int PickText(std::initializer_list<int> ids) {
    const int n = static_cast<int>(ids.size());
    return *(ids.begin() + std::min(Random(n - 1), n - 1));
}

// The world's current date as text, stamped on the transfer records and on the player's transfer
// history.
std::string Today() { return GetWorldData()->GetDayMonthYearText(); }

}  // namespace

// The floor that MakeBid and TransferOldPlayer both test against: a club at or below it for a
// position will not let a man of that position go.
int CClub::GetMinPlayersInPosition(int position) { return market::MinAvailableInPosition(position); }

// Counts the squad's available men of one position; each slot adds the test's result, so a match
// adds 1 and anything else adds 0.
int CClub::CountAvailableInPosition(int position) const {
    int n = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) n += IsPlayerAvailable(*p) && p->GetPosition() == position;
    return n;
}

// A human-run club never asks for a sell-on share, and neither does a computer club whose player
// fails his age chance test, unless `always` forces the draw.
uint8_t CClub::GetSellOnDemand(const CPlayer& player, bool always) const {
    if (!always && (IsHumanManaged() || !player.AgeChanceTest())) return 0;
    return market::DrawSellOnDemand();
}

// A computer seller refuses outright when it would fall below the squad floor or its position
// minimum. It accepts at once when the bid meets a positive asking price, and otherwise leaves the
// decision to the market rule. A human buyer is told of each refusal; a human seller gets the bid
// box instead.
bool CClub::MakeBid(CPlayer& player, double bid, CClub& buyer, int sellOn) {
    if (IsHumanManaged()) return OfferBidToHuman(player, bid, buyer, sellOn);
    const std::string refusal = FormatMessageId(65, {name_, player.GetName()});
    if (CountAvailablePlayers() < market::kSquadFloor ||
        CountAvailableInPosition(player.GetPosition()) <= GetMinPlayersInPosition(player.GetPosition())) {
        if (buyer.IsHumanManaged()) buyer.ManagerBox(refusal, 48);
        return false;
    }
    // The asking price is cut to whole units. Zero or less means the player is not listed, so the
    // bid goes on to the valuation test.
    const double asking = static_cast<double>(static_cast<int64_t>(player.m_AskingPrice));
    if (asking > 0 && bid >= asking) return true;
    // The seller's own reckoning of his worth: his fee with the contract's years counted.
    const CCountry* country = GetCountry();
    // Without a country there is no valuation, so the bid is refused.
    if (!country) return false;
    const bool accepted = market::ComputerBidAccepted(bid, player.GetAskingPrice(*country));
    if (!accepted && buyer.IsHumanManaged()) buyer.ManagerBox(66, 48);
    return accepted;
}

// Shows a human seller the bid in a four-button box and loops until an answer ends it. The text
// names the fee and the sell-on share when both are set, the fee alone when only it is set, and
// neither for a free approach. True means the sale goes ahead.
bool CClub::OfferBidToHuman(CPlayer& player, double bid, CClub& buyer, int sellOn) {
    // Terms agreed in talks are this bid's alone.
    player.m_SparePrice = -1.0;
    player.m_SpareSellOn = -1;
    const std::string money = FormatMoney(bid);
    std::string text;
    if (bid > 0 && sellOn > 0)
        text = FormatMessageId(61, {buyer.name_, player.GetName(), money, name_, GetManagerName(), sellOn});
    else if (bid > 0)
        text = FormatMessageId(10202, {buyer.name_, player.GetName(), money, name_, GetManagerName()});
    else
        text = FormatMessageId(62, {buyer.name_, player.GetName(), name_, GetManagerName()});
    // Buttons in the order of the answers the box gives: accept, reject,
    // player information, negotiate.
    const auto& strings = [](unsigned id) { return platform::LoadString(id); };
    CWorldData* world = GetWorldData();
    const int playerIndex = FindWorldIndex(player);
    // The desk scope is held for the whole loop, including the modal screens opened from it.
    CUserDeskScope desk(*this);
    for (;;) {
        const int answer = UserMessageBoxTextEx(text, kBoxFourButtons | kBoxEnterDeclines, kBidHelpContext, strings(523), strings(521), strings(522),
                                                playerIndex, kNoTrophy, kDivisionTrophy, strings(940), &player.Person());
        // The third button opens the player's information screen, and the box is then shown again
        // with the same bid.
        if (answer == kFourButtonAnswers[2]) {
            GetUserPort().RunScreenModal(60, &player, 0, 0, 0);
            continue;
        }
        if (answer == kFourButtonAnswers[0]) return true;
        // Negotiate runs the talks screen with the bid, the sell-on share and the buyer's club
        // index; a result of 1 means terms were agreed.
        if (answer == kFourButtonAnswers[3]) {
            if (GetUserPort().RunScreenModal(23, &player, MoneyWord(bid), sellOn,
                                             world->GetClubList().GetIndex(&buyer)) == 1)
                return true;
        }
        // A rejection and failed talks both end here as a refusal.
        if (answer == kFourButtonAnswers[1] || answer == kFourButtonAnswers[3]) {
            if (Random(3) == 1 && playerIndex >= 0) {
                // When Random(3) draws 1, the buyer remembers the player. ApproachForPlayer then
                // skips him, so this buyer does not bid for him again.
                buyer.offerTargets_.push_back(static_cast<uint32_t>(playerIndex));
                buyer.NoteLinkedPlayer(static_cast<int32_t>(playerIndex));
            }
            return false;
        }
        // Any other answer, such as Enter, which the box flags as declining, counts as a refusal.
        return false;
    }
}

// Linear search of the world's player list by address; -1 when the player is not in it.
int CClub::FindWorldIndex(const CPlayer& player) {
    const CPlayerList& players = GetWorldData()->GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i)
        if (players.GetAt(i) == &player) return i;
    return -1;
}

bool CClub::CanAfford(double amount) const { return GetTransferBudget() >= amount; }

// Computer clubs always pass this check. A human club short of budget gets message box 400 and
// fails.
bool CClub::CheckFundsForPlayer(double amount) const {
    if (GetTransferBudget() >= amount || !IsHumanManaged()) return true;
    ManagerBox(400, 0);
    return false;
}

// Amounts at or below -1 are ignored. Income is booked, and the manager credited with sales, only
// for positive amounts in an active country. The balance, though, always gains
// market::AmountReceived of the amount, active country or not.
void CClub::ReceiveMoney(double amount) {
    if (amount <= -1.0) return;
    if (amount > 0 && IsCountryActive()) {
        Book(kTransferIncome, market::AmountReceived(amount));
        if (manager_ >= 0) GetWorldData()->GetManagerList().AddSales(manager_, WholeMoney(amount));
    }
    balance_ += market::AmountReceived(amount);
}

// The share is percentage × fee / 100; for example, 15% of 2,000,000 is 300,000, which
// ReceiveMoney then reduces to what reaches the bank.
void CClub::ReceiveSellOnShare(double fee, uint8_t percentage, const std::string& playerName,
                               const std::string& sellerName) {
    const double share = percentage * fee / 100.0;
    ReceiveMoney(share);
    // The text names what reaches the bank, not the whole share.
    const std::string text = FormatMessageId(32873, {HasManager() ? GetManagerName() : name_, playerName, sellerName,
                                                     FormatMoney(fee), FormatMoney(market::AmountReceived(share))});
    if (IsHumanManaged()) {
        ManagerBox(text, 0);
        SendMessageToHuman(text);
    }
}

// The fee, the signing-on fee and the relocation are all taken from the balance. They are booked
// only in an active country: the fee under transfers, and only when positive; the other two under
// general expenditure.
void CClub::PayForSigning(double fee, const CContractOffer& offer) {
    if (fee <= -1.0) return;
    balance_ -= fee;
    balance_ -= offer.m_SigningOnFee;
    balance_ -= offer.m_Relocation;
    if (!IsCountryActive()) return;
    if (fee > 0) {
        Book(kTransferExpenditure, fee);
        if (manager_ >= 0) GetWorldData()->GetManagerList().AddPurchases(manager_, WholeMoney(fee));
    }
    Book(kGeneralExpenditure, offer.m_Relocation);
    Book(kGeneralExpenditure, offer.m_SigningOnFee);
}

// Clamps the terms so that a wage of 0 becomes 1 and 0 years become 1, then completes the move. It
// takes the player off the country's free list, puts him in the squad and logs the deal in this
// club's incoming transfers.
void CClub::AddSignedPlayer(uint16_t index, double fee, const CContractOffer& offer, const std::string& sellerName) {
    CPlayer* player = GetWorldData()->GetPlayer(index);
    if (!player) return;
    // A deal always pays a wage and runs a year at least.
    CContractOffer terms = offer;
    terms.m_WeeklyWage = std::max(1.0, terms.m_WeeklyWage);
    terms.m_Years = std::max(1, terms.m_Years);
    player->CompleteMove(terms);
    GetWorldData()->GetCountryList().RemoveFreePlayer(player);
    AddPlayerToSquad(index);
    transfers1_.Add(player->GetName(), sellerName, fee, name_, index);
    NoteNamedPlayer(index);
}

// Rejects an empty seller name, so free signings go through SignFreePlayer instead. Returns
// whether the fee set this club's record paid, which SellPlayer uses to choose the seller's news
// text.
bool CClub::BuyPlayer(uint16_t index, double fee, const CContractOffer& offer, const std::string& sellerName) {
    CPlayer* player = GetWorldData()->GetPlayer(index);
    if (!player || fee <= -1.0 || sellerName.empty()) return false;
    PayForSigning(fee, offer);
    const bool recordFee = records_.SetTransferPaid(player->GetName(), sellerName, fee, Today()) != 0;
    if (IsHumanManaged()) {
        if (fee > 0) AddInboxMessage(recordFee ? 89 : 87, player->GetName(), FormatMoney(fee), sellerName, index);
        else AddInboxMessage(95, player->GetName(), sellerName, "", index);
    }
    AddSignedPlayer(index, fee, offer, sellerName);
    if (IsHumanManaged()) {
        const std::string joined = FormatMessageId(97, {player->GetName()});
        ManagerBox(joined, 0);
        SendMessageToHuman(joined);
        std::string fans;
        // The fans' text is shown by the box inside the call; the string itself is not used here.
        FansWelcomeSigning(fans, *player, true);
    }
    return recordFee;
}

// Sell-on clauses are settled before this club banks the fee, and the fans react before the player
// leaves the squad. The news branches on a paid fee, a free transfer, or a contract's end. Buyers
// in the same country get a newspaper event; buyers abroad get their own news with the fee in
// their money.
void CClub::SellPlayer(uint16_t index, double fee, CClub& buyer, bool recordFee, bool atContractEnd) {
    CWorldData* world = GetWorldData();
    CPlayer* player = world->GetPlayer(index);
    if (!player || fee <= -1.0) return;
    const std::string playerName = player->GetName();

    SettleSellOnClauses(index, fee, playerName);
    ReceiveMoney(fee);
    // The chairman's "record" is this club's own record received.
    const bool ownRecord = records_.SetTransferReceived(playerName, buyer.name_, fee, Today());
    if (IsHumanManaged() && !atContractEnd) FansReactToSale(*player, fee);
    player->m_TransferHistory.Add(Today(), fee, name_);
    // A player not found in the squad (slot -1) leaves the squad unchanged.
    const int slot = FindSlotOfPlayer(index);
    if (slot >= 0) RemoveFromSquad(slot);
    // The formations lose a man who knew them.
    DecayHumanFamiliarity();

    std::string news;
    if (fee > 0) {
        // The news line's record is the buyer's: it tells what he paid.
        news = recordFee ? FormatMessageId(423, {playerName, buyer.name_, FormatMoney(fee), name_})
                         : FormatMessageId(uint32_t(PickText({74, 75, 76, 77, 78, 79, 80, 81, 82, 83})),
                                           {playerName, buyer.name_, FormatMoney(fee), name_});
        AddInboxMessage(ownRecord ? 88 : 86, playerName, FormatMoney(fee), buyer.name_, -1);
    } else if (!atContractEnd) {
        news = FormatMessageId(uint32_t(PickText({84, 85, 86, 87, 88, 89, 90, 91, 92})), {playerName, buyer.name_, name_});
        AddInboxMessage(97, playerName, buyer.name_, "", -1);
    } else {
        news = FormatMessageId(32875, {playerName, buyer.name_, name_});
        if (IsHumanManaged()) ManagerBox(news, 0);
        AddInboxMessage(96, playerName, buyer.name_, "", -1);
    }
    SendMessageToHuman(news);
    // The log line names the club he left and the club he joined.
    transfers2_.Add(playerName, name_, fee, buyer.name_, index);
    NoteNamedPlayer(index);
    PostCountryNews(news);
    if (buyer.GetCountryIndex() == GetCountryIndex()) {
        if (CDivision* division = buyer.GetDivision(); division && fee > 0)
            division->m_NewsPaperEvents.SetTransfer(index, world->GetClubList().GetIndex(&buyer), FormatMoney(fee), fee);
    } else if (fee > 0) {
        // Abroad the fee reads in the buyer's money.
        const std::string money = buyer.FormatMoney(fee);
        buyer.PostCountryNews(
            recordFee ? FormatMessageId(423, {playerName, buyer.name_, money, name_})
                      : FormatMessageId(uint32_t(PickText({74, 75, 76, 77, 78, 79, 80, 81, 82, 83})),
                                        {playerName, buyer.name_, money, name_}));
    } else {
        buyer.PostCountryNews(news);
    }
    world->GetUserList().CancelNegotiationsForPlayer(index, &buyer);
}

// Clauses held by this club are kept. Only the first clause held by another club is paid, and then
// every clause on the player is removed and this club's are added again. Example: this club holds
// 10% and club X 20%, with a fee of 1,000,000. X is credited 200,000 before AmountReceived, and
// only the 10% clause remains.
void CClub::SettleSellOnClauses(uint16_t index, double fee, const std::string& playerName) {
    CWorldData* world = GetWorldData();
    CContractClauseList& clauses = world->GetContractClauseList();
    // A clause this club holds on the player was made for the deal now
    // being completed (the buyer signs before the seller sells): it stays.
    // The previous deal's clause is paid and goes.
    std::vector<uint8_t> kept;
    const CContractClause* previous = nullptr;
    for (int i = 0; i < clauses.GetSize(); ++i) {
        const CContractClause* c = clauses.GetAt(i);
        if (!c || c->m_Player != index) continue;
        if (world->GetClub(static_cast<int>(c->m_Club)) == this) kept.push_back(c->m_Percentage);
        else if (!previous) previous = c;
    }
    // With no other club's clause, nothing is removed, and this club's own clauses stay as they
    // are.
    if (!previous) return;
    if (fee > 0) {
        const uint8_t pct = previous->m_Percentage;
        if (CClub* holder = world->GetClub(static_cast<int>(previous->m_Club))) {
            holder->ReceiveSellOnShare(fee, pct, playerName, name_);
            const std::string text =
                FormatMessageId(32874, {GetManagerName(), holder->name_,
                                        FormatMoney(market::AmountReceived(pct * fee / 100.0)), playerName, int(pct)});
            if (IsHumanManaged()) {
                ManagerBox(text, 0);
                SendMessageToHuman(text);
            }
        }
    }
    clauses.RemovePlayerClauses(index);
    const int self = world->GetClubList().GetIndex(this);
    for (uint8_t pct : kept) clauses.Add(index, pct, static_cast<uint32_t>(self));
}

// Checks the record and pays before adding the player. A positive sell-on share is stored as a
// clause naming the seller, so that the seller is paid when this club sells him on. Returns the
// welcome text for a human buyer; otherwise, or on bad input, it returns an empty string.
std::string CClub::SignPlayerFromHumanDeal(uint16_t index, double fee, const CContractOffer* offer, CClub& seller,
                                           uint8_t sellOn) {
    CWorldData* world = GetWorldData();
    CPlayer* player = world->GetPlayer(index);
    if (!player || !offer || fee <= -1.0) return std::string();
    const std::string playerName = player->GetName();
    const bool recordFee = records_.SetTransferPaid(playerName, seller.name_, fee, Today()) != 0;
    if (IsHumanManaged() && fee > 0)
        AddInboxMessage(recordFee ? 89 : 87, playerName, FormatMoney(fee), seller.name_, index);
    PayForSigning(fee, *offer);
    if (sellOn > 0)
        world->GetContractClauseList().Add(index, sellOn, static_cast<uint32_t>(world->GetClubList().GetIndex(&seller)));
    AddSignedPlayer(index, fee, *offer, seller.name_);
    return IsHumanManaged() ? FormatMessageId(97, {playerName}) : std::string();
}

// The player's contract demands fill `offer` for the buyer. A move to another country calls
// StartNewSeason on the player before the money changes hands.
void CClub::CompleteTransfer(uint16_t index, CPlayer& player, double fee, CClub& buyer, CContractOffer& offer,
                             bool atContractEnd) {
    player.GetContractDemands(offer, buyer, this);
    if (buyer.GetCountryIndex() != GetCountryIndex()) player.StartNewSeason();
    // The buyer's record test decides the seller's news, and the fans judge
    // the sale with the player still in the seller's squad: buy, then sell.
    const bool recordFee = buyer.BuyPlayer(index, fee, offer, name_);
    SellPlayer(index, fee, buyer, recordFee, atContractEnd);
}

namespace {
// The player's place among the squad by ability, and among his position.
std::pair<int, int> SquadRanks(const CClub& club, const CPlayer& player) {
    // Counts the squad's men strictly better than the player; 0 means no one is ahead of him, and
    // equal values do not count.
    int byAbility = 0, inPosition = 0;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = club.PlayerInSlot(s);
        if (!p || p == &player) continue;
        if (p->GetAbility() > player.GetAbility()) ++byAbility;
        if (p->GetPosition() == player.GetPosition() &&
            p->Football().GetPositionSkill() > player.Football().GetPositionSkill())
            ++inPosition;
    }
    return {byAbility, inPosition};
}
}  // namespace

void CClub::FansWelcomeSigning(std::string& out, const CPlayer& player, bool showBox) {
    out.clear();
    const auto [rank, positionRank] = SquadRanks(*this, player);
    // The fans react only to a man in the squad's top four by ability or the top two of his
    // position. A rank of 3 qualifies, and so does a rank of 5 with a position rank of 1.
    if (rank >= 4 && positionRank >= 2) return;
    out = FormatMessageId(Random(10) < 5 ? 93 : 94, {player.GetName(), GetManagerName()});
    if (showBox) ManagerBox(out, 0);
    // A welcomed signing lifts reputation by 20, capped at 99.
    SetReputation(static_cast<uint8_t>(std::min(99, reputation_ + 20)));
    SendMessageToHuman(out);
}

void CClub::FansReactToSale(const CPlayer& player, double fee) {
    const auto [rank, positionRank] = SquadRanks(*this, player);
    if (rank >= 4 && positionRank >= 2) return;
    // A man he let go on a free transfer was not sold.
    const std::string text = FormatMessageId(fee > 0 ? 96 : kFansLetGoForNothing, {player.GetName(), GetManagerName()});
    if (IsHumanManaged()) ManagerBox(text, 0);
    // The calculation is done in int, so the floor at 0 holds before the value narrows back to
    // eight bits.
    reputation_ = static_cast<uint8_t>(std::max(0, reputation_ - 20));
    SendMessageToHuman(text);
}

// A computer buyer wants a player only if its margin on the balance covers the fee, it has room,
// and he is in the ability band. His position skill must also reach the squad's integer average
// for his position. With skills 60, 61 and 62 the average is 183 / 3 = 61, so a 61 is wanted and a
// 60 is not.
bool CClub::WantsPlayer(const CPlayer& player, double fee) const {
    if (IsHumanManaged()) return false;
    if (balance_ * market::kBuyerBalanceMargin < fee) return false;
    if (GetSquadSize() >= kSquadSlots) return false;
    const CPopularity* row = GetPopularity();
    // The band test is indexed by the division's strength class; the
    // table's four entries cover classes 0..3 and the last serves beyond.
    const int strength = std::clamp(GetDivisionStrengthIndex(), 0, 3);
    if (row && !row->IsAbilityInBand(player.Football().GetPositionSkill(), strength)) return false;
    int sum = 0, n = 0;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (!p || p->GetPosition() != player.GetPosition()) continue;
        sum += p->Football().GetPositionSkill();
        ++n;
    }
    return n == 0 || sum / n <= player.Football().GetPositionSkill();
}

// A zero fee and no seller name: this skips BuyPlayer, so no transfer record, inbox message or
// welcome is made.
void CClub::SignFreePlayer(uint16_t index, const CContractOffer& offer) {
    PayForSigning(0, offer);
    AddSignedPlayer(index, 0, offer, std::string());
}

// A seller index below 0 marks a free player, as the country search lists him. A free player signs
// on his own demands; a seller's free agent moves at his contract's end for nothing. Anyone else
// is bid for at his rounded fee with a freshly drawn sell-on demand.
bool CClub::ApproachForPlayer(uint32_t index, int sellerIndex) {
    CWorldData* world = GetWorldData();
    CClub* seller = sellerIndex < 0 ? nullptr : world->GetClub(sellerIndex);
    CPlayer* player = world->GetPlayer(static_cast<int>(index));
    // A player of no club is one of the free players.
    if (!player || index >= kEmptySlot || (!seller && !world->GetCountryList().IsFreePlayer(player))) return false;
    // A full squad buys and borrows no one.
    if (GetSquadSize() >= kSquadSlots) return false;
    const CCountry* country = GetCountry();
    if (!country) return false;
    const double fee = RoundMoney(player->GetTransferFee(*country), country);
    // A free player's weeks at his last club no longer hold him.
    if (seller ? !player->IsWillingToMove() : player->IsInjured()) return false;
    // A player whose human seller turned this club down, and was noted for it, is not approached
    // again.
    if (std::find(offerTargets_.begin(), offerTargets_.end(), index) != offerTargets_.end()) return false;
    CContractOffer offer;
    if (!seller) {
        player->GetContractDemands(offer, *this, nullptr);
        SignFreePlayer(static_cast<uint16_t>(index), offer);
        return true;
    }
    if (player->IsFreeAgent()) {
        seller->CompleteTransfer(static_cast<uint16_t>(index), *player, 0.0, *this, offer, true);
        return true;
    }
    const int sellOn = market::DrawSellOnDemand();
    if (!seller->MakeBid(*player, fee, *this, sellOn)) return false;
    seller->CompleteAcceptedBid(static_cast<uint16_t>(index), *player, fee, sellOn, *this);
    return true;
}

// Terms agreed in talks replace the bid's fee, and its sell-on share when one was agreed; both
// fields are reset before the transfer. The clause is stored only for a human seller; a computer
// seller's drawn share goes unrecorded.
void CClub::CompleteAcceptedBid(uint16_t index, CPlayer& player, double fee, int sellOn, CClub& buyer) {
    // Read before the transfer so that the clause decision uses the seller's state at the time of
    // the bid.
    const bool human = IsHumanManaged();
    if (player.m_SparePrice != -1.0) {
        fee = player.m_SparePrice;
        if (player.m_SpareSellOn >= 0) sellOn = player.m_SpareSellOn;
    }
    player.m_SparePrice = -1.0;
    player.m_SpareSellOn = -1;
    CContractOffer offer;
    CompleteTransfer(index, player, fee, buyer, offer, false);
    if (human && sellOn > 0) {
        CWorldData* world = GetWorldData();
        world->GetContractClauseList().Add(index, static_cast<uint8_t>(sellOn),
                                           static_cast<uint32_t>(world->GetClubList().GetIndex(this)));
    }
}

// A club without a division counts as strength class 0.
int CClub::GetDivisionStrengthIndex() const {
    const CDivision* d = GetDivision();
    return d ? d->GetStrengthIndex() : 0;
}
