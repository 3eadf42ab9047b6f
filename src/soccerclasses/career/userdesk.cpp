/*
 * Switches the world's current user to the user slot of a club's human manager, or of a given
 * manager, for the life of the scope, and the destructor puts the earlier user back. Nothing is
 * switched when there is no world, no human manager, a slot of -1, or a slot that is already
 * current.
 */
#include "soccerclasses/career/userdesk.h"

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/worlddata.h"

CUserDeskScope::CUserDeskScope(const CClub& club) {
    if (!GetWorldData() || !club.IsHumanManaged() || !club.GetHumanManager()) return;
    SwitchTo(club.GetHumanManagerIndex());
}

CUserDeskScope::CUserDeskScope(const CHumanManager& user) {
    CWorldData* w = GetWorldData();
    if (!w || !user.HasManager()) return;
    SwitchTo(w->GetUserList().IndexOf(&user));
}

CUserDeskScope::~CUserDeskScope() {
    if (!m_bSwitched) return;
    if (CWorldData* w = GetWorldData()) w->RestoreCurrentUser(m_PreviousUser);
}

void CUserDeskScope::SwitchTo(int user) {
    CWorldData* w = GetWorldData();
    m_PreviousUser = w->GetCurrentUserIndex();
    if (user < 0 || user == m_PreviousUser) return;
    w->RestoreCurrentUser(user);
    m_bSwitched = true;
}
