// The division's queries and season work over a small world of clubs.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/market/transferhistory.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Eight clubs, "Club 0" to "Club 7", sit at world indices 0 to 7 inside one division that spans
// them all. Each has a computer manager except club 5, so Manager(5) is falsy, and any loop over
// managers has to skip it or check for it.
class DivisionWithClubs : public ::testing::Test {
protected:
    // Clubs are added in index order, so club i lands at world index i, which SetClubRange(0, 8)
    // depends on. StartNewSeason comes last so that it sees every club and both counts already
    // set.
    void SetUp() override {
        for (int i = 0; i < 8; ++i) {
            auto club = std::make_unique<CClub>();
            club->SetName("Club " + std::to_string(i));
            if (i != 5) {  // club 5 has no manager
                auto m = std::make_unique<CManager>();
                m->m_Person.Set("A", "Boss" + std::to_string(i), 45, 1);
                club->SetManagerIndex(world.GetManagerList().Add(std::move(m)));
            }
            world.GetClubList().AddRealClub(std::move(club));
        }
        world.SetClubCount(8);
        division.SetName("League");
        division.SetClubRange(0, 8);
        // Two automatic promotion places and two exchanged clubs. The table colours and season-end
        // checks below are read against these counts.
        division.m_AutoPromotion = 2;
        division.m_ExchangeCount = 2;
        division.StartNewSeason();
    }
    // Both helpers go through the world installed by the fixture, so they work only while its
    // ScopedWorld member is alive.
    CClub* Club(int i) { return world.GetClub(i); }
    CManager* Manager(int club) { return Club(club)->GetManagerObject(); }

    // Members are built in declaration order and destroyed in reverse. So the world exists before
    // installed takes its address, the division is built with the world installed, and the
    // division is destroyed before the world is uninstalled.
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    CDivision division;
};

// StartNewSeason places club i at position i, so position and index agree until a row is changed
// by hand.
TEST_F(DivisionWithClubs, NewSeasonPlacesClubsInOrder) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Club(i)->LeagueRow().m_Position, i);
        EXPECT_EQ(division.GetClubIndexAtPosition(i), i);
    }
    EXPECT_EQ(division.GetBottomClubIndex(), 7);
    // Position 8 is one past the last of eight places, so no club stands there.
    EXPECT_EQ(division.GetClubIndexAtPosition(8), -1);
    // Writing points straight into a row does not re-sort the table, so club 6 still sits at
    // position 6. For the gap that follows, the safety position is 8 − 3 = 5, held by club 5 with
    // 0 points. Club 2 has 14, which gives 0 − 14 = −14.
    Club(6)->LeagueRow().m_Points = 20;
    Club(2)->LeagueRow().m_Points = 14;
    EXPECT_EQ(division.GetPointsAtPosition(6), 20);
    // Fewer than 14 clubs: safety is position count - 3.
    EXPECT_EQ(division.GetPointsGapToSafety(2), 0 - 14);
}

TEST_F(DivisionWithClubs, RandomClubs) {
    // The seed makes the 200 draws repeatable. Every draw has to avoid the asking club 3 and stay
    // inside the division's range.
    platform::SeedRandom(4);
    for (int i = 0; i < 200; ++i) {
        int c = division.GetRandomOtherClub(3);
        EXPECT_TRUE(c != 3 && division.HoldsClub(c));
        int n = division.GetRandomNonHumanClub(3);
        EXPECT_TRUE(n != 3 && division.HoldsClub(n));
    }
    // A division holding only club 0 has no other club to offer, so the draw gives −1 rather than
    // the asking club.
    CDivision one;
    one.SetClubRange(0, 1);
    EXPECT_EQ(one.GetRandomOtherClub(0), -1);
}

TEST_F(DivisionWithClubs, ManagerOfTheMonth) {
    // One day since the last award is too soon. The call names nobody and leaves both the day
    // counter and every campaign counter alone.
    division.m_DaysSinceAward = 1;
    Manager(0)->m_CampaignPoints = 9;
    EXPECT_EQ(division.AwardManagerOfTheMonth(), -1);
    EXPECT_EQ(division.m_DaysSinceAward, 1);  // too soon: nothing, the counter kept
    EXPECT_EQ(Manager(0)->m_CampaignPoints, 9);

    // Clubs 2, 4 and 6 are level on 3 points, so goals scored decides. Club 2 drops out with 1
    // against 2. Clubs 4 and 6 are still level, and the award goes to club 4 as the first in club
    // order.
    division.m_DaysSinceAward = 4;
    Manager(0)->m_CampaignPoints = 0;
    Manager(2)->m_CampaignPoints = 3;
    Manager(2)->m_CampaignGoalsFor = 1;
    Manager(4)->m_CampaignPoints = 3;
    Manager(4)->m_CampaignGoalsFor = 2;
    Manager(6)->m_CampaignPoints = 3;
    Manager(6)->m_CampaignGoalsFor = 2;  // level with club 4: the first in club order keeps it
    // The winner comes back as a manager index. The award then zeroes the day counter, appends one
    // entry carrying the club's name and passes the same index to the newspaper events.
    int winner = division.AwardManagerOfTheMonth();
    EXPECT_EQ(winner, Club(4)->GetManager());
    EXPECT_EQ(division.m_DaysSinceAward, 0);
    ASSERT_EQ(division.m_ManagersOfTheMonth.GetSize(), 1);
    EXPECT_EQ(division.m_ManagersOfTheMonth.GetAt(0)->m_Club, "Club 4");
    EXPECT_EQ(division.m_NewsPaperEvents.m_ManagerOfTheMonth, winner);
    // Club 5 is left out because it has no manager. Every other manager's counters are zeroed, the
    // winner's included.
    for (int c : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(Manager(c)->m_CampaignPoints + Manager(c)->m_CampaignGoalsFor, 0);

    // A month in which nobody earned anything names nobody.
    division.m_DaysSinceAward = 4;
    // After that clearing every counter is zero, so nobody is named and the list stays at its one
    // entry.
    EXPECT_EQ(division.AwardManagerOfTheMonth(), -1);
    EXPECT_EQ(division.m_ManagersOfTheMonth.GetSize(), 1);
}

TEST_F(DivisionWithClubs, AHumanManagerOfTheMonthIsTold) {
    // The scripted port records each message box instead of showing it, which lets the test count
    // boxes and read their text.
    ScriptedUserPort port;
    Manager(3)->m_IsHuman = 1;
    Manager(3)->m_CampaignPoints = 6;
    division.m_DaysSinceAward = 3;
    // Three days since the last award is enough here. Manager 3 is the only one with points.
    EXPECT_EQ(division.AwardManagerOfTheMonth(), Club(3)->GetManager());
    ASSERT_EQ(port.Boxes().size(), 1u);
    EXPECT_TRUE(port.AskedText("The League Manager Of The Month for "));
    EXPECT_TRUE(port.AskedText("(Club 3)."));
    EXPECT_EQ(port.Boxes()[0].person, &Manager(3)->Person()) << "the box shows the manager's face";
    EXPECT_EQ(port.Boxes()[0].picture, Club(3)->GetManager());
    // The first award zeroed manager 3's points, so manager 1 wins this second award. Being a
    // computer manager, he gets no box.
    Manager(1)->m_CampaignPoints = 6;
    division.m_DaysSinceAward = 3;
    division.AwardManagerOfTheMonth();
    EXPECT_EQ(port.Boxes().size(), 1u);  // a computer manager's award is not shown
}

TEST_F(DivisionWithClubs, LeagueTableRowsAndColours) {
    // RecordingListRows keeps every added row's cells, colour and data values for inspection.
    RecordingListRows rows;
    Club(3)->LeagueRow().AddHomeResult(2, 0, 3, 1, 0);
    // Two play-off places are set on top of the fixture's two promotion places and two exchanged
    // clubs.
    division.m_PromotionPlayOffClubs = 2;
    division.FillLeagueTable(rows, nullptr);
    ASSERT_EQ(rows.Rows().size(), 8u);
    // The expected colours come in four pairs by position: the top two, the next two, the middle
    // two and the bottom two.
    const uint32_t expected[] = {65535, 65535, 0xFFFF00, 0xFFFF00, 0xFFFFFF, 0xFFFFFF, 65280, 65280};
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(rows.Rows()[static_cast<size_t>(p)].colour, expected[p]) << p;
        EXPECT_EQ(rows.Rows()[static_cast<size_t>(p)].cells[0], std::to_string(p + 1));
    }
    // The one home result does not re-sort the table, so club 3 keeps row 3. That result shows as
    // 1 in column 3 and 3 in column 9.
    EXPECT_EQ(rows.Rows()[3].cells[1], "Club 3");
    EXPECT_EQ(rows.Rows()[3].cells[3], "1");
    EXPECT_EQ(rows.Rows()[3].cells[9], "3");
}

// The picture path is built from the trophy number padded to two digits (2 gives trophy02, 9 gives
// trophy09). The folder is chosen by the last argument: 0 for the division, 1 for the cup.
TEST(ListFills, HonoursShowTheirPictureAndDetailColumn) {
    CTrophyHistoryList list;
    list.AddWinnerHonour("Premier League", "Club", "1999-00", 2, 0);
    list.AddRunnerUpHonour("England Cup", "Club", "2000-01", 9, 1);
    RecordingListRows rows;
    list.FillListControl(rows);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[0], "gfx\\trophies\\division\\trophy02.bmp");
    // A winner's season goes in column 2. A runner-up leaves column 2 empty and puts the season in
    // column 3.
    EXPECT_EQ(rows.Rows()[0].cells[2], "1999-00");
    EXPECT_EQ(rows.Rows()[1].cells[0], "gfx\\trophies\\cup\\trophy09.bmp");
    EXPECT_EQ(rows.Rows()[1].cells[2], "");
    EXPECT_EQ(rows.Rows()[1].cells[3], "2000-01");
}

TEST(ListFills, TransferLogRowsKnowTheirPlayerOnlyWhileHeIsThere) {
    // The empty world holds no players, so no logged name can be matched to a player object.
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    CTransferHistoryList log;
    log.Add("J. Gone", "Old Town", 0.0, "New City", 0);
    // A fee of 0.0 and a fee of −5.0 both show as "Free Transfer". The row's data stays 0 because
    // the named player is not in the world.
    log.Add("K. Paid", "Old Town", -5.0, "New City", 40000);
    RecordingListRows rows;
    log.FillList(rows, nullptr);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[0], "New City");
    EXPECT_EQ(rows.Rows()[0].cells[3], "Free Transfer");
    EXPECT_EQ(rows.Rows()[1].cells[3], "Free Transfer");
    EXPECT_EQ(rows.Rows()[1].data1, 0u);
    // The same rows object is reused. It still holds two rows after the player's moves are filled,
    // so this fill replaces the earlier rows instead of appending.
    CPlayerTransferHistoryList moves;
    moves.Add("Sat 03 Jul 99", 0.0, "Old Town");
    moves.Add("Tue 06 Jul 99", 1500.0, "New City");
    moves.FillListControl(rows, nullptr);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[2], "FREE");
    EXPECT_NE(rows.Rows()[1].cells[2], "FREE");
    // Only the paid move is checked for its colour. The free one shows "FREE" instead of an
    // amount.
    EXPECT_EQ(rows.Rows()[1].colour, 0x0080FFu);
}

}  // namespace

#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/world/matchtime.h"
#include "support/records_roundtrip.h"

namespace {

TEST_F(DivisionWithClubs, CalendarFromTheClock) {
    // Every slot is cleared first. Then come the season's first and last markers, marker code 209
    // at slot 4, and league days 1 to 14 on slots 6 to 19.
    for (int s = 0; s < CDivision::kSlots; ++s) division.SetCalendarSlot(s, CDivision::kNoMatch);
    division.SetCalendarSlot(1, CDivision::kSeasonFirst);
    division.SetCalendarSlot(4, 209);
    for (int m = 1; m <= 14; ++m) division.SetCalendarSlot(5 + m, static_cast<uint8_t>(m));
    division.SetCalendarSlot(103, CDivision::kSeasonLast);
    world.GetClock().Set(0, 0, 0, 1999, 7, 3);
    CMatchTime t;
    // With the clock on 3 July 1999, marker 1 (code 209) is found on slot 4, which the walk turns
    // into match day 4, dated Sat 17 Jul 99.
    ASSERT_TRUE(division.GetMarkerDate(t, 1));
    EXPECT_EQ(t.GetMatchDay(), 4);
    EXPECT_EQ(division.GetMarkerDateText(1), "Sat 17 Jul 99");
    EXPECT_FALSE(division.GetMarkerDate(t, 2));  // no such day: the walk ends
    EXPECT_EQ(division.GetMarkerDateText(2), "");
    // Stepping forward from the season's last slot (103) and back from its first (1) both leave
    // the match day where it was. The walks stop at those markers.
    CMatchTime last = world.GetMatchTime();
    last.StepToMatchDay(103, 0);
    CMatchTime same = last;
    division.StepForward(same);
    EXPECT_EQ(same.GetMatchDay(), 103);
    CMatchTime first = world.GetMatchTime();
    first.StepToMatchDay(1, 0);
    division.m_Fixtures.CreateBlank(4);
    division.StepBack(first);
    EXPECT_EQ(first.GetMatchDay(), 1);
}

TEST_F(DivisionWithClubs, ResultsOfASlot) {
    // RoundRobin(8) is a double round-robin for eight clubs. SetUp builds the fixtures from it, so
    // slot 10, league day 1, yields four pairs.
    CExtByteArray schedule = recordtest::RoundRobin(8);
    for (int s = 0; s < CDivision::kSlots; ++s) division.SetCalendarSlot(s, CDivision::kNoMatch);
    division.SetCalendarSlot(10, 1);
    division.SetCalendarSlot(12, 2);
    division.SetUp(&schedule);
    auto pairs = division.GetPairsForSlot(10);
    ASSERT_EQ(pairs.size(), 4u);
    for (size_t j = 0; j < pairs.size(); ++j) {
        CFixture* f = division.m_Fixtures.GetAt(static_cast<int>(j));
        ASSERT_TRUE(f->Set(0, static_cast<int16_t>(pairs[j].first), static_cast<int16_t>(pairs[j].second), 5, 3, 0));
        f->m_HomeGoals = static_cast<uint8_t>(j);
    }
    world.GetClock().Set(0, 0, 0, 1999, 7, 3);
    // The clock stands on match day 11, between the played slot 10 and the coming slot 12.
    world.GetClock().StepToMatchDay(11, 0);
    // dayOf builds a time for a slot from the clock's time. A slot earlier than today gets 1 as
    // StepToMatchDay's second argument; any other slot gets 0.
    auto dayOf = [&](int slot) {
        CMatchTime day = world.GetMatchTime();
        day.StepToMatchDay(slot, slot < day.GetMatchDay() ? 1 : 0);
        return day;
    };
    CSoccerResultList lines;
    division.GetResultsForDay(dayOf(10), lines);
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines.GetAt(2)->m_HomeName, "Club " + std::to_string(pairs[2].first));
    EXPECT_EQ(lines.GetAt(2)->m_HomeGoals, 2);
    division.GetResultsForDay(dayOf(12), lines);  // not yet played
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_FALSE(lines.GetAt(0)->HasScore());
    // Slot 11 holds no league day. The list comes back empty although it held four lines, so each
    // call replaces the lines.
    division.GetResultsForDay(dayOf(11), lines);
    EXPECT_EQ(lines.GetSize(), 0);
}

}  // namespace

#include "soccerclasses/people/player.h"

namespace {

TEST_F(DivisionWithClubs, TeamOfTheWeekTakesTheClubsPlayer) {
    // The new player goes into club 2's squad slot 0 with default football values.
    auto p = std::make_unique<CPlayer>();
    p->m_Person.Set("J", "Keeper", 25, 1);
    int index = world.GetPlayerList().Add(std::move(p));
    Club(2)->SetPlayerId(0, static_cast<uint16_t>(index));
    CTeamOfTheWeek team;
    team.Reset();
    platform::SeedRandom(8);
    // With ability and skill above the empty place's, the draw decides.
    const CPlayer* player = world.GetPlayer(index);
    // Whether his default position skill is above 0 decides whether he can ever be taken. Up to 50
    // seeded draws are tried.
    bool better = player->m_Football.GetPositionSkill() > 0;
    bool taken = false;
    for (int i = 0; i < 50 && !taken; ++i) taken = team.Consider(0, 0, *Club(2));
    EXPECT_EQ(taken, better);
    if (taken) {
        EXPECT_EQ(team.GetEntry(0)->m_Player, player->GetName());
        EXPECT_EQ(team.GetEntry(0)->m_Club, "Club 2");
    }
    EXPECT_FALSE(team.Consider(0, 1, *Club(2)));  // an empty squad slot
    // Place 11 is past the team's eleven places, 0 to 10.
    EXPECT_FALSE(team.Consider(11, 0, *Club(2)));
}

}  // namespace

#include "platform/trace.h"

namespace {

TEST_F(DivisionWithClubs, SeasonEndAndRecordsReset) {
    // Long contracts: no manager comes up for review at these season ends.
    for (int i = 0; i < 8; ++i)
        if (Manager(i)) Manager(i)->m_Person.SetContractYears(9);
    // With no human manager in the division the season end reports false. It reports true once
    // manager 6 is made human.
    EXPECT_FALSE(division.EndOfSeason());
    Manager(6)->m_IsHuman = 1;
    {
        // The capture collects trace output only inside this block. Setting club 4 to position 0
        // leaves both club 0 and club 4 at the top, which the next season end reports.
        platform::TraceCapture trace;
        EXPECT_TRUE(division.EndOfSeason());
        EXPECT_FALSE(trace.Contains("two clubs at the top"));
        Club(4)->LeagueRow().m_Position = 0;
        division.EndOfSeason();
        EXPECT_TRUE(trace.Contains("two clubs at the top"));
    }
    Club(4)->LeagueRow().AddHomeResult(3, 0, 3, 1, 0);
    division.m_ManagersOfTheMonth.Add("Sep 99", "X", "Y");
    // The reset puts each club back at its index-order position (club 4 at 4) and zeroes points.
    // The win run of 1 from the home result is kept, and the managers-of-the-month list is
    // emptied.
    division.ResetClubSeasonRecords();
    EXPECT_EQ(Club(4)->LeagueRow().m_Position, 4);
    EXPECT_EQ(Club(4)->LeagueRow().m_Points, 0);
    EXPECT_EQ(Club(4)->LeagueRow().m_WinRun, 1);  // runs carry over
    EXPECT_EQ(division.m_ManagersOfTheMonth.GetSize(), 0);
}

}  // namespace

namespace {

TEST_F(DivisionWithClubs, ClockCountsValuesAndStrength) {
    // Only two codes are set: marker 210 on slot 9 and the league's end on slot 40. The clock then
    // stands on match day 4.
    for (int s = 0; s < CDivision::kSlots; ++s) division.SetCalendarSlot(s, CDivision::kNoMatch);
    division.SetCalendarSlot(9, 210);
    division.SetCalendarSlot(40, CDivision::kLeagueEnd);
    world.GetClock().Set(0, 0, 0, 1999, 7, 3);
    world.GetClock().StepToMatchDay(4, 0);
    // The friendly is 9 − 4 = 5 match days ahead.
    EXPECT_EQ(division.CountMatchDaysToFriendlyDay(), 5);
    EXPECT_EQ(division.CountToSeasonEnd(), 9);  // 36 match days, in fours
    // SetUp runs here without a schedule; only club values are used afterwards.
    division.SetUp(nullptr);
    division.m_ClubValues.SetAt(3, 7);
    division.m_ClubValues.SetAt(6, 7);
    CExtDWordArray clubs;
    // Matching clubs are collected in club order, so club 3 comes first and club 6 second.
    division.CollectClubsByValue(7, clubs);
    EXPECT_EQ(clubs.GetSize(), 2);
    EXPECT_EQ(clubs.GetAt(1), 6u);
    EXPECT_EQ(division.GetDivisionStrength(), nullptr);  // the empty world has none
}

}  // namespace

#include "platform/files.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/peopletables.h"
#include "soccerclasses/people/playersearch.h"
#include "support/test_env.h"

namespace {

// Adds squads to the eight-club fixture. AddPlayer takes each club's first free squad slot.
class DivisionWithSquads : public DivisionWithClubs {
protected:
    // A player of `position` in the club's next free slot; his world index.
    int AddPlayer(int club, int position, uint8_t goals) {
        auto p = std::make_unique<CPlayer>();
        p->m_Person.Set("P", "Player" + std::to_string(world.GetPlayerList().GetSize()), 25, 1);
        p->m_Football.SetPosition(position, false);
        p->m_SeasonGoals = goals;
        const int index = world.GetPlayerList().Add(std::move(p));
        int slot = 0;
        while (Club(club)->GetPlayerId(slot) != 0xFFFF) ++slot;
        Club(club)->SetPlayerId(slot, static_cast<uint16_t>(index));
        return index;
    }
};

TEST_F(DivisionWithSquads, ListFillsAddRowsWithoutClearing) {
    AddPlayer(0, CSoccerPlayer::kGoalkeeper, 5);  // a keeper is no scorer
    AddPlayer(0, 3, 2);
    AddPlayer(5, 3, 1);  // one goal is not enough
    AddPlayer(5, 2, 7);
    RecordingListRows rows;
    rows.AddRow("earlier", 0, 0, 0);

    // The fill appends after the "earlier" row: seven rows, because club 5 has no manager. Each
    // row's data1 carries that manager's pointer.
    division.FillManagerList(rows);
    ASSERT_EQ(rows.Rows().size(), 8u);  // seven managed clubs after the row already there
    EXPECT_EQ(rows.Rows()[0].cells[0], "earlier");
    EXPECT_EQ(rows.Rows()[1].data1, reinterpret_cast<uintptr_t>(Manager(0)));

    RecordingListRows scorers;
    // The keeper's 5 goals and the 1-goal player are both left out. That leaves club 0's 2-goal
    // player and club 5's 7-goal player, in club order.
    division.FillTopScorerList(scorers);
    ASSERT_EQ(scorers.Rows().size(), 2u);
    EXPECT_EQ(scorers.Rows()[0].cells[2], "Club 0");
    EXPECT_EQ(scorers.Rows()[1].cells[2], "Club 5");
    EXPECT_EQ(scorers.Rows()[1].cells[5], "7");

    RecordingListRows discipline;
    division.FillDisciplineList(discipline);
    EXPECT_EQ(discipline.Rows().size(), 0u);  // no club has played yet
    // Once club 5 has results, both its players are listed. The appearances column comes from each
    // player's own count.
    Club(5)->RecordHomeLeagueResult(2, 0, 3, 1, 0);
    Club(5)->RecordHomeLeagueResult(1, 1, 3, 1, 0);
    division.FillDisciplineList(discipline);
    ASSERT_EQ(discipline.Rows().size(), 2u);  // each player of the club that has played
    EXPECT_EQ(discipline.Rows()[0].cells[2], "0") << "his own games, not his club's two";
    // data1 holds the player's pointer, so raising his appearances to 1 shows up in a fresh fill.
    const_cast<CPlayer*>(reinterpret_cast<const CPlayer*>(discipline.Rows()[1].data1))->m_SeasonAppearances = 1;
    RecordingListRows again;
    division.FillDisciplineList(again);
    EXPECT_EQ(again.Rows()[1].cells[2], "1");

    // A new club 2 player with 2 man-of-the-match awards is the only one listed.
    world.GetPlayer(AddPlayer(2, 1, 0))->m_SeasonMotm = 2;
    RecordingListRows motm;
    division.FillPlayerCountList(motm);
    ASSERT_EQ(motm.Rows().size(), 1u);
    EXPECT_EQ(motm.Rows()[0].cells[3], "2");

    RecordingListRows months;
    division.m_ManagersOfTheMonth.Add("August", "A Boss1", "Club 1");
    division.FillManagerOfTheMonthList(months);
    ASSERT_EQ(months.Rows().size(), 1u);
    EXPECT_EQ(months.Rows()[0].cells[2], "Club 1");
}

TEST_F(DivisionWithSquads, SearchListSkipsClubsWithoutManager) {
    // A player's value, which the search reads, comes from the money table.
    platform::SetInstallFolder(testenv::GameDir());
    // The money table is read from the game folder named by the test environment.
    CSkillMoneyValueList money(CSkillMoneyValueList::kFile);
    InstallPeopleTables(nullptr, &money, nullptr);
    // Uninstall's destructor runs on every way out of the test, a failed ASSERT included, so the
    // tables are removed and the folders reset for later tests.
    struct Uninstall {
        ~Uninstall() {
            InstallPeopleTables(nullptr, nullptr, nullptr);
            platform::ResetFolders();
        }
    } uninstall;
    CPlayerSearch everyone;
    everyone.m_Option1 = 4;  // any player
    for (int i = 0; i < 4; ++i) everyone.SetPositionFlag(i, 1);
    // Players go to clubs 0, 3 and 5. Club 5 has no manager, so only two rows come back.
    for (int c : {0, 3, 5}) AddPlayer(c, 2, 0);
    RecordingListRows rows;
    division.FillPlayerSearchList(rows, everyone);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[1], "Club 0");
    EXPECT_EQ(rows.Rows()[1].cells[1], "Club 3");
}

TEST_F(DivisionWithSquads, BuyerIsARichComputerClub) {
    // The player sits at club 0. At first no club has the balance for a 1000.0 fee, and player
    // 9999 does not exist.
    const int player = AddPlayer(0, 2, 0);
    platform::SeedRandom(11);
    EXPECT_EQ(division.FindBuyerClub(player, 0, 1000.0), -1);  // no club can pay
    EXPECT_EQ(division.FindBuyerClub(9999, 0, 0.0), -1);       // no such player

    // Of the three rich clubs only club 4 can buy: club 6 is human-run and club 0 is the seller.
    // So every answer is 4 or −1.
    Club(4)->SetBankBalance(1e6);
    Club(6)->SetBankBalance(1e6);
    Manager(6)->m_IsHuman = 1;  // a human's club is never asked
    Club(0)->SetBankBalance(1e6);  // nor the seller
    int found = 0;
    for (int seed = 0; seed < 40; ++seed) {
        platform::SeedRandom(static_cast<uint32_t>(seed));
        const int buyer = division.FindBuyerClub(player, 0, 1000.0);
        EXPECT_TRUE(buyer == -1 || buyer == 4) << buyer;
        found += buyer == 4;
    }
    // Twelve draws among seven clubs miss one club about one time in six.
    EXPECT_GT(found, 25);
}

TEST_F(DivisionWithSquads, OfferGoesToAboutHalfTheOtherClubs) {
    platform::SeedRandom(3);
    int tried = 0;
    // Two hundred seeded offers are made. Each can reach at most the seven clubs other than the
    // seller.
    for (int i = 0; i < 200; ++i) {
        // No such player: every approach fails, so every club is reached.
        const int n = division.OfferPlayerToClubs(9999, 2);
        EXPECT_LE(n, 7);
        tried += n;
    }
    // The mean number of clubs tried comes close to half of seven.
    EXPECT_NEAR(tried / 200.0, 3.5, 0.4);
}

TEST_F(DivisionWithClubs, MatchInformationOfAFixture) {
    CFixture f;
    // A cup home match with club 3 at home and −1, no league club, away.
    ASSERT_TRUE(f.Set(CFixture::kCupHome, 3, -1, 4, 2, 0));
    CFixtureInfo info;
    info.extraFlag = 14;
    info.awayName = "kept";
    // The fill copies both indices and the substitute counts and takes the home name from club 3.
    // It leaves awayName as it was and clears extraFlag from 14 to 0.
    f.FillMatchInfo(info);
    EXPECT_EQ(info.home, 3);
    EXPECT_EQ(info.away, -1);
    EXPECT_EQ(info.homeName, "Club 3");
    EXPECT_EQ(info.awayName, "kept");  // a non-league name is the cup's to give
    EXPECT_EQ(info.substitutes, 4);
    EXPECT_EQ(info.substitutions, 2);
    EXPECT_EQ(info.extraFlag, 0);
}

}  // namespace

namespace {

TEST_F(DivisionWithClubs, EveryAwardCheckClearsAllThreeCampaignCounters) {
    division.m_DaysSinceAward = 4;
    // Manager 1 alone has points, so he wins. Manager 2 has only goals conceded, yet still has
    // that counter zeroed.
    Manager(1)->m_CampaignPoints = 4;
    Manager(1)->m_CampaignGoalsFor = 6;
    Manager(1)->m_CampaignGoalsAgainst = 3;
    Manager(2)->m_CampaignGoalsAgainst = 9;  // conceded without a point: not the winner, still cleared
    EXPECT_EQ(division.AwardManagerOfTheMonth(), Club(1)->GetManager());
    for (int c : {1, 2}) {
        EXPECT_EQ(Manager(c)->m_CampaignPoints, 0) << c;
        EXPECT_EQ(Manager(c)->m_CampaignGoalsFor, 0) << c;
        EXPECT_EQ(Manager(c)->m_CampaignGoalsAgainst, 0) << c;
    }
}

}  // namespace
