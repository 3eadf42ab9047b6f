/*
 * Loads, checks and writes the division strength records and answers lookups on them. A record is
 * kept on file as six bytes, a flag byte, two 32-bit integers and 100 doubles, read and written in
 * that same order. The list reads a count and then records until the count runs out or the file
 * reports damage, and a record whose Problem() gives text is handed to RefuseDataFile. Factor
 * lookups clamp their index into the 100-entry table.
 */
#include "soccerclasses/competitions/divisionstrength.h"

#include <cmath>
#include <string>

#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/startupfile.h"

namespace {
// 6 + 1 + 4 + 4 + 800 = 815 bytes per record, given to LoadCount along with the count.
constexpr size_t kRecordBytes = 6 + 1 + 4 + 4 + 8 * CDivisionStrength::kFactorCount;
}

CDivisionStrength::CDivisionStrength(FILE* file) {
    for (auto& b : m_Bytes) b = LoadByte(file);
    m_Flag = LoadByte(file);
    m_Base = LoadInt32(file);
    m_Spread = LoadInt32(file);
    for (auto& f : m_Factors) f = LoadDouble(file);
}

void CDivisionStrength::Write(FILE* file) const {
    for (auto b : m_Bytes) SaveByte(file, b);
    SaveByte(file, m_Flag);
    SaveInt32(file, m_Base);
    SaveInt32(file, m_Spread);
    for (double f : m_Factors) SaveDouble(file, f);
}

// Gives null when every factor and the spread pass.
const char* CDivisionStrength::Problem() const {
    for (double f : m_Factors) {
        // Written so that a NaN is refused too.
        if (!(f > 0.0 && f < kFactorLimit)) return "a price factor outside (0, 5)";
    }
    if (m_Spread < 0) return "a negative spread";
    return nullptr;
}

// Gives base plus Random(spread); Problem() refuses a negative spread.
int CDivisionStrength::GetRandomValue() const { return m_Base + Random(m_Spread); }

double CDivisionStrength::GetFactor(double x) const {
    // floor of a figure just below 0 is -1, and callers may pass up to 100.
    double i = std::floor(x);
    if (!(i >= 0)) i = 0;
    if (i > kFactorCount - 1) i = kFactorCount - 1;
    return m_Factors[static_cast<size_t>(i)];
}

CDivisionStrengthList::CDivisionStrengthList() { Read(kFileName); }
CDivisionStrengthList::CDivisionStrengthList(const char* relPath) { Read(relPath); }

void CDivisionStrengthList::Read(const char* relPath) {
    FILE* f = OpenDataFile(relPath);
    int32_t n = LoadCount(f, kRecordBytes);
    // The loop stops at the first sign of a damaged file, so no record is read past it.
    for (int32_t i = 0; i < n && !GameFileDamaged(); ++i) {
        auto rec = std::make_unique<CDivisionStrength>(f);
        if (!GameFileDamaged()) {
            if (const char* why = rec->Problem()) RefuseDataFile(f, relPath, "record " + std::to_string(i) + ": " + why);
        }
        m_Items.push_back(std::move(rec));
    }
    CloseDataFile(f, relPath);
}

// Writes the count and then each record in the constructor's order, so the file reads back through
// Read.
void CDivisionStrengthList::WriteFile(FILE* file, const std::vector<CDivisionStrength>& records) {
    SaveInt32(file, static_cast<int32_t>(records.size()));
    for (const auto& r : records) r.Write(file);
}
