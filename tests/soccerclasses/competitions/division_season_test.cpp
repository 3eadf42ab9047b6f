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
// Birch in the first, Cedar beat Damson in the second.
class GatesOverSeasons : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        world.GetClubList().ReadFile(WriteClubs(
            {Record("Alder", 0), Record("Birch", 0), Record("Cedar", 1), Record("Damson", 1)}));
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
            CDivision& division = *world.GetDivision(d);
            division.SetClubRange(2 * d, 2);
            division.m_Fixtures.CreateBlank(1);
            CFixture& f = *division.m_Fixtures.GetAt(0);
            f.Set(CFixture::kLeague, int16_t(2 * d), int16_t(2 * d + 1), 5, 3, 0);
            f.m_HomeGoals = 2;
            f.m_Attendance = 1000 * id;
        }
        world.GetClock().Set(0, 0, 0, 1999, 7, 3);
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

    static constexpr int kStartDay = 2, kFirstEnds = 30, kSecondEnds = 60;
};

TEST_F(GatesOverSeasons, ADivisionListsNoGateFromItsSeasonsEndUntilItsNextSeasonStarts) {
    struct Case {
        int season, day;
        std::set<std::string> homes;  // the federation's, both countries'
    } cases[] = {
        {0, kStartDay + 1, {"Alder", "Cedar"}},
        {0, kFirstEnds - 1, {"Alder", "Cedar"}},
        {0, kFirstEnds, {"Cedar"}},
        {0, kSecondEnds - 1, {"Cedar"}},
        {0, kSecondEnds, {}},
        {1, 0, {}},
        {1, kStartDay, {}},  // the start day's own step blanks the fixtures
        {1, kStartDay + 1, {"Alder", "Cedar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("season " + std::to_string(c.season) + ", match day " + std::to_string(c.day));
        world.GetClock().Set(0, 0, 0, 1999, 7, 3);
        if (c.season > 0) world.GetClock().StepToNextSeason();
        world.GetClock().StepToMatchDay(c.day, 0);
        ASSERT_EQ(world.GetMatchDay(), c.day);
        EXPECT_EQ(Homes(*world.GetFederation(0)), c.homes);
        for (int d = 0; d < 2; ++d) {
            const std::string home = d == 0 ? "Alder" : "Cedar";
            const std::set<std::string> own =
                c.homes.count(home) ? std::set<std::string>{home} : std::set<std::string>{};
            EXPECT_EQ(Homes(*world.GetCountry(d + 1)), own) << home;
            EXPECT_EQ(Homes(*world.GetDivision(d)), own) << home;
        }
    }
}

}  // namespace
