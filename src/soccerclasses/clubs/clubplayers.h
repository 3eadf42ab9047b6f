#pragma once
// What the club code asks of a squad player: whether he can play, whether
// he is available. Kept in one place so the club code has one door to the players.
#include <cstdint>

#include "soccerclasses/people/player.h"

class CClub;

bool IsPlayerInjuredOut(const CPlayer& player);
// Not injured out and not sent off in the match. Inline, as the squad
// walks of every club's day ask it of every player; most carry no injury.
inline bool CanPlayerPlay(const CPlayer& player) {
    return (player.m_Injury < 0 || !IsPlayerInjuredOut(player)) && player.m_MatchStatus != CPlayer::kMatchSentOff;
}
// Can play and is not suspended.
inline bool IsPlayerAvailable(const CPlayer& player) { return CanPlayerPlay(player) && player.m_Suspension == 0; }
inline uint8_t GetPlayerSuspension(const CPlayer& player) { return player.m_Suspension; }
