// A save or a load that fails after the progress page took the place of the
// page gives the game back: the page it started from stands again with the
// tool bar as it was, the old file is kept and loads, and Next Day plays on.
// Everything is pressed with the mouse, the file dialog answered with a typed
// name and OK, each box with its key.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/competitions/infoscreen.h"
#include "screens/options/optionscreen.h"
#include "shell/gameui/usermessagebox.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/gameflags.h"
#include "support/file_bytes.h"
#include "support/human_game_app.h"
#include "support/save_damage.h"
#include "ui/filedialogwnd.h"
#include "ui/xbutton.h"

namespace {

using namespace platform::win;
namespace fs = std::filesystem;

constexpr uint32_t kFailedSaveSquadHub = 19411, kFailedSaveOptions = 19419, kFailedSaveSave = 19421,
                   kFailedSaveNextDay = 19423;
// Game Options' Load and Save.
constexpr uint32_t kFailedSaveLoadButton = 29002, kFailedSaveSaveButton = 29003;
constexpr int kFailedSaveSquadHubScreen = 100, kFailedSaveOptionsScreen = 6, kFailedSaveSummaryScreen = 16,
              kFailedSaveProgressScreen = 114;
constexpr unsigned kFailedSaveSaveFirst = 828, kFailedSaveOverwrite = 405, kFailedSaveNotAGame = 411;

// What makes the save fail once its writing began.
enum class FailedSaveFault {
    // Writes past this size fail, as on a full disc.
    kFileSizeLimit,
    // A world the save's own load of its file refuses, which the checks
    // before the writing do not see.
    kRefusedByItsLoad,
};

class FailedSave : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        // The answerer is this test's: set first, the fixture leaves it
        // unarmed.
        answer = [this] { Answer(); };
        HumanGameApp::SetUp();
        if (HasFatalFailure()) return;
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
        loadedBefore = std::exchange(g_bGameLoaded, uint8_t{1});
        fs::create_directories(platform::SaveFolder());
    }
    void TearDown() override {
        EndFault();
        HumanGameApp::TearDown();
        g_bGameLoaded = loadedBefore;
    }

    // The file dialog takes `fileName` typed and OK (Escape when empty);
    // the overwrite question is answered Yes, the load's offer of a save Yes
    // when `saveFirst`, any other question No, a notice OK. Each box's text
    // is kept, with the page it stood over.
    void Answer() {
        Window* active = Ui::Get().GetActiveWindow();
        if (auto* dialog = dynamic_cast<CFileDialogWnd*>(active)) {
            behindDialogs.push_back(manager->GetCurrentPage() ? g_nCurrentScreen : -1);
            toolBarAtDialogs.push_back(ToolBarStates());
            if (fileName.empty()) {
                backend->Key(VK_ESCAPE, 10);
            } else {
                backend->Type(std::exchange(fileName, std::string()), 10);
                const Rect ok = dialog->GetOkRect();
                backend->Click(Main().ScreenToClient(dialog->ClientToScreen(Point{ok.left + 10, ok.top + 10})),
                               MouseButton::Left, 30);
            }
        } else if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(active)) {
            const std::string text = box->ShownText();
            boxes.push_back(text);
            behindBoxes.push_back(g_nCurrentScreen);
            // The failure is told while the save still runs: the fault goes
            // before the page comes back.
            if (text.rfind(platform::LoadString(406), 0) == 0) EndFault();
            const bool yes = text == platform::LoadString(kFailedSaveSaveFirst) && saveFirst;
            if (yes || text == platform::LoadString(kFailedSaveOverwrite))
                backend->Key(VK_RETURN, 10);
            else
                backend->Key(box->GetButtonRects().size() > 1 ? VK_ESCAPE : VK_RETURN, 10);
        } else {
            backend->Key(VK_ESCAPE, 10);
        }
        backend->OnModalShown(answer);
    }

    void StartFault(FailedSaveFault fault) {
        if (fault == FailedSaveFault::kFileSizeLimit) {
            oldXfsz = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limitBefore), 0);
            rlimit low = limitBefore;
            low.rlim_cur = 64 * 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
            limited = true;
        } else {
            CEmployee* coach = club->GetCoach();
            ASSERT_NE(coach, nullptr);
            const uint8_t was = coach->m_JobKind;
            coach->m_JobKind = CBasicEmployee::kKinds;
            undoDamage = [coach, was] { coach->m_JobKind = was; };
        }
    }
    void EndFault() {
        if (limited) {
            setrlimit(RLIMIT_FSIZE, &limitBefore);
            std::signal(SIGXFSZ, oldXfsz);
            limited = false;
        }
        if (undoDamage) std::exchange(undoDamage, nullptr)();
    }

    std::vector<uint8_t> ToolBarStates() {
        std::vector<uint8_t> states;
        CXToolBar* bar = view->GetToolBar();
        for (int i = 0; bar && i < bar->GetButtonCount(); ++i) states.push_back(bar->GetState(i));
        return states;
    }
    // A press with the mouse on a button of Game Options.
    void PressPageButton(uint32_t id) {
        auto* options = dynamic_cast<COptionScreen*>(manager->GetCurrentPage());
        ASSERT_NE(options, nullptr) << "Game Options is on display";
        CXButton* button = options->FindButton(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsEnabled());
        const Rect r = button->ClientRect();
        const Point middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        backend->Click(Main().ScreenToClient(button->ClientToScreen(middle)), MouseButton::Left, 100);
        Run(2000);
    }
    // The game saved from the tool bar as `name`, with no fault.
    void SaveFromTheToolBar(const std::string& name) {
        fileName = name;
        ASSERT_TRUE(ClickToolBarCommand(kFailedSaveSave));
        ASSERT_TRUE(fileName.empty()) << "the save asked for no file";
    }
    fs::path SavePath(const std::string& name) { return platform::SaveFolder() / (name + ".qzs"); }
    int Day() { return GetWorldData()->GetMatchTime().GetDays(); }
    // Next Day with the mouse, the side as the assistant picks it: the day
    // runs.
    void NextDayRuns() {
        CClub* own = GetWorldData()->GetUser(0)->GetClub();
        ASSERT_NE(own, nullptr);
        own->SelectTeam(5);
        GetWorldData()->GetUser(0)->ResetSelection();
        const int day = Day();
        ASSERT_TRUE(ClickToolBarCommand(kFailedSaveNextDay));
        Run(3000);
        EXPECT_GT(Day(), day) << "Next Day stepped the clock";
        EXPECT_NE(g_nCurrentScreen, kFailedSaveProgressScreen);
    }
    // The page on display, as the player sees it: its number, its class,
    // the history's place and the tool bar.
    struct Shown {
        int screen;
        PageFactory factory;
        int historyAt, historyCount;
        std::vector<uint8_t> toolBar;
        bool operator==(const Shown&) const = default;
    };
    Shown NowShown() {
        CScreen* page = manager->GetCurrentPage();
        return {g_nCurrentScreen, page ? page->GetPageFactory() : nullptr, manager->GetHistory().GetCurrent(),
                manager->GetHistory().GetCount(), ToolBarStates()};
    }

    uint8_t loadedBefore = 0;
    std::string fileName;
    bool saveFirst = false;
    std::vector<std::string> boxes;
    std::vector<int> behindBoxes;  // the page on display under each box
    std::vector<int> behindDialogs;
    std::vector<std::vector<uint8_t>> toolBarAtDialogs;
    bool limited = false;
    rlimit limitBefore{};
    void (*oldXfsz)(int) = SIG_DFL;
    std::function<void()> undoDamage;
};

// The saves' reasons, as "File Not Saved" gives them.
std::string FailedSaveNotSavedBecause(FailedSaveFault fault) {
    return platform::LoadString(406) + (fault == FailedSaveFault::kFileSizeLimit
                                            ? " (" + std::string(std::strerror(EFBIG)) + ")"
                                            : " (the game as written would not load again, so no file was replaced)");
}

// The page the save is pressed on.
enum class FailedSaveFrom {
    // A recorded page (Squad), by the tool bar's Save.
    kRecordedPage,
    // Game Options, by its own Save.
    kGameOptions,
    // A match's summary, which is not recorded and is made for its match, as
    // after a day of the manager's match: by the tool bar's Save.
    kMatchSummary,
};

struct FailedSaveCase {
    const char* name;
    FailedSaveFault fault;
    FailedSaveFrom from;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class FailedSaveOf : public FailedSave, public ::testing::WithParamInterface<FailedSaveCase> {};

// Over a good save of the same name: the failure is told, the page it was
// pressed on stands again with the tool bar as before, the day runs on, and
// the old file is kept and loads as the game it was.
TEST_P(FailedSaveOf, LeavesThePageTheToolBarAndTheOldFile) {
    const FailedSaveCase& c = GetParam();
    ASSERT_TRUE(ClickToolBarCommand(kFailedSaveSquadHub));
    ASSERT_EQ(g_nCurrentScreen, kFailedSaveSquadHubScreen);
    ASSERT_NO_FATAL_FAILURE(SaveFromTheToolBar("career"));
    const std::vector<uint8_t> old = testsupport::ReadFileBytes(SavePath("career"));
    ASSERT_FALSE(old.empty());
    const int savedDay = Day();

    const std::string division = club->GetDivision()->GetName();
    switch (c.from) {
        case FailedSaveFrom::kRecordedPage:
            ASSERT_TRUE(ClickToolBarCommand(kFailedSaveSquadHub));
            ASSERT_EQ(g_nCurrentScreen, kFailedSaveSquadHubScreen);
            break;
        case FailedSaveFrom::kGameOptions:
            ASSERT_TRUE(ClickToolBarCommand(kFailedSaveOptions));
            ASSERT_EQ(g_nCurrentScreen, kFailedSaveOptionsScreen);
            break;
        case FailedSaveFrom::kMatchSummary:
            manager->ShowMatchSummary(1, division, 0, 0, 0, GetWorldData()->GetMatchTime(), 0, 0);
            Run(500);
            ASSERT_EQ(g_nCurrentScreen, kFailedSaveSummaryScreen);
            break;
    }
    const Shown before = NowShown();
    boxes.clear();
    behindBoxes.clear();
    ASSERT_NO_FATAL_FAILURE(StartFault(c.fault));
    fileName = "career";
    if (c.from == FailedSaveFrom::kGameOptions)
        ASSERT_NO_FATAL_FAILURE(PressPageButton(kFailedSaveSaveButton));
    else
        ASSERT_TRUE(ClickToolBarCommand(kFailedSaveSave, 2000));
    EndFault();
    EXPECT_TRUE(fileName.empty()) << "the save asked for a file";
    EXPECT_EQ(boxes, (std::vector<std::string>{platform::LoadString(kFailedSaveOverwrite),
                                               FailedSaveNotSavedBecause(c.fault)}));
    EXPECT_EQ(behindBoxes, (std::vector<int>{before.screen, kFailedSaveProgressScreen}))
        << "the save failed after its \"Saving Game\" page replaced the page";

    EXPECT_EQ(g_nCurrentScreen, before.screen) << "the page the save was pressed on";
    EXPECT_TRUE(NowShown() == before) << "the page, its place in the history and the tool bar as before";
    EXPECT_EQ(manager->GetProgressPage(), nullptr);
    EXPECT_EQ(g_bGameLoaded, 1);
    if (c.from == FailedSaveFrom::kMatchSummary) {
        auto* summary = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->m_strSummaryText, division) << "the summary of the same match";
        EXPECT_EQ(summary->m_SummaryDate.GetDays(), Day());
    }
    if (c.from == FailedSaveFrom::kGameOptions) {
        auto* options = dynamic_cast<COptionScreen*>(manager->GetCurrentPage());
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->FindButton(kFailedSaveSaveButton)->IsEnabled());
        EXPECT_TRUE(options->FindButton(kFailedSaveLoadButton)->IsEnabled());
    }
    EXPECT_TRUE(testsupport::ReadFileBytes(SavePath("career")) == old) << "the old file stays";

    ASSERT_NO_FATAL_FAILURE(NextDayRuns());

    // The old file loads through Game Options, not saving first: the game of
    // the first save's day.
    ASSERT_TRUE(ClickToolBarCommand(kFailedSaveOptions));
    const CWorldData* running = GetWorldData();
    fileName = "career";
    ASSERT_NO_FATAL_FAILURE(PressPageButton(kFailedSaveLoadButton));
    EXPECT_NE(GetWorldData(), running) << "a game was loaded";
    EXPECT_EQ(Day(), savedDay);
    EXPECT_EQ(g_nCurrentScreen, 96);
}

INSTANTIATE_TEST_SUITE_P(
    EachSaveAndFault, FailedSaveOf,
    ::testing::Values(
        FailedSaveCase{"ToolBarFileSizeLimit", FailedSaveFault::kFileSizeLimit, FailedSaveFrom::kRecordedPage},
        FailedSaveCase{"ToolBarRefusedByItsLoad", FailedSaveFault::kRefusedByItsLoad, FailedSaveFrom::kRecordedPage},
        FailedSaveCase{"GameOptionsFileSizeLimit", FailedSaveFault::kFileSizeLimit, FailedSaveFrom::kGameOptions},
        FailedSaveCase{"GameOptionsRefusedByItsLoad", FailedSaveFault::kRefusedByItsLoad,
                       FailedSaveFrom::kGameOptions},
        FailedSaveCase{"MatchSummaryFileSizeLimit", FailedSaveFault::kFileSizeLimit, FailedSaveFrom::kMatchSummary}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return std::string(info.param.name); });

// Game Options' Load, Yes to saving first, the save failing: Game Options
// stands again, its tool bar as before, when the load's dialog opens; a
// cancelled load then leaves the game running, and the next load takes the
// old file.
TEST_F(FailedSave, TheSaveBeforeALoadGivesThePageBackBeforeTheLoadsDialog) {
    ASSERT_NO_FATAL_FAILURE(SaveFromTheToolBar("career"));
    const std::vector<uint8_t> old = testsupport::ReadFileBytes(SavePath("career"));
    const int savedDay = Day();
    ASSERT_TRUE(ClickToolBarCommand(kFailedSaveOptions));
    ASSERT_EQ(g_nCurrentScreen, kFailedSaveOptionsScreen);
    const std::vector<uint8_t> toolBar = ToolBarStates();
    const CWorldData* running = GetWorldData();
    boxes.clear();
    behindBoxes.clear();
    behindDialogs.clear();
    toolBarAtDialogs.clear();
    saveFirst = true;
    ASSERT_NO_FATAL_FAILURE(StartFault(FailedSaveFault::kFileSizeLimit));
    fileName = "career";  // the save's; the load's dialog is cancelled
    ASSERT_NO_FATAL_FAILURE(PressPageButton(kFailedSaveLoadButton));
    EndFault();
    saveFirst = false;
    EXPECT_EQ(boxes, (std::vector<std::string>{platform::LoadString(kFailedSaveSaveFirst),
                                               platform::LoadString(kFailedSaveOverwrite),
                                               FailedSaveNotSavedBecause(FailedSaveFault::kFileSizeLimit)}));
    EXPECT_EQ(behindBoxes.back(), kFailedSaveProgressScreen) << "the save failed after its page";
    ASSERT_EQ(behindDialogs.size(), 2u) << "the save's dialog and the load's";
    EXPECT_EQ(behindDialogs[1], kFailedSaveOptionsScreen) << "the page behind the load's dialog";
    EXPECT_TRUE(toolBarAtDialogs[1] == toolBar) << "the tool bar at the load's dialog";
    EXPECT_EQ(g_nCurrentScreen, kFailedSaveOptionsScreen);
    EXPECT_TRUE(ToolBarStates() == toolBar);
    EXPECT_EQ(GetWorldData(), running);
    EXPECT_TRUE(testsupport::ReadFileBytes(SavePath("career")) == old);
    ASSERT_NO_FATAL_FAILURE(NextDayRuns());

    ASSERT_TRUE(ClickToolBarCommand(kFailedSaveOptions));
    fileName = "career";
    ASSERT_NO_FATAL_FAILURE(PressPageButton(kFailedSaveLoadButton));
    EXPECT_NE(GetWorldData(), running);
    EXPECT_EQ(Day(), savedDay);
}

// Game Options' Load of a file whose sum is right but which names what does
// not exist: the load is refused after its "Loading Game" page replaced Game
// Options, which stands again, the game running as it was.
TEST_F(FailedSave, ALoadRefusedAfterItsPageGivesGameOptionsBack) {
    const fs::path bad = SavePath("wrong");
    {
        CEmployee* coach = club->GetCoach();
        ASSERT_NE(coach, nullptr);
        const uint8_t was = coach->m_JobKind;
        coach->m_JobKind = CBasicEmployee::kKinds;
        ASSERT_FALSE(testsupport::WriteGameUnchecked(bad).empty());
        coach->m_JobKind = was;
    }
    ASSERT_TRUE(ClickToolBarCommand(kFailedSaveOptions));
    const Shown before = NowShown();
    const CWorldData* running = GetWorldData();
    boxes.clear();
    behindBoxes.clear();
    const platform::TraceCapture trace;
    fileName = "wrong";
    ASSERT_NO_FATAL_FAILURE(PressPageButton(kFailedSaveLoadButton));
    EXPECT_TRUE(trace.Contains("== damaged game file: ")) << "the load was refused past its first look";
    EXPECT_EQ(boxes, (std::vector<std::string>{platform::LoadString(kFailedSaveSaveFirst),
                                               platform::LoadString(kFailedSaveNotAGame)}))
        << "No to saving first, then the refusal";
    EXPECT_EQ(behindBoxes, (std::vector<int>{kFailedSaveOptionsScreen, kFailedSaveProgressScreen}))
        << "the load was refused after its \"Loading Game\" page replaced Game Options";
    EXPECT_EQ(GetWorldData(), running);
    EXPECT_TRUE(NowShown() == before);
    ASSERT_NO_FATAL_FAILURE(NextDayRuns());
}

}  // namespace
