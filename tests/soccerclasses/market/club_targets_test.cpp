#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/accounts.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Clubs 0 and 1 at home (country 1), club 2 abroad (country 0); both
// countries followed and with a league.
class Targets : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        L().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0), Record("Port Ellis", 1)}));
        world.GetCountryList().GetAt(1)->AddDivision(0);
        // Abroad is country 0: the random pick of a country reaches the
        // last of the list only on the generator's top value.
        world.GetDivisionList().GetAt(1)->SetCountry(0);
        world.GetCountryList().GetAt(0)->AddDivision(1);
        world.GetCountryList().GetAt(0)->SetInitialFollowLevel(kFollowed);
        world.GetDivisionList().GetAt(0)->SetClubRange(0, 2);
        world.GetDivisionList().GetAt(1)->SetClubRange(2, 1);
        for (int r = 0; r < world.GetPopularityList().GetSize(); ++r) world.GetPopularityList().GetAt(r)->m_LevelByte = 99;
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 20; ++i) L().GetAt(c)->AddPlayerToSquad(Settled(AddPlayer(i % 3)));  // no attackers
            L().GetAt(c)->SetBankBalance(50000000.0);
        }
    }
    uint16_t Settled(uint16_t id) {
        world.GetPlayer(id)->Person().SetWeeksAtClub(20);
        world.GetPlayer(id)->Person().SetContractYears(3);
        return id;
    }
    CClub& Club() { return *L().GetAt(0); }
    static uint16_t FirstReserveKeeper(const CClub& club) {
        for (int s = 19; s < kSquadSlots; ++s)
            if (const CPlayer* p = club.PlayerInSlot(s); p && p->GetPosition() == 0) return club.GetPlayerId(s);
        return kEmptySlot;
    }
    static std::vector<uint16_t> SquadIds(const CClub& club) {
        std::vector<uint16_t> ids;
        for (int s = 0; s < kSquadSlots; ++s) ids.push_back(club.GetPlayerId(s));
        return ids;
    }
    CClubList& L() { return world.GetClubList(); }
    // Attackers out of contract at 25: free agents.
    std::vector<uint16_t> FreeAgentAttackers(CClub& club, int n) {
        std::vector<uint16_t> ids;
        for (int i = 0; i < n; ++i) {
            const uint16_t id = AddPlayer(3);
            world.GetPlayer(id)->Person().SetWeeksAtClub(20);
            club.AddPlayerToSquad(id);
            ids.push_back(id);
        }
        return ids;
    }
    int CountFrom(const CClub& club, const std::vector<uint16_t>& ids) {
        int n = 0;
        for (uint16_t id : ids) n += club.FindSlotOfPlayer(id) >= 0;
        return n;
    }
};

// Attackers out of contract stand only at the club abroad.
TEST_F(Targets, SearchLooksAbroadByTheDivisionsPercentage) {
    const std::vector<uint16_t> foreign = FreeAgentAttackers(*L().GetAt(2), 8);
    for (int percent : {0, 100}) {
        platform::SeedRandom(9);
        world.GetDivisionList().GetAt(0)->SetAbroadSearchPercent(uint8_t(percent));
        for (int i = 0; i < 60; ++i) Club().SearchForTransferTarget(3);
        if (percent == 0) {
            EXPECT_EQ(CountFrom(Club(), foreign), 0) << "the own country has no attackers";
        } else {
            EXPECT_GT(CountFrom(Club(), foreign), 0);
        }
    }
    for (int c = 0; c < 3; ++c) EXPECT_LE(L().GetAt(c)->GetSquadSize(), uint32_t(kSquadSlots));
}

// The pick among the candidates draws up to the list's upper bound, which
// it reaches only on the generator's top value: the man listed last, the
// free agent in the other club's highest slot, is bought only when he is
// the one candidate left.
TEST_F(Targets, TheLastListedCandidateIsPickedOnlyWhenAlone) {
    world.GetDivisionList().GetAt(0)->SetAbroadSearchPercent(0);
    const std::vector<uint16_t> agents = FreeAgentAttackers(*L().GetAt(1), 10);
    const uint16_t last = agents.back();
    const std::vector<uint16_t> others(agents.begin(), agents.end() - 1);
    platform::SeedRandom(5);
    bool lastGone = false;
    for (int i = 0; i < 600 && !lastGone; ++i) {
        Club().SearchForTransferTarget(3);
        lastGone = L().GetAt(1)->FindSlotOfPlayer(last) < 0;
        if (lastGone) {
            EXPECT_EQ(CountFrom(*L().GetAt(1), others), 0) << "after search " << i;
        }
    }
    EXPECT_GE(CountFrom(Club(), others), 3);
}

// The search asks for men of the club's skill range (its row's ability
// base up to its level byte). A human manager in the game knows none of
// the attackers at the other club: the computer club still judges them as
// they are, and buys only those of its range.
TEST_F(Targets, SearchBuysOnlyMenOfTheClubsSkillRangeWhateverTheHumanKnows) {
    MakeUser(*L().GetAt(2), 0);
    CPopularity& row = *world.GetPopularityList().GetAt(Club().GetPopularityIndex());
    row.m_AbilityBase.fill(50);
    row.m_LevelByte = 85;
    row.m_TransferFigure = 40000000.0;  // a price limit of £40m, within the balance
    world.GetDivisionList().GetAt(0)->SetAbroadSearchPercent(0);
    std::vector<uint16_t> weak, strong;
    for (int i = 0; i < 10; ++i) {
        const uint16_t id = Settled(AddPlayer(3));
        SetAbility(id, i < 5 ? 40 : 78);
        L().GetAt(1)->AddPlayerToSquad(id);
        (i < 5 ? weak : strong).push_back(id);
    }
    ASSERT_LT(world.GetPlayer(weak[0])->GetAbility(), 50);
    ASSERT_GE(world.GetPlayer(strong[0])->GetAbility(), 50);
    for (int i = 0; i < 200; ++i) Club().SearchForTransferTarget(3);
    EXPECT_EQ(CountFrom(Club(), weak), 0) << "below the club's range";
    EXPECT_GT(CountFrom(Club(), strong), 0);
}

TEST_F(Targets, SearchNeedsAnOpenWindowAndAComputerManager) {
    const uint16_t id = AddPlayer(3);
    world.GetPlayer(id)->Person().SetWeeksAtClub(20);
    L().GetAt(1)->AddPlayerToSquad(id);
    Club().GetCountry()->SetTransferWindow(0);
    for (int i = 0; i < 100; ++i) Club().SearchForTransferTarget(3);
    EXPECT_LT(Club().FindSlotOfPlayer(id), 0);
    Club().GetCountry()->SetTransferWindow(1);
    MakeHuman(Club());
    for (int i = 0; i < 100; ++i) Club().SearchForTransferTarget(3);
    EXPECT_LT(Club().FindSlotOfPlayer(id), 0);
}

TEST_F(Targets, CollectMatchingPlayersPairsPlayersWithTheirClub) {
    CPlayerSearch search;
    search.Set(1, 16, 40, 10, 99, 0.0f, 0.0f, 0, 2, 1);  // defenders, free agents
    const uint16_t a = Club().GetPlayerId(1), b = Club().GetPlayerId(4);
    world.GetPlayer(a)->Person().SetContractYears(0);
    world.GetPlayer(b)->Person().SetContractYears(0);
    CExtDWordArray players, clubs;
    Club().CollectMatchingPlayers(7, players, clubs, search, CPlayerViewer::Current());
    ASSERT_EQ(players.GetSize(), 2);
    EXPECT_EQ(players.GetAt(0), a);
    EXPECT_EQ(players.GetAt(1), b);
    EXPECT_EQ(clubs.GetSize(), 2);
    EXPECT_EQ(clubs.GetAt(0), 7u);
    EXPECT_EQ(clubs.GetAt(1), 7u);
}

// One country's league of six, each club with one attacker, and a free
// attacker: the computer club's country search looks at each other club on
// an even chance (one draw a club, in club order), never at its own, and
// always at the free players.
class CountrySearch : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        std::vector<ClubFileRecord> records;
        for (int c = 0; c < kClubs; ++c) records.push_back(Record("Club " + std::to_string(c), 0));
        world.GetClubList().ReadFile(WriteClubs(records));
        world.GetCountryList().GetAt(1)->AddDivision(0);
        world.GetDivisionList().GetAt(0)->SetClubRange(0, kClubs);
        for (int c = 0; c < kClubs; ++c) {
            const uint16_t id = AddPlayer(3);
            world.GetPlayer(id)->Person().SetContractYears(3);
            world.GetClubList().GetAt(c)->AddPlayerToSquad(id);
        }
        free = AddPlayer(3);
        world.GetPlayer(free)->Person().SetContractYears(3);
        world.GetCountryList().GetAt(1)->AddFreePlayer(world.GetPlayer(free));
    }
    static constexpr int kClubs = 6;
    uint16_t free = 0;
};

TEST_F(CountrySearch, EachOtherClubIsLookedAtHalfTheTime) {
    CClub& searcher = *world.GetClubList().GetAt(2);
    CPlayerSearch attackers;
    attackers.Set(3, 16, 40, 10, 99, 0.0f, 1e9f, 0, 3, 1);  // under contract, any price
    constexpr int kSearches = 400;
    std::array<int, kClubs> looked{}, drawn{};
    int freeFound = 0;
    platform::SeedRandom(11);
    for (int i = 0; i < kSearches; ++i) {
        CExtDWordArray players, clubs;
        searcher.SearchCountryForTargets(*searcher.GetCountry(), attackers, players, clubs);
        ASSERT_EQ(players.GetSize(), clubs.GetSize());
        for (int k = 0; k < clubs.GetSize(); ++k) {
            if (clubs.GetAt(k) == static_cast<uint32_t>(-1)) {
                EXPECT_EQ(players.GetAt(k), free);
                ++freeFound;
            } else {
                ++looked[clubs.GetAt(k)];
            }
        }
    }
    // The same seed drawn by hand, one draw for each club but the searcher.
    platform::SeedRandom(11);
    for (int i = 0; i < kSearches; ++i)
        for (int c = 0; c < kClubs; ++c)
            if (c != 2 && ::Random(10) < 5) ++drawn[c];
    EXPECT_EQ(looked, drawn);
    EXPECT_EQ(looked[2], 0);
    EXPECT_EQ(freeFound, kSearches);
    for (int c : {0, 1, 3, 4, 5}) {
        EXPECT_GT(looked[c], kSearches * 4 / 10) << c;
        EXPECT_LT(looked[c], kSearches * 6 / 10) << c;
    }
}

// Too few fit keepers: a keeper in the reserves whose injury is nearly
// over is cured before anyone is bought.
TEST_F(Targets, ShortfallRepairCuresANearlyFitReserve) {
    CClub& club = Club();
    club.AddPlayerToSquad(Settled(AddPlayer(0)));  // slot 20, a reserve keeper
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s); p && p->GetPosition() == 0) Injure(club.GetPlayerId(s));
    const uint16_t reserve = FirstReserveKeeper(club);
    ASSERT_NE(reserve, kEmptySlot);
    ASSERT_LT(world.GetPlayer(reserve)->GetInjuryTimeEstimate(), 2);
    club.GetCountry()->SetTransferWindow(0);  // nobody can be bought
    club.RepairPositionShortfalls();
    EXPECT_FALSE(world.GetPlayer(reserve)->IsInjured());
    EXPECT_EQ(club.CountFilledSlots(), 21);
}

// With the window shut and nothing to cure, no search pass can change the
// squad: the repair still asks, in each of its five veteran passes (the
// 26th to the 30th), thirty clubs of the division for a veteran, one draw of
// the division's pick each, and no more.
TEST_F(Targets, ShortfallRepairAsksThirtyClubsInEachLatePass) {
    CClub& club = Club();
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s); p && p->GetPosition() == 0) Injure(club.GetPlayerId(s));
    ASSERT_EQ(FirstReserveKeeper(club), kEmptySlot);
    club.GetCountry()->SetTransferWindow(0);
    const std::vector<uint16_t> squad = SquadIds(club);
    platform::SeedRandom(9);
    club.RepairPositionShortfalls();
    const uint32_t after = platform::RandomState();
    EXPECT_EQ(SquadIds(club), squad);

    platform::SeedRandom(9);
    const int self = L().GetIndex(&club);
    for (int ask = 0; ask < 5 * 30; ++ask) club.GetDivision()->GetRandomNonHumanClub(self);
    EXPECT_EQ(platform::RandomState(), after);
}

TEST_F(Targets, FullSquadIsNotRepaired) {
    CClub& club = Club();
    club.AddPlayerToSquad(Settled(AddPlayer(0)));
    while (club.GetSquadSize() < uint32_t(kSquadSlots)) club.AddPlayerToSquad(Settled(AddPlayer(2)));
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s); p && p->GetPosition() == 0) Injure(club.GetPlayerId(s));
    const uint16_t reserve = FirstReserveKeeper(club);
    ASSERT_NE(reserve, kEmptySlot);
    club.RepairPositionShortfalls();
    EXPECT_TRUE(world.GetPlayer(reserve)->IsInjured());
    EXPECT_EQ(club.GetSquadSize(), uint32_t(kSquadSlots));
}

TEST_F(Targets, OldReserveIsHandedOver) {
    CClub& giver = *L().GetAt(1);
    EXPECT_FALSE(giver.TransferOldPlayer(1, Club())) << "nobody over 30";
    const uint16_t veteran = giver.GetPlayerId(22 - 3);  // a reserve defender
    ASSERT_EQ(world.GetPlayer(veteran)->GetPosition(), 1);
    world.GetPlayer(veteran)->Person().SetAge(32);
    const double before = Club().GetBankBalance() + giver.GetBankBalance();
    EXPECT_TRUE(giver.TransferOldPlayer(1, Club()));
    EXPECT_GE(Club().FindSlotOfPlayer(veteran), 0);
    EXPECT_LT(giver.FindSlotOfPlayer(veteran), 0);
    // No fee changes hands; only the newcomer's signing costs are paid.
    EXPECT_LE(Club().GetBankBalance() + giver.GetBankBalance(), before);
    EXPECT_DOUBLE_EQ(giver.GetBankBalance(), 50000000.0);
}

// A club at the least it keeps of a position hands over no veteran of it:
// the shortage would only move to it, and on round the division.
TEST_F(Targets, OldReserveStaysWhenHisClubCannotSpareHim) {
    CClub& giver = *L().GetAt(1);
    const uint16_t veteran = giver.GetPlayerId(22 - 3);  // a reserve defender
    ASSERT_EQ(world.GetPlayer(veteran)->GetPosition(), 1);
    world.GetPlayer(veteran)->Person().SetAge(32);
    ASSERT_EQ(giver.CountAvailableInPosition(1), 7);
    int injured = 0;
    for (int s = 0; s < kSquadSlots && injured < 2; ++s)
        if (const CPlayer* p = giver.PlayerInSlot(s); p && p->GetPosition() == 1 && giver.GetPlayerId(s) != veteran) {
            Injure(giver.GetPlayerId(s));
            ++injured;
        }
    ASSERT_EQ(giver.CountAvailableInPosition(1), CClub::GetMinPlayersInPosition(1));
    EXPECT_FALSE(giver.TransferOldPlayer(1, Club()));
    EXPECT_GE(giver.FindSlotOfPlayer(veteran), 0);
}

TEST_F(Targets, OutOfContractPlayersGetOneToFourYears) {
    const uint16_t free1 = Club().GetPlayerId(2), keeps = Club().GetPlayerId(3);
    world.GetPlayer(free1)->Person().SetContractYears(0);
    world.GetPlayer(keeps)->Person().SetContractYears(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        world.GetPlayer(free1)->Person().SetContractYears(0);
        Club().GiveOutOfContractPlayersContracts();
        const int years = world.GetPlayer(free1)->Person().GetContractYears();
        EXPECT_GE(years, 1);
        EXPECT_LE(years, 4);
        seen.insert(years);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(world.GetPlayer(keeps)->Person().GetContractYears(), 1);
}

TEST_F(Targets, ScoutsAllowedByStanding) {
    struct Case {
        uint8_t popularity;
        int scouts;
    };
    for (const Case& c : {Case{95, 2}, Case{90, 2}, Case{85, 3}, Case{60, 4}, Case{59, 5}, Case{20, 6}, Case{0, 7}}) {
        Club().SetPopularityIndex(c.popularity);
        EXPECT_EQ(Club().GetAllowedScouts(), c.scouts) << int(c.popularity);
    }
}

TEST_F(Targets, FourthScoutRefusedAtPopularity85) {
    CClub& club = Club();
    club.SetPopularityIndex(3);  // a row of the test table, for hiring
    for (int i = 0; i < 3; ++i) ASSERT_GE(club.HireNewEmployee(2), 0);
    club.SetPopularityIndex(85);
    ScriptedUserPort port;
    EXPECT_EQ(club.ConfirmHireEmployee(2), 0);
    EXPECT_TRUE(port.Asked(73));
    club.DismissEmployee(club.Staff().GetSize() - 1, 0.0);
    EXPECT_EQ(club.ConfirmHireEmployee(2), 1);
}

TEST_F(Targets, SecondCoachNeedsTheManagersYes) {
    CClub& club = Club();
    club.SetPopularityIndex(3);
    EXPECT_EQ(club.ConfirmHireEmployee(0), 1) << "no coach yet";
    ASSERT_GE(club.HireNewEmployee(0), 0);
    for (int answer : {kAnswerYes, kAnswerNo}) {
        ScriptedUserPort port;
        port.AnswerNext(answer);
        EXPECT_EQ(club.ConfirmHireEmployee(0), answer == kAnswerYes ? 1 : 0);
        ASSERT_EQ(port.Boxes().size(), 1u);
        EXPECT_EQ(port.Boxes()[0].type, kBoxYesNo);
        EXPECT_NE(port.Boxes()[0].text.find("You already have a coach"), std::string::npos);
    }
}

TEST_F(Targets, LevelWithinTheStandingBand) {
    const CPopularityList& table = world.GetPopularityList();
    const int low = table.GetStaffLevelMinimum(Club().GetPopularityIndex());
    const int high = table.GetStaffLevelMaximum(Club().GetPopularityIndex());
    if (low > 0) {
        EXPECT_FALSE(Club().AcceptsLevel(uint8_t(low - 1)));
    }
    // At either edge there is no draw.
    for (int level : {low, high}) {
        platform::SeedRandom(4);
        const int next = platform::Rand();
        platform::SeedRandom(4);
        EXPECT_TRUE(Club().AcceptsLevel(uint8_t(level)));
        EXPECT_EQ(platform::Rand(), next) << level;
    }
}

// The pages ask the club for its manager: the man it employs now, and
// nothing, not a stale name, while it has none.
TEST_F(Targets, TheManagerAskedOfAClubIsTheOneItEmploysNow) {
    CClub& club = Club();
    CClub& other = *L().GetAt(1);
    ASSERT_NE(club.GetManager(), other.GetManager());
    club.GetManagerObject()->Person().SetWeeksAtClub(3);
    other.GetManagerObject()->Person().SetWeeksAtClub(17);
    std::string name = "stale";
    club.GetManagerFullName(name);
    EXPECT_EQ(name, club.GetManagerObject()->GetName());
    EXPECT_EQ(club.GetManagerWeeksAtClub(), 3);
    club.SetManagerIndex(other.GetManager());
    club.GetManagerFullName(name);
    EXPECT_EQ(name, other.GetManagerObject()->GetName());
    EXPECT_EQ(club.GetManagerWeeksAtClub(), 17);
    club.SetManagerIndex(-1);
    club.GetManagerFullName(name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(club.GetManagerWeeksAtClub(), 0);
}

// The newspaper's tables print the games played, home and away together.
TEST_F(Targets, GamesPlayedCountHomeAndAwayResults) {
    CClub& club = Club();
    EXPECT_EQ(club.GetGamesPlayed(), 0);
    club.LeagueRow().AddHomeResult(2, 1, 3, 1, 0);
    club.LeagueRow().AddAwayResult(0, 0, 3, 1, 0);
    club.LeagueRow().AddAwayResult(3, 1, 3, 1, 0);
    EXPECT_EQ(club.GetGamesPlayed(), 3);
    EXPECT_EQ(L().GetAt(1)->GetGamesPlayed(), 0);
}

// The accounts graph's rows: the books split into six income items and the
// rest spending, each category named once; a club whose country is no
// longer followed keeps no books and answers no rows.
TEST_F(Targets, TheBooksSplitIntoSixIncomeItemsAndTheRestSpending) {
    CClub& club = Club();
    ASSERT_NE(club.GetAccounts(), nullptr);
    EXPECT_EQ(club.GetIncomeItemCount(), 6);
    EXPECT_EQ(club.GetIncomeItemCount() + club.GetExpenditureItemCount(),
              CAccountsItemList::kItems);
    std::set<uint32_t> names;
    for (int i = 0; i < club.GetIncomeItemCount(); ++i) names.insert(club.GetIncomeItemName(i));
    for (int i = 0; i < club.GetExpenditureItemCount(); ++i)
        names.insert(club.GetExpenditureItemName(i));
    EXPECT_EQ(names.size(), size_t(CAccountsItemList::kItems)) << "every category named once";
    EXPECT_EQ(names.count(0u), 0u);
    club.DeactivateCountry();
    EXPECT_EQ(club.GetIncomeItemCount(), 0);
    EXPECT_EQ(club.GetExpenditureItemCount(), 0);
    EXPECT_EQ(club.GetIncomeItemName(0), 0u);
    EXPECT_EQ(club.GetExpenditureItemName(0), 0u);
}

// A squad slot names the man in it, and no one once he has gone: the
// reserves close up behind him and the last slot is left empty.
TEST_F(Targets, ASquadSlotNamesTheManInItUntilHeLeaves) {
    CClub& club = Club();
    const uint16_t leaving = club.GetPlayerId(15), next = club.GetPlayerId(16);
    ASSERT_EQ(club.CountFilledSlots(), 20);
    EXPECT_EQ(club.GetPlayer(15), world.GetPlayer(leaving));
    club.RemoveFromSquad(15);
    EXPECT_EQ(club.GetPlayer(15), world.GetPlayer(next));
    EXPECT_NE(club.GetPlayer(18), nullptr);
    EXPECT_EQ(club.GetPlayer(19), nullptr);
    EXPECT_EQ(club.GetPlayer(kSquadSlots - 1), nullptr);
}

}  // namespace
}  // namespace clubtest
