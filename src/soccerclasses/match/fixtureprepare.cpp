// Before a match: the clubs, teams, referee, script length and crowd; and
// each side's strengths and shooting weights.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/divisionstrength.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

// Hands the fixture's home and away club numbers to the world's match vars, the same first step
// PrepareMatch takes.
void CFixture::SetMatchVarsClubs() { GetWorldData()->GetMatchVars()->SetClubs(m_Home, m_Away); }

namespace {

// Returns a referee number from a country's pool, or -1 when the home club has no country. Clubs
// of one country draw from the list of the lower of their two division indices: home in 2 and away
// in 0 gives key 0. A negative index on either side makes the key negative and sends the draw to
// the top division.
int PickMatchReferee(const CClub& home, const CClub& away) {
    CCountry* hc = home.GetCountry();
    CCountry* ac = away.GetCountry();
    if (!hc) return -1;
    if (hc == ac) {
        const int key = std::min(home.GetDivisionIndex(), away.GetDivisionIndex());
        if (key >= 0) return hc->PickReferee(static_cast<uint16_t>(key));
        return hc->PickRefereeForTopDivision();
    }
    // A match between countries gets a referee from neither.
    if (const CFederation* fed = home.GetFederation())
        if (CCountry* third = fed->GetRandomOtherCountry(hc, ac)) {
            // The third country comes from the home club's federation. With no third country, or a
            // draw from it below 0, the home country's top division supplies the referee below.
            const int r = third->PickRefereeForTopDivision();
            if (r >= 0) return r;
        }
    return hc->PickRefereeForTopDivision();
}

// Capacity less a random 0 to 30 seats, drawn afresh for each use.
int CapCrowd(int crowd, int capacity) {
    // The test and the replacement each draw afresh, so the result can exceed the crowd passed in:
    // with capacity 20000 and crowd 19990, a first draw of 20 gives 19980 < 19990, and a second
    // draw of 2 returns 19998.
    if (capacity - Random(30) < crowd) crowd = capacity - Random(30);
    return crowd;
}

}  // namespace

// Sets up both clubs, the referee, the script and the crowd in a fixed order. Squads are fetched
// and the match vars reset before any squad is picked, and each side's settings are loaded right
// after its own squad is chosen. A fixture without two different clubs stops early, after only the
// match vars' clubs and the extra-time reset have changed.
void CFixture::PrepareMatch(int slot, CExtByteArray* script) {
    CWorldData* w = GetWorldData();
    CMatchVars& mv = *w->GetMatchVars();
    mv.SetClubs(m_Home, m_Away);
    m_ExtraTime = 0;
    CClub* home = mv.GetHomeClub();
    CClub* away = mv.GetAwayClub();
    if (!home || !away || home == away) {
        platform::Trace("PrepareMatch: a fixture without two different clubs\n");
        return;
    }
    if (m_Kind == kLeague && !mv.GetDivision()) platform::Trace("PrepareMatch: a league match without a division\n");
    // A borrowed club in a spare slot draws its crowd as a level-3 club.
    const CDivisionStrength* strength = nullptr;
    CDivisionStrengthList* strengths = w->GetDivisionStrengthList();
    // An index past the world's clubs is the borrowed club. A strength list of three or fewer
    // entries leaves it without a strength, and the factor below then falls back to 1.0.
    if (m_Home >= w->GetClubCount()) {
        if (strengths && strengths->GetSize() > 3) strength = strengths->GetAt(3);
    } else {
        strength = home->GetDivisionStrength();
    }
    home->PrefetchSquad(true, true);
    away->PrefetchSquad(true, true);
    mv.Reset();
    m_Referee = PickMatchReferee(*home, *away);
    // The script gets 91 plus Random(4) minutes; a script array passed in is sized to this and
    // filled with zero codes once both squads are picked.
    m_ScriptLength = static_cast<uint8_t>(Random(4) + 91);
    // m_Popularity is set from the home ticket price and feeds both the strength factor and every
    // attendance call below.
    m_Popularity = home->GetTicketPrice();

    home->PickMatchSquad(m_SubsNamed);
    // A human manager at home gets the away squad marked known to him, and the home roles are
    // refreshed after the pick; the away block below mirrors this.
    if (home->IsHumanManaged()) {
        const int user = home->GetHumanManagerIndex();
        if (user >= 0) away->MarkSquadKnownToUser(static_cast<uint8_t>(user));
        home->RefreshMatchRoles();
    }
    mv.LoadHomeClubSettings();
    away->PickMatchSquad(m_SubsNamed);
    if (away->IsHumanManaged()) {
        const int user = away->GetHumanManagerIndex();
        if (user >= 0) home->MarkSquadKnownToUser(static_cast<uint8_t>(user));
        away->RefreshMatchRoles();
    }
    mv.LoadAwayClubSettings();
    if (script) script->SetSizeAndFill(m_ScriptLength, 0);
    // Slot 999 stops once the sides and script are ready: no date, no crowd and no attendance
    // added to the home club.
    if (slot == 999) return;

    m_Date = w->GetDateText();
    // At least 1, so a stadium recorded with no seats still yields a positive cap.
    const int capacity = std::max<int>(1, home->GetStadiumCapacity());
    // A missing strength, or a stored factor of 0 or below, leaves the factor at 1.0.
    const double stored = strength ? strength->GetFactor(m_Popularity) : 0.0;
    const double factor = stored > 0 ? stored : 1.0;
    const uint8_t sameRegion = home->GetAreaCode() == away->GetAreaCode();
    const CPopularityList& pop = w->GetPopularityList();
    // Each call narrows its five figures to bytes. Region, capacity, popularity, the match vars'
    // two popularity indices and the factor are shared by every kind of fixture.
    auto attendance = [&](int matchDay, int hp, int ap, int hn, int an) {
        return pop.GetAttendance(static_cast<uint8_t>(matchDay), static_cast<uint8_t>(hp), static_cast<uint8_t>(ap),
                                 static_cast<uint8_t>(hn), static_cast<uint8_t>(an), sameRegion, capacity,
                                 m_Popularity, mv.m_PopularityIndex[0], mv.m_PopularityIndex[1], factor);
    };
    switch (m_Kind) {
        case kLeague: {
            const CDivision* d = mv.GetDivision() ? mv.GetDivision() : home->GetDivision();
            // Without a division the table size is taken as 20. Only slots 0 to 105 look up the
            // division calendar; any other slot uses match day 5.
            const int n = d ? d->GetClubCount() : 20;
            const int day = d && slot >= 0 && slot < 106 ? d->GetCalendarSlot(slot) : 5;
            m_Attendance = attendance(day, home->GetTablePosition(), away->GetTablePosition(), n, n);
            break;
        }
        case kNeutral: {
            // The stored figure is the venue's expected crowd.
            const int a = m_Attendance;
            if (a < 4) {
                platform::Trace("PrepareMatch: a neutral venue without an expected crowd\n");
                m_Attendance = std::max(1, a);
            } else {
                // An expected 40000 gives 30000 plus Random(10000); an expected 10 gives 6 plus
                // Random(2).
                m_Attendance = Random(a / 4) + 3 * (a / 4);
            }
            break;
        }
        case kFriendly:
            // A third (0.33) of a standard crowd, truncated and capped here. Friendlies are not
            // counted in the home club's attendance below.
            m_Attendance = CapCrowd(static_cast<int>(attendance(5, 10, 10, 10, 10) * 0.33), capacity);
            break;
        case kCupHome:
        case kCupHome2:
            // Cup ties use fixed figures in place of table positions and club counts, whatever the
            // clubs' standing.
            m_Attendance = attendance(5, 1, 1, 30, 30);
            break;
        default:
            platform::Trace(platform::StrPrintf("PrepareMatch: a fixture of unknown kind %d\n", int(m_Kind)));
            m_Attendance = attendance(5, 1, 1, 30, 30);
            break;
    }
    // Only league and cup crowds are capped here and added to the home club's total, with a
    // negative figure added as 0. A neutral venue's crowd is neither capped nor added.
    if (m_Kind == kLeague || m_Kind == kCupHome || m_Kind == kCupHome2) {
        m_Attendance = CapCrowd(m_Attendance, capacity);
        home->AddAttendance(static_cast<uint32_t>(std::max(0, m_Attendance)));
    }
}

namespace {

// The aggression and bias tables: how far a side's strengths move.
int AggressionChange(int level, int x) {
    // Levels 0 to 3 cut a figure and 6 to 9 raise it, by a tenth down to a seventy-fifth; 4, 5 and
    // any other level leave it alone. Integer division truncates toward zero: level 9 on 120 gives
    // +12, level 3 on 150 gives -2, and level 3 on 70 gives 0.
    switch (level) {
        case 0: return -x / 10;
        case 1: return -x / 20;
        case 2: return -x / 30;
        case 3: return -x / 75;
        case 6: return x / 75;
        case 7: return x / 30;
        case 8: return x / 20;
        case 9: return x / 10;
        default: return 0;
    }
}

int BiasDivisor(int bias) {
    // The same fractions as the aggression table. The 0 for biases 4 and 5, and for any
    // out-of-range bias, tells SetUpSide to skip the shift.
    static constexpr int kDivisor[10] = {10, 20, 30, 75, 0, 0, 75, 30, 20, 10};
    return bias >= 0 && bias <= 9 ? kDivisor[bias] : 0;
}

const CPlayer* ManInSlot(const CClub& club, const CPlayerList& players, int slot) {
    // kEmptySlot yields null without touching the player list; any other id is looked up as given.
    const uint16_t id = club.GetPlayerId(slot);
    return id == kEmptySlot ? nullptr : players.GetAt(id);
}

// What a side's ten outfield men come to: its three lines, their tempers
// and each man's two shooting weights.
struct OutfieldRating {
    // The line totals sum the men who can play. Temper sums their temperaments even when the
    // rating callback gives a man 0.
    int defence = 0, midfield = 0, attack = 0, temper = 0;
    // Indexed by slot minus one, so slots 1 to 10 fill entries 0 to 9; a man who is skipped leaves
    // his entry at 0.
    std::array<uint32_t, 10> shooting{}, second{};
};

// Each outfield man who can play is rated by rate(slot, man, figures, sum),
// which adds his part to the lines and weights; an empty slot or a man who
// cannot play rates 0 and counts for nothing.
template <class Rate>
OutfieldRating RateOutfield(const CClub& club, const CPlayerList& players,
                            CSoccerPlayerPerformanceList& perf, int minute, Rate rate) {
    OutfieldRating sum;
    // Slot 0 is the keeper, rated separately by SetUpSide.
    for (int slot = 1; slot <= 10; ++slot) {
        const CPlayer* p = ManInSlot(club, players, slot);
        if (!p || !p->CanPlay()) {
            // Only an empty slot is traced; a man who is present but cannot play is zeroed without
            // a trace.
            if (!p) platform::Trace("SetUpSide: an empty slot in the first eleven\n");
            perf.SetRating(slot, 0, minute);
            continue;
        }
        const int rating = rate(slot, *p, p->GetMatchFigures(), sum);
        perf.SetRating(slot, static_cast<uint8_t>(rating), minute);
        sum.temper += p->Person().GetTemperament();
    }
    return sum;
}

// A side with a formation: each man's figures weighed by what his place in
// it asks of him, every line's fraction dropped as each man is added.
OutfieldRating RateByFormation(const CClub& club, const CSoccerTactic& tactic,
                               const CPlayerList& players, CSoccerPlayerPerformanceList& perf,
                               int minute) {
    return RateOutfield(
        club, players, perf, minute,
        [&](int slot, const CPlayer&, const CPlayer::MatchFigures& fig, OutfieldRating& sum) {
            // The profile is indexed from 0 for slot 1. Each share is the man's figure taken as a
            // percentage of the profile's weight: defending 80 against a profile defence of 50
            // gives 40.0.
            const CPositionProfile pr = tactic.GetPositionProfile(slot - 1);
            const double d = fig.defending / 100.0 * pr.defence;
            const double m = fig.midfield / 100.0 * pr.midfield;
            const double a = fig.attacking / 100.0 * pr.attack;
            if (d + m + a >= 100)
                platform::Trace("SetUpSide: a player's contributions reach 100\n");
            // Shooting weights scale the raw figures by the place's depth factors, not the shares
            // above, and are truncated.
            sum.shooting[size_t(slot - 1)] = static_cast<uint32_t>(fig.attacking * pr.depthFactor1);
            sum.second[size_t(slot - 1)] = static_cast<uint32_t>(fig.skill68 * pr.depthFactor2);
            sum.defence = static_cast<int>(sum.defence + d);
            sum.midfield = static_cast<int>(sum.midfield + m);
            sum.attack = static_cast<int>(sum.attack + a);
            // The man's own rating is his three shares together, truncated and held to a byte's
            // range.
            return std::clamp(static_cast<int>(d + m + a), 0, 255);
        });
}

// A computer's side: whole numbers throughout, each man's ability counting
// in his own line only; a man of no outfield line rates 0.
OutfieldRating RateByPosition(const CClub& club, const CPlayerList& players,
                              CSoccerPlayerPerformanceList& perf, int minute) {
    return RateOutfield(
        club, players, perf, minute,
        [](int slot, const CPlayer& p, const CPlayer::MatchFigures& fig, OutfieldRating& sum) {
            const int pos = p.GetPosition();
            // A keeper, or any position outside 1 to 3, rates 0 and gets no shooting weight,
            // though his temperament still counts.
            if (pos < 1 || pos > 3) return 0;
            (pos == 1 ? sum.defence : pos == 2 ? sum.midfield : sum.attack) += fig.ability;
            // Forwards' weights are scaled by 8, midfielders' by 2 and defenders' by 1, so
            // attacking 70 gives 560, 140 or 70.
            const int k = pos == 1 ? 1 : pos == 2 ? 2 : 8;
            sum.shooting[size_t(slot - 1)] = static_cast<uint32_t>(fig.attacking * k);
            sum.second[size_t(slot - 1)] = static_cast<uint32_t>(fig.skill68 * k);
            return fig.ability;
        });
}

}  // namespace

// Rates one side from its current eleven and leaves the results in three places. The performance
// list gets each man's rating and the side's offsets. The match vars get the shooting weights and
// temper total. The fixture's m_Strengths column and the club's position figures both get the four
// byte strengths. A side without a club only has its weights cleared.
void CFixture::SetUpSide(uint8_t side, int minute) {
    CWorldData* w = GetWorldData();
    CMatchVars& mv = *w->GetMatchVars();
    const int s = side & 1;
    CClub* club = mv.GetClub(s);
    if (!club) {
        mv.ClearWeights(s);
        return;
    }
    CSoccerPlayerPerformanceList& perf = mv.GetPerformanceList(s);
    const bool human = club->IsHumanManaged();
    // Only a human club's formation is used; a computer club is rated by position whatever tactic
    // it holds.
    const CSoccerTactic* tactic = human ? club->GetTacticObject() : nullptr;
    if (human && !tactic) platform::Trace("SetUpSide: a human club without a formation\n");

    const CPlayerList& players = w->GetPlayerList();
    const CPlayer* keeper = ManInSlot(*club, players, 0);
    // A keeper sent off keeps the side's keeper byte: nobody takes his place.
    int K = keeper ? keeper->GetMatchGoalkeeping() & 0xFF : 0;
    // Slot 0's rating is the keeper's figure before aggression changes it.
    perf.SetFirstSlotRating(static_cast<uint8_t>(K), minute);

    // A human's side is rated by its formation; a computer's, or a human's
    // without one, by its men's positions.
    const OutfieldRating r = tactic ? RateByFormation(*club, *tactic, players, perf, minute)
                                    : RateByPosition(*club, players, perf, minute);
    int D = r.defence, M = r.midfield, A = r.attack;
    // Ten entries from each array, matching slots 1 to 10.
    mv.SetWeights(s, r.shooting.data(), r.second.data(), 10);
    mv.m_TemperTotal[static_cast<size_t>(s)] = static_cast<uint8_t>(r.temper);
    if (mv.m_WeightSums[static_cast<size_t>(s)].GetSize() == 0 ||
        mv.m_WeightSums[static_cast<size_t>(s)].GetAt(9) == 0)
        platform::Trace("SetUpSide: a side without a shooter\n");

    // All four changes are worked out from the figures before any is applied: level 9 with K 80
    // and D 200 gives K 88 and D 220.
    const int L = mv.m_Aggression[static_cast<size_t>(s)];
    const int dK = AggressionChange(L, K), dD = AggressionChange(L, D), dM = AggressionChange(L, M),
              dA = AggressionChange(L, A);
    K += dK;
    D += dD;
    M += dM;
    A += dA;
    const int B = mv.m_Bias[static_cast<size_t>(s)];
    // The shares come from the figures after aggression and before any shift. Bias 0 (divisor 10)
    // on D 220, M 150 and A 100 gives D 242, M 135 and A 90; bias 9 on the same gives D 198, M 135
    // and A 110.
    if (const int k = BiasDivisor(B)) {
        const int bd = D / k, bm = M / k, ba = A / k;
        if (B <= 3) {
            D += bd;
            M -= bm;
            A -= ba;
        } else {
            D -= bd;
            M -= bm;
            A += ba;
        }
    }
    // The offsets are stored unscaled; only the strengths below are divided and clamped.
    perf.SetOffsets(K, D, M, A, minute);
    // The keeper's figure is cast to a byte without the clamp the three lines get.
    const auto keeperByte = static_cast<uint8_t>(K);
    // Defence is divided by 4 and the other two by 3, each kept within 10 to 99: D 242 gives 60, M
    // 135 gives 45, and A 20 gives 10.
    const auto defence = static_cast<uint8_t>(std::clamp(D / 4, 10, 99));
    const auto midfield = static_cast<uint8_t>(std::clamp(M / 3, 10, 99));
    const auto attack = static_cast<uint8_t>(std::clamp(A / 3, 10, 99));
    const auto si = static_cast<size_t>(s);
    // m_Strengths is indexed by line, then side; PlayMinute reads the midfield row to share out
    // possession.
    m_Strengths[0][si] = keeperByte;
    m_Strengths[1][si] = defence;
    m_Strengths[2][si] = midfield;
    m_Strengths[3][si] = attack;
    club->SetPositionFigures(keeperByte, defence, midfield, attack);
}
