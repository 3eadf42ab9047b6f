/*
 * Tells whether a player's recorded injury keeps him out; a negative index or a missing list entry
 * means he is not out.
 */
#include "soccerclasses/clubs/clubplayers.h"

#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

bool IsPlayerInjuredOut(const CPlayer& player) {
    if (player.m_Injury < 0) return false;
    const CInjury* injury = GetWorldData()->GetInjuryList().GetAt(player.m_Injury);
    return injury && injury->IsOut();
}
