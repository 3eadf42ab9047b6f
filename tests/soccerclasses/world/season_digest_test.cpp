// A season of a small world pinned by digests: every league match, cup tie
// and replay with its goals, cards and scorers, and the saved game's bytes
// after the new game and after the season. Work done only to make the
// season faster must leave all of them as they were.
//
// When the world's rules or data change on purpose, the digests change with
// them: run this test, check the season still looks like football (the
// season benchmark's lines), and copy the printed values into kPinned below.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/results_digest.h"

namespace {

using testsupport::AddFixture;
using testsupport::Digest;
using testsupport::ResultsDigest;

// Scotland: two divisions, promotion and relegation, two cups.
const std::vector<uint8_t> kDigestCountries = {150};

struct PinnedDigests {
    uint64_t newGame, results, afterSeason;
};
// The start-up players are drawn again since the small countries' only
// divisions stand on fewer rows, and every country record carries its
// board's switch: all three change with the data. The crowds follow the
// level of the division, so the grounds' cap draws its second number at
// other times and the season's later draws fall otherwise. Both saved games
// are of the seventh format (its number, the users' bids to the fraction, the
// questions each user was asked, none, each man's friendlies and league
// and friendly games for his club, and each club's games of the season, none
// in the new game nor after the season's end). A man a computer club has listed no longer asks it for a
// transfer, which took a draw each time: the season's later draws fall
// otherwise. The league day counts each man's starts, and each start into
// his career appearances and his games for his club, which the game after
// the season saves. The free-transfer line "has completed his move" lost its
// double blank: the country's news after the season saves those lines a
// byte shorter.
constexpr PinnedDigests kPinned = {0x9bb5e6695e2ce777ULL, 0xb95839d906a632c6ULL, 0x4f446b31ac7ba304ULL};

TEST(SeasonDigest, ASmallWorldsSeasonPlaysTheSameMatchesAndSavesTheSameBytes) {
    testsupport::GameDriver game(kDigestCountries);
    Digest newGame;
    newGame.Add(game.SavedGame());
    ResultsDigest results(game.World());
    int yesterday = game.World().GetMatchDay();
    game.RunSeason([&](CWorldData& w) {
        results.AfterDay(w, yesterday);
        yesterday = w.GetMatchDay();
    });
    Digest afterSeason;
    afterSeason.Add(game.SavedGame());
    ASSERT_GT(results.Matches(), 300);

    std::printf("season digests: {0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL}, %d matches\n",
                newGame.Value(), results.Value(), afterSeason.Value(), results.Matches());
    EXPECT_EQ(newGame.Value(), kPinned.newGame) << "the new game saves other bytes";
    EXPECT_EQ(results.Value(), kPinned.results) << "the season played other matches";
    EXPECT_EQ(afterSeason.Value(), kPinned.afterSeason) << "the game after the season saves other bytes";
}

// The digest sees one goal more, one card's minute, or a scorer's name.
TEST(SeasonDigest, TheDigestSeesAnyChangeOfAMatch) {
    CFixture base;
    base.m_Home = 3;
    base.m_Away = 7;
    base.m_HomeGoals = 2;
    base.m_Events.Add(12, CMatchEvent::kHomeGoal, "Smith");
    base.m_Events.Add(40, CMatchEvent::kAwayBooking, "Jones");
    base.m_Events.Add(77, CMatchEvent::kHomeGoal, "Smith");
    Digest d0;
    AddFixture(d0, base);
    const struct {
        const char* what;
        void (*change)(CFixture&);
    } cases[] = {
        {"a goal more", [](CFixture& f) { ++f.m_AwayGoals; }},
        {"home and away swapped", [](CFixture& f) { std::swap(f.m_Home, f.m_Away); }},
        {"a card's minute", [](CFixture& f) { f.m_Events.GetAt(1)->m_Minute = 41; }},
        {"a scorer", [](CFixture& f) { f.m_Events.GetAt(2)->m_Name = "Smyth"; }},
        {"a booking become a sending off", [](CFixture& f) { f.m_Events.GetAt(1)->m_Type = CMatchEvent::kAwaySendingOff; }},
    };
    for (const auto& c : cases) {
        CFixture changed;
        changed.m_Home = base.m_Home;
        changed.m_Away = base.m_Away;
        changed.m_HomeGoals = base.m_HomeGoals;
        for (int e = 0; e < base.m_Events.GetSize(); ++e) {
            const CMatchEvent& ev = *base.m_Events.GetAt(e);
            changed.m_Events.Add(ev.m_Minute, ev.m_Type, std::string(ev.m_Name));
        }
        c.change(changed);
        Digest d1;
        AddFixture(d1, changed);
        EXPECT_NE(d0.Value(), d1.Value()) << c.what;
    }
}

}  // namespace
