#include "soccerclasses/people/player.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/sanitizedheap.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr bool kKeptTogether = !platform::kSanitizedHeap;

// Every day walks every squad, player by player, and most of that walk's
// time was the first read of each player's object. Kept together in
// blocks, squads made together stay neighbours, and each player starts a
// cache line, so that his day's fields (the object's second line, see the
// member order) take one line. Under a sanitizer each player has his own
// block, so that a use after his deletion is still caught.
class PlayerStore {
public:
    static constexpr size_t kLine = 64;
    static constexpr size_t kSlot = (sizeof(CPlayer) + kLine - 1) / kLine * kLine;
    static constexpr size_t kPerBlock = 1024;

    void* Take() {
        if (free_ && !apart_) {
            void* p = free_;
            free_ = *static_cast<void**>(p);
            ++live_;
            return p;
        }
        const bool full = used_ == kPerBlock;
        const size_t next = full ? block_ + 1 : block_;
        // A block that cannot be had leaves the store as it was.
        if (next == blocks_.size()) AddBlock();
        block_ = next;
        if (full) used_ = 0;
        ++live_;
        return blocks_[block_] + kSlot * used_++;
    }

    void Give(void* p) {
        *static_cast<void**>(p) = free_;
        free_ = p;
        // With none left (a world let go for a new game or a load), the
        // next players are made in order from the first block again.
        if (--live_ == 0) {
            free_ = nullptr;
            block_ = 0;
            used_ = 0;
        }
    }

    // While on, players are made in blocks of their own after every block
    // in use, leaving the free places alone: a world made beside the
    // running one shares none of its blocks, and once either has gone its
    // blocks are all empty. The rest of the block being filled joins the
    // free places, for the running world's next players.
    void SetApart(bool on) noexcept {
        if (on && !apart_ && !blocks_.empty()) {
            for (size_t i = kPerBlock; i-- > used_;) {
                void* p = blocks_[block_] + kSlot * i;
                *static_cast<void**>(p) = free_;
                free_ = p;
            }
            used_ = kPerBlock;
        }
        apart_ = on;
    }

    // The blocks that hold no live player go back to the heap, their free
    // places with them; the rest keep their places. Without this a second
    // world made beside the running one (a save's check of its file) would
    // leave its blocks behind for good. It asks for no memory: its tables
    // grow with the blocks.
    void GiveBackEmptyBlocks() noexcept {
        const size_t n = blocks_.size();
        if (n == 0) return;
        // Each block's places handed out since the store last started
        // over, less those freed since: its live players.
        liveIn_.assign(n, 0);
        for (size_t i = 0; i < n && i <= block_; ++i) liveIn_[i] = i < block_ ? kPerBlock : used_;
        byAddress_.resize(n);
        for (size_t i = 0; i < n; ++i) byAddress_[i] = {blocks_[i], i};
        std::sort(byAddress_.begin(), byAddress_.end());
        const auto blockOf = [&](const void* p) {
            const auto after = std::upper_bound(byAddress_.begin(), byAddress_.end(),
                                                std::make_pair(static_cast<const char*>(p), n));
            return std::prev(after)->second;
        };
        for (void* p = free_; p; p = *static_cast<void**>(p)) --liveIn_[blockOf(p)];
        if (std::find(liveIn_.begin(), liveIn_.end(), size_t(0)) == liveIn_.end()) return;
        // The free places of the blocks kept, in their order.
        void** link = &free_;
        for (void* p = free_; p; p = *static_cast<void**>(p))
            if (liveIn_[blockOf(p)] != 0) {
                *link = p;
                link = static_cast<void**>(p);
            }
        *link = nullptr;
        // The block being filled is the last kept one when it holds
        // someone; otherwise the last kept one is full and the next player
        // past the free places starts a new block.
        const bool fillingKept = block_ < n && liveIn_[block_] != 0;
        size_t kept = 0, filling = 0;
        for (size_t i = 0; i < n; ++i) {
            if (liveIn_[i] == 0) {
                ::operator delete(blocks_[i], std::align_val_t(kLine));
                continue;
            }
            if (i == block_) filling = kept;
            blocks_[kept++] = blocks_[i];
        }
        blocks_.resize(kept);
        if (fillingKept) {
            block_ = filling;
        } else if (kept > 0) {
            block_ = kept - 1;
            used_ = kPerBlock;
        } else {
            block_ = 0;
            used_ = 0;
        }
    }

    size_t Blocks() const { return blocks_.size(); }

private:
    void AddBlock() {
        const size_t more = blocks_.size() + 1;
        blocks_.reserve(more);
        liveIn_.reserve(more);
        byAddress_.reserve(more);
        blocks_.push_back(static_cast<char*>(::operator new(kSlot * kPerBlock, std::align_val_t(kLine))));
    }

    std::vector<char*> blocks_;
    // GiveBackEmptyBlocks' tables, as long as the blocks.
    std::vector<size_t> liveIn_;
    std::vector<std::pair<const char*, size_t>> byAddress_;
    size_t block_ = 0;  // the block being filled
    size_t used_ = 0;   // slots of it handed out
    void* free_ = nullptr;
    size_t live_ = 0;
    bool apart_ = false;
};

PlayerStore& Store() {
    // Never destroyed: players of static objects may outlive it.
    static PlayerStore* store = new PlayerStore;
    return *store;
}

}  // namespace

void* CPlayer::operator new(size_t size) {
    if (!kKeptTogether || size != sizeof(CPlayer)) return ::operator new(size);
    return Store().Take();
}

void CPlayer::MakeApart(bool on) noexcept {
    if (kKeptTogether) Store().SetApart(on);
}

void CPlayer::GiveBackFreePlaces() noexcept {
    if (kKeptTogether) Store().GiveBackEmptyBlocks();
}

size_t CPlayer::StoreBlocks() { return kKeptTogether ? Store().Blocks() : 0; }

void CPlayer::operator delete(void* p, size_t size) noexcept {
    if (!p) return;
    if (!kKeptTogether || size != sizeof(CPlayer)) {
        ::operator delete(p);
        return;
    }
    Store().Give(p);
}

void CPlayer::ClearCounters() {
    m_CareerAppearances = m_ClubAppearances = m_CareerGoals = m_ClubGoals = 0;
    m_ClubMotm = m_ClubBookings = m_ClubSendingsOff = 0;
    m_CareerMotm = m_CareerBookings = m_CareerSendingsOff = 0;
    m_SeasonAppearances = m_SeasonClubAppearances = m_LastSeasonAppearances = m_SeasonStarts = 0;
    m_AppearanceRun = m_MissedRun = m_SeasonClubGoals = m_SeasonGoals = m_LastSeasonGoals = 0;
    m_SeasonKindGoals = m_Kind0Tally = m_KindsTally = m_ScoringRun = m_GoalDrought = 0;
    m_DisciplinePoints = m_MatchStatus = m_Suspension = 0;
    m_SeasonMotm = m_SeasonBookings = m_SeasonSendingsOff = m_SeasonSuspensions = 0;
    m_WeeksListed = m_LoanWeeks = m_MinutesLastMatch = 0;
    m_SeasonFriendlies = 0;
    m_ClubLeagueAndFriendlyGames = 0;
}

void CPlayer::MakeBlank() {
    m_Person.Clear();
    m_Person.SetForename("");
    m_Person.SetSurname("");
    m_Football.Reset();
    m_AskingPrice = m_SigningOnDemand = m_SparePrice = -1.0;
    m_SpareSellOn = -1;
    m_Injury = -1;
    m_LoanClub = -1;
    m_Released = 0;
    ClearCounters();
    m_TransferHistory = CPlayerTransferHistoryList();
}

void CPlayer::MakeCopyOf(const CPlayer& source) {
    MakeBlank();
    m_Football.CopyFrom(source.m_Football);
    m_Person.CopyIdentity(source.m_Person);
}

void CPlayer::ReplaceWith(const CPlayer& source, const CContractOffer& offer) {
    MakeBlank();
    m_Person = source.m_Person;
    m_Football.CopyFrom(source.m_Football);
    m_Person.SetContractYears(static_cast<uint8_t>(offer.m_Years));
    m_Person.SetWeeklyWage(offer.m_WeeklyWage);
    const int user = GetClubUser();
    if (user >= 0) m_Football.SetKnownBy(static_cast<uint8_t>(user));
}

void CPlayer::Save(FILE* f) const {
    m_Person.Save(f);
    m_Football.Save(f);
    SaveInt32(f, m_Injury);
    SaveByte(f, m_SeasonMotm);
    SaveWord(f, m_ClubMotm);
    SaveWord(f, m_CareerMotm);
    SaveByte(f, m_SeasonGoals);
    SaveByte(f, m_SeasonAppearances);
    SaveByte(f, m_SeasonClubGoals);
    SaveByte(f, m_SeasonClubAppearances);
    SaveByte(f, m_LastSeasonGoals);
    SaveByte(f, m_LastSeasonAppearances);
    SaveByte(f, m_DisciplinePoints);
    SaveByte(f, m_Suspension);
    SaveByte(f, m_SeasonBookings);
    SaveWord(f, m_ClubBookings);
    SaveWord(f, m_CareerBookings);
    SaveByte(f, m_SeasonSuspensions);
    SaveByte(f, m_SeasonSendingsOff);
    SaveWord(f, m_ClubSendingsOff);
    SaveWord(f, m_CareerSendingsOff);
    SaveByte(f, m_SeasonKindGoals);
    SaveByte(f, m_Kind0Tally);
    SaveByte(f, m_KindsTally);
    SaveByte(f, m_SeasonStarts);
    SaveWord(f, m_CareerAppearances);
    SaveWord(f, m_ClubAppearances);
    SaveWord(f, m_CareerGoals);
    SaveWord(f, m_ClubGoals);
    SaveDouble(f, m_AskingPrice);
    SaveByte(f, m_AppearanceRun);
    SaveByte(f, m_MissedRun);
    SaveByte(f, m_ScoringRun);
    SaveByte(f, m_GoalDrought);
    SaveByte(f, m_WeeksListed);
    SaveByte(f, m_LoanWeeks);
    SaveInt32(f, m_LoanClub);
    m_TransferHistory.Save(f);
}

void CPlayer::Load(FILE* f) {
    m_Person.Load(f);
    m_Football.Load(f);
    m_Injury = LoadInt32(f);
    m_SeasonMotm = LoadByte(f);
    m_ClubMotm = LoadWord(f);
    m_CareerMotm = LoadWord(f);
    m_SeasonGoals = LoadByte(f);
    m_SeasonAppearances = LoadByte(f);
    m_SeasonClubGoals = LoadByte(f);
    m_SeasonClubAppearances = LoadByte(f);
    m_LastSeasonGoals = LoadByte(f);
    m_LastSeasonAppearances = LoadByte(f);
    m_DisciplinePoints = LoadByte(f);
    m_Suspension = LoadByte(f);
    m_SeasonBookings = LoadByte(f);
    m_ClubBookings = LoadWord(f);
    m_CareerBookings = LoadWord(f);
    m_SeasonSuspensions = LoadByte(f);
    m_SeasonSendingsOff = LoadByte(f);
    m_ClubSendingsOff = LoadWord(f);
    m_CareerSendingsOff = LoadWord(f);
    m_SeasonKindGoals = LoadByte(f);
    m_Kind0Tally = LoadByte(f);
    m_KindsTally = LoadByte(f);
    m_SeasonStarts = LoadByte(f);
    m_CareerAppearances = LoadWord(f);
    m_ClubAppearances = LoadWord(f);
    m_CareerGoals = LoadWord(f);
    m_ClubGoals = LoadWord(f);
    m_AskingPrice = LoadDouble(f);
    m_AppearanceRun = LoadByte(f);
    m_MissedRun = LoadByte(f);
    m_ScoringRun = LoadByte(f);
    m_GoalDrought = LoadByte(f);
    m_WeeksListed = LoadByte(f);
    m_LoanWeeks = LoadByte(f);
    m_LoanClub = LoadInt32(f);
    m_TransferHistory.Load(f);
    m_MatchStatus = 0;
    m_MinutesLastMatch = 0;
}

void CPlayer::ReadDatabase(FILE* f) {
    CExtString forename, surname;
    forename.LoadFixed(f, 2);
    surname.Load(f);
    m_Person.SetForename(forename);
    m_Person.SetSurname(surname);
    m_Person.ReadDatabase(f);
    m_Football.ReadDatabase(f);
    m_CareerAppearances = LoadWord(f);
    m_CareerGoals = LoadWord(f);
    m_ClubAppearances = LoadWord(f);
    m_ClubGoals = LoadWord(f);
    m_LastSeasonAppearances = LoadByte(f);
    m_LastSeasonGoals = LoadByte(f);
}

void CPlayer::WriteDatabase(FILE* f) const {
    char forename[2] = {0, 0};
    const std::string& fn = m_Person.GetForename();
    std::copy_n(fn.begin(), std::min<size_t>(fn.size(), 2), forename);
    WriteGameFile(forename, 1, 2, f);
    CExtString(m_Person.GetSurname()).Save(f);
    m_Person.WriteDatabase(f);
    m_Football.WriteDatabase(f);
    SaveWord(f, m_CareerAppearances);
    SaveWord(f, m_CareerGoals);
    SaveWord(f, m_ClubAppearances);
    SaveWord(f, m_ClubGoals);
    SaveByte(f, m_LastSeasonAppearances);
    SaveByte(f, m_LastSeasonGoals);
}

// ------------------------------------------------------------------ list

namespace {

// For each list, a count of leading slots known to hold players: the search
// for an empty slot starts past them. Whatever may empty or reorder slots
// lowers it; a list gone takes its entry with it.
// Never destroyed: lists held by statics may go after it at exit.
std::unordered_map<const CPlayerList*, int>& FilledBelowTable() {
    static auto* table = new std::unordered_map<const CPlayerList*, int>;
    return *table;
}
int& FilledBelow(const CPlayerList* list) { return FilledBelowTable()[list]; }
void Lower(int& filled, int slot) { filled = std::min(filled, slot); }
// Without adding an entry, which a list without one does not need (it
// counts none): a list's destructor lowers it, and may not ask for memory.
void LowerFilled(const CPlayerList* list, int slot) {
    auto& table = FilledBelowTable();
    if (const auto it = table.find(list); it != table.end()) Lower(it->second, slot);
}

}  // namespace

CPlayerList::~CPlayerList() {
    if (owning_) DeleteAll();
    FilledBelowTable().erase(this);
}

void CPlayerList::SetSize(int n) {
    n = std::max(0, n);
    if (owning_)
        for (int i = n; i < GetSize(); ++i) delete slots_[static_cast<size_t>(i)];
    slots_.resize(static_cast<size_t>(n), nullptr);
    LowerFilled(this, n);
}

int CPlayerList::CountPlayers() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](CPlayer* p) { return p; }));
}

int CPlayerList::KnownFilled() const {
    // Looked up without making an entry: the check only reads.
    const auto& table = FilledBelowTable();
    const auto it = table.find(this);
    return it == table.end() ? 0 : it->second;
}

int CPlayerList::FirstEmpty() const {
    int& filled = FilledBelow(this);
    for (int i = std::min(filled, GetSize()); i < GetSize(); ++i)
        if (!slots_[static_cast<size_t>(i)]) return filled = i;
    filled = GetSize();
    return -1;
}

int CPlayerList::Put(int index, std::unique_ptr<CPlayer> player) {
    if (index < 0) index = FirstEmpty();
    if (index < 0) {
        slots_.push_back(player.release());
        Place(GetSize() - 1);
        return GetSize() - 1;
    }
    if (index >= GetSize()) SetSize(index + 1);
    if (owning_) delete slots_[static_cast<size_t>(index)];
    slots_[static_cast<size_t>(index)] = player.release();
    if (!slots_[static_cast<size_t>(index)]) LowerFilled(this, index);
    Place(index);
    return index;
}

void CPlayerList::Place(int i) {
    if (CPlayer* p = owning_ ? slots_[static_cast<size_t>(i)] : nullptr) p->listSlot_ = i;
}

void CPlayerList::PlaceAll() {
    for (int i = 0; i < GetSize(); ++i) Place(i);
}

int CPlayerList::AddNewPlayer() { return Put(-1, std::make_unique<CPlayer>()); }

int CPlayerList::AddCopyOf(const CPlayer& source) {
    auto p = std::make_unique<CPlayer>();
    p->MakeCopyOf(source);
    return Put(-1, std::move(p));
}

int CPlayerList::AddGeneratedPlayer(const CCountry& country, const CPopularity& row, uint8_t abilityEntry,
                                    uint8_t position) {
    constexpr int kGeneratedAge = 23;
    auto p = std::make_unique<CPlayer>();
    p->m_Football.GenerateFromPopularity(kGeneratedAge, row, abilityEntry, position);
    p->m_Person.InitRandomAdult(p->m_Football.GetWageDemand(kGeneratedAge, MoneyScaleOf(&country)), country);
    return Put(-1, std::move(p));
}

void CPlayerList::DeleteAt(int index) {
    assert(index != CPlayer::kNoPlayer && index >= 0 && index < GetSize() && GetAt(index));
    if (!GetAt(index)) return;
    // The world's list: his injury record goes with him.
    if (CWorldData* w = GetWorldData(); owning_ && w && &w->GetPlayerList() == this)
        slots_[static_cast<size_t>(index)]->DropInjury();
    if (owning_) delete slots_[static_cast<size_t>(index)];
    slots_[static_cast<size_t>(index)] = nullptr;
    LowerFilled(this, index);
}

void CPlayerList::DeleteAll() {
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (owning_) delete slots_[static_cast<size_t>(i)];
        slots_[static_cast<size_t>(i)] = nullptr;
    }
    slots_.clear();
    LowerFilled(this, 0);
}

int CPlayerList::FindIndex(const CPlayer* player) const {
    assert(player);
    if (const int at = player->listSlot_; at >= 0 && at < GetSize() && slots_[static_cast<size_t>(at)] == player)
        return at;
    // Local lists keep no places.
    for (int i = 0; i < GetSize(); ++i)
        if (slots_[static_cast<size_t>(i)] == player) return i;
    return CPlayer::kNoPlayer;
}

void CPlayerList::AddSquad(const std::vector<uint16_t>& ids, const CPlayerList& world) {
    for (uint16_t id : ids)
        if (id != CPlayer::kNoPlayer)
            if (CPlayer* p = world.GetAt(id)) Append(p);
}

void CPlayerList::KeepPosition(int position) {
    std::erase_if(slots_, [&](CPlayer* p) { return !p || p->GetPosition() != position; });
    LowerFilled(this, 0);
    PlaceAll();
}

void CPlayerList::Swap(int i, int j) {
    assert(i != j && i >= 0 && j >= 0 && i < GetSize() && j < GetSize());
    std::swap(slots_.at(static_cast<size_t>(i)), slots_.at(static_cast<size_t>(j)));
    LowerFilled(this, std::min(i, j));
    Place(i);
    Place(j);
}

int CPlayerList::AveragePositionSkill() const {
    int sum = 0, n = 0;
    for (CPlayer* p : slots_) {
        if (!p) continue;
        sum += p->Football().GetPositionSkill();
        ++n;
    }
    return n ? sum / n : 0;
}

template <class Key>
void CPlayerList::BubbleSort(Key key, bool highestFirst) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < slots_.size(); ++i) {
            int a = key(*slots_[i]), b = key(*slots_[i + 1]);
            if (highestFirst ? a < b : a > b) {
                std::swap(slots_[i], slots_[i + 1]);
                swapped = true;
            }
        }
    }
}

void CPlayerList::SortByPositionSkill() {
    std::erase(slots_, nullptr);
    LowerFilled(this, 0);
    BubbleSort([](const CPlayer& p) { return static_cast<int>(p.Football().GetPositionSkill()); }, true);
    PlaceAll();
}

void CPlayerList::Save(FILE* f) const {
    SaveInt32(f, GetSize());
    for (CPlayer* p : slots_) {
        SaveUInt32(f, p ? 1u : 0u);
        if (p) p->Save(f);
    }
}

void CPlayerList::Load(FILE* f) {
    int32_t n = LoadCount(f, 4);
    if (n >= kMaxSlots) {
        MarkGameFileDamaged("more player slots than indexes");
        return;
    }
    SetSize(n);
    for (int i = 0; i < n && !GameFileDamaged(); ++i) {
        uint32_t present = LoadUInt32(f);
        if (!present) {
            if (owning_) delete slots_[static_cast<size_t>(i)];
            slots_[static_cast<size_t>(i)] = nullptr;
            LowerFilled(this, i);
            continue;
        }
        if (!slots_[static_cast<size_t>(i)]) slots_[static_cast<size_t>(i)] = new CPlayer();
        Place(i);
        slots_[static_cast<size_t>(i)]->MakeBlank();
        slots_[static_cast<size_t>(i)]->Load(f);
    }
}

void CPlayerList::SaveLeagueAndFriendlyGames(FILE* f) const {
    SaveInt32(f, CountPlayers());
    for (const CPlayer* p : slots_) {
        if (!p) continue;
        SaveWord(f, p->m_ClubLeagueAndFriendlyGames);
        SaveByte(f, p->m_SeasonFriendlies);
    }
}

void CPlayerList::LoadLeagueAndFriendlyGames(FILE* f) {
    const int32_t n = LoadCount(f, 3);
    if (GameFileDamaged()) return;
    if (n != CountPlayers()) {
        MarkGameFileDamaged("league and friendly games for another number of players");
        return;
    }
    for (CPlayer* p : slots_) {
        if (!p || GameFileDamaged()) continue;
        p->m_ClubLeagueAndFriendlyGames = LoadWord(f);
        p->m_SeasonFriendlies = LoadByte(f);
    }
}

void CPlayerList::SwapLoanClubs(int a, int b) {
    for (CPlayer* p : slots_) {
        if (!p) continue;
        if (p->m_LoanClub == a)
            p->m_LoanClub = b;
        else if (p->m_LoanClub == b)
            p->m_LoanClub = a;
    }
}

void CPlayerList::SortByKnownAbility() {
    std::erase(slots_, nullptr);
    LowerFilled(this, 0);
    BubbleSort([](const CPlayer& p) { return static_cast<int>(p.GetKnownAbility(false)); }, true);
    PlaceAll();
}

void CPlayerList::SortByMatchAbility() {
    std::erase(slots_, nullptr);
    LowerFilled(this, 0);
    BubbleSort([](const CPlayer& p) { return p.GetMatchAbility(); }, false);
    PlaceAll();
}

void CPlayerList::AddFitPlayers(const std::vector<uint16_t>& ids, const CPlayerList& world, int position) {
    for (size_t i = 0; i < ids.size() && i < 11; ++i) {
        CPlayer* p = ids[i] == CPlayer::kNoPlayer ? nullptr : world.GetAt(ids[i]);
        if (!p || p->IsInjured() || p->m_MatchStatus == CPlayer::kMatchSentOff) continue;
        if (position < 0 ? p->GetPosition() != CSoccerPlayer::kGoalkeeper : p->GetPosition() == position) Append(p);
    }
}
