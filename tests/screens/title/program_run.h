// The running program driven from a test: started on the intro and clicked
// away to the title page, the virtual clock run, clicks, typing, the tree,
// and an answerer for every modal loop. The runs differ in how they click
// and how they answer boxes; each says so in its own fixture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/random.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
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
#include "support/ui_loop.h"
#include "ui/filedialogwnd.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xedit.h"

namespace testsupport {

class ProgramRun : public ::testing::Test {
protected:
    // AtOnce: the click lands where it is sent and the step waits its own
    // time. LikeAPlayer: the pointer is brought there first, well after the
    // last click so that no two make a double click.
    enum class Clicks { AtOnce, LikeAPlayer };
    explicit ProgramRun(Clicks clicks) : clicks_(clicks) {}

    void SetUp() override {
        g_SetupState = SetupState{};
        ResetGameFlags();
        // The world's seeds come from the clock: a fixed one makes every run alike.
        platform::SetRandomClock([] { return int64_t(936000000); });
    }
    void TearDown() override {
        StopProgram();
        g_SetupState = SetupState{};
        ResetGameFlags();
        platform::SetRandomClock(nullptr);
    }

    // Starts the program on the intro and clicks it away to the title page.
    void StartProgram() {
        auto b = std::make_unique<platform::win::HeadlessBackend>(platform::win::Size{1024, 768});
        backend = b.get();
        platform::win::Ui::Get().Start(std::move(b));
        RegisterGamePages();
        // The world the program makes at its start.
        CBrixholmApp::SetWorldFactory([] { return StartWorld(); });
        app = std::make_unique<CBrixholmApp>();
        ASSERT_TRUE(app->InitInstance({}));
        DrainMessages(Main());
        manager = app->GetView()->GetScreenManager();
        AnswerModals();
        ASSERT_EQ(g_nCurrentScreen, 115) << "the intro";
        Run(400);
        IntroShown();
        ClickPage(300, 300);
        Run(800);
        ASSERT_EQ(g_nCurrentScreen, 91) << "the title page";
    }
    void StopProgram() {
        if (!app) return;
        backend->SetTimerAction({});
        app.reset();
        platform::win::Ui::Get().Stop();
        CBrixholmApp::SetWorldFactory(nullptr);
    }
    // Runs the virtual clock for `ms`, and on until every scripted step
    // has been handled.
    void Run(uint64_t ms) {
        RunVirtualTime(*backend, Main(), ms);
        for (int k = 0; k < 200 && !backend->ScriptDone(); ++k) RunVirtualTime(*backend, Main(), 50);
    }

    platform::win::Window& Main() { return *app->GetMainFrame(); }
    CScreen* Page() { return manager->GetCurrentPage(); }
    COptionScreen* Options() { return dynamic_cast<COptionScreen*>(Page()); }
    platform::win::Point InMain(const platform::win::Window& w, platform::win::Point p) {
        return Main().ScreenToClient(w.ClientToScreen(p));
    }

    // Pictures for people to look at (scripts/screenshots.sh); never the check.
    void WriteShot(const std::filesystem::path& file) {
        platform::win::Ui::Get().PresentNow();
        std::filesystem::create_directories(file.parent_path());
        platform::gfx::WritePng(backend->LastFrame(), file);
    }

    // A click at a point of the main window; `settleMs` is how long a quick
    // click lets the page work before the next step.
    void ClickAt(platform::win::Point inMain, uint64_t settleMs) {
        using platform::win::kDoubleClickMs;
        if (clicks_ == Clicks::LikeAPlayer) {
            backend->MoveTo(inMain, kDoubleClickMs + 50);
            backend->Click(inMain, platform::win::MouseButton::Left, 20);
            Run(kDoubleClickMs + 100);
        } else {
            backend->Click(inMain);
            Run(settleMs);
        }
    }
    // A click at page coordinates, after a move there (the title menu acts
    // on the item of the last move).
    void ClickPage(int x, int y) {
        ASSERT_NE(Page(), nullptr);
        const platform::win::Point at = InMain(*Page(), {x, y});
        if (clicks_ == Clicks::LikeAPlayer) {
            ClickAt(at, 0);
            return;
        }
        backend->MoveTo(at);
        backend->Click(at, platform::win::MouseButton::Left, 20);
        Run(80);
    }
    // From the title page, New Game; "None" on both maps, then the flags
    // of `countries`.
    void ChooseCountries(std::initializer_list<int> countries) {
        ClickPage(600, 60);
        ASSERT_EQ(g_nCurrentScreen, 79);
        ClickPage(17 + 30, 518 + 12);
        ClickPage(450, 100);
        ClickPage(17 + 30, 518 + 12);
        ClickPage(100, 100);
        for (int id : countries)
            for (const SelectableCountry& c : GetSelectableCountries())
                if (c.id == id) ClickPage(c.flagX + 9, c.flagY + 7);
    }
    void TypeInto(uint32_t editId, const std::string& text) {
        CXEdit* e = Options()->FindEdit(editId);
        ASSERT_NE(e, nullptr);
        const platform::win::Rect r = e->ClientRect();
        ClickAt(InMain(*e, {r.left + 4, (r.top + r.bottom) / 2}), 50);
        ASSERT_EQ(platform::win::Ui::Get().GetFocus(), e) << "the clicked field takes the keys";
        for (int k = 0; k < 30; ++k) backend->Key(platform::win::VK_BACK, 2);
        backend->Type(text, 10);
        Run(100);
    }
    // Finds the tree's row of `text`, opens the rows above it by their texts
    // from the top, brings it into view and clicks it.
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
        std::optional<platform::win::Point> at;
        for (int i = 0; i < tree.GetRowsDrawn(); ++i)
            if (tree.GetRow(i).node == node) {
                const platform::win::Rect r = tree.GetRow(i).rect;
                at = InMain(tree, {r.left + 3, (r.top + r.bottom) / 2});
            }
        ASSERT_TRUE(at) << text << " is shown";
        ClickAt(*at, 100);
        ASSERT_TRUE(node->selected) << text << " is chosen";
    }

    // Every modal loop of a run goes through here, and the answerer arms
    // itself again for the next one. The game's file dialog gets the planned
    // answer in `fileAnswer`: the name typed for a save, or the row of the
    // name clicked for a load, then its OK button. A question box is noted
    // and answered by the fixture, and so is anything else.
    void AnswerModals() {
        modalAnswer = [this] {
            platform::win::Window* active = platform::win::Ui::Get().GetActiveWindow();
            if (auto* dialog = dynamic_cast<CFileDialogWnd*>(active)) {
                AnswerFileDialog(*dialog);
            } else if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(active)) {
                boxesSeen.push_back(box->ShownText());
                AnswerBox(*box);
            } else {
                AnswerOther();
            }
            backend->OnModalShown(modalAnswer);
        };
        backend->OnModalShown(modalAnswer);
        if (!endWhenScriptDone) backend->SetEndWhenScriptDone(false);
    }
    virtual void AnswerBox(CUserMessageBoxDlg& box) = 0;
    virtual void AnswerOther() { backend->Key(platform::win::VK_ESCAPE, 10); }
    // A moment for a picture of the intro before it is clicked away.
    virtual void IntroShown() {}

    void AnswerFileDialog(CFileDialogWnd& box) {
        dialogFolder = box.GetFolder();
        if (!fileAnswer) {
            ADD_FAILURE() << "a file dialog nobody expected";
            backend->Key(platform::win::VK_ESCAPE, 10);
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
            if (checkListedName) {
                ASSERT_EQ(std::string(box.GetList()->GetItemText(row, 0)).find(name.substr(0, name.find('.'))), 0u);
            }
            platform::win::Rect r;
            box.GetList()->GetRowRect(row, &r, false);
            const platform::win::Rect list = box.GetList()->GetListRect();
            backend->Click(InMain(box, {list.left + 40, list.top + 1 + r.top + 6}), platform::win::MouseButton::Left, 10);
        }
        const platform::win::Rect ok = box.GetOkRect();
        backend->Click(InMain(box, {ok.left + 10, ok.top + 10}), platform::win::MouseButton::Left, 30);
    }

    // Set by a fixture in its constructor: whether the backend stops the
    // run when its script is done, and whether a load checks the listed
    // row's text too.
    bool endWhenScriptDone = true;
    bool checkListedName = false;

    platform::win::HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CScreenManager* manager = nullptr;
    std::function<void()> modalAnswer;
    std::optional<std::pair<std::string, bool>> fileAnswer;
    std::filesystem::path dialogFolder;
    std::vector<std::string> boxesSeen;

private:
    Clicks clicks_;
};

}  // namespace testsupport
