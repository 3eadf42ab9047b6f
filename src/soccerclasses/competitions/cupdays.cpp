// A knock-out competition's matches of a calendar day, as every page of a
// day's results shows them.
//
// A round is named by its slot, which every season has: the slot alone
// finds this season's tie on any season's day. A tie played knows its day;
// one not yet played is of its slot's day in the clock's season. The
// season's end deletes every tie in the step that plays the competition's
// last day (a play-off final on the country's last match day, a federation
// cup's final), so the day's results would be gone before any page could
// show them: the end closes them instead, and they stand apart until the
// next day step.
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Whether the round plays on the slot: its ties on the match slot, its
// replays on the replay slot.
bool RoundPlaysOn(const CCupRound& r, int slot, bool replay) {
    return replay ? r.HasReplaySlot() && r.m_ReplaySlot == slot : r.m_MatchSlot == slot;
}

}  // namespace

const CFixtureList& CCup::GetTieList(int round, bool replay) const {
    if (round >= 0 && static_cast<size_t>(round) < m_ClosedSeason.size()) {
        const ClosedRound& closed = m_ClosedSeason[static_cast<size_t>(round)];
        return replay ? closed.replays : closed.ties;
    }
    const CCupRound* r = GetRound(round);
    return replay ? r->m_Replays : r->m_Ties;
}

void CCup::CloseSeason() {
    m_ClosedSeason.clear();
    m_ClosedSeason.resize(static_cast<size_t>(GetRoundCount()));
    for (int i = 0; i < GetRoundCount(); ++i) {
        ClosedRound& closed = m_ClosedSeason[static_cast<size_t>(i)];
        closed.ties = std::move(GetRound(i)->m_Ties);
        closed.replays = std::move(GetRound(i)->m_Replays);
    }
    // Moved from, the rounds' lists are empty: the next season starts so.
    ClearFixtures();
}

bool CCup::TieIsOfDay(const CFixture& f, const CMatchTime& day, bool& played) const {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    played = true;
    if (f.HasBeenPrepared()) {
        std::string text;
        day.GetDateText(text);
        return f.m_Date == text;
    }
    // Not yet played: a tie of the clock's season, which the lists score
    // once its day has gone by.
    const CMatchTime& now = w->GetMatchTime();
    played = day.IsBefore(now);
    return day.GetSeason() == now.GetSeason();
}

std::vector<CCupTie> CCup::GetTiesOfDay(const CMatchTime& day) const {
    std::vector<CCupTie> ties;
    const int slot = day.GetMatchDay();
    const int i = GetRoundIndexForSlot(slot);
    if (i < 0) return ties;
    const bool replay = GetRound(i)->m_MatchSlot != slot;
    const CFixtureList& list = GetTieList(i, replay);
    for (int k = 0; k < list.GetSize(); ++k) {
        const CFixture* f = list.GetAt(k);
        bool played = false;
        if (TieIsOfDay(*f, day, played)) ties.push_back({this, i, replay, k, f, played});
    }
    return ties;
}

bool CCup::FindClubTie(int club, const CMatchTime& day, CCupTie& out) const {
    const int slot = day.GetMatchDay();
    for (int i = 0; i < GetRoundCount(); ++i)
        for (bool replay : {false, true}) {
            if (!RoundPlaysOn(*GetRound(i), slot, replay)) continue;
            const CFixtureList& list = GetTieList(i, replay);
            for (int k = 0; k < list.GetSize(); ++k) {
                const CFixture* f = list.GetAt(k);
                bool played = false;
                if (!f->IsClubInvolved(club) || !TieIsOfDay(*f, day, played)) continue;
                out = {this, i, replay, k, f, played};
                return true;
            }
        }
    return false;
}

void CCup::GetResultsForDay(const CMatchTime& day, CSoccerResultList& out) const {
    out.RemoveAll();
    for (const CCupTie& t : GetTiesOfDay(day)) AddResultLine(*t.fixture, t.played, out);
}
