// The sack question asked from a staff member's own menu (the person menu
// of his row, as on his Employee Information page) shows his face beside
// it, as the Job Centre's Sack button's question does; answered No, he
// stays.
#include <gtest/gtest.h>

#include <string>

#include "screens/club/financescreen.h"
#include "shell/gameui/usermessagebox.h"
#include "soccerclasses/people/employee.h"
#include "support/human_game_app.h"
#include "ui/listcontrol.h"

namespace {

using namespace platform::win;

constexpr uint32_t kSackQuestionFinanceHub = 19414, kSackFromMenu = 32903;

class SackQuestionFace : public testsupport::HumanGameApp {};

TEST_F(SackQuestionFace, TheMenusSackQuestionShowsHisFace) {
    World().GetUser(0)->NewContacts(*club);
    Command(kSackQuestionFinanceHub);
    backend->Click(ToMain({23 + 98 * 2 + 42, 378 + 42}), MouseButton::Left, 700);
    Run(800);
    auto* jobs = dynamic_cast<CFinanceScreen*>(manager->GetCurrentPage());
    ASSERT_NE(jobs, nullptr);
    ASSERT_EQ(jobs->GetPage(), CFinanceScreen::kJobCentrePage);
    CListControl& staff = *jobs->GetPageList(0);
    ASSERT_GT(staff.GetRowCount(), 0);
    auto* man = reinterpret_cast<CBasicEmployee*>(staff.GetItemData(0));
    ASSERT_NE(man, nullptr);
    const int staffBefore = club->Staff().GetSize();
    const Rect r = staff.WindowRect();
    int y0 = -1;
    for (int y = r.top + 20; y < r.bottom && y0 < 0; ++y)
        if (jobs->HitTestListRow(r.left + 40, y) == 0) y0 = y + 3;
    ASSERT_GE(y0, 0);
    // His menu, Sack chosen with the keys: the second item.
    answerKey = VK_SHIFT;
    const CUserMessageBoxDlg* seen = nullptr;
    bool hasFace = false;
    std::string text;
    backend->MoveTo(ToMain({r.left + 40, y0}), 700);
    backend->Click(ToMain({r.left + 40, y0}), MouseButton::Right, 20);
    backend->Key(VK_DOWN, 300);
    backend->Key(VK_DOWN, 50);
    backend->Key(VK_RETURN, 50);
    backend->Call(
        [&] {
            seen = dynamic_cast<const CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow());
            if (!seen) return;
            hasFace = seen->GetFace() != nullptr;
            text = seen->ShownText();
        },
        500);
    backend->Key(VK_ESCAPE, 100);
    Run(3000);
    answerKey = VK_ESCAPE;
    ASSERT_FALSE(menus.empty()) << "his menu";
    ASSERT_GE(menus.back().size(), 2u);
    ASSERT_EQ(menus.back()[1], kSackFromMenu);
    ASSERT_NE(seen, nullptr) << "the sack question";
    EXPECT_NE(text.find(man->GetName()), std::string::npos) << text;
    EXPECT_TRUE(hasFace) << "his face beside the question";
    EXPECT_EQ(club->Staff().GetSize(), staffBefore) << "No: he stays";
}

}  // namespace
