// Writes "Data\\DivStren.bin" from assets/records/divstren.txt.
#include <cmath>
#include <sstream>

#include "../common/toolio.h"
#include "recio.h"
#include "soccerclasses/competitions/divisionstrength.h"

// Each asset line becomes one record, checked as it is read. All records are then written to one
// game file. Any bad line stops the tool through toolio::Fail, naming the file and line number.
int main(int argc, char** argv) {
    if (argc != 3) toolio::Fail("usage: make_divstren <assets dir> <game dir>");
    auto src = std::filesystem::path(argv[1]) / "records" / "divstren.txt";
    std::vector<CDivisionStrength> records;
    for (const auto& l : toolio::ReadAssetLines(src)) {
        std::istringstream in(l.text);
        int base, spread, discontent, professional;
        double top, scale, floor;
        // The seven values must come in this order. Discontent has to fit in one byte, and scale
        // must be positive because it divides the exponent below.
        if (!(in >> base >> spread >> discontent >> professional >> top >> scale >> floor) || spread < 0 ||
            discontent < 0 || discontent > 255 || scale <= 0)
            toolio::Fail(src.string() + ":" + std::to_string(l.number) + ": expected base spread discontent professional top scale floor");
        CDivisionStrength r;
        r.m_Base = base;
        r.m_Spread = spread;
        r.m_Bytes[0] = static_cast<uint8_t>(discontent);
        r.m_Flag = professional ? 1 : 0;
        // The factors fall from top+floor toward floor. For example, top 2, scale 4 and floor 0.5
        // give factor 0 = 2.5 and factor 4 = 2·e^-1 + 0.5 ≈ 1.24.
        for (int x = 0; x < CDivisionStrength::kFactorCount; ++x)
            r.m_Factors[static_cast<size_t>(x)] = top * std::exp(-x / scale) + floor;
        // The filled record's own Problem() check has the last word; a non-null reason fails the
        // line.
        if (const char* why = r.Problem()) toolio::Fail(src.string() + ":" + std::to_string(l.number) + ": " + why);
        records.push_back(r);
    }
    FILE* f = recio::OpenForWriting(argv[2], CDivisionStrengthList::kFileName);
    CDivisionStrengthList::WriteFile(f, records);
    recio::Finish(f, CDivisionStrengthList::kFileName);
    return 0;
}
