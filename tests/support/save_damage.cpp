/*
 * Maps each field a load of a saved game reads, draws single-field changes to those fields, writes
 * a change into a copy with the trailing checksum made again, and plays the damaged copy to see
 * whether it breaks. MapSavedFields comes first: during a real load its FieldRecorder, installed
 * as the game-file watch, fills the SavedFieldMap that PlanDamage, ApplyDamage and DescribeDamage
 * then index by field number and section. PlanDamage draws with a seeded generator, so one seed
 * gives the same cases from the same file and map. TryDamagedSave loads, saves, plays and reloads
 * over the running game.
 */
#include "support/save_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <random>

#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"

namespace testsupport {

namespace {

// Records the fields of the saved game proper: from the first section the
// reader names (the start-up files a load reads before are not the file's)
// to the checksum.
class FieldRecorder : public GameFileWatch {
public:
    explicit FieldRecorder(SavedFieldMap& map) : map_(map) {}
    // Zero-width reads carry nothing to change and are dropped, as is every read made before the
    // first section is named or after "checksum".
    void Field(uint64_t offset, size_t width, bool bytes) override {
        if (!recording_ || width == 0) return;
        map_.fields.push_back({offset, static_cast<uint32_t>(width), bytes, section_});
    }
    // "checksum" stops recording for the rest of the load. Any other name turns recording on and
    // takes the name's index, appending it the first time it is seen, so a name met twice keeps
    // one index and the list keeps first-seen order.
    void Section(const char* name) override {
        if (std::strcmp(name, "checksum") == 0) {
            recording_ = false;
            return;
        }
        recording_ = true;
        auto it = std::find(map_.sections.begin(), map_.sections.end(), name);
        if (it == map_.sections.end()) it = map_.sections.insert(map_.sections.end(), name);
        section_ = static_cast<int>(it - map_.sections.begin());
    }

private:
    SavedFieldMap& map_;
    bool recording_ = false;
    int section_ = 0;
};

// Little-endian: bytes 0x34 0x12 at width 2 give 0x1234. `width` must be at most 8 and `at +
// width` within `b`.
uint64_t ReadLe(const std::vector<uint8_t>& b, uint64_t at, uint32_t width) {
    uint64_t v = 0;
    for (uint32_t k = 0; k < width; ++k) v |= uint64_t(b[at + k]) << (8 * k);
    return v;
}

// The inverse of ReadLe: 0x1234 at width 2 gives 0x34 0x12.
std::vector<uint8_t> Le(uint64_t v, uint32_t width) {
    std::vector<uint8_t> out(width);
    for (uint32_t k = 0; k < width; ++k) out[k] = uint8_t(v >> (8 * k));
    return out;
}

// A changed number of the field's width: near the old value, zero, all
// ones, a flipped bit, any value, or a small one.
DamageCase ChangeNumber(uint64_t old, uint32_t width, std::mt19937& rng) {
    // Width 2 gives 0xFFFF; width 8 takes all ones directly, since shifting a 64-bit one by 64 is
    // undefined.
    const uint64_t mask = width >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * width)) - 1;
    DamageCase c;
    uint64_t v = old;
    // Every 8-byte field is taken as a double and given one of these picks.
    if (width == 8) {
        // Doubles: values a faulty writer gives.
        double d;
        std::memcpy(&d, &old, 8);
        const double picks[] = {0.0, -d, d * 10 + 1, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), 1e300, -1.0};
        const char* names[] = {"zero", "negated", "x10+1", "NaN", "infinity", "1e300", "-1"};
        const size_t k = rng() % std::size(picks);
        std::memcpy(&v, &picks[k], 8);
        c.what = names[k];
    } else {
        switch (rng() % 7) {
        case 0: v = old + 1; c.what = "+1"; break;
        case 1: v = old - 1; c.what = "-1"; break;
        case 2: v = 0; c.what = "zero"; break;
        case 3: v = mask; c.what = "all ones"; break;
        case 4: {
            const unsigned bit = rng() % (8 * width);
            v = old ^ (uint64_t(1) << bit);
            c.what = "bit " + std::to_string(bit);
            break;
        }
        case 5: v = (uint64_t(rng()) << 32) | rng(); c.what = "any"; break;
        // Only the low 16 bits of the old value count: old 5 gives a value from 0 to 21.
        default: v = rng() % (2 * (old & 0xFFFF) + 12); c.what = "small"; break;
        }
    }
    // The mask keeps a wrapped or wide value within the width: width 1, old 0xFF, "+1" gives 0x00.
    c.bytes = Le(v & mask, width);
    return c;
}

}  // namespace

SavedFieldMap MapSavedFields(const std::filesystem::path& path) {
    SavedFieldMap map;
    FieldRecorder recorder(map);
    SetGameFileWatch(&recorder);
    const int loaded = CWorldData::LoadGame(path.string());
    SetGameFileWatch(nullptr);
    // A refused load leaves no fields, so PlanDamage on this map returns no cases.
    if (!loaded) map.fields.clear();
    return map;
}

std::vector<DamageCase> PlanDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, int count,
                                   uint32_t seed) {
    // Field indices grouped by section, so each case can take its section in turn.
    std::vector<std::vector<size_t>> bySection(map.sections.size());
    for (size_t i = 0; i < map.fields.size(); ++i) bySection[static_cast<size_t>(map.fields[i].section)].push_back(i);
    std::vector<size_t> sections;
    for (size_t s = 0; s < bySection.size(); ++s)
        if (!bySection[s].empty()) sections.push_back(s);
    std::vector<DamageCase> cases;
    if (sections.empty()) return cases;
    std::mt19937 rng(seed);
    // Case k comes from the (k mod n)th non-empty section; a draw that changes nothing is skipped
    // and retried on the same section. Attempts stop at 20 times `count`, so fewer than `count`
    // cases can come back.
    for (int n = 0; cases.size() < static_cast<size_t>(count) && n < count * 20; ++n) {
        const std::vector<size_t>& pool = bySection[sections[cases.size() % sections.size()]];
        const size_t index = pool[rng() % pool.size()];
        const SavedField& f = map.fields[index];
        DamageCase c;
        // Byte runs keep their whole run and change one byte of it; numbers are read and changed
        // as a whole.
        if (f.bytes) {
            // One byte of the run: a letter, its lowest bit flipped, or any.
            const uint32_t at = static_cast<uint32_t>(rng() % f.width);
            const uint8_t old = good[f.offset + at];
            std::vector<uint8_t> run(good.begin() + static_cast<std::ptrdiff_t>(f.offset),
                                     good.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width));
            const unsigned kind = rng() % 3;
            run[at] = kind == 0 ? uint8_t('a' + rng() % 26) : kind == 1 ? uint8_t(old ^ 1) : uint8_t(rng());
            c.what = std::string(kind == 0 ? "letter" : kind == 1 ? "low bit" : "any byte") + " at " + std::to_string(at);
            c.bytes = std::move(run);
        } else {
            c = ChangeNumber(ReadLe(good, f.offset, f.width), f.width, rng);
        }
        c.field = index;
        // The same bytes are no damage.
        if (std::equal(c.bytes.begin(), c.bytes.end(), good.begin() + static_cast<std::ptrdiff_t>(f.offset))) continue;
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<uint8_t> ApplyDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, const DamageCase& c) {
    std::vector<uint8_t> bad;
    ApplyDamage(good, map, c, bad);
    return bad;
}

void ApplyDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, const DamageCase& c,
                 std::vector<uint8_t>& bad) {
    // assign reuses the room `bad` already has when it is large enough.
    bad.assign(good.begin(), good.end());
    const SavedField& f = map.fields[c.field];
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(f.offset));
    // The last four bytes hold the checksum, little-endian, over everything before them; a file
    // shorter than four bytes gets no checksum.
    if (bad.size() >= 4) {
        const uint32_t crc = ChecksumOf(bad.data(), bad.size() - 4);
        for (size_t k = 0; k < 4; ++k) bad[bad.size() - 4 + k] = uint8_t(crc >> (8 * k));
    }
}

DamageResult TryDamagedSave(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, int days,
                            const std::vector<std::string>& baseline) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    DamageResult r;
    // A refused load leaves the default kRefused with no problems.
    if (!CWorldData::LoadGame(path.string())) return r;
    std::vector<std::string> problems;
    // What loaded saves again at once and loads (a save checks its bytes on
    // the disc, not that its load takes them), and what was played saves
    // and loads.
    const std::string next = path.string() + ".next";
    // The second load replaces the first, so play runs on the game as saved and read back.
    if (!GetWorldData()->SaveGame(next)) problems.push_back("the save after the load was refused");
    else if (!CWorldData::LoadGame(next)) problems.push_back("the game saved after the load did not load");
    CWorldData& w = *GetWorldData();
    CheckWorldInvariants(w, problems);
    SeasonChecker season(w);
    // Play stops at the end of the first day that finds a problem.
    for (int day = 0; day < days && problems.empty(); ++day) {
        w.ProcessDay(0, 0);
        CheckWorldInvariants(w, problems);
        season.AfterDay(w, problems);
    }
    // With a problem already found, neither the final save nor its load is tried.
    if (problems.empty() && !w.SaveGame(next)) problems.push_back("the save after play was refused");
    else if (problems.empty() && !CWorldData::LoadGame(next)) problems.push_back("the game saved after play did not load");
    std::error_code ec;
    // The error code keeps a missing file from throwing.
    std::filesystem::remove(next, ec);
    // Only exact matches with a baseline problem are left out.
    for (const std::string& p : problems)
        if (std::find(baseline.begin(), baseline.end(), p) == baseline.end()) r.problems.push_back(p);
    r.outcome = r.problems.empty() ? DamageOutcome::kHarmless : DamageOutcome::kBroke;
    return r;
}

std::string DescribeDamage(const SavedFieldMap& map, const DamageCase& c) {
    const SavedField& f = map.fields[c.field];
    // Reads as, for example, "name: 32-bit field at 120, +1".
    return map.sections[static_cast<size_t>(f.section)] + ": " + (f.bytes ? "bytes" : std::to_string(f.width * 8) + "-bit") +
           " field at " + std::to_string(f.offset) + ", " + c.what;
}

std::vector<uint8_t> WriteGameUnchecked(const std::filesystem::path& path) {
    FILE* f = OpenGameFile(path.string(), "wb");
    if (!f) return {};
    GetWorldData()->WriteSavedGame(f);
    // A close that does not report kGameFileClosed yields no bytes, as does an open that fails.
    if (CloseGameFile(f) != kGameFileClosed) return {};
    return ReadFileBytes(path);
}

}  // namespace testsupport
