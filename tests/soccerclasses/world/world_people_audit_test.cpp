// The world's lookups and forwards, the country's cup queries, managers'
// clubs, staff and the rule that a deleted person leaves no index behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peopledeletion.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"
#include "support/records_roundtrip.h"

namespace clubtest {
namespace {

// Checks that the world's lookups and forwards agree with its lists, and how countries,
// federations, managers, staff, youths, deleted players and contract talks behave on top of them.
// WorldAudit builds on ClubWorld and reads two club records into the club list, so Club(0) and
// Club(1) exist; DeletionAudit and PlayerTalks build on PeopleWorld and use its single Club().
// Many tests install a ScriptedUserPort, which records every box and screen shown and answers from
// a queue filled by AnswerNext. ScopedRandomScript replaces random draws with the values pushed,
// so a test can state exactly which draws a call takes.
class WorldAudit : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // Club 0 must be the record named "Harwick Albion": the manager, staff and contract tests
        // look for that name in texts and club names.
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Port Ellis", 1)}));
    }
    // No range check: callers pass 0 or 1, the two clubs read in SetUp.
    CClub& Club(int i) { return *world.GetClub(i); }
};

TEST_F(WorldAudit, ElementLookupsGiveTheListsElementsAndNullOutside) {
    // Each Get<Element>(i) must return the same pointer as the list's GetAt(i), and null for an
    // index outside the list, whether negative, past the end or equal to the list's size.
    EXPECT_EQ(world.GetStadium(1), world.GetStadiumList().GetAt(1));
    EXPECT_EQ(world.GetStadium(3), nullptr);
    EXPECT_EQ(world.GetPopularity(2), world.GetPopularityList().GetAt(2));
    EXPECT_EQ(world.GetPopularity(-1), nullptr);
    const int m = Club(0).GetManager();
    ASSERT_GE(m, 0);
    EXPECT_EQ(world.GetManager(m), world.GetManagerList().GetAt(m));
    EXPECT_EQ(world.GetManager(world.GetManagerList().GetSize()), nullptr);
    // The referee, play-off, charity shield and federation cup lists start empty in this world, so
    // index 0 is already outside and gives null.
    EXPECT_EQ(world.GetReferee(0), nullptr);
    EXPECT_EQ(world.GetPlayOff(0), nullptr);
    EXPECT_EQ(world.GetCharityShield(0), nullptr);
    EXPECT_EQ(world.GetFederationCup(0), nullptr);
    EXPECT_NE(world.GetAggression(0), nullptr);
    // kLevels is one past the last aggression level, so it is the first index that gives null.
    EXPECT_EQ(world.GetAggression(CAggressionList::kLevels), nullptr);

    // NewInjury returns the index of the record it adds, and the world's lookup finds that record.
    const int injury = world.NewInjury();
    EXPECT_EQ(world.GetInjury(injury), world.GetInjuryList().GetAt(injury));
    EXPECT_NE(world.GetInjury(injury), nullptr);

    // GetClubIndex maps a club's address back to its index; null maps to -1, not to 0.
    EXPECT_EQ(world.GetClubIndex(&Club(1)), 1);
    EXPECT_EQ(world.GetClubIndex(nullptr), -1);
    const uint16_t id = AddPlayer(2);
    // FindPlayerIndex finds a player by address. A player built on the stack is in no list, so it
    // gives kNoPlayer even though it is a valid object.
    EXPECT_EQ(world.FindPlayerIndex(world.GetPlayer(id)), id);
    CPlayer stranger;
    EXPECT_EQ(world.FindPlayerIndex(&stranger), CPlayer::kNoPlayer);
}

TEST_F(WorldAudit, SkillMoneyAndCareerPathsComeFromTheWorldsTables) {
    // The empty world's own tables stand in for the built game's here.
    world.GetSkillMoneyValueList().Add(CSkillMoneyValue{1000, 200, 0, 0, 100, 0, 100, 0});
    // The 1100 read back is not any single field of the entry (1000, 200, 0, 0, 100, 0, 100, 0),
    // so the value is derived from the entry. The spread of 200 is read back as stored.
    EXPECT_EQ(world.GetSkillMoneyValue(0), 1100);
    EXPECT_EQ(world.GetSkillMoneyValueEntry(0).m_ValueSpread, 200);
}

TEST_F(WorldAudit, ClockTexts) {
    struct Case {
        int year, month, day;
        const char* text;
    } cases[] = {{1999, 7, 3, "03 Jul 99"}, {2000, 12, 31, "31 Dec 00"}, {2004, 2, 29, "29 Feb 04"}};
    for (const Case& k : cases) {
        // Only the date parts change from case to case. The short text is a two-digit day, a
        // three-letter month and a two-digit year: 2000 gives "00", and the leap day of 2004 is
        // accepted.
        world.GetClock().Set(1, 1, 0, k.year, k.month, k.day);
        EXPECT_EQ(world.GetShortDateString(), k.text);
        // GetTime must be the clock's own day count, whatever the date.
        EXPECT_EQ(world.GetTime(), world.GetClock().GetDays());
    }
}

TEST_F(WorldAudit, TheActiveViewIsTheInstalledPort) {
    // Constructing the port is enough to make it the active view; no further call installs it.
    ScriptedUserPort port;
    EXPECT_EQ(&world.GetActiveView(), static_cast<UserPort*>(&port));
    // The call goes through the world's view, and the port records the argument, 5, once.
    world.GetActiveView().FillTree(5);
    ASSERT_EQ(port.TreeFills().size(), 1u);
    EXPECT_EQ(port.TreeFills()[0], 5);
}

TEST_F(WorldAudit, FriendliesAreAddedFoundAndRemoved) {
    // The friendlies (0, 1) and (1, 0) are two distinct fixtures; the order of the clubs decides
    // which one is found.
    world.AddFriendly(0, 1, 12);
    world.AddFriendly(1, 0, 14);
    CFixture* first = world.FindFriendly(0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsClubInvolved(0));
    EXPECT_NE(world.FindFriendly(1, 0), nullptr);
    EXPECT_NE(world.FindFriendly(1, 0), first);
    EXPECT_EQ(world.FindFriendly(0, 0), nullptr);
    // The second friendly added is at index 1 and keeps its match day, 14.
    EXPECT_EQ(world.GetFriendlyMatchList().GetMatchDay(1), 14);
    // Both friendlies involve club 1, so removing club 1's friendlies must empty the list.
    world.RemoveFriendlies(1);
    EXPECT_EQ(world.FindFriendly(0, 1), nullptr);
    EXPECT_EQ(world.FindFriendly(1, 0), nullptr);
    EXPECT_EQ(world.GetFriendlyMatchList().GetSize(), 0);
}

TEST_F(WorldAudit, AManagerLeavesEveryUserSlotThatHeldHim) {
    const int a = Club(0).GetManager(), b = Club(1).GetManager();
    world.GetUser(0)->SetManagerIndex(a);
    world.GetUser(1)->SetManagerIndex(b);
    world.GetUser(3)->SetManagerIndex(a);
    // Manager a sits in user slots 0 and 3. Every slot holding him is cleared, and slot 1, holding
    // b, is left alone.
    world.RemoveManagerFromUsers(a);
    EXPECT_EQ(world.GetUser(0)->GetManagerIndex(), -1);
    EXPECT_EQ(world.GetUser(1)->GetManagerIndex(), b);
    EXPECT_EQ(world.GetUser(3)->GetManagerIndex(), -1);
    // -1 is the empty slot marker; removing it must not touch slots that hold a manager.
    world.RemoveManagerFromUsers(-1);
    EXPECT_EQ(world.GetUser(1)->GetManagerIndex(), b);
}

TEST_F(WorldAudit, NonLeagueClubsGetASquadOnlyInAFollowedCountry) {
    CKits home, away;
    home.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    // Only the home kit has bytes, so the copy into the club can be checked.
    const int a = world.AddNonLeagueClub("Kings Lynn", 1, *world.GetCountry(1), home, away);
    const int b = world.AddNonLeagueClub("Far Town", 2, *world.GetCountry(2), home, away);
    // Non-league clubs get consecutive indexes in the order they are added.
    EXPECT_EQ(b, a + 1);
    const CNonLeagueClub& followed = *world.GetNonLeagueClub(a);
    EXPECT_EQ(followed.GetName(), "Kings Lynn");
    EXPECT_EQ(followed.m_Country, 1);
    EXPECT_EQ(followed.m_HomeKit.bytes, home.bytes);
    EXPECT_EQ(followed.m_Squad.GetSize(), CNonLeagueClub::kSquadSize);
    // The club in country 2 gets no squad, while the club in country 1 gets the full kSquadSize.
    EXPECT_EQ(world.GetNonLeagueClub(b)->m_Squad.GetSize(), 0);
}

TEST_F(WorldAudit, CountryFindsItsShieldPlayOffsAndCups) {
    CCountry& country = *world.GetCountry(1);
    EXPECT_EQ(country.GetCharityShield(), nullptr);
    // Shields are added for country 2 first, then country 1, so country 1's shield is world index
    // 1. This shows the country searches by m_CountryIndex and does not take index 0.
    for (int c : {2, 1}) {
        auto shield = std::make_unique<CCharityShield>();
        shield->m_CountryIndex = c;
        world.GetCharityShieldList().Add(std::move(shield));
    }
    EXPECT_EQ(country.GetCharityShield(), world.GetCharityShield(1));

    // The country names its play-offs by id (3 is the list's third), not by place.
    for (int i = 0; i < 3; ++i) {
        // The play-offs get ids 1, 2 and 3 at world indexes 0, 1 and 2.
        auto p = std::make_unique<CPlayOff>();
        p->m_Id = static_cast<uint8_t>(i + 1);
        world.GetPlayOffList().Add(std::move(p));
    }
    // AddPlayOff returns the country's own slot, 0, for id 3. That slot resolves to world index 2.
    EXPECT_EQ(country.AddPlayOff(3), 0);
    EXPECT_EQ(country.GetPlayOff(0), world.GetPlayOff(2));
    // The country holds one play-off, so its slot 1 is empty.
    EXPECT_EQ(country.GetPlayOff(1), nullptr);
    EXPECT_TRUE(country.OwnsPlayOffCup(world.GetPlayOff(2)));
    EXPECT_EQ(country.GetPlayOffOfCup(world.GetPlayOff(2)), world.GetPlayOff(2));
    EXPECT_FALSE(country.OwnsPlayOffCup(world.GetPlayOff(0)));
    EXPECT_EQ(country.GetPlayOffOfCup(nullptr), nullptr);

    auto cup = std::make_unique<CCup>();
    cup->m_Name = "Harwick Cup";
    auto round = std::make_unique<CCupRound>();
    round->m_FullNameId = 183;
    round->m_MatchSlot = 20;
    // The round's match slot is 20. FindCupFixture needs both its match slot and its second
    // argument to match this tie.
    round->m_Ties.AddFixture(1, 0, 1, 3, 3, 0, 0);
    cup->m_Rounds.Add(std::move(round));
    country.GetCups().Add(std::move(cup));
    EXPECT_TRUE(country.OwnsCup(country.GetCups().GetAt(0)));
    // A play-off the country owns through OwnsPlayOffCup is still not one of its cups, and another
    // country does not own this cup.
    EXPECT_FALSE(country.OwnsCup(world.GetPlayOff(2)));
    EXPECT_FALSE(world.GetCountry(2)->OwnsCup(country.GetCups().GetAt(0)));
    CFixtureInfo info;
    // On a hit it returns 1 and fills info with the tie's fixture pointer.
    EXPECT_EQ(country.FindCupFixture(20, 1, info), 1);
    EXPECT_EQ(info.fixture, country.GetCups().GetAt(0)->GetRound(0)->m_Ties.GetAt(0));
    CFixtureInfo none;
    // Changing either the match slot (21) or the second argument (2) finds nothing and returns 0.
    EXPECT_EQ(country.FindCupFixture(21, 1, none), 0);
    EXPECT_EQ(country.FindCupFixture(20, 2, none), 0);
}

TEST_F(WorldAudit, AFederationNamesItsCupsInTheWorldsList) {
    for (int i = 0; i < 3; ++i) world.GetFederationCupList().Add(std::make_unique<CFederationCup>());
    CFederation federation(0, "UEFA", "Europe");
    // A federation stores world cup indexes in the order added: its slot 0 is world cup 2 and its
    // slot 1 is world cup 0.
    federation.AddCup(2);
    federation.AddCup(0);
    EXPECT_EQ(federation.GetCup(0), world.GetFederationCup(2));
    EXPECT_EQ(federation.GetCup(1), world.GetFederationCup(0));
    EXPECT_EQ(federation.GetCup(2), nullptr);
    // Cup index 7 is accepted by AddCup but resolves to null, because the world has only three
    // cups.
    federation.AddCup(7);  // no such cup in the world
    EXPECT_EQ(federation.GetCup(2), nullptr);
}

TEST_F(WorldAudit, ManagersNameTheirCurrentAndPreviousClubs) {
    CManager& m = *world.GetManager(Club(0).GetManager());
    EXPECT_EQ(m.GetClub(), &Club(0));
    EXPECT_EQ(m.GetPreviousClub(), nullptr);
    EXPECT_EQ(m.GetLastClubName(), "Harwick Albion");
    // With no previous club the name is the placeholder "-", not an empty string.
    EXPECT_EQ(m.GetPreviousClubName(), "-");
    // After leaving, GetClub still returns the club he left, and that club also becomes his
    // previous club.
    m.LeaveClub(100);
    // Out of work, his last club is the one he left.
    EXPECT_EQ(m.GetClub(), &Club(0));
    EXPECT_EQ(m.GetPreviousClub(), &Club(0));
    EXPECT_EQ(m.GetLastClubName(), "Harwick Albion");
    EXPECT_EQ(m.GetPreviousClubName(), "Harwick Albion");
    // Joining a new club moves GetClub on but keeps the previous club's name.
    m.JoinClub(1, Club(1));
    EXPECT_EQ(m.GetClub(), &Club(1));
    EXPECT_EQ(m.GetPreviousClubName(), "Harwick Albion");
}

TEST_F(WorldAudit, StaffKnowTheirClubAndAskAboutNewTerms) {
    CEmployeeList& staff = Club(0).Staff();
    // Add returns the employee's index, and an employee in a club's list knows that club. One
    // built outside any list has no club.
    const int i = staff.Add(std::make_unique<CEmployee>(2, *world.GetCountry(1), *world.GetPopularity(0)));
    CEmployee& e = *staff.GetAt(i);
    EXPECT_EQ(e.GetClub(), &Club(0));
    CEmployee loose(2, *world.GetCountry(1), *world.GetPopularity(0));
    EXPECT_EQ(loose.GetClub(), nullptr);
    EXPECT_TRUE(staff.CheckAllPresent());

    // With years left beyond this one he never asks.
    ScriptedUserPort port;
    // With two contract years he never asks: 200 checks show no box.
    e.m_Person.SetContractYears(2);
    for (int k = 0; k < 200; ++k) e.CheckContract(Club(0));
    EXPECT_TRUE(port.Boxes().empty());
    // In his last year he asks now and then, with his club's name, his name and his job.
    e.m_Person.SetContractYears(1);
    e.m_Person.SetAge(40);
    // The answer 2 opens screen 60 for him and asks again, which is why exactly two boxes are
    // expected below.
    port.AnswerNext(2);  // "Emp. Info." shows him and asks again
    for (int k = 0; k < 400 && port.Boxes().empty(); ++k) {
        // The status is reset before each check, so an earlier decision can't stop him from
        // asking; the loop stops at the first box.
        e.m_Person.SetStatus(0);
        e.CheckContract(Club(0));
    }
    ASSERT_FALSE(port.Boxes().empty());
    const std::string& text = port.Boxes()[0].text;
    EXPECT_NE(text.find("Harwick Albion"), std::string::npos) << text;
    EXPECT_NE(text.find(e.GetName()), std::string::npos) << text;
    EXPECT_NE(text.find("wants to negotiate a new one"), std::string::npos) << text;
    ASSERT_EQ(port.Boxes().size(), 2u);
    ASSERT_GE(port.Screens().size(), 1u);
    // The first screen opened is 60, and its object is this employee.
    EXPECT_EQ(port.Screens()[0].screen, 60);
    EXPECT_EQ(port.Screens()[0].object, &e);
}

// A member of staff asks for talks once on a contract: turned down, he
// does not ask again day after day, nor after the game is saved and
// loaded. He may still make up his mind to leave, which he says once. The
// day his contract ends he is asked about once more, unless he said he
// would leave.
TEST_F(WorldAudit, StaffAskForNewTermsOnceAContractALoadIncluded) {
    // Contract years 1, age 40 and status 0 put him in the last-year case that can ask.
    CEmployeeList& staff = Club(0).Staff();
    const int i = staff.Add(std::make_unique<CEmployee>(2, *world.GetCountry(1), *world.GetPopularity(0)));
    staff.GetAt(i)->m_Person.SetContractYears(1);
    staff.GetAt(i)->m_Person.SetAge(40);
    staff.GetAt(i)->m_Person.SetStatus(0);
    ScriptedUserPort port;
    // Counts the asking boxes among everything the port has shown so far, so later boxes of other
    // kinds don't change the count.
    auto asked = [&] {
        int n = 0;
        for (const auto& b : port.Boxes()) n += b.text.find("wants to negotiate a new one") != std::string::npos;
        return n;
    };
    // Each question is answered "Negotiate" and the talks end without terms.
    for (int k = 0; k < 400 && asked() == 0; ++k) staff.CheckContracts(Club(0));
    // The loop stops at the first question, so exactly one is expected here.
    ASSERT_EQ(asked(), 1);
    // Four hundred more checks on the same contract must not ask again.
    for (int k = 0; k < 400; ++k) staff.CheckContracts(Club(0));
    EXPECT_EQ(asked(), 1) << "asked again on the same contract";

    // Saved and loaded as the club's record keeps its staff.
    CEmployeeList loaded;
    // The staff list is written to a file and read back into a fresh list, as a club's record
    // would be.
    ASSERT_TRUE(recordtest::Read(recordtest::Write([&](FILE* f) { staff.Save(f); }),
                                 [&](FILE* f) { loaded.Load(f); }));
    ASSERT_EQ(loaded.GetSize(), staff.GetSize());
    // Still one question after the load: the fact that he asked survives the save.
    for (int k = 0; k < 400; ++k) loaded.CheckContracts(Club(0));
    EXPECT_EQ(asked(), 1) << "asked again after a load";

    // The loaded list keeps the same order, so index i is the same man.
    CEmployee& e = *loaded.GetAt(i);
    int leaving = 0;
    for (const auto& b : port.Boxes())
        leaving += b.text.find("does not want to negotiate") != std::string::npos;
    // Whether he decided to leave depends on the draws taken above. Exactly one "does not want to
    // negotiate" box is expected if his status is kStatusNoTalks, and none otherwise.
    const bool saidHeLeaves = e.m_Person.GetStatus() == CPerson::kStatusNoTalks;
    EXPECT_EQ(leaving, saidHeLeaves ? 1 : 0) << "his mind made up to leave is told once";
    // With zero years left the contract ends today. ContractExpires returns 1, and the expiry box
    // is expected unless he said he would leave.
    e.m_Person.SetContractYears(0);
    EXPECT_EQ(e.ContractExpires(Club(0), true), 1);
    int expiry = 0;
    for (const auto& b : port.Boxes()) expiry += b.text.find("unless you agree a new contract") != std::string::npos;
    EXPECT_EQ(expiry, saidHeLeaves ? 0 : 1) << "the day his contract ends is a question of its own";
}

// A man who leaves the world takes his questions with him: whoever is given
// his index is asked afresh, by every user who had asked about him, while
// the questions about other men stand. With nothing asked the leaving
// changes nothing.
TEST_F(WorldAudit, AMansQuestionsLeaveTheWorldWithHim) {
    constexpr int kGone = 3, kStays = 4, kSeason = 0;
    CUserList& users = world.GetUserList();
    // Forgetting an index while nothing has been asked must leave every user's record empty.
    ForgetPlayerIndexes(std::vector<int>{kGone});
    for (int u = 0; u < CUserList::kSlots; ++u) EXPECT_TRUE(users.GetAt(u)->Asked().IsEmpty()) << u;
    for (int u : {0, 5}) {
        CAskedQuestions& asked = users.GetAt(u)->Asked();
        for (int man : {kGone, kStays}) {
            // A first AskAgain returns true and records the question, for both kinds and both men,
            // for users 0 and 5.
            ASSERT_TRUE(asked.AskAgain(CAskedQuestions::kRenewalRequest, man, kSeason));
            ASSERT_TRUE(asked.AskAgain(CAskedQuestions::kTransferRequest, man, kSeason));
        }
    }
    // Only kGone is forgotten. His questions become askable again, and kStays's repeat call still
    // returns false.
    ForgetPlayerIndexes(std::vector<int>{kGone});
    for (int u : {0, 5}) {
        CAskedQuestions& asked = users.GetAt(u)->Asked();
        for (CAskedQuestions::Kind kind :
             {CAskedQuestions::kRenewalRequest, CAskedQuestions::kTransferRequest}) {
            EXPECT_TRUE(asked.AskAgain(kind, kGone, kSeason))
                << "user " << u << ": the gone man's index, asked afresh";
            EXPECT_FALSE(asked.AskAgain(kind, kStays, kSeason))
                << "user " << u << ": another man, asked already";
        }
    }
}

// Every member of staff in his contract's last year draws each time the
// contract check runs, whatever he has said before: a hit lets him decide
// to retire (past 59) or to leave. A decision he has already told is not
// told again; a change of mind is. Only a man who has said nothing asks
// for talks. The draws are scripted; each case says how many it takes.
TEST_F(WorldAudit, StaffInTheirLastYearDrawWhateverTheySaidAndTellEachDecisionOnce) {
    // The raw draw that scales to `k` in Random(n).
    auto raw = [](int n, int k) {
        // Searches every raw value from 0 to kRandMax for the first one that ScaleDraw maps to k
        // for Random(n). It gives -1 if no raw value maps to k.
        for (int r = 0; r <= platform::kRandMax; ++r)
            if (ScaleDraw(r, n) == k) return r;
        return -1;
    };
    // The draws are: hit and miss for the first Random(5); leaves and talks for Random(40).
    const int hit = raw(5, 1), miss = raw(5, 0), leaves = raw(40, 1), talks = raw(40, 0);
    // Written as 65 - 62 so that it matches the age of 62 used in the retiring cases, which makes
    // it Random(3).
    const int retires = raw(65 - 62, 1), stays = raw(65 - 62, 0);
    constexpr uint8_t kNone = CPerson::kStatusNone, kAsked = CPerson::kStatusAskedForTalks,
                      kLeaving = CPerson::kStatusNoTalks, kRetiring = CPerson::kStatusRetiring;
    // Each case gives the status before the check, the age, the exact draws the check should take,
    // the status expected after, and the box text expected, if any.
    const struct Case {
        const char* what;
        uint8_t status;
        int age;
        std::vector<int> draws;
        uint8_t after;
        const char* told;  // the box he gives, or nullptr
    } cases[] = {
        {"silent, no hit", kNone, 40, {miss}, kNone, nullptr},
        {"silent, asks for talks", kNone, 40, {hit, talks}, kAsked, "wants to negotiate a new one"},
        {"asked, no hit", kAsked, 40, {miss}, kAsked, nullptr},
        {"asked, a hit that would ask again", kAsked, 40, {hit, talks}, kAsked, nullptr},
        {"asked, decides to leave",
         kAsked,
         40,
         {hit, leaves},
         kLeaving,
         "does not want to negotiate"},
        {"leaving, decides it again", kLeaving, 40, {hit, leaves}, kLeaving, nullptr},
        {"leaving, decides to retire", kLeaving, 62, {hit, retires}, kRetiring, "will retire when"},
        {"retiring, decides it again", kRetiring, 62, {hit, retires}, kRetiring, nullptr},
        {"retiring, decides to leave",
         kRetiring,
         62,
         {hit, stays, leaves},
         kLeaving,
         "does not want to negotiate"},
        {"retiring, a hit that would ask", kRetiring, 62, {hit, stays, talks}, kRetiring, nullptr},
    };
    CEmployeeList& staff = Club(0).Staff();
    const int i =
        staff.Add(std::make_unique<CEmployee>(2, *world.GetCountry(1), *world.GetPopularity(0)));
    CEmployee& e = *staff.GetAt(i);
    // A single contract year is the last year, the only case in which he draws.
    e.m_Person.SetContractYears(1);
    for (const Case& c : cases) {
        // The same employee is reused; age and status are set fresh for each case.
        e.m_Person.SetAge(static_cast<uint8_t>(c.age));
        e.m_Person.SetStatus(c.status);
        ScriptedUserPort port;
        // Any question that comes up is refused, so no talks follow and add boxes.
        port.AnswerNext(kAnswerNo);  // "Reject Offer", should he ask
        platform::ScopedRandomScript script;
        for (int d : c.draws) script.Push(d);
        // The extra 0 is left over after the check. One pending draw proves the check took exactly
        // the case's draws. For example, "retiring, decides to leave" takes three: hit, stays,
        // leaves.
        script.Push(0);  // a draw past the case's own
        e.CheckContract(Club(0));
        EXPECT_EQ(script.Pending(), 1) << c.what << ": the draws the check takes";
        // A repeated decision leaves the status unchanged, and a changed decision replaces it.
        EXPECT_EQ(e.m_Person.GetStatus(), c.after) << c.what;
        if (!c.told) {
            EXPECT_TRUE(port.Boxes().empty()) << c.what << ": " << port.Boxes().front().text;
            continue;
        }
        // A told decision is exactly one box whose text contains the case's fragment.
        ASSERT_EQ(port.Boxes().size(), 1u) << c.what;
        EXPECT_NE(port.Boxes()[0].text.find(c.told), std::string::npos)
            << c.what << ": " << port.Boxes()[0].text;
    }
}

TEST_F(WorldAudit, OnlyAHumanManagersYouthsAreCoachedAndReportedOn) {
    // Only club 0 is human, and user 0 holds its manager.
    MakeHuman(Club(0));
    world.GetUser(0)->SetManagerIndex(Club(0).GetManager());
    for (int c : {0, 1}) Club(c).Youths().GenerateYouths(*world.GetCountry(1), *world.GetPopularity(0), 2);
    ASSERT_GT(Club(0).Youths().GetSize(), 0);
    ASSERT_GT(Club(1).Youths().GetSize(), 0);
    // Packs seven football attributes of each youth into a string, so a single comparison detects
    // any change in any youth.
    auto snapshot = [&](int c) {
        std::string bytes;
        for (int i = 0; i < Club(c).Youths().GetSize(); ++i) {
            const CSoccerPlayer& f = Club(c).Youths().GetAt(i)->m_Football;
            bytes += {char(f.m_Handling), char(f.m_Tackling), char(f.m_Passing), char(f.m_Shooting), char(f.m_Pace),
                      char(f.m_Fitness), char(f.m_Energy)};
        }
        return bytes;
    };
    const std::string human = snapshot(0), computer = snapshot(1);
    // Both clubs train for 30 weeks. Only the human club's youths must change; the computer club's
    // stay byte for byte.
    for (int week = 0; week < 30; ++week)
        for (int c : {0, 1}) Club(c).Youths().TrainAll(Club(c));
    EXPECT_NE(snapshot(0), human);
    EXPECT_EQ(snapshot(1), computer);
    const auto& inbox = world.GetUser(0)->GetInbox();
    ASSERT_FALSE(inbox.empty());
    for (const auto& m : inbox) {
        // Every inbox message is code 64 or 65. text2 starts with a space because the youth's name
        // goes in front of it.
        EXPECT_TRUE(m.code == 64 || m.code == 65) << int(m.code);
        ASSERT_FALSE(m.text2.empty());
        EXPECT_EQ(m.text2[0], ' ') << m.text2;  // the coach's words follow the youth's name
    }
}

TEST_F(WorldAudit, AnEighteenYearOldYouthIsOfferedToAHumanManager) {
    MakeHuman(Club(0));
    world.GetUser(0)->SetManagerIndex(Club(0).GetManager());
    CYouthList& youths = Club(0).Youths();
    youths.GenerateYouths(*world.GetCountry(1), *world.GetPopularity(0), 2);
    ASSERT_GT(youths.GetSize(), 0);
    // All youths are set to 17 and then only y to 18, so y is the only one who can be offered.
    for (int i = 0; i < youths.GetSize(); ++i) youths.GetAt(i)->m_Person.SetAge(17);
    CYouth& y = *youths.GetAt(0);
    y.m_Person.SetAge(18);
    ScriptedUserPort port;
    // A full squad leaves no room, and seventeen-year-olds wait.
    std::vector<uint16_t> filled;
    // The squad is filled to 30, and 100 offers show no box while it is full. The fillers are
    // removed again before the real offer.
    while (Club(0).GetSquadSize() < 30) {
        filled.push_back(AddPlayer(2));
        ASSERT_TRUE(Club(0).AddPlayerToSquad(filled.back()));
    }
    for (int k = 0; k < 100; ++k) youths.OfferContracts(Club(0));
    EXPECT_TRUE(port.Boxes().empty());
    for (uint16_t id : filled) Club(0).RemoveFromSquad(Club(0).FindSlotOfPlayer(id));
    ASSERT_LT(Club(0).GetSquadSize(), 30u);
    // A computer club is never asked.
    for (int k = 0; k < 100; ++k) Club(1).Youths().OfferContracts(Club(1));
    EXPECT_TRUE(port.Boxes().empty());
    // The first box opens screen 60 and asks again; the second is answered "Negotiate". This gives
    // two boxes and two screens.
    port.AnswerNext(kAnswerYes);  // "Youth Info." shows him and asks again
    port.AnswerNext(kAnswerNo);   // "Negotiate"
    for (int k = 0; k < 200 && port.Boxes().empty(); ++k) youths.OfferContracts(Club(0));
    ASSERT_EQ(port.Boxes().size(), 2u);
    const std::string& text = port.Boxes()[0].text;
    EXPECT_NE(text.find("Youth player " + y.GetName()), std::string::npos) << text;
    EXPECT_NE(text.find(world.GetManager(Club(0).GetManager())->GetName()), std::string::npos) << text;
    ASSERT_EQ(port.Screens().size(), 2u);
    EXPECT_EQ(port.Screens()[0].screen, 60);
    // The second screen, 62, opens on y himself.
    EXPECT_EQ(port.Screens()[1].screen, 62);
    EXPECT_EQ(port.Screens()[1].object, &y);
}

// "Reject Offer" settles a youth for the season: he is not asked about
// again, while his day still takes its draw, so that no later draw moves;
// a question nobody answered settles nothing. Signed after all, he does not
// carry the refusal into the squad.
TEST_F(WorldAudit, AYouthRefusedIsNotAskedAgainAndHisDayDrawsAsBefore) {
    MakeHuman(Club(0));
    world.GetUser(0)->SetManagerIndex(Club(0).GetManager());
    CYouthList& youths = Club(0).Youths();
    youths.GenerateYouths(*world.GetCountry(1), *world.GetPopularity(0), 2);
    ASSERT_GE(youths.GetSize(), 2);
    // Only the refused youth is 18, so the first box that appears is about him.
    for (int i = 0; i < youths.GetSize(); ++i) youths.GetAt(i)->m_Person.SetAge(17);
    CYouth& refused = *youths.GetAt(0);
    refused.m_Person.SetAge(18);
    constexpr int kRejectOffer = 2;
    constexpr int kAskingDraw = 10000;  // Random(5) gives 1: the day asks
    ScriptedUserPort port;
    // The answer kRejectOffer (2) to his question settles him for the season.
    port.AnswerNext(kRejectOffer);
    for (int k = 0; k < 200 && port.Boxes().empty(); ++k) youths.OfferContracts(Club(0));
    ASSERT_EQ(port.Boxes().size(), 1u);
    for (int k = 0; k < 200; ++k) youths.OfferContracts(Club(0));
    EXPECT_EQ(port.Boxes().size(), 1u) << "refused, he is not asked again";
    {
        // Even with a draw that would ask, the refused youth shows no box. The draw is still
        // consumed, Pending is 0, so later draws are not shifted.
        platform::ScopedRandomScript script{kAskingDraw};
        refused.OfferContractPrompt(Club(0), 20);
        EXPECT_EQ(script.Pending(), 0) << "his day takes its draw as before";
    }
    EXPECT_EQ(port.Boxes().size(), 1u);

    // Another youth's question unanswered (the program ending): asked again.
    CYouth& other = *youths.GetAt(1);
    other.m_Person.SetAge(18);
    // kAnswerNone leaves the question unanswered, so the same youth is asked again on the next
    // prompt, giving boxes 2 and 3.
    port.AnswerNext(kAnswerNone);
    {
        platform::ScopedRandomScript script{kAskingDraw};
        other.OfferContractPrompt(Club(0), 20);
    }
    ASSERT_EQ(port.Boxes().size(), 2u);
    port.AnswerNext(kRejectOffer);
    {
        platform::ScopedRandomScript script{kAskingDraw};
        other.OfferContractPrompt(Club(0), 20);
    }
    ASSERT_EQ(port.Boxes().size(), 3u);
    EXPECT_NE(port.Boxes()[2].text.find(other.GetName()), std::string::npos) << port.Boxes()[2].text;

    // Signed on the contract page after all: his status is a player's own.
    const std::string name = refused.GetName();
    // PromoteYouth returns the new player's id. The player keeps the youth's name but starts with
    // status kStatusNone, not the refusal.
    const int id = Club(0).PromoteYouth(youths.FindIndex(&refused), 3);
    ASSERT_GE(id, 0);
    EXPECT_EQ(world.GetPlayer(id)->GetName(), name);
    EXPECT_EQ(world.GetPlayer(id)->Person().GetStatus(), CPerson::kStatusNone);
}

TEST_F(WorldAudit, OnlyAFollowedCountryKeepsJobMarkets) {
    CCountry& followed = *world.GetCountry(1);
    CCountry& other = *world.GetCountry(2);
    // The followed country, 1, has both markets; country 2 has neither.
    ASSERT_NE(followed.GetStaffMarket(), nullptr);
    ASSERT_NE(followed.GetYouthMarket(), nullptr);
    EXPECT_EQ(other.GetStaffMarket(), nullptr);
    EXPECT_EQ(other.GetYouthMarket(), nullptr);
    // Five weekly updates fill the followed country's markets, and do not create markets for the
    // other country.
    for (int week = 0; week < 5; ++week) {
        followed.UpdateStaffLists(*world.GetPopularity(0), 0, Club(0));
        other.UpdateStaffLists(*world.GetPopularity(0), 0, Club(1));
    }
    EXPECT_GT(followed.GetStaffMarket()->GetSize() + followed.GetYouthMarket()->GetSize(), 0);
    EXPECT_EQ(other.GetStaffMarket(), nullptr);
}

TEST_F(WorldAudit, SeasonStartDayAndInterest) {
    CCountry& c = *world.GetCountry(1);
    // Only the season start day itself counts; the next day does not.
    world.GetClock().SetMatchDay(c.GetSeasonStartDay());
    EXPECT_TRUE(c.IsSeasonStartDay());
    world.GetClock().SetMatchDay(c.GetSeasonStartDay() + 1);
    EXPECT_FALSE(c.IsSeasonStartDay());
    // 20 % a year, compounded over 52 weeks.
    EXPECT_NEAR(std::pow(1.0 + c.GetWeeklyInterestRate(), 52), 1.0 + c.GetInterestRate() / 100.0, 1e-6);
}

TEST_F(WorldAudit, AManagerWhoseGameIsOverLeavesNoIndexInTheNewspapers) {
    const int gone = Club(0).GetManager(), kept = Club(1).GetManager();
    MakeHuman(Club(0));
    world.GetUser(0)->SetManagerIndex(gone);
    // Savings of minus one million make the weekly step remove him; the assert below confirms he
    // is gone from the list.
    world.GetManager(gone)->m_Savings = -1000000;
    CNewsPaperEvents& news = world.GetDivision(0)->m_NewsPaperEvents;
    // He is listed as both sacked and new, next to kept. Only kept's entry may survive his
    // removal.
    news.AddSackedManager(gone);
    news.AddNewManager(kept);
    news.AddNewManager(gone);
    world.GetManagerList().WeeklyStepAll();
    ASSERT_EQ(world.GetManager(gone), nullptr);
    ASSERT_EQ(news.m_Sacked.GetSize(), 0);
    ASSERT_EQ(news.m_NewManagers.GetSize(), 1);
    EXPECT_EQ(news.m_NewManagers.GetAt(0), static_cast<uint32_t>(kept));
}

// PeopleWorld provides a single Club() and AddPlayer with a second argument.
class DeletionAudit : public PeopleWorld {};

TEST_F(DeletionAudit, ARegeneratedPlayerLeavesNoIndexBehind) {
    const uint16_t gone = AddPlayer(2, 1000);
    const uint16_t kept = AddPlayer(3, 1000);
    for (uint16_t id : {gone, kept}) Club().AddPlayerToSquad(id);
    CNewsPaperEvents& news = Club().GetDivision()->m_NewsPaperEvents;
    // Every newspaper slot, clause, free-player entry and scout entry below names gone, with kept
    // beside him where a list can hold both.
    news.SetInjury(gone, 9);
    news.SetSuspension(gone, 70);
    news.SetTransfer(gone, 1, "1m", 1e6);
    news.SetReturningPlayer(kept);
    news.m_TopScorer = gone;
    world.GetContractClauseList().Add(gone, 10, 1);
    world.GetContractClauseList().Add(kept, 15, 1);
    CCountry& country = *Club().GetCountry();
    country.AddFreePlayer(world.GetPlayer(gone));
    country.AddFreePlayer(world.GetPlayer(kept));

    CScout& scout = world.GetClub(1)->Scouts()[0];
    scout.Init(0, 1);
    scout.Entries()[0] = CScout::Entry{gone, CScout::kDone, "", 70};
    scout.Entries()[1] = CScout::Entry{kept, CScout::kDone, "", 65};
    ASSERT_EQ(scout.GetEstimate(gone), 70);

    // Regenerating gone must clear his index from every holder at once, while kept's entries stay.
    world.GetPlayer(gone)->Regenerate(Club(), 2);

    EXPECT_EQ(scout.GetEstimate(gone), 0);
    // His scout entry becomes kFree, not just zeroed, so it can be reused.
    EXPECT_EQ(scout.Entries()[0].state, CScout::kFree);
    EXPECT_EQ(scout.GetEstimate(kept), 65);

    EXPECT_EQ(news.m_InjuredPlayer, -1);
    EXPECT_EQ(news.m_SuspendedPlayer, -1);
    EXPECT_EQ(news.m_TransferPlayer, -1);
    EXPECT_EQ(news.m_TopScorer, -1);
    EXPECT_EQ(news.m_ReturningPlayer, kept);
    // The next event of the day is kept, however small.
    news.SetInjury(kept, 1);
    EXPECT_EQ(news.m_InjuredPlayer, kept);
    EXPECT_EQ(world.GetContractClauseList().Find(gone), nullptr);
    EXPECT_NE(world.GetContractClauseList().Find(kept), nullptr);
    // Only kept remains among the country's free players.
    ASSERT_EQ(country.GetFreePlayers().size(), 1u);
    EXPECT_EQ(country.GetFreePlayers()[0], world.GetPlayer(kept));
}

class PlayerTalks : public PeopleWorld {
protected:
    // Each player made here is named "Talker", has two contract years and the age given.
    CPlayer& Make(int age) {
        const uint16_t id = AddPlayer(2, 1000);
        CPlayer& p = *world.GetPlayer(id);
        p.m_Person.Set("T", "Talker", static_cast<uint8_t>(age), 1);
        p.m_Person.SetContractYears(2);
        return p;
    }
    // What he asks of club 0, with three seasons and some relocation.
    CContractOffer Demands(const CPlayer& p) {
        // Starts from his own demands, then fixes three seasons and a relocation of 1000. Each
        // case changes one term from this base.
        CContractOffer d;
        p.GetContractDemands(d, Club(), nullptr);
        d.m_Years = 3;
        d.m_Relocation = 1000;
        return d;
    }
};

TEST_F(PlayerTalks, TheAnswerToAnOfferJudgesMoneyThenSeasonsThenRelocation) {
    CPlayer& p = Make(25);
    const CContractOffer d = Demands(p);
    ASSERT_GT(d.m_WeeklyWage, 100);
    struct Case {
        const char* what;
        void (*change)(CContractOffer&);
        const char* fragment;  // nullptr: he signs
    } cases[] = {
        {"the demands", [](CContractOffer&) {}, nullptr},
        {"a low wage", [](CContractOffer& o) { o.m_WeeklyWage = 1; }, "such a low wage"},
        {"fewer seasons", [](CContractOffer& o) { o.m_Years = 2; }, "longer contract"},
        {"seven seasons", [](CContractOffer& o) { o.m_Years = 7; }, "that many seasons"},
        {"more relocation", [](CContractOffer& o) { o.m_Relocation = 5000; }, nullptr},
    };
    for (const Case& k : cases) {
        CContractOffer o = d;
        k.change(o);
        // AnswerOffer compares the offer o with his demands d. The text of a refusal names the
        // term he rejects.
        const market::DealAnswer answer = p.AnswerOffer(d, Club(), o);
        EXPECT_EQ(answer.IsAccepted(), k.fragment == nullptr) << k.what << ": " << answer.text;
        if (k.fragment) {
            EXPECT_NE(answer.text.find(k.fragment), std::string::npos) << k.what << ": " << answer.text;
        }
    }
    // From 34 four seasons are too many, even when asked for.
    CPlayer& veteran = Make(34);
    CContractOffer v = Demands(veteran);
    // At 34, four seasons are refused with "that many seasons", even when his demands ask for four
    // and relocation is doubled to 2000.
    v.m_Years = 4;
    CContractOffer o = v;
    o.m_Relocation = 2000;
    EXPECT_NE(veteran.AnswerOffer(v, Club(), o).text.find("that many seasons"), std::string::npos);
}

TEST_F(PlayerTalks, TheCloserTheRelocationTheLikelierHeSigns) {
    CPlayer& p = Make(25);
    const CContractOffer d = Demands(p);
    auto refusals = [&](double relocation) {
        int n = 0;
        // Four hundred offers at each relocation. Every refusal must be about relocation expenses,
        // since wage and seasons equal his demands.
        for (int k = 0; k < 400; ++k) {
            CContractOffer o = d;
            o.m_Relocation = relocation;
            const market::DealAnswer answer = p.AnswerOffer(d, Club(), o);
            if (!answer.IsAccepted()) {
                EXPECT_NE(answer.text.find("relocation expenses"), std::string::npos) << answer.text;
                ++n;
            }
        }
        return n;
    };
    // 950 is just below his 1000. Refusing about 94 % of 400 is about 376 refusals; 19 % is about
    // 76. The bounds, more than 330 and between 20 and 130, leave room for chance.
    const int none = refusals(0), most = refusals(950);
    // A chance of 5 against one of 80: about 94 % against 19 % refused.
    EXPECT_GT(none, 330);
    EXPECT_LT(most, 130);
    EXPECT_GT(most, 20);
}

}  // namespace
}  // namespace clubtest
