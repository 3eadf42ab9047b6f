// The one-minute step of a match on the screen and its event handlers.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchplayer.h"
#include "soccerclasses/match/matchtexts.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Codes a long quiet spell turns into.
constexpr uint8_t kRandomCodes[14] = {11, 12, 13, 14, 19, 20, 17, 18, 19, 20, 21, 22, 23, 24};

// Code 0 and odd codes belong to the home side, even codes from 2 up to the away side: 17 gives 0
// and 18 gives 1.
int SideOfCode(int code) { return code >= 2 && code % 2 == 0 ? 1 : 0; }

// Codes 1, 7, 9, 17, 19 and 23 put the minute in zone 12; every other code gives 0, which the
// minute's handler may overwrite.
int ZoneOfCode(int code) {
    switch (code) {
        case 1: case 7: case 9: case 17: case 19: case 23: return 12;
        default: return 0;
    }
}

CMatchVars& MinuteVars() { return *GetWorldData()->GetMatchVars(); }

// The class of a draw among rising thresholds: the first it does not exceed.
int ClassOf(const CExtByteArray& thresholds, int r) {
    for (int i = 0; i < thresholds.GetSize(); ++i)
        if (r <= thresholds.GetAt(i)) return i;
    return thresholds.GetSize() - 1;
}

}  // namespace

// Fills the message's two inserts with the side's club name and the player's name, leaving either
// empty when it is missing.
void CMatchPlay::Text(unsigned id, int side, const CPlayer* player) {
    const CClub* club = SideClub(side);
    m_Commentary = platform::FormatMessageId(id, {club ? club->GetName() : std::string(),
                                                   player ? player->GetName() : std::string()});
}

// The line goes to the scoring side's list even for an own goal, where the player named is the
// other side's defender.
void CMatchPlay::AddScorerLine(int side, const CPlayer* player, bool ownGoal) {
    const std::string name = player ? player->GetName() : std::string();
    std::string item = platform::StrPrintf(platform::LoadString(matchtext::kScorerItem).c_str(), m_Minute, name.c_str());
    if (ownGoal) item += platform::LoadString(kOwnGoalSuffixId);
    m_ScorerLines[side & 1].push_back(item);
}

void CMatchPlay::SetGoalLine() {
    const CClub* h = SideClub(0);
    const CClub* a = SideClub(1);
    m_SecondLine = platform::FormatMessageId(matchtext::kGoalScoreLine,
                                             {h ? h->GetName() : "", int(m_Fixture->m_HomeGoals),
                                              int(m_Fixture->m_AwayGoals), a ? a->GetName() : ""});
}

// Credits a shot on target to the side, to the man's match record when the squad has him, and as
// event 2 on his performance at this minute.
void CMatchPlay::SavedFollowUp(int side, int slot) {
    ++m_Counts[kShotsOn][side & 1];
    if (CSoccerMatchPlayer* e = m_Squads[side & 1]->GetAt(slot)) ++e->m_ShotsOn;
    MinuteVars().GetPerformanceList(side).AddEvent(slot, 2, m_Minute);
}

void CMatchPlay::GoalFollowUp(int side, int slot) {
    ++m_Counts[kShotsOn][side & 1];
    if (CSoccerMatchPlayer* e = m_Squads[side & 1]->GetAt(slot)) {
        ++e->m_ShotsOn;
        ++e->m_Goals;
    }
    // Credited as a shot on target; the goal's own result comes with it.
    MinuteVars().GetPerformanceList(side).AddEvent(slot, 2, m_Minute);
}

void CMatchPlay::OffTargetFollowUp(int side, int slot) {
    ++m_Counts[kShotsOff][side & 1];
    if (CSoccerMatchPlayer* e = m_Squads[side & 1]->GetAt(slot)) ++e->m_ShotsOff;
    MinuteVars().GetPerformanceList(side).AddEvent(slot, 1, m_Minute);
}

// Plays the next minute of the script, or a stoppage minute in its place, and returns false only
// once the match has ended or run past its script. Minutes 45, 90, 105 and 120 are reached
// repeatedly: first for each stoppage minute left, replaying the same minute index, then for the
// break or end each stands for. The script's code for the minute picks a handler, which sets
// m_EventCode and the commentary; shared per-minute bookkeeping and any replanning follow.
bool CMatchPlay::PlayMinute() {
    m_Commentary.clear();
    m_CommentaryKind = -1;
    m_EventCode = 0;
    const int size = m_Script.GetSize();
    bool stoppage = false;
    if (m_Minute == 45 || m_Minute == 90 || m_Minute == 105 || m_Minute == 120) {
        if (m_StoppageLeft > 0) {
            --m_StoppageLeft;
            ++m_StoppagePlayed;
            stoppage = true;
            uint8_t code = 0;
            // A stoppage minute gets a random code when Random(10) is 7 or more, else a quiet one.
            // The code is written over the script at the current minute, since m_Minute does not
            // advance.
            if (Random(10) >= 7) code = kRandomCodes[Random(13)];
            // In the last stoppage of extra time, two human managers needing a winner always get a
            // goal attempt: the home side's when Random(10) is 5 or more.
            if (m_Minute == 120 && BothHuman() && MatchNeedsWinner()) code = Random(10) < 5 ? 2 : 1;
            if (m_Minute < size) m_Script.SetAt(m_Minute, code);
        } else if (m_Minute == 45) {
            m_HalfTime = 1;
            m_StepFlag = 1;
            // The score at the break is kept as a home-then-away pair.
            m_HalfTimeGoals = {m_Fixture->m_HomeGoals, m_Fixture->m_AwayGoals};
            return true;
        } else if (m_Minute == 90) {
            EndOfNinety();
            // Returns true only when EndOfNinety sets up extra time; a finished match, or one
            // going to a shoot-out after ninety minutes, returns false.
            return m_HalfTime != 0;
        } else if (m_Minute == 105) {
            m_HalfTime = 1;
            return true;
        } else {
            // After extra time the man of the match is chosen before any shoot-out. A fast match
            // plays the shoot-out at once; a watched one only has its kickers set up.
            m_State = kShootout;
            ManOfTheMatch();
            if (MatchNeedsWinner() && ShootoutAfterExtraTime()) {
                SetUpShootout();
                if (m_Fast) PlayShootoutAtOnce();
            }
            m_Ended = true;
            return false;
        }
    }
    if (!stoppage) {
        // The minute advances before its code is read, so a goal attempt forced just below
        // replaces whatever the script held.
        ++m_Minute;
        // Two human managers settle a tie that must be won in the last minutes.
        if (BothHuman() && MatchNeedsWinner() &&
            (m_Minute > 115 || (m_Division && m_Division->m_PointsRule == 254 && m_Minute > 85)) && m_Minute < size)
            m_Script.SetAt(m_Minute, Random(10) < 5 ? 2 : 1);
    }
    // Minute 130 or the script's end stops the match with no event.
    if (m_Minute >= 130 || m_Minute >= size) {
        platform::Trace("PlayMinute: beyond the script\n");
        m_Ended = true;
        return false;
    }
    int code = m_Script.GetAt(m_Minute);
    // Codes of 25 or more are read as a quiet minute.
    if (code >= 25) code = 0;
    int zone = ZoneOfCode(code);
    if (m_Minute < m_ZoneOfMinute.GetSize()) m_ZoneOfMinute.SetAt(m_Minute, static_cast<uint8_t>(zone));
    // Possession and the zone come from the script's code before any quiet-spell swap below; a
    // quiet code then shares possession out afresh in its own case.
    m_SideInPossession = SideOfCode(code);
    m_PossessionMinutes[m_SideInPossession] += 1;
    // After more than five quiet minutes, a quiet code is swapped for one of the random codes and
    // the counter restarts.
    if (m_QuietMinutes > 5 && code == 0) {
        code = kRandomCodes[Random(12)];
        m_QuietMinutes = 0;
    }
    m_EventCode = code;
    const int side = SideOfCode(code);
    auto setZone = [&](int z) {
        zone = z;
        if (m_Minute < m_ZoneOfMinute.GetSize()) m_ZoneOfMinute.SetAt(m_Minute, static_cast<uint8_t>(z));
    };
    switch (code) {
        case 0: {
            // The minute counted from the code is taken back and given to a side drawn by midfield
            // strengths: with 60 and 40, a draw above 60 goes to the away side and any other to
            // the home side.
            m_PossessionMinutes[m_SideInPossession] -= 1;
            const int mh = m_Fixture->m_Strengths[2][0], ma = m_Fixture->m_Strengths[2][1];
            const int r = Random(mh + ma);
            m_SideInPossession = r > mh ? 1 : 0;
            m_PossessionMinutes[m_SideInPossession] += 1;
            setZone(Random(4) + 2);
            m_Fixture->CreditPossession(m_SideInPossession, m_Minute);
            // Quiet minutes are where injured men and computer substitutions are looked at.
            CheckInjuredPlayers();
            break;
        }
        case 1: case 2: GoalAttempt(side); break;
        case 3: case 4: BookPlayer(side); break;
        case 5: case 6: SendOffPlayer(side); break;
        // Codes 7 to 10 pass without an event, though as non-zero codes they still end a quiet
        // spell.
        case 7: case 8: case 9: case 10: m_EventCode = 0; break;
        case 11: case 12: {
            ++m_Counts[kOffsides][side];
            // The player caught offside; a side with nobody able to play names nobody.
            for (int k = 0; k < 100; ++k) {
                // Keeper slot 0 is never drawn; up to 100 draws look for a man who can play.
                const int drawn = Random(9) + 1;
                if (!m_Fixture->SideCanPlay(side, drawn)) continue;
                m_CurrentSlot = drawn;
                m_CurrentPlayer = SidePlayer(side, drawn);
                break;
            }
            ++m_Counts[kFreeKicks][side];
            setZone(Random(4) + 2);
            m_EventCode = side == 0 ? matchevent::kOffsideOrFoulHome : matchevent::kOffsideOrFoulAway;
            Text(matchtext::kOffside, side, m_CurrentPlayer);
            break;
        }
        case 13: case 14: case 21: case 22: Foul(side); setZone(Random(4) + 2); break;
        case 15: case 16: Injury(side); break;
        case 17: case 18:
            // Adds 2 to the code when Random(10) is below 4.
            m_EventCode = matchevent::kMissedAttempt + side + (Random(10) < 4 ? 2 : 0);
            SavedShot(side);
            break;
        case 19: case 20:
            m_EventCode = matchevent::kShotOffTarget + side;
            ShotOffTarget(side);
            break;
        case 23: case 24: Corner(side); break;
        default: break;
    }
    // After every handler, the players' clocks tick. The minute's zone, as the handler last set
    // it, counts in one of three bands (below 3, 3 to 8, and 9 or more, so zone 12 counts in the
    // last). The replan and substitution delays then count down.
    m_Squads[0]->Tick(m_Minute);
    m_Squads[1]->Tick(m_Minute);
    const int z = m_Minute < m_ZoneOfMinute.GetSize() ? m_ZoneOfMinute.GetAt(m_Minute) : zone;
    m_Zones[z < 3 ? 0 : z >= 9 ? 2 : 1] += 1;
    if (m_ReplanDelay > 0) --m_ReplanDelay;
    if (m_SubstitutionPause > 0) --m_SubstitutionPause;
    ++m_FormationMinutes[0];
    ++m_FormationMinutes[1];
    // Any non-zero code ends the quiet spell, including one swapped in above.
    m_QuietMinutes = code != 0 ? 0 : static_cast<uint8_t>(m_QuietMinutes + 1);
    AfterMinuteUpdate();
    m_StepFlag = 1;
    return true;
}

void CMatchPlay::ManOfTheMatch() { m_Fixture->ChooseManOfTheMatch(GetWorldData()->GetMatchDay()); }

// Decides what follows ninety minutes. With no winner needed the match ends, and a league under
// points rule 254 goes straight to a shoot-out. Otherwise comes extra time, for which the fixture,
// script and zone list are lengthened and a replan is forced.
void CMatchPlay::EndOfNinety() {
    m_HalfTime = 0;
    m_State = kNinetyOver;
    if (!MatchNeedsWinner()) {
        ManOfTheMatch();
        m_Ended = true;
        return;
    }
    if (m_Division && m_Kind == CFixture::kLeague && m_Division->m_PointsRule == 254) {
        m_State = kShootout;
        SetUpShootout();
        if (m_Fast) PlayShootoutAtOnce();
        ManOfTheMatch();
        m_Ended = true;
        return;
    }
    m_HalfTime = 1;
    m_Fixture->m_ScriptLength = 125;
    m_Script.SetSize(125);
    m_ZoneOfMinute.SetSize(126);
    m_Fixture->SetExtraTimeFlag(30);
    // m_Changed with a zero delay makes the AfterMinuteUpdate call below rerate both sides and
    // refill the extra-time script straight away.
    m_Changed = 1;
    m_ReplanDelay = 0;
    AfterMinuteUpdate();
}

void CMatchPlay::SyncInstructions() {
    CMatchVars& mv = MinuteVars();
    for (int s = 0; s < 2; ++s) mv.LoadTacticSettings(*m_Tactics[s], s);
}

// Replans the rest of the match when something has changed and no replan has run in the last five
// minutes. It reloads both tactics, rerates both sides and refills the script from this minute. It
// then tops up the script so its shots, corners, offsides and fouls reach the fixture's new
// predictions.
void CMatchPlay::AfterMinuteUpdate() {
    const int size = m_Script.GetSize();
    if (m_ReplanDelay != 0 || !m_Changed || m_Minute >= size) return;
    m_Changed = 0;
    m_ReplanDelay = 5;
    // Tactics go into the match vars first, because SetUpSide reads aggression and bias from them.
    SyncInstructions();
    CFixture& f = *m_Fixture;
    const auto minute = static_cast<uint8_t>(m_Minute);
    f.SetUpSide(0, m_Minute);
    f.SetUpSide(1, m_Minute);
    f.FillScriptFrom(minute, &m_Script);
    // Predictions start from what the match has really produced so far.
    for (size_t s = 0; s < 2; ++s) {
        // Capped at 255 to fit the fixture's byte counts, so CalcStatistics predicts from the real
        // tallies so far.
        f.m_ShotsOn[s] = static_cast<uint8_t>(std::min(255, m_Counts[kShotsOn][s]));
        f.m_ShotsOff[s] = static_cast<uint8_t>(std::min(255, m_Counts[kShotsOff][s]));
        f.m_Corners[s] = static_cast<uint8_t>(std::min(255, m_Counts[kCorners][s]));
        f.m_Offsides[s] = static_cast<uint8_t>(std::min(255, m_Counts[kOffsides][s]));
    }
    // The free-kick pair is stored the other way round: entry 0 takes the away side's count and
    // entry 1 the home side's.
    f.m_FreeKicks = {static_cast<uint8_t>(std::min(255, m_Counts[kFreeKicks][1])),
                     static_cast<uint8_t>(std::min(255, m_Counts[kFreeKicks][0]))};
    f.CalcStatistics();
    auto place = [&](int predicted, uint8_t code) {
        const int have = m_Script.Count(code);
        for (int k = have; k < predicted; ++k) {
            // A missing event is placed only when Random(size) exceeds the current minute, so
            // fewer are placed late on: at minute 60 of 95, most draws are skipped. A random quiet
            // position is then taken, and one at or before this minute is dropped.
            if (Random(size) <= m_Minute) continue;
            const int p = m_Script.RandomIndexOf(0);
            if (p > m_Minute) m_Script.SetAt(p, code);
        }
    };
    place(f.m_ShotsOn[0], 17);
    place(f.m_ShotsOn[1], 18);
    place(f.m_ShotsOff[0], 19);
    place(f.m_ShotsOff[1], 20);
    place(f.m_Corners[0], 23);
    place(f.m_Corners[1], 24);
    place(f.m_Offsides[0], 11);
    place(f.m_Offsides[1], 12);
    // Home fouls are the home side's free-kick figure less its offsides, sendings off and
    // bookings, which bring free kicks of their own; a negative result places nothing.
    const int homeFouls = f.m_FreeKicks[1] - f.m_Offsides[0] - m_Counts[kSendingsOff][0] - m_Counts[kBookings][0];
    const int awayFouls = f.m_FreeKicks[0] - f.m_Offsides[1] - m_Counts[kSendingsOff][1] - m_Counts[kBookings][1];
    place(homeFouls, 21);
    place(awayFouls, 22);
    CMatchVars& mv = MinuteVars();
    auto injuries = [&](int n, uint8_t code) {
        for (int k = 0; k < n; ++k) {
            const int p = m_Script.RandomIndexOf(0);
            if (p > m_Minute && p > 4) m_Script.SetAt(p, code);
        }
    };
    // The away side's aggression decides how many injuries the home side suffers (code 15), and
    // the other way round. Injuries are placed only after minute 4 and after the current minute,
    // without counting those already in the script.
    injuries(CFixture::GetChanceCount(mv.m_Aggression[1]), 15);
    injuries(CFixture::GetChanceCount(mv.m_Aggression[0]), 16);
}

// Tries an own goal by a random defender of the other side first. Otherwise it picks a shooter and
// takes the shot, and a miss becomes a save through SavedShot.
void CMatchPlay::GoalAttempt(int side) {
    CFixture& f = *m_Fixture;
    const auto minute = static_cast<uint8_t>(m_Minute);
    m_LastSide = side;
    const int defender = f.RandomDefender(side ^ 1);
    if (defender >= 0 && f.TryOwnGoal(side, minute, defender)) {
        const CPlayer* p = SidePlayer(side ^ 1, defender);
        AddScorerLine(side, p, true);
        m_EventCode = side == 0 ? matchevent::kOwnGoalHomeAttempt : matchevent::kOwnGoalAwayAttempt;
        Text(matchtext::kOwnGoalFirst + static_cast<unsigned>(Random(5)), side ^ 1, p);
        // Only the side's shot count rises; no player is credited with the own goal here.
        ++m_Counts[kShotsOn][side];
        SetGoalLine();
        return;
    }
    const int shooter = f.PickShooter(side);
    // A shooter of 0 or below (no one, or the keeper's slot) turns the minute into a quiet one.
    if (shooter <= 0) {
        m_EventCode = 0;
        return;
    }
    m_CurrentSlot = shooter;
    m_CurrentPlayer = SidePlayer(side, shooter);
    const int goalsBefore = side == 0 ? f.m_HomeGoals : f.m_AwayGoals;
    if (f.TakeShot(static_cast<uint8_t>(side), shooter, minute, 1)) {
        m_EventCode = matchevent::kGoal + side + (Random(10) < 9 ? 2 : 0);
        Text(matchtext::kGoalFirst + static_cast<unsigned>(Random(5)), side, m_CurrentPlayer);
        AddScorerLine(side, m_CurrentPlayer, false);
        GoalFollowUp(side, shooter);
        SetGoalLine();
        (void)goalsBefore;
    } else {
        m_EventCode = matchevent::kMissedAttempt + side + (Random(10) < 4 ? 2 : 0);
        // SavedShot draws its own shooter, who can be a different man from the one who just shot.
        SavedShot(side);
    }
}

void CMatchPlay::SavedShot(int side) {
    const int shooter = m_Fixture->PickShooter(side);
    if (shooter <= 0) return;
    m_CurrentSlot = shooter;
    m_CurrentPlayer = SidePlayer(side, shooter);
    // A Random(30) draw of 1 turns the save into a disallowed goal; both count as a shot on
    // target.
    if (Random(30) == 1) {
        Text(matchtext::kDisallowedFirst + static_cast<unsigned>(Random(5)), side, m_CurrentPlayer);
        m_EventCode = matchevent::kDisallowedGoal + side + (Random(10) < 8 ? 0 : 2);
    } else {
        Text(matchtext::kSaveFirst + static_cast<unsigned>(Random(5)), side, m_CurrentPlayer);
    }
    SavedFollowUp(side, shooter);
}

void CMatchPlay::ShotOffTarget(int side) {
    const int shooter = m_Fixture->PickShooter(side);
    if (shooter <= 0) return;
    m_CurrentSlot = shooter;
    m_CurrentPlayer = SidePlayer(side, shooter);
    const int r = Random(5);
    Text(r == 0 ? matchtext::kOffTargetFirst : matchtext::kOffTargetFirst + 1 + static_cast<unsigned>(r), side,
         m_CurrentPlayer);
    // Adds 2 to the code the caller set when Random(10) is above 7.
    if (Random(10) > 7) m_EventCode += 2;
    OffTargetFollowUp(side, shooter);
}

// Counts a foul and a free kick against the side; the man is drawn by card weight and credited
// with the foul.
void CMatchPlay::Foul(int side) {
    ++m_Counts[kFouls][side];
    if (const int slot = m_Fixture->DrawCardedSlot(side); slot >= 0) {
        if (CSoccerMatchPlayer* e = m_Squads[side]->GetAt(slot)) ++e->m_Fouls;
        m_CurrentSlot = slot;
        m_CurrentPlayer = SidePlayer(side, slot);
    }
    ++m_Counts[kFreeKicks][side];
    m_EventCode = side == 0 ? matchevent::kOffsideOrFoulHome : matchevent::kOffsideOrFoulAway;
    Text(matchtext::kFoul, side, m_CurrentPlayer);
}

// A shot class chosen at a set piece must take the place of a shot the script has planned for
// later, so the planned totals hold. The class's distance above the first planned class picks the
// code (off target, saved or goal), and the side's first such code from this minute on is cleared.
// Returns the class, or -1 when none is planned: a corner of class 4, with first class 2, looks
// for code 1 plus side.
int CMatchPlay::UsePlannedEvent(int side, int cls, int firstPlannedClass) {
    // The planned shot, save or goal of the side happens now instead.
    static constexpr int kCodes[3] = {19, 17, 1};
    const int code = kCodes[cls - firstPlannedClass] + side;
    for (int m = m_Minute; m < m_Script.GetSize(); ++m)
        if (m_Script.GetAt(m) == code) {
            m_Script.SetAt(m, 0);
            return cls;
        }
    return -1;
}

void CMatchPlay::Corner(int side) {
    ++m_Counts[kCorners][side];
    // t picks the top or bottom corner and adds 0 or 2 to the event code.
    const int t = Random(10) < 5 ? 0 : 2;
    const std::string where = platform::FormatMessageId(t == 0 ? matchtext::kTopCorner : matchtext::kBottomCorner, {});
    int cls = ClassOf(m_CornerThresholds, Random(100));
    // A shot class with no planned shot to take over falls to a clearance when Random(10) is below
    // 6, else to a deflection.
    if (cls >= 2 && UsePlannedEvent(side, cls, 2) < 0) cls = Random(10) < 6 ? 1 : 0;
    const unsigned line = (side == 0 ? matchtext::kHomeCornerFirst : matchtext::kAwayCornerFirst);
    CFixture& f = *m_Fixture;
    switch (cls) {
        case 0:
            m_EventCode = matchevent::kCornerDeflected + side + t;
            m_Commentary = platform::FormatMessageId(line + 0, {});
            break;
        case 1:
            m_EventCode = matchevent::kCornerCleared + side + t;
            m_Commentary = platform::FormatMessageId(line + 1, {});
            break;
        case 2:
            m_EventCode = matchevent::kCornerOffTarget + side + t;
            ShotOffTarget(side);
            m_Commentary = platform::FormatMessageId(line + 2, {});
            break;
        // SavedShot draws its own shooter and text; the corner line then replaces the text.
        case 3: {
            const int shooter = f.PickShooter(side);
            m_CurrentSlot = shooter;
            m_CurrentPlayer = SidePlayer(side, shooter);
            m_CommentaryKind = 1;
            m_EventCode = matchevent::kCornerSaved + side + t;
            SavedShot(side);
            m_Commentary = platform::FormatMessageId(line + 3, {});
            break;
        }
        default: {
            const int shooter = f.PickShooter(side);
            if (shooter <= 0) {
                m_EventCode = matchevent::kCornerCleared + side + t;
                m_Commentary = platform::FormatMessageId(line + 1, {});
                break;
            }
            m_CurrentSlot = shooter;
            m_CurrentPlayer = SidePlayer(side, shooter);
            // Classes 4 and up take a real shot; with no shooter, the corner becomes a clearance.
            if (f.TakeShot(static_cast<uint8_t>(side), shooter, static_cast<uint8_t>(m_Minute), 1)) {
                AddScorerLine(side, m_CurrentPlayer, false);
                GoalFollowUp(side, shooter);
                m_EventCode = matchevent::kCornerGoal + side + t + (Random(10) < 9 ? 2 : 0);
                const CClub* club = SideClub(side);
                m_Commentary = platform::FormatMessageId(
                    matchtext::kCornerScores, {m_Minute, m_CurrentPlayer->GetName(), club ? club->GetName() : ""});
                SetGoalLine();
            } else {
                m_EventCode = matchevent::kCornerSaved + side + t;
                SavedFollowUp(side, shooter);
                m_Commentary = platform::FormatMessageId(line + 4, {});
            }
            break;
        }
    }
    (void)where;
}

// side is the kicking side; the free kick is counted against the other side.
void CMatchPlay::FreeKick(int side) {
    ++m_Counts[kFreeKicks][side ^ 1];
    int cls = ClassOf(m_FreeKickThresholds, Random(100));
    // As at corners, classes 3 and up need a planned shot to take over, or they fall to 2 or 1;
    // with no shooter they fall to 1.
    if (cls >= 3 && UsePlannedEvent(side, cls, 3) < 0) cls = Random(10) < 6 ? 2 : 1;
    CFixture& f = *m_Fixture;
    const int shooter = f.PickShooter(side);
    if (shooter <= 0 && cls >= 3) cls = 1;
    m_CurrentSlot = shooter;
    m_CurrentPlayer = SidePlayer(side, shooter);
    // The class moves the code in steps of 2: class 5 for the away side gives kFreeKick plus 11.
    m_EventCode = matchevent::kFreeKick + side + 2 * cls;
    const auto setZone = [&](int z) {
        if (m_Minute < m_ZoneOfMinute.GetSize()) m_ZoneOfMinute.SetAt(m_Minute, static_cast<uint8_t>(z));
    };
    setZone(Random(4) + 2);
    switch (cls) {
        case 0:
            // Class 0 places the kick in any zone from Random(12), replacing the zone set just
            // above.
            setZone(Random(12));
            Text(matchtext::kFreeKickFirst + 0, side, m_CurrentPlayer);
            break;
        case 1:
        case 2: Text(matchtext::kFreeKickFirst + static_cast<unsigned>(cls), side, m_CurrentPlayer); break;
        case 3:
            Text(matchtext::kFreeKickFirst + 3, side, m_CurrentPlayer);
            OffTargetFollowUp(side, shooter);
            break;
        case 4:
            Text(matchtext::kFreeKickFirst + 4, side, m_CurrentPlayer);
            m_CommentaryKind = 1;
            SavedFollowUp(side, shooter);
            break;
        // Class 5 and above is a goal.
        default:
            f.ScoreFreeKickGoal(side, static_cast<uint8_t>(m_Minute), shooter);
            AddScorerLine(side, m_CurrentPlayer, false);
            GoalFollowUp(side, shooter);
            m_CommentaryKind = 0;
            Text(matchtext::kFreeKickGoalFirst + static_cast<unsigned>(Random(5)), side, m_CurrentPlayer);
            SetGoalLine();
            break;
    }
}

// Returns -1 when there is no taker, so the caller gives a free kick instead. Otherwise it returns
// 0 for a kick heading for a goal, 1 for a save and 2 for a kick off target.
int CMatchPlay::TakePenalty(int side) {
    CFixture& f = *m_Fixture;
    const int taker = f.GetPenaltyTakerSlot(side);
    if (taker < 0) return -1;
    m_CurrentSlot = taker;
    m_CurrentPlayer = SidePlayer(side, taker);
    m_CommentaryKind = 2;
    const CClub* club = SideClub(side);
    const std::string clubName = club ? club->GetName() : "";
    // The kick scores when Random(15) is below 13; a watched human side leaves it pending for the
    // screen and writes no commentary.
    if (Random(15) < 13) {
        const bool human = club && club->IsHumanManaged() && !m_Fast;
        if (human) {
            // The human manager chooses the taker on the screen.
            m_PendingPenaltySide = side;
            m_PendingPenaltyOutcome = 0;
            return 0;
        }
        const int scorer = f.AwardPenalty(side, static_cast<uint8_t>(m_Minute));
        // Returns 0 even when AwardPenalty names no scorer.
        if (scorer >= 0) {
            m_CurrentSlot = scorer;
            m_CurrentPlayer = SidePlayer(side, scorer);
            m_Commentary = platform::FormatMessageId(866, {m_Minute, m_CurrentPlayer->GetName(), clubName});
            AddScorerLine(side, m_CurrentPlayer, false);
            GoalFollowUp(side, scorer);
            SetGoalLine();
        }
        return 0;
    }
    // A miss is a save when Random(4) is below 3, else off target; a watched human side also
    // records it as pending.
    const int outcome = Random(4) < 3 ? 1 : 2;
    m_Commentary = platform::FormatMessageId(outcome == 1 ? matchtext::kPenaltySaved : matchtext::kPenaltyOffTarget,
                                             {m_Minute, m_CurrentPlayer->GetName(), clubName});
    if (club && club->IsHumanManaged() && !m_Fast) {
        m_PendingPenaltySide = side;
        m_PendingPenaltyOutcome = outcome;
    }
    return outcome;
}

// Books a man of the side chosen by GiveCard. A draw of 2 gives the other side a penalty; any
// other draw gives it a free kick, whose event code the booking then adjusts.
void CMatchPlay::BookPlayer(int side) {
    CFixture& f = *m_Fixture;
    const int slot = f.GiveCard(side, 0, static_cast<uint8_t>(m_Minute));
    if (slot < 0) {
        m_EventCode = 0;
        return;
    }
    CFixture::AddPerformance(slot, side, m_Minute);
    ++m_Counts[kBookings][side];
    const CMatchVars& mv = MinuteVars();
    m_CurrentSlot = slot;
    m_CurrentPlayer = SidePlayer(side, slot);
    const std::string text = platform::FormatMessageId(matchtext::kBookingFirst + static_cast<unsigned>(Random(5)),
                                                       {mv.m_Names[2], mv.m_Names[3]});
    // The same draw picks the clip of the booking when no penalty follows.
    const int draw = Random(5);
    if (draw == 2) {
        const int outcome = TakePenalty(side ^ 1);
        if (outcome >= 0) {
            m_EventCode = matchevent::Penalty(matchevent::kPenaltyAfterBooking, side ^ 1, outcome);
            // The penalty's commentary wins; only a kick left pending, with no text yet, shows the
            // booking text.
            if (m_Commentary.empty()) m_Commentary = text;
            return;
        }
    }
    FreeKick(side ^ 1);
    // Adds to the code the free kick set: draws 0 and 1 add one offset, the others the other.
    m_EventCode += draw < 2 ? matchevent::kBookingAdds : matchevent::kBookingAddsOther;
    m_Commentary = text;
}

void CMatchPlay::SendOffPlayer(int side) {
    CFixture& f = *m_Fixture;
    const int slot = f.GiveCard(side, 1, static_cast<uint8_t>(m_Minute));
    if (slot < 0) {
        m_EventCode = 0;
        return;
    }
    CFixture::AddPerformance(slot, side, m_Minute);
    ++m_Counts[kSendingsOff][side];
    // A sending off changes the eleven, so both sides are rerated at the next replan.
    m_Changed = 1;
    const CMatchVars& mv = MinuteVars();
    m_CurrentSlot = slot;
    m_CurrentPlayer = SidePlayer(side, slot);
    const std::string text = platform::FormatMessageId(
        matchtext::kSendingOffFirst + static_cast<unsigned>(Random(5)), {mv.m_Names[2], mv.m_Names[3]});
    const int draw = Random(5);
    if (draw == 2) {
        const int outcome = TakePenalty(side ^ 1);
        if (outcome >= 0) {
            m_EventCode = matchevent::Penalty(matchevent::kPenaltyAfterSendingOff, side ^ 1, outcome);
            if (m_Commentary.empty()) m_Commentary = text;
            return;
        }
    }
    FreeKick(side ^ 1);
    m_EventCode += draw < 2 ? matchevent::kSendingOffAdds : matchevent::kSendingOffAddsOther;
    m_Commentary = text;
}

void CMatchPlay::Injury(int side) {
    CFixture& f = *m_Fixture;
    if (!f.TryInjury(side)) {
        m_EventCode = 0;
        return;
    }
    const int slot = MinuteVars().m_InjuredSlot;
    CPlayer* p = SidePlayer(side, slot);
    const CClub* club = SideClub(side);
    if (!p || !club) {
        m_EventCode = 0;
        return;
    }
    CFixture::AddPerformance(slot, side, m_Minute);
    m_CurrentSlot = slot;
    m_CurrentPlayer = p;
    m_Commentary = platform::FormatMessageId(776, {p->GetName(), club->GetName()});
    // 0 for the keeper's slot or a man in the keeper's position, 1 otherwise; it picks the
    // event-code variant.
    const int outfield = slot == 0 || p->GetPosition() == 0 ? 0 : 1;
    const bool human = club->IsHumanManaged() && !m_Fast;
    const int severity = p->GetInjurySeverity();
    CSubstitutionVars& subs = *GetWorldData()->GetSubstitutionVars();
    // A severity of 100 or more always forces a change; above 40, it does so only for a computer
    // side or in a fast match. The event code is even when the substitute came on and odd when he
    // could not.
    if (severity >= 100 || (severity > 40 && !human)) {
        const int sub = subs.CanSubstitute(side) ? ChooseSubstitute(side, slot) : -1;
        const std::string injuredText = m_Commentary;
        if (sub >= 0 && DoSubstitute(side, slot, sub) == 1) {
            m_EventCode = matchevent::kInjuryReplaced + 4 * side + 2 * outfield;
            // The substitution's commentary follows the injury text.
            m_Commentary = injuredText + " " + m_Commentary;
        } else {
            m_EventCode = matchevent::kInjuryReplaced + 4 * side + 2 * outfield + 1;
            m_Commentary = injuredText + " " + platform::FormatMessageId(913, {club->GetName(), p->GetName()});
        }
        return;
    }
    // A lighter injury leaves a watched human side with substitutions left a pending choice; any
    // other side plays on.
    if (human && subs.CanSubstitute(side))
        m_EventCode = matchevent::kInjuryPending + 4 * side + 2 * outfield;
    else
        m_EventCode = matchevent::kInjuryPlaysOn + 2 * side + outfield;
}

// Each computer side, or every side in a fast match, looks for the first man in slots 0 to 10 who
// is available, injured beyond 30, and passes a Random(20) draw below 5. He is replaced when
// Random(10) is below 3, and the search stops at him either way. From minute 61, with no
// substitution pause running, each side also gets a change of the club's choosing when Random(100)
// is below 35.
void CMatchPlay::CheckInjuredPlayers() {
    for (int side = 0; side < 2; ++side) {
        const CClub* club = SideClub(side);
        if (!club || (club->IsHumanManaged() && !m_Fast)) continue;
        for (int s = 0; s <= 10; ++s) {
            const CPlayer* p = club->GetPlayer(s);
            if (!p || !p->IsAvailable() || p->GetInjurySeverity() <= 30) continue;
            if (Random(20) >= 5) continue;
            if (Random(10) < 3) ComputerSubstitution(side, s);
            break;
        }
    }
    if (m_Minute >= 61 && m_SubstitutionPause == 0) {
        if (Random(100) < 35) ComputerSubstitution(0, 255);
        if (Random(100) < 35) ComputerSubstitution(1, 255);
    }
}

void CMatchPlay::ComputerSubstitution(int side, int slot) {
    const CClub* club = SideClub(side);
    if (!club || (club->IsHumanManaged() && !m_Fast)) return;
    const CSubstitutionVars& subs = *GetWorldData()->GetSubstitutionVars();
    if (!subs.CanSubstitute(side)) return;
    const int n = subs.CountUsed(side);
    // A slot of 12 or more (255 from CheckInjuredPlayers) lets the club pick the man to take off.
    const bool clubChooses = slot >= 12;
    if (clubChooses) slot = club->ChoosePlayerToTakeOff(n);
    if (slot < 0 || slot > 10) return;
    const int sub = ChooseSubstitute(side, slot);
    if (sub < 0) return;
    const CPlayer* in = club->GetPlayer(sub);
    // When the club picked and the substitute plays elsewhere, it picks again among the
    // substitute's position; a failed second pick keeps the first.
    if (clubChooses && in->GetPosition() != club->GetPlayer(slot)->GetPosition()) {
        const int again = club->ChoosePlayerToTakeOffByPosition(n, in->GetPosition());
        if (again >= 0) slot = again;
    }
    const int position = std::clamp(club->GetPlayer(slot)->GetPosition(), 0, 3);
    if (DoSubstitute(side, slot, sub) != 1) return;
    m_EventCode = matchevent::kSubstitution + side + 2 * position;
    // For eight minutes no further change from minute 61 can be drawn.
    m_SubstitutionPause = 8;
}

// Searches the bench, slots 11 to 10 plus the named substitutes (0 to 5). A keeper going off is
// replaced by the first usable keeper. Otherwise, among usable outfield men, it takes a lone
// candidate, then one of the same position, then a midfielder, then, for an injured man, a random
// one; -1 when none fits. A forward going off, with a defender and a midfielder on the bench,
// brings on the midfielder.
int CMatchPlay::ChooseSubstitute(int side, int slot) {
    const CClub* club = SideClub(side);
    if (!club) return -1;
    const CPlayer* out = club->GetPlayer(slot);
    if (!out) return -1;
    const CSubstitutionVars& subs = *GetWorldData()->GetSubstitutionVars();
    const int last = 10 + std::clamp<int>(m_Fixture->m_SubsNamed, 0, 5);
    auto usable = [&](int s) {
        const CPlayer* p = club->GetPlayer(s);
        // Usable means present, available and not marked as taken off, checked by player id.
        return p && p->IsAvailable() && !subs.WasTakenOff(club->GetPlayerId(s));
    };
    if (out->GetPosition() == 0)
        for (int s = 11; s <= last; ++s)
            if (usable(s) && club->GetPlayer(s)->GetPosition() == 0) return s;
    std::vector<int> candidates;
    for (int s = 11; s <= last; ++s)
        if (usable(s) && club->GetPlayer(s)->GetPosition() != 0) candidates.push_back(s);
    if (candidates.empty()) return -1;
    if (candidates.size() == 1) return candidates[0];
    for (int s : candidates)
        if (club->GetPlayer(s)->GetPosition() == out->GetPosition()) return s;
    if (out->GetPosition() != 2)
        for (int s : candidates)
            if (club->GetPlayer(s)->GetPosition() == 2) return s;
    if (out->IsInjured()) {
        const int n = static_cast<int>(candidates.size());
        // min keeps the index below n should the draw equal it.
        return candidates[static_cast<size_t>(std::min(Random(n), n - 1))];
    }
    return -1;
}

// Only computer sides, or every side in a fast match, get kickers now: up to five available
// outfield men of slots 2 to 10 who can play. A watched human side's list stays empty for
// CompleteKickers.
void CMatchPlay::SetUpShootout() {
    m_HomeKickers.RemoveAll();
    m_AwayKickers.RemoveAll();
    for (int side = 0; side < 2; ++side) {
        const CClub* club = SideClub(side);
        if (!club || (club->IsHumanManaged() && !m_Fast)) continue;
        CExtByteArray& list = side == 0 ? m_HomeKickers : m_AwayKickers;
        for (int s = 2; s < kSquadSlots && list.GetSize() < 5; ++s) {
            const CPlayer* p = club->GetPlayer(s);
            if (s <= 10 && p && p->GetPosition() != 0 && p->IsAvailable() && p->CanPlay()) list.Add(static_cast<uint8_t>(s));
        }
    }
}

// Fills a list to five: first with outfield men of slots 2 to 10 not yet listed, then with anyone
// of slots 0 to 10 who can play, then by repeating the list from its start. Kickers 4, 7 and 9
// become 4, 7, 9, 4, 7; an empty list stays empty.
void CMatchPlay::CompleteKickers(int side) {
    CExtByteArray& list = side == 0 ? m_HomeKickers : m_AwayKickers;
    const CClub* club = SideClub(side);
    if (!club) return;
    auto listed = [&](int s) { return list.Find(static_cast<uint8_t>(s)) >= 0; };
    for (int s = 2; s <= 10 && list.GetSize() < 5; ++s) {
        const CPlayer* p = club->GetPlayer(s);
        if (p && p->GetPosition() != 0 && p->IsAvailable() && p->CanPlay() && !listed(s)) list.Add(static_cast<uint8_t>(s));
    }
    for (int s = 0; s <= 10 && list.GetSize() < 5; ++s) {
        const CPlayer* p = club->GetPlayer(s);
        if (p && p->CanPlay() && !listed(s)) list.Add(static_cast<uint8_t>(s));
    }
    // A short list starts again from its first kicker.
    for (int i = 0; list.GetSize() > 0 && list.GetSize() < 5; ++i) list.Add(list.GetAt(i));
}

void CMatchPlay::DecideShootout() {
    CompleteKickers(0);
    CompleteKickers(1);
    const CPlayer* keepers[2] = {SidePlayer(0, 0), SidePlayer(1, 0)};
    // A kick's result is 0 scored, 1 saved, or 2 missed or not taken. The keeper saves when a draw
    // from Random(keeping plus attacking plus 20) is at most his keeping, so keeping 60 against
    // attacking 80 draws from Random(160). A save becomes a miss when Random(10) is 9 or more.
    auto kick = [&](int side, int k) -> uint8_t {
        const CExtByteArray& list = side == 0 ? m_HomeKickers : m_AwayKickers;
        if (k >= list.GetSize()) return 2;
        const CPlayer* kicker = SidePlayer(side, list.GetAt(k));
        if (!kicker) return 2;
        const CPlayer* keeper = keepers[side ^ 1];
        const int kv = keeper ? keeper->GetMatchGoalkeeping() : 0;
        const int roll = Random(kv + kicker->GetMatchAttacking() + 20);
        if (roll <= kv) return Random(10) < 9 ? 1 : 2;
        return 0;
    };
    // Kick k is stored at index 4 minus k. Whole five-kick rounds are replayed until the tallies
    // differ; after 1000 tied rounds, the last one stands.
    for (int round = 0; round < 1000; ++round) {
        m_HomeKicks.SetSizeAndFill(5, 2);
        m_AwayKicks.SetSizeAndFill(5, 2);
        int scored[2] = {0, 0};
        for (int k = 0; k < 5; ++k) {
            const uint8_t h = kick(0, k);
            m_HomeKicks.SetAt(4 - k, h);
            scored[0] += h == 0;
            const uint8_t a = kick(1, k);
            m_AwayKicks.SetAt(4 - k, a);
            scored[1] += a == 0;
        }
        if (scored[0] != scored[1]) return;
    }
}

// Replays the decided kicks in order, home then away, and records each scored kick as an event at
// kShootoutMinute, so the event list decides the winner. Play stops once one side is out of reach:
// home scoring three and away none stops after the sixth kick, since 3 exceeds 0 plus the away
// side's two kicks left. Returns the kicks taken, or 0 when the results are short.
int CMatchPlay::PlayShootoutAtOnce() {
    DecideShootout();
    if (m_HomeKicks.GetSize() < 5 || m_AwayKicks.GetSize() < 5) return 0;
    int scored[2] = {0, 0}, taken[2] = {0, 0}, kicks = 0;
    for (int k = 0; k < 5; ++k) {
        for (int side = 0; side < 2; ++side) {
            const CExtByteArray& out = side == 0 ? m_HomeKicks : m_AwayKicks;
            const CExtByteArray& list = side == 0 ? m_HomeKickers : m_AwayKickers;
            ++taken[side];
            ++kicks;
            if (out.GetAt(4 - k) == 0) {
                ++scored[side];
                const CPlayer* p = k < list.GetSize() ? SidePlayer(side, list.GetAt(k)) : nullptr;
                m_Fixture->m_Events.Add(CMatchEvent::kShootoutMinute, CMatchEvent::kHomeShootoutGoal + side,
                                        p ? p->GetName() : std::string());
            }
            // Stop once one side's tally is out of the other's reach.
            if (scored[0] > scored[1] + (5 - taken[1]) || scored[1] > scored[0] + (5 - taken[0])) return kicks;
        }
    }
    return kicks;
}
