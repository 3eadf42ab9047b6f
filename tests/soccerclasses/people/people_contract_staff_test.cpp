/*
 * Tests cover several behaviours: a player's contract-renewal request to a human club, the choice
 * of a destination country by age, comparing a player with his position in a squad, appointing
 * managers and building one from a member of staff, the scout list's colours, known ability from
 * scout reports, and the division newspaper's injury and suspension news. The fixture loads two
 * clubs into the world's club list. MakeUser also makes the chosen user slot current, and the
 * renewal, news and inbox checks read that user. ScriptedUserPort records every box and screen the
 * model shows and answers boxes from the queue given to AnswerNext. AskRenewal repeats a request
 * until a box appears, because a single call may show nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peoplemessages.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class PeopleAtClubs : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // Club 0 is "Harwick Albion" and club 1 "Port Ellis"; the manager test compares a message
        // with the first name.
        L().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Port Ellis", 1)}));
    }
    CClubList& L() { return world.GetClubList(); }
    // Dereferences without a check, so i must be 0 or 1, the two clubs loaded in SetUp.
    CClub& Club(int i) { return *L().GetAt(i); }
    void MakeUser(CClub& club, int slot) {
        ClubWorld::MakeUser(club, slot);
        world.SetCurrentUser(slot);
    }
    // Asks up to n times; the number of boxes shown.
    size_t AskRenewal(CPlayer& p, CClub& club, ScriptedUserPort& port, int n = 200) {
        // The loop ends at the first recorded box, so a call that shows nothing is simply retried;
        // after n empty calls the result is 0.
        for (int i = 0; i < n && port.Boxes().empty(); ++i) p.RequestContractRenewal(club);
        return port.Boxes().size();
    }
};

TEST_F(PeopleAtClubs, RenewalRequestOffersThreeButtonsAndOpensTheScreens) {
    MakeUser(Club(0), 2);
    const uint16_t id = AddPlayer(2);
    Club(0).AddPlayerToSquad(id);
    CPlayer& p = *world.GetPlayer(id);
    p.Person().SetContractYears(1);
    // Checked first so that a refusal to sign cannot be the reason no box appears.
    ASSERT_TRUE(p.IsWillingToSignFor(Club(0), false));
    ScriptedUserPort port;
    // Answers are used in queue order: the first box gets 2, the third button, and the second box
    // gets the yes answer.
    port.AnswerNext(2);            // "Player Info." shows him and asks again
    port.AnswerNext(kAnswerYes);   // "Negotiate"
    // Two boxes: the first answered with "Player Info.", the repeat answered with "Negotiate".
    ASSERT_EQ(AskRenewal(p, Club(0), port), 2u);
    const auto& buttons = port.Boxes()[0].buttons;
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_EQ(buttons[0], "Negotiate");
    EXPECT_EQ(buttons[1], "Reject Offer");
    EXPECT_EQ(buttons[2], "Player Info.");
    EXPECT_NE(port.Boxes()[0].text.find("wants to negotiate a new contract"), std::string::npos);
    ASSERT_EQ(port.Screens().size(), 2u);
    // The screens are in the order shown; the second is the one opened for p by "Player Info.".
    EXPECT_EQ(port.Screens()[0].screen, 60);
    EXPECT_EQ(port.Screens()[1].screen, 62);
    EXPECT_EQ(port.Screens()[1].object, &p);
    // The same text reaches the human's own news.
    ASSERT_FALSE(world.GetUserList().GetAt(2)->GetNews().IsEmpty());
    // The user's last news item must hold exactly the text of the first box.
    EXPECT_EQ(std::string(world.GetUserList().GetAt(2)->GetNews().GetAt(world.GetUserList().GetAt(2)->GetNews().GetSize() - 1)->GetText()), port.Boxes()[0].text);
}

// Each case breaks one condition of a request that would otherwise be valid, and none shows a box
// in 200 tries.
TEST_F(PeopleAtClubs, RenewalRequestNeedsHisLastYearAtAHumanClubAndNoLoan) {
    // Only club 0 gets a user; club 1 stays a computer club for the third case.
    MakeUser(Club(0), 0);
    struct Case {
        const char* what;
        int club;
        uint8_t years;
        bool loan;
        uint8_t status;
    };
    for (const Case& c : {Case{"two years left", 0, 2, false, 0}, Case{"on loan", 0, 1, true, 0},
                          Case{"computer club", 1, 1, false, 0}, Case{"no talks", 0, 1, false, 3}}) {
        // A fresh player per case keeps one case's contract, status or loan from reaching the
        // next.
        const uint16_t id = AddPlayer(1);
        Club(c.club).AddPlayerToSquad(id);
        CPlayer& p = *world.GetPlayer(id);
        p.Person().SetContractYears(c.years);
        // Status 3 is the value this case labels "no talks".
        p.Person().SetStatus(c.status);
        if (c.loan) p.m_LoanWeeks = 4;
        ScriptedUserPort port;
        EXPECT_EQ(AskRenewal(p, Club(c.club), port), 0u) << c.what;
    }
}

TEST_F(PeopleAtClubs, OnlyTwentyTwoYearOldsLookAbroad) {
    // Country 1 gets a division if it has none, because the 22-year-old's draws are expected to
    // reach it.
    if (world.GetCountryList().GetAt(1)->GetDivisionCount() == 0) world.GetCountryList().GetAt(1)->AddDivision(0);
    CCountry* home = world.GetCountryList().GetAt(0);
    CPlayer p;
    p.Person().SetAge(23);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(p.PickDestinationCountry(home, world.GetCountryList()), home);
    // Out of contract at 22: about one draw in four goes to the league country.
    p.Person().SetAge(22);
    p.Person().SetContractYears(0);
    int abroad = 0;
    for (int i = 0; i < 400; ++i) {
        CCountry* c = p.PickDestinationCountry(home, world.GetCountryList());
        // Only two countries can come back: home or country 1.
        ASSERT_TRUE(c == home || c == world.GetCountryList().GetAt(1));
        abroad += c != home;
    }
    // One draw in four of 400 expects about 100 abroad; 50 to 150 leaves room for chance.
    EXPECT_GT(abroad, 50);
    EXPECT_LT(abroad, 150);
}

TEST_F(PeopleAtClubs, CompareWithSquadAveragesHisPositionOnly) {
    MakeUser(Club(0), 0);
    int abilities = 0;
    // Two attackers, position 3, with abilities 40 and 60. Flair is set equal to ability, so both
    // the ability and the attribute average to 50.
    for (int ability : {40, 60}) {
        const uint16_t id = AddPlayer(3);
        SetAbility(id, ability);
        world.GetPlayer(id)->Football().m_Flair = uint8_t(ability);
        world.GetPlayer(id)->Football().SetKnownBy(0);  // his own club's players are known
        abilities += world.GetPlayer(id)->GetAbility();
        Club(0).AddPlayerToSquad(id);
    }
    // Integer average of the two: (40 + 60) / 2 = 50.
    const int average = abilities / 2;
    // A keeper of 90 is a different position, so he must not change the attackers' average.
    const uint16_t keeper = AddPlayer(0);
    SetAbility(keeper, 90);
    Club(0).AddPlayerToSquad(keeper);
    // The target is an attacker with flair 70 in no squad, so nothing about him is known yet.
    CPlayer& target = *world.GetPlayer(AddPlayer(3));
    target.Football().m_Flair = 70;
    // Nothing known of him: known ability 0; the squad's attackers average 50.
    EXPECT_EQ(target.CompareWithSquad(nullptr, 0), -average);
    // Unknown, his attribute is shaded up by the whole ability.
    EXPECT_EQ(target.CompareWithSquad(nullptr, 6), 70 + target.GetAbility() - 50);
    target.Football().SetKnownBy(0);
    EXPECT_EQ(target.CompareWithSquad(&Club(0), 0), target.GetAbility() - average);
    // Now known, his attribute is used as it stands: 70 less the attackers' 50 gives 20.
    EXPECT_EQ(target.CompareWithSquad(nullptr, 6), 70 - 50);
    // A squad without his position gives nothing to compare.
    EXPECT_EQ(target.CompareWithSquad(&Club(1), 0), 0);
}

TEST_F(PeopleAtClubs, AppointedManagerTakesTheClubsTermsAndAHumanHearsOfTheMove) {
    CManagerList& managers = world.GetManagerList();
    // The manager of club 1 is made human and given to user 4, then leaves, so club 1's post is
    // vacant.
    const int previous = Club(1).GetManager();
    CManager* m = managers.GetAt(previous);
    m->m_IsHuman = 1;
    world.GetUserList().GetAt(4)->SetManagerIndex(previous);
    m->LeaveClub(100);
    Club(1).SetManagerIndex(-1);
    // Club 0's current manager is kept so he can be reappointed at club 1 as the computer case.
    const int old = Club(0).GetManager();
    managers.AppointManager(previous, 0, Club(0));
    EXPECT_EQ(Club(0).GetManager(), previous);
    EXPECT_EQ(m->GetClubIndex(), 0);
    EXPECT_EQ(m->GetPreviousClubIndex(), 1);
    // The weekly wage is the club's yearly manager wage divided by 52, with the fraction cut off.
    EXPECT_EQ(m->Person().GetWeeklyWage(), std::trunc(Club(0).GetManagerWage() / 52));
    EXPECT_EQ(m->Person().GetContractYears(), Club(0).GetManagerYears());
    const auto& inbox = world.GetUserList().GetAt(4)->GetInbox();
    // Exactly one message reaches the human user for the move.
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].code, 200);
    // The club he joined first: the advisers' welcomes name it.
    EXPECT_EQ(inbox[0].text1, "Harwick Albion");
    EXPECT_EQ(inbox[0].text2, Club(1).GetName());
    EXPECT_EQ(inbox[0].text3, m->GetName());
    // A computer manager, or one new to the game, hears nothing.
    managers.AppointManager(old, 1, Club(1));
    EXPECT_EQ(inbox.size(), 1u);
}

TEST_F(PeopleAtClubs, ManagerFromAMemberOfStaffAndHisMoneyTexts) {
    CEmployee coach;
    coach.Person().SetSurname("Okafor");
    coach.Person().SetCountry(2);
    // The last argument -1 gives no club, so the wage texts below read "-".
    CManager unemployed(coach, 1000.0, 2, -1);
    EXPECT_EQ(unemployed.GetName(), coach.GetName());
    EXPECT_EQ(unemployed.Person().GetCountry(), 2);
    // The 1000.0 passed in gives living costs of 800.
    EXPECT_EQ(unemployed.m_LivingCosts, 800);
    EXPECT_EQ(unemployed.Person().GetContractYears(), 2);
    EXPECT_FALSE(unemployed.IsEmployed());
    EXPECT_EQ(unemployed.GetWeeklyWageText(), "-");
    EXPECT_EQ(unemployed.GetYearlyWageText(), "-");

    // Club index 0 makes him employed there, so club 0's country formats his money.
    CManager hired(coach.Person(), 1000.0, 2, 0);
    ASSERT_EQ(hired.GetClubIndex(), 0);
    const double wage = hired.Person().GetWeeklyWage();
    std::string expect;
    Club(0).GetCountry()->FormatMoney(expect, wage * 52);
    EXPECT_EQ(hired.GetYearlyWageText(), expect);
    // Weekly net is the weekly wage less living costs.
    Club(0).GetCountry()->FormatMoney(expect, wage - hired.m_LivingCosts);
    EXPECT_EQ(hired.GetWeeklyNetText(), expect);
    hired.m_Savings = 12345;
    Club(0).GetCountry()->FormatMoney(expect, 12345);
    EXPECT_EQ(hired.GetSavingsText(), expect);

    // SetIdentity replaces surname, age and country together.
    hired.SetIdentity("Brennan", 41, 1);
    EXPECT_EQ(hired.Person().GetSurname(), "Brennan");
    EXPECT_EQ(hired.Person().GetAge(), 41);
    EXPECT_EQ(hired.Person().GetCountry(), 1);
}

TEST_F(PeopleAtClubs, ScoutAwayOnAnAssignmentShowsGrey) {
    MakeUser(Club(0), 1);
    CEmployeeList& staff = Club(0).Staff();
    // Add returns the new employee's index in the staff list, which the scout slots and row checks
    // use.
    const int home = staff.Add(std::make_unique<CEmployee>(CEmployee::kScout, *Club(0).GetCountry(),
                                                           *Club(0).GetPopularity()));
    const int away = staff.Add(std::make_unique<CEmployee>(CEmployee::kScout, *Club(0).GetCountry(),
                                                           *Club(0).GetPopularity()));
    Club(0).Scouts()[3].SetEmployee(away);
    Club(0).Scouts()[3].SetAway(true);
    Club(0).Scouts()[4].SetEmployee(home);  // assigned but at home
    RecordingListRows rows;
    staff.FillScoutList(rows);
    int grey = 0, scouts = 0;
    for (const auto& r : rows.Rows()) {
        ++scouts;
        // Each row's data1 holds the pointer of the employee it shows, which is how the away scout
        // is found.
        if (r.data1 == reinterpret_cast<uintptr_t>(staff.GetAt(away))) {
            EXPECT_EQ(r.colour, 0x808080u);
            ++grey;
        } else {
            EXPECT_NE(r.colour, 0x808080u);
        }
    }
    EXPECT_EQ(grey, 1);
    // At least the two scouts added here are listed; the club may already have other scouts.
    EXPECT_GE(scouts, 2);
}

TEST_F(PeopleAtClubs, KnownAbilityTakesTheFirstEstimateOfAScoutWithATask) {
    MakeUser(Club(0), 0);
    const uint16_t id = AddPlayer(2);
    Club(1).AddPlayerToSquad(id);
    CPlayer& p = *world.GetPlayer(id);
    // Marks the player as scouted by user 0, so the known ability is taken from that user's scout
    // reports.
    p.Football().SetScouted(0);
    auto& scouts = Club(0).Scouts();
    // An unassigned slot's report does not count.
    scouts[0].Entries()[0] = {id, CScout::kDone, "", 77};
    // Slot 0 has no employee, so its report of 77 is ignored and nothing is known.
    EXPECT_EQ(p.GetKnownAbility(false), 0);
    EXPECT_EQ(p.GetKnownAbilityText(false), "");
    // With no report left he no longer counts as scouted by that user.
    EXPECT_FALSE(p.Football().IsScoutedBy(0));
    // Slot 2 is given employee 0, so its report now counts.
    scouts[2].SetEmployee(0);
    scouts[2].Entries()[5] = {id, CScout::kDone, "", 63};
    // Marked again, because the empty lookup above cleared the mark.
    p.Football().SetScouted(0);
    EXPECT_EQ(p.GetKnownAbility(false), 63);
    EXPECT_EQ(p.GetKnownAbilityText(false), "63 (S)");
    // With true the real ability is returned whatever the reports say.
    EXPECT_EQ(p.GetKnownAbility(true), p.GetAbility());
    p.Football().SetKnownBy(0);
    // Once the player is known by user 0, the true ability replaces the scout's estimate.
    EXPECT_EQ(p.GetKnownAbility(false), p.GetAbility());
}

TEST_F(PeopleAtClubs, InjuriesAndSuspensionsReachTheDivisionsNewspaper) {
    const uint16_t a = AddPlayer(1), b = AddPlayer(2);
    SetAbility(a, 30);
    SetAbility(b, 70);
    Club(0).AddPlayerToSquad(a);
    Club(0).AddPlayerToSquad(b);
    // The newspaper events belong to club 0's division.
    CNewsPaperEvents& news = Club(0).GetDivision()->m_NewsPaperEvents;
    // Player a is the first injury, out for 6 weeks.
    TellNewspaperInjury(Club(0), a, 6);
    TellNewspaperInjury(Club(0), b, 3);  // shorter: the first stays
    EXPECT_EQ(news.m_InjuredPlayer, a);
    EXPECT_EQ(news.m_InjuryWeeks, 6);
    TellNewspaperSuspension(Club(0), a);
    TellNewspaperSuspension(Club(0), b);  // more skilful: he takes the place
    EXPECT_EQ(news.m_SuspendedPlayer, b);
}

}  // namespace
}  // namespace clubtest
