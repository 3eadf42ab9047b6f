// A player who leaves the world must leave nothing behind at any club: his
// slot in the world's list is handed to the next new player.
#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/world/worlddata.h"

// Drops the player from the bid and loan lists and empties every designated place that holds him.
// ForgetPlayer calls this for the clubs its linked index names.
void CClub::ForgetPlayerLinks(uint32_t player) {
    if (!offerTargets_.empty()) std::erase(offerTargets_, player);
    if (!loanDeals_.empty()) std::erase(loanDeals_, player);
    // The place stays but is emptied, so the other designated men keep their positions.
    for (int32_t& d : designated_) d = d == static_cast<int32_t>(player) ? int32_t(kEmptySlot) : d;
}

void CClub::ForgetPlayerInLists(uint32_t player) {
    for (CScout& scout : scouts_) scout.ForgetPlayer(static_cast<int32_t>(player));
    // The logs keep the names; only the link to the player's page goes.
    for (CTransferHistoryList* log : {&transfers1_, &transfers2_})
        for (int i = 0; i < log->GetSize(); ++i)
            if (log->GetAt(i)->m_PlayerIndex == static_cast<int32_t>(player)) log->GetAt(i)->m_PlayerIndex = -1;
}

// One player may be visited several times for the same club, for example once from each log.
// BuildIndex depends on one club's visits coming in a row.
void CClub::ForEachNamedPlayer(const std::function<void(uint32_t)>& visit) const {
    for (const CTransferHistoryList* log : {&transfers1_, &transfers2_})
        for (int i = 0; i < log->GetSize(); ++i)
            if (const int32_t p = log->GetAt(i)->m_PlayerIndex; p >= 0) visit(static_cast<uint32_t>(p));
    for (const CScout& scout : scouts_)
        for (const CScout::Entry& e : scout.Entries())
            if (e.state != CScout::kFree && e.player >= 0) visit(static_cast<uint32_t>(e.player));
}

void CClub::ForEachLinkedPlayer(const std::function<void(uint32_t)>& visit) const {
    for (const uint32_t p : offerTargets_) visit(p);
    for (const uint32_t p : loanDeals_) visit(p);
    for (const int32_t d : designated_)
        if (d >= 0 && d != kEmptySlot) visit(static_cast<uint32_t>(d));
}

// Handing out the vector for change drops the linked index, since entries added through it would
// not be noted. The next ForgetPlayer rebuilds the index.
std::vector<uint32_t>& CClub::OfferTargets() {
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropLinkedPlayerIndex();
    return offerTargets_;
}

std::vector<uint32_t>& CClub::LoanDeals() {
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropLinkedPlayerIndex();
    return loanDeals_;
}

void CClub::SetDesignatedPlayer(int i, int32_t playerId) {
    int32_t& d = designated_.at(static_cast<size_t>(i));
    // Only a new, non-empty player is noted; setting the same value again notes nothing.
    if (d != playerId && playerId != kEmptySlot) NoteLinkedPlayer(playerId);
    d = playerId;
}

// Any i other than 0 gives the second log.
CTransferHistoryList& CClub::TransferHistory(int i) {
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropNamedPlayerIndex();
    return i == 0 ? transfers1_ : transfers2_;
}

void CClub::NoteNamedPlayer(int32_t player) {
    if (CWorldData* w = GetWorldData()) w->GetClubList().NoteNamedPlayer(player, this);
}

void CClub::NoteLinkedPlayer(int32_t player) {
    if (CWorldData* w = GetWorldData()) w->GetClubList().NoteLinkedPlayer(player, this);
}
