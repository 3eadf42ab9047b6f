// What a player waits for after pressing a day button, in the whole program
// headless over a new game of the default 27 countries with user 0 at
// England's first club: from the command to the first frame of the page
// shown after it, the day steps, the processing page and the newspaper
// included. Half a week ahead (19423) and Skip to Next Match Date (19424).
// Every box the days bring is answered with its first button; the human
// club's match is played by the tests' scripted stand-in for the match-day
// screen, which takes no wall time of its own. Wipes are off: they run on
// the clock on purpose. Each iteration moves the game on, so the figures
// are a mean over the first days of a season.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/brixholmapp.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/world/selectablecountries.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"
#include "support/ui_loop.h"

namespace {

using namespace platform::win;

constexpr uint8_t kNextDayEngland = 55;

class NextDayBench {
public:
    NextDayBench()
        : game(DefaultCountrySelection(), VT_GAME_DIR, std::filesystem::temp_directory_path() / "vt_bench_nextday") {
        game.HumanManagesTopClub(kNextDayEngland);
        RegisterGamePages();
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = b.get();
        Ui::Get().Start(std::move(b));
        app = std::make_unique<CBrixholmApp>();
        started = app->InitInstance({});
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        answer = [this] {
            backend->Key(VK_RETURN, 10);
            backend->OnModalShown(answer);
        };
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
        // As the real window: a frame is presented when the loop goes idle.
        backend->SetDefersUpdates(true);
        g_bFade = 0;
        Command(19410);
    }
    ~NextDayBench() {
        app.reset();
        Ui::Get().Stop();
        scope.reset();
    }
    // The command and everything it sets off, up to the frame presented.
    void Command(uint32_t id) {
        app->GetMainFrame()->Send(WM_COMMAND, id, 0);
        testsupport::DrainMessages(*app->GetMainFrame());
        Ui::Get().PresentNow();
    }

    testsupport::GameDriver game;
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    bool started = false;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    std::function<void()> answer;
};

void NextDayRun(benchmark::State& state, uint32_t command) {
    NextDayBench bench;
    if (!bench.started) {
        state.SkipWithError("the program did not start");
        return;
    }
    const int day = bench.game.World().GetMatchDay();
    const uint64_t presentsBefore = Ui::Get().PresentCount();
    int64_t presses = 0;
    for (auto _ : state) {
        bench.Command(command);
        ++presses;
    }
    state.counters["days"] = double(bench.game.World().GetMatchDay() - day) / double(presses);
    // Frames handed to the window per press: a real window waits for the
    // screen's refresh at each one (its renderer presents with vsync).
    state.counters["presents"] = double(Ui::Get().PresentCount() - presentsBefore) / double(presses);
    state.counters["matches"] = bench.driver.opened;
}

void BM_NextDayHalfWeek(benchmark::State& state) { NextDayRun(state, 19423); }
BENCHMARK(BM_NextDayHalfWeek)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_NextDaySkipToMatch(benchmark::State& state) { NextDayRun(state, 19424); }
BENCHMARK(BM_NextDaySkipToMatch)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
