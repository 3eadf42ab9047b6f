// The world's shields, play-offs and federation cups in the day step, and
// their club indexes when two clubs exchange slots.
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Exchanges a and b wherever either appears, in one pass so a swapped entry is never swapped back:
// entries [3, 7, 5] with a = 3 and b = 7 become [7, 3, 5]. Any other index is left as it is.
void SwapIndexesIn(CExtDWordArray& clubs, int a, int b) {
    for (int i = 0; i < clubs.GetSize(); ++i) {
        const auto club = static_cast<int32_t>(clubs.GetAt(i));
        if (club == a) clubs.SetAt(i, static_cast<uint32_t>(b));
        else if (club == b) clubs.SetAt(i, static_cast<uint32_t>(a));
    }
}

}  // namespace

void CWorldData::StartFederationCupSeason() { m_FederationCups->StartSeason(); }

// Any non-zero a plays the day live. Each list's call comes before "|| any", so every list plays
// its day even after an earlier one reported a game; with the order reversed, the later lists
// would be skipped.
bool CWorldData::PlayKnockOutCompetitionsToday(int a) {
    const bool live = a != 0;
    bool any = m_FederationCups->PlayToday(live);
    any = m_Shields->PlayToday(live) || any;
    any = m_PlayOffs->PlayToday(live) || any;
    return any;
}

void CWorldData::DrawKnockOutCompetitions() {
    m_PlayOffs->DrawAll();
    m_FederationCups->DrawAll();
    m_Shields->DrawToday();
}

void CWorldData::CloseFederationCupDay() { m_FederationCups->EndOfSeason(); }

namespace {

// Every knock-out competition of the world, in the pages' order: the
// countries' cups, the shields, the play-offs, the federation cups.
template <class Each>
void EachKnockOut(CWorldData& w, Each each) {
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) each(*cup);
    for (const auto& s : w.GetCharityShieldList()) each(*s);
    for (const auto& p : w.GetPlayOffList()) each(*p);
    for (const auto& c : w.GetFederationCupList()) each(*c);
}

}  // namespace

void CWorldData::ForgetClosedSeasons() {
    EachKnockOut(*this, [](CCup& cup) { cup.ForgetClosedSeason(); });
}

// Once one competition has reported the club's tie on that day, "found ||" stops the later ones
// from being asked. out therefore holds the first tie in EachKnockOut's order: countries' cups,
// then shields, play-offs and federation cups.
bool CWorldData::FindClubCupTie(int club, const CMatchTime& day, CCupTie& out) {
    bool found = false;
    EachKnockOut(*this, [&](const CCup& cup) { found = found || cup.FindClubTie(club, day, out); });
    return found;
}

// Keeps every stored club index pointing at the same club after the club list exchanges slots a
// and b. Shields and federation cups keep an entrant list besides their own indexes, and both are
// swapped.
void CWorldData::SwapCompetitionClubIndexes(int a, int b) {
    for (const auto& s : *m_Shields) {
        s->SwapClubIndexes(a, b);
        SwapIndexesIn(s->m_Entrants, a, b);
    }
    for (const auto& p : *m_PlayOffs) p->SwapClubIndexes(a, b);
    for (const auto& d : *m_Divisions) {
        // A champion or runner-up of a becomes b and one of b becomes a; any other club stays.
        if (d->m_Champion == a || d->m_Champion == b) d->m_Champion = d->m_Champion == a ? b : a;
        if (d->m_RunnerUp == a || d->m_RunnerUp == b) d->m_RunnerUp = d->m_RunnerUp == a ? b : a;
        d->m_NewsPaperEvents.SwapClubIndexes(a, b);
    }
    // A friendly is between two clubs, wherever they now stand.
    m_Friendlies->SwapClubIndexes(a, b);
    // Only the first GetRealCount clubs are walked. This is the same bound that SwapClubs checks a
    // and b against.
    for (int i = 0; i < m_Clubs->GetRealCount(); ++i) m_Clubs->GetAt(i)->SwapFriendlyOpponents(a, b);
    for (const auto& c : *m_FederationCups) {
        c->SwapClubIndexes(a, b);
        SwapIndexesIn(c->m_Entrants, a, b);
        if (c->m_Holder == a) c->m_Holder = b;
        else if (c->m_Holder == b) c->m_Holder = a;
    }
}
