// A saved game of any bytes must be refused or loaded, never crash or read
// past its end. Each input goes through the game's own load, over a running
// game of a small country selection built as a new game builds it, so every
// section's reader sees the bytes. The input's last four bytes are replaced
// by the checksum of the rest first: mutations reach the records instead of
// stopping at the check.
//
// Seeds: run with VT_FUZZ_WRITE_SEEDS=<folder> and the target writes saved
// games of that world (new, and after some days of play) there and exits;
// scripts/fuzz.sh does so before each run.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

namespace fs = std::filesystem;

// Two small league countries (Australia, Iceland): every kind of section,
// followed and not followed countries alike.
constexpr uint8_t kFuzzCountries[] = {9, 37};

fs::path FuzzGameFolder() {
    if (const char* dir = std::getenv("VANTOREL_GAME_DIR")) return dir;
    return VT_GAME_DIR;
}

struct FuzzGame {
    std::unique_ptr<ScriptedUserPort> port;
    std::unique_ptr<CWorldData> world;
};

// The running game the first load is tried over; a load that succeeds
// replaces it.
FuzzGame& Game() {
    static FuzzGame game;
    return game;
}

void NewFuzzGame() {
    FuzzGame& g = Game();
    SetWorldData(nullptr);
    g.world.reset();
    ResetModuleState();
    platform::SetInstallFolder(FuzzGameFolder());
    platform::SetRandomClock([] { return int64_t(936000000); });
    if (!g.port) g.port = std::make_unique<ScriptedUserPort>();
    SetUserPort(g.port.get());
    g.world = std::make_unique<CWorldData>();
    SetWorldData(g.world.get());
    for (uint8_t id : kFuzzCountries) g.world->SelectCountry(id, true);
    for (int stage = 0; stage <= 6; ++stage) g.world->NewGame(stage);
    g_bGameInProgress = 1;
}

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    NewFuzzGame();
    CWorldData& w = *GetWorldData();
    w.SaveGame((folder / "new-game.qzs").string());
    for (int day = 0; day < 20; ++day) w.ProcessDay(0, 0);
    w.SaveGame((folder / "twenty-days.qzs").string());
}

const std::string& InputPath() {
    static const std::string path = (fs::temp_directory_path() / ("fuzz_savegame_" + std::to_string(getpid()) + ".qzs")).string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("VT_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    NewFuzzGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() >= 4) {
        const uint32_t crc = ChecksumOf(bytes.data(), bytes.size() - 4);
        for (size_t k = 0; k < 4; ++k) bytes[bytes.size() - 4 + k] = static_cast<uint8_t>(crc >> (8 * k));
    }
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    CWorldData* before = GetWorldData();
    const int loaded = CWorldData::LoadGame(InputPath());
    // A refused load leaves the game that ran; a taken one is replaced.
    if (!loaded && GetWorldData() != before) std::abort();
    if (GameFileIsOpen()) std::abort();
    // A taken one stays the running game: a load reads nothing of the game
    // it replaces, so the next input does not depend on it.
    return 0;
}
