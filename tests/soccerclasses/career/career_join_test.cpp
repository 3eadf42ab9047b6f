// A human manager joining a club through the game's own join: the team
// sheet he inherits stands in the formation he plays, and he knows his men.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/game_driver.h"
#include "support/team_sheet.h"

namespace {

// Scotland: two divisions.
constexpr uint8_t kJoinCountry = 150;

class HumanJoin : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kJoinCountry});
        country = World().GetCountry(kJoinCountry);
        ASSERT_NE(country, nullptr);
        ASSERT_GE(country->GetDivisionCount(), 2);
    }
    CWorldData& World() { return game->World(); }
    CHumanManager& User() { return *World().GetUser(0); }
    // The club at table place `place` of division `division`.
    int ClubAt(int division, int place) { return country->GetDivision(division)->GetClubIndexAtPosition(place); }
    // A manager of the country as the new game's manager page makes him.
    void NewManager() {
        User().SetManager(World().GetManagerList().AddManager(*country));
        World().RestoreCurrentUser(0);
    }
    void ExpectSheetStandsInFormation(const std::string& how) {
        const CClub* club = User().GetClub();
        ASSERT_NE(club, nullptr) << how;
        EXPECT_EQ(int(User().GetCurrentTactic()), int(club->GetTactic())) << how << ": he plays the formation it was picked for";
        for (const std::string& fault : testsupport::SheetOutOfFormation(*club, User())) ADD_FAILURE() << how << ": " << fault;
        for (const std::string& name : testsupport::UnknownToUser(*club, 0))
            ADD_FAILURE() << how << ": his own man " << name << " is unknown to him";
    }

    std::unique_ptr<testsupport::GameDriver> game;
    const CCountry* country = nullptr;
};

// Each way of joining: his first club, a move from one club to another, and
// a new club after the board of the last one sacked him.
TEST_F(HumanJoin, EveryJoiningLaysTheSheetOutForTheFormationHePlays) {
    NewManager();
    const int first = ClubAt(0, 0), second = ClubAt(1, 2), third = ClubAt(0, 3);
    User().JoinClub(first);
    ExpectSheetStandsInFormation("his first club");

    User().JoinClub(second);
    ExpectSheetStandsInFormation("a move");

    CClub& sacking = *World().GetClub(second);
    sacking.ManagerLeaves(1);
    ASSERT_FALSE(User().IsEmployed());
    User().JoinClub(third);
    ExpectSheetStandsInFormation("hired after the sack");
    EXPECT_EQ(User().GetClub(), World().GetClub(third));
}

// The formations differ from club to club: whichever the club holds, its
// new manager plays it, and his sheet is laid out for it.
TEST_F(HumanJoin, TheClubsFormationIsTheOneHePlays) {
    NewManager();
    std::vector<int> seen;
    for (int place = 0; place < country->GetDivision(0)->GetClubCount(); ++place) {
        const int index = ClubAt(0, place);
        User().JoinClub(index);
        seen.push_back(User().GetCurrentTactic());
        ExpectSheetStandsInFormation("club at place " + std::to_string(place));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1) << "formations of more than one kind were tried";
}

// The keeper in shirt 1 is sold while the squad has other keepers free,
// and the first man without a shirt plays elsewhere: the team check names
// the empty shirt, and both the sheet Team Selection completes and the
// match that comes without it put a keeper in goal, the best one free.
TEST_F(HumanJoin, ASoldKeepersShirtGoesToTheBestKeeperFree) {
    NewManager();
    ScriptedUserPort& port = game->Port();
    CClub* club = nullptr;
    for (int place = 0; place < country->GetDivision(0)->GetClubCount() && !club; ++place) {
        User().JoinClub(ClubAt(0, place));
        CClub& c = *User().GetClub();
        int freeKeepers = 0, firstFree = -1;
        for (int s = 1; s < kSquadSlots; ++s) {
            const CPlayer* p = c.PlayerInSlot(s);
            if (!p || !p->IsAvailable() || User().GetSelectedPlayer(s) != 0) continue;
            if (firstFree < 0) firstFree = p->GetPosition();
            freeKeepers += p->GetPosition() == 0;
        }
        if (freeKeepers > 0 && firstFree != 0) club = &c;
    }
    ASSERT_NE(club, nullptr) << "no club with a keeper free behind an outfield man";
    const uint16_t keeper = club->GetPlayerId(0);
    ASSERT_EQ(club->PlayerInSlot(0)->GetPosition(), 0);
    CClub& buyer = *World().GetClub(ClubAt(1, 0));
    CContractOffer offer;
    club->CompleteTransfer(keeper, *World().GetPlayer(keeper), 100000.0, buyer, offer, false);
    ASSERT_LT(club->FindSlotOfPlayer(keeper), 0);

    // The best keeper left without a shirt.
    uint16_t best = kEmptySlot;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = club->PlayerInSlot(s);
        if (!p || p->GetPosition() != 0 || !p->IsAvailable() || User().GetSelectedPlayer(s) != 0) continue;
        if (best == kEmptySlot || p->GetMatchAbility() > World().GetPlayer(best)->GetMatchAbility()) best = club->GetPlayerId(s);
    }
    ASSERT_NE(best, kEmptySlot);

    EXPECT_FALSE(club->ValidateHumanSelection(5));
    EXPECT_TRUE(port.AskedText("there is no one selected in the number 1 shirt"));

    club->PickMatchSquad(5);
    EXPECT_EQ(club->GetPlayerId(0), best) << "the match without Team Selection";
    User().RestoreClubSquadOrder(*club);

    User().CompleteSelection(*club, 5);
    EXPECT_EQ(User().GetSelectedPlayer(club->FindSlotOfPlayer(best)), 1) << "Team Selection's sheet";
    for (const std::string& fault : testsupport::SheetOutOfFormation(*club, User())) ADD_FAILURE() << fault;
    EXPECT_TRUE(club->ValidateHumanSelection(5));
}

// A striker of the eleven leaves after the team check, the best striker
// outside the eleven on the bench: the match gives the empty shirt to the
// best striker without a shirt, and the bench man keeps his bench shirt.
TEST_F(HumanJoin, AShirtEmptiedAfterTheCheckGoesToTheBestManWithoutOneAndTheBenchStays) {
    constexpr int kStriker = 3, kFirstBench = 12, kSubstitutes = 5;
    NewManager();
    User().JoinClub(ClubAt(0, 0));
    CClub& club = *User().GetClub();
    auto slotOfShirt = [&](int shirt) {
        for (int s = 0; s < kSquadSlots; ++s)
            if (club.PlayerInSlot(s) && User().GetSelectedPlayer(s) == shirt) return s;
        return -1;
    };
    int shirt = -1;
    for (int k = 2; k <= 11 && shirt < 0; ++k)
        if (CClub::GetFormationPosition(User().GetCurrentTactic(), k - 1) == kStriker &&
            club.PlayerInSlot(slotOfShirt(k))->GetPosition() == kStriker)
            shirt = k;
    ASSERT_GT(shirt, 0) << "a striker of the eleven";
    uint16_t benched = kEmptySlot;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = club.PlayerInSlot(s);
        const int n = User().GetSelectedPlayer(s);
        if (!p || !p->IsAvailable() || p->GetPosition() != kStriker || (n >= 1 && n <= 11)) continue;
        if (benched == kEmptySlot || p->GetMatchAbility() > World().GetPlayer(benched)->GetMatchAbility())
            benched = club.GetPlayerId(s);
    }
    ASSERT_NE(benched, kEmptySlot);
    User().SetSelectedPlayer(club.FindSlotOfPlayer(benched), kFirstBench);
    ASSERT_TRUE(club.ValidateHumanSelection(kSubstitutes)) << "the sheet passes the check";

    const uint16_t leaving = club.GetPlayerId(slotOfShirt(shirt));
    CContractOffer offer;
    club.CompleteTransfer(leaving, *World().GetPlayer(leaving), 100000.0, *World().GetClub(ClubAt(1, 0)), offer, false);
    ASSERT_LT(slotOfShirt(shirt), 0) << "his shirt is left empty";
    int best = -1;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s);
            p && p->IsAvailable() && p->GetPosition() == kStriker && User().GetSelectedPlayer(s) == 0)
            best = std::max(best, p->GetMatchAbility());
    ASSERT_GE(best, 0) << "a striker without a shirt";

    club.PickMatchSquad(kSubstitutes);
    const CPlayer* wearer = club.PlayerInSlot(shirt - 1);
    ASSERT_NE(wearer, nullptr);
    EXPECT_EQ(wearer->GetPosition(), kStriker);
    EXPECT_EQ(wearer->GetMatchAbility(), best) << "the best striker without a shirt";
    EXPECT_EQ(club.GetPlayerId(kFirstBench - 1), benched) << "the bench man keeps his bench shirt";
    User().RestoreClubSquadOrder(club);
    EXPECT_EQ(User().GetSelectedPlayer(club.FindSlotOfPlayer(benched)), kFirstBench);
}

}  // namespace
