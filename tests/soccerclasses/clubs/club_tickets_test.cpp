// What a club charges at its gate in a new game built from the shipped
// start-up data: its popularity row's price, at 1999's levels, shown to its
// supporters in their own money.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"

namespace {

constexpr uint8_t kEngland = 55, kGermany = 67;
constexpr double kMarksToThePound = 2.96;  // the 1999 rate of the shipped currencies

struct TierPrices {
    double lowest = 1e9, highest = 0;
};

// Every club of the division: its price drawn within its row's, as a whole figure.
TierPrices CheckDivision(CWorldData& w, const CDivision& d) {
    TierPrices t;
    for (int i = d.GetFirstClub(); i < d.GetFirstClub() + d.GetClubCount(); ++i) {
        const CClub& club = *w.GetClub(i);
        const CPopularity& row = *club.GetPopularity();
        const double price = club.GetTicketPrice();
        EXPECT_GE(price, row.m_TicketPriceBase) << club.GetName();
        EXPECT_LE(price, row.m_TicketPriceBase + row.m_TicketPriceSpread) << club.GetName();
        EXPECT_EQ(price, std::floor(price)) << club.GetName();
        t.lowest = std::min(t.lowest, price);
        t.highest = std::max(t.highest, price);
    }
    return t;
}

TEST(TicketPrices, EnglishAndGermanClubsChargeTheirRowsPriceInTheirOwnMoney) {
    testsupport::GameDriver game({kEngland, kGermany});
    CWorldData& w = game.World();
    const CCountry& england = *w.GetCountry(kEngland);
    const CCountry& germany = *w.GetCountry(kGermany);
    ASSERT_EQ(england.GetDivisionCount(), 4);
    ASSERT_GE(germany.GetDivisionCount(), 1);

    // England, in pounds: the Premier League at £11 to £25 a match, its top
    // club at £18 or more, the Football League's three divisions at £8 to £18.
    const TierPrices premier = CheckDivision(w, *england.GetDivision(0));
    EXPECT_GE(premier.lowest, 11);
    EXPECT_LE(premier.highest, 25);
    const CClub& top = *w.GetClub(england.GetDivision(0)->GetFirstClub());
    EXPECT_GE(top.GetTicketPrice(), 18) << top.GetName();
    for (int t = 1; t < 4; ++t) {
        const TierPrices lower = CheckDivision(w, *england.GetDivision(t));
        EXPECT_GE(lower.lowest, 8) << "tier " << t + 1;
        EXPECT_LE(lower.highest, 18) << "tier " << t + 1;
    }
    EXPECT_EQ(top.FormatTicketPrice(false), std::to_string(int(top.GetTicketPrice())));
    EXPECT_EQ(top.FormatTicketPrice(true).rfind("\xA3", 0), 0u);

    // Germany: the same rows' prices, in marks on the club's pages, 75 DM at
    // the most.
    const TierPrices bundesliga = CheckDivision(w, *germany.GetDivision(0));
    EXPECT_LE(bundesliga.highest * kMarksToThePound, 75);
    for (int i = germany.GetDivision(0)->GetFirstClub(); i < germany.GetDivision(0)->GetFirstClub() + 3; ++i) {
        const CClub& club = *w.GetClub(i);
        const long marks = std::lround(club.GetTicketPrice() * kMarksToThePound);
        EXPECT_EQ(club.FormatTicketPrice(false), std::to_string(marks)) << club.GetName();
        EXPECT_NE(club.FormatTicketPrice(true).find("DM"), std::string::npos) << club.FormatTicketPrice(true);
    }
}

}  // namespace
