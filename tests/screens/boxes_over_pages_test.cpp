// A box opened over a page that goes on drawing by itself (Team Selection's
// tip steps, its first showing) stays whole in the frame's picture until it
// is answered; the answer comes by its key, as the player gives it. A box
// opened by a press over a page with a list (after the clicks on rows and
// navigator clubs that make the press ready) stands whole over the page's
// controls too, the pointer moving over the list: its pixels are those of
// the box painted again on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/window/ui.h"
#include "screens/club/financescreen.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "screens/news/newsscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screensinfo.h"
#include "shell/screenglobals.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "support/human_game_app.h"
#include "support/pixel_digest.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xmessagedisplay.h"
#include "ui/xtoolbar.h"

namespace {

using namespace platform::win;

constexpr uint32_t kBoxesOverPagesSquadHub = 19411, kBoxesOverPagesSave = 19421;

class BoxesOverPages : public testsupport::HumanGameApp {
protected:
    // The box on display: the active window while a modal loop runs.
    Rect BoxInPicture() {
        Window* box = Ui::Get().GetActiveWindow();
        if (!box || box == &Main() || !box->IsPopup()) return {};
        return Main().ScreenToClient(box->WindowRect());
    }
    // Presses `key` with the pointer resting at `pointer` on the page, and
    // keeps the box it opens up for `openMs` of the page's ticks: where the
    // box stands, and its pixels as first shown and as last shown.
    struct Seen {
        Rect box;
        uint64_t first = 0, last = 0;
    };
    Seen OpenBoxAndWait(Point pointer, uint32_t key, uint64_t openMs) {
        Seen seen;
        answerKey = VK_SHIFT;  // the box is answered below, after the wait
        backend->MoveTo(ToMain(pointer), 700);
        backend->Key(key, 10);
        backend->Call(
            [&] {
                seen.box = BoxInPicture();
                seen.first = testsupport::PixelDigest(backend->LastFrame(), seen.box);
            },
            300);
        backend->Call([&] { seen.last = testsupport::PixelDigest(backend->LastFrame(), seen.box); }, openMs);
        backend->Key(VK_ESCAPE, 10);
        Run(openMs + 2000);
        return seen;
    }
};

// The player rests the pointer on a filter button (its tip comes after a
// second and goes after five) and opens help: the box stays over the page.
TEST_F(BoxesOverPages, HelpOverTeamSelectionStaysWholeWhileThePageTicks) {
    Command(kBoxesOverPagesSquadHub);
    ASSERT_EQ(g_nCurrentScreen, 100);
    ClickAt({23 + 42, 378 + 42});
    ASSERT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
    const Seen seen = OpenBoxAndWait({23 + 32, 144 + 37 + 15}, VK_F1, 6000);
    ASSERT_FALSE(seen.box.IsEmpty()) << "no box opened";
    EXPECT_EQ(seen.first, seen.last) << "the page drew over the box";
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
}

// What the player does on the page before the press that opens the box.
enum class Before {
    kNothing,
    // The first row of the page's first list chosen by a click.
    kFirstRow,
    // A listed man of another club clicked, after men of his position were
    // lent to the club until its board wants no more of them.
    kManWithPositionFull,
    // An open day of the list clicked, and a rival's row in the navigator.
    kOpenDayAndRival,
};

// A box opened over a page with a list, and the press that opens it.
struct BoxOverList {
    const char* name;
    PageClass kind;
    int screen;
    // The press: the tool-bar button of this command (the Save dialog), or
    // the page button of this command after `before` is done.
    bool toolBar;
    uint32_t command;
    Before before;
    // The key that answers the box: Escape says No or cancels, an OK box
    // takes Enter.
    uint32_t answer;
};

constexpr uint32_t kBoxesOverListsLoan = 492, kBoxesOverListsHalfWeek = 19423, kBoxesOverListsMatchDayHalfWeek = 19430;

const BoxOverList kBoxesOverLists[] = {
    {"Job Centre's sack question", PageClass::Finance, CFinanceScreen::kJobCentrePage, false, CFinanceScreen::kSack,
     Before::kFirstRow, VK_ESCAPE},
    {"Transfer List's loan box", PageClass::Player, CPlayerScreen::kTransferListPage, false, kBoxesOverListsLoan,
     Before::kManWithPositionFull, VK_RETURN},
    {"Friendlies' Arrange Home", PageClass::Fixture, CFixtureScreen::kFriendliesPage, false,
     CFixtureScreen::kArrangeHome, Before::kOpenDayAndRival, VK_RETURN},
    {"Save over Club Messages", PageClass::News, CNewsScreen::kClubPage, true, kBoxesOverPagesSave, Before::kNothing,
     VK_ESCAPE},
    {"Save over League Messages", PageClass::News, CNewsScreen::kLeaguePage, true, kBoxesOverPagesSave,
     Before::kNothing, VK_ESCAPE},
    {"Save over the Transfer List", PageClass::Player, CPlayerScreen::kTransferListPage, true, kBoxesOverPagesSave,
     Before::kNothing, VK_ESCAPE},
    {"Save over Highest Gates", PageClass::Info, CInfoScreen::kGatesPage, true, kBoxesOverPagesSave, Before::kNothing,
     VK_ESCAPE},
    {"Save over the Job Centre", PageClass::Finance, CFinanceScreen::kJobCentrePage, true, kBoxesOverPagesSave,
     Before::kNothing, VK_ESCAPE},
    {"Save over Payroll", PageClass::Finance, CFinanceScreen::kPayrollPage, true, kBoxesOverPagesSave, Before::kNothing,
     VK_ESCAPE},
    {"Save over the Friendlies", PageClass::Fixture, CFixtureScreen::kFriendliesPage, true, kBoxesOverPagesSave,
     Before::kNothing, VK_ESCAPE},
};

class BoxesOverLists : public BoxesOverPages {
protected:
    template <class T>
    T* FindChild(platform::win::Window& parent, const std::function<bool(T&)>& wanted) {
        for (Window* c : parent.Children()) {
            if (auto* t = dynamic_cast<T*>(c); t && wanted(*t)) return t;
            if (T* deeper = FindChild<T>(*c, wanted)) return deeper;
        }
        return nullptr;
    }
    // The page's list: a list control, or the message pages' panel (the
    // place where it shows while it has nothing to show).
    Window* FirstList() {
        CScreen& page = *manager->GetCurrentPage();
        if (auto* list = FindChild<CListControl>(page, [](CListControl& l) { return l.IsVisible(); })) return list;
        if (auto* list = FindChild<CListControl>(page, [](CListControl&) { return true; })) return list;
        return FindChild<CXMessageDisplay>(page, [](CXMessageDisplay&) { return true; });
    }
    // The middle of a window's client, in the main frame's client.
    Point MiddleInMain(Window& w) {
        const Rect r = w.ClientRect();
        return Main().ScreenToClient(w.ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
    static uint64_t BoxPixels(const Rect& box) {
        return testsupport::PixelDigest(*Ui::Get().MainPicture(), box);
    }
    // A point of `list` the box leaves uncovered, in the main frame's
    // client; {-1, -1} when the box hides all of it.
    Point ListBesideBox(Window& list, const Rect& box) {
        const Rect r = Main().ScreenToClient(list.ClientToScreen(list.ClientRect()));
        for (int y = r.top + 4; y < r.bottom - 4; y += 4)
            for (int x = r.left + 4; x < r.right - 4; x += 4)
                if (!box.Inflate(4, 4).Contains(Point{x, y})) return {x, y};
        return {-1, -1};
    }
    // The boxes' scroll bars seen standing, one a box.
    int barsShown = 0;
    struct Stood {
        Rect box;
        uint64_t shown = 0, moved = 0, alone = 0;
    };
    // Presses `at` (the main frame's client) and, while the box it opens
    // stands, moves the pointer to and fro over `list`: the box's pixels as
    // first shown, after the moves, and painted again on its own. The box is
    // answered by `answer` (an OK box takes no Escape).
    Stood OpenAndMoveOverList(Point at, Window& list, uint32_t answer) {
        Stood s;
        answerKey = VK_SHIFT;  // the box is answered below
        auto answerBox = [&] {
            answerKey = answer;
            backend->Key(answer, 10);
        };
        backend->MoveTo(at, 700);
        backend->Click(at, MouseButton::Left, 100);
        backend->Call(
            [&] {
                s.box = BoxInPicture();
                if (s.box.IsEmpty()) return;
                s.shown = BoxPixels(s.box);
                for (Window* c : Ui::Get().GetActiveWindow()->Children()) barsShown += c->IsVisible();
                const Point beside = ListBesideBox(list, s.box);
                if (beside.x < 0) return answerBox();
                for (int i = 0; i < 6; ++i) backend->MoveTo({beside.x + 2 * (i % 3), beside.y + 2 * i}, 150);
                backend->Call(
                    [&] {
                        s.moved = BoxPixels(s.box);
                        Window* box = Ui::Get().GetActiveWindow();
                        box->Invalidate(true);
                        box->UpdateNow();
                        s.alone = BoxPixels(s.box);
                        answerBox();
                    },
                    300);
            },
            600);
        Run(4000);
        answerKey = VK_ESCAPE;
        return s;
    }
    // Clicks row `row` of `list`, which must show on the page.
    void ClickListRow(CListControl& list, int row) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        const Rect r = list.WindowRect();
        int at = -1;
        for (int y = r.top + 1; y < r.bottom && at < 0; ++y)
            if (page->HitTestListRow(r.left + 40, y) == row) at = y;
        ASSERT_GE(at, 0) << "row " << row << " shows";
        ClickAt({r.left + 40, at + 3});
        ASSERT_TRUE(list.IsSelected(row)) << "the click chose row " << row;
    }
    // The page's shown and enabled button of `command`.
    CXButton* PageButton(uint32_t command) {
        return FindChild<CXButton>(*manager->GetCurrentPage(),
                                   [&](CXButton& x) { return x.IsVisible() && x.Id() == command && x.IsEnabled(); });
    }
    void PressPageButton(uint32_t command) {
        CXButton* b = PageButton(command);
        ASSERT_NE(b, nullptr) << "button " << command << " can be pressed";
        backend->Click(MiddleInMain(*b), MouseButton::Left, 700);
        Run(800);
    }
    // Men of `position` lent to the club by others, as a loan agreed ends,
    // until its board wants no more of them; `keep` is not among them.
    void LendUntilPositionFull(int position, const CPlayer* keep) {
        for (int i = 0; i < World().GetClubList().GetSize() && club->CanSignPlayer(position) == 0; ++i) {
            CClub* lender = World().GetClub(i);
            if (!lender || lender == club || lender->IsHumanManaged()) continue;
            for (int s = 0; s < kSquadSlots; ++s) {
                const CPlayer* p = lender->PlayerInSlot(s);
                if (!p || p == keep || p->GetPosition() != position || p->IsOnLoan()) continue;
                club->BorrowPlayer(*lender, lender->GetPlayerId(s), 8);
                break;
            }
        }
        ASSERT_EQ(club->CanSignPlayer(position), 32862) << "the board wants no more men of the position";
    }
    // The first listed man of another club who may be lent; the club is
    // given men of his position until its board wants no more, and his row
    // is clicked.
    void ChooseManWithPositionFull(CListControl& list) {
        int row = -1;
        for (int r = 0; r < list.GetRowCount() && row < 0; ++r) {
            const auto* p = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
            if (p && p->GetClub() && p->GetClub() != club && !p->IsOnLoan()) row = r;
        }
        ASSERT_GE(row, 0) << "a man of another club is listed";
        const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(row));
        ASSERT_NO_FATAL_FAILURE(LendUntilPositionFull(man->GetPosition(), man));
        ClickListRow(list, row);
    }
    // A day of the friendlies' list not passed and not taken, then a
    // computer club of the own division in the navigator as the opponent.
    void ChooseOpenDayAndRival(CListControl& list) {
        auto* page = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        int row = -1;
        for (int r = 0; r < list.GetRowCount() && row < 0; ++r) {
            const int slot = static_cast<int>(list.GetItemData(r));
            if (!page->FriendlyDayPassed(slot) && static_cast<intptr_t>(list.GetItemData2(r)) == -1) row = r;
        }
        ASSERT_GE(row, 0) << "an open day";
        ClickListRow(list, row);
        const CClub* rival = nullptr;
        for (int i = 0; i < World().GetClubList().GetSize() && !rival; ++i) {
            const CClub* c = World().GetClub(i);
            if (c != club && c->GetDivision() == club->GetDivision() && !c->IsHumanManaged()) rival = c;
        }
        ASSERT_NE(rival, nullptr);
        ASSERT_TRUE(ClickTreeNode(rival)) << "the rival's row is clicked";
        ASSERT_EQ(page->GetOpponent(), rival);
    }
    void DoBefore(Before before, Window& list) {
        auto* rows = dynamic_cast<CListControl*>(&list);
        if (before != Before::kNothing) {
            ASSERT_NE(rows, nullptr);
        }
        switch (before) {
            case Before::kNothing: return;
            case Before::kFirstRow: return ClickListRow(*rows, 0);
            case Before::kManWithPositionFull: return ChooseManWithPositionFull(*rows);
            case Before::kOpenDayAndRival: return ChooseOpenDayAndRival(*rows);
        }
    }
    bool PlaysToday() {
        const CManager* m = World().GetManagerList().GetAt(club->GetManager());
        CFixtureInfo info;
        return m && m->FindMatchOn(World().GetMatchDay(), info);
    }
    // Move Half Week Ahead on the tool bar until the day is one the club
    // plays on; the notices of the days are read and closed with Enter.
    void PressOnToMatchDay() {
        answerKey = VK_RETURN;
        for (int press = 0; press < 40 && !PlaysToday(); ++press)
            ASSERT_TRUE(ClickToolBarCommand(kBoxesOverListsHalfWeek)) << "Move Half Week Ahead is on the tool bar";
        answerKey = VK_ESCAPE;
        ASSERT_TRUE(PlaysToday()) << "no match day came";
    }
    // Shirt `shirt` is hurt: the team sheet names a man who cannot play.
    void HurtANumberedMan(int shirt = 4) {
        int numbered = -1;
        for (int s = 0; s < kSquadSlots && numbered < 0; ++s)
            if (club->PlayerInSlot(s) && User().GetSelectedPlayer(s) == shirt) numbered = s;
        ASSERT_GE(numbered, 0);
        const int injury = World().GetInjuryList().NewInjury();
        World().GetInjuryList().GetAt(injury)->SetSeverity(100);
        World().GetInjuryList().GetAt(injury)->m_TimeLeft = 30;
        World().GetPlayer(club->GetPlayerId(numbered))->m_Injury = injury;
    }
    // Opens the page of `c`, does what comes before the press, presses, and
    // checks the box's pixels as first shown and after the pointer moved
    // over the list against the box painted on its own.
    void ExpectBoxWhole(const BoxOverList& c) {
        Open<CScreen>(c.kind, c.screen);
        Run(1500);
        ASSERT_EQ(g_nCurrentScreen, c.screen);
        Window* list = FirstList();
        ASSERT_NE(list, nullptr) << "the page has a list";
        ASSERT_NO_FATAL_FAILURE(DoBefore(c.before, *list));
        Point press;
        if (c.toolBar) {
            int button = -1;
            for (int b = 0; b < static_cast<int>(ToolBarLayout(view->GetToolBarSet()).size()); ++b)
                if (view->GetToolBar()->GetCommand(b) == c.command) button = b;
            ASSERT_GE(button, 0) << "the tool bar has " << c.command;
            press = ToolBarButtonPoint(button);
        } else {
            CXButton* b = PageButton(c.command);
            ASSERT_NE(b, nullptr) << "button " << c.command << " can be pressed";
            press = MiddleInMain(*b);
        }
        const Stood s = OpenAndMoveOverList(press, *list, c.answer);
        ASSERT_FALSE(s.box.IsEmpty()) << "no box opened";
        EXPECT_EQ(s.shown, s.alone) << "the box as first shown is not whole";
        EXPECT_EQ(s.moved, s.alone) << "the box is not whole after the pointer moved over the list";
        EXPECT_EQ(Ui::Get().GetActiveWindow(), &Main()) << "the box was answered";
    }
};

TEST_F(BoxesOverLists, EachBoxStandsWholeOverThePageAndItsList) {
    for (const BoxOverList& c : kBoxesOverLists) {
        SCOPED_TRACE(c.name);
        ExpectBoxWhole(c);
        if (HasFatalFailure()) return;
    }
}

// The box that checks the team sheet before a match day: a numbered man is
// hurt on the day the club plays, and Move Half Week Ahead is pressed while
// Highest Gates is open.
TEST_F(BoxesOverLists, TheTeamCheckStandsWholeOverHighestGates) {
    ASSERT_NO_FATAL_FAILURE(PressOnToMatchDay());
    ASSERT_NO_FATAL_FAILURE(HurtANumberedMan());
    const BoxOverList teamCheck = {"team check over Highest Gates", PageClass::Info, CInfoScreen::kGatesPage, true,
                                   kBoxesOverListsMatchDayHalfWeek, Before::kNothing, VK_RETURN};
    ExpectBoxWhole(teamCheck);
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen) << "the answered check opens Team Selection";
}

// A sheet of four hurt men: the check's box is longer than it and stands
// with its scroll bar, whole over Highest Gates as the pointer moves.
TEST_F(BoxesOverLists, TheTeamCheckWithItsScrollBarStandsWholeOverHighestGates) {
    ASSERT_NO_FATAL_FAILURE(PressOnToMatchDay());
    for (int shirt = 1; shirt <= 4; ++shirt) ASSERT_NO_FATAL_FAILURE(HurtANumberedMan(shirt));
    ASSERT_GE(club->CountAvailablePlayers(), 16);
    barsShown = 0;
    const BoxOverList teamCheck = {"long team check over Highest Gates", PageClass::Info, CInfoScreen::kGatesPage,
                                   true, kBoxesOverListsMatchDayHalfWeek, Before::kNothing, VK_RETURN};
    ExpectBoxWhole(teamCheck);
    EXPECT_EQ(barsShown, 1) << "the box showed its scroll bar";
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen) << "the answered check opens Team Selection";
}

}  // namespace
