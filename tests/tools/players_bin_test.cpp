// The generated players.bin, read record by record with the game's own
// record reader, against the rules of our world.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/files.h"
#include "soccerclasses/people/careerpath.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "support/test_env.h"
#include "worldtable/worldtable.h"

namespace {

// One run of consecutive records in the file that carry the same club id.
struct Squad {
    int club = -1;
    std::vector<std::unique_ptr<CPlayer>> players;
};

class PlayersBin : public ::testing::Test {
protected:
    // The database is read once into static pointers that every test shares. The game folder is
    // installed only for the read, and the folders are reset at the end.
    static void SetUpTestSuite() {
        world = new worldtable::World(worldtable::Load(testenv::SourceDir() / "assets"));
        platform::SetInstallFolder(testenv::GameDir());
        // This is constructed while the install folder still points at the game folder, before
        // ResetFolders below.
        paths = new CSoccerPlayerCareerPathList(CSoccerPlayerCareerPathList::kFile);
        FILE* f = OpenDataFile(CPlayerList::kDatabaseFile);
        // A leading 32-bit record count is read first. The loop also stops early once the
        // game-file reader reports damage, which leaves fewer squads than counted.
        count = LoadInt32(f);
        squads = new std::vector<Squad>();
        for (int i = 0; i < count && !GameFileDamaged(); ++i) {
            // Each record opens with one byte that is skipped here, followed by its club id.
            LoadByte(f);
            int club = LoadInt32(f);
            // A new Squad starts only when the club id changes from the previous record, so a club
            // whose records were split would appear twice and fail the squad count.
            if (squads->empty() || squads->back().club != club) squads->push_back(Squad{club, {}});
            auto p = std::make_unique<CPlayer>();
            p->ReadDatabase(f);
            squads->back().players.push_back(std::move(p));
        }
        // whole is true only if nothing was damaged and no bytes follow the counted records, so
        // trailing data fails too.
        whole = !GameFileDamaged() && GameFileBytesLeft() == 0;
        CloseGameFile(f);
        platform::ResetFolders();
    }
    static void TearDownTestSuite() {
        delete squads;
        delete paths;
        delete world;
    }

    static worldtable::World* world;
    static CSoccerPlayerCareerPathList* paths;
    static std::vector<Squad>* squads;
    static int count;
    static bool whole;
};

worldtable::World* PlayersBin::world = nullptr;
CSoccerPlayerCareerPathList* PlayersBin::paths = nullptr;
std::vector<Squad>* PlayersBin::squads = nullptr;
int PlayersBin::count = 0;
bool PlayersBin::whole = false;

TEST_F(PlayersBin, EveryClubHasOneContiguousSquadOf22To30) {
    ASSERT_TRUE(whole);
    const int clubs = world->ClubCount();
    ASSERT_LE(clubs, 2181);
    EXPECT_LE(count, CPlayerList::DatabaseSlots(clubs));
    // Squad i must belong to club i, meaning squads run in club order from 0 with none missing.
    ASSERT_EQ(static_cast<int>(squads->size()), clubs);
    for (int c = 0; c < clubs; ++c) {
        const Squad& s = (*squads)[static_cast<size_t>(c)];
        EXPECT_EQ(s.club, c);
        EXPECT_GE(s.players.size(), 22u);
        EXPECT_LE(s.players.size(), 30u);
    }
}

TEST_F(PlayersBin, SquadsHaveASensibleShape) {
    int left = 0, total = 0;
    for (const Squad& s : *squads) {
        // This is indexed directly by GetPosition, so positions are taken to be 0 to 3.
        int byPosition[4] = {};
        for (const auto& p : s.players) {
            ++byPosition[p->GetPosition()];
            left += p->m_Football.IsLeftFooted();
            ++total;
            EXPECT_GE(p->GetAge(), 18);
            EXPECT_LE(p->GetAge(), 39);
        }
        EXPECT_GE(byPosition[0], 2) << "club " << s.club;
        EXPECT_GE(byPosition[1], 7);
        EXPECT_GE(byPosition[2], 7);
        EXPECT_GE(byPosition[3], 4);
    }
    // The left-footed share must lie strictly between a tenth and a third; with 50000 players that
    // is 5001 to 16665.
    EXPECT_GT(left, total / 10);
    EXPECT_LT(left, total / 3);
}

TEST_F(PlayersBin, NamesCountriesFacesAndPathsAreValid) {
    std::set<int> countries;
    for (const auto& c : world->countries) countries.insert(c.id);
    std::set<uint32_t> faces;
    int singles = 0;
    for (const Squad& s : *squads) {
        for (const auto& p : s.players) {
            const std::string& fn = p->m_Person.GetForename();
            // A forename is either "@" (counted in singles) or one or two characters long.
            EXPECT_TRUE(fn == "@" || (fn.size() >= 1 && fn.size() <= 2)) << fn;
            EXPECT_FALSE(p->m_Person.GetSurname().empty());
            singles += fn == "@";
            EXPECT_TRUE(countries.count(p->m_Person.GetCountry()));
            // Position 0 and a first-group career path must go together, both ways.
            EXPECT_EQ(p->GetPosition() == 0, paths->IsFirstGroup(p->m_Football.m_CareerPath));
            EXPECT_LE(p->m_Person.GetFace().Race(), 4);
            faces.insert(p->m_Person.GetFace().m_Word1);
        }
    }
    EXPECT_GT(singles, 0);
    // More than 5000 distinct m_Word1 face values must appear across all players.
    EXPECT_GT(faces.size(), 5000u);
}

TEST_F(PlayersBin, StrongerClubsHaveStrongerPlayersAndMoreForeigners) {
    // England's top division against its lowest.
    const worldtable::Country* england = nullptr;
    for (const auto& c : world->countries)
        if (c.id == 55) england = &c;
    ASSERT_NE(england, nullptr);
    // The lambda returns a division's mean ability and writes its percentage of players not from
    // country 55 into foreign, both by integer division; 37 of 460 players gives 3700 / 460 = 8.
    auto stats = [&](const worldtable::Division& d, int& foreign) {
        int sum = 0, n = 0;
        foreign = 0;
        for (const auto& club : d.clubs)
            for (const auto& p : (*squads)[static_cast<size_t>(club.index)].players) {
                sum += p->GetAbility();
                ++n;
                foreign += p->m_Person.GetCountry() != 55;
            }
        foreign = foreign * 100 / n;
        return sum / n;
    };
    int topForeign = 0, lowForeign = 0;
    const int top = stats(england->divisions.front(), topForeign);
    const int low = stats(england->divisions.back(), lowForeign);
    // The top division's mean ability must beat the lowest division's by more than 10.
    EXPECT_GT(top, low + 10);
    EXPECT_GE(topForeign, 8);
    EXPECT_LE(topForeign, 40);
    EXPECT_LT(lowForeign, topForeign);
}

// A club's kept level is its players' prime: the teenagers stand about a
// tenth below it, as the world's regenerated youngsters do once match
// ratings have lifted them, and the men of 34 and over have fallen from it.
TEST_F(PlayersBin, AbilitiesRiseToAPrimeAndFallAway) {
    double sum[3] = {}, n[3] = {};
    for (const Squad& s : *squads)
        for (const auto& p : s.players) {
            const int age = p->GetAge();
            // There are three bands (19 and under, 25 to 29, 34 and over); ages 20 to 24 and 30 to
            // 33 get band -1 and are skipped.
            const int band = age <= 19 ? 0 : age >= 25 && age <= 29 ? 1 : age >= 34 ? 2 : -1;
            if (band < 0) continue;
            sum[band] += p->GetAbility();
            ++n[band];
        }
    // These asserts keep every band large enough before the means below divide by its count.
    ASSERT_GT(n[0], 100);
    ASSERT_GT(n[1], 100);
    ASSERT_GT(n[2], 100);
    const double young = sum[0] / n[0], prime = sum[1] / n[1], veteran = sum[2] / n[2];
    // The young mean must lie between 85% and 95% of the prime mean, and the veteran mean between
    // 80% and 95%; with a prime of 60, young must fall in (51, 57) and veteran in (48, 57).
    EXPECT_LT(young, 0.95 * prime);
    EXPECT_GT(young, 0.85 * prime);
    EXPECT_LT(veteran, 0.95 * prime);
    EXPECT_GT(veteran, 0.8 * prime);
}

}  // namespace
