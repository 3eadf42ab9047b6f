// One day of every club's daily step in the largest world: every country
// with a league followed, every club with a full squad.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Reads the first four bytes of the clubs file as a little-endian count, so bytes {0x10, 0x02, 0,
// 0} give 16 + 2 × 256 = 528; a missing or short file leaves the unread bytes at zero.
int ClubCountOfFile() {
    std::ifstream in(platform::MapPath(VT_GAME_DIR, kClubsFile), std::ios::binary);
    unsigned char b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24;
}

// The world is built in dependency order: the people tables, then the countries selected and read,
// then divisions limited by the club count, the countries and the strength list, and only then
// stadiums and clubs.
struct LargestWorld {
    LargestWorld() {
        platform::SetInstallFolder(VT_GAME_DIR);
        world = std::make_unique<CWorldData>();
        SetWorldData(world.get());
        InstallPeopleTables(&world->GetCareerPathList(), &world->GetSkillMoneyValueList(), &world->GetPopularityList());
        // Every selectable id from 1 upward is chosen; id 0 is left out.
        for (int id = 1; id < kCountrySelectionSize; ++id) world->SelectCountry(id, true);
        world->ReadFederationsAndCountries();
        CDivisionList::Limits limits{ClubCountOfFile(), world->GetCountryList().GetSize(),
                                     world->GetDivisionStrengthList()->GetSize()};
        world->GetDivisionList().ReadFile(CDivisionList::kFileName, limits,
                                          [&](int n) { return world->GetSchedule(n); });
        world->GetStadiumList().ReadDataFile();
        world->GetClubList().ReadDataFile();
        CClubList& clubs = world->GetClubList();
        // Each real club gets 24 new players: positions cycle 0 to 3 through i % 4, and ages run
        // 18 to 32 through 18 + i % 15.
        for (int c = 0; c < clubs.GetRealCount(); ++c)
            for (int i = 0; i < 24; ++i) {
                const int id = world->GetPlayerList().AddNewPlayer();
                CPlayer& p = *world->GetPlayer(id);
                p.Football().SetPosition(i % 4, false);
                p.Person().SetAge(static_cast<uint8_t>(18 + i % 15));
                p.Person().SetContractYears(2);
                p.Person().SetSurname("Player");
                clubs.GetAt(c)->AddPlayerToSquad(static_cast<uint16_t>(id));
            }
    }
    std::unique_ptr<CWorldData> world;
};

void BM_AllClubsOneDay(benchmark::State& state) {
    // Static, so the costly load happens once and stays untimed; each iteration steps the same
    // world on from where the last one left it.
    static LargestWorld w;
    // Seeded once before the loop, so a run's sequence of random draws starts the same each time.
    platform::SeedRandom(1);
    for (auto _ : state) w.world->GetClubList().ProcessDay();
    state.counters["clubs"] = w.world->GetClubList().GetRealCount();
}
BENCHMARK(BM_AllClubsOneDay)->Unit(benchmark::kMillisecond);

}  // namespace
