/*
 * Checks the club staff classes end to end: new employees' ranges, the twenty-place employee list
 * with its save, load and lookup by kind, contract demands and answers, retirement, the staff and
 * youth markets, and the youth squad. Every test runs on the PeopleWorld fixture, which supplies
 * the world and the popularity table. SetUp takes country 1 and popularity row 20 from them for
 * every employee it builds. Saved lists are compared byte for byte after a reload, so a round trip
 * must reproduce the exact file.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "support/clubs_world.h"
#include "support/people_io.h"

namespace {

using peopleio::LoadBytes;
using peopleio::SaveBytes;

class Staff : public clubtest::PeopleWorld {
protected:
    // The base SetUp must run first, because it fills `world` and `table`, which are read on the
    // next two lines.
    void SetUp() override {
        PeopleWorld::SetUp();
        country = world.GetCountry(1);
        row = table->GetAt(20);
    }

    CCountry* country = nullptr;
    const CPopularity* row = nullptr;
};

TEST_F(Staff, NewStaffHaveAbilityAgeAndWage) {
    for (int k = 0; k < 200; ++k) {
        // Job kinds cycle through 0 to 4, so each of the first five kinds is built forty times
        // against the same bounds.
        CEmployee e(static_cast<uint8_t>(k % 5), *country, *row);
        EXPECT_GE(e.m_Ability, 30);
        EXPECT_LE(e.m_Ability, 99);
        EXPECT_GE(e.m_Person.GetAge(), 35);
        EXPECT_LE(e.m_Person.GetAge(), 59);
        EXPECT_GE(e.m_Person.GetContractYears(), 1);
        EXPECT_GT(e.m_Person.GetWeeklyWage(), 0);
        EXPECT_FALSE(e.GetName().empty());
        EXPECT_FALSE(e.IsContact());
    }
    // Job titles are written out in full words.
    EXPECT_EQ(CBasicEmployee::JobTitle(4), "Assistant Manager");
    // Kind 5's title is checked beside kind 4's, so a shift in the title table shows up in either
    // line.
    EXPECT_EQ(CBasicEmployee::JobTitle(5), "Bank Manager");
}

TEST_F(Staff, EmployeeListOfTwentyReloadsAndMoreAreRefused) {
    CEmployeeList list;
    // Kinds cycle through 0 to 16; a list with twenty entries is full.
    for (int k = 0; k < 20; ++k) list.Add(std::make_unique<CEmployee>(static_cast<uint8_t>(k % 17), *country, *row));
    // A twenty-first Add is refused with -1 and the list keeps its twenty entries, so the saved
    // count stays 20.
    EXPECT_EQ(list.Add(std::make_unique<CEmployee>(0, *country, *row)), -1);
    std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    CEmployeeList read;
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(read.GetSize(), 20);
    // Saving the reloaded list must give the same bytes, which proves that every field was read
    // back.
    EXPECT_EQ(SaveBytes([&](FILE* f) { read.Save(f); }), bytes);
    bytes[0] = 21;  // the count
    // The damaged bytes become the file that the next LoadBytes reads.
    SaveBytes([&](FILE* f) { WriteGameFile(bytes.data(), 1, bytes.size(), f); });
    EXPECT_FALSE(LoadBytes([&](FILE* f) { read.Load(f); }));
    // A refused load leaves the list empty rather than holding the twenty entries read earlier.
    EXPECT_EQ(read.GetSize(), 0);
}

// Every club's day looks its head coach up by kind: the first of a kind is
// found after men join, leave (the later ones move up), and after a load,
// an empty slot of a saved list and a refused load included.
TEST_F(Staff, FirstOfAKindIsFoundAfterEveryChange) {
    constexpr uint8_t kCoach = CBasicEmployee::kHeadCoach, kPhysio = CBasicEmployee::kHeadPhysio,
                      kScout = CBasicEmployee::kScout;
    CEmployeeList list;
    // Returns the index that Add gave, or -1 when the list is full.
    auto add = [&](uint8_t kind) { return list.Add(std::make_unique<CEmployee>(kind, *country, *row)); };
    EXPECT_EQ(list.FindKind(kCoach), nullptr);
    add(kPhysio);
    add(kCoach);
    add(kScout);
    add(kCoach);
    // The coaches sit at indices 1 and 3, and FindKind returns the lower one.
    EXPECT_EQ(list.FindKind(kCoach), list.GetAt(1));
    EXPECT_EQ(list.FindKind(kScout), list.GetAt(2));
    EXPECT_EQ(list.FindKind(CBasicEmployee::kYouthCoach), nullptr);
    // Removing index 1 shifts the later entries down, giving physio, scout, coach.
    list.RemoveAt(1);
    EXPECT_EQ(list.FindKind(kCoach), list.GetAt(2)) << "the second coach moved up";
    EXPECT_EQ(list.FindKind(kScout), list.GetAt(1));
    // Removing index 0 leaves scout at 0 and coach at 1.
    list.RemoveAt(0);
    EXPECT_EQ(list.FindKind(kPhysio), nullptr);
    EXPECT_EQ(list.FindKind(kCoach), list.GetAt(1));
    // A null slot at index 2 goes into the save, which shows that empty slots survive a reload and
    // are skipped by FindKind.
    list.Add(nullptr);
    add(kPhysio);

    const std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    CEmployeeList read;
    read.Add(std::make_unique<CEmployee>(CBasicEmployee::kYouthCoach, *country, *row));  // the load replaces him
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    // Four slots come back: scout, coach, the null slot and physio.
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_EQ(read.GetAt(2), nullptr);
    struct Case {
        uint8_t kind;
        int at;
    } const cases[] = {{kScout, 0}, {kCoach, 1}, {kPhysio, 3}, {CBasicEmployee::kYouthCoach, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(read.FindKind(c.kind), c.at < 0 ? nullptr : read.GetAt(c.at)) << int(c.kind);
    std::string damaged = bytes;
    damaged[0] = 21;  // more than a list holds
    SaveBytes([&](FILE* f) { WriteGameFile(damaged.data(), 1, damaged.size(), f); });
    EXPECT_FALSE(LoadBytes([&](FILE* f) { read.Load(f); }));
    // After a refused load, nothing is found because the list is empty.
    EXPECT_EQ(read.FindKind(kCoach), nullptr);
}

TEST_F(Staff, OlderStaffStillSignForASeason) {
    CEmployee e(0, *country, *row);
    for (int age : {58, 60, 63, 66}) {
        e.m_Person.SetAge(static_cast<uint8_t>(age));
        for (int k = 0; k < 30; ++k) {
            CContractOffer d;
            e.MakeContractDemand(d, *country);
            EXPECT_GE(d.m_Years, 1) << age;
            // The contract may not run past 61 unless the employee is already 60 or older, and
            // then it runs exactly one season. For example, at 58 it may run up to 3 years, and at
            // 63 the bound is max(61, 64) = 64, so it runs 1 year.
            EXPECT_LE(age + d.m_Years, std::max(61, age + 1));
        }
    }
}

TEST_F(Staff, EmployeeAnswers) {
    CEmployee e(0, *country, *row);
    e.m_Ability = 60;
    e.m_Person.SetSurname("Crane");
    e.m_Person.SetForename("B");
    // Half of this figure is the "far too low" wage, in the same units as the offers.
    const double min = e.GetMinimumWage() / 100 * country->GetWageFactor();
    struct Case {
        const char* what;
        double wage;
        int years;
        char code;
    } cases[] = {
        {"equal", 5000, 3, '1'},
        {"no seasons", 5000, 0, '8'},
        {"far too low", min / 2, 3, '6'},
    };
    for (const auto& c : cases) {
        // The employee always demands 5000 for 3 seasons, and only the offer changes. The first
        // character of the answer is its code: '1' accepted, '8' no seasons offered, '6' wage far
        // too low.
        CContractOffer demand{0, 5000, 0, 3};
        CContractOffer offer{0, c.wage, 0, c.years};
        std::string answer = e.RespondToOffer(demand, Club(), offer);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer[0], c.code) << c.what << ": " << answer;
    }
    // Equal terms are accepted even above the board's limit.
    CContractOffer rich{0, 1e7, 0, 2};
    CContractOffer same = rich;
    EXPECT_EQ(e.RespondToOffer(rich, Club(), same)[0], '1');
}

// At 65, the season's end sets the retiring status, clears the contract and sets the age to
// kRetiredAge instead of adding one year. At 50 the age simply goes up by one.
TEST_F(Staff, StaffRetireAtSixtySix) {
    CEmployee e(1, *country, *row);
    e.m_Person.SetAge(65);
    e.m_Person.SetContractYears(3);
    e.EndOfSeason(true);
    EXPECT_EQ(e.m_Person.GetStatus(), CPerson::kStatusRetiring);
    EXPECT_EQ(e.m_Person.GetContractYears(), 0);
    EXPECT_EQ(e.m_Person.GetAge(), CBasicEmployee::kRetiredAge);
    CEmployee young(1, *country, *row);
    young.m_Person.SetAge(50);
    young.EndOfSeason(true);
    EXPECT_EQ(young.m_Person.GetAge(), 51);
}

TEST_F(Staff, MarketKeepsHiredKindsAndRefills) {
    CAvailableEmployeeList market;
    market.Update(*country, *row);
    // Sixty more updates age the market and refill it many times over; the bounds must hold after
    // all of them.
    for (int k = 0; k < 60; ++k) market.Update(*country, *row);
    for (int i = 0; i < market.GetSize(); ++i) {
        EXPECT_LE(market.GetAt(i)->m_JobKind, CBasicEmployee::kAssistantManager);
        EXPECT_LT(market.GetAt(i)->m_WeeksOnMarket, 7);
    }
    EXPECT_EQ(market.PickEmployee(0, 200, 255), nullptr);
    CAvailableEmployeeList empty;
    // A market that was never updated has no entries, so any pick gives null.
    EXPECT_EQ(empty.PickEmployee(0, 0, 100), nullptr);

    // With nine left after the ageing step it gains at most 17.
    CAvailableEmployeeList nine;
    for (int k = 0; k < 30; ++k) {
        nine.RemoveAll();
        for (int i = 0; i < 9; ++i) {
            auto e = std::make_unique<CAvailableEmployee>(*country, *row);
            // AddCopy takes a copy, so the temporary can go out of scope at the end of the loop.
            nine.AddCopy(*e);
        }
        // However many of the nine stay, the refill keeps the market below 26.
        nine.Update(*country, *row);
        EXPECT_LE(nine.GetSize(), 25);
    }
}

// Terms that exactly match the demand are accepted without drawing a random number, so the
// generator's state is unchanged afterwards.
TEST_F(Staff, MarketAnswersExactTermsWithoutADraw) {
    CAvailableEmployee e(*country, *row);
    CContractOffer d{0, 700, 0, 2};
    CContractOffer o = d;
    const uint32_t state = platform::RandomState();
    EXPECT_TRUE(e.RespondToOffer(d, o, *country).IsAccepted());
    EXPECT_EQ(platform::RandomState(), state);
}

TEST_F(Staff, MarketsReloadToTheSameBytesAndAgeOut) {
    CAvailableEmployeeList staff;
    CAvailableYouthList youths;
    staff.Update(*country, *row);
    youths.Update(*country, *row, 1, 10);
    // At least one generated entry is needed, or the byte comparison below would prove nothing.
    ASSERT_GT(staff.GetSize() + youths.GetSize(), 0);
    // Both markets share one file in a fixed order, and they must be loaded in that same order.
    std::string bytes = SaveBytes([&](FILE* f) {
        staff.Save(f);
        youths.Save(f);
    });
    CAvailableEmployeeList staff2;
    CAvailableYouthList youths2;
    ASSERT_TRUE(LoadBytes([&](FILE* f) {
        staff2.Load(f);
        youths2.Load(f);
    }));
    EXPECT_EQ(SaveBytes([&](FILE* f) {
                  staff2.Save(f);
                  youths2.Save(f);
              }),
              bytes);
    // Once every youth is 18, the season's end removes them all from the market.
    for (int i = 0; i < youths2.GetSize(); ++i) youths2.GetAt(i)->m_Person.SetAge(18);
    youths2.EndOfSeason();
    EXPECT_EQ(youths2.GetSize(), 0);
}

TEST_F(Staff, YouthSquadGrowsToTwelveAndLetsNineteenYearOldsGo) {
    CYouthList list;
    for (int k = 0; k < 11; ++k) list.AddRandomYouth(*country, *row, k % 4);
    ASSERT_EQ(list.GetSize(), 11);
    // Starting from eleven youths, the top-up stops at twelve.
    list.GenerateYouths(*country, *row, 2);
    EXPECT_LE(list.GetSize(), 12);
    std::string bytes = SaveBytes([&](FILE* f) { list.Save(f); });
    CYouthList read;
    ASSERT_TRUE(LoadBytes([&](FILE* f) { read.Load(f); }));
    EXPECT_EQ(SaveBytes([&](FILE* f) { read.Save(f); }), bytes);
    read.GetAt(0)->m_Person.SetAge(18);
    read.GetAt(1)->m_Person.SetAge(17);
    const int before = read.GetSize();
    // The youth set to 18 leaves the squad; the one set to 17 may stay, and everyone who remains
    // is at most 18.
    read.SeasonEnd();
    EXPECT_LT(read.GetSize(), before);
    for (int i = 0; i < read.GetSize(); ++i) EXPECT_LE(read.GetAt(i)->m_Person.GetAge(), 18);
}

TEST_F(Staff, YouthContractAnswers) {
    CYouthList list;
    list.AddRandomYouth(*country, *row, 2);
    CYouth& y = *list.GetAt(0);
    CContractOffer d;
    y.GetContractDemands(d, Club());
    CContractOffer same = d;
    // Terms equal to the youth's own demand are accepted with code '1'.
    EXPECT_EQ(y.AnswerContractOffer(d, Club(), same)[0], '1');
    CContractOffer longOne = d;
    longOne.m_Years = 10;
    CContractOffer demands = d;
    std::string answer = y.AnswerContractOffer(demands, Club(), longOne);
    EXPECT_EQ(answer.substr(0, 1), "9");
    EXPECT_NE(answer.find("shorter contract"), std::string::npos);
    // The '9' answer asks for a shorter contract, and it must not raise the years in the demand
    // passed in.
    EXPECT_LE(demands.m_Years, d.m_Years);
}

}  // namespace
