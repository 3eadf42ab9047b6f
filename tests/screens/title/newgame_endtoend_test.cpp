// From the intro to a running game and back, as a user does it: clicks and
// keys only, tree and list rows found by their text, the game's own file
// dialog for every save and load, and a second run of the program that
// loads the saved game and saves it to the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
#include "screens/title/titlescreen.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/treewindow.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/view.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/open_page.h"
#include "support/test_env.h"
#include "support/ui_loop.h"
#include "ui/filedialogwnd.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xstatic.h"

#include "program_run.h"

using namespace platform::win;

namespace {

// What the test compares between the new game and its loaded copy.
struct EndToEndManager {
    std::string name, nationality, club;
    int age = 0, contract = 0;
    uint32_t face = 0;
    bool operator==(const EndToEndManager&) const = default;
};

// Clicks land at once; a question box is answered yes or no by its text.
class EndToEndTest : public testsupport::ProgramRun {
protected:
    EndToEndTest() : ProgramRun(Clicks::AtOnce) { checkListedName = true; }
    void SetUp() override {
        ProgramRun::SetUp();
        saves = testenv::TestFolder() / "endtoend";
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
    }
    void Shot(const std::string& name) { WriteShot(testenv::BuildDir() / "title-shots" / (name + ".png")); }
    // The presented pixels under a window.
    std::vector<uint32_t> ShownPixels(const Window& w) {
        Ui::Get().PresentNow();
        const auto& frame = backend->LastFrame();
        const Rect r = w.ClientRect();
        const Point at = InMain(w, {0, 0});
        std::vector<uint32_t> out;
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) out.push_back(frame.Get(at.x + x, at.y + y));
        return out;
    }
    void ClickButton(uint32_t id) {
        ASSERT_NE(Options(), nullptr) << "on page " << g_nCurrentScreen;
        CXButton* b = Options()->FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->IsEnabled()) << id;
        const Rect r = b->ClientRect();
        ClickAt(InMain(*b, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}), 100);
    }
    // The planned answer for its text, else the first button.
    void AnswerBox(CUserMessageBoxDlg& question) override {
        const std::string text = question.ShownText();
        bool no = false;
        for (auto it = boxAnswers.begin(); it != boxAnswers.end(); ++it)
            if (text.find(it->first) != std::string::npos) {
                no = it->second == IDNO;
                boxAnswers.erase(it);
                break;
            }
        // Return is the first button, Escape the second.
        backend->Key(no ? VK_ESCAPE : VK_RETURN, 10);
    }
    void PlanFileDialog(const std::string& name, bool typed) { fileAnswer.emplace(name, typed); }
    void OpenGameOptions() {
        Main().Send(WM_COMMAND, 19419, 0);  // the tool box's Options button
        Run(100);
        ASSERT_EQ(g_nCurrentScreen, 6);
    }
    void SaveGameAs(const std::string& name) {
        OpenGameOptions();
        if (name == "endtoenda") Shot("game-options");
        PlanFileDialog(name, true);
        ClickButton(29003);
        Run(300);
        EXPECT_FALSE(fileAnswer) << "the save asked for a file";
        ASSERT_TRUE(std::filesystem::exists(dialogFolder / (name + ".qzs"))) << name;
    }
    // The first club of a country run by a computer manager, and that manager.
    std::pair<std::string, int> ClubOf(int countryId) {
        CWorldData* w = GetWorldData();
        for (int i = 0; i < w->GetClubList().GetSize(); ++i) {
            const CClub* c = w->GetClubList().GetAt(i);
            if (c && c->GetCountry() && c->GetCountry()->GetId() == countryId && c->HasManager()) {
                const CManager* m = w->GetManagerList().GetAt(c->GetManager());
                if (m && !m->IsHuman()) return {c->GetName(), c->GetManager()};
            }
        }
        return {"", -1};
    }
    // The nationality comes from the tree's row of `country`, or, without
    // one, is typed by hand into the field under the note about the tree.
    void MakeManager(const std::string& name, const std::string& country, int countryId) {
        ASSERT_EQ(g_nCurrentScreen, 97);
        TypeInto(21474, name);
        ASSERT_EQ(Options()->FindEdit(21474)->GetText(), name) << "typed";
        CXStatic* note = Options()->FindLabel(314, 163);
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->IsVisible()) << "the note shows over the empty field";
        if (!country.empty()) {
            ClickTreeRow(country);
        } else {
            ClickPage(330, 170);
            ASSERT_EQ(Ui::Get().GetFocus(), Options()->FindEdit(kNationalityEdit)) << "a press on the note reaches the field";
            EXPECT_FALSE(note->IsVisible()) << "the note makes way for the typing";
            backend->Type(GetWorldData()->GetCountry(countryId)->GetNationalityName(), 10);
            Run(100);
        }
        if (HasFatalFailure()) return;
        EXPECT_FALSE(note->IsVisible()) << "the nationality can be read";
        ASSERT_EQ(Options()->FindEdit(21474)->GetText(), name) << "the name was typed";
        ASSERT_EQ(Options()->FindEdit(kNationalityEdit)->GetText(), std::string(GetWorldData()->GetCountry(countryId)->GetNationalityName()))
            << "the nationality word, from the tree or typed";
        Shot("setup-manager-" + std::to_string(clubs.size() + 1));
        const auto [club, displaced] = ClubOf(countryId);
        ASSERT_FALSE(club.empty());
        ClickButton(21505);
        ASSERT_EQ(g_nCurrentScreen, 90) << name;
        const std::vector<uint32_t> noClubShown = ShownPixels(*Options()->FindLabel(30, 61));
        ClickTreeRow(club);
        Run(300);
        ASSERT_TRUE(Options()->FindButton(10192)->IsEnabled()) << "the club can be taken";
        CXStatic* clubName = Options()->FindLabel(30, 61);
        ASSERT_NE(clubName, nullptr);
        EXPECT_EQ(clubName->GetText(), club);
        EXPECT_TRUE(ShownPixels(*clubName) != noClubShown) << "the club's name is on the screen";
        if (clubs.empty()) Shot("setup-club");
        ClickButton(10192);
        ASSERT_EQ(g_nCurrentScreen, 61) << name;
        clubs.push_back(club);
        displacedManagers.push_back(displaced);
    }
    std::vector<EndToEndManager> Managers() {
        std::vector<EndToEndManager> out;
        CWorldData* w = GetWorldData();
        for (int slot = 0; slot < 8; ++slot) {
            CHumanManager* u = w->GetUserList().GetAt(slot);
            if (!u || !u->HasManager()) continue;
            CManager* m = u->GetManager();
            out.push_back({m->GetName(), m->Person().GetNationalityText(), u->GetClub() ? u->GetClub()->GetName() : "",
                           m->Person().GetAge(), m->Person().GetContractYears(), m->Person().Face().m_Word1});
        }
        return out;
    }

    static constexpr uint32_t kNationalityEdit = 21476;
    std::filesystem::path saves;
    std::vector<std::pair<std::string, int>> boxAnswers;
    std::vector<std::string> clubs;
    std::vector<int> displacedManagers;
};

TEST_F(EndToEndTest, ANewGameIsSavedLoadedAndSavedAgainToTheSameBytes) {
    StartProgram();
    // 1. New Game; "None" on both maps, then England and Scotland; OK.
    ASSERT_NO_FATAL_FAILURE(ChooseCountries({55, 150}));
    ASSERT_EQ(CTitleScreen::CountSelectedCountries(*GetWorldData()), 2);
    ClickPage(644 + 60, 50 + 16);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, 97) << "the stages ran";

    // 2. Name, nationality from the tree, a changed face; a club from the tree.
    const int eyes = g_SetupState.managerFaces[0].eyes;
    ClickButton(21495);
    EXPECT_EQ(g_SetupState.managerFaces[0].eyes, (eyes + 1) % 5) << "the eyes' next button";
    MakeManager("Kit Moran", "England", 55);
    // 3. A second manager at a Scottish club, with another face; OK opens
    // the start page.
    ClickButton(21511);
    ClickButton(10183);  // the next race
    MakeManager("Ros Vale", "", 150);
    ASSERT_EQ(Options()->GetList(0).GetRowCount(), 2);
    EXPECT_EQ(std::string(Options()->GetList(0).GetItemText(1, 0)), "Ros Vale");
    Shot("setup-managers");
    ClickButton(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    Shot("start-page");
    CWorldData* w = GetWorldData();
    for (int slot : {0, 1}) EXPECT_TRUE(w->GetUserList().GetAt(slot)->HasMessage(199)) << "welcome, slot " << slot;
    const std::vector<EndToEndManager> made = Managers();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].face & 0xF0u, static_cast<uint32_t>((eyes + 1) % 5) << 4) << "the changed face was kept";
    std::vector<uint8_t> selection(w->GetCountrySelection(), w->GetCountrySelection() + 255);

    // 4. Save to A; load A (not saving first); save to B.
    SaveGameAs("endtoenda");
    const std::filesystem::path a = dialogFolder / "endtoenda.qzs";
    OpenGameOptions();
    boxAnswers.emplace_back(platform::LoadString(828), IDNO);
    PlanFileDialog("endtoenda.qzs", false);
    ClickButton(29002);
    Run(500);
    ASSERT_EQ(g_nCurrentScreen, 96) << "the loaded game opens on the start page";
    EXPECT_TRUE(boxAnswers.empty()) << "the load asked whether to save first";
    SaveGameAs("endtoendb");
    const std::filesystem::path b = dialogFolder / "endtoendb.qzs";

    // 5. The same bytes and the same game.
    EXPECT_EQ(testsupport::ReadFileText(a), testsupport::ReadFileText(b));
    w = GetWorldData();
    EXPECT_EQ(w->GetMatchTime().GetDayOfWeek(), 3) << "Tuesday";
    EXPECT_EQ(w->GetSeason(), 0);
    EXPECT_EQ(w->GetWeek(), 0);
    EXPECT_EQ(w->GetMatchDay(), 1);
    EXPECT_EQ(std::vector<uint8_t>(w->GetCountrySelection(), w->GetCountrySelection() + 255), selection);
    EXPECT_EQ(Managers(), made);
    EXPECT_EQ(made[0].contract, 4);
    EXPECT_EQ(made[1].club, clubs[1]);
    for (int id : displacedManagers) {
        const CManager* m = w->GetManagerList().GetAt(id);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->IsEmployed()) << m->GetName() << " left his club for the human";
    }
    for (size_t slot = 0; slot < made.size(); ++slot)
        EXPECT_EQ(w->GetUserList().GetAt(int(slot))->GetContacts().GetSize(), 12)
            << "the club's chairman, directors and secretaries for the hubs";
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    EXPECT_EQ(g_bGameLoaded, 1);

    // 6. A second run of the program loads A from the title page and saves C.
    StopProgram();
    ResetGameFlags();
    StartProgram();
    PlanFileDialog("endtoenda.qzs", false);
    // A new process has read no start-up database yet.
    g_SetupState.gameData = kGameDataNone;
    {
        // The load builds only what the file does not carry: no new game is
        // read before it, and no start-up file twice.
        platform::TraceCapture trace;
        ClickPage(600, 130);  // Load Game
        Run(1500);
        std::vector<std::string> opened;
        for (const std::string& line : trace.Lines())
            if (line.rfind("Start-up file ", 0) == 0) opened.push_back(line);
        EXPECT_FALSE(opened.empty());
        for (const std::string& line : opened) {
            EXPECT_EQ(std::count(opened.begin(), opened.end(), line), 1) << line;
            EXPECT_EQ(line.find("players.bin"), std::string::npos) << "the file carries the players";
        }
    }
    ASSERT_EQ(g_nCurrentScreen, 96);
    EXPECT_EQ(g_SetupState.gameData, kGameDataLoaded);
    EXPECT_EQ(Managers(), made);
    SaveGameAs("endtoendc");
    EXPECT_EQ(testsupport::ReadFileText(dialogFolder / "endtoendc.qzs"),
              testsupport::ReadFileText(a));

    // 7. Half a week on: the processing page shows the user's club's week.
    CTitleScreen::GetWeekSummary().valid = false;
    w = GetWorldData();
    const int day = w->GetMatchTime().GetDays();
    Main().Send(WM_COMMAND, 19423, 0);
    Run(300);
    w = GetWorldData();
    EXPECT_GT(w->GetMatchTime().GetDays(), day);
    EXPECT_TRUE(CTitleScreen::GetWeekSummary().valid);
    EXPECT_EQ(CTitleScreen::GetWeekSummary().clubName, clubs.empty() ? "" : made[0].club);

    // The rest of the pictures: Manager Selection, the options hub plain and
    // with an emblem lit, and the processing page's three layouts.
    Main().Send(WM_COMMAND, 19426, 0);
    Run(100);
    ASSERT_EQ(g_nCurrentScreen, 111);
    Shot("manager-selection");
    testsupport::OpenPage<CScreen>(*manager, PageClass::Option, 98, {.addToHistory = true});
    Run(100);
    ASSERT_EQ(g_nCurrentScreen, 98);
    Shot("options-hub");
    backend->MoveTo(InMain(*manager->GetCurrentPage(), {148, 105}));
    Run(900);
    Shot("options-hub-hovered");
    struct ProgressShot {
        const char* name;
        uint8_t saving, weekSummary;
    };
    for (const ProgressShot& p : {ProgressShot{"progress-save", 1, 0}, ProgressShot{"progress-load", 0, 0},
                                  ProgressShot{"progress-week-summary", 0, 1}}) {
        g_SetupState.saving = p.saving;
        // The texts and counts the world's save, load and day step pass.
        const std::string text = p.weekSummary ? "Saturday" : platform::LoadString(p.saving ? 938 : 939);
        ProgressPage* page = manager->ShowProgressScreen(p.weekSummary ? 9 : 13, text, p.weekSummary);
        ASSERT_NE(page, nullptr);
        page->SetProgress(3, 0);
        Shot(p.name);
        g_SetupState.saving = 0;
    }
}

}  // namespace
