// The league countries' newspapers in the generated "Data\Country.bin":
// mastheads that fit their places, emblems and colour schemes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"
#include "support/test_env.h"
#include "worldtable/worldtable.h"

namespace {

using namespace platform::gfx;

// A function-local static is loaded on the first call and kept for the run, so every test reads
// the same source table.
const worldtable::World& PaperWorldTable() {
    static const worldtable::World w = worldtable::Load(testenv::SourceDir() / "assets");
    return w;
}

// The width of a masthead text in the masthead face at an em height.
int PaperTextWidth(const std::string& text, int height, bool italic) {
    // Only the text extent is measured, so a 4 by 4 surface is enough.
    Surface s(4, 4, MakePixel(255, 255, 255));
    Canvas cv(s);
    auto font = Font::Create("Times New Roman", -height, 700, italic);
    cv.SelectFont(font);
    return cv.GetTextExtent(text).cx;
}

class NewspaperData : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<CWorldData>();
        world->ReadFederationsAndCountries();
    }
    void TearDown() override {
        world.reset();
        ResetModuleState();
    }
    std::unique_ptr<CWorldData> world;
};

TEST_F(NewspaperData, EveryLeagueCountryHasAPaperWhoseMastheadsFit) {
    int papers = 0;
    std::set<std::string> names;
    for (const auto& c : PaperWorldTable().countries) {
        const CCountry* country = world->GetCountry(c.id);
        ASSERT_NE(country, nullptr);
        // A country without a league must have no emblem (logo 0), and nothing else is checked for
        // it.
        if (!c.HasLeague()) {
            EXPECT_EQ(country->GetNewspaperLogo(), 0) << c.name;
            continue;
        }
        ++papers;
        const std::string t1 = country->GetNewspaperText(1), t2 = country->GetNewspaperText(2),
                          t3 = country->GetNewspaperText(3);
        EXPECT_FALSE(t1.empty() || t2.empty() || t3.empty()) << c.name;
        EXPECT_LE(PaperTextWidth(t1, 39, false), 86) << c.name << ": " << t1;
        EXPECT_LE(PaperTextWidth(t2, 26, false), 108) << c.name << ": " << t2;
        EXPECT_LE(PaperTextWidth(t3, 44, true), 200) << c.name << ": " << t3;
        EXPECT_GE(country->GetNewspaperLogo(), 1) << c.name;
        EXPECT_LE(country->GetNewspaperLogo(), 23) << c.name;
        // This compares two booleans: country 55 must have emblem 23, and no other country may.
        EXPECT_EQ(country->GetNewspaperLogo() == 23, c.id == 55) << c.name << ": emblem 23 is England's alone";
        EXPECT_LE(country->GetNewspaperScheme(), 3) << c.name;
        EXPECT_TRUE(names.insert(t1 + " " + t2).second) << c.name << " shares its masthead";
        // Indices outside 1 to 3 must give empty text.
        EXPECT_EQ(country->GetNewspaperText(0), "");
        EXPECT_EQ(country->GetNewspaperText(4), "");
    }
    EXPECT_EQ(papers, 71);
}

TEST_F(NewspaperData, AFederationsLeagueCountriesUseMoreThanOneColourScheme) {
    std::map<int, std::set<int>> schemes;
    for (const auto& c : PaperWorldTable().countries)
        if (c.HasLeague()) schemes[c.federation].insert(world->GetCountry(c.id)->GetNewspaperScheme());
    // Federations with no league country get no entry; one whose league countries all share a
    // scheme fails.
    for (const auto& [fed, set] : schemes) EXPECT_GE(set.size(), 2u) << "federation " << fed;
}

}  // namespace
