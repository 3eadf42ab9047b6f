// The screen manager's commands: the tool box, the menus' page commands,
// the person actions of the pop-up menus, saving, help, and making the
// game move on.
#include <algorithm>
#include <array>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/personidentity.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/xmenu.h"

using namespace platform::win;
using platform::FormatMessageId;
using platform::MsgArg;

namespace {

// One table row: a command id, the class of page it opens and the screen number that OpenPage is
// given for it.
struct CommandRow {
    uint32_t command;
    PageClass kind;
    int screen;
};

// The commands and the pages they open: the menus' items, and rows no menu
// holds (Team of the Week, Successive Wins) that pages and history entries send.
constexpr CommandRow kCommands[] = {
    {19441, PageClass::Option, 67},      {32777, PageClass::Stats, 8},
    {32778, PageClass::SquadSelect, 4},   {32780, PageClass::Player, 37},
    {32781, PageClass::Finance, 38},      {32782, PageClass::Fixture, 17},
    {32783, PageClass::Graph, 28},       {32788, PageClass::News, 86},
    {32789, PageClass::Discipline, 43},  {32790, PageClass::Option, 6},
    {32791, PageClass::Manager, 45},     {32792, PageClass::Manager, 70},
    {32795, PageClass::ManProf, 95},     {32796, PageClass::Tact, 26},
    {32797, PageClass::Train, 35},        {32798, PageClass::Squad, 36},
    {32799, PageClass::Squad, 40},        {32800, PageClass::YTrain, 94},
    {32801, PageClass::Youth, 9},        {32802, PageClass::Stadium, 34},
    {32803, PageClass::Youth, 71},       {32804, PageClass::Kit, 72},
    {32805, PageClass::Player, 24},      {32806, PageClass::Player, 47},
    {32807, PageClass::Player, 93},      {32808, PageClass::Finance, 89},
    {32809, PageClass::Finance, 7},       {32810, PageClass::Finance, 21},
    {32811, PageClass::Player, 24},       {32812, PageClass::Finance, 25},
    {32813, PageClass::Fixture, 1},      {32814, PageClass::Fixture, 18},
    {32815, PageClass::Fixture, 75},     {32816, PageClass::Fixture, 75},
    {32817, PageClass::Stats, 32},        {32818, PageClass::Graph, 33},
    {32819, PageClass::Stats, 42},       {32820, PageClass::Stats, 49},
    {32821, PageClass::Info, 77},        {32822, PageClass::Info, 78},
    {32823, PageClass::News, 91},        {32824, PageClass::News, 92},
    {32825, PageClass::News, 10},        {32826, PageClass::Discipline, 43},
    {32828, PageClass::Discipline, 87},  {32829, PageClass::Discipline, 88},
    {32831, PageClass::Discipline, 84},  {32834, PageClass::News, 13},
    {32837, PageClass::Option, 111},     {32838, PageClass::Fixture, 2},
    {32839, PageClass::Fixture, 53},      {32840, PageClass::Graph, 113},
    {32841, PageClass::Manager, 116},    {32859, PageClass::Player, 117},
    {32891, PageClass::Info, 118},       {32897, PageClass::Player, 60},
    {32977, PageClass::YTrain, 80},       {33217, PageClass::Player, 37},
    {33218, PageClass::Info, 119},
};

// The tool box's page buttons: sections, shortcuts, options and manager selection.
constexpr CommandRow kToolboxPages[] = {
    {19410, PageClass::Manager, 99},    {19411, PageClass::Squad, 100},
    {19412, PageClass::Youth, 101},     {19413, PageClass::Player, 102},
    {19414, PageClass::Finance, 103},   {19415, PageClass::Fixture, 104},
    {19416, PageClass::Info, 105},      {19417, PageClass::News, 106},
    {19418, PageClass::Discipline, 107}, {19426, PageClass::Option, 111},
    {19432, PageClass::SquadSelect, 4}, {19433, PageClass::Tact, 26},
    {19434, PageClass::Squad, 36},      {19435, PageClass::Kit, 72},
    {19436, PageClass::Manager, 45},    {19437, PageClass::Stats, 32},
    {19438, PageClass::Fixture, 1},     {19439, PageClass::Discipline, 84},
    {19440, PageClass::Discipline, 87},
};

// Searches a table of any length in order and returns the first row whose command equals id, or
// null. A null result lets the caller go on to its next test.
template <size_t N>
const CommandRow* FindRow(const CommandRow (&table)[N], uint32_t id) {
    for (const CommandRow& r : table)
        if (r.command == id) return &r;
    return nullptr;
}

// False when there is no world, no current manager or the manager holds no job. OnCommand uses it
// to drop table commands that need a club.
bool CurrentManagerEmployed() {
    CWorldData* w = GetWorldData();
    CManager* m = w ? w->GetCurrentManager() : nullptr;
    return m && m->IsEmployed();
}


// The commands besides the page rows and the tool box: the person actions,
// the menus' advance, help and save entries.
constexpr uint32_t kOtherCommands[] = {32775, 32776, 32784, 32785, 32897, 32898, 32899, 32900,
                                       32901, 32902, 32903, 32904, 32905, 32906, 34510};

// Every id from 19410 through 19440 goes to OnToolboxCommand, including ids neither table lists,
// which then do nothing there. 19441 lies outside the range and is served from kCommands.
constexpr uint32_t kFirstToolboxCommand = 19410;
constexpr uint32_t kLastToolboxCommand = 19440;
// OnToolboxCommand opens this screen without recording it. SaveGame also accepts it as the shown
// screen when the history stands at entry 0.
constexpr int kOptionsScreen = 6;
// SaveGame opens this page when no history entry can be shown after a save.
constexpr int kTitleScreen = 96;
constexpr int kPersonScreen = 60;
constexpr int kContractScreen = 62;
constexpr int kPurchaseScreen = 22;
// These screens are checked against g_nScreenId before that screen's own selection getter is used.
constexpr int kCommandsRefereeTablesScreen = 87;
constexpr int kCommandsJobCentreScreen = 38;
constexpr uint32_t kMarketListCommand = 32806;

// The fewest fit players a club keeps in each position before it will
// talk of selling one: goalkeepers, defenders, midfielders, attackers.
constexpr std::array<int, 4> kMinPlayersInPosition = {2, 5, 5, 5};

// Null when there is no world data, so every caller tests the result before using it.
CClub* CurrentClub() {
    CWorldData* w = GetWorldData();
    return w ? w->GetCurrentClub() : nullptr;
}

std::string Format(unsigned id, std::initializer_list<MsgArg> inserts) {
    return FormatMessageId(id, inserts);
}

// Shows the formatted message in a notice box with -1 and no person, unlike the calls that pass a
// player's world index and person.
void Tell(unsigned id, std::initializer_list<MsgArg> inserts) {
    UserMessageBoxText(Format(id, inserts), kBoxNotice, -1);
}


}  // namespace

// True for the whole tool-box range, for any kCommands row and for any kOtherCommands id.
// OnCommand uses it last, to choose between the person actions and returning false.
bool CScreenManager::HandlesCommand(uint32_t id) {
    return (id >= kFirstToolboxCommand && id <= kLastToolboxCommand) || FindRow(kCommands, id) ||
           std::find(std::begin(kOtherCommands), std::end(kOtherCommands), id) != std::end(kOtherCommands);
}

// Steps back one entry: with current entry 3 and m_bOffHistory clear it shows entry 2, while with
// m_bOffHistory set entry 3 itself is shown again. Returns false at entry 0 or when the target
// slot is empty, and the page stays as it is.
bool CScreenManager::Back() {
    const int i = m_History.GetCurrent();
    if (i == 0) return false;
    const int target = m_bOffHistory ? i : i - 1;
    if (!m_History.GetAt(target)) return false;
    ShowHistoryEntry(target);
    return true;
}

// The table buttons are tried first, and the remaining ids are the fixed actions in the switch.
void CScreenManager::OnToolboxCommand(uint32_t id) {
    CBrixholmView* view = GetView();
    if (const CommandRow* r = FindRow(kToolboxPages, id)) {
        // Game Options is never recorded.
        OpenPage(r->kind, r->screen, r->screen != kOptionsScreen, true);
        return;
    }
    switch (id) {
        case 19419:
            OpenPage(PageClass::Option, kOptionsScreen, false, true);
            break;
        // Goes back first and only then ends a modal screen if the view is busy with one. With no
        // view the modal step is skipped.
        case 19420:
            Back();
            if (view && view->ModalBusy()) view->EndScreenModal(0, 1);
            break;
        case 19421:
            SaveGame();
            break;
        case 19422:
            ShowHelp();
            break;
        case 19423:
            MoveHalfWeekAhead();
            break;
        case 19424:
            SkipToNextMatchDate();
            break;
        // Forward mirrors Back and moves only when a later entry exists: with 5 entries and
        // current entry 4 it does nothing.
        case 19425:
            if (m_History.GetCurrent() < m_History.GetCount() - 1) ShowHistoryEntry(m_History.GetCurrent() + 1);
            break;
        default:
            // 19430 and 19431 take the places of 19423 and 19424 on a match
            // day, as the same commands.
            if (id == 19430) MoveHalfWeekAhead();
            if (id == 19431) SkipToNextMatchDate();
            break;
    }
}

// The order of tests matters: the tool-box range first, then the player Information command, then
// the page table, then the remaining person actions. The result is false only for an id that none
// of these claims.
bool CScreenManager::OnCommand(uint32_t id, uint32_t, Window*) {
    if (id >= kFirstToolboxCommand && id <= kLastToolboxCommand) {
        OnToolboxCommand(id);
        return true;
    }
    // This id is tested before the table, so its page gets the selected player as subject. With no
    // selected player nothing opens, though the command still counts as handled.
    if (id == 32897) {
        // The player menu's Information: the selected player, mode 0.
        if (g_pSelectedPlayer) {
            PersonPageParams p;
            p.subject = g_pSelectedPlayer;
            p.kind = kPersonListPlayers;
            OpenPage(PageClass::Player, kPersonScreen, true, true, p);
        }
        return true;
    }
    if (const CommandRow* r = FindRow(kCommands, id)) {
        // While the current manager has no job, commands that need a club are dropped but still
        // reported as handled.
        if (CommandNeedsClub(id) && !CurrentManagerEmployed()) return true;
        // The transfer list closes with the country's transfer window.
        if (id == kMarketListCommand) {
            CWorldData* w = GetWorldData();
            if (!market::TransferWindowOpenFor(w ? w->GetCurrentClub() : nullptr)) {
                UserMessageBox(kDeadlinePassedText, kBoxNotice, -1);
                return true;
            }
        }
        // Table pages are recorded in the history (third argument true), unlike the person screens
        // that the pop-up actions open.
        OpenPage(r->kind, r->screen, true, true);
        return true;
    }
    // Only ids outside both tables reach this test, so only kOtherCommands ids go on to
    // OnPersonCommand.
    if (!HandlesCommand(id)) return false;
    OnPersonCommand(id);
    return true;
}

// Each id calls one action, and an id with no case is ignored.
void CScreenManager::OnPersonCommand(uint32_t id) {
    switch (id) {
        case 32775: ShowHelp(); break;
        case 32776: SaveGame(); break;
        case 32784:
        case 32785:
            // The messages go only when a day runs.
            g_bNewspaperRefresh = 1;
            break;
        case 32898: ReleasePlayer(); break;
        case 32899: LoanPlayer(); break;
        case 32900: BuyPlayer(); break;
        case 32901: ScoutPlayer(); break;
        // On the referee tables screen the subject is that screen's referee selection, and on any
        // other screen it is the selected employee. No page opens when the subject is null.
        case 32902: {
            PersonPageParams p;
            if (g_nScreenId == kCommandsRefereeTablesScreen) {
                p.subject =
                    reinterpret_cast<void*>(GetRefereeSelection(kCommandsRefereeTablesScreen));
                p.kind = kPersonListReferees;
            } else {
                p.subject = g_pSelectedEmployee;
                p.kind = kPersonListStaff;
            }
            if (p.subject) OpenPage(PageClass::Player, kPersonScreen, true, true, p);
            break;
        }
        case 32903: SackEmployee(); break;
        case 32904: RenewPlayerContract(); break;
        // Opens the contract screen for the selected employee without recording it, and does
        // nothing when no employee is selected.
        case 32905:
            if (g_pSelectedEmployee) {
                PersonPageParams p;
                p.subject = g_pSelectedEmployee;
                p.kind = kPersonListStaff;
                OpenPage(PageClass::Player, kContractScreen, false, false, p);
            }
            break;
        case 32906: OfferEmployeeContract(); break;
        case 34510: ToggleTransferList(); break;
        default: break;
    }
}

// Refuses when the remaining wages exceed the bank balance, then when the player's standing at the
// club does not allow a release, then asks to confirm the pay-off only when wages are owed. With
// wages of 0 neither money step applies, so he goes without a question.
void CScreenManager::ReleasePlayer() {
    CPlayer* player = g_pSelectedPlayer;
    CClub* club = player ? player->GetClub() : nullptr;
    if (!club) return;
    const double wages = player->GetRemainingWages();
    if (wages > club->GetBankBalance() && wages > 0) {
        UserMessageBox(18, kBoxNotice, -1);
        return;
    }
    if (!player->IsWithinClubStanding(*club)) {
        Tell(19, {player->GetName()});
        return;
    }
    if (wages > 0) {
        const CCountry* country = club->GetCountry();
        // With no country the question text is empty, but the yes/no box is still shown.
        const std::string text = country ? player->GetPayOffText(*country) : std::string();
        if (UserMessageBoxText(text, kBoxYesNo, CClub::FindWorldIndex(*player), &player->Person()) != kAnswerYes) return;
    }
    // History entries about the player are removed before the club releases him. The current entry
    // is shown again afterwards so the page reflects the release.
    const PersonIdentity id = IdentifyPerson(player, kPersonListPlayers);
    RemoveHistoryEntries({id.index, id.owner, id.kind});
    club->ReleasePlayer(static_cast<uint16_t>(id.index), wages);
    ShowHistoryEntry(m_History.GetCurrent());
}

// Refusals come in this order: the club cannot sign him (no message here), the user is already
// negotiating for him, or a loan deal or bid for him already exists. Only after these does the
// purchase screen open in loan mode.
void CScreenManager::LoanPlayer() {
    CPlayer* player = g_pSelectedPlayer;
    CClub* club = CurrentClub();
    CWorldData* w = GetWorldData();
    if (!player || !club || !w || club->CanSignPlayer(player, true) != 0) return;
    const uint32_t index = static_cast<uint32_t>(CClub::FindWorldIndex(*player));
    CHumanManager* user = w->GetCurrentUser();
    if (user && user->IsNegotiatingFor(player)) {
        Tell(840, {player->GetName()});
        return;
    }
    if (club->HasLoanDealForPlayer(index) || club->HasBidForPlayer(index)) {
        Tell(836, {player->GetName()});
        return;
    }
    PersonPageParams p;
    p.subject = player;
    p.kind = kPersonListPlayers;
    p.loan = 1;
    // The list index of the player's present club, or -1 for a player with no club.
    p.club = player->GetClub() ? w->GetClubList().GetIndex(player->GetClub()) : -1;
    OpenPage(PageClass::Player, kPurchaseScreen, false, false, p);
}

// Checks in order: whether the fee is affordable (only for a player neither free nor listed),
// whether the club can sign him, an open negotiation, an existing bid, a refusal to talk when
// unlisted, the selling club's minimum squad, and the player's own answer. Free agents then go to
// the contract screen and all others to the purchase screen.
void CScreenManager::BuyPlayer() {
    CPlayer* player = g_pSelectedPlayer;
    CClub* club = CurrentClub();
    CWorldData* w = GetWorldData();
    if (!player || !club || !w) return;
    CClub* his = player->GetClub();
    const bool free = player->IsFreeAgent();
    // Listed players and free agents skip the fee check, and the fee is converted to base money
    // before CanAfford sees it.
    if (!free && !player->IsListed()) {
        const CCountry* country = w->GetCurrentCountry();
        if (country && !club->CanAfford(country->ToBaseMoney(player->GetTransferFee(*country)))) {
            UserMessageBox(10203, kBoxNotice, -1);
            return;
        }
    }
    if (club->CanSignPlayer(player, true) != 0) return;
    const uint32_t index = static_cast<uint32_t>(CClub::FindWorldIndex(*player));
    CHumanManager* user = w->GetCurrentUser();
    if (user && user->IsNegotiatingFor(player)) {
        Tell(840, {player->GetName()});
        return;
    }
    if (club->HasBidForPlayer(index)) {
        Tell(839, {player->GetName()});
        return;
    }
    if (market::UnlistedManRefusesTalks(*player)) {
        Tell(837, {player->GetName(), club->GetName()});
        return;
    }
    // A goalkeeper (position 0) whose club has exactly 2 fit keepers is refused, since 2 <= 2,
    // while with 3 keepers the talks go on. Free agents, players with no club and positions
    // outside 0..3 skip this check.
    const int position = player->GetPosition();
    if (!free && his && position >= 0 && position < static_cast<int>(kMinPlayersInPosition.size()) &&
        his->CountFitPlayersInPosition(position) <= kMinPlayersInPosition[static_cast<size_t>(position)]) {
        Tell(838, {his->GetName(), player->GetName()});
        return;
    }
    // When he turns the club down, his own refusal text is shown with his world index and person.
    const market::DealAnswer willing = player->GetRefusalText(*club, false);
    if (!willing.IsAccepted()) {
        UserMessageBoxText(willing.text, kBoxNotice, static_cast<int>(index), &player->Person());
        return;
    }
    PersonPageParams p;
    p.subject = player;
    p.kind = kPersonListPlayers;
    p.club = his ? w->GetClubList().GetIndex(his) : -1;
    OpenPage(PageClass::Player, free ? kContractScreen : kPurchaseScreen, false, false, p);
}

// Players already at the user's club are not scouted, and a free scout is needed or a notice is
// shown.
void CScreenManager::ScoutPlayer() {
    CPlayer* player = g_pSelectedPlayer;
    CClub* club = CurrentClub();
    if (!player || !club || player->GetClub() == club) return;
    CScout* scout = CClub::FindFreeScout();
    if (!scout) {
        UserMessageBox(1170, kBoxNotice, -1);
        return;
    }
    // Only the first slot holds the player, and the aggregate initialiser leaves the rest null.
    CPlayer* players[CScout::kMaxPlayers] = {player};
    std::string reply;
    // Unconfirmed, the scout names the cost and the time it takes; anything
    // else (away, no money) is only told.
    if (scout->MakeAssignment(reply, players, false) != CScout::kAssignAsk) {
        UserMessageBoxText(reply, kBoxNotice, -1);
        return;
    }
    // Only the second, confirmed call makes the assignment, so answering no leaves the scout free.
    if (UserMessageBoxText(reply, kBoxYesNo, CClub::FindWorldIndex(*player), &player->Person()) != kAnswerYes) return;
    scout->MakeAssignment(reply, players, true);
}

// Only a member of the user's own club staff can be sacked. The compensation is worked out before
// the question and then passed to DismissEmployee.
void CScreenManager::SackEmployee() {
    CBasicEmployee* employee = g_pSelectedEmployee;
    CClub* club = CurrentClub();
    CWorldData* w = GetWorldData();
    if (!employee || !club || !w) return;
    const int index = club->Staff().FindIndex(static_cast<const CEmployee*>(employee));
    // Not found is 0xFFFF: someone else's man is not the user's to sack.
    if (index < 0 || index >= club->Staff().GetSize()) return;
    const CCountry* country = club->GetCountry();
    // The question names what is paid: at most four weeks' wages.
    const double compensation = employee->Person().GetContractCost(true, w->GetWeek());
    // Without a country the message is formatted with the name and an empty second insert.
    const std::string text = country ? employee->Person().FormatContractMoney(*country, 425, true)
                                     : Format(425, {employee->GetName(), ""});
    // His face beside the question, as the Job Centre's shows it.
    if (UserMessageBoxText(text, kBoxYesNo, -1, &employee->Person()) != kAnswerYes) return;
    // As in ReleasePlayer, entries for the employee are removed before he leaves and the current
    // entry is shown again afterwards. The extra true argument is passed only here.
    RemoveHistoryEntries({index, w->GetClubList().GetIndex(club), kPersonListStaff}, true);
    club->DismissEmployee(index, compensation);
    ShowHistoryEntry(m_History.GetCurrent());
}

// Returns silently while a bid for the player exists. Statuses 3 and 10 share one notice and 11
// has another, and the contract screen opens only if AskToRenewContract agrees.
void CScreenManager::RenewPlayerContract() {
    CPlayer* player = g_pSelectedPlayer;
    CClub* club = CurrentClub();
    if (!player || !club) return;
    if (club->HasBidForPlayer(static_cast<uint32_t>(CClub::FindWorldIndex(*player)))) return;
    const uint8_t status = player->Person().GetStatus();
    if (status == 3 || status == 10) {
        Tell(949, {player->GetName()});
        return;
    }
    if (status == 11) {
        Tell(951, {player->GetName()});
        return;
    }
    if (!player->AskToRenewContract(*club)) return;
    PersonPageParams p;
    p.subject = player;
    p.kind = kPersonListPlayers;
    OpenPage(PageClass::Player, kContractScreen, false, false, p);
}

// Works only on the Job Centre screen and takes that screen's selection rather than the global
// selected employee. The club must confirm a hire for his job kind and accept his ability before
// the contract screen opens in staff-market mode.
void CScreenManager::OfferEmployeeContract() {
    if (g_nScreenId != kCommandsJobCentreScreen) return;
    auto* employee =
        reinterpret_cast<CBasicEmployee*>(GetJobCentreSelection(kCommandsJobCentreScreen));
    CClub* club = CurrentClub();
    if (!employee || !club) return;
    if (!club->ConfirmHireEmployee(employee->m_JobKind)) return;
    if (!club->AcceptsLevel(employee->m_Ability)) {
        Tell(835, {employee->GetName(), club->GetName()});
        return;
    }
    PersonPageParams p;
    p.subject = employee;
    p.kind = kPersonListStaffMarket;
    OpenPage(PageClass::Player, kContractScreen, false, false, p);
}

// A listed player gets an asking price of -1.0 written directly, while an unlisted one goes
// through SetTransferPrice with -1 and the current country. With no current country an unlisted
// player is left as he is.
void CScreenManager::ToggleTransferList() {
    CPlayer* player = g_pSelectedPlayer;
    CWorldData* w = GetWorldData();
    if (!player || !w) return;
    if (player->IsListed()) {
        player->m_AskingPrice = -1.0;
        return;
    }
    if (const CCountry* country = w->GetCurrentCountry()) player->SetTransferPrice(-1, *country);
}

// The dialog runs inside KeepPageThrough, and a false result ends the command here. After a save
// it steps back one entry as Back does, which is also allowed at entry 0 while the options screen
// is showing. When no entry can be shown it opens the title screen.
void CScreenManager::SaveGame() {
    CWorldData* w = GetWorldData();
    if (!w || !KeepPageThrough([w] { return w->SaveGameDialog(); })) return;
    const int i = m_History.GetCurrent();
    if (i >= 1 || (i == 0 && g_nScreenId == kOptionsScreen)) {
        const int target = m_bOffHistory ? i : i - 1;
        if (m_History.GetAt(target)) {
            ShowHistoryEntry(target);
            return;
        }
    }
    OpenPage(PageClass::Option, kTitleScreen, false, true);
}

// Does nothing when the main window is not a CMainFrame.
void CScreenManager::ShowHelp() {
    if (auto* frame = dynamic_cast<CMainFrame*>(Ui::Get().MainWindow())) frame->OnHelp();
}
