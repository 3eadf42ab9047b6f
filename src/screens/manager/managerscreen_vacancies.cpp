// Manager Vacancies (116): approaching a club, bargaining over wage and
// years, accepting or rejecting; the renewal of his own contract and the
// job offers model code opens the page for and waits on.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/manager/managerscreen.h"
#include "shell/gameui/countrycurrency.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

using namespace platform::win;

namespace {

// String-table ids for the page's texts and button captions, read through LoadString or
// FormatMessageId.
constexpr unsigned kVacNone = 485;              // "-"
constexpr unsigned kVacNoClub = 605;            // "No Club Selected"
constexpr unsigned kVacHasManager = 490;
constexpr unsigned kVacChooseClub = 497;
constexpr unsigned kVacRenewTitle = 540, kVacExit = 580;
constexpr unsigned kVacIncrease = 332, kVacDecrease = 333;
constexpr unsigned kVacApproachText = 21470;
// Ours.
constexpr unsigned kVacNotInterested = 53611, kVacPressApproach = 53612, kVacNotReleased = 53613;
constexpr unsigned kVacDisappointed = 53614, kVacWithdrawn = 53615, kVacWorthLess = 53616;
constexpr unsigned kVacRenewOffer = 53617, kVacFurtherOffer = 53618, kVacFirstOffer = 53619;
constexpr unsigned kVacWelcome = 53620, kVacRaiseOffer = 53621;
// White marks an active field label or a restored tree node, grey a disabled field label, and
// yellow the club just joined.
constexpr platform::gfx::ColourRef kVacWhite = platform::gfx::RGB(255, 255, 255);
constexpr platform::gfx::ColourRef kVacGrey = platform::gfx::RGB(128, 128, 128);
constexpr platform::gfx::ColourRef kVacYellow = platform::gfx::RGB(255, 255, 0);
// Both spin fields get these bitmaps as their left and right arrow pictures.
constexpr const char* kVacLeftArrow = "gfx\\scroll\\leftarrow.bmp";
constexpr const char* kVacRightArrow = "gfx\\scroll\\rightarrow.bmp";

// Gives the club's index in the world's club list, which is the id kept in m_nTarget and in the
// turned-down list. It is -1 when the club or the world is null.
int VacClubIndex(const CClub* club) {
    CWorldData* w = GetWorldData();
    return club && w ? w->GetClubList().GetIndex(club) : -1;
}

// Each of the board's boxes shows the manager it speaks to.
const CPerson* VacFace(const CHumanManager* user) {
    // Returns null when either the user or its manager is missing.
    const CManager* m = user ? user->GetManager() : nullptr;
    return m ? &m->Person() : nullptr;
}

// Shows a notice box with a string-table text, tagged with the user's manager index (or -1 without
// a user) and that manager's face.
void VacNotice(unsigned text, const CHumanManager* user) {
    UserMessageBox(text, kBoxNotice, user ? user->GetManagerIndex() : -1, VacFace(user));
}

}  // namespace

// True when the club index is in the shared g_SetupState.turnedDown list, narrowed to uint16_t to
// match its entries. A negative index, meaning no club, is never turned down. Reject adds to the
// list and Accept empties it, so a refusal lasts until a contract is agreed somewhere.
bool CManagerScreen::IsTurnedDown(int club) {
    const auto& list = g_SetupState.turnedDown;
    return club >= 0 && std::find(list.begin(), list.end(), static_cast<uint16_t>(club)) != list.end();
}

// Turns m_nTarget back into a club through the world. It is null while no club is chosen (-1) or
// when there is no world.
CClub* CManagerScreen::GetTarget() const {
    CWorldData* w = GetWorldData();
    return w && m_nTarget >= 0 ? w->GetClub(m_nTarget) : nullptr;
}

// Searches the page's buttons in order and skips dead ones, so a stale slot with the same id never
// matches.
CXButton* CManagerScreen::GetVacancyButton(uint32_t id) {
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i).IsAlive() && GetButton(i).Id() == id) return &GetButton(i);
    return nullptr;
}

// Does nothing when the button is missing. A text of 0 keeps the current caption, so a call that
// only toggles enablement passes no text.
void CManagerScreen::SetButton(uint32_t id, bool active, unsigned text) {
    CXButton* b = GetVacancyButton(id);
    if (!b) return;
    if (text) b->SetTextId(text);
    b->Enable(active);
    b->Redraw();
}

void CManagerScreen::SetContractText(const std::string& text) {
    if (CXStatic* t = GetContractText()) t->SetText(text);
}

// Both spin fields are enabled or disabled together. Their labels are found by position, at x 30
// on the fields' rows 344 and 369, and are recoloured white when active and grey when not.
void CManagerScreen::SetFieldsActive(bool active) {
    for (CXSpinedit* f : {&m_Salary, &m_Length})
        if (f->IsAlive()) {
            f->Enable(active);
            f->Redraw();
        }
    for (int y : {344, 369})
        if (CXStatic* label = FindLabel(30, y)) {
            label->SetColours(active ? kVacWhite : kVacGrey, platform::gfx::RGB(0, 0, 0));
            label->Refresh();
        }
}

// Without a club, every value label and the name label show fallback texts: "-" for the values and
// the no-club string for the name. Otherwise the club's name is cut to fit its label.
void CManagerScreen::SetVacancyValues(const CClub* club) {
    const std::string none = platform::LoadString(kVacNone);
    const std::string values[4] = {
        club ? club->GetStadiumName() : none,
        club ? platform::StrPrintf("%d", club->GetStadiumCapacity()) : none,
        club ? club->FormatBankBalance() : none,
        club ? club->GetFoundedYearText() : none,
    };
    // These rows follow the order of values[]: stadium name, capacity, bank balance, founded year.
    constexpr int kValueY[4] = {151, 203, 255, 307};
    for (int i = 0; i < 4; ++i)
        if (CXStatic* v = FindLabel(30, kValueY[i])) v->SetText(values[i]);
    if (CXStatic* name = GetClubNameLabel())
        name->SetText(CutToLabel(*name, club ? club->GetName() : platform::LoadString(kVacNoClub)));
}

// Resets the page for a fresh visit. It clears both agreement flags, the offer text and the
// founded label, disables the three action buttons, creates the salary and length fields at zero
// and disabled, and colours vacant clubs in the tree.
void CManagerScreen::SetUpVacancies() {
    m_bLeavingAgreed = false;
    m_bTermsAgreed = false;
    // The offers run to several lines: they wrap inside the panel, where a
    // shadowed label would cut them at its edge.
    if (CXStatic* t = GetContractText()) t->SetLabelStyle(0);
    SetContractText("");
    if (CXStatic* founded = FindLabel(30, 307)) founded->SetText(platform::LoadString(kVacNone));
    for (uint32_t id : {kApproach, kReject, kAccept}) SetButton(id, false);
    CWorldData* world = GetWorldData();
    const CCountry* country = world ? world->GetCurrentCountry() : nullptr;
    // Out of work he has no club's currency: he bargains in his last club's.
    if (CHumanManager* user = world ? world->GetCurrentUser() : nullptr; !country && user && user->GetPreviousClub())
        country = user->GetPreviousClub()->GetCountry();
    m_Salary.Create("", WS_VISIBLE, Rect{296, 344, 571, 368}, this, kSalaryField, kVacLeftArrow, kVacRightArrow, 0,
                    999999, CountryCurrency(country), 4, 0, 1000, "Arial Narrow", 12, "");
    m_Length.Create("", WS_VISIBLE, Rect{296, 369, 571, 393}, this, kLengthField, kVacLeftArrow, kVacRightArrow, 1, 99,
                    nullptr, 4, 0, 1, "Arial Narrow", 12, "");
    m_Salary.SetValue(0, false);
    m_Length.SetValue(0, false);
    SetFieldsActive(false);
    // CloseVacancies undoes this with ColourVacantClubs(0, 1) when the page shuts.
    if (CScreenManager* manager = PageManager()) manager->ColourVacantClubs(kVacantClubColour, 0);
    // Only a club of the world's list is taken from the caller.
    if (IsModelCall() && world && world->GetClubList().GetIndex(static_cast<const CClub*>(m_pVacancyClub)) >= 0)
        SelectVacancyClub(static_cast<CClub*>(m_pVacancyClub));
}

void CManagerScreen::OwnClubPicked() {
    m_bLeavingAgreed = false;
    m_bClubSelected = false;
    m_nTarget = -1;
    SetVacancyValues(nullptr);
    // Overwrites the no-club name that SetVacancyValues has just written with "-".
    if (CXStatic* name = GetClubNameLabel()) name->SetText(platform::LoadString(kVacNone));
    SetContractText("");
    for (uint32_t id : {kApproach, kReject, kAccept}) SetButton(id, false);
    ReleaseKitSurface(false);
    Repaint(0);
}

// Makes the club the target of new talks. Clearing m_bTalksOpen and m_bOfferMade means the next
// Approach produces a first offer. A model call approaches at once, and if it is refused, Accept
// becomes an Exit button. A player call only shows whether the club refused before, and enables
// Approach when it has not.
void CManagerScreen::SelectVacancyClub(CClub* club) {
    if (!club) return;
    // A club in contract talks retitles the page for a renewal.
    if (club->IsInContractTalks())
        if (CXStatic* title = FindLabel(30, 22)) title->SetText(platform::LoadString(kVacRenewTitle));
    m_nTarget = VacClubIndex(club);
    m_bClubSelected = true;
    m_bTalksOpen = false;
    m_bOfferMade = false;
    SetFieldsActive(false);
    SetVacancyValues(club);
    if (IsModelCall()) {
        if (!Approach()) {
            SetButton(kAccept, true, kVacExit);
            m_bExitMode = true;
        }
    } else {
        const bool refused = IsTurnedDown(m_nTarget);
        SetContractText(platform::LoadString(refused ? kVacNotInterested : kVacPressApproach));
        SetButton(kApproach, !refused, kVacApproachText);
        SetButton(kReject, false);
        SetButton(kAccept, false);
    }
    // Approach can drop the selection through Offer or Reject. In that case no kit picture is
    // built for the club.
    if (m_bClubSelected) BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    Repaint(0);
}

// Returns true once Offer has run, and false after a refusal notice or when there is no user,
// target or selection. Model calls and the renewal of the user's own club skip every check. Talks
// already open go straight to a further offer.
bool CManagerScreen::Approach() {
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    CClub* target = GetTarget();
    if (!user || !target || !m_bClubSelected) return false;
    CClub* own = user->GetClub();
    if (IsModelCall() || (own && own->IsInContractTalks())) {
        Offer();
        return true;
    }
    if (m_bTalksOpen) {
        Offer();
        return true;
    }
    // An employed manager needs his board's release. The disappointed notice shows once per visit:
    // m_bLeavingAgreed remembers it until SetUpVacancies or OwnClubPicked clears it.
    if (user->IsEmployed() && own) {
        if (!own->BoardReleasesManager()) {
            VacNotice(kVacNotReleased, user);
            return false;
        }
        if (!m_bLeavingAgreed) {
            VacNotice(kVacDisappointed, user);
            m_bLeavingAgreed = true;
        }
    }
    // An unemployed manager cannot go back to the club he left.
    const bool formerClub = !user->IsEmployed() && user->GetPreviousClub() == target;
    const CDivision* d = target->GetDivision();
    const int clubs = d ? static_cast<int>(d->GetClubCount()) : 0;
    // The top-quarter test uses integer division: with 20 clubs, clubs/4 is 5, so positions below
    // 5 refuse. With no division the count is 0 and this test never refuses.
    const bool topQuarter = target->GetTablePosition() < clubs / 4;
    if (formerClub || IsTurnedDown(m_nTarget) || !target->IsManagerRatedFor(world->GetCurrentUserIndex()) ||
        topQuarter) {
        VacNotice(kVacNotInterested, user);
        return false;
    }
    Offer();
    return true;
}

// On the first round it opens talks and readies the club's terms. On later rounds it may withdraw,
// or it renews the terms and applies the user's request. Either way it ends by showing the offer,
// copying it into the fields and enabling all three buttons.
void CManagerScreen::Offer() {
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    CClub* target = GetTarget();
    if (!user || !target) return;
    const bool first = !m_bTalksOpen;
    if (first) {
        m_bTalksOpen = true;
        SetFieldsActive(true);
        m_nTalkCount = 0;
        // A club with no wage set gets fresh terms before its opening offer.
        if (target->GetManagerWage() == 0) target->RenewManagerTerms();
        // A club read from the file carries only its manager's wage, no
        // years: its opening offer runs the usual four.
        if (target->GetManagerYears() <= 0) target->SetManagerTerms(target->GetManagerWage(), 4);
        // No club run by another human manager takes a second one.
        if (target->GetManagerKind() == 1 && target->GetHumanManager() != user) {
            // The selection is cleared, so SelectVacancyClub builds no kit, and only the
            // has-a-manager text remains. Approach still returns true.
            ClearVacancyClub(false);
            SetContractText(platform::LoadString(kVacHasManager));
            return;
        }
    } else {
        // Every further round is counted. At kMaxTalks rounds, or whenever Random(3) returns 1,
        // the club withdraws, and Reject adds it to the turned-down list.
        ++m_nTalkCount;
        if (m_nTalkCount >= kMaxTalks || Random(3) == 1) {
            UserMessageBoxText(platform::FormatMessageId(kVacWithdrawn, {target->GetName()}), kBoxNotice,
                               user->GetManagerIndex(), VacFace(user));
            Reject();
            return;
        }
        target->RenewManagerTerms();
        // A request counts only when either field shows a nonzero figure.
        const bool asked = m_Salary.GetShownValue() != 0 || m_Length.GetShownValue() != 0;
        if (asked) {
            // The round has already been counted and the terms renewed, so a request below the
            // last offer uses up one of the kMaxTalks rounds with nothing shown.
            if (m_Salary.GetShownValue() < m_dLastOfferShown) {
                VacNotice(kVacWorthLess, user);
                return;
            }
            // The request as shown: the same figure as the last offer asks for no more.
            const double wanted = m_Salary.GetShownValue() == m_dLastOfferShown ? m_dLastOffer : m_Salary.GetBaseValue();
            target->CapManagerWage(wanted);
            if (m_Length.GetShownValue() != 0) target->CapManagerYears(static_cast<uint8_t>(m_Length.GetShownValue()));
        }
    }
    std::string wage;
    target->FormatManagerWage(wage);
    const std::string years = platform::StrPrintf("%d", static_cast<int>(target->GetManagerYears()));
    // The user's own club gets the renewal wording. Any other club gets the first-offer or
    // further-offer wording.
    const unsigned text = target->IsRenewalFor(*user) ? kVacRenewOffer : (first ? kVacFirstOffer : kVacFurtherOffer);
    SetContractText(platform::FormatMessageId(text, {target->GetName(), wage, years}));
    // The offer is kept both as the club's wage and as the figure the salary field shows. The next
    // round compares the request against these two values.
    m_dLastOffer = target->GetManagerWage();
    m_Salary.SetBaseValue(m_dLastOffer, true);
    m_dLastOfferShown = m_Salary.GetShownValue();
    m_Length.SetValue(target->GetManagerYears(), true);
    m_bOfferMade = true;
    // With talks open, pressing Approach again calls Offer for a further round.
    SetButton(kApproach, true, kVacRaiseOffer);
    SetButton(kReject, true);
    SetButton(kAccept, true);
    Repaint(0);
}

// Back to no club: the name, values and buttons cleared.
void CManagerScreen::ClearVacancyClub(bool modelAccept) {
    m_bTalksOpen = false;
    m_bOfferMade = false;
    m_bClubSelected = false;
    m_Salary.SetValue(0, false);
    m_Length.SetValue(0, false);
    SetFieldsActive(false);
    SetVacancyValues(nullptr);
    SetButton(kApproach, false, kVacApproachText);
    SetButton(kReject, false);
    // In a model call Accept becomes Exit, so the modal page can still be ended when no terms were
    // agreed.
    if (modelAccept) {
        SetButton(kAccept, true, kVacExit);
        m_bExitMode = true;
    } else {
        SetButton(kAccept, false);
    }
    ReleaseKitSurface(false);
    Repaint(0);
}

void CManagerScreen::Reject() {
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    // The club is added only once, so the list never holds duplicates.
    if (m_nTarget >= 0 && !IsTurnedDown(m_nTarget)) g_SetupState.turnedDown.push_back(static_cast<uint16_t>(m_nTarget));
    const CClub* own = user ? user->GetClub() : nullptr;
    const bool quiet = IsModelCall() || (own && own->IsInContractTalks());
    ClearVacancyClub(IsModelCall());
    // A model call or the own club's renewal leaves out the choose-another-club prompt.
    SetContractText(quiet ? std::string() : platform::LoadString(kVacChooseClub));
}

void CManagerScreen::Accept() {
    CScreenManager* manager = PageManager();
    // In exit mode during a model call, Accept only closes the page.
    if (m_bExitMode && IsModelCall()) {
        // Only terms accepted here count as agreed: after "Reject" the board's
        // renewal ends in the manager's resignation, not in the old terms.
        if (CBrixholmView* view = manager ? manager->GetView() : nullptr) view->EndScreenModal(0, m_bTermsAgreed ? 1 : 0);
        return;
    }
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    CClub* target = GetTarget();
    // Acceptance needs a selected club with an offer on screen.
    if (!m_bClubSelected || !m_bOfferMade || !user || !target) return;
    CClub* old = user->IsEmployed() ? user->GetClub() : nullptr;
    if (target->IsRenewalFor(*user)) {
        // He stays: his record, his club and its squad stay as they are.
        target->AgreeRenewal(user->GetManagerIndex());
    } else {
        // The old club lets him go before he joins the new one. Then the target's own non-human
        // manager leaves, and its country is activated if it is not followed.
        if (old) old->LetManagerGo(user->GetManagerIndex());
        VacNotice(kVacWelcome, user);
        // The club's own manager makes way, and the country hears of it.
        if (target->GetManager() >= 0 && target->GetManagerKind() == 0) target->ManagerLeaves(1);
        if (CCountry* country = target->GetCountry(); country && !country->IsFollowed()) country->Activate();
        user->JoinClub(m_nTarget);
        target->ProcessWeeklyAccounts();
    }
    // Any agreement clears every refusal, so clubs that refused can be approached again later.
    g_SetupState.turnedDown.clear();
    m_bTermsAgreed = true;
    m_bOfferMade = false;
    m_bTalksOpen = false;
    SetButton(kApproach, false);
    SetButton(kReject, false);
    // Only a model call keeps Accept live, now as Exit.
    SetButton(kAccept, IsModelCall(), IsModelCall() ? kVacExit : 0);
    m_bExitMode = IsModelCall();
    if (manager) {
        // The left club's tree node goes back to white and the new club's node turns yellow.
        if (old && old != target) manager->SetTreeNodeColour(nullptr, reinterpret_cast<uintptr_t>(old), 0, kVacWhite);
        manager->SetTreeNodeColour(nullptr, reinterpret_cast<uintptr_t>(target), 0, kVacYellow);
    }
    GetUserPort().UpdateStatusBar();
    Repaint(0);
}

// Restores white on the user's club and on its division and country nodes, then lifts the
// vacant-club colouring set by SetUpVacancies.
void CManagerScreen::CloseVacancies() {
    CScreenManager* manager = PageManager();
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    if (!manager) return;
    if (user && user->IsEmployed())
        if (CClub* club = user->GetClub()) {
            manager->SetTreeNodeColour(nullptr, reinterpret_cast<uintptr_t>(club), 0, kVacWhite);
            if (CDivision* d = club->GetDivision())
                manager->SetTreeNodeColour(nullptr, reinterpret_cast<uintptr_t>(d), 0, kVacWhite);
            if (CCountry* c = club->GetCountry())
                manager->SetTreeNodeColour(nullptr, reinterpret_cast<uintptr_t>(c), 0, kVacWhite);
        }
    manager->ColourVacantClubs(0, 1);
}

intptr_t CManagerScreen::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    // A spin-arrow tooltip request on this page carries a string pointer in l, which is filled
    // here. It returns 1 when the text was written and 0 when the pointer is null.
    if (msg == kMsgSpinArrowTip && m_nPage == kVacanciesPage) {
        auto* text = reinterpret_cast<std::string*>(l);
        if (!text) return 0;
        // Each field's even hot spot is its decrease arrow.
        *text = platform::LoadString((w - CXSpinedit::kArrowIdBase) % 2 == 0 ? kVacDecrease : kVacIncrease);
        return 1;
    }
    // Any other message, or this one on another page, goes to CSectionHub.
    return CSectionHub::OnMessage(msg, w, l);
}
