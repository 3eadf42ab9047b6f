// The player's side of the transfer market and of contracts: fees, listing,
// willingness, demands, answers, renewals and loans.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// A price above the board's bound is cut to it: the board say he is worth
// no more than that.
constexpr unsigned kPriceAboveWorth = 33997;

// Formats an amount in the country's money through the country's own formatter, so every message
// in this file shows fees and wages alike.
std::string ContractMoney(const CCountry& c, double amount) {
    std::string s;
    c.FormatMoney(s, amount);
    return s;
}

}  // namespace

// Scales a fee or value by the years left on his contract: once a renewal is agreed the full
// amount stands; one or two years left take the market's share for that count; any other count (0,
// or 3 and more) leaves the amount whole.
double CPlayer::YearsFactor(double amount) const {
    if (m_Person.GetStatus() == CPerson::kStatusRenewalAgreed) return amount;
    if (m_Person.GetContractYears() == 1) return amount * market::kFeeShareOneYearLeft;
    if (m_Person.GetContractYears() == 2) return amount * market::kFeeShareTwoYearsLeft;
    return amount;
}

// The fee he is computed to be worth, scaled by his remaining years; a free agent costs nothing.
// When an asking price is set and the computed fee is at least 1.3 times it, the asking price wins
// with some noise: asking 100000 against a fee of 150000 (at least 130000) gives 90000 plus
// Random(20000), rounded to the country's money.
double CPlayer::GetTransferFee(const CCountry& country) const {
    const double fee = YearsFactor(m_Football.GetTransferFee(GetAge(), m_Person.GetTemperament(), MoneyScaleOf(&country)));
    if (IsFreeAgent()) return 0.0;
    if (m_AskingPrice >= 1.0 && m_AskingPrice * 1.3 <= fee)
        return RoundMoney(m_AskingPrice * 0.9 + Random(static_cast<int>(m_AskingPrice * 0.2)), &country);
    return fee;
}

// An asking price of 1 or more is returned as set; unlike GetTransferFee there is no noise and no
// comparison with the computed fee.
double CPlayer::GetAskingPrice(const CCountry& country) const {
    if (m_AskingPrice >= 1.0) return m_AskingPrice;
    if (IsFreeAgent()) return 0.0;
    return YearsFactor(m_Football.GetTransferFee(GetAge(), m_Person.GetTemperament(), MoneyScaleOf(&country)));
}

// His value at the given wage percentage, scaled by contract years and turned into whole money.
int CPlayer::GetAdjustedValue(uint8_t percent) const {
    return WholeMoney(YearsFactor(m_Football.GetValue(GetAge(), m_Person.GetTemperament(), percent)));
}

std::string CPlayer::GetAskingPriceText(const CCountry& country) const {
    assert(m_AskingPrice > -1.0);
    return ContractMoney(country, m_AskingPrice);
}

// Wages are scaled by the club's country, which may be null, so MoneyScaleOf must take a null
// country.
double CPlayer::GetWageDemand(const CClub& club) const {
    return m_Football.GetWageDemand(GetAge(), MoneyScaleOf(club.GetCountry()));
}

// Weeks left are the contract's years times 52 minus the current week, floored at zero, times the
// weekly wage: 2 years at week 30 with a wage of 1000 gives 74 weeks, so 74000. No contract, or no
// world data (week 0), are handled first.
double CPlayer::GetRemainingWages() const {
    if (m_Person.GetContractYears() == 0) return 0.0;
    const int week = GetWorldData() ? GetWorldData()->GetWeek() : 0;
    // Never below nothing: a clock past week 52 (or not yet set, week 107)
    // would otherwise turn a release's compensation into money for the club.
    return std::max(0, m_Person.GetContractYears() * 52 - week) * m_Person.GetWeeklyWage();
}

// Callers must only ask for a pay-off text for a player under contract.
std::string CPlayer::GetPayOffText(const CCountry& country) const {
    assert(m_Person.GetContractYears() > 0);
    return platform::FormatMessageId(355, {GetName(), ContractMoney(country, GetRemainingWages())});
}

// A price of -1 means his adjusted value at the country's wage factor. A price outside his minimum
// and maximum fee is moved to the nearer bound, the user is told the bound, he is listed there and
// false is returned; only an in-range price returns true. The upper bound is tested first.
bool CPlayer::SetTransferPrice(int price, const CCountry& country) {
    const MoneyScale m = MoneyScaleOf(&country);
    double amount = price == -1 ? GetAdjustedValue(country.GetWageFactor()) : price;
    const double upper = m_Football.GetMaximumFee(GetAge(), m_Person.GetTemperament(), m);
    const double lower = m_Football.GetMinimumFee(GetAge(), m_Person.GetTemperament(), m);
    if (upper < amount) {
        UserMessageBoxText(
            platform::FormatMessageId(kPriceAboveWorth, {GetName(), ContractMoney(country, upper)}), kBoxNotice,
            WorldIndexOf(*this), &Person());
        ListAtPrice(upper, country);
        return false;
    }
    if (amount < lower) {
        UserMessageBoxText(
            platform::FormatMessageId(48, {GetName(), ContractMoney(country, lower)}), kBoxNotice,
            WorldIndexOf(*this), &Person());
        ListAtPrice(lower, country);
        return false;
    }
    ListAtPrice(amount, country);
    return true;
}

// Lists him and draws his terms for a buyer: 2 to 4 contract years from Random(3) + 2, halved by
// integer division after 32 (3 becomes 1), plus signing-on and wage demands in the country's money
// scale. The weeks-listed count restarts at 0.
void CPlayer::ListAtPrice(double amount, const CCountry& country) {
    assert(!IsOnLoan());
    const MoneyScale m = MoneyScaleOf(&country);
    m_AskingPrice = RoundMoney(amount, &country);
    int years = Random(3) + 2;
    if (GetAge() > 32) years /= 2;
    m_Person.SetPendingYears(static_cast<uint8_t>(years));
    m_SigningOnDemand = m_Football.GetSigningFeeDemand(GetAge(), IsFreeAgent(), m);
    m_Person.SetPendingWage(m_Football.GetWageDemand(GetAge(), m));
    m_Person.SetStatus(CPerson::kStatusListed);
    m_WeeksListed = 0;
}

// Clears the price and the weeks listed but leaves his status and morale as they are, unlike
// WithdrawFromList.
void CPlayer::RemoveFromTransferList() {
    m_AskingPrice = -1.0;
    m_WeeksListed = 0;
}

// Status and morale change on every call, even when a price is already set. Only an unpriced
// player (-1) gets the computed fee; true comes back only when that fee is zero, as it is for a
// free agent.
bool CPlayer::ListAtComputedFee(const CCountry& country) {
    m_Person.SetStatus(CPerson::kStatusListed);
    m_Person.LowerMorale(10);
    if (m_AskingPrice != -1.0) return false;
    const double fee = IsFreeAgent() ? 0.0 : GetTransferFee(country);
    m_AskingPrice = fee;
    return fee == 0.0;
}

// Status 0, no price, and a small morale lift for being kept.
void CPlayer::WithdrawFromList() {
    m_Person.SetStatus(0);
    m_AskingPrice = -1.0;
    m_Person.RaiseMorale(5);
}

// Three separate one-point declines of his football side, then a morale drop.
void CPlayer::Unsettle() {
    for (int k = 0; k < 3; ++k) m_Football.Decline(1);
    m_Person.LowerMorale(15);
}

// A listed player (any price above -1) is approachable only when willing to move; an unlisted one
// only when a free agent.
bool CPlayer::CanBeApproached() const {
    if (m_AskingPrice > -1.0) return IsWillingToMove();
    return IsFreeAgent();
}

// Each refusal is traced with its reason; the checks run in this order and the first failing one
// decides, before the general availability test.
bool CPlayer::IsWillingToMove() const {
    if (m_Person.GetWeeksAtClub() < 6) {
        platform::TraceF("Player Not Willing to transfer :- MINWEEKSATCLUB (%d)\n", m_Person.GetWeeksAtClub());
        return false;
    }
    if (m_Person.GetStatus() == CPerson::kStatusRetiring) {
        platform::Trace("Player Not Willing to transfer :- RETIRING\n");
        return false;
    }
    if (IsOnLoan()) {
        platform::TraceF("Player Not Willing to transfer :- ONLOAN (%d)\n", m_LoanWeeks);
        return false;
    }
    if (IsInjured()) {
        platform::Trace("Player Not Willing to transfer :- INJURED\n");
        return false;
    }
    return IsAvailable();
}

// With no popularity row the club is taken to fit.
bool CPlayer::FitsClub(const CClub& club) const {
    // A player joins a club whose standing fits his ability: the asking
    // club's popularity row, banded by its division's strength.
    const CPopularity* row = club.GetPopularity();
    return !row || m_Football.FitsPopularity(*row, GetAge(), club.GetDivisionStrengthIndex());
}

// Retiring outranks fit; a poor fit picks the renewal or the transfer wording by `renewal`.
market::DealAnswer CPlayer::GetRefusalText(const CClub& club, bool renewal) const {
    using market::DealAnswer;
    if (m_Person.GetStatus() == CPerson::kStatusRetiring) return DealAnswer::Refused(platform::FormatMessageId(40, {GetName()}));
    if (FitsClub(club)) return DealAnswer::Accepted();
    return DealAnswer::Refused(platform::FormatMessageId(renewal ? 331 : 41, {GetName()}));
}

// Three raw status values refuse silently, before retirement, with no box even when `show` is set.
// Only the retiring and poor-fit refusals are explained to the user, and only when `show` is true.
bool CPlayer::IsWillingToSignFor(const CClub& club, bool show) const {
    const uint8_t status = m_Person.GetStatus();
    if (status == 1 || status == 3 || status == 10) return false;
    if (status == CPerson::kStatusRetiring) {
        if (show) UserMessageBoxText(platform::FormatMessageId(40, {GetName()}), kBoxNotice, WorldIndexOf(*this), &Person());
        return false;
    }
    if (FitsClub(club)) return true;
    if (show) UserMessageBoxText(platform::FormatMessageId(41, {GetName()}), kBoxNotice, WorldIndexOf(*this), &Person());
    return false;
}

// True when the amount is above kMostBidOfValue times his value at the country's wage factor,
// rounded in the country's money.
bool CPlayer::IsAboveValue(double amount, const CCountry& country) const {
    return amount > RoundMoney(market::kMostBidOfValue *
                                   m_Football.GetValue(GetAge(), m_Person.GetTemperament(),
                                                       country.GetWageFactor()),
                               &country);
}

// Unlike FitsClub, a club with no popularity row never qualifies here.
bool CPlayer::IsWithinClubStanding(const CClub& club) const {
    const CPopularity* row = club.GetPopularity();
    return row && row->m_StandingByte >= GetAbility();
}

// One Random(10) draw picks the table column, his age picks the row, and the test passes when
// Random(100) is below that cell. For age 19 (row 1) and a draw of 5 the threshold is 25. Ages
// outside 16 to 26 use a threshold of 100.
bool CPlayer::AgeChanceTest() const {
    static constexpr int kThresholds[5][11] = {
        {0, 0, 0, 5, 20, 45, 60, 70, 75, 80, 0}, {0, 0, 0, 0, 5, 25, 40, 50, 55, 60, 0},
        {0, 0, 0, 0, 0, 5, 20, 30, 35, 40, 0},   {0, 0, 0, 0, 0, 0, 5, 10, 15, 20, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 0}};
    const int r = Random(10);
    const int age = GetAge();
    int band = -1;
    if (age >= 16 && age <= 18) band = 0;
    else if (age <= 20 && age >= 19) band = 1;
    else if (age <= 22 && age >= 21) band = 2;
    else if (age <= 24 && age >= 23) band = 3;
    else if (age <= 26 && age >= 25) band = 4;
    const int threshold = band < 0 ? 100 : kThresholds[band][std::clamp(r, 0, 10)];
    return Random(100) < threshold;
}

// Relocation is asked for only when he has a current club: a move to another country triggers it
// when Random(100) < 80, a move to another area within the country when Random(100) < 20. The
// figure comes from the buyer's division strength, rounded to the buyer's money, and stays 0 if
// any link in that chain is missing. His football side then fills in the other demands.
void CPlayer::GetContractDemands(CContractOffer& offer, const CClub& buyer, const CClub* current) const {
    offer.m_Relocation = 0.0;
    bool moves = false;
    if (current && current->GetCountryIndex() != buyer.GetCountryIndex())
        moves = Random(100) < 80;
    else if (current && current->GetAreaCode() != buyer.GetAreaCode())
        moves = Random(100) < 20;
    if (moves) {
        CWorldData* w = GetWorldData();
        const CDivisionStrengthList* strengths = w ? w->GetDivisionStrengthList() : nullptr;
        const CDivisionStrength* s = strengths ? strengths->GetAt(buyer.GetDivisionStrengthIndex()) : nullptr;
        if (s) offer.m_Relocation = RoundMoney(s->GetRelocationFigure(), buyer.GetCountry());
    }
    m_Football.GetContractDemands(offer, GetAge(), IsFreeAgent(), MoneyScaleOf(buyer.GetCountry()));
}

// `d` holds his demands and `o` the offer. An offer equal to the demands is accepted outright;
// otherwise the money reply decides first. Years come next: fewer than demanded always refuses; 7
// or more, or a long contract at kShortContractsFromAge and older, refuses. Extra years refuse at
// random: demand 3, offer 5 refuses when Random(6) > 2.
market::DealAnswer CPlayer::AnswerOffer(const CContractOffer& d, const CClub& club, const CContractOffer& o) const {
    using market::DealAnswer;
    if (o == d) return DealAnswer::Accepted();
    const std::string name = GetName();
    const CCountry* country = club.GetCountry();
    const uint8_t percent = country ? country->GetWageFactor() : 100;
    // The fee and the wage are his football side's to judge, in its own words.
    DealAnswer money = m_Football.GetOfferReply(d, GetAge(), o, percent, IsFreeAgent(), name);
    if (!money.IsAccepted()) return money;
    if (o.m_Years < d.m_Years) return DealAnswer::Refused(platform::FormatMessageId(28, {name}));
    if (o.m_Years >= 7 ||
        (o.m_Years > d.m_Years && Random(o.m_Years + 1) > o.m_Years - d.m_Years) ||
        (GetAge() >= market::kShortContractsFromAge && o.m_Years >= market::kLongContractYears))
        return DealAnswer::Refused(platform::FormatMessageId(27, {name}));
    // A relocation shortfall is judged by its ratio: offering 7500 against 10000 gives 0.75,
    // chance 40, refused when Random(100) > 40. A zero demand counts as ratio 1.0, so the chance
    // is 80.
    if (o.m_Relocation < d.m_Relocation) {
        const double ratio = d.m_Relocation > 0 ? o.m_Relocation / d.m_Relocation : 1.0;
        const int chance = ratio > 0.89 ? 80 : ratio > 0.79 ? 60 : ratio > 0.69 ? 40 : ratio > 0.59 ? 20 : ratio > 0.49 ? 10 : 5;
        if (Random(100) > chance) return DealAnswer::Refused(platform::FormatMessageId(933, {name}));
    }
    return DealAnswer::Accepted();
}

// Any retirement is announced before the question. A player under 26 who is better than the club's
// renewal mark wants a move when Random(100) >= 61 and becomes listed. Otherwise too few
// appearances (under a tenth of his weeks at the club, so 200 weeks needs 20) or Random(40) == 1
// ends talks. A refusal is sent to the club's human and shown on that club's desk.
bool CPlayer::AskToRenewContract(const CClub& club) {
    AnnounceRetirement(club);
    const CPopularity* row = club.GetPopularity();
    bool refuse = false;
    if (GetAge() < 26 && row && GetAbility() > row->m_RenewalByte && Random(100) >= 61) {
        m_Person.SetStatus(CPerson::kStatusListed);
        refuse = true;
    } else if (m_ClubAppearances < m_Person.GetWeeksAtClub() / 10 || Random(40) == 1) {
        m_Person.SetStatus(CPerson::kStatusNoTalks);
        refuse = true;
    }
    if (!refuse) return true;
    const std::string text = platform::FormatMessageId(32, {GetName(), club.GetName()});
    SendTextToHuman(club, text);
    CUserDeskScope desk(club);
    UserMessageBoxText(text, kBoxNotice, WorldIndexOf(*this), &Person());
    return false;
}

// Starts his time at the new club: match and season counters are cleared, the offer's wage and
// years are taken (a negative year count becomes 0), and the price and signing-on demand go back
// to -1.
void CPlayer::CompleteMove(const CContractOffer& offer) {
    assert(offer.m_WeeklyWage > 0);
    m_ClubAppearances = m_ClubGoals = 0;
    m_ClubLeagueAndFriendlyGames = 0;
    m_SeasonClubAppearances = m_SeasonClubGoals = 0;
    m_Person.ClearPendingRenewal();
    m_Person.SetWeeksAtClub(0);
    m_Person.SetWeeklyWage(offer.m_WeeklyWage);
    m_Person.SetContractYears(static_cast<uint8_t>(std::max(0, offer.m_Years)));
    m_AskingPrice = m_SigningOnDemand = -1.0;
    m_ClubMotm = m_ClubBookings = m_ClubSendingsOff = 0;
    m_WeeksListed = 0;
}

// The weeks are clamped to 1 to 8 even when asserts are compiled out.
void CPlayer::StartLoan(int lendingClub, int weeks) {
    assert(lendingClub >= 0 && weeks >= 1 && weeks <= 8);
    m_LoanWeeks = static_cast<uint8_t>(std::clamp(weeks, 1, 8));
    m_LoanClub = lendingClub;
}

// Counts down once a week and reports true once no weeks are left; further calls keep reporting
// true without going below 0.
bool CPlayer::LoanWeekPasses() {
    assert(m_LoanClub >= 0);
    if (m_LoanWeeks > 0) --m_LoanWeeks;
    return m_LoanWeeks == 0;
}

// Unavailable players refuse, as do those whose discipline points exceed 22 - Random(11), a
// threshold between 12 and 22. Acceptance needs a slot of 11 or above, a club he fits, and
// Random(10) != 1.
market::DealAnswer CPlayer::GetLoanAnswer(const CClub& club, int slotAtClub) const {
    const auto refusal = market::DealAnswer::Refused(platform::FormatMessageId(46, {GetName()}));
    if (!IsAvailable() || m_DisciplinePoints > 22 - Random(11)) return refusal;
    if (slotAtClub >= 11 && FitsClub(club) && Random(10) != 1) return market::DealAnswer::Accepted();
    return refusal;
}

// Every condition must hold together: not on loan, not listed, a missed-run count and club
// appearances of 10 each or more, fit, aged 21 to 33, status 0, and at least two contract years
// left.
bool CPlayer::IsLoanCandidate() const {
    return !IsOnLoan() && m_AskingPrice <= -1.0 && m_MissedRun >= 10 && m_ClubAppearances >= 10 && !IsInjured() &&
           GetAge() >= 21 && GetAge() <= 33 && m_Person.GetStatus() == 0 && m_Person.GetContractYears() >= 2;
}

namespace {

// These screen ids match the negotiation file's player-info and contract-talks screens.
constexpr int kContractPlayerInfoScreen = 60;
constexpr int kContractScreen = 62;

// The attribute a scout report compares: 1 tackling, 2 heading, 3 passing,
// 4 dribbling, 5 shooting, 6 flair, 7 handling.
int Attribute(const CSoccerPlayer& f, int kind) {
    switch (kind) {
        case 1: return f.m_Tackling;
        case 2: return f.m_Heading;
        case 3: return f.m_Passing;
        case 4: return f.m_Dribbling;
        case 5: return f.m_Shooting;
        case 6: return f.m_Flair;
        case 7: return f.m_Handling;
        default: return 0;
    }
}


}  // namespace

// Only a human club is asked, only in the last contract year, when Random(5) == 1, and only if he
// would sign and has status 0. Answer 2 opens his info screen and asks again; Yes opens the
// contract screen. True means the user was asked, whatever the answer.
bool CPlayer::RequestContractRenewal(CClub& club) {
    // Nobody to ask at a computer club: its renewals are drawn at the season end.
    if (!club.IsHumanManaged()) return false;
    if (IsOnLoan() || m_Person.GetContractYears() != 1) return false;
    if (Random(5) != 1) return false;
    if (!IsWillingToSignFor(club, false) || m_Person.GetStatus() != 0) return false;
    // Once a season: his answer stands until his contract or the season moves on.
    CHumanManager* user = club.GetHumanManager();
    if (user && !user->Asked().AskAgain(CAskedQuestions::kRenewalRequest, WorldIndexOf(*this), GetWorldData()->GetSeason()))
        return false;
    const std::string text = platform::FormatMessageId(39, {club.GetName(), GetName()});
    SendTextToHuman(club, text);
    CUserDeskScope desk(club);
    for (;;) {
        const int answer =
            UserMessageBoxTextEx(text, kBoxThreeButtons, 0, platform::LoadString(940), platform::LoadString(521),
                                 platform::LoadString(522), WorldIndexOf(*this), kNoTrophy, kDivisionTrophy, "");
        if (answer == 2) {
            GetUserPort().RunScreenModal(kContractPlayerInfoScreen, this, 0, 0, 0);
            continue;
        }
        if (answer == kAnswerYes) GetUserPort().RunScreenModal(kContractScreen, this, 0, 0, 0);
        return true;
    }
}

// Only a 22-year-old may look abroad, with odds keyed to his remaining years: none when Random(4)
// == 2, one when Random(8) == 2, more when Random(6) == 2. With no league country to draw, he
// stays at home.
CCountry* CPlayer::PickDestinationCountry(CCountry* home, const CCountryList& countries) const {
    if (GetAge() != 22) return home;
    const uint8_t years = m_Person.GetContractYears();
    bool abroad;
    if (years == 0)
        abroad = Random(4) == 2;
    else if (years == 1)
        abroad = Random(8) == 2;
    else
        abroad = Random(6) == 2;
    if (!abroad) return home;
    CCountry* away = countries.GetRandomLeagueCountry();
    return away ? away : home;
}

// Averages the squad members in his position, including himself when he is in the squad; kind 0
// uses known ability and kinds 1 to 7 the attribute. For an attribute, the gap between his true
// and known ability is added: attribute 14, ability 70, known 65 and average 12 give 14 + 5 - 12 =
// 7. The integer division truncates the average.
int CPlayer::CompareWithSquad(const CClub* club, int kind) const {
    if (!club) club = CurrentUserClub();
    CWorldData* w = GetWorldData();
    if (!club || !w || kind < 0 || kind > 7) return 0;
    int sum = 0, count = 0;
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        const uint16_t id = club->GetPlayerId(slot);
        const CPlayer* p = id == kEmptySlot ? nullptr : w->GetPlayer(id);
        if (!p || p->GetPosition() != GetPosition()) continue;
        sum += kind == 0 ? p->GetKnownAbility(false) : Attribute(p->m_Football, kind);
        ++count;
    }
    // A squad without his position gives no average to set him against.
    if (count == 0) return 0;
    const int average = sum / count;
    const int known = GetKnownAbility(false);
    if (kind == 0) return known - average;
    return Attribute(m_Football, kind) + (GetAbility() - known) - average;
}
