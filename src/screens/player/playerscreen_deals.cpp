// The negotiation pages: the purchase page (22) with its bid and loan
// answers, the contract page (62) for players, staff and youths, the sale
// page (23) with the amount gauge, and the person page's own actions.
#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/player/playerscreen.h"
#include "shell/gameui/countrycurrency.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {

constexpr uint32_t kWhite = platform::gfx::RGB(255, 255, 255);
// Arrow images for the two ends of every spin field CreateDealField makes.
constexpr const char* kLeftArrow = "gfx\\scroll\\leftarrow.bmp";
constexpr const char* kRightArrow = "gfx\\scroll\\rightarrow.bmp";
// The largest 32-bit signed int. Bids and sale amounts are clamped to it, so converting them to
// int, as the low-bid trace does, stays in range.
constexpr int kMaxBid = 2147483647;
// Text id given to the button that becomes the way out once talks are over, on the purchase,
// contract and sale pages.
constexpr unsigned kExitScreen = 580;

// The reply panels.
constexpr Rect kReplyRect{28, 149, 568, 259};
// The sale page's reply panel is 176 pixels tall, against 110 for the purchase and contract pages.
constexpr Rect kSaleReplyRect{28, 150, 568, 326};
// Between the title band and the reply panel, clear of the face.
constexpr Rect kGaugeRect{28, 106, 456, 144};

// The fields' places and ranges.
constexpr Rect kAmountRect{333, 289, 576, 315}, kSellOnRect{333, 312, 576, 338};
// The contract fields stack fee, wage, years and relocation a row apart in one column; the fee
// takes the same first row as page 22's amount field.
constexpr Rect kFeeRect{333, 289, 577, 315}, kWageRect{333, 313, 574, 336}, kYearsRect{333, 336, 574, 359},
    kRelocationRect{333, 359, 574, 382};

// Page 22's and 62's labels in their order.
// (kDealFunds is not the class's kFundsValue, which is page 47's.)
constexpr int kDealFunds = 3, kAmountLabel = 4, kSellOnLabel = 5, kSellOnNone = 6;
// (Page 62's relocation heading, label 8, always shows.)
constexpr int kFeeLabel62 = 5, kRelocationNone62 = 9;

// The sale page's reluctance: thresholds, and the table by band and sell-on step.
constexpr int kThresholds[9] = {80, 70, 50, 35, 25, 15, 10, 5, 0};
// Rows are ComputeGauge's bands 0 to 8 and columns its sell-on steps 0 to 4; each entry indexes
// kThresholds. Band 4 with no sell-on gives 4, a threshold of 25. Band 8 always gives 8, a
// threshold of 0. Band 0 at step 0 gives 80. OnRejectOffer compares its random draw with that
// threshold.
constexpr int kReluctance[9][5] = {{0, 0, 1, 1, 2}, {1, 1, 2, 2, 3}, {2, 2, 3, 3, 4}, {3, 3, 4, 4, 5}, {4, 4, 5, 5, 6},
                                   {5, 5, 6, 6, 7}, {6, 6, 7, 7, 8}, {7, 7, 8, 8, 8}, {8, 8, 8, 8, 8}};

// At least 8, whatever Random returns; a larger draw allows more rounds.
int RoundLimit() { return std::max(8, Random(12)); }


// Fills the message with this id using the arguments in order.
std::string Fmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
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

// ---- Shared ----

void CPlayerScreen::CreateDealField(int f, uint32_t id, const Rect& rect, int minimum, int maximum, double step,
                                    bool money, double base) {
    // Each field slot keeps its widget, the value the page put in (base) and the text first shown,
    // which ReadField uses to tell whether the user moved it. The spin starts at base clamped into
    // the field's range and cut to an int, so a demand of 1234.5 starts at 1234.
    MoneyField& m = m_Fields[static_cast<size_t>(f)];
    // Only money fields carry a currency; years and loan weeks are plain counts.
    const CCountry* country = money ? MoneyCountry(nullptr) : nullptr;
    m.money = money;
    m.base = base;
    m.field.Create("", WS_VISIBLE, rect, this, id, kLeftArrow, kRightArrow, minimum, maximum, CountryCurrency(country),
                   4, static_cast<int>(std::clamp(base, double(minimum), double(maximum))), step, "Arial Narrow", 12,
                   "");
    // Taken right after creation, before the user can touch the spin.
    m.shown = m.field.GetShownValue();
    m.field.Enable(true);
}

// An untouched field returns base exactly, so display rounding and currency conversion never alter
// an unchanged demand. A moved field returns the widget's value; for a money field this is
// converted from the shown currency back into base money when there is a money country. A field
// never created reads 0.
double CPlayerScreen::ReadField(int f) const {
    const MoneyField& m = m_Fields[static_cast<size_t>(f)];
    if (!m.field.IsAlive()) return 0;
    // Unchanged: the amount the page put in, exactly.
    if (m.field.GetShownValue() == m.shown) return m.base;
    const double value = m.field.GetValue();
    if (!m.money) return value;
    const CCountry* country = MoneyCountry(nullptr);
    return country ? country->ToBaseMoney(value) : value;
}

// With clear set, both the kept lines and the panel are emptied first. An empty line adds nothing,
// so AddReply("", true) just clears. m_ReplyLines is kept even while the panel is not alive.
void CPlayerScreen::AddReply(const std::string& line, bool clear) {
    if (clear) {
        m_ReplyLines.clear();
        if (m_Reply.IsAlive()) m_Reply.Clear();
    }
    if (line.empty()) return;
    m_ReplyLines.push_back(line);
    if (m_Reply.IsAlive()) {
        m_Reply.AddLine(line);
        m_Reply.Redraw();
    }
}

// Ends the innermost modal run when the page may; false when there is none.
bool CPlayerScreen::EndModalRun(int result) {
    // Returns false without ending anything when there is no view, no modal run is in progress, or
    // the page may not end one. Every caller then falls back to LeaveNegotiation.
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    CBrixholmView* view = manager ? manager->GetView() : nullptr;
    if (!view || !view->ModalBusy() || !m_bMayEndModal) return false;
    view->EndScreenModal(0, result);
    return true;
}

// Goes back the given number of screens through the screen manager; nothing happens if the parent
// is not one.
void CPlayerScreen::LeaveNegotiation(int backSteps) {
    if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) manager->GoBack(backSteps);
}

// Builds the next player page: the global screen id is set before MakePage, and the subject, kind,
// amount and loan flag travel in its params.
void CPlayerScreen::OpenNegotiation(int screen, void* person, int kind, intptr_t amount, uint8_t loan) {
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) return;
    PersonPageParams p;
    p.subject = person;
    p.kind = kind;
    p.value = amount;
    p.loan = loan;
    g_nScreenId = screen;
    CScreen* page = MakePage(PageClass::Player);
    page->SetPageParams(p);
    manager->SetScreen(page, {});
}

// ---- Page 22: the purchase panel and the bid ----

void CPlayerScreen::SetupPurchasePanel(bool refresh) {
    // With refresh false, the whole page is set up: title, funds, reply panel, counters, face,
    // round limit and demands. With refresh true, only the part below that depends on m_bOfferMode
    // is redone. A player at no club, or at the user's own club, cannot be bought and gets the
    // no-data display.
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || m_SubjectId.index < 0 || !own || !player->GetClub() || player->GetClub() == own) {
        ShowNoDataAvailable();
        return;
    }
    m_pSeller = player->GetClub();
    m_nPlayerIndex = WorldIndexOf(*player);
    if (!refresh) {
        SetLabel(GetPageLabel(1), Fmt(47066, {player->GetName(), m_pSeller->GetName()}));
        SetLabel(GetPageLabel(kDealFunds), MoneyText(own->GetTransferBudget(), own));
        m_Reply.Create("", WS_CHILD | WS_VISIBLE, kReplyRect, this, 23244, "Arial Narrow", 18, kWhite, 0, 0);
        AddReply("", true);
        m_bTalksEnded = 0;
        m_nOffersMade = 0;
        ShowPersonFace(player->Person());
        m_nRoundLimit = RoundLimit();
        player->GetContractDemands(m_Demands, *own, m_pSeller);
        // Once the season's loans reach market::kMostLoansInSeason, button 1 is disabled.
        if (own->GetLoansThisSeason() >= market::kMostLoansInSeason)
            if (CXButton* make = GetPageButton(1)) make->Enable(false);
    }
    // The price as shown everywhere else: cut to a whole unit of base money,
    // a price in a currency of small units would show one unit below it.
    const double price = player->m_AskingPrice > -1.0 ? player->m_AskingPrice : 0.0;
    // In loan mode the amount field holds weeks, from kShortestLoanAsked to kLongestLoanAsked, and
    // is not money; the sell-on label and field are hidden.
    if (m_bOfferMode) {
        SetLabel(GetPageLabel(0), platform::LoadString(10231));
        SetLabel(GetPageLabel(kAmountLabel), platform::LoadString(588));
        ShowLabel(kSellOnLabel, false);
        ShowLabel(kSellOnNone, false);
        CreateDealField(kAmountField, 23242, kAmountRect, market::kShortestLoanAsked,
                        market::kLongestLoanAsked, 1, false, market::kShortestLoanAsked);
        // Only a refresh can find a sell-on field left over from bid mode; a first setup never
        // made one.
        if (refresh && GetDealField(kSellOnField).IsAlive()) {
            GetDealField(kSellOnField).Enable(false);
            GetDealField(kSellOnField).Show(false);
        }
        AddReply(Fmt(1057, {m_pSeller->GetName(), player->GetName()}), true);
        return;
    }
    SetLabel(GetPageLabel(kAmountLabel), platform::LoadString(504));
    ShowLabel(kSellOnLabel, true);
    // The bid starts at the asking price, or 0 for an unlisted player, and moves in steps of 1000
    // up to 99,999,999.
    CreateDealField(kAmountField, 23242, kAmountRect, 0, 99999999, 1000, true, price);
    // An unlisted player carries no sell-on demand; a listed one takes the seller's.
    if (player->m_AskingPrice <= -1.0) {
        m_nSellOn = 0;
    } else {
        m_nSellOn = m_pSeller->GetSellOnDemand(*player, false);
    }
    // Sell-on runs from 0 to 20 in steps of 5, matching ComputeGauge's five-point steps.
    CreateDealField(kSellOnField, 23252, kSellOnRect, 0, 20, 5, false, m_nSellOn);
    // A listed player whose club asks no sell-on hides the field and shows the "none" label;
    // EvaluateOffer then reads a sell-on of 0 because the spin is disabled. For an unlisted player
    // the field stays usable at 0.
    const bool none = player->m_AskingPrice > -1.0 && m_nSellOn == 0;
    GetDealField(kSellOnField).Enable(!none);
    GetDealField(kSellOnField).Show(!none);
    ShowLabel(kSellOnNone, none);
    std::string line;
    const std::string club = m_pSeller->GetName(), name = player->GetName();
    // The opening line covers four cases: an unlisted player, a price of 0, a price with sell-on
    // (as a whole percentage), or a price alone.
    if (player->m_AskingPrice <= -1.0) line = Fmt(1168, {club, name});
    else if (price == 0) line = Fmt(1058, {club, name});
    else if (m_nSellOn > 0) line = Fmt(1055, {club, name, MoneyText(price, m_pSeller), int(m_nSellOn)});
    else line = Fmt(1056, {club, name, MoneyText(price, m_pSeller)});
    AddReply(line, true);
}

// The talks are over on this panel: only "Exit Screen" is left.
void CPlayerScreen::EndPurchaseTalks() {
    // Hides only fields that exist, leaves button 1 as the way out, and sets m_bTalksEnded, after
    // which EvaluateOffer leaves the page instead of bidding.
    for (int f : {kAmountField, kSellOnField})
        if (GetDealField(f).IsAlive()) {
            GetDealField(f).Enable(false);
            GetDealField(f).Show(false);
        }
    ShowLabel(kSellOnNone, false);
    if (CXButton* off = GetPageButton(0)) off->Enable(false);
    if (CXButton* make = GetPageButton(1)) {
        make->SetTextId(kExitScreen);
        make->Enable(true);
        make->Redraw();
    }
    m_bTalksEnded = 1;
}

// Handles one press of the offer button on page 22. A loan request gets a single answer and ends
// the talks. A bid first passes the club's funds and the value check, neither costing a round. It
// then meets the rebuff rules (AI seller only) and the seller's own evaluation. Acceptance, a
// quiet answer, running out of rounds or a second rebuff in a row ends the talks.
void CPlayerScreen::EvaluateOffer() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    // After a deal, or once the talks have ended, the button leaves the page instead.
    if (m_bDealAgreed || m_bTalksEnded) {
        if (!EndModalRun(1)) LeaveNegotiation(1);
        return;
    }
    if (!player || !own || !m_pSeller || !w) return;
    const std::string name = player->GetName(), club = m_pSeller->GetName();
    if (m_bOfferMode) {
        // A week count outside the allowed range is ignored: no reply, and no round used.
        const int weeks = static_cast<int>(ReadField(kAmountField));
        if (weeks < market::kShortestLoanAsked || weeks > market::kLongestLoanAsked) {
            Repaint(0);
            return;
        }
        // MayBorrowMore is checked before the seller is asked; past that limit the refusal is text
        // 964 and the seller is never consulted. Accepted or not, one answer ends the loan talks,
        // and a refusal keeps him as a loan target.
        const market::DealAnswer reply =
            market::MayBorrowMore(own->GetPlayersOnLoanHere())
                ? m_pSeller->EvaluateLoanRequest(player, *own, weeks)
                : market::DealAnswer::Refused(platform::LoadString(964));
        if (reply.IsAccepted()) {
            AddReply(Fmt(591, {name}), true);
            own->BorrowPlayer(*m_pSeller, static_cast<uint16_t>(m_nPlayerIndex), weeks);
        } else {
            AddReply(reply.text, true);
            own->AddLoanTarget(*player);
        }
        EndPurchaseTalks();
        Repaint(0);
        return;
    }
    // A seller run by a human is never rebuffed and uses no rounds, so talks with him end only on
    // acceptance or a quiet answer.
    const bool humanSeller = m_pSeller->GetHumanManager() != nullptr;
    // A bid in a weak currency can pass what an int holds: clamp in base money.
    const double amount = std::clamp(ReadField(kAmountField), 0.0, double(kMaxBid));
    const CCountry* sellerCountry = m_pSeller->GetCountry();
    // Both this check and the next set m_bRefusedBefore and return before the round count or the
    // remembered bids change, so such bids cost nothing.
    if (!own->CanAfford(amount)) {
        AddReply(platform::LoadString(400), true);
        m_bRefusedBefore = 1;
        Repaint(0);
        return;
    }
    if (sellerCountry && player->IsAboveValue(amount, *sellerCountry)) {
        AddReply(Fmt(592, {name}), true);
        m_bRefusedBefore = 1;
        Repaint(0);
        return;
    }
    // Only a bid that reaches the seller uses a round: one refused for the
    // club's funds or by its board never does.
    if (m_bRefusedBefore) m_bRefusedBefore = 0;
    if (!humanSeller) ++m_nOffersMade;
    // The user's current country is preferred for pricing, and the seller's country is used
    // otherwise.
    const CCountry* current = w->GetCurrentCountry() ? w->GetCurrentCountry() : sellerCountry;
    // Without an asking price, the seller's expectation is the player's value adjusted by the
    // country's wage factor, or by 100 when no country is known.
    const double asking = player->m_AskingPrice > -1.0
                              ? player->m_AskingPrice
                              : double(player->GetAdjustedValue(current ? current->GetWageFactor() : 100));
    // Sell-on counts only while its spin is enabled; a hidden "none" field gives 0.
    const int sellOn = GetDealField(kSellOnField).IsAlive() && GetDealField(kSellOnField).IsSpinEnabled()
                           ? static_cast<int>(ReadField(kSellOnField))
                           : 0;
    // A human seller answers every bid himself.
    const market::BidRebuff rebuff =
        humanSeller ? market::BidRebuff::kNone
                    : market::RebuffOfBid({amount, sellOn}, {m_dLastAmount, m_nLastSellOn}, asking,
                                          m_nSellOn);
    // Trace only: it prints the bid beside the asking price times kLeastBidOfAskingPrice.
    if (rebuff == market::BidRebuff::kTooLow)
        platform::TraceF("Amount Offered = %d, AskingPrice * 0.5 = %.0f\n", int(amount),
                         asking * market::kLeastBidOfAskingPrice);
    market::DealAnswer reply;
    bool secondRejection = false;
    // A rebuffed bid never reaches the seller and updates neither the last nor the highest bid, so
    // the next bid is compared with the same ones. Two rebuffs in a row (m_nRejections reaching 2)
    // use up every round, and the talks end on the second rebuff's own text.
    if (rebuff != market::BidRebuff::kNone) {
        ++m_nRejections;
        secondRejection = m_nRejections >= 2;
        reply = market::DealAnswer::Refused(Fmt(RebuffTextId(rebuff, secondRejection), {name}));
        if (secondRejection) m_nOffersMade = m_nRoundLimit;
    } else {
        m_nRejections = 0;
        // The seller judges against the highest mark as it stood before this bid.
        const double reference = m_dHighestAmount;
        // After the first bid, the mark becomes the player's transfer fee in the current country,
        // not the bid itself, when a country is known; later bids only raise it. Example: a first
        // bid of 800,000 on a player with a fee of 1,000,000 leaves the mark at 1,000,000.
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
        // Kept so that RebuffOfBid can compare the next bid and sell-on with this one.
        m_dLastAmount = amount;
        m_nLastSellOn = sellOn;
    }
    // On acceptance, the user's manager opens a transfer negotiation for the agreed fee and
    // sell-on, the player stays a bid target, and a fresh round limit is drawn.
    if (reply.IsAccepted()) {
        AddReply(Fmt(594, {club, name}), true);
        if (CHumanManager* user = w->GetCurrentUser()) {
            std::string started;
            user->StartNegotiation(started, m_nPlayerIndex, amount, m_pSeller, uint8_t(sellOn));
            AddReply(started, false);
        }
        own->AddBidTarget(*player);
        m_bDealAgreed = 1;
        m_nOffersMade = 0;
        m_nRoundLimit = RoundLimit();
        EndPurchaseTalks();
    } else if (reply.IsQuiet()) {
        // A quiet answer ends the talks at once, with the fixed text 65 shown instead of the
        // seller's reply.
        AddReply(Fmt(65, {club, name}), true);
        own->AddBidTarget(*player);
        m_nOffersMade = m_nRoundLimit;
        EndPurchaseTalks();
    } else if (m_nOffersMade < m_nRoundLimit && !secondRejection) {
        // The round is counted before this test, so with a limit of 8 the eighth unaccepted bid to
        // an AI seller ends the talks.
        AddReply(reply.text, true);
    } else {
        // A second rebuff keeps its own text; otherwise the rounds have run out, and the closing
        // text names the seller.
        AddReply(secondRejection ? reply.text : Fmt(593, {club}), true);
        m_nOffersMade = m_nRoundLimit;
        own->AddBidTarget(*player);
        EndPurchaseTalks();
    }
    Repaint(0);
}

// ---- Page 62: the contract panel and the offers ----

void CPlayerScreen::SetupContractPanel() {
    // Sets up page 62 for a player, a staff member of the club or the market, or a youth. Their
    // own rules fill m_Demands, the spin fields start at those terms, and a fresh round limit is
    // drawn. Missing data, a negative subject index or any other kind shows the no-data display.
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!m_pSubject || m_SubjectId.index < 0 || !own || !w) {
        ShowNoDataAvailable();
        return;
    }
    const CCountry* country = MoneyCountry(own);
    const CPerson* person = nullptr;
    // Reset so that nothing from a previous subject seeds the fields when a kind adds no demands.
    m_Demands = {};
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            auto* player = static_cast<CPlayer*>(m_pSubject);
            person = &player->Person();
            // The seller is null for his own club's player and for one at no club; CompleteSigning
            // then pays no club.
            m_pSeller = player->GetClub() == own ? nullptr : player->GetClub();
            // His own club's player is renewed, whatever the opener passed;
            // another club's never is.
            if (player->GetClub() == own) m_nSubjectValue = -1;
            else if (m_nSubjectValue < 0) m_nSubjectValue = 0;
            // Kept for CompleteSigning and for clearing bids and targets by world index.
            m_nPlayerIndex = WorldIndexOf(*player);
            player->GetContractDemands(m_Demands, *own, player->GetClub());
            break;
        }
        case kPersonListStaff:
        case kPersonListStaffMarket: {
            // The void subject is cast to its concrete class by kind before converting up to
            // CBasicEmployee, so the base conversion uses the real type.
            const auto* e = static_cast<const CBasicEmployee*>(
                m_nSubjectKind == kPersonListStaff ? static_cast<CBasicEmployee*>(static_cast<CEmployee*>(m_pSubject))
                                                   : static_cast<CBasicEmployee*>(static_cast<CAvailableEmployee*>(m_pSubject)));
            person = &e->Person();
            // Without a money country the staff member makes no demand, and the terms stay as
            // cleared.
            if (country) e->MakeContractDemand(m_Demands, *country);
            break;
        }
        case kPersonListYouths: {
            auto* youth = static_cast<CYouth*>(m_pSubject);
            person = &youth->m_Person;
            youth->GetContractDemands(m_Demands, *own);
            break;
        }
        default:
            ShowNoDataAvailable();
            return;
    }
    ShowPersonFace(*person);
    // "Break Off Negotiations" is the longest caption of the small push
    // button: a point smaller, it fits the 126-pixel picture.
    if (CXButton* off = GetPageButton(0)) off->SetFont("Arial Narrow", 10, true);
    SetLabel(GetPageLabel(1), Fmt(47066, {person->GetName(), own->GetName()}));
    SetLabel(GetPageLabel(kDealFunds), MoneyText(own->GetTransferBudget(), own));
    // Created before the first AddReply, so the clearing call and the stated demands reach the
    // panel.
    m_Reply.Create("", WS_CHILD | WS_VISIBLE, kReplyRect, this, 23238, "Arial Narrow", 18, kWhite, 0, 0);
    AddReply("", true);
    const bool staff = m_nSubjectKind == kPersonListStaff || m_nSubjectKind == kPersonListStaffMarket;
    // Staff have no fee field, so ReadField gives them a fee of 0.
    if (!staff)
        CreateDealField(kFeeField, 23239, kFeeRect, 0, 100000000, 1000, true, m_Demands.m_SigningOnFee);
    ShowLabel(kFeeLabel62, !staff);
    // Youths never get a relocation field, whatever their demands hold.
    const bool relocation = m_Demands.m_Relocation > 0 && m_nSubjectKind != kPersonListYouths;
    if (relocation)
        CreateDealField(kRelocationField, 23429, kRelocationRect, 0, 1000000, 100, true, m_Demands.m_Relocation);
    ShowLabel(kRelocationNone62, !relocation);
    // Years run from 1 to 10 as plain numbers, with no currency.
    CreateDealField(kYearsField, 23240, kYearsRect, 1, 10, 1, false, m_Demands.m_Years);
    GetDealField(kYearsField).SetStyle(1);
    CreateDealField(kWageField, 23241, kWageRect, 0, 100000, 50, true, m_Demands.m_WeeklyWage);
    // A deal needs the player where it left him.
    if (m_nSubjectKind == kPersonListPlayers && m_nSubjectValue >= 0) {
        auto* player = static_cast<CPlayer*>(m_pSubject);
        // Only a transfer or a free signing reaches here. A null seller now means he is at no
        // club, so an amount brought from the purchase page has no one to receive it, and the
        // talks end before any offer.
        if (m_pSeller == nullptr && m_dSubjectAmount > 0) {
            AddReply(Fmt(47063, {player->GetName(), std::string()}), true);
            EndContractTalks(false);
            return;
        }
    }
    if (m_nSubjectKind == kPersonListPlayers) {
        // Only players hear their demands stated, with the relocation version when they ask for
        // one.
        const std::string fee = MoneyText(m_Demands.m_SigningOnFee, own), wage = MoneyText(m_Demands.m_WeeklyWage, own);
        const std::string name = person->GetName();
        if (m_Demands.m_Relocation > 0)
            AddReply(Fmt(829, {name, m_Demands.m_Years, wage, fee, MoneyText(m_Demands.m_Relocation, own)}), true);
        else
            AddReply(Fmt(832, {name, m_Demands.m_Years, wage, fee}), true);
    }
    // Every offer method measures m_nOffersMade against this limit.
    m_nOffersMade = 0;
    m_nRoundLimit = RoundLimit();
}

// Skips fields that were never created, such as a staff member's fee.
void CPlayerScreen::HideContractFields() {
    for (int f : {kFeeField, kWageField, kYearsField, kRelocationField})
        if (GetDealField(f).IsAlive()) {
            GetDealField(f).Enable(false);
            GetDealField(f).Show(false);
        }
}

// All endings pass through here: button 0 is disabled and button 1 becomes the way out.
// m_bTalksEnded makes OnMakeContractOffer leave on the next press, and m_bDealAgreed records
// whether a contract was signed.
void CPlayerScreen::EndContractTalks(bool signedUp) {
    HideContractFields();
    if (CXButton* off = GetPageButton(0)) off->Enable(false);
    if (CXButton* make = GetPageButton(1)) {
        make->SetTextId(kExitScreen);
        make->Enable(true);
        make->Redraw();
    }
    m_bTalksEnded = 1;
    m_bDealAgreed = signedUp ? 1 : 0;
}

// While the talks go on, the offer goes to the method for the subject kind and the page is
// repainted for the reply. Afterwards the same button ends the modal run with 1, or goes back one
// screen when it cannot.
void CPlayerScreen::OnMakeContractOffer() {
    if (m_bTalksEnded) {
        if (!EndModalRun(1)) LeaveNegotiation(1);
        return;
    }
    switch (m_nSubjectKind) {
        case kPersonListPlayers: OfferPlayerContract(); break;
        case kPersonListStaff: OfferEmployeeRenewal(); break;
        case kPersonListStaffMarket: OfferEmployeeContract(); break;
        case kPersonListYouths: OfferYouthContract(); break;
        default: break;
    }
    Repaint(0);
}

// The checks run in order: affordability without spending a round, then the round itself, his
// willingness, the seller still holding him, and finally the terms against m_Demands.
void CPlayerScreen::OfferPlayerContract() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || !own) return;
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_SigningOnFee = ReadField(kFeeField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    offer.m_Relocation = GetDealField(kRelocationField).IsAlive() ? ReadField(kRelocationField) : 0;
    // Failing on funds leaves the talks open and the round count unchanged.
    if (!own->CanAfford(offer.m_SigningOnFee + offer.m_Relocation)) {
        AddReply(platform::LoadString(400), true);
        return;
    }
    ++m_nOffersMade;
    const bool renewal = m_nSubjectValue == -1;
    // A refusal to talk at all ends things whatever the terms; it also refreshes his demands and
    // marks him as a bid target.
    const market::DealAnswer willing = player->GetRefusalText(*own, renewal);
    if (!willing.IsAccepted()) {
        player->GetContractDemands(m_Demands, *own, player->GetClub());
        AddReply(willing.text, true);
        own->AddBidTarget(*player);
        EndContractTalks(false);
        return;
    }
    // A transfer needs the player still with the club that sold him.
    if (!renewal && m_pSeller && player->GetClub() != m_pSeller) {
        AddReply(Fmt(47063, {player->GetName(), m_pSeller->GetName()}), true);
        EndContractTalks(false);
        return;
    }
    // Judged against the demands set at setup, not against the last offer.
    const market::DealAnswer answer = player->AnswerOffer(m_Demands, *own, offer);
    if (answer.IsAccepted()) {
        AddReply(Fmt(26, {player->GetName(), offer.m_Years, own->GetName()}), true);
        // A renewal rewrites his contract in place and pays with a fee of 0. A signing completes
        // the move, then sets his wage to the agreed figure, at least 1.
        if (renewal) {
            player->Person().ApplyContract(offer);
            own->PayForSigning(0, offer);
        } else {
            CompleteSigning(*player);
            // The signing's terms are what was agreed.
            player->Person().SetWeeklyWage(std::max(1.0, offer.m_WeeklyWage));
        }
        m_nOffersMade = 0;
        m_nRoundLimit = RoundLimit();
        EndContractTalks(true);
        return;
    }
    // With a limit of 8, the eighth refused offer ends the talks, since the round was counted
    // above.
    if (m_nOffersMade >= m_nRoundLimit) {
        AddReply(Fmt(38, {player->GetName()}), true);
        own->AddBidTarget(*player);
        EndContractTalks(false);
        return;
    }
    AddReply(answer.text, true);
}

// The buyer's side first (it keeps the agreed clause), then the seller's.
void CPlayerScreen::CompleteSigning(CPlayer& player) {
    // The buyer signs first, with the terms read afresh from the fields, and a seller then records
    // the sale for the same fee. With no seller he signs as a free player and the fee is unused; a
    // negative m_dSubjectAmount counts as 0. Afterwards the user's own bids for him, and every
    // target entry with his index, are dropped.
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w) return;
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_SigningOnFee = ReadField(kFeeField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    offer.m_Relocation = GetDealField(kRelocationField).IsAlive() ? ReadField(kRelocationField) : 0;
    // The world index is narrowed to 16 bits for the club calls.
    const uint16_t index = static_cast<uint16_t>(m_nPlayerIndex);
    const double fee = std::max(0.0, m_dSubjectAmount);
    if (m_pSeller) {
        AddReply(own->SignPlayerFromHumanDeal(index, fee, &offer, *m_pSeller, m_nSellOn), false);
        m_pSeller->SellPlayer(index, fee, *own, false, false);
    } else {
        own->SignFreePlayer(index, offer);
    }
    std::string welcome;
    own->FansWelcomeSigning(welcome, player, false);
    AddReply(welcome, false);
    // His new club's own bookkeeping: no bid of its own waits for him, and he
    // is no longer a target.
    if (CHumanManager* user = w->GetCurrentUser()) {
        CTransferNegotiationList& bids = user->GetNegotiations();
        // Walked backwards so that RemoveAt never shifts an unchecked entry into an index already
        // passed.
        for (int i = bids.GetSize() - 1; i >= 0; --i)
            if (bids.GetAt(i)->m_Player == m_nPlayerIndex) bids.RemoveAt(i);
    }
    auto& targets = own->OfferTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), static_cast<uint32_t>(m_nPlayerIndex)), targets.end());
}

// The answer's first character is the verdict ('1' accepts; an empty answer counts as '0'), and
// the rest is the text shown. The limit test comes before the round is counted, so with a limit of
// 8 the ninth refused offer ends the talks.
void CPlayerScreen::OfferEmployeeRenewal() {
    auto* e = static_cast<CEmployee*>(m_pSubject);
    CClub* own = UserClub();
    if (!e || !own) return;
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    const std::string coded = e->RespondToOffer(m_Demands, *own, offer);
    const char code = coded.empty() ? '0' : coded[0];
    const std::string reply = coded.size() > 1 ? coded.substr(1) : std::string();
    if (code == '1') {
        AddReply(reply, true);
        e->Person().ApplyContract(offer);
        EndContractTalks(true);
        return;
    }
    if (m_nOffersMade >= m_nRoundLimit) {
        AddReply(Fmt(402, {e->GetName()}), true);
        EndContractTalks(false);
        return;
    }
    ++m_nOffersMade;
    AddReply(reply, true);
}

// On acceptance, a non-scout replaces the club's first employee with the same job, paid off at his
// contract cost. Then the staff limit is checked, and a copy of the market entry joins the club
// with the agreed wage and years (each at least 1). Finally the entry leaves the market.
void CPlayerScreen::OfferEmployeeContract() {
    auto* e = static_cast<CAvailableEmployee*>(m_pSubject);
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCurrentCountry() : nullptr;
    if (!e || !own || !country) return;
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    const market::DealAnswer reply = e->RespondToOffer(m_Demands, offer, *country);
    if (reply.IsAccepted()) {
        if (e->m_JobKind != CBasicEmployee::kScout) {
            for (int i = 0; i < own->Staff().GetSize(); ++i) {
                CEmployee* held = own->Staff().GetAt(i);
                if (!held || held->m_JobKind != e->m_JobKind) continue;
                const double cost = held->Person().GetContractCost(true, w->GetWeek());
                AddReply(Fmt(1157, {held->GetName(), MoneyText(cost, own)}), true);
                // History entries for the dismissed employee are dropped so that going back cannot
                // land on him.
                if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) {
                    const PersonIdentity id = IdentifyPerson(held, kPersonListStaff);
                    manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
                }
                own->DismissEmployee(i, cost);
                // Only the first holder of the job is replaced.
                break;
            }
        }
        // Tested after any dismissal above, so a scout must find a free slot already.
        if (own->Staff().GetSize() >= CEmployeeList::kMaxEmployees) {
            AddReply(Fmt(47064, {own->GetName()}), false);
            EndContractTalks(false);
            return;
        }
        AddReply(Fmt(329, {e->GetName(), offer.m_Years, own->GetName()}), false);
        // A copy, because e is the market's own entry, which is found and removed below.
        CAvailableEmployee hired = *e;
        hired.Person().SetWeeklyWage(std::max(1.0, offer.m_WeeklyWage));
        hired.Person().SetContractYears(static_cast<uint8_t>(std::max(1, offer.m_Years)));
        own->AddEmployee(hired);
        // Cleared before the entry is removed, so OnBreakOffNegotiations does not touch it
        // afterwards.
        m_pSubject = nullptr;
        if (CAvailableEmployeeList* market = country->GetStaffMarket()) {
            const int at = w->FindAvailableEmployee(e);
            if (at >= 0) market->RemoveAt(at);
        }
        EndContractTalks(true);
        return;
    }
    if (m_nOffersMade < m_nRoundLimit) {
        ++m_nOffersMade;
        AddReply(reply.text, true);
        return;
    }
    AddReply(Fmt(402, {e->GetName()}), true);
    // Marked as approached, so ApproachEmployee turns away a second approach.
    own->AddApproachedEmployee(*e);
    EndContractTalks(false);
}

// The position check returns 0 or the id of a text to show; that refusal, or missing funds, ends
// the talks. Youth offers never count rounds, so a refused offer only shows its text and the talks
// stay open. On '1', the offer becomes the demands and the youth is promoted from the club's youth
// list.
void CPlayerScreen::OfferYouthContract() {
    auto* youth = static_cast<CYouth*>(m_pSubject);
    CClub* own = UserClub();
    if (!youth || !own) return;
    const int32_t refusal = own->CanSignPlayer(youth->m_Football.GetPosition());
    if (refusal != 0) {
        AddReply(platform::LoadString(static_cast<unsigned>(refusal)), true);
        EndContractTalks(false);
        return;
    }
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    offer.m_SigningOnFee = ReadField(kFeeField);
    if (!own->CheckFundsForPlayer(offer.m_SigningOnFee)) {
        AddReply(platform::LoadString(400), true);
        EndContractTalks(false);
        return;
    }
    const std::string coded = youth->AnswerContractOffer(m_Demands, *own, offer);
    const char code = coded.empty() ? '0' : coded[0];
    AddReply(coded.size() > 1 ? coded.substr(1) : std::string(), true);
    if (code != '1') return;
    m_Demands = offer;
    const int at = own->Youths().FindIndex(youth);
    if (at >= 0) own->PromoteYouth(at, 0);
    m_pSubject = nullptr;
    EndContractTalks(true);
}

// A player is marked as a bid target and a market employee as approached before the page is left;
// other kinds just leave.
void CPlayerScreen::OnBreakOffNegotiations() {
    CClub* own = UserClub();
    switch (m_nSubjectKind) {
        case kPersonListPlayers:
            // Page 62 has no loan mode: a bid target, whatever the last purchase page left.
            if (own && m_pSubject) own->AddBidTarget(*static_cast<CPlayer*>(m_pSubject));
            if (!EndModalRun(1)) LeaveNegotiation(1);
            break;
        case kPersonListStaffMarket:
            if (own && m_pSubject) own->AddApproachedEmployee(*static_cast<CAvailableEmployee*>(m_pSubject));
            if (!EndModalRun(1)) LeaveNegotiation(1);
            break;
        default:
            if (!EndModalRun(1)) LeaveNegotiation(1);
            break;
    }
}

// ---- Page 23: another club's bid for the user's player ----

void CPlayerScreen::SetupSalePanel() {
    // Shows another club's bid for the user's player. The buyer comes from m_nBuyingClub, the bid
    // is clamped to 0..kMaxBid, and reason buttons 3 to 6 start with 6 ticked (reason 4). The
    // gauge compares the bid with the player's transfer fee in the current country, or in his
    // club's country.
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CWorldData* w = GetWorldData();
    CClub* buyer = w && m_nBuyingClub >= 0 ? w->GetClub(static_cast<int>(m_nBuyingClub)) : nullptr;
    if (!player || m_SubjectId.index < 0 || !buyer) {
        ShowNoDataAvailable();
        return;
    }
    m_nPlayerIndex = WorldIndexOf(*player);
    m_pSeller = player->GetClub();
    m_dBid = std::clamp(m_dSubjectAmount, 0.0, double(kMaxBid));
    SetLabel(GetPageLabel(1), Fmt(1110, {buyer->GetName(), player->GetName()}));
    m_Reply.Create("", WS_CHILD | WS_VISIBLE, kSaleReplyRect, this, 23244, "Arial Narrow", 18, kWhite, 0, 0);
    AddReply("", true);
    ShowPersonFace(player->Person());
    // Button b stands for reason b - 2, so ticking button 6 matches m_nReason 4.
    for (int b = 3; b < 7; ++b)
        if (CXButton* check = GetPageButton(b)) check->SetTicked(b == 6);
    m_nReason = 4;
    const CCountry* country = w->GetCurrentCountry() ? w->GetCurrentCountry() : player->GetClubCountry();
    m_dReference = country ? player->GetTransferFee(*country) : 0;
    m_GaugeDisplay.Create(this, kGaugeRect, 0);
    ShowGauge();
    const std::string bid = MoneyText(m_dBid, m_pSeller);
    // The opening line includes the sell-on percentage only when one is asked.
    if (m_nSellOn > 0) AddReply(Fmt(1118, {buyer->GetName(), bid, int(m_nSellOn), player->GetName()}), true);
    else AddReply(Fmt(1125, {buyer->GetName(), bid, player->GetName()}), true);
}

// ---- The amount gauge ----

namespace {
// The caption takes the first 146 pixels, and cells are 28 wide with a 3-pixel gap. So band 4's
// cell starts 270 pixels in, and band 8's ends at 422, inside the 428-pixel gauge.
constexpr int kGaugeCaptionWidth = 146, kCellWidth = 28, kCellGap = 3, kCellHeight = 16;
// Pips sit 25 pixels below the gauge's top, each 20 wide with a 4-pixel gap.
constexpr int kPipWidth = 20, kPipGap = 4, kPipHeight = 9, kPipTop = 25;
// String ids of the two captions, drawn at the left of the cell row and the pip row.
constexpr unsigned kGaugeCaption = 58200, kSellOnCaption = 58201;
}  // namespace

// Keeps the page, which Draw asks for its work canvas, and creates the Arial Narrow font Draw
// uses; with no parent, nothing is created.
bool CSaleGauge::Create(Window* parent, const Rect& rect, uint32_t id) {
    if (!parent) return false;
    m_pPage = parent;
    m_Rect = rect;
    platform::gfx::LogFont lf;
    lf.height = 16;
    lf.weight = 400;
    lf.face = "Arial Narrow";
    m_pFont = platform::gfx::Font::Create(lf);
    return Window::Create(parent, rect, WS_CHILD | WS_VISIBLE, id);
}

// Example: with the gauge at x 28, band 2 starts at 28 + 146 + 2 × 31 = 236, so its cell spans 236
// to 264, 3 pixels below the top.
Rect CSaleGauge::CellRect(int band) const {
    const int x = m_Rect.left + kGaugeCaptionWidth + band * (kCellWidth + kCellGap);
    return {x, m_Rect.top + 3, x + kCellWidth, m_Rect.top + 3 + kCellHeight};
}

// Laid out like the cells, but on a 24-pixel pitch in the lower row.
Rect CSaleGauge::PipRect(int step) const {
    const int x = m_Rect.left + kGaugeCaptionWidth + step * (kPipWidth + kPipGap);
    return {x, m_Rect.top + kPipTop, x + kPipWidth, m_Rect.top + kPipTop + kPipHeight};
}

// Bands 0 to 4 blend from red to amber in quarters, and bands above 4 blend from amber to green.
// Band 2 gives (217, 107, 30), and band 4 is amber itself. An unlit cell takes a quarter of each
// channel plus a dark base, so band 4 unlit is (78, 71, 47).
uint32_t CSaleGauge::CellColour(int band, bool lit) {
    // Red through amber at the value to green; an unlit cell is a dim shade.
    struct C {
        int r, g, b;
    };
    constexpr C kLow{200, 40, 30}, kMid{235, 175, 30}, kHigh{40, 195, 70};
    const int i = std::clamp(band, 0, kCells - 1);
    const C& a = i <= 4 ? kLow : kMid;
    const C& b = i <= 4 ? kMid : kHigh;
    const int t = i <= 4 ? i : i - 4;
    const int r = a.r + (b.r - a.r) * t / 4, g = a.g + (b.g - a.g) * t / 4, bl = a.b + (b.b - a.b) * t / 4;
    if (lit) return platform::gfx::RGB(r, g, bl);
    return platform::gfx::RGB(20 + r / 4, 28 + g / 4, 40 + bl / 4);
}

// Lit pips are light blue; unlit ones are dark.
uint32_t CSaleGauge::PipColour(bool lit) {
    return lit ? platform::gfx::RGB(120, 200, 230) : platform::gfx::RGB(30, 55, 70);
}

// Out-of-range input is clamped before redrawing: the band to the cells, the step to 0..kPips.
void CSaleGauge::Set(int band, int step) {
    m_nBand = std::clamp(band, 0, kCells - 1);
    m_nStep = std::clamp(step, 0, kPips);
    Redraw();
}

// Draws at once, and invalidates, only while the window is alive and visible.
void CSaleGauge::Redraw() {
    if (IsAlive() && IsVisible()) Draw(nullptr, true);
}

// A paint draws into the paint context without invalidating again.
void CSaleGauge::OnPaint(const PaintContext& pc) {
    if (IsVisible()) Draw(&pc, false);
}

// Draws on the page's work canvas: it restores the background under the gauge, then draws the
// captions, each cell (the lit one framed in white), a marker under cell 4 and the pips below
// m_nStep. From a paint, the area is copied to the paint canvas; otherwise it is invalidated.
// kMsgDrawingDone is sent even when no canvas came back.
void CSaleGauge::Draw(const PaintContext* pc, bool invalidate) {
    if (!m_pPage) return;
    auto* dc = reinterpret_cast<platform::gfx::Canvas*>(m_pPage->Send(ui::kMsgGetWorkDC));
    if (!dc) {
        m_pPage->Send(ui::kMsgDrawingDone);
        return;
    }
    Rect wr = WindowRect();
    m_pPage->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&wr), 0);
    dc->SaveDC();
    dc->SelectFont(m_pFont);
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    dc->SetTextColor(platform::gfx::RGB(170, 205, 195));
    dc->TextOut(m_Rect.left + 2, m_Rect.top + 2, platform::LoadString(kGaugeCaption));
    dc->TextOut(m_Rect.left + 2, m_Rect.top + kPipTop - 4, platform::LoadString(kSellOnCaption));
    for (int i = 0; i < kCells; ++i) {
        const Rect r = CellRect(i);
        dc->FillSolidRect(r, CellColour(i, i == m_nBand));
        if (i == m_nBand) dc->FrameRect(r.Inflate(1, 1), platform::gfx::RGB(255, 255, 255));
    }
    // The value's own cell is marked beneath, whichever band is lit.
    const Rect mid = CellRect(4);
    dc->FillSolidRect({mid.left + kCellWidth / 2 - 1, mid.bottom + 1, mid.left + kCellWidth / 2 + 1, mid.bottom + 4},
                      platform::gfx::RGB(235, 175, 30));
    // With step 3, the first three pips are lit.
    for (int s = 0; s < kPips; ++s) dc->FillSolidRect(PipRect(s), PipColour(s < m_nStep));
    dc->RestoreDC(-1);
    if (pc) {
        platform::gfx::Canvas out = pc->MakeCanvas();
        out.BitBlt(0, 0, wr.Width(), wr.Height(), dc->Target(), wr.left, wr.top);
    }
    if (invalidate) m_pPage->InvalidateRect(wr, false);
    m_pPage->Send(ui::kMsgDrawingDone);
}

// Recomputes from the current bid, reference and sell-on; it is called at setup and after each
// counter-offer.
void CPlayerScreen::ShowGauge() {
    const Gauge g = ComputeGauge(m_dBid, m_dReference, m_nSellOn);
    m_GaugeDisplay.Set(g.band, g.step);
}

// The bid becomes a percentage of the reference, clamped to ±1000 before the int cast, minus 100.
// Example: 900,000 against 1,000,000 is 90, a difference of -10, which is band 2; with a 15%
// sell-on the step is 3, and kReluctance[2][3] is 3. Differences from -4 to 4 are band 4. With no
// reference, no bid is band 4 and any bid is band 8.
CPlayerScreen::Gauge CPlayerScreen::ComputeGauge(double bid, double reference, int sellOn) {
    Gauge g;
    if (reference <= 0) {
        g.band = bid <= 0 ? 4 : 8;
    } else {
        const double percent = std::clamp(bid * 100.0 / reference, -1000.0, 1000.0);
        g.difference = static_cast<int>(percent) - 100;
        const int d = g.difference;
        g.band = d < -20 ? 0 : d <= -15 ? 1 : d <= -10 ? 2 : d <= -5 ? 3 : d <= 4 ? 4 : d <= 9 ? 5 : d <= 14 ? 6
               : d <= 20 ? 7 : 8;
    }
    // Five points per step: a sell-on of 0 to 4 is step 0, and 20 is step 4.
    g.step = std::clamp(sellOn / 5, 0, 4);
    g.reluctance = kReluctance[g.band][g.step];
    return g;
}

// Reasons 1 to 4 match buttons 3 to 6, and exactly one of them is ticked.
void CPlayerScreen::SetRejectionReason(int reason) {
    m_nReason = std::clamp(reason, 1, 4);
    for (int b = 3; b < 7; ++b)
        if (CXButton* check = GetPageButton(b)) {
            check->SetTicked(b - 2 == m_nReason);
            check->Redraw();
        }
}

// Stores the outcome for OnBreakOffTalks, turns button 0 into the way out, and disables buttons 1
// and 2.
void CPlayerScreen::EndSaleTalks(int result) {
    m_nDealResult = static_cast<uint8_t>(result);
    m_bDecided = 1;
    if (CXButton* first = GetPageButton(0)) {
        first->SetTextId(kExitScreen);
        first->Redraw();
    }
    for (int b = 1; b <= 2; ++b)
        if (CXButton* button = GetPageButton(b)) button->Enable(false);
}

// Answers the user's rejection of the bid with a counter-move, chosen by the ticked reason and by
// random draws measured against the gauge's reluctance threshold. The buyer may raise the bid,
// raise the sell-on, raise both, or make a final offer; a final offer is refused outright, or the
// buyer walks away.
void CPlayerScreen::OnRejectOffer() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CWorldData* w = GetWorldData();
    CClub* buyer = w && m_nBuyingClub >= 0 ? w->GetClub(static_cast<int>(m_nBuyingClub)) : nullptr;
    if (m_bDecided || !player || !buyer) return;
    // Reluctance grows with the bid's band and the sell-on step, and a draw r above its threshold
    // makes the buyer stop raising. Example: band 4 with no sell-on gives a threshold of 25, so
    // for reason 1 any r above 25 means a final offer.
    const Gauge g = ComputeGauge(m_dBid, m_dReference, m_nSellOn);
    const int r = Random(99), threshold = kThresholds[g.reluctance];
    // Rejecting a final offer ends the talks with no sale.
    if (m_bFinalOffer) {
        AddReply(platform::LoadString(1123), true);
        EndSaleTalks(0);
        Repaint(0);
        return;
    }
    auto raiseBid = [&] {
        // The reference follows a bid that has passed it, so the gauge re-centres on the highest
        // figure.
        if (m_dBid > m_dReference) m_dReference = m_dBid;
        // A raise raises: a bid too small to grow by 5% grows by 5% of the value.
        const double step = std::floor(m_dBid * 5 / 100);
        // Example: a bid of 1,000,000 rises by 50,000. A bid of 10 has no whole 5% step, so it
        // rises by 5% of the reference, at least 1000. The result is capped at kMaxBid.
        const double rise = step >= 1 ? step : std::max(1000.0, std::trunc(m_dReference * 5 / 100));
        m_dBid = std::min(double(kMaxBid), m_dBid + rise);
    };
    // The sell-on rises by 5, to at most 20.
    auto raiseSellOn = [&] { m_nSellOn = static_cast<uint8_t>(std::min(20, m_nSellOn + 5)); };
    unsigned reply = 0;
    bool final = false;
    int reason = m_nReason;
    // For reason 4, a draw below 25 brings a final offer; otherwise the rejection is handled like
    // reason 3.
    if (reason == 4) {
        if (r < 25) final = true;
        else reason = 3;
    }
    if (!final) {
        switch (reason) {
            case 1:
                // Reason 1 asks for more money only.
                if (r > threshold) final = true;
                else raiseBid(), reply = 1120;
                break;
            case 2:
                // Reason 2 asks for more sell-on only; at 20 there is nothing left to give, so it
                // becomes a final offer.
                if (r > threshold || m_nSellOn >= 20) final = true;
                else raiseSellOn(), reply = 1121;
                break;
            default: {
                // Any other reason draws twice, each with 5 added. Both over the threshold is a
                // final offer. Only the first over raises the sell-on, or at 20 makes it final.
                // Only the second over raises the bid. Neither over raises both, with text 1122.
                const bool a = r + 5 > threshold;
                const bool b = Random(99) + 5 > threshold;
                if (a && b) final = true;
                else if (a) {
                    if (m_nSellOn < 20) raiseSellOn(), reply = 1121;
                    else final = true;
                } else if (b) {
                    raiseBid(), reply = 1120;
                } else {
                    raiseBid();
                    if (m_nSellOn < 20) raiseSellOn();
                    reply = 1122;
                }
                break;
            }
        }
    }
    // A final offer never changes the terms. With a second draw above 75 the buyer walks away at
    // once; otherwise the next rejection ends the talks.
    if (final) {
        m_bFinalOffer = 1;
        reply = 1119;
        if (Random(100) > 75) {
            AddReply(platform::LoadString(1123), true);
            EndSaleTalks(0);
            Repaint(0);
            return;
        }
    }
    // The gauge is redrawn for the new terms.
    AddReply(platform::LoadString(reply), true);
    ShowGauge();
    // A final offer restates nothing; any other answer restates the raised bid, with the sell-on
    // only when there is one.
    if (!m_bFinalOffer) {
        const std::string bid = MoneyText(m_dBid, m_pSeller);
        if (m_nSellOn > 0) AddReply(Fmt(1124, {buyer->GetName(), bid, int(m_nSellOn), player->GetName()}), false);
        else AddReply(Fmt(1126, {buyer->GetName(), bid, player->GetName()}), false);
    }
    Repaint(0);
}

// Accepting only records result 1; the sale is carried out once OnBreakOffTalks ends the modal
// run.
void CPlayerScreen::OnAcceptOffer() {
    if (m_bDecided) return;
    EndSaleTalks(1);
    AddReply(platform::LoadString(34422), true);
    Repaint(0);
}

// A press before any decision refuses the bid (result 0). After a decision it leaves the page, but
// only while a modal run is in progress: it ends the run with m_nDealResult where the page may,
// and otherwise goes back one screen.
void CPlayerScreen::OnBreakOffTalks() {
    if (!m_bDecided) {
        EndSaleTalks(0);
        AddReply(platform::LoadString(34422), true);
        Repaint(0);
        return;
    }
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    CBrixholmView* view = manager ? manager->GetView() : nullptr;
    if (!view || !view->ModalBusy()) return;
    if (!m_bMayEndModal) {
        LeaveNegotiation(1);
        return;
    }
    if (m_nDealResult == 1)
        if (auto* player = static_cast<CPlayer*>(m_pSubject)) {
            // The completion takes the terms agreed here.
            player->m_SparePrice = m_dBid;
            // Only an accepted result writes the agreed price and sell-on to the player, before
            // the run ends.
            player->m_SpareSellOn = static_cast<int8_t>(m_nSellOn);
        }
    // The modal run's result is the decision: 1 for a sale, 0 otherwise.
    view->EndScreenModal(0, m_nDealResult);
}

// ---- Page 60's actions ----

void CPlayerScreen::OnApproachOrRelease() {
    // On a modal page this button leaves instead of acting.
    if (IsModalPage()) {
        if (!EndModalRun(1)) LeaveNegotiation(1);
        return;
    }
    switch (m_nSubjectKind) {
        case kPersonListPlayers:
            if (auto* player = static_cast<CPlayer*>(m_pSubject)) ApproachPlayer(*player);
            break;
        case kPersonListStaff:
            if (auto* e = static_cast<CEmployee*>(m_pSubject)) ReleaseEmployee(*e);
            break;
        case kPersonListStaffMarket:
            if (auto* e = static_cast<CAvailableEmployee*>(m_pSubject)) ApproachEmployee(*e);
            break;
        case kPersonListYouths:
        case kPersonListYouthMarket:
            HireOrReleaseYouth();
            break;
        default:
            break;
    }
}

// For his own club's player, this toggles the transfer listing when listing is allowed. For
// another club's player, CheckApproach decides: a free player opens the contract page, a transfer
// opens the purchase page, and any other answer does nothing.
void CPlayerScreen::ApproachPlayer(CPlayer& p) {
    CClub* own = UserClub();
    if (!own) return;
    if (p.GetClub() == own) {
        if (m_bListingAllowed) ToggleListing(p);
        return;
    }
    const Approach a = CheckApproach(p, kPersonPage);
    if (a == Approach::kFree) OpenNegotiation(kContractPage, &p, kPersonListPlayers, 0, 0);
    else if (a == Approach::kTransfer) OpenNegotiation(kPurchasePage, &p, kPersonListPlayers, 0, 0);
}

// Listing and delisting flip m_bListed and switch the action button between texts 598 and 597.
void CPlayerScreen::ToggleListing(CPlayer& p) {
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCurrentCountry() : nullptr;
    CClub* own = UserClub();
    if (!country || !own) return;
    CXButton* action = GetPageButton(kActionButton);
    if (!m_bListed) {
        // A player who already has an asking price is left as he is.
        if (p.m_AskingPrice >= 1) return;
        // Listing is tried at a price of -1; if that fails and he is still not listed, nothing
        // changes.
        if (!p.SetTransferPrice(-1, *country) && !p.IsListed()) return;
        SetLabel(GetDetailValue(kStatus), platform::LoadString(975));
        if (p.IsListed()) SetLabel(GetDetailValue(kPrice), p.GetAskingPriceText(*country));
        if (action) action->SetTextId(598);
        m_bListed = 1;
    } else {
        p.RemoveFromTransferList();
        if (action) {
            action->SetTextId(597);
            // After delisting, the button is disabled when the club's available players, less
            // those outside the slots, are at or below market::kSquadFloor.
            if (own->CountAvailablePlayers() - own->GetPlayersOutsideSlots() <= market::kSquadFloor)
                action->Enable(false);
        }
        SetLabel(GetDetailValue(kStatus), platform::LoadString(485));
        SetLabel(GetDetailValue(kPrice), platform::LoadString(485));
        m_bListed = 0;
    }
    if (action) action->Redraw();
    Repaint(0);
}

// Works only on his own club's player who is not on loan. On a modal page it only takes him off
// the transfer list. Otherwise the bank must cover his remaining wages, he must pass the standing
// check, and owed wages need a yes. His history entries are dropped before the release, so going
// back cannot reach him.
void CPlayerScreen::OnReleasePlayer() {
    if (m_nSubjectKind != kPersonListPlayers) return;
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || !own || player->GetClub() != own || player->IsOnLoan()) return;
    if (IsModalPage()) {
        player->RemoveFromTransferList();
        SetLabel(GetDetailValue(kStatus), platform::LoadString(485));
        if (CXButton* release = GetPageButton(kReleaseButton)) release->Enable(false);
        m_bListed = 0;
        Repaint(0);
        return;
    }
    const double cost = player->GetRemainingWages();
    if (cost > 0 && cost > own->GetBankBalance()) {
        UserMessageBox(18, kBoxNotice, -1);
        return;
    }
    if (!player->IsWithinClubStanding(*own)) {
        UserMessageBoxText(Fmt(19, {player->GetName()}), kBoxNotice, WorldIndexOf(*player), &player->Person());
        return;
    }
    if (cost > 0) {
        const CCountry* country = own->GetCountry();
        const std::string text = country ? player->GetPayOffText(*country) : std::string();
        if (UserMessageBoxText(text, kBoxYesNo, WorldIndexOf(*player), &player->Person()) != kAnswerYes) return;
    }
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    const PersonIdentity id = IdentifyPerson(player, kPersonListPlayers);
    if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
    ReleaseKitSurface(false);
    own->ReleasePlayer(static_cast<uint16_t>(id.index), cost);
    if (manager) manager->GoBack(1);
}

// The employee's contract cost at the current week is paid on dismissal, and only a positive cost
// asks for confirmation. His history entries are dropped before the dismissal, so going back
// cannot return to him.
void CPlayerScreen::ReleaseEmployee(CEmployee& e) {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w || e.GetClub() != own) return;
    const int index = own->Staff().FindIndex(&e);
    if (index < 0) return;
    const double cost = e.Person().GetContractCost(true, w->GetWeek());
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (cost > 0) {
        const std::string text = Fmt(425, {e.GetName(), MoneyText(cost, own)});
        if (UserMessageBoxText(text, kBoxYesNo, -1) != kAnswerYes) return;
    }
    const PersonIdentity id = IdentifyPerson(&e, kPersonListStaff);
    if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
    own->DismissEmployee(index, cost);
    if (manager) manager->GoBack(1);
}

// The checks run in order: already approached (found by his market index), staff full, the club's
// hire confirmation (any answer but 1 stops silently), and whether the club accepts his ability.
// Only after all of them does page 62 open.
void CPlayerScreen::ApproachEmployee(CAvailableEmployee& e) {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w) return;
    const int at = w->FindAvailableEmployee(&e);
    const auto& approached = own->ApproachedEmployees();
    if (at >= 0 && std::find(approached.begin(), approached.end(), static_cast<uint32_t>(at)) != approached.end()) {
        UserMessageBoxText(Fmt(1169, {e.GetName(), own->GetName()}), kBoxNotice, -1);
        return;
    }
    if (own->Staff().GetSize() >= CEmployeeList::kMaxEmployees) {
        UserMessageBoxText(Fmt(47064, {own->GetName()}), kBoxNotice, -1);
        return;
    }
    if (own->ConfirmHireEmployee(e.m_JobKind) != 1) return;
    if (!own->AcceptsLevel(e.m_Ability)) {
        UserMessageBoxText(Fmt(835, {e.GetName(), own->GetName()}), kBoxNotice, -1);
        return;
    }
    OpenNegotiation(kContractPage, &e, kPersonListStaffMarket, 0, 0);
}

// Releasing a club youth asks for confirmation and deletes him. Hiring from the market needs room
// in the youth list; he is copied in as a CYouth before the market entry is removed, while the
// pointer still refers to it. Either way, the subject is cleared before going back.
void CPlayerScreen::HireOrReleaseYouth() {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!own || !w || !m_pSubject) return;
    const PersonIdentity id = m_SubjectId;
    if (m_nSubjectKind == kPersonListYouths) {
        auto* youth = static_cast<CYouth*>(m_pSubject);
        const int at = own->Youths().FindIndex(youth);
        if (at < 0) return;
        if (UserMessageBoxText(Fmt(842, {youth->GetName()}), kBoxYesNo, -1) != kAnswerYes) return;
        if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
        own->Youths().DeleteAt(at);
    } else {
        auto* youth = static_cast<CAvailableYouth*>(m_pSubject);
        if (own->Youths().GetSize() >= CYouthList::kCapacity) {
            UserMessageBox(47065, kBoxNotice, -1);
            return;
        }
        CCountry* country = w->GetCurrentCountry();
        CAvailableYouthList* market = country ? country->GetYouthMarket() : nullptr;
        const int at = market ? market->FindIndex(youth) : -1;
        if (at < 0) return;
        if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
        own->Youths().Add(std::make_unique<CYouth>(*youth));
        market->RemoveAt(at);
    }
    m_pSubject = nullptr;
    if (manager) manager->GoBack(1);
}

// For players, the checks are: own club, no pending bid for him, notices for statuses 3 and 10 and
// for retiring, and the player's agreement to talk; the renewal then opens with amount -1. Staff
// and youths open page 62 directly. A modal page never opens a renewal.
void CPlayerScreen::OnRenewContract() {
    CClub* own = UserClub();
    if (!own || !m_pSubject || IsModalPage()) return;
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            auto* player = static_cast<CPlayer*>(m_pSubject);
            if (player->GetClub() != own) return;
            if (own->HasBidForPlayer(static_cast<uint32_t>(WorldIndexOf(*player)))) return;
            const uint8_t status = player->Person().GetStatus();
            if (status == 3 || status == 10) {
                UserMessageBoxText(Fmt(949, {player->GetName()}), kBoxNotice, WorldIndexOf(*player), &player->Person());
                return;
            }
            if (status == CPerson::kStatusRetiring) {
                UserMessageBoxText(Fmt(951, {player->GetName()}), kBoxNotice, WorldIndexOf(*player), &player->Person());
                return;
            }
            if (!player->AskToRenewContract(*own)) return;
            OpenNegotiation(kContractPage, player, kPersonListPlayers, -1, 0);
            break;
        }
        case kPersonListStaff:
        case kPersonListYouths:
            OpenNegotiation(kContractPage, m_pSubject, m_nSubjectKind, 0, 0);
            break;
        default:
            break;
    }
}
