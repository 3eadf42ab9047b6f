#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/files.h"
#include "platform/profile.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

class MoneyTest : public ::testing::Test {
protected:
    void TearDown() override { ResetModuleState(); }
    static std::string Money(const CCurrency& c, double amount) {
        std::string s;
        c.FormatMoney(s, amount);
        return s;
    }
};

TEST_F(MoneyTest, GroupsAbbreviatesAndPlacesTheSymbol) {
    const CCurrency pound(0, "\xA3", 0, 0, 1.0, 1);
    const CCurrency plain(1, "\xA3", 0, 0, 1.0, 0);
    const CCurrency dots(2, "DM", 1, 1, 1.0, 1);
    struct Case {
        const CCurrency* c;
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {&plain, 1234567, "\xA3" "1,234,567"},
        {&plain, -1234, "\xA3-1,234"},
        {&plain, 0, "\xA3" "0"},
        {&pound, 12345678, "\xA3" "12,345t"},
        {&pound, 5000000, "\xA3" "5m"},
        {&pound, 1500000, "\xA3" "1,500t"},
        {&pound, 999999, "\xA3" "999,999"},
        {&pound, -100000, "\xA3-100t"},
        {&pound, 999.6, "\xA3" "1,000"},
        {&dots, 2000000, "2mDM"},
        {&dots, 2000500, "2.000tDM"},
        {&dots, 1234, "1.234DM"},
    };
    for (const Case& c : cases) EXPECT_EQ(Money(*c.c, c.amount), c.text) << c.amount;
    std::string s;
    dots.FormatMoneyDecimals(s, 1234.5);
    EXPECT_EQ(s, "1234.50DM");
    EXPECT_EQ(CCurrency::ThousandsOf(999), 0.0);
    EXPECT_EQ(CCurrency::ThousandsOf(1999), 1.0);
    EXPECT_EQ(CCurrency::ThousandsOf(-12345), -12.0);
}

TEST_F(MoneyTest, DisplayCurrencyAppliesUnderOptionZeroOnly) {
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed(&world);
    CCurrencyList& list = world.GetCurrencyList();
    list.Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, 1.0, 1));
    list.Add(std::make_unique<CCurrency>(1, "$", 0, 0, 1.6, 1));
    list.Add(std::make_unique<CCurrency>(2, "Pts", 1, 1, 250.0, 1));

    std::string s;
    list.FormatMoney(s, 0, 1000);
    EXPECT_EQ(s, "\xA3" "1,000");
    list.FormatMoney(s, 2, 1000);
    EXPECT_EQ(s, "250.000Pts");

    // Option 0: everything in dollars.
    GetCurrencyDisplay().option = 0;
    SetDisplayCurrency(*list.GetAt(1));
    list.FormatMoney(s, 0, 1000);
    EXPECT_EQ(s, "$1,600");
    list.FormatMoney(s, 2, 1000);
    EXPECT_EQ(s, "$1,600");
    EXPECT_DOUBLE_EQ(list.ToBaseMoney(2, 1600), 1000);

    // Back to each country's own currency: nothing drifted.
    GetCurrencyDisplay().option = 1;
    SetDisplayCurrency(*list.GetAt(0));
    list.FormatMoney(s, 0, 1000);
    EXPECT_EQ(s, "\xA3" "1,000");
    list.FormatMoney(s, 2, 1000);
    EXPECT_EQ(s, "250.000Pts");
    EXPECT_DOUBLE_EQ(list.GetAt(0)->GetOwnRate(), 1.0);
    EXPECT_EQ(list.ToBaseWhole(2, 2600), 10);
}

TEST_F(MoneyTest, OptionsAreReadClampedAndNotTakenForARate) {
    struct Case {
        int currency, exchange;
        uint8_t option, choice;
    };
    const Case cases[] = {{1, 1, 1, 1}, {0, 4, 0, 4}, {5, -3, 1, 0}, {0, 42, 0, 9}};
    for (const Case& c : cases) {
        platform::WriteProfileInt("Options", "Currency", c.currency);
        platform::WriteProfileInt("Options", "Exchange", c.exchange);
        ResetCurrencyDisplay();
        ReadCurrencyOptions();
        EXPECT_EQ(GetCurrencyDisplay().option, c.option);
        EXPECT_EQ(GetCurrencyDisplay().exchangeChoice, c.choice);
        EXPECT_EQ(GetCurrencyDisplay().rate, 1.0);
    }
}

TEST_F(MoneyTest, RoundMoneyUsesTheCountrysCurrency) {
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed(&world);
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, 1.0, 1));
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(1, "L", 0, 1, 2930.0, 1));
    CountryRecord r;
    r.currency = 1;
    CCountry italy(r);
    // 1,000 pounds are 2,930,000 lire; tidied to 2,950,000 lire.
    EXPECT_NEAR(RoundMoney(1000, &italy), 2950000 / 2930.0, 1e-9);
    r.currency = 0;
    CCountry england(r);
    EXPECT_EQ(RoundMoney(52.5, &england), 55);
}

TEST_F(MoneyTest, CurrencyFileRefusesBadRates) {
    std::string path = (testenv::TestFolder() / "Currency.bin").string();
    for (double rate : {1.5, 0.0, -2.0, std::nan(""), double(INFINITY)}) {
        // The channel writes no figure that is not a number or past 1e15:
        // such a rate is put in place of a written 1.5, as another program
        // would write it.
        const bool writable = std::isfinite(rate);
        CCurrencyList out{CCurrencyList::Empty{}};
        out.Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, writable ? rate : 1.5, 1));
        FILE* f = OpenGameFile(path, "wb");
        out.WriteStartupFile(f);
        ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
        if (!writable) {
            std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
            const double placeholder = 1.5;
            uint8_t from[8], to[8];
            std::memcpy(from, &placeholder, 8);
            std::memcpy(to, &rate, 8);
            const auto at = std::search(bytes.begin(), bytes.end(), std::begin(from), std::end(from));
            ASSERT_NE(at, bytes.end()) << rate;
            std::copy(std::begin(to), std::end(to), at);
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        f = OpenGameFile(path, "rb");
        CCurrencyList in{CCurrencyList::Empty{}};
        in.Read(f);
        bool ok = CloseGameFile(f) == kGameFileClosed;
        EXPECT_EQ(ok, rate == 1.5) << rate;
    }
}

// Every amount a money field's ladder offers, in every shipped currency,
// becomes base money and rides through a screen's value word (as a fee or
// bid does on its way to the talks), and is shown again as it was typed.
// Whole pounds could not hold it: in pesetas 520m is 2,063,492.06 pounds,
// and no whole number of them is shown as "520mPts" (nor 1,000 pesetas:
// 4 pounds are "1.008Pts").
TEST_F(MoneyTest, EveryLadderAmountOfEveryShippedCurrencyIsShownAsTyped) {
    platform::SetInstallFolder(testenv::GameDir());
    const CCurrencyList shipped;
    ASSERT_GT(shipped.GetSize(), 100);
    int checked = 0;
    for (int i = 0; i < shipped.GetSize(); ++i) {
        const CCurrency& c = *shipped.GetAt(i);
        std::string symbol;
        c.GetOwnSymbol(symbol);
        const CCurrency typedIn(c.GetId(), symbol, c.IsOwnSymbolAfter(), c.GetOwnSeparatorFlag(), 1.0,
                                c.GetOwnAbbreviate());
        // The fields show thousands where the currency abbreviates; a bid
        // stops at what the pages take in base money.
        const double unit = c.GetOwnAbbreviate() == 1 ? 1000.0 : 1.0;
        for (double shown = 1; shown <= 1e8 && shown * unit / c.GetOwnRate() <= 2147483647.0;
             shown = NextNiceAmountUp(shown)) {
            const double local = shown * unit;
            const double base = MoneyOfWord(MoneyWord(shipped.ToBaseMoney(i, local)));
            ASSERT_EQ(Money(c, base), Money(typedIn, local)) << symbol << " rate " << c.GetOwnRate();
            ++checked;
        }
    }
    EXPECT_GT(checked, 10000);
}

}  // namespace
