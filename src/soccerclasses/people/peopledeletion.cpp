#include "soccerclasses/people/peopledeletion.h"

#include "soccerclasses/world/userport.h"

#include "soccerclasses/career/humanmanager.h"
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

// A headline must never name whoever takes the slot next.
template <class Gone>
void ForgetInEvents(CNewsPaperEvents& e, Gone gone) {
    if (gone(e.m_InjuredPlayer)) {
        e.m_InjuredPlayer = -1;
        e.m_InjuryWeeks = 0xFF;
    }
    if (gone(e.m_TransferPlayer)) {
        e.m_TransferPlayer = e.m_TransferClub = -1;
        e.m_TransferFee.clear();
        e.m_TransferAmount = -1;
    }
    if (gone(e.m_SuspendedPlayer)) e.m_SuspendedPlayer = e.m_SuspendedSkill = -1;
    if (gone(e.m_ReturningPlayer)) e.m_ReturningPlayer = -1;
    if (gone(e.m_TopScorer)) e.m_TopScorer = -1;
}

template <class List, class Gone>
void ForgetInCups(const List& cups, Gone gone) {
    for (const auto& cup : cups) ForgetInEvents(cup->m_NewsPaperEvents, gone);
}

// The world's cups and free lists are walked once for all the men who go:
// a walk a man cost more than the rest of his leaving.
template <class Gone>
void Forget(CWorldData* w, std::span<const int> players, Gone gone, std::span<const CPlayer* const> men) {
    for (int player : players) w->GetContractClauseList().RemovePlayerClauses(static_cast<uint32_t>(player));
    for (const auto& d : w->GetDivisionList()) ForgetInEvents(d->m_NewsPaperEvents, gone);
    for (const auto& c : w->GetCountryList()) {
        ForgetInCups(c->GetCups(), gone);
        if (!men.empty()) c->RemoveFreePlayers(men);
    }
    ForgetInCups(w->GetPlayOffList(), gone);
    ForgetInCups(w->GetCharityShieldList(), gone);
    ForgetInCups(w->GetFederationCupList(), gone);
    const bool asked = w->GetUserList().HasAskedQuestions();
    for (int player : players) {
        if (asked) w->GetUserList().ForgetQuestionsAbout(player);
        // Targets, loans, designated men, scouts' reports and log links.
        w->GetClubList().ForgetPlayer(static_cast<uint32_t>(player));
        // And no page may be made again for him.
        GetUserPort().PersonDeleted(kPersonListPlayers, -1, player);
    }
}

}  // namespace

void ForgetPlayerIndex(int player) {
    if (player < 0) return;
    CWorldData* w = GetWorldData();
    if (!w) return;
    const int one[] = {player};
    const CPlayer* p = w->GetPlayer(player);
    Forget(w, one, [player](int x) { return x == player; },
           p ? std::span<const CPlayer* const>(&p, 1) : std::span<const CPlayer* const>());
}

void ForgetPlayerIndexes(std::span<const int> players) {
    CWorldData* w = GetWorldData();
    if (!w || players.empty()) return;
    std::vector<const CPlayer*> men;
    for (int player : players)
        if (const CPlayer* p = w->GetPlayer(player)) men.push_back(p);
    // A squad at most: a scan beats any index. Nobody (-1) is never among them.
    const auto among = [players](int x) { return x >= 0 && std::ranges::find(players, x) != players.end(); };
    Forget(w, players, among, men);
}

void DeletePlayerFromWorld(int player) {
    CWorldData* w = GetWorldData();
    if (!w || !w->GetPlayer(player)) return;
    ForgetPlayerIndex(player);
    w->GetPlayerList().DeleteAt(player);
}
