// The new game's managers joining their clubs, Manager Confirmation, and
// the game's start: the start page, the welcome messages, the pages of a
// new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/profile.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/title/newgame_fixture.h"
#include "shell/gameui/usermessagebox.h"
#include "soccerclasses/career/humanmanager.h"
#include "ui/xstatic.h"
#include "ui/xtoolbar.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/soccerplayer.h"
#include "support/team_sheet.h"

using namespace platform::win;
using newgametest::KeepCurrency;
using newgametest::ManagerSetupTest;

namespace {

// The first manager takes a club of country 55 and displaces its computer manager. Add Manager
// (21511) then readies slot 1, and 21505 moves on to page 90. There the club already run by the
// first human is refused: buttons 10192 and 10193 are disabled, the label shows string 490 and no
// kit is drawn. The second club of country 150 is accepted with string 497, and 10192 returns to
// page 61 with two rows. OK (21510) then opens page 96 and starts the game.
TEST_F(ManagerSetupTest, TwoManagersJoinTheirClubsAndTheGameOpensOnTheStartPage) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    const int first = ClubOf(55);
    ASSERT_GE(first, 0);
    // Read before MakeManager, while the club still holds its computer manager's index, so that
    // manager can be checked as unemployed afterwards.
    const int displaced = w->GetClubList().GetAt(first)->GetManager();
    MakeManager("Kit Moran", 44, 55, first);
    CHumanManager* user = w->GetUserList().GetAt(0);
    ASSERT_TRUE(user->HasManager());
    CManager* human = user->GetManager();
    EXPECT_EQ(human->GetClubIndex(), first);
    EXPECT_EQ(human->Person().GetContractYears(), 4);
    EXPECT_GT(human->Person().GetWeeklyWage(), 0);
    EXPECT_EQ(human->Person().GetAge(), 44);
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    // The club's manager field now holds the human's index in the manager list, which is how the
    // computer manager was replaced.
    EXPECT_EQ(w->GetClubList().GetAt(first)->GetManager(), user->GetManagerIndex());
    ASSERT_NE(w->GetManagerList().GetAt(displaced), nullptr);
    EXPECT_FALSE(w->GetManagerList().GetAt(displaced)->IsEmployed()) << "the computer manager left";
    // List 0 on the confirmation page has one row per manager made so far.
    EXPECT_EQ(Options()->GetList(0).GetRowCount(), 1);

    Command(21511);  // Add Manager
    ASSERT_EQ(g_nCurrentScreen, 97);
    // After Add Manager the selected slot moves to 1, the next free slot, while the page stays at
    // 97.
    EXPECT_EQ(CWorldData::SelectedUserSlot(), 1);
    EXPECT_TRUE(Options()->FindButton(21506)->IsEnabled());
    // A club another human runs is refused for the second manager.
    Options()->FindEdit(21474)->SetText("Ros Vale");
    TreeSelect(2, w->GetCountry(150));
    Command(21505);
    ASSERT_EQ(g_nCurrentScreen, 90);
    backend->Key(VK_RETURN, 100);
    const int second = ClubOf(150);
    ASSERT_GE(second, 0);
    TreeSelect(4, w->GetClubList().GetAt(second));
    // The kit is first shown present for the accepted club, so its absence on the refused club
    // below comes from the refusal and not from a missing picture.
    ASSERT_TRUE(Options()->IsPicturePresent(kSlotKit));
    TreeSelect(4, w->GetClubList().GetAt(first));
    EXPECT_FALSE(Options()->FindButton(10192)->IsEnabled());
    EXPECT_FALSE(Options()->FindButton(10193)->IsEnabled());
    // Compared with the loaded string rather than fixed text: 490 marks a refused club, 497 an
    // accepted one.
    EXPECT_EQ(Options()->FindLabel(30, 265)->GetText(), platform::LoadString(490));
    EXPECT_FALSE(Options()->IsPicturePresent(kSlotKit)) << "no kit of a club that refuses";
    TreeSelect(4, w->GetClubList().GetAt(second));
    EXPECT_EQ(Options()->FindLabel(30, 265)->GetText(), platform::LoadString(497));
    EXPECT_TRUE(Options()->IsPicturePresent(kSlotKit));
    Command(10192);
    ASSERT_EQ(g_nCurrentScreen, 61);
    EXPECT_EQ(Options()->GetList(0).GetRowCount(), 2);
    EXPECT_EQ(std::string(Options()->GetList(0).GetItemText(1, 0)), "Ros Vale");

    Command(21510);  // OK
    ASSERT_EQ(g_nCurrentScreen, 96);
    EXPECT_EQ(g_bGameLoaded, 1);
    EXPECT_EQ(g_bGameInProgress, 1);
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    // A Tuesday start posts 199 to every slot and never 198; the Saturday test below checks the
    // opposite case.
    for (int slot : {0, 1}) {
        EXPECT_TRUE(w->GetUserList().GetAt(slot)->HasMessage(199))
            << "a Tuesday start, slot " << slot;
        EXPECT_FALSE(w->GetUserList().GetAt(slot)->HasMessage(198));
    }
    // Only the start page is in the history, because the set-up pages before it are not recorded.
    EXPECT_EQ(manager->GetHistory().GetCount(), 1) << "the start page is the first entry";
}

// The club negotiation's OK joins him as a job change does: the sheet his
// club picked for him stands in the formation he plays, and he knows the
// players of his country, his own men first.
TEST_F(ManagerSetupTest, TheNewManagersSheetStandsInHisFormationAndHeKnowsHisCountry) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    const int first = ClubOf(55);
    ASSERT_GE(first, 0);
    MakeManager("Kit Moran", 44, 55, first);
    const CHumanManager& user = *w->GetUserList().GetAt(0);
    const CClub& club = *w->GetClubList().GetAt(first);
    // The enum values are compared as ints: the user's current tactic must be the one his club
    // had.
    EXPECT_EQ(int(user.GetCurrentTactic()), int(club.GetTactic()));
    // Each fault string becomes its own failure, so every out-of-place player is reported and not
    // only the first.
    for (const std::string& fault : testsupport::SheetOutOfFormation(club, user))
        ADD_FAILURE() << fault;
    for (const std::string& name : testsupport::UnknownToUser(club, 0))
        ADD_FAILURE() << name << " is unknown to him";
    // The rival is a club of the same country, 55, found by passing `first` to ClubOf; all of its
    // players must already be known to slot 0.
    const CClub& rival = *w->GetClubList().GetAt(ClubOf(55, first));
    EXPECT_TRUE(testsupport::UnknownToUser(rival, 0).empty()) << "a rival's men are known too";
    const CClub& abroad = *w->GetClubList().GetAt(ClubOf(150));
    EXPECT_FALSE(testsupport::UnknownToUser(abroad, 0).empty()) << "another country's men are not";
}

TEST_F(ManagerSetupTest, DeletingAManagerCompactsTheSlotsAndTheirKnowledge) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    const int first = ClubOf(55), second = ClubOf(150);
    MakeManager("Kit Moran", 44, 55, first);
    Command(21511);
    MakeManager("Ros Vale", 50, 150, second);
    // Player 0 known to slot 1 only, player 1 to slot 0 only.
    std::vector<CPlayer*> players;
    // The loop takes the first two non-null entries of the player list and stops there.
    for (int i = 0; i < w->GetPlayerList().GetSize() && players.size() < 2; ++i)
        if (CPlayer* p = w->GetPlayerList().GetAt(i)) players.push_back(p);
    ASSERT_EQ(players.size(), 2u);
    CPlayer* p0 = players[0];
    CPlayer* p1 = players[1];
    ASSERT_TRUE(p0 && p1);
    // Bit 0 stands for slot 0 and bit 1 for slot 1. When slot 0 is deleted, slot 1 closes up into
    // slot 0, so p0 goes from 0x2 to 0x1, and p1's 0x1 belongs to the deleted slot and goes to 0.
    p0->Football().m_KnownMask = 0x2;
    p1->Football().m_KnownMask = 0x1;
    ASSERT_EQ(Options()->GetList(0).GetCurSel(), 0) << "the first row is selected";
    // Command 520 removes the selected row, which the line above shows is row 0.
    Command(520);  // Delete Manager: the first row
    EXPECT_EQ(w->GetUserList().GetAt(0)->GetManager()->GetName(), "Ros Vale")
        << "the slots close up";
    EXPECT_FALSE(w->GetUserList().GetAt(1)->HasManager());
    EXPECT_EQ(p0->Football().m_KnownMask, 0x1) << "the bit moved with its slot";
    EXPECT_EQ(p1->Football().m_KnownMask, 0x0) << "the deleted slot's bit is cleared";
    // The deleted manager's club is left with no manager at all.
    EXPECT_FALSE(w->GetClubList().GetAt(first)->HasManager());
    EXPECT_EQ(g_nCurrentScreen, 61);
    EXPECT_EQ(g_SetupState.managerCount, 1);
}

// Manager Confirmation: the chosen row's details, eight managers at most,
// and the OK that starts the game.
TEST_F(ManagerSetupTest, ConfirmationShowsTheRowTakesEightManagersAndOkStartsTheGame) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    std::vector<int> clubs;
    // Collects the first eight clubs of country 55 that have a manager, enough to fill every
    // manager slot the page allows.
    for (int i = 0; i < w->GetClubList().GetSize() && clubs.size() < 8; ++i) {
        const CClub* c = w->GetClubList().GetAt(i);
        if (c && c->GetCountry() && c->GetCountry()->GetId() == 55 && c->HasManager())
            clubs.push_back(i);
    }
    ASSERT_EQ(clubs.size(), 8u);
    MakeManager("Kit Moran", 44, 55, clubs[0]);
    const CClub* first = w->GetClubList().GetAt(clubs[0]);
    EXPECT_EQ(Options()->GetList(0).GetCurSel(), 0);
    // Column 1 holds the age as text and column 2 the club's name.
    EXPECT_EQ(std::string(Options()->GetList(0).GetItemText(0, 1)), "44");
    EXPECT_EQ(std::string(Options()->GetList(0).GetItemText(0, 2)), first->GetName());
    EXPECT_EQ(Options()->FindLabel(30, 100)->GetText(), "Kit Moran (44)");
    EXPECT_EQ(Options()->FindLabel(30, 127)->GetText(), "English");
    // The "4" matches the four-year contract a new manager gets in the first test.
    EXPECT_EQ(Options()->FindLabel(30, 153)->GetText(),
              platform::FormatMessageId(1177, {first->GetName(), "4"}));
    // Adds seven more managers, for example k = 1 gives "Manager 1", aged 31, at clubs[1]. The
    // button is checked to be enabled before each press.
    for (int k = 1; k < 8; ++k) {
        ASSERT_TRUE(Options()->FindButton(21511)->IsEnabled()) << k;
        Command(21511);
        MakeManager("Manager " + std::to_string(k), 30 + k, 55, clubs[size_t(k)]);
    }
    EXPECT_EQ(Options()->GetList(0).GetRowCount(), 8);
    EXPECT_EQ(g_SetupState.managerCount, 8);
    EXPECT_FALSE(Options()->FindButton(21511)->IsEnabled()) << "eight is the most";
    std::vector<std::string> asked;
    // Every modal shown from here on is answered with Return, and the text of each message box is
    // recorded.
    backend->OnModalShown([&] {
        if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow()))
            asked.push_back(box->ShownText());
        backend->Key(VK_RETURN, 10);
    });
    // Command sends the id even though the button is disabled. The page must still refuse it, with
    // one box of string 23008, and stay on 61.
    Command(21511);  // pressed anyway
    Run(100);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], platform::LoadString(23008));
    EXPECT_EQ(g_nCurrentScreen, 61);

    // OK: the first slot current, the week summary's date reset, its club
    // chosen in the tree.
    CTitleScreen::WeekSummary& summary = CTitleScreen::GetWeekSummary();
    // The summary is made valid first so that the OK's clearing of it can be seen.
    ASSERT_TRUE(CTitleScreen::UpdateWeekSummary(*w));
    ASSERT_TRUE(summary.valid);
    // The current user and the tree selection are set to other values so that the OK's reset to
    // slot 0 and its choice of club are both observable.
    w->SetCurrentUser(7);
    g_nTreeSelectionData = 0;
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    EXPECT_FALSE(summary.valid) << "computed afresh at the first processing";
    EXPECT_EQ(w->GetCurrentUserIndex(), 0);
    EXPECT_EQ(CWorldData::SelectedUserSlot(), 0);
    EXPECT_EQ(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(first))
        << "the first manager's club in the tree";
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), "Kit Moran");
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(2), first->GetName());
    // The global is cleared again so that it does not carry into later tests.
    g_nTreeSelectionData = 0;
}

// The welcome messages: 198 on a Saturday start with the club's name, and
// page 96 opened again posts nothing more. Game Options closed with the
// default currency in a running game sets Sterling.
TEST_F(ManagerSetupTest, ASaturdayStartWelcomesWith198OnceAndTheDefaultCurrencyIsSterling) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    const int club = ClubOf(55);
    MakeManager("Kit Moran", 44, 55, club);
    // Four days after the Tuesday start is a Saturday. The week and season are checked as 0 as
    // well, so this is still the game's first week.
    w->GetClock().AddDays(4);
    ASSERT_TRUE(w->GetMatchTime().IsSaturday());
    ASSERT_EQ(w->GetMatchTime().GetWeek(), 0);
    ASSERT_EQ(w->GetMatchTime().GetSeason(), 0);
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    CHumanManager* user = w->GetUserList().GetAt(0);
    EXPECT_TRUE(user->HasMessage(198));
    EXPECT_FALSE(user->HasMessage(199));
    // The size is taken here so that opening page 96 again can be shown to add nothing.
    const size_t messages = user->GetInbox().size();
    for (const auto& m : user->GetInbox())
        if (m.code == 198) {
            EXPECT_EQ(m.text1, w->GetClubList().GetAt(club)->GetName());
        }
    // An ASSERT inside the lambda returns only from the lambda, not from the test.
    auto open = [&](int screen) {
        testsupport::OpenPage<CScreen>(*manager, PageClass::Option, screen);
        Run(60);
        ASSERT_EQ(g_nCurrentScreen, screen);
    };
    open(96);
    EXPECT_EQ(user->GetInbox().size(), messages) << "once per game";

    KeepCurrency keep;
    // The currency is off and the exchange is 4 before Game Options, so the 1 read later comes
    // from closing that page.
    g_bCurrency = 0;
    g_nExchange = 4;
    open(6);
    Command(21452);  // "Use Default Currency" on
    ASSERT_EQ(g_bCurrency, 1);
    open(96);
    EXPECT_EQ(g_nExchange, 1) << "Sterling";
    // Both settings are also written to the profile, and -1 would show that a key is absent.
    EXPECT_EQ(platform::GetProfileInt("Options", "Exchange", -1), 1);
    EXPECT_EQ(platform::GetProfileInt("Options", "Currency", -1), 1);
}

// Every page of the new game builds from its table rows without a missing
// definition or an exhausted pool.
TEST_F(ManagerSetupTest, EveryPageOfTheNewGameBuildsFromItsRowsWithoutAMissingPart) {
    platform::TraceCapture trace;
    StartTwoCountryGame();
    MakeManager("Kit Moran", 44, 55, ClubOf(55));  // pages 97, 90 and 61
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    // Each page of the running game is opened in turn and given 60 ms to build.
    for (int screen : {6, 67, 96, 98, 111}) {
        testsupport::OpenPage<CScreen>(*manager, PageClass::Option, screen);
        Run(60);
        EXPECT_EQ(g_nCurrentScreen, screen);
    }
    // These two trace phrases mark a missing definition and an exhausted pool while a page is
    // built.
    EXPECT_FALSE(trace.Contains("Failed to find"));
    EXPECT_FALSE(trace.Contains("Ran out"));
}

}  // namespace
