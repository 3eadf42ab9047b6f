/*
 * Exercises a club's money: how a gate is split between the two sides, how the weekly accounts
 * book receipts, wages, security, interest and loan repayments and then empty the receipt records,
 * the loan repayment formula, the board's answers to funds requests, the floor on the transfer
 * budget and the layout of the accounts statement. The fixture reads three clubs from a written
 * club file and uses list positions 0 and 1 as the home and away side of each match.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class ClubMoney : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        list.ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0), Record("Port Ellis", 1)}));
    }
    CClub& Home() { return *list.GetAt(0); }
    CClub& Away() { return *list.GetAt(1); }
    CClubList list;
};

TEST_F(ClubMoney, ReceiptsShareTheGate) {
    // A crowd of 10,000 at 10.0 makes a gate of 100,000: the home side books three quarters
    // (75,000) and the away side one quarter (25,000). The goals come home side first, so the away
    // club's goalsFor is the second figure, 1.
    Home().SetHomeReceipt1(10000, 0, 2, 1, 10.0, 0);
    Away().SetAwayReceipt1(10000, 0, 2, 1, 10.0, 0);
    EXPECT_DOUBLE_EQ(Home().GetReceipt(0).receipts, 75000.0);
    EXPECT_DOUBLE_EQ(Away().GetReceipt(0).receipts, 25000.0);
    EXPECT_EQ(Away().GetReceipt(0).goalsFor, 1);
    EXPECT_EQ(Away().GetReceipt(0).side, CMatchReceipt::kAway);
    EXPECT_EQ(Home().GetLastHomeCrowd(), 10000);

    // For kind 4 the 80,000 gate (8,000 x 10.0) is split evenly, 40,000 to each side.
    Home().SetHomeReceipt2(8000, 4, 0, 0, 10.0, 0);
    Away().SetAwayReceipt2(8000, 4, 0, 0, 10.0, 0);
    EXPECT_DOUBLE_EQ(Home().GetReceipt(1).receipts, 40000.0);
    EXPECT_DOUBLE_EQ(Away().GetReceipt(1).receipts, 40000.0);
    EXPECT_EQ(Home().GetLastHomeCrowd(), 10000);  // kind 4 leaves it

    Home().SetHomeReceipt2(5000, 7, 0, 0, 10.0, 0);
    EXPECT_EQ(Home().GetLastHomeCrowd(), 10000);  // and so does kind 7
    // The refused zero-crowd call must leave receipt 0 exactly as the first match wrote it.
    Home().SetHomeReceipt1(0, 0, 0, 0, 10.0, 0);  // no crowd: refused
    EXPECT_EQ(Home().GetReceipt(0).crowd, 10000);
}

// Saturday's receipt survives the midweek reset and is booked with
// Tuesday's by the weekly accounts, which then empty both records.
TEST_F(ClubMoney, BothReceiptsOfTheWeekAreBooked) {
    // Made human because the weekly accounts do nothing for a computer club, as a later test
    // shows.
    MakeHuman(Home());
    Home().SetHomeReceipt2(12000, 0, 1, 0, 10.0, 0);  // Saturday
    list.StartMidweek();
    EXPECT_FALSE(Home().GetReceipt(1).IsEmpty());
    Home().SetHomeReceipt1(9000, 0, 3, 3, 10.0, 0);  // Tuesday
    Home().ProcessWeeklyAccounts();
    const CAccountsItemList& a = *Home().GetAccounts();
    // (12,000 + 9,000) x 10.0 x 0.75 = 157,500 for the two home gates.
    EXPECT_DOUBLE_EQ(a.GetWeekFigure(kGateReceipts), (12000 + 9000) * 10.0 * 0.75);
    // Security: (crowd + a draw below a tenth of it) x 0.7 for each home match.
    EXPECT_GE(a.GetWeekFigure(kSecurityCharges), (12000 + 9000) * 0.7);
    // Bounds for the two matches: 21,000 x 0.7 = 14,700 up to 23,100 x 0.7 = 16,170.
    EXPECT_LE(a.GetWeekFigure(kSecurityCharges), (12000 + 1200 + 9000 + 900) * 0.7);
    EXPECT_TRUE(Home().GetReceipt(0).IsEmpty());
    EXPECT_TRUE(Home().GetReceipt(1).IsEmpty());
}

// Wages are the sum of the squad's two wages, 300 + 200 = 500; the only match is away, so no
// security is charged.
TEST_F(ClubMoney, WeeklyAccountsMoveTheBalanceByTheBookedNet) {
    MakeHuman(Home());
    Home().SetPlayerId(0, AddPlayer(0, 300.0));
    Home().SetPlayerId(1, AddPlayer(1, 200.0));
    Home().SetAwayReceipt1(6000, 0, 0, 1, 10.0, 0);
    const double before = Home().GetBankBalance();
    Home().ProcessWeeklyAccounts();
    const CAccountsItemList& a = *Home().GetAccounts();
    EXPECT_DOUBLE_EQ(a.GetWeekFigure(kPlayerWages), 500.0);
    EXPECT_DOUBLE_EQ(a.GetWeekFigure(kSecurityCharges), 0.0);  // away only
    EXPECT_DOUBLE_EQ(a.GetWeekFigure(kLoanRepayments), 0.0);   // no loan
    // Interest is a tenth of a percent of the balance before the accounts ran.
    EXPECT_DOUBLE_EQ(a.GetWeekFigure(kBankInterest), before * 0.001);
    EXPECT_DOUBLE_EQ(Home().GetWeekOpeningBalance(), before);
    double income[6], spending[11];
    a.GetWeekIncome(income);
    a.GetWeekExpenditure(spending);
    // The booked net is all six income categories less all eleven expenditure categories of the
    // week.
    double booked = 0;
    for (double v : income) booked += v;
    for (double v : spending) booked -= v;
    // Only the rare windfall of the running costs is booked in no category.
    const double unbooked = Home().GetBankBalance() - before - booked;
    EXPECT_GE(unbooked, -1e-6);
    if (unbooked > 1e-6) {
        EXPECT_GE(unbooked, 2 * a.GetWeekFigure(kRunningCosts) - 1e-6);
    }
    // The week's net covers any unbooked windfall too, since it is compared with the whole change
    // in balance.
    EXPECT_NEAR(Home().GetWeekNet(), Home().GetBankBalance() - before, 1e-6);
}

// A computer club's accounts leave the balance alone and do not empty the receipt records.
TEST_F(ClubMoney, ComputerClubsHaveNoWeeklyAccounts) {
    Home().SetHomeReceipt1(9000, 0, 3, 3, 10.0, 0);
    const double before = Home().GetBankBalance();
    Home().ProcessWeeklyAccounts();
    EXPECT_EQ(Home().GetBankBalance(), before);
    EXPECT_FALSE(Home().GetReceipt(0).IsEmpty());
}

TEST_F(ClubMoney, LoanIsRepaidWeekByWeek) {
    MakeHuman(Home());
    // A one-year loan runs 52 weeks, and one weekly run takes one week off and books exactly one
    // repayment.
    Home().TakeLoan(52000.0, 1);
    EXPECT_EQ(Home().GetLoanWeeks(), 52);
    EXPECT_GT(Home().GetWeeklyRepayment(), 1000.0);
    Home().ProcessWeeklyAccounts();
    EXPECT_EQ(Home().GetLoanWeeks(), 51);
    EXPECT_DOUBLE_EQ(Home().GetAccounts()->GetWeekFigure(kLoanRepayments), Home().GetWeeklyRepayment());
    EXPECT_LT(Home().GetLoan(), 52000.0);
}

// The weekly payment repays the whole loan at 20 % a year, compounded
// weekly at the rate that makes 20 % over the year: with p = 1.2^(1/52),
// payment = (p - 1) x 1.2^y x loan / (1.2^y - 1). One year of 52,000:
// (p - 1) x 312,000 = 1,095.85; five years of 10,000: 58.72. A second loan
// is added to the first and the whole is repaid over the new term.
TEST_F(ClubMoney, LoanRepaymentByTheGamesFormula) {
    const struct {
        double first, second;
        int years;
        double weekly;
    } cases[] = {{52000.0, 0.0, 1, 1095.85}, {10000.0, 0.0, 5, 58.72}, {4000.0, 6000.0, 1, 210.74},
                 {100000.0, 0.0, 3, 833.70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + c.second);
        // Loan and balance are reset for each case so that only that case's loans count.
        Home().SetLoan(0.0);
        Home().SetBankBalance(500.0);
        Home().TakeLoan(c.first, c.years);
        // The third case adds 6,000 to 4,000 over one year, which the formula repays as a 10,000
        // loan: 210.74 a week.
        if (c.second > 0) Home().TakeLoan(c.second, c.years);
        EXPECT_NEAR(Home().GetWeeklyRepayment(), c.weekly, 0.005);
        EXPECT_EQ(Home().GetLoan(), c.first + c.second);
        // The loan money is paid straight into the bank balance.
        EXPECT_EQ(Home().GetBankBalance(), 500.0 + c.first + c.second);
        EXPECT_EQ(Home().GetLoanWeeks(), c.years * 52);
    }
}

TEST_F(ClubMoney, FundsRequests) {
    Home().SetBankBalance(-1.0);
    // An overdrawn club gets the same answer whatever it asks for.
    EXPECT_EQ(Home().RequestFunds(1.0, 5), 100u);
    EXPECT_EQ(Home().RequestFunds(1e9, 5), 100u);

    Home().SetBankBalance(1000000.0);
    Home().SetBudgetPercentage(50.0);
    // The room a request is measured against is the popularity row's base value.
    const double room = Home().GetPopularity()->m_BaseValue;
    // A request needing more than the room under the base value changes nothing.
    EXPECT_EQ(Home().RequestFunds(room * 10, 5), 32914u);
    EXPECT_EQ(Home().GetLoan(), 0.0);
    EXPECT_EQ(Home().GetBankBalance(), 1000000.0);

    // Within the balance: the board either grants, raises or refuses.
    for (int seed = 0; seed < 20; ++seed) {
        platform::SeedRandom(uint32_t(seed));
        // The percentage is reset on each pass so that a raise on one seed does not carry over to
        // the next.
        Home().SetBudgetPercentage(50.0);
        const uint32_t answer = Home().RequestFunds(100000.0, 5);
        EXPECT_TRUE(answer == 32924u || answer == 32925u || answer == 32926u) << answer;
        // Answer 32924 comes with the budget percentage raised by ten points, and 32926 with it
        // unchanged.
        if (answer == 32924u) {
            EXPECT_DOUBLE_EQ(Home().GetBudgetPercentage(), 60.0);
        }
        if (answer == 32926u) {
            EXPECT_DOUBLE_EQ(Home().GetBudgetPercentage(), 50.0);
        }
    }
}

TEST_F(ClubMoney, TransferBudgetIsNeverNegative) {
    Home().SetBudgetPercentage(40.0);
    Home().SetBankBalance(1000.0);
    // The budget is the balance times the percentage: 1,000 x 40 % = 400, and a negative balance
    // gives 0.
    EXPECT_DOUBLE_EQ(Home().GetTransferBudget(), 400.0);
    Home().SetBankBalance(-1000.0);
    EXPECT_DOUBLE_EQ(Home().GetTransferBudget(), 0.0);
}

TEST_F(ClubMoney, StatementOfAClubThatBookedNothing) {
    const auto rows = Home().GetAccounts()->GetStatement(false, [](double v) { return v; });
    // Six income rows, two rows, eleven expenditure rows, two rows and the profit row, 22 in all;
    // row 6 follows the six income rows directly.
    ASSERT_EQ(rows.size(), 6u + 2 + 11 + 2 + 1);
    EXPECT_EQ(rows[6].name, "Total Income");
    EXPECT_EQ(rows[6].income, "0");
    EXPECT_EQ(rows.back().name, "Profit / Loss");
    EXPECT_EQ(rows.back().income, "0");
    EXPECT_EQ(rows.back().colour, 65535u);
    // Booking 700 of wages with no income moves the profit row into the expenditure column as -700
    // and gives it a different colour from the zero case.
    Home().Book(kPlayerWages, 700.0);
    const auto loss = Home().GetAccounts()->GetStatement(false, [](double v) { return v; });
    EXPECT_EQ(loss.back().expenditure, "-700");
    EXPECT_EQ(loss.back().colour, 255u);
}

TEST_F(ClubMoney, AccountsCategoriesAndIncomeFlags) {
    const CAccountsItemList& a = *Home().GetAccounts();
    EXPECT_EQ(a.CountIncomeItems(), 6);
    EXPECT_EQ(a.CountExpenditureItems(), 11);
    EXPECT_EQ(a.GetIncomeItemName(5), 945u);
    EXPECT_EQ(a.GetExpenditureItemName(10), 748u);
    // A figure booked between two midweek starts is cleared from the week by the second start but
    // stays in the season.
    list.StartMidweek();
    Home().Book(kSponsorship, 10.0);
    list.StartMidweek();
    EXPECT_EQ(a.GetWeekFigure(kSponsorship), 0.0);
    EXPECT_EQ(a.GetSeasonFigure(kSponsorship), 10.0);
}

}  // namespace
}  // namespace clubtest
