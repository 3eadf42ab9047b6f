/*
 * Carries out the declared market rules. Each function reads a header table or limit, draws from
 * Random where chance enters, and returns a yes or no, a price or a rebuff. Both bid checks go
 * through BandLimit, which turns a bid's multiple of the fee into a draw limit.
 */
#include "soccerclasses/market/marketrules.h"

#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"

namespace market {

namespace {

// The draw of the first band holding the bid decides; -1 when no band holds it.
int BandLimit(double bid, double fee, const FeeBand* bands, size_t count) {
    // Bands are tried in order and are not contiguous: a computer bid of 0.845 of the fee falls
    // between two bands, gets -1, and is taken with no draw.
    for (size_t i = 0; i < count; ++i) {
        const FeeBand& b = bands[i];
        const bool inside = bid >= b.low * fee && (b.highInclusive ? bid <= b.high * fee : bid < b.high * fee);
        if (inside) return b.limit;
    }
    return -1;
}

}  // namespace

bool TransferWindowOpenFor(const CClub* buyer) {
    const CCountry* country = buyer ? buyer->GetCountry() : nullptr;
    return country && country->GetTransferWindow() != 0;
}

int MinAvailableInPosition(int position) { return kMinInPosition[std::clamp(position, 0, 3)]; }

// For a fee of 1,000,000 this is 900,000 plus Random(300000).
double DrawListingPrice(double fee) { return fee > 0 ? fee * 0.9 + Random(static_cast<int>(fee * 0.3)) : 0.0; }

double SellerFloorPrice(double askingPrice, double wageFigure) {
    // For an asking price of 1,234,567 this gives 12,345, scaled by a draw of 75..94.
    const int64_t hundreds = static_cast<int64_t>(askingPrice) / 100;
    const double first = static_cast<double>((Random(20) + 75) * hundreds);
    if (wageFigure > first) return wageFigure;
    // The second draw is made only when the wage figure does not beat the first, and it replaces
    // that draw.
    return static_cast<double>((Random(20) + 75) * hundreds);
}

bool UnlistedManRefusesTalks(const CPlayer& man) {
    if (man.IsListed() || man.IsFreeAgent()) return false;
    const CClub* his = man.GetClub();
    const CPopularity* row = his ? his->GetPopularity() : nullptr;
    return row && Random(100) <= row->m_UnlistedRefusalChance;
}

uint8_t DrawSellOnDemand() {
    // The generator's top draw gives 10: it stays on the last entry.
    return kSellOnDemands[std::min(Random(10), 9)];
}

// Draws below 8 are raised to 8.
int DrawOfferLimit() { return std::max(kFewestOffersHeard, Random(kMostOffersHeard)); }

bool SellOnGapPasses(uint8_t offered, uint8_t asked, int* draw) {
    if (offered >= asked) return true;
    // A demand of 20 against an offer below 5 is as far apart as the table goes.
    const int gap = std::clamp(asked / 5 - offered / 5, 0, 3);
    const int x = Random(100);
    // The draw is reported only when the offer falls short; a sufficient offer returns before any
    // draw.
    if (draw) *draw = x;
    return x <= kSellOnGapChance[gap];
}

bool LoanConsidered(int missedRun) { return Random(100) <= kLoanChance[std::clamp(missedRun, 0, 6)]; }

BidRebuff RebuffOfBid(const Bid& bid, const Bid& last, double askingPrice, int askedSellOn) {
    // Order matters: a too-low bid is rebuffed even if it also shrank.
    if (bid.amount < askingPrice * kLeastBidOfAskingPrice) return BidRebuff::kTooLow;
    if (bid.sellOn < last.sellOn || bid.amount < last.amount) return BidRebuff::kSmaller;
    // Before the first bid, last is {-1, -1}, so neither of these rebuffs can fire for a
    // non-negative bid.
    if (bid.sellOn != askedSellOn && bid.sellOn == last.sellOn && bid.amount != askingPrice &&
        bid.amount == last.amount)
        return BidRebuff::kSameAgain;
    return BidRebuff::kNone;
}

bool ComputerBidAccepted(double bid, double fee) {
    if (bid < kLeastComputerBid * fee) return false;
    const int limit = BandLimit(bid, fee, kComputerBidBands, std::size(kComputerBidBands));
    // A bid at or above the fee fits no band and is always taken.
    return limit < 0 || Random(100) <= limit;
}

bool HumanBidAccepted(double bid, double fee) {
    if (bid < kLeastHumanBid * fee) return false;
    int limit = BandLimit(bid, fee, kHumanBidBands, std::size(kHumanBidBands));
    // Exactly twice the fee is not above kHighHumanBid, so it is taken without a draw.
    if (limit < 0 && bid > kHighHumanBid * fee) limit = kHighHumanBidLimit;
    return limit < 0 || Random(100) <= limit;
}

}  // namespace market
