// League Fixtures over a season's end in France, as a manager meets it: the
// page opened from the tool bar and the section's button on the day of the
// season-end box, and again after the step that moves the promoted and
// relegated clubs into their new places. A score is only ever shown under
// the two clubs that played the match.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/competitions/close_season_fixture.h"
#include "screens/competitions/fixturescreen.h"
#include "soccerclasses/competitions/division.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace closeseasonfixtures {
namespace {

class CloseSeasonFixtures : public closeseason::CloseSeasonPages {
protected:
    // League Fixtures from the tool bar's Fixtures and the section's button.
    CFixtureScreen* OpenLeagueFixtures() {
        return OpenFixturesPage(CFixtureScreen::kLeagueFixtures, CFixtureScreen::kLeagueFixturesPage);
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
    const std::vector<std::string> before = ClubNames(*top);

    // The step that closes the season moves the promoted clubs in.
    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    const std::vector<std::string> after = ClubNames(*top);
    ASSERT_NE(after, before) << "clubs came up";

    std::string firstText;
    ComingSeasonsFirstLeagueDay().GetDateText(firstText);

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
    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueFixturesPage); }))
        << "Back reaches the page";
    expectComingSeason(*Page(), "Back");

    page = OpenLeagueFixtures();
    ASSERT_NE(page, nullptr);
    expectComingSeason(*page, "the section's button");

    // The division chosen again in the navigator.
    ASSERT_TRUE(ClickTreeNode(W().GetCountry(closeseason::kFrance)->GetDivision(1)));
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
