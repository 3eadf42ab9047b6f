// Ties still to be played, and those played of a round whose next round is
// not drawn yet (their winners are drawn on): each of a club that entered
// its competition and has not left it, and no club with two matches on one
// day, across the cups and the leagues. A saved game whose tie breaks either
// is refused by the load, and the game's own save refuses such a world; a
// world at play keeps both, season on season.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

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

// The clubs the cup knocked out before `round`: those of an earlier round's
// ties whom the round after it, drawn by now, does not name.
std::vector<int> BeatenBefore(const CCup& cup, int round) {
    std::vector<int> out;
    for (int i = 0; i < round && i + 1 < cup.GetRoundCount(); ++i) {
        const CCupRound& r = *cup.GetRound(i);
        const CCupRound& next = *cup.GetRound(i + 1);
        for (int t = 0; t < r.m_Ties.GetSize(); ++t)
            for (int club : {int(r.m_Ties.GetAt(t)->m_Home), int(r.m_Ties.GetAt(t)->m_Away)})
                if (!next.m_Ties.GetClubFixture(0, club)) out.push_back(club);
    }
    return out;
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

// One damage: applied to the running world when the world has what it needs
// today (it then gives back how to undo it), else nothing.
struct TieDamage {
    const char* what;
    bool inFile;  // a field of the saved game (else of the start-up data a load builds anew)
    std::function<std::optional<std::function<void()>>(CWorldData&)> apply;
};

// The tie's home club becomes `club`; undone, it is the old one again.
std::function<void()> TieGiveHome(CFixture* tie, int club) {
    const int16_t old = tie->m_Home;
    tie->m_Home = static_cast<int16_t>(club);
    return [tie, old] { tie->m_Home = old; };
}

// A country's cup's tie of `ties` given, as its home club, a club that an
// earlier round knocked out and that plays nothing else on its day.
std::optional<std::function<void()>> GiveABeatenClub(
    CWorldData& w, const std::function<std::vector<TieOnDay>(const CCup&)>& ties) {
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups())
            for (const TieOnDay& t : ties(*cup))
                for (int club : BeatenBefore(*cup, t.round))
                    if (FreeOnDay(w, club, t.day)) return TieGiveHome(t.tie, club);
    return std::nullopt;
}

std::vector<TieDamage> TieDamages() {
    return {
        {"a federation cup tie of a club that never entered it", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : FutureTies(*cup))
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if (!cup->HasEntrant(c) && FreeOnDay(w, c, t.day)) return TieGiveHome(t.tie, c);
             return std::nullopt;
         }},
        {"a shield tie of another country's club", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& shield : w.GetCharityShieldList())
                 for (const TieOnDay& t : FutureTies(*shield)) {
                     const CCountry* own = w.GetCountry(shield->m_CountryIndex);
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if ((c < own->FirstClubIndex() || c > own->LastClubIndex()) && FreeOnDay(w, c, t.day))
                             return TieGiveHome(t.tie, c);
                 }
             return std::nullopt;
         }},
        {"a shield's entrant waiting for its draw of another country's club", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& shield : w.GetCharityShieldList()) {
                 if (shield->m_Entrants.GetSize() == 0) continue;
                 const CCountry* own = w.GetCountry(shield->m_CountryIndex);
                 const int other = own->FirstClubIndex() > 0 ? 0 : own->LastClubIndex() + 1;
                 CCharityShield* s = shield.get();
                 const uint32_t old = s->m_Entrants[0];
                 s->m_Entrants[0] = static_cast<uint32_t>(other);
                 return [s, old] { s->m_Entrants[0] = old; };
             }
             return std::nullopt;
         }},
        {"a play-off tie of a club at no play-off place", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& p : w.GetPlayOffList())
                 for (const TieOnDay& t : FutureTies(*p)) {
                     // The champion of the division of the tie's club.
                     const CDivision* d = w.GetClub(t.tie->m_Home)->GetDivision();
                     const int champion = d->GetClubIndexAtPosition(0);
                     if (FreeOnDay(w, champion, t.day)) return TieGiveHome(t.tie, champion);
                 }
             return std::nullopt;
         }},
        {"a played cup tie, its next round not drawn yet, of another country's club", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, false))
                         return TieGiveHome(t.tie, ForeignClub(w, *cup));
             return std::nullopt;
         }},
        {"a played cup final of another country's club", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, true))
                         return TieGiveHome(t.tie, ForeignClub(w, *cup));
             return std::nullopt;
         }},
        {"a club in two played ties of a round whose next round is not drawn yet", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups()) {
                     const std::vector<TieOnDay> played = PlayedTiesPlayingOn(*cup, false);
                     for (size_t k = 1; k < played.size(); ++k)
                         if (played[k].day == played[0].day) return TieGiveHome(played[k].tie, played[0].tie->m_Home);
                 }
             return std::nullopt;
         }},
        {"a played federation cup tie, its next round not drawn yet, of a club that never entered it", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : PlayedTiesPlayingOn(*cup, false))
                     for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
                         if (!w.GetFederationCupList().IsClubInvolved(c) && !cup->HasEntrant(c))
                             return TieGiveHome(t.tie, c);
             return std::nullopt;
         }},
        {"a cup tie ahead of a club that enters in a later round", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& country : w.GetCountryList())
                 for (const auto& cup : country->GetCups())
                     for (const TieOnDay& t : FutureTies(*cup))
                         for (const CExtDWordArray* later : {&cup->m_Pool, &cup->m_HeldBack})
                             for (uint32_t c : *later)
                                 if (const int club = static_cast<int>(c); FreeOnDay(w, club, t.day))
                                     return TieGiveHome(t.tie, club);
             return std::nullopt;
         }},
        {"a federation cup tie ahead of a club gone on to a later federation cup", true,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             const CFederationCupList& cups = w.GetFederationCupList();
             for (int k = 0; k + 1 < cups.GetSize(); ++k)
                 for (const TieOnDay& t : FutureTies(*cups.GetAt(k)))
                     for (uint32_t c : cups.GetAt(k + 1)->m_Entrants)
                         if (const int club = static_cast<int>(c);
                             cups.GetAt(k)->HasEntrant(club) && FreeOnDay(w, club, t.day))
                             return TieGiveHome(t.tie, club);
             return std::nullopt;
         }},
        // No draw of a country's cup takes a beaten club back, whether the
        // tie is still to be played or its winner still to be drawn on.
        {"a cup tie ahead of a club knocked out in an earlier round", true,
         [](CWorldData& w) { return GiveABeatenClub(w, FutureTies); }},
        {"a cup replay ahead of a club knocked out in an earlier round", true,
         [](CWorldData& w) { return GiveABeatenClub(w, ReplaysAhead); }},
        {"a played cup tie, its next round not drawn yet, of a club knocked out in an earlier round", true,
         [](CWorldData& w) {
             return GiveABeatenClub(w, [](const CCup& cup) { return PlayedTiesPlayingOn(cup, false); });
         }},
        {"a played cup final of a club knocked out in an earlier round", true,
         [](CWorldData& w) {
             return GiveABeatenClub(w, [](const CCup& cup) { return PlayedTiesPlayingOn(cup, true); });
         }},
        // The calendars are the start-up data's, not the file's: a league
        // and a tie on one day come only from a faulty program.
        {"a league match on the day of a federation cup tie", false,
         [](CWorldData& w) -> std::optional<std::function<void()>> {
             for (const auto& cup : w.GetFederationCupList())
                 for (const TieOnDay& t : FutureTies(*cup)) {
                     CDivision* d = w.GetClub(t.tie->m_Away)->GetDivision();
                     const uint8_t old = d->GetCalendarSlot(t.day);
                     if (old != 0 && old < CDivision::kNoMatch) continue;
                     // The division's first round of matches, played again on the tie's day.
                     d->SetCalendarSlot(t.day, 1);
                     return [d, t, old] { d->SetCalendarSlot(t.day, old); };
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

// Each damage as soon as a day of play offers it: the world's checks see it,
// the game's save refuses it, and the saved game with that one field changed
// and its checksum made again is refused by the load.
TEST(TieChecks, ADamagedFutureTieIsRefusedByTheLoadAndByTheSave) {
    testsupport::GameDriver game({kTieEngland, kTieSpain});
    CWorldData& w = game.World();
    const fs::path good = testenv::TestFolder() / "ties-good.qzs", bad = testenv::TestFolder() / "ties-bad.qzs";
    std::vector<TieDamage> pending = TieDamages();
    for (int day = 0; !pending.empty() && day < 2 * 106; ++day) {
        for (auto it = pending.begin(); it != pending.end();) {
            std::optional<std::function<void()>> undo = it->apply(w);
            if (!undo) {
                ++it;
                continue;
            }
            // The game as it was, then the same damage again.
            (*undo)();
            ASSERT_EQ(FindWorldReferenceFault(w), "") << "day " << day;
            const std::vector<uint8_t> sound = testsupport::WriteGameUnchecked(good);
            undo = it->apply(w);
            SCOPED_TRACE(it->what);
            EXPECT_NE(FindWorldReferenceFault(w), "");
            if (it->inFile) {
                const std::vector<uint8_t> damaged = testsupport::WriteGameUnchecked(bad);
                // One field of the real save, and the checksum.
                EXPECT_LE(TieDifferentBytes(sound, damaged), 2u + 4u);
                EXPECT_EQ(TieFileChecksum(damaged), ChecksumOf(damaged.data(), damaged.size() - 4));
                const size_t boxes = game.Port().Boxes().size();
                EXPECT_EQ(CWorldData::LoadGame(bad.string()), 0);
                EXPECT_EQ(GetWorldData(), &w) << "the running game stays";
                ASSERT_EQ(game.Port().Boxes().size(), boxes + 1);
                EXPECT_EQ(game.Port().Boxes().back().stringId, kTieNotASave);
            }
            const size_t boxes = game.Port().Boxes().size();
            EXPECT_FALSE(w.SaveGame(bad.string()));
            ASSERT_EQ(game.Port().Boxes().size(), boxes + 1);
            EXPECT_EQ(game.Port().Boxes().back().stringId, kTieNotSaved);
            (*undo)();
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

// Two seasons of play: every day, the ties ahead of the federation cups,
// the shields, the play-offs and the countries' cups (those of rounds after
// one that knocked clubs out among them), and the played ties waiting for
// their next round's draw, pass the checks the load and the save make.
TEST(TieChecks, EveryFutureTieOfTwoSeasonsPassesTheChecks) {
    testsupport::GameDriver game({kTieEngland, kTieSpain});
    std::map<std::string, int> daysWithTies;
    std::vector<std::string> faults;
    auto count = [&](const char* kind, const CCup& cup) {
        if (!FutureTies(cup).empty()) ++daysWithTies[kind];
    };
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
                }
            for (const auto& c : world.GetFederationCupList())
                if (!PlayedTiesPlayingOn(*c, false).empty()) ++daysWithTies["played ties before a draw"];
            if (std::string fault = FindWorldReferenceFault(world); !fault.empty() && faults.size() < 5)
                faults.push_back("day " + std::to_string(world.GetMatchDay()) + ": " + fault);
        });
    EXPECT_EQ(faults, std::vector<std::string>{});
    for (const char* kind :
         {"federation cups", "shields", "play-offs", "countries' cups", "played ties before a draw",
          "cup ties after a round that knocked clubs out"})
        EXPECT_GT(daysWithTies[kind], 0) << kind << " never had a tie ahead";
}

}  // namespace
