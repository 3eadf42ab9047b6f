// Team selection and the designated players of the first eleven.
#include <algorithm>
#include <array>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr uint8_t kSquadTacticDraw[11] = {0, 1, 0, 1, 0, 7, 1, 1, 9, 3, 3};
constexpr uint8_t kFormation[10][10] = {
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 2},  // 4-4-2
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 3},  // 4-3-3
    {1, 1, 1, 1, 2, 2, 3, 3, 3, 3},  // 4-2-4
    {1, 1, 1, 1, 1, 2, 2, 3, 3, 2},  // 5-3-2
    {1, 1, 1, 1, 1, 2, 3, 3, 3, 2},  // 5-2-3
    {1, 1, 1, 1, 1, 2, 2, 3, 2, 2},  // 5-4-1
    {1, 1, 1, 1, 1, 2, 2, 3, 2, 2},  // 5-4-1
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 3},  // 3-3-4
    {1, 1, 1, 2, 2, 2, 2, 3, 3, 2},  // 3-5-2
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 2},  // 3-4-3
};
// Draws that find no one end here: a squad with nobody playable in reach
// must not hold up the day.
constexpr int kSquadMaxDraws = 1000;
// Between the team check's complaints: a blank line.
constexpr const char* kComplaintBreak = "\n\n";

}  // namespace

static_assert(kSquadSlots <= std::tuple_size_v<CClub::PlaceCandidates>);

int CClub::GetFormationPosition(int tactic, int slot) {
    if (slot == 0) return 0;
    return kFormation[std::clamp(tactic, 0, 9)][std::clamp(slot, 1, 10) - 1];
}

// Two plain walks: the compiler makes the first a few vector maxima, and
// the second seldom goes far.
int CClub::BestManForPlace(const PlaceCandidates& candidates) {
    int16_t top = 0;
    for (const int16_t score : candidates) top = std::max(top, score);
    if (top <= 0) return -1;
    return static_cast<int>(std::find(candidates.begin(), candidates.end(), top) -
                            candidates.begin());
}

int CClub::CountAvailablePlayers() const {
    return CountSquad([](const CPlayer& p) { return IsPlayerAvailable(p); });
}

// The players the club could part with: a borrowed man is not its to sell.
int CClub::CountAvailableNotOnLoan() const {
    return CountSquad([](const CPlayer& p) { return IsPlayerAvailable(p) && !p.IsOnLoan(); });
}

int CClub::CountSuspendedPlayers() const {
    return CountSquad([](const CPlayer& p) { return GetPlayerSuspension(p) > 0; });
}

void CClub::AddGeneratedPlayers(int n) {
    CWorldData* world = GetWorldData();
    for (int i = 0; i < n && GetSquadSize() < kSquadSlots; ++i) {
        const int32_t id = world->GetPlayerList().AddNewPlayer();
        if (id < 0 || id >= kEmptySlot) return;
        // Made before he joins, so that joining marks him known to a human
        // club; fit and fresh as at a new season, since he may play at once.
        CPlayer& p = *world->GetPlayer(id);
        p.Regenerate(*this, i % 4);
        p.Football().RerollCondition();
        if (!AddPlayerToSquad(static_cast<uint16_t>(id))) {
            world->GetPlayerList().DeleteAt(id);
            return;
        }
    }
}

void CClub::PickMatchSquad(int substitutes) {
    // A human manager's team sheet goes into the slots; a human club whose
    // manager holds no user slot is picked like any other.
    if (CHumanManager* h = GetHumanManager()) {
        h->ApplySelectionToClub(*this, substitutes);
        GetWorldData()->ResetCurrentUser();
        return;
    }
    SelectTeam(substitutes);
}

void CClub::RecordMatchEleven(void (CPlayer::*inEleven)(), void (CPlayer::*outOfEleven)()) const {
    CWorldData* w = GetWorldData();
    const CHumanManager* h = w->GetGameInProgress() ? GetHumanManager() : nullptr;
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s) {
        CPlayer* p = w->GetPlayer(GetPlayerId(s));
        if (!p) continue;
        const int position = h ? h->GetSelection(s) : s + 1;
        void (CPlayer::*record)() = position >= 1 && position <= 11 ? inEleven : outOfEleven;
        if (record) (p->*record)();
    }
}

bool CClub::ValidateHumanSelection(int substitutes) const {
    const CHumanManager* h = GetHumanManager();
    if (!h) return true;
    const int wanted = 11 + substitutes;
    // Too few fit men: whatever he picks must be played, or no day could run.
    if (CountAvailablePlayers() < wanted) return true;
    // Every shirt that cannot play is named in one box, so the sheet is
    // mended in one visit to Team Selection. Each complaint starts a line of
    // its own after a blank one: the box wraps a long line at its edge, and
    // a plain line break would read as one more wrap.
    std::string text;
    int lines = 0, only_man = -1;
    for (int k = 1; k <= wanted; ++k) {
        int slot = -1;
        for (int s = 0; s < kSquadSlots && slot < 0; ++s)
            if (h->GetSelection(s) == k && squad_[size_t(s)] != kEmptySlot) slot = s;
        std::string line;
        if (slot < 0) {
            line = platform::FormatMessageId(586, {k, GetManagerName()});
        } else {
            const CPlayer& p = *PlayerInSlot(slot);
            if (p.IsInjured())
                line = platform::FormatMessageId(117, {k, p.GetName(), GetName()});
            else if (GetPlayerSuspension(p) > 0)
                line = platform::FormatMessageId(118, {k, int(GetPlayerSuspension(p)), p.GetName(), GetName()});
        }
        if (line.empty()) continue;
        ++lines;
        only_man = slot;
        text += (text.empty() ? "" : kComplaintBreak) + line;
    }
    if (text.empty()) return true;
    // A box about one man shows his face; a list of shirts is the manager's.
    CUserDeskScope desk(*this);
    if (lines == 1 && only_man >= 0)
        UserMessageBoxText(text, kBoxNotice, squad_[size_t(only_man)], &PlayerInSlot(only_man)->Person());
    else
        ManagerBox(text, kBoxNotice);
    return false;
}

void CClub::SelectTeam(int substitutes) {
    if (tactic_ >= 10) {
        tactic_ = kSquadTacticDraw[Random(10)];
        if (CHumanManager* h = GetHumanManager()) h->SetCurrentTactic(tactic_);
    }
    // The eleven places are filled as FillSlotWithBestPlayer fills each, but
    // from one look at the squad: nobody's fitness or place changes while
    // the sheet is made, only the slots they stand in. One row of candidates
    // for each position and one for any outfield man; a man placed leaves
    // them all. The same look counts the available and the suspended men.
    constexpr size_t kAnyOutfield = 4;
    std::array<PlaceCandidates, 5> candidates{};
    std::array<bool, kSquadSlots> playable{}, outfield{};
    int available = 0, suspended = 0;
    auto readSquad = [&] {
        candidates = {};
        playable = {};
        outfield = {};
        available = suspended = 0;
        const CPlayerList& players = GetWorldData()->GetPlayerList();
        for (int k = 0; k < kSquadSlots; ++k) {
            const uint16_t id = squad_[size_t(k)];
            const CPlayer* p = id == kEmptySlot ? nullptr : players.GetAt(id);
            if (!p) continue;
            suspended += GetPlayerSuspension(*p) > 0;
            if (!IsPlayerAvailable(*p)) continue;
            ++available;
            playable[size_t(k)] = true;
            const int position = p->GetPosition();
            outfield[size_t(k)] = position != 0;
            const auto ability = static_cast<int16_t>(p->GetMatchAbility());
            if (position <= 3) candidates[size_t(position)][size_t(k)] = ability;
            if (position != 0) candidates[kAnyOutfield][size_t(k)] = ability;
        }
    };
    readSquad();
    const int wanted = 11 + substitutes;
    if (available < wanted) {
        AddGeneratedPlayers(wanted - available);
        readSquad();
    }

    if (suspended >= 3) instructions_[4] = 0;
    else instructions_[4] = Random(3) == 2 ? 6 : 5;

    // A computer club's sheet marks nobody known: whether the club is a
    // human's is asked once, not at each swap.
    const bool human = IsHumanManaged();
    auto swapSlots = [&](int a, int b) {
        std::swap(squad_[size_t(a)], squad_[size_t(b)]);
        if (human) {
            MarkKnownToHuman(squad_[size_t(a)]);
            MarkKnownToHuman(squad_[size_t(b)]);
        }
        std::swap(playable[size_t(a)], playable[size_t(b)]);
        std::swap(outfield[size_t(a)], outfield[size_t(b)]);
        for (PlaceCandidates& row : candidates) std::swap(row[size_t(a)], row[size_t(b)]);
    };
    // The formation's table holds positions 0 to 3 only.
    auto fillSlot = [&](int slot, int position) {
        int found = BestManForPlace(candidates[size_t(position)]);
        if (found < 0 && position != 0) found = BestManForPlace(candidates[kAnyOutfield]);
        if (found >= 0 && found != slot) swapSlots(slot, found);
        for (int tries = 0;
             !playable[size_t(slot)] && slot < kSquadSlots - 1 && tries < kSquadMaxDraws; ++tries) {
            const int j = slot + Random(kSquadSlots - 1 - slot);
            if (j != slot && squad_[size_t(j)] != kEmptySlot) swapSlots(slot, j);
        }
        if (!playable[size_t(slot)])
            platform::Trace("No playable player within reach of a squad slot\n");
        for (PlaceCandidates& row : candidates) row[size_t(slot)] = 0;
    };
    fillSlot(0, 0);
    for (int s = 1; s <= 10; ++s) fillSlot(s, GetFormationPosition(tactic_, s));

    const int lastSub = 10 + substitutes;
    for (int s = 11; s < lastSub && s < kSquadSlots; ++s) {
        auto fits = [&](int slot, bool keeperToo) {
            return playable[size_t(slot)] && (keeperToo || outfield[size_t(slot)]);
        };
        if (fits(s, false)) continue;
        const int spread = std::max(18 - substitutes, 1);
        int j = s, tries = 0;
        bool found = false;
        while (true) {
            if (fits(j, tries >= 10)) {
                found = true;
                break;
            }
            if (tries >= kSquadMaxDraws) break;
            do j = std::min(s + Random(spread), kSquadSlots - 1);
            while (++tries < kSquadMaxDraws && squad_[size_t(j)] == kEmptySlot);
        }
        if (!found) {
            platform::Trace("No playable substitute within reach: slot left as it was\n");
            continue;
        }
        swapSlots(s, j);
    }
    if (lastSub < kSquadSlots) SelectBenchKeeper(lastSub);
    ChooseDesignatedPlayers();
}

bool CClub::FillSlotWithBestPlayer(int slot, int position) {
    if (slot < 0 || slot >= kSquadSlots || position < 0 || position > 3) return false;
    // The men from the slot on, of the place's position and of any outfield
    // one. A suspended man is left out: his ban is the matches he misses.
    PlaceCandidates ofPosition{}, anyOutfield{};
    const CPlayerList& players = GetWorldData()->GetPlayerList();
    for (int k = slot; k < kSquadSlots; ++k) {
        const uint16_t id = squad_[size_t(k)];
        const CPlayer* p = id == kEmptySlot ? nullptr : players.GetAt(id);
        if (!p || !IsPlayerAvailable(*p)) continue;
        const auto ability = static_cast<int16_t>(p->GetMatchAbility());
        if (p->GetPosition() == position) ofPosition[size_t(k)] = ability;
        if (p->GetPosition() != 0) anyOutfield[size_t(k)] = ability;
    }
    int found = BestManForPlace(ofPosition);
    if (found < 0 && position != 0) found = BestManForPlace(anyOutfield);
    if (found >= 0 && found != slot) SwapSquadSlots(slot, found);
    auto playable = [&] { return PlayerInSlot(slot) && IsPlayerAvailable(*PlayerInSlot(slot)); };
    for (int tries = 0; !playable() && slot < kSquadSlots - 1 && tries < kSquadMaxDraws; ++tries) {
        const int j = slot + Random(kSquadSlots - 1 - slot);
        if (j != slot && squad_[size_t(j)] != kEmptySlot) SwapSquadSlots(slot, j);
    }
    if (!playable()) platform::Trace("No playable player within reach of a squad slot\n");
    return playable();
}

int CClub::FindManForShirt(int shirt, int substitutes, const std::function<bool(int slot)>& free) const {
    // The free available men of each position, of any outfield one, and all.
    constexpr size_t kOutfield = 4, kAnyone = 5;
    std::array<PlaceCandidates, 6> candidates{};
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (!p || !free(s) || !IsPlayerAvailable(*p)) continue;
        const auto ability = static_cast<int16_t>(p->GetMatchAbility());
        const int position = p->GetPosition();
        if (position >= 0 && position <= 3) candidates[size_t(position)][size_t(s)] = ability;
        if (position != 0) candidates[kOutfield][size_t(s)] = ability;
        candidates[kAnyone][size_t(s)] = ability;
    }
    size_t wanted = kOutfield;
    if (shirt == 1 || (shirt > 11 && shirt == 11 + substitutes)) wanted = 0;
    else if (shirt <= 11)
        wanted = size_t(GetFormationPosition(GetTacticIndex(), shirt - 1));
    int slot = BestManForPlace(candidates[wanted]);
    if (slot < 0 && wanted != kOutfield) slot = BestManForPlace(candidates[kOutfield]);
    return slot < 0 ? BestManForPlace(candidates[kAnyone]) : slot;
}

void CClub::SelectBenchKeeper(int slot) {
    auto keeper = [&](int s) {
        const CPlayer* p = PlayerInSlot(s);
        return p && IsPlayerAvailable(*p) && p->GetPosition() == 0;
    };
    if (keeper(slot)) return;
    int j = slot, tries = 0;
    while (!keeper(j) && tries < 10) {
        do j = slot + Random(kSquadSlots - 1 - slot);
        while (++tries < 10 && squad_[size_t(j)] == kEmptySlot);
    }
    const bool found = keeper(j);
    if (j != slot && squad_[size_t(j)] != kEmptySlot) SwapSquadSlots(slot, j);
    if (!found || squad_[size_t(slot)] == kEmptySlot) FillSlotWithBestPlayer(slot, 1 + Random(2));
}

int CClub::PickAvailableInWindow(int first, int last) const {
    int draws = 0;
    while (last < kSquadSlots) {
        const int s = first + Random(last - first);
        const CPlayer* p = PlayerInSlot(s);
        if (p && IsPlayerAvailable(*p)) return s;
        if (++draws % 31 == 0) ++last;
    }
    platform::Trace("No available player for a designated place\n");
    return -1;
}

void CClub::ChooseDesignatedPlayers() {
    auto inEleven = [&](int32_t id) {
        for (int s = 0; s <= 10; ++s)
            if (squad_[size_t(s)] == id) return true;
        return false;
    };
    static constexpr int kWindows[4][2] = {{1, 8}, {5, 11}, {2, 7}, {3, 10}};
    for (int d = 0; d < 4; ++d) {
        if (designated_[size_t(d)] != kEmptySlot && inEleven(designated_[size_t(d)])) continue;
        int slot = -1;
        if (d == 0) {
            for (int tries = 0; tries < 8 && slot < 0; ++tries) {
                const int s = kWindows[0][0] + Random(kWindows[0][1] - kWindows[0][0]);
                const CPlayer* p = PlayerInSlot(s);
                if (p && IsPlayerAvailable(*p) && p->GetAge() > 24) slot = s;
            }
        }
        if (slot < 0) slot = PickAvailableInWindow(kWindows[d][0], kWindows[d][1]);
        SetDesignatedPlayer(d, slot < 0 ? kEmptySlot : squad_[size_t(slot)]);
    }
}

int CClub::GetRolePlayerSlot(int role) const {
    const CHumanManager* h = GetHumanManager();
    if (!h || role < 0 || role >= static_cast<int>(h->m_TacticSliders.size())) return -1;
    const int position = h->m_TacticSliders[size_t(role)];
    // The captain may be the keeper; a taker is an outfield player.
    if (position < (role == 0 ? 1 : 2) || position > 11) return -1;
    for (int s = 0; s <= 10; ++s) {
        if (h->GetSelectedPlayer(s) != position) continue;
        const CPlayer* p = PlayerInSlot(s);
        return p && IsPlayerAvailable(*p) ? s : -1;
    }
    return -1;
}

void CClub::RefreshMatchRoles() { ChooseDesignatedPlayers(); }

int CClub::GetIndividualInstruction(int table, int slot) const {
    const CHumanManager* h = GetHumanManager();
    if (!h || table < 0 || table > 2 || slot < 1 || slot > 10) return 0;
    const int player = h->GetSelectedPlayer(slot) - 2;
    const int formation = GetTacticIndex();
    if (player < 0 || player >= CHumanManager::kOutfieldPlayers || formation >= CHumanManager::kFormations) return 0;
    const int v = h->m_Instructions[size_t(table)][size_t(formation)][size_t(player)];
    return v >= 1 && v <= 5 ? v : 0;
}

