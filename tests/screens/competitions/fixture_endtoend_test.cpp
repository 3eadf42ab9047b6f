// The fixtures, tables, manager and discipline sections in the running
// program over a new game of England and Scotland, with two human managers
// at English clubs of different divisions. Each case is one step of a
// player's use of these pages; the weeks between are day steps of the model.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/disciplinescreen.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "screens/competitions/statsscreen.h"
#include "screens/manager/managerscreen.h"
#include "screens/manager/manprofscreen.h"
#include "shell/view.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace competitionstest {
namespace {

constexpr uint8_t kEndToEndEngland = 55;

class FixturesEndToEnd : public CompetitionPages {
protected:
    std::vector<uint8_t> GameCountries() const override { return {kEndToEndEngland, kCompetitionsScotland}; }
    uint8_t HomeCountry() const override { return kEndToEndEngland; }
    void SetUp() override {
        CompetitionPages::SetUp();
        if (HasFatalFailure()) return;
        // The second human manager takes the first computer-run club of the
        // second division.
        CDivision* second = England().GetDivision(1);
        ASSERT_NE(second, nullptr);
        for (int i = 0; i < W().GetClubList().GetSize() && !rival; ++i)
            if (W().GetClub(i)->GetDivision() == second && W().GetClub(i)->GetManagerKind() == 0) rival = W().GetClub(i);
        ASSERT_NE(rival, nullptr);
        const int index = W().GetManagerList().AddManager(England());
        W().GetUser(1)->SetManager(index);
        W().GetUser(1)->JoinClub(W().GetClubList().GetIndex(rival));
        ASSERT_EQ(rival->GetManagerKind(), 1);
        ASSERT_EQ(club->GetCountry(), &England());
    }
    CCountry& England() { return *W().GetCountry(kEndToEndEngland); }
    CHumanManager& User() { return *W().GetUser(0); }
    template <typename Page>
    Page* Current() {
        return dynamic_cast<Page*>(manager->GetCurrentPage());
    }
    // A computer-run club of England's division `d`, the n-th found.
    CClub* ComputerClub(int d, int n = 0) {
        CDivision* division = England().GetDivision(d);
        for (int i = 0; division && i < W().GetClubList().GetSize(); ++i) {
            CClub* c = W().GetClub(i);
            if (c != club && c->GetDivision() == division && c->GetManagerKind() == 0 && n-- == 0) return c;
        }
        return nullptr;
    }
    // Day steps until the first round of `cup` has been played.
    bool PlayFirstRound(CCup& cup) {
        CMatchTime first;
        if (!cup.GetRound(0) || !cup.GetRound(0)->GetFirstLegDate(first)) return false;
        for (int d = 0; d < 250 && W().GetMatchDay() <= first.GetMatchDay(); ++d) RunDays(1);
        return W().GetMatchDay() > first.GetMatchDay();
    }
    // A button of the page on display, clicked where it stands.
    void ClickButton(uint32_t id) { ClickControl(manager->GetCurrentPage()->FindChild(id)); }
    void HubButton(uint32_t id) { ClickButton(id); }

    CClub* rival = nullptr;
};

// Pre-season, League Fixtures opens on the first league match day, not on
// a friendly day, and Right Date and Left Date stop only on league match
// days (or the season's two ends) all the way through.
TEST_F(FixturesEndToEnd, LeagueFixturesStopOnlyOnLeagueMatchDays) {
    ASSERT_NE(Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kHubPage), nullptr);
    HubButton(CFixtureScreen::kLeagueFixtures);
    auto* fixtures = Current<CFixtureScreen>();
    ASSERT_NE(fixtures, nullptr);
    ASSERT_EQ(fixtures->GetPage(), CFixtureScreen::kLeagueFixturesPage);
    CDivision* division = fixtures->GetDivision();
    ASSERT_NE(division, nullptr);
    auto code = [&] { return division->GetCalendarSlot(fixtures->GetDate().GetMatchDay()); };
    bool friendlyDay = false;
    for (int s = 0; s < fixtures->GetDate().GetMatchDay(); ++s)
        friendlyDay = friendlyDay || division->GetCalendarMarkerIndex(division->GetCalendarSlot(s)) != 65535;
    EXPECT_TRUE(friendlyDay) << "friendly days lie before the day it opens on";
    EXPECT_LT(code(), CDivision::kNoMatch) << "a league match day";
    EXPECT_GT(fixtures->GetFixtureList()->GetRowCount(), 0);
    int stops = 0;
    for (uint32_t button : {CFixtureScreen::kRightDate, CFixtureScreen::kLeftDate}) {
        CXButton* b = button == CFixtureScreen::kRightDate ? fixtures->GetRightButton() : fixtures->GetLeftButton();
        for (int k = 0; k < 120 && b->IsVisible(); ++k, ++stops) {
            ClickButton(button);
            const uint8_t c = code();
            EXPECT_TRUE(c < CDivision::kNoMatch || c == CDivision::kSeasonFirst || c == CDivision::kSeasonLast)
                << "stopped on a day coded " << int(c);
            if (c < CDivision::kNoMatch) {
                EXPECT_GT(fixtures->GetFixtureList()->GetRowCount(), 0) << "day " << fixtures->GetDate().GetMatchDay();
            }
        }
    }
    EXPECT_GT(stops, 20);
}

// 1. Before the first friendly day: one at home with a computer club, one
// away with the other human manager's club, and one refused and asked again.
TEST_F(FixturesEndToEnd, Step1FriendliesAtHomeAwayWithTheOtherHumanAndRefused) {
    ASSERT_NE(Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kHubPage), nullptr);
    HubButton(CFixtureScreen::kFriendlies);
    auto* page = Current<CFixtureScreen>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), CFixtureScreen::kFriendliesPage);
    ASSERT_EQ(club->CountFreeFriendlyDays(), 4);

    // At home with a computer club of his division, the draw accepting.
    CClub* host = ComputerClub(0, 0);
    ASSERT_NE(host, nullptr);
    int row = FirstOpenRow(*page);
    ASSERT_GE(row, 0);
    ClickRow(page->GetFixtureList(), row);
    ASSERT_EQ(page->GetFriendlyPick(), row);
    ASSERT_TRUE(Select(host));
    SeedDraw(false, 80);
    ClickControl(page->GetArrangeButton(true));
    EXPECT_EQ(club->GetFriendlyOpponentName(row), host->GetName());
    EXPECT_EQ(club->GetFriendlyVenueName(row), club->GetStadiumName()) << "at home";

    // Away at the other human manager's club: he is asked, and accepts.
    row = FirstOpenRow(*page);
    ASSERT_GE(row, 0);
    ClickRow(page->GetFixtureList(), row);
    ASSERT_TRUE(Select(rival));
    int before = boxes;
    ClickControl(page->GetArrangeButton(false));
    EXPECT_EQ(boxes, before + 1) << "his question only";
    EXPECT_EQ(club->GetFriendlyOpponentName(row), rival->GetName());
    EXPECT_EQ(club->GetFriendlyVenueName(row), rival->GetStadiumName()) << "away";

    // A computer club that refuses, and says so again without a new draw.
    CClub* refuser = ComputerClub(0, 1);
    ASSERT_NE(refuser, nullptr);
    row = FirstOpenRow(*page);
    ClickRow(page->GetFixtureList(), row);
    ASSERT_TRUE(Select(refuser));
    SeedDraw(true, 80);
    ClickControl(page->GetArrangeButton(true));
    EXPECT_TRUE(club->GetFriendlyOpponentName(row).empty());
    EXPECT_TRUE(User().HasFriendlyRefusal(refuser));
    // The day picked stays picked after a refusal (a click on it again
    // would unpick it).
    EXPECT_EQ(page->GetFriendlyPick(), row);
    ASSERT_TRUE(Select(refuser));
    platform::SeedRandom(99);
    const int untouched = Random(100);
    platform::SeedRandom(99);
    before = boxes;
    ClickControl(page->GetArrangeButton(false));
    EXPECT_EQ(boxes, before + 1);
    ASSERT_FALSE(boxTexts.empty());
    EXPECT_EQ(boxTexts.back(), platform::FormatMessageId(304, {refuser->GetName()}));
    EXPECT_EQ(Random(100), untouched) << "no new draw";
    EXPECT_EQ(club->CountFreeFriendlyDays(), 2);
}

// 2. Weeks into the season, a cup round played: the league's schedule,
// fixtures browsed and a match's summary; the cup's schedule, a cup picked
// in the tree, its fixtures through the rounds and a tie's summary.
TEST_F(FixturesEndToEnd, Step2LeagueAndCupFixturesAndTheirSummaries) {
    CCup* cup = England().GetCups().GetSize() > 0 ? England().GetCups().GetAt(0) : nullptr;
    ASSERT_NE(cup, nullptr);
    ASSERT_TRUE(PlayFirstRound(*cup));
    ASSERT_NE(Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kHubPage), nullptr);
    HubButton(CFixtureScreen::kLeagueSchedule);
    auto* schedule = Current<CFixtureScreen>();
    ASSERT_NE(schedule, nullptr);
    ASSERT_EQ(schedule->GetPage(), CFixtureScreen::kLeagueSchedulePage);
    EXPECT_EQ(schedule->GetClub(), club);
    ASSERT_GT(schedule->GetFixtureList()->GetRowCount(), 0);
    // The first row, a match already played: its day's fixtures.
    ClickRow(schedule->GetFixtureList(), 0, true);
    auto* fixtures = Current<CFixtureScreen>();
    ASSERT_NE(fixtures, nullptr);
    ASSERT_EQ(fixtures->GetPage(), CFixtureScreen::kLeagueFixturesPage);
    EXPECT_EQ(fixtures->GetDivision(), top);
    const int day = fixtures->GetDate().GetMatchDay();
    ClickButton(CFixtureScreen::kRightDate);
    EXPECT_GT(fixtures->GetDate().GetMatchDay(), day);
    ClickButton(CFixtureScreen::kLeftDate);
    EXPECT_EQ(fixtures->GetDate().GetMatchDay(), day);
    ASSERT_GT(fixtures->GetFixtureList()->GetRowCount(), 0);
    ClickRow(fixtures->GetFixtureList(), 0, true);
    auto* summary = Current<CInfoScreen>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(g_nCurrentScreen, CInfoScreen::kSummaryPage);
    ASSERT_NE(summary->GetSummaryFixture(), nullptr);
    EXPECT_TRUE(summary->GetSummaryFixture()->HasBeenPrepared()) << "a played match";

    ASSERT_NE(Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kHubPage), nullptr);
    HubButton(CFixtureScreen::kCupSchedule);
    auto* cups = Current<CFixtureScreen>();
    ASSERT_NE(cups, nullptr);
    ASSERT_EQ(cups->GetPage(), CFixtureScreen::kCupSchedulePage);
    ASSERT_TRUE(Select(cup));
    EXPECT_EQ(cups->GetCup(), cup);
    EXPECT_EQ(cups->GetHeading()->GetText(), std::string(cup->m_Name));
    // The first round's row: its fixtures, stepped through to the end.
    int row = -1;
    for (int r = 0; r < cups->GetFixtureList()->GetRowCount() && row < 0; ++r)
        if (static_cast<intptr_t>(cups->GetFixtureList()->GetItemData2(r)) == 0) row = r;
    ASSERT_GE(row, 0);
    ClickRow(cups->GetFixtureList(), row, true);
    auto* ties = Current<CFixtureScreen>();
    ASSERT_NE(ties, nullptr);
    ASSERT_EQ(ties->GetPage(), CFixtureScreen::kCupFixturesPage);
    EXPECT_EQ(ties->GetCup(), cup);
    const int start = ties->GetRoundPosition();
    ASSERT_GE(start, 0);
    int steps = 0;
    while (ties->GetRightButton()->IsVisible() && steps++ < 40) ClickButton(CFixtureScreen::kRightDate);
    EXPECT_EQ(ties->GetRoundPosition(), static_cast<int>(ties->GetRoundDates().size()) - 1);
    while (ties->GetRoundPosition() > start) ClickButton(CFixtureScreen::kLeftDate);
    ASSERT_GT(ties->GetFixtureList()->GetRowCount(), 0);
    ClickRow(ties->GetFixtureList(), 0, true);
    summary = Current<CInfoScreen>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetSummaryCup(), cup);
    ASSERT_NE(summary->GetSummaryFixture(), nullptr);
    EXPECT_TRUE(summary->GetSummaryFixture()->HasBeenPrepared()) << "a played tie";
}

// 3. The tables: league table, current form, a cup group when one has been
// played, scorers, gates, manager ratings; the league table printed.
TEST_F(FixturesEndToEnd, Step3TablesStatisticsAndThePrintedLeagueTable) {
    RunDays(45);
    auto* table = Open<CStatsScreen>(PageClass::Stats, CStatsScreen::kLeagueTablePage);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(table->GetStatsList()->GetRowCount(), static_cast<int>(top->GetClubCount()));
    ClickButton(CStatsScreen::kCurrentForm);
    EXPECT_EQ(CStatsScreen::FormMode(), 1);
    EXPECT_EQ(table->GetStatsList()->GetRowCount(), static_cast<int>(top->GetClubCount()));
    ClickButton(CStatsScreen::kLeagueTable);
    EXPECT_EQ(CStatsScreen::FormMode(), 0);
    if (!table->GetGroupEntries().empty()) {
        const CStatsScreen::GroupEntry entry = table->GetGroupEntries().front();
        ASSERT_TRUE(Select(entry.round, 0));
        EXPECT_TRUE(table->ShowsCupGroup());
        EXPECT_GT(table->GetStatsList()->GetRowCount(), 0);
        ASSERT_TRUE(Select(top));
    }
    for (int screen : {CStatsScreen::kScorersPage, CStatsScreen::kGatesPage, CStatsScreen::kManagerRatingsPage}) {
        SCOPED_TRACE(screen);
        auto* page = Open<CStatsScreen>(PageClass::Stats, screen);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Select(top));
        EXPECT_GT(page->GetStatsList()->GetRowCount(), 0);
        EXPECT_EQ(page->GetStatsList()->m_nRowLimit, CStatsScreen::kTopRows) << "the top fifty shown";
    }
    ASSERT_NE(Open<CStatsScreen>(PageClass::Stats, CStatsScreen::kLeagueTablePage), nullptr);
    ASSERT_TRUE(Select(top));
    const std::filesystem::path docs = testenv::TestFolder() / "fixtures-print-docs";
    std::filesystem::remove_all(docs);
    ::setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    // Ctrl+P, as a player prints the page on display.
    backend->KeyDown(platform::win::VK_CONTROL, 10);
    backend->Key('P', 10);
    backend->KeyUp(platform::win::VK_CONTROL, 10);
    testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    int pngs = 0;
    std::filesystem::path printed;
    if (std::filesystem::exists(docs))
        for (const auto& e : std::filesystem::recursive_directory_iterator(docs))
            if (e.path().extension() == ".png") {
                ++pngs;
                printed = e.path();
            }
    EXPECT_EQ(pngs, 1) << "the league table printed into a picture";
    // No dialog came up: the status bar says where the page went.
    const std::string said = app->GetMainFrame()->GetStatusBar().GetPaneText(0);
    EXPECT_TRUE(said == platform::FormatMessageId(CBrixholmView::kPrintedText, {printed.string()}) ||
                said == platform::FormatMessageId(CBrixholmView::kPrintSpooledText, {printed.string()}))
        << said;
}

// 5. The manager hub and its advice, manager of the month, honours and the
// profile in both tabs.
TEST_F(FixturesEndToEnd, Step5TheManagerHubMonthHonoursAndProfile) {
    RunDays(45);
    auto* hub = Open<CManagerScreen>(PageClass::Manager, CManagerScreen::kHubPage);
    ASSERT_NE(hub, nullptr);
    CListControl* staff = hub->GetStaffList();
    ASSERT_NE(staff, nullptr);
    ASSERT_GT(staff->GetRowCount(), 0);
    auto* adviser = reinterpret_cast<CEmployee*>(staff->GetItemData(0));
    ASSERT_NE(adviser, nullptr);
    ClickRow(staff, 0);
    EXPECT_FALSE(hub->GetAdvisorLines().empty()) << "every adviser says something";
    auto* month = Open<CManagerScreen>(PageClass::Manager, CManagerScreen::kMonthPage);
    ASSERT_NE(month, nullptr);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(g_nCurrentScreen, CManagerScreen::kMonthPage);
    ASSERT_NE(month->GetPageList(), nullptr);
    auto* honours = Open<CManagerScreen>(PageClass::Manager, CManagerScreen::kHonoursPage);
    ASSERT_NE(honours, nullptr);
    EXPECT_EQ(g_nCurrentScreen, CManagerScreen::kHonoursPage);
    auto* profile = Open<CManProfScreen>(PageClass::ManProf, CManProfScreen::kPage);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetMode(), CManProfScreen::kGraphMode);
    ASSERT_TRUE(profile->ClickTabs(301, 250));
    EXPECT_EQ(profile->GetMode(), CManProfScreen::kFinancesMode);
    ASSERT_TRUE(profile->ClickTabs(100, 250));
    EXPECT_EQ(profile->GetMode(), CManProfScreen::kGraphMode);
}

// 6. Manager Vacancies: a club approached, its offer raised and accepted;
// then, his contract running out, the board's renewal through the page.
TEST_F(FixturesEndToEnd, Step6AJobTakenAndTheContractRenewed) {
    CManager& him = *W().GetCurrentManager();
    him.m_Rating = 100;
    him.Person().SetWeeksAtClub(30);
    User().SetTransferFlag(1);
    CDivision* second = England().GetDivision(1);
    CClub* target = nullptr;
    for (int n = 0; !target; ++n) {
        CClub* c = ComputerClub(1, n);
        if (!c) break;
        if (c->GetTablePosition() >= static_cast<int>(second->GetClubCount()) / 4) target = c;
    }
    ASSERT_NE(target, nullptr);
    CClub* old = club;
    auto* page = Open<CManagerScreen>(PageClass::Manager, CManagerScreen::kVacanciesPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Select(target));
    ClickControl(page->GetVacancyButton(CManagerScreen::kApproach));
    ASSERT_TRUE(page->IsOfferMade()) << "the board's first offer";
    const double first = page->GetLastOffer();
    SeedNoWithdrawal();
    page->GetSalaryField().SetBaseValue(page->GetLastOffer(), false);
    page->GetLengthField().SetValue(target->GetManagerYears(), false);
    ClickControl(page->GetVacancyButton(CManagerScreen::kApproach));
    ASSERT_TRUE(page->IsOfferMade()) << "the board raised its offer";
    EXPECT_GE(page->GetLastOffer(), first);
    EXPECT_EQ(page->GetContractText()->GetText().rfind("After further talks", 0), 0u);
    ClickControl(page->GetVacancyButton(CManagerScreen::kAccept));
    EXPECT_EQ(User().GetClub(), target);
    EXPECT_LT(old->GetManager(), 0) << "his old club is vacant";
    CTreeNode* oldNode = manager->FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(old), 0);
    CTreeNode* newNode = manager->FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(target), 0);
    ASSERT_NE(oldNode, nullptr);
    ASSERT_NE(newNode, nullptr);
    EXPECT_EQ(oldNode->colour, 0xFFFFFFu);
    EXPECT_EQ(newNode->colour, platform::gfx::RGB(255, 255, 0));

    // His contract runs out: the board's renewal waits on the page, is
    // accepted and ended through "Exit Screen".
    bool onPage = false;
    std::string title;  // the renewal's offer text
    answerBox = [&] {
        auto* box = dynamic_cast<CUserMessageBoxDlg*>(platform::win::Ui::Get().GetActiveWindow());
        if (box || onPage) {
            backend->Key(platform::win::VK_RETURN, 10);
        } else {
            onPage = true;
            backend->Call([&] {
                auto* renewal = Current<CManagerScreen>();
                if (!renewal) return;
                if (CXStatic* text = renewal->GetContractText()) title = text->GetText();
                CXButton* accept = renewal->GetVacancyButton(CManagerScreen::kAccept);
                if (!accept) return;
                const platform::win::Rect r = accept->WindowRect();
                const platform::win::Point at = app->GetMainFrame()->ScreenToClient(
                    renewal->ClientToScreen(platform::win::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
                backend->Click(at, platform::win::MouseButton::Left, 10);
                // The same button, now "Exit Screen", past the double-click time.
                backend->Click(at, platform::win::MouseButton::Left, 700);
            });
        }
        backend->OnModalShown(answerBox);
    };
    him.Person().SetContractYears(0);
    target->OfferNewContractToHuman();
    Drain();
    EXPECT_TRUE(onPage);
    EXPECT_EQ(title.rfind("Based on your past performance the board at " + target->GetName(), 0), 0u) << title;
    EXPECT_EQ(target->GetManager(), User().GetManagerIndex()) << "he stays";
    EXPECT_GT(him.Person().GetContractYears(), 0) << "on a new contract";
}

// 7. The discipline section: hub, club discipline, player discipline,
// referee tables and a referee's information.
TEST_F(FixturesEndToEnd, Step7TheDisciplineSection) {
    // Weeks of league matches; not so many that the board has sacked a
    // manager whose every box says yes to every bid (day 58 in this world).
    RunDays(45);
    ASSERT_TRUE(User().IsEmployed()) << "Player Discipline needs a manager in work";
    const struct {
        uint32_t button;
        int screen;
    } pages[] = {
        {CDisciplineScreen::kClubDiscipline, CDisciplineScreen::kClubPage},
        {CDisciplineScreen::kPlayerDiscipline, CDisciplineScreen::kPlayerPage},
        {CDisciplineScreen::kRefereeTables, CDisciplineScreen::kRefereePage},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.screen);
        ASSERT_NE(Open<CDisciplineScreen>(PageClass::Discipline, CDisciplineScreen::kHubPage), nullptr);
        HubButton(p.button);
        auto* page = Current<CDisciplineScreen>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(g_nCurrentScreen, p.screen);
        ASSERT_TRUE(Select(top));
        ASSERT_NE(page->GetDisciplineList(), nullptr);
        EXPECT_GT(page->GetDisciplineList()->GetRowCount(), 0) << "after weeks of league matches";
    }
    // The hub has no button of its own for it: the menus' command opens it.
    Command(static_cast<uint32_t>(CScreenManager::GetCommandForScreen(CDisciplineScreen::kRefereeInfoPage)));
    EXPECT_EQ(g_nCurrentScreen, CDisciplineScreen::kRefereeInfoPage);
}

}  // namespace
}  // namespace competitionstest
