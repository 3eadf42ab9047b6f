// Abilities over a few seasons of a small world: each division's players
// stay about as good as the start-up database made them, while a youngster
// climbs towards his prime and a man past it gains nothing more.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

namespace {

// Scotland: two divisions, a cup and a league cup.
constexpr uint8_t kBalanceCountry = 150;
constexpr int kBalanceSeasons = 3;

struct CareerRun {
    // Each division's mean ability of its squad players: at the start, then
    // after each season.
    std::vector<std::vector<double>> tiers;
    // Mean change over the run of the men still in the list at its end, by
    // their age at the start.
    std::map<std::string, double> changeByAge;
    std::map<std::string, int> menByAge;
    // Mean form factor (last six ratings over ability) of the country's
    // squad players at the end, by position.
    std::array<double, 4> formByPosition{};
};

std::vector<double> TierAbilities(CWorldData& w) {
    const CCountry& country = *w.GetCountry(kBalanceCountry);
    std::vector<double> out;
    for (int t = 0; t < country.GetDivisionCount(); ++t) {
        const CDivision* d = country.GetDivision(t);
        double sum = 0, n = 0;
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
            for (int s = 0; s < kSquadSlots; ++s)
                if (const CPlayer* p = w.GetPlayer(w.GetClub(c)->GetPlayerId(s))) {
                    sum += p->GetAbility();
                    ++n;
                }
        out.push_back(n ? sum / n : 0);
    }
    return out;
}

std::string AgeBand(int age) { return age <= 20 ? "up to 20" : age <= 24 ? "21-24" : age <= 29 ? "25-29" : age <= 31 ? "30-31" : "32 and over"; }

// One run of the small world from its start: the same start-up database,
// the day steps seeded from `seedClock`. Sums, which PlayCareerRun turns
// into means.
void AddCareerRun(int64_t seedClock, CareerRun& r, std::array<int, 4>& men) {
    testsupport::GameDriver game({kBalanceCountry});
    platform::SetRandomClock([seedClock] { return seedClock; });
    CWorldData& w = game.World();
    auto addTiers = [&](size_t season) {
        const std::vector<double> t = TierAbilities(w);
        if (r.tiers.size() <= season) r.tiers.push_back(std::vector<double>(t.size(), 0.0));
        for (size_t k = 0; k < t.size() && k < r.tiers[season].size(); ++k) r.tiers[season][k] += t[k];
    };
    addTiers(0);
    struct Man {
        std::string name;
        int age, ability;
        bool squad;
    };
    std::vector<Man> start;
    for (int i = 0; i < w.GetPlayerList().GetSize(); ++i)
        if (const CPlayer* p = w.GetPlayer(i)) {
            const CClub* club = p->GetClub();
            const bool here = club && club->GetDivision() && club->GetCountry() == w.GetCountry(kBalanceCountry);
            start.push_back({p->GetName(), p->GetAge(), p->GetAbility(), here});
        } else {
            start.push_back({"", 0, 0, false});
        }
    for (int s = 0; s < kBalanceSeasons; ++s) {
        game.RunSeason();
        addTiers(size_t(s + 1));
    }
    for (size_t i = 0; i < start.size() && i < size_t(w.GetPlayerList().GetSize()); ++i) {
        const CPlayer* p = w.GetPlayer(int(i));
        if (!p || !start[i].squad || p->GetName() != start[i].name || p->GetAge() != start[i].age + kBalanceSeasons)
            continue;
        const std::string band = AgeBand(start[i].age);
        r.changeByAge[band] += p->GetAbility() - start[i].ability;
        ++r.menByAge[band];
    }
    for (int i = 0; i < w.GetPlayerList().GetSize(); ++i)
        if (const CPlayer* p = w.GetPlayer(i)) {
            const CClub* club = p->GetClub();
            if (!club || !club->GetDivision() || club->GetCountry() != w.GetCountry(kBalanceCountry)) continue;
            const auto pos = size_t(p->GetPosition() & 3);
            r.formByPosition[pos] += p->Football().GetFormFactor();
            ++men[pos];
        }
}

// The runs are played once and shared by the tests. Three runs of other
// draws: one run's relegations and promotions alone move a division's mean
// by a few points.
const CareerRun& PlayCareerRun() {
    static const CareerRun run = [] {
        constexpr int64_t kSeedClocks[] = {936000000, 936007777, 936015554};
        CareerRun r;
        std::array<int, 4> men{};
        for (int64_t clock : kSeedClocks) AddCareerRun(clock, r, men);
        for (auto& tier : r.tiers)
            for (double& mean : tier) mean /= std::size(kSeedClocks);
        for (auto& [band, sum] : r.changeByAge) sum /= r.menByAge[band];
        for (size_t k = 0; k < 4; ++k) r.formByPosition[k] /= men[k] ? men[k] : 1;
        return r;
    }();
    return run;
}

TEST(CareerBalance, EachDivisionKeepsItsAbilitySeasonAfterSeason) {
    const CareerRun& run = PlayCareerRun();
    ASSERT_EQ(run.tiers.size(), size_t(kBalanceSeasons + 1));
    ASSERT_EQ(run.tiers.front().size(), 2u);
    for (size_t s = 1; s < run.tiers.size(); ++s)
        for (size_t t = 0; t < run.tiers[s].size(); ++t)
            EXPECT_NEAR(run.tiers[s][t], run.tiers.front()[t], 4.0) << "division " << t + 1 << " after season " << s;
    // The ladder between the divisions holds.
    EXPECT_GT(run.tiers.back()[0], run.tiers.back()[1] + 4.0);
}

TEST(CareerBalance, YoungstersRiseAndMenPastTheirPrimeGainNoMore) {
    const CareerRun& run = PlayCareerRun();
    for (const char* band : {"up to 20", "21-24", "25-29", "32 and over"})
        ASSERT_GE(run.menByAge.count(band), 1u) << band;
    // Change over the run, by age at its start.
    EXPECT_GT(run.changeByAge.at("up to 20"), 3.0);
    EXPECT_GT(run.changeByAge.at("up to 20"), run.changeByAge.at("21-24"));
    EXPECT_GT(run.changeByAge.at("21-24"), run.changeByAge.at("25-29"));
    EXPECT_NEAR(run.changeByAge.at("25-29"), 0.0, 2.0);
    EXPECT_LE(run.changeByAge.at("32 and over"), 0.5);
}

// A match's rating entries do not lean by position: a goal is a result drawn
// either way for its scorer, and the quick path charges no card, so the
// defenders' form does not sink below the forwards' season after season
// (which lowered the defence at kick-off and raised the goals).
TEST(CareerBalance, NoPositionsFormRunsAwayFromTheOthers) {
    const CareerRun& run = PlayCareerRun();
    for (size_t k = 0; k < 4; ++k) EXPECT_GT(run.formByPosition[k], 0.8) << "position " << k;
    EXPECT_NEAR(run.formByPosition[1], run.formByPosition[3], 0.06);
    EXPECT_NEAR(run.formByPosition[2], run.formByPosition[3], 0.06);
}

}  // namespace
