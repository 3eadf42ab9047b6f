// The match engine: a season of league matches of the largest world played
// through the fixture path, reporting matches per second and the figures a
// season should show, and human managers' matches played at once through
// the engine object, for their speed only: with no day between them their
// football is nothing a player meets (vt_humanbench plays his seasons).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Tallies finished fixtures. Add reads each fixture's score, cards and events, and Report divides
// each total by the match count. For example, three matches ending 2-1, 0-0 and 1-3 give 7 goals,
// so 2.33 per match, and 33.3% for each of home wins, draws and away wins.
struct Figures {
    long matches = 0, goals = 0, homeWins = 0, draws = 0, awayWins = 0, yellows = 0, reds = 0, penaltyGoals = 0;
    void Add(const CFixture& f) {
        ++matches;
        goals += f.m_HomeGoals + f.m_AwayGoals;
        homeWins += f.m_HomeGoals > f.m_AwayGoals;
        draws += f.m_HomeGoals == f.m_AwayGoals;
        awayWins += f.m_HomeGoals < f.m_AwayGoals;
        yellows += f.m_Bookings[0] + f.m_Bookings[1];
        reds += f.m_SendingsOff[0] + f.m_SendingsOff[1];
        // Penalty goals are not kept as a separate total on the fixture, so they are counted by
        // scanning its events for the two penalty-goal types.
        for (int i = 0; i < f.m_Events.GetSize(); ++i) {
            const int t = f.m_Events.GetAt(i)->m_Type;
            penaltyGoals += t == CMatchEvent::kHomePenaltyGoal || t == CMatchEvent::kAwayPenaltyGoal;
        }
    }
    void Report(const char* what) const {
        // When no match has been played, nothing is printed, so there is never a division by zero.
        if (matches == 0) return;
        const double n = static_cast<double>(matches);
        std::printf("%s: %ld matches\n", what, matches);
        std::printf("%s goals per match: %.2f\n", what, goals / n);
        std::printf("%s home wins / draws / away wins: %.1f%% / %.1f%% / %.1f%%\n", what, 100 * homeWins / n,
                    100 * draws / n, 100 * awayWins / n);
        std::printf("%s yellow cards per match: %.2f\n", what, yellows / n);
        std::printf("%s red cards per match: %.3f\n", what, reds / n);
        std::printf("%s penalty goals per match: %.3f\n", what, penaltyGoals / n);
    }
};

// Every country followed, with the generated clubs, players and referees.
struct LargestMatchWorld {
    // The steps run in order: the install folder is set and the random seed fixed before any data
    // is read, and the new world is set before its people tables and files are loaded. Every
    // country id from 1 up to kCountrySelectionSize - 1 is selected; id 0 is not. The first int32
    // of Data\Clubs.bin gives the club count, and that many empty real clubs exist before
    // divisions, stadiums and club data are read. The player database is then given the real club
    // count.
    LargestMatchWorld() {
        platform::SetInstallFolder(VT_GAME_DIR);
        platform::SeedRandom(1);
        world = std::make_unique<CWorldData>();
        SetWorldData(world.get());
        InstallPeopleTables(&world->GetCareerPathList(), &world->GetSkillMoneyValueList(), &world->GetPopularityList());
        for (int id = 1; id < kCountrySelectionSize; ++id) world->SelectCountry(id, true);
        world->ReadFederationsAndCountries();
        FILE* f = OpenDataFile("Data\\Clubs.bin");
        const int32_t clubs = LoadInt32(f);
        CloseGameFile(f);
        for (int i = 0; i < clubs; ++i) world->GetClubList().AddRealClub(std::make_unique<CClub>());
        ReadDivisionsIntoWorld(*world);
        world->GetStadiumList().ReadDataFile();
        world->GetClubList().ReadDataFile();
        world->GetPlayerList().LoadDatabase(world->GetClubList().GetRealCount());
        ReadRefereesIntoWorld(*world);
    }
    // Every benchmark in this file calls this before its matches: once per calendar slot in the
    // season run, and once per iteration in the others.
    void Refill() {
        for (int i = 0; i < world->GetCountryList().GetSize(); ++i) world->GetCountry(i)->RefillRefereeRotation();
    }
    std::unique_ptr<CWorldData> world;
};

// A function-local static, so the world is built on the first call only and shared by every
// benchmark here. Later benchmarks therefore see what earlier ones changed, such as human
// managers, the game-in-progress flag and cups already read.
LargestMatchWorld& World() {
    static LargestMatchWorld w;
    return w;
}

void BM_LeagueSeasonWithoutScreen(benchmark::State& state) {
    LargestMatchWorld& lw = World();
    CWorldData& w = *lw.world;
    Figures figures;
    for (auto _ : state) {
        // One iteration is a whole season: every calendar slot of every division, each pair from
        // GetPairsForSlot played as a league fixture.
        for (int slot = 0; slot < CDivision::kSlots; ++slot) {
            lw.Refill();
            for (int d = 0; d < w.GetDivisionList().GetSize(); ++d) {
                CDivision* div = w.GetDivision(d);
                for (auto [home, away] : div->GetPairsForSlot(slot)) {
                    CFixture f(CFixture::kLeague, static_cast<int16_t>(home), static_cast<int16_t>(away), 5, 3, 0);
                    // The match variables are pointed at the fixture's division before each Play,
                    // because consecutive pairs can come from different divisions.
                    w.GetMatchVars()->SetDivision(div);
                    f.Play(slot);
                    figures.Add(f);
                }
            }
        }
    }
    // kIsRate divides the match count by the elapsed time, which gives matches per second.
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(figures.matches), benchmark::Counter::kIsRate);
    figures.Report("league season");
}
BENCHMARK(BM_LeagueSeasonWithoutScreen)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HumanMatchesAtOnce(benchmark::State& state) {
    LargestMatchWorld& lw = World();
    CWorldData& w = *lw.world;
    // Every club of a division has a human manager, so each home side is played
    // as a human manager's side is.
    CDivision* div = w.GetDivision(0);
    const int n = div->GetClubCount();
    // A club whose manager index finds no manager is left as it is.
    for (int c = 0; c < n; ++c)
        if (CManager* m = w.GetManagerList().GetAt(w.GetClub(div->GetFirstClub() + c)->GetManager())) m->m_IsHuman = 1;
    int k = 0;
    long matches = 0;
    for (auto _ : state) {
        lw.Refill();
        // This pairing never puts a club at home to itself, because the offset (k/n)%(n-1) stays
        // between 0 and n-2. With n = 20: k = 0 gives 0 v 1, k = 19 gives 19 v 0, and k = 20 gives
        // 0 v 2. It needs n of at least 2, since n - 1 is used as a modulus.
        const int home = k % n, away = (home + 1 + (k / n) % (n - 1)) % n;
        ++k;
        CFixture f(CFixture::kLeague, static_cast<int16_t>(div->GetFirstClub() + home),
                   static_cast<int16_t>(div->GetFirstClub() + away), 5, 3, 0);
        w.GetMatchPlay()->PlayLeagueMatch(&f, div, "League");
        ++matches;
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HumanMatchesAtOnce)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Each division's first league match day, fully followed: the matches played
// without the screen and posted to rows, records and the best eleven.
void BM_LeagueMatchDayEveryDivision(benchmark::State& state) {
    LargestMatchWorld& lw = World();
    CWorldData& w = *lw.world;
    w.SetGameInProgress(1);
    std::vector<int> slots;
    for (int d = 0; d < w.GetDivisionList().GetSize(); ++d) {
        int first = -1;
        // The first slot whose calendar entry lies from 1 up to kNoMatch - 1 is that division's
        // first match day. If no slot qualifies, the entry stays -1 and the division is skipped.
        for (int s = 0; s < CDivision::kSlots && first < 0; ++s) {
            const uint8_t c = w.GetDivision(d)->GetCalendarSlot(s);
            if (c >= 1 && c < CDivision::kNoMatch) first = s;
        }
        slots.push_back(first);
    }
    long matches = 0;
    for (auto _ : state) {
        lw.Refill();
        for (int d = 0; d < w.GetDivisionList().GetSize(); ++d) {
            CDivision* div = w.GetDivision(d);
            if (slots[size_t(d)] < 0) continue;
            // The fixture counter is reset before each play. Whatever it holds after PlayMatchDay
            // is added as that day's match count, so repeated iterations replay the same day.
            div->m_NextFixture = 0;
            div->PlayMatchDay(d, 0, slots[size_t(d)]);
            matches += div->m_NextFixture;
        }
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LeagueMatchDayEveryDivision)->Iterations(3)->Unit(benchmark::kSecond);

// Every country's cups drawn and their first rounds played without the screen.
void BM_CupFirstRoundEveryCountry(benchmark::State& state) {
    LargestMatchWorld& lw = World();
    CWorldData& w = *lw.world;
    w.SetGameInProgress(1);
    // A static flag, so the cups are read into the shared world only once, however often this
    // function runs.
    static bool cupsRead = false;
    if (!cupsRead) {
        ReadCupsIntoWorld(w);
        cupsRead = true;
    }
    for (int i = 0; i < w.GetCountryList().GetSize(); ++i) {
        CCountry* c = w.GetCountry(i);
        // Countries that already have a club ranking, or that have no divisions, are left alone.
        // Every other country is ranked by its club indices from first to last.
        if (!c->GetClubRanking().IsEmpty() || c->GetDivisionCount() == 0) continue;
        for (int k = c->FirstClubIndex(); k <= c->LastClubIndex(); ++k) c->GetClubRanking().Add(static_cast<uint32_t>(k));
    }
    long ties = 0;
    for (auto _ : state) {
        lw.Refill();
        for (int i = 0; i < w.GetCountryList().GetSize(); ++i)
            for (const auto& cup : w.GetCountry(i)->GetCups()) {
                // Cups with no rounds are skipped. Before each draw, the old fixtures are cleared
                // and a new season started, then round 0 is drawn with an empty entrant list and
                // played, and its tie count is added.
                if (cup->GetRoundCount() == 0) continue;
                cup->ClearFixtures();
                cup->NewSeason();
                CCupRound* r = cup->GetRound(0);
                CExtDWordArray entrants;
                r->MakeDraw(*cup, nullptr, entrants);
                cup->PlayRound(*r, false, 0);
                ties += r->m_Ties.GetSize();
            }
    }
    // As with matches/s above, kIsRate turns the tie total into ties per second.
    state.counters["ties/s"] = benchmark::Counter(static_cast<double>(ties), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CupFirstRoundEveryCountry)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
