#include "soccerclasses/competitions/friendlymatch.h"

#include <cstdlib>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchuser.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"

namespace {

// The message code by the result for the club and the popularity gap: rows
// won, lost, level; columns close (below 10), then the index read (the
// winner's, or the club's own for a level score) higher or lower than the
// other's. A higher index is a smaller club.
constexpr uint8_t kFriendlyCodes[3][3] = {{214, 213, 215}, {217, 218, 216}, {220, 219, 221}};

// The club's eleven of the friendly are counted as a cup tie counts its
// eleven. The men outside it are left alone: the runs that decide loans and
// the counters of contract talks stay as they were. The friendly is a game
// of the club's season, as its cards are.
void RecordFriendlyEleven(CClub* club) {
    if (!club) return;
    club->RecordMatchEleven(&CPlayer::RecordFriendly);
    club->AddSeasonGame();
}

}  // namespace

void CFriendlyMatchList::AddFriendly(int16_t home, int16_t away, uint8_t matchDay) {
    if (!AddFixture(CFixture::kFriendly, home, away, 5, 5, 0, 0)) return;
    m_MatchDays.Add(matchDay);
}

void CFriendlyMatchList::RemoveClubFriendlies(int club) {
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (!GetAt(i)->IsClubInvolved(club)) continue;
        ReturnPooledFixture(Detach(i));
        if (i < m_MatchDays.GetSize()) m_MatchDays.RemoveAt(i);
    }
}

void CFriendlyMatchList::Save(FILE* file) const {
    m_MatchDays.Save(file);
    CFixtureList::Save(file);
}

void CFriendlyMatchList::Load(FILE* file) {
    m_MatchDays.Load(file);
    CFixtureList::Load(file);
    // The two arrays run side by side; a damaged file must not part them.
    m_MatchDays.SetSize(GetSize());
}

std::string CFriendlyMatchList::GetFriendlyResultText(int club, uint8_t matchDay) const {
    for (int i = 0; i < GetSize() && i < m_MatchDays.GetSize(); ++i)
        if (m_MatchDays.GetAt(i) == matchDay && GetAt(i)->IsClubInvolved(club)) return GetAt(i)->GetScoreText(120);
    return std::string();
}

int CFriendlyMatchList::CountPlayedFriendlies(int club) const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) n += GetAt(i)->IsClubInvolved(club) && GetAt(i)->HasBeenPrepared();
    return n;
}

void CFriendlyMatchList::PlayTodaysFriendlies(int withScreen) {
    CWorldData* w = GetWorldData();
    if (!w) return;
    const int today = w->GetMatchDay();
    for (int i = 0; i < GetSize() && i < m_MatchDays.GetSize(); ++i) {
        if (m_MatchDays.GetAt(i) != today) continue;
        CFixture* f = GetAt(i);
        f->SetMatchVarsClubs();
        if (f->IsHumanInvolved() && withScreen == 1) {
            const CMatchUserScope user(*f);
            const CClub* home = f->GetHomeClub();
            w->GetMatchPlay()->PlayFriendly(f, home ? home->GetStadiumName() : std::string());
        } else {
            f->Play(today);
        }
        RecordFriendlyEleven(f->GetHomeClub());
        RecordFriendlyEleven(f->GetAwayClub());
        SendResultMessages(*f);
    }
}

void CFriendlyMatchList::SendResultMessages(const CFixture& f) {
    CClub* clubs[2] = {f.GetHomeClub(), f.GetAwayClub()};
    if (!clubs[0] || !clubs[1]) return;
    const int d = std::abs(clubs[0]->GetPopularityIndex() - clubs[1]->GetPopularityIndex());
    const int winnerSide = f.GetWinnerIndex() == f.m_Home ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        CHumanManager* h = clubs[side]->GetHumanManager();
        if (!h) continue;
        const int row = f.IsDraw() ? 2 : side == winnerSide ? 0 : 1;
        // A win or a defeat is read from the winner's side: an outsider's
        // win is 213 for him and 218 for the club he beat. A level score
        // has no winner: each club's is read from its own side, so that
        // the smaller club holds the bigger (219) and the bigger is held (221).
        const int from = row == 2 ? side : winnerSide;
        const int ownPop = clubs[from]->GetPopularityIndex();
        const int otherPop = clubs[1 - from]->GetPopularityIndex();
        const int column = d < 10 ? 0 : ownPop > otherPop ? 1 : 2;
        h->AddMessage(kFriendlyCodes[row][column], clubs[1 - side]->GetName(), "", "", -1);
    }
}
