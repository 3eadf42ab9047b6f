#pragma once
// All money shown in pesetas (252 to the pound, the symbol and the
// thousands' "t" after the figure, "." between thousands) while it lives:
// a currency of small units, where a round figure is a fraction of a pound.
#include "soccerclasses/world/currency.h"

namespace testsupport {

struct PesetasShown {
    static constexpr double kRate = 252;
    PesetasShown() {
        CurrencyDisplay& shown = GetCurrencyDisplay();
        shown.option = 0;
        shown.rate = kRate;
        shown.symbol = "Pts";
        shown.symbolAfter = 1;
        shown.separatorFlag = 1;
        shown.abbreviate = 1;
    }
    ~PesetasShown() { ResetCurrencyDisplay(); }
    PesetasShown(const PesetasShown&) = delete;
    PesetasShown& operator=(const PesetasShown&) = delete;
};

}  // namespace testsupport
