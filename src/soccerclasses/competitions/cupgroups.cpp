// Cup group stages: the later match days of each group, a group's clubs and
// table, and the clubs that go on from the groups.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/trace.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/tabledata.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

using CupGroupDay = std::vector<std::pair<int, int>>;  // (home, away), 1-based group places

// Match days 2 on of a single round robin by group size; day 1 is the draw's.
std::vector<CupGroupDay> CupGroupLaterDays(int size) {
    // Only group sizes 4, 5, 6 and 8 have later days; any other size gives an empty list, which
    // ScheduleGroups treats as having no schedule. For size 5 each day holds two pairs, so one
    // club rests.
    switch (size) {
        case 4: return {{{2, 3}, {4, 1}}, {{1, 3}, {4, 2}}};
        case 5: return {{{2, 5}, {3, 1}}, {{1, 5}, {4, 2}}, {{3, 2}, {5, 4}}, {{1, 4}, {3, 5}}};
        case 6:
            return {{{2, 5}, {3, 1}, {4, 6}}, {{1, 5}, {6, 3}, {4, 2}}, {{3, 2}, {5, 4}, {6, 1}}, {{1, 4}, {2, 6}, {3, 5}}};
        // Each day of the shared eight-club schedule takes 8 entries, four pairs, and the first
        // entry of a pair becomes the away side. For d = 1, p = 0 the home place is entry 9 and
        // the away place entry 8. A schedule shorter than 56 entries (7 days of 8) gives no days.
        case 8: {
            // The eight-club league schedule's days 2 to 7, its second slot at home.
            std::vector<CupGroupDay> days;
            CWorldData* w = GetWorldData();
            const CExtByteArray* s = w ? w->GetSchedule(8) : nullptr;
            if (!s || s->GetSize() < 7 * 8) return days;
            for (int d = 1; d < 7; ++d) {
                CupGroupDay day;
                for (int p = 0; p < 4; ++p) day.emplace_back(s->GetAt(d * 8 + 2 * p + 1), s->GetAt(d * 8 + 2 * p));
                days.push_back(day);
            }
            return days;
        }
        default: return {};
    }
}

// Pairs neighbouring places, 1 v 2, 3 v 4 and so on; an odd size leaves the last place out, so
// with 5 clubs place 5 rests and is away to place 2 on day 2.
CupGroupDay CupGroupFirstDay(int size) {
    CupGroupDay day;
    for (int k = 1; k + 1 <= size; k += 2) day.emplace_back(k, k + 1);
    return day;
}

}  // namespace

// Integer division: 20 entrants in groups of 5 give 4 groups, 22 would still give 4 and leave two
// entrants out; a group size of 0 gives no groups.
int CCupRound::GetGroupCount() const { return m_GroupSize ? m_Entrants / m_GroupSize : 0; }

// Builds the whole list of days, day 1 first, then adds fixtures to the rounds after the group
// round: day index d goes to round first + d, so the day at index 0 is not added here. With two
// legs every day is repeated with home and away swapped after all first-leg days, so size 4 goes
// from 3 days to 6.
void CCup::ScheduleGroups(const CCupRound& group, const CExtDWordArray& entrants) {
    const int s = group.m_GroupSize;
    std::vector<CupGroupDay> days = CupGroupLaterDays(s);
    if (days.empty()) {
        platform::Trace(m_Name + ": a group size without a schedule\n");
        return;
    }
    days.insert(days.begin(), CupGroupFirstDay(s));
    if (group.m_Legs == 2) {
        const size_t n = days.size();
        for (size_t d = 0; d < n; ++d) {
            CupGroupDay back;
            for (auto [h, a] : days[d]) back.emplace_back(a, h);
            days.push_back(back);
        }
    }
    const int first = GetRoundIndex(&group);
    for (int g = 0; g < group.GetGroupCount(); ++g) {
        auto club = [&](int place) {
            // Group g's place p is entrant g * s + p - 1: with s = 4, group 1's place 3 is entrant
            // 6. The stored value is narrowed to 16 bits.
            const int at = g * s + place - 1;
            return at < entrants.GetSize() ? static_cast<int16_t>(static_cast<int32_t>(entrants.GetAt(at))) : int16_t(0);
        };
        // A short entrant list stops scheduling at the first incomplete group; earlier groups keep
        // the fixtures already added.
        if ((g + 1) * s > entrants.GetSize()) {
            platform::Trace(m_Name + ": a group without its clubs\n");
            return;
        }
        for (size_t d = 1; d < days.size(); ++d) {
            const int index = first + static_cast<int>(d);
            // Days past the last round are dropped without a trace.
            if (index >= GetRoundCount()) break;
            CCupRound* r = GetRound(index);
            for (auto [h, a] : days[d])
                r->m_Ties.AddFixture(CFixture::kCupHome, club(h), club(a), m_SubsNamed, m_SubsAllowed, 0, 0);
        }
    }
}

// The first-day ties are laid out group after group, size / 2 ties each, so with size 4 group 1
// holds ties 2 and 3. Clubs are added home then away for each tie. Size 5 has two ties per group
// and one resting club, taken from next, whose tie 2g pairs places 2 and 5 with 5 away.
void CCupRound::CollectGroupClubs(int g, CExtDWordArray& clubs, const CCupRound* next) const {
    if (m_GroupSize == 5) {
        for (int t = 2 * g; t <= 2 * g + 1 && t < m_Ties.GetSize(); ++t) {
            clubs.Add(static_cast<uint32_t>(static_cast<int32_t>(m_Ties.GetAt(t)->m_Home)));
            clubs.Add(static_cast<uint32_t>(static_cast<int32_t>(m_Ties.GetAt(t)->m_Away)));
        }
        // The club that rested on the first day is away on the second.
        if (next && 2 * g < next->m_Ties.GetSize())
            clubs.Add(static_cast<uint32_t>(static_cast<int32_t>(next->m_Ties.GetAt(2 * g)->m_Away)));
        return;
    }
    const int per = m_GroupSize / 2;
    for (int t = g * per; t < (g + 1) * per && t < m_Ties.GetSize(); ++t) {
        clubs.Add(static_cast<uint32_t>(static_cast<int32_t>(m_Ties.GetAt(t)->m_Home)));
        clubs.Add(static_cast<uint32_t>(static_cast<int32_t>(m_Ties.GetAt(t)->m_Away)));
    }
}

void CCupRoundList::BuildGroupTable(const CCup& cup, int g, CTableDataList& table, int count,
                                    const CCupRound* groupRound) const {
    // With no group round given, the first group round is used; its size fixes how many ties a
    // group has in each round (2 for size 5, otherwise size / 2), and every round read is taken to
    // hold group g's ties at those same positions.
    const CCupRound* group = groupRound ? groupRound : GetFirstGroupRound();
    if (!group) return;
    int start = 0, n = count;
    // Format 3 reads a window of six rounds: a group round at index 7 to 11 reads rounds 6 to 11,
    // one at 12 to 18 reads 12 to 17, and any other index starts at itself. Otherwise rounds are
    // read from index 0, count of them, or, when count is 0, as many as there are group-kind
    // rounds.
    if (cup.m_Format == 3) {
        start = IndexOf(group);
        if (start >= 7 && start <= 11) start = 6;
        else if (start >= 12 && start <= 18) start = 12;
        n = 6;
    } else if (n == 0) {
        for (int i = 0; i < GetSize(); ++i) n += CCupRound::IsGroupKind(GetAt(i)->m_Kind);
    }
    const int s = group->m_GroupSize;
    const int per = s == 5 ? 2 : s / 2;
    for (int i = start; i < start + n && i < GetSize(); ++i) {
        const CCupRound* r = GetAt(i);
        for (int t = g * per; t < (g + 1) * per && t < r->m_Ties.GetSize(); ++t) table.AddGroupResult(*r->m_Ties.GetAt(t));
    }
    // The league points share is added once, after every result.
    table.AddLeagueBonus(cup.m_LeaguePointsShare);
}

void CCup::GetGroupQualifiers(CExtDWordArray& out, int wanted) const {
    // Takes the first group round and no extra next-placed club.
    CollectQualifiers(out, wanted, m_Rounds.GetFirstGroupRound(), false);
}

bool CCup::CollectStageQualifiers(int i, CExtDWordArray& out) const {
    // Only a round drawn on its own draw slot, coming after a round that sends clubs on from
    // tables, gets the group qualifiers, as many as its entrants; entry scheme 2 never does.
    if (i < 1 || i >= GetRoundCount() || GetRoundDrawnOn(GetRound(i)->m_DrawSlot) != i)
        return false;
    if (m_EntryScheme == 2 || !CCupRound::SendsOnFromTables(GetRound(i - 1)->m_Kind)) return false;
    GetGroupQualifiers(out, GetRound(i)->m_Entrants);
    return true;
}

void CCup::GetSecondPhaseQualifiers(CExtDWordArray& out, int wanted, bool withNextPlaced) const {
    const CCupRound* group = m_Rounds.GetFirstGroupRound();
    // Asking for 8 prefers the first group round with 16 entrants; if none has 16, the first group
    // round is kept.
    if (wanted == 8)
        for (int i = 0; i < GetRoundCount(); ++i)
            if (CCupRound::IsGroupKind(GetRound(i)->m_Kind) && GetRound(i)->m_Entrants == 16) {
                group = GetRound(i);
                break;
            }
    CollectQualifiers(out, wanted, group, withNextPlaced);
}

// wanted is split over the groups: 12 from 4 groups is 3 each; 10 from 4 is 2 each plus the best 2
// of the four third-placed rows. wanted 0 takes every club of every group in table order. out gets
// each group's clubs in group order, then the extra ones.
void CCup::CollectQualifiers(CExtDWordArray& out, int wanted, const CCupRound* group, bool withNextPlaced) const {
    const CCupRound* next = group ? m_Rounds.GetNextRound(group) : nullptr;
    const int groups = group ? group->GetGroupCount() : 0;
    // The next round is needed because a five-club group's resting club is read from it.
    if (!group || !next || groups < 1) {
        platform::Trace(m_Name + ": group qualifiers without a group stage\n");
        return;
    }
    const int perGroup = wanted ? wanted / groups : group->m_GroupSize;
    const int extra = wanted ? wanted % groups : 0;
    // wanted 3 from 4 groups gives perGroup 0 and extra 3: only the best three group winners,
    // since the row at index perGroup is then the winner.
    if (perGroup < 1 && extra == 0) return;
    std::vector<CTableData> nextPlaced;
    for (int g = 0; g < groups; ++g) {
        CExtDWordArray clubs;
        group->CollectGroupClubs(g, clubs, next);
        CTableDataList table;
        // Each group's table is built fresh: rows for its clubs, cleared, given the clubs, filled
        // from the group's results, then sorted.
        table.CreateRows(clubs.GetSize());
        table.ResetAll();
        table.SetClubs(clubs);
        m_Rounds.BuildGroupTable(*this, g, table, 0, group);
        table.Sort();
        for (int p = 0; p < perGroup && p < table.GetSize(); ++p) out.Add(static_cast<uint32_t>(table.GetAt(p)->m_Club));
        if (withNextPlaced && perGroup < table.GetSize())
            out.Add(static_cast<uint32_t>(table.GetAt(perGroup)->m_Club));
        if (extra > 0 && perGroup < table.GetSize()) nextPlaced.push_back(*table.GetAt(perGroup));
    }
    if (extra > 0) {
        std::vector<CTableData*> rows;
        for (auto& r : nextPlaced) rows.push_back(&r);
        // The rows kept from different groups are ranked against one another here.
        SortTableRows(rows);
        for (int i = 0; i < extra && i < static_cast<int>(rows.size()); ++i)
            out.Add(static_cast<uint32_t>(rows[static_cast<size_t>(i)]->m_Club));
    }
}

void CCup::DrawSecondGroupPhase(int i, CExtDWordArray& entrants) const {
    // Needs the three rounds just before i; tie slot t of each of them is taken as one group, so
    // the number of groups is the tie count of round i - 3.
    if (i < 3) return;
    const CCupRound* rounds[3] = {GetRound(i - 3), GetRound(i - 2), GetRound(i - 1)};
    for (int t = 0; t < rounds[0]->m_Ties.GetSize(); ++t) {
        struct Row { int club, points, diff; };
        std::vector<Row> table;
        // Returns the club's row index, adding a row with no points the first time a club is seen.
        auto row = [&](int club) {
            for (size_t k = 0; k < table.size(); ++k)
                if (table[k].club == club) return k;
            table.push_back({club, 0, 0});
            return table.size() - 1;
        };
        for (const CCupRound* r : rounds) {
            if (t >= r->m_Ties.GetSize()) continue;
            const CFixture& f = *r->m_Ties.GetAt(t);
            const size_t hi = row(f.m_Home), ai = row(f.m_Away);
            Row& h = table[hi];
            Row& a = table[ai];
            h.diff += f.m_HomeGoals - f.m_AwayGoals;
            a.diff += f.m_AwayGoals - f.m_HomeGoals;
            // Three points for a win and one each for a draw; goal difference is kept for both
            // sides.
            if (f.m_HomeGoals > f.m_AwayGoals) h.points += 3;
            else if (f.m_HomeGoals < f.m_AwayGoals) a.points += 3;
            else {
                h.points += 1;
                a.points += 1;
            }
        }
        // Neighbours exchanged until ordered by points, then goal difference.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t k = 1; k < table.size(); ++k) {
                const Row &x = table[k - 1], &y = table[k];
                if (y.points > x.points || (y.points == x.points && y.diff > x.diff)) {
                    std::swap(table[k - 1], table[k]);
                    swapped = true;
                }
            }
        }
        // A slot with fewer than two clubs sends no one on.
        if (table.size() < 2) continue;
        // The top two go on unless the second and third are level on points; then only one club
        // goes on, first or second by the Random(10) test.
        if (table.size() < 3 || table[1].points != table[2].points) {
            entrants.Add(static_cast<uint32_t>(table[0].club));
            entrants.Add(static_cast<uint32_t>(table[1].club));
        } else {
            entrants.Add(static_cast<uint32_t>(Random(10) == 10 ? table[1].club : table[0].club));
        }
    }
}
