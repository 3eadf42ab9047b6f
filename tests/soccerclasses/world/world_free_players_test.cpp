// A released player is one of his country's free players: the searches find
// him, a club signs him without a fee, a saved game keeps him, and the
// season end ages him or retires him.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

constexpr uint8_t kFreeScotland = 150;

class FreePlayers : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kFreeScotland});
        human = game->HumanManagesTopClub(kFreeScotland);
        ASSERT_NE(human, nullptr);
        scotland = game->World().GetCountry(kFreeScotland);
    }
    void TearDown() override { game.reset(); }

    // A squad player of the human club made `age`, released.
    uint16_t Release(int slot, int age) {
        const uint16_t id = human->GetPlayerId(slot);
        CPlayer& p = *game->World().GetPlayer(id);
        p.Person().SetAge(static_cast<uint8_t>(age));
        p.Person().SetStatus(0);
        human->ReleasePlayer(id, 0.0);
        return id;
    }
    bool IsFree(uint16_t id) {
        const auto& free = scotland->GetFreePlayers();
        return std::find(free.begin(), free.end(), game->World().GetPlayer(id)) != free.end();
    }
    // A computer club's search of the country for free agents offers him,
    // with no club.
    bool FoundBySearch(uint16_t id) {
        CPlayerSearch freeAgents;
        freeAgents.m_Option1 = 2;
        CExtDWordArray players, clubs;
        game->World().GetClub(ComputerClub())->SearchCountryForTargets(*scotland, freeAgents, players, clubs);
        for (int k = 0; k < players.GetSize(); ++k)
            if (players.GetAt(k) == id) return clubs.GetAt(k) == static_cast<uint32_t>(-1);
        return false;
    }
    int ComputerClub() {
        const CDivision& top = *scotland->GetDivision(0);
        for (int c = top.GetFirstClub(); c < top.GetFirstClub() + top.GetClubCount(); ++c)
            if (!game->World().GetClub(c)->IsHumanManaged() && game->World().GetClub(c)->GetSquadSize() < kSquadSlots)
                return c;
        return -1;
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CClub* human = nullptr;
    CCountry* scotland = nullptr;
};

TEST_F(FreePlayers, AReleasedPlayerIsFoundAndSignedWithoutAFee) {
    const uint16_t id = Release(20, 25);
    CPlayer& p = *game->World().GetPlayer(id);
    EXPECT_EQ(human->FindSlotOfPlayer(id), -1);
    EXPECT_TRUE(IsFree(id));
    EXPECT_EQ(p.Person().GetContractYears(), 0);
    game->RunDays(1);
    ASSERT_TRUE(IsFree(id));
    EXPECT_TRUE(FoundBySearch(id));

    const int buyer = ComputerClub();
    ASSERT_GE(buyer, 0);
    CClub& club = *game->World().GetClub(buyer);
    const double balance = club.GetBankBalance();
    ASSERT_TRUE(club.ApproachForPlayer(id, -1));
    EXPECT_GE(club.FindSlotOfPlayer(id), 0);
    EXPECT_FALSE(IsFree(id));
    EXPECT_GT(p.Person().GetWeeklyWage(), 0.0);
    EXPECT_GE(p.Person().GetContractYears(), 1);
    // No fee went anywhere: at most his signing-on fee left the buyer.
    EXPECT_LE(club.GetBankBalance(), balance);
    // Signed, he is no longer a free player anyone else can take.
    EXPECT_FALSE(game->World().GetClub(ComputerClub())->ApproachForPlayer(id, -1));
}

// Out of any club's day, an injured free player still heals a day at a time,
// and is glad of it, as a squad player is.
TEST_F(FreePlayers, AnInjuredFreePlayerHeals) {
    CPlayer& p = *game->World().GetPlayer(human->GetPlayerId(20));
    ASSERT_TRUE(p.Injure(*human, 0));
    p.SetInjurySeverity(100);
    p.GetInjury()->m_SurgeryCountdown = 0;
    p.GetInjury()->m_TimeLeft = 2;
    p.Person().SetMorale(50);
    const uint16_t id = Release(20, 25);
    ASSERT_TRUE(IsFree(id));
    game->RunDays(1);
    ASSERT_TRUE(IsFree(id)) << "nobody signs an injured man";
    ASSERT_TRUE(p.IsInjured());
    EXPECT_EQ(p.GetInjury()->m_TimeLeft, 1);
    game->RunDays(1);
    EXPECT_FALSE(p.IsInjured());
    EXPECT_EQ(p.m_Injury, -1);
    EXPECT_EQ(p.Person().GetMorale(), 70);
}

// A man his club lets go is free whatever his age; one whose contract runs
// out while he stays at his club is free only from 24 on, and below that his
// club still asks a fee. A load keeps the released youngster free.
TEST_F(FreePlayers, AReleasedManIsFreeAtAnyAgeAContractRunningOutOnlyFrom24) {
    struct Case {
        const char* what;
        int age;
        bool released;
        bool free;
    };
    const Case cases[] = {
        {"released at 20", 20, true, true},
        {"released at 25", 25, true, true},
        {"contract out at 20", 20, false, false},
        {"contract out at 25", 25, false, true},
    };
    std::vector<std::pair<const Case*, uint16_t>> men;
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const int slot = 16 + i;
        uint16_t id = human->GetPlayerId(slot);
        ASSERT_NE(id, kEmptySlot);
        if (c.released) {
            id = Release(slot, c.age);
        } else {
            CPlayer& p = *game->World().GetPlayer(id);
            p.Person().SetAge(static_cast<uint8_t>(c.age));
            p.Person().SetContractYears(0);
        }
        men.emplace_back(&c, id);
    }
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& [c, id] : men) {
            SCOPED_TRACE(c->what);
            const CPlayer& p = *game->World().GetPlayer(id);
            EXPECT_EQ(p.IsFreeAgent(), c->free);
            EXPECT_EQ(p.GetTransferFee(*scotland) == 0.0, c->free) << p.GetTransferFee(*scotland);
            EXPECT_EQ(p.GetAskingPrice(*scotland) == 0.0, c->free);
            if (c->released) {
                EXPECT_TRUE(FoundBySearch(id)) << "the computer clubs' search finds him";
            }
        }
    };
    check("released");
    const std::vector<uint8_t> saved = game->SavedGame();
    const std::filesystem::path path = testenv::TestFolder() / "young.qzs";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
    }
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    scotland = game->World().GetCountry(kFreeScotland);
    check("loaded");
    // A club signs the released youngster without a fee.
    const int buyer = ComputerClub();
    ASSERT_GE(buyer, 0);
    CClub& club = *game->World().GetClub(buyer);
    ASSERT_TRUE(club.ApproachForPlayer(men[0].second, -1));
    EXPECT_GE(club.FindSlotOfPlayer(men[0].second), 0);
    EXPECT_FALSE(IsFree(men[0].second));
    EXPECT_FALSE(game->World().GetPlayer(men[0].second)->IsFreeAgent()) << "signed, he has a contract";
}

// The Transfer List's views: a man released at 20 (or at 25) is a free
// transfer, priced FREE with no club of his own ("Unemployed"); "Bosman
// Players" are the men whose contracts ran out at their clubs.
TEST_F(FreePlayers, TheTransferListsViewsShowAReleasedManAsAFreeTransfer) {
    const uint16_t young = Release(20, 20);
    const uint16_t older = Release(20, 25);
    // The user's own men are never on his list: another club's man.
    ASSERT_GE(ComputerClub(), 0);
    CClub& other = *game->World().GetClub(ComputerClub());
    const uint16_t bosman = other.GetPlayerId(18);
    ASSERT_NE(bosman, kEmptySlot);
    game->World().GetPlayer(bosman)->Person().SetAge(27);
    game->World().GetPlayer(bosman)->Person().SetContractYears(0);
    auto shown = [&](int view) {
        CPlayerSearch search;
        search.m_Option1 = view;
        RecordingListRows rows;
        scotland->FillPlayerSearchList(rows, search);
        std::map<uintptr_t, std::vector<std::string>> byPlayer;
        for (const auto& r : rows.Rows()) byPlayer[r.data1] = r.cells;
        return byPlayer;
    };
    auto key = [&](uint16_t id) { return reinterpret_cast<uintptr_t>(game->World().GetPlayer(id)); };
    const auto freeTransfers = shown(1), bosmans = shown(2);
    for (const uint16_t id : {young, older}) {
        SCOPED_TRACE(id == young ? "released at 20" : "released at 25");
        ASSERT_EQ(freeTransfers.count(key(id)), 1u) << "under Free Transfer";
        EXPECT_EQ(freeTransfers.at(key(id))[1], platform::LoadString(59));
        EXPECT_EQ(freeTransfers.at(key(id))[4], platform::LoadString(834));
        EXPECT_EQ(bosmans.count(key(id)), 0u) << "not under Bosman Players";
    }
    ASSERT_EQ(bosmans.count(key(bosman)), 1u);
    EXPECT_EQ(bosmans.at(key(bosman))[1], other.GetName());
    EXPECT_EQ(freeTransfers.count(key(bosman)), 0u);
}

TEST_F(FreePlayers, ASavedGameKeepsTheFreePlayers) {
    const uint16_t id = Release(20, 25);
    const std::string name = game->World().GetPlayer(id)->GetName();
    const std::vector<uint8_t> saved = game->SavedGame();
    const std::filesystem::path path = testenv::TestFolder() / "free.qzs";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
    }
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    CWorldData& loaded = *GetWorldData();
    const auto& free = loaded.GetCountry(kFreeScotland)->GetFreePlayers();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0], loaded.GetPlayer(id));
    EXPECT_EQ(free[0]->GetName(), name);
}

TEST_F(FreePlayers, TheSeasonEndAgesThemAndRetiresThoseWhoSaidSo) {
    const uint16_t young = Release(20, 25);
    const uint16_t leaving = Release(20, 30);
    CPlayer* youngster = game->World().GetPlayer(young);
    const std::string leaverName = game->World().GetPlayer(leaving)->GetName();
    // He announced his retirement before he was let go: no search offers him.
    game->World().GetPlayer(leaving)->Person().SetStatus(CPerson::kStatusRetiring);
    ASSERT_TRUE(IsFree(young) && IsFree(leaving));
    EXPECT_FALSE(FoundBySearch(leaving));

    testsupport::SeasonChecker season(game->World());
    std::vector<std::string> problems;
    auto check = [&](CWorldData& w) {
        testsupport::CheckWorldInvariants(w, problems);
        season.AfterDay(w, problems);
    };
    // On to the country's season end.
    for (int day = 0; season.SeasonEnds() < 1 && day < 400; ++day) game->RunDays(1, check);
    ASSERT_EQ(season.SeasonEnds(), 1);
    EXPECT_TRUE(problems.empty()) << problems.front();

    // Free still or signed meanwhile, he is a year older.
    EXPECT_EQ(game->World().GetPlayer(young), youngster);
    EXPECT_EQ(youngster->GetAge(), 26);
    EXPECT_FALSE(IsFree(leaving));
    const CPlayer* now = game->World().GetPlayer(leaving);
    EXPECT_TRUE(now == nullptr || now->GetName() != leaverName);
}

}  // namespace
