// The team check as a scripted player meets it, shared by the programs that
// play human managers' careers (vt_humanbench, vt_sweep): the place the
// check names, the man who takes it and the position a place asks for.
#pragma once

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"

namespace benchhuman {

// What the player sees of one club's sheet: the first place the team check
// would name (1-based), or 0 when the sheet passes.
inline int NamedPlace(const CClub& club, const CHumanManager& h, int wanted) {
    for (int k = 1; k <= wanted; ++k) {
        int slot = -1;
        for (int s = 0; s < CHumanManager::kSquadSlots && slot < 0; ++s)
            if (h.GetSelectedPlayer(s) == k && club.GetPlayerId(s) != kEmptySlot) slot = s;
        if (slot < 0) return k;
        const CPlayer* p = club.GetPlayer(slot);
        if (!p || p->IsInjured() || GetPlayerSuspension(*p) > 0) return k;
    }
    return 0;
}

// The squad slot of the best available man not on the sheet of `position`
// (-1 any outfield man), else of any outfield position, else anyone; -1 none.
inline int BestAvailable(const CClub& club, const CHumanManager& h, int wanted, int position) {
    auto best = [&](auto fits) {
        int found = -1, ability = -1;
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s) {
            const int sel = h.GetSelectedPlayer(s);
            if (sel >= 1 && sel <= wanted) continue;
            const CPlayer* p = club.GetPlayer(s);
            if (!p || !IsPlayerAvailable(*p) || !fits(*p)) continue;
            if (p->GetMatchAbility() > ability) ability = p->GetMatchAbility(), found = s;
        }
        return found;
    };
    int s = position >= 0 ? best([&](const CPlayer& p) { return p.GetPosition() == position; }) : -1;
    if (s < 0 && position != 0) s = best([](const CPlayer& p) { return p.GetPosition() != 0; });
    if (s < 0) s = best([](const CPlayer&) { return true; });
    return s;
}

// The position of sheet place k as the player reads it: the named man's own,
// or for an empty place the formation's.
inline int PlacePosition(const CClub& club, const CHumanManager& h, int k) {
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
        if (h.GetSelectedPlayer(s) == k)
            if (const CPlayer* p = club.GetPlayer(s)) return p->GetPosition();
    if (k == 1) return 0;
    if (k > 11) return -1;
    return CClub::GetFormationPosition(h.GetCurrentTactic(), k - 1);
}

// The club's youth of the best ability, whom a manager short of fit men
// promotes first; -1 when it has none.
inline int BestYouth(const CClub& club) {
    int best = -1, ability = -1;
    for (int y = 0; y < club.Youths().GetSize(); ++y)
        if (club.Youths().GetAt(y)->m_Football.GetAbility() > ability)
            ability = club.Youths().GetAt(y)->m_Football.GetAbility(), best = y;
    return best;
}

}  // namespace benchhuman
