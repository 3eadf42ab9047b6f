// A division's league matches of a calendar day, as every page shows them.
//
// The fixtures are kept by place, and a place is named by the club standing
// there today. The country's season end moves the promoted and relegated
// clubs between places, but the season's fixtures stay until the step of
// the next season's start day blanks them: in between, a fixture held may
// name a club that never played it. Whose matches they are then is decided
// here and nowhere else.
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/worlddata.h"

namespace {

const CCountry* CountryOf(const CDivision& d) {
    CWorldData* w = GetWorldData();
    return w ? w->GetCountry(d.GetCountry()) : nullptr;
}

// From the country's season end to 1 July: the season is over while the
// clock still counts it.
bool IsPastSeasonEnd(const CCountry& country, int matchDay) {
    return country.GetSeasonEndDay() > 0 && matchDay >= country.GetSeasonEndDay();
}

}  // namespace

CMatchTime CDivision::GetScheduleDay() const {
    CWorldData* w = GetWorldData();
    if (!w) return {};
    CMatchTime day = w->GetMatchTime();
    if (const CCountry* country = CountryOf(*this); country && IsPastSeasonEnd(*country, day.GetMatchDay()))
        day.StepToNextSeason();
    return day;
}

int CDivision::GetHeldSeason() const {
    CWorldData* w = GetWorldData();
    if (!w) return 0;
    const CMatchTime& now = w->GetMatchTime();
    // The step of the start day blanks them: until it has run, they are the
    // season before the clock's.
    const CCountry* country = CountryOf(*this);
    return country && now.GetMatchDay() <= country->GetSeasonStartDay() ? now.GetSeason() - 1 : now.GetSeason();
}

bool CDivision::HeldFixturesKeepTheirClubs() const {
    CWorldData* w = GetWorldData();
    const CCountry* country = CountryOf(*this);
    if (!w || !country) return true;
    const int today = w->GetMatchDay();
    const bool betweenSeasons = IsPastSeasonEnd(*country, today) || today <= country->GetSeasonStartDay();
    // Nothing records which places changed clubs at the season's end (the
    // division and the table position stay with the place, and every table
    // row starts again): only a country of one division, where nobody goes
    // up or down, is known to keep every club at its place.
    return !betweenSeasons || country->GetDivisionCount() <= 1;
}

std::vector<CLeagueMatch> CDivision::GetMatchesOfDay(const CMatchTime& day) const {
    std::vector<CLeagueMatch> matches;
    CWorldData* w = GetWorldData();
    const uint8_t code = GetCalendarSlot(day.GetMatchDay());
    if (!w || code == 0 || code >= kNoMatch) return matches;
    const int held = GetHeldSeason();
    // A season before the one held: its matches are gone.
    if (day.GetSeason() < held) return matches;
    const bool heldDay = day.GetSeason() == held;
    if (heldDay && !HeldFixturesKeepTheirClubs()) return matches;
    // A later season's day is the schedule's pairing of today's clubs,
    // still to be played.
    const bool past = heldDay && day.IsBefore(w->GetMatchTime());
    const int first = GetMatchesPerRound() / 2 * (code - 1);
    for (const auto& [home, away] : GetPairsForSlot(day.GetMatchDay())) {
        CLeagueMatch m{home, away, first + static_cast<int>(matches.size()), nullptr};
        const CFixture* f = past ? m_Fixtures.GetAt(m.fixtureIndex) : nullptr;
        if (f && f->m_Home == home && f->m_Away == away) m.played = f;
        matches.push_back(m);
    }
    return matches;
}

bool CDivision::FindClubMatch(int club, const CMatchTime& day, CLeagueMatch& out) const {
    for (const CLeagueMatch& m : GetMatchesOfDay(day))
        if (m.home == club || m.away == club) {
            out = m;
            return true;
        }
    return false;
}

void CDivision::GetResultsForDay(const CMatchTime& day, CSoccerResultList& out) const {
    out.RemoveAll();
    CWorldData* w = GetWorldData();
    for (const CLeagueMatch& m : GetMatchesOfDay(day)) {
        auto line = std::make_unique<CSoccerResult>();
        const CClub* h = w->GetClub(m.home);
        const CClub* a = w->GetClub(m.away);
        line->SetHome(h ? h->GetName() : std::string(), h && h->IsHumanManaged(), h ? h->GetCountry() : nullptr);
        line->SetAway(a ? a->GetName() : std::string(), a && a->IsHumanManaged(), a ? a->GetCountry() : nullptr);
        if (m.played) line->SetFixture(m.played);
        out.Add(std::move(line));
    }
}
