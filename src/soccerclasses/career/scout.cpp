/*
 * Runs one scout slot of a club: pricing and starting a watch of chosen players, counting each
 * watch down by half-weeks, filing a noisy ability estimate, listing the entries, saving and
 * loading them, and turning an estimate into a report. An entry's state holds the half-weeks still
 * to go until ProcessHalfWeek sets it to kDone and fills its estimate. MakeReport, GetGradeText
 * and GetEstimate then read the finished entries. The vector holds entries only up to the last one
 * in use: Save pads the file out to kEntries free entries, and Load drops the free entries at the
 * end again.
 */
#include "soccerclasses/career/scout.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/extstring.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/worlddata.h"

using namespace clubfile;

namespace {

// A free entry in the file: no player (i32 0), the free state, an empty text
// (i32 0), no estimate; as the entry's own fields would be written.
constexpr size_t kFreeEntryBytes = 10;
using FreeEntryBytes = std::array<uint8_t, kFreeEntryBytes * CScout::kEntries>;
// Byte 4 of each ten-byte image is the state, after the four-byte player number; every other byte
// stays zero. Entry 2's state, for example, is at byte 24.
constexpr FreeEntryBytes MakeFreeEntryBytes() {
    FreeEntryBytes bytes{};
    for (size_t i = 0; i < size_t(CScout::kEntries); ++i) bytes[i * kFreeEntryBytes + 4] = CScout::kFree;
    return bytes;
}

constexpr unsigned kScoutingText = 34194;
constexpr unsigned kWeeksToGoText = 34195;
constexpr unsigned kHalfWeeksToGoText = 37010;
constexpr unsigned kHalfAWeekToGoText = 37011;
constexpr unsigned kAwayText = 37005;
constexpr unsigned kSelectPlayersText = 1047;
constexpr unsigned kNoMoneyText = 37006;
constexpr unsigned kAskHalfAWeekText = 37007;
constexpr unsigned kAskHalfWeeksText = 37008;
constexpr unsigned kAskWeeksText = 37009;
constexpr unsigned kOnMyWayText = 32933;
// Eleven verdicts per age group, worst first.
constexpr unsigned kVerdictTexts = 34198;
// Four grades per skill group, then three each for pace, strength and
// fitness, then four for temperament.
constexpr unsigned kSkillTexts = 34233;
// Skill text groups take four ids each for kinds 0 to 6, so 28 ids in all, which ends where the
// pace texts begin. Temperament's four texts end where the balanced text begins.
constexpr unsigned kPaceTexts = 34261, kStrengthTexts = 34264, kFitnessTexts = 34267, kTemperamentTexts = 34270;
constexpr unsigned kBalancedText = 34274;
constexpr int kAccountsItem = 4;

// Half-weeks and base cost by clubs watched (1 to 5 or more) and foreign
// countries visited (up to 1, 2, 3, 4, 5 or more).
struct Duty {
    uint8_t halfWeeks;
    int16_t cost;
};
// Row is clubs watched less one, column foreign countries less one, both clamped to 0..4. With one
// club there is at most one foreign country, so row 0 only needs column 0. Three clubs in two
// foreign countries give kDuties[2][1]: two half-weeks and a base cost of 1250.
constexpr Duty kDuties[5][5] = {
    {{1, 500}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{1, 500}, {2, 1250}, {3, 1750}, {4, 2000}, {5, 2250}},
    {{2, 750}, {2, 1250}, {3, 1750}, {4, 2000}, {5, 2250}},
    {{2, 750}, {3, 1500}, {4, 2000}, {5, 2250}, {6, 2250}},
    {{3, 1250}, {4, 1750}, {5, 2250}, {6, 2500}, {7, 2750}},
};

// The verdict's bounds on the player's known ability less his position's
// average in the squad.
constexpr int kVerdictBounds[11] = {-20, -16, -11, -6, -2, -1, 2, 6, 11, 16, 20};

// The skills a scout weighs for each position, as kinds of the comparison
// with the squad: 1 tackling, 2 heading, 3 passing, 4 dribbling, 5 shooting,
// 6 flair, 7 handling. Defending, midfield and attacking are tackling,
// passing and shooting; the two further ones heading and dribbling.
const std::vector<int>& ConsideredSkills(int position) {
    // Position 0 weighs only handling; a position outside 0..3 takes the list of the nearest end.
    static const std::vector<int> kByPosition[4] = {{7}, {1, 3, 2, 4}, {1, 3, 2, 5, 4}, {3, 5, 2, 4}};
    return kByPosition[std::clamp(position, 0, 3)];
}

// Below -15, below -6, the middle (nothing said), below 15, 15 and above.
int SkillGrade(int difference) {
    // The middle band is -6 to 4, not centred on zero. A difference of -10 gives 1, 3 gives
    // nothing, and 10 gives 2.
    if (difference < -15) return 0;
    if (difference < -6) return 1;
    if (difference < 5) return -1;
    if (difference < 15) return 2;
    return 3;
}

// A physical value graded low, high or outstanding; -1 for the ordinary.
int PhysicalGrade(int value, int low, int high, int outstanding) {
    // Outstanding is tested before high. With bounds 60, 80 and 90, a value of 95 gives 2, 85
    // gives 1, 70 gives nothing and 50 gives 0.
    if (value < low) return 0;
    if (value >= outstanding) return 2;
    if (value >= high) return 1;
    return -1;
}

// Very calm, calm, fiery, hot-headed; -1 for the even-tempered.
int TemperamentGrade(int temperament) {
    // Temperament 0–1 gives 0, 2–3 gives 1, 4–5 says nothing, 6–7 gives 2, and 8 or more gives 3.
    if (temperament <= 1) return 0;
    if (temperament <= 3) return 1;
    if (temperament <= 5) return -1;
    if (temperament <= 7) return 2;
    return 3;
}

// Squad slots for which GetPlayer returns null are skipped. The average uses integer division and
// is 0 when no player of that position is found.
int AverageAbilityOfPosition(const CClub& club, int position) {
    CWorldData* w = GetWorldData();
    int sum = 0, count = 0;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = w->GetPlayer(club.GetPlayerId(s));
        if (!p || p->GetPosition() != position) continue;
        sum += p->GetAbility();
        ++count;
    }
    return count ? sum / count : 0;
}

// Sentences are joined by a single space, with none before the first.
void AddSentence(std::string& out, const std::string& sentence) {
    if (!out.empty()) out += ' ';
    out += sentence;
}

}  // namespace

// Re-initialising clears the away flag and throws away every entry.
void CScout::Init(int32_t employee, int32_t clubIndex) {
    club_ = clubIndex;
    away_ = 0;
    employee_ = employee;
    entries_ = {};
}

// The club pointer becomes its index in the club list; the index is -1 without a club or world.
void CScout::Init(int32_t employee, const CClub* club) {
    CWorldData* w = GetWorldData();
    Init(employee, club && w ? w->GetClubList().GetIndex(club) : -1);
}

// Goes from club index to the club's staff to the employee; any missing link gives 0.
int CScout::GetAbility() const {
    CWorldData* w = GetWorldData();
    const CClub* club = w ? w->GetClub(club_) : nullptr;
    const CEmployee* e = club ? club->Staff().GetAt(employee_) : nullptr;
    return e ? e->m_Ability : 0;
}

// Running entries never match. An estimate of 0 means no report, which is why ProcessHalfWeek
// keeps filed estimates at 1 or more.
uint8_t CScout::GetEstimate(int32_t player) const {
    for (const Entry& e : entries_)
        if (e.player == player && e.state == kDone) return e.estimate;
    return 0;
}

// Resizing pads the vector with free entries, so callers always get kEntries of them.
std::span<CScout::Entry> CScout::Entries() {
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropNamedPlayerIndex();
    entries_.resize(kEntries);
    return entries_;
}

void CScout::ForgetPlayer(int32_t player) {
    for (Entry& e : entries_)
        if (e.state != kFree && e.player == player) e = Entry{};
}

// Free entries carry player 0, so without the state test they would match the player at index 0.
bool CScout::HasEntryFor(int32_t player) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [player](const Entry& e) { return e.state != kFree && e.player == player; });
}

CScout::AssignResult CScout::MakeAssignment(std::string& reply, CPlayer* const players[kMaxPlayers], bool confirmed) {
    if (IsAway()) {
        reply = platform::LoadString(kAwayText);
        return kAssignAway;
    }
    CWorldData* w = GetWorldData();
    CClub* own = w ? w->GetClub(club_) : nullptr;
    const CCountry* ownCountry = own ? own->GetCountry() : nullptr;
    // count counts the selected players. clubs and countries hold distinct clubs and distinct
    // foreign country indexes, leaving out players without a club.
    int count = 0;
    bool otherFederation = false;
    std::set<const CClub*> clubs;
    std::set<int> countries;
    for (int i = 0; i < kMaxPlayers; ++i) {
        if (!players[i]) continue;
        ++count;
        const CClub* club = players[i]->GetClub();
        if (!club) continue;
        clubs.insert(club);
        const CCountry* country = club->GetCountry();
        // Without an own club every country index is compared with -1.
        if (club->GetCountryIndex() != (own ? own->GetCountryIndex() : -1)) countries.insert(club->GetCountryIndex());
        if (country && ownCountry && country->GetFederation() != ownCountry->GetFederation()) otherFederation = true;
    }
    if (count == 0) {
        reply = platform::LoadString(kSelectPlayersText);
        return kAssignNoPlayers;
    }
    // Holding one foreign country and holding none both give column 0, so k > 0 means two foreign
    // countries or more.
    const int cl = std::clamp(static_cast<int>(clubs.size()) - 1, 0, 4);
    const int k = std::clamp(static_cast<int>(countries.size()) - 1, 0, 4);
    const Duty duty = kDuties[cl][k];
    // Weaker scouts cost more. Take ability 60, so q is 10, with two foreign countries and a club
    // of another federation. The cost is 1250 + 100, then + 400, then + 850, which makes 2600.
    // With no scout, ability is 0 and q is 25.
    const int q = (100 - GetAbility()) / 4;
    double cost = duty.cost + 10.0 * q;
    if (k > 0) cost += (5.0 * q + 150) * 2;
    if (otherFederation) cost += (5.0 * q + 375) * 2;
    // The cost must fit the transfer budget; once confirmed, it is taken from the bank balance and
    // booked.
    if (!own || own->GetTransferBudget() < cost) {
        reply = platform::LoadString(kNoMoneyText);
        return kAssignNoMoney;
    }
    // Unconfirmed, nothing changes and the reply asks the question. Duty 1 asks for half a week, 3
    // for one and a half weeks (h / 2 is 1, with the half-weeks text), and 4 for two weeks.
    if (!confirmed) {
        const std::string money = own->FormatMoney(cost);
        const int h = duty.halfWeeks;
        if (h <= 1) reply = platform::FormatMessageId(kAskHalfAWeekText, {money});
        else if (h % 2 == 1) reply = platform::FormatMessageId(kAskHalfWeeksText, {money, h / 2});
        else reply = platform::FormatMessageId(kAskWeeksText, {money, h / 2});
        return kAssignAsk;
    }

    // While away_ is 1, every further request returns kAssignAway until a watch finishes.
    away_ = 1;
    own->SetBankBalance(own->GetBankBalance() - cost);
    own->Book(kAccountsItem, cost);
    for (int i = 0; i < kMaxPlayers; ++i) {
        if (!players[i]) continue;
        // The duty's half-weeks go into state as the countdown, with the scouting label as text
        // and estimate 0.
        const Entry entry{WorldIndexOf(*players[i]), duty.halfWeeks, platform::LoadString(kScoutingText), 0};
        w->GetClubList().NoteNamedPlayer(entry.player, own);
        // A new entry goes into the first free entry, else onto the end while fewer than kEntries
        // are held, else DropOldestEntry empties the back entry to take it.
        auto free = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == kFree; });
        if (free != entries_.end()) {
            *free = entry;
            continue;
        }
        if (entries_.size() < kEntries) {
            entries_.push_back(entry);
            continue;
        }
        DropOldestEntry(own);
        entries_.back() = entry;
    }
    reply = platform::LoadString(kOnMyWayText);
    return kAssignDone;
}

// The front entry goes and the rest shift forward one place, leaving the back entry free.
void CScout::DropOldestEntry(CClub* club) {
    const Entry dropped = entries_.front();
    std::move(entries_.begin() + 1, entries_.end(), entries_.begin());
    entries_.back() = Entry{};
    if (!club) return;
    // The player keeps his scouted mark while any scout in club->Scouts() still has an entry in
    // use for him.
    for (const CScout& other : club->Scouts())
        if (other.HasEntryFor(dropped.player)) return;
    const int user = club->GetHumanManagerIndex();
    if (const CPlayer* p = GetWorldData()->GetPlayer(dropped.player); p && user >= 0)
        p->Football().ClearScouted(uint8_t(user));
}

// States above 1 count down by one; state 1, and also 0, finish. A duty of 3 finishes on the third
// call: 3 to 2, 2 to 1, then 1 to kDone.
void CScout::ProcessHalfWeek(CClub& club) {
    CWorldData* w = GetWorldData();
    const int ability = GetAbility();
    const int user = club.GetHumanManagerIndex();
    for (Entry& e : entries_) {
        if (e.state == kFree || e.state == kDone) continue;
        if (e.state > 1) {
            --e.state;
            continue;
        }
        e.state = kDone;
        CPlayer* p = w->GetPlayer(e.player);
        // The error is worked out in whole numbers and the estimate kept to
        // 1..99: 0 would read as no report at all.
        int estimate = p ? p->GetAbility() : 0;
        // When r does not exceed the scout's ability, the estimate is exact. Otherwise, with
        // ability 60 and r of 85, the error is 5, added or taken off depending on a second draw.
        const int r = Random(99);
        if (r > ability) {
            const int error = (r - ability) / 5;
            estimate += Random(99) < 51 ? error : -error;
        }
        e.estimate = uint8_t(std::clamp(estimate, 1, 99));
        if (p && user >= 0) p->Football().SetScouted(uint8_t(user));
        e.text = w->GetDayMonthYearText();
        // A finishing entry clears away_; entries from one assignment share a duty, so they finish
        // on the same call.
        away_ = 0;
        // Each finishing entry sends one inbox message.
        if (CHumanManager* h = club.GetHumanManager()) h->AddMessage(inbox::kScoutReport, "", "", "", -1);
    }
}

void CScout::FillList(CListRows& list) {
    CWorldData* w = GetWorldData();
    const int user = w->GetCurrentUserIndex();
    list.ResetContent();
    for (Entry& e : entries_) {
        if (e.state == kFree) continue;
        const CPlayer* p = w->GetPlayer(e.player);
        // A finished report whose player is gone or no longer scouted by the current user is
        // forgotten. Every entry for that player is cleared, the running ones too.
        if (e.state == kDone && (!p || !p->Football().IsScoutedBy(user))) {
            const int32_t forgotten = e.player;
            for (Entry& other : entries_)
                if (other.player == forgotten) other = Entry{};
            continue;
        }
        // A running entry whose player is missing is kept but gets no row.
        if (!p) continue;
        // The row's data is the player pointer.
        const int row = list.AddRow(p->GetName(), 0, reinterpret_cast<uintptr_t>(p), 0);
        list.SetItem(row, 1, p->Person().GetNationalityText());
        list.SetItem(row, 2, e.text);
        list.SetRowColour(row, w->GetListColour(p->GetPosition()));
    }
}

// The layout is fixed: club, employee and away_, then exactly kEntries entries, however many the
// vector holds.
void CScout::Save(FILE* f) const {
    PutI32(f, club_);
    PutI32(f, employee_);
    PutU8(f, away_);
    const size_t used = std::min(entries_.size(), static_cast<size_t>(kEntries));
    for (size_t i = 0; i < used; ++i) {
        const Entry& e = entries_[i];
        PutI32(f, e.player);
        PutU8(f, e.state);
        PutText(f, e.text);
        PutU8(f, e.estimate);
    }
    // The free entries after the last one kept, as one write: a club's
    // scouts are nearly all free entries.
    static constexpr FreeEntryBytes kFree = MakeFreeEntryBytes();
    WriteGameFile(kFree.data(), kFreeEntryBytes, static_cast<size_t>(kEntries) - used, f);
}

// Each entry starts with ten bytes: player as little-endian i32, state, text length as i32, and
// one more byte. That last byte is the estimate when the text is empty, otherwise the text's first
// letter.
void CScout::Load(FILE* f) {
    club_ = GetI32(f);
    employee_ = GetI32(f);
    away_ = GetU8(f);
    entries_.clear();
    // Free entries after the last one in use are not kept. A club's 700
    // entries are nearly all free: an entry without text is one read of its
    // ten bytes (number, state, text length, estimate).
    size_t pending = 0;
    auto le32 = [](const uint8_t* b) {
        return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    };
    for (int i = 0; i < kEntries && !GameFileDamaged(); ++i) {
        uint8_t head[10];
        ReadGameFile(head, sizeof head, f);
        const int32_t player = le32(head);
        const int32_t length = le32(head + 5);
        if (length == 0 && player == 0 && head[4] == kFree && head[9] == 0) {
            // Free entries are only counted here. They become default entries when a later entry
            // in use follows, so the sequence used, free, free, used loads as four entries, and
            // used plus 99 free loads as one.
            ++pending;
            continue;
        }
        Entry e;
        e.player = player;
        e.state = head[4];
        if (length == 0) {
            e.estimate = head[9];
        } else if (GameFileTextLengthFits(length) && static_cast<uint64_t>(length) - 1 > GameFileBytesLeft()) {
            MarkGameFileDamaged("text field past the end");
        } else if (!GameFileDamaged()) {
            // The tenth byte was the text's first.
            e.text.resize(static_cast<size_t>(length));
            e.text[0] = static_cast<char>(head[9]);
            ReadGameFile(e.text.data() + 1, e.text.size() - 1, f);
            CheckGameFileTextLetters(e.text);
            e.estimate = GetU8(f);
        }
        // An entry read when the file proves damaged is still appended with what it has, and the
        // loop then stops.
        entries_.resize(entries_.size() + pending);
        pending = 0;
        entries_.push_back(std::move(e));
    }
}

std::string CScout::MakeReport(const CPlayer& player) const {
    const int index = WorldIndexOf(player);
    if (index < 0) return {};
    CWorldData* w = GetWorldData();
    const int user = w->GetCurrentUserIndex();
    const uint8_t estimate = GetEstimate(index);
    // The full report needs both a known state of 2 or more for the current user and a finished
    // estimate.
    if (player.Football().GetKnownState(user) >= 2 && estimate > 0) return MakeFullReport(player, estimate);
    for (const Entry& e : entries_) {
        if (e.player != index || e.state == kFree || e.state == kDone || e.state == 0) continue;
        if (e.state == 1) return platform::LoadString(kHalfAWeekToGoText);
        // Only the first running entry for the player counts. State 5 gives h / 2 as 2 with the
        // half-weeks text, meaning two and a half weeks; state 4 gives two weeks.
        return platform::FormatMessageId(e.state % 2 == 0 ? kWeeksToGoText : kHalfWeeksToGoText, {e.state / 2});
    }
    return {};
}

std::string CScout::MakeFullReport(const CPlayer& player, uint8_t estimate) const {
    CWorldData* w = GetWorldData();
    const CClub* club = w->GetClub(club_);
    const CCountry* country = club ? club->GetCountry() : nullptr;
    const int position = player.GetPosition();
    // The verdict compares the player's known ability, not the estimate, with his position's squad
    // average.
    const int d = player.GetKnownAbility(false) - (club ? AverageAbilityOfPosition(*club, position) : 0);
    // band is the first i with d below kVerdictBounds[i]. A d of 0 gives band 6, -25 gives 0, and
    // 25 passes every bound and stays at 10.
    int band = 10;
    for (int i = 0; i < 11; ++i)
        if (d < kVerdictBounds[i]) {
            band = i;
            break;
        }
    const int age = player.GetAge();
    // Age 21 or under is group 0, 22 to 29 group 1, and 30 or over group 2. Each group has eleven
    // texts, so age 25 with band 6 uses offset 17.
    const int group = age <= 21 ? 0 : age <= 29 ? 1 : 2;
    const double value =
        player.Football().GetValue(age, player.Person().GetTemperament(), 100, estimate);
    std::string price;
    // Without a country, the price is the value as a plain whole number.
    if (country) country->FormatMoney(price, RoundMoney(value, country));
    else price = platform::StrPrintf("%d", WholeMoney(value));
    // The position is a common noun inside the sentence ("our midfielders").
    std::string positionName = player.Football().GetPositionText();
    // Only ASCII capitals are lowered.
    std::transform(positionName.begin(), positionName.end(), positionName.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // The message's arguments, in order, are the estimate, price, position name and player name.
    std::string out = platform::FormatMessageId(kVerdictTexts + 11 * group + band,
                                                {platform::StrPrintf("%d", estimate), price, positionName,
                                                 player.GetName()});

    std::string skills;
    for (int kind : ConsideredSkills(position)) {
        const int grade = SkillGrade(player.CompareWithSquad(club, kind));
        // kind % 7 puts handling (7) in group 0, while kinds 1 to 6 take groups 1 to 6.
        if (grade >= 0) AddSentence(skills, platform::LoadString(kSkillTexts + 4 * (kind % 7) + grade));
    }
    // The balanced line depends only on the skills; pace, strength, fitness and temperament
    // sentences are added after it either way.
    if (skills.empty()) skills = platform::FormatMessageId(kBalancedText, {player.GetName()});
    const CSoccerPlayer& f = player.Football();
    if (int g = PhysicalGrade(f.m_Pace, 60, 80, 90); g >= 0) AddSentence(skills, platform::LoadString(kPaceTexts + g));
    if (int g = PhysicalGrade(f.m_Strength, 60, 80, 90); g >= 0)
        AddSentence(skills, platform::LoadString(kStrengthTexts + g));
    if (int g = PhysicalGrade(f.m_Fitness, 70, 90, 97); g >= 0)
        AddSentence(skills, platform::LoadString(kFitnessTexts + g));
    if (int g = TemperamentGrade(player.Person().GetTemperament()); g >= 0)
        AddSentence(skills, platform::LoadString(kTemperamentTexts + g));
    AddSentence(out, skills);
    return out;
}

// Unlike MakeReport, the player's known state for the user is not checked here; any finished
// estimate shows.
std::string CScout::GetGradeText(const CPlayer& player) const {
    const int index = WorldIndexOf(player);
    const uint8_t estimate = index < 0 ? 0 : GetEstimate(index);
    return estimate ? platform::StrPrintf("%d", estimate) : std::string();
}
