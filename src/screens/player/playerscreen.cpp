// The person and transfer-market pages' shared part: set-up, history,
// tree, the section page (102) and its commands, money texts, the
// negotiation pages' fields and replies, the approach checks of pages
// 60, 47 and 37, and the clicks every page takes.
#include "screens/player/playerscreen.h"

#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/gameui/countrycurrency.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xspinedit.h"

using namespace platform::win;

namespace {

// Every call makes a fresh page. Which page it becomes is read from g_nScreenId in the
// constructor, so callers set that global before asking for a page of this class.
CScreen* MakePlayerScreen() { return new CPlayerScreen(); }

// Tree node kinds the pages read: a node's level (federation 1, country 2,
// division 3, club 4, player 5).
constexpr int kTreeClubNode = 4, kTreePlayerNode = 5;
// The country whose money shows when nobody else names one.
constexpr int kFallbackMoneyCountry = 55;
// "The transfer deadline has passed"
constexpr unsigned kDeadlinePassed = 578;
// The section's commands.
constexpr uint32_t kCmdScouts = 23230, kCmdTransferList = 23232, kCmdBids = 32843, kCmdScorers = 21531,
                   kCmdManOfMatch = 21536, kCmdPlayersSold = 517, kCmdPlayersBought = 518;
// Page numbers in other page classes, opened by the section page's scorers and man-of-the-match
// commands.
constexpr int kScorersPage = 32, kManOfMatchPage = 78;
// Bitmaps for the step arrows of the negotiation fields made by CreateDealField.
constexpr const char* kLeftArrow = "gfx\\scroll\\leftarrow.bmp";
constexpr const char* kRightArrow = "gfx\\scroll\\rightarrow.bmp";

// Formats a string-table message with the given arguments; the refusal texts of CheckApproach are
// built this way.
std::string MarketFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

}  // namespace

// The page number is fixed here from g_nScreenId. Every page of this class gets the same
// background and title.
CPlayerScreen::CPlayerScreen() : m_nPage(g_nScreenId) {
    SetBackgroundPicture("gfx\\backgrounds\\23.bmp");
    SetTitle(platform::LoadString(21603));
}

CPlayerScreen::~CPlayerScreen() = default;

PageFactory CPlayerScreen::GetPageFactory() const { return &MakePlayerScreen; }

void RegisterPlayerScreen() { RegisterPageFactory(PageClass::Player, &MakePlayerScreen); }

// ---- Shared helpers ----

CClub* CPlayerScreen::UserClub() {
    // The user's club counts only while the hub manager is employed. With no world or no job the
    // result is null, and callers then have no club to act for.
    CWorldData* w = GetWorldData();
    if (!w || !HubManagerEmployed()) return nullptr;
    return w->GetCurrentClub();
}

// Picks whose currency to show: the user's club's country first, then the person's club's country,
// then the fallback country. For example, a user with no club looking at a player of a foreign
// club sees that club's money. A null personClub skips the second step.
const CCountry* CPlayerScreen::MoneyCountry(const CClub* personClub) const {
    CWorldData* w = GetWorldData();
    if (!w) return nullptr;
    if (CHumanManager* user = w->GetCurrentUser())
        if (CClub* club = user->GetClub())
            if (const CCountry* c = club->GetCountry()) return c;
    if (personClub)
        if (const CCountry* c = personClub->GetCountry()) return c;
    return w->GetCountry(kFallbackMoneyCountry);
}

// Left empty when no country can be found, so callers get an empty text rather than a number
// without currency.
std::string CPlayerScreen::MoneyText(double amount, const CClub* personClub) const {
    std::string out;
    if (const CCountry* c = MoneyCountry(personClub)) c->FormatMoney(out, amount);
    return out;
}

// True only when this page sits in a screen manager whose parent view is busy with a modal run.
// Any break in that chain reads as not modal.
bool CPlayerScreen::IsModalPage() const {
    const auto* manager = dynamic_cast<const CScreenManager*>(Parent());
    const CBrixholmView* view = manager ? dynamic_cast<const CBrixholmView*>(manager->Parent()) : nullptr;
    return view && view->ModalBusy();
}

void CPlayerScreen::SetBackgroundPicture(const std::string& name) {
    m_Background = name;
    SetBackground(name);
}

// A null label is skipped silently.
void CPlayerScreen::SetLabel(CXStatic* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Indexes past the label count are ignored.
void CPlayerScreen::ShowLabel(int i, bool show) {
    if (i < GetLabelCount()) GetLabel(i).Show(show);
}

// A null list counts as empty. The no-data label gets string 735 and shows exactly when the list
// is hidden. An index past the label count still shows or hides the list but touches no label.
void CPlayerScreen::ShowListOrNoData(CListControl* list, int noDataLabel) {
    const bool empty = !list || list->GetRowCount() == 0;
    if (list) list->Show(!empty);
    if (noDataLabel < GetLabelCount()) {
        GetLabel(noDataLabel).SetText(platform::LoadString(735));
        GetLabel(noDataLabel).Show(empty);
    }
}

// ---- Set-up ----

void CPlayerScreen::SetPageParams(const PageParams& params) {
    // Only person parameters are taken. Any other kind of parameters leaves the page's subject
    // untouched.
    const auto* p = std::get_if<PersonPageParams>(&params);
    if (!p) return;
    m_pSubject = p->subject;
    m_nSubjectValue = p->value;
    m_dSubjectAmount = p->amount;
    m_nSubjectKind = p->kind;
    m_bOfferMode = p->loan;
    m_nSellOn = p->sellOn;
    m_nBuyingClub = p->club;
    // The subject's identity is worked out now, so that SetHistoryParams can rebuild the pointer
    // later through FindPerson.
    m_SubjectId = IdentifyPerson(m_pSubject, m_nSubjectKind);
    // A subject handed in directly is present; only SetHistoryParams can mark it gone.
    m_bSubjectGone = false;
}

void CPlayerScreen::Initialise() {
    // The layout is built for every page, even one whose subject has vanished; that page then
    // shows only the no-data notice.
    BuildScreen(m_nPage);
    if (m_bSubjectGone) {
        ShowNoDataAvailable();
        return;
    }
    // Each page number has its own set-up. An unknown number keeps just the built layout.
    switch (m_nPage) {
        case kHubPage:
            SetUpHub();
            break;
        case kClubTransfersPage:
            // A fresh open from the tree shows the tree's club; one from the
            // history the club it showed.
            if (m_bHistoryValueSet)
                AdoptScope(static_cast<uintptr_t>(m_nHistoryValue),
                           m_nHistorySubValue == 255 ? 0 : m_nHistorySubValue);
            else
                AdoptScope(g_nTreeSelectionData, TreeNodeKind(g_nTreeSelectionLevel, g_nTreeSelectionKind));
            // Built after AdoptScope, so it reads the checked scope rather than the raw selection.
            BuildClubTransfersPage();
            break;
        case kHistoryPage:
            // SetHistoryParams writes a revisited player back into the tree selection globals, so
            // this reads a restored player as well as a fresh one.
            AdoptScope(g_nTreeSelectionData, TreeNodeKind(g_nTreeSelectionLevel, g_nTreeSelectionKind));
            BuildHistoryPage();
            break;
        case kBidsPage:
            BuildBidsPage();
            break;
        case kTransferListPage:
            InitialiseTransferList();
            break;
        case kScoutsPage:
            InitialiseScoutsPage();
            break;
        case kPersonPage:
            InitialisePersonPage();
            break;
        case kPurchasePage:
            SetupPurchasePanel(false);
            break;
        case kContractPage:
            SetupContractPanel();
            break;
        case kSalePage:
            SetupSalePanel();
            break;
        default:
            break;
    }
}

// The section page refreshes its advisor, and the transfer list its scope picture, on every
// refresh.
void CPlayerScreen::Refresh() {
    if (m_nPage == kHubPage) ShowAdvisor();
    if (m_nPage == kTransferListPage) ShowScopePicture();
    // The page's history entry is made once this open is done: the scope
    // it opened on is stored then.
    if (m_nPage == kTransferListPage || m_nPage == kClubTransfersPage) Post(kMsgMarkScopeEntry);
}

void CPlayerScreen::ShowScopePicture() {
    // A federation, country, division or club shows its own picture; no
    // scope (a player node among them) searches the current country, whose
    // flag shows.
    if (m_TreeData && m_nTreeKind >= kContextFederation && m_nTreeKind <= kContextClub) {
        ShowContextPicture(m_nTreeKind, m_TreeData, true, 0);
        return;
    }
    // With no world the country is null, and its address 0 is passed on.
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCurrentCountry() : nullptr;
    ShowContextPicture(kContextCountry, reinterpret_cast<uintptr_t>(country), true, 0);
}

void CPlayerScreen::MarkScopeEntry() {
    // Only the entry of the page on display keeps the scope: by the time a
    // page closes, Back may already have made another entry the current one.
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    // The scope's address and kind go into the current entry. The kind is stored as a byte and
    // never below zero.
    if (manager && manager->GetCurrentPage() == this && !manager->IsOffHistory())
        manager->MarkHistoryEntry(static_cast<intptr_t>(m_TreeData), static_cast<uint8_t>(std::max(m_nTreeKind, 0)));
}

// On the person page, each club node filled while it showed is cut back to one empty placeholder
// at level 5. The node can still be expanded but holds no player.
void CPlayerScreen::Close() {
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (manager && m_nPage == kPersonPage) {
        // Each club node the page filled gets its placeholder back.
        for (uintptr_t data : m_ExpandedClubs)
            if (CTreeNode* node = manager->FindTreeItem(data)) {
                manager->DeleteTreeChildren(node);
                manager->InsertTreeItem("empty", 5, node, 0, kTreeKindRoot);
            }
        m_ExpandedClubs.clear();
    }
    // The base close runs last, after the tree is restored.
    CSectionHub::Close();
}

// Always returns -1. The history page saves its selected player as a world index (-1 for none);
// every other page saves the subject's identity.
int CPlayerScreen::GetHistoryParams(HistoryState* block) {
    if (!block) return -1;
    if (m_nPage == kHistoryPage) {
        const auto* player = m_nTreeKind == kTreePlayerNode ? reinterpret_cast<const CPlayer*>(m_TreeData) : nullptr;
        *block = {player ? WorldIndexOf(*player) : -1, -1, kPersonListPlayers};
        return -1;
    }
    *block = PersonHistoryState(m_SubjectId.index, m_SubjectId.owner, m_SubjectId.kind);
    return -1;
}

void CPlayerScreen::SetHistoryParams(const HistoryState* block) {
    if (!block) return;
    if (m_nPage == kHistoryPage) {
        // The player goes back into the tree selection the page reads.
        CWorldData* w = GetWorldData();
        // A negative index or a missing world gives a null player. That leaves the tree selection
        // empty, at level 0.
        CPlayer* player = w && block->identity >= 0 ? w->GetPlayer(static_cast<int>(block->identity)) : nullptr;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(player);
        g_nTreeSelectionLevel = player ? kTreePlayerNode : 0;
        g_nTreeSelectionKind = 0;
        return;
    }
    // Other pages rebuild their subject from kind, owner and index and look it up again.
    m_SubjectId = {static_cast<int>(block->kind), static_cast<int>(block->owner), static_cast<int>(block->identity)};
    m_nSubjectKind = m_SubjectId.kind;
    m_pSubject = FindPerson(m_SubjectId);
    // Gone means an identity was saved but the person no longer exists. An index of -1 means there
    // was no subject, and does not count as gone.
    m_bSubjectGone = m_SubjectId.index >= 0 && !m_pSubject;
}

// Help texts depend on whether the negotiation is the loan kind and on the kind of person shown.
void CPlayerScreen::GetHelpModes(HelpModes& modes) const {
    modes.negotiationSecondMode = m_bOfferMode;
    modes.personKind = m_nSubjectKind;
}

// For example, a club node at level 4 with kind byte 0 gives 4. Any node with a non-zero kind byte
// gives -1, which every caller here treats as nothing to act on.
int CPlayerScreen::TreeNodeKind(int level, int kindByte) {
    // Competitions and the root carry kind bytes of their own; the world's
    // federations, countries, divisions, clubs and players carry 0.
    return kindByte == 0 ? level : -1;
}

// Checks by linear search that data is the address of a member of the world list for kind (1
// federation to 5 player). A null address, no world or any other kind answers false.
bool CPlayerScreen::NamesWorldObject(int kind, uintptr_t data) {
    CWorldData* w = GetWorldData();
    if (!w || !data) return false;
    auto inList = [data](const auto& list) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (reinterpret_cast<uintptr_t>(list.GetAt(i)) == data) return true;
        return false;
    };
    switch (kind) {
        case 1: return inList(w->GetFederationList());
        case 2: return inList(w->GetCountryList());
        case 3: return inList(w->GetDivisionList());
        case kTreeClubNode: return inList(w->GetClubList());
        case kTreePlayerNode: return inList(w->GetPlayerList());
        default: return false;
    }
}

void CPlayerScreen::AdoptScope(uintptr_t data, int kind) {
    // The tree selection and history values are raw addresses that outlive
    // a world (a loaded game, a new one): only one naming a thing of the
    // running world is taken, anything else counts as no selection.
    const bool known = NamesWorldObject(kind, data);
    // An unknown address leaves both zero, which ShowScopePicture and MarkScopeEntry read as no
    // scope.
    m_TreeData = known ? data : 0;
    m_nTreeKind = known ? kind : 0;
}

// The base handles the selection first. This page reacts only to world nodes, whose kind is above
// 0.
void CPlayerScreen::OnTreeSelect(const TreeNotice* item) {
    CScreensInfo::OnTreeSelect(item);
    if (!item) return;
    const int kind = TreeNodeKind(item->level, item->kind);
    if (kind <= 0) return;
    // On the club transfers page only a club node changes the scope. The history entry takes the
    // new club before the page is rebuilt.
    if (m_nPage == kClubTransfersPage && kind == kTreeClubNode) {
        m_TreeData = item->data;
        m_nTreeKind = kind;
        MarkScopeEntry();
        BuildClubTransfersPage();
        Repaint(0);
        return;
    }
    // On the transfer list any world node becomes the search scope, a player node among them. The
    // selection, buy buttons, earlier results and their clubs are cleared before the list is
    // refilled. A player node counts as no scope in ShowScopePicture, which then shows the current
    // country's flag.
    if (m_nPage == kTransferListPage) {
        m_TreeData = item->data;
        m_nTreeKind = kind;
        MarkScopeEntry();
        ShowScopePicture();
        if (CListControl* list = GetPageList(0)) list->ClearSelected();
        DisableBuyButtons();
        m_SearchResults.SetSize(0);
        m_SearchClubs.clear();
        FillTransferList(true);
        return;
    }
    // On the person page a player node replaces the subject. The listing flags are reset because
    // they belonged to the previous subject.
    if (m_nPage == kPersonPage && kind == kTreePlayerNode && item->data) {
        m_pSubject = reinterpret_cast<void*>(item->data);
        m_nSubjectKind = kPersonListPlayers;
        m_SubjectId = IdentifyPerson(m_pSubject, m_nSubjectKind);
        m_bSubjectGone = false;
        m_bListed = m_bListingAllowed = 0;
        // Only the entry of the page on display takes the new subject.
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent()); manager && manager->GetCurrentPage() == this &&
                                                                     !manager->IsOffHistory())
            manager->SetHistoryState(PersonHistoryState(m_SubjectId.index, m_SubjectId.owner, m_SubjectId.kind));
        // The sub-pages are rebuilt for the new subject.
        SetupSubScreens(true);
    }
}

// ---- Page 60's tree: the squad under the club node ----

void CPlayerScreen::FillClubNode(uintptr_t clubData, bool wholeSquad) {
    // Replaces the club node's children with its squad in slot order, as level-5 player nodes with
    // kind byte 0. With wholeSquad false, only the first filled slot is added. Empty slots and ids
    // with no player are skipped.
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    CWorldData* w = GetWorldData();
    if (!manager || !w || !clubData) return;
    // Found again every time: a refill of the tree deletes every node.
    CTreeNode* node = manager->FindTreeItem(clubData);
    if (!node) return;
    const auto* club = reinterpret_cast<const CClub*>(clubData);
    manager->DeleteTreeChildren(node);
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        const uint16_t id = club->GetPlayerId(slot);
        CPlayer* p = id == kEmptySlot ? nullptr : w->GetPlayer(id);
        if (!p) continue;
        manager->InsertTreeItem(p->GetName(), 5, node, reinterpret_cast<uintptr_t>(p), 0);
        if (!wholeSquad) break;
    }
}

// On the person page, this notice for a club node fills it with the whole squad under a wait
// cursor. The club is recorded once in m_ExpandedClubs so that Close can reset it.
void CPlayerScreen::OnTreeNotify1(const TreeNotice* item) {
    CSectionHub::OnTreeNotify1(item);
    if (m_nPage != kPersonPage || !item || TreeNodeKind(item->level, item->kind) != kTreeClubNode) return;
    Ui::Get().BeginWaitCursor();
    FillClubNode(item->data, true);
    if (std::find(m_ExpandedClubs.begin(), m_ExpandedClubs.end(), item->data) == m_ExpandedClubs.end())
        m_ExpandedClubs.push_back(item->data);
    Ui::Get().EndWaitCursor();
}

// This notice cuts the club back to one player and drops it from m_ExpandedClubs, so Close leaves
// it alone.
void CPlayerScreen::OnTreeNotify2(const TreeNotice* item) {
    CSectionHub::OnTreeNotify2(item);
    if (m_nPage != kPersonPage || !item || TreeNodeKind(item->level, item->kind) != kTreeClubNode) return;
    Ui::Get().BeginWaitCursor();
    // One child stays, so that the node can be expanded again.
    FillClubNode(item->data, false);
    std::erase(m_ExpandedClubs, item->data);
    Ui::Get().EndWaitCursor();
}

// Fills the subject's own club node as a club notice would. A player with no club leaves the tree
// as it is.
void CPlayerScreen::FillSubjectClubNode(const CPlayer& player) {
    const CClub* club = player.GetClub();
    if (!club) return;
    const auto data = reinterpret_cast<uintptr_t>(club);
    FillClubNode(data, true);
    if (std::find(m_ExpandedClubs.begin(), m_ExpandedClubs.end(), data) == m_ExpandedClubs.end())
        m_ExpandedClubs.push_back(data);
}

// ---- The section page (102) ----

const std::vector<HubAdvisorRule>& CPlayerScreen::AdvisorRules() const {
    // Built once, on the first call. The scout rule maps code 85 to text 34193, with fallback
    // 241/33313. The job-kind-16 rule maps codes 86 to 97 onto consecutive texts from 33128, so
    // code 90 gives 33132; its fallback is 242/33314.
    static const std::vector<HubAdvisorRule> kRules = [] {
        std::vector<HubAdvisorRule> rules;
        rules.push_back({CBasicEmployee::kScout, {{{85, 34193}}}, {241, 33313}});
        HubAdvisorRule fanzine;
        fanzine.jobKind = 16;
        fanzine.groups.emplace_back();
        for (uint8_t code = 86; code <= 97; ++code)
            fanzine.groups[0].push_back({code, 33128u + (code - 86u)});
        fanzine.fallback = {242, 33314};
        rules.push_back(fanzine);
        return rules;
    }();
    return kRules;
}

const std::vector<HubSection>& CPlayerScreen::Sections() const {
    static const std::vector<HubSection> kSections = {
        {kCmdBids, PageClass::Player, kBidsPage},
        {kCmdScorers, PageClass::Stats, kScorersPage},
        {kCmdManOfMatch, PageClass::Info, kManOfMatchPage},
        {kCmdScouts, PageClass::Player, kScoutsPage},
        // Opened by OpenPlayerSection, which asks for the transfer window too.
        {kCmdTransferList, PageClass::Player, kTransferListPage},
    };
    return kSections;
}

// Every command but the transfer list goes to OpenSection. The transfer-list path answers true in
// all cases, so the command counts as handled even when nothing opens.
bool CPlayerScreen::OpenPlayerSection(uint32_t command) {
    if (command != kCmdTransferList) return OpenSection(command);
    // Employment first: a manager between jobs has no country whose window counts.
    if (!HubManagerEmployed()) return true;
    if (!TransferWindowOpen()) {
        UserMessageBox(kDeadlinePassed, kBoxNotice, -1);
        return true;
    }
    // The page number is set before MakePage because the new page reads it in its constructor.
    if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) {
        g_nScreenId = kTransferListPage;
        manager->SetScreen(MakePage(PageClass::Player), {.addToHistory = true, .enableToolBar = true});
    }
    return true;
}

bool CPlayerScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    // On the section page, the five section commands all go through OpenPlayerSection.
    if (m_nPage == kHubPage &&
        (id == kCmdTransferList || id == kCmdScouts || id == kCmdBids || id == kCmdScorers || id == kCmdManOfMatch))
        return OpenPlayerSection(id);
    // Market commands are tried first on the transfer list and scouts pages. Ids they don't take
    // fall through to the checks below.
    if ((m_nPage == kTransferListPage || m_nPage == kScoutsPage) && OnMarketCommand(id)) return true;
    if (m_nPage == kClubTransfersPage && (id == kCmdPlayersSold || id == kCmdPlayersBought)) {
        // Players bought shows view 1; players sold shows view 0.
        ShowClubTransfers(id == kCmdPlayersBought ? 1 : 0);
        return true;
    }
    if (m_nPage == kPurchasePage && (id == 501 || id == 503)) {
        // 503 makes the offer; 501 breaks off the deal.
        if (id == 503) {
            EvaluateOffer();
        } else {
            // Break Off Deal: the player is one this club has bid for.
            if (CClub* own = UserClub(); own && m_pSubject) {
                auto* player = static_cast<CPlayer*>(m_pSubject);
                // A loan negotiation records the player as a loan target, any other as a bid
                // target, before the page steps back one entry.
                if (m_bOfferMode) own->AddLoanTarget(*player);
                else own->AddBidTarget(*player);
            }
            if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) manager->GoBack(1);
        }
        return true;
    }
    if (m_nPage == kContractPage && (id == 513 || id == 515)) {
        // 515 makes the contract offer; 513 breaks off.
        if (id == 515) OnMakeContractOffer();
        else OnBreakOffNegotiations();
        return true;
    }
    if (m_nPage == kSalePage) {
        switch (id) {
            case 1117: OnBreakOffTalks(); return true;
            case 1111: OnAcceptOffer(); return true;
            case 1112: OnRejectOffer(); return true;
            // The four reason buttons map onto reasons 1 to 4; for example, 1115 minus 1112 gives
            // 3.
            case 1113: case 1114: case 1115: case 1116: SetRejectionReason(static_cast<int>(id - 1112)); return true;
            default: break;
        }
    }
    if (m_nPage == kPersonPage && (id == 537 || id == 538 || id == 540)) {
        if (id == 537) OnApproachOrRelease();
        else if (id == 538) OnReleasePlayer();
        else OnRenewContract();
        return true;
    }
    if (m_nPage == kPersonPage) {
        // The five panel buttons start at kFirstPanelButton, and a click on the b-th opens
        // sub-page b. Buttons past the button count are not checked.
        for (int b = 0; b < 5; ++b)
            if (GetButtonCount() > kFirstPanelButton + b && id == GetButton(kFirstPanelButton + b).Id()) {
                ShowSubPage(b);
                return true;
            }
    }
    // Anything not handled above goes to the section hub.
    return CSectionHub::OnCommand(id, code, control);
}

// ---- The negotiation pages (22, 62, 23): fields, replies and openings ----

void CPlayerScreen::CreateDealField(int f, uint32_t id, const Rect& rect, int minimum, int maximum, double step,
                                    bool money, double base) {
    // Money fields show in the currency MoneyCountry gives with no person club. The base is stored
    // unclamped, while the field starts at the base clamped to its range; a base of 5,000,000 with
    // a maximum of 2,000,000 starts at 2,000,000.
    MoneyField& m = m_Fields[static_cast<size_t>(f)];
    const CCountry* country = money ? MoneyCountry(nullptr) : nullptr;
    m.money = money;
    m.base = base;
    // An offer's field reads as the sentence above it states the demand.
    m.field.Create("", WS_VISIBLE, rect, this, id, kLeftArrow, kRightArrow, minimum, maximum,
                   CountryCurrency(country, true), 4, static_cast<int>(std::clamp(base, double(minimum), double(maximum))),
                   step, "Arial Narrow", 12, "");
    // The amount itself, not its whole units of base money: in a currency
    // of small units those are a few of its units short.
    if (money) m.field.SetBaseValue(std::clamp(base, double(minimum), double(maximum)), false);
    // The text shown at creation is kept so that ReadField can tell an untouched field from a
    // changed one.
    m.shown = m.field.GetShownValue();
    m.field.Enable(true);
}

// A dead field reads 0. A changed money field is converted from the shown currency back to base
// money. With no country, or for a plain number field, the raw value comes back.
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

// Lines are kept in m_ReplyLines even while the reply control is not alive. Clearing empties both
// first; an empty line then adds nothing, so an empty line with clear set only clears.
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
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    CBrixholmView* view = manager ? manager->GetView() : nullptr;
    // Refused when there is no view, no modal run, or the page has not been allowed to end it.
    if (!view || !view->ModalBusy() || !m_bMayEndModal) return false;
    view->EndScreenModal(0, result);
    return true;
}

void CPlayerScreen::LeaveNegotiation(int backSteps) {
    if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) manager->GoBack(backSteps);
}

// Opens another page of this class on the given page number, with the person, kind, amount and
// loan flag. The options stay at their defaults, unlike OpenPersonFromRow, which asks for a
// history entry and the toolbar.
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

// ---- The approach checks (pages 60, 47, 37) ----

void CPlayerScreen::SayRefusal(const std::string& text, int playerIndex) {
    // On the transfer list a refusal is a line in the buy panel. Elsewhere it is a notice box
    // carrying the player index.
    if (m_nPage == kTransferListPage) AddBuyLine(text, false);
    else UserMessageBoxText(text, kBoxNotice, playerIndex);
}

bool CPlayerScreen::TransferWindowOpen() const {
    CWorldData* w = GetWorldData();
    // The window is judged for the current club; with no world a null club is passed.
    return market::TransferWindowOpenFor(w ? w->GetCurrentClub() : nullptr);
}

// Runs the checks in order and stops at the first refusal, which mostly says why. It is silent
// when there is no club or world, when the player is already ours, or when CanSignPlayer objects.
// kFree is returned for a free agent, a clubless player or an asking price of 0.
CPlayerScreen::Approach CPlayerScreen::CheckApproach(CPlayer& p, int page) {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w) return Approach::kRefused;
    CClub* his = p.GetClub();
    if (his == own) return Approach::kRefused;
    if (!TransferWindowOpen()) {
        SayRefusal(platform::LoadString(kDeadlinePassed), -1);
        return Approach::kRefused;
    }
    const std::string name = p.GetName();
    const int index = WorldIndexOf(p);
    // Borrowed players are not traded.
    if (p.IsOnLoan()) {
        SayRefusal(MarketFmt(837, {name, own->GetName()}), index);
        return Approach::kRefused;
    }
    const bool free = p.IsFreeAgent() || !his;
    // The asking price is rounded down, and -1 stays as none; 1,500,000.7 becomes 1,500,000.
    const double price = p.m_AskingPrice > -1.0 ? std::floor(p.m_AskingPrice) : -1.0;
    const CCountry* current = w->GetCurrentCountry();
    // Only a contracted, unlisted player needs the budget check: the club must afford
    // kLeastBudgetOfFeeToApproach times his fee in the current country. With no current country
    // the check is skipped.
    if (!free && !p.IsListed() && current &&
        !own->CanAfford(market::kLeastBudgetOfFeeToApproach * p.GetTransferFee(*current))) {
        SayRefusal(platform::LoadString(10203), -1);
        return Approach::kRefused;
    }
    // A non-zero answer refuses without a message here.
    if (own->CanSignPlayer(&p, true) != 0) return Approach::kRefused;
    const uint32_t id = static_cast<uint32_t>(index);
    // An asking price of 0, or no club, takes the free path. An existing bid then refuses, with a
    // message only on the person page.
    if (price == 0 || !his) {
        if (own->HasBidForPlayer(id)) {
            if (page == kPersonPage) SayRefusal(MarketFmt(839, {name}), index);
            return Approach::kRefused;
        }
        return Approach::kFree;
    }
    // Talks the user already has running for this player block a new approach.
    CHumanManager* user = w->GetCurrentUser();
    if (user && user->IsNegotiatingFor(&p)) {
        SayRefusal(MarketFmt(840, {name}), index);
        return Approach::kRefused;
    }
    const bool unlistedOrFree = !p.IsListed() || free;
    // An earlier bid blocks the player when the approach comes from the scouts page or his club
    // has no human manager. The person page then gives message 839, a positive price 838, and
    // otherwise an unlisted or free player 837. A listed player with no price gets no message.
    if (own->HasBidForPlayer(id) && (page == kScoutsPage || !his->GetHumanManager())) {
        if (page == kPersonPage) SayRefusal(MarketFmt(839, {name}), index);
        else if (price > 0) SayRefusal(MarketFmt(838, {his->GetName(), name}), index);
        else if (unlistedOrFree) SayRefusal(MarketFmt(837, {name, own->GetName()}), index);
        return Approach::kRefused;
    }
    if (market::UnlistedManRefusesTalks(p)) {
        SayRefusal(MarketFmt(837, {name, own->GetName()}), index);
        return Approach::kRefused;
    }
    const int position = p.GetPosition();
    // The selling club keeps its minimum in the player's position: with 2 available and a minimum
    // of 2, it refuses.
    if (!free && his->CountAvailableInPosition(position) <= CClub::GetMinPlayersInPosition(position)) {
        SayRefusal(MarketFmt(838, {his->GetName(), name}), index);
        return Approach::kRefused;
    }
    // The player's own answer comes last. A positive price gives 838. Otherwise only an unlisted
    // player, or a free one off the scouts page, gets 837.
    if (!p.GetRefusalText(*own, false).IsAccepted()) {
        if (price > 0) SayRefusal(MarketFmt(838, {his->GetName(), name}), index);
        else if (!p.IsListed() || (free && page != kScoutsPage))
            SayRefusal(MarketFmt(837, {name, own->GetName()}), index);
        return Approach::kRefused;
    }
    return free ? Approach::kFree : Approach::kTransfer;
}

// ---- Clicks ----

void CPlayerScreen::OnLButtonDblClk(uint32_t flags, Point pt) {
    // The section page leaves double-clicks to the hub alone.
    if (m_nPage == kHubPage) {
        CSectionHub::OnLButtonDblClk(flags, pt);
        return;
    }
    CScreensInfo::OnLButtonDblClk(flags, pt);
    // The base has handled the click already; only relayed double-clicks go on to open a person.
    if (flags != ui::kRelayedFlags) return;
    if (m_nPage != kClubTransfersPage && m_nPage != kBidsPage && m_nPage != kTransferListPage &&
        m_nPage != kScoutsPage)
        return;
    // The list under the pointer: page 37 asks its scouts first, then the reports.
    for (int l = 0; l < (m_nPage == kScoutsPage ? 2 : 1); ++l) {
        CListControl* list = GetPageList(l);
        if (!list || !list->IsVisible() || !list->WindowRect().Contains(pt)) continue;
        const int row = list->GetPointerRow();
        // A row outside the list, or one with no person data, is passed over and the next list is
        // tried.
        if (row < 0 || row >= list->GetRowCount() || !list->GetItemData(row)) continue;
        // A row of the report list opens as a player. Other lists pass -1, so the kind comes from
        // the row's second item data.
        OpenPersonFromRow(list, row, l == 1 ? kPersonListPlayers : -1);
        return;
    }
}

// The menu is keyed by page number unless the pointer is on a person row of the listed pages. Then
// the key is 121 on the section page, with the row's employee stored globally, and 120 elsewhere,
// with the row's player. An unemployed manager, or a row without data, gets no menu at all.
void CPlayerScreen::OnRButtonDown(uint32_t flags, Point pt) {
    CSectionHub::OnRButtonDown(flags, pt);
    const int row = HitTestListRow(pt.x, pt.y);
    int key = m_nPage;
    uintptr_t person = 0;
    if (row >= 0 && (m_nPage == kClubTransfersPage || m_nPage == kBidsPage || m_nPage == kHubPage ||
                     (m_nPage == kTransferListPage && GetPageList(0) && GetPageList(0)->WindowRect().Contains(pt)))) {
        if (!HubManagerEmployed()) return;
        person = GetListRowData(pt.x, pt.y);
        if (!person) return;
        key = m_nPage == kHubPage ? 121 : 120;
        if (key == 120) g_pSelectedPlayer = reinterpret_cast<CPlayer*>(person);
        else g_pSelectedEmployee = reinterpret_cast<CEmployee*>(person);
    }
    ShowContextMenu(key, pt.x, pt.y, person);
}

// Maps a hotspot id to the string id of its tip; 0 means no tip. Once a deal is agreed or talks
// have ended, the offer buttons, and the sale page's break-off once decided, show tip 580.
unsigned CPlayerScreen::GetTipId(unsigned id) const {
    // The button getters are non-const, hence the cast; nothing is changed.
    auto* self = const_cast<CPlayerScreen*>(this);
    auto buttonId = [&](int b) { return self->GetButtonCount() > b ? self->GetButton(b).Id() : 0u; };
    if (m_nPage == kPurchasePage && id == 503 && (m_bDealAgreed || m_bTalksEnded)) return 580;
    if (m_nPage == kContractPage && id == 515 && (m_bDealAgreed || m_bTalksEnded)) return 580;
    if (m_nPage == kSalePage && id == 1117 && m_bDecided) return 580;
    // Pages other than the person page, and a gone subject, keep the id as it is.
    if (m_nPage != kPersonPage || m_bSubjectGone) return id;
    if (id == buttonId(kActionButton)) return GetActionTipId();
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            const auto* player = static_cast<const CPlayer*>(m_pSubject);
            const CClub* own = UserClub();
            const bool ours = player && own && player->GetClub() == own;
            // Release tip: 598 for our own player on a modal page, 20 for our own player
            // otherwise, and 597 for anyone else's.
            if (id == buttonId(kReleaseButton)) return ours ? (IsModalPage() ? 598 : 20) : 597;
            if (id == 799 && ours) return 970;
            return id;
        }
        case kPersonListStaff: {
            static constexpr unsigned kJobTips[15] = {1066, 1067, 969,  1069, 970,  1071, 1072, 1073,
                                                      1074, 1075, 1076, 1077, 1078, 1079, 1080};
            const auto* e = static_cast<const CEmployee*>(m_pSubject);
            // The job kind indexes the table; for example, job kind 2 gives 969. Kinds above 14
            // give 0, which shows no tip.
            if (id == 800 && e) return e->m_JobKind <= 14 ? kJobTips[e->m_JobKind] : 0;
            return id;
        }
        case kPersonListYouths: return id == buttonId(kRenewButton) ? 543 : id;
        default: return id;
    }
}

bool CPlayerScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    // A missing hotspot answers true and leaves text as it was.
    if (!spot) return true;
    const unsigned id = GetTipId(spot->Id());
    text = id ? platform::LoadString(id) : std::string();
    // Buy and Loan read "Negotiate ..." once pressed: the tip names what
    // the button reads now.
    if (m_nPage == kTransferListPage)
        for (const int b : {kBuyButton, kLoanButton})
            if (const CXButton* button = GetPageButton(b); button && button->Id() == spot->Id()) text = button->Text();
    // Only the part after the first line break is kept; a text "A\nB" becomes "B".
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

// Finds which spin field owns arrowId: the down arrow gives tip 333 and the up arrow 332, and the
// first matching field wins. Only the negotiation fields or the search fields are searched, by
// page. No match answers false.
bool CPlayerScreen::GetArrowTip(unsigned arrowId, std::string& text) const {
    auto arrowOf = [&](const CXSpinedit& f) {
        if (!f.IsAlive()) return 0u;
        if (static_cast<int>(arrowId) == f.GetDownArrowId()) return 333u;
        if (static_cast<int>(arrowId) == f.GetUpArrowId()) return 332u;
        return 0u;
    };
    unsigned tip = 0;
    if (m_nPage == kPurchasePage || m_nPage == kContractPage)
        for (const MoneyField& m : m_Fields) tip = tip ? tip : arrowOf(m.field);
    if (m_nPage == kTransferListPage)
        for (const CXSpinedit& f : m_SearchFields) tip = tip ? tip : arrowOf(f);
    if (!tip) return false;
    text = platform::LoadString(tip);
    return true;
}

// ---- Clicks and notices of pages 47 and 37 ----

void CPlayerScreen::OnListClick(CListControl* list, int row, int column) {
    // The base sees every click first. The transfer list hands its two lists to their own handlers
    // without checking the row.
    CSectionHub::OnListClick(list, row, column);
    if (m_nPage == kTransferListPage) {
        if (list == GetPageList(0)) OnSearchListClick();
        else if (list == GetPageList(1)) OnScoutListClick();
        return;
    }
    if (m_nPage != kScoutsPage || !list || row < 0 || row >= list->GetRowCount()) return;
    if (list == GetPageList(0)) {
        // Another scout: his reports.
        m_pSelectedStaff = reinterpret_cast<CEmployee*>(list->GetItemData(row));
        m_pSelectedPlayer = nullptr;
        RefreshScoutPanel(true);
    } else if (list == GetPageList(1)) {
        m_pSelectedPlayer = reinterpret_cast<CPlayer*>(list->GetItemData(row));
        RefreshScoutPanel(false);
    }
}

intptr_t CPlayerScreen::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    // Refresh posts this message, so the scope is marked only after the page has finished opening.
    if (msg == kMsgMarkScopeEntry) {
        MarkScopeEntry();
        return 1;
    }
    if (msg == kMsgSpinArrowTip) {
        // w carries the arrow's id and l a pointer to the text to fill; 1 means a tip was found.
        auto* text = reinterpret_cast<std::string*>(l);
        return text && GetArrowTip(static_cast<unsigned>(w), *text) ? 1 : 0;
    }
    if (m_nPage == kTransferListPage && (msg == kMsgSpinStepped || msg == kMsgSpinTyped)) {
        // Only the transfer list reacts to its search fields. True is passed for an arrow step,
        // false for typed input.
        OnSearchFieldChanged(reinterpret_cast<CXSpinedit*>(w), msg == kMsgSpinStepped);
        return 1;
    }
    if (msg == kMsgListSorted) {
        // The sort column is remembered only for the search list, but a sort notice is consumed on
        // every page.
        if (m_nPage == kTransferListPage && GetPageList(0) && static_cast<uint32_t>(w) == GetPageList(0)->Id())
            m_nSortColumn = static_cast<int>(l);
        return 1;
    }
    return CSectionHub::OnMessage(msg, w, l);
}

bool CPlayerScreen::OnMarketCommand(uint32_t id) {
    // On the scouts page only 456 is a market command. Any other id returns false, so OnCommand
    // carries on.
    if (m_nPage == kScoutsPage) {
        if (id != 456) return false;
        OnBuyScoutedPlayer();
        return true;
    }
    switch (id) {
        // The position buttons map 532 to -1, and 445 to 448 onto 0 to 3.
        case 532: OnPositionButton(-1); return true;
        case 445: OnPositionButton(0); return true;
        case 446: OnPositionButton(1); return true;
        case 447: OnPositionButton(2); return true;
        case 448: OnPositionButton(3); return true;
        case 533: OnViewStep(false); return true;
        case 576: OnViewStep(true); return true;
        case 1034: SetViewMode(kFiltersView); return true;
        case 1035: SetViewMode(kScoutView); return true;
        case 1036: SetViewMode(kApproachView); return true;
        case 1037: OnFiltersOn(); return true;
        case 1082: OnScoutedOnly(); return true;
        case 1039: OnConfirmScoutAssignment(); return true;
        case 1046: OnBuyPlayer(); return true;
        case 492: OnLoanPlayer(); return true;
        default: return false;
    }
}

// Opens the person page on the row's person, with a history entry and the toolbar. A row out of
// range or with no data does nothing. A negative kindOverride takes the kind from the row's second
// item data.
void CPlayerScreen::OpenPersonFromRow(CListControl* list, int row, int kindOverride) {
    if (!list || row < 0 || row >= list->GetRowCount()) return;
    const uintptr_t person = list->GetItemData(row);
    if (!person) return;
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) return;
    PersonPageParams p;
    p.subject = reinterpret_cast<void*>(person);
    p.kind = kindOverride >= 0 ? kindOverride : static_cast<int>(list->GetItemData2(row));
    // Set first, because the new page reads its page number in its constructor.
    g_nScreenId = kPersonPage;
    CScreen* page = MakePage(PageClass::Player);
    page->SetPageParams(p);
    manager->SetScreen(page, {.addToHistory = true, .enableToolBar = true});
}

// Button 0 is disabled, and button 1 is relabelled with kExitScreenText and enabled. The flag
// makes GetTipId give tip 580 for ids 503 and 515 from then on.
void CPlayerScreen::ShowTalksEnded() {
    if (CXButton* off = GetPageButton(0)) off->Enable(false);
    if (CXButton* make = GetPageButton(1)) {
        make->SetTextId(kExitScreenText);
        make->Enable(true);
        make->Redraw();
    }
    m_bTalksEnded = 1;
}
