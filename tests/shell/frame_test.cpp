/*
 * Drives the application shell on a headless backend. ShellTest starts the Ui singleton with a
 * HeadlessBackend for a given desktop size, builds CBrixholmApp and runs InitInstance. Most tests
 * script input through the backend (keys, clicks, closes and OnModalShown callbacks), then run the
 * Ui loop and read back message boxes, rendered frames, window rectangles and global state. Other
 * tests call static or free functions directly: argument parsing, install settings, help context
 * lookup, help topic parsing and the timer. Global state changed by a test, such as factories,
 * queries and screen ids, is put back by that test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/gfx/colour.h"
#include "platform/profile.h"
#include "platform/window/headless.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/aboutbox.h"
#include "shell/archive/archive_bitmap.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/helpcontext.h"
#include "shell/helpwindow.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/timer.h"
#include "shell/view.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/worlddata.h"
#include "support/help_text_shown.h"
#include "support/test_env.h"

using namespace platform::win;

namespace {

class ShellTest : public ::testing::Test {
protected:
    // Ui takes ownership of the backend. The raw pointer is kept for scripting and inspection and
    // is only valid until Ui::Stop.
    void Start(Size desktop = {1024, 768}) {
        auto b = std::make_unique<HeadlessBackend>(desktop);
        backend = b.get();
        Ui::Get().Start(std::move(b));
    }
    // Always uses the default 1024x768 desktop, and returns InitInstance's result so a test can
    // assert on it.
    bool Open(std::vector<std::string> args = {}) {
        Start();
        app = std::make_unique<CBrixholmApp>();
        return app->InitInstance(args);
    }
    // The app is destroyed while the Ui is still running, and only then is the Ui stopped.
    // ResetFolders undoes any folder changes made by settings reads.
    void TearDown() override {
        app.reset();
        Ui::Get().Stop();
        platform::ResetFolders();
    }
    // Dispatches every queued message, then paints the main frame at once so that LastFrame shows
    // the current state. Needs app to exist.
    void Drain() {
        Message m;
        while (Ui::Get().PeekMessage(m)) Ui::Get().DispatchMessage(m);
        app->GetMainFrame()->UpdateNow();
    }
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
};

// The display check passes only when the desktop is at least 799x599. One pixel less in either
// direction fails and shows exactly one system box with kDisplayTooSmallText. Each case starts its
// own Ui and stops it again, and uses a local app rather than the fixture's.
TEST_F(ShellTest, DisplayCheckBounds) {
    struct Case {
        Size desktop;
        bool passes;
    };
    for (const Case& c : {Case{{799, 599}, true}, Case{{800, 600}, true}, Case{{798, 599}, false},
                          Case{{799, 598}, false}}) {
        SCOPED_TRACE(std::to_string(c.desktop.cx) + "x" + std::to_string(c.desktop.cy));
        Start(c.desktop);
        CBrixholmApp a;
        EXPECT_EQ(a.InitInstance({}), c.passes);
        if (!c.passes) {
            ASSERT_EQ(backend->Boxes().size(), 1u);
            EXPECT_EQ(backend->Boxes()[0].text, kDisplayTooSmallText);
        } else {
            EXPECT_TRUE(backend->Boxes().empty());
        }
        Ui::Get().Stop();
    }
}

// Only an argument that begins with "-cdrom:" and has a non-empty value yields a folder. In every
// other case the call returns false and leaves the folder empty.
TEST_F(ShellTest, DiscFolderSwitch) {
    struct Case {
        std::vector<std::string> args;
        bool found;
        std::string folder;
    };
    const std::vector<Case> cases = {
        {{"-cdrom:/media/cd"}, true, "/media/cd"},
        {{"--headless", "-cdrom:D:\\"}, true, "D:\\"},
        {{"--headless"}, false, ""},   // our own switches never become a folder
        {{"-cdrom:"}, false, ""},      // an empty value leaves the settings' folder
        {{"x-cdrom:/a"}, false, ""},   // only an argument that starts with it
    };
    for (const auto& c : cases) {
        std::string folder;
        EXPECT_EQ(CBrixholmApp::DiscFolderFromArguments(c.args, folder), c.found);
        EXPECT_EQ(folder, c.folder);
    }
}

// With only the profile's Install section, the folders and the default counts of 50, 34 and 30 are
// used. Install settings SrcDataPath and Directory then override the folders, and a profile
// NumberOfShirts replaces its default.
TEST_F(ShellTest, InstallSettingsReplaceTheProfileFolders) {
    platform::WriteProfileString("Install", "SourceDir", "/a/very/long/disc/folder/from/the/profile");
    platform::WriteProfileString("Install", "InstallDir", "/a/very/long/install/folder/from/the/profile");
    CBrixholmApp::ReadInstallSettings();
    EXPECT_EQ(g_strSourceDir, "/a/very/long/disc/folder/from/the/profile");
    EXPECT_EQ(NumberOfShirts, 50);
    EXPECT_EQ(NumberOfShorts, 34);
    EXPECT_EQ(NumberOfSleeves, 30);

    platform::WriteInstallSetting("SrcDataPath", "/cd");
    platform::WriteInstallSetting("Directory", "/g");
    platform::WriteProfileInt("Install", "NumberOfShirts", 12);
    CBrixholmApp::ReadInstallSettings();
    EXPECT_EQ(g_strSourceDir, "/cd");
    EXPECT_EQ(g_strInstallDir, "/g");
    EXPECT_EQ(NumberOfShirts, 12);
}

// Each key is read on its own: a settings file that has only Directory replaces the install folder
// but keeps the profile's disc folder.
TEST_F(ShellTest, ASettingsFileLackingAKeyLeavesThatFolder) {
    platform::WriteProfileString("Install", "SourceDir", "/profile/disc");
    platform::WriteProfileString("Install", "InstallDir", "/profile/install");
    platform::WriteInstallSetting("Directory", "/settings/install");
    CBrixholmApp::ReadInstallSettings();
    EXPECT_EQ(g_strSourceDir, "/profile/disc");
    EXPECT_EQ(g_strInstallDir, "/settings/install");
}

// The instance lock is created by Open and released when the app is destroyed. Another lock of the
// same name is not HeldAlone while the first exists, and is HeldAlone once it is gone.
TEST_F(ShellTest, TheViewHoldsTheInstanceLockUntilItGoes) {
    // A runtime folder of this test's own, so no other run holds the lock.
    setenv("XDG_RUNTIME_DIR", testenv::TestFolder().c_str(), 1);
    ASSERT_TRUE(Open());
    ASSERT_NE(g_pInstanceLock, nullptr);
    platform::win::InstanceLock second("QZR2000EXE");
    EXPECT_FALSE(second.HeldAlone());  // a second copy is not refused, only marked
    app.reset();
    EXPECT_EQ(g_pInstanceLock, nullptr);
    platform::win::InstanceLock third("QZR2000EXE");
    EXPECT_TRUE(third.HeldAlone());
}

TEST_F(ShellTest, TheWorldComesFromTheFactoryAndItsFailureEndsTheStart) {
    // A factory that returns null makes InitInstance fail. The Ui is then stopped by hand so that
    // the next Open can start it again.
    CBrixholmApp::SetWorldFactory([] { return std::unique_ptr<CWorldData>(); });
    EXPECT_FALSE(Open());
    app.reset();
    Ui::Get().Stop();
    CBrixholmApp::SetWorldFactory([] { return std::make_unique<CWorldData>(CWorldData::Empty{}); });
    ASSERT_TRUE(Open());
    EXPECT_NE(app->GetWorld(), nullptr);
    EXPECT_EQ(GetWorldData(), app->GetWorld());
    // Clearing the factory keeps it from reaching later tests. GetWorldData follows the app's
    // world and becomes null once the app is destroyed.
    CBrixholmApp::SetWorldFactory(nullptr);
    app.reset();
    EXPECT_EQ(GetWorldData(), nullptr);
}

// The 800x600 window has a 792x573 client. The view takes the top 554 rows of that client and the
// 19-row status bar takes the rest. The view's client is 788x550, inset 2 px on each side.
// Centring on 1024x768 puts the window at left 112 and top 84.
TEST_F(ShellTest, FrameGeometryAndLimits) {
    ASSERT_TRUE(Open());
    CMainFrame* f = app->GetMainFrame();
    Rect r = f->WindowRect();
    EXPECT_EQ(r.Width(), 800);
    EXPECT_EQ(r.Height(), 600);
    // Centred on the full-screen client area of a 1024x768 desktop.
    EXPECT_EQ(r.left, (1024 - 800) / 2);
    EXPECT_EQ(r.top, (768 - 19 + 19 - 600) / 2);
    EXPECT_EQ(f->ClientRect(), (Rect{0, 0, 792, 573}));
    EXPECT_EQ(app->GetView()->WindowRect(), (Rect{0, 0, 792, 554}));
    EXPECT_EQ(app->GetView()->ClientRect(), (Rect{0, 0, 788, 550}));
    EXPECT_EQ(f->GetStatusBar().WindowRect(), (Rect{0, 554, 792, 573}));
    // Full-page mode: no wider than 800, never taller.
    EXPECT_EQ(backend->MinClient(), (Size{792, 573}));
    EXPECT_EQ(backend->MaxClient(), (Size{792, 573}));
    Ui::Get().ResizeMainClient({1200, 900});
    EXPECT_EQ(f->WindowRect().Width(), 800);
    EXPECT_EQ(f->WindowRect().Height(), 600);
    app->GetView()->SetFullPage(0);
    // Outside full page the client may widen to 1592 but still not grow taller. A 1200 client
    // gives a window 1208 wide (8 px of frame), and 2000x100 clamps to a 1600x600 window at the
    // same position.
    EXPECT_EQ(backend->MaxClient(), (Size{1592, 573}));
    Ui::Get().ResizeMainClient({1200, 900});
    EXPECT_EQ(f->WindowRect().Width(), 1208);
    EXPECT_EQ(f->WindowRect().Height(), 600);
    Ui::Get().ResizeMainClient({2000, 100});
    EXPECT_EQ(f->WindowRect(), Rect::XYWH(r.left, r.top, 1600, 600));
    f->ResizeTo800x600();
    EXPECT_EQ(f->WindowRect(), Rect::XYWH(r.left, r.top, 800, 600));
    EXPECT_EQ(backend->Title(), "Vantorel 2000");
    EXPECT_EQ(backend->Icon().width, 32);
    // A top alpha byte of zero in the first icon pixel shows the key colour became transparent.
    EXPECT_EQ(backend->Icon().argb[0] >> 24, 0u);  // the key colour is transparent
}

TEST_F(ShellTest, ViewShowsTheTitlePageAndTheDividersOutsideFullPage) {
    ASSERT_TRUE(Open());
    Drain();
    // The view's first paint creates the page, and the page paints only in the next drain, so two
    // drains are needed.
    Drain();  // the page made by the view's first paint paints in the next round
    const auto& shot = backend->LastFrame();
    ASSERT_NE(app->GetView()->GetPage(), nullptr);
    // The title page is screen 115.
    EXPECT_EQ(g_nScreenId, 115);
    auto title = LoadArchivedSurface("gfx\\backgrounds\\titlescreen.bmp");
    ASSERT_TRUE(title.has_value());
    // The view's client starts 2 px in (the sunken edge); the page covers it.
    for (platform::gfx::Point p : {platform::gfx::Point{600, 300}, {10, 77}, {400, 20}, {787, 549}})
        EXPECT_EQ(shot.Get(2 + p.x, 2 + p.y), title->Get(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_TRUE(app->GetView()->SetupDone());
    // Without the page, the view's own drawing shows.
    app->GetView()->GetPage()->Window::Show(false);
    app->GetView()->SetFullPage(0);
    Drain();
    const auto& after = backend->LastFrame();
    using platform::gfx::MakePixel;
    // Vertical divider at x 599..604 from y 81; horizontal one at y 75..80.
    EXPECT_EQ(after.Get(2 + 600, 2 + 300), MakePixel(255, 255, 255));
    EXPECT_EQ(after.Get(2 + 601, 2 + 300), MakePixel(192, 192, 192));
    EXPECT_EQ(after.Get(2 + 603, 2 + 300), MakePixel(128, 128, 128));
    EXPECT_EQ(after.Get(2 + 10, 2 + 76), MakePixel(255, 255, 255));
    EXPECT_EQ(after.Get(2 + 10, 2 + 77), MakePixel(192, 192, 192));
    EXPECT_EQ(after.Get(2 + 10, 2 + 79), MakePixel(128, 128, 128));
    EXPECT_EQ(after.Get(2 + 300, 2 + 300), 0u);
}

TEST_F(ShellTest, StatusBarPanes) {
    ASSERT_TRUE(Open());
    CXStatusBar& bar = app->GetMainFrame()->GetStatusBar();
    // Pane 0 stretches to fill the space. Panes 1 to 3 have ids 369 to 371 and stay disabled and
    // empty until a world is installed. An id the bar does not hold maps to -1.
    ASSERT_EQ(bar.PaneCount(), 4u);
    EXPECT_EQ(bar.GetPane(0).style, SBPS_NOBORDERS | SBPS_STRETCH);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(bar.GetPane(i).id, 368u + i);
        EXPECT_NE(bar.GetPane(i).style & SBPS_DISABLED, 0u);
        EXPECT_EQ(bar.GetPaneText(i), "");
    }
    EXPECT_EQ(bar.CommandToIndex(500), -1);
    CWorldData world{CWorldData::Empty{}};
    // ScopedWorld installs the local world for this scope. UpdateStatusBar, a drain and
    // UpdatePanes then enable the three panes at 100 px each, filled with manager, club and date.
    ScopedWorld installed(&world);
    app->GetMainFrame()->UpdateStatusBar();
    Drain();
    bar.UpdatePanes();
    EXPECT_EQ(app->GetMainFrame()->StatusBarEmpty(), 0);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(bar.GetPane(i).width, 100);
        EXPECT_EQ(bar.GetPane(i).style & SBPS_DISABLED, 0u);
    }
    EXPECT_EQ(bar.GetPaneText(1), world.GetCurrentManagerName());
    EXPECT_EQ(bar.GetPaneText(2), world.GetCurrentClubName());
    EXPECT_EQ(bar.GetPaneText(3), world.GetDateText());
    EXPECT_FALSE(bar.GetPaneText(3).empty());
    // A club's name longer than the hundred pixels widens its pane, whole
    // on the bar beside the others.
    const std::string longName = "Alemannia Magdeburg Amateure";
    // A club name wider than 100 px widens only its own pane to at least the text's width. Pane 1
    // stays at 100, and pane 3 still ends within the bar's client.
    ASSERT_GT(MeasureText(longName), 100);
    bar.SetPaneText(2, longName);
    bar.UpdatePanes();
    EXPECT_GE(bar.GetPane(2).width, MeasureText(longName));
    EXPECT_EQ(bar.GetPane(1).width, 100);
    EXPECT_LE(bar.PaneRect(3).right, bar.ClientRect().right);
    EXPECT_GT(bar.PaneRect(0).Width(), 0);
    // ResetStatusBar empties the three texts and disables the panes again.
    app->GetMainFrame()->ResetStatusBar();
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(bar.GetPaneText(i), "");
        EXPECT_NE(bar.GetPane(i).style & SBPS_DISABLED, 0u);
    }
}

// The date pane holds every date of a season whole: the panes' texts are
// set in the window system's 8-point face, 100 pixels to a pane.
TEST_F(ShellTest, TheStatusBarsDatePaneHoldsEveryDate) {
    // Point size 80 is the 8-point face that the comment above names.
    const auto font = platform::gfx::Font::CreatePoint(80, "MS Sans Serif");
    ASSERT_TRUE(font);
    std::string widest;
    for (int year : {1999, 2000})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 28; ++day) {
                CMatchTime t;
                t.Set(0, 0, 0, year, month, day);
                std::string text;
                t.GetDateText(text);
                // Keeps whichever date text measures widest over days 1 to 28 of every month in
                // 1999 and 2000.
                if (font->Measure(text) > font->Measure(widest)) widest = text;
            }
    ASSERT_FALSE(widest.empty());
    EXPECT_LE(font->Measure(widest), 100) << widest;
}

TEST_F(ShellTest, HelpContextTable) {
    struct Case {
        int screen;
        HelpModes modes;
        int context;
    };
    // m builds HelpModes with its fields in declaration order: second, kind, matchStateA,
    // matchStateB, title. For example, screen 60 maps kind 3 or 4 to 612 and kind 1 or 5 to 613,
    // while kind 7 falls back to 61. Screen 64 uses the two match states, and unmatched pairs fall
    // back to 65. Screen 0 gives context 1.
    auto m = [](int second, int kind, int a, int b, int title) { return HelpModes{second, kind, a, b, title}; };
    const std::vector<Case> cases = {
        {6, {}, 1}, {114, {}, 1}, {22, m(1, 0, 0, 0, 0), 232}, {22, m(0, 0, 0, 0, 0), 231},
        {60, m(0, 0, 0, 0, 0), 611}, {60, m(0, 3, 0, 0, 0), 612}, {60, m(0, 4, 0, 0, 0), 612},
        {60, m(0, 5, 0, 0, 0), 613}, {60, m(0, 1, 0, 0, 0), 613}, {60, m(0, 7, 0, 0, 0), 61},
        {62, {}, 62}, {64, m(0, 0, 0, 0, 0), 6511}, {64, m(0, 0, 0, 2, 0), 6513}, {64, m(0, 0, 2, 1, 0), 6522},
        {64, m(0, 0, 1, 0, 0), 65}, {64, m(0, 0, 0, 3, 0), 65}, {80, {}, 36}, {110, {}, 35},
        {115, m(0, 0, 0, 0, 1), 113}, {115, m(0, 0, 0, 0, 0), 1}, {23, {}, 24}, {0, {}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpContextFor(c.screen, c.modes), c.context) << "screen " << c.screen;
}

TEST_F(ShellTest, F1AsksThePageForItsHelpContext) {
    ASSERT_TRUE(Open());
    g_nScreenId = 64;
    // The query stands in for the page's answer. With screen 64 and match states 2 and 0, F1
    // requests context 6521. The query and the screen id are global, so both are reset after the
    // run.
    SetHelpModesQuery([](HelpModes& m) {
        m.matchStateA = 2;
        m.matchStateB = 0;
        return true;
    });
    size_t before = HelpRequests().size();
    std::string shownTitle;
    // Records the help window's caption, then presses Escape so the modal closes and Run returns.
    backend->OnModalShown([&] {
        if (auto* help = dynamic_cast<CHelpWindow*>(Ui::Get().GetActiveWindow())) shownTitle = help->Caption();
        backend->Key(VK_ESCAPE);
    });
    backend->Key(VK_F1);
    Ui::Get().Run();
    EXPECT_EQ(shownTitle, "The result");  // the result view's own topic
    SetHelpModesQuery(nullptr);
    g_nScreenId = 0;
    ASSERT_EQ(HelpRequests().size(), before + 1);
    EXPECT_EQ(HelpRequests().back(), 6521u);
}

// Every topic reads to its end: Page Down brings its last line into view,
// and the scroll bar shows for the topics longer than the window.
TEST_F(ShellTest, EveryHelpTopicScrollsToItsEnd) {
    ASSERT_TRUE(Open());
    Drain();  // the title page is set up and has the focus, as when a player presses F1
    backend->SetEndWhenScriptDone(false);
    int longer = 0;
    for (const auto& [context, topic] : HelpTopics()) {
        SCOPED_TRACE("help context " + std::to_string(context));
        int lines = 0, view = 0;
        bool opened = false, bar = false, firstShown = false, endShown = false;
        backend->OnModalShown([&] {
            CHelpWindow* help = testsupport::HelpOnDisplay();
            if (!help) {
                backend->Key(VK_ESCAPE);
                return;
            }
            opened = true;
            CHelpText& text = help->Text();
            lines = int(text.Lines().size());
            view = text.LinesInView();
            bar = text.HasScrollBar(SB_VERT);
            firstShown = testsupport::HelpLineShown(text, 0);
            for (int i = 0; i <= lines / std::max(1, view - 1); ++i) backend->Key(VK_NEXT, 10);
            // This is queued after the key presses, so the last line is checked only once the
            // scrolling has been dispatched.
            backend->Call([&, help] { endShown = testsupport::HelpLineShown(help->Text(), lines - 1); }, 10);
            backend->Key(VK_ESCAPE, 10);
        });
        ShowHelp(uint32_t(context));
        ASSERT_TRUE(opened);
        EXPECT_EQ(HelpRequests().back(), uint32_t(context));
        EXPECT_TRUE(firstShown);
        EXPECT_TRUE(endShown) << lines << " lines, " << view << " in view";
        EXPECT_EQ(bar, lines > view);
        longer += lines > view;
    }
    EXPECT_GT(longer, 0) << "no topic is longer than the window: the walk shows nothing";
}

// In ParseHelpTopics, an "@n title" line starts a topic and "#" lines are skipped. Adjacent lines
// join with a space, and a blank line becomes "\n\n". The two bytes \xC2\xA3 come out as the
// single byte \xA3. A topic with a non-numeric id is dropped together with its lines, and "@8"
// with nothing after it gives an empty text. An unknown context returns the very same object as
// context 1.
TEST(HelpTopicsTest, ParsingAndFallback) {
    auto topics = ParseHelpTopics("# c\n@7 Squad\nFirst line\nsame paragraph\n\nSecond \xC2\xA3\n@x bad\nlost\n@8\n");
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[7].title, "Squad");
    EXPECT_EQ(topics[7].text, "First line same paragraph\n\nSecond \xA3");
    EXPECT_EQ(topics[8].text, "");
    EXPECT_EQ(HelpTopicFor(1).title, "Vantorel 2000 Help");
    EXPECT_EQ(&HelpTopicFor(987654), &HelpTopicFor(1));
    EXPECT_FALSE(HelpTopicFor(1).text.empty());
}

// Closing the frame shows the game's own yes/no box. The callback answers it by a key or by a
// click 20,10 inside the chosen button, converted from the box's client to the frame's client
// coordinates.
TEST_F(ShellTest, QuitQuestionIsTheGamesBoxAndItsAnswerDecides) {
    // By the "Yes" or "No" button, or by Enter (Yes) and Escape (No).
    struct Case {
        const char* how;
        bool closes;
    };
    for (const Case& c : {Case{"No", false}, Case{"Yes", true}, Case{"Escape", false}, Case{"Enter", true}}) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(Open());
        std::string seen;
        std::vector<std::string> labels;
        backend->OnModalShown([&] {
            auto* box = dynamic_cast<CYesNoUserMessageBoxDlg*>(Ui::Get().GetActiveWindow());
            if (!box) return;
            seen = box->ShownText();
            labels = box->GetButtonLabels();
            const std::string how = c.how;
            if (how == "Escape" || how == "Enter") {
                backend->Key(how == "Escape" ? VK_ESCAPE : VK_RETURN);
                return;
            }
            const Rect r = box->GetButtonRects()[how == "Yes" ? 0 : 1];
            Point p = box->ClientToScreen(Point{r.left + 20, r.top + 10});
            backend->Click(app->GetMainFrame()->ScreenToClient(p));
        });
        backend->Close(10);
        // When the frame survives, nothing ends the loop on its own, so a pause is followed by
        // ending the run once the script is done. Run returns 0 in every case.
        if (!c.closes) {
            backend->Pause(500);
            backend->SetEndWhenScriptDone(true);
        }
        int code = Ui::Get().Run();
        EXPECT_EQ(seen, "Are you sure you wish to quit this game?");
        EXPECT_EQ(labels, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_TRUE(backend->Boxes().empty());  // not the system's box
        EXPECT_EQ(app->GetMainFrame()->IsAlive(), !c.closes);
        EXPECT_EQ(code, 0);
        app.reset();
        Ui::Get().Stop();
    }
}

// Ctrl+F1 opens the about box. Pixels in the 32x32 icon square that differ from the 0xC0C0C0
// dialog background are counted: more than 100 but fewer than all of them shows the icon was drawn
// with its key colour left out. OK is clicked at kSize minus 60,25.
TEST_F(ShellTest, CtrlF1ShowsTheAboutBoxAndOkClosesIt) {
    ASSERT_TRUE(Open());
    bool shown = false;
    int iconPixels = 0;
    backend->OnModalShown([&] {
        Window* about = Ui::Get().GetActiveWindow();
        shown = dynamic_cast<CAboutDlg*>(about) != nullptr;
        if (!shown) return;
        Ui::Get().GetActiveWindow()->UpdateNow();
        Point at = app->GetMainFrame()->ScreenToClient(about->ClientToScreen(CAboutDlg::kIconAt));
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) drawn += backend->LastFrame().Get(at.x + x, at.y + y) != 0xC0C0C0u;
        iconPixels = drawn;
        Point ok = about->ClientToScreen(Point{CAboutDlg::kSize.cx - 60, CAboutDlg::kSize.cy - 25});
        backend->Click(app->GetMainFrame()->ScreenToClient(ok));
    });
    backend->KeyDown(VK_CONTROL, 10);
    backend->Key(VK_F1, 10);
    backend->KeyUp(VK_CONTROL, 10);
    backend->Pause(100);
    Ui::Get().Run();
    EXPECT_TRUE(shown);
    EXPECT_GT(iconPixels, 100);  // the program's icon, drawn keyed
    EXPECT_LT(iconPixels, 32 * 32);
    // Once the box closes, the frame is alive and enabled again and no modal level is left open.
    EXPECT_TRUE(app->GetMainFrame()->IsAlive());
    EXPECT_TRUE(app->GetMainFrame()->IsEnabled());
    EXPECT_EQ(Ui::Get().ModalDepth(), 0);
}

// AdvanceTime moves the backend's virtual clock, so Step's results do not depend on real time. A
// call with no time elapsed gives 1, and after 20 ms it gives 50. After 80 ms, which is longer
// than the 50 ms span, it gives the full 100. An immediate repeat call gives 1 again.
TEST_F(ShellTest, TimerStepOnTheVirtualClock) {
    Start();
    CTimer t;
    EXPECT_EQ(t.Step(100, 50), 1);  // twice in one millisecond
    backend->AdvanceTime(20);
    EXPECT_EQ(t.Step(100, 50), 50);  // 100 units, 50 ms, 20 ms a frame
    backend->AdvanceTime(80);
    EXPECT_EQ(t.Step(100, 50), 100);  // a frame slower than the whole time
    EXPECT_EQ(t.Step(100, 50), 1);
}

}  // namespace
