// The news section's pages over a small world: the hub (106) with the rumour
// mole, League and Club Messages (10, 13) browsed day by day, and the
// Successive Wins list (92).
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/news/newsscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squad_fixture.h"
#include "shell/helpwindow.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/history.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "support/open_page.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

namespace squadtest {
namespace {

// Builds on the squad fixture's world. It gives the second country a division too and fixes the
// clock on a Saturday match day. It also zeroes the tree-selection globals, so each test opens its
// pages with no tree choice unless it sets one.
class NewsPages : public SquadPages {
protected:
    void SetUp() override {
        SquadPages::SetUp();
        // The league page reads these three globals when it opens; the test at the unemployed
        // manager's League Messages sets them by hand to show this. Zeroing them here keeps a
        // choice from an earlier test out of this one.
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        // Both countries get a division, so the tree cases below can name division 1 and the first
        // country still counts as one with divisions.
        world.GetCountry(1)->AddDivision(0);
        world.GetCountry(2)->AddDivision(1);
        // Saturday 15 July 2000, the season's fifth match day (1 July was the first).
        world.GetClock().Set(2, 5, 0, 2000, 7, 15);
    }
    void TearDown() override {
        // OnTreeSelect records the chosen level in these globals, so they are cleared again on the
        // way out as well as on the way in.
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        SquadPages::TearDown();
    }
    // The open only queues the page; Drain runs the pending work, so the page is current when News
    // reads it.
    CNewsScreen* OpenNews(int screen) {
        testsupport::OpenPage<CNewsScreen>(manager, screen);
        Drain();
        return News();
    }
    // Gives nullptr when the current page is not a news screen, for example once a double click
    // has moved on to the person page.
    CNewsScreen* News() { return dynamic_cast<CNewsScreen*>(manager.GetCurrentPage()); }
    // The staff list takes the unique_ptr. The raw pointer is returned only so tests can compare
    // it with what the page picked as advisor.
    CEmployee* HireMole() {
        auto e = std::make_unique<CEmployee>();
        e->m_JobKind = CNewsScreen::kRumourMole;
        e->Person().Set("S", "Whisper", 50, 1);
        CEmployee* raw = e.get();
        Club().Staff().Add(std::move(e));
        return raw;
    }
    // Sets the club of the first history entry of the club's manager to -1. The tests below treat
    // that as the manager being out of work.
    void Unemploy() { world.GetManagerList().GetAt(Club().GetManager())->m_History[0].m_Club = -1; }
    // Counts inbox messages with one code. The tests use code 245, which the mole stores when he
    // has heard nothing.
    int InboxCount(uint8_t code) {
        const auto inbox = User().GetInbox();
        return static_cast<int>(std::count_if(inbox.begin(), inbox.end(), [code](const auto& m) { return m.code == code; }));
    }
    // The date text of the match day `back` steps before the clock.
    std::string DayText(int back) {
        // Steps the clock's match time back `back` match days. DayText(0) is today's date text and
        // DayText(1) the previous match day's. A story added under that text is what the page
        // shows on that day.
        CMatchTime t = world.GetMatchTime();
        for (int i = 0; i < back; ++i) t.PreviousMatchDay();
        std::string s;
        t.GetDateText(s);
        return s;
    }
    // A null button counts as hidden, so a page that never built a date button still passes the
    // "not shown" checks.
    static bool Shown(CXButton* b) { return b && b->IsShownFlag(); }
};

// ---- the hub ----

TEST_F(NewsPages, TheHubBuildsItsButtonsListAndHeading) {
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    ASSERT_NE(page, nullptr);
    // The hub's three section buttons in left-to-right order. Each is 84 pixels wide and starts 98
    // pixels after the last (23, 121, 219), so there are 14 pixels between them.
    const uint32_t ids[] = {CNewsScreen::kClubMessages, CNewsScreen::kLeagueMessages, CNewsScreen::kNewspaper};
    const int xs[] = {23, 121, 219};
    ASSERT_EQ(page->GetButtonCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page->GetButton(i).Id(), ids[i]);
        EXPECT_EQ(page->GetButton(i).WindowRect(), Rect::XYWH(xs[i], 378, 84, 84));
        EXPECT_EQ(page->GetButton(i).GetFrameCount(), 8) << "every frame of the section button loads";
    }
    ASSERT_EQ(page->GetListCount(), 1);
    EXPECT_EQ(page->GetList(0).WindowRect().left, 23);
    EXPECT_EQ(page->GetList(0).WindowRect().top, 233);
    EXPECT_LE(page->GetList(0).WindowRect().bottom, 345);
    EXPECT_EQ(page->GetLabel(1).GetText(), "News Screens");
    std::string tip;
    // Only the first four hot spots are scanned and null ones are skipped. The tip text is taken
    // from the one whose id is the newspaper command.
    for (int i = 0; i < 4; ++i)
        if (page->GetHotSpot(i) && page->GetHotSpot(i)->Id() == CNewsScreen::kNewspaper) page->GetToolTipText(i, tip);
    EXPECT_EQ(tip, "Read the country's newspaper") << "the tool tip is the text after the caption's line break";
    Save("news-hub");
}

TEST_F(NewsPages, EnablingThePageAgainLightsTheButtonUnderTheCursor) {
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    ASSERT_NE(page, nullptr);
    CXButton& paper = page->GetButton(2);
    ASSERT_EQ(paper.Id(), CNewsScreen::kNewspaper);
    // While a box holds the page, the cursor comes to rest on a button.
    page->platform::win::Window::Enable(false);
    const Point centre{paper.WindowRect().left + 40, paper.WindowRect().top + 40};
    // The point is first in the page's client coordinates. It goes to screen coordinates and then
    // to the main window's client coordinates, because the backend moves the pointer in the main
    // window's terms.
    backend->MoveTo(main.ScreenToClient(page->ClientToScreen(centre)), 30);
    testsupport::RunVirtualTime(*backend, main, 100);
    ASSERT_EQ(page->GetHoveredButton(), nullptr) << "a disabled page hears no mouse";
    page->Enable();
    // No mouse move happens between enabling and this check. The hover is worked out again from
    // where the cursor already rests.
    EXPECT_EQ(page->GetHoveredButton(), &paper);
    EXPECT_TRUE(page->IsEnabled());
}

TEST(NewsHelp, EveryNewsPageHasItsOwnHelpTopic) {
    // Each help context is one above its page number: hub 106 gives 107, League 10 gives 11, Club
    // 13 gives 14, newspaper 86 gives 87, and Successive Wins 92 gives 93.
    const std::pair<int, const char*> topics[] = {
        {107, "The news room"}, {11, "League Messages"}, {14, "Club Messages"}, {87, "The newspaper"}, {93, "Successive Wins"}};
    for (const auto& [context, title] : topics) {
        EXPECT_EQ(HelpTopicFor(context).title, title) << context;
        // More than 80 characters, so a topic with a title but a stub body fails.
        EXPECT_GT(HelpTopicFor(context).text.size(), 80u) << context;
    }
}

TEST_F(NewsPages, TheMoleWithNothingHeardSaysAllQuietOnceStored) {
    CEmployee* mole = HireMole();
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    // With only the mole hired, the list has one row. Opening the page selects it and makes the
    // mole the advisor.
    ASSERT_EQ(page->GetList(0).GetRowCount(), 1);
    EXPECT_EQ(page->GetList(0).GetCurSel(), 0);
    EXPECT_EQ(page->GetAdvisor(), mole);
    EXPECT_EQ(page->GetAdvisorLabel()->GetText(), mole->GetName() + " - " + mole->GetJobTitle());
    const std::vector<std::string> quiet{platform::LoadString(49018)};
    EXPECT_EQ(page->GetAdvisorLines(), quiet);
    // Opening the page stores one all-quiet message. Selecting the mole again must show the same
    // line without storing a second one.
    EXPECT_EQ(InboxCount(245), 1);
    page->SelectAdvisor(mole);
    EXPECT_EQ(page->GetAdvisorLines(), quiet);
    EXPECT_EQ(InboxCount(245), 1) << "a second visit stores nothing more";
}

TEST_F(NewsPages, TheMolePassesOnRumoursInHisOrderWithTheirInserts) {
    CEmployee* mole = HireMole();
    // The messages go in as codes 150, 233, 148. The lines expected below run 148, 233, 150, which
    // is neither arrival order nor code order. Each code has its own string, and the message's
    // non-empty texts fill its inserts: two for 148 and 150, three for 233.
    User().AddMessage(150, "T.Boss", "Rovers", "", -1);
    User().AddMessage(233, "A.Wing", "winger", "United", -1);
    User().AddMessage(148, "B.Back", "City", "", -1);
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    ASSERT_EQ(page->GetAdvisor(), mole);
    const std::vector<std::string> want{
        platform::FormatMessageId(49010, {"B.Back", "City"}),
        platform::FormatMessageId(49015, {"A.Wing", "winger", "United"}),
        platform::FormatMessageId(49017, {"T.Boss", "Rovers"}),
    };
    EXPECT_EQ(page->GetAdvisorLines(), want);
    EXPECT_EQ(InboxCount(245), 0) << "all quiet only when nothing was heard";
    Save("news-hub-rumours");
}

TEST_F(NewsPages, AContactOfAnotherKindShowsAnEmptyPanel) {
    HireMole();
    // Hiring a head coach as well shows that an advisor other than the mole gives no lines at all.
    CEmployee* coach = Hire(CBasicEmployee::kHeadCoach, "Coachman");
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    page->SelectAdvisor(coach);
    EXPECT_TRUE(page->GetAdvisorLines().empty());
    EXPECT_EQ(page->GetAdvisorPanel().GetLineCount(), 0);
}

TEST_F(NewsPages, OutOfWorkTheHubIsEmptyAndOnlyClubMessagesStayShut) {
    HireMole();
    Unemploy();
    // Out of work, the staff list is empty and no advisor is chosen. The panel holds only string
    // 58530.
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    EXPECT_EQ(page->GetList(0).GetRowCount(), 0);
    EXPECT_EQ(page->GetAdvisor(), nullptr);
    EXPECT_EQ(page->GetAdvisorLabel()->GetText(), "");
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(58530)}) << "why it stays shut";
    // OpenSection accepts the command, yet after draining the hub is still current, so Club
    // Messages does not open.
    EXPECT_TRUE(page->OpenSection(CNewsScreen::kClubMessages));
    Drain();
    EXPECT_EQ(News(), page) << "Club Messages needs a club";
    struct Case {
        uint32_t command;
        int screen;
    };
    for (const Case& c : {Case{CNewsScreen::kLeagueMessages, 10}, Case{CNewsScreen::kNewspaper, 86}}) {
        // The previous case left another page current, so the hub is opened again before each
        // command.
        OpenNews(CNewsScreen::kHubPage);
        ASSERT_TRUE(News()->OpenSection(c.command));
        Drain();
        EXPECT_EQ(g_nCurrentScreen, c.screen);
        ASSERT_NE(News(), nullptr);
        EXPECT_EQ(News()->GetPage(), c.screen);
    }
}

TEST_F(NewsPages, AClickOnClubMessagesOpensThePageForAnEmployedManager) {
    OpenNews(CNewsScreen::kHubPage);
    // The centre of the first button: its left and top plus half of 84.
    Click(23 + 42, 378 + 42);
    EXPECT_EQ(g_nCurrentScreen, CNewsScreen::kClubPage);
    ASSERT_NE(News(), nullptr);
    EXPECT_EQ(News()->GetPage(), CNewsScreen::kClubPage);
}

TEST_F(NewsPages, ADoubleClickOnTheMoleOpensNothing) {
    HireMole();
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    const int entries = manager.GetHistory().GetCount();
    // The third argument makes this a double click on the mole's row. The history count must stay
    // the same, so no page is pushed.
    Click(60, 233 + 23 + 10, true);
    EXPECT_EQ(News(), page);
    EXPECT_EQ(g_nCurrentScreen, CNewsScreen::kHubPage);
    EXPECT_EQ(manager.GetHistory().GetCount(), entries);
}

// Group 106 lists only contacts, so hired staff reach the news hub's list
// only as a row of another group would put him there: the hub still opens
// his page on a double click, as hired staff (mode 1) with the row's data.
TEST_F(NewsPages, ADoubleClickOnHiredStaffOpensHisPage) {
    HireMole();
    CEmployee* coach = Hire(CBasicEmployee::kHeadCoach, "Coachman");
    CNewsScreen* page = OpenNews(CNewsScreen::kHubPage);
    CListControl* staff = page->GetStaffList();
    ASSERT_NE(staff, nullptr);
    ASSERT_EQ(staff->GetRowCount(), 1) << "the mole alone";
    // Adds the coach's row as group 100 would. Row data 1 then marks it as hired staff (mode 1)
    // before the list is redrawn.
    coach->AddGroupRow(*staff, 100);
    ASSERT_EQ(staff->GetRowCount(), 2);
    staff->SetRowData2(1, 1);
    staff->Invalidate();
    Drain();
    Point row{-1, -1};
    const Rect r = staff->WindowRect();
    // Scans down the list for the first y that hits row 1, then moves 4 pixels lower to be inside
    // the row, not on its edge.
    for (int y = r.top; y < r.bottom && row.y < 0; ++y)
        if (page->HitTestListRow(r.left + 12, y) == 1) row = {r.left + 12, y + 4};
    ASSERT_GE(row.y, 0);
    Click(row.x, row.y, true);
    auto* person = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage());
    ASSERT_NE(person, nullptr) << "the person page opened";
    // The person page is screen 60 and gets the coach with subject kind 1, taken from the row's
    // data.
    EXPECT_EQ(g_nScreenId, 60);
    EXPECT_EQ(person->m_pSubject, coach);
    EXPECT_EQ(person->m_nSubjectKind, 1);
}

// ---- League and Club Messages ----

TEST_F(NewsPages, LeagueMessagesShowTodaysNewsOfTheUsersCountryAndCannotPassTheClock) {
    CCountry& home = *Club().GetCountry();
    // Two stories are set on today's date and one on the previous match day, which falls on a
    // Tuesday.
    home.GetNews().Add("Today's story", 0, DayText(0));
    home.GetNews().Add("Another today", 0, DayText(0));
    home.GetNews().Add("Story of Tuesday", 0, DayText(1));
    CNewsScreen* page = OpenNews(CNewsScreen::kLeaguePage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownCountry(), &home);
    EXPECT_EQ(page->GetNameLabel()->GetText(), std::string(home.GetName()));
    std::string date;
    world.GetMatchTime().FormatDate(date);
    EXPECT_EQ(page->GetDateLabel()->GetText(), date);
    EXPECT_EQ(page->GetShownLines(), (std::vector<std::string>{"Today's story", "Another today"}));
    EXPECT_EQ(page->GetMessagePanel().GetLineCount(), 2);
    EXPECT_TRUE(page->GetMessagePanel().IsShownFlag());
    EXPECT_FALSE(page->GetNoMessagesLabel()->IsShownFlag());
    EXPECT_TRUE(Shown(page->GetLeftDateButton()));
    EXPECT_FALSE(Shown(page->GetRightDateButton())) << "today is as far as the news goes";
    Save("news-league-messages");

    // Today is the newest day, so stepping right from the clock's day leaves the shown date
    // unchanged.
    page->OnRightDate();
    EXPECT_TRUE(page->GetShownDate() == world.GetMatchTime()) << "no step passes the clock";

    page->OnLeftDate();
    EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Story of Tuesday"});
    EXPECT_TRUE(Shown(page->GetRightDateButton()));
    // Two match days back there is no news. The panel hides and the "No Messages" label takes its
    // place.
    page->OnLeftDate();
    EXPECT_TRUE(page->GetShownLines().empty());
    EXPECT_FALSE(page->GetMessagePanel().IsShownFlag()) << "a day without news hides the panel";
    EXPECT_TRUE(page->GetNoMessagesLabel()->IsShownFlag());
    EXPECT_EQ(page->GetNoMessagesLabel()->GetText(), "No Messages");
    // Two steps right from the empty day bring back today, its two stories and the hidden right
    // button.
    page->OnRightDate();
    page->OnRightDate();
    EXPECT_TRUE(page->GetShownDate() == world.GetMatchTime());
    EXPECT_FALSE(Shown(page->GetRightDateButton()));
    EXPECT_EQ(page->GetShownLines().size(), 2u);
}

TEST_F(NewsPages, SteppingBackToTheFirstMatchDayHidesLeftDate) {
    CNewsScreen* page = OpenNews(CNewsScreen::kLeaguePage);
    // The clock is on match day 5. Four left steps go 5, 4, 3, 2, 1, and the left button is still
    // shown before each step.
    for (int step = 5; step > 1; --step) {
        EXPECT_TRUE(Shown(page->GetLeftDateButton())) << "on match day " << step;
        page->OnLeftDate();
    }
    EXPECT_EQ(page->GetShownDate().GetMatchDay(), 1);
    EXPECT_FALSE(Shown(page->GetLeftDateButton()));
    EXPECT_TRUE(Shown(page->GetRightDateButton()));
    // A step left on day 1 stays on day 1.
    page->OnLeftDate();
    EXPECT_EQ(page->GetShownDate().GetMatchDay(), 1) << "the season's first day is the last step back";
}

TEST_F(NewsPages, OnTheSeasonsFirstMatchDayBothDateButtonsAreHidden) {
    // The clock is moved to 1 July, the first match day. On both pages there is no day before it,
    // and the clock's own day allows no step forward.
    world.GetClock().Set(0, 1, 0, 2000, 7, 1);
    for (int screen : {CNewsScreen::kLeaguePage, CNewsScreen::kClubPage}) {
        CNewsScreen* page = OpenNews(screen);
        EXPECT_FALSE(Shown(page->GetLeftDateButton())) << screen;
        EXPECT_FALSE(Shown(page->GetRightDateButton())) << screen;
    }
}

// The tree's notices as the tree sends them: the node's level tells a
// country (2), a division (3) or a club (4); the kind byte marks only
// competitions.
TEST_F(NewsPages, AnotherCountryFromTheTreeOpensOnTheMatchDayBeforeTheClock) {
    CCountry& other = *world.GetCountry(2);
    other.GetNews().Add("Over the border", 0, DayText(1));
    CNewsScreen* page = OpenNews(CNewsScreen::kLeaguePage);
    struct Case {
        const char* what;
        int level;
        uintptr_t data;
    };
    const Case cases[] = {
        {"a country node", kContextCountry, reinterpret_cast<uintptr_t>(&other)},
        {"a division node", kContextDivision, reinterpret_cast<uintptr_t>(world.GetDivision(1))},
        {"a club node", kContextClub, reinterpret_cast<uintptr_t>(world.GetClub(1))},
    };
    for (const Case& c : cases) {
        // Each case first clears the selection and then picks the user's country. The page then
        // shows home, so the switch to the other country can be seen.
        page->OnTreeSelect(nullptr);
        TreeNotice home{"", kContextCountry, 2, 0, reinterpret_cast<uintptr_t>(Club().GetCountry()), 0};
        page->OnTreeSelect(&home);
        ASSERT_EQ(page->GetShownCountry(), Club().GetCountry());
        TreeNotice n{"", c.level, 2, 0, c.data, 0};
        page->OnTreeSelect(&n);
        EXPECT_EQ(page->GetShownCountry(), &other) << c.what;
        // The other country opens one match day before the clock (5 - 1 = 4). That is why both
        // date buttons show and its story from DayText(1) appears.
        EXPECT_EQ(page->GetShownDate().GetMatchDay(), 4) << c.what;
        EXPECT_TRUE(Shown(page->GetLeftDateButton())) << c.what;
        EXPECT_TRUE(Shown(page->GetRightDateButton())) << c.what;
        EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Over the border"}) << c.what;
        EXPECT_EQ(page->GetNameLabel()->GetText(), "Country 2");
        EXPECT_TRUE(page->IsPicturePresent(kSlotFlag)) << c.what << ": the shown country's flag";
        EXPECT_FALSE(page->IsPicturePresent(kSlotKit)) << c.what;
        EXPECT_EQ(g_nTreeSelectionLevel, c.level) << "the selection is recorded";
    }
    struct Still {
        const char* what;
        TreeNotice notice;
    };
    // A federation, the world root, and a division-level node marked as a competition all leave
    // the shown country as it was.
    const Still still[] = {
        {"a federation", {"", kContextFederation, 2, 0, 1234, 0}},
        {"the world", {"", kContextWorld, 2, 0, 0, kTreeKindRoot}},
        {"a cup of the country", {"", kContextDivision, 2, 0, reinterpret_cast<uintptr_t>(Club().GetCountry()), kTreeKindCompetition}},
    };
    for (const Still& s : still) {
        page->OnTreeSelect(&s.notice);
        EXPECT_EQ(page->GetShownCountry(), &other) << s.what << " changes nothing";
    }
}

TEST_F(NewsPages, AnUnemployedManagersLeagueMessagesShowTheFirstCountryWithDivisions) {
    Unemploy();
    world.GetCountry(2)->GetNews().Add("Far away", 0, DayText(0));
    CNewsScreen* page = OpenNews(CNewsScreen::kLeaguePage);
    EXPECT_EQ(page->GetShownCountry(), world.GetCountry(1));
    // Sets the globals as if the tree had chosen club 1 before the page opened. The reopened page
    // takes that club's country, country 2, and its news for today.
    g_nTreeSelectionLevel = kContextClub;
    g_nTreeSelectionKind = 0;
    g_nTreeSelectionData = reinterpret_cast<uintptr_t>(world.GetClub(1));
    page = OpenNews(CNewsScreen::kLeaguePage);
    EXPECT_EQ(page->GetShownCountry(), world.GetCountry(2)) << "the tree's club names the country";
    EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Far away"});
}

TEST_F(NewsPages, ClubMessagesShowTheClubAndTheUsersNewsOfTheDay) {
    // The user's own news goes in today and on the day before. League news of the country also
    // goes in, to show that Club Messages leaves it out.
    User().GetNews().Add("Your news today", 0, DayText(0));
    User().GetNews().Add("Your news before", 0, DayText(1));
    Club().GetCountry()->GetNews().Add("League news", 0, DayText(0));
    CNewsScreen* page = OpenNews(CNewsScreen::kClubPage);
    EXPECT_EQ(page->GetNameLabel()->GetText(), Club().GetName());
    EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Your news today"});
    EXPECT_TRUE(page->IsPicturePresent(kSlotKit)) << "the club's kit stands beside its name";
    Save("news-club-messages");
    page->OnLeftDate();
    EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Your news before"});
}

TEST_F(NewsPages, TheDateButtonsBrowseThroughTheirCommands) {
    Club().GetCountry()->GetNews().Add("Tuesday", 0, DayText(1));
    CNewsScreen* page = OpenNews(CNewsScreen::kLeaguePage);
    // Clicks land 13 and 12 pixels inside the left date button at (25, 115) and the right one at
    // (550, 115). They go through the buttons' commands rather than calling OnLeftDate and
    // OnRightDate.
    Click(25 + 13, 115 + 12);
    EXPECT_EQ(page->GetShownLines(), std::vector<std::string>{"Tuesday"});
    Click(550 + 13, 115 + 12);
    EXPECT_TRUE(page->GetShownDate() == world.GetMatchTime());
}

// ---- Successive Wins ----

TEST_F(NewsPages, SuccessiveWinsListsThirtyPlaceholderRows) {
    CNewsScreen* page = OpenNews(CNewsScreen::kWinsPage);
    ASSERT_EQ(page->GetListCount(), 1);
    CListControl& list = page->GetList(0);
    ASSERT_EQ(list.GetRowCount(), 30);
    EXPECT_EQ(list.GetColumnCount(), 4);
    // Checks the first, a middle and the last of the 30 rows. Column 0 holds string 49050 and
    // columns 1 to 3 hold the row's index as text.
    for (int r : {0, 17, 29}) {
        EXPECT_EQ(std::string(list.GetItemText(r, 0)), platform::LoadString(49050));
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(std::string(list.GetItemText(r, c)), std::to_string(r));
    }
    EXPECT_EQ(page->GetLabel(0).GetText(), "Successive Wins");
}

}  // namespace
}  // namespace squadtest

namespace squadtest {
namespace {

TEST_F(NewsPages, CodeMadeLabelsOfferSevenFacesTheLastPlainArial) {
    CNewsScreen* page = OpenNews(CNewsScreen::kWinsPage);
    const char* faces[] = {"Haettenschweiler", "Arial Narrow", "Arial Black", "Times New Roman",
                           "MS Sans Serif",    "Courier New",  "Arial"};
    // The last argument of AddStatic picks the face, 0 to 6. Each label sits 20 pixels below the
    // one before.
    for (int choice = 0; choice < 7; ++choice) {
        CXStatic* label = page->AddStatic(10, 10 + 20 * choice, 200, 30 + 20 * choice, 12, 0, false, false, false,
                                          0, "Words", choice);
        ASSERT_NE(label, nullptr);
        // The text is measured before the font is read. The assertion that follows requires a font
        // to exist at that point.
        label->GetTextExtent();
        ASSERT_TRUE(label->GetFont());
        EXPECT_EQ(label->GetFont()->Requested().face, faces[choice]) << "choice " << choice;
    }
}

}  // namespace
}  // namespace squadtest
