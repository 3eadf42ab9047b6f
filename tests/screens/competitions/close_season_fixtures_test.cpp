// League Fixtures over a season's end in France, as a manager meets it: the
// page opened from the tool bar and the section's button on the day of the
// season-end box, and again after the step that moves the promoted and
// relegated clubs into their new places. A score is only ever shown under
// the two clubs that played the match.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screens/competitions/fixturescreen.h"
#include "screens/pages.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace closeseasonfixtures {
namespace {

constexpr uint8_t kFrance = 62;
constexpr uint32_t kSkip = 19424, kHalfWeek = 19423, kFixturesSection = 19415;
constexpr int kToolBarBack = 10;
const std::string kSeasonOver = ", the domestic season has finished.";

class CloseSeasonFixtures : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kFrance});
        top = W().GetCountry(kFrance)->GetDivision(0);
        int leagueEnd = -1;
        for (int s = 0; s < CDivision::kSlots && leagueEnd < 0; ++s)
            if (top->GetCalendarSlot(s) == CDivision::kLeagueEnd) leagueEnd = s;
        ASSERT_GT(leagueEnd, 10);
        while (W().GetSeason() == 0 && W().GetMatchDay() < leagueEnd - 8) game->RunDays(1);
        Join(0, kFrance, top->GetClubIndexAtPosition(2));
        StartAtDesk(0);
        for (int step = 0; step < 20 && !BoxSaid(kSeasonOver); ++step) {
            W().GetUser(0)->GetClub()->SelectTeam(5);
            W().GetUser(0)->ResetSelection();
            ASSERT_TRUE(ClickToolBarCommand(kSkip));
        }
        ASSERT_TRUE(BoxSaid(kSeasonOver));
    }
    CFixtureScreen* Page() { return dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage()); }
    void ClickPageButton(uint32_t id) {
        CXButton* b = PageButton({id});
        ASSERT_NE(b, nullptr) << "button " << id;
        const platform::win::Rect r = b->WindowRect();
        backend->Click(InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), platform::win::MouseButton::Left, 100);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // League Fixtures from the tool bar's Fixtures and the section's button.
    CFixtureScreen* OpenLeagueFixtures() {
        EXPECT_TRUE(ClickToolBarCommand(kFixturesSection));
        ClickPageButton(CFixtureScreen::kLeagueFixtures);
        CFixtureScreen* page = Page();
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(page ? page->GetPage() : -1, CFixtureScreen::kLeagueFixturesPage);
        return page;
    }
    // The rows as "home | score | away" (the score "-" when unplayed).
    static std::vector<std::string> Rows(CFixtureScreen& page) {
        std::vector<std::string> rows;
        CListControl& list = *page.GetFixtureList();
        for (int r = 0; r < list.GetRowCount(); ++r)
            rows.push_back(std::string(list.GetItemText(r, 0)) + " | " + list.GetItemText(r, 1) + " | " +
                           list.GetItemText(r, 2));
        return rows;
    }
    static bool Scored(const std::string& row) { return row.find(" | - | ") == std::string::npos; }
    std::vector<std::string> ClubNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < top->GetClubCount(); ++i) names.push_back(W().GetClub(top->GetFirstClub() + i)->GetName());
        return names;
    }
    CWorldData& W() const { return *GetWorldData(); }

    CDivision* top = nullptr;
};

TEST_F(CloseSeasonFixtures, AfterTheSeasonsEndTheNewSeasonOpensAndNoScoreChangesClubs) {
    // The day of the box: the season's last match day, with its results.
    CFixtureScreen* page = OpenLeagueFixtures();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetDivision(), top);
    const std::vector<std::string> played = Rows(*page);
    ASSERT_EQ(played.size(), size_t(top->GetClubCount() / 2));
    for (const std::string& row : played) EXPECT_TRUE(Scored(row)) << row;
    const std::set<std::string> results(played.begin(), played.end());
    const std::vector<std::string> before = ClubNames();

    // The step that closes the season moves the promoted clubs in.
    const int season = W().GetSeason();
    ASSERT_TRUE(ClickToolBarCommand(kHalfWeek));
    ASSERT_EQ(W().GetSeason(), season) << "still before 1 July";
    const std::vector<std::string> after = ClubNames();
    ASSERT_NE(after, before) << "clubs came up";

    // The first league match day of the coming season, as the calendar has it.
    CMatchTime first = W().GetMatchTime();
    for (int k = 0; k < CMatchTime::kSlotsPerSeason && first.GetSeason() == season; ++k) first.NextMatchDay();
    while (top->GetCalendarSlot(first.GetMatchDay()) >= CDivision::kNoMatch) first.NextMatchDay();
    std::string firstText;
    first.GetDateText(firstText);

    auto expectComingSeason = [&](CFixtureScreen& shown, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(std::string(shown.GetDateLabel()->GetText()), firstText);
        const std::vector<std::string> rows = Rows(shown);
        ASSERT_EQ(rows.size(), size_t(top->GetClubCount() / 2));
        std::multiset<std::string> clubs;
        for (int r = 0; r < shown.GetFixtureList()->GetRowCount(); ++r) {
            const std::string& row = rows[size_t(r)];
            EXPECT_TRUE(!Scored(row) || results.count(row)) << row << ": a score its clubs never played";
            EXPECT_FALSE(Scored(row)) << row;
            clubs.insert(shown.GetFixtureList()->GetItemText(r, 0));
            clubs.insert(shown.GetFixtureList()->GetItemText(r, 2));
        }
        EXPECT_EQ(clubs, std::multiset<std::string>(after.begin(), after.end())) << "each club of today once";
        EXPECT_FALSE(shown.GetLeftButton()->IsVisible()) << "nothing of the coming season lies before";
        EXPECT_TRUE(shown.GetRightButton()->IsVisible());
    };

    // Back to the page as it was left on the box's day.
    for (int k = 0; k < 10 && !(Page() && Page()->GetPage() == CFixtureScreen::kLeagueFixturesPage) &&
                    view->GetToolBar()->GetState(kToolBarBack) != 0;
         ++k) {
        const platform::win::Point p = ToolBarButtonPoint(kToolBarBack);
        backend->MoveTo(p);
        backend->Click(p, platform::win::MouseButton::Left, 100);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    ASSERT_TRUE(Page() && Page()->GetPage() == CFixtureScreen::kLeagueFixturesPage) << "Back reaches the page";
    expectComingSeason(*Page(), "Back");

    page = OpenLeagueFixtures();
    ASSERT_NE(page, nullptr);
    expectComingSeason(*page, "the section's button");

    // The division chosen again in the navigator.
    ASSERT_TRUE(ClickTreeNode(W().GetCountry(kFrance)->GetDivision(1)));
    ASSERT_TRUE(ClickTreeNode(top));
    ASSERT_EQ(Page(), page);
    expectComingSeason(*page, "the navigator");

    // Through the coming season to its end: no day has a score yet.
    for (int k = 0; k < 120 && page->GetRightButton()->IsVisible(); ++k) {
        ClickPageButton(CFixtureScreen::kRightDate);
        for (const std::string& row : Rows(*page)) EXPECT_FALSE(Scored(row)) << row;
    }
}

}  // namespace
}  // namespace closeseasonfixtures
