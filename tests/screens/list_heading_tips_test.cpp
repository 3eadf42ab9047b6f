// A list's column heading shows its tip while the pointer rests on it, and
// the tip goes once the pointer has gone on to another control of the page:
// nothing of it stays drawn over the list, and a tip still waiting for its
// delay never comes.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/ui.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "support/human_game_app.h"
#include "support/list_header.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xtooltip.h"

namespace {

using namespace platform::win;

constexpr uint32_t kToolPlayer = 19413, kToolFinance = 19414, kToolFixtures = 19415;
constexpr uint32_t kTransferListButton = 23232, kPayrollButton = 23322, kFriendliesButton = 21725;
constexpr uint32_t kAllPlayersButton = 532, kArrangeHomeButton = 766, kWeeklyButton = 29009;
constexpr uint32_t kTipPaper = 0xFFFFE1;  // RGB(255, 255, 225)
// Long enough for the list's tip (300 ms), too short for the tip of the
// control the pointer went on to (500 ms).
constexpr uint64_t kAfterLeavingMs = 400;

// A page reached by a tool-bar button and then a button of the page it
// opens; the heading whose tip is tried, and the control the pointer goes
// on to (a greyed one counts too).
struct HeadingTipPage {
    const char* name;
    uint32_t toolBar, pageButton;
    int screen;
    const char* heading;
    uint32_t otherControl;
};

const HeadingTipPage kHeadingTipPages[] = {
    {"Transfer List", kToolPlayer, kTransferListButton, 47, "Name", kAllPlayersButton},
    {"Friendlies", kToolFixtures, kFriendliesButton, 53, "Date", kArrangeHomeButton},
    {"Payroll", kToolFinance, kPayrollButton, 7, "Wage", kWeeklyButton},
};

class ListHeadingTips : public testsupport::HumanGameApp {
protected:
    CScreensInfo* Page() { return dynamic_cast<CScreensInfo*>(manager->GetCurrentPage()); }
    // The page's shown button of `command`, or null.
    CXButton* PageButton(uint32_t command) {
        CScreensInfo* page = Page();
        for (int i = 0; page && i < page->GetButtonCount(); ++i) {
            CXButton& b = page->GetButton(i);
            if (b.IsAlive() && b.IsVisible() && b.Id() == command) return &b;
        }
        return nullptr;
    }
    Point MiddleInMain(Window& w) {
        const Rect r = w.ClientRect();
        return Main().ScreenToClient(w.ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
    void OpenByClicks(const HeadingTipPage& c) {
        ASSERT_TRUE(ClickToolBarCommand(c.toolBar)) << "the tool bar has " << c.toolBar;
        CXButton* b = PageButton(c.pageButton);
        ASSERT_NE(b, nullptr) << "the page has button " << c.pageButton;
        backend->Click(MiddleInMain(*b), MouseButton::Left, 100);
        Run(1500);
        ASSERT_EQ(g_nCurrentScreen, c.screen);
    }
    // The shown list of the page with the heading, and a point of the
    // heading in the page.
    CListControl* HeadedList(const char* heading, Point* at) {
        CScreensInfo* page = Page();
        for (int i = 0; page && i < page->GetListCount(); ++i) {
            CListControl& l = page->GetList(i);
            const int col = testsupport::ListColumnHeaded(l, heading);
            if (l.IsVisible() && col >= 0 && testsupport::ListHeaderPoint(l, col, at)) return &l;
        }
        return nullptr;
    }
    // A tip shown over the page with `text`, or null (the tip of the
    // control the pointer went on to says something else).
    static CXToolTip* ShownTip(const std::string& text) {
        for (Window* w : Ui::Get().TopLevels())
            if (auto* tip = dynamic_cast<CXToolTip*>(w); tip && tip->IsShownFlag() && tip->GetText() == text)
                return tip;
        return nullptr;
    }
    // The pixels of the tip's paper inside `screen` in the frame last shown.
    int TipPaperIn(const Rect& screen) {
        const Rect r = Main().ScreenToClient(screen);
        const Picture& frame = backend->LastFrame();
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += (frame.Get(x, y) & 0xFFFFFF) == kTipPaper;
        return n;
    }
    // Rests the pointer on a point of the heading for `restMs`, then moves
    // it on to the other control.
    void RestThenLeave(Point onHeading, uint64_t restMs, CXButton& other) {
        backend->MoveTo(ToMain(onHeading), 50);
        Run(restMs);
        backend->MoveTo(MiddleInMain(other), 10);
        Run(kAfterLeavingMs);
    }
};

TEST_F(ListHeadingTips, TheTipGoesWhenThePointerMovesOnToAnotherControl) {
    for (const HeadingTipPage& c : kHeadingTipPages) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenByClicks(c));
        Point heading;
        CListControl* list = HeadedList(c.heading, &heading);
        ASSERT_NE(list, nullptr) << "a list headed " << c.heading;
        CXButton* other = PageButton(c.otherControl);
        ASSERT_NE(other, nullptr) << "the page shows control " << c.otherControl;

        // Gone before the delay: the tip never comes.
        RestThenLeave(heading, 150, *other);
        const std::string text = list->GetTipText();
        ASSERT_FALSE(text.empty()) << "the heading has a tip";
        EXPECT_FALSE(list->IsTipShown()) << "a tip came after the pointer left";
        EXPECT_EQ(ShownTip(text), nullptr);

        // Rested on: the tip shows, and goes with the pointer. (A point the
        // list has not seen last: it takes no move to the same point.)
        backend->MoveTo(ToMain({heading.x + 2, heading.y}), 50);
        Run(600);
        CXToolTip* tip = ShownTip(text);
        ASSERT_NE(tip, nullptr) << "the heading's tip shows";
        ASSERT_TRUE(list->IsTipShown());
        const Rect tipRect = tip->WindowRect();
        ASSERT_GT(TipPaperIn(tipRect), 0);
        backend->MoveTo(MiddleInMain(*other), 10);
        Run(kAfterLeavingMs);
        EXPECT_FALSE(tip->IsShownFlag()) << "the tip stays up";
        EXPECT_FALSE(list->IsTipShown());
        EXPECT_EQ(TipPaperIn(tipRect), 0) << "the tip stays drawn over the list";
    }
}

}  // namespace
