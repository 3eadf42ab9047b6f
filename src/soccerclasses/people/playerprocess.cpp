// A player as time passes: daily and weekly updates, the work after a
// match, the season's end and the regeneration of a retired player.
#include <algorithm>
#include <cassert>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/match/squadtraining.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/peopledeletion.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Codes and string-table ids for training reports. The row is the position, capped at 3, and the
// column is which group changed.
constexpr int kCodeImproved = 42;
constexpr int kCodeDeclined = 43;
constexpr int kCodeDisciplineWarning = 168;
constexpr int kImprovedIds[4][3] = {
    {33325, 33326, 33327}, {33328, 33329, 33330}, {33331, 33332, 33333}, {33372, 33373, 33374}};
constexpr int kDeclinedIds[4][3] = {
    {33375, 33376, 33377}, {33378, 33379, 33380}, {33381, 33382, 33383}, {33384, 33385, 33386}};

// Counts squad slots whose player has at least the given ability; slots with no player found are
// skipped, and with no world the count is 0.
int CountPlayersAtLevel(const CClub& club, uint8_t level) {
    CWorldData* w = GetWorldData();
    int n = 0;
    for (int s = 0; s < kSquadSlots && w; ++s)
        if (const CPlayer* p = w->GetPlayer(club.GetPlayerId(s))) n += p->GetAbility() >= level;
    return n;
}

void Tell(const CClub& club, const std::string& text, const CPlayer& p) {
    SendTextToHuman(club, text);
    CUserDeskScope desk(club);
    UserMessageBoxText(text, kBoxNotice, WorldIndexOf(p), &p.Person());
}

std::array<int, 5> SkillGroup(const CSoccerPlayer& f) {
    return {f.m_Handling, f.m_Tackling, f.m_Passing, f.m_Shooting, f.m_Heading};
}
std::array<int, 5> PhysicalGroup(const CSoccerPlayer& f) {
    return {f.m_Pace, f.m_Flair, f.m_Strength, f.m_Fitness, f.m_Energy};
}
// Returns 1 when only the first group moved in the asked direction, 2 when only the second did, 3
// when both did and 0 when neither did. One field changing is enough.
int Kind(const std::array<int, 5>& a1, const std::array<int, 5>& b1, const std::array<int, 5>& a2,
         const std::array<int, 5>& b2, bool up) {
    auto moved = [up](const std::array<int, 5>& a, const std::array<int, 5>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (up ? b[i] > a[i] : b[i] < a[i]) return true;
        return false;
    };
    const bool first = moved(a1, b1), second = moved(a2, b2);
    return first && second ? 3 : first ? 1 : second ? 2 : 0;
}

}  // namespace

// Order matters: the injury day step runs first, the weekly work runs only when newWeek is set,
// and Rest runs last every day.
void CPlayer::UpdateDay(const CClub& club, bool humanClub, bool newWeek, bool train) {
    if (IsInjured()) InjuryDayStep(&club);
    if (newWeek) {
        if (train) WeeklyTraining(club, humanClub);
        // Weeks at the club count only while the player is not on loan and cap at 32767; weeks
        // listed cap at 255.
        if (!IsOnLoan()) m_Person.SetWeeksAtClub(static_cast<int16_t>(std::min(32767, m_Person.GetWeeksAtClub() + 1)));
        if (m_AskingPrice > 0.0 && m_WeeksListed < 255) ++m_WeeksListed;
    }
    if (!humanClub) {
        // A computer club's listed player comes off the list when Random(20) returns 2.
        if (m_AskingPrice > 0.0 && Random(20) == 2) RemoveFromTransferList();
    } else if (!IsOnLoan() && m_Person.GetAge() >= 32 && Random(100) < 16) {
        const CCountry* country = club.GetCountry();
        const int month = GetWorldData() ? GetWorldData()->GetMonth() : 0;
        // Calendar-year seasons allow months 6 to 10; other countries allow any month from 7. With
        // no world data the month is 0, which never qualifies.
        const bool window = country && country->IsCalendarYearSeason() ? month >= 6 && month <= 10 : month >= 7;
        if (window) AnnounceRetirement(club);
    }
    m_Football.Rest(m_Person.GetAge());
}

void CPlayer::WeeklyTraining(const CClub& club, bool humanClub) {
    if (IsInjured()) {
        // An injured player loses 2 fitness a week but never drops below 30.
        m_Football.m_Fitness = static_cast<uint8_t>(std::clamp(m_Football.m_Fitness - 2, 30, 99));
        return;
    }
    const CSoccerSquadTraining* t = club.GetSquadTraining();
    // With no training setup, general is 20 / 40 = 0.5 and specific is 10 / 40 = 0.25.
    const double general = (t ? t->GetSetting(1) : 20) / 40.0;
    const double specific = (t ? t->GetSetting(2) : 10) / 40.0;
    if (!humanClub) {
        m_Football.Train(m_Person.GetAge(), general, specific);
        return;
    }
    TrainAndReport(club, general, specific);
}

// Apart from the computer clubs' path, which then keeps no frame of its own
// (a man's week at a computer club is most of a season's training).
void CPlayer::TrainAndReport(const CClub& club, double general, double specific) {
    // Both groups are copied before Train so the comparison afterwards can tell what rose and what
    // fell.
    const auto skills = SkillGroup(m_Football), physical = PhysicalGroup(m_Football);
    m_Football.Train(m_Person.GetAge(), general, specific);
    const int up = Kind(skills, SkillGroup(m_Football), physical, PhysicalGroup(m_Football), true);
    const int down = Kind(skills, SkillGroup(m_Football), physical, PhysicalGroup(m_Football), false);
    // An improvement report wins: a decline is reported only when nothing rose. A player at
    // position 3 or above whose skills alone rose gets kImprovedIds[3][0].
    const int pos = std::min(GetPosition(), 3);
    if (up) {
        SendMessageToHuman(club, kCodeImproved, GetName(), platform::LoadString(kImprovedIds[pos][up - 1]), "", WorldIndexOf(*this));
    } else if (down && m_Football.HasDeclined()) {
        // The coach speaks of a decline only when the ability has fallen.
        SendMessageToHuman(club, kCodeDeclined, GetName(), platform::LoadString(kDeclinedIds[pos][down - 1]), "", WorldIndexOf(*this));
    }
}

void CPlayer::AnnounceRetirement(const CClub& club) {
    // Only a player aged 32 or older, in the last year of his contract and not already retiring
    // can announce.
    if (m_Person.GetStatus() == CPerson::kStatusRetiring || m_Person.GetContractYears() != 1 || m_Person.GetAge() < 32)
        return;
    // Example: at 35 the threshold is 70, so a draw above 70 retires him. From age 42 on the
    // threshold is 0 or below.
    if (Random(100) > (42 - m_Person.GetAge()) * 10) {
        m_Person.SetStatus(CPerson::kStatusRetiring);
        if (club.IsHumanManaged()) Tell(club, platform::FormatMessageId(31, {GetName(), club.GetName()}), *this);
    }
}

void CPlayer::UpdateAfterMatch(const CClub& club, uint8_t matchValue) {
    m_Football.Develop(m_Person.GetAge(), matchValue);
    m_Football.AfterMatchCondition(m_MinutesLastMatch);
    // Example: 24 points without a red card give a two-game ban and leave 2 points; with a red
    // card the ban is 3. The status is read here before it is reset below.
    if (m_DisciplinePoints >= 22) {
        Suspend(m_MatchStatus == kMatchSentOff ? 3 : 2, club);
        m_DisciplinePoints = static_cast<uint8_t>(m_DisciplinePoints - 22);
    } else if (m_MatchStatus == kMatchSentOff) {
        Suspend(1, club);
    } else if (m_DisciplinePoints >= 19 && club.IsHumanManaged()) {
        // "He's on N points": his points as Player Discipline shows them,
        // which the player can check, not how the match left him.
        SendMessageToHuman(club, kCodeDisciplineWarning, GetName(),
                           platform::StrPrintf("%d", GetSeasonDisciplinePoints()));
    }
    if (m_Injury >= 0)
        if (CInjury* in = GetInjury()) in->SetSeverity(100);
    m_MatchStatus = 0;
    m_MinutesLastMatch = 0;
}

// Returns true only for a human club's player who had announced retirement. A player under 40 who
// is still under contract is left as he is.
bool CPlayer::EndSeason(const CClub& club) {
    m_Person.EndSeason();
    // Contract years that read as negative when signed are reset to 0.
    if (static_cast<int8_t>(m_Person.GetContractYears()) < 0) m_Person.SetContractYears(0);
    if (m_Person.GetContractYears() > 0 && m_Person.GetAge() < 40) return false;
    CCountry* country = club.GetCountry();
    if (club.IsHumanManaged()) {
        if (m_Person.GetStatus() == CPerson::kStatusRetiring) {
            Tell(club, platform::FormatMessageId(42, {GetName(), club.GetName()}), *this);
            return true;
        }
        if (m_Person.GetContractYears() == 0 && m_Person.GetAge() < 24) {
            if (country) SetTransferPrice(-1, *country);
        } else if (m_Person.GetContractYears() == 0) {
            m_AskingPrice = -1.0;
            SendTextToHuman(club, platform::FormatMessageId(342, {GetName()}));
        }
        return false;
    }
    // A computer club renews, lets go or replaces him.
    const int age = m_Person.GetAge();
    // These are two separate draws: past 32 a draw of 3 or more marks retirement, and past 36 a
    // draw of 7 or more does as well.
    if (age > 32 && Random(10) >= 3) m_Person.SetStatus(CPerson::kStatusRetiring);
    if (age > 36 && Random(10) >= 7) m_Person.SetStatus(CPerson::kStatusRetiring);
    if (age < 40 && m_Person.GetStatus() != CPerson::kStatusRetiring) {
        if (Random(50) != 2) {
            // Renewal lengths: 1 year from age 37, Random(4) + 2 years from 31, and Random(5) + 2
            // years below that.
            const int years = age >= 37 ? 1 : age >= 31 ? Random(4) + 2 : Random(5) + 2;
            m_Person.SetContractYears(static_cast<uint8_t>(years));
        } else {
            m_AskingPrice = -1.0;
            if (m_Person.GetContractYears() == 0 && age < 24 && country) SetTransferPrice(-1, *country);
        }
        return false;
    }
    // Reached by a retiring player or one aged 40 or more. The same object becomes a new young
    // player instead of being removed.
    Regenerate(club, GetPosition());
    return false;
}

bool CPlayer::RetiresWithoutClub() const {
    const int age = GetAge();
    // A player aged 36 or more always retires; one aged 32 to 35 retires when Random(10) < 3.
    return age >= 36 || (age >= 32 && Random(10) < 3);
}

bool CPlayer::EndSeasonWithoutClub() {
    // The status is read before EndSeason runs, so the result depends on the status as the season
    // left it.
    const bool announced = m_Person.GetStatus() == CPerson::kStatusRetiring;
    m_Person.EndSeason();
    m_Person.SetContractYears(0);
    return announced || RetiresWithoutClub();
}

void CPlayer::Regenerate(const CClub& club, int position) {
    // Whatever pointed at the old player must not point at the new one.
    ForgetPlayerIndex(WorldIndexOf(*this));
    DropInjury();
    MakeBlank();
    const CPopularity* row = club.GetPopularity();
    const int k = club.GetDivisionStrengthIndex();
    // Quality is 40 when there is no popularity row. If the squad already has at least the
    // regeneration count at band A level, a random ability is drawn; otherwise the upper bound is
    // used.
    int quality = 40;
    if (row) {
        quality = CountPlayersAtLevel(club, row->GetBandA(k)) >= row->GetRegenerationByte(k) ? row->GetRandomAbility(k)
                                                                                             : row->GetAbilityUpperBound(k);
    }
    const int age = 18 + Random(2);
    m_Football.Generate(age, static_cast<uint8_t>(std::clamp(position, 0, 3)),
                        static_cast<uint8_t>(std::clamp(quality, 10, 99)));
    const CCountry* country = club.GetCountry();
    const double wage = m_Football.GetWageDemand(age, MoneyScaleOf(country));
    if (country) m_Person.InitRandomAdult(wage, *country);
    // SetAge runs after InitRandomAdult, so this draw is the age that is kept.
    m_Person.SetAge(static_cast<uint8_t>(18 + Random(2)));
}

void CPlayer::StartNewSeason() {
    // Last season's figures are saved before the zeroing below.
    m_LastSeasonAppearances = m_SeasonAppearances;
    m_LastSeasonGoals = m_SeasonGoals;
    m_SeasonAppearances = m_SeasonClubAppearances = m_SeasonStarts = m_SeasonFriendlies = 0;
    m_SeasonGoals = m_SeasonClubGoals = m_SeasonKindGoals = 0;
    m_Kind0Tally = m_KindsTally = 0;
    m_DisciplinePoints = 0;
    m_SeasonMotm = m_SeasonBookings = m_SeasonSendingsOff = m_SeasonSuspensions = 0;
    m_Football.RerollCondition();
}

bool CPlayer::LateCareerRetirementDraw() const {
    if (m_Person.GetAge() < 33) return false;
    // The position, capped at 3, picks the table entry, and a draw of 1 means the player retires.
    static constexpr int kN[4] = {10, 2, 2, 4};
    return Random(kN[std::min(GetPosition(), 3)]) == 1;
}
