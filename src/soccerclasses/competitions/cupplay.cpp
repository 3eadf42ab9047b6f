// Playing cup ties: the day's round and replays by the round's kind, extra
// time, penalties and replays, the winner of each tie with what the human
// managers are told, the records after a cup match, and the season's end.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchuser.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Board message texts: a lost tie before the final uses kBoardFirstText plus the division
// strength, capped at 6, so strength 2 gives 173 and any strength of 6 or more gives 177, the same
// text as a lost final.
constexpr unsigned kBoardFirstText = 171;   // by division strength, 177 the final
constexpr unsigned kBoardFinalText = 177;
constexpr unsigned kCupPlayWonText = 32869;
// A loop of random scores that never leaves a level tie stops here.
constexpr int kRandomScoreTries = 1000;

// Only numbers from 0 up to below the club count resolve; non-league (negative) and out-of-range
// numbers give null, so the steps that need a CClub pass such clubs by.
CClub* CupPlayLeagueClub(int club) {
    CWorldData* w = GetWorldData();
    return w && club >= 0 && club < w->GetClubCount() ? w->GetClub(club) : nullptr;
}

// A club counts as results-only when its country's follow level is at least kNotFollowed; a
// non-league club or one without a country does not.
bool CupPlayClubResultsOnly(int club) {
    const CClub* c = CupPlayLeagueClub(club);
    const CCountry* country = c ? c->GetCountry() : nullptr;
    return country && country->GetFollowLevel() >= kNotFollowed;
}

// Keeps drawing random scores until the round needs no extra time for them; after
// kRandomScoreTries tries the last score stands even if still level. firstLeg is null outside
// second legs.
void CupPlayRandomUntilDecided(const CCupRound& round, const CFixture* firstLeg, CFixture& f) {
    for (int k = 0; k < kRandomScoreTries; ++k) {
        f.SetRandomScore();
        if (!round.NeedsExtraTime(firstLeg, f)) return;
    }
}

// Extra time and penalties after ninety minutes played without the screen:
// a non-league side borrows its spare slot again for them.
void CupPlayOnAfterNinety(const CCupRound& round, const CFixture* firstLeg, CFixture& f, bool penaltiesAnyway) {
    // Extra time is played only while the tie is still undecided. Penalties follow when it stays
    // level and either penaltiesAnyway is set or the round has no replay slot; otherwise the level
    // tie is left for its replay.
    if (!round.NeedsExtraTime(firstLeg, f)) return;
    f.BorrowNonLeagueSlots();
    f.SetMatchVarsClubs();
    f.PlayExtraTime();
    if (round.NeedsExtraTime(firstLeg, f) && (penaltiesAnyway || !round.HasReplaySlot())) f.PlayPenaltyShootout();
    f.ReturnNonLeagueSlots();
}

// The side (0 home, 1 away) that a score decides: more goals, else the
// shoot-out's winner, the away side when none was held.
int CupPlaySideOfScore(const CFixture& f) {
    // 2-1 gives 0, 1-3 gives 1, and 2-2 defers to the shoot-out.
    if (f.m_HomeGoals != f.m_AwayGoals) return f.m_HomeGoals > f.m_AwayGoals ? 0 : 1;
    return f.GetShootoutWinner();
}

// The kinds whose level tie goes to a replay, which then decides it.
bool CupPlayGoesToReplay(const CupRoundKind& kind) {
    // These kinds decide a drawn tie by a replay rather than by extra time within it.
    return kind.level == CupLevelResult::kReplay || kind.level == CupLevelResult::kReplayDecided ||
           kind.level == CupLevelResult::kNeutralReplay;
}

// A two-legged tie's plain aggregates, counted in 8 bits: the second leg's
// home side's goals, then its away side's.
std::pair<int32_t, int32_t> CupPlayAggregates(const CFixture& first, const CFixture& second) {
    // Example: first leg A 2-1 B and second leg B 1-0 A give B (the second leg's home side) 1 + 1
    // = 2 and A 2 + 0 = 2. Sums above 255 wrap.
    return {static_cast<uint8_t>(second.m_HomeGoals + first.m_AwayGoals),
            static_cast<uint8_t>(first.m_HomeGoals + second.m_AwayGoals)};
}

// The final, semi-final and quarter-final have their own codes; any earlier stage shares the round
// codes.
uint8_t CupResultMessageCode(CupStage stage, bool won) {
    switch (stage) {
        case CupStage::kFinal: return won ? inbox::kWonFinal : inbox::kLostFinal;
        case CupStage::kSemiFinal: return won ? inbox::kWonSemiFinal : inbox::kLostSemiFinal;
        case CupStage::kQuarterFinal: return won ? inbox::kWonQuarterFinal : inbox::kLostQuarterFinal;
        case CupStage::kEarlier: break;
    }
    return won ? inbox::kWonRound : inbox::kLostRound;
}

// What a tie won or lost is worth to the club's reputation: the final's
// by its place; below it, as always, by the clubs the round takes.
uint8_t CupResultReputation(bool final, int entrants) {
    // Used alike for raising and lowering: the final 30, a round of 4 entrants 15, of 8 entrants
    // 8, any other 4.
    if (final) return 30;
    return entrants == 4 ? 15 : entrants == 8 ? 8 : 4;
}

}  // namespace

// Newspaper events are cleared first on every call. Only the first round whose match slot is today
// and that is not a placeholder is played, so at most one round per cup per day; true means a
// round was played.
bool CCup::PlayToday(bool live) {
    m_NewsPaperEvents.Reset();
    CWorldData* w = GetWorldData();
    if (!w) return false;
    for (int i = 0; i < GetRoundCount(); ++i) {
        CCupRound* r = GetRound(i);
        if (r->m_MatchSlot != w->GetMatchDay() || r->m_Kind == CCupRound::kPlaceholderKind) continue;
        PlayRound(*r, live, i);
        return true;
    }
    return false;
}

// A domestic cup follows its country; a cup of no country (a federation
// cup) gives random scores where neither club's country is followed.
bool CCup::IsResultsOnly(const CFixture& f) const {
    // A cup with a country follows that country; a cup with a country index but no country found
    // is played out; with index -1 both clubs must be results-only, so a non-league club makes the
    // tie played out.
    if (const CCountry* c = GetCountry()) return c->GetFollowLevel() >= kNotFollowed;
    if (m_CountryIndex != -1) return false;
    return CupPlayClubResultsOnly(f.m_Home) && CupPlayClubResultsOnly(f.m_Away);
}

int CCup::CountClubTiesPlayedOut(int club, const CCountry& season) const {
    // Counts fixtures in one list that involve the club, have been prepared and are not
    // results-only, and only when the list's slot lies in the season so far; ties and replays are
    // checked against their own slots.
    auto playedOut = [&](const CFixtureList& list, int slot) {
        if (!season.IsInSeasonSoFar(slot)) return 0;
        int n = 0;
        for (int i = 0; i < list.GetSize(); ++i) {
            const CFixture* f = list.GetAt(i);
            n += f->IsClubInvolved(club) && f->HasBeenPrepared() && !IsResultsOnly(*f);
        }
        return n;
    };
    int ties = 0;
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* r = GetRound(i);
        ties += playedOut(r->m_Ties, r->m_MatchSlot);
        if (r->HasReplaySlot()) ties += playedOut(r->m_Replays, r->m_ReplaySlot);
    }
    return ties;
}

// Two passes over the ties: the first plays every tie not held back for a human in live play, and
// the second plays the held-back ties on the match screen. Replays are scheduled only after both
// passes, since they depend on every score.
void CCup::PlayRound(CCupRound& round, bool live, int index) {
    CWorldData* w = GetWorldData();
    const CupPlayWay way = CCupRound::Kind(round.m_Kind).play;
    if (way == CupPlayWay::kNotPlayed) {
        platform::Trace(m_Name + ": a round of a kind that is never played\n");
        return;
    }
    const CCupRound* previous = index > 0 ? GetRound(index - 1) : nullptr;
    if (way == CupPlayWay::kSecondLeg && !previous) {
        platform::Trace(m_Name + ": a second leg without a first\n");
        return;
    }
    std::vector<int> setAside;
    for (int t = 0; t < round.m_Ties.GetSize(); ++t) {
        CFixture* f = round.m_Ties.GetAt(t);
        const bool resultsOnly = IsResultsOnly(*f);
        // A second leg is paired with the tie at the same index in the previous round; a missing
        // one leaves firstLeg null.
        const CFixture* firstLeg = way == CupPlayWay::kSecondLeg && t < previous->m_Ties.GetSize()
                                       ? previous->m_Ties.GetAt(t)
                                       : nullptr;
        if (live && f->IsHumanInvolved()) {
            setAside.push_back(t);
            continue;
        }
        // Results-only ties get random scores and are not recorded.
        if (resultsOnly) {
            CupPlayRandomUntilDecided(round, firstLeg, *f);
            continue;
        }
        // A single-match tie with no game in progress gets a random score but is still recorded.
        // Otherwise the tie is played; decided kinds then get extra time and, with no replay slot,
        // penalties, and second legs go to penalties when still level after extra time.
        if (way == CupPlayWay::kSingle && !w->GetGameInProgress()) {
            CupPlayRandomUntilDecided(round, firstLeg, *f);
        } else {
            f->Play(w->GetMatchDay());
            if (way == CupPlayWay::kDecided) CupPlayOnAfterNinety(round, nullptr, *f, false);
            if (way == CupPlayWay::kSecondLeg) CupPlayOnAfterNinety(round, firstLeg, *f, true);
        }
        RecordMatch(round, *f);
    }
    for (int t : setAside) {
        CFixture* f = round.m_Ties.GetAt(t);
        const CMatchUserScope user(*f);
        const std::string title = GetRoundFullName(index);
        // Held-back second legs are played with their first leg; other held-back ties are played
        // as single ties, titled with the round's full name.
        if (way == CupPlayWay::kSecondLeg && t < previous->m_Ties.GetSize())
            w->GetMatchPlay()->PlayCupSecondLeg(f, this, &round, previous->m_Ties.GetAt(t), title);
        else
            w->GetMatchPlay()->PlayCupTie(f, this, &round, title);
        RecordMatch(round, *f);
    }
    // Must follow both passes: TiesToReplay reads the finished scores.
    ScheduleReplays(round, index);
}

// Only the first round with a replay slot on today is looked at; if its replay list is empty the
// call returns false without trying later rounds.
bool CCup::PlayReplaysToday(bool live, uint8_t fixtureKind) {
    CWorldData* w = GetWorldData();
    if (!w) return false;
    for (int i = 0; i < GetRoundCount(); ++i) {
        CCupRound* r = GetRound(i);
        if (!r->HasReplaySlot() || r->m_ReplaySlot != w->GetMatchDay()) continue;
        if (r->m_Replays.GetSize() == 0) return false;
        for (int k = 0; k < r->m_Replays.GetSize(); ++k) {
            CFixture* f = r->m_Replays.GetAt(k);
            const bool resultsOnly = IsResultsOnly(*f);
            // Every replay is given fixtureKind before it is played.
            f->m_Kind = fixtureKind;
            if (live && f->IsHumanInvolved()) {
                const CMatchUserScope user(*f);
                w->GetMatchPlay()->PlayCupTie(f, this, r, GetReplayName(i));
            } else if (resultsOnly) {
                CupPlayRandomUntilDecided(*r, nullptr, *f);
            } else {
                f->Play(w->GetMatchDay());
                // Replays go to penalties when still level after extra time, so a replay does not
                // lead to another replay.
                CupPlayOnAfterNinety(*r, nullptr, *f, true);
            }
            // Results-only replays are left out of the records.
            if (!resultsOnly) RecordMatch(*r, *f);
        }
        return true;
    }
    return false;
}

bool CCupRound::ReplaysLevelTies() const {
    // A neutral replay kind replays level ties only when the round has a replay day.
    return CupPlayGoesToReplay(Kind(m_Kind)) && (!Kind(m_Kind).neutral || HasReplaySlot());
}

std::vector<const CFixture*> CCupRound::TiesToReplay() const {
    std::vector<const CFixture*> level;
    if (!ReplaysLevelTies()) return level;
    for (int t = 0; t < m_Ties.GetSize(); ++t)
        if (m_Ties.GetAt(t)->IsDraw()) level.push_back(m_Ties.GetAt(t));
    return level;
}

// Replay kinds add a replay of every drawn tie; aggregate kinds work out the totals against the
// previous round, the first legs. A neutral replay is given the first venue's capacity as
// attendance, and any other replay 0.
void CCup::ScheduleReplays(CCupRound& round, int index) {
    switch (CCupRound::Kind(round.m_Kind).level) {
        case CupLevelResult::kReplay:
        case CupLevelResult::kReplayDecided:
        case CupLevelResult::kNeutralReplay: {
            if (!round.ReplaysLevelTies()) {
                platform::Trace(m_Name + ": a neutral replay in a round without a replay day\n");
                return;
            }
            const bool neutral = CCupRound::Kind(round.m_Kind).neutral;
            int attendance = 0;
            if (neutral)
                if (CWorldData* w = GetWorldData(); w && !m_Venues.IsEmpty())
                    if (const CStadium* s = w->GetStadium(static_cast<int>(m_Venues.GetAt(0)))) attendance = s->GetCapacity();
            // The replay is the tie reversed: at the other ground.
            for (const CFixture* f : round.TiesToReplay())
                round.m_Replays.AddFixture(neutral ? CFixture::kNeutral : CFixture::kCupHome,
                                           f->m_Away, f->m_Home, m_SubsNamed, m_SubsAllowed,
                                           attendance, 0);
            break;
        }
        case CupLevelResult::kAggregate:
        case CupLevelResult::kAggregateAwayGoals:
            if (index > 0) round.ComputeAggregates(*GetRound(index - 1));
            break;
        default: break;
    }
}

// Totals go into the second leg's m_SubsNamed (its home side) and m_SubsAllowed (its away side).
// With away goals a level total counts away goals twice: first leg A 2-1 B and second leg B 1-0 A
// make 2-2, then B has 2 * 1 + 1 = 3 against A's 2 * 0 + 2 = 2.
void CCupRound::ComputeAggregates(const CCupRound& firstLegs) {
    for (int t = 0; t < m_Ties.GetSize() && t < firstLegs.m_Ties.GetSize(); ++t) {
        CFixture& f = *m_Ties.GetAt(t);
        const CFixture& first = *firstLegs.m_Ties.GetAt(t);
        auto home = static_cast<uint8_t>(f.m_HomeGoals + first.m_AwayGoals);
        auto away = static_cast<uint8_t>(first.m_HomeGoals + f.m_AwayGoals);
        if (home == away && Kind(m_Kind).awayGoals) {
            home = static_cast<uint8_t>(2 * first.m_AwayGoals + f.m_HomeGoals);
            away = static_cast<uint8_t>(2 * f.m_AwayGoals + first.m_HomeGoals);
        }
        f.m_SubsNamed = home;
        f.m_SubsAllowed = away;
    }
}

// The replay is the tie reversed, so it is the one whose home side is the tie's away side; if
// several match, the last in the list is returned.
const CFixture* CCupRound::FindReplay(const CFixture& tie) const {
    const CFixture* replay = nullptr;
    for (int k = 0; k < m_Replays.GetSize(); ++k)
        if (m_Replays.GetAt(k)->m_Home == tie.m_Away) replay = m_Replays.GetAt(k);
    return replay;
}

// Returns 0 for the home side, 1 for the away side, or -1 with a reason in *why; why may be null,
// in which case the reason goes to a local.
int CCupRound::WinningSide(int i, const CCup& cup, const char** why) const {
    const char* unasked = nullptr;
    const char*& none = why ? *why : unasked;
    const CFixture& f = *m_Ties.GetAt(i);
    const CupRoundKind& kind = Kind(m_Kind);
    if (CupPlayGoesToReplay(kind)) {
        if (!f.IsDraw()) return CupPlaySideOfScore(f);
        const CFixture* replay = FindReplay(f);
        if (!replay) {
            none = "a level tie without its replay";
            return -1;
        }
        // The replay's sides are the tie's reversed.
        return 1 - CupPlaySideOfScore(*replay);
    }
    if (kind.play == CupPlayWay::kDecided) return CupPlaySideOfScore(f);
    if (kind.play != CupPlayWay::kSecondLeg) {
        // First legs, group matches and the placeholder decide nothing.
        none = "no winner in a round of this kind";
        return -1;
    }
    const CCupRound* prev = cup.GetPreviousRound(this);
    if (!prev || i >= prev->m_Ties.GetSize()) {
        none = "a second leg without a first";
        return -1;
    }
    const CFixture& first = *prev->m_Ties.GetAt(i);
    // Plain aggregate first; with away goals a level total adds each side's away goals once more,
    // as in ComputeAggregates. If still level, the side GetShootoutWinner names gets one more: 0
    // means the second leg's home side, anything else its away side.
    auto [home, away] = CupPlayAggregates(first, f);
    if (home == away && kind.awayGoals) {
        home += first.m_AwayGoals;
        away += f.m_AwayGoals;
    }
    if (home == away) (f.GetShootoutWinner() == 0 ? home : away) += 1;
    return home > away ? 0 : 1;
}

// Returns the losing club of tie i, or kNoWinner while the tie is unplayed, while a drawn tie's
// replay is missing or unplayed, or when no side can be found.
int CCupRound::KnockedOutClub(int i, const CCup& cup) const {
    if (i < 0 || i >= m_Ties.GetSize()) return kNoWinner;
    const CFixture& f = *m_Ties.GetAt(i);
    if (!f.HasBeenPrepared()) return kNoWinner;
    // A level tie is still open until its replay is played.
    if (CupPlayGoesToReplay(Kind(m_Kind)) && f.IsDraw())
        if (const CFixture* replay = FindReplay(f); !replay || !replay->HasBeenPrepared())
            return kNoWinner;
    const int side = WinningSide(i, cup);
    if (side < 0) return kNoWinner;
    return side == 0 ? f.m_Away : f.m_Home;
}

bool CCupRound::IsDecided(const CCup& cup) const {
    // A round with no ties counts as undecided.
    if (m_Ties.GetSize() == 0) return false;
    for (int t = 0; t < m_Ties.GetSize(); ++t)
        if (KnockedOutClub(t, cup) == kNoWinner) return false;
    return true;
}

// Finds the winning side, names winner and loser from the tie's sides, messages both human
// managers unless quiet is non-zero, and appends the loser to losers. It returns the winner, or
// kNoWinner after tracing the reason.
int CCupRound::ResolveTie(int i, CExtDWordArray& losers, const std::string& cupName, int quiet,
                          CCup& cup) {
    if (i < 0 || i >= m_Ties.GetSize()) return kNoWinner;
    CFixture& f = *m_Ties.GetAt(i);
    const char* why = "";
    const int side = WinningSide(i, cup, &why);
    if (side < 0) {
        platform::Trace(cupName + ": " + why + "\n");
        return kNoWinner;
    }
    // A second leg keeps its tie's plain aggregates.
    if (Kind(m_Kind).play == CupPlayWay::kSecondLeg)
        std::tie(f.m_SubsNamed, f.m_SubsAllowed) =
            CupPlayAggregates(*cup.GetPreviousRound(this)->m_Ties.GetAt(i), f);
    const int winner = side == 0 ? f.m_Home : f.m_Away;
    const int loser = side == 0 ? f.m_Away : f.m_Home;
    if (!quiet) {
        NotifyLoser(loser, cupName, cup);
        NotifyWinner(winner, cupName, cup);
    }
    losers.Add(static_cast<uint32_t>(loser));
    return winner;
}

// Winners are appended from index start; if the list is shorter, it is first padded to start
// entries.
void CCupRound::ResolveTies(CExtDWordArray& winners, CExtDWordArray& losers, int start, const std::string& cupName,
                            int quiet, CCup& cup) {
    for (int t = 0; t < m_Ties.GetSize(); ++t) {
        const int w = ResolveTie(t, losers, cupName, quiet, cup);
        // A tie without a winner leaves no place behind it: a place held
        // open for it would be filled with club 0.
        if (w == kNoWinner) continue;
        if (winners.GetSize() < start) winners.SetSize(start);
        winners.Add(static_cast<uint32_t>(w));
    }
}

// For a one-tie final, results ends as winner then runner-up: the runner-up is the side of tie 0
// that is not the winner. losers gets the loser as well. Nothing is added when the ties yield no
// winner.
void CCupRound::GetFinalists(CExtDWordArray& results, CExtDWordArray& losers, const std::string& cupName, int quiet,
                             CCup& cup) {
    ResolveTies(results, losers, 0, cupName, quiet, cup);
    if (results.IsEmpty() || m_Ties.GetSize() == 0) return;
    const CFixture& f = *m_Ties.GetAt(0);
    const int other = static_cast<int32_t>(results.GetAt(0)) == f.m_Home ? f.m_Away : f.m_Home;
    if (results.GetSize() < 2) results.SetSize(2);
    results.SetAt(1, static_cast<uint32_t>(other));
}

// A second leg's place is its first leg's: no draw comes between.
void CCupRound::NotifyLoser(int club, const std::string& cupName, const CCup& cup) const {
    // Only a league club with a human manager is told anything or has its reputation lowered.
    CClub* c = CupPlayLeagueClub(club);
    CHumanManager* h = c ? c->GetHumanManager() : nullptr;
    if (!h) return;
    const int index = cup.GetRoundIndex(this);
    const bool final = cup.IsFinalRound(index);
    h->AddMessage(CupResultMessageCode(cup.GetRoundStage(index), false), cupName, "", "", -1);
    if (final) h->SetDeferredMessage(210, cupName, "", "", -1);
    c->LowerReputation(CupResultReputation(final, m_Entrants));
    unsigned text = kBoardFinalText;
    if (!final) {
        const CDivision* d = c->GetDivision();
        // Board text by division strength, e.g. strength 3 gives kBoardFirstText + 3; a club with
        // no division counts as 0.
        text = kBoardFirstText + std::min<unsigned>(d ? d->GetStrengthIndex() : 0, 6);
    }
    c->SendMessageToHuman(platform::FormatMessageId(text, {cupName}));
}

void CCupRound::NotifyWinner(int club, const std::string& cupName, const CCup& cup) const {
    CClub* c = CupPlayLeagueClub(club);
    CHumanManager* h = c ? c->GetHumanManager() : nullptr;
    if (!h) return;
    const int index = cup.GetRoundIndex(this);
    const bool final = cup.IsFinalRound(index);
    h->AddMessage(CupResultMessageCode(cup.GetRoundStage(index), true), cupName, "", "", -1);
    // The reputation gain matches the loser's loss for the same round.
    c->RaiseReputation(CupResultReputation(final, m_Entrants));
    if (!final) return;
    h->SetDeferredMessage(209, cupName, "", "", -1);
    // Only the winner of the final has won the cup.
    c->SendMessageToHuman(
        platform::FormatMessageId(kCupPlayWonText, {c->GetManagerName(), cupName}));
}

// Both clubs' season game counts go up even in neutral rounds; a neutral round then stops, with no
// records, manager judgement or appearances.
void CCup::RecordMatch(const CCupRound& round, const CFixture& f) {
    CClub* home = CupPlayLeagueClub(f.m_Home);
    CClub* away = CupPlayLeagueClub(f.m_Away);
    // A tie played out is a game of both clubs' season, on a neutral ground
    // too: its cards count there.
    if (home) home->AddSeasonGame();
    if (away) away->AddSeasonGame();
    if (CCupRound::IsNeutralKind(round.m_Kind)) return;
    // The manager's RecordCupResult sees goals for and against, both popularity indexes (0 for a
    // non-league opponent) and the league games played; when it returns true the manager leaves.
    auto judge = [&](CClub* own, int gf, int ga, const CClub* other) {
        CManager* m = own->GetManagerObject();
        if (!m) return;
        const int otherPop = other ? other->GetPopularityIndex() : 0;
        if (m->RecordCupResult(gf, ga, own->GetPopularityIndex(), otherPop, own->LeagueRow().GetPlayed()))
            own->ManagerLeaves(1);
    };
    if (home) {
        home->UpdateRecordsFromMatch(f);
        judge(home, f.m_HomeGoals, f.m_AwayGoals, away);
    }
    if (away) {
        away->UpdateRecordsFromAwayMatch(f);
        judge(away, f.m_AwayGoals, f.m_HomeGoals, home);
    }
    // Appearances are recorded after both managers have been judged.
    if (home) home->RecordMatchEleven(&CPlayer::RecordAppearance, &CPlayer::RecordNonAppearance);
    if (away) away->RecordMatchEleven(&CPlayer::RecordAppearance, &CPlayer::RecordNonAppearance);
}

// Resolves the last round's ties and returns the first winner; kNoWinner with no rounds or no
// winner.
int CCup::GetWinner() {
    CExtDWordArray results, losers;
    if (GetRoundCount() == 0) return CCupRound::kNoWinner;
    GetRound(GetRoundCount() - 1)->GetFinalists(results, losers, m_Name, 0, *this);
    return results.IsEmpty() ? CCupRound::kNoWinner : static_cast<int32_t>(results.GetAt(0));
}

// The runner-up is the second entry that GetFinalists builds from the final's first tie.
int CCup::GetRunnerUp() {
    CExtDWordArray results, losers;
    if (GetRoundCount() == 0) return CCupRound::kNoWinner;
    GetRound(GetRoundCount() - 1)->GetFinalists(results, losers, m_Name, 0, *this);
    return results.GetSize() < 2 ? CCupRound::kNoWinner : static_cast<int32_t>(results.GetAt(1));
}

// Works out the winner and runner-up, enters the winner in the shield, records honours, copies
// finalists to the country for record roles 4 and 1, and closes the season; with no result, only
// the season is closed.
void CCup::EndOfSeason(bool honours) {
    platform::Trace(m_Name + " End of Season\n");
    if (GetRoundCount() == 0) return;
    CCupRound* last = GetRound(GetRoundCount() - 1);
    if (last->m_Kind == CCupRound::kPlaceholderKind) platform::Trace(m_Name + ": the last round is a placeholder\n");
    CExtDWordArray results, losers;
    // A shield's final was announced when it was played.
    const int quiet = honours ? 0 : 1;
    // When the last round sends clubs on from tables, one club per group is asked for, so results
    // holds the group winners in group order and results[1] is the second group's winner.
    if (CCupRound::SendsOnFromTables(last->m_Kind)) {
        const CCupRound* g = m_Rounds.GetFirstGroupRound();
        const int groups = g && g->m_GroupSize ? g->m_Entrants / g->m_GroupSize : 0;
        GetGroupQualifiers(results, groups);
    } else {
        last->GetFinalists(results, losers, m_Name, quiet, *this);
    }
    if (results.IsEmpty()) {
        CloseSeason();
        return;
    }
    const int winner = static_cast<int32_t>(results.GetAt(0));
    const int runnerUp = results.GetSize() > 1 ? static_cast<int32_t>(results.GetAt(1)) : CCupRound::kNoWinner;
    // The shield gets the winner whether or not honours are recorded.
    if (CCharityShield* shield = GetShield()) shield->AddEntrant(winner);
    if (honours) {
        if (CClub* c = CupPlayLeagueClub(winner)) c->AddCupWin(m_Name, m_PictureNumber);
        if (runnerUp != CCupRound::kNoWinner)
            if (CClub* c = CupPlayLeagueClub(runnerUp)) c->AddCupRunnerUp(m_Name, m_PictureNumber);
    }
    CCountry* country = GetCountry();
    if (m_RecordRole == 4 && country) {
        const int lastIndex = GetRoundCount() - 1;
        // The round whose ties are taken as the semi-finals: two before the last when the last
        // round's kind is a reverse kind, else one before.
        const int semi = CCupRound::IsReverseKind(last->m_Kind) ? lastIndex - 2 : lastIndex - 1;
        CExtDWordArray semiWinners, semiLosers;
        if (semi >= 0) GetRound(semi)->ResolveTies(semiWinners, semiLosers, 0, m_Name, 1, *this);
        // Non-league finalists give way to the semi-final losers in order
        // until both places hold league clubs; a place left without one is -1.
        auto isLeague = [](int c) { return c >= 0 && c != CCupRound::kNoWinner; };
        int a = winner, b = runnerUp;
        int next = 0;
        auto takeLoser = [&]() {
            while (next < semiLosers.GetSize()) {
                const int c = static_cast<int32_t>(semiLosers.GetAt(next++));
                if (c >= 0) return c;
            }
            return -1;
        };
        // Example: winner non-league, runner-up club 5, semi losers -2, 7, 9: a becomes 5, b skips
        // -2 and takes 7, and the qualifiers are 9 then -1.
        if (!isLeague(a)) {
            a = b;
            b = -1;
        }
        if (!isLeague(a)) a = takeLoser();
        if (!isLeague(b)) b = takeLoser();
        country->SetCupFinalistA(a);
        country->SetCupFinalistB(b);
        int q = 0;
        // Qualifiers come from the losers not yet used, skipping the finalists, at most two.
        while (next < semiLosers.GetSize() && q < 2) {
            const int c = static_cast<int32_t>(semiLosers.GetAt(next++));
            if (c != a && c != b) country->SetCupQualifier(q++, c);
        }
        // A place no loser is left for is empty, not last season's club.
        while (q < 2) country->SetCupQualifier(q++, -1);
    } else if (m_RecordRole == 1 && country) {
        // Role 1 stores the winner and runner-up as they are, with -1 for no runner-up.
        country->SetSecondCupFinalistA(winner);
        country->SetSecondCupFinalistB(runnerUp == CCupRound::kNoWinner ? -1 : runnerUp);
    }
    CloseSeason();
}

// Each cup plays its round and then its replays for today, the replays given fixture kind
// kCupHome2; true when any cup played anything.
bool CCupList::PlayToday(bool live) {
    bool any = false;
    for (const auto& c : *this) {
        any |= c->PlayToday(live);
        any |= c->PlayReplaysToday(live, CFixture::kCupHome2);
    }
    return any;
}

// For each cup with a country, the world's match day is wound back to the country's season start,
// the cup starts a new season, and each day up to the original one is replayed without the screen,
// with draws made. The world's day moves for every cup in turn and ends back at today unless a
// step limit is reached.
void CCupList::CatchUpToToday() {
    CWorldData* w = GetWorldData();
    if (!w) return;
    for (const auto& cup : *this) {
        CCountry* country = cup->GetCountry();
        if (!country) continue;
        // today is read per cup, after the previous cup has moved the day forward again.
        const int today = w->GetMatchDay();
        const int start = country->GetSeasonStartDay();
        // Within one season's worth of match days either way.
        for (int step = 0; w->GetMatchDay() != start && step < CMatchTime::kSlotsPerSeason; ++step)
            w->PreviousMatchDay();
        cup->NewSeason();
        for (int step = 0; w->GetMatchDay() != today && step < CMatchTime::kSlotsPerSeason; ++step) {
            country->ReshuffleDivisionOrder();
            cup->PlayToday(false);
            // A level tie's replay is played too, or the next draw would
            // decide it for the away club.
            cup->PlayReplaysToday(false, CFixture::kCupHome2);
            cup->DrawToday();
            w->NextMatchDay();
        }
    }
}
