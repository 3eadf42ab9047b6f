// vt_career [seasons] [countries] [-save-at N,M,...] [-load file] [-digest]
//           [-reload-from N]:
// a long career of the headless world, one line a season of what it cost.
// Countries as vt_balance takes them ("all", the default; "default"; ids).
// Each line: the day steps, the season's wall and CPU time (this thread's,
// the day steps alone), the resident memory and the heap in use at its end,
// the size of the game saved then and the save's wall time (not counted in
// the season's).
//   -save-at 1,30   keep the saved games of those seasons (career-N.qzs in
//                   the scratch folder) for a count of one season's
//                   instructions: vt_career 1 all -load <file> under
//                   valgrind --tool=callgrind --toggle-collect='CWorldData::ProcessDay*'
//   -load <file>    start from a saved game instead of a new one; its
//                   human managers are played for as a player would:
//                   human/keeping_port.h answers their boxes, and before
//                   each of their match days the club's own routine picks
//                   the team. A line names them and their posts, and again
//                   when that changes (released, out of money: the game
//                   ends his career, the bench plays on without him). A box
//                   no answer ends stops the run at once, naming the box
//                   (the scripted port's guard).
//   -digest         each season's results digest (every match's goals,
//                   cards and scorers), to show that a change kept them
//   -reload-from N  from season N on, each season's saved game is loaded
//                   again and the career goes on from it, as a player's
//                   does (the load's wall time is a column of its own); a
//                   save or a load refused ends the run with the trace's
//                   reason and exit code 1
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "balance/season_balance.h"
#include "human/keeping_port.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/matchtime.h"
#include "support/game_driver.h"
#include "support/results_digest.h"

namespace {

namespace fs = std::filesystem;

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

double HeapInUseMB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The damage a refused save or load traced ("== damaged game file: ... ==",
// "== not saved: ... =="), or what the box said.
std::string RefusalReason(const platform::TraceCapture& trace, const ScriptedUserPort& port) {
    std::string reason;
    for (const std::string& line : trace.Lines())
        if (line.find("damaged game file") != std::string::npos || line.find("not saved") != std::string::npos)
            reason += line;
    if (reason.empty() && !port.Boxes().empty()) reason = port.Boxes().back().text + "\n";
    return reason;
}

// The team check a player answers before each day his club plays: the
// club's own routine picks the fit men and his sheet names them in order.
void PickHumanTeams(CWorldData& w) {
    for (int u = 0; u < CUserList::kSlots; ++u) {
        CHumanManager* h = w.GetUser(u);
        CFixtureInfo match;
        if (!h || !h->IsEmployed() || !h->GetManager()->FindMatchOn(w.GetMatchDay(), match)) continue;
        h->GetClub()->SelectTeam(match.substitutes);
        h->ResetSelection();
    }
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The human managers of the game and their posts ("P.Hill at Ashford
// Rovers"); empty without one. A bench line says when it changes: a man
// released or out of money has left the career the bench plays for him.
std::string HumanManagers(CWorldData& w) {
    std::string text;
    for (int u = 0; u < CUserList::kSlots; ++u) {
        const CHumanManager* h = w.GetUser(u);
        if (!h || !h->HasManager()) continue;
        if (!text.empty()) text += ", ";
        text += h->GetManagerName() + (h->IsEmployed() ? " at " + h->GetClub()->GetName() : " out of work");
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int seasons = 30;
    int reloadFrom = 0;
    std::string countryArg, loadPath;
    std::set<int> saveAt;
    bool digest = false;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-save-at" && i + 1 < argc) {
            for (const char* p = argv[++i]; *p;) {
                char* end = nullptr;
                saveAt.insert(int(std::strtol(p, &end, 10)));
                p = *end ? end + 1 : end;
            }
        } else if (a == "-load" && i + 1 < argc) {
            loadPath = argv[++i];
        } else if (a == "-reload-from" && i + 1 < argc) {
            reloadFrom = std::max(1, std::atoi(argv[++i]));
        } else if (a == "-digest") {
            digest = true;
        } else if (positional == 0) {
            seasons = std::max(1, std::atoi(a.c_str()));
            ++positional;
        } else {
            countryArg = a;
            ++positional;
        }
    }
    const fs::path scratch = fs::temp_directory_path() / "vt_career";
    fs::create_directories(scratch);
    // Saved games and the profile stay out of the user's folders.
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);

    const char* gameDir = std::getenv("VT_GAME");
    testsupport::GameDriver game(balance::CountriesNamed(countryArg),
                                 gameDir && *gameDir ? gameDir : VT_GAME_DIR, scratch);
    // Installed over the driver's port: a loaded game's human managers are
    // asked what the computer's never are.
    KeepingPort player;
    if (!loadPath.empty() && !CWorldData::LoadGame(loadPath)) {
        std::fprintf(stderr, "could not load %s\n", loadPath.c_str());
        return 1;
    }
    const std::string sizing = (scratch / "career-size.qzs").string();
    std::printf("season  date        days   wall s    cpu s  RSS MB  heap MB  save MB  save s  load s%s\n",
                digest ? "  results digest" : "");
    std::printf("   new  -              -        -        -  %6.1f  %7.1f        -       -       -\n", ResidentMB(),
                HeapInUseMB());
    std::string humans = HumanManagers(game.World());
    if (!humans.empty()) std::printf("        human managers: %s\n", humans.c_str());
    for (int s = 1; s <= seasons; ++s) {
        testsupport::ResultsDigest results(game.World());
        int yesterday = game.World().GetMatchDay();
        const int days = game.DaySteps();
        double watching = 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const int season = game.World().GetSeason();
        while (game.World().GetSeason() == season) {
            PickHumanTeams(game.World());
            if (digest)
                game.RunDays(1, [&](CWorldData& w) {
                    const double t = ThreadCpuSeconds();
                    results.AfterDay(w, yesterday);
                    yesterday = w.GetMatchDay();
                    watching += ThreadCpuSeconds() - t;
                });
            else
                game.RunDays(1);
        }
        const double cpu = ThreadCpuSeconds() - cpuStart - watching;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - watching;
        const double rss = ResidentMB(), heap = HeapInUseMB();
        const std::string path = saveAt.count(s) ? (scratch / ("career-" + std::to_string(s) + ".qzs")).string() : sizing;
        const CMatchTime& clock = game.World().GetClock();
        char date[40];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", clock.GetYear(), clock.GetMonth(), clock.GetDay());
        auto timed = std::chrono::steady_clock::now();
        bool saved = false;
        std::string refused;
        {
            const platform::TraceCapture trace;
            saved = game.World().SaveGame(path);
            if (!saved) refused = "save refused: " + RefusalReason(trace, player);
        }
        const double saveSeconds = SecondsSince(timed);
        double loadSeconds = -1;
        if (saved && reloadFrom > 0 && s >= reloadFrom) {
            const platform::TraceCapture trace;
            timed = std::chrono::steady_clock::now();
            if (CWorldData::LoadGame(path) != 1) refused = "load refused: " + RefusalReason(trace, player);
            loadSeconds = SecondsSince(timed);
        }
        const double saveMB = saved ? double(fs::file_size(path)) / (1024.0 * 1024.0) : 0.0;
        std::printf("%6d  %-10s  %4d  %7.3f  %7.3f  %6.1f  %7.1f  %7.2f  %6.3f", s, date, game.DaySteps() - days,
                    wall, cpu, rss, heap, saveMB, saveSeconds);
        if (loadSeconds >= 0)
            std::printf("  %6.3f", loadSeconds);
        else
            std::printf("       -");
        if (digest) std::printf("  %016llx over %d", static_cast<unsigned long long>(results.Value()), results.Matches());
        std::printf("\n");
        if (const std::string now = HumanManagers(game.World()); now != humans) {
            std::printf("        human managers: %s\n", now.empty() ? "none left (their games are over)" : now.c_str());
            humans = now;
        }
        std::fflush(stdout);
        if (!refused.empty()) {
            std::printf("season %d (%s): %s", s, date, refused.c_str());
            return 1;
        }
    }
    return 0;
}
