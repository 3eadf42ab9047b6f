// Reading the world's players from "Data\\players.bin" at a new game. The
// file is checked as it is read: a record that would land outside the list,
// a club whose records are split, a squad too big or too small, or a field
// out of range makes the whole file damaged.
#include <set>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Marks the game file damaged with the reason and returns false, so a check can fail in one
// statement; the read loop stops on GameFileDamaged.
bool Refuse(const char* why) {
    MarkGameFileDamaged(why);
    return false;
}

// Passes over a record that is not kept: 2 bytes, a length-prefixed text, then 35 bytes. A
// negative or too long length marks the file damaged instead, which ends the loop.
void SkipRecordRest(FILE* f) {
    SkipGameFile(nullptr, 2, f);
    const int32_t n = LoadInt32(f);
    if (n < 0 || n > CExtString::kMaxLength) {
        MarkGameFileDamaged("a text field out of range");
        return;
    }
    SkipGameFile(nullptr, static_cast<size_t>(n), f);
    SkipGameFile(nullptr, 35, f);
}

}  // namespace

// Record i always goes to slot i and squad id i, so the list is emptied and sized first; 20 clubs
// give (20 x 3 + 9) x 10 = 690 slots.
bool CPlayerList::ReadDatabase(FILE* f, int clubCount) {
    CWorldData* world = GetWorldData();
    CClubList& clubs = world->GetClubList();
    const int slots = DatabaseSlots(clubCount);
    DeleteAll();
    SetSize(slots);

    const int32_t count = LoadCount(f, 5);
    // Checked before any record is read, since record i is put at slot i and could not land beyond
    // the list.
    if (count > slots) return Refuse("more players than the list has slots");

    int previous = -1;
    bool previousSkipped = false;
    int loaded = 0;  // players given to the current club
    std::set<int> seen;
    // Closes the club just left: a club whose records were read must have given at least 16 men; a
    // skipped club is not held to it.
    auto closeClub = [&]() {
        if (previous >= 0 && !previousSkipped && loaded < kMinClubPlayersInFile) return Refuse("a club with fewer than 16 players");
        return true;
    };

    for (int i = 0; i < count && !GameFileDamaged(); ++i) {
        LoadByte(f);
        const int32_t clubIndex = LoadInt32(f);
        // A record of a club outside the first clubCount is skipped whole, leaving slot i empty,
        // and the current club stays open.
        if (clubIndex < 0 || clubIndex >= clubCount) {
            SkipRecordRest(f);
            continue;
        }
        if (clubIndex != previous) {
            if (!closeClub()) break;
            // An index seen before means that club's records are not together.
            if (!seen.insert(clubIndex).second) {
                Refuse("a club's players are not together");
            break;
        }
            CClub* club = clubs.GetAt(clubIndex);
            if (!club) {
                Refuse("a player of a club that does not exist");
            break;
        }
            const CCountry* country = club->GetCountry();
            previous = clubIndex;
            // A club with no country, or whose country's follow level is above 1, has all its
            // records skipped.
            previousSkipped = !country || country->GetFollowLevel() > 1;
            loaded = 0;
        }
        if (previousSkipped) {
            SkipRecordRest(f);
            continue;
        }
        auto player = std::make_unique<CPlayer>();
        player->ReadDatabase(f);
        if (GameFileDamaged()) break;
        const CPerson& person = player->m_Person;
        if (person.GetAge() < CPerson::kMinimumAge) {
                Refuse("a player younger than 16");
            break;
        }
        if (player->m_Football.GetPosition() > CSoccerPlayer::kAttacker) {
                Refuse("a position above 3");
            break;
        }
        if (!world->GetCountry(person.GetCountry())) {
                Refuse("a player of a country that does not exist");
            break;
        }
        if (player->m_Football.m_CareerPath >= CareerPathTable().GetSize())
            {
                Refuse("a career path that does not exist");
            break;
        }
        if (person.GetSurname().empty()) {
                Refuse("a player without a surname");
            break;
        }

        CClub* club = clubs.GetAt(clubIndex);
        const MoneyScale money = MoneyScaleOf(club->GetCountry());
        // The wage is not taken from the record: it is his wage demand for his age, in the money
        // scale of his club's country.
        player->m_Person.SetWeeklyWage(player->m_Football.GetWageDemand(person.GetAge(), money));
        if (player->m_Person.GetWeeklyWage() <= 0) {
                Refuse("a player whose wage comes to nothing");
            break;
        }
        // When Random(150) gives 2, a man of 24 or more starts with no contract years, which by
        // IsFreeAgent makes him a free agent.
        if (Random(150) == 2 && player->m_Person.GetAge() >= 24) player->m_Person.SetContractYears(0);

        // A false answer means the squad has no room left; the id is added before the player is
        // put in the list.
        if (!club->AddPlayerToSquad(static_cast<uint16_t>(i))) {
                Refuse("a club with more than 30 players");
            break;
        }
        Put(i, std::move(player));
        ++loaded;
    }
    // The last club is closed here, because no later change of club index does it.
    if (!GameFileDamaged()) closeClub();
    // Any refusal undoes the whole read, so no squad keeps an id of a player the list has deleted.
    if (GameFileDamaged()) {
        // Nothing of a refused file stays in the squads.
        for (int c = 0; c < clubCount; ++c)
            if (CClub* club = clubs.GetAt(c))
                for (int s = 0; s < kSquadSlots; ++s) club->SetPlayerId(s, kEmptySlot);
        DeleteAll();
        return false;
    }
    return true;
}

void CPlayerList::LoadDatabase(int clubCount) {
    FILE* f = OpenDataFile(kDatabaseFile);
    // The file is closed whatever the read's outcome.
    ReadDatabase(f, clubCount);
    CloseDataFile(f, kDatabaseFile);
}
