/*
 * Owns the single page on display and swaps it in SetScreen. The old page is dropped, handing its
 * pictures to the new one; the new page is created and initialised, optionally recorded in the
 * history, the tool bar is set, and the page is wiped in over the previous picture. Pages are made
 * through factories registered per page class, falling back to a plain table page. Going back in
 * the history rebuilds a page from its entry's factory and state. Progress, match and summary
 * pages, and list selections read from the page on display, go through here as well.
 */
#include "shell/screenmanager/screenmanager.h"

#include <array>
#include <utility>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/ambient.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screensinfo.h"
#include "shell/setupstate.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/userport.h"
#include "ui/listcontrol.h"
#include "ui/xmenu.h"
#include "ui/xmessages.h"
#include "ui/xtoolbar.h"

using namespace platform::win;

namespace {

// Indexed by PageClass; an empty slot falls back to MakePlainPage.
std::array<PageFactory, static_cast<size_t>(PageClass::Count)> g_factories{};
MatchPageFactory g_matchFactory = nullptr;

CScreen* MakePlainPage();

// The page that stands in for a page class not registered: the table's
// caption, background and rows.
class CTablePage : public CScreensInfo {
public:
    // Builds from the global screen id, so that id must be set before the page is initialised.
    void Initialise() override { BuildScreen(g_nScreenId); }
    PageFactory GetPageFactory() const override { return &MakePlainPage; }
};

CScreen* MakePlainPage() { return new CTablePage(); }

constexpr int kBackButton = 10;
constexpr int kForwardButton = 15;
constexpr int kManagerSelectionButton = 16;
constexpr int kProgressScreen = 114;
constexpr int kNewGameScreen = 91;
constexpr int kMatchScreen = 64;
constexpr int kMatchSummaryScreen = 16;
constexpr int kJobCentreScreen = 38;
constexpr int kRefereeTablesScreen = 87;
constexpr unsigned kNewGameText = 786;

// While the view is modal-busy, Back is re-enabled for every screen except these.
bool KeepsBackDisabled(int screen) { return screen == 60 || screen == 62 || screen == 116 || screen == 23; }

}  // namespace

void RegisterPageFactory(PageClass kind, PageFactory factory) {
    // Kinds outside the table are ignored.
    if (kind < PageClass::Count) g_factories[static_cast<size_t>(kind)] = factory;
}

PageFactory GetPageFactory(PageClass kind) {
    // Never null: an out-of-range or unregistered kind gets the plain page's factory.
    PageFactory f = kind < PageClass::Count ? g_factories[static_cast<size_t>(kind)] : nullptr;
    return f ? f : &MakePlainPage;
}

// The page made here is meant for SetScreen, which keeps it as m_pCurrent and deletes it when it
// is replaced.
CScreen* MakePage(PageClass kind) { return GetPageFactory(kind)(); }

void RegisterMatchPageFactory(MatchPageFactory factory) { g_matchFactory = factory; }

CScreenManager::CScreenManager() {
    // The query captures this, so the destructor removes it before the manager goes.
    SetHelpModesQuery([this](HelpModes& modes) {
        if (!m_pCurrent) return false;
        m_pCurrent->GetHelpModes(modes);
        return true;
    });
    SetClubCommandsQuery([] {
        CWorldData* world = GetWorldData();
        CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
        return user && user->HasManager() && user->IsEmployed();
    });
}

CScreenManager::~CScreenManager() {
    // Both queries are removed first, so neither can reach the manager or its page while they are
    // torn down.
    SetHelpModesQuery(nullptr);
    SetClubCommandsQuery(nullptr);
    if (m_pCurrent) {
        if (m_pCurrent->IsAlive()) {
            m_pCurrent->Close();
            m_pCurrent->platform::win::Window::Show(false);
            m_pCurrent->Destroy();
        }
        delete m_pCurrent;
        m_pCurrent = nullptr;
    }
}

bool CScreenManager::Create(Window* parent, const Rect& rect) {
    return Window::Create(parent, rect, WS_CHILD | WS_VISIBLE, 0, "ScreenManager");
}

CBrixholmView* CScreenManager::GetView() const { return dynamic_cast<CBrixholmView*>(Parent()); }

void CScreenManager::OnPaint(const PaintContext& pc) { pc.Fill(ClientRect(), 0); }

std::vector<platform::gfx::Surface> CScreenManager::DropCurrentPage() {
    std::vector<platform::gfx::Surface> pictures;
    if (!m_pCurrent) return pictures;
    CScreen* old = m_pCurrent;
    // Cleared before the old page is closed, so nothing run during the close finds it current.
    m_pCurrent = nullptr;
    // Hidden and closed now; destroyed and deleted once no handler of it
    // runs, since the switch may come from the old page's own button (a
    // closed page draws in none of its pictures, which are the next page's).
    old->platform::win::Window::Show(false);
    old->GiveUpPictures(pictures);
    old->Close();
    // A page still alive is deleted later; one already gone is deleted at once.
    if (old->IsAlive())
        old->DeleteLater();
    else
        delete old;
    return pictures;
}

// On a null page nothing happens and the result is false; otherwise the result is true. The copy
// of the old picture, the redraw freeze and the wait cursor all wrap the swap.
bool CScreenManager::SetScreen(CScreen* page, const PageShow& show) {
    if (!page) return false;
    const auto [create, addToHistory, fullPage, enableToolBar, fromHistory] = show;
    Ui& ui = Ui::Get();
    CBrixholmView* view = GetView();
    ui.BeginWaitCursor();
    // What the window shows now stays until the wipe brings the new page in.
    // Taken from the member rather than referred to, so that a page change
    // nested in this one (a page's making may open another) cannot draw over
    // it; a same-size copy keeps the memory of the last change.
    const Picture* shown = ui.MainPicture();
    Picture before = std::move(m_WipeFrom);
    Picture incoming = std::move(m_WipeTo);
    // The outgoing picture is kept only while fading is on; otherwise the wipe starts from an
    // empty picture.
    if (shown && g_bFade)
        before = *shown;
    else
        before = Picture{};
    // Redraw stays off until the page is ready, just before it is shown.
    if (view) view->SetRedraw(false);
    std::vector<platform::gfx::Surface> pictures = DropCurrentPage();
    m_pCurrent = page;
    // Keeps what KeepPageThrough needs to rebuild the page. Taking m_NextParams and resetting it
    // means parameters given by GiveParams apply to this change only.
    m_Shown = {g_nScreenId, page->GetPageFactory(), std::exchange(m_NextParams, PageParams{}), fullPage,
               enableToolBar};
    g_nCurrentScreen = g_nScreenId;
    if (view) view->SetTreeMarkLevel(2);
    // Without create, the page is expected to exist already, and the old page's pictures are
    // dropped with the vector.
    if (create) {
        page->TakeOverPictures(std::move(pictures));
        page->Create(this);
        page->Initialise();
        page->DropSparePictures();
    }
    page->Refresh();
    if (view) view->SetFullPage(fullPage ? 1 : 0);
    if (addToHistory) {
        HistoryState state;
        // The state is read after Initialise and Refresh have run on the page.
        page->GetHistoryParams(&state);
        m_History.AddHistoryEntry(page->GetTitle(), page->GetPageFactory(), state, g_nScreenId,
                                  GetCommandForScreen(g_nScreenId));
    }
    // Set only when the page neither came from the history nor was recorded.
    m_bOffHistory = fromHistory ? 0 : (addToHistory ? 0 : 1);
    if (view) {
        view->SetAllToolBarButtons(enableToolBar);
        if (enableToolBar) {
            // Forward is enabled while the current entry is not the last; Back is enabled while it
            // is not the first.
            view->SetToolBarButton(kForwardButton, m_History.GetCurrent() < m_History.GetCount() - 1);
            view->SetToolBarButton(kBackButton, m_History.GetCurrent() > 0);
        }
        // Applies even when the tool bar was disabled for this page.
        if (view->ModalBusy() && !KeepsBackDisabled(g_nScreenId)) view->SetToolBarButton(kBackButton, true);
    }
    // Cleared on every change; NoteHumanMatchToday runs afterwards only while a game is in
    // progress.
    g_bHumanMatchToday = 0;
    if (g_bGameInProgress) {
        CWorldData* world = GetWorldData();
        if (world) {
            if (world->GetHumanManagerCount() < 2 && view) view->SetToolBarButton(kManagerSelectionButton, false);
            world->NoteHumanMatchToday();
        }
    }
    if (view) {
        view->ShowMatchDayButtons();
        view->HideTreeTitleTip();
    }
    page->Enable();
    page->RepaintHidden();
    if (view) view->SetRedraw(true);
    page->Show();
    if (view) view->RedrawChildren();
    int wipe = Random(8);
    // Any result outside 1 to 8 becomes wipe 1.
    if (wipe < 1 || wipe > 8) wipe = 1;
    page->WipeInOver(before, incoming, wipe);
    // The buffers go back into the members for the next change to reuse.
    m_WipeFrom = std::move(before);
    m_WipeTo = std::move(incoming);
    ui.SetFocus(page);
    // The new page is on screen before a change of ambient set blocks.
    CompleteAmbientChange(page);
    // The progress page keeps its wait cursor; every other page ends all nested ones.
    if (g_nScreenId != kProgressScreen)
        while (ui.WaitCursorShown()) ui.EndWaitCursor();
    return true;
}

void CScreenManager::ShowHistoryEntry(int index) {
    const HistoryEntry* e = m_History.GetAt(index);
    if (!e) return;
    // Copied because the pointer points into the history's vector.
    const HistoryEntry entry = *e;
    g_nScreenId = entry.screenId;
    CScreen* page = (entry.factory ? entry.factory : &MakePlainPage)();
    page->SetHistoryParams(&entry.state);
    if (entry.valueSet == 1) {
        page->m_bHistoryValueSet = 1;
        page->m_nHistoryValue = entry.value;
        page->m_nHistorySubValue = entry.subValue;
    }
    if (!entry.time.IsUnset()) page->m_HistoryTime = entry.time;
    // Set before SetScreen, so the Back and Forward buttons reflect the restored index.
    m_History.SetCurrent(index);
    CBrixholmView* view = GetView();
    const bool modal = view && view->ModalBusy();
    // The entry is not recorded again, and the tool bar stays off while the view is modal-busy.
    SetScreen(page, {.enableToolBar = !modal, .fromHistory = true});
}

// Steps n entries back. For example, current 3 and n 2 show entry 1. At entry 0 only screen 6
// proceeds, and it then succeeds only through the off-history case.
bool CScreenManager::GoBack(int n) {
    const int i = m_History.GetCurrent();
    if (i > 0 && n > i) return false;
    if (i == 0 && g_nScreenId != 6) return false;
    // The page on display was not recorded, so one step back shows the current recorded entry
    // itself.
    if (m_bOffHistory && n < 2) {
        // The page left was not recorded: Back returns to the recorded one.
        if (!m_History.GetAt(i)) return false;
        ShowHistoryEntry(i);
        return true;
    }
    if (!m_History.GetAt(i - n)) return false;
    ShowHistoryEntry(i - n);
    return true;
}

// Disables Forward once the current entry is the last. When the current entry was removed, marking
// the page off-history lets one Back show the new current entry.
bool CScreenManager::RemoveHistoryEntries(const HistoryState& person, bool wholeList) {
    const bool again = m_History.RemoveHistoryEntries(person, wholeList);
    if (CBrixholmView* view = GetView())
        if (m_History.GetCurrent() >= m_History.GetCount() - 1) view->SetToolBarButton(kForwardButton, false);
    if (again) m_bOffHistory = 1;
    return again;
}

int CScreenManager::GetCommandForScreen(int id) {
    struct Pair {
        int screen, command;
    };
    static constexpr Pair kTable[] = {
        {1, 32813},  {2, 32838},   {4, 32778},  {6, 32790},  {7, 32809},  {8, 32777},  {9, 32801},  {10, 32825},
        {13, 32834}, {17, 32782},  {18, 32814}, {21, 32810}, {24, 32805}, {25, 32812}, {26, 32796}, {28, 32783},
        {32, 32817}, {33, 32818},  {34, 32802}, {35, 32797}, {36, 32798}, {37, 33217}, {38, 32781}, {40, 32799},
        {42, 32819}, {43, 32826},  {45, 32791}, {47, 32806}, {49, 32820}, {53, 32839}, {60, 20444}, {70, 32792},
        {71, 32803}, {72, 32804},  {75, 32816}, {77, 32821}, {78, 32822}, {80, 32977}, {84, 32831}, {86, 32788},
        {87, 32828}, {88, 32829},  {89, 32808}, {91, 32823}, {92, 32824}, {93, 32807}, {94, 32800}, {96, 20445},
        {110, 20446}, {111, 32837}, {113, 32840}, {116, 32841}, {117, 32859}, {118, 32891}, {119, 33218},
    };
    // Screens 99 to 107 map to consecutive commands; for example, 101 gives 19412. Any other id is
    // looked up in the table, and an id not in it gives -1.
    if (id >= 99 && id <= 107) return 19410 + (id - 99);
    for (const Pair& p : kTable)
        if (p.screen == id) return p.command;
    return -1;
}

void CScreenManager::OpenPage(PageClass kind, int screen, bool record, bool enableToolBar, const PageParams& params) {
    g_nScreenId = screen;
    CScreen* page = MakePage(kind);
    // Goes both to the page and to m_NextParams, so m_Shown keeps them for a later rebuild.
    GiveParams(page, params);
    SetScreen(page, {.addToHistory = record, .enableToolBar = enableToolBar});
}

void CScreenManager::OpenScreenById(int id, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    PersonPageParams person;
    person.subject = reinterpret_cast<void*>(a);
    person.value = b;
    switch (id) {
        case 62:
            // The fourth value is the sell-on already agreed.
            person.value = 0;
            person.amount = MoneyOfWord(b);
            // Only the low byte of c is used.
            person.kind = static_cast<int>(c & 0xFF);
            person.sellOn = static_cast<uint8_t>(d);
            OpenPage(PageClass::Player, id, false, false, person);
            break;
        case 23:
            person.value = 0;
            person.amount = MoneyOfWord(b);
            person.sellOn = static_cast<uint8_t>(c);
            person.club = d;
            OpenPage(PageClass::Player, id, false, false, person);
            break;
        case 60:
            // The second word is the subject's kind.
            person.kind = static_cast<int>(b);
            OpenPage(PageClass::Player, id, false, false, person);
            break;
        case 116:
            OpenPage(PageClass::Manager, id, false, false, VacancyPageParams{reinterpret_cast<void*>(a)});
            break;
        // 32778 is the command the table pairs with screen 4; it opens the squad selection as
        // screen 4 and records it.
        case 32778:
            g_nScreenId = 4;
            SetScreen(MakePage(PageClass::SquadSelect), {.addToHistory = true});
            break;
        // Any other id opens nothing.
        default:
            break;
    }
}

void CScreenManager::OpenPersonPage(intptr_t subject, intptr_t kind) {
    PersonPageParams person;
    person.subject = reinterpret_cast<void*>(subject);
    person.value = kind;
    // The kind is stored both as the value and as the kind. The page is recorded and the tool bar
    // enabled.
    person.kind = static_cast<int>(kind);
    OpenPage(PageClass::Player, 60, true, true, person);
}

// Shows a progress page, clears the world in two reported steps, resets the user, history and
// setup choices, then shows the title page as screen 91.
void CScreenManager::StartNewGame() {
    g_bGameInProgress = 0;
    if (auto* frame = dynamic_cast<CMainFrame*>(Ui::Get().MainWindow())) frame->ResetStatusBar();
    ProgressPageParams progress;
    progress.caption = 13;
    progress.textId = kNewGameText;
    progress.text = platform::LoadString(kNewGameText);
    progress.flag = 1;
    g_nScreenId = kProgressScreen;
    CScreen* page = MakePage(PageClass::Title);
    page->SetPageParams(progress);
    SetScreen(page, {});
    ProgressPage* bar = dynamic_cast<ProgressPage*>(page);
    if (bar) {
        bar->DrawProgress();
        bar->SetProgress(0, 2);
    }
    if (CWorldData* world = GetWorldData()) world->ClearGame();
    // The second step is drawn only if the progress page is still on display after the world was
    // cleared.
    if (bar && m_pCurrent == page) bar->SetProgress(1, 2);
    // One pass of the message loop, as the reset's progress asks.
    if (Message m; Ui::Get().PeekMessage(m)) Ui::Get().DispatchMessage(m);
    if (CWorldData* world = GetWorldData()) world->SetCurrentUser(-1);
    ClearHistory();
    g_nActiveUser = 0;
    g_SetupState.managerCount = 1;
    // The next game reads the start-up database again, with its own selection.
    g_SetupState.gameData = kGameDataNone;
    RefreshTree(0);
    g_nScreenId = kNewGameScreen;
    CScreen* title = MakePage(PageClass::Title);
    title->SetBackground("gfx\\backgrounds\\92.bmp");
    SetScreen(title, {.fullPage = true, .enableToolBar = true});
}

ProgressPage* CScreenManager::ShowProgressScreen(int caption, const std::string& text, uint8_t flag) {
    // The same work asking again (the day step's fifth phase) keeps the
    // page on display: a new one would be built and wiped in only to look
    // the same, bar aside.
    if (ProgressPage* shown = GetProgressPage(); shown && shown->Shows(text, caption, flag)) return shown;
    ProgressPageParams params;
    params.caption = caption;
    params.text = text;
    params.flag = flag;
    g_nScreenId = kProgressScreen;
    CScreen* page = MakePage(PageClass::Title);
    page->SetPageParams(params);
    SetScreen(page, {});
    if (CBrixholmView* view = GetView())
        if (CTreeWindow* tree = view->GetTreeWindow(); tree && tree->IsAlive()) {
            // The tree is repainted at once rather than when the message loop next gets to it.
            tree->Invalidate(false);
            tree->UpdateNow();
        }
    ProgressPage* bar = dynamic_cast<ProgressPage*>(page);
    if (bar) bar->DrawProgress();
    return bar;
}

ProgressPage* CScreenManager::GetProgressPage() const {
    // Requires both the progress screen id and a page of the ProgressPage type.
    if (!m_pCurrent || g_nCurrentScreen != kProgressScreen) return nullptr;
    return dynamic_cast<ProgressPage*>(m_pCurrent);
}

void CScreenManager::GiveParams(CScreen* page, const PageParams& params) {
    page->SetPageParams(params);
    m_NextParams = params;
}

bool CScreenManager::KeepPageThrough(const std::function<bool()>& work) {
    const ShownPage shown = m_Shown;
    const bool recorded = !m_bOffHistory;
    const int entry = m_History.GetCurrent();
    const bool wasProgress = GetProgressPage() != nullptr;
    const bool done = work();
    // The work's result passes through unchanged when the work succeeded, when a progress page was
    // already shown before it, or when none is shown after it.
    if (done || wasProgress || !GetProgressPage()) return done;
    // The entry index was taken before the work ran; a recorded page comes back from the history
    // without being recorded again.
    if (recorded && m_History.GetAt(entry)) {
        ShowHistoryEntry(entry);
        return false;
    }
    g_nScreenId = shown.screen;
    // Otherwise the page is rebuilt from m_Shown, with the same parameters and layout flags.
    CScreen* page = (shown.factory ? shown.factory : &MakePlainPage)();
    GiveParams(page, shown.params);
    SetScreen(page, {.fullPage = shown.fullPage, .enableToolBar = shown.enableToolBar});
    return false;
}

void CScreenManager::StartMatchScreen(CMatchPlay* engine) {
    g_nScreenId = kMatchScreen;
    // Without a registered match factory the plain table page stands in.
    CScreen* page = g_matchFactory ? g_matchFactory(engine) : MakePlainPage();
    page->SetBackground("gfx\\backgrounds\\65.bmp");
    SetScreen(page, {.fullPage = true, .enableToolBar = true});
}

void CScreenManager::ShowMatchSummary(int first, const std::string& text, int a, int b, int c,
                                      const CMatchTime& date, int d, int last) {
    // Missing text is only traced; the summary page is still built.
    if (text.empty()) platform::Trace("CScreenManager::ShowMatchSummary - no text\n");
    MatchSummaryParams params;
    params.first = first;
    params.last = last;
    params.text = text;
    params.a = a;
    params.b = b;
    params.c = c;
    params.d = d;
    params.date = date;
    g_nScreenId = kMatchSummaryScreen;
    CScreen* page = MakePage(PageClass::Info);
    GiveParams(page, params);
    SetScreen(page, {.enableToolBar = true});
}

CListControl* CScreenManager::GetPageList(int index) const {
    auto* page = dynamic_cast<CScreensInfo*>(m_pCurrent);
    // Only pages of the CScreensInfo type have lists; an index at or beyond the count gives null.
    if (!page || index >= page->GetListCount()) return nullptr;
    CListControl& list = page->GetList(index);
    return list.IsAlive() ? &list : nullptr;
}

namespace {

// The data of the list's selected row; 0 when none is selected.
intptr_t SelectedRowData(const CListControl* list) {
    if (!list) return 0;
    const int row = list->GetCurSel();
    // For example, with row 2 selected its item data is returned; with no selection the result is
    // 0.
    return row >= 0 ? static_cast<intptr_t>(list->GetItemData(row)) : 0;
}

}  // namespace

intptr_t CScreenManager::GetJobCentreSelection(int screen) const {
    // Both the requested screen and the one on display must be the job centre.
    if (screen != kJobCentreScreen || g_nCurrentScreen != kJobCentreScreen) return 0;
    return SelectedRowData(GetPageList(0));
}

int CScreenManager::GetJobCentreRow(int screen) const {
    if (screen != kJobCentreScreen || g_nCurrentScreen != kJobCentreScreen) return -1;
    const CListControl* list = GetPageList(0);
    return list ? list->GetCurSel() : -1;
}

intptr_t CScreenManager::GetRefereeSelection(int screen) const {
    if (screen != kRefereeTablesScreen || g_nCurrentScreen != kRefereeTablesScreen) return 0;
    // The first list's data wins. When it is 0, whether from no selection or from a row whose data
    // is 0, the second list is read.
    if (intptr_t first = SelectedRowData(GetPageList(0))) return first;
    return SelectedRowData(GetPageList(1));
}
