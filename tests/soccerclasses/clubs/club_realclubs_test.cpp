// Every club of the generated start-up database, of a followed country and
// of one played by results only, saves and reloads to the same bytes.
#include <gtest/gtest.h>

#include "support/generated_world.h"

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"
#include "support/records_roundtrip.h"
#include "support/test_env.h"

namespace {

class RealClubs : public worldtest::GeneratedWorld {
protected:
    // Every other country followed in detail.
    void SetUp() override { Build(5, [](int id) { return id % 2 == 0; }); }
};

TEST_F(RealClubs, EveryClubSavesAndReloadsToTheSameBytes) {
    CClubList& clubs = world->GetClubList();
    ASSERT_GT(clubs.GetRealCount(), 1000);
    int active = 0, inactive = 0;
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        const CClub& club = *clubs.GetAt(c);
        (club.IsCountryActive() ? active : inactive)++;
        const auto bytes = recordtest::Write([&](FILE* f) { club.Save(f); });
        // A saved game loads into the clubs the start-up files made, each
        // already in its division.
        CClub copy;
        copy.SetDivisionIndex(club.GetDivisionIndex());
        ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { copy.Load(f); })) << club.GetName();
        EXPECT_EQ(recordtest::Write([&](FILE* f) { copy.Save(f); }), bytes) << club.GetName();
        EXPECT_EQ(copy.GetName(), club.GetName());
        EXPECT_EQ(copy.IsCountryActive(), club.IsCountryActive()) << club.GetName();
    }
    EXPECT_GT(active, 100);
    EXPECT_GT(inactive, 100);
    // The whole list too.
    const auto all = recordtest::Write([&](FILE* f) { clubs.Save(f); });
    ASSERT_TRUE(recordtest::Read(all, [&](FILE* f) { clubs.Load(f); }));
    EXPECT_EQ(recordtest::Write([&](FILE* f) { clubs.Save(f); }), all);
}

}  // namespace
