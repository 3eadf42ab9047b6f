// A knock-out competition's matches of a calendar day, through the season's
// end that closes it in the step that plays its last day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace cupdays {
namespace {

constexpr int kFirstLegs = 98, kSecondLegs = 99, kFinal = 101;

// A play-off as England's: two-legged semi-finals of Club 0 v Club 1 and
// Club 2 v Club 3, and the final, Club 0 v Club 2, on the last match day.
class CupDays : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            auto club = std::make_unique<CClub>();
            club->SetName("Club " + std::to_string(i));
            world.GetClubList().AddRealClub(std::move(club));
        }
        MakeCup();
    }
    // The play-off drawn, its clock before the first legs.
    void MakeCup() {
        cup = std::make_unique<CCup>();
        cup->m_Name = "Play-offs";
        struct R {
            uint8_t kind, draw, match;
        } rounds[] = {{4, 97, kFirstLegs}, {8, 97, kSecondLegs}, {24, 100, kFinal}};
        for (auto r : rounds) {
            auto round = std::make_unique<CCupRound>();
            round->m_Entrants = 4;
            round->m_Kind = r.kind;
            round->m_DrawSlot = r.draw;
            round->m_MatchSlot = r.match;
            cup->m_Rounds.Add(std::move(round));
        }
        for (auto [home, away] : {std::pair{0, 1}, {2, 3}}) Tie(0, home, away);
        for (auto [home, away] : {std::pair{1, 0}, {3, 2}}) Tie(1, home, away);
        Tie(2, 0, 2);
        world.GetClock() = Day(0, 96);
    }
    // Match day `day` of season `season` (0 from 3 July 1999).
    static CMatchTime Day(int season, int day) {
        CMatchTime t;
        t.Set(0, 0, 0, 1999, 7, 3);
        for (int s = 0; s < season; ++s) t.StepToNextSeason();
        t.StepToMatchDay(day, 0);
        return t;
    }
    void Tie(int round, int home, int away) {
        ASSERT_TRUE(cup->GetRound(round)->m_Ties.AddFixture(CFixture::kCupHome, int16_t(home), int16_t(away), 5, 3, 0, 0));
    }
    // The day steps of this season up to the clock's day: each round on its
    // day played as a match is, on that day.
    void PlayTo(int day) {
        for (int r = 0; r < cup->GetRoundCount(); ++r) {
            CCupRound& round = *cup->GetRound(r);
            if (round.m_MatchSlot >= day) continue;
            std::string date;
            Day(0, round.m_MatchSlot).GetDateText(date);
            for (int t = 0; t < round.m_Ties.GetSize(); ++t) {
                CFixture& f = *round.m_Ties.GetAt(t);
                f.m_Date = date;
                f.m_ScriptLength = 90;
                f.m_HomeGoals = uint8_t(r + 1);
                f.m_AwayGoals = uint8_t(r);
            }
        }
        world.GetClock() = Day(0, day);
    }
    // The club's match of the day: "none", or "home-away" with "-" for its
    // score while it is still to come.
    std::string ClubTie(int club, const CMatchTime& day) const {
        CCupTie tie;
        if (!cup->FindClubTie(club, day, tie)) return "none";
        EXPECT_EQ(tie.cup, cup.get());
        EXPECT_EQ(tie.fixture, cup->GetTieList(tie.round, tie.replay).GetAt(tie.index));
        const std::string clubs = std::to_string(tie.fixture->m_Home) + "-" + std::to_string(tie.fixture->m_Away);
        return clubs + (tie.played ? " " + std::to_string(tie.fixture->m_HomeGoals) + "-" +
                                         std::to_string(tie.fixture->m_AwayGoals)
                                   : std::string(" -"));
    }
    // The day's result lines, as the paper lists them.
    std::vector<std::string> Lines(const CMatchTime& day) const {
        CSoccerResultList out;
        cup->GetResultsForDay(day, out);
        std::vector<std::string> lines;
        for (const auto& r : out)
            lines.push_back(r->m_HomeName + " " +
                            (r->HasScore() ? std::to_string(r->m_HomeGoals) + "-" + std::to_string(r->m_AwayGoals)
                                           : std::string("-")) +
                            " " + r->m_AwayName);
        return lines;
    }

    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    std::unique_ptr<CCup> cup;
};

TEST_F(CupDays, AClubsTieOfADayIsTheMatchItPlayedOrPlaysThatDay) {
    enum Step { kDrawn, kPlayed, kClosed, kNextStep };
    struct Case {
        const char* when;
        Step step;
        int club, season, day;  // the club and the day asked about
        const char* tie;
    } cases[] = {
        {"the final still to come", kDrawn, 0, 0, kFinal, "0-2 -"},
        {"the final still to come, its slot next season", kDrawn, 0, 1, kFinal, "none"},
        {"the final still to come, a finalist's semi-final", kDrawn, 2, 0, kSecondLegs, "3-2 2-1"},
        {"a club beaten in the semi-final, the final's day", kDrawn, 1, 0, kFinal, "none"},
        {"the final played", kPlayed, 2, 0, kFinal, "0-2 3-2"},
        {"the final played, its slot next season", kPlayed, 0, 1, kFinal, "none"},
        {"the final played, its slot a season before", kPlayed, 0, -1, kFinal, "none"},
        {"the season closed in the final's step", kClosed, 0, 0, kFinal, "0-2 3-2"},
        {"the season closed in the final's step", kClosed, 3, 0, kSecondLegs, "3-2 2-1"},
        {"the season closed in the final's step", kClosed, 3, 0, kFinal, "none"},
        {"the season closed, the slot next season", kClosed, 0, 1, kFinal, "none"},
        {"the next step", kNextStep, 0, 0, kFinal, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + ", club " + std::to_string(c.club) + ", season " +
                     std::to_string(c.season) + ", day " + std::to_string(c.day));
        MakeCup();
        PlayTo(c.step == kDrawn ? kFinal - 1 : kFinal + 1);
        if (c.step >= kClosed) cup->CloseSeason();
        if (c.step >= kNextStep) cup->ForgetClosedSeason();
        CMatchTime day = Day(std::max(c.season, 0), c.day);
        // The slot's day a year before: the same weekday, a date of its own.
        if (c.season < 0) day.AddDays(-364);
        EXPECT_EQ(ClubTie(c.club, day), c.tie);
    }
}

TEST_F(CupDays, TheDaysResultsFollowTheSeasonsEndToTheNextStep) {
    const std::vector<std::string> final{"Club 0 3-2 Club 2"}, none;
    PlayTo(kFinal - 1);
    EXPECT_EQ(Lines(Day(0, kFinal)), (std::vector<std::string>{"Club 0 - Club 2"}));
    EXPECT_EQ(Lines(Day(1, kFinal)), none) << "next season's day";
    PlayTo(kFinal + 1);
    EXPECT_EQ(Lines(Day(0, kFinal)), final);
    cup->CloseSeason();
    EXPECT_EQ(cup->GetRound(2)->m_Ties.GetSize(), 0) << "the next season starts empty";
    EXPECT_EQ(Lines(Day(0, kFinal)), final);
    EXPECT_EQ(Lines(Day(0, kSecondLegs)), (std::vector<std::string>{"Club 1 2-1 Club 0", "Club 3 2-1 Club 2"}));
    EXPECT_EQ(Lines(Day(1, kFinal)), none);
    // The season's end moves clubs between places: the closed ties follow.
    cup->SwapClubIndexes(0, 3);
    EXPECT_EQ(ClubTie(3, Day(0, kFinal)), "3-2 3-2");
    EXPECT_EQ(ClubTie(0, Day(0, kFinal)), "none");
    cup->ForgetClosedSeason();
    EXPECT_EQ(Lines(Day(0, kFinal)), none);
}

}  // namespace
}  // namespace cupdays
