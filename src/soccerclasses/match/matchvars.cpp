/*
 * Keeps the bookkeeping of one match. CSubstitutionVars stores up to five substitutions a side in
 * ten parallel entries. CAggressionList turns an aggression level into a random count of bookings
 * and sendings-off. CMatchVars holds each side's per-slot counters, performance list, shooting
 * weights and instructions. LoadClubSettings or LoadTacticSettings fill a side's instructions.
 * Events such as AddGoal and AddBooking bump counters, and SwapSlots keeps every per-slot record
 * lined up when two slots trade players.
 */
#include "soccerclasses/match/matchvars.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

// All ten entries of both sides are emptied together, whatever the allowance.
void CSubstitutionVars::Reset(int allowed) {
    m_Slots.SetSizeAndFill(10, 10);
    m_Off.SetSizeAndFill(10, kEmpty);
    m_On.SetSizeAndFill(10, kEmpty);
    if (allowed >= 0) m_Allowed = allowed > 5 ? 5 : allowed;
}

// Counts the entries of the side's five that hold a player taken off.
int CSubstitutionVars::CountUsed(int side) const {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += m_Off.GetAt((side & 1) * 5 + i) != kEmpty;
    return n;
}

// Searches both sides' entries.
bool CSubstitutionVars::WasTakenOff(uint16_t player) const {
    for (uint16_t p : m_Off)
        if (p == player) return true;
    return false;
}

// Refused when a player would replace himself, when the side's allowance is reached, when the
// incoming player was already taken off on either side, or when the side's five entries are full.
// Otherwise the first free entry of the side takes it: an away side with two used fills entry 7.
bool CSubstitutionVars::Add(uint8_t slot, int side, uint16_t playerOff, uint16_t playerOn) {
    if (playerOff == playerOn) return false;
    if (CountUsed(side) >= m_Allowed || WasTakenOff(playerOn)) return false;
    for (int i = (side & 1) * 5, end = i + 5; i < end; ++i) {
        if (m_Off.GetAt(i) != kEmpty) continue;
        m_Off.SetAt(i, playerOff);
        m_On.SetAt(i, playerOn);
        m_Slots.SetAt(i, slot);
        return true;
    }
    return false;
}

// Each level gives a fixed base plus, when the spread is at least 1, Random(spread). Level 0 gives
// 1 + Random(1) bookings and no sendings-off; level 9 gives 4 + Random(3) bookings and 2 +
// Random(3) sendings-off.
CAggressionList::CAggressionList() {
    static const CAggression kLevelsTable[kLevels] = {
        {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 3, 0, 0},
        {2, 2, 0, 0}, {2, 3, 1, 1}, {3, 2, 1, 2}, {3, 3, 1, 2}, {4, 3, 2, 3},
    };
    for (const auto& l : kLevelsTable) Add(std::make_unique<CAggression>(l));
}

int CAggressionList::GetBookingCount(int level) const {
    // A level outside the list gives 0.
    const CAggression* a = GetAt(level);
    if (!a) return 0;
    return a->bookingSpread >= 1 ? a->bookingBase + Random(a->bookingSpread) : a->bookingBase;
}

int CAggressionList::GetSendingOffCount(int level) const {
    const CAggression* a = GetAt(level);
    if (!a) return 0;
    return a->sendingOffSpread >= 1 ? a->sendingOffBase + Random(a->sendingOffSpread) : a->sendingOffBase;
}

void CMatchVars::SetClubsFromFixture(const CFixture& fixture) { SetClubIndexes(fixture.m_Home, fixture.m_Away); }

// Bias and passing style restart at 4, and every other per-side value restarts at 0.
void CMatchVars::Reset() {
    m_GoalTargets = m_PlannedBookings = m_PlannedSendingsOff = {0, 0};
    m_Twist = m_Reputation = m_Aggression = m_PopularityIndex = m_OffsideTrap = m_OnTheBreak = m_TemperTotal = {0, 0};
    m_Bias = m_PassingStyle = {4, 4};
    m_Work.RemoveAll();
    for (auto& n : m_Names) n.clear();
    m_InjuredSlot = 65535;
    // Twelve rows of a side's sixteen slots at every match: once they have
    // their length, they are cleared in place rather than through a call.
    constexpr int kSlotsASide = 16;
    for (auto& kind : m_Counters)
        for (auto& side : kind) {
            if (side.GetSize() == kSlotsASide) std::memset(side.GetData(), 0, kSlotsASide);
            else side.SetSizeAndFill(kSlotsASide, 0);
        }
    // The twist is drawn only when Random(30) returns 2. One of six patterns then sets one or both
    // sides' twist to 1 or 2.
    if (Random(30) == 2) {
        switch (Random(6)) {
            case 0: m_Twist[0] = 1; break;
            case 1: m_Twist[0] = 2; break;
            case 2: m_Twist[1] = 1; break;
            case 3: m_Twist[1] = 2; break;
            case 4: m_Twist = {1, 2}; break;
            default: m_Twist = {2, 1}; break;
        }
    }
}

// Integer division truncates towards zero: 5 becomes 1, and -4 becomes -1.
void CMatchVars::DivideCardPlanByThree() {
    for (auto* a : {&m_PlannedBookings, &m_PlannedSendingsOff})
        for (auto& v : *a) v = static_cast<int8_t>(v / 3);
}

void CMatchVars::Bump(int counter, int side, int slot) {
    auto& arr = m_Counters[static_cast<size_t>(counter)][static_cast<size_t>(side & 1)];
    arr.SetAt(slot, static_cast<uint8_t>(arr.GetAt(slot) + 1));
}

void CMatchVars::AddAssist(int side, int slot, int minute) {
    Bump(kThird, side, slot);
    // Besides the counter, the assist is logged as event 5 in the side's performance list at that
    // minute.
    GetPerformanceList(side).AddEvent(slot, 5, minute);
}

void CMatchVars::AddGoal(int side, int slot, int minute) {
    Bump(kGoals, side, slot);
    Bump(kGoalsAndAssists, side, slot);
    // A goal is a result, drawn either way, not a fixed reward: a fixed +6
    // carried a forward's form (and so the attack) up season after season.
    GetPerformanceList(side).AddResult2(slot, minute);
}

void CMatchVars::AddBooking(int side, int slot) { Bump(kBookings, side, slot); }

// The sent-off counter is set, not bumped, so it stays at 1 however often it is called.
void CMatchVars::SetSentOff(int side, int slot) {
    m_Counters[kSentOff][static_cast<size_t>(side & 1)].SetAt(slot, 1);
}

// For example, with sums [3, 7], appending weight 5 adds sum 12.
void CMatchVars::AppendWeights(int side, uint32_t a, uint32_t b) {
    size_t s = static_cast<size_t>(side & 1);
    // The sums run beside the weights (both are only appended and cleared
    // together): each is the one before plus the new weight.
    const int n = m_WeightSums[s].GetSize();
    const uint32_t sum = (n > 0 ? m_WeightSums[s].GetAt(n - 1) : 0u) + a;
    m_ShootingWeights[s].Add(a);
    m_SecondWeights[s].Add(b);
    m_WeightSums[s].Add(sum);
}

// a and b must each hold n values. The sums are built as they go: a = {3, 4, 5} gives sums 3, 7,
// 12.
void CMatchVars::SetWeights(int side, const uint32_t* a, const uint32_t* b, int n) {
    const size_t s = static_cast<size_t>(side & 1);
    m_ShootingWeights[s].SetSize(n);
    m_SecondWeights[s].SetSize(n);
    m_WeightSums[s].SetSize(n);
    uint32_t* shooting = m_ShootingWeights[s].GetData();
    uint32_t* second = m_SecondWeights[s].GetData();
    uint32_t* sums = m_WeightSums[s].GetData();
    uint32_t sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += a[i];
        shooting[i] = a[i];
        second[i] = b[i];
        sums[i] = sum;
    }
}

void CMatchVars::ClearWeights(int side) {
    size_t s = static_cast<size_t>(side & 1);
    m_ShootingWeights[s].RemoveAll();
    m_SecondWeights[s].RemoveAll();
    m_WeightSums[s].RemoveAll();
}

// The side's performance list and every counter kind are swapped, so all per-slot values follow
// the players.
void CMatchVars::SwapSlots(int side, int a, int b) {
    GetPerformanceList(side).SwapSlots(a, b);
    for (auto& kind : m_Counters) {
        auto& arr = kind[static_cast<size_t>(side & 1)];
        uint8_t t = arr.GetAt(a);
        arr.SetAt(a, arr.GetAt(b));
        arr.SetAt(b, t);
    }
}

CClub* CMatchVars::GetClub(int side) const {
    CWorldData* w = GetWorldData();
    const int c = GetClubIndex(side);
    // Null also for an index of -1 or one past the world's club list.
    return w && c >= 0 && c < w->GetClubList().GetSize() ? w->GetClub(c) : nullptr;
}

bool CMatchVars::LoadClubSettings(int side) {
    const CClub* club = GetClub(side);
    CWorldData* w = GetWorldData();
    if (!club || !w) return false;
    const auto& in = club->GetMatchInstructions();  // bias, passing, offside trap, on the break, aggression
    // Checked before any field is written, so a bad level leaves the side unchanged.
    if (in[4] >= CAggressionList::kLevels) return false;
    if (club->GetPopularityIndex() >= w->GetPopularityList().GetSize()) return false;
    const size_t s = static_cast<size_t>(side & 1);
    m_PopularityIndex[s] = club->GetPopularityIndex();
    m_Reputation[s] = club->GetReputation();
    m_Aggression[s] = in[4];
    m_Bias[s] = in[0];
    m_PassingStyle[s] = in[1];
    m_OffsideTrap[s] = in[2];
    m_OnTheBreak[s] = in[3];
    // Ratings start from each player's true ability; an empty slot stays 0.
    std::array<uint8_t, CSoccerPlayerPerformanceList::kSlots> bases{};
    const CPlayerList& players = w->GetPlayerList();
    for (int slot = 0; slot < CSoccerPlayerPerformanceList::kSlots; ++slot) {
        const uint16_t id = club->GetPlayerId(slot);
        // Empty slots and ids the player list cannot resolve keep a base of 0. Ability is capped
        // at 99.
        if (const CPlayer* p = id == kEmptySlot ? nullptr : players.GetAt(id))
            bases[static_cast<size_t>(slot)] = std::min<uint8_t>(p->GetAbility(), 99);
    }
    m_Performance[s].StartMatch(bases);
    return true;
}

bool CMatchVars::LoadTacticSettings(const CSoccerTactic& tactic, int side) {
    if (tactic.m_Aggression >= CAggressionList::kLevels) return false;
    const size_t s = static_cast<size_t>(side & 1);
    m_Aggression[s] = tactic.m_Aggression;
    m_Bias[s] = tactic.m_Instructions[0];
    m_PassingStyle[s] = tactic.m_Instructions[1];
    m_OffsideTrap[s] = tactic.m_Instructions[2];
    m_OnTheBreak[s] = tactic.m_Instructions[3];
    return true;
}

// The value of minutes is used only for its sign.
void CMatchVars::ExtendPerformance(int minutes) {
    // The lists already hold every minute a match can reach; extra time
    // carries the last rating of normal time on.
    if (minutes <= 0) return;
    for (auto& p : m_Performance) p.ExtendToExtraTime();
}

// Possession uses kFirst, the counter the header names.
void CMatchVars::AddPossession(int side, int slot) { Bump(kFirst, side, slot); }

void CMatchVars::SetNames(const std::string& scorer, const std::string& assistant, const std::string& booked,
                          const std::string& fouled, const std::string& injured) {
    m_Names = {scorer, assistant, booked, fouled, injured};
}
