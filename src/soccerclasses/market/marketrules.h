#pragma once
// The transfer market's rules in one place: which club may sell or lend a
// man, what a seller asks and takes, and how it answers a bid. The deals
// themselves (clubtransfer, clubbids, clubday, clublisting, divisionmarket,
// the player's side in playercontract and the negotiation pages) ask these
// rather than keep figures of their own.
// Every draw here comes from the game's one generator, so a seeded world
// trades the same way each run.
#include <cstdint>
#include <string>
#include <utility>

class CClub;
class CPlayer;

namespace market {

// --- When ---

// Whether `buyer` may buy or borrow a man of another club, or of none,
// today: from its country's transfer deadline until the window opens again
// it may not. A bid agreed before the deadline still goes on to contract
// talks after it. No club, or a club of no country, may not.
bool TransferWindowOpenFor(const CClub* buyer);

// --- Which club sells ---

// The fewest available players a club keeps. A club at or near it sells,
// lends and lists no one; a computer club below it buys, and a human
// manager's club below it is warned. (Not the player file's own floor of
// players per club, CPlayer::kMinClubPlayersInFile, a rule of the data.)
inline constexpr int kSquadFloor = 18;
// The fewest available men a club keeps in a position (goalkeeper,
// defence, midfield, attack) before it lets one of them go.
inline constexpr int kMinInPosition[4] = {2, 5, 5, 5};
int MinAvailableInPosition(int position);
// A computer club lists players while it has fewer than this many listed
// or out of contract, and never a man of this age or more.
inline constexpr int kMaxListedPerClub = 5;
inline constexpr int kNeverListedFromAge = 34;
// A followed division's market is topped up to this many listed or
// uncontracted players.
inline constexpr int kWantedOnDivisionMarket = 12;

// --- At what price ---

// A listing price: 90% of the fee plus a draw of up to 30% of it.
double DrawListingPrice(double fee);
// The least a computer seller takes for a listed player: 75..94% of his
// price, or his wage figure when that is more. Two draws at most.
double SellerFloorPrice(double askingPrice, double wageFigure);
// A human manager may approach a club for a man it has not listed only when
// his transfer budget covers this share of the man's fee.
inline constexpr double kLeastBudgetOfFeeToApproach = 0.6;
// Whether `man` turns a human manager away before any talks ("… has no
// intention of playing for …"): a man his club has not listed, and who is
// not free to sign, refuses with the chance his club's popularity row
// gives, so a big club's man seldom comes. Every way to the talks asks
// this one rule. One draw, and only for such a man.
bool UnlistedManRefusesTalks(const CPlayer& man);
// A computer buyer sometimes doubles its offer for an unlisted man below this fee.
inline constexpr double kDoubledOfferBelow = 3000000.0;
// A computer buyer bids for a listed man of a human club only when his fee
// is above this share of the asking price.
inline constexpr double kLeastFeeOfAskingPrice = 0.8;
// A computer buyer takes a man only when its balance with a quarter more
// covers the fee.
inline constexpr double kBuyerBalanceMargin = 1.25;
// The share of a fee (or a sell-on share) that reaches the receiving
// club's bank; the rest goes in costs of the deal.
inline constexpr double kShareOfFeeReceived = 0.67;
// What reaches the bank of a fee or share: the figure the club's news names.
inline double AmountReceived(double amount) { return amount * kShareOfFeeReceived; }

// The sell-on percentage a seller asks: an entry of this table.
inline constexpr uint8_t kSellOnDemands[10] = {5, 5, 5, 10, 10, 10, 15, 15, 20, 20};
uint8_t DrawSellOnDemand();
// A seller's chance (in %) to let a bid that offers less sell-on than it
// asked pass, by the gap in steps of 5 (the last entry serves beyond).
inline constexpr int kSellOnGapChance[4] = {75, 40, 15, 5};
bool SellOnGapPasses(uint8_t offered, uint8_t asked, int* draw = nullptr);
// A seller's chance (in %) to consider a loan, by the man's run of missed
// matches (the last entry serves beyond).
inline constexpr int kLoanChance[7] = {5, 5, 10, 10, 15, 20, 30};
bool LoanConsidered(int missedRun);

// --- Loans ---

// A club has at most this many borrowed men with it at once: a human
// manager's request past it never reaches the lender.
inline constexpr int kMostLoansIn = 3;
// A computer club lends no more while this many of its men are away on
// loan. (Equal to kMostLoansIn by chance: two rules, not one.)
inline constexpr int kMostLoansOut = 3;
inline constexpr bool MayBorrowMore(int onLoanHere) {
    return onLoanHere < kMostLoansIn;
}
inline constexpr bool MayLendMore(int lentOut) {
    return lentOut < kMostLoansOut;
}
// A human manager asks for a man for this many weeks.
inline constexpr int kShortestLoanAsked = 4, kLongestLoanAsked = 8;
// A human manager's club that has borrowed this many men in a season makes
// no more offers on the purchase page, bids included, until the next.
inline constexpr int kMostLoansInSeason = 6;

// --- How the seller answers ---

// How many offers a seller, or a player talking terms, hears before it
// stops talking: 8 to 12, drawn when the talks open and again after a deal.
inline constexpr int kFewestOffersHeard = 8, kMostOffersHeard = 12;
int DrawOfferLimit();

// A bid within a band of multiples of the fee is refused when the draw
// (0..100) passes the band's limit.
struct FeeBand {
    double low, high;     // multiples of the fee; low inclusive
    bool highInclusive;
    int limit;
};
// A computer club's bid at a computer seller: below 0.8 of the fee refused,
// from the fee on taken; between, the bands decide.
inline constexpr double kLeastComputerBid = 0.8;
inline constexpr FeeBand kComputerBidBands[] = {
    {0.8, 0.84, true, 5}, {0.85, 0.89, true, 10}, {0.9, 0.94, true, 30}, {0.95, 1.0, false, 60}};
// A human manager's bid at a computer seller: below 0.95 of the fee
// refused; above twice the fee refused when the draw passes 90 (exactly
// twice the fee lies between the bands).
inline constexpr double kLeastHumanBid = 0.95;
inline constexpr FeeBand kHumanBidBands[] = {{0.95, 1.04, true, 10}, {1.05, 1.19, true, 20}, {1.2, 1.34, true, 30},
                                             {1.35, 1.49, true, 40}, {1.5, 1.74, true, 60}, {1.75, 1.99, true, 80}};
inline constexpr double kHighHumanBid = 2.0;
inline constexpr int kHighHumanBidLimit = 90;
// Whether the seller takes the bid for a man of the fee. A bid between two
// bands is taken without a draw.
bool ComputerBidAccepted(double bid, double fee);
bool HumanBidAccepted(double bid, double fee);

// Before it weighs a human manager's bid, a computer seller rebuffs one that
// wastes its time; a second rebuff in a row ends the talks. The checks run
// in this order.
enum class BidRebuff : uint8_t {
    kNone,
    kTooLow,     // below kLeastBidOfAskingPrice of the asking price
    kSmaller,    // less money or less sell-on than the last bid weighed
    kSameAgain,  // the last bid again, when neither its money is the asking
                 // price nor its sell-on the one asked
};
inline constexpr double kLeastBidOfAskingPrice = 0.5;
// A bid as the purchase page makes it: money and a sell-on percentage.
struct Bid {
    double amount;
    int sellOn;
};
// `last` is the last bid the seller weighed; {-1, -1} before the first.
BidRebuff RebuffOfBid(const Bid& bid, const Bid& last, double askingPrice, int askedSellOn);

// A seller's (or a player's) answer to a bid, a loan request or a deal.
struct DealAnswer {
    enum class Kind : uint8_t {
        kAccepted,
        kRefusedQuietly,  // a computer buyer's refusal: nothing to say
        kRefused,         // a refusal with its text for the human manager
    };
    Kind kind = Kind::kRefusedQuietly;
    std::string text;

    static DealAnswer Accepted() { return {Kind::kAccepted, {}}; }
    static DealAnswer Quiet() { return {Kind::kRefusedQuietly, {}}; }
    static DealAnswer Refused(std::string why) { return {Kind::kRefused, std::move(why)}; }
    bool IsAccepted() const { return kind == Kind::kAccepted; }
    bool IsQuiet() const { return kind == Kind::kRefusedQuietly; }
};

// --- The player's side ---
// (Figures here may equal a club's rule above; they are rules of their own.)

// A man's fee with one or two years of his contract left, as a share of
// his full fee.
inline constexpr double kFeeShareOneYearLeft = 0.9;
inline constexpr double kFeeShareTwoYearsLeft = 0.8;
// A human manager's board blocks a bid above this multiple of the man's value.
inline constexpr double kMostBidOfValue = 1.25;
// A man of this age or more refuses a contract of kLongContractYears or more.
inline constexpr int kShortContractsFromAge = 34;
inline constexpr int kLongContractYears = 4;

}  // namespace market
