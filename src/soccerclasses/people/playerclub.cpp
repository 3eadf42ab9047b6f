// A player's club as the world's squads hold it, and the texts about it.
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"

// Found in two steps: his index in the world's player list, then the club whose squad lists that
// index. Null with no world, when he is not in the list, or when his index would reach kNoPlayer,
// which no squad id can hold.
CClub* CPlayer::GetClub() const {
    CWorldData* w = GetWorldData();
    if (!w) return nullptr;
    const int index = w->GetPlayerList().FindIndex(this);
    if (index < 0 || index >= kNoPlayer) return nullptr;
    return w->GetClubList().FindClubOfPlayer(static_cast<uint16_t>(index));
}

CCountry* CPlayer::GetClubCountry() const {
    const CClub* club = GetClub();
    return club ? club->GetCountry() : nullptr;
}

std::string CPlayer::GetClubName() const {
    const CClub* club = GetClub();
    return club ? club->GetName() : std::string();
}

std::string CPlayer::GetClubNameConverted() const {
    const CClub* club = GetClub();
    return club ? club->GetNameConverted() : std::string();
}

// Only a human-managed club has a user. The user slots are searched for the one whose manager
// index is the club's manager, and -1 is returned when no slot matches.
int CPlayer::GetClubUser() const {
    const CClub* club = GetClub();
    if (!club || !club->IsHumanManaged()) return -1;
    const CUserList& users = GetWorldData()->GetUserList();
    for (int u = 0; u < CUserList::kSlots; ++u)
        if (users.GetAt(u)->GetManagerIndex() == club->GetManager()) return u;
    return -1;
}

// Empty slots are passed over, so the filler sees only players, each with the id at his own slot
// number.
void CPlayerList::FillList(CListRows& list, uint16_t extra, const std::vector<uint16_t>& ids,
                           const RowFiller& filler) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CPlayer* p = GetAt(i);
        if (!p) continue;
        const size_t at = static_cast<size_t>(i);
        // For example, a 20-slot list with 11 ids gives slots 0..10 their ids and slots 11..19
        // kNoPlayer (65535).
        filler(*p, list, extra, at < ids.size() ? ids[at] : CPlayer::kNoPlayer);
    }
}
