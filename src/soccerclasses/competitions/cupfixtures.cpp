// Finding a club's match in the knock-out competitions: the country's cups,
// the shields, the play-offs and the federation cups.
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Values for CFixtureInfo::extraFlag set in CCup::FindFixture: the home-ground value is the
// default, a non-league home side replaces it, and a neutral round replaces either.
constexpr int32_t kHomeGround = 0;
constexpr int32_t kNeutralVenue = 1;
constexpr int32_t kNonLeagueGround = 14;

// Club numbers from zero up are league clubs; a negative number n is non-league club -n - 1, so -1
// is 0 and -3 is 2. The result is the club's country index plus one, e.g. 3 for country 2, and 0
// when the world has no such club.
int CountryNumber(const CWorldData& w, int club) {
    if (club >= 0) {
        const CClub* c = w.GetClub(club);
        return c ? c->GetCountryIndex() + 1 : 0;
    }
    const CNonLeagueClub* n = w.GetNonLeagueClub(-club - 1);
    return n ? n->m_Country + 1 : 0;
}

}  // namespace

// The tie list is searched only when day is the round's match slot, and the replay list only when
// the round has a replay slot on that day; if both fall on the same day the tie is found first.
// replay may be null, and it is written only when a fixture is found.
CFixture* CCupRound::FindFixture(int day, int club, bool* replay) const {
    if (day == m_MatchSlot)
        if (CFixture* f = m_Ties.GetClubFixture(0, club)) {
            if (replay) *replay = false;
            return f;
        }
    if (HasReplaySlot() && day == m_ReplaySlot)
        if (CFixture* f = m_Replays.GetClubFixture(0, club)) {
            if (replay) *replay = true;
            return f;
        }
    return nullptr;
}

// Rounds are searched in order, and the first that holds the club's fixture on that day fills
// info; the stadium and extraFlag steps below overwrite one another in the order written.
bool CCup::FindFixture(int day, int club, CFixtureInfo& info) const {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* round = GetRound(i);
        bool replay = false;
        CFixture* f = round->FindFixture(day, club, &replay);
        if (!f) continue;
        f->FillMatchInfo(info);
        info.homeCountry = CountryNumber(*w, f->m_Home);
        info.awayCountry = CountryNumber(*w, f->m_Away);
        info.extraFlag = kHomeGround;
        // A non-league home side has no CClub, so its name and ground come from the non-league
        // record.
        if (f->m_Home < 0) {
            const CNonLeagueClub* n = w->GetNonLeagueClub(-f->m_Home - 1);
            info.homeName = n ? std::string(n->GetName()) : std::string();
            info.stadium = n ? n->GetStadiumName() : std::string();
            info.extraFlag = kNonLeagueGround;
        }
        // The away name is looked up with the negative club number itself, not the converted
        // index.
        if (f->m_Away < 0) info.awayName = w->GetTeamName(f->m_Away);
        // A neutral round's ground is the first stadium in m_Venues, replacing a non-league home
        // ground too; with no venues the name is empty but the flag is still the neutral one.
        if (CCupRound::IsNeutralKind(round->m_Kind)) {
            const CStadium* venue =
                m_Venues.GetSize() > 0 ? w->GetStadiumList().GetAt(static_cast<int>(m_Venues.GetAt(0))) : nullptr;
            info.stadium = venue ? venue->name : std::string();
            info.extraFlag = kNeutralVenue;
        } else if (f->m_Home >= 0) {
            const CClub* home = w->GetClub(f->m_Home);
            info.stadium = home ? home->GetStadiumName() : std::string();
        }
        // The replay flag from the round's lookup picks between the replay's name and the round's
        // full name.
        info.title = replay ? GetReplayName(i) : GetRoundFullName(i);
        info.competition = m_Name;
        info.cup = this;
        info.leagueFlag = 0;
        info.spare = 0;
        info.fixtureIndex = -1;
        info.fixture = f;
        return true;
    }
    return false;
}

bool CCupList::FindFixture(int day, int club, CFixtureInfo& info) const {
    // Negative, non-league club numbers are never looked up here; the first cup in list order that
    // has the fixture wins.
    if (club < 0) return false;
    for (const auto& cup : *this)
        if (cup->FindFixture(day, club, info)) return true;
    return false;
}

bool CCharityShieldList::FindFixture(int day, int club, CFixtureInfo& info) const {
    // As with the cups: league clubs only, and the first shield in list order that has the fixture
    // wins.
    if (club < 0) return false;
    for (const auto& shield : *this)
        if (shield->FindFixture(day, club, info)) return true;
    return false;
}

namespace {

// Shared by the play-off and federation-cup lists: each round of each cup is asked for the club's
// fixture on that day, with no replay flag asked for. out is written only when a fixture is found;
// a null out or a negative club returns false at once.
template <class List>
bool FindInCups(const List& list, int day, int club, CFixture** out) {
    if (!out || club < 0) return false;
    for (const auto& cup : list)
        for (int i = 0; i < cup->GetRoundCount(); ++i)
            if (CFixture* f = cup->GetRound(i)->FindFixture(day, club)) {
                *out = f;
                return true;
            }
    return false;
}

}  // namespace

bool CPlayOffList::FindFixture(int day, int club, CFixture** out) const { return FindInCups(*this, day, club, out); }

bool CFederationCupList::FindFixture(int day, int club, CFixture** out) const {
    return FindInCups(*this, day, club, out);
}
