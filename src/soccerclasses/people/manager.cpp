/*
 * Implements the manager and the slotted list that owns every manager. A league or cup result is
 * counted first (goals, then a win, draw or loss), then weighed by the two clubs' popularity into
 * Win, Draw or Lose, which feed Gain or Drop. Those move the rating and a momentum total; once
 * momentum passes 1 they shift board and fan confidence, and a fall ends in ShouldBeSacked. The
 * weekly step pays wages and takes living costs, and its game-over answer drives WeeklyStepAll's
 * removals. A removed manager leaves an empty slot, so indexes held by clubs and users stay valid,
 * and Save and Load keep those empty slots.
 */
#include "soccerclasses/people/manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Each table is drawn from by Table: kRise gives 0 three times in ten, 1 five times and 2 twice;
// kFall gives 0 twice, 1 five times and 2 three times; kDiscontent runs from 0 up to a single 3.
constexpr int kRise[10] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2};
constexpr int kFall[10] = {0, 0, 1, 1, 1, 1, 1, 2, 2, 2};
constexpr int kDiscontent[10] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 3};

// The draw is clamped to 0..9, so whatever Random(9) returns stays inside the table.
int Table(const int (&t)[10]) { return t[std::clamp(Random(9), 0, 9)]; }

uint8_t Clamp99(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 99)); }

// A saturating add for counters of any width, done in 64 bits so the sum itself cannot overflow: a
// uint8_t at 250 plus 10 stays at 255, and 3 minus 5 stays at 0.
template <class T>
void AddTo(T& counter, int n) {
    counter = static_cast<T>(std::clamp<int64_t>(static_cast<int64_t>(counter) + n, 0,
                                                 static_cast<int64_t>(std::numeric_limits<T>::max())));
}

constexpr uint32_t kSecondsPerDay = 86400;

// A history day's saved field: seconds since 1970 in 32 unsigned bits,
// which run out in February 2106. A later day is written modulo 2^32 and
// read back as the latest day up to the loaded clock's with that count: a
// history lies behind its clock. 0 stays "none".
int32_t HistoryDayOfSeconds(uint32_t saved) {
    // Whole wraps of 2^32 are added until the value is the latest one with the saved low bits that
    // is not past today. With today at 2^32+100 seconds, a saved 50 becomes 2^32+50, but a saved
    // 200 stays 200. With no world, today is 0 and nothing is added.
    constexpr int64_t kWrap = int64_t(1) << 32;
    const CWorldData* w = GetWorldData();
    const int64_t today = w ? int64_t(w->GetTime()) * kSecondsPerDay : 0;
    int64_t seconds = saved;
    if (saved != 0 && seconds < today) seconds += (today - seconds) / kWrap * kWrap;
    return static_cast<int32_t>(seconds / kSecondsPerDay);
}

// The end of a human manager's game, told at his own desk.
void TellGameOver(const CManager& m, int managerIndex) {
    // The message is shown inside the desk scope of the user who plays this manager; when no user
    // holds that index, it is shown without a scope.
    const std::string text = platform::FormatMessageId(865, {m.GetName()});
    CWorldData* w = GetWorldData();
    for (int u = 0; w && u < CUserList::kSlots; ++u)
        if (const CHumanManager* h = w->GetUser(u); h && h->GetManagerIndex() == managerIndex) {
            CUserDeskScope desk(*h);
            UserMessageBoxText(text, kBoxNotice, -1);
            return;
        }
    UserMessageBoxText(text, kBoxNotice, -1);
}

}  // namespace

// Resets every record, rating and confidence field, and sets each history entry back to no club;
// m_Person is left as it is.
void CManager::Clear() {
    for (auto& h : m_History) h = CManagerHistory{};
    m_SeasonSales = m_SeasonPurchases = m_SeasonPoints = m_CareerPoints = 0;
    m_ClubWins = m_CareerWins = m_Savings = m_PreviousSavings = m_LivingCosts = 0;
    m_ClubDraws = m_CareerDraws = m_ClubLosses = m_CareerLosses = 0;
    m_ClubGoalsFor = m_CareerGoalsFor = m_ClubGoalsAgainst = m_CareerGoalsAgainst = 0;
    m_Rating = m_GoodMomentum = m_BadMomentum = 0;
    m_CampaignPoints = m_CampaignGoalsFor = m_CampaignGoalsAgainst = 0;
    m_MonthAwards = {};
    m_Titles = m_Promotions = m_Relegations = m_Cups = {};
    m_SeasonWins = m_SeasonDraws = m_SeasonLosses = m_SeasonGoalsFor = m_SeasonGoalsAgainst = 0;
    m_BoardConfidence = m_FanConfidence = m_Discontent = m_IsHuman = 0;
}

// Which slots reset here and in JoinClub/LeaveClub fixes their meaning: award slot 0 follows the
// club, slot 1 the season, and slot 2 is cleared only by Clear.
void CManager::ResetRecord() {
    m_SeasonPoints = 0;
    m_MonthAwards[1] = 0;
    m_SeasonWins = m_SeasonDraws = m_SeasonLosses = m_SeasonGoalsFor = m_SeasonGoalsAgainst = 0;
    m_SeasonSales = m_SeasonPurchases = 0;
}

int CManager::GetLastClubIndex() const {
    if (m_History[0].m_Club >= 0) return m_History[0].m_Club;
    return m_History[1].m_Club;
}

// A win counts 100 and a draw 50, each term truncated on its own: 3 wins, 2 draws and 1 loss give
// 300/6 + 100/6 = 50 + 16 = 66.
int CManager::GetWinPercentage() const {
    const int games = m_SeasonWins + m_SeasonDraws + m_SeasonLosses;
    if (games == 0) return 100;
    return m_SeasonWins * 100 / games + m_SeasonDraws * 50 / games;
}

// Counts the steps that 80% of the weekly wage reaches, 0..9: a weekly wage of 3000 gives 2400,
// which passes 500, 1000 and 2000, so level 3.
int CManager::GetWageLevel() const {
    static constexpr int kSteps[9] = {500, 1000, 2000, 4000, 7000, 11000, 16000, 22000, 30000};
    const int v = WholeMoney(m_Person.GetWeeklyWage() * 0.8);
    int level = 0;
    while (level < 9 && v >= kSteps[level]) ++level;
    return level;
}

// Overwrites the current history entry in place; only LeaveClub moves entries down, so the earlier
// club is kept only when LeaveClub ran first.
void CManager::JoinClub(int club, int32_t today, double yearlyWage, uint8_t contractYears,
                        uint8_t startingDiscontent, uint8_t ratingThreshold) {
    CManagerHistory& h = m_History[0];
    h.m_Club = static_cast<int16_t>(club);
    h.m_JoinedDay = today;
    h.m_LeftDay = 0;
    h.m_Sales = h.m_Purchases = 0;
    assert(std::trunc(yearlyWage / 52) > 0);
    SignTerms(yearlyWage, contractYears);
    m_Person.SetWeeksAtClub(0);
    m_ClubWins = 0;
    m_ClubDraws = m_ClubLosses = m_ClubGoalsFor = m_ClubGoalsAgainst = 0;
    m_MonthAwards[0] = m_Titles[0] = m_Promotions[0] = m_Relegations[0] = m_Cups[0] = 0;
    m_CampaignPoints = m_CampaignGoalsFor = m_CampaignGoalsAgainst = 0;
    m_Discontent = startingDiscontent;
    // A rating of 0 marks a manager never rated: he starts at the threshold plus 10, at most 95,
    // and both confidences start at that rating.
    if (m_Rating == 0) m_Rating = std::min(95, ratingThreshold + 10);
    m_BoardConfidence = m_FanConfidence = static_cast<uint8_t>(std::clamp(m_Rating, 0.0, 99.0));
}

// A yearly 52000 gives a weekly 1000 and living costs of 800; a yearly wage under 52 still pays 1
// a week.
void CManager::SignTerms(double yearlyWage, uint8_t contractYears) {
    m_Person.SetWeeklyWage(std::max(1.0, std::trunc(yearlyWage / 52)));
    m_LivingCosts = WholeMoney(m_Person.GetWeeklyWage() * 0.8);
    m_Person.SetContractYears(contractYears);
}

// Entry 2 is lost, the current entry moves to 1 with today as its leaving day, and the current
// entry becomes no club. Rating and confidences are kept for the next post.
void CManager::LeaveClub(int32_t today) {
    m_History[2] = m_History[1];
    m_History[1] = m_History[0];
    m_History[1].m_LeftDay = today;
    m_History[0] = CManagerHistory{};
    m_Person.SetContractYears(0);
    m_ClubWins = 0;
    m_ClubDraws = m_ClubLosses = m_ClubGoalsFor = m_ClubGoalsAgainst = 0;
    m_MonthAwards[0] = m_Titles[0] = m_Promotions[0] = m_Relegations[0] = m_Cups[0] = 0;
}

// Campaign and season goals are bytes and stop at 255; club and career goals are 16-bit and stop
// at 65535.
void CManager::CountGoals(int f, int a) {
    AddTo(m_CampaignGoalsFor, f);
    AddTo(m_CampaignGoalsAgainst, a);
    AddTo(m_SeasonGoalsFor, f);
    AddTo(m_SeasonGoalsAgainst, a);
    AddTo(m_ClubGoalsFor, f);
    AddTo(m_ClubGoalsAgainst, a);
    AddTo(m_CareerGoalsFor, f);
    AddTo(m_CareerGoalsAgainst, a);
}

// Momentum only builds here, so once it is past 1, every later Gain raises confidence.
void CManager::Gain(double rating, double momentum) {
    m_Rating = std::min(99.0, m_Rating + rating);
    m_GoodMomentum += momentum;
    if (m_GoodMomentum > 1) ConfidenceUp();
}

// The rating never falls below 5. The board is consulted only once bad momentum is past 1.
bool CManager::Drop(double rating, double momentum, int clubGames) {
    m_Rating = std::max(5.0, m_Rating - rating);
    m_BadMomentum += momentum;
    return m_BadMomentum > 1 && ConfidenceDown(clubGames);
}

// A win never sacks; it returns false so callers can hand on any result's answer alike.
bool CManager::Win(double x) {
    Gain(x, 2 * x);
    return false;
}

bool CManager::Lose(double x, int clubGames) { return Drop(x, 2 * x, clubGames); }

// The popularity gap, over 45, sets the weight. A better side that draws loses a whole point per
// full 45 of gap, truncated: own 40 against 100 gives -1.33, so Drop(1, 2). Own 80 against 100
// gives 0, so Drop(0, 0) changes nothing but still asks the board once bad momentum is past 1.
bool CManager::Draw(int own, int other, int clubGames) {
    double d = (own - other) / 45.0;
    if (d > 0) {
        Gain(d, 2 * d);
    } else if (d < 0) {
        d = std::abs(std::trunc(d));
        return Drop(d, 2 * d, clubGames);
    }
    return false;
}

// Club and career wins are 32-bit and counted directly; season wins are a byte and saturate.
void CManager::CountWin() {
    ++m_ClubWins;
    ++m_CareerWins;
    AddTo(m_SeasonWins, 1);
}

void CManager::CountDraw() {
    AddTo(m_ClubDraws, 1);
    AddTo(m_CareerDraws, 1);
    AddTo(m_SeasonDraws, 1);
}

void CManager::CountLoss() {
    AddTo(m_ClubLosses, 1);
    AddTo(m_CareerLosses, 1);
    AddTo(m_SeasonLosses, 1);
}

// Points go into a saturating byte for the campaign and plain 32-bit totals for season and career.
// The weight is the popularity gap over 15, at least 0.3: own 60 against 30 gives 2.0, so rating
// +2 and momentum +4; an underdog's win still gives 0.3.
bool CManager::RecordLeagueResult(int f, int a, int winPoints, int drawPoints, int own, int other,
                                  int clubGames) {
    CountGoals(f, a);
    if (f > a) {
        AddTo(m_CampaignPoints, winPoints);
        m_SeasonPoints += winPoints;
        m_CareerPoints += winPoints;
        CountWin();
        return Win(std::max(0.3, (own - other) / 15.0));
    }
    if (f == a) {
        AddTo(m_CampaignPoints, drawPoints);
        m_SeasonPoints += drawPoints;
        m_CareerPoints += drawPoints;
        CountDraw();
        return Draw(own, other, clubGames);
    }
    CountLoss();
    return Lose(std::max(0.3, (other - own) / 15.0), clubGames);
}

// The same weighing as a league result, with no points counted.
bool CManager::RecordCupResult(int f, int a, int own, int other, int clubGames) {
    CountGoals(f, a);
    if (f > a) {
        CountWin();
        return Win(std::max(0.3, (own - other) / 15.0));
    }
    if (f == a) {
        CountDraw();
        return Draw(own, other, clubGames);
    }
    CountLoss();
    return Lose(std::max(0.3, (other - own) / 15.0), clubGames);
}

// Board and fans each rise by 0..2, and discontent falls by 0..3; all stay within 0..99.
void CManager::ConfidenceUp() {
    m_BoardConfidence = Clamp99(m_BoardConfidence + Table(kRise));
    m_FanConfidence = Clamp99(m_FanConfidence + Table(kRise));
    m_Discontent = Clamp99(m_Discontent - Table(kDiscontent));
}

// r is drawn before the falls. When the fans end up lower than the board, the board drops one more
// in a band chosen by the fans' level: under 30 when r < 75, 31..39 when r < 50, 40..59 when r <
// 25. Example: board 50 and fans 35 each fall by 1 to 49 and 34; with r = 40 the board ends at 48.
bool CManager::ConfidenceDown(int clubGames) {
    const int r = Random(100);
    int board = m_BoardConfidence - Table(kFall);
    int fan = m_FanConfidence - Table(kFall);
    if (fan < board && ((fan < 30 && r < 75) || (fan >= 31 && fan < 40 && r < 50) ||
                        (fan >= 40 && fan < 60 && r < 25)))
        --board;
    m_BoardConfidence = Clamp99(board);
    m_FanConfidence = Clamp99(fan);
    m_Discontent = Clamp99(m_Discontent + Table(kDiscontent));
    return ShouldBeSacked(clubGames);
}

// r is drawn before the guards, so the random sequence moves even when the season or the stay is
// too short. At board 40 or above he is never sacked.
bool CManager::ShouldBeSacked(int clubGames) {
    const int r = Random(100);
    if (clubGames < kGamesBeforeSacking) return false;
    if (m_Person.GetWeeksAtClub() < kWeeksBeforeSacking) return false;
    const int b = m_BoardConfidence;
    if (b < 10) return true;
    if (b < 20) return r < 90;
    if (b < 30) return r < 30;
    if (b < 40) return r < 5;
    return false;
}

// Raises the club, season and career counts together, and pays a fixed 2000 into his savings.
void CManager::AddMonthAward() {
    for (auto& c : m_MonthAwards) AddTo(c, 1);
    Gain(1, 2);
    m_Savings = WholeMoney(m_Savings + 2000.0);
}

// The bonus is 10% of a yearly wage: a weekly 1000 gives 5200.
void CManager::AddLeagueTitle(bool top) {
    for (auto& c : m_Titles) AddTo(c, 1);
    const int x = top ? 4 : 3;
    Gain(x, 2 * x);
    m_Savings = WholeMoney(m_Savings + std::trunc(m_Person.GetWeeklyWage() * 52 * 0.1));
}

// The cup's reward is also the rating gain, and the bonus is 8% of a yearly wage.
void CManager::AddCupWin(uint8_t reward) {
    for (auto& c : m_Cups) AddTo(c, 1);
    Gain(reward, 2.0 * reward);
    m_BoardConfidence = Clamp99(m_BoardConfidence + 2 + Random(2));
    m_FanConfidence = Clamp99(m_FanConfidence + 2 + Random(2));
    m_Savings = WholeMoney(m_Savings + std::trunc(m_Person.GetWeeklyWage() * 52 * 0.08));
}

void CManager::AddPromotion() {
    for (auto& c : m_Promotions) AddTo(c, 1);
    Gain(2, 4);
    m_BoardConfidence = Clamp99(m_BoardConfidence + 3 + Random(2));
    m_FanConfidence = Clamp99(m_FanConfidence + 3 + Random(2));
}

void CManager::AddTopPlaces() { Gain(2, 4); }

// The 6 added to bad momentum puts it past 1 unless it was below -5. ConfidenceDown gets 0 games,
// which is under kGamesBeforeSacking, so a relegation moves confidence but never sacks.
void CManager::AddRelegation() {
    for (auto& c : m_Relegations) AddTo(c, 1);
    m_Rating = std::max(5.0, m_Rating - 3);
    m_BadMomentum += 6;
    m_BoardConfidence = Clamp99(m_BoardConfidence - 3 - Random(2));
    m_FanConfidence = Clamp99(m_FanConfidence - 3 - Random(2));
    if (m_BadMomentum > 1) ConfidenceDown(0);
}

bool CManager::AddBottomPlaces(int clubGames) { return Drop(1, 2, clubGames); }

// With 0 games the board cannot sack, and the answer is dropped.
void CManager::AddLastPlace() { Drop(1, 2, 0); }

void CManager::AddFederationCupEntry() { Gain(2, 4); }

// m_Savings itself is untouched; only the previous savings are set to it.
int32_t CManager::TakeLivingCosts() {
    m_PreviousSavings = m_Savings;
    return WholeMoney(static_cast<double>(m_Savings) - m_LivingCosts);
}

// Living costs are refreshed from the wage only while employed; an unemployed manager keeps paying
// his last ones from savings alone. The game-over line is reckoned in integers: an income of 1000
// gives -12000/100 = -120, times 70 = -8400; with no income the line is 0, so any debt ends a
// human's game.
bool CManager::WeeklyStep() {
    m_Person.SetWeeksAtClub(static_cast<int16_t>(std::min(32767, m_Person.GetWeeksAtClub() + 1)));
    const bool employed = IsEmployed();
    const int32_t income = employed ? WholeMoney(m_Person.GetWeeklyWage()) : 0;
    if (employed) m_LivingCosts = WholeMoney(m_Person.GetWeeklyWage() * 0.8);
    m_PreviousSavings = m_Savings;
    m_Savings = WholeMoney(static_cast<double>(m_Savings) - m_LivingCosts + income);
    return IsHuman() && m_Savings < ((static_cast<int64_t>(income) * -12) / 100) * 70;
}

// Contract years stop at 0 and age at 255. Past 55, retirement comes when Random(6) returns 1.
bool CManager::SeasonEnd() {
    m_Person.SetContractYears(static_cast<uint8_t>(std::max(0, m_Person.GetContractYears() - 1)));
    m_Person.SetAge(static_cast<uint8_t>(std::min(255, m_Person.GetAge() + 1)));
    m_CampaignPoints = m_CampaignGoalsFor = m_CampaignGoalsAgainst = 0;
    if (IsHuman()) HoldBackSeasonReview();
    return m_Person.GetAge() > 55 && Random(6) == 1;
}

namespace {

// Second in its table, and not taken up by its place. A play-off won later
// brings its own words.
bool IsRunnerUpStaying(const CClub& club) {
    // Position 1 is second place. Division 0 is never matched by the loop, so a runner-up of the
    // top division, or of a club with no country or division, counts as staying.
    if (club.LeagueRow().m_Position != 1) return false;
    const CCountry* country = club.GetCountry();
    const CDivision* own = club.GetDivision();
    for (int i = 1; country && own && i < country->GetDivisionCount(); ++i)
        if (country->GetDivision(i) == own) return !country->PromotesRunnerUp(i);
    return true;
}

}  // namespace

// The message is deferred to every user slot that plays this manager; a manager not found in the
// list reaches nobody.
void CManager::HoldBackSeasonReview() const {
    CWorldData* w = GetWorldData();
    const CClub* club = w ? w->GetClub(GetLastClubIndex()) : nullptr;
    // Only a club that played its season in a followed league, with a crowd
    // at home, has a season to review; and its words are of the title only
    // just missed: every other finish has words of its own, or none.
    if (!club || !club->IsCountryActive() || club->GetAverageAttendance() <= 0) return;
    if (!IsRunnerUpStaying(*club)) return;
    const int index = w->GetManagerList().FindIndex(this);
    CUserList& users = w->GetUserList();
    for (int u = 0; u < CUserList::kSlots; ++u)
        if (index >= 0 && users.GetAt(u)->GetManagerIndex() == index)
            users.GetAt(u)->SetDeferredMessage(kSeasonReviewMessage, GetName(), club->GetName(), "", index);
}

// The layout must match Load field for field. Each history entry is stored as its club, a zero
// word, the two days as seconds, a zero word of 32 bits, then sales and purchases.
void CManager::Save(FILE* f) const {
    m_Person.Save(f);
    for (const CManagerHistory& h : m_History) {
        SaveInt16(f, h.m_Club);
        SaveWord(f, 0);
        // A day times 86400 wraps in 32 bits past its range; HistoryDayOfSeconds restores the day
        // on load, and 0 stays 0.
        SaveUInt32(f, static_cast<uint32_t>(h.m_JoinedDay) * kSecondsPerDay);
        SaveUInt32(f, static_cast<uint32_t>(h.m_LeftDay) * kSecondsPerDay);
        SaveUInt32(f, 0);
        SaveDouble(f, h.m_Sales);
        SaveDouble(f, h.m_Purchases);
    }
    SaveInt32(f, m_SeasonPoints);
    SaveInt32(f, m_CareerPoints);
    for (uint8_t b : {m_CampaignPoints, m_CampaignGoalsFor, m_CampaignGoalsAgainst, m_MonthAwards[0],
                      m_MonthAwards[1], m_MonthAwards[2], m_Titles[0], m_Titles[1], m_Promotions[0],
                      m_Promotions[1], m_Relegations[0], m_Relegations[1]})
        SaveByte(f, b);
    SaveInt32(f, m_ClubWins);
    SaveByte(f, m_SeasonWins);
    SaveInt32(f, m_CareerWins);
    SaveWord(f, m_ClubDraws);
    SaveByte(f, m_SeasonDraws);
    SaveWord(f, m_CareerDraws);
    SaveWord(f, m_ClubLosses);
    SaveByte(f, m_SeasonLosses);
    SaveWord(f, m_CareerLosses);
    SaveWord(f, m_ClubGoalsFor);
    SaveByte(f, m_SeasonGoalsFor);
    SaveWord(f, m_CareerGoalsFor);
    SaveWord(f, m_ClubGoalsAgainst);
    SaveByte(f, m_SeasonGoalsAgainst);
    SaveWord(f, m_CareerGoalsAgainst);
    SaveInt32(f, m_SeasonSales);
    SaveInt32(f, m_SeasonPurchases);
    SaveByte(f, m_Cups[0]);
    SaveByte(f, m_Cups[1]);
    SaveDouble(f, m_Rating);
    SaveDouble(f, m_GoodMomentum);
    SaveDouble(f, m_BadMomentum);
    SaveByte(f, m_BoardConfidence);
    SaveByte(f, m_FanConfidence);
    SaveInt32(f, m_Savings);
    SaveInt32(f, m_PreviousSavings);
    SaveByte(f, m_Discontent);
    SaveInt32(f, m_LivingCosts);
    SaveByte(f, m_IsHuman);
}

// Reads in Save's order; the zero words are read and thrown away.
void CManager::Load(FILE* f) {
    m_Person.Load(f);
    for (CManagerHistory& h : m_History) {
        h.m_Club = LoadInt16(f);
        LoadWord(f);
        h.m_JoinedDay = HistoryDayOfSeconds(LoadUInt32(f));
        h.m_LeftDay = HistoryDayOfSeconds(LoadUInt32(f));
        LoadUInt32(f);
        h.m_Sales = LoadDouble(f);
        h.m_Purchases = LoadDouble(f);
    }
    m_SeasonPoints = LoadInt32(f);
    m_CareerPoints = LoadInt32(f);
    for (uint8_t* b : {&m_CampaignPoints, &m_CampaignGoalsFor, &m_CampaignGoalsAgainst, &m_MonthAwards[0],
                       &m_MonthAwards[1], &m_MonthAwards[2], &m_Titles[0], &m_Titles[1], &m_Promotions[0],
                       &m_Promotions[1], &m_Relegations[0], &m_Relegations[1]})
        *b = LoadByte(f);
    m_ClubWins = LoadInt32(f);
    m_SeasonWins = LoadByte(f);
    m_CareerWins = LoadInt32(f);
    m_ClubDraws = LoadWord(f);
    m_SeasonDraws = LoadByte(f);
    m_CareerDraws = LoadWord(f);
    m_ClubLosses = LoadWord(f);
    m_SeasonLosses = LoadByte(f);
    m_CareerLosses = LoadWord(f);
    m_ClubGoalsFor = LoadWord(f);
    m_SeasonGoalsFor = LoadByte(f);
    m_CareerGoalsFor = LoadWord(f);
    m_ClubGoalsAgainst = LoadWord(f);
    m_SeasonGoalsAgainst = LoadByte(f);
    m_CareerGoalsAgainst = LoadWord(f);
    m_SeasonSales = LoadInt32(f);
    m_SeasonPurchases = LoadInt32(f);
    m_Cups[0] = LoadByte(f);
    m_Cups[1] = LoadByte(f);
    m_Rating = LoadDouble(f);
    m_GoodMomentum = LoadDouble(f);
    m_BadMomentum = LoadDouble(f);
    m_BoardConfidence = LoadByte(f);
    m_FanConfidence = LoadByte(f);
    m_Savings = LoadInt32(f);
    m_PreviousSavings = LoadInt32(f);
    m_Discontent = LoadByte(f);
    m_LivingCosts = LoadInt32(f);
    m_IsHuman = LoadByte(f);
}

// The mark moves past taken slots before the new one is placed. Example: slots [A, empty, C] with
// the mark at 1 put the manager at 1 and the mark at 2; the next Add steps over C and appends at
// 3. A null manager leaves its slot empty and the mark in place.
int CManagerList::Add(std::unique_ptr<CManager> manager) {
    while (firstFree_ < slots_.size() && slots_[firstFree_]) ++firstFree_;
    const size_t i = firstFree_;
    if (i == slots_.size()) slots_.push_back(std::move(manager));
    else slots_[i] = std::move(manager);
    if (slots_[i]) ++firstFree_;
    return static_cast<int>(i);
}

// The slot stays, emptied, so every other index remains valid, and the mark comes back down so the
// slot is found again.
void CManagerList::RemoveAt(int index) {
    if (index < 0 || index >= GetSize()) return;
    slots_[static_cast<size_t>(index)].reset();
    firstFree_ = std::min(firstFree_, static_cast<size_t>(index));
}

int CManagerList::FindIndex(const CManager* manager) const {
    for (int i = 0; i < GetSize(); ++i)
        if (slots_[static_cast<size_t>(i)].get() == manager) return i;
    return -1;
}

// Only an employed manager is credited, in the season's 32-bit total and his current history
// entry.
void CManagerList::AddSales(int index, int amount) {
    assert(amount >= 0);
    CManager* m = GetAt(index);
    if (!m || !m->IsEmployed() || amount < 0) return;
    m->m_SeasonSales = WholeMoney(static_cast<double>(m->m_SeasonSales) + amount);
    m->m_History[0].m_Sales += amount;
}

void CManagerList::AddPurchases(int index, int amount) {
    assert(amount >= 0);
    CManager* m = GetAt(index);
    if (!m || !m->IsEmployed() || amount < 0) return;
    m->m_SeasonPurchases = WholeMoney(static_cast<double>(m->m_SeasonPurchases) + amount);
    m->m_History[0].m_Purchases += amount;
}

// Exchanges the two indexes in all three history entries of every manager; the else keeps a value
// just turned from a into b from being turned back.
void CManagerList::SwapClubIndexes(int a, int b) {
    for (const auto& m : slots_) {
        if (!m) continue;
        for (CManagerHistory& h : m->m_History) {
            if (h.m_Club == a)
                h.m_Club = static_cast<int16_t>(b);
            else if (h.m_Club == b)
                h.m_Club = static_cast<int16_t>(a);
        }
    }
}

// A presence flag before each slot keeps the empty ones, so indexes read back unchanged.
void CManagerList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (const auto& m : slots_) {
        SaveInt32(f, m ? 1 : 0);
        if (m) m->Save(f);
    }
}

// A damaged file leaves the list empty. The mark stays at 0 after loading, so the first Add scans
// from the start.
void CManagerList::Load(FILE* f) {
    slots_.clear();
    firstFree_ = 0;
    const int32_t n = LoadCount(f, 4);
    if (n >= 65535) {
        MarkGameFileDamaged("more manager slots than indexes");
        return;
    }
    slots_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        if (!LoadInt32(f)) continue;
        auto m = std::make_unique<CManager>();
        m->Load(f);
        slots_[static_cast<size_t>(i)] = std::move(m);
    }
    if (GameFileDamaged()) slots_.clear();
}

// Fields are read in the file's order: names, contract years, country, race and face bytes. The
// rating for age 40 is 30 + 10 + Random(20), kept within 30..85. The wage is the base plus a
// random share of the spread, over 100, times the factor, truncated; 100 when there is no
// popularity row or the result is not positive.
int32_t CManagerList::ReadFromClubsFile(FILE* f, int32_t club, uint8_t age, const CPopularity* popularity,
                                        uint8_t wageFactor) {
    auto m = std::make_unique<CManager>();
    CPerson& p = m->Person();
    CExtString forename, surname;
    forename.LoadFixed(f, 2);
    surname.Load(f);
    p.SetForename(forename);
    p.SetSurname(surname);
    p.SetContractYears(LoadByte(f));
    p.SetCountry(LoadByte(f));
    p.Face() = CFace{};
    p.Face().SetRace(LoadByte(f));
    p.ReadFaceBytes(f);
    p.SetAge(std::max<uint8_t>(age, CPerson::kMinimumAge));
    m->SetClubIndex(club);
    // Older managers have proved themselves more: 30 to 85 by age.
    m->m_Rating = std::clamp(30 + (age - 30) + Random(20), 30, 85);
    m->m_BoardConfidence = m->m_FanConfidence = static_cast<uint8_t>(m->m_Rating);
    // His row's figure is a week's wage in the country's scale, as the
    // club's offers to a manager reckon it.
    double wage = 0;
    if (popularity)
        wage = std::trunc((popularity->m_ManagerWageBase + Random(static_cast<int>(popularity->m_ManagerWageSpread))) /
                          100.0 * wageFactor);
    p.SetWeeklyWage(wage > 0 ? wage : 100.0);
    m->m_LivingCosts = WholeMoney(p.GetWeeklyWage() * 0.8);
    return Add(std::move(m));
}

// The row is keyed by this manager's address; the rating is clamped to 0..100 and shown whole, and
// a human's row takes its own colour.
void CManager::FillListRow(CListRows& list) const {
    const int row = list.AddRow("", 0, reinterpret_cast<uintptr_t>(this), 0);
    list.SetItem(row, 1, GetName());
    CWorldData* w = GetWorldData();
    const CClub* club = w ? w->GetClub(GetLastClubIndex()) : nullptr;
    list.SetItem(row, 2, club ? club->GetName() : std::string());
    list.SetItemNumber(row, 3, static_cast<int>(std::clamp(m_Rating, 0.0, 100.0)));
    list.SetRowColour(row, IsHuman() ? 255u : 16777215u);
}

// A new manager is 38 plus Random(24) years old and has no wage until he signs terms.
int CManagerList::AddManager(const CCountry& country) {
    auto m = std::make_unique<CManager>();
    m->Person().InitRandomAdult(1.0, country);
    m->Person().SetAge(static_cast<uint8_t>(38 + Random(24)));
    m->Person().SetWeeklyWage(0);
    return Add(std::move(m));
}

std::vector<int> CManagerList::CollectUnemployed(uint8_t nationality) const {
    std::vector<int> out;
    for (int i = 0; i < GetSize(); ++i) {
        const CManager* m = GetAt(i);
        if (m && !m->IsHuman() && !m->IsEmployed() && m->Person().GetCountry() == nationality) out.push_back(i);
    }
    return out;
}

// For a human whose money has run out: his club's human hears of his savings as money text
// (message 51) and its post falls vacant, he is told his game is over, then users and clubs forget
// his index before his slot is emptied. After the loop, long-unemployed computer managers are
// retired.
void CManagerList::WeeklyStepAll() {
    CWorldData* w = GetWorldData();
    for (int i = GetSize() - 1; i >= 0; --i) {
        CManager* m = GetAt(i);
        if (!m || !m->WeeklyStep()) continue;
        if (m->IsEmployed()) {
            if (CClub* club = w ? w->GetClub(m->GetClubIndex()) : nullptr) {
                std::string savings = platform::StrPrintf("%d", m->m_Savings);
                if (const CCountry* c = club->GetCountry()) c->FormatMoney(savings, m->m_Savings);
                SendMessageToHuman(*club, 51, savings);
                club->SetManagerIndex(-1);
            }
        }
        TellGameOver(*m, i);
        if (w) w->RemoveManagerFromUsers(i);
        CClub::ForgetManagerIndex(i);
        RemoveAt(i);
    }
    if (w) RetireLongUnemployed(w->GetClock().GetDays());
}

// The leaving day is read from entry 1, where LeaveClub put it; a manager who never left a club
// has 0 there and stays. Example: today 10000 and left 9200 give 800 days, more than 730, so he
// goes.
int CManagerList::RetireLongUnemployed(int32_t today) {
    int gone = 0;
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CManager* m = GetAt(i);
        if (!m || m->IsHuman() || m->IsEmployed()) continue;
        const int32_t left = m->m_History[1].m_LeftDay;
        if (left <= 0 || today - left <= kUnemployedDaysBeforeRetiring) continue;
        CClub::ForgetManagerIndex(i);
        RemoveAt(i);
        ++gone;
    }
    return gone;
}

// An empty slot counts as no retirement.
bool CManagerList::SeasonEndFor(int index) {
    CManager* m = GetAt(index);
    return m && m->SeasonEnd();
}

// Goes by the last club, so an unemployed manager's previous club is returned.
CClub* CManager::GetClub() const {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(GetLastClubIndex()) : nullptr;
}

CClub* CManager::GetPreviousClub() const {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(GetPreviousClubIndex()) : nullptr;
}

std::string CManager::GetLastClubName() const {
    const CClub* club = GetClub();
    return club ? club->GetName() : std::string();
}

// Where GetLastClubName gives an empty string, this gives "-".
std::string CManager::GetPreviousClubName() const {
    const CClub* club = GetPreviousClub();
    return club ? club->GetName() : std::string("-");
}
