/*
 * Builds a world the way a new game starts from the generated start-up files, as a test fixture.
 * Build installs the world and loads countries, divisions, stadiums, clubs and squads in a fixed
 * order; TearDown undoes the installs so the next test starts clean.
 */
#include "support/generated_world.h"

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "support/test_env.h"

namespace worldtest {

void GeneratedWorld::Build(uint32_t seed, const std::function<bool(int)>& followed) {
    platform::SetInstallFolder(testenv::GameDir());
    // The seed goes in before the world is made, so every draw the load makes repeats from run to
    // run.
    platform::SeedRandom(seed);
    world = std::make_unique<CWorldData>();
    scope = std::make_unique<ScopedWorld>(world.get());
    // Ids 1 to 254 are each selected, followed or not as the caller's predicate says.
    for (int id = 1; id < 255; ++id) world->SelectCountry(id, followed(id));
    world->ReadFederationsAndCountries();
    // Divisions and clubs each check themselves against the other; until
    // the new-game load orders them, blank clubs stand in for the count.
    FILE* f = OpenDataFile("Data\\Clubs.bin");
    const int32_t clubs = LoadInt32(f);
    CloseGameFile(f);
    for (int i = 0; i < clubs; ++i) world->GetClubList().AddRealClub(std::make_unique<CClub>());
    ReadDivisionsIntoWorld(*world);
    world->GetStadiumList().ReadDataFile();
    world->GetClubList().ReadDataFile();
    world->GetPlayerList().LoadDatabase(world->GetClubList().GetRealCount());
}

// The scope, made over the world's pointer, goes before the world it points at; then the file
// channel and folders are reset for the next test.
void GeneratedWorld::TearDown() {
    scope.reset();
    world.reset();
    ResetGameFileChannel();
    platform::ResetFolders();
}

}  // namespace worldtest
