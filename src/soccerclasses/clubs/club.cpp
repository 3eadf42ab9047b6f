/*
 * Implements a club's state and the rules that change it: reading a club from the clubs file, its
 * squad slots, funds requests and loans, match receipts, weekly accounts and friendly fixtures.
 * Accounts, form, friendlies, series and league positions exist only while the club's country is
 * followed. ActivateCountry builds them and DeactivateCountry frees them. Book, PayBuildingCost
 * and the weekly accounts do nothing without them. Save and Load write and read one record in the
 * same field order, and they include the followed-country block only when that test gives the same
 * answer at both ends. Squad changes mark players as known to a human manager and keep his
 * selection and familiarity in step.
 */
#include "soccerclasses/clubs/club.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clubfile.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using namespace clubfile;

namespace {

// Tactics are drawn from this table in ReadFromFile with Random(10); the repeated entries make 0
// and 1 the likeliest picks.
constexpr uint8_t kTacticDraw[11] = {0, 1, 0, 1, 0, 7, 1, 1, 9, 3, 3};
constexpr int kLeaguePositions = 46;
constexpr int kSeriesLength = 23;
constexpr int kFriendlySlots = 4;
// An entry of leaguePositions_ holding this value has no position recorded.
constexpr uint8_t kNoLeaguePosition = 255;
// Most players the club may hold in positions 0 to 3, indexed by position; CanSignPlayer refuses a
// signing beyond them.
constexpr int kPositionLimit[4] = {6, 10, 10, 10};
// The weekly rate that compounds to 20 per cent over 52 weeks.
constexpr double kWeeklyLoanRate = 0.003512338;

// x is cut toward zero before the draw, so a spread of 7.9 draws as Random(7).
int TruncRandom(double x) { return Random(static_cast<int>(x)); }

}  // namespace

CClub::CClub() {
    // ResetClub runs first because it zeroes the finances, squad and receipts that the defaults
    // below leave untouched.
    ResetClub();
    ticketPrice_ = 10.0;
    instructions_ = {5, 5, 0, 0, 0};
    // -1 means no manager, so GetManagerObject returns nullptr until one is read or assigned.
    manager_ = -1;
    // Save and Load both use training_ directly, so it is created here and again in ReadFromFile.
    training_ = std::make_unique<CSoccerSquadTraining>();
    youthTrainingLoad_ = 10;
    // A blank club offers the terms its standing gives; a club read from
    // the file takes its manager's own terms instead.
    if (CWorldData* w = GetWorldData(); w && w->GetPopularityList().GetSize() > 0) RenewManagerTerms();
}

CClub::~CClub() = default;

// Clears squad, finances, discipline, gates and receipts; name, stadium, division, kits and the
// followed-country arrays stay as they are.
void CClub::ResetClub() {
    leagueRow_.Reset(0);
    squad_.assign(kSquadSlots, kEmptySlot);
    designated_ = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    lastGrantedRequest_ = -2;
    lastRequest_ = 254;
    weekOpeningBalance_ = weekNet_ = 0.0;
    loan_ = weeklyRepayment_ = 0.0;
    loanWeeks_ = 0;
    lowestGate_ = totalGate_ = homeGames_ = lastHomeCrowd_ = 0;
    disciplinePoints_ = bookings_ = sendingsOff_ = seasonGames_ = 0;
    loansOutSeason_ = 0;
    playersOutside_ = loansOutNow_ = 0;
    positionFigures_ = {};
    receipt1_.Clear();
    receipt2_.Clear();
}

// Returns an empty string on success and a short reason otherwise. The world data is used
// directly, so its popularity, division, stadium, country and manager lists must be loaded first.
std::string CClub::ReadFromFile(FILE* f, int32_t index) {
    CWorldData* world = GetWorldData();
    ResetClub();
    name_ = GetText(f);
    secondName_ = GetText(f);
    stadium_ = GetI32(f);
    popularity_ = GetU8(f);
    secondPopularity_ = GetU8(f);
    areaCode_ = GetI32(f);
    division_ = GetI32(f);
    yearFounded_ = GetI16(f);
    // The whole fixed header is read before any check, and the damage flag is tested once after
    // it.
    if (GameFileDamaged()) return "damaged";
    if (name_.empty()) return "no name";
    // These index checks come before IsCountryActive and GetPopularity below, which look up the
    // same lists.
    if (popularity_ >= world->GetPopularityList().GetSize() || secondPopularity_ >= world->GetPopularityList().GetSize())
        return "popularity outside the table";
    if (!world->GetDivision(division_)) return "division outside the list";
    if (!world->GetStadiumList().GetAt(stadium_)) return "stadium outside the list";
    if (!world->GetCountry(world->GetDivision(division_)->GetCountry())) return "division of no country";

    // Accounts and season arrays are built only when the division's country is followed.
    if (IsCountryActive()) ActivateCountry();
    training_ = std::make_unique<CSoccerSquadTraining>();
    youthTrainingLoad_ = 10;

    // The manager flag carries the manager's age; every club has one.
    const uint8_t managerFlag = GetU8(f);
    if (managerFlag == 0) return "no manager";
    // A valid flag therefore lies from 1 to 64.
    if (managerFlag >= 65) return "manager flag of 65 or more";
    const CCountry* home = GetCountry();
    // The manager list supplies the manager's index from the club index, the flag, the popularity
    // entry and the country's wage factor.
    manager_ = world->GetManagerList().ReadFromClubsFile(f, index, managerFlag, GetPopularity(),
                                                         home ? home->GetWageFactor() : 100);
    managerYears_ = 0;
    managerBonus_ = 0;
    // The offered wage must be positive for the manager to join: it is his own.
    managerWage_ = GetManagerObject()->Person().GetWeeklyWage() * 52.0;

    instructions_ = {5, 5, 0, 0, 5};
    tactic_ = kTacticDraw[Random(10)];
    // The drawn tactic also becomes the human manager's current one when the club has a human
    // manager.
    if (CHumanManager* h = GetHumanManager()) h->SetCurrentTactic(tactic_);
    const CCountry* country = GetCountry();
    // The opening balance is the popularity entry's value at the country's wage factor, and the
    // manager's rating becomes the share of it free for transfers.
    balance_ = GetPopularity()->GetValue(country->GetWageFactor());
    budgetPercentage_ = GetManagerObject()->GetRating();
    reputation_ = popularity_;
    // Ticket price is the entry's base plus a truncated random part of its spread.
    ticketPrice_ = GetPopularity()->m_TicketPriceBase + TruncRandom(GetPopularity()->m_TicketPriceSpread);
    squad_.assign(kSquadSlots, kEmptySlot);
    homeKit_.Load(f);
    awayKit_.Load(f);
    // The kits are the last fields read, so a damage flag raised anywhere after the header check
    // is caught here.
    return GameFileDamaged() ? "damaged" : "";
}

void CClub::CreateAccounts() {
    accounts_ = std::make_unique<CAccountsItemList>();
    // By the enum these are television, transfer income, gate receipts, merchandising, sponsorship
    // and bank interest; the other 11 categories stay expenditure.
    for (int c : {0, 2, 5, 9, 10, 16}) accounts_->GetItem(c).income = 1;
}

void CClub::ActivateCountry() {
    CreateAccounts();
    form_ = std::make_unique<CCurrentForm>();
    friendlyOpponents_.assign(kFriendlySlots, kEmptySlot);
    friendlyVenues_.assign(kFriendlySlots, 0);
    series1_.assign(kSeriesLength, 0);
    series2_.assign(kSeriesLength, 0);
    leaguePositions_.assign(kLeaguePositions, kNoLeaguePosition);
}

// Afterwards Book and PayBuildingCost do nothing, and the friendly getters return their empty
// defaults.
void CClub::DeactivateCountry() {
    accounts_.reset();
    form_.reset();
    friendlyOpponents_.clear();
    friendlyVenues_.clear();
    series1_.clear();
    series2_.clear();
    leaguePositions_.clear();
}

// A club whose country is not followed is skipped, so this never creates the arrays.
void CClub::ClearSeasonArrays() {
    if (!IsCountryActive()) return;
    series1_.assign(kSeriesLength, 0);
    series2_.assign(kSeriesLength, 0);
    leaguePositions_.assign(kLeaguePositions, kNoLeaguePosition);
}

// The field order here is the file format: Load reads the same sequence, so a field added to one
// must go at the same place in the other.
void CClub::Save(FILE* f) const {
    PutText(f, name_);
    PutText(f, secondName_);
    PutI32(f, stadium_);
    youths_.Save(f);
    staff_.Save(f);
    records_.Save(f);
    leagueRow_.Save(f);
    transfers1_.Save(f);
    transfers2_.Save(f);
    trophies_.Save(f);
    // Load makes the same test from the division the club has before reading, and it flags a
    // mismatch once the stored division is read.
    if (IsCountryActive()) {
        accounts_->Save(f);
        form_->Save(f);
        PutDWords(f, friendlyOpponents_);
        PutBytes(f, friendlyVenues_);
        PutDWords(f, approachedStaff_);
        PutDWords(f, offerTargets_);
        PutDWords(f, loanDeals_);
        for (const CScout& s : scouts_) s.Save(f);
    }
    PutU8(f, tactic_);
    PutI32(f, manager_);
    PutI32(f, areaCode_);
    PutU8(f, popularity_);
    PutU8(f, reputation_);
    PutI32(f, disciplinePoints_);
    PutI32(f, bookings_);
    PutI32(f, sendingsOff_);
    // Instructions go out as 0, 2, 3, 4, 1, and Load reads with the same permutation, so each
    // value returns to its own index.
    for (int i : {0, 2, 3, 4, 1}) PutU8(f, instructions_[static_cast<size_t>(i)]);
    for (int32_t d : designated_) PutI32(f, d);
    receipt1_.Save(f);
    receipt2_.Save(f);
    PutI32(f, totalGate_);
    PutI32(f, homeGames_);
    PutI32(f, lastHomeCrowd_);
    PutF64(f, loan_);
    PutF64(f, weeklyRepayment_);
    PutI32(f, loanWeeks_);
    PutF64(f, ticketPrice_);
    PutF64(f, balance_);
    PutF64(f, budgetPercentage_);
    PutI8(f, lastGrantedRequest_);
    PutU8(f, lastRequest_);
    PutF64(f, weekOpeningBalance_);
    PutF64(f, weekNet_);
    PutI32(f, division_);
    PutI16(f, yearFounded_);
    PutI32(f, lowestGate_);
    PutWords(f, squad_);
    homeKit_.Save(f);
    awayKit_.Save(f);
    PutBytes(f, leaguePositions_);
    PutDWords(f, series1_);
    PutDWords(f, series2_);
    for (uint8_t b : positionFigures_) PutU8(f, b);
    PutF64(f, managerWage_);
    PutI32(f, managerYears_);
    PutI32(f, managerBonus_);
    PutI32(f, loansOutSeason_);
    PutU8(f, playersOutside_);
    PutU8(f, loansOutNow_);
    training_->Save(f);
    PutU8(f, youthTrainingLoad_);
}

void CClub::Load(FILE* f) {
    name_ = GetText(f);
    secondName_ = GetText(f);
    stadium_ = GetI32(f);
    youths_.Load(f);
    staff_.Load(f);
    records_.Load(f);
    leagueRow_.Load(f);
    transfers1_.Load(f);
    transfers2_.Load(f);
    // The lines read name players the world's index has not seen.
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropNamedPlayerIndex();
    trophies_.Load(f);
    // The accounts' block comes before the division in the record: whether it
    // is there is decided from the division this place has in the fresh
    // world (a place keeps its division for good, clubs move between
    // places), and the division read must be of a country followed alike,
    // as the save decides from it.
    const bool followed = IsCountryActive();
    if (followed) {
        // A club built while its country was unfollowed has no blocks yet, so they are created
        // before anything is read into them.
        if (!accounts_) CreateAccounts();
        if (!form_) form_ = std::make_unique<CCurrentForm>();
        accounts_->Load(f);
        form_->Load(f);
        friendlyOpponents_ = GetDWords(f);
        friendlyVenues_ = GetBytes(f);
        approachedStaff_ = GetDWords(f);
        offerTargets_ = GetDWords(f);
        loanDeals_ = GetDWords(f);
        for (CScout& s : scouts_) s.Load(f);
    }
    tactic_ = GetU8(f);
    manager_ = GetI32(f);
    areaCode_ = GetI32(f);
    popularity_ = GetU8(f);
    reputation_ = GetU8(f);
    disciplinePoints_ = GetI32(f);
    bookings_ = GetI32(f);
    sendingsOff_ = GetI32(f);
    for (int i : {0, 2, 3, 4, 1}) instructions_[static_cast<size_t>(i)] = GetU8(f);
    for (int32_t& d : designated_) d = GetI32(f);
    // The bids, loans and designated men read name players the world's index has not seen.
    if (CWorldData* w = GetWorldData()) w->GetClubList().DropLinkedPlayerIndex();
    receipt1_.Load(f);
    receipt2_.Load(f);
    totalGate_ = GetI32(f);
    homeGames_ = GetI32(f);
    lastHomeCrowd_ = GetI32(f);
    loan_ = GetF64(f);
    weeklyRepayment_ = GetF64(f);
    loanWeeks_ = GetI32(f);
    ticketPrice_ = GetF64(f);
    balance_ = GetF64(f);
    budgetPercentage_ = GetF64(f);
    lastGrantedRequest_ = GetI8(f);
    lastRequest_ = GetU8(f);
    weekOpeningBalance_ = GetF64(f);
    weekNet_ = GetF64(f);
    division_ = GetI32(f);
    // The stored division comes only after the optional block, so the earlier decision can be
    // checked no sooner than here.
    if (IsCountryActive() != followed) MarkGameFileDamaged("a club's division of a country followed otherwise");
    yearFounded_ = GetI16(f);
    lowestGate_ = GetI32(f);
    squad_ = GetWords(f);
    // A wrong slot count marks the file damaged and leaves an empty squad of the right size,
    // because the slot code indexes exactly kSquadSlots entries.
    if (squad_.size() != kSquadSlots) {
        MarkGameFileDamaged("squad of other than 30 slots");
        squad_.assign(kSquadSlots, kEmptySlot);
    }
    homeKit_.Load(f);
    awayKit_.Load(f);
    leaguePositions_ = GetBytes(f);
    series1_ = GetDWords(f);
    series2_ = GetDWords(f);
    for (uint8_t& b : positionFigures_) b = GetU8(f);
    managerWage_ = GetF64(f);
    managerYears_ = GetI32(f);
    managerBonus_ = GetI32(f);
    loansOutSeason_ = GetI32(f);
    playersOutside_ = GetU8(f);
    loansOutNow_ = GetU8(f);
    training_->Load(f);
    youthTrainingLoad_ = GetU8(f);
}

// Gives nullptr when the world has no division at division_, which ReadFromFile's check relies on;
// the country getters below pass that through.
CDivision* CClub::GetDivision() const { return GetWorldData()->GetDivision(division_); }

CCountry* CClub::GetCountry() const {
    const CDivision* d = GetDivision();
    return d ? GetWorldData()->GetCountry(d->GetCountry()) : nullptr;
}

int CClub::GetCountryIndex() const {
    const CDivision* d = GetDivision();
    return d ? d->GetCountry() : -1;
}

// False when the division or its country cannot be found, so a club with a bad division never
// counts as followed.
bool CClub::IsCountryActive() const {
    const CCountry* c = GetCountry();
    return c && c->IsFollowed();
}

const CPopularity* CClub::GetPopularity() const { return GetWorldData()->GetPopularityList().GetAt(popularity_); }
CStadium* CClub::GetStadium() const { return GetWorldData()->GetStadiumList().GetAt(stadium_); }

std::string CClub::GetStadiumName() const {
    const CStadium* s = GetStadium();
    return s ? s->name : std::string();
}

int32_t CClub::GetStadiumCapacity() const {
    const CStadium* s = GetStadium();
    return s ? s->GetCapacity() : 0;
}

CManager* CClub::GetManagerObject() const {
    return manager_ >= 0 ? GetWorldData()->GetManagerList().GetAt(manager_) : nullptr;
}

const CPerson* CClub::ManagerFace() const {
    const CManager* m = GetManagerObject();
    return m ? &m->Person() : nullptr;
}

bool CClub::IsHumanManaged() const {
    const CManager* m = GetManagerObject();
    return m && m->IsHuman();
}

// A year of 0 shows string 19999 instead of a number.
std::string CClub::GetFoundedYearText() const {
    return yearFounded_ == 0 ? platform::LoadString(19999) : platform::StrPrintf("%d", yearFounded_);
}

// Budget percentage of the balance, never below zero: 25 per cent of 2,000,000 gives 500,000, and
// any negative balance gives 0.
double CClub::GetTransferBudget() const { return std::max(0.0, balance_ * budgetPercentage_ / 100.0); }

// Bookings are dropped when the accounts do not exist, which is when the country is not followed.
void CClub::Book(int category, double amount) {
    if (accounts_) accounts_->AddToItem(category, amount);
}

// Returns a status or string id. If the request fits within the balance, a random draw sets the
// new budget share. If not, the shortfall becomes a loan when the popularity entry's base value
// less the current loan covers it and a second draw allows it.
uint32_t CClub::RequestFunds(double amount, int years) {
    if (balance_ < 0.0) return 100;
    const CCountry* country = GetCountry();
    const double request = country ? country->ToBaseMoney(amount) : amount;
    const double budget = budgetPercentage_ / 100.0 * balance_;
    const double wanted = budget + request;
    // Example: a balance of 1,000,000 at 20 per cent asking for 300,000 gives a budget of 200,000,
    // wanted 500,000 and a share of 50. A draw of 60 sets the percentage to 50, a draw of 30 sets
    // it to 30, and a draw of 10 leaves it at 20.
    if (wanted < balance_) {
        const double share = wanted / balance_ * 100.0;
        const uint8_t r = static_cast<uint8_t>(Random(95));
        if (r >= share) {
            budgetPercentage_ = share;
            return 32924;
        }
        if (r > budgetPercentage_) {
            budgetPercentage_ = r;
            return 32925;
        }
        return 32926;
    }
    // A zero percentage could never cover anything: ask for the whole wish.
    const double needed = budgetPercentage_ > 0.0 ? wanted / budgetPercentage_ * 100.0 - balance_ : wanted;
    const double room = GetPopularity()->m_BaseValue - loan_;
    if (needed > room) return 32914;
    static constexpr int kChance[11] = {60, 55, 50, 45, 40, 35, 30, 20, 10, 5, 0};
    // The loan's share of the room in tens of per cent picks the chance: needing 30 per cent of
    // the room gives decile 3 and a chance of 45, and needing all of it gives 0.
    const int decile = std::clamp(static_cast<int>(needed / room * 100.0) / 10, 0, 10);
    if (Random(100) > kChance[decile]) return 32915;
    TakeLoan(needed, years);
    return 101;
}

// Adds to any loan already held and recomputes the weekly repayment over the whole loan at a rate
// of 20 with 52 payments a year. The term restarts at years times 52 weeks.
void CClub::TakeLoan(double amount, int years) {
    loan_ += amount;
    weeklyRepayment_ = CalcLoanRepayment(20.0, loan_, years, 52.0);
    balance_ += amount;
    loanWeeks_ = years * 52;
}

// For an unfollowed country nothing is charged or booked and 0 is returned; otherwise the amount
// paid is returned.
double CClub::PayBuildingCost(double amount) {
    if (!IsCountryActive()) return 0.0;
    Book(kBuildingWork, amount);
    balance_ -= amount;
    return amount;
}

void CClub::SetReceipt(CMatchReceipt& r, bool home, int32_t crowd, int16_t kind, uint8_t homeGoals,
                       uint8_t awayGoals, double price, uint8_t b) {
    if (!r.Fill(home, crowd, kind, homeGoals, awayGoals, price, b)) {
        platform::Trace("Match receipt refused: no crowd or negative takings\n");
        return;
    }
    // Only a home receipt that Fill accepted, of a kind other than 4 or 7, updates the last home
    // crowd.
    if (home && kind != 4 && kind != 7) lastHomeCrowd_ = crowd;
}

void CClub::SetHomeReceipt1(int32_t c, int16_t k, uint8_t h, uint8_t a, double p, uint8_t b) { SetReceipt(receipt1_, true, c, k, h, a, p, b); }
void CClub::SetAwayReceipt1(int32_t c, int16_t k, uint8_t h, uint8_t a, double p, uint8_t b) { SetReceipt(receipt1_, false, c, k, h, a, p, b); }
void CClub::SetHomeReceipt2(int32_t c, int16_t k, uint8_t h, uint8_t a, double p, uint8_t b) { SetReceipt(receipt2_, true, c, k, h, a, p, b); }
void CClub::SetAwayReceipt2(int32_t c, int16_t k, uint8_t h, uint8_t a, double p, uint8_t b) { SetReceipt(receipt2_, false, c, k, h, a, p, b); }

void CClub::ClearReceipts() {
    receipt1_.Clear();
    receipt2_.Clear();
}

// Runs only for human-managed clubs in followed countries. Each figure is booked to its category
// and summed into the week's net. The net moves the balance once, and the receipts are cleared at
// the end, so each counts for one week only.
void CClub::ProcessWeeklyAccounts() {
    if (!IsHumanManaged()) return;
    if (!IsCountryActive() || !accounts_) {
        platform::Trace("Weekly accounts asked of a club that is not followed\n");
        return;
    }
    CWorldData* world = GetWorldData();
    const CPopularity& p = *GetPopularity();
    const double s = GetCountry()->GetWageFactor();

    world->SetAccountsDate(world->GetDayMonthYearText());
    // Holds the balance before this week's net is added.
    weekOpeningBalance_ = balance_;
    double net = 0.0;

    double security = 0.0;
    for (const CMatchReceipt* r : {&receipt1_, &receipt2_})
        if (r->side == CMatchReceipt::kHome)
            security += (r->crowd + Random(std::max(r->crowd / 10, 1))) * 0.7;
    Book(kSecurityCharges, security);
    net -= security;

    // Television and sponsorship are a base plus a random spread, each divided by 100 and scaled
    // by the country's wage factor s.
    const double television = p.m_TelevisionBase / 100.0 * s + TruncRandom(p.m_TelevisionSpread / 100.0 * s);
    Book(kTelevisionIncome, television);
    net += television;
    // Merchandising grows in line with reputation, so a reputation of 50 brings half of what 100
    // brings.
    const double merchandising = p.m_MerchandisingRate / 100.0 * s / 100.0 * reputation_;
    Book(kMerchandisingIncome, merchandising);
    net += merchandising;
    const double sponsorship = p.m_SponsorshipBase / 100.0 * s + TruncRandom(p.m_SponsorshipSpread / 100.0 * s);
    Book(kSponsorship, sponsorship);
    net += sponsorship;

    double costs = 0.0;
    // The wage factor is cut to a whole byte for GetBudget, so 150.7 is passed as 150.
    const double general = p.GetBudget(static_cast<uint8_t>(s));
    Book(kGeneralWages, general);
    costs += general;
    if (const CManager* m = GetManagerObject()) {
        Book(kManagerWages, m->Person().GetWeeklyWage());
        costs += m->Person().GetWeeklyWage();
    }
    double playerWages = 0.0;
    for (uint16_t id : squad_)
        if (const CPlayer* pl = world->GetPlayerList().GetAt(id == kEmptySlot ? -1 : id)) playerWages += pl->Person().GetWeeklyWage();
    Book(kPlayerWages, playerWages);
    costs += playerWages;
    const double staffWages = staff_.GetWageTotal();
    Book(kEmployeeWages, staffWages);
    costs += staffWages;
    // The youth squad's week of training comes before its wages are paid.
    if (youths_.GetSize() > 0) youths_.TrainAll(*this);
    // Each youth costs 125 times the entry's youth wage a week: 8 youths at a youth wage of 2 cost
    // 2,000.
    const double youthWages = youths_.GetSize() * 125 * p.m_YouthWage;
    Book(kYouthSquadWages, youthWages);
    costs += youthWages;

    // Gate receipts enter the net here but are booked to kGateReceipts only at the end.
    net += receipt1_.receipts + receipt2_.receipts - costs;

    const double running = (TruncRandom(p.m_RunningCostSpread) + p.m_RunningCostBase) / 100.0 * s;
    Book(kRunningCosts, running);
    net -= running;
    // When Random(40) draws below 8, the net gains twice the running cost plus a random part, and
    // this gain is booked to no category.
    if (Random(40) < 8) net += 2 * running + TruncRandom(running);

    // The week's interest is added before repaying, and a repayment never exceeds what is owed: a
    // loan of 100,000 grows to about 100,351.23 before the repayment comes off.
    if (loan_ > 0.0) {
        --loanWeeks_;
        loan_ += loan_ * kWeeklyLoanRate;
        const double repayment = std::min(loan_, weeklyRepayment_);
        Book(kLoanRepayments, repayment);
        net -= repayment;
        loan_ -= repayment;
    } else {
        // With no loan left, the repayment and the remaining weeks are cleared.
        weeklyRepayment_ = 0.0;
        loanWeeks_ = 0;
    }

    // Interest is 0.1 per cent of the balance before this week's net, so a negative balance books
    // negative interest.
    const double interest = balance_ * 0.1 / 100.0;
    Book(kBankInterest, interest);
    net += interest;
    balance_ += net;
    weekNet_ = net;

    Book(kGateReceipts, receipt1_.receipts + receipt2_.receipts);
    // The receipts are cleared only after they have been used in the net, in security and in the
    // gate booking, so next week starts from zero.
    ClearReceipts();
}

void CClub::SetPlayerId(int slot, uint16_t player) {
    assert(slot >= 0 && slot < kSquadSlots);
    // at() throws for a slot outside the squad in builds without asserts.
    squad_.at(static_cast<size_t>(slot)) = player;
    MarkKnownToHuman(player);
}

// A human manager knows every man who stands in his squad.
void CClub::MarkKnownToHuman(uint16_t player) const {
    // Empty slots, unknown players and non-human clubs are skipped; the human's user index becomes
    // the player's known-by mark.
    if (player == kEmptySlot || !IsHumanManaged()) return;
    CPlayer* p = GetWorldData()->GetPlayer(player);
    const int user = p ? GetHumanManagerIndex() : -1;
    if (user >= 0) p->Football().SetKnownBy(static_cast<uint8_t>(user));
}

bool CClub::AddPlayerToSquad(uint16_t player) {
    // Squad size also counts players out on loan, so a full count refuses even when slots are
    // empty; a player already in the squad is refused too.
    if (GetSquadSize() >= kSquadSlots || FindSlotOfPlayer(player) >= 0) {
        platform::Trace("Squad has no room for the player, or he already stands in it\n");
        return false;
    }
    for (auto& s : squad_)
        if (s == kEmptySlot) {
            s = player;
            MarkKnownToHuman(player);
            // A new face: the side's formations are less well drilled.
            DecayHumanFamiliarity();
            return true;
        }
    return false;
}

void CClub::SwapSquadSlots(int a, int b) {
    std::swap(squad_.at(static_cast<size_t>(a)), squad_.at(static_cast<size_t>(b)));
    MarkKnownToHuman(squad_[size_t(a)]);
    MarkKnownToHuman(squad_[size_t(b)]);
}

// For a computer-run club losing one of slots 0 to 10, the first reserve from slot 11 on with the
// same position fills that slot, and the gap moves to his old slot. Everything after the gap then
// moves up one and the last slot empties. Losing a defender from slot 3, with a reserve defender
// in slot 14, puts that reserve in slot 3 and shifts slots 15 onward down to 14.
void CClub::RemoveFromSquad(int slot) {
    assert(slot >= 0 && slot < kSquadSlots);
    if (slot < 0 || slot >= kSquadSlots) return;
    int gap = slot;
    if (!IsHumanManaged() && slot < 11) {
        const CPlayerList& players = GetWorldData()->GetPlayerList();
        const CPlayer* leaving = players.GetAt(squad_[size_t(slot)] == kEmptySlot ? -1 : squad_[size_t(slot)]);
        for (int k = 11; leaving && k < kSquadSlots; ++k) {
            const CPlayer* p = players.GetAt(squad_[size_t(k)] == kEmptySlot ? -1 : squad_[size_t(k)]);
            if (p && p->GetPosition() == leaving->GetPosition()) {
                squad_[size_t(slot)] = squad_[size_t(k)];
                gap = k;
                break;
            }
        }
    }
    for (int k = gap; k < kSquadSlots - 1; ++k) squad_[size_t(k)] = squad_[size_t(k + 1)];
    squad_[kSquadSlots - 1] = kEmptySlot;
    // For a human manager, the shifted players are marked known and his selection shifts with the
    // gap.
    if (IsHumanManaged()) {
        for (int k = gap; k < kSquadSlots - 1; ++k) MarkKnownToHuman(squad_[size_t(k)]);
        ShiftHumanSelection(gap);
    }
}

// The first match wins, and -1 means the player is not in the squad.
int CClub::FindSlotOfPlayer(uint16_t player) const {
    for (int i = 0; i < kSquadSlots; ++i)
        if (squad_[size_t(i)] == player) return i;
    return -1;
}

int CClub::CountFilledSlots() const {
    // A sum, not a search: the compiler makes it a few vector steps, and
    // over the squad's fixed length no loop at all.
    int n = 0;
    if (squad_.size() == size_t(kSquadSlots)) {
        const uint16_t* ids = squad_.data();
        for (int s = 0; s < kSquadSlots; ++s) n += ids[s] != kEmptySlot;
        return n;
    }
    for (const uint16_t id : squad_) n += id != kEmptySlot;
    return n;
}

// Filled slots plus players out on loan: 24 in the squad with 1 lent out counts as 25.
uint32_t CClub::GetSquadSize() const { return static_cast<uint32_t>(CountFilledSlots() + playersOutside_); }

int CClub::CountPlayersInPosition(int position) const {
    return CountSquad([position](const CPlayer& p) { return p.GetPosition() == position; });
}

// Returns 600 when the squad is full, 32862 when position 0 to 3 already holds its limit, and 0
// when signing is allowed; other positions are checked only for room.
int32_t CClub::CanSignPlayer(int position) const {
    if (GetSquadSize() >= kSquadSlots) return 600;
    if (position >= 0 && position < 4 && CountPlayersInPosition(position) >= kPositionLimit[position]) return 32862;
    return 0;
}

// With show set, a refusal is shown in a manager box and -1 replaces its id; a null player is
// checked only for room.
int32_t CClub::CanSignPlayer(const CPlayer* player, bool show) const {
    const int32_t refusal = CanSignPlayer(player ? player->GetPosition() : -1);
    if (refusal == 0 || !show) return refusal;
    ManagerBox(static_cast<unsigned>(refusal), kBoxNotice);
    return -1;
}

// A player not in the squad changes nothing. Otherwise playersOutside_ rises before the removal,
// so GetSquadSize stays the same: 25 in slots becomes 24 plus 1 outside.
void CClub::LoanOutPlayer(uint16_t player) {
    const int slot = FindSlotOfPlayer(player);
    if (slot < 0) return;
    ++playersOutside_;
    RemoveFromSquad(slot);
    DecayHumanFamiliarity();
}

void CClub::LoanInPlayer(uint16_t player) {
    ++loansOutSeason_;
    ++loansOutNow_;
    AddPlayerToSquad(player);
}

// A slot outside the array reads as kEmptySlot, and every slot does while the country is
// unfollowed and the array is empty.
uint32_t CClub::GetFriendlyOpponent(int slot) const {
    return slot >= 0 && slot < int(friendlyOpponents_.size()) ? friendlyOpponents_[size_t(slot)] : kEmptySlot;
}

// Exchanges the two club numbers wherever they appear: with a = 3 and b = 7, [3, 7, 9] becomes [7,
// 3, 9].
void CClub::SwapFriendlyOpponents(int a, int b) {
    for (uint32_t& o : friendlyOpponents_) {
        if (o == static_cast<uint32_t>(a)) o = static_cast<uint32_t>(b);
        else if (o == static_cast<uint32_t>(b)) o = static_cast<uint32_t>(a);
    }
}

uint8_t CClub::GetFriendlyVenue(int slot) const {
    return slot >= 0 && slot < int(friendlyVenues_.size()) ? friendlyVenues_[size_t(slot)] : 0;
}

// An out-of-range slot is ignored; friendlyVenues_ is indexed with the same slot, so both arrays
// keep one length.
void CClub::SetFriendly(int slot, uint32_t opponent, uint8_t venue) {
    if (slot < 0 || slot >= int(friendlyOpponents_.size())) return;
    friendlyOpponents_[size_t(slot)] = opponent;
    friendlyVenues_[size_t(slot)] = venue;
}

// Counts the slots holding kEmptySlot; with the arrays cleared it returns 0.
int CClub::CountFreeFriendlySlots() const {
    return static_cast<int>(std::count(friendlyOpponents_.begin(), friendlyOpponents_.end(), uint32_t{kEmptySlot}));
}
