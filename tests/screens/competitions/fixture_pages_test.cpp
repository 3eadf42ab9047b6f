// The fixtures section over a real game: the hub's advice, a club's league
// schedule, a division's match days browsed both ways, a cup's schedule and
// its rounds, the double clicks between them and the dates kept in the
// history.
#include <filesystem>
#include <set>

#include "platform/gfx/png.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "screens/competitions/statsscreen.h"
#include "screens/manager/managerscreen.h"
#include "screens/manager/manprofscreen.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/userport.h"
#include "support/test_env.h"
#include "ui/listcontrol.h"

namespace competitionstest {
namespace {

class FixturePages : public CompetitionPages {
protected:
    CFixtureScreen* OpenFixtures(int screen) { return Open<CFixtureScreen>(PageClass::Fixture, screen); }
    CHumanManager& User() { return *W().GetCurrentUser(); }
    // Counts the user's inbox slots that hold the code, adding one per matching slot, so a code
    // stored twice returns 2; the advice tests use this to show a fallback line is stored only
    // once.
    int CountMessages(uint8_t code) {
        int n = 0;
        for (int s = 0; s < CHumanManager::kInboxSlots; ++s) n += User().GetMessage(s).code == code;
        return n;
    }
    // The hub's staff row of the job kind; -1 when the list has none.
    int StaffRow(CFixtureScreen& hub, uint8_t kind) {
        // The staff list may be null, in which case the loop ends at once and -1 is returned.
        CListControl* list = hub.GetStaffList();
        // Rows with null item data are skipped, and the first row whose employee has the job kind
        // wins, so with two staff of one kind the lower row is returned.
        for (int r = 0; list && r < list->GetRowCount(); ++r)
            if (const auto* e = reinterpret_cast<const CEmployee*>(list->GetItemData(r)); e && e->m_JobKind == kind)
                return r;
        return -1;
    }
    // Scotland's first cup, or null when the country has none; the cup tests assert non-null
    // before they use it.
    CCup* FirstCup() { return Scotland().GetCups().GetSize() > 0 ? Scotland().GetCups().GetAt(0) : nullptr; }
};

// The assistant speaks of each stored code in its own words; with nothing
// stored he falls back on one line, stored once.
TEST_F(FixturePages, TheAssistantReadsHisCodesAndFallsBackOnALineStoredOnce) {
    CFixtureScreen* hub = OpenFixtures(CFixtureScreen::kHubPage);
    ASSERT_NE(hub, nullptr);
    // Hiring an assistant changes the club's staff, so the hub is reopened to rebuild its list
    // before the row is searched for again.
    int row = StaffRow(*hub, CBasicEmployee::kAssistantManager);
    if (row < 0) {
        club->HireNewEmployee(CBasicEmployee::kAssistantManager);
        hub = OpenFixtures(CFixtureScreen::kHubPage);
        row = StaffRow(*hub, CBasicEmployee::kAssistantManager);
    }
    ASSERT_GE(row, 0);
    // A staff row's item data holds the employee pointer, cast back here just as StaffRow reads
    // it.
    auto* assistant = reinterpret_cast<CEmployee*>(hub->GetStaffList()->GetItemData(row));
    // With no assistant codes stored yet, the advice is the single fallback line.
    hub->SelectAdvisor(assistant);
    EXPECT_EQ(hub->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(33315)});
    // Selecting him a second time must not store the fallback again, so code 243 is still counted
    // once afterwards.
    hub->SelectAdvisor(assistant);
    EXPECT_EQ(CountMessages(243), 1) << "the fallback is stored once";

    // Pairs a stored message code with the string id whose formatted text the assistant should
    // show for it.
    struct Case {
        uint8_t code;
        unsigned text;
    };
    std::vector<Case> cases;
    // Codes 126 to 139 map to consecutive text ids 32983 + (c - 126); for example, code 130
    // expects 32987 and code 139 expects 32996.
    for (int c = 126; c <= 139; ++c) cases.push_back({static_cast<uint8_t>(c), 32983u + unsigned(c - 126)});
    // Code 140 breaks the run and has its own text id.
    cases.push_back({140, 33371});
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        // Messages build up across the cases, so later cases run with the earlier codes still
        // stored; only the presence of this case's line is checked, not the whole list.
        User().AddMessage(c.code, "Alpha", "Beta", "Gamma", -1);
        hub->SelectAdvisor(assistant);
        // The expected line formats the case's text id with the same three fill-ins that were
        // posted.
        const std::string want = platform::FormatMessageId(c.text, {"Alpha", "Beta", "Gamma"});
        const auto& lines = hub->GetAdvisorLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end());
        // Once a real code is stored, the fallback line must not appear beside it.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), platform::LoadString(33315)), lines.end())
            << "no fallback beside a real line";
    }
}

// The fan (job kind 8) gives only the fallback line when nothing is stored, and selecting him
// twice stores that fallback, code 240, just once.
TEST_F(FixturePages, TheFanFallsBackOnALineStoredOnce) {
    CFixtureScreen* hub = OpenFixtures(CFixtureScreen::kHubPage);
    const int row = StaffRow(*hub, 8);
    ASSERT_GE(row, 0) << "the fan is one of the user's contacts";
    auto* fan = reinterpret_cast<CEmployee*>(hub->GetStaffList()->GetItemData(row));
    // Two passes show the same one-line advice; the count afterwards proves the second selection
    // did not add another stored fallback.
    for (int pass = 0; pass < 2; ++pass) {
        hub->SelectAdvisor(fan);
        EXPECT_EQ(hub->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(33312)});
    }
    EXPECT_EQ(CountMessages(240), 1);
}

// Every code the fan reads has its own text, shown in his order; the cup
// codes read the top division's texts or the lower divisions'.
TEST_F(FixturePages, TheFanReadsHisCodesInOrderWithHisDivisionsCupTexts) {
    // Each code carries two text ids, one read at a top-division club and one lower down; they
    // differ only for the cup codes.
    struct FanCode {
        uint8_t code;
        unsigned top, lower;
    };
    std::vector<FanCode> order = {{46, 33146, 33146}, {47, 33147, 33147}, {2, 33077, 33077}, {4, 33078, 33078},
                                  {1, 33079, 33079},  {3, 33080, 33080},  {5, 33081, 33081}, {7, 33082, 33082},
                                  {9, 33083, 33083},  {11, 33084, 33084}};
    // These nine cup codes use the split texts.
    const uint8_t cupCodes[] = {13, 14, 15, 16, 17, 19, 20, 22, 23};
    // The i-th cup code uses 33085 + i at a top-division club and 33094 + i lower down, so code 13
    // expects 33085 or 33094, and code 23 (i = 8) expects 33093 or 33102.
    for (unsigned i = 0; i < 9; ++i) order.push_back({cupCodes[i], 33085 + i, 33094 + i});
    order.push_back({24, 33103, 33103});
    // Codes 212 to 221 expect texts 33255 to 33264, in code order.
    for (unsigned c = 212; c <= 221; ++c) order.push_back({uint8_t(c), 33255 + c - 212, 33255 + c - 212});
    // Codes 225 to 227 come before 223 and 224, so the list follows the fan's reading order rather
    // than numeric order.
    for (unsigned c = 225; c <= 227; ++c) order.push_back({uint8_t(c), 33267 + c - 225, 33267 + c - 225});
    order.push_back({223, 33265, 33265});
    order.push_back({224, 33266, 33266});
    // Codes 25 to 39 expect texts 33104 to 33118.
    for (unsigned c = 25; c <= 39; ++c) order.push_back({uint8_t(c), 33104 + c - 25, 33104 + c - 25});
    order.push_back({41, 33119, 33119});
    order.push_back({248, 33335, 33335});
    // The same list is checked twice: first at the user's own club, then after moving him to a
    // computer-run club in Scotland's second division.
    for (bool topDivision : {true, false}) {
        SCOPED_TRACE(topDivision ? "top division" : "lower division");
        if (!topDivision) {
            CDivision* second = Scotland().GetDivision(1);
            ASSERT_NE(second, nullptr);
            // Joins the first second-division club whose manager kind is 0 and stops at once.
            for (int i = 0; i < W().GetClubList().GetSize(); ++i)
                if (W().GetClub(i)->GetDivision() == second && W().GetClub(i)->GetManagerKind() == 0) {
                    User().JoinClub(i);
                    break;
                }
            // The move has to land outside the top division, or the lower texts would never be
            // chosen.
            ASSERT_FALSE(W().GetCurrentClub()->GetDivision()->IsTopDivision());
            // The move gives him new contacts; a fan among them for certain.
            User().GetContacts().Add(std::make_unique<CEmployee>(8, *W().GetCurrentClub()->GetCountry(),
                                                                 *W().GetCurrentClub()->GetPopularity()));
        }
        // Clears the inbox so each pass reads only its own postings; without this, the first
        // pass's codes would be read again.
        User().ClearMessages();
        // Posted in reverse: the fan's order is his own, not the inbox's.
        for (auto it = order.rbegin(); it != order.rend(); ++it) User().AddMessage(it->code, "Kestrel Cup", "", "", -1);
        // The hub is reopened after posting, so its staff list includes any contact added above.
        CFixtureScreen* hub = OpenFixtures(CFixtureScreen::kHubPage);
        const int row = StaffRow(*hub, 8);
        ASSERT_GE(row, 0);
        hub->SelectAdvisor(reinterpret_cast<CEmployee*>(hub->GetStaffList()->GetItemData(row)));
        std::vector<std::string> want;
        for (const FanCode& f : order) {
            const unsigned text = topDivision ? f.top : f.lower;
            // Each expected text id must load a non-empty string, so a missing string fails here
            // by id instead of as a silent mismatch.
            ASSERT_FALSE(platform::LoadString(text).empty()) << text;
            // The expected lines are formatted with "Kestrel Cup" and two empty strings, the same
            // arguments that were posted.
            want.push_back(platform::FormatMessageId(text, {"Kestrel Cup", "", ""}));
        }
        // Comparing the whole vector checks both the lines and their order.
        EXPECT_EQ(hub->GetAdvisorLines(), want);
    }
}

TEST_F(FixturePages, TheFriendliesButtonDoesNothingWithoutAClub) {
    CFixtureScreen* hub = OpenFixtures(CFixtureScreen::kHubPage);
    ASSERT_NE(hub, nullptr);
    CManager* m = W().GetCurrentManager();
    ASSERT_NE(m, nullptr);
    const int clubIndex = m->GetClubIndex();
    // A club index of -1 leaves the manager unemployed; the saved index is put back at the end of
    // the test.
    m->SetClubIndex(-1);
    ASSERT_FALSE(m->IsEmployed());
    // Without a club the Friendlies command leaves the hub on display.
    PageCommand(CFixtureScreen::kFriendlies);
    EXPECT_EQ(manager->GetCurrentPage(), hub) << "the hub stays";
    // The other section buttons open their pages all the same.
    PageCommand(CFixtureScreen::kLeagueSchedule);
    EXPECT_EQ(g_nCurrentScreen, CFixtureScreen::kLeagueSchedulePage);
    m->SetClubIndex(clubIndex);
}

// Browsing a division's match days runs between the season's first and
// last league match days and never stops on a day without league matches.
TEST_F(FixturePages, LeagueFixturesBrowseBothWaysBetweenTheSeasonsEndsSkippingEmptyDays) {
    // League Fixtures opened directly starts on the top division.
    CFixtureScreen* page = OpenFixtures(CFixtureScreen::kLeagueFixturesPage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetDivision(), top);
    // Reads the division's calendar slot for the date on display; values below kNoMatch mark
    // league match days.
    auto code = [&] { return top->GetCalendarSlot(page->GetDate().GetMatchDay()); };
    EXPECT_LT(code(), CDivision::kNoMatch);
    std::set<int> days{page->GetDate().GetMatchDay()};
    int steps = 0;
    // Stepping is capped at 120 clicks, so a right button that never hides cannot loop forever.
    while (page->GetRightButton()->IsVisible() && steps < 120) {
        PageCommand(CFixtureScreen::kRightDate);
        ++steps;
        ASSERT_LT(code(), CDivision::kNoMatch) << "stopped on a day without a league match";
        days.insert(page->GetDate().GetMatchDay());
        // Each stop lists half the division's clubs as rows, using integer division: 12 clubs give
        // 6 rows, and 11 would give 5.
        EXPECT_EQ(page->GetFixtureList()->GetRowCount(), top->GetClubCount() / 2);
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible());
    }
    // Once the right button hides, no later slot may be a league match day, which shows the
    // browsing reached the last one.
    for (int s = page->GetDate().GetMatchDay() + 1; s < CDivision::kSlots; ++s)
        EXPECT_GE(top->GetCalendarSlot(s), CDivision::kNoMatch) << "the last league day reached, not " << s;
    // The distinct days visited must be at least as many as the schedule's match days for this
    // club count.
    EXPECT_GE(static_cast<int>(days.size()), CDivision::ScheduleMatchDays(top->GetClubCount()));
    steps = 0;
    while (page->GetLeftButton()->IsVisible() && steps < 120) {
        PageCommand(CFixtureScreen::kLeftDate);
        ++steps;
        ASSERT_LT(code(), CDivision::kNoMatch);
    }
    // After browsing left, no earlier slot may be a league match day.
    for (int s = 0; s < page->GetDate().GetMatchDay(); ++s)
        EXPECT_GE(top->GetCalendarSlot(s), CDivision::kNoMatch) << "the first league day reached, not " << s;
    // At the first league day, the right button is visible again.
    EXPECT_TRUE(page->GetRightButton()->IsVisible());
}

TEST_F(FixturePages, CupFixturesStepThroughTheRoundsAndTheScheduleOpensARound) {
    CCup* cup = FirstCup();
    ASSERT_NE(cup, nullptr);
    CFixtureScreen* schedule = OpenFixtures(CFixtureScreen::kCupSchedulePage);
    // The cup schedule opens on the country's first cup, with no tree selection needed.
    ASSERT_EQ(schedule->GetCup(), cup) << "the country's first cup";
    CListControl& rows = *schedule->GetFixtureList();
    ASSERT_GT(rows.GetRowCount(), 1);
    EXPECT_EQ(schedule->GetHeading()->GetText(), std::string(cup->m_Name));
    // The second round's row opens the cup's fixtures on that round.
    int row = -1;
    // A schedule row's second item data holds its round index; the first row with a positive index
    // is picked.
    for (int r = 0; r < rows.GetRowCount() && row < 0; ++r)
        if (static_cast<intptr_t>(rows.GetItemData2(r)) > 0) row = r;
    ASSERT_GE(row, 0);
    const int round = static_cast<int>(rows.GetItemData2(row));
    // Drain lets the opening finish before the current page is read.
    schedule->OpenRow(row);
    Drain();
    auto* fixtures = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
    ASSERT_NE(fixtures, nullptr);
    ASSERT_EQ(fixtures->GetPage(), CFixtureScreen::kCupFixturesPage);
    ASSERT_GE(fixtures->GetRoundPosition(), 0);
    // Round dates are pairs whose first member is the round index; the round position indexes into
    // this vector.
    EXPECT_EQ(fixtures->GetRoundDates()[size_t(fixtures->GetRoundPosition())].first, round);
    // The date label must begin with that round's name.
    EXPECT_EQ(fixtures->GetDateLabel()->GetText().rfind(cup->GetRoundName(round), 0), 0u);

    // Right to the last shown date, then back to the first.
    const int last = static_cast<int>(fixtures->GetRoundDates().size()) - 1;
    while (fixtures->GetRightButton()->IsVisible()) PageCommand(CFixtureScreen::kRightDate);
    EXPECT_EQ(fixtures->GetRoundPosition(), last);
    while (fixtures->GetLeftButton()->IsVisible()) PageCommand(CFixtureScreen::kLeftDate);
    EXPECT_EQ(fixtures->GetRoundPosition(), 0);
    EXPECT_TRUE(fixtures->GetRightButton()->IsVisible());
    // A replay date names its round with "Replay".
    for (size_t i = 0; i < fixtures->GetRoundDates().size(); ++i) {
        // A second member of 1 marks a replay date; only the first such date is checked, and with
        // no replays the loop checks nothing.
        if (fixtures->GetRoundDates()[i].second != 1) continue;
        while (fixtures->GetRoundPosition() < static_cast<int>(i)) PageCommand(CFixtureScreen::kRightDate);
        const int r = fixtures->GetRoundDates()[i].first;
        // A replay label is message 519 formatted from the round's name and its second-leg date
        // text.
        EXPECT_EQ(fixtures->GetDateLabel()->GetText(),
                  platform::FormatMessageId(519, {cup->GetRoundName(r), cup->GetRound(r)->GetSecondLegDateText()}));
        break;
    }
}

// A row of the league schedule opens that match day's fixtures; going
// back and forth through the history shows the same date again.
TEST_F(FixturePages, TheLeagueScheduleOpensItsDayAndTheHistoryKeepsTheDate) {
    CFixtureScreen* schedule = OpenFixtures(CFixtureScreen::kLeagueSchedulePage);
    ASSERT_EQ(schedule->GetClub(), club);
    CListControl& rows = *schedule->GetFixtureList();
    // At least three rows are needed because the third row, index 2, is opened.
    ASSERT_GE(rows.GetRowCount(), 3);
    // A league schedule row's second item data holds the match day it opens.
    const int day = static_cast<int>(rows.GetItemData2(2));
    schedule->OpenRow(2);
    Drain();
    auto* fixtures = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
    ASSERT_NE(fixtures, nullptr);
    ASSERT_EQ(fixtures->GetPage(), CFixtureScreen::kLeagueFixturesPage);
    EXPECT_EQ(fixtures->GetDate().GetMatchDay(), day);
    EXPECT_EQ(fixtures->GetDivision(), top);
    // Stepping right makes the shown date differ from the row's day, so the history check below
    // can tell the two apart.
    PageCommand(CFixtureScreen::kRightDate);
    const int shown = fixtures->GetDate().GetMatchDay();
    ASSERT_NE(shown, day);
    // Away and back: the page comes back on the date it showed.
    OpenFixtures(CFixtureScreen::kCupSchedulePage);
    ASSERT_TRUE(manager->GoBack(1));
    Drain();
    fixtures = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
    ASSERT_NE(fixtures, nullptr);
    EXPECT_EQ(fixtures->GetPage(), CFixtureScreen::kLeagueFixturesPage);
    // The page comes back on the stepped date, not on the day of the row that opened it.
    EXPECT_EQ(fixtures->GetDate().GetMatchDay(), shown);
    EXPECT_EQ(fixtures->GetDivision(), top);
}

TEST_F(FixturePages, ADivisionPickedInTheTreeShowsTodayAndAnotherCupRefillsTheCupPages) {
    CFixtureScreen* page = OpenFixtures(CFixtureScreen::kLeagueFixturesPage);
    CDivision* second = Scotland().GetDivision(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Select(second));
    EXPECT_EQ(page->GetDivision(), second);
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(second->GetName()));

    // The cup half needs a second cup; with fewer than two, the test ends after the division
    // checks and passes.
    if (Scotland().GetCups().GetSize() < 2) return;
    CCup* other = Scotland().GetCups().GetAt(1);
    page = OpenFixtures(CFixtureScreen::kCupSchedulePage);
    // The cup is picked as a competition node of the tree.
    ASSERT_TRUE(Select(other, kTreeKindCompetition));
    EXPECT_EQ(page->GetCup(), other);
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(other->m_Name));
}

// The cup route shows its table texts and nothing more; the next seven
// days its caption; both show the picture of what the tree selects.
TEST_F(FixturePages, TheCupRouteAndTheNextSevenDaysShowTheirTextsAndTheSelectionsPicture) {
    CFixtureScreen* route = OpenFixtures(CFixtureScreen::kCupRoutePage);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->GetCaption()->GetText(), platform::LoadString(10076));
    std::set<std::string> texts;
    // Label texts are gathered into a set, so the two expected ones are found in any order.
    for (int i = 0; i < route->GetLabelCount(); ++i) texts.insert(route->GetLabel(i).GetText());
    EXPECT_TRUE(texts.count(platform::LoadString(21711)));
    EXPECT_TRUE(texts.count(platform::LoadString(21713)));
    EXPECT_EQ(route->GetListCount(), 0);
    // No flag is shown until a country is selected in the tree.
    EXPECT_FALSE(route->IsPicturePresent(kSlotFlag));
    ASSERT_TRUE(Select(&Scotland()));
    EXPECT_TRUE(route->IsPicturePresent(kSlotFlag)) << "the country's flag";

    CFixtureScreen* next = OpenFixtures(CFixtureScreen::kNextDaysPage);
    ASSERT_NE(next, nullptr);
    // Opening a page sets up the section's tree, which selects its own node
    // (a division): the page shows that node's picture, not the flag of the
    // country chosen on the cup route.
    EXPECT_EQ(g_nTreeSelectionLevel, 3);
    EXPECT_NE(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(&Scotland()));
    EXPECT_FALSE(next->IsPicturePresent(kSlotFlag));
    ASSERT_NE(next->GetCaption(), nullptr);
    EXPECT_EQ(next->GetCaption()->GetText(), platform::LoadString(10074));
    ASSERT_TRUE(Select(&Scotland()));
    EXPECT_TRUE(next->IsPicturePresent(kSlotFlag)) << "the country's flag";
    // Selecting a club replaces the country's flag with the club's kit.
    ASSERT_TRUE(Select(club));
    EXPECT_FALSE(next->IsPicturePresent(kSlotFlag));
    EXPECT_TRUE(next->IsPicturePresent(kSlotKit)) << "the club's kit";
}


// The pictures of these sections for people to look at (scripts/
// screenshots.sh copies them); the check is only that each page came up and
// drew something.
class CompetitionShots : public CompetitionPages {
protected:
    // Drains pending work, presents a frame, and samples it every 7 pixels in both directions,
    // stopping at 16 distinct colours; a frame with fewer than 16 counts as blank.
    void Shot(const std::string& name) {
        Drain();
        platform::win::Ui::Get().PresentNow();
        const auto& frame = backend->LastFrame();
        std::set<uint32_t> colours;
        for (int y = 0; y < frame.Height() && colours.size() < 16; y += 7)
            for (int x = 0; x < frame.Width() && colours.size() < 16; x += 7) colours.insert(frame.Get(x, y));
        EXPECT_GE(colours.size(), 16u) << name << " looks blank";
        EXPECT_TRUE(SaveShot(name)) << name;
    }
    template <typename Page>
    void OpenAndShoot(PageClass kind, int screen, const std::string& name, const void* scope = nullptr) {
        ASSERT_NE(Open<Page>(kind, screen), nullptr) << name;
        if (scope) {
            ASSERT_TRUE(Select(scope)) << name;
        }
        Shot(name);
    }
};

TEST_F(CompetitionShots, TheScreenshotSet) {
    // Forty days are run first, so the tables, results and discipline pages have data to draw.
    RunDays(40);
    using F = CFixtureScreen;
    OpenAndShoot<CSectionHub>(PageClass::Fixture, F::kHubPage, "fixtures-hub");
    OpenAndShoot<F>(PageClass::Fixture, F::kLeagueSchedulePage, "fixtures-league-schedule");
    OpenAndShoot<F>(PageClass::Fixture, F::kLeagueFixturesPage, "fixtures-league-fixtures", top);
    OpenAndShoot<F>(PageClass::Fixture, F::kCupSchedulePage, "fixtures-cup-schedule");
    OpenAndShoot<F>(PageClass::Fixture, F::kCupFixturesPage, "fixtures-cup-fixtures");
    // Arranges friendlies for the first two friendly slots; n carries over between slots, so the
    // search for slot 1 resumes after the club used for slot 0.
    for (int slot = 0, n = 0; slot < 2; ++slot) {
        const int day = club->GetFriendlyDay(slot);
        for (; n < W().GetClubList().GetSize(); ++n) {
            CClub* other = W().GetClub(n);
            // Only Scottish clubs whose friendly day is free are tried, and a club is taken only
            // when ArrangeFriendly succeeds.
            if (other != club && other->GetCountry() == &Scotland() && other->IsFriendlyDayFree(day) &&
                W().GetClubList().ArrangeFriendly(day, W().GetClubList().GetIndex(club), n)) {
                ++n;
                break;
            }
        }
    }
    OpenAndShoot<F>(PageClass::Fixture, F::kFriendliesPage, "fixtures-friendlies");
    OpenAndShoot<CSectionHub>(PageClass::Info, 105, "information-hub");
    OpenAndShoot<CScreensInfo>(PageClass::Stats, 49, "tables-league-table", top);
    // The form mode is switched back afterwards, so current form does not carry into the pages
    // opened next.
    PageCommand(CStatsScreen::kCurrentForm);
    Shot("tables-current-form");
    PageCommand(CStatsScreen::kLeagueTable);
    OpenAndShoot<CScreensInfo>(PageClass::Stats, 32, "stats-scorers", top);
    OpenAndShoot<CScreensInfo>(PageClass::Stats, 42, "stats-gates", top);
    OpenAndShoot<CScreensInfo>(PageClass::Stats, 8, "stats-manager-ratings", top);
    OpenAndShoot<CScreensInfo>(PageClass::Info, 77, "information-highest-gates", top);
    OpenAndShoot<CScreensInfo>(PageClass::Info, 78, "information-man-of-the-match", top);
    OpenAndShoot<CScreensInfo>(PageClass::Info, 118, "information-match-results");
    OpenAndShoot<CScreensInfo>(PageClass::Info, 119, "information-description", top);
    // The first prepared league fixture that involves the user's club gets a summary shot; if
    // there is none, no summary shot is taken.
    for (int i = 0; i < top->m_Fixtures.GetSize(); ++i)
        if (top->m_Fixtures.GetAt(i)->HasBeenPrepared() && top->m_Fixtures.GetAt(i)->IsClubInvolved(W().GetClubList().GetIndex(club))) {
            manager->ShowMatchSummary(1, top->GetName(), CInfoScreen::kSummaryLeague, kCompetitionsScotland, 0, W().GetMatchTime(), i, 0);
            Shot("information-match-summary");
            break;
        }
    OpenAndShoot<CSectionHub>(PageClass::Manager, 99, "manager-hub");
    OpenAndShoot<CScreensInfo>(PageClass::Manager, 45, "manager-of-the-month", top);
    // A manager with honours to show: a title and a cup, with trophies that
    // are drawn.
    const int honours = W().GetCurrentUser()->GetHonours().GetSize();
    W().GetCurrentUser()->AddDivisionHonour(top->GetName(), club->GetName(), "98-99", 1);
    W().GetCurrentUser()->AddCupHonour(Scotland().GetCups().GetAt(0)->m_Name, club->GetName(), "98-99", 2);
    OpenAndShoot<CScreensInfo>(PageClass::Manager, 70, "manager-honours");
    ASSERT_NE(dynamic_cast<CManagerScreen*>(manager->GetCurrentPage()), nullptr);
    EXPECT_EQ(dynamic_cast<CManagerScreen*>(manager->GetCurrentPage())->GetPageList()->GetRowCount(), honours + 2);
    OpenAndShoot<CScreensInfo>(PageClass::ManProf, 95, "manager-profile");
    auto* profile = dynamic_cast<CManProfScreen*>(manager->GetCurrentPage());
    ASSERT_NE(profile, nullptr);
    // The click at 301,250 is the tab the end-to-end profile step shows switching to finances;
    // Compose is called before that shot is taken.
    ASSERT_TRUE(profile->ClickTabs(301, 250));
    profile->Compose();
    Shot("manager-profile-finances");
    OpenAndShoot<CScreensInfo>(PageClass::Manager, 116, "manager-vacancies");
    OpenAndShoot<CSectionHub>(PageClass::Discipline, 107, "discipline-hub");
    OpenAndShoot<CScreensInfo>(PageClass::Discipline, 43, "discipline-clubs", top);
    OpenAndShoot<CScreensInfo>(PageClass::Discipline, 84, "discipline-players", top);
    OpenAndShoot<CScreensInfo>(PageClass::Discipline, 87, "discipline-referees", top);
}

// Manager Vacancies with a club's offer on the table, and in the board's
// renewal that model code waits on.
TEST_F(CompetitionShots, TheVacanciesPageWithAnOfferAndInRenewal) {
    // Before approaching, the manager's rating is raised to 100 and he is made to leave his club.
    W().GetCurrentManager()->m_Rating = 100;
    club->ManagerLeaves(0);
    CDivision* second = Scotland().GetDivision(1);
    ASSERT_NE(second, nullptr);
    CClub* target = nullptr;
    for (int i = 0; i < W().GetClubList().GetSize() && !target; ++i) {
        CClub* c = W().GetClub(i);
        if (c->GetDivision() == second && c->GetManagerKind() == 0 &&
            c->GetTablePosition() >= int(second->GetClubCount()) / 4)
            target = c;
    }
    ASSERT_NE(target, nullptr);
    auto* page = Open<CManagerScreen>(PageClass::Manager, CManagerScreen::kVacanciesPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Select(target));
    ASSERT_TRUE(page->Approach());
    ASSERT_TRUE(page->IsOfferMade());
    Shot("manager-vacancies-offer");
    // He takes the post; at the contract's end the board offers a renewal.
    page->Accept();
    ASSERT_EQ(W().GetCurrentUser()->GetClub(), target);
    bool shot = false, offered = false;
    std::set<uint32_t> colours;
    // The handler re-registers itself after each modal; message boxes, and anything after the
    // first capture, are answered with Return, while the first other modal is captured, saved and
    // accepted twice.
    answerBox = [&] {
        auto* box = dynamic_cast<CUserMessageBoxDlg*>(platform::win::Ui::Get().GetActiveWindow());
        if (box || shot) {
            backend->Key(platform::win::VK_RETURN, 10);
        } else {
            shot = true;
            backend->Call([&] {
                auto* renewal = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
                if (!renewal) return;
                // The offer flag is read before anything is clicked, showing the renewal displays
                // its offer straight away.
                offered = renewal->IsOfferMade();
                platform::win::Ui::Get().PresentNow();
                const auto& frame = backend->LastFrame();
                for (int y = 0; y < frame.Height() && colours.size() < 16; y += 7)
                    for (int x = 0; x < frame.Width() && colours.size() < 16; x += 7) colours.insert(frame.Get(x, y));
                const auto dir = testenv::BuildDir() / "page-shots";
                std::filesystem::create_directories(dir);
                platform::gfx::WritePng(frame, dir / "manager-vacancies-renewal.png");
                renewal->Accept();
                renewal->Accept();  // now "Exit Screen"
            });
        }
        backend->OnModalShown(answerBox);
    };
    // The renewal waits on the page inside this call; Drain runs until the handler has accepted
    // and left it.
    target->OfferNewContractToHuman();
    Drain();
    EXPECT_TRUE(shot) << "the page's wait was shown";
    EXPECT_TRUE(offered) << "the renewal shows its offer at once";
    EXPECT_GE(colours.size(), 16u);
    EXPECT_EQ(target->GetManager(), W().GetCurrentUser()->GetManagerIndex());
}

}  // namespace
}  // namespace competitionstest
