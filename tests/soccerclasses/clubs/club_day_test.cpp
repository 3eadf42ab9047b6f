#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class ClubDay : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0)}));
        MakeHuman(Club());
        world.GetUserList().GetAt(0)->SetManagerIndex(Club().GetManager());
    }
    CClub& Club() { return *world.GetClubList().GetAt(0); }
};

// With the loan at the base value there is nothing left to raise: the
// board refuses, and the loan and its term stay as they were.
TEST_F(ClubDay, BoardRefusesARescueLoanPastTheBaseValue) {
    const double v = Club().GetPopularity()->m_BaseValue;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        platform::SeedRandom(seed);
        ScriptedUserPort port;
        Club().SetLoan(v);
        Club().SetWeekOpeningBalance(1000.0);
        Club().SetBankBalance(-10.0);
        Club().ProcessHumanFinances();
        EXPECT_EQ(Club().GetLoan(), v);
        EXPECT_EQ(Club().GetBankBalance(), -10.0);
        EXPECT_TRUE(port.AskedText("the board are not prepared to raise any more"));
        EXPECT_EQ(world.GetUserList().GetAt(0)->GetInbox().back().code, 120);
    }
}

TEST_F(ClubDay, BoardRaisesMoneyForAnOverdrawnClubWithoutALoan) {
    int granted = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        platform::SeedRandom(seed);
        ScriptedUserPort port;
        Club().SetLoan(0.0);
        Club().SetWeekOpeningBalance(1000.0);
        Club().SetBankBalance(-10.0);
        Club().ProcessHumanFinances();
        if (Club().GetLoan() > 0) {
            ++granted;
            EXPECT_GT(Club().GetBankBalance(), -10.0);
            EXPECT_EQ(Club().GetLoanWeeks(), 260);
            // The Financial Director's "we have raised %1" names the sum the
            // board's box names: the loan, raised from nothing.
            const auto raised = world.GetUserList().GetAt(0)->GetInbox().back();
            EXPECT_EQ(raised.code, 121);
            const std::string amount = Club().FormatMoney(Club().GetLoan());
            EXPECT_EQ(raised.text1, amount);
            EXPECT_NE(amount, Club().FormatMoney(Club().GetBankBalance()));
            EXPECT_TRUE(port.AskedText("have arranged a loan of " + amount + " with the bank"));
        }
    }
    EXPECT_GT(granted, 20);  // about four times in five
}

TEST_F(ClubDay, NeverPositiveOpeningBalanceIsNeverRescued) {
    ScriptedUserPort port;
    Club().SetWeekOpeningBalance(0.0);
    Club().SetBankBalance(-500.0);
    Club().ProcessHumanFinances();
    EXPECT_EQ(Club().GetLoan(), 0.0);
}

// A ban is served by matches: the day steps leave a followed club's player
// suspended, Saturdays included. A club of a country played by results alone
// serves it a week at a time, for its own men and a borrowed one, and its
// human manager would hear when it is over.
TEST_F(ClubDay, DayStepsServeBansOnlyWhereTheLeagueIsPlayedByResults) {
    CClub& computer = *world.GetClubList().GetAt(1);
    const uint16_t own = AddPlayer(1), other = AddPlayer(2), borrowed = AddPlayer(3);
    Club().AddPlayerToSquad(own);
    computer.AddPlayerToSquad(other);
    computer.AddPlayerToSquad(borrowed);
    world.GetPlayer(borrowed)->StartLoan(0, 8);
    for (uint16_t id : {own, other, borrowed}) world.GetPlayer(id)->m_Suspension = 2;
    ScriptedUserPort port;
    const struct {
        bool saturday;
        int left;
    } steps[] = {{false, 2}, {true, 1}, {false, 1}, {true, 0}, {true, 0}};
    for (const auto& step : steps) {
        Club().ProcessDay(step.saturday, true);
        computer.ProcessDay(step.saturday, false);
        EXPECT_EQ(world.GetPlayer(own)->m_Suspension, 2);
        for (uint16_t id : {other, borrowed}) EXPECT_EQ(world.GetPlayer(id)->m_Suspension, step.left) << id;
    }
    for (const auto& m : world.GetUserList().GetAt(0)->GetInbox()) EXPECT_NE(m.code, 162);
}

// A computer club one man above the floor, one of its men borrowed from
// the human club: when his loan ends in the week's step the club is at the
// floor and looks to buy that same week (its search, with the account
// overdrawn, first takes a loan); while he stays it does not.
struct LoanEndCase {
    int loanWeeks;
    bool leavesAndSearches;
};
class ClubWeekLoanEnd : public ClubDay, public ::testing::WithParamInterface<LoanEndCase> {};

TEST_P(ClubWeekLoanEnd, AComputerClubLooksToBuyInTheWeekABorrowedManLeaves) {
    CClub& computer = *world.GetClubList().GetAt(1);
    // Every line at its minimum with the club's own men, so that no line
    // is short when the borrowed defender goes.
    for (int pos : {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}) computer.AddPlayerToSquad(AddPlayer(pos));
    const uint16_t lent = AddPlayer(1);
    Club().AddPlayerToSquad(lent);
    Club().LoanOutPlayer(lent);
    computer.LoanInPlayer(lent);
    world.GetPlayer(lent)->StartLoan(0, GetParam().loanWeeks);
    ASSERT_EQ(computer.CountAvailablePlayers(), market::kSquadFloor + 1);
    // The defence, weaker than the keeper and short of its depth, is the
    // line a search would strengthen.
    computer.SetPositionFigures(60, 40, 60, 60);
    computer.SetBankBalance(-1000.0);
    ScriptedUserPort port;
    computer.ProcessWeekSquad(true);
    EXPECT_EQ(computer.FindSlotOfPlayer(lent) < 0, GetParam().leavesAndSearches);
    EXPECT_EQ(computer.GetLoan() > 0.0, GetParam().leavesAndSearches);
}

INSTANTIATE_TEST_SUITE_P(LoanWeeks, ClubWeekLoanEnd, ::testing::Values(LoanEndCase{1, true}, LoanEndCase{5, false}));

// A computer club ends its day at its listing limits, reckoned on its men
// as their day left them: a defender whose injury ends today makes up the
// defence (and the floor), so the listed defender stays listed; while the
// injury lasts the club is short and takes him off the list, his weeks on
// it too, even when only those were left of his listing.
TEST_F(ClubDay, ListingLimitsCountTheMenAsTheirDayEnds) {
    const struct {
        uint8_t injuryDaysLeft;
        double askingPrice;
        bool staysListed;
    } cases[] = {{1, 0.0, true}, {5, 0.0, false}, {5, -1.0, false}};
    CClub& computer = *world.GetClubList().GetAt(1);
    computer.HireNewEmployee(CBasicEmployee::kHeadCoach);
    for (int pos : {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}) computer.AddPlayerToSquad(AddPlayer(pos));
    const uint16_t injured = AddPlayer(1), listed = AddPlayer(1);
    computer.AddPlayerToSquad(injured);
    computer.AddPlayerToSquad(listed);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.injuryDaysLeft) << " " << c.askingPrice);
        Injure(injured);
        world.GetInjuryList().GetAt(world.GetPlayer(injured)->m_Injury)->m_TimeLeft = c.injuryDaysLeft;
        // Listed free or not at all: his day draws nothing, and only the
        // limits touch him.
        world.GetPlayer(listed)->m_AskingPrice = c.askingPrice;
        world.GetPlayer(listed)->m_WeeksListed = 3;
        ASSERT_EQ(computer.CountAvailablePlayers(), market::kSquadFloor - 1);
        platform::SeedRandom(7);
        ScriptedUserPort port;
        computer.ProcessDay(false, true);
        EXPECT_EQ(world.GetPlayer(injured)->m_Injury < 0, c.injuryDaysLeft == 1);
        EXPECT_EQ(world.GetPlayer(listed)->m_WeeksListed, c.staysListed ? 3 : 0);
        EXPECT_EQ(world.GetPlayer(listed)->m_AskingPrice, c.staysListed ? c.askingPrice : -1.0);
        Heal(injured);
    }
}

// A trade of the day that leaves a line short is seen by the day's listing
// limits: a club running away with its league overworks its first keeper,
// and the other keeper, listed, comes off the list.
TEST_F(ClubDay, ListingLimitsSeeTheDaysTrade) {
    CClub& computer = *world.GetClubList().GetAt(1);
    computer.HireNewEmployee(CBasicEmployee::kHeadCoach);
    for (int pos : {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}) computer.AddPlayerToSquad(AddPlayer(pos));
    CPlayer& first = *world.GetPlayer(computer.GetPlayerId(0));
    CPlayer& second = *world.GetPlayer(computer.GetPlayerId(1));
    ASSERT_EQ(first.GetPosition(), 0);
    ASSERT_EQ(second.GetPosition(), 0);
    second.m_AskingPrice = 0.0;
    second.m_WeeksListed = 3;
    // Ten games, thirty points: the board's own review waits, and the club
    // dominates its league.
    CTableData& row = computer.LeagueRow();
    row.m_HomePlayed = row.m_AwayPlayed = 5;
    row.m_Points = 30;
    platform::SeedRandom(3);
    ScriptedUserPort port;
    {
        // The day's trade (1 of 51), no sale (97 of 101), the overworking
        // (0 of 101), its man drawn from slot 0 and a knock that keeps him
        // out (83 of 100).
        platform::ScopedRandomScript script{700, 32000, 0, 0, 27472};
        computer.ProcessDay(false, true);
        EXPECT_EQ(script.Pending(), 0);
    }
    ASSERT_FALSE(IsPlayerAvailable(first));
    EXPECT_EQ(second.m_WeeksListed, 0);
    EXPECT_EQ(second.m_AskingPrice, -1.0);
}

TEST_F(ClubDay, KeeperOrAttackerPickEnds) {
    CClub& other = *world.GetClubList().GetAt(1);
    EXPECT_EQ(other.GetRandomKeeperOrAttacker(), nullptr);  // an empty squad
    for (int i = 0; i < 5; ++i) other.AddPlayerToSquad(AddPlayer(1));
    const CPlayer* p = other.GetRandomKeeperOrAttacker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPosition(), 1);
}

// Computer clubs of a small world run a season of days; after every day no
// player stands twice, no squad passes 30, every slot names a player and
// every balance moved only by what the accounts and loans show.
TEST_F(ClubWorld, ASeasonOfDailyAndWeeklySteps) {
    std::vector<ClubFileRecord> records;
    for (int i = 0; i < 8; ++i) records.push_back(Record("Club " + std::to_string(i), 0, uint8_t(i % 4)));
    world.GetClubList().ReadFile(WriteClubs(records));
    // The clubs' search walks the country's divisions.
    world.GetCountryList().GetAt(1)->AddDivision(0);
    world.GetDivisionList().GetAt(0)->SetClubRange(0, 8);
    CClubList& clubs = world.GetClubList();
    for (int c = 0; c < clubs.GetRealCount(); ++c)
        for (int i = 0; i < 17 + c; ++i) clubs.GetAt(c)->AddPlayerToSquad(AddPlayer(i % 4));
    // Settled players, whom other clubs may approach.
    for (int i = 0; i < world.GetPlayerList().GetSize(); ++i)
        if (CPlayer* p = world.GetPlayer(i)) p->Person().SetWeeksAtClub(20);
    for (CPopularity* p : {world.GetPopularityList().GetAt(0), world.GetPopularityList().GetAt(1),
                           world.GetPopularityList().GetAt(2), world.GetPopularityList().GetAt(3)}) {
        p->m_TransferFigure = 1e9;
        p->m_SpendingFigure = 1.0;
    }
    struct Money {
        double balance, income, spending, loan;
    };
    auto money = [&](const CClub& c) {
        const CAccountsItemList& a = *c.GetAccounts();
        return Money{c.GetBankBalance(), a.GetSeasonFigure(kTransferIncome),
                     a.GetSeasonFigure(kTransferExpenditure) + a.GetSeasonFigure(kGeneralExpenditure), c.GetLoan()};
    };
    // The board's side of the season: two posts fall vacant, three managers
    // look for work, a few clubs keep a coach and the market offers more,
    // one club trails far behind and one player is out on loan.
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        CTableData& row = clubs.GetAt(c)->LeagueRow();
        row.m_HomePlayed = row.m_AwayPlayed = 6;
        row.m_Position = uint8_t(c);
        // Clubs 6 and 7 trail the safe place by far more than nine points.
        row.m_Points = uint8_t(c == 7 ? 5 : c == 6 ? 10 : 40 - 2 * c);
        if (CManager* m = clubs.GetAt(c)->GetManagerObject()) m->Person().SetWeeksAtClub(20);
    }
    clubs.GetAt(0)->ManagerLeaves(1);
    clubs.GetAt(1)->ManagerLeaves(1);
    for (int i = 0; i < 3; ++i) {
        const int m = world.GetManagerList().AddManager(*world.GetCountry(1));
        world.GetManagerList().GetAt(m)->Person().SetCountry(1);
    }
    for (int c = 2; c < 5; ++c) clubs.GetAt(c)->HireNewEmployee(CBasicEmployee::kHeadCoach);
    for (int i = 0; i < 3; ++i) {
        CBasicEmployee coach;
        coach.m_JobKind = CBasicEmployee::kHeadCoach;
        coach.Person().SetSurname("Trainer" + std::to_string(i));
        world.GetCountry(1)->AddAvailableEmployee(coach);
    }
    {
        const uint16_t lent = clubs.GetAt(5)->GetPlayerId(12);
        clubs.GetAt(5)->LoanOutPlayer(lent);
        clubs.GetAt(6)->LoanInPlayer(lent);
        world.GetPlayer(lent)->StartLoan(5, 3);
    }
    int moves = 0, managerChanges = 0;
    std::vector<int32_t> postHolders(size_t(clubs.GetRealCount()), -1);
    for (int day = 0; day < 100; ++day) {
        std::vector<Money> before;
        std::map<uint16_t, int> clubOf;
        for (int c = 0; c < clubs.GetRealCount(); ++c) before.push_back(money(*clubs.GetAt(c)));
        for (int c = 0; c < clubs.GetRealCount(); ++c)
            for (int s = 0; s < kSquadSlots; ++s) clubOf[clubs.GetAt(c)->GetPlayerId(s)] = c;
        clubs.ProcessDay();
        // A search of every club each day keeps transfers coming.
        for (int c = 0; c < clubs.GetRealCount(); ++c) clubs.GetAt(c)->SearchForTransferTarget(day % 4);
        if (day % 2 == 1)
            for (int c = 0; c < clubs.GetRealCount(); ++c) clubs.GetAt(c)->ProcessWeek(true);
        if (day % 7 == 0) Injure(clubs.GetAt(day % 8)->GetPlayerId(0));

        std::set<uint16_t> seen;
        std::set<int32_t> managers;
        int away = 0, borrowed = 0;
        for (int c = 0; c < clubs.GetRealCount(); ++c) {
            const CClub& club = *clubs.GetAt(c);
            // A post is vacant or held by a manager of this club alone.
            EXPECT_GE(club.GetManager(), -1);
            if (club.HasManager()) {
                const CManager* m = club.GetManagerObject();
                ASSERT_NE(m, nullptr) << club.GetName() << " day " << day;
                EXPECT_EQ(m->GetClubIndex(), c) << "day " << day;
                EXPECT_TRUE(managers.insert(club.GetManager()).second) << "day " << day;
            }
            managerChanges += postHolders[size_t(c)] != club.GetManager();
            postHolders[size_t(c)] = club.GetManager();
            away += club.GetPlayersOutsideSlots();
            for (int s = 0; s < kSquadSlots; ++s)
                if (const CPlayer* p = club.PlayerInSlot(s)) borrowed += p->m_LoanClub >= 0;
        }
        EXPECT_EQ(away, borrowed) << "day " << day;
        for (int c = 0; c < clubs.GetRealCount(); ++c) {
            const CClub& club = *clubs.GetAt(c);
            EXPECT_LE(club.GetSquadSize(), uint32_t(kSquadSlots));
            for (int s = 0; s < kSquadSlots; ++s) {
                const uint16_t id = club.GetPlayerId(s);
                if (id == kEmptySlot) continue;
                EXPECT_NE(world.GetPlayer(id), nullptr) << "day " << day;
                EXPECT_TRUE(seen.insert(id).second) << "player " << id << " twice on day " << day;
                if (clubOf.count(id) && clubOf[id] != c) ++moves;
            }
            const Money now = money(club);
            const Money& was = before[size_t(c)];
            EXPECT_NEAR(now.balance - was.balance,
                        (now.income - was.income) - (now.spending - was.spending) + (now.loan - was.loan),
                        1e-3 * std::max(1.0, std::abs(now.balance)))
                << club.GetName() << " day " << day;
        }
    }
    EXPECT_GT(moves, 0);
    // The vacant posts were filled, and the lent player went home.
    EXPECT_GT(managerChanges, 8 + 2);  // the first day's count, two appointments and more
    EXPECT_TRUE(clubs.GetAt(0)->HasManager());
    EXPECT_TRUE(clubs.GetAt(1)->HasManager());
    EXPECT_EQ(clubs.GetAt(5)->GetPlayersOutsideSlots(), 0);
}

}  // namespace
}  // namespace clubtest

