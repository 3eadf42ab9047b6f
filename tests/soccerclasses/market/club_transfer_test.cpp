/*
 * Exercises club transfers on the three-club world that the Transfers fixture builds: completing
 * sales and booking their money, sell-on clauses and their texts, free agents and full squads, the
 * bid box and negotiation screen a user seller sees, the computer's sell-on demands and fees, and
 * when a club wants a player or refuses to sell. Each test reads its outcome through squad slots,
 * bank balances, week figures, records and transfer histories. A ScriptedUserPort is created
 * before the calls whose prompts it answers, and it records what was asked. Tests that depend on
 * random draws seed or set the generator first, so their draws repeat.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Fixture shared by every test here: club 0 sells, club 1 buys, and club 2 is the third party
// (sell-on holder, wanting club or small squad).
class Transfers : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // All three records take 0 as their second argument; each club then gets 22 new players
        // whose positions cycle 0 to 3, giving 6, 6, 5 and 5 of each.
        L().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0), Record("Lowbridge", 0)}));
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 22; ++i) L().GetAt(c)->AddPlayerToSquad(AddPlayer(i % 4));
    }
    CClub& Seller() { return *L().GetAt(0); }
    CClub& Buyer() { return *L().GetAt(1); }
    CClubList& L() { return world.GetClubList(); }
};

TEST_F(Transfers, CompletedTransferMovesThePlayerAndTheMoney) {
    // The player is tracked by id, not by slot, because he changes clubs.
    const uint16_t id = Seller().GetPlayerId(5);
    Seller().SetBankBalance(0);
    Buyer().SetBankBalance(5000000);
    CContractOffer offer;
    Seller().CompleteTransfer(id, *world.GetPlayer(id), 1000000.0, Buyer(), offer, false);
    EXPECT_EQ(SlotsHolding(id), 1);
    EXPECT_GE(Buyer().FindSlotOfPlayer(id), 0);
    EXPECT_LT(Seller().FindSlotOfPlayer(id), 0);
    // The seller starts at 0 and is credited 670,000 of the 1,000,000 fee, that is 67%; the same
    // figure is booked as this week's transfer income.
    EXPECT_DOUBLE_EQ(Seller().GetBankBalance(), 670000.0);
    EXPECT_DOUBLE_EQ(Seller().GetAccounts()->GetWeekFigure(kTransferIncome), 670000.0);
    // The buyer pays the fee plus the default offer's signing-on fee and relocation, yet only the
    // fee shows in transfer expenditure.
    EXPECT_DOUBLE_EQ(Buyer().GetBankBalance(), 5000000 - 1000000.0 - offer.m_SigningOnFee - offer.m_Relocation);
    EXPECT_DOUBLE_EQ(Buyer().GetAccounts()->GetWeekFigure(kTransferExpenditure), 1000000.0);
    // With no earlier transfers, this fee becomes both clubs' record.
    EXPECT_EQ(Buyer().Records().GetRecordFeePaid(), 1000000.0);
    EXPECT_EQ(Seller().Records().GetRecordFeeReceived(), 1000000.0);
    // The logs name the club he left and the club he joined.
    const CTransferHistory& out = *Seller().TransferHistory(1).GetAt(0);
    EXPECT_EQ(out.m_FromClub, "Harwick Albion");
    EXPECT_EQ(out.m_ToClub, "Harwick Town");
    EXPECT_EQ(out.m_PlayerIndex, id);
    // Index 1 above read the seller's outgoing log and index 0 here reads the buyer's incoming
    // one; both lines carry the same two club names.
    const CTransferHistory& in = *Buyer().TransferHistory(0).GetAt(0);
    EXPECT_EQ(in.m_FromClub, "Harwick Albion");
    EXPECT_EQ(in.m_ToClub, "Harwick Town");
}

TEST_F(Transfers, SellOnClauseHolderGetsItsShareAndTheClauseGoes) {
    const uint16_t id = Seller().GetPlayerId(3);
    CClub& holder = *L().GetAt(2);
    holder.SetBankBalance(0);
    // The assertion below expects club 2 to get a share of 20% of the fee, 200,000.
    world.GetContractClauseList().Add(id, 20, 2);
    CContractOffer offer;
    Seller().CompleteTransfer(id, *world.GetPlayer(id), 1000000.0, Buyer(), offer, false);
    // The holder receives 67% of its 200,000 share, 134,000, the same cut the seller took from its
    // fee.
    EXPECT_DOUBLE_EQ(holder.GetBankBalance(), 0.67 * 200000.0);
    // Completing the sale removes the clause, so Find returns null.
    EXPECT_EQ(world.GetContractClauseList().Find(id), nullptr);
}

// The holder's and the seller's texts name what reaches the holder's bank,
// not the whole share.
TEST_F(Transfers, SellOnTextsNameTheMoneyReceived) {
    const uint16_t id = Seller().GetPlayerId(3);
    CClub& holder = *L().GetAt(2);
    // Both the holder and the seller are users, so each is shown a text box.
    MakeUser(holder, 0);
    MakeUser(Seller(), 1);
    world.GetContractClauseList().Add(id, 20, 2);
    ScriptedUserPort port;
    CContractOffer offer;
    Seller().CompleteTransfer(id, *world.GetPlayer(id), 1000000.0, Buyer(), offer, false);
    const std::string received = holder.FormatMoney(0.67 * 200000.0);
    EXPECT_TRUE(port.AskedText("and you have received " + received)) << "the holder's box";
    EXPECT_TRUE(port.AskedText("have received " + received + " from the sale of")) << "the seller's box";
    // The gross 200,000 share appears in no text.
    EXPECT_FALSE(port.AskedText(holder.FormatMoney(200000.0)));
}

TEST_F(Transfers, FreeTransferBooksNothing) {
    const uint16_t id = Seller().GetPlayerId(7);
    const double before = Seller().GetBankBalance();
    CContractOffer offer;
    // With the free-transfer flag set and a fee of 0, the seller's balance and income stay
    // unchanged, yet the player still moves.
    Seller().CompleteTransfer(id, *world.GetPlayer(id), 0.0, Buyer(), offer, true);
    EXPECT_EQ(Seller().GetBankBalance(), before);
    EXPECT_EQ(Seller().GetAccounts()->GetWeekFigure(kTransferIncome), 0.0);
    // The player sits in exactly one squad: moved, not copied.
    EXPECT_EQ(SlotsHolding(id), 1);
}

// A club whose squad is full takes no one, not even a free agent.
TEST_F(Transfers, FullSquadApproachesNoOne) {
    while (Buyer().GetSquadSize() < kSquadSlots) Buyer().AddPlayerToSquad(AddPlayer(2));
    const uint16_t id = Seller().GetPlayerId(4);
    world.GetPlayer(id)->Person().SetContractYears(0);  // a free agent
    // The approach fails and leaves the player at the seller.
    EXPECT_FALSE(Buyer().ApproachForPlayer(id, 0));
    EXPECT_GE(Seller().FindSlotOfPlayer(id), 0);
    EXPECT_EQ(Buyer().GetSquadSize(), uint32_t(kSquadSlots));
}

TEST_F(Transfers, FreeAgentMovesAtOnce) {
    const uint16_t id = Seller().GetPlayerId(4);
    world.GetPlayer(id)->Person().SetContractYears(0);
    world.GetPlayer(id)->Person().SetWeeksAtClub(20);
    // With no contract years left, the approach succeeds at once.
    EXPECT_TRUE(Buyer().ApproachForPlayer(id, 0));
    EXPECT_GE(Buyer().FindSlotOfPlayer(id), 0);
    EXPECT_EQ(SlotsHolding(id), 1);
}

// The bid box's buttons answer as their labels say.
TEST_F(Transfers, BidBoxButtonsAnswerAsLabelled) {
    MakeUser(Seller(), 0);
    const uint16_t id = Seller().GetPlayerId(6);
    // The answer code that pressing each of the box's four buttons returns, by button index; the
    // test finds a label's index and replies with the matching code.
    const int kAnswers[4] = {6, 7, 2, 9};
    struct Case {
        const char* label;
        bool accepted;
    };
    for (const Case& c : {Case{"Accept Offer", true}, Case{"Reject Offer", false}}) {
        ScriptedUserPort port;
        // Find the button first, then answer as pressing it would.
        port.AnswerNext(2);  // "Player Info." opens the person screen and asks again
        // This call only serves to capture the box and its buttons; its result is ignored.
        const bool first = Seller().MakeBid(*world.GetPlayer(id), 500000.0, Buyer(), 0);
        (void)first;
        ASSERT_GE(port.Boxes().size(), 2u);
        const auto& buttons = port.Boxes()[0].buttons;
        ASSERT_EQ(buttons.size(), 4u);
        // The first screen recorded is screen 60.
        EXPECT_EQ(port.Screens().at(0).screen, 60);
        int index = -1;
        for (int b = 0; b < 4; ++b)
            if (buttons[size_t(b)] == c.label) index = b;
        ASSERT_GE(index, 0) << c.label;
        // A fresh port answers the second call with the code of the button that was found.
        ScriptedUserPort again;
        again.AnswerNext(kAnswers[index]);
        EXPECT_EQ(Seller().MakeBid(*world.GetPlayer(id), 500000.0, Buyer(), 0), c.accepted) << c.label;
    }
    // Escape gives the box's second answer: the bid is rejected.
    ScriptedUserPort escape;
    escape.AnswerNext(7);
    EXPECT_FALSE(Seller().MakeBid(*world.GetPlayer(id), 500000.0, Buyer(), 0));
    // Code 7 is the second button, whose label is Reject Offer.
    EXPECT_EQ(escape.Boxes()[0].buttons[1], "Reject Offer");
}

TEST_F(Transfers, NegotiationScreenDecidesANegotiatedBid) {
    MakeUser(Seller(), 1);
    const uint16_t id = Seller().GetPlayerId(6);
    ScriptedUserPort port;
    // Code 9 is the fourth button's; with a 10% sell-on in the bid, screen 23 follows, is answered
    // with 1, and the bid is accepted.
    port.AnswerNext(9);
    port.AnswerScreen(23, 1);
    EXPECT_TRUE(Seller().MakeBid(*world.GetPlayer(id), 500000.0, Buyer(), 10));
    EXPECT_EQ(port.Screens().back().screen, 23);
    EXPECT_NE(port.Boxes()[0].text.find("10% sell on clause"), std::string::npos);
}

// The sell-on table's ten entries hold even on the generator's top draw.
TEST_F(Transfers, SellOnDemandStaysInItsTable) {
    const CPlayer& p = *world.GetPlayer(Seller().GetPlayerId(1));
    platform::SetRandomState(4028364353u);  // the next draw is 32767
    // The top draw gives the largest entry, 20; every later demand must be 5, 10, 15 or 20.
    EXPECT_EQ(Seller().GetSellOnDemand(p, true), 20);
    for (int i = 0; i < 200; ++i) {
        const int d = Seller().GetSellOnDemand(p, true);
        EXPECT_TRUE(d == 5 || d == 10 || d == 15 || d == 20) << d;
    }
    MakeHuman(Seller());
    // Once the seller is human, the call with false demands nothing.
    EXPECT_EQ(Seller().GetSellOnDemand(p, false), 0);
}

// A computer seller asks a sell-on share of the young seldom and of the
// settled always: the share of demands by age follows the age chance rows.
TEST_F(Transfers, SellOnDemandsByAgeFollowTheAgeChance) {
    CPlayer& p = *world.GetPlayer(Seller().GetPlayerId(1));
    struct Case {
        int age;
        double share;  // the mean of the age's row of chances
    };
    for (const Case c : {Case{17, 0.355}, Case{20, 0.235}, Case{22, 0.13}, Case{24, 0.05}, Case{26, 0.015},
                         Case{27, 1.0}, Case{33, 1.0}}) {
        p.Person().SetAge(uint8_t(c.age));
        // Seeding by age makes each row's 4000 draws repeat, and the demand rate must fall within
        // 0.03 of the row's mean.
        platform::SeedRandom(uint32_t(c.age));
        constexpr int kDraws = 4000;
        int demands = 0;
        // Counts the calls that return a positive share.
        for (int i = 0; i < kDraws; ++i) demands += Seller().GetSellOnDemand(p, false) > 0;
        EXPECT_NEAR(double(demands) / kDraws, c.share, 0.03) << "age " << c.age;
    }
}

// A computer buyer pays the fee the fee rules give: the contract's last
// year takes a tenth off, and a listed man costs about his price.
TEST_F(Transfers, AComputerBuyerPaysTheFeeTheRulesGive) {
    const CCountry& country = *Buyer().GetCountry();
    // Adds a position-1 man with the given contract years and 20 weeks at the club to the seller's
    // squad.
    auto newDefender = [&](int years) {
        const uint16_t id = AddPlayer(1);
        world.GetPlayer(id)->Person().SetContractYears(uint8_t(years));
        world.GetPlayer(id)->Person().SetWeeksAtClub(20);
        Seller().AddPlayerToSquad(id);
        return id;
    };
    // The fee paid, or -1 when the seller refused (he then leaves the squad).
    auto approach = [&](uint16_t id, uint32_t seed) {
        // Expenditure before the approach; the fee paid is the rise after it.
        const double spent = Buyer().GetAccounts()->GetWeekFigure(kTransferExpenditure);
        platform::SeedRandom(seed);
        const bool bought = Buyer().ApproachForPlayer(id, 0);
        // The man leaves whichever squad holds him, so the loop never fills a squad.
        const int slot = bought ? Buyer().FindSlotOfPlayer(id) : Seller().FindSlotOfPlayer(id);
        (bought ? Buyer() : Seller()).RemoveFromSquad(slot);
        return bought ? Buyer().GetAccounts()->GetWeekFigure(kTransferExpenditure) - spent : -1.0;
    };
    int compared = 0, listedSales = 0;
    // Stops once there are 5 comparisons and 5 listed sales, or at seed 199; the closing checks
    // fail if either count stays under 5.
    for (uint32_t seed = 1; seed < 200 && (compared < 5 || listedSales < 5); ++seed) {
        // The same draw prices both men; only their contracts differ.
        const double lastYear = approach(newDefender(1), seed), settled = approach(newDefender(3), seed);
        if (lastYear > 0 && settled > 0) {
            // Under the same seed, a one-year contract costs 0.9 of a three-year one, within 0.04:
            // a settled fee of 500,000 gives about 450,000.
            EXPECT_NEAR(lastYear / settled, 0.9, 0.04) << seed;
            ++compared;
        }
        const uint16_t listed = newDefender(3);
        // The asking price is a third of the computed fee, rounded down; the fee paid must land
        // between 85% and 115% of it.
        const double price = std::floor(world.GetPlayer(listed)->GetTransferFee(country) / 3.0);
        world.GetPlayer(listed)->m_AskingPrice = price;
        const double paid = approach(listed, seed);
        if (paid > 0) {
            EXPECT_GE(paid, 0.85 * price) << seed;
            EXPECT_LE(paid, 1.15 * price) << seed;
            ++listedSales;
        }
    }
    EXPECT_GE(compared, 5);
    EXPECT_GE(listedSales, 5);
}

TEST_F(Transfers, WantsPlayerComparesWithTheAverageOfHisPosition) {
    CClub& club = *L().GetAt(2);
    for (int s = 0; s < kSquadSlots; ++s) {
        const uint16_t id = club.GetPlayerId(s);
        // Every position-1 man at club 2 gets ability 70, so that position's average is 70.
        if (id != kEmptySlot && world.GetPlayer(id)->GetPosition() == 1) SetAbility(id, 70);
    }
    club.SetBankBalance(1e9);
    const uint16_t weaker = AddPlayer(1);
    SetAbility(weaker, 69);
    // Ability 69 is below the average and refused; 70 equals it and is wanted; with a balance of
    // 100 against a 1,000 fee he is refused again.
    EXPECT_FALSE(club.WantsPlayer(*world.GetPlayer(weaker), 1000.0));
    SetAbility(weaker, 70);
    EXPECT_TRUE(club.WantsPlayer(*world.GetPlayer(weaker), 1000.0));
    club.SetBankBalance(100.0);
    EXPECT_FALSE(club.WantsPlayer(*world.GetPlayer(weaker), 1000.0));
}

TEST_F(Transfers, ComputerSellerKeepsTooSmallASquad) {
    CClub& small = *L().GetAt(2);
    while (small.CountAvailablePlayers() >= 18) small.RemoveFromSquad(0);
    const uint16_t id = small.GetPlayerId(1);
    // Even a bid of 1,000,000,000 is refused, because the squad is too small.
    EXPECT_FALSE(small.MakeBid(*world.GetPlayer(id), 1e9, Buyer(), 0));
}

}  // namespace
}  // namespace clubtest
