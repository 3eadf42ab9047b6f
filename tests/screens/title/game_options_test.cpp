// Game Options and the options hub: the options' file, the pages in a
// running game and before one, the sound switches, and the loads and new
// game asked from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/profile.h"
#include "platform/stringtable.h"
#include "screens/title/newgame_fixture.h"
#include "shell/ambient.h"
#include "shell/gameui/treewindow.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "support/file_bytes.h"
#include "support/test_env.h"
#include "ui/xstatic.h"
#include "ui/xtoolbar.h"

using namespace platform::win;
using newgametest::KeepCurrency;
using newgametest::ManagerSetupTest;

namespace {

TEST_F(ManagerSetupTest, GameOptionsSaveAndLoadGiveTheSameFileAgain) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    MakeManager("Kit Moran", 44, 55, ClubOf(55));
    Command(21511);
    MakeManager("Ros Vale", 50, 150, ClubOf(150));
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 6);
    Run(60);
    ASSERT_NE(Options(), nullptr);
    EXPECT_TRUE(Options()->FindButton(29003)->IsEnabled()) << "a game exists";

    const auto a = testenv::TestFolder() / "a.qzs";
    const auto b = testenv::TestFolder() / "b.qzs";
    backend->QueueFilePath(a.string());
    Command(29003);
    ASSERT_TRUE(std::filesystem::exists(a));
    EXPECT_EQ(g_SetupState.saving, 0);
    // The processing page was not recorded: Back returns to the options page.
    EXPECT_EQ(g_nCurrentScreen, 6);

    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 6);
    Run(60);
    backend->Key(VK_ESCAPE, 100);  // no save first
    backend->QueueFilePath(a.string());
    Command(29002);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, 96);
    EXPECT_EQ(manager->GetHistory().GetCount(), 1) << "the history starts again at the start page";
    EXPECT_EQ(g_bGameLoaded, 1);
    w = GetWorldData();
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    EXPECT_EQ(w->GetUserList().GetAt(0)->GetManager()->GetName(), "Kit Moran");
    EXPECT_EQ(w->GetUserList().GetAt(1)->GetManager()->GetName(), "Ros Vale");
    EXPECT_EQ(w->GetMatchTime().GetDayOfWeek(), 3) << "Tuesday";

    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 6);
    Run(60);
    backend->QueueFilePath(b.string());
    Command(29003);
    ASSERT_TRUE(std::filesystem::exists(b));
    EXPECT_EQ(testsupport::ReadFileText(a), testsupport::ReadFileText(b))
        << "a loaded game saves to the same bytes";

    // Half a week on: the processing page shows the current user's club.
    CTitleScreen::GetWeekSummary().valid = false;
    const int day = w->GetMatchTime().GetDays();
    // The day's notices to each manager wait for a key: each one shown is
    // answered, however many the day brings.
    answerNotice = [this] {
        backend->Key(VK_RETURN, 150);
        backend->OnModalShown(answerNotice);
    };
    backend->OnModalShown(answerNotice);
    manager->Send(WM_COMMAND, 19423, 0);
    Run(200);
    w = GetWorldData();
    EXPECT_GT(w->GetMatchTime().GetDays(), day) << "the day step ran";
    const CTitleScreen::WeekSummary& summary = CTitleScreen::GetWeekSummary();
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.clubName, w->GetUserList().GetAt(0)->GetClub()->GetName());
}

// Manager Selection, Game Options and the options hub in a running game of
// two managers.
TEST_F(ManagerSetupTest, TheOptionPagesInARunningGame) {
    StartTwoCountryGame();
    MakeManager("Kit Moran", 44, 55, ClubOf(55));
    Command(21511);
    MakeManager("Ros Vale", 50, 150, ClubOf(150));
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    CWorldData* w = GetWorldData();
    // Opened as the section buttons open pages, the tool bar on: the hub turns
    // its tool box off itself.
    auto open = [&](int screen) {
        testsupport::OpenPage<CScreen>(*manager, PageClass::Option, screen);
        Run(60);
        ASSERT_EQ(g_nCurrentScreen, screen);
        ASSERT_NE(Options(), nullptr);
    };

    // Row 111: the slots with a manager are white and enabled, the chosen one
    // red; a choice makes that user current.
    open(111);
    const platform::gfx::ColourRef white = platform::gfx::RGB(255, 255, 255),
                                   red = platform::gfx::RGB(255, 0, 0);
    for (int slot = 0; slot < 8; ++slot) {
        CXButton* b = Options()->FindButton(21480u + unsigned(slot));
        ASSERT_NE(b, nullptr) << slot;
        EXPECT_EQ(b->IsEnabled(), slot < 2) << slot;
        if (slot < 2) {
            EXPECT_EQ(b->GetTextColour(), slot == 0 ? red : white) << slot;
        }
    }
    Command(21481);
    EXPECT_EQ(w->GetCurrentUserIndex(), 1);
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), "Ros Vale")
        << "the status bar follows the choice";
    EXPECT_EQ(Options()->FindButton(21481)->GetTextColour(), red);
    EXPECT_EQ(Options()->FindButton(21480)->GetTextColour(), white);
    Command(21480);
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    // Closing the page sets the tree back to mode 0.
    CTreeWindow* tree = app->GetView()->GetTreeWindow();
    ASSERT_NE(tree, nullptr);
    tree->SetMode(4);

    // Row 6: "Currency" on greys the currency and stops its arrows; off,
    // the arrows step through 34287 + i and the close keeps the choice.
    KeepCurrency keepCurrency;
    g_bCurrency = 1;
    g_nExchange = 1;
    open(6);
    EXPECT_EQ(tree->GetMode(), 0) << "row 111 closed";
    EXPECT_TRUE(Options()->FindButton(29003)->IsEnabled()) << "a game is loaded";
    EXPECT_FALSE(Options()->FindButton(21395)->IsEnabled());
    Command(21395);
    EXPECT_EQ(g_nExchange, 1) << "the arrows stay still under the default currency";
    Command(21452);
    EXPECT_EQ(g_bCurrency, 0);
    ASSERT_TRUE(Options()->FindButton(21395)->IsEnabled());
    Command(21395);
    Command(21395);
    EXPECT_EQ(g_nExchange, 3);
    ASSERT_NE(Options()->FindLabel(350, 243), nullptr);
    EXPECT_EQ(Options()->FindLabel(350, 243)->GetText(), platform::LoadString(34287 + 3));
    open(96);
    EXPECT_EQ(platform::GetProfileInt("Options", "Exchange", -1), 3);
    EXPECT_EQ(platform::GetProfileInt("Options", "Currency", -1), 0);

    // Row 98: its eight controls with the tool box off; "Credits" (21447)
    // does nothing; "New Game" in a running game asks 787 first, and No
    // keeps the game.
    open(98);
    EXPECT_EQ(Options()->GetButtonCount(), 4);
    EXPECT_EQ(Options()->GetLabelCount(), 4);
    CXToolBar* tools = app->GetView()->GetToolBar();
    ASSERT_NE(tools, nullptr);
    for (int i = 0; i < tools->GetButtonCount(); ++i)
        EXPECT_EQ(tools->GetState(i), 0) << "tool " << i;
    Command(21447);
    EXPECT_EQ(g_nCurrentScreen, 98);
    std::vector<std::string> asked;
    backend->OnModalShown([&] {
        if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow()))
            asked.push_back(box->ShownText());
        backend->Key(VK_ESCAPE, 10);
    });
    Command(21446);
    Run(100);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], platform::LoadString(787));
    EXPECT_EQ(g_nCurrentScreen, 98) << "No keeps the running game";
    EXPECT_EQ(GetWorldData(), w);
    EXPECT_EQ(w->GetUserList().GetAt(1)->GetManager()->GetName(), "Ros Vale");
}

// Game Options before any game: no saving or loading, the tool box off
// however the page was opened, no currency set at the close; the two sound
// switches drive the ambient loop in slot 28.
TEST_F(ManagerSetupTest, GameOptionsBeforeAGameAndTheSoundSwitches) {
    struct KeepOptions {
        uint8_t ambient = g_bAmbient, sfx = g_bSfx, currency = g_bCurrency, exchange = g_nExchange;
        bool started = !IsSoundRunning() && StartDirectSound() == 0;
        ~KeepOptions() {
            g_bAmbient = ambient, g_bSfx = sfx, g_bCurrency = currency, g_nExchange = exchange;
            if (started) EndDirectSound();
        }
    } keep;
    ASSERT_TRUE(IsSoundRunning());
    ASSERT_EQ(g_bGameLoaded, 0);
    g_bAmbient = g_bSfx = 1;
    g_bCurrency = 1;
    g_nExchange = 3;
    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 6);
    Run(60);
    ASSERT_EQ(g_nCurrentScreen, 6);
    ASSERT_NE(Options(), nullptr);
    EXPECT_FALSE(Options()->FindButton(29003)->IsEnabled());
    EXPECT_FALSE(Options()->FindButton(29002)->IsEnabled());
    EXPECT_TRUE(Options()->FindButton(28999)->IsEnabled());
    CXToolBar* tools = app->GetView()->GetToolBar();
    ASSERT_NE(tools, nullptr);
    for (int i = 0; i < tools->GetButtonCount(); ++i)
        EXPECT_EQ(tools->GetState(i), 0) << "tool " << i;
    const SampleRecord* loop = GetSample(kAmbientLoopSlot);
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->loaded) << "the page's own soundscape";

    struct Case {
        uint8_t ambient, sfx;
        bool playingBefore;
        uint32_t command;
        uint8_t ambientAfter, sfxAfter;
        bool playingAfter;
    };
    const Case cases[] = {
        {1, 1, true, 21454, 0, 1, false},   // Ambient off stops the loop
        {0, 1, false, 21454, 1, 1, true},   // Ambient on plays it
        {0, 0, false, 21454, 1, 0, false},  // but not with Sfx off
        {1, 1, true, 21455, 1, 0, false},   // Sfx off stops the loop
        {1, 0, false, 21455, 1, 1, true},   // Sfx on again restarts it with Ambient on
        {0, 0, false, 21455, 0, 1, false},  // and not with Ambient off
        {0, 1, false, 21455, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << " from ambient "
                                        << int(c.ambient) << ", sfx " << int(c.sfx));
        g_bAmbient = c.ambient;
        g_bSfx = c.sfx;
        if (c.playingBefore)
            PlaySample(kAmbientLoopSlot, 1);
        else
            StopSample(kAmbientLoopSlot);
        Command(c.command);
        EXPECT_EQ(g_bAmbient, c.ambientAfter);
        EXPECT_EQ(g_bSfx, c.sfxAfter);
        EXPECT_EQ(bool(loop->playing), c.playingAfter);
        if (c.playingAfter) {
            EXPECT_EQ(loop->loop, 1) << "looping";
        }
    }

    // The close writes the options and, without a game, sets no currency.
    g_bAmbient = 0;
    g_bSfx = 1;
    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 98);
    Run(60);
    EXPECT_EQ(platform::GetProfileInt("Options", "Ambient", -1), 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "Sfx", -1), 1);
    EXPECT_EQ(platform::GetProfileInt("Options", "Currency", -1), 1);
    EXPECT_EQ(g_nExchange, 3) << "no game, no currency";
    EXPECT_EQ(platform::GetProfileInt("Options", "Exchange", -1), 3);
}

// The options' load in a running game: a cancelled load leaves the game and
// its flags, on Game Options and on the hub alike; Yes to 828 saves first;
// "New Game" asks 787, No keeps the game and Yes goes back to the title.
TEST_F(ManagerSetupTest, CancelledLoadsKeepTheGameAndNewGameAsksFirst) {
    StartTwoCountryGame();
    MakeManager("Kit Moran", 44, 55, ClubOf(55));
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    CWorldData* w = GetWorldData();
    CXToolBar* tools = app->GetView()->GetToolBar();
    ASSERT_NE(tools, nullptr);
    auto toolsOn = [&] {
        int on = 0;
        for (int i = 0; i < tools->GetButtonCount(); ++i) on += tools->GetState(i) != 0;
        return on;
    };
    auto open = [&](int screen) {
        testsupport::OpenPage<CScreen>(*manager, PageClass::Option, screen);
        Run(60);
        ASSERT_EQ(g_nCurrentScreen, screen);
    };
    struct Case {
        int screen;
        uint32_t command;
    };
    for (Case c : {Case{6, 29002}, Case{98, 21449}}) {
        SCOPED_TRACE(c.screen);
        open(c.screen);
        backend->Key(VK_ESCAPE, 100);  // no save first
        backend->QueueFilePath(std::nullopt);
        Command(c.command);
        Run(200);
        EXPECT_EQ(g_nCurrentScreen, c.screen) << "the page opens anew";
        EXPECT_EQ(GetWorldData(), w);
        EXPECT_TRUE(w->GetUserList().GetAt(0)->HasManager()) << "the running game stays";
        EXPECT_EQ(g_bGameLoaded, 1);
        EXPECT_EQ(g_SetupState.saving, 0);
        if (c.screen == 6) {
            ASSERT_NE(Options(), nullptr);
            EXPECT_TRUE(Options()->FindButton(29003)->IsEnabled());
            EXPECT_TRUE(Options()->FindButton(29002)->IsEnabled());
            EXPECT_GT(toolsOn(), 0);
        } else {
            EXPECT_EQ(toolsOn(), 0);
        }
    }

    const auto saved = testenv::TestFolder() / "before-load.qzs";
    open(6);
    backend->Key(VK_RETURN, 100);  // Yes: save first
    backend->QueueFilePath(saved.string());
    backend->QueueFilePath(std::nullopt);
    Command(29002);
    Run(200);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(g_SetupState.saving, 0);
    EXPECT_EQ(g_bGameLoaded, 1);
    EXPECT_EQ(g_nCurrentScreen, 6);

    open(6);
    backend->Key(VK_ESCAPE, 100);
    Command(28999);
    Run(100);
    EXPECT_EQ(g_nCurrentScreen, 6) << "No changes nothing";
    EXPECT_EQ(g_bGameLoaded, 1);
    EXPECT_TRUE(GetWorldData()->GetUserList().GetAt(0)->HasManager());
    backend->Key(VK_RETURN, 100);
    Command(28999);
    Run(200);
    EXPECT_EQ(g_nCurrentScreen, 91);
    EXPECT_EQ(g_bGameLoaded, 0);
    EXPECT_EQ(g_SetupState.gameData, kGameDataNone);
    ASSERT_NE(GetWorldData(), nullptr);
    EXPECT_FALSE(GetWorldData()->GetUserList().GetAt(0) &&
                 GetWorldData()->GetUserList().GetAt(0)->HasManager())
        << "the world was reset";
}

}  // namespace
