// Small queries of the club screens: money texts, form figures, what a
// squad slot's player is missing for, the division and the friendlies.
#include <cassert>

#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

// All three texts go through FormatMoney, so they follow the country's currency or fall back to a
// plain whole number.
std::string CClub::FormatBankBalance() const { return FormatMoney(balance_); }
std::string CClub::FormatTransferBudget() const { return FormatMoney(GetTransferBudget()); }
std::string CClub::FormatLoan() const { return FormatMoney(loan_); }

// An index outside the youth list or an empty entry gives an empty name.
std::string CClub::GetYouthName(int i) const {
    const CYouth* y = i >= 0 && i < youths_.GetSize() ? youths_.GetAt(i) : nullptr;
    return y ? y->GetName() : std::string();
}

// A club with no form object shows an empty form text and zero for every form figure.
std::string CClub::GetFormText() const { return form_ ? form_->GetFormText() : std::string(); }
int32_t CClub::GetFormPoints() const { return form_ ? form_->GetPoints() : 0; }
int32_t CClub::GetFormGoalsFor() const { return form_ ? form_->GetGoalsFor() : 0; }
int32_t CClub::GetFormGoalsAgainst() const { return form_ ? form_->GetGoalsAgainst() : 0; }
int32_t CClub::GetFormWins() const { return form_ ? form_->GetWins() : 0; }
int32_t CClub::GetFormLosses() const { return form_ ? form_->GetLosses() : 0; }

// The assert stops debug builds; other builds trace the call and leave the stored position
// unchanged.
void CClub::SetFormPosition(int32_t position) {
    assert(form_ && position >= 0);
    if (!form_ || position < 0) {
        platform::Trace("A form position for a club without form, or below 0\n");
        return;
    }
    form_->SetFormPosition(position);
}

// A slot outside 0 to kSquadSlots-1 or an empty slot reports 0, as does the suspension query
// below.
uint8_t CClub::GetSlotInjuryEstimate(int slot) const {
    const CPlayer* p = slot >= 0 && slot < kSquadSlots ? PlayerInSlot(slot) : nullptr;
    return p ? p->GetInjuryTimeEstimate() : 0;
}

uint8_t CClub::GetSlotSuspension(int slot) const {
    const CPlayer* p = slot >= 0 && slot < kSquadSlots ? PlayerInSlot(slot) : nullptr;
    return p ? p->m_Suspension : 0;
}

std::string CClub::GetDivisionName() const {
    const CDivision* d = GetDivision();
    return d ? static_cast<const std::string&>(d->GetName()) : std::string();
}

// An empty friendly slot, or an index the world has no club for, gives an empty name.
std::string CClub::GetFriendlyOpponentName(int slot) const {
    const uint32_t opponent = GetFriendlyOpponent(slot);
    const CClub* c = opponent == kEmptySlot ? nullptr : GetWorldData()->GetClub(static_cast<int>(opponent));
    return c ? c->GetName() : std::string();
}

// A venue value of 0 puts the friendly at this club's stadium; any other value puts it at the
// opponent's.
std::string CClub::GetFriendlyVenueName(int slot) const {
    const uint32_t opponent = GetFriendlyOpponent(slot);
    const CClub* c = opponent == kEmptySlot ? nullptr : GetWorldData()->GetClub(static_cast<int>(opponent));
    if (!c) return std::string();
    return GetFriendlyVenue(slot) == 0 ? GetStadiumName() : c->GetStadiumName();
}

// Both human-only calls do nothing for computer-run clubs.
void CClub::ShiftHumanSelection(int slot) {
    if (CHumanManager* h = GetHumanManager()) h->RemoveSelectionSlot(slot);
}

void CClub::DecayHumanFamiliarity() {
    if (CHumanManager* h = GetHumanManager()) h->DecayTacticFamiliarity();
}
