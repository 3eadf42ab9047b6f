// vt_sweep [seasons] [countries] [folder]: human managers' careers read as
// they read them. A new game of the countries (ids joined by commas: 55
// England, 150 Scotland, 67 Germany, 69 Greece, 86 Italy; 55 when not
// given), with up
// to eight managers who join clubs of each standing as a player joins on the
// new game's pages (the top, the foot and the middle of the top division,
// the top and foot of the lowest and of the divisions between), played day
// by day as a player moves the game on, over `seasons` seasons (3). The
// player's answers to the game's boxes are SweepPort's; half the managers
// play with aggression 5, half arrange their pre-season friendlies, and one
// out of work applies for posts on Manager Vacancies every second week.
//
// Into `folder` (sweep-out), each line standing alone so that two runs diff:
//   messages.txt  every inbox message each manager gets, with his club's
//                 place and its last season's end, the message's raw inserts,
//                 the facts its code's words rest on (MessageFacts: the
//                 manager still in post, the cup round's real stage, the
//                 tie's outcome and the opponent, the club's division and
//                 popularity row, the named man's
//                 injury, a named vacancy; for a line that weighs two
//                 clubs, ComparedFacts: both clubs' popularity index) and
//                 the words of every
//                 advisor who speaks of it (AdvisorTexts)
//   readers.txt   each code, each reader who speaks of it and the text he
//                 takes, as the pages' tables give them
//   boxes.txt     every box shown, on whose desk, and the answer given
//   news.txt      the club news each step added to each manager's (the
//                 board's word on a cup exit or a cup won ...), a line that
//                 names a cup with its round's facts (CupFacts)
//   paper.txt     each country's paper of each day, page by page
//                 (PaperReader)
//   careers.txt   the joins, the moves and each season's end of the clubs
//                 the managers hold
//
// One country a process is the way to read a country's paper as its reader
// does: the paper's rolls of the day are drawn by the first paper built
// after the day step, so the countries of one game share them.
// bench/sweep/sweep.sh runs several countries side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "balance/season_balance.h"
#include "platform/cp1252.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/manager/managerscreen.h"
#include "screens/pages.h"
#include "shell/archive/archive.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "ui/tree.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "human/team_check.h"
#include "support/game_driver.h"
#include "sweep/advisor_texts.h"
#include "sweep/cup_facts.h"
#include "sweep/event_facts.h"
#include "sweep/paper_reader.h"
#include "sweep/sweep_port.h"

namespace {

constexpr int kManagers = CUserList::kSlots;
constexpr uint8_t kEdge = 5;

// The game's texts are Windows-1252; the outputs are UTF-8, to be read and
// diffed as any text.
void Put(FILE* f, const std::string& line) {
    const std::string utf8 = platform::Cp1252ToUtf8(line);
    std::fwrite(utf8.data(), 1, utf8.size(), f);
    std::fputc('\n', f);
}

// "(the meaning of the code's range)", as the inbox's vocabulary gives it.
std::string Meaning(uint8_t code) {
    const inbox::CodeRange* range = inbox::FindCode(code);
    return range ? std::string("(") + range->meaning + ")" : "(unused code)";
}

// ---- where a club stands ----

struct Place {
    const CCountry* country = nullptr;
    int division = -1;  // in its country, 0 the top
    std::string divisionName;
    int position = -1, clubs = 0, played = 0;
    int fairPlay = -1;  // 0 the fewest discipline points of the division; ties share the place
    int points = 0;     // discipline points
    int dirtier = 0;    // clubs of the division with more discipline points
};

// The clubs of the club's division with more discipline points than it:
// the board's "worst" and "poor" records are read against them.
int DirtierClubs(const CClub& club) {
    const CDivision* d = club.GetDivision();
    const CWorldData* w = GetWorldData();
    int n = 0;
    for (int c = d ? d->GetFirstClub() : 0; d && c < d->GetFirstClub() + d->GetClubCount(); ++c)
        if (const CClub* other = w->GetClub(c); other && other->GetDisciplinePoints() > club.GetDisciplinePoints()) ++n;
    return n;
}

Place PlaceOf(const CClub& club) {
    Place p;
    p.country = club.GetCountry();
    const CDivision* d = club.GetDivision();
    if (!p.country || !d) return p;
    for (int i = 0; i < p.country->GetDivisionCount(); ++i)
        if (p.country->GetDivision(i) == d) p.division = i;
    p.divisionName = d->GetName();
    p.position = club.GetTablePosition();
    p.clubs = d->GetClubCount();
    p.played = club.GetGamesPlayed();
    p.points = club.GetDisciplinePoints();
    p.fairPlay = 0;
    const CWorldData* w = GetWorldData();
    for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
        if (const CClub* other = w->GetClub(c); other && other->GetDisciplinePoints() < p.points) ++p.fairPlay;
    p.dirtier = DirtierClubs(club);
    return p;
}

// "Premier League 4/20, 12 played, fair play 3/20 (14 pts), 5 dirtier"
std::string PlaceText(const Place& p) {
    return p.divisionName + " " + std::to_string(p.position + 1) + "/" + std::to_string(p.clubs) + ", " +
           std::to_string(p.played) + " played, fair play " + std::to_string(p.fairPlay + 1) + "/" +
           std::to_string(p.clubs) + " (" + std::to_string(p.points) + " pts), " + std::to_string(p.dirtier) + " dirtier";
}

std::string Nth(int n) {
    const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// A season's end of a club, from its place before the step that ended the
// season and its division after it.
std::string Outcome(const Place& before, int divisionAfter) {
    const CCountry& country = *before.country;
    const int last = country.GetDivisionCount() - 1;
    const int pos = before.position, n = before.clubs;
    const std::string where = Nth(pos + 1) + " of " + std::to_string(n) + " in " + before.divisionName;
    if (divisionAfter < before.division) {
        const CDivision* upper = country.GetDivision(before.division - 1);
        const int direct = upper ? upper->GetPromotionPlaces() : 0;
        if (pos == 0) return "champion, promoted (" + where + ")";
        if (pos < direct) return (pos == 1 ? "runner-up, promoted (" : "promoted by place (") + where + ")";
        return "play-off winner, promoted (" + where + ")";
    }
    if (divisionAfter > before.division)
        return (pos == n - 1 ? "bottom, relegated (" : "relegated (") + where + ")";
    if (pos == 0) return "champion (" + where + ")";
    if (pos == 1) return "runner-up, stays (" + where + ")";
    if (pos == n - 1) return (before.division == last ? "bottom of the bottom division (" : "bottom, stays (") + where + ")";
    return "finished " + where;
}

// ---- choosing the clubs ----

// The sum of a club's best eleven men's abilities.
int Strength(const CClub& club) {
    std::vector<int> abilities;
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
        if (const CPlayer* p = club.GetPlayer(s)) abilities.push_back(p->GetAbility());
    std::sort(abilities.rbegin(), abilities.rend());
    int sum = 0;
    for (size_t i = 0; i < abilities.size() && i < 11; ++i) sum += abilities[i];
    return sum;
}

struct Choice {
    int club;
    std::string why;
};

// A country's clubs in the order they are given managers: by the strength of
// their men, the strongest, weakest and middle club of the top division and
// of the lowest, then of the divisions between, then more places of a
// league of one division.
std::vector<Choice> CandidateClubs(CWorldData& w, const CCountry& country) {
    const int divisions = country.GetDivisionCount();
    std::vector<std::vector<int>> ranked(static_cast<size_t>(divisions));
    for (int d = 0; d < divisions; ++d) {
        const CDivision& div = *country.GetDivision(d);
        std::vector<std::pair<int, int>> byStrength;
        for (int c = div.GetFirstClub(); c < div.GetFirstClub() + div.GetClubCount(); ++c)
            byStrength.push_back({-Strength(*w.GetClub(c)), c});
        std::sort(byStrength.begin(), byStrength.end());
        for (const auto& [s, c] : byStrength) ranked[static_cast<size_t>(d)].push_back(c);
    }
    struct Spot {
        const char* name;
        int (*rank)(int n);
    };
    const Spot top{"strongest", [](int) { return 0; }}, bottom{"weakest", [](int n) { return n - 1; }},
        middle{"middle", [](int n) { return n / 2; }}, second{"second strongest", [](int) { return 1; }},
        secondLast{"second weakest", [](int n) { return n - 2; }}, upper{"upper quarter", [](int n) { return n / 4; }},
        lower{"lower quarter", [](int n) { return 3 * n / 4; }}, third{"third strongest", [](int) { return 2; }};
    std::vector<std::pair<int, Spot>> order = {{0, top}, {0, bottom}};
    if (divisions > 1) order.insert(order.end(), {{divisions - 1, top}, {divisions - 1, bottom}});
    order.push_back({0, middle});
    for (int d = 1; d < divisions - 1; ++d) order.insert(order.end(), {{d, top}, {d, bottom}, {d, middle}});
    if (divisions > 1) order.push_back({divisions - 1, middle});
    for (int d = 0; d < divisions; ++d)
        order.insert(order.end(), {{d, second}, {d, secondLast}, {d, upper}, {d, lower}, {d, third}});
    std::vector<Choice> out;
    std::set<int> taken;
    for (const auto& [d, spot] : order) {
        const std::vector<int>& clubs = ranked[static_cast<size_t>(d)];
        const int n = static_cast<int>(clubs.size());
        const int r = spot.rank(n);
        if (r < 0 || r >= n || !taken.insert(clubs[static_cast<size_t>(r)]).second) continue;
        out.push_back({clubs[static_cast<size_t>(r)],
                       std::string(spot.name) + " of " + std::string(country.GetDivision(d)->GetName())});
    }
    return out;
}

// ---- what an inbox code's words rest on ----

// A man of the club named in an insert: his injury as it stands.
std::string InjuryFacts(const CClub& club, const std::string& name) {
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s) {
        const CPlayer* p = club.GetPlayer(s);
        if (!p || p->GetName() != name) continue;
        const CInjury* in = p->GetInjury();
        if (!p->IsInjured() || !in) return "man=" + name + " not injured";
        return "man=" + name + " injured, " + std::to_string(in->GetWeeksEstimate()) + " weeks estimated (" +
               in->GetText(false) + ")";
    }
    return "man=" + name + " not in the squad";
}

// What the manager held before the step that posted the inbox, and his
// club's popularity row then: the row sets the club's sponsorship and
// television money, so a new deal shows as the row moving up.
struct PostBefore {
    const CClub* club = nullptr;
    int popularity = -1;
};

// The facts of one message: always whether the manager is still in the
// post he held before the step; then those its code's words rest on.
std::string MessageFacts(CWorldData& w, CHumanManager& h, const PostBefore& before, const CupFacts& cups, int slot,
                         const std::set<const CClub*>& vacantAfterStep, const CHumanManager::AdvisorMessage& m) {
    const CClub* now = h.IsEmployed() ? h.GetClub() : nullptr;
    std::string out = !before.club         ? (now ? "post=joined today" : "post=out of work")
                      : now == before.club ? "post=in post"
                      : now                ? "post=moved today from " + before.club->GetName()
                                           : "post=lost today at " + before.club->GetName();
    const CClub* club = now ? now : before.club;
    if (!club) return out;
    const int c = m.code;
    // A round won or lost (13, 14, 16, 17, 19, 20, 22, 23), or drawn.
    const bool result = c == 13 || c == 14 || c == 16 || c == 17 || c == 19 || c == 20 || c == 22 || c == 23;
    if ((c >= 13 && c <= 24) || c == 196 || c == 209 || c == 210) {
        out += "; " + cups.For(w, slot, *club, m.text1, true, result);
        // The hubs give a club of the top division the cup lines of a big
        // club, and a lower division's those of a small one, by the division
        // the club stands in as the page shows them.
        const CDivision* d = club->GetDivision();
        out += std::string("; division=") + (d && d->IsTopDivision() ? "top" : "lower");
    }
    if ((c == 24 || c == 124 || c == 125) && club == before.club)
        out += "; popularity row=" + std::to_string(before.popularity) + " -> " + std::to_string(club->GetPopularityIndex());
    if (c == 60 || c == 61 || c == 62) out += "; " + InjuryFacts(*club, m.text1);
    // The job agency's vacancy: the club it names still without a manager
    // when the step ends (a manager of the sweep may take the post on
    // Manager Vacancies after reading it).
    if (c == 147)
        for (int i = 0; i < w.GetClubCount(); ++i)
            if (const CClub* named = w.GetClub(i); named && named->GetName() == m.text1) {
                out += std::string("; vacant=") + (vacantAfterStep.count(named) ? "yes" : "no");
                break;
            }
    return out;
}

// ---- the team check, as the player answers it (vt_humanbench's way) ----

using benchhuman::BestAvailable;
using benchhuman::NamedPlace;
using benchhuman::PlacePosition;

// Before a day his club plays: too few fit men, he promotes his best youths;
// a man the check names makes way for the best available of his position.
void ReadyTheTeam(CWorldData& w, CHumanManager& h) {
    CClub* club = h.IsEmployed() ? h.GetClub() : nullptr;
    CFixtureInfo match;
    if (!club || !h.GetManager()->FindMatchOn(w.GetMatchDay(), match)) return;
    const int wanted = 11 + match.substitutes;
    while (club->CountAvailablePlayers() < wanted) {
        const int best = benchhuman::BestYouth(*club);
        if (best < 0 || club->PromoteYouth(best, 3) < 0) return;
    }
    for (int tries = 0; tries < 40 && !h.CheckTeamReady(); ++tries) {
        const int k = NamedPlace(*club, h, wanted);
        if (k == 0) return;
        const int s = BestAvailable(*club, h, wanted, PlacePosition(*club, h, k));
        if (s < 0) return;
        h.SetSelectedPlayer(s, k);
    }
}

// ---- the run ----

class Sweep {
public:
    Sweep(const std::vector<uint8_t>& countries, const std::filesystem::path& game, const std::filesystem::path& scratch,
          const std::filesystem::path& folder)
        : m_Game(countries, game, scratch), m_Countries(countries) {
        using namespace platform::win;
        Ui::Get().Start(std::make_unique<HeadlessBackend>(Size{1024, 768}));
        LoadArchiveIndexes();
        RegisterGamePages();
        m_Main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE);
        Ui::Get().SetMainWindow(&m_Main);
        m_Manager.Create(&m_Main, Rect::XYWH(2, 2, CScreen::kWidth, CScreen::kHeight));
        m_Paper = std::make_unique<PaperReader>(m_Manager);
        std::filesystem::create_directories(folder);
        for (const char* name : {"messages", "boxes", "paper", "careers", "readers", "facts", "news"})
            m_Out[name] = std::fopen((folder / (std::string(name) + ".txt")).c_str(), "w");
        m_Port.whoseDesk = [this] {
            CWorldData& w = m_Game.World();
            const int slot = w.GetCurrentUserIndex();
            return SweepPort::Desk{slot, slot >= 0 && slot < m_Joined ? DeskText(slot) : "no desk"};
        };
        for (uint8_t id : m_Countries)
            if (const CCountry* c = m_Game.World().GetCountry(id))
                for (int d = 0; d < c->GetDivisionCount(); ++d)
                    for (int k = 0; k < c->GetDivision(d)->GetClubCount(); ++k) {
                        const CClub* club = m_Game.World().GetClub(c->GetDivision(d)->GetFirstClub() + k);
                        m_ClubsByName[club->GetName()] = club;
                    }
        JoinManagers();
        // The manager the rest go by when a job is offered: the last.
        m_Port.moverSlot = m_Joined - 1;
        const std::string read = m_Texts.ReadPersonPage(m_Manager, m_Game.World(), 0);
        Head(read);
        for (const std::string& line : m_Texts.Readers(m_Game.World(), ReaderDesks())) Put(m_Out["readers"], line);
    }

    ~Sweep() {
        m_Paper.reset();
        m_Manager.Destroy();
        m_Main.Destroy();
        platform::win::Ui::Get().Stop();
        FreeArchiveIndexes();
        for (auto& [name, f] : m_Out)
            if (f) std::fclose(f);
    }

    void Run(int seasons) {
        CWorldData& w = m_Game.World();
        const auto start = std::chrono::steady_clock::now();
        for (int s = 0; s < seasons; ++s) {
            const int season = w.GetSeason();
            while (w.GetSeason() == season)
                if (!Day()) return;
            std::fprintf(stderr, "season %d of %d: %.0f s, %ld messages, %zu boxes\n", s + 1, seasons,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), m_Messages,
                         m_Port.shown.size());
        }
    }

    long Messages() const { return m_Messages; }
    size_t Boxes() const { return m_Port.shown.size(); }
    long PaperDays() const { return m_PaperDays; }

private:
    void JoinManagers() {
        CWorldData& w = m_Game.World();
        std::vector<std::vector<Choice>> byCountry;
        for (uint8_t id : m_Countries)
            if (const CCountry* c = w.GetCountry(id); c && c->GetDivisionCount() > 0) byCountry.push_back(CandidateClubs(w, *c));
        // The countries take turns, each its next standing.
        std::vector<Choice> chosen;
        for (size_t k = 0; chosen.size() < static_cast<size_t>(kManagers); ++k) {
            bool any = false;
            for (const auto& list : byCountry)
                if (k < list.size() && chosen.size() < static_cast<size_t>(kManagers)) chosen.push_back(list[k]), any = true;
            if (!any) break;
        }
        for (const Choice& c : chosen) {
            CClub& club = *w.GetClub(c.club);
            const int slot = m_Joined++;
            CHumanManager& h = *w.GetUser(slot);
            h.SetManager(w.GetManagerList().AddManager(*club.GetCountry()));
            h.TakeFirstClub(c.club);
            // Half of them play with an edge (level 5 on the tactics page):
            // only then does the board look at the club's discipline.
            if (slot % 2 == 0)
                for (int t = 0; t < h.GetTacticCount(); ++t) h.GetTactic(static_cast<uint8_t>(t))->m_Aggression = kEdge;
            Put(m_Out["careers"], "join " + w.GetDateText() + " | M" + std::to_string(slot + 1) + " " +
                                      h.GetManager()->GetName() + " | " + club.GetName() + " | " + c.why +
                                      " | aggression " + std::to_string(h.GetCurrentTacticObject()->m_Aggression));
            m_Held[slot] = &club;
        }
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
    }

    // The desks the readers are read at: the first of a top division's club
    // and the first of a lower division's (a hub's words follow the level).
    std::vector<int> ReaderDesks() {
        CWorldData& w = m_Game.World();
        std::vector<int> out;
        bool top = false, lower = false;
        for (int i = 0; i < m_Joined; ++i) {
            const CClub* club = w.GetUser(i)->GetClub();
            const CDivision* d = club ? club->GetDivision() : nullptr;
            if (!d) continue;
            bool& seen = d->IsTopDivision() ? top : lower;
            if (!seen) out.push_back(i);
            seen = true;
        }
        return out;
    }

    void Head(const std::string& read) {
        CWorldData& w = m_Game.World();
        std::string countries;
        for (uint8_t id : m_Countries)
            if (const CCountry* c = w.GetCountry(id)) countries += (countries.empty() ? "" : ", ") + std::string(c->GetName());
        for (auto& [name, f] : m_Out) Put(f, "# vt_sweep: " + countries + ", " + std::to_string(m_Joined) + " managers");
        Put(m_Out["messages"], "# " + read);
        std::fprintf(m_Out["messages"],
                     "# date | manager | club | place | last season | code (meaning) | [inserts|id] | about: what "
                     "they name | facts: what its words rest on | page/advisor: words || ...\n");
        std::fprintf(m_Out["boxes"], "# date | manager | club | place | last season | buttons -> answer | text\n");
        std::fprintf(m_Out["readers"], "# code | page/advisor | text id | words\n");
        std::fprintf(m_Out["news"], "# date | manager | club | place | last season | words | facts: the cup a line "
                                    "names, its round and the tie, as the step left them\n");
    }

    // "M3 P.Hill | Club | Division 4/20, 12 | last season: ..."
    std::string DeskText(int slot) {
        CWorldData& w = m_Game.World();
        CHumanManager& h = *w.GetUser(slot);
        std::string out = "M" + std::to_string(slot + 1) + " " + (h.GetManager() ? h.GetManager()->GetName() : "?");
        const CClub* club = h.IsEmployed() ? h.GetClub() : nullptr;
        if (!club) return out + " | out of work | - | -";
        const auto last = m_LastSeason.find(club);
        return out + " | " + club->GetName() + " | " + PlaceText(PlaceOf(*club)) + " | last season: " +
               (last == m_LastSeason.end() ? "-" : last->second);
    }

    // One day as the player moves the game on: the team check for each desk,
    // the inboxes emptied, the day step (a human match played whole, as Skip
    // plays it), then what each manager reads.
    bool Day() {
        CWorldData& w = m_Game.World();
        // The team check before the step shows boxes of its own.
        const size_t boxesBefore = m_Port.shown.size();
        bool humanMatch = false;
        for (int i = 0; i < m_Joined; ++i) {
            CHumanManager& h = *w.GetUser(i);
            CFixtureInfo match;
            if (h.IsEmployed() && h.GetManager()->FindMatchOn(w.GetMatchDay(), match)) humanMatch = true;
            if (w.SetCurrentUser(i)) ReadyTheTeam(w, h);
        }
        w.ResetCurrentUser();
        ArrangeFriendlies();
        for (int i = 0; i < m_Joined; ++i) w.GetUser(i)->ClearMessages();
        std::map<const CClub*, Place> before;
        for (uint8_t id : m_Countries)
            if (CCountry* c = w.GetCountry(id))
                for (int d = 0; d < c->GetDivisionCount(); ++d) {
                    const CDivision& div = *c->GetDivision(d);
                    for (int k = div.GetFirstClub(); k < div.GetFirstClub() + div.GetClubCount(); ++k)
                        before[w.GetClub(k)] = PlaceOf(*w.GetClub(k));
                }
        RecordPosts();
        m_Compared.BeforeStep(w, m_Joined);
        m_Cups.BeforeStep(w, m_Joined);
        TakeNews();
        g_bNewspaperRefresh = 1;
        const int stop = w.ProcessDay(0, humanMatch ? 1 : 0);
        m_VacantAfterStep.clear();
        for (int i = 0; i < w.GetClubCount(); ++i)
            if (const CClub* club = w.GetClub(i); club && !club->HasManager()) m_VacantAfterStep.insert(club);
        m_Port.SignYouths();
        LookForWork();
        WriteBoxes(boxesBefore);
        SeasonEnds(before);
        Careers();
        WriteDeskFacts(w, m_Joined, m_Out["facts"]);
        for (int i = 0; i < m_Joined; ++i) WriteMessages(i);
        for (int i = 0; i < m_Joined; ++i) WriteNews(i);
        for (uint8_t id : m_Countries)
            if (CCountry* c = w.GetCountry(id); c && c->IsFollowed() && c->GetDivisionCount() > 0) {
                m_Paper->Read(w, *c, m_Out["paper"]);
                ++m_PaperDays;
            }
        for (auto& [name, f] : m_Out) std::fflush(f);
        (void)stop;  // a day asks to stop for its boxes; only the game's end ends the run
        return w.HasHumanManager();
    }

    void WriteBoxes(size_t from) {
        for (size_t i = from; i < m_Port.shown.size(); ++i) {
            const SweepPort::Shown& s = m_Port.shown[i];
            std::string text = s.text;
            std::replace(text.begin(), text.end(), '\n', ' ');
            Put(m_Out["boxes"], s.date + " | " + s.desk.text + " | " + s.buttons + " -> " + s.answer + " | " + text);
        }
    }

    // The countries whose season ended in the step: each club's end, from
    // its place before the step and its division after.
    void SeasonEnds(const std::map<const CClub*, Place>& before) {
        CWorldData& w = m_Game.World();
        for (uint8_t id : m_Countries) {
            CCountry* c = w.GetCountry(id);
            if (!c || c->GetDivisionCount() == 0 || c->GetSeasonEndDay() != w.GetMatchDay()) continue;
            for (const auto& [club, place] : before) {
                if (place.country != c) continue;
                m_LastSeason[club] = Outcome(place, PlaceOf(*club).division);
            }
            for (int d = 0; d < c->GetDivisionCount(); ++d) {
                const CDivision& div = *c->GetDivision(d);
                const CClub* champion = div.GetChampion() >= 0 ? w.GetClub(div.GetChampion()) : nullptr;
                Put(m_Out["careers"], "season end " + w.GetDateText() + " | " + std::string(div.GetName()) + " | champion " +
                                          (champion ? champion->GetName() : "-"));
            }
            for (int i = 0; i < m_Joined; ++i)
                if (const CClub* club = m_Held[i]) {
                    const auto it = m_LastSeason.find(club);
                    Put(m_Out["careers"], "season end " + w.GetDateText() + " | M" + std::to_string(i + 1) + " | " +
                                              club->GetName() + " | " + (it == m_LastSeason.end() ? "?" : it->second));
                }
        }
    }

    // A manager out of work looks for a post as a player does, every second
    // week: Manager Vacancies, each club without a manager of the game's
    // countries in turn, the strongest first, Approach, and the first
    // terms offered accepted.
    void LookForWork() {
        CWorldData& w = m_Game.World();
        for (int i = 0; i < m_Joined; ++i) {
            CHumanManager& h = *w.GetUser(i);
            if (!h.HasManager() || h.IsEmployed() || ++m_DaysOutOfWork[i] % 4 != 0) continue;
            std::vector<std::pair<int, CClub*>> vacant;
            for (uint8_t id : m_Countries)
                if (CCountry* c = w.GetCountry(id))
                    for (int d = 0; d < c->GetDivisionCount(); ++d) {
                        const CDivision& div = *c->GetDivision(d);
                        for (int k = div.GetFirstClub(); k < div.GetFirstClub() + div.GetClubCount(); ++k)
                            if (CClub* club = w.GetClub(k); club && !club->HasManager())
                                vacant.push_back({-Strength(*club), club});
                    }
            if (vacant.empty()) continue;
            std::sort(vacant.begin(), vacant.end());
            w.SetCurrentUser(i);
            g_nScreenId = CManagerScreen::kVacanciesPage;
            m_Manager.SetScreen(MakePage(PageClass::Manager), {.enableToolBar = true});
            if (auto* page = dynamic_cast<CManagerScreen*>(m_Manager.GetCurrentPage()))
                for (const auto& [strength, club] : vacant) {
                    page->SelectVacancyClub(club);
                    if (page->Approach() && page->IsOfferMade()) {
                        page->Accept();
                        if (h.IsEmployed()) break;
                    }
                }
            w.ResetCurrentUser();
        }
    }

    // Half the managers arrange the season's friendlies as a player does
    // before its first league game, on the Friendlies page: each free day
    // picked, an opponent chosen in the navigator and Arrange Home pressed.
    // The opponents, of the country's clubs no human manages: the biggest
    // by popularity, the smallest and the nearest to his own, then the next
    // of each while a day is free; so that the friendlies' lines meet every
    // gap.
    void ArrangeFriendlies() {
        CWorldData& w = m_Game.World();
        for (int i = 0; i < m_Joined; ++i) {
            CHumanManager& h = *w.GetUser(i);
            CClub* club = i % 4 < 2 && h.IsEmployed() ? h.GetClub() : nullptr;
            if (!club || club->LeagueRow().GetPlayed() > 0 || club->CountFreeFriendlyDays() <= 0 ||
                !m_FriendliesSought.insert({club, w.GetSeason()}).second)
                continue;
            std::vector<CClub*> others;
            const CCountry* country = club->GetCountry();
            for (int d = 0; country && d < country->GetDivisionCount(); ++d) {
                const CDivision& div = *country->GetDivision(d);
                for (int k = div.GetFirstClub(); k < div.GetFirstClub() + div.GetClubCount(); ++k)
                    if (CClub* c = w.GetClub(k); c && c != club && !c->IsHumanManaged()) others.push_back(c);
            }
            if (others.empty()) continue;
            // By size, the biggest first (the lower index); then by the gap to
            // his own; the list's order among equals.
            const int own = club->GetPopularityIndex();
            std::vector<CClub*> bySize = others, byGap = others;
            std::stable_sort(bySize.begin(), bySize.end(),
                             [](CClub* a, CClub* b) { return a->GetPopularityIndex() < b->GetPopularityIndex(); });
            std::stable_sort(byGap.begin(), byGap.end(), [own](CClub* a, CClub* b) {
                return std::abs(a->GetPopularityIndex() - own) < std::abs(b->GetPopularityIndex() - own);
            });
            std::vector<CClub*> wanted;
            for (size_t k = 0; k < 2 && k < others.size(); ++k)
                for (CClub* c : {bySize[k], bySize[bySize.size() - 1 - k], byGap[k]})
                    if (std::find(wanted.begin(), wanted.end(), c) == wanted.end()) wanted.push_back(c);
            w.SetCurrentUser(i);
            g_nScreenId = CFixtureScreen::kFriendliesPage;
            m_Manager.SetScreen(MakePage(PageClass::Fixture), {.enableToolBar = true});
            if (auto* page = dynamic_cast<CFixtureScreen*>(m_Manager.GetCurrentPage()))
                for (CClub* opponent : wanted) {
                    int row = -1;
                    for (int r = 0; r < CFixtureScreen::kFriendlySlots && row < 0; ++r)
                        if (club->GetFriendlyOpponent(r) == kEmptySlot && !page->FriendlyDayPassed(r)) row = r;
                    if (row < 0) break;
                    TreeNotice pick;
                    pick.level = 4;
                    pick.data = reinterpret_cast<uintptr_t>(opponent);
                    page->OnTreeSelect(&pick);
                    // A second click on the row picked takes the pick back.
                    if (page->GetFriendlyPick() != row) page->PickFriendlyRow(row);
                    page->ArrangeFriendly(true);
                }
            w.ResetCurrentUser();
        }
    }

    // A manager who left, lost or took a club since yesterday.
    void Careers() {
        CWorldData& w = m_Game.World();
        for (int i = 0; i < m_Joined; ++i) {
            CHumanManager& h = *w.GetUser(i);
            CClub* now = h.IsEmployed() ? h.GetClub() : nullptr;
            if (now == m_Held[i]) continue;
            Put(m_Out["careers"], "move " + w.GetDateText() + " | M" + std::to_string(i + 1) + " | " +
                                      (m_Held[i] ? m_Held[i]->GetName() : "out of work") + " -> " +
                                      (now ? now->GetName() : "out of work"));
            m_Held[i] = now;
        }
    }

    // What a message's inserts and id name, as they stand today: the man
    // its id names (his condition, his runs of games), and each club an
    // insert names, with its place; "-" for none.
    std::string About(const CHumanManager::AdvisorMessage& m) {
        CWorldData& w = m_Game.World();
        std::string out;
        if (const CPlayer* p = m.id >= 0 ? w.GetPlayer(m.id) : nullptr) {
            const CClub* club = p->GetClub();
            out += p->GetName() + " of " + (club ? club->GetName() : std::string("no club")) + ": fitness " +
                   std::to_string(p->Football().m_Fitness) + ", energy " + std::to_string(p->Football().m_Energy) +
                   ", missed " + std::to_string(p->m_MissedRun) + " running, " +
                   std::to_string(p->m_SeasonAppearances) + " games this season" +
                   (p->IsInjured() ? ", injured" : "") + (p->m_Suspension > 0 ? ", banned" : "");
        }
        for (const std::string* t : {&m.text1, &m.text2, &m.text3}) {
            const auto it = m_ClubsByName.find(*t);
            if (it == m_ClubsByName.end()) continue;
            out += (out.empty() ? "" : "; ") + *t + ": " + PlaceText(PlaceOf(*it->second));
        }
        return out.empty() ? "-" : out;
    }

    // Each manager's post and his club's popularity row before the step,
    // for the facts of the messages it posts.
    void RecordPosts() {
        CWorldData& w = m_Game.World();
        for (int i = 0; i < m_Joined; ++i) {
            CHumanManager& h = *w.GetUser(i);
            const CClub* club = h.IsEmployed() ? h.GetClub() : nullptr;
            m_Before[i] = PostBefore{club, club ? club->GetPopularityIndex() : -1};
        }
    }

    // Each manager's club news as it stood before the step.
    void TakeNews() {
        CWorldData& w = m_Game.World();
        for (int i = 0; i < m_Joined; ++i) {
            m_NewsBefore[i].clear();
            for (const auto& n : w.GetUser(i)->GetNews()) m_NewsBefore[i].push_back({n->GetText(), n->GetDate()});
        }
    }

    // The club news the step added (the board's word on a cup exit, the
    // physio's, the players' ...): the items after the longest run of the
    // list's first items that closed the list before the step (a week's
    // step trims its oldest). A line that names a cup of the club's has its
    // round's facts.
    void WriteNews(int slot) {
        CWorldData& w = m_Game.World();
        CHumanManager& h = *w.GetUser(slot);
        std::vector<std::pair<std::string, std::string>> now;
        for (const auto& n : h.GetNews()) now.push_back({n->GetText(), n->GetDate()});
        const std::vector<std::pair<std::string, std::string>>& before = m_NewsBefore[slot];
        size_t kept = std::min(now.size(), before.size());
        while (kept > 0 && !std::equal(now.begin(), now.begin() + static_cast<long>(kept), before.end() - static_cast<long>(kept)))
            --kept;
        const CClub* club = h.IsEmployed() ? h.GetClub() : m_Before[slot].club;
        const std::string desk = DeskText(slot);
        for (size_t i = kept; i < now.size(); ++i) {
            std::string line = w.GetDateText() + " | " + desk + " | " + now[i].first;
            if (club) {
                const std::string cup = m_Cups.For(w, slot, *club, now[i].first, false, true);
                if (cup != "round=not found")
                    line += " | facts: " + cup + "; division strength=" +
                            std::to_string(club->GetDivision() ? club->GetDivision()->GetStrengthIndex() : -1);
            }
            std::replace(line.begin(), line.end(), '\n', ' ');
            Put(m_Out["news"], line);
        }
    }

    void WriteMessages(int slot) {
        CWorldData& w = m_Game.World();
        CHumanManager& h = *w.GetUser(slot);
        const std::vector<CHumanManager::AdvisorMessage> inbox = h.GetInbox();
        if (inbox.empty()) return;
        const std::vector<std::vector<AdvisorRender>> said = m_Texts.RenderInbox(w, slot);
        const std::string date = w.GetDateText(), desk = DeskText(slot);
        FILE* f = m_Out["messages"];
        for (size_t i = 0; i < inbox.size(); ++i) {
            const CHumanManager::AdvisorMessage& m = inbox[i];
            std::string line = date + " | " + desk + " | " + std::to_string(m.code) + " " + Meaning(m.code) + " | [" + m.text1 + "|" + m.text2 +
                               "|" + m.text3 + "|" + std::to_string(m.id) + "]";
            line += " | about: " + About(m);
            line += " | facts: " + MessageFacts(w, h, m_Before[slot], m_Cups, slot, m_VacantAfterStep, m) +
                    m_Compared.For(w, slot, m);
            if (said[i].empty()) line += " | (no page shows it)";
            for (size_t k = 0; k < said[i].size(); ++k)
                line += (k == 0 ? " | " : " || ") + said[i][k].where + ": " + said[i][k].text;
            std::replace(line.begin(), line.end(), '\n', ' ');
            Put(f, line);
            ++m_Messages;
        }
    }

    testsupport::GameDriver m_Game;
    SweepPort m_Port;  // after the driver's port, so that it stands in front of it
    std::vector<uint8_t> m_Countries;
    platform::win::Window m_Main;
    CScreenManager m_Manager;
    std::unique_ptr<PaperReader> m_Paper;
    AdvisorTexts m_Texts;
    std::map<std::string, FILE*> m_Out;
    int m_Joined = 0;
    const CClub* m_Held[kManagers] = {};
    PostBefore m_Before[kManagers];
    ComparedFacts m_Compared;
    CupFacts m_Cups;
    std::vector<std::pair<std::string, std::string>> m_NewsBefore[kManagers];  // text, date
    std::set<const CClub*> m_VacantAfterStep;
    std::set<std::pair<const CClub*, int>> m_FriendliesSought;  // a club's season
    int m_DaysOutOfWork[kManagers] = {};
    std::map<const CClub*, std::string> m_LastSeason;
    std::map<std::string, const CClub*> m_ClubsByName;  // the game's countries' clubs
    long m_Messages = 0;
    long m_PaperDays = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::vector<uint8_t> countries = balance::ParseCountryIds(argc > 2 ? argv[2] : "55");
    const std::filesystem::path folder = argc > 3 ? argv[3] : "sweep-out";
    namespace fs = std::filesystem;
    // Saves and options of the run go to a scratch folder of its own.
    const fs::path scratch = fs::temp_directory_path() / ("vt_sweep_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    const char* gameDir = std::getenv("VT_GAME");
    const fs::path game = gameDir && *gameDir ? gameDir : VT_GAME_DIR;
    const auto start = std::chrono::steady_clock::now();
    long messages = 0, paperDays = 0;
    size_t boxes = 0;
    {
        Sweep sweep(countries, game, scratch, folder);
        sweep.Run(seasons);
        messages = sweep.Messages();
        boxes = sweep.Boxes();
        paperDays = sweep.PaperDays();
    }
    fs::remove_all(scratch);
    std::printf("%s: %ld messages, %zu boxes, %ld paper days in %.0f s\n", folder.c_str(), messages, boxes, paperDays,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
