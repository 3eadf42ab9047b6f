/*
 * Implements the person shared by every human of the world: a face drawn from a race table, name
 * and number texts, morale in 0..99, contract money and season-end renewal, and two binary forms.
 * The saved-game record holds every field, names first; the database record holds age, contract,
 * temperament, country and face, with the names read by the caller. Save and Load, and
 * ReadDatabase and WriteDatabase, must keep the same field order. Clear resets only the numbers
 * and leaves the names as they are.
 */
#include "soccerclasses/people/person.h"

#include <algorithm>
#include <cassert>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"

namespace {

// Cumulative thresholds of the race columns per base-race row; 0 never
// matches, and column 5 means any race.
constexpr int kRaceTable[5][6] = {
    {55, 80, 84, 87, 90, 100},
    {10, 30, 0, 0, 90, 100},
    {5, 10, 20, 90, 0, 100},
    {30, 90, 0, 0, 0, 100},
    {10, 20, 90, 0, 0, 100},
};

constexpr uint32_t kTemperamentIds[10] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint32_t kMoraleIds[10] = {1, 2, 3, 976, 977, 978, 979, 980, 981, 982};

}  // namespace

// The first column whose threshold exceeds r gives the race; zeros can never exceed it. Example
// for row 0 with r = 82: 55 and 80 fail, 84 passes, so race 2. Column 5 (100) means a random race
// 0..3. A drawn colour of 1 is folded into 0. A beard is drawn only when allowed and Random(100)
// is above 95. Both words are zeroed before the setters, so the unused bits of the hair word stay
// 0.
void CFace::Generate(int baseRaceRow, bool beardAllowed) {
    assert(baseRaceRow >= 0 && baseRaceRow <= 4);
    const int* row = kRaceTable[std::clamp(baseRaceRow, 0, 4)];
    int r = Random(99);
    int race = 5;
    for (int c = 0; c < 6; ++c) {
        if (row[c] > r) {
            race = c;
            break;
        }
    }
    if (race == 5) race = Random(4);
    int colour = 0;
    switch (race) {
        case 0: colour = Random(4); break;
        case 1:
        case 2:
        case 3: colour = Random(1); break;
        default: colour = Random(2); break;
    }
    if (colour == 1) colour = 0;
    int beard = 0;
    if (beardAllowed && Random(100) > 95) beard = Random(7);
    m_Word1 = 0;
    m_Word2 = 0;
    SetRace(race);
    SetColour(colour);
    SetBeard(beard);
    SetHair(Random(44));
    SetMouth(Random(6));
    SetEye(Random(4));
    SetNose(Random(5));
    SetChin(Random(11));
    SetNinth(Random(6));
}

// Copies through the defaulted assignment, so every field, names included, is taken over.
CPerson::CPerson(const CPerson& other) { *this = other; }

void CPerson::Set(const std::string& forename, const std::string& surname, uint8_t age,
                  uint8_t country) {
    m_Forename = forename;
    m_Surname = surname;
    SetAge(age);
    m_Country = country;
}

// Contract years, pending renewal, status and weeks at the club are left as they are; the age goes
// through SetAge and its minimum-age assertion.
void CPerson::CopyIdentity(const CPerson& other) {
    m_Forename = other.m_Forename;
    m_Surname = other.m_Surname;
    m_Temperament = other.m_Temperament;
    m_Morale = other.m_Morale;
    m_Country = other.m_Country;
    m_WeeklyWage = other.m_WeeklyWage;
    SetAge(other.m_Age);
    m_Face = other.m_Face;
}

// Morale returns to 80, matching the field's default, and the face to all-zero words.
void CPerson::ClearNumbers() {
    m_Country = 0;
    m_Age = 0;
    m_ContractYears = 0;
    m_PendingYears = 0;
    m_Status = 0;
    m_Temperament = 0;
    m_Morale = 80;
    m_Face = CFace{};
    m_WeeksAtClub = 0;
    m_PendingWage = 0.0;
    m_WeeklyWage = 0.0;
}

void CPerson::Clear() { ClearNumbers(); }

void CPerson::SetAge(uint8_t age) {
    assert(age >= kMinimumAge);
    m_Age = age;
}

// The sum is worked in int, so the byte cannot wrap: 95 + 10 gives 99.
void CPerson::RaiseMorale(int by) { m_Morale = static_cast<uint8_t>(std::min(99, m_Morale + by)); }

// 3 - 5 gives 0, not a wrapped byte.
void CPerson::LowerMorale(int by) { m_Morale = static_cast<uint8_t>(std::max(0, m_Morale - by)); }

std::string CPerson::GetName() const {
    std::string name;
    AssignName(name);
    return name;
}

// An empty forename or "@" shows the surname alone; otherwise forename, a dot and surname, e.g.
// "J" and "Smith" give "J.Smith".
void CPerson::AssignName(std::string& out) const {
    assert(!m_Surname.empty());
    if (m_Forename.empty() || m_Forename == "@") {
        out = m_Surname;
        return;
    }
    out.reserve(m_Forename.size() + 1 + m_Surname.size());
    out.assign(m_Forename).append(1, '.').append(m_Surname);
}

std::string CPerson::GetAgeText() const { return platform::StrPrintf("%d", m_Age); }

std::string CPerson::GetContractYearsText() const {
    return platform::StrPrintf("%d", m_ContractYears);
}

std::string CPerson::GetTemperamentText() const {
    assert(m_Temperament < 10);
    // Clamped to 9 so a bad temperament still reads inside the table.
    return platform::LoadString(kTemperamentIds[std::min<int>(m_Temperament, 9)]);
}

int CPerson::MoraleTextId(uint8_t morale) {
    // Truncation toward zero: morale 0 gives -0.05, so level 0; 10 gives 0.95, level 0; 11 gives
    // 1.05, level 1; 99 gives 9.85, level 9. Values above 99 clamp to 9.
    int level = static_cast<int>((morale - 0.5) / 10);
    return static_cast<int>(kMoraleIds[std::clamp(level, 0, 9)]);
}

std::string CPerson::GetMoraleText() const { return platform::LoadString(MoraleTextId(m_Morale)); }

// Example: 2 years left at week 10 gives 94 weeks of wage; capped, at most 4 weeks are charged. No
// contract costs nothing.
double CPerson::GetContractCost(bool capped, int weekOfSeason) const {
    if (m_ContractYears == 0) return 0.0;
    int weeks = m_ContractYears * 52 - weekOfSeason;
    if (capped && weeks > 4) return 4 * m_WeeklyWage;
    return weeks * m_WeeklyWage;
}

void CPerson::FillOfferFromContract(CContractOffer& offer) const {
    assert(m_WeeklyWage > 0);
    offer.m_WeeklyWage = m_WeeklyWage;
    offer.m_Years = static_cast<int8_t>(m_ContractYears);
}

// The offer's years add to those left, e.g. 1 + 3 = 4; the wage is replaced and any pending
// renewal dropped.
void CPerson::ApplyContract(const CContractOffer& offer) {
    assert(offer.m_WeeklyWage > 0);
    m_ContractYears = static_cast<uint8_t>(m_ContractYears + offer.m_Years);
    m_WeeklyWage = offer.m_WeeklyWage;
    ClearPendingRenewal();
}

void CPerson::ClearPendingRenewal() {
    m_PendingWage = 0.0;
    m_PendingYears = 0;
    m_Status = 0;
}

// Years pass through int8_t, so 0 becomes -1 (stored as 255) and still reads as run out. An agreed
// renewal takes over only once the old term is below 1, e.g. 1 year with 3 pending gives 3 years
// and false.
bool CPerson::EndSeason() {
    m_Age = static_cast<uint8_t>(std::min(255, m_Age + 1));
    auto years = static_cast<int8_t>(m_ContractYears - 1);
    m_ContractYears = static_cast<uint8_t>(years);
    if (m_Status == kStatusRenewalAgreed && years < 1) {
        assert(m_PendingWage > 0);
        m_ContractYears = m_PendingYears;
        m_WeeklyWage = m_PendingWage;
        ClearPendingRenewal();
    }
    return static_cast<int8_t>(m_ContractYears) < 1;
}

// Field order is the record layout and must match Load.
void CPerson::Save(FILE* f) const {
    m_Forename.Save(f);
    m_Surname.Save(f);
    SaveByte(f, m_Country);
    SaveDouble(f, m_WeeklyWage);
    SaveByte(f, m_Age);
    SaveByte(f, m_Temperament);
    SaveByte(f, m_Morale);
    SaveByte(f, m_ContractYears);
    SaveByte(f, m_PendingYears);
    SaveDouble(f, m_PendingWage);
    SaveByte(f, m_Status);
    SaveInt16(f, m_WeeksAtClub);
    SaveUInt32(f, m_Face.m_Word1);
    // Only the hair bits of the second word are the face's.
    SaveUInt32(f, m_Face.m_Word2 & 0x7F);
}

void CPerson::Load(FILE* f) {
    m_Forename.Load(f);
    m_Surname.Load(f);
    m_Country = LoadByte(f);
    m_WeeklyWage = LoadDouble(f);
    m_Age = LoadByte(f);
    m_Temperament = LoadByte(f);
    m_Morale = LoadByte(f);
    m_ContractYears = LoadByte(f);
    m_PendingYears = LoadByte(f);
    m_PendingWage = LoadDouble(f);
    m_Status = LoadByte(f);
    m_WeeksAtClub = LoadInt16(f);
    m_Face.m_Word1 = LoadUInt32(f);
    // Masked like Save, so stray high bits in a file never reach the face.
    m_Face.m_Word2 = LoadUInt32(f) & 0x7F;
}

// The setters mask each byte to its field width, so extra high bits are dropped; WriteFaceBytes
// keeps the same order.
void CPerson::ReadFaceBytes(FILE* f) {
    m_Face.SetColour(LoadByte(f));
    m_Face.SetChin(LoadByte(f));
    m_Face.SetEye(LoadByte(f));
    m_Face.SetHair(LoadByte(f));
    m_Face.SetMouth(LoadByte(f));
    m_Face.SetNose(LoadByte(f));
    m_Face.SetBeard(LoadByte(f));
    m_Face.SetNinth(LoadByte(f));
}

void CPerson::WriteFaceBytes(FILE* f) const {
    SaveByte(f, m_Face.Colour());
    SaveByte(f, m_Face.Chin());
    SaveByte(f, m_Face.Eye());
    SaveByte(f, m_Face.Hair());
    SaveByte(f, m_Face.Mouth());
    SaveByte(f, m_Face.Nose());
    SaveByte(f, m_Face.Beard());
    SaveByte(f, m_Face.Ninth());
}

// The face is reset before the race byte so no old bits survive; weeks at the club start at 7 and
// are not part of the record.
void CPerson::ReadDatabase(FILE* f) {
    m_Age = LoadByte(f);
    m_ContractYears = LoadByte(f);
    m_Temperament = LoadByte(f);
    m_Country = LoadByte(f);
    m_Face = CFace{};
    m_Face.SetRace(LoadByte(f));
    ReadFaceBytes(f);
    m_WeeksAtClub = 7;
}

void CPerson::WriteDatabase(FILE* f) const {
    SaveByte(f, m_Age);
    SaveByte(f, m_ContractYears);
    SaveByte(f, m_Temperament);
    SaveByte(f, m_Country);
    SaveByte(f, m_Face.Race());
    WriteFaceBytes(f);
}
