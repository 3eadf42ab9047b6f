/*
 * Tests how clubs answer first and revised bids and loan requests, and how computer clubs go after
 * a human club's players. The Bids fixture loads three clubs and gives each 22 fit players, 20
 * weeks at the club, three-year contracts and a balance of 50,000,000. The player under test is
 * slot 13 of the first club. Human answers go through ScriptedUserPort, which returns preset
 * answers and records each box it shows. Many tests reseed platform random and check shares over
 * many tries, because single answers depend on draws. Said reduces every answer to accepted,
 * quiet, or the refusal text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class Bids : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        L().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0), Record("Lowbridge", 0)}));
        world.GetCountryList().GetAt(1)->AddDivision(0);
        world.GetCountryList().GetAt(2)->AddDivision(1);
        world.GetDivisionList().GetAt(0)->SetClubRange(0, 3);
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 22; ++i) {
                // Positions cycle with i % 4, so positions 0 and 1 get six players and positions 2
                // and 3 get five.
                const uint16_t id = AddPlayer(i % 4);
                world.GetPlayer(id)->Person().SetWeeksAtClub(20);
                world.GetPlayer(id)->Person().SetContractYears(3);
                L().GetAt(c)->AddPlayerToSquad(id);
            }
            L().GetAt(c)->SetBankBalance(50000000.0);
        }
        // Slot 13 holds position 13 % 4 = 1, the position that the position guard thins from six
        // to five.
        id = Seller().GetPlayerId(13);  // a defender
    }
    CClub& Seller() { return *L().GetAt(0); }
    CClub& Buyer() { return *L().GetAt(1); }
    CClubList& L() { return world.GetClubList(); }
    CPlayer& P() { return *world.GetPlayer(id); }
    // Injures available players of a position (any for -1) until `left` remain.
    void InjureUntil(CClub& club, int position, int left) {
        for (int s = 0; s < kSquadSlots; ++s) {
            const CPlayer* p = club.PlayerInSlot(s);
            if (!p || (position >= 0 && p->GetPosition() != position) || p->IsInjured()) continue;
            const int now = position >= 0 ? club.CountAvailableInPosition(position) : club.CountAvailablePlayers();
            if (now <= left) return;
            Injure(club.GetPlayerId(s));
        }
    }
    // GetTransferFee varies from call to call, so the highest of 200 draws is taken. The tests bid
    // ten times this to be far above any fee.
    double UpperFee() {
        double high = 0;
        for (int i = 0; i < 200; ++i) high = std::max(high, P().GetTransferFee(*Seller().GetCountry()));
        return high;
    }
    uint16_t id = 0;
};

// An answer as the tests read it: accepted, refused quietly, or the refusal's text.
constexpr const char* kAccepted = "accepted";
constexpr const char* kQuiet = "refused quietly";
// Acceptance is checked before quietness. Only an answer that is neither is turned into its text.
std::string Said(const market::DealAnswer& a) { return a.IsAccepted() ? kAccepted : a.IsQuiet() ? kQuiet : a.text; }

// offered and asked are the sell-on percentages of the bid and of the seller's demand, both 0
// unless a test passes them.
std::string FirstBid(CClub& seller, CPlayer& p, double bid, CClub& buyer, uint8_t offered = 0, uint8_t asked = 0) {
    return Said(seller.EvaluateFirstBid(&p, bid, offered, asked, buyer, 0.0));
}

// A human seller decides in a yes/no box; his refusal is text 1178.
TEST_F(Bids, HumanSellerAnswersInABox) {
    MakeUser(Seller(), 0);
    struct Case {
        double bid;
        int answer;
        const char* asked;
        const char* result;
    };
    // Every bid offers a 10% sell-on (see the call below). Each case checks one fragment of the
    // box text: the bid phrase, the clause, or the free-transfer phrase for a zero bid.
    const Case cases[] = {
        {750000.0, kAnswerYes, "have put in a bid of", kAccepted},
        {750000.0, kAnswerNo, "and 10% sell on clause", "Harwick Albion have refused you offer."},
        {0.0, kAnswerYes, "on a free transfer", kAccepted},
    };
    for (const Case& c : cases) {
        // A fresh port per case means Boxes() holds only this bid's box, so the size check of one
        // is exact.
        ScriptedUserPort port;
        port.AnswerNext(c.answer);
        EXPECT_EQ(Said(Seller().EvaluateFirstBid(&P(), c.bid, 10, 0, Buyer(), 0.0)), c.result) << c.asked;
        ASSERT_EQ(port.Boxes().size(), 1u);
        EXPECT_EQ(port.Boxes()[0].type, kBoxYesNo | kBoxEnterDeclines) << "Enter never sells him";
        EXPECT_EQ(port.Boxes()[0].picture, Seller().FindWorldIndex(P()));
        EXPECT_EQ(port.Boxes()[0].person, &P().Person()) << "the box shows the player's face";
        EXPECT_TRUE(port.AskedText(c.asked)) << port.Boxes()[0].text;
    }
}

// The first bid's squad guards; a revised bid in the same talks skips them.
class BidGuards : public Bids, public ::testing::WithParamInterface<size_t> {
public:
    struct Case {
        const char* what;
        std::function<void(BidGuards&)> arrange;
    };
    // Kept in a static vector so the instantiation below can size its range from it. Each arrange
    // sets up exactly one of the guards: weeks at the club cut to 3, the squad cut to 18
    // available, or position 1 cut to five.
    static const std::vector<Case>& Cases() {
        static const std::vector<Case> cases = {
            {"unwilling", [](BidGuards& t) { t.P().Person().SetWeeksAtClub(3); }},
            {"18 available", [](BidGuards& t) { t.InjureUntil(t.Seller(), -1, 18); }},
            {"position at its minimum", [](BidGuards& t) { t.InjureUntil(t.Seller(), 1, 5); }},
        };
        return cases;
    }
};

TEST_P(BidGuards, FirstBidGuardsThatARevisedBidSkips) {
    const Case& c = Cases().at(GetParam());
    c.arrange(*this);
    ASSERT_FALSE(P().IsInjured());
    const double huge = UpperFee() * 10;
    EXPECT_EQ(FirstBid(Seller(), P(), huge, Buyer()), kQuiet) << c.what;
    // A revised bid is still a draw, so acceptance is counted over 50 tries. More than 35 shows
    // the guard that silenced the first bid is not applied.
    int accepted = 0;
    for (int i = 0; i < 50; ++i)
        accepted += Seller().EvaluateRevisedBid(&P(), huge, 0, 0, Buyer(), 0.0).IsAccepted();
    EXPECT_GT(accepted, 35) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BidGuards, ::testing::Range(size_t(0), BidGuards::Cases().size()));

TEST_F(Bids, ListedPlayerGoesForHisPrice) {
    P().m_AskingPrice = 400000.0;
    // With a human buyer, the refusal comes as text and not quietly.
    MakeUser(Buyer(), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(FirstBid(Seller(), P(), 400000.0, Buyer()), kAccepted);
    // Far below the price and the seller's floor: refused with text 67.
    EXPECT_EQ(FirstBid(Seller(), P(), 1000.0, Buyer()), "Harwick Albion will not sell " + P().GetName() +
                                                                " for that price and want more money.");
}

TEST_F(Bids, FreeTransferForAnUnlistedPlayerIsRefused) {
    // A computer buyer's free bid is refused quietly, and the same bid from a human buyer gets a
    // worded refusal, so the buyer decides the form of the answer.
    EXPECT_EQ(FirstBid(Seller(), P(), 0.0, Buyer()), kQuiet);
    MakeUser(Buyer(), 1);
    EXPECT_EQ(FirstBid(Seller(), P(), 0.0, Buyer()),
              "Your bid has been refused. We require more than this if we are to be tempted to sell him.");
}

// Far above twice the fee: refused only on draws above 90.
TEST_F(Bids, BidAboveTwiceTheFeeIsRefusedOnTopDraws) {
    const double huge = UpperFee() * 10;
    // The fixed seed makes the 600 draws repeatable. The bounds allow some spread around the share
    // of top draws.
    platform::SeedRandom(5);
    int refused = 0;
    const int n = 600;
    for (int i = 0; i < n; ++i) refused += FirstBid(Seller(), P(), huge, Buyer()) == kQuiet;
    EXPECT_GT(refused, n * 3 / 100);
    EXPECT_LT(refused, n * 16 / 100);
}

// The sellers' bands: each multiple of a fixed fee against the share of
// bids taken. A computer club's bid goes to the computer seller's own
// answer (his listed price is the fee it measures by); a human manager's
// bid is judged by its bands below and above twice the fee.
TEST_F(Bids, BidsAreTakenInTheSharesOfTheirBands) {
    constexpr double kFee = 1000000.0;
    P().m_AskingPrice = kFee;
    struct Case {
        double multiple;
        double computer, human;  // shares taken
    };
    const Case cases[] = {
        {0.70, 0.00, 0.00}, {0.82, 0.06, 0.00}, {0.845, 1.00, 0.00}, {0.87, 0.11, 0.00}, {0.92, 0.31, 0.00},
        {0.97, 0.61, 0.11}, {1.00, 1.00, 0.11}, {1.10, 1.00, 0.21},  {1.25, 1.00, 0.31}, {1.40, 1.00, 0.41},
        {1.60, 1.00, 0.61}, {1.80, 1.00, 0.81}, {1.995, 1.00, 1.00}, {2.00, 1.00, 1.00}, {3.00, 1.00, 0.91},
    };
    constexpr int kBids = 2000;
    for (const Case& c : cases) {
        // Each row restarts the same random sequence, so every multiple is measured on the same
        // 2000 draws.
        platform::SeedRandom(11);
        int computer = 0, human = 0;
        for (int i = 0; i < kBids; ++i) {
            // MakeBid is the computer seller's answer to a computer club. HumanBidAccepted depends
            // only on the bid and the fee.
            computer += Seller().MakeBid(P(), c.multiple * kFee, Buyer(), 0);
            human += market::HumanBidAccepted(c.multiple * kFee, kFee);
        }
        EXPECT_NEAR(double(computer) / kBids, c.computer, 0.03) << "computer bid at " << c.multiple;
        EXPECT_NEAR(double(human) / kBids, c.human, 0.03) << "human bid at " << c.multiple;
    }
    // After all the MakeBid calls, the player still sits in exactly one slot.
    EXPECT_EQ(SlotsHolding(id), 1) << "an answer alone moves no one";
}

// An asked 20% against no offer is the table's last column (5%), not past it.
TEST_F(Bids, SellOnGapBeyondTheTableUsesItsLastEntry) {
    MakeUser(Buyer(), 1);
    const double huge = UpperFee() * 10;
    const std::string sellOnRefusal =
        "Harwick Albion will not sell " + P().GetName() + " at that sell on percentage and suggest you raise your offer.";
    int refusedForSellOn = 0;
    const int n = 400;
    // More than 88% of the 400 bids are refused for the sell-on, but not all, so some draws end
    // another way.
    for (int i = 0; i < n; ++i) refusedForSellOn += FirstBid(Seller(), P(), huge, Buyer(), 0, 20) == sellOnRefusal;
    EXPECT_GT(refusedForSellOn, n * 88 / 100);
    EXPECT_LT(refusedForSellOn, n);
    // Offer and demand equal: never refused for the sell-on.
    for (int i = 0; i < 50; ++i) EXPECT_NE(FirstBid(Seller(), P(), huge, Buyer(), 15, 15), sellOnRefusal);
}

TEST_F(Bids, HumanSellerAnswersALoanRequestInABox) {
    MakeUser(Seller(), 0);
    for (int answer : {kAnswerYes, kAnswerNo}) {
        ScriptedUserPort port;
        port.AnswerNext(answer);
        // The same refusal text as the club's squad-size refusal below, so a declined box reads
        // like a computer club's refusal.
        const std::string r = Said(Seller().EvaluateLoanRequest(&P(), Buyer(), 6));
        EXPECT_TRUE(port.AskedText("on loan for a 6 week period"));
        EXPECT_EQ(r, answer == kAnswerYes ? std::string(kAccepted)
                                          : "Harwick Albion are not prepared to release " + P().GetName() +
                                                " to you at this time.");
    }
}

// 18 available: the first bid is refused but a loan is considered; 17: both refused.
class SquadSizeGuards : public Bids, public ::testing::WithParamInterface<int> {};

TEST_P(SquadSizeGuards, OfBidsAndLoans) {
    const int left = GetParam();
    MakeUser(Buyer(), 1);
    const std::string clubRefusal = "Harwick Albion are not prepared to release " + P().GetName() + " to you at this time.";
    P().m_MissedRun = 6;
    InjureUntil(Seller(), -1, left);
    ASSERT_EQ(Seller().CountAvailablePlayers(), left);
    // At both sizes the first bid is refused quietly. The loan count then tells 18 available from
    // 17, and more than 10 of 100 requests avoiding the club refusal shows a loan is considered.
    EXPECT_EQ(FirstBid(Seller(), P(), UpperFee() * 10, Buyer()), kQuiet);
    int considered = 0;
    for (int i = 0; i < 100; ++i)
        considered += Said(Seller().EvaluateLoanRequest(&P(), Buyer(), 4)) != clubRefusal;
    if (left == 18) {
        EXPECT_GT(considered, 10);
    } else {
        EXPECT_EQ(considered, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Available, SquadSizeGuards, ::testing::Values(18, 17));

TEST_F(Bids, LoanRefusedWhileThreePlayersAreOutOnLoan) {
    for (int s = 0; s < 3; ++s) Seller().LoanOutPlayer(Seller().GetPlayerId(20));
    // Three players are out of their slots before any request.
    ASSERT_EQ(Seller().GetPlayersOutsideSlots(), 3);
    P().m_MissedRun = 6;
    // Every one of the 100 requests is quiet, so no draw gets past this limit.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(Seller().EvaluateLoanRequest(&P(), Buyer(), 4).IsQuiet());
}

TEST_F(Bids, SquadSlotOfAPlayer) {
    EXPECT_EQ(Seller().FindSquadSlotOfPlayer(id), 13);
    // A player of another club is not found and gives kEmptySlot.
    EXPECT_EQ(Seller().FindSquadSlotOfPlayer(Buyer().GetPlayerId(0)), kEmptySlot);
}

// --- Computer clubs after a human club's players ---

class HumanClubMarket : public Bids {
protected:
    void SetUp() override {
        Bids::SetUp();
        // The seller becomes user 0, so boxes go to the port and messages go to User()'s inbox.
        MakeUser(Seller(), 0);
    }
    CHumanManager& User() { return *world.GetUserList().GetAt(0); }
};

TEST_F(HumanClubMarket, ListedPlayerOfferAcceptedMovesHim) {
    P().m_AskingPrice = 100000.0;
    ScriptedUserPort port;
    port.AnswerNext(6);  // "Accept Offer"
    // The second argument is the offer to beat. A return of 0 after the accepted box means the
    // player was sold: he has left his slot, sits in one slot elsewhere, and the seller's balance
    // has grown.
    const double left = Seller().TryComputerBidForPlayer(&P(), 0.0, 13);
    EXPECT_EQ(left, 0.0);
    ASSERT_GE(port.Boxes().size(), 1u);
    EXPECT_EQ(port.Boxes()[0].buttons.size(), 4u);
    EXPECT_LT(Seller().FindSlotOfPlayer(id), 0);
    EXPECT_EQ(SlotsHolding(id), 1);
    EXPECT_GT(Seller().GetBankBalance(), 50000000.0);
}

TEST_F(HumanClubMarket, RefusedOfferMustBeBeaten) {
    P().m_AskingPrice = 100000.0;
    ScriptedUserPort port;
    port.AnswerNext(7);  // "Reject Offer"
    // A rejected offer comes back as the amount the next try must beat. It is above 0 and never
    // above the asking price, and the player keeps slot 13.
    const double offer = Seller().TryComputerBidForPlayer(&P(), 0.0, 13);
    EXPECT_GT(offer, 0.0);
    EXPECT_LE(offer, 100000.0);
    EXPECT_EQ(Seller().FindSlotOfPlayer(id), 13);
    // No club offers more than his price: after an offer at the price
    // there is nothing more to try, and no box.
    EXPECT_EQ(Seller().TryComputerBidForPlayer(&P(), 100000.0, 13), 0.0);
    EXPECT_EQ(port.Boxes().size(), 1u);
}

TEST_F(HumanClubMarket, UnlistedPlayerIsNeverBidFor) {
    ScriptedUserPort port;
    // The test sets no asking price, and 50 tries bring no bid, no box and no move.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Seller().TryComputerBidForPlayer(&P(), 0.0, 13), 0.0);
    EXPECT_TRUE(port.Boxes().empty());
    EXPECT_EQ(Seller().FindSlotOfPlayer(id), 13);
}

// A free agent leaves two times in three; otherwise the manager only hears of it.
TEST_F(HumanClubMarket, FreeAgentLeavesOrTheManagerHears) {
    int left = 0, told = 0;
    ScriptedUserPort port;
    for (int round = 0; round < 60; ++round) {
        // Each round rebuilds the world and takes its own seed, so rounds are independent and
        // repeatable.
        Rebuild();
        platform::SeedRandom(uint32_t(100 + round));
        P().Person().SetContractYears(0);
        Seller().TryComputerBidForPlayer(&P(), 0.0, 13);
        const bool gone = Seller().FindSlotOfPlayer(id) < 0;
        left += gone;
        const auto& inbox = User().GetInbox();
        // Being told means the last inbox message has code 148 and names the player. Each round
        // must end in exactly one of gone or told.
        const bool heard = !inbox.empty() && inbox.back().code == 148 && inbox.back().text1 == P().GetName();
        told += heard;
        EXPECT_NE(gone, heard);
        EXPECT_EQ(SlotsHolding(id), 1);
    }
    EXPECT_GT(left, told);
    EXPECT_GT(told, 5);
}

TEST_F(HumanClubMarket, SmallSquadReceivesNoApproaches) {
    // With 17 available and every player priced at 1000, 100 days of activity bring no box, no
    // message and no sale.
    InjureUntil(Seller(), -1, 17);
    for (int s = 0; s < kSquadSlots; ++s)
        if (CPlayer* p = const_cast<CPlayer*>(Seller().PlayerInSlot(s))) p->m_AskingPrice = 1000.0;
    ScriptedUserPort port;
    for (int i = 0; i < 100; ++i) Seller().ComputerTransferActivity();
    EXPECT_TRUE(port.Boxes().empty());
    EXPECT_TRUE(User().GetInbox().empty());
    EXPECT_EQ(Seller().CountFilledSlots(), 22);
}

// Many days of approaches answered at random: no player is ever in two
// slots, the squad stays within 30, and the money only moves by sales.
TEST_F(HumanClubMarket, ActivityKeepsTheSquadsSound) {
    for (int s = 0; s < kSquadSlots; s += 3)
        if (CPlayer* p = const_cast<CPlayer*>(Seller().PlayerInSlot(s))) p->m_AskingPrice = 200000.0;
    ScriptedUserPort port;
    platform::SeedRandom(21);
    for (int day = 0; day < 120; ++day) {
        // Approaches are accepted every third day and rejected on the others.
        port.AnswerNext(day % 3 == 0 ? 6 : 7);
        const double before = Seller().GetBankBalance();
        const int filled = Seller().CountFilledSlots();
        Seller().ComputerTransferActivity();
        const int sold = filled - Seller().CountFilledSlots();
        // The balance may only move on a day someone was sold, and then it never falls.
        if (sold == 0) {
            EXPECT_DOUBLE_EQ(Seller().GetBankBalance(), before);
        } else {
            EXPECT_GE(Seller().GetBankBalance(), before);
        }
        // Checks every real club each day, so a sale that left a player in two slots or pushed a
        // squad past kSquadSlots fails the day it happened.
        for (int c = 0; c < L().GetRealCount(); ++c) {
            EXPECT_LE(L().GetAt(c)->GetSquadSize(), uint32_t(kSquadSlots));
            for (int s = 0; s < kSquadSlots; ++s)
                if (const uint16_t p = L().GetAt(c)->GetPlayerId(s); p != kEmptySlot) {
                    EXPECT_EQ(SlotsHolding(p), 1);
                }
        }
    }
        // The one-off approach may take the 18th; below that nobody calls.
    EXPECT_GE(Seller().CountAvailablePlayers(), 17);
}

TEST_F(Bids, VeteranBecomesPlayerManager) {
    CClub& club = Seller();
    // No player has been made 33 or older yet, so no one is appointed.
    EXPECT_FALSE(club.AppointPlayerManager()) << "nobody is 33 or older";
    // The current manager leaves first, then the test player is made 35.
    club.ManagerLeaves(1);
    P().Person().SetAge(35);
    const std::string name = P().GetName();
    const int position = P().GetPosition();
    const auto inPosition = [&] {
        int n = 0;
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club.GetPlayer(s)) n += p->GetPosition() == position;
        return n;
    };
    const int before = inPosition(), players = world.GetPlayerList().CountPlayers();
    const int managers = world.GetManagerList().GetSize();
    bool appointed = false;
    // Appointment can fail on a try, so up to 100 tries are made.
    for (int i = 0; i < 100 && !appointed; ++i) appointed = club.AppointPlayerManager();
    ASSERT_TRUE(appointed);
    EXPECT_EQ(world.GetManagerList().GetSize(), managers + 1);
    const CManager* m = club.GetManagerObject();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetName(), name);
    EXPECT_EQ(m->GetClubIndex(), 0);
    EXPECT_GT(m->Person().GetWeeklyWage(), 0.0);
    // He leaves the squad and the player list; a youngster of his position
    // takes his place, so neither the squad nor the world grows thinner.
    const CPlayer* now = world.GetPlayer(id);
    EXPECT_TRUE(now == nullptr || now->GetName() != name);
    EXPECT_EQ(club.CountFilledSlots(), 22);
    EXPECT_EQ(world.GetPlayerList().CountPlayers(), players);
    // The players in his position stay as many as before. The world's player count is also
    // unchanged, because a newcomer replaces him.
    EXPECT_EQ(inPosition(), before);
    int youngsters = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.GetPlayer(s)) {
            EXPECT_NE(p->GetName(), name);
            // A new youngster is 20 or under with no weeks at the club.
            youngsters += p->GetPosition() == position && p->GetAge() <= 20 && p->Person().GetWeeksAtClub() == 0;
        }
    EXPECT_GE(youngsters, 1);
}

}  // namespace
}  // namespace clubtest
