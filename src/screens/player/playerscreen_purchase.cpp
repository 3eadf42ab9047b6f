// Page 22: a purchase or a loan, the bid and the seller's answers.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {

constexpr uint32_t kPurchaseWhite = platform::gfx::RGB(255, 255, 255);
constexpr int kPurchaseMaxBid = 2147483647;

// The reply panels.
constexpr Rect kPurchaseReplyRect{28, 149, 568, 259};

// The fields' places and ranges.
constexpr Rect kPurchaseAmountRect{333, 289, 576, 315}, kSellOnRect{333, 312, 576, 338};

// Page 22's and 62's labels in their order.
// (kPurchaseDealFunds is not the class's kFundsValue, which is page 47's.)
constexpr int kPurchaseDealFunds = 3, kAmountLabel = 4, kSellOnLabel = 5, kSellOnNone = 6;

std::string PurchaseFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

// The seller's words for a rebuff: the first, and the second that ends the talks.
unsigned RebuffTextId(market::BidRebuff rebuff, bool second) {
    switch (rebuff) {
        case market::BidRebuff::kTooLow:
            return second ? 1092 : 1089;
        case market::BidRebuff::kSmaller:
            return second ? 1093 : 1090;
        case market::BidRebuff::kSameAgain:
            return second ? 1094 : 1091;
        case market::BidRebuff::kNone:
            break;
    }
    return 0;
}

}  // namespace

// ---- Page 22: the purchase panel and the bid ----

void CPlayerScreen::SetupPurchasePanel(bool refresh) {
    // The panel needs a player owned by a club other than the user's; a player with no club, or
    // one of the user's own, gets the no-data page instead.
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || m_SubjectId.index < 0 || !own || !player->GetClub() || player->GetClub() == own) {
        ShowNoDataAvailable();
        return;
    }
    // EvaluateOffer reads m_pSeller and m_nPlayerIndex later, so both are refreshed on every
    // setup, refresh or not.
    m_pSeller = player->GetClub();
    m_nPlayerIndex = WorldIndexOf(*player);
    // The first setup builds the title, funds, reply panel and face, and resets the round
    // counters; a refresh only rebuilds the fields and the opening line, so the talks' counters
    // survive it.
    if (!refresh) {
        SetLabel(GetPageLabel(1), PurchaseFmt(47066, {player->GetName(), m_pSeller->GetName()}));
        SetLabel(GetPageLabel(kPurchaseDealFunds), MoneyText(own->GetTransferBudget(), own));
        m_Reply.Create("", WS_CHILD | WS_VISIBLE, kPurchaseReplyRect, this, 23244, "Arial Narrow",
                       18, kPurchaseWhite, 0, 0);
        AddReply("", true);
        m_bTalksEnded = 0;
        m_nOffersMade = 0;
        ShowPersonFace(player->Person());
        // The round limit is drawn once per set of talks; EvaluateOffer compares m_nOffersMade
        // with it and draws a fresh one after an agreement.
        m_nRoundLimit = market::DrawOfferLimit();
        player->GetContractDemands(m_Demands, *own, m_pSeller);
        // Once the club's loans this season reach kMostLoansInSeason, page button 1 is disabled
        // for the rest of the panel's life.
        if (own->GetLoansThisSeason() >= market::kMostLoansInSeason)
            if (CXButton* make = GetPageButton(1)) make->Enable(false);
    }
    // The price as shown everywhere else: cut to a whole unit of base money,
    // a price in a currency of small units would show one unit below it.
    const double price = player->m_AskingPrice > -1.0 ? player->m_AskingPrice : 0.0;
    // In offer mode the amount field holds loan weeks, kShortestLoanAsked to kLongestLoanAsked in
    // steps of 1, starting at the shortest; the sell-on labels are hidden.
    if (m_bOfferMode) {
        SetLabel(GetPageLabel(0), platform::LoadString(10231));
        SetLabel(GetPageLabel(kAmountLabel), platform::LoadString(588));
        ShowLabel(kSellOnLabel, false);
        ShowLabel(kSellOnNone, false);
        CreateDealField(kAmountField, 23242, kPurchaseAmountRect, market::kShortestLoanAsked,
                        market::kLongestLoanAsked, 1, false, market::kShortestLoanAsked);
        // A refresh can arrive with the sell-on field still alive from purchase mode, so it is
        // hidden and disabled here; a first setup never created it.
        if (refresh && GetDealField(kSellOnField).IsAlive()) {
            GetDealField(kSellOnField).Enable(false);
            GetDealField(kSellOnField).Show(false);
        }
        AddReply(PurchaseFmt(1057, {m_pSeller->GetName(), player->GetName()}), true);
        return;
    }
    SetLabel(GetPageLabel(kAmountLabel), platform::LoadString(504));
    ShowLabel(kSellOnLabel, true);
    // For a purchase the amount field runs from 0 to 99999999 in steps of 1000 and starts at the
    // shown price.
    CreateDealField(kAmountField, 23242, kPurchaseAmountRect, 0, 99999999, 1000, true, price);
    // An asking price at or below -1 counts as none: the price shows as 0 and no sell-on is
    // demanded.
    if (player->m_AskingPrice <= -1.0) {
        m_nSellOn = 0;
    } else {
        m_nSellOn = m_pSeller->GetSellOnDemand(*player, false);
    }
    // The sell-on field runs 0 to 20 in steps of 5 and starts at the seller's demand.
    CreateDealField(kSellOnField, 23252, kSellOnRect, 0, 20, 5, false, m_nSellOn);
    // The field is hidden, and the no-sell-on label shown, only when the player has an asking
    // price and the seller asks no sell-on; with no asking price the field stays open at 0.
    const bool none = player->m_AskingPrice > -1.0 && m_nSellOn == 0;
    GetDealField(kSellOnField).Enable(!none);
    GetDealField(kSellOnField).Show(!none);
    ShowLabel(kSellOnNone, none);
    std::string line;
    const std::string club = m_pSeller->GetName(), name = player->GetName();
    // The opening line goes by case: no asking price, a price of zero, a price with a sell-on, or
    // a price alone; an asking price of 2500000 with a 10 sell-on picks 1055 with both.
    if (player->m_AskingPrice <= -1.0)
        line = PurchaseFmt(1168, {club, name});
    else if (price == 0)
        line = PurchaseFmt(1058, {club, name});
    else if (m_nSellOn > 0)
        line = PurchaseFmt(1055, {club, name, MoneyText(price, m_pSeller), int(m_nSellOn)});
    else
        line = PurchaseFmt(1056, {club, name, MoneyText(price, m_pSeller)});
    AddReply(line, true);
}

// The talks are over on this panel: only "Exit Screen" is left.
void CPlayerScreen::EndPurchaseTalks() {
    // The IsAlive check is needed because in loan mode the sell-on field may never have been
    // created.
    for (int f : {kAmountField, kSellOnField})
        if (GetDealField(f).IsAlive()) {
            GetDealField(f).Enable(false);
            GetDealField(f).Show(false);
        }
    ShowLabel(kSellOnNone, false);
    ShowTalksEnded();
}

void CPlayerScreen::EvaluateOffer() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    // Once a deal is agreed or the talks have ended, the button only leaves: EndModalRun(1) first,
    // and LeaveNegotiation(1) when that returns false.
    if (m_bDealAgreed || m_bTalksEnded) {
        if (!EndModalRun(1)) LeaveNegotiation(1);
        return;
    }
    if (!player || !own || !m_pSeller || !w) return;
    const std::string name = player->GetName(), club = m_pSeller->GetName();
    if (m_bOfferMode) {
        // A week count outside the loan range just repaints, with no reply and no request.
        const int weeks = static_cast<int>(ReadField(kAmountField));
        if (weeks < market::kShortestLoanAsked || weeks > market::kLongestLoanAsked) {
            Repaint(0);
            return;
        }
        // A club that may borrow no more is refused without asking the seller. Either answer ends
        // the talks after this single request: an acceptance moves the player at once, a refusal
        // records him as a loan target.
        const market::DealAnswer reply =
            market::MayBorrowMore(own->GetPlayersOnLoanHere())
                ? m_pSeller->EvaluateLoanRequest(player, *own, weeks)
                : market::DealAnswer::Refused(platform::LoadString(964));
        if (reply.IsAccepted()) {
            AddReply(PurchaseFmt(591, {name}), true);
            own->BorrowPlayer(*m_pSeller, static_cast<uint16_t>(m_nPlayerIndex), weeks);
        } else {
            AddReply(reply.text, true);
            own->AddLoanTarget(*player);
        }
        EndPurchaseTalks();
        Repaint(0);
        return;
    }
    const bool humanSeller = m_pSeller->GetHumanManager() != nullptr;
    // A bid in a weak currency can pass what an int holds: clamp in base money.
    const double amount = std::clamp(ReadField(kAmountField), 0.0, double(kPurchaseMaxBid));
    const CCountry* sellerCountry = m_pSeller->GetCountry();
    // Funds come first, then the player's value against the seller's country; each refusal sets
    // m_bRefusedBefore and returns before any round is counted.
    if (!own->CanAfford(amount)) {
        AddReply(platform::LoadString(400), true);
        m_bRefusedBefore = 1;
        Repaint(0);
        return;
    }
    if (sellerCountry && player->IsAboveValue(amount, *sellerCountry)) {
        AddReply(PurchaseFmt(592, {name}), true);
        m_bRefusedBefore = 1;
        Repaint(0);
        return;
    }
    // Only a bid that reaches the seller uses a round: one refused for the
    // club's funds or by its board never does.
    if (m_bRefusedBefore) m_bRefusedBefore = 0;
    // Only a computer seller's bids are counted, so a human seller's talks never run out of
    // rounds.
    if (!humanSeller) ++m_nOffersMade;
    // The asking figure is the set asking price, or else the player's value adjusted by the
    // current country's wage factor, the seller's country's when there is no current one, and 100
    // when neither exists.
    const CCountry* current = w->GetCurrentCountry() ? w->GetCurrentCountry() : sellerCountry;
    const double asking = player->m_AskingPrice > -1.0
                              ? player->m_AskingPrice
                              : double(player->GetAdjustedValue(current ? current->GetWageFactor() : 100));
    // A sell-on counts only when its field exists with its spin enabled; a hidden field, as with
    // no sell-on demanded, gives 0.
    const int sellOn = GetDealField(kSellOnField).IsAlive() && GetDealField(kSellOnField).IsSpinEnabled()
                           ? static_cast<int>(ReadField(kSellOnField))
                           : 0;
    // A human seller answers every bid himself.
    const market::BidRebuff rebuff =
        humanSeller ? market::BidRebuff::kNone
                    : market::RebuffOfBid({amount, sellOn}, {m_dLastAmount, m_nLastSellOn}, asking,
                                          m_nSellOn);
    if (rebuff == market::BidRebuff::kTooLow)
        platform::TraceF("Amount Offered = %d, AskingPrice * 0.5 = %.0f\n", int(amount),
                         asking * market::kLeastBidOfAskingPrice);
    market::DealAnswer reply;
    bool secondRejection = false;
    // A rebuffed bid never reaches the seller's evaluation. m_nRejections resets on any bid that
    // gets through, so only two rebuffs in a row end the talks: a too-low bid then a smaller one
    // gives 1093 and sets the rounds to the limit.
    if (rebuff != market::BidRebuff::kNone) {
        ++m_nRejections;
        secondRejection = m_nRejections >= 2;
        reply =
            market::DealAnswer::Refused(PurchaseFmt(RebuffTextId(rebuff, secondRejection), {name}));
        if (secondRejection) m_nOffersMade = m_nRoundLimit;
    } else {
        m_nRejections = 0;
        // The seller weighs each bid against the highest before it. After the first bid that
        // highest is the player's transfer fee in the current country, not the bid; later bids
        // keep a running maximum.
        const double reference = m_dHighestAmount;
        if (m_bFirstOffer) {
            reply = m_pSeller->EvaluateFirstBid(player, amount, uint8_t(sellOn), m_nSellOn, *own, reference);
            m_dHighestAmount = current ? player->GetTransferFee(*current) : amount;
            m_nHighestSellOn = sellOn;
            m_bFirstOffer = 0;
        } else {
            reply = m_pSeller->EvaluateRevisedBid(player, amount, uint8_t(sellOn), m_nSellOn, *own, reference);
            m_dHighestAmount = std::max(m_dHighestAmount, amount);
            m_nHighestSellOn = std::max(m_nHighestSellOn, sellOn);
        }
        // The last bid is kept for RebuffOfBid to compare the next one against.
        m_dLastAmount = amount;
        m_nLastSellOn = sellOn;
    }
    // An acceptance starts the negotiation with the current user's manager, resets the rounds and
    // draws a new limit; a quiet answer ends the talks; a plain refusal shows the seller's text
    // while rounds remain; otherwise the talks end with the rebuff text on a second rejection, or
    // 593.
    if (reply.IsAccepted()) {
        AddReply(PurchaseFmt(594, {club, name}), true);
        if (CHumanManager* user = w->GetCurrentUser()) {
            std::string started;
            user->StartNegotiation(started, m_nPlayerIndex, amount, m_pSeller, uint8_t(sellOn));
            AddReply(started, false);
        }
        own->AddBidTarget(*player);
        m_bDealAgreed = 1;
        m_nOffersMade = 0;
        m_nRoundLimit = market::DrawOfferLimit();
        EndPurchaseTalks();
    } else if (reply.IsQuiet()) {
        AddReply(PurchaseFmt(65, {club, name}), true);
        own->AddBidTarget(*player);
        m_nOffersMade = m_nRoundLimit;
        EndPurchaseTalks();
    } else if (m_nOffersMade < m_nRoundLimit && !secondRejection) {
        AddReply(reply.text, true);
    } else {
        AddReply(secondRejection ? reply.text : PurchaseFmt(593, {club}), true);
        m_nOffersMade = m_nRoundLimit;
        own->AddBidTarget(*player);
        EndPurchaseTalks();
    }
    Repaint(0);
}
