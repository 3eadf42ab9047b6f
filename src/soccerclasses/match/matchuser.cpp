/*
 * Implements the scope. The constructor saves the world's current user and the screens' selected
 * slot, then switches both to the manager of the first club, home before away, that is
 * human-managed with a non-negative manager index. The destructor restores the selected slot and
 * then the user.
 */
#include "soccerclasses/match/matchuser.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/worlddata.h"

CMatchUserScope::CMatchUserScope(const CFixture& f) {
    CWorldData* w = GetWorldData();
    m_PreviousUser = w->GetCurrentUserIndex();
    m_PreviousSelected = CWorldData::SelectedUserSlot();
    for (const CClub* c : {f.GetHomeClub(), f.GetAwayClub()}) {
        if (!c || !c->IsHumanManaged()) continue;
        const int user = c->GetHumanManagerIndex();
        if (user < 0) continue;
        w->RestoreCurrentUser(user);
        CWorldData::SelectedUserSlot() = static_cast<uint8_t>(user);
        return;
    }
}

CMatchUserScope::~CMatchUserScope() {
    CWorldData::SelectedUserSlot() = m_PreviousSelected;
    GetWorldData()->RestoreCurrentUser(m_PreviousUser);
}
