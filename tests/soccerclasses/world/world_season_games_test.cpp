// A club's games of the season, which Club Discipline shows as Played beside
// the cards they brought, over a whole season of a real world: the
// federation cups close weeks before the domestic season's end, and their
// ties must not leave the count while their cards stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

// Scotland alone: its clubs meet clubs of countries followed for results
// only in the federation cups.
constexpr uint8_t kGamesScotland = 150;

bool ClubOfFollowedCountry(const CWorldData& w, int club) {
    const CClub* c = club >= 0 && club < w.GetClubCount() ? const_cast<CWorldData&>(w).GetClub(club) : nullptr;
    const CCountry* country = c ? c->GetCountry() : nullptr;
    return country && country->GetFollowLevel() < kNotFollowed;
}

// Each club's games, by index, counted from the matches as they are played:
// a league match of a followed country, a friendly, and a tie or replay in
// which a club of a followed country plays (the others get a score without
// a match, and no cards). Its country's season start (before the day's
// matches) and end (after them) clear a club's count.
class GamesAsPlayed {
public:
    explicit GamesAsPlayed(CWorldData& w)
        : m_Games(static_cast<size_t>(w.GetClubList().GetRealCount()), 0),
          m_FederationTies(m_Games.size(), 0),
          m_Yesterday(w.GetMatchDay()) {
        for (const auto& d : w.GetDivisionList()) m_NextFixture.push_back(d->m_NextFixture);
    }

    void AfterDay(CWorldData& w) {
        const int day = m_Yesterday;
        for (const auto& c : w.GetCountryList())
            if (c->GetDivisionCount() > 0 && c->GetSeasonStartDay() == day) Clear(*c);
        for (int i = 0; i < w.GetDivisionList().GetSize(); ++i) {
            const CDivision& d = *w.GetDivision(i);
            int& before = m_NextFixture[static_cast<size_t>(i)];
            const int from = d.m_NextFixture < before ? 0 : before;
            for (int f = from; f < d.m_NextFixture && f < d.m_Fixtures.GetSize(); ++f)
                if (ClubOfFollowedCountry(w, d.m_Fixtures.GetAt(f)->m_Home)) Count(w, *d.m_Fixtures.GetAt(f), true);
            before = d.m_NextFixture;
        }
        auto ties = [&](const CCup& cup, bool federation) {
            for (int r = 0; r < cup.GetRoundCount(); ++r) {
                const CCupRound& round = *cup.GetRound(r);
                if (round.m_MatchSlot == day) CountList(w, cup.GetTieList(r, false), federation);
                if (round.HasReplaySlot() && round.m_ReplaySlot == day)
                    CountList(w, cup.GetTieList(r, true), federation);
            }
        };
        for (const auto& c : w.GetCountryList())
            for (const auto& cup : c->GetCups()) ties(*cup, false);
        for (const auto& s : w.GetCharityShieldList()) ties(*s, false);
        for (const auto& p : w.GetPlayOffList()) ties(*p, false);
        for (const auto& f : w.GetFederationCupList()) ties(*f, true);
        const CFriendlyMatchList& friendlies = w.GetFriendlyMatchList();
        for (int i = 0; i < friendlies.GetSize(); ++i)
            if (friendlies.GetMatchDay(i) == day) Count(w, *friendlies.GetAt(i), true);
        for (const auto& c : w.GetCountryList())
            if (c->GetDivisionCount() > 0 && c->GetSeasonEndDay() == w.GetMatchDay()) Clear(*c);
        m_Yesterday = w.GetMatchDay();
    }

    int Of(int club) const { return m_Games[static_cast<size_t>(club)]; }
    // The club's federation cup ties this season.
    int FederationTiesOf(int club) const { return m_FederationTies[static_cast<size_t>(club)]; }

private:
    void Count(const CWorldData& w, const CFixture& f, bool playedOut, bool federation = false) {
        if (!f.HasBeenPrepared() || !(playedOut || ClubOfFollowedCountry(w, f.m_Home) || ClubOfFollowedCountry(w, f.m_Away))) return;
        for (const int c : {int(f.m_Home), int(f.m_Away)})
            if (c >= 0 && c < static_cast<int>(m_Games.size())) {
                ++m_Games[static_cast<size_t>(c)];
                m_FederationTies[static_cast<size_t>(c)] += federation;
            }
    }
    void CountList(const CWorldData& w, const CFixtureList& list, bool federation) {
        for (int t = 0; t < list.GetSize(); ++t) Count(w, *list.GetAt(t), false, federation);
    }
    void Clear(const CCountry& c) {
        for (int i = c.FirstClubIndex(); i <= c.LastClubIndex(); ++i)
            if (i >= 0 && i < static_cast<int>(m_Games.size()))
                m_Games[static_cast<size_t>(i)] = m_FederationTies[static_cast<size_t>(i)] = 0;
    }

    std::vector<int> m_Games;
    std::vector<int> m_FederationTies;
    std::vector<int> m_NextFixture;
    int m_Yesterday;
};

// The last match day of any federation cup: they close in the step after it.
int LastFederationCupDay(CWorldData& w) {
    int last = -1;
    for (const auto& f : w.GetFederationCupList())
        for (int r = 0; r < f->GetRoundCount(); ++r) {
            const CCupRound& round = *f->GetRound(r);
            last = std::max<int>(last, round.m_MatchSlot);
            if (round.HasReplaySlot()) last = std::max<int>(last, round.m_ReplaySlot);
        }
    return last;
}

// The club of the country (followed or not) with the most federation cup
// ties; -1 when none played one.
int MostFederationTies(CWorldData& w, const GamesAsPlayed& played, bool followed) {
    int best = -1;
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
        if (ClubOfFollowedCountry(w, c) == followed && played.FederationTiesOf(c) > 0 &&
            (best < 0 || played.FederationTiesOf(c) > played.FederationTiesOf(best)))
            best = c;
    return best;
}

// A club of a federation cup, of Scotland and of a country followed for
// results only, from the cups' last day through their close to the season's
// end: Played never falls, and every club's equals the games it played,
// counted from the matches as they were played. A save and a load in the
// weeks between keep every club's count.
TEST(WorldSeasonGames, PlayedHoldsThroughTheFederationCupsCloseToTheSeasonsEnd) {
    testsupport::GameDriver game({kGamesScotland});
    CWorldData* w = &game.World();
    const int end = w->GetCountry(kGamesScotland)->GetSeasonEndDay();
    const int lastFederationDay = LastFederationCupDay(*w);
    ASSERT_GT(lastFederationDay, w->GetMatchDay());
    ASSERT_LT(lastFederationDay + 4, end) << "the cups close weeks before the season's end";

    GamesAsPlayed played(*w);
    std::vector<int> yesterday(static_cast<size_t>(w->GetClubList().GetRealCount()), 0);
    std::vector<std::string> faults;
    auto check = [&](CWorldData& world) {
        played.AfterDay(world);
        const bool seasonEnd = world.GetMatchDay() == end;
        for (int c = 0; c < world.GetClubList().GetRealCount(); ++c) {
            const CClub& club = *world.GetClub(c);
            const int games = club.GetSeasonGames();
            const std::string day = " on day " + std::to_string(world.GetMatchDay());
            if (games != played.Of(c) && faults.size() < 8)
                faults.push_back(club.GetName() + " Played " + std::to_string(games) + ", games " +
                                 std::to_string(played.Of(c)) + day);
            if (games < yesterday[static_cast<size_t>(c)] && !seasonEnd && faults.size() < 8)
                faults.push_back(club.GetName() + " Played fell from " +
                                 std::to_string(yesterday[static_cast<size_t>(c)]) + " to " + std::to_string(games) + day);
            yesterday[static_cast<size_t>(c)] = games;
        }
    };
    // From the new game to the step of the cups' last day.
    while (w->GetMatchDay() <= lastFederationDay) game.RunDays(1, check);
    ASSERT_TRUE(faults.empty()) << faults.front();
    const int scottish = MostFederationTies(*w, played, true);
    const int foreign = MostFederationTies(*w, played, false);
    ASSERT_GE(scottish, 0) << "a Scottish club in a federation cup";
    ASSERT_GE(foreign, 0) << "a club of a country followed for results only in a federation cup";
    ASSERT_GE(played.FederationTiesOf(scottish), 2);
    const std::vector<int> clubs = {scottish, foreign};
    std::vector<int> atTheLastTie;
    for (const int c : clubs) atTheLastTie.push_back(w->GetClub(c)->GetSeasonGames());

    // Through the cups' close, to a day halfway to the season's end.
    const int window = lastFederationDay + 1 + (end - lastFederationDay) / 2;
    while (w->GetMatchDay() < window) game.RunDays(1, check);
    for (const auto& f : w->GetFederationCupList())
        for (int r = 0; r < f->GetRoundCount(); ++r) ASSERT_EQ(f->GetRound(r)->m_Ties.GetSize(), 0) << "the cups closed";
    ASSERT_TRUE(faults.empty()) << faults.front();
    for (size_t i = 0; i < clubs.size(); ++i) {
        const CClub& club = *w->GetClub(clubs[i]);
        EXPECT_GE(club.GetSeasonGames(), atTheLastTie[i]) << club.GetName();
        EXPECT_GE(club.GetSeasonGames(), played.FederationTiesOf(clubs[i])) << club.GetName() << ": its federation ties";
        EXPECT_TRUE(club.HasPlayedThisSeason()) << club.GetName();
    }

    // Saved and loaded in those weeks: every club's count comes back.
    std::vector<int> before;
    for (int c = 0; c < w->GetClubList().GetRealCount(); ++c) before.push_back(w->GetClub(c)->GetSeasonGames());
    const std::vector<uint8_t> bytes = game.SavedGame();
    ASSERT_FALSE(bytes.empty());
    const std::filesystem::path path = testenv::TestFolder() / "window.qzs";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    ASSERT_NE(GetWorldData(), w) << "a new world";
    w = GetWorldData();
    std::vector<int> after;
    for (int c = 0; c < w->GetClubList().GetRealCount(); ++c) after.push_back(w->GetClub(c)->GetSeasonGames());
    EXPECT_EQ(after, before);

    // On to the season's end, whose step clears the count with the season.
    while (w->GetMatchDay() < end) game.RunDays(1, check);
    EXPECT_TRUE(faults.empty()) << faults.front();
    for (const int c : clubs) EXPECT_EQ(w->GetClub(c)->GetSeasonGames(), 0) << w->GetClub(c)->GetName();
}

}  // namespace
