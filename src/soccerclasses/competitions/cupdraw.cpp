// The cups' draws: which clubs enter a round, their random order, the ties
// they make, the rounds that follow from a draw, and what managers and the
// news are told.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// String-table ids for the draw's news line, headline and human managers' box; the arguments
// passed to platform::FormatMessageId fill their numbered placeholders in order.
constexpr unsigned kDrawNewsText = 267;    // "The draw for the %1!s! has been announced"
constexpr unsigned kDrawHeadline = 581;    // "%1!s! draw!"
constexpr unsigned kDrawnBoxText = 536;    // "The %1!s! has been drawn :- \n    %2!s!"

// The draws reseed from the clock, as the game always has.
void CupDrawReseed() { platform::SeedRandomFromTime(); }

// Gives an empty name when there is no world, so the box text still builds.
std::string CupDrawTeamName(int club) {
    CWorldData* w = GetWorldData();
    return w ? w->GetTeamName(club) : std::string();
}

// The managers' message of a draw names the round by its place.
uint8_t CupDrawMessageCode(CupStage stage) {
    switch (stage) {
        case CupStage::kFinal: return inbox::kDrawnFinal;
        case CupStage::kSemiFinal: return inbox::kDrawnSemiFinal;
        case CupStage::kQuarterFinal: return inbox::kDrawnQuarterFinal;
        // An earlier round breaks out instead of returning, so it ends on the general round code
        // below.
        case CupStage::kEarlier: break;
    }
    return inbox::kDrawnRound;
}

// The knock-out draws still to come after round i; -1 for a group round,
// a round a group stage still follows, or no round.
int CupDrawsAfter(const CCup& cup, int i) {
    // A group round gives -1, so it is never a final and its stage is kEarlier.
    if (i < 0 || i >= cup.GetRoundCount() || CCupRound::IsGroupKind(cup.GetRound(i)->m_Kind)) return -1;
    int drawsAfter = 0;
    // Counts the drawn, played rounds after i. A reversed second leg is not drawn, and a
    // placeholder is never played, so neither adds to the count. For example, a second leg, then a
    // semi-final, then a final give 2, which makes round i a quarter-final.
    for (int j = i + 1; j < cup.GetRoundCount(); ++j) {
        const CupRoundKind& kind = CCupRound::Kind(cup.GetRound(j)->m_Kind);
        // Any group stage later in the cup makes every earlier round kEarlier.
        if (kind.group != CupGroupStage::kNoGroups) return -1;
        if (kind.drawn && kind.play != CupPlayWay::kNotPlayed) ++drawsAfter;
    }
    return drawsAfter;
}

// The capacity of the cup's first venue. It is 0 without a world, venues or stadium. MakePairings
// uses it as the attendance of neutral ties.
int CupDrawVenueCapacity(const CCup& cup) {
    CWorldData* w = GetWorldData();
    if (!w || cup.m_Venues.IsEmpty()) return 0;
    const CStadium* s = w->GetStadium(static_cast<int>(cup.m_Venues.GetAt(0)));
    return s ? s->GetCapacity() : 0;
}

}  // namespace

// The first match wins. The later match days of a group stage share its draw slot, so the stage's
// first round is the one returned.
int CCup::GetRoundDrawnOn(int slot) const {
    for (int i = 0; i < GetRoundCount(); ++i)
        if (GetRound(i)->m_DrawSlot == slot) return i;
    return -1;
}

int CCup::GetRoundDrawnToday() const {
    CWorldData* w = GetWorldData();
    // Without a world, no round is drawn.
    return w ? GetRoundDrawnOn(w->GetMatchDay()) : -1;
}

// Both legs of a two-legged final count 0: only an undrawn second leg follows the first leg, and
// nothing follows the second.
bool CCup::IsFinalRound(int i) const { return CupDrawsAfter(*this, i) == 0; }

CupStage CCup::GetRoundStage(int i) const {
    // The final is checked first, because CupDrawsAfter gives 0 for it. Then 1 gives a semi-final,
    // 2 a quarter-final, and 3 or more, or -1, an earlier round.
    if (IsFinalRound(i)) return CupStage::kFinal;
    switch (CupDrawsAfter(*this, i)) {
        case 1: return CupStage::kSemiFinal;
        case 2: return CupStage::kQuarterFinal;
        default: return CupStage::kEarlier;
    }
}

void CCup::AnnounceDrawNews(int i) {
    const std::string stage = m_Name + " " + platform::LoadString(GetRound(i)->m_ShortNameId);
    // The country news needs a country index, but the headline is set for every cup.
    if (m_CountryIndex != -1)
        if (CWorldData* w = GetWorldData())
            w->GetCountryList().AddNews(m_CountryIndex, platform::FormatMessageId(kDrawNewsText, {stage}));
    m_NewsPaperEvents.SetDrawText(platform::FormatMessageId(kDrawHeadline, {stage}));
}

void CCup::CollectHeldBackClubs() {
    // Rebuilt on each call. The clubs named here leave the pool until DrawToday appends them again
    // at the re-entry round.
    m_HeldBack.RemoveAll();
    CWorldData* w = GetWorldData();
    const CCountry* country = GetCountry();
    if (!w || !country) return;
    // The federation fills m_HeldBack. A held-back club that is not in the pool is simply not
    // removed.
    if (CFederation* fed = w->GetFederation(country->GetFederation())) fed->PassCountryClubRange(*country, m_HeldBack);
    for (int i = 0; i < m_HeldBack.GetSize(); ++i)
        if (int at = m_Pool.Find(m_HeldBack.GetAt(i)); at >= 0) m_Pool.RemoveAt(at);
}

void CCup::SizeRoundsForHeldBackClubs() {
    // Rows are keyed by the held-back count. Each extra club takes 6 non-league places and 6
    // round-0 places, 4 round-2 places and 2 round-4 places; for example, 9 held back gives 12,
    // 34, 28 and 14.
    struct Row { int n, nonLeague, r0, r2, r4; };
    static constexpr Row kRows[] = {
        {7, 24, 46, 36, 18}, {8, 18, 40, 32, 16}, {9, 12, 34, 28, 14}, {10, 6, 28, 24, 12}, {11, 0, 22, 20, 10}};
    for (const Row& r : kRows) {
        // Only the row matching the count applies, and round 4 must exist. Other counts leave the
        // sizes as they are.
        if (r.n != m_HeldBack.GetSize() || GetRoundCount() < 5) continue;
        GetRound(0)->m_NonLeagueEntrants = static_cast<uint8_t>(r.nonLeague);
        SetRoundEntrants(0, r.r0);
        SetRoundEntrants(2, r.r2);
        SetRoundEntrants(4, r.r4);
    }
}

void CCup::DrawToday() {
    const int i = GetRoundDrawnToday();
    if (i < 0) return;
    CCupRound* r = GetRound(i);
    // An undrawn kind, such as a second leg, gets its ties from the first leg's draw
    // (ScheduleFollowingRounds), so it has no news and no draw here.
    if (!CCupRound::Kind(r->m_Kind).drawn) return;
    platform::Trace(GetRoundFullName(i) + " Draw\n");
    AnnounceDrawNews(i);
    CExtDWordArray entrants;
    if (i == 0) {
        // Held-back clubs are collected before the sizing below, because schemes 1 and 3 size the
        // rounds by their count.
        if (m_ReEntryRound != 0) CollectHeldBackClubs();
        if (KeepsPairingsThrough(i)) {
            // When the two regions do not each hold 24 clubs, the round falls back to the ordinary
            // draw below.
            if (DrawTwoRegionFirstRound(*r, entrants)) return;
            platform::Trace("Two-region first round without two full regions: drawn as an ordinary round\n");
        }
        switch (m_EntryScheme) {
            case 1: {
                // Scheme 1 moves places between rounds 0 and 2 while their total stays 120. For
                // example, 8 held back gives 72 and 48. Counts outside 5..12 keep the defined
                // sizes.
                const int n = m_HeldBack.GetSize();
                if (n >= 5 && n <= 12) {
                    SetRoundEntrants(0, 2 * n + 56);
                    if (GetRoundCount() > 2) SetRoundEntrants(2, 64 - 2 * n);
                }
                break;
            }
            case 2:
                // Non-league clubs fill round 0 up to 52 with the pool: a pool of 40 brings 12 in,
                // and a pool of 52 or more brings none.
                r->m_NonLeagueEntrants = static_cast<uint8_t>(std::max(0, 52 - m_Pool.GetSize()));
                break;
            case 3: SizeRoundsForHeldBackClubs(); break;
            default: break;
        }
        // A first round has no previous round, so its entrants are non-league clubs and the pool's
        // last clubs.
        r->MakeDraw(*this, nullptr, entrants);
    } else {
        CCupRound* p = GetRound(i - 1);
        // Only a two-region first round leaves pairings in its replays before this round is drawn.
        if (r->m_Groups == 2 && p->m_Replays.GetSize() > 0) {
            DrawAfterTwoRegionRound(*r, *p, entrants);
            return;
        }
        // The held-back clubs rejoin the pool before entrants are collected. i is above 0 here, so
        // a re-entry round of 0 never matches.
        if (i == m_ReEntryRound) {
            m_Pool.Append(m_HeldBack);
            m_HeldBack.RemoveAll();
        }
        const CupGroupStage stage = CCupRound::Kind(p->m_Kind).group;
        // Scheme 2 empties the pool into the draw first. Group qualifiers then make the total 32
        // after a first stage or 16 after the last; for example, 10 pool clubs after a first stage
        // need 22 qualifiers.
        if (CCupRound::SendsOnFromTables(p->m_Kind)) {
            if (m_EntryScheme == 2) {
                entrants.Append(m_Pool);
                m_Pool.RemoveAll();
                const int wanted = (stage == CupGroupStage::kFirst ? 32 : 16) - entrants.GetSize();
                GetGroupQualifiers(entrants, std::max(0, wanted));
            } else {
                CollectStageQualifiers(i, entrants);
            }
            if (entrants.IsEmpty()) platform::Trace("Cup draw: no group qualifiers\n");
            ApplySeeding(r->m_Kind, entrants);
            r->AnnounceDraw(entrants, *this);
            r->MakePairings(*this, entrants);
        } else if (stage == CupGroupStage::kSecondPhase) {
            // Each half of the second phase's entrants is shuffled on its own. With an even half,
            // as with 8 entrants (places 0-3 and 4-7), every tie pairs clubs of the same half.
            DrawSecondGroupPhase(i, entrants);
            const int half = entrants.GetSize() / 2;
            if (half > 1) {
                entrants.ShuffleRange(0, half - 1);
                if (entrants.GetSize() - half > 1) entrants.ShuffleRange(half, entrants.GetSize() - 1);
            }
            r->MakePairings(*this, entrants);
        } else {
            r->MakeDraw(*this, p, entrants);
        }
    }
    // Runs after every draw that reaches this point: a first leg creates its second legs, and a
    // group stage builds its later match days.
    ScheduleFollowingRounds(*r, entrants);
}

bool CCup::DrawTwoRegionFirstRound(CCupRound& round, CExtDWordArray& entrants) {
    // Clubs are taken in this area-code order, comparing the code's low byte. They fill region 0
    // until it holds 24, then region 1, so the order decides where the regions split.
    static constexpr uint8_t kRegionOrder[] = {
        1,  2,  3,  4,  5,  82, 91, 99, 101, 102, 103, 11, 107, 8,  7,  9,   10,  81, 85, 87, 92, 6,  12, 13, 14, 15, 71, 72,
        74, 89, 93, 95, 17, 18, 78, 84, 16, 73, 76,  79,  80,  86, 88, 90, 104, 105, 106, 75, 77, 83, 94, 98, 100, 96, 97};
    constexpr int kPerRegion = 24;
    CWorldData* w = GetWorldData();
    const CCountry* country = GetCountry();
    // Divisions 2 and 3, the third and fourth, must exist.
    if (!w || !country || country->GetDivisionCount() < 4) return false;
    CExtDWordArray regions[2];
    for (uint8_t code : kRegionOrder)
        for (int d = 2; d <= 3; ++d) {
            const CDivision* division = country->GetDivision(d);
            for (int c = division->GetFirstClub(); c < division->GetFirstClub() + division->GetClubCount(); ++c) {
                const CClub* club = w->GetClub(c);
                if (!club || (club->GetAreaCode() & 0xFF) != code) continue;
                regions[regions[0].GetSize() < kPerRegion ? 0 : 1].Add(static_cast<uint32_t>(c));
            }
        }
    // Exactly 24 in each region are needed. Otherwise nothing has been added to entrants and the
    // pool is untouched.
    if (regions[0].GetSize() != kPerRegion || regions[1].GetSize() != kPerRegion) return false;
    CupDrawReseed();
    // Regions are shuffled apart and appended: region 0 at places 0-23, region 1 at 24-47. Since
    // 24 is even, no tie crosses regions; ties 0-11 are region 0's and ties 12-23 region 1's.
    for (CExtDWordArray& region : regions) {
        region.Shuffle();
        entrants.Append(region);
    }
    // With the pool and held-back clubs emptied, no round of this cup takes clubs from them this
    // season.
    m_Pool.RemoveAll();
    m_HeldBack.RemoveAll();
    // Set to 48 so that all 24 pairings become ties, then to 32 for the clubs whose ties are
    // played.
    round.m_Entrants = 2 * kPerRegion;
    round.MakePairings(*this, entrants);
    round.m_Entrants = 32;
    // Eight pairings go straight through: ties 8 to 11, then the last four
    // from the last backwards.
    std::vector<const CFixture*> through;
    // Pointers are gathered before any detaching, because detaching shifts the indexes: once tie 8
    // goes, tie 9 sits at 8. Four pairings of each region go through.
    for (int t : {8, 9, 10, 11, 23, 22, 21, 20}) through.push_back(round.m_Ties.GetAt(t));
    for (const CFixture* f : through) {
        const int at = round.m_Ties.IndexOf(f);
        // Kept in m_Replays, where DrawAfterTwoRegionRound reads them back.
        if (at >= 0) round.m_Replays.Add(round.m_Ties.Detach(at));
    }
    // 24 ties less the 8 through leave 16.
    if (round.m_Ties.GetSize() != 16) platform::Trace(m_Name + ": a two-region round without 16 ties\n");
    round.AnnounceDraw(entrants, *this);
    return true;
}

void CCup::DrawAfterTwoRegionRound(CCupRound& round, CCupRound& previous, CExtDWordArray& entrants) {
    // CollectEntrants resolves the previous round's ties, giving their winners. The pool, which
    // was emptied, adds nothing.
    CupDrawReseed();
    CExtDWordArray losers;
    round.CollectEntrants(entrants, losers, *this, &previous);
    CExtDWordArray through;
    // Home then away for each pairing that went through, up to 16 clubs.
    for (int t = 0; t < 8 && t < previous.m_Replays.GetSize(); ++t) {
        through.Add(static_cast<uint32_t>(static_cast<int32_t>(previous.m_Replays.GetAt(t)->m_Home)));
        through.Add(static_cast<uint32_t>(static_cast<int32_t>(previous.m_Replays.GetAt(t)->m_Away)));
    }
    // Pairings 0 to 3 stand at places 8 to 15, pairings 4 to 7 at the end.
    for (int k = 0; k < 8 && k < through.GetSize(); ++k)
        entrants.InsertAt(std::min(8 + k, entrants.GetSize()), through.GetAt(k));
    // With 16 winners: places 0-7 hold winners, 8-15 pairings 0-3, 16-23 winners 8-15, and 24-31
    // pairings 4-7.
    for (int k = 8; k < through.GetSize(); ++k) entrants.Add(through.GetAt(k));
    platform::Trace(platform::StrPrintf("Two-region second round entrants : - %d\n", entrants.GetSize()));
    if (entrants.HasDuplicates()) platform::Trace(m_Name + ": a club entered twice\n");
    // With 32 entrants and groups byte 2, places 0-15 and 16-31 are shuffled separately. A block
    // of 0 or 1 skips the loop, since start would never advance.
    const int block = round.m_Groups ? round.m_Entrants / round.m_Groups : 0;
    for (int start = 0; block > 1 && start < entrants.GetSize(); start += block)
        entrants.ShuffleRange(start, std::min(start + block, entrants.GetSize()) - 1);
    round.AnnounceDraw(entrants, *this);
    round.MakePairings(*this, entrants);
}

void CCup::ApplySeeding(uint8_t kind, CExtDWordArray& e) {
    // A swap past the list's end is ignored, leaving short lists partly as they came.
    auto swap = [&](int a, int b) {
        if (a < e.GetSize() && b < e.GetSize()) e.Swap(a, b);
    };
    // The ties pair places 0-1, 2-3 and so on. Kinds 26 and 28 turn 0,1,2,3 into 0,3,1,2 (ties 0 v
    // 3, 1 v 2). Kind 27 gives 0 v 1, 3 v 2. Kind 29 gives 0 v 3, 2 v 1. Kind 30 gives 0 v 4, 2 v
    // 6, 1 v 5, 3 v 7.
    switch (kind) {
        case 26: case 28: swap(1, 3); swap(2, 3); break;
        case 27: swap(2, 3); break;
        case 29: swap(1, 3); break;
        case 30: swap(1, 4); swap(3, 6); break;
        default:
            if (e.GetSize() > 1) e.Shuffle();
            break;
    }
}

void CCup::NewSeason() {
    platform::Trace(m_Name + " New Season\n");
    m_Pool.RemoveAll();
    // Without a country the pool stays empty.
    if (CCountry* c = GetCountry()) m_Pool.Copy(c->GetClubRanking());
    if (m_Pool.HasDuplicates()) platform::Trace(m_Name + ": the club ranking holds a club twice\n");
}

void CCup::ScheduleFollowingRounds(CCupRound& round, const CExtDWordArray& entrants) {
    const CupRoundKind& kind = CCupRound::Kind(round.m_Kind);
    // The next round's ties reverse the first legs, away club at home, and are neutral when the
    // next round's kind is.
    if (kind.firstLeg) {
        CCupRound* next = m_Rounds.GetNextRound(&round);
        if (!next) {
            platform::Trace(m_Name + ": a first leg without a second\n");
            return;
        }
        const bool neutral = CCupRound::IsNeutralKind(next->m_Kind);
        for (int t = 0; t < round.m_Ties.GetSize(); ++t) {
            const CFixture* f = round.m_Ties.GetAt(t);
            next->m_Ties.AddFixture(neutral ? CFixture::kNeutral : CFixture::kCupHome, f->m_Away, f->m_Home,
                                   m_SubsNamed, m_SubsAllowed, 0, 0);
        }
    } else if (kind.group == CupGroupStage::kFirst || kind.group == CupGroupStage::kSeeded ||
               kind.group == CupGroupStage::kLast) {
        // Every group stage but a second phase builds its later match days.
        ScheduleGroups(round, entrants);
    }
}

void CCupRound::MakeDraw(CCup& cup, CCupRound* previous, CExtDWordArray& entrants) {
    // A round that already has ties or replays is left as it is, and no entrants are collected.
    if (HasFixtures() || m_Replays.GetSize() > 0) {
        platform::Trace(cup.m_Name + ": a round drawn twice\n");
        return;
    }
    CupDrawReseed();
    CExtDWordArray losers;
    CollectEntrants(entrants, losers, cup, previous);
    DrawEntrants(cup, entrants);
}

void CCupRound::DrawEntrants(CCup& cup, CExtDWordArray& entrants) {
    if (entrants.GetSize() < 2) {
        platform::Trace(cup.m_Name + ": fewer than two entrants, no ties this season\n");
        return;
    }
    if (entrants.HasDuplicates()) platform::Trace(cup.m_Name + ": a club entered twice\n");
    // Shuffling in blocks keeps each group's clubs in its own block. For example, 32 entrants in 8
    // groups give blocks of 4.
    if (m_Groups >= 2) {
        const int block = m_Entrants / m_Groups;
        for (int start = 0; block > 1 && start < entrants.GetSize(); start += block)
            entrants.ShuffleRange(start, std::min(start + block, entrants.GetSize()) - 1);
    } else {
        entrants.Shuffle();
    }
    AnnounceDraw(entrants, cup);
    MakePairings(cup, entrants);
}

void CCupRound::CollectEntrants(CExtDWordArray& entrants, CExtDWordArray& losers, CCup& cup, CCupRound* previous) {
    CWorldData* w = GetWorldData();
    // With no world, this counts as the first season.
    const bool firstSeason = !w || w->GetSeason() == 0;
    const bool secondSeason = w && w->GetSeason() == 1;
    if (previous) {
        // The previous round's winners come first, from place 0. Their losers go to a local list.
        previous->ResolveTies(entrants, losers, 0, cup.m_Name, 0, cup);
        if (cup.m_Format == 0) {
            // In format 0, a first-season round of 40 grows to 42, and in the second season 42
            // returns to 40. Later seasons keep what was set.
            if (firstSeason && m_Entrants == 40) m_Entrants = 42;
            else if (secondSeason && m_Entrants == 42) m_Entrants = 40;
        }
    } else {
        // The round's own count is used. Under scheme 0 a count of 0 means every non-league club.
        // Format 0 after the first season takes 32.
        int k = m_NonLeagueEntrants;
        if (k == 0 && cup.m_EntryScheme == 0) k = cup.m_NonLeagueClubs.GetSize();
        if (cup.m_Format == 0 && !firstSeason) k = 32;
        // Never more than the cup brought in.
        k = std::min(k, cup.m_NonLeagueClubs.GetSize());
        platform::Trace(platform::StrPrintf("Non league clubs to be added : - %d\n", k));
        for (int i = 0; i < k; ++i)
            entrants.Add(static_cast<uint32_t>(-1 - static_cast<int>(cup.m_NonLeagueClubs.GetAt(i))));
        if (cup.m_Format == 0) {
            if (firstSeason) m_Entrants = 84;
            else if (secondSeason) m_Entrants = 80;
        }
    }
    // The pool is ranked best first: the weakest clubs still out join first,
    // so the big clubs come in at the later rounds.
    const int missing = m_Entrants - entrants.GetSize();
    // TakeLast takes from the pool's end. A round of 64 with 20 non-league clubs takes the pool's
    // last 44.
    if (missing > 0 && !cup.m_Pool.IsEmpty()) {
        const int n = std::min(missing, cup.m_Pool.GetSize());
        if (n < missing) platform::Trace(cup.m_Name + ": the pool holds too few clubs\n");
        entrants.TakeLast(cup.m_Pool, n);
    }
}

void CCupRound::MakePairings(const CCup& cup, const CExtDWordArray& e) {
    const bool neutral = IsNeutralKind(m_Kind);
    const uint8_t kind = neutral ? CFixture::kNeutral : CFixture::kCupHome;
    const int attendance = neutral ? CupDrawVenueCapacity(cup) : 0;
    auto tie = [&](int a, int b) {
        // Going through int32 keeps the negative non-league entries negative in the fixture.
        const auto home = static_cast<int16_t>(static_cast<int32_t>(e.GetAt(a)));
        const auto away = static_cast<int16_t>(static_cast<int32_t>(e.GetAt(b)));
        if (!m_Ties.AddFixture(kind, home, away, cup.m_SubsNamed, cup.m_SubsAllowed, attendance, 0))
            platform::Trace(cup.m_Name + ": a club drawn against itself\n");
    };
    // Entrants beyond m_Entrants get no tie.
    const int n = std::min<int>(m_Entrants, e.GetSize());
    // Groups of five pair places 0-1 and 2-3 of each five, and the fifth rests. With 10 entrants,
    // places 4 and 9 rest.
    if (Kind(m_Kind).group == CupGroupStage::kFirst && m_GroupSize == 5) {
        for (int start = 0; start + 3 < n; start += 5) {
            tie(start, start + 1);
            tie(start + 2, start + 3);
        }
        return;
    }
    for (int k = 0; k + 1 < n; k += 2) tie(k, k + 1);
    if (n % 2) platform::Trace(cup.m_Name + ": an odd entrant left without a tie\n");
}

void CCupRound::AnnounceDraw(const CExtDWordArray& entrants, const CCup& cup) {
    // Group draws send no messages.
    if (IsGroupKind(m_Kind)) return;
    CWorldData* w = GetWorldData();
    if (!w) return;
    const int n = entrants.GetSize();
    const int index = cup.GetRoundIndex(this);
    const uint8_t code = CupDrawMessageCode(cup.GetRoundStage(index));
    const bool final = cup.IsFinalRound(index);
    const std::string title = cup.m_Name + " " + platform::LoadString(m_ShortNameId);
    for (int i = 0; i < n; ++i) {
        const auto club = static_cast<int32_t>(entrants.GetAt(i));
        // Non-league entries and out-of-range values have no club and are skipped.
        CClub* c = club >= 0 && club < w->GetClubCount() ? w->GetClub(club) : nullptr;
        CHumanManager* h = c ? c->GetHumanManager() : nullptr;
        if (!h) continue;
        // The quarter-finals' words name the cup ("the quarter-finals of
        // the %1"); the other draws' the round.
        h->AddMessage(code, code == inbox::kDrawnQuarterFinal ? cup.m_Name : title, "", "", -1);
        // A final's managers get the message but no box.
        if (final) continue;
        // Even i pairs with i + 1 and odd i with i - 1, as MakePairings does. For example, i = 5
        // shows entrant 4 at home.
        const int partner = i % 2 ? i - 1 : i + 1;
        // An odd last entrant has no tie and gets no box.
        if (partner >= n) continue;
        const int home = static_cast<int32_t>(entrants.GetAt(std::min(i, partner)));
        const int away = static_cast<int32_t>(entrants.GetAt(std::max(i, partner)));
        // The draw is news of two clubs: no one's face beside it.
        CUserDeskScope desk(*c);
        UserMessageBoxText(platform::FormatMessageId(kDrawnBoxText, {title, CupDrawTeamName(home) + " - " + CupDrawTeamName(away)}),
                           kBoxPlain, -1);
    }
}
