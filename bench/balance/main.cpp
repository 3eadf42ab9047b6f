// vt_balance [seasons] [countries]: a new game and its seasons through the
// headless game driver, one block a season of what the league football, the
// abilities, the money and the people looked like. Countries: "all" (the
// 71), "default" (the 27) or ids ("150,27"); 3 seasons of the 71 unless told.
// VT_CLOCK: another fixed clock for the day steps' seeds (seconds), for a
// second run of the same new game with other draws. VT_WATCH: countries
// ("Malta,Azerbaijan") whose top division is listed club by club each season.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/league_watch.h"
#include "balance/season_balance.h"
#include "platform/random.h"
#include "support/game_driver.h"

int main(int argc, char** argv) {
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::vector<uint8_t> countries = balance::CountriesNamed(argc > 2 ? argv[2] : "");
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / "vt_balance";
    fs::create_directories(scratch);
    // Saved games and the profile stay out of the user's folders.
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);

    // VT_GAME: another built game folder, so that a long run can go on while the data is rebuilt.
    const char* gameDir = std::getenv("VT_GAME");
    testsupport::GameDriver game(countries, gameDir && *gameDir ? gameDir : VT_GAME_DIR, scratch);
    if (const char* clock = std::getenv("VT_CLOCK"); clock && *clock) {
        const int64_t seconds = std::atoll(clock);
        platform::SetRandomClock([seconds] { return seconds; });
    }
    const char* watch = std::getenv("VT_WATCH");
    const std::vector<std::string> watched = balance::ParseNames(watch ? watch : "");
    balance::SeasonBalance football(game.World());
    std::printf("new game of %zu countries\n", countries.size());
    std::vector<balance::SeasonFigures> blocks{football.Close(game.World())};
    balance::SeasonBalance::Print(stdout, 0, blocks.back());
    balance::PrintLeagueWatch(stdout, game.World(), watched);
    for (int s = 1; s <= seasons; ++s) {
        game.RunSeason([&](CWorldData& w) { football.AfterDay(w); });
        blocks.push_back(football.Close(game.World()));
        balance::SeasonBalance::Print(stdout, s, blocks.back());
        balance::PrintLeagueWatch(stdout, game.World(), watched);
        std::fflush(stdout);
    }
    balance::SeasonBalance::PrintSummary(stdout, blocks);
    return 0;
}
