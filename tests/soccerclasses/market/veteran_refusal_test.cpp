// The late passes of the weekly repair ask the division's clubs for a
// veteran and ask a club that refused no more until the squad changes. That
// holds only while a refusal draws nothing and changes nothing, so that the
// same club asked again refuses again.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Clubs 0 and 1 give, club 2 receives, all in the followed division with
// the transfer window shut: the repair's search passes change nothing.
// Each giver has the least a club keeps of every position, a spare
// defender and forward in the first team, and one veteran reserve of 32 in
// slot 19: a defender at club 0, a forward at club 1. The receiver has the
// least of every position but one defender and one forward.
class VeteranAsks : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        Clubs().ReadFile(WriteClubs(
            {Record("Harwick Albion", 0), Record("Harwick Town", 0), Record("Mill Lane", 0)}));
        world.GetCountryList().GetAt(1)->AddDivision(0);
        world.GetDivisionList().GetAt(0)->SetClubRange(0, 3);
        world.GetCountryList().GetAt(1)->SetTransferWindow(0);
        for (int c = 0; c < 3; ++c) Clubs().GetAt(c)->SetBankBalance(50000000.0);
        for (int c = 0; c < 2; ++c) {
            for (int pos : {0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3})
                Sign(Giver(c), pos);
            const uint16_t veteran = Sign(Giver(c), c == 0 ? 1 : 3);
            world.GetPlayer(veteran)->Person().SetAge(32);
        }
        for (int pos : {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}) Sign(Receiver(), pos);
    }

public:
    uint16_t Sign(CClub& club, int pos) {
        const uint16_t id = AddPlayer(pos);
        world.GetPlayer(id)->Person().SetWeeksAtClub(20);
        world.GetPlayer(id)->Person().SetContractYears(3);
        club.AddPlayerToSquad(id);
        return id;
    }
    CClubList& Clubs() { return world.GetClubList(); }
    CClub& Giver(int c) { return *Clubs().GetAt(c); }
    CClub& Receiver() { return *Clubs().GetAt(2); }
    static std::vector<uint16_t> SquadIds(const CClub& club) {
        std::vector<uint16_t> ids;
        for (int s = 0; s < kSquadSlots; ++s) ids.push_back(club.GetPlayerId(s));
        return ids;
    }
    CPlayer& Veteran(int c) { return *Giver(c).GetPlayer(19); }
    void InjureGiversMan(int c, int slot) { Injure(Giver(c).GetPlayerId(slot)); }
};

// A reason for club 0 (whose veteran is a defender) to refuse, made on the
// fixture, and the position asked for.
struct Refusal {
    const char* name;
    std::function<void(VeteranAsks&)> make;
    int position = 1;
    bool toItself = false;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class VeteranRefusal : public VeteranAsks, public ::testing::WithParamInterface<Refusal> {};

// The refusal leaves both squads, both accounts and the random generator
// as they were, so the same question gets the same answer.
TEST_P(VeteranRefusal, DrawsNothingChangesNothingAndStands) {
    GetParam().make(*this);
    CClub& giver = Giver(0);
    CClub& receiver = GetParam().toItself ? giver : Receiver();
    const std::vector<uint16_t> giverSquad = SquadIds(giver), receiverSquad = SquadIds(receiver);
    const double giverBalance = giver.GetBankBalance(), receiverBalance = receiver.GetBankBalance();
    platform::SeedRandom(5);
    const uint32_t before = platform::RandomState();
    EXPECT_FALSE(giver.TransferOldPlayer(GetParam().position, receiver));
    EXPECT_EQ(platform::RandomState(), before);
    EXPECT_EQ(SquadIds(giver), giverSquad);
    EXPECT_EQ(SquadIds(receiver), receiverSquad);
    EXPECT_EQ(giver.GetBankBalance(), giverBalance);
    EXPECT_EQ(receiver.GetBankBalance(), receiverBalance);
    EXPECT_FALSE(giver.TransferOldPlayer(GetParam().position, receiver)) << "asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, VeteranRefusal,
    ::testing::Values(
        Refusal{"AskedByItself", [](VeteranAsks&) {}, 1, true},
        Refusal{"NoVeteranOfThePosition", [](VeteranAsks&) {}, 2},
        Refusal{"TheReserveIsThirty", [](VeteranAsks& t) { t.Veteran(0).Person().SetAge(30); }},
        Refusal{"TheReserveIsInjured", [](VeteranAsks& t) { t.InjureGiversMan(0, 19); }},
        Refusal{"TheReserveCameSixWeeksAgo",
                [](VeteranAsks& t) { t.Veteran(0).Person().SetWeeksAtClub(6); }},
        // Two of its seven defenders injured leave it the five it keeps.
        Refusal{"TheGiverCannotSpareOne",
                [](VeteranAsks& t) {
                    t.InjureGiversMan(0, 2);
                    t.InjureGiversMan(0, 3);
                }},
        Refusal{"TheReceiversSquadIsFull",
                [](VeteranAsks& t) {
                    while (t.Receiver().GetSquadSize() < uint32_t(kSquadSlots))
                        t.Sign(t.Receiver(), 2);
                }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The fixture as it stands: club 0 hands its veteran defender over, for
// nothing, so each refusal above is the change its row made.
TEST_F(VeteranAsks, AVeteranToSpareIsHandedOver) {
    const uint16_t veteran = Giver(0).GetPlayerId(19);
    EXPECT_TRUE(Giver(0).TransferOldPlayer(1, Receiver()));
    EXPECT_GE(Receiver().FindSlotOfPlayer(veteran), 0);
    EXPECT_LT(Giver(0).FindSlotOfPlayer(veteran), 0);
}

// A club that refused a position is asked again once the squad changed,
// for the next position short: club 1, without a veteran defender, refuses
// before club 0 hands one over, and then hands over its veteran forward.
TEST_F(VeteranAsks, AClubThatRefusedIsAskedAgainAfterAChange) {
    CClub& receiver = Receiver();
    // The first pick, the first draw (the window is shut), is club 1.
    platform::SeedRandom(3);
    const platform::ScopedRandomScript firstPick({20000});
    const uint16_t defender = Giver(0).GetPlayerId(19), forward = Giver(1).GetPlayerId(19);
    receiver.RepairPositionShortfalls();
    EXPECT_GE(receiver.FindSlotOfPlayer(defender), 0);
    EXPECT_GE(receiver.FindSlotOfPlayer(forward), 0);
    EXPECT_LT(Giver(1).FindSlotOfPlayer(forward), 0);
}

// The repair asks for a veteran in its last five passes, the 26th to the
// 30th: a receiver six men short, with the window shut so that no pass buys,
// and veterans enough to spare at the givers, takes five, the defenders first.
TEST_F(VeteranAsks, TheRepairAsksForVeteransInItsLastFivePassesOnly) {
    for (int c = 0; c < 2; ++c)
        for (int more = 0; more < 2; ++more) world.GetPlayer(Sign(Giver(c), c == 0 ? 1 : 3))->Person().SetAge(32);
    // Two defenders and two forwards of the receiver out: three short of each.
    for (int slot : {2, 3, 11, 12}) Injure(Receiver().GetPlayerId(slot));
    const int defenders = Receiver().CountPlayersInPosition(1), forwards = Receiver().CountPlayersInPosition(3);
    platform::SeedRandom(7);
    Receiver().RepairPositionShortfalls();
    EXPECT_EQ(Receiver().CountPlayersInPosition(1) - defenders, 3);
    EXPECT_EQ(Receiver().CountPlayersInPosition(3) - forwards, 2) << "five veterans in all";
}

}  // namespace
}  // namespace clubtest
