// Whether a division's runner-up goes up by its place: one rule for the
// season's end, which moves him, and for the manager's review, which speaks
// of the title only just missed by a runner-up who stays.
#include <gtest/gtest.h>

#include <memory>

#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "support/clubs_world.h"

namespace {

// Country 1 with four divisions: "First League" (world division 0) and
// three below it (world divisions 2 to 4).
class RunnerUpPromotion : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        Country().AddDivision(0);
        for (const char* name : {"Second League", "Third League", "Fourth League"}) {
            auto d = std::make_unique<CDivision>();
            d->SetName(name);
            d->SetCountry(1);
            world.GetDivisionList().Add(std::move(d));
            Country().AddDivision(uint32_t(world.GetDivisionList().GetSize() - 1));
        }
    }
    CCountry& Country() { return *world.GetCountry(1); }
};

TEST_F(RunnerUpPromotion, TheDivisionAboveMustTakeTwoClubsOrMore) {
    // The places each division gives to the one below it.
    const uint8_t places[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) Country().GetDivision(i)->m_ExchangeCount = places[i];
    struct Case {
        int division;
        bool up;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {-1, false}};
    for (const Case& c : cases) EXPECT_EQ(Country().PromotesRunnerUp(c.division), c.up) << "division " << c.division;
    Country().GetDivision(1)->m_ExchangeCount = 0;
    EXPECT_FALSE(Country().PromotesRunnerUp(2)) << "a division above that takes nobody";
}

}  // namespace
