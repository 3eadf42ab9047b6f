// The day step: the world moves from one match day to the next in nine
// phases, each shown as a progress line.
#include "platform/random.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr int kDayPhases = 9;
constexpr int kProgressPageScreen = 114;
constexpr unsigned kEndOfGameText = 32871;

// The current user's club's match on the day; false without one.
bool CurrentUserMatch(CWorldData& w, int day, CFixtureInfo& info) {
    const CManager* m = w.GetCurrentManager();
    return m && m->FindMatchOn(day, info);
}

}  // namespace

void CWorldData::StepDayProgress(int k) {
    UserPort& port = GetUserPort();
    if (port.GetCurrentScreenId() == kProgressPageScreen) {
        // The clock moves mid-day, and the status bar with it: the page
        // names the same date.
        port.SetProgressText(GetDateText());
        port.StepProgress();
    } else
        ShowProgress(kDayPhases, GetDateText(), k, 1);
}

void CWorldData::ShowProgressPhase3() { ShowProgress(kDayPhases, GetDateText(), 3, 1); }
void CWorldData::ShowProgressPhase5() { ShowProgress(kDayPhases, GetDateText(), 5, 1); }

int CWorldData::ProcessDay(int withScreen, int handToView) {
    int stop = 0;
    const int seasonBefore = GetSeason();
    // Phase 1: the countries' season starts and their referees.
    ShowProgress(kDayPhases, GetDateText(), 0, 1);
    // The last step's pages have had the ties its season ends closed.
    ForgetClosedSeasons();
    m_Countries->StartDay();

    // Phase 2: the users' daily check, the federation cups' start check, the
    // clubs' midweek, then the federation cups', shields' and play-offs' ties.
    StepDayProgress(1);
    if (m_Users->DailyStep()) stop = 1;
    StartFederationCupSeason();
    if (!IsSaturday()) m_Clubs->StartMidweek();
    platform::SeedRandomFromTime();
    PlayKnockOutCompetitionsToday(withScreen);

    // Phase 3: the countries' cup ties.
    StepDayProgress(2);
    m_Countries->PlayCupDay(withScreen);

    // Phase 4: the divisions' league matches, then the friendlies.
    StepDayProgress(3);
    m_Divisions->PlayTodaysMatches(withScreen);
    m_Friendlies->PlayTodaysFriendlies(withScreen);

    // Phase 5: the human managers' matches, the draws, the clock.
    bool humanMatch = false;
    CMatchTime matchDate;
    CFixtureInfo match;
    const CDivision* matchDivision = nullptr;
    if (withScreen == 1) {
        ShowProgress(kDayPhases, GetDateText(), 4, 1);
    } else {
        StepDayProgress(4);
        if (handToView == 1) {
            for (int i = 0; i < CUserList::kSlots; ++i) {
                if (!SetCurrentUser(i)) continue;
                CFixtureInfo info;
                if (CurrentUserMatch(*this, GetMatchDay(), info)) {
                    matchDate = m_Clock;
                    match = info;
                    humanMatch = true;
                    const CClub* club = GetCurrentClub();
                    matchDivision = club ? club->GetDivision() : nullptr;
                }
            }
            ResetCurrentUser();
        }
    }
    // The draws, before the clock moves: cups, then play-offs, federation
    // cups and shields.
    m_Countries->DrawCups();
    DrawKnockOutCompetitions();
    m_Clock.NextMatchDay();

    // Phase 6: every real club's day.
    StepDayProgress(5);
    // The boxes of the day's second half stand over the status bar: it names
    // the new date with the processing page.
    GetUserPort().UpdateStatusBar();
    m_Clubs->ProcessDay();

    // Phase 7: the managers of the month.
    StepDayProgress(6);
    m_Divisions->AwardManagersOfTheMonth(IsLastMatchDayOfMonth());

    // Phase 8: the week's or midweek's work, the advisors, the season's end.
    StepDayProgress(7);
    if (IsSaturday()) {
        m_Countries->ProcessWeek(1);
        m_Users->WeeklyStep();
        m_Managers->WeeklyStepAll();
    } else {
        m_Countries->ProcessMidweek();
    }
    m_Users->UpdateAdvisors();
    if (m_Countries->EndOfSeasonAll()) RefreshTree();

    // Phase 9: the federation cups' closing work of the day.
    StepDayProgress(8);
    CloseFederationCupDay();
    // Told at the end of the step that reaches his league's last day, while
    // the final tables stand: the next step closes the season.
    if (m_Users->SeasonEndNotices()) stop = 1;

    UserPort& port = GetUserPort();
    if (withScreen == 0 && handToView == 1) {
        if (!humanMatch) {
            port.SendViewCommand(kCommandNewspaper);
        } else if (IsHumanMatchDay(matchDate)) {
            port.SendViewCommand(kCommandMultiPlayerResults);
        } else {
            // The match's own competition: on a day only one human manager's
            // club played, the desk may be another manager's, of another
            // division or with no match at all.
            GetCurrentManager();
            const void* competition = match.cup ? static_cast<const void*>(match.cup) : matchDivision;
            port.OpenMatchDayScreen("", matchDate, competition, matchDivision);
        }
    }

    if (!GetCurrentManager()) stop = 1;
    NoteHumanMatchToday();
    port.UpdateStatusBar();

    // The game ends once, on the step that starts its last season.
    if (GetSeason() == kLastSeason && seasonBefore < kLastSeason) {
        UserMessageBoxEx(kEndOfGameText, kBoxNotice, 0, "", "", "", kNoPicture, kOneHelpEntry, kNoTrophy,
                         kDivisionTrophy);
        m_Users->EndGame();
        return 1;
    }
    return stop;
}

void CWorldData::NoteHumanMatchToday() {
    // Not only the desk's: a day another manager's club plays must go to the
    // match-day screen, not be run on as a day without a human match.
    CFixtureInfo match;
    g_bHumanMatchToday = m_Users->IsHumanMatchDay(m_Clock, match) ? 1 : 0;
}

void CWorldData::Continue() {
    UserPort& port = GetUserPort();
    do {
        g_bNewspaperRefresh = 1;
        // The inbox holds what happened since the user last moved on.
        for (int i = 0; i < CUserList::kSlots; ++i)
            if (m_Users->GetAt(i)->HasManager()) m_Users->GetAt(i)->ClearMessages();
        if (!GetCurrentUser() || !GetCurrentUser()->HasManager()) SelectFirstHumanUser();
        if (ProcessDay(0, 0) == 1) break;
        CFixtureInfo match;
        if (m_Users->IsHumanMatchDay(m_Clock, match)) break;
    } while (GetCurrentUser() && GetCurrentUser()->IsEmployed());
    port.SetTreeMode(0);
    port.SendViewCommand(kCommandNewspaper);
}
