// What the paper's own words say of its day. The body lines stand under any
// headline and the fillers in any free place, on every paper day of the
// year: none may speak of tomorrow's paper when the next comes days later,
// of the weekend's games, a preview or the season going on when the league
// has no game to come, of the press box on a day without a league game, or
// of a weekend edition in the weekend's own paper. A season of a small
// world is played on with the day step, and each day's paper is opened
// from the tree and turned through with its page buttons.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_desk.h"
#include "screens/news/paper_reading.h"
#include "screens/pages.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

namespace {

using namespace platform::win;
using papertest::ShownPage;

// ---- the words and the days they hold on ----

// A paper's day as its words may speak of it, read from the world.
struct PaperDay {
    bool weekend;         // the paper is a Saturday's
    bool leagueNear;      // the country's league plays on the paper's day or the match day before
    bool leagueNext;      // ... on the paper's day or the next match day
    bool leagueWeekend;   // ... on its Saturday, or on a Saturday either side of its Tuesday
    bool leagueToCome;    // ... on a day from the paper's to its season's end
    int daysToNext = 0;   // to the next paper; 0 while not known
};

bool NextDay(const PaperDay& d) { return d.daysToNext == 1; }
bool NotTheWeekend(const PaperDay& d) { return !d.weekend; }
bool LeagueNear(const PaperDay& d) { return d.leagueNear; }
bool LeagueNext(const PaperDay& d) { return d.leagueNext; }
bool LeagueWeekend(const PaperDay& d) { return d.leagueWeekend; }
bool LeagueToCome(const PaperDay& d) { return d.leagueToCome; }
// No story runs in every paper: the day's news changes, a story leads for a
// week at most.
bool Never(const PaperDay&) { return false; }

// Words that speak of the paper's day, and when they hold. Longer words
// first: each word of a text is read by the first row that takes it.
using DayClaim = papertest::WordClaim<PaperDay>;
const DayClaim kDayClaims[] = {
    {"tomorrow", NextDay},
    {"weekend edition", NotTheWeekend},
    {"weekend programme", LeagueWeekend},
    {"weekend", LeagueWeekend},
    {"preview", LeagueNext},
    {"press box", LeagueNear},
    {"season goes on", LeagueToCome},
    {"this season", LeagueToCome},
    {"every edition", Never},
};

// The words of `text` that claim what the paper's day does not hold.
std::vector<std::string> FalseDayClaims(const std::string& text, const PaperDay& day) {
    return papertest::FalseWordClaims(text, day, kDayClaims);
}

// The table reads each claim on the days it holds and the days it does not.
TEST(PaperDayWords, TheTableReadsTheClaimsItIsMeantTo) {
    const PaperDay tuesdayInTheSeason{false, false, true, true, true, 4};
    const PaperDay closeSeasonSaturday{true, false, false, false, false, 3};
    using Words = std::vector<std::string>;
    EXPECT_EQ(FalseDayClaims("Tomorrow's edition will carry it", tuesdayInTheSeason), Words{"tomorrow"});
    EXPECT_TRUE(FalseDayClaims("tomorrow's edition", {false, false, false, false, false, 1}).empty());
    EXPECT_TRUE(FalseDayClaims("MATCH PREVIEW", tuesdayInTheSeason).empty());
    EXPECT_TRUE(FalseDayClaims("once the weekend programme is over", tuesdayInTheSeason).empty());
    EXPECT_EQ(FalseDayClaims("once the weekend programme is over", closeSeasonSaturday), Words{"weekend programme"});
    EXPECT_EQ(FalseDayClaims("planned for the weekend edition", closeSeasonSaturday), Words{"weekend edition"});
    EXPECT_EQ(FalseDayClaims("WEEKEND PREVIEW", closeSeasonSaturday), (Words{"weekend", "preview"}));
    EXPECT_EQ(FalseDayClaims("thoughts from the press box", tuesdayInTheSeason), Words{"press box"});
    EXPECT_EQ(FalseDayClaims("as the season goes on, this season", closeSeasonSaturday),
              (Words{"season goes on", "this season"}));
    EXPECT_EQ(FalseDayClaims("here in every edition", tuesdayInTheSeason), Words{"every edition"});
    EXPECT_TRUE(FalseDayClaims("the weekends of the season", closeSeasonSaturday).empty()) << "whole words only";
}

// ---- a season of a small world, played on with the day step ----

constexpr uint8_t kDatesGermany = 67;

class PaperDates : public ::testing::Test, protected papertest::PaperDesk {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kDatesGermany});
        ASSERT_NO_FATAL_FAILURE(OpenDesk());
    }
    void TearDown() override {
        CloseDesk();
        game.reset();
    }
    CWorldData& W() { return game->World(); }
    CCountry& Country() { return *W().GetCountry(kDatesGermany); }

    // The day's paper of the country, chosen in the tree, turned through
    // page by page with its buttons.
    std::vector<std::pair<int, ShownPage>> ReadThePaper() {
        CNewsScreen* paper = OpenCountryPaper(Country());
        if (!paper) return {};
        return ReadPaperByButtons(*paper);
    }

    // Whether a division of the country plays a league match on the match
    // day `t`, of the season the clock is in.
    bool LeagueOn(const CMatchTime& t) {
        if (t.GetSeason() != W().GetSeason()) return false;
        for (int d = 0; d < Country().GetDivisionCount(); ++d)
            if (Country().GetDivision(d)->GetFixtureIndexForSlot(t.GetMatchDay()) >= 0) return true;
        return false;
    }
    // The paper's day, all but the days to the next paper.
    PaperDay Today() {
        const CMatchTime today = W().GetMatchTime();
        CMatchTime before = today, next = today;
        before.PreviousMatchDay();
        next.NextMatchDay();
        PaperDay day{today.IsSaturday(), LeagueOn(today) || LeagueOn(before), LeagueOn(today) || LeagueOn(next),
                     false, false};
        // A Tuesday's paper looks back to the Saturday before it and on to
        // the next; a Saturday's to its own.
        day.leagueWeekend = today.IsSaturday() ? LeagueOn(today) : LeagueOn(before) || LeagueOn(next);
        for (CMatchTime t = today; t.GetSeason() == today.GetSeason() && !day.leagueToCome; t.NextMatchDay())
            day.leagueToCome = LeagueOn(t);
        return day;
    }

    std::unique_ptr<testsupport::GameDriver> game;
};

// One paper's labels, page by page, kept until the next paper says how far
// off it was.
struct ReadPaper {
    std::string date;
    int days = 0;  // since 1970
    PaperDay day;
    std::vector<std::pair<int, ShownPage>> pages;
};

// Every label of every page of every paper of the first season, its
// headlines, fillers, body columns and news in brief, claims nothing of
// the paper's day that the day does not hold. The season's papers hold
// every kind of day: a Tuesday and a Saturday, a day without a league game,
// the close season, and a next paper days later.
TEST_F(PaperDates, NoPaperSpeaksOfADayItsDayContradicts) {
    if (HasFatalFailure()) return;
    std::map<std::string, int> daysOf;  // papers of each kind of day read
    int labels = 0;
    auto judge = [&](const ReadPaper& paper) {
        SCOPED_TRACE(paper.date);
        const PaperDay& d = paper.day;
        daysOf["next paper days later"] += d.daysToNext > 1;
        daysOf["a Saturday"] += d.weekend;
        daysOf["no league game that day nor the match day before"] += !d.leagueNear;
        daysOf["no league game that day nor the next match day"] += !d.leagueNext;
        daysOf["no league game at the weekend"] += !d.leagueWeekend;
        daysOf["no league game to come"] += !d.leagueToCome;
        for (const auto& [number, page] : paper.pages)
            for (const papertest::ShownLabel& l : page) {
                ++labels;
                const std::vector<std::string> wrong = FalseDayClaims(l.text, d);
                EXPECT_TRUE(wrong.empty()) << "page " << number << " says \"" << wrong.front() << "\": " << l.text;
            }
    };
    const int season = W().GetSeason();
    ReadPaper last;
    while (W().GetSeason() == season && !HasFatalFailure()) {
        game->RunDays(1);
        const int today = W().GetMatchTime().GetDays();
        if (!last.pages.empty()) {
            last.day.daysToNext = today - last.days;
            judge(last);
        }
        W().GetMatchTime().GetDateText(last.date);
        last.days = today;
        last.day = Today();
        last.pages = ReadThePaper();
    }
    // Each kind of day was read, in the numbers this world's first season
    // gives: its league ends in the last days of June.
    const std::map<std::string, int> kAtLeast = {
        {"next paper days later", 50},
        {"a Saturday", 40},
        {"no league game that day nor the match day before", 20},
        {"no league game that day nor the next match day", 20},
        {"no league game at the weekend", 20},
        {"no league game to come", 2},
    };
    for (const auto& [kind, least] : kAtLeast) EXPECT_GE(daysOf[kind], least) << kind;
    EXPECT_GT(labels, 10000);
}

}  // namespace
