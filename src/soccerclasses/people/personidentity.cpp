/*
 * Turns a person object into a kind, owner and index triple and back, so that he is named by his
 * place in a list. Players and referees live in the world's own lists and are found there with
 * owner left at -1. Staff and youths are looked up in club lists, and staff and youth markets in
 * country lists, each walked owner by owner. PersonInOwnerList serves both directions: given a
 * person it reports his index, and given an index it returns the person. ForgetListPlaces tells
 * the user port to drop the pages on one owner's list, passing -1 as the index.
 */
#include "soccerclasses/people/personidentity.h"

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

template <class List>
int PersonIndexIn(const List* list, const void* person) {
    if (!list) return -1;
    for (int i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i) == person) return i;
    return -1;
}

// The person at `index` of the owner's list of that kind, or when `person`
// is given, his index there (-1 none): one walk for both directions.
void* PersonInOwnerList(CWorldData& w, int kind, int owner, int index, const void* person, int* found) {
    // Given a person, only *found is set and null is returned; without one, it returns the slot at
    // index, or null when the list is absent.
    auto pick = [&](const auto* list) -> void* {
        if (person) {
            *found = PersonIndexIn(list, person);
            return nullptr;
        }
        return list ? static_cast<void*>(list->GetAt(index)) : nullptr;
    };
    // Staff and youths belong to clubs. Every other kind falls to the country branch and reads the
    // youth market unless it is the staff market, so callers pass only owned kinds.
    if (kind == kPersonListStaff || kind == kPersonListYouths) {
        CClub* club = w.GetClubList().GetAt(owner);
        if (!club) return nullptr;
        if (kind == kPersonListStaff) return pick(&club->Staff());
        return pick(&club->Youths());
    }
    CCountry* country = w.GetCountryList().GetAt(owner);
    if (!country) return nullptr;
    if (kind == kPersonListStaffMarket) return pick(country->GetStaffMarket());
    return pick(country->GetYouthMarket());
}

bool IsOwnedListKind(int kind) {
    return kind == kPersonListStaff || kind == kPersonListYouths || kind == kPersonListStaffMarket ||
           kind == kPersonListYouthMarket;
}

}  // namespace

PersonIdentity IdentifyPerson(const void* person, int kind) {
    PersonIdentity id;
    id.kind = kind;
    CWorldData* w = GetWorldData();
    if (!w || !person) return id;
    if (kind == kPersonListPlayers) {
        id.index = CClub::FindWorldIndex(*static_cast<const CPlayer*>(person));
    } else if (kind == kPersonListReferees) {
        id.index = w->GetRefereeList().IndexOf(static_cast<const CSoccerReferee*>(person));
    } else if (IsOwnedListKind(kind)) {
        // Club kinds count clubs and market kinds count countries.
        const int owners = kind == kPersonListStaff || kind == kPersonListYouths ? w->GetClubList().GetSize()
                                                                                   : w->GetCountryList().GetSize();
        // The walk stops at the first owner holding him: staff at place 5 of club 3 gives owner 3
        // and index 5, and later clubs go unsearched.
        for (int owner = 0; owner < owners && id.index < 0; ++owner) {
            int found = -1;
            PersonInOwnerList(*w, kind, owner, -1, person, &found);
            if (found >= 0) {
                id.owner = owner;
                id.index = found;
            }
        }
    }
    return id;
}

void ForgetListPlaces(int kind, const CClub& club) {
    CWorldData* w = GetWorldData();
    // A club missing from the world's club list sends nothing.
    const int owner = w ? w->GetClubList().GetIndex(&club) : -1;
    if (owner >= 0) GetUserPort().PersonDeleted(kind, owner, -1);
}

void ForgetListPlaces(int kind, const CCountry& country) {
    CWorldData* w = GetWorldData();
    if (!w) return;
    const CCountryList& countries = w->GetCountryList();
    for (int i = 0; i < countries.GetSize(); ++i)
        if (countries.GetAt(i) == &country) {
            GetUserPort().PersonDeleted(kind, i, -1);
            return;
        }
}

void* FindPerson(const PersonIdentity& id) {
    CWorldData* w = GetWorldData();
    if (!w || id.index < 0) return nullptr;
    // World-list kinds need owner -1; with any other owner the identity names nobody.
    if (id.kind == kPersonListPlayers) return id.owner == -1 ? w->GetPlayer(id.index) : nullptr;
    if (id.kind == kPersonListReferees) return id.owner == -1 ? w->GetRefereeList().GetAt(id.index) : nullptr;
    if (IsOwnedListKind(id.kind)) return PersonInOwnerList(*w, id.kind, id.owner, id.index, nullptr, nullptr);
    return nullptr;
}
