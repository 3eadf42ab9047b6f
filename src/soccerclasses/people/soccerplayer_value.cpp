// Value, fees, wages and contract judgements of a footballer, from the
// skill-money table.
#include <algorithm>
#include <cassert>

#include "platform/msgformat.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/skillmoneyvalue.h"
#include "soccerclasses/people/soccerplayer.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"

namespace {

// Indexed by ClampedPosition() in GetValue; there are four entries, one for each position index
// from 0 to 3.
constexpr double kPositionFactor[4] = {0.75, 0.9, 1.0, 1.1};
// Indexed by temperament in GetValue. Any temperament above 9 uses the last entry, so the factor
// moves the value by at most 3% either way.
constexpr double kVariation[10] = {1.011, 0.989, 1.03, 0.97, 1.017, 0.983, 1.008, 0.992, 1.013, 0.987};

// Works in bands. Pace 88 falls in the 86-90 band and scales the value by 1.02; pace 50 or below
// scales it by 0.84.
double PaceFactor(int pace) {
    if (pace >= 96) return 1.06;
    if (pace >= 91) return 1.04;
    if (pace >= 86) return 1.02;
    if (pace >= 81) return 1.0;
    if (pace >= 71) return 0.98;
    if (pace >= 61) return 0.96;
    if (pace >= 51) return 0.92;
    return 0.84;
}

// A human club can keep a player past 44; figures then use the last age.
int ClampAge(int age) { return std::clamp(age, 16, 44); }

// GetTransferFee returns zero in place of any fee below this.
constexpr double kMinimumFee = 5000;

}  // namespace

// With no country, money is unscaled (percent 100) and Round falls back to RoundToNiceAmount. With
// a country, its wage factor is the percent and RoundMoney rounds in that country's terms.
MoneyScale MoneyScaleOf(const CCountry* country) {
    MoneyScale m;
    m.percent = country ? country->GetWageFactor() : 100;
    m.country = country;
    m.round = country ? &RoundMoney : nullptr;
    return m;
}

double MoneyScale::Round(double v) const { return round ? round(v, country) : RoundToNiceAmount(v); }

const CSkillMoneyValue& CSoccerPlayer::MoneyRow(int age) const {
    ClampAge(age);
    return SkillMoneyTable().GetEntry(m_Ability);
}

// Takes the table value for the given skill, or for the player's own ability when skill is 0. It
// multiplies that by the position, pace and temperament factors, then takes percent of it.
// Example: table value 1,000,000, position index 2, pace 88, temperament 0 and percent 100 give
// 1,000,000 × 1.0 × 1.02 × 1.011 = 1,031,220 before WholeMoney.
int CSoccerPlayer::GetValue(int age, uint8_t temperament, uint8_t percent, uint8_t skill) const {
    ClampAge(age);
    double v = SkillMoneyTable().GetValue(skill ? skill : m_Ability);
    v *= kPositionFactor[ClampedPosition()];
    v *= PaceFactor(m_Pace);
    v *= kVariation[std::min<int>(temperament, 9)];
    // Dividing before multiplying keeps percent on a percent scale, so 110 raises the value by a
    // tenth.
    v /= 100;
    v *= percent;
    return WholeMoney(v);
}

// A player whose clamped age is 32 or more has no floor. A younger player's floor is three
// quarters of his value, rounded.
double CSoccerPlayer::GetMinimumFee(int age, uint8_t temperament, const MoneyScale& m) const {
    if (ClampAge(age) >= 32) return 0.0;
    return m.Round(0.75 * GetValue(age, temperament, m.percent));
}

double CSoccerPlayer::GetMaximumFee(int age, uint8_t temperament, const MoneyScale& m) const {
    return m.Round(1.25 * GetValue(age, temperament, m.percent));
}

bool CSoccerPlayer::IsAboveMaximumFee(double price, int age, uint8_t temperament,
                                      const MoneyScale& m) const {
    return GetMaximumFee(age, temperament, m) < price;
}

// Draws the fee between the maximum fee and the minimum fee rescaled once more by percent, then
// rounds it. A result under kMinimumFee counts as no fee.
double CSoccerPlayer::GetTransferFee(int age, uint8_t temperament, const MoneyScale& m) const {
    const double low = GetMinimumFee(age, temperament, m) / 100.0 * m.percent;
    const double high = GetMaximumFee(age, temperament, m);
    double fee = m.Round(Random(static_cast<int>(high - low)) + low);
    return fee < kMinimumFee ? 0.0 : fee;
}

double CSoccerPlayer::GetWageDemand(int age, const MoneyScale& m) const {
    const CSkillMoneyValue& r = MoneyRow(age);
    // The row's base wage plus a random part of its spread, scaled to the money scale and rounded.
    // GetMinimumWage and GetMaximumWage compute the same sum without the spread and with all of
    // it.
    double wage = m.Round(m.Scaled(static_cast<int64_t>(Random(r.m_WageSpread)) + r.m_WageBase));
    assert(wage > 0);
    return wage;
}

double CSoccerPlayer::GetMinimumWage(int age, const MoneyScale& m) const {
    return m.Round(m.Scaled(MoneyRow(age).m_WageBase));
}

double CSoccerPlayer::GetMaximumWage(int age, const MoneyScale& m) const {
    const CSkillMoneyValue& r = MoneyRow(age);
    return m.Round(m.Scaled(static_cast<int64_t>(r.m_WageBase) + r.m_WageSpread));
}

double CSoccerPlayer::GetSigningFeeDemand(int age, bool freeAgent, const MoneyScale& m) const {
    const CSkillMoneyValue& r = MoneyRow(age);
    double fee = m.Round(m.Scaled(static_cast<int64_t>(Random(r.m_FeeSpread)) + r.m_FeeBase));
    // A free agent asks three times the rounded fee. The minimum and maximum signing fees below
    // triple the same way, and CheckOffer's fee range applies the same multiplier.
    return freeAgent ? fee * 3 : fee;
}

double CSoccerPlayer::GetMinimumSigningFee(int age, bool freeAgent, const MoneyScale& m) const {
    double fee = m.Round(m.Scaled(MoneyRow(age).m_FeeBase));
    return freeAgent ? fee * 3 : fee;
}

double CSoccerPlayer::GetMaximumSigningFee(int age, bool freeAgent, const MoneyScale& m) const {
    const CSkillMoneyValue& r = MoneyRow(age);
    double fee = m.Round(m.Scaled(static_cast<int64_t>(r.m_FeeBase) + r.m_FeeSpread));
    return freeAgent ? fee * 3 : fee;
}

void CSoccerPlayer::GetContractDemands(CContractOffer& offer, int age, bool freeAgent,
                                       const MoneyScale& m) const {
    offer.m_WeeklyWage = GetWageDemand(age, m);
    offer.m_SigningOnFee = GetSigningFeeDemand(age, freeAgent, m);
    // A player older than 32 signs for at most two seasons.
    int years = Random(4) + 1;
    if (age > 32) years = std::min(years, 2);
    offer.m_Years = years;
}

// Returns -1 to accept, or the message id of the first objection: 14 wage too low, 15 wage above
// the board's limit, 16 fee below the range, 17 fee above it. Limits are cut to whole hundreds
// before percent is applied: base 1,250 plus spread 299 is 1,549, /100 gives 15, and at percent
// 110 the limit is 1,650.
int CSoccerPlayer::CheckOffer(const CContractOffer& demands, int age, const CContractOffer& offer,
                              uint8_t percent, bool freeAgent) const {
    const CSkillMoneyValue& r = MoneyRow(age);
    const double maxWage = static_cast<double>(((static_cast<int64_t>(r.m_WageBase) + r.m_WageSpread) / 100) * percent);
    if (offer.m_WeeklyWage < demands.m_WeeklyWage && offer.m_WeeklyWage < r.m_WageBase) return 14;
    // The board's limit holds whatever the player asked for.
    if (offer.m_WeeklyWage > maxWage) return 15;
    // An offer that meets the demanded signing fee is accepted without the range check below.
    if (offer.m_SigningOnFee >= demands.m_SigningOnFee) return -1;
    const int mult = freeAgent ? 3 : 1;
    const double lo = static_cast<double>((r.m_FeeBase / 100) * percent) * mult;
    const double hi = static_cast<double>(((static_cast<int64_t>(r.m_FeeBase) + r.m_FeeSpread) / 100) * percent) * mult;
    if (offer.m_SigningOnFee < lo) return 16;
    if (offer.m_SigningOnFee > hi) return 17;
    return -1;
}

market::DealAnswer CSoccerPlayer::GetOfferReply(const CContractOffer& demands, int age, const CContractOffer& offer,
                                                uint8_t percent, bool freeAgent, const std::string& name) const {
    // A negative id means acceptance. Any other id is formatted with the player's name as the
    // refusal text.
    const int id = CheckOffer(demands, age, offer, percent, freeAgent);
    if (id < 0) return market::DealAnswer::Accepted();
    return market::DealAnswer::Refused(platform::FormatMessageId(static_cast<uint32_t>(id), {name}));
}

bool CSoccerPlayer::FitsPopularity(const CPopularity& row, int age, int position) const {
    ClampAge(age);
    return row.FitsAbility(m_Ability, position);
}
