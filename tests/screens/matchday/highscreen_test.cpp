// The match-day page: opened by the engine for a human manager's match,
// set up for its sides, played through its states on the virtual clock, and
// its panels' hit areas, run toggle and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/gfx/bmp.h"
#include "platform/sound/audio.h"
#include "platform/stringtable.h"
#include "screens/matchday/highscreen_fixture.h"
#include "screens/title/titlescreen.h"
#include "shell/animation/flcplayer.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"

namespace hstest {
namespace {

using namespace highscreen;

// Tests drive CHighScreen through the HighScreenPage fixture. MakeHuman or MakeUser picks the
// human clubs, and OpenAndInspect, PlayThrough, PlayLeague or PlaySecondLeg let the engine open
// the page and run a callback against it. Each callback copies fields into locals, and the checks
// run after the helper returns, once the fixture is expected to be complete. Many callbacks first
// call Proceed, which takes the page from mode 0 to mode 1, then set fields by hand so that one
// method runs from a known state. The HighScreenAreas tests use no fixture and check plain lookups
// for hit areas, trophy paths, strip sections and level buttons.
TEST_F(HighScreenPage, AHumanManagersMatchOpensTheIntroPageOnPage64) {
    MakeHuman(Club(0));
    // The starting values cannot pass the checks below, so a callback that never ran shows up as a
    // failure.
    int mode = -1, screen = -1;
    uint32_t timer = 0;
    CFixture& f = OpenAndInspect([&](CHighScreen& p) {
        mode = p.m_nMode;
        screen = g_nCurrentScreen;
        timer = p.GetTimerId();
    });
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(screen, 64);
    // A non-zero id shows the page registered a timer while opening; the close test later kills
    // this same id a second time.
    EXPECT_NE(timer, 0u);
    ExpectCompleteFixture(f);
}

// One row of the parameter table: which clubs are human, the side index both views must show, and
// the expected both-human flag.
struct HumanSidesCase {
    bool homeHuman, awayHuman;
    int side;
    uint8_t both;
};

class HumanSides : public HighScreenPage, public ::testing::WithParamInterface<HumanSidesCase> {};

TEST_P(HumanSides, TheSidesOfTheFormationAndTacticsViewsFollowTheHumanClubs) {
    const HumanSidesCase& c = GetParam();
    if (c.homeHuman) MakeHuman(Club(0));
    if (c.awayHuman) MakeHuman(Club(1));
    int formation = -1, tactics = -1;
    // 9 is outside 0 and 1, so an unread flag cannot match any expected value.
    uint8_t both = 9;
    OpenAndInspect([&](CHighScreen& p) {
        formation = p.m_nFormationSide;
        tactics = p.m_nTacticsSide;
        both = p.m_bBothHuman;
    });
    EXPECT_EQ(formation, c.side);
    EXPECT_EQ(tactics, c.side);
    EXPECT_EQ(both, c.both);
}

// With home only the side is 0, with away only it is 1, and with both it is 0 and the flag is 1;
// the case with no human club is not listed.
INSTANTIATE_TEST_SUITE_P(HomeAwayBoth, HumanSides,
                         ::testing::Values(HumanSidesCase{true, false, 0, 0},
                                           HumanSidesCase{false, true, 1, 0},
                                           HumanSidesCase{true, true, 0, 1}),
                         [](const ::testing::TestParamInfo<HumanSidesCase>& info) {
                             // The name generator yields Home, Away and HomeAway; no listed case
                             // makes an empty name.
                             return std::string(info.param.homeHuman ? "Home" : "") +
                                    (info.param.awayHuman ? "Away" : "");
                         });

// The formation view's "Rating" column gives each formation's familiarity,
// for the user's own list and for a computer side's, and fits its column.
TEST_F(HighScreenPage, TheFormationTablesRatingIsTheFamiliarityAndFitsItsColumn) {
    MakeUser(Club(0), 0);
    CHumanManager* manager = Club(0).GetHumanManager();
    ASSERT_TRUE(manager);
    // At least three tactics are needed so that the familiarities set below differ from row to
    // row.
    ASSERT_GE(manager->GetTacticCount(), 3);
    // The expression parses as 7 + ((31 * i) % 93): i = 0, 1, 2 give 7, 38 and 69, and i = 3 gives
    // 93 % 93 = 0, so 7 again. Every value has at most two digits.
    for (int i = 0; i < manager->GetTacticCount(); ++i) manager->GetTactic(static_cast<uint8_t>(i))->m_Familiarity = static_cast<uint8_t>(7 + 31 * i % 93);
    std::array<std::vector<std::string>, 2> ratings, expected;
    int widest = 0, room = 0;
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        for (int side = 0; side < 2; ++side) {
            const SurfaceTable& t = p.m_FormationTable[static_cast<size_t>(side)];
            // The usable width of the Rating column is the table width less the column's start,
            // less the 4 pixels cut off at the clip.
            room = t.width - t.columnStart[1] - 4;  // cells are clipped 4 pixels short
            for (int r = 0; r < t.rowCount; ++r) {
                const std::string& text = t.cells[static_cast<size_t>(r)][1].text;
                ratings[static_cast<size_t>(side)].push_back(text);
                // The widest rating over both sides is measured with page font 0 and must fit the
                // room of the last table read.
                widest = std::max(widest, p.GetPageFont(0)->Measure(text));
                // Side 0's expected text comes from the human manager's own tactic list, and side
                // 1's from the computer club's tactics by index.
                const CSoccerTactic* tactic = Club(side).GetTacticByIndex(r);
                expected[static_cast<size_t>(side)].push_back(
                    side == 0 ? std::to_string(manager->GetTactic(static_cast<uint8_t>(r))->m_Familiarity)
                              : std::to_string(tactic->m_Familiarity));
            }
        }
    });
    // The user's table has one row per manager tactic; the computer side only has to show some
    // rows.
    ASSERT_EQ(ratings[0].size(), static_cast<size_t>(manager->GetTacticCount()));
    EXPECT_FALSE(ratings[1].empty());
    EXPECT_EQ(ratings, expected);
    EXPECT_LE(widest, room);
}

// What the tick does when a clip ends, as a table: each clip number with
// and without the flag that it answers (the injury pending, the penalty
// pending, the kicks being animated), from the same state of the page.
TEST_F(HighScreenPage, EachEndedClipReactsAsItsTableRowSays) {
    MakeHuman(Club(0));
    // A snapshot of every field a clip reaction may touch; captionKept records whether the caption
    // still reads "A line".
    struct State {
        int paused, banner, choosing, choiceState, running, phase, finished, secondHalf, halfTimeBanner, extraShown,
            halfTimeHandled, kicks, penaltyPending, injuryPending;
        bool captionKept;
        // The defaulted comparison checks all fifteen members at once.
        bool operator==(const State&) const = default;
    };
    // Prints a snapshot as a list of ints so a failing row shows every field side by side.
    auto describe = [](const State& s) {
        return testing::PrintToString(std::vector<int>{s.paused, s.banner, s.choosing, s.choiceState, s.running, s.phase,
                                                       s.finished, s.secondHalf, s.halfTimeBanner, s.extraShown,
                                                       s.halfTimeHandled, s.kicks, s.penaltyPending, s.injuryPending,
                                                       int(s.captionKept)});
    };
    // clip is the ended clip's number, the three flags and choiceState are set before the call,
    // and change edits the before-snapshot into the expected one.
    struct Case {
        int clip;
        bool injury, penalty, extraTime;
        int choiceState;
        std::function<void(State&)> change;  // from the state before; none: nothing changes
    };
    auto none = [](State&) {};
    // Rows probe the edges of ranges. With the injury flag, 290, 295, 300 and 309 pause on the
    // injury banner and 296 does not. With the penalty flag, 320 and 327 start a choice and 328
    // does not. With choice state 2, 346 and 377 count a kick and 378 does not. Clip 1 ignores
    // every flag.
    const Case cases[] = {
        {0, false, false, false, 0, [](State& s) { s.finished = 2; }},
        {4, false, false, false, 0,
         [](State& s) { s.paused = 1, s.banner = kBannerShootout, s.choosing = 1, s.choiceState = 1; }},
        {5, false, false, false, 0, [](State& s) { s.running = 1, s.phase = 1; }},
        {5, false, false, true, 0, [](State& s) { s.running = 1, s.phase = 1, s.extraShown = 1; }},
        {6, false, false, false, 0, [](State& s) { s.running = 1, s.phase = 3, s.halfTimeHandled = 2; }},
        {9, false, false, false, 0,
         [](State& s) { s.paused = 1, s.banner = kBannerHalfTime, s.secondHalf = 1, s.halfTimeBanner = 1, s.captionKept = false; }},
        {11, false, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerFullTime, s.captionKept = false; }},
        {12, false, false, true, 0, [](State& s) { s.paused = 1, s.banner = kBannerFullTimeAet, s.captionKept = false; }},
        {13, false, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerFullTime, s.captionKept = false; }},
        {14, false, false, false, 0,
         [](State& s) { s.paused = 1, s.banner = kBannerExtraTime, s.halfTimeBanner = 1, s.captionKept = false; }},
        {49, false, false, false, 0, [](State& s) { s.captionKept = false; }},
        {66, false, false, false, 0, [](State& s) { s.captionKept = false; }},
        {290, false, false, false, 0, none},
        {290, true, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerInjury; }},
        {295, true, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerInjury; }},
        {296, true, false, false, 0, none},
        {299, true, true, false, 0, none},
        {300, false, false, false, 0, none},
        {300, true, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerInjury; }},
        {309, true, false, false, 0, [](State& s) { s.paused = 1, s.banner = kBannerInjury; }},
        {320, false, false, false, 0, none},
        {320, false, true, false, 0,
         [](State& s) { s.paused = 1, s.banner = kBannerPenalty, s.choosing = 1, s.penaltyPending = 0; }},
        {327, false, true, false, 0,
         [](State& s) { s.paused = 1, s.banner = kBannerPenalty, s.choosing = 1, s.penaltyPending = 0; }},
        {328, false, true, false, 0, none},
        {346, false, false, false, 1, none},
        {346, false, false, false, 2, [](State& s) { s.kicks = 1; }},
        {377, false, false, false, 2, [](State& s) { s.kicks = 1; }},
        {378, false, false, false, 2, none},
        {1, true, true, false, 2, none},
    };
    // Proceed first, so the reactions run on a page that is already in play.
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "clip " << c.clip << " injury " << c.injury << " penalty " << c.penalty
                                            << " extra time " << c.extraTime << " choice " << c.choiceState);
            // Each field is reset before every row, so a row never inherits what the previous
            // row's reaction changed.
            p.m_bPaused = 0;
            p.m_nMatchState = kBannerNone;
            p.m_bChoosing = 0;
            p.m_nChoiceState = c.choiceState;
            p.m_bRunning = 0;
            // Phase 2 is neither value a reaction sets: clip 5 moves it to 1 and clip 6 to 3.
            p.m_nPhase = 2;
            p.m_nFinished = 0;
            p.m_bSecondHalf = 0;
            p.m_bHalfTimeBanner = 0;
            // Extra time comes from the row: clip 5 then also marks extra time shown, and clip 12
            // shows the after-extra-time banner.
            p.m_bExtraTime = c.extraTime;
            p.m_bExtraTimeShown = 0;
            p.m_nHalfTimeHandled = 0;
            p.m_nShootoutKicks = 0;
            p.m_bPenaltyPending = c.penalty;
            p.m_bInjuryPending = c.injury;
            // A marker caption; captionKept turns false wherever a reaction replaces or clears it.
            p.m_strCaption = "A line";
            auto read = [&] {
                return State{p.m_bPaused,         p.m_nMatchState,     p.m_bChoosing,       p.m_nChoiceState,
                             p.m_bRunning,        p.m_nPhase,          p.m_nFinished,       p.m_bSecondHalf,
                             p.m_bHalfTimeBanner, p.m_bExtraTimeShown, p.m_nHalfTimeHandled, p.m_nShootoutKicks,
                             p.m_bPenaltyPending, p.m_bInjuryPending,  p.m_strCaption == "A line"};
            };
            // The expected state is the state just before the call, with only the row's change
            // applied.
            State expected = read();
            c.change(expected);
            p.ReactToEndedClip(c.clip);
            const State got = read();
            EXPECT_TRUE(got == expected) << "got " << describe(got) << "\nwanted " << describe(expected);
        }
        // After the table the last row's choice state is still set, so hold, choice and choice
        // state are cleared before the engine gets the page back.
        p.m_bPaused = 0;
        p.m_bChoosing = 0;
        p.m_nChoiceState = 0;
    });
}

// A second leg shows each side's first-leg goals in brackets on the score
// panel, before the goals; a league match shows none.
TEST_F(HighScreenPage, ASecondLegShowsTheFirstLegsGoalsInBrackets) {
    MakeHuman(Club(0));
    // "?" cannot match any score text, so an unrun callback fails the check.
    std::string leagueScore = "?", secondLegScores[2];
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        // A league match shows only the goals, "0" before play.
        leagueScore = p.DisplayedScoreText(0);
    });
    EXPECT_EQ(leagueScore, "0");
    // The first leg was played at the other ground: 3 - 1 to the away
    // club of this leg.
    bool done = false;
    // InspectOnce runs the callback a single time and sets done, which is checked so that empty
    // strings from an unrun callback cannot pass.
    PlaySecondLeg(InspectOnce(
        [&](CHighScreen& p) {
            p.Proceed();
            secondLegScores[0] = p.DisplayedScoreText(0);
            secondLegScores[1] = p.DisplayedScoreText(1);
        },
        &done));
    ASSERT_TRUE(done);
    // Home of this leg scored 1 in the first leg and away scored 3, so the texts are "(1) 0" and
    // "(3) 0".
    EXPECT_EQ(secondLegScores[0], "(1) 0");
    EXPECT_EQ(secondLegScores[1], "(3) 0");
}

TEST_F(HighScreenPage, EveryMatchStartsWithMatchPressedLevelsReleasedAndTheNewHomeSheet) {
    MakeHuman(Club(0));
    // What a match before could have left in the program-wide records.
    for (SurfaceButton& b : g_IntroButtons) b.state = 1;
    g_IntroButtons[0].state = 0;
    for (SurfaceButton& b : g_LevelButtons) b.state = 1;
    // A stale count of 3 rows, below any full squad, so an unrebuilt sheet is caught.
    g_TeamSheet.rowCount = 3;
    std::vector<int> intro, levels;
    int rows = -1, homeCount = -1;
    OpenAndInspect([&](CHighScreen& p) {
        for (const SurfaceButton& b : g_IntroButtons) intro.push_back(b.state);
        for (const SurfaceButton& b : g_LevelButtons) levels.push_back(b.state);
        rows = g_TeamSheet.rowCount;
        homeCount = p.GetSquadCount(0);
    });
    // A fresh match presses only the first intro button.
    EXPECT_EQ(intro, (std::vector<int>{1, 0, 0, 0}));
    // All fifteen level buttons are released.
    EXPECT_EQ(levels, std::vector<int>(15, 0));
    // More than 11 players, so the sheet's rows must come from the new home squad and not from the
    // stale 3.
    EXPECT_GT(homeCount, 11);
    EXPECT_EQ(rows, homeCount);
}

TEST_F(HighScreenPage, ASquadWithAGapListsEveryPlayerOnFewerRows) {
    MakeHuman(Club(0));
    CClub& home = Club(0);
    int slots = -1, count = -1, rows = -1;
    std::vector<std::string> names, expected;
    bool gapKept = false;
    PlayLeague(5, [&](CHighScreen& p) {
        // The callback may run on later ticks too; slots is set on the first pass, so the rest
        // return at once.
        if (slots >= 0) return;
        // The gap is made after the engine picked the side, as a sold
        // player would leave it.
        home.SetPlayerId(3, 0xFFFF);
        gapKept = home.GetPlayerId(3) == 0xFFFF;
        // A second page on the same engine is built after the gap exists, and the checks read its
        // squad count and the team sheet left after it was made.
        CHighScreen fresh(p.GetMatchPlay());
        slots = fresh.m_nSquadSlots;
        count = fresh.GetSquadCount(0);
        rows = g_TeamSheet.rowCount;
        for (int r = 0; r < rows; ++r) names.push_back(g_TeamSheet.cells[static_cast<size_t>(r)][1].text);
        // Expected names go in slot order, leaving out any slot for which GetPlayer gives no
        // player.
        for (int s = 0; s < slots; ++s)
            if (const CPlayer* pl = home.GetPlayer(s)) expected.push_back(pl->GetName());
        // Setting kLeft ends the match, so PlayLeague stops without playing on.
        p.GetMatchPlay()->SetState(CMatchPlay::kLeft);
    });
    ASSERT_TRUE(gapKept);
    // Exactly one slot is empty, so the count is one less than the slots, and the sheet has as
    // many rows as the count.
    EXPECT_EQ(count, slots - 1);
    EXPECT_EQ(rows, count);
    EXPECT_EQ(names, expected);
}

TEST_F(HighScreenPage, WithoutATimerTheBoxIsShownAndTheMatchIsFinishedWithoutThePage) {
    MakeHuman(Club(0));
    // With timers failing the page cannot get its timer; they are switched back on as soon as the
    // match call returns.
    Ui::Get().SetTimersFail(true);
    // A fixed seed keeps the engine's play repeatable.
    platform::SeedRandom(5);
    CFixture& f = world->LeagueFixture(division, 0, 1);
    Engine().PlayLeagueMatch(&f, &Div(), "League");
    Ui::Get().SetTimersFail(false);
    const auto& boxes = backend->Boxes();
    // One of the message boxes shown carries string 45060 from the string table.
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const auto& b) { return b.text == platform::LoadString(45060); }));
    // The engine still plays past 90 minutes and leaves, with the fixture complete.
    EXPECT_EQ(Engine().GetState(), CMatchPlay::kLeft);
    EXPECT_GE(Engine().GetMinute(), 90);
    ExpectCompleteFixture(f);
}

TEST_F(HighScreenPage, ProceedQueuesTheRunOutTheWhistleAndTheKickOffAndPausesTheAmbientSound) {
    MakeHuman(Club(0));
    std::vector<int> clips;
    int mode = -1, mirror = -1;
    bool ambientPaused = false;
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        clips = QueuedClips(p);
        mode = p.m_nMode;
        mirror = g_nMatchMode;
        ambientPaused = p.IsAmbientPaused();
    });
    // The clips queue in this order: the run out, the whistle, then the kick-off.
    EXPECT_EQ(clips, (std::vector<int>{3, 396, 5}));
    EXPECT_EQ(mode, 1);
    // The global g_nMatchMode follows the page's mode.
    EXPECT_EQ(mirror, 1);
    EXPECT_TRUE(ambientPaused);
}

TEST_F(HighScreenPage, AWholeMatchPlaysFromTheIntroPageToTheResultPageAndLeaves) {
    MakeHuman(Club(0));
    int halfTimeBreaks = 0;
    // The callback counts only the first tick seen in phase 2 with the half-time break handled
    // once.
    CFixture& f = PlayThrough(7, [&](CHighScreen& p) {
        if (p.m_nPhase == 2 && p.m_nHalfTimeHandled == 1 && halfTimeBreaks == 0) ++halfTimeBreaks;
    });
    // modesSeen, bannersSeen and resultScore are recorded by the fixture while the match plays
    // through.
    EXPECT_EQ(modesSeen.front(), 0);
    EXPECT_NE(std::find(modesSeen.begin(), modesSeen.end(), 1), modesSeen.end());
    EXPECT_EQ(modesSeen.back(), 2);
    EXPECT_EQ(halfTimeBreaks, 1);
    EXPECT_NE(std::find(bannersSeen.begin(), bannersSeen.end(), kBannerHalfTime), bannersSeen.end());
    EXPECT_NE(std::find(bannersSeen.begin(), bannersSeen.end(), kBannerFullTime), bannersSeen.end());
    ExpectCompleteFixture(f);
    // The result page's score must equal the goals stored in the fixture.
    EXPECT_EQ(resultScore[0], f.m_HomeGoals);
    EXPECT_EQ(resultScore[1], f.m_AwayGoals);
    EXPECT_GE(Engine().GetMinute(), 90);
}

TEST_F(HighScreenPage, SkipToEndInTheFirstHalfEndsOnTheResultPageWithTheFixtureComplete) {
    MakeHuman(Club(0));
    bool asked = false;
    int minuteAsked = -1;
    CFixture& f = PlayThrough(9, [&](CHighScreen& p) {
        // The skip is asked once, on the first tick at minute 5 or later of the first phase.
        if (!asked && p.m_nPhase == 1 && p.GetMatchPlay()->GetMinute() >= 5) {
            asked = true;
            minuteAsked = p.GetMatchPlay()->GetMinute();
            // By the area table below, the point (25, 150) lies in the score panel.
            ClickPage(25, 150);
        }
    });
    ASSERT_TRUE(asked);
    // A minute under 45 shows the skip came in the first half.
    EXPECT_LT(minuteAsked, 45);
    EXPECT_EQ(modesSeen.back(), 2);
    EXPECT_EQ(std::find(bannersSeen.begin(), bannersSeen.end(), kBannerHalfTime), bannersSeen.end())
        << "no half-time break after the skip";
    ExpectCompleteFixture(f);
    EXPECT_EQ(resultScore[0], f.m_HomeGoals);
}

TEST_F(HighScreenPage, ClosingThePageStopsTheCrowdLoopsAndKillsItsTimer) {
    MakeHuman(Club(0));
    // The in-memory audio backend keeps sample records that the test can read back.
    platform::SetAudioBackend(platform::AudioBackend::Memory);
    g_bSfx = 1;
    // Sound is started only when not already running, and it is ended after the callback.
    if (!IsSoundRunning()) {
        ASSERT_EQ(StartDirectSound(), 0);
    }
    uint32_t timer = 0;
    bool killedAgain = true;
    std::array<int, 2> playingBefore{}, playingAfter{};
    OpenAndInspect([&](CHighScreen& p) {
        timer = p.GetTimerId();
        for (int slot : {kCrowdHomeSlot, kCrowdAwaySlot}) {
            // Both crowd slots get a sample and start playing, so Close has something to stop.
            LoadSample(slot, "SND\\GEN\\buttonpress.wav");
            PlaySample(slot, 1);
        }
        playingBefore = {GetSample(kCrowdHomeSlot)->playing, GetSample(kCrowdAwaySlot)->playing};
        p.Proceed();
        ASSERT_NE(p.ScoreSurface(), nullptr);
        // Closing must stop both loops, free every picture and kill the timer.
        p.Close();
        playingAfter = {GetSample(kCrowdHomeSlot)->playing, GetSample(kCrowdAwaySlot)->playing};
        // Every picture goes with the page, also those of the program-wide
        // button records, which outlive it.
        EXPECT_EQ(p.PageSurface(), nullptr);
        EXPECT_EQ(p.ScoreSurface(), nullptr);
        EXPECT_EQ(p.PanelSurface(0), nullptr);
        EXPECT_EQ(p.PanelSurface(1), nullptr);
        EXPECT_EQ(p.PerformanceSurface(), nullptr);
        for (const auto* set : {&g_IntroButtons, &g_ResultButtons})
            for (const SurfaceButton& b : *set) {
                EXPECT_EQ(b.released, nullptr);
                EXPECT_EQ(b.pressed, nullptr);
            }
        for (const SurfaceButton& b : g_LevelButtons) {
            EXPECT_EQ(b.released, nullptr);
            EXPECT_EQ(b.pressed, nullptr);
        }
        // A second kill of the same id returns false when Close already removed it.
        killedAgain = Ui::Get().KillTimer(&p, timer);
        EXPECT_EQ(p.GetTimerId(), 0u);
    });
    EndDirectSound();
    EXPECT_NE(timer, 0u);
    EXPECT_FALSE(killedAgain) << "the page's timer was already gone";
    EXPECT_EQ(playingBefore, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(playingAfter, (std::array<int, 2>{0, 0}));
}

// The day step's progress reaches the processing page only while it shows:
// the match page replaces it, a step during the match reaches nothing, and
// the day's next phase shows the page again, from its own step.
TEST_F(HighScreenPage, ProgressDuringTheMatchReachesNothingUntilTheDayShowsItsPageAgain) {
    MakeHuman(Club(0));
    CScreenManager* manager = app->GetView()->GetScreenManager();
    ASSERT_NE(manager, nullptr);
    // The game's own port, which the scripted one stands in front of.
    port.reset();
    UserPort& shell = GetUserPort();
    port = std::make_unique<ScriptedUserPort>();
    auto progressPage = [&] { return dynamic_cast<CTitleScreen*>(manager->GetProgressPage()); };

    // Showing the progress for step 2 switches to screen 114 with the progress page.
    shell.ShowProgress(9, "Saturday 7th August 1999", 2, 1);
    ASSERT_EQ(g_nCurrentScreen, 114);
    ASSERT_NE(progressPage(), nullptr);
    EXPECT_EQ(progressPage()->GetProgressStep(), 2);

    bool inspected = false;
    CFixture& f = OpenAndInspect([&](CHighScreen& p) {
        inspected = true;
        EXPECT_EQ(manager->GetProgressPage(), nullptr) << "the match page replaced it";
        // A step sent while the match page shows must neither replace it nor bring back a progress
        // page.
        shell.StepProgress();
        EXPECT_EQ(Page(), &p) << "the match page stays";
        EXPECT_EQ(g_nCurrentScreen, 64);
        EXPECT_EQ(manager->GetProgressPage(), nullptr);
    });
    ASSERT_TRUE(inspected);
    ExpectCompleteFixture(f);
    EXPECT_EQ(manager->GetProgressPage(), nullptr);
    // After the match a step alone still finds no progress page.
    shell.StepProgress();
    EXPECT_EQ(manager->GetProgressPage(), nullptr) << "a step alone brings no page back";

    // The day's next phase opens the page again at step 3, and a step then moves it to 4.
    shell.ShowProgress(9, "Saturday 7th August 1999", 3, 1);
    ASSERT_EQ(g_nCurrentScreen, 114);
    ASSERT_NE(progressPage(), nullptr);
    EXPECT_EQ(progressPage()->GetProgressStep(), 3);
    shell.StepProgress();
    EXPECT_EQ(progressPage()->GetProgressStep(), 4);
}

// Before play: a page made without a match has no engine; possession and a
// statistics row of nothing each are even; Action Areas lights the middle
// third and reads no zone; a timer that is not the page's moves nothing.
TEST_F(HighScreenPage, BeforePlayThePageReadsEvenAndAForeignTimerMovesNothing) {
    {
        // A page built with no match has no engine; the scope ends it before the fixture's match
        // opens.
        CHighScreen unset;
        EXPECT_EQ(unset.GetMatchPlay(), nullptr);
    }
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        ASSERT_EQ(p.GetMatchPlay()->GetMinute(), 0);
        const auto figures = p.ResultStatistics();
        // Row 0 of the statistics is possession, even at 50 and 50 before any play.
        EXPECT_EQ(figures[0], (std::array<int, 2>{50, 50})) << "possession before play";

        // A share bar of 0 and 0 stands half and half.
        platform::gfx::Surface bar(120, 20);
        // Shares of 0 and 0 drawn in red against blue on a 120 by 20 surface.
        p.DrawShareBar(&bar, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255);
        int red = 0, blue = 0;
        // Row 8 from x = 1 to 98 holds 98 pixels, split 49 red and 49 blue.
        for (int x = 1; x < 99; ++x) {
            red += bar.Get(x, 8) == platform::gfx::MakePixel(255, 0, 0);
            blue += bar.Get(x, 8) == platform::gfx::MakePixel(0, 0, 255);
        }
        EXPECT_EQ(red, 49);
        EXPECT_EQ(blue, 49);

        // Action Areas at minute 0: the middle third is the lit picture's.
        auto picture = [](const char* name) {
            auto bytes = LoadArchiveEntry(std::string("gfx\\match\\surfaces\\") + name + ".bmp");
            EXPECT_TRUE(bytes.has_value()) << name;
            return platform::gfx::ToSurface(*platform::gfx::DecodeBmp8(*bytes));
        };
        // Reference pictures from the archive, decoded from 8-bit bitmaps.
        const platform::gfx::Surface lit = picture("centre territory light"), dark = picture("centre territory dark");
        // Section 1 is selected and the panel marked dirty, so the draw repaints the whole panel.
        p.m_nSection = 1;
        p.m_bDirty[kPerformance] = 1;
        p.DrawPerformancePanel(false);
        const platform::gfx::Surface* s = p.PerformanceSurface();
        ASSERT_NE(s, nullptr);
        // Every third pixel of rows 160 to 239 is sampled, skipping points where the lit and dark
        // pictures agree; a third counts as lit when more samples match the lit picture.
        auto litThird = [&](int x0, int x1) {
            int asLit = 0, asDark = 0;
            for (int y = 160; y < 240; y += 3)
                for (int x = x0; x < x1; x += 3) {
                    if (lit.Get(x, y) == dark.Get(x, y)) continue;
                    asLit += s->Get(x, y) == lit.Get(x, y);
                    asDark += s->Get(x, y) == dark.Get(x, y);
                }
            return asLit > asDark;
        };
        // The thirds span x 36 to 132, 135 to 230 and 233 to 329; only the middle one is lit.
        EXPECT_FALSE(litThird(36, 133));
        EXPECT_TRUE(litThird(135, 231));
        EXPECT_FALSE(litThird(233, 330));

        // Ticks of another timer leave the match where it stands.
        const int minute = p.GetMatchPlay()->GetMinute(), shown = p.m_nMinute;
        const std::vector<int> queued = QueuedClips(p);
        // An id 77 above the page's own never matches it, so twenty such ticks must leave the
        // minute, the shown minute and the queue alone.
        for (int i = 0; i < 20; ++i) p.OnTimerTick(p.GetTimerId() + 77);
        EXPECT_EQ(p.GetMatchPlay()->GetMinute(), minute);
        EXPECT_EQ(p.m_nMinute, shown);
        EXPECT_EQ(QueuedClips(p), queued);
    });
}

// The match samples at kick-off: the random loops and reactions drawn in
// slot order 20, 21, 26, 27; both crowd loops looping, panned hard left and
// right, at -1000.
TEST_F(HighScreenPage, TheMatchSamplesAreDrawnInSlotOrderAndTheCrowdLoopsPlayApart) {
    MakeHuman(Club(0));
    platform::SetAudioBackend(platform::AudioBackend::Memory);
    g_bSfx = 1;
    if (!IsSoundRunning()) {
        ASSERT_EQ(StartDirectSound(), 0);
    }
    // Seven crowd loops, three home reactions and three away reactions, indexed by the random
    // draws.
    static constexpr const char* kLoops[7] = {"loop 02", "loop 09", "loop 10", "loop 19",
                                              "loop 25", "loop 35", "loop 36"};
    static constexpr const char* kHome[3] = {"reaction 09", "reaction 10", "reaction 11"};
    static constexpr const char* kAway[3] = {"reaction 08", "reaction 15", "reaction 16"};
    auto file = [](const char* name) { return std::string("SND\\MAT\\") + name + ".wav"; };
    OpenAndInspect([&](CHighScreen& p) {
        for (uint32_t seed : {3u, 11u, 29u}) {
            SCOPED_TRACE(seed);
            platform::SeedRandom(seed);
            // Four draws with the same seed predict what the page will pick, then the seed is
            // reset so LoadMatchSamples draws the same sequence; the order home loop, away loop,
            // slot 26, slot 27 is what is under test.
            const int a = RandomByte(7), b = RandomByte(7), c = RandomByte(3), d = RandomByte(3);
            platform::SeedRandom(seed);
            p.LoadMatchSamples();
            EXPECT_EQ(GetSample(kCrowdHomeSlot)->fileName, file(kLoops[a]));
            EXPECT_EQ(GetSample(kCrowdAwaySlot)->fileName, file(kLoops[b]));
            EXPECT_EQ(GetSample(26)->fileName, file(kHome[c]));
            EXPECT_EQ(GetSample(27)->fileName, file(kAway[d]));
            for (int slot : {kCrowdHomeSlot, kCrowdAwaySlot}) {
                const SampleRecord* s = GetSample(slot);
                ASSERT_TRUE(s && s->buffer);
                EXPECT_TRUE(s->playing);
                EXPECT_EQ(s->loop, 1);
                // The home loop pans to -1000 and the away loop to 1000, and both play at volume
                // -1000.
                EXPECT_EQ(s->buffer->Pan(), slot == kCrowdHomeSlot ? -1000 : 1000);
                EXPECT_EQ(s->buffer->Volume(), -1000);
            }
        }
    });
    EndDirectSound();
}

// --- the page's rules that need no match ---

TEST(HighScreenAreas, PointsFallInThePanelsTheirEdgesSay) {
    struct Case {
        int x, y, panel;
    };
    // Cases sit on panel edges: rows 492 and 493 split the performance panel from the strip, and x
    // 534 or 535 and 574 or 575 bound a gap above row 225 between the score and away panels.
    for (const Case& c : {Case{210, 493, kStrip}, Case{210, 492, kPerformance}, Case{535, 0, -1}, Case{574, 224, -1},
                          Case{0, 0, kScorePanel}, Case{534, 224, kScorePanel}, Case{0, 225, kHomePanel},
                          Case{209, 549, kHomePanel}, Case{575, 225, kAwayPanel}, Case{787, 549, kAwayPanel},
                          Case{574, 492, kPerformance}, Case{574, 493, kStrip}}) {
        EXPECT_EQ(PanelAt(c.x, c.y), c.panel) << c.x << "," << c.y;
    }
}

TEST(HighScreenAreas, TheTrophyOfACompetitionId) {
    struct Case {
        int id;
        const char* path;
    };
    // Ids from 10000 up map to cup trophy id - 10000, padded to two digits (10000 gives 00, 10255
    // gives 255). Lower ids from 0 give division trophies, and -1 gives an empty path.
    for (const Case& c : {Case{10000, "gfx\\trophies\\cup\\trophy00.bmp"}, Case{10023, "gfx\\trophies\\cup\\trophy23.bmp"},
                          Case{10024, "gfx\\trophies\\cup\\trophy24.bmp"}, Case{10255, "gfx\\trophies\\cup\\trophy255.bmp"},
                          Case{40, "gfx\\trophies\\division\\trophy40.bmp"},
                          Case{0, "gfx\\trophies\\division\\trophy00.bmp"}, Case{-1, ""}})
        EXPECT_EQ(CHighScreen::TrophyPath(c.id), c.path) << c.id;
}

TEST(HighScreenAreas, TheStripsSectionsAndTheLevelButtonsValues) {
    // Section 0 spans x 0 to 48, section 1 starts at 49, section 7 spans 318 to 364, and 365 is
    // past the strip.
    EXPECT_EQ(StripSectionAt(0), 0);
    EXPECT_EQ(StripSectionAt(48), 0);
    EXPECT_EQ(StripSectionAt(49), 1);
    EXPECT_EQ(StripSectionAt(317), 6);
    EXPECT_EQ(StripSectionAt(318), 7);
    EXPECT_EQ(StripSectionAt(364), 7);
    EXPECT_EQ(StripSectionAt(365), -1);
    EXPECT_EQ(LevelValue(0), 0);
    EXPECT_EQ(LevelValue(2), 4);
    EXPECT_EQ(LevelValue(4), 9);
    struct Case {
        int value, button;
    };
    // Value 1 falls to button 0 and 9 to button 4; the even values 2, 4, 6 and 8 pick buttons 1 to
    // 4.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 2}, Case{6, 3}, Case{8, 4}, Case{9, 4}})
        EXPECT_EQ(LevelButtonFor(c.value), c.button) << c.value;
}

TEST_F(HighScreenPage, SpaceHoldsAndReleasesTheMatchAndAHalfTimeReleaseStartsThePeriodOnce) {
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        CMatchPlay& e = *p.GetMatchPlay();
        // Space while a penalty taker is chosen does nothing.
        p.m_bChoosing = 1;
        p.ToggleRun();
        EXPECT_EQ(p.m_bPaused, 0);
        p.m_bChoosing = 0;
        // A hold made with the space bar does not touch the engine.
        const int minute = e.GetMinute();
        p.ToggleRun();
        EXPECT_EQ(p.m_bPaused, 1);
        EXPECT_EQ(p.m_nMatchState, kBannerPaused);
        p.ToggleRun();
        EXPECT_EQ(p.m_bPaused, 0);
        EXPECT_EQ(e.GetMinute(), minute);
        // The half-time hold: its release starts the next period, once.
        p.m_bPaused = 1;
        p.m_bHalfTimeBanner = 1;
        p.ToggleRun();
        EXPECT_EQ(e.GetMinute(), minute + 1);
        p.ToggleRun();
        p.ToggleRun();
        EXPECT_EQ(e.GetMinute(), minute + 1);
        // The banner is cleared after the final release.
        EXPECT_EQ(p.m_nMatchState, kBannerNone);
    });
}

TEST_F(HighScreenPage, FSwitchesTheEnlargedViewOnlyAfterTheHiddenCodeAndHidingItRedrawsEveryPanel) {
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        // F is only recorded while the code has not been typed.
        p.Send(WM_KEYDOWN, 'F', 0);
        EXPECT_EQ(p.m_bEnlargedView, 0) << "F before the code is only recorded";
        // The code is sent as key-downs of R, E, P, L, A and Y.
        for (char c : std::string("REPLAY")) p.Send(WM_KEYDOWN, static_cast<uintptr_t>(c), 0);
        p.Send(WM_KEYDOWN, 'F', 0);
        EXPECT_EQ(p.m_bEnlargedView, 1);
        // Dirty flags are cleared so that the check below proves hiding the view marks all five
        // panels.
        p.m_bDirty.fill(0);
        p.Send(WM_KEYDOWN, 'F', 0);
        EXPECT_EQ(p.m_bEnlargedView, 0);
        EXPECT_EQ(p.m_bDirty, (std::array<uint8_t, kPanels>{1, 1, 1, 1, 1}));
    });
}

}  // namespace
}  // namespace hstest
