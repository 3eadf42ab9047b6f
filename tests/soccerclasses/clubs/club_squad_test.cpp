/*
 * Tests a club's squad slots, signing limits, staff and scout slots, released players and line
 * figures, using the ClubWorld support fixture that provides the world, AddPlayer and the club
 * files. ClubSquad reads one club into a list of its own and reaches it through Club(). The later
 * tests read clubs into the world's own club list instead. Each test first builds a squad with
 * AddPlayer and AddPlayerToSquad, then asks the club for counts, slot contents, refusal codes or
 * picks.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Holds its own CClubList beside the world's, filled once per test in SetUp, so each test starts
// from a single freshly read club.
class ClubSquad : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        list.ReadFile(WriteClubs({Record("Harwick Albion", 0)}));
    }
    // Dereferences GetAt(0) unchecked, so SetUp must have read at least one club before any test
    // calls this.
    CClub& Club() { return *list.GetAt(0); }
    CClubList list;
};

TEST_F(ClubSquad, TwentyEightInSlotsAndTwoOutOnLoanIsFull) {
    // Positions cycle 1, 2, 3, so no goalkeeper is ever added; CanSignPlayer(0) below still
    // refuses even though the keeper line is empty.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Club().AddPlayerToSquad(AddPlayer(1 + i % 3)));
    // Loaning out frees the player's slot but keeps him in the squad size: thirty in the squad,
    // twenty-eight slots filled.
    Club().LoanOutPlayer(Club().GetPlayerId(29));
    Club().LoanOutPlayer(Club().GetPlayerId(28));
    EXPECT_EQ(Club().CountFilledSlots(), 28);
    EXPECT_EQ(Club().GetSquadSize(), 30u);
    EXPECT_EQ(Club().CanSignPlayer(0), 600);
    EXPECT_FALSE(Club().AddPlayerToSquad(AddPlayer(0)));
    EXPECT_EQ(Club().CountFilledSlots(), 28);
}

// The limit table {6, 10, 10, 10}: a sixth goalkeeper may join five, a
// seventh may not.
TEST_F(ClubSquad, GoalkeeperLimitFollowsTheTable) {
    for (int i = 0; i < 5; ++i) Club().AddPlayerToSquad(AddPlayer(0));
    // Five keepers are below the limit of six, so the sixth is allowed and the answer is 0.
    EXPECT_EQ(Club().CanSignPlayer(0), 0);
    Club().AddPlayerToSquad(AddPlayer(0));
    // With six keepers the refusal code is 32862, the same id that the next test pairs with the
    // "enough players in this position" message.
    EXPECT_EQ(Club().CanSignPlayer(0), 32862);
    // Nine defenders stay below the defence limit of ten, so a tenth is still allowed.
    for (int i = 0; i < 9; ++i) Club().AddPlayerToSquad(AddPlayer(1));
    EXPECT_EQ(Club().CanSignPlayer(1), 0);
}

TEST_F(ClubSquad, ARefusalShownToTheManagerAnswersMinusOne) {
    for (int i = 0; i < 6; ++i) Club().AddPlayerToSquad(AddPlayer(0));
    const uint16_t keeper = AddPlayer(0), defender = AddPlayer(1);
    // The port is created before the calls whose message boxes it records; Boxes() is read back
    // after each call.
    ScriptedUserPort port;
    // With the second argument false the refusal code comes back and no box is shown.
    EXPECT_EQ(Club().CanSignPlayer(world.GetPlayer(keeper), false), 32862);
    EXPECT_TRUE(port.Boxes().empty());
    // With true the club shows one box, whose picture is the manager index, and answers -1 instead
    // of the code.
    EXPECT_EQ(Club().CanSignPlayer(world.GetPlayer(keeper), true), -1);
    ASSERT_EQ(port.Boxes().size(), 1u);
    EXPECT_EQ(port.Boxes()[0].stringId, 32862u);
    EXPECT_EQ(port.Boxes()[0].text, "The board of directors feel you have enough players in this position.");
    EXPECT_EQ(port.Boxes()[0].picture, Club().GetManager());
    // A defender is not refused, so no further box is added and the count stays one.
    EXPECT_EQ(Club().CanSignPlayer(world.GetPlayer(defender), true), 0);
    EXPECT_EQ(port.Boxes().size(), 1u);
}

TEST_F(ClubSquad, TheClubOfAnEmployeeOrAYouthIsTheOneHoldingThatObject) {
    ASSERT_GE(list.GetSize(), 2);  // the real club and the blank ones behind it
    auto employee = std::make_unique<CEmployee>();
    auto youth = std::make_unique<CYouth>();
    // The raw pointers are taken before the moves, because after std::move the unique_ptrs hold
    // nothing.
    const CEmployee* e = employee.get();
    const CYouth* y = youth.get();
    list.GetAt(1)->Staff().Add(std::move(employee));
    list.GetAt(1)->Youths().Add(std::move(youth));
    // The lookup matches the very object held in club 1's staff and youth lists, not an equal one.
    EXPECT_EQ(list.FindClubOfEmployee(e), list.GetAt(1));
    EXPECT_EQ(list.FindClubOfYouth(y), list.GetAt(1));
    const CEmployee stranger;
    const CYouth other;
    // Objects of the right type that no club holds give nullptr, and so does a null pointer.
    EXPECT_EQ(list.FindClubOfEmployee(&stranger), nullptr);
    EXPECT_EQ(list.FindClubOfYouth(&other), nullptr);
    EXPECT_EQ(list.FindClubOfEmployee(nullptr), nullptr);
}

TEST_F(ClubSquad, APlayerStandsInOneSlotOnly) {
    const uint16_t p = AddPlayer(2);
    EXPECT_TRUE(Club().AddPlayerToSquad(p));
    // A second add of the same id is refused, so the player occupies one slot and FindClubOfPlayer
    // finds that club.
    EXPECT_FALSE(Club().AddPlayerToSquad(p));
    EXPECT_EQ(Club().CountFilledSlots(), 1);
    EXPECT_EQ(list.FindClubOfPlayer(p), &Club());
}

TEST_F(ClubSquad, ComputerClubFillsAFirstElevenGapFromTheBench) {
    std::vector<uint16_t> ids;
    // Slots 0 to 10 take 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3 as the first eleven; the bench holds a
    // keeper at 11, a defender at 12 and an attacker at 13.
    for (int pos : {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 3}) ids.push_back(AddPlayer(pos));
    for (uint16_t id : ids) Club().AddPlayerToSquad(id);
    Club().RemoveFromSquad(9);  // an attacker: slot 13's attacker takes his place
    EXPECT_EQ(Club().GetPlayerId(9), ids[13]);
    // The bench keeper at slot 11 is not moved, because only a man of the gap's position fills it.
    EXPECT_EQ(Club().GetPlayerId(11), ids[11]);
    EXPECT_EQ(Club().GetPlayerId(13), kEmptySlot);
    Club().RemoveFromSquad(20);  // an empty reserve slot closes the gap
    // Fourteen players minus the one removed leaves thirteen; removing empty slot 20 takes nobody
    // away.
    EXPECT_EQ(Club().CountFilledSlots(), 13);
}

TEST_F(ClubSquad, BlankClub) {
    // A default-constructed club has a ticket price of 10.0, manager -1, no filled slots and null
    // accounts and form objects.
    CClub blank;
    EXPECT_EQ(blank.GetTicketPrice(), 10.0);
    EXPECT_EQ(blank.GetManager(), -1);
    EXPECT_EQ(blank.CountFilledSlots(), 0);
    EXPECT_EQ(blank.GetAccounts(), nullptr);
    EXPECT_EQ(blank.GetCurrentForm(), nullptr);
}

TEST_F(ClubSquad, FoundedYearText) {
    // The year comes from the club's record; a blank club has none and gives "UNKNOWN".
    EXPECT_EQ(Club().GetFoundedYearText(), "1890");
    CClub blank;
    EXPECT_EQ(blank.GetFoundedYearText(), "UNKNOWN");
}

}  // namespace
}  // namespace clubtest

namespace clubtest {
namespace {

TEST_F(ClubWorld, InitialStaffAndScoutSlots) {
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0, 0), Record("Port Ellis", 1, 0)}));
    world.GetPopularityList().GetAt(0)->m_BaseCount = 20000;
    // CreateInitialStaff gives the first club six staff, with scouts at staff indices 4 and 5 in
    // the first two scout slots.
    world.GetClubList().CreateInitialStaff();
    CClub& club = *world.GetClubList().GetAt(0);
    EXPECT_EQ(club.Staff().GetSize(), 6);
    EXPECT_EQ(club.Scouts()[0].GetEmployee(), 4);
    EXPECT_EQ(club.Scouts()[1].GetEmployee(), 5);
    EXPECT_FALSE(club.Scouts()[2].IsAssigned());
    EXPECT_EQ(world.GetClubList().GetAt(1)->Staff().GetSize(), 0);  // results only
    // Dismissing the first scout empties his slot and renumbers the other.
    club.SetBankBalance(1000.0);
    // Dismissing staff index 4 takes the payment from the bank (1000 - 300 = 700) and books it as
    // this week's general expenditure; the staff list closes up, so the other scout's index drops
    // from 5 to 4.
    club.DismissEmployee(4, 300.0);
    EXPECT_FALSE(club.Scouts()[0].IsAssigned());
    EXPECT_EQ(club.Scouts()[1].GetEmployee(), 4);
    EXPECT_EQ(club.GetBankBalance(), 700.0);
    EXPECT_EQ(club.GetAccounts()->GetWeekFigure(kGeneralExpenditure), 300.0);
}

TEST_F(ClubWorld, AManFromTheJobMarketJoinsTheStaffAndAScoutTakesASlot) {
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0, 0)}));
    CClub& club = *world.GetClubList().GetAt(0);
    CAvailableEmployee scout(*club.GetCountry(), *club.GetPopularity());
    scout.m_JobKind = CBasicEmployee::kScout;
    CAvailableEmployee coach(*club.GetCountry(), *club.GetPopularity());
    coach.m_JobKind = 0;
    // AddEmployee returns the new staff index; a job kind of 0 takes no scout slot.
    EXPECT_EQ(club.AddEmployee(coach), 0);
    EXPECT_FALSE(club.Scouts()[0].IsAssigned());
    // A scout joins at staff index 1 and that index is written into the first scout slot.
    EXPECT_EQ(club.AddEmployee(scout), 1);
    EXPECT_EQ(club.Scouts()[0].GetEmployee(), 1);
    EXPECT_EQ(club.Staff().GetAt(1)->GetName(), scout.GetName());
    while (club.Staff().GetSize() < CEmployeeList::kMaxEmployees) club.AddEmployee(coach);
    // Once kMaxEmployees are on the staff, a further hire gets -1 and the size is unchanged.
    EXPECT_EQ(club.AddEmployee(coach), -1);
    EXPECT_EQ(club.Staff().GetSize(), CEmployeeList::kMaxEmployees);
}

TEST_F(ClubWorld, AReleasedPlayerGoesFreeOrRetiresByAge) {
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0, 0)}));
    CClub& club = *world.GetClubList().GetAt(0);
    MakeHuman(club);
    CHumanManager& user = *world.GetUserList().GetAt(0);
    // Tying user 0 to the club's manager is what lets the release messages reach this inbox.
    user.SetManagerIndex(club.GetManager());
    struct Case {
        int age;
        bool mayRetire, mustRetire;
    };
    // At 25 the player never retires, at 36 and 40 he must; at 33 either outcome is allowed, so
    // that case checks only that the message code matches what happened.
    for (const Case c : {Case{25, false, false}, Case{33, true, false}, Case{36, true, true}, Case{40, true, true}}) {
        const uint16_t id = AddPlayer(2);
        world.GetPlayer(id)->Person().SetAge(uint8_t(c.age));
        world.GetPlayer(id)->Person().SetContractYears(3);
        ASSERT_TRUE(club.AddPlayerToSquad(id));
        const std::string name = world.GetPlayer(id)->GetName();
        // The bank is reset to 1000 each round, so 750 is always 1000 minus the 250 payment.
        club.SetBankBalance(1000.0);
        // Expenditure builds up across rounds, so the figure is read before the release and
        // compared with itself plus 250.
        const double booked = club.GetAccounts()->GetWeekFigure(kGeneralExpenditure);
        club.ReleasePlayer(id, 250.0);
        EXPECT_EQ(club.FindSlotOfPlayer(id), -1) << c.age;
        EXPECT_EQ(club.GetBankBalance(), 750.0);
        EXPECT_EQ(club.GetAccounts()->GetWeekFigure(kGeneralExpenditure), booked + 250.0);
        ASSERT_FALSE(user.GetInbox().empty());
        const bool retired = world.GetPlayer(id) == nullptr;
        // A player gone from the world means retirement and message 91; otherwise he goes free
        // with message 90.
        EXPECT_EQ(user.GetInbox().back().code, retired ? 91 : 90) << c.age;
        EXPECT_EQ(user.GetInbox().back().text1, name);
        if (c.mustRetire) {
            EXPECT_TRUE(retired) << c.age;
        }
        if (!c.mayRetire) {
            ASSERT_FALSE(retired) << c.age;
            // A player who goes free has his three contract years cut to zero.
            EXPECT_EQ(world.GetPlayer(id)->Person().GetContractYears(), 0);
        }
    }
}

TEST_F(ClubWorld, LineStrengthsAndTheWeakestLine) {
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0)}));
    CClub& club = *world.GetClubList().GetAt(0);
    // The four figures are keeper, defence, midfield and attack, read back through
    // GetPositionFigure(0..3).
    club.SetPositionFigures(50, 40, 45, 60);
    EXPECT_EQ(club.GetLineToStrengthen(), 2);  // the later test that holds wins
    for (int pos : {0, 1, 1, 2, 2, 3}) club.AddPlayerToSquad(AddPlayer(pos));
    SetAbility(club.GetPlayerId(0), 60);
    SetAbility(club.GetPlayerId(1), 40);
    SetAbility(club.GetPlayerId(2), 40);
    // Recomputes the figures from the squad and replaces the ones set above.
    club.ComputeLineStrengths();
    const int keeper = world.GetPlayer(club.GetPlayerId(0))->Football().GetPositionSkill();
    const int defender = world.GetPlayer(club.GetPlayerId(1))->Football().GetPositionSkill();
    EXPECT_EQ(club.GetPositionFigure(0), keeper);
    // The defence figure weighs the keeper's position skill once and the defender's twice,
    // integer-divided by three.
    EXPECT_EQ(club.GetPositionFigure(1), (keeper + 2 * defender) / 3);
    // Injuring the attacker in slot 5 leaves five of the six first-team players available.
    Injure(club.GetPlayerId(5));
    EXPECT_EQ(club.CountInjuredPlayers(), 1);
    EXPECT_EQ(club.CountAvailableInFirstEleven(), 5);
}

// The weakest line is bought for only while it is thinner than a squad
// holds on average: the next weak line serves, or none.
TEST_F(ClubWorld, TheLineToStrengthenPassesOverADeepLine) {
    struct Case {
        std::array<uint8_t, 4> figures;  // keeper, defence, midfield, attack
        std::array<int, 4> men;          // keepers, defenders, midfielders, forwards
        int line;
    } const cases[] = {
        {{60, 50, 55, 40}, {2, 8, 7, 5}, 3},   // attack weakest and thin
        {{60, 50, 55, 40}, {2, 8, 7, 6}, 2},   // six forwards: the midfield
        {{60, 50, 65, 40}, {2, 8, 7, 6}, 1},   // the defence, the one weak line left
        {{60, 50, 65, 40}, {2, 9, 7, 6}, -1},  // every weak line deep: no one bought
        {{40, 50, 55, 60}, {2, 8, 7, 5}, 0},   // nothing below the keeper: a keeper
        {{40, 50, 55, 60}, {3, 8, 7, 5}, -1},  // unless three are there already
    };
    std::vector<ClubFileRecord> records;
    for (size_t i = 0; i < std::size(cases); ++i) records.push_back(Record("Club " + std::to_string(i), 0));
    world.GetClubList().ReadFile(WriteClubs(records));
    // Each case has its own club, so squads from earlier cases never count toward a later case's
    // line.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CClub& club = *world.GetClubList().GetAt(int(i));
        for (int pos = 0; pos < 4; ++pos)
            for (int k = 0; k < c.men[size_t(pos)]; ++k) club.AddPlayerToSquad(AddPlayer(pos));
        club.SetPositionFigures(c.figures[0], c.figures[1], c.figures[2], c.figures[3]);
        EXPECT_EQ(club.GetLineToStrengthen(), c.line) << "case " << i;
    }
}

}  // namespace
}  // namespace clubtest
