#include "soccerclasses/people/peopledeletion.h"

#include "soccerclasses/world/userport.h"

#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// A squad at most: a scan beats any index. Nobody (-1) is never among them.
bool Among(std::span<const int> players, int player) {
    return player >= 0 && std::find(players.begin(), players.end(), player) != players.end();
}

// A headline must never name whoever takes the slot next.
void ForgetInEvents(CNewsPaperEvents& e, std::span<const int> players) {
    if (Among(players, e.m_InjuredPlayer)) {
        e.m_InjuredPlayer = -1;
        e.m_InjuryWeeks = 0xFF;
    }
    if (Among(players, e.m_TransferPlayer)) {
        e.m_TransferPlayer = e.m_TransferClub = -1;
        e.m_TransferFee.clear();
        e.m_TransferAmount = -1;
    }
    if (Among(players, e.m_SuspendedPlayer)) e.m_SuspendedPlayer = e.m_SuspendedSkill = -1;
    if (Among(players, e.m_ReturningPlayer)) e.m_ReturningPlayer = -1;
    if (Among(players, e.m_TopScorer)) e.m_TopScorer = -1;
}

template <class List>
void ForgetInCups(const List& cups, std::span<const int> players) {
    for (const auto& cup : cups) ForgetInEvents(cup->m_NewsPaperEvents, players);
}

}  // namespace

// The world's cups and free lists are walked once for all of them: one walk
// a man cost more than the rest of his leaving.
void ForgetPlayerIndexes(std::span<const int> players) {
    CWorldData* w = GetWorldData();
    if (!w || players.empty()) return;
    for (int player : players) w->GetContractClauseList().RemovePlayerClauses(static_cast<uint32_t>(player));
    for (const auto& d : w->GetDivisionList()) ForgetInEvents(d->m_NewsPaperEvents, players);
    std::vector<const CPlayer*> men;
    for (int player : players)
        if (const CPlayer* p = w->GetPlayer(player)) men.push_back(p);
    for (const auto& c : w->GetCountryList()) {
        ForgetInCups(c->GetCups(), players);
        if (!men.empty()) c->RemoveFreePlayers(men);
    }
    ForgetInCups(w->GetPlayOffList(), players);
    ForgetInCups(w->GetCharityShieldList(), players);
    ForgetInCups(w->GetFederationCupList(), players);
    for (int player : players) {
        // Targets, loans, designated men, scouts' reports and log links.
        w->GetClubList().ForgetPlayer(static_cast<uint32_t>(player));
        // And no page may be made again for him.
        GetUserPort().PersonDeleted(kPersonListPlayers, -1, player);
    }
}

void ForgetPlayerIndex(int player) {
    if (player < 0) return;
    const int one[] = {player};
    ForgetPlayerIndexes(one);
}

void DeletePlayerFromWorld(int player) {
    CWorldData* w = GetWorldData();
    if (!w || !w->GetPlayer(player)) return;
    ForgetPlayerIndex(player);
    w->GetPlayerList().DeleteAt(player);
}
