// Writes "Data\\Stadiums.bin", "Data\\Plans.bin" and "Data\\Clubs.bin" from
// the world table, sized by the popularity table the people tool wrote.
#include <filesystem>

#include "../common/toolio.h"
#include "clubgen.h"
#include "people/playergen.h"
#include "platform/files.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/people/popularity.h"
#include "worldtable/worldtable.h"

namespace {

// Maps a game path into the game directory and creates its parent folders first, so the file write
// that follows has a directory to land in.
std::string Target(const std::filesystem::path& gameDir, const char* gamePath) {
    auto path = platform::MapPath(gameDir, gamePath);
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) toolio::Fail("usage: make_clubs <assets dir> <game dir>");
    const worldtable::World world = worldtable::Load(argv[1]);
    const std::filesystem::path gameDir = argv[2];

    CPopularityList popularity;
    std::string why;
    // The popularity table must already be in the game directory; a failed load stops the tool
    // with the reason LoadFile gives.
    if (!popularity.LoadFile(platform::MapPath(gameDir, CPopularityList::kFile).string(), &why))
        toolio::Fail("make_clubs needs the popularity table: " + why);

    const playergen::Names names = playergen::LoadNames(argv[1]);
    std::vector<clubgen::CountryPlaces> countries;
    for (const auto& c : world.countries) {
        // Only countries with a league become blocks of Clubs.bin, in table order.
        if (!c.HasLeague()) continue;
        clubgen::CountryPlaces cp;
        cp.id = c.id;
        // A country with no name region keeps an empty surname list, which Generate fills from the
        // naming manner.
        if (const playergen::NameRegion* region = names.For(c.id)) cp.surnames = region->surnames;
        cp.name = c.name;
        cp.strength = c.divisions.front().strength;
        int tier = 0;
        for (const auto& d : c.divisions) {
            clubgen::DivisionPlaces dp;
            dp.index = d.index;
            dp.tier = tier++;
            for (const auto& club : d.clubs) {
                clubgen::ClubPlace place;
                place.name = club.name;
                auto town = club.fields.find("town");
                // Without a "town" field, the town is the club's name with the words clubs add
                // stripped off.
                place.town = town != club.fields.end() ? town->second : clubgen::TownOfClubName(club.name);
                auto area = club.fields.find("area");
                // Without an "area" field, area stays -1; a value that is not a number makes
                // std::stoi throw.
                if (area != club.fields.end()) place.area = std::stoi(area->second);
                dp.clubs.push_back(std::move(place));
            }
            cp.divisions.push_back(std::move(dp));
        }
        countries.push_back(std::move(cp));
    }

    const clubgen::Output out = clubgen::Generate(countries, popularity);
    // Each club place should yield one club record, so any other count stops the tool before
    // anything is written.
    if (static_cast<int>(out.clubs.size()) != world.ClubCount()) toolio::Fail("club count differs from the world table");
    // The || chain stops at the first failed write, leaving the later files unwritten.
    if (!WriteStadiumsFile(Target(gameDir, kStadiumsFile), out.stadiums) ||
        !WritePlansFile(Target(gameDir, kPlansFile), out.plans) ||
        !WriteClubsFile(Target(gameDir, kClubsFile), out.clubs))
        toolio::Fail("cannot write the club files");
    return 0;
}
