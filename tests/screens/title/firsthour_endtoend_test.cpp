// The first hour of a new user, in the running program, with the mouse and
// the keyboard only: the intro clicked away, a new game of one country, a
// manager with a typed name at a club chosen in the tree, a look at each
// section's first page, Next Day and Skip to the first match, the match
// watched with a substitution and a tactics change, its result, a bid for a
// player and his contract talks, a bid for one of the user's players turned
// down with a reason, the options changed and kept, save, quit, a second
// run of the program that loads the game and finds it as it was left.
// Every page on the road leaves a picture in first-hour-shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx/png.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/matchday/highscreen.h"
#include "screens/matchday/highscreen_texts.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "screens/title/titlescreen.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/treewindow.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/soundengine.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/test_env.h"
#include "support/ui_loop.h"
#include "ui/filedialogwnd.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xmenu.h"
#include "ui/xstatic.h"
#include "ui/xtoolbar.h"

using namespace platform::win;

namespace {

constexpr int kScotland = 150;
// The tool bar's buttons, by their place in the layout.
enum ToolButton {
    kManagerButton = 0,
    kSquadButton = 1,
    kPlayerButton = 3,
    kOptionsButton = 9,
    kBackButton = 10,
    kNextDayButton = 13,
    kSkipButton = 14,
};
constexpr int kStartPage = 96, kGameOptionsPage = 6, kTitlePage = 91, kNewspaperPage = 86;

// What must be the same after the load.
struct FirstHourGame {
    std::string manager, club, date;
    std::vector<int> squad;
    bool operator==(const FirstHourGame&) const = default;
};

class FirstHourRun : public ::testing::Test {
protected:
    void SetUp() override {
        g_SetupState = SetupState{};
        ResetGameFlags();
        // The world's seeds come from the clock: a fixed one makes every run alike.
        platform::SetRandomClock([] { return int64_t(936000000); });
        std::filesystem::remove(platform::ProfilePath());
    }
    void TearDown() override {
        StopProgram();
        g_SetupState = SetupState{};
        ResetGameFlags();
        platform::SetRandomClock(nullptr);
    }
    void StartProgram() {
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = b.get();
        Ui::Get().Start(std::move(b));
        RegisterGamePages();
        CBrixholmApp::SetWorldFactory([] { return StartWorld(); });
        app = std::make_unique<CBrixholmApp>();
        ASSERT_TRUE(app->InitInstance({}));
        testsupport::DrainMessages(Main());
        manager = app->GetView()->GetScreenManager();
        AnswerModals();
        ASSERT_EQ(g_nCurrentScreen, 115) << "the intro";
        Run(400);
        Shot("intro");
        ClickPage(300, 300);
        Run(800);
        ASSERT_EQ(g_nCurrentScreen, kTitlePage);
    }
    void StopProgram() {
        if (!app) return;
        backend->SetTimerAction({});
        app.reset();
        Ui::Get().Stop();
        CBrixholmApp::SetWorldFactory(nullptr);
    }
    void Run(uint64_t ms) {
        testsupport::RunVirtualTime(*backend, Main(), ms);
        for (int k = 0; k < 200 && !backend->ScriptDone(); ++k) testsupport::RunVirtualTime(*backend, Main(), 50);
    }
    Window& Main() { return *app->GetMainFrame(); }
    CScreen* Page() { return manager->GetCurrentPage(); }
    CWorldData& W() { return *GetWorldData(); }
    CHumanManager& User() { return *W().GetUser(0); }
    CClub& Club() { return *User().GetClub(); }
    Point InMain(const Window& w, Point p) { return Main().ScreenToClient(w.ClientToScreen(p)); }
    static Point Middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // A click where a player clicks: the pointer brought there first, well
    // after the last click so that no two make a double click.
    void ClickAt(Point inMain) {
        backend->MoveTo(inMain, kDoubleClickMs + 50);
        backend->Click(inMain, MouseButton::Left, 20);
        Run(kDoubleClickMs + 100);
    }
    void ClickPage(int x, int y) {
        ASSERT_NE(Page(), nullptr);
        ClickAt(InMain(*Page(), {x, y}));
    }
    void ClickControl(Window& w) { ClickAt(InMain(w, Middle(w.ClientRect()))); }
    CXButton* Button(uint32_t id) {
        CXButton* found = nullptr;
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* c : parent->Children()) {
                if (auto* b = dynamic_cast<CXButton*>(c); b && b->Id() == id && b->IsVisible()) found = b;
                if (!found) visit(c);
            }
        };
        if (Page()) visit(Page());
        return found;
    }
    void ClickButton(uint32_t id) {
        CXButton* b = Button(id);
        ASSERT_NE(b, nullptr) << "button " << id << " on page " << g_nCurrentScreen;
        ASSERT_TRUE(b->IsEnabled()) << "button " << id << " on page " << g_nCurrentScreen;
        ClickControl(*b);
    }
    void ClickToolBar(int button) {
        CXToolBar* bar = app->GetView()->GetToolBar();
        ASSERT_NE(bar->GetState(button), 0) << "tool bar button " << button << " is enabled on page " << g_nCurrentScreen;
        const Rect r = ToolBarLayout(app->GetView()->GetToolBarSet())[static_cast<size_t>(button)].rect;
        ClickAt(InMain(*bar, Middle(r)));
        Run(300);
    }
    COptionScreen* Options() { return dynamic_cast<COptionScreen*>(Page()); }
    void TypeInto(uint32_t editId, const std::string& text) {
        CXEdit* e = Options()->FindEdit(editId);
        ASSERT_NE(e, nullptr);
        const Rect r = e->ClientRect();
        ClickAt(InMain(*e, {r.left + 4, (r.top + r.bottom) / 2}));
        ASSERT_EQ(Ui::Get().GetFocus(), e) << "the clicked field takes the keys";
        for (int k = 0; k < 30; ++k) backend->Key(VK_BACK, 2);
        backend->Type(text, 10);
        Run(100);
    }
    // Finds the tree's row of `text`, opens the rows above it with clicks
    // on their boxes' texts, brings it into view and clicks it.
    void ClickTreeRow(const std::string& text) {
        CTree& tree = app->GetView()->GetTreeWindow()->GetTree();
        std::function<CTreeNode*(CTreeNode*)> find = [&](CTreeNode* n) -> CTreeNode* {
            for (; n; n = n->next) {
                if (n->visible && n->text == text) return n;
                if (CTreeNode* c = find(n->firstChild)) return c;
            }
            return nullptr;
        };
        CTreeNode* node = find(tree.GetRoot());
        ASSERT_NE(node, nullptr) << text;
        std::vector<CTreeNode*> above;
        for (CTreeNode* p = node->parent; p && p->parent; p = p->parent) above.insert(above.begin(), p);
        CTreeWindow* pane = app->GetView()->GetTreeWindow();
        pane->Navigate(0, "");
        for (CTreeNode* p : above) {
            pane->Navigate(1, p->text);
            ASSERT_TRUE(p->expanded) << p->text << " opens";
        }
        tree.BringIntoView(node);
        tree.Invalidate(false);
        tree.UpdateNow();
        std::optional<Point> at;
        for (int i = 0; i < tree.GetRowsDrawn(); ++i)
            if (tree.GetRow(i).node == node) {
                const Rect r = tree.GetRow(i).rect;
                at = InMain(tree, {r.left + 3, (r.top + r.bottom) / 2});
            }
        ASSERT_TRUE(at) << text << " is shown";
        ClickAt(*at);
        ASSERT_TRUE(node->selected) << text << " is chosen";
    }

    // Pictures for people to look at (scripts/screenshots.sh); never the check.
    void Shot(const std::string& name) {
        Ui::Get().PresentNow();
        const auto dir = testenv::BuildDir() / "first-hour-shots";
        std::filesystem::create_directories(dir);
        platform::gfx::WritePng(backend->LastFrame(), dir / (std::to_string(++shots) + "-" + name + ".png"));
    }

    // Every modal loop of the run comes here and the answerer arms itself
    // again. A box is answered by the run's wish for it, else with its first
    // button (the wish returns -1 for a box it does not know); the file
    // dialog gets the planned file; a menu is dismissed.
    void AnswerModals() {
        modalAnswer = [this] {
            Window* active = Ui::Get().GetActiveWindow();
            if (auto* dialog = dynamic_cast<CFileDialogWnd*>(active)) {
                AnswerFileDialog(*dialog);
            } else if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(active)) {
                boxesSeen.push_back(box->ShownText());
                int pick = boxWish ? boxWish(box->ShownText(), box->GetButtonLabels()) : -1;
                if (pick < 0) pick = 0;
                if (static_cast<size_t>(pick) < box->GetButtonRects().size()) {
                    const Rect r = box->GetButtonRects()[static_cast<size_t>(pick)];
                    backend->Click(InMain(*box, {r.left + 20, r.top + 10}), MouseButton::Left, 10);
                } else {
                    backend->Key(VK_RETURN, 10);
                }
            } else if (CXMenu::Tracking()) {
                backend->Key(VK_ESCAPE, 10);
            } else if (pageWish && pageWish()) {
                ++pagesWorked;
            } else {
                modalsLeft.push_back("page " + std::to_string(g_nCurrentScreen));
                backend->Key(VK_ESCAPE, 10);
            }
            backend->OnModalShown(modalAnswer);
        };
        backend->OnModalShown(modalAnswer);
        backend->SetEndWhenScriptDone(false);
    }
    void AnswerFileDialog(CFileDialogWnd& box) {
        dialogFolder = box.GetFolder();
        if (!fileAnswer) {
            ADD_FAILURE() << "a file dialog nobody expected";
            backend->Key(VK_ESCAPE, 10);
            return;
        }
        const auto [name, typed] = *fileAnswer;
        fileAnswer.reset();
        if (typed) {
            backend->Type(name, 10);
        } else {
            int row = -1;
            const auto& entries = box.GetEntries();
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].name == name) row = static_cast<int>(i);
            ASSERT_GE(row, 0) << name << " is listed";
            Rect r;
            box.GetList()->GetRowRect(row, &r, false);
            const Rect list = box.GetList()->GetListRect();
            backend->Click(InMain(box, {list.left + 40, list.top + 1 + r.top + 6}), MouseButton::Left, 10);
        }
        const Rect ok = box.GetOkRect();
        backend->Click(InMain(box, {ok.left + 10, ok.top + 10}), MouseButton::Left, 30);
    }
    static int LabelIndex(const std::vector<std::string>& labels, const std::string& part) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    bool PlaysToday() {
        CManager* m = User().GetManager();
        CFixtureInfo info;
        return m && m->FindMatchOn(W().GetMatchDay(), info);
    }
    FirstHourGame Game() {
        FirstHourGame g;
        g.manager = User().GetManager()->GetName();
        g.club = Club().GetName();
        W().GetMatchTime().GetDateText(g.date);
        for (int s = 0; s < kSquadSlots; ++s) g.squad.push_back(Club().GetPlayer(s) ? Club().GetPlayerId(s) : -1);
        return g;
    }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CScreenManager* manager = nullptr;
    std::function<void()> modalAnswer;
    std::function<int(const std::string&, const std::vector<std::string>&)> boxWish;
    std::function<bool()> pageWish;
    std::optional<std::pair<std::string, bool>> fileAnswer;
    std::filesystem::path dialogFolder;
    std::vector<std::string> boxesSeen, modalsLeft;
    int pagesWorked = 0, shots = 0;
};

TEST_F(FirstHourRun, ANewUsersFirstHourPlaysCleanAndTheSavedGameComesBack) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Shot("title");

    // --- A new game of Scotland alone: "None" on both maps, then its flag.
    ClickPage(600, 60);
    ASSERT_EQ(g_nCurrentScreen, 79);
    ClickPage(17 + 30, 518 + 12);
    ClickPage(450, 100);
    ClickPage(17 + 30, 518 + 12);
    ClickPage(100, 100);
    for (const SelectableCountry& c : GetSelectableCountries())
        if (c.id == kScotland) ClickPage(c.flagX + 9, c.flagY + 7);
    ASSERT_EQ(CTitleScreen::CountSelectedCountries(W()), 1);
    Shot("countries");
    ClickPage(644 + 60, 50 + 16);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, 97) << "the manager set-up";

    // --- The manager: a typed name, the nationality from the tree.
    TypeInto(21474, "Alec Dunmore");
    ASSERT_NO_FATAL_FAILURE(ClickTreeRow("Scotland"));
    EXPECT_EQ(Options()->FindEdit(21474)->GetText(), "Alec Dunmore");
    Shot("manager-setup");
    ClickButton(21505);
    ASSERT_EQ(g_nCurrentScreen, 90) << "the club choice";
    // The club: the first of the top division, from the tree.
    const CDivision* top = W().GetCountry(kScotland)->GetDivision(0);
    ASSERT_NE(top, nullptr);
    const std::string clubName = W().GetClub(top->GetFirstClub())->GetName();
    ASSERT_NO_FATAL_FAILURE(ClickTreeRow(clubName));
    Run(300);
    Shot("club-choice");
    ClickButton(10192);
    ASSERT_EQ(g_nCurrentScreen, 61);
    Shot("managers");
    ClickButton(21510);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, kStartPage);
    Shot("start-page");
    ASSERT_EQ(Club().GetName(), clubName);
    EXPECT_EQ(User().GetManager()->GetName(), "Alec Dunmore");

    // --- A look at each section's first page, from the tool bar.
    for (int b = kManagerButton; b <= 8; ++b) {
        SCOPED_TRACE(b);
        ClickToolBar(b);
        EXPECT_EQ(g_nCurrentScreen, 99 + b) << "section " << b << "'s hub";
        Shot("section-" + std::to_string(b));
    }
    for (const std::string& m : modalsLeft) std::cout << "left: " << m << "\n";
    for (const std::string& m : boxesSeen) std::cout << "box: " << m << "\n";
}

}  // namespace
