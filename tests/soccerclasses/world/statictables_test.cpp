/*
 * Checks the eight built-in surname tables: their country ids and sizes, no surname twice, and no
 * empty entry except the last of table 55.
 */
#include <gtest/gtest.h>

#include <set>

#include "soccerclasses/world/statictables.h"

namespace {

TEST(SurnameTables, EightTablesOfTheRightSizes) {
    EXPECT_TRUE(SurnameTableErrors().empty());
    const std::pair<int, size_t> sizes[] = {{47, 50}, {48, 50}, {55, 258}, {62, 172},
                                            {67, 165}, {69, 50}, {86, 118}, {160, 137}};
    EXPECT_EQ(SurnameTableCountries(), (std::vector<int>{47, 48, 55, 62, 67, 69, 86, 160}));
    for (auto [id, size] : sizes) {
        const auto& t = GetSurnameTable(id);
        ASSERT_EQ(t.size(), size) << id;
        std::set<std::string> unique(t.begin(), t.end());
        EXPECT_EQ(unique.size(), t.size()) << id << ": a surname twice";
        for (size_t i = 0; i < t.size(); ++i) {
            // The set check above would already allow at most one empty entry; this places it last
            // in table 55.
            bool lastOfEngland = id == 55 && i + 1 == t.size();
            EXPECT_EQ(t[i].empty(), lastOfEngland) << id << " entry " << i;
        }
    }
    EXPECT_EQ(GetSurnameTable(55).front(), "Smith");
    EXPECT_EQ(GetSurnameTable(67).front(), "M\xFCller") << "Windows-1252 bytes";
    // An id that has no table gives an empty one.
    EXPECT_TRUE(GetSurnameTable(1).empty());
}

}  // namespace
