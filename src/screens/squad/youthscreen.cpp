/*
 * Serves three club pages from one class: a section hub with the chairman's and fans' advisor
 * lines, a Club Information page, and a Club Honours page, chosen once from g_nScreenId when the
 * screen is built. On the two club pages, m_pClub names the shown club. The constructor sets it to
 * the current club; tree selection, history restore and the back entry written at Close can change
 * it. Each draw routine finds its labels by their exact top-left corner and rewrites their text,
 * then rebuilds the kit surface and repaints. The record mode is static, so every instance shares
 * it, and Initialise resets it on the club pages.
 */
#include "screens/squad/youthscreen.h"

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/pagemenus.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

using namespace platform::win;

namespace {

// Advisor keys for the two entries of AdvisorRules.
constexpr uint8_t kChairman = 7;
constexpr uint8_t kFansSecretary = 15;
// Used both as the Club Transfers section's page and as the g_nScreenId set before opening it.
constexpr int kPersonScreen = 24;  // Club Transfers
// String shown for the founded year when the club's year text is "0".
constexpr unsigned kUnknown = 19999;
// Text of the label that replaces an empty honours list.
constexpr unsigned kYouthNoData = 735;

// The fact and record labels of page 9 (ours).
constexpr unsigned kHighestGate = 50005, kLowestGate = 50006, kBiggestVictory = 50007, kBiggestDefeat = 50008,
                   kRecordPaid = 50009, kRecordReceived = 50010;

// Where page 9's value texts stand.
struct ClubInfoPlace {
    // A label's exact top-left corner: FindLabel matches it with equality, so moving a label in
    // the page layout without moving its place leaves that value unset.
    int x, y;
};
constexpr ClubInfoPlace kYouthClubName{30, 61};
constexpr ClubInfoPlace kManagerValue{260, 125};
constexpr ClubInfoPlace kFoundedValue{305, 160};
constexpr ClubInfoPlace kGroundValue{260, 194};
constexpr ClubInfoPlace kCapacityValue{181, 228};
constexpr ClubInfoPlace kTicketValue{460, 228};
constexpr ClubInfoPlace kModeHeading{86, 277};
// Index 0 is the mode's first record and index 1 its second, matching the columns of kLabels in
// DrawClubInformation.
constexpr ClubInfoPlace kRecordLabels[2] = {{86, 310}, {86, 378}};
constexpr ClubInfoPlace kRecordFigures[2] = {{305, 308}, {305, 376}};
constexpr ClubInfoPlace kRecordDetails[2] = {{86, 342}, {86, 410}};
constexpr uint32_t kHonoursListId = 1068;

// The chairman reads these codes only to a manager in post: a sacked one
// has no club hub to read him on, so no line of his may say the sacking
// has happened. The board's real sackings say so in their own boxes.
constexpr uint8_t kStressBreakingDown = inbox::kStressFirst + 5;  // discontent of 92 and more
constexpr unsigned kPositionInDangerText = 33960;  // "...lost all confidence... in serious danger."
constexpr unsigned kFinancesDangerText = 33961;    // "The Financial Director has advised... in serious danger."
// Nothing acts on a manager's stress: the chairman worries for his health.
constexpr unsigned kHealthWorryText = 33962;  // "You are obviously not coping... worried about your health..."

// Registered for PageClass::Youth and returned by GetPageFactory.
CScreen* MakeYouthScreen() { return new CYouthScreen(); }

// Any page other than Information or Honours takes the hub caption, as the constructor does.
unsigned YouthPageCaption(int page) {
    switch (page) {
        case CYouthScreen::kInfoPage: return 10010;
        case CYouthScreen::kHonoursPage: return 10072;
        default: return 21602;
    }
}

// A record fee as money: the current user's country's, or the shown club's
// when no user's country is had (no user, or a manager out of work).
std::string ClubRecordFee(const CClub& club, double fee, bool has) {
    // A club with no such record shows "-" whatever the fee.
    if (!has) return "-";
    CWorldData* w = GetWorldData();
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    // The user's club counts only while he is employed; otherwise the shown club formats its own
    // money.
    const CClub* own = user && user->IsEmployed() ? w->GetCurrentClub() : nullptr;
    const CCountry* country = own ? own->GetCountry() : nullptr;
    if (!country) return club.FormatMoney(fee);
    std::string out;
    country->FormatMoney(out, fee);
    return out;
}

}  // namespace

// Shared by every instance, so a mode set on one Information page carries to the next until
// Initialise resets it.
int CYouthScreen::s_nRecordMode = 0;

void RegisterYouthScreen() { RegisterPageFactory(PageClass::Youth, &MakeYouthScreen); }

PageFactory CYouthScreen::GetPageFactory() const { return &MakeYouthScreen; }

// g_nScreenId must be set before construction, as OpenAlways does; any unknown value falls back to
// the hub.
CYouthScreen::CYouthScreen() : m_nPage(g_nScreenId) {
    if (m_nPage != kInfoPage && m_nPage != kHonoursPage) m_nPage = kHubPage;
    SetBackground("gfx\\backgrounds\\40.bmp");
    SetTitle(platform::LoadString(YouthPageCaption(m_nPage)));
    if (CWorldData* w = GetWorldData()) m_pClub = w->GetCurrentClub();
}

CYouthScreen::~CYouthScreen() = default;

// The rules are rebuilt into one static vector on every call, so an earlier returned reference
// sees the newest contents.
const std::vector<HubAdvisorRule>& CYouthScreen::AdvisorRules() const {
    // The chairman's cup lines speak of the user's own club's cup runs in
    // the words of its level.
    bool top = true;
    if (CWorldData* w = GetWorldData())
        if (CHumanManager* user = w->GetCurrentUser())
            if (CClub* club = user->GetClub())
                if (CDivision* d = club->GetDivision()) top = d->IsTopDivision();
    static std::vector<HubAdvisorRule> rules;
    // Both bases keep the same layout: cup code i maps to base + i, and code 23 to base + 8. For
    // example, code 15 (i = 2) gets 33031 at the top level and 33040 below it, and code 23 gets
    // 33037 or 33046.
    const unsigned cupBase = top ? 33029 : 33038;
    std::vector<HubAdvisorText> chairman = {{198, 33229}, {199, 33230}, {200, 33231}, {201, 33232},
                                            {202, 33233}, {203, 33234}, {204, 33235}, {205, 33236},
                                            {206, 33237}, {207, 33238}, {208, 33239}, {211, 33240},
                                            {67, 33027},  {68, 33028}};
    const uint8_t cupCodes[8] = {13, 14, 15, 16, 17, 19, 20, 22};
    for (int i = 0; i < 8; ++i) chairman.push_back({cupCodes[i], cupBase + static_cast<unsigned>(i)});
    chairman.push_back({23, top ? 33037u : 33046u});
    for (HubAdvisorText t : std::initializer_list<HubAdvisorText>{
             {196, 33047}, {50, 33052}, {51, 33053}, {58, 33054}, {kStressBreakingDown, kHealthWorryText},
             {inbox::kClubDeepOverdrawn, kFinancesDangerText}, {86, 33065},
             {87, 33066}, {88, 33067}, {89, 33068}, {90, 33069}, {91, 33070}, {94, 33071}, {95, 33072},
             {96, 33073}, {97, 33074}, {46, 33075}, {47, 33076}})
        chairman.push_back(t);
    std::vector<HubAdvisorText> confidence, fansConfidence;
    // Each board code below kBoardLostConfidence takes 33057 plus its offset from kBoardFirst; the
    // lost-confidence code alone takes the danger text.
    for (uint8_t c = inbox::kBoardFirst; c < inbox::kBoardLostConfidence; ++c)
        confidence.push_back({c, 33057u + (c - inbox::kBoardFirst)});
    confidence.push_back({inbox::kBoardLostConfidence, kPositionInDangerText});
    // Codes 77 to 84 map one to one onto 33120 to 33127.
    for (uint8_t c = 77; c <= 84; ++c) fansConfidence.push_back({c, 33120u + (c - 77u)});
    // Code 199 is the chairman's alone.
    std::vector<HubAdvisorText> fans = {{198, 33241}};
    // Codes 200 to 211 map onto 33243 to 33254, so the fans' list, unlike the chairman's, includes
    // 209 and 210.
    for (uint8_t c = 200; c <= 211; ++c) fans.push_back({c, 33243u + (c - 200u)});
    fans.push_back({67, 33140});
    fans.push_back({68, 33141});
    rules = {
        {kChairman, {chairman, confidence}, {236, 33321}},
        {kFansSecretary, {fans, fansConfidence}, {237, 33322}},
    };
    return rules;
}

const std::vector<HubSection>& CYouthScreen::Sections() const {
    static const std::vector<HubSection> kSections = {
        {kClubInformation, PageClass::Youth, kInfoPage, false},
        {kStadiumDevelopment, PageClass::Stadium, 34},
        {kClubHonours, PageClass::Youth, kHonoursPage},
        {kKitEditor, PageClass::Kit, 72},
        {kClubTransfers, PageClass::Player, kPersonScreen, false},
    };
    return kSections;
}

// The return value says whether the command was consumed. Only Club Information and Club Transfers
// are consumed, and they still are when there is no screen manager to switch. g_nScreenId is set
// before MakePage because the new page's constructor reads it.
bool CYouthScreen::OpenAlways(uint32_t command) {
    if (command != kClubInformation && command != kClubTransfers) return false;
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) return true;
    g_nScreenId = command == kClubInformation ? kInfoPage : kPersonScreen;
    manager->SetScreen(MakePage(command == kClubInformation ? PageClass::Youth : PageClass::Player),
                       {.addToHistory = true, .enableToolBar = true});
    return true;
}

// Returns the first label at exactly (x, y), or null.
CXStatic* CYouthScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

// Buttons that are no longer alive are skipped even when their id matches.
CXButton* CYouthScreen::FindButton(uint32_t id) {
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i).IsAlive() && GetButton(i).Id() == id) return &GetButton(i);
    return nullptr;
}

// Null on the hub and Information pages, and when no list carries the honours id.
CListControl* CYouthScreen::GetHonoursList() {
    if (m_nPage != kHonoursPage) return nullptr;
    for (int i = 0; i < GetListCount(); ++i)
        if (GetList(i).Id() == kHonoursListId) return &GetList(i);
    return nullptr;
}

CXStatic* CYouthScreen::GetNoHonoursLabel() { return m_nPage == kHonoursPage ? FindLabel(0, 244) : nullptr; }

// BuildScreen must run first, because everything after looks up the controls it creates. The hub
// needs only its setup.
void CYouthScreen::Initialise() {
    BuildScreen(m_nPage);
    if (m_nPage == kHubPage) {
        SetUpHub();
        return;
    }
    s_nRecordMode = 0;
    // The history value here is a club list index, bounds-checked before use. An out-of-range or
    // null club leaves the constructor's club in place.
    if (m_bHistoryValueSet && m_nHistorySubValue == kContextClub) {
        // Back to a page that showed a club: the entry keeps its index, as
        // the history's value is no pointer.
        CWorldData* w = GetWorldData();
        CClub* club = w && m_nHistoryValue >= 0 && m_nHistoryValue < w->GetClubList().GetSize()
                          ? w->GetClub(m_nHistoryValue)
                          : nullptr;
        if (club) {
            m_pClub = club;
            // The tree identifies a club by its pointer, so the same value goes both to the
            // manager's tree and to the global selection.
            const auto data = reinterpret_cast<uintptr_t>(club);
            if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) manager->SelectTreeItem(data, 0);
            g_nTreeSelectionLevel = kContextClub;
            g_nTreeSelectionData = data;
            g_nTreeSelectionKind = 0;
        }
    }
}

// Each page redraws only its own content. Information passes false, so the tree is moved to a
// non-current club.
void CYouthScreen::Refresh() {
    if (m_nPage == kHubPage) ShowAdvisor();
    if (m_nPage == kInfoPage) DrawClubInformation(false);
    if (m_nPage == kHonoursPage) DrawHonours();
}

void CYouthScreen::Close() {
    // Only the club pages record a club, and only one still found in the club list.
    if (m_nPage != kHubPage && m_pClub)
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent()))
            if (CWorldData* w = GetWorldData())
                // Back reopens the page on the club it showed.
                if (const int index = w->GetClubList().GetIndex(m_pClub); index >= 0)
                    manager->MarkHistoryClub(index, kContextClub);
    RemoveOverlayBitmapsFrom(0);
    CSectionHub::Close();
}

// Only the text after the first newline of the hot spot's string is shown. A string without a
// newline shows whole, and a missing hot spot leaves the text untouched.
bool CYouthScreen::GetToolTipText(int index, std::string& text) {
    const CHotSpot* spot = GetHotSpot(index);
    if (!spot) return true;
    text = platform::LoadString(spot->Id());
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return true;
}

// Stored as index plus one, so no club, or a club not found (index -1), gives 0. For example, the
// club at index 4 is stored as 5.
int CYouthScreen::GetHistoryParams(HistoryState* block) {
    // The shown club by its index (plus one; 0 none), safe across a load.
    CWorldData* w = GetWorldData();
    const int index = w && m_pClub ? w->GetClubList().GetIndex(m_pClub) : -1;
    if (block) *block = HistoryState{index + 1, 0, m_nPage, ClubWord::IdentityPlusOne};
    return 0;
}

// Identity 0 means no club and is ignored; a club not returned for the index also leaves m_pClub
// unchanged.
void CYouthScreen::SetHistoryParams(const HistoryState* block) {
    CWorldData* w = GetWorldData();
    if (block && w && block->identity > 0)
        if (CClub* club = w->GetClub(static_cast<int>(block->identity - 1))) m_pClub = club;
}

// The base class handles the selection first; only the two club pages take the selected club, and
// the hub ignores it.
void CYouthScreen::OnTreeSelect(const TreeNotice* item) {
    // The world and federation rows say nothing of a club.
    if (!item || item->level < kContextCountry) return;
    Ui::Get().BeginWaitCursor();
    CSectionHub::OnTreeSelect(item);
    if (CClub* club = ClubOfTreeItem(item)) {
        if (m_nPage == kInfoPage) {
            m_pClub = club;
            DrawClubInformation(true);
        } else if (m_nPage == kHonoursPage) {
            m_pClub = club;
            DrawHonours();
        }
    }
    Ui::Get().EndWaitCursor();
}

// Out-of-range modes are ignored. Only the Information page redraws, but the mode is kept for the
// next one.
void CYouthScreen::SetRecordMode(int mode) {
    if (mode < 0 || mode > 2) return;
    s_nRecordMode = mode;
    if (m_nPage == kInfoPage) DrawClubInformation(true);
}

void CYouthScreen::DrawClubInformation(bool inPlace) {
    CWorldData* world = GetWorldData();
    CClub* club = m_pClub;
    // When called with inPlace false for a club other than the current one, this moves the tree
    // selection to it. Tree and mode changes pass true because the tree already shows the club.
    if (club && !inPlace && world && club != world->GetCurrentClub())
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent()))
            manager->SelectTreeItem(reinterpret_cast<uintptr_t>(club), 0);
    auto set = [this](ClubInfoPlace at, const std::string& text) {
        if (CXStatic* l = FindLabel(at.x, at.y)) l->SetText(text);
    };
    if (CXStatic* name = FindLabel(kYouthClubName.x, kYouthClubName.y))
        name->SetText(CutToLabel(*name, club ? club->GetName() : ""));
    if (club) {
        const std::string founded = club->GetFoundedYearText();
        set(kManagerValue, club->GetManagerNameOrNone());
        set(kFoundedValue, founded == "0" ? platform::LoadString(kUnknown) : founded);
        set(kGroundValue, club->GetStadiumName());
        set(kCapacityValue, std::to_string(club->GetStadiumCapacity()));
        set(kTicketValue, club->FormatTicketPrice(true));
    } else {
        // With no club, every value label reads "-".
        for (ClubInfoPlace at : {kManagerValue, kFoundedValue, kGroundValue, kCapacityValue, kTicketValue}) set(at, "-");
    }
    // Index i here is record mode i: OnCommand maps ids kRecordGates through kRecordTransfers to
    // modes 0 to 2 by subtraction. Each button's id also serves as the string id for the mode
    // heading.
    const uint32_t buttons[3] = {kRecordGates, kRecordResults, kRecordTransfers};
    for (int i = 0; i < 3; ++i)
        if (CXButton* b = FindButton(buttons[i])) {
            // Without a club, all three buttons are greyed and none is ticked.
            b->SetGreyed(club == nullptr);
            b->SetTicked(club && i == s_nRecordMode);
            b->Redraw();
        }
    static const unsigned kLabels[3][2] = {{kHighestGate, kLowestGate},
                                           {kBiggestVictory, kBiggestDefeat},
                                           {kRecordPaid, kRecordReceived}};
    set(kModeHeading, platform::LoadString(buttons[s_nRecordMode]));
    // Figures default to "-" and details to empty, which is what shows when there is no club.
    std::string figures[2] = {"-", "-"}, details[2];
    if (club) {
        CClubRecords& r = club->Records();
        switch (s_nRecordMode) {
            case 0:
                figures[0] = r.GetHighestGateText();
                details[0] = r.GetHighestGateDetail();
                figures[1] = r.GetLowestGateText();
                details[1] = r.GetLowestGateDetail();
                break;
            case 1:
                figures[0] = r.GetBiggestWinText();
                details[0] = r.GetBiggestWinDetail();
                figures[1] = r.GetHeaviestDefeatText();
                details[1] = r.GetHeaviestDefeatDetail();
                break;
            default:
                // The fee paid shows as recorded; the fee received first goes through
                // market::AmountReceived.
                figures[0] = ClubRecordFee(*club, r.GetRecordFeePaid(), r.HasRecordFeePaid());
                details[0] = r.GetRecordFeePaidDetail();
                // What reached the bank, as Club Transfers and the Accounts show it.
                figures[1] = ClubRecordFee(*club, market::AmountReceived(r.GetRecordFeeReceived()),
                                           r.HasRecordFeeReceived());
                details[1] = r.GetRecordFeeReceivedDetail();
                break;
        }
    }
    for (int i = 0; i < 2; ++i) {
        set(kRecordLabels[i], platform::LoadString(kLabels[s_nRecordMode][i]));
        set(kRecordFigures[i], figures[i]);
        set(kRecordDetails[i], details[i]);
    }
    // The kit surface follows the shown club and is released when there is none.
    if (club)
        BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    else
        ReleaseKitSurface(false);
    // Overlays are cleared before the work buffer is rebuilt, so the repaint draws only the new
    // state.
    RemoveOverlayBitmapsFrom(0);
    RebuildWorkBuffer();
    Repaint(0);
}

void CYouthScreen::DrawHonours() {
    CClub* club = m_pClub;
    if (CXStatic* name = FindLabel(kYouthClubName.x, kYouthClubName.y))
        name->SetText(CutToLabel(*name, club ? club->GetName() : ""));
    // The list is emptied before refilling, so a club without trophies leaves it with no rows.
    CListControl* list = GetHonoursList();
    if (list) {
        list->ResetContent();
        if (club) club->Trophies().FillListControl(*list);
    }
    if (club)
        BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    else
        ReleaseKitSurface(false);
    // With no list, or an empty one, the no-data label shows and the list hides; otherwise the
    // reverse.
    const bool none = !list || list->GetRowCount() == 0;
    if (CXStatic* label = GetNoHonoursLabel()) {
        label->SetText(platform::LoadString(kYouthNoData));
        label->Show(none);
    }
    if (list) list->Show(!none);
    RebuildWorkBuffer();
    Repaint(0);
}

void CYouthScreen::OnRButtonDown(uint32_t flags, Point pt) {
    CSectionHub::OnRButtonDown(flags, pt);
    // The menu is keyed by the page by default. On the hub, a row carrying nonzero data while the
    // manager is employed opens the employee menu instead, and g_pSelectedEmployee is set to that
    // row's employee for the menu's commands.
    int key = m_nPage;
    uintptr_t person = 0;
    if (m_nPage == kHubPage && HitTestListRow(pt.x, pt.y) >= 0 && HubManagerEmployed()) {
        person = GetListRowData(pt.x, pt.y);
        if (person) {
            key = kEmployeeMenuCode;
            g_pSelectedEmployee = reinterpret_cast<CEmployee*>(person);
        }
    }
    ShowContextMenu(key, pt.x, pt.y, person);
}

bool CYouthScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    // The record buttons count only on the Information page and the section shortcuts only on the
    // hub; everything else goes to the base hub.
    if (m_nPage == kInfoPage && id >= kRecordGates && id <= kRecordTransfers) {
        SetRecordMode(static_cast<int>(id - kRecordGates));
        return true;
    }
    if (m_nPage == kHubPage && OpenAlways(id)) return true;
    return CSectionHub::OnCommand(id, code, control);
}
