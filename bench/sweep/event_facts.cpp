/*
 * Writes a per-manager status line for the day, and gathers the facts that advisor lines about
 * matches rest on. ComparedFacts::BeforeStep must run before the day step: it saves every club's
 * popularity row and each desk's league and friendly fixture on the match day. ComparedFacts::For
 * runs after the step and picks its facts by message code. For a result it names both sides with
 * their popularity and crowd and reads the score from the saved fixture. For a next match it finds
 * the fixture on the new day and adds the opponent's table place and form.
 */
#include "sweep/event_facts.h"

#include <string>

#include "platform/cp1252.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"

// A null file writes nothing. Otherwise one line is written for each slot below `joined`, numbered
// from 1: slot 0 is "M1".
void WriteDeskFacts(CWorldData& w, int joined, FILE* out) {
    if (!out) return;
    const std::string date = w.GetDateText();
    for (int slot = 0; slot < joined; ++slot) {
        CHumanManager* h = w.GetUser(slot);
        const CManager* m = h && h->HasManager() ? h->GetManager() : nullptr;
        std::string line = date + " | M" + std::to_string(slot + 1);
        const CClub* club = h && h->IsEmployed() ? h->GetClub() : nullptr;
        // A user without a manager or without a club he is employed at is written as out of work.
        if (!m || !club) {
            line += " | out of work";
        } else {
            line += " | " + club->GetName() + " | contract " + std::to_string(m->Person().GetContractYears()) +
                    " | board " + std::to_string(m->GetBoardConfidence()) + " | balance " +
                    std::to_string(static_cast<long long>(club->GetBankBalance())) + " | squad " +
                    std::to_string(club->GetSquadSize());
        }
        // The line is converted from code page 1252 to UTF-8 and written as raw bytes with a
        // trailing newline.
        const std::string utf8 = platform::Cp1252ToUtf8(line) + "\n";
        std::fwrite(utf8.data(), 1, utf8.size(), out);
    }
}

// ---- what the comparing lines are read from ----

namespace {

// The message names a code that speaks of the next match (126-140), a
// league result (248) or a friendly (212-221).
bool NextMatchCode(int code) { return code >= 126 && code <= 140; }
bool FriendlyCode(int code) { return code >= 212 && code <= 221; }
constexpr int kSupportersView = 248;

}  // namespace

void ComparedFacts::BeforeStep(CWorldData& w, int joined) {
    // The snapshot is rebuilt at every step and indexed by club index, with -1 where no club
    // exists.
    m_Popularity.assign(static_cast<size_t>(w.GetClubCount()), -1);
    for (int i = 0; i < w.GetClubCount(); ++i)
        if (const CClub* club = w.GetClub(i)) m_Popularity[static_cast<size_t>(i)] = club->GetPopularityIndex();
    const int day = w.GetMatchDay();
    for (int slot = 0; slot < CUserList::kSlots; ++slot) {
        // Every slot is reset, joined or not, so a match saved at an earlier step is never read
        // again.
        m_League[static_cast<size_t>(slot)] = m_Friendly[static_cast<size_t>(slot)] = Match{};
        CHumanManager* h = slot < joined ? w.GetUser(slot) : nullptr;
        const CClub* club = h && h->IsEmployed() ? h->GetClub() : nullptr;
        if (!club) continue;
        CFixtureInfo info;
        // Only a return of 1 records the league match. The fixture index is saved so that Result
        // can find the same fixture after the step.
        if (club->GetLeagueFixture(info, day) == 1)
            m_League[static_cast<size_t>(slot)] = Match{club, info.home, info.away, club->GetDivision(), info.fixtureIndex};
        CFixtureInfo friendly;
        if (club->GetFriendlyFixtureInfo(friendly, day))
            m_Friendly[static_cast<size_t>(slot)] = Match{club, friendly.home, friendly.away, nullptr, -1};
    }
}

// A club index (a non-league club's is -1 - its place in the list) as the
// step read it.
int ComparedFacts::IndexOf(CWorldData& w, int club) const {
    // A league club's popularity comes from the pre-step snapshot, and an index past its end gives
    // -1. A non-league club's is read as it is now, at list place -club-1: club -3 is place 2.
    if (club >= 0)
        return static_cast<size_t>(club) < m_Popularity.size() ? m_Popularity[static_cast<size_t>(club)] : -1;
    const CNonLeagueClub* nonLeague = w.GetNonLeagueClub(-club - 1);
    return nonLeague ? nonLeague->m_Popularity : -1;
}

// "us=Barnstaple Athletic, popularity 1 (crowd 32000)"; a non-league club
// says so.
std::string ComparedFacts::Side(CWorldData& w, const char* key, int club) const {
    std::string name = "?";
    if (club >= 0) {
        if (const CClub* c = w.GetClub(club)) name = c->GetName();
    } else if (const CNonLeagueClub* c = w.GetNonLeagueClub(-club - 1)) {
        name = std::string(c->GetName()) + " (non-league)";
    }
    const int index = IndexOf(w, club);
    const CPopularityList& rows = w.GetPopularityList();
    const std::string crowd =
        index >= 0 && index < rows.GetSize() ? " (crowd " + std::to_string(rows.GetCrowdBase(index)) + ")" : "";
    return std::string(key) + "=" + name + ", popularity " + std::to_string(index) + crowd;
}

// "; home=us; score=2-1" (the home club's goals first), read from the
// match's fixture after the step; "score=not played" when it has none.
std::string ComparedFacts::Result(CWorldData& w, const Match& match, bool league) const {
    const CFixture* f = nullptr;
    if (league) {
        // The saved index is bounds-checked against the saved division's fixtures before it is
        // read.
        if (match.division && match.fixtureIndex >= 0 && match.fixtureIndex < match.division->m_Fixtures.GetSize())
            f = match.division->m_Fixtures.GetAt(match.fixtureIndex);
    } else {
        f = w.GetFriendlyMatchList().FindFixture(match.home, match.away);
    }
    const int self = w.GetClubIndex(match.club);
    std::string out = std::string("; home=") + (match.home == self ? "us" : "them");
    // The fixture must still pair the same home and away clubs and have been prepared; otherwise
    // no score is given.
    if (!f || f->m_Home != match.home || f->m_Away != match.away || !f->HasBeenPrepared())
        return out + "; score=not played";
    return out + "; score=" + std::to_string(f->m_HomeGoals) + "-" + std::to_string(f->m_AwayGoals);
}

std::string ComparedFacts::For(CWorldData& w, int slot, const CHumanManager::AdvisorMessage& m) const {
    // A slot outside the user list yields no facts.
    if (slot < 0 || slot >= CUserList::kSlots) return {};
    CHumanManager& h = *w.GetUser(slot);
    const int code = m.code;
    // Code 248 and the friendly codes other than 212 tell of a match the step played, so they are
    // read from the match saved before it. Code 212 goes down the next-match path.
    if (code == kSupportersView || (FriendlyCode(code) && code != 212)) {
        const Match& match = (code == kSupportersView ? m_League : m_Friendly)[static_cast<size_t>(slot)];
        if (!match.club) return "; us=? (no match of the step)";
        const int self = w.GetClubIndex(match.club);
        const int other = match.home == self ? match.away : match.home;
        return "; " + Side(w, "us", self) + "; " + Side(w, "them", other) + Result(w, match, code == kSupportersView);
    }
    // A code of neither kind adds nothing to the line.
    if (!NextMatchCode(code) && code != 212) return {};
    // The next match, as the advisors' report of the step found it: on the
    // day the step moved the clock to.
    const CClub* club = h.IsEmployed() ? h.GetClub() : nullptr;
    CFixtureInfo match;
    // Code 212 looks up the friendly on the new match day. The other next-match codes ask the
    // manager for his match on that day.
    const bool found = club && (code == 212 ? club->GetFriendlyFixtureInfo(match, w.GetMatchDay())
                                            : h.GetManager()->FindMatchOn(w.GetMatchDay(), match));
    if (!found) return "; us=? (no next match found)";
    const int self = w.GetClubIndex(club);
    const int other = match.home == self ? match.away : match.home;
    std::string out = "; " + Side(w, "us", self) + "; " + Side(w, "them", other);
    // The opponents' place and form as the report read them (126-133).
    if (const CClub* them = other >= 0 ? w.GetClub(other) : nullptr; them && code >= 126 && code <= 133) {
        const CDivision* d = them->GetDivision();
        // The table position counts from 0, so position 4 in a 20-club division prints "5/20". A
        // club without a division prints a count of 0.
        out += "; their place=" + std::to_string(them->GetTablePosition() + 1) + "/" +
               std::to_string(d ? d->GetClubCount() : 0) + ", " + std::to_string(them->LeagueRow().GetPlayed()) +
               " played; their form=" + std::to_string(them->GetFormWins()) + " won, " +
               std::to_string(them->GetFormLosses()) + " lost";
    }
    return out;
}
