#pragma once
// Damage a faulty writer leaves: one field of a saved game changed and the
// checksum made again over the changed bytes, so that only the load's own
// checks stand between the damage and the game. Each damaged copy is loaded
// and, when taken, played on under the season checks. The damage run
// (bench/savedamage/) and its slice in the tests share this.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A field of the saved file as the load reads it: its place, width and the
// section it belongs to. `bytes`: a run of bytes (a text's letters, the
// country selection) rather than a number.
struct SavedField {
    uint64_t offset = 0;
    uint32_t width = 0;
    bool bytes = false;
    int section = 0;
};

struct SavedFieldMap {
    std::vector<std::string> sections;  // in the file's order
    std::vector<SavedField> fields;
};

// Loads `path` over the running game, watching every field the load reads
// (the saved game must load). The running game is then the loaded one.
SavedFieldMap MapSavedFields(const std::filesystem::path& path);

struct DamageCase {
    size_t field = 0;
    std::vector<uint8_t> bytes;  // what the field's bytes become
    std::string what;            // "+1", "bit 3", "letter" ...
};

// `count` single-field changes drawn with `seed`, a share for each section
// (a small section gets as many as a large one).
std::vector<DamageCase> PlanDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, int count,
                                   uint32_t seed);

// The good file with the case's change and the checksum made again.
std::vector<uint8_t> ApplyDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, const DamageCase& c);
// The same into `bad`, whose room is kept from case to case: a save is too
// large a block to map afresh for each.
void ApplyDamage(const std::vector<uint8_t>& good, const SavedFieldMap& map, const DamageCase& c,
                 std::vector<uint8_t>& bad);

enum class DamageOutcome { kRefused, kHarmless, kBroke };

struct DamageResult {
    DamageOutcome outcome = DamageOutcome::kRefused;
    std::vector<std::string> problems;  // the checks that failed in play
};

// Writes `bytes` to `path` and loads it through the game's own load over the
// running game. Taken, the game is saved at once, played `days` days under
// the world's invariants (the caches among them, checked on the loaded game
// before its first day too) and the season checks, then saved and loaded again
// (a save or load refused is a problem); a problem also found in `baseline`
// (the undamaged file's run) is not the damage's.
DamageResult TryDamagedSave(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, int days,
                            const std::vector<std::string>& baseline = {});

std::string DescribeDamage(const SavedFieldMap& map, const DamageCase& c);

// The installed world written to `path` as a program without the save's
// checks would write it (nothing checked before, nothing read back); the
// file's bytes.
std::vector<uint8_t> WriteGameUnchecked(const std::filesystem::path& path);

}  // namespace testsupport
