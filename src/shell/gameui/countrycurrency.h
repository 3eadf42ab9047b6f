#pragma once
// A country's currency as the spin fields show money, read from the world
// each time the field asks.
#include <memory>

#include "ui/xspinedit.h"

class CCountry;

// Null without a country, or when the world knows no currency of his: the
// field then shows a plain number. With `moneyText` the field writes its
// amount as the game's sentences write money.
std::unique_ptr<CSpinCurrency> CountryCurrency(const CCountry* country, bool moneyText = false);
