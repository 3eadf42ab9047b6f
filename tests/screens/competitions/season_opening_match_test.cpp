// The season-opening shield in the season after a real season end, in a game
// of two human managers: one at the champion, which plays the shield, the
// other, at the desk, at a second-division club with no match that day. Skip
// stops on the shield's day with PLAY and RESULT offered, and RESULT shows the
// final on the Match Summary.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/ui.h"
#include "screens/competitions/infoscreen.h"
#include "screens/pages.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace {

using namespace platform::win;

constexpr uint8_t kShieldCountry = 150;
constexpr uint32_t kManagerSection = 19410, kResult = 19424, kSkip = 19424;
constexpr int kSummaryScreen = 16, kBackButton = 10, kMatchButtons = 17;
// Break Off Negotiations on a contract page, Break Off Talks on a bid's.
constexpr std::initializer_list<uint32_t> kLeavePageButtons = {513, 1117};
constexpr int kDeskUser = 0, kShieldUser = 1;

class SeasonOpeningMatch : public testsupport::HeadlessAppTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kShieldCountry});
        CCountry& country = *W().GetCountry(kShieldCountry);
        shield = W().GetCharityShieldList().GetByCountry(kShieldCountry);
        ASSERT_NE(shield, nullptr);
        // The first season runs to its end: its champion qualifies for the
        // next season's shield.
        for (int d = 0; d < 200 && W().GetSeason() == 0 && W().GetMatchDay() <= country.GetSeasonEndDay(); ++d)
            game->RunDays(1);
        champion = country.GetDivision(0)->GetChampion();
        ASSERT_GE(champion, 0);
        ASSERT_TRUE(shield->HasEntrant(champion));
        // In the close season two new managers take their clubs.
        Join(kShieldUser, champion);
        Join(kDeskUser, country.GetDivision(1)->GetClubIndexAtPosition(5));
        W().RestoreCurrentUser(kDeskUser);
        CWorldData::SelectedUserSlot() = kDeskUser;

        RegisterGamePages();
        StartApp();
        // The program puts in its match-day screen, which waits for a
        // player; the scripted one goes in over it.
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        AnswerEveryModal();
        Command(kManagerSection);
    }
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return *GetWorldData(); }
    // The join of a new game's manager: a four-year contract at the club.
    void Join(int slot, int clubIndex) {
        CHumanManager& user = *W().GetUser(slot);
        user.SetManager(W().GetManagerList().AddManager(*W().GetCountry(kShieldCountry)));
        CClub& c = *W().GetClub(clubIndex);
        if (c.GetManagerWage() <= 0) c.RenewManagerTerms();
        c.SetManagerTerms(c.GetManagerWage(), 4);
        user.JoinClub(clubIndex);
        ASSERT_EQ(user.GetClub(), &c);
    }
    // Boxes are answered with their first button. A page the day opens for
    // a manager (a contract to talk over, a player's details) is left as he
    // leaves it; one he could not leave fails the test and ends the program,
    // so that nothing waits for a player who never comes.
    void AnswerEveryModal() {
        answer = [this] {
            if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow())) {
                boxTexts.push_back(box->ShownText());
                backend->Key(VK_RETURN, 10);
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
    Point InMain(Point onPage) {
        return app->GetMainFrame()->ScreenToClient(manager->GetCurrentPage()->ClientToScreen(onPage));
    }
    // A shown, enabled button of the page on display with one of the ids.
    CXButton* PageButton(std::initializer_list<uint32_t> ids) {
        CScreen* page = manager->GetCurrentPage();
        for (Window* c : page ? page->Children() : std::vector<Window*>{})
            if (auto* b = dynamic_cast<CXButton*>(c); b && b->IsVisible() && b->IsEnabled())
                for (uint32_t id : ids)
                    if (b->Id() == id) return b;
        return nullptr;
    }
    // The champion's shield final today; null when it has none.
    const CFixture* ShieldFinalToday() {
        CFixtureInfo info;
        return W().GetCharityShieldList().FindFixture(W().GetMatchDay(), champion, info) ? info.fixture : nullptr;
    }
    // Skip, the sides as their assistants pick them, until a match day of
    // either manager: the shield opens the new season.
    void SkipToTheFirstMatch() {
        for (int step = 0; step < 12 && !g_bHumanMatchToday; ++step) {
            for (int u : {kDeskUser, kShieldUser}) {
                W().GetUser(u)->GetClub()->SelectTeam(5);
                W().GetUser(u)->ResetSelection();
            }
            const int before = W().GetMatchTime().GetDays();
            ASSERT_TRUE(ClickToolBarCommand(kSkip));
            ASSERT_GT(W().GetMatchTime().GetDays(), before) << "Skip moves the clock";
        }
        EXPECT_EQ(W().GetSeason(), 1);
        ASSERT_NE(ShieldFinalToday(), nullptr) << "stopped on day " << W().GetMatchDay();
        EXPECT_EQ(W().GetCurrentUserIndex(), kDeskUser);
        CFixtureInfo none;
        EXPECT_FALSE(W().GetUser(kDeskUser)->GetManager()->FindMatchOn(W().GetMatchDay(), none)) << "his day off";
        ASSERT_EQ(g_bHumanMatchToday, 1);
        ASSERT_EQ(view->GetToolBar()->GetState(kMatchButtons), 1) << "PLAY and RESULT offered";
    }

    std::unique_ptr<testsupport::GameDriver> game;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    std::function<void()> answer;
    std::vector<std::string> boxTexts;
    CCharityShield* shield = nullptr;
    int champion = -1;
};

TEST_F(SeasonOpeningMatch, ResultOnTheShieldsDayShowsTheFinalAtTheOtherManagersDesk) {
    ASSERT_NO_FATAL_FAILURE(SkipToTheFirstMatch());
    const CFixture* final = ShieldFinalToday();
    ASSERT_FALSE(final->HasBeenPrepared());
    ASSERT_TRUE(ClickToolBarCommand(kResult));
    EXPECT_TRUE(final->HasBeenPrepared()) << "the final was played";
    EXPECT_EQ(driver.opened, 0) << "computed, not shown";
    ASSERT_EQ(g_nCurrentScreen, kSummaryScreen);
    auto* summary = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetSummaryFixture(), final);
    ASSERT_NE(summary->GetNoDataLabel(), nullptr);
    EXPECT_FALSE(summary->GetNoDataLabel()->IsShownFlag()) << "\"No Data Available\"";
    ASSERT_NE(summary->FindLabel(234, 119), nullptr);
    EXPECT_EQ(summary->FindLabel(234, 119)->GetText(), std::to_string(final->m_HomeGoals));
    EXPECT_EQ(summary->FindLabel(511, 119)->GetText(), std::to_string(final->m_AwayGoals));
    EXPECT_EQ(summary->FindLabel(33, 119)->GetText(), final->GetHomeTeamName());
    EXPECT_EQ(summary->GetHeading()->GetText(), shield->m_Name) << "the shield's name, not the desk's division";
}

}  // namespace
