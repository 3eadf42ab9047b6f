/*
 * Builds, saves and loads one club's gate receipt for a match. Save and Load use the same fixed
 * field order, including one reserved zero word, so the two must change together.
 */
#include "soccerclasses/match/matchreceipt.h"

#include "soccerclasses/clubs/clubfile.h"

using namespace clubfile;

bool CMatchReceipt::Fill(bool home, int32_t crowdIn, int16_t kindIn, uint8_t homeGoals, uint8_t awayGoals,
                         double ticketPrice, uint8_t matchByteIn) {
    const double gross = crowdIn * ticketPrice;
    // Kind 4 splits the gate evenly; otherwise home takes 75% and away 25%. For a crowd of 10000
    // at 5.0, the home share is 37500 and the away share is 12500.
    const double share = kindIn == 4 ? 0.5 : home ? 0.75 : 0.25;
    // A crowd of zero or less is refused and leaves every field as it was.
    if (crowdIn <= 0 || gross * share < -1.0) return false;
    receipts = gross * share;
    goalsFor = home ? homeGoals : awayGoals;
    goalsAgainst = home ? awayGoals : homeGoals;
    side = home ? kHome : kAway;
    kind = kindIn;
    crowd = crowdIn;
    matchByte = matchByteIn;
    return true;
}

void CMatchReceipt::Save(FILE* f) const {
    PutU8(f, goalsFor);
    PutU8(f, goalsAgainst);
    PutU8(f, matchByte);
    PutU8(f, side);
    PutI32(f, kind);
    PutI32(f, crowd);
    // Load skips this reserved word.
    PutU32(f, 0);
    PutF64(f, receipts);
}

void CMatchReceipt::Load(FILE* f) {
    goalsFor = GetU8(f);
    goalsAgainst = GetU8(f);
    matchByte = GetU8(f);
    side = GetU8(f);
    kind = GetI32(f);
    crowd = GetI32(f);
    GetU32(f);
    receipts = GetF64(f);
}
