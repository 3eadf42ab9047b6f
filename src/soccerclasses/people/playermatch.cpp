// What a match needs to know about a player and what it leaves on him:
// availability, effective skills, discipline and the counters; and his side
// of injuries.
#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Message codes for SendMessageToHuman and WithdrawMessageFromHuman. InjuryDayStep sends
// kCodeRecovered and ForgetRecoveryToday withdraws it, so both must use this one value.
constexpr int kCodeBooked = 155;
constexpr int kCodeSentOff = 157;
constexpr int kCodeServed = 162;
constexpr int kCodeInjured = 60;
constexpr int kCodeRecovered = 61;

// Supplies the physio figure to MakeFootballInjury. A club with no head physio counts as ability
// 0.
int PhysioAbility(const CClub& club) {
    const CEmployee* physio = club.Staff().FindKind(CBasicEmployee::kHeadPhysio);
    return physio ? physio->m_Ability : 0;
}

// Saturating increment: a counter already at its type's maximum stays there, so a uint8_t tally
// stops at 255 instead of wrapping to 0. Every match counter in this file goes through it.
template <class T>
void PlayerMatchInc(T& counter) {
    if (counter < std::numeric_limits<T>::max()) ++counter;
}

}  // namespace

// m_Injury is an index into the world's injury list and is negative when the player has none. With
// no world data the player has no injury either.
CInjury* CPlayer::GetInjury() const {
    CWorldData* w = GetWorldData();
    return w && m_Injury >= 0 ? w->GetInjuryList().GetAt(m_Injury) : nullptr;
}

uint8_t CPlayer::GetInjurySeverity() const {
    const CInjury* in = GetInjury();
    return in ? in->GetSeverity() : 0;
}

// Checks an injury first, then a pending ban, then a sending-off in the current match, and traces
// only the first reason that applies.
bool CPlayer::IsAvailable() const {
    if (IsInjured()) {
        platform::Trace("Player Not Willing to transfer :- INJURED\n");
        return false;
    }
    if (m_Suspension > 0) {
        platform::Trace("Player Not Willing to transfer :- SUSPENDED\n");
        return false;
    }
    if (m_MatchStatus == kMatchSentOff) {
        platform::Trace("Player Not Willing to transfer :- SENDINGOFFPOINTS last Match\n");
        return false;
    }
    return true;
}

// Unlike IsAvailable, a pending suspension does not stop CanPlay; only an injury or a sending-off
// in this match does.
bool CPlayer::CanPlay() const { return !IsInjured() && m_MatchStatus != kMatchSentOff; }

bool CPlayer::IsOnPitch() const { return m_MatchStatus == 0 && !IsInjured(); }

namespace {

// One rule for every effective skill, worked in a wide type so that a
// strong player's figure cannot wrap before the clamp. The player's part of
// it is read once, however many of his skills are asked for; each figure
// is still worked in the same steps.
class EffectiveScale {
public:
    // Morale above 90 counts as elated, below 25 as low, and energy below 70 as tired. These flags
    // and the form factor are fixed here for every later Of call.
    explicit EffectiveScale(const CPlayer& p)
        : form_(p.m_Football.GetFormFactor()),
          elated_(p.m_Person.GetMorale() > 90),
          low_(p.m_Person.GetMorale() < 25),
          tired_(p.m_Football.m_Energy < 70) {
        // One look at the injury list, not one for the injury and one more
        // for its severity.
        if (const CInjury* in = p.GetInjury()) {
            injured_ = true;
            // Severity becomes a multiplier: severity 40 gives (100 - 40) / 100 = 0.6, and any
            // severity of 100 or more gives 0.
            injury_ = (100 - std::min<int>(in->GetSeverity(), 100)) / 100.0;
        }
        plain_ = !injured_ && !elated_ && !low_ && !tired_;
    }

    // Worked example: base 80, form 1.0, morale 95 and energy 60 give 80 × 1.05 × 0.9 = 75.6,
    // which rounds to 76. The factors apply in a fixed order, so every skill of one player is
    // scaled the same way.
    int Of(int base) const {
        double v = base * form_;
        // Most men on most days: fit, rested, neither elated nor low.
        if (plain_) return Rounded(v);
        if (injured_) {
            // A fully severe injury returns 0 at once and skips Rounded, so the result falls below
            // the floor of 10 that every other path keeps.
            if (injury_ == 0.0) return 0;
            v *= injury_;
        }
        if (elated_) v *= 1.05;
        if (low_) v *= 0.98;
        if (tired_) v *= 0.9;
        return Rounded(v);
    }

private:
    // Adding 0.5 and then truncating rounds half up for the non-negative values reached here. The
    // clamp keeps results in 10 to 99, so a base of 5 still rates 10.
    static int Rounded(double v) { return std::clamp(static_cast<int>(v + 0.5), 10, 99); }

    double form_;
    double injury_ = 1.0;
    bool injured_ = false;
    bool elated_, low_, tired_;
    bool plain_;
};

// Builds a fresh scale on each call, so each single-skill getter rereads form, morale, energy and
// the injury list. GetMatchFigures shares one scale across all five figures.
int Effective(const CPlayer& p, int base) { return EffectiveScale(p).Of(base); }

}  // namespace

int CPlayer::GetMatchAbility() const { return Effective(*this, m_Football.GetAbility()); }
int CPlayer::GetMatchGoalkeeping() const { return Effective(*this, m_Football.m_Handling); }
int CPlayer::GetMatchDefending() const { return Effective(*this, m_Football.m_Tackling); }
int CPlayer::GetMatchMidfield() const { return Effective(*this, m_Football.m_Passing); }
int CPlayer::GetMatchSkill68() const { return Effective(*this, m_Football.m_Heading); }
int CPlayer::GetMatchAttacking() const { return Effective(*this, m_Football.m_Shooting); }

// Gives the same figures as the five single getters, in the order ability, tackling, passing,
// heading, shooting, with one injury lookup instead of five.
CPlayer::MatchFigures CPlayer::GetMatchFigures() const {
    const EffectiveScale scale(*this);
    const CSoccerPlayer& f = m_Football;
    return {scale.Of(f.GetAbility()), scale.Of(f.m_Tackling), scale.Of(f.m_Passing), scale.Of(f.m_Heading),
            scale.Of(f.m_Shooting)};
}

// Each booking adds 3 discipline points, capped at 255. UpdateAfterMatch turns 22 or more points
// into a ban.
void CPlayer::Book(const CClub& club) {
    PlayerMatchInc(m_SeasonBookings);
    PlayerMatchInc(m_ClubBookings);
    PlayerMatchInc(m_CareerBookings);
    m_DisciplinePoints = static_cast<uint8_t>(std::min(255, m_DisciplinePoints + 3));
    m_MatchStatus = kMatchBooked;
    // Only a human manager reads it: a computer club's man goes unnamed.
    if (club.IsHumanManaged()) SendMessageToHuman(club, kCodeBooked, GetName());
}

// A sending-off adds 6 points, twice a booking. It also sets the match status that CanPlay,
// IsAvailable and UpdateAfterMatch read.
void CPlayer::SendOff(const CClub& club) {
    PlayerMatchInc(m_SeasonSendingsOff);
    PlayerMatchInc(m_ClubSendingsOff);
    PlayerMatchInc(m_CareerSendingsOff);
    m_DisciplinePoints = static_cast<uint8_t>(std::min(255, m_DisciplinePoints + 6));
    m_MatchStatus = kMatchSentOff;
    if (club.IsHumanManaged()) SendMessageToHuman(club, kCodeSentOff, GetName());
}

// n is added a second time when the season's suspensions minus sendings-off is neither 0 nor 1.
// Example: a first points ban with no red card gives 1 - 0 = 1, so n stands. A second such ban
// gives 2 - 0 = 2, so a ban of 2 adds 4 to any games still owed. The total caps at 255.
void CPlayer::Suspend(int n, const CClub& club) {
    int total = m_Suspension + n;
    PlayerMatchInc(m_SeasonSuspensions);
    const int repeats = m_SeasonSuspensions - m_SeasonSendingsOff;
    if (repeats != 0 && repeats != 1) total += n;
    m_Suspension = static_cast<uint8_t>(std::min(255, total));
    // Formatted once and shared by the inbox, the message box and the country news, so all three
    // show the final capped length.
    const std::string text = platform::FormatMessageId(44, {GetName(), static_cast<int>(m_Suspension), club.GetName()});
    if (club.IsHumanManaged()) {
        SendTextToHuman(club, text);
        CUserDeskScope desk(club);
        UserMessageBoxText(text, kBoxNotice, WorldIndexOf(*this), &Person());
    }
    // Country news and the newspaper hear of the ban whatever kind of manager the club has, unlike
    // the human-only messages above.
    PostCountryNews(club, text);
    TellNewspaperSuspension(club, WorldIndexOf(*this));
}

// Runs weekly. A player with no ban is untouched, and the messages go out only in the week the
// count reaches 0.
void CPlayer::WeeklySuspensionStep(const CClub& club) {
    if (m_Suspension == 0) return;
    if (--m_Suspension > 0) return;
    // The assistant's words name the man; the news has the whole sentence.
    SendMessageToHuman(club, kCodeServed, GetName());
    PostCountryNews(club, platform::FormatMessageId(43, {GetName(), club.GetName()}));
}

void CPlayer::RecordFirstElevenAppearance() {
    RecordAppearance();
    PlayerMatchInc(m_SeasonStarts);
}

// League starts and friendlies count toward the career tally, and toward the club tally only when
// the player is not on loan.
void CPlayer::RecordLeagueStart() {
    PlayerMatchInc(m_SeasonStarts);
    PlayerMatchInc(m_CareerAppearances);
    if (!IsOnLoan()) PlayerMatchInc(m_ClubLeagueAndFriendlyGames);
}

void CPlayer::RecordFriendly() {
    PlayerMatchInc(m_SeasonFriendlies);
    PlayerMatchInc(m_CareerAppearances);
    if (!IsOnLoan()) PlayerMatchInc(m_ClubLeagueAndFriendlyGames);
}

// Resets the missed run and the match status. The goal drought still grows here; only RecordGoal
// or RecordKeeperAppearance clears it.
void CPlayer::RecordAppearance() {
    PlayerMatchInc(m_CareerAppearances);
    PlayerMatchInc(m_SeasonAppearances);
    PlayerMatchInc(m_AppearanceRun);
    PlayerMatchInc(m_GoalDrought);
    if (!IsOnLoan()) {
        PlayerMatchInc(m_ClubAppearances);
        PlayerMatchInc(m_SeasonClubAppearances);
    }
    m_MissedRun = 0;
    m_MatchStatus = 0;
}

// Missing a match breaks both the scoring run and the appearance run.
void CPlayer::RecordNonAppearance() {
    PlayerMatchInc(m_GoalDrought);
    PlayerMatchInc(m_MissedRun);
    m_ScoringRun = 0;
    m_AppearanceRun = 0;
    m_MatchStatus = 0;
}

// Kind 7 records nothing. Kinds 1 to 6 also add to m_SeasonKindGoals, while kind 0 adds only to
// the general tallies.
void CPlayer::RecordGoal(int kind) {
    assert(kind >= 0 && kind <= 7);
    if (kind == 7 || kind < 0 || kind > 7) return;
    if (kind >= 1 && kind <= 6) PlayerMatchInc(m_SeasonKindGoals);
    PlayerMatchInc(m_CareerGoals);
    PlayerMatchInc(m_SeasonGoals);
    PlayerMatchInc(m_ScoringRun);
    m_GoalDrought = 0;
    if (!IsOnLoan()) {
        PlayerMatchInc(m_SeasonClubGoals);
        PlayerMatchInc(m_ClubGoals);
    }
}

// Counts only a player whose position is goalkeeper; for anyone else the call does nothing.
void CPlayer::RecordKeeperAppearance() {
    if (GetPosition() != CSoccerPlayer::kGoalkeeper) return;
    PlayerMatchInc(m_CareerGoals);
    PlayerMatchInc(m_ClubGoals);
    PlayerMatchInc(m_SeasonGoals);
    PlayerMatchInc(m_SeasonClubGoals);
    PlayerMatchInc(m_ScoringRun);
    m_GoalDrought = 0;
}

// Kind 7 adds to neither tally.
void CPlayer::RecordKindTally(int kind) {
    assert(kind >= 0 && kind <= 7);
    if (kind == 0) PlayerMatchInc(m_Kind0Tally);
    if (kind >= 1 && kind <= 6) PlayerMatchInc(m_KindsTally);
}

void CPlayer::RecordManOfTheMatch() {
    PlayerMatchInc(m_SeasonMotm);
    PlayerMatchInc(m_ClubMotm);
    PlayerMatchInc(m_CareerMotm);
}

// The inbox holds the step's messages: a man out again in the step he
// recovered is not "match fit" when his manager reads it.
void CPlayer::ForgetRecoveryToday(const CClub& club) const {
    // Withdraws by the player's world index, the same index InjuryDayStep passes when it sends the
    // recovery message.
    if (club.IsHumanManaged()) WithdrawMessageFromHuman(club, kCodeRecovered, WorldIndexOf(*this));
}

// Returns null only when there is no world data, and then leaves m_Injury untouched. Otherwise
// m_Injury names the fresh record.
CInjury* CPlayer::NewInjury() {
    CWorldData* w = GetWorldData();
    if (!w) return nullptr;
    // A knock he carries gives way to the new injury: one record a man.
    if (m_Injury >= 0) w->GetInjuryList().Remove(m_Injury);
    m_Injury = w->GetInjuryList().NewInjury();
    return w->GetInjuryList().GetAt(m_Injury);
}

// Leaves m_Injury at -1 whether or not a record existed, so a second call changes nothing.
void CPlayer::DropInjury() {
    CWorldData* w = GetWorldData();
    if (w && m_Injury >= 0) w->GetInjuryList().Remove(m_Injury);
    m_Injury = -1;
}

// Returns false and changes nothing when the player is already injured or there is no world. The
// recovery notice is withdrawn before the new injury, so it does not stand next to the injury
// report.
bool CPlayer::Injure(const CClub& club, int group) {
    if (IsInjured()) return false;
    CInjury* taken = NewInjury();
    if (!taken) return false;
    ForgetRecoveryToday(club);
    CInjury& in = *taken;
    in.MakeFootballInjury(group, PhysioAbility(club));
    m_Person.LowerMorale(20);
    // The newspaper gets half of m_TimeLeft, the same as in StartAbsence.
    TellNewspaperInjury(club, WorldIndexOf(*this), in.m_TimeLeft / 2);
    // The message's texts are made only for a human's man.
    if (club.IsHumanManaged())
        SendMessageToHuman(club, kCodeInjured, GetName(), platform::StrPrintf("%d", in.GetWeeksEstimate()),
                           in.GetText(false));
    return true;
}

bool CPlayer::InjureInTraining(const CClub& club, int group) {
    if (!Injure(club, group)) return false;
    // Injure has just succeeded, so GetInjury is non-null here.
    const CInjury& in = *GetInjury();
    // The texts without an article take the name with its own.
    const bool a = in.GetArticle() == "a";
    const int weeks = in.GetWeeksEstimate();
    // Two cases pick the message: an estimate of one week or less versus more, and whether the
    // article is "a". For example, three weeks with article "a" picks 315.
    const unsigned id = weeks <= 1 ? (a ? 313 : 312) : (a ? 315 : 314);
    const std::string name = a ? in.GetText(false) : in.GetNameWithArticle();
    SendTextToHuman(club, platform::FormatMessageId(id, {GetName(), weeks, name, club.GetName()}));
    return true;
}

// Works like Injure, except the absence record picks its own message id and sets the flag that
// decides whether the newspaper hears of it.
bool CPlayer::StartAbsence(const CClub& club) {
    if (IsInjured()) return false;
    CInjury* taken = NewInjury();
    if (!taken) return false;
    ForgetRecoveryToday(club);
    CInjury& in = *taken;
    bool newspaper = false;
    const uint32_t message = in.MakeAbsence(&newspaper);
    m_Person.LowerMorale(20);
    if (newspaper) TellNewspaperInjury(club, WorldIndexOf(*this), in.m_TimeLeft / 2);
    SendTextToHuman(club, platform::FormatMessageId(message, {GetName(), club.GetName(), static_cast<int>(in.GetWeeksEstimate())}));
    return true;
}

// Returns 0 both when there is no record and when the record is not IsOut.
uint8_t CPlayer::GetInjuryTimeEstimate() const {
    const CInjury* in = GetInjury();
    return in && in->IsOut() ? in->GetWeeksEstimate() : 0;
}

// Morale rises by 20, matching the 20 lost in Injure and StartAbsence.
void CPlayer::HealNow() {
    if (!IsInjured()) return;
    DropInjury();
    m_Person.RaiseMorale(20);
}

void CPlayer::SetInjurySeverity(uint8_t severity) {
    if (CInjury* in = GetInjury()) in->SetSeverity(severity);
}

// Returns an empty string when there is no record, when the record is not IsOut, or when it
// carries a negative surgery message id.
std::string CPlayer::GetSurgeryText(const CClub& club) const {
    const CInjury* in = GetInjury();
    if (!in || !in->IsOut() || in->m_SurgeryMessage < 0) return {};
    return platform::FormatMessageId(static_cast<uint32_t>(in->m_SurgeryMessage), {GetName(), club.GetName()});
}

// club may be null; the injury still advances a day but no message is sent. The record is dropped
// once m_TimeLeft is 0, even if it was not IsOut this step.
void CPlayer::InjuryDayStep(const CClub* club) {
    CInjury* in = GetInjury();
    if (in && in->IsOut()) {
        const CInjury::DayNews news = in->DayStep();
        const bool told = club && club->IsHumanManaged();
        if (news.surgeryTextId >= 0 && told) {
            const std::string text =
                platform::FormatMessageId(static_cast<uint32_t>(news.surgeryTextId), {GetName(), club->GetName()});
            SendTextToHuman(*club, text);
            CUserDeskScope desk(*club);
            UserMessageBoxText(text, kBoxNotice, WorldIndexOf(*this), &Person());
        }
        if (news.recoveryTextId >= 0 && told) {
            const std::string text =
                platform::FormatMessageId(static_cast<uint32_t>(news.recoveryTextId), {GetName(), club->GetName()});
            {
                CUserDeskScope desk(*club);
                UserMessageBoxText(text, kBoxNotice, WorldIndexOf(*this), &Person());
            }
            if (news.footballInjury)
                SendMessageToHuman(*club, kCodeRecovered, GetName(), in->GetText(false), "", WorldIndexOf(*this));
            SendTextToHuman(*club, text);
        }
    }
    if (in && in->m_TimeLeft == 0) {
        DropInjury();
        m_Person.RaiseMorale(20);
    }
}

// Returns -1 both for the world's kNoPlayer and when there is no world data.
int WorldIndexOf(const CPlayer& player) {
    CWorldData* w = GetWorldData();
    const int i = w ? w->FindPlayerIndex(&player) : CPlayer::kNoPlayer;
    return i == CPlayer::kNoPlayer ? -1 : i;
}
