// The finance section: the hub (103) with its two directors, Payroll (7),
// Manager Funding (21), Accounts (25) and the Job Centre (38).
#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "screens/club/club_fixture.h"
#include "screens/club/financescreen.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/list_header.h"
#include "support/ui_loop.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xmessages.h"

namespace clubpagetest {
namespace {

class FinancePages : public ClubPages {
protected:
    // Returns the opened page cast to CFinanceScreen, so tests assert it is not null before using
    // it.
    CFinanceScreen* Open(int screen) { return OpenAs<CFinanceScreen>(screen); }
    // The dynamic_cast yields null whenever the current page is not a CFinanceScreen, so after a
    // button navigates elsewhere this reads null rather than a wrong pointer.
    CFinanceScreen* Page() { return dynamic_cast<CFinanceScreen*>(manager.GetCurrentPage()); }
    // Expected strings come from the same message table and formatter the page uses, so the tests
    // compare against formatted ids rather than copied wording.
    static std::string Text(unsigned id, std::initializer_list<platform::MsgArg> args = {}) {
        return platform::FormatMessageId(id, args);
    }
    // Reads the given column for every row, top to bottom; an empty list gives an empty vector.
    static std::vector<std::string> Column(CListControl& list, int column) {
        std::vector<std::string> out;
        for (int r = 0; r < list.GetRowCount(); ++r) out.push_back(list.GetItemText(r, column));
        return out;
    }
    // The wage is set as given, with fractions; payroll rows later show it truncated, so 812.75
    // appears as 812.
    CEmployee* HireWith(uint8_t kind, const std::string& name, double wage, uint8_t years) {
        CEmployee* e = Hire(kind, name);
        e->Person().SetWeeklyWage(wage);
        e->Person().SetContractYears(years);
        return e;
    }
    // Dereferences the club's country without a check, so every test here needs a club that has a
    // country.
    CCountry& Country() { return *Club().GetCountry(); }
    // The new offer is read back as the market's last entry, which holds only while
    // AddAvailableEmployee appends at the end of the staff market.
    CAvailableEmployee* Offer(uint8_t kind, const std::string& surname, uint8_t ability) {
        CBasicEmployee e;
        e.m_JobKind = kind;
        e.m_Ability = ability;
        e.Person().Set("K", surname, 50, 1);
        Country().AddAvailableEmployee(e);
        return Country().GetAvailableEmployee(Country().GetStaffMarket()->GetSize() - 1);
    }
    // A missing button counts as not greyed, so a test expecting a greyed button also fails when
    // the button is absent.
    bool Greyed(uint32_t id) { return Page()->FindButton(id) && Page()->FindButton(id)->IsGreyed(); }
    // Every row's text of column 0, and beside it the heading it stands
    // under (the last row above it for which `heads` holds).
    template <typename Heads>
    static std::vector<std::pair<std::string, std::string>> Sections(CListControl& list, Heads heads) {
        // Rows above the first heading pair with an empty heading, and a heading row pairs with
        // itself; for rows H1, a, H2, b the result is (H1,H1), (H1,a), (H2,H2), (H2,b).
        std::vector<std::pair<std::string, std::string>> out;
        std::string under;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            if (heads(r)) under = list.GetItemText(r, 0);
            out.emplace_back(under, list.GetItemText(r, 0));
        }
        return out;
    }
    // The amount a money text shows, its thousands' separators left out.
    static long long Amount(const std::string& t) {
        // Every digit is appended in turn, so "1,234" gives 1234 and "-1,234" gives -1234; a '-'
        // anywhere in the text makes the value negative.
        long long v = 0;
        for (char ch : t)
            if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
        return t.find('-') != std::string::npos ? -v : v;
    }
};

// --- the hub ---

TEST_F(FinancePages, TheHubBuildsItsSectionButtonsAndListsBothDirectors) {
    // The first director hired is the one expected later as the page's default advisor.
    CEmployee* financial = Hire(9, "Ledger");
    Hire(10, "Sponsor");
    CFinanceScreen* page = Open(103);
    ASSERT_NE(page, nullptr);
    // Command ids in left-to-right order; each button is 84 pixels wide on a 98-pixel step, so the
    // x positions are 23, 121, 219, 317 and 415.
    const uint32_t ids[] = {23322, 23323, 23320, 23325, 23321};
    ASSERT_EQ(page->GetButtonCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->GetButton(i).Id(), ids[i]);
        EXPECT_EQ(page->GetButton(i).WindowRect(), Rect::XYWH(23 + 98 * i, 378, 84, 84));
        EXPECT_EQ(page->GetButton(i).GetFrameCount(), 8) << "every frame of the finance hub's button loads";
    }
    ASSERT_NE(page->GetStaffList(), nullptr);
    // One row for each of the two directors hired above.
    EXPECT_EQ(page->GetStaffList()->GetRowCount(), 2);
    EXPECT_EQ(page->GetAdvisor(), financial);
    // Labels are found by their position; (30, 22) holds the page title.
    EXPECT_EQ(page->FindLabel(30, 22)->GetText(), "Financial Screens");
    Save("finance-hub");
}

TEST_F(FinancePages, TheFinancialDirectorsWelcomeStandsAloneElseTheMoneysStateSpeaks) {
    CEmployee* financial = Hire(9, "Ledger");
    // With message 117 in the user's inbox, the financial director's lines are that single text.
    User().AddMessage(117, "", "", "", -1);
    CFinanceScreen* page = Open(103);
    page->SelectAdvisor(financial);
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{Text(33149)});
    // After message 198 is added, reselecting gives only the other text, so SelectAdvisor rebuilds
    // the lines on each call instead of adding to them.
    User().AddMessage(198, "", "", "", -1);
    page->SelectAdvisor(financial);
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{Text(33296)});
}

TEST_F(FinancePages, TheCommercialDirectorAwayIsStoredOnceAndShownAgain) {
    CEmployee* commercial = Hire(10, "Sponsor");
    CFinanceScreen* page = Open(103);
    page->SelectAdvisor(commercial);
    ASSERT_EQ(page->GetAdvisorLines().size(), 1u);
    EXPECT_EQ(page->GetAdvisorLines()[0], "The Commercial Director is away at the moment visiting potential sponsors.");
    // The first selection stores message 250 in the inbox; the check after the second selection
    // shows that repeating it adds nothing.
    EXPECT_EQ(InboxCount(250), 1);
    page->SelectAdvisor(commercial);
    EXPECT_EQ(page->GetAdvisorLines().size(), 1u);
    EXPECT_EQ(InboxCount(250), 1) << "a second visit stores no second message";
}

TEST_F(FinancePages, TheCommercialDirectorSpeaksOnceOfEachCodeInTheWordsOfTheClubsLevel) {
    CEmployee* commercial = Hire(10, "Sponsor");
    // Two message codes carrying a cup name as their argument, each expected to give one advisor
    // line.
    User().AddMessage(13, "League Cup", "", "", -1);
    User().AddMessage(15, "League Cup", "", "", -1);
    CFinanceScreen* page = Open(103);
    ASSERT_FALSE(Club().GetDivision()->IsTopDivision());
    page->SelectAdvisor(commercial);
    EXPECT_EQ(page->GetAdvisorLines(),
              (std::vector<std::string>{Text(34431, {"League Cup"}), Text(33158, {"League Cup"})}))
        << "one line per message, the lower level's words in place of the top's";

    // After this call the club's division reports itself as the top one, which the next assertion
    // confirms before the director is selected again.
    world.GetCountry(1)->AddDivision(0);
    ASSERT_TRUE(Club().GetDivision()->IsTopDivision());
    page->SelectAdvisor(commercial);
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{Text(34423, {"League Cup"})})
        << "a top club's director has nothing to say of code 15";
}

TEST_F(FinancePages, OutOfWorkTheSectionButtonsOpenNothing) {
    CFinanceScreen* page = Open(103);
    // The user is sacked after the hub is already open, so the buttons are pressed on a live page.
    SackUser();
    for (uint32_t id : {23322u, 23323u, 23320u, 23325u, 23321u}) {
        page->OpenSection(id);
        // Drain processes the queued messages, so any navigation a button caused would already
        // show in the current page.
        Drain();
        EXPECT_EQ(manager.GetCurrentPage(), page) << id;
    }
}

TEST_F(FinancePages, TheSectionButtonsOpenTheirPages) {
    // Command-to-screen pairs; the hub is reopened on each pass because the previous case left it.
    const std::pair<uint32_t, int> cases[] = {{23322, 7}, {23323, 21}, {23320, 38}, {23325, 25}};
    for (auto [command, screen] : cases) {
        Open(103)->OpenSection(command);
        Drain();
        ASSERT_NE(Page(), nullptr) << command;
        EXPECT_EQ(Page()->GetPage(), screen);
    }
}

// --- Payroll ---

TEST_F(FinancePages, PayrollListsItsSectionsAndSeasonMoneyIsFiftyTwoTruncatedWeeks) {
    HireWith(0, "Whistler", 812.75, 2);
    const std::pair<int, const char*> signings[] = {{CSoccerPlayer::kGoalkeeper, "Safehands"},
                                                    {CSoccerPlayer::kDefender, "Stopper"},
                                                    {CSoccerPlayer::kAttacker, "Finisher"}};
    for (const auto& [position, surname] : signings) {
        // Each player joins at a weekly wage of 640; the squad add must succeed, or the payroll
        // would show fewer rows.
        const uint16_t id = AddPlayer(position, 640.0);
        world.GetPlayer(id)->Person().SetSurname(surname);
        ASSERT_TRUE(Club().AddPlayerToSquad(id));
    }
    CFinanceScreen* page = Open(7);
    ASSERT_NE(page, nullptr);
    CListControl& list = *page->GetPageList(0);
    const auto names = Column(list, 0);
    // The heading text is formatted with the count 1 and must appear somewhere in column 0.
    const std::string heading = Text(53316, {1});
    ASSERT_NE(std::find(names.begin(), names.end(), heading), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Manager") != names.end(), Club().HasManager());
    // rfind with position 0 is a starts-with test: exactly one row begins with "Youths" when the
    // club has youths, and none otherwise.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& s) { return s.rfind("Youths", 0) == 0; }),
              Club().Youths().GetSize() > 0 ? 1 : 0)
        << "a club without youths shows no youths section";
    // The coach's row is found by column 1 or by his surname in column 0; the last match wins.
    int row = -1;
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (list.GetItemText(r, 1) == std::string("Coach") || names[size_t(r)].find("Whistler") != std::string::npos)
            row = r;
    ASSERT_GE(row, 0);
    // GetItemData2 carries each row's kind, which later checks use to tell headings from people.
    EXPECT_EQ(list.GetItemData2(row), CFinanceScreen::kRowEmployee);
    EXPECT_EQ(list.GetItemText(row, 3), Club().FormatMoney(812));
    // In every heading row, all columns after the first must be empty.
    for (int r = 0; r < list.GetRowCount(); ++r) {
        if (list.GetItemData2(r) != CFinanceScreen::kRowHeading) continue;
        for (int c = 1; c < list.GetColumnCount(); ++c)
            EXPECT_EQ(std::string(list.GetItemText(r, c)), "") << "a heading stands alone in its row";
    }
    EXPECT_TRUE(Greyed(29009)) << "the weekly view's own button is inactive";
    EXPECT_FALSE(Greyed(21714));
    Save("finance-payroll");

    // The scroll position is set before switching views, to show that SetSeasonView keeps it.
    list.SetTopRow(3);
    page->SetSeasonView(1);
    // The season figure is the truncated weekly wage times 52: 812 × 52 = 42224, not 812.75 × 52 =
    // 42263.
    EXPECT_EQ(list.GetItemText(row, 3), Club().FormatMoney(812 * 52));
    EXPECT_EQ(list.GetTopRow(), 3) << "the list keeps its place across the views";
    EXPECT_TRUE(Greyed(21714));
    EXPECT_EQ(page->FindLabel(30, 22)->GetText(), "Payroll Season");
    page->SetSeasonView(0);
    EXPECT_EQ(list.GetTopRow(), 3);
}

// Pressing "Wage" sorts each section of the payroll by itself: the green
// headings stand where the page put them, each over its own men, whose
// wages run down, then up at the second press.
TEST_F(FinancePages, PayrollHeadingsStayOverTheirSectionsWhenAColumnIsPressed) {
    // Three staff and three midfielders, with wages far enough apart that any misordering shows.
    HireWith(0, "Whistler", 812.75, 2);
    HireWith(1, "Bandage", 2400, 1);
    HireWith(2, "Spyglass", 150, 1);
    const std::pair<const char*, double> men[] = {{"Cheap", 90}, {"Dear", 5000}, {"Middling", 700}};
    for (const auto& [surname, wage] : men) {
        const uint16_t id = AddPlayer(CSoccerPlayer::kMidfielder, wage);
        world.GetPlayer(id)->Person().SetSurname(surname);
        ASSERT_TRUE(Club().AddPlayerToSquad(id));
    }
    CFinanceScreen* page = Open(7);
    ASSERT_NE(page, nullptr);
    CListControl& list = *page->GetPageList(0);
    // Heading rows are told apart by their row kind, not by their text.
    auto heading = [&](int r) { return list.GetItemData2(r) == CFinanceScreen::kRowHeading; };
    std::vector<std::pair<int, std::string>> headings;
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (heading(r)) headings.emplace_back(r, list.GetItemText(r, 0));
    ASSERT_GE(headings.size(), 2u);
    // Sorting the pairs removes row order but keeps each row's heading, so an equal vector after a
    // press means no one changed section.
    auto before = Sections(list, heading);
    std::sort(before.begin(), before.end());
    // The wage column index is checked against its header before it is pressed.
    const int wage = 3;
    ASSERT_STREQ(list.GetColumnHeader(wage), "Wage");
    // The same column is pressed twice: first descending, then ascending.
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "first press" : "second press");
        PressHeading(list, wage);
        // Each heading keeps its exact row index, not just its section.
        for (const auto& [row, text] : headings) EXPECT_EQ(list.GetItemText(row, 0), text) << "row " << row;
        auto after = Sections(list, heading);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "every man under his own section's heading";
        // Pairs that touch a heading are skipped, so only neighbours inside one section are
        // compared; 5000, 700, 90 passes going down.
        for (int r = 1; r < list.GetRowCount(); ++r) {
            if (heading(r) || heading(r - 1)) continue;
            const long long a = Amount(list.GetItemText(r - 1, wage)), b = Amount(list.GetItemText(r, wage));
            EXPECT_TRUE(down ? a >= b : a <= b) << list.GetItemText(r - 1, 0) << " then " << list.GetItemText(r, 0);
        }
    }
}

TEST_F(FinancePages, PayrollWithoutAManagerHasNoManagerSection) {
    // With no manager, the page should build no manager section at all.
    Club().ClearManager();
    ASSERT_FALSE(Club().HasManager());
    CFinanceScreen* page = Open(7);
    const auto names = Column(*page->GetPageList(0), 0);
    EXPECT_EQ(std::find(names.begin(), names.end(), "Manager"), names.end());
    // The first row is the players' heading, formatted with the squad size.
    EXPECT_EQ(names.front(), Text(53317, {static_cast<int>(Club().GetSquadSize())})) << "the players come first";
}

// --- Manager Funding ---

class FundingPage : public FinancePages {
protected:
    // Every funding test starts on the open funding page; a failed ASSERT here stops the test
    // before its body runs.
    void SetUp() override {
        FinancePages::SetUp();
        page = Open(21);
        ASSERT_NE(page, nullptr);
    }
    // Sets the amount, falling back to thousands when the field refuses the raw value; for
    // example, 50000 becomes 50. The spin notice lets the page take up the value before the
    // request is made.
    void Ask(double amount) {
        // The field shows thousands where the currency abbreviates.
        CXSpinedit& field = page->GetAmountField();
        field.SetValue(amount, false);
        if (field.GetValue() != amount) field.SetValue(amount / 1000, false);
        page->Send(kMsgSpinStepped, reinterpret_cast<uintptr_t>(&field), 0);  // as the arrows tell the page
        page->RequestFunds();
    }
    CFinanceScreen* page = nullptr;
};

TEST_F(FundingPage, ASmallRequestIsRefusedWithoutTouchingTheWeeks) {
    // A request this small is refused with its own text, and neither the request week nor the
    // granted week is recorded.
    Ask(Country().ToLocalMoney(5000));
    EXPECT_EQ(page->GetFundingLines(), std::vector<std::string>{Text(53320)});
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), CClub::kNoRequest);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), CClub::kNoRequest);
}

TEST_F(FundingPage, AFirstRequestIsHeardWhateverTheDrawAndASecondThatWeekSurprisesTheBoard) {
    // The current week is captured so the granted week can be checked against it.
    const int week = world.GetWeek();
    {
        // The lowest draw: a penalty of any size would refuse it.
        platform::ScopedRandomScript draws({0, 0, 0, 0, 0, 0});
        Ask(Country().ToLocalMoney(50000));
    }
    ASSERT_EQ(page->GetFundingLines().size(), 1u);
    EXPECT_NE(page->GetFundingLines()[0], Text(32916)) << "no hearing yet this season costs nothing";
    // A heard request records the current week as the granted week.
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), week);
    // Both labels must match the club's freshly formatted transfer budget and bank balance after
    // the request.
    EXPECT_EQ(page->FindLabel(267, 119)->GetText(), Club().FormatTransferBudget());
    EXPECT_EQ(page->FindLabel(267, 147)->GetText(), Club().FormatBankBalance());

    {
        // The highest draws, yet a second request in the same week still gets the "so soon" text:
        // the draw does not decide this case.
        platform::ScopedRandomScript draws({32767, 32767, 32767});
        Ask(Country().ToLocalMoney(50000));
    }
    // Funding lines accumulate across requests, so the second answer is the second line.
    ASSERT_EQ(page->GetFundingLines().size(), 2u);
    EXPECT_EQ(page->GetFundingLines()[1], Text(32916));
    Save("finance-funding");
}

// An approval: the board's words reach the panel and the page shows the
// larger funds at once.
TEST_F(FundingPage, AnApprovedRequestRaisesTheApprovedFundsOnThePage) {
    // The budget label and value are captured before the request for comparison after it.
    const std::string before = page->FindLabel(267, 119)->GetText();
    const double budget = Club().GetTransferBudget();
    {
        platform::ScopedRandomScript draws({32767, 32767});  // heard, and the board agrees
        Ask(Country().ToLocalMoney(50000));
    }
    ASSERT_EQ(page->GetFundingLines(), std::vector<std::string>{Text(32924)});
    // The approval raises the club's transfer budget, and the label shows the new formatted value,
    // which differs from the old one.
    EXPECT_GT(Club().GetTransferBudget(), budget);
    EXPECT_EQ(page->FindLabel(267, 119)->GetText(), Club().FormatTransferBudget());
    EXPECT_NE(page->FindLabel(267, 119)->GetText(), before);
    Save("finance-funding-approved");
}

// A year on, in the same week of the next season, the board hears the
// manager again: the new season forgot last season's request.
TEST_F(FundingPage, ARequestInTheSameWeekOfTheNextSeasonIsHeard) {
    const int week = world.GetWeek();
    // Both weeks are set to the current week before the season turns, so only StartNewSeason can
    // make the request count as unheard.
    Club().SetLastFundsRequestWeek(week);
    Club().SetLastGrantedRequestWeek(week);
    Club().StartNewSeason();
    {
        platform::ScopedRandomScript draws({0, 0, 0, 0, 0, 0});  // any penalty would refuse it
        Ask(Country().ToLocalMoney(50000));
    }
    ASSERT_EQ(page->GetFundingLines().size(), 1u);
    EXPECT_NE(page->GetFundingLines()[0], Text(32916)) << "not \"so soon\"";
    // The granted week is written again, with the same week number as before.
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), week) << "heard";
}

TEST_F(FundingPage, TheWeeksGapChoosesThePenaltyAndItsWords) {
    const int week = world.GetWeek();
    // Gaps of up to 3 are subtracted from the week, so the week must be at least 3 for week - gap
    // to stay non-negative.
    if (week < 3) GTEST_SKIP() << "the world starts too early in its season";
    struct Case {
        int gap;
        unsigned text;
    };
    // Each gap since the last granted week selects its own refusal text.
    for (Case c : {Case{1, 32917}, Case{2, 32918}, Case{3, 32919}}) {
        // The request week is cleared on each pass, so only the granted week's gap decides the
        // answer.
        Club().SetLastFundsRequestWeek(CClub::kNoRequest);
        Club().SetLastGrantedRequestWeek(week - c.gap);
        // Lines accumulate across cases, so the count is taken before each request and the new
        // line is read from the back.
        const size_t before = page->GetFundingLines().size();
        {
            platform::ScopedRandomScript draws({0});  // a draw of 0 falls to every penalty
            Ask(Country().ToLocalMoney(50000));
        }
        ASSERT_EQ(page->GetFundingLines().size(), before + 1);
        EXPECT_EQ(page->GetFundingLines().back(), Text(c.text)) << "gap " << c.gap;
        EXPECT_EQ(Club().GetLastGrantedRequestWeek(), week - c.gap) << "a refusal is no hearing";
    }
}

TEST_F(FundingPage, RequestIsActiveOnlyAboveNothing) {
    // The request button stays greyed while the amount is zero; a stepped value of 1000 enables
    // it.
    EXPECT_TRUE(Greyed(32911));
    page->GetAmountField().SetValue(1000, false);
    page->Send(kMsgSpinStepped, reinterpret_cast<uintptr_t>(&page->GetAmountField()), 0);
    EXPECT_FALSE(Greyed(32911));
    page->GetAmountField().SetValue(0, false);
    // A typed zero greys the button again, so both the stepped and typed notices update it.
    page->Send(kMsgSpinTyped, reinterpret_cast<uintptr_t>(&page->GetAmountField()), 0);
    EXPECT_TRUE(Greyed(32911));
}

// --- Accounts ---

TEST_F(FinancePages, AccountsShowTheWeekOrTheSeasonOfTheClubsBooks) {
    ASSERT_NE(Club().GetAccounts(), nullptr);
    // 12000 goes in, the week is reset, then 3000 goes in: the week shows 3000 and the season
    // shows 15000, so ResetWeek clears only the week's figures.
    Club().GetAccounts()->AddToItem(kGateReceipts, 12000);
    Club().GetAccounts()->ResetWeek();
    Club().GetAccounts()->AddToItem(kGateReceipts, 3000);
    CFinanceScreen* page = Open(25);
    ASSERT_NE(page, nullptr);
    CListControl& list = *page->GetPageList(0);
    // The row name is built from the category name the same way the page builds it.
    const std::string gate = CAccountsItemList::StatementName(CAccountsItemList::GetCategoryName(kGateReceipts));
    auto gateIncome = [&] {
        for (int r = 0; r < list.GetRowCount(); ++r)
            if (list.GetItemText(r, 0) == gate) return std::string(list.GetItemText(r, 1));
        // A visible placeholder, so a missing row fails with a clear value instead of matching an
        // empty one.
        return std::string("missing");
    };
    EXPECT_EQ(gateIncome(), Club().FormatMoney(3000));
    EXPECT_TRUE(Greyed(29009));
    // rfind with position 0 checks that the label starts with the given words.
    EXPECT_EQ(page->FindLabel(30, 61)->GetText().rfind("Week Ending - ", 0), 0u);
    EXPECT_EQ(page->FindLabel(145, 374)->GetText(), Club().FormatBankBalance());
    EXPECT_EQ(page->FindLabel(452, 374)->GetText(), Club().FormatLoan());
    // The loan's caption names it in full and ends before its value.
    CXStatic* loan = page->FindLabel(299, 374);
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->GetText(), "Loan Outstanding :");
    // The label's own window must hold the words, or they are cut on screen.
    EXPECT_LE(loan->GetTextExtent().cx, loan->WindowRect().Width());
    // The caption's right edge must not pass the left edge of the loan's value label.
    EXPECT_LE(loan->WindowRect().right, page->FindLabel(452, 374)->WindowRect().left);
    page->SetSeasonView(1);
    EXPECT_EQ(gateIncome(), Club().FormatMoney(15000));
    // In the season view, the other view button is greyed and the weekly one is active again.
    EXPECT_TRUE(Greyed(29008));
    EXPECT_FALSE(Greyed(29009));
    Save("finance-accounts");
}

// The accounts' totals and the blank lines between the sections stay put
// when the player presses a heading: the items sort within their section.
TEST_F(FinancePages, AccountsTotalsAndBlankLinesStayPutWhenAColumnIsPressed) {
    ASSERT_NE(Club().GetAccounts(), nullptr);
    Club().GetAccounts()->AddToItem(kGateReceipts, 3000);
    Club().GetAccounts()->AddToItem(kPlayerWages, 2500);
    CFinanceScreen* page = Open(25);
    ASSERT_NE(page, nullptr);
    CListControl& list = *page->GetPageList(0);
    // The three total rows are named by statement names built from these ids.
    const std::string totals[] = {CAccountsItemList::StatementName(483), CAccountsItemList::StatementName(484),
                                  CAccountsItemList::StatementName(401)};
    auto standing = [&](int r) {
        const std::string name = list.GetItemText(r, 0);
        // Rows with empty names are the blank lines, and they stand still along with the totals.
        return name.empty() || std::find(std::begin(totals), std::end(totals), name) != std::end(totals);
    };
    std::vector<std::pair<int, std::string>> fixed;
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (standing(r)) fixed.emplace_back(r, std::string(list.GetItemText(r, 0)) + "|" + list.GetItemText(r, 1));
    // Each fixed row is keyed by its index plus its first two columns, so a moved total or a
    // changed figure both fail.
    ASSERT_EQ(fixed.size(), 5u) << "three totals and two blank lines";
    // An item's section: the total that closes it.
    auto closedBy = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        std::vector<std::string> open;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            if (!standing(r)) {
                open.push_back(list.GetItemText(r, 0));
                continue;
            }
            for (const std::string& item : open) out.emplace_back(list.GetItemText(r, 0), item);
            open.clear();
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto sections = closedBy();
    // Each column is pressed twice, and the presses build on the previous sort, so every direction
    // is tried from a sorted start.
    for (const int col : {1, 2, 0}) {
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(testing::Message() << "column " << col << " press " << press + 1);
            PressHeading(list, col);
            for (const auto& [row, text] : fixed)
                EXPECT_EQ(std::string(list.GetItemText(row, 0)) + "|" + list.GetItemText(row, 1), text) << "row " << row;
            EXPECT_EQ(closedBy(), sections);
        }
    }
}

TEST(FinanceAccountsFill, AClubWithoutAccountsFillsNoRows) {
    // A default-constructed club has no accounts; both fills must then add nothing to the
    // recorder.
    CClub club;
    RecordingListRows rows;
    club.FillWeeklyAccounts(rows);
    club.FillSeasonAccounts(rows);
    EXPECT_TRUE(rows.Rows().empty());
}

// --- Job Centre ---

class JobCentre : public FinancePages {
protected:
    void SetUp() override {
        FinancePages::SetUp();
        // The market is emptied so that the two offers below are its only entries, at indices 0
        // and 1.
        ASSERT_NE(Country().GetStaffMarket(), nullptr);
        Country().GetStaffMarket()->RemoveAll();
        // The coach has no contract years left, while the physio has three at 400 a week; the
        // sacking tests depend on both.
        coach = HireWith(0, "Whistler", 500, 0);
        physio = HireWith(1, "Bandage", 400, 3);
        Offer(0, "Drill", 60);
        Offer(2, "Spyglass", 55);
        page = Open(38);
        ASSERT_NE(page, nullptr);
    }
    CListControl& Staff() { return *page->GetPageList(0); }
    CListControl& Market() { return *page->GetPageList(1); }
    // A click's choice: the row marked and highlighted, then the page told.
    void Select(CListControl& list, int row) {
        list.ClearSelected();
        list.AddSelected(row);
        list.SetSelection(row);
        page->OnListClick(&list, row, 0);
    }
    // The first selected row, or -1 when nothing is selected.
    static int Chosen(const CListControl& list) { return list.GetSelectedCount() ? list.GetSelected(0) : -1; }
    // The first row whose column 0 contains the surname, or -1 when none does.
    int RowOf(CListControl& list, const std::string& surname) {
        for (int r = 0; r < list.GetRowCount(); ++r)
            if (std::string(list.GetItemText(r, 0)).find(surname) != std::string::npos) return r;
        return -1;
    }
    CEmployee* coach = nullptr;
    CEmployee* physio = nullptr;
    CFinanceScreen* page = nullptr;
};

TEST_F(JobCentre, EachFilterListsItsKindInBothListsAndAllListsEveryKind) {
    // Filter 5 is the starting one; its button 995 is ticked, and it is the kind the per-row check
    // below skips.
    EXPECT_EQ(page->GetStaffFilter(), 5);
    EXPECT_TRUE(page->FindButton(995)->IsTicked());
    const int allStaff = Staff().GetRowCount();
    EXPECT_GE(allStaff, 2);
    EXPECT_EQ(Market().GetRowCount(), 2);
    for (int r = 0; r < Market().GetRowCount(); ++r)
        for (int c : {4, 5}) EXPECT_EQ(std::string(Market().GetItemText(r, c)), "") << "untitled column " << c;
    for (const auto& f : CFinanceScreen::kFilters) {
        page->SetStaffFilter(f.kind);
        EXPECT_TRUE(page->FindButton(f.command)->IsTicked());
        for (CListControl* list : {&Staff(), &Market()})
            for (int r = 0; r < list->GetRowCount() && f.kind != 5; ++r)
                EXPECT_EQ(reinterpret_cast<const CBasicEmployee*>(list->GetItemData(r))->m_JobKind, f.kind);
    }
    page->SetStaffFilter(0);
    // Filter 0 leaves one row in each list: the hired coach and the offered one.
    EXPECT_EQ(Staff().GetRowCount(), 1);
    EXPECT_EQ(Market().GetRowCount(), 1);
    EXPECT_FALSE(page->FindButton(995)->IsTicked());
    Save("finance-jobcentre");
}

// A club chosen in the tree leaves the Job Centre on its filter, the button
// that shows it still ticked.
TEST_F(JobCentre, ATreeSelectionKeepsTheFilterAndItsButton) {
    page->SetStaffFilter(0);
    uint32_t coaches = 0;
    // Looks up the command of the filter whose kind is 0, so the test does not hard-code its id.
    for (const auto& f : CFinanceScreen::kFilters)
        if (f.kind == 0) coaches = f.command;
    ASSERT_NE(coaches, 0u);
    const TreeNotice item = testsupport::ClubRowNotice(PortEllis());
    // The club row notice is passed as if the tree had been clicked.
    page->OnTreeSelect(&item);
    EXPECT_EQ(page->GetStaffFilter(), 0);
    EXPECT_TRUE(page->FindButton(coaches)->IsTicked());
    EXPECT_FALSE(page->FindButton(995)->IsTicked());
    EXPECT_EQ(Market().GetRowCount(), 1) << "the market still by the filter";
}

TEST_F(JobCentre, AMarketRowAfterAStaffRowLeavesOnlyTheMarketRowAndNoSack) {
    // With nothing chosen, all three buttons are greyed.
    EXPECT_TRUE(Greyed(32909));
    EXPECT_TRUE(Greyed(768));
    EXPECT_TRUE(Greyed(334));
    Select(Staff(), 0);
    EXPECT_FALSE(Greyed(334));
    EXPECT_TRUE(Greyed(768));
    // Choosing in the market clears the staff selection, so 334 greys again while 768 and 32909
    // become active.
    Select(Market(), 0);
    EXPECT_EQ(Chosen(Staff()), -1);
    EXPECT_EQ(Chosen(Market()), 0);
    EXPECT_TRUE(Greyed(334));
    EXPECT_FALSE(Greyed(768));
    EXPECT_FALSE(Greyed(32909));
}

TEST_F(JobCentre, SackingAManWithNoContractLeftAsksNothing) {
    // The coach has zero contract years, so sacking him asks nothing, costs nothing and removes
    // him; FindIndex returns at least the size when he is absent.
    const double balance = Club().GetBankBalance();
    Select(Staff(), RowOf(Staff(), "Whistler"));
    page->SackEmployee();
    EXPECT_TRUE(port.Boxes().empty());
    EXPECT_GE(Club().Staff().FindIndex(coach), Club().Staff().GetSize()) << "he is gone";
    EXPECT_EQ(Club().GetBankBalance(), balance);
    EXPECT_EQ(RowOf(Staff(), "Whistler"), -1) << "the list is filled again";
    EXPECT_TRUE(Greyed(334));
}

TEST_F(JobCentre, TheSackQuestionNamesTheCappedMoneyAndThatIsWhatIsPaid) {
    const double balance = Club().GetBankBalance();
    // Three years remain at 400 a week, but the payoff is capped at four weeks: 4 × 400 = 1600.
    const double capped = 4 * 400.0;
    const std::string name = physio->GetName();
    // Only the address: once sacked he is gone.
    const auto* face = &physio->Person();
    // The answer is queued before the sack, so the question box is answered yes when it appears.
    port.AnswerNext(kAnswerYes);
    Select(Staff(), RowOf(Staff(), "Bandage"));
    page->SackEmployee();
    ASSERT_EQ(port.Boxes().size(), 1u);
    std::string money;
    Country().FormatMoney(money, capped);
    EXPECT_EQ(port.Boxes()[0].text, Text(425, {name, money}))
        << "years left, but at most four weeks are paid";
    EXPECT_EQ(port.Boxes()[0].person, face) << "the question shows his face";
    // The bank balance falls by exactly the capped sum named in the question.
    EXPECT_EQ(Club().GetBankBalance(), balance - capped);
}

TEST_F(JobCentre, AManWhoTurnedTheClubDownWillNotNegotiateAgain) {
    const CPopularityList& table = world.GetPopularityList();
    // The offered ability is set to one above this maximum and must fit a uint8_t, hence the check
    // below 255.
    const int high = table.GetStaffLevelMaximum(Club().GetPopularityIndex());
    ASSERT_LT(high, 255);
    // Above the club's level, and the draw says no.
    CAvailableEmployee* weak = Offer(3, "Novice", static_cast<uint8_t>(high + 1));
    // The page is refilled so the new offer appears in the market list.
    page->FillPage();
    Select(Market(), RowOf(Market(), "Novice"));
    {
        // The highest draws, with ability above the club's level, give a refusal.
        platform::ScopedRandomScript draws({32767, 32767, 32767});
        page->HireEmployee();
    }
    ASSERT_EQ(port.Boxes().size(), 1u);
    EXPECT_EQ(port.Boxes()[0].text, Text(835, {weak->GetName(), Club().GetName()}));
    EXPECT_EQ(port.Boxes()[0].person, &weak->Person()) << "every refusal shows his face";
    // The refusing man is recorded as approached, and the market selection is cleared.
    EXPECT_TRUE(Club().HasApproachedEmployee(*weak));
    EXPECT_EQ(Chosen(Market()), -1);
    Select(Market(), RowOf(Market(), "Novice"));
    // The second try scripts no draws and gets a different text naming him and the club.
    page->HireEmployee();
    ASSERT_EQ(port.Boxes().size(), 2u);
    EXPECT_EQ(port.Boxes()[1].text, Text(1169, {weak->GetName(), Club().GetName()}));
    EXPECT_EQ(port.Boxes()[1].person, &weak->Person());
}

TEST_F(JobCentre, HiringAWillingManOpensContractTalksOnHim) {
    const CPopularityList& table = world.GetPopularityList();
    const int low = table.GetStaffLevelMinimum(Club().GetPopularityIndex());
    // The ability is the club's staff minimum, but at least 1.
    CAvailableEmployee* able = Offer(3, "Mentor", static_cast<uint8_t>(std::max(low, 1)));
    page->FillPage();
    Select(Market(), RowOf(Market(), "Mentor"));
    {
        // Zero draws make the man willing.
        platform::ScopedRandomScript draws({0, 0, 0});
        page->HireEmployee();
    }
    // The hire queues a page change; Drain lets it happen before the checks.
    Drain();
    ASSERT_NE(manager.GetCurrentPage(), nullptr);
    EXPECT_EQ(g_nScreenId, 62);
    EXPECT_EQ(manager.GetCurrentPage()->GetPageFactory(), GetPageFactory(PageClass::Player));
    auto* talks = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage());
    ASSERT_NE(talks, nullptr);
    EXPECT_EQ(talks->m_pSubject, able) << "the talks are with the man chosen";
    EXPECT_EQ(talks->m_nSubjectKind, 2) << "a man of the market being hired";
}

// --- the approached staff follow the market ---

TEST_F(JobCentre, ApproachesFollowTheMarketAndAreForgottenWhenItTurnsOver) {
    // The two entries offered in SetUp; the third offer takes index 2.
    CAvailableEmployee* first = Country().GetAvailableEmployee(0);
    CAvailableEmployee* second = Country().GetAvailableEmployee(1);
    CAvailableEmployee* third = Offer(4, "Deputy", 40);
    Club().AddApproachedEmployee(*second);
    Club().AddApproachedEmployee(*third);
    // Approaches are kept as market indices, here 1 and 2.
    ASSERT_EQ(Club().ApproachedEmployees(), (std::vector<uint32_t>{1, 2}));
    // Removing index 1 moves the third man down from 2 to 1, and his approach moves with him.
    Country().RemoveAvailableEmployee(second);
    EXPECT_EQ(Club().ApproachedEmployees(), (std::vector<uint32_t>{1})) << "the man above moves down with his place";
    EXPECT_TRUE(Club().HasApproachedEmployee(*third));
    EXPECT_FALSE(Club().HasApproachedEmployee(*first)) << "another man took no one's refusal";
    // Clearing the markets also empties the club's approach list.
    Country().ClearMarkets();
    EXPECT_TRUE(Club().ApproachedEmployees().empty());
}

}  // namespace
}  // namespace clubpagetest
