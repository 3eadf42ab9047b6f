// What a player waits for after pressing a day button, in the whole program
// headless over a new game of the default 27 countries (or of all 71,
// "all71") with user 0 at England's first club: from the command to the
// first frame of the page shown after it, the day steps, the processing page
// and the newspaper included. Half a week ahead (19423) and Skip to Next Match Date (19424), and the
// quick result of a match day (19431).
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
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/selectablecountries.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"
#include "support/ui_loop.h"

namespace {

using namespace platform::win;

constexpr uint8_t kNextDayEngland = 55;

class NextDayBench {
public:
    explicit NextDayBench(bool all71 = false)
        : game(all71 ? AllSelectableCountries() : DefaultCountrySelection(), VT_GAME_DIR, std::filesystem::temp_directory_path() / "vt_bench_nextday") {
        club = game.HumanManagesTopClub(kNextDayEngland);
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
    // The command and everything it sets off, up to the frame presented
    // (out of line, so that a profiler can count a press alone).
    [[gnu::noinline]] void Command(uint32_t id) {
        app->GetMainFrame()->Send(WM_COMMAND, id, 0);
        testsupport::DrainMessages(*app->GetMainFrame());
        Ui::Get().PresentNow();
    }

    testsupport::GameDriver game;
    CClub* club = nullptr;
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    bool started = false;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    std::function<void()> answer;
};

void NextDayRun(benchmark::State& state, uint32_t command) {
    NextDayBench bench(state.range(0) != 0);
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

// A quick result: on a day the human club plays, the tool bar's "results"
// button (19431) in place of Skip. Untimed, Skip presses bring the game to
// such a day; the press is then timed up to the page shown after it.
void BM_NextDayQuickResult(benchmark::State& state) {
    NextDayBench bench;
    if (!bench.started) {
        state.SkipWithError("the program did not start");
        return;
    }
    int64_t presses = 0, skips = 0;
    uint64_t presents = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 40 && !g_bHumanMatchToday; ++i, ++skips) bench.Command(19424);
        if (!g_bHumanMatchToday) {
            state.ResumeTiming();
            state.SkipWithError("no match day of the human club within 40 presses");
            break;
        }
        // The team sheet is made as the computer makes its own, so that the
        // press plays the match rather than opening the team selection.
        CWorldData& w = bench.game.World();
        if (CClub* club = bench.club) {
            CFixtureInfo match;
            const CManager* m = w.GetManagerList().GetAt(club->GetManager());
            if (m && m->FindMatchOn(w.GetMatchDay(), match)) {
                club->SelectTeam(match.substitutes);
                if (CHumanManager* h = w.GetUser(0))
                    for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
                        h->SetSelection(s, static_cast<uint8_t>(s < 11 + match.substitutes ? s + 1 : 0));
            }
        }
        const int dayBefore = w.GetMatchDay();
        const uint64_t presentsBefore = Ui::Get().PresentCount();
        state.ResumeTiming();
        bench.Command(19431);
        state.PauseTiming();
        presents += Ui::Get().PresentCount() - presentsBefore;
        if (bench.game.World().GetMatchDay() == dayBefore) {
            state.ResumeTiming();
            state.SkipWithError("the press did not move the game on");
            break;
        }
        ++presses;
        state.ResumeTiming();
    }
    if (presses > 0) {
        state.counters["presents"] = double(presents) / double(presses);
        state.counters["skips between"] = double(skips) / double(presses);
    }
}
BENCHMARK(BM_NextDayQuickResult)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_NextDayHalfWeek(benchmark::State& state) { NextDayRun(state, 19423); }
BENCHMARK(BM_NextDayHalfWeek)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_NextDaySkipToMatch(benchmark::State& state) { NextDayRun(state, 19424); }
BENCHMARK(BM_NextDaySkipToMatch)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
