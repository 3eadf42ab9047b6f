// Friendlies (53): the club's four friendly days, a day and an opponent
// picked, the request put to the opponent's human manager or decided by
// the computer club's rule, refusals remembered.
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/competitions/fixturescreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace {

// String table ids. kFriNone fills any detail that has no value, and kFriNotAvailable fills the
// home and away cells of a slot whose day has passed with no opponent.
constexpr unsigned kFriNone = 485, kFriNotAvailable = 480;
constexpr unsigned kFriChooseClub = 781, kFriRefuse = 298, kFriUnavailable = 957, kFriAlready = 944;
constexpr unsigned kFriAsk = 782, kFriAccept = 942, kFriDecline = 943, kFriAccepted = 300, kFriRefusedBefore = 304;
constexpr uint32_t kFriGrey = 0x808080, kFriWhite = 0xFFFFFF;
// Column indices of the fixture list: AddRow supplies the date text in column 0, and the opponent,
// result and home side go in columns 1 to 3.
constexpr int kFriDate = 0, kFriHome = 1, kFriResult = 2, kFriAway = 3;

// The question is the opponent's manager's, so it stands at his desk in a
// game of several managers; Yes or Accept agrees.
bool HumanOpponentAgrees(const CClub& own, const CClub& opponent, bool home,
                         const std::string& date) {
    std::string manager;
    opponent.GetManagerFullName(manager);
    // The venue named in the question is the asking club's stadium for a home friendly and the
    // opponent's for an away one.
    const std::string stadium = home ? own.GetStadiumName() : opponent.GetStadiumName();
    const std::string text =
        platform::FormatMessageId(kFriAsk, {manager, own.GetName(), stadium, date});
    // The scope object lives until the function returns, so both message boxes below are shown
    // under the opponent's desk.
    const CUserDeskScope desk(opponent);
    // A home request gets a plain Yes/No box, and an away request gets the extended box with
    // Accept and Decline labels and the cup trophy picture.
    const int answer =
        home ? UserMessageBoxText(text, kBoxYesNo, -1)
             : UserMessageBoxTextEx(text, kBoxExYesNo, 0, platform::LoadString(kFriAccept),
                                    platform::LoadString(kFriDecline), "", kNoPicture, 0,
                                    kCupTrophy, "");
    // Any answer other than kAnswerYes, including a dismissed box, counts as a refusal.
    return answer == kAnswerYes;
}

}  // namespace

// Takes the strength difference and a draw, which the caller takes from Random(100). A difference
// of 0 accepts on a draw up to 90, 1 up to 80, 2 up to 40 and 3 up to 20. Any other difference,
// negative or above 3, always accepts. For example, difference 2 with a draw of 55 is a refusal.
bool CFixtureScreen::FriendlyAccepted(int difference, int draw) {
    switch (difference) {
        case 0: return draw <= 90;
        case 1: return draw <= 80;
        case 2: return draw <= 40;
        case 3: return draw <= 20;
        default: return true;
    }
}

// Two clubs in the same non-null division count as difference 1, so they are accepted on a draw up
// to 80. Otherwise the opponent's strength index is subtracted from the own club's: own 5 and
// opponent 3 give 2, which needs a draw up to 40.
int CFixtureScreen::FriendlyDifference(const CClub& own, const CClub& opponent) {
    if (own.GetDivision() && own.GetDivision() == opponent.GetDivision()) return 1;
    return own.GetDivisionStrengthIndex() - opponent.GetDivisionStrengthIndex();
}

// A slot with no day (negative), or with no world loaded, counts as passed. Today's match day also
// counts as passed, so a friendly can never be arranged for today.
bool CFixtureScreen::FriendlyDayPassed(int slot) const {
    CWorldData* world = GetWorldData();
    const int day = m_pClub ? m_pClub->GetFriendlyDay(slot) : -1;
    return day < 0 || !world || day <= world->GetMatchTime().GetMatchDay();
}

// Played means strictly before today, so today's slot is passed but not played, and its result
// cell stays "-".
bool CFixtureScreen::FriendlyDayPlayed(int slot) const {
    CWorldData* world = GetWorldData();
    const int day = m_pClub ? m_pClub->GetFriendlyDay(slot) : -1;
    return day >= 0 && world && day < world->GetMatchTime().GetMatchDay();
}

std::string CFixtureScreen::FriendlyDateText(int slot) const {
    CWorldData* world = GetWorldData();
    const int day = m_pClub ? m_pClub->GetFriendlyDay(slot) : -1;
    if (day < 0 || !world) return std::string();
    // This season's day, before or after today: never next season's.
    CMatchTime t = world->GetMatchTime();
    t.StepToMatchDay(day, day < t.GetMatchDay() ? 1 : 0);
    std::string text;
    t.GetDateText(text);
    return text;
}

// Takes the screen from scratch into the friendlies view: opens the tree, draws the own club's
// kit, fills the slot list, and leaves the arrange buttons off and the details empty until a row
// and an opponent are picked.
void CFixtureScreen::SetUpFriendlies() {
    CWorldData* world = GetWorldData();
    CScreenManager* m = PageManager();
    if (!m_pClub || !world) return;
    if (m) OpenTreeAtClub(*m);
    BuildClubKitSurface(reinterpret_cast<uintptr_t>(m_pClub));
    // Sorting is turned off so the rows stay in the slot order in which FillFriendlies adds them.
    if (CListControl* list = GetFixtureList()) list->SetSortable(false);
    m_nOwnIndex = world->GetClubList().GetIndex(m_pClub);
    // The first free friendly day, or -1 when none is left. The slot then becomes -1 as well, and
    // ArrangeFriendly refuses on a negative slot.
    m_nArrangeDay = m_pClub->GetFirstFreeFriendlyDay();
    m_nArrangeSlot = m_nArrangeDay >= 0 ? m_pClub->GetFriendlySlot(m_nArrangeDay) : -1;
    if (CXStatic* h = GetHeading()) h->SetText(CutToLabel(*h, m_pClub->GetName()));
    FillFriendlies();
    EnableArrangeButtons(false);
    SetFriendlyDetails(nullptr);
}

// The tree opens at the own club with its country marked, so that the
// clubs nearest in the calendar are the first offered as opponents. The
// way to the club opens, its division's clubs shown; the club itself stays
// closed, as its players are no opponents.
void CFixtureScreen::OpenTreeAtClub(CScreenManager& m) {
    // Selecting the country first puts its clubs in view before the club's own node is looked up.
    if (const CCountry* country = m_pClub->GetCountry()) m.SelectTreeItem(reinterpret_cast<uintptr_t>(country), 0);
    CTreeNode* node = m.FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(m_pClub), 0);
    // A club with no tree node, or a node with no parent, leaves the tree as the country selection
    // made it.
    if (!node || !node->parent) return;
    // Every ancestor is flagged open before the parent is expanded, so the whole path to the club
    // shows.
    for (CTreeNode* p = node->parent; p; p = p->parent) p->expanded = 1;
    m.ExpandTreeItem(node->parent, false);
    m.RedrawTree();
}

// Writes one row per friendly slot. The item data is the slot number, and the second data is the
// opponent's index, or -1 for a free slot. PickFriendlyRow relies on both values.
void CFixtureScreen::FillFriendlies() {
    CListControl* list = GetFixtureList();
    if (!list) return;
    list->ResetContent();
    if (!m_pClub) return;
    const std::string own = m_pClub->GetName();
    for (int slot = 0; slot < kFriendlySlots; ++slot) {
        const int row = list->AddRow(FriendlyDateText(slot), 0, static_cast<uintptr_t>(slot), 0);
        for (int col : {kFriHome, kFriResult, kFriAway}) list->SetItem(row, col, "");
        const bool passed = FriendlyDayPassed(slot);
        const std::string opponent = m_pClub->GetFriendlyOpponentName(slot);
        intptr_t opponentIndex = -1;
        // A slot whose day has passed with no opponent is greyed and marked not available, and it
        // keeps -1 as its second data.
        if (passed && opponent.empty()) {
            const std::string na = platform::LoadString(kFriNotAvailable);
            list->SetItem(row, kFriHome, na);
            list->SetItem(row, kFriAway, na);
            list->SetRowColour(row, kFriGrey);
        } else {
            if (!opponent.empty()) {
                // The side is judged by the venue name: when it equals the own stadium's name, the
                // own club is listed as home.
                const bool atHome = m_pClub->GetFriendlyVenueName(slot) == m_pClub->GetStadiumName();
                list->SetItem(row, kFriHome, atHome ? own : opponent);
                list->SetItem(row, kFriAway, atHome ? opponent : own);
                // Results only show for days already played, and an empty result text also shows
                // as "-".
                const std::string result = FriendlyDayPlayed(slot) ? m_pClub->GetFriendlyText(slot) : std::string();
                list->SetItem(row, kFriResult, result.empty() ? std::string("-") : result);
                opponentIndex = static_cast<intptr_t>(m_pClub->GetFriendlyOpponent(slot));
            }
            list->SetRowColour(row, kFriWhite);
        }
        // Written for every row, so a stale opponent index from an earlier fill cannot survive
        // ResetContent and a refill.
        list->SetRowData2(row, static_cast<uintptr_t>(opponentIndex));
    }
    list->Redraw();
}

void CFixtureScreen::EnableArrangeButtons(bool enable) {
    // Both buttons, home and away, are always switched together.
    for (bool home : {true, false})
        if (CXButton* b = GetArrangeButton(home)) {
            b->Enable(enable);
            b->Redraw();
        }
}

// Fills the four detail values: the date, which shows only while a row is picked, then the
// opponent's name, stadium and division. A null opponent, or an opponent with no division, shows
// the none text in those places.
void CFixtureScreen::SetFriendlyDetails(const CClub* opponent) {
    const std::string none = platform::LoadString(kFriNone);
    const CDivision* d = opponent ? opponent->GetDivision() : nullptr;
    const std::string values[4] = {m_nPick >= 0 ? FriendlyDateText(m_nArrangeSlot) : none,
                                   opponent ? opponent->GetName() : none, opponent ? opponent->GetStadiumName() : none,
                                   d ? std::string(d->GetName()) : none};
    for (int i = 0; i < 4; ++i)
        if (CXStatic* v = GetDetailValue(i)) v->SetText(values[i]);
}

void CFixtureScreen::PickFriendlyRow(int row) {
    CListControl* list = GetFixtureList();
    if (!list || !m_pClub || row < 0 || row >= list->GetRowCount()) return;
    // Clicking the picked row again drops the pick.
    if (row == m_nPick) {
        m_nPick = -1;
    } else {
        const int slot = static_cast<int>(list->GetItemData(row));
        const bool free = static_cast<intptr_t>(list->GetItemData2(row)) == -1;
        // Only a free slot whose day has not passed can be picked. Any other row drops the pick
        // and clears the list's highlight.
        if (!FriendlyDayPassed(slot) && free) {
            m_nPick = row;
            m_nArrangeSlot = slot;
            m_nArrangeDay = m_pClub->GetFriendlyDay(slot);
        } else {
            m_nPick = -1;
            list->ClearSelection();
        }
    }
    // With no free day left in the whole season, nothing stays picked, whichever row was clicked.
    if (m_pClub->CountFreeFriendlyDays() <= 0) {
        m_nPick = -1;
        list->ClearSelection();
    }
    // The buttons need all three together: a picked row, a chosen opponent and at least one free
    // day.
    EnableArrangeButtons(m_nPick >= 0 && m_bOpponentChosen && m_pClub->CountFreeFriendlyDays() > 0);
    // The details name the day picked, or none.
    if (CXStatic* date = GetDetailValue(0))
        date->SetText(m_nPick >= 0 ? FriendlyDateText(m_nArrangeSlot) : platform::LoadString(kFriNone));
    Repaint(0);
}

void CFixtureScreen::ChooseOpponent(CClub* club) {
    // A club never meets itself.
    if (!club || club == m_pClub) {
        m_bOpponentChosen = false;
        EnableArrangeButtons(false);
        return;
    }
    m_pOpponent = club;
    m_bOpponentChosen = true;
    // Choosing an opponent enables the buttons only once a row is already picked; PickFriendlyRow
    // enables them in the other order.
    if (m_nPick >= 0) EnableArrangeButtons(true);
    SetFriendlyDetails(club);
    BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
}

// Decides for a club with no human manager and shows the verdict itself. A club that refused the
// current user before refuses again at once, without a new draw.
bool CFixtureScreen::ComputerClubAccepts(CClub& opponent, int slot) {
    CHumanManager* user = GetWorldData() ? GetWorldData()->GetCurrentUser() : nullptr;
    const std::string name = opponent.GetName();
    if (user && user->HasFriendlyRefusal(&opponent)) {
        UserMessageBoxText(platform::FormatMessageId(kFriRefusedBefore, {name}), kBoxNotice, -1);
        return false;
    }
    const CCountry* country = opponent.GetCountry();
    bool accepted = false;
    // Only clubs of a followed country draw at all. Any other club refuses, and that refusal is
    // remembered like a lost draw.
    if (country && country->IsFollowed()) {
        const int difference = FriendlyDifference(*m_pClub, opponent);
        accepted = FriendlyAccepted(difference, Random(100));
    }
    // A refusal is recorded only when there is a current user to hold it.
    if (!accepted && user) user->AddFriendlyRefusal(&opponent);
    UserMessageBoxText(accepted ? platform::FormatMessageId(kFriAccepted, {name, FriendlyDateText(slot)})
                                : platform::FormatMessageId(kFriRefuse, {name}),
                       kBoxNotice, -1);
    return accepted;
}

// The checks run in a fixed order, each with its own message: an opponent is chosen, a future day
// is picked, that day is a free friendly day of the opponent, the pairing can be arranged, and
// finally the opponent agrees. The first check that fails returns false.
bool CFixtureScreen::ArrangeFriendly(bool home) {
    CWorldData* world = GetWorldData();
    if (!world || !m_pClub) return false;
    if (!m_bOpponentChosen || !m_pOpponent) {
        UserMessageBox(kFriChooseClub, kBoxNotice, -1);
        return false;
    }
    CClub& opponent = *m_pOpponent;
    const std::string name = opponent.GetName();
    // The picked day may have passed since it was picked, so it is tested again here.
    if (m_nPick < 0 || m_nArrangeSlot < 0 || FriendlyDayPassed(m_nArrangeSlot)) {
        UserMessageBoxText(platform::FormatMessageId(kFriRefuse, {name}), kBoxNotice, -1);
        return false;
    }
    const int day = m_nArrangeDay;
    const std::string date = FriendlyDateText(m_nArrangeSlot);
    if (!opponent.IsFriendlyDay(day) || !opponent.IsFriendlyDayFree(day)) {
        UserMessageBoxText(platform::FormatMessageId(kFriUnavailable, {name, date}), kBoxNotice, -1);
        return false;
    }
    // Takes the own club's index, as stored by SetUpFriendlies, to test this particular pairing.
    if (!opponent.CanArrangeFriendly(day, m_nOwnIndex)) {
        UserMessageBoxText(platform::FormatMessageId(kFriAlready, {name}), kBoxNotice, -1);
        return false;
    }
    bool accepted = false;
    // Manager kind 1 goes to the question for a human manager. ComputerClubAccepts shows its own
    // messages, so only the human path adds the refusal notice here.
    if (opponent.GetManagerKind() == 1) {
        accepted = HumanOpponentAgrees(*m_pClub, opponent, home, date);
        if (!accepted) UserMessageBoxText(platform::FormatMessageId(kFriRefuse, {name}), kBoxNotice, -1);
    } else {
        accepted = ComputerClubAccepts(opponent, m_nArrangeSlot);
    }
    if (!accepted) return false;
    const int other = world->GetClubList().GetIndex(&opponent);
    // The home side's index is passed first, so the home button makes the own club the host.
    world->GetClubList().ArrangeFriendly(day, home ? m_nOwnIndex : other, home ? other : m_nOwnIndex);
    FillFriendlies();
    ReleaseKitSurface(false);
    // The pick, the details, the list highlight and the opponent flag are all cleared, so the next
    // friendly starts from a new row and a new opponent.
    m_nPick = -1;
    SetFriendlyDetails(nullptr);
    // The navigator stays as it is, open where the next opponent is sought.
    if (CListControl* list = GetFixtureList()) {
        list->ClearSelection();
        list->Redraw();
    }
    m_bOpponentChosen = false;
    EnableArrangeButtons(false);
    Repaint(0);
    return true;
}
