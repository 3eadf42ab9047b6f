// The countries a game follows: those the new game selected, and any whose
// club a human manager takes later. A game in which a human has joined a
// club abroad saves, loads and plays on like any other.
#include <gtest/gtest.h>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

constexpr uint8_t kSelectionHome = 9;  // Australia
constexpr uint8_t kSelectionAbroad = 37;          // a league country the new game does not follow

TEST(CountrySelection, AHumanWhoTakesAClubAbroadFollowsItsCountryAndTheGameStillSaves) {
    testsupport::GameDriver game({kSelectionHome});
    CWorldData& w = game.World();
    ASSERT_NE(game.HumanManagesTopClub(kSelectionHome), nullptr);
    CCountry& abroad = *w.GetCountry(kSelectionAbroad);
    ASSERT_FALSE(abroad.IsFollowed());
    ASSERT_EQ(w.GetCountrySelection()[kSelectionAbroad], 0);
    game.RunDays(3);

    // The job taken as the vacancies page takes it: the club's country is
    // followed first, then he joins.
    const int target = abroad.GetDivision(0)->GetFirstClub();
    CClub& club = *w.GetClub(target);
    if (!club.GetCountry()->IsFollowed()) club.GetCountry()->Activate();
    w.GetUser(0)->JoinClub(target);
    ASSERT_EQ(w.GetUser(0)->GetClub(), &club);
    EXPECT_TRUE(abroad.IsFollowed());
    EXPECT_NE(club.GetAccounts(), nullptr);
    EXPECT_EQ(FindWorldReferenceFault(w), "");

    const std::filesystem::path path = testenv::TestFolder() / "abroad.qzs";
    ASSERT_TRUE(w.SaveGame(path.string()));
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    CWorldData& loaded = *GetWorldData();
    EXPECT_TRUE(loaded.GetCountry(kSelectionAbroad)->IsFollowed());
    EXPECT_EQ(loaded.GetCountrySelection()[kSelectionAbroad], 0) << "the new game's selection is kept as it was";
    EXPECT_EQ(loaded.GetUser(0)->GetClub(), loaded.GetClub(target));
    EXPECT_NE(loaded.GetClub(target)->GetAccounts(), nullptr);

    // Played on, it keeps every check, and saves again.
    std::vector<std::string> problems;
    for (int day = 0; day < 7; ++day) {
        loaded.ProcessDay(0, 0);
        testsupport::CheckWorldInvariants(loaded, problems);
    }
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    EXPECT_TRUE(loaded.SaveGame(path.string()));
}

}  // namespace
