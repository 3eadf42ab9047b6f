#include "soccerclasses/competitions/teamoftheweek.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

CTeamOfTheWeek::CTeamOfTheWeek() {
    for (int i = 0; i < kPlaces; ++i) Add(std::make_unique<CPlayerOfTheWeek>());
}

void CTeamOfTheWeek::Reset() {
    for (const auto& e : *this) {
        e->m_Ability = kEmptyAbility;
        e->m_PositionSkill = 0;
    }
}

namespace {

// A better man takes the place four times in ten.
bool Takes(const CPlayerOfTheWeek& e, int ability, int positionSkill) {
    return ability > e.m_Ability && positionSkill > e.m_PositionSkill && Random(10) < 6;
}

void Hold(CPlayerOfTheWeek& e, const std::string& player, const std::string& club, int ability, int positionSkill) {
    e.m_Player = player;
    e.m_Club = club;
    e.m_Ability = static_cast<int8_t>(ability);
    e.m_PositionSkill = static_cast<uint8_t>(positionSkill);
}

}  // namespace

bool CTeamOfTheWeek::Consider(int place, const std::string& player, const std::string& club, int ability,
                              int positionSkill) {
    CPlayerOfTheWeek* e = GetAt(place);
    if (!e || !Takes(*e, ability, positionSkill)) return false;
    Hold(*e, player, club, ability, positionSkill);
    return true;
}

void CTeamOfTheWeek::Save(FILE* f) const {
    for (const auto& e : *this) {
        e->m_Player.Save(f);
        e->m_Club.Save(f);
        SaveByte(f, static_cast<uint8_t>(e->m_Ability));
        SaveByte(f, e->m_PositionSkill);
    }
}

void CTeamOfTheWeek::Load(FILE* f) {
    for (const auto& e : *this) {
        e->m_Player.Load(f);
        e->m_Club.Load(f);
        e->m_Ability = static_cast<int8_t>(LoadByte(f));
        e->m_PositionSkill = LoadByte(f);
    }
}

bool CTeamOfTheWeek::Consider(int place, int squadSlot, const CClub& club) {
    if (place < 0 || place >= kPlaces || squadSlot < 0 || squadSlot >= 30) return false;
    CWorldData* w = GetWorldData();
    const CPlayer* p = w ? w->GetPlayer(club.GetPlayerId(squadSlot)) : nullptr;
    return p && Consider(place, *p, club);
}

bool CTeamOfTheWeek::Consider(int place, const CPlayer& player, const CClub& club) {
    // Most men of a match day are not better than the place's holder, and a
    // better one takes the place four times in ten: their names are made
    // only for one who takes it.
    CPlayerOfTheWeek* e = GetAt(place);
    const int ability = player.GetAbility(), positionSkill = player.m_Football.GetPositionSkill();
    if (!e || !Takes(*e, ability, positionSkill)) return false;
    // Written over the names held, in the room they had.
    player.Person().AssignName(e->m_Player);
    e->m_Club = club.GetName();
    e->m_Ability = static_cast<int8_t>(ability);
    e->m_PositionSkill = static_cast<uint8_t>(positionSkill);
    return true;
}
