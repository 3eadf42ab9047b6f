// Ties still to be played, and those played of a round whose next round is
// not drawn yet (their winners are drawn on): each of a club that entered
// its competition and has not been put out of it, each replay and second
// leg the tie it belongs to, and no club with two matches on one day,
// across the cups and the leagues. A saved game that breaks one of these is
// refused by the load, and the game's own save refuses such a world, each
// naming the fault; a world at play keeps them all, season on season.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/save_damage.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kTieEngland = 55;  // knock-out play-offs, a shield, the federation cups
constexpr uint8_t kTieSpain = 160;   // a group play-off that is also the relegation play-off above
constexpr unsigned kTieNotSaved = 406;
constexpr unsigned kTieNotASave = 411;

// A tie of the cup, the day it is played on and its round.
struct TieOnDay {
    CFixture* tie = nullptr;
    int day = -1;
    int round = -1;
};

// The cup's ties not yet played.
std::vector<TieOnDay> FutureTies(const CCup& cup) {
    std::vector<TieOnDay> out;
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        for (int t = 0; t < r->m_Ties.GetSize(); ++t)
            if (!r->m_Ties.GetAt(t)->HasBeenPrepared()) out.push_back({r->m_Ties.GetAt(t), r->m_MatchSlot, i});
    }
    return out;
}

// The cup's replays not yet played.
std::vector<TieOnDay> ReplaysAhead(const CCup& cup) {
    std::vector<TieOnDay> out;
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        for (int t = 0; t < r->m_Replays.GetSize() && r->HasReplaySlot(); ++t)
            if (!r->m_Replays.GetAt(t)->HasBeenPrepared())
                out.push_back({r->m_Replays.GetAt(t), r->m_ReplaySlot, i});
    }
    return out;
}

// The played ties of the cup's rounds whose next round is not drawn yet
// (the last round's when `last`, else the others'), with their day.
std::vector<TieOnDay> PlayedTiesPlayingOn(const CCup& cup, bool last) {
    std::vector<TieOnDay> out;
    for (int i = 0; i < cup.GetRoundCount(); ++i) {
        const CCupRound* r = cup.GetRound(i);
        const CCupRound* next = i + 1 < cup.GetRoundCount() ? cup.GetRound(i + 1) : nullptr;
        if (last != !next || (next && (next->HasFixtures() || next->m_Replays.GetSize() > 0))) continue;
        for (int t = 0; t < r->m_Ties.GetSize(); ++t)
            if (r->m_Ties.GetAt(t)->HasBeenPrepared()) out.push_back({r->m_Ties.GetAt(t), r->m_MatchSlot, i});
    }
    return out;
}

// The clubs of round i's ties whom the round after it, drawn by now, does
// not name.
std::vector<int> LeftAfter(const CCup& cup, int i) {
    std::vector<int> out;
    if (i + 1 >= cup.GetRoundCount()) return out;
    const CCupRound& r = *cup.GetRound(i);
    const CCupRound& next = *cup.GetRound(i + 1);
    for (int t = 0; t < r.m_Ties.GetSize(); ++t)
        for (int club : {int(r.m_Ties.GetAt(t)->m_Home), int(r.m_Ties.GetAt(t)->m_Away)})
            if (!next.m_Ties.GetClubFixture(0, club) &&
                std::find(out.begin(), out.end(), club) == out.end())
                out.push_back(club);
    return out;
}

// The clubs the cup knocked out before `round`: those an earlier round left.
std::vector<int> BeatenBefore(const CCup& cup, int round) {
    std::vector<int> out;
    for (int i = 0; i < round; ++i)
        for (int club : LeftAfter(cup, i)) out.push_back(club);
    return out;
}

bool GroupRound(const CCup& cup, int round) {
    return CCupRound::IsGroupKind(cup.GetRound(round)->m_Kind);
}

// The clubs a group stage of the cup put out before `round`: those its last
// match day left.
std::vector<int> PutOutOfAGroupBefore(const CCup& cup, int round) {
    std::vector<int> out;
    for (int i = 0; i < round; ++i)
        if (GroupRound(cup, i))
            for (int club : LeftAfter(cup, i)) out.push_back(club);
    return out;
}

// Those the last group stage before `round` put out.
std::vector<int> PutOutOfTheLastGroupBefore(const CCup& cup, int round) {
    for (int i = round - 1; i >= 0; --i)
        if (GroupRound(cup, i)) return LeftAfter(cup, i);
    return {};
}

// The first club of a country other than the cup's.
int ForeignClub(CWorldData& w, const CCup& cup) {
    const CCountry* own = w.GetCountry(cup.m_CountryIndex);
    return own->FirstClubIndex() > 0 ? 0 : own->LastClubIndex() + 1;
}

// A club that has no match on the day in any cup, so that a tie given it
// breaks nothing but who entered.
bool FreeOnDay(CWorldData& w, int club, int day) {
    bool busy = false;
    auto look = [&](const CCup& cup) {
        for (const TieOnDay& t : FutureTies(cup))
            busy = busy || (t.day == day && t.tie->IsClubInvolved(club));
    };
    for (const auto& c : w.GetCountryList())
        for (const auto& cup : c->GetCups()) look(*cup);
    for (const auto& s : w.GetCharityShieldList()) look(*s);
    for (const auto& p : w.GetPlayOffList()) look(*p);
    for (const auto& f : w.GetFederationCupList()) look(*f);
    for (const auto& d : w.GetDivisionList())
        for (const auto& [home, away] : d->GetPairsForSlot(day)) busy = busy || home == club || away == club;
    return !busy;
}

// Whether the club is an entrant of a federation cup after `cup`: the
// champions' cup's beaten that play on in the second.
bool GoneOnToALaterCup(CWorldData& w, const CCup& cup, int club) {
    const CFederationCupList& cups = w.GetFederationCupList();
    bool later = false;
    for (int k = 0; k < cups.GetSize(); ++k) {
        if (later && cups.GetAt(k)->HasEntrant(club)) return true;
        later = later || cups.GetAt(k) == &cup;
    }
    return false;
}

// The matches of the tie `f` of the round belongs to, with their days: the
// tie itself, its replay (or, for a replay, its level tie), and its other
// leg.
std::vector<TieOnDay> WholeTie(const CCup& cup, int round, CFixture* f) {
    const CCupRound* r = cup.GetRound(round);
    std::vector<TieOnDay> out{
        {f, r->m_Ties.IndexOf(f) >= 0 ? r->m_MatchSlot : r->m_ReplaySlot, round}};
    const int t = r->m_Ties.IndexOf(f);
    if (t < 0) {
        for (int k = 0; k < r->m_Ties.GetSize(); ++k)
            if (f->IsReverseOf(*r->m_Ties.GetAt(k)))
                out.push_back({r->m_Ties.GetAt(k), r->m_MatchSlot, round});
        return out;
    }
    for (int k = 0; k < r->m_Replays.GetSize(); ++k)
        if (r->m_Replays.GetAt(k)->IsReverseOf(*f))
            out.push_back({r->m_Replays.GetAt(k), r->m_ReplaySlot, round});
    const CCupRound* previous = cup.GetPreviousRound(r);
    if (r->IsReplayOfPrevious(previous) && t < previous->m_Ties.GetSize())
        out.push_back({previous->m_Ties.GetAt(t), previous->m_MatchSlot, round - 1});
    const CCupRound* next = round + 1 < cup.GetRoundCount() ? cup.GetRound(round + 1) : nullptr;
    if (next && next->IsReplayOfPrevious(r) && t < next->m_Ties.GetSize())
        out.push_back({next->m_Ties.GetAt(t), next->m_MatchSlot, round + 1});
    return out;
}

// What a damage did: how to undo it, the fault the checks must name, and
// how many bytes of the saved game it may change (a club of a tie is two).
struct Damaged {
    std::function<void()> undo;
    std::string fault;
    size_t bytes = 2;
};

// One damage: applied to the running world when the world has what it needs
// today, else nothing.
struct TieDamage {
    const char* what;
    bool inFile;  // a field of the saved game (else of the start-up data a load builds anew)
    std::function<std::optional<Damaged>(CWorldData&)> apply;
};

// The tie's home club becomes `club`; undone, it is the old one again.
Damaged TieGiveHome(CFixture* tie, int club, std::string fault) {
    const int16_t old = tie->m_Home;
    tie->m_Home = static_cast<int16_t>(club);
    return {[tie, old] { tie->m_Home = old; }, std::move(fault)};
}

// The home club of the tie `t` of the cup becomes `club` in every match of
// its tie (its replay, its other leg), so that the tie stays one; nothing
// when the club has a match on one of their days.
std::optional<Damaged> GiveTheTie(CWorldData& w, const CCup& cup, const TieOnDay& t, int club,
                                  std::string fault) {
    const int old = t.tie->m_Home;
    const std::vector<TieOnDay> matches = WholeTie(cup, t.round, t.tie);
    for (const TieOnDay& m : matches)
        if (!FreeOnDay(w, club, m.day)) return std::nullopt;
    std::vector<std::function<void()>> undo;
    for (const TieOnDay& m : matches) {
        int16_t& side = m.tie->m_Home == old ? m.tie->m_Home : m.tie->m_Away;
        side = static_cast<int16_t>(club);
        undo.push_back([&side, old] { side = static_cast<int16_t>(old); });
    }
    return Damaged{[undo] {
                       for (const auto& u : undo) u();
                   },
                   std::move(fault), 2 * matches.size()};
}

std::string KnockedOut(const CCup& cup, int club) {
    return std::string(cup.m_Name) + ": a tie of club " + std::to_string(club) +
           ", knocked out in an earlier round";
}

std::string NeverEntered(const CCup& cup, int club) {
    return std::string(cup.m_Name) + ": a tie of club " + std::to_string(club) +
           ", who never entered it";
}

// A tie of `ties` of a cup of `cups` given, as its home club, a club that
// `out` says the cup put out before its round and that plays nothing else
// on its days; every match of the tie takes the club.
std::optional<Damaged> GiveAPutOutClub(
    CWorldData& w, const std::vector<const CCup*>& cups,
    const std::function<std::vector<TieOnDay>(const CCup&)>& ties,
    const std::function<std::vector<int>(const CCup&, int)>& out) {
    for (const CCup* cup : cups)
        for (const TieOnDay& t : ties(*cup))
            for (int club : out(*cup, t.round))
                if (!GoneOnToALaterCup(w, *cup, club))
                    if (auto d = GiveTheTie(w, *cup, t, club, KnockedOut(*cup, club))) return d;
    return std::nullopt;
}

std::optional<Damaged> GiveABeatenClub(
    CWorldData& w, const std::function<std::vector<TieOnDay>(const CCup&)>& ties) {
    std::vector<const CCup*> cups;
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) cups.push_back(cup.get());
    return GiveAPutOutClub(w, cups, ties, BeatenBefore);
}

std::vector<const CCup*> FederationCups(CWorldData& w) {
    std::vector<const CCup*> cups;
    for (const auto& c : w.GetFederationCupList()) cups.push_back(c.get());
    return cups;
}

// The ties of `ties` in rounds the test picks.
std::function<std::vector<TieOnDay>(const CCup&)> TiesWhere(
    const std::function<bool(const CCup&, int round)>& pick) {
    return [pick](const CCup& cup) {
        std::vector<TieOnDay> out;
        for (const TieOnDay& t : FutureTies(cup))
            if (pick(cup, t.round)) out.push_back(t);
        return out;
    };
}

bool SecondLegRound(const CCup& cup, int round) {
    return cup.GetRound(round)->IsReplayOfPrevious(cup.GetPreviousRound(cup.GetRound(round)));
}

// A replay ahead given, at home, the loser (or, with `winner`, the winner) of
// another tie of its round: one field, so that the replay is no longer its
// level tie reversed.
std::optional<Damaged> GiveAReplayAClubOfItsRound(CWorldData& w, bool winner) {
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups())
            for (const TieOnDay& t : ReplaysAhead(*cup)) {
                const CCupRound& r = *cup->GetRound(t.round);
                for (int u = 0; u < r.m_Ties.GetSize(); ++u) {
                    const CFixture& other = *r.m_Ties.GetAt(u);
                    const int beaten = r.KnockedOutClub(u, *cup);
                    if (beaten == CCupRound::kNoWinner || t.tie->IsClubInvolved(other.m_Home) ||
                        t.tie->IsClubInvolved(other.m_Away))
                        continue;
                    const int club = !winner                  ? beaten
                                     : beaten == other.m_Home ? other.m_Away
                                                              : other.m_Home;
                    if (FreeOnDay(w, club, t.day))
                        return TieGiveHome(t.tie, club,
                                           std::string(cup->m_Name) + ": a replay of club " +
                                               std::to_string(club) +
                                               ", not its level tie reversed");
                }
            }
    return std::nullopt;
}

std::vector<TieDamage> TieDamages() {
    return {
        {"a federation cup tie of a club that never entered it", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : FutureTies(*cup))
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if (!cup->HasEntrant(c))
                             if (auto d = GiveTheTie(w, *cup, t, c, NeverEntered(*cup, c)))
                                 return d;
             return std::nullopt;
         }},
        {"a shield tie of another country's club", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& shield : w.GetCharityShieldList())
                 for (const TieOnDay& t : FutureTies(*shield)) {
                     const CCountry* own = w.GetCountry(shield->m_CountryIndex);
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if (c < own->FirstClubIndex() || c > own->LastClubIndex())
                             if (auto d = GiveTheTie(w, *shield, t, c, NeverEntered(*shield, c)))
                                 return d;
                 }
             return std::nullopt;
         }},
        {"a shield's entrant waiting for its draw of another country's club", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& shield : w.GetCharityShieldList()) {
                 if (shield->m_Entrants.GetSize() == 0) continue;
                 const CCountry* own = w.GetCountry(shield->m_CountryIndex);
                 const int other = own->FirstClubIndex() > 0 ? 0 : own->LastClubIndex() + 1;
                 CCharityShield* s = shield.get();
                 const uint32_t old = s->m_Entrants[0];
                 s->m_Entrants[0] = static_cast<uint32_t>(other);
                 return Damaged{[s, old] { s->m_Entrants[0] = old; },
                                std::string(s->m_Name) + ": an entrant of club " +
                                    std::to_string(other) + ", not of its country"};
             }
             return std::nullopt;
         }},
        {"a play-off tie of a club at no play-off place", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& p : w.GetPlayOffList())
                 for (const TieOnDay& t : FutureTies(*p)) {
                     // The champion of the division of the tie's club.
                     const CDivision* d = w.GetClub(t.tie->m_Home)->GetDivision();
                     const int champion = d->GetClubIndexAtPosition(0);
                     if (auto damaged = GiveTheTie(w, *p, t, champion, NeverEntered(*p, champion)))
                         return damaged;
                 }
             return std::nullopt;
         }},
        {"a played cup tie, its next round not drawn yet, of another country's club", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, false))
                         return TieGiveHome(
                             t.tie, ForeignClub(w, *cup),
                             std::string(cup->m_Name) + ": a tie of another country's club");
             return std::nullopt;
         }},
        {"a played cup final of another country's club", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, true))
                         return TieGiveHome(
                             t.tie, ForeignClub(w, *cup),
                             std::string(cup->m_Name) + ": a tie of another country's club");
             return std::nullopt;
         }},
        {"a club in two played ties of a round whose next round is not drawn yet", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups()) {
                     const std::vector<TieOnDay> played = PlayedTiesPlayingOn(*cup, false);
                     for (size_t k = 1; k < played.size(); ++k)
                         if (played[k].day == played[0].day) {
                             const int club = played[0].tie->m_Home;
                             return TieGiveHome(
                                 played[k].tie, club,
                                 "club " + std::to_string(club) + " in two ties of one day");
                         }
                 }
             return std::nullopt;
         }},
        {"a played federation cup tie, its next round not drawn yet, of a club that never entered "
         "it",
         true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, false))
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if (!w.GetFederationCupList().IsClubInvolved(c) && !cup->HasEntrant(c))
                             if (auto d = GiveTheTie(w, *cup, t, c, NeverEntered(*cup, c)))
                                 return d;
             return std::nullopt;
         }},
        {"a cup tie ahead of a club that enters in a later round", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : FutureTies(*cup))
                         for (const CExtDWordArray* later : {&cup->m_Pool, &cup->m_HeldBack})
                             for (uint32_t c : *later)
                                 if (const int club = static_cast<int>(c);
                                     auto d =
                                         GiveTheTie(w, *cup, t, club, NeverEntered(*cup, club)))
                                     return d;
             return std::nullopt;
         }},
        {"a federation cup tie ahead of a club gone on to a later federation cup", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             const CFederationCupList& cups = w.GetFederationCupList();
             for (int k = 0; k + 1 < cups.GetSize(); ++k)
                 for (const TieOnDay& t : FutureTies(*cups.GetAt(k)))
                     for (uint32_t c : cups.GetAt(k + 1)->m_Entrants)
                         if (const int club = static_cast<int>(c); cups.GetAt(k)->HasEntrant(club))
                             if (auto d = GiveTheTie(w, *cups.GetAt(k), t, club,
                                                     NeverEntered(*cups.GetAt(k), club)))
                                 return d;
             return std::nullopt;
         }},
        // No draw of a country's cup takes a beaten club back, whether the
        // tie is still to be played or its winner still to be drawn on.
        {"a cup tie ahead of a club knocked out in an earlier round", true,
         [](CWorldData& w) { return GiveABeatenClub(w, FutureTies); }},
        {"a cup replay ahead, with its level tie, of a club knocked out in an earlier round", true,
         [](CWorldData& w) { return GiveABeatenClub(w, ReplaysAhead); }},
        {"a played cup tie, its next round not drawn yet, of a club knocked out in an earlier "
         "round",
         true,
         [](CWorldData& w) {
             return GiveABeatenClub(w, [](const CCup& cup) { return PlayedTiesPlayingOn(cup, false); });
         }},
        {"a played cup final of a club knocked out in an earlier round", true,
         [](CWorldData& w) {
             return GiveABeatenClub(w, [](const CCup& cup) { return PlayedTiesPlayingOn(cup, true); });
         }},
        // A replay is its level tie reversed: given another club of its
        // round, the tie had no winner and the next round's draw a hole.
        {"a cup replay ahead given, at home, a club of its round beaten that day", true,
         [](CWorldData& w) { return GiveAReplayAClubOfItsRound(w, false); }},
        {"a cup replay ahead given, at home, a club of its round that won its tie", true,
         [](CWorldData& w) { return GiveAReplayAClubOfItsRound(w, true); }},
        {"a second leg ahead played where its first leg was", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             std::vector<const CCup*> cups = FederationCups(w);
             for (const auto& p : w.GetPlayOffList()) cups.push_back(p.get());
             for (const CCup* cup : cups)
                 for (const TieOnDay& t : FutureTies(*cup)) {
                     if (!SecondLegRound(*cup, t.round)) continue;
                     CFixture* leg = t.tie;
                     std::swap(leg->m_Home, leg->m_Away);
                     return Damaged{[leg] { std::swap(leg->m_Home, leg->m_Away); },
                                    std::string(cup->m_Name) + ": a second leg of club " +
                                        std::to_string(leg->m_Home) +
                                        ", not its first leg reversed",
                                    4};
                 }
             return std::nullopt;
         }},
        // A federation cup puts out its beaten, over both legs, and those its
        // group phases do not send on.
        {"a federation cup second leg ahead, with its first leg, of a club knocked out in an "
         "earlier round",
         true,
         [](CWorldData& w) {
             return GiveAPutOutClub(w, FederationCups(w), TiesWhere(SecondLegRound), BeatenBefore);
         }},
        {"a federation cup group match ahead of a club knocked out in an earlier round", true,
         [](CWorldData& w) {
             return GiveAPutOutClub(w, FederationCups(w), TiesWhere(GroupRound), BeatenBefore);
         }},
        {"a federation cup final ahead of a club knocked out in an earlier round", true,
         [](CWorldData& w) {
             auto final = [](const CCup& cup, int round) {
                 return round + 1 == cup.GetRoundCount();
             };
             return GiveAPutOutClub(w, FederationCups(w), TiesWhere(final), BeatenBefore);
         }},
        {"a federation cup group match ahead of a club an earlier group phase did not send on",
         true,
         [](CWorldData& w) {
             return GiveAPutOutClub(w, FederationCups(w), TiesWhere(GroupRound),
                                    PutOutOfAGroupBefore);
         }},
        {"a federation cup knock-out tie ahead of a club the last group phase did not send on",
         true,
         [](CWorldData& w) {
             auto knockOut = [](const CCup& cup, int round) { return !GroupRound(cup, round); };
             return GiveAPutOutClub(w, FederationCups(w), TiesWhere(knockOut),
                                    PutOutOfTheLastGroupBefore);
         }},
        {"a play-off final ahead of a semi-finalist beaten over two legs", true,
         [](CWorldData& w) {
             std::vector<const CCup*> cups;
             for (const auto& p : w.GetPlayOffList()) cups.push_back(p.get());
             auto final = [](const CCup& cup, int round) {
                 return round + 1 == cup.GetRoundCount();
             };
             return GiveAPutOutClub(w, cups, TiesWhere(final), BeatenBefore);
         }},
        // The field's bytes 0x80000000, once -2^31 seconds (a count with
        // no 32-bit negation), read unsigned as 2^31 seconds: 19 January
        // 2038, 03:14:08, taken as that day and refused, its counters those
        // of another season.
        {"a clock of 2^31 seconds (19 January 2038, 03:14:08)", true,
         [](CWorldData& w) -> std::optional<Damaged> {
             // 2^24 days of 86,400 seconds are 675 × 2^31 seconds: -2^31 in 32 bits.
             constexpr int kDays = 1 << 24;
             CMatchTime& clock = w.GetClock();
             const int by = kDays - clock.GetDays();
             clock.AddDays(by);
             return Damaged{[&clock, by] { clock.AddDays(-by); },
                            "the clock's counters do not agree with its date", 4};
         }},
        // The calendars are the start-up data's, not the file's: a league
        // and a tie on one day come only from a faulty program.
        {"a league match on the day of a federation cup tie", false,
         [](CWorldData& w) -> std::optional<Damaged> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : FutureTies(*cup)) {
                     CDivision* d = w.GetClub(t.tie->m_Away)->GetDivision();
                     const uint8_t old = d->GetCalendarSlot(t.day);
                     if (old != 0 && old < CDivision::kNoMatch) continue;
                     // The division's first round of matches, played again
                     // on the tie's day: its first club of the day's ties is named.
                     d->SetCalendarSlot(t.day, 1);
                     const auto pairs = d->GetPairsForSlot(t.day);
                     d->SetCalendarSlot(t.day, old);
                     std::string fault;
                     for (const auto& [home, away] : pairs)
                         for (int club : {home, away})
                             if (fault.empty() && !FreeOnDay(w, club, t.day))
                                 fault = "club " + std::to_string(club) +
                                         " in a tie and a league match of one day";
                     d->SetCalendarSlot(t.day, 1);
                     return Damaged{[d, t, old] { d->SetCalendarSlot(t.day, old); }, fault};
                 }
             return std::nullopt;
         }},
    };
}

uint32_t TieFileChecksum(const std::vector<uint8_t>& b) {
    const size_t at = b.size() - 4;
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

size_t TieDifferentBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return SIZE_MAX;
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Each damage as soon as a day of play offers it: the world's checks name
// it, the game's save refuses it with that fault, and the saved game with
// that one field changed (two for a tie over two matches) and its checksum
// made again is refused by the load with the same fault.
TEST(TieChecks, ADamagedFutureTieIsRefusedByTheLoadAndByTheSave) {
    testsupport::GameDriver game({kTieEngland, kTieSpain});
    CWorldData& w = game.World();
    const fs::path good = testenv::TestFolder() / "ties-good.qzs", bad = testenv::TestFolder() / "ties-bad.qzs";
    std::vector<TieDamage> pending = TieDamages();
    for (int day = 0; !pending.empty() && day < 2 * 106; ++day) {
        for (auto it = pending.begin(); it != pending.end();) {
            std::optional<Damaged> damage = it->apply(w);
            if (!damage) {
                ++it;
                continue;
            }
            // The game as it was, then the same damage again.
            damage->undo();
            ASSERT_EQ(FindWorldReferenceFault(w), "") << "day " << day;
            const std::vector<uint8_t> sound = testsupport::WriteGameUnchecked(good);
            damage = it->apply(w);
            SCOPED_TRACE(it->what);
            ASSERT_NE(damage->fault, "");
            EXPECT_EQ(FindWorldReferenceFault(w), damage->fault);
            if (it->inFile) {
                const std::vector<uint8_t> damaged = testsupport::WriteGameUnchecked(bad);
                // The damaged fields of the real save, and the checksum.
                EXPECT_LE(TieDifferentBytes(sound, damaged), damage->bytes + 4u);
                EXPECT_EQ(TieFileChecksum(damaged), ChecksumOf(damaged.data(), damaged.size() - 4));
                const size_t boxes = game.Port().Boxes().size();
                const platform::TraceCapture load;
                EXPECT_EQ(CWorldData::LoadGame(bad.string()), 0);
                EXPECT_EQ(GetWorldData(), &w) << "the running game stays";
                ASSERT_EQ(game.Port().Boxes().size(), boxes + 1);
                EXPECT_EQ(game.Port().Boxes().back().stringId, kTieNotASave);
                EXPECT_TRUE(load.Contains("== damaged game file: " + damage->fault + " =="))
                    << "the load's fault";
            }
            const size_t boxes = game.Port().Boxes().size();
            const platform::TraceCapture save;
            EXPECT_FALSE(w.SaveGame(bad.string()));
            ASSERT_EQ(game.Port().Boxes().size(), boxes + 1);
            EXPECT_EQ(game.Port().Boxes().back().stringId, kTieNotSaved);
            EXPECT_TRUE(save.Contains("== not saved: " + damage->fault + " =="))
                << "the save's fault";
            damage->undo();
            EXPECT_EQ(FindWorldReferenceFault(w), "");
            EXPECT_EQ(testsupport::WriteGameUnchecked(good), sound);
            it = pending.erase(it);
        }
        game.RunDays(1);
    }
    for (const TieDamage& d : pending) ADD_FAILURE() << "no day offered " << d.what;
}

// Whether a tie of the cup plays on in a round after one that knocked
// clubs out.
bool PlaysOnAfterBeatingClubs(const CCup& cup) {
    std::vector<TieOnDay> ties = FutureTies(cup);
    for (const std::vector<TieOnDay>& more :
         {ReplaysAhead(cup), PlayedTiesPlayingOn(cup, false), PlayedTiesPlayingOn(cup, true)})
        ties.insert(ties.end(), more.begin(), more.end());
    return std::any_of(ties.begin(), ties.end(),
                       [&](const TieOnDay& t) { return !BeatenBefore(cup, t.round).empty(); });
}

// Whether a tie ahead of the cup, in a round `pick` takes, follows a round
// that put out the clubs `out` gives.
bool TieAheadAfter(const CCup& cup, const std::function<bool(const CCup&, int)>& pick,
                   const std::function<std::vector<int>(const CCup&, int)>& out) {
    const std::vector<TieOnDay> ties = TiesWhere(pick)(cup);
    return std::any_of(ties.begin(), ties.end(),
                       [&](const TieOnDay& t) { return !out(cup, t.round).empty(); });
}

// Two seasons of play: every day, the ties ahead of the federation cups,
// the shields, the play-offs and the countries' cups (those of rounds after
// one that knocked clubs out among them, replays, second legs, group
// matches and finals), and the played ties waiting for their next round's
// draw, pass the checks the load and the save make.
TEST(TieChecks, EveryFutureTieOfTwoSeasonsPassesTheChecks) {
    testsupport::GameDriver game({kTieEngland, kTieSpain});
    std::map<std::string, int> daysWithTies;
    std::vector<std::string> faults;
    auto count = [&](const char* kind, const CCup& cup) {
        if (!FutureTies(cup).empty()) ++daysWithTies[kind];
    };
    auto knockOut = [](const CCup& cup, int round) { return !GroupRound(cup, round); };
    auto final = [](const CCup& cup, int round) { return round + 1 == cup.GetRoundCount(); };
    auto when = [&](const char* kind, bool seen) { daysWithTies[kind] += seen; };
    for (int season = 0; season < 2; ++season)
        game.RunSeason([&](CWorldData& world) {
            for (const auto& c : world.GetFederationCupList()) count("federation cups", *c);
            for (const auto& s : world.GetCharityShieldList()) count("shields", *s);
            for (const auto& p : world.GetPlayOffList()) count("play-offs", *p);
            for (const auto& c : world.GetCountryList())
                for (const auto& cup : c->GetCups()) {
                    count("countries' cups", *cup);
                    if (!PlayedTiesPlayingOn(*cup, false).empty()) ++daysWithTies["played ties before a draw"];
                    if (PlaysOnAfterBeatingClubs(*cup))
                        ++daysWithTies["cup ties after a round that knocked clubs out"];
                    when("cup replays ahead", !ReplaysAhead(*cup).empty());
                }
            for (const auto& c : world.GetFederationCupList()) {
                if (!PlayedTiesPlayingOn(*c, false).empty()) ++daysWithTies["played ties before a draw"];
                when("federation second legs ahead", !TiesWhere(SecondLegRound)(*c).empty());
                when("federation second legs ahead after a round that knocked clubs out",
                     TieAheadAfter(*c, SecondLegRound, BeatenBefore));
                when("federation group matches ahead after a round that knocked clubs out",
                     TieAheadAfter(*c, GroupRound, BeatenBefore));
                when("federation finals ahead after rounds that knocked clubs out",
                     TieAheadAfter(*c, final, BeatenBefore));
                when("federation group matches ahead after a group phase put clubs out",
                     TieAheadAfter(*c, GroupRound, PutOutOfAGroupBefore));
                when("federation knock-out ties ahead after the last group phase put clubs out",
                     TieAheadAfter(*c, knockOut, PutOutOfTheLastGroupBefore));
            }
            for (const auto& p : world.GetPlayOffList()) {
                when("play-off second legs ahead", !TiesWhere(SecondLegRound)(*p).empty());
                when("play-off finals ahead after a two-legged semi-final",
                     TieAheadAfter(*p, final, BeatenBefore));
            }
            if (std::string fault = FindWorldReferenceFault(world); !fault.empty() && faults.size() < 5)
                faults.push_back("day " + std::to_string(world.GetMatchDay()) + ": " + fault);
        });
    EXPECT_EQ(faults, std::vector<std::string>{});
    for (const char* kind :
         {"federation cups", "shields", "play-offs", "countries' cups", "played ties before a draw",
          "cup ties after a round that knocked clubs out", "cup replays ahead",
          "federation second legs ahead",
          "federation second legs ahead after a round that knocked clubs out",
          "federation group matches ahead after a round that knocked clubs out",
          "federation finals ahead after rounds that knocked clubs out",
          "federation group matches ahead after a group phase put clubs out",
          "federation knock-out ties ahead after the last group phase put clubs out",
          "play-off second legs ahead", "play-off finals ahead after a two-legged semi-final"})
        EXPECT_GT(daysWithTies[kind], 0) << kind << " never had a tie ahead";
}

}  // namespace
