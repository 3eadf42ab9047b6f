// A computer club's search for players to buy, the repair of a thin
// position, veterans handed to another club, and the squad and staff
// helpers the screens ask for.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/listrows.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

constexpr int kPositionTarget[4] = {2, 6, 6, 5};
// The most men of a line a club buys for: about what a squad holds on
// average (the start-up's squads: 2.6 keepers, 8.7 defenders, 7.7
// midfielders, 6.4 forwards). The weakest line compares the keeper's own
// rating with a line's match figure, two strikers summed over three, so
// nearly every club names its attack weakest, every time; without a depth
// the forwards gathered at the clubs that could pay, and the rest, sold
// down to the least a club keeps, ran short at every injury.
constexpr int kLineDepth[4] = {3, 9, 8, 6};
// Search kinds, as the player search reads them: players listed for
// nothing, free agents, and players under contract within the price.
constexpr int kSearchFreeListed = 1;
constexpr int kSearchFreeAgents = 2;
constexpr int kSearchContracted = 3;
// The weekly repair's passes, counted from 1: the early ones buy while the
// position is below its target; the late ones cure first, and from the
// veterans' first pass on they then ask the division's clubs for a veteran.
constexpr int kRepairPasses = 30;
constexpr int kFirstLatePass = 25;
constexpr int kFirstVeteranPass = 26;

// The search's first test, made before the call: most men of a country
// play another position.
bool SearchesPosition(const CPlayerSearch& search, const CPlayer& p) {
    return search.GetPositionFlag(std::min(p.GetPosition(), 3));
}

// Whether a club's search for a target can run now: its country's window
// open, and a computer manager (the board spends for no one else).
bool CanSearchForTarget(const CClub& club) {
    return club.GetPopularity() && club.GetDivision() && market::TransferWindowOpenFor(&club) &&
           !club.IsHumanManaged();
}

// The weekly repair's view of the squad: its available players by
// position, counted again only after a pass that changed the squad.
class PositionCounts {
public:
    explicit PositionCounts(const CClub& club) : club_(club) {}
    // False when nothing is left to repair: a full squad, or every position
    // at its minimum (the count stops there). Most weeks most clubs have
    // nothing to repair.
    bool Recount() {
        if (club_.GetSquadSize() >= kSquadSlots) return false;
        std::fill(std::begin(available_), std::end(available_), 0);
        int reached = 0;
        return club_.WalkSquad([&](uint16_t, const CPlayer& p) {
            if (!IsPlayerAvailable(p)) return true;
            const int at = p.GetPosition();
            // On until the fourth position reaches its minimum.
            return at >= 4 || ++available_[at] != market::kMinInPosition[at] || ++reached != 4;
        });
    }
    // The first position from `pos` on short of its minimum; 4 when none is.
    int FirstShortFrom(int pos) const {
        while (pos < 4 && available_[pos] >= market::kMinInPosition[pos]) ++pos;
        return pos;
    }

private:
    const CClub& club_;
    int available_[4] = {};
};

// A late pass of the repair: a reserve of the position nearly fit cured,
// else a man bought. False when it changed nothing, and then it drew nothing.
bool CureOrBuy(CClub& club, int pos) {
    for (int s = 19; s < kSquadSlots; ++s) {
        CPlayer* p = club.GetPlayer(s);
        if (!p || p->GetPosition() != pos || p->GetInjuryTimeEstimate() >= 2) continue;
        // The cure changes only a man still injured.
        const bool injured = p->IsInjured();
        p->HealNow();
        return injured;
    }
    return club.SearchForTransferTarget(pos);
}

// An early pass: a man bought for a position short of its target, else as
// a late pass.
bool BuyOrCure(CClub& club, int pos) {
    if (club.CountPlayersInPosition(pos) < kPositionTarget[pos]) return club.SearchForTransferTarget(pos);
    return CureOrBuy(club, pos);
}

// A late pass of the repair: up to thirty draws of a club of the division,
// until one hands over a veteran of the position. A club that refused draws
// nothing and changes nothing, so while neither squad changes it would
// refuse again: it is asked no more.
bool AskForVeteran(CClub& receiver, int pos, std::vector<int>& refused) {
    CWorldData* world = GetWorldData();
    const CDivision* division = receiver.GetDivision();
    if (!division) return false;
    const int self = world->GetClubList().GetIndex(&receiver);
    for (int ask = 0; ask < 30; ++ask) {
        const int other = division->GetRandomNonHumanClub(self);
        CClub* club = other < 0 ? nullptr : world->GetClub(other);
        if (!club || std::find(refused.begin(), refused.end(), other) != refused.end()) continue;
        if (club->TransferOldPlayer(pos, receiver)) return true;
        refused.push_back(other);
    }
    return false;
}

}  // namespace

CPlayer* CClub::GetPlayer(int slot) const {
    const uint16_t id = squad_.at(static_cast<size_t>(slot));
    return id == kEmptySlot ? nullptr : GetWorldData()->GetPlayer(id);
}

CPlayer* CClub::GetRandomPlayer() const {
    int occupied[kSquadSlots];
    int n = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (squad_.at(static_cast<size_t>(s)) != kEmptySlot) occupied[n++] = s;
    if (n == 0) return nullptr;
    // Random(n) reaches n only on the generator's top value.
    return GetPlayer(occupied[std::min(Random(n), n - 1)]);
}

void CClub::CollectMatchingPlayers(int clubIndex, CExtDWordArray& players, CExtDWordArray& clubs,
                                   const CPlayerSearch& search, const CPlayerViewer& viewer) const {
    // Every club of a country is searched, with the walk that reads the
    // player list once.
    WalkSquad([&](uint16_t id, const CPlayer& p) {
        if (SearchesPosition(search, p) && p.MatchesSearch(search, viewer)) {
            players.Add(id);
            clubs.Add(static_cast<uint32_t>(clubIndex));
        }
        return true;
    });
}

void CClub::SearchCountryForTargets(const CCountry& country, const CPlayerSearch& search, CExtDWordArray& players,
                                    CExtDWordArray& clubs) const {
    CWorldData* world = GetWorldData();
    country.SearchClubsForPlayers(search, players, world->GetClubList().GetIndex(this), clubs);
    const CPlayerViewer viewer = CPlayerViewer::ComputerClub();
    // A released man costs nothing: a search for men out of contract takes
    // him as one for free transfers does.
    CPlayerSearch freeSearch = search;
    if (freeSearch.GetOption1() == kSearchFreeAgents) freeSearch.m_Option1 = kSearchFreeListed;
    for (const CPlayer* p : country.GetFreePlayers()) {
        if (!SearchesPosition(freeSearch, *p) || !p->MatchesSearch(freeSearch, viewer)) continue;
        players.Add(static_cast<uint32_t>(world->GetPlayerList().FindIndex(p)));
        clubs.Add(static_cast<uint32_t>(-1));
    }
}

bool CClub::SearchForTransferTarget(int position) {
    if (!CanSearchForTarget(*this)) return false;
    CWorldData* world = GetWorldData();
    CCountry* country = GetCountry();
    const CPopularity* row = GetPopularity();
    const CDivision* division = GetDivision();
    int kind = kSearchContracted;
    if (balance_ < 0.0) {
        const int n = Random(4) + 1;
        const double x = row->m_BaseValue / 2.0 - loan_;
        if (x >= 100.0) TakeLoan(x, n + Random(n));
        else kind = kSearchFreeListed;
    }
    const double limit = row->m_TransferFigure / 100.0 * country->GetWageFactor();
    if (limit > balance_ || Random(100) < 20) kind = kSearchFreeAgents;

    CPlayerSearch search;
    const auto minAge = static_cast<uint8_t>(Random(3) + 16);
    const auto maxAge = static_cast<uint8_t>(38 - Random(5));
    const int strength = std::clamp(GetDivisionStrengthIndex(), 0, 3);
    const auto minSkill = static_cast<uint8_t>(std::clamp<int>(row->GetAbilityBase(strength), 10, 99));
    const auto maxSkill = static_cast<uint8_t>(std::clamp<int>(row->m_LevelByte, minSkill, 99));
    search.Set(std::clamp(position, 0, 3), minAge, maxAge, minSkill, maxSkill, 0.0f,
               static_cast<float>(std::max(0.0, limit)), 0, kind, 1);

    const CCountry* where = country;
    if (Random(100) <= division->GetAbroadSearchPercent())
        if (const CCountry* abroad = world->GetRandomLeagueCountry()) where = abroad;
    CExtDWordArray players, clubs;
    SearchCountryForTargets(*where, search, players, clubs);

    bool done = false;
    while (players.GetSize() > 0) {
        const int n = players.GetSize();
        // The draw reaches the list's upper bound, its last man, only on the
        // generator's top value.
        const int i = n == 1 ? 0 : Random(n - 1);
        if (ApproachForPlayer(players.GetAt(i), static_cast<int>(clubs.GetAt(i))) && Random(20) != 1) done = true;
        players.RemoveAt(i);
        clubs.RemoveAt(i);
        if (Random(2) == 1 || GetSquadSize() >= kSquadSlots || done) break;
    }
    return true;
}

int CClub::GetLineToStrengthen() const {
    // Each line below the keeper's figure is weak and the last such wins,
    // as the board has always named it; a line already deep is passed over.
    bool weak = false;
    int line = -1;
    for (int p = 1; p < 4; ++p) {
        if (positionFigures_[size_t(p)] >= positionFigures_[0]) continue;
        weak = true;
        if (CountPlayersInPosition(p) < kLineDepth[p]) line = p;
    }
    if (!weak && CountPlayersInPosition(0) < kLineDepth[0]) line = 0;
    return line;
}

void CClub::StrengthenWeakestLine() {
    // The lines are counted only for a search that can run.
    if (!CanSearchForTarget(*this)) return;
    if (const int line = GetLineToStrengthen(); line >= 0) SearchForTransferTarget(line);
}

void CClub::RepairPositionShortfalls() {
    // Thirty passes at most, each for the first position, in order, still
    // short of its minimum when the pass begins.
    PositionCounts counts(*this);
    if (!counts.Recount()) return;
    int pos = 0;
    // The last buy or cure changed nothing, so drew nothing: until the squad
    // changes, or the passes' kind does, each later one would repeat it.
    bool idle = false;
    // The clubs that refused since the squad last changed. The position
    // moves on only after a change, so all of them refused this position.
    std::vector<int> refused;
    for (int pass = 1; pass <= kRepairPasses; ++pass) {
        if ((pos = counts.FirstShortFrom(pos)) == 4) return;
        if (pass == kFirstLatePass) idle = false;
        bool more = true;
        if (!idle && (pass < kFirstLatePass ? BuyOrCure(*this, pos) : CureOrBuy(*this, pos))) {
            refused.clear();
            more = counts.Recount();
        } else {
            idle = true;
        }
        // The pass asks for its position's veteran though the buy or the
        // cure before it may have met the need.
        if (pass >= kFirstVeteranPass && AskForVeteran(*this, pos, refused)) {
            refused.clear();
            idle = false;
            more = counts.Recount();
        }
        if (!more) return;
    }
}

bool CClub::TransferOldPlayer(int position, CClub& receiver) {
    // A receiving squad without room takes no one.
    if (&receiver == this || receiver.GetSquadSize() >= kSquadSlots) return false;
    for (int s = 19; s < kSquadSlots; ++s) {
        const CPlayer* seen = PlayerInSlot(s);
        if (!seen || seen->GetPosition() != position || seen->GetAge() <= 30 || !IsPlayerAvailable(*seen) ||
            seen->Person().GetWeeksAtClub() <= 6)
            continue;
        // He goes only if his club can spare him, as a bid for him would
        // find: otherwise the shortage moves to the giver, who asks the
        // next club of the division the next week, and on for ever.
        if (CountAvailableInPosition(position) <= GetMinPlayersInPosition(position)) return false;
        CPlayer* p = GetPlayer(s);
        CContractOffer offer;
        offer.m_WeeklyWage = p->Person().GetWeeklyWage();
        offer.m_Years = p->Person().GetContractYears();
        CompleteTransfer(squad_[size_t(s)], *p, 0.0, receiver, offer, false);
        return true;
    }
    return false;
}

void CClub::GiveOutOfContractPlayersContracts() {
    for (int s = 0; s < kSquadSlots; ++s) {
        CPlayer* p = GetPlayer(s);
        if (!p || p->Person().GetContractYears() != 0) continue;
        const int r = Random(99);
        p->Person().SetContractYears(static_cast<uint8_t>(r < 20 ? 1 : r < 50 ? 2 : r < 90 ? 3 : 4));
    }
}

void CClub::GetManagerFullName(std::string& out) const {
    const CManager* m = GetManagerObject();
    if (!m) platform::Trace("Manager's name asked of a club without a manager\n");
    out = m ? m->GetName() : std::string();
}

int CClub::GetManagerWeeksAtClub() const {
    const CManager* m = GetManagerObject();
    if (!m) platform::Trace("Manager's service asked of a club without a manager\n");
    return m ? m->Person().GetWeeksAtClub() : 0;
}

int CClub::GetGamesPlayed() const { return leagueRow_.GetPlayed(); }

int CClub::GetIncomeItemCount() const { return accounts_ ? accounts_->CountIncomeItems() : 0; }
int CClub::GetExpenditureItemCount() const { return accounts_ ? accounts_->CountExpenditureItems() : 0; }
uint32_t CClub::GetIncomeItemName(int i) const { return accounts_ ? accounts_->GetIncomeItemName(i) : 0; }
uint32_t CClub::GetExpenditureItemName(int i) const { return accounts_ ? accounts_->GetExpenditureItemName(i) : 0; }
void CClub::GetWeeklyIncome(double* out) const {
    if (accounts_ && out) accounts_->GetWeekIncome(out);
}
void CClub::GetWeeklyExpenditure(double* out) const {
    if (accounts_ && out) accounts_->GetWeekExpenditure(out);
}
void CClub::GetSeasonIncome(double* out) const {
    if (accounts_ && out) accounts_->GetSeasonIncome(out);
}
void CClub::GetSeasonExpenditure(double* out) const {
    if (accounts_ && out) accounts_->GetSeasonExpenditure(out);
}

namespace {

void FillAccountsStatement(const CClub& club, CListRows& list, bool season) {
    list.ResetContent();
    const CAccountsItemList* accounts = club.GetAccounts();
    if (!accounts) return;
    const CCountry* country = club.GetCountry();
    // Each item in whole units of the club's money, rounded as every other
    // page rounds money: a sale's income reads here as Club Transfers shows
    // it, where whole units of base money fell a unit short of it.
    auto toLocal = [&](double base) { return country ? std::round(country->ToLocalMoney(base)) : base; };
    auto money = [&](const std::string& cell) -> std::string {
        if (cell.empty() || !country) return cell;
        std::string out;
        country->FormatMoney(out, country->ToBaseMoney(std::stod(cell)));
        return out;
    };
    for (const auto& r : accounts->GetStatement(season, toLocal)) {
        const uint8_t style = r.fixed ? kFixedRow : 0;
        const int row = list.AddRow(r.name, style, 0, 0);
        list.SetItem(row, 1, money(r.income), style);
        list.SetItem(row, 2, money(r.expenditure), style);
        list.SetRowColour(row, r.colour);
    }
}

}  // namespace

void CClub::FillWeeklyAccounts(CListRows& list) const { FillAccountsStatement(*this, list, false); }
void CClub::FillSeasonAccounts(CListRows& list) const { FillAccountsStatement(*this, list, true); }

void CClub::MarketEmployeeRemoved(uint32_t index) {
    std::erase(approachedStaff_, index);
    for (uint32_t& i : approachedStaff_)
        if (i > index) --i;
}

int CClub::GetAllowedScouts() const {
    static constexpr struct {
        int from, scouts;
    } kScouts[] = {{90, 2}, {80, 3}, {60, 4}, {40, 5}, {20, 6}, {0, 7}};
    for (const auto& r : kScouts)
        if (popularity_ >= r.from) return r.scouts;
    return 7;
}

int CClub::ConfirmHireEmployee(uint8_t kind) {
    if (kind == CBasicEmployee::kScout) {
        const int allowed = std::min(GetAllowedScouts(), static_cast<int>(scouts_.size()));
        for (int i = 0; i < allowed; ++i)
            if (!scouts_[size_t(i)].IsAssigned()) return 1;
        ManagerBox(73, kBoxNotice);
        return 0;
    }
    if (kind > 4) {
        platform::TraceF("Unknown staff kind %d taken as a coach\n", int(kind));
        kind = 0;
    }
    const CEmployee* present = staff_.FindKind(kind);
    if (!present) return 1;
    // The question names what his replacement's signing will pay him: the
    // capped cost of his contract.
    const double compensation = present->Person().GetContractCost(true, GetWorldData()->GetWeek());
    static constexpr unsigned kTexts[5] = {1153, 1154, 0, 1155, 1156};
    const std::string text =
        platform::FormatMessageId(kTexts[kind], {present->GetName(), FormatMoney(compensation)});
    return ManagerBox(text, kBoxYesNo) == kAnswerYes ? 1 : 0;
}

bool CClub::AcceptsLevel(uint8_t level) const {
    const CPopularityList& table = GetWorldData()->GetPopularityList();
    const int low = table.GetStaffLevelMinimum(popularity_);
    const int high = table.GetStaffLevelMaximum(popularity_);
    if (level < low) return false;
    if (level > high && Random(100) > 20) return false;
    if (level <= low || level >= high) return true;
    return Random(100) < 86;
}
