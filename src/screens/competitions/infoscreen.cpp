/*
 * Runs one of several information pages, chosen once from g_nScreenId when the screen is built:
 * the advisor hub, the highest gates and men of the match lists, a single match summary, the day's
 * results of the human managers' clubs, and the description of a cup or division. Refresh copies
 * the tree selection globals into the page's own selection fields and then calls FillPage, which
 * dispatches on the page number. A match summary is addressed by the numbers in m_nSummaryA to
 * m_nSummaryD, and ResolveSummary turns them into fixture, cup and division pointers. Cups are
 * identified by their position in InfoAllCups, and Close writes the page's state into the
 * manager's history.
 */
#include "screens/competitions/infoscreen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/competitions/infopagemenus.h"
#include "screens/pages.h"
#include "shell/pagemenus.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xmessages.h"

using namespace platform::win;

namespace {

constexpr unsigned kInfoTitle = 21606;
constexpr unsigned kInfoNoData = 735;
constexpr unsigned kInfoPenalty = 947, kInfoOwnGoal = 948;
constexpr unsigned kInfoShootoutWin = 116, kInfoExtraTimeWin = 113;
constexpr unsigned kInfoAggregateWin = 962, kInfoAwayGoalsWin = 963;
constexpr unsigned kInfoNoResultLine = 505;
constexpr unsigned kInfoFriendlyMatch = 98;  // "Friendly Match"
constexpr unsigned kInfoHint = 53919;
constexpr int kInfoGraphAttendance = 28, kInfoGraphLeague = 33;
constexpr int kInfoStatsGates = 42, kInfoStatsTable = 49;
constexpr platform::win::Rect kInfoTextRect{27, 120, 576, 434};
constexpr uint32_t kInfoTextPanelId = 1065;
constexpr int kInfoTrophyX = 523, kInfoTrophyY = 18;
constexpr int kInfoHomeFlagX = 210, kInfoAwayFlagX = 487, kInfoFlagY = 125;

// The description's sentences, in their order.
enum InfoSentence : unsigned {
    kInfoClubs = 53900, kInfoMeetings, kInfoPromoted, kInfoRelegated, kInfoWinPoints, kInfoDrawPoints,
    kInfoExtraTimePoints, kInfoShootoutPoints, kInfoSubsNamed, kInfoSubsUsed, kInfoShieldEntry,
    kInfoPlayOffChampion, kInfoPlayOffPromotion, kInfoRelegationPlayOff, kInfoCupKind, kInfoRounds,
    kInfoCupShieldEntry, kInfoCarryOver, kInfoPlayOffPromotes,
};
constexpr unsigned kInfoKindFederation = 1145, kInfoKindShield = 1146, kInfoKindDomestic = 1147,
                   kInfoKindPlayOff = 1148;

// Each call allocates a new screen. This is the factory both registered for PageClass::Info and
// returned by GetPageFactory.
CScreen* MakeInfoScreen() { return new CInfoScreen(); }

std::string InfoText(unsigned id, std::initializer_list<platform::MsgArg> args) {
    // Adds nothing to FormatMessageId; it gives the description code a shorter name.
    return platform::FormatMessageId(id, args);
}

// Every cup of the world in identity order.
std::vector<CCup*> InfoAllCups() {
    // Collects cups in a fixed order: each country's cups, then every charity shield, play-off and
    // federation cup. A cup's identity is its position in this list, so an identity stays valid
    // only while none of these lists changes size.
    std::vector<CCup*> cups;
    CWorldData* w = GetWorldData();
    if (!w) return cups;
    for (const auto& c : w->GetCountryList())
        for (const auto& cup : c->GetCups()) cups.push_back(cup.get());
    for (const auto& s : w->GetCharityShieldList()) cups.push_back(s.get());
    for (const auto& p : w->GetPlayOffList()) cups.push_back(p.get());
    for (const auto& f : w->GetFederationCupList()) cups.push_back(f.get());
    return cups;
}

// Matches by address against the world's federation cup list, and returns false without a world.
bool InfoIsFederationCup(const CCup& cup) {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    for (const auto& f : w->GetFederationCupList())
        if (f.get() == &cup) return true;
    return false;
}

// Gives the division's position within its country, or -1 when there is no world or country, or
// the division is not found there.
int InfoDivisionIndex(const CDivision& d) {
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCountry(d.GetCountry()) : nullptr;
    for (int i = 0; country && i < country->GetDivisionCount(); ++i)
        if (country->GetDivision(i) == &d) return i;
    return -1;
}

std::string InfoFlagPath(const CClub* club) {
    const CCountry* c = club ? club->GetCountry() : nullptr;
    // The flag file is named by the country's third name. An empty path, for a missing club or
    // country, makes FillSummary skip that flag.
    return c ? "gfx\\tree\\flags\\" + std::string(c->GetThirdName()) + ".bmp" : std::string();
}

}  // namespace

// The page number is read once here, so a screen serves the same page for its whole life.
CInfoScreen::CInfoScreen() : m_nPage(g_nScreenId) {
    SetBackground("gfx\\backgrounds\\29.bmp");
    SetTitle(platform::LoadString(kInfoTitle));
}

CInfoScreen::~CInfoScreen() = default;

PageFactory CInfoScreen::GetPageFactory() const { return &MakeInfoScreen; }

void RegisterInfoScreen() { RegisterPageFactory(PageClass::Info, &MakeInfoScreen); }

const std::vector<HubAdvisorRule>& CInfoScreen::AdvisorRules() const {
    // Built on the first call only, as a function-local static.
    static const std::vector<HubAdvisorRule> kRules = [] {
        HubAdvisorRule assistant;
        assistant.jobKind = CBasicEmployee::kAssistantManager;
        std::vector<HubAdvisorText> texts;
        // Pairs the thirteen codes in order with text ids from 32997 up, so the sixth code, 193,
        // takes 33002. Codes 201 to 211 then take 33285 to 33295.
        const uint8_t codes[] = {25, 26, 27, 28, 29, 193, 33, 34, 35, 194, 36, 38, 41};
        for (size_t i = 0; i < std::size(codes); ++i) texts.push_back({codes[i], 32997u + static_cast<unsigned>(i)});
        for (int c = 201; c <= 211; ++c)
            texts.push_back({static_cast<uint8_t>(c), 33285u + static_cast<unsigned>(c - 201)});
        assistant.groups.push_back(texts);
        assistant.fallback = {244, 33316};
        return std::vector<HubAdvisorRule>{assistant};
    }();
    return kRules;
}

const std::vector<HubSection>& CInfoScreen::Sections() const {
    // Everything here is about the world at large: no club needed.
    static const std::vector<HubSection> kSections = {
        {kAttendanceGraph, PageClass::Graph, kInfoGraphAttendance, false},
        {kLeagueGraph, PageClass::Graph, kInfoGraphLeague, false},
        {kAverageGates, PageClass::Stats, kInfoStatsGates, false},
        {kLeagueTable, PageClass::Stats, kInfoStatsTable, false},
        {kHighestGates, PageClass::Info, kGatesPage, false},
        {kCompetitionInfo, PageClass::Info, kDescriptionPage, false},
    };
    return kSections;
}

CScreenManager* CInfoScreen::PageManager() const { return dynamic_cast<CScreenManager*>(Parent()); }

// Labels are found by their exact top-left window position, taking the first alive one. Moving a
// label in the layout makes every lookup at its old position return null.
CXStatic* CInfoScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (GetLabel(i).IsAlive() && r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

CListControl* CInfoScreen::GetPageList() {
    // The hub page never has a page list; on every other page it is the first list, while it is
    // alive.
    return m_nPage != kHubPage && GetListCount() > 0 && GetList(0).IsAlive() ? &GetList(0) : nullptr;
}
CXStatic* CInfoScreen::GetHeading() { return FindLabel(30, 61); }
// The no-data label sits at a different position on the summary page than on the list pages.
CXStatic* CInfoScreen::GetNoDataLabel() { return m_nPage == kSummaryPage ? FindLabel(0, 230) : FindLabel(0, 244); }

// Always returns true, even when the index has no hot spot. The tip shows the text after the first
// newline, or the whole text when it has none.
bool CInfoScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    if (!spot) return true;
    text = platform::LoadString(spot->Id());
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

// Only match summary parameters are taken; any other variant leaves the page unchanged. A non-zero
// first value is stored, and otherwise only the last value is.
void CInfoScreen::SetPageParams(const PageParams& params) {
    const auto* p = std::get_if<MatchSummaryParams>(&params);
    if (!p) return;
    if (p->first != 0)
        m_nSummaryFirst = p->first;
    else
        m_nSummaryLast = p->last;
    m_strSummaryText = p->text;
    m_nSummaryA = p->a;
    m_nSummaryB = p->b;
    m_nSummaryC = p->c;
    m_nSummaryD = p->d;
    m_SummaryDate = p->date;
}

// Always returns 0, and copies the history block out only when given somewhere to put it.
int CInfoScreen::GetHistoryParams(HistoryState* block) {
    if (block) *block = m_HistoryBlock;
    return 0;
}

void CInfoScreen::SetHistoryParams(const HistoryState* block) {
    if (block) m_HistoryBlock = *block;
}

// ---- identities ----

int CInfoScreen::CupIdentity(const CCup* cup) {
    // Searches a freshly built list each time, and returns -1 for a null cup or one not found.
    if (!cup) return -1;
    const std::vector<CCup*> cups = InfoAllCups();
    const auto it = std::find(cups.begin(), cups.end(), cup);
    return it == cups.end() ? -1 : static_cast<int>(it - cups.begin());
}

CCup* CInfoScreen::CupOfIdentity(int identity) {
    const std::vector<CCup*> cups = InfoAllCups();
    // Out-of-range identities, negative or past the end, give null.
    return identity >= 0 && identity < static_cast<int>(cups.size()) ? cups[size_t(identity)] : nullptr;
}

// ---- set-up ----

void CInfoScreen::Initialise() {
    // The hub page is set up on its own and skips everything below.
    BuildScreen(m_nPage);
    if (m_nPage == kHubPage) {
        SetUpHub();
        return;
    }
    if (CListControl* list = GetPageList()) list->m_bSelectable = 1;
    if (CXStatic* none = GetNoDataLabel()) none->Show(false);
    // Only the description page has the text panel, and FillDescription writes into it.
    if (m_nPage == kDescriptionPage)
        m_TextPanel.Create("", WS_CHILD | WS_VISIBLE, kInfoTextRect, this, kInfoTextPanelId, "Arial Narrow", 21,
                           platform::gfx::RGB(255, 255, 255), 0, 1);
    // The summary is resolved once, from the parameters set before Initialise. FillSummary later
    // only draws what this found.
    if (m_nPage == kSummaryPage) ResolveSummary();
}

void CInfoScreen::Refresh() {
    CScreenManager* m = PageManager();
    switch (m_nPage) {
        case kHubPage: ShowAdvisor(); return;
        case kGatesPage:
        case kMotmPage:
            // Gates and men of the match pages take the tree's current selection as their scope. A
            // competition selection draws no context picture, and the picture level is clamped to
            // the range 0 to kContextClub.
            m_nSelectionLevel = g_nTreeSelectionLevel;
            m_nSelectionData = g_nTreeSelectionData;
            if (m) m->SetTreeLevelValue(1, 1, 0);
            if (g_nTreeSelectionData && g_nTreeSelectionKind != kTreeKindCompetition)
                ShowContextPicture(std::clamp(g_nTreeSelectionLevel, 0, static_cast<int>(kContextClub)),
                                   g_nTreeSelectionData, true, 0);
            break;
        case kDescriptionPage:
            if (m) {
                m->SetTreeLevelValue(3, 1, 0);
                m->SetAllTreeItemsValue(1);
            }
            m_nSelectionLevel = g_nTreeSelectionLevel;
            m_nSelectionData = g_nTreeSelectionData;
            // A cup counts as selected only for a competition node at tree level 2 or 3.
            m_bCupSelected = g_nTreeSelectionKind == kTreeKindCompetition &&
                                     (g_nTreeSelectionLevel == 2 || g_nTreeSelectionLevel == 3)
                                 ? 1
                                 : 0;
            if (m_bCupSelected && m_nSelectionData)
                ShowContextPicture(kContextDivision, m_nSelectionData, true, 1);
            break;
        case kResultsPage:
            // A date from the history comes first. Only when neither a date nor a history time is
            // set does the clock's previous match day apply.
            if (m_ResultsDate.IsUnset()) m_ResultsDate = m_HistoryTime;
            // The clock stands on a day not yet played: the latest results
            // are those of the match day before it, the day step's own.
            if (m_ResultsDate.IsUnset())
                if (CWorldData* w = GetWorldData()) {
                    m_ResultsDate = w->GetMatchTime();
                    m_ResultsDate.PreviousMatchDay();
                }
            break;
        default: break;
    }
    FillPage();
    Repaint(0);
}

// Pages with no fill of their own, such as the hub, only get their list redrawn, and only when
// they have one.
void CInfoScreen::FillPage() {
    switch (m_nPage) {
        case kGatesPage:
        case kMotmPage: FillScopeList(); break;
        case kSummaryPage: FillSummary(); break;
        case kResultsPage: FillResults(); break;
        case kDescriptionPage: FillDescription(); break;
        default: break;
    }
    if (CListControl* list = GetPageList()) list->Redraw();
}

// ---- 77 and 78 ----

void CInfoScreen::FillScopeList() {
    CListControl* list = GetPageList();
    if (!list) return;
    // With nothing selected the level becomes 0, the switch below adds no rows, and the no-data
    // label shows.
    const int level = m_nSelectionData ? m_nSelectionLevel : 0;
    const uintptr_t data = m_nSelectionData;
    std::string name;
    // The row limit is lifted before the reset, and set again only when rows are kept.
    list->m_nRowLimit = -1;
    list->ResetContent();
    const bool gates = m_nPage == kGatesPage;
    // A competition selected in the tree leaves the list empty, whatever its level.
    if (data && g_nTreeSelectionKind != kTreeKindCompetition) {
        switch (level) {
            case 1: {
                const auto* fed = reinterpret_cast<const CFederation*>(data);
                name = fed->GetName();
                gates ? fed->FillFixtureList(*list) : fed->FillPlayerCountList(*list);
                break;
            }
            case 2: {
                const auto* country = reinterpret_cast<const CCountry*>(data);
                name = country->GetName();
                gates ? country->FillFixtureList(*list) : country->FillPlayerCountList(*list);
                break;
            }
            case 3: {
                const auto* division = reinterpret_cast<const CDivision*>(data);
                name = division->GetName();
                gates ? division->FillFixtureList(*list) : division->FillPlayerCountList(*list);
                break;
            }
            case 4: {
                // A club has men of the match; its gates are its division's.
                const auto* club = reinterpret_cast<const CClub*>(data);
                name = club->GetName();
                // On the gates page a club adds no rows, so it shows the no-data label.
                if (!gates) club->AddPlayerCountRows(*list);
                break;
            }
            default: break;
        }
    }
    // Fixtures not yet played have had no crowd: they rank last and are
    // never shown.
    int shown = list->GetRowCount();
    // Counts the rows with a positive gate in column 1. Text that is not a number reads as 0
    // through atoi and is not counted.
    if (gates) {
        shown = 0;
        for (int r = 0; r < list->GetRowCount(); ++r) {
            const char* gate = list->GetItemText(r, 1);
            shown += gate && std::atoi(gate) > 0;
        }
    }
    if (CXStatic* h = GetHeading()) h->SetText(name);
    const bool rows = shown > 0;
    if (rows) {
        // Gates sort on column 1 and men of the match on column 3. The limit is the smaller of the
        // counted rows and the page's top count, so 12 rows with a crowd show at most 12.
        list->Sort(gates ? 1 : 3);
        list->m_nRowLimit = std::min(shown, gates ? kTopGates : kTopMotm);
    }
    list->Show(rows);
    if (CXStatic* none = GetNoDataLabel()) none->Show(!rows);
}

// ---- 16 ----

void CInfoScreen::ResolveSummary() {
    // All four pointers are cleared first, so any failed lookup below returns with none of them
    // set.
    m_pSummaryFixture = nullptr;
    m_pFirstLeg = nullptr;
    m_pSummaryCup = nullptr;
    m_pSummaryDivision = nullptr;
    CWorldData* w = GetWorldData();
    if (!w) return;
    switch (m_nSummaryA) {
        case kSummaryUsersMatch: FindUsersMatch(); break;
        case kSummaryLeague: {
            // Identities from elsewhere are checked before they are used.
            const CCountry* country = m_nSummaryB >= 0 && m_nSummaryB < w->GetCountryList().GetSize()
                                          ? w->GetCountry(m_nSummaryB)
                                          : nullptr;
            const CDivision* d = country && m_nSummaryC >= 0 && m_nSummaryC < country->GetDivisionCount()
                                     ? country->GetDivision(m_nSummaryC)
                                     : nullptr;
            // Every index from the parameters is checked against its list before use, so a stale
            // country, division or fixture number gives no summary instead of a bad pointer.
            if (!d || m_nSummaryD < 0 || m_nSummaryD >= d->m_Fixtures.GetSize()) return;
            m_pSummaryDivision = d;
            m_pSummaryFixture = d->m_Fixtures.GetAt(m_nSummaryD);
            break;
        }
        case kSummaryCup: {
            const CCup* cup = CupOfIdentity(m_nSummaryB);
            const CCupRound* round = cup && m_nSummaryC >= 0 && m_nSummaryC < cup->GetRoundCount()
                                         ? cup->GetRound(m_nSummaryC)
                                         : nullptr;
            if (!round) return;
            // The first value is 1 for a tie, 2 for its replay.
            const bool replay = m_nSummaryFirst == 2;
            // From a season's end to the next step, the ties it closed.
            const CFixtureList& list = cup->GetTieList(m_nSummaryC, replay);
            if (m_nSummaryD < 0 || m_nSummaryD >= list.GetSize()) return;
            m_pSummaryCup = cup;
            m_pSummaryFixture = list.GetAt(m_nSummaryD);
            const CCupRound* previous = cup->GetPreviousRound(round);
            // When the round is a return leg of the previous one, the previous round's ties are
            // searched for the same clubs with home and away swapped. If several match, the last
            // one found wins.
            if (!replay && round->IsReplayOfPrevious(previous)) {
                // The earlier match of the pairing: the same clubs, reversed.
                const CFixtureList& firstLegs = cup->GetTieList(m_nSummaryC - 1, false);
                for (int i = 0; i < firstLegs.GetSize(); ++i) {
                    const CFixture* f = firstLegs.GetAt(i);
                    if (f->m_Home == m_pSummaryFixture->m_Away && f->m_Away == m_pSummaryFixture->m_Home)
                        m_pFirstLeg = f;
                }
            }
            break;
        }
        case kSummaryFriendly: {
            const CFriendlyMatchList& friendlies = w->GetFriendlyMatchList();
            if (m_nSummaryD < 0 || m_nSummaryD >= friendlies.GetSize()) return;
            m_pSummaryFixture = friendlies.GetAt(m_nSummaryD);
            break;
        }
        default: break;
    }
    // A fixture whose home index is -1 is dropped as if none had been found, and FillSummary then
    // shows the no-data state.
    if (m_pSummaryFixture && m_pSummaryFixture->m_Home == -1) m_pSummaryFixture = nullptr;
}

// Looks first for a played league match of the club's division on the date, then for a played cup
// tie. The record carries either the division or the cup with its round and replay flag, the
// fixture index, and the competition name used as the summary heading.
bool CInfoScreen::FindClubMatch(int club, const CMatchTime& date, ResultRecord& out) {
    CWorldData* w = GetWorldData();
    const CClub* c = w ? w->GetClub(club) : nullptr;
    if (!c) return false;
    CLeagueMatch match;
    if (const CDivision* d = c->GetDivision(); d && d->FindClubMatch(club, date, match) && match.played) {
        out = ResultRecord{match.played, d, nullptr, -1, 0, match.fixtureIndex, std::string(d->GetName())};
        return true;
    }
    CCupTie tie;
    if (!w->FindClubCupTie(club, date, tie) || !tie.played) return false;
    out = ResultRecord{tie.fixture, nullptr, tie.cup, tie.round, tie.replay ? 1 : 0, tie.index,
                       std::string(tie.cup->m_Name)};
    return true;
}

// Returns the first friendly on that match day in which the club takes part, or -1.
int CInfoScreen::FindClubFriendly(int club, int day) {
    CWorldData* w = GetWorldData();
    if (!w) return -1;
    const CFriendlyMatchList& friendlies = w->GetFriendlyMatchList();
    for (int i = 0; i < friendlies.GetSize(); ++i)
        if (friendlies.GetMatchDay(i) == day && friendlies.GetAt(i)->IsClubInvolved(club)) return i;
    return -1;
}

bool CInfoScreen::FindUsersMatch() {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    // An unset summary date means today on the world's clock.
    const CMatchTime date = m_SummaryDate.IsUnset() ? w->GetMatchTime() : m_SummaryDate;
    // The desk's own match first; on a day only another human manager's
    // club played (a shield or a cup tie of his alone), his match: RESULT
    // pressed at any desk shows the match it computed.
    std::vector<int> clubs;
    // Clubs are tried in order: the current manager's, then each employed user slot's. A club
    // listed twice costs only a repeated search, since the first club with a match returns.
    if (const CManager* m = w->GetCurrentManager(); m && m->IsEmployed()) clubs.push_back(m->GetClubIndex());
    for (int i = 0; i < CUserList::kSlots; ++i)
        if (const CHumanManager* h = w->GetUserList().GetAt(i); h && h->IsEmployed())
            if (const CManager* m = h->GetManager()) clubs.push_back(m->GetClubIndex());
    for (const int club : clubs)
        if (FindClubSummary(club, date)) return true;
    return false;
}

// Rewrites the summary parameters m_nSummaryA to m_nSummaryD for the club's match, then resolves
// them again. A friendly replaces the heading with the friendly title, while league and cup
// matches keep any heading already set and use the competition name only when it is empty.
bool CInfoScreen::FindClubSummary(int club, const CMatchTime& date) {
    ResultRecord r;
    if (!FindClubMatch(club, date, r)) {
        // A friendly's score is shown as any other match's: the day step
        // hands this page the friendly day's match too.
        const int friendly = FindClubFriendly(club, date.GetMatchDay());
        if (friendly < 0) return false;
        m_nSummaryA = kSummaryFriendly;
        m_nSummaryD = friendly;
        m_nSummaryFirst = 1;
        m_strSummaryText = platform::LoadString(kInfoFriendlyMatch);
        ResolveSummary();
        return m_pSummaryFixture != nullptr;
    }
    if (r.division) {
        m_nSummaryA = kSummaryLeague;
        m_nSummaryB = r.division->GetCountry();
        m_nSummaryC = InfoDivisionIndex(*r.division);
        m_nSummaryFirst = 1;
    } else {
        m_nSummaryA = kSummaryCup;
        m_nSummaryB = CupIdentity(r.cup);
        m_nSummaryC = r.round;
        // Gives 2 for a replay, which is the value ResolveSummary reads as a replay.
        m_nSummaryFirst = 1 + r.replay;
    }
    m_nSummaryD = r.fixtureIndex;
    if (m_strSummaryText.empty()) m_strSummaryText = r.competition;
    ResolveSummary();
    return m_pSummaryFixture != nullptr;
}

// Builds the line under the score. A league shootout names its winner, with the winner's count
// first, and a cup shootout uses the fixture's own text. Cup matches without a shootout report an
// extra-time, aggregate or away-goals winner, and every other case gives an empty line.
std::string CInfoScreen::ResultLine(const CFixture& f, const CFixture* firstLeg, bool cup) {
    if (f.m_Events.HasShootout()) {
        if (!cup) {
            const bool homeWon = f.GetShootoutWinner() == 0;
            const int winner = homeWon ? f.CountHomeShootoutGoals() : f.CountAwayShootoutGoals();
            const int loser = homeWon ? f.CountAwayShootoutGoals() : f.CountHomeShootoutGoals();
            return InfoText(kInfoShootoutWin,
                            {homeWon ? f.GetHomeTeamName() : f.GetAwayTeamName(), winner, loser});
        }
        return f.GetShootoutText();
    }
    if (!cup) return {};
    // A second leg's aggregate: this match's goals and the other leg's.
    int homeTotal = f.m_HomeGoals, awayTotal = f.m_AwayGoals;
    int homeAway = 0, awayAway = f.m_AwayGoals;
    // With first leg 2-1 and this leg 1-0, the totals are 2-2 and the away goals 1-0, so the line
    // names this match's home side on away goals.
    if (firstLeg) {
        homeTotal += firstLeg->m_AwayGoals;
        awayTotal += firstLeg->m_HomeGoals;
        homeAway = firstLeg->m_AwayGoals;
    }
    if (f.WentToExtraTime()) {
        // The tie's winner: on aggregate, then away goals, for a second leg.
        if (firstLeg && homeTotal == awayTotal && homeAway == awayAway) return {};
        const bool home = firstLeg ? (homeTotal != awayTotal ? homeTotal > awayTotal : homeAway > awayAway)
                                   : f.m_HomeGoals > f.m_AwayGoals;
        // A single match still level after extra time gives no line, even though a winner side was
        // computed above.
        if (!firstLeg && f.m_HomeGoals == f.m_AwayGoals) return {};
        return InfoText(kInfoExtraTimeWin, {home ? f.GetHomeTeamName() : f.GetAwayTeamName()});
    }
    if (!firstLeg) return {};
    if (homeTotal != awayTotal) {
        const bool home = homeTotal > awayTotal;
        return InfoText(kInfoAggregateWin, {home ? f.GetHomeTeamName() : f.GetAwayTeamName(),
                                            home ? homeTotal : awayTotal, home ? awayTotal : homeTotal});
    }
    if (homeAway != awayAway)
        return InfoText(kInfoAwayGoalsWin, {homeAway > awayAway ? f.GetHomeTeamName() : f.GetAwayTeamName()});
    return {};
}

// Builds the summary's rows: goals first, then bookings, then sendings off. Home entries fill the
// left side and away entries the right side of each row.
std::vector<CInfoScreen::EventRow> CInfoScreen::EventRows(const CFixture& f) {
    // One side's lines of each group, in the order they happened.
    struct SideLines {
        std::vector<std::string> goals, bookings, sendings;
    };
    auto collect = [&](bool home) {
        SideLines s;
        std::vector<std::string> scorers;
        std::map<std::string, std::string> minutes;
        for (int i = 0; i < f.m_Events.GetSize(); ++i) {
            const CMatchEvent* e = f.m_Events.GetAt(i);
            const std::string name = e->m_Name;
            if (home ? e->IsHomeGoal() : e->IsAwayGoal()) {
                std::string minute = std::to_string(e->m_Minute);
                if (e->m_Type == CMatchEvent::kHomePenaltyGoal || e->m_Type == CMatchEvent::kAwayPenaltyGoal)
                    minute += platform::LoadString(kInfoPenalty);
                if (e->m_Type == CMatchEvent::kHomeOwnGoal || e->m_Type == CMatchEvent::kAwayOwnGoal)
                    minute += platform::LoadString(kInfoOwnGoal);
                // A scorer keeps the place of their first goal, and later goals append their
                // minutes after a comma. Two goals at 12 and 80 give one line with "12,80", plus
                // any penalty or own-goal suffix on each minute.
                auto [it, added] = minutes.emplace(name, minute);
                if (added)
                    scorers.push_back(name);
                else
                    it->second += "," + minute;
            }
        }
        for (const std::string& n : scorers) s.goals.push_back(n + " (" + minutes[n] + ")");
        std::string text;
        // Each side's booking and sending-off texts are fetched by index until the first empty
        // text.
        for (int n = 0;; ++n) {
            home ? f.GetHomeBookingText(text, n) : f.GetAwayBookingText(text, n);
            if (text.empty()) break;
            s.bookings.push_back(text);
        }
        for (int n = 0;; ++n) {
            home ? f.GetHomeSendingOffText(text, n) : f.GetAwaySendingOffText(text, n);
            if (text.empty()) break;
            s.sendings.push_back(text);
        }
        return s;
    };
    const SideLines h = collect(true), a = collect(false);
    std::vector<EventRow> rows;
    // Each group takes as many rows as its longer side. The shorter side's remaining cells stay
    // empty, and the cell writer in FillSummary skips them.
    auto group = [&](const std::vector<std::string>& home, const std::vector<std::string>& away,
                     const char* picture, uint32_t colour) {
        const size_t first = rows.size();
        rows.resize(first + std::max(home.size(), away.size()));
        for (size_t i = 0; i < home.size(); ++i) rows[first + i].home = {picture, home[i], colour};
        for (size_t i = 0; i < away.size(); ++i) rows[first + i].away = {picture, away[i], colour};
    };
    group(h.goals, a.goals, "gfx\\listcontrol\\res_ball.bmp", 0xFFFFFF);
    const bool cards = !h.bookings.empty() || !a.bookings.empty() || !h.sendings.empty() || !a.sendings.empty();
    // A blank row separates the goals from the cards only when there are both goals and cards.
    // Bookings and sendings off get no separator between them.
    if (!rows.empty() && cards) rows.emplace_back();
    group(h.bookings, a.bookings, "gfx\\listcontrol\\res_yellow.bmp", kCardColour);
    group(h.sendings, a.sendings, "gfx\\listcontrol\\res_red.bmp", kCardColour);
    return rows;
}

void CInfoScreen::FillSummary() {
    CListControl* list = GetPageList();
    if (CXStatic* h = GetHeading()) h->SetText(m_strSummaryText);
    const CFixture* f = m_pSummaryFixture;
    auto set = [&](int x, int y, const std::string& text) {
        if (CXStatic* l = FindLabel(x, y)) l->SetText(text);
    };
    if (list) list->ResetContent();
    if (!f) {
        // With no fixture, the six name, score, attendance and referee labels and the result line
        // are all emptied, and the no-data label shows in place of the list.
        for (auto [x, y] : {std::pair{33, 119}, {234, 119}, {310, 119}, {511, 119}, {130, 416}, {390, 416}})
            set(x, y, "");
        set(23, 152, "");
        if (list) list->Show(false);
        if (CXStatic* none = GetNoDataLabel()) none->Show(true);
        return;
    }
    // A name too long for its place is cut a blank clear of its score.
    auto name = [&](int x, const std::string& text) {
        CXStatic* l = FindLabel(x, 119);
        if (!l) return;
        const platform::gfx::FontRef font = l->GetFont();
        // The room for the name is the label's text room less the width of one blank.
        l->SetText(CutToLabel(*l, text, LabelTextRoom(*l) - (font ? font->Measure(" ") : 0)));
    };
    name(33, f->GetHomeTeamName());
    name(310, f->GetAwayTeamName());
    // For a second leg each score shows the side's first-leg goals in brackets before this
    // match's: the example above shows "(1)1" for this home side and "(2)0" for this away side.
    if (m_pFirstLeg) {
        set(234, 119, "(" + std::to_string(m_pFirstLeg->m_AwayGoals) + ")" + std::to_string(f->m_HomeGoals));
        set(511, 119, "(" + std::to_string(m_pFirstLeg->m_HomeGoals) + ")" + std::to_string(f->m_AwayGoals));
    } else {
        set(234, 119, std::to_string(f->m_HomeGoals));
        set(511, 119, std::to_string(f->m_AwayGoals));
    }
    set(130, 416, f->GetAttendanceText());
    set(390, 416, f->GetRefereeName());
    const bool cup = m_pSummaryCup != nullptr;
    set(23, 152, ResultLine(*f, m_pFirstLeg, cup));
    // Overlays from an earlier fill are removed before the flags and trophy are added again.
    RemoveOverlayBitmapsFrom(0);
    m_strTrophy.clear();
    if (cup && InfoIsFederationCup(*m_pSummaryCup)) {
        const std::string home = InfoFlagPath(f->GetHomeClub()), away = InfoFlagPath(f->GetAwayClub());
        if (!home.empty()) AddOverlayBitmap(home, kInfoHomeFlagX, kInfoFlagY);
        if (!away.empty()) AddOverlayBitmap(away, kInfoAwayFlagX, kInfoFlagY);
    }
    char trophy[64];
    // A cup's trophy file is numbered by its picture number in two digits. A division's trophy
    // shows only without a shootout, and a friendly, having neither, shows none.
    if (cup)
        std::snprintf(trophy, sizeof trophy, "gfx\\trophies\\cup\\trophy%02d.bmp", m_pSummaryCup->m_PictureNumber);
    else if (m_pSummaryDivision && !f->m_Events.HasShootout())
        std::snprintf(trophy, sizeof trophy, "gfx\\trophies\\division\\trophy%02d.bmp",
                      m_pSummaryDivision->GetPictureNumber());
    else
        trophy[0] = 0;
    if (trophy[0]) {
        m_strTrophy = trophy;
        AddOverlayBitmap(trophy, kInfoTrophyX, kInfoTrophyY);
    }
    if (!list) return;
    // Each event row becomes one list row: the home picture and text in columns 0 and 1, the away
    // picture and text in columns 2 and 3.
    for (const EventRow& r : EventRows(*f)) {
        const int row = list->AddRow("", 0, 0, 0);
        auto cell = [&](int col, const EventCell& c) {
            if (c.text.empty()) return;
            list->SetItemBitmap(row, col, c.picture);
            list->SetItem(row, col + 1, c.text);
            list->SetItemColour(row, col + 1, c.colour);
        };
        cell(0, r.home);
        cell(2, r.away);
    }
    list->Show(true);
    if (CXStatic* none = GetNoDataLabel()) none->Show(false);
}

// ---- 118 ----

void CInfoScreen::ShowResultsOf(const CMatchTime& date) {
    // Changes only the date, and then fills and repaints the page again.
    m_ResultsDate = date;
    FillPage();
    Repaint(0);
}

// Lists at most kMaxResults matches of the employed human managers' clubs on m_ResultsDate. Each
// row's item data is its record's index in m_Results, which OpenRow uses to open the summary.
void CInfoScreen::FillResults() {
    CListControl* list = GetPageList();
    m_Results.clear();
    if (!list) return;
    list->ResetContent();
    CWorldData* w = GetWorldData();
    for (int u = 0; w && u < w->GetUserList().GetSize() && static_cast<int>(m_Results.size()) < kMaxResults; ++u) {
        const CHumanManager* user = w->GetUser(u);
        const CManager* manager = user ? user->GetManager() : nullptr;
        if (!manager || !manager->IsEmployed()) continue;
        ResultRecord r;
        if (!FindClubMatch(manager->GetClubIndex(), m_ResultsDate, r)) continue;
        // A match between two human managers' clubs is listed once.
        if (std::any_of(m_Results.begin(), m_Results.end(),
                        [&](const ResultRecord& seen) { return seen.fixture == r.fixture; }))
            continue;
        const int row = list->AddRow(r.fixture->GetHomeTeamName(), 0, static_cast<uintptr_t>(m_Results.size()), 0);
        list->SetItem(row, 1, platform::FormatMessage("%1!d! - %2!d!", {int(r.fixture->m_HomeGoals),
                                                                         int(r.fixture->m_AwayGoals)}));
        list->SetItem(row, 2, r.fixture->GetAwayTeamName());
        list->SetItem(row, 3, r.fixture->GetAttendanceText());
        list->SetRowColour(row, kResultColour);
        m_Results.push_back(r);
    }
    const bool rows = list->GetRowCount() > 0;
    list->Show(rows);
    if (CXStatic* none = GetNoDataLabel()) none->Show(!rows);
}

// ---- 119 ----

int CInfoScreen::MeetingsPerClub(int clubs, int leagueDays) {
    // One cycle is clubs - 1 rounds for an even count, clubs for an odd one.
    const int rounds = clubs + (clubs % 2) - 1;
    // No clubs, or one, gives -1, as does any day count that is not 1 to 6 whole cycles.
    if (rounds <= 0) return -1;
    for (int k = 1; k <= 6; ++k)
        if (rounds * k == leagueDays) return k;
    return -1;
}

// Counts every round that has replays. Then, of the first rounds equal in number to the rounds
// without replays, it counts each whose kind is 10 or 31 or whose match slot is at most 254. Six
// rounds with two that have replays count 2, plus those of rounds 0 to 3 that pass the test.
int CInfoScreen::CountDescriptionRounds(const CCup& cup) {
    const int all = cup.GetRoundCount();
    int withSecond = 0;
    for (int i = 0; i < all; ++i) withSecond += cup.GetRound(i)->m_Replays.GetSize() > 0;
    const int first = withSecond > 0 ? all - withSecond : all;
    int count = withSecond;
    for (int i = 0; i < first; ++i) {
        const CCupRound* r = cup.GetRound(i);
        count += r->m_Kind == 10 || r->m_Kind == 31 || r->m_MatchSlot <= 254;
    }
    return count;
}

std::string CInfoScreen::EndSentence(std::string text) {
    // Text not already ending in a full stop has its last two characters replaced by one: "X, "
    // becomes "X.", and a one-character text becomes just ".".
    if (!text.empty() && text.back() != '.') text.replace(text.size() >= 2 ? text.size() - 2 : 0, 2, ".");
    return text;
}

std::string CInfoScreen::DivisionDescription(const CDivision& d) {
    std::string t = InfoText(kInfoClubs, {int(d.GetClubCount())});
    t += InfoText(kInfoMeetings, {MeetingsPerClub(d.GetClubCount(), d.CountLeagueSlots())});
    // A promotion sentence appears only outside the top division, and only when it has automatic
    // promotion places.
    if (!d.IsTopDivision() && d.GetAutoPromotionPlaces() > 0)
        t += InfoText(kInfoPromoted, {int(d.GetAutoPromotionPlaces())});
    if (d.GetTierValue() != 0) t += InfoText(kInfoRelegated, {int(d.GetTierValue())});
    const int rule = d.m_PointsRule;
    // A rule below 254 is itself the points for a win, with 1 for a draw. A rule of 254 or above
    // gives 3 for a win and 1 for a shootout, and 255 also gives 2 for extra time.
    t += InfoText(kInfoWinPoints, {rule < 254 ? rule : 3});
    if (rule < 254) t += InfoText(kInfoDrawPoints, {1});
    if (rule == 255) t += InfoText(kInfoExtraTimePoints, {2});
    if (rule >= 254) t += InfoText(kInfoShootoutPoints, {1});
    t += InfoText(kInfoSubsNamed, {int(d.m_SubsNamed)});
    t += InfoText(kInfoSubsUsed, {int(d.m_SubsAllowed)});
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCountry(d.GetCountry()) : nullptr;
    // The shield sentence needs the division's shield qualification and a shield in its country.
    if (d.GetShieldQualification() && country && country->GetCharityShield())
        t += InfoText(kInfoShieldEntry, {std::string(country->GetCharityShield()->m_Name)});
    if (const CPlayOff* p = d.HasPlayOff() ? d.GetPlayOff() : nullptr)
        t += InfoText(d.GetPlayOffKindFlag() ? kInfoPlayOffChampion : kInfoPlayOffPromotion,
                      {int(d.m_PromotionPlayOffClubs), std::string(p->m_Name)});
    if (const CPlayOff* p = d.HasRelegationPlayOff() ? d.GetRelegationPlayOff() : nullptr)
        t += InfoText(kInfoRelegationPlayOff, {int(d.m_RelegationPlayOffClubs), std::string(p->m_Name)});
    return EndSentence(t);
}

std::string CInfoScreen::CupDescription(const CCup& cup, int level) {
    // At tree level 2 the country is ignored, so the cup is described as the federation kind
    // whatever it is.
    const CCountry* country = level == 2 ? nullptr : cup.GetCountry();
    const CPlayOff* playOff = nullptr;
    unsigned kind = kInfoKindFederation;
    if (country) {
        kind = kInfoKindDomestic;
        // A country's shield, or a cup found among its play-offs, takes that kind in place of
        // domestic. Only a play-off brings the carry-over and promotion sentences below, and only
        // at tree level 3.
        if (country->GetCharityShield() == &cup) kind = kInfoKindShield;
        for (int i = 0; i < country->GetPlayOffs().GetSize(); ++i)
            if (country->GetPlayOff(i) == &cup) {
                kind = kInfoKindPlayOff;
                playOff = country->GetPlayOff(i);
            }
    }
    std::string t = InfoText(kInfoCupKind, {platform::LoadString(kind)});
    t += InfoText(kInfoRounds, {CountDescriptionRounds(cup)});
    if (cup.m_ShieldIndex >= 0)
        if (const CCharityShield* shield = cup.GetShield())
            t += InfoText(kInfoCupShieldEntry, {std::string(shield->m_Name)});
    t += InfoText(kInfoSubsNamed, {int(cup.m_SubsNamed)});
    t += InfoText(kInfoSubsUsed, {int(cup.m_SubsAllowed)});
    if (playOff && level == 3) {
        if (playOff->m_LeaguePointsShare != 0) t += InfoText(kInfoCarryOver, {int(playOff->m_LeaguePointsShare)});
        t += InfoText(kInfoPlayOffPromotes, {int(playOff->m_ExtraPlaces)});
    }
    return EndSentence(t);
}

// Reads at most kDescriptionLimit bytes and stops at the first NUL byte. On failure the text is
// left empty and false is returned, and FillDescription then builds the description itself.
bool CInfoScreen::ReadDescriptionFile(const std::string& path, std::string& text) {
    text.clear();
    const std::optional<std::filesystem::path> found = platform::FindGameFile(path);
    FILE* file = found ? std::fopen(found->string().c_str(), "rb") : nullptr;
    if (!file) {
        // A file that is not found at all is traced with ENOENT, and one found but not opened is
        // traced with errno.
        platform::TraceF("Can't open file %s, error = %u\n", path.c_str(), static_cast<unsigned>(found ? errno : ENOENT));
        return false;
    }
    // One byte more than is shown, so the text always ends inside it.
    char buffer[kDescriptionLimit + 1] = {};
    const size_t n = std::fread(buffer, 1, kDescriptionLimit, file);
    std::fclose(file);
    text.assign(buffer, strnlen(buffer, n));
    return true;
}

void CInfoScreen::FillDescription() {
    m_TextPanel.Clear();
    m_strDescription.clear();
    std::string name;
    // A file is named by the cup's or division's picture number under its own folder.
    char path[64] = {};
    const uintptr_t data = m_nSelectionData;
    // Which text is shown is decided in order: a selected cup, then a division selected at level 3
    // outside a competition, and otherwise the hint text with an empty heading.
    if (data && m_bCupSelected) {
        const auto* cup = reinterpret_cast<const CCup*>(data);
        name = cup->m_Name;
        std::snprintf(path, sizeof path, "text\\cup\\%d.dat", cup->m_PictureNumber);
        if (!ReadDescriptionFile(path, m_strDescription)) m_strDescription = CupDescription(*cup, m_nSelectionLevel);
    } else if (data && m_nSelectionLevel == 3 && g_nTreeSelectionKind != kTreeKindCompetition) {
        const auto* division = reinterpret_cast<const CDivision*>(data);
        name = division->GetName();
        std::snprintf(path, sizeof path, "text\\division\\%d.dat", division->GetPictureNumber());
        if (!ReadDescriptionFile(path, m_strDescription)) m_strDescription = DivisionDescription(*division);
    } else {
        m_strDescription = platform::LoadString(kInfoHint);
    }
    if (CXStatic* h = GetHeading()) h->SetText(name);
    m_TextPanel.AddLine(m_strDescription);
    m_TextPanel.Redraw();
}

// ---- the tree, the mouse and closing ----

void CInfoScreen::OnTreeSelect(const TreeNotice* item) {
    // Only notices with word 0 are handled. The base class sees the notice first, and pages other
    // than the scope and description pages stop after it with no refill.
    if (!item || item->word != 0) return;
    CScreensInfo::OnTreeSelect(item);
    if (m_nPage == kGatesPage || m_nPage == kMotmPage) {
        m_nSelectionLevel = item->level;
        m_nSelectionData = item->data;
        if (item->data && item->kind != kTreeKindCompetition)
            ShowContextPicture(std::clamp(item->level, 0, static_cast<int>(kContextClub)), item->data, true, 0);
    } else if (m_nPage == kDescriptionPage) {
        m_nSelectionLevel = item->level;
        m_nSelectionData = item->data;
        m_bCupSelected = item->kind == kTreeKindCompetition && (item->level == 2 || item->level == 3) ? 1 : 0;
        if (m_bCupSelected && item->data) ShowContextPicture(kContextDivision, item->data, true, 1);
    } else {
        return;
    }
    FillPage();
    Repaint(0);
}

void CInfoScreen::OpenRow(int row) {
    CListControl* list = GetPageList();
    CScreenManager* m = PageManager();
    if (!list || !m || row < 0 || row >= list->GetRowCount()) return;
    if (m_nPage == kMotmPage) {
        // Men of the match rows open the person page only when the row has non-zero data, passing
        // both of the row's data values.
        if (list->GetItemData(row))
            m->OpenPersonPage(static_cast<intptr_t>(list->GetItemData(row)),
                              static_cast<intptr_t>(list->GetItemData2(row)));
        return;
    }
    if (m_nPage != kResultsPage) return;
    const size_t i = list->GetItemData(row);
    if (i >= m_Results.size()) return;
    // The record is copied, so the summary is opened from the values as they were when the list
    // was filled.
    const ResultRecord r = m_Results[i];
    // League summaries always pass 1 as the first value, and cup summaries pass 1 plus the replay
    // flag, matching what ResolveSummary expects.
    if (r.division)
        m->ShowMatchSummary(1, r.competition, kSummaryLeague, r.division->GetCountry(), InfoDivisionIndex(*r.division),
                            m_ResultsDate, r.fixtureIndex, 0);
    else if (r.cup)
        m->ShowMatchSummary(1 + r.replay, r.competition, kSummaryCup, CupIdentity(r.cup), r.round, m_ResultsDate,
                            r.fixtureIndex, r.replay);
}

void CInfoScreen::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (m_nPage == kHubPage) {
        CSectionHub::OnLButtonDblClk(flags, pt);
        return;
    }
    CScreensInfo::OnLButtonDblClk(flags, pt);
    CListControl* list = GetPageList();
    // Only the double click relayed back from the list opens a row; the direct one goes to the
    // base class alone.
    if (!list || flags != ui::kRelayedFlags) return;
    OpenRow(list->GetPointerRow());
}

void CInfoScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // The match pages have no menu.
    if (m_nPage == kSummaryPage || m_nPage == kResultsPage) {
        CScreensInfo::OnRButtonDown(flags, pt);
        return;
    }
    int rowMenu = kNoRowMenu;
    // The hub page offers employee menus over its rows and the men of the match page player menus.
    // Any other page shows its own menu, numbered by the page itself, wherever it is pressed.
    if (m_nPage == kHubPage) rowMenu = kEmployeeMenuCode;
    if (m_nPage == kMotmPage) rowMenu = kPlayerMenuCode;
    PressForPageMenu(*this, flags, pt, m_nPage, rowMenu, m_bMenuShown, [&] { CScreensInfo::OnRButtonDown(flags, pt); });
}

void CInfoScreen::Close() {
    if (CScreenManager* m = PageManager()) {
        // When the scope pages leave, the tree selection is marked in the history, with kind 255
        // stored as 0; this is skipped while the manager is off the history.
        if ((m_nPage == kGatesPage || m_nPage == kMotmPage) && !m->IsOffHistory())
            m->MarkHistoryEntry(static_cast<intptr_t>(g_nTreeSelectionData),
                                static_cast<uint8_t>(g_nTreeSelectionKind == 255 ? 0 : g_nTreeSelectionKind));
        if (m_nPage == kResultsPage && !m->IsOffHistory() && !m_ResultsDate.IsUnset())
            m->SetHistoryFixture(m_ResultsDate);
        // The tree mode is reset on leaving the results or description page, unless g_nScreenId
        // already names the description page.
        if ((m_nPage == kResultsPage || m_nPage == kDescriptionPage) && g_nScreenId != kDescriptionPage)
            m->SetTreeMode(0);
    }
    CSectionHub::Close();
}
