/*
 * Builds a world from the generated start-up files for match tests, installs it for the object's
 * lifetime and hands out league fixtures in it. The load order matches a new game's, with referees
 * and rotations added last. Each LeagueFixture call replaces the fixture the previous call
 * returned.
 */
#include "support/match_world.h"

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "support/test_env.h"

namespace testsupport {

MatchWorld::MatchWorld(uint32_t seed, const std::function<bool(int)>& followed) {
    platform::SetInstallFolder(testenv::GameDir());
    platform::SeedRandom(seed);
    m_World = std::make_unique<CWorldData>();
    m_Scope = std::make_unique<ScopedWorld>(m_World.get());
    CWorldData& w = *m_World;
    for (int id = 1; id < 255; ++id) w.SelectCountry(id, followed(id));
    w.ReadFederationsAndCountries();
    // Only the club count is read here, so blank clubs can stand in until the real club file fills
    // them.
    FILE* f = OpenDataFile("Data\\Clubs.bin");
    const int32_t clubs = LoadInt32(f);
    CloseGameFile(f);
    for (int i = 0; i < clubs; ++i) w.GetClubList().AddRealClub(std::make_unique<CClub>());
    ReadDivisionsIntoWorld(w);
    w.GetStadiumList().ReadDataFile();
    w.GetClubList().ReadDataFile();
    w.GetPlayerList().LoadDatabase(w.GetClubList().GetRealCount());
    // Referees must be in the world before each country's rotation is refilled from them.
    ReadRefereesIntoWorld(w);
    RefillRotations();
}

// The fixture goes first, then the scope before the world it points at, then the file channel and
// folders.
MatchWorld::~MatchWorld() {
    m_Fixture.reset();
    m_Scope.reset();
    m_World.reset();
    ResetGameFileChannel();
    platform::ResetFolders();
}

void MatchWorld::RefillRotations() {
    for (int i = 0; i < m_World->GetCountryList().GetSize(); ++i) m_World->GetCountry(i)->RefillRefereeRotation();
}

// A division qualifies only with at least two clubs, whose first club has a player in slot 0 and a
// country at follow level 0; -1 when none does.
int MatchWorld::FirstLeagueDivision() const {
    CWorldData& w = *m_World;
    for (int i = 0; i < w.GetDivisionList().GetSize(); ++i) {
        const CDivision* d = w.GetDivision(i);
        const CClub* c = d->GetClubCount() > 1 ? w.GetClub(d->GetFirstClub()) : nullptr;
        if (c && c->GetPlayer(0) && c->GetCountry() && c->GetCountry()->GetFollowLevel() == 0) return i;
    }
    return -1;
}

// Offsets count from the division's first club; offsets 0 and 1 give its first two clubs. The
// returned fixture lives until the next call or the world's end.
CFixture& MatchWorld::LeagueFixture(int division, int homeOffset, int awayOffset) {
    CDivision* d = m_World->GetDivision(division);
    const auto home = static_cast<int16_t>(d->GetFirstClub() + homeOffset);
    const auto away = static_cast<int16_t>(d->GetFirstClub() + awayOffset);
    m_Fixture = std::make_unique<CFixture>(CFixture::kLeague, home, away, 5, 3, 0);
    m_World->GetMatchVars()->SetDivision(d);
    return *m_Fixture;
}

// Each event is counted once for every entry of `types` it matches, so a type listed twice counts
// its events twice.
int CountEvents(const CFixture& f, std::initializer_list<int> types) {
    int n = 0;
    for (int i = 0; i < f.m_Events.GetSize(); ++i)
        for (int t : types) n += f.m_Events.GetAt(i)->m_Type == t;
    return n;
}

}  // namespace testsupport
