#pragma once
// A whole-program test that runs days as a player who answers whatever they
// put in front of him: every box with Enter, a key the test gave for it or
// a button the test names to click (its text kept), a page the day
// opens for him (a contract to talk over, a player's details) left as he
// leaves it. A page he could not leave fails the test and ends the program,
// so that nothing waits for a player who never comes. The match-day screen,
// which waits for a player, is replaced by a scripted one.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/sectionhub.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"
#include "support/ui_loop.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace testsupport {

class UnattendedDaysTest : public HeadlessAppTest {
protected:
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return *GetWorldData(); }
    // The join of a new game's manager in `slot`: a four-year contract at
    // the club.
    void Join(int slot, uint8_t country, int clubIndex) {
        CHumanManager& user = *W().GetUser(slot);
        user.SetManager(W().GetManagerList().AddManager(*W().GetCountry(country)));
        CClub& c = *W().GetClub(clubIndex);
        if (c.GetManagerWage() <= 0) c.RenewManagerTerms();
        c.SetManagerTerms(c.GetManagerWage(), 4);
        user.JoinClub(clubIndex);
        ASSERT_EQ(user.GetClub(), &c);
    }
    // The program started over `game`'s world at the desk of `desk`, every
    // modal answered, on the manager's section.
    void StartAtDesk(int desk) {
        W().RestoreCurrentUser(desk);
        CWorldData::SelectedUserSlot() = desk;
        RegisterGamePages();
        StartApp();
        AnswerEveryModal();
        Command(kManagerSection);
    }
    // Call after StartApp.
    void AnswerEveryModal() {
        scope = std::make_unique<ScopedMatchDriver>(&driver);
        answer = [this] {
            using namespace platform::win;
            if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow())) {
                boxTexts.push_back(box->ShownText());
                boxDesks.push_back(app->GetMainFrame()->GetStatusBar().GetPaneText(1));
                const int pick = boxButton ? boxButton(*box) : -1;
                if (pick >= 0) {
                    const Rect b = box->GetButtonRects()[size_t(pick)];
                    const Point at = box->ClientToScreen(Point{b.left + 10, b.top + 10});
                    backend->Click(app->GetMainFrame()->ScreenToClient(at), MouseButton::Left, 10);
                } else {
                    uint32_t key = VK_RETURN;
                    if (!boxKeys.empty()) {
                        key = boxKeys.front();
                        boxKeys.pop_front();
                    }
                    backend->Key(key, 10);
                }
            } else if (onPage && onPage()) {
                // The test works the page itself.
            } else if (CXButton* leave = PageButton(kLeavePageButtons)) {
                const Rect r = leave->WindowRect();
                backend->Click(InMain(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}), MouseButton::Left, 100);
            } else if (view->GetToolBar()->GetState(kBackButton) != 0) {
                const Point p = ToolBarButtonPoint(kBackButton);
                backend->MoveTo(p);
                backend->Click(p, MouseButton::Left, 100);
            } else {
                ADD_FAILURE() << "page " << g_nCurrentScreen << " waits with no way back";
                Ui::Get().PostQuitMessage(0);
                return;
            }
            backend->OnModalShown(answer);
        };
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
    }
    // Whether a box said something holding `words`.
    bool BoxSaid(const std::string& words) const {
        for (const std::string& t : boxTexts)
            if (t.find(words) != std::string::npos) return true;
        return false;
    }
    platform::win::Point InMain(platform::win::Point onPage) {
        return app->GetMainFrame()->ScreenToClient(manager->GetCurrentPage()->ClientToScreen(onPage));
    }
    // A shown, enabled button of the page on display with one of the ids.
    CXButton* PageButton(std::initializer_list<uint32_t> ids) {
        CScreen* page = manager->GetCurrentPage();
        for (platform::win::Window* c : page ? page->Children() : std::vector<platform::win::Window*>{})
            if (auto* b = dynamic_cast<CXButton*>(c); b && b->IsVisible() && b->IsEnabled())
                for (uint32_t id : ids)
                    if (b->Id() == id) return b;
        return nullptr;
    }

    // A click in the middle of a rectangle of the page on display.
    void ClickOnPage(const platform::win::Rect& r) {
        backend->Click(InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), platform::win::MouseButton::Left, 20);
        RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // Manager Selection from the tool bar, then the slot's button.
    void TakeDesk(int slot) {
        ASSERT_TRUE(ClickToolBarCommand(kUnattendedNextManager));
        CXButton* b = PageButton({kUnattendedFirstSlot + uint32_t(slot)});
        ASSERT_NE(b, nullptr) << "slot " << slot << "'s button";
        ClickOnPage(b->WindowRect());
        ASSERT_EQ(W().GetCurrentUserIndex(), slot);
    }
    // The section's hub from the tool bar, then a click on the row of the
    // advisor of `kind`: his lines as the panel shows them.
    std::vector<std::string> HubAdvisorLines(uint32_t section, uint8_t kind) {
        EXPECT_TRUE(ClickToolBarCommand(section));
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        CListControl* list = hub ? hub->GetStaffList() : nullptr;
        if (!list) {
            ADD_FAILURE() << "the hub of section " << section;
            return {};
        }
        for (int row = 0; row < list->GetRowCount(); ++row) {
            const auto* e = reinterpret_cast<const CEmployee*>(list->GetItemData(row));
            if (!e || e->m_JobKind != kind) continue;
            list->SetTopRow(row);
            Drain();
            const platform::win::Rect r = list->WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (hub->HitTestListRow(r.left + 40, y) == row) {
                    ClickOnPage({r.left + 40, y + 3, r.left + 41, y + 4});
                    EXPECT_EQ(hub->GetAdvisor(), e);
                    return hub->GetAdvisorLines();
                }
        }
        ADD_FAILURE() << "no advisor of kind " << int(kind) << " on the hub of section " << section;
        return {};
    }
    // One day on, each manager's side made ready: the match on a day one of
    // them plays.
    void PlayNextDay() {
        for (int u = 0; u < CUserList::kSlots; ++u)
            if (CHumanManager* user = W().GetUser(u); user && user->IsEmployed()) {
                user->GetClub()->SelectTeam(5);
                user->ResetSelection();
            }
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kUnattendedMatch : kUnattendedNextDay));
    }

    std::unique_ptr<GameDriver> game;
    ScriptedMatchDriver driver;
    // The keys that answer the next boxes, one a box, before Enter again.
    std::deque<uint32_t> boxKeys;
    std::vector<std::string> boxTexts;
    // The manager the status bar named while each box stood.
    std::vector<std::string> boxDesks;
    // The button a box is answered with, clicked, where the test wants
    // other than Enter; -1 leaves it to Enter.
    std::function<int(const CUserMessageBoxDlg&)> boxButton;
    // A page the day opens that the test works itself, asked before the
    // ways out are tried: true when it took the page.
    std::function<bool()> onPage;

private:
    static constexpr uint32_t kManagerSection = 19410;
    static constexpr uint32_t kUnattendedNextDay = 19423, kUnattendedMatch = 19430, kUnattendedNextManager = 19426,
                              kUnattendedFirstSlot = 21480;
    static constexpr int kBackButton = 10;
    // Break Off Negotiations on a contract page, Break Off Talks on a bid's.
    static constexpr std::initializer_list<uint32_t> kLeavePageButtons = {513, 1117};

    std::unique_ptr<ScopedMatchDriver> scope;
    std::function<void()> answer;
};

}  // namespace testsupport
