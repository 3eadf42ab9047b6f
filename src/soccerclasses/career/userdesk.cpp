#include "soccerclasses/career/userdesk.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/worlddata.h"

CUserDeskScope::CUserDeskScope(const CClub& club) {
    CWorldData* w = GetWorldData();
    if (!w || !club.IsHumanManaged() || !club.GetHumanManager()) return;
    const int user = club.GetHumanManagerIndex();
    m_PreviousUser = w->GetCurrentUserIndex();
    if (user < 0 || user == m_PreviousUser) return;
    w->RestoreCurrentUser(user);
    m_bSwitched = true;
}

CUserDeskScope::~CUserDeskScope() {
    if (!m_bSwitched) return;
    if (CWorldData* w = GetWorldData()) w->RestoreCurrentUser(m_PreviousUser);
}
