// A division's season work over clubs of a followed country.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace {

class FollowedDivision : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        std::vector<ClubFileRecord> records;
        for (int i = 0; i < 4; ++i) records.push_back(Record("Club " + std::to_string(i), 0));
        world.GetClubList().ReadFile(WriteClubs(records));
        world.GetDivision(0)->SetClubRange(0, 4);
    }
    CClub& Club(int i) { return *world.GetClubList().GetAt(i); }
};

TEST_F(FollowedDivision, SeasonRecordsResetTakesThePositionHistoryWithIt) {
    CDivision& d = *world.GetDivision(0);
    for (int i = 0; i < 4; ++i) {
        Club(i).LeaguePositions().assign(Club(i).LeaguePositions().size(), 2);
        Club(i).LeagueRow().AddHomeResult(2, 0, 3, 1, 0);
    }
    d.ResetClubSeasonRecords();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Club(i).GetLeaguePositionAfterGame(0), 255) << i;  // no game played yet
        EXPECT_EQ(Club(i).GetLeaguePositionAfterGame(45), 255) << i;
        EXPECT_EQ(Club(i).LeagueRow().m_Position, i);
        EXPECT_EQ(Club(i).LeagueRow().m_Points, 0);
    }
}

// Two countries of one federation whose seasons end on different days
// (the second's later), a division each with a match played: Alder beat
// Birch in the first, Cedar beat Damson in the second. The first country
// may be given a second division, where Elm beat Fir.
class GatesOverSeasons : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // The first country's clubs first, as the clubs file keeps them.
        world.GetClubList().ReadFile(WriteClubs({Record("Alder", 0), Record("Birch", 0), Record("Elm", 0),
                                                 Record("Fir", 0), Record("Cedar", 1), Record("Damson", 1)}));
        world.GetFederationList().Add(std::make_unique<CFederation>(0, "North", "N"));
        for (int d = 0; d < 2; ++d) {
            const int id = d + 1;
            CountryRecord r;
            r.id = uint8_t(id);
            r.name = "Country " + std::to_string(id);
            r.followLevel = id == 1 ? kFollowed : kNotFollowed;
            r.seasonStartDay = kStartDay;
            r.seasonEndDay = uint8_t(id == 1 ? kFirstEnds : kSecondEnds);
            world.GetCountryList().RemoveAt(id);
            world.GetCountryList().InsertAt(id, std::make_unique<CCountry>(r));
            world.GetCountry(id)->AddDivision(uint32_t(d));
            world.AddCountryToFederation(uint32_t(id), 0);
            PlayOneMatch(*world.GetDivision(d), 4 * d, 1000 * id);
        }
        world.GetClock().Set(0, 0, 0, 1999, 7, 3);
    }
    // The first country's second division, whose clubs go up and down with
    // the first's at the season's end.
    void AddSecondDivisionToFirstCountry() {
        auto second = std::make_unique<CDivision>();
        second->SetName("Second League");
        second->SetCountry(1);
        world.GetDivisionList().Add(std::move(second));
        world.GetCountry(1)->AddDivision(2);
        PlayOneMatch(*world.GetDivision(2), 2, 500);
    }
    static void PlayOneMatch(CDivision& division, int firstClub, int gate) {
        division.SetClubRange(firstClub, 2);
        division.m_Fixtures.CreateBlank(1);
        CFixture& f = *division.m_Fixtures.GetAt(0);
        f.Set(CFixture::kLeague, int16_t(firstClub), int16_t(firstClub + 1), 5, 3, 0);
        f.m_HomeGoals = 2;
        f.m_Attendance = gate;
    }
    // The home clubs of the rows filled.
    template <typename Scope>
    static std::set<std::string> Homes(const Scope& scope) {
        RecordingListRows rows;
        scope.FillFixtureList(rows);
        std::set<std::string> homes;
        for (const auto& row : rows.Rows()) homes.insert(row.cells[2]);
        return homes;
    }
    struct Case {
        int season, day;
        std::set<std::string> homes;  // the federation's, both countries'
    };
    // The clock on each case's day: the federation's rows, each country's
    // and each division's.
    void ExpectHomes(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE("season " + std::to_string(c.season) + ", match day " + std::to_string(c.day));
            world.GetClock().Set(0, 0, 0, 1999, 7, 3);
            if (c.season > 0) world.GetClock().StepToNextSeason();
            world.GetClock().StepToMatchDay(c.day, 0);
            ASSERT_EQ(world.GetMatchDay(), c.day);
            EXPECT_EQ(Homes(*world.GetFederation(0)), c.homes);
            auto shown = [&](std::initializer_list<const char*> homes) {
                std::set<std::string> own;
                for (const char* h : homes)
                    if (c.homes.count(h)) own.insert(h);
                return own;
            };
            EXPECT_EQ(Homes(*world.GetCountry(1)), shown({"Alder", "Elm"}));
            EXPECT_EQ(Homes(*world.GetCountry(2)), shown({"Cedar"}));
            EXPECT_EQ(Homes(*world.GetDivision(0)), shown({"Alder"}));
            EXPECT_EQ(Homes(*world.GetDivision(1)), shown({"Cedar"}));
            if (world.GetDivisionList().GetSize() > 2) {
                EXPECT_EQ(Homes(*world.GetDivision(2)), shown({"Elm"}));
            }
        }
    }

    static constexpr int kStartDay = 2, kFirstEnds = 30, kSecondEnds = 60;
};

// A country of one division: nobody goes up or down, every place keeps its
// club through the season's end, and every gate stands under the clubs
// that drew it until the next season's start blanks the fixtures.
TEST_F(GatesOverSeasons, ACountryOfOneDivisionKeepsItsGatesBetweenSeasons) {
    const std::set<std::string> both{"Alder", "Cedar"};
    ExpectHomes({{0, kStartDay + 1, both},
                 {0, kFirstEnds, both},
                 {0, kSecondEnds, both},
                 {1, 0, both},
                 {1, kStartDay, both},
                 {1, kStartDay + 1, both}});
}

// A country of two divisions: from its season's end until its next season
// starts, its clubs may stand at other places than those they played at,
// and neither division lists a gate; a federation's list keeps the rows of
// the other country.
TEST_F(GatesOverSeasons, ADivisionWhoseClubsMayHaveMovedListsNoGateBetweenSeasons) {
    AddSecondDivisionToFirstCountry();
    const std::set<std::string> all{"Alder", "Cedar", "Elm"}, second{"Cedar"};
    ExpectHomes({{0, kStartDay + 1, all},
                 {0, kFirstEnds - 1, all},
                 {0, kFirstEnds, second},
                 {0, kSecondEnds - 1, second},
                 {0, kSecondEnds, second},
                 {1, 0, second},
                 {1, kStartDay, second},  // the start day's own step blanks the fixtures
                 {1, kStartDay + 1, all}});
}

// The first country's league of six clubs, its season from match day 2 to
// match day 30; its first league day, slot 10, played: Club 0 beat Club 1
// 1-0, Club 2 beat Club 3 2-0, Club 4 beat Club 5 3-0. A second division
// may be added to the country, with which it would exchange clubs.
class MatchesOfADay : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        CDivision& d = SixClubLeague({1, 2, 3, 4, 5, 6});
        d.m_Fixtures.CreateBlank(d.GetMatchesPerRound() * d.CountLeagueSlots());
        for (int j = 0; j < 3; ++j) {
            CFixture& f = *d.m_Fixtures.GetAt(j);
            f.Set(CFixture::kLeague, int16_t(2 * j), int16_t(2 * j + 1), 5, 3, 0);
            f.m_HomeGoals = uint8_t(j + 1);
        }
    }
    // The country again, its league alone or with a second division.
    void MakeCountry(bool severalDivisions) {
        CountryRecord r;
        r.id = 1;
        r.name = "Country 1";
        r.followLevel = kFollowed;
        r.seasonStartDay = 2;
        r.seasonEndDay = 30;
        world.GetCountryList().RemoveAt(1);
        world.GetCountryList().InsertAt(1, std::make_unique<CCountry>(r));
        world.GetCountry(1)->AddDivision(0);
        if (severalDivisions) world.GetCountry(1)->AddDivision(1);
    }
    // Match day `day` of season `season` (0 from 3 July 1999).
    static CMatchTime Day(int season, int day) {
        CMatchTime t;
        t.Set(0, 0, 0, 1999, 7, 3);
        if (season > 0) t.StepToNextSeason();
        t.StepToMatchDay(day, 0);
        return t;
    }
    // Slot 10's lines as "home score away", the score "-" when unplayed.
    std::vector<std::string> Lines(int season) const {
        CSoccerResultList out;
        world.GetDivision(0)->GetResultsForDay(Day(season, 10), out);
        std::vector<std::string> lines;
        for (const auto& r : out)
            lines.push_back(r->m_HomeName + " " +
                            (r->HasScore() ? std::to_string(r->m_HomeGoals) + "-" + std::to_string(r->m_AwayGoals)
                                           : std::string("-")) +
                            " " + r->m_AwayName);
        return lines;
    }
};

TEST_F(MatchesOfADay, AHeldMatchIsGivenOnlyUnderTheClubsThatPlayedIt) {
    const std::vector<std::string> played{"Club 0 1-0 Club 1", "Club 2 2-0 Club 3", "Club 4 3-0 Club 5"};
    const std::vector<std::string> ahead{"Club 0 - Club 1", "Club 2 - Club 3", "Club 4 - Club 5"};
    const std::vector<std::string> none;
    struct Case {
        const char* when;
        int clockSeason, clockDay;
        int season;  // of the day asked about
        bool severalDivisions;
        const std::vector<std::string>& lines;
    } cases[] = {
        {"before the day", 0, 8, 0, false, ahead},
        {"during the season", 0, 16, 0, false, played},
        {"during the season", 0, 16, 0, true, played},
        {"at the season's end", 0, 30, 0, false, played},
        {"at the season's end", 0, 30, 0, true, none},
        {"at the season's end, the coming season", 0, 30, 1, true, ahead},
        {"on 1 July", 1, 1, 0, false, played},
        {"on 1 July", 1, 1, 0, true, none},
        {"on 1 July, the coming season", 1, 1, 1, true, ahead},
        {"on the start day, before its step", 1, 2, 0, false, played},
        {"on the start day, before its step", 1, 2, 0, true, none},
        {"after the start", 1, 3, 0, false, none},
        {"after the start", 1, 3, 0, true, none},
        {"after the start, the season begun", 1, 3, 1, true, ahead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + (c.severalDivisions ? ", two divisions" : ", one division") +
                     ", season " + std::to_string(c.season));
        MakeCountry(c.severalDivisions);
        world.GetClock() = Day(c.clockSeason, c.clockDay);
        ASSERT_EQ(world.GetMatchDay(), c.clockDay);
        EXPECT_EQ(Lines(c.season), c.lines);
    }
}

}  // namespace
