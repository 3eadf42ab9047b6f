#pragma once
// The headless window and page manager a paper test opens the day's paper
// in: started over a world the test has made, stopped before the world
// goes. The tree's selection is cleared at both ends, so a test leaves no
// country chosen for the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_reading.h"
#include "screens/pages.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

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
    // The day's paper of `country`, chosen in the tree as the player chooses
    // it; null (a failure noted) when no paper opens or it shows another.
    CNewsScreen* OpenCountryPaper(CCountry& country) {
        g_bNewspaperRefresh = 1;
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionLevel = kContextCountry;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(&country);
        testsupport::OpenPage<CNewsScreen>(manager, CNewsScreen::kPaperPage);
        testsupport::DrainMessages(main);
        auto* paper = dynamic_cast<CNewsScreen*>(manager.GetCurrentPage());
        EXPECT_NE(paper, nullptr);
        if (paper) {
            EXPECT_EQ(paper->GetShownCountry(), &country);
        }
        return paper;
    }
    // The open paper's pages, each turned to by a click on its button.
    std::vector<std::pair<int, ShownPage>> ReadPaperByButtons(CNewsScreen& paper) {
        return ReadByButtons(paper, [this](int x, int y) {
            using namespace platform::win;
            const Point p = main.ScreenToClient(manager.GetCurrentPage()->ClientToScreen(Point{x, y}));
            backend->Click(p, MouseButton::Left, 20);
            testsupport::RunVirtualTime(*backend, main, 1300);
        });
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
