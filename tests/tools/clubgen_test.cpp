#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "clubs/clubgen.h"
#include "soccerclasses/people/popularity.h"

namespace {

CPopularityList PopularityTable() {
    CPopularityList list;
    for (int i = 0; i < 100; ++i) {
        CPopularity p;
        p.m_CrowdBase = 42000 / (1 + i / 4);
        list.Add(p);
    }
    return list;
}

std::vector<clubgen::CountryPlaces> Countries() {
    std::vector<clubgen::CountryPlaces> c(2);
    c[0].id = 55;
    c[1].id = 67;
    const char* english[] = {"Harwick", "Lowbridge", "Harwick", "Stanmore", "Ellisport", "Coldwater"};
    const char* german[] = {"Bremen", "Kassel", "Bremen", "Ulm"};
    int index = 0;
    for (int tier = 0; tier < 2; ++tier) {
        clubgen::DivisionPlaces d;
        d.index = index++;
        d.tier = tier;
        for (const char* t : english) d.clubs.push_back({t, "", -1});
        c[0].divisions.push_back(d);
    }
    clubgen::DivisionPlaces d;
    d.index = index++;
    for (const char* t : german) d.clubs.push_back({t, "", -1});
    c[1].divisions.push_back(d);
    return c;
}

TEST(ClubGenerator, EveryClubHasANameAStadiumTwoKitsAndAManager) {
    const auto table = PopularityTable();
    const auto out = clubgen::Generate(Countries(), table);
    ASSERT_EQ(out.clubs.size(), 16u);
    std::set<std::string> names;
    for (const auto& c : out.clubs) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_FALSE(c.name.empty());
        EXPECT_GT(c.managerFlag, 0);
        EXPECT_LT(c.managerFlag, 65);
        EXPECT_FALSE(c.manager.surname.empty());
        // One letter: the shown name puts the dot after it ("F.MacAulay").
        ASSERT_EQ(c.manager.initial.size(), 1u) << c.manager.initial;
        EXPECT_TRUE(c.manager.initial[0] >= 'A' && c.manager.initial[0] <= 'Z') << c.manager.initial;
        ASSERT_LT(size_t(c.stadium), out.stadiums.size());
        const auto& s = out.stadiums[size_t(c.stadium)];
        EXPECT_GE(s.capacity, table.GetAt(c.popularity)->m_CrowdBase) << s.name;
        EXPECT_FALSE(clubgen::ColoursAlike(c.homeKit[3], c.awayKit[3])) << c.name;
        EXPECT_LT(c.homeKit[0], clubgen::kSleevePatterns);
        EXPECT_LT(c.homeKit[1], clubgen::kShirtPatterns);
        EXPECT_LT(c.homeKit[2], clubgen::kShortsPatterns);
        for (int i = 3; i < 8; ++i) EXPECT_LT(c.awayKit[size_t(i)], 16);
    }
    // The same town means the same area.
    EXPECT_EQ(out.clubs[0].areaCode, out.clubs[2].areaCode);
    EXPECT_NE(out.clubs[0].areaCode, out.clubs[1].areaCode);
    // German clubs are named in the German manner, English ones in the English.
    EXPECT_NE(out.clubs[12].name.find("Bremen"), std::string::npos);
    EXPECT_EQ(out.plans.size(), 8u);
}

TEST(ClubGenerator, StandsKeepTheRules) {
    const auto out = clubgen::Generate(Countries(), PopularityTable());
    for (size_t i = 0; i < out.clubs.size(); ++i) {
        const auto& s = out.stadiums[size_t(out.clubs[i].stadium)];
        const bool taylor = i < 12;  // England's top two divisions
        int32_t places = 0;
        for (int st = 0; st < 8; ++st) {
            EXPECT_EQ(CheckStandLayout(st, s.stands, taylor), "") << s.name << " stand " << st;
            places += GetStandPlaces(st, s.stands[size_t(st)]);
        }
        EXPECT_EQ(places, s.capacity);
    }
}

TEST(ClubGenerator, PopularityFollowsStanding) {
    // England: four divisions; a top division of 20, lower ones of 24.
    const auto england = [](int tier, int place, int count) {
        return int(clubgen::PickPopularity(55, tier, 4, place, count, 100));
    };
    EXPECT_EQ(england(0, 0, 20), 0);
    // A top division is spread wide: its best club far above its middle, and the
    // second tier's best club about its middle, below its upper half.
    const int topMiddle = england(0, 10, 20), topLast = england(0, 19, 20);
    EXPECT_GE(topMiddle - england(0, 0, 20), 15);
    EXPECT_GT(england(1, 0, 24), england(0, 5, 20));
    EXPECT_LT(england(1, 0, 24), topLast);
    // Below the top, each tier's clubs below the tier above.
    for (int tier = 1; tier < 3; ++tier) {
        EXPECT_LT(england(tier, 0, 24), england(tier + 1, 0, 24)) << tier;
        EXPECT_LT(england(tier, 23, 24), england(tier + 1, 23, 24)) << tier;
    }
    // A small country's best club stands below a large one's; nothing past the league rows.
    EXPECT_LT(england(0, 0, 20), int(clubgen::PickPopularity(1, 0, 1, 0, 20, 100)));
    EXPECT_LE(int(clubgen::PickPopularity(1, 9, 10, 19, 20, 100)), 97);
}

TEST(ClubGenerator, ALargeTopDivisionAboveASecondTierHasThreeClearClubs) {
    struct Case {
        int tiers, count;
        bool clear;
    };
    // Only a top division of 18 or more clubs with a division below it.
    for (const Case& c : {Case{2, 18, true}, Case{4, 20, true}, Case{1, 20, false}, Case{2, 10, false}}) {
        std::vector<int> rows;
        for (int place = 0; place < c.count; ++place)
            rows.push_back(clubgen::PickPopularity(86, 0, c.tiers, place, c.count, 100));
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << c.tiers << " " << c.count;
        EXPECT_EQ(rows.front(), 0) << c.tiers << " " << c.count;
        // The bottom club stays where an even spread puts it: Italy's 42nd row.
        EXPECT_EQ(rows.back(), 42);
        EXPECT_EQ(rows[3] - rows[2] >= 15, c.clear) << c.tiers << " " << c.count;
        if (c.clear) {
            EXPECT_EQ(rows[2], 2);
        }
    }
}

TEST(ClubGenerator, ASmallCountrysOnlyDivisionKeepsItsClubsWithinReach) {
    // Malta (base row 28): ten clubs and no division below.
    const auto rows = [](int tiers, int count) {
        std::vector<int> r;
        for (int place = 0; place < count; ++place)
            r.push_back(clubgen::PickPopularity(111, 0, tiers, place, count, 100));
        return r;
    };
    struct Case {
        int tiers, count, first, last;
    };
    // Twelve clubs or fewer alone in their country: rows 4 to 36 below its best;
    // a larger one, or one with a division below, keeps the whole 42 rows.
    for (const Case& c : {Case{1, 8, 32, 64}, Case{1, 10, 32, 64}, Case{1, 12, 32, 64}, Case{1, 14, 28, 70},
                          Case{2, 10, 28, 70}}) {
        const std::vector<int> r = rows(c.tiers, c.count);
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end())) << c.tiers << " " << c.count;
        EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), r.size()) << c.tiers << " " << c.count;
        EXPECT_EQ(r.front(), c.first) << c.tiers << " " << c.count;
        EXPECT_EQ(r.back(), c.last) << c.tiers << " " << c.count;
    }
    // The league's mean row, and so its level, stays about the middle of the 42.
    const std::vector<int> ten = rows(1, 10);
    EXPECT_NEAR(std::accumulate(ten.begin(), ten.end(), 0.0) / 10, 28 + 21, 2);
}

TEST(ClubGenerator, ManagersTakeTheirCountrysSurnames) {
    auto countries = Countries();
    std::vector<std::string> surnames;
    for (int i = 0; i < 200; ++i) surnames.push_back("Name" + std::to_string(i));
    countries[0].surnames = surnames;
    const auto out = clubgen::Generate(countries, PopularityTable());
    std::set<std::string> english;
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NE(std::find(surnames.begin(), surnames.end(), out.clubs[i].manager.surname), surnames.end())
            << out.clubs[i].manager.surname;
        english.insert(out.clubs[i].manager.surname);
    }
    // Twelve draws from 200 names: a repeat or two at most, not a handful of names.
    EXPECT_GE(english.size(), 10u);
    // A country without a list of its own keeps its manner's names.
    for (size_t i = 12; i < out.clubs.size(); ++i)
        EXPECT_EQ(out.clubs[i].manager.surname.rfind("Name", 0), std::string::npos) << out.clubs[i].manager.surname;
}

TEST(ClubGenerator, IsDeterministic) {
    const auto a = clubgen::Generate(Countries(), PopularityTable());
    const auto b = clubgen::Generate(Countries(), PopularityTable());
    ASSERT_EQ(a.clubs.size(), b.clubs.size());
    for (size_t i = 0; i < a.clubs.size(); ++i) {
        EXPECT_EQ(a.clubs[i].name, b.clubs[i].name);
        EXPECT_EQ(a.clubs[i].homeKit, b.clubs[i].homeKit);
    }
}

}  // namespace
