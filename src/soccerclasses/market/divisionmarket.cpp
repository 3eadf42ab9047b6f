// Keeping a division's transfer market stocked with listed players.
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr int kTopUpRounds = 100;

bool IsStocked(const CDivision& d) {
    const CWorldData* world = GetWorldData();
    const CCountry* country = world ? world->GetCountry(d.GetCountry()) : nullptr;
    return country && country->GetFollowLevel() < kNotFollowed;
}

}  // namespace

int CDivision::CountListedOrUncontractedPlayers() const {
    CWorldData* world = GetWorldData();
    int n = 0;
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (const CClub* club = world->GetClub(c)) n += club->CountListedOrUncontractedPlayers();
    return n;
}

namespace {

// The stocking asks only whether the division's market holds the men it
// wants: the count stops at the club that brings it there.
int CountOnMarketUpToWanted(const CDivision& d) {
    CWorldData* world = GetWorldData();
    int n = 0;
    for (int c = d.GetFirstClub(); c < d.GetFirstClub() + d.GetClubCount() && n < market::kWantedOnDivisionMarket; ++c)
        if (const CClub* club = world->GetClub(c)) n += club->CountListedOrUncontractedPlayers();
    return n;
}

}  // namespace

void CDivision::StockTransferMarket() {
    if (!IsStocked(*this)) return;
    CWorldData* world = GetWorldData();
    // A review delists only the club's own men, so the counts each review
    // answers sum to the division's count after them all; they are added
    // only until the market holds the men it wants.
    int total = 0;
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (CClub* club = world->GetClub(c)) {
            const int listed = club->ReviewTransferList();
            if (total < market::kWantedOnDivisionMarket) total += listed;
        }
    TopUpTransferMarket(total);
}

void CDivision::StockTransferMarketOnly() {
    if (!IsStocked(*this)) return;
    TopUpTransferMarket(CountOnMarketUpToWanted(*this));
}

// Only whether the total is below the wanted number decides; below it,
// the total is the whole count, kept up with each listing's change.
void CDivision::TopUpTransferMarket(int total) {
    if (m_ClubCount == 0) return;
    if (total >= market::kWantedOnDivisionMarket && Random(2) != 1) return;
    CWorldData* world = GetWorldData();
    for (int round = 0; round < kTopUpRounds && total < market::kWantedOnDivisionMarket; ++round) {
        const int n = Random(6) + 6;
        for (int i = 0; i < n; ++i) {
            const int c = GetRandomNonHumanClub(-1);
            if (CClub* club = c < 0 ? nullptr : world->GetClub(c)) total += club->TransferListRandomPlayers(1);
        }
    }
}
