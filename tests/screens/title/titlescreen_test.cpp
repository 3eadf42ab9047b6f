// The title pages in the running program: the intro on the virtual clock,
// skipped by a click, then the sound engine and the title menu; the menu's
// boxes and the credits' roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/files.h"
#include "platform/gfx/png.h"
#include "platform/sound/audio.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/title/titlescreen.h"
#include "shell/brixholmapp.h"
#include "shell/helpcontext.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/soundengine.h"
#include "shell/view.h"
#include "support/file_bytes.h"
#include "support/test_env.h"
#include "support/ui_loop.h"

using namespace platform::win;

namespace {

// Each case sits on or just past an edge of a box. Item 0 spans x 432 to 752, so 431 and 753 miss
// it. y 95 falls in the gap between items 0 and 1, and y 236 is one row under item 2, whose last
// row is 235.
TEST(TitleMenuTest, ItemsFollowTheirBoxes) {
    struct Case {
        int x, y, item;
    };
    const Case cases[] = {{432, 28, 0},  {752, 91, 0},  {600, 95, -1}, {600, 100, 1}, {600, 163, 1},
                          {600, 172, 2}, {600, 235, 2}, {600, 236, -1}, {431, 50, -1}, {753, 50, -1}};
    // The streamed point is printed only when a case fails, so the failing box edge can be read
    // from the output.
    for (const Case& c : cases) EXPECT_EQ(CTitleScreen::MenuItemAt(c.x, c.y), c.item) << c.x << "," << c.y;
}

TEST(TitleMenuTest, CreditLinesRiseFromFiveHundredToOneHundred) {
    // Worked through the cases: a line whose start is 50 shows at y 500 when the counter reaches
    // 50. It rises one pixel per count, so at 449 it stands at 500 - (449 - 50) = 101. At 450 it
    // would reach 100 and is hidden, as it is one count before its start.
    EXPECT_EQ(CTitleScreen::CreditLineY(50, 49), -1);
    EXPECT_EQ(CTitleScreen::CreditLineY(50, 50), 500);
    EXPECT_EQ(CTitleScreen::CreditLineY(50, 449), 101);
    EXPECT_EQ(CTitleScreen::CreditLineY(50, 450), -1);
}

// The twenty interface samples, slot by slot, as every page plays them.
TEST(TitleMenuTest, TheInterfaceSamplesTakeTheirSlotsInOrder) {
    // The order matters, not only the names: a page plays a sample by its slot index, so two
    // swapped names would play the wrong sound.
    const char* const expected[20] = {"buttonpress",       "buttondispress",    "toolpress",       "tooldispress",
                                      "toolmouseover",     "editincreasepress", "editdecreasepress", "treeitemselect",
                                      "treeexpand",        "treecollapse",      "treescroll",      "listitemselect",
                                      "listcolumnselect",  "listscroll",        "rightmousebutton", "radiopress",
                                      "checkboxtrue",      "standover",         "standselect",     "pageturn"};
    // EXPECT_STREQ compares the text, not the pointers, so the names may live anywhere.
    for (int i = 0; i < 20; ++i) EXPECT_STREQ(kInterfaceSampleNames[i], expected[i]) << "slot " << i;
}

// Each test gets a fresh 1024 by 768 headless window, the game pages registered, and an app whose
// start-up messages have already been handled. The intro page is therefore current when the test
// body begins.
class TitlePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        // The raw pointer is taken before the unique_ptr moves into the Ui, which then owns the
        // backend. The test keeps driving it through this pointer.
        backend = b.get();
        Ui::Get().Start(std::move(b));
        RegisterGamePages();
        app = std::make_unique<CBrixholmApp>();
        // An assert in SetUp ends the test before its body runs, so no test touches a half-made
        // app.
        ASSERT_TRUE(app->InitInstance({}));
        testsupport::DrainMessages(*app->GetMainFrame());
        manager = app->GetView()->GetScreenManager();
    }
    void TearDown() override {
        // The app is released before the Ui stops, the reverse of the order in SetUp.
        app.reset();
        Ui::Get().Stop();
    }
    // Time here is the backend's virtual clock, so a twelve-second intro passes without real
    // waiting.
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), ms); }
    // The cast gives null whenever the current page is not a CTitleScreen, which is why the tests
    // assert on it before use.
    CTitleScreen* Page() { return dynamic_cast<CTitleScreen*>(manager->GetCurrentPage()); }
    // Input goes in the main window's client coordinates.
    Point OnPage(int x, int y) { return app->GetMainFrame()->ScreenToClient(Page()->ClientToScreen(Point{x, y})); }

    // These two are borrowed pointers: the Ui owns the backend and the view owns the manager.
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CScreenManager* manager = nullptr;

    // Pictures for people to look at; never the check.
    void Save(const std::string& name) {
        const auto dir = testenv::BuildDir() / "title-shots";
        std::filesystem::create_directories(dir);
        // The frame is presented first, so LastFrame holds the page as it stands now rather than
        // the last frame the loop happened to show.
        Ui::Get().PresentNow();
        platform::gfx::WritePng(backend->LastFrame(), dir / (name + ".png"));
    }
};

TEST_F(TitlePagesTest, TheIntroPlaysThenTheSoundsLoadAndTheTitleMenuShows) {
    ASSERT_NE(Page(), nullptr);
    // Screen 115 is the intro page; the title page, screen 91, only comes after it.
    EXPECT_EQ(Page()->GetScreen(), 115);
    Run(300);
    ASSERT_NE(Page(), nullptr);
    // Three hundred milliseconds in, the intro is in its first state with the clip running.
    EXPECT_EQ(Page()->GetIntroState(), 1);
    EXPECT_TRUE(Page()->IsVideoPlaying());
    EXPECT_FALSE(IsSoundRunning()) << "the engine starts after the intro";
    // Thirteen more seconds take the clock past the clip's twelve seconds, so the intro has ended
    // on its own without a click.
    Run(13000);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 91);
    // The global screen number must agree with the page, since other code reads the global and not
    // the page.
    EXPECT_EQ(g_nCurrentScreen, 91);
    EXPECT_EQ(Page()->GetBackgroundName(), "gfx\\backgrounds\\92.bmp");
    // All twenty interface slots are loaded by the time the title shows, not only the first.
    for (int i = 0; i < 20; ++i) {
        const SampleRecord* s = GetSample(i);
        EXPECT_TRUE(s && s->loaded) << "slot " << i;
    }
}

// The intro's own soundtrack sounds in the mixer whatever "Sfx" says, and
// without an audio device the intro plays silently to the title page.
struct IntroSoundCase {
    // The audio backend the whole app runs on for this case; None stands for no device at all.
    platform::AudioBackend audio;
    // The value put into g_bSfx before the intro's sound is measured.
    uint8_t sfx;
};

class TitleIntroSound : public TitlePagesTest,
                        public ::testing::WithParamInterface<IntroSoundCase> {
protected:
    void SetUp() override {
        // The open device is closed before the backend is switched, so the app's start-up in the
        // fixture opens the chosen one.
        platform::CloseAudio();
        platform::SetAudioBackend(GetParam().audio);
        TitlePagesTest::SetUp();
    }
    void TearDown() override {
        TitlePagesTest::TearDown();
        // The global is restored after the app is gone, so later tests see the profile's value
        // again.
        g_bSfx = sfxBefore;
        platform::CloseAudio();
        // Memory is put back as the backend for the tests that follow.
        platform::SetAudioBackend(platform::AudioBackend::Memory);
    }
    // Initialised when the fixture is built, which comes before SetUp and the test body change
    // g_bSfx.
    const uint8_t sfxBefore = g_bSfx;
};

TEST_P(TitleIntroSound, TheIntroSoundsWithSfxOnOrOffAndPlaysSilentlyWithoutADevice) {
    const IntroSoundCase& c = GetParam();
    g_bSfx = c.sfx;  // the profile's value is read at start
    Run(3000);
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->GetScreen(), 115);
    ASSERT_TRUE(Page()->IsVideoPlaying());
    // 11025 samples are pulled from the mixer; any nonzero sample counts as heard.
    const std::vector<int16_t> mixed = platform::PullAudio(11025);
    const bool heard = std::any_of(mixed.begin(), mixed.end(), [](int16_t v) { return v != 0; });
    // The sound is heard only with the Memory device, and with either Sfx value. With None nothing
    // reaches the mixer, yet the clip still plays.
    EXPECT_EQ(heard, c.audio == platform::AudioBackend::Memory);
    // 3000 plus 11000 ms passes the clip's end, so the title must follow even without sound.
    Run(11000);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 91);
}

// The three cases are a device with Sfx on, a device with Sfx off, and no device with Sfx on. They
// are named DeviceSfxOn, DeviceSfxOff and NoDeviceSfxOn.
INSTANTIATE_TEST_SUITE_P(SfxAndDevice, TitleIntroSound,
                         ::testing::Values(IntroSoundCase{platform::AudioBackend::Memory, 1},
                                           IntroSoundCase{platform::AudioBackend::Memory, 0},
                                           IntroSoundCase{platform::AudioBackend::None, 1}),
                         [](const ::testing::TestParamInfo<IntroSoundCase>& info) {
                             return std::string(info.param.audio == platform::AudioBackend::Memory
                                                    ? "Device"
                                                    : "NoDevice") +
                                    (info.param.sfx ? "SfxOn" : "SfxOff");
                         });

// A game folder of its own, the shipped one's files linked in, whose intro
// is replaced by `intro` (none when empty).
std::filesystem::path GameFolderWithIntro(const std::string& name, const std::string& intro) {
    namespace fs = std::filesystem;
    // The new folder sits in the test folder under the case's name, next to the shipped game
    // folder.
    const fs::path game = testenv::GameDir(), own = testenv::TestFolder() / name;
    // SND is made as a real directory, because only its contents are linked, so that intro.avi can
    // differ.
    fs::create_directories(own / "SND");
    // Every top-level entry except SND is linked as it stands.
    for (const auto& e : fs::directory_iterator(game))
        if (e.path().filename() != "SND") fs::create_directory_symlink(e.path(), own / e.path().filename());
    // Inside SND every entry but intro.avi is linked, directories with directory links and files
    // with file links.
    for (const auto& e : fs::directory_iterator(game / "SND"))
        if (e.path().filename() != "intro.avi") {
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), own / "SND" / e.path().filename());
            else
                fs::create_symlink(e.path(), own / "SND" / e.path().filename());
        }
    // With an empty intro no file is written, so SND has no intro.avi at all.
    if (!intro.empty()) std::ofstream(own / "SND" / "intro.avi", std::ios::binary) << intro;
    // The caller points the install and disc folders here.
    return own;
}

// A damaged intro, one that is no clip of ours, or none at all is skipped
// with a trace line: the engine starts and the title page shows, no box.
struct IntroFileCase {
    // The name also becomes the test's suffix, with hyphens dropped.
    const char* name;
    // The intro put in place of the shipped one; none when empty.
    std::string (*intro)(const std::string& shipped);
};

// The truncated case keeps the first 250000 bytes. The damaged case keeps 300000 and flips bits in
// every 97th byte from 200000 on, so its first 200000 bytes match the shipped file.
const IntroFileCase kIntroFileCases[] = {
    {"truncated", [](const std::string& shipped) { return shipped.substr(0, 250000); }},
    {"damaged",
     [](const std::string& shipped) {
         std::string damaged = shipped.substr(0, 300000);
         for (size_t i = 200000; i < damaged.size(); i += 97)
             damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
         return damaged;
     }},
    {"not-ours",
     [](const std::string&) { return std::string("RIFF\x10\0\0\0WAVEfmt nothing of a clip"); }},
    {"missing", [](const std::string&) { return std::string(); }},
};

class TitleIntroFile : public TitlePagesTest, public ::testing::WithParamInterface<IntroFileCase> {
protected:
    void SetUp() override {
        const std::string shipped =
            testsupport::ReadFileText(testenv::GameDir() / "SND" / "intro.avi");
        // The shipped file must be longer than 400000 bytes, so both prefixes are real cuts of a
        // longer clip.
        ASSERT_GT(shipped.size(), 400000u);
        const std::filesystem::path folder =
            GameFolderWithIntro(GetParam().name, GetParam().intro(shipped));
        // Install and disc folders both point at the new folder, so every game file the app opens
        // comes from it.
        platform::SetInstallFolder(folder);
        platform::SetDiscFolder(folder);
        // The capture starts before the app does, so a trace line written during the intro is
        // caught.
        trace = std::make_unique<platform::TraceCapture>();
        TitlePagesTest::SetUp();
    }
    void TearDown() override {
        TitlePagesTest::TearDown();
        trace.reset();
        // Folders are reset only after the app is gone, since it may still read files while
        // closing.
        platform::ResetFolders();
    }
    std::unique_ptr<platform::TraceCapture> trace;
};

TEST_P(TitleIntroFile, ADamagedOrMissingIntroIsSkipped) {
    const std::string name = GetParam().name;
    Run(3000);
    // The message is built only when the check fails, so front() is read only from a non-empty
    // list.
    EXPECT_TRUE(backend->Boxes().empty()) << backend->Boxes().front().text;
    EXPECT_FALSE(Ui::Get().QuitRequested());
    ASSERT_NE(Page(), nullptr);
    // At 3000 ms the clip could not yet have ended, so reaching screen 91 means the intro was
    // skipped.
    EXPECT_EQ(Page()->GetScreen(), 91) << "well before the clip's twelve seconds";
    EXPECT_TRUE(IsSoundRunning());
    // Only these two cases must write the trace line; the truncated and damaged clips need only
    // reach the title.
    if (name == "not-ours" || name == "missing") {
        EXPECT_TRUE(trace->Contains("cannot be played")) << "the trace line";
    }
}

INSTANTIATE_TEST_SUITE_P(Intros, TitleIntroFile, ::testing::ValuesIn(kIntroFileCases),
                         [](const ::testing::TestParamInfo<IntroFileCase>& info) {
                             std::string name = info.param.name;
                             // Test parameter names may hold only letters, digits and underscores,
                             // so "not-ours" becomes "notours".
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST_F(TitlePagesTest, AClickSkipsTheIntroAndTheEngineStillStarts) {
    Run(500);
    ASSERT_TRUE(Page()->IsVideoPlaying());
    // The click lands at page point 300, 300, turned into the main window's client coordinates.
    backend->Click(OnPage(300, 300));
    // Six hundred milliseconds after a click at 500 ms is far short of twelve seconds, so the
    // click skipped the rest of the clip.
    Run(600);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 91) << "skipped well before the clip's twelve seconds";
    const SampleRecord* s = GetSample(0);
    EXPECT_TRUE(s && s->loaded);
}

// Tick by tick after the video: the black picture first, then the sound
// engine and the samples, and only then the title page.
TEST_F(TitlePagesTest, AfterTheVideoTheBlankPictureThenTheSoundsThenTheTitle) {
    Run(500);
    CTitleScreen* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsVideoPlaying());
    ASSERT_FALSE(IsSoundRunning());
    // The clip is stopped by hand and the page timer is fired directly, so each intro state can be
    // checked between ticks.
    page->StopVideo();
    page->OnTimerTick(CTitleScreen::kPageTimer);
    ASSERT_EQ(page->GetIntroState(), 2);
    const platform::gfx::Surface* blank = page->GetPicture();
    ASSERT_NE(blank, nullptr);
    int lit = 0;
    for (int y = 0; y < blank->Height(); y += 5)
        for (int x = 0; x < blank->Width(); x += 5) lit += (blank->Get(x, y) & 0xFFFFFF) != 0;
    EXPECT_EQ(lit, 0) << "blank.bmp is black, like the clip's last frame";
    EXPECT_TRUE(backend->Boxes().empty()) << "the picture was found: " << backend->Boxes().front().text;
    EXPECT_FALSE(IsSoundRunning());
    // The second tick starts the sound engine and loads the samples while the page stays the intro
    // page.
    page->OnTimerTick(CTitleScreen::kPageTimer);
    EXPECT_EQ(page->GetIntroState(), 3);
    EXPECT_TRUE(IsSoundRunning());
    for (int i = 0; i < 20; ++i) {
        const SampleRecord* s = GetSample(i);
        EXPECT_TRUE(s && s->loaded) << "slot " << i;
    }
    EXPECT_EQ(Page(), page) << "the title page comes at the next tick";
    // Only the third tick brings the title. Draining the messages lets the manager carry out the
    // page change.
    page->OnTimerTick(CTitleScreen::kPageTimer);
    testsupport::DrainMessages(*app->GetMainFrame());
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 91);
}

TEST_F(TitlePagesTest, TheMenuRedrawsOnlyWhenTheHoveredItemChangesAndCreditsRollAndReturn) {
    // The third argument to Click is passed as given; the click skips the intro as in the other
    // tests.
    backend->Click(OnPage(300, 300), MouseButton::Left, 400);
    Run(1200);
    ASSERT_EQ(Page()->GetScreen(), 91);
    // The draw count is taken before the mouse first enters an item, so the first hover must add a
    // drawing.
    const int before = Page()->GetDrawCount();
    backend->MoveTo(OnPage(600, 40));
    Run(100);
    EXPECT_EQ(Page()->GetHoveredItem(), 0);
    const int afterFirst = Page()->GetDrawCount();
    EXPECT_GT(afterFirst, before);
    backend->MoveTo(OnPage(610, 50));
    Run(100);
    // 600, 40 and 610, 50 both lie in item 0, so the page must not draw again.
    EXPECT_EQ(Page()->GetDrawCount(), afterFirst) << "the same item: no redraw";
    // A click acts on the item of the last move.
    backend->MoveTo(OnPage(600, 200));
    Run(100);
    // 600, 200 lies in item 2's rows, 172 to 235, which is the item the click opens.
    ASSERT_EQ(Page()->GetHoveredItem(), 2);
    Save("title-menu-credits-hovered");
    backend->Click(OnPage(600, 200));
    Run(1100);
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->GetScreen(), 59);
    // Over 1100 ms there are about twenty ticks of 55 ms, so the counter stands above 20 once the
    // credits are rolling.
    EXPECT_GT(Page()->GetCreditsCounter(), 20) << "two a tick of 55 ms";
    // The counter rises by two, so from 0 it stays even.
    EXPECT_EQ(Page()->GetCreditsCounter() % 2, 0);
    Run(8000);
    Save("credits");
    const CTitleScreen* credits = Page();
    // Return, Escape and 'C' each leave the credits page in place; only the click after them
    // returns to the title.
    for (uint32_t key : {uint32_t{VK_RETURN}, uint32_t{VK_ESCAPE}, uint32_t{'C'}}) {
        backend->Key(key);
        Run(100);
        ASSERT_EQ(Page(), credits) << "keys change nothing: " << key;
    }
    backend->Click(OnPage(10, 10));
    Run(200);
    EXPECT_EQ(Page()->GetScreen(), 91);
}

// On the title page a click outside the three plates and any key change
// nothing; "Load Game" asks for a file in the save folder with the page's
// title and filter, a cancel leaves the page and a file opens the
// initialise page with the load pending; "New Game" opens the country page.
TEST_F(TitlePagesTest, TheTitleMenusClicksKeysAndItsLoadAndNewGameRoads) {
    backend->Click(OnPage(300, 300), MouseButton::Left, 400);
    Run(1200);
    ASSERT_EQ(Page()->GetScreen(), 91);
    const CTitleScreen* title = Page();
    // Each point misses the three plates. 300 is left of x 432, 600, 95 is the gap between the
    // first two plates, 760 is right of 752, and 300 is below row 235.
    for (Point at : {Point{300, 60}, Point{600, 95}, Point{760, 130}, Point{600, 300}}) {
        // Moving before clicking ensures a miss is tested after a real hover, not after a leftover
        // hovered item.
        backend->MoveTo(OnPage(at.x, at.y));
        Run(60);
        backend->Click(OnPage(at.x, at.y));
        Run(200);
        ASSERT_EQ(Page(), title) << at.x << "," << at.y;
        EXPECT_EQ(Page()->GetScreen(), 91);
    }
    for (uint32_t key : {uint32_t{VK_RETURN}, uint32_t{VK_SPACE}, uint32_t{VK_ESCAPE}, uint32_t{'N'}}) {
        backend->Key(key);
        Run(100);
        ASSERT_EQ(Page(), title) << key;
    }

    const size_t dialogs = backend->FileDialogs().size();
    // A queued nullopt makes the next file dialog return as cancelled.
    backend->QueueFilePath(std::nullopt);
    // 600, 130 lies in item 1, rows 100 to 163, which opens the load dialog.
    backend->MoveTo(OnPage(600, 130));
    Run(60);
    backend->Click(OnPage(600, 130));
    Run(300);
    // Exactly one dialog was asked for, counted from the list's size before the click.
    ASSERT_EQ(backend->FileDialogs().size(), dialogs + 1);
    const FileDialogRequest& asked = backend->FileDialogs().back();
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.title, platform::LoadString(412));
    EXPECT_EQ(asked.filter, platform::LoadString(403));
    EXPECT_NE(asked.folder.find("save"), std::string::npos) << asked.folder;
    ASSERT_EQ(Page(), title) << "a cancel leaves the page as it was";
    // A cancel must leave no load pending in the shared setup state.
    EXPECT_EQ(g_SetupState.loadPending, 0);

    const std::string path = (testenv::TestFolder() / "chosen.qzs").string();
    { std::ofstream(path) << "not a game"; }
    backend->QueueFilePath(path);
    // No move is needed first, because the last move already hovered item 1.
    backend->Click(OnPage(600, 130));
    Run(30);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 112);
    EXPECT_EQ(g_SetupState.loadPending, 1);
    EXPECT_EQ(g_SetupState.loadPath, path);
    // g_SetupState is global and outlives the test, so it is reset for the tests after this one.
    g_SetupState = SetupState{};
}

TEST_F(TitlePagesTest, NewGameOnTheTitleOpensTheCountryPage) {
    backend->Click(OnPage(300, 300), MouseButton::Left, 400);
    Run(1200);
    ASSERT_EQ(Page()->GetScreen(), 91);
    // 600, 60 lies in item 0, rows 28 to 91.
    backend->MoveTo(OnPage(600, 60));
    Run(60);
    backend->Click(OnPage(600, 60));
    Run(300);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetScreen(), 79);
    EXPECT_EQ(g_nCurrentScreen, 79);
}

// Without a timer the page says so and the program ends with code 255.
TEST_F(TitlePagesTest, WithoutATimerThePageSaysSoAndTheProgramEndsWith255) {
    // Timers fail only while the page is built and shown, then work again for the rest of the app.
    Ui::Get().SetTimersFail(true);
    // The global screen number is set to the title's 91 before the page is made by hand.
    g_nScreenId = 91;
    auto* page = new CTitleScreen();
    page->SetBackground("gfx\\backgrounds\\92.bmp");
    manager->SetScreen(page, {.fullPage = true});
    Ui::Get().SetTimersFail(false);
    const auto& boxes = backend->Boxes();
    // The box with string 44000 must be among the boxes shown, not necessarily the only one.
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const auto& b) { return b.text == platform::LoadString(44000); }));
    // Casting keeps the low byte, so an exit code of -1 also reads as 255.
    EXPECT_EQ(static_cast<uint8_t>(Ui::Get().ExitCode()), 255);
}

}  // namespace

namespace {

// F1 on the pages of a new game: context 1, and 113 on the initialise page.
TEST(NewGameHelpTest, ThePagesOfANewGameGiveTheirHelpContexts) {
    // Value-initialised, so every help mode is off.
    const HelpModes none{};
    for (int screen : {6, 59, 61, 79, 90, 91, 96, 97, 98, 111, 114, 115})
        EXPECT_EQ(HelpContextFor(screen, none), 1) << "screen " << screen;
    // Only the initialise page, screen 112, differs among these pages.
    EXPECT_EQ(HelpContextFor(112, none), 113);
}

TEST(ProgressBarTest, FillsInEqualStepsAndStaysInsideItsFrame) {
    struct Case {
        int step, count, width;
    };
    // With a count of 7 the bar fills over six steps. Step 1 gives 377 × 1 / 6 = 62.8, cut to 62,
    // and step 3 gives 188.5, cut to 188. Steps past the last, such as 9, stay at 377 and step -1
    // stays at 0. A count of 1 or 2 fills the bar from step 1.
    const Case cases[] = {{0, 7, 0},   {1, 7, 62},  {3, 7, 188}, {6, 7, 377}, {9, 7, 377},
                          {0, 1, 0},   {1, 1, 377}, {4, 1, 377}, {1, 2, 377}, {-1, 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CTitleScreen::ProgressBarWidth(377, c.step, c.count), c.width) << c.step << "/" << c.count;
    // The initialise page's bar: empty after stage 0, 379 px after stage 6.
    EXPECT_EQ(CTitleScreen::ProgressBarWidth(379, 0, 7), 0);
    EXPECT_EQ(CTitleScreen::ProgressBarWidth(379, 6, 7), 379);
}

// Without a current user the processing page has the load-and-save
// picture and layout: in week-summary mode too, with no summary drawn.
TEST_F(TitlePagesTest, TheProcessingPagesLayoutsWithoutAManager) {
    struct Case {
        uint8_t weekSummary, saving;
        const char* picture;
        int x, y, full, height;
    };
    // A week summary or a save takes loadsave.bmp with a shorter, taller bar at 301, 392. Neither
    // takes loadsave2.bmp with the bar at 48, 428.
    const Case cases[] = {{1, 0, "gfx\\backgrounds\\loadsave.bmp", 301, 392, 267, 31},
                          {0, 1, "gfx\\backgrounds\\loadsave.bmp", 301, 392, 267, 31},
                          {0, 0, "gfx\\backgrounds\\loadsave2.bmp", 48, 428, 377, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week summary " << int(c.weekSummary) << ", saving " << int(c.saving));
        // The saving flag must be set before the page is shown, since the page picks its picture
        // from it.
        g_SetupState.saving = c.saving;
        ProgressPage* bar = manager->ShowProgressScreen(9, "Saturday", c.weekSummary);
        ASSERT_NE(bar, nullptr);
        // A step is set so the page draws its work surface before the pixels are compared.
        bar->SetProgress(4, 0);
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(Page()->GetPicturePath(), c.picture);
        const CTitleScreen::BarLayout layout = Page()->GetBarLayout();
        EXPECT_EQ(layout.x, c.x);
        EXPECT_EQ(layout.y, c.y);
        EXPECT_EQ(layout.full, c.full);
        EXPECT_EQ(layout.height, c.height);
        // Where the summary's rows would stand the picture is bare.
        const platform::gfx::Surface* work = Page()->GetWork();
        const platform::gfx::Surface* picture = Page()->GetPicture();
        ASSERT_TRUE(work && picture);
        int written = 0;
        // Every second pixel in the area 36 to 558 by 60 to 298 must match the bare picture.
        for (int y = 60; y < 300; y += 2)
            for (int x = 36; x < 560; x += 2) written += work->Get(x, y) != picture->Get(x, y);
        EXPECT_EQ(written, 0);
        // The flag is cleared on each pass, so the next case starts from no save.
        g_SetupState.saving = 0;
    }
}

// The same work showing its progress again keeps the page on display and
// moves its bar; other work, or the same text on another picture, gets a
// page of its own.
TEST_F(TitlePagesTest, TheProcessingPageIsKeptForTheSameWork) {
    ProgressPage* first = manager->ShowProgressScreen(9, "Saturday", 1);
    ASSERT_NE(first, nullptr);
    first->SetProgress(3, 0);
    const int draws = Page()->GetDrawCount();
    ProgressPage* again = manager->ShowProgressScreen(9, "Saturday", 1);
    // Showing the same count, text and mode again returns the page already on display.
    EXPECT_EQ(again, first);
    again->SetProgress(4, 9);
    EXPECT_EQ(Page()->GetProgressStep(), 4);
    // SetProgress draws once for the move from step 3 to step 4.
    EXPECT_EQ(Page()->GetDrawCount(), draws + 1) << "one drawing for the new step";
    testsupport::DrainMessages(*app->GetMainFrame());

    const struct {
        const char* text;
        int count;
        uint8_t weekSummary, saving;
    } others[] = {{"Sunday", 9, 1, 0}, {"Sunday", 13, 1, 0}, {"Sunday", 13, 0, 0}, {"Sunday", 13, 0, 1}};
    ProgressPage* before = again;
    for (const auto& o : others) {
        SCOPED_TRACE(testing::Message() << o.text << " " << o.count << " " << int(o.weekSummary) << " " << int(o.saving));
        g_SetupState.saving = o.saving;
        ProgressPage* page = manager->ShowProgressScreen(o.count, o.text, o.weekSummary);
        // Each entry is compared with the page before it, so each change alone must make a new
        // page.
        EXPECT_NE(page, before);
        // A new page starts with an empty bar.
        EXPECT_EQ(Page()->GetProgressStep(), 0);
        testsupport::DrainMessages(*app->GetMainFrame());
        before = page;
    }
    g_SetupState.saving = 0;
}

// The credits' counter rises by two a tick up to 1500 and starts again at 0.
TEST_F(TitlePagesTest, TheCreditsCounterWrapsFrom1500ToNought) {
    // Screen 59 is the credits page, built by hand with its own background.
    g_nScreenId = 59;
    auto* page = new CTitleScreen();
    page->SetBackground("gfx\\backgrounds\\61.bmp");
    manager->SetScreen(page, {.fullPage = true});
    testsupport::DrainMessages(*app->GetMainFrame());
    ASSERT_EQ(Page(), page);
    int previous = page->GetCreditsCounter(), highest = previous;
    bool wrapped = false;
    // The lines rise out from under "Click to continue" (from y 446 down
    // the page shows no line), and are read above it.
    const uint32_t lineColours[] = {platform::gfx::MakePixel(0, 64, 192), platform::gfx::MakePixel(0, 128, 255)};
    int linePixelsAbove = 0;
    // From 0, two a tick, the counter reaches 1500 at tick 750, about 41 virtual seconds in. 900
    // ticks leave room for the wrap.
    for (int tick = 0; tick < 900 && !wrapped; ++tick) {
        Run(55);
        // The scan runs every tenth tick only, to keep the test short.
        if (tick % 10 == 0) {
            const platform::gfx::Surface* work = page->GetWork();
            ASSERT_NE(work, nullptr);
            for (int y = 90; y < 510; ++y)
                for (int x = 100; x < 700; ++x) {
                    const uint32_t p = work->Get(x, y);
                    if (p != lineColours[0] && p != lineColours[1]) continue;
                    // Any line pixel at row 446 or lower means a line showed under the footer.
                    ASSERT_LT(y, 446) << "a credit line under the footer at counter " << page->GetCreditsCounter();
                    ++linePixelsAbove;
                }
        }
        const int now = page->GetCreditsCounter();
        if (now < previous) {
            wrapped = true;
            EXPECT_EQ(previous, 1500);
            // After the wrap the counter has at most one step of two past 0.
            EXPECT_LE(now, 2);
        } else {
            // Up to 4 is allowed, since one Run of 55 ms can hold two ticks of the timer.
            EXPECT_LE(now - previous, 4) << "two a tick";
        }
        highest = std::max(highest, now);
        previous = now;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(highest, 1500);
    EXPECT_GT(linePixelsAbove, 1000) << "the lines show above the footer";
}

TEST_F(TitlePagesTest, TheProcessingPageRedrawsOnlyForANewStepAndFillsItsBar) {
    g_nScreenId = 114;
    // The count 7 gives six steps, and the load layout is used because the saving flag is clear.
    auto* page = new CTitleScreen(7, std::string("Loading Game"), 0);
    manager->SetScreen(page, {.fullPage = true});
    testsupport::DrainMessages(*app->GetMainFrame());
    ASSERT_EQ(Page(), page);
    const CTitleScreen::BarLayout bar = page->GetBarLayout();
    EXPECT_EQ(bar.x, 48) << "the load and reset layout";
    EXPECT_EQ(bar.y, 428);
    const int draws = page->GetDrawCount();
    // The page starts at step 0, so setting it again draws nothing.
    page->SetProgress(0, 0);
    EXPECT_EQ(page->GetDrawCount(), draws) << "the same step";
    page->SetProgress(3, 0);
    EXPECT_EQ(page->GetDrawCount(), draws + 1);
    const auto* work = page->GetWork();
    ASSERT_NE(work, nullptr);
    const uint32_t gold = platform::gfx::MakePixel(254, 209, 69);
    // The fill starts at bar.x + 1. Step 3 of 6 fills 188 pixels, so it reaches bar.x + 188, and
    // bar.x + 190 lies past the fill.
    EXPECT_EQ(work->Get(bar.x + 1, bar.y + 5), gold);
    EXPECT_EQ(work->Get(bar.x + 188, bar.y + 5), gold);
    EXPECT_NE(work->Get(bar.x + 190, bar.y + 5), gold) << "half of six sixths";
    // The window shows the new step at once, before any return to the loop.
    const Point shown = OnPage(bar.x + 100, bar.y + 5);
    // No Run comes first, so the frame was presented inside SetProgress.
    EXPECT_EQ(backend->LastFrame().Get(shown.x, shown.y), gold) << "presented by SetProgress itself";
    // Each StepProgress moves the bar one step, taking it from 3 to 6.
    page->StepProgress();
    page->StepProgress();
    page->StepProgress();
    EXPECT_EQ(page->GetProgressStep(), 6);
    // Each redraw makes a new work surface.
    work = page->GetWork();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->Get(bar.x + 377, bar.y + 5), gold);
    // At step 6 the fill covers 377 pixels, reaching bar.x + 377; the next pixel is the black
    // frame.
    EXPECT_EQ(work->Get(bar.x + 378, bar.y + 5), 0u) << "the frame";
    // Saving takes the save layout.
    g_SetupState.saving = 1;
    // The same page reports the save layout once the flag is set, so the layout is read from the
    // current flag rather than fixed when the page was made.
    EXPECT_EQ(page->GetBarLayout().x, 301);
    g_SetupState.saving = 0;
}

}  // namespace
