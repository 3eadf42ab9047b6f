/*
 * Tests how non-league clubs are created and how a list of them is saved. The fixture sets the
 * install folder to the test game data and installs a career-path table before each test. It
 * undoes both in reverse order afterwards.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/world/country.h"
#include "support/clubs_world.h"
#include "support/people_io.h"
#include "support/test_env.h"

namespace {

using peopleio::LoadBytes;
using peopleio::SaveBytes;

class NonLeague : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        platform::SetInstallFolder(testenv::GameDir());
        // The path list is built from its kFile only after the install folder is set.
        paths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
        InstallPeopleTables(paths.get(), nullptr, nullptr);
    }
    void TearDown() override {
        // Uninstalling first means no installed table still points at `paths` once the fixture is
        // gone.
        InstallPeopleTables(nullptr, nullptr, nullptr);
        platform::ResetFolders();
        ClubWorld::TearDown();
    }
    std::unique_ptr<CSoccerPlayerCareerPathList> paths;
};

TEST_F(NonLeague, FollowedCountriesGiveASquadOfTwentyFour) {
    CKits home, away;
    home.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    CNonLeagueClub club;
    // Level 1 on country 1 gives a full squad, generated with ages from 16 to 36 and the club's
    // country.
    club.Create("Ashby Wanderers", 1, *world.GetCountry(1), home, away);
    ASSERT_EQ(club.m_Squad.GetSize(), 24);
    int byPosition[4] = {};
    for (int i = 0; i < 24; ++i) {
        const CNonLeaguePlayer& p = *club.m_Squad.GetAt(i);
        ++byPosition[p.m_Football.GetPosition()];
        EXPECT_GE(p.m_Person.GetAge(), 16);
        EXPECT_LE(p.m_Person.GetAge(), 36);
        EXPECT_EQ(p.m_Person.GetCountry(), 1);
    }
    // Positions 0 to 3 split the 24 players as 4 + 8 + 6 + 6.
    EXPECT_EQ(byPosition[0], 4);
    EXPECT_EQ(byPosition[1], 8);
    EXPECT_EQ(byPosition[2], 6);
    EXPECT_EQ(byPosition[3], 6);
    // Popularity is the popularity list's size less 2, never below 0.
    EXPECT_EQ(club.m_Popularity, std::max(0, world.GetPopularityList().GetSize() - 2));

    CNonLeagueClub resultsOnly;
    // Level 0 creates the club with no squad at all.
    resultsOnly.Create("Kelso Rovers", 0, *world.GetCountry(2), home, away);
    EXPECT_EQ(resultsOnly.m_Squad.GetSize(), 0);
}

TEST_F(NonLeague, ClubWithItsSquadReloadsToTheSameBytes) {
    CNonLeagueClubList list;
    CKits home, away;
    home.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    away.bytes = {8, 7, 6, 5, 4, 3, 2, 1};
    for (int k = 0; k < 2; ++k) {
        auto club = std::make_unique<CNonLeagueClub>();
        club->Create(k ? "Kelso Rovers" : "Ashby Wanderers", k, *world.GetCountry(1 + k), home, away);
        // A changed setting is part of the bytes the round trip must keep.
        club->m_Settings[1] = 9;
        list.Add(std::move(club));
    }
    std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    CNonLeagueClubList read;
    // Load fills existing entries, so the list is given two empty clubs first.
    for (int k = 0; k < 2; ++k) read.Add(std::make_unique<CNonLeagueClub>());
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(read.GetAt(0)->m_Squad.GetSize(), 24);
    EXPECT_EQ(read.GetAt(1)->m_HomeKit, home);
    EXPECT_EQ(SaveBytes([&](FILE* f) { read.Save(f); }), bytes);
}

}  // namespace
