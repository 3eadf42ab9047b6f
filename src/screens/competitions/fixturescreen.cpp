/*
 * Shows the fixture section: a hub with the assistant manager and a fan as advisers, a club's
 * league schedule, friendlies, a division's matches day by day, and a cup's schedule and its ties
 * round by round. One class serves them all, and the page is g_nScreenId at construction. A page
 * that opens another fills the shared PendingRequest, which the next constructor copies and then
 * clears. Refresh settles the tree, the date and the round before FillPage dispatches to the
 * page's filler. The date buttons step league days through StepToLeagueDay or cup dates through
 * m_RoundDates, and Close and the history methods keep the club, division, round and date.
 */
#include "screens/competitions/fixturescreen.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/competitions/infopagemenus.h"
#include "screens/competitions/infoscreen.h"
#include "screens/pages.h"
#include "shell/pagemenus.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xmessages.h"

using namespace platform::win;

namespace {

// The adviser job kind whose lines AdvisorFallback gathers.
constexpr int kFixFanKind = 8;
constexpr unsigned kFixReplayFormat = 519;  // "%1!s! Replay %2!s!"
// Caption string ids for the cup fixtures page and the cup schedule page.
constexpr unsigned kFixCupFixturesCaption = 10020;
constexpr unsigned kFixCupScheduleCaption = 10002;
constexpr int kFixMatchSummaryScreen = 16;
// The match summary's competition kinds (its second value); 0 is the day
// step's "the current user's match".
constexpr int kFixSummaryLeague = 1, kFixSummaryCup = 2;

CScreen* MakeFixtureScreen() { return new CFixtureScreen(); }

// Only competition nodes of the tree count as cups.
bool FixIsCupNode(int kind) { return kind == kTreeKindCompetition; }

// The fan's texts: his codes in order, the cup codes with the top
// division's or the lower divisions' texts, then the season's.
struct FixFanText {
    uint8_t code;
    unsigned text;
};
constexpr FixFanText kFixFanFirst[] = {{46, 33146}, {47, 33147}, {2, 33077}, {4, 33078}, {1, 33079},
                                       {3, 33080},  {5, 33081},  {7, 33082}, {9, 33083}, {11, 33084}};
// Paired by position with consecutive ids from one of the two bases: code 15, the third, shows
// 33087 under a top division and 33096 otherwise.
constexpr uint8_t kFixFanCupCodes[] = {13, 14, 15, 16, 17, 19, 20, 22, 23};
constexpr unsigned kFixFanTopCupText = 33085, kFixFanLowerCupText = 33094;
// Asked only when none of the fan's texts gave a line.
constexpr HubAdvisorText kFixFanFallback{240, 33312};

}  // namespace

// One request shared by every fixture page and kept between screens. A page fills it just before
// OpenPage, and the new page's constructor uses it up.
CFixtureScreen::OpenRequest& CFixtureScreen::PendingRequest() {
    static OpenRequest request;
    return request;
}

CFixtureScreen::CFixtureScreen() : m_nPage(g_nScreenId) {
    SetBackground("gfx\\backgrounds\\18.bmp");
    SetTitle(platform::LoadString(21605));
    CWorldData* world = GetWorldData();
    // The defaults are the current club and division and DefaultCup, with round position 0 only
    // when a cup exists.
    m_pClub = world ? world->GetCurrentClub() : nullptr;
    m_pDivision = world ? world->GetCurrentDivision() : nullptr;
    m_pCup = DefaultCup();
    m_nRoundPosition = m_pCup ? 0 : -1;
    OpenRequest& r = PendingRequest();
    // Only the request's set fields override: pointers that are not null, and a round position of
    // 0 or more. The match day and direction are copied as they are.
    if (r.club) m_pClub = r.club;
    if (r.division) m_pDivision = r.division;
    if (r.cup) m_pCup = r.cup;
    if (r.roundPosition >= 0) m_nRoundPosition = r.roundPosition;
    m_nOpenMatchDay = r.matchDay;
    m_bBackwards = r.backwards;
    // Clearing the request stops a later page from inheriting it.
    r = OpenRequest{};
}

CFixtureScreen::~CFixtureScreen() = default;

PageFactory CFixtureScreen::GetPageFactory() const { return &MakeFixtureScreen; }

void RegisterFixtureScreen() { RegisterPageFactory(PageClass::Fixture, &MakeFixtureScreen); }

// Returns the country's first cup, else its charity shield, else its first play-off. The result is
// null without a current country or without any of these.
CCup* CFixtureScreen::DefaultCup() {
    CWorldData* world = GetWorldData();
    CCountry* country = world ? world->GetCurrentCountry() : nullptr;
    if (!country) return nullptr;
    if (country->GetCups().GetSize() > 0) return country->GetCups().GetAt(0);
    if (CCharityShield* shield = country->GetCharityShield()) return shield;
    if (country->GetPlayOffs().GetSize() > 0) return country->GetPlayOff(0);
    return nullptr;
}

const std::vector<HubAdvisorRule>& CFixtureScreen::AdvisorRules() const {
    static const std::vector<HubAdvisorRule> kRules = [] {
        std::vector<HubAdvisorRule> rules;
        HubAdvisorRule assistant;
        assistant.jobKind = CBasicEmployee::kAssistantManager;
        std::vector<HubAdvisorText> texts;
        // Codes 126..139 map to consecutive ids from 32983, so code 130 shows 32987.
        for (int i = 0; i < 14; ++i) texts.push_back({static_cast<uint8_t>(126 + i), 32983u + static_cast<unsigned>(i)});
        texts.push_back({140, 33371});
        assistant.groups.push_back(texts);
        assistant.fallback = {243, 33315};
        rules.push_back(assistant);
        // The fan's texts depend on the club's division: his own fallback.
        HubAdvisorRule fan;
        fan.jobKind = kFixFanKind;
        // With no groups, every fan line comes from AdvisorFallback.
        rules.push_back(fan);
        return rules;
    }();
    return kRules;
}

const std::vector<HubSection>& CFixtureScreen::Sections() const {
    static const std::vector<HubSection> kSections = {
        {kLeagueSchedule, PageClass::Fixture, kLeagueSchedulePage, false},
        {kCupSchedule, PageClass::Fixture, kCupSchedulePage, false},
        {kLeagueFixtures, PageClass::Fixture, kLeagueFixturesPage, false},
        {kCupFixtures, PageClass::Fixture, kCupFixturesPage, false},
        {kFriendlies, PageClass::Fixture, kFriendliesPage},
    };
    return kSections;
}

// Only the fan is answered here. His texts are asked in the order written, and the fallback only
// when none of them gave a line.
void CFixtureScreen::AdvisorFallback(const CEmployee& advisor, CHumanManager& user, HubPanelLines& lines) {
    if (advisor.m_JobKind != kFixFanKind) return;
    for (const FixFanText& t : kFixFanFirst) user.GetMessages(t.code, t.text, lines);
    const CClub* club = GetWorldData() ? GetWorldData()->GetCurrentClub() : nullptr;
    const CDivision* division = club ? club->GetDivision() : nullptr;
    // A club with no division gets the lower divisions' cup texts.
    const unsigned cupText = division && division->IsTopDivision() ? kFixFanTopCupText : kFixFanLowerCupText;
    for (size_t i = 0; i < std::size(kFixFanCupCodes); ++i)
        user.GetMessages(kFixFanCupCodes[i], cupText + static_cast<unsigned>(i), lines);
    user.GetMessages(24, 33103, lines);
    // Each range maps by offset: code 215 shows 33255 + 3 = 33258.
    for (int c = 212; c <= 221; ++c) user.GetMessages(static_cast<uint8_t>(c), 33255u + static_cast<unsigned>(c - 212), lines);
    for (int c = 225; c <= 227; ++c) user.GetMessages(static_cast<uint8_t>(c), 33267u + static_cast<unsigned>(c - 225), lines);
    user.GetMessages(223, 33265, lines);
    user.GetMessages(224, 33266, lines);
    // Code 30 shows 33104 + 5 = 33109.
    for (int c = 25; c <= 39; ++c) user.GetMessages(static_cast<uint8_t>(c), 33104u + static_cast<unsigned>(c - 25), lines);
    user.GetMessages(41, 33119, lines);
    user.GetMessages(248, 33335, lines);
    if (lines.Count() == 0) AskFallback(user, kFixFanFallback, lines);
}

// Null when the parent is not a screen manager.
CScreenManager* CFixtureScreen::PageManager() const { return dynamic_cast<CScreenManager*>(Parent()); }

// Matches a live label's exact top-left corner; the first match wins.
CXStatic* CFixtureScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (GetLabel(i).IsAlive() && r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

// Returns the first live button with this id, or null when there is none.
CXButton* CFixtureScreen::FindButton(uint32_t id) {
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i).IsAlive() && GetButton(i).Id() == id) return &GetButton(i);
    return nullptr;
}

// The hub has no list. The labels and buttons below are found by their fixed positions and command
// ids.
CListControl* CFixtureScreen::GetFixtureList() { return m_nPage != kHubPage && GetListCount() > 0 ? &GetList(0) : nullptr; }
CXStatic* CFixtureScreen::GetHeading() { return FindLabel(30, 61); }
CXStatic* CFixtureScreen::GetCaption() { return FindLabel(30, 22); }
CXStatic* CFixtureScreen::GetDateLabel() { return FindLabel(58, 415); }
CXStatic* CFixtureScreen::GetNoDataLabel() { return FindLabel(0, 230); }
CXButton* CFixtureScreen::GetLeftButton() { return FindButton(kLeftDate); }
CXButton* CFixtureScreen::GetRightButton() { return FindButton(kRightDate); }

// Only the text after the first line break is kept, and true is returned even with no hot spot.
bool CFixtureScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    if (!spot) return true;
    text = platform::LoadString(spot->Id());
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

// ---- set-up and filling ----

void CFixtureScreen::Initialise() {
    // The hub only sets up its staff. List pages make their rows selectable and hide the no-data
    // label until a filler decides.
    BuildScreen(m_nPage);
    if (m_nPage == kHubPage) {
        SetUpHub();
        return;
    }
    if (CListControl* list = GetFixtureList()) list->m_bSelectable = 1;
    if (CXStatic* none = GetNoDataLabel()) none->Show(false);
    // Friendlies set up their own controls. The league fixtures and next-days pages show the
    // tree's picture, drawn as a cup when the node is a competition.
    if (m_nPage == kFriendliesPage) SetUpFriendlies();
    if (m_nPage == kLeagueFixturesPage || m_nPage == kNextDaysPage)
        if (g_nTreeSelectionData)
            ShowContextPicture(std::min(g_nTreeSelectionLevel, static_cast<int>(kContextClub)), g_nTreeSelectionData,
                               true, FixIsCupNode(g_nTreeSelectionKind) ? 1 : 0);
}

void CFixtureScreen::Refresh() {
    CScreenManager* m = PageManager();
    CWorldData* world = GetWorldData();
    switch (m_nPage) {
        case kHubPage: ShowAdvisor(); return;
        case kCupSchedulePage:
        case kCupFixturesPage:
            if (m) {
                // The cup pages set the tree's level 3 and every item's value to 1, then select
                // the shown cup as a competition.
                m->SetTreeLevelValue(3, 1, 0);
                m->SetAllTreeItemsValue(1);
                if (m_pCup) m->SelectTreeItem(reinterpret_cast<uintptr_t>(m_pCup), kTreeKindCompetition);
            }
            if (m_pCup) ShowContextPicture(kContextDivision, reinterpret_cast<uintptr_t>(m_pCup), true, 1);
            // Round navigation is built before FillPage, because FillCupFixtures reads
            // m_RoundDates and the position.
            if (m_nPage == kCupFixturesPage && m_pCup) SetUpRoundNavigation();
            break;
        case kLeagueFixturesPage:
            if (m && m_pDivision) m->SelectTreeItem(reinterpret_cast<uintptr_t>(m_pDivision), 0);
            // An unset date falls back to the history's time, then to the world's match time.
            if (m_Date.IsUnset()) m_Date = m_HistoryTime;
            if (m_Date.IsUnset() && world) m_Date = world->GetMatchTime();
            // A match day asked for by the league schedule is stepped to once, then cleared to -1
            // so that later refreshes keep the browsed date.
            if (m_nOpenMatchDay >= 0) {
                m_Date.StepToMatchDay(m_nOpenMatchDay, m_bBackwards);
                m_nOpenMatchDay = -1;
            }
            // OpenOnLeagueDay may then move the date off a day without a league match.
            if (m_pDivision) OpenOnLeagueDay();
            break;
        default: break;
    }
    FillPage();
    Repaint(0);
}

// Codes below kNoMatch are league match days. No division gives kNoMatch, and a match day outside
// the slots gives kSeasonLast.
uint8_t CFixtureScreen::CalendarCode() const {
    if (!m_pDivision) return CDivision::kNoMatch;
    const int day = m_Date.GetMatchDay();
    return day >= 0 && day < CDivision::kSlots ? m_pDivision->GetCalendarSlot(day)
                                               : static_cast<uint8_t>(CDivision::kSeasonLast);
}

void CFixtureScreen::ShowListOrNoData(bool hasRows) {
    if (CListControl* list = GetFixtureList()) list->Show(hasRows);
    if (CXStatic* none = GetNoDataLabel()) none->Show(!hasRows);
}

// The hub and any other page fill nothing, but any list is still redrawn.
void CFixtureScreen::FillPage() {
    switch (m_nPage) {
        case kLeagueSchedulePage: FillLeagueSchedule(); break;
        case kFriendliesPage: FillFriendlies(); break;
        case kLeagueFixturesPage: FillLeagueFixtures(); break;
        case kCupSchedulePage: FillCupSchedule(); break;
        case kCupFixturesPage: FillCupFixtures(); break;
        default: break;
    }
    if (CListControl* list = GetFixtureList()) list->Redraw();
}

void CFixtureScreen::FillLeagueSchedule() {
    CListControl* list = GetFixtureList();
    if (!list) return;
    list->ResetContent();
    // The club's name is cut to fit the heading's width.
    if (CXStatic* h = GetHeading()) h->SetText(CutToLabel(*h, m_pClub ? m_pClub->GetName() : std::string()));
    if (!m_pClub) {
        ShowListOrNoData(false);
        return;
    }
    m_pClub->FillLeagueFixtureList(*list);
    ShowListOrNoData(list->GetRowCount() > 0);
    // The context picture is the club's, at level kContextClub.
    ShowContextPicture(kContextClub, reinterpret_cast<uintptr_t>(m_pClub), true, 0);
}

void CFixtureScreen::FillLeagueFixtures() {
    CListControl* list = GetFixtureList();
    if (!list) return;
    list->ResetContent();
    if (CXStatic* h = GetHeading()) h->SetText(m_pDivision ? std::string(m_pDivision->GetName()) : std::string());
    if (!m_pDivision) {
        // Nothing remembered to show: no list and no browsing.
        for (CXButton* b : {GetLeftButton(), GetRightButton()})
            if (b) b->Show(false);
        if (CXStatic* d = GetDateLabel()) d->SetText("");
        ShowListOrNoData(false);
        return;
    }
    const int slot = m_Date.GetMatchDay();
    // Only a day inside the slots with a league match gets results; any other day shows an empty
    // list under its date.
    if (slot >= 0 && slot < CDivision::kSlots && CalendarCode() < CDivision::kNoMatch) {
        CSoccerResultList results;
        m_pDivision->GetResultsForDay(m_Date, results);
        for (int i = 0; i < results.GetSize(); ++i) {
            const int row = list->AddRow("", 0, 0, 0);
            results.GetAt(i)->AddToListControl(*list, row);
            // The row's identity: the fixture's index in the division's list.
            const CFixture* f = results.GetAt(i)->m_Fixture;
            // A result with no fixture, or a fixture not in the list, keeps -1, and OpenRow
            // refuses negative indices.
            const int index = f ? m_pDivision->m_Fixtures.IndexOf(f) : -1;
            list->SetRowData(row, static_cast<uintptr_t>(static_cast<intptr_t>(index)), 0);
        }
    }
    // The date label is written even when the day has no rows.
    std::string date;
    m_Date.GetDateText(date);
    if (CXStatic* d = GetDateLabel()) d->SetText(date);
    ShowListOrNoData(list->GetRowCount() > 0);
}

void CFixtureScreen::FillCupSchedule() {
    CListControl* list = GetFixtureList();
    if (!list) return;
    list->ResetContent();
    if (CXStatic* c = GetCaption()) c->SetText(platform::LoadString(kFixCupScheduleCaption));
    if (CXStatic* h = GetHeading()) h->SetText(m_pCup ? std::string(m_pCup->m_Name) : std::string());
    if (!m_pCup) {
        ShowListOrNoData(false);
        return;
    }
    m_pCup->FillRoundsListControl(*list);
    // Each row carries its round in its second word, -1 for a replay day.
    for (int r = 0; r < list->GetRowCount(); ++r) {
        // The round arrives in the row's first word and is copied to the second, which OpenRow
        // reads.
        const auto round = static_cast<intptr_t>(list->GetItemData(r));
        list->SetRowData2(r, static_cast<uintptr_t>(round));
    }
    ShowListOrNoData(list->GetRowCount() > 0);
}

void CFixtureScreen::SetUpRoundNavigation() {
    // Each entry is a round index and a replay flag, in display order; without a cup the list is
    // empty.
    m_RoundDates = m_pCup ? m_pCup->ListRoundsForDisplay() : std::vector<std::pair<int, int>>{};
    // A page reopened from history, with no date of its own, takes the history's date and the
    // round that holds it, or 0 when no round does.
    if (m_Date.IsUnset() && !m_HistoryTime.IsUnset() && m_pCup) {
        m_Date = m_HistoryTime;
        const int round = m_pCup->GetRoundIndexForDate(m_Date);
        m_nRoundPosition = std::max(round, 0);
    }
    // A round index becomes its place among the shown dates.
    int position = 0;
    // Example: with dates (0,0), (1,0), (1,1), (2,0), round 2 becomes position 3. A round of 0 or
    // less, or a round with no first-leg entry, becomes position 0.
    if (m_nRoundPosition > 0)
        for (size_t i = 0; i < m_RoundDates.size(); ++i)
            if (m_RoundDates[i].first == m_nRoundPosition && m_RoundDates[i].second == 0) {
                position = static_cast<int>(i);
                break;
            }
    // An empty list leaves no position, which FillCupFixtures shows as no data.
    m_nRoundPosition = m_RoundDates.empty() ? -1 : position;
    m_bReplayDate = m_nRoundPosition >= 0 ? static_cast<uint8_t>(m_RoundDates[size_t(m_nRoundPosition)].second) : 0;
    const int last = static_cast<int>(m_RoundDates.size()) - 1;
    // The left button shows from the second date on, and the right button up to the date before
    // the last.
    if (CXButton* b = GetLeftButton()) b->Show(m_nRoundPosition > 0);
    if (CXButton* b = GetRightButton()) b->Show(m_nRoundPosition >= 0 && m_nRoundPosition < last);
}

void CFixtureScreen::FillCupFixtures() {
    CListControl* list = GetFixtureList();
    if (!list) return;
    list->ResetContent();
    if (CXStatic* c = GetCaption()) c->SetText(platform::LoadString(kFixCupFixturesCaption));
    // With no cup, or a position outside the list, the list, date and buttons are hidden and the
    // no-data label shows under the cup's name.
    if (!m_pCup || m_nRoundPosition < 0 || m_nRoundPosition >= static_cast<int>(m_RoundDates.size())) {
        list->Show(false);
        if (CXStatic* d = GetDateLabel()) d->Show(false);
        for (CXButton* b : {GetLeftButton(), GetRightButton()})
            if (b) b->Show(false);
        if (CXStatic* h = GetHeading()) h->SetText(m_pCup ? std::string(m_pCup->m_Name) : std::string());
        if (CXStatic* none = GetNoDataLabel()) none->Show(true);
        return;
    }
    if (CXStatic* h = GetHeading()) h->SetText(m_pCup->m_Name);
    const auto [roundIndex, replay] = m_RoundDates[size_t(m_nRoundPosition)];
    const CCupRound* round = m_pCup->GetRound(roundIndex);
    std::string dateText;
    // A replay date fills the round's replays under the replay format and moves m_Date to the
    // second-leg date. Otherwise the page fills the ties and takes the first-leg date.
    if (replay) {
        dateText = platform::FormatMessageId(kFixReplayFormat, {m_pCup->GetRoundName(roundIndex), round->GetSecondLegDateText()});
        round->GetSecondLegDate(m_Date);
        round->FillReplayListControl(*list);
    } else {
        dateText = m_pCup->GetRoundName(roundIndex) + " " + round->GetFirstLegDateText();
        round->GetFirstLegDate(m_Date);
        round->FillFixtureListControl(*list);
    }
    // Each tie's row carries the tie's index in its list; headings -1.
    const CFixtureList& ties = replay ? round->m_Replays : round->m_Ties;
    // This index is what OpenRow sends to the match summary for the row.
    for (int r = 0; r < list->GetRowCount(); ++r) {
        const auto* f = reinterpret_cast<const CFixture*>(list->GetItemData(r));
        list->SetRowData1(r, static_cast<uintptr_t>(static_cast<intptr_t>(f ? ties.IndexOf(f) : -1)));
    }
    if (CXStatic* d = GetDateLabel()) {
        d->SetText(dateText);
        d->Show(true);
    }
    ShowListOrNoData(list->GetRowCount() > 0);
}

// ---- browsing ----

// The league fixtures stop only on a league match day, never on a day
// without one (a friendly day included): `date` moves to the next such day
// in the direction, and stays where it is when the season has none there.
bool CFixtureScreen::StepToLeagueDay(CMatchTime& date, bool forward) const {
    // Works on a copy, so date moves only on success. At most kSlots steps are tried, and the
    // search gives up when a step does not move the day, leaves the slots, or reaches the season's
    // last slot going forward (the first going back). m_pDivision must be set, and every caller
    // checks it.
    CMatchTime probe = date;
    for (int guard = 0; guard < CDivision::kSlots; ++guard) {
        const int before = probe.GetMatchDay();
        if (forward)
            m_pDivision->StepForward(probe);
        else
            m_pDivision->StepBack(probe);
        const int day = probe.GetMatchDay();
        if (day == before || day < 0 || day >= CDivision::kSlots) return false;
        const uint8_t code = m_pDivision->GetCalendarSlot(day);
        if (code < CDivision::kNoMatch) {
            date = probe;
            return true;
        }
        if (code == (forward ? CDivision::kSeasonLast : CDivision::kSeasonFirst)) return false;
    }
    return false;
}

// A day without a league match (the season's first slot, a friendly day)
// opens on the next league match day, else on the last one before it.
void CFixtureScreen::OpenOnLeagueDay() {
    OpenOnComingSeason();
    // Example: opened on a friendly day, the date moves to the next league day, or back to the
    // last one before it when the season has none left.
    if (CalendarCode() >= CDivision::kNoMatch && !StepToLeagueDay(m_Date, true)) StepToLeagueDay(m_Date, false);
    ShowDateButtons();
}

// A day of a season before the one the schedule stands in (the season just
// played, once its end has moved clubs between places) opens on the
// schedule's day: from the season's end, the coming season from its start.
void CFixtureScreen::OpenOnComingSeason() {
    const CMatchTime shown = m_pDivision->GetScheduleDay();
    // Only an earlier season is replaced; a date in or after the schedule's season stays.
    if (m_Date.GetSeason() < shown.GetSeason()) m_Date = shown;
}

// Each date button shows while a league match day lies its way.
void CFixtureScreen::ShowDateButtons() {
    // Each probe is a copy, so m_Date is untouched.
    CMatchTime probe = m_Date;
    if (CXButton* b = GetLeftButton()) b->Show(StepToLeagueDay(probe, false));
    probe = m_Date;
    if (CXButton* b = GetRightButton()) b->Show(StepToLeagueDay(probe, true));
}

void CFixtureScreen::OnLeftDate() {
    if (m_nPage == kLeagueFixturesPage && m_pDivision) {
        // With no earlier league day, the date stays and the left button hides.
        StepToLeagueDay(m_Date, false);
        ShowDateButtons();
        FillPage();
    } else if (m_nPage == kCupFixturesPage && m_nRoundPosition > 0) {
        // The cup page moves back one shown date and takes that date's replay flag.
        --m_nRoundPosition;
        m_bReplayDate = static_cast<uint8_t>(m_RoundDates[size_t(m_nRoundPosition)].second);
        if (CXButton* b = GetLeftButton()) b->Show(m_nRoundPosition > 0);
        if (CXButton* b = GetRightButton())
            b->Show(m_nRoundPosition < static_cast<int>(m_RoundDates.size()) - 1);
        FillPage();
    }
    // Repaint runs even when neither page could move.
    Repaint(0);
}

void CFixtureScreen::OnRightDate() {
    if (m_nPage == kLeagueFixturesPage && m_pDivision) {
        StepToLeagueDay(m_Date, true);
        ShowDateButtons();
        FillPage();
    } else if (m_nPage == kCupFixturesPage && m_nRoundPosition >= 0 &&
               m_nRoundPosition < static_cast<int>(m_RoundDates.size()) - 1) {
        ++m_nRoundPosition;
        m_bReplayDate = static_cast<uint8_t>(m_RoundDates[size_t(m_nRoundPosition)].second);
        if (CXButton* b = GetRightButton())
            b->Show(m_nRoundPosition < static_cast<int>(m_RoundDates.size()) - 1);
        // After a move forward, there is always a date to go back to.
        if (CXButton* b = GetLeftButton()) b->Show(true);
        FillPage();
    }
    Repaint(0);
}

// ---- the tree, the mouse and the commands ----

void CFixtureScreen::OnTreeSelect(const TreeNotice* item) {
    // Notices at level 0 or with a nonzero word are dropped before the base class sees them.
    if (!item || item->level < 1 || item->word != 0) return;
    CScreensInfo::OnTreeSelect(item);
    const bool cup = FixIsCupNode(item->kind);
    switch (m_nPage) {
        case kCupSchedulePage:
        case kCupFixturesPage:
            // A cup node at levels 2..4 replaces the cup and clears the date and position, and the
            // fixtures page then rebuilds its rounds.
            if (cup && item->level >= 2 && item->level <= 4 && item->data) {
                m_pCup = reinterpret_cast<CCup*>(item->data);
                m_nRoundPosition = 0;
                m_Date = CMatchTime{};
                if (m_nPage == kCupFixturesPage) SetUpRoundNavigation();
                FillPage();
            }
            break;
        case kFriendliesPage:
            // Only a club at level 4 is an opponent; any other node clears the choice and disables
            // arranging.
            if (item->level == 4 && !cup && item->data)
                ChooseOpponent(reinterpret_cast<CClub*>(item->data));
            else {
                m_bOpponentChosen = false;
                EnableArrangeButtons(false);
            }
            break;
        case kLeagueSchedulePage:
            if (item->level == 4 && !cup && item->data) {
                m_pClub = reinterpret_cast<CClub*>(item->data);
                FillLeagueSchedule();
            }
            break;
        case kLeagueFixturesPage:
            // A division at level 3 restarts at the world's match time, moved onto a league day.
            if (item->level == 3 && !cup && item->data) {
                m_pDivision = reinterpret_cast<CDivision*>(item->data);
                if (CWorldData* world = GetWorldData()) m_Date = world->GetMatchTime();
                OpenOnLeagueDay();
                FillPage();
            }
            break;
        default: break;
    }
    // The picture level is capped at kContextClub and drawn as a cup for competition nodes.
    if (item->data)
        ShowContextPicture(std::min(item->level, static_cast<int>(kContextClub)), item->data, true, cup ? 1 : 0);
    Repaint(0);
}

void CFixtureScreen::OpenPage(int screen) {
    CScreenManager* m = PageManager();
    if (!m) return;
    // g_nScreenId is set first because the new page's constructor reads it.
    g_nScreenId = screen;
    m->SetScreen(MakePage(PageClass::Fixture), {.addToHistory = true, .enableToolBar = true});
}

void CFixtureScreen::OpenRow(int row) {
    CListControl* list = GetFixtureList();
    CScreenManager* m = PageManager();
    if (!list || !m || row < 0 || row >= list->GetRowCount()) return;
    auto cell = [&](int col) {
        const char* t = list->GetItemText(row, col);
        return std::string(t ? t : "");
    };
    switch (m_nPage) {
        case kCupSchedulePage: {
            // Replay days carry -1 and open nothing. A round index travels through the request,
            // and the new page's SetUpRoundNavigation turns it into a position.
            const auto round = static_cast<intptr_t>(list->GetItemData2(row));
            if (round == -1 || !m_pCup) return;
            OpenRequest& r = PendingRequest();
            r.cup = m_pCup;
            r.roundPosition = static_cast<int>(round);
            r.division = m_pDivision;
            OpenPage(kCupFixturesPage);
            return;
        }
        case kCupFixturesPage: {
            const auto index = static_cast<intptr_t>(list->GetItemData(row));
            // A row with an empty fourth column, or with no tie index, opens nothing.
            if (cell(3).empty() || index < 0 || !m_pCup || m_nRoundPosition < 0) return;
            const auto [roundIndex, replay] = m_RoundDates[size_t(m_nRoundPosition)];
            // The first value is 1 for a first leg and 2 for a replay.
            m->ShowMatchSummary(replay + 1, m_pCup->m_Name, kFixSummaryCup, CInfoScreen::CupIdentity(m_pCup),
                                roundIndex, m_Date, static_cast<int>(index), replay);
            return;
        }
        case kLeagueSchedulePage: {
            if (!m_pClub) return;
            OpenRequest& r = PendingRequest();
            // The row's second word is its match day. A filled fourth column asks the fixtures
            // page to step backwards to that day.
            r.matchDay = static_cast<int>(list->GetItemData2(row));
            r.backwards = cell(3).empty() ? 0 : 1;
            r.club = m_pClub;
            r.division = m_pClub->GetDivision();
            OpenPage(kLeagueFixturesPage);
            return;
        }
        case kLeagueFixturesPage: {
            const auto index = static_cast<intptr_t>(list->GetItemData(row));
            if (cell(3).empty() || index < 0 || !m_pDivision) return;
            // The division by its country and its place there.
            const CCountry* country = GetWorldData() ? GetWorldData()->GetCountry(m_pDivision->GetCountry()) : nullptr;
            int place = -1;
            for (int i = 0; country && i < country->GetDivisionCount(); ++i)
                if (country->GetDivision(i) == m_pDivision) place = i;
            m->ShowMatchSummary(1, m_pDivision->GetName(), kFixSummaryLeague, m_pDivision->GetCountry(), place, m_Date,
                                static_cast<int>(index), 0);
            return;
        }
        default: return;
    }
}

void CFixtureScreen::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (m_nPage == kHubPage) {
        CSectionHub::OnLButtonDblClk(flags, pt);
        return;
    }
    CScreensInfo::OnLButtonDblClk(flags, pt);
    CListControl* list = GetFixtureList();
    // Only a double-click that the list relays opens a row.
    if (!list || flags != ui::kRelayedFlags) return;
    OpenRow(list->GetPointerRow());
}

void CFixtureScreen::OnLButtonDown(uint32_t flags, Point pt) {
    CSectionHub::OnLButtonDown(flags, pt);
    // Only a click the friendly list passes on picks a day.
    CListControl* list = GetFixtureList();
    // The hub handles the press first, on every page.
    if (m_nPage == kFriendliesPage && list && flags == ui::kRelayedFlags) PickFriendlyRow(list->GetPointerRow());
}

void CFixtureScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // The hub's staff rows have the employee menu; the other pages' rows
    // are matches and days, with the page's menu.
    PressForPageMenu(*this, flags, pt, m_nPage, m_nPage == kHubPage ? kEmployeeMenuCode : kNoRowMenu, m_bMenuShown,
                     [&] { CScreensInfo::OnRButtonDown(flags, pt); });
}

bool CFixtureScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    // The arrange commands act only on friendlies. The date commands are taken on any page, though
    // only the league and cup fixtures pages move.
    if (m_nPage == kFriendliesPage && (id == kArrangeHome || id == kArrangeAway)) {
        ArrangeFriendly(id == kArrangeHome);
        return true;
    }
    if (id == kLeftDate || id == kRightDate) {
        if (id == kLeftDate)
            OnLeftDate();
        else
            OnRightDate();
        return true;
    }
    if (m_nPage == kHubPage) {
        // Only the friendlies need a club of the manager's own.
        if (id == kFriendlies && !HubManagerEmployed()) return true;
        // A section's command opens its page; the cup route opens its own page, which is outside
        // the section list.
        for (const HubSection& s : Sections())
            if (s.command == id) {
                OpenPage(s.screen);
                return true;
            }
        if (id == kCupRoute) {
            OpenPage(kCupRoutePage);
            return true;
        }
    }
    return CSectionHub::OnCommand(id, code, control);
}

void CFixtureScreen::Close() {
    if (CScreenManager* m = PageManager(); m && m_nPage != kHubPage) {
        const bool cupPage = m_nPage == kCupSchedulePage || m_nPage == kCupFixturesPage;
        // A cup page gives the tree back mode 0 unless g_nScreenId already names a cup page.
        if (cupPage && g_nScreenId != kCupSchedulePage && g_nScreenId != kCupFixturesPage) m->SetTreeMode(0);
        if ((cupPage || m_nPage == kLeagueSchedulePage || m_nPage == kLeagueFixturesPage) && !m->IsOffHistory()) {
            // History keeps the round position and replay flag, and the two fixtures pages also
            // keep their date when it is set; the hub and friendlies keep nothing here.
            m->MarkHistoryEntry(m_nRoundPosition, m_bReplayDate);
            if ((m_nPage == kCupFixturesPage || m_nPage == kLeagueFixturesPage) && !m_Date.IsUnset())
                m->SetHistoryFixture(m_Date);
        }
    }
    CSectionHub::Close();
}

// The saved block is the default. The league schedule replaces it with its club's index in the
// club list, and the league fixtures with the division's place and country. -1 is returned for
// every page.
int CFixtureScreen::GetHistoryParams(HistoryState* block) {
    CWorldData* world = GetWorldData();
    if (block) {
        *block = m_HistoryBlock;
        // The league schedule and fixtures keep whom they show by index.
        if (m_nPage == kLeagueSchedulePage && m_pClub && world)
            *block = {world->GetClubList().GetIndex(m_pClub), -1, kLeagueSchedulePage, ClubWord::Identity};
        if (m_nPage == kLeagueFixturesPage && m_pDivision && world) {
            CCountry* country = world->GetCountry(m_pDivision->GetCountry());
            for (int d = 0; country && d < country->GetDivisionCount(); ++d)
                if (country->GetDivision(d) == m_pDivision) *block = {d, m_pDivision->GetCountry(), kLeagueFixturesPage};
        }
    }
    return -1;
}

// The block is always kept. The club or division is restored only when this same page wrote the
// block, and a failed lookup keeps the current one.
void CFixtureScreen::SetHistoryParams(const HistoryState* block) {
    if (!block) return;
    m_HistoryBlock = *block;
    CWorldData* world = GetWorldData();
    if (!world) return;
    if (block->kind == kLeagueSchedulePage && m_nPage == kLeagueSchedulePage)
        if (CClub* club = world->GetClub(static_cast<int>(block->identity))) m_pClub = club;
    if (block->kind == kLeagueFixturesPage && m_nPage == kLeagueFixturesPage)
        if (CCountry* country = world->GetCountry(static_cast<int>(block->owner)))
            if (CDivision* d = country->GetDivision(static_cast<int>(block->identity))) m_pDivision = d;
}
