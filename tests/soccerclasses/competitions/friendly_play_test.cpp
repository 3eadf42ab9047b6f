// Friendlies played on their match day, the human managers' messages about
// them, and friendlies that belong to one season only.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/random.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/match_world.h"
#include "support/scripted_match_driver.h"

namespace {

using testsupport::MatchWorld;

class FriendlyPlay : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<MatchWorld>(17, [](int id) { return id == 9; });
        division = world->FirstLeagueDivision();
        ASSERT_GE(division, 0);
        W().GetClock().Set(0, 0, 0, 1999, 7, 3);
    }
    void TearDown() override { world.reset(); }
    CWorldData& W() { return world->World(); }
    int ClubIndex(int offset) { return W().GetDivision(division)->GetFirstClub() + offset; }
    CClub& Club(int offset) { return *W().GetClub(ClubIndex(offset)); }
    void MakeUser(CClub& club, int slot) {
        W().GetManagerList().GetAt(club.GetManager())->m_IsHuman = 1;
        W().GetUser(slot)->SetManagerIndex(club.GetManager());
    }
    CFriendlyMatchList& List() { return W().GetFriendlyMatchList(); }

    std::unique_ptr<MatchWorld> world;
    int division = -1;
};

TEST_F(FriendlyPlay, PlayedOnItsOwnMatchDayOnly) {
    List().AddFriendly(static_cast<int16_t>(ClubIndex(0)), static_cast<int16_t>(ClubIndex(1)), 12);
    const CFixture& f = *List().GetAt(List().GetSize() - 1);
    for (int day = 0; day <= 13; ++day) {
        while (W().GetMatchDay() < day) W().NextMatchDay();
        platform::SeedRandom(static_cast<uint32_t>(day));
        List().PlayTodaysFriendlies(0);
        EXPECT_EQ(f.HasBeenPrepared(), day >= 12) << day;
    }
}

TEST_F(FriendlyPlay, MessagesByResultAndPopularityGap) {
    struct Case {
        int homePop, awayPop, hg, ag;
        uint8_t homeCode, awayCode;
    } cases[] = {
        // A higher index is a smaller club.
        {30, 15, 2, 0, 213, 218},  // the smaller club wins: 213, the bigger loses: 218
        {15, 30, 2, 0, 215, 216},
        {20, 25, 1, 0, 214, 217},  // close clubs
        {30, 15, 1, 1, 219, 221},  // level: each club's own side, the smaller holds the bigger
        {15, 30, 2, 2, 221, 219},
        {20, 22, 0, 0, 220, 220},
    };
    MakeUser(Club(0), 0);
    MakeUser(Club(1), 1);
    for (const Case& k : cases) {
        Club(0).SetPopularityIndex(static_cast<uint8_t>(k.homePop));
        Club(1).SetPopularityIndex(static_cast<uint8_t>(k.awayPop));
        CFixture f(CFixture::kFriendly, static_cast<int16_t>(ClubIndex(0)), static_cast<int16_t>(ClubIndex(1)), 5, 5, 0);
        f.m_HomeGoals = static_cast<uint8_t>(k.hg);
        f.m_AwayGoals = static_cast<uint8_t>(k.ag);
        CFriendlyMatchList::SendResultMessages(f);
        const auto home = W().GetUser(0)->GetInbox().back();
        const auto away = W().GetUser(1)->GetInbox().back();
        EXPECT_EQ(home.code, k.homeCode) << k.homePop << "-" << k.awayPop;
        EXPECT_EQ(away.code, k.awayCode) << k.homePop << "-" << k.awayPop;
        EXPECT_EQ(home.text1, Club(1).GetName());
        EXPECT_EQ(away.text1, Club(0).GetName());
    }
}

TEST_F(FriendlyPlay, HumanFriendlyOnTheScreenAsItsManager) {
    MakeUser(Club(2), 4);
    W().RestoreCurrentUser(0);
    CWorldData::SelectedUserSlot() = 0;
    List().AddFriendly(static_cast<int16_t>(ClubIndex(1)), static_cast<int16_t>(ClubIndex(2)), 0);
    testsupport::ScriptedMatchDriver driver;
    int user = -1;
    driver.onMinute = [&](CMatchPlay&) { user = W().GetCurrentUserIndex(); };
    testsupport::ScopedMatchDriver scope(&driver);
    platform::SeedRandom(6);
    List().PlayTodaysFriendlies(1);
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(user, 4);
    EXPECT_EQ(W().GetCurrentUserIndex(), 0);
    EXPECT_FALSE(W().GetUser(4)->GetInbox().empty());
}

// A friendly is a game of each man of the eleven, counted as a cup tie
// counts its eleven (a human club's team sheet, a computer club's first
// eleven): of his season, his career and, when he is not on loan, his club.
// The appearances, runs and club appearances that loans, contract talks and
// the advisors read do not move.
TEST_F(FriendlyPlay, AFriendlyIsAGameOfTheElevenAndMovesNothingARuleReads) {
    struct GameInProgress {
        CWorldData& w;
        uint8_t was;
        ~GameInProgress() { w.SetGameInProgress(was); }
    } inProgress{W(), W().GetGameInProgress()};
    W().SetGameInProgress(1);
    MakeUser(Club(1), 0);
    CHumanManager& user = *W().GetUser(0);
    // The human's sheet: slot 11's man starts, slot 0's sits on the bench.
    for (int slot = 0; slot < CHumanManager::kSquadSlots; ++slot)
        user.SetSelection(slot, static_cast<uint8_t>(slot == 0 ? 12 : slot == 11 ? 1 : slot < 11 ? slot + 1 : 0));
    CPlayer* borrowed = W().GetPlayer(Club(0).GetPlayerId(3));
    ASSERT_NE(borrowed, nullptr);
    borrowed->m_LoanClub = ClubIndex(2);
    borrowed->m_LoanWeeks = 4;

    struct Counts {
        int season, friendlies, career, club, clubCup, seasonCup, seasonClubCup, starts, run, missed, drought;
        explicit Counts(const CPlayer& p)
            : season(p.GetSeasonGames()), friendlies(p.m_SeasonFriendlies), career(p.m_CareerAppearances),
              club(p.GetClubGames()), clubCup(p.m_ClubAppearances), seasonCup(p.m_SeasonAppearances),
              seasonClubCup(p.m_SeasonClubAppearances), starts(p.m_SeasonStarts), run(p.m_AppearanceRun),
              missed(p.m_MissedRun), drought(p.m_GoalDrought) {}
    };
    std::map<const CPlayer*, Counts> before;
    auto squads = [&](const std::function<void(CPlayer&, bool plays)>& visit) {
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < CHumanManager::kSquadSlots; ++slot)
                if (CPlayer* p = W().GetPlayer(Club(side).GetPlayerId(slot)))
                    visit(*p, side == 0 ? slot < 11 : user.GetSelection(slot) >= 1 && user.GetSelection(slot) <= 11);
    };
    squads([&](CPlayer& p, bool) { before.emplace(&p, Counts(p)); });
    ASSERT_GT(before.size(), 26u) << "benches on both sides";

    const int day = Club(0).GetFriendlyDay(0);
    ASSERT_GE(day, 0);
    ASSERT_TRUE(W().GetClubList().ArrangeFriendly(day, ClubIndex(0), ClubIndex(1)));
    while (W().GetMatchDay() < day) W().NextMatchDay();
    platform::SeedRandom(5);
    List().PlayTodaysFriendlies(0);

    // The computer club put its best men in its first slots before the
    // match; the eleven are those it played with.
    int played = 0, borrowedPlayed = 0;
    squads([&](CPlayer& p, bool plays) {
        SCOPED_TRACE(p.GetName());
        ASSERT_TRUE(before.count(&p));
        const Counts& was = before.at(&p);
        const Counts now(p);
        const int game = plays ? 1 : 0;
        played += game;
        if (&p == borrowed) borrowedPlayed = game;
        EXPECT_EQ(now.season, was.season + game);
        EXPECT_EQ(now.friendlies, was.friendlies + game);
        EXPECT_EQ(now.career, was.career + game);
        EXPECT_EQ(now.club, was.club + (&p == borrowed ? 0 : game));
        for (auto field : {&Counts::clubCup, &Counts::seasonCup, &Counts::seasonClubCup, &Counts::starts, &Counts::run,
                           &Counts::missed, &Counts::drought})
            EXPECT_EQ(now.*field, was.*field);
    });
    EXPECT_EQ(played, 22);
    EXPECT_EQ(borrowedPlayed, 1) << "the borrowed man among the eleven";
    const CPlayer* benched = W().GetPlayer(Club(1).GetPlayerId(0));
    const CPlayer* picked = W().GetPlayer(Club(1).GetPlayerId(11));
    ASSERT_TRUE(benched && picked);
    EXPECT_EQ(benched->m_SeasonFriendlies, before.at(benched).friendlies) << "the human's first slot, on the bench";
    EXPECT_EQ(picked->m_SeasonFriendlies, before.at(picked).friendlies + 1) << "his number 1 from slot 11";
    EXPECT_EQ(played, 22);
}

TEST_F(FriendlyPlay, AFriendlyBelongsToOneSeason) {
    const int day = Club(0).GetFriendlyDay(0);
    ASSERT_GE(day, 0);
    ASSERT_TRUE(W().GetClubList().ArrangeFriendly(day, ClubIndex(0), ClubIndex(1)));
    while (W().GetMatchDay() < day) W().NextMatchDay();
    platform::SeedRandom(3);
    List().PlayTodaysFriendlies(0);
    const int before = List().GetSize();
    // The home club's season ends first: the friendly leaves the list, and
    // the away club, whose slot still names it, has no friendly that day.
    Club(0).EndOfSeason();
    EXPECT_EQ(List().GetSize(), before - 1);
    CFixtureInfo info;
    EXPECT_FALSE(Club(1).GetFriendlyFixtureInfo(info, day));
    // Next season's same match day plays no friendly of theirs.
    Club(1).EndOfSeason();
    List().PlayTodaysFriendlies(0);
    for (int i = 0; i < List().GetSize(); ++i) EXPECT_FALSE(List().GetAt(i)->IsClubInvolved(ClubIndex(0)));
}

// Player Discipline lists a club's men once it has played a friendly, with
// no league match yet: the club and its opponent, at their own scope and
// their division's, not a club that played none. The friendly goes at the
// season's end, and the rows with it, though the men still count the
// season played.
TEST_F(FriendlyPlay, APlayedFriendlyListsTheClubsMenOnDisciplineForItsSeason) {
    const int day = Club(0).GetFriendlyDay(0);
    ASSERT_GE(day, 0);
    ASSERT_TRUE(W().GetClubList().ArrangeFriendly(day, ClubIndex(0), ClubIndex(1)));
    auto rows = [&](int offset) {
        RecordingListRows list;
        Club(offset).AddDisciplineRows(list);
        return list.Rows().size();
    };
    auto divisionRows = [&] {
        RecordingListRows list;
        W().GetDivision(division)->FillDisciplineList(list);
        return list.Rows().size();
    };
    while (W().GetMatchDay() < day) W().NextMatchDay();
    for (int offset : {0, 1}) ASSERT_EQ(Club(offset).LeagueRow().GetPlayed(), 0);
    EXPECT_EQ(rows(0), 0u) << "arranged, not played";
    EXPECT_EQ(divisionRows(), 0u);
    platform::SeedRandom(3);
    List().PlayTodaysFriendlies(0);
    EXPECT_EQ(rows(0), Club(0).GetSquadSize());
    EXPECT_EQ(rows(1), Club(1).GetSquadSize());
    EXPECT_EQ(rows(2), 0u) << "a club that played no friendly";
    EXPECT_EQ(divisionRows(), Club(0).GetSquadSize() + Club(1).GetSquadSize());

    for (int offset : {0, 1}) Club(offset).EndOfSeason();
    int counted = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = Club(0).PlayerInSlot(s)) counted += p->GetSeasonGames();
    EXPECT_GT(counted, 0) << "the men's pages still count the season played";
    EXPECT_EQ(rows(0), 0u);
    EXPECT_EQ(rows(1), 0u);
    EXPECT_EQ(divisionRows(), 0u);
}

}  // namespace
