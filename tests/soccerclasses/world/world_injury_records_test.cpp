// Every record of the world's injury list is one living player's: a man hurt
// again while he carries a knock keeps one record, a man who leaves the game
// takes his with him, a season of play leaves none behind, and a saved game
// that still carries records of nobody loads without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/save_damage.h"
#include "support/test_env.h"

namespace {

constexpr uint8_t kInjuryCountry = 150;

int Records(CWorldData& w) {
    int n = 0;
    for (int i = 0; i < w.GetInjuryList().GetSize(); ++i) n += w.GetInjuryList().GetAt(i) != nullptr;
    return n;
}

int HurtPlayers(CWorldData& w) {
    int n = 0;
    for (int i = 0; i < w.GetPlayerList().GetSize(); ++i)
        if (const CPlayer* p = w.GetPlayerList().GetAt(i)) n += p->m_Injury >= 0;
    return n;
}

class InjuryRecords : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kInjuryCountry});
        human = game->HumanManagesTopClub(kInjuryCountry);
        ASSERT_NE(human, nullptr);
    }
    CWorldData& W() { return game->World(); }
    CPlayer& SquadMan(int slot) { return *W().GetPlayer(human->GetPlayerId(slot)); }
    void LoadBytes(const std::vector<uint8_t>& bytes, const char* file) {
        const std::filesystem::path path = testenv::TestFolder() / file;
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CClub* human = nullptr;
};

// A knock (group 0 is never severe) and then an injury that puts him out;
// then an absence over a knock.
TEST_F(InjuryRecords, AManHurtAgainOverAKnockHoldsOneRecord) {
    const int before = Records(W());
    struct Case {
        const char* what;
        int slot;
        bool absence;
    };
    for (const Case& c : {Case{"injury", 14, false}, Case{"absence", 15, true}}) {
        SCOPED_TRACE(c.what);
        CPlayer& p = SquadMan(c.slot);
        ASSERT_TRUE(p.Injure(*human, 0));
        ASSERT_FALSE(p.IsInjured()) << "a knock";
        ASSERT_TRUE(c.absence ? p.StartAbsence(*human) : p.Injure(*human, 3));
        EXPECT_TRUE(p.IsInjured());
    }
    EXPECT_EQ(Records(W()), before + 2);
    EXPECT_EQ(FindWorldReferenceFault(W()), "");
}

// A hurt man of 37 released retires and leaves the game: his record too.
TEST_F(InjuryRecords, AManWhoLeavesTheGameTakesHisRecordWithHim) {
    const int before = Records(W());
    const uint16_t id = human->GetPlayerId(20);
    CPlayer& p = SquadMan(20);
    ASSERT_TRUE(p.Injure(*human, 3));
    p.Person().SetAge(37);
    ASSERT_EQ(Records(W()), before + 1);
    human->ReleasePlayer(id, 0.0);
    EXPECT_EQ(W().GetPlayer(id), nullptr) << "he retired";
    EXPECT_EQ(Records(W()), before);
    EXPECT_EQ(FindWorldReferenceFault(W()), "");
}

// A season of matches, training, absences, retirements and releases, day
// checked; the saved game holds a record for each hurt man and no more.
TEST_F(InjuryRecords, ASeasonLeavesNoRecordOfNobody) {
    std::vector<std::string> problems;
    game->RunSeason([&](CWorldData& w) { testsupport::CheckWorldInvariants(w, problems); });
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(Records(W()), HurtPlayers(W()));
    const int records = Records(W());
    LoadBytes(game->SavedGame(), "season.qzs");
    EXPECT_EQ(Records(W()), records);
}

// A game saved before every record went with its man: the records nobody
// holds are dropped on loading, and the game is taken.
TEST_F(InjuryRecords, ALoadDropsTheRecordsOfNobodyAnOlderGameSaved) {
    CPlayer& hurt = SquadMan(14);
    ASSERT_TRUE(hurt.Injure(*human, 3));
    const int held = Records(W());
    W().GetInjuryList().NewInjury();
    W().GetInjuryList().NewInjury();
    ASSERT_NE(FindWorldReferenceFault(W()), "") << "the day checks see them";
    // Today's save refuses such a world, so the older game is written as it was.
    LoadBytes(testsupport::WriteGameUnchecked(testenv::TestFolder() / "older-written.qzs"), "older.qzs");
    EXPECT_EQ(Records(W()), held);
    EXPECT_EQ(FindWorldReferenceFault(W()), "");
}

}  // namespace
