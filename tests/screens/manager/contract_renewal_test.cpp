// A long career's contract renewal in the running program. A manager takes
// his club as a new game's manager does and plays out his four-season
// contract; at the last season's end his board offers him a new one. He
// answers Yes with its key and, on the page the board waits on, presses
// Accept and then Exit Screen with the mouse: he stays with all he had.
// Or, while the board waits, another club is picked and its job taken: his
// old club loses him as any club loses a manager who leaves, and only the
// new one holds him.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/manager/managerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worldcheck.h"
#include "support/game_driver.h"
#include "support/own_mans_page.h"
#include "support/player_page_button.h"
#include "support/test_env.h"
#include "support/ui_loop.h"
#include "support/unattended_days.h"
#include "ui/tree.h"
#include "ui/xbutton.h"

namespace {

using platform::win::MouseButton;
using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kRenewalCountry = 150;
constexpr uint32_t kRenewalSkip = 19424, kRenewalHalfWeek = 19423, kRenewalSquadSection = 19411;
constexpr unsigned kRenewalQuestionText = 32876, kRenewalWelcomeText = 53620;
constexpr int kRenewalThirdButton = 2;
const std::string kRenewalSeasonOver = ", the domestic season has finished.";

// What a renewal must leave as it found it: his desk, his record and his
// club's squad.
struct Career {
    std::vector<std::string> inbox;  // code, texts and id of each message
    std::array<uint8_t, kSquadSlots> sheet{};
    std::vector<uint16_t> squad;
    std::array<uint8_t, 4> training{};
    std::vector<std::string> familiarity;
    std::vector<const CEmployee*> contacts;
    std::vector<std::string> contactNames;
    int news = 0;
    int youths = 0;
    bool listed = false;
    double askingPrice = 0;
    CManager boss;
};

// His answers on the way to his contract's last season, at no desk: a bid
// or a yes-or-no question turned down, a notice taken. Of three buttons
// the second first; asked the same again (that button showed the man's
// details), the next.
class TurnDownPort : public ScriptedUserPort {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        const int first = ScriptedUserPort::ShowMessageBox(request);
        repeats_ = request.text == last_ ? repeats_ + 1 : 0;
        last_ = request.text;
        static constexpr int kThreeButtons[] = {kAnswerNo, kAnswerYes, kRenewalThirdButton};
        switch (request.type & 0xF) {
            case kBoxYesNo & 0xF:
            case kBoxFourButtons & 0xF: return kAnswerNo;
            case kBoxThreeButtons & 0xF: return kThreeButtons[repeats_ % 3];
            default: return first;
        }
    }

private:
    std::string last_;
    int repeats_ = 0;
};

class ContractRenewal : public testsupport::UnattendedDaysTest {
protected:
    // His contract's four seasons run by the world's own days up to the
    // last one's final weeks, then the program at his desk, SKIP pressed
    // until the season's end is announced.
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kRenewalCountry});
        CCountry& country = *W().GetCountry(kRenewalCountry);
        top = country.GetDivision(0);
        club = W().GetClub(top->GetFirstClub());
        CHumanManager& user = User();
        user.SetManager(W().GetManagerList().AddManager(country));
        user.TakeFirstClub(W().GetClubList().GetIndex(club));
        ASSERT_EQ(user.GetClub(), club);
        int leagueEnd = -1;
        for (int s = 0; s < CDivision::kSlots && leagueEnd < 0; ++s)
            if (top->GetCalendarSlot(s) == CDivision::kLeagueEnd) leagueEnd = s;
        ASSERT_GT(leagueEnd, 10);
        const int lastSeason = CHumanManager::kFirstContractYears - 1;
        {
            TurnDownPort answers;
            for (int day = 0; day < 4000 && W().GetSeason() < lastSeason; ++day) game->RunDays(1);
            // A last season his board cannot fault: every match of his
            // played on the match screen, and won.
            testsupport::ScopedMatchDriver matches(&driver);
            driver.WinEveryMatchOf(club);
            for (int day = 0; day < 200 && W().GetMatchDay() < leagueEnd - 8; ++day) W().ProcessDay(1, 0);
        }
        ASSERT_EQ(W().GetSeason(), lastSeason);
        ASSERT_EQ(user.GetClub(), club) << "still at his first club";
        ASSERT_EQ(Boss().Person().GetContractYears(), 1) << "his contract's last season";
        StartAtDesk(0);
        for (int step = 0; step < 20 && !BoxSaid(kRenewalSeasonOver); ++step) {
            ReadyTeam();
            ASSERT_TRUE(ClickToolBarCommand(kRenewalSkip));
        }
        ASSERT_TRUE(BoxSaid(kRenewalSeasonOver));
        ASSERT_EQ(User().GetClub(), club);
        // The board's question: what he has at that moment is what a
        // renewal keeps.
        boxButton = [this](const CUserMessageBoxDlg& box) {
            if (box.ShownText().find(QuestionFragment()) != std::string::npos) {
                ++questions;
                atQuestion = Snapshot();
            }
            return -1;
        };
    }
    CHumanManager& User() { return *W().GetUser(0); }
    CManager& Boss() { return *User().GetManager(); }
    int UserIndex() { return User().GetManagerIndex(); }
    std::string QuestionFragment() {
        return platform::FormatMessageId(kRenewalQuestionText, {club->GetName(), Boss().GetName()}).substr(0, 40);
    }
    // His team as the assistant picks it, so that no step stops at the sheet.
    void ReadyTeam() {
        club->SelectTeam(5);
        User().ResetSelection();
    }
    Career Snapshot() {
        Career c;
        for (const CHumanManager::AdvisorMessage& m : User().GetInbox())
            c.inbox.push_back(std::to_string(m.code) + "|" + m.text1 + "|" + m.text2 + "|" + m.text3 + "|" +
                              std::to_string(m.id));
        for (int s = 0; s < kSquadSlots; ++s) {
            c.sheet[size_t(s)] = User().GetSelection(s);
            c.squad.push_back(club->GetPlayerId(s));
        }
        c.training = User().m_TrainLevel;
        for (int i = 0; i < User().GetTacticCount(); ++i)
            c.familiarity.push_back(User().GetTacticFamiliarity(static_cast<uint8_t>(i)));
        for (int i = 0; i < User().GetContacts().GetSize(); ++i) {
            c.contacts.push_back(User().GetContacts().GetAt(i));
            c.contactNames.push_back(User().GetContacts().GetAt(i)->GetName());
        }
        c.news = User().GetNews().GetSize();
        c.youths = club->Youths().GetSize();
        if (listedMan) {
            c.listed = listedMan->IsListed();
            c.askingPrice = listedMan->m_AskingPrice;
        }
        c.boss = Boss();
        return c;
    }
    // The middle of a control of the page on display, in the main window.
    Point Middle(const platform::win::Window& control) {
        const Rect r = control.WindowRect();
        return InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), ms); }
    // On Team Selection, the shirts of two fit men of the eleven change
    // hands: a shirt dragged with the mouse onto the other man's name.
    void SwapTwoShirts() {
        using Sheet = CSquadSelectScreen;
        ASSERT_TRUE(ClickToolBarCommand(kRenewalSquadSection));
        backend->Click(InMain({23 + 42, 378 + 42}), MouseButton::Left, 700);  // Team Selection
        Run(800);
        auto* page = dynamic_cast<Sheet*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        std::vector<int> fit;  // rows of fit men wearing 2 to 11, shown
        const int shown = Sheet::kTableHeight / Sheet::kRowHeight;
        for (size_t r = 0; r < page->GetRows().size(); ++r) {
            const Sheet::Row& row = page->GetRows()[r];
            const CPlayer* p = club->PlayerInSlot(row.slot);
            const int onScreen = int(r) - page->GetScrollBar().position;
            if (p && p->IsAvailable() && row.number >= 2 && row.number <= 11 && onScreen >= 0 && onScreen < shown)
                fit.push_back(int(r));
        }
        ASSERT_GE(fit.size(), 2u);
        auto rowPoint = [&](int row, int column) {
            const int y = Sheet::kTableTop + (row - page->GetScrollBar().position) * Sheet::kRowHeight + 11;
            return InMain({Sheet::kTableX + (column == 0 ? 11 : 60), y});
        };
        const int fromSlot = page->GetRows()[size_t(fit[0])].slot, toSlot = page->GetRows()[size_t(fit[1])].slot;
        const int fromNumber = User().GetSelection(fromSlot), toNumber = User().GetSelection(toSlot);
        const Point a = rowPoint(fit[0], 0), b = rowPoint(fit[1], 1);
        backend->MoveTo(a, 700);
        backend->Press(a, MouseButton::Left, 20);
        backend->MoveTo({(a.x + b.x) / 2, (a.y + b.y) / 2}, 30);
        backend->MoveTo(b, 30);
        backend->Release(b, MouseButton::Left, 30);
        Run(1000);
        ASSERT_EQ(User().GetSelection(toSlot), fromNumber);
        ASSERT_EQ(User().GetSelection(fromSlot), toNumber);
    }
    // A man with seasons left on his contract put on the transfer list
    // with his page's button.
    void ListAMan() {
        for (int s = kSquadSlots - 1; s >= 0 && !listedMan; --s)
            if (CPlayer* p = club->GetPlayer(s);
                p && !p->IsListed() && !p->IsOnLoan() && p->Person().GetContractYears() >= 2)
                listedMan = p;
        ASSERT_NE(listedMan, nullptr);
        testsupport::OpenOwnMansPage(*backend, *app->GetMainFrame(), *manager,
                                     [this](uint32_t command) { return ClickToolBarCommand(command); }, *listedMan);
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(
            *app->GetMainFrame(), dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage()), CPlayerScreen::kActionButton,
            at));
        backend->Click(at, MouseButton::Left, 20);
        Run(platform::win::kDoubleClickMs + 300);
        ASSERT_TRUE(listedMan->IsListed());
    }
    // The page the board waits on, once it is up.
    CManagerScreen* RenewalPage() {
        auto* page = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == CManagerScreen::kVacanciesPage && page->IsModelCall() ? page : nullptr;
    }
    // `step` once no box stands over the page.
    void WhenNoBox(std::function<void()> step, int waits = 0) {
        backend->Call([this, step, waits] {
            if (dynamic_cast<CUserMessageBoxDlg*>(platform::win::Ui::Get().GetActiveWindow()) && waits < 40)
                WhenNoBox(step, waits + 1);
            else
                step();
        }, platform::win::kDoubleClickMs + 100);
    }
    // A press of the page's third button, Accept or Exit Screen.
    void ClickThirdButton() {
        if (CManagerScreen* page = RenewalPage())
            if (CXButton* b = page->GetVacancyButton(CManagerScreen::kAccept)) backend->Click(Middle(*b), MouseButton::Left, 20);
    }
    // Rows of clubs the navigator shows.
    int ClubRowsShown() {
        CTree& tree = manager->GetTreeWindow()->GetTree();
        tree.PaintBuffer();
        int clubs = 0;
        for (int i = 0; i < tree.GetRowsDrawn(); ++i)
            clubs += tree.GetRow(i).node && tree.GetRow(i).node->GetLevel() == kContextClub;
        return clubs;
    }
    // A second-division club under a computer manager.
    CClub* OtherClub() {
        const CDivision* second = W().GetCountry(kRenewalCountry)->GetDivision(1);
        for (int i = 0; second && i < second->GetClubCount(); ++i)
            if (CClub* c = W().GetClub(second->GetFirstClub() + i); c && c->GetManager() >= 0 && c->GetManagerKind() == 0)
                return c;
        return nullptr;
    }
    int ClubsHolding(int manager) {
        int n = 0;
        for (int c = 0; c < W().GetClubList().GetRealCount(); ++c) n += W().GetClub(c)->GetManager() == manager;
        return n;
    }

    CDivision* top = nullptr;
    CClub* club = nullptr;
    CPlayer* listedMan = nullptr;
    int questions = 0;
    Career atQuestion;
};

TEST_F(ContractRenewal, ARenewalAgreedOnThePageKeepsAllHeHad) {
    ASSERT_NO_FATAL_FAILURE(SwapTwoShirts());
    ASSERT_NO_FATAL_FAILURE(ListAMan());
    // On the page: Accept, what he has looked at, then Exit Screen.
    bool pageShown = false;
    std::string offer;
    Career afterAccept;
    bool agreedOnPage = false;
    onPage = [&] {
        if (pageShown || !RenewalPage()) return false;
        pageShown = true;
        offer = RenewalPage()->GetContractText() ? RenewalPage()->GetContractText()->GetText() : "";
        WhenNoBox([&] {
            ClickThirdButton();
            WhenNoBox([&] {
                agreedOnPage = RenewalPage() && RenewalPage()->IsExitMode();
                afterAccept = Snapshot();
                ClickThirdButton();
            });
        });
        return true;
    };
    ASSERT_TRUE(ClickToolBarCommand(kRenewalHalfWeek)) << "the step that ends the season";
    Drain();
    ASSERT_EQ(questions, 1) << "the board offered a new contract";
    ASSERT_TRUE(pageShown);
    EXPECT_EQ(offer.rfind("Based on your past performance the board at " + club->GetName(), 0), 0u) << offer;
    ASSERT_TRUE(agreedOnPage) << "Accept agreed the terms";
    EXPECT_EQ(std::count(boxTexts.begin(), boxTexts.end(), platform::LoadString(kRenewalWelcomeText)), 0)
        << "a renewal has no welcome";

    // He stays, under the agreed terms.
    EXPECT_EQ(club->GetManager(), UserIndex());
    EXPECT_EQ(User().GetClub(), club);
    EXPECT_EQ(ClubsHolding(UserIndex()), 1);
    const double wage = std::max(1.0, std::trunc(club->GetManagerWage() / 52));
    EXPECT_EQ(afterAccept.boss.Person().GetWeeklyWage(), wage);
    EXPECT_EQ(afterAccept.boss.m_LivingCosts, static_cast<int32_t>(wage * 0.8));
    EXPECT_EQ(afterAccept.boss.Person().GetContractYears(), club->GetManagerYears());
    EXPECT_GT(afterAccept.boss.Person().GetContractYears(), 0);
    EXPECT_EQ(Boss().Person().GetContractYears(), club->GetManagerYears()) << "still in force after the step";

    // Nothing else of him, his desk or his squad moved.
    const Career& was = atQuestion;
    const Career& is = afterAccept;
    ASSERT_GT(was.inbox.size(), 2u);
    EXPECT_EQ(is.inbox.size(), was.inbox.size()) << "his inbox";
    EXPECT_TRUE(is.inbox == was.inbox) << "his inbox's messages";
    EXPECT_EQ(is.sheet, was.sheet) << "his team sheet";
    std::array<uint8_t, kSquadSlots> fresh{};
    for (int s = 0; s < 16; ++s) fresh[size_t(s)] = uint8_t(s + 1);
    EXPECT_NE(was.sheet, fresh) << "the sheet he set, not the slot order";
    EXPECT_EQ(is.squad, was.squad);
    EXPECT_EQ(is.training, was.training) << "his training levels";
    EXPECT_EQ(is.familiarity, was.familiarity) << "his formations' familiarity";
    EXPECT_EQ(is.contacts, was.contacts) << "the same contacts";
    EXPECT_EQ(is.contactNames, was.contactNames);
    EXPECT_EQ(is.news, was.news);
    EXPECT_EQ(is.youths, was.youths) << "no new manager's youths";
    EXPECT_TRUE(was.listed);
    EXPECT_TRUE(is.listed) << listedMan->GetName() << " stays on the transfer list";
    EXPECT_EQ(is.askingPrice, was.askingPrice);
    EXPECT_GT(was.boss.Person().GetWeeksAtClub(), 150) << "four seasons at the club";
    EXPECT_EQ(is.boss.Person().GetWeeksAtClub(), was.boss.Person().GetWeeksAtClub());
    EXPECT_GT(was.boss.m_ClubWins, 0);
    EXPECT_EQ(is.boss.m_ClubWins, was.boss.m_ClubWins);
    EXPECT_EQ(is.boss.m_ClubDraws, was.boss.m_ClubDraws);
    EXPECT_EQ(is.boss.m_ClubLosses, was.boss.m_ClubLosses);
    // Of his whole record only the terms moved.
    CManager expected = was.boss;
    expected.Person().SetWeeklyWage(wage);
    expected.m_LivingCosts = static_cast<int32_t>(wage * 0.8);
    expected.Person().SetContractYears(static_cast<uint8_t>(club->GetManagerYears()));
    EXPECT_TRUE(is.boss == expected) << "his record otherwise as it was";
}

// The board waits on the page; another club is picked, its offer taken
// and the page left through Exit Screen. He leaves his club as any manager
// who takes another job, and one club holds him. While the board waits the
// navigator shows his league's table and no club to click: the page hears
// of the club as the navigator tells it of one.
TEST_F(ContractRenewal, AnotherClubTakenWhileTheBoardWaitsIsAMove) {
    CClub* other = OtherClub();
    ASSERT_NE(other, nullptr);
    const std::string otherName = other->GetName();
    const int oldIndex = W().GetClubList().GetIndex(club);
    const int newIndex = W().GetClubList().GetIndex(other);
    bool pageShown = false;
    int shownTarget = -1, rowsWhileWaiting = -1;
    bool picked = false;
    onPage = [&] {
        if (pageShown || !RenewalPage()) return false;
        pageShown = true;
        WhenNoBox([&] {
            rowsWhileWaiting = ClubRowsShown();
            picked = Select(other);
            WhenNoBox([&] {
                if (RenewalPage()) shownTarget = W().GetClubList().GetIndex(RenewalPage()->GetTarget());
                ClickThirdButton();  // Accept
                WhenNoBox([&] { ClickThirdButton(); });  // Exit Screen, after the welcome
            });
        });
        return true;
    };
    ASSERT_TRUE(ClickToolBarCommand(kRenewalHalfWeek)) << "the step that ends the season";
    Drain();
    ASSERT_EQ(questions, 1);
    ASSERT_TRUE(pageShown);
    EXPECT_EQ(rowsWhileWaiting, 0) << "no club to click while the board waits";
    ASSERT_TRUE(picked) << "the navigator holds the club";
    ASSERT_EQ(shownTarget, newIndex) << "the page took the club picked";
    EXPECT_EQ(std::count(boxTexts.begin(), boxTexts.end(), platform::LoadString(kRenewalWelcomeText)), 1);

    EXPECT_EQ(User().GetClub(), other);
    EXPECT_EQ(other->GetManager(), UserIndex());
    EXPECT_NE(club->GetManager(), UserIndex()) << "his old club does not take him back";
    EXPECT_EQ(ClubsHolding(UserIndex()), 1) << "one club holds him";
    // His old club lost him as a club loses a manager who leaves: the day
    // he left is on his record, and he did not resign from a club he had
    // already left.
    EXPECT_EQ(Boss().GetPreviousClubIndex(), oldIndex);
    EXPECT_EQ(Boss().GetClubIndex(), newIndex);
    EXPECT_EQ(Boss().m_History[1].m_LeftDay, W().GetClock().GetDays());
    for (int i = 0; i < User().GetNews().GetSize(); ++i)
        EXPECT_EQ(User().GetNews().GetAt(i)->GetText().find("resignation"), std::string::npos)
            << User().GetNews().GetAt(i)->GetText();

    // The world holds together: its checks, a save and a load.
    EXPECT_EQ(FindWorldReferenceFault(W()), "");
    std::vector<std::string> problems;
    testsupport::CheckWorldInvariants(W(), problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    const std::string path = (testenv::TestFolder() / "moved.qzs").string();
    ASSERT_TRUE(W().SaveGame(path));
    ASSERT_NE(CWorldData::LoadGame(path), 0);
    ASSERT_NE(W().GetUser(0)->GetClub(), nullptr);
    EXPECT_EQ(W().GetUser(0)->GetClub()->GetName(), otherName);
}

}  // namespace
