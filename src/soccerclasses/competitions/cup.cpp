/*
 * Describes cup rounds and cups: how each round kind is played, and the string ids of round names.
 * It reads and writes round and cup definitions in the start-up data format, and saves and loads
 * them in the game file. A cup's definition is read header first, then its non-league clubs
 * through a caller's callback, then the thirteen definition bytes of each round. The game file
 * uses a separate layout, so Save and Load must change together. A round's kind byte selects a row
 * of kRoundKinds and is clamped to the last row wherever it is read. List-filling helpers find
 * rounds by match or replay slot and leave placeholder rounds out of the round lists shown.
 */
#include "soccerclasses/competitions/cup.h"

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/worlddata.h"

#include <algorithm>
#include <array>

namespace {

using enum CupPlayWay;
using enum CupLevelResult;
using enum CupGroupStage;

// These build rows of the kind table. In NeedsExtraTime, the levels kStands, kReplay and
// kNeutralReplay never call for extra time. Any other level, such as kExtraTime here or the
// aggregates of SecondLeg, does when the tie is level.
constexpr CupRoundKind Replayed(CupLevelResult level) {
    return {true, false, false, kNoGroups, false, false, kSingle, level};
}
constexpr CupRoundKind Decided(bool neutral = false) {
    return {true, false, neutral, kNoGroups, false, false, kDecided, kExtraTime};
}
constexpr CupRoundKind FirstLeg() { return {true, false, false, kNoGroups, true, false, kSingle, kStands}; }
// The awayGoals flag picks kAggregateAwayGoals over kAggregate, and the same flag switches on the
// away-goals comparison in NeedsExtraTime.
constexpr CupRoundKind SecondLeg(bool awayGoals) {
    return {false, true, false, kNoGroups, false, awayGoals, kSecondLeg, awayGoals ? kAggregateAwayGoals : kAggregate};
}
constexpr CupRoundKind Group(CupGroupStage stage) { return {true, false, false, stage, false, false, kSingle, kStands}; }
constexpr CupRoundKind NeutralReplayed() { return {true, false, true, kNoGroups, false, false, kSingle, kNeutralReplay}; }
constexpr CupRoundKind Placeholder() { return {true, false, false, kNoGroups, false, false, kNotPlayed, kStands}; }

// Indexed by a round's kind byte. Kinds that share a row are played the same way.
constexpr std::array kRoundKinds{
    Replayed(kReplay),         //  0
    Decided(),                 //  1
    Replayed(kReplayDecided),  //  2
    Decided(),                 //  3
    FirstLeg(),                //  4
    SecondLeg(false),          //  5
    SecondLeg(false),          //  6
    FirstLeg(),                //  7
    SecondLeg(true),           //  8
    SecondLeg(true),           //  9
    Group(kFirst),             // 10
    NeutralReplayed(),         // 11
    Group(kSecondPhase),       // 12
    Replayed(kReplay),         // 13
    Decided(),                 // 14
    Replayed(kReplay),         // 15
    Decided(),                 // 16
    FirstLeg(),                // 17
    SecondLeg(false),          // 18
    SecondLeg(false),          // 19
    FirstLeg(),                // 20
    SecondLeg(true),           // 21
    SecondLeg(true),           // 22
    NeutralReplayed(),         // 23
    Decided(true),             // 24
    Placeholder(),             // 25
    FirstLeg(),                // 26, seeds the draw after a group round
    FirstLeg(),                // 27, the same
    Decided(),                 // 28, the same
    Decided(),                 // 29, the same
    Group(kSeeded),            // 30
    Group(kLast),              // 31
};
// Keeps the table at one row per kind and the placeholder row unplayed.
static_assert(kRoundKinds.size() == CCupRound::kMaxKind + 1, "one row per round kind");
static_assert(kRoundKinds[CCupRound::kPlaceholderKind].play == CupPlayWay::kNotPlayed);

}  // namespace

// Clamps, so any kind byte above kMaxKind reads the last row rather than past the table.
const CupRoundKind& CCupRound::Kind(uint8_t kind) { return kRoundKinds[std::min<size_t>(kind, kMaxKind)]; }

// Turns a file's round name index into a full and a short string id. Index 0 gives 0 for both, and
// 1 to 4 share short id 178. block() numbers full ids one after another and gives each run of four
// the run's first id as short name. For example, index 10 gives full 183 + 5 = 188 and short 183 +
// 4 = 187. Indexes above 119 are unknown.
bool CCupRound::NameIdsOfIndex(int i, uint32_t& full, uint32_t& shortId) {
    auto block = [&](int first, uint32_t base) {
        full = base + static_cast<uint32_t>(i - first);
        shortId = base + 4 * static_cast<uint32_t>((i - first) / 4);
    };
    if (i == 0) full = shortId = 0;
    else if (i <= 4) {
        static const uint32_t kQualifying[4] = {178, 180, 181, 182};
        full = kQualifying[i - 1];
        shortId = 178;
    } else if (i <= 48) block(5, 183);
    else if (i <= 51) full = 227 + static_cast<uint32_t>(i - 49), shortId = 246;
    else if (i <= 67) block(52, 230);
    else if (i <= 71) block(68, 724);
    else if (i <= 79) block(72, 736);
    else if (i <= 95) block(80, 749);
    else if (i <= 107) block(96, 34275);
    else if (i <= 113) full = 34410 + static_cast<uint32_t>(i - 108), shortId = 34513;
    else if (i <= 119) full = 34416 + static_cast<uint32_t>(i - 114), shortId = 34514;
    else return false;
    return true;
}

// Gives the replay's string id for a round's full name id, or 0 when it has none. In the block
// from 183, the first and fourth id of each run of four map to the run's second id. For example,
// 190 lies in the run starting at 187 and maps to 188.
uint32_t CCupRound::ReplayNameId(uint32_t id) {
    if (id == 178 || id == 182) return 180;
    if (id >= 183 && id <= 226) {
        uint32_t stage = 183 + (id - 183) / 4 * 4;
        return id == stage || id == stage + 3 ? stage + 1 : 0;
    }
    if (id == 230 || id == 232 || id == 233) return 231;
    if (id == 234 || id == 236 || id == 237) return 235;
    return 0;
}

// Reads the thirteen bytes of a start-up round definition in the order WriteDefinition writes
// them; here the draw slot precedes the match slot, the reverse of Save and Load. Only the ids
// derived from the name index are kept. It returns a reason as text, or null when the round is
// accepted.
const char* CCupRound::ReadDefinition(FILE* f) {
    uint8_t nameIndex = LoadByte(f);
    m_Entrants = LoadByte(f);
    m_Kind = LoadByte(f);
    m_Groups = LoadByte(f);
    m_GroupSize = LoadByte(f);
    m_Legs = LoadByte(f);
    m_Reserved = LoadByte(f);
    m_DrawSlot = LoadByte(f);
    m_MatchSlot = LoadByte(f);
    m_ReplaySlot = LoadByte(f);
    for (auto& b : m_Reserved3) b = LoadByte(f);
    // The definition carries no non-league entrant count, so it starts at zero.
    m_NonLeagueEntrants = 0;
    // Every build takes a kind beyond the table as the last kind.
    if (m_Kind > kMaxKind) m_Kind = kMaxKind;
    if (!NameIdsOfIndex(nameIndex, m_FullNameId, m_ShortNameId)) return "an unknown round name";
    if (m_Entrants > kMaxEntrants) return "200 or more entrants";
    // Slots run from 0 to 105, and the replay slot may also be kNoReplay.
    if (m_MatchSlot >= 106 || m_DrawSlot >= 106 || (m_ReplaySlot >= 106 && m_ReplaySlot != kNoReplay))
        return "a round day outside the season";
    return nullptr;
}

// The caller supplies the name index, since the round keeps only the ids derived from it.
void CCupRound::WriteDefinition(FILE* f, uint8_t nameIndex) const {
    for (uint8_t b : {nameIndex, m_Entrants, m_Kind, m_Groups, m_GroupSize, m_Legs, m_Reserved, m_DrawSlot,
                      m_MatchSlot, m_ReplaySlot, m_Reserved3[0], m_Reserved3[1], m_Reserved3[2]})
        SaveByte(f, b);
}

// Game-file layout: both ids as uint32, then thirteen bytes including the non-league entrants,
// with the match slot before the draw slot, then ties and replays. Load reads the same order.
void CCupRound::Save(FILE* f) const {
    SaveUInt32(f, m_FullNameId);
    SaveUInt32(f, m_ShortNameId);
    for (uint8_t b : {m_Entrants, m_Kind, m_NonLeagueEntrants, m_Groups, m_GroupSize, m_Legs, m_Reserved,
                      m_MatchSlot, m_DrawSlot, m_ReplaySlot, m_Reserved3[0], m_Reserved3[1], m_Reserved3[2]})
        SaveByte(f, b);
    m_Ties.Save(f);
    m_Replays.Save(f);
}

void CCupRound::Load(FILE* f) {
    m_FullNameId = LoadUInt32(f);
    m_ShortNameId = LoadUInt32(f);
    for (uint8_t* b : {&m_Entrants, &m_Kind, &m_NonLeagueEntrants, &m_Groups, &m_GroupSize, &m_Legs, &m_Reserved,
                       &m_MatchSlot, &m_DrawSlot, &m_ReplaySlot, &m_Reserved3[0], &m_Reserved3[1], &m_Reserved3[2]})
        *b = LoadByte(f);
    // As in ReadDefinition, a stored kind beyond the table is clamped.
    if (m_Kind > kMaxKind) m_Kind = kMaxKind;
    m_Ties.Load(f);
    m_Replays.Load(f);
}

int CCupRoundList::CountReplayRounds() const {
    int n = 0;
    // A bool adds 0 or 1. Only rounds that have a replay slot and hold at least one replay count.
    for (const auto& r : *this) n += r->HasReplaySlot() && r->m_Replays.GetSize() > 0;
    return n;
}

CCupRound* CCupRoundList::GetFirstGroupRound() const {
    for (const auto& r : *this)
        if (CCupRound::IsGroupKind(r->m_Kind)) return r.get();
    return nullptr;
}

void CCupRoundList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& r : *this) r->Save(f);
}

// Each saved round takes at least 8 + 13 + 8 bytes, and a count above kMaxRounds marks the file
// damaged and empties the list. Existing round objects are kept and reloaded, extras are dropped
// and missing ones added, so the list ends with exactly n rounds.
void CCupRoundList::Load(FILE* f) {
    int32_t n = LoadCount(f, 8 + 13 + 8);
    if (n > CCup::kMaxRounds) {
        MarkGameFileDamaged("cup rounds");
        n = 0;
    }
    while (GetSize() > n) RemoveAt(GetSize() - 1);
    while (GetSize() < n) Add(std::make_unique<CCupRound>());
    for (const auto& r : *this) r->Load(f);
}

// Reads the name, the stadium index, then both kits' bytes; Write keeps the same order.
void CupNonLeagueRecord::Read(FILE* f) {
    name.Load(f);
    stadium = LoadInt32(f);
    ReadGameFile(homeKit.data(), homeKit.size(), f);
    ReadGameFile(awayKit.data(), awayKit.size(), f);
}

void CupNonLeagueRecord::Write(FILE* f) const {
    name.Save(f);
    SaveInt32(f, stadium);
    WriteGameFile(homeKit.data(), 1, homeKit.size(), f);
    WriteGameFile(awayKit.data(), 1, awayKit.size(), f);
}

// Returns null both on success and when the game file was damaged partway through. Callers
// therefore check GameFileDamaged before the returned reason, as the competition readers do.
const char* CCup::ReadDefinition(FILE* f, int countryIndex, const Limits& limits,
                                 const std::function<int(const CupNonLeagueRecord&)>& addNonLeague) {
    m_CountryIndex = countryIndex;
    m_Name.Load(f);
    uint8_t n = LoadByte(f);
    m_NonLeagueClubs.RemoveAll();
    // Each non-league club needs a name and a stadium index inside the stadium list. The cup keeps
    // the number the callback returns, or the record's position when there is no callback.
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        CupNonLeagueRecord club;
        club.Read(f);
        if (GameFileDamaged()) return nullptr;
        if (club.name.empty()) return "a non-league club without a name";
        if (club.stadium < 0 || club.stadium >= limits.stadiumCount) return "a non-league ground outside the stadium list";
        m_NonLeagueClubs.Add(static_cast<uint32_t>(addNonLeague ? addNonLeague(club) : i));
    }
    // Damage is checked once, after the previous results, venues, setting bytes, shield index,
    // record role and round count have all been read.
    for (auto& v : m_PreviousResults) v = LoadInt32(f);
    m_Venues.SetSizeAndFill(kVenues, 0);
    for (int i = 0; i < kVenues; ++i) m_Venues.SetAt(i, LoadUInt32(f));
    m_SubsNamed = LoadByte(f);
    m_SubsAllowed = LoadByte(f);
    m_EntryScheme = LoadByte(f);
    m_Format = LoadByte(f);
    m_ReEntryRound = LoadByte(f);
    m_ShieldIndex = LoadInt32(f);
    m_RecordRole = LoadInt32(f);
    uint8_t rounds = LoadByte(f);
    if (GameFileDamaged()) return nullptr;
    // Named substitutes must be 1 to 5, and allowed substitutes 1 up to the named number; 3 named
    // with 4 allowed is refused.
    if (m_SubsNamed == 0 || m_SubsNamed > 5) return "substitutes named of 0 or above 5";
    if (m_SubsAllowed == 0 || m_SubsAllowed > m_SubsNamed) return "substitutes allowed of 0 or above those named";
    // Venues are read unsigned but compared as int32, so a value above INT32_MAX counts as
    // negative and is refused.
    for (uint32_t v : m_Venues)
        if (static_cast<int32_t>(v) < 0 || static_cast<int32_t>(v) >= limits.stadiumCount)
            return "a venue outside the stadium list";
    if (rounds > kMaxRounds) return "50 or more rounds";
    // Old rounds are dropped first. The first round that fails returns its reason, and the rounds
    // after it are not read.
    m_Rounds.RemoveAll();
    for (int i = 0; i < rounds; ++i) {
        auto r = std::make_unique<CCupRound>();
        const char* why = r->ReadDefinition(f);
        if (GameFileDamaged()) return nullptr;
        if (why) return why;
        m_Rounds.Add(std::move(r));
    }
    // Season state that the definition does not hold is reset here.
    m_NewsPaperEvents.Reset();
    m_LeaguePointsShare = 0;
    return nullptr;
}

// The cup keeps only club numbers and name ids, so the caller passes the non-league records and
// each round's name index. Any absent venue or name index is written as 0.
void CCup::WriteDefinition(FILE* f, const std::vector<CupNonLeagueRecord>& nonLeague,
                           const std::vector<uint8_t>& roundNameIndexes) const {
    m_Name.Save(f);
    SaveByte(f, static_cast<uint8_t>(nonLeague.size()));
    for (const auto& c : nonLeague) c.Write(f);
    for (int32_t v : m_PreviousResults) SaveInt32(f, v);
    for (int i = 0; i < kVenues; ++i) SaveUInt32(f, i < m_Venues.GetSize() ? m_Venues.GetAt(i) : 0);
    for (uint8_t b : {m_SubsNamed, m_SubsAllowed, m_EntryScheme, m_Format, m_ReEntryRound}) SaveByte(f, b);
    SaveInt32(f, m_ShieldIndex);
    SaveInt32(f, m_RecordRole);
    SaveByte(f, static_cast<uint8_t>(m_Rounds.GetSize()));
    for (int i = 0; i < m_Rounds.GetSize(); ++i)
        m_Rounds.GetAt(i)->WriteDefinition(f, i < static_cast<int>(roundNameIndexes.size()) ? roundNameIndexes[static_cast<size_t>(i)] : 0);
}

// Null when the round's index is 0 or below, as for the first round.
CCupRound* CCup::GetPreviousRound(const CCupRound* round) const {
    int i = GetRoundIndex(round);
    return i > 0 ? GetRound(i - 1) : nullptr;
}

namespace {
// Joins the cup name, a space and the string for the id; id 0 leaves the name with a trailing
// space.
std::string Title(const std::string& cup, uint32_t id) { return cup + " " + (id ? platform::LoadString(id) : std::string()); }
}  // namespace

std::string CCup::GetRoundFullName(int i) const {
    const CCupRound* r = GetRound(i);
    return r ? Title(m_Name, r->m_FullNameId) : std::string();
}

std::string CCup::GetRoundName(int i) const {
    const CCupRound* r = GetRound(i);
    return r ? Title(m_Name, r->m_ShortNameId) : std::string();
}

std::string CCup::GetReplayName(int i) const {
    const CCupRound* r = GetRound(i);
    return r ? Title(m_Name, CCupRound::ReplayNameId(r->m_FullNameId)) : std::string();
}

// Only a placeholder in last place is dropped, and each round with replays adds a line. For
// example, five rounds ending in a placeholder, two of them with replays, give 4 + 2 = 6.
int CCup::CountDisplayRounds() const {
    int n = GetRoundCount();
    if (n > 0 && GetRound(n - 1)->m_Kind == CCupRound::kPlaceholderKind) --n;
    return n + m_Rounds.CountReplayRounds();
}

// Exchanges every reference to club a with b, and b with a. For example, with a = 3 and b = 7, 3
// becomes 7, 7 becomes 3 and all other values stay. Pool entries are unsigned and are compared as
// int32.
void CCup::SwapClubIndexes(int a, int b) {
    auto swapped = [a, b](int32_t club) { return club == a ? b : club == b ? a : club; };
    for (CExtDWordArray* clubs : {&m_Pool, &m_HeldBack})
        for (int i = 0; i < clubs->GetSize(); ++i)
            clubs->SetAt(i, static_cast<uint32_t>(swapped(static_cast<int32_t>(clubs->GetAt(i)))));
    for (int32_t& r : m_PreviousResults) r = swapped(r);
    m_NewsPaperEvents.SwapClubIndexes(a, b);
    for (const auto& r : m_Rounds) {
        r->m_Ties.SwapClubIndexes(a, b);
        r->m_Replays.SwapClubIndexes(a, b);
    }
    // The season's end closes the ties before it moves clubs up and down.
    for (ClosedRound& r : m_ClosedSeason) {
        r.ties.SwapClubIndexes(a, b);
        r.replays.SwapClubIndexes(a, b);
    }
}

// Keeps the rounds and their settings; only their fixtures are removed.
void CCup::ClearFixtures() {
    for (const auto& r : m_Rounds) {
        r->m_Ties.RemoveAll();
        r->m_Replays.RemoveAll();
    }
}

// Game-file order, which Load mirrors field by field. m_LeaguePointsShare is not saved, and Load
// zeroes it.
void CCup::Save(FILE* f) const {
    m_Name.Save(f);
    SaveByte(f, m_EntryScheme);
    SaveInt32(f, m_CountryIndex);
    SaveByte(f, m_SubsNamed);
    SaveByte(f, m_SubsAllowed);
    m_NonLeagueClubs.Save(f);
    m_Rounds.Save(f);
    m_Venues.Save(f);
    m_NewsPaperEvents.Write(f);
    m_Pool.Save(f);
    m_HeldBack.Save(f);
    SaveByte(f, m_Format);
    SaveByte(f, m_ReEntryRound);
    SaveInt32(f, m_ShieldIndex);
    SaveInt32(f, m_RecordRole);
}

void CCup::Load(FILE* f) {
    m_Name.Load(f);
    m_EntryScheme = LoadByte(f);
    m_CountryIndex = LoadInt32(f);
    m_SubsNamed = LoadByte(f);
    m_SubsAllowed = LoadByte(f);
    m_NonLeagueClubs.Load(f);
    m_Rounds.Load(f);
    m_Venues.Load(f);
    m_NewsPaperEvents.Read(f);
    m_Pool.Load(f);
    m_HeldBack.Load(f);
    m_Format = LoadByte(f);
    m_ReEntryRound = LoadByte(f);
    m_ShieldIndex = LoadInt32(f);
    m_RecordRole = LoadInt32(f);
    m_LeaguePointsShare = 0;
}

// Searches every cup's rounds for a fixture on this slot that involves the club, and the first one
// found wins. A round whose match slot equals the slot is searched in its ties only. Otherwise its
// replays are searched when its replay slot matches.
CFixture* CCupList::FindFixture(int slot, int club) const {
    for (const auto& cup : *this)
        for (const auto& r : cup->m_Rounds) {
            const CFixtureList* list = r->m_MatchSlot == slot ? &r->m_Ties
                                       : r->HasReplaySlot() && r->m_ReplaySlot == slot ? &r->m_Replays
                                                                                       : nullptr;
            if (!list) continue;
            for (const auto& fx : *list)
                if (fx->IsClubInvolved(club)) return fx.get();
        }
    return nullptr;
}

// Judged by each list's first fixture. With no ties the round is not complete, and any replays
// must also be prepared.
bool CCupRound::IsComplete() const {
    if (m_Ties.GetSize() == 0 || !m_Ties.GetAt(0)->HasBeenPrepared()) return false;
    return m_Replays.GetSize() == 0 || m_Replays.GetAt(0)->HasBeenPrepared();
}

// The club's goals in its fixture in the list, whether home or away, or 0 when it has no fixture
// there.
int CCupRound::GetClubGoals(const CFixtureList& list, int club) {
    const CFixture* f = list.GetClubFixture(0, club);
    if (!f) return 0;
    return f->m_Home == club ? f->m_HomeGoals : f->m_AwayGoals;
}

// Walks from today's match time, backwards once the round's first tie is prepared and forwards
// otherwise, for at most kSlotsPerSeason + 1 steps. Returns false without a world or when the slot
// is never reached.
bool CCupRound::GetSlotDate(int slot, CMatchTime& out) const {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    CMatchTime t = w->GetMatchTime();
    bool back = m_Ties.GetSize() > 0 && m_Ties.GetAt(0)->HasBeenPrepared();
    // Within one season: a slot the calendar never reaches must not hold the game.
    for (int step = 0; step <= CMatchTime::kSlotsPerSeason; ++step) {
        if (t.GetMatchDay() == slot) {
            out = t;
            return true;
        }
        if (back) t.PreviousMatchDay();
        else t.NextMatchDay();
    }
    return false;
}

std::string CCupRound::GetFirstLegDateText() const {
    CMatchTime t;
    std::string text;
    if (GetFirstLegDate(t)) t.GetDateText(text);
    return text;
}

std::string CCupRound::GetSecondLegDateText() const {
    CMatchTime t;
    std::string text;
    if (GetSecondLegDate(t)) t.GetDateText(text);
    return text;
}

// A light blue: the pure blue of old could not be read on the pages' dark
// lists. As a colour reference, blue in the high byte.
constexpr uint32_t kGroupHeadingColour = 0xFFAF83;

// Group rounds with at least two clubs per group get a heading row before each run of m_GroupSize
// / 2 ties. With groups of four, ties 0 and 1 sit under group 1 and ties 2 and 3 under group 2,
// with the number formatted into string 330. Each fixture row carries the fixture's address as its
// data and shows the score once prepared, otherwise "-".
void CCupRound::FillRows(const CFixtureList& list, CListRows& rows, uint32_t humanColour) const {
    int perGroup = IsGroupKind(m_Kind) && m_GroupSize >= 2 ? m_GroupSize / 2 : 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (perGroup && i % perGroup == 0) {
            // The group's heading stays over its ties when they are sorted.
            int header = rows.AddRow("", kFixedRow, 0, 0);
            rows.SetItem(header, 0, platform::StrPrintf(platform::LoadString(330).c_str(), i / perGroup + 1),
                         kFixedRow);
            rows.SetRowColour(header, kGroupHeadingColour);
        }
        const CFixture* f = list.GetAt(i);
        int row = rows.AddRow("", 0, reinterpret_cast<uintptr_t>(f), 0);
        rows.SetItem(row, 0, f->GetHomeTeamName(), 0, reinterpret_cast<uintptr_t>(f), 0);
        rows.SetItem(row, 1, f->HasBeenPrepared() ? platform::StrPrintf("%d - %d", f->m_HomeGoals, f->m_AwayGoals)
                                                   : std::string("-"));
        rows.SetItem(row, 2, f->GetAwayTeamName());
        rows.SetItem(row, 3, f->GetAttendanceText());
        rows.SetRowColour(row, f->IsHumanInvolved() ? humanColour : 0xFFFFFFu);
    }
}

// Ties and replays mark rows with a human club in different colours.
void CCupRound::FillFixtureListControl(CListRows& rows) const { FillRows(m_Ties, rows, 0xFF); }
void CCupRound::FillReplayListControl(CListRows& rows) const { FillRows(m_Replays, rows, 0xFFFF); }

// Matches by fixture address in either list.
CCupRound* CCup::FindRoundOfFixture(const CFixture* fixture) const {
    for (const auto& r : m_Rounds)
        if (r->m_Ties.IndexOf(fixture) >= 0 || r->m_Replays.IndexOf(fixture) >= 0) return r.get();
    return nullptr;
}

CCountry* CCup::GetCountry() const {
    CWorldData* w = GetWorldData();
    return w && m_CountryIndex >= 0 ? w->GetCountry(m_CountryIndex) : nullptr;
}

// Returns pairs of a round index with 0 for its main matches or 1 for its replays. Placeholders
// are skipped, and a replay entry appears only when replays exist.
std::vector<std::pair<int, int>> CCup::ListRoundsForDisplay() const {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* r = GetRound(i);
        if (r->m_Kind == CCupRound::kPlaceholderKind) continue;
        out.emplace_back(i, 0);
        if (r->HasReplaySlot() && r->m_Replays.GetSize() > 0) out.emplace_back(i, 1);
    }
    return out;
}

int CCup::GetRoundIndexForDate(const CMatchTime& date) const { return GetRoundIndexForSlot(date.GetMatchDay()); }

std::string CCup::GetSeasonLabel() const {
    const CCountry* c = GetCountry();
    return c ? std::string(c->GetSeasonText()) : std::string();
}

// Returns the first non-placeholder round playing on the slot by its match or replay day, or -1
// when there is none.
int CCup::GetRoundIndexForSlot(int slot) const {
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* r = GetRound(i);
        if (r->m_Kind != CCupRound::kPlaceholderKind && (r->m_MatchSlot == slot || (r->HasReplaySlot() && r->m_ReplaySlot == slot)))
            return i;
    }
    return -1;
}

std::string CCup::GetRoundNameForDay(int slot) const {
    int i = GetRoundIndexForSlot(slot);
    if (i < 0) return {};
    // The slot matched either day, so a round whose match slot differs is found by its replay day.
    return GetRound(i)->m_MatchSlot == slot ? GetRoundFullName(i) : GetReplayName(i);
}

// Searches from the last round, looks at match slots only and includes placeholders.
int CCup::GetLastRoundIndexOnDay(int slot) const {
    for (int i = GetRoundCount() - 1; i >= 0; --i)
        if (GetRound(i)->m_MatchSlot == slot) return i;
    return -1;
}

// Round rows carry the round index, and replay rows carry -1 cast to uintptr_t to tell them apart.
// Unlike ListRoundsForDisplay, a replay row is added for every round with a replay slot, whether
// or not it has replays.
void CCup::FillRoundsListControl(CListRows& rows) const {
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* r = GetRound(i);
        if (r->m_Kind == CCupRound::kPlaceholderKind) continue;
        int row = rows.AddRow("", 0, static_cast<uintptr_t>(i), 0);
        rows.SetRowColour(row, 0xFFFFFF);
        rows.SetItem(row, 0, r->GetFirstLegDateText(), 0, static_cast<uintptr_t>(i), 0);
        rows.SetItem(row, 1, GetRoundFullName(i));
        if (r->HasReplaySlot()) {
            int replay = rows.AddRow("", 0, static_cast<uintptr_t>(-1), 0);
            rows.SetRowColour(replay, 0xFFFFFF);
            rows.SetItem(replay, 0, r->GetSecondLegDateText(), 0, static_cast<uintptr_t>(-1), 0);
            rows.SetItem(replay, 1, GetReplayName(i));
        }
    }
}

// Looks the shield up by m_ShieldIndex, giving null without a world or with a negative index.
CCharityShield* CCup::GetShield() const {
    CWorldData* w = GetWorldData();
    return w && m_ShieldIndex >= 0 ? w->GetCharityShieldList().GetByIndex(m_ShieldIndex) : nullptr;
}

// Fills only an empty list and returns false otherwise; it returns true with nothing added when no
// round plays that day. Fixtures count as played when the slot is before the world's current match
// day, and only then are they attached to their lines.
bool CCup::FillDayGrid(int slot, CSoccerResultList& out) const {
    if (out.GetSize() > 0) return false;
    const int i = GetRoundIndexForSlot(slot);
    if (i < 0) return true;
    const CCupRound* r = GetRound(i);
    const CFixtureList& list = r->m_MatchSlot == slot ? r->m_Ties : r->m_Replays;
    CWorldData* w = GetWorldData();
    const bool played = w && slot < w->GetMatchDay();
    for (const auto& f : list) AddResultLine(*f, played, out);
    return true;
}

void CCup::AddResultLine(const CFixture& f, bool played, CSoccerResultList& out) const {
    CWorldData* w = GetWorldData();
    const CCountry* cupCountry = GetCountry();
    auto line = std::make_unique<CSoccerResult>();
    // A non-league club plays for the cup's country.
    auto side = [&](int club, auto set) {
        const CClub* c = w && club >= 0 ? w->GetClub(club) : nullptr;
        (line.get()->*set)(w ? w->GetTeamName(club) : std::string(), c && c->IsHumanManaged(),
                           c ? c->GetCountry() : cupCountry);
    };
    // side calls SetHome or SetAway through a member pointer. A club the world does not return,
    // such as one with a negative index, is never shown as human-managed.
    side(f.m_Home, &CSoccerResult::SetHome);
    side(f.m_Away, &CSoccerResult::SetAway);
    if (played) line->SetFixture(&f);
    out.Add(std::move(line));
}

// Null for the last round or for a round not in the list.
CCupRound* CCupRoundList::GetNextRound(const CCupRound* round) const {
    const int i = IndexOf(round);
    return i >= 0 && i + 1 < GetSize() ? GetAt(i + 1) : nullptr;
}

// The match slot is tested first, so a round whose match and replay days are equal fills from its
// ties.
void CCupRound::FillTodaysFixtures(std::vector<CFixture*>& out, int today, const std::string& todayText) const {
    if (m_MatchSlot == today)
        m_Ties.CollectTodaysOtherFixtures(out, todayText);
    else if (HasReplaySlot() && m_ReplaySlot == today)
        m_Replays.CollectTodaysOtherFixtures(out, todayText);
}

// Uses the world's current day and date text, and adds nothing without a world.
void CCupRound::FillTodaysFixtures(std::vector<CFixture*>& out) const {
    if (const CWorldData* w = GetWorldData()) FillTodaysFixtures(out, w->GetMatchDay(), w->GetDateText());
}

// Apart from the placeholder kind, which falls through, levels kStands, kReplay and kNeutralReplay
// never need extra time. Otherwise a single match needs it on a draw. Over two legs, f's home side
// was the first leg's away side, so the aggregates cross the two legs.
bool CCupRound::NeedsExtraTime(const CFixture* firstLeg, const CFixture& f) const {
    switch (Kind(m_Kind).level) {
        case CupLevelResult::kStands:
        case CupLevelResult::kReplay:
        case CupLevelResult::kNeutralReplay:
            // The placeholder is never played, so never asked.
            if (m_Kind != kPlaceholderKind) return false;
            break;
        default: break;
    }
    if (!firstLeg) return f.m_HomeGoals == f.m_AwayGoals;
    // The sums are kept in bytes, as the aggregates are stored.
    const uint8_t home = static_cast<uint8_t>(f.m_HomeGoals + firstLeg->m_AwayGoals);
    const uint8_t away = static_cast<uint8_t>(firstLeg->m_HomeGoals + f.m_AwayGoals);
    if (home != away) return false;
    // Away goals count twice here. First leg A 2-1 B and second leg B 1-0 A give aggregates of
    // 2-2, but weighted totals of 3 against 2, so no extra time is needed.
    if (Kind(m_Kind).awayGoals) {
        const uint8_t homeAway = static_cast<uint8_t>(2 * firstLeg->m_AwayGoals + f.m_HomeGoals);
        const uint8_t awayAway = static_cast<uint8_t>(2 * f.m_AwayGoals + firstLeg->m_HomeGoals);
        return homeAway == awayAway;
    }
    return true;
}
