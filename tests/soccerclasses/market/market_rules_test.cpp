#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/market/marketrules.h"

namespace {

using market::BidRebuff;

// A computer seller's rebuffs of a human manager's bids, for a man asked at
// 100,000 with a 10% sell-on: each check against its neighbours, and the
// order in which they are made.
TEST(MarketRules, ASellerRebuffsBidsThatWasteItsTime) {
    constexpr double kAsking = 100000.0;
    constexpr int kAskedSellOn = 10;
    constexpr market::Bid kNoneYet{-1.0, -1};
    struct Case {
        const char* what;
        market::Bid bid, last;
        BidRebuff rebuff;
    };
    const Case cases[] = {
        {"a first bid under half the price", {49999.0, 10}, kNoneYet, BidRebuff::kTooLow},
        {"a first bid of exactly half", {50000.0, 10}, kNoneYet, BidRebuff::kNone},
        {"too low beats smaller", {40000.0, 5}, {80000.0, 10}, BidRebuff::kTooLow},
        {"too low though higher than the last", {45000.0, 15}, {30000.0, 5}, BidRebuff::kTooLow},
        {"less money", {70000.0, 10}, {80000.0, 10}, BidRebuff::kSmaller},
        {"less sell-on", {90000.0, 5}, {80000.0, 10}, BidRebuff::kSmaller},
        {"smaller beats the same again", {80000.0, 5}, {80000.0, 10}, BidRebuff::kSmaller},
        {"the same again", {80000.0, 5}, {80000.0, 5}, BidRebuff::kSameAgain},
        {"the same again with more sell-on than asked",
         {80000.0, 15},
         {80000.0, 15},
         BidRebuff::kSameAgain},
        {"the same again at the asked sell-on", {80000.0, 10}, {80000.0, 10}, BidRebuff::kNone},
        {"the same again at the asking price", {100000.0, 5}, {100000.0, 5}, BidRebuff::kNone},
        {"more money, same sell-on", {85000.0, 5}, {80000.0, 5}, BidRebuff::kNone},
        {"more sell-on, same money", {80000.0, 10}, {80000.0, 5}, BidRebuff::kNone},
        {"a first bid without sell-on", {80000.0, 0}, kNoneYet, BidRebuff::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(market::RebuffOfBid(c.bid, c.last, kAsking, kAskedSellOn), c.rebuff) << c.what;
    // A man on offer for nothing: no bid is too low.
    EXPECT_EQ(market::RebuffOfBid({0.0, 0}, kNoneYet, 0.0, 0), BidRebuff::kNone);
}

// The two loan limits by the number of men already borrowed or lent: a
// borrower with three has no room, and a lender with three away lends no more.
TEST(MarketRules, LoansStopAtThreeEachWay) {
    struct Case {
        int men;
        bool mayBorrow, mayLend;
    };
    const Case cases[] = {{0, true, true}, {2, true, true}, {3, false, false}, {4, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(market::MayBorrowMore(c.men), c.mayBorrow) << c.men << " borrowed";
        EXPECT_EQ(market::MayLendMore(c.men), c.mayLend) << c.men << " lent";
    }
}

// How many offers a seller or a player hears: the generator's raw value
// scaled to 0..12 and raised to 8, from one draw, so that the talks' later
// draws fall as they always did.
TEST(MarketRules, AnOfferLimitIsEightToTwelveFromOneDraw) {
    struct Case {
        int raw, limit;
    };
    const Case cases[] = {{0, 8},      {24575, 8},  {24576, 9},  {27306, 10},
                          {30037, 11}, {32766, 11}, {32767, 12}};
    for (const Case& c : cases) {
        const platform::ScopedRandomScript script({c.raw, 5});
        EXPECT_EQ(market::DrawOfferLimit(), c.limit) << "raw " << c.raw;
        EXPECT_EQ(script.Pending(), 1) << "raw " << c.raw << ": one draw";
    }
}

}  // namespace
