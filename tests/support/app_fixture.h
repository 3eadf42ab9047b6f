#pragma once
// A test that runs the whole program headless: the application, its view and
// screen manager, with a drain and a command sender.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/treewindow.h"
#include "shell/mainframe.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "support/ui_loop.h"
#include "ui/tree.h"
#include "ui/xtoolbar.h"

namespace testsupport {

class HeadlessAppTest : public ::testing::Test {
protected:
    // Call from SetUp after registering the pages the test needs.
    void StartApp() {
        auto b = std::make_unique<platform::win::HeadlessBackend>(platform::win::Size{1024, 768});
        backend = b.get();
        platform::win::Ui::Get().Start(std::move(b));
        app = std::make_unique<CBrixholmApp>();
        ASSERT_TRUE(app->InitInstance({}));
        Drain();
        view = app->GetView();
        manager = view->GetScreenManager();
        ASSERT_NE(manager, nullptr);
    }
    void StopApp() {
        app.reset();
        platform::win::Ui::Get().Stop();
    }
    void Drain() { DrainMessages(*app->GetMainFrame()); }
    void Command(uint32_t id) {
        app->GetMainFrame()->Send(platform::win::WM_COMMAND, id, 0);
        Drain();
    }
    // The navigator's notice for the node of `data` (and `kind`), as a
    // click on it sends it; false when the tree holds no such node.
    bool Select(const void* data, int kind = 0) {
        CTreeNode* node = manager->FindTreeNodeByRecord(reinterpret_cast<uintptr_t>(data), kind);
        if (!node) return false;
        TreeNotice notice;
        notice.text = node->text;
        notice.level = node->GetLevel();
        notice.data = node->data;
        notice.kind = node->kind;
        manager->OnTreeSelect(&notice);
        Drain();
        return true;
    }

    // A press of the mouse on the navigator's row of the node of `data` (and
    // `kind`), opened and brought into view first, as a player scrolls to
    // it; false when the tree holds no such node or the click chose nothing.
    bool ClickTreeNode(const void* data, int kind = 0) {
        CTreeWindow* window = manager->GetTreeWindow();
        if (!window) return false;
        CTree& tree = window->GetTree();
        CTreeNode* node = tree.SelectItem(reinterpret_cast<uintptr_t>(data), static_cast<uint8_t>(kind));
        if (!node) return false;
        // A click on a chosen row unchooses it.
        tree.ClearSelection(tree.GetRoot());
        tree.PaintBuffer();
        for (int i = 0; i < tree.GetRowsDrawn(); ++i) {
            const CTree::Row& row = tree.GetRow(i);
            if (row.node != node) continue;
            const platform::win::Point centre{row.rect.left + 20, (row.rect.top + row.rect.bottom) / 2};
            platform::win::Window& main = *app->GetMainFrame();
            backend->Click(main.ScreenToClient(tree.ClientToScreen(centre)), platform::win::MouseButton::Left, 20);
            RunVirtualTime(*backend, main, 1000);
            // The page may have built the tree again meanwhile.
            const CTreeNode* chosen = tree.FindItem(reinterpret_cast<uintptr_t>(data), static_cast<uint8_t>(kind));
            return chosen && chosen->selected;
        }
        return false;
    }

    // The middle of tool-bar button `b` of the set shown, in the main
    // frame's client.
    platform::win::Point ToolBarButtonPoint(int b) {
        CXToolBar* bar = view->GetToolBar();
        const platform::win::Rect r = ToolBarLayout(view->GetToolBarSet())[static_cast<size_t>(b)].rect;
        const platform::win::Rect at = bar->WindowRect();
        const platform::win::Point view0 = view->ClientToScreen(platform::win::Point{0, 0});
        const platform::win::Point frame0 = app->GetMainFrame()->ClientToScreen(platform::win::Point{0, 0});
        return {view0.x - frame0.x + at.left + (r.left + r.right) / 2,
                view0.y - frame0.y + at.top + (r.top + r.bottom) / 2};
    }
    // A click with the real mouse on the tool-bar button that sends
    // `command` in the set shown; false when no button sends it.
    bool ClickToolBarCommand(uint32_t command, uint64_t settleMs = 1500) {
        CXToolBar* bar = view->GetToolBar();
        if (!bar) return false;
        const size_t count = ToolBarLayout(view->GetToolBarSet()).size();
        // Buttons 17 and 18 stand where 13 and 14 do on a match day.
        for (int b = 0; b < static_cast<int>(count); ++b) {
            if (bar->GetCommand(b) != command) continue;
            const platform::win::Point p = ToolBarButtonPoint(b);
            backend->MoveTo(p);
            backend->Click(p, platform::win::MouseButton::Left, 100);
            RunVirtualTime(*backend, *app->GetMainFrame(), settleMs);
            return true;
        }
        return false;
    }

    platform::win::HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CBrixholmView* view = nullptr;
    CScreenManager* manager = nullptr;
};

}  // namespace testsupport
