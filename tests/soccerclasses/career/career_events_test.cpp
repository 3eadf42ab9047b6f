/*
 * Tests how a club's career events reach its human manager: the message box shown, the inbox codes
 * posted, the message held back for next season and the honours recorded. The same file checks
 * what JoinClub carries over and what it resets. CareerEventsWorld builds one country of three
 * four-club divisions, with the clock at the country's season end. CareerEventsPort notes the
 * inbox size whenever a box appears, so a test can tell whether the codes were posted before or
 * after it. Each row of kCareerEventCases runs its event first on a computer club, then on the
 * user's club.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

// Records, with each box, how many messages user 0's inbox held when it
// was shown.
class CareerEventsPort : public ScriptedUserPort {
public:
    // The inbox size is captured at the moment the box is shown (-1 if there is no user 0), before
    // the scripted port supplies the answer.
    int ShowMessageBox(const MessageBoxRequest& request) override {
        const CHumanManager* user = GetWorldData()->GetUser(0);
        inboxAtBox.push_back(user ? int(user->GetInbox().size()) : -1);
        return ScriptedUserPort::ShowMessageBox(request);
    }
    std::vector<int> inboxAtBox;
};

// Country 1 with three divisions of four clubs: "First League" (world
// division 0, clubs A0-A3), "Second League" (2, B0-B3) and "Third League"
// (3, C0-C3); in each table the last club of the block leads. Each club
// has two players.
class CareerEventsWorld : public ClubWorld {
protected:
    // Clubs are numbered 4 * b + i, and block b goes into world division kDivisions[b].
    void SetUp() override {
        ClubWorld::SetUp();
        for (const char* name : {"Second League", "Third League"}) {
            auto d = std::make_unique<CDivision>();
            d->SetName(name);
            d->SetCountry(1);
            world.GetDivisionList().Add(std::move(d));
        }
        std::vector<ClubFileRecord> records;
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 4; ++i) {
                ClubFileRecord r = Record(std::string(1, char('A' + b)) + std::to_string(i), kDivisions[b]);
                r.stadium = 0;
                r.manager.country = 1;
                records.push_back(r);
            }
        world.GetClubList().ReadFile(WriteClubs(records));
        for (int b = 0; b < 3; ++b) {
            world.GetDivision(kDivisions[b])->SetClubRange(4 * b, 4);
            Country().AddDivision(uint32_t(kDivisions[b]));
            for (int i = 0; i < 4; ++i) {
                CClub& c = *world.GetClub(4 * b + i);
                // Position 3 - i makes A3, B3 and C3 lead their tables and A0, B0 and C0 sit last.
                c.LeagueRow().m_Position = uint8_t(3 - i);
                c.AddPlayerToSquad(AddPlayer(1));
                c.AddPlayerToSquad(AddPlayer(2));
            }
        }
        // The clock is set to the country's season-end day so that EndOfSeason can run.
        world.GetClock().SetMatchDay(Country().GetSeasonEndDay());
    }
    static constexpr int kDivisions[3] = {0, 2, 3};
    CCountry& Country() { return *world.GetCountry(1); }
    CClub& C(const std::string& name) { return *world.GetClub(world.FindClubByName(name)); }
    CHumanManager& User(int slot = 0) { return *world.GetUser(slot); }
    std::vector<int> Codes(int slot = 0) {
        std::vector<int> out;
        for (const auto& m : User(slot).GetInbox()) out.push_back(m.code);
        return out;
    }
};

struct CareerEventCase {
    const char* what;
    const char* club;
    std::function<void(CClub&)> event;
    const char* box;  // the start of the box after the manager's name; empty: none
    bool postsFirst;  // the codes reach the inbox before the box
    std::vector<int> codes;
    int deferred;  // 0 none
    const char* deferredText;
};
// clang-format off
const CareerEventCase kCareerEventCases[] = {
    {"the top division's title", "A3", [](CClub& c) { c.AddLeagueTitle("First League", 1); },
     ", congratulations, you've done it and finished top of the First League. The board congratulate you", true,
     {34, 201}, 0, ""},
    // The next season's words name the division the club goes up to.
    {"a lower division's title", "B3", [](CClub& c) { c.AddLeagueTitle("Second League", 2); },
     ", congratulations, you've won the Second League and promotion for the club.", true, {33}, 204,
     "First League"},
    // The promotion's own event holds its words.
    {"promoted at the season's end", "B2", [](CClub& c) { c.SeasonEndMoveUp(false); }, "", false, {33}, 0, ""},
    {"moved up, his step already taken", "B2", [](CClub& c) { c.SeasonEndMoveUp(true); }, "", false, {}, 0, ""},
    // The relegation's own event holds its words.
    {"relegated at the season's end", "A0", [](CClub& c) { c.SeasonEndMoveDown(); }, "", false, {40}, 0, ""},
    {"relegated from the middle", "B0", [](CClub& c) { c.SeasonEndMoveDown(); }, "", false, {40}, 0, ""},
    {"the play-offs won", "C1", [](CClub& c) { c.SeasonEndHumanReview(); },
     ", congratulations, you've won the play offs and promotion for the club.", false, {33}, 205,
     "Second League"},
    {"relegation avoided", "A1", [](CClub& c) { c.SeasonEndHumanNotice(); },
     ", well done, you've avoided relegation.", false, {}, 0, ""},
    {"promoted", "B3", [](CClub& c) { c.RecordPromotion(); }, ", congratulations, you've got the club promoted.",
     false, {35}, 203, "First League"},
    {"relegated from the bottom", "A0", [](CClub& c) { c.RecordRelegation(); },
     ", the board and fans are distraught at the club being relegated.", false, {39}, 206, "Second League"},
    // Only the bottom club hears that it was bottom.
    {"relegated from above the bottom", "B1", [](CClub& c) { c.RecordRelegation(); },
     ", the board and fans are distraught at the club being relegated.", false, {37}, 208, "Third League"},
    {"bottom of the league", "C0", [](CClub& c) { c.RecordBottomPlace(); },
     ", the board and fans are distraught at the club finishing at the bottom of the league.", false, {38}, 207,
     "Third League"},
    {"a cup won", "B1", [](CClub& c) { c.AddCupWin("Country Cup", 3); },
     ", congratulations, you've won the Country Cup,  The board congratulate you on the team's victory.", false,
     {}, 0, ""},
};
// clang-format on

class CareerEvents : public CareerEventsWorld,
                     public ::testing::WithParamInterface<CareerEventCase> {};

// A1 has its event run as a computer club (or A2, when the case's own club is A1), so that first
// run never touches the user's club.
TEST_P(CareerEvents, EachEventShowsItsBoxPostsItsCodesAndHoldsItsMessage) {
    const CareerEventCase& c = GetParam();
    SCOPED_TRACE(c.what);
    {
        CareerEventsPort port;
        CClub& club = C(c.club);
        MakeUser(club, 0);
        // A computer-managed club's events reach nobody.
        c.event(C(c.club == std::string("A1") ? "A2" : "A1"));
        EXPECT_TRUE(port.Boxes().empty());
        EXPECT_TRUE(Codes().empty());

        c.event(club);
        if (std::string(c.box).empty()) {
            EXPECT_TRUE(port.Boxes().empty());
        } else {
            ASSERT_EQ(port.Boxes().size(), 1u);
            // rfind with position 0 only matches at the start, so the box must begin with the
            // manager's name immediately followed by the case's words.
            EXPECT_EQ(port.Boxes()[0].text.rfind(User().GetManagerName() + c.box, 0), 0u)
                << port.Boxes()[0].text;
            EXPECT_EQ(port.Boxes()[0].picture, User().GetManagerIndex());
            // For the top division's title, postsFirst is true, so both codes, 34 and 201, are
            // already in the inbox when the box shows. Otherwise the inbox must still be empty at
            // that moment.
            EXPECT_EQ(port.inboxAtBox[0], c.postsFirst ? int(c.codes.size()) : 0);
        }
        std::vector<int> codes;
        for (int code : Codes())
            if (code != 124 && code != 125) codes.push_back(code);  // the popularity's own news
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(User().GetDeferredMessage().code, c.deferred);
        EXPECT_EQ(User().GetDeferredMessage().text1, c.deferredText);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, CareerEvents, ::testing::ValuesIn(kCareerEventCases));

// Honours keep their order: the league title first, with the club's name in m_Extra, then the cup
// win.
TEST_F(CareerEventsWorld, TitlesAndCupsGoIntoHisOwnHonours) {
    ScriptedUserPort port;
    MakeUser(C("A3"), 0);
    C("A3").AddLeagueTitle("First League", 1);
    C("A3").AddCupWin("Country Cup", 3);
    const CTrophyHistoryList& honours = User().GetHonours();
    ASSERT_EQ(honours.GetSize(), 2);
    EXPECT_EQ(honours.GetAt(0)->m_Kind, CTrophyHistory::kLeagueTitle);
    EXPECT_EQ(std::string(honours.GetAt(0)->m_Title), "First League");
    EXPECT_EQ(std::string(honours.GetAt(0)->m_Extra), "A3");
    EXPECT_EQ(honours.GetAt(1)->m_Kind, CTrophyHistory::kCupWin);
    EXPECT_EQ(std::string(honours.GetAt(1)->m_Title), "Country Cup");
}

// One club moves between each pair of divisions. B3, the second league's leader, gets 33 and holds
// 204, which names the First League. A0 gets 39 and then 40, and holds 206. C0 gets 38 and holds
// 207. A2's quiet season leaves nothing. The three boxes must come in that bottom, champions,
// relegated order.
TEST_F(CareerEventsWorld, TheCountrysSeasonEndTellsEachUserOfHisOwnClub) {
    world.GetDivision(0)->m_ExchangeCount = 1;
    world.GetDivision(2)->m_ExchangeCount = 1;
    CareerEventsPort port;
    MakeUser(C("B3"), 0);  // the second league's champions
    MakeUser(C("A0"), 1);  // last of the first
    MakeUser(C("C0"), 2);  // last of all
    MakeUser(C("A2"), 3);  // a quiet season
    ASSERT_TRUE(Country().EndOfSeason());

    EXPECT_EQ(Codes(0), std::vector<int>{33});
    EXPECT_EQ(User(0).GetDeferredMessage().code, 204);
    EXPECT_EQ(User(0).GetDeferredMessage().text1, "First League");
    // Relegated from the bottom places: the board's word, then the move.
    EXPECT_EQ(Codes(1), (std::vector<int>{39, 40}));
    EXPECT_EQ(User(1).GetDeferredMessage().code, 206);
    EXPECT_EQ(User(1).GetDeferredMessage().text1, "Second League");
    std::vector<int> bottom;
    for (int code : Codes(2))
        if (code != 124 && code != 125) bottom.push_back(code);
    EXPECT_EQ(bottom, std::vector<int>{38});
    EXPECT_EQ(User(2).GetDeferredMessage().code, 207);
    EXPECT_EQ(User(2).GetDeferredMessage().text1, "Third League");
    EXPECT_TRUE(Codes(3).empty());
    EXPECT_FALSE(User(3).HasDeferredMessage());
    // The bottom club's box, the champions', then the relegated club's:
    // nobody else's.
    ASSERT_EQ(port.Boxes().size(), 3u);
    EXPECT_NE(port.Boxes()[0].text.find("finishing at the bottom of the league"), std::string::npos);
    EXPECT_NE(port.Boxes()[1].text.find("you've won the Second League and promotion"), std::string::npos);
    EXPECT_NE(port.Boxes()[2].text.find("distraught at the club being relegated"), std::string::npos);
}

// Every finish of a season played before a crowd, and the one message held
// back for the next season that survives the season's end: the first
// league gives one club to the second, the second two to the third.
struct SeasonFinishCase {
    const char* what;
    const char* club;
    int deferred;  // 0 none
    const char* text1;
};
const SeasonFinishCase kSeasonFinishCases[] = {
    {"champions of the top division, told at once", "A3", 0, ""},
    {"runners-up of the top division", "A2", 202, ""},
    {"mid-table", "A1", 0, ""},
    {"relegated from the bottom", "A0", 206, "Second League"},
    {"runners-up of a lower division who stay", "B2", 202, ""},
    {"relegated from above the bottom", "B1", 208, "Third League"},
    {"promoted by place", "C2", 203, "Second League"},
    {"bottom of the bottom division", "C0", 207, "Third League"},
};

// With two clubs exchanged between the second and third leagues, B1 (position 2) goes down and
// holds 208, and C2 (position 1) goes up and holds 203. Each of the eight cases is its own user,
// slot u, all settled by a single EndOfSeason.
TEST_F(CareerEventsWorld, EachFinishKeepsItsOwnWordsForTheNextSeason) {
    world.GetDivision(0)->m_ExchangeCount = 1;
    world.GetDivision(2)->m_ExchangeCount = 2;
    // Every club is given an attendance, so each finish is judged as one played before a crowd.
    for (int c = 0; c < 12; ++c) world.GetClub(c)->AddAttendance(9000);
    ScriptedUserPort port;
    for (int u = 0; u < int(std::size(kSeasonFinishCases)); ++u) MakeUser(C(kSeasonFinishCases[u].club), u);
    ASSERT_TRUE(Country().EndOfSeason());
    for (int u = 0; u < int(std::size(kSeasonFinishCases)); ++u) {
        const SeasonFinishCase& c = kSeasonFinishCases[u];
        SCOPED_TRACE(c.what);
        const auto& held = User(u).GetDeferredMessage();
        EXPECT_EQ(held.code, c.deferred);
        // The runners-up review (202) names the club in text2. The other held messages are checked
        // on text1.
        if (c.deferred == 202) {
            EXPECT_EQ(held.text2, c.club) << "the review names the club";
        } else {
            EXPECT_EQ(held.text1, c.text1);
        }
    }
}

TEST_F(CareerEventsWorld, JoiningAClubStartsTheRecordAfreshForIt) {
    ScriptedUserPort port;
    MakeUser(C("A3"), 0);
    CHumanManager& u = User();
    const int index = u.GetManagerIndex();
    // Whatever the old job left behind.
    u.AddMessage(25, "", "", "", -1);
    u.AddNews("Old news");
    u.MarkPlayer(3);
    u.Results()[4] = 2;
    u.m_Instructions[1][2][3] = 7;
    u.m_TrainLoad.fill(4);
    u.m_TrainProgress.fill(0.5);
    u.m_TacticSliders = {1, 1, 1, 1, 1};
    u.SetDeferredMessage(203, "promoted", "", "", -1);
    u.SetSelectedPlayer(0, 5);
    std::string reply;
    u.StartNegotiation(reply, C("B1").GetPlayerId(0), 1000, &C("B1"), 0);
    // The negotiation must exist beforehand for its disappearance after the join to mean anything.
    ASSERT_EQ(u.GetNegotiations().GetSize(), 1);

    const int target = world.FindClubByName("C2");
    const int old = world.FindClubByName("A3");
    // The jump is from A3 to C2, across two divisions.
    u.JoinClub(target);

    EXPECT_EQ(world.GetClub(target)->GetManager(), index);
    EXPECT_EQ(world.GetManagerList().GetAt(index)->GetClubIndex(), target);
    EXPECT_EQ(world.GetClub(old)->GetManager(), -1) << "the old club is let go";
    EXPECT_FALSE(world.GetClub(old)->HasManager());
    EXPECT_EQ(world.GetManagerList().GetAt(index)->GetPreviousClubIndex(), old);
    EXPECT_EQ(u.GetClub(), world.GetClub(target));
    // Only the move itself is in the inbox.
    EXPECT_EQ(Codes(), std::vector<int>{200});
    EXPECT_TRUE(u.GetNews().IsEmpty());
    EXPECT_TRUE(u.GetMarkedPlayers().empty());
    EXPECT_EQ(u.GetNegotiations().GetSize(), 0);
    EXPECT_FALSE(u.HasDeferredMessage());
    for (int s = 0; s < 30; ++s) {
        // Selection is one-based: slots 0 to 15 hold 1 to 16, and the rest hold 0.
        EXPECT_EQ(u.GetSelection(s), s < 16 ? s + 1 : 0) << s;
        EXPECT_EQ(u.GetSavedSquadOrder().at(size_t(s)), world.GetClub(target)->GetPlayerId(s)) << s;
    }
    EXPECT_FALSE(u.IsSquadInSelectionOrder());
    for (uint8_t r : u.GetResults()) EXPECT_EQ(r, 0);
    EXPECT_EQ(u.m_Instructions[1][2][3], 0);
    for (int k = 0; k < 4; ++k) {
        // Training levels restart somewhere in 60 to 79 for each slot, with no load and no
        // progress.
        EXPECT_GE(u.m_TrainLevel[size_t(k)], 60);
        EXPECT_LT(u.m_TrainLevel[size_t(k)], 80);
        EXPECT_EQ(u.m_TrainLoad[size_t(k)], 0);
        EXPECT_EQ(u.m_TrainProgress[size_t(k)], 0.0);
    }
    EXPECT_EQ(u.m_TacticSliders, (std::array<int32_t, 5>{5, 10, 2, 5, 6}));
    // Every player of the country is known, in every division.
    for (int c = 0; c < 12; ++c)
        for (int s = 0; s < 2; ++s)
            EXPECT_TRUE(world.GetPlayer(world.GetClub(c)->GetPlayerId(s))->Football().IsKnownBy(0)) << c << "/" << s;
}

// After two joins, there are still exactly twelve contacts, in a fixed order of job kinds. Both
// clubs the user left are without a manager.
TEST_F(CareerEventsWorld, JoiningTwiceLeavesTwelveContactsInTheirOrder) {
    ScriptedUserPort port;
    MakeUser(C("B2"), 0);
    User().JoinClub(world.FindClubByName("B0"));
    User().JoinClub(world.FindClubByName("C3"));
    const std::vector<int> kinds{5, 6, 7, 8, 15, 16, 9, 10, 11, 12, 13, 14};
    ASSERT_EQ(User().GetContacts().GetSize(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(User().GetContacts().GetAt(i)->m_JobKind, kinds[size_t(i)]) << i;
    EXPECT_FALSE(C("B2").HasManager());
    EXPECT_FALSE(C("B0").HasManager());
    EXPECT_EQ(C("C3").GetManager(), User().GetManagerIndex());
}

TEST_F(CareerEventsWorld, AnUnemployedManagerJoinsWithoutLettingAnyoneGo) {
    ScriptedUserPort port;
    MakeUser(C("B2"), 0);
    // Once B2's manager has left, the user has no job, so joining A1 lets nobody go from B2. Only
    // A1's sitting manager loses his employment.
    C("B2").ManagerLeaves(0);
    const int others = C("A1").GetManager();
    ASSERT_GE(others, 0);
    User().JoinClub(world.FindClubByName("A1"));
    EXPECT_EQ(C("A1").GetManager(), User().GetManagerIndex());
    EXPECT_FALSE(world.GetManagerList().GetAt(others)->IsEmployed()) << "the sitting manager made way";
    EXPECT_FALSE(C("B2").HasManager());
    EXPECT_EQ(User().GetContacts().GetSize(), 12);
}

}  // namespace
}  // namespace clubtest
