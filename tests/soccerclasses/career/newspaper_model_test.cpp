// What the newspaper asks of the model: the shock win among a match day's
// results (a much smaller club's win over one it stands below), and a
// random player of a club's squad.
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class NewspaperModel : public ClubWorld {
protected:
    // Clubs 0 to 5 on popularity rows 2, 10, 22, 30, 40 and 42.
    void MakeClubs() {
        const uint8_t rows[] = {2, 10, 22, 30, 40, 42};
        // Rows beyond the small world's four, as a full table has.
        const CPopularity last = *world.GetPopularityList().GetAt(3);
        while (world.GetPopularityList().GetSize() < 50) world.GetPopularityList().Add(last);
        std::vector<ClubFileRecord> records;
        for (int i = 0; i < 6; ++i) records.push_back(Record("Club " + std::to_string(i), 0, rows[i]));
        world.GetClubList().ReadFile(WriteClubs(records));
        world.GetDivision(0)->SetClubRange(0, 6);
        // The table as their sizes have it: the smaller the club, the lower.
        for (int i = 0; i < 6; ++i) world.GetClub(i)->LeagueRow().m_Points = static_cast<uint8_t>(50 - rows[i]);
    }
    // A league result of division 0 posted as the league day posts it: into
    // the table, then to the newspaper's events.
    void Post(int home, int away, int h, int a) {
        CDivision& d = *world.GetDivision(0);
        ASSERT_TRUE(d.m_Fixtures.AddFixture(CFixture::kLeague, static_cast<int16_t>(home), static_cast<int16_t>(away),
                                            5, 3, 0, -1));
        CFixture* f = d.m_Fixtures.GetAt(d.m_Fixtures.GetSize() - 1);
        f->m_HomeGoals = static_cast<uint8_t>(h);
        f->m_AwayGoals = static_cast<uint8_t>(a);
        d.PostResult(f);
    }
    int Result(int home, int away, int h, int a) {
        auto f = std::make_unique<CFixture>();
        f->Set(0, static_cast<int16_t>(home), static_cast<int16_t>(away), 5, 3, 0);
        f->m_HomeGoals = static_cast<uint8_t>(h);
        f->m_AwayGoals = static_cast<uint8_t>(a);
        return fixtures.Add(std::move(f));
    }
    CFixtureList fixtures;
    CNewsPaperEvents events;
};

TEST_F(NewspaperModel, AMuchSmallerClubsWinIsTheShockWin) {
    MakeClubs();
    struct Case {
        const char* what;
        int home, away, h, a;
        bool shock;
    };
    const Case cases[] = {
        {"row 30 beats row 2 at home", 3, 0, 1, 0, true},
        {"row 22 wins away at row 2: a gap of exactly 20", 0, 2, 0, 2, true},
        {"row 30 beats row 10: a gap of 20", 1, 3, 0, 1, true},
        {"row 22 beats row 10: a gap of 12", 2, 1, 3, 1, false},
        {"the bigger club wins", 0, 4, 2, 0, false},
        {"a draw between far apart clubs", 5, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        events.Reset();
        fixtures.RemoveAll();
        events.SetResult(Result(c.home, c.away, c.h, c.a), fixtures);
        EXPECT_EQ(events.m_ShockWin >= 0, c.shock) << c.what;
        EXPECT_EQ(!events.GetShockWinHeadline(0, fixtures).empty(), c.shock) << c.what;
    }
}

TEST_F(NewspaperModel, TheShockWinKeepsTheLargestGapAndTheLaterOnEqualOnes) {
    MakeClubs();
    events.SetResult(Result(4, 0, 1, 0), fixtures);  // gap 38
    events.SetResult(Result(3, 0, 1, 0), fixtures);  // gap 28
    EXPECT_EQ(events.m_ShockWin, 0);
    events.SetResult(Result(1, 5, 0, 2), fixtures);  // gap 32
    EXPECT_EQ(events.m_ShockWin, 0);
    events.SetResult(Result(0, 4, 0, 3), fixtures);  // gap 38 again: the later
    EXPECT_EQ(events.m_ShockWin, 3);
    events.SetResult(Result(5, 0, 2, 1), fixtures);  // gap 40
    EXPECT_EQ(events.m_ShockWin, 4);
    EXPECT_EQ(events.m_BigWin, 3) << "a 3-0 is still the big win";
}

// The table as the day leaves it, with the win in it: the smaller side must
// still stand below. The earlier results are the season so far, the last
// one the day's; each case starts a season.
TEST_F(NewspaperModel, AShockWinIsASmallerSidesWinOverAClubItStillStandsBelow) {
    MakeClubs();
    struct Result {
        int home, away, h, a;
    };
    struct Case {
        const char* what;
        std::vector<Result> before;
        Result today;
        bool shock;
    };
    const Case cases[] = {
        {"row 30 below row 2 beats it", {{0, 1, 2, 0}, {3, 2, 0, 2}}, {3, 0, 1, 0}, true},
        {"row 30 below row 10 beats it: a gap of 20", {{1, 4, 2, 0}, {5, 3, 2, 0}}, {1, 3, 0, 1}, true},
        {"row 30 leads the table and beats row 2", {{3, 2, 2, 0}, {1, 0, 2, 0}}, {3, 0, 1, 0}, false},
        {"row 30 a win behind row 2 draws level with it", {{0, 1, 1, 0}, {2, 3, 1, 0}}, {3, 0, 1, 0}, false},
        {"the season's first match: no table yet", {}, {3, 0, 1, 0}, false},
        {"row 2 beats row 30 from below", {{3, 2, 2, 0}, {1, 0, 2, 0}}, {0, 3, 1, 0}, false},
        {"row 22 below row 10 beats it: a gap of 12", {{1, 4, 2, 0}, {5, 2, 2, 0}}, {2, 1, 1, 0}, false},
        {"row 30 below row 2 draws with it", {{0, 1, 2, 0}, {3, 2, 0, 2}}, {3, 0, 2, 2}, false},
    };
    CDivision& d = *world.GetDivision(0);
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) world.GetClub(i)->LeagueRow().Reset(static_cast<uint8_t>(i));
        d.m_Fixtures.RemoveAll();
        for (const Result& r : c.before) Post(r.home, r.away, r.h, r.a);
        d.RecordPositions();
        d.m_NewsPaperEvents.Reset();
        Post(c.today.home, c.today.away, c.today.h, c.today.a);
        d.RecordPositions();
        EXPECT_EQ(d.m_NewsPaperEvents.m_ShockWin >= 0, c.shock) << c.what;
        EXPECT_EQ(!d.m_NewsPaperEvents.GetShockWinHeadline(0, d.m_Fixtures).empty(), c.shock) << c.what;
        if (!c.shock) continue;
        // As the day's table shows it: the winner lower down.
        const CFixture& f = *d.m_Fixtures.GetAt(d.m_NewsPaperEvents.m_ShockWin);
        EXPECT_GT(world.GetClub(f.GetWinnerIndex())->LeagueRow().m_Position,
                  world.GetClub(f.GetLoserIndex())->LeagueRow().m_Position)
            << c.what;
    }
}

// A tie between divisions of one country: the lower division's side stands
// below whatever the tables say; sides of two countries share no table.
TEST_F(NewspaperModel, InATieBetweenDivisionsTheLowerDivisionsSideStandsBelow) {
    std::vector<ClubFileRecord> records = {Record("Big Top", 0, 2), Record("Small Top", 0, 30),
                                           Record("Small Second", 1, 30), Record("Big Second", 1, 2)};
    const CPopularity last = *world.GetPopularityList().GetAt(3);
    while (world.GetPopularityList().GetSize() < 50) world.GetPopularityList().Add(last);
    world.GetClubList().ReadFile(WriteClubs(records));
    // Small Second leads its division, Big Top is bottom of its own.
    world.GetClub(2)->LeagueRow().m_Points = 30;
    world.GetClub(1)->LeagueRow().m_Points = 30;
    struct Case {
        const char* what;
        int home, away, h, a;
        bool sameCountry, shock;
    };
    const Case cases[] = {
        {"the second division's small leader beats the top's big last", 0, 2, 0, 1, true, true},
        {"the top's small side beats the second's big side", 3, 1, 0, 2, true, false},
        {"sides of two countries", 0, 2, 0, 1, false, false},
    };
    world.GetCountry(1)->AddDivision(0);
    world.GetCountry(1)->AddDivision(1);
    for (const Case& c : cases) {
        world.GetDivision(1)->SetCountry(c.sameCountry ? 1 : 2);
        events.Reset();
        fixtures.RemoveAll();
        auto f = std::make_unique<CFixture>();
        f->Set(CFixture::kCupHome, static_cast<int16_t>(c.home), static_cast<int16_t>(c.away), 5, 3, 0);
        f->m_HomeGoals = static_cast<uint8_t>(c.h);
        f->m_AwayGoals = static_cast<uint8_t>(c.a);
        events.SetResult(fixtures.Add(std::move(f)), fixtures);
        EXPECT_EQ(events.m_ShockWin >= 0, c.shock) << c.what;
    }
}

TEST_F(NewspaperModel, ARandomSquadPlayerComesFromAnOccupiedSlotAndAnEmptySquadGivesNone) {
    MakeClubs();
    CClub& club = *world.GetClub(0);
    for (int s = 0; s < kSquadSlots; ++s) club.RemoveFromSquad(s);
    platform::SeedRandom(3);
    EXPECT_EQ(club.GetRandomPlayer(), nullptr) << "an empty squad ends at once";
    std::set<const CPlayer*> signed_;
    for (int i = 0; i < 3; ++i) {
        const uint16_t id = AddPlayer(CSoccerPlayer::kMidfielder);
        ASSERT_TRUE(club.AddPlayerToSquad(id));
        signed_.insert(world.GetPlayer(id));
    }
    std::set<const CPlayer*> drawn;
    for (int i = 0; i < 200; ++i) {
        const CPlayer* p = club.GetRandomPlayer();
        ASSERT_TRUE(signed_.count(p)) << "draw " << i;
        drawn.insert(p);
    }
    EXPECT_EQ(drawn, signed_) << "every squad player can be drawn";
}

}  // namespace
}  // namespace clubtest
