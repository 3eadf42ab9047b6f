// A page switch as the user sees it: the screen manager shows a page built
// from the screen tables (the busiest page with two lists), both lists are
// filled, and the page is painted once, composed, with wipes off. Every
// click on the tool bar or a menu pays this.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "shell/archive/archive.h"
#include "shell/brixholmapp.h"
#include "shell/screen.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/screensinfo.h"
#include "shell/screentables.h"
#include "shell/view.h"
#include "support/ui_loop.h"

namespace {

// The page of the tables with at least two lists and the most rows.
int PageSwitchBusiestPage(int* rows) {
    int best = -1, bestRows = 0;
    for (int p = 0; p < screentables::kPageCount; ++p) {
        const int first = screentables::FirstControlRow(p);
        const int count = screentables::kScreens[p].controlCount;
        int lists = 0;
        for (int r = 0; r < count && first + r < screentables::kControlCount; ++r)
            lists += (screentables::kControls[first + r].flags & 0x40) != 0;
        if (lists >= 2 && count > bestRows) {
            best = p;
            bestRows = count;
        }
    }
    *rows = bestRows;
    return best;
}

void BM_PageSwitch(benchmark::State& state) {
    using namespace platform::win;
    platform::SetInstallFolder(VT_GAME_DIR);
    Ui::Get().Start(std::make_unique<HeadlessBackend>(Size{1024, 768}));
    {
        CBrixholmApp app;
        if (!app.InitInstance({})) {
            state.SkipWithError("the program did not start");
            Ui::Get().Stop();
            return;
        }
        testsupport::DrainMessages(*app.GetMainFrame());
        CScreenManager* manager = app.GetView() ? app.GetView()->GetScreenManager() : nullptr;
        if (!manager) {
            state.SkipWithError("no screen manager");
            Ui::Get().Stop();
            return;
        }
        int rows = 0;
        const int page = PageSwitchBusiestPage(&rows);
        if (page < 0) {
            state.SkipWithError("no page of two lists");
            Ui::Get().Stop();
            return;
        }
        const uint8_t fade = g_bFade;
        g_bFade = 0;
        for (auto _ : state) {
            g_nScreenId = page;
            manager->SetScreen(MakePage(PageClass::Info), {.enableToolBar = true});
            auto* shown = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
            if (!shown) continue;
            for (int l = 0; l < 2 && l < shown->GetListCount(); ++l) {
                CListControl& list = shown->GetList(l);
                for (int r = 0; r < 40; ++r) list.AddRow("Row " + std::to_string(r), 0, static_cast<uintptr_t>(r), 0);
            }
            shown->Invalidate(true);
            shown->UpdateNow();
            benchmark::DoNotOptimize(Ui::Get().MainPicture());
        }
        g_bFade = fade;
        state.counters["table_rows"] = rows;
    }
    Ui::Get().Stop();
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

class WipeMainWnd : public platform::win::Window {
protected:
    void OnPaint(const platform::win::PaintContext& pc) override { pc.Fill(ClientRect(), 0x202020); }
};

// A page coming in with its wipe where each present takes the argument's
// milliseconds of the clock, as the SDL window's presents wait for the
// display's refresh (0: the headless backend, 17: a 60-Hz screen). The
// counters give the wipe's length on the clock and the frames it showed;
// its sixteen steps of 10 ms are 160 ms.
void BM_WipeOnTheClock(benchmark::State& state) {
    using namespace platform::win;
    platform::SetInstallFolder(VT_GAME_DIR);
    auto owned = std::make_unique<HeadlessBackend>(Size{1024, 768});
    HeadlessBackend* backend = owned.get();
    Ui::Get().Start(std::move(owned));
    if (!LoadArchiveIndexes()) {
        state.SkipWithError("no archives");
        Ui::Get().Stop();
        return;
    }
    {
        WipeMainWnd main;
        main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE);
        Ui::Get().SetMainWindow(&main);
        CScreen page;
        page.SetBackground("gfx\\backgrounds\\titlescreen.bmp");
        page.Create(&main);
        page.Show();
        testsupport::DrainMessages(main);
        const uint8_t fade = g_bFade;
        g_bFade = 1;
        backend->SetPresentMs(static_cast<uint64_t>(state.range(0)));
        uint64_t clockMs = 0, presents = 0, wipes = 0;
        int mode = 0;
        for (auto _ : state) {
            mode = mode % 8 + 1;
            page.RepaintHidden();
            const uint64_t start = Ui::Get().NowMs(), shown = backend->Presents();
            page.RepaintWithWipe(mode);
            clockMs += Ui::Get().NowMs() - start;
            presents += backend->Presents() - shown;
            ++wipes;
        }
        backend->SetPresentMs(0);
        g_bFade = fade;
        state.counters["clock_ms"] = wipes ? static_cast<double>(clockMs) / static_cast<double>(wipes) : 0;
        state.counters["presents"] = wipes ? static_cast<double>(presents) / static_cast<double>(wipes) : 0;
        page.Close();
        page.Destroy();
        main.Destroy();
    }
    FreeArchiveIndexes();
    Ui::Get().Stop();
}
BENCHMARK(BM_WipeOnTheClock)->Arg(0)->Arg(17)->Unit(benchmark::kMillisecond);

}  // namespace
