// Page 62: contract talks with a player (a transfer, a free signing or a
// renewal), a member of staff or a youth.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {

constexpr uint32_t kWhite = platform::gfx::RGB(255, 255, 255);

// The reply panels.
constexpr Rect kReplyRect{28, 149, 568, 259};
constexpr Rect kFeeRect{333, 289, 577, 315}, kWageRect{333, 313, 574, 336}, kYearsRect{333, 336, 574, 359},
    kRelocationRect{333, 359, 574, 382};

// Page 62's funds label (not the class's kFundsValue, which is page 47's).
constexpr int kDealFunds = 3;
// (Page 62's relocation heading, label 8, always shows.)
constexpr int kFeeLabel62 = 5, kRelocationNone62 = 9;

std::string Fmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

}  // namespace

// ---- Page 62: the contract panel and the offers ----

void CPlayerScreen::SetupContractPanel() {
    // Builds page 62 for the kind of subject opened. The subject's own rules fill m_Demands, the
    // spin fields start at those terms, and the round count is reset. A missing subject, club or
    // world data, a negative subject index or an unknown kind leaves the page on its no-data
    // display.
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!m_pSubject || m_SubjectId.index < 0 || !own || !w) {
        ShowNoDataAvailable();
        return;
    }
    const CCountry* country = MoneyCountry(own);
    const CPerson* person = nullptr;
    // Cleared first, so a kind that adds no demands starts from zero terms and not from a previous
    // subject's.
    m_Demands = {};
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            auto* player = static_cast<CPlayer*>(m_pSubject);
            person = &player->Person();
            // A null seller marks either his own club's player or a player at no club.
            // CompleteSigning then pays no club, and the check further down depends on it.
            m_pSeller = player->GetClub() == own ? nullptr : player->GetClub();
            // His own club's player is renewed, whatever the opener passed;
            // another club's never is.
            if (player->GetClub() == own) m_nSubjectValue = -1;
            else if (m_nSubjectValue < 0) m_nSubjectValue = 0;
            // The world index that CompleteSigning later uses to sign him and to clear bids and
            // targets that name him.
            m_nPlayerIndex = WorldIndexOf(*player);
            player->GetContractDemands(m_Demands, *own, player->GetClub());
            break;
        }
        case kPersonListStaff:
        case kPersonListStaffMarket: {
            // The untyped subject is cast to its concrete class by kind, and only then to
            // CBasicEmployee, so the conversion to the base goes through the real type.
            const auto* e = static_cast<const CBasicEmployee*>(
                m_nSubjectKind == kPersonListStaff ? static_cast<CBasicEmployee*>(static_cast<CEmployee*>(m_pSubject))
                                                   : static_cast<CBasicEmployee*>(static_cast<CAvailableEmployee*>(m_pSubject)));
            person = &e->Person();
            // MakeContractDemand needs a country; without one, the staff member's terms stay as
            // cleared above.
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
    // The panel must exist before AddReply writes into it. The empty, clearing reply also empties
    // m_ReplyLines.
    m_Reply.Create("", WS_CHILD | WS_VISIBLE, kReplyRect, this, 23238, "Arial Narrow", 18, kWhite, 0, 0);
    AddReply("", true);
    const bool staff = m_nSubjectKind == kPersonListStaff || m_nSubjectKind == kPersonListStaffMarket;
    // Staff get no fee field. ReadField returns 0 for a field that was never created, so their
    // offers carry no fee.
    if (!staff)
        CreateDealField(kFeeField, 23239, kFeeRect, 0, 100000000, 1000, true, m_Demands.m_SigningOnFee);
    ShowLabel(kFeeLabel62, !staff);
    // Youths never get the relocation field, even when their demands hold one.
    const bool relocation = m_Demands.m_Relocation > 0 && m_nSubjectKind != kPersonListYouths;
    if (relocation)
        CreateDealField(kRelocationField, 23429, kRelocationRect, 0, 1000000, 100, true, m_Demands.m_Relocation);
    ShowLabel(kRelocationNone62, !relocation);
    // Years run from 1 to 10 and are not money, so ReadField returns them without any currency
    // conversion.
    CreateDealField(kYearsField, 23240, kYearsRect, 1, 10, 1, false, m_Demands.m_Years);
    GetDealField(kYearsField).SetStyle(1);
    CreateDealField(kWageField, 23241, kWageRect, 0, 100000, 50, true, m_Demands.m_WeeklyWage);
    // A deal needs the player where it left him.
    if (m_nSubjectKind == kPersonListPlayers && m_nSubjectValue >= 0) {
        auto* player = static_cast<CPlayer*>(m_pSubject);
        // m_nSubjectValue is -1 only for a renewal, so this branch covers a transfer or a free
        // signing. Here a null seller means he is at no club. If an amount came in from the
        // purchase page, there is no club to receive it, and the talks end before any offer.
        if (m_pSeller == nullptr && m_dSubjectAmount > 0) {
            AddReply(Fmt(47063, {player->GetName(), std::string()}), true);
            EndContractTalks(false);
            return;
        }
    }
    if (m_nSubjectKind == kPersonListPlayers) {
        // Only players hear their demands stated; the version with relocation is used when one is
        // asked.
        const std::string fee = MoneyText(m_Demands.m_SigningOnFee, own), wage = MoneyText(m_Demands.m_WeeklyWage, own);
        const std::string name = person->GetName();
        if (m_Demands.m_Relocation > 0)
            AddReply(Fmt(829, {name, m_Demands.m_Years, wage, fee, MoneyText(m_Demands.m_Relocation, own)}), true);
        else
            AddReply(Fmt(832, {name, m_Demands.m_Years, wage, fee}), true);
    }
    // Each offer method compares m_nOffersMade with this drawn limit to decide when refusals end
    // the talks.
    m_nOffersMade = 0;
    m_nRoundLimit = market::DrawOfferLimit();
}

// Only fields that were created are touched, so pages without a fee or relocation field skip them.
void CPlayerScreen::HideContractFields() {
    for (int f : {kFeeField, kWageField, kYearsField, kRelocationField})
        if (GetDealField(f).IsAlive()) {
            GetDealField(f).Enable(false);
            GetDealField(f).Show(false);
        }
    // The relocation's "None" stands in for its field: it goes with the others.
    ShowLabel(kRelocationNone62, false);
}

// Every ending, agreed or not, comes here: the fields are hidden, ShowTalksEnded changes the page,
// and m_bDealAgreed records whether a contract was signed.
void CPlayerScreen::EndContractTalks(bool signedUp) {
    HideContractFields();
    ShowTalksEnded();
    m_bDealAgreed = signedUp ? 1 : 0;
}

// Once the talks are over, the same button leaves: it ends the modal run with 1 where the page
// may, and otherwise goes back one screen. While the talks go on, the offer goes to the method for
// the subject kind, and the page is repainted to show the reply.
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

// A field never created reads as 0, and relocation is tested separately. A field left untouched
// returns the exact demand the page put in, so an unchanged offer equals m_Demands.
CContractOffer CPlayerScreen::OfferInFields() {
    CContractOffer offer;
    offer.m_WeeklyWage = ReadField(kWageField);
    offer.m_SigningOnFee = ReadField(kFeeField);
    offer.m_Years = static_cast<int32_t>(ReadField(kYearsField));
    offer.m_Relocation = GetDealField(kRelocationField).IsAlive() ? ReadField(kRelocationField) : 0;
    return offer;
}

// The order matters: affordability is checked first and costs no round. Then the round is counted,
// his willingness is asked, the seller is checked, and only then are the terms compared with
// m_Demands.
void CPlayerScreen::OfferPlayerContract() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || !own) return;
    const CContractOffer offer = OfferInFields();
    // A fee plus relocation beyond the club's means is turned away before the round count rises,
    // and it does not end the talks, so the user may lower it.
    if (!own->CanAfford(offer.m_SigningOnFee + offer.m_Relocation)) {
        AddReply(platform::LoadString(400), true);
        return;
    }
    ++m_nOffersMade;
    const bool renewal = m_nSubjectValue == -1;
    // Willingness comes before the terms: a refusal ends the talks whatever was offered, refreshes
    // his demands and notes him as a bid target.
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
    const market::DealAnswer answer = player->AnswerOffer(m_Demands, *own, offer);
    if (answer.IsAccepted()) {
        AddReply(Fmt(26, {player->GetName(), offer.m_Years, own->GetName()}), true);
        // A renewal changes his contract in place and pays with a fee of 0. A signing goes through
        // CompleteSigning, after which his wage is set to the agreed figure, at least 1.
        if (renewal) {
            player->Person().ApplyContract(offer);
            own->PayForSigning(0, offer);
        } else {
            CompleteSigning(*player);
            // The signing's terms are what was agreed.
            player->Person().SetWeeklyWage(std::max(1.0, offer.m_WeeklyWage));
        }
        m_nOffersMade = 0;
        m_nRoundLimit = market::DrawOfferLimit();
        EndContractTalks(true);
        return;
    }
    // The round is counted before this test, so with a limit of 8 the eighth refused offer ends
    // the talks.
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
    // The terms are read again from the fields, so they match what AnswerOffer accepted. The fee
    // is m_dSubjectAmount, with anything negative turned into 0. With no seller the player signs
    // as a free player and the fee is not used.
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w) return;
    const CContractOffer offer = OfferInFields();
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
        // Walked backwards so that RemoveAt never shifts an entry still to be checked.
        for (int i = bids.GetSize() - 1; i >= 0; --i)
            if (bids.GetAt(i)->m_Player == m_nPlayerIndex) bids.RemoveAt(i);
    }
    auto& targets = own->OfferTargets();
    // The erase-remove pair drops every copy of his index, not just the first.
    targets.erase(std::remove(targets.begin(), targets.end(), static_cast<uint32_t>(m_nPlayerIndex)), targets.end());
}

// The reply is a code character followed by the text: '1' means accepted, and an empty reply
// counts as '0'. The limit test comes before the round is counted, so with a limit of 8 the ninth
// refused offer ends the talks.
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

// On acceptance, a non-scout first replaces the club's first employee with the same job, paying
// out his contract. Then the staff limit is checked, a copy joins the club, and the market entry
// is removed.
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
                // The payout is the held employee's contract cost at the current week. His history
                // entries are removed so that going back cannot reach a dismissed person.
                const double cost = held->Person().GetContractCost(true, w->GetWeek());
                AddReply(Fmt(1157, {held->GetName(), MoneyText(cost, own)}), true);
                if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) {
                    const PersonIdentity id = IdentifyPerson(held, kPersonListStaff);
                    manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
                }
                own->DismissEmployee(i, cost);
                break;
            }
        }
        // Checked after any dismissal above, so a scout, or a job the club does not yet fill,
        // needs a slot already free.
        if (own->Staff().GetSize() >= CEmployeeList::kMaxEmployees) {
            AddReply(Fmt(47064, {own->GetName()}), false);
            EndContractTalks(false);
            return;
        }
        AddReply(Fmt(329, {e->GetName(), offer.m_Years, own->GetName()}), false);
        // A copy is taken because e is the market's own entry, which is looked up and removed
        // below.
        CAvailableEmployee hired = *e;
        hired.Person().SetWeeklyWage(std::max(1.0, offer.m_WeeklyWage));
        hired.Person().SetContractYears(static_cast<uint8_t>(std::max(1, offer.m_Years)));
        own->AddEmployee(hired);
        // Cleared before the market entry goes, so later handlers on this page do not use the
        // removed employee.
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
    // Noting him as approached makes ApproachEmployee refuse a fresh approach.
    own->AddApproachedEmployee(*e);
    EndContractTalks(false);
}

// The position check returns 0 or the id of the text to show; that refusal, or missing funds, ends
// the talks at once. Youth offers are not counted against m_nRoundLimit, so a refused offer only
// shows its text and the talks stay open.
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
    // The agreed terms replace the demands before the youth is promoted from the club's youth
    // list.
    m_Demands = offer;
    const int at = own->Youths().FindIndex(youth);
    if (at >= 0) own->PromoteYouth(at, 0);
    m_pSubject = nullptr;
    EndContractTalks(true);
}

// A player is noted as a bid target and a market employee as approached before the page is left;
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
