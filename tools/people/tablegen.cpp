// The people tables from their anchors: rows between anchors are
// interpolated, and each table passes the game's reading checks.
#include "tablegen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../common/toolio.h"

namespace fs = std::filesystem;

namespace {


// Reads one row of numbers per asset line and fails on any line whose count differs from columns.
// When firstWord is given, words before a line's first number are skipped and only their first
// letters are appended to it.
std::vector<std::vector<double>> ReadNumbers(const fs::path& file, size_t columns,
                                             std::string* firstWord = nullptr) {
    std::vector<std::vector<double>> rows;
    for (const auto& l : toolio::ReadAssetLines(file)) {
        std::istringstream in(l.text);
        std::vector<double> row;
        std::string word;
        while (in >> word) {
            // Only words before the first number of a row count as a group word; any later
            // non-number goes to stod and fails.
            if (firstWord && row.empty() && !std::isdigit(static_cast<unsigned char>(word[0]))) {
                *firstWord += word[0];
                continue;
            }
            try {
                // stod reads a leading number and ignores what follows it, so a word such as "12x"
                // is taken as 12.
                row.push_back(std::stod(word));
            } catch (...) {
                toolio::Fail(file.string() + ":" + std::to_string(l.number) + ": not a number: " + word);
            }
        }
        if (row.size() != columns)
            toolio::Fail(file.string() + ":" + std::to_string(l.number) + ": expected " +
                         std::to_string(columns) + " numbers");
        rows.push_back(row);
    }
    return rows;
}

// Anchors (x, y...) sorted by x; value of column c at x, geometric or linear.
double Interpolate(const std::vector<std::vector<double>>& anchors, double x, size_t c, bool geometric) {
    // Uses the first anchor whose x is at or past the wanted x. For anchors (0, 100) and (10,
    // 1000), x = 5 gives 550 when linear and 100 × 10^0.5 ≈ 316 when geometric. An x below the
    // first anchor gives a negative t and extrapolates; an x past the last anchor takes its value.
    for (size_t i = 1; i < anchors.size(); ++i) {
        const auto& a = anchors[i - 1];
        const auto& b = anchors[i];
        if (x <= b[0]) {
            double t = (x - a[0]) / (b[0] - a[0]);
            if (geometric) return a[c] * std::pow(b[c] / a[c], t);
            return a[c] + (b[c] - a[c]) * t;
        }
    }
    // Also the result for a single anchor, since the loop never runs; an empty list must not reach
    // here.
    return anchors.back()[c];
}

// Rounds to the nearest whole number, then clamps to 0..255: 300.4 gives 255 and -3 gives 0.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Row i is taken from the anchors at x = i: ability is linear, and balance, crowd, manager wage,
// ticket price and youth wage are geometric. Every money and count field is a fixed fraction of
// one of these.
CPopularity MakePopularityRow(const std::vector<std::vector<double>>& anchors, int i, int rows) {
    const double ability = Interpolate(anchors, i, 1, false);
    const double balance = Interpolate(anchors, i, 2, true);
    const double crowd = Interpolate(anchors, i, 3, true);
    const double manager = Interpolate(anchors, i, 4, true);
    const double ticket = Interpolate(anchors, i, 5, true);
    const double youth = Interpolate(anchors, i, 6, true);
    // Rounds to the nearest multiple of step, but never below one step: 400 with a step of 1000
    // rounds to 0 and is raised to 1000.
    auto round = [](double v, double step) { return std::max(step, std::round(v / step) * step); };

    CPopularity r;
    r.m_BaseValue = round(balance * 0.5, 1000);
    r.m_ManagerWageBase = round(manager, 10);
    r.m_ManagerWageSpread = round(manager * 0.4, 10);
    r.m_YouthWage = std::round(youth * 100) / 100;
    r.m_TicketPriceBase = std::round(ticket);
    r.m_TicketPriceSpread = std::max(1.0, std::round(ticket * 0.4));
    r.m_BalanceBase = round(balance, 1000);
    r.m_BalanceSpread = round(balance * 0.5, 1000);
    r.m_GeneralWagesBase = round(balance * 0.002, 10);
    r.m_GeneralWagesSpread = round(balance * 0.0005, 10);
    r.m_BaseCount = static_cast<int32_t>(round(crowd * 1.2, 10));
    r.m_Value12 = round(balance * 0.1, 100);
    r.m_RunningCostBase = round(crowd * 1.5, 10);
    r.m_RunningCostSpread = round(crowd * 0.3, 10);
    // The cap at 99 comes before Byte, so these bytes stay at 99 or below even at the top ability.
    r.m_LevelByte = Byte(std::min(99.0, ability + 10));
    r.m_Byte16 = Byte(ability);
    r.m_StandingByte = Byte(std::min(99.0, ability + 8));
    r.m_RenewalByte = Byte(std::min(99.0, ability + 2));
    r.m_SpendingFigure = round(balance * 0.15, 1000);
    // A computer club looks only at players worth up to this: at the top rows
    // it reaches the world's best (the skill-money table's £20m to £50m).
    r.m_TransferFigure = round(balance * 0.8, 1000);
    // Big clubs offer a house and a fine car, the smallest nothing at all.
    if (i < 5) {
        // Each tier gets a fixed bonus base and spread chosen by row index; row 0 to 4 is the
        // first tier.
        r.m_BonusBase = 0, r.m_BonusSpread = 1;
    } else if (i < 15) {
        r.m_BonusBase = 9, r.m_BonusSpread = 4;
    } else if (i < 50) {
        r.m_BonusBase = 3, r.m_BonusSpread = 5;
    } else if (i < 80) {
        r.m_BonusBase = 14, r.m_BonusSpread = 1;
    } else {
        r.m_BonusBase = 2, r.m_BonusSpread = 0;
    }
    // Keeps a step of up to five rows from leaving the table: with 100 rows, row 97 gets a
    // downward step of 2 and row 3 an upward step of 3.
    r.m_DownwardStep = std::min(5, rows - 1 - i);
    r.m_UpwardStep = std::min(5, i);
    r.m_CrowdBase = static_cast<int32_t>(round(crowd, 10));
    // The clamp holds the minimum at 10..75, so the range computed from it is at most 24 at the
    // top and the two together never exceed 99.
    r.m_StaffLevelMinimum = Byte(std::clamp(ability - 22, 10.0, 75.0));
    r.m_StaffLevelRange = Byte(std::min(30.0, 99.0 - r.m_StaffLevelMinimum));
    r.m_PercentageValue = -round(balance * 0.6, 1000);
    // Entries 0..3 serve both as positions (keeper .. attacker) and as
    // strength classes (top .. fourth division): each step down is a few
    // points weaker, which reads sensibly either way.
    for (int e = 0; e < CPopularity::kBands; ++e) {
        // Each entry is three points below the one before: for ability 70, c runs 70, 67, 64, 61.
        // This gives ability bases of 56, 53, 50 and 47 and BandA of 66, 63, 60 and 57, with BandB
        // capped at 11.
        double c = ability - 3 * e;
        r.m_Regeneration[e] = static_cast<uint8_t>(6 - e);
        r.m_AbilityBase[e] = Byte(std::max(10.0, c - 14));
        r.m_AbilitySpread[e] = 18;
        r.m_BandA[e] = Byte(c - 4);
        r.m_BandB[e] = Byte(std::min(11.0, 99.0 - r.m_BandA[e]));
    }
    r.m_SponsorshipBase = round(balance * 0.004, 10);
    r.m_SponsorshipSpread = round(balance * 0.002, 10);
    r.m_TelevisionBase = round(balance * 0.003, 10);
    r.m_TelevisionSpread = round(balance * 0.0015, 10);
    r.m_MerchandisingRate = round(crowd * 2, 10);
    r.m_ManagerRatingThreshold = Byte(std::clamp(ability - 3, 10.0, 85.0));
    // About 60% for the biggest club, falling steadily to 15% for the smallest.
    r.m_UnlistedRefusalChance = Byte(std::round(60.0 - 45.0 * i / std::max(1, rows - 1)));
    return r;
}

// A "rows N" line sets the table size, and the last such line wins. Every other line is an anchor:
// its row index and six values, in the column order MakePopularityRow reads. Anchors are used in
// file order, so they must be given in rising row order.
CPopularityList BuildPopularityImpl(const fs::path& assets) {
    fs::path file = assets / "people" / "popularity.txt";
    int rows = 0;
    std::vector<std::vector<double>> anchors;
    for (const auto& l : toolio::ReadAssetLines(file)) {
        std::istringstream in(l.text);
        std::string first;
        in >> first;
        if (first == "rows") {
            in >> rows;
            continue;
        }
        // stod on the first word is outside any try, so a line that starts with neither "rows" nor
        // a number ends the tool with an uncaught exception.
        std::vector<double> row{std::stod(first)};
        double v;
        while (in >> v) row.push_back(v);
        if (row.size() != 7) toolio::Fail(file.string() + ":" + std::to_string(l.number) + ": expected 7 numbers");
        anchors.push_back(row);
    }
    // The anchors must cover the whole table: with rows 100, the first anchor must be row 0 and
    // the last row 99.
    if (rows < 2 || anchors.empty() || anchors.front()[0] != 0 || anchors.back()[0] != rows - 1)
        toolio::Fail(file.string() + ": anchors must run from row 0 to the last row");
    CPopularityList list;
    for (int i = 0; i < rows; ++i) {
        CPopularity r = MakePopularityRow(anchors, i, rows);
        // CheckRow returns an empty string for a row it accepts, or the reason it refused the row.
        if (std::string why = r.CheckRow(); !why.empty())
            toolio::Fail("popularity row " + std::to_string(i) + ": " + why);
        list.Add(r);
    }
    return list;
}

// Each line of playervalue.txt holds an ability and four money anchors: value, fee, wage and staff
// wage. Every ability 0..kAbilities−1 gets an interpolated row. An anchor value of 1,000,000 gives
// a value base of 850,000 and a spread of 300,000.
CSkillMoneyValueList BuildPlayerValueImpl(const fs::path& assets) {
    auto anchors = ReadNumbers(assets / "people" / "playervalue.txt", 5);
    CSkillMoneyValueList list;
    for (int a = 0; a < CSkillMoneyValueList::kAbilities; ++a) {
        double value = Interpolate(anchors, a, 1, true);
        double fee = Interpolate(anchors, a, 2, true);
        double wage = Interpolate(anchors, a, 3, true);
        double staff = Interpolate(anchors, a, 4, true);
        CSkillMoneyValue v;
        v.m_ValueBase = static_cast<int32_t>(std::lround(value * 0.85));
        v.m_ValueSpread = static_cast<int32_t>(std::lround(value * 0.3));
        v.m_FeeBase = static_cast<int32_t>(std::lround(fee * 0.7));
        v.m_FeeSpread = static_cast<int32_t>(std::lround(fee * 0.6));
        // Only the wage base has a floor; the wage spread is still 0.4 of the anchored wage.
        v.m_WageBase = std::max<int32_t>(CSkillMoneyValueList::kMinimumWageBase,
                                         static_cast<int32_t>(std::lround(wage * 0.8)));
        v.m_WageSpread = static_cast<int32_t>(std::lround(wage * 0.4));
        v.m_StaffWageBase = static_cast<int32_t>(std::lround(staff * 0.8));
        v.m_StaffWageSpread = static_cast<int32_t>(std::lround(staff * 0.5));
        list.Add(v);
    }
    if (std::string why = list.Check(); !why.empty()) toolio::Fail("PlayerValue: " + why);
    return list;
}

// Each line of careerpaths.txt is a group word, a weight, nine gain factors and nine loss factors
// at the anchor ages: 19 numbers in all.
CSoccerPlayerCareerPathList BuildCareerPathsImpl(const fs::path& assets) {
    // The ages at which careerpaths.txt gives its factors; linear between.
    constexpr double kAnchorAges[] = {16, 19, 22, 25, 28, 31, 34, 37, 40};
    constexpr size_t kAnchors = std::size(kAnchorAges);
    std::string groups;
    auto lines = ReadNumbers(assets / "people" / "careerpaths.txt", 1 + 2 * kAnchors, &groups);
    // Each group word adds one letter, so the letter count must equal the line count.
    if (groups.size() != lines.size()) toolio::Fail("careerpaths.txt: every line needs its group");
    CSoccerPlayerCareerPathList list;
    int keepers = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A 'G' line is accepted only while every line before it was 'G': G, G, D, G fails at the
        // fourth line, where keepers is 2 but i is 3.
        if (groups[i] == 'G') {
            if (keepers != static_cast<int>(i)) toolio::Fail("careerpaths.txt: goalkeepers come first");
            ++keepers;
        }
        const auto& l = lines[i];
        CSoccerPlayerCareerPath p;
        p.m_Weight = static_cast<uint8_t>(l[0]);
        // Takes the anchor segment that ends at the first anchor age not below age. For age 20, k
        // is 2 and t = (20 − 19) / 3, so the result lies a third of the way from the 19 factor to
        // the 22 factor. Ages past 40 extrapolate from the 37–40 segment.
        auto at = [&](size_t first, double age) {
            size_t k = 1;
            while (k + 1 < kAnchors && kAnchorAges[k] < age) ++k;
            const double t = (age - kAnchorAges[k - 1]) / (kAnchorAges[k] - kAnchorAges[k - 1]);
            return l[first + k - 1] + (l[first + k] - l[first + k - 1]) * t;
        };
        for (int k = 0; k < CSoccerPlayerCareerPath::kAges; ++k) {
            const double age = 16 + k;
            // Gain factors start at column 1 and loss factors at column 1 + kAnchors; both are
            // rounded to thousandths.
            p.m_Gain[k] = std::round(at(1, age) * 1000) / 1000;
            p.m_Loss[k] = std::round(at(1 + kAnchors, age) * 1000) / 1000;
        }
        list.Add(p);
    }
    // The count of leading goalkeeper lines marks where the second group of paths begins.
    list.SetSecondGroupStart(keepers);
    if (std::string why = list.Check(); !why.empty()) toolio::Fail("CareerPaths: " + why);
    return list;
}

}  // namespace

namespace peoplegen {

// These public wrappers call the builders in the unnamed namespace; each fails the tool on bad
// input rather than returning a partial table.
CPopularityList BuildPopularity(const fs::path& assets) { return BuildPopularityImpl(assets); }
CSoccerPlayerCareerPathList BuildCareerPaths(const fs::path& assets) { return BuildCareerPathsImpl(assets); }
CSkillMoneyValueList BuildPlayerValue(const fs::path& assets) { return BuildPlayerValueImpl(assets); }

}  // namespace peoplegen
