// A career that goes on after the sack: the board sacks the human manager
// after a league defeat, and out of work he finds a new club on Manager
// Vacancies with the mouse and the keyboard only: the tool bar, the hub's
// button, a club clicked in the navigator, Approach and Accept, each box
// answered by its key.
#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/manager/managerscreen.h"
#include "screens/squad/squadscreen.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/setupstate.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/popularity.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace competitionstest {
namespace {

using platform::win::Point;
using platform::win::Rect;

constexpr uint32_t kManagerButton = 19410, kSquadToolButton = 19411, kSkipButton = 19424, kHalfWeekButton = 19423;
constexpr unsigned kNoClubText = 58530;
constexpr int kLeagueGamesBeforeSacking = 11;

class SackedManager : public CompetitionPages {
protected:
    void SetUp() override {
        CompetitionPages::SetUp();
        // The pages put in the match-day screen's driver: the scripted one
        // goes in over it.
        scope.reset();
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        g_SetupState.turnedDown.clear();
    }
    CHumanManager& User() { return *W().GetUser(0); }
    CManager& Boss() { return *User().GetManager(); }
    // A second-division club outside its table's top quarter, under a
    // computer manager: one that may take him.
    CClub* OpenPost() {
        CDivision* d = Scotland().GetDivision(1);
        for (int pos = d ? int(d->GetClubCount()) - 1 : -1; pos >= int(d->GetClubCount()) / 4; --pos) {
            CClub* c = W().GetClub(d->GetClubIndexAtPosition(pos));
            if (c && c != club && c->GetManagerKind() == 0 && c->GetManager() >= 0) return c;
        }
        return nullptr;
    }
    // The club's matches end in a heavy defeat, whatever was played.
    void LoseEveryMatch(CClub* loser = nullptr) {
        if (!loser) loser = club;
        driver.onMinute = [this, loser](CMatchPlay& e) {
            CFixture* f = e.GetFixture();
            if (!f) return;
            const bool home = W().GetMatchVars()->GetHomeClub() == loser;
            uint8_t& against = home ? f->m_AwayGoals : f->m_HomeGoals;
            const uint8_t own = home ? f->m_HomeGoals : f->m_AwayGoals;
            against = std::max<uint8_t>(against, uint8_t(own + 3));
        };
    }
    // Skip to the next match day, or play the match of the day, with the
    // side as the assistant picks it.
    void MoveOn() {
        for (int u = 0; u < 2; ++u) {
            CHumanManager& user = *W().GetUser(u);
            if (!user.IsEmployed()) continue;
            user.GetClub()->SelectTeam(5);
            user.ResetSelection();
        }
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kHalfWeekButton : kSkipButton));
    }
    // The page's own point, in the main window.
    Point OnPage(Point p) {
        return app->GetMainFrame()->ScreenToClient(manager->GetCurrentPage()->ClientToScreen(p));
    }
    // A click with the mouse in the middle of a button of the page shown.
    void ClickButton(CXButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->IsVisible() && b->IsEnabled()) << b->Text();
        const Rect r = b->WindowRect();
        ClickOnPage({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // The navigator's row of `data` opened into view and clicked.
    bool ClickTreeRow(uintptr_t data) {
        CTreeWindow* window = manager->GetTreeWindow();
        if (!window) return false;
        CTree& tree = window->GetTree();
        if (!tree.SelectItem(data, 0)) return false;
        tree.ClearSelection(tree.GetRoot());
        tree.PaintBuffer();
        for (int i = 0; i < tree.GetRowsDrawn(); ++i) {
            const CTree::Row& row = tree.GetRow(i);
            if (!row.node || row.node->data != data) continue;
            const Point at{row.rect.left + 20, (row.rect.top + row.rect.bottom) / 2};
            platform::win::Window& frame = *app->GetMainFrame();
            backend->Click(frame.ScreenToClient(tree.ClientToScreen(at)), platform::win::MouseButton::Left, 20);
            testsupport::RunVirtualTime(*backend, frame, 1000);
            return true;
        }
        return false;
    }
};

TEST_F(SackedManager, TheBoardSacksHimAndHeFindsANewClubOnManagerVacancies) {
    // Eleven league games in, long enough at the club to be judged, and a
    // board that has lost faith in him.
    for (int step = 0; step < 60 && club->LeagueRow().GetPlayed() < kLeagueGamesBeforeSacking; ++step)
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_TRUE(User().IsEmployed());
    Boss().Person().SetWeeksAtClub(20);
    Boss().m_BoardConfidence = 5;
    Boss().m_Rating = 90;
    LoseEveryMatch();
    const std::string sackedText = platform::FormatMessageId(140, {club->GetName(), Boss().GetName()});
    // Skip on, the side as the assistant picks it, until the board acts.
    for (int step = 0; step < 12 && User().IsEmployed(); ++step) {
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    }
    ASSERT_FALSE(User().IsEmployed()) << "sacked after a defeat";
    EXPECT_NE(std::find(boxTexts.begin(), boxTexts.end(), sackedText), boxTexts.end()) << "the board's box";
    EXPECT_GT(driver.opened, 0) << "the club's matches were played on the match screen";
    // He lands where a man out of work goes on: the manager's page, whose
    // job agency speaks to him and whose Manager Vacancies is open to him.
    Drain();
    auto* landing = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(landing, nullptr) << "not a page of no data";
    EXPECT_EQ(landing->GetPage(), CManagerScreen::kHubPage);
    SaveShot("sacked-landing");

    // The squad section says why its pages stay shut, and its buttons
    // show greyed and open nothing.
    ASSERT_TRUE(ClickToolBarCommand(kSquadToolButton));
    auto* squadHub = dynamic_cast<CSquadScreen*>(manager->GetCurrentPage());
    ASSERT_NE(squadHub, nullptr);
    const std::vector<std::string>& said = squadHub->GetAdvisorLines();
    EXPECT_NE(std::find(said.begin(), said.end(), platform::LoadString(kNoClubText)), said.end());
    CXButton* teamSelection = nullptr;
    for (int i = 0; i < squadHub->GetButtonCount(); ++i)
        if (squadHub->GetButton(i).IsAlive() && squadHub->GetButton(i).Id() == CSquadScreen::kTeamSelection)
            teamSelection = &squadHub->GetButton(i);
    ASSERT_NE(teamSelection, nullptr);
    EXPECT_FALSE(teamSelection->IsEnabled());
    const Rect shut = teamSelection->WindowRect();
    ClickOnPage({(shut.left + shut.right) / 2, (shut.top + shut.bottom) / 2});
    EXPECT_EQ(manager->GetCurrentPage(), squadHub) << "Team Selection opens nothing";
    SaveShot("squad-hub-out-of-work");

    // The manager section, and its Manager Vacancies button.
    ASSERT_TRUE(ClickToolBarCommand(kManagerButton));
    auto* hub = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(hub, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickButton(hub->GetVacancyButton(CManagerScreen::kVacancies)));
    auto* page = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), CManagerScreen::kVacanciesPage);
    SaveShot("vacancies-out-of-work");

    // A club picked in the navigator.
    CClub* target = OpenPost();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(ClickTreeRow(reinterpret_cast<uintptr_t>(target))) << "the navigator lists the clubs";
    ASSERT_EQ(page->GetTarget(), target);
    EXPECT_EQ(page->GetClubNameLabel()->GetText(), target->GetName());
    SeedNoWithdrawal();
    ASSERT_NO_FATAL_FAILURE(ClickButton(page->GetVacancyButton(CManagerScreen::kApproach)));
    ASSERT_TRUE(page->IsOfferMade()) << page->GetContractText()->GetText();
    const int welcomes = int(std::count(boxTexts.begin(), boxTexts.end(), platform::LoadString(53620)));
    ASSERT_NO_FATAL_FAILURE(ClickButton(page->GetVacancyButton(CManagerScreen::kAccept)));
    EXPECT_EQ(std::count(boxTexts.begin(), boxTexts.end(), platform::LoadString(53620)), welcomes + 1);
    EXPECT_TRUE(User().IsEmployed());
    EXPECT_EQ(User().GetClub(), target);
    EXPECT_EQ(target->GetManager(), User().GetManagerIndex());
    // Paid by the week what a club of its standing offers a manager, not a
    // year's figure cut by fifty-two.
    const CPopularity* row = target->GetPopularity();
    ASSERT_NE(row, nullptr);
    const double weekly = row->m_ManagerWageBase / 100.0 * Scotland().GetWageFactor();
    EXPECT_GE(Boss().Person().GetWeeklyWage(), std::trunc(weekly));
    SaveShot("vacancies-new-job");
}

// Two managers at one computer: the board sacks the second while the first
// has the desk. The box comes up over the sacked man's own desk (the status
// bar names him while it is up) and the desk goes back to the first after.
TEST_F(SackedManager, InHotSeatTheSackingShowsOverTheSackedManagersOwnDesk) {
    CClub* rival = nullptr;
    CDivision* top = Scotland().GetDivision(0);
    for (int i = 0; i < int(top->GetClubCount()) && !rival; ++i) {
        CClub* c = W().GetClub(top->GetFirstClub() + i);
        if (c != club && c->GetManagerKind() == 0) rival = c;
    }
    ASSERT_NE(rival, nullptr);
    CHumanManager& second = *W().GetUser(1);
    second.SetManager(W().GetManagerList().AddManager(Scotland()));
    second.JoinClub(W().GetClubList().GetIndex(rival));
    ASSERT_EQ(rival->GetManagerKind(), 1);
    const std::string firstName = Boss().GetName(), secondName = second.GetManager()->GetName();
    for (int step = 0; step < 60 && rival->LeagueRow().GetPlayed() < kLeagueGamesBeforeSacking; ++step)
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_TRUE(second.IsEmployed());
    second.GetManager()->Person().SetWeeksAtClub(20);
    second.GetManager()->m_BoardConfidence = 5;
    LoseEveryMatch(rival);
    const size_t before = boxTexts.size();
    for (int step = 0; step < 12 && second.IsEmployed(); ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_FALSE(second.IsEmployed()) << "sacked after a defeat";
    ASSERT_TRUE(User().IsEmployed());
    // Sacked before his contract's end, or released at it.
    const std::string sacked[] = {platform::FormatMessageId(140, {rival->GetName(), secondName}),
                                  platform::FormatMessageId(108, {secondName, rival->GetName()})};
    int shown = 0;
    for (size_t i = before; i < boxTexts.size(); ++i) {
        if (boxTexts[i] != sacked[0] && boxTexts[i] != sacked[1]) continue;
        ++shown;
        EXPECT_EQ(boxDesks[i], secondName) << "shown at the sacked manager's desk";
    }
    EXPECT_EQ(shown, 1) << "the board's box";
    // Every box of the season that names one club's manager shows at his
    // desk: cup draws, his players' requests, his board.
    for (size_t i = 0; i < boxTexts.size(); ++i) {
        const bool hisClub = boxTexts[i].find(rival->GetName()) != std::string::npos;
        const bool ownClub = boxTexts[i].find(club->GetName()) != std::string::npos;
        if (hisClub == ownClub) continue;
        EXPECT_EQ(boxDesks[i], hisClub ? secondName : firstName) << boxTexts[i];
    }
    EXPECT_EQ(W().GetCurrentUserIndex(), 0) << "the desk goes back to the first manager";
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), firstName);
}

}  // namespace
}  // namespace competitionstest
