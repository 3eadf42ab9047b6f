// Staff on the club side, the first staff of a new game, and the squad
// counts the rest of the game asks for.
#include <algorithm>
#include <cassert>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/peopledeletion.h"
#include "soccerclasses/people/personidentity.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

int CClub::HireNewEmployee(uint8_t kind) {
    const CCountry* country = GetCountry();
    // A new employee needs both the club's country and its popularity row; without either, or with
    // the staff list full, nothing is made and -1 comes back.
    const CPopularity* row = GetPopularity();
    if (!country || !row || staff_.GetSize() >= CEmployeeList::kMaxEmployees) return -1;
    return TakeOnEmployee(std::make_unique<CEmployee>(kind, *country, *row));
}

int CClub::AddEmployee(const CAvailableEmployee& entry) {
    if (staff_.GetSize() >= CEmployeeList::kMaxEmployees) return -1;
    // Only the CBasicEmployee part of the available entry is copied into the new employee.
    return TakeOnEmployee(std::make_unique<CEmployee>(static_cast<const CBasicEmployee&>(entry)));
}

// A new scout takes the first free scout slot.
int CClub::TakeOnEmployee(std::unique_ptr<CEmployee> employee) {
    // The job kind is read before the move, since the pointer is empty once it has been handed to
    // the staff list.
    const uint8_t kind = employee->m_JobKind;
    const int index = staff_.Add(std::move(employee));
    // A failed add (negative index) links no scout. When every scout slot is already assigned, the
    // new scout is still on the staff but has no scout slot.
    if (index >= 0 && kind == CBasicEmployee::kScout) {
        const int self = GetWorldData()->GetClubList().GetIndex(this);
        for (CScout& s : scouts_)
            if (!s.IsAssigned()) {
                s.Init(index, self);
                break;
            }
    }
    return index;
}

void CClub::DismissEmployee(int index, double compensation) {
    if (index < 0 || index >= staff_.GetSize()) return;
    // Removal shifts every later employee down one index, so the scouts' employee indexes are
    // brought into line below.
    staff_.RemoveAt(index);
    ForgetListPlaces(kPersonListStaff, *this);
    for (CScout& s : scouts_) {
        // A scout of the removed man is unlinked with -1. One pointing past him moves down:
        // removing index 2 turns a scout's 4 into 3.
        if (s.GetEmployee() == index) s.SetEmployee(-1);
        else if (s.GetEmployee() > index) s.SetEmployee(s.GetEmployee() - 1);
    }
    // The compensation is taken from the balance and booked as general expenditure, so the
    // accounts match the balance.
    balance_ -= compensation;
    Book(kGeneralExpenditure, compensation);
}

void CClub::ReleasePlayer(uint16_t player, double compensation) {
    CWorldData* world = GetWorldData();
    CPlayer* p = world->GetPlayer(player);
    // In a debug build the missing player stops the program; otherwise the release is simply
    // dropped.
    assert(p);
    if (!p) return;
    const int slot = FindSlotOfPlayer(player);
    // He leaves the squad first, whichever way he then goes.
    if (slot >= 0) RemoveFromSquad(slot);
    // Either he becomes a free player of the club's country, or he leaves the world entirely, with
    // a different inbox message for each.
    if (!p->RetiresWithoutClub()) {
        AddInboxMessage(90, p->GetName(), "", "", player);
        // Out of contract and off any list, he is free to join anyone.
        p->Person().SetContractYears(0);
        p->RemoveFromTransferList();
        if (CCountry* country = GetCountry()) country->AddFreePlayer(p);
    } else {
        AddInboxMessage(91, p->GetName(), "", "", player);
        // The player record itself is deleted, so `p` must not be used after this line.
        DeletePlayerFromWorld(player);
    }
    // Paid as well as booked, so that the balance moves only by booked amounts.
    balance_ -= compensation;
    Book(kGeneralExpenditure, compensation);
}

void CClubList::CreateInitialStaff() {
    // Only the first realCount_ clubs get staff, and only those whose country is active.
    for (int i = 0; i < realCount_; ++i) {
        CClub& club = *clubs_[static_cast<size_t>(i)];
        if (!club.IsCountryActive()) continue;
        // Six hires in this order: kinds 0, 1, 3 and 4, then two of kind 2. A hire that fails
        // returns -1, which is ignored.
        for (uint8_t kind : {0, 1, 3, 4, 2, 2}) club.HireNewEmployee(kind);
        const CPopularity* row = club.GetPopularity();
        // A club whose popularity row has a base count over 25000 gets a third kind-2 hire, and a
        // fourth when Random(10) comes out below 3.
        if (row && row->m_BaseCount > 25000) {
            club.HireNewEmployee(2);
            if (Random(10) < 3) club.HireNewEmployee(2);
        }
    }
}

// Twenty available players is the threshold.
bool CClub::HasEnoughAvailablePlayers() const { return CountAvailablePlayers() >= 20; }

int CClub::CountAvailableInFirstEleven() const {
    int n = 0;
    for (int s = 0; s <= 10; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) n += IsPlayerAvailable(*p);
    return n;
}

uint8_t CClub::CountInjuredPlayers() const {
    int n = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) n += IsPlayerInjuredOut(*p);
    return static_cast<uint8_t>(n);
}

int CClub::CountListedOrUncontractedPlayers() const {
    return CountSquad([](const CPlayer& p) { return p.IsOnMarket(); });
}

// As the squad bookkeeping always did: one list that grows line by line,
// so each figure averages the lines so far (goalkeepers, then defence, ...).
void CClub::ComputeLineStrengths() {
    // The sum and the count are never reset between positions, so each figure averages every line
    // so far. For example, a keeper of 60 and four defenders of 70 give figure 0 = 60 and figure 1
    // = 340 / 5 = 68.
    int sum = 0, count = 0;
    for (int pos = 0; pos < 4; ++pos) {
        for (int s = 0; s <= 10; ++s) {
            const CPlayer* p = PlayerInSlot(s);
            if (!p || p->GetPosition() != pos || !CanPlayerPlay(*p)) continue;
            sum += p->Football().GetPositionSkill();
            ++count;
        }
        // The figure is 0 only while no playable man has been counted in this line or any earlier
        // one.
        positionFigures_[size_t(pos)] = static_cast<uint8_t>(count ? sum / count : 0);
    }
}

void CClubList::UpdatePositionFigures() {
    // Recomputed for the real clubs only.
    for (int i = 0; i < realCount_; ++i) clubs_[static_cast<size_t>(i)]->ComputeLineStrengths();
}
