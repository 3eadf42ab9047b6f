// A box opened over a page that goes on drawing by itself (Team Selection's
// tip steps, its first showing) stays whole in the frame's picture until it
// is answered; the answer comes by its key, as the player gives it. A box
// opened by a press over a page with a list stands whole over the page's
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
    void ClickAt(Point p) {
        backend->Click(ToMain(p), MouseButton::Left, 700);
        Run(800);
    }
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

// A box opened over a page with a list, and the press that opens it.
struct BoxOverList {
    const char* name;
    PageClass kind;
    int screen;
    // 0: the tool bar's Save (the file dialog); otherwise the page button
    // of this command, after the first row of the page's first list is
    // chosen when `chooseRow` is set.
    uint32_t button;
    bool chooseRow;
};

const BoxOverList kBoxesOverLists[] = {
    {"Job Centre's sack question", PageClass::Finance, CFinanceScreen::kJobCentrePage, CFinanceScreen::kSack, true},
    {"Save over Club Messages", PageClass::News, CNewsScreen::kClubPage, 0, false},
    {"Save over League Messages", PageClass::News, CNewsScreen::kLeaguePage, 0, false},
    {"Save over the Transfer List", PageClass::Player, CPlayerScreen::kTransferListPage, 0, false},
    {"Save over Highest Gates", PageClass::Info, CInfoScreen::kGatesPage, 0, false},
    {"Save over the Job Centre", PageClass::Finance, CFinanceScreen::kJobCentrePage, 0, false},
    {"Save over Payroll", PageClass::Finance, CFinanceScreen::kPayrollPage, 0, false},
    {"Save over the Friendlies", PageClass::Fixture, CFixtureScreen::kFriendliesPage, 0, false},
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
    struct Stood {
        Rect box;
        uint64_t shown = 0, moved = 0, alone = 0;
    };
    // Presses `at` (the main frame's client) and, while the box it opens
    // stands, moves the pointer to and fro over `list`: the box's pixels as
    // first shown, after the moves, and painted again on its own.
    Stood OpenAndMoveOverList(Point at, Window& list) {
        Stood s;
        answerKey = VK_SHIFT;  // the box is answered below
        backend->MoveTo(at, 700);
        backend->Click(at, MouseButton::Left, 100);
        backend->Call(
            [&] {
                s.box = BoxInPicture();
                if (s.box.IsEmpty()) return;
                s.shown = BoxPixels(s.box);
                const Point beside = ListBesideBox(list, s.box);
                if (beside.x < 0) return;
                for (int i = 0; i < 6; ++i) backend->MoveTo({beside.x + 2 * (i % 3), beside.y + 2 * i}, 150);
                backend->Call(
                    [&] {
                        s.moved = BoxPixels(s.box);
                        Window* box = Ui::Get().GetActiveWindow();
                        box->Invalidate(true);
                        box->UpdateNow();
                        s.alone = BoxPixels(s.box);
                        answerKey = VK_ESCAPE;
                        backend->Key(VK_ESCAPE, 10);
                    },
                    300);
            },
            600);
        Run(4000);
        answerKey = VK_ESCAPE;
        return s;
    }
};

TEST_F(BoxesOverLists, EachBoxStandsWholeOverThePageAndItsList) {
    for (const BoxOverList& c : kBoxesOverLists) {
        SCOPED_TRACE(c.name);
        Open<CScreen>(c.kind, c.screen);
        Run(1500);
        ASSERT_EQ(g_nCurrentScreen, c.screen);
        Window* list = FirstList();
        ASSERT_NE(list, nullptr) << "the page has a list";
        Point press;
        if (c.button == 0) {
            int save = -1;
            for (int b = 0; b < static_cast<int>(ToolBarLayout(view->GetToolBarSet()).size()); ++b)
                if (view->GetToolBar()->GetCommand(b) == kBoxesOverPagesSave) save = b;
            ASSERT_GE(save, 0) << "the tool bar has Save";
            press = ToolBarButtonPoint(save);
        } else {
            if (c.chooseRow) {
                auto* rows = dynamic_cast<CListControl*>(list);
                ASSERT_NE(rows, nullptr);
                auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
                ASSERT_NE(page, nullptr);
                const Rect r = list->WindowRect();
                int first = -1;
                for (int y = r.top + 20; y < r.bottom && first < 0; ++y)
                    if (page->HitTestListRow(r.left + 40, y) == 0) first = y;
                ASSERT_GE(first, 0) << "the first row shows";
                ClickAt({r.left + 40, first + 3});
                ASSERT_TRUE(rows->IsSelected(0)) << "the click chose the row";
            }
            CXButton* b = FindChild<CXButton>(*manager->GetCurrentPage(),
                                              [&](CXButton& x) { return x.IsVisible() && x.Id() == c.button && x.IsEnabled(); });
            ASSERT_NE(b, nullptr) << "button " << c.button << " can be pressed";
            press = MiddleInMain(*b);
        }
        const Stood s = OpenAndMoveOverList(press, *list);
        ASSERT_FALSE(s.box.IsEmpty()) << "no box opened";
        EXPECT_EQ(s.shown, s.alone) << "the box as first shown is not whole";
        EXPECT_EQ(s.moved, s.alone) << "the box is not whole after the pointer moved over the list";
        EXPECT_EQ(Ui::Get().GetActiveWindow(), &Main()) << "the box was answered";
    }
}

}  // namespace
