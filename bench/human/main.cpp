// vt_humanbench [seasons] [runs] [countries] [ways]: the strongest clubs of
// England's top division run by human managers who joined them as a player
// does on the new game's pages (CHumanManager::TakeFirstClub), played day by
// day as the player meets the game, beside the same clubs under the
// computer. The scripted player answers the team check: the man it names
// makes way for the best available man of his position, and when too few
// men are fit he promotes his best youth. Each way of playing starts from
// the same new game; run r reseeds the days' generator.
//
// A way is an engine, then options joined by '-' (the fourth argument holds
// ways separated by commas; computer, minute, quick when not given):
//   computer  the clubs keep their computer managers; days ProcessDay(0, 0)
//   minute    Next Day: ProcessDay(1, 0), his matches on the minute engine
//             as the match screen plays them, watched to the end
//   result    Next Day, and Result pressed at kick-off (the engine's fast play)
//   quick     Skip/Result: ProcessDay(0, 1) on his match days, his matches
//             played whole without the screen
//   aN        his sides' aggression set on the tactics page to button N (1..5)
//   pick      before each match the club's own selection routine re-picks
//             the sheet for the formation he plays
//   form      ... for the club's own formation, which he then plays
//   cpu       his side gets the club's own instructions and the computer's
//             aggression draw
//   off       on his match days the club plays as a computer club (the
//             manager's human flag off for the day step): the computer's
//             sheet, strengths and orders with the squad he kept
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "balance/season_balance.h"
#include "human/keeping_port.h"
#include "human/team_check.h"
#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/selectablecountries.h"
#include "support/game_driver.h"
#include "support/scripted_match_driver.h"

namespace {

using benchhuman::BestAvailable;
using benchhuman::NamedPlace;
using benchhuman::PlacePosition;

// The country id whose division 0 supplies the bench's clubs. The default country argument in main
// is the same id, "55", so a bench run on defaults builds only that country.
constexpr uint8_t kEngland = 55;
// How many of that division's clubs, strongest first, the bench follows. JoinClubs hands club i of
// the list to user slot i.
constexpr int kHumanClubs = 8;
// The tactics page's five aggression buttons and the levels they set.
constexpr int kAggressionButtons[5] = {0, 2, 5, 7, 9};

// How a day is stepped. Computer leaves the clubs to their computer managers; the other three join
// human managers, and Day's switch turns each into ProcessDay's arguments.
enum class Engine { Computer, Minute, Result, Quick };

// One column of the report: an engine and its options, as ParseWay reads them from a name such as
// "minute-a3-pick".
struct Way {
    std::string name;
    Engine engine = Engine::Computer;
    // Button N of an "aN" option picks entry N-1 of kAggressionButtons: a4 gives level 7, a1 gives
    // 0.
    int aggression = -1;         // a level set on the tactics page; -1 as joined
    bool repick = false;         // the sheet re-picked by the club's routine before each match
    bool computerOrders = false; // the club's own instructions and the computer's aggression draw
    // "form" sets repick as well, because the club's formation is applied only inside Repick.
    bool clubFormation = false;  // the club's own formation instead of the one he was given
    // Day clears each such manager's m_IsHuman just for ProcessDay and sets it back straight
    // after.
    bool computerDay = false;    // his club played as a computer club on his match days
};

// The way is reset first, so a failed parse leaves nothing from an earlier call. The name is split
// at each '-': the first part must be an engine, each later part an option. "quick-a2-cpu" gives
// Quick, aggression level 2 and computer orders; any unknown part makes the result false.
bool ParseWay(const std::string& name, Way& way) {
    way = Way();
    way.name = name;
    std::vector<std::string> parts;
    // Always pushes at least one part, so parts[0] exists even for an empty name. "" fails the
    // engine lookup, and "minute--pick" yields an empty option, which fails.
    for (size_t at = 0;;) {
        const size_t dash = name.find('-', at);
        parts.push_back(name.substr(at, dash == std::string::npos ? std::string::npos : dash - at));
        if (dash == std::string::npos) break;
        at = dash + 1;
    }
    static const std::map<std::string, Engine> kEngines = {
        {"computer", Engine::Computer}, {"minute", Engine::Minute}, {"result", Engine::Result}, {"quick", Engine::Quick}};
    const auto engine = kEngines.find(parts[0]);
    if (engine == kEngines.end()) return false;
    way.engine = engine->second;
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& o = parts[i];
        // Only two characters with a digit 1 to 5 match. "a6" and "a10" fall through to the final
        // else and fail the parse.
        if (o.size() == 2 && o[0] == 'a' && o[1] >= '1' && o[1] <= '5') way.aggression = kAggressionButtons[o[1] - '1'];
        else if (o == "pick") way.repick = true;
        else if (o == "form") way.repick = way.clubFormation = true;
        else if (o == "cpu") way.computerOrders = true;
        else if (o == "off") way.computerDay = true;
        else return false;
    }
    // Options need human managers, so the computer engine takes none: "computer" passes,
    // "computer-pick" fails.
    return way.engine != Engine::Computer || parts.size() == 1;
}

// One side's league matches, summed.
struct SideTally {
    // League matches of a chosen club against a club outside the set. The strength and opponent
    // strength slots 0 to 3 are keeper, defence, midfield and attack, as PrintRow labels them.
    long matches = 0, wins = 0, draws = 0, defeats = 0, goalsFor = 0, goalsAgainst = 0;
    long homeMatches = 0, homeWins = 0, homeDraws = 0;
    long strength[4] = {0, 0, 0, 0};
    // penalties are penalty goals found among the match events. freeKicks are those this side
    // conceded.
    long bookings = 0, reds = 0, freeKicks = 0, penalties = 0, oppPenalties = 0;
    long oppBookings = 0, oppReds = 0, oppFreeKicks = 0;
    long oppStrength[4] = {0, 0, 0, 0};
};

// The squads on the days their clubs play: what their men are worth on
// the day against what they are worth.
struct SquadTally {
    // Sums over available men on their club's match days, divided by players when printed. days
    // counts club match days, and keeper and keeperAbility add one best keeper per such day.
    long players = 0, ability = 0, matchAbility = 0, energy = 0, morale = 0, tired = 0;
    long days = 0, keeper = 0, keeperAbility = 0;
};

// refusals counts every failed CheckTeamReady. declined is filled only by Checks(), from the
// port's count.
struct CheckTally {
    long refusals = 0, replaced = 0, tooFew = 0, promoted = 0, declined = 0;
};


// One run of one way. It builds its own new game, picks the strongest clubs and, for human ways,
// joins a manager to each; it then steps days, tallying matches and squads until the caller stops
// calling Season.
class Bench {
public:
    // Members are built in declaration order, so the game exists before the body runs. The order
    // generator is seeded with run*7919+1 (run 0 gives 1, run 1 gives 7920), so the computer's
    // aggression draw repeats within a run number and differs between runs.
    Bench(const Way& way, const std::vector<uint8_t>& countries, const std::filesystem::path& gameDir,
          const std::filesystem::path& scratch, int run)
        : m_Way(way), m_Game(countries, gameDir, scratch), m_Orders(uint32_t(run) * 7919u + 1u) {
        CWorldData& w = m_Game.World();
        m_Top = w.GetCountry(kEngland)->GetDivision(0);
        m_Clubs = StrongestClubs(w, *m_Top);
        // Counting starts at the division's next fixture, so fixtures played before the bench
        // began are never tallied.
        m_Fixture = m_Top->m_NextFixture;
        // The computer way joins no one, so m_Managers stays empty and every per-user loop below
        // does nothing.
        if (way.engine != Engine::Computer) JoinClubs(w);
        // The same new game each run; the days that follow draw afresh.
        platform::SetRandomClock([run] { return int64_t(936000000) + 86400 * 37 * run; });
    }

    // Steps days until the season number changes. Only the minute engine installs a match watcher,
    // through the scoped driver; the others pass nullptr. The watcher's opened count is read after
    // the loop and added to m_Watched.
    void Season() {
        CWorldData& w = m_Game.World();
        const int season = w.GetSeason();
        testsupport::ScriptedMatchDriver watcher;
        testsupport::ScopedMatchDriver scope(m_Way.engine == Engine::Minute ? &watcher : nullptr);
        while (w.GetSeason() == season) Day(w);
        m_Watched += watcher.opened;
    }

    const SideTally& Tally() const { return m_Tally; }
    const testsupport::SeasonMatchStats& Matches() const { return m_Matches; }
    // Returns a copy with declined taken from the port's running count, so it always reports the
    // total so far.
    CheckTally Checks() const {
        CheckTally c = m_Checks;
        c.declined = m_Port.refused;
        return c;
    }
    const SquadTally& Squads() const { return m_Squads; }
    const std::vector<int>& Clubs() const { return m_Clubs; }
    int Watched() const { return m_Watched; }
    int SameFormation() const { return m_SameFormation; }
    // A man out of work still names his last club: only one who holds the
    // club he joined counts.
    int InPost() {
        int n = 0;
        for (size_t i = 0; i < m_Managers.size(); ++i) {
            const CHumanManager& h = *m_Game.World().GetUser(int(i));
            if (h.IsEmployed() && h.GetManager()->GetClubIndex() == m_Clubs[i]) ++n;
        }
        return n;
    }

private:
    // Ranks every club of the division by the sum of its best eleven abilities over the squad
    // slots; a club with fewer men sums what it has. The sum is negated so an ascending sort puts
    // the strongest first: sums 900 and 880 become -900 before -880. Equal sums fall back to the
    // lower club index.
    static std::vector<int> StrongestClubs(CWorldData& w, const CDivision& d) {
        std::vector<std::pair<double, int>> ranked;
        for (int c = d.GetFirstClub(); c < d.GetFirstClub() + d.GetClubCount(); ++c) {
            std::vector<int> abilities;
            for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
                if (const CPlayer* p = w.GetClub(c)->GetPlayer(s)) abilities.push_back(p->GetAbility());
            std::sort(abilities.rbegin(), abilities.rend());
            double sum = 0;
            for (size_t i = 0; i < abilities.size() && i < 11; ++i) sum += abilities[i];
            ranked.push_back({-sum, c});
        }
        std::sort(ranked.begin(), ranked.end());
        std::vector<int> clubs;
        for (int i = 0; i < kHumanClubs && i < int(ranked.size()); ++i) clubs.push_back(ranked[size_t(i)].second);
        return clubs;
    }

    // Before anyone takes over, each club's instructions and formation are stored;
    // GiveComputerOrders and the "form" option use them later. A new manager is then added in that
    // country, set into user slot i and given the club. m_SameFormation counts clubs where his
    // starting tactic equals the club's, and an aggression option is written into every tactic he
    // holds.
    void JoinClubs(CWorldData& w) {
        const CCountry& england = *w.GetCountry(kEngland);
        for (int i = 0; i < int(m_Clubs.size()); ++i) {
            CClub& club = *w.GetClub(m_Clubs[size_t(i)]);
            m_ClubOrders.push_back(club.GetMatchInstructions());
            m_ClubFormation.push_back(club.GetTacticIndex());
            const int index = w.GetManagerList().AddManager(england);
            w.GetUser(i)->SetManager(index);
            w.GetUser(i)->TakeFirstClub(m_Clubs[size_t(i)]);
            m_SameFormation += w.GetUser(i)->GetCurrentTactic() == m_ClubFormation.back();
            m_Managers.push_back(index);
            if (m_Way.aggression >= 0)
                for (int t = 0; t < w.GetUser(i)->GetTacticCount(); ++t)
                    w.GetUser(i)->GetTactic(uint8_t(t))->m_Aggression = uint8_t(m_Way.aggression);
        }
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
    }

    // Before a day on which his club plays: the player's answers, then
    // what the way adds.
    void Prepare(CWorldData& w, int i) {
        // Nothing happens for a man out of work or one whose club has no match today. wanted
        // counts starters and substitutes: with 5 substitutes it is 16.
        CHumanManager& h = *w.GetUser(i);
        CClub* club = h.IsEmployed() ? h.GetClub() : nullptr;
        CFixtureInfo match;
        if (!club || !h.GetManager()->FindMatchOn(w.GetMatchDay(), match)) return;
        const int wanted = 11 + match.substitutes;
        // Too few fit men: the check tells him to promote youths, and he
        // promotes the best he has; with none left he plays whom he has.
        while (club->CountAvailablePlayers() < wanted) {
            const int best = benchhuman::BestYouth(*club);
            if (best < 0 || club->PromoteYouth(best, 3) < 0) {
                ++m_Checks.tooFew;
                return;
            }
            ++m_Checks.promoted;
        }
        // The re-pick and the orders come before the check, so the check judges the final sheet.
        if (m_Way.repick) Repick(h, *club, i, match.substitutes);
        if (m_Way.computerOrders) GiveComputerOrders(h, i);
        // At most 40 rounds. Each refusal finds the named place k; 0 ends the loop, and so does
        // finding no available man of that place's position. Otherwise he is put in at place k.
        // After 40 rounds the day goes on with whatever sheet stands.
        for (int tries = 0; tries < 40; ++tries) {
            if (h.CheckTeamReady()) return;
            ++m_Checks.refusals;
            const int k = NamedPlace(*club, h, wanted);
            if (k == 0) return;
            const int s = BestAvailable(*club, h, wanted, PlacePosition(*club, h, k));
            if (s < 0) return;
            h.SetSelectedPlayer(s, k);
            ++m_Checks.replaced;
        }
    }

    // The club's tactic index is set only for a formation below kBuiltIn. The club's own routine
    // then selects the team, and the manager's selection is reset to it.
    void Repick(CHumanManager& h, CClub& club, int i, int substitutes) {
        if (h.IsSquadInSelectionOrder()) h.RestoreClubSquadOrder(club);
        if (m_Way.clubFormation) h.SetCurrentTactic(m_ClubFormation[size_t(i)]);
        const uint8_t formation = h.GetCurrentTactic();
        if (formation < CSoccerTacticList::kBuiltIn) club.SetTacticIndex(formation);
        club.SelectTeam(substitutes);
        h.ResetSelection();
    }

    // Copies four of the five stored instruction bytes into his current tactic. Aggression is
    // drawn uniformly from 0 to 3: a 2 gives 6, anything else 5, so 6 comes one time in four.
    void GiveComputerOrders(CHumanManager& h, int i) {
        CSoccerTactic* t = h.GetCurrentTacticObject();
        if (!t) return;
        const auto& orders = m_ClubOrders[size_t(i)];
        for (int k = 0; k < 4; ++k) t->m_Instructions[size_t(k)] = orders[size_t(k)];
        t->m_Aggression = std::uniform_int_distribution<int>(0, 3)(m_Orders) == 2 ? 6 : 5;
    }

    // Runs before the day step, so it sees squads as they go into today's matches. Clubs without a
    // manager object or without a match today are skipped. Under human ways, a club no longer
    // human-managed is skipped as well.
    void LookAtSquads(CWorldData& w) {
        for (int c : m_Clubs) {
            const CClub& club = *w.GetClub(c);
            const CManager* m = club.GetManagerObject();
            CFixtureInfo match;
            if (!m || !m->FindMatchOn(w.GetMatchDay(), match)) continue;
            if (m_Way.engine != Engine::Computer && !club.IsHumanManaged()) continue;
            int keeper = 0, keeperAbility = 0;
            for (int s = 0; s < CHumanManager::kSquadSlots; ++s) {
                const CPlayer* p = club.GetPlayer(s);
                if (!p || !IsPlayerAvailable(*p)) continue;
                ++m_Squads.players;
                m_Squads.ability += p->GetAbility();
                m_Squads.matchAbility += p->GetMatchAbility();
                m_Squads.energy += p->Football().m_Energy;
                m_Squads.morale += p->Person().GetMorale();
                m_Squads.tired += p->Football().m_Energy < 70;
                // The keeper is the position-0 man of highest ability; equal abilities keep the
                // first. With none available both stay 0, and the day is still counted.
                if (p->GetPosition() == 0 && p->GetAbility() > keeperAbility)
                    keeperAbility = p->GetAbility(), keeper = p->GetMatchGoalkeeping();
            }
            ++m_Squads.days;
            m_Squads.keeper += keeper;
            m_Squads.keeperAbility += keeperAbility;
        }
    }

    void Day(CWorldData& w) {
        LookAtSquads(w);
        // True if any employed user plays today; only the Quick engine reads it.
        bool humanMatch = false;
        if (m_Way.engine != Engine::Computer) {
            for (int i = 0; i < int(m_Managers.size()); ++i) {
                CHumanManager& h = *w.GetUser(i);
                CFixtureInfo match;
                if (h.IsEmployed() && h.GetManager()->FindMatchOn(w.GetMatchDay(), match)) humanMatch = true;
            }
            // The team check runs for each user as the tool bar's buttons run it.
            for (int i = 0; i < int(m_Managers.size()); ++i) {
                // A user that cannot be made current is left unprepared for the day.
                if (!w.SetCurrentUser(i)) continue;
                Prepare(w, i);
            }
            w.ResetCurrentUser();
            for (int i = 0; i < int(m_Managers.size()); ++i) w.GetUser(i)->ClearMessages();
        }
        // The managers who play today as the computer plays, for the day step.
        std::vector<CManager*> off;
        // Only employed human managers with a match today are switched off, and the list lets
        // exactly those be switched back after the step.
        if (m_Way.computerDay)
            for (int i = 0; i < int(m_Managers.size()); ++i) {
                CManager* m = w.GetUser(i)->GetManager();
                CFixtureInfo match;
                if (m && m->m_IsHuman && w.GetUser(i)->IsEmployed() && m->FindMatchOn(w.GetMatchDay(), match)) {
                    m->m_IsHuman = 0;
                    off.push_back(m);
                }
            }
        // Minute and Result step alike; they differ only in the watcher that Season installs.
        // Quick passes 1 only on days with a human match.
        switch (m_Way.engine) {
            case Engine::Computer: w.ProcessDay(0, 0); break;
            case Engine::Minute:
            case Engine::Result: w.ProcessDay(1, 0); break;
            case Engine::Quick: w.ProcessDay(0, humanMatch ? 1 : 0); break;
        }
        for (CManager* m : off) m->m_IsHuman = 1;
        Count(w);
    }

    // If the division's next fixture fell below the saved position, the fixture list has
    // restarted, so counting begins again at 0. Each new fixture is tallied only when exactly one
    // side is a chosen club: home == away rules out both and neither. Under human ways a side
    // whose club is no longer human-managed is left out.
    void Count(CWorldData& w) {
        if (m_Top->m_NextFixture < m_Fixture) m_Fixture = 0;
        const std::set<int> ours(m_Clubs.begin(), m_Clubs.end());
        for (; m_Fixture < m_Top->m_NextFixture; ++m_Fixture) {
            const CFixture& f = *m_Top->m_Fixtures.GetAt(m_Fixture);
            const bool home = ours.count(f.m_Home) > 0, away = ours.count(f.m_Away) > 0;
            if (home == away) continue;
            const int side = home ? 0 : 1;
            const CClub* club = w.GetClub(side == 0 ? f.m_Home : f.m_Away);
            if (m_Way.engine != Engine::Computer && !club->IsHumanManaged()) continue;
            AddMatch(f, side);
        }
    }

    // Side 0 is home and 1 away, and other flips it. For an away side, gf is the away goals.
    void AddMatch(const CFixture& f, int side) {
        const int other = side ^ 1;
        const int gf = side == 0 ? f.m_HomeGoals : f.m_AwayGoals, ga = side == 0 ? f.m_AwayGoals : f.m_HomeGoals;
        SideTally& t = m_Tally;
        ++t.matches;
        t.wins += gf > ga;
        t.draws += gf == ga;
        t.defeats += gf < ga;
        t.goalsFor += gf;
        t.goalsAgainst += ga;
        if (side == 0) {
            ++t.homeMatches;
            t.homeWins += gf > ga;
            t.homeDraws += gf == ga;
        }
        for (int k = 0; k < 4; ++k) {
            t.strength[k] += f.m_Strengths[size_t(k)][size_t(side)];
            t.oppStrength[k] += f.m_Strengths[size_t(k)][size_t(other)];
        }
        // Free kicks conceded are stored away side first.
        t.bookings += f.m_Bookings[size_t(side)];
        t.reds += f.m_SendingsOff[size_t(side)];
        // For a home side (0), the free kicks it conceded sit at index 1.
        t.freeKicks += f.m_FreeKicks[size_t(other)];
        t.oppBookings += f.m_Bookings[size_t(other)];
        t.oppReds += f.m_SendingsOff[size_t(other)];
        t.oppFreeKicks += f.m_FreeKicks[size_t(side)];
        for (int e = 0; e < f.m_Events.GetSize(); ++e) {
            const int type = f.m_Events.GetAt(e)->m_Type;
            // A home penalty goal belongs to this side only when it is home, and an away one only
            // when it is away.
            if (type == CMatchEvent::kHomePenaltyGoal || type == CMatchEvent::kAwayPenaltyGoal)
                ++((type == CMatchEvent::kHomePenaltyGoal) == (side == 0) ? t.penalties : t.oppPenalties);
        }
        // These figures take the match as a whole, home against away, and do not depend on which
        // side is ours.
        testsupport::SeasonMatchStats& m = m_Matches;
        ++m.matches;
        m.goals += f.m_HomeGoals + f.m_AwayGoals;
        m.homeWins += f.m_HomeGoals > f.m_AwayGoals;
        m.draws += f.m_HomeGoals == f.m_AwayGoals;
        m.awayWins += f.m_HomeGoals < f.m_AwayGoals;
        m.yellowCards += f.m_Bookings[0] + f.m_Bookings[1];
        m.redCards += f.m_SendingsOff[0] + f.m_SendingsOff[1];
    }

    Way m_Way;
    testsupport::GameDriver m_Game;
    KeepingPort m_Port;
    std::mt19937 m_Orders;
    CDivision* m_Top = nullptr;
    std::vector<int> m_Clubs;
    std::vector<int32_t> m_Managers;
    std::vector<std::array<uint8_t, 5>> m_ClubOrders;
    std::vector<uint8_t> m_ClubFormation;
    int m_Fixture = 0;
    int m_Watched = 0;
    int m_SameFormation = 0;
    SideTally m_Tally;
    testsupport::SeasonMatchStats m_Matches;
    CheckTally m_Checks;
    SquadTally m_Squads;
};

// Sums field by field. A field added to SideTally has to be added here too, or it drops out of the
// rows.
void Add(SideTally& a, const SideTally& b) {
    a.matches += b.matches, a.wins += b.wins, a.draws += b.draws, a.defeats += b.defeats;
    a.goalsFor += b.goalsFor, a.goalsAgainst += b.goalsAgainst;
    a.homeMatches += b.homeMatches, a.homeWins += b.homeWins, a.homeDraws += b.homeDraws;
    for (int k = 0; k < 4; ++k) a.strength[k] += b.strength[k], a.oppStrength[k] += b.oppStrength[k];
    a.bookings += b.bookings, a.reds += b.reds, a.freeKicks += b.freeKicks;
    a.oppBookings += b.oppBookings, a.oppReds += b.oppReds, a.oppFreeKicks += b.oppFreeKicks;
    a.penalties += b.penalties, a.oppPenalties += b.oppPenalties;
}

void Add(testsupport::SeasonMatchStats& a, const testsupport::SeasonMatchStats& b) {
    a.matches += b.matches, a.goals += b.goals, a.homeWins += b.homeWins, a.draws += b.draws;
    a.awayWins += b.awayWins, a.yellowCards += b.yellowCards, a.redCards += b.redCards;
}

// Both return 0 on a zero denominator, so a way with no matches prints zeros. Pc(3, 8) gives 37.5.
double Pc(long a, long n) { return n ? 100.0 * double(a) / double(n) : 0.0; }
double Per(long a, long n) { return n ? double(a) / double(n) : 0.0; }

struct Row {
    std::string way;
    SideTally side;
    testsupport::SeasonMatchStats matches;
    CheckTally checks;
    SquadTally squads;
    int inPost = 0, posts = 0, watched = 0, sameFormation = 0;
};

// Away matches are all matches minus home ones, and away wins and draws are totals minus the home
// figures. The check lines print only when posts > 0, that is, for human ways.
void PrintRow(const Row& r) {
    const SideTally& t = r.side;
    const long n = t.matches, away = n - t.homeMatches;
    std::printf("== %s: %ld league matches of the clubs against the others\n", r.way.c_str(), n);
    std::printf("   won/drawn/lost %.1f/%.1f/%.1f%%, goals %.2f-%.2f a match, of them penalties %.2f-%.2f\n",
                Pc(t.wins, n), Pc(t.draws, n), Pc(t.defeats, n), Per(t.goalsFor, n), Per(t.goalsAgainst, n),
                Per(t.penalties, n), Per(t.oppPenalties, n));
    std::printf("   at home won/drawn %.1f/%.1f%%, away won/drawn %.1f/%.1f%%\n", Pc(t.homeWins, t.homeMatches),
                Pc(t.homeDraws, t.homeMatches), Pc(t.wins - t.homeWins, away), Pc(t.draws - t.homeDraws, away));
    std::printf("   strengths keeper/defence/midfield/attack %.1f/%.1f/%.1f/%.1f, opponents %.1f/%.1f/%.1f/%.1f\n",
                Per(t.strength[0], n), Per(t.strength[1], n), Per(t.strength[2], n), Per(t.strength[3], n),
                Per(t.oppStrength[0], n), Per(t.oppStrength[1], n), Per(t.oppStrength[2], n),
                Per(t.oppStrength[3], n));
    std::printf("   free kicks conceded/bookings/sendings-off a match %.1f/%.2f/%.3f, opponents %.1f/%.2f/%.3f\n",
                Per(t.freeKicks, n), Per(t.bookings, n), Per(t.reds, n), Per(t.oppFreeKicks, n),
                Per(t.oppBookings, n), Per(t.oppReds, n));
    const testsupport::SeasonMatchStats& m = r.matches;
    std::printf("   those matches: goals %.2f, home/draw/away %.1f/%.1f/%.1f%%, yellows %.2f, reds %.3f\n",
                Per(m.goals, m.matches), Pc(m.homeWins, m.matches), Pc(m.draws, m.matches),
                Pc(m.awayWins, m.matches), Per(m.yellowCards, m.matches), Per(m.redCards, m.matches));
    const SquadTally& q = r.squads;
    std::printf("   available men on match days: ability %.1f, match ability %.1f, energy %.1f (below 70 %.1f%%), "
                "morale %.1f; the best keeper's ability %.1f, his keeper byte %.1f\n",
                Per(q.ability, q.players), Per(q.matchAbility, q.players), Per(q.energy, q.players),
                Pc(q.tired, q.players), Per(q.morale, q.players), Per(q.keeperAbility, q.days), Per(q.keeper, q.days));
    if (r.posts > 0)
        std::printf("   team check refused %ld sheets, %ld men replaced, %ld youths promoted, %ld times too few fit men "
                    "still; %ld bids, loan requests and job offers declined; in post at the end %d of %d\n",
                    r.checks.refusals, r.checks.replaced, r.checks.promoted, r.checks.tooFew, r.checks.declined,
                    r.inPost, r.posts);
    if (r.posts > 0)
        std::printf("   at joining, his formation was the club's own at %d of %d clubs\n", r.sameFormation, r.posts);
    if (r.watched > 0) std::printf("   %d of their matches (all competitions) watched on the minute engine\n", r.watched);
    std::fflush(stdout);
}

// A markdown table with one row per way, repeating the main figures from the PrintRow blocks.
void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n| way | matches | won/drawn/lost %% | goals | K/D/M/A | free kicks/bookings/reds | opponents' "
                "free kicks/bookings/reds | home/draw/away %% |\n|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        const SideTally& t = r.side;
        const long n = t.matches;
        const testsupport::SeasonMatchStats& m = r.matches;
        std::printf("| %s | %ld | %.1f/%.1f/%.1f | %.2f-%.2f | %.0f/%.0f/%.0f/%.0f | %.1f/%.2f/%.3f | %.1f/%.2f/%.3f | "
                    "%.1f/%.1f/%.1f |\n",
                    r.way.c_str(), n, Pc(t.wins, n), Pc(t.draws, n), Pc(t.defeats, n), Per(t.goalsFor, n),
                    Per(t.goalsAgainst, n), Per(t.strength[0], n), Per(t.strength[1], n), Per(t.strength[2], n),
                    Per(t.strength[3], n), Per(t.freeKicks, n), Per(t.bookings, n), Per(t.reds, n),
                    Per(t.oppFreeKicks, n), Per(t.oppBookings, n), Per(t.oppReds, n), Pc(m.homeWins, m.matches),
                    Pc(m.draws, m.matches), Pc(m.awayWins, m.matches));
    }
}

// Splits at commas and drops empty parts: "minute,,quick," gives minute and quick, and an empty
// string gives nothing, so no way is run.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= s.size()) {
        const size_t comma = s.find(',', at);
        const std::string part = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!part.empty()) out.push_back(part);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 16;
    const std::string countryArg = argc > 3 ? argv[3] : "55";
    // "default" takes the game's default selection; anything else goes to the id parser.
    const std::vector<uint8_t> countries =
        countryArg == "default" ? DefaultCountrySelection() : balance::ParseCountryIds(countryArg.c_str());
    std::vector<std::string> names = argc > 4 ? Split(argv[4]) : std::vector<std::string>{"computer", "minute", "quick"};
    std::vector<Way> ways;
    for (const std::string& n : names) {
        Way w;
        if (!ParseWay(n, w)) {
            std::fprintf(stderr, "unknown way: %s\n", n.c_str());
            return 2;
        }
        ways.push_back(w);
    }
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / "vt_humanbench";
    fs::create_directories(scratch);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    const char* gameDir = std::getenv("VT_GAME");
    // VT_GAME is used when set and not empty; otherwise the build's VT_GAME_DIR is used.
    const fs::path game = gameDir && *gameDir ? gameDir : VT_GAME_DIR;

    std::printf("%d season(s) x %d run(s) a way\n", seasons, runs);
    std::vector<Row> rows;
    for (const Way& way : ways) {
        const auto start = std::chrono::steady_clock::now();
        Row row;
        row.way = way.name;
        // Each run builds a fresh Bench, and with it a new game. All runs of a way are summed into
        // one row.
        for (int r = 0; r < runs; ++r) {
            Bench bench(way, countries, game, scratch, r);
            // Club names are printed once, from the first run of the first way, through the world
            // of the bench just built.
            if (r == 0 && &way == &ways.front()) {
                std::printf("clubs:");
                for (int c : bench.Clubs()) std::printf(" %s;", GetWorldData()->GetClub(c)->GetName().c_str());
                std::printf("\n");
            }
            for (int s = 0; s < seasons; ++s) bench.Season();
            Add(row.side, bench.Tally());
            Add(row.matches, bench.Matches());
            row.checks.refusals += bench.Checks().refusals;
            row.checks.replaced += bench.Checks().replaced;
            row.checks.tooFew += bench.Checks().tooFew;
            row.checks.promoted += bench.Checks().promoted;
            row.checks.declined += bench.Checks().declined;
            row.watched += bench.Watched();
            row.sameFormation += bench.SameFormation();
            const SquadTally& q = bench.Squads();
            row.squads.players += q.players, row.squads.ability += q.ability, row.squads.matchAbility += q.matchAbility;
            row.squads.energy += q.energy, row.squads.morale += q.morale, row.squads.tired += q.tired;
            row.squads.days += q.days, row.squads.keeper += q.keeper, row.squads.keeperAbility += q.keeperAbility;
            // Posts are counted only for human ways, so computer rows print no check lines.
            if (way.engine != Engine::Computer) {
                row.inPost += bench.InPost();
                row.posts += int(bench.Clubs().size());
            }
        }
        PrintRow(row);
        // Timing goes to stderr, apart from the report on stdout.
        std::fprintf(stderr, "%s: %.1f s\n", way.name.c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rows.push_back(row);
    }
    PrintTable(rows);
    return 0;
}
