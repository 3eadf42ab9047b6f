// Highest Gates over a season's end in France, as a manager meets it: the
// page opened from the tool bar's Info and the hub's button, a division, a
// country and a federation chosen in the navigator. On the day of the
// season-end box each lists the season just played; from the step that
// moves the promoted and relegated clubs into their new places until the
// coming season's matches are played, none has a gate to show. A gate is
// only ever shown under the two clubs that played the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/competitions/close_season_fixture.h"
#include "screens/competitions/infoscreen.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/federation.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace closeseasongates {
namespace {

constexpr uint32_t kInfoSection = 19416;
constexpr int kGate = 1, kClub = 2, kOpposition = 3, kDate = 4;

class CloseSeasonGates : public closeseason::CloseSeasonPages {
protected:
    struct Scope {
        const char* what;
        const void* node;
        std::string name;
    };

    CInfoScreen* GatesPage() {
        auto* page = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == CInfoScreen::kGatesPage ? page : nullptr;
    }
    // Highest Gates from the tool bar's Info and the hub's button.
    CInfoScreen* OpenHighestGates() {
        EXPECT_TRUE(ClickToolBarCommand(kInfoSection));
        ClickPageButton(CInfoScreen::kHighestGates);
        EXPECT_NE(GatesPage(), nullptr);
        return GatesPage();
    }
    // The division, France and the federation France belongs to.
    std::vector<Scope> Scopes() const {
        const CCountry* france = W().GetCountry(closeseason::kFrance);
        const CFederation* europe = nullptr;
        for (int f = 0; f < W().GetFederationList().GetSize(); ++f)
            for (int i = 0; i < W().GetFederation(f)->GetCountryCount(); ++i)
                if (W().GetFederation(f)->GetCountryIndex(i) == closeseason::kFrance)
                    europe = W().GetFederation(f);
        EXPECT_NE(europe, nullptr);
        return {{"division", top, top->GetName()},
                {"country", france, france->GetName()},
                {"federation", europe, europe ? europe->GetName() : ""}};
    }
    // The page's rows as "gate | club | opposition | date": every row it
    // holds, or only those shown (none while the list is hidden).
    static std::vector<std::string> Rows(CInfoScreen& page, bool shownOnly) {
        CListControl& list = *page.GetPageList();
        if (shownOnly && !list.IsVisible()) return {};
        const int count =
            shownOnly ? std::min(list.GetRowCount(), list.m_nRowLimit) : list.GetRowCount();
        std::vector<std::string> rows;
        for (int r = 0; r < count; ++r) {
            std::string row = list.GetItemText(r, kGate);
            for (int c : {kClub, kOpposition, kDate})
                row += std::string(" | ") + list.GetItemText(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    // The scope chosen in the navigator on the page shown.
    CInfoScreen* Choose(const Scope& scope) {
        EXPECT_TRUE(ClickTreeNode(scope.node)) << scope.what;
        CInfoScreen* page = GatesPage();
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_EQ(page->GetHeading()->GetText(), scope.name);
        }
        return page;
    }
    // The page says it has nothing, and shows no row of `played` (the
    // scope's matches before the season's end) under today's clubs.
    static void ExpectNoGates(CInfoScreen& page, const std::set<std::string>& played) {
        const std::vector<std::string> rows = Rows(page, true);
        for (const std::string& row : rows)
            EXPECT_TRUE(played.count(row))
                << row << ": a gate under clubs that never played the match";
        EXPECT_TRUE(rows.empty()) << rows.size() << " rows, the first " << rows.front();
        EXPECT_TRUE(page.GetNoDataLabel()->IsVisible()) << "No Data Available";
    }
    static bool Holds(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A step of half a week, the teams picked first.
    void StepHalfWeek() {
        ReadyTeams();
        ASSERT_TRUE(ClickToolBarCommand(closeseason::kHalfWeek));
    }
};

TEST_F(CloseSeasonGates, AtTheSeasonsEndEachScopeLosesLastSeasonsGates) {
    // The box's day: each scope's highest gates of the season just played,
    // the division's between two of its clubs.
    CInfoScreen* page = OpenHighestGates();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetHeading()->GetText(), top->GetName())
        << "the hub opens on the manager's division";
    const std::vector<std::string> before = ClubNames(*top);
    std::map<std::string, std::set<std::string>> played;
    for (const Scope& scope : Scopes()) {
        SCOPED_TRACE(scope.what);
        page = Choose(scope);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Rows(*page, true).size(), size_t(CInfoScreen::kTopGates));
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible());
        const std::vector<std::string> all = Rows(*page, false);
        played[scope.what].insert(all.begin(), all.end());
    }
    page = Choose(Scopes()[0]);
    ASSERT_NE(page, nullptr);
    for (int r = 0; r < CInfoScreen::kTopGates; ++r) {
        EXPECT_TRUE(Holds(before, page->GetPageList()->GetItemText(r, kClub)))
            << Rows(*page, true)[size_t(r)];
        EXPECT_TRUE(Holds(before, page->GetPageList()->GetItemText(r, kOpposition)))
            << Rows(*page, true)[size_t(r)];
    }

    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    ASSERT_NE(ClubNames(*top), before) << "clubs came up";

    // Back to the page as it was left on the box's day.
    ASSERT_TRUE(BackUntil([&] { return GatesPage() != nullptr; })) << "Back reaches Highest Gates";
    ExpectNoGates(*GatesPage(), played["division"]);

    page = OpenHighestGates();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetHeading()->GetText(), top->GetName());
    ExpectNoGates(*page, played["division"]);
    for (const Scope& scope : Scopes()) {
        SCOPED_TRACE(scope.what);
        page = Choose(scope);
        ASSERT_NE(page, nullptr);
        ExpectNoGates(*page, played[scope.what]);
    }
}

// From the season's end through 1 July to the step of the coming season's
// first day, the page has nothing; once its first league matches are played
// their gates show, under the clubs that played them.
TEST_F(CloseSeasonGates, TheComingSeasonsGatesShowOnceItsMatchesArePlayed) {
    CInfoScreen* page = OpenHighestGates();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> all = Rows(*page, false);
    const std::set<std::string> played(all.begin(), all.end());
    ASSERT_FALSE(played.empty());

    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    int firstLeagueDay = -1;
    for (int s = 0; s < CDivision::kSlots && firstLeagueDay < 0; ++s)
        if (top->GetCalendarSlot(s) == 1) firstLeagueDay = s;
    ASSERT_GT(firstLeagueDay, 0);
    const int season = W().GetSeason();
    std::set<int> daysSeen;
    for (int step = 0;
         step < 30 && (W().GetSeason() == season || W().GetMatchDay() <= firstLeagueDay); ++step) {
        SCOPED_TRACE("season " + std::to_string(W().GetSeason()) + ", match day " +
                     std::to_string(W().GetMatchDay()));
        page = OpenHighestGates();
        ASSERT_NE(page, nullptr);
        ExpectNoGates(*page, played);
        if (W().GetSeason() > season) daysSeen.insert(W().GetMatchDay());
        ASSERT_NO_FATAL_FAILURE(StepHalfWeek());
    }
    ASSERT_GT(W().GetMatchDay(), firstLeagueDay)
        << "the coming season's first league day is played";
    ASSERT_FALSE(daysSeen.empty());
    EXPECT_LE(*daysSeen.begin(), W().GetCountry(closeseason::kFrance)->GetSeasonStartDay())
        << "a day after 1 July before the season's start was seen";

    page = OpenHighestGates();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> rows = Rows(*page, true);
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(page->GetNoDataLabel()->IsVisible());
    const std::vector<std::string> clubs = ClubNames(*top);
    int best = 0;
    for (const auto& f : top->m_Fixtures) best = std::max(best, int(f->m_Attendance));
    EXPECT_EQ(std::atoi(page->GetPageList()->GetItemText(0, kGate)), best)
        << "the highest gate first";
    for (int r = 0; r < int(rows.size()); ++r) {
        const std::string& row = rows[size_t(r)];
        EXPECT_TRUE(played.count(row) == 0) << row;
        EXPECT_TRUE(Holds(clubs, page->GetPageList()->GetItemText(r, kClub))) << row;
        EXPECT_TRUE(Holds(clubs, page->GetPageList()->GetItemText(r, kOpposition))) << row;
        if (r > 0) {
            EXPECT_GE(std::atoi(page->GetPageList()->GetItemText(r - 1, kGate)),
                      std::atoi(page->GetPageList()->GetItemText(r, kGate)));
        }
    }
}

}  // namespace
}  // namespace closeseasongates
