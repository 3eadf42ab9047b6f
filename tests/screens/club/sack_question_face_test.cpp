// The sack question asked from a staff member's own menu (the person menu
// of his row) and from the Release button of his Employee Information page
// shows his face beside it, as the Job Centre's Sack button's question
// does; answered No, he stays.
#include <gtest/gtest.h>

#include <string>

#include "screens/club/financescreen.h"
#include "screens/player/playerscreen.h"
#include "shell/gameui/usermessagebox.h"
#include "soccerclasses/people/employee.h"
#include "support/human_game_app.h"
#include "ui/listcontrol.h"

namespace {

using namespace platform::win;

constexpr uint32_t kSackQuestionFinanceHub = 19414, kSackFromMenu = 32903, kInformationFromMenu = 32902;

class SackQuestionFace : public testsupport::HumanGameApp {
protected:
    // The Job Centre, and the point of its first staff row; the man there.
    CBasicEmployee* OpenJobCentre(Point& row) {
        World().GetUser(0)->NewContacts(*club);
        Command(kSackQuestionFinanceHub);
        backend->Click(ToMain({23 + 98 * 2 + 42, 378 + 42}), MouseButton::Left, 700);
        Run(800);
        auto* jobs = dynamic_cast<CFinanceScreen*>(manager->GetCurrentPage());
        if (!jobs || jobs->GetPage() != CFinanceScreen::kJobCentrePage) return nullptr;
        CListControl& staff = *jobs->GetPageList(0);
        if (staff.GetRowCount() == 0) return nullptr;
        const Rect r = staff.WindowRect();
        for (int y = r.top + 20; y < r.bottom; ++y)
            if (jobs->HitTestListRow(r.left + 40, y) == 0) {
                row = {r.left + 40, y + 3};
                return reinterpret_cast<CBasicEmployee*>(staff.GetItemData(0));
            }
        return nullptr;
    }
    // His row's menu opened with the right button and its `nth` item (the
    // first is 1: the menu opens with none lit) chosen with the keys.
    void ChooseFromHisMenu(Point row, int nth) {
        backend->MoveTo(ToMain(row), 700);
        backend->Click(ToMain(row), MouseButton::Right, 20);
        for (int i = 0; i < nth; ++i) backend->Key(VK_DOWN, i == 0 ? 300 : 50);
        backend->Key(VK_RETURN, 50);
    }
    // The box standing `after` ms on: whether it shows a face, and its text.
    void SeeBox(uint64_t after, const CUserMessageBoxDlg*& seen, bool& hasFace, std::string& text) {
        backend->Call(
            [&] {
                seen = dynamic_cast<const CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow());
                if (!seen) return;
                hasFace = seen->GetFace() != nullptr;
                text = seen->ShownText();
            },
            after);
    }
};

TEST_F(SackQuestionFace, TheMenusSackQuestionShowsHisFace) {
    Point row;
    CBasicEmployee* man = OpenJobCentre(row);
    ASSERT_NE(man, nullptr);
    const int staffBefore = club->Staff().GetSize();
    // His menu, Sack chosen with the keys: the second item.
    answerKey = VK_SHIFT;
    const CUserMessageBoxDlg* seen = nullptr;
    bool hasFace = false;
    std::string text;
    ChooseFromHisMenu(row, 2);
    SeeBox(500, seen, hasFace, text);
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

// His Employee Information page, opened from his row's menu: its Release
// button asks the same question with his face.
TEST_F(SackQuestionFace, TheReleaseButtonsSackQuestionShowsHisFace) {
    Point row;
    CBasicEmployee* man = OpenJobCentre(row);
    ASSERT_NE(man, nullptr);
    const int staffBefore = club->Staff().GetSize();
    answerKey = VK_SHIFT;
    ChooseFromHisMenu(row, 1);
    Run(1500);
    ASSERT_FALSE(menus.empty()) << "his menu";
    ASSERT_EQ(menus.back().front(), kInformationFromMenu);
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(g_nCurrentScreen, CPlayerScreen::kPersonPage);
    CXButton* release = page->GetPageButton(CPlayerScreen::kActionButton);
    ASSERT_NE(release, nullptr);
    ASSERT_TRUE(release->IsEnabled());
    const Rect b = release->ClientRect();
    const Point mid = Main().ScreenToClient(release->ClientToScreen(Point{b.Width() / 2, b.Height() / 2}));
    const CUserMessageBoxDlg* seen = nullptr;
    bool hasFace = false;
    std::string text;
    backend->MoveTo(mid, 700);
    backend->Click(mid, MouseButton::Left, 20);
    SeeBox(500, seen, hasFace, text);
    backend->Key(VK_ESCAPE, 100);
    Run(3000);
    answerKey = VK_ESCAPE;
    ASSERT_NE(seen, nullptr) << "the sack question";
    EXPECT_NE(text.find(man->GetName()), std::string::npos) << text;
    EXPECT_TRUE(hasFace) << "his face beside the question";
    EXPECT_EQ(club->Staff().GetSize(), staffBefore) << "No: he stays";
}

}  // namespace
