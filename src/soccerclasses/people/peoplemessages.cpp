/*
 * Routes what people code has to say to the right place: inbox messages and texts to a
 * human-managed club's human, country news through the club, and injuries and suspensions to the
 * newspaper events of the club's division. The functions that reach the human first look up the
 * world's own club object from the given club's index in the world's club list, and act only when
 * that lookup succeeds. The two current-user lookups follow the chain from the current user to his
 * manager to a club, and stop with null at any missing link.
 */
#include "soccerclasses/people/peoplemessages.h"

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Index of the club in the world's club list, looked up by address; -1 when there is no world.
int IndexOf(const CClub& club) {
    CWorldData* w = GetWorldData();
    return w ? w->GetClubList().GetIndex(&club) : -1;
}

// The world's own club object, through which messages reach the human.
CClub* WorldClub(const CClub& club) {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(IndexOf(club)) : nullptr;
}

}  // namespace

// The human-managed test is made on the club as given, before the world's club is looked up. A
// negative code sends t1 alone as plain text and ignores t2, t3 and id; any other code is narrowed
// to a byte and becomes an inbox message with all three inserts and the id.
void SendMessageToHuman(const CClub& club, int code, const std::string& t1, const std::string& t2,
                        const std::string& t3, int id) {
    if (!club.IsHumanManaged()) return;
    CClub* own = WorldClub(club);
    if (!own) return;
    if (code < 0)
        own->SendMessageToHuman(t1);
    else
        own->AddInboxMessage(static_cast<uint8_t>(code), t1, t2, t3, id);
}

void SendTextToHuman(const CClub& club, const std::string& text) { SendMessageToHuman(club, -1, text); }

// Same guard as sending: for a club without a human manager nothing is withdrawn.
void WithdrawMessageFromHuman(const CClub& club, int code, int id) {
    if (!club.IsHumanManaged()) return;
    if (CClub* own = WorldClub(club)) own->RemoveInboxMessages(static_cast<uint8_t>(code), id);
}

// Unlike the inbox calls there is no human-managed check, so news is posted for any club the world
// knows.
void PostCountryNews(const CClub& club, const std::string& text) {
    if (CClub* own = WorldClub(club)) own->PostCountryNews(text);
}

void TellNewspaperInjury(const CClub& club, int player, int weeks) {
    if (CDivision* d = club.GetDivision()) d->m_NewsPaperEvents.SetInjury(player, weeks);
}

// A player the world cannot find is reported with skill 0.
void TellNewspaperSuspension(const CClub& club, int player) {
    if (CDivision* d = club.GetDivision()) {
        CWorldData* w = GetWorldData();
        const CPlayer* p = w ? w->GetPlayer(player) : nullptr;
        d->m_NewsPaperEvents.SetSuspension(player, p ? p->m_Football.GetPositionSkill() : 0);
    }
}

// Uses the manager's current club index, so a manager out of work gives no club here.
CClub* CurrentUserClub() {
    CWorldData* w = GetWorldData();
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    if (!user || !user->HasManager()) return nullptr;
    const CManager* m = w->GetManagerList().GetAt(user->GetManagerIndex());
    return m ? w->GetClub(m->GetClubIndex()) : nullptr;
}

// Uses the last club index rather than the current one, so a manager between clubs still has a
// country and money keeps its format.
const CCountry* CurrentUserCountry() {
    CWorldData* w = GetWorldData();
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    if (!user || !user->HasManager()) return nullptr;
    const CManager* m = w->GetManagerList().GetAt(user->GetManagerIndex());
    const CClub* club = m ? w->GetClub(m->GetLastClubIndex()) : nullptr;
    return club ? club->GetCountry() : nullptr;
}

