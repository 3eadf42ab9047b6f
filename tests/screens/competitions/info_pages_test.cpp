// The information section over a real game: the hub's assistant, the
// highest gates and men of the match of a scope, the match summary as the
// fixture pages, the day's results and the day step open it, and a
// competition's description from its file or built from the string table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/infoscreen.h"
#include "shell/helpwindow.h"
#include "shell/view.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/userport.h"
#include "ui/listcontrol.h"
#include "ui/xtoolbar.h"

namespace competitionstest {
namespace {

// Fixture over a running game: helpers open information pages, fetch the page now shown, count the
// current user's inbox messages, and locate played top-division fixtures and the match day and
// date each falls on.
class InfoPages : public CompetitionPages {
protected:
    CInfoScreen* OpenInfo(int screen) { return Open<CInfoScreen>(PageClass::Info, screen); }
    // Null when no page is current or the current page is not a CInfoScreen, as dynamic_cast gives
    // for a failed pointer cast.
    CInfoScreen* Current() { return dynamic_cast<CInfoScreen*>(manager->GetCurrentPage()); }
    // Dereferenced without a check, so a current user must exist before any helper that uses it
    // runs.
    CHumanManager& User() { return *W().GetCurrentUser(); }
    // Each matching slot adds 1 (the comparison's bool), so the result runs from 0 to kInboxSlots;
    // the assistant test uses it to check that a message is stored once and not once per
    // selection.
    int CountMessages(uint8_t code) {
        int n = 0;
        for (int s = 0; s < CHumanManager::kInboxSlots; ++s) n += User().GetMessage(s).code == code;
        return n;
    }
    // The first played league match of the user's club, and its index.
    int PlayedClubFixture() {
        // Fixtures are scanned in list order, and the first that has been prepared and involves
        // the division's first club wins; -1 means nothing has been played yet, so callers assert
        // on it before using the index.
        for (int i = 0; i < top->m_Fixtures.GetSize(); ++i) {
            const CFixture* f = top->m_Fixtures.GetAt(i);
            if (f->HasBeenPrepared() && f->IsClubInvolved(top->GetFirstClub())) return i;
        }
        return -1;
    }
    // The match day of a fixture of the top division.
    int DayOf(int index) {
        // Match days are the division's slots: the day is the slot whose fixture for the home club
        // is this very fixture index.
        const CFixture* f = top->m_Fixtures.GetAt(index);
        // The first matching slot wins, and -1 comes back when no slot points at the fixture; the
        // tests assert a day of at least 0 before they build a date from it.
        for (int s = 0; s < CDivision::kSlots; ++s)
            if (top->GetFixtureIndexOfClub(s, f->m_Home) == index) return s;
        return -1;
    }
    // Starts from the world's current time, so the date is stepped to the fixture's day within the
    // season that is now running.
    CMatchTime DateOf(int index) {
        CMatchTime date = W().GetMatchTime();
        date.StepToMatchDay(DayOf(index), 1);
        return date;
    }
    // Screen id of the history's current entry, or -1 when it has none; the day-step test compares
    // it before and after the summary opens, to prove the summary did not add to the history.
    int CurrentHistoryScreen() {
        const CHistory& h = manager->GetHistory();
        const HistoryEntry* e = h.GetAt(h.GetCurrent());
        return e ? e->screenId : -1;
    }
    std::string Label(CInfoScreen& page, int x, int y) {
        CXStatic* l = page.FindLabel(x, y);
        return l ? l->GetText() : std::string("<none>");
    }
};

// A fixture between two of the world's clubs with the given score.
CFixture InfoTestFixture(int home, int away, int homeGoals, int awayGoals) {
    // The goal counts are stored as uint8_t, so values above 255 would wrap; the tests pass single
    // digits.
    CFixture f(CFixture::kCupHome, static_cast<int16_t>(home), static_cast<int16_t>(away), 5, 3, 0);
    f.m_HomeGoals = static_cast<uint8_t>(homeGoals);
    f.m_AwayGoals = static_cast<uint8_t>(awayGoals);
    return f;
}

// Worked cases: 20 clubs play 19 rounds a cycle, so 38 days give 2 meetings, 19 give 1 and 114
// give 6, while 37 (not whole cycles) and 133 (seven cycles) give -1; 9 clubs play 9 rounds a
// cycle, so 18 days give 2 and 16 give -1; 10 clubs and 36 days give 4; no clubs gives -1.
TEST(InfoDescription, MeetingsPerClubCountOneCycleAsTheClubsPlayIt) {
    struct Case {
        int clubs, days, meetings;
    } cases[] = {
        {20, 38, 2}, {20, 19, 1}, {20, 114, 6}, {20, 37, -1}, {20, 133, -1},
        // An odd count plays club-count rounds a cycle (one club rests).
        {9, 18, 2}, {9, 16, -1}, {9, 36, 4}, {11, 22, 2}, {10, 36, 4}, {0, 0, -1},
    };
    // Each failure prints its club and day counts, since the cases share one loop.
    for (const Case& c : cases)
        EXPECT_EQ(CInfoScreen::MeetingsPerClub(c.clubs, c.days), c.meetings) << c.clubs << " clubs, " << c.days;
}

// Only a trailing ", " becomes "."; text that already ends in a full stop, and empty text, come
// back unchanged.
TEST(InfoDescription, TheLastCommaBecomesAFullStopUnlessTheTextEndsInOne) {
    EXPECT_EQ(CInfoScreen::EndSentence("This division has 10 clubs, each plays 4 times, "),
              "This division has 10 clubs, each plays 4 times.");
    const std::string playOff = "the bottom 2 clubs that don't automatically get relegated qualify for the X Play-offs.";
    EXPECT_EQ(CInfoScreen::EndSentence(playOff), playOff);
    EXPECT_EQ(CInfoScreen::EndSentence(""), "");
}

// The file is read safely: its first 4,096 bytes, up to a zero byte.
TEST(InfoDescription, TheTextFileIsCutAtItsLimitOrItsZeroByte) {
    // A private install folder under the system temp directory holds the test files, so the real
    // game data is never read.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vt_info_texts";
    // Leftovers from an earlier run are removed first, so the missing-file case really finds no
    // 9.dat.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "text" / "division");
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / "text" / "division" / name, std::ios::binary) << bytes;
    };
    // 5,000 bytes with a 'z' at index 4095 pin the cut exactly: the result must be 4,096 bytes
    // long and end on that 'z'.
    std::string big(5000, 'a');
    big[4095] = 'z';
    write("1.dat", big);
    // Bytes after the embedded zero must be dropped, while the CR LF pairs before it stay in the
    // text.
    write("2.dat", std::string("Short text.\r\n\r\nSecond.") + '\0' + "hidden");
    // Exactly 4,096 bytes and no zero byte: the whole file is still returned, so no terminator is
    // needed.
    write("3.dat", std::string(4096, 'b'));
    // Relative backslash paths such as "text\\division\\1.dat" are resolved against this folder
    // until ResetFolders.
    platform::SetInstallFolder(dir);
    std::string text;
    ASSERT_TRUE(CInfoScreen::ReadDescriptionFile("text\\division\\1.dat", text));
    EXPECT_EQ(text.size(), 4096u);
    EXPECT_EQ(text.back(), 'z');
    ASSERT_TRUE(CInfoScreen::ReadDescriptionFile("text\\division\\2.dat", text));
    EXPECT_EQ(text, "Short text.\r\n\r\nSecond.");
    ASSERT_TRUE(CInfoScreen::ReadDescriptionFile("text\\division\\3.dat", text)) << "no zero byte at all";
    EXPECT_EQ(text, std::string(4096, 'b'));
    // The output still holds the previous file's text here, so the empty check proves a failed
    // read clears it.
    EXPECT_FALSE(CInfoScreen::ReadDescriptionFile("text\\division\\9.dat", text));
    EXPECT_TRUE(text.empty());
    // The folders are reset before the directory is removed, so later tests do not resolve paths
    // into a folder that no longer exists.
    platform::ResetFolders();
    std::filesystem::remove_all(dir);
}

// Covers the hub's title, the assistant's advice lines and their fallback, and one of the hub's
// buttons.
TEST_F(InfoPages, TheAssistantSpeaksOfTheLeagueAndTheSeasonAndFallsBackOnceOn244) {
    CInfoScreen* hub = OpenInfo(CInfoScreen::kHubPage);
    ASSERT_NE(hub, nullptr);
    // The hub's title is string 21606 from the string table.
    EXPECT_EQ(hub->GetTitle(), platform::LoadString(21606));
    CEmployee* assistant = nullptr;
    // At most two passes: when the staff list has no assistant manager, one is hired and the hub
    // reopened so that its list is rebuilt with the new employee.
    for (int pass = 0; pass < 2 && !assistant; ++pass) {
        CListControl* list = hub->GetStaffList();
        // Each row's item data holds a CEmployee pointer, read back with reinterpret_cast; a null
        // pointer is skipped.
        for (int r = 0; list && r < list->GetRowCount(); ++r)
            if (auto* e = reinterpret_cast<CEmployee*>(list->GetItemData(r));
                e && e->m_JobKind == CBasicEmployee::kAssistantManager)
                assistant = e;
        // Only reached on the first pass without an assistant; a second pass without one ends the
        // loop, and the assertion below fails.
        if (!assistant) {
            club->HireNewEmployee(CBasicEmployee::kAssistantManager);
            hub = OpenInfo(CInfoScreen::kHubPage);
        }
    }
    // Every later step needs the assistant, so the test stops here without one.
    ASSERT_NE(assistant, nullptr);
    hub->SelectAdvisor(assistant);
    hub->SelectAdvisor(assistant);
    EXPECT_EQ(hub->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(33316)});
    EXPECT_EQ(CountMessages(244), 1) << "the fallback is stored once";
    struct Case {
        uint8_t code;
        unsigned text;
    } cases[] = {{25, 32997}, {193, 33002}, {194, 33006}, {41, 33009}, {201, 33285}, {211, 33295}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        // The message carries "Alpha" as its first argument, which the expected line formats into
        // string c.text.
        User().AddMessage(c.code, "Alpha", "", "", -1);
        // Selecting again after each added message rebuilds the lines from the inbox as it now
        // stands.
        hub->SelectAdvisor(assistant);
        const auto& lines = hub->GetAdvisorLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), platform::FormatMessageId(c.text, {"Alpha", "", ""})),
                  lines.end());
        // Once a real message can be spoken of, the fallback line must be gone.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), platform::LoadString(33316)), lines.end());
    }
    // Its buttons open the section's pages, with or without a club.
    PageCommand(CInfoScreen::kHighestGates);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kGatesPage);
}

// Before any match the page says there is no data; after a month it lists gates in falling order,
// and the man-of-the-match page ranks a club's men by their count.
TEST_F(InfoPages, HighestGatesAndMenOfTheMatchRankTheScopeAndSayWhenThereIsNothing) {
    CInfoScreen* gates = OpenInfo(CInfoScreen::kGatesPage);
    // Scotland as a whole is the scope here, before any day has been run.
    ASSERT_TRUE(Select(&Scotland()));
    EXPECT_EQ(gates->GetHeading()->GetText(), Scotland().GetName());
    // No played match hides the list and shows the no-data label in its place.
    EXPECT_FALSE(gates->GetPageList()->IsVisible()) << "no match has been played";
    EXPECT_TRUE(gates->GetNoDataLabel()->IsVisible());
    // A month of days is run, and the page reopened, so it is built from the results now played.
    RunDays(30);
    gates = OpenInfo(CInfoScreen::kGatesPage);
    ASSERT_TRUE(Select(top));
    CListControl& list = *gates->GetPageList();
    ASSERT_TRUE(list.IsVisible());
    EXPECT_EQ(gates->GetHeading()->GetText(), std::string(top->GetName()));
    // The list holds no more than kTopGates rows, however many fixtures were played.
    EXPECT_LE(list.m_nRowLimit, CInfoScreen::kTopGates);
    int best = 0;
    // The largest attendance over every top-division fixture, played or not, is what the first row
    // must show.
    for (int i = 0; i < top->m_Fixtures.GetSize(); ++i) best = std::max(best, int(top->m_Fixtures.GetAt(i)->m_Attendance));
    EXPECT_EQ(std::atoi(list.GetItemText(0, 1)), best) << "the highest gate first";
    // Column 1 must never rise from one row to the next, so the gates are ranked highest first.
    for (int r = 1; r < list.m_nRowLimit; ++r)
        EXPECT_GE(std::atoi(list.GetItemText(r - 1, 1)), std::atoi(list.GetItemText(r, 1)));

    // A club of the division with a man of the match by now (a month's
    // results need not have given the user's club one).
    CClub* named = nullptr;
    // Every club of the division, and every squad slot, is searched until a player with a season
    // man-of-the-match count above zero turns up; that club then owns a non-empty list.
    for (int c = top->GetFirstClub(); c < top->GetFirstClub() + top->GetClubCount() && !named; ++c)
        for (int s = 0; s < kSquadSlots && !named; ++s)
            if (const CPlayer* p = W().GetPlayer(W().GetClub(c)->GetPlayerId(s)); p && p->m_SeasonMotm > 0)
                named = W().GetClub(c);
    ASSERT_NE(named, nullptr) << "a month of league matches names men of the match";
    CInfoScreen* motm = OpenInfo(CInfoScreen::kMotmPage);
    ASSERT_TRUE(Select(named));
    CListControl& men = *motm->GetPageList();
    ASSERT_TRUE(men.IsVisible());
    // Column 3, the count, falls or stays level down the rows; the loop stops at whichever is
    // smaller, the row count or the row limit.
    for (int r = 1; r < men.GetRowCount() && r < men.m_nRowLimit; ++r)
        EXPECT_GE(std::atoi(men.GetItemText(r - 1, 3)), std::atoi(men.GetItemText(r, 3)));
    // Column 2 of the first row names the selected club.
    EXPECT_EQ(men.GetItemText(0, 2), named->GetName());
}

// Goals come first, one line per scorer and side with every minute; an empty row separates them
// from the cards, and the longer side's card list sets how many card rows there are.
TEST(InfoSummary, GoalsOfOneScorerShareALineAndCardsFollowAfterAnEmptyRow) {
    CFixture f(CFixture::kLeague, 0, 1, 5, 3, 0);
    // Baird scores twice (23 and a 67th-minute penalty), so both minutes share one home line, with
    // string 947 after the penalty minute.
    f.m_Events.Add(23, CMatchEvent::kHomeGoal, "Baird");
    f.m_Events.Add(30, CMatchEvent::kAwayBooking, "Munro");
    // An away own goal lands in the away column with string 948 after its minute.
    f.m_Events.Add(40, CMatchEvent::kAwayOwnGoal, "Reid");
    f.m_Events.Add(55, CMatchEvent::kHomeBooking, "Kerr");
    f.m_Events.Add(67, CMatchEvent::kHomePenaltyGoal, "Baird");
    f.m_Events.Add(70, CMatchEvent::kAwayBooking, "Shaw");
    f.m_Events.Add(88, CMatchEvent::kAwaySendingOff, "Munro");
    const auto rows = CInfoScreen::EventRows(f);
    // 5 rows: the goal line, the empty separator, then three card rows because the away side has
    // three cards (two bookings and a sending-off) against the home side's one.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].home.text, "Baird (23,67" + platform::LoadString(947) + ")");
    EXPECT_EQ(rows[0].home.picture, "gfx\\listcontrol\\res_ball.bmp");
    EXPECT_EQ(rows[0].away.text, "Reid (40" + platform::LoadString(948) + ")");
    // Goal lines are drawn in white, 0xFFFFFF; card lines use kCardColour.
    EXPECT_EQ(rows[0].away.colour, 0xFFFFFFu);
    EXPECT_TRUE(rows[1].home.text.empty() && rows[1].away.text.empty()) << "an empty row after the goals";
    // The expected card texts come from the fixture's own formatters, so the rows must reuse them
    // exactly.
    std::string kerr, munro, shaw, off;
    f.GetHomeBookingText(kerr, 0);
    f.GetAwayBookingText(munro, 0);
    f.GetAwayBookingText(shaw, 1);
    f.GetAwaySendingOffText(off, 0);
    EXPECT_EQ(rows[2].home.text, kerr);
    EXPECT_EQ(rows[2].away.text, munro);
    EXPECT_EQ(rows[2].home.colour, CInfoScreen::kCardColour);
    // The home side has no second card, so that row's home cell stays empty.
    EXPECT_TRUE(rows[3].home.text.empty()) << "the longer side adds rows with empty home columns";
    EXPECT_EQ(rows[3].away.text, shaw);
    EXPECT_EQ(rows[4].away.text, off);
    // A sending-off shows the red card picture.
    EXPECT_EQ(rows[4].away.picture, "gfx\\listcontrol\\res_red.bmp");
    EXPECT_EQ(rows[4].away.colour, CInfoScreen::kCardColour);

    // A match with a booking and no goals gives a single row, with no separator above it and the
    // yellow card picture.
    CFixture quiet(CFixture::kLeague, 0, 1, 5, 3, 0);
    quiet.m_Events.Add(12, CMatchEvent::kHomeBooking, "Kerr");
    const auto cardsOnly = CInfoScreen::EventRows(quiet);
    ASSERT_EQ(cardsOnly.size(), 1u) << "no empty row without goals";
    EXPECT_EQ(cardsOnly[0].home.picture, "gfx\\listcontrol\\res_yellow.bmp");
}

// In the cases below the first leg is b at home to a and the second is a at home to b, with the
// line worked from the combined score of both legs.
TEST_F(InfoPages, TheResultLineNamesTheTiesWinnerOnAggregateAwayGoalsOrExtraTime) {
    // Two clubs of the top division; b is the club listed after a.
    const int a = top->GetFirstClub(), b = a + 1;
    const std::string A = W().GetClub(a)->GetName(), B = W().GetClub(b)->GetName();
    struct Case {
        const char* what;
        int firstHome, firstAway;  // the first leg, b at home to a
        int home, away;            // the second leg, a at home to b
        bool extraTime;
        std::string line;
    } cases[] = {
        {"aggregate", 1, 0, 3, 1, false, platform::FormatMessageId(962, {A, 3, 2})},
        {"aggregate for the away side", 3, 0, 1, 0, false, platform::FormatMessageId(962, {B, 3, 1})},
        {"away goals", 2, 1, 1, 0, false, platform::FormatMessageId(963, {A})},
        {"level on both", 1, 1, 1, 1, false, ""},
        // The second leg lost after extra time, the tie won on aggregate.
        {"extra time on aggregate", 3, 0, 2, 1, true, platform::FormatMessageId(113, {B})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFixture first = InfoTestFixture(b, a, c.firstHome, c.firstAway);
        CFixture second = InfoTestFixture(a, b, c.home, c.away);
        // The argument 30 is passed as it stands.
        if (c.extraTime) second.SetExtraTimeFlag(30);
        // The true flag marks a cup result, which lets the first leg count.
        EXPECT_EQ(CInfoScreen::ResultLine(second, &first, true), c.line);
    }
    CFixture single = InfoTestFixture(a, b, 2, 1);
    // A single leg with no extra time and no shoot-out gives an empty line.
    EXPECT_EQ(CInfoScreen::ResultLine(single, nullptr, true), "") << "a single leg without extra time";
    single.SetExtraTimeFlag(30);
    // The same leg with extra time names its own winner, A, since there is no first leg to add.
    EXPECT_EQ(CInfoScreen::ResultLine(single, nullptr, true), platform::FormatMessageId(113, {A}));
    CFixture league = InfoTestFixture(a, b, 1, 1);
    // One away shoot-out goal, logged at kShootoutMinute, settles a 1–1 draw; with the cup flag
    // false, 116 names B with the shoot-out score 1–0.
    league.m_Events.Add(CMatchEvent::kShootoutMinute, CMatchEvent::kAwayShootoutGoal, "Reid");
    EXPECT_EQ(CInfoScreen::ResultLine(league, nullptr, false), platform::FormatMessageId(116, {B, 1, 0}));
}

// The fixture page's identities reach the summary: a played league match.
TEST_F(InfoPages, ALeagueMatchSummaryShowsTheSidesScoresCrowdRefereeAndTrophy) {
    // 25 days are run, so the first club has played a league match by now.
    RunDays(25);
    const int index = PlayedClubFixture();
    ASSERT_GE(index, 0);
    const CFixture* f = top->m_Fixtures.GetAt(index);
    // The summary is asked for by competition kind, competition id, date and the fixture's index
    // in the division's list; the other arguments are passed as they stand.
    manager->ShowMatchSummary(1, top->GetName(), CInfoScreen::kSummaryLeague, kCompetitionsScotland, 0,
                              W().GetMatchTime(), index, 0);
    // The page only becomes current once the queued work is drained.
    Drain();
    CInfoScreen* page = Current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kSummaryPage);
    // Compared as pointers: the summary shows the division's own fixture and not a copy of it.
    ASSERT_EQ(page->GetSummaryFixture(), f);
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(top->GetName()));
    // Fixed label positions: names at x 33 and 310, goals at x 234 and 511, all on row 119; crowd
    // at x 130 and referee at x 390 on row 416.
    EXPECT_EQ(Label(*page, 33, 119), f->GetHomeTeamName());
    EXPECT_EQ(Label(*page, 234, 119), std::to_string(f->m_HomeGoals));
    EXPECT_EQ(Label(*page, 310, 119), f->GetAwayTeamName());
    EXPECT_EQ(Label(*page, 511, 119), std::to_string(f->m_AwayGoals));
    EXPECT_EQ(Label(*page, 130, 416), f->GetAttendanceText());
    EXPECT_EQ(Label(*page, 390, 416), f->GetRefereeName());
    // The event list is filled from EventRows, one list row for each row it builds.
    EXPECT_EQ(page->GetPageList()->GetRowCount(), static_cast<int>(CInfoScreen::EventRows(*f).size()));
    // A league match has no flags, so overlay 0 is the trophy.
    ASSERT_NE(page->GetOverlay(0), nullptr);
    char trophy[64];
    // The division's picture number is printed with two digits, so picture 3 gives "trophy03.bmp".
    std::snprintf(trophy, sizeof trophy, "gfx\\trophies\\division\\trophy%02d.bmp", top->GetPictureNumber());
    EXPECT_EQ(page->GetTrophyPicture(), trophy);
    // An identity that names nothing shows the empty page.
    manager->ShowMatchSummary(1, top->GetName(), CInfoScreen::kSummaryLeague, kCompetitionsScotland, 0,
                              W().GetMatchTime(), 100000, 0);
    Drain();
    EXPECT_EQ(Current()->GetSummaryFixture(), nullptr);
    EXPECT_TRUE(Current()->GetNoDataLabel()->IsVisible());
}

// Every cup of the country gets a non-negative identity, no two alike, and the identity maps back
// to that same cup; a tie then opens by identity, round, date and tie index.
TEST_F(InfoPages, CupIdentitiesNameEveryCupOnceAndATieOpensFromItsRow) {
    std::set<int> seen;
    for (const auto& cup : Scotland().GetCups()) {
        const int id = CInfoScreen::CupIdentity(cup.get());
        ASSERT_GE(id, 0);
        // insert reports false for a value already in the set, so any repeated identity fails
        // here.
        EXPECT_TRUE(seen.insert(id).second);
        EXPECT_EQ(CInfoScreen::CupOfIdentity(id), cup.get());
    }
    // A null cup and the identity -1 map to each other in both directions.
    EXPECT_EQ(CInfoScreen::CupIdentity(nullptr), -1);
    EXPECT_EQ(CInfoScreen::CupOfIdentity(-1), nullptr);
    // The first cup's first round, once played, summarised by its identity.
    CCup* cup = Scotland().GetCups().GetAt(0);
    CMatchTime first;
    // The first round's first-leg date, which the days are run past.
    ASSERT_TRUE(cup->GetRound(0)->GetFirstLegDate(first));
    // Days are run until the current day is after that date, capped at 120 so a date that is never
    // reached cannot hang the test.
    for (int d = 0; d < 120 && W().GetMatchDay() <= first.GetMatchDay(); ++d) RunDays(1);
    ASSERT_GT(cup->GetRound(0)->m_Ties.GetSize(), 0);
    manager->ShowMatchSummary(1, cup->m_Name, CInfoScreen::kSummaryCup, CInfoScreen::CupIdentity(cup), 0, first, 0, 0);
    Drain();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetSummaryFixture(), cup->GetRound(0)->m_Ties.GetAt(0));
    EXPECT_EQ(Current()->GetSummaryCup(), cup);
}

// A second leg of a federation cup: each score shows the first leg's in
// brackets before this leg's, each side's country flag stands beside it;
// a domestic cup's tie shows no flags.
TEST_F(InfoPages, AFederationCupsSecondLegShowsBothLegsAndBothFlags) {
    // The first federation cup that has a round later than the first marked as a replay of its
    // previous round is kept, with that round's number; the inner test on fed stops the search
    // once one is found.
    CCup* fed = nullptr;
    int second = -1;
    for (auto& cup : W().GetFederationCupList())
        for (int r = 1; !fed && r < cup->GetRoundCount(); ++r)
            if (cup->GetRound(r)->IsReplayOfPrevious(cup->GetPreviousRound(cup->GetRound(r)))) {
                fed = cup.get();
                second = r;
            }
    ASSERT_NE(fed, nullptr) << "a federation cup played over two legs";
    const int a = top->GetFirstClub();
    int b = -1;
    // The first club whose country is set and is not Scotland plays the part of the foreign side.
    for (int i = 0; i < W().GetClubList().GetSize() && b < 0; ++i)
        if (W().GetClub(i)->GetCountry() && W().GetClub(i)->GetCountry() != &Scotland()) b = i;
    ASSERT_GE(b, 0) << "a club of another country";
    CCupRound* firstLeg = fed->GetPreviousRound(fed->GetRound(second));
    CCupRound* secondLeg = fed->GetRound(second);
    // Both legs are emptied, so the new ties are the only ones and the scores are fully under the
    // test's control.
    firstLeg->m_Ties.DeleteAll();
    secondLeg->m_Ties.DeleteAll();
    // The legs swap hosts: b at home first, then a at home.
    ASSERT_TRUE(firstLeg->m_Ties.AddFixture(CFixture::kCupHome, static_cast<int16_t>(b), static_cast<int16_t>(a), 5, 3, 0, 0));
    ASSERT_TRUE(secondLeg->m_Ties.AddFixture(CFixture::kCupHome, static_cast<int16_t>(a), static_cast<int16_t>(b), 5, 3, 0, 0));
    // The tie just added is the last in each list, and that last index is what the summary is
    // asked for below.
    CFixture* one = firstLeg->m_Ties.GetAt(firstLeg->m_Ties.GetSize() - 1);
    CFixture* two = secondLeg->m_Ties.GetAt(secondLeg->m_Ties.GetSize() - 1);
    one->m_HomeGoals = 2;  // b 2, a 1
    one->m_AwayGoals = 1;
    two->m_HomeGoals = 3;  // a 3, b 0
    two->m_AwayGoals = 0;
    manager->ShowMatchSummary(1, fed->m_Name, CInfoScreen::kSummaryCup, CInfoScreen::CupIdentity(fed), second,
                              W().GetMatchTime(), secondLeg->m_Ties.GetSize() - 1, 0);
    Drain();
    CInfoScreen* page = Current();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetSummaryFixture(), two);
    // Home side a scored 1 away in the first leg, so its label reads "(1)3"; b scored 2 at home,
    // so it reads "(2)0".
    EXPECT_EQ(Label(*page, 234, 119), "(1)3") << "the home side's first-leg goals, then this leg's";
    EXPECT_EQ(Label(*page, 511, 119), "(2)0");
    // Order matters: the two flags come first and the trophy last.
    ASSERT_EQ(page->GetOverlayCount(), 3) << "a flag for each side, then the trophy";
    // Each flag stands 24 pixels left of its score: 234 - 24 = 210 and 511 - 24 = 487, both 6
    // pixels below the row of the scores at 125.
    EXPECT_EQ(page->GetOverlay(0)->x, 210);
    EXPECT_EQ(page->GetOverlay(1)->x, 487);
    EXPECT_EQ(page->GetOverlay(0)->y, 125);
    EXPECT_EQ(page->GetOverlay(1)->y, 125);
    EXPECT_EQ(page->GetOverlay(0)->hidden, 0);
    EXPECT_EQ(page->GetOverlay(1)->hidden, 0);
    // The same pairing in the country's own cup: no flags.
    CCup* own = Scotland().GetCups().GetAt(0);
    // Emptied so that the new tie, between a and the next club, is the round's only one.
    own->GetRound(0)->m_Ties.DeleteAll();
    ASSERT_TRUE(own->GetRound(0)->m_Ties.AddFixture(CFixture::kCupHome, static_cast<int16_t>(a),
                                                    static_cast<int16_t>(a + 1), 5, 3, 0, 0));
    manager->ShowMatchSummary(1, own->m_Name, CInfoScreen::kSummaryCup, CInfoScreen::CupIdentity(own), 0,
                              W().GetMatchTime(), own->GetRound(0)->m_Ties.GetSize() - 1, 0);
    Drain();
    ASSERT_NE(Current(), nullptr);
    ASSERT_NE(Current()->GetSummaryFixture(), nullptr);
    // A domestic tie adds no flags, leaving the trophy as the only overlay.
    EXPECT_EQ(Current()->GetOverlayCount(), 1) << "the trophy alone";
}

// The day step's call names the competition and the date; the page finds
// the current user's match itself, and is not recorded in the history.
TEST_F(InfoPages, TheDayStepOpensTheUsersMatchOffTheHistoryWithTheToolBar) {
    // The day step passes only a competition and a date; the page finds the user's match among
    // that day's fixtures by itself.
    RunDays(25);
    const int index = PlayedClubFixture();
    ASSERT_GE(index, 0);
    const CFixture* f = top->m_Fixtures.GetAt(index);
    ASSERT_GE(DayOf(index), 0);
    const CMatchTime date = DateOf(index);
    // DateOf must land on the fixture's own match day, otherwise the page would look up the wrong
    // day's fixtures.
    ASSERT_EQ(date.GetMatchDay(), DayOf(index));
    Command(19410);
    // The history's current screen before the summary, which opening the summary must leave as it
    // is.
    const int before = CurrentHistoryScreen();
    // The empty first argument and the division passed twice are the arguments as the day step
    // supplies them.
    GetUserPort().OpenMatchDayScreen("", date, top, top);
    Drain();
    CInfoScreen* page = Current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kSummaryPage);
    EXPECT_EQ(page->GetSummaryFixture(), f);
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(top->GetName()));
    EXPECT_EQ(CurrentHistoryScreen(), before) << "not recorded in the history";
    // Tool bar item 0 must be in state 1 while the summary is shown.
    EXPECT_EQ(view->GetToolBar()->GetState(0), 1) << "the tool bar is enabled";
}

// A chosen day lists just the club's match, its score as "home - away" in kResultColour, and
// opening the row leads to its summary.
TEST_F(InfoPages, MatchResultsListTheHumanManagersMatchOnceInOrangeAndOpenItsSummary) {
    RunDays(25);
    const int index = PlayedClubFixture();
    ASSERT_GE(index, 0);
    const CFixture* f = top->m_Fixtures.GetAt(index);
    ASSERT_GE(DayOf(index), 0);
    CInfoScreen* results = OpenInfo(CInfoScreen::kResultsPage);
    ASSERT_NE(results, nullptr);
    // With no date given, the page shows the day before the current one.
    CMatchTime lastPlayed = W().GetMatchTime();
    lastPlayed.PreviousMatchDay();
    EXPECT_EQ(results->GetResultsDate().GetMatchDay(), lastPlayed.GetMatchDay())
        << "the latest match day played when none is given";
    // One row is expected for that day, and its cells are checked against the fixture's own names
    // and goals.
    results->ShowResultsOf(DateOf(index));
    CListControl& list = *results->GetPageList();
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), f->GetHomeTeamName());
    EXPECT_EQ(list.GetItemText(0, 1),
              std::to_string(f->m_HomeGoals) + " - " + std::to_string(f->m_AwayGoals));
    ASSERT_NE(list.GetCell(0, 0), nullptr);
    EXPECT_EQ(list.GetCell(0, 0)->colour, CInfoScreen::kResultColour) << "orange";
    // Opening the row asks for a summary, which becomes current only after Drain.
    results->OpenRow(0);
    Drain();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kSummaryPage);
    EXPECT_EQ(Current()->GetSummaryFixture(), f);
}

// With nothing selected the page shows hint 53919; a selection shows its file when one exists,
// otherwise the built text.
TEST_F(InfoPages, TheDescriptionPageReadsTheFileOrBuildsTheTextAndHintsWithoutASelection) {
    CInfoScreen* page = OpenInfo(CInfoScreen::kDescriptionPage);
    ASSERT_NE(page, nullptr);
    // Tree selection data of zero stands for no selection, and Refresh rebuilds the page from it.
    g_nTreeSelectionData = 0;
    page->Refresh();
    EXPECT_EQ(page->GetDescription(), platform::LoadString(53919));
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(top->GetName()));
    char path[64];
    // A division's file is named by its picture number, so picture 4 reads
    // "text\\division\\4.dat".
    std::snprintf(path, sizeof path, "text\\division\\%d.dat", top->GetPictureNumber());
    std::string file;
    // Which branch runs depends on whether the install holds the file; either way the page must
    // match it.
    if (CInfoScreen::ReadDescriptionFile(path, file)) {
        EXPECT_EQ(page->GetDescription(), file);
    } else {
        const std::string built = CInfoScreen::DivisionDescription(*top);
        EXPECT_EQ(page->GetDescription(), built);
        // rfind with position 0 returns 0 only for a prefix, so this checks that the text opens
        // with the club-count sentence.
        EXPECT_EQ(built.rfind(platform::FormatMessageId(53900, {int(top->GetClubCount())}), 0), 0u);
        EXPECT_EQ(built.back(), '.');
    }
    // A cup of the country, picked in the tree.
    CCup* cup = Scotland().GetCups().GetAt(0);
    // The cup is picked with kTreeKindCompetition, which the page needs to treat the node as a
    // cup.
    ASSERT_TRUE(Select(cup, kTreeKindCompetition));
    EXPECT_EQ(page->GetHeading()->GetText(), std::string(cup->m_Name));
    std::snprintf(path, sizeof path, "text\\cup\\%d.dat", cup->m_PictureNumber);
    if (!CInfoScreen::ReadDescriptionFile(path, file)) {
        // Level 3 marks a country's cup, and its opening sentence then carries string 1147.
        const std::string built = CInfoScreen::CupDescription(*cup, 3);
        EXPECT_EQ(page->GetDescription(), built);
        EXPECT_EQ(built.rfind(platform::FormatMessageId(53914, {platform::LoadString(1147)}), 0), 0u);
    } else {
        EXPECT_EQ(page->GetDescription(), file);
    }
}

// Without a file the description is built sentence by sentence.
TEST_F(InfoPages, TheBuiltDescriptionsFollowTheData) {
    // Built sentence by sentence from the division's data, without looking at any file.
    const std::string built = CInfoScreen::DivisionDescription(*top);
    // Meetings come from the club count and the number of league slots, as in the worked cases
    // further up.
    const int meetings = CInfoScreen::MeetingsPerClub(top->GetClubCount(), top->CountLeagueSlots());
    EXPECT_GT(meetings, 0);
    // The text must open with the club count (53900) followed by the meetings (53901).
    std::string want = platform::FormatMessageId(53900, {int(top->GetClubCount())}) +
                       platform::FormatMessageId(53901, {meetings});
    EXPECT_EQ(built.rfind(want, 0), 0u) << built;
    // A promotion sentence with zero places must not appear at all.
    EXPECT_EQ(built.find(platform::FormatMessageId(53902, {0})), std::string::npos) << "the top division promotes nobody";
    // The points rule, the sentence 53905 with the value 1, and the number of substitutes named
    // must each appear somewhere in the text.
    EXPECT_NE(built.find(platform::FormatMessageId(53904, {int(top->m_PointsRule)})), std::string::npos);
    EXPECT_NE(built.find(platform::FormatMessageId(53905, {1})), std::string::npos);
    EXPECT_NE(built.find(platform::FormatMessageId(53908, {int(top->m_SubsNamed)})), std::string::npos);
    EXPECT_EQ(built.back(), '.');
    // No ", ." may remain, so a sentence dropped at the end cannot leave a comma before the full
    // stop.
    EXPECT_EQ(built.find(", ."), std::string::npos);
    const CDivision* second = Scotland().GetDivision(1);
    ASSERT_NE(second, nullptr);
    const std::string lower = CInfoScreen::DivisionDescription(*second);
    // A lower division is only checked for a promotion sentence when it has automatic promotion
    // places.
    if (second->GetAutoPromotionPlaces() > 0) {
        EXPECT_NE(lower.find(platform::FormatMessageId(53902, {int(second->GetAutoPromotionPlaces())})),
                  std::string::npos);
    }
    CCup* cup = Scotland().GetCups().GetAt(0);
    const std::string cupText = CInfoScreen::CupDescription(*cup, 3);
    // A country cup opens with 53914 carrying string 1147, followed by its round count (53915)
    // from CountDescriptionRounds.
    EXPECT_EQ(cupText.rfind(platform::FormatMessageId(53914, {platform::LoadString(1147)}) +
                                platform::FormatMessageId(53915, {CInfoScreen::CountDescriptionRounds(*cup)}),
                            0),
              0u)
        << cupText;
    // The same cup described at level 2 opens with string 1145.
    EXPECT_EQ(CInfoScreen::CupDescription(*cup, 2).rfind(platform::FormatMessageId(53914, {platform::LoadString(1145)}), 0), 0u)
        << "a cup picked at level 2 is a federation's";
    // When the country has a charity shield, its cup text mentions the shield by name, and the
    // shield's own text opens with string 1146.
    if (CCharityShield* shield = Scotland().GetCharityShield()) {
        EXPECT_NE(cupText.find(platform::FormatMessageId(53916, {std::string(shield->m_Name)})), std::string::npos);
        EXPECT_EQ(CInfoScreen::CupDescription(*shield, 3).rfind(platform::FormatMessageId(53914, {platform::LoadString(1146)}), 0), 0u);
    }
}

// One added string stays one panel line, yet each CR LF pair breaks it when drawn.
TEST_F(InfoPages, TheDescriptionPanelBreaksItsTextAtEachLineEnd) {
    CInfoScreen* page = OpenInfo(CInfoScreen::kDescriptionPage);
    ASSERT_NE(page, nullptr);
    CXMessageDisplay& panel = page->GetTextPanel();
    panel.Clear();
    panel.AddLine("One.");
    // The baseline is one line of text, so any fixed count the panel adds cancels out below.
    const int one = panel.GetTotalLines();
    panel.Clear();
    panel.AddLine("One.\r\n\r\nTwo.\r\n\r\nThree.");
    EXPECT_EQ(panel.GetLineCount(), 1) << "one line of the panel";
    // "One.\r\n\r\nTwo.\r\n\r\nThree." draws as five lines, two of them empty, so the total rises
    // by 4 over the baseline.
    EXPECT_EQ(panel.GetTotalLines(), one + 4) << "drawn as five lines, two of them empty";
}


// Cup & League Information as a player reads it: the panel's scroll bar
// shows only while the text does not fit (its scrolling is the panel's own
// test).
TEST_F(InfoPages, TheDescriptionShowsNoScrollBarForTextThatFits) {
    // Command 19416 opens the hub, from which the competition-information button leads to the
    // description page.
    Command(19416);
    PageCommand(CInfoScreen::kCompetitionInfo);
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kDescriptionPage);
    platform::win::Window& frame = *app->GetMainFrame();
    // 600 units of virtual time are run so the frame can lay the page out before its lines are
    // measured.
    testsupport::RunVirtualTime(*backend, frame, 600);
    CXMessageDisplay& panel = Current()->GetTextPanel();
    EXPECT_LE(panel.GetTotalLines(), panel.GetVisibleLines()) << "the hint fits";
    EXPECT_FALSE(panel.GetScrollBar().IsVisible()) << "no bar for the hint";

    // Divisions are paired with kind 0 and cups with kTreeKindCompetition, the kind each click
    // needs.
    std::vector<std::pair<const void*, int>> nodes;
    for (int d = 0; d < Scotland().GetDivisionCount(); ++d) nodes.push_back({Scotland().GetDivision(d), 0});
    for (int c = 0; c < Scotland().GetCups().GetSize(); ++c)
        nodes.push_back({Scotland().GetCups().GetAt(c), kTreeKindCompetition});
    int shown = 0;
    for (const auto& [node, kind] : nodes) {
        // A node that cannot be clicked in the tree is skipped and left out of the count.
        if (!ClickTreeNode(node, kind)) continue;
        testsupport::RunVirtualTime(*backend, frame, 600);
        SCOPED_TRACE(Current()->GetHeading()->GetText());
        ++shown;
        // The bar must show exactly when the text has more lines than the panel can show at once.
        const bool over = panel.GetTotalLines() > panel.GetVisibleLines();
        EXPECT_EQ(panel.GetScrollBar().IsVisible(), over)
            << panel.GetTotalLines() << " lines in " << panel.GetVisibleLines();
    }
    // At least three competitions must have been shown, so the test cannot pass having checked
    // nothing.
    EXPECT_GE(shown, 3);
}

// The information section as a player reaches it after a human match day:
// the tool bar's Info, the hub's Highest Gates and Cup & League
// Information, the menu's Man of the Match and Match Results, a summary
// opened from the results, and a description read from its file and one
// built from the string table.
TEST_F(InfoPages, EndToEndTheInformationSection) {
    // The walk needs a played league match, so 25 days are run first.
    RunDays(25);
    const int index = PlayedClubFixture();
    ASSERT_GE(index, 0);
    Command(19416);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kHubPage);
    // The hub is cast to CSectionHub without a check; its staff list must exist.
    ASSERT_NE(dynamic_cast<CSectionHub*>(manager->GetCurrentPage())->GetStaffList(), nullptr);

    // Highest Gates from the hub, with the division selected, lists at least one gate.
    PageCommand(CInfoScreen::kHighestGates);
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kGatesPage);
    ASSERT_TRUE(Select(top));
    EXPECT_TRUE(Current()->GetPageList()->IsVisible());
    EXPECT_GT(Current()->GetPageList()->GetRowCount(), 0);

    // Command 32822 opens the man-of-the-match page, and 32891 below the match results.
    Command(32822);
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kMotmPage);
    ASSERT_TRUE(Select(top));
    EXPECT_GT(Current()->GetPageList()->GetRowCount(), 0);

    Command(32891);
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kResultsPage);
    Current()->ShowResultsOf(DateOf(index));
    // The chosen date lists a single match, the first club's, whose row then opens its summary.
    ASSERT_EQ(Current()->GetPageList()->GetRowCount(), 1) << "the one human manager's match";
    Current()->OpenRow(0);
    Drain();
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kSummaryPage);
    EXPECT_EQ(Current()->GetSummaryFixture(), top->m_Fixtures.GetAt(index));

    Command(19416);
    PageCommand(CInfoScreen::kCompetitionInfo);
    ASSERT_EQ(g_nCurrentScreen, CInfoScreen::kDescriptionPage);
    // Scotland's competitions: one read from its file, one built.
    bool read = false, built = false;
    // Selects a node and compares the description with its file when the file can be read, or with
    // the built text otherwise, noting which of the two was seen.
    auto check = [&](const void* node, int kind, const std::string& path, const std::string& made) {
        // A node that cannot be selected returns without checking and counts for neither.
        if (!Select(node, kind)) return;
        std::string file;
        if (CInfoScreen::ReadDescriptionFile(path, file)) {
            EXPECT_EQ(Current()->GetDescription(), file) << path;
            read = true;
        } else {
            EXPECT_EQ(Current()->GetDescription(), made) << path;
            built = true;
        }
    };
    char path[64];
    for (int d = 0; d < Scotland().GetDivisionCount(); ++d) {
        CDivision* division = Scotland().GetDivision(d);
        std::snprintf(path, sizeof path, "text\\division\\%d.dat", division->GetPictureNumber());
        check(division, 0, path, CInfoScreen::DivisionDescription(*division));
    }
    std::vector<CCup*> cups;
    for (int c = 0; c < Scotland().GetCups().GetSize(); ++c) cups.push_back(Scotland().GetCups().GetAt(c));
    // The country may have no charity shield; null entries are skipped in the loop below.
    cups.push_back(Scotland().GetCharityShield());
    for (int p = 0; p < Scotland().GetPlayOffs().GetSize(); ++p) cups.push_back(Scotland().GetPlayOff(p));
    // A null federation is guarded before its cups are counted.
    for (int f = 0; f < W().GetFederationList().GetSize(); ++f)
        for (int c = 0; W().GetFederation(f) && c < W().GetFederation(f)->GetCupCount(); ++c)
            cups.push_back(W().GetFederation(f)->GetCup(c));
    for (CCup* cup : cups) {
        if (!cup) continue;
        std::snprintf(path, sizeof path, "text\\cup\\%d.dat", cup->m_PictureNumber);
        check(cup, kTreeKindCompetition, path, CInfoScreen::CupDescription(*cup, 3));
    }
    EXPECT_TRUE(read) << "a competition with its own file";
    // When every competition had its own file, a cup is given number 250 so its file lookup fails
    // and the built text is shown.
    if (!built) {
        // Every Scottish competition has its own file; a number that no file
        // carries (as one shared by several cups) shows the built text.
        CCup* cup = Scotland().GetCups().GetAt(0);
        const uint8_t number = cup->m_PictureNumber;
        cup->m_PictureNumber = 250;
        std::snprintf(path, sizeof path, "text\\cup\\%d.dat", cup->m_PictureNumber);
        // The division is selected in between, so the cup is picked anew with its changed number.
        ASSERT_TRUE(Select(top));
        check(cup, kTreeKindCompetition, path, CInfoScreen::CupDescription(*cup, 3));
        // The cup's number is put back, so the world is left as it was found.
        cup->m_PictureNumber = number;
    }
    EXPECT_TRUE(built) << "a competition described from the string table";
}

// Help on each page of the fixtures, tables, information, manager and
// discipline sections opens that page's own topic (context page + 1), not
// the general one.
TEST(CompetitionHelp, EveryPageHasItsOwnHelpTopic) {
    // Each page's context number paired with the help title it must show; the topic looked up is
    // the page number plus 1.
    const std::pair<int, const char*> pages[] = {
        {104, "Fixture Screens"},     {17, "League Schedule"},      {18, "League Fixtures"},
        {1, "Cup Schedule"},          {2, "Cup Fixtures"},          {75, "Cup Route"},
        {73, "The Next Seven Days"},  {53, "Friendlies"},           {49, "League Table"},
        {32, "Leading Goal Scorers"}, {42, "Average Gates"},        {8, "Manager Ratings"},
        {105, "Information Screens"}, {77, "Highest Gates"},        {78, "Man of the Match"},
        {16, "Match Summary"},        {118, "Match Results"},       {119, "Cup & League Information"},
        {99, "Manager Screens"},      {45, "Manager of the Month"}, {70, "Manager Honours"},
        {116, "Manager Vacancies"},   {95, "Manager Profile"},      {107, "Discipline Screens"},
        {43, "Club Discipline"},      {84, "Player Discipline"},    {87, "Referee Tables"},
        {88, "Referee Information"}};
    // Topic 1 is the general topic, which no page may open; "Cup Schedule", page 1, must open
    // topic 2 and not it.
    const std::string general = HelpTopicFor(1).title;
    std::set<std::string> titles;
    for (const auto& [page, title] : pages) {
        const HelpTopic& topic = HelpTopicFor(page + 1);
        EXPECT_EQ(topic.title, title) << "page " << page;
        EXPECT_NE(topic.title, general) << "page " << page;
        // Each topic must carry more than 40 characters of text.
        EXPECT_GT(topic.text.size(), 40u) << "page " << page;
        titles.insert(topic.title);
    }
    // All 28 titles must differ, so no two pages share a topic.
    EXPECT_EQ(titles.size(), std::size(pages)) << "no two pages share a topic";
}

}  // namespace
}  // namespace competitionstest
