/*
 * Keeps one human user's career record and implements the list of eight such records that the game
 * steps, saves and loads together. A record refers to its manager only by index into the world's
 * manager list, and GetManager looks that index up again on each call, so the person, club and
 * money queries all go through it and give empty or zero values when nothing resolves. The team
 * sheet in m_Selection stays separate from the club's slot order until ApplySelectionToClub
 * reorders the club's slots and sets m_SquadInSelectionOrder. RestoreClubSquadOrder undoes that;
 * the two must alternate. Save and Load read and write the same fields in the same order.
 * CUserList makes each slot in play the world's current user before stepping it.
 */
#include "soccerclasses/career/humanmanager.h"

#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/advisorwords.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

using namespace clubfile;

namespace {

// GetMessages turns a message with this code into the bare text of textId, once, however many such
// messages the inbox holds.
constexpr uint8_t kScoutReportCode = 85;
// Each message with this code is shown as the suggested eleven, built at the time of reading; its
// inserts and id play no part.
constexpr uint8_t kSuggestedTeamCode = 197;

}  // namespace

CHumanManager::CHumanManager() {
    for (int day = 0; day < 5; ++day)
        for (int session = 0; session < 4; ++session) {
            // The 20 entries run day by day, four sessions a day: day 2, session 3 is entry 11.
            const int k = day * 4 + session;
            m_TableA[size_t(k)] = day + session;
            // TableB keeps the sum only up to 4. Day 2, session 3 gives 5 in TableA but 0 in
            // TableB; day 1, session 2 gives 3 in both.
            m_TableB[size_t(k)] = day + session <= 4 ? day + session : 0;
        }
    ResetSelection();
    ResetPersonalValues();
}

void CHumanManager::ResetPersonalValues() {
    m_Results.fill(0);
    for (auto& table : m_Instructions)
        for (auto& formation : table) formation.fill(0);
    // Each of the four set-piece levels starts at 60 plus Random(20), so two new records seldom
    // start alike.
    for (auto& level : m_TrainLevel) level = static_cast<uint8_t>(Random(20) + 60);
    m_TrainLoad.fill(0);
    m_TrainProgress.fill(0.0);
    m_TacticSliders = {5, 10, 2, 5, 6};
    ClearDeferredMessage();
}

void CHumanManager::SetManager(int32_t index) {
    m_ManagerIndex = index;
    // A negative index is only stored: the manager who was played is left marked as he was and the
    // search criteria are kept.
    if (index < 0) return;
    // The manager is marked human only when the world resolves the index; without a world only the
    // index is set.
    if (CManager* m = GetManager()) m->m_IsHuman = 1;
    m_Search.Reset();
}

bool CHumanManager::IsEmployed() const {
    const CManager* m = GetManager();
    return m && m->IsEmployed();
}

void CHumanManager::ResetSelection() {
    // Slots 0 to 15 get positions 1 to 16 (slot 15 gets 16) and slots 16 to 29 get 0. The flag is
    // cleared without touching the club's slots.
    for (int s = 0; s < kSquadSlots; ++s) m_Selection[size_t(s)] = s < 16 ? uint8_t(s + 1) : 0;
    m_SquadInSelectionOrder = 0;
}

void CHumanManager::AddResult(bool home, int homeGoals, int awayGoals) {
    // A home 2-1 gives 4. An away game lost 2-1 gives 1. A 0-0 gives 5 wherever it is played. No
    // result gives 0, so 0 always marks an unused entry.
    const uint8_t code = homeGoals == awayGoals ? 5
                         : home                 ? (homeGoals > awayGoals ? 4 : 3)
                                                : (awayGoals > homeGoals ? 2 : 1);
    for (auto& r : m_Results)
        if (r == 0) {
            r = code;
            return;
        }
    // With all 11 entries used, the oldest at the front is dropped and the newest goes last.
    std::copy(m_Results.begin() + 1, m_Results.end(), m_Results.begin());
    m_Results.back() = code;
}

void CHumanManager::AddMessage(uint8_t code, const std::string& t1, const std::string& t2, const std::string& t3,
                               int32_t id) {
    AdvisorMessage m{code, t1, t2, t3, id};
    // The first slot with code 0 counts as free.
    for (auto& slot : m_Messages)
        if (slot.code == 0) {
            slot = std::move(m);
            return;
        }
    // A full inbox loses its oldest message, slot 0; all others move up one and the new message
    // takes slot 109.
    std::move(m_Messages.begin() + 1, m_Messages.end(), m_Messages.begin());
    m_Messages.back() = std::move(m);
}

bool CHumanManager::GetMessages(uint8_t code, unsigned textId, CMessageLines& lines, const void*, int id) const {
    bool found = false;
    for (const AdvisorMessage& m : m_Messages) {
        if (m.code != code) continue;
        // Any message with the code makes the result true, even when the id filter then shows none
        // of its lines.
        found = true;
        if (code == kSuggestedTeamCode) {
            lines.AddLine(BuildSuggestedTeam());
        } else if (code == kScoutReportCode) {
            lines.AddLine(platform::LoadString(textId));
            // One line of the scout report text is enough, so the scan stops at the first match.
            break;
        } else if (id == -1 || id == m.id) {
            lines.AddLine(FormatAdvisorMessageId(textId, m.text1, m.text2, m.text3));
        }
    }
    return found;
}

void CHumanManager::ClearMessages() { m_Messages.fill(AdvisorMessage{}); }

void CHumanManager::RemoveMessages(uint8_t code, int32_t id) {
    // The kept messages stay in their order. Only a message matching both code and id goes.
    auto gone = std::remove_if(m_Messages.begin(), m_Messages.end(),
                               [&](const AdvisorMessage& m) { return m.code == code && m.id == id; });
    // The slots freed at the back are reset to code 0, so AddMessage can use them again.
    std::fill(gone, m_Messages.end(), AdvisorMessage{});
}

std::vector<CHumanManager::AdvisorMessage> CHumanManager::GetInbox() const {
    std::vector<AdvisorMessage> used;
    for (const AdvisorMessage& m : m_Messages)
        if (m.code != 0) used.push_back(m);
    return used;
}

bool CHumanManager::HasMessage(uint8_t code) const {
    return std::any_of(m_Messages.begin(), m_Messages.end(), [code](const AdvisorMessage& m) { return m.code == code; });
}

void CHumanManager::SetDeferredMessage(uint8_t code, const std::string& t1, const std::string& t2,
                                       const std::string& t3, int32_t id) {
    m_Deferred = {code, t1, t2, t3, id};
}

void CHumanManager::AddNews(const std::string& text) {
    const CWorldData* w = GetWorldData();
    // Without a world the item gets an empty date.
    m_News.Add(text, 0, w ? w->GetDateText() : std::string());
}

std::string CHumanManager::GetTacticName(int index) const {
    const CSoccerTactic* t = m_Tactics.GetAt(index);
    // Each tactic query gives an empty text when the index names no tactic.
    return t ? std::string(t->m_Name) : std::string();
}

std::string CHumanManager::GetTacticLabel(int index) const {
    const CSoccerTactic* t = m_Tactics.GetAt(index);
    return t ? t->GetLabel() : std::string();
}

std::string CHumanManager::GetTacticFamiliarity(uint8_t index) const {
    const CSoccerTactic* t = m_Tactics.GetAt(index);
    return t ? t->GetFamiliarityText() : std::string();
}

int CHumanManager::GetTacticPlayerX(int player, int formation) const {
    return m_Tactics.GetPositionWidth(player, formation);
}

int CHumanManager::GetTacticPlayerY(int player, int formation) const {
    return m_Tactics.GetPositionDepth(player, formation);
}

void CHumanManager::SwapTactics(int a, int b) {
    CSoccerTactic* x = m_Tactics.GetAt(a);
    CSoccerTactic* y = m_Tactics.GetAt(b);
    // Swapping a tactic with itself, or with an index that names none, leaves the list untouched.
    if (!x || !y || x == y) return;
    // The two tactics exchange their whole contents in place, so the pointers into the list stay
    // valid.
    std::swap(*x, *y);
}

CManager* CHumanManager::GetManager() const {
    CWorldData* w = GetWorldData();
    // The index is resolved on each call, so a record never holds a pointer that a change to the
    // manager list could leave dangling.
    return w && HasManager() ? w->GetManagerList().GetAt(m_ManagerIndex) : nullptr;
}

double CHumanManager::GetManagerRating() const {
    const CManager* m = GetManager();
    return m ? m->GetRating() : 0.0;
}

CClub* CHumanManager::GetClub() const {
    const CManager* m = GetManager();
    if (!m) return nullptr;
    // An unemployed manager still answers with the club he left. The club-index queries below
    // therefore describe that club too.
    return m->IsEmployed() ? m->GetClub() : m->GetPreviousClub();
}

CClub* CHumanManager::GetPreviousClub() const {
    const CManager* m = GetManager();
    return m ? m->GetPreviousClub() : nullptr;
}

std::string CHumanManager::GetClubName() const {
    const CManager* m = GetManager();
    // Unlike GetClub, the name is empty for an unemployed manager rather than his old club's.
    const CClub* c = m && m->IsEmployed() ? m->GetClub() : nullptr;
    return c ? c->GetName() : std::string();
}

std::string CHumanManager::GetPreviousClubName() const {
    const CClub* c = GetPreviousClub();
    return c ? c->GetName() : std::string();
}

std::string CHumanManager::GetManagerName() const {
    const CManager* m = GetManager();
    return m ? m->GetName() : std::string();
}

uint8_t CHumanManager::GetAge() const {
    const CManager* m = GetManager();
    return m ? m->Person().GetAge() : 0;
}

std::string CHumanManager::GetAgeText() const {
    const CManager* m = GetManager();
    return m ? m->Person().GetAgeText() : std::string();
}

std::string CHumanManager::GetNationalityName() const {
    const CManager* m = GetManager();
    return m ? m->Person().GetNationalityText() : std::string();
}

uint8_t CHumanManager::GetContractYears() const {
    const CManager* m = GetManager();
    return m ? m->Person().GetContractYears() : 0;
}

std::string CHumanManager::GetContractYearsText() const {
    // The years come out as a plain decimal, "4" for four seasons.
    return HasManager() && GetManager() ? platform::StrPrintf("%d", GetContractYears()) : std::string();
}

double CHumanManager::GetWage() const {
    const CManager* m = GetManager();
    return m ? m->Person().GetWeeklyWage() : 0.0;
}

int CHumanManager::GetWealthLevel() const {
    const CManager* m = GetManager();
    return m ? m->GetWageLevel() : 0;
}

bool CHumanManager::HasFriendlyRefusal(const CClub* club) const {
    CWorldData* world = GetWorldData();
    // Clubs are remembered by their index in the world's club list, so SwapClubIndexes must keep
    // the stored indexes in step.
    const int index = club && world ? world->GetClubList().GetIndex(club) : -1;
    return index >= 0 && std::find(m_FriendlyRefusals.begin(), m_FriendlyRefusals.end(), index) != m_FriendlyRefusals.end();
}

void CHumanManager::AddFriendlyRefusal(const CClub* club) {
    CWorldData* world = GetWorldData();
    const int index = club && world ? world->GetClubList().GetIndex(club) : -1;
    // A club that is not in the list, or is already stored, adds nothing.
    if (index >= 0 && !HasFriendlyRefusal(club)) m_FriendlyRefusals.push_back(index);
}

void CHumanManager::SwapFriendlyRefusals(int a, int b) {
    // With a=3 and b=7, each stored 3 becomes 7, each 7 becomes 3, and every other index stays.
    for (int32_t& club : m_FriendlyRefusals) club = club == a ? b : club == b ? a : club;
}

std::string CHumanManager::GetMoneyText1() const {
    const CManager* m = GetManager();
    return m ? m->GetWeeklyWageText() : std::string();
}

std::string CHumanManager::GetMoneyText2() const {
    const CManager* m = GetManager();
    return m ? m->GetYearlyWageText() : std::string();
}

std::string CHumanManager::GetMoneyText3() const {
    const CManager* m = GetManager();
    return m ? m->GetLivingCostsText() : std::string();
}

std::string CHumanManager::GetMoneyText4() const {
    const CManager* m = GetManager();
    return m ? m->GetWeeklyNetText() : std::string();
}

std::string CHumanManager::GetMoneyText5() const {
    const CManager* m = GetManager();
    // Savings are shown only while he holds a club.
    return m && m->IsEmployed() ? m->GetSavingsText() : std::string();
}

int CHumanManager::GetClubCountryIndex() const {
    const CClub* c = GetClub();
    return c ? c->GetCountryIndex() : -1;
}

int CHumanManager::GetClubPopularityIndex() const {
    const CClub* c = GetClub();
    return c ? c->GetPopularityIndex() : -1;
}

int CHumanManager::GetClubDivision() const {
    const CClub* c = GetClub();
    return c ? c->GetDivisionIndex() : -1;
}

int CHumanManager::GetSelectedPlayer(int pos) const {
    // A position outside the 30 slots reads as 0, meaning not picked.
    if (pos < 0 || pos >= kSquadSlots) return 0;
    // While the club's slots stand in selection order, slot k holds position k + 1 for all 30
    // slots, whatever m_Selection says.
    if (IsEmployed() && m_SquadInSelectionOrder) return pos + 1;
    return m_Selection[size_t(pos)];
}

void CHumanManager::SetSelectedPlayer(int pos, int value) {
    // Value 0 is accepted and takes the slot off the sheet; values above 30 are ignored.
    if (pos < 0 || pos >= kSquadSlots || value < 0 || value > kSquadSlots) return;
    if (IsEmployed() && m_SquadInSelectionOrder) {
        // Slot k holds position k + 1: the slot of position `value` is value - 1.
        if (value == 0) return;
        if (CClub* club = GetClub()) club->SwapSquadSlots(pos, value - 1);
        return;
    }
    // The current holder of `value` is looked for before the write. If slot 2 holds 5 and slot 7
    // holds 0, SetSelectedPlayer(7, 5) leaves slot 7 with 5 and slot 2 with 0. For value 0 the
    // holder is the first unpicked slot.
    const auto* it = std::find(m_Selection.begin(), m_Selection.end(), static_cast<uint8_t>(value));
    const uint8_t old = m_Selection[size_t(pos)];
    m_Selection[size_t(pos)] = static_cast<uint8_t>(value);
    // When `pos` already held `value`, the search found `pos` itself and nothing else changes.
    if (it != m_Selection.end() && it != &m_Selection[size_t(pos)])
        m_Selection[size_t(it - m_Selection.begin())] = old;
}

void CHumanManager::RemoveSelectionSlot(int slot) {
    if (slot < 0 || slot >= kSquadSlots) return;
    // The removed slot's position is lost with it. No slot holds that shirt afterwards, so
    // CompleteSelection hands it out again.
    std::copy(m_Selection.begin() + slot + 1, m_Selection.end(), m_Selection.begin() + slot);
    m_Selection.back() = 0;
}

void CHumanManager::CompleteSelection(const CClub& club, int substitutes) {
    // Only a man without a shirt is free: the bench is the manager's too.
    auto unshirted = [&](int s) { return GetSelectedPlayer(s) == 0; };
    // Shirts run from 1 to 11 + substitutes: with 5 substitutes, shirts 1 to 16.
    for (int shirt = 1; shirt <= 11 + substitutes; ++shirt) {
        bool worn = false;
        // A shirt held by a slot without a player does not count as worn.
        for (int s = 0; s < kSquadSlots && !worn; ++s) worn = club.PlayerInSlot(s) && GetSelectedPlayer(s) == shirt;
        if (worn) continue;
        const int slot = club.FindManForShirt(shirt, substitutes, unshirted);
        // The chosen slot had no shirt, so the swap in SetSelectedPlayer leaves the stale holder
        // with 0.
        if (slot >= 0) SetSelectedPlayer(slot, shirt);
    }
}

void CHumanManager::ApplySelectionToClub(CClub& club, int substitutes) {
    // Doing nothing while already applied keeps a second call from overwriting the saved club
    // order with the reordered one.
    if (!IsEmployed() || m_SquadInSelectionOrder) return;
    if (const CSoccerTactic* t = m_Tactics.GetCurrentTactic()) {
        std::array<uint8_t, 5> settings{t->m_Instructions[0], t->m_Instructions[1], t->m_Instructions[2],
                                        t->m_Instructions[3], t->m_Aggression};
        // Only the first instruction is capped: 12 becomes 9, while values below 10 and the other
        // four pass unchanged.
        if (settings[0] >= 10) settings[0] = 9;
        club.SetMatchInstructions(settings);
    }
    // A man who left since the sheet was last checked left his shirt empty.
    CompleteSelection(club, substitutes);
    // The full 30-slot order the club had before the rewrite, for RestoreClubSquadOrder to put
    // back.
    m_SavedSquadOrder.assign(kSquadSlots, kEmptySlot);
    std::array<uint16_t, kSquadSlots> work{};
    for (int s = 0; s < kSquadSlots; ++s) work[size_t(s)] = m_SavedSquadOrder[size_t(s)] = club.GetPlayerId(s);

    // With 5 substitutes the first 16 positions are filled in match order; a negative count picks
    // none.
    const int picked = std::clamp(11 + substitutes, 0, kSquadSlots);
    std::array<uint16_t, kSquadSlots> order;
    order.fill(kEmptySlot);
    std::vector<int> holes;
    for (int k = 0; k < picked; ++k) {
        const auto* it = std::find(m_Selection.begin(), m_Selection.end(), uint8_t(k + 1));
        const size_t s = static_cast<size_t>(it - m_Selection.begin());
        // A position no slot holds, or one held by an empty slot, becomes a hole. A man who is
        // placed is blanked in `work`, so no one is placed twice.
        if (it == m_Selection.end() || work[s] == kEmptySlot) {
            holes.push_back(k);
            continue;
        }
        order[size_t(k)] = work[s];
        work[s] = kEmptySlot;
    }
    // A position nobody holds takes the man left whom the club would put
    // there, else anyone left; the rest follow the picked players.
    auto left = [&](int slot) { return work[size_t(slot)] != kEmptySlot; };
    for (int hole : holes) {
        int s = club.FindManForShirt(hole + 1, substitutes, left);
        // When the club names no one for the shirt, the first slot still holding a man is used.
        for (int k = 0; s < 0 && k < kSquadSlots; ++k) s = left(k) ? k : -1;
        // No man is left, so this hole and any after it stay empty.
        if (s < 0) break;
        order[size_t(hole)] = work[size_t(s)];
        work[size_t(s)] = kEmptySlot;
    }
    // The men not placed follow from position `picked` on, in their old slot order. They fit
    // within 30 because a hole left empty means no one was left over.
    size_t next = static_cast<size_t>(picked);
    for (uint16_t id : work)
        if (id != kEmptySlot) order[next++] = id;
    // Every club slot is rewritten, the empty ones included.
    for (int s = 0; s < kSquadSlots; ++s) club.SetPlayerId(s, order[size_t(s)]);
    m_SquadInSelectionOrder = 1;
}

void CHumanManager::RestoreClubSquadOrder(CClub& club) {
    if (!IsEmployed() || !m_SquadInSelectionOrder) return;
    // The bound on the saved size covers a loaded record whose saved order is empty.
    for (int s = 0; s < kSquadSlots && s < static_cast<int>(m_SavedSquadOrder.size()); ++s)
        club.SetPlayerId(s, m_SavedSquadOrder[size_t(s)]);
    m_SquadInSelectionOrder = 0;
}

std::string CHumanManager::GetRankedPlayerName(int rank, int group) const {
    const CClub* club = GetClub();
    // Only ranks 0 to 9 and groups 0 to 3 are answered; anything else gives an empty name.
    if (!club || rank < 0 || rank >= 10 || group < 0 || group > 3) return {};
    CWorldData* world = GetWorldData();
    struct Ranked {
        int slot;
        int ability;
    };
    std::vector<Ranked> found;
    // Only the first ten fit men of the group, in slot order, are ranked, so an eleventh-best by
    // slot never appears.
    for (int s = 0; s < kSquadSlots && found.size() < 10; ++s) {
        const uint16_t id = club->GetPlayerId(s);
        const CPlayer* p = id == kEmptySlot ? nullptr : world->GetPlayer(id);
        if (!p || !p->CanPlay() || p->GetPosition() != group) continue;
        // Abilities are clamped to 0..255 before they are compared.
        found.push_back({s, static_cast<uint8_t>(std::clamp(p->GetMatchAbility(), 0, 255))});
    }
    // Best first; equal abilities keep their slot order.
    std::stable_sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) { return a.ability > b.ability; });
    if (rank >= static_cast<int>(found.size())) return {};
    return world->GetPlayer(club->GetPlayerId(found[size_t(rank)].slot))->GetName();
}

std::string CHumanManager::BuildSuggestedTeam() const {
    static constexpr int kShapes[10][3] = {{4, 4, 2}, {4, 3, 3}, {4, 2, 4}, {5, 3, 2}, {5, 2, 3},
                                           {5, 4, 1}, {4, 5, 1}, {3, 3, 4}, {3, 5, 2}, {3, 4, 3}};
    const CClub* club = GetClub();
    const int formation = club ? club->GetTacticIndex() : 0;
    // Each row gives the counts for groups 1 to 3 and adds up to 10; with the keeper that makes 11
    // names. A tactic index outside 0..9 uses the first row, 4-4-2.
    const int* shape = kShapes[formation >= 0 && formation < 10 ? formation : 0];
    std::vector<std::string> names{GetRankedPlayerName(0, 0)};
    // Row 3, {5, 3, 2}, asks for ranks 0 to 4 of group 1, ranks 0 to 2 of group 2 and ranks 0 to 1
    // of group 3.
    for (int group = 1; group <= 3; ++group)
        for (int rank = 0; rank < shape[group - 1]; ++rank) names.push_back(GetRankedPlayerName(rank, group));
    // A group short of fit men names those it has: the places it cannot fill
    // go to the end, where they leave no gap between two names.
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) { return !name.empty(); });
    const auto& n = names;
    std::string text =
        platform::FormatMessageId(34312, {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10]});
    // Trailing blanks left by unfilled places are cut. An all-blank text becomes empty, because
    // npos + 1 is 0.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool CHumanManager::IsRatedFor(uint8_t popularityIndex) const {
    CWorldData* w = GetWorldData();
    // The manager is resolved as in GetManager. An unknown popularity row or a missing manager
    // means not rated.
    const CManager* m = w && HasManager() ? w->GetManagerList().GetAt(m_ManagerIndex) : nullptr;
    const CPopularity* row = w ? w->GetPopularityList().GetAt(popularityIndex) : nullptr;
    if (!m || !row) return false;
    // The rating is clamped to 0..255 and truncated to a byte before the row judges it.
    return row->IsManagerRated(static_cast<uint8_t>(std::clamp(m->GetRating(), 0.0, 255.0)));
}

// The fewer years left on his contract, the readier the board is to let him
// go. Then the day's bids are decided.
void CHumanManager::RollTransferFlag() {
    static constexpr int kReleaseChance[5] = {90, 90, 85, 80, 70};
    const CManager* m = GetManager();
    // Contract years are capped at 4 and index the chance table. Without a manager the index is 0:
    // with 2 years left the chance is 85, and with 6 it is 70.
    const int years = m ? std::min<int>(m->Person().GetContractYears(), 4) : 0;
    m_TransferFlag = Random(100) < kReleaseChance[years] ? 1 : 0;
    // The bids are decided against GetClub, which is the previous club when he has none.
    if (CClub* club = GetClub()) m_Negotiations.ProcessAll(*club);
}

void CHumanManager::StartNegotiation(std::string& reply, int player, double fee, const CClub* club, uint8_t sellOn) {
    CWorldData* w = GetWorldData();
    // The wait is Random(2) plus one days; the same count goes into the bid and into the reply's
    // date.
    const int days = Random(2) + 1;
    // A missing club is recorded as -1.
    m_Negotiations.Add(player, fee, club ? w->GetClubIndex(club) : -1, sellOn, static_cast<uint8_t>(days));
    const CPlayer* p = w->GetPlayer(player);
    reply = platform::FormatMessageId(863, {p ? p->GetName() : std::string(), w->GetFutureDateText(days)});
}

// Field by field, in the order the saved game has always had.
void CHumanManager::Save(FILE* f) const {
    // Load reads these fields in exactly this order; a change to either must be made to both. The
    // inbox, the asked questions and the friendly refusals are not written here.
    PutI32(f, m_ManagerIndex);
    PutU8(f, m_ReservedByte);
    PutI32(f, m_HintSeason);
    PutI32(f, m_Weeks);
    for (uint8_t r : m_Results) PutU8(f, r);
    for (int32_t w : m_WageHistory) PutI32(f, w);
    PutU8(f, m_Deferred.code);
    PutText(f, m_Deferred.text1);
    PutText(f, m_Deferred.text2);
    PutText(f, m_Deferred.text3);
    PutI32(f, m_Deferred.id);
    m_Contacts.Save(f);
    PutU8(f, m_TransferFlag);
    m_Search.Save(f);
    m_News.Save(f);
    m_Training.Save(f);
    m_Tactics.Save(f);
    PutU8(f, m_SquadInSelectionOrder);
    PutBytes(f, std::vector<uint8_t>(m_Selection.begin(), m_Selection.end()));
    PutWords(f, m_SavedSquadOrder);
    m_Honours.Save(f);
    PutDWords(f, m_MarkedPlayers);
    m_Negotiations.Save(f);
    // The two tables are written interleaved, one A and one B per entry.
    for (size_t k = 0; k < m_TableA.size(); ++k) {
        PutI32(f, m_TableA[k]);
        PutI32(f, m_TableB[k]);
    }
    // The loops nest formation, then player, then table, so the three instructions of one player
    // in one formation lie together. Load uses the same nesting.
    for (int formation = 0; formation < kFormations; ++formation)
        for (int player = 0; player < kOutfieldPlayers; ++player)
            for (const auto& table : m_Instructions) PutI32(f, table[size_t(formation)][size_t(player)]);
    for (uint8_t v : m_TrainLevel) PutU8(f, v);
    for (uint8_t v : m_TrainLoad) PutU8(f, v);
    for (double v : m_TrainProgress) PutF64(f, v);
    for (int32_t v : m_TacticSliders) PutI32(f, v);
}

void CHumanManager::Load(FILE* f) {
    // The fields that are never saved are emptied first, so nothing from the previous game
    // survives the load.
    ClearMessages();
    m_Asked.Clear();
    m_FriendlyRefusals.clear();
    m_ManagerIndex = GetI32(f);
    m_ReservedByte = GetU8(f);
    m_HintSeason = GetI32(f);
    m_Weeks = GetI32(f);
    for (uint8_t& r : m_Results) r = GetU8(f);
    for (int32_t& w : m_WageHistory) w = GetI32(f);
    m_Deferred.code = GetU8(f);
    m_Deferred.text1 = GetText(f);
    m_Deferred.text2 = GetText(f);
    m_Deferred.text3 = GetText(f);
    m_Deferred.id = GetI32(f);
    m_Contacts.Load(f);
    m_TransferFlag = GetU8(f);
    m_Search.Load(f);
    m_News.Load(f);
    m_Training.Load(f);
    m_Tactics.Load(f);
    m_SquadInSelectionOrder = GetU8(f);
    const std::vector<uint8_t> selection = GetBytes(f);
    // A sheet of the wrong length leaves m_Selection as it was. Reading goes on, and the caller
    // sees the damage mark.
    if (selection.size() == m_Selection.size()) std::copy(selection.begin(), selection.end(), m_Selection.begin());
    else MarkGameFileDamaged("a user's team sheet is not 30 entries");
    m_SavedSquadOrder = GetWords(f);
    // An empty saved order is accepted; it is what a record that never applied a sheet holds.
    if (!m_SavedSquadOrder.empty() && m_SavedSquadOrder.size() != kSquadSlots)
        MarkGameFileDamaged("a user's saved squad order is not 30 entries");
    m_Honours.Load(f);
    m_MarkedPlayers = GetDWords(f);
    m_Negotiations.Load(f);
    for (size_t k = 0; k < m_TableA.size(); ++k) {
        m_TableA[k] = GetI32(f);
        m_TableB[k] = GetI32(f);
    }
    for (int formation = 0; formation < kFormations; ++formation)
        for (int player = 0; player < kOutfieldPlayers; ++player)
            for (auto& table : m_Instructions) table[size_t(formation)][size_t(player)] = GetI32(f);
    for (uint8_t& v : m_TrainLevel) v = GetU8(f);
    for (uint8_t& v : m_TrainLoad) v = GetU8(f);
    for (double& v : m_TrainProgress) v = GetF64(f);
    for (int32_t& v : m_TacticSliders) v = GetI32(f);
}

void CHumanManager::ClearNegotiations() {
    m_Negotiations.DeleteAll();
    m_MarkedPlayers.clear();
}

void CHumanManager::FillNegotiationList(CListRows& list) const { m_Negotiations.FillList(list, GetClub()); }

bool CHumanManager::IsMarked(int player) const {
    return std::find(m_MarkedPlayers.begin(), m_MarkedPlayers.end(), static_cast<uint32_t>(player)) !=
           m_MarkedPlayers.end();
}

void CHumanManager::WeeklyStep() {
    if (!HasManager()) return;
    // Only an employed manager's news is trimmed, to the newest 20 items.
    if (IsEmployed()) m_News.Trim(20);
    ++m_Weeks;
    // The profile's graph shows the rating, whole points, week by week.
    const CManager* m = GetManager();
    // The rating is stored whole, truncated, in m_WageHistory: 67.9 is kept as 67.
    const int32_t rating = m ? static_cast<int32_t>(m->GetRating()) : 0;
    for (int32_t& week : m_WageHistory)
        if (week == 0) {
            week = rating;
            return;
        }
    // With ten weeks recorded, the oldest is dropped and this week goes last.
    std::copy(m_WageHistory.begin() + 1, m_WageHistory.end(), m_WageHistory.begin());
    m_WageHistory.back() = rating;
}

void CUserList::WeeklyStep() {
    CWorldData* world = GetWorldData();
    // Each slot is made the current user before its step, so code that reads the current user sees
    // that slot. The previous user is put back after the loop.
    const int32_t previous = world->GetCurrentUserIndex();
    for (int i = 0; i < kSlots; ++i) {
        if (!m_Slots[size_t(i)]->HasManager()) continue;
        world->SetCurrentUser(i);
        m_Slots[size_t(i)]->WeeklyStep();
    }
    world->RestoreCurrentUser(previous);
}

CUserList::CUserList() {
    // Every slot always holds a record. A slot not in play is one whose record has no manager, so
    // GetAt never gives null for 0..7.
    for (auto& slot : m_Slots) slot = std::make_unique<CHumanManager>();
}

int CUserList::FindFirstWithManager() const {
    for (int i = 0; i < kSlots; ++i)
        if (m_Slots[size_t(i)]->HasManager()) return i;
    return -1;
}

int CUserList::CountInPlay() const {
    int n = 0;
    // A slot counts as in play when its index is anything but -1.
    for (const auto& user : m_Slots) n += user->GetManagerIndex() != -1 ? 1 : 0;
    return n;
}

void CUserList::RemoveManager(int managerIndex) {
    for (auto& user : m_Slots)
        if (user->GetManagerIndex() == managerIndex) user->SetManager(-1);
}

void CUserList::EndGame() {
    for (auto& user : m_Slots) user->SetManager(-1);
}

void CUserList::Save(FILE* f) const {
    // The count written is always all eight slots, each record preceded by its "SYNC n" marker.
    PutI32(f, kSlots);
    for (int i = 0; i < kSlots; ++i) {
        PutText(f, platform::FormatMessage("SYNC %1!d!", {i}));
        m_Slots[size_t(i)]->Save(f);
    }
}

void CUserList::Load(FILE* f) {
    // The slots are replaced first, so after a failed or short load every slot not read is a fresh
    // record without a manager.
    for (auto& slot : m_Slots) slot = std::make_unique<CHumanManager>();
    const int32_t n = GetI32(f);
    if (n < 1 || n > kSlots) {
        MarkGameFileDamaged("the number of users is not 1 to 8");
        return;
    }
    // Reading stops as soon as a record marks the file damaged.
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        // The marker must name this slot's number, so a record read from the wrong offset is
        // caught before it is loaded.
        if (GetText(f) != platform::FormatMessage("SYNC %1!d!", {i})) {
            MarkGameFileDamaged("a user's marker is wrong");
            return;
        }
        m_Slots[size_t(i)]->Load(f);
    }
}

void CUserList::SaveExactBidFees(FILE* f) const {
    // All eight slots write their fees, in slot order, whether in play or not. LoadExactBidFees
    // reads the same eight.
    for (const auto& slot : m_Slots) slot->m_Negotiations.SaveExactFees(f);
}

void CUserList::LoadExactBidFees(FILE* f) {
    for (auto& slot : m_Slots) {
        // The first damage stops the reading, so later slots keep what they had.
        if (GameFileDamaged()) return;
        slot->m_Negotiations.LoadExactFees(f);
    }
}

void CUserList::SaveAskedQuestions(FILE* f) const {
    for (const auto& slot : m_Slots) slot->m_Asked.Save(f);
}

void CUserList::LoadAskedQuestions(FILE* f, int32_t players) {
    for (auto& slot : m_Slots) {
        if (GameFileDamaged()) return;
        // The player count is handed to each slot's load.
        slot->m_Asked.Load(f, players);
    }
}

bool CUserList::HasAskedQuestions() const {
    for (const auto& slot : m_Slots)
        if (!slot->m_Asked.IsEmpty()) return true;
    return false;
}

void CUserList::ForgetQuestionsAbout(int player) {
    for (auto& slot : m_Slots) {
        // Slots that were asked nothing are skipped. For the others both the renewal and the
        // transfer request about the player are forgotten.
        if (slot->m_Asked.IsEmpty()) continue;
        slot->m_Asked.Forget(CAskedQuestions::kRenewalRequest, player);
        slot->m_Asked.Forget(CAskedQuestions::kTransferRequest, player);
    }
}

void CUserList::CancelNegotiationsForPlayer(int player, const CClub* buyer) {
    for (auto& user : m_Slots)
        if (user->HasManager()) user->GetNegotiations().CancelForPlayer(player, buyer, user->GetClub());
}

void CUserList::SwapClubIndexes(int a, int b) {
    for (auto& user : m_Slots)
        if (user->HasManager()) {
            // Only slots in play have their bids and friendly refusals remapped; an empty slot
            // keeps its old indexes.
            user->GetNegotiations().SwapClubs(a, b);
            user->SwapFriendlyRefusals(a, b);
        }
}
