#pragma once
// A game of France (and of the countries a test adds) run to the day of the
// season-end box, the program on screen and a manager of France's top
// division at his desk, for the pages a player opens over the season's end:
// the box's day, then the step that moves the promoted and relegated clubs
// into their new places.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/competitions/fixturescreen.h"
#include "screens/pages.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/ui_loop.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace closeseason {

inline constexpr uint8_t kFrance = 62;
inline constexpr uint32_t kSkip = 19424, kHalfWeek = 19423, kFixturesSection = 19415;
inline constexpr int kToolBarBack = 10;
inline const std::string kSeasonOver = ", the domestic season has finished.";

class CloseSeasonPages : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(Countries());
        top = W().GetCountry(kFrance)->GetDivision(0);
        int leagueEnd = -1;
        for (int s = 0; s < CDivision::kSlots && leagueEnd < 0; ++s)
            if (top->GetCalendarSlot(s) == CDivision::kLeagueEnd) leagueEnd = s;
        ASSERT_GT(leagueEnd, 10);
        while (W().GetSeason() == 0 && W().GetMatchDay() < leagueEnd - 8) game->RunDays(1);
        ASSERT_NO_FATAL_FAILURE(JoinManagers());
        StartAtDesk(0);
        for (int step = 0; step < 20 && !BoxSaid(kSeasonOver); ++step) {
            ReadyTeams();
            ASSERT_TRUE(ClickToolBarCommand(kSkip));
        }
        ASSERT_TRUE(BoxSaid(kSeasonOver));
    }
    // The countries of the new game, France first.
    virtual std::vector<uint8_t> Countries() const { return {kFrance}; }
    // The new game's managers: at the desk, the third club of the top
    // division a week before the league's last day.
    virtual void JoinManagers() { Join(0, kFrance, top->GetClubIndexAtPosition(2)); }

    // Each manager's team picked, so that a step never stops at the team
    // sheet.
    void ReadyTeams() {
        for (int u = 0; u < W().GetUserList().GetSize(); ++u)
            if (CHumanManager* user = W().GetUser(u); user && user->GetClub()) {
                user->GetClub()->SelectTeam(5);
                user->ResetSelection();
            }
    }

    CFixtureScreen* Page() { return dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage()); }
    void ClickPageButton(uint32_t id) {
        CXButton* b = PageButton({id});
        ASSERT_NE(b, nullptr) << "button " << id;
        const platform::win::Rect r = b->WindowRect();
        backend->Click(InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), platform::win::MouseButton::Left, 100);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // A page of the fixtures section from the tool bar's Fixtures and the
    // section's button.
    CFixtureScreen* OpenFixturesPage(uint32_t button, int screen) {
        EXPECT_TRUE(ClickToolBarCommand(kFixturesSection));
        ClickPageButton(button);
        CFixtureScreen* page = Page();
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(page ? page->GetPage() : -1, screen);
        return page;
    }
    // A double click on row `row` of the page's list, scrolled into view.
    void DoubleClickRow(CListControl& list, int row) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        list.SetTopRow(row);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 100);
        const platform::win::Rect r = list.WindowRect();
        for (int y = r.top; y < r.bottom; ++y) {
            if (page->HitTestListRow(r.left + 40, y) != row) continue;
            const platform::win::Point at = InMain({r.left + 40, y + 3});
            backend->Click(at, platform::win::MouseButton::Left, 20);
            backend->Click(at, platform::win::MouseButton::Left, 60);
            testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
            return;
        }
        ADD_FAILURE() << "row " << row << " is not shown";
    }
    // The tool bar's Back, pressed until `reached` holds or Back greys.
    bool BackUntil(const std::function<bool()>& reached) {
        for (int k = 0; k < 12 && !reached() && view->GetToolBar()->GetState(kToolBarBack) != 0; ++k) {
            const platform::win::Point p = ToolBarButtonPoint(kToolBarBack);
            backend->MoveTo(p);
            backend->Click(p, platform::win::MouseButton::Left, 100);
            testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
        }
        return reached();
    }
    bool OnFixturesPage(int screen) { return Page() && Page()->GetPage() == screen; }
    // The step that closes the season, before 1 July.
    void CloseTheSeason() {
        const int season = W().GetSeason();
        ASSERT_TRUE(ClickToolBarCommand(kHalfWeek));
        ASSERT_EQ(W().GetSeason(), season) << "still before 1 July";
    }
    // The first league match day of the coming season, as the calendar has it.
    CMatchTime ComingSeasonsFirstLeagueDay() const {
        CMatchTime first = W().GetMatchTime();
        first.StepToNextSeason();
        while (top->GetCalendarSlot(first.GetMatchDay()) >= CDivision::kNoMatch) first.NextMatchDay();
        return first;
    }
    std::vector<std::string> ClubNames(const CDivision& d) const {
        std::vector<std::string> names;
        for (int i = 0; i < d.GetClubCount(); ++i) names.push_back(W().GetClub(d.GetFirstClub() + i)->GetName());
        return names;
    }
    CWorldData& W() const { return *GetWorldData(); }

    CDivision* top = nullptr;
};

}  // namespace closeseason
