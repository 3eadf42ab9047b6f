// The positions of a small world over a few seasons: the computer clubs'
// purchases spread over the lines, no club gathers forwards, and none is
// left without enough of them to field a side.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/market/transferhistory.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

constexpr uint8_t kDepthCountry = 55;  // England: four divisions, 92 clubs
constexpr int kDepthSeasons = 3;
constexpr int kForward = 3;

struct LineCounts {
    int most = 0;                 // forwards on a club's books
    int shortOfForwards = 0;      // clubs with fewer on the books than the least a club keeps
    int men = 0, forwards = 0;    // the squads
    std::array<int, 4> bought{};  // men bought for a fee, by position, while still in the world
};

// The country's league clubs: their forwards, and their fee-paying
// signings whose man still carries his name.
LineCounts CountLines(CWorldData& w) {
    LineCounts out;
    const CCountry& country = *w.GetCountry(kDepthCountry);
    for (int t = 0; t < country.GetDivisionCount(); ++t) {
        const CDivision* d = country.GetDivision(t);
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
            const CClub& club = *w.GetClub(c);
            const int forwards = club.CountPlayersInPosition(kForward);
            out.most = std::max(out.most, forwards);
            out.forwards += forwards;
            out.men += club.CountFilledSlots();
            out.shortOfForwards += forwards < CClub::GetMinPlayersInPosition(kForward);
            const CTransferHistoryList& in = club.TransferHistory(0);
            for (int i = 0; i < in.GetSize(); ++i) {
                const CTransferHistory& line = *in.GetAt(i);
                const CPlayer* p = w.GetPlayer(line.m_PlayerIndex);
                if (line.IsFree() || !p || p->GetName() != std::string(line.m_Player)) continue;
                ++out.bought[size_t(std::min(p->GetPosition(), 3))];
            }
        }
    }
    return out;
}

// The match's attack figure of two strikers sits below almost any keeper's
// rating, so every club names its attack the weakest line: the signings
// must still not be mostly forwards, or they gather at the clubs that can
// pay and the rest run short.
TEST(LineDepthSeasons, ForwardsStaySpreadOverTheClubs) {
    testsupport::GameDriver game({kDepthCountry});
    CWorldData& w = game.World();
    for (int s = 1; s <= kDepthSeasons; ++s) {
        game.RunSeason();
        const LineCounts n = CountLines(w);
        EXPECT_EQ(n.shortOfForwards, 0) << "season " << s;
        EXPECT_LE(n.most, 9) << "season " << s;
        if (s < kDepthSeasons) continue;
        const int bought = n.bought[0] + n.bought[1] + n.bought[2] + n.bought[3];
        ASSERT_GT(bought, 40) << "too few signings to judge";
        // At most half as much again as their share of the squads.
        EXPECT_LE(2.0 * n.bought[kForward] * n.men, 3.0 * n.forwards * bought)
            << n.bought[kForward] << " forwards of " << bought << " signings; squads " << n.forwards << " of "
            << n.men;
    }
}

}  // namespace
