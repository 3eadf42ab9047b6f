// Two seasons of a small world through the headless driver, watched after
// every day step: suspensions run out, and every league club of the
// country, the best ones too, is drawn into both its cups each season.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

// Scotland: two divisions, a cup and a league cup.
constexpr uint8_t kScotlandCountry = 150;
// The longest a suspension may last: repeated bans double, but twenty
// weeks (two day steps a week) is far past any of them.
constexpr int kLongestSuspensionSteps = 40;

TEST(WorldSuspensionsAndCups, SuspensionsRunOutAndEveryLeagueClubPlaysInBothCups) {
    testsupport::GameDriver game({kScotlandCountry});
    CWorldData& w = game.World();
    const CCountry* scotland = w.GetCountry(kScotlandCountry);
    ASSERT_NE(scotland, nullptr);
    ASSERT_EQ(scotland->GetCups().GetSize(), 2);
    std::set<int> leagueClubs;
    for (int d = 0; d < scotland->GetDivisionCount(); ++d) {
        const CDivision* division = scotland->GetDivision(d);
        for (int c = division->GetFirstClub(); c < division->GetFirstClub() + division->GetClubCount(); ++c)
            leagueClubs.insert(c);
    }

    std::vector<int> suspendedSteps;  // by player index: day steps suspended in a row
    int longest = 0, served = 0;
    std::map<const CCup*, std::set<int>> drawn;  // this season's clubs in the cup's ties
    std::map<const CCup*, int> seasonsChecked;
    auto tiesOf = [](const CCup& cup) {
        int n = 0;
        for (const auto& r : cup.m_Rounds) n += r->m_Ties.GetSize();
        return n;
    };
    auto afterDay = [&](CWorldData& world) {
        suspendedSteps.resize(std::max(suspendedSteps.size(), static_cast<size_t>(world.GetPlayerList().GetSize())));
        for (int i = 0; i < world.GetPlayerList().GetSize(); ++i) {
            const CPlayer* p = world.GetPlayer(i);
            const bool suspended = p && p->m_Suspension > 0;
            int& run = suspendedSteps[static_cast<size_t>(i)];
            if (!suspended && run > 0) ++served;
            run = suspended ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        for (const auto& cup : scotland->GetCups()) {
            std::set<int>& clubs = drawn[cup.get()];
            if (tiesOf(*cup) == 0 && !clubs.empty()) {
                // The season end cleared the cup: every league club was in it.
                std::set<int> missing;
                for (int c : leagueClubs)
                    if (!clubs.count(c)) missing.insert(c);
                EXPECT_TRUE(missing.empty()) << cup->m_Name << ": " << missing.size() << " league clubs never drawn, "
                                             << "the first " << w.GetTeamName(*missing.begin());
                ++seasonsChecked[cup.get()];
                clubs.clear();
            }
            for (const auto& r : cup->m_Rounds)
                for (int t = 0; t < r->m_Ties.GetSize(); ++t) {
                    clubs.insert(r->m_Ties.GetAt(t)->m_Home);
                    clubs.insert(r->m_Ties.GetAt(t)->m_Away);
                }
        }
    };
    game.RunSeason(afterDay);
    game.RunSeason(afterDay);

    EXPECT_GT(served, 0) << "nobody was suspended";
    EXPECT_LE(longest, kLongestSuspensionSteps);
    for (const auto& cup : scotland->GetCups()) EXPECT_GE(seasonsChecked[cup.get()], 1) << cup->m_Name;
}

}  // namespace
