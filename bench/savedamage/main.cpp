// vt_savedamage [countries] [seasons] [cases] [seed] [days] [jobs]: the damage
// run. A game of the countries ("default", the 27, or "all", the 71) played
// for whole seasons and saved; then `cases` single-field changes of that
// file, drawn with `seed`, each with the checksum made again, so that only
// the load's own checks stand in the way. Each damaged copy is loaded in a
// process of its own and, when taken, played `days` days under the world's
// invariants and the season checks. Prints, by section, how many were
// refused, loaded harmlessly, or loaded and broke a check (or crashed, or
// did not end), then every case that broke something.
// Defaults: default 1 2000 54 30, jobs as many as the cores.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/save_damage.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DamageOutcome;

// Plays a game of the chosen countries for whole seasons, saves it and maps its fields, then forks
// one child process per damage case, at most `jobs` at once, each applying its single change,
// loading and playing the copy, and writing its outcome into a pipe. The parent polls the pipes,
// kills a child that stays silent too long, and sorts each case into a kind by its exit status and
// first byte. The tallies print as a table by section plus a total, then one line for each case
// that broke a check, crashed or hung; any such case makes the exit status 1.
enum Kind { kRefused, kHarmless, kBroke, kCrashed, kHung, kKinds };
const char* const kKindNames[kKinds] = {"refused", "loaded harmlessly", "loaded, broke a check", "crashed",
                                        "did not end"};

// One child in flight: its process, the read end of its pipe, the case it runs, the bytes read so
// far, and the milliseconds it has spent without data, counted in steps of 100.
struct Running {
    pid_t pid;
    int fd;
    size_t index;
    std::string out;
    int waited;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "default";
    const int seasons = argc > 2 ? std::atoi(argv[2]) : 1;
    const int count = argc > 3 ? std::atoi(argv[3]) : 2000;
    const uint32_t seed = argc > 4 ? static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 54;
    const int days = argc > 5 ? std::atoi(argv[5]) : 30;
    const int jobs = argc > 6 ? std::atoi(argv[6]) : static_cast<int>(std::thread::hardware_concurrency());
    // Any first argument other than "all" selects the default countries.
    const std::vector<uint8_t> countries = which == "all" ? AllSelectableCountries() : DefaultCountrySelection();

    // The process id in the folder name keeps runs started at the same time apart.
    const fs::path scratch = fs::temp_directory_path() / ("vt_savedamage." + std::to_string(getpid()));
    fs::create_directories(scratch);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    const char* gameDir = std::getenv("VT_GAME");

    testsupport::GameDriver game(countries, gameDir && *gameDir ? gameDir : VT_GAME_DIR, scratch);
    for (int s = 0; s < seasons; ++s) game.RunSeason();
    const std::vector<uint8_t> good = game.SavedGame();
    const fs::path goodPath = scratch / "good.qzs";
    std::ofstream(goodPath, std::ios::binary).write(reinterpret_cast<const char*>(good.data()),
                                                    static_cast<std::streamsize>(good.size()));
    const testsupport::SavedFieldMap map = testsupport::MapSavedFields(goodPath);
    // No fields means the undamaged file could not be read back, so no case could be planned.
    if (map.fields.empty()) {
        std::fprintf(stderr, "vt_savedamage: the undamaged game did not load\n");
        return 1;
    }
    // The undamaged game's own problems are printed here and handed to every case's trial.
    const testsupport::DamageResult baseline = testsupport::TryDamagedSave(scratch / "baseline.qzs", good, days);
    const std::vector<testsupport::DamageCase> cases = testsupport::PlanDamage(good, map, count, seed);
    std::printf("%s countries after %d season(s): %zu bytes, %zu fields in %zu sections; %zu cases, seed %u, "
                "%d days of play; the undamaged game: %zu problem(s)\n",
                which.c_str(), seasons, good.size(), map.fields.size(), map.sections.size(), cases.size(), seed, days,
                baseline.problems.size());
    for (const std::string& p : baseline.problems) std::printf("  undamaged: %s\n", p.c_str());
    std::fflush(stdout);

    // Every case stays kRefused until its child ends and its real kind is written.
    std::vector<int> kinds(cases.size(), kRefused);
    std::vector<std::string> details(cases.size());
    std::vector<Running> running;
    size_t next = 0;
    constexpr int kLimitMs = 120000;
    while (next < cases.size() || !running.empty()) {
        // `std::max(1, jobs)` keeps one child running when jobs is 0 or negative, as
        // `hardware_concurrency` may report 0.
        while (next < cases.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            int fds[2];
            if (pipe(fds) != 0) return 1;
            const size_t index = next++;
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                const std::vector<uint8_t> bad = testsupport::ApplyDamage(good, map, cases[index]);
                const testsupport::DamageResult r = testsupport::TryDamagedSave(
                    scratch / ("case-" + std::to_string(index) + ".qzs"), bad, days, baseline.problems);
                // The child's report is one digit for its outcome, then each problem ending in a
                // newline: outcome 2 with problem "x" gives "2x\n". The parent stores the digit as
                // a Kind unchanged, so the first kinds follow the order of the outcome values.
                std::string text(1, char('0' + static_cast<int>(r.outcome)));
                for (const std::string& p : r.problems) text += p + "\n";
                fs::remove(scratch / ("case-" + std::to_string(index) + ".qzs"));
                // Exit status 3 makes the parent count the case as crashed.
                if (write(fds[1], text.data(), text.size()) < 0) _exit(3);
                _exit(0);
            }
            close(fds[1]);
            running.push_back({pid, fds[0], index, {}, 0});
        }
        std::vector<pollfd> polls;
        for (const Running& r : running) polls.push_back({r.fd, POLLIN, 0});
        // With the 100 ms timeout, a child with no data is charged 100 ms per round whatever time
        // passed, so the limit is 1200 silent rounds. Data arriving does not reset the count.
        poll(polls.data(), polls.size(), 100);
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            char buffer[4096];
            bool ended = false;
            if (polls[i].revents) {
                // A read of 0 (end of file) or an error ends the child's turn.
                const ssize_t n = read(r.fd, buffer, sizeof buffer);
                if (n > 0) r.out.append(buffer, static_cast<size_t>(n));
                else ended = true;
            } else if ((r.waited += 100) > kLimitMs) {
                kill(r.pid, SIGKILL);
                ended = true;
            }
            if (!ended) {
                ++i;
                continue;
            }
            int status = 0;
            // Waiting here reaps the child, including one just killed, so none is left behind.
            waitpid(r.pid, &status, 0);
            close(r.fd);
            // Only a killed child has waited past the limit, so that test alone marks it as hung.
            if (r.waited > kLimitMs) kinds[r.index] = kHung;
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || r.out.empty()) kinds[r.index] = kCrashed;
            else {
                kinds[r.index] = r.out[0] - '0';
                details[r.index] = r.out.substr(1);
            }
            // Both vectors lose the same element so `polls[i]` keeps matching `running[i]`; `i`
            // stays put to visit the next one.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            polls.erase(polls.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // By section, in the file's order.
    std::vector<std::array<int, kKinds>> bySection(map.sections.size(), std::array<int, kKinds>{});
    std::array<int, kKinds> all{};
    for (size_t i = 0; i < cases.size(); ++i) {
        // A case's section is the section of the field it damaged.
        ++bySection[static_cast<size_t>(map.fields[cases[i].field].section)][static_cast<size_t>(kinds[i])];
        ++all[static_cast<size_t>(kinds[i])];
    }
    std::printf("\n| section | cases | refused | loaded harmlessly | loaded, broke a check | crashed or hung |\n");
    std::printf("|---|---|---|---|---|---|\n");
    auto row = [](const std::string& name, const std::array<int, kKinds>& k) {
        // Sections that drew no cases print no row.
        const int n = k[0] + k[1] + k[2] + k[3] + k[4];
        if (n == 0) return;
        std::printf("| %s | %d | %d | %d | %d | %d |\n", name.c_str(), n, k[kRefused], k[kHarmless], k[kBroke],
                    k[kCrashed] + k[kHung]);
    };
    for (size_t s = 0; s < map.sections.size(); ++s) row(map.sections[s], bySection[s]);
    row("all", all);
    std::printf("\n");
    int bad = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Only the kinds from kBroke on are listed, each with the first line of its report.
        if (kinds[i] < kBroke) continue;
        ++bad;
        std::printf("%s: %s\n  %s\n", kKindNames[kinds[i]], testsupport::DescribeDamage(map, cases[i]).c_str(),
                    details[i].substr(0, details[i].find('\n')).c_str());
    }
    // The error code keeps a failed cleanup from throwing after the results are printed.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return bad == 0 ? 0 : 1;
}
