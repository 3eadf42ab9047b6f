// The view with its tool bar, tree and screen manager: the set-up, the two
// layouts with the tree on either side, page switches with the history,
// Back and Forward, and model code's nested waits on pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/png.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "support/test_env.h"
#include "ui/xmessages.h"
#include "ui/xtoolbar.h"

using namespace platform::win;

namespace {

// Fixture that starts the whole application on a headless 1024 x 768 backend for each test and
// gives the tests its view and screen manager; TearDown undoes SetUp in reverse, destroying the
// app before the Ui stops.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before ownership moves into the Ui, so tests can still queue
        // calls on the backend and read its frames.
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = b.get();
        Ui::Get().Start(std::move(b));
        app = std::make_unique<CBrixholmApp>();
        ASSERT_TRUE(app->InitInstance({}));
        // The view and manager are fetched only after the queued start-up messages have run.
        Drain();
        view = app->GetView();
        manager = view->GetScreenManager();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        app.reset();
        Ui::Get().Stop();
    }
    void Drain() {
        // Three passes, because dispatching a message or repainting can post more; each pass
        // empties the queue and then forces the main frame to repaint.
        for (int i = 0; i < 3; ++i) {
            Message m;
            while (Ui::Get().PeekMessage(m)) Ui::Get().DispatchMessage(m);
            app->GetMainFrame()->UpdateNow();
        }
    }
    void Command(uint32_t id) {
        // Sent the way a menu or button would send it; draining afterwards lets the page switch it
        // starts finish before the test looks at any state.
        app->GetMainFrame()->Send(WM_COMMAND, id, 0);
        Drain();
    }
    void Save(const std::string& name) {
        auto dir = testenv::BuildDir() / "shell-shots";
        std::filesystem::create_directories(dir);
        // The frame is presented first so the PNG shows the current layout, not the previous one.
        Ui::Get().PresentNow();
        platform::gfx::WritePng(backend->LastFrame(), dir / (name + ".png"));
    }

    // Not owned; after SetUp the Ui owns the backend.
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CBrixholmView* view = nullptr;
    CScreenManager* manager = nullptr;
};

TEST_F(ViewTest, SetUpMakesTheToolBarTheTreeAndTheManagerAndShowsTheTitlePage) {
    EXPECT_TRUE(view->SetupDone());
    CXToolBar* bar = view->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShownFlag()) << "hidden on the full-page title";
    EXPECT_EQ(bar->WindowRect(), (Rect{0, 0, 788, 75}));
    EXPECT_EQ(bar->GetCommand(0), 19410u) << "button set 0";
    ASSERT_NE(view->GetTreeWindow(), nullptr);
    EXPECT_FALSE(view->GetTreeWindow()->IsShownFlag());
    EXPECT_EQ(view->GetTreeWindow()->GetCurrentFill(), 6) << "tree mode 6 at start";
    EXPECT_EQ(manager->WindowRect(), (Rect{0, 0, 788, 550}));
    ASSERT_NE(manager->GetCurrentPage(), nullptr);
    // Screen 115 is the full-page title, so the manager gets the whole 788 x 550 while the tool
    // bar and tree stay hidden.
    EXPECT_EQ(g_nCurrentScreen, 115);
    EXPECT_EQ(manager->GetCurrentPage()->GetBackgroundName(), "gfx\\backgrounds\\titlescreen.bmp");
    EXPECT_EQ(manager->GetHistory().GetCount(), 0) << "the title page is not recorded";
    EXPECT_TRUE(view->IsFullPage());
}

TEST_F(ViewTest, SectionPagesUseTheNormalLayoutWithTheTreeOnEitherSide) {
    Command(19410);
    EXPECT_EQ(g_nCurrentScreen, 99);
    EXPECT_FALSE(view->IsFullPage());
    EXPECT_TRUE(view->GetToolBar()->IsShownFlag());
    EXPECT_EQ(view->GetToolBar()->WindowRect(), (Rect{0, 0, 788, 75}));
    // Below the 75-high tool bar the manager starts at y 81; a 6-pixel gap separates it from the
    // tree, which sits at 605..788 on the right, or at 0..182 with the manager moved to 188 after
    // the toggle.
    EXPECT_EQ(manager->WindowRect(), (Rect{0, 81, 599, 551}));
    EXPECT_EQ(view->GetTreeWindow()->WindowRect(), (Rect{605, 80, 788, 550}));
    EXPECT_TRUE(view->GetTreeWindow()->IsShownFlag());
    // The page's rectangle is relative to the manager and fills it: 599 wide and 551 - 81 = 470
    // high.
    EXPECT_EQ(manager->GetCurrentPage()->WindowRect(), (Rect{0, 0, 599, 470}));
    Save("manager-page-tree-right");
    Command(kCmdToggleTree);
    EXPECT_EQ(manager->WindowRect(), (Rect{188, 81, 788, 551}));
    EXPECT_EQ(view->GetTreeWindow()->WindowRect(), (Rect{0, 80, 182, 550}));
    Save("manager-page-tree-left");
    Command(kCmdToggleTree);
    EXPECT_EQ(manager->WindowRect(), (Rect{0, 81, 599, 551}));
}

TEST_F(ViewTest, TheToolBarLearnsTheHistoryAndTheMatchDayFromTheView) {
    for (uint32_t id : {19410u, 19411u}) Command(id);
    ui::HistoryTitles titles;
    // The message carries the address of the titles structure to fill; it answers 1 once filled
    // and 0 when that address is zero.
    ASSERT_EQ(view->Send(ui::kMsgGetHistory, reinterpret_cast<uintptr_t>(&titles)), 1);
    const CHistory& h = manager->GetHistory();
    ASSERT_EQ(titles.titles.size(), size_t(h.GetCount()));
    EXPECT_EQ(titles.titles[1], h.GetAt(1)->title);
    EXPECT_EQ(titles.current, h.GetCurrent());
    EXPECT_EQ(view->Send(ui::kMsgGetHistory, 0), 0) << "nowhere to write";
    for (const uint8_t today : {uint8_t(1), uint8_t(0)}) {
        g_bHumanMatchToday = today;
        EXPECT_EQ(view->Send(ui::kMsgIsMatchDay), today);
    }
}

TEST_F(ViewTest, PagesAreRecordedAndBackAndForwardWalkTheHistory) {
    for (uint32_t id : {19410u, 19411u, 19412u}) Command(id);
    CHistory& h = manager->GetHistory();
    ASSERT_EQ(h.GetCount(), 3);
    EXPECT_EQ(h.GetAt(1)->screenId, 100);
    EXPECT_EQ(h.GetAt(1)->commandId, 19411);
    EXPECT_EQ(h.GetAt(2)->title, "Club Screen");
    EXPECT_EQ(view->GetToolBar()->GetState(10), 1) << "Back";
    EXPECT_EQ(view->GetToolBar()->GetState(15), 0) << "Forward at the last entry";
    // 19420 is Back: from entry 2 to entry 1 (screen 100), which turns Forward on.
    Command(19420);
    EXPECT_EQ(g_nCurrentScreen, 100);
    EXPECT_EQ(h.GetCurrent(), 1);
    EXPECT_EQ(view->GetToolBar()->GetState(15), 1);
    // 19425 is Forward, returning to entry 2 (screen 101).
    Command(19425);
    EXPECT_EQ(g_nCurrentScreen, 101);
    // Game Options is not recorded; Back returns to the page left.
    Command(19419);
    EXPECT_EQ(g_nCurrentScreen, 6);
    EXPECT_EQ(h.GetCount(), 3);
    // The history keeps its three entries; the manager only notes that the page on display is
    // outside it, so Back returns to the page left.
    EXPECT_EQ(manager->IsOffHistory(), 1);
    Command(19420);
    EXPECT_EQ(g_nCurrentScreen, 101);
    // At the first entry Back shows nothing.
    h.SetCurrent(0);
    Command(19420);
    EXPECT_EQ(g_nCurrentScreen, 101);
    EXPECT_FALSE(manager->GoBack(1));
    EXPECT_FALSE(manager->GoBack(5));
    // Recording after going back drops the entries after it.
    Command(32820);  // League Table
    EXPECT_EQ(h.GetCount(), 2);
    EXPECT_EQ(h.GetAt(1)->screenId, 49);
}

TEST_F(ViewTest, ModelCodeWaitsNestAndEndInnermostFirst) {
    Command(19410);
    std::vector<int> results;
    std::vector<int> screens;
    // Each Call closure runs from the message loop, so a nested RunScreenModal starts its own loop
    // inside it. Modal 60 starts, its closure records 60 and starts 62, and that loop's first
    // closure records 62 at depth 2 and ends it with 5; the next closure ends 60 with 7.
    backend->Call([&] {
        backend->Call([&] {
            screens.push_back(g_nCurrentScreen);
            EXPECT_EQ(view->GetToolBar()->GetState(0), 0) << "the tool bar is disabled for a modal page";
            EXPECT_EQ(view->GetToolBar()->GetState(10), 0) << "Back stays off on 60";
            backend->Call([&] {
                screens.push_back(g_nCurrentScreen);
                EXPECT_EQ(view->ModalDepth(), 2);
                view->EndScreenModal(0, 5);
            });
            backend->Call([&] { view->EndScreenModal(0, 7); });
            results.push_back(view->RunScreenModal(62, 0, 0, 0, 0));
        });
        results.push_back(view->RunScreenModal(60, 0, 0, 0, 0));
    });
    // Run returns once every queued call has been done, so the test cannot hang when a wait never
    // ends.
    backend->SetEndWhenScriptDone(true);
    Ui::Get().Run();
    EXPECT_EQ(screens, (std::vector<int>{60, 62}));
    EXPECT_EQ(results, (std::vector<int>{5, 7}));
    EXPECT_EQ(view->ModalDepth(), 0);
}

TEST_F(ViewTest, BackOrCommand399EndAWaitWithOneAndAQuitEndsEveryWaitWithNothingAgreed) {
    Command(19410);
    int byBack = 0, by399 = 0, byQuit = 0;
    backend->Call([&] {
        backend->Call([&] { app->GetMainFrame()->Send(WM_COMMAND, 19420, 0); });
        byBack = view->RunScreenModal(116, 0, 0, 0, 0);
        backend->Call([&] { app->GetMainFrame()->Send(WM_COMMAND, CBrixholmView::kEndModalCommand, 0); });
        by399 = view->RunScreenModal(60, 0, 0, 0, 0);
        backend->Call([&] { Ui::Get().PostQuitMessage(0); });
        byQuit = view->RunScreenModal(60, 0, 0, 0, 0);
    });
    Ui::Get().Run();
    EXPECT_EQ(byBack, 1);
    EXPECT_EQ(by399, 1);
    // Each wait runs inside the same outer closure, one after the other, so each result belongs to
    // the command sent just before its wait.
    EXPECT_EQ(byQuit, 0) << "a quit agrees to nothing";
}

TEST_F(ViewTest, APersonWhoLeavesTheWorldTakesHisPagesOutOfTheHistory) {
    Command(19410);
    // Tags the entry on display (screen 99) with player 7; the next tags screen 100 with player 8.
    manager->SetHistoryState({7, -1, kPersonListPlayers});  // the manager page "shows" player 7
    Command(19411);
    manager->SetHistoryState({8, -1, kPersonListPlayers});
    Command(19412);
    ASSERT_EQ(manager->GetHistory().GetCount(), 3);
    // Only entries tagged with that person go: of 99, 100 and 101, the 99 entry is dropped, so the
    // current index falls from 2 to 1 and screen 101 stays shown.
    GetUserPort().PersonDeleted(kPersonListPlayers, -1, 7);
    ASSERT_EQ(manager->GetHistory().GetCount(), 2);
    EXPECT_EQ(manager->GetHistory().GetCurrent(), 1) << "still on the club page";
    EXPECT_EQ(g_nCurrentScreen, 101);
    // The page on display goes: the one before it is shown again.
    Command(19420);
    EXPECT_EQ(g_nCurrentScreen, 100);
    // This time the entry on display (screen 100) is removed, so screen 101 comes back and is the
    // only entry left.
    GetUserPort().PersonDeleted(kPersonListPlayers, -1, 8);
    EXPECT_EQ(manager->GetHistory().GetCount(), 1);
    EXPECT_EQ(g_nCurrentScreen, 101);
    EXPECT_EQ(view->GetToolBar()->GetState(15), 0) << "nothing to go forward to";
}

}  // namespace
