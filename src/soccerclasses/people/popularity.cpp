/*
 * Reads, checks, writes and queries the popularity table, one row per club standing. Load reads a
 * count and that many rows and runs CheckRow on each. It then makes sure every row's downward and
 * upward steps stay inside the table. Only when all of that passes does it hand the rows to the
 * list; otherwise the list stays empty. Lookups by index go through Row, which clamps the index
 * and throws only when the table is empty. Several getters add a random draw from a row's spread
 * to its base, so repeated calls can give different figures.
 */
#include "soccerclasses/people/popularity.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"

namespace {

// ReadGameFile takes a count while WriteGameFile takes an element size of 1 and a count, so both
// move exactly kBands single bytes.
void ReadBands(FILE* f, std::array<uint8_t, CPopularity::kBands>& bands) {
    ReadGameFile(bands.data(), bands.size(), f);
}

void WriteBands(FILE* f, const std::array<uint8_t, CPopularity::kBands>& bands) {
    WriteGameFile(bands.data(), 1, bands.size(), f);
}

}  // namespace

// GetManagerBonus picks from this table at index base + Random(spread), which CheckRow keeps below
// kBonusTableSize.
const int CPopularityList::kManagerBonusIds[kBonusTableSize] = {
    167, 156, 155, 157, 158, 160, 161, 162, 163, 166, 165, 168, 169, 170, 159, 164};

// Fields are read in the file's order, and Write mirrors it. The widths add up to kFileBytes: 21
// doubles (168 bytes), 6 int32 (24 bytes) and 28 single bytes (220 in all), so a new field must
// change Write and that constant too.
void CPopularity::Read(FILE* f) {
    m_BaseValue = LoadDouble(f);
    m_ManagerWageBase = LoadDouble(f);
    m_ManagerWageSpread = LoadDouble(f);
    m_YouthWage = LoadDouble(f);
    m_TicketPriceBase = LoadDouble(f);
    m_TicketPriceSpread = LoadDouble(f);
    m_BalanceBase = LoadDouble(f);
    m_BalanceSpread = LoadDouble(f);
    m_GeneralWagesBase = LoadDouble(f);
    m_GeneralWagesSpread = LoadDouble(f);
    m_BaseCount = LoadInt32(f);
    m_Value12 = LoadDouble(f);
    m_RunningCostBase = LoadDouble(f);
    m_RunningCostSpread = LoadDouble(f);
    m_LevelByte = LoadByte(f);
    m_Byte16 = LoadByte(f);
    m_StandingByte = LoadByte(f);
    m_RenewalByte = LoadByte(f);
    m_SpendingFigure = LoadDouble(f);
    m_TransferFigure = LoadDouble(f);
    m_BonusBase = LoadInt32(f);
    m_BonusSpread = LoadInt32(f);
    m_DownwardStep = LoadInt32(f);
    m_UpwardStep = LoadInt32(f);
    m_CrowdBase = LoadInt32(f);
    m_StaffLevelMinimum = LoadByte(f);
    m_StaffLevelRange = LoadByte(f);
    m_PercentageValue = LoadDouble(f);
    ReadBands(f, m_Regeneration);
    ReadBands(f, m_BandA);
    ReadBands(f, m_BandB);
    ReadBands(f, m_AbilityBase);
    ReadBands(f, m_AbilitySpread);
    m_SponsorshipBase = LoadDouble(f);
    m_SponsorshipSpread = LoadDouble(f);
    m_TelevisionBase = LoadDouble(f);
    m_TelevisionSpread = LoadDouble(f);
    m_MerchandisingRate = LoadDouble(f);
    m_ManagerRatingThreshold = LoadByte(f);
    m_UnlistedRefusalChance = LoadByte(f);
}

void CPopularity::Write(FILE* f) const {
    SaveDouble(f, m_BaseValue);
    SaveDouble(f, m_ManagerWageBase);
    SaveDouble(f, m_ManagerWageSpread);
    SaveDouble(f, m_YouthWage);
    SaveDouble(f, m_TicketPriceBase);
    SaveDouble(f, m_TicketPriceSpread);
    SaveDouble(f, m_BalanceBase);
    SaveDouble(f, m_BalanceSpread);
    SaveDouble(f, m_GeneralWagesBase);
    SaveDouble(f, m_GeneralWagesSpread);
    SaveInt32(f, m_BaseCount);
    SaveDouble(f, m_Value12);
    SaveDouble(f, m_RunningCostBase);
    SaveDouble(f, m_RunningCostSpread);
    SaveByte(f, m_LevelByte);
    SaveByte(f, m_Byte16);
    SaveByte(f, m_StandingByte);
    SaveByte(f, m_RenewalByte);
    SaveDouble(f, m_SpendingFigure);
    SaveDouble(f, m_TransferFigure);
    SaveInt32(f, m_BonusBase);
    SaveInt32(f, m_BonusSpread);
    SaveInt32(f, m_DownwardStep);
    SaveInt32(f, m_UpwardStep);
    SaveInt32(f, m_CrowdBase);
    SaveByte(f, m_StaffLevelMinimum);
    SaveByte(f, m_StaffLevelRange);
    SaveDouble(f, m_PercentageValue);
    WriteBands(f, m_Regeneration);
    WriteBands(f, m_BandA);
    WriteBands(f, m_BandB);
    WriteBands(f, m_AbilityBase);
    WriteBands(f, m_AbilitySpread);
    SaveDouble(f, m_SponsorshipBase);
    SaveDouble(f, m_SponsorshipSpread);
    SaveDouble(f, m_TelevisionBase);
    SaveDouble(f, m_TelevisionSpread);
    SaveDouble(f, m_MerchandisingRate);
    SaveByte(f, m_ManagerRatingThreshold);
    SaveByte(f, m_UnlistedRefusalChance);
}

// Returns the first problem found, in the order of the checks below.
std::string CPopularity::CheckRow() const {
    const double positives[] = {m_BaseValue,         m_ManagerWageBase,   m_ManagerWageSpread,
                                m_YouthWage,         m_TicketPriceBase,   m_TicketPriceSpread,
                                m_BalanceBase,       m_BalanceSpread,     m_GeneralWagesBase,
                                m_GeneralWagesSpread, m_Value12,          m_RunningCostBase,
                                m_RunningCostSpread, m_SpendingFigure,    m_TransferFigure,
                                m_SponsorshipBase,   m_SponsorshipSpread, m_TelevisionBase,
                                m_TelevisionSpread,  m_MerchandisingRate};
    // !(v > 0) is true for NaN as well as for zero and negatives, so a single test rejects all
    // three.
    for (double v : positives)
        if (!(v > 0) || !std::isfinite(v)) return "a money figure is not positive";
    if (!std::isfinite(m_PercentageValue)) return "the percentage value is not a number";
    if (m_BaseCount < 1 || m_CrowdBase < 1) return "a count is below 1";
    if (!m_LevelByte || !m_Byte16 || !m_StandingByte || !m_RenewalByte || !m_StaffLevelRange ||
        !m_ManagerRatingThreshold || !m_UnlistedRefusalChance)
        return "a level byte is 0";
    // Only the first entry of each band array is required to be nonzero.
    if (!m_BandA[0] || !m_BandB[0] || !m_AbilityBase[0] || !m_AbilitySpread[0])
        return "an ability band starts with 0";
    // The check needs base + spread below 16: base 10 with spread 5 passes, base 10 with spread 6
    // fails.
    if (m_BonusBase < 0 || m_BonusSpread < 0 ||
        m_BonusBase + m_BonusSpread >= CPopularityList::kBonusTableSize)
        return "the manager bonus lies outside its table";
    // The byte fields are promoted to int before adding, so 60 + 50 = 110 is caught rather than
    // wrapping; the sum is what GetStaffLevelMaximum returns.
    if (m_StaffLevelMinimum + m_StaffLevelRange > 100) return "the staff levels pass 100";
    // IsAbilityInBand narrows this sum to uint8_t, so a sum over 255 would wrap there (200 + 60
    // would become 4); rejecting it here keeps that from happening.
    for (int i = 0; i < kBands; ++i)
        if (m_BandA[i] + m_BandB[i] > 255) return "an upper ability bound passes 255";
    if (m_DownwardStep < 0 || m_UpwardStep < 0) return "a step is negative";
    return {};
}

// A negative position uses band 0, and positions 4 and above use band 3.
int CPopularity::Band(int position) { return std::clamp(position, 0, kBands - 1); }

double CPopularity::GetValue(uint8_t percent) const {
    // Base plus a random draw from the spread, then taken as a percentage: base 1000, a draw of
    // 200 and percent 50 give 600.
    return (Random(static_cast<int>(m_BalanceSpread)) + m_BalanceBase) / 100.0 * percent;
}

double CPopularity::GetBudget(uint8_t percent) const {
    return (Random(static_cast<int>(m_GeneralWagesSpread)) + m_GeneralWagesBase) / 100.0 * percent;
}

int CPopularity::GetRandomAbility(int position) const {
    int b = Band(position);
    return Random(m_AbilitySpread[b]) + m_AbilityBase[b];
}

bool CPopularity::IsAbilityInBand(uint8_t value, int position) const {
    int b = Band(position);
    auto upper = static_cast<uint8_t>(m_BandA[b] + m_BandB[b]);
    // Both ends are included: the lower bound is the ability base and the upper bound is BandA +
    // BandB.
    return value >= m_AbilityBase[b] && value <= upper;
}

int CPopularity::GetAbilityUpperBound(int position) const {
    int b = Band(position);
    return m_BandA[b] + m_BandB[b];
}

uint8_t CPopularity::GetBandA(int position) const { return m_BandA[Band(position)]; }

uint8_t CPopularity::GetRegenerationByte(int position) const {
    return m_Regeneration[Band(position)];
}

bool CPopularity::FitsAbility(uint8_t ability, int position) const {
    int b = Band(position);
    // Looser than IsAbilityInBand, with 10 below the base and 5 above the upper bound. The
    // arithmetic is in int, so a base under 10 gives a negative floor that any ability passes.
    return ability >= m_AbilityBase[b] - 10 && ability <= m_BandA[b] + m_BandB[b] + 5;
}

int CPopularity::GetTicketPrice() const {
    // The base is truncated to int before the draw is added, so a base of 12.9 counts as 12.
    return static_cast<int>(m_TicketPriceBase) + Random(static_cast<int>(m_TicketPriceSpread));
}

CPopularityList::~CPopularityList() {
    while (!rows_.empty()) rows_.pop_back();
}

// rows_ is cleared first, so every failing path leaves the list empty; new rows collect in a local
// vector and replace rows_ only on success.
bool CPopularityList::Load(FILE* f) {
    rows_.clear();
    int32_t count = LoadCount(f, CPopularity::kFileBytes);
    std::vector<std::unique_ptr<CPopularity>> rows;
    // The loop stops as soon as the file is marked damaged, e.g. by a short read.
    for (int i = 0; i < count && !GameFileDamaged(); ++i) {
        auto row = std::make_unique<CPopularity>();
        row->Read(f);
        // A row whose read hit damage is dropped before CheckRow looks at its partly filled
        // fields.
        if (GameFileDamaged()) break;
        if (std::string why = row->CheckRow(); !why.empty()) {
            MarkGameFileDamaged(why.c_str());
            break;
        }
        rows.push_back(std::move(row));
    }
    if (!GameFileDamaged()) {
        // The loop only ends early on damage, so reaching this point undamaged means all count
        // rows are in rows and rows[i] is valid for each i below.
        if (count < 1) {
            MarkGameFileDamaged("the popularity table is empty");
        } else {
            // The steps must keep every index inside the table.
            for (int i = 0; i < count; ++i) {
                // In a 10-row table, row 8 with a downward step of 2 reaches 10 and fails, and row
                // 1 with an upward step of 2 reaches -1 and fails.
                if (i + rows[i]->m_DownwardStep >= count || i - rows[i]->m_UpwardStep < 0) {
                    MarkGameFileDamaged("a popularity step leaves the table");
                    break;
                }
            }
        }
    }
    if (GameFileDamaged()) return false;
    rows_ = std::move(rows);
    return true;
}

bool CPopularityList::LoadFile(const std::string& path, std::string* why) {
    // The list is cleared on refusal as well, so a caller sees either a whole table or an empty
    // one.
    bool ok = ReadWholeGameFile(path, [this](FILE* f) { return Load(f); }, why);
    if (!ok) rows_.clear();
    return ok;
}

void CPopularityList::Save(FILE* f) const {
    // The count, then the rows, in the layout that Load reads back.
    SaveInt32(f, GetSize());
    for (const auto& r : rows_) r->Write(f);
}

CPopularity* CPopularityList::GetAt(int index) const {
    // Unlike Row, this returns null for an index out of range instead of clamping it.
    if (index < 0 || index >= GetSize()) return nullptr;
    return rows_[static_cast<size_t>(index)].get();
}

const CPopularity& CPopularityList::Row(int index) const {
    assert(index >= 0 && index < GetSize());
    // A bad index reads the nearest row rather than past the table.
    index = std::clamp(index, 0, std::max(0, GetSize() - 1));
    if (rows_.empty()) throw std::out_of_range("popularity table is empty");
    return *rows_[static_cast<size_t>(index)];
}

int CPopularityList::GetStaffLevelMaximum(int index) const {
    const CPopularity& r = Row(index);
    return r.m_StaffLevelMinimum + r.m_StaffLevelRange;
}

int CPopularityList::GetDownwardStep(int index) const {
    int step = Row(index).m_DownwardStep;
    assert(index + step < GetSize());
    // The step is cut so that index + step stays inside the table: in 10 rows, index 8 with step 3
    // gives 1.
    return std::min(step, GetSize() - 1 - index);
}

int CPopularityList::GetUpwardStep(int index) const {
    int step = Row(index).m_UpwardStep;
    assert(index - step >= 0);
    // The step is cut so that the result does not go below row 0: index 2 with step 5 gives 2.
    return std::min(step, index);
}

double CPopularityList::GetPercentValue(int index, uint8_t percent) const {
    // The row's figure taken as a percentage: 40 with percent 50 gives 20.
    return Row(index).m_PercentageValue / 100.0 * percent;
}

double CPopularityList::GetManagerWage(int index, uint8_t wageFactor, double (*round)(double)) const {
    const CPopularity& r = Row(index);
    // A weekly figure, base plus a random draw, scaled by the wage factor as a percentage. It is
    // rounded per week before the multiplication by 52, so the yearly wage is 52 rounded weeks.
    double weekly = (Random(static_cast<int>(r.m_ManagerWageSpread)) + r.m_ManagerWageBase) / 100.0 *
                    wageFactor;
    if (round) weekly = round(weekly);
    return weekly * 52;
}

double CPopularityList::GetHighestManagerWage(int index, uint8_t wageFactor) const {
    const CPopularity& r = Row(index);
    // Adds the whole spread where GetManagerWage adds a draw from it, and skips the rounding.
    return (r.m_ManagerWageSpread + r.m_ManagerWageBase) / 100.0 * wageFactor * 52;
}

int CPopularityList::GetManagerBonus(int index) const {
    const CPopularity& r = Row(index);
    // The clamp keeps the index inside the table even for a row that never went through CheckRow,
    // such as one given to Add.
    int i = std::clamp(r.m_BonusBase + Random(r.m_BonusSpread), 0, kBonusTableSize - 1);
    return kManagerBonusIds[i];
}

int CPopularityList::GetAttendance(uint8_t k, uint8_t hp, uint8_t ap, uint8_t hn, uint8_t an,
                                   uint8_t b, int capacity, double x, int hi, int ai,
                                   double factor) const {
    assert(capacity >= 1);
    assert(x > -1.0);
    (void)capacity;
    // A price figure above 99.9 gives a crowd of 1.
    if (x > 99.9) return 1;
    const int H = GetCrowdBase(hi);
    const int A = GetCrowdBase(ai);
    // The starting crowd comes from both rows: H = 20000 and A = 10000 give 10000 + 4000, plus
    // draws up to Random(5000) and Random(2000).
    int a = Random(H / 4) + H / 2 + Random(A / 5) + static_cast<int>(A / 2.5);
    // For competition codes 0 to 2, the only change is a random addition of up to a tenth. Any
    // other code adjusts the crowd by the two clubs' positions.
    if (k <= 2) {
        a += Random(a / 10);
    } else {
        if (hp == 2 || hp == 3) a += H / 10;
        if (hp == 1) a += H / 5;
        if (ap < 4) a += A / 6;
        // In a 20-team division (hn 20), home positions 18 to 20 satisfy hp > 17 and lose a tenth
        // of H.
        if (hp > hn - 3) a -= H / 10;
        if (ap > an - 3) a -= A / 6;
        if (hp < 4 && ap < 4) a += a / 10;
        if (ap == 1) a += A / 10;
    }
    // With b at 0 this adds nothing; otherwise it multiplies a random share of up to a fifth.
    a += Random(a / 5) * b;
    // A home club on a later row than the visitors loses up to a tenth of the crowd.
    if (hi > ai) a -= Random(a / 10);
    assert(factor > 0);
    // The scaled crowd is truncated toward zero.
    return static_cast<int>(factor * a);
}

CPopularityList::CPopularityList(const std::string& gamePath) {
    FILE* f = OpenDataFile(gamePath);
    // Load's result is not checked here; after a failed load the list is empty.
    Load(f);
    CloseDataFile(f, gamePath);
}
