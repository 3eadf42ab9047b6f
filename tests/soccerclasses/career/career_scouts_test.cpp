/*
 * Exercises a club scout from the moment he is given players to watch to the report the user
 * reads. ScoutingWorld builds six clubs in five countries on top of ClubWorld, makes user 0
 * manager of club 0, hires one scout and fixes the clock. Each test drives that scout through
 * MakeAssignment (via Assign), ProcessHalfWeek or the club's day, then MakeReport, FillList or
 * Save/Load, and checks his entries. An entry holds a player id, a state, a text and an estimate.
 * While watching, the state counts the half-weeks left; kDone marks a finished watch and kFree an
 * unused slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/accounts.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"
#include "support/records_roundtrip.h"

namespace clubtest {
namespace {

// Club "Own" of country 1 with a scout, user 0 its manager; "Rival" in the
// same country; "Abroad A", "Abroad B" and "Abroad C" in three other
// countries of the same federation, "Far Away" in another federation. Every
// club has a keeper, two defenders, two midfielders and an attacker, all of
// ability 50 and aged 25.
class ScoutingWorld : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // Country 3 joins federation 0 and country 4 federation 1, which is what puts "Far Away"
        // in another federation while "Abroad C" shares the home one.
        for (int i = 3; i < 5; ++i) {
            CountryRecord r;
            r.id = uint8_t(i);
            r.name = "Country " + std::to_string(i);
            r.federation = i == 4 ? 1 : 0;
            world.GetCountryList().Add(std::make_unique<CCountry>(r));
        }
        for (int c : {0, 3, 4}) {
            auto d = std::make_unique<CDivision>();
            d->SetName("League of " + std::to_string(c));
            d->SetCountry(uint8_t(c));
            world.GetDivisionList().Add(std::move(d));
        }
        // World divisions: 0 country 1, 1 country 2, 2 country 0, 3 country 3, 4 country 4.
        const std::vector<std::pair<const char*, int>> clubs = {
            {"Own", 0}, {"Rival", 0}, {"Abroad A", 1}, {"Abroad B", 2}, {"Abroad C", 3}, {"Far Away", 4}};
        std::vector<ClubFileRecord> records;
        for (auto [name, division] : clubs) {
            records.push_back(Record(name, division));
            records.back().stadium = 0;
        }
        // Clubs are read in the order of the vector, so club index 0 is Own, 1 Rival and 5 Far
        // Away; every (club, slot) pair in the tests uses these indices.
        world.GetClubList().ReadFile(WriteClubs(records));
        for (int c = 0; c < int(clubs.size()); ++c)
            for (int position : {0, 1, 1, 2, 2, 3}) world.GetClub(c)->AddPlayerToSquad(AddPlayer(position));
        MakeUser(Own(), 0);
        world.SetCurrentUser(0);
        // The large balance and full budget let every assignment in the cost table be paid, so a
        // refusal for money only happens where a test lowers the balance itself.
        Own().SetBankBalance(1000000.0);
        Own().SetBudgetPercentage(100.0);
        // Scout() reads slot 0 of Own's scouts, so every test relies on this hire succeeding.
        ASSERT_GE(Own().HireNewEmployee(CBasicEmployee::kScout), 0);
        // At ability 100 the estimate tests expect no error, so tests that compare estimates with
        // the truth depend on this default.
        SetScoutAbility(100);
        // Finished entries take their text from the world's date, so fixing the clock makes that
        // text the same on every run.
        world.GetClock().Set(10, 20, 1, 1999, 10, 5);
    }
    CClub& Own() { return *world.GetClub(0); }
    // Slot 1 only exists after a second hire, as in the full-list test.
    CScout& Scout(int slot = 0) { return Own().Scouts()[size_t(slot)]; }
    // Ability lives on the staff record that the scout's employee index points to, and both cost
    // and estimate accuracy follow it.
    void SetScoutAbility(int ability) { Own().Staff().GetAt(Scout().GetEmployee())->m_Ability = uint8_t(ability); }
    CPlayer* PlayerOf(int club, int slot) { return world.GetPlayer(world.GetClub(club)->GetPlayerId(slot)); }
    int IdOf(int club, int slot) { return world.GetClub(club)->GetPlayerId(slot); }
    // An assignment of the players given as (club, slot) pairs.
    CScout::AssignResult Assign(const std::vector<std::pair<int, int>>& who, bool confirmed, std::string& reply,
                                CScout* scout = nullptr) {
        // The array is zeroed, so slots past the given players stay null. An empty list leaves
        // every slot null, which MakeAssignment answers with kAssignNoPlayers.
        CPlayer* players[CScout::kMaxPlayers] = {};
        for (size_t i = 0; i < who.size(); ++i) players[i] = PlayerOf(who[i].first, who[i].second);
        return (scout ? *scout : Scout()).MakeAssignment(reply, players, confirmed);
    }
    ScriptedUserPort port;
};

// One row of the cost table gives the chosen players, the scout's ability, the half-weeks each new
// entry's state starts at, the money charged and the phrase for the time. The phrase halves
// halfWeeks: 1 is "half a week", 2 is "1 weeks", 3 is "1 and a half weeks" and 6 is "3 weeks".
struct AssignmentCase {
    const char* what;
    std::vector<std::pair<int, int>> players;
    int ability;
    int halfWeeks;
    double cost;
    const char* time;  // how the question says it
};
// clang-format off
const AssignmentCase kAssignmentCases[] = {
    {"three players of one foreign club", {{2, 0}, {2, 1}, {2, 2}}, 60, 1, 500 + 100, "take half a week"},
    {"three clubs in three foreign countries", {{2, 0}, {3, 1}, {4, 2}}, 60, 3,
     1750 + 100 + (50 + 150) * 2, "take 1 and a half weeks"},
    {"ten players of two clubs at home", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1},
     {1, 2}, {1, 3}}, 100, 1, 500, "take half a week"},
    {"a club of another federation", {{1, 0}, {5, 0}}, 60, 1, 500 + 100 + (50 + 375) * 2, "take half a week"},
    {"two clubs in two foreign countries", {{2, 0}, {3, 0}}, 100, 2, 1250 + 150 * 2, "take 1 weeks"},
    {"five clubs in four foreign countries", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 100, 6,
     2500 + 150 * 2 + 375 * 2, "take 3 weeks"},
    {"four clubs, one of them at home", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0, 3, 1500 + 250 + (125 + 150) * 2,
     "take 1 and a half weeks"},
};
// clang-format on

class ScoutAssignments : public ScoutingWorld,
                         public ::testing::WithParamInterface<AssignmentCase> {};

// An unconfirmed call must only ask: kAssignAsk with the cost and time, the scout still in, the
// balance untouched. The confirmed call then charges exactly that cost to both the balance and
// week figure 4 of the accounts. It gives each player one entry in order, with state halfWeeks,
// text "Scouting" and estimate 0.
TEST_P(ScoutAssignments, TheCostAndTimeOfAnAssignment) {
    const AssignmentCase& c = GetParam();
    SCOPED_TRACE(c.what);
    SetScoutAbility(c.ability);
    std::string reply;
    ASSERT_EQ(Assign(c.players, false, reply), CScout::kAssignAsk);
    EXPECT_EQ(reply, "This scouting assignment will cost you " + Own().FormatMoney(c.cost) +
                         " and " + c.time + ". Do you want to continue?");
    EXPECT_FALSE(Scout().IsAway()) << "a question commits nothing";
    EXPECT_EQ(Own().GetBankBalance(), 1000000.0);

    // The figure is read before the confirmed call, so the difference isolates this assignment's
    // charge whatever the week held already.
    const double booked = Own().GetAccounts()->GetWeekFigure(4);
    ASSERT_EQ(Assign(c.players, true, reply), CScout::kAssignDone);
    EXPECT_EQ(reply, "I'll get right on to it boss");
    EXPECT_TRUE(Scout().IsAway());
    EXPECT_DOUBLE_EQ(Own().GetBankBalance(), 1000000.0 - c.cost);
    EXPECT_DOUBLE_EQ(Own().GetAccounts()->GetWeekFigure(4) - booked, c.cost);
    for (size_t i = 0; i < c.players.size(); ++i) {
        const CScout::Entry& e = Scout().Entries()[i];
        EXPECT_EQ(e.player, IdOf(c.players[i].first, c.players[i].second));
        EXPECT_EQ(e.state, c.halfWeeks);
        EXPECT_EQ(e.text, "Scouting");
        EXPECT_EQ(e.estimate, 0);
    }
    // The slot after the last player must still be free, so the assignment used exactly one entry
    // per player.
    EXPECT_EQ(Scout().Entries()[c.players.size()].state, CScout::kFree);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoutAssignments, ::testing::ValuesIn(kAssignmentCases));

// The checks run in the order no players, then money, then an absent scout. At ability 60 one
// player costs 600: a balance of 599 is refused and left as it was, while 600 is accepted.
TEST_F(ScoutingWorld, AnAssignmentRefusedForItsReason) {
    std::string reply;
    EXPECT_EQ(Assign({}, true, reply), CScout::kAssignNoPlayers);
    EXPECT_EQ(reply,
              "Select the players you want to scout from the above table then select the scout you wish to use. Use "
              "Ctrl to select multiple players.");
    Own().SetBankBalance(599.0);
    SetScoutAbility(60);  // costs 600
    EXPECT_EQ(Assign({{2, 0}}, true, reply), CScout::kAssignNoMoney);
    EXPECT_EQ(reply, "You do not have enough money to pay your scout for that assignment");
    EXPECT_EQ(Own().GetBankBalance(), 599.0);
    Own().SetBankBalance(600.0);
    EXPECT_EQ(Assign({{2, 0}}, true, reply), CScout::kAssignDone) << "exactly the money";
    // The accepted call just before sent the scout away, so this second request is refused and
    // writes nothing into the next entry.
    EXPECT_EQ(Assign({{2, 1}}, true, reply), CScout::kAssignAway);
    EXPECT_EQ(reply, "This scout is away from his office");
    EXPECT_EQ(Scout().Entries()[1].state, CScout::kFree);
}

// Two players of one foreign club take one half-week. After one ProcessHalfWeek both entries are
// done, the scout is back and the estimate equals the true ability. The text is today's date, the
// player is marked scouted for user 0, and each finished entry adds one inbox message of code 85.
TEST_F(ScoutingWorld, TheWatchEndsWithTheEstimateAndTheInboxCode85) {
    std::string reply;
    // Giving the watched player 64 rather than the squad's 50 shows that the estimate is taken
    // from that player and not from a shared value.
    SetAbility(uint16_t(IdOf(2, 1)), 64);
    ASSERT_EQ(Assign({{2, 0}, {2, 1}}, true, reply), CScout::kAssignDone);  // one half-week
    CPlayer& watched = *PlayerOf(2, 1);
    // Before the half-week passes, the club's report on the player comes from the entry's
    // remaining count.
    EXPECT_EQ(CClub::GetScoutReport(watched),
              "I am currently scouting this player boss. I will have the report ready for you in half a weeks time.");
    Scout().ProcessHalfWeek(Own());
    EXPECT_FALSE(Scout().IsAway());
    EXPECT_EQ(Scout().Entries()[1].state, CScout::kDone);
    EXPECT_EQ(Scout().Entries()[1].estimate, watched.GetAbility()) << "a scout of ability 100 is exact";
    EXPECT_EQ(Scout().Entries()[1].text, world.GetDayMonthYearText());
    EXPECT_TRUE(watched.Football().IsScoutedBy(0));
    EXPECT_EQ(Scout().GetEstimate(IdOf(2, 1)), watched.GetAbility());
    int reports = 0;
    for (const auto& m : world.GetUser(0)->GetInbox()) reports += m.code == 85;
    EXPECT_EQ(reports, 2) << "one for each finished watch";
    // Done entries stay done.
    Scout().ProcessHalfWeek(Own());
    EXPECT_EQ(Scout().Entries()[1].state, CScout::kDone);
}

// Each case makes 300 fresh one-player watches and keeps the largest error seen. Ability 100 must
// never miss, and lower abilities must miss sometimes, within the stated bound: ability 40 by at
// most 11, ability 0 by at most 19. At ability 0, players of 5 and 95 sit close enough to the ends
// that an error of up to 19 would cross them, and such estimates must come out as 1 or 99.
TEST_F(ScoutingWorld, EstimatesStrayByTheScoutsAbilityAndStayWithinOneTo99) {
    struct Case {
        int scoutAbility, trueAbility, maxError;
    } cases[] = {{100, 50, 0}, {40, 50, 11}, {0, 5, 19}, {0, 95, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scout " << c.scoutAbility << ", player " << c.trueAbility);
        SetScoutAbility(c.scoutAbility);
        SetAbility(uint16_t(IdOf(3, 0)), c.trueAbility);
        // The truth is read back from the player rather than taken from the case, because the
        // estimate is compared with what GetAbility reports.
        const int truth = PlayerOf(3, 0)->GetAbility();
        int worst = 0;
        bool clamped = false;
        for (int i = 0; i < 300; ++i) {
            // Starting the scout afresh each round puts the new watch in entry 0, which is the
            // entry the loop reads.
            Scout().Init(Scout().GetEmployee(), 0);
            std::string reply;
            ASSERT_EQ(Assign({{3, 0}}, true, reply), CScout::kAssignDone);
            Scout().ProcessHalfWeek(Own());
            const int estimate = Scout().Entries()[0].estimate;
            ASSERT_GE(estimate, 1);
            ASSERT_LE(estimate, 99);
            worst = std::max(worst, std::abs(estimate - truth));
            clamped = clamped || estimate == 1 || estimate == 99;
        }
        EXPECT_LE(worst, c.maxError);
        if (c.maxError == 0) {
            EXPECT_EQ(worst, 0);
        } else {
            EXPECT_GT(worst, 0);
        }
        if (c.scoutAbility == 0) {
            EXPECT_TRUE(clamped) << "an estimate past the ends is held at them";
        }
    }
}

// Scout 0's 100 entries are filled with finished watches on players marked scouted for user 0, and
// a second scout also holds extra[1]. Adding two more players drops the two oldest entries and
// shifts the rest down by two, then appends the new ones at 98 and 99 in their first half-week.
// The scouted mark is cleared only for a dropped player whom no scout of the club still holds.
TEST_F(ScoutingWorld, AFullListDropsItsOldestAndForgetsWhomNoScoutStillWatches) {
    ASSERT_GE(Own().HireNewEmployee(CBasicEmployee::kScout), 0);
    std::vector<uint16_t> extra;
    for (int i = 0; i < 100; ++i) extra.push_back(AddPlayer(2));
    // The first two entries are players already reported on.
    for (int i = 0; i < 100; ++i) {
        CScout::Entry& e = Scout().Entries()[size_t(i)];
        e.player = extra[size_t(i)];
        e.state = CScout::kDone;
        e.estimate = 40;
        world.GetPlayer(extra[size_t(i)])->Football().SetScouted(0);
    }
    // The second scout still has the second of them.
    Scout(1).Entries()[0] = {extra[1], CScout::kDone, "1/1/99", 40};
    std::string reply;
    ASSERT_EQ(Assign({{2, 0}, {2, 1}}, true, reply), CScout::kAssignDone);
    // After the shift by two, extra[2] heads the list and extra[99] sits at 97.
    EXPECT_EQ(Scout().Entries()[0].player, extra[2]);
    EXPECT_EQ(Scout().Entries()[97].player, extra[99]);
    EXPECT_EQ(Scout().Entries()[98].player, IdOf(2, 0));
    EXPECT_EQ(Scout().Entries()[99].player, IdOf(2, 1));
    EXPECT_EQ(Scout().Entries()[99].state, 1);
    EXPECT_FALSE(world.GetPlayer(extra[0])->Football().IsScoutedBy(0)) << "nobody reports on him now";
    EXPECT_TRUE(world.GetPlayer(extra[1])->Football().IsScoutedBy(0)) << "the other scout still does";
    EXPECT_TRUE(world.GetPlayer(extra[2])->Football().IsScoutedBy(0));
}

// Entries take room as they are made; the saved record always has all 100.
TEST_F(ScoutingWorld, EntriesGrowAsMadeAndAreSavedAsAHundred) {
    const CScout& scout = Scout();
    EXPECT_TRUE(scout.Entries().empty());
    const auto empty = recordtest::Write([&](FILE* f) { scout.Save(f); });
    // The header takes 4, 4 and 1 bytes, then 100 entries of ten bytes each follow: 1009 bytes for
    // a scout with no entries.
    EXPECT_EQ(empty.size(), 4u + 4 + 1 + 100 * (4 + 1 + 4 + 1));
    // Each free entry: no player, the free state, an empty text, no estimate.
    const std::vector<uint8_t> freeEntry = {0, 0, 0, 0, CScout::kFree, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 100; ++i)
        ASSERT_TRUE(std::equal(freeEntry.begin(), freeEntry.end(), empty.begin() + 9 + 10 * i)) << "entry " << i;
    std::string reply;
    ASSERT_EQ(Assign({{2, 0}, {2, 1}, {3, 0}}, true, reply), CScout::kAssignDone);
    ASSERT_EQ(scout.Entries().size(), 3u);
    EXPECT_EQ(scout.Entries()[2].player, IdOf(3, 0));
    const auto three = recordtest::Write([&](FILE* f) { scout.Save(f); });
    size_t texts = 0;
    for (const CScout::Entry& e : scout.Entries()) texts += e.text.size();
    // Used entries add only their texts' characters. Three "Scouting" texts add 24, so the record
    // grows from 1009 to 1033 bytes.
    EXPECT_EQ(three.size(), empty.size() + texts);

    // Loading keeps entries only up to the last one in use, so the empty record loads as none and
    // the three-entry one as three. Each still saves back to identical bytes, with the free tail
    // written out again.
    struct Case {
        std::vector<uint8_t> bytes;
        size_t kept;
    } cases[] = {{empty, 0}, {three, 3}};
    for (const Case& c : cases) {
        CScout loaded;
        loaded.Init(0, 0);
        ASSERT_TRUE(recordtest::Read(c.bytes, [&](FILE* f) { loaded.Load(f); }));
        EXPECT_EQ(std::as_const(loaded).Entries().size(), c.kept);
        EXPECT_EQ(recordtest::Write([&](FILE* f) { loaded.Save(f); }), c.bytes);
    }
    // A free entry between two in use stays in its place.
    CScout gap;
    gap.Init(0, 0);
    gap.Entries()[40] = {IdOf(2, 0), CScout::kDone, "1/1/99", 61};
    const auto gapBytes = recordtest::Write([&](FILE* f) { gap.Save(f); });
    CScout again;
    ASSERT_TRUE(recordtest::Read(gapBytes, [&](FILE* f) { again.Load(f); }));
    ASSERT_EQ(std::as_const(again).Entries().size(), 41u);
    EXPECT_EQ(again.GetEstimate(IdOf(2, 0)), 61);
    EXPECT_EQ(std::as_const(again).Entries()[0].state, CScout::kFree);
}

// With no entry for the player the report is empty. While he is watched, the text states the
// half-weeks left: state 1 says half a week, 3 says one and a half, 4 says two. A done entry still
// yields nothing unless the player is marked scouted for the user.
TEST_F(ScoutingWorld, TheReportWhileWatchingAndWithoutAnEntry) {
    CPlayer& p = *PlayerOf(3, 2);
    EXPECT_EQ(Scout().MakeReport(p), "") << "no entry, no report";
    const int id = IdOf(3, 2);
    struct Case {
        uint8_t state;
        const char* text;
    } cases[] = {
        {1, "I am currently scouting this player boss. I will have the report ready for you in half a weeks time."},
        {3, "I am currently scouting this player boss. I will have the report ready for you in 1 and a half weeks "
            "time."},
        {4, "I am currently scouting this player boss. I will have the report ready for you in 2 weeks time."},
        {CScout::kDone, ""},  // done, but he is not marked as scouted
    };
    for (const Case& c : cases) {
        // Entry 5 shows that the report searches the entries rather than reading a fixed slot.
        // Only the done case carries an estimate.
        Scout().Entries()[5] = {id, c.state, "Scouting", uint8_t(c.state == CScout::kDone ? 60 : 0)};
        EXPECT_EQ(Scout().MakeReport(p), c.text) << int(c.state);
    }
}

// The opening line depends on the player's age and on a band taken from d, his known ability minus
// the average of Own's players in his position. For example, at age 25 an ability of 65 against
// the average of 50 gives d = 15, band 9. The report must quote the entry's estimate of 60
// whatever the true ability is.
TEST_F(ScoutingWorld, TheVerdictByBandAndAgeGroup) {
    // Own's midfielders average 50; the watched midfielder is known to the
    // user, so his known ability is his true one.
    CPlayer& p = *PlayerOf(3, 3);
    const int id = IdOf(3, 3);
    p.Football().SetScouted(0);
    p.Football().SetKnownBy(0);
    Scout().Entries()[0] = {id, CScout::kDone, "5/10/99", 60};
    // Setting both of Own's midfielders to 50 fixes the average the bands are measured from.
    for (int s : {3, 4}) PlayerOf(0, s)->Football().m_Ability = 50;
    struct Case {
        int age, ability;
        const char* start;
    } cases[] = {
        {19, 29, "He's only a lad, boss"},                                      // d = -21: band 0
        {21, 50, "For his age "},                                               // d = 0: band 6
        {25, 29, "I wouldn't even think of buying this guy, boss."},            // band 0
        {25, 48, " is on a par with our midfielders."},                         // d = -2: band 5
        {25, 65, " is a very good player, boss, clearly better than the midfielders"},  // d = 15: band 9
        {25, 70, " is an excellent player."},                                   // d = 20: band 10
        {22, 90, " is an excellent player."},                                   // far above: band 10
        {30, 50, "There's still a season or two in "},                          // band 6
        {34, 80, "Age is no problem with a player like "},                      // band 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << ", ability " << c.ability);
        p.Person().SetAge(uint8_t(c.age));
        p.Football().m_Ability = uint8_t(c.ability);
        const std::string report = Scout().MakeReport(p);
        // A case text starting with a space follows the player's name, and the prefix check at
        // position 0 requires the report to begin with it.
        const std::string start = c.start[0] == ' ' ? p.GetName() + c.start : c.start;
        EXPECT_EQ(report.rfind(start, 0), 0u) << report;
        EXPECT_NE(report.find("rat"), std::string::npos);
        EXPECT_NE(report.find("60"), std::string::npos) << "the scout's estimate, not the truth";
    }
}

// Each skill of the watched defender is compared with the average of Own's two defenders, slots 1
// and 2. Reset zeroes heading and dribbling on all three and sets pace, strength and fitness to
// values that draw no sentence, so the balanced sentence appears. Then +25 tackling reads
// "Excellent tackler", +10 heading "Good in the air" and -10 passing "Not the best passer". Pace
// 30, fitness 98 and temperament 9 each add their own sentence.
TEST_F(ScoutingWorld, TheSkillSentencesAgainstTheSquad) {
    CPlayer& p = *PlayerOf(3, 1);  // a defender
    const int id = IdOf(3, 1);
    p.Football().SetScouted(0);
    p.Football().SetKnownBy(0);
    p.Person().SetTemperament(4);
    Scout().Entries()[0] = {id, CScout::kDone, "5/10/99", 50};
    CSoccerPlayer& f = p.Football();
    auto reset = [&] {
        SetAbility(uint16_t(id), 50);
        f.m_Heading = f.m_Dribbling = 0;
        for (int s : {1, 2}) {
            CSoccerPlayer& mate = PlayerOf(0, s)->Football();
            mate.m_Heading = mate.m_Dribbling = 0;
        }
        f.m_Pace = f.m_Strength = 70;
        f.m_Fitness = 80;
    };
    reset();
    EXPECT_NE(Scout().MakeReport(p).find(p.GetName() +
                                         " has a well balanced set of skills, none of them really standing out as "
                                         "being above or below average."),
              std::string::npos);
    f.m_Tackling = 75;  // +25 over the squad's defenders
    f.m_Heading = 10;   // +10
    std::string report = Scout().MakeReport(p);
    EXPECT_NE(report.find("Excellent tackler. Good in the air."), std::string::npos) << report;
    EXPECT_EQ(report.find("well balanced"), std::string::npos);
    reset();
    f.m_Passing = 40;  // -10
    f.m_Pace = 30;
    f.m_Fitness = 98;
    p.Person().SetTemperament(9);
    report = Scout().MakeReport(p);
    EXPECT_NE(report.find("Not the best passer."), std::string::npos) << report;
    EXPECT_NE(report.find("Lacks pace."), std::string::npos);
    EXPECT_NE(report.find("Superbly fit."), std::string::npos);
    EXPECT_NE(report.find("Hot-headed"), std::string::npos);
    // A keeper is judged on his shot stopping alone.
    CPlayer& keeper = *PlayerOf(3, 0);
    keeper.Football().SetScouted(0);
    keeper.Football().SetKnownBy(0);
    Scout().Entries()[1] = {IdOf(3, 0), CScout::kDone, "5/10/99", 50};
    keeper.Football().m_Handling = 20;
    keeper.Football().m_Tackling = 99;
    report = Scout().MakeReport(keeper);
    EXPECT_NE(report.find("Poor shot stopper."), std::string::npos) << report;
    EXPECT_EQ(report.find("tackler"), std::string::npos);
}

// FillList adds one row per entry in use: the name, the nationality text, then "Scouting" or the
// finish date. The row's data carries the player pointer and its colour follows his position.
// Before listing, an entry whose player the user no longer holds as scouted is freed, so it drops
// out of the rows and reads kFree afterwards.
TEST_F(ScoutingWorld, TheListShowsEachEntryAndForgetsReportsNoLongerHeld) {
    std::string reply;
    ASSERT_EQ(Assign({{2, 0}, {3, 2}}, true, reply), CScout::kAssignDone);
    // State 2 keeps the first entry watching past the next half-week, while state 1 lets the
    // second finish on it.
    Scout().Entries()[0].state = 2;  // still watching
    Scout().Entries()[1].state = 1;
    Scout().ProcessHalfWeek(Own());  // the second is done
    RecordingListRows rows;
    Scout().FillList(rows);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells.at(0), PlayerOf(2, 0)->GetName());
    EXPECT_EQ(rows.Rows()[0].cells.at(1), PlayerOf(2, 0)->Person().GetNationalityText());
    EXPECT_EQ(rows.Rows()[0].cells.at(2), "Scouting");
    EXPECT_EQ(rows.Rows()[1].cells.at(2), world.GetDayMonthYearText());
    EXPECT_EQ(rows.Rows()[1].data1, reinterpret_cast<uintptr_t>(PlayerOf(3, 2)));
    EXPECT_EQ(rows.Rows()[1].colour, world.GetListColour(PlayerOf(3, 2)->GetPosition()));

    // The user no longer holds the second as scouted: the entry goes.
    PlayerOf(3, 2)->Football().ClearScouted(0);
    Scout().FillList(rows);
    ASSERT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(Scout().Entries()[1].state, CScout::kFree);
}

TEST_F(ScoutingWorld, TheClubsDayMovesItsScoutsOn) {
    std::string reply;
    ASSERT_EQ(Assign({{2, 0}, {3, 0}}, true, reply), CScout::kAssignDone);  // two half-weeks
    // Each club day passed here moves the scout on by one half-week, taking state 2 to 1 and then
    // to done.
    Own().ProcessHumanDay(10);
    EXPECT_EQ(Scout().Entries()[0].state, 1);
    EXPECT_TRUE(Scout().IsAway());
    // The inbox is emptied between the two days, so the code-85 message must come from the watch
    // finishing on the second day.
    world.GetUser(0)->ClearMessages();
    Own().ProcessHumanDay(10);
    EXPECT_EQ(Scout().Entries()[0].state, CScout::kDone);
    EXPECT_FALSE(Scout().IsAway());
    EXPECT_TRUE(world.GetUser(0)->HasMessage(85));
}

}  // namespace
}  // namespace clubtest
