#pragma once
// The whole program headless over a real game of one country, with a human
// manager at the top club, for the competition pages: tables, statistics,
// fixtures and discipline. Pages open as their buttons open them; tree
// selections arrive as the navigator sends them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/png.h"
#include "platform/random.h"
#include "platform/window/ui.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/pages.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "support/scripted_match_driver.h"
#include "support/test_env.h"
#include "support/ui_loop.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

namespace competitionstest {

inline constexpr uint8_t kCompetitionsScotland = 150;

class CompetitionPages : public testsupport::HeadlessAppTest {
protected:
    // The countries of the game, and the one whose top club the human
    // manager takes.
    virtual std::vector<uint8_t> GameCountries() const { return {kCompetitionsScotland}; }
    virtual uint8_t HomeCountry() const { return kCompetitionsScotland; }
    // Seeds the generator with the first seed whose next draws make
    // `wanted` true, so that a test meets the case it is about.
    static void SeedSoThat(const std::function<bool()>& wanted) {
        for (uint32_t s = 1;; ++s) {
            platform::SeedRandom(s);
            if (wanted()) {
                platform::SeedRandom(s);
                return;
            }
        }
    }
    // The next Random(100) is above (or not above) `threshold`.
    static void SeedDraw(bool above, int threshold) {
        SeedSoThat([&] { return (Random(100) > threshold) == above; });
    }
    // The next Random(3) is not 1: a board does not walk away.
    static void SeedNoWithdrawal() {
        SeedSoThat([] { return Random(3) != 1; });
    }
    // The real mouse on the page on display: a click, or a double click, at
    // a point of the page; time then runs past the double-click time, so
    // that the next click is one of its own.
    void ClickOnPage(platform::win::Point p, bool dbl = false) {
        CScreen* page = manager->GetCurrentPage();
        ASSERT_NE(page, nullptr);
        platform::win::Window& frame = *app->GetMainFrame();
        const platform::win::Point at = frame.ScreenToClient(page->ClientToScreen(p));
        backend->Click(at, platform::win::MouseButton::Left, 20);
        if (dbl) backend->Click(at, platform::win::MouseButton::Left, 60);
        testsupport::RunVirtualTime(*backend, frame, 600);
    }
    // A click in the middle of a control of the page on display.
    void ClickControl(const platform::win::Window* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->IsVisible() && control->IsEnabled());
        const platform::win::Rect r = control->WindowRect();
        ClickOnPage({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // A click (or double click) on row `row` of a list of the page on
    // display, scrolled into view first.
    void ClickRow(CListControl* list, int row, bool dbl = false) {
        ASSERT_NE(list, nullptr);
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        list->SetTopRow(row);
        Drain();
        const platform::win::Rect r = list->WindowRect();
        for (int y = r.top; y < r.bottom; ++y)
            if (page->HitTestListRow(r.left + 40, y) == row) return ClickOnPage({r.left + 40, y + 3}, dbl);
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    // The first friendly day still to come with no opponent, or -1.
    int FirstOpenRow(CFixtureScreen& page) const {
        for (int slot = 0; slot < CFixtureScreen::kFriendlySlots; ++slot)
            if (!page.FriendlyDayPassed(slot) && club->GetFriendlyOpponentName(slot).empty()) return slot;
        return -1;
    }
    // Day steps of the new game before its manager joins and the program
    // starts (no box or page of his stops them).
    virtual void PlayBeforeTheManagerJoins() {}
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(GameCountries());
        ASSERT_NO_FATAL_FAILURE(PlayBeforeTheManagerJoins());
        club = game->HumanManagesTopClub(HomeCountry());
        ASSERT_NE(club, nullptr);
        top = game->World().GetCountry(HomeCountry())->GetDivision(0);
        // The contacts a manager gains on joining a club: bank manager,
        // doctor, fan, job agency and league secretary among them.
        for (uint8_t kind : {5, 6, 8, 11, 14})
            game->World().GetUser(0)->GetContacts().Add(
                std::make_unique<CEmployee>(kind, *club->GetCountry(), *club->GetPopularity()));
        RegisterGamePages();
        StartApp();
        AnswerEveryBox();
        Command(19410);
    }
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return game->World(); }
    CCountry& Scotland() { return *W().GetCountry(kCompetitionsScotland); }
    // Opens `screen` of the class as the section buttons do.
    template <typename Page>
    Page* Open(PageClass kind, int screen) {
        Page* page = testsupport::OpenPage<Page>(*manager, kind, screen);
        Drain();
        return page;
    }
    // Every box is answered with its first button (Return), or with the
    // key given; a box with a button numbered `boxButton` gets a click on
    // that button instead.
    void AnswerEveryBox(uint32_t key = platform::win::VK_RETURN) {
        boxKey = key;
        if (answerBox) return;
        answerBox = [this] {
            ++boxes;
            auto* box = dynamic_cast<CUserMessageBoxDlg*>(platform::win::Ui::Get().GetActiveWindow());
            if (box) boxTexts.push_back(box->ShownText());
            if (box) boxDesks.push_back(app->GetMainFrame()->GetStatusBar().GetPaneText(1));
            if (box && boxButton >= 0 && static_cast<size_t>(boxButton) < box->GetButtonRects().size()) {
                const platform::win::Rect b = box->GetButtonRects()[static_cast<size_t>(boxButton)];
                const platform::win::Point p = app->GetMainFrame()->ScreenToClient(
                    box->ClientToScreen(platform::win::Point{b.left + 10, b.top + 10}));
                backend->Click(p, platform::win::MouseButton::Left, 10);
            } else {
                backend->Key(boxKey, 10);
            }
            backend->OnModalShown(answerBox);
        };
        backend->OnModalShown(answerBox);
        backend->SetEndWhenScriptDone(false);
    }
    // A command of the page on display, as its buttons send it.
    void PageCommand(uint32_t id) {
        manager->GetCurrentPage()->Send(platform::win::WM_COMMAND, id, 0);
        Drain();
    }
    // A picture of the window for people to look at (scripts/
    // screenshots.sh copies it); never the check.
    bool SaveShot(const std::string& name) {
        Drain();
        platform::win::Ui::Get().PresentNow();
        const auto dir = testenv::BuildDir() / "page-shots";
        std::filesystem::create_directories(dir);
        return platform::gfx::WritePng(backend->LastFrame(), dir / (name + ".png"));
    }
    // Day steps under the scripted match screen.
    void RunDays(int n) { game->RunDays(n); }

    std::function<void()> answerBox;
    uint32_t boxKey = platform::win::VK_RETURN;
    int boxButton = -1;
    std::vector<std::string> boxTexts;  // the game's boxes, in the order shown
    std::vector<std::string> boxDesks;  // beside each, the manager the status bar named
    int boxes = 0;
    std::unique_ptr<testsupport::GameDriver> game;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope =
        std::make_unique<testsupport::ScopedMatchDriver>(&driver);
    CDivision* top = nullptr;
    CClub* club = nullptr;
};

}  // namespace competitionstest
