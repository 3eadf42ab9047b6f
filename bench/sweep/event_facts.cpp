#include "sweep/event_facts.h"

#include <string>

#include "platform/cp1252.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/worlddata.h"

void WriteDeskFacts(CWorldData& w, int joined, FILE* out) {
    if (!out) return;
    const std::string date = w.GetDateText();
    for (int slot = 0; slot < joined; ++slot) {
        CHumanManager* h = w.GetUser(slot);
        const CManager* m = h && h->HasManager() ? h->GetManager() : nullptr;
        std::string line = date + " | M" + std::to_string(slot + 1);
        const CClub* club = h && h->IsEmployed() ? h->GetClub() : nullptr;
        if (!m || !club) {
            line += " | out of work";
        } else {
            line += " | " + club->GetName() + " | contract " + std::to_string(m->Person().GetContractYears()) +
                    " | board " + std::to_string(m->GetBoardConfidence()) + " | balance " +
                    std::to_string(static_cast<long long>(club->GetBankBalance())) + " | squad " +
                    std::to_string(club->GetSquadSize());
        }
        const std::string utf8 = platform::Cp1252ToUtf8(line) + "\n";
        std::fwrite(utf8.data(), 1, utf8.size(), out);
    }
}
