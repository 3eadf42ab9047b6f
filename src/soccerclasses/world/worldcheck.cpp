#include "soccerclasses/world/worldcheck.h"

#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

std::string Club(int c) { return "club " + std::to_string(c); }

std::string CheckClubs(CWorldData& w) {
    CClubList& clubs = w.GetClubList();
    const int players = w.GetPlayerList().GetSize();
    // One squad slot at most for every player, over all clubs.
    std::vector<uint8_t> held(static_cast<size_t>(players), 0);
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        const CClub* club = clubs.GetAt(c);
        if (!club) return Club(c) + " missing";
        for (int s = 0; s < kSquadSlots; ++s) {
            const uint16_t p = club->GetPlayerId(s);
            if (p == kEmptySlot) continue;
            if (p >= players || !w.GetPlayer(p)) return Club(c) + " holds a player who does not exist";
            if (held[p]++) return "player " + std::to_string(p) + " in two squad slots";
        }
        const int32_t manager = club->GetManager();
        if (manager != -1 && !w.GetManager(manager)) return Club(c) + " names a manager who does not exist";
        if (!w.GetStadium(club->GetStadiumIndex())) return Club(c) + " plays at a stadium that does not exist";
        if (!w.GetDivision(club->GetDivisionIndex())) return Club(c) + " in a division that does not exist";
    }
    // A free player stands in no squad and on one country's list.
    for (const auto& country : w.GetCountryList())
        for (const CPlayer* free : country->GetFreePlayers()) {
            const int i = w.GetPlayerList().FindIndex(free);
            if (i < 0) return "a free player who does not exist";
            if (held[static_cast<size_t>(i)]++) return "player " + std::to_string(i) + " free and held elsewhere";
        }
    return {};
}

std::string CheckPeople(CWorldData& w) {
    const int clubs = w.GetClubList().GetRealCount();
    CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (!p) continue;
        if (p->m_Injury != -1 && !w.GetInjury(p->m_Injury))
            return "player " + std::to_string(i) + " has an injury that does not exist";
        if (p->m_LoanClub != -1 && (p->m_LoanClub < 0 || p->m_LoanClub >= clubs))
            return "player " + std::to_string(i) + " on loan at a club that does not exist";
    }
    CManagerList& managers = w.GetManagerList();
    for (int i = 0; i < managers.GetSize(); ++i) {
        const CManager* m = managers.GetAt(i);
        if (m && (m->GetClubIndex() < -1 || m->GetClubIndex() >= clubs))
            return "manager " + std::to_string(i) + " at a club that does not exist";
    }
    CUserList& users = w.GetUserList();
    for (int i = 0; i < users.GetSize(); ++i) {
        const CHumanManager* u = users.GetAt(i);
        if (u && u->GetManagerIndex() != -1 && !w.GetManager(u->GetManagerIndex()))
            return "user " + std::to_string(i) + " is a manager who does not exist";
    }
    CContractClauseList& clauses = w.GetContractClauseList();
    for (int i = 0; i < clauses.GetSize(); ++i) {
        const CContractClause* k = clauses.GetAt(i);
        if (k && (!w.GetPlayer(static_cast<int>(k->m_Player)) || k->m_Club >= static_cast<uint32_t>(clubs)))
            return "contract clause " + std::to_string(i) + " names nobody";
    }
    return {};
}

std::string CheckCompetitions(CWorldData& w) {
    const int realClubs = w.GetClubList().GetRealCount();
    CDivisionList& divisions = w.GetDivisionList();
    // Every league club in one division's block, at most.
    std::vector<uint8_t> inBlock(static_cast<size_t>(realClubs), 0);
    for (int i = 0; i < divisions.GetSize(); ++i) {
        const CDivision* d = divisions.GetAt(i);
        const std::string name = "division " + std::to_string(i);
        const int first = d->GetFirstClub(), count = d->GetClubCount();
        if (first < 0 || first + count > realClubs) return name + " holds clubs that do not exist";
        for (int c = first; c < first + count; ++c)
            if (inBlock[static_cast<size_t>(c)]++) return Club(c) + " in two divisions";
        if (!w.GetCountry(d->GetCountry())) return name + " of a country that does not exist";
    }
    for (const auto& country : w.GetCountryList()) {
        for (int i = 0; i < country->GetDivisionCount(); ++i)
            if (!country->GetDivision(i)) return std::string(country->GetName()) + " names a division that does not exist";
        if (!country->IsFollowed()) continue;
        // A followed league's table places are a permutation of its clubs.
        for (int i = 0; i < country->GetDivisionCount(); ++i) {
            const CDivision* d = country->GetDivision(i);
            std::vector<uint8_t> seen(d->GetClubCount(), 0);
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                const int place = w.GetClub(c)->LeagueRow().m_Position;
                if (place < 0 || place >= d->GetClubCount() || seen[static_cast<size_t>(place)]++)
                    return std::string(d->GetName()) + ": table places are not one for each club";
            }
        }
    }
    return {};
}

}  // namespace

std::string FindWorldReferenceFault(CWorldData& w) {
    for (auto check : {CheckClubs, CheckPeople, CheckCompetitions}) {
        std::string fault = check(w);
        if (!fault.empty()) return fault;
    }
    return {};
}
