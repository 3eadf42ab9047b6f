// Who comes to a league match in a new game built from the shipped start-up
// data: crowds follow the country and the tier as around 2000, the smallest
// football countries' leagues before a couple of thousand, England's top
// tier before some thirty thousand and each tier below it well under the one
// above.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"

namespace {

constexpr uint8_t kClubCrowdsEngland = 55, kFaroeIslands = 59, kWales = 187;

// The division's clubs' mean average home gate; 0 before any home game.
double MeanGate(CWorldData& w, const CDivision& d) {
    double sum = 0;
    int clubs = 0;
    for (int i = d.GetFirstClub(); i < d.GetFirstClub() + d.GetClubCount(); ++i)
        if (const int gate = w.GetClub(i)->GetAverageAttendance(); gate > 0) sum += gate, ++clubs;
    return clubs ? sum / clubs : 0;
}

// Every division of the countries has played enough rounds for each club to
// have had a few home games.
bool EveryClubPlayedAtHome(CWorldData& w, const std::vector<uint8_t>& countries, int games) {
    for (uint8_t id : countries) {
        const CCountry& c = *w.GetCountry(id);
        for (int t = 0; t < c.GetDivisionCount(); ++t)
            if (c.GetDivision(t)->m_NextFixture < games * c.GetDivision(t)->GetClubCount()) return false;
    }
    return true;
}

TEST(LeagueCrowds, FollowTheCountryAndTheTier) {
    const std::vector<uint8_t> countries = {kClubCrowdsEngland, kFaroeIslands, kWales};
    testsupport::GameDriver game(countries);
    CWorldData& w = game.World();
    for (int week = 0; week < 52 && !EveryClubPlayedAtHome(w, countries, 3); ++week) game.RunDays(7);
    ASSERT_TRUE(EveryClubPlayedAtHome(w, countries, 3));

    for (uint8_t small : {kFaroeIslands, kWales}) {
        const CCountry& c = *w.GetCountry(small);
        EXPECT_LT(MeanGate(w, *c.GetDivision(0)), 3000) << c.GetName();
    }
    const CCountry& england = *w.GetCountry(kClubCrowdsEngland);
    ASSERT_EQ(england.GetDivisionCount(), 4);
    const double premier = MeanGate(w, *england.GetDivision(0));
    EXPECT_GE(premier, 26000);
    EXPECT_LE(premier, 34000);
    for (int t = 1; t < 4; ++t)
        EXPECT_LT(1.5 * MeanGate(w, *england.GetDivision(t)), MeanGate(w, *england.GetDivision(t - 1)))
            << "tier " << t + 1 << " against tier " << t;
}

}  // namespace
