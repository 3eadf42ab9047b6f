/*
 * Owns the world's clubs, with the real ones first and two blank ones kept at the end. Reading
 * checks that each division's clubs form one block and that the file holds as many clubs as the
 * divisions need. The daily, weekly and save steps walk the real clubs only. SwapClubs keeps the
 * manager, clause, user, player and scout lists in step. Two indexes, built when first needed, map
 * a player to the clubs that name or link him. Note calls keep them current while built, and every
 * read, load or added club drops them.
 */
#include "soccerclasses/clubs/clublist.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/clubs/clubsdata.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/startupfile.h"
#include "soccerclasses/world/worlddata.h"

void InstallClubActivation() {
    // When a country's follow level changes, each real club of that country is deactivated, or
    // activated if it has no accounts yet.
    SetClubActivationHook([](CCountry& country, bool followed) {
        CWorldData* world = GetWorldData();
        if (!world) return;
        CClubList& clubs = world->GetClubList();
        for (int i = 0; i < clubs.GetRealCount(); ++i) {
            CClub* club = clubs.GetAt(i);
            if (club->GetCountryIndex() != country.GetId()) continue;
            if (followed && !club->GetAccounts()) club->ActivateCountry();
            if (!followed) club->DeactivateCountry();
        }
    });
}

void CClubList::ReadDataFile() { Read(OpenDataFile(kClubsFile), kClubsFile); }

void CClubList::ReadFile(const std::string& path) { Read(OpenStartupPath(path), path); }

void CClubList::Read(FILE* f, const std::string& name) {
    // A club record with its manager takes at least 58 bytes.
    const int32_t n = LoadCount(f, 58);
    // A bad count is refused before anything is allocated for it.
    if (GameFileDamaged()) RefuseDataFile(f, name, "club count");
    std::vector<std::unique_ptr<CClub>> list;
    // The two extra places are for the blank clubs appended after the loop.
    list.reserve(static_cast<size_t>(n) + 2);
    CWorldData* world = GetWorldData();
    int lastDivision = -1;
    std::vector<bool> divisionSeen(static_cast<size_t>(world->GetDivisionList().GetSize()), false);
    for (int32_t i = 0; i < n; ++i) {
        auto club = std::make_unique<CClub>();
        const std::string why = club->ReadFromFile(f, i);
        if (GameFileDamaged()) break;
        if (!why.empty()) RefuseDataFile(f, name, platform::StrPrintf("club %d: %s", i, why.c_str()));
        // A division's clubs stand in one block.
        const int d = club->GetDivisionIndex();
        // For example, divisions 0, 0, 1, 1, 0 are refused at the last club, because division 0
        // was already seen before division 1 began.
        if (d != lastDivision) {
            if (divisionSeen[static_cast<size_t>(d)]) RefuseDataFile(f, name, "a club outside its division's block");
            divisionSeen[static_cast<size_t>(d)] = true;
            lastDivision = d;
        }
        list.push_back(std::move(club));
    }
    // Every division's block is of clubs of this file: fewer (a zeroed file
    // reads as none) would be found missing only by a later file naming them.
    if (!GameFileDamaged())
        for (const auto& d : world->GetDivisionList())
            if (d->GetFirstClub() + d->GetClubCount() > n)
                RefuseDataFile(f, name, "fewer clubs than the divisions hold");
    // The old list is replaced only after every check has passed, so a refused file leaves the
    // previous clubs in place.
    CloseDataFile(f, name);
    InstallClubActivation();
    list.push_back(std::make_unique<CClub>());
    list.push_back(std::make_unique<CClub>());
    clubs_ = std::move(list);
    realCount_ = n;
    // The clubs are new objects, so both player indexes are dropped.
    DropPlayerIndexes();
    GetWorldData()->SetClubCount(n);
}

void CClubList::AddRealClub(std::unique_ptr<CClub> club) {
    // The size equals realCount_ only while the blanks are absent, as in a list never read.
    // Creating them first keeps them last after the insert.
    if (clubs_.size() == static_cast<size_t>(realCount_)) {
        clubs_.push_back(std::make_unique<CClub>());
        clubs_.push_back(std::make_unique<CClub>());
    }
    clubs_.insert(clubs_.begin() + realCount_, std::move(club));
    ++realCount_;
    DropPlayerIndexes();
    GetWorldData()->SetClubCount(realCount_);
}

void CClubList::Save(FILE* f) const {
    // No count is written, so Load relies on realCount_ from an earlier Read of the same club
    // data.
    for (int i = 0; i < realCount_; ++i) clubs_[static_cast<size_t>(i)]->Save(f);
}

void CClubList::Load(FILE* f) {
    // Reading stops at the first damage.
    for (int i = 0; i < realCount_ && !GameFileDamaged(); ++i) clubs_[static_cast<size_t>(i)]->Load(f);
    DropPlayerIndexes();
}

void CClubList::SaveSeasonGames(FILE* f) const {
    SaveInt32(f, realCount_);
    for (int i = 0; i < realCount_; ++i)
        SaveWord(f, static_cast<uint16_t>(clubs_[static_cast<size_t>(i)]->GetSeasonGames()));
}

void CClubList::LoadSeasonGames(FILE* f) {
    const int32_t n = LoadCount(f, 2);
    if (GameFileDamaged()) return;
    if (n != realCount_) {
        MarkGameFileDamaged("season games for another number of clubs");
        return;
    }
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        const uint16_t games = LoadWord(f);
        // A club plays once on a match day at most.
        if (games > CDivision::kSlots) MarkGameFileDamaged("more games in a season than match days");
        clubs_[static_cast<size_t>(i)]->SetSeasonGames(games);
    }
}

void CClubList::CountSeasonGamesInCompetitions() {
    for (int i = 0; i < realCount_; ++i) {
        CClub& club = *clubs_[static_cast<size_t>(i)];
        club.SetSeasonGames(club.CountSeasonGamesInCompetitions());
    }
}

void CClubList::StartMidweek() {
    // The receipts stay: the weekly accounts book both and then empty them.
    for (int i = 0; i < realCount_; ++i)
        if (CAccountsItemList* a = clubs_[static_cast<size_t>(i)]->GetAccounts()) a->ResetWeek();
}

void CClubList::ProcessDay() {
    const bool saturday = GetWorldData()->IsSaturday();
    // The day's appointment counter is reset before any club runs.
    CClub::DayAppointments() = 0;
    for (int i = 0; i < realCount_; ++i) {
        // Up to three clubs ahead of club i get RequestAhead with their distance. The farthest is
        // asked first, and clubs past the real ones are skipped.
        for (int ahead = 3; ahead >= 1; --ahead)
            if (i + ahead < realCount_) clubs_[static_cast<size_t>(i + ahead)]->RequestAhead(ahead);
        CClub* club = clubs_[static_cast<size_t>(i)].get();
        // A human manager's club speaks to him over his own desk.
        CUserDeskScope desk(*club);
        club->ProcessDay(saturday, club->IsCountryActive());
    }
}

CClub* CClubList::FindClubOfPlayer(uint16_t player) {
    for (int i = 0; i < realCount_; ++i)
        if (clubs_[static_cast<size_t>(i)]->FindSlotOfPlayer(player) >= 0) return clubs_[static_cast<size_t>(i)].get();
    return nullptr;
}

namespace {
// Where a club was last found, by a hash of its address; believed only when
// the list's slot still holds it, so no change of any list can mislead it.
// The addresses of clubs allocated one after another share their low bits,
// so they are mixed (Fibonacci hashing) into a table many times the world's
// 1,092 clubs, where few of them meet.
constexpr int kIndexHintBits = 14;
// The top 14 bits of the 64-bit product pick one of 16,384 entries, which all start at 0. Two
// clubs that land on the same entry simply overwrite each other's hint.
int32_t& IndexHint(const CClub* club) {
    static std::array<int32_t, size_t{1} << kIndexHintBits> hints{};
    const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(club)) * 0x9E3779B97F4A7C15ULL;
    return hints[static_cast<size_t>(mixed >> (64 - kIndexHintBits))];
}
}  // namespace

int CClubList::GetIndex(const CClub* club) const {
    int32_t& hint = IndexHint(club);
    // The hint is trusted only when that slot still holds this very club. A stale or shared hint
    // falls through to the full scan, which refreshes it; -1 means the club is in no slot.
    if (hint >= 0 && hint < GetSize() && club && clubs_[static_cast<size_t>(hint)].get() == club) return hint;
    for (int i = 0; i < GetSize(); ++i)
        if (clubs_[static_cast<size_t>(i)].get() == club) return hint = i;
    return -1;
}

int CClubList::FindByName(const std::string& name) const {
    // An empty name never matches, and the blank clubs are not searched.
    if (name.empty()) return 65535;
    for (int i = 0; i < realCount_; ++i)
        if (clubs_[static_cast<size_t>(i)]->GetName() == name) return i;
    return 65535;
}

void CClubList::SwapSlots(int a, int b) {
    // Only the pointers move. Unlike SwapClubs, no other list is updated.
    if (a == b || a < 0 || b < 0 || a >= GetSize() || b >= GetSize()) return;
    std::swap(clubs_[static_cast<size_t>(a)], clubs_[static_cast<size_t>(b)]);
}

void CClubList::SwapClubs(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= realCount_ || b >= realCount_) return;
    CClub& x = *clubs_[static_cast<size_t>(a)];
    CClub& y = *clubs_[static_cast<size_t>(b)];
    // The division and table position are read before the swap because they stay with the slot.
    const int32_t divisionA = x.GetDivisionIndex(), divisionB = y.GetDivisionIndex();
    const uint8_t positionA = x.LeagueRow().m_Position, positionB = y.LeagueRow().m_Position;
    std::swap(clubs_[static_cast<size_t>(a)], clubs_[static_cast<size_t>(b)]);
    CWorldData* world = GetWorldData();
    world->GetManagerList().SwapClubIndexes(a, b);
    world->GetContractClauseList().SwapClubIndexes(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
    world->GetUserList().SwapClubIndexes(a, b);
    // A borrowed man goes back to the club that lent him, wherever it stands.
    world->GetPlayerList().SwapLoanClubs(a, b);
    for (int club : {a, b})
        for (CScout& scout : clubs_[static_cast<size_t>(club)]->Scouts()) scout.SwapClubIndexes(a, b);
    // The division and the table position stay with the place.
    clubs_[static_cast<size_t>(a)]->SetDivisionIndex(divisionA);
    clubs_[static_cast<size_t>(a)]->LeagueRow().m_Position = positionA;
    clubs_[static_cast<size_t>(b)]->SetDivisionIndex(divisionB);
    clubs_[static_cast<size_t>(b)]->LeagueRow().m_Position = positionB;
}

void CClubList::SwapTablePositions(int a, int b) {
    std::swap(GetAt(a)->LeagueRow().m_Position, GetAt(b)->LeagueRow().m_Position);
}

void CClubList::SortByTable() {
    // An insertion sort over the whole vector, blank clubs included, so rows that rank equal keep
    // their order. Each position is then set to the club's list index.
    auto worse = [](CClub& x, CClub& y) {  // is x worse than y
        return y.LeagueRow().RanksAbove(x.LeagueRow());
    };
    for (size_t i = 1; i < clubs_.size(); ++i)
        for (size_t j = i; j > 0 && worse(*clubs_[j - 1], *clubs_[j]); --j) std::swap(clubs_[j - 1], clubs_[j]);
    for (size_t i = 0; i < clubs_.size(); ++i) clubs_[i]->LeagueRow().m_Position = static_cast<uint8_t>(i);
}

bool CClubList::ArrangeFriendly(int day, int home, int away) {
    CClub* a = GetAt(home);
    CClub* b = GetAt(away);
    // The day must fit the uint8 that AddFriendly stores.
    if (!a || !b || home == away || day < 0 || day > 255) return false;
    if (!a->IsFriendlyDayFree(day) || !b->IsFriendlyDayFree(day)) return false;
    // The home club records venue 0 and the away club venue 1, which GetFriendlyFixtureInfo reads
    // back.
    a->SetFriendly(a->GetFriendlySlot(day), static_cast<uint32_t>(away), 0);
    b->SetFriendly(b->GetFriendlySlot(day), static_cast<uint32_t>(home), 1);
    GetWorldData()->GetFriendlyMatchList().AddFriendly(static_cast<int16_t>(home), static_cast<int16_t>(away),
                                                       static_cast<uint8_t>(day));
    return true;
}

CClub* CClubList::FindClubOfEmployee(const CEmployee* employee) {
    if (!employee) return nullptr;
    // The blank clubs are searched too. FindIndex gives the staff size when the employee is not
    // found.
    for (auto& c : clubs_)
        if (c->Staff().FindIndex(employee) < c->Staff().GetSize()) return c.get();
    return nullptr;
}

CClub* CClubList::FindClubOfYouth(const CYouth* youth) {
    if (!youth) return nullptr;
    for (auto& c : clubs_)
        for (int i = 0; i < c->Youths().GetSize(); ++i)
            if (c->Youths().GetAt(i) == youth) return c.get();
    return nullptr;
}

void CClubList::ForgetPlayer(uint32_t player) {
    if (!linkedByBuilt_) {
        BuildIndex(linkedBy_, &CClub::ForEachLinkedPlayer);
        linkedByBuilt_ = true;
    }
    if (const auto it = linkedBy_.find(player); it != linkedBy_.end()) {
        // A club listed in vain only runs a search. Erasing the entry lets a later note start it
        // afresh.
        for (CClub* club : it->second) club->ForgetPlayerLinks(player);
        linkedBy_.erase(it);
    }
    if (!namedByBuilt_) BuildNamedPlayerIndex();
    const auto it = namedBy_.find(player);
    if (it == namedBy_.end()) return;
    for (CClub* club : it->second) club->ForgetPlayerInLists(player);
    namedBy_.erase(it);
}

void CClubList::Note(PlayerIndex& index, int32_t player, CClub* club) const {
    // A club of no list is nobody's.
    if (player < 0 || !club || GetIndex(club) < 0) return;
    std::vector<CClub*>& clubs = index[static_cast<uint32_t>(player)];
    // A linear search stops one club being listed twice for the same player.
    if (std::find(clubs.begin(), clubs.end(), club) == clubs.end()) clubs.push_back(club);
}

void CClubList::NoteNamedPlayer(int32_t player, CClub* club) {
    // Unbuilt, the next build finds him.
    if (namedByBuilt_) Note(namedBy_, player, club);
}

void CClubList::NoteLinkedPlayer(int32_t player, CClub* club) {
    if (linkedByBuilt_) Note(linkedBy_, player, club);
}

std::vector<const CClub*> CClubList::ClubsNamingPlayer(uint32_t player) {
    if (!namedByBuilt_) BuildNamedPlayerIndex();
    const auto it = namedBy_.find(player);
    if (it == namedBy_.end()) return {};
    return {it->second.begin(), it->second.end()};
}

void CClubList::BuildIndex(PlayerIndex& index, ClubVisitor visitor) const {
    index.clear();
    for (const auto& club : clubs_)
        (club.get()->*visitor)([&](uint32_t player) {
            std::vector<CClub*>& clubs = index[player];
            // One club's visits come in a row, so checking the last entry is enough. For example,
            // a player named in both of club 7's logs is listed once as [7].
            if (clubs.empty() || clubs.back() != club.get()) clubs.push_back(club.get());
        });
}

void CClubList::BuildNamedPlayerIndex() {
    BuildIndex(namedBy_, &CClub::ForEachNamedPlayer);
    namedByBuilt_ = true;
}
