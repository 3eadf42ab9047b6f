/*
 * Implements the money helpers: a clamped truncation to 32 bits, the loan payment formula and a
 * tidy-amount ladder whose rounding step grows with the figure's size. It also holds the date-name
 * tables.
 */
#include "soccerclasses/world/globals.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

int BitNot(int v) { return ~v; }

// Truncates toward zero before clamping, so 3e9 gives 2147483647 and -12.7 gives -12; clamping
// before the cast keeps the cast defined.
int32_t WholeMoney(double amount) {
    if (std::isnan(amount)) return 0;
    constexpr double kLowest = -2147483648.0, kHighest = 2147483647.0;
    return static_cast<int32_t>(std::clamp(std::trunc(amount), kLowest, kHighest));
}

// r is the yearly growth factor, p its per-period root and q its growth over all the years; the
// payment is (p - 1) · q · principal / (q - 1).
double CalcLoanRepayment(double rate, double principal, double years, double perYear) {
    double r = 1.0 + rate / 100.0;
    double p = std::exp(std::log(r) / perYear);
    double q = std::exp(std::log(r) * years);
    return (p - 1.0) * q * principal / (q - 1.0);
}

namespace {

struct Rung {
    double upTo;  // exclusive upper bound of the range
    double step;
};
constexpr Rung kLadder[] = {
    {20, 1},          {100, 5},         {250, 10},          {500, 25},
    {1000, 50},       {10000, 100},     {100000, 500},      {1000000, 5000},
    {5000000, 50000}, {10000000, 100000}, {INFINITY, 250000},
};

// Ranges closed below: [0,20) steps by 1, [20,100) by 5, …
double StepBelow(double x) {
    // Takes the first rung whose bound exceeds x, so 20 takes step 5.
    for (const Rung& r : kLadder)
        if (x < r.upTo) return r.step;
    return kLadder[std::size(kLadder) - 1].step;
}

// Ranges closed above: up to 20 by 1, above 20 up to 100 by 5, …
double StepAbove(double x) {
    // Takes the first rung whose bound is at least x, so 20 takes step 1.
    for (const Rung& r : kLadder)
        if (x <= r.upTo) return r.step;
    return kLadder[std::size(kLadder) - 1].step;
}

}  // namespace

double RoundToNiceAmount(double x) {
    if (x < 0) return 0;
    if (x < 20) {
        x = std::floor(x + 0.5);
        if (x < 20) return x;
    }
    // For 52.5 the step is 5 and trunc((52.5 + 2.5) / 5) = 11, giving 55; 19.6 rounds to 20 above,
    // and the step-5 rung keeps it at 20.
    double step = StepBelow(x);
    return step * std::trunc((x + step / 2) / step);
}

double NextNiceAmountUp(double x) {
    double r = RoundToNiceAmount(x);
    if (r > x) return r;
    // An amount that is already nice steps up by its own rung: 20 gives 25.
    return r + StepBelow(r);
}

double NextNiceAmountDown(double x) {
    double r = RoundToNiceAmount(x);
    if (r < x) return r;
    // Stepping down uses the rung closed above, so 20 gives 19, not 15; 0 stays 0.
    double v = r - StepAbove(r);
    return v < 0 ? 0 : v;
}

const char* const kWeekdayNames[8] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayOfMonthTexts[32] = {
    "",   "01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
    "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
const char* const kShortMonthNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
