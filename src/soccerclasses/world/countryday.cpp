// The countries' loops of the day step and of the new game.
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Visits each division of the country in place order, skipping any null slot.
template <typename Visit>
void EachCountryDivision(CCountry& c, Visit visit) {
    for (int i = 0; i < c.GetDivisionCount(); ++i)
        if (CDivision* d = c.GetDivision(i)) visit(*d);
}

// Weekly, midweek and deadline work is only for countries played in detail.
bool HasDetailedWork(const CCountry& c) { return c.GetDivisionCount() > 0 && c.GetFollowLevel() < kNotFollowed; }

}  // namespace

// Without world data today is -1, so no season starts. The referee rotation and the healing of
// free players still run.
void CCountryList::StartDay() {
    CWorldData* w = GetWorldData();
    const int today = w ? w->GetMatchDay() : -1;
    for (const auto& c : *this) {
        // On a country's own start day its divisions and cups begin a new season, after the season
        // text is refreshed.
        if (c->GetSeasonStartDay() == today) {
            c->RefreshSeasonText();
            EachCountryDivision(*c, [](CDivision& d) { d.StartNewSeason(); });
            c->GetCups().NewSeason();
        }
        if (c->GetDivisionCount() > 0) c->RefillRefereeRotation();
        // Free players heal in every country, including those that are not followed.
        c->HealFreePlayers();
    }
}

// Only injured players step their injury. No club is passed.
void CCountry::HealFreePlayers() {
    for (CPlayer* p : m_FreePlayers)
        if (p->IsInjured()) p->InjuryDayStep(nullptr);
}

int CCountryList::PlayCupDay(int a) {
    int result = a;
    for (const auto& c : *this) {
        c->RefreshSeasonText();
        // A non-zero a reaches each country's cups as true.
        result = c->GetCups().PlayToday(a != 0) ? 1 : 0;
    }
    return result;
}

void CCountryList::DrawCups() {
    for (const auto& c : *this) c->GetCups().DrawToday();
}

void CCountryList::ProcessWeek(int a) {
    CWorldData* w = GetWorldData();
    for (const auto& c : *this) {
        // News is trimmed for every country, even those skipped below.
        c->GetNews().Trim(kCountryNewsKept);
        if (!HasDetailedWork(*c)) continue;
        EachCountryDivision(*c, [a](CDivision& d) {
            d.ProcessClubsWeekly(a != 0);
            d.StockTransferMarket();
        });
        c->CheckTransferDeadline(w->GetMatchDay());
        // Each free player of a detailed country counts one more week on the list.
        for (CPlayer* p : c->GetFreePlayers()) ++p->m_WeeksListed;
    }
}

void CCountryList::ProcessMidweek() {
    CWorldData* w = GetWorldData();
    for (const auto& c : *this) {
        c->GetNews().Trim(kCountryNewsKept);
        if (!HasDetailedWork(*c)) continue;
        // The deadline is checked before the market is restocked. This follows the same order of
        // calls as ProcessWeek's deadline check and stocking.
        c->CheckTransferDeadline(w->GetMatchDay());
        EachCountryDivision(*c, [](CDivision& d) { d.StockTransferMarketOnly(); });
    }
}

bool CCountryList::EndOfSeasonAll() {
    bool ended = false;
    // The call comes before ||, so every country's EndOfSeason runs even after one has already
    // returned true.
    for (const auto& c : *this) ended = c->EndOfSeason() || ended;
    return ended;
}

void CCountryList::PrepareDivisions() {
    // The transfer lists are stocked before the first day.
    for (const auto& c : *this) EachCountryDivision(*c, [](CDivision& d) { d.StockTransferMarket(); });
}

void CCountryList::StartCalendarYearSeasons() {
    for (const auto& c : *this) {
        // Only countries whose season kind is 1 are caught up. Each division plays up to today
        // under its own division index.
        if (c->GetSeasonKind() != 1) continue;
        for (int i = 0; i < c->GetDivisionCount(); ++i)
            if (CDivision* d = c->GetDivision(i)) d->PlayUpToToday(static_cast<int>(c->GetDivisionIndex(i)), 0);
        c->GetCups().CatchUpToToday();
    }
}

// Countries with no divisions keep their ranking as it is.
void CCountryList::BuildClubRankings() {
    for (const auto& c : *this)
        if (c->GetDivisionCount() > 0) c->BuildClubRanking();
}
