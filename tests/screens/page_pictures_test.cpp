// The pictures of the slowest pages of a real new game (England, forty days
// in), pinned by digests: the newspaper's every page, the stadium's side
// view normal, reversed and cut, the Accounts page, and the transfer list
// over Europe. Making a page faster must leave its pixels as they were.
//
// The digests were recorded with this machine's fonts (FontSetDigest);
// under another font set the page digests are skipped, not failed. When a
// page changes on purpose, copy the printed digests into kPinned.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/club/financescreen.h"
#include "screens/club/stadiumscreen.h"
#include "screens/news/newsscreen.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "shell/archive/archive.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/world/federation.h"
#include "support/game_driver.h"
#include "support/pixel_digest.h"
#include "support/ui_loop.h"
#include "ui/xbutton.h"

namespace {

using namespace platform::win;

// The one country the game driver loads; SetUp hands its top club to the human manager and then
// runs forty days, so every test draws the same world.
constexpr uint8_t kPicturesEngland = 55;

// The font set the digests below were recorded with.
constexpr uint64_t kPinnedFonts = 0x22148e3f86aff399ULL;
// Keyed by the names passed to Check. "side view" and "side view again" share one digest, so
// turning reverse and cut off again must bring back exactly the first picture.
const std::map<std::string, uint64_t> kPinned = {
    {"newspaper page 0", 0xa5948692d92a68e8ULL},
    {"newspaper page 1", 0x1796470a43d2c043ULL},
    {"newspaper page 2", 0x37c8634455f79ec8ULL},
    {"newspaper page 3", 0x270b735a436a186aULL},
    {"newspaper page 4", 0xdcff7f8f8764fe01ULL},
    {"newspaper page 5", 0xe3c874f2f5e8c601ULL},
    {"newspaper page 6", 0xf8345c1802c04569ULL},
    {"newspaper page 7", 0x90ce6dc7639dc6e3ULL},
    {"newspaper page 8", 0xbac284c2637c25a8ULL},
    {"newspaper page 9", 0x75cc8219429d4f09ULL},
    {"side view", 0x88244f073aadbdb6ULL},
    {"side view reversed", 0xaeaa4d8e4e349610ULL},
    {"side view reversed and cut", 0x13d4eb6b24e39b4cULL},
    {"side view again", 0x88244f073aadbdb6ULL},
    {"accounts", 0x15d0bc22d20238e4ULL},
    {"transfer list over Europe", 0x922158314a748abdULL},  // sorted by price, dearest first; midfielders green 179
};

class PagePictures : public ::testing::Test {
protected:
    // The game is played forward before the UI starts, and archive indexes and page registration
    // come before any window exists. The main window is 800x600 inside a 1024x768 headless screen,
    // and the page manager sits at (2,2) in it at the fixed screen size.
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kPicturesEngland});
        game->HumanManagesTopClub(kPicturesEngland);
        game->RunDays(40);
        auto headless = std::make_unique<HeadlessBackend>(Size{1024, 768});
        // A raw pointer kept before the backend is moved into Ui; it is used until Ui::Stop in
        // TearDown.
        backend = headless.get();
        Ui::Get().Start(std::move(headless));
        LoadArchiveIndexes();
        RegisterGamePages();
        main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE);
        Ui::Get().SetMainWindow(&main);
        manager.Create(&main, Rect::XYWH(2, 2, CScreen::kWidth, CScreen::kHeight));
        // Worked out once per test; this decides whether Check compares digests or only prints
        // them.
        fontsAsRecorded = testsupport::FontSetDigest() == kPinnedFonts;
        // The global's value is saved here and restored in TearDown, so zeroing it for these
        // pictures does not carry into later tests.
        fade = g_bFade;
        g_bFade = 0;
    }
    // Undoes SetUp in reverse: the manager goes before the main window that holds it, and the UI
    // stops before the archives and the game are freed.
    void TearDown() override {
        g_bFade = fade;
        manager.Destroy();
        main.Destroy();
        Ui::Get().Stop();
        FreeArchiveIndexes();
        game.reset();
    }
    template <class Page>
    Page* Open(int screen) {
        // Set before SetScreen so the global is already in place when the page is created.
        // Draining messages lets it finish drawing; the cast returns null if another kind of page
        // is current.
        g_nScreenId = screen;
        manager.SetScreen(new Page(), {.enableToolBar = true});
        testsupport::DrainMessages(main);
        return dynamic_cast<Page*>(manager.GetCurrentPage());
    }
    // A press of a page's button with the mouse, down and up at its middle.
    void Press(uint32_t id) {
        CScreen* page = manager.GetCurrentPage();
        ASSERT_NE(page, nullptr);
        const Window* button = page->FindChild(id);
        ASSERT_NE(button, nullptr) << id;
        const Rect r = button->WindowRect();
        // The button's rectangle is taken in the page's client space, moved to screen space, and
        // then into the main window's client space, which is where the backend clicks.
        const Point at = main.ScreenToClient(page->ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        backend->Click(at, MouseButton::Left, 20);
        // Virtual time lets the down, the up and the repaint that follows finish before the caller
        // checks state.
        testsupport::RunVirtualTime(*backend, main, 600);
    }
    // The page as the window shows it.
    uint64_t Shown() {
        // Pending painting is done and the frame is presented; without this, LastFrame could still
        // hold the picture from before the last change.
        main.UpdateNow();
        Ui::Get().PresentNow();
        return testsupport::PixelDigest(backend->LastFrame());
    }
    void Check(const std::string& what, uint64_t digest) {
        // The line is always printed in the form of a kPinned entry, with the current font digest,
        // so a changed page can be pinned again. A name with no entry is a fatal failure only when
        // the fonts match.
        std::printf("page digest {\"%s\", 0x%016" PRIx64 "ULL}, fonts 0x%016" PRIx64 "ULL\n", what.c_str(), digest,
                    testsupport::FontSetDigest());
        if (!fontsAsRecorded) return;
        const auto it = kPinned.find(what);
        ASSERT_NE(it, kPinned.end()) << what << " has no pinned digest";
        EXPECT_EQ(digest, it->second) << what << " looks different";
    }
    void SkipUnlessFontsAsRecorded() {
        // Runs last in each test, so pages are still opened, drawn and printed under other fonts.
        // Failed assertions made before it still count.
        if (!fontsAsRecorded) GTEST_SKIP() << "the digests were recorded with other font files";
    }

    std::unique_ptr<testsupport::GameDriver> game;
    HeadlessBackend* backend = nullptr;
    Window main;
    CScreenManager manager;
    bool fontsAsRecorded = false;
    uint8_t fade = 0;
};

TEST_F(PagePictures, EveryPageOfTheNewspaper) {
    // These selection globals live for the whole process; each test sets them before Open, because
    // other tests leave other values, such as a federation pointer.
    g_nTreeSelectionKind = 0;
    g_nTreeSelectionData = 0;
    auto* paper = Open<CNewsScreen>(CNewsScreen::kPaperPage);
    ASSERT_NE(paper, nullptr);
    const int pages = static_cast<int>(paper->GetPageList().size());
    ASSERT_GT(pages, 3);
    for (int i = 0; i < pages; ++i) {
        // Index i is used directly as the page number, so this covers page numbers 0 to count-1.
        paper->ShowPaperPage(i);
        Check("newspaper page " + std::to_string(i), Shown());
    }
    SkipUnlessFontsAsRecorded();
}

TEST_F(PagePictures, TheStadiumSideViewNormalReversedAndCut) {
    g_nTreeSelectionKind = 255;
    g_nTreeSelectionData = 0;
    ASSERT_NE(Open<CStadiumScreen>(CStadiumScreen::kSidePage), nullptr);
    Check("side view", Shown());
    Press(23415);
    ASSERT_TRUE(CStadiumScreen::IsReversed());
    Check("side view reversed", Shown());
    Press(23427);
    ASSERT_TRUE(CStadiumScreen::IsCut());
    Check("side view reversed and cut", Shown());
    // Pressing the same two buttons again turns both states off.
    Press(23415);
    Press(23427);
    ASSERT_FALSE(CStadiumScreen::IsReversed() || CStadiumScreen::IsCut());
    Check("side view again", Shown());
    SkipUnlessFontsAsRecorded();
}

TEST_F(PagePictures, TheAccountsPage) {
    g_nTreeSelectionKind = 255;
    g_nTreeSelectionData = 0;
    ASSERT_NE(Open<CFinanceScreen>(CFinanceScreen::kAccountsPage), nullptr);
    Check("accounts", Shown());
    SkipUnlessFontsAsRecorded();
}

TEST_F(PagePictures, TheTransferListOverEurope) {
    // The federation's pointer is carried in the integer global, and level and kind are set with
    // it before the page is opened.
    g_nTreeSelectionData = reinterpret_cast<uintptr_t>(game->World().GetFederation(0));
    g_nTreeSelectionLevel = 1;
    g_nTreeSelectionKind = 0;
    auto* list = Open<CPlayerScreen>(CPlayerScreen::kTransferListPage);
    ASSERT_NE(list, nullptr);
    // The pinned picture is of a list with at least one row, not an empty one.
    ASSERT_GT(list->GetSearchResults().GetSize(), 0);
    Check("transfer list over Europe", Shown());
    SkipUnlessFontsAsRecorded();
}

}  // namespace
