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

#include "platform/files.h"
#include "platform/random.h"
#include "screens/matchday/highscreen.h"
#include "screens/pages.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"

using namespace platform::win;

namespace {

constexpr uint8_t kSkipCountry = 150;
constexpr uint32_t kSkipPlayMatch = 19423, kSkipNextMatchDate = 19424;
constexpr int kSkipNewspaper = 86;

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

class HighScreenSkipFromPlay : public testsupport::HeadlessAppTest {
protected:
    void StartGame() {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kSkipCountry});
        const CCountry* country = W().GetCountry(kSkipCountry);
        ASSERT_NE(country, nullptr);
        // A new manager of the country, as the new game's manager page makes
        // him, takes the top club through the game's own join.
        CHumanManager& user = *W().GetUser(0);
        user.SetManager(W().GetManagerList().AddManager(*country));
        W().RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        const int index = country->GetDivision(0)->GetFirstClub();
        user.JoinClub(index);
        club = W().GetClub(index);
        ASSERT_EQ(user.GetClub(), club);
        ASSERT_EQ(club->GetManagerKind(), 1);
        // The two-frame clips stand in for the real ones.
        platform::SetInstallFolder(testenv::GameDir() / "shortclips");
        platform::SetDiscFolder(testenv::GameDir());
        RegisterGamePages();
        StartApp();
        // Every box the days bring is answered with its first button.
        answerBox = [this] {
            backend->Key(VK_RETURN, 10);
            backend->OnModalShown(answerBox);
        };
        backend->OnModalShown(answerBox);
        backend->SetEndWhenScriptDone(false);
        Command(19410);
    }
    void EndGame() {
        if (!game) return;
        backend->SetTimerAction({});
        StopApp();
        game.reset();
    }
    void TearDown() override { EndGame(); }
    CWorldData& W() { return game->World(); }
    bool PlaysToday() {
        CManager* m = W().GetManagerList().GetAt(club->GetManager());
        CFixtureInfo info;
        return m && m->FindMatchOn(W().GetMatchDay(), info);
    }
    CHighScreen* Page() { return manager ? dynamic_cast<CHighScreen*>(manager->GetCurrentPage()) : nullptr; }
    void Click(CHighScreen& p, int x, int y) {
        backend->Click(app->GetMainFrame()->ScreenToClient(p.ClientToScreen(Point{x, y})));
    }

    // Skip to Next Match Date up to his match day, "Play Match", "Proceed",
    // the match run by the page's ticks, the skip-to-end button pressed at
    // `skipAt` (never when -1), "Proceed" on the result page.
    SkippedDay PlayHisMatchDay(int64_t clockSeed, int skipAt) {
        SkippedDay day;
        StartGame();
        if (::testing::Test::HasFatalFailure()) return day;
        for (int n = 0; n < 12 && !PlaysToday(); ++n) Command(kSkipNextMatchDate);
        EXPECT_TRUE(PlaysToday()) << "Skip to Next Match Date reaches his match day";
        EXPECT_TRUE(W().GetUser(0)->CheckTeamReady()) << "the join left him a team sheet";
        bool proceeded = false, skipped = false, left = false;
        int lastBanner = -1;
        long ticks = 0;
        auto tick = [&](CHighScreen& p) {
            CMatchPlay& e = *p.GetMatchPlay();
            if (++ticks > 8000) {
                ADD_FAILURE() << "the match did not end: mode " << p.m_nMode << " minute " << e.GetMinute() << " paused " << int(p.m_bPaused) << " banner " << p.m_nMatchState << " choosing " << int(p.m_bChoosing) << " finished " << p.m_nFinished << " skip " << skipAt;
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
                if (p.ChoosingSide() == day.side) ChooseTaker(p, day.side);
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
                day.substitutionsAtSkip[static_cast<size_t>(s)] = CountLines(e, s);
            }
            // The skip-to-end button under the run button, pressed and
            // released as the player does.
            Click(p, 25, 148);
        };
        backend->SetTimerAction([&](uint32_t, uint32_t id) {
            CHighScreen* p = Page();
            if (p && id == p->GetTimerId() && id != 0 && p->GetMatchPlay()->GetState() < CMatchPlay::kLeft) tick(*p);
        });
        platform::SetRandomClock([clockSeed] { return int64_t(936000000) + clockSeed; });
        Command(kSkipPlayMatch);
        backend->SetTimerAction({});

        CMatchPlay& e = *W().GetMatchPlay();
        EXPECT_EQ(e.GetFixture(), day.fixture) << "the page's match was the engine's last";
        day.fast = e.IsFast();
        // The fixture comes back whole: its goals are its events' goals.
        day.complete = day.fixture && e.HasEnded() && day.fixture->HasBeenPrepared() &&
                       day.fixture->m_HomeGoals == day.fixture->m_Events.CountHomeGoals(130) &&
                       day.fixture->m_AwayGoals == day.fixture->m_Events.CountAwayGoals(130);
        day.endedOnNewspaper = g_nCurrentScreen == kSkipNewspaper;
        for (int s = 0; s < 2; ++s) day.fouls[static_cast<size_t>(s)] = e.GetCount(CMatchPlay::kFouls, s);
        if (day.side >= 0) {
            for (int k = 0; k < 5; ++k) {
                std::string line;
                if (day.side == 0) e.GetHomeSubstitutionText(line, k);
                else e.GetAwaySubstitutionText(line, k);
                if (!line.empty()) day.hisSubstitutionLines.push_back(line);
            }
        }
        EndGame();
        return day;
    }
    // His side's penalty or shoot-out kickers, one click a tick: a starter's
    // card (from row 10 down, each kicker once), then "Take Penalty".
    void ChooseTaker(CHighScreen& p, int side) {
        const CMatchPlay& e = *p.GetMatchPlay();
        int want = -1;
        for (int r = 10; r >= 1 && want < 0; --r) {
            if (!e.CanPlayerContinue(side, r)) continue;
            bool chosen = false;
            for (int k = 0; k < p.m_nTakersChosen; ++k) chosen = chosen || p.m_Takers[static_cast<size_t>(k)].player == r;
            if (p.m_nChoiceState == 0 || !chosen) want = r;
        }
        if (want < 0) return;
        const size_t sd = static_cast<size_t>(side);
        const int left = side == 0 ? 0 : 575;
        if (p.m_nPanelView[sd] == 0) {
            Click(p, left + 100, 225 + 36 + 17 * want + 8);
        } else if (p.m_nCardPlayer[sd] != want) {
            Click(p, left + 100, 225 + 100);
        } else {
            const SurfaceButton& b = p.m_CardButtons[sd][2];
            Click(p, left + b.x + 20, 225 + b.y + 8);
        }
    }
    static int CountLines(const CMatchPlay& e, int side) {
        int n = 0;
        for (int k = 0; k < 5; ++k) {
            std::string line;
            if (side == 0) e.GetHomeSubstitutionText(line, k);
            else e.GetAwaySubstitutionText(line, k);
            n += !line.empty();
        }
        return n;
    }

    std::function<void()> answerBox;
    std::unique_ptr<testsupport::GameDriver> game;
    CClub* club = nullptr;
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
    int fewest = 1000, most = 0, wholeTotal = 0, skippedTotal = 0;
    for (const SkippedDay& w : whole) {
        for (int f : w.fouls) {
            fewest = std::min(fewest, f);
            most = std::max(most, f);
        }
        wholeTotal += w.fouls[0] + w.fouls[1];
        EXPECT_TRUE(w.complete);
        EXPECT_EQ(w.minuteOfSkip, -1);
    }
    bool assistantSubstituted = false;
    for (size_t k = 0; k < skipped.size(); ++k) {
        const SkippedDay& d = skipped[k];
        SCOPED_TRACE(kClockSeeds[k]);
        EXPECT_EQ(d.minuteOfSkip, 6);
        EXPECT_TRUE(d.fast) << "the rest was played at once";
        EXPECT_TRUE(d.complete);
        EXPECT_TRUE(d.endedOnNewspaper) << "the day ends on the newspaper";
        // The fouls made before the press stand, the rest of the match adds
        // its share, and the result page shows the engine's count.
        for (size_t s = 0; s < 2; ++s) {
            EXPECT_GE(d.fouls[s], d.foulsAtSkip[s]);
            EXPECT_GE(d.fouls[s], fewest) << "side " << s;
            EXPECT_LE(d.fouls[s], most) << "side " << s;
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
