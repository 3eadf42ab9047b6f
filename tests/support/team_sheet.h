#pragma once
// A human manager's team sheet read against the formation he plays: each
// shirt of the eleven should go to a man of the position his formation
// gives its place, unless no available man of that position is left out.
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"

namespace testsupport {

// The faults of the sheet, one a line: a shirt of the eleven nobody
// wears, or worn by a man of another position while an available man of
// the wanted one has no shirt of the eleven. Empty when the sheet stands
// in the formation.
inline std::vector<std::string> SheetOutOfFormation(const CClub& club, const CHumanManager& user) {
    std::vector<std::string> faults;
    auto manOfShirt = [&](int shirt) -> const CPlayer* {
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club.PlayerInSlot(s); p && user.GetSelectedPlayer(s) == shirt) return p;
        return nullptr;
    };
    auto leftOut = [&](int position) {
        for (int s = 0; s < kSquadSlots; ++s) {
            const CPlayer* p = club.PlayerInSlot(s);
            const int shirt = user.GetSelectedPlayer(s);
            if (p && p->IsAvailable() && p->GetPosition() == position && (shirt == 0 || shirt > 11)) return true;
        }
        return false;
    };
    const int formation = user.GetCurrentTactic();
    for (int shirt = 1; shirt <= 11; ++shirt) {
        const int wanted = CClub::GetFormationPosition(formation, shirt - 1);
        const CPlayer* p = manOfShirt(shirt);
        if (!p)
            faults.push_back("shirt " + std::to_string(shirt) + " is worn by nobody");
        else if (p->GetPosition() != wanted && leftOut(wanted))
            faults.push_back("shirt " + std::to_string(shirt) + ": " + p->GetName() + " of position " +
                             std::to_string(p->GetPosition()) + " where formation " + std::to_string(formation) +
                             " wants " + std::to_string(wanted));
    }
    return faults;
}

// The squad's men the user does not know, by name.
inline std::vector<std::string> UnknownToUser(const CClub& club, int user) {
    std::vector<std::string> names;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s); p && !p->Football().IsKnownBy(user)) names.push_back(p->GetName());
    return names;
}

}  // namespace testsupport
