// A division's season work over clubs of a followed country.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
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

}  // namespace
