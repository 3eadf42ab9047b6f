#include "soccerclasses/clubs/clubplayers.h"

#include <algorithm>

#include "soccerclasses/people/person.h"
#include "soccerclasses/people/soccerplayer.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

bool IsPlayerInjuredOut(const CPlayer& player) {
    if (player.m_Injury < 0) return false;
    const CInjury* injury = GetWorldData()->GetInjuryList().GetAt(player.m_Injury);
    return injury && injury->IsOut();
}

double GetPlayerWeeklyWage(const CPlayer& player) { return player.Person().GetWeeklyWage(); }

namespace {
MoneyScale ScaleOf(const CClub& club) {
    MoneyScale m;
    if (const CCountry* c = club.GetCountry()) {
        m.percent = c->GetWageFactor();
        m.country = c;
    }
    return m;
}
}  // namespace

double GetPlayerTransferFee(const CPlayer& player, const CClub& club) {
    return player.Football().GetTransferFee(player.GetAge(), player.Person().GetTemperament(), ScaleOf(club));
}

void GetPlayerContractDemands(const CPlayer& player, const CClub& buyer, CContractOffer& offer) {
    player.Football().GetContractDemands(offer, player.GetAge(), IsPlayerFreeAgent(player), ScaleOf(buyer));
    if (offer.m_WeeklyWage <= 0) offer.m_WeeklyWage = std::max(1.0, player.Person().GetWeeklyWage());
    if (offer.m_Years <= 0) offer.m_Years = 1;
}

bool IsPlayerWillingToMove(const CPlayer& player) { return player.GetAge() < 34; }

bool IsPlayerFreeAgent(const CPlayer& player) { return player.IsFreeAgent(); }

void CompletePlayerMove(CPlayer& player, const CContractOffer& offer) {
    player.Person().SetWeeklyWage(offer.m_WeeklyWage);
    player.Person().SetContractYears(static_cast<uint8_t>(offer.m_Years));
    RemovePlayerFromTransferList(player);
}

void RemovePlayerFromTransferList(CPlayer& player) {
    player.m_AskingPrice = -1.0;
    player.m_WeeksListed = 0;
}
