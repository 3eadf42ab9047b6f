// Goal planning: how many goals each side is to score and when, and the
// cards its aggression earns, written into the per-minute script.
#include <algorithm>

#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/world/extbytearray.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

void CFixture::FillScriptFrom(uint8_t minute, CExtByteArray* script) {
    // A null script, or a minute at or past the script's last index, leaves nothing to plan: with
    // a 90-minute script, minute 89 returns at once.
    if (!script || minute >= script->GetSize() - 1) return;
    // FillFrom is given the tail from minute + 1 before any code is placed, and every later step
    // plans from minute + 1, so placement writes only indices above it.
    script->FillFrom(0, minute + 1);
    // Goal targets come first because the ease-off check below reads them, and the aggression it
    // may zero is what AddAggressionEvents reads next.
    SetGoalTargets(static_cast<uint8_t>(minute + 1), script);
    CMatchVars& mv = *GetWorldData()->GetMatchVars();
    // A computer side well ahead eases off.
    for (int s = 0; s < 2; ++s) {
        const CClub* club = mv.GetClub(s);
        const auto own = static_cast<size_t>(s), other = static_cast<size_t>(s ^ 1);
        // s ^ 1 is the other side. Example: a computer side planned for 4 goals against an
        // opponent planned for 0 drops to aggression 0, so its cards come from level 0 of the
        // aggression table.
        if (club && !club->IsHumanManaged() && mv.m_GoalTargets[own] > 3 && mv.m_GoalTargets[other] < 1)
            mv.m_Aggression[own] = 0;
    }
    AddAggressionEvents(static_cast<uint8_t>(minute + 1), script);
}

void CFixture::SetGoalTargets(uint8_t fromMinute, CExtByteArray* script) {
    CMatchVars& mv = *GetWorldData()->GetMatchVars();
    // m_Strengths is indexed [line][side]: H reads column 0 (home), A reads column 1 (away), and
    // the line comes from the enum below.
    auto H = [&](int k) { return static_cast<int>(m_Strengths[static_cast<size_t>(k)][0]); };
    auto A = [&](int k) { return static_cast<int>(m_Strengths[static_cast<size_t>(k)][1]); };
    enum { kKeeper, kDefence, kMidfield, kAttack };
    const int r1 = Random(3) + 1;
    // Home's weaker of attack and midfield, less half the away defence, in tens, plus one.
    // Example: attack 60, midfield 50 and away defence 40 give (50 - 20) / 10 + 1 = 4.
    int th = (std::min(H(kAttack), H(kMidfield)) - A(kDefence) / 2) / 10 + 1;
    // Only draws of 1 and 3 bring reputation in; any other value of r1 leaves the target alone.
    if (r1 == 1 && mv.m_Reputation[0] > 80) ++th;
    if (r1 == 3 && mv.m_Reputation[0] < 30) --th;
    if (mv.m_TemperTotal[1] - mv.m_TemperTotal[0] > 29) --th;
    const int r2 = Random(5) + 1;
    // The away target gets no +1. Example: attack 45, midfield 55 and home defence 30 give (45 -
    // 15) / 10 = 3.
    int ta = (std::min(A(kAttack), A(kMidfield)) - H(kDefence) / 2) / 10;
    if (mv.m_TemperTotal[0] - mv.m_TemperTotal[1] > 29) ++ta;
    if (H(kDefence) == H(kMidfield) && H(kMidfield) == H(kAttack)) --ta;
    if (r2 == 1 && mv.m_Reputation[1] > 80) ++ta;
    if (r2 == 3 && mv.m_Reputation[1] < 30) --ta;
    // An attack under 15 halves the target so far, so 5 becomes 2; the tactic and midfield terms
    // added after it are not halved.
    if (H(kAttack) < 15) th >>= 1;
    if (A(kAttack) < 15) ta >>= 1;
    th += GetTacticGoalTerm(0, mv.m_PassingStyle[0]);
    ta += GetTacticGoalTerm(1, mv.m_PassingStyle[1]);
    th += SideStrongMidfielders(0);
    ta += SideStrongMidfielders(1);
    // The rare twists of fate push a side's goals while the plan allows.
    auto& twist = mv.m_Twist;
    // Twist 1 lifts home only while home is planned behind, and twist 2 cuts home only while it is
    // ahead. When the plan no longer fits, the twist is cleared in the match vars, so later
    // re-plans and TakeShot no longer see it. Home is adjusted first, so the away checks compare
    // against the new home figure.
    if (twist[0] == 1) {
        if (th < ta) th += Random(3);
        else twist[0] = 0;
    } else if (twist[0] == 2) {
        if (th > ta) th -= Random(3);
        else twist[0] = 0;
    }
    if (twist[1] == 1) {
        if (th > ta) ta += Random(3);
        else twist[1] = 0;
    } else if (twist[1] == 2) {
        if (th < ta) ta -= Random(3);
        else twist[1] = 0;
    }
    // Extra time plans a third as many, rounded toward zero: 5 becomes 1 and 2 becomes 0.
    if (m_ExtraTime == 1) {
        th /= 3;
        ta /= 3;
    }
    // The targets are stored before placement because PlaceGoalsInScript reads them back from the
    // match vars. A negative target places no goals, since the placing loop only tests i < target.
    mv.m_GoalTargets = {static_cast<int8_t>(th), static_cast<int8_t>(ta)};
    PlaceGoalsInScript(fromMinute, script);
}

namespace {

// A random quiet minute after `from`, when the draws allow one.
void PlaceCode(CExtByteArray& script, uint8_t from, uint8_t code) {
    // Only an index after from takes the code; a draw at or before it places nothing, so a planned
    // goal or card can be lost.
    const int p = script.RandomIndexOf(0);
    if (p > from) script.SetAt(p, code);
}

}  // namespace

void CFixture::PlaceGoalsInScript(uint8_t fromMinute, CExtByteArray* script) {
    if (!script || script->GetSize() == 0) return;
    const CMatchVars& mv = *GetWorldData()->GetMatchVars();
    const int th = mv.m_GoalTargets[0], ta = mv.m_GoalTargets[1];
    const int size = script->GetSize();
    // Each round tries one home goal and one away goal, and each first needs Random(size) to land
    // after fromMinute, so the later the re-plan, the fewer planned goals reach the script. Codes
    // 1 and 2 are the home and away goal codes that PlayScript reads.
    for (int i = 0; i < std::max(th, ta); ++i) {
        if (i < th && Random(size) > fromMinute) PlaceCode(*script, fromMinute, 1);
        if (i < ta && Random(size) > fromMinute) PlaceCode(*script, fromMinute, 2);
    }
}

void CFixture::AddAggressionEvents(uint8_t fromMinute, CExtByteArray* script) {
    if (!script || script->GetSize() == 0) return;
    CWorldData* w = GetWorldData();
    CMatchVars& mv = *w->GetMatchVars();
    const CAggressionList& table = w->GetAggressionList();
    // This gives the cards still due at a level: the table's count less those already shown, never
    // below zero. Example: a level allowing 3 bookings with 1 already given leaves 2.
    auto count = [&](int level, bool red, int sofar) {
        const int n = red ? table.GetSendingOffCount(level) : table.GetBookingCount(level);
        if (n - sofar < 0) return 0;
        return (red ? table.GetSendingOffCount(level) : table.GetBookingCount(level)) - sofar;
    };
    // The order here is the kind used below: home bookings, away bookings, home sendings off, away
    // sendings off, which become script codes 3 to 6.
    int cards[4] = {
        count(mv.m_Aggression[0], false, m_Bookings[0]),
        count(mv.m_Aggression[1], false, m_Bookings[1]),
        count(mv.m_Aggression[0], true, m_SendingsOff[0]),
        count(mv.m_Aggression[1], true, m_SendingsOff[1]),
    };
    if (const CSoccerReferee* ref = GetReferee())
        for (int& c : cards) c = ref->AdjustCardCount(c);
    mv.m_PlannedBookings = {static_cast<int8_t>(cards[0]), static_cast<int8_t>(cards[1])};
    mv.m_PlannedSendingsOff = {static_cast<int8_t>(cards[2]), static_cast<int8_t>(cards[3])};
    // The division acts on the stored plan, which is why the counts are read back from the match
    // vars afterwards.
    if (m_ExtraTime == 1) mv.DivideCardPlanByThree();
    const int planned[4] = {mv.m_PlannedBookings[0], mv.m_PlannedBookings[1], mv.m_PlannedSendingsOff[0],
                            mv.m_PlannedSendingsOff[1]};
    const int size = script->GetSize();
    // At most 20 of a kind; a card beyond the plan draws nothing.
    for (int kind = 0; kind < 4; ++kind) {
        for (int k = 0; k < std::min(planned[kind], 20); ++k) {
            // Each card must pass two draws: Random(size) must land after fromMinute, then
            // Random(100) < 60 must hold with a quiet index after fromMinute.
            if (Random(size) <= fromMinute) continue;
            const int p = script->RandomIndexOf(0);
            if (Random(100) < 60 && p > fromMinute) script->SetAt(p, static_cast<uint8_t>(3 + kind));
        }
    }
}
