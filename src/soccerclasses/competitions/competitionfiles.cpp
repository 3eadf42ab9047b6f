/*
 * Fills a new game's world from the competitions' start-up files. Divisions and referees are read
 * by their own lists and then registered with their countries by position. Play-offs, shields and
 * federation cups are each read record by record into emptied lists, with non-league clubs made in
 * the world through a callback. Each of these readers stops on a damaged game file and refuses a
 * record that fails a check. Cups are appended to their countries, take their file position as
 * picture number and hand last season's results to the country. NumberCompetitionPictures numbers
 * the rest after the cups, so it runs after all the readers.
 */
#include "soccerclasses/competitions/competitionfiles.h"

#include <algorithm>
#include <string>

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/startupfile.h"
#include "soccerclasses/world/worlddata.h"

void ReadDivisionsIntoWorld(CWorldData& world) {
    CDivisionList& divisions = world.GetDivisionList();
    // A new game reads the divisions before the clubs; the clubs' reader then
    // checks their divisions. Until then the limit is the most clubs a world
    // can hold (a player index must stay below 65535).
    int clubs = world.GetClubList().GetRealCount();
    // The third limit is 0 when the world has no division strength list.
    CDivisionList::Limits limits{clubs > 0 ? clubs : kMaxWorldClubs, world.GetCountryList().GetSize(),
                                 world.GetDivisionStrengthList() ? world.GetDivisionStrengthList()->GetSize() : 0};
    // ReadFile gets a callback that returns the world's schedule for a given number.
    divisions.ReadFile(CDivisionList::kFileName, limits, [&](int n) { return world.GetSchedule(n); });
    // A division's country learns it by its position in the list, and also learns each play-off it
    // names. Both 0 and -1 mean no play-off, and a play-off id is kept as a byte.
    for (int i = 0; i < divisions.GetSize(); ++i) {
        CDivision* d = divisions.GetAt(i);
        CCountry* c = world.GetCountry(d->GetCountry());
        c->AddDivision(static_cast<uint32_t>(i));
        for (int32_t id : {d->m_PromotionPlayOff, d->m_RelegationPlayOff})
            if (id != 0 && id != -1) c->AddPlayOff(static_cast<uint8_t>(id));
    }
}

// A referee is registered only when both its division and that division's country resolve. Any
// other referee stays in the list but belongs to no country.
void ReadRefereesIntoWorld(CWorldData& world) {
    world.GetRefereeList().ReadFile(CSoccerRefereeList::kFileName, world.GetDivisionList(),
                                    world.GetCountryList().GetSize());
    // Each country keeps its own referees, for its rotation and its lists.
    for (int i = 0; i < world.GetRefereeList().GetSize(); ++i)
        if (const CDivision* d = world.GetDivision(world.GetRefereeList().GetAt(i)->GetDivision()))
            if (CCountry* c = world.GetCountry(d->GetCountry())) c->AddReferee(static_cast<uint32_t>(i));
}

namespace {

// The smallest cup definition: a name's length, no non-league clubs, the
// previous results, venues, five bytes, two int32 and the round count.
constexpr size_t kMinCupDefinitionBytes = 4 + 1 + 16 + 32 + 5 + 8 + 1;

// Pairs the stadium count with a capacity lookup that gives 0 for an index with no stadium. The
// lookup holds the world's stadium list by reference, so the limits are good only while that list
// lives.
CCup::Limits CupLimits(CWorldData& world) {
    const CStadiumList& stadiums = world.GetStadiumList();
    return {stadiums.GetSize(), [&stadiums](int i) {
                const CStadium* s = stadiums.GetAt(i);
                return s ? s->GetCapacity() : 0;
            }};
}

// The clubs read so far bound a club index; before the clubs, the most a
// world can hold.
int ClubLimit(CWorldData& world) {
    const int n = world.GetClubList().GetRealCount();
    return n > 0 ? n : kMaxWorldClubs;
}

// Makes the callback that turns a cup's non-league record into a world club for the given country,
// copying the record's kit bytes into both kits. The cup keeps the number that AddNonLeagueClub
// returns. World and country are captured by reference and must outlive the callback.
std::function<int(const CupNonLeagueRecord&)> NonLeagueAdder(CWorldData& world, const CCountry& country) {
    return [&world, &country](const CupNonLeagueRecord& r) {
        CKits home, away;
        home.bytes = r.homeKit;
        away.bytes = r.awayKit;
        return world.AddNonLeagueClub(r.name, r.stadium, country, home, away);
    };
}

}  // namespace

void ReadPlayOffsIntoWorld(CWorldData& world) {
    FILE* f = OpenDataFile(kPlayOffsFile);
    // The per-record size given to LoadCount is 4 + 67 = 71 bytes: four more than the smallest cup
    // definition.
    const int32_t n = LoadCount(f, 4 + kMinCupDefinitionBytes);
    CPlayOffList& playOffs = world.GetPlayOffList();
    // The list is emptied first, so reading again replaces the play-offs rather than adding to
    // them.
    playOffs.RemoveAll();
    const CCup::Limits limits = CupLimits(world);
    const int countries = world.GetCountryList().GetSize();
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto p = std::make_unique<CPlayOff>();
        // The callback looks up the country from p->m_CountryIndex only when it is called, so that
        // index must already be read by then. With no such country it returns -1 and makes no
        // club.
        const char* why = p->ReadRecord(f, countries, limits, [&](const CupNonLeagueRecord& r) {
            const CCountry* c = world.GetCountry(p->m_CountryIndex);
            return c ? NonLeagueAdder(world, *c)(r) : -1;
        });
        // A damaged file ends the loop before the checks and before the record is added.
        if (GameFileDamaged()) break;
        // Each check runs only while no earlier reason was found, so the message names the first
        // failure, e.g. "play-off 3: a play-off id given twice".
        if (!why && p->GetRoundCount() == 0) why = "a play-off without rounds";
        if (!why && playOffs.FindById(p->m_Id)) why = "a play-off id given twice";
        if (why) RefuseDataFile(f, kPlayOffsFile, "play-off " + std::to_string(i) + ": " + why);
        playOffs.Add(std::move(p));
    }
    CloseDataFile(f, kPlayOffsFile);
}

void ReadShieldsIntoWorld(CWorldData& world) {
    FILE* f = OpenDataFile(kShieldsFile);
    // A shield record is at least 4 + 8 + 1 + 67 = 80 bytes.
    const int32_t n = LoadCount(f, 4 + 8 + 1 + kMinCupDefinitionBytes);
    CCharityShieldList& shields = world.GetCharityShieldList();
    shields.RemoveAll();
    const CCup::Limits limits = CupLimits(world);
    const int countries = world.GetCountryList().GetSize();
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto s = std::make_unique<CCharityShield>();
        // ClubLimit is asked for each record, so the clubs a shield may name are bounded by those
        // read so far.
        const char* why = s->ReadRecord(f, countries, ClubLimit(world), limits, [&](const CupNonLeagueRecord& r) {
            const CCountry* c = world.GetCountry(s->m_CountryIndex);
            return c ? NonLeagueAdder(world, *c)(r) : -1;
        });
        if (GameFileDamaged()) break;
        // Shields are keyed by m_Index, so a second record with the same index is refused.
        if (!why && shields.GetByIndex(s->m_Index)) why = "a shield index given twice";
        if (why) RefuseDataFile(f, kShieldsFile, "shield " + std::to_string(i) + ": " + why);
        shields.Add(std::move(s));
    }
    CloseDataFile(f, kShieldsFile);
}

void ReadFederationCupsIntoWorld(CWorldData& world) {
    FILE* f = OpenDataFile(kFederationCupsFile);
    const int32_t n = LoadCount(f, 1 + 4 + 2 + 12 + 8 + kMinCupDefinitionBytes);
    CFederationCupList& cups = world.GetFederationCupList();
    cups.RemoveAll();
    // Federations drop their cup numbers too, since these are positions in the list being rebuilt.
    for (const auto& fed : world.GetFederationList()) fed->RemoveCups();
    const CCup::Limits limits = CupLimits(world);
    const int federations = world.GetFederationList().GetSize();
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto cup = std::make_unique<CFederationCup>();
        // A federation cup is between league clubs only.
        const char* why = cup->ReadRecord(f, federations, ClubLimit(world), limits,
                                          [](const CupNonLeagueRecord&) { return -1; });
        if (GameFileDamaged()) break;
        // The callback makes no world club and gives -1; any cup that still lists a non-league
        // club is refused here.
        if (!why && !cup->m_NonLeagueClubs.IsEmpty()) why = "a federation cup with non-league clubs";
        if (why) RefuseDataFile(f, kFederationCupsFile, "federation cup " + std::to_string(i) + ": " + why);
        // cups.GetSize() is taken before Add, so it is the new cup's position in the list; the
        // federation keeps it as a byte.
        world.GetFederation(cup->m_Federation)->AddCup(static_cast<uint8_t>(cups.GetSize()));
        cups.Add(std::move(cup));
    }
    CloseDataFile(f, kFederationCupsFile);
}

// Numbering starts one past the highest cup picture in any country, or at 0 with no cups. For
// example, cups numbered 0 to 11 and two shields give the shields 12 and 13, and the first
// play-off 14. Each number is kept in a byte.
void NumberCompetitionPictures(CWorldData& world) {
    int next = 0;
    for (const auto& c : world.GetCountryList())
        for (const auto& cup : c->GetCups()) next = std::max(next, cup->m_PictureNumber + 1);
    for (const auto& s : world.GetCharityShieldList()) s->m_PictureNumber = static_cast<uint8_t>(next++);
    for (const auto& p : world.GetPlayOffList()) p->m_PictureNumber = static_cast<uint8_t>(next++);
    for (const auto& c : world.GetFederationCupList()) c->m_PictureNumber = static_cast<uint8_t>(next++);
}

void ReadCupsIntoWorld(CWorldData& world) {
    FILE* f = OpenDataFile(kCupsFile);
    // Each record starts with its country's byte, so the minimum is 1 + 67 = 68 bytes. Unlike the
    // other readers, this one empties no list.
    int32_t n = LoadCount(f, 1 + kMinCupDefinitionBytes);
    const CCup::Limits limits = CupLimits(world);
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        int country = LoadByte(f);
        if (GameFileDamaged()) break;
        CCountry* c = world.GetCountry(country);
        if (!c) RefuseDataFile(f, kCupsFile, "cup " + std::to_string(i) + ": no such country");
        const char* why = c->AddCupFromFile(f, limits, NonLeagueAdder(world, *c));
        if (GameFileDamaged()) break;
        if (why) RefuseDataFile(f, kCupsFile, "cup " + std::to_string(i) + ": " + why);
        // AddCupFromFile appends, so the country's last cup is the one just read. Its picture
        // number is its position in the whole file, not within its country.
        CCup* cup = c->GetCups().GetAt(c->GetCups().GetSize() - 1);
        cup->m_PictureNumber = static_cast<uint8_t>(i);
        StoreLastSeasonCupResults(*c, c->GetCups().GetSize() - 1, cup->m_PreviousResults);
    }
    CloseDataFile(f, kCupsFile);
}

// Position 0 fills the main cup's two finalists and two qualifiers from all four results, while
// positions 1 and 3 use only the first two. A country's third cup (position 2), and any cup after
// the fourth, stores nothing.
void StoreLastSeasonCupResults(CCountry& c, int cupPosition, const std::array<int32_t, 4>& r) {
    switch (cupPosition) {
        case 0:
            c.SetCupFinalistA(r[0]);
            c.SetCupFinalistB(r[1]);
            c.SetCupQualifier(0, r[2]);
            c.SetCupQualifier(1, r[3]);
            break;
        case 1:
            c.SetSecondCupFinalistA(r[0]);
            c.SetSecondCupFinalistB(r[1]);
            break;
        case 3:  // the fourth cup's finalists
            c.SetCupPairFirst(r[0]);
            c.SetCupPairSecond(r[1]);
            break;
        default:
            break;
    }
}
