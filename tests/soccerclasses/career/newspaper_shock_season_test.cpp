// A year of a small world as the paper reads it: every shock win it is
// given is a much smaller club's win over one that the day's table still
// shows above it, while small clubs' wins from above are left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

// England: four divisions of clubs of every size.
constexpr uint8_t kShockSeasonCountry = 55;
constexpr int kShockSeasonGap = 20;

TEST(NewspaperShockSeason, EveryShockWinnerStandsBelowItsVictimInTheDaysTable) {
    testsupport::GameDriver game({kShockSeasonCountry});
    CWorldData& w = game.World();
    const CDivisionList& divisions = w.GetDivisionList();
    std::vector<int32_t> before;
    for (int i = 0; i < divisions.GetSize(); ++i) before.push_back(divisions.GetAt(i)->m_NextFixture);
    int shocks = 0, fromAbove = 0;
    std::vector<std::string> wrong;
    auto gap = [&](const CFixture& f) {
        return w.GetClub(f.GetWinnerIndex())->GetPopularityIndex() - w.GetClub(f.GetLoserIndex())->GetPopularityIndex();
    };
    auto place = [&](int club) { return int(w.GetClub(club)->LeagueRow().m_Position); };
    game.RunDays(365, [&](CWorldData& world) {
        for (int i = 0; i < divisions.GetSize(); ++i) {
            CDivision& d = *divisions.GetAt(i);
            const int from = d.m_NextFixture < before[size_t(i)] ? 0 : before[size_t(i)], to = d.m_NextFixture;
            before[size_t(i)] = to;
            if (from == to) continue;
            // The day's table: the clubs still in the division, with the day's games.
            auto inTable = [&](const CFixture& f) {
                for (const int c : {int(f.m_Home), int(f.m_Away)})
                    if (world.GetClub(c)->GetDivision() != &d || world.GetClub(c)->LeagueRow().GetPlayed() == 0)
                        return false;
                return true;
            };
            for (int k = from; k < to; ++k) {
                const CFixture& f = *d.m_Fixtures.GetAt(k);
                if (!f.IsDraw() && inTable(f) && gap(f) >= kShockSeasonGap && place(f.GetWinnerIndex()) < place(f.GetLoserIndex()))
                    ++fromAbove;
            }
            const int s = d.m_NewsPaperEvents.m_ShockWin;
            if (s < 0) continue;
            const CFixture& f = *d.m_Fixtures.GetAt(s);
            ASSERT_TRUE(s >= from && s < to) << "a shock win of another day";
            ASSERT_GE(gap(f), kShockSeasonGap);
            if (!inTable(f)) continue;
            ++shocks;
            if (place(f.GetWinnerIndex()) <= place(f.GetLoserIndex()))
                wrong.push_back(d.GetName() + ": " + world.GetClub(f.GetWinnerIndex())->GetName() + " (" +
                                std::to_string(place(f.GetWinnerIndex()) + 1) + ") beat " +
                                world.GetClub(f.GetLoserIndex())->GetName() + " (" +
                                std::to_string(place(f.GetLoserIndex()) + 1) + ")");
        }
    });
    std::string list;
    for (const std::string& s : wrong) list += s + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << shocks << " shock wins from above:\n" << list;
    EXPECT_GT(shocks, 10) << "the year gave the paper few shock wins";
    EXPECT_GT(fromAbove, 0) << "no small club won from above: the rule was not put to the test";
}

}  // namespace
