// The world's forwards to the club list and to the current user's
// formations and transfer search.
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/world/worlddata.h"

// Passes world calls on to the club list and to the current user's manager. A missing user, an
// index out of range or a swap of a slot with itself gives a no-op, 0 or null.
void CWorldData::SwapClubOrderBytes(int a, int b) {
    const int n = GetClubList().GetSize();
    if (a == b || a < 0 || b < 0 || a >= n || b >= n) return;
    GetClubList().SwapTablePositions(a, b);
}

uint8_t CWorldData::GetTacticSettingByte(int i) {
    CHumanManager* user = GetCurrentUser();
    const CSoccerTacticList* list = user ? &user->GetTacticList() : nullptr;
    // With no user, or with an index outside 0 to size minus one, t stays null and the byte
    // returned is 0.
    const CSoccerTactic* t = list && i >= 0 && i < list->GetSize() ? list->GetAt(i) : nullptr;
    return t ? t->m_Custom : 0;
}

CPlayerSearch* CWorldData::GetCurrentPlayerSearch() {
    CHumanManager* user = GetCurrentUser();
    return user ? &user->GetPlayerSearch() : nullptr;
}
