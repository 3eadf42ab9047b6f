#include "sweep/cup_facts.h"

#include <string>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

std::vector<const CCup*> ClubCups(CWorldData& w, const CClub& club) {
    std::vector<const CCup*> cups;
    if (const CCountry* country = club.GetCountry()) {
        for (int i = 0; i < country->GetCups().GetSize(); ++i) cups.push_back(country->GetCups().GetAt(i));
        for (int i = 0; i < country->GetPlayOffs().GetSize(); ++i)
            if (const CPlayOff* p = country->GetPlayOff(i)) cups.push_back(p);
        if (const CCharityShield* shield = country->GetCharityShield()) cups.push_back(shield);
    }
    for (int i = 0; i < w.GetFederationCupList().GetSize(); ++i) cups.push_back(w.GetFederationCupList().GetAt(i));
    return cups;
}

namespace {

// The cup a line names: the insert whole or the cup's name and a round's;
// or, in a sentence, the longest cup name in it.
const CCup* CupNamed(CWorldData& w, const CClub& club, const std::string& text, bool whole) {
    const CCup* best = nullptr;
    for (const CCup* cup : ClubCups(w, club)) {
        if (!cup || cup->m_Name.empty()) continue;
        const std::string& name = cup->m_Name;
        const bool named = whole ? text == name || text.rfind(name + " ", 0) == 0 : text.find(name) != std::string::npos;
        if (named && (!best || name.size() > best->m_Name.size())) best = cup;
    }
    return best;
}

// The club's tie in round `at` of the cup, decided by the second leg's
// round for a two-legged tie: won, lost, open while a match that decides it
// is still to be played, or group for a group's match.
std::string TieOutcome(const CCup& cup, int at, int self) {
    int decider = at;
    if (at + 1 < cup.GetRoundCount() && cup.GetRound(at + 1)->IsReplayOfPrevious(cup.GetRound(at))) decider = at + 1;
    const CCupRound& round = *cup.GetRound(decider);
    if (CCupRound::IsGroupKind(round.m_Kind)) return "group";
    for (int i = 0; i < round.m_Ties.GetSize(); ++i) {
        const CFixture* f = round.m_Ties.GetAt(i);
        if (!f || (f->m_Home != self && f->m_Away != self)) continue;
        const int out = round.KnockedOutClub(i, cup);
        return out == CCupRound::kNoWinner ? "open" : out == self ? "lost" : "won";
    }
    return "open";
}

struct RoundRead {
    bool found = false;
    std::string facts, tie;
};

// The newest round drawn with the club in it, or for a result the newest
// it has played (the next round may be drawn in the same step), a second
// leg taken as its first. Then the entrants of the rounds still to be
// drawn after it, so that a reader of the record can tell the cup's real
// quarter-final, semi-final and final from a round that merely has 8, 4 or
// 2 entrants; the rounds the club played before it; and the opponent.
RoundRead ReadRound(CWorldData& w, const CClub& club, const CCup& cup, bool played) {
    const int self = w.GetClubIndex(&club);
    int at = -1;
    for (int r = 0; r < cup.GetRoundCount(); ++r)
        if (const CFixture* f = cup.GetRound(r)->GetClubFixture(self); f && (!played || f->HasBeenPrepared())) at = r;
    if (at < 0) return {};
    if (at > 0 && cup.GetRound(at)->IsReplayOfPrevious(cup.GetRound(at - 1))) --at;
    const CCupRound& round = *cup.GetRound(at);
    std::string later;
    int stages = 0;
    bool halving = true;
    int expect = round.m_Entrants / 2;
    for (int r = at + 1; r < cup.GetRoundCount(); ++r) {
        const CCupRound& next = *cup.GetRound(r);
        if (next.IsReplayOfPrevious(cup.GetRound(r - 1))) continue;
        if (CCupRound::Kind(next.m_Kind).play == CupPlayWay::kNotPlayed) continue;
        later += (later.empty() ? "" : ",") + std::to_string(next.m_Entrants);
        halving = halving && next.m_Entrants == expect && !CCupRound::IsGroupKind(next.m_Kind);
        expect = next.m_Entrants / 2;
        ++stages;
    }
    // The stage the round really is, by what is left of the cup after it.
    const bool knockout = !CCupRound::IsGroupKind(round.m_Kind);
    const char* stage = !knockout                                          ? "group"
                        : stages == 0 && round.m_Entrants == 2             ? "final"
                        : stages == 1 && halving && round.m_Entrants == 4  ? "semi-final"
                        : stages == 2 && halving && round.m_Entrants == 8  ? "quarter-final"
                                                                           : "earlier round";
    // The rounds of the cup the club played before this one, a two-legged
    // tie once: a run, or its first tie.
    int before = 0;
    for (int r = 0; r < at; ++r)
        if (cup.GetRound(r)->GetClubFixture(self) && !(r > 0 && cup.GetRound(r)->IsReplayOfPrevious(cup.GetRound(r - 1))))
            ++before;
    // Today's opponents, by the popularity row the advisors weigh clubs by.
    std::string opponent;
    if (const CFixture* f = round.GetClubFixture(self)) {
        const int other = f->m_Home == self ? f->m_Away : f->m_Home;
        const CClub* club2 = other >= 0 ? w.GetClub(other) : nullptr;
        const CNonLeagueClub* nonLeague = other < 0 ? w.GetNonLeagueClub(-other - 1) : nullptr;
        const int theirs = club2 ? club2->GetPopularityIndex() : nonLeague ? nonLeague->m_Popularity : -1;
        opponent = "; opponent=" + (club2 ? club2->GetName() : nonLeague ? std::string("a non-league club") : "?") +
                   ", popularity " + std::to_string(theirs) + " to our " + std::to_string(club.GetPopularityIndex());
    }
    return {true,
            "round=" + cup.GetRoundName(at) + "; entrants=" + std::to_string(round.m_Entrants) + "; later=[" + later +
                "]; stage=" + stage + "; rounds before=" + std::to_string(before) + opponent,
            TieOutcome(cup, at, self)};
}

}  // namespace

void CupFacts::BeforeStep(CWorldData& w, int joined) {
    for (int slot = 0; slot < CUserList::kSlots; ++slot) {
        Before& b = m_Before[static_cast<size_t>(slot)];
        b = Before{};
        CHumanManager* h = slot < joined ? w.GetUser(slot) : nullptr;
        CClub* club = h && h->IsEmployed() ? h->GetClub() : nullptr;
        if (!club) continue;
        b.club = club;
        b.honours = club->Trophies().GetSize();
        for (const CCup* cup : ClubCups(w, *club)) {
            if (!cup) continue;
            const RoundRead r = ReadRound(w, *club, *cup, false);
            if (!r.found) continue;
            b.rounds[cup->m_Name] = r.facts;
            b.ties[cup->m_Name] = r.tie;
        }
    }
}

std::string CupFacts::For(CWorldData& w, int slot, const CClub& club, const std::string& text, bool whole,
                          bool played) const {
    const CCup* cup = CupNamed(w, club, text, whole);
    if (!cup) return "round=not found";
    RoundRead r = ReadRound(w, club, *cup, played);
    std::string read;
    const Before* b = slot >= 0 && slot < CUserList::kSlots ? &m_Before[static_cast<size_t>(slot)] : nullptr;
    if (b && b->club != &club) b = nullptr;
    if (!r.found && b) {
        // The step closed the cup and reset it: the round the club stood in
        // before the step is the one the line tells of.
        if (const auto it = b->rounds.find(cup->m_Name); it != b->rounds.end()) {
            r = {true, it->second, b->ties.at(cup->m_Name)};
            read = "; read before the step (the cup closed in it)";
        }
    }
    if (!r.found) return "round=not found";
    // A final played and closed in the step: its outcome is the honour it gave.
    if (r.tie == "open" && b) {
        CTrophyHistoryList& honours = const_cast<CClub&>(club).Trophies();
        for (int i = b->honours; i < honours.GetSize(); ++i)
            if (const CTrophyHistory* t = honours.GetAt(i); t && t->IsCup() && t->m_Title == cup->m_Name)
                r.tie = t->m_Kind == CTrophyHistory::kCupWin ? "won" : "lost";
    }
    return r.facts + "; tie=" + r.tie + read;
}
