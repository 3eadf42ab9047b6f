/*
 * Writes a plain-text report of one day's newspaper for a country. It opens the news screen on
 * that country and records what the divisions and cups hold: events, results, the ends of each
 * table, news strings and the story. It then turns to each visible page by its button and lists
 * every label shown, shortening body text and flagging words that run out of their box. Last, it
 * makes the divisions' headlines again in the page's pool, marks which reached print, and matches
 * each one against every variant of every headline kind to set it beside the world's facts. All
 * output is gathered in one Windows-1252 string that a guard object converts and writes when Read
 * returns, on either return path.
 */
#include "sweep/paper_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/stringtable.h"
#include "screens/news/newsscreen.h"
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace {

// The page's words are Windows-1252: the day is gathered, then written out
// as UTF-8.
__attribute__((format(printf, 2, 3))) void Add(std::string& day, const char* format, ...) {
    char line[4096];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // vsnprintf returns a negative count only when formatting fails; the line is then dropped, not
    // half-written.
    if (n < 0) return;
    // The count is the full length wanted, not what fitted, so a count of 4096 or more means the
    // stack buffer cut the text.
    if (static_cast<size_t>(n) < sizeof line) {
        day.append(line, static_cast<size_t>(n));
        return;
    }
    // Second pass: the first va_list is spent, so va_start runs again, and the buffer takes n + 1
    // bytes for the terminator, which resize then trims.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    big.resize(static_cast<size_t>(n));
    day += big;
}

// Name with its 1-based place, so table position 0 prints "(1)"; a negative or unknown index
// prints "#index", e.g. "#-1".
std::string ClubAt(CWorldData& w, int index) {
    const CClub* c = index >= 0 ? w.GetClub(index) : nullptr;
    if (!c) return "#" + std::to_string(index);
    return c->GetName() + " (" + std::to_string(c->GetTablePosition() + 1) + ")";
}

// Name with the club the player is at now, or "no club".
std::string PlayerAt(CWorldData& w, int index) {
    const CPlayer* p = index >= 0 ? w.GetPlayer(index) : nullptr;
    if (!p) return "#" + std::to_string(index);
    const CClub* c = p->GetClub();
    return p->GetName() + " (" + (c ? c->GetName() : std::string("no club")) + ")";
}

std::string ManagerAt(CWorldData& w, int index) {
    const CManager* m = index >= 0 ? w.GetManager(index) : nullptr;
    return m ? m->GetName() : "#" + std::to_string(index);
}

// A fixture of the division's list, with both clubs' places now.
std::string FixtureAt(CWorldData& w, const CDivision& d, int index) {
    // A negative index means the event names no fixture; an index past the list falls back to its
    // bare number.
    if (index < 0) return "-";
    if (index >= d.m_Fixtures.GetSize()) return "fixture #" + std::to_string(index);
    const CFixture& f = *d.m_Fixtures.GetAt(index);
    return ClubAt(w, f.m_Home) + " " + std::to_string(f.m_HomeGoals) + "-" + std::to_string(f.m_AwayGoals) + " " +
           ClubAt(w, f.m_Away);
}

// What the division's newspaper events hold: the facts the headlines are
// made of, kept through the week.
std::string Events(CWorldData& w, const CDivision& d) {
    // Each event field counts as set only when it is 0 or more. Entries go out in this fixed
    // order, each after " | ", and a division with none still gets " | none" so every events line
    // has the same shape.
    const CNewsPaperEvents& e = d.m_NewsPaperEvents;
    std::string out;
    auto add = [&out](const std::string& what, const std::string& text) { out += " | " + what + ": " + text; };
    if (e.m_BigWin >= 0) add("big win", FixtureAt(w, d, e.m_BigWin));
    if (e.m_Draw >= 0) add("draw", FixtureAt(w, d, e.m_Draw) + (e.m_DrawText.empty() ? "" : " \"" + std::string(e.m_DrawText) + "\""));
    if (e.m_ShockWin >= 0) add("shock win", FixtureAt(w, d, e.m_ShockWin));
    // The cup upset goes out as a bare number and is not looked up in this division's fixtures.
    if (e.m_CupUpset >= 0) add("cup upset", "fixture #" + std::to_string(e.m_CupUpset));
    if (e.m_InjuredPlayer >= 0)
        add("injured", PlayerAt(w, e.m_InjuredPlayer) + " " + std::to_string(e.m_InjuryWeeks) + " weeks");
    if (e.m_ReturningPlayer >= 0) add("back from injury", PlayerAt(w, e.m_ReturningPlayer));
    if (e.m_SuspendedPlayer >= 0) add("banned", PlayerAt(w, e.m_SuspendedPlayer));
    if (e.m_TransferPlayer >= 0)
        add("transfer", PlayerAt(w, e.m_TransferPlayer) + " to " + ClubAt(w, e.m_TransferClub) + " for " +
                            std::string(e.m_TransferFee));
    if (e.m_TopScorer >= 0) add("top scorer", PlayerAt(w, e.m_TopScorer));
    if (e.m_ManagerOfTheMonth >= 0) add("manager of the month", ManagerAt(w, e.m_ManagerOfTheMonth));
    if (e.m_Champion >= 0) add("champion", ClubAt(w, e.m_Champion));
    if (e.m_RunnerUp >= 0) add("runner-up", ClubAt(w, e.m_RunnerUp));
    // Sacked and appointed managers are lists, so each entry makes its own item.
    for (int i = 0; i < e.m_Sacked.GetSize(); ++i) add("sacked", ManagerAt(w, static_cast<int>(e.m_Sacked.GetAt(i))));
    for (int i = 0; i < e.m_NewManagers.GetSize(); ++i)
        add("new manager", ManagerAt(w, static_cast<int>(e.m_NewManagers.GetAt(i))));
    return out.empty() ? " | none" : out;
}

// Joins only results that have a score, with "; " between them; it returns an empty string when
// none has one, and Read then drops the line.
std::string Results(const CSoccerResultList& results) {
    std::string out;
    for (int i = 0; i < results.GetSize(); ++i) {
        const CSoccerResult& r = *results.GetAt(i);
        if (!r.HasScore()) continue;
        out += (out.empty() ? "" : "; ") + r.m_HomeName + " " + std::to_string(r.m_HomeGoals) + "-" +
               std::to_string(r.m_AwayGoals) + " " + r.m_AwayName;
    }
    return out;
}

// The table's first three and last three, place, club, played, points.
std::string TableEnds(CWorldData& w, const CDivision& d) {
    // Places 4 to n-3 are skipped and marked by a single " ..." at place 4. With 10 clubs this
    // prints places 1-3, " ...", then 8-10; with 6 or fewer the skipped range is empty and every
    // place shows. Each entry reads like " 1.Name 12/30", that is games played / points.
    const int n = d.GetClubCount();
    std::string out;
    for (int p = 0; p < n; ++p) {
        if (p >= 3 && p < n - 3) {
            if (p == 3) out += " ...";
            continue;
        }
        const CClub* c = w.GetClub(d.GetClubIndexAtPosition(p));
        if (!c) continue;
        out += " " + std::to_string(p + 1) + "." + c->GetName() + " " + std::to_string(c->GetGamesPlayed()) + "/" +
               std::to_string(d.GetPointsAtPosition(p));
    }
    return out;
}

// The paper's body columns walk through a few lines of made-up match talk:
// their start and end are enough to see where a column stops.
bool IsBodyText(const std::string& text) {
    // At least 80 characters, and nothing but spaces and lowercase letters; one capital, digit or
    // mark means it is not body text.
    if (text.size() < 80) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || std::islower(static_cast<unsigned char>(c)); });
}

// Splits on single spaces, so two spaces in a row make an empty word. Ten words or fewer are kept
// whole under "[body]". With 25 words the result is "[body, 25 words]", words 1-4, " ...", then
// words 22-25. More than ten words means both loops stay in range.
std::string Shown(const std::string& text) {
    if (!IsBodyText(text)) return text;
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t space = text.find(' ', at);
        words.push_back(text.substr(at, space == std::string::npos ? std::string::npos : space - at));
        if (space == std::string::npos) break;
        at = space + 1;
    }
    if (words.size() <= 10) return "[body] " + text;
    std::string out = "[body, " + std::to_string(words.size()) + " words]";
    for (size_t i = 0; i < 4; ++i) out += " " + words[i];
    out += " ...";
    for (size_t i = words.size() - 4; i < words.size(); ++i) out += " " + words[i];
    return out;
}


// ---- what a headline of the day claims, and what the world holds ----

// The kinds of headline the division's events make, each with every variant
// it can print, so that a headline of the day is known by its words alone.
struct HeadlineKind {
    // The kind's label, which Claims prints and KindFacts tests by its exact text.
    const char* name;
    // Builds the headline for these events and fixtures from a variant number and, for list kinds,
    // an entry index.
    std::function<std::string(const CNewsPaperEvents&, const CFixtureList&, int variant, int i)> make;
    bool perEntry = false;  // one headline per sacked or appointed manager
};

// Built once on first use. Claims takes the first kind whose text matches, so if two kinds can
// print the same words, the one earlier here wins. Each name must equal a string KindFacts tests,
// or the facts shrink to the division alone.
const std::vector<HeadlineKind>& HeadlineKinds() {
    static const std::vector<HeadlineKind> kinds = {
        {"champions", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetChampionsHeadline(k); }},
        {"runners-up", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetRunnersUpHeadline(k); }},
        {"sacked", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int i) { return e.GetManagerSackedHeadline(k, i); }, true},
        {"new manager", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int i) { return e.GetNewManagerHeadline(k, i); }, true},
        {"manager of the month", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetManagerOfTheMonthHeadline(k); }},
        {"shock win", [](const CNewsPaperEvents& e, const CFixtureList& f, int k, int) { return e.GetShockWinHeadline(k, f); }},
        {"cup upset", [](const CNewsPaperEvents& e, const CFixtureList& f, int k, int) { return e.GetCupUpsetHeadline(k, f); }},
        {"big win", [](const CNewsPaperEvents& e, const CFixtureList& f, int k, int) { return e.GetBigWinHeadline(k, f); }},
        {"draw", [](const CNewsPaperEvents& e, const CFixtureList& f, int k, int) { return e.GetDrawHeadline(k, f); }},
        {"suspension", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetSuspensionHeadline(k); }},
        {"injury", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetInjuryHeadline(k); }},
        {"transfer", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetTransferHeadline(k); }},
        {"back from injury", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetReturnFromInjuryHeadline(k); }},
        {"top scorer", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetTopScorerHeadline(k); }},
        {"player of the season", [](const CNewsPaperEvents& e, const CFixtureList&, int k, int) { return e.GetPlayerOfTheSeasonHeadline(k); }},
    };
    return kinds;
}

// "key=name; key place=N" with a 1-based place, or "key=-" when there is no club.
std::string ClubFact(CWorldData& w, const char* key, int index) {
    const CClub* c = index >= 0 ? w.GetClub(index) : nullptr;
    if (!c) return std::string(key) + "=-";
    return std::string(key) + "=" + c->GetName() + "; " + key + " place=" + std::to_string(c->GetTablePosition() + 1);
}

// What a headline that sets two clubs against each other is read from: each
// club's popularity row (0 the biggest club; a higher row, a smaller one)
// and its division's level in its country (0 the top); -1 where it has none.
std::string SizeFacts(CWorldData& w, const char* key, int index) {
    const CClub* c = index >= 0 ? w.GetClub(index) : nullptr;
    int level = -1;
    // Finds the level by scanning the country's divisions for the club's own; if the club has no
    // country or none matches, level stays -1.
    if (const CCountry* country = c ? c->GetCountry() : nullptr)
        for (int i = 0; i < country->GetDivisionCount(); ++i)
            if (country->GetDivision(i) == c->GetDivision()) level = i;
    return std::string(key) + " row=" + std::to_string(c ? c->GetPopularityIndex() : -1) + "; " + key +
           " level=" + std::to_string(level);
}

// A match's facts: the two clubs, their places now, their size, the score,
// whether it was played, how a tie was settled and who won it.
std::string MatchFacts(CWorldData& w, const CDivision& d, int index) {
    // Any index outside the division's fixture list gives "fixture=none".
    if (index < 0 || index >= d.m_Fixtures.GetSize()) return "fixture=none";
    const CFixture& f = *d.m_Fixtures.GetAt(index);
    // A match counts as decided when it was not drawn, or was drawn and went to a shootout. The
    // winner is looked up only then, and only for an index of 0 or more; otherwise it prints "-".
    const bool decided = !f.IsDraw() || f.m_Events.HasShootout();
    const CClub* winner = decided && f.GetWinnerIndex() >= 0 ? w.GetClub(f.GetWinnerIndex()) : nullptr;
    return ClubFact(w, "home", f.m_Home) + "; " + ClubFact(w, "away", f.m_Away) + "; " + SizeFacts(w, "home", f.m_Home) +
           "; " + SizeFacts(w, "away", f.m_Away) + "; home goals=" + std::to_string(f.m_HomeGoals) +
           "; away goals=" + std::to_string(f.m_AwayGoals) + "; played=" + (f.HasBeenPrepared() ? "1" : "0") +
           "; shootout=" + (f.m_Events.HasShootout() ? "1" : "0") + "; winner=" + (winner ? winner->GetName() : "-");
}

// Every "now" value is read from the world as it is at report time, not when the event was stored,
// so the two can differ.
std::string PlayerFacts(CWorldData& w, int index) {
    const CPlayer* p = index >= 0 ? w.GetPlayer(index) : nullptr;
    if (!p) return "player=-";
    const CClub* c = p->GetClub();
    return "player=" + p->GetName() + "; club now=" + (c ? c->GetName() : std::string("-")) +
           "; injured now=" + (p->IsInjured() ? "1" : "0") + "; weeks out now=" + std::to_string(PlayerInjuryTimeEstimate(index)) +
           "; banned matches now=" + std::to_string(PlayerMatchesSuspended(index)) +
           "; season goals=" + std::to_string(PlayerSeasonGoals(index));
}

// The current club is given only for an employed manager; the previous club comes from
// ManagerPreviousClub, and "-" stands for either one when missing.
std::string ManagerFacts(CWorldData& w, int index) {
    const CManager* m = index >= 0 ? w.GetManager(index) : nullptr;
    if (!m) return "manager=-";
    const CClub* now = m->IsEmployed() ? w.GetClub(m->GetClubIndex()) : nullptr;
    const CClub* before = w.GetClub(ManagerPreviousClub(index));
    return "manager=" + m->GetName() + "; human=" + (m->IsHuman() ? "1" : "0") + "; club now=" +
           (now ? now->GetName() : std::string("-")) + "; club before=" + (before ? before->GetName() : std::string("-"));
}

// What the world holds about the event a headline of the kind tells.
std::string KindFacts(CWorldData& w, const CDivision& d, const std::string& kind, int entry) {
    // Picks facts by the kind's name and always begins with the division. For champions and
    // runners-up it gives the event's club beside the division's own champion and runner-up so the
    // two can be set side by side. A name it does not know gets the division alone.
    const CNewsPaperEvents& e = d.m_NewsPaperEvents;
    const std::string division = "division=" + std::string(d.GetName());
    if (kind == "champions" || kind == "runners-up") {
        const int club = kind == "champions" ? e.m_Champion : e.m_RunnerUp;
        const CClub* c = w.GetClub(club);
        return division + "; club=" + (c ? c->GetName() : std::string("-")) + "; " +
               ClubFact(w, "division's champion", d.GetChampion()) + "; " + ClubFact(w, "division's runner-up", d.m_RunnerUp) +
               "; games played now=" + std::to_string(c ? c->GetGamesPlayed() : -1);
    }
    // Claims passes only entries below the list's size, so entry is in range here.
    if (kind == "sacked") return division + "; " + ManagerFacts(w, static_cast<int>(e.m_Sacked.GetAt(entry)));
    if (kind == "new manager") return division + "; " + ManagerFacts(w, static_cast<int>(e.m_NewManagers.GetAt(entry)));
    if (kind == "manager of the month") return division + "; " + ManagerFacts(w, e.m_ManagerOfTheMonth);
    if (kind == "shock win") return division + "; " + MatchFacts(w, d, e.m_ShockWin);
    if (kind == "cup upset") return division + "; " + MatchFacts(w, d, e.m_CupUpset);
    if (kind == "big win") return division + "; " + MatchFacts(w, d, e.m_BigWin);
    if (kind == "draw") return division + "; " + MatchFacts(w, d, e.m_Draw);
    if (kind == "suspension") return division + "; " + PlayerFacts(w, e.m_SuspendedPlayer);
    if (kind == "injury")
        return division + "; " + PlayerFacts(w, e.m_InjuredPlayer) + "; weeks when hurt=" + std::to_string(e.m_InjuryWeeks);
    if (kind == "transfer") {
        const CClub* buyer = w.GetClub(e.m_TransferClub);
        return division + "; " + PlayerFacts(w, e.m_TransferPlayer) + "; buyer=" + (buyer ? buyer->GetName() : std::string("-")) +
               "; fee=" + std::string(e.m_TransferFee);
    }
    if (kind == "back from injury") return division + "; " + PlayerFacts(w, e.m_ReturningPlayer);
    if (kind == "top scorer") {
        // Runs over each club from the division's first for its club count and every squad slot,
        // keeping the most season goals. It starts at 0, so a division where nobody has scored
        // shows 0.
        int best = 0;
        for (int c = d.GetFirstClub(); c < d.GetFirstClub() + d.GetClubCount(); ++c)
            if (const CClub* club = w.GetClub(c))
                for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
                    if (const CPlayer* p = club->GetPlayer(s)) best = std::max(best, static_cast<int>(p->m_SeasonGoals));
        return division + "; " + PlayerFacts(w, e.m_TopScorer) + "; division's best=" + std::to_string(best);
    }
    return division;
}

// "claim 3 big win | HEADLINE | facts": each headline of the day with the
// kind of event it tells and what the world holds of it.
std::string Claims(CWorldData& w, const CCountry& country, int divisions, const std::vector<std::string>& made) {
    // Every headline gets a line, tried against divisions in order, then kinds in table order,
    // then entries, then variants 0 to 9. The first exact text match sets kind and facts. The
    // break leaves the variant loop, and the loop conditions plus the break below end the rest. A
    // headline nothing matches stays "unknown" with empty facts.
    std::string out;
    for (size_t i = 0; i < made.size(); ++i) {
        std::string kind = "unknown", facts;
        for (int d = 0; d < divisions && kind == "unknown"; ++d) {
            const CDivision& division = *country.GetDivision(d);
            const CNewsPaperEvents& e = division.m_NewsPaperEvents;
            for (const HeadlineKind& k : HeadlineKinds()) {
                // Kinds that are not per entry are tried once. Sacked and new manager are tried
                // once per list entry, so an empty list means they are not tried at all.
                const int entries = !k.perEntry ? 1 : std::string(k.name) == "sacked" ? e.m_Sacked.GetSize() : e.m_NewManagers.GetSize();
                for (int entry = 0; entry < entries && kind == "unknown"; ++entry)
                    for (int variant = 0; variant < 10; ++variant)
                        if (k.make(e, division.m_Fixtures, variant, entry) == made[i]) {
                            kind = k.name;
                            facts = KindFacts(w, division, kind, entry);
                            break;
                        }
                if (kind != "unknown") break;
            }
        }
        out += "claim " + std::to_string(i) + " " + kind + " | " + made[i] + " | " + facts + "\n";
    }
    return out;
}

}  // namespace

void PaperReader::Read(CWorldData& w, CCountry& country, FILE* file) {
    std::string out;
    // The destructor converts the gathered day to UTF-8 and writes it when Read returns, so the
    // early "no paper" return still writes the header line.
    struct Flush {
        std::string& day;
        FILE* file;
        ~Flush() {
            const std::string utf8 = platform::Cp1252ToUtf8(day);
            std::fwrite(utf8.data(), 1, utf8.size(), file);
        }
    } flush{out, file};
    // The paper shows the country the navigator has chosen.
    g_nTreeSelectionLevel = kContextCountry;
    g_nTreeSelectionKind = 0;
    g_nTreeSelectionData = reinterpret_cast<uintptr_t>(&country);
    g_nScreenId = CNewsScreen::kPaperPage;
    m_Manager.SetScreen(new CNewsScreen(), {.enableToolBar = true});
    // dynamic_cast gives null when the current page is not a news screen; that case and an empty
    // page list both end with "no paper".
    auto* paper = dynamic_cast<CNewsScreen*>(m_Manager.GetCurrentPage());
    std::string today;
    w.GetMatchTime().GetDateText(today);
    Add(out, "==== %s | %s\n", today.c_str(), std::string(country.GetName()).c_str());
    if (!paper || paper->GetPageList().empty()) {
        Add(out, "no paper\n");
        return;
    }

    // What the day held.
    CMatchTime previous = w.GetMatchTime();
    previous.PreviousMatchDay();
    // No more than four divisions are read. The same count bounds headline making and Claims
    // below, so those three stay in step.
    const int divisions = std::min(country.GetDivisionCount(), 4);
    for (int d = 0; d < divisions; ++d) {
        const CDivision& division = *country.GetDivision(d);
        const std::string name = division.GetName();
        Add(out, "events %s%s\n", name.c_str(), Events(w, division).c_str());
        // The paper lists the results of the day and of the match day before.
        for (const CMatchTime& day : {w.GetMatchTime(), previous}) {
            CSoccerResultList results;
            division.GetResultsForDay(day, results);
            if (const std::string r = Results(results); !r.empty()) Add(out, "results %s: %s\n", name.c_str(), r.c_str());
        }
        Add(out, "table %s:%s\n", name.c_str(), TableEnds(w, division).c_str());
        // Printed only when the division has a champion, that is an index of 0 or more.
        if (division.GetChampion() >= 0) Add(out, "division's champion %s: %s\n", name.c_str(), ClubAt(w, division.GetChampion()).c_str());
    }
    for (int i = 0; i < country.GetCups().GetSize(); ++i) {
        const CCup* cup = country.GetCups().GetAt(i);
        if (!cup) continue;
        for (const CMatchTime& day : {w.GetMatchTime(), previous}) {
            // The round name comes from the match day, so each of the two days can name a
            // different round.
            const std::string round = cup->GetRoundNameForDay(day.GetMatchDay());
            CSoccerResultList results;
            cup->GetResultsForDay(day, results);
            if (const std::string r = Results(results); !r.empty())
                Add(out, "cup %s, %s: %s\n", std::string(cup->m_Name).c_str(), round.c_str(), r.c_str());
        }
    }
    std::vector<std::string> news;
    country.FillNewsStrings(news, today);
    for (const std::string& n : news) Add(out, "news %s\n", n.c_str());
    if (!country.GetPaperStory().empty()) Add(out, "story %s\n", country.GetPaperStory().c_str());

    // Every page, turned to by its button, left to right as they stand.
    std::vector<std::pair<int, uint32_t>> buttons;
    for (int i = 0; i < CNewsScreen::kPaperButtons; ++i)
        if (CXButton& b = paper->GetPageButton(i); b.IsAlive() && b.IsVisible())
            buttons.emplace_back(b.WindowRect().left, b.Id());
    std::sort(buttons.begin(), buttons.end());
    std::string everything;  // all the pages' words, to tell what reached print
    std::vector<std::string> lead;
    for (const auto& [x, id] : buttons) {
        // The front page gets no command; every other page is turned to by its id before its
        // labels are read.
        if (id != CNewsScreen::kFrontPage) paper->OnPageCommand(id);
        Add(out, "page %s\n", platform::LoadString(id).c_str());
        // Lead headline lines are gathered only while the front page is showing.
        if (id == CNewsScreen::kFrontPage)
            for (CXStatic* l : paper->GetLeadHeadlineLines()) lead.push_back(l->GetText());
        const std::vector<CXStatic*> labels = paper->GetShownPaperLabels();
        for (size_t i = 0; i < labels.size(); ++i) {
            CXStatic& l = *labels[i];
            const platform::win::Rect r = l.WindowRect();
            // A headline's shadow, a pixel down and right, is made just before it.
            if (i + 1 < labels.size()) {
                const platform::win::Rect n = labels[i + 1]->WindowRect();
                // When the next label has the same text and sits one pixel up and left, this label
                // is the shadow and is skipped, so each headline is listed once.
                if (labels[i + 1]->GetText() == l.GetText() && n.left == r.left - 1 && n.top == r.top - 1) continue;
            }
            // Labels with empty text are not listed.
            if (l.GetText().empty()) continue;
            // A label wraps its words in its width and shows what its height
            // holds: words that wrap below it are not seen.
            std::string flag;
            // Flagged when the wrapped words stand more than one pixel taller than the box: 40 px
            // in a 26 px box is flagged, 27 in 26 is not. Body text is never flagged.
            if (const int tall = l.WrappedHeight(l.GetText()); !IsBodyText(l.GetText()) && tall > r.Height() + 1)
                flag = " [runs out of its box: " + std::to_string(l.GetTextExtent().cx) + " px of words in " +
                       std::to_string(r.Width()) + ", " + std::to_string(tall) + " px tall in " + std::to_string(r.Height()) + "]";
            Add(out, "  %3d,%3d %s%s\n", r.left, r.top, Shown(l.GetText()).c_str(), flag.c_str());
            // Keeps the full text, not the shortened one, so the printed check below can find
            // whole headlines.
            everything += " " + l.GetText();
        }
    }
    std::string leadText;
    for (const std::string& l : lead) leadText += (leadText.empty() ? "" : " ") + l;
    Add(out, "lead %s\n", leadText.c_str());

    // The day's headlines as the page makes them: what the pool kept after
    // the pages took theirs, then the divisions' headlines made again with
    // the same rolls after it.
    const size_t left = paper->GetHeadlinePool().size();
    for (int d = 0; d < divisions; ++d) paper->AddDivisionHeadlines(*country.GetDivision(d), d);
    const std::vector<std::string> pool = paper->GetHeadlinePool();
    // std::min keeps the start in range should the pool come back shorter than before.
    const std::vector<std::string> made(pool.begin() + static_cast<long>(std::min(left, pool.size())), pool.end());
    // A headline counts as printed when its exact text appears anywhere in the pages' joined
    // words.
    auto printed = [&everything](const std::string& h) { return everything.find(h) != std::string::npos; };
    for (size_t i = 0; i < made.size(); ++i)
        Add(out, "made %zu %s [%zu chars, %s]\n", i, made[i].c_str(), made[i].size(),
                     printed(made[i]) ? "printed" : "not printed");
    // Reported once the pool has reached its set size.
    if (pool.size() >= static_cast<size_t>(CNewsScreen::kPoolSize)) Add(out, "made: the pool was full\n");
    out += Claims(w, country, divisions, made);
    // Each slot counts as a fact when its text equals a headline made above, and as filler
    // otherwise; unprinted filler is skipped.
    auto table = [&](const char* name, const std::vector<std::string>& t) {
        for (size_t i = 0; i < t.size(); ++i) {
            const bool fact = std::find(made.begin(), made.end(), t[i]) != made.end();
            // A filler nobody sees says nothing.
            if (!fact && !printed(t[i])) continue;
            Add(out, "slot %s %zu %s %s [%s]\n", name, i, fact ? "fact" : "filler",
                         printed(t[i]) ? "printed" : "unprinted", t[i].c_str());
        }
    };
    // The four slot tables are listed in this order: long, short, feature, one-word.
    table("long", paper->GetLongHeadlines());
    table("short", paper->GetShortHeadlines());
    table("feature", paper->GetFeatureHeadlines());
    table("word", paper->GetOneWordLabels());
}
