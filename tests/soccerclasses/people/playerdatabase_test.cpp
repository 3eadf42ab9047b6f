/*
 * Writes player database files by hand and reads them back through the player list's ReadDatabase.
 * Each file holds a count followed by records, and each record is a zero byte, a club number and a
 * player record. The fixture sets the install folder, loads the career path and skill money tables
 * and installs them, then loads three clubs. One test checks where the records of a good file end
 * up in the player list and the squads. The other checks that each malformed file is refused and
 * leaves no players and no squad entries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/files.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "support/clubs_world.h"
#include "support/people_io.h"

namespace {

using peopleio::LoadBytes;
using peopleio::SaveBytes;

// A position above 3 or a path of 0 or more overrides what Generate produced, and an age under 16
// makes Write hand-craft the record instead of using the player's own writer.
struct Rec {
    int club;
    int age = 25;
    int position = 2;
    int country = 1;
    int path = -1;  // -1: as generated
};

class PlayersFile : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // The install folder must be set before the two tables are built from their kFile names.
        platform::SetInstallFolder(testenv::GameDir());
        paths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
        money = std::make_unique<CSkillMoneyValueList>(CSkillMoneyValueList::kFile);
        InstallPeopleTables(paths.get(), money.get(), &world.GetPopularityList());
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0),
                                                 Record("Port Ellis", 1)}));
        // Club indices 0, 1 and 2 follow the record order, so club 2 is "Port Ellis" and club 9
        // matches no club.
        ASSERT_EQ(world.GetClubList().GetRealCount(), 3);
    }
    void TearDown() override {
        // The installed tables are cleared first, so no installed pointer outlives the objects
        // held in paths and money, which are destroyed only after TearDown.
        InstallPeopleTables(nullptr, nullptr, nullptr);
        platform::ResetFolders();
        ClubWorld::TearDown();
    }

    static std::vector<Rec> Squad(int club, int n) { return std::vector<Rec>(static_cast<size_t>(n), Rec{club}); }
    static std::vector<Rec> Join(std::initializer_list<std::vector<Rec>> parts) {
        std::vector<Rec> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // A count of -1 writes the real number of records. Any other count is written as given, so a
    // header can claim more records than follow.
    void Write(const std::vector<Rec>& recs, int count = -1) {
        SaveBytes([&](FILE* f) {
            SaveInt32(f, count < 0 ? static_cast<int32_t>(recs.size()) : count);
            int k = 0;
            for (const Rec& r : recs) {
                CPlayer p;
                // Generate is given at most position 3, and a larger position is forced in
                // afterwards to make a record that Generate itself would not produce.
                p.m_Football.Generate(25, static_cast<uint8_t>(std::min(r.position, 3)), 60);
                if (r.position > 3) p.m_Football.m_Position = static_cast<uint8_t>(r.position);
                if (r.path >= 0) p.m_Football.m_CareerPath = static_cast<uint8_t>(r.path);
                // Set never receives an age below 16. A younger age reaches the file only through
                // the hand-written branch below.
                p.m_Person.Set("T", "Player" + std::to_string(k++), static_cast<uint8_t>(std::max(r.age, 16)),
                               static_cast<uint8_t>(r.country));
                SaveByte(f, 0);
                SaveInt32(f, r.club);
                // Ages of 16 or more go through CPlayer::WriteDatabase unchanged, and the loop
                // moves on to the next record.
                if (r.age >= 16) {
                    p.WriteDatabase(f);
                    continue;
                }
                // A record the game's writer would never make: written by hand.
                WriteGameFile("T", 1, 2, f);
                CExtString("Young").Save(f);
                SaveByte(f, static_cast<uint8_t>(r.age));
                for (int b = 0; b < 12; ++b) SaveByte(f, b == 2 ? 1 : 0);
                p.m_Football.WriteDatabase(f);
                for (int b = 0; b < 10; ++b) SaveByte(f, 0);
            }
        });
    }

    // The result is whatever LoadBytes reports, so a refused file reads as false.
    bool Read() {
        return LoadBytes([&](FILE* f) { world.GetPlayerList().ReadDatabase(f, 3); });
    }

    int SquadCount(int club) {
        int n = 0;
        // A slot counts when its id differs from kEmptySlot, and every one of kSquadSlots is
        // checked.
        for (int s = 0; s < kSquadSlots; ++s) n += world.GetClubList().GetAt(club)->GetPlayerId(s) != kEmptySlot;
        return n;
    }

    std::unique_ptr<CSoccerPlayerCareerPathList> paths;
    std::unique_ptr<CSkillMoneyValueList> money;
};

// Record numbers are slots in the list. Club 0 takes slots 0 to 15, club 2 takes 16 to 35, the
// club-9 records take 36 and 37, and club 1 takes 38 to 67. Only the 16 records of club 0 and the
// 30 of club 1 are kept, giving 46 players, so slots 16 and 37 stay null and club 1's first squad
// id is 38.
TEST_F(PlayersFile, RecordsGoToTheirClubsByRecordNumber) {
    // Club 2 is of a results-only country; club 9 does not exist.
    Write(Join({Squad(0, 16), Squad(2, 20), Squad(9, 2), Squad(1, 30)}));
    ASSERT_TRUE(Read());
    const CPlayerList& players = world.GetPlayerList();
    // The list is sized by DatabaseSlots(3) whatever number of records the file holds.
    EXPECT_EQ(players.GetSize(), CPlayerList::DatabaseSlots(3));
    EXPECT_EQ(players.CountPlayers(), 46);
    EXPECT_EQ(SquadCount(0), 16);
    EXPECT_EQ(SquadCount(1), 30);
    EXPECT_EQ(SquadCount(2), 0);
    EXPECT_EQ(players.GetAt(16), nullptr);
    EXPECT_EQ(players.GetAt(37), nullptr);
    EXPECT_EQ(world.GetClubList().GetAt(1)->GetPlayerId(0), 38);
    const CPlayer& p = *players.GetAt(38);
    EXPECT_GT(p.m_Person.GetWeeklyWage(), 0);
    // The wage and the 7 weeks at the club are not in the written record and are expected to be
    // set by the read.
    EXPECT_EQ(p.m_Person.GetWeeksAtClub(), 7);
}

// The rules shown by the cases: a club's records must be contiguous, each club needs 16 to 30 of
// them, the last club included, and every age must be at least 16. Positions may go no higher than
// 3, and the country and career path must exist. The count may not exceed the slots or the records
// actually present.
TEST_F(PlayersFile, BrokenFilesAreRefusedAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::vector<Rec> recs;
        int count = -1;
    } cases[] = {
        {"split club", Join({Squad(0, 16), Squad(1, 16), Squad(0, 1)})},
        {"too few", Join({Squad(0, 15), Squad(1, 16)})},
        {"too few at the end", Join({Squad(0, 16), Squad(1, 15)})},
        {"too many", Join({Squad(0, 31)})},
        {"too young", Join({{Rec{0, 15}}, Squad(0, 16)})},
        {"position 4", Join({{Rec{0, 25, 4}}, Squad(0, 16)})},
        {"no such country", Join({{Rec{0, 25, 2, 77}}, Squad(0, 16)})},
        {"no such career path", Join({{Rec{0, 25, 2, 1, 99}}, Squad(0, 16)})},
        {"more records than slots", Squad(0, 16), CPlayerList::DatabaseSlots(3) + 1},
        {"file ends early", Squad(0, 16), 17},
    };
    // The cases share one fixture, so each also checks that a refused read leaves nothing even
    // when it follows another refused read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.recs, c.count);
        EXPECT_FALSE(Read());
        EXPECT_EQ(world.GetPlayerList().CountPlayers(), 0);
        EXPECT_EQ(SquadCount(0), 0);
        EXPECT_EQ(SquadCount(1), 0);
    }
}

}  // namespace
