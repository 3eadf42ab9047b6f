/*
 * Builds a small, known world for club and people tests. SetUp clears the game, reseeds the
 * generator and installs the world. It fills in one currency, three countries, two divisions, four
 * popularity bands and three stadiums, then installs the people tables over the world's popularity
 * list. TearDown undoes those installs. The helpers write club records to a file and read them
 * back, add players of a set ability, injure and heal them, and make users. PeopleWorld builds on
 * this with the popularity table read from its file and two clubs.
 */
#include "support/clubs_world.h"

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/gamefile.h"
#include "support/test_env.h"

namespace clubtest {

void ClubWorld::SetUp() {
    platform::SetInstallFolder(testenv::GameDir());
    paths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
    money = std::make_unique<CSkillMoneyValueList>(CSkillMoneyValueList::kFile);
    world.ClearGame();
    // After the new game's own draws (the users' training levels).
    platform::SeedRandom(7);
    SetWorldData(&world);
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, 1.0, 1));
    for (int i = 0; i < 3; ++i) {
        CountryRecord r;
        r.id = uint8_t(i);
        r.name = "Country " + std::to_string(i);
        // Only country 1 is followed.
        r.followLevel = i == 1 ? kFollowed : kNotFollowed;
        world.GetCountryList().Add(std::make_unique<CCountry>(r));
    }
    for (int d = 0; d < 2; ++d) {
        auto div = std::make_unique<CDivision>();
        div->SetName(d == 0 ? "First League" : "Premier Division");
        // Division d lies in country 1+d: First League in country 1, the followed one, and Premier
        // Division in country 2.
        div->SetCountry(uint8_t(1 + d));
        world.GetDivisionList().Add(std::move(div));
    }
    for (int i = 0; i < 4; ++i) {
        CPopularity p;
        p.m_BaseValue = 1000000.0;
        p.m_ManagerWageBase = 50000.0;
        p.m_ManagerWageSpread = 10000.0;
        p.m_YouthWage = 1.0;
        p.m_TicketPriceBase = 10.0;
        p.m_TicketPriceSpread = 5.0;
        // Band i divides its figures by i+1: band 0 has balance base 2,000,000 and crowd 20,000,
        // and band 3 has 500,000 and 5,000.
        p.m_BalanceBase = 2000000.0 / (i + 1);
        p.m_BalanceSpread = 100000.0;
        p.m_GeneralWagesBase = 10000.0;
        p.m_GeneralWagesSpread = 1000.0;
        p.m_BaseCount = 20000 / (i + 1);
        p.m_RunningCostBase = 5000.0;
        p.m_RunningCostSpread = 1000.0;
        p.m_SponsorshipBase = 10000.0;
        p.m_SponsorshipSpread = 1000.0;
        p.m_TelevisionBase = 10000.0;
        p.m_TelevisionSpread = 1000.0;
        p.m_MerchandisingRate = 100.0;
        p.m_CrowdBase = 20000 / (i + 1);
        p.m_AbilityBase.fill(1);
        p.m_BandA.fill(60);
        p.m_BandB.fill(39);
        world.GetPopularityList().Add(p);
    }
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_unique<CStadium>();
        s->name = "Ground " + std::to_string(i);
        // The capacities are 10000, 20000 and 30000.
        s->stands.totalCapacity = 10000 * (i + 1);
        world.GetStadiumList().Add(std::move(s));
    }
    // This comes last, so the tables point at the popularity list filled above. TearDown takes
    // them out again with nulls.
    InstallPeopleTables(paths.get(), money.get(), &world.GetPopularityList());
}

// Undoes SetUp: the tables, the folders and the game-file channel, then the world install.
void ClubWorld::TearDown() {
    InstallPeopleTables(nullptr, nullptr, nullptr);
    platform::ResetFolders();
    ResetGameFileChannel();
    SetWorldData(nullptr);
}

// Builds the record of a club in `division`. Its stadium index equals the division, its area code
// is 10+division, and its manager's country is 1+division, the country SetUp gave that division.
// "Harwick Albion" gets the second name "Har".
ClubFileRecord ClubWorld::Record(const std::string& name, int division, uint8_t popularity) {
    ClubFileRecord r;
    r.name = name;
    r.secondName = name.substr(0, 3);
    r.stadium = division;
    r.popularity = r.secondPopularity = popularity;
    r.areaCode = 10 + division;
    r.division = division;
    r.yearFounded = 1890;
    r.managerFlag = 50;
    r.manager.initial = std::string(1, 'J');  // not = "J": GCC 12 misreports it at -O3 (bug 105329)
    r.manager.surname = "Halloran";
    r.manager.country = uint8_t(1 + division);
    r.homeKit = {1, 2, 3, 4, 5, 6, 7, 8};
    r.awayKit = {3, 4, 5, 15, 14, 13, 12, 11};
    return r;
}

// Marks the club's manager as human and puts that manager's index into user slot `slot`.
void ClubWorld::MakeUser(CClub& club, int slot) {
    MakeHuman(club);
    world.GetUserList().GetAt(slot)->SetManagerIndex(club.GetManager());
}

// Counts every squad slot, across all real clubs, that holds `player`.
int ClubWorld::SlotsHolding(uint16_t player) {
    CClubList& clubs = world.GetClubList();
    int n = 0;
    for (int c = 0; c < clubs.GetRealCount(); ++c)
        for (int s = 0; s < kSquadSlots; ++s) n += clubs.GetAt(c)->GetPlayerId(s) == player;
    return n;
}

// Writes six clubs, "Club 0" to "Club 5", all in division 0, and reads them in. It appends the
// pairing bytes to the schedule, gives division 0 clubs 0 to 5, and sets it up on that schedule at
// calendar slot (10, 1).
CDivision& ClubWorld::SixClubLeague(const std::vector<uint8_t>& pairings) {
    std::vector<ClubFileRecord> records;
    for (int i = 0; i < 6; ++i) records.push_back(Record("Club " + std::to_string(i), 0));
    world.GetClubList().ReadFile(WriteClubs(records));
    for (uint8_t b : pairings) schedule.Add(b);
    CDivision& div = *world.GetDivision(0);
    div.SetClubRange(0, 6);
    div.SetUp(&schedule);
    div.SetCalendarSlot(10, 1);
    return div;
}

// Writes the records to Clubs.bin in the test folder and returns its path for ReadFile. A failed
// write marks the test failed but does not stop it.
std::string ClubWorld::WriteClubs(const std::vector<ClubFileRecord>& clubs) {
    const std::string path = (testenv::TestFolder() / "Clubs.bin").string();
    EXPECT_TRUE(WriteClubsFile(path, clubs));
    return path;
}

// The surname uses the list size before the add, so the first player in an empty list is
// "Player0". Every new player starts at ability 50.
uint16_t ClubWorld::AddPlayer(int position, double wage) {
    auto p = std::make_unique<CPlayer>();
    p->Football().SetPosition(position, false);
    p->Person().SetWeeklyWage(wage);
    p->Person().SetSurname("Player" + std::to_string(world.GetPlayerList().GetSize()));
    p->Person().SetAge(25);
    const uint16_t id = uint16_t(world.GetPlayerList().Add(std::move(p)));
    SetAbility(id, 50);
    return id;
}

// Sets all four skills to `ability` before recalculating, so the ability comes from those skills
// alone.
void ClubWorld::SetAbility(uint16_t id, int ability) {
    CSoccerPlayer& f = world.GetPlayer(id)->Football();
    f.m_Handling = f.m_Tackling = f.m_Passing = f.m_Shooting = uint8_t(ability);
    f.RecalculateAbility();
    // In the form of his ability: his match figures are his skills.
    f.m_Rating.Init(f.GetAbility());
}

// Creates an injury of severity 100 and stores its index on the player.
void ClubWorld::Injure(uint16_t id) {
    const int i = world.GetInjuryList().NewInjury();
    world.GetInjuryList().GetAt(i)->SetSeverity(100);
    world.GetPlayer(id)->m_Injury = i;
}

// Removes the player's injury entry only when he has one; either way he ends uninjured (-1).
void ClubWorld::Heal(uint16_t id) {
    CPlayer& p = *world.GetPlayer(id);
    if (p.m_Injury >= 0) world.GetInjuryList().Remove(p.m_Injury);
    p.m_Injury = -1;
}

void ClubWorld::MakeHuman(CClub& club) { world.GetManagerList().GetAt(club.GetManager())->m_IsHuman = 1; }

// Runs the base setup, then installs fresh career and money tables together with the popularity
// table read from its file in place of the world's list. It loads Harwick Albion into division 0
// and Port Ellis into division 1.
void PeopleWorld::SetUp() {
    ClubWorld::SetUp();
    platform::SetInstallFolder(testenv::GameDir());
    paths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
    money = std::make_unique<CSkillMoneyValueList>(CSkillMoneyValueList::kFile);
    table = std::make_unique<CPopularityList>(CPopularityList::kFile);
    InstallPeopleTables(paths.get(), money.get(), table.get());
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Port Ellis", 1)}));
}

// Clears the tables and folders, then runs the base TearDown, which clears them again and also
// resets the game file and the world.
void PeopleWorld::TearDown() {
    InstallPeopleTables(nullptr, nullptr, nullptr);
    platform::ResetFolders();
    ClubWorld::TearDown();
}

}  // namespace clubtest
