/*
 * Gathers football, money and people figures from a running game, one block per season.
 * SeasonBalance keeps running counters. AfterDay, called after each game day, notes cup ties, new
 * injuries, incoming transfer fees, clubs in the red and the top divisions' pre-season strength
 * order, and on a country's season-end day it tallies that country's league results. Close turns
 * the counters into a SeasonFigures block, keeps this block's players and wages for comparison a
 * year later, and zeroes the per-block counters. Title records, country gate sums, formation
 * counts and pre-season orders are not cleared, so they cover the whole run. Print writes one
 * block, and PrintSummary writes the run from all the blocks.
 */
#include "balance/season_balance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"

namespace balance {

namespace {

// A followed country with no divisions is skipped everywhere this is used, because the code after
// it reads GetDivision(0).
bool FollowsLeague(const CCountry& c) { return c.IsFollowed() && c.GetDivisionCount() > 0; }

// Both helpers give 0.0 instead of dividing by zero when nothing was counted; for example,
// PerCent(3, 0) is 0.0.
double PerMatch(long n, long matches) { return matches ? double(n) / double(matches) : 0.0; }
double PerCent(long part, long whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; }

// Age bands of the block: 16-20, 21-24, 25-28, 29-32, 33 and over.
int AgeBand(int age) {
    // Each band is named by its lowest age, but ages below 16 still fall in band 16 and every age
    // from 33 up falls in band 33.
    if (age <= 20) return 16;
    if (age <= 24) return 21;
    if (age <= 28) return 25;
    if (age <= 32) return 29;
    return 33;
}

// Ranks 1..n of the values, ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double>& v) {
    // Sorts the indices by value, then gives each run of equal values the mean of their 1-based
    // positions. For example, {5, 3, 5} sorts as 3, 5, 5, so 3 gets rank 1 and both 5s get
    // 0.5*(1+2)+1 = 2.5.
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> r(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        for (size_t k = i; k <= j; ++k) r[order[k]] = 0.5 * double(i + j) + 1.0;
        i = j + 1;
    }
    return r;
}

// The middle value (the mean of the two middle ones); 0 of nothing.
double Median(std::vector<double> v) {
    // nth_element puts the upper middle value at mid with nothing larger before it, so for an even
    // count the lower middle is the largest of the first mid values. For example, {1, 4, 2, 8}
    // gives upper 4 and lower 2, so the median is 3. The argument is a copy, so the caller's order
    // is untouched.
    if (v.empty()) return 0;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + long(mid), v.end());
    const double upper = v[mid];
    if (v.size() % 2) return upper;
    return 0.5 * (upper + *std::max_element(v.begin(), v.begin() + long(mid)));
}

double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    // The index is share times size, cut down to a whole number and capped at the last element,
    // with no blending of neighbours. With 10 values and share 0.95, k is 9, the largest value.
    const size_t k = std::min(v.size() - 1, size_t(share * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
}

// The Pearson correlation of the two rank vectors. The ranks are centred on (n+1)/2, which is the
// mean of ranks 1 to n even with ties, because mean ranks keep the same total. The result is 0
// when either side has all values equal, and that includes fewer than two values. a and b must be
// the same length.
double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = Ranks(a), rb = Ranks(b);
    const double n = double(a.size());
    const double mean = (n + 1) / 2;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (ra[i] - mean) * (rb[i] - mean);
        saa += (ra[i] - mean) * (ra[i] - mean);
        sbb += (rb[i] - mean) * (rb[i] - mean);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

}  // namespace

// The mean ability of the best eleven filled squad slots, or of all filled slots when fewer than
// eleven are filled. For example, three players of 80, 70 and 60 give 70. The result is 0 when
// GetClub gives null or the squad is empty.
double ClubStrength(CWorldData& w, int club) {
    const CClub* c = w.GetClub(club);
    if (!c) return 0;
    std::vector<int> abilities;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = w.GetPlayer(c->GetPlayerId(s))) abilities.push_back(p->GetAbility());
    std::sort(abilities.rbegin(), abilities.rend());
    const size_t n = std::min<size_t>(11, abilities.size());
    return n ? std::accumulate(abilities.begin(), abilities.begin() + long(n), 0.0) / double(n) : 0.0;
}

// m_Yesterday starts at the current match day, so the first AfterDay looks for cup rounds on the
// day the game started. WatchPeople marks the players already injured and the transfers already on
// record as seen. The counts and fees it adds for them are then wiped by Close, so only later
// changes reach a season's block.
SeasonBalance::SeasonBalance(CWorldData& w) : m_Yesterday(w.GetMatchDay()) {
    WatchPeople(w);
    m_BiggestFee = 0;
    Close(w);
}

// Cup rounds are checked against m_Yesterday, the match day before this step. m_Yesterday only
// moves on after that check, so each day's slot is looked at once.
void SeasonBalance::AfterDay(CWorldData& w) {
    WatchCups(w, m_Yesterday);
    WatchPeople(w);
    m_Yesterday = w.GetMatchDay();
    for (const auto& c : w.GetCountryList()) {
        // Countries played by results only get just the simple league tallies, taken on their own
        // season-end day.
        if (!c->IsFollowed() && c->GetDivisionCount() > 0 && c->GetSeasonEndDay() == w.GetMatchDay())
            CountUnfollowedLeague(*c);
        if (!FollowsLeague(*c)) continue;
        // The season-end step resets a poor computer club's balance: look every day.
        for (int t = 0; t < c->GetDivisionCount(); ++t) {
            const CDivision* d = c->GetDivision(t);
            for (int i = d->GetFirstClub(); i < d->GetFirstClub() + d->GetClubCount(); ++i) {
                const double balance = w.GetClub(i)->GetBankBalance();
                // m_InRed is a set of club indices, so a club in the red on many days counts once
                // per block. Because Close resets m_LowestBalance to 0, the lowest balance shows 0
                // when no club went below zero.
                if (balance < 0) m_InRed.insert(i);
                m_LowestBalance = std::min(m_LowestBalance, balance);
            }
        }
        // The top division's clubs by strength, refreshed until its first match.
        const CDivision* top = c->GetDivision(0);
        // While the top division has played no fixture, its clubs are re-ranked every day, so the
        // stored order reflects the squads just before the first match. After that, the order
        // stays as it is until m_NextFixture is 0 again.
        if (top->m_NextFixture == 0) {
            // Keyed by division pointer; the entry is reused season after season for the same
            // division.
            PreSeason& pre = m_PreSeason[top];
            pre.clubs.clear();
            for (int i = top->GetFirstClub(); i < top->GetFirstClub() + top->GetClubCount(); ++i) pre.clubs.push_back(i);
            // A lookup by club index over the whole club list; only this division's entries are
            // filled in.
            std::vector<double> strength(size_t(w.GetClubList().GetSize()), 0.0);
            for (int i : pre.clubs) strength[size_t(i)] = ClubStrength(w, i);
            // stable_sort keeps equal strengths in club index order, so of two equal clubs the
            // lower index ranks as stronger.
            std::stable_sort(pre.clubs.begin(), pre.clubs.end(),
                             [&](int a, int b) { return strength[size_t(a)] > strength[size_t(b)]; });
            pre.strengths.clear();
            for (int i : pre.clubs) pre.strengths.push_back(strength[size_t(i)]);
        }
        // Tallied only on the season-end day, so each league's fixtures are counted once a season.
        if (c->GetSeasonEndDay() == w.GetMatchDay()) CountLeague(w, *c);
    }
}

// Tallies every played fixture of each division, builds a points table, and adds the clubs' gates
// by tier and by strength class. For the top division it then compares the final order with the
// pre-season strength order taken in AfterDay, and records the champion, the run, the formations
// and the domestic cup reach.
void SeasonBalance::CountLeague(CWorldData& w, const CCountry& country) {
    for (int i = 0; i < country.GetDivisionCount(); ++i) {
        const CDivision* d = country.GetDivision(i);
        std::map<int, long> points, difference, scored;
        // Only fixtures before m_NextFixture are taken as played; the size check keeps f inside
        // the fixture list.
        for (int f = 0; f < d->m_NextFixture && f < d->m_Fixtures.GetSize(); ++f) {
            const CFixture& fx = *d->m_Fixtures.GetAt(f);
            const int h = fx.m_HomeGoals, a = fx.m_AwayGoals;
            ++m_Matches;
            m_Goals += h + a;
            m_NilNil += h + a == 0;
            m_FivePlus += h + a >= 5;
            if (h > a) ++m_Home;
            else if (h < a) ++m_Away;
            else ++m_Draws;
            // Three points for a win and one for a draw. The points, goal difference and goals
            // scored are all keyed by club index.
            points[fx.m_Home] += h > a ? 3 : h == a ? 1 : 0;
            points[fx.m_Away] += a > h ? 3 : h == a ? 1 : 0;
            difference[fx.m_Home] += h - a;
            difference[fx.m_Away] += a - h;
            scored[fx.m_Home] += h;
            scored[fx.m_Away] += a;
            // Each of the four lines adds both sides' kick-off figures, so Close divides by twice
            // the matches to get one side's mean.
            for (int k = 0; k < 4; ++k) m_Lines[k] += fx.m_Strengths[size_t(k)][0] + fx.m_Strengths[size_t(k)][1];
            const CMatchEventList& e = fx.m_Events;
            m_Yellows += e.CountHomeBookings() + e.CountAwayBookings();
            m_Reds += e.CountHomeSendingsOff() + e.CountAwaySendingsOff();
            // Penalty goals are checked goal by goal, using each side's goal index into the event
            // list.
            for (int g = 0; g < h; ++g) m_Penalties += e.IsHomeGoalPenalty(g) ? 1 : 0;
            for (int g = 0; g < a; ++g) m_Penalties += e.IsAwayGoalPenalty(g) ? 1 : 0;
            for (int k = 0; k < e.GetSize(); ++k) {
                const CMatchEvent* ev = e.GetAt(k);
                // Goals after minute 120 are left out of the timing figures. Minutes 1 to 15 land
                // in band 0 and 16 to 30 in band 1. Minute 90 gives 89/15 = 5, and minute 105
                // gives 6, which is clamped to 5, so band 5 holds everything after 75.
                if (!ev->IsGoal() || ev->m_Minute > 120) continue;
                ++m_TimedGoals;
                ++m_GoalBands[std::clamp((int(ev->m_Minute) - 1) / 15, 0, 5)];
                m_FirstHalf += ev->m_Minute <= 45;
                m_LastFifteen += ev->m_Minute > 75;
            }
        }
        // The tier vectors grow to fit the deepest division seen in the block; Close empties them.
        if (m_TierClubs.size() <= size_t(i)) {
            m_TierGate.resize(size_t(i) + 1, 0), m_TierTicket.resize(size_t(i) + 1, 0);
            m_TierClubs.resize(size_t(i) + 1, 0);
        }
        double gates = 0;
        int gated = 0;
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
            const CClub* club = w.GetClub(c);
            // Clubs with no recorded attendance are left out of both the tier and the class
            // averages, so a division made only of such clubs adds nothing.
            if (club->GetAverageAttendance() <= 0) continue;
            m_TierGate[size_t(i)] += club->GetAverageAttendance();
            m_TierTicket[size_t(i)] += club->GetTicketPrice();
            ++m_TierClubs[size_t(i)];
            gates += club->GetAverageAttendance();
            ++gated;
        }
        CountGates(country, i, gates, gated);
        // Only the top division goes on to the title figures, and only when at least one fixture
        // was played.
        if (i != 0 || points.empty()) continue;
        // The champion and the final order against the pre-season strength.
        auto pre = m_PreSeason.find(d);
        // A division that AfterDay never saw before its first match has no pre-season order and is
        // skipped.
        if (pre == m_PreSeason.end()) continue;
        std::vector<int> final;
        for (const auto& [club, p] : points) final.push_back(club);
        // The final table is ordered by points, then goal difference, then goals scored. std::sort
        // leaves clubs equal on all three in no set order.
        std::sort(final.begin(), final.end(), [&](int a, int b) {
            if (points[a] != points[b]) return points[a] > points[b];
            if (difference[a] != difference[b]) return difference[a] > difference[b];
            return scored[a] > scored[b];
        });
        const std::vector<int>& strongest = pre->second.clubs;
        std::vector<double> strengthRank, place;
        // Each club's 0-based pre-season rank is paired with its 0-based final place. Clubs
        // missing from the pre-season order are skipped.
        for (size_t k = 0; k < final.size(); ++k) {
            const auto it = std::find(strongest.begin(), strongest.end(), final[k]);
            if (it == strongest.end()) continue;
            strengthRank.push_back(double(it - strongest.begin()));
            place.push_back(double(k));
        }
        if (strengthRank.empty()) continue;
        const auto champion = std::find(strongest.begin(), strongest.end(), final.front());
        if (champion != strongest.end()) {
            ++m_Champions;
            // m_RankSum takes the 1-based rank, so a strongest champion adds 1, and Close's
            // average is 1.0 if the strongest always won.
            m_RankSum += double(champion - strongest.begin()) + 1;
            m_StrongestWon += champion == strongest.begin();
            League& league = m_Leagues[d];
            league.country = country.GetName();
            league.clubs = d->GetClubCount();
            league.strengthClass = d->GetStrengthIndex();
            // Titles are keyed by club name inside a record keyed by division. These records are
            // never cleared in Close, so titles, runs, seen clubs and gaps build up over the whole
            // run.
            ++league.titles[w.GetClub(final.front())->GetName()];
            CountRun(league, w.GetClub(final.front())->GetName());
            league.strongestWon += champion == strongest.begin();
            // For each formation, first counts titles and second counts club seasons, meaning
            // every club in the final table each season.
            ++m_FormationTitles[w.GetClub(final.front())->GetTactic()].first;
            for (int c : final) {
                league.seen.insert(w.GetClub(c)->GetName());
                ++m_FormationTitles[w.GetClub(c)->GetTactic()].second;
            }
            const std::vector<double>& s = pre->second.strengths;
            // The gaps need at least four clubs. For example, pre-season strengths of 75, 72, 70
            // and 68 add 3 to firstGap and 7 to fourthGap, and the seasons counter that Close
            // divides by goes up only here.
            if (s.size() >= 4) {
                ++league.seasons;
                league.firstGap += s[0] - s[1];
                league.fourthGap += s[0] - s[3];
            }
        }
        m_CorrelationSum += Spearman(strengthRank, place);
        // The top division's clubs that played a domestic cup tie.
        if (!country.GetCups().IsEmpty()) {
            const std::set<int>& played = m_CupClubs[country.GetId()];
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                ++m_TopClubs;
                m_TopClubsInCup += played.count(c) ? 1 : 0;
            }
        }
        m_CupClubs[country.GetId()].clear();
    }
}

// The strength index, clamped into 0 to 3, picks the class bucket, which is emptied at each Close.
// Tier 0 also stores the season's top-tier mean for CloseGates to fold into the country's lowest
// and highest.
void SeasonBalance::CountGates(const CCountry& country, int tier, double gateSum, int clubs) {
    if (clubs <= 0) return;
    const CDivision* d = country.GetDivision(tier);
    const int k = std::clamp(int(d->GetStrengthIndex()), 0, 3);
    m_ClassGate[k] += gateSum;
    m_ClassClubs[k] += clubs;
    CountryGateSums& c = m_CountryGates[country.GetName()];
    if (tier == 0) c.strengthClass = k, c.seasonTop = gateSum / clubs;
    // The per-tier country sums build up over the whole run, because m_CountryGates is never
    // cleared.
    if (c.sum.size() <= size_t(tier)) c.sum.resize(size_t(tier) + 1, 0), c.clubs.resize(size_t(tier) + 1, 0);
    c.sum[size_t(tier)] += gateSum;
    c.clubs[size_t(tier)] += clubs;
}

// A class with no gated clubs gets -1, which is printed as "-". After folding, seasonTop is set to
// -1, so a season with no top-tier gate leaves the country's range untouched.
void SeasonBalance::CloseGates(SeasonFigures& f) {
    for (int k = 0; k < 4; ++k) {
        f.classGate[k] = m_ClassClubs[k] > 0 ? m_ClassGate[k] / m_ClassClubs[k] : -1;
        m_ClassGate[k] = m_ClassClubs[k] = 0;
    }
    for (auto& [name, c] : m_CountryGates) {
        if (c.seasonTop >= 0) {
            // The first folded season sets both ends of the range, and later seasons widen it.
            c.lowestTop = c.seasons ? std::min(c.lowestTop, c.seasonTop) : c.seasonTop;
            c.highestTop = c.seasons ? std::max(c.highestTop, c.seasonTop) : c.seasonTop;
            ++c.seasons;
            c.seasonTop = -1;
        }
        SeasonFigures::CountryGates g{name, c.strengthClass, {}, c.lowestTop, c.highestTop};
        // The tier gates are run-long means: all the per-season sums over all the gated clubs
        // counted so far.
        for (size_t t = 0; t < c.sum.size(); ++t) g.tierGate.push_back(c.clubs[t] > 0 ? c.sum[t] / c.clubs[t] : 0);
        f.countryGates.push_back(std::move(g));
    }
}

void SeasonBalance::PrintGates(FILE* out, const SeasonFigures& f) {
    std::fprintf(out, "   league clubs' average gate by strength class");
    for (double g : f.classGate)
        if (g < 0) std::fprintf(out, " -");
        else std::fprintf(out, " %.0f", g);
    std::fprintf(out, "\n");
}

// Each country's league crowds over the run, the class ladder first, the
// biggest top tiers first within a class.
void SeasonBalance::PrintGateSummary(FILE* out, const std::vector<SeasonFigures>& seasons) {
    // Seasons where the class had no gate (-1) are left out of both the mean and the range.
    for (int k = 0; k < 4; ++k) {
        double sum = 0, lo = 1e300, hi = -1e300;
        int n = 0;
        for (const SeasonFigures& f : seasons)
            if (f.classGate[k] >= 0) sum += f.classGate[k], lo = std::min(lo, f.classGate[k]), hi = std::max(hi, f.classGate[k]), ++n;
        if (n) std::fprintf(out, "   strength class %d leagues' average gate: mean %.0f, %.0f to %.0f\n", k, sum / n, lo, hi);
    }
    // The country lines come from the last block, whose run-long sums already cover every season.
    std::vector<SeasonFigures::CountryGates> countries = seasons.back().countryGates;
    std::stable_sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        if (a.strengthClass != b.strengthClass) return a.strengthClass < b.strengthClass;
        return a.tierGate.front() > b.tierGate.front();
    });
    for (const SeasonFigures::CountryGates& c : countries) {
        if (c.tierGate.empty()) continue;
        std::fprintf(out, "   average gate %s (class %d): by tier", c.country.c_str(), c.strengthClass);
        for (double g : c.tierGate) std::fprintf(out, " %.0f", g);
        std::fprintf(out, "; top tier's seasons %.0f to %.0f\n", c.lowestTop, c.highestTop);
    }
}

// For example, champions A, A, B, A give runs of 1, 2, 1 and 1, and a longest run of 2 held by A.
// A later run replaces the record only when it is strictly longer.
void SeasonBalance::CountRun(League& league, const std::string& champion) {
    league.run = champion == league.lastChampion ? league.run + 1 : 1;
    league.lastChampion = champion;
    if (league.run > league.longestRun) league.longestRun = league.run, league.longestRunClub = champion;
}

// The league tallies for countries played by results alone: matches, goals and result shares only,
// with no table or gates.
void SeasonBalance::CountUnfollowedLeague(const CCountry& country) {
    for (int i = 0; i < country.GetDivisionCount(); ++i) {
        const CDivision* d = country.GetDivision(i);
        for (int f = 0; f < d->m_NextFixture && f < d->m_Fixtures.GetSize(); ++f) {
            const CFixture& fx = *d->m_Fixtures.GetAt(f);
            const int h = fx.m_HomeGoals, a = fx.m_AwayGoals;
            ++m_UnfMatches;
            m_UnfGoals += h + a;
            if (h > a) ++m_UnfHome;
            else if (h < a) ++m_UnfAway;
            else ++m_UnfDraws;
        }
    }
}

// Only rounds set in the given match slot and not of the placeholder kind are read, and a tie
// counts only once it is prepared. Shoot-outs are looked at only for ties that went to extra time.
// The stronger side is judged by ClubStrength when this runs, not at kick-off.
void SeasonBalance::WatchCups(CWorldData& w, int day) {
    for (const auto& country : w.GetCountryList()) {
        if (!FollowsLeague(*country)) continue;
        for (const auto& cup : country->GetCups())
            for (int i = 0; i < cup->GetRoundCount(); ++i) {
                const CCupRound* r = cup->GetRound(i);
                if (r->m_MatchSlot != day || r->m_Kind == CCupRound::kPlaceholderKind) continue;
                for (int t = 0; t < r->m_Ties.GetSize(); ++t) {
                    const CFixture* fx = r->m_Ties.GetAt(t);
                    if (!fx->HasBeenPrepared()) continue;
                    m_CupClubs[country->GetId()].insert(fx->m_Home);
                    m_CupClubs[country->GetId()].insert(fx->m_Away);
                    ++m_CupTies;
                    if (fx->WentToExtraTime()) {
                        ++m_ExtraTimes;
                        if (!fx->m_Events.HasShootout()) continue;
                        ++m_Shootouts;
                        const int winner = fx->GetWinnerIndex();
                        m_ShootoutHome += winner == fx->m_Home;
                        const double home = ClubStrength(w, fx->m_Home), away = ClubStrength(w, fx->m_Away);
                        // Ties between sides of equal strength are left out of the stronger-side
                        // share.
                        if (home != away) {
                            ++m_ShootoutRanked;
                            m_ShootoutStronger += (home > away) == (winner == fx->m_Home);
                        }
                    }
                }
            }
    }
}

// A player adds a new injury only when his state goes from not injured to injured between calls,
// so a long injury counts once. Null players count as not injured. m_WasInjured grows with the
// player list, and new entries start as not injured.
void SeasonBalance::WatchPeople(CWorldData& w) {
    CPlayerList& players = w.GetPlayerList();
    m_WasInjured.resize(size_t(players.GetSize()), 0);
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        const uint8_t injured = p && p->m_Injury >= 0;
        m_Injuries += injured && !m_WasInjured[size_t(i)];
        m_WasInjured[size_t(i)] = injured;
    }
    CClubList& clubs = w.GetClubList();
    for (int c = 0; c < clubs.GetSize(); ++c) {
        const CClub* club = clubs.GetAt(c);
        const CTransferHistoryList& in = club->TransferHistory(0);
        // Holds, for each club, how many incoming transfer records have already been read, so each
        // fee is counted once. It is never reset, so it carries over from block to block.
        size_t& seen = m_TransfersSeen[club];
        for (; seen < size_t(in.GetSize()); ++seen) {
            const double fee = in.GetAt(int(seen))->m_Fee;
            m_BiggestFee = std::max(m_BiggestFee, fee);
            // Fees of a million or more are counted, and only fees above zero are kept for the
            // median in CloseMoney.
            m_MillionFees += fee >= 1000000;
            if (fee > 0) m_Fees.push_back(fee);
        }
    }
}

// Builds the block from the per-block counters, then a snapshot of squads, gates, money and people
// from the world as it stands, and finally resets the per-block counters. The order matters:
// CloseGates and CloseMoney read state that is cleared or replaced here.
SeasonFigures SeasonBalance::Close(CWorldData& w) {
    SeasonFigures f;
    f.matches = m_Matches;
    f.goals = PerMatch(m_Goals, m_Matches);
    f.nilNil = PerCent(m_NilNil, m_Matches);
    f.fivePlus = PerCent(m_FivePlus, m_Matches);
    f.homeWins = PerCent(m_Home, m_Matches);
    f.draws = PerCent(m_Draws, m_Matches);
    f.awayWins = PerCent(m_Away, m_Matches);
    f.yellows = PerMatch(m_Yellows, m_Matches);
    f.reds = PerMatch(m_Reds, m_Matches);
    f.penaltyGoals = PerMatch(m_Penalties, m_Matches);
    f.injuries = PerMatch(m_Injuries, m_Matches);
    f.firstHalfGoals = PerCent(m_FirstHalf, m_TimedGoals);
    f.lastFifteenGoals = PerCent(m_LastFifteen, m_TimedGoals);
    f.championRank = m_Champions ? m_RankSum / m_Champions : 0;
    f.strongestWins = PerCent(m_StrongestWon, m_Champions);
    f.rankCorrelation = m_Champions ? m_CorrelationSum / m_Champions : 0;
    // -1 marks a share with nothing to measure, and Print shows it as "-".
    f.topClubsInCup = m_TopClubs ? PerCent(m_TopClubsInCup, m_TopClubs) : -1;
    f.extraTimeShootouts = m_ExtraTimes ? PerCent(m_Shootouts, m_ExtraTimes) : -1;
    for (int k = 0; k < 6; ++k) f.goalBands[k] = PerCent(m_GoalBands[k], m_TimedGoals);
    f.cupExtraTimes = m_CupTies ? PerCent(m_ExtraTimes, m_CupTies) : -1;
    f.shootoutHomeWins = m_Shootouts ? PerCent(m_ShootoutHome, m_Shootouts) : -1;
    f.shootoutStrongerWins = m_ShootoutRanked ? PerCent(m_ShootoutStronger, m_ShootoutRanked) : -1;
    f.unfollowedMatches = m_UnfMatches;
    f.unfollowedGoals = PerMatch(m_UnfGoals, m_UnfMatches);
    f.unfollowedHome = PerCent(m_UnfHome, m_UnfMatches);
    f.unfollowedDraws = PerCent(m_UnfDraws, m_UnfMatches);
    f.unfollowedAway = PerCent(m_UnfAway, m_UnfMatches);
    f.biggestFee = m_BiggestFee;
    f.millionFees = m_MillionFees;
    if (!m_Leagues.empty()) {
        // fewestChampions starts high, so the first league sets it. Each league's count is the
        // distinct champions over the whole run.
        f.fewestChampions = 1 << 30;
        for (const auto& [division, league] : m_Leagues) {
            const int n = int(league.titles.size());
            f.championsPerLeague += n;
            f.fewestChampions = std::min(f.fewestChampions, n);
            f.mostChampions = std::max(f.mostChampions, n);
            SeasonFigures::LeagueTitles l{league.country, league.clubs, league.strengthClass, league.seasons,
                                          int(league.seen.size()), league.strongestWon, 0, 0, {}, 0, {}};
            if (league.seasons) l.firstGap = league.firstGap / league.seasons, l.fourthGap = league.fourthGap / league.seasons;
            l.titles.assign(league.titles.begin(), league.titles.end());
            std::stable_sort(l.titles.begin(), l.titles.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
            l.longestRun = league.longestRun;
            l.longestRunClub = league.longestRunClub;
            f.leagues.push_back(std::move(l));
        }
        f.championsPerLeague /= double(m_Leagues.size());
        f.formationTitles = m_FormationTitles;
    }
    // Divided by twice the matches because every fixture added both sides.
    for (int k = 0; k < 4; ++k) f.lines[k] = m_Matches ? double(m_Lines[k]) / (2.0 * m_Matches) : 0;

    // Squad players of the league clubs of followed countries.
    std::vector<double> tierSum, tierCount, tierAgeSum, tierClubs, tierBalance;
    double valueSum = 0;
    std::map<int, double> ageSum, ageCount, gainSum, gainCount;
    double abilitySum = 0, suspended = 0, squadPlayers = 0, wageSum = 0, topPlayers = 0;
    double ladderSum = 0, ladderCountries = 0;
    double leagueClubs = 0, squadPositions[4] = {}, elevenPositions[4] = {}, formSum[4] = {}, abSum[4] = {};
    double squadOld = 0, squadYoung = 0, classSum[4] = {}, classCount[4] = {};
    std::map<int, double> topAbility;  // country id -> its top division's mean
    // Indexed by player id and sized to the whole player list; it becomes m_LastBlock for the next
    // block's comparison.
    std::vector<Seen> now(size_t(w.GetPlayerList().GetSize()));
    for (const auto& country : w.GetCountryList()) {
        if (!FollowsLeague(*country)) continue;
        std::vector<double> sum(size_t(country->GetDivisionCount()), 0), count(sum.size(), 0), ages(sum.size(), 0),
            clubsOf(sum.size(), 0), balances(sum.size(), 0);
        for (int t = 0; t < country->GetDivisionCount(); ++t) {
            const CDivision* d = country->GetDivision(t);
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                const CClub* club = w.GetClub(c);
                ++leagueClubs;
                ++clubsOf[size_t(t)];
                balances[size_t(t)] += club->GetBankBalance();
                for (int s = 0; s < kSquadSlots; ++s) {
                    const int id = club->GetPlayerId(s);
                    const CPlayer* p = w.GetPlayer(id);
                    if (!p) continue;
                    const int ability = p->GetAbility();
                    // Only positions 0 to 3 enter the position figures. Slots 0 to 10 are taken as
                    // the first eleven.
                    if (const int pos = p->GetPosition(); pos >= 0 && pos < 4) {
                        formSum[pos] += p->Football().GetFormFactor(); abSum[pos] += ability;
                        ++squadPositions[pos];
                        if (s <= 10) ++elevenPositions[pos];
                    }
                    sum[size_t(t)] += ability;
                    ages[size_t(t)] += p->GetAge();
                    ++count[size_t(t)];
                    abilitySum += ability;
                    ++squadPlayers;
                    squadOld += p->GetAge() >= 33;
                    squadYoung += p->GetAge() < 21;
                    if (t == 0) {
                        // Class ability uses top-division players only, bucketed by the division's
                        // strength index clamped into 0 to 3.
                        const int k = std::clamp(int(d->GetStrengthIndex()), 0, 3);
                        classSum[k] += ability;
                        ++classCount[k];
                    }
                    suspended += p->m_Suspension > 0;
                    if (t == 0) {
                        wageSum += p->Person().GetWeeklyWage();
                        valueSum += p->GetAdjustedValue(100);
                        ++topPlayers;
                    }
                    const int band = AgeBand(p->GetAge());
                    ageSum[band] += ability;
                    ++ageCount[band];
                    now[size_t(id)] = {p->GetName(), p->GetAge(), ability};
                    // The same man a year on: his change, by his age then.
                    if (size_t(id) < m_LastBlock.size()) {
                        const Seen& then = m_LastBlock[size_t(id)];
                        if (then.name == now[size_t(id)].name && then.age + 1 == p->GetAge()) {
                            gainSum[AgeBand(then.age)] += ability - then.ability;
                            ++gainCount[AgeBand(then.age)];
                        }
                    }
                }
            }
        }
        for (size_t t = 0; t < sum.size(); ++t) {
            if (tierSum.size() <= t) tierSum.resize(t + 1, 0), tierCount.resize(t + 1, 0);
            if (tierAgeSum.size() <= t) tierAgeSum.resize(t + 1, 0), tierClubs.resize(t + 1, 0), tierBalance.resize(t + 1, 0);
            tierSum[t] += sum[t];
            tierCount[t] += count[t];
            tierAgeSum[t] += ages[t];
            tierClubs[t] += clubsOf[t];
            tierBalance[t] += balances[t];
        }
        // The mean ability of the country's top division; it is used below to rank federation cup
        // holders' countries.
        if (count.front() > 0) topAbility[country->GetId()] = sum.front() / count.front();
        // Needs three or more divisions with players at both ends. For example, a top of 72.0 and
        // a lowest tier of 55.5 adds 16.5.
        if (sum.size() >= 3 && count.front() > 0 && count.back() > 0) {
            ladderSum += sum.front() / count.front() - sum.back() / count.back();
            ++ladderCountries;
        }
    }
    for (size_t t = 0; t < tierSum.size(); ++t) {
        f.tierAbility.push_back(tierCount[t] ? tierSum[t] / tierCount[t] : 0);
        f.tierAge.push_back(tierCount[t] ? tierAgeSum[t] / tierCount[t] : 0);
        f.tierBalance.push_back(tierClubs[t] ? tierBalance[t] / tierClubs[t] : 0);
    }
    // These are the tier gates gathered by CountLeague in this block, unlike the run-long country
    // sums.
    for (size_t t = 0; t < m_TierClubs.size(); ++t) {
        f.tierGate.push_back(m_TierClubs[t] ? m_TierGate[t] / m_TierClubs[t] : 0);
        f.tierTicket.push_back(m_TierClubs[t] ? m_TierTicket[t] / m_TierClubs[t] : 0);
    }
    m_TierGate.clear(), m_TierTicket.clear(), m_TierClubs.clear();
    CloseGates(f);
    f.clubsInRed = leagueClubs ? 100.0 * double(m_InRed.size()) / leagueClubs : 0;
    f.lowestBalance = m_LowestBalance;
    f.topValue = topPlayers ? valueSum / topPlayers : 0;
    f.worldAbility = squadPlayers ? abilitySum / squadPlayers : 0;
    f.ladder = ladderCountries ? ladderSum / ladderCountries : 0;
    for (const auto& [band, n] : ageCount) f.abilityByAge[band] = ageSum[band] / n;
    for (const auto& [band, n] : gainCount) f.gainByAge[band] = gainSum[band] / n;
    f.suspended = squadPlayers ? 100.0 * suspended / squadPlayers : 0;
    f.squadOld = squadPlayers ? 100.0 * squadOld / squadPlayers : 0;
    f.squadYoung = squadPlayers ? 100.0 * squadYoung / squadPlayers : 0;
    for (int k = 0; k < 4; ++k) f.classAbility[k] = classCount[k] ? classSum[k] / classCount[k] : -1;
    // Every squad, results-only countries' included: nobody nameless or unpaid.
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c) {
        const CClub* club = w.GetClub(c);
        const CCountry* country = club ? club->GetCountry() : nullptr;
        const bool resultsOnly = country && !country->IsFollowed();
        for (int s = 0; club && s < kSquadSlots; ++s) {
            const CPlayer* p = w.GetPlayer(club->GetPlayerId(s));
            if (!p) continue;
            // bare counts a squad player with an empty forename or a weekly wage of zero or below.
            const bool bare = p->Person().GetForename().empty() || p->Person().GetWeeklyWage() <= 0;
            ++f.squadsTotal;
            f.unnamed += bare;
            f.resultsOnlyTotal += resultsOnly;
            f.unnamedResultsOnly += bare && resultsOnly;
        }
    }
    // The federation cups' holders, and where their country stands in its federation.
    for (const auto& cup : w.GetFederationCupList()) {
        // A holder index below 0, a null club or a club with no country skips the cup.
        const CClub* holder = cup->m_Holder >= 0 ? w.GetClub(cup->m_Holder) : nullptr;
        const CCountry* home = holder ? holder->GetCountry() : nullptr;
        if (!home) continue;
        SeasonFigures::CupWinner winner{cup->m_Name, home->GetName(), 0, 0};
        const auto own = topAbility.find(home->GetId());
        for (const auto& other : w.GetCountryList()) {
            const auto it = topAbility.find(other->GetId());
            // rank counts the countries of the same federation whose top division is at least as
            // able as the holder's own, including itself, so the best gives 1. If the holder's
            // country has no figure, rank stays 0 and Print leaves it out.
            if (other->GetFederation() != home->GetFederation() || it == topAbility.end()) continue;
            ++winner.of;
            if (own != topAbility.end() && it->second >= own->second) ++winner.rank;
        }
        f.cupWinners.push_back(winner);
    }
    for (int k = 0; k < 4; ++k) {
        f.squadByPosition[k] = leagueClubs ? squadPositions[k] / leagueClubs : 0;
        f.elevenByPosition[k] = leagueClubs ? elevenPositions[k] / leagueClubs : 0;
        f.formByPosition[k] = squadPositions[k] ? formSum[k] / squadPositions[k] : 0;
        f.abilityByPosition[k] = squadPositions[k] ? abSum[k] / squadPositions[k] : 0;
    }
    f.topWage = topPlayers ? wageSum / topPlayers : 0;

    // The squads of the clubs of countries played by results alone.
    double unfollowedClubs = 0;
    for (const auto& country : w.GetCountryList()) {
        if (country->IsFollowed()) continue;
        for (int t = 0; t < country->GetDivisionCount(); ++t) {
            const CDivision* d = country->GetDivision(t);
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                ++unfollowedClubs;
                f.unfollowedPlayers += int(w.GetClub(c)->GetSquadSize());
                // The count of clubs with a squad is turned into a percentage in place just below.
                f.unfollowedWithSquad += w.GetClub(c)->GetSquadSize() > 0;
            }
        }
    }
    f.unfollowedSquad = unfollowedClubs ? f.unfollowedPlayers / unfollowedClubs : 0;
    f.unfollowedWithSquad = unfollowedClubs ? 100.0 * f.unfollowedWithSquad / unfollowedClubs : 0;

    // Everyone in the world's list.
    double ageSumAll = 0, old = 0;
    // Every entry in the player list, with or without a club.
    for (int i = 0; i < w.GetPlayerList().GetSize(); ++i)
        if (const CPlayer* p = w.GetPlayer(i)) {
            ++f.players;
            ageSumAll += p->GetAge();
            old += p->GetAge() >= 33;
        }
    f.meanAge = f.players ? ageSumAll / f.players : 0;
    f.share33 = f.players ? 100.0 * old / f.players : 0;

    // The clears below cover only the per-block counters. League records, formation counts,
    // country gate sums, pre-season orders and the seen-transfer counts carry on.
    m_LastBlock = std::move(now);
    m_Matches = m_Goals = m_NilNil = m_FivePlus = m_Home = m_Draws = m_Away = 0;
    m_Yellows = m_Reds = m_Penalties = m_TimedGoals = m_FirstHalf = m_LastFifteen = m_Injuries = 0;
    for (long& l : m_Lines) l = 0;
    m_ExtraTimes = m_Shootouts = 0;
    for (long& b : m_GoalBands) b = 0;
    m_InRed.clear();
    m_LowestBalance = 0;
    m_CupTies = m_ShootoutHome = m_ShootoutStronger = m_ShootoutRanked = 0;
    m_UnfMatches = m_UnfGoals = m_UnfHome = m_UnfDraws = m_UnfAway = 0;
    m_RankSum = m_CorrelationSum = 0;
    m_Champions = m_StrongestWon = 0;
    m_TopClubs = m_TopClubsInCup = 0;
    m_BiggestFee = 0;
    m_MillionFees = 0;
    // CloseMoney runs last; it also empties the fee list and replaces the wage snapshot.
    f.money = CloseMoney(w);
    return f;
}

void SeasonBalance::Print(FILE* out, int season, const SeasonFigures& f) {
    std::fprintf(out, "-- season %d: %ld league matches\n", season, f.matches);
    std::fprintf(out, "   goals %.2f a match (0-0 %.1f%%, 5+ %.1f%%), home/draw/away %.1f/%.1f/%.1f%%\n", f.goals,
                 f.nilNil, f.fivePlus, f.homeWins, f.draws, f.awayWins);
    std::fprintf(out, "   yellows %.2f, reds %.3f, penalty goals %.3f, new injuries %.2f a match\n", f.yellows, f.reds,
                 f.penaltyGoals, f.injuries);
    std::fprintf(out, "   goals before half time %.1f%%, after 75 minutes %.1f%%; cup extra times on penalties %s\n",
                 f.firstHalfGoals, f.lastFifteenGoals,
                 f.extraTimeShootouts < 0 ? "-" : (std::to_string(int(std::lround(f.extraTimeShootouts))) + "%").c_str());
    std::fprintf(out, "   goals by 15 minutes");
    for (double b : f.goalBands) std::fprintf(out, " %.1f", b);
    // Negative values mean nothing was measured, so they print as "-", and others as a whole
    // percentage.
    auto share = [](double v) { return v < 0 ? std::string("-") : std::to_string(int(std::lround(v))) + "%"; };
    std::fprintf(out, "%%; cup ties into extra time %s, shoot-outs won at home %s, by the stronger side %s\n",
                 share(f.cupExtraTimes).c_str(), share(f.shootoutHomeWins).c_str(), share(f.shootoutStrongerWins).c_str());
    std::fprintf(out, "   a side's figures at kick-off: keeper %.1f, defence %.1f, midfield %.1f, attack %.1f\n", f.lines[0],
                 f.lines[1], f.lines[2], f.lines[3]);
    std::fprintf(out, "   a club's keepers/defenders/midfielders/attackers: squad %.1f/%.1f/%.1f/%.1f, first eleven %.1f/%.1f/%.1f/%.1f\n",
                 f.squadByPosition[0], f.squadByPosition[1], f.squadByPosition[2], f.squadByPosition[3],
                 f.elevenByPosition[0], f.elevenByPosition[1], f.elevenByPosition[2], f.elevenByPosition[3]);
    std::fprintf(out, "   by position: ability %.1f/%.1f/%.1f/%.1f, form %.2f/%.2f/%.2f/%.2f\n", f.abilityByPosition[0],
                 f.abilityByPosition[1], f.abilityByPosition[2], f.abilityByPosition[3], f.formByPosition[0],
                 f.formByPosition[1], f.formByPosition[2], f.formByPosition[3]);
    std::fprintf(out, "   ability: world %.1f; by tier", f.worldAbility);
    // At most six tiers are printed.
    for (size_t t = 0; t < f.tierAbility.size() && t < 6; ++t) std::fprintf(out, " %.1f", f.tierAbility[t]);
    std::fprintf(out, "; top minus lowest (3+ tiers) %.1f\n", f.ladder);
    std::fprintf(out, "   ability by age");
    for (const auto& [band, a] : f.abilityByAge) std::fprintf(out, " %d+ %.1f", band, a);
    std::fprintf(out, "; a year's change");
    for (const auto& [band, g] : f.gainByAge) std::fprintf(out, " %d+ %+.1f", band, g);
    std::fprintf(out, "\n");
    std::fprintf(out, "   suspended %.1f%% of squad players; top-division clubs in a domestic cup %s\n", f.suspended,
                 f.topClubsInCup < 0 ? "-" : (std::to_string(int(std::lround(f.topClubsInCup))) + "%").c_str());
    std::fprintf(out, "   champions' pre-season rank %.2f (strongest won %.0f%%), strength-place correlation %.2f\n",
                 f.championRank, f.strongestWins, f.rankCorrelation);
    std::fprintf(out, "   biggest fee %.0f, fees of 1m or more %d, mean top-division wage %.0f a week, value %.0f\n",
                 f.biggestFee, f.millionFees, f.topWage, f.topValue);
    std::fprintf(out, "   different champions per league so far %.2f (fewest %d, most %d); top divisions' ability by strength class",
                 f.championsPerLeague, f.fewestChampions, f.mostChampions);
    for (double a : f.classAbility)
        if (a < 0) std::fprintf(out, " -");
        else std::fprintf(out, " %.1f", a);
    std::fprintf(out, "\n   squad players aged 33+ %.1f%%, under 21 %.1f%%\n", f.squadOld, f.squadYoung);
    PrintWorstRun(out, f);
    std::fprintf(out, "   squad players without a forename or a wage %d of %d (at clubs played by results %d of %d)\n",
                 f.unnamed, f.squadsTotal, f.unnamedResultsOnly, f.resultsOnlyTotal);
    if (!f.cupWinners.empty()) {
        std::fprintf(out, "   federation cups' holders:");
        for (size_t i = 0; i < f.cupWinners.size(); ++i) {
            const SeasonFigures::CupWinner& c = f.cupWinners[i];
            std::fprintf(out, "%s %s: %s", i ? ";" : "", c.cup.c_str(), c.country.c_str());
            // A rank of 0 means no rank was found, so only the cup and the country are printed.
            if (c.rank > 0) std::fprintf(out, " (%d of %d)", c.rank, c.of);
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "   clubs' mean balance by tier");
    for (size_t t = 0; t < f.tierBalance.size() && t < 6; ++t) std::fprintf(out, " %.0f", f.tierBalance[t]);
    std::fprintf(out, "; in the red on a day %.1f%%, lowest %.0f\n", f.clubsInRed, f.lowestBalance);
    if (!f.tierGate.empty()) {
        std::fprintf(out, "   league clubs' average gate / ticket price by tier");
        for (size_t t = 0; t < f.tierGate.size() && t < 6; ++t) std::fprintf(out, " %.0f/%.1f", f.tierGate[t], f.tierTicket[t]);
        std::fprintf(out, "\n");
    }
    PrintGates(out, f);
    std::fprintf(out, "   mean age by tier");
    for (size_t t = 0; t < f.tierAge.size() && t < 6; ++t) std::fprintf(out, " %.1f", f.tierAge[t]);
    std::fprintf(out, "\n");
    if (f.unfollowedMatches > 0 || f.unfollowedPlayers > 0)
        std::fprintf(out, "   results only: %ld league matches, goals %.2f, home/draw/away %.1f/%.1f/%.1f%%; squads %.1f (%.0f%% of the clubs have one), %d players\n",
                     f.unfollowedMatches, f.unfollowedGoals, f.unfollowedHome, f.unfollowedDraws, f.unfollowedAway,
                     f.unfollowedSquad, f.unfollowedWithSquad, f.unfollowedPlayers);
    std::fprintf(out, "   players %d, mean age %.1f, aged 33+ %.1f%%\n", f.players, f.meanAge, f.share33);
    PrintMoney(out, f);
}

void SeasonBalance::PrintSummary(FILE* out, const std::vector<SeasonFigures>& blocks) {
    // Block 0 is the state at the start, so only blocks 1 onward are averaged; a run with no
    // season prints nothing.
    if (blocks.size() < 2) return;
    const SeasonFigures& start = blocks.front();
    const std::vector<SeasonFigures> seasons(blocks.begin() + 1, blocks.end());
    // Mean, lowest and highest of a figure over the seasons.
    auto range = [&](const char* what, auto figure, const char* format) {
        double sum = 0, lo = 1e300, hi = -1e300;
        for (const SeasonFigures& f : seasons) {
            const double v = figure(f);
            sum += v, lo = std::min(lo, v), hi = std::max(hi, v);
        }
        std::fprintf(out, "   %s: mean ", what);
        std::fprintf(out, format, sum / double(seasons.size()));
        std::fprintf(out, ", ");
        std::fprintf(out, format, lo);
        std::fprintf(out, " to ");
        std::fprintf(out, format, hi);
        std::fprintf(out, "\n");
    };
    // The season furthest from the start, and by how much.
    auto drift = [&](const char* what, auto figure) {
        double worst = 0;
        int when = 0;
        for (size_t s = 0; s < seasons.size(); ++s)
            if (const double d = figure(seasons[s]) - figure(start); std::fabs(d) > std::fabs(worst)) worst = d, when = int(s) + 1;
        std::fprintf(out, "   %s: start %.1f, furthest %+.1f (season %d), last %.1f\n", what, figure(start), worst, when,
                     figure(seasons.back()));
    };
    std::fprintf(out, "== %zu seasons\n", seasons.size());
    range("goals a match", [](const SeasonFigures& f) { return f.goals; }, "%.2f");
    range("draws %", [](const SeasonFigures& f) { return f.draws; }, "%.1f");
    range("home wins %", [](const SeasonFigures& f) { return f.homeWins; }, "%.1f");
    range("yellows a match", [](const SeasonFigures& f) { return f.yellows; }, "%.2f");
    range("reds a match", [](const SeasonFigures& f) { return f.reds; }, "%.3f");
    range("penalty goals a match", [](const SeasonFigures& f) { return f.penaltyGoals; }, "%.3f");
    range("strongest club won its league %", [](const SeasonFigures& f) { return f.strongestWins; }, "%.1f");
    range("strength-place correlation", [](const SeasonFigures& f) { return f.rankCorrelation; }, "%.2f");
    range("champions' pre-season rank", [](const SeasonFigures& f) { return f.championRank; }, "%.2f");
    const SeasonFigures& last = seasons.back();
    std::fprintf(out, "   different champions per league: %.2f (fewest %d, most %d)\n", last.championsPerLeague,
                 last.fewestChampions, last.mostChampions);
    // The leagues outside 4 to 10 champions first, then the rest, fewest champions first.
    std::vector<SeasonFigures::LeagueTitles> leagues = last.leagues;
    // A league is outside when it has fewer than 4 or more than 10 distinct champions over the
    // run.
    auto outside = [](const SeasonFigures::LeagueTitles& l) { return l.titles.size() < 4 || l.titles.size() > 10; };
    std::stable_sort(leagues.begin(), leagues.end(), [&](const auto& a, const auto& b) {
        if (outside(a) != outside(b)) return outside(a);
        return a.titles.size() < b.titles.size();
    });
    for (const SeasonFigures::LeagueTitles& l : leagues) {
        std::fprintf(out, "   %s (%d clubs, class %d, %d clubs played in it): %zu champions, the strongest won %d of %d;",
                     l.country.c_str(), l.clubs, l.strengthClass, l.clubsSeen, l.titles.size(), l.strongestWon,
                     l.seasons);
        std::fprintf(out, " pre-season strongest over the second %+.1f, the fourth %+.1f; titles", l.firstGap, l.fourthGap);
        for (const auto& [name, n] : l.titles) std::fprintf(out, " %s %d,", name.c_str(), n);
        std::fprintf(out, "\n");
    }
    PrintRuns(out, last);
    std::fprintf(out, "   top divisions' titles / club seasons by formation:");
    for (const auto& [formation, n] : last.formationTitles) std::fprintf(out, " %d: %d/%d", formation, n.first, n.second);
    std::fprintf(out, "\n");
    drift("world's ability", [](const SeasonFigures& f) { return f.worldAbility; });
    drift("top tier minus lowest", [](const SeasonFigures& f) { return f.ladder; });
    // Up to four tiers are taken from the starting block; a tier missing in a later block counts
    // as 0.
    for (size_t t = 0; t < start.tierAbility.size() && t < 4; ++t) {
        const std::string what = "tier " + std::to_string(t + 1);
        drift(what.c_str(), [t](const SeasonFigures& f) { return t < f.tierAbility.size() ? f.tierAbility[t] : 0.0; });
    }
    for (int k = 0; k < 4; ++k) {
        if (start.classAbility[k] < 0) continue;
        const std::string what = "top divisions of strength class " + std::to_string(k);
        drift(what.c_str(), [k](const SeasonFigures& f) { return f.classAbility[k]; });
    }
    drift("squad players aged 33+ %", [](const SeasonFigures& f) { return f.squadOld; });
    drift("squad players under 21 %", [](const SeasonFigures& f) { return f.squadYoung; });
    for (size_t t = 0; t < 4; ++t) {
        const std::string gate = "tier " + std::to_string(t + 1) + " average gate", ticket = "tier " + std::to_string(t + 1) + " ticket price";
        auto at = [t](const std::vector<double>& v) { return t < v.size() ? v[t] : 0.0; };
        range(gate.c_str(), [&](const SeasonFigures& f) { return at(f.tierGate); }, "%.0f");
        range(ticket.c_str(), [&](const SeasonFigures& f) { return at(f.tierTicket); }, "%.2f");
    }
    PrintGateSummary(out, seasons);
    range("biggest fee", [](const SeasonFigures& f) { return f.biggestFee; }, "%.0f");
    range("fees of 1m or more", [](const SeasonFigures& f) { return double(f.millionFees); }, "%.0f");
    PrintMoneySummary(out, blocks);
    // Federation cups: each season's holders by their country's rank in its federation.
    std::map<std::string, std::vector<int>> ranks;
    for (const SeasonFigures& f : seasons)
        for (const SeasonFigures::CupWinner& c : f.cupWinners)
            if (c.rank > 0) ranks[c.cup].push_back(c.rank);
    for (const auto& [cup, r] : ranks) {
        const double mean = std::accumulate(r.begin(), r.end(), 0.0) / double(r.size());
        const long top5 = std::count_if(r.begin(), r.end(), [](int k) { return k <= 5; });
        std::fprintf(out, "   %s holders' country rank: mean %.1f, top five %ld of %zu, weakest %d\n", cup.c_str(), mean,
                     top5, r.size(), *std::max_element(r.begin(), r.end()));
    }
}

// Wage, value and ability figures use the top-division squad players of followed countries, while
// the 80+ and 85+ counts use every division. The wage ratio compares a wage with the middle of
// GetMinimumWage and GetMaximumWage for the player's age and his country's money scale; for
// example, 1200 against a range of 800 to 1200 gives 1.2. A player whose name and wage equal last
// block's entry at his id counts as kept, otherwise as fresh.
SeasonFigures::Money SeasonBalance::CloseMoney(CWorldData& w) {
    SeasonFigures::Money m;
    std::vector<double> wages, england, values, abilities, toTable, fresh, kept, young, old, englandRatio, englandAbility;
    std::vector<double> england60, england70;
    std::vector<std::pair<std::string, double>> now(size_t(w.GetPlayerList().GetSize()));
    for (const auto& country : w.GetCountryList()) {
        if (!FollowsLeague(*country)) continue;
        const MoneyScale scale = MoneyScaleOf(country.get());
        // England's figures are picked by the country's name.
        const bool isEngland = country->GetName() == "England";
        for (int t = 0; t < country->GetDivisionCount(); ++t) {
            const CDivision* d = country->GetDivision(t);
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
                for (int s = 0; s < kSquadSlots; ++s)
                    if (const CPlayer* p = w.GetPlayer(w.GetClub(c)->GetPlayerId(s))) {
                        m.stars80 += p->GetAbility() >= 80;
                        m.stars85 += p->GetAbility() >= 85;
                    }
        }
        const CDivision* d = country->GetDivision(0);
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
            for (int s = 0; s < kSquadSlots; ++s) {
                const int id = w.GetClub(c)->GetPlayerId(s);
                const CPlayer* p = w.GetPlayer(id);
                if (!p) continue;
                const double wage = p->Person().GetWeeklyWage();
                wages.push_back(wage);
                if (isEngland) england.push_back(wage), englandAbility.push_back(p->GetAbility());
                values.push_back(p->GetAdjustedValue(100));
                abilities.push_back(p->GetAbility());
                const double middle = 0.5 * (p->Football().GetMinimumWage(p->GetAge(), scale) +
                                             p->Football().GetMaximumWage(p->GetAge(), scale));
                const double ratio = middle > 0 ? wage / middle : 0;
                toTable.push_back(ratio);
                if (isEngland) englandRatio.push_back(ratio);
                // Integer division sorts England's wages into abilities of 60 to 69 and of 70 to
                // 79.
                if (isEngland && p->GetAbility() / 10 == 6) england60.push_back(wage);
                if (isEngland && p->GetAbility() / 10 == 7) england70.push_back(wage);
                (p->GetAge() < 24 ? young : old).push_back(ratio);
                now[size_t(id)] = {p->GetName(), wage};
                // An id beyond the last snapshot counts as fresh, as does any change in name or
                // wage.
                const bool same = size_t(id) < m_LastWages.size() && m_LastWages[size_t(id)] == now[size_t(id)];
                (same ? kept : fresh).push_back(ratio);
            }
    }
    m.medianWage = Median(wages);
    m.englandWage = Median(england);
    m.medianValue = Median(values);
    // m_Fees holds the positive fees that WatchPeople saw since the last close; it is emptied
    // below.
    m.medianFee = Median(m_Fees);
    m.fees = int(m_Fees.size());
    m.wageToTable = Median(toTable);
    m.newToTable = Median(fresh);
    m.keptToTable = Median(kept);
    m.newShare = toTable.empty() ? 0 : 100.0 * double(fresh.size()) / double(toTable.size());
    m.youngToTable = Median(young);
    m.oldToTable = Median(old);
    m.medianAbility = Median(abilities);
    m.topAbility = Percentile(abilities, 0.95);
    m.englandToTable = Median(englandRatio);
    m.englandAbility = Median(englandAbility);
    m.englandWage60 = Median(england60);
    m.englandWage70 = Median(england70);
    m_Fees.clear();
    m_LastWages = std::move(now);
    return m;
}

void SeasonBalance::PrintMoney(FILE* out, const SeasonFigures& f) {
    const SeasonFigures::Money& m = f.money;
    std::fprintf(out, "   money: top divisions' median wage %.0f (England %.0f), median value %.0f; %d fees, median %.0f, "
                      "biggest %.0f, 1m or more %d\n",
                 m.medianWage, m.englandWage, m.medianValue, m.fees, m.medianFee, f.biggestFee, f.millionFees);
    std::fprintf(out, "   wage over the table's middle for his ability: median %.2f (new wages %.2f, %.0f%% of the men; kept %.2f; "
                      "under 24 %.2f, 24+ %.2f); ability median %.0f, 95th percentile %.0f\n",
                 m.wageToTable, m.newToTable, m.newShare, m.keptToTable, m.youngToTable, m.oldToTable, m.medianAbility,
                 m.topAbility);
    std::fprintf(out, "   England's top division: wage over the table's middle %.2f, ability median %.0f, median wage at 60-69 %.0f, "
                      "at 70-79 %.0f; men at 80+ %d, 85+ %d\n",
                 m.englandToTable, m.englandAbility, m.englandWage60, m.englandWage70, m.stars80, m.stars85);
}

// Row 0 is the starting block. The change line compares the last block with block 1, the first
// played season, needs at least two seasons, and gives 0 when the first value is not above zero.
void SeasonBalance::PrintMoneySummary(FILE* out, const std::vector<SeasonFigures>& blocks) {
    std::fprintf(out, "   money by season: season, top divisions' median wage, England's, median value, median fee, biggest fee, "
                      "fees of 1m+, wage over the table's middle\n");
    for (size_t s = 0; s < blocks.size(); ++s) {
        const SeasonFigures::Money& m = blocks[s].money;
        std::fprintf(out, "   %3zu %7.0f %7.0f %9.0f %9.0f %10.0f %4d %5.2f\n", s, m.medianWage, m.englandWage, m.medianValue,
                     m.medianFee, blocks[s].biggestFee, blocks[s].millionFees, m.wageToTable);
    }
    if (blocks.size() < 3) return;
    const SeasonFigures::Money &first = blocks[1].money, &last = blocks.back().money;
    auto change = [](double from, double to) { return from > 0 ? 100.0 * (to - from) / from : 0.0; };
    std::fprintf(out, "   season %zu against season 1: median wage %+.1f%%, England's %+.1f%%, median value %+.1f%%, median fee %+.1f%%\n",
                 blocks.size() - 1, change(first.medianWage, last.medianWage), change(first.englandWage, last.englandWage),
                 change(first.medianValue, last.medianValue), change(first.medianFee, last.medianFee));
}

// Longest run first; among equal runs, fewer distinct champions first. titles.front() is the club
// with the most titles, and it always exists, because a league record is made only when a title is
// added.
void SeasonBalance::PrintRuns(FILE* out, const SeasonFigures& f) {
    if (f.leagues.empty()) return;
    std::vector<const SeasonFigures::LeagueTitles*> leagues;
    for (const SeasonFigures::LeagueTitles& l : f.leagues) leagues.push_back(&l);
    std::stable_sort(leagues.begin(), leagues.end(), [](const auto* a, const auto* b) {
        if (a->longestRun != b->longestRun) return a->longestRun > b->longestRun;
        return a->titles.size() < b->titles.size();
    });
    std::fprintf(out, "   titles in a row, each top division (longest run, its club; champions; most titles):\n");
    for (const SeasonFigures::LeagueTitles* l : leagues)
        std::fprintf(out, "      %-22s %2d %-28s %2zu champions, %s %d\n", l->country.c_str(), l->longestRun,
                     l->longestRunClub.c_str(), l->titles.size(), l->titles.front().first.c_str(), l->titles.front().second);
    PrintWorstRun(out, f);
}

// max_element and min_element return the first league among equals. A league with a run over 15 is
// also counted in the over-10 figure.
void SeasonBalance::PrintWorstRun(FILE* out, const SeasonFigures& f) {
    if (f.leagues.empty()) return;
    std::vector<const SeasonFigures::LeagueTitles*> leagues;
    for (const SeasonFigures::LeagueTitles& l : f.leagues) leagues.push_back(&l);
    const auto longest = std::max_element(leagues.begin(), leagues.end(),
                                          [](const auto* a, const auto* b) { return a->longestRun < b->longestRun; });
    const auto fewest = std::min_element(leagues.begin(), leagues.end(),
                                         [](const auto* a, const auto* b) { return a->titles.size() < b->titles.size(); });
    const long over15 = std::count_if(leagues.begin(), leagues.end(), [](const auto* l) { return l->longestRun > 15; });
    const long over10 = std::count_if(leagues.begin(), leagues.end(), [](const auto* l) { return l->longestRun > 10; });
    const auto mostTitles = std::max_element(leagues.begin(), leagues.end(), [](const auto* a, const auto* b) {
        return a->titles.front().second < b->titles.front().second;
    });
    std::fprintf(out,
                 "   worst: longest run %d in a row (%s, %s); %ld leagues above 15 in a row, %ld above 10; fewest champions %zu "
                 "(%s); most titles of one club %d (%s, %s)\n",
                 (*longest)->longestRun, (*longest)->longestRunClub.c_str(), (*longest)->country.c_str(), over15,
                 over10, (*fewest)->titles.size(), (*fewest)->country.c_str(), (*mostTitles)->titles.front().second,
                 (*mostTitles)->titles.front().first.c_str(), (*mostTitles)->country.c_str());
}

// strtol skips leading spaces and reads up to the first non-digit. Exactly one character after
// each number is skipped, so "150,27" gives 150 and 27. Parsing stops at the first piece with no
// number, so "150,,27" gives only 150. Each value is cut to uint8_t, so 300 becomes 44.
std::vector<uint8_t> ParseCountryIds(const char* ids) {
    std::vector<uint8_t> out;
    for (const char* p = ids; *p;) {
        char* end = nullptr;
        const long id = std::strtol(p, &end, 10);
        if (end == p) break;
        out.push_back(static_cast<uint8_t>(id));
        p = *end ? end + 1 : end;
    }
    return out;
}

// An empty argument or "all" gives every selectable country, "default" gives the default
// selection, and anything else is read as a list of ids.
std::vector<uint8_t> CountriesNamed(const std::string& arg) {
    if (arg.empty() || arg == "all") return AllSelectableCountries();
    if (arg == "default") return DefaultCountrySelection();
    return ParseCountryIds(arg.c_str());
}

}  // namespace balance
