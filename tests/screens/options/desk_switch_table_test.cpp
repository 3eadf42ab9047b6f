// Two managers at one computer, in two divisions: when the second takes the
// desk on Manager Selection, the navigator's league table is his division's,
// heading and rows alike.
#include <gtest/gtest.h>

#include "shell/gameui/navigatortree.h"
#include "shell/gameui/treewindow.h"
#include "shell/screensinfo.h"
#include "support/human_game_app.h"
#include "ui/xbutton.h"

namespace {

using platform::win::MouseButton;
using platform::win::Point;
using platform::win::Rect;

constexpr uint32_t kHalfWeekButton = 19423, kManagerSelection = 32837, kFirstSlotButton = 21480;

class DeskSwitchTable : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        HumanGameApp::SetUp();
        answerKey = platform::win::VK_RETURN;
    }
    CNavigatorTree& Tree() { return manager->GetTreeWindow()->GetTree(); }
    // The page's button of `id`, clicked with the mouse.
    void ClickPageButton(uint32_t id) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < page->GetButtonCount(); ++i) {
            CXButton& b = page->GetButton(i);
            if (!b.IsAlive() || b.Id() != id) continue;
            ASSERT_TRUE(b.IsVisible() && b.IsEnabled());
            const Rect r = b.WindowRect();
            backend->Click(ToMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), MouseButton::Left, 20);
            Run(800);
            return;
        }
        ADD_FAILURE() << "no button " << id;
    }
};

TEST_F(DeskSwitchTable, TheSecondManagersDeskShowsHisOwnDivisionsTable) {
    CCountry& scotland = *World().GetCountry(kHumanGameCountry);
    CDivision* lower = scotland.GetDivision(1);
    ASSERT_NE(lower, nullptr);
    CClub* theirs = World().GetClub(lower->GetFirstClub());
    CHumanManager& second = *World().GetUser(1);
    second.SetManager(World().GetManagerList().AddManager(scotland));
    second.JoinClub(World().GetClubList().GetIndex(theirs));
    ASSERT_EQ(theirs->GetHumanManager(), &second);

    // A few days on the first manager's desk: the tables have their order,
    // and the navigator keeps his division's for the day.
    for (int day = 0; day < 8; ++day) {
        club->SelectTeam(5);
        User().ResetSelection();
        theirs->SelectTeam(5);
        second.ResetSelection();
        ASSERT_TRUE(ClickToolBarCommand(kHalfWeekButton));
    }
    ASSERT_TRUE(ClickToolBarCommand(19410));
    Tree().PaintBuffer();
    ASSERT_EQ(Tree().GetPanelDivisionDrawn(), club->GetDivision());
    ASSERT_FALSE(Tree().GetPanelClubsDrawn().empty()) << "the table has its order";

    // The second manager takes the desk.
    Command(kManagerSelection);
    ASSERT_NO_FATAL_FAILURE(ClickPageButton(kFirstSlotButton + 1));
    ASSERT_EQ(World().GetCurrentUserIndex(), 1);
    ASSERT_TRUE(ClickToolBarCommand(19410));
    Tree().PaintBuffer();
    EXPECT_EQ(Tree().GetPanelDivisionDrawn(), lower) << "the heading names his division";
    ASSERT_FALSE(Tree().GetPanelClubsDrawn().empty());
    for (int index : Tree().GetPanelClubsDrawn())
        EXPECT_EQ(World().GetClub(index)->GetDivision(), lower) << World().GetClub(index)->GetName();
}

}  // namespace
