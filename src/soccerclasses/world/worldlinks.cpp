/*
 * Answers the competition records' questions through whatever world GetWorldData returns: pooled
 * fixtures and match events, the substitution record, and lookups of players, managers and clubs
 * by index. Each helper checks for a world and, mostly, for a non-negative index first. It falls
 * back to an empty string, -1, 0, false or a freshly made object, so the records also run with no
 * world installed. Club names come from a source installed with SetClubNameSource whenever one is
 * set.
 */
#include "soccerclasses/world/worldlinks.h"

#include "platform/cp1252.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

// The world keeps the pools; without a world, objects come and go directly.
std::unique_ptr<CFixture> TakePooledFixture() {
    if (CWorldData* w = GetWorldData()) return w->NewFixture();
    return std::make_unique<CFixture>();
}
// With no world the fixture is not kept: it is destroyed when the parameter goes out of scope.
void ReturnPooledFixture(std::unique_ptr<CFixture> fixture) {
    if (CWorldData* w = GetWorldData()) w->FreeFixture(std::move(fixture));
}
std::unique_ptr<CMatchEvent> TakePooledMatchEvent() {
    if (CWorldData* w = GetWorldData()) return w->NewMatchEvent();
    return std::make_unique<CMatchEvent>();
}
void ReturnPooledMatchEvent(std::unique_ptr<CMatchEvent> event) {
    if (CWorldData* w = GetWorldData()) w->FreeMatchEvent(std::move(event));
}
CSubstitutionVars* WorldSubstitutionVars() {
    CWorldData* w = GetWorldData();
    return w ? w->GetSubstitutionVars() : nullptr;
}
namespace {
std::function<std::string(int)> g_clubNames;
}
void SetClubNameSource(std::function<std::string(int)> source) { g_clubNames = std::move(source); }
// An installed source answers every club number, negative ones included, before any world lookup.
std::string ClubNameConverted(int club) {
    if (g_clubNames) return g_clubNames(club);
    CWorldData* w = GetWorldData();
    if (!w) return {};
    // Non-negative numbers go to the world's club. A negative number, or one GetClub gives null
    // for, falls through to the team name.
    if (const CClub* c = club >= 0 ? w->GetClub(club) : nullptr) return c->GetNameConverted();
    // A non-league side's own name, in capitals like the rest of a headline.
    return platform::Cp1252Upper(w->GetTeamName(club));
}

namespace {
std::string Upper(const std::string& s) { return platform::Cp1252Upper(s); }
const CPlayer* Player(int i) {
    CWorldData* w = GetWorldData();
    return w && i >= 0 ? w->GetPlayer(i) : nullptr;
}
const CManager* Manager(int i) {
    CWorldData* w = GetWorldData();
    return w && i >= 0 ? w->GetManagerList().GetAt(i) : nullptr;
}
}  // namespace

std::string PlayerSurnameUpper(int player) {
    const CPlayer* p = Player(player);
    return p ? Upper(p->Person().GetSurname()) : std::string();
}

int ClubOfPlayer(int player) {
    CWorldData* w = GetWorldData();
    // Player() already rules out a missing world and negative numbers. Numbers above 0xFFFE are
    // refused before the cast to the 16-bit id the search takes.
    if (!Player(player) || player > 0xFFFE) return -1;
    CClub* club = w->GetClubList().FindClubOfPlayer(static_cast<uint16_t>(player));
    return club ? w->GetClubList().GetIndex(club) : -1;
}

int ClubPopularityRow(int club) {
    CWorldData* w = GetWorldData();
    const CClub* c = w && club >= 0 ? w->GetClub(club) : nullptr;
    return c ? c->GetPopularityIndex() : -1;
}

namespace {
const CClub* LeagueClub(int club) {
    CWorldData* w = GetWorldData();
    // Unlike ClubPopularityRow, this also bounds the index by GetClubCount.
    return w && club >= 0 && club < w->GetClubCount() ? w->GetClub(club) : nullptr;
}
// The division's place in its country's order, 0 the top; -1 outside it.
int DivisionLevel(const CCountry& country, const CDivision* division) {
    for (int i = 0; i < country.GetDivisionCount(); ++i)
        if (country.GetDivision(i) == division) return i;
    return -1;
}
}  // namespace

bool ClubStandsBelow(int club, int other) {
    const CClub* a = LeagueClub(club);
    const CClub* b = LeagueClub(other);
    const CDivision* da = a ? a->GetDivision() : nullptr;
    const CDivision* db = b ? b->GetDivision() : nullptr;
    // A club without a division, or clubs of different countries, share no table.
    if (!da || !db || da->GetCountry() != db->GetCountry()) return false;
    if (da != db) {
        const CCountry* country = a->GetCountry();
        const int la = country ? DivisionLevel(*country, da) : -1, lb = country ? DivisionLevel(*country, db) : -1;
        // A higher level number is a lower division, so a club at level 2 stands below one at
        // level 0. A division missing from the country's list answers false.
        return la >= 0 && lb >= 0 && la > lb;
    }
    // Level rows stand side by side: neither is below.
    return b->LeagueRow().RanksAbove(a->LeagueRow()) && !a->LeagueRow().RanksAbove(b->LeagueRow());
}

int PlayerSeasonGoals(int player) {
    const CPlayer* p = Player(player);
    return p ? p->m_SeasonGoals : 0;
}

int PlayerInjuryTimeEstimate(int player) {
    const CPlayer* p = Player(player);
    return p ? p->GetInjuryTimeEstimate() : 0;
}

int PlayerMatchesSuspended(int player) {
    const CPlayer* p = Player(player);
    return p ? p->m_Suspension : 0;
}

std::string ManagerSurnameUpper(int manager) {
    const CManager* m = Manager(manager);
    return m ? Upper(m->m_Person.GetSurname()) : std::string();
}

int ManagerClub(int manager, bool orPrevious) {
    const CManager* m = Manager(manager);
    if (!m) return -1;
    // An employed manager answers with his current club. The previous club is given only when
    // asked for and he has none now.
    if (m->IsEmployed()) return m->GetClubIndex();
    return orPrevious ? m->GetPreviousClubIndex() : -1;
}

int ManagerPreviousClub(int manager) {
    const CManager* m = Manager(manager);
    return m ? m->GetPreviousClubIndex() : -1;
}
