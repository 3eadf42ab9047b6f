// The balance report's season blocks (bench/balance) as a reader of the
// world: the figures it prints for the studies must count what happened,
// across the season ends that move clubs about the club list.
#include <gtest/gtest.h>

#include <vector>

#include "balance/season_balance.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/transferhistory.h"
#include "support/game_driver.h"

namespace {

// Scotland: two divisions, so a season end promotes and relegates.
constexpr uint8_t kBalanceCountry = 150;

struct Moves {
    int fees = 0, millions = 0;
};

// The fee-paying moves in every club's list of players bought: the lists only
// grow, so the difference of two counts is what was made between them.
Moves MovesInTheLists(CWorldData& w) {
    Moves m;
    for (int c = 0; c < w.GetClubList().GetSize(); ++c) {
        const CTransferHistoryList& in = w.GetClubList().GetAt(c)->TransferHistory(0);
        for (int i = 0; i < in.GetSize(); ++i) {
            m.fees += in.GetAt(i)->m_Fee > 0;
            m.millions += in.GetAt(i)->m_Fee >= 1000000;
        }
    }
    return m;
}

TEST(SeasonBalance, EachMoveIsCountedOnceThoughClubsChangePlacesAtTheSeasonEnd) {
    testsupport::GameDriver game({kBalanceCountry});
    CWorldData& w = game.World();
    std::vector<const CClub*> places;
    for (int c = 0; c < w.GetClubList().GetSize(); ++c) places.push_back(w.GetClubList().GetAt(c));
    const Moves before = MovesInTheLists(w);
    balance::SeasonBalance football(w);

    // A season, its end, and a month of the next, when the moved clubs go on
    // buying at their new places.
    Moves counted;
    auto close = [&] {
        const balance::SeasonFigures f = football.Close(w);
        counted.fees += f.money.fees;
        counted.millions += f.millionFees;
    };
    game.RunSeason([&](CWorldData& world) { football.AfterDay(world); });
    close();
    game.RunDays(12, [&](CWorldData& world) { football.AfterDay(world); });
    close();

    int moved = 0;
    for (int c = 0; c < w.GetClubList().GetSize(); ++c) moved += w.GetClubList().GetAt(c) != places[size_t(c)];
    ASSERT_GT(moved, 0) << "no club changed places";
    const Moves after = MovesInTheLists(w);
    ASSERT_GT(after.fees - before.fees, 0) << "no fee was paid";
    EXPECT_EQ(counted.fees, after.fees - before.fees);
    EXPECT_EQ(counted.millions, after.millions - before.millions);
}

}  // namespace
