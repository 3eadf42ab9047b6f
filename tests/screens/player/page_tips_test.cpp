// A page's tool tips come from the controls the player sees: where a hidden
// button stands under a shown one (the Transfer List's "OK" under its loan
// button), the pointer resting there gives the shown one's tip.
#include <gtest/gtest.h>

#include <string>

#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "support/human_game_app.h"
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

class PageTips : public testsupport::HumanGameApp {};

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

}  // namespace
