/*
 * Seven clubs in one division, the seventh run by a human, trade for 120 days under a fixed random
 * seed. Each day the market is stocked weekly, and clubs search, repair shortfalls and handle
 * requests. Before the day, the test records each club's balance, booked transfer money and loan,
 * and which club held each player. After it, the test checks squad sizes, duplicate player ids and
 * that each balance moved by booked plus loan changes, and it counts the players who changed club.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Six computer clubs and one human club in the followed country trade for
// a season: listings, searches, repairs, requests and the human club's
// offers. After every day no player stands in two slots, no squad passes
// 30, and each balance has moved only by what was booked.
TEST_F(ClubWorld, ASeasonOfTheTransferMarket) {
    std::vector<ClubFileRecord> records;
    for (int i = 0; i < 7; ++i) records.push_back(Record("Club " + std::to_string(i), 0, uint8_t(i % 4)));
    world.GetClubList().ReadFile(WriteClubs(records));
    world.GetCountryList().GetAt(1)->AddDivision(0);
    CDivision& division = *world.GetDivisionList().GetAt(0);
    division.SetClubRange(0, 7);
    division.SetAbroadSearchPercent(10);
    for (int r = 0; r < world.GetPopularityList().GetSize(); ++r) {
        // Every popularity row gets a huge transfer figure and level byte 99, so no club's price
        // limit or skill range shuts it out of a deal.
        world.GetPopularityList().GetAt(r)->m_TransferFigure = 1e9;
        world.GetPopularityList().GetAt(r)->m_LevelByte = 99;
    }
    CClubList& clubs = world.GetClubList();
    for (int c = 0; c < clubs.GetRealCount(); ++c) {
        // Squads run from 19 players at club 0 to 25 at club 6, leaving each club a different
        // amount of room under 30.
        for (int i = 0; i < 19 + c; ++i) {
            const uint16_t id = AddPlayer(i % 4);
            CPlayer& p = *world.GetPlayer(id);
            p.Person().SetWeeksAtClub(20);
            // One player in five starts out of contract; the rest have one to three years.
            p.Person().SetContractYears(uint8_t(i % 5 == 0 ? 0 : 1 + i % 3));
            p.Person().SetAge(uint8_t(20 + i % 15));
            clubs.GetAt(c)->AddPlayerToSquad(id);
        }
        // Club 3 starts overdrawn, so its balance may also move through its loan, which the daily
        // check adds in.
        clubs.GetAt(c)->SetBankBalance(c == 3 ? -200000.0 : 20000000.0);
    }
    CClub& human = *clubs.GetAt(6);
    MakeHuman(human);
    world.GetUserList().GetAt(0)->SetManagerIndex(human.GetManager());

    struct Money {
        double balance, booked, loan;
    };
    // Booked money is season transfer income less transfer and general spending; a day's change in
    // it is compared against that day's balance change.
    auto money = [](const CClub& c) {
        const CAccountsItemList& a = *c.GetAccounts();
        return Money{c.GetBankBalance(),
                     a.GetSeasonFigure(kTransferIncome) - a.GetSeasonFigure(kTransferExpenditure) -
                         a.GetSeasonFigure(kGeneralExpenditure),
                     c.GetLoan()};
    };
    ScriptedUserPort port;
    platform::SeedRandom(77);
    int moves = 0;
    for (int day = 0; day < 120; ++day) {
        std::vector<Money> before;
        std::map<uint16_t, int> clubOf;
        for (int c = 0; c < clubs.GetRealCount(); ++c) {
            before.push_back(money(*clubs.GetAt(c)));
            // Empty slots are mapped too, under kEmptySlot, but the later check skips them.
            for (int s = 0; s < kSquadSlots; ++s) clubOf[clubs.GetAt(c)->GetPlayerId(s)] = c;
        }
        for (int i = 0; i < 3; ++i) port.AnswerNext(::Random(4) == 0 ? 6 : 2);
        if (day % 7 == 0) division.StockTransferMarket();
        for (int c = 0; c < clubs.GetRealCount(); ++c) {
            CClub& club = *clubs.GetAt(c);
            club.SearchForTransferTarget(::Random(4));
            // Each club repairs once every five days, offset by its index.
            if (day % 5 == c % 5) club.RepairPositionShortfalls();
            // The random slot may be empty, giving no player. Random is drawn every day, even when
            // no request is made, so the draw sequence does not depend on the day.
            if (CPlayer* p = club.GetPlayer(::Random(29)); p && day % 3 == 0)
                club.HandleTransferRequest(uint16_t(world.GetPlayerList().FindIndex(p)), p);
        }
        human.ComputerTransferActivity();
        // Every 30 days all players are set back to 20 weeks at their club, so recent signings
        // become approachable again.
        if (day % 30 == 29)
            for (int c = 0; c < clubs.GetRealCount(); ++c)
                for (int s = 0; s < kSquadSlots; ++s)
                    if (CPlayer* p = clubs.GetAt(c)->GetPlayer(s)) p->Person().SetWeeksAtClub(20);

        std::set<uint16_t> seen;
        for (int c = 0; c < clubs.GetRealCount(); ++c) {
            const CClub& club = *clubs.GetAt(c);
            EXPECT_LE(club.GetSquadSize(), uint32_t(kSquadSlots)) << club.GetName() << " day " << day;
            for (int s = 0; s < kSquadSlots; ++s) {
                const uint16_t id = club.GetPlayerId(s);
                if (id == kEmptySlot) continue;
                EXPECT_NE(world.GetPlayer(id), nullptr) << "day " << day;
                EXPECT_TRUE(seen.insert(id).second) << "player " << id << " twice on day " << day;
                // Only players held by a different club at the start of the day count as moves;
                // players new to the squads are not counted.
                if (clubOf.count(id) && clubOf[id] != c) ++moves;
            }
            const Money now = money(club);
            const Money& was = before[size_t(c)];
            // The tolerance is one millionth of the current balance, and never below one
            // millionth.
            EXPECT_NEAR(now.balance - was.balance, (now.booked - was.booked) + (now.loan - was.loan),
                        1e-6 * std::max(1.0, std::abs(now.balance)))
                << club.GetName() << " day " << day;
        }
    }
    EXPECT_GT(moves, 5);
}

}  // namespace
}  // namespace clubtest
