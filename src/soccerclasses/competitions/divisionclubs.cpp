// The division's loops over its clubs: buyers, weekly steps, offers and the
// rows of the screens' lists.
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

namespace {
// Gives no club when there is no world, so each loop below skips that place instead of stopping.
CClub* ClubAt(int i) {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(i) : nullptr;
}
// A club can be drawn more than once, so fewer than 12 different clubs may be asked.
constexpr int kBuyerDraws = 12;
}  // namespace

// A missing world or player gives -1 before any draw; otherwise each draw's club is asked in turn
// and the first that wants him wins.
int CDivision::FindBuyerClub(int player, int notClub, double fee) const {
    CWorldData* w = GetWorldData();
    const CPlayer* p = w ? w->GetPlayer(player) : nullptr;
    if (!p) return -1;
    for (int i = 0; i < kBuyerDraws; ++i) {
        const int c = GetRandomNonHumanClub(notClub);
        const CClub* club = ClubAt(c);
        if (club && club->WantsPlayer(*p, fee)) return c;
    }
    return -1;
}

void CDivision::ProcessClubsWeekly(bool quiet) {
    const int end = m_FirstClub + m_ClubCount;
    for (int c = m_FirstClub; c < end; ++c) {
        // Each club first tells the up to three clubs after it, within the block, how far ahead
        // they stand; with the block ending at 20, club 18 only tells club 19, at distance 1.
        for (int ahead = 3; ahead >= 1; --ahead)
            if (const CClub* next = c + ahead < end ? ClubAt(c + ahead) : nullptr) next->RequestAhead(ahead);
        if (CClub* club = ClubAt(c)) {
            // A human manager's club speaks to him over his own desk.
            CUserDeskScope desk(*club);
            club->ProcessWeek(quiet);
        }
    }
}

int CDivision::OfferPlayerToClubs(uint32_t player, int sellerClub) {
    int approaches = 0;
    // Only clubs that pass the Random(10) check count as approaches; the seller, missing clubs and
    // failed checks add nothing to the result.
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        if (c == sellerClub) continue;
        CClub* club = ClubAt(c);
        if (!club || Random(10) >= 5) continue;
        ++approaches;
        // The first club that signs him ends the round: he is no longer the
        // seller's to offer.
        if (club->ApproachForPlayer(player, sellerClub)) break;
    }
    return approaches;
}

// Goes through the block's clubs in order, then their squad slots in order, and hands each filled
// slot's club and player to `row`.
template <typename Row>
void CDivision::ForEachSquadPlayer(Row&& row) const {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        CClub* club = ClubAt(c);
        if (!club) continue;
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club->PlayerInSlot(s)) row(*club, *p);
    }
}

void CDivision::FillManagerList(CListRows& rows) const {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        const CClub* club = ClubAt(c);
        // Clubs without a manager object add no row.
        const CManager* m = club && club->HasManager() ? club->GetManagerObject() : nullptr;
        if (m) m->FillListRow(rows);
    }
}

void CDivision::FillPlayerSearchList(CListRows& rows, const CPlayerSearch& search) const {
    CWorldData* w = GetWorldData();
    // The current club is compared by address; with no world, no club is left out.
    const CClub* own = w ? w->GetCurrentClub() : nullptr;
    ForEachSquadPlayer([&](const CClub& club, const CPlayer& p) {
        if (&club != own && club.HasManager()) p.AddTransferRow(rows, club.GetName(), false, search);
    });
}

// Which players add rows is left to each club's AddDisciplineRows.
void CDivision::FillDisciplineList(CListRows& rows) const {
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (const CClub* club = ClubAt(c)) club->AddDisciplineRows(rows);
}

void CDivision::FillTopScorerList(CListRows& rows) const {
    // Every squad player is offered; AddScorerRow decides whether he adds a row.
    ForEachSquadPlayer([&](const CClub& club, const CPlayer& p) { p.AddScorerRow(rows, club.GetName()); });
}

void CDivision::FillPlayerCountList(CListRows& rows) const {
    ForEachSquadPlayer([&](const CClub& club, const CPlayer& p) { p.AddManOfTheMatchRow(rows, club.GetName()); });
}
