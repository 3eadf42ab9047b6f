/*
 * Builds and runs a section hub page for subclasses that supply its advisor rules, sections, staff
 * group and tool-box button. SetUpHub creates the advisor panel, fills the staff list and makes
 * row 0's employee the advisor. ShowAdvisor draws that advisor's face and name, then fills the
 * panel from the inbox rule for his job kind, with the clubless notice first. Clicks on the staff
 * list change the advisor, double clicks open the person's page, and section commands open pages
 * through the parent screen manager. ShowAdvisor touches the panel only while it is alive, and
 * SetUpHub is where it is created.
 */
#include "screens/sectionhub.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/pagemenus.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/listcontrol.h"
#include "ui/xmessages.h"

using namespace platform::win;

namespace {

// SetUpHub writes this into each staff row's second data word, and a relayed double click passes
// it to OpenPersonPage as that row's mode.
constexpr int kEmployeeMode = 1;
constexpr unsigned kNoClubText = 58530;  // "You have no club.  The pages of a club of your own ..."

// Each kind of staff in a colour of its own, so the list reads at a glance.
uint32_t StaffRowColour(uint8_t kind) {
    switch (kind) {
        case CBasicEmployee::kHeadCoach: return platform::gfx::RGB(255, 214, 64);
        case CBasicEmployee::kHeadPhysio: return platform::gfx::RGB(255, 128, 120);
        case CBasicEmployee::kScout: return platform::gfx::RGB(120, 230, 140);
        case CBasicEmployee::kYouthCoach: return platform::gfx::RGB(110, 210, 255);
        case CBasicEmployee::kAssistantManager: return platform::gfx::RGB(236, 236, 244);
        default: return platform::gfx::RGB(200, 200, 210);
    }
}

}  // namespace

// A missing world or current manager counts as unemployed, which greys the club-only sections and
// keeps the employee menu from showing.
bool HubManagerEmployed() {
    CWorldData* w = GetWorldData();
    CManager* m = w ? w->GetCurrentManager() : nullptr;
    return m && m->IsEmployed();
}

// The count and the copy grow even when the panel is null or closed, so AskRule's tests and the
// hub's saved lines do not depend on the panel.
void HubPanelLines::AddLine(const std::string& line) {
    ++m_nLines;
    m_Lines.push_back(line);
    if (m_pPanel && m_pPanel->IsAlive()) m_pPanel->AddLine(line);
}

// Only a false answer from the first ask stores the placeholder; the second ask's answer is not
// checked.
void CSectionHub::AskFallback(CHumanManager& user, const HubAdvisorText& fallback, CMessageLines& lines) {
    if (user.GetMessages(fallback.code, fallback.textId, lines)) return;
    user.AddMessage(fallback.code, "", "", "", -1);
    user.GetMessages(fallback.code, fallback.textId, lines);
}

// Example: groups {A, B} then {C}, fallback code 190. A and B are both asked even if A already
// gave a line, because the count is tested only between groups; if they gave lines, C is skipped
// and the result is true. Otherwise C is asked, and failing that AskFallback runs for 190. With
// fallback code 0 the result is false. Lines already in `lines` before the call count too.
bool CSectionHub::AskRule(CHumanManager& user, const HubAdvisorRule& rule, HubPanelLines& lines) {
    for (size_t g = 0; g < rule.groups.size(); ++g) {
        if (g > 0 && lines.Count() > 0) break;
        for (const HubAdvisorText& t : rule.groups[g]) user.GetMessages(t.code, t.textId, lines);
    }
    if (lines.Count() > 0) return true;
    if (rule.fallback.code == 0) return false;
    AskFallback(user, rule.fallback, lines);
    return true;
}

CListControl* CSectionHub::GetStaffList() {
    if (!IsHubPage() || GetListCount() < 1) return nullptr;
    return &GetList(0);
}

// The first label whose window rectangle starts exactly at kNameX, kNameY; a label placed anywhere
// else is not found.
CXStatic* CSectionHub::GetAdvisorLabel() {
    if (!IsHubPage()) return nullptr;
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (r.left == kNameX && r.top == kNameY) return &GetLabel(i);
    }
    return nullptr;
}

void CSectionHub::SetUpHub() {
    m_AdvisorPanel.Create("", WS_CHILD | WS_VISIBLE, kPanelRect, this, kPanelId, "Arial Narrow", 21,
                          platform::gfx::RGB(255, 255, 255), 0, 0);
    m_pAdvisor = nullptr;
    CListControl* list = GetStaffList();
    if (!list) return;
    list->m_bSelectable = 1;
    list->ResetContent();
    CWorldData* world = GetWorldData();
    const bool employed = HubManagerEmployed();
    // The club's staff group appears only while the manager is employed; the user's own staff also
    // join while unemployed when ListsOwnStaffAlways says so.
    if (world && employed)
        if (CClub* club = world->GetCurrentClub()) club->FillEmployeeGroupList(*list, StaffGroup());
    if (world && (employed || ListsOwnStaffAlways()))
        if (CHumanManager* user = world->GetCurrentUser()) user->FillStaffList(*list, StaffGroup());
    // Every row's item data is read as an employee, so both fill calls are relied on to store
    // employee pointers; a row with zero data keeps its default colour.
    for (int r = 0; r < list->GetRowCount(); ++r) {
        list->SetRowData2(r, kEmployeeMode);
        if (const auto* e = reinterpret_cast<const CEmployee*>(list->GetItemData(r)))
            list->SetRowColour(r, StaffRowColour(e->m_JobKind));
    }
    // An empty list leaves no advisor, so ShowAdvisor draws no face and asks no rule.
    if (list->GetRowCount() > 0) {
        list->SetSelection(0);
        m_pAdvisor = reinterpret_cast<CEmployee*>(list->GetItemData(0));
    }
}

void CSectionHub::ShowAdvisor() {
    m_AdvisorLines.clear();
    if (m_pAdvisor) {
        const CFace& f = m_pAdvisor->Person().GetFace();
        AddFaceOverlay(0, false, kFaceX, kFaceY, f.Race(), f.Colour(), f.Hair(), f.Eye(), f.Nose(), f.Chin(),
                       f.Mouth(), f.Beard(), -1);
        if (CXStatic* label = GetAdvisorLabel())
            label->SetText(platform::FormatMessageId(kNameFormat, {m_pAdvisor->GetName(), m_pAdvisor->GetJobTitle()}));
    }
    if (!m_AdvisorPanel.IsAlive()) return;
    m_AdvisorPanel.Clear();
    // The clubless notice goes in before the advisor's lines so it heads the panel.
    if (IsHubPage() && !HubManagerEmployed()) ShowClubless();
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    if (m_pAdvisor && user) {
        const auto& rules = AdvisorRules();
        auto rule = std::find_if(rules.begin(), rules.end(),
                                 [this](const HubAdvisorRule& r) { return r.jobKind == m_pAdvisor->m_JobKind; });
        if (rule != rules.end()) {
            HubPanelLines lines(&m_AdvisorPanel);
            // AskRule is false only when nothing was found and the rule's fallback code is 0, and
            // only then does the hub's own fallback run.
            if (!AskRule(*user, *rule, lines)) AdvisorFallback(*m_pAdvisor, *user, lines);
            m_AdvisorLines.insert(m_AdvisorLines.end(), lines.Lines().begin(), lines.Lines().end());
        }
    }
    m_AdvisorPanel.ScrollToTop();
    m_AdvisorPanel.Redraw();
    Repaint(0);
}

// A manager out of work: the section buttons that would open nothing for
// him are greyed, and the panel says why and where a job is found.
void CSectionHub::ShowClubless() {
    // Every button whose id matches a club-only section is disabled, duplicates included; the
    // notice is written only when at least one was.
    bool greyed = false;
    for (const HubSection& section : Sections()) {
        if (!section.needsClub) continue;
        for (int i = 0; i < GetButtonCount(); ++i)
            if (CXButton& b = GetButton(i); b.IsAlive() && b.Id() == section.command) {
                b.Enable(false);
                greyed = true;
            }
    }
    if (!greyed) return;
    m_AdvisorPanel.AddLine(platform::LoadString(kNoClubText));
    m_AdvisorLines.push_back(platform::LoadString(kNoClubText));
}

void CSectionHub::SelectAdvisor(CEmployee* e) {
    m_pAdvisor = e;
    ShowAdvisor();
}

// True for any of the hub's commands, even when nothing opens, so OnCommand does not pass such a
// command on to the base.
bool CSectionHub::OpenSection(uint32_t command) {
    const auto& sections = Sections();
    auto s = std::find_if(sections.begin(), sections.end(), [command](const HubSection& h) { return h.command == command; });
    if (s == sections.end()) return false;
    if (s->needsClub && !HubManagerEmployed()) return true;
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) {
        platform::Trace("CSectionHub: no screen manager to open a section\n");
        return true;
    }
    // Set before the page is made because a page reads g_nScreenId when it is built; the squad
    // hub's physio command, for example, sets 36 and makes a squad page that builds the injury
    // list.
    g_nScreenId = s->screen;
    manager->SetScreen(MakePage(s->kind), {.addToHistory = true, .enableToolBar = true});
    return true;
}

void CSectionHub::Show() {
    CScreensInfo::Show();
    if (!IsHubPage()) return;
    // State 2 marks the section's button as the one in use.
    if (Window* parent = Parent()) parent->Send(ui::kMsgButtonState, static_cast<uintptr_t>(ToolboxButton()), 2);
}

void CSectionHub::OnListClick(CListControl* list, int row, int column) {
    CScreensInfo::OnListClick(list, row, column);
    if (!IsHubPage() || list != GetStaffList() || row < 0 || row >= list->GetRowCount()) return;
    if (auto* e = reinterpret_cast<CEmployee*>(list->GetItemData(row))) SelectAdvisor(e);
}

void CSectionHub::OnLButtonDblClk(uint32_t flags, Point pt) {
    CScreensInfo::OnLButtonDblClk(flags, pt);
    CListControl* list = GetStaffList();
    // Only a double click the list passes back opens a page, and GetStaffList is null off a hub
    // page, so other pages stop here.
    if (!list || flags != ui::kRelayedFlags) return;
    const int row = list->GetPointerRow();
    if (row < 0 || row >= list->GetRowCount()) return;
    auto* e = reinterpret_cast<CEmployee*>(list->GetItemData(row));
    if (!e || e->IsContact()) return;
    if (auto* manager = dynamic_cast<CScreenManager*>(Parent()))
        manager->OpenPersonPage(reinterpret_cast<intptr_t>(e),
                                static_cast<intptr_t>(list->GetItemData2(row)));
}

void CSectionHub::OnHubRightPress(uint32_t flags, Point pt, int page) {
    const bool relayed = flags == ui::kRelayedFlags;
    if (!relayed) m_bHubMenuShown = 0;
    // The base first: a direct press on a list row comes back through it.
    if (!relayed) CScreensInfo::OnRButtonDown(flags, pt);
    // Set by a relayed call made while the base handled this press, the flag means a menu is
    // already up.
    if (!relayed && m_bHubMenuShown) return;
    m_bHubMenuShown = 1;
    uintptr_t employee = 0;
    // Zero row data, or any press while unemployed, gives the menu of `page` instead.
    if (IsHubPage() && HitTestListRow(pt.x, pt.y) >= 0 && HubManagerEmployed()) employee = GetListRowData(pt.x, pt.y);
    if (employee) ShowContextMenu(kEmployeeMenuCode, pt.x, pt.y, employee);
    else ShowContextMenu(page, pt.x, pt.y, 0);
    if (relayed) CScreensInfo::OnRButtonDown(flags, pt);
}

bool CSectionHub::OnCommand(uint32_t id, uint32_t code, Window* control) {
    if (IsHubPage() && OpenSection(id)) return true;
    return CScreensInfo::OnCommand(id, code, control);
}
