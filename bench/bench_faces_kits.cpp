// The match-day page's set-up load of pictures: thirty-two face surfaces on
// their frames (both squads and benches) and the two clubs' full kits, all
// from the shipped archives.
#include <benchmark/benchmark.h>

#include "platform/files.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "shell/archive/archive.h"
#include "shell/screen.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/people/manager.h"

namespace {

// The headless backend and the archive indexes must both be up before any surface is built;
// without the indexes the benchmark is skipped and the UI stopped again.
void BM_MatchDaySetUpPictures(benchmark::State& state) {
    using namespace platform::win;
    Ui& ui = Ui::Get();
    ui.Start(std::make_unique<HeadlessBackend>(Size{1024, 768}));
    platform::SetInstallFolder(VT_GAME_DIR);
    if (!LoadArchiveIndexes()) {
        state.SkipWithError("no game data");
        ui.Stop();
        return;
    }
    {
        // The page, people and kits live in this block so they are destroyed before the indexes
        // are freed and the UI stops.
        CScreen page;
        std::vector<CManager> people(32);
        // Face features vary by index so the 32 faces differ, e.g. i = 6 gives race 1, colour 2,
        // hair 42 % 40 = 2, chin 6 and beard 6.
        for (size_t i = 0; i < people.size(); ++i) {
            CFace& f = people[i].Person().Face();
            f.SetRace(static_cast<unsigned>(i % 5));
            f.SetColour(static_cast<unsigned>(i % 4));
            f.SetHair(static_cast<unsigned>(i * 7 % 40));
            f.SetChin(static_cast<unsigned>(i % 12));
            f.SetBeard(static_cast<unsigned>(i % 8));
        }
        CKits home, away;
        home.bytes = {2, 5, 1, 7, 15, 15, 15, 7};
        away.bytes = {0, 11, 3, 11, 4, 4, 11, 11};
        // Every iteration builds all 34 surfaces afresh, and each is freed at the end of its loop
        // body, so allocation counts in the time.
        for (auto _ : state) {
            for (const CManager& m : people) {
                std::unique_ptr<platform::gfx::Surface> s;
                page.BuildManagerFaceSurface(0, &m, s);
                benchmark::DoNotOptimize(s.get());
            }
            for (const CKits* k : {&home, &away}) {
                std::unique_ptr<platform::gfx::Surface> s;
                page.BuildKitSurface(s, CScreen::kKitFull, *k);
                benchmark::DoNotOptimize(s.get());
            }
        }
    }
    // Teardown runs in the reverse order of set-up.
    FreeArchiveIndexes();
    platform::ResetFolders();
    ui.Stop();
}
BENCHMARK(BM_MatchDaySetUpPictures)->Unit(benchmark::kMillisecond);

}  // namespace
