// The federation cups: their start-up records, the berths walked over the
// federation's ranking, the draws that take in the holder, the berth clubs
// and the clubs passed on from the champions' cup, the season's end with
// new holders, and their place in a saved game.
#include "soccerclasses/competitions/federationcup.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Entrant marker for a berth or place without a club; it keeps every later entrant at its own
// index.
constexpr int kNoPlace = -1;

// Null without a world or for an index outside the world's clubs, -1 included.
CClub* FedCupLeagueClub(int club) {
    CWorldData* w = GetWorldData();
    return w && club >= 0 && club < w->GetClubCount() ? w->GetClub(club) : nullptr;
}

// The entry-round elements that the holders' places move a round down.
constexpr int kChampionsMoved[] = {27, 39, 50, 51, 52};
// Paired by position with kChampionsMoved: while the holders' place is open, element 27 enters
// round 4 instead of 6, element 39 round 2 instead of 4, and elements 50 to 52 round 0 instead of
// 2.
constexpr uint8_t kChampionsMovedTo[] = {4, 2, 0, 0, 0};
constexpr uint8_t kChampionsMovedFrom[] = {6, 4, 2, 2, 2};
// Second-cup elements set to round 0 for a draw while the holder switch is on, and to round 2
// after it.
constexpr int kSecondMoved[] = {50, 53, 56, 59};

// The champions' cup's holder plays from its first group phase, the second
// cup's from its first round.
constexpr int kChampionsHolderRound = 6;
constexpr int kSecondHolderRound = 2;
// The champions' cup's rounds whose draws pass clubs to the second cup.
constexpr int kThirdQualifyingLosersRound = 6;
// The two champions' rounds that follow the group phases; the first also passes its third-placed
// clubs on.
constexpr int kFirstGroupPhaseEndRound = 12;
constexpr int kSecondGroupPhaseEndRound = 18;

}  // namespace

// Reads the fixed fields in file order before checking any of them, then the cup definition. Gives
// null when all is well, else the text of the first problem found.
const char* CFederationCup::ReadRecord(FILE* f, int federationCount, int clubCount, const Limits& limits,
                                       const std::function<int(const CupNonLeagueRecord&)>& addNonLeague) {
    const uint8_t fileKind = LoadByte(f);
    CExtString name;
    name.Load(f);
    m_Federation = LoadWord(f);
    m_BerthsByRank.Load(f);
    m_BerthDescriptors.Load(f);
    m_EntryRounds.Load(f);
    m_Holder = LoadInt32(f);
    LoadInt32(f);  // read and dropped
    if (GameFileDamaged()) return "the file ends inside a federation cup";
    if (fileKind < 3 || fileKind > 5) return "a kind byte outside 3 to 5";
    // Kind bytes 3, 4 and 5 give kinds 0, 1 and 1: byte 5 gives 2, which is folded into 1.
    m_Kind = static_cast<uint8_t>(fileKind - 3 == 2 ? 1 : fileKind - 3);
    if (m_Federation >= federationCount) return "a federation outside the federation list";
    if (m_BerthsByRank.GetSize() <= kHolderBerths) return "berths by rank without the holders' element";
    // 52 and 59 are the highest elements that kChampionsMoved and kSecondMoved rewrite, so this
    // check keeps those rewrites inside the entry rounds.
    const int rewritten = m_Kind == kChampionsCup ? 52 : 59;
    if (m_EntryRounds.GetSize() <= rewritten) return "too few entry rounds for the holders' places";
    if (m_Holder != -1 && (m_Holder < 0 || m_Holder >= clubCount)) return "a holder that is not a club";
    const char* why = ReadDefinition(f, -1, limits, addNonLeague);
    if (GameFileDamaged()) return "the file ends inside a federation cup";
    if (why) return why;
    for (uint8_t r : m_EntryRounds)
        if (r >= GetRoundCount()) return "an entry round naming a round that does not exist";
    if (m_Kind == kChampionsCup && GetRoundCount() <= kSecondGroupPhaseEndRound)
        return "a champions' cup without its group phases";
    if (m_Kind == kSecondCup && GetRoundCount() <= kSecondHolderRound) return "a second cup without its first round";
    // Season state starts empty: no previous results and no entrants.
    m_PreviousResults.fill(-1);
    m_Entrants.RemoveAll();
    return nullptr;
}

// Mirrors ReadRecord's layout, with a zero in the slot that ReadRecord drops.
void CFederationCup::WriteRecord(FILE* f, uint8_t fileKind, const std::vector<uint8_t>& roundNameIndexes) const {
    SaveByte(f, fileKind);
    m_Name.Save(f);
    SaveWord(f, m_Federation);
    m_BerthsByRank.Save(f);
    m_BerthDescriptors.Save(f);
    m_EntryRounds.Save(f);
    SaveInt32(f, m_Holder);
    SaveInt32(f, 0);
    WriteDefinition(f, {}, roundNameIndexes);
}

// Every matching element is replaced, not just the first.
void CFederationCup::ReplaceEntrant(int oldClub, int newClub) {
    for (int i = 0; i < m_Entrants.GetSize(); ++i)
        if (static_cast<int32_t>(m_Entrants.GetAt(i)) == oldClub) m_Entrants.SetAt(i, static_cast<uint32_t>(newClub));
}

// Gives 1 when element 0 of m_Entrants is the holder's own entry and lies outside the entry-round
// walk. For the second cup the list's holder switch stands for that.
int CFederationCup::WalkStart(const CFederationCupList& list) const {
    if (m_Kind == kChampionsCup) return m_Holder != -1 ? 1 : 0;
    return list.m_HolderSwitch ? 1 : 0;
}

void CFederationCup::GatherEntrants(CFederationCupList& list) {
    CWorldData* w = GetWorldData();
    const CFederation* fed = w ? w->GetFederation(m_Federation) : nullptr;
    m_Entrants.RemoveAll();
    if (!fed) return;
    if (m_Holder != -1) {
        platform::Trace(platform::StrPrintf("Winners added %s \n", w->GetTeamName(m_Holder).c_str()));
        m_Entrants.Add(static_cast<uint32_t>(m_Holder));
        if (CClub* c = FedCupLeagueClub(m_Holder)) c->PrepareForFederationCup();
    }
    // Without a holder the champions' cup needs no place beyond the berths.
    if (m_Kind == kChampionsCup) list.m_HolderFlag = m_Holder != -1 ? 1 : 0;
    // walked() counts only entrants added after the holder, so walked entrant j lines up with
    // entry round j.
    const int start = m_Entrants.GetSize();
    const int limit = m_EntryRounds.GetSize();
    int descriptor = 0;
    auto walked = [&]() { return m_Entrants.GetSize() - start; };
    auto berth = [&](int rank) {
        // Each berth takes the next descriptor, or 4 once they run out; descriptors are used in
        // berth order, empty berths included.
        const uint8_t d = descriptor < m_BerthDescriptors.GetSize() ? m_BerthDescriptors.GetAt(descriptor) : 4;
        ++descriptor;
        // The federation numbers its ranks from 1, this loop from 0.
        CCountry* c = fed->GetCountryByRank(static_cast<uint8_t>(rank + 1));
        platform::Trace(platform::StrPrintf("%s Berth %d Descriptor %d ", c ? c->GetName().c_str() : "-", rank, d));
        const int club = c ? c->GetFederationCupEntrant(d, rank) : -1;
        if (club < 0) {
            // An empty berth keeps its place, so later clubs keep their rounds.
            m_Entrants.Add(static_cast<uint32_t>(kNoPlace));
            platform::Trace(" none\n");
            return;
        }
        if (rank < kHolderRanks && m_Kind == kChampionsCup && club == m_Holder) {
            // The holder keeps his own place; his berth stays empty.
            m_Entrants.Add(static_cast<uint32_t>(kNoPlace));
            list.m_HolderFlag = 0;
            platform::Trace(" the holder\n");
            return;
        }
        platform::Trace(platform::StrPrintf(" Added %s \n", w->GetTeamName(club).c_str()));
        m_Entrants.Add(static_cast<uint32_t>(club));
        if (CClub* cl = FedCupLeagueClub(club)) cl->PrepareForFederationCup();
    };
    // Stops once there are as many walked entrants as entry rounds, even partway through a rank.
    for (int r = 0; r < kHolderBerths && walked() < limit; ++r) {
        if (m_BerthsByRank.GetAt(r) == 0) platform::Trace(platform::StrPrintf("%d %d \n", r, 0));
        for (int b = 0; b < m_BerthsByRank.GetAt(r) && walked() < limit; ++b) berth(r);
    }
    // The holders' places: the lowest-ranked countries, the last first.
    const int places = m_Kind == kChampionsCup ? 1 : 2;
    const bool open = m_Kind == kChampionsCup ? list.m_HolderFlag != 0 : list.m_HolderSwitch != 0;
    // Element kHolderBerths holds the number of holders' places only while they are walked below,
    // and is set back to 0 afterwards.
    m_BerthsByRank.SetAt(kHolderBerths, static_cast<uint8_t>(open ? places : 0));
    int lastRank = 0;
    // lastRank ends as the highest rank index with a country; the places go to lastRank, then
    // lastRank - 1, never below 0.
    for (int r = 0; r < kHolderBerths; ++r)
        if (fed->GetCountryByRank(static_cast<uint8_t>(r + 1))) lastRank = r;
    for (int p = 0; p < places && walked() < limit; ++p) {
        const int before = m_Entrants.GetSize();
        if (open) berth(std::max(0, lastRank - p));
        // berth() always adds one element, so this only fills a closed place, keeping the walk's
        // count in step.
        if (m_Entrants.GetSize() == before) m_Entrants.Add(static_cast<uint32_t>(kNoPlace));
    }
    m_BerthsByRank.SetAt(kHolderBerths, 0);
}

void CFederationCup::Draw(CFederationCupList& list) {
    const int i = GetRoundDrawnToday();
    if (i < 0) return;
    CCupRound* r = GetRound(i);
    // Reverse-kind rounds get no draw of their own here.
    if (CCupRound::IsReverseKind(r->m_Kind)) return;
    // A round that already has ties or replays is not drawn again.
    if (r->HasFixtures() || r->m_Replays.GetSize() > 0) {
        platform::Trace(m_Name + ": a round drawn twice\n");
        return;
    }
    platform::Trace(GetRoundFullName(i) + " Draw\n");
    AnnounceDrawNews(i);
    const bool champions = m_Kind == kChampionsCup;
    // This rewrite and the one undoing it further down have no return between them, so the entry
    // rounds are always put back.
    if (champions && list.m_HolderFlag)
        for (size_t k = 0; k < std::size(kChampionsMoved); ++k) m_EntryRounds.SetAt(kChampionsMoved[k], kChampionsMovedTo[k]);
    if (!champions && list.m_HolderSwitch)
        for (int e : kSecondMoved) m_EntryRounds.SetAt(e, 0);

    CExtDWordArray pool;
    const int start = WalkStart(list);
    for (int e = start; e < m_Entrants.GetSize(); ++e) {
        // j runs over entry rounds, skipping the holder's leading element.
        const int j = e - start;
        if (j >= m_EntryRounds.GetSize()) break;
        platform::Trace(platform::StrPrintf(" Berth enters %d \n", m_EntryRounds.GetAt(j)));
        const auto club = static_cast<int32_t>(m_Entrants.GetAt(e));
        if (m_EntryRounds.GetAt(j) != i || club == kNoPlace) continue;
        platform::Trace(platform::StrPrintf("%d Added to draw %s \n", j, GetWorldData()->GetTeamName(club).c_str()));
        pool.Add(static_cast<uint32_t>(club));
    }
    // The holder joins only the draw of its holder round: round 6 in the champions' cup, round 2
    // in the second.
    if (start == 1 && !m_Entrants.IsEmpty() && i == (champions ? kChampionsHolderRound : kSecondHolderRound))
        if (const auto holder = static_cast<int32_t>(m_Entrants.GetAt(0)); holder != kNoPlace) pool.Add(static_cast<uint32_t>(holder));

    CFederationCup* second = list.GetSize() > 1 ? list.GetAt(1) : nullptr;
    // A group phase's third-placed clubs, or a qualifying round's beaten,
    // play on in the second cup.
    CExtDWordArray passedOn;
    // Outside the group-phase rounds, the previous round's ties are resolved into winners, who
    // join the pool, and passedOn.
    if (i > 0 && !CollectGroupPhaseQualifiers(i, pool, passedOn)) {
        CExtDWordArray winners;
        GetRound(i - 1)->ResolveTies(winners, passedOn, 0, m_Name, 0, *this);
        pool.Append(winners);
        // Beaten clubs go on only from the champions' round 6; group-phase thirds from round 12
        // come through the branch above.
        if (!champions || i != kThirdQualifyingLosersRound) passedOn.RemoveAll();
    }
    // The second cup is the list's element 1; the clubs passed on join its entrants but are not
    // drawn here.
    if (second && second != this) second->m_Entrants.Append(passedOn);

    // The undo writes the fixed kChampionsMovedFrom values, so between draws the entry rounds hold
    // those values.
    if (champions && list.m_HolderFlag)
        for (size_t k = 0; k < std::size(kChampionsMoved); ++k) m_EntryRounds.SetAt(kChampionsMoved[k], kChampionsMovedFrom[k]);
    if (!champions && list.m_HolderSwitch)
        for (int e : kSecondMoved) m_EntryRounds.SetAt(e, 2);

    if (pool.IsEmpty()) {
        platform::Trace(m_Name + ": nobody to draw\n");
        return;
    }
    // The round is drawn from the pool, then the rounds after it are scheduled from the same pool.
    r->DrawEntrants(*this, pool);
    ScheduleFollowingRounds(*r, pool);
}

bool CFederationCup::CollectGroupPhaseQualifiers(int i, CExtDWordArray& onward,
                                                 CExtDWordArray& passedOn) const {
    // Handles only a round drawn on its own draw slot that follows a group phase; every other
    // round gives false and leaves both arrays untouched.
    if (i < 1 || i >= GetRoundCount() || GetRoundDrawnOn(GetRound(i)->m_DrawSlot) != i)
        return false;
    const bool champions = m_Kind == kChampionsCup;
    if (champions && i == kSecondGroupPhaseEndRound) {
        GetSecondPhaseQualifiers(onward, 8, false);
    } else if (champions && i == kFirstGroupPhaseEndRound) {
        CExtDWordArray qualifiers;
        GetSecondPhaseQualifiers(qualifiers, 16, true);
        // Each group gives its two qualifiers, then its third-placed club.
        for (int k = 0; k < qualifiers.GetSize(); ++k)
            (k % 3 == 2 ? passedOn : onward).Add(qualifiers.GetAt(k));
    } else if (CCupRound::Kind(GetRound(i - 1)->m_Kind).group == CupGroupStage::kFirst) {
        // A round after any other first-stage group round takes that group's qualifiers, going by
        // the entrants of round i.
        GetGroupQualifiers(onward, GetRound(i)->m_Entrants);
    } else {
        return false;
    }
    return true;
}

// Looks through the ties and replays of every round, played or not.
bool CFederationCup::IsClubInvolved(int club) const {
    for (int i = 0; i < GetRoundCount(); ++i) {
        const CCupRound* r = GetRound(i);
        for (const CFixtureList* list : {&r->m_Ties, &r->m_Replays})
            for (int t = 0; t < list->GetSize(); ++t)
                if (list->GetAt(t)->m_Home == club || list->GetAt(t)->m_Away == club) return true;
    }
    return false;
}

bool CFederationCupList::IsClubInvolved(int club) const {
    return std::any_of(begin(), end(), [club](const auto& c) { return c->IsClubInvolved(club); });
}

void CFederationCupList::StartSeason() {
    // Runs only on the day cup 0 draws its round 0.
    if (IsEmpty() || GetAt(0)->GetRoundDrawnToday() != 0) return;
    m_HolderSwitch = 1;
    for (int i = 0; i < GetSize(); ++i) {
        CFederationCup& cup = *GetAt(i);
        // A holder already entered in an earlier cup loses its holder place here, and the holder
        // switch goes off.
        for (int k = 0; k < i; ++k)
            if (cup.m_Holder != -1 && GetAt(k)->HasEntrant(cup.m_Holder)) {
                m_HolderSwitch = 0;
                cup.m_Holder = -1;
            }
        // A second cup without a holder keeps no place for one.
        if (cup.m_Kind == CFederationCup::kSecondCup && cup.m_Holder == -1) m_HolderSwitch = 0;
        // Cups gather in list order, so HasEntrant above sees every earlier cup's entrants.
        cup.GatherEntrants(*this);
        // Round 0's entrant count depends on whether the holders' places are open: 82 or 76 for
        // the second cup, 22 or 18 for the others, with m_HolderFlag just set by GatherEntrants.
        if (cup.m_Kind == CFederationCup::kSecondCup) cup.SetRoundEntrants(0, m_HolderSwitch ? 82 : 76);
        else cup.SetRoundEntrants(0, m_HolderFlag ? 22 : 18);
    }
}

bool CFederationCupList::PlayToday(bool live) {
    bool any = false;
    for (const auto& c : *this) {
        // The call stands before || so every cup plays, even after one has already returned true.
        any = c->PlayToday(live) || any;
        any = c->PlayReplaysToday(live, 2) || any;
    }
    return any;
}

void CFederationCupList::EndOfSeason() {
    if (IsEmpty()) return;
    CFederationCup& first = *GetAt(0);
    // Nothing happens until cup 0's final has ties and is complete.
    if (first.GetRoundCount() == 0 || !first.GetRound(first.GetRoundCount() - 1)->HasFixtures() ||
        !first.GetRound(first.GetRoundCount() - 1)->IsComplete())
        return;
    for (const auto& c : *this) {
        c->m_Entrants.RemoveAll();
        CExtDWordArray results, losers;
        // The final is resolved once, for its honours and its managers'
        // notices alike. A final not yet played still gives its honours as
        // it stands, but nobody is told of it.
        if (c->GetRoundCount() > 0) {
            CCupRound& final = *c->GetRound(c->GetRoundCount() - 1);
            final.GetFinalists(results, losers, c->m_Name, final.IsDecided(*c) ? 0 : 1, *c);
        }
        // A kNoWinner result leaves the holder as it was.
        if (!results.IsEmpty() && static_cast<int32_t>(results.GetAt(0)) != CCupRound::kNoWinner) {
            const auto winner = static_cast<int32_t>(results.GetAt(0));
            c->m_Holder = winner;
            // The winner comes from results element 0 and the runner-up, when there is one, from
            // element 1.
            if (CClub* club = FedCupLeagueClub(winner)) club->AddCupWin(c->m_Name, c->m_PictureNumber);
            if (results.GetSize() > 1)
                if (CClub* club = FedCupLeagueClub(static_cast<int32_t>(results.GetAt(1))))
                    club->AddCupRunnerUp(c->m_Name, c->m_PictureNumber);
        }
        c->CloseSeason();
    }
}

// No cup count is saved: Load fills the cups the list already holds, in the same order and layout,
// so both sides must hold the same cups.
void CFederationCupList::Save(FILE* f) const {
    for (const auto& c : *this) {
        c->CCup::Save(f);
        c->m_Entrants.Save(f);
        c->m_BerthsByRank.Save(f);
        c->m_BerthDescriptors.Save(f);
        c->m_EntryRounds.Save(f);
        SaveInt32(f, c->m_Holder);
    }
    SaveByte(f, m_HolderFlag);
    SaveByte(f, m_HolderSwitch);
}

void CFederationCupList::Load(FILE* f) {
    for (const auto& c : *this) {
        c->CCup::Load(f);
        c->m_Entrants.Load(f);
        c->m_BerthsByRank.Load(f);
        c->m_BerthDescriptors.Load(f);
        c->m_EntryRounds.Load(f);
        c->m_Holder = LoadInt32(f);
    }
    m_HolderFlag = LoadByte(f);
    m_HolderSwitch = LoadByte(f);
}
