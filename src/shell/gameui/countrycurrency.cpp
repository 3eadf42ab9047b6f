/*
 * Adapts a country's currency to the spin field's CSpinCurrency interface. The adapter keeps only
 * the country pointer and looks its currency up by id in the world's currency list on every query,
 * so each answer follows the world at that moment. CountryCurrency builds no adapter when no
 * currency is found.
 */
#include "shell/gameui/countrycurrency.h"

#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Returns the first currency whose id equals the country's, or null when there is no country, no
// world or no match.
const CCurrency* CurrencyOf(const CCountry* country) {
    CWorldData* w = GetWorldData();
    if (!country || !w) return nullptr;
    const CCurrencyList& list = w->GetCurrencyList();
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i)->GetId() == country->GetCurrency()) return list.GetAt(i);
    return nullptr;
}

class CountryMoney : public CSpinCurrency {
public:
    // The country is borrowed and must outlive the adapter; ToLocal and ToBase dereference it,
    // relying on the factory's check that it is not null.
    CountryMoney(const CCountry* country, bool moneyText) : m_pCountry(country), m_bMoneyText(moneyText) {}

    bool Abbreviates() const override {
        const CCurrency* c = CurrencyOf(m_pCountry);
        return c && c->GetAbbreviate() == 1;
    }
    // Without a world, the amount passes through unchanged in either direction.
    double ToLocal(double amount) const override {
        CWorldData* w = GetWorldData();
        return w ? w->GetCurrencyList().ToLocalMoney(m_pCountry->GetCurrency(), amount) : amount;
    }
    double ToBase(double amount) const override {
        CWorldData* w = GetWorldData();
        return w ? w->GetCurrencyList().ToBaseMoney(m_pCountry->GetCurrency(), amount) : amount;
    }
    std::string Symbol() const override {
        std::string s;
        if (const CCurrency* c = CurrencyOf(m_pCountry)) c->GetSymbol(s);
        return s;
    }
    std::string Suffix() const override {
        std::string s;
        if (const CCurrency* c = CurrencyOf(m_pCountry)) c->GetSuffix(s);
        return s;
    }
    bool SymbolAfter() const override {
        const CCurrency* c = CurrencyOf(m_pCountry);
        return c && c->IsSymbolAfter();
    }
    char DecimalMark() const override {
        const CCurrency* c = CurrencyOf(m_pCountry);
        // A non-zero separator flag gives a comma; any other value, or no currency, gives a point.
        return c && c->GetSeparatorFlag() != 0 ? ',' : '.';
    }
    bool WritesMoneyText() const override { return m_bMoneyText; }
    // Falls back to the base formatting when the currency can no longer be found.
    std::string MoneyFigure(double localAmount) const override {
        const CCurrency* c = CurrencyOf(m_pCountry);
        return c ? c->FormatFigure(localAmount) : CSpinCurrency::MoneyFigure(localAmount);
    }
    double NextUp(double amount) const override { return NextNiceAmountUp(amount); }
    double NextDown(double amount) const override { return NextNiceAmountDown(amount); }

private:
    const CCountry* m_pCountry;
    bool m_bMoneyText;
};

}  // namespace

std::unique_ptr<CSpinCurrency> CountryCurrency(const CCountry* country, bool moneyText) {
    if (!CurrencyOf(country)) return nullptr;
    return std::make_unique<CountryMoney>(country, moneyText);
}
