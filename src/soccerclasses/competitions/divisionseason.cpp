// The division's queries and season work over the world's clubs.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {
// World club at index i, or null when no world is loaded.
CClub* DivisionClubAt(int i) {
    CWorldData* w = GetWorldData();
    return w ? w->GetClub(i) : nullptr;
}
// Message id for the notice shown to a human manager who wins the award.
constexpr unsigned kManagerOfTheMonthText = 50;
}  // namespace

// Positions run from 0 to m_ClubCount - 1. The method scans the division's clubs for the one whose
// league row holds that position and gives -1 for an out-of-range position or when no club holds
// it.
int CDivision::GetClubIndexAtPosition(int position) const {
    if (position < 0 || position >= m_ClubCount) return -1;
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c)
        if (CClub* club = DivisionClubAt(c); club && club->LeagueRow().m_Position == position)
            return c;
    return -1;
}

int CDivision::GetPointsAtPosition(int position) const {
    CClub* club = DivisionClubAt(GetClubIndexAtPosition(position));
    // No club found at the position counts as 0 points.
    return club ? club->LeagueRow().m_Points : 0;
}

int CDivision::GetPointsGapToSafety(int clubIndex) const {
    CClub* club = DivisionClubAt(clubIndex);
    // Safety is the place at index m_ClubCount - 3 below 14 clubs, else m_ClubCount - 7: 20 clubs
    // give index 13 and 12 clubs give index 9. The result is that place's points minus the club's,
    // so it is positive while the club trails; an unknown club counts as 0.
    int safe = m_ClubCount < 14 ? m_ClubCount - 3 : m_ClubCount - 7;
    return GetPointsAtPosition(safe) - (club ? club->LeagueRow().m_Points : 0);
}

int CDivision::GetRandomOtherClub(int notClub) const {
    // The draw never ends in a division of one club.
    if (m_ClubCount < 2) return -1;
    for (;;) {
        // Draws repeat until one differs from notClub; a notClub outside the division ends the
        // loop on the first draw.
        int c = m_FirstClub + Random(m_ClubCount - 1);
        if (c != notClub) return c;
    }
}

// Makes at most 50 draws and gives -1 when none lands on an existing, computer-managed club other
// than notClub, so -1 can come back even from a full division.
int CDivision::GetRandomNonHumanClub(int notClub) const {
    for (int i = 0; i < 50; ++i) {
        int c = m_FirstClub + Random(m_ClubCount - 1);
        CClub* club = DivisionClubAt(c);
        if (c != notClub && club && !club->IsHumanManaged()) return c;
    }
    return -1;
}

bool CDivision::IsTopDivision() const {
    CWorldData* w = GetWorldData();
    CCountry* country = w ? w->GetCountry(m_Country) : nullptr;
    // Only the object the country holds as division 0 counts; a missing world or country, or a
    // country with no divisions, gives false.
    return country && country->GetDivisionCount() > 0 && country->GetDivision(0) == this;
}

void CDivision::FillLeagueTable(CListRows& rows, const CDivision* next) const {
    rows.ResetContent();
    // One blank row per club goes in before any club writes its own, so the list holds m_ClubCount
    // rows even when a club is missing.
    for (int i = 0; i < m_ClubCount; ++i) rows.AddRow("", 0, 0, 0);
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        CClub* club = DivisionClubAt(c);
        if (!club) continue;
        // Relegation places are worked out against the division passed as next.
        club->LeagueRow().AddToListControl(rows, 0xFFFFFF, 65535, 65280, m_AutoPromotion, GetRelegationPlaces(next),
                                           m_ClubCount, club->GetName(), m_PromotionPlayOffClubs,
                                           m_RelegationPlayOffClubs, 0xFFFF00);
    }
}

void CDivision::StartNewSeason() {
    // A new game starts the first season on its first day and the country's
    // season start, days later, starts it again: what the clubs booked in
    // between (a purchase before the first league day) stays in the
    // season's accounts. Seasons start a year apart. The start is kept as
    // the saved field holds it, seconds modulo 2^32, so the difference is
    // taken modulo 2^32 too: right across February 2106 as before it.
    constexpr uint32_t kSecondsPerDay = 86400;
    // 180 days is 15,552,000 seconds. Worked across the wrap: a start of 4,294,000,000 and a today
    // of 100,000 differ by 100,000 + 4,294,967,296 - 4,294,000,000 = 1,067,296 seconds, well
    // inside the limit.
    constexpr uint32_t kSameSeasonSeconds = 180 * kSecondsPerDay;
    bool again = false;
    if (CWorldData* w = GetWorldData()) {
        const uint32_t today = static_cast<uint32_t>(w->GetMatchTime().GetDays()) * kSecondsPerDay;
        // An m_SeasonStart of 0 stands for no season yet, so the very first start is never a
        // repeat.
        again = m_SeasonStart != 0 && today - m_SeasonStart < kSameSeasonSeconds;
        m_SeasonStart = today;
    }
    // The fixture position, the fixtures and the monthly awards are cleared before any club
    // restarts.
    m_NextFixture = 0;
    m_Fixtures.ResetAll();
    m_ManagersOfTheMonth.RemoveAll();
    for (int i = 0; i < m_ClubCount; ++i) {
        if (CClub* club = DivisionClubAt(m_FirstClub + i)) {
            // Positions start in club-index order, the division's first club at 0.
            club->LeagueRow().m_Position = static_cast<uint8_t>(i);
            club->StartNewSeason(again);
        }
    }
}

// Gives true when any club in the division is human-managed.
bool CDivision::EndOfSeason() {
    bool human = false;
    int leaders = 0;
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        CClub* club = DivisionClubAt(c);
        if (!club) continue;
        // Counts the clubs standing at position 0 for the check below.
        leaders += club->LeagueRow().m_Position == 0;
        {
            // What the season's end says of a club (its men, staff, loans
            // and board) is its manager's.
            CUserDeskScope desk(*club);
            club->EndOfSeason();
        }
        human |= club->IsHumanManaged();
    }
    // Two clubs on top means the table was never sorted: the season's
    // titles would go astray, so say so where developers look.
    if (leaders > 1) platform::Trace("division season end: two clubs at the top of " + m_Name);
    return human;
}

void CDivision::ResetClubSeasonRecords() {
    for (int i = 0; i < m_ClubCount; ++i)
        if (CClub* club = DivisionClubAt(m_FirstClub + i)) {
            // The position history and the season's series go with the row.
            club->ClearSeasonArrays();
            // Each row restarts with the club's index within the division as its position, as
            // StartNewSeason sets it.
            club->LeagueRow().Reset(static_cast<uint8_t>(i));
        }
    m_ManagersOfTheMonth.RemoveAll();
}

void CDivision::RankByForm() {
    // a holds form points, b goal difference and c goals for; a club without a form ranks on three
    // zeros.
    struct Entry { CClub* club; int a, b, c; };
    std::vector<Entry> order;
    for (int i = 0; i < m_ClubCount; ++i) {
        CClub* club = DivisionClubAt(m_FirstClub + i);
        if (!club) continue;
        const CCurrentForm* form = club->GetCurrentForm();
        Entry e{club, 0, 0, 0};
        if (form) e = {club, form->GetPoints(), form->GetGoalsFor() - form->GetGoalsAgainst(), form->GetGoalsFor()};
        order.push_back(e);
    }
    // Insertion sort: the first value decides, then the second, then the third.
    for (size_t i = 1; i < order.size(); ++i) {
        Entry e = order[i];
        size_t j = i;
        auto above = [&](const Entry& o) {
            return e.a != o.a ? e.a > o.a : e.b != o.b ? e.b > o.b : e.c > o.c;
        };
        // An entry moves up only while strictly above its neighbour, so equal clubs keep
        // club-index order. Example: 10 points at +3 and then 10 points at +5 swap, because b
        // decides once a is equal.
        while (j > 0 && above(order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = e;
    }
    // The index in sorted order becomes the form position, 0 for the best form.
    for (size_t i = 0; i < order.size(); ++i)
        if (CCurrentForm* form = order[i].club->GetCurrentForm()) form->SetFormPosition(static_cast<int32_t>(i));
}

int CDivision::AwardManagerOfTheMonth() {
    CWorldData* w = GetWorldData();
    if (!w) return -1;
    CMatchTime month = w->GetMatchTime();
    // The award names the month of the previous match day, with the year taken modulo 100 and
    // printed in two digits.
    month.PreviousMatchDay();
    std::string monthText = platform::StrPrintf("%s %02d", kShortMonthNames[month.GetMonth()], month.GetYear() % 100);
    // An m_DaysSinceAward of 0 or 1 gives -1 and leaves it as it is; a larger value is reset to 0
    // and the award goes ahead.
    if (m_DaysSinceAward <= 1) return -1;
    m_DaysSinceAward = 0;
    int bestA = 0, bestB = 0, bestClub = -1;
    for (int c = m_FirstClub; c < m_FirstClub + m_ClubCount; ++c) {
        CClub* club = DivisionClubAt(c);
        CManager* m = club ? club->GetManagerObject() : nullptr;
        if (!m) continue;
        int a = m->m_CampaignPoints, b = m->m_CampaignGoalsFor;
        // Most campaign points wins and goals for breaks a tie. The strict test leaves the earlier
        // club ahead on a full tie, and a manager with 0 points and 0 goals can never win, so a
        // month where every manager has both at 0 gives -1.
        if (a > bestA || (a == bestA && b > bestB)) {
            bestA = a;
            bestB = b;
            bestClub = c;
        }
        // Every manager's campaign figures go back to zero, winner or not, so the next month
        // starts from nothing.
        m->m_CampaignPoints = m->m_CampaignGoalsFor = m->m_CampaignGoalsAgainst = 0;
    }
    if (bestClub < 0) return -1;
    CClub* club = DivisionClubAt(bestClub);
    CManager* m = club->GetManagerObject();
    m_ManagersOfTheMonth.Add(monthText, m->GetName(), club->GetName());
    m_NewsPaperEvents.SetManagerOfTheMonth(club->GetManager());
    m->AddMonthAward();
    // Only a human manager is told, inside that club's desk scope.
    if (club->IsHumanManaged()) {
        CUserDeskScope desk(*club);
        UserMessageBoxText(platform::FormatMessageId(kManagerOfTheMonthText,
                                                     {m_Name, w->GetMonthEndText(), m->GetName(), club->GetName()}),
                           kBoxPlain, club->GetManager(), &m->Person());
    }
    return club->GetManager();
}

// k from 0 to 3 picks calendar slot kFriendly0 + k. The scan starts at today's match day, which
// can itself be the answer, and covers kSlots days at most.
bool CDivision::GetMarkerDate(CMatchTime& out, int k) const {
    CWorldData* w = GetWorldData();
    if (!w || k < 0 || k > 3) return false;
    CMatchTime t = w->GetMatchTime();
    // One season at most: a calendar without the day must not hold the game.
    for (int step = 0; step < kSlots; ++step) {
        if (GetCalendarSlot(t.GetMatchDay()) == kFriendly0 + k) {
            out = t;
            return true;
        }
        t.NextMatchDay();
    }
    return false;
}

std::string CDivision::GetMarkerDateText(int k) const {
    CMatchTime t;
    std::string text;
    if (GetMarkerDate(t, k)) t.GetDateText(text);
    return text;
}

void CDivision::StepForward(CMatchTime& t) const {
    // Does not step past the season's last slot.
    if (GetCalendarSlot(t.GetMatchDay()) != kSeasonLast) t.NextMatchDay();
}

void CDivision::StepBack(CMatchTime& t) const {
    CWorldData* w = GetWorldData();
    // Before the first match day, with no fixtures yet, the season's bounds do not apply: the step
    // goes back freely but stops at match day 0.
    if (w && w->GetMatchDay() == 0 && m_Fixtures.GetSize() == 0) {
        if (t.GetMatchDay() > 0) t.PreviousMatchDay();
        return;
    }
    if (GetCalendarSlot(t.GetMatchDay()) != kSeasonFirst) t.PreviousMatchDay();
}

int CDivision::CountToSeasonEnd() const {
    CWorldData* w = GetWorldData();
    // Without a world the count starts from match day 0.
    return CountToSeasonEnd(w ? w->GetMatchDay() : 0);
}

int CDivision::CountMatchDaysToFriendlyDay() const {
    CWorldData* w = GetWorldData();
    return CountMatchDaysToFriendlyDay(w ? w->GetMatchDay() : 0);
}

const CDivisionStrength* CDivision::GetDivisionStrength() const {
    CWorldData* w = GetWorldData();
    CDivisionStrengthList* list = w ? w->GetDivisionStrengthList() : nullptr;
    // An index beyond the list gives null.
    return list && m_StrengthIndex < list->GetSize() ? list->GetAt(m_StrengthIndex) : nullptr;
}
