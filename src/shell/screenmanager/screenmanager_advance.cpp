// Making the game move on: half a week at a time, or on to the next day a
// human manager's club plays. The only place where the user makes time pass.
#include "platform/scoped.h"
#include "platform/window/ui.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/xtoolbar.h"

using namespace platform::win;

namespace {

constexpr int kTeamSelectionScreen = 4;

// Whether the current user's manager has a match on the clock's date.
bool AdvanceCurrentUserPlays(CWorldData& w) {
    CManager* m = w.GetCurrentManager();
    CFixtureInfo info;
    return m && m->FindMatchOn(w.GetMatchDay(), info);
}

// Every user slot's messages go, as a day is about to run.
void AdvanceClearMessages(CWorldData& w) {
    for (int i = 0; i < CUserList::kSlots; ++i)
        if (CHumanManager* h = w.GetUserList().GetAt(i); h && h->HasManager()) h->ClearMessages();
}

// Whether the current user's manager holds a job.
bool AdvanceUserEmployed(CWorldData& w) {
    const CManager* m = w.GetCurrentManager();
    return m && m->IsEmployed();
}

constexpr uint32_t kManagerSection = 19410;

CMainFrame* AdvanceFrame() { return dynamic_cast<CMainFrame*>(Ui::Get().MainWindow()); }

void AdvanceEndWaitCursor() {
    while (Ui::Get().WaitCursorShown()) Ui::Get().EndWaitCursor();
}

}  // namespace

int CScreenManager::FindUnreadyUser(bool needsMatch) {
    CWorldData* w = GetWorldData();
    if (!w) return -1;
    for (int i = 0; i < CUserList::kSlots; ++i) {
        if (!w->SetCurrentUser(i)) continue;
        CHumanManager* h = w->GetCurrentUser();
        if (!h || h->CheckTeamReady()) continue;
        if (needsMatch && !AdvanceCurrentUserPlays(*w)) continue;
        return i;
    }
    return -1;
}

void CScreenManager::OpenTeamSelectionFor() {
    if (CMainFrame* frame = AdvanceFrame()) frame->UpdateStatusBar();
    AdvanceEndWaitCursor();
    OpenPage(PageClass::SquadSelect, kTeamSelectionScreen, true, true);
}

void CScreenManager::MoveHalfWeekAhead() {
    CWorldData* w = GetWorldData();
    CBrixholmView* view = GetView();
    if (!w) return;
    const bool employed = AdvanceUserEmployed(*w);
    if (view) view->SetAllToolBarButtons(false);
    Ui::Get().BeginWaitCursor();
    w->SetCurrentUserByManager(-1);
    if (FindUnreadyUser(true) >= 0) {
        // The current user is the one whose team must be made ready.
        OpenTeamSelectionFor();
        return;
    }
    w->ResetCurrentUser();
    g_bNewspaperRefresh = 1;
    AdvanceClearMessages(*w);
    const uint8_t matchBefore = g_bHumanMatchToday;
    if (CMainFrame* frame = AdvanceFrame()) frame->ResizeTo800x600();
    RunDayStep([w] { w->ProcessDay(1, 0); });
    if (view && g_bHumanMatchToday != matchBefore) view->ShowMatchDayButtons();
    SetTreeMode(0);
    AdvanceEndWaitCursor();
    if (!w->HasHumanManager())
        StartNewGame();
    else if (!LandOutOfWork(employed))
        Send(WM_COMMAND, kCommandNewspaper, 0);
}

// A manager who lost his job in the days just run goes on from the manager's
// page, where the job agency speaks to him and Manager Vacancies opens: his
// club's pages would show nothing.
void CScreenManager::RunDayStep(const std::function<void()>& step) {
    {
        // Counted down however the step ends: a step that threw must not
        // hold the tool bar for good.
        const platform::ScopedChange running([this] { ++m_nDayStepsRunning; }, [this] { --m_nDayStepsRunning; });
        step();
    }
    if (CBrixholmView* view = GetView())
        if (CXToolBar* bar = view->GetToolBar()) bar->Invalidate(false);
}

bool CScreenManager::LandOutOfWork(bool wasEmployed) {
    CWorldData* w = GetWorldData();
    if (!w || !wasEmployed || AdvanceUserEmployed(*w)) return false;
    OnToolboxCommand(kManagerSection);
    return true;
}

void CScreenManager::SkipToNextMatchDate() {
    CWorldData* w = GetWorldData();
    CBrixholmView* view = GetView();
    if (!w) return;
    const bool employed = AdvanceUserEmployed(*w);
    g_bNewspaperRefresh = 1;
    if (!g_bHumanMatchToday) {
        if (view) view->SetAllToolBarButtons(false);
        Ui::Get().BeginWaitCursor();
        RunDayStep([w] { w->Continue(); });
    } else {
        if (view) view->SetAllToolBarButtons(false);
        Ui::Get().BeginWaitCursor();
        w->SetCurrentUserByManager(-1);
        if (FindUnreadyUser(false) >= 0) {
            g_bNewspaperRefresh = 0;
            OpenTeamSelectionFor();
            return;
        }
        w->ResetCurrentUser();
        AdvanceClearMessages(*w);
        const uint8_t matchBefore = g_bHumanMatchToday;
        RunDayStep([w] { w->ProcessDay(0, 1); });
        if (view && g_bHumanMatchToday != matchBefore) view->ShowMatchDayButtons();
    }
    SetTreeMode(0);
    RedrawTree();
    AdvanceEndWaitCursor();
    if (!w->HasHumanManager())
        StartNewGame();
    else
        LandOutOfWork(employed);
}
