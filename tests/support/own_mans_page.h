#pragma once
// A man of the manager's own squad opened on his page the way a manager
// reaches it in the running program: the tool bar's Finance, its first
// section (Payroll), a double click on his row.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/window/headless.h"
#include "platform/window/window.h"
#include "screens/club/financescreen.h"
#include "screens/player/playerscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/people/player.h"
#include "support/ui_loop.h"
#include "ui/listcontrol.h"

namespace testsupport {

// `clickToolBar` presses the tool-bar button of a command, as the
// fixture's ClickToolBarCommand does. The test fails when the page does
// not open on him.
inline void OpenOwnMansPage(platform::win::HeadlessBackend& backend, platform::win::Window& main,
                            CScreenManager& manager,
                            const std::function<bool(uint32_t)>& clickToolBar, const CPlayer& man) {
    using platform::win::MouseButton;
    using platform::win::Point;
    constexpr uint32_t kFinanceHub = 19414;
    auto inMain = [&](const platform::win::Window& w, Point p) {
        return main.ScreenToClient(w.ClientToScreen(p));
    };
    ASSERT_TRUE(clickToolBar(kFinanceHub));
    CScreen* hub = manager.GetCurrentPage();
    ASSERT_NE(hub, nullptr);
    backend.Click(inMain(*hub, {23 + 42, 378 + 42}), MouseButton::Left,
                  700);  // its first section: Payroll
    RunVirtualTime(backend, main, 800);
    auto* payroll = dynamic_cast<CFinanceScreen*>(manager.GetCurrentPage());
    ASSERT_NE(payroll, nullptr);
    ASSERT_EQ(payroll->GetPage(), CFinanceScreen::kPayrollPage);
    CListControl& wages = *payroll->GetPageList(0);
    int row = -1;
    for (int r = 0; r < wages.GetRowCount() && row < 0; ++r)
        if (wages.GetItemData(r) == reinterpret_cast<uintptr_t>(&man)) row = r;
    ASSERT_GE(row, 0) << man.GetName() << " on Payroll";
    wages.SetTopRow(row);
    wages.Redraw();
    const platform::win::Rect r = wages.WindowRect();
    Point at{-1, -1};
    for (int y = r.top + 20; y < r.bottom && at.y < 0; ++y)
        if (payroll->HitTestListRow(r.left + 40, y) == row) at = {r.left + 40, y + 3};
    ASSERT_GE(at.y, 0) << "his row is shown";
    backend.Click(inMain(*payroll, at), MouseButton::Left, 700);
    backend.Click(inMain(*payroll, at), MouseButton::Left, 100);
    RunVirtualTime(backend, main, 1200);
    auto* page = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), CPlayerScreen::kPersonPage);
    ASSERT_EQ(page->m_pSubject, &man);
}

}  // namespace testsupport
