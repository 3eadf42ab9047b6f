// The seller's answers to a human manager's bids and loan requests, the
// computer clubs' interest in a human club's players, and a veteran who
// becomes his club's player-manager.
#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peopledeletion.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using platform::FormatMessageId;

namespace {

using market::DealAnswer;

constexpr unsigned kBidQuestionText = 10209;  // "… have put in a bid of %3!s! for %2!s! (%4!s!). Do you accept the bid?"

}  // namespace

// Callers test for kEmptySlot, not for a negative value; a player in no slot is also traced with
// the club's name.
uint16_t CClub::FindSquadSlotOfPlayer(uint16_t id) const {
    const int slot = FindSlotOfPlayer(id);
    if (slot < 0) {
        platform::TraceF("Player %u is in no squad slot of %s\n", unsigned(id), name_.c_str());
        return kEmptySlot;
    }
    return static_cast<uint16_t>(slot);
}

namespace {

// There are three texts: a bid with a sell-on clause (message 61, with the percentage last), a bid
// without one, and a bid of zero or less, which names no money. Any answer but Yes refuses, with a
// text that names the seller.
DealAnswer AskHumanAboutBid(const CClub& seller, const CPlayer& player, double bid, uint8_t sellOn,
                             const CClub& buyer) {
    // A bid without a sell-on names no clause, as a computer club's does;
    // the box answers Yes or No, so its text asks.
    const std::string money = seller.FormatMoney(bid);
    const std::string text =
        bid > 0 && sellOn > 0
            ? FormatMessageId(61, {buyer.GetName(), player.GetName(), money, seller.GetName(), seller.GetManagerName(),
                                   int(sellOn)})
        : bid > 0 ? FormatMessageId(kBidQuestionText, {buyer.GetName(), player.GetName(), money, seller.GetName(),
                                                       seller.GetManagerName()})
                  : FormatMessageId(62, {buyer.GetName(), player.GetName(), seller.GetName(), seller.GetManagerName()});
    CUserDeskScope desk(seller);
    if (UserMessageBoxText(text, kBoxYesNo | kBoxEnterDeclines, CClub::FindWorldIndex(player), &player.Person()) ==
        kAnswerYes)
        return DealAnswer::Accepted();
    return DealAnswer::Refused(FormatMessageId(1178, {seller.GetName()}));
}

void TellHumanOfFreeAgentInterest(CClub& club, const CPlayer& player) {
    club.AddInboxMessage(148, player.GetName(), club.GetName(), player.Football().GetPositionText(), -1);
}

// A human seller is asked directly and skips every check below. On a first bid only, a computer
// seller quietly turns away an unwilling player, or a sale that would leave the squad or the
// player's position at or under its minimum. Every bid then has to pass the sell-on gap draw. A
// listed player goes for his asking price, or for less when the bid beats both the floor price and
// referenceFee and a draw allows it. An unlisted player needs a country and a bid that
// HumanBidAccepted takes against his asking price for that country.
DealAnswer EvaluateBid(CClub& seller, CPlayer* player, double bid, uint8_t offeredSellOn, uint8_t askedSellOn,
                       CClub& buyer, double referenceFee, bool first) {
    if (!player) return DealAnswer::Quiet();
    const double floor = market::SellerFloorPrice(player->m_AskingPrice, player->GetWageDemand(seller));
    if (seller.IsHumanManaged()) return AskHumanAboutBid(seller, *player, bid, offeredSellOn, buyer);
    const bool humanBuyer = buyer.IsHumanManaged();
    // A refusal a human buyer reads; a computer buyer is refused quietly.
    auto refuse = [&](const std::string& text) { return humanBuyer ? DealAnswer::Refused(text) : DealAnswer::Quiet(); };
    if (first) {
        if (!player->IsWillingToMove()) return DealAnswer::Quiet();
        if (seller.CountAvailablePlayers() <= market::kSquadFloor) {
            platform::TraceF("Club refused transfer :- MINSQUADSIZE(%d) reached\n", market::kSquadFloor);
            return DealAnswer::Quiet();
        }
        const int minimum = CClub::GetMinPlayersInPosition(player->GetPosition());
        if (seller.CountAvailableInPosition(player->GetPosition()) <= minimum) {
            platform::TraceF("Club refused transfer :- MINPLAYERSINPOSITION reached (%d)\n", minimum);
            return DealAnswer::Quiet();
        }
    }
    if (int x = 0; !market::SellOnGapPasses(offeredSellOn, askedSellOn, &x)) {
        platform::TraceF(first ? "Club refused transfer :- rndnum(%d) > SellOnChanceAccept\n"
                               : "Non-Listed player refused :- rndnum(%d) > SellOnChanceAccept\n",
                         x);
        return refuse(FormatMessageId(1179, {seller.GetName(), player->GetName()}));
    }
    // The asking price is cut to a whole number, so one below 1 counts as unlisted.
    const double asking = static_cast<double>(static_cast<int64_t>(player->m_AskingPrice));
    if (asking > 0) {
        if (bid >= asking) return DealAnswer::Accepted();
        if (bid > floor && Random(99) > 24 && bid > referenceFee) return DealAnswer::Accepted();
        if (first && !humanBuyer) platform::Trace("Club refused listed player transfer\n");
        return refuse(FormatMessageId(67, {seller.GetName(), player->GetName()}));
    }
    const CCountry* country = seller.GetCountry();
    const double fee = country ? player->GetAskingPrice(*country) : 0.0;
    if (!country || !market::HumanBidAccepted(bid, fee)) {
        platform::TraceF("Club refused player transfer :- Bid Not Enough (Amount Offered = %.0f, FairPrice = %.f)\n",
                         bid, fee);
        return refuse(FormatMessageId(66, {}));
    }
    return DealAnswer::Accepted();
}

}  // namespace

// Only a first bid runs the willingness and squad-size checks.
DealAnswer CClub::EvaluateFirstBid(CPlayer* player, double bid, uint8_t offeredSellOn, uint8_t askedSellOn,
                                    CClub& buyer, double referenceFee) {
    return EvaluateBid(*this, player, bid, offeredSellOn, askedSellOn, buyer, referenceFee, true);
}

DealAnswer CClub::EvaluateRevisedBid(CPlayer* player, double bid, uint8_t offeredSellOn, uint8_t askedSellOn,
                                      CClub& buyer, double referenceFee) {
    return EvaluateBid(*this, player, bid, offeredSellOn, askedSellOn, buyer, referenceFee, false);
}

// A human lender answers in a box. A computer lender refuses when its squad is under the floor,
// when MayLendMore rejects the players it already has out, when the position is under its minimum
// (strictly under here, while bids also refuse at the minimum), or when LoanConsidered rejects
// m_MissedRun. Otherwise the player decides, given his squad slot or -1.
DealAnswer CClub::EvaluateLoanRequest(CPlayer* player, CClub& requester, int weeks) {
    if (!player) return DealAnswer::Quiet();
    const std::string refusal = FormatMessageId(70, {name_, player->GetName()});
    if (IsHumanManaged()) {
        const std::string text =
            FormatMessageId(68, {requester.name_, player->GetName(), name_, weeks, GetManagerName()});
        CUserDeskScope desk(*this);
        return UserMessageBoxText(text, kBoxYesNo | kBoxEnterDeclines, FindWorldIndex(*player), &player->Person()) ==
                       kAnswerYes
                   ? DealAnswer::Accepted()
                   : DealAnswer::Refused(refusal);
    }
    const DealAnswer refuse = requester.IsHumanManaged() ? DealAnswer::Refused(refusal) : DealAnswer::Quiet();
    const int position = player->GetPosition();
    if (CountAvailablePlayers() < market::kSquadFloor || !market::MayLendMore(playersOutside_) ||
        CountAvailableInPosition(position) < GetMinPlayersInPosition(position))
        return refuse;
    if (!market::LoanConsidered(player->m_MissedRun)) return refuse;
    const int index = FindWorldIndex(*player);
    const uint16_t slot = index < 0 ? kEmptySlot : FindSquadSlotOfPlayer(static_cast<uint16_t>(index));
    return player->GetLoanAnswer(requester, slot == kEmptySlot ? -1 : slot);
}

// The calling club is the borrower. Nothing happens for an unknown player, a lender outside the
// club list, or a lender that is this club. The name and the weeks text are taken before the
// moves. The lender gives the player up before this club takes him, and each side's human manager,
// if there is one, gets its own message.
void CClub::BorrowPlayer(CClub& lender, uint16_t player, int weeks) {
    CWorldData* world = GetWorldData();
    CPlayer* p = world->GetPlayer(player);
    const int lenderIndex = world->GetClubIndex(&lender);
    if (!p || lenderIndex < 0 || &lender == this) return;
    const std::string name = p->GetName(), weeksText = platform::StrPrintf("%d", weeks);
    lender.LoanOutPlayer(player);
    LoanInPlayer(player);
    p->StartLoan(lenderIndex, weeks);
    if (CHumanManager* h = lender.GetHumanManager()) h->AddMessage(93, name, name_, weeksText, player);
    if (CHumanManager* h = GetHumanManager()) h->AddMessage(92, name, lender.name_, weeksText, player);
}

// --- Computer clubs and a human club's players ---

void CClub::ComputerTransferActivity() {
    // Only a human club's players are sought, and only while the club keeps at least its squad
    // floor.
    if (!IsHumanManaged() || CountAvailablePlayers() < market::kSquadFloor) return;
    CWorldData* world = GetWorldData();
    CCountry* country = GetCountry();
    CDivision* division = GetDivision();
    const int self = world->GetClubList().GetIndex(this);
    // On one draw value, one slot gets a direct approach. A free agent is, on one draw, only
    // reported to the human, and is otherwise moved for no fee. A player under contract gets a bid
    // at his transfer fee, sometimes doubled when he is unlisted and the fee is under
    // kDoubledOfferBelow.
    if (Random(10) == 2 && country && division) {
        const int slot = Random(11);
        CPlayer* player = squad_[size_t(slot)] == kEmptySlot ? nullptr : world->GetPlayer(squad_[size_t(slot)]);
        const uint16_t index = squad_[size_t(slot)];
        if (player && !player->IsOnLoan()) {
            double fee = player->GetTransferFee(*country);
            const int buyerIndex = division->FindBuyerClub(index, self, fee);
            CClub* buyer = buyerIndex < 0 ? nullptr : world->GetClub(buyerIndex);
            if (buyer && player->IsFreeAgent()) {
                if (Random(3) == 1) {
                    TellHumanOfFreeAgentInterest(*this, *player);
                } else {
                    CContractOffer offer;
                    CompleteTransfer(index, *player, 0.0, *buyer, offer, true);
                }
            } else if (buyer) {
                if (Random(6) == 3 && static_cast<int64_t>(player->m_AskingPrice) < 1 && fee < market::kDoubledOfferBelow)
                    fee *= 2;
                if (fee > 0 && MakeBid(*player, fee, *buyer, 0)) CompleteAcceptedBid(index, *player, fee, 0, *buyer);
            }
        }
    }
    for (int i = 0; i < kSquadSlots; ++i) {
        // This is checked for each slot because sales earlier in the loop shrink the squad.
        if (CountAvailableNotOnLoan() <= market::kSquadFloor) continue;
        double last = 0.0;
        // Each slot gets up to four draws, and a skipped draw keeps last. A nonzero return is an
        // offer the human refused; the next offer has to beat it, or the attempts end.
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (squad_[size_t(i)] == kEmptySlot || Random(6) != 1) continue;
            last = TryComputerBidForPlayer(world->GetPlayer(squad_[size_t(i)]), last, i);
            if (last == 0.0) break;
        }
    }
}

// Returns 0 to end the attempts, or the offer the human refused. The buyer is a non-human club
// from a division of the country that PickDestinationCountry chooses.
double CClub::TryComputerBidForPlayer(CPlayer* player, double lastOffer, int slot) {
    CWorldData* world = GetWorldData();
    CCountry* country = GetCountry();
    if (!player || !IsHumanManaged() || !country || slot < 0 || slot >= kSquadSlots) return 0.0;
    if (!player->CanBeApproached()) return 0.0;
    CCountry* destination = player->PickDestinationCountry(country, world->GetCountryList());
    if (!destination || destination->GetDivisionCount() == 0) return 0.0;
    const CDivision* division = destination->GetDivision(Random(destination->GetDivisionCount() - 1));
    const int self = world->GetClubList().GetIndex(this);
    const int otherIndex = division ? division->GetRandomNonHumanClub(self) : -1;
    CClub* other = otherIndex < 0 ? nullptr : world->GetClub(otherIndex);
    if (!other) return 0.0;
    const uint16_t index = squad_[size_t(slot)];
    const double fee = player->GetTransferFee(*country);
    if (player->IsFreeAgent() && other->WantsPlayer(*player, 0.0)) {
        if (Random(3) == 1) {
            TellHumanOfFreeAgentInterest(*this, *player);
        } else {
            CContractOffer offer;
            CompleteTransfer(index, *player, 0.0, *other, offer, true);
        }
        return 0.0;
    }
    // Example: with a fee of 500,000 and an asking price of 400,000, if the fee beats
    // kLeastFeeOfAskingPrice times 400,000 and the club wants him, the offer is 400,000 rounded
    // for the buyer's country. The offer never exceeds the asking price.
    const double asking = static_cast<double>(static_cast<int64_t>(player->m_AskingPrice));
    if (fee <= 0 || fee <= market::kLeastFeeOfAskingPrice * asking || !other->WantsPlayer(*player, fee)) return 0.0;
    const double offer = RoundMoney(std::min(fee, std::max(0.0, asking)), other->GetCountry());
    if (offer == -1.0 || offer <= lastOffer) return 0.0;
    if (!MakeBid(*player, offer, *other, 0)) return offer;
    CompleteAcceptedBid(index, *player, offer, 0, *other);
    return 0.0;
}

// Takes the first squad slot, in order, whose player is 33 or older and passes a draw. The draw is
// hardest at position 0 and next hardest at position 3. At most one appointment is made per call.
bool CClub::AppointPlayerManager() {
    CWorldData* world = GetWorldData();
    for (int s = 0; s < kSquadSlots; ++s) {
        CPlayer* player = squad_[size_t(s)] == kEmptySlot ? nullptr : world->GetPlayer(squad_[size_t(s)]);
        if (!player || player->GetAge() < 33) continue;
        // The position is kept here because the player is deleted before his replacement is made.
        const int position = player->GetPosition();
        const int n = position == 0 ? 10 : position == 3 ? 4 : 2;
        if (Random(n) != 1) continue;

        // A club that never set its manager's terms pays what its standing pays.
        if (managerWage_ < 52.0) {
            const CCountry* country = GetCountry();
            const double yearly = country ? world->GetPopularityList().GetManagerWage(popularity_, country->GetWageFactor())
                                          : 0.0;
            managerWage_ = std::max(52.0, yearly);
            if (managerYears_ <= 0) managerYears_ = 4;
        }
        // Example: a yearly wage of 26,000 pays 500 a week; the floor of 52 makes the weekly wage
        // at least 1.
        const double weekly = std::trunc(managerWage_ / 52.0);
        const uint16_t id = squad_[size_t(s)];
        const int self = world->GetClubList().GetIndex(this);
        const auto years = static_cast<uint8_t>(std::clamp<int32_t>(managerYears_, 0, 255));
        // The manager is built from the player's person before DeleteAt below removes him; the
        // years were clamped to 0 to 255 to fit a byte.
        manager_ = world->GetManagerList().Add(std::make_unique<CManager>(player->Person(), weekly, years, self));
        RemoveFromSquad(s);
        ForgetPlayerIndex(id);
        world->GetPlayerList().DeleteAt(id);
        // He leaves the game as a player, as a retiring man does: a youngster
        // of the club takes his place, or every such appointment would thin
        // the club's squad and, season by season, the whole world.
        const int32_t fresh = world->GetPlayerList().AddNewPlayer();
        // The new index has to fit a squad slot and differ from kEmptySlot. The appointment
        // stands, and true is returned, even when no youngster is added.
        if (fresh >= 0 && fresh < kEmptySlot && AddPlayerToSquad(static_cast<uint16_t>(fresh)))
            world->GetPlayer(fresh)->Regenerate(*this, position);
        return true;
    }
    return false;
}
