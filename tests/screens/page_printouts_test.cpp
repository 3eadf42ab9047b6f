// Ctrl+P, as a player prints the page on display. A page with something to
// print writes one picture that carries the page's headings and its table
// or graph; a page with nothing to print writes no file, and the status bar
// says so rather than that a blank sheet was printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/png.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/print.h"
#include "screens/club/graphscreen.h"
#include "screens/competitions/statsscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/mainframe.h"
#include "shell/screensinfo.h"
#include "shell/view.h"
#include "soccerclasses/world/worlddata.h"
#include "support/human_game_app.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;
using platform::gfx::Surface;

// What a printed sheet holds, read from its pixels: the rows that carry
// ink (darker than a light grey), gathered into bands of touching rows. A
// table's column rules alone leave a row under 80 pixels of ink, so that
// each line of text and each rule across makes a band of its own.
struct PrintedInk {
    int headingLines = 0;  // bands in the heading's part of the sheet
    int contentBands = 0;  // bands below it, of rows with 80 pixels of ink or more
    int contentPixels = 0;
    int contentTop = -1, contentBottom = -1;
};

// The headings stand in the top sixth of the sheet (their four lines from
// 120 to 360 units down of 2,100 across); tables and graphs start lower.
constexpr int kPrintHeadingTop = 40, kPrintContentTop = 280;

PrintedInk ReadPrintedInk(const Surface& sheet) {
    PrintedInk ink;
    bool inBand = false;
    for (int y = kPrintHeadingTop; y < sheet.Height(); ++y) {
        if (y == kPrintContentTop) inBand = false;
        int dark = 0;
        for (int x = 0; x < sheet.Width(); ++x) {
            const auto p = sheet.Get(x, y);
            if (platform::gfx::PixelR(p) + platform::gfx::PixelG(p) + platform::gfx::PixelB(p) < 3 * 170) ++dark;
        }
        const bool inked = y < kPrintContentTop ? dark > 0 : dark >= 80;
        if (inked && !inBand) ++(y < kPrintContentTop ? ink.headingLines : ink.contentBands);
        inBand = inked;
        if (y >= kPrintContentTop && dark) {
            ink.contentPixels += dark;
            if (ink.contentTop < 0) ink.contentTop = y;
            ink.contentBottom = y;
        }
    }
    return ink;
}

bool Inked(platform::gfx::Pixel p) {
    return platform::gfx::PixelR(p) + platform::gfx::PixelG(p) + platform::gfx::PixelB(p) < 3 * 170;
}

// A line of text as ink: its inked pixels counted column by column over
// the rows it inks, from its first inked column to its last.
struct LineInk {
    int height = 0;
    std::vector<int> columns;
};

// The ink of `text` in Arial of `height` units and `weight` as a printout
// writes it: on a sheet of its own set up as every printed page is.
LineInk InkOfPrintedText(const std::string& text, int height, int weight) {
    Surface sheet(platform::win::kPrintPageSize.cx, platform::win::kPrintPageSize.cy, platform::gfx::kWhite);
    platform::gfx::Canvas dc(sheet);
    const std::string noHeadings[4];
    CScreensInfo::BeginPrintedPage(&dc, noHeadings, 0);
    dc.SelectFont(platform::gfx::Font::Create("Arial", height, weight));
    dc.TextOut(100, -1000, text);
    dc.RestoreDC(-1);
    int top = -1, bottom = -1, left = sheet.Width(), right = -1;
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x)
            if (Inked(sheet.Get(x, y))) {
                if (top < 0) top = y;
                bottom = y + 1;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    LineInk ink;
    if (top < 0) return ink;
    ink.height = bottom - top;
    for (int x = left; x < right; ++x) {
        int n = 0;
        for (int y = top; y < bottom; ++y) n += Inked(sheet.Get(x, y));
        ink.columns.push_back(n);
    }
    return ink;
}

// Whether the sheet prints `text` on a line of its own height: a band of
// inked rows as tall as the text's, holding its columns' ink (each within
// a pixel) between blank columns.
bool SheetPrints(const Surface& sheet, const LineInk& text) {
    const int width = sheet.Width(), n = static_cast<int>(text.columns.size());
    if (n == 0) return false;
    auto rowInked = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (Inked(sheet.Get(x, y))) return true;
        return false;
    };
    for (int top = 0; top < sheet.Height();) {
        if (!rowInked(top)) {
            ++top;
            continue;
        }
        int bottom = top;
        while (bottom < sheet.Height() && rowInked(bottom)) ++bottom;
        if (bottom - top == text.height) {
            std::vector<int> columns(static_cast<size_t>(width), 0);
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < width; ++x) columns[static_cast<size_t>(x)] += Inked(sheet.Get(x, y));
            for (int x = 1; x + n < width; ++x) {
                if (columns[static_cast<size_t>(x - 1)] != 0 || columns[static_cast<size_t>(x + n)] != 0) continue;
                bool same = true;
                for (int i = 0; same && i < n; ++i)
                    same = std::abs(columns[static_cast<size_t>(x + i)] - text.columns[static_cast<size_t>(i)]) <= 1;
                if (same) return true;
            }
        }
        top = bottom;
    }
    return false;
}

bool PrintoutShowsGraph(CScreen* page, int screen) {
    auto* g = dynamic_cast<CGraphScreen*>(page);
    return g && g->GetScreen() == screen;
}

class PagePrintouts : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        // Some league days, so the tables and graphs have games to show.
        daysBeforeStart = 40;
        HumanGameApp::SetUp();
        if (HasFatalFailure()) return;
        documents = testenv::TestFolder() / "page-printouts-documents";
        fs::remove_all(documents);
        const char* was = std::getenv("XDG_DOCUMENTS_DIR");
        documentsBefore = was ? was : "";
        ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("XDG_DOCUMENTS_DIR", documentsBefore.c_str(), 1);
        HumanGameApp::TearDown();
    }
    void PressCtrlP() {
        backend->KeyDown(platform::win::VK_CONTROL, 10);
        backend->Key('P', 10);
        backend->KeyUp(platform::win::VK_CONTROL, 10);
        Run(600);
    }
    std::string StatusText() { return app->GetMainFrame()->GetStatusBar().GetPaneText(0); }
    std::vector<fs::path> Printed() {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(documents, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        return files;
    }
    // The hub's section button `button` (of the row of six), clicked.
    void ClickHubSection(int button) { ClickAt({27 + 94 * button + 42, 378 + 42}); }

    fs::path documents;
    std::string documentsBefore;
};

// Pages that show no table or graph of their own: hubs, the paper, lists
// that are not printed, each opened as the player opens it.
TEST_F(PagePrintouts, APageWithNothingToPrintWritesNoFileAndSaysSo) {
    const std::string nothing = platform::LoadString(CBrixholmView::kNothingToPrintText);
    ASSERT_FALSE(nothing.empty());
    struct Case {
        const char* what;
        uint32_t command;  // the tool bar's or a menu's command
        int hubButton;     // then a section button of the hub, or -1
    };
    const Case cases[] = {
        {"the manager hub", 19410, -1},
        {"the squad hub", 19411, -1},
        {"the club hub", 19412, -1},
        {"Club Transfers", 19412, 4},
        {"the news hub", 19417, -1},
        {"League Messages", 32825, -1},
        {"the newspaper", 32788, -1},
        {"Leading Goal Scorers", 19437, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Command(c.command);
        if (c.hubButton >= 0) ClickHubSection(c.hubButton);
        CScreen* page = manager->GetCurrentPage();
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(page->GetTitle());
        app->GetMainFrame()->GetStatusBar().SetPaneText(0, "");
        PressCtrlP();
        EXPECT_EQ(StatusText(), nothing);
        EXPECT_TRUE(Printed().empty()) << "a blank sheet: " << Printed().front();
    }
}

// Each page that prints, opened as the player opens it: one sheet, said on
// the status bar, with its four heading lines (the page, the club, the date
// and the club's manager) and, below them, its table's rows or its graph.
TEST_F(PagePrintouts, APageThatPrintsCarriesItsHeadingsAndItsTableOrGraph) {
    struct Case {
        const char* what;
        uint32_t command;
        int hubButton;
        bool (*shown)(CScreen*);  // the page it opens
        int minBands;             // separate rows of ink below the headings
        int minHeight;            // from the first to the last of them, in pixels
    };
    const Case cases[] = {
        {"Team Selection", 19411, 0, [](CScreen* p) { return dynamic_cast<CSquadSelectScreen*>(p) != nullptr; }, 19,
         400},
        {"League Table", 32820, -1, [](CScreen* p) { return dynamic_cast<CStatsScreen*>(p) != nullptr; }, 11, 300},
        {"League Graph", 32818, -1, [](CScreen* p) { return PrintoutShowsGraph(p, CGraphScreen::kLeaguePage); }, 1, 700},
        {"Attendance Graph", 32783, -1, [](CScreen* p) { return PrintoutShowsGraph(p, CGraphScreen::kAttendancePage); }, 1, 700},
        {"Accounts Chart", 32840, -1, [](CScreen* p) { return PrintoutShowsGraph(p, CGraphScreen::kAccountsPage); }, 1, 600},
    };
    std::set<fs::path> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Command(c.command);
        if (c.hubButton >= 0) ClickHubSection(c.hubButton);
        CScreen* page = manager->GetCurrentPage();
        ASSERT_TRUE(c.shown(page));
        PressCtrlP();
        const std::vector<fs::path> files = Printed();
        ASSERT_EQ(files.size(), before.size() + 1) << "one sheet more";
        fs::path file;
        for (const fs::path& f : files)
            if (!before.count(f)) file = f;
        before.insert(file);
        const std::string said = StatusText();
        EXPECT_TRUE(said.find(file.filename().string()) != std::string::npos) << said;
        const std::optional<Surface> sheet = platform::gfx::ReadPng(file);
        ASSERT_TRUE(sheet.has_value());
        const PrintedInk ink = ReadPrintedInk(*sheet);
        EXPECT_EQ(ink.headingLines, 4) << "the page, the club, the date and the manager";
        EXPECT_GE(ink.contentBands, c.minBands);
        EXPECT_GE(ink.contentBottom - ink.contentTop, c.minHeight);
        EXPECT_GT(ink.contentPixels, 2000);
    }
}

// The Accounts Chart on paper, in each of its views as its own buttons
// choose them: under the headings the sheet prints the page's period line
// ("Week Ending - ...", the week the page names) and the view's name, and
// nothing of the page's picture or of its buttons: every pixel is paper,
// the ink of text and rules (a grey) or a colour of the chart's slices.
TEST_F(PagePrintouts, TheAccountsChartPrintsItsPeriodAndViewAndNoButtons) {
    Command(32840);
    auto* page = dynamic_cast<CGraphScreen*>(manager->GetCurrentPage());
    ASSERT_TRUE(PrintoutShowsGraph(page, CGraphScreen::kAccountsPage));
    const std::string week = World().GetAccountsDate();
    ASSERT_FALSE(week.empty()) << "the accounts of a week are made";
    const LineInk period = InkOfPrintedText(platform::FormatMessageId(50110, {week}), -40, 700);
    std::set<platform::gfx::Pixel> slices;
    for (int i = 0; i < 18; ++i) slices.insert(platform::gfx::ToPixel(CGraphScreen::SliceColour(i)) & 0xFFFFFF);
    struct Case {
        const char* what;
        int button;      // the page's button pressed first, or -1
        unsigned view, other;  // the views' names: "Weekly", "Season to date"
        bool weekly;
    };
    const Case cases[] = {
        {"the week's amounts", -1, 29009, 29008, true},
        {"the season's", CGraphScreen::kSeason, 29008, 29009, false},
        {"the week's again", CGraphScreen::kWeekly, 29009, 29008, true},
    };
    size_t printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button >= 0) {
            const SurfaceButton& b = page->GetButton(c.button);
            ClickAt({b.x + 20, b.y + 10});
        }
        ASSERT_EQ(page->IsWeekly(), c.weekly);
        PressCtrlP();
        std::vector<fs::path> files = Printed();
        ASSERT_EQ(files.size(), ++printed);
        std::sort(files.begin(), files.end());
        const std::optional<Surface> sheet = platform::gfx::ReadPng(files.back());
        ASSERT_TRUE(sheet.has_value());
        EXPECT_TRUE(SheetPrints(*sheet, period)) << platform::FormatMessageId(50110, {week});
        EXPECT_TRUE(SheetPrints(*sheet, InkOfPrintedText(platform::LoadString(c.view), -40, 700)))
            << platform::LoadString(c.view);
        EXPECT_FALSE(SheetPrints(*sheet, InkOfPrintedText(platform::LoadString(c.other), -40, 700)))
            << platform::LoadString(c.other);
        int foreign = 0;
        for (int y = 0; y < sheet->Height(); ++y)
            for (int x = 0; x < sheet->Width(); ++x) {
                const platform::gfx::Pixel p = sheet->Get(x, y);
                const bool grey = platform::gfx::PixelR(p) == platform::gfx::PixelG(p) &&
                                  platform::gfx::PixelG(p) == platform::gfx::PixelB(p);
                if (!grey && !slices.count(p & 0xFFFFFF)) ++foreign;
            }
        EXPECT_EQ(foreign, 0) << "pixels of the page's picture or its buttons";
    }
}

}  // namespace
