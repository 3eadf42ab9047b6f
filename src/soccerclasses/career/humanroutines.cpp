// The human managers' share of the day step: the checks before a match
// day, the daily notices and the per-user loops of the user list.
#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// String ids of the three notices shown below: too few fit players, the pre-season hint and the
// season-over box.
constexpr unsigned kTooFewFitText = 959;
constexpr unsigned kPreSeasonText = 864;
constexpr unsigned kSeasonOverText = 32896;
// The pre-season hint is shown only when CountFreeFriendlySlots returns exactly this number.
constexpr int kRoutineFriendlySlots = 4;

}  // namespace

// Returns true, letting the day go on, when there is nothing to check: no manager, no world, no
// job, no match on today's match day or no club. Otherwise a shortfall of available players stops
// it with a notice, and the club's own check decides the rest.
bool CHumanManager::CheckTeamReady() {
    const CManager* m = GetManager();
    CWorldData* w = GetWorldData();
    CFixtureInfo match;
    if (!m || !w || !m->IsEmployed() || !m->FindMatchOn(w->GetMatchDay(), match)) return true;
    CClub* club = m->GetClub();
    if (!club) return true;
    // Eleven starters plus the fixture's substitutes must be available, e.g. 5 substitutes need 16
    // players, and 15 available gives the notice and false.
    if (club->CountAvailablePlayers() < 11 + match.substitutes) {
        UserMessageBox(kTooFewFitText, kBoxNotice, -1);
        return false;
    }
    // The club names its own complaint about the team sheet.
    return club->ValidateHumanSelection(match.substitutes);
}

// Tries each slot that can be made current and reports whether any employed user has a match on
// the date's match day. The loop does not stop at the first find, so fixture ends as the last such
// slot's match and is left untouched when none is found.
bool CUserList::IsHumanMatchDay(const CMatchTime& date, CFixtureInfo& fixture) {
    CWorldData* world = GetWorldData();
    const int32_t previous = world->GetCurrentUserIndex();
    bool any = false;
    for (int i = 0; i < kSlots; ++i) {
        if (!world->SetCurrentUser(i)) continue;
        const CHumanManager& user = *m_Slots[size_t(i)];
        const CManager* m = user.IsEmployed() ? user.GetManager() : nullptr;
        CFixtureInfo found;
        if (m && m->FindMatchOn(date.GetMatchDay(), found)) {
            fixture = found;
            any = true;
        }
    }
    world->RestoreCurrentUser(previous);
    return any;
}

// Acts on the game's opening day (season 0 on the country's season start day) or two match days
// before the division's friendly day. The box appears at most once a season and only with
// kRoutineFriendlySlots free; showing it also clears the marked players. Any deferred message is
// posted on either day, hint or not. Returns whether the box was shown.
bool CHumanManager::PreSeasonHint() {
    CWorldData* w = GetWorldData();
    CClub* club = IsEmployed() ? GetClub() : nullptr;
    if (!w || !club) return false;
    const CCountry* country = club->GetCountry();
    const CDivision* division = club->GetDivision();
    const bool gameStart = country && w->GetSeason() == 0 && country->GetSeasonStartDay() == w->GetMatchDay();
    const bool friendliesNear = division && division->CountMatchDaysToFriendlyDay() == 2;
    if (!gameStart && !friendliesNear) return false;
    bool shown = false;
    // The game's first season has both days, a day apart: once a season.
    const int32_t season = w->GetSeason() + 1;
    // The season is kept one higher: season 3 is recorded as 4, and a second trigger day that
    // season finds the same value and skips the box.
    if (club->CountFreeFriendlySlots() == kRoutineFriendlySlots && m_HintSeason != season) {
        m_MarkedPlayers.clear();
        UserMessageBoxText(platform::FormatMessageId(kPreSeasonText, {GetManagerName()}), kBoxNotice, -1);
        m_HintSeason = season;
        shown = true;
    }
    // Posted once: left standing it would come back at every later hint
    // until he changed clubs.
    if (m_Deferred.code != 0) {
        AddMessage(m_Deferred.code, m_Deferred.text1, m_Deferred.text2, m_Deferred.text3, m_Deferred.id);
        ClearDeferredMessage();
    }
    return shown;
}

// Shows the season-over box only on the day the club's division marks kLeagueEnd in its calendar;
// returns false without a world, club or division.
bool CHumanManager::SeasonEndNotice() {
    CWorldData* w = GetWorldData();
    // Out of work, he has no club to act for in the close season.
    const CClub* club = IsEmployed() ? GetClub() : nullptr;
    const CDivision* division = club ? club->GetDivision() : nullptr;
    if (!w || !division || division->GetCalendarSlot(w->GetMatchDay()) != CDivision::kLeagueEnd) return false;
    UserMessageBoxText(platform::FormatMessageId(kSeasonOverText, {GetManagerName()}), kBoxNotice, -1);
    return true;
}

// Calls the given notice for each slot that has a manager, with that slot made current first, and
// returns whether any call showed something.
bool CUserList::EachUserAtHisDesk(bool (CHumanManager::*notice)()) {
    CWorldData* world = GetWorldData();
    const int32_t previous = world->GetCurrentUserIndex();
    bool shown = false;
    for (int i = 0; i < kSlots; ++i) {
        CHumanManager& user = *m_Slots[size_t(i)];
        if (!user.HasManager()) continue;
        // His notices show over his own desk.
        if (i != world->GetCurrentUserIndex()) world->RestoreCurrentUser(i);
        // The call stands before ||, so every user's notice runs even after an earlier one
        // returned true.
        shown = (user.*notice)() || shown;
    }
    // The previous user is put back only when the loop left another one current.
    if (world->GetCurrentUserIndex() != previous) world->RestoreCurrentUser(previous);
    return shown;
}

bool CUserList::DailyStep() { return EachUserAtHisDesk(&CHumanManager::PreSeasonHint); }

bool CUserList::SeasonEndNotices() { return EachUserAtHisDesk(&CHumanManager::SeasonEndNotice); }

// Refreshes each managed slot's advisors with that slot made current, then restores the previous
// current user.
void CUserList::UpdateAdvisors() {
    CWorldData* world = GetWorldData();
    const int32_t previous = world->GetCurrentUserIndex();
    for (int i = 0; i < kSlots; ++i) {
        if (!m_Slots[size_t(i)]->HasManager()) continue;
        world->SetCurrentUser(i);
        m_Slots[size_t(i)]->UpdateAdvisors();
    }
    world->RestoreCurrentUser(previous);
}

// Finds the slot holding this exact object by pointer; -1 when it is in none.
int CUserList::IndexOf(const CHumanManager* user) const {
    for (int i = 0; i < kSlots; ++i)
        if (m_Slots[size_t(i)].get() == user) return i;
    return -1;
}
