// Filling the navigator from the largest world: every country followed.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "shell/archive/archive.h"
#include "shell/gameui/treewindow.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Builds a world with every country id from 1 to 254 selected, loads its clubs, stadiums and
// players, and times only the tree pane's FillTree(5) in a headless 800x600 main window.
void BM_FillTreeForTheWholeWorld(benchmark::State& state) {
    using namespace platform::win;
    Ui::Get().Start(std::make_unique<HeadlessBackend>(Size{1024, 768}));
    platform::SetInstallFolder(VT_GAME_DIR);
    LoadArchiveIndexes();
    // A fixed seed, so the world's random parts come out alike on each run.
    platform::SeedRandom(3);
    auto world = std::make_unique<CWorldData>();
    ScopedWorld scope(world.get());
    for (int id = 1; id < 255; ++id) world->SelectCountry(id, true);
    world->ReadFederationsAndCountries();
    // The first int32 of Clubs.bin is taken as the club count, and that many empty real clubs are
    // added before the divisions, stadiums and club records are read.
    FILE* f = OpenDataFile("Data\\Clubs.bin");
    const int32_t clubs = LoadInt32(f);
    CloseGameFile(f);
    for (int i = 0; i < clubs; ++i) world->GetClubList().AddRealClub(std::make_unique<CClub>());
    ReadDivisionsIntoWorld(*world);
    world->GetStadiumList().ReadDataFile();
    world->GetClubList().ReadDataFile();
    world->GetPlayerList().LoadDatabase(world->GetClubList().GetRealCount());
    {
        Window main;
        main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE);
        Ui::Get().SetMainWindow(&main);
        CTreeWindow pane;
        pane.Create(&main, Rect{605, 80, 788, 550}, 9);
        // The world is built once outside the loop, so only the refill is timed.
        for (auto _ : state) pane.FillTree(5);
        pane.Destroy();
        main.Destroy();
    }
    // Teardown runs in the reverse order of setup, with the UI stopped last.
    FreeArchiveIndexes();
    ResetGameFileChannel();
    platform::ResetFolders();
    Ui::Get().Stop();
}
BENCHMARK(BM_FillTreeForTheWholeWorld)->Unit(benchmark::kMillisecond);

}  // namespace
