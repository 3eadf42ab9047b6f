// A career of any length saves and loads: the clock's date past 19 January
// 2038, where 32 signed bits of seconds ran out, and a real career of
// forty-five seasons saved at each season's end from the twenty-fifth and
// loaded again, going on from the loaded game as a player's does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace long_career {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kAustralia = 9;  // one small division
constexpr uint8_t kScotland = 150;

std::string DateOf(const CMatchTime& t) {
    std::string s;
    t.GetDateText(s);
    return s + " (" + std::to_string(t.GetYear()) + ")";
}

// The last box's text, when a save or a load said why it failed.
std::string LastBoxText(testsupport::GameDriver& game) {
    return game.Port().Boxes().empty() ? std::string() : game.Port().Boxes().back().text;
}

// A game a few days in, its clock carried to the same match day of a later
// season (the world's checks take it: nothing else holds the date), saved
// and loaded: the loaded clock is the saved one, from the season that
// crosses 19 January 2038 to those past February 2106, where 32 unsigned
// bits of seconds run out too.
TEST(LongCareer, AGameSavedOnADateAfterJanuary2038LoadsWithItsDate) {
    testsupport::GameDriver game({kAustralia});
    game.RunDays(6);
    const fs::path path = testenv::TestFolder() / "later.qzs";
    const int matchDay = game.World().GetClock().GetMatchDay();
    for (int season : {38, 39, 45, 106, 107, 130}) {
        CMatchTime later = CMatchTime::SeasonStart(season);
        // Late in the season that crosses 19 January 2038.
        later.StepToMatchDay(season == 38 ? 90 : matchDay, 0);
        ASSERT_EQ(later.GetSeason(), season);
        game.World().GetClock() = later;
        SCOPED_TRACE(DateOf(later));
        ASSERT_EQ(FindWorldReferenceFault(game.World()), "");
        ASSERT_TRUE(game.World().SaveGame(path.string())) << LastBoxText(game);
        ASSERT_EQ(CWorldData::LoadGame(path.string()), 1) << LastBoxText(game);
        EXPECT_EQ(game.World().GetClock(), later);
    }
}

// Scotland alone, forty-five seasons: every save from the twenty-fifth
// season's end on goes through and loads, and the career goes on from the
// game loaded.
TEST(LongCareer, ScotlandAloneSavesAndLoadsAtEverySeasonEndToItsFortyFifth) {
    testsupport::GameDriver game({kScotland});
    const fs::path path = testenv::TestFolder() / "career.qzs";
    for (int season = 1; season <= 45; ++season) {
        game.RunSeason();
        if (season < 25) continue;
        const CMatchTime clock = game.World().GetClock();
        SCOPED_TRACE(DateOf(clock));
        ASSERT_TRUE(game.World().SaveGame(path.string())) << LastBoxText(game);
        ASSERT_EQ(CWorldData::LoadGame(path.string()), 1) << LastBoxText(game);
        EXPECT_EQ(game.World().GetClock(), clock);
    }
    EXPECT_EQ(game.World().GetClock().GetYear(), 2044);
}

}  // namespace
}  // namespace long_career
