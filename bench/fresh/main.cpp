// vt_fresh: one step of the game in a process of its own, so that nothing a
// former step built is still in memory or the allocator's free lists.
//   vt_fresh save <file> [seasons]  a new game of all 71 countries played on
//                                    for whole seasons (1 unless told), saved
//   vt_fresh load <file>            the load of a saved game
//   vt_fresh resave <file> <copy>   a saved game loaded (not timed), then the
//                                    save of it to <copy>
//   vt_fresh new                    a new game of all 71 countries
// load and new run on the one core the process started on and print
// "ms <wall>", "cpu_ms <cpu>", "rss_mb <resident memory afterwards>" and
// "faults <page faults during the step>".
#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

namespace fs = std::filesystem;

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long PageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

void OnOneCore() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
}

// Times the step and prints the figures; the result is the step's.
template <class Step>
int Timed(Step step) {
    OnOneCore();
    const double cpu = CpuMs();
    const long faults = PageFaults();
    const auto start = std::chrono::steady_clock::now();
    const int result = step();
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = CpuMs() - cpu;
    const long stepFaults = PageFaults() - faults;
    std::printf("ms %.2f\ncpu_ms %.2f\nrss_mb %.1f\nfaults %ld\n", wall, cpuMs, ResidentMB(), stepFaults);
    return result;
}

int Usage() {
    std::fprintf(stderr, "usage: vt_fresh save <file> [seasons] | load <file> | resave <file> <copy> | new\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    const fs::path scratch = fs::temp_directory_path() / "vt_fresh";
    fs::create_directories(scratch);
    // Saved games and the profile stay out of the user's folders.
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    const fs::path gameDir = std::getenv("VT_GAME") ? fs::path(std::getenv("VT_GAME")) : fs::path(VT_GAME_DIR);
    if (mode == "save" && argc >= 3) {
        testsupport::GameDriver game(AllSelectableCountries(), gameDir, scratch);
        const int seasons = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
        for (int s = 0; s < seasons; ++s) game.RunSeason();
        if (!game.World().SaveGame(argv[2])) return 1;
        std::printf("seasons %d\n", seasons);
        return 0;
    }
    if (mode == "load" && argc >= 3) {
        ResetModuleState();
        platform::SetInstallFolder(gameDir);
        platform::SetRandomClock([] { return int64_t(936000000); });
        ScriptedUserPort port;
        SetUserPort(&port);
        const std::string path = argv[2];
        return Timed([&] { return CWorldData::LoadGame(path); }) == 1 ? 0 : 1;
    }
    if (mode == "resave" && argc >= 4) {
        ResetModuleState();
        platform::SetInstallFolder(gameDir);
        platform::SetRandomClock([] { return int64_t(936000000); });
        ScriptedUserPort port;
        SetUserPort(&port);
        if (CWorldData::LoadGame(argv[2]) != 1) return 1;
        const std::string copy = argv[3];
        return Timed([&] { return GetWorldData()->SaveGame(copy) ? 1 : 0; }) == 1 ? 0 : 1;
    }
    if (mode == "new") {
        std::unique_ptr<testsupport::GameDriver> game;
        Timed([&] {
            game = std::make_unique<testsupport::GameDriver>(AllSelectableCountries(), gameDir, scratch);
            return 1;
        });
        return 0;
    }
    return Usage();
}
