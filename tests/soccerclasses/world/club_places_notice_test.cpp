// The user's side is told of every change of places the season's end makes,
// in order: replayed on the places before, the notices give every club's
// place after, the promoted, the relegated and the play-offs' clubs alike.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

// England: four divisions, each pair joined by promotion and a play-off.
constexpr uint8_t kPlacesEngland = 55;

TEST(ClubPlacesNotice, TheNoticesOfASeasonsEndGiveEveryClubsNewPlace) {
    testsupport::GameDriver game({kPlacesEngland});
    CWorldData& w = game.World();
    const int n = w.GetClubList().GetRealCount();
    std::vector<const CClub*> before;
    for (int i = 0; i < n; ++i) before.push_back(w.GetClub(i));
    game.RunSeason();

    // place[i]: where the club that stood at i stands, as the notices say.
    std::vector<int> place(static_cast<size_t>(n));
    std::iota(place.begin(), place.end(), 0);
    for (const auto& [a, b] : game.Port().ClubSwaps())
        for (int& p : place) p = p == a ? b : p == b ? a : p;
    int moved = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(w.GetClub(place[size_t(i)]), before[size_t(i)]) << before[size_t(i)]->GetName();
        moved += place[size_t(i)] != i ? 1 : 0;
    }
    EXPECT_GE(moved, 6) << "clubs went up and down between England's four divisions";
}

}  // namespace
