#include "soccerclasses/world/worldcheck.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/match/matcheleven.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/worlddata.h"

std::string ClubLabel(int club) { return "club " + std::to_string(club); }

void ForEachBorrowedMan(CWorldData& w, const std::function<void(int club, uint16_t id, CPlayer& man)>& visit) {
    CClubList& clubs = w.GetClubList();
    const int real = clubs.GetRealCount();
    for (int c = 0; c < real; ++c)
        for (int s = 0; s < kSquadSlots; ++s) {
            const uint16_t id = clubs.GetAt(c)->GetPlayerId(s);
            CPlayer* p = id == kEmptySlot ? nullptr : w.GetPlayer(id);
            // A lender of no club was never written: the load refuses it.
            if (p && p->m_LoanClub >= 0 && p->m_LoanClub < real) visit(c, id, *p);
        }
}

SquadLoans CountSquadLoans(CWorldData& w) {
    const auto real = static_cast<size_t>(w.GetClubList().GetRealCount());
    SquadLoans loans{std::vector<int>(real, 0), std::vector<int>(real, 0)};
    ForEachBorrowedMan(w, [&](int club, uint16_t, CPlayer& man) {
        ++loans.lent[static_cast<size_t>(man.m_LoanClub)];
        ++loans.borrowed[static_cast<size_t>(club)];
    });
    return loans;
}

namespace {

std::string CheckClubs(CWorldData& w) {
    CClubList& clubs = w.GetClubList();
    const int players = w.GetPlayerList().GetSize();
    // One squad slot at most for every player, over all clubs.
    std::vector<uint8_t> held(static_cast<size_t>(players), 0);
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        const CClub* club = clubs.GetAt(c);
        if (!club) return ClubLabel(c) + " missing";
        for (int s = 0; s < kSquadSlots; ++s) {
            const uint16_t p = club->GetPlayerId(s);
            if (p == kEmptySlot) continue;
            if (p >= players || !w.GetPlayer(p)) return ClubLabel(c) + " holds a player who does not exist";
            if (held[p]++) return "player " + std::to_string(p) + " in two squad slots";
        }
        const int32_t manager = club->GetManager();
        if (manager != -1 && !w.GetManager(manager)) return ClubLabel(c) + " names a manager who does not exist";
        if (!w.GetStadium(club->GetStadiumIndex())) return ClubLabel(c) + " plays at a stadium that does not exist";
        const CDivision* division = w.GetDivision(club->GetDivisionIndex());
        if (!division) return ClubLabel(c) + " in a division that does not exist";
        // A place's division is the one whose block holds it; a followed
        // country's club keeps its accounts, which its save writes.
        if (!division->HoldsClub(c)) return ClubLabel(c) + " names a division that does not hold it";
        if (club->IsCountryActive() && !club->GetAccounts())
            return ClubLabel(c) + " of a followed country without accounts";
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
    // An injury is one player's: a second holder keeps it after it heals.
    std::vector<int> injured;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (!p) continue;
        if (p->m_Injury != -1 && !w.GetInjury(p->m_Injury))
            return "player " + std::to_string(i) + " has an injury that does not exist";
        if (p->m_Injury != -1) injured.push_back(p->m_Injury);
        if (p->m_LoanClub != -1 && (p->m_LoanClub < 0 || p->m_LoanClub >= clubs))
            return "player " + std::to_string(i) + " on loan at a club that does not exist";
        // Each friendly and each game for his club is a game of his career.
        if (p->m_SeasonFriendlies > p->m_CareerAppearances ||
            p->m_ClubLeagueAndFriendlyGames > p->m_CareerAppearances)
            return "player " + std::to_string(i) + " has more friendlies or club games than games in his career";
    }
    std::sort(injured.begin(), injured.end());
    if (std::adjacent_find(injured.begin(), injured.end()) != injured.end())
        return "injury " + std::to_string(*std::adjacent_find(injured.begin(), injured.end())) + " of two players";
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

// A manager works for one club at a time: two clubs naming him would both
// send him to their matches and both lose him when he leaves.
std::string CheckManagersHeldOnce(CWorldData& w) {
    CClubList& clubs = w.GetClubList();
    std::unordered_map<int32_t, int> holder;
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        const int32_t manager = clubs.GetAt(c)->GetManager();
        if (manager < 0) continue;
        if (const auto [it, first] = holder.emplace(manager, c); !first)
            return "manager " + std::to_string(manager) + " held by " + ClubLabel(it->second) + " and " + ClubLabel(c);
    }
    return {};
}

// Every injury record is one living player's: a record nobody holds only
// grows the list and the file.
std::string CheckInjuryHolders(CWorldData& w) {
    const CInjuryList& injuries = w.GetInjuryList();
    std::vector<uint8_t> held(static_cast<size_t>(injuries.GetSize()), 0);
    CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i)
        if (const CPlayer* p = players.GetAt(i); p && p->m_Injury >= 0 && p->m_Injury < injuries.GetSize())
            held[static_cast<size_t>(p->m_Injury)] = 1;
    for (int i = 0; i < injuries.GetSize(); ++i)
        if (injuries.GetAt(i) && !held[static_cast<size_t>(i)]) return "injury " + std::to_string(i) + " of nobody";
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
            if (inBlock[static_cast<size_t>(c)]++) return ClubLabel(c) + " in two divisions";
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

// The clock is where the days stepped from the new game's first one lead:
// its week, match day and season agree with its date. The walk starts where
// those days reach its season, so a career of any length is checked in one
// season's steps.
std::string CheckClock(CWorldData& w) {
    const CMatchTime& clock = w.GetClock();
    const char* const fault = "the clock's counters do not agree with its date";
    if (clock.GetSeason() < 0 || clock.GetSeason() > CMatchTime::kSeasonsKept) return fault;
    CMatchTime walk = CMatchTime::SeasonStart(clock.GetSeason());
    for (int steps = 0; walk.GetDays() < clock.GetDays() && steps < CMatchTime::kSlotsPerSeason; ++steps)
        walk.NextMatchDay();
    if (!(walk == clock)) return fault;
    return {};
}

// The new game's selection: one byte a country id, 0 or the id itself. The
// countries it names are followed from the new game on; a human who takes a
// club elsewhere makes that country followed too, and none ever goes back.
std::string CheckSelection(CWorldData& w) {
    const uint8_t* selection = w.GetCountrySelection();
    for (int id = 0; id < kCountrySelectionSize; ++id)
        if (selection[id] != 0 && (selection[id] != id || !w.GetCountry(id)))
            return "the country selection names a country that does not exist";
    for (const auto& country : w.GetCountryList())
        if (selection[country->GetId()] != 0 && !country->IsFollowed())
            return std::string(country->GetName()) + " is selected but not followed";
    return {};
}

// Every tie of every round names clubs that exist (a non-league club is -1
// less its place in the non-league list).
std::string CheckCupClubs(const CCup& cup, int clubs, int nonLeague) {
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        for (const CFixtureList* list : {&r->m_Ties, &r->m_Replays})
            for (int t = 0; t < list->GetSize(); ++t) {
                const CFixture* f = list->GetAt(t);
                for (int club : {int(f->m_Home), int(f->m_Away)})
                    if (club >= clubs || club < -nonLeague)
                        return std::string(cup.m_Name) + ": a tie of a club that does not exist";
            }
    }
    return {};
}

// Last season's cup finalists and qualifiers a country keeps for the
// federation cups: nobody, one of its own clubs, or a non-league club.
std::string CheckCupPlaces(CWorldData& w) {
    const int nonLeague = w.GetNonLeagueClubList().GetSize();
    for (const auto& country : w.GetCountryList()) {
        if (country->GetDivisionCount() == 0) continue;
        const int first = country->FirstClubIndex(), last = country->LastClubIndex();
        for (int32_t club : {country->GetCupFinalistA(), country->GetCupFinalistB(), country->GetCupQualifier(0),
                             country->GetCupQualifier(1), country->GetSecondCupFinalistA(),
                             country->GetSecondCupFinalistB(), country->GetCupPairFirst(), country->GetCupPairSecond()})
            if (club != CCupRound::kNoWinner && !(club >= first && club <= last) && !(club < 0 && club >= -nonLeague))
                return std::string(country->GetName()) + ": a cup place of a club not its own";
    }
    return {};
}

// The first fault `check` finds in a cup of any kind.
std::string FirstCupFault(CWorldData& w, const std::function<std::string(const CCup&)>& check) {
    std::string fault;
    auto each = [&](const CCup& cup) {
        if (fault.empty()) fault = check(cup);
    };
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) each(*cup);
    for (const auto& s : w.GetCharityShieldList()) each(*s);
    for (const auto& p : w.GetPlayOffList()) each(*p);
    for (const auto& c : w.GetFederationCupList()) each(*c);
    return fault;
}

std::string CheckCups(CWorldData& w) {
    const int clubs = w.GetClubList().GetRealCount(), nonLeague = w.GetNonLeagueClubList().GetSize();
    return FirstCupFault(w, [&](const CCup& cup) { return CheckCupClubs(cup, clubs, nonLeague); });
}

// One cache's mismatches: the first few as sentences, the rest counted in
// one more, so that a cache wrong everywhere does not bury the others.
class Mismatches {
public:
    Mismatches(std::vector<std::string>& out, const char* cache) : out_(out), cache_(cache) {}
    ~Mismatches() {
        if (count_ > kSaid)
            out_.push_back(std::string(cache_) + ": " + std::to_string(count_ - kSaid) + " more");
    }
    Mismatches(const Mismatches&) = delete;
    Mismatches& operator=(const Mismatches&) = delete;
    void operator()(std::string sentence) {
        if (++count_ <= kSaid) out_.push_back(std::move(sentence));
    }

private:
    static constexpr int kSaid = 5;
    std::vector<std::string>& out_;
    const char* cache_;
    int count_ = 0;
};

using CacheWalk = void (*)(CWorldData&, Mismatches&);

// The first sentence of one cache's check, for the load's checks.
std::string FirstMismatch(CacheWalk check, CWorldData& w) {
    std::vector<std::string> out;
    {
        Mismatches say(out, "");
        check(w, say);
    }
    return out.empty() ? std::string() : out.front();
}

// A loan is booked three times: the man's lender, the lender's count of men
// out and the borrower's count of men in. The counts, kept from day to day,
// against the men the squads hold.
void LoanCounts(CWorldData& w, Mismatches& say) {
    CClubList& clubs = w.GetClubList();
    const SquadLoans loans = CountSquadLoans(w);
    for (int c = 0; c < clubs.GetRealCount(); ++c)
        if (const int borrowed = loans.borrowed[static_cast<size_t>(c)];
            borrowed != clubs.GetAt(c)->GetPlayersOnLoanHere())
            say(ClubLabel(c) + " counts other men on loan here (" +
                std::to_string(clubs.GetAt(c)->GetPlayersOnLoanHere()) + ", not " + std::to_string(borrowed) +
                ")");
    for (int c = 0; c < clubs.GetRealCount(); ++c)
        if (const int out = clubs.GetAt(c)->GetPlayersOutsideSlots();
            out != loans.lent[static_cast<size_t>(c)])
            say(ClubLabel(c) + " counts other men out on loan (" + std::to_string(out) + ", not " +
                std::to_string(loans.lent[static_cast<size_t>(c)]) + ")");
}

// A lender that is his own club, or one that does not count him, would take
// back a man it never owned.
std::string CheckLoans(CWorldData& w) {
    std::string fault;
    ForEachBorrowedMan(w, [&](int club, uint16_t id, CPlayer& man) {
        if (fault.empty() && man.m_LoanClub == club)
            fault = "player " + std::to_string(id) + " on loan from his own club";
    });
    return fault.empty() ? FirstMismatch(LoanCounts, w) : fault;
}

// A man's ability is what his skills give: training rates it again only
// when a skill moved.
void Abilities(CWorldData& w, Mismatches& say) {
    CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (p && !p->Football().AbilityAgreesWithSkills())
            say("player " + std::to_string(i) + " has an ability his skills do not give");
    }
}

std::string CheckAbilities(CWorldData& w) {
    return FirstMismatch(Abilities, w);
}

// Each player of the world's list was told the slot he stands in, so that
// his index is found without a walk.
void PlayerSlots(CWorldData& w, Mismatches& say) {
    const CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i)
        if (const CPlayer* p = players.GetAt(i); p && CPlayerList::NotedSlot(*p) != i)
            say("player " + std::to_string(i) + " was told he stands in slot " +
                std::to_string(CPlayerList::NotedSlot(*p)));
}

// No slot below a list's mark is free: the search for one starts there.
template <class List>
void TakenBelowMark(const List& list, size_t mark, const char* name, Mismatches& say) {
    const int below = static_cast<int>(std::min(mark, static_cast<size_t>(list.GetSize())));
    for (int i = 0; i < below; ++i)
        if (!list.GetAt(i))
            say(std::string(name) + ": slot " + std::to_string(i) + " is free below the mark " +
                std::to_string(mark));
}

void PlayerListMark(CWorldData& w, Mismatches& say) {
    const CPlayerList& players = w.GetPlayerList();
    TakenBelowMark(players, static_cast<size_t>(players.KnownFilled()), "the player list", say);
}

void InjuryListMark(CWorldData& w, Mismatches& say) {
    TakenBelowMark(w.GetInjuryList(), w.GetInjuryList().KnownTaken(), "the injury list", say);
}

void ManagerListMark(CWorldData& w, Mismatches& say) {
    TakenBelowMark(w.GetManagerList(), w.GetManagerList().KnownTaken(), "the manager list", say);
}

// Once built, an index of the clubs whose lists name a player holds every
// club that names him (it may hold more: those cost a look in vain) and no
// club that is not the list's.
void PlayerIndexAgrees(const CClubList& clubs, const CClubList::PlayerIndex* index,
                       void (CClub::*visit)(const std::function<void(uint32_t)>&) const,
                       const char* what, Mismatches& say) {
    if (!index) return;
    std::unordered_set<const CClub*> listed;
    for (int c = 0; c < clubs.GetSize(); ++c) listed.insert(clubs.GetAt(c));
    for (const auto& [player, named] : *index)
        for (const CClub* club : named)
            if (!listed.count(club))
                say(std::string(what) + ": player " + std::to_string(player) +
                    " at a club of no list");
    for (int c = 0; c < clubs.GetSize(); ++c) {
        const CClub* club = clubs.GetAt(c);
        (club->*visit)([&](uint32_t player) {
            const auto it = index->find(player);
            if (it == index->end() ||
                std::find(it->second.begin(), it->second.end(), club) == it->second.end())
                say(std::string(what) + ": " + ClubLabel(c) + " names player " + std::to_string(player) +
                    ", the index does not");
        });
    }
}

void NamedPlayers(CWorldData& w, Mismatches& say) {
    const CClubList& clubs = w.GetClubList();
    PlayerIndexAgrees(clubs, clubs.NamedPlayerIndex(), &CClub::ForEachNamedPlayer,
                      "the transfer logs' and scouts' index", say);
}

void LinkedPlayers(CWorldData& w, Mismatches& say) {
    const CClubList& clubs = w.GetClubList();
    PlayerIndexAgrees(clubs, clubs.LinkedPlayerIndex(), &CClub::ForEachLinkedPlayer,
                      "the bids', loans' and designated men's index", say);
}

// A club's staff keep each slot's job kind beside the slots (past the last
// slot the kinds are never read).
void StaffKinds(CWorldData& w, Mismatches& say) {
    CClubList& clubs = w.GetClubList();
    for (int c = 0; c < clubs.GetSize(); ++c) {
        const CEmployeeList& staff = clubs.GetAt(c)->Staff();
        for (int i = 0; i < staff.GetSize(); ++i) {
            const CEmployee* e = staff.GetAt(i);
            if (staff.NotedKind(i) != (e ? e->m_JobKind : CEmployeeList::kNoKind))
                say(ClubLabel(c) + ": staff slot " + std::to_string(i) + " kept as another job");
        }
    }
}

// A man is marked released while he stands on his country's free list.
void FreePlayerMarks(CWorldData& w, Mismatches& say) {
    CPlayerList& players = w.GetPlayerList();
    std::vector<uint8_t> free(static_cast<size_t>(players.GetSize()), 0);
    for (const auto& country : w.GetCountryList())
        for (const CPlayer* p : country->GetFreePlayers())
            if (const int i = players.FindIndex(p); i >= 0 && i < players.GetSize())
                free[static_cast<size_t>(i)] = 1;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (!p || (p->m_Released != 0) == (free[static_cast<size_t>(i)] != 0)) continue;
        say("player " + std::to_string(i) +
            (free[static_cast<size_t>(i)] ? " is free but not marked released"
                                          : " is marked released but not free"));
    }
}

// A match's script holds both elevens while it plays; between day steps
// none is held, and one held is its club's eleven as it stands.
void HeldElevens(CWorldData&, Mismatches& say) {
    for (int side = 0; side < 2; ++side) {
        const CMatchEleven* held = CFixture::HeldEleven(side);
        if (!held) continue;
        say("side " + std::to_string(side) + "'s eleven is held between day steps");
        CMatchEleven now;
        now.Take(held->Club());
        if (!now.SameAs(*held))
            say("side " + std::to_string(side) + "'s held eleven is not its club's eleven now");
    }
}

struct CacheCheck {
    const char* name;
    CacheWalk check;
};
constexpr std::array<CacheCheck, 11> kCacheChecks{{
    {"player indexes", PlayerSlots},
    {"the player list's free-slot mark", PlayerListMark},
    {"the injury list's free-slot mark", InjuryListMark},
    {"the manager list's free-slot mark", ManagerListMark},
    {"the clubs naming a player in their logs and scouts' lists", NamedPlayers},
    {"the clubs whose bids, loans or designated men may hold a player", LinkedPlayers},
    {"the staff's job kinds", StaffKinds},
    {"the free players' marks", FreePlayerMarks},
    {"the ability between skill changes", Abilities},
    {"the clubs' loan counts", LoanCounts},
    {"the held elevens", HeldElevens},
}};

// The ties whose clubs play on: every tie not yet played, and the played
// ties of a round whose next round is not drawn yet, whose winners that
// draw (or, after a last round, the season's end) takes on. A played tie
// given another club puts that club in the next round.
bool TiePlaysOn(const CCup& cup, int round, const CFixture& tie) {
    if (!tie.HasBeenPrepared()) return true;
    const CCupRound* next = round + 1 < cup.GetRoundCount() ? cup.GetRound(round + 1) : nullptr;
    return !next || (next->m_Ties.GetSize() == 0 && next->m_Replays.GetSize() == 0);
}

// A tie that plays on is the club's one match of its day, in every cup of
// the world and in the leagues; a country's cup is of its own clubs and the
// non-league ones.
std::string CheckCupDays(CWorldData& w) {
    std::vector<std::vector<int>> byDay;
    std::string fault;
    auto take = [&](const CCup& cup, int round, const CFixtureList& list, int day, int first, int last) {
        for (int t = 0; t < list.GetSize() && fault.empty(); ++t) {
            const CFixture* f = list.GetAt(t);
            if (!TiePlaysOn(cup, round, *f)) continue;
            for (int club : {int(f->m_Home), int(f->m_Away)}) {
                if (club >= 0 && first >= 0 && (club < first || club > last))
                    fault = std::string(cup.m_Name) + ": a tie of another country's club";
                if (static_cast<size_t>(day) >= byDay.size()) byDay.resize(static_cast<size_t>(day) + 1);
                byDay[static_cast<size_t>(day)].push_back(club);
            }
        }
    };
    auto each = [&](const CCup& cup, int first, int last) {
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            const CCupRound* r = cup.GetRound(i);
            take(cup, i, r->m_Ties, r->m_MatchSlot, first, last);
            if (r->HasReplaySlot()) take(cup, i, r->m_Replays, r->m_ReplaySlot, first, last);
        }
    };
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) each(*cup, country->FirstClubIndex(), country->LastClubIndex());
    for (const auto& s : w.GetCharityShieldList()) each(*s, -1, -1);
    for (const auto& p : w.GetPlayOffList()) each(*p, -1, -1);
    for (const auto& c : w.GetFederationCupList()) each(*c, -1, -1);
    if (!fault.empty()) return fault;
    for (std::vector<int>& day : byDay) {
        std::sort(day.begin(), day.end());
        if (std::adjacent_find(day.begin(), day.end()) != day.end())
            return ClubLabel(*std::adjacent_find(day.begin(), day.end())) + " in two ties of one day";
    }
    // The league match of a tie's day is the calendar's, as the tie is: it
    // is played, or will be, when the day comes.
    CDivisionList& divisions = w.GetDivisionList();
    for (size_t day = 0; day < byDay.size(); ++day) {
        if (byDay[day].empty()) continue;
        for (int i = 0; i < divisions.GetSize(); ++i)
            for (const auto& [home, away] : divisions.GetAt(i)->GetPairsForSlot(static_cast<int>(day)))
                for (int club : {home, away})
                    if (std::binary_search(byDay[day].begin(), byDay[day].end(), club))
                        return ClubLabel(club) + " in a tie and a league match of one day";
    }
    return {};
}

// Each club of the cup's ties that play on, with the tie's round, until
// `fault` says what is wrong with one.
std::string FirstFaultPlayingOn(const CCup& cup,
                                const std::function<std::string(int round, int club)>& fault) {
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        for (const CFixtureList* list : {&r->m_Ties, &r->m_Replays})
            for (int t = 0; t < list->GetSize(); ++t) {
                const CFixture* f = list->GetAt(t);
                if (!TiePlaysOn(cup, i, *f)) continue;
                for (int club : {int(f->m_Home), int(f->m_Away)})
                    if (std::string said = fault(i, club); !said.empty()) return said;
            }
    }
    return {};
}

// The clubs a group stage sent on to the draw of round i, by the
// competition's own rule; false when round i was not drawn from a stage's
// tables.
using StageQualifiers = std::function<bool(int i, CExtDWordArray& onward)>;

// The first round each club the competition has put out may no longer
// play: the round after the tie that knocked it out (once the matches that
// decide the tie are played, so after both legs of a two-legged tie), and,
// for a club of a group stage that the draw after it did not send on, that
// draw's round. A cup whose tables count league points is left to its
// draw: the league moves them after it.
std::unordered_map<int, int> PutOutFrom(const CCup& cup, const StageQualifiers& qualifiers) {
    std::unordered_map<int, int> out;
    std::unordered_set<int> grouped;
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        CExtDWordArray onward;
        if (r->HasFixtures() && cup.m_LeaguePointsShare == 0 && qualifiers(i, onward))
            for (int club : grouped)
                if (onward.Find(static_cast<uint32_t>(club)) < 0) out.emplace(club, i);
        for (int t = 0; t < r->m_Ties.GetSize(); ++t) {
            if (const int club = r->KnockedOutClub(t, cup); club != CCupRound::kNoWinner)
                out.emplace(club, i + 1);
            if (CCupRound::IsGroupKind(r->m_Kind))
                grouped.insert({int(r->m_Ties.GetAt(t)->m_Home), int(r->m_Ties.GetAt(t)->m_Away)});
        }
    }
    return out;
}

std::string PutOutClubFault(const CCup& cup, const StageQualifiers& qualifiers) {
    const std::unordered_map<int, int> out = PutOutFrom(cup, qualifiers);
    return FirstFaultPlayingOn(cup, [&](int round, int club) -> std::string {
        const auto from = out.find(club);
        if (from == out.end() || from->second > round) return {};
        return std::string(cup.m_Name) + ": a tie of " + ClubLabel(club) +
               ", knocked out in an earlier round";
    });
}

// No competition takes back a club it has put out, whatever its kind; a
// federation cup's clubs passed on to a later one are out of it.
std::string CheckPutOutClubs(CWorldData& w) {
    for (const auto& c : w.GetFederationCupList()) {
        const CFederationCup& cup = *c;
        auto qualifiers = [&](int i, CExtDWordArray& onward) {
            CExtDWordArray passedOn;
            return cup.CollectGroupPhaseQualifiers(i, onward, passedOn);
        };
        if (std::string fault = PutOutClubFault(cup, qualifiers); !fault.empty()) return fault;
    }
    auto domestic = [](const CCup& cup) {
        return PutOutClubFault(cup, [&](int i, CExtDWordArray& onward) {
            return cup.CollectStageQualifiers(i, onward);
        });
    };
    std::string fault;
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups())
            if (fault.empty()) fault = domestic(*cup);
    for (const auto& s : w.GetCharityShieldList())
        if (fault.empty()) fault = domestic(*s);
    for (const auto& p : w.GetPlayOffList())
        if (fault.empty()) fault = domestic(*p);
    return fault;
}

// `made` against the ties it reverses, one for one in order: a replay or a
// second leg of other clubs belongs to no tie, and the tie it stands for
// then has no winner.
std::string ReversalFault(const CCup& cup, const std::vector<const CFixture*>& ties,
                          const CFixtureList& made, const char* match, const char* tie) {
    const int n = std::max(static_cast<int>(ties.size()), made.GetSize());
    for (int k = 0; k < n; ++k) {
        const CFixture* of =
            k < static_cast<int>(ties.size()) ? ties[static_cast<size_t>(k)] : nullptr;
        const CFixture* m = k < made.GetSize() ? made.GetAt(k) : nullptr;
        if (of && m && m->IsReverseOf(*of)) continue;
        const std::string name(cup.m_Name);
        if (!m)
            return name + ": a " + tie + " of " + ClubLabel(of->m_Home) + " without its " + match;
        // The club that stands where the tie's club should.
        const int club = of && m->m_Home == of->m_Away ? m->m_Away : m->m_Home;
        return name + ": a " + match + " of " + ClubLabel(club) + ", not its " + tie + " reversed";
    }
    return {};
}

// A replay is its level tie reversed, one for each level tie once the
// round is played, in the ties' order; a second leg is its first leg
// reversed, one for each. Who a tie knocked out is read from them.
std::string TiePairingFault(const CCup& cup) {
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        if (const CCupRound* first = cup.GetPreviousRound(r); r->IsReplayOfPrevious(first)) {
            std::vector<const CFixture*> firstLegs;
            for (int t = 0; t < first->m_Ties.GetSize(); ++t)
                firstLegs.push_back(first->m_Ties.GetAt(t));
            if (std::string fault =
                    ReversalFault(cup, firstLegs, r->m_Ties, "second leg", "first leg");
                !fault.empty())
                return fault;
        }
        if (cup.KeepsPairingsThrough(i)) continue;
        bool played = false;
        for (int t = 0; t < r->m_Ties.GetSize(); ++t)
            played = played || r->m_Ties.GetAt(t)->HasBeenPrepared();
        const std::vector<const CFixture*> level =
            played ? r->TiesToReplay() : std::vector<const CFixture*>{};
        if (std::string fault = ReversalFault(cup, level, r->m_Replays, "replay", "level tie");
            !fault.empty())
            return fault;
    }
    return {};
}

// The clubs a competition's draws can have put in a tie that plays on: a
// federation cup's entrants of the season that no later federation cup has
// taken on (the champions' cup's beaten go on to the second, which counts
// them too); a country's cup's clubs but those of its pool and held back,
// who enter in a later round; a shield's clubs of its country, or a
// non-league club one of the country's cups brings in (a cup winner), and
// so its entrants waiting for the draw; a play-off's clubs at the places of
// the divisions that send clubs to it, as its first draw took them. A club
// from elsewhere plays a competition it never entered, and on days its own
// are planned. Nor does any draw take back a club its competition has put
// out. A replay or a second leg is first the tie it belongs to: who a tie
// knocked out is read from them.
std::string CheckTieEntrants(CWorldData& w) {
    if (std::string fault = FirstCupFault(w, TiePairingFault); !fault.empty()) return fault;
    auto check = [](const CCup& cup, const std::function<bool(int)>& entered) {
        return FirstFaultPlayingOn(cup, [&](int, int club) -> std::string {
            if (entered(club)) return {};
            return std::string(cup.m_Name) + ": a tie of " + ClubLabel(club) +
                   ", who never entered it";
        });
    };
    const CFederationCupList& federationCups = w.GetFederationCupList();
    for (int k = 0; k < federationCups.GetSize(); ++k) {
        auto entered = [&](int club) {
            for (int later = k + 1; later < federationCups.GetSize(); ++later)
                if (federationCups.GetAt(later)->HasEntrant(club)) return false;
            return federationCups.GetAt(k)->HasEntrant(club);
        };
        if (std::string fault = check(*federationCups.GetAt(k), entered); !fault.empty()) return fault;
    }
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) {
            auto entered = [&](int club) {
                const auto c = static_cast<uint32_t>(club);
                return club < 0 || (cup->m_Pool.Find(c) < 0 && cup->m_HeldBack.Find(c) < 0);
            };
            if (std::string fault = check(*cup, entered); !fault.empty()) return fault;
        }
    for (const auto& s : w.GetCharityShieldList()) {
        const CCountry* country = w.GetCountry(s->m_CountryIndex);
        const int first = country ? country->FirstClubIndex() : -1, last = country ? country->LastClubIndex() : -2;
        auto entered = [&](int club) {
            if (club >= 0) return club >= first && club <= last;
            if (!country) return false;
            for (const auto& cup : country->GetCups())
                if (cup->m_NonLeagueClubs.Find(static_cast<uint32_t>(-1 - club)) >= 0) return true;
            return false;
        };
        if (std::string fault = check(*s, entered); !fault.empty()) return fault;
        // Its entrants still to be drawn: the draw would pair whatever they name.
        for (int i = 0; i < s->m_Entrants.GetSize(); ++i)
            if (const int club = static_cast<int32_t>(s->m_Entrants[i]); !entered(club))
                return std::string(s->m_Name) + ": an entrant of " + ClubLabel(club) + ", not of its country";
    }
    for (const auto& p : w.GetPlayOffList()) {
        CExtDWordArray places;
        w.GetDivisionList().CollectPlayOffClubs(p->m_Id, places);
        auto entered = [&](int club) { return club >= 0 && places.Find(static_cast<uint32_t>(club)) >= 0; };
        if (std::string fault = check(*p, entered); !fault.empty()) return fault;
    }
    return CheckPutOutClubs(w);
}

// What a cup's draw needs to make a tie, as its definition must give it:
// substitutes named 1 to 5 and allowed 1 to those named (a tie refuses any
// other), and every round but a placeholder of two entrants at least (the
// draws size some rounds afresh, so the number is not fixed, but fewer than
// two pair nobody). Without them a round's day comes without a match.
std::string CheckCupDraws(CWorldData& w) {
    return FirstCupFault(w, [](const CCup& cup) -> std::string {
        if (cup.m_SubsNamed < 1 || cup.m_SubsNamed > 5 || cup.m_SubsAllowed < 1 || cup.m_SubsAllowed > cup.m_SubsNamed)
            return std::string(cup.m_Name) + ": substitutes its ties refuse";
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            const CCupRound* r = cup.GetRound(i);
            if (r->m_Kind != CCupRound::kPlaceholderKind && r->m_Entrants < 2)
                return std::string(cup.m_Name) + ": a round of fewer than two entrants";
        }
        return {};
    });
}

// Where a country's cups take their league clubs from: its ranking, one
// place for each of its clubs, and each cup's clubs still to enter (the pool
// and those held back), its own clubs once at most. A stranger there is
// drawn into the cup, a club twice into two ties.
std::string CheckCupSources(CWorldData& w) {
    for (const auto& country : w.GetCountryList()) {
        if (country->GetDivisionCount() == 0) continue;
        const int first = country->FirstClubIndex(), last = country->LastClubIndex();
        const std::string name(country->GetName());
        if (first < 0 || last < first) continue;
        // Counts each club of the lists; false on a stranger or a second time.
        auto once = [&](std::vector<uint8_t>& seen, const CExtDWordArray& clubs) {
            for (int i = 0; i < clubs.GetSize(); ++i) {
                const auto club = static_cast<int32_t>(clubs.GetAt(i));
                if (club < first || club > last || seen[static_cast<size_t>(club - first)]++) return false;
            }
            return true;
        };
        std::vector<uint8_t> ranked(static_cast<size_t>(last - first + 1), 0);
        const CExtDWordArray& ranking = country->GetClubRanking();
        if (!once(ranked, ranking) || ranking.GetSize() != last - first + 1)
            return name + ": the club ranking is not one place for each of its clubs";
        for (const auto& cup : country->GetCups()) {
            std::vector<uint8_t> entering(ranked.size(), 0);
            if (!once(entering, cup->m_Pool) || !once(entering, cup->m_HeldBack))
                return std::string(cup->m_Name) + ": a club to enter not its country's, or twice";
        }
    }
    return {};
}

// A club's scout at work is its own wherever the club list has moved it: a
// scout of no club reports to nobody.
std::string CheckScouts(CWorldData& w) {
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
        for (const CScout& scout : w.GetClub(c)->Scouts())
            if (scout.IsAssigned() && scout.GetClubIndex() != c) return ClubLabel(c) + " has a scout of another club";
    return {};
}

}  // namespace

std::string FindTableFault(CWorldData& w) {
    for (const auto& country : w.GetCountryList()) {
        if (!country->IsFollowed()) continue;
        for (int i = 0; i < country->GetDivisionCount(); ++i) {
            const CDivision* d = country->GetDivision(i);
            const std::string name(d->GetName());
            if (d->m_NextFixture < 0 || d->m_NextFixture > d->m_Fixtures.GetSize())
                return name + ": the next fixture is past the fixtures";
            int won = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, played = 0;
            std::vector<int> fixturesOf(static_cast<size_t>(d->GetClubCount()), 0);
            for (int f = 0; f < d->m_NextFixture; ++f) {
                const CFixture* fx = d->m_Fixtures.GetAt(f);
                if (!d->HoldsClub(fx->m_Home) || !d->HoldsClub(fx->m_Away))
                    return name + ": a fixture of a club of another division";
                ++fixturesOf[static_cast<size_t>(fx->m_Home - d->GetFirstClub())];
                ++fixturesOf[static_cast<size_t>(fx->m_Away - d->GetFirstClub())];
            }
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                const CTableData& row = w.GetClub(c)->LeagueRow();
                won += row.GetWon();
                lost += row.GetLost();
                goalsFor += row.GetGoalsFor();
                goalsAgainst += row.GetGoalsAgainst();
                played += row.GetPlayed();
            }
            if (won != lost) return name + ": wins and defeats differ";
            if (goalsFor != goalsAgainst) return name + ": goals for and against differ";
            // Between a season's end and the next start the rows are empty
            // while the fixtures of the season ended stay.
            if (played == 0) continue;
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
                if (w.GetClub(c)->LeagueRow().GetPlayed() != fixturesOf[static_cast<size_t>(c - d->GetFirstClub())])
                    return name + ": club " + std::to_string(c) + " played " +
                           std::to_string(w.GetClub(c)->LeagueRow().GetPlayed()) + " of " +
                           std::to_string(fixturesOf[static_cast<size_t>(c - d->GetFirstClub())]) + " fixtures";
        }
    }
    return {};
}

std::vector<std::string> CompetitionDefinitions(CWorldData& w) {
    std::vector<std::string> out;
    auto add = [&](const CCup& cup) {
        std::string d = std::string(cup.m_Name) + "|" + std::to_string(cup.m_EntryScheme) + "|" +
                        std::to_string(cup.m_CountryIndex) + "|" + std::to_string(cup.GetRoundCount());
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            const CCupRound* r = cup.GetRound(i);
            for (uint32_t v : {r->m_FullNameId, r->m_ShortNameId, uint32_t(r->m_Kind), uint32_t(r->m_Groups),
                               uint32_t(r->m_GroupSize), uint32_t(r->m_Legs), uint32_t(r->m_MatchSlot),
                               uint32_t(r->m_DrawSlot), uint32_t(r->m_ReplaySlot)}) {
                d += ',';
                d += std::to_string(v);
            }
        }
        out.push_back(std::move(d));
    };
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) add(*cup);
    for (const auto& s : w.GetCharityShieldList()) add(*s);
    for (const auto& p : w.GetPlayOffList()) add(*p);
    for (const auto& c : w.GetFederationCupList()) add(*c);
    // The federations: their members and cups.
    for (int f = 0; f < w.GetFederationList().GetSize(); ++f) {
        const CFederation* fed = w.GetFederation(f);
        std::string d = "federation " + std::string(fed->GetName());
        for (uint32_t m : fed->GetMembers()) {
            d += ',';
            d += std::to_string(m);
        }
        d += "|";
        for (int i = 0; i < fed->GetCupCount(); ++i) {
            d += ',';
            d += std::to_string(fed->GetCupIndex(i));
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::string FindWorldReferenceFault(CWorldData& w) {
    for (auto check : {CheckClubs, CheckPeople, CheckManagersHeldOnce, CheckInjuryHolders, CheckCompetitions, CheckClock, CheckSelection,
                       CheckCups, CheckCupPlaces, CheckCupDays, CheckTieEntrants, CheckCupDraws, CheckCupSources, CheckScouts, CheckLoans, CheckAbilities, FindTableFault}) {
        std::string fault = check(w);
        if (!fault.empty()) return fault;
    }
    return {};
}

std::vector<std::string> CheckCaches(CWorldData& w) {
    std::vector<std::string> out;
    for (const CacheCheck& c : kCacheChecks) {
        Mismatches say(out, c.name);
        c.check(w, say);
    }
    return out;
}

std::vector<std::string> CheckedCaches() {
    std::vector<std::string> names;
    for (const CacheCheck& c : kCacheChecks) names.emplace_back(c.name);
    return names;
}
