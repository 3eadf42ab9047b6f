// A new game, a whole season of day steps, and saving and loading after a
// season, for the default 27 countries and for all 71, through the headless
// game driver. The season benchmark also reports what the season's league
// matches looked like, one plain line per figure. Thirty seasons with the
// invariants checked at each season's end: BM_Soak, registered only when
// VT_SOAK=1 is set (VT_SOAK=1 vt_bench --benchmark_filter=BM_Soak); VT_SOAK_COUNTRIES
// ("150,27") and VT_SOAK_SEASONS narrow it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/selectablecountries.h"
#include "balance/season_balance.h"
#include "support/game_driver.h"
#include "support/results_digest.h"

namespace {

namespace fs = std::filesystem;

fs::path SeasonScratch() {
    fs::path p = fs::temp_directory_path() / "vt_bench_season";
    fs::create_directories(p);
    // Saved games and the profile stay out of the user's folders.
    setenv("XDG_DATA_HOME", p.c_str(), 1);
    setenv("XDG_CONFIG_HOME", p.c_str(), 1);
    return p;
}

std::vector<uint8_t> SeasonSelection(int64_t all) {
    return all ? AllSelectableCountries() : DefaultCountrySelection();
}

void SeasonWorldSize(benchmark::State& state, CWorldData& w) {
    state.counters["clubs"] = w.GetClubList().GetRealCount();
    // The players themselves, not the list's slots (some stay empty).
    state.counters["players"] = w.GetPlayerList().CountPlayers();
}

// The resident memory of the process in MB, from /proc; 0 where there is none.
double SoakResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

void BM_NewGame(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    for (auto _ : state) {
        testsupport::GameDriver game(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
        state.PauseTiming();
        SeasonWorldSize(state, game.World());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewGame)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(2);

double SeasonPerCent(long part, long whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; }
double SeasonPerMatch(long n, long matches) { return matches ? double(n) / double(matches) : 0.0; }

void BM_Season(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::GameDriver game(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
        testsupport::SeasonChecker checker(game.World());
        testsupport::ResultsDigest results(game.World());
        int yesterday = game.World().GetMatchDay();
        std::vector<std::string> problems;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // The checks and the digest only watch the season: their time is
        // kept out of its figure.
        std::chrono::duration<double> watching{0};
        // The world's season and on until every followed country has ended one.
        game.RunSeason([&](CWorldData& w) {
            state.PauseTiming();
            const auto watchStart = std::chrono::steady_clock::now();
            checker.AfterDay(w, problems);
            results.AfterDay(w, yesterday);
            yesterday = w.GetMatchDay();
            watching += std::chrono::steady_clock::now() - watchStart;
            state.ResumeTiming();
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start - watching).count();
        state.PauseTiming();
        const testsupport::SeasonMatchStats& s = checker.Stats();
        CWorldData& w = game.World();
        state.counters["days/s"] = game.DaySteps() / seconds;
        state.counters["matches/s"] = double(s.matches) / seconds;
        state.counters["players/s"] = double(w.GetPlayerList().CountPlayers()) * game.DaySteps() / seconds;
        SeasonWorldSize(state, w);
        std::printf("season of %s: %d day steps, %ld league matches, %zu problems\n",
                    state.range(0) ? "all 71" : "the default 27", game.DaySteps(), s.matches, problems.size());
        std::printf("goals per match: %.2f\n", SeasonPerMatch(s.goals, s.matches));
        std::printf("home wins / draws / away wins: %.1f%% / %.1f%% / %.1f%%\n", SeasonPerCent(s.homeWins, s.matches),
                    SeasonPerCent(s.draws, s.matches), SeasonPerCent(s.awayWins, s.matches));
        std::printf("yellow cards per match: %.2f\n", SeasonPerMatch(s.yellowCards, s.matches));
        std::printf("red cards per match: %.3f\n", SeasonPerMatch(s.redCards, s.matches));
        std::printf("penalty goals per match: %.3f\n", SeasonPerMatch(s.penaltyGoals, s.matches));
        // Work meant only to make the season faster must leave this as it was.
        std::printf("results digest: %016llx over %d matches\n", static_cast<unsigned long long>(results.Value()),
                    results.Matches());
        if (!problems.empty()) std::printf("first problem: %s\n", problems.front().c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Season)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_SaveAndLoadAfterASeason(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    testsupport::GameDriver game(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
    game.RunSeason();
    const std::string path = (scratch / "bench-season.qzs").string();
    for (auto _ : state) {
        GetWorldData()->SaveGame(path);
        CWorldData::LoadGame(path);
    }
    SeasonWorldSize(state, *GetWorldData());
    state.counters["bytes"] = double(fs::file_size(path));
}
BENCHMARK(BM_SaveAndLoadAfterASeason)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(2);

// The save alone of a season-old game, as the Save button makes it: the
// fields written, the file flushed and synced and renamed over the old one.
// "sync ms" is the part of each save spent in the syncs (the disc's, not
// the program's work).
double g_SaveBenchSyncMs = 0;
int TimedSync(int fd) {
    const auto start = std::chrono::steady_clock::now();
    const int r = ::fsync(fd);
    g_SaveBenchSyncMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r;
}

void BM_SaveAfterASeason(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    testsupport::GameDriver game(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
    game.RunSeason();
    const std::string path = (scratch / "bench-save.qzs").string();
    SetGameFileSyncHook(&TimedSync);
    g_SaveBenchSyncMs = 0;
    int64_t saves = 0;
    for (auto _ : state) {
        if (!GetWorldData()->SaveGame(path)) state.SkipWithError("the save failed");
        ++saves;
    }
    SetGameFileSyncHook(nullptr);
    state.counters["sync ms"] = saves ? g_SaveBenchSyncMs / double(saves) : 0.0;
    state.counters["bytes"] = double(fs::file_size(path));
}
BENCHMARK(BM_SaveAfterASeason)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(8);

// The load alone of a season-old game: the first load is timed on its own
// (the process has not built a world since the season's), then the rest.
// The resident memory after the loads is reported too.
void BM_LoadAfterASeason(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    const std::string path = (scratch / "bench-load.qzs").string();
    {
        testsupport::GameDriver game(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
        game.RunSeason();
        GetWorldData()->SaveGame(path);
    }
    testsupport::GameDriver running(SeasonSelection(state.range(0)), VT_GAME_DIR, scratch);
    double first = -1;
    int loaded = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loaded += CWorldData::LoadGame(path);
        if (first < 0) first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["first ms"] = first;
    state.counters["loaded"] = loaded;
    state.counters["RSS MB"] = SoakResidentMB();
    state.counters["bytes"] = double(fs::file_size(path));
    state.counters["club bytes"] = double(sizeof(CClub));
}
BENCHMARK(BM_LoadAfterASeason)->Arg(0)->Arg(1)->ArgName("all71")->Unit(benchmark::kMillisecond)->Iterations(3);

// The load of a small game (two small countries twenty days in, the save
// fuzzer's world): what one of the fuzzer's inputs costs when it reads well.
void BM_LoadOfASmallGame(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    const std::string path = (scratch / "bench-small.qzs").string();
    testsupport::GameDriver game({9, 37}, VT_GAME_DIR, scratch);
    game.RunDays(20);
    GetWorldData()->SaveGame(path);
    int loaded = 0;
    for (auto _ : state) loaded += CWorldData::LoadGame(path);
    state.counters["loaded"] = loaded;
    state.counters["loads/s"] = benchmark::Counter(loaded, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadOfASmallGame)->Unit(benchmark::kMillisecond);


// The league clubs' mean squad size: a world that loses players shows it here first.
double SoakMeanSquad(CWorldData& w) {
    int clubs = 0, players = 0;
    for (int c = 0; c < w.GetClubList().GetSize(); ++c)
        if (const CClub* club = w.GetClubList().GetAt(c); club && club->GetDivision()) {
            ++clubs;
            players += static_cast<int>(club->GetSquadSize());
        }
    return clubs ? double(players) / clubs : 0.0;
}

int SoakUnemployedManagers(CWorldData& w) {
    int n = 0;
    for (int i = 0; i < w.GetManagerList().GetSize(); ++i)
        if (const CManager* m = w.GetManagerList().GetAt(i)) n += !m->IsEmployed();
    return n;
}

int SoakManagers(CWorldData& w) {
    int n = 0;
    for (int i = 0; i < w.GetManagerList().GetSize(); ++i) n += w.GetManagerList().GetAt(i) != nullptr;
    return n;
}

// Players of the world's list whom no club's squad holds.
int SoakUnattached(CWorldData& w) {
    std::vector<bool> held(size_t(w.GetPlayerList().GetSize()), false);
    for (int c = 0; c < w.GetClubList().GetSize(); ++c)
        for (int s = 0; s < kSquadSlots; ++s)
            if (const uint16_t p = w.GetClubList().GetAt(c)->GetPlayerId(s); p < held.size()) held[p] = true;
    int n = 0;
    for (int i = 0; i < w.GetPlayerList().GetSize(); ++i) n += w.GetPlayer(i) && !held[size_t(i)];
    return n;
}

// The soak's world: all 71 countries, or the ids of VT_SOAK_COUNTRIES
// ("150,27"), for a shorter look at where a season's time goes.
std::vector<uint8_t> SoakSelection() {
    const char* ids = std::getenv("VT_SOAK_COUNTRIES");
    if (!ids || !*ids) return AllSelectableCountries();
    return balance::ParseCountryIds(ids);
}

int SoakSeasons() {
    const char* n = std::getenv("VT_SOAK_SEASONS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 30;
}

// Thirty seasons of the largest world; the invariants at each season's end,
// each season's time and the memory held in one line, and what the season
// looked like as football in a block under it.
void BM_Soak(benchmark::State& state) {
    const fs::path scratch = SeasonScratch();
    for (auto _ : state) {
        testsupport::GameDriver game(SoakSelection(), VT_GAME_DIR, scratch);
        testsupport::SeasonChecker checker(game.World());
        balance::SeasonBalance football(game.World());
        std::vector<std::string> problems;
        const int seasons = SoakSeasons();
        for (int s = 0; s < seasons; ++s) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            const int days = game.DaySteps();
            game.RunSeason([&](CWorldData& w) {
                checker.AfterDay(w, problems);
                football.AfterDay(w);
            });
            testsupport::CheckWorldInvariants(game.World(), problems);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            CWorldData& w = game.World();
            std::printf("season %2d: %3d day steps, %6.2f s wall, %6.2f s CPU, %7.1f MB resident, %d players "
                        "(mean squad %.1f), %d unattached, %d managers (%d unemployed), %zu problems\n",
                        s + 1, game.DaySteps() - days, wall, cpu, SoakResidentMB(), w.GetPlayerList().CountPlayers(),
                        SoakMeanSquad(w), SoakUnattached(w), SoakManagers(w), SoakUnemployedManagers(w), problems.size());
            balance::SeasonBalance::Print(stdout, s + 1, football.Close(w));
            std::fflush(stdout);
        }
        std::printf("%d seasons: %d season ends, %zu problems%s%s\n", seasons, checker.SeasonEnds(), problems.size(),
                    problems.empty() ? "" : "; first: ", problems.empty() ? "" : problems.front().c_str());
    }
}
// Only on request (VT_SOAK=1), so that a plain run stays short.
const bool kSoakRegistered = [] {
    if (const char* v = std::getenv("VT_SOAK"); v && *v == '1')
        benchmark::RegisterBenchmark("BM_Soak", BM_Soak)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
    return true;
}();

}  // namespace
