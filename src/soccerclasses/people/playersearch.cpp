/*
 * Holds a player search's criteria and writes them to a game file and reads them back. The
 * constructor sets the value factor before calling Reset, because Reset scales the default value
 * ceiling by it. Set turns on exactly one position and passes the other ranges through the
 * setters. The setters assert in debug builds, and they clamp skills to 10..99 and values to no
 * less than 0. Save and Load share one field order that differs from the declaration order, so any
 * new field must go in at the same place in both.
 */
#include "soccerclasses/people/playersearch.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "soccerclasses/world/gamefile.h"

namespace {
// The default value ceiling before scaling: Reset multiplies it by m_ValueFactor, so a factor of
// 0.5 gives a default ceiling of 20,000,000.
constexpr float kDefaultMaxValue = 40000000.0f;

// The float's raw 32 bits go out as an unsigned integer, so LoadFloat gets back exactly the same
// value, with no text form and no rounding step.
void SaveFloat(FILE* f, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    SaveUInt32(f, bits);
}

float LoadFloat(FILE* f) {
    uint32_t bits = LoadUInt32(f);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
}  // namespace

CPlayerSearch::CPlayerSearch() {
    m_ValueFactor = 1.0f;
    Reset();
    // This is set after Reset because Reset leaves m_Option5 and m_Option3 alone.
    m_Option5 = 1;
}

void CPlayerSearch::Reset() {
    m_MinValue = 0;
    // The ceiling follows the current factor, e.g. a factor of 2.0 gives 80,000,000; the floor is
    // always 0.
    m_MaxValue = kDefaultMaxValue * m_ValueFactor;
    m_Option1 = 0;
    // All four flags on, so every position passes the position test in MatchesSearch.
    m_Positions = {1, 1, 1, 1};
    m_MinAge = 16;
    m_MaxAge = 40;
    m_MinSkill = 10;
    m_MaxSkill = 99;
    m_Option2 = 0;
    m_Option4 = 0;
}

void CPlayerSearch::Set(int position, uint8_t minAge, uint8_t maxAge, uint8_t minSkill, uint8_t maxSkill,
                        float minValue, float maxValue, uint8_t option2, int32_t option1, uint8_t option4) {
    // A position outside 0..3 trips the assert in debug builds; in release it is clamped below, so
    // 7 selects only index 3.
    assert(position >= 0 && position <= 3);
    // Set takes its values unscaled, so the factor goes back to 1 and a later Reset uses the
    // unscaled default.
    m_ValueFactor = 1.0f;
    m_Positions = {0, 0, 0, 0};
    m_Positions[static_cast<size_t>(std::clamp(position, 0, 3))] = 1;
    SetMinAge(minAge);
    SetMaxAge(maxAge);
    SetMinSkill(minSkill);
    SetMaxSkill(maxSkill);
    SetMinValue(minValue);
    SetMaxValue(maxValue);
    m_Option2 = option2;
    m_Option1 = option1;
    m_Option4 = option4;
}

void CPlayerSearch::SetMinAge(uint8_t v) {
    // A zero age is only asserted against; in release builds it is stored as given.
    assert(v != 0);
    m_MinAge = v;
}

void CPlayerSearch::SetMaxAge(uint8_t v) {
    assert(v != 0);
    m_MaxAge = v;
}

void CPlayerSearch::SetMinSkill(uint8_t v) {
    assert(v >= 10 && v <= 99);
    // Outside debug builds a stray skill is pulled into range: 5 becomes 10 and 120 becomes 99.
    m_MinSkill = std::clamp<uint8_t>(v, 10, 99);
}

void CPlayerSearch::SetMaxSkill(uint8_t v) {
    assert(v >= 10 && v <= 99);
    m_MaxSkill = std::clamp<uint8_t>(v, 10, 99);
}

void CPlayerSearch::SetMinValue(float v) {
    assert(v >= 0);
    // A negative value is stored as 0, so the value range never starts below 0.
    m_MinValue = std::max(0.0f, v);
}

void CPlayerSearch::SetMaxValue(float v) {
    assert(v >= 0);
    m_MaxValue = std::max(0.0f, v);
}

void CPlayerSearch::Save(FILE* f) const {
    // The four flags go out first as raw bytes. Every field after them keeps its order and width:
    // 1-byte ages and skills, 4-byte floats and a 4-byte m_Option1.
    WriteGameFile(m_Positions.data(), 1, m_Positions.size(), f);
    SaveByte(f, m_MinAge);
    SaveByte(f, m_MaxAge);
    SaveByte(f, m_MinSkill);
    SaveByte(f, m_MaxSkill);
    SaveFloat(f, m_ValueFactor);
    SaveFloat(f, m_MinValue);
    SaveFloat(f, m_MaxValue);
    SaveByte(f, m_Option2);
    SaveByte(f, m_Option3);
    SaveInt32(f, m_Option1);
    SaveByte(f, m_Option4);
}

// Fields are assigned directly rather than through the setters, so they come back exactly as they
// were saved.
void CPlayerSearch::Load(FILE* f) {
    ReadGameFile(m_Positions.data(), m_Positions.size(), f);
    m_MinAge = LoadByte(f);
    m_MaxAge = LoadByte(f);
    m_MinSkill = LoadByte(f);
    m_MaxSkill = LoadByte(f);
    m_ValueFactor = LoadFloat(f);
    m_MinValue = LoadFloat(f);
    m_MaxValue = LoadFloat(f);
    m_Option2 = LoadByte(f);
    m_Option3 = LoadByte(f);
    m_Option1 = LoadInt32(f);
    m_Option4 = LoadByte(f);
}
