#pragma once
// The game's shared helpers: the save-file channel and data-file lookup, the
// random draws, the loan formula, the date-name tables and the tidy-amount
// ladder of the money fields.
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "platform/random.h"

// The scale of a raw draw r (0 to 32767) to 0..n, as r / 32767.0 * n truncated.
// Up to kReciprocalExact, multiplying by the reciprocal gives the same whole
// number for every draw (a season draws tens of millions, and a division
// costs several multiplications); above it the two can differ by one.
inline constexpr int kReciprocalExact = 1056;
inline int ScaleDraw(int r, int n) {
    if (n <= kReciprocalExact) return static_cast<int>(r * (1.0 / 32767.0) * n);
    return static_cast<int>(r / 32767.0 * n);
}
// 0 to n inclusive; n itself comes once in 32,768 draws. n <= 0 still draws
// once (callers count on the sequence) and gives 0.
inline int Random(int n) {
    const int r = platform::Rand();
    if (n <= 0) return 0;
    return ScaleDraw(r, n);
}
// 0 to n - 1, evenly. n < 2 draws once and gives 0.
inline int RandomByte(int n) {
    const int r = platform::Rand();
    if (n < 2) return 0;
    const int v = ((r >> 4) & 255) * n / 256;
    return v < n - 1 ? v : n - 1;
}
int BitNot(int v);

// The level payment per period that repays `principal` over years × perYear
// periods at `rate` percent a year.
double CalcLoanRepayment(double rate, double principal, double years, double perYear);

// Money figures a person would type: 52.5 → 55, 19.6 → 20, below 0 → 0.
double RoundToNiceAmount(double x);
double NextNiceAmountUp(double x);
double NextNiceAmountDown(double x);

// A money figure kept in a 32-bit field (a manager's savings and living
// costs, a season's transfer sums): truncated as the field always took it,
// but held at the field's limits instead of wrapping; not a number gives 0.
int32_t WholeMoney(double amount);

// Slot 0 of each is empty; weekday 1 is Sunday, month 1 January.
extern const char* const kWeekdayNames[8];
extern const char* const kDayOfMonthTexts[32];
extern const char* const kShortMonthNames[13];
// Weekday, day, month, year % 100 ("Sat 03 Jul 99"); day, month, year % 100.
inline constexpr const char* kLongDateFormat = "%1!s! %2!s! %3!s! %4!.2d!";
inline constexpr const char* kShortDateFormat = "%1!s! %2!s! %3!.2d!";
