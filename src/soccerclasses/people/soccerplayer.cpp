/*
 * Holds a footballer's football data: his last six match ratings, an ability derived from the four
 * position skills weighted by his position, and the routines that read, write, generate and
 * develop them. Skill changes go through RecalculateAbility, which clamps the four position skills
 * to 10..99 before weighting them. Training and match ratings feed fractional progress into
 * m_Progress (index 0 general, 1..4 the groups handling to shooting); ApplyGains and ApplyLosses
 * turn each 0.8 of it into one skill point and may move related skills through SpillOver. Save and
 * Load must keep the same field order. Generation sets position, foot and career path, draws
 * skills from the ability, adjusts for age and then rates the ability again.
 */
#include "soccerclasses/people/soccerplayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/stringtable.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"

namespace {

// Slots 0..3 are the four group settings Train scales by 0.025; slots 4, 5 and 6 are the pace,
// strength and fitness settings turned into table intensities. For example, 40 in slot 4 with a
// specific factor of 1.0 gives intensity 10.
constexpr std::array<uint8_t, CSoccerPlayer::kTrainingSlots> kDefaultTraining = {5, 5, 5, 5, 40, 40, 0};

// The clamp is done in int before narrowing, so negative or over-255 sums pin to the bounds
// instead of wrapping.
uint8_t ClampByte(int v, int lo, int hi) { return static_cast<uint8_t>(std::clamp(v, lo, hi)); }

}  // namespace

// All six slots start at the ability, so GetAverage equals it and the form factor starts at 1.0.
void CPlayerRating::Init(uint8_t ability) {
    assert(ability != 0);
    m_Ratings.fill(ability);
}

void CPlayerRating::Add(uint8_t rating) {
    assert(rating >= 1 && rating <= 100);
    // Every man's every match: five bytes moved in place, no call.
    static_assert(std::tuple_size_v<decltype(m_Ratings)> == 6);
    // Newest rating at index 0, the oldest dropped: {60,58,...} after Add(70) becomes
    // {70,60,58,...}.
    m_Ratings = {rating, m_Ratings[0], m_Ratings[1], m_Ratings[2], m_Ratings[3], m_Ratings[4]};
}

// Six raw bytes; Load reads the same six in the same order.
void CPlayerRating::Save(FILE* f) const { WriteGameFile(m_Ratings.data(), 1, m_Ratings.size(), f); }

void CPlayerRating::Load(FILE* f) { ReadGameFile(m_Ratings.data(), m_Ratings.size(), f); }

CSoccerPlayer::CSoccerPlayer() {
    m_Training = kDefaultTraining;
    m_Fitness = static_cast<uint8_t>(81 + Random(18));
    m_Energy = static_cast<uint8_t>(81 + Random(18));
}

void CSoccerPlayer::Reset() {
    m_Rating.Reset();
    m_Progress.fill(0.0);
    m_Position = m_Ability = m_PreviousAbility = 0;
    m_Handling = m_Tackling = m_Passing = m_Shooting = 0;
    m_Pace = m_PaceUpTicks = m_PaceDownTicks = m_Strength = m_StrengthTicks = 0;
    m_Heading = m_Fitness = m_Energy = m_Flair = m_Dribbling = 0;
    m_CareerPath = 0;
    m_Training = kDefaultTraining;
    m_ScoutedMask = m_KnownMask = 0;
}

// The left-foot bit is already masked off by GetPosition; a stray value above 3 reads as an
// attacker in release builds.
int CSoccerPlayer::ClampedPosition() const {
    assert(GetPosition() <= kAttacker);
    return std::min(GetPosition(), static_cast<int>(kAttacker));
}

void CSoccerPlayer::SetPosition(int position, bool leftFoot) {
    assert(position >= 0 && position <= kAttacker);
    // Position in the low bits, left foot in the top bit; the clamp keeps a bad position from
    // reaching the foot bit.
    m_Position = static_cast<uint8_t>(std::clamp(position, 0, 3) | (leftFoot ? kLeftFoot : 0));
}

// Skills below 10 rise to 10 and those above 99 fall to 99; only the four position skills are
// touched.
void CSoccerPlayer::ClampSkillsOutOfRange() {
    for (uint8_t* s : {&m_Handling, &m_Tackling, &m_Passing, &m_Shooting}) {
        assert(*s < 250);
        *s = ClampByte(*s, 10, 99);
    }
}

void CSoccerPlayer::RecalculateAbility() {
    // The clamp comes first so AbilityOfSkills weights only in-range skills.
    ClampSkills();
    m_Ability = AbilityOfSkills();
}

bool CSoccerPlayer::AbilityAgreesWithSkills() const {
    return SkillsInRange(m_Handling, m_Tackling, m_Passing, m_Shooting) && m_Ability == AbilityOfSkills();
}

// Each position's weights total 100 hundredths, so n is a weighted average times 100. Example: a
// midfielder with passing 70, pace and tackling 60, flair, heading, strength and shooting 50 gives
// n = 5600 + 600 + 480 = 6680; 6680 % 100 is 80, so (6680 + 50) / 100 = 67.
uint8_t CSoccerPlayer::AbilityOfSkills() const {
    const int H = m_Handling, T = m_Tackling, P = m_Passing, S = m_Shooting;
    const int str = m_Strength, pace = m_Pace, head = m_Heading, flair = m_Flair;
    // The weights in hundredths give the sum exactly; whole numbers are
    // cheaper than the doubles at every man's training and match. Only a sum
    // that lies on a half is rounded by the floating-point formula, whose
    // small errors decide it.
    int n = 0;
    switch (ClampedPosition()) {
        case kGoalkeeper: n = 80 * H + 5 * (str + T + P) + 2 * (head + pace) + flair; break;
        case kDefender: n = 80 * T + 5 * (head + P) + 3 * (flair + str) + 4 * pace; break;
        case kMidfielder: n = 80 * P + 3 * (flair + head + str + S) + 4 * (pace + T); break;
        default: n = 70 * S + 5 * (P + T) + 3 * (flair + str) + 4 * pace + 10 * head; break;
    }
    if (n % 100 != 50) return ClampByte((n + 50) / 100, 10, 99);
    return ClampByte(static_cast<int>(AbilitySum() + 0.5), 10, 99);
}

// The same weights as AbilityOfSkills divided by 100; the two must change together or half-way
// sums round differently.
double CSoccerPlayer::AbilitySum() const {
    const double H = m_Handling, T = m_Tackling, P = m_Passing, S = m_Shooting;
    const double str = m_Strength, pace = m_Pace, head = m_Heading, flair = m_Flair;
    switch (ClampedPosition()) {
        case kGoalkeeper: return 0.8 * H + 0.05 * (str + T + P) + 0.02 * (head + pace) + 0.01 * flair;
        case kDefender: return 0.8 * T + 0.05 * (head + P) + 0.03 * (flair + str) + 0.04 * pace;
        case kMidfielder: return 0.8 * P + 0.03 * (flair + head + str + S) + 0.04 * (pace + T);
        default: return 0.7 * S + 0.05 * (P + T) + 0.03 * (flair + str) + 0.04 * pace + 0.1 * head;
    }
}

uint8_t CSoccerPlayer::GetPositionSkill() const {
    switch (ClampedPosition()) {
        case kGoalkeeper: return m_Handling;
        case kDefender: return m_Tackling;
        case kMidfielder: return m_Passing;
        default: return m_Shooting;
    }
}

// A negative group means the player's own position skill; 0..3 are handling, tackling, passing,
// shooting, and any higher group falls to shooting.
uint8_t& CSoccerPlayer::SkillOfGroup(int group) {
    if (group < 0) group = ClampedPosition();
    switch (group) {
        case 0: return m_Handling;
        case 1: return m_Tackling;
        case 2: return m_Passing;
        default: return m_Shooting;
    }
}

std::string CSoccerPlayer::GetPositionText() const {
    // String ids 21..24, one per position.
    return platform::LoadString(21 + static_cast<uint32_t>(ClampedPosition()));
}

void CSoccerPlayer::SetBit(uint8_t& mask, uint8_t user, bool on) {
    // Users 0..7 each own one bit; any other user leaves the mask unchanged.
    if (user > 7) return;
    if (on)
        mask = static_cast<uint8_t>(mask | (1u << user));
    else
        mask = static_cast<uint8_t>(mask & ~(1u << user));
}

int CSoccerPlayer::GetKnownState(int user) const {
    // 0 unknown, 1 known, 2 scouted, 3 both.
    return (IsKnownBy(user) ? 1 : 0) + (IsScoutedBy(user) ? 2 : 0);
}

// Record bytes: 0 ability, 1..4 handling to shooting, 5 pace, 6 position (top bit dropped), 7
// nonzero for left foot, 8..10 heading, strength, flair (each capped at 99), 11 career path.
// Dribbling is not stored and is drawn around flair on each read.
void CSoccerPlayer::ReadDatabase(FILE* f) {
    uint8_t b[12];
    ReadGameFile(b, sizeof b, f);
    m_Ability = b[0];
    m_Handling = b[1];
    m_Tackling = b[2];
    m_Passing = b[3];
    m_Shooting = b[4];
    m_Pace = std::min<uint8_t>(b[5], 99);
    m_Position = static_cast<uint8_t>((b[6] & 0x7F) | (b[7] ? kLeftFoot : 0));
    m_Heading = std::min<uint8_t>(b[8], 99);
    m_Strength = std::min<uint8_t>(b[9], 99);
    m_Flair = std::min<uint8_t>(b[10], 99);
    m_CareerPath = b[11];
    // Dribbling follows flair; a low flair must not wrap below 0.
    m_Dribbling = ClampByte(m_Flair - 5 + Random(10), 0, 99);
    // With a bad position the ability stays as read and the rating history is not initialised.
    if (GetPosition() > kAttacker) return;  // the loader refuses the record
    RecalculateAbility();
    m_Rating.Init(m_Ability);
    m_PreviousAbility = m_Ability;
}

void CSoccerPlayer::WriteDatabase(FILE* f) const {
    // Same layout as ReadDatabase: the foot goes out as its own 0/1 byte and the position without
    // its top bit.
    const uint8_t b[12] = {m_Ability,  m_Handling, m_Tackling, m_Passing,
                           m_Shooting, m_Pace,     static_cast<uint8_t>(GetPosition()),
                           static_cast<uint8_t>(IsLeftFooted() ? 1 : 0),
                           m_Heading,  m_Strength, m_Flair,    m_CareerPath};
    WriteGameFile(b, 1, sizeof b, f);
}

void CSoccerPlayer::Save(FILE* f) const {
    // Order: five progress doubles, seventeen bytes, seven training bytes, previous ability, six
    // rating bytes, the two masks; Load reads exactly this sequence.
    for (double p : m_Progress) SaveDouble(f, p);
    for (uint8_t v : {m_Ability, m_Handling, m_Tackling, m_Passing, m_Shooting, m_Strength, m_Pace,
                      m_StrengthTicks, m_PaceUpTicks, m_PaceDownTicks, m_Position, m_Heading,
                      m_Flair, m_Dribbling, m_Fitness, m_Energy, m_CareerPath})
        SaveByte(f, v);
    WriteGameFile(m_Training.data(), 1, m_Training.size(), f);
    SaveByte(f, m_PreviousAbility);
    m_Rating.Save(f);
    SaveByte(f, m_ScoutedMask);
    SaveByte(f, m_KnownMask);
}

void CSoccerPlayer::Load(FILE* f) {
    for (double& p : m_Progress) p = LoadDouble(f);
    for (uint8_t* v : {&m_Ability, &m_Handling, &m_Tackling, &m_Passing, &m_Shooting, &m_Strength,
                       &m_Pace, &m_StrengthTicks, &m_PaceUpTicks, &m_PaceDownTicks, &m_Position,
                       &m_Heading, &m_Flair, &m_Dribbling, &m_Fitness, &m_Energy, &m_CareerPath})
        *v = LoadByte(f);
    ReadGameFile(m_Training.data(), m_Training.size(), f);
    m_PreviousAbility = LoadByte(f);
    m_Rating.Load(f);
    m_ScoutedMask = LoadByte(f);
    m_KnownMask = LoadByte(f);
    // The check comes after the whole record is read, so the file stays aligned for the records
    // after it.
    if (GetPosition() > kAttacker) MarkGameFileDamaged("a player's position is not 0 to 3");
}

// ---------------------------------------------------------------- generation

namespace {

// C(x): x clamped to 10..99, then truncated.
uint8_t C(double x) { return static_cast<uint8_t>(std::clamp(x, 10.0, 99.0)); }

// Truncates toward zero, the same conversion the other casts in this file use.
int Floor(double x) { return static_cast<int>(x); }

}  // namespace

void CSoccerPlayer::Generate(int age, uint8_t position, uint8_t ability) {
    // A human club can keep a player past 44: such ages count as 44.
    assert(position <= kAttacker);
    assert(ability >= 10 && ability <= 99);
    // After the clamp, ages under 21 get the youth adjustment and ages over 30 the veteran one;
    // 21..30 get neither.
    age = std::clamp(age, 16, 44);
    m_Ability = ClampByte(ability, 10, 99);
    m_Position = std::min<uint8_t>(position, kAttacker);
    if (Random(10) < 2) m_Position |= kLeftFoot;
    const CSoccerPlayerCareerPathList& paths = CareerPathTable();
    // Goalkeepers draw from the whole career-path table, the other positions only from its second
    // group.
    m_CareerPath = GetPosition() == kGoalkeeper
                       ? paths.PickCareerPath()
                       : paths.PickCareerPathFromSecondGroup();
    GenerateSkills();
    if (age < 21) AdjustForYouth();
    if (age > 30) AdjustForVeteran();
    // The position's weights, not the requested ability, decide the final ability, so it can
    // differ from the argument.
    RecalculateAbility();
    m_Rating.Init(m_Ability);
    m_PreviousAbility = m_Ability;
}

// With ability 80, a = 0.8: draw(30, 30) gives Random(24) + 24, clamped to 10..99, and strength is
// (Random(30) + 21) * 0.8 + 50 truncated.
void CSoccerPlayer::GenerateSkills() {
    assert(m_Ability >= 10 && m_Ability <= 99);
    const double a = m_Ability / 100.0;
    m_Strength = static_cast<uint8_t>(Floor((Random(30) + 21) * a + 50));
    m_Pace = static_cast<uint8_t>(Floor((Random(30) + 21) * a + 50));
    m_Flair = static_cast<uint8_t>(Floor((Random(60) + 1) * a + 25));
    m_Dribbling = static_cast<uint8_t>(Floor((Random(60) + 1) * a + 25));
    m_Progress.fill(0.0);
    m_PaceUpTicks = m_PaceDownTicks = m_StrengthTicks = 0;
    auto draw = [a](double spread, double base) { return C(Random(Floor(spread * a)) + base * a); };
    switch (ClampedPosition()) {
        case kGoalkeeper:
            m_Handling = m_Ability;
            m_Tackling = draw(20, 30);
            m_Passing = draw(20, 30);
            m_Shooting = draw(30, 20);
            m_Heading = draw(30, 20);
            break;
        case kDefender:
            m_Handling = 10;
            m_Tackling = m_Ability;
            m_Passing = draw(30, 30);
            m_Shooting = draw(30, 30);
            m_Heading = draw(20, 20);
            break;
        case kMidfielder:
            m_Handling = 10;
            m_Tackling = draw(30, 30);
            m_Passing = m_Ability;
            m_Shooting = draw(30, 30);
            m_Heading = draw(30, 30);
            break;
        default:
            m_Handling = 10;
            m_Tackling = draw(20, 30);
            m_Passing = draw(30, 30);
            m_Shooting = m_Ability;
            m_Heading = draw(10, 90);
            break;
    }
    // The own skill equals the ability but the others are lower, so the rated ability usually
    // comes out below it.
    RecalculateAbility();
    m_PreviousAbility = m_Ability;
}

// Position skills drop to 80%, never below 10: 70 becomes 56, 12 becomes 10.
void CSoccerPlayer::AdjustForYouth() {
    m_Strength = static_cast<uint8_t>(29 + Random(40));
    m_Pace = static_cast<uint8_t>(29 + Random(40));
    m_Flair = static_cast<uint8_t>(29 + Random(40));
    m_Dribbling = static_cast<uint8_t>(29 + Random(40));
    for (uint8_t* s : {&m_Handling, &m_Tackling, &m_Passing, &m_Shooting})
        *s = static_cast<uint8_t>(std::max(10, Floor(0.8 * *s)));
}

// Position skills rise by 20%, capped at 99: 70 becomes 84, 90 becomes 99.
void CSoccerPlayer::AdjustForVeteran() {
    m_Pace = static_cast<uint8_t>(24 + Random(50));
    for (uint8_t* s : {&m_Handling, &m_Tackling, &m_Passing, &m_Shooting})
        *s = static_cast<uint8_t>(std::min(99, Floor(1.2 * *s)));
}

void CSoccerPlayer::GenerateForCountry(int age, int position, const CPopularity& row, uint8_t entry) {
    static constexpr int kK[4] = {22, 18, 14, 12};
    // Entries past 3 share the last spread; the row's ability is lowered by up to the entry's
    // spread and then given 6 back.
    int e = std::min<int>(entry, 3);
    int drop = Random(kK[e]);
    int ability = 6 - drop + row.GetRandomAbility(e);
    Generate(age, static_cast<uint8_t>(std::clamp(position, 0, 3)), ClampByte(ability, 10, 99));
    // Set after Generate, so it overrides any fitness the player had.
    m_Fitness = 95;
}

void CSoccerPlayer::GenerateFromPopularity(int age, const CPopularity& row, uint8_t abilityEntry,
                                           uint8_t position) {
    int ability = std::max(10, row.GetRandomAbility(abilityEntry));
    Generate(age, position, ClampByte(ability, 10, 99));
    m_Fitness = 95;
}

// GenerateSkills draws pace and every skill again from this ability and rates the ability anew, so
// the final ability may differ.
void CSoccerPlayer::GenerateStar() {
    m_Pace = static_cast<uint8_t>(70 + Random(30));
    m_Ability = static_cast<uint8_t>(92 + Random(7));
    GenerateSkills();
}

// ---------------------------------------------------------- development

namespace {

// Row index for the development tables: up to 18, 19..21, 22..24, 25..27, 28..31, and 32 or older.
int AgeGroup(int age) {
    if (age <= 18) return 0;
    if (age <= 21) return 1;
    if (age <= 24) return 2;
    if (age <= 27) return 3;
    if (age <= 31) return 4;
    return 5;
}

// Indexed by [age group][intensity 0..10]: how many chances a week gives to earn one tick.
constexpr uint8_t kPaceUp[6][11] = {
    {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4}, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3},
    {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr uint8_t kPaceDown[6][11] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0}, {4, 4, 3, 3, 2, 2, 0, 0, 0, 0, 0}};
constexpr uint8_t kStrengthUp[6][11] = {
    {0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// Both indexed by the fitness slot's intensity: intensity 10 costs 34 energy and adds 5 fitness.
constexpr uint8_t kFitnessCost[11] = {0, 3, 6, 9, 16, 19, 22, 25, 28, 31, 34};
constexpr int kFitnessChange[11] = {-2, -1, 0, 1, 2, 2, 3, 3, 4, 4, 5};
// Indexed by MinutesBracket: 90 minutes is bracket 3, costing 15 energy and adding 3 fitness.
constexpr uint8_t kMatchEnergyCost[6] = {0, 5, 10, 15, 20, 25};
constexpr uint8_t kMatchFitnessGain[6] = {0, 1, 2, 3, 4, 5};

// Spill-over ranges [lo, hi] per group for tackling, passing, shooting,
// heading and handling; lo > hi never matches.
struct Range {
    int lo, hi;
    bool Holds(int r) const { return r >= lo && r <= hi; }
};
constexpr Range kNever{1, 0};
// Rows are groups, columns tackling, passing, shooting, heading, handling; each column whose range
// holds the roll moves. Defender, roll 65: only shooting. Goalkeeper, roll 75: passing and heading
// both. Goalkeeper, roll 24: nothing.
constexpr Range kSpill[4][5] = {
    {{25, 49}, {50, 75}, kNever, {75, 100}, {0, 23}},
    {{0, 4}, {5, 59}, {60, 69}, {70, 100}, kNever},
    {{0, 39}, {40, 44}, {46, 69}, {70, 100}, kNever},
    {{0, 19}, {20, 54}, {55, 63}, {64, 100}, kNever},
};

int Intensity(uint8_t allocation, double factor) {
    // Allocation times factor, truncated and kept in 0..10 so it indexes the tables.
    return std::min(10, std::max(0, Floor(allocation * factor)));
}

}  // namespace

int CSoccerPlayer::MinutesBracket(int m) {
    // 70 minutes counts with the longer stints, 106 with full time and stoppages.
    if (m <= 20) return 0;
    if (m <= 45) return 1;
    if (m <= 69) return 2;
    if (m <= 94) return 3;
    if (m <= 106) return 4;
    return 5;
}

int CSoccerPlayer::EnergyRecovery(int age) {
    if (age <= 19) return 28;
    if (age <= 23) return 26;
    if (age <= 27) return 24;
    if (age <= 31) return 22;
    if (age <= 34) return 20;
    if (age <= 38) return 18;
    if (age <= 43) return 16;
    return 0;  // 44, and the ages past the table's end
}

// The group is clamped to a table row; skills other than heading may pass 99 here until the next
// ClampSkills.
void CSoccerPlayer::SpillOver(int group, int r, int delta) {
    const Range* row = kSpill[std::clamp(group, 0, 3)];
    uint8_t* skills[5] = {&m_Tackling, &m_Passing, &m_Shooting, &m_Heading, &m_Handling};
    for (int i = 0; i < 5; ++i) {
        if (!row[i].Holds(r)) continue;
        // Heading has no clamp after it, so it is kept in 0..99 here.
        int top = i == 3 ? 99 : 255;
        *skills[i] = ClampByte(*skills[i] + delta, 0, top);
    }
}

// One roll r serves every point of this call, so each point spills into the same columns. t is the
// factor's whole part: no spill-over below 1.0. Example: p = 1.7 makes two points and leaves about
// 0.1.
bool CSoccerPlayer::ApplyGains(double& p, double f, int group) {
    if (p < 0.8) return false;
    const int r = Random(100);
    const int t = static_cast<int>(f);
    const int spillGroup = group < 0 ? ClampedPosition() : group;
    while (p >= 0.8) {
        p -= 0.8;
        uint8_t& skill = SkillOfGroup(group);
        skill = ClampByte(skill + 1, 0, 249);
        if (t >= 1) SpillOver(spillGroup, r, +1);
        if (Random(3) < t && m_Flair < 99) ++m_Flair;
        if (Random(3) < t && m_Dribbling < 99) ++m_Dribbling;
    }
    return true;
}

void CSoccerPlayer::ApplyLosses(double& p, double f) {
    if (p > -0.8) return;
    // Drawn once, so either every lost point spills over or none does.
    const int s = Random(3);
    const int r = Random(100);
    const int t = static_cast<int>(f);
    while (p <= -0.8) {
        p += 0.8;
        uint8_t& skill = SkillOfGroup(-1);
        skill = ClampByte(skill - 1, 0, 255);
        if (s < t) SpillOver(ClampedPosition(), r, -1);
    }
}

void CSoccerPlayer::DevelopGroup(double amount, int age, int group) {
    const double f = CareerPathTable().GetGainFactor(m_CareerPath, ClampByte(age, 0, 255));
    // Group -1 maps to the general slot 0, groups 0..3 to slots 1..4.
    double& p = m_Progress[static_cast<size_t>(std::clamp(group, -1, 3) + 1)];
    p += f * amount;
    ApplyGains(p, f, group);
    RecalculateAbility();
}

void CSoccerPlayer::Train(int age, double general, double specific) {
    // Stored first so HasImproved and HasDeclined compare against the start of this week.
    m_PreviousAbility = m_Ability;
    const double f = CareerPathTable().GetGainFactor(m_CareerPath, ClampByte(age, 0, 255));
    m_Progress[0] += f * general;
    // Most weeks move no skill: the ability, rated after every step that
    // moves one, then stands as it is.
    bool moved = ApplyGains(m_Progress[0], f, -1);
    // The general gain is clamped before the groups' gains; the ability,
    // which none of them reads, is rated once after them all.
    ClampSkills();
    // The groups' gains only raise skills the first group left in range, so
    // one clamp after them all gives what one each would.
    for (int g = 0; g < 4; ++g) {
        double& p = m_Progress[static_cast<size_t>(g + 1)];
        // With allocation 40, specific 1.0 and factor 1.0 this adds 1.0: one point, with 0.2
        // carried.
        p += f * (m_Training[static_cast<size_t>(g)] * specific * 0.025);
        moved |= ApplyGains(p, f, g);
    }

    const int group = AgeGroup(age);
    int i = Intensity(m_Training[4], specific);
    // At most one tick per week per direction, because the loop breaks on the first success; a
    // higher pace passes fewer rolls.
    for (int t = 0; t < kPaceUp[group][i]; ++t) {
        if (Random(140) > m_Pace) {
            ++m_PaceUpTicks;
            break;
        }
    }
    for (int t = 0; t < kPaceDown[group][i]; ++t) {
        if (Random(140) > m_Pace) {
            ++m_PaceDownTicks;
            break;
        }
    }
    // Eight ticks make one point of pace, after which the count restarts; up and down keep
    // separate counts.
    if (m_PaceUpTicks >= 8 && m_Pace < 99) {
        ++m_Pace;
        moved = true;
        m_PaceUpTicks = 0;
    }
    if (m_PaceDownTicks >= 8 && m_Pace > 0) {
        --m_Pace;
        moved = true;
        m_PaceDownTicks = 0;
    }

    i = Intensity(m_Training[5], specific);
    for (int t = 0; t < kStrengthUp[group][i]; ++t) {
        if (Random(140) > m_Strength) {
            ++m_StrengthTicks;
            break;
        }
    }
    // Strength needs ten ticks per point, not eight.
    if (m_StrengthTicks >= 10 && m_Strength < 99) {
        ++m_Strength;
        moved = true;
        m_StrengthTicks = 0;
    }

    i = Intensity(m_Training[6], specific);
    // Energy and fitness stay in 30..99 whatever the intensity.
    m_Energy = ClampByte(m_Energy - kFitnessCost[i], 30, 99);
    m_Fitness = ClampByte(m_Fitness + kFitnessChange[i], 30, 99);
    if (moved) RecalculateAbility();
}

void CSoccerPlayer::TrainAvailableYouth(int age, uint8_t youthDevelopment) {
    m_PreviousAbility = m_Ability;
    // Adds youthDevelopment × 0.05 times the career factor to general progress.
    DevelopGroup(youthDevelopment * 0.05, age, -1);
    RecalculateAbility();
}

void CSoccerPlayer::Develop(int age, uint8_t rating) {
    // The rating counts only within ten of the ability and within 10..99: ability 60 and rating 75
    // store 70.
    int r = std::clamp<int>(rating, m_Ability - 10, m_Ability + 10);
    r = std::clamp(r, 10, 99);
    m_Rating.Add(static_cast<uint8_t>(r));
    // Integer division truncates toward zero, so only a rating a full ten away moves progress: 70
    // against 60 gives 1, 69 gives 0.
    const int d = (m_Rating.GetLatest() - m_Ability) / 10;
    if (d == 0) return;
    const uint8_t a = ClampByte(age, 0, 255);
    const double gain = CareerPathTable().GetGainFactor(m_CareerPath, a);
    // The ability is rated again only when a skill moves (one match in a
    // thousand); otherwise the last rating of these skills stands, as every
    // step that moves a skill rates the ability after it.
    if (d > 0) {
        m_Progress[0] += gain * d;
        if (m_Progress[0] < 0.8) return;
        ApplyGains(m_Progress[0], gain, -1);
    } else {
        // Losses grow by the loss factor, but ApplyLosses decides spill-over by the gain factor's
        // whole part.
        m_Progress[0] -= -d * CareerPathTable().GetLossFactor(m_CareerPath, a);
        if (m_Progress[0] > -0.8) return;
        ApplyLosses(m_Progress[0], gain);
    }
    RecalculateAbility();
}

void CSoccerPlayer::AfterMatchCondition(uint8_t minutes) {
    const int b = MinutesBracket(minutes);
    // Goalkeepers spend no energy in matches; others never drop below 30.
    if (GetPosition() != kGoalkeeper) m_Energy = ClampByte(m_Energy - kMatchEnergyCost[b], 30, 255);
    m_Fitness = ClampByte(m_Fitness + kMatchFitnessGain[b], 0, 99);
}

// Ages 44 and over recover nothing, so energy stays where it is.
void CSoccerPlayer::RestBelowFull(uint8_t age) { m_Energy = ClampByte(m_Energy + EnergyRecovery(age), 30, 99); }

void CSoccerPlayer::RerollCondition() {
    m_Fitness = static_cast<uint8_t>(81 + Random(18));
    m_Energy = static_cast<uint8_t>(81 + Random(18));
}

void CSoccerPlayer::Decline(int n) {
    assert(n >= 1);
    // Fires only when Random(n) returns 1; the own skill drops one point, each other skill drops
    // with a further Random(2) check, and none goes below 10.
    if (Random(n) != 1) return;
    const int own = ClampedPosition();
    uint8_t* skills[4] = {&m_Handling, &m_Tackling, &m_Passing, &m_Shooting};
    if (*skills[own] > 10) --*skills[own];
    for (int i = 0; i < 4; ++i) {
        if (i == own) continue;
        if (Random(2) == 1 && *skills[i] > 10) --*skills[i];
    }
    RecalculateAbility();
}
