/*
 * Serves the manager section's pages from one class, chosen by g_nScreenId when it is constructed:
 * the hub, Manager of the Month, Honours and Manager Vacancies. The constructor records the page
 * and the current division. Initialise builds the controls and then either sets up the hub or
 * hides the no-data label, and Refresh fills the month or honours list. A tree selection can
 * retarget the month page to a division or the vacancies page to a club. Commands from the hub's
 * buttons and from the menu both resolve through Sections() and open a new page via the screen
 * manager.
 */
#include "screens/manager/managerscreen.h"

#include <algorithm>

#include "platform/stringtable.h"
#include "screens/competitions/infopagemenus.h"
#include "screens/pages.h"
#include "shell/pagemenus.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

using namespace platform::win;

namespace {

constexpr unsigned kMgrNoData = 735;
// Screen ids written to g_nScreenId before the profile and ratings pages are made from Sections().
constexpr int kMgrProfileScreen = 95, kMgrRatingsScreen = 8;
// Tree level at which a selected row counts as a division for the month page.
constexpr int kMgrDivisionLevel = 3;

CScreen* MakeManagerScreen() { return new CManagerScreen(); }

}  // namespace

// The page comes from g_nScreenId, so callers must set that global before construction, as
// OnCommand does. Without world data the division stays null and the month page shows an empty
// heading.
CManagerScreen::CManagerScreen() : m_nPage(g_nScreenId) {
    SetBackground("gfx\\backgrounds\\100.bmp");
    SetTitle(platform::LoadString(21600));
    CWorldData* world = GetWorldData();
    m_pDivision = world ? world->GetCurrentDivision() : nullptr;
}

PageFactory CManagerScreen::GetPageFactory() const { return &MakeManagerScreen; }

void RegisterManagerScreen() { RegisterPageFactory(PageClass::Manager, &MakeManagerScreen); }

// Only a VacancyPageParams alternative sets the club; any other alternative leaves it unchanged. A
// non-null club makes IsModelCall true.
void CManagerScreen::SetPageParams(const PageParams& params) {
    if (const auto* p = std::get_if<VacancyPageParams>(&params)) m_pVacancyClub = p->club;
}

const std::vector<HubAdvisorRule>& CManagerScreen::AdvisorRules() const {
    // Built once, on the first call, by an immediately invoked lambda.
    static const std::vector<HubAdvisorRule> kRules = [] {
        std::vector<HubAdvisorRule> rules;
        HubAdvisorRule bank{kBankManager, {{}}, {}};
        // Codes 48 to 53 map to consecutive strings; for example c = 50 gives 32961 + 2 = 32963.
        // The doctor's loop does the same for 54 to 59 from 32967.
        for (int c = 48; c <= 53; ++c) bank.groups[0].push_back({static_cast<uint8_t>(c), 32961u + unsigned(c - 48)});
        bank.groups[0].push_back({200, 33219});
        bank.groups[0].push_back({198, 33219});
        rules.push_back(bank);
        HubAdvisorRule doctor{kDoctor, {{}}, {}};
        for (int c = 54; c <= 59; ++c) doctor.groups[0].push_back({static_cast<uint8_t>(c), 32967u + unsigned(c - 54)});
        doctor.groups[0].push_back({200, 33220});
        doctor.groups[0].push_back({198, 33220});
        rules.push_back(doctor);
        rules.push_back({kJobAgency, {{{147, 33181}}}, {238, 33310}});
        return rules;
    }();
    return kRules;
}

const std::vector<HubSection>& CManagerScreen::Sections() const {
    // A manager's own pages open with a club or without one.
    static const std::vector<HubSection> kSections = {
        {kProfile, PageClass::ManProf, kMgrProfileScreen, false}, {kMonth, PageClass::Manager, kMonthPage, false},
        {kHonours, PageClass::Manager, kHonoursPage, false},      {kRatings, PageClass::Stats, kMgrRatingsScreen, false},
        {kVacancies, PageClass::Manager, kVacanciesPage, false},
    };
    return kSections;
}

// Null when the parent is not a CScreenManager; every caller checks for this.
CScreenManager* CManagerScreen::PageManager() const { return dynamic_cast<CScreenManager*>(Parent()); }

// Labels are found by exact window position. The first live label whose left and top match is
// returned, otherwise null.
CXStatic* CManagerScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (GetLabel(i).IsAlive() && r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

CListControl* CManagerScreen::GetPageList() {
    // The first list exists only on the month and honours pages, and only if the screen built at
    // least one list.
    return (m_nPage == kMonthPage || m_nPage == kHonoursPage) && GetListCount() > 0 ? &GetList(0) : nullptr;
}
CXStatic* CManagerScreen::GetHeading() { return FindLabel(30, 61); }
CXStatic* CManagerScreen::GetNoDataLabel() { return FindLabel(0, 244); }

bool CManagerScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    // A missing hot spot still returns true, with text left untouched.
    if (!spot) return true;
    // "Raise Offer" and "Exit Screen" stand on buttons made as "Approach"
    // and "Accept": the tip names what the button does now.
    const CXButton* b = m_nPage == kVacanciesPage ? GetVacancyButton(spot->Id()) : nullptr;
    text = b ? b->Text() : platform::LoadString(spot->Id());
    // Keeps only what follows the first newline, so "A\nB" becomes "B". Text without a newline is
    // kept whole.
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

void CManagerScreen::Initialise() {
    BuildScreen(m_nPage);
    // The hub returns before the no-data label is touched.
    if (m_nPage == kHubPage) {
        SetUpHub();
        return;
    }
    if (CXStatic* none = GetNoDataLabel()) none->Show(false);
    if (m_nPage == kVacanciesPage) SetUpVacancies();
}

void CManagerScreen::Refresh() {
    switch (m_nPage) {
        // The hub repaints through its advisor and skips the Repaint below.
        case kHubPage: ShowAdvisor(); return;
        case kMonthPage:
            if (m_pDivision) ShowContextPicture(kContextDivision, reinterpret_cast<uintptr_t>(m_pDivision), true, 0);
            FillMonthPage();
            break;
        case kHonoursPage: FillHonoursPage(); break;
        default: break;
    }
    Repaint(0);
}

// The list and the label are shown exclusively. The label's text is reloaded on every call.
void CManagerScreen::ShowListOrNoData(bool hasRows) {
    CListControl* list = GetPageList();
    if (list) {
        list->Show(hasRows);
        list->Redraw();
    }
    if (CXStatic* none = GetNoDataLabel()) {
        none->SetText(platform::LoadString(kMgrNoData));
        none->Show(!hasRows);
    }
}

void CManagerScreen::FillMonthPage() {
    CListControl* list = GetPageList();
    // The heading is set even when there is no list to fill.
    if (CXStatic* h = GetHeading()) h->SetText(m_pDivision ? std::string(m_pDivision->GetName()) : std::string());
    if (!list) return;
    list->ResetContent();
    if (m_pDivision) m_pDivision->FillManagerOfTheMonthList(*list);
    ShowListOrNoData(list->GetRowCount() > 0);
}

void CManagerScreen::FillHonoursPage() {
    CListControl* list = GetPageList();
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    if (CXStatic* h = GetHeading()) h->SetText(user ? user->GetManagerName() : std::string());
    // The face is drawn at (30, 100) only when there is both a current user and a current manager.
    if (user)
        if (const CManager* m = world->GetCurrentManager()) {
            const CFace& f = m->Person().GetFace();
            BuildFaceSurface(30, 100, 0, f.Race(), f.Colour(), f.Hair(), f.Eye(), f.Nose(), f.Chin(), f.Mouth(),
                             f.Beard(), -1);
        }
    if (!list) return;
    list->ResetContent();
    if (user) user->GetHonours().FillListControl(*list);
    ShowListOrNoData(list->GetRowCount() > 0);
}

void CManagerScreen::OnTreeSelect(const TreeNotice* item) {
    // The tree's refreshes and its world and federation rows change nothing.
    if (!item || item->word != 0 || item->level < 2) return;
    CScreensInfo::OnTreeSelect(item);
    if (m_nPage == kMonthPage && item->level == kMgrDivisionLevel && item->kind != kTreeKindCompetition && item->data) {
        m_pDivision = reinterpret_cast<CDivision*>(item->data);
        ShowContextPicture(kContextDivision, item->data, true, 0);
        FillMonthPage();
        Repaint(0);
    }
    if (m_nPage == kVacanciesPage && item->level == kContextClub && item->kind != kTreeKindCompetition && item->data) {
        auto* club = reinterpret_cast<CClub*>(item->data);
        CWorldData* world = GetWorldData();
        CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
        // Picking the user's own club while employed goes to OwnClubPicked, unless model code is
        // waiting. Every other case selects the club as a vacancy.
        if (!IsModelCall() && user && user->IsEmployed() && user->GetClub() == club)
            OwnClubPicked();
        else
            SelectVacancyClub(club);
    }
}

void CManagerScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // The hub asks for the employee menu and other pages ask for none. The lambda lets the helper
    // fall back to the base handler.
    PressForPageMenu(*this, flags, pt, m_nPage, m_nPage == kHubPage ? kEmployeeMenuCode : kNoRowMenu, m_bMenuShown,
                     [&] { CScreensInfo::OnRButtonDown(flags, pt); });
}

bool CManagerScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    // These three ids count as vacancy buttons only on page 116. On other pages they fall through
    // to the section lookup and then to the base class.
    if (m_nPage == kVacanciesPage && (id == kApproach || id == kReject || id == kAccept)) {
        if (id == kApproach)
            Approach();
        else if (id == kReject)
            Reject();
        else
            Accept();
        return true;
    }
    // The menu's commands open the same pages as the hub's buttons.
    uint32_t section = id;
    if (id == kProfileMenu) section = kProfile;
    if (id == kMonthMenu) section = kMonth;
    if (id == kHonoursMenu) section = kHonours;
    if (id == kRatingsMenu) section = kRatings;
    if (id == kVacanciesMenu) section = kVacancies;
    for (const HubSection& s : Sections())
        if (s.command == section) {
            if (CScreenManager* m = PageManager()) {
                // Set before MakePage because the new page's constructor reads it. The command
                // counts as handled even when there is no screen manager.
                g_nScreenId = s.screen;
                m->SetScreen(MakePage(s.kind), {.addToHistory = true, .enableToolBar = true});
            }
            return true;
        }
    return CSectionHub::OnCommand(id, code, control);
}

void CManagerScreen::Close() {
    // History is marked only for the month page and only when the manager is not off history. A
    // selection kind of 255 is stored as 0.
    if (CScreenManager* m = PageManager(); m && m_nPage == kMonthPage && !m->IsOffHistory())
        m->MarkHistoryEntry(static_cast<intptr_t>(g_nTreeSelectionData),
                            static_cast<uint8_t>(g_nTreeSelectionKind == 255 ? 0 : g_nTreeSelectionKind));
    // Vacancy talks are closed before the base Close runs.
    if (m_nPage == kVacanciesPage) CloseVacancies();
    CSectionHub::Close();
}

int CManagerScreen::GetHistoryParams(HistoryState* block) {
    // Hands back the stored block unchanged and always returns 0. A null block is ignored.
    if (block) *block = m_HistoryBlock;
    return 0;
}

void CManagerScreen::SetHistoryParams(const HistoryState* block) {
    if (block) m_HistoryBlock = *block;
}
