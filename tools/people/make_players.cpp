// Writes "Data\\players.bin" from the world table: a squad for every club
// of every league country, with the club's index in Clubs.bin.
#include <map>

#include "../clubs/clubgen.h"
#include "../common/toolio.h"
#include "../worldtable/worldtable.h"
#include "playergen.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "tablegen.h"

// Builds the three people tables from the assets, installs them, turns the world table into one
// spec per league country and one per club, writes the player database, then uninstalls the
// tables.
int main(int argc, char** argv) {
    if (argc != 3) toolio::Fail("usage: make_players <assets dir> <game dir>");
    const std::filesystem::path assets = argv[1], gameDir = argv[2];
    const worldtable::World world = worldtable::Load(assets);
    const CPopularityList popularity = peoplegen::BuildPopularity(assets);
    const CSoccerPlayerCareerPathList paths = peoplegen::BuildCareerPaths(assets);
    const CSkillMoneyValueList money = peoplegen::BuildPlayerValue(assets);
    // The tables are installed by the address of main's locals, so they are cleared with nulls
    // before main returns and those locals go away.
    InstallPeopleTables(&paths, &money, &popularity);
    const playergen::Names names = playergen::LoadNames(assets);

    std::map<int, playergen::CountrySpec> countries;
    std::vector<playergen::ClubSpec> clubs;
    for (const worldtable::Country& c : world.countries) {
        // A country without a league gets no spec and no clubs; WritePlayers looks nationalities
        // up with at(), so only league countries can be nationalities.
        if (!c.HasLeague()) continue;
        countries[c.id] = {c.id, c.raceRow, c.wageFactor};
        for (size_t tier = 0; tier < c.divisions.size(); ++tier) {
            const worldtable::Division& d = c.divisions[tier];
            for (int place = 0; place < d.ClubCount(); ++place) {
                const worldtable::Club& club = d.clubs[static_cast<size_t>(place)];
                // Clubs are pushed country by country, top tier first and in table place order;
                // the popularity row is chosen from the tier and the place within it.
                clubs.push_back({club.index, c.id, d.strength,
                                 clubgen::PickPopularity(c.id, static_cast<int>(tier),
                                                         static_cast<int>(c.divisions.size()), place, d.ClubCount(),
                                                         popularity.GetSize())});
            }
        }
    }
    // WritePlayers writes each player's club index, so the club at position i must have index i;
    // for example, a club with index 5 at position 3 stops the tool.
    for (size_t i = 0; i < clubs.size(); ++i)
        if (clubs[i].index != static_cast<int>(i)) toolio::Fail("the world table's clubs are not in index order");
    peoplegen::WriteGameData(gameDir, CPlayerList::kDatabaseFile,
                             [&](FILE* f) { playergen::WritePlayers(f, clubs, countries, names, popularity); });
    InstallPeopleTables(nullptr, nullptr, nullptr);
    return 0;
}
