/*
 * Prints, for each watched country that has at least one division, its top division's clubs
 * ordered by ClubStrength, strongest first, one line per club. ParseNames turns a comma-separated
 * list into the names that PrintLeagueWatch matches exactly against each country's GetName. For
 * each club, every squad slot is walked to count players, those under 21 and those 30 or over, and
 * to sum ability and weekly wage. The mean ability printed is over the filled slots, and 0.0 for
 * an empty squad.
 */
#include "balance/league_watch.h"

#include <algorithm>

#include "balance/season_balance.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace balance {

// Empty pieces are dropped, so "Malta,,Azerbaijan," gives two names. Spaces are kept as they are,
// so " Malta" would not match "Malta". names must not be null, because the loop reads it before
// checking anything.
std::vector<std::string> ParseNames(const char* names) {
    std::vector<std::string> out;
    std::string name;
    for (const char* p = names;; ++p) {
        if (*p == ',' || !*p) {
            if (!name.empty()) out.push_back(name);
            name.clear();
            if (!*p) break;
        } else {
            name += *p;
        }
    }
    return out;
}

void PrintLeagueWatch(FILE* out, CWorldData& w, const std::vector<std::string>& countries) {
    for (const auto& country : w.GetCountryList()) {
        const std::string name = country->GetName();
        if (std::find(countries.begin(), countries.end(), name) == countries.end() || !country->GetDivisionCount())
            continue;
        const CDivision* d = country->GetDivision(0);
        std::vector<std::pair<double, int>> clubs;
        for (int c = d->GetFirstClub(); c < d->GetFirstClub() + d->GetClubCount(); ++c)
            clubs.emplace_back(ClubStrength(w, c), c);
        // Sorting the pairs through reverse iterators gives descending order by strength. Equal
        // strengths fall back to the higher club index first.
        std::sort(clubs.rbegin(), clubs.rend());
        std::fprintf(out, "   %s: club, row, formation, best eleven, squad (under 21, 30+), mean ability, wages a week, "
                          "balance, moves in/out so far\n", name.c_str());
        for (const auto& [strength, c] : clubs) {
            const CClub* club = w.GetClub(c);
            int squad = 0, young = 0, old = 0;
            double wages = 0, ability = 0;
            for (int s = 0; s < kSquadSlots; ++s) {
                const CPlayer* p = w.GetPlayer(club->GetPlayerId(s));
                if (!p) continue;
                ++squad;
                young += p->GetAge() < 21;
                old += p->GetAge() >= 30;
                ability += p->GetAbility();
                wages += p->Person().GetWeeklyWage();
            }
            std::fprintf(out, "      %-26s %2d %2d %5.1f %2d (%d, %d) %5.1f %7.0f %10.0f %d/%d\n", club->GetName().c_str(),
                         club->GetPopularityIndex(), club->GetTactic(), strength, squad, young, old,
                         squad ? ability / squad : 0.0, wages, club->GetBankBalance(),
                         club->TransferHistory(0).GetSize(), club->TransferHistory(1).GetSize());
        }
    }
}

}  // namespace balance
