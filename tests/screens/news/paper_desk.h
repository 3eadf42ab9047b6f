#pragma once
// The headless window and page manager a paper test opens the day's paper
// in: started over a world the test has made, stopped before the world
// goes. The tree's selection is cleared at both ends, so a test leaves no
// country chosen for the next.
#include <gtest/gtest.h>

#include <memory>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"

namespace papertest {

class PaperDesk {
protected:
    // Call through ASSERT_NO_FATAL_FAILURE: a failed step stops the test.
    void OpenDesk() {
        using namespace platform::win;
        auto made = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = made.get();
        Ui::Get().Start(std::move(made));
        open = true;
        ASSERT_TRUE(LoadArchiveIndexes());
        ASSERT_TRUE(main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE));
        Ui::Get().SetMainWindow(&main);
        ASSERT_TRUE(manager.Create(&main, Rect::XYWH(2, 2, CScreen::kWidth, CScreen::kHeight)));
        RegisterGamePages();
        ClearTreeSelection();
    }
    void CloseDesk() {
        ClearTreeSelection();
        if (!open) return;
        manager.Destroy();
        main.Destroy();
        platform::win::Ui::Get().Stop();
        FreeArchiveIndexes();
        open = false;
    }
    static void ClearTreeSelection() {
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
    }

    platform::win::HeadlessBackend* backend = nullptr;
    platform::win::Window main;
    CScreenManager manager;

private:
    bool open = false;
};

}  // namespace papertest
