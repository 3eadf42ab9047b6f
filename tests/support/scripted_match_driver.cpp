/*
 * Drives a CMatchPlay one step per PumpOne call, counting calls, breaks and minutes played and
 * recording each played minute's state and minute. Open only counts openings. WinEveryMatchOf
 * installs an onMinute hook that PumpOne calls while play goes on.
 */
#include "support/scripted_match_driver.h"

#include <algorithm>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/world/worlddata.h"

namespace testsupport {

void ScriptedMatchDriver::Open(CMatchPlay&) { ++opened; }

void ScriptedMatchDriver::WinEveryMatchOf(const CClub* club) {
    onMinute = [club](CMatchPlay& e) {
        CFixture* f = e.GetFixture();
        const CMatchVars* vars = GetWorldData()->GetMatchVars();
        if (!f || !vars) return;
        const bool home = vars->GetHomeClub() == club;
        if (!home && vars->GetAwayClub() != club) return;
        uint8_t& own = home ? f->m_HomeGoals : f->m_AwayGoals;
        const uint8_t against = home ? f->m_AwayGoals : f->m_HomeGoals;
        // Keeps the club at least two goals ahead: trailing 0 to 1, its own goals become 3. The
        // sum is taken in eight bits.
        own = std::max<uint8_t>(own, uint8_t(against + 2));
    };
}

bool ScriptedMatchDriver::PumpOne(CMatchPlay& e) {
    ++messages;
    // A negative quitAfter means no limit; with quitAfter 3 the fourth call returns false.
    if (quitAfter >= 0 && messages > quitAfter) return false;
    if (!e.HasKickedOff()) {
        e.KickOff();
        return true;
    }
    // A pending penalty is taken before anything else in the step.
    if (e.GetPendingPenaltySide() >= 0) {
        e.TakeHumanPenalty(e.GetPendingPenaltySide(), penaltyTaker);
        return true;
    }
    // The hook runs before the end and half-time checks, so its goals are in place before those
    // steps.
    if (!e.HasEnded() && !e.IsHalfTime() && onMinute) onMinute(e);
    if (e.HasEnded()) {
        if (e.IsShootoutDue()) {
            for (int k : kickers) e.AddShootoutKicker(k);
            e.PlayShootoutAtOnce();
        }
        e.SetState(CMatchPlay::kLeft);
        return true;
    }
    if (e.IsHalfTime()) {
        // At the end of ninety minutes with extra time due, the state moves to kExtraTime before
        // the next period starts.
        if (e.GetState() == CMatchPlay::kNinetyOver && e.WentToExtraTime()) e.SetState(CMatchPlay::kExtraTime);
        ++breaks;
        e.StartNextPeriod();
        return true;
    }
    e.PlayMinute();
    ++minutesPlayed;
    statesSeen.push_back(e.GetState());
    minutesSeen.push_back(e.GetMinute());
    return true;
}

}  // namespace testsupport
