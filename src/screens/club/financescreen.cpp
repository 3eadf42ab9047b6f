/*
 * One screen class serves the finance section's five pages: the advisor hub, payroll, manager
 * funding, accounts and the job centre. The page is picked from g_nScreenId when the object is
 * built, and any other id falls back to the hub. Initialise builds the page's controls and sets
 * them up; Refresh and FillPage then read the current club afresh and refill labels and lists.
 * List rows carry an object pointer as their data and a row kind as their second data. Double
 * clicks, right clicks and the Information button read these to decide what to open, while the hub
 * defers most input to CSectionHub.
 */
#include "screens/club/financescreen.h"

#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/gameui/countrycurrency.h"
#include "shell/pagemenus.h"
#include "shell/pageparams.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/personidentity.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xmessages.h"

using namespace platform::win;

namespace {

// The two employee job kinds that lead the advisor rules built in AdvisorRules.
constexpr uint8_t kFinancialDirector = 9;
constexpr uint8_t kCommercialDirector = 10;
// Screen ids: the contract screen goes to OpenScreenById, and the profile screen is written to
// g_nScreenId before the manager's profile page is made.
constexpr int kContractScreen = 62;
constexpr int kProfileScreen = 95;
constexpr int kChartScreen = 113;
constexpr int kFinancesMenu = 103;  // the "TB_FINANCES Menu" group of every finance page

// The pages' texts (ours where none was known).
constexpr unsigned kPayrollTitle = 10008, kSeasonWord = 53332, kWeeklyWord = 53333, kWageHeading = 53312,
                   kSalaryHeading = 53314, kManagerHeading = 53315, kEmployeesHeading = 53316,
                   kPlayersHeading = 53317, kYouthsHeading = 53318, kWeekEnding = 53319, kTooSmall = 53320,
                   kNoNegotiation = 1169, kNoIntention = 835, kSackQuestion = 425;
// The refusals for a request heard again too soon, by weeks since the last hearing.
constexpr struct {
    // Indexed by the gap in weeks, 0 to 3. A request is refused when the roll from Random(100) is
    // no greater than the penalty. Example: a gap of 2 gives 33, so a roll of 20 is refused with
    // that row's text, while a roll of 50 goes through.
    int penalty;
    unsigned text;
} kTooSoon[4] = {{100, 32916}, {75, 32917}, {33, 32918}, {25, 32919}};

constexpr uint32_t kHeadingColour = 0x00FF00;
constexpr uint32_t kManagerColour = 0x0077EE;

// The value texts of Manager Funding and Accounts, by their place.
constexpr int kFundingValueX = 267;
// The label tops, in the order FillFunding lists its values: transfer budget, bank balance,
// manager, spending, income and net result.
constexpr int kFundingRows[6] = {119, 147, 181, 209, 237, 265};
// Labels are found by their exact top-left corner. The kClubName spot holds the club's name on
// most pages and the week-ending line on Accounts.
constexpr Point kBalanceValue{145, 374}, kLoanValue{452, 374}, kClubName{30, 61}, kTitle{30, 22};
constexpr Rect kFundingPanelRect{24, 341, 571, 434};
constexpr uint32_t kFundingPanelId = 21558;
constexpr Rect kAmountRect{205, 298, 445, 328};

// The factory reads nothing itself; the constructor takes the page from g_nScreenId, so that must
// be set before a page is made.
CScreen* MakeFinanceScreen() { return new CFinanceScreen(); }

// A box about a member of staff or a man of the market shows his face.
int AskAbout(const CPerson& person, const std::string& text, unsigned type) {
    // Returns the answer the user port reports for the box, such as kAnswerYes for a yes/no box.
    MessageBoxRequest r;
    r.text = text;
    r.type = type;
    r.person = &person;
    return GetUserPort().ShowMessageBox(r);
}

std::string Money(const CClub* club, double base) {
    // Without a country the amount is shown as a bare integer, with the fraction cut off: 1234.7
    // gives "1234".
    const CCountry* country = club ? club->GetCountry() : nullptr;
    if (!country) return std::to_string(static_cast<long long>(base));
    std::string out;
    country->FormatMoney(out, base);
    return out;
}

// The row a click chose in a list: its mark, which stays when the pointer
// moves on to the page's buttons (the hover highlight does not).
int ChosenRow(const CListControl& list) { return list.GetSelectedCount() > 0 ? list.GetSelected(0) : -1; }

// Both the chosen mark and the current selection are cleared, so ChosenRow gives -1 for the list
// afterwards.
void Unchoose(CListControl& list) {
    list.ClearSelected();
    list.ClearSelection();
}

// A heading row: green, empty but for its title, never sorted away.
void AddHeadingRow(CListControl& list, const std::string& title) {
    // Each cell is fixed, and the row data is 0 with kind kRowHeading, which the click handlers
    // check so that a heading opens nothing and shows no menu.
    const int row = list.AddRow(title, kFixedRow, 0, CFinanceScreen::kRowHeading);
    for (int c = 1; c < list.GetColumnCount(); ++c) list.SetItem(row, c, "", kFixedRow);
    list.SetRowColour(row, kHeadingColour);
}

}  // namespace

void RegisterFinanceScreen() { RegisterPageFactory(PageClass::Finance, &MakeFinanceScreen); }

PageFactory CFinanceScreen::GetPageFactory() const { return &MakeFinanceScreen; }

// An id that names none of the four detail pages falls back to the hub. The club read here is read
// again in Initialise and FillPage, since it may change in between.
CFinanceScreen::CFinanceScreen() : m_nPage(g_nScreenId) {
    if (m_nPage != kPayrollPage && m_nPage != kFundingPage && m_nPage != kAccountsPage && m_nPage != kJobCentrePage)
        m_nPage = kHubPage;
    SetBackground("gfx\\backgrounds\\39.bmp");
    SetTitle(platform::LoadString(21604));
    if (CWorldData* w = GetWorldData()) m_pClub = w->GetCurrentClub();
}

CFinanceScreen::~CFinanceScreen() = default;

// The rules live in a function-level static rebuilt on each call. The returned reference stays
// valid, but its contents are replaced at every call.
const std::vector<HubAdvisorRule>& CFinanceScreen::AdvisorRules() const {
    // A club outside its country's top division hears the commercial
    // director's words for its level in place of the top division's. A cup
    // draw (code 24) brings no sponsorship deal, so he has nothing to say
    // of it.
    bool top = true;
    if (CWorldData* w = GetWorldData())
        if (CClub* club = w->GetCurrentClub())
            if (CDivision* d = club->GetDivision()) top = d->IsTopDivision();
    static std::vector<HubAdvisorRule> rules;
    std::vector<HubAdvisorText> financial;
    // The financial director's codes 116 to 122 map to consecutive texts from 33148, so code 118
    // gives 33150. Code 123 is added on its own.
    for (uint8_t c = 116; c <= 122; ++c) financial.push_back({c, 33148u + (c - 116u)});
    financial.push_back({123, 33155});
    std::vector<HubAdvisorText> commercial = {{199, 33298}, {200, 33299}, {67, 33176}, {1, 33170}, {3, 33171},
                                              {5, 33172},   {7, 33173},   {9, 33174},  {11, 33175}};
    // Codes 13 to 23 get different texts by division level, and the lower divisions also have a
    // line for code 15.
    if (top) {
        for (HubAdvisorText t : std::initializer_list<HubAdvisorText>{{13, 34423},
                                                                      {14, 34424},
                                                                      {16, 34425},
                                                                      {17, 34436},
                                                                      {19, 34427},
                                                                      {20, 34437},
                                                                      {23, 34438},
                                                                      {22, 34430}})
            commercial.push_back(t);
    } else {
        for (HubAdvisorText t : std::initializer_list<HubAdvisorText>{{13, 34431},
                                                                      {14, 34432},
                                                                      {15, 33158},
                                                                      {16, 33159},
                                                                      {17, 34426},
                                                                      {19, 33160},
                                                                      {20, 34428},
                                                                      {23, 34429},
                                                                      {22, 33161}})
            commercial.push_back(t);
    }
    // These lines are appended for every division after the level-dependent ones.
    for (HubAdvisorText t : std::initializer_list<HubAdvisorText>{{201, 34434},
                                                                  {202, 34435},
                                                                  {33, 33164},
                                                                  {34, 33165},
                                                                  {35, 33166},
                                                                  {37, 33167},
                                                                  {38, 33168},
                                                                  {39, 33169},
                                                                  {25, 34504},
                                                                  {26, 34505},
                                                                  {27, 34506},
                                                                  {28, 34507},
                                                                  {29, 34508}})
        commercial.push_back(t);
    rules = {
        // The welcome lines stand alone; the money's state only without them.
        // A game that starts on a weekday is welcomed too, not only one
        // that starts on a Saturday.
        {kFinancialDirector, {{{198, 33296}, {199, 33296}, {200, 33297}}, financial}, {0, 0}},
        {kCommercialDirector, {commercial}, {250, 34509}},
    };
    return rules;
}

void CFinanceScreen::AdvisorFallback(const CEmployee&, CHumanManager&, HubPanelLines&) {}

// The list is built once. The first four sections open finance pages of this same class, and the
// chart opens a graph page.
const std::vector<HubSection>& CFinanceScreen::Sections() const {
    static const std::vector<HubSection> kSections = {
        {kPayroll, PageClass::Finance, kPayrollPage},
        {kManagerFunding, PageClass::Finance, kFundingPage},
        {kJobCentre, PageClass::Finance, kJobCentrePage},
        {kAccounts, PageClass::Finance, kAccountsPage},
        {kAccountsChart, PageClass::Graph, kChartScreen},
    };
    return kSections;
}

// Returns the first label whose window rectangle starts exactly at x,y, or null when the page has
// none there.
CXStatic* CFinanceScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

// Destroyed buttons are skipped, so an id left on a dead button is not found.
CXButton* CFinanceScreen::FindButton(uint32_t id) {
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i).IsAlive() && GetButton(i).Id() == id) return &GetButton(i);
    return nullptr;
}

// Bounds-checked, so pages built with fewer lists yield null instead of an invalid index.
CListControl* CFinanceScreen::GetPageList(int i) { return i >= 0 && i < GetListCount() ? &GetList(i) : nullptr; }

// Does nothing when the page has no such button; otherwise the new state is drawn at once.
void CFinanceScreen::SetButtonGreyed(uint32_t id, bool greyed) {
    if (CXButton* b = FindButton(id)) {
        b->SetGreyed(greyed);
        b->Redraw();
    }
}

// BuildScreen comes first because the setup below looks up the lists and buttons it creates.
void CFinanceScreen::Initialise() {
    BuildScreen(m_nPage);
    m_pClub = GetWorldData() ? GetWorldData()->GetCurrentClub() : nullptr;
    switch (m_nPage) {
        case kHubPage: SetUpHub(); break;
        case kPayrollPage:
        case kAccountsPage:
            // Payroll and Accounts always open in the weekly view.
            m_nSeasonView = 0;
            if (CListControl* list = GetPageList(0)) list->m_bSelectable = 1;
            break;
        case kFundingPage: {
            // The funding panel and the amount field exist only on this page. Request starts
            // greyed and is enabled by OnMessage once the amount is above zero.
            m_FundingPanel.Create("", WS_CHILD | WS_VISIBLE, kFundingPanelRect, this, kFundingPanelId, "Arial Narrow",
                                  20, platform::gfx::RGB(255, 255, 255), 0, 0);
            const CCountry* country = m_pClub ? m_pClub->GetCountry() : nullptr;
            m_AmountField.Create("", WS_VISIBLE, kAmountRect, this, kAmountField, "gfx\\scroll\\leftarrow.bmp",
                                 "gfx\\scroll\\rightarrow.bmp", 0, 999999999, CountryCurrency(country), 4, 0, 500,
                                 "Arial Narrow", 13, "");
            SetButtonGreyed(kRequest, true);
            break;
        }
        case kJobCentrePage: SetUpJobCentre(); break;
        default: break;
    }
}

void CFinanceScreen::Refresh() {
    if (m_nPage == kHubPage) ShowAdvisor();
    else FillPage();
}

// The club is read afresh on every fill. The hub shows its advisor and returns before the kit
// surface is built and the page repainted.
void CFinanceScreen::FillPage() {
    m_pClub = GetWorldData() ? GetWorldData()->GetCurrentClub() : nullptr;
    switch (m_nPage) {
        case kPayrollPage: FillPayroll(); break;
        case kFundingPage: FillFunding(); break;
        case kAccountsPage: FillAccounts(); break;
        case kJobCentrePage: FillJobCentre(); break;
        case kHubPage: ShowAdvisor(); return;
        default: break;
    }
    BuildClubKitSurface(reinterpret_cast<uintptr_t>(m_pClub));
    Repaint(0);
}

// Call with `before` set ahead of clearing the list, and with it unset after filling it. The first
// fill leaves the list at its top. A later fill restores the saved top row, clamped to the last
// row: a saved 30 with 12 rows gives 11.
void CFinanceScreen::KeepTopRow(CListControl& list, bool before) {
    if (before) {
        if (m_bListFilled) m_nSavedTopRow = list.GetTopRow();
        return;
    }
    if (m_bListFilled) list.SetTopRow(std::min(m_nSavedTopRow, std::max(0, list.GetRowCount() - 1)));
    m_bListFilled = true;
    list.Redraw();
}

void CFinanceScreen::FillPayroll() {
    if (CXStatic* name = FindLabel(kClubName.x, kClubName.y)) name->SetText(CutToLabel(*name, m_pClub ? m_pClub->GetName() : ""));
    if (CXStatic* title = FindLabel(kTitle.x, kTitle.y))
        title->SetText(platform::LoadString(kPayrollTitle) + " " +
                       platform::LoadString(m_nSeasonView ? kSeasonWord : kWeeklyWord));
    // The button of the view already shown is greyed, so it cannot be chosen again.
    SetButtonGreyed(kWeekly, m_nSeasonView == 0);
    SetButtonGreyed(kSeason, m_nSeasonView == 1);
    CListControl* list = GetPageList(0);
    if (!list) return;
    KeepTopRow(*list, true);
    list->ResetContent();
    if (!m_pClub) {
        // With no club the list stays empty, but it still counts as filled for KeepTopRow.
        KeepTopRow(*list, false);
        return;
    }
    const int weeks = m_nSeasonView ? 52 : 1;
    // The weekly wage is truncated before it is multiplied: 123.9 a week shows 123 in the weekly
    // view and 123 × 52 = 6396 in the season view.
    auto wage = [&](double weekly) { return Money(m_pClub, std::trunc(weekly) * weeks); };
    CWorldData* w = GetWorldData();
    if (CManager* m = m_pClub->HasManager() ? m_pClub->GetManagerObject() : nullptr) {
        AddHeadingRow(*list, platform::LoadString(kManagerHeading));
        const int row = list->AddRow(m->GetName(), 0, reinterpret_cast<uintptr_t>(m), kRowManager);
        list->SetItem(row, 1, platform::LoadString(kManagerHeading));
        CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
        // The rating shown is the current human user's, when there is one, in place of the manager
        // object's own.
        list->SetItemNumber(row, 2, static_cast<int>(user ? user->GetManagerRating() : m->GetRating()));
        list->SetItem(row, 3, wage(m->Person().GetWeeklyWage()));
        list->SetItemNumber(row, 4, m->Person().GetContractYears());
        list->SetRowColour(row, kManagerColour);
    }
    const CEmployeeList& staff = m_pClub->Staff();
    int employees = 0;
    // Only non-null staff entries are counted, and the heading and its rows are left out when
    // there are none.
    for (int i = 0; i < staff.GetSize(); ++i)
        if (staff.GetAt(i)) ++employees;
    if (employees > 0) {
        AddHeadingRow(*list, platform::FormatMessageId(kEmployeesHeading, {employees}));
        for (int i = 0; i < staff.GetSize(); ++i) {
            const CEmployee* e = staff.GetAt(i);
            if (!e) continue;
            const int row = list->AddRow(e->GetName(), 0, reinterpret_cast<uintptr_t>(e), kRowEmployee);
            list->SetItem(row, 1, e->GetJobTitle());
            list->SetItemNumber(row, 2, e->m_Ability);
            list->SetItem(row, 3, wage(e->m_Person.GetWeeklyWage()));
            list->SetItemNumber(row, 4, e->m_Person.GetContractYears());
            if (w) list->SetRowColour(row, w->GetListColour(4 + e->m_JobKind));
        }
    }
    // The players' heading is always added, with the count taken from GetSquadSize; the loop below
    // skips empty squad slots.
    AddHeadingRow(*list, platform::FormatMessageId(kPlayersHeading, {static_cast<int>(m_pClub->GetSquadSize())}));
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = m_pClub->GetPlayer(s);
        if (!p) continue;
        const int row = list->AddRow(p->GetName(), 0, reinterpret_cast<uintptr_t>(p), kRowPlayer);
        list->SetItem(row, 1, p->GetPositionText());
        list->SetItemNumber(row, 2, p->GetKnownAbility(false));
        list->SetItem(row, 3, wage(p->m_Person.GetWeeklyWage()));
        list->SetItemNumber(row, 4, static_cast<int8_t>(p->m_Person.GetContractYears()));
        if (w) list->SetRowColour(row, w->GetListColour(p->GetPosition()));
    }
    const CYouthList& youths = m_pClub->Youths();
    int youthCount = 0;
    for (int i = 0; i < youths.GetSize(); ++i)
        if (youths.GetAt(i)) ++youthCount;
    if (youthCount > 0) {
        AddHeadingRow(*list, platform::FormatMessageId(kYouthsHeading, {youthCount}));
        for (int i = 0; i < youths.GetSize(); ++i) {
            const CYouth* y = youths.GetAt(i);
            if (!y) continue;
            const int row = list->AddRow(y->GetName(), 0, reinterpret_cast<uintptr_t>(y), kRowYouth);
            list->SetItem(row, 1, y->m_Football.GetPositionText());
            list->SetItemNumber(row, 2, y->m_Football.GetAbility());
            list->SetItem(row, 3, wage(y->m_Person.GetWeeklyWage()));
            // Column 4 shows 19 minus the youth's age rather than contract years: a youth aged 17
            // shows 2.
            list->SetItemNumber(row, 4, 19 - y->m_Person.GetAge());
            if (w) list->SetRowColour(row, w->GetListColour(y->m_Football.GetPosition()));
        }
    }
    KeepTopRow(*list, false);
}

void CFinanceScreen::FillFunding() {
    if (CXStatic* name = FindLabel(kClubName.x, kClubName.y)) name->SetText(CutToLabel(*name, m_pClub ? m_pClub->GetName() : ""));
    // With no club, the value labels keep whatever they showed before.
    if (!m_pClub) return;
    const double income = m_pClub->GetSeasonTransferIncome();
    const double spending = m_pClub->GetSeasonTransferSpending();
    const std::string values[6] = {m_pClub->FormatTransferBudget(), m_pClub->FormatBankBalance(),
                                   m_pClub->GetManagerNameOrNone(), Money(m_pClub, spending),
                                   Money(m_pClub, income),          Money(m_pClub, income - spending)};
    for (int i = 0; i < 6; ++i)
        if (CXStatic* label = FindLabel(kFundingValueX, kFundingRows[i])) label->SetText(values[i]);
}

void CFinanceScreen::FillAccounts() {
    CWorldData* w = GetWorldData();
    std::string date = w ? w->GetAccountsDate() : std::string();
    // When the world has no accounts date, the current day, month and year are used instead.
    if (date.empty() && w) date = w->GetDayMonthYearText();
    if (CXStatic* line = FindLabel(kClubName.x, kClubName.y))
        line->SetText(platform::FormatMessageId(kWeekEnding, {date}));
    SetButtonGreyed(kWeekly, m_nSeasonView == 0);
    SetButtonGreyed(kSeasonToDate, m_nSeasonView == 1);
    if (CXStatic* v = FindLabel(kBalanceValue.x, kBalanceValue.y)) v->SetText(m_pClub ? m_pClub->FormatBankBalance() : "");
    if (CXStatic* v = FindLabel(kLoanValue.x, kLoanValue.y)) v->SetText(m_pClub ? m_pClub->FormatLoan() : "");
    CListControl* list = GetPageList(0);
    if (!list) return;
    KeepTopRow(*list, true);
    list->ResetContent();
    if (m_pClub) {
        // The club fills the list itself, season to date or for the week.
        if (m_nSeasonView) m_pClub->FillSeasonAccounts(*list);
        else m_pClub->FillWeeklyAccounts(*list);
    }
    KeepTopRow(*list, false);
}

void CFinanceScreen::SetSeasonView(int view) {
    // Any nonzero view becomes 1, the season view. On Payroll, wage column 3 gets the matching
    // heading before the page is refilled.
    m_nSeasonView = view ? 1 : 0;
    if (m_nPage == kPayrollPage)
        if (CListControl* list = GetPageList(0))
            list->SetColumnText2(3, platform::LoadString(m_nSeasonView ? kSalaryHeading : kWageHeading));
    FillPage();
}

void CFinanceScreen::AddFundingLine(const std::string& line) {
    // Lines are kept even while the panel is not alive; a live panel scrolls to show the newest
    // line.
    m_FundingLines.push_back(line);
    if (m_FundingPanel.IsAlive()) {
        m_FundingPanel.AddLine(line);
        m_FundingPanel.ScrollToEnd();
        m_FundingPanel.Redraw();
    }
}

void CFinanceScreen::RequestFunds() {
    CWorldData* w = GetWorldData();
    if (m_nPage != kFundingPage || !m_pClub || !w || !m_AmountField.IsAlive()) return;
    const double amount = m_AmountField.GetValue();
    const CCountry* country = m_pClub->GetCountry();
    // The amount is typed in the country's currency and converted to base money before it is
    // compared with kSmallestRequest.
    if ((country ? country->ToBaseMoney(amount) : amount) < kSmallestRequest) {
        AddFundingLine(platform::LoadString(kTooSmall));
        return;
    }
    const int week = w->GetWeek();
    // A season with no hearing yet ("none") charges no penalty.
    int gap = -1;
    // The first request in a week records that week, and the gap is the weeks since the last
    // granted request, cut to a signed byte. With no granted request yet the gap stays -1. A
    // second request in the same week has a gap of 0 and its penalty of 100.
    if (week != m_pClub->GetLastFundsRequestWeek()) {
        m_pClub->SetLastFundsRequestWeek(week);
        const int heard = m_pClub->GetLastGrantedRequestWeek();
        if (heard != CClub::kNoRequest) gap = static_cast<int8_t>(week - heard);
    } else {
        gap = 0;
    }
    const int chance = Random(100);
    // Only gaps of 0 to 3 are checked; larger or negative gaps are never refused here.
    const bool soon = gap >= 0 && gap <= 3;
    if (soon && chance - kTooSoon[gap].penalty <= 0) {
        AddFundingLine(platform::LoadString(kTooSoon[gap].text));
    } else {
        // The week is recorded as granted before the club answers, whatever the club then decides.
        // A nonzero answer is a string id shown in the panel, and the values are refilled
        // afterwards.
        m_pClub->SetLastGrantedRequestWeek(week);
        if (const uint32_t answer = m_pClub->RequestFunds(amount, 5)) AddFundingLine(platform::LoadString(answer));
        FillFunding();
    }
    Repaint(0);
}

void CFinanceScreen::SetUpJobCentre() {
    // The job centre opens with filter kind 5 and with Information, Hire and Sack greyed until a
    // row is chosen.
    m_nStaffFilter = 5;
    SetJobButtons(false, false, false);
    for (int l = 0; l < 2; ++l)
        if (CListControl* list = GetPageList(l)) {
            list->m_bSelectable = 1;
            // Both lists keep their chosen row, which ChosenRow and the three job buttons rely on.
            list->m_bKeepMark = 1;  // a second click on the chosen man keeps him chosen
        }
    TickFilter(m_nStaffFilter);
}

void CFinanceScreen::TickFilter(uint8_t kind) {
    for (const StaffFilter& f : kFilters)
        if (CXButton* b = FindButton(f.command)) {
            // Only the buttons whose filter kind matches are ticked; every other filter button is
            // unticked.
            b->SetTicked(f.kind == kind);
            b->Redraw();
        }
}

void CFinanceScreen::SetJobButtons(bool information, bool hire, bool sack) {
    SetButtonGreyed(kInformation, !information);
    SetButtonGreyed(kHire, !hire);
    SetButtonGreyed(kSack, !sack);
}

void CFinanceScreen::SetStaffFilter(uint8_t kind) {
    m_nStaffFilter = kind;
    TickFilter(kind);
    FillPage();
}

void CFinanceScreen::FillJobCentre() {
    if (CXStatic* name = FindLabel(kClubName.x, kClubName.y)) name->SetText(CutToLabel(*name, m_pClub ? m_pClub->GetName() : ""));
    CListControl* staff = GetPageList(0);
    CListControl* market = GetPageList(1);
    if (!staff || !market) return;
    staff->ResetContent();
    market->ResetContent();
    // Both lists lose their chosen rows on every fill, since the rows they pointed to are rebuilt.
    Unchoose(*staff);
    Unchoose(*market);
    if (m_pClub) {
        m_pClub->FillEmployeeRows(*staff, m_nStaffFilter);
        // Every staff row gets kind kRowEmployee and every market row kRowMarket, which OpenPerson
        // receives as the kind.
        for (int r = 0; r < staff->GetRowCount(); ++r) staff->SetRowData2(r, kRowEmployee);
        // The market list is filled only when the club has a country.
        if (const CCountry* country = m_pClub->GetCountry()) {
            country->FillAvailableEmployeeList(*market, m_nStaffFilter);
            // The market's last two columns have no heading and stay empty.
            for (int r = 0; r < market->GetRowCount(); ++r) {
                market->SetRowData2(r, kRowMarket);
                market->SetItem(r, 4, "");
                market->SetItem(r, 5, "");
            }
        }
    }
    staff->Redraw();
    market->Redraw();
}

void CFinanceScreen::OnListClick(CListControl* list, int row, int column) {
    // The hub base handles the click first. On the job centre, choosing a row in one list clears
    // the other, so at most one row is chosen. A staff row enables Information and Sack, a market
    // row Information and Hire, and a click on no row greys all three.
    CSectionHub::OnListClick(list, row, column);
    if (m_nPage != kJobCentrePage || !list) return;
    CListControl* staff = GetPageList(0);
    CListControl* market = GetPageList(1);
    if (!staff || !market) return;
    const bool selected = row >= 0 && row < list->GetRowCount();
    if (list == staff && selected) {
        Unchoose(*market);
        market->Redraw();
        SetJobButtons(true, false, true);
    } else if (list == market && selected) {
        Unchoose(*staff);
        staff->Redraw();
        SetJobButtons(true, true, false);
    } else {
        Unchoose(*list);
        SetJobButtons(false, false, false);
    }
}

void CFinanceScreen::HireEmployee() {
    CListControl* market = GetPageList(1);
    if (m_nPage != kJobCentrePage || !market || !m_pClub || ChosenRow(*market) < 0) return;
    auto* e = reinterpret_cast<CAvailableEmployee*>(market->GetItemData(ChosenRow(*market)));
    if (!e) return;
    // An employee this club has already approached gets a notice instead of talks.
    if (m_pClub->HasApproachedEmployee(*e)) {
        AskAbout(e->Person(), platform::FormatMessageId(kNoNegotiation, {e->GetName(), m_pClub->GetName()}),
                 kBoxNotice);
        return;
    }
    // The club must confirm the hire by returning 1. If it accepts his ability level, the contract
    // screen opens with the employee's pointer. Otherwise he is marked as approached, so a second
    // try gets the no-negotiation notice.
    if (m_pClub->ConfirmHireEmployee(e->m_JobKind) != 1) return;
    if (m_pClub->AcceptsLevel(e->m_Ability)) {
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent()))
            manager->OpenScreenById(kContractScreen, reinterpret_cast<intptr_t>(e), 0, kPersonListStaffMarket, 0);
        return;
    }
    m_pClub->AddApproachedEmployee(*e);
    AskAbout(e->Person(), platform::FormatMessageId(kNoIntention, {e->GetName(), m_pClub->GetName()}), kBoxNotice);
    Unchoose(*market);
    SetJobButtons(false, false, false);
    market->Redraw();
}

void CFinanceScreen::SackEmployee() {
    CListControl* staff = GetPageList(0);
    CWorldData* w = GetWorldData();
    if (m_nPage != kJobCentrePage || !staff || !m_pClub || !w || ChosenRow(*staff) < 0) return;
    auto* e = reinterpret_cast<CEmployee*>(staff->GetItemData(ChosenRow(*staff)));
    // The chosen pointer must still be found in the club's staff, or nothing happens.
    const int index = e ? m_pClub->Staff().FindIndex(e) : -1;
    if (index < 0 || index >= m_pClub->Staff().GetSize()) return;
    // He is paid what the question names: at most four weeks' wages.
    const double owed = e->m_Person.GetContractCost(false, w->GetWeek());
    const double paid = e->m_Person.GetContractCost(true, w->GetWeek());
    // When nothing is owed he is dismissed without a question. Otherwise the question names the
    // sum, formatted by the country when there is one.
    bool sack = owed == 0.0;
    if (!sack) {
        const CCountry* country = m_pClub->GetCountry();
        const std::string question =
            country ? e->m_Person.FormatContractMoney(*country, kSackQuestion, true)
                    : platform::FormatMessageId(kSackQuestion, {e->GetName(), Money(m_pClub, paid)});
        sack = AskAbout(e->Person(), question, kBoxYesNo) == kAnswerYes;
    }
    if (sack) {
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) {
            // History entries for him are removed while he is still on the staff, before
            // DismissEmployee takes index and payment.
            const PersonIdentity id = IdentifyPerson(e, kPersonListStaff);
            manager->RemoveHistoryEntries({id.index, id.owner, id.kind}, true);
        }
        m_pClub->DismissEmployee(index, paid);
    }
    // Whatever the answer, the choice is cleared, the buttons greyed and the lists refilled.
    Unchoose(*staff);
    SetJobButtons(false, false, false);
    FillJobCentre();
}

void CFinanceScreen::ShowInformation() {
    // The staff list is checked before the market. The first list with a chosen row decides, even
    // when that row has no data.
    for (int l = 0; l < 2; ++l) {
        CListControl* list = GetPageList(l);
        if (!list || ChosenRow(*list) < 0) continue;
        const int row = ChosenRow(*list);
        if (const uintptr_t data = list->GetItemData(row)) OpenPerson(data, list->GetItemData2(row));
        return;
    }
}

void CFinanceScreen::OpenPerson(uintptr_t subject, uintptr_t kind) {
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager || !subject) return;
    // Manager rows open the manager profile page, with g_nScreenId set before the page is made.
    // Every other kind goes to OpenPersonPage with its data and kind.
    if (kind == kRowManager) {
        g_nScreenId = kProfileScreen;
        manager->SetScreen(MakePage(PageClass::ManProf), {.addToHistory = true, .enableToolBar = true});
        return;
    }
    manager->OpenPersonPage(static_cast<intptr_t>(subject), static_cast<intptr_t>(kind));
}

void CFinanceScreen::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (m_nPage == kHubPage) {
        CSectionHub::OnLButtonDblClk(flags, pt);
        return;
    }
    CScreensInfo::OnLButtonDblClk(flags, pt);
    // Only clicks relayed from a list with kRelayedFlags go on. The first list with a row under
    // the pointer decides, and headings, rows without data and payroll employees that are contacts
    // open nothing. Nothing opens from Accounts.
    if (flags != ui::kRelayedFlags) return;
    for (int l = 0; l < (m_nPage == kJobCentrePage ? 2 : 1); ++l) {
        CListControl* list = GetPageList(l);
        if (!list) continue;
        const int row = list->GetPointerRow();
        if (row < 0 || row >= list->GetRowCount()) continue;
        const uintptr_t data = list->GetItemData(row), kind = list->GetItemData2(row);
        if (!data || kind == kRowHeading) return;
        if (m_nPage == kPayrollPage && kind == kRowEmployee && reinterpret_cast<const CEmployee*>(data)->IsContact())
            return;
        if (m_nPage == kPayrollPage || m_nPage == kJobCentrePage) OpenPerson(data, kind);
        return;
    }
}

void CFinanceScreen::OnRButtonDown(uint32_t flags, Point pt) {
    if (m_nPage == kHubPage) {
        OnHubRightPress(flags, pt, kFinancesMenu);
        return;
    }
    // A direct press on a list row comes back relayed through the base and
    // is answered there; it is not answered twice.
    if (flags != ui::kRelayedFlags) {
        // The flag is cleared before the base runs. If the base relays the press back, the nested
        // call sets the flag, and this call then stops.
        m_bPressAnswered = false;
        CScreensInfo::OnRButtonDown(flags, pt);
        if (m_bPressAnswered) return;
    }
    m_bPressAnswered = true;
    const bool employed = HubManagerEmployed();
    const int row = HitTestListRow(pt.x, pt.y);
    // On Payroll the row's kind chooses the menu; on the job centre every row counts as an
    // employee. Player and employee rows get their own menu only when a manager is employed and
    // the row has data. Manager and youth rows fall through to the finances menu.
    if (row >= 0 && (m_nPage == kPayrollPage || m_nPage == kJobCentrePage)) {
        const uintptr_t data = GetListRowData(pt.x, pt.y);
        CListControl* list = GetPageList(0);
        uintptr_t kind = kRowEmployee;
        if (m_nPage == kPayrollPage && list && row < list->GetRowCount()) kind = list->GetItemData2(row);
        if (kind == kRowHeading) return;
        if (m_nPage == kJobCentrePage || kind == kRowPlayer || kind == kRowEmployee) {
            if (employed && data)
                ShowContextMenu(kind == kRowPlayer ? kPlayerMenuCode : kEmployeeMenuCode, pt.x, pt.y, data);
            return;
        }
    }
    ShowContextMenu(kFinancesMenu, pt.x, pt.y, 0);
}

bool CFinanceScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    if (m_nPage == kHubPage) return CSectionHub::OnCommand(id, code, control);
    // A greyed button's command is swallowed and reported as handled.
    if (CXButton* b = FindButton(id); b && b->IsGreyed()) return true;
    switch (id) {
        case kWeekly: SetSeasonView(0); return true;
        case kSeason:
        // Payroll's season button and Accounts' season-to-date button both switch to the season
        // view.
        case kSeasonToDate: SetSeasonView(1); return true;
        case kRequest: RequestFunds(); return true;
        case kHire: HireEmployee(); return true;
        case kSack: SackEmployee(); return true;
        case kInformation: ShowInformation(); return true;
        default: break;
    }
    // Filter commands count only on the job centre; other pages pass them to the base.
    if (m_nPage == kJobCentrePage)
        for (const StaffFilter& f : kFilters)
            if (f.command == id) {
                SetStaffFilter(f.kind);
                return true;
            }
    return CScreensInfo::OnCommand(id, code, control);
}

intptr_t CFinanceScreen::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    // w carries the control that sent the message, and only the amount field's step and typing
    // messages are taken. Request is enabled only while the amount is above zero.
    if (m_nPage == kFundingPage && (msg == kMsgSpinStepped || msg == kMsgSpinTyped) &&
        reinterpret_cast<CXSpinedit*>(w) == &m_AmountField) {
        SetButtonGreyed(kRequest, !(m_AmountField.GetValue() > 0.0));
        return 0;
    }
    return CSectionHub::OnMessage(msg, w, l);
}

bool CFinanceScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    if (!spot) return true;
    text = platform::LoadString(spot->Id());
    // Only the text after the first line break is shown; text without a break is shown whole.
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

void CFinanceScreen::OnTreeSelect(const TreeNotice* item) {
    // The world and federation rows say nothing of a club.
    if (!item || item->level < kContextCountry) return;
    CSectionHub::OnTreeSelect(item);
    if (m_nPage == kHubPage) return;
    // The Job Centre keeps its filter, and the button that shows it ticked.
    FillPage();
    if (m_nPage == kJobCentrePage) TickFilter(m_nStaffFilter);
}

int CFinanceScreen::GetHistoryParams(HistoryState* block) {
    // The season view, staff filter and page are saved, and 0 is always returned.
    if (block) *block = HistoryState{m_nSeasonView, m_nStaffFilter, m_nPage};
    return 0;
}

void CFinanceScreen::SetHistoryParams(const HistoryState* block) {
    if (!block) return;
    // Only the season view is restored: 1 when identity is 1, and the weekly view otherwise.
    m_nSeasonView = block->identity == 1 ? 1 : 0;
}
