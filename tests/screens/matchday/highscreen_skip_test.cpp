// A human manager who joined his club skips his match to the end from the
// sixth minute with the page's own button: the rest is played at once with
// the fouls a whole match brings, his assistant makes the substitutions the
// rest of the match calls for, and the day goes on to the newspaper.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/matchday/match_day_game.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/country.h"

using namespace platform::win;

namespace {

// What one match day on the page gave.
struct SkippedDay {
    int minuteOfSkip = -1;
    std::array<int, 2> foulsAtSkip{-1, -1}, fouls{-1, -1}, shownFouls{-1, -1};
    std::array<int, 2> substitutionsAtSkip{-1, -1};
    std::vector<std::string> hisSubstitutionLines;
    bool fast = false, complete = false, endedOnNewspaper = false;
    int side = -1;
    const CFixture* fixture = nullptr;  // valid only while its game runs
};

class HighScreenSkipFromPlay : public hstest::MatchDayGame {
protected:
    // A new manager of the country, as the new game's manager page makes
    // him, takes the top club through the game's own join.
    void StartGame() {
        MatchDayGame::StartGame([](testsupport::GameDriver& g) -> CClub* {
            CWorldData& w = g.World();
            const CCountry* country = w.GetCountry(kMatchDayCountry);
            if (!country) return nullptr;
            CHumanManager& user = *w.GetUser(0);
            user.SetManager(w.GetManagerList().AddManager(*country));
            w.RestoreCurrentUser(0);
            CWorldData::SelectedUserSlot() = 0;
            const int index = country->GetDivision(0)->GetFirstClub();
            user.JoinClub(index);
            CClub* joined = w.GetClub(index);
            return user.GetClub() == joined && joined->GetManagerKind() == 1 ? joined : nullptr;
        });
    }

    // Skip to Next Match Date up to his match day, "Play Match", "Proceed",
    // the match run by the page's ticks, the skip-to-end button pressed at
    // `skipAt` (never when -1), "Proceed" on the result page.
    SkippedDay PlayHisMatchDay(int64_t clockSeed, int skipAt) {
        SkippedDay day;
        StartGame();
        if (::testing::Test::HasFatalFailure()) return day;
        for (int n = 0; n < 12 && !PlaysToday(); ++n) Command(kSkipToNextMatchDate);
        EXPECT_TRUE(PlaysToday()) << "Skip to Next Match Date reaches his match day";
        EXPECT_TRUE(W().GetUser(0)->CheckTeamReady()) << "the join left him a team sheet";
        bool proceeded = false, skipped = false, left = false;
        int lastBanner = -1;
        long ticks = 0;
        auto tick = [&](CHighScreen& p) {
            CMatchPlay& e = *p.GetMatchPlay();
            if (++ticks > 8000) {
                ADD_FAILURE() << "the match did not end: mode " << p.m_nMode << ", minute " << e.GetMinute();
                e.SetState(CMatchPlay::kLeft);
                return;
            }
            if (!day.fixture) {
                day.fixture = e.GetFixture();
                day.side = e.GetManagerKind(0) == 1 ? 0 : 1;
            }
            if (p.m_nMode == 0) {
                if (!proceeded) Click(p, 610 + 72, 477 + 10);
                proceeded = true;
                return;
            }
            if (p.m_nMode == 2) {
                if (left) return;
                left = true;
                const auto stats = p.ResultStatistics();
                day.shownFouls = stats[2];
                Click(p, 610 + 72, 477 + 10);
                return;
            }
            if (p.m_bChoosing) {
                if (p.ChoosingSide() == day.side) ChooseTakerStep(p, day.side);
                return;
            }
            if (p.m_bPaused && p.m_nMatchState != lastBanner) {
                lastBanner = p.m_nMatchState;
                backend->Key(VK_SPACE);
                return;
            }
            if (!p.m_bPaused) lastBanner = -1;
            if (skipAt < 0 || skipped || p.m_bPaused || p.m_bChoosing || e.GetMinute() < skipAt) return;
            skipped = true;
            day.minuteOfSkip = e.GetMinute();
            for (int s = 0; s < 2; ++s) {
                day.foulsAtSkip[static_cast<size_t>(s)] = e.GetCount(CMatchPlay::kFouls, s);
                day.substitutionsAtSkip[static_cast<size_t>(s)] = static_cast<int>(SubstitutionLines(e, s).size());
            }
            // The skip-to-end button under the run button, pressed and
            // released as the player does.
            Click(p, 25, 148);
        };
        PlayMatch(clockSeed, tick);

        CMatchPlay& e = *W().GetMatchPlay();
        EXPECT_EQ(e.GetFixture(), day.fixture) << "the page's match was the engine's last";
        day.fast = e.IsFast();
        // The fixture comes back whole: its goals are its events' goals.
        day.complete = day.fixture && e.HasEnded() && day.fixture->HasBeenPrepared() &&
                       day.fixture->m_HomeGoals == day.fixture->m_Events.CountHomeGoals(130) &&
                       day.fixture->m_AwayGoals == day.fixture->m_Events.CountAwayGoals(130);
        day.endedOnNewspaper = g_nCurrentScreen == kNewspaper;
        for (int s = 0; s < 2; ++s) day.fouls[static_cast<size_t>(s)] = e.GetCount(CMatchPlay::kFouls, s);
        if (day.side >= 0) day.hisSubstitutionLines = SubstitutionLines(e, day.side);
        EndGame();
        return day;
    }
    static std::vector<std::string> SubstitutionLines(const CMatchPlay& e, int side) {
        std::vector<std::string> lines;
        for (int k = 0; k < 5; ++k) {
            std::string line;
            if (side == 0) e.GetHomeSubstitutionText(line, k);
            else e.GetAwaySubstitutionText(line, k);
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
};

// The same match days played whole and skipped from the sixth minute: the
// days differ only from the press on.
TEST_F(HighScreenSkipFromPlay, SkippedFromTheSixthMinuteTheMatchEndsWithAWholeMatchsFoulsAndHisAssistantsSubstitutions) {
    static constexpr int64_t kClockSeeds[] = {7, 11, 13, 17, 19, 23, 29, 31};
    std::vector<SkippedDay> whole, skipped;
    for (int64_t seed : kClockSeeds) {
        SCOPED_TRACE(seed);
        ASSERT_NO_FATAL_FAILURE(whole.push_back(PlayHisMatchDay(seed, -1)));
        ASSERT_NO_FATAL_FAILURE(skipped.push_back(PlayHisMatchDay(seed, 6)));
    }
    int most = 0, wholeTotal = 0, skippedTotal = 0;
    for (const SkippedDay& w : whole) {
        for (int f : w.fouls) most = std::max(most, f);
        wholeTotal += w.fouls[0] + w.fouls[1];
        EXPECT_TRUE(w.complete);
        EXPECT_TRUE(w.endedOnNewspaper);
        EXPECT_EQ(w.minuteOfSkip, -1);
    }
    bool assistantSubstituted = false;
    for (size_t k = 0; k < skipped.size(); ++k) {
        const SkippedDay& d = skipped[k];
        SCOPED_TRACE(kClockSeeds[k]);
        // The sixth minute, or the first after a banner's pause that held it.
        EXPECT_GE(d.minuteOfSkip, 6);
        EXPECT_LE(d.minuteOfSkip, 10);
        EXPECT_TRUE(d.fast) << "the rest was played at once";
        EXPECT_TRUE(d.complete);
        EXPECT_TRUE(d.endedOnNewspaper) << "the day ends on the newspaper";
        // The fouls made before the press stand, the rest of the match adds
        // its share (a single match's draws after the press may fall below
        // the whole matches' fewest: the totals below compare the share),
        // and the result page shows the engine's count.
        for (size_t s = 0; s < 2; ++s) {
            EXPECT_GE(d.fouls[s], d.foulsAtSkip[s]);
            EXPECT_LE(d.fouls[s], most + most / 4) << "side " << s;
            EXPECT_EQ(d.shownFouls[s], d.fouls[s]);
        }
        skippedTotal += d.fouls[0] + d.fouls[1];
        // He made none; what his side's lines hold is his assistant's work
        // after the press, within the three allowed.
        EXPECT_EQ(d.substitutionsAtSkip[static_cast<size_t>(d.side)], 0);
        EXPECT_LE(d.hisSubstitutionLines.size(), size_t(3));
        assistantSubstituted = assistantSubstituted || !d.hisSubstitutionLines.empty();
    }
    // Over the days the skipped matches bring as many fouls as whole ones,
    // not the whole match's plan again on top of the minutes played.
    EXPECT_LE(skippedTotal * 4, wholeTotal * 5) << skippedTotal << " fouls skipped, " << wholeTotal << " whole";
    EXPECT_GE(skippedTotal * 5, wholeTotal * 4) << skippedTotal << " fouls skipped, " << wholeTotal << " whole";
    EXPECT_TRUE(assistantSubstituted) << "his assistant makes the changes the rest of the match calls for";
}

}  // namespace
