// A load of a season-old game of all 71 countries and a new game of all 71,
// each in a process of its own (vt_fresh) on one core: the figures of a
// player who starts the game, not of a process whose allocator and caches
// still hold a former world. The times are the child's own, read from its
// output; the resident memory is the child's after the step, the page
// faults those of the step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs vt_fresh with the arguments; its "name value" lines, empty on failure.
std::map<std::string, double> FreshRun(const std::string& args) {
    std::map<std::string, double> out;
    FILE* p = popen((std::string(VT_FRESH) + " " + args).c_str(), "r");
    if (!p) return out;
    char name[32];
    double value = 0;
    while (std::fscanf(p, "%31s %lf", name, &value) == 2) out[name] = value;
    if (pclose(p) != 0) out.clear();
    return out;
}

const std::string& FreshSave() {
    static const std::string path = [] {
        const fs::path p = fs::temp_directory_path() / "vt_fresh" / "season-old-all71.qzs";
        fs::create_directories(p.parent_path());
        // Made once per run of the benchmarks: a save of this build's format.
        return FreshRun("save " + p.string()).empty() ? std::string() : p.string();
    }();
    return path;
}

void FreshReport(benchmark::State& state, const std::string& args) {
    double rss = 0, cpu = 0, faults = 0;
    for (auto _ : state) {
        const std::map<std::string, double> r = FreshRun(args);
        if (r.empty()) {
            state.SkipWithError(("vt_fresh " + args + " failed").c_str());
            return;
        }
        state.SetIterationTime(r.at("ms") / 1e3);
        rss = r.at("rss_mb");
        cpu += r.at("cpu_ms");
        faults += r.at("faults");
    }
    state.counters["cpu ms"] = cpu / double(state.iterations());
    state.counters["RSS MB"] = rss;
    state.counters["page faults"] = faults / double(state.iterations());
}

void BM_FreshLoadAfterASeason(benchmark::State& state) {
    const std::string& save = FreshSave();
    if (save.empty()) {
        state.SkipWithError("no season-old save");
        return;
    }
    FreshReport(state, "load " + save);
    state.counters["bytes"] = double(fs::file_size(save));
}
BENCHMARK(BM_FreshLoadAfterASeason)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_FreshNewGame(benchmark::State& state) { FreshReport(state, "new"); }
BENCHMARK(BM_FreshNewGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
