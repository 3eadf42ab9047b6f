/*
 * Checks the world table loaded from the source assets against the new-game map countries and the
 * exchange choices, then reads the generated federation, country and schedule files back through
 * the game's own world data and compares them with that table. One static table serves every test.
 * The GeneratedWorldFiles fixture builds a CWorldData for a chosen set of followed countries and
 * resets module state after each test. A shared helper checks each schedule as a double round
 * robin. The last test switches money to dollars and back and expects own-currency texts to return
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/stringtable.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"
#include "support/test_env.h"
#include "worldtable/schedules.h"
#include "worldtable/worldtable.h"

namespace {

// One map button: europe picks the Europe or World map, while group and byDefault must equal the
// table's group and default-selected flag.
struct MapCountry {
    int id;
    const char* name;
    bool europe;
    int group;
    bool byDefault;
};

// The countries of the new-game maps, with the ids their buttons carry.
const MapCountry kMapCountries[] = {
    {1, "Albania", true, 0, false},        {2, "Algeria", false, 0, false},
    {3, "Andorra", true, 0, false},        {6, "Argentina", false, 0, false},
    {7, "Armenia", true, 0, false},        {9, "Australia", false, 0, true},
    {10, "Austria", true, 2, true},        {11, "Azerbaijan", true, 0, false},
    {16, "Belarus", true, 0, false},       {17, "Belgium", true, 2, true},
    {22, "Bosnia-Herzegovina", true, 0, false}, {24, "Brazil", false, 0, true},
    {26, "Bulgaria", true, 0, false},      {30, "Cameroon", false, 0, false},
    {36, "Chile", false, 0, false},        {37, "China PR", false, 0, true},
    {39, "Colombia", false, 0, false},     {44, "Croatia", true, 2, true},
    {46, "Cyprus", true, 0, false},        {47, "Czech Republic", true, 2, true},
    {48, "Denmark", true, 2, true},        {53, "Egypt", false, 0, false},
    {55, "England", true, 1, true},        {57, "Estonia", true, 0, false},
    {59, "Faroe Islands", true, 0, false}, {61, "Finland", true, 0, false},
    {62, "France", true, 1, true},         {63, "FYR Macedonia", true, 0, false},
    {66, "Georgia", true, 0, false},       {67, "Germany", true, 1, true},
    {69, "Greece", true, 0, false},        {78, "Hong Kong", false, 0, false},
    {79, "Hungary", true, 0, false},       {80, "Iceland", true, 0, false},
    {81, "India", false, 0, false},        {85, "Israel", true, 0, false},
    {86, "Italy", true, 1, true},          {87, "Jamaica", false, 0, false},
    {88, "Japan", false, 0, true},         {92, "South Korea", false, 0, false},
    {97, "Latvia", true, 0, false},        {103, "Lithuania", true, 0, false},
    {104, "Luxembourg", true, 0, false},   {111, "Malta", true, 0, false},
    {114, "Mexico", false, 0, false},      {115, "Moldova", true, 0, false},
    {116, "Morocco", false, 0, false},     {121, "Netherlands", true, 1, true},
    {123, "New Zealand", false, 0, false}, {126, "Nigeria", false, 0, true},
    {127, "Northern Ireland", true, 0, false}, {128, "Norway", true, 2, true},
    {133, "Paraguay", false, 0, false},    {136, "Poland", true, 2, true},
    {137, "Portugal", true, 1, true},      {140, "Republic of Ireland", true, 0, false},
    {141, "Romania", true, 2, true},       {142, "Russia", true, 1, true},
    {150, "Scotland", true, 1, true},      {155, "Slovakia", true, 0, false},
    {156, "Slovenia", true, 0, false},     {159, "South Africa", false, 0, true},
    {160, "Spain", true, 1, true},         {165, "Sweden", true, 2, true},
    {166, "Switzerland", true, 2, true},   {176, "Turkey", true, 1, true},
    {179, "Ukraine", true, 0, false},      {181, "USA", false, 0, true},
    {182, "Uruguay", false, 0, false},     {187, "Wales", true, 0, false},
    {190, "Yugoslavia", true, 0, false},
};

// Exchange choice → country and the currency the options screen names.
const std::pair<int, const char*> kExchange[10] = {
    {181, "United States Dollar"}, {55, "Sterling"}, {62, "French Franc"},     {67, "DeutscheMark"},
    {86, "Italian Lira"},          {160, "Peseta"},  {121, "Netherlands Gilder"}, {137, "Portuguese Escudo"},
    {69, "Drachma"},               {142, "Rouble"},
};

// A function-local static is loaded on the first call, so every test in this file shares one
// table.
const worldtable::World& WorldTable() {
    static const worldtable::World w = worldtable::Load(testenv::SourceDir() / "assets");
    return w;
}

class GeneratedWorldFiles : public ::testing::Test {
protected:
    void TearDown() override { ResetModuleState(); }

    // Reads fed.bin and Country.bin with the given countries selected.
    std::unique_ptr<CWorldData> ReadWith(const std::vector<int>& selected) {
        auto world = std::make_unique<CWorldData>();
        // The selection is made before the files are read, and it is what shows up as each
        // country's followed flag in the selection test; an empty list reads with nothing
        // followed.
        for (int id : selected) world->SelectCountry(id, true);
        world->ReadFederationsAndCountries();
        return world;
    }
};

TEST(WorldTable, KeepsItsRules) {
    const auto& w = WorldTable();
    // CheckRules returns the rules that are broken, so empty means all hold.
    EXPECT_TRUE(worldtable::CheckRules(w).empty());
    EXPECT_EQ(w.countries.size(), 193u);
    EXPECT_LE(w.ClubCount(), 2181);
    std::set<int> mapIds;
    for (const auto& m : kMapCountries) {
        mapIds.insert(m.id);
        // Countries are indexed by id, so entry m.id must be the map country itself, and it must
        // have a league.
        const auto& c = w.countries.at(static_cast<size_t>(m.id));
        EXPECT_EQ(c.name, m.name);
        EXPECT_EQ(c.map, m.europe ? "Europe" : "World") << m.name;
        EXPECT_EQ(c.group, m.group) << m.name;
        EXPECT_EQ(c.defaultSelected, m.byDefault) << m.name;
        EXPECT_TRUE(c.HasLeague()) << m.name;
    }
    // The set must hold 71 ids, so no map id may repeat.
    EXPECT_EQ(mapIds.size(), 71u);
    // Each map country sits in the federation of its continent.
    const std::map<int, int> worldMap = {{2, 4},   {6, 2},   {9, 5},   {24, 2},  {30, 4},  {36, 2},
                                         {37, 3},  {39, 2},  {53, 4},  {78, 3},  {81, 3},  {87, 2},
                                         {88, 3},  {92, 3},  {114, 2}, {116, 4}, {123, 5}, {126, 4},
                                         {133, 2}, {159, 4}, {181, 2}, {182, 2}};
    for (const auto& m : kMapCountries) {
        int fed = w.countries.at(static_cast<size_t>(m.id)).federation;
        EXPECT_EQ(fed, m.europe ? 0 : worldMap.at(m.id)) << m.name;
    }
    // No country off the maps may have a league.
    for (const auto& c : w.countries) {
        if (!mapIds.count(c.id)) {
            EXPECT_FALSE(c.HasLeague()) << c.name;
        }
    }
    for (int i = 0; i < 10; ++i) {
        const auto& c = w.countries.at(static_cast<size_t>(kExchange[i].first));
        EXPECT_EQ(w.currencies.at(static_cast<size_t>(c.currency)).name, kExchange[i].second);
        // String ids 34287 to 34296 must hold the ten exchange currency names in choice order.
        EXPECT_EQ(platform::LoadString(34287 + static_cast<uint32_t>(i)), kExchange[i].second)
            << "the options screen names the same currency";
    }
}

TEST(WorldTable, CountryNamesAreInTheStringTable) {
    EXPECT_TRUE(platform::StringTableErrors().empty());
    // Country names sit at string id 34000 plus the id, so England (55) is at 34055.
    for (const auto& c : WorldTable().countries)
        EXPECT_EQ(platform::LoadString(34000 + static_cast<uint32_t>(c.id)), c.name);
}

TEST(WorldTable, SchedulesAreDoubleRoundRobins) {
    // The byte count for every supported club count must match ScheduleBytes.
    for (int n : kScheduleClubCounts) {
        auto bytes = worldtable::MakeDoubleRoundRobin(n);
        ASSERT_EQ(static_cast<int>(bytes.size()), ScheduleBytes(n)) << n;
    }
}

// Every pair meets once at each ground; every club plays at most once a
// match day; the second half mirrors the first; venues stay balanced.
void CheckSchedule(const CExtByteArray& s, int n) {
    // e is the bytes per match day, two per match, and with an odd count one club sits out. An odd
    // count needs n rounds per half instead of n - 1. For n = 9, e = 8 and days = 18; for n = 8, e
    // = 8 and days = 14.
    int e = n / 2 * 2;
    int days = n % 2 ? 2 * n : 2 * (n - 1);
    ASSERT_EQ(s.GetSize(), days * e) << n;
    std::map<std::pair<int, int>, int> met;
    // These are indexed by club 1 to n, hence n + 1 entries. last holds the previous venue (1
    // home, 0 away, -1 none yet) and run holds the length of the current streak.
    std::vector<int> home(static_cast<size_t>(n) + 1), run(static_cast<size_t>(n) + 1);
    std::vector<int> last(static_cast<size_t>(n) + 1, -1);
    for (int d = 0; d < days; ++d) {
        std::set<int> playing;
        for (int k = 0; k < e; k += 2) {
            // Each match is a home byte and then an away byte at offsets k and k + 1 of the day's
            // block.
            int h = s.GetAt(d * e + k), a = s.GetAt(d * e + k + 1);
            ASSERT_TRUE(h >= 1 && h <= n && a >= 1 && a <= n && h != a) << n;
            // A club playing twice on one day makes an insert return false.
            ASSERT_TRUE(playing.insert(h).second && playing.insert(a).second) << n << " day " << d;
            ++met[{h, a}];
            // Home games are counted over the first half only; the mirror check makes the second
            // half its reverse.
            if (d < days / 2) ++home[static_cast<size_t>(h)];
            for (auto [club, venue] : {std::pair{h, 1}, std::pair{a, 0}}) {
                // Streaks run across day boundaries, and no club may play more than three in a row
                // at the same venue.
                run[static_cast<size_t>(club)] = last[static_cast<size_t>(club)] == venue ? run[static_cast<size_t>(club)] + 1 : 1;
                last[static_cast<size_t>(club)] = venue;
                EXPECT_LE(run[static_cast<size_t>(club)], 3) << n << " club " << club << " day " << d;
            }
            // Day d's partner is day d + days/2, wrapping round, with home and away swapped in the
            // same slot; with 14 days, day 3 pairs with day 10 and day 10 with day 3.
            int mirror = (d + days / 2) % days;
            EXPECT_EQ(s.GetAt(mirror * e + k), a) << n;
            EXPECT_EQ(s.GetAt(mirror * e + k + 1), h) << n;
        }
        ASSERT_EQ(static_cast<int>(playing.size()), e) << n;
    }
    // n(n-1) distinct ordered pairs, each met exactly once, means every club hosts every other
    // club once.
    EXPECT_EQ(static_cast<int>(met.size()), n * (n - 1)) << n;
    for (const auto& [pair, times] : met) EXPECT_EQ(times, 1) << n;
    for (int c = 1; c <= n; ++c) {
        // Over the first half each club hosts between (n-1)/2 and n/2 times, rounded down; n = 8
        // allows 3 or 4, and n = 9 exactly 4.
        EXPECT_GE(home[static_cast<size_t>(c)], (n - 1) / 2) << n;
        EXPECT_LE(home[static_cast<size_t>(c)], n / 2) << n;
    }
}

TEST_F(GeneratedWorldFiles, WorldIsBuiltFromTheStartUpFiles) {
    // This is built without ReadWith, so currencies and schedules must be present from
    // construction alone.
    CWorldData world;
    const auto& w = WorldTable();
    ASSERT_EQ(world.GetCurrencyList().GetSize(), static_cast<int>(w.currencies.size()));
    for (int i = 0; i < world.GetCurrencyList().GetSize(); ++i) {
        const CCurrency* c = world.GetCurrency(i);
        // Currency i must carry id i and a finite, positive rate equal to the table's.
        EXPECT_EQ(c->GetId(), i);
        EXPECT_TRUE(std::isfinite(c->GetOwnRate()) && c->GetOwnRate() > 0);
        EXPECT_DOUBLE_EQ(c->GetOwnRate(), w.currencies[static_cast<size_t>(i)].rate);
        std::string symbol;
        c->GetOwnSymbol(symbol);
        EXPECT_EQ(symbol, w.currencies[static_cast<size_t>(i)].symbol);
    }
    for (int n : kScheduleClubCounts) CheckSchedule(*world.GetSchedule(n), n);
    // A club count without a schedule gives null.
    EXPECT_EQ(world.GetSchedule(7), nullptr);
}

TEST_F(GeneratedWorldFiles, CountriesFollowExactlyTheSelection) {
    std::vector<int> all, byDefault;
    for (const auto& m : kMapCountries) {
        all.push_back(m.id);
        if (m.byDefault) byDefault.push_back(m.id);
    }
    // 27 map countries must be selected by default.
    ASSERT_EQ(byDefault.size(), 27u);
    // The four selections are the defaults, every map country, England alone, and none.
    for (const auto& selection : {byDefault, all, std::vector<int>{55}, std::vector<int>{}}) {
        auto world = ReadWith(selection);
        std::set<int> chosen(selection.begin(), selection.end());
        const CCountryList& countries = world->GetCountryList();
        ASSERT_EQ(countries.GetSize(), 193);
        int followed = 0;
        for (int i = 0; i < countries.GetSize(); ++i) {
            const CCountry* c = countries.GetAt(i);
            EXPECT_EQ(c->GetId(), i);
            // Index i is the country's id. It must be followed exactly when chosen, and it has a
            // youth market exactly when followed.
            EXPECT_EQ(c->IsFollowed(), chosen.count(i) == 1) << c->GetName();
            EXPECT_EQ(c->GetYouthMarket() != nullptr, c->IsFollowed());
            followed += c->IsFollowed();
        }
        EXPECT_EQ(followed, static_cast<int>(selection.size()));
        // Country 0 is in none of the four selections, so it is never followed.
        EXPECT_FALSE(countries.GetAt(0)->IsFollowed());
    }
}

TEST_F(GeneratedWorldFiles, ASmallLeagueWithNobodyGoingUpOrDownHasItsBoardsReview) {
    // Where nobody goes up or down, the board's rare review of a winning manager is
    // the one thing that ever changes a computer club's formation: every country whose
    // league is one division of twelve clubs or fewer has it, as the big leagues do.
    auto world = ReadWith({});
    const CCountryList& countries = world->GetCountryList();
    int small = 0;
    for (const auto& m : kMapCountries) {
        const auto& c = WorldTable().countries.at(static_cast<size_t>(m.id));
        // A country counts as alone when its league is one division of at most twelve clubs.
        const bool alone = c.divisions.size() == 1 && c.divisions.front().ClubCount() <= 12;
        small += alone;
        if (alone) {
            EXPECT_EQ(countries.GetAt(m.id)->GetBoardReviewSwitch(), 1) << m.name;
        }
    }
    // 39 map countries must count as alone.
    EXPECT_EQ(small, 39);
    for (int id : {55, 62, 67, 86, 160, 150, 6, 24}) {
        EXPECT_EQ(countries.GetAt(id)->GetBoardReviewSwitch(), 1) << id;
    }
    // A larger one-division league keeps the review for its trailing clubs only.
    EXPECT_EQ(countries.GetAt(142)->GetBoardReviewSwitch(), 0) << "Russia";
}

TEST_F(GeneratedWorldFiles, CountryRecordsKeepTheDataRules) {
    auto world = ReadWith({});
    const CCountryList& countries = world->GetCountryList();
    const CFederationList& feds = world->GetFederationList();
    // There must be six federations, with ids 0 to 5.
    ASSERT_EQ(feds.GetSize(), 6);
    for (int i = 0; i < feds.GetSize(); ++i) EXPECT_EQ(feds.GetAt(i)->GetId(), i);
    std::map<int, std::set<int>> ranks;
    for (const auto& m : kMapCountries) EXPECT_EQ(countries.GetAt(m.id)->GetName(), m.name);
    for (int i = 0; i < countries.GetSize(); ++i) {
        const CCountry* c = countries.GetAt(i);
        EXPECT_LT(c->GetCurrency(), world->GetCurrencyList().GetSize());
        EXPECT_LT(c->GetFederation(), feds.GetSize());
        EXPECT_GE(c->GetWageFactor(), 1);
        EXPECT_LE(c->GetWageFactor(), 160);
        EXPECT_EQ(c->GetSeasonKind(), 0);
        // Season days and every deadline day lie in 1 to 103, and deadlines come in pairs, so
        // their count is even.
        EXPECT_TRUE(c->GetSeasonStartDay() >= 1 && c->GetSeasonStartDay() <= 103);
        EXPECT_TRUE(c->GetSeasonEndDay() >= 1 && c->GetSeasonEndDay() <= 103);
        EXPECT_EQ(c->GetDeadlineDays().GetSize() % 2, 0);
        for (uint8_t d : c->GetDeadlineDays()) EXPECT_TRUE(d >= 1 && d <= 103);
        EXPECT_EQ(c->GetThirdName().size(), 3u);
        EXPECT_EQ(c->GetNationalityName(), c->GetSecondName());
        // Country 0 must have rank 0 and is left out of the rank sets. Every other country's rank
        // must be unique within its federation.
        if (i == 0) {
            EXPECT_EQ(c->GetFederationRank(), 0);
        } else {
            EXPECT_TRUE(ranks[c->GetFederation()].insert(c->GetFederationRank()).second) << c->GetName();
        }
        // Every country joined its federation's members as it was read.
        EXPECT_GE(feds.GetAt(c->GetFederation())->GetMembers().Find(static_cast<uint32_t>(i)), 0);
    }
    EXPECT_EQ(countries.GetAt(55)->GetNationalityName(), "English");
    EXPECT_EQ(countries.GetAt(55)->GetThirdName(), "eng");
    // A set iterates in ascending order, so each federation's ranks must run 1, 2, 3 and so on
    // with no gap.
    for (const auto& [fed, set] : ranks) {
        int expect = 1;
        for (int r : set) EXPECT_EQ(r, expect++) << "federation " << fed;
    }
    for (int choice = 0; choice < 10; ++choice) {
        // kExchangeTable maps each option choice to a country, whose currency must be the one
        // kExchange names for that choice.
        const CCountry* c = countries.GetAt(kExchangeTable[choice]);
        const auto& cur = WorldTable().currencies.at(c->GetCurrency());
        EXPECT_EQ(cur.name, kExchange[choice].second);
    }
    std::string s;
    world->GetCurrency(countries.GetAt(55)->GetCurrency())->GetOwnSymbol(s);
    EXPECT_EQ(s, "\xA3");
}

}  // namespace

#include "platform/profile.h"

namespace {

TEST_F(GeneratedWorldFiles, OptionsChangeThereAndBackKeepsOwnMoney) {
    auto world = ReadWith({55, 160});
    ScopedWorld installed(world.get());
    const CCountry* england = world->GetCountry(55);
    const CCountry* spain = world->GetCountry(160);
    std::string before, s;
    england->FormatMoney(before, 1000000);
    EXPECT_EQ(before, "\xA3" "1m");
    spain->FormatMoney(s, 1000000);
    EXPECT_EQ(s, "252m" "Pts");

    // This selects currency option 0 with exchange choice 0, the choice kExchange lists first
    // (country 181); both values must reach the profile.
    world->ChangeCurrencyOptions(0, 0);  // all money in dollars
    EXPECT_EQ(platform::GetProfileInt("Options", "Currency", 1), 0);
    EXPECT_EQ(platform::GetProfileInt("Options", "Exchange", 1), 0);
    england->FormatMoney(s, 1000000);
    // The same argument gives the same dollar text whichever country formats it.
    EXPECT_EQ(s, "$1,620t");
    spain->FormatMoney(s, 1000000);
    EXPECT_EQ(s, "$1,620t");
    // ToBaseMoney undoes the dollar rate, taking 1620 back to 1000, the same ratio as the 1,620t
    // shown for 1,000,000.
    EXPECT_NEAR(spain->ToBaseMoney(1620), 1000, 1e-9);

    // After (1, 7) the display's exchangeChoice must read 1, and its rate must be England's own
    // rate of 1.0.
    world->ChangeCurrencyOptions(1, 7);  // each country's own again
    EXPECT_EQ(GetCurrencyDisplay().exchangeChoice, 1);
    england->FormatMoney(s, 1000000);
    EXPECT_EQ(s, before) << "own-currency texts unchanged after the round trip";
    EXPECT_DOUBLE_EQ(world->GetCurrency(england->GetCurrency())->GetOwnRate(), 1.0);
    EXPECT_DOUBLE_EQ(GetCurrencyDisplay().rate, 1.0) << "the display rate is England's file rate";
}

}  // namespace
