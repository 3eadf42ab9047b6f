/*
 * Tests cover how players and managers fill list rows and how a player search filters by kind,
 * price, contract, age, rating and position. The fixture points the install folder at the game
 * data, loads the career path and skill money tables, and installs them as the people tables.
 * TearDown uninstalls them and resets the folders. Make generates a player of a given position and
 * age named "K Marsh", who is shown as "K.Marsh". RecordingListRows keeps every row and its cells
 * and colour, so the tests can read what each Add or Fill call wrote.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/managerofthemonth.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"
#include "support/test_env.h"

namespace {

class PeopleRows : public clubtest::ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        // Both lists are built from their kFile files, so the folder must be set before they are
        // constructed.
        platform::SetInstallFolder(testenv::GameDir());
        paths = std::make_unique<CSoccerPlayerCareerPathList>(CSoccerPlayerCareerPathList::kFile);
        money = std::make_unique<CSkillMoneyValueList>(CSkillMoneyValueList::kFile);
        InstallPeopleTables(paths.get(), money.get(), nullptr);
    }
    void TearDown() override {
        // The installed pointers come from the fixture's own unique_ptrs, so they are uninstalled
        // before those members are destroyed.
        InstallPeopleTables(nullptr, nullptr, nullptr);
        platform::ResetFolders();
        ClubWorld::TearDown();
    }
    CPlayer& Make(int position, int age) {
        CPlayer& p = *world.GetPlayer(AddPlayer(position));
        p.m_Football.Generate(age, static_cast<uint8_t>(position), 60);
        p.m_Person.Set("K", "Marsh", static_cast<uint8_t>(age), 1);
        return p;
    }
    std::unique_ptr<CSoccerPlayerCareerPathList> paths;
    std::unique_ptr<CSkillMoneyValueList> money;
};

TEST_F(PeopleRows, TransferRowsShowPriceOrStatus) {
    CPlayerSearch any;
    any.m_Option1 = 99;  // any kind
    struct Case {
        double price;
        int years, age;
        const char* shown;
    } cases[] = {{-1.0, 2, 25, "N/A"}, {-1.0, 0, 20, "N/A"}, {-1.0, 0, 26, "BOSMAN"}, {0.0, 2, 25, "FREE"}};
    for (const auto& c : cases) {
        RecordingListRows rows;
        CPlayer& p = Make(2, c.age);
        p.m_AskingPrice = c.price;
        p.m_Person.SetContractYears(static_cast<uint8_t>(c.years));
        p.AddTransferRow(rows, "Harwick", true, any);
        ASSERT_EQ(rows.Rows().size(), 1u);
        EXPECT_EQ(rows.Rows()[0].cells[0], "K.Marsh");
        EXPECT_EQ(rows.Rows()[0].cells[4], c.shown);
    }
}

// The search a computer club runs over a country: kind, price or value,
// contract and age each decide, whichever fails first.
TEST_F(PeopleRows, SearchWeighsKindPriceContractAndAge) {
    // kAround searches 0.9 to 1.1 times the man's figure plus 1; kBelow searches 0.3 to 0.5 times
    // it, so it never holds the figure.
    enum Range { kAround, kBelow };
    struct Case {
        int kind;         // 0 listed or out of contract, 3 under contract and unlisted
        double price;     // -1: not listed
        int years, age;
        Range value;      // the searched range around the man's figure, or below it
        int maxAge;
        bool found;
    } cases[] = {
        {3, -1.0, 2, 25, kAround, 40, true},
        {3, -1.0, 2, 25, kBelow, 40, false},
        {3, -1.0, 2, 30, kAround, 28, false},
        {3, 500000.0, 2, 25, kAround, 40, false},
        {3, -1.0, 0, 22, kAround, 40, true},
        {3, -1.0, 0, 26, kAround, 40, false},
        {0, 500000.0, 2, 25, kAround, 40, true},
        {0, 500000.0, 2, 25, kBelow, 40, false},
        {0, -1.0, 0, 25, kAround, 40, true},
        {0, -1.0, 2, 25, kAround, 40, false},
        {0, -1.0, 0, 33, kAround, 30, false},
    };
    // With kind 3, an unlisted man out of contract is found at 22 but not at 26; with kind 0 he
    // must be listed or out of contract.
    for (const Case& c : cases) {
        CPlayer& p = Make(2, c.age);
        p.m_AskingPrice = c.price;
        p.m_Person.SetContractYears(static_cast<uint8_t>(c.years));
        // The figure is the asking price when listed, otherwise his value from GetValue with 100
        // as the last argument.
        const double figure =
            c.price > -1.0 ? c.price : p.m_Football.GetValue(c.age, p.m_Person.GetTemperament(), 100);
        const auto low = static_cast<float>(c.value == kAround ? figure * 0.9 : figure * 0.3);
        const auto high = static_cast<float>(c.value == kAround ? figure * 1.1 + 1 : figure * 0.5);
        CPlayerSearch search;
        // As the next test shows, the third argument is the age limit, the fourth and fifth the
        // rating range, the sixth and seventh the price range, the ninth the kind, and the last 1
        // turns the filters on.
        search.Set(2, 16, static_cast<uint8_t>(c.maxAge), 10, 99, low, high, 0, c.kind, 1);
        EXPECT_EQ(p.MatchesSearch(search), c.found)
            << "kind " << c.kind << " price " << c.price << " years " << c.years << " age " << c.age;
        // With position 2's flag cleared, no case matches, whatever else it passes.
        search.SetPositionFlag(2, 0);
        EXPECT_FALSE(p.MatchesSearch(search)) << "another position";
    }
}

// The age and rating ranges are filters the manager turns on; a computer
// club's search always has them on. A rating nobody has reported passes.
TEST_F(PeopleRows, AgeAndRatingRangesCountOnlyWithTheFiltersOn) {
    struct Case {
        bool filtersOn;
        int minSkill, maxSkill, maxAge;
        bool ratingKnown;
        bool found;
    } cases[] = {
        {false, 10, 99, 40, true, true},  {true, 10, 99, 40, true, true},   {false, 90, 99, 40, true, true},
        {true, 90, 99, 40, true, false},  {true, 10, 20, 40, true, false},  {true, 90, 99, 40, false, true},
        {false, 10, 99, 20, true, true},  {true, 10, 99, 20, true, false},
    };
    for (const Case& c : cases) {
        CPlayer& p = Make(2, 25);
        p.m_Person.SetContractYears(0);
        // His ability lies strictly between 20 and 90, so the ranges 10–20 and 90–99 both exclude
        // him.
        ASSERT_GT(p.GetAbility(), 20);
        ASSERT_LT(p.GetAbility(), 90);
        CPlayerSearch search;
        search.Set(2, 16, static_cast<uint8_t>(c.maxAge), static_cast<uint8_t>(c.minSkill),
                   static_cast<uint8_t>(c.maxSkill), 0.0f, 1e9f, 0, 0, c.filtersOn ? 1 : 0);
        // A computer club's viewer knows his rating; the default viewer does not, so an unreported
        // rating passes.
        const CPlayerViewer viewer = c.ratingKnown ? CPlayerViewer::ComputerClub() : CPlayerViewer{};
        EXPECT_EQ(p.MatchesSearch(search, viewer), c.found)
            << "filters " << c.filtersOn << " rating " << c.minSkill << "-" << c.maxSkill << " max age " << c.maxAge
            << " known " << c.ratingKnown;
    }
}

TEST_F(PeopleRows, ListsShowOnlyTheirPlayers) {
    CPlayer& keeper = Make(0, 28);
    CPlayer& striker = Make(3, 24);
    keeper.m_SeasonGoals = 5;
    striker.m_SeasonGoals = 7;
    striker.m_SeasonKindGoals = 2;
    striker.m_SeasonMotm = 1;
    RecordingListRows scorers, motm, injuries, discipline;
    keeper.AddScorerRow(scorers, "x");
    striker.AddScorerRow(scorers, "x");
    // The two calls give a single row, and the 7 in cell 5 marks it as the striker's.
    ASSERT_EQ(scorers.Rows().size(), 1u);
    EXPECT_EQ(scorers.Rows()[0].cells[3], "5");
    EXPECT_EQ(scorers.Rows()[0].cells[5], "7");
    keeper.AddManOfTheMatchRow(motm, "x");
    striker.AddManOfTheMatchRow(motm, "x");
    EXPECT_EQ(motm.Rows().size(), 1u);
    striker.m_SeasonBookings = 2;
    striker.m_SeasonSendingsOff = 1;
    striker.m_SeasonAppearances = 9;
    striker.AddDisciplineRow(discipline);
    EXPECT_EQ(discipline.Rows()[0].cells[2], "9") << "his own games";
    EXPECT_EQ(discipline.Rows()[0].cells[5], "12");
    // An absence that does not list as an injury stays out of the list.
    striker.m_Injury = world.GetInjuryList().NewInjury();
    CInjury& in = *world.GetInjuryList().GetAt(striker.m_Injury);
    in.m_Severity = 100;
    in.m_TimeLeft = 5;
    in.m_Absence = 1;
    // An absence that is not shown in lists gives no injury row.
    in.m_ShownInLists = 0;
    striker.AddInjuryRow(injuries);
    EXPECT_TRUE(injuries.Rows().empty());
    in.m_Absence = 0;
    in.m_ShownInLists = 1;
    // Kind 5 is read back as "Sprained ankle" in cell 1.
    in.m_Kind = 5;
    in.m_DaysOut = 4;
    striker.AddInjuryRow(injuries);
    ASSERT_EQ(injuries.Rows().size(), 1u);
    EXPECT_EQ(injuries.Rows()[0].cells[1], "Sprained ankle");
    // "Out For" the whole layoff (two weeks gone, two left), "Remaining" what
    // is left; the status sentence goes to the physio's report instead.
    EXPECT_EQ(injuries.Rows()[0].cells[2], "4 weeks.");
    EXPECT_EQ(injuries.Rows()[0].cells[3], "2 weeks.");
}

TEST_F(PeopleRows, ManagerAndMonthRows) {
    CManager m;
    m.Person().Set("R", "Pellow", 44, 1);
    m.m_Rating = 120;
    m.m_IsHuman = 1;
    RecordingListRows rows;
    m.FillListRow(rows);
    ASSERT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(rows.Rows()[0].cells[1], "R.Pellow");
    // A rating of 120 shows as "100".
    EXPECT_EQ(rows.Rows()[0].cells[3], "100");
    // A human manager's row takes colour 255.
    EXPECT_EQ(rows.Rows()[0].colour, 255u);
    CManagerOfTheMonthList list;
    list.Add("August", "R.Pellow", "Harwick Albion");
    RecordingListRows month;
    list.FillList(month);
    ASSERT_EQ(month.Rows().size(), 1u);
    EXPECT_EQ(month.Rows()[0].cells[2], "Harwick Albion");
}

TEST_F(PeopleRows, GameOverLeavesThePostVacantAndTheUserSlotEmpty) {
    // The club list is loaded with a single club, so club 0 is the only one.
    world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0)}));
    CClub& club = *world.GetClub(0);
    const int index = club.GetManager();
    ASSERT_GE(index, 0);
    CManager& m = *world.GetManagerList().GetAt(index);
    MakeHuman(club);
    // A large debt in savings makes the weekly step end his game.
    m.m_Savings = -1000000;
    world.GetUser(0)->SetManagerIndex(index);
    // After the step the manager is gone from the list, his club has no manager and the user has
    // none either.
    world.GetManagerList().WeeklyStepAll();
    EXPECT_EQ(world.GetManagerList().GetAt(index), nullptr);
    EXPECT_EQ(club.GetManager(), -1);
    EXPECT_FALSE(world.GetUser(0)->HasManager());
}

}  // namespace
