// A page's tool tips come from the controls the player sees: where a hidden
// button stands under a shown one (the Transfer List's "OK" under its loan
// button), the pointer resting there gives the shown one's tip; a button a
// press has renamed ("Negotiate Transfer", "Negotiate Loan") gives its new
// name; a box coming up over the page (the press's own, or help) hides
// the tip the pointer rested for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/stringtable.h"
#include "screens/club/financescreen.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/helpwindow.h"
#include "screens/player/playerscreen.h"
#include "support/human_game_app.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xtooltip.h"

namespace {

using namespace platform::win;

// The tip text of a button's own id, as the player pages give it.
std::string PageTipText(const CXButton& b) {
    std::string text = platform::LoadString(b.Id());
    if (const size_t br = text.find('\n'); br != std::string::npos) text = text.substr(br + 1);
    return text;
}

class PageTips : public testsupport::HumanGameApp {
protected:
    // The tip shown after the pointer comes from the page's title and rests
    // on the button; empty when none shows.
    std::string RestOn(CScreen& page, const CXButton& b) {
        const Rect r = b.WindowRect();
        const Point on{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        backend->MoveTo(ToMain({300, 30}), 600);
        backend->MoveTo(ToMain({on.x - 4, on.y}), 200);
        backend->MoveTo(ToMain(on), 20);
        Run(1500);
        const CXToolTip* tip = page.GetShownToolTip();
        return tip ? tip->GetText() : std::string();
    }
    // Presses the button with the mouse, before any tip of the way there
    // comes up over it.
    void Press(const CXButton& b) {
        const Rect r = b.WindowRect();
        const Point on = ToMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        backend->MoveTo(on, 20);
        backend->Click(on, MouseButton::Left, 20);
        Run(300);
    }
    // Clicks row `row` of the page's list, likewise.
    void PickRow(CListControl& list, int row) {
        list.SetTopRow(row);
        Rect r;
        ASSERT_TRUE(list.GetRowRect(row, &r, false));
        const Rect area = list.GetListRect();
        const Point at = Main().ScreenToClient(list.Parent()->ClientToScreen(
            Point{area.left + r.left + 12, area.top + 1 + (r.top + r.bottom) / 2}));
        backend->MoveTo(at, 20);
        backend->Click(at, MouseButton::Left, 20);
        Run(300);
    }
};

TEST_F(PageTips, AHiddenButtonGivesNoTipOverTheShownOneInItsPlace) {
    auto* page = Open<CPlayerScreen>(PageClass::Player, CPlayerScreen::kTransferListPage);
    ASSERT_NE(page, nullptr);
    Run(1000);
    CXButton* ok = page->GetPageButton(CPlayerScreen::kOkButton);
    CXButton* loan = page->GetPageButton(CPlayerScreen::kLoanButton);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(loan, nullptr);
    ASSERT_FALSE(ok->IsVisible());
    ASSERT_TRUE(loan->IsVisible());
    ASSERT_FALSE(ok->WindowRect().Intersect(loan->WindowRect()).IsEmpty()) << "the two share a place";
    ASSERT_NE(PageTipText(*ok), PageTipText(*loan));
    // The pointer comes from the page's title and rests on the loan button.
    const Rect r = loan->WindowRect();
    const Point on{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    backend->MoveTo(ToMain({300, 30}), 20);
    backend->MoveTo(ToMain({on.x - 4, on.y}), 200);
    backend->MoveTo(ToMain(on), 20);
    Run(1500);
    const CXToolTip* tip = page->GetShownToolTip();
    ASSERT_NE(tip, nullptr) << "a tip after the pointer rested";
    EXPECT_EQ(tip->GetText(), PageTipText(*loan));
}

// Buy and Loan pressed on a man of the list ask first and read "Negotiate
// Transfer" and "Negotiate Loan"; the pointer resting on each then gives
// the new name, not "Buy Player" or "Loan Player".
TEST_F(PageTips, ARenamedButtonsTipGivesItsNewName) {
    auto* page = Open<CPlayerScreen>(PageClass::Player, CPlayerScreen::kTransferListPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(World().GetCurrentCountry()->GetTransferWindow()) << "the window is open at the start";
    Run(1000);
    CListControl& list = *page->GetPageList(0);
    for (const int which : {CPlayerScreen::kBuyButton, CPlayerScreen::kLoanButton}) {
        SCOPED_TRACE(which == CPlayerScreen::kBuyButton ? "Buy" : "Loan");
        const unsigned renamed = which == CPlayerScreen::kBuyButton ? 1101 : 1102;
        CXButton* button = page->GetPageButton(which);
        ASSERT_NE(button, nullptr);
        const std::string before = button->Text();
        EXPECT_EQ(RestOn(*page, *button), before) << "the tip names the button as it reads";
        // The first man of the list whom the club will talk about.
        for (int row = 0; row < list.GetRowCount() && button->Text() != platform::LoadString(renamed); ++row) {
            PickRow(list, row);
            if (button->IsEnabled()) Press(*button);
        }
        ASSERT_EQ(button->Text(), platform::LoadString(renamed)) << "no man of the list can be asked for";
        EXPECT_EQ(RestOn(*page, *button), platform::LoadString(renamed));
    }
}

// The pointer rests on a button until its tip shows; then a box comes up:
// the Job Centre's sack question from its Sack button, and help from F1 on
// the Transfer List. While the box stands no tip of the page is shown.
TEST_F(PageTips, ABoxComingUpHidesTheTipThePointerRestedFor) {
    struct Case {
        const char* name;
        std::function<CScreen*()> open;      // the page
        std::function<CXButton*(CScreen&)> button;
        bool pressed;                        // the box comes from the button, else from F1
    };
    const Case cases[] = {
        {"the Job Centre's Sack",
         [&]() -> CScreen* {
             World().GetUser(0)->NewContacts(*club);
             auto* jobs = Open<CFinanceScreen>(PageClass::Finance, CFinanceScreen::kJobCentrePage);
             if (!jobs || !jobs->GetPageList(0) || jobs->GetPageList(0)->GetRowCount() == 0) return nullptr;
             PickRow(*jobs->GetPageList(0), 0);
             return jobs;
         },
         [](CScreen& p) { return dynamic_cast<CFinanceScreen&>(p).FindButton(CFinanceScreen::kSack); }, true},
        {"F1 over the Transfer List's first position button",
         [&]() -> CScreen* { return Open<CPlayerScreen>(PageClass::Player, CPlayerScreen::kTransferListPage); },
         [](CScreen& p) { return dynamic_cast<CPlayerScreen&>(p).GetPageButton(CPlayerScreen::kFirstPositionButton); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScreen* page = c.open();
        ASSERT_NE(page, nullptr);
        CXButton* button = c.button(*page);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsEnabled());
        ASSERT_FALSE(RestOn(*page, *button).empty()) << "the tip shows";
        bool boxUp = false, tipOverTheBox = true;
        answerKey = VK_SHIFT;  // the box stands until Escape below
        const Rect r = button->WindowRect();
        if (c.pressed)
            backend->Click(ToMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), MouseButton::Left, 20);
        else
            backend->Key(VK_F1, 20);
        backend->Call(
            [&] {
                boxUp = Ui::Get().ModalDepth() > 0;
                tipOverTheBox = page->GetShownToolTip() != nullptr;
            },
            300);
        backend->Key(VK_ESCAPE, 100);
        Run(1500);
        answerKey = VK_ESCAPE;
        EXPECT_TRUE(boxUp) << "a box came up";
        EXPECT_FALSE(tipOverTheBox) << "no tip of the page stands over it";
    }
}

}  // namespace
