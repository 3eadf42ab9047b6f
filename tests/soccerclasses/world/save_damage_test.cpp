// A slice of the damage run (bench/savedamage): one field of a saved game
// changed, the checksum made again over it, and the load's own checks the
// only guard. Whatever loads must save again, play on under the season
// checks, and save and load again after its days of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/save_damage.h"
#include "support/test_env.h"

namespace {

TEST(SaveDamage, NothingLoadedBreaksACheckInPlay) {
    // Two small league countries a fortnight in: every kind of section.
    testsupport::GameDriver game({9, 37});
    game.RunDays(14);
    const std::vector<uint8_t> good = game.SavedGame();
    const std::filesystem::path goodPath = testenv::TestFolder() / "good.qzs";
    std::ofstream(goodPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    const testsupport::SavedFieldMap map = testsupport::MapSavedFields(goodPath);
    ASSERT_FALSE(map.fields.empty());
    // The sections the file holds, the header's first.
    EXPECT_EQ(map.sections.front(), "marker");
    EXPECT_NE(std::find(map.sections.begin(), map.sections.end(), "federation cups"), map.sections.end());
    const testsupport::DamageResult baseline = testsupport::TryDamagedSave(testenv::TestFolder() / "base.qzs", good, 10);
    ASSERT_EQ(baseline.outcome, testsupport::DamageOutcome::kHarmless);
    EXPECT_EQ(baseline.problems, std::vector<std::string>{});

    const std::vector<testsupport::DamageCase> cases = testsupport::PlanDamage(good, map, 80, 54);
    ASSERT_EQ(cases.size(), 80u);
    int refused = 0, harmless = 0;
    std::vector<uint8_t> bad;
    for (const testsupport::DamageCase& c : cases) {
        testsupport::ApplyDamage(good, map, c, bad);
        const testsupport::DamageResult r =
            testsupport::TryDamagedSave(testenv::TestFolder() / "damaged.qzs", bad, 10, baseline.problems);
        (r.outcome == testsupport::DamageOutcome::kRefused ? refused : harmless) += 1;
        EXPECT_NE(r.outcome, testsupport::DamageOutcome::kBroke)
            << testsupport::DescribeDamage(map, c) << ": " << (r.problems.empty() ? "" : r.problems.front());
    }
    // Both happen: the damage reached the checks, and the harmless kind loads.
    EXPECT_GT(refused, 0);
    EXPECT_GT(harmless, 0);
}

}  // namespace
