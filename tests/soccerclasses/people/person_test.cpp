/*
 * Tests for CPerson: saving and loading a record through the game-file channel, name and text
 * formatting, contract handling at season end, contract cost and offers, and face generation from
 * a seeded random source. PersonSaveBytes and PersonLoadBytes share one scratch file, so a load
 * reads whatever the last save wrote.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/random.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/world/gamefile.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

// Writes through the callback into the shared scratch file and returns its bytes; any
// PersonLoadBytes call must come after it.
std::string PersonSaveBytes(const std::function<void(FILE*)>& save) {
    std::string path = (testenv::TestFolder() / "record.bin").string();
    FILE* f = OpenGameFile(path, "wb");
    save(f);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    return testsupport::ReadFileText(path);
}

void PersonLoadBytes(const std::function<void(FILE*)>& load) {
    std::string path = (testenv::TestFolder() / "record.bin").string();
    FILE* f = OpenGameFile(path, "rb");
    load(f);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
}

// Sets every field away from its default, with a negative weeks-at-club value and a renewal
// pending, and seeds the random source so the face, and so the saved bytes, come out the same
// every run.
CPerson PersonSample() {
    CPerson p;
    p.Set("J", "Whitfield", 27, 55);
    p.SetWeeklyWage(4250.5);
    p.SetTemperament(7);
    p.SetMorale(63);
    p.SetContractYears(3);
    p.SetPendingYears(2);
    p.SetPendingWage(5000);
    p.SetStatus(1);
    p.SetWeeksAtClub(-3);
    platform::SeedRandom(3);
    p.Face().Generate(0, true);
    return p;
}

// The record is 51 bytes. q starts with other values, so matching p shows that every field was
// loaded, and saving again gives identical bytes.
TEST(Person, SavedRecordReloadsToTheSameBytes) {
    CPerson p = PersonSample();
    std::string bytes = PersonSaveBytes([&](FILE* f) { p.Save(f); });
    EXPECT_EQ(bytes.size(), 33u + 4 + 1 + 4 + 9);
    CPerson q;
    q.Set("X", "Other", 40, 1);
    PersonLoadBytes([&](FILE* f) { q.Load(f); });
    EXPECT_EQ(q, p);
    EXPECT_EQ(PersonSaveBytes([&](FILE* f) { q.Save(f); }), bytes);
}

// Bits 7 to 31 of the last word are forced on, yet bytes 1 and 3 of the last four saved bytes must
// still be zero.
TEST(Person, UnusedFaceBitsAreWrittenAsZero) {
    CPerson p = PersonSample();
    p.Face().m_Word2 |= 0xFFFFFF80u;
    std::string bytes = PersonSaveBytes([&](FILE* f) { p.Save(f); });
    const std::string word2 = bytes.substr(bytes.size() - 4);
    EXPECT_EQ(static_cast<uint8_t>(word2[1]), 0);
    EXPECT_EQ(static_cast<uint8_t>(word2[3]), 0);
}

// A forename of "@" or an empty one shows the surname alone; any other is printed followed by a
// full stop.
TEST(Person, NamesShowTheInitialUnlessThereIsNone) {
    struct Case {
        const char* forename;
        const char* shown;
    } cases[] = {{"J", "J.Whitfield"}, {"JP", "JP.Whitfield"}, {"@", "Whitfield"}, {"", "Whitfield"}};
    for (const auto& c : cases) {
        CPerson p;
        p.Set(c.forename, "Whitfield", 20, 55);
        EXPECT_EQ(p.GetName(), c.shown);
    }
}

// The bands switch between 10 and 11 and between 90 and 91.
TEST(Person, MoraleAndTemperamentTexts) {
    struct Case {
        int morale;
        const char* text;
    } cases[] = {{0, "Extremely poor"}, {1, "Extremely poor"}, {10, "Extremely poor"},
                 {11, "Very poor"},     {90, "Very high"},      {91, "Extremely high"},
                 {100, "Extremely high"}};
    CPerson p;
    for (const auto& c : cases) {
        p.SetMorale(static_cast<uint8_t>(c.morale));
        EXPECT_EQ(p.GetMoraleText(), c.text) << c.morale;
    }
    p.SetTemperament(0);
    EXPECT_EQ(p.GetTemperamentText(), "Very Laidback");
    p.SetTemperament(9);
    EXPECT_EQ(p.GetTemperamentText(), "Very Aggressive");
}

// With status 1 and a renewal pending, the season end applies it: age 27 becomes 28, the contract
// ends at the sample's 2 pending years with the pending wage of 5000, the pending fields clear,
// and it returns false. With status 0 a one-year contract runs out to 0, and it returns true.
TEST(Person, SeasonEndAppliesAnAgreedRenewal) {
    CPerson p = PersonSample();
    p.SetContractYears(1);
    EXPECT_FALSE(p.EndSeason());
    EXPECT_EQ(p.GetAge(), 28);
    EXPECT_EQ(p.GetContractYears(), 2);
    EXPECT_EQ(p.GetWeeklyWage(), 5000);
    EXPECT_EQ(p.GetPendingYears(), 0);
    EXPECT_EQ(p.GetPendingWage(), 0.0);
    EXPECT_EQ(p.GetStatus(), 0);

    CPerson q = PersonSample();
    q.SetStatus(0);
    q.SetContractYears(1);
    EXPECT_TRUE(q.EndSeason());
    EXPECT_EQ(q.GetContractYears(), 0);
}

// At week 10 of a two-year contract, the rest is 2 × 52 − 10 = 94 weeks at 100. The true case
// charges only 4 weeks.
TEST(Person, ContractCostIsTheRestOfTheContractOrFourWeeks) {
    CPerson p = PersonSample();
    p.SetContractYears(2);
    p.SetWeeklyWage(100);
    EXPECT_EQ(p.GetContractCost(false, 10), 94 * 100);
    EXPECT_EQ(p.GetContractCost(true, 10), 4 * 100);
    p.SetContractYears(0);
    EXPECT_EQ(p.GetContractCost(false, 10), 0.0);
}

// The offer's last field adds years to the sample's 3, giving 5, and the offer's second field
// becomes the weekly wage. Reading the contract back into an offer gives the same pair.
TEST(Person, ApplyContractAddsYearsAndClearsTheRenewal) {
    CPerson p = PersonSample();
    CContractOffer offer{1000, 900, 0, 2};
    p.ApplyContract(offer);
    EXPECT_EQ(p.GetContractYears(), 5);
    EXPECT_EQ(p.GetWeeklyWage(), 900);
    EXPECT_EQ(p.GetStatus(), 0);
    CContractOffer back;
    p.FillOfferFromContract(back);
    EXPECT_EQ(back.m_WeeklyWage, 900);
    EXPECT_EQ(back.m_Years, 5);
}

// For rows 0 to 4: colour is never 1, there is no beard unless one is allowed, race is at most 4,
// hair is at most 44, and beards are at most 7.
TEST(Person, GeneratedFacesFollowTheRules) {
    platform::SeedRandom(99);
    for (int row = 0; row < 5; ++row) {
        for (int k = 0; k < 400; ++k) {
            CFace noBeard, any;
            noBeard.Generate(row, false);
            EXPECT_NE(noBeard.Colour(), 1);
            EXPECT_EQ(noBeard.Beard(), 0);
            EXPECT_LE(noBeard.Race(), 4);
            EXPECT_LE(noBeard.Hair(), 44);
            any.Generate(row, true);
            EXPECT_LE(any.Beard(), 7);
            EXPECT_NE(any.Colour(), 1);
        }
    }
}

// 2000 faces from row 3 with a fixed seed, counted by race.
TEST(Person, RaceRowsGiveTheirCommonRaceMostOften) {
    platform::SeedRandom(5);
    int counts[5] = {};
    for (int k = 0; k < 2000; ++k) {
        CFace f;
        f.Generate(3, false);
        ++counts[f.Race()];
    }
    // Row 3: 30% race 0, 60% race 1, the rest any race.
    EXPECT_GT(counts[1], counts[0]);
    EXPECT_GT(counts[0], counts[2]);
}

}  // namespace
