// The country's cups, play-offs, shield and free players.
#include <algorithm>
#include <cassert>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/worlddata.h"

// Walks the world's shield list and returns the first shield whose m_CountryIndex equals this
// country's id. It gives nullptr when there is no world data or no shield matches.
CCharityShield* CCountry::GetCharityShield() const {
    CWorldData* w = GetWorldData();
    if (!w) return nullptr;
    for (const auto& s : w->GetCharityShieldList())
        if (s->m_CountryIndex == m_Id) return s.get();
    return nullptr;
}

// i is a place in m_PlayOffs. The stored entry is narrowed to uint8_t and then looked up by id in
// the world's play-off list. An i out of range, or no world data, gives nullptr.
CPlayOff* CCountry::GetPlayOff(int i) const {
    CWorldData* w = GetWorldData();
    if (!w || i < 0 || i >= m_PlayOffs.GetSize()) return nullptr;
    // The country keeps the ids its divisions name, not list places.
    return w->GetPlayOffList().FindById(static_cast<uint8_t>(m_PlayOffs.GetAt(i)));
}

// Matches by address, so only the very cup object this country holds counts. A cup with the same
// contents does not.
bool CCountry::OwnsCup(const CCup* cup) const {
    if (!cup) return false;
    for (const auto& c : m_Cups)
        if (c.get() == cup) return true;
    return false;
}

// Compares the cup's address with each of this country's play-offs seen as a CCup. Cups that are
// not one of this country's play-offs give nullptr.
CPlayOff* CCountry::GetPlayOffOfCup(const CCup* cup) const {
    if (!cup) return nullptr;
    for (int i = 0; i < m_PlayOffs.GetSize(); ++i)
        if (CPlayOff* p = GetPlayOff(i); p && static_cast<const CCup*>(p) == cup) return p;
    return nullptr;
}

// i is a division place. If the division has a play-off and its outcome is not empty, the first
// club of that outcome wins. Otherwise the division's champion is returned. A missing division
// gives -1.
int CCountry::GetPlayOffWinner(int i) const {
    const CDivision* d = GetDivision(i);
    if (!d) return -1;
    if (CPlayOff* p = d->GetPlayOff()) {
        CExtDWordArray order;
        // A look for the shield's entrants: the final is told where the
        // season's end takes the outcome.
        p->CollectOutcome(order, CPlayOff::FinalNotices::kQuiet);
        if (!order.IsEmpty()) return static_cast<int32_t>(order.GetAt(0));
    }
    return d->GetChampion();
}

// Finds the division's place by pointer and returns the extra places of the division just under
// it. Both the bottom division and an unknown division give 0.
uint8_t CCountry::PlayOffKindBelow(const CDivision* division) const {
    for (int i = 0; i < GetDivisionCount(); ++i) {
        if (GetDivision(i) != division) continue;
        const CDivision* below = GetDivision(i + 1);
        return below ? static_cast<uint8_t>(below->GetPlayOffExtraPlaces()) : 0;
    }
    platform::Trace("CCountry::PlayOffKindBelow: the division is not one of the country's\n");
    return 0;
}

// The kind picks how a berth is filled, and any negative pick falls back to the best-ranked club
// not yet entered. Without a federation no club counts as entered. For example, kind 0 with rank 9
// and the top-ranked club already entered gives the second-ranked club. The same case at rank 8
// keeps the top club.
int CCountry::GetFederationCupEntrant(uint8_t kind, int rank) const {
    CWorldData* w = GetWorldData();
    const CFederation* fed = w ? w->GetFederation(m_Federation) : nullptr;
    auto entered = [&](int club) { return fed && fed->IsClubEntered(club); };
    // Places past the end of the ranking read as -1, so a short ranking drops through to
    // firstFree.
    auto ranked = [&](int i) { return i < m_ClubRanking.GetSize() ? static_cast<int32_t>(m_ClubRanking.GetAt(i)) : -1; };
    // One walk over the ranking: a country whose clubs are all entered
    // leaves the berth empty.
    auto firstFree = [&]() {
        for (int i = 0; i < m_ClubRanking.GetSize(); ++i)
            if (!entered(ranked(i))) return ranked(i);
        return -1;
    };
    int club = -1;
    switch (kind) {
        case 0:
            club = ranked(0);
            if (rank >= 9 && entered(club)) club = ranked(1);
            break;
        case 1:
            club = ranked(1);
            if (rank >= 6 && entered(club)) club = ranked(2);
            break;
        case 2:
            // Tries the two cup finalists first, then the two qualifiers. It takes the first that
            // is set and not yet entered.
            for (int32_t c : {m_CupFinalistA, m_CupFinalistB, m_CupQualifiers[0], m_CupQualifiers[1]})
                if (c != -1 && !entered(c)) {
                    club = c;
                    break;
                }
            if (club == -1) club = firstFree();
            break;
        case 3: club = m_SecondCupFinalistA != -1 && !entered(m_SecondCupFinalistA) ? m_SecondCupFinalistA : firstFree(); break;
        case 4: club = firstFree(); break;
        // Switches to the second club of the pair only when the first is entered. The second is
        // not checked.
        case 7: club = entered(m_CupPairFirst) ? m_CupPairSecond : m_CupPairFirst; break;
        default:
            platform::Trace(platform::StrPrintf("CCountry::GetFederationCupEntrant: berth kind %d\n", kind));
            club = firstFree();
            break;
    }
    return club < 0 ? firstFree() : club;
}

uint8_t CCountry::FindCupFixture(int day, int club, CFixtureInfo& info) const {
    // The fixture, if any, is written into info. The result is 1 when found and 0 otherwise.
    assert(club > -1);
    return m_Cups.FindFixture(day, club, info) ? 1 : 0;
}

void CCountry::AddFreePlayer(CPlayer* player) {
    assert(player);
    if (!player) return;
    // The flag is set even when the player is already listed. The check that follows keeps the
    // list free of duplicates.
    player->m_Released = 1;
    if (std::find(m_FreePlayers.begin(), m_FreePlayers.end(), player) == m_FreePlayers.end())
        m_FreePlayers.push_back(player);
}

void CCountry::RemoveFreePlayer(CPlayer* player) {
    // std::erase returns how many entries it removed. So a player who was not listed keeps his
    // m_Released flag.
    if (std::erase(m_FreePlayers, player) && player) player->m_Released = 0;
}
void CCountry::RemoveFreePlayers(std::span<const CPlayer* const> players) {
    // Unlike RemoveFreePlayer, this leaves each removed player's m_Released as it is.
    std::erase_if(m_FreePlayers, [&](const CPlayer* p) { return std::ranges::find(players, p) != players.end(); });
}

// Copies the club ranking into the working order and shuffles it. It also clears the paper story
// so it can be printed again. A country with no divisions is left untouched.
void CCountry::ReshuffleDivisionOrder() {
    if (m_Divisions.IsEmpty()) return;
    m_WorkingClubOrder.RemoveAll();
    for (int i = 0; i < m_ClubRanking.GetSize(); ++i) m_WorkingClubOrder.Add(m_ClubRanking.GetAt(i));
    if (m_WorkingClubOrder.GetSize() > 1) m_WorkingClubOrder.Shuffle();
    m_PaperStory.clear();
    m_PaperStoryPrinted = false;
}
