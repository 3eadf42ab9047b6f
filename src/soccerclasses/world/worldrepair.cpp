#include "soccerclasses/world/worldrepair.h"

#include <vector>

#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// A scout stays in his club's slot when the club moves; only the place he
// reports to, another club's now, was left behind. A scout of no club was
// never written: the load refuses him.
void RehomeScouts(CWorldData& w, std::vector<std::string>& said) {
    const int real = w.GetClubList().GetRealCount();
    for (int c = 0; c < real; ++c)
        for (CScout& scout : w.GetClub(c)->Scouts())
            if (scout.IsAssigned() && scout.GetClubIndex() >= 0 && scout.GetClubIndex() < real &&
                scout.GetClubIndex() != c) {
                said.push_back(ClubLabel(c) + "'s scout reported to " + ClubLabel(scout.GetClubIndex()));
                scout.SetClubIndex(c);
            }
}

struct Borrowed {
    int club;  // where he plays now
    CPlayer* player;
    uint16_t id;
};

// A borrowed man names the place his lender had when he went on loan. The
// lender itself still counts him out, so it is the club whose count of men
// out exceeds the men who name it, of the country of the place he names
// (clubs move within their country) where there is one. Without such a
// club his loan ends where he plays. The counts then are what the squads
// hold.
void RehomeLoans(CWorldData& w, std::vector<std::string>& said) {
    CClubList& clubs = w.GetClubList();
    const int real = clubs.GetRealCount();
    std::vector<Borrowed> astray;
    std::vector<std::vector<Borrowed>> naming(static_cast<size_t>(real));
    ForEachBorrowedMan(w, [&](int club, uint16_t id, CPlayer& p) {
        const Borrowed man{club, &p, id};
        if (p.m_LoanClub == club)
            astray.push_back(man);
        else
            naming[static_cast<size_t>(p.m_LoanClub)].push_back(man);
    });
    // More men naming a club than it counts out: the last ones are astray.
    std::vector<int> spare(static_cast<size_t>(real), 0);
    for (int c = 0; c < real; ++c) {
        std::vector<Borrowed>& men = naming[static_cast<size_t>(c)];
        const int out = clubs.GetAt(c)->GetPlayersOutsideSlots();
        while (static_cast<int>(men.size()) > out) {
            astray.push_back(men.back());
            men.pop_back();
        }
        spare[static_cast<size_t>(c)] = out - static_cast<int>(men.size());
    }
    for (const Borrowed& man : astray) {
        const int named = man.player->m_LoanClub;
        const CClub* namedClub = clubs.GetAt(named);
        int lender = -1;
        for (int pass = 0; pass < 2 && lender < 0; ++pass)
            for (int c = 0; c < real && lender < 0; ++c)
                if (c != man.club && spare[static_cast<size_t>(c)] > 0 &&
                    (pass == 1 || clubs.GetAt(c)->GetCountryIndex() == namedClub->GetCountryIndex()))
                    lender = c;
        if (lender >= 0) {
            said.push_back("player " + std::to_string(man.id) + " lent by " + ClubLabel(lender) + ", not " +
                           ClubLabel(named));
            --spare[static_cast<size_t>(lender)];
            man.player->m_LoanClub = lender;
        } else {
            said.push_back("player " + std::to_string(man.id) + "'s loan from " + ClubLabel(named) + " ended");
            man.player->m_LoanClub = -1;
            man.player->m_LoanWeeks = 0;
        }
    }
    const SquadLoans loans = CountSquadLoans(w);
    for (int c = 0; c < real; ++c) {
        CClub& club = *clubs.GetAt(c);
        const auto o = static_cast<uint8_t>(loans.lent[static_cast<size_t>(c)]);
        const auto h = static_cast<uint8_t>(loans.borrowed[static_cast<size_t>(c)]);
        if (club.GetPlayersOutsideSlots() == o && club.GetPlayersOnLoanHere() == h) continue;
        said.push_back(ClubLabel(c) + "'s loan counts made " + std::to_string(o) + " out, " + std::to_string(h) +
                       " here");
        club.SetLoanCounts(o, h);
    }
}

}  // namespace

std::vector<std::string> RepairEarlierReleases(CWorldData& w) {
    std::vector<std::string> said;
    // A club missing was never written: the load refuses it.
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
        if (!w.GetClub(c)) return said;
    RehomeScouts(w, said);
    RehomeLoans(w, said);
    return said;
}
