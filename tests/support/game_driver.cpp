/*
 * Drives a whole generated game without a screen and checks it as it runs. GameDriver installs a
 * world of the chosen countries, starts a new game, and then steps it day by day or season by
 * season, calling a check after each day. CheckWorldInvariants looks at one day's state on its
 * own. SeasonChecker keeps state from one day to the next (the previous match day, fixtures
 * already seen, each club's games, finals played, titles expected), so it must be built before the
 * first step and given AfterDay once after every step.
 */
#include "support/game_driver.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worldcheck.h"
#include "support/file_bytes.h"

namespace testsupport {

GameDriver::GameDriver(const std::vector<uint8_t>& countries, const std::filesystem::path& gameDir,
                       const std::filesystem::path& scratchDir)
    : m_Scratch(scratchDir) {
    // Module state is cleared first so that nothing left by an earlier driver or test reaches this
    // world.
    ResetModuleState();
    platform::SetInstallFolder(gameDir);
    // The clock is fixed to a constant, so whatever the random code reads from it is the same on
    // every run.
    platform::SetRandomClock([] { return int64_t(936000000); });
    m_Port = std::make_unique<ScriptedUserPort>();
    m_World = std::make_unique<CWorldData>();
    // The world is installed before countries are selected, and NewGame then runs its stages 0 to
    // 6 in order.
    SetWorldData(m_World.get());
    for (uint8_t id : countries) m_World->SelectCountry(id, true);
    m_World->ClearGame();
    m_World->SetCurrentUser(-1);
    for (int stage = 0; stage <= 6; ++stage) m_World->NewGame(stage);
    g_bGameInProgress = 1;
}

GameDriver::~GameDriver() {
    // Teardown runs in reverse: the port and world go first, then the clock hook, module state and
    // folders, so the next driver starts from the same point.
    m_Port.reset();
    m_World.reset();
    platform::SetRandomClock(nullptr);
    ResetModuleState();
    platform::ResetFolders();
}

// Returns null when the country is missing, has no top division, or that division's first club has
// no manager. Otherwise the manager is marked human, bound to user slot 0, and slot 0 becomes both
// the current and the selected user.
CClub* GameDriver::HumanManagesTopClub(uint8_t country) {
    CWorldData& w = World();
    const CCountry* c = w.GetCountry(country);
    const CDivision* top = c ? c->GetDivision(0) : nullptr;
    if (!top) return nullptr;
    CClub* club = w.GetClub(top->GetFirstClub());
    if (!club || !club->HasManager()) return nullptr;
    w.GetManagerList().GetAt(club->GetManager())->m_IsHuman = 1;
    w.GetUser(0)->SetManagerIndex(club->GetManager());
    w.RestoreCurrentUser(0);
    CWorldData::SelectedUserSlot() = 0;
    return club;
}

// A count of zero or less runs nothing. Every step adds to m_DaySteps, and the check sees the
// world after each day.
void GameDriver::RunDays(int n, const std::function<void(CWorldData&)>& check) {
    for (int i = 0; i < n; ++i) {
        // Without a human manager every day asks to stop; a headless run goes on.
        World().ProcessDay(0, 0);
        ++m_DaySteps;
        if (check) check(World());
    }
}

// Stops on the first day whose season differs from the one at the call, so the world is left just
// inside the next season.
void GameDriver::RunSeason(const std::function<void(CWorldData&)>& check) {
    const int season = World().GetSeason();
    while (World().GetSeason() == season) RunDays(1, check);
}

// Overwrites the same scratch file on every call. A failed save gives empty bytes, and so does an
// unreadable file.
std::vector<uint8_t> GameDriver::SavedGame() {
    const std::filesystem::path path = m_Scratch / "driver.qzs";
    if (!World().SaveGame(path.string())) return {};
    return testsupport::ReadFileBytes(path);
}

namespace {

// A man out on loan plays for a club other than his lender (the lenders'
// counts are among the caches).
void CheckLoans(CWorldData& w, const std::vector<int>& heldBy, std::vector<std::string>& problems) {
    // Players whose loan club is outside the real clubs are skipped. heldBy is -1 for a player
    // that no slot holds, so an unheld loanee is reported as well as one still at his lender.
    const int clubs = w.GetClubList().GetRealCount();
    CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (!p || p->m_LoanClub < 0 || p->m_LoanClub >= clubs) continue;
        const int holder = heldBy[static_cast<size_t>(i)];
        if (holder < 0 || holder == p->m_LoanClub)
            problems.push_back("player " + std::to_string(i) + " on loan but not at another club");
    }
}

}  // namespace

// Collects text for every fault it finds instead of stopping, so a single day can report several
// faults.
void CheckWorldInvariants(CWorldData& w, std::vector<std::string>& problems) {
    // The checks a load makes hold every day of play, and every cache the
    // day step keeps agrees with what it stands for.
    if (std::string fault = FindWorldReferenceFault(w); !fault.empty()) problems.push_back("load check: " + fault);
    for (std::string& mismatch : CheckCaches(w))
        problems.push_back("cache: " + std::move(mismatch));
    CClubList& clubs = w.GetClubList();
    // By player index: the slots holding him and the last club that does
    // (arrays, not maps: this runs after every day of every season test;
    // kept between calls, as fresh blocks this size are costly to map).
    static std::vector<int> holders, heldBy;
    // Sized so that any player index below kNoPlayer indexes directly; both arrays are reset on
    // every call because they persist between calls.
    holders.assign(CPlayer::kNoPlayer, 0);
    heldBy.assign(CPlayer::kNoPlayer, -1);
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        const CClub* club = clubs.GetAt(c);
        int filled = 0;
        for (int s = 0; s < kSquadSlots; ++s) {
            const uint16_t p = club->GetPlayerId(s);
            if (p == 65535) continue;
            ++filled;
            // Counted per slot, so a player held three times adds two reports.
            if (++holders[p] > 1) problems.push_back("player " + std::to_string(p) + " in two slots");
            heldBy[p] = c;
            if (!w.GetPlayer(p))
                problems.push_back("club " + std::to_string(c) + " holds a missing player");
        }
        if (filled > kSquadSlots) problems.push_back("club " + std::to_string(c) + " over 30");
        // A negative manager index means the club has none and is not checked.
        if (club->GetManager() >= 0 && !w.GetManager(club->GetManager()))
            problems.push_back("club " + std::to_string(c) + " names a missing manager");
    }
    CheckLoans(w, heldBy, problems);
    for (const auto& country : w.GetCountryList()) {
        if (!country->IsFollowed()) continue;
        for (int i = 0; i < country->GetDivisionCount(); ++i) {
            const CDivision* d = country->GetDivision(i);
            // One counter per table place. Positions at or beyond the club count are skipped and
            // leave some place unseen: with four clubs at positions 0, 1, 1, 3, seen is {1, 2, 0,
            // 1}, which is reported once because of the break.
            std::vector<int> seen(d->GetClubCount(), 0);
            for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c) {
                const int p = clubs.GetAt(c)->LeagueRow().m_Position;
                if (p < d->GetClubCount()) ++seen[static_cast<size_t>(p)];
            }
            for (int s : seen)
                if (s != 1) {
                    problems.push_back(std::string(d->GetName()) + ": table places not a permutation");
                    break;
                }
        }
    }
}

namespace {

bool DriverFollowsLeague(const CCountry& c) { return c.IsFollowed() && c.GetDivisionCount() > 0; }

// Honours of one kind and title among the clubs of a range.
int DriverCountHonours(CWorldData& w, int first, int last, uint8_t kind, const std::string& title) {
    int n = 0;
    for (int c = first; c <= last; ++c) {
        CClub* club = w.GetClub(c);
        if (!club) continue;
        const CTrophyHistoryList& t = club->Trophies();
        for (int i = 0; i < t.GetSize(); ++i)
            if (t.GetAt(i)->m_Kind == kind && std::string(t.GetAt(i)->m_Title) == title) ++n;
    }
    return n;
}

}  // namespace

// Snapshots the match day, each division's size and next fixture index, and each real club's games
// this season; these are the baselines the first AfterDay compares against.
SeasonChecker::SeasonChecker(CWorldData& w) : m_Yesterday(w.GetMatchDay()) {
    for (const auto& d : w.GetDivisionList()) {
        m_DivisionSizes.push_back(d->GetClubCount());
        m_LeagueFixturesPlayed.push_back(d->m_NextFixture);
    }
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c) m_SeasonGames.push_back(w.GetClub(c)->GetSeasonGames());
    // A loaded game counts on from the seasons it has ended: one title a
    // season for its top division.
    for (const auto& c : w.GetCountryList())
        if (DriverFollowsLeague(*c) && c->GetDivisionCount() > 0)
            m_CountrySeasons[c->GetId()] = DriverCountHonours(w, c->FirstClubIndex(), c->LastClubIndex(),
                                                              CTrophyHistory::kLeagueTitle, c->GetDivision(0)->GetName());
}

// The checks run against the day just played, held in m_Yesterday, before it moves on. A country
// whose season end day equals the new match day is then closed off. Skipping a call merges two
// days, and the one-match check would then see a club playing twice.
void SeasonChecker::AfterDay(CWorldData& w, std::vector<std::string>& problems) {
    CheckTables(w, problems);
    CheckCupDay(w, m_Yesterday, problems);
    CheckOneMatchADay(w, m_Yesterday, problems);
    CheckSeasonGames(w, problems);
    m_Yesterday = w.GetMatchDay();
    for (const auto& c : w.GetCountryList())
        if (DriverFollowsLeague(*c) && c->GetSeasonEndDay() == w.GetMatchDay()) CheckSeasonEnd(w, *c, problems);
}

// Every followed division's table agrees with the fixtures it has played:
// the check a load makes.
void SeasonChecker::CheckTables(CWorldData& w, std::vector<std::string>& problems) const {
    if (std::string fault = FindTableFault(w); !fault.empty()) problems.push_back(fault);
}

// Every round of the day just played has its ties, each one played.
void SeasonChecker::CheckCupDay(CWorldData& w, int day, std::vector<std::string>& problems) {
    for (const auto& country : w.GetCountryList()) {
        if (!DriverFollowsLeague(*country)) continue;
        for (const auto& cup : country->GetCups()) {
            // Placeholder rounds at the end are trimmed, so the final is taken to be the last real
            // round.
            int last = cup->GetRoundCount() - 1;
            while (last >= 0 && cup->GetRound(last)->m_Kind == CCupRound::kPlaceholderKind) --last;
            for (int i = 0; i <= last; ++i) {
                const CCupRound* r = cup->GetRound(i);
                if (r->m_MatchSlot != day || r->m_Kind == CCupRound::kPlaceholderKind) continue;
                const std::string round = cup->GetRoundFullName(i);
                if (r->m_Ties.GetSize() == 0) problems.push_back(round + ": played without ties");
                for (int t = 0; t < r->m_Ties.GetSize(); ++t)
                    if (!r->m_Ties.GetAt(t)->HasBeenPrepared()) problems.push_back(round + ": a tie not played");
                // Counted per cup object and checked and reset only at the country's season end.
                if (i == last && r->m_Ties.GetSize() > 0) ++m_FinalsPlayed[cup.get()];
            }
        }
    }
}

// Every match played on the day, by club: the league fixtures the day moved
// past, the ties and replays of the rounds on their slot in every kind of
// cup, and the day's friendlies.
void SeasonChecker::CheckOneMatchADay(CWorldData& w, int day, std::vector<std::string>& problems) {
    // Matches keyed by club index; a fixture counts only once it has been prepared, and a negative
    // side is left out.
    std::map<int, std::vector<std::string>> matches;
    auto add = [&](const CFixture& f, const std::string& what) {
        if (!f.HasBeenPrepared()) return;
        if (f.m_Home >= 0) matches[f.m_Home].push_back(what);
        if (f.m_Away >= 0) matches[f.m_Away].push_back(what);
    };
    for (int i = 0; i < w.GetDivisionList().GetSize(); ++i) {
        const CDivision* d = w.GetDivision(i);
        // Divisions created after the checker was built have no baseline and are not checked.
        if (static_cast<size_t>(i) >= m_LeagueFixturesPlayed.size()) break;
        int& before = m_LeagueFixturesPlayed[static_cast<size_t>(i)];
        // A new season starts the fixtures again.
        const int from = d->m_NextFixture < before ? 0 : before;
        for (int f = from; f < d->m_NextFixture && f < d->m_Fixtures.GetSize(); ++f)
            add(*d->m_Fixtures.GetAt(f), std::string(d->GetName()));
        before = d->m_NextFixture;
    }
    auto addCup = [&](const CCup& cup) {
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            const CCupRound* r = cup.GetRound(i);
            if (r->m_MatchSlot == day)
                for (int t = 0; t < r->m_Ties.GetSize(); ++t) add(*r->m_Ties.GetAt(t), cup.GetRoundFullName(i));
            if (r->HasReplaySlot() && r->m_ReplaySlot == day)
                for (int t = 0; t < r->m_Replays.GetSize(); ++t) add(*r->m_Replays.GetAt(t), cup.GetReplayName(i));
        }
    };
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups()) addCup(*cup);
    for (const auto& s : w.GetCharityShieldList()) addCup(*s);
    for (const auto& p : w.GetPlayOffList()) addCup(*p);
    for (const auto& c : w.GetFederationCupList()) addCup(*c);
    const CFriendlyMatchList& friendlies = w.GetFriendlyMatchList();
    for (int i = 0; i < friendlies.GetSize(); ++i)
        if (friendlies.GetMatchDay(i) == day) add(*friendlies.GetAt(i), "a friendly");
    for (const auto& [club, played] : matches) {
        if (played.size() < 2) continue;
        std::string list;
        for (const std::string& m : played) list += (list.empty() ? "" : ", ") + m;
        problems.push_back("club " + std::to_string(club) + " played twice on day " + std::to_string(day) + ": " + list);
    }
}

// Club Discipline's Played counts the games its cards came from: both stay
// until the season's end or its start clears them (clubs change places only
// then, within their country).
void SeasonChecker::CheckSeasonGames(CWorldData& w, std::vector<std::string>& problems) {
    const int clubs = w.GetClubList().GetRealCount();
    // Clubs that appeared since the last call start with a baseline of 0.
    m_SeasonGames.resize(static_cast<size_t>(clubs), 0);
    for (int c = 0; c < clubs; ++c) {
        const CClub& club = *w.GetClub(c);
        const int games = club.GetSeasonGames();
        int& before = m_SeasonGames[static_cast<size_t>(c)];
        const CCountry* country = club.GetCountry();
        // A drop in games is allowed only when the day just played was the season's start, or when
        // today is its end.
        const bool turned = country && (country->GetSeasonStartDay() == m_Yesterday ||
                                        country->GetSeasonEndDay() == w.GetMatchDay());
        if (games < before && !turned)
            problems.push_back(std::string(club.GetName()) + "'s games of the season fell from " +
                               std::to_string(before) + " to " + std::to_string(games) + " on day " +
                               std::to_string(w.GetMatchDay()));
        // League games come from the same games, so the season's games can never be fewer than
        // them.
        if (games < club.LeagueRow().GetPlayed())
            problems.push_back(std::string(club.GetName()) + " has fewer games of the season than league games");
        before = games;
    }
}

void SeasonChecker::CheckSeasonEnd(CWorldData& w, CCountry& country, std::vector<std::string>& problems) {
    // Season numbers carry on from the counts seeded at construction.
    const int seasons = ++m_CountrySeasons[country.GetId()];
    ++m_SeasonEnds;
    const std::string where = std::string(country.GetName()) + " season " + std::to_string(seasons) + ": ";
    const int first = country.FirstClubIndex(), last = country.LastClubIndex();
    const CDivision* top = country.GetDivision(0);
    for (int i = 0; i < country.GetDivisionCount(); ++i) {
        const CDivision* d = country.GetDivision(i);
        const int n = d->GetClubCount();
        const std::string name(d->GetName());
        // A full home and away round: with six clubs every one meets the other five twice, giving
        // 30 fixtures.
        if (d->m_NextFixture != n * (n - 1))
            problems.push_back(where + name + " played " + std::to_string(d->m_NextFixture) + " of " +
                               std::to_string(n * (n - 1)) + " fixtures");
        std::set<std::pair<int, int>> pairs;
        for (int f = 0; f < d->m_NextFixture && f < d->m_Fixtures.GetSize(); ++f) {
            const CFixture* fx = d->m_Fixtures.GetAt(f);
            // Pairs are ordered, so A at home to B and B at home to A are both allowed once each;
            // a repeat, a club playing itself, or a club from outside the division is reported.
            if (fx->m_Home == fx->m_Away || !d->HoldsClub(fx->m_Home) || !d->HoldsClub(fx->m_Away) ||
                !pairs.insert({fx->m_Home, fx->m_Away}).second)
                problems.push_back(where + name + ": a fixture played twice or between strangers");
        }
        m_LeagueMatches += d->m_NextFixture;
        // Adds every played league fixture's goals, results, cards and penalty goals to the
        // running totals across all seasons.
        for (int f = 0; f < d->m_NextFixture && f < d->m_Fixtures.GetSize(); ++f) {
            const CFixture& fx = *d->m_Fixtures.GetAt(f);
            ++m_Stats.matches;
            m_Stats.goals += fx.m_HomeGoals + fx.m_AwayGoals;
            if (fx.m_HomeGoals > fx.m_AwayGoals) ++m_Stats.homeWins;
            else if (fx.m_HomeGoals < fx.m_AwayGoals) ++m_Stats.awayWins;
            else ++m_Stats.draws;
            const CMatchEventList& e = fx.m_Events;
            m_Stats.yellowCards += e.CountHomeBookings() + e.CountAwayBookings();
            m_Stats.redCards += e.CountHomeSendingsOff() + e.CountAwaySendingsOff();
            for (int g = 0; g < fx.m_HomeGoals; ++g) m_Stats.penaltyGoals += e.IsHomeGoalPenalty(g) ? 1 : 0;
            for (int g = 0; g < fx.m_AwayGoals; ++g) m_Stats.penaltyGoals += e.IsAwayGoalPenalty(g) ? 1 : 0;
        }
        // Sizes were stored by world division index, so the country's own division number is
        // mapped to that index first.
        const auto divisionIndex = static_cast<size_t>(country.GetDivisionIndex(i));
        if (divisionIndex < m_DivisionSizes.size() && m_DivisionSizes[divisionIndex] != n)
            problems.push_back(where + name + " changed its size");
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + n; ++c)
            if (w.GetClub(c)->GetDivision() != d) problems.push_back(where + name + ": a club of another division");
        // Titles are counted over the country's clubs only, and must equal the number of seasons
        // ended.
        if (DriverCountHonours(w, first, last, CTrophyHistory::kLeagueTitle, name) != seasons)
            problems.push_back(where + name + ": not one champion a season");
    }
    for (const auto& cup : country.GetCups()) {
        if (cup->GetRoundCount() > 0 && m_FinalsPlayed[cup.get()] != 1)
            problems.push_back(where + std::string(cup->m_Name) + ": its final played " +
                               std::to_string(m_FinalsPlayed[cup.get()]) + " times");
        // Reset whether or not the check passed, so each season is judged on its own finals.
        m_FinalsPlayed[cup.get()] = 0;
        // Cup wins are counted over every real club, not only the country's own.
        if (cup->GetRoundCount() > 0 &&
            DriverCountHonours(w, 0, w.GetClubList().GetRealCount() - 1, CTrophyHistory::kCupWin,
                               std::string(cup->m_Name)) != seasons)
            problems.push_back(where + std::string(cup->m_Name) + ": not one winner a season");
    }
    std::vector<int> ranked;
    const CExtDWordArray& ranking = country.GetClubRanking();
    for (int i = 0; i < ranking.GetSize(); ++i) ranked.push_back(static_cast<int>(ranking.GetAt(i)));
    std::vector<int> sorted = ranked;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected;
    for (int c = first; c <= last; ++c) expected.push_back(c);
    // Sorting lets the comparison ignore order: the ranking must hold each of the country's club
    // indexes exactly once.
    if (sorted != expected) problems.push_back(where + "the club ranking is not the country's clubs once each");
    // The ranking must start with the top division's champion; an empty ranking fails this check
    // too.
    if (ranked.empty() || ranked.front() != top->GetChampion())
        problems.push_back(where + "the club ranking does not start with the champion");
}

}  // namespace testsupport
