// A computer manager's choice of the player to take off during a match.
#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Returns the slot (1 to 10) of the outfield man with the lowest performance value at the current
// minute. It returns -1 when the club is not playing in the current match or nobody qualifies. A
// position of -1 accepts any outfield position.
int ChooseOff(const CClub& club, int position) {
    CWorldData* w = GetWorldData();
    if (!w) return -1;
    CMatchVars& mv = *w->GetMatchVars();
    // Side 0 is the home club and side 1 the away club; any other club gets -1.
    const int side = mv.GetHomeClub() == &club ? 0 : mv.GetAwayClub() == &club ? 1 : -1;
    if (side < 0) return -1;
    const CSubstitutionVars& subs = *w->GetSubstitutionVars();
    // Without a match in play the minute is 0.
    const int minute = w->GetMatchPlay() ? w->GetMatchPlay()->GetMinute() : 0;
    int best = -1, lowest = 1000;
    for (int s = 1; s <= 10; ++s) {
        const CPlayer* p = club.GetPlayer(s);
        if (!p || !p->CanPlay() || p->GetPosition() == 0) continue;
        if (position >= 0 && p->GetPosition() != position) continue;
        bool cameOn = false;
        // A man found among the ten substitution records as having come on is never taken off
        // again.
        for (int i = 0; i < 10; ++i) cameOn = cameOn || subs.GetPlayerOn(i) == club.GetPlayerId(s);
        if (cameOn) continue;
        // The minute is capped at 129 when the performance table is read.
        const int value = mv.GetPerformanceList(side).GetMinuteByte(s, std::min(minute, 129));
        // Because of the `<=`, a tie goes to the later slot.
        if (value <= lowest) {
            lowest = value;
            best = s;
        }
    }
    return best;
}

}  // namespace

int CClub::ChoosePlayerToTakeOff(int n) const {
    (void)n;
    return ChooseOff(*this, -1);
}

int CClub::ChoosePlayerToTakeOffByPosition(int n, int position) const {
    (void)n;
    return ChooseOff(*this, position);
}
