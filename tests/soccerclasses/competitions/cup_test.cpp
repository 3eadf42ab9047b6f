/*
 * Tests the cup code in three layers: the definition record, the round-kind and round-name tables,
 * and the behaviour of a cup placed in a small world. Most tests start from SampleDefinition,
 * write it to bytes with DefinitionBytes and read it back through ReadInto, so a cup under test
 * always went through ReadDefinition's checks. The CupInWorld fixture adds six clubs and a set
 * clock, so round dates, list rows and day grids can be read against the match slots of the
 * sample. Save and Load are checked by writing the loaded cup again and comparing bytes.
 */
#include "soccerclasses/competitions/cup.h"

#include <gtest/gtest.h>

#include <set>

#include "support/records_roundtrip.h"

namespace {

// WriteDefinition takes the non-league records and the round name indexes beside the cup, so all
// three travel together and a test can change any of them before writing.
struct Def {
    CCup cup;
    std::vector<CupNonLeagueRecord> nonLeague;
    std::vector<uint8_t> names;
};

// Builds four rounds of 40, 20, 8 and 2 entrants, named by indexes 5, 9, 37 and 45, which later
// tests read back as 1st Round, quarter final and Final.
Def SampleDefinition() {
    Def d;
    d.cup.m_Name = "Challenge Cup";
    // Venue 0 is set to 12, which a limit of 12 stadiums refuses in the "venue outside" case,
    // while 40 stadiums accept it.
    d.cup.m_Venues.SetSizeAndFill(CCup::kVenues, 0);
    d.cup.m_Venues.SetAt(0, 12);
    d.cup.m_PreviousResults = {3, 7, -1, -1};
    d.cup.m_ShieldIndex = 2;
    d.cup.m_RecordRole = 4;
    CupNonLeagueRecord nl;
    nl.name = "Village Wanderers";
    // Ground 30 lies inside the 40 stadiums the passing reads allow; the "ground outside" case
    // moves it to 39 against a limit of 39.
    nl.stadium = 30;
    nl.homeKit = {1, 2, 3, 4, 5, 6, 7, 8};
    d.nonLeague = {nl, nl};
    d.nonLeague[1].name = "Town Amateurs";
    // A replay slot of 255 gives a round no replay day: the last two rounds have none, so round 2
    // has no second-leg date and the rounds list shows replay rows only for the first two.
    struct R { uint8_t name, entrants, kind, draw, match, replay; } rounds[] = {
        {5, 40, 0, 10, 14, 16}, {9, 20, 0, 20, 24, 26}, {37, 8, 1, 40, 44, 255}, {45, 2, 24, 60, 70, 255}};
    for (auto r : rounds) {
        auto round = std::make_unique<CCupRound>();
        round->m_Entrants = r.entrants;
        round->m_Kind = r.kind;
        round->m_DrawSlot = r.draw;
        round->m_MatchSlot = r.match;
        round->m_ReplaySlot = r.replay;
        d.cup.m_Rounds.Add(std::move(round));
        d.names.push_back(r.name);
    }
    return d;
}

// The definition as a byte vector, so one sample can be read several times or compared with a
// rewrite.
std::vector<uint8_t> DefinitionBytes(const Def& d) {
    return recordtest::Write([&](FILE* f) { d.cup.WriteDefinition(f, d.nonLeague, d.names); });
}

// Limits with n stadiums and a function that gives 5000 for every index; only the stadium count is
// varied between tests.
CCup::Limits Stadiums(int n) {
    return {n, [](int) { return 5000; }};
}

// Returns ReadDefinition's refusal text, or null when the definition was accepted; the start value
// "unread" makes the test fail if the read callback never ran.
const char* ReadInto(CCup& cup, const std::vector<uint8_t>& bytes, const CCup::Limits& limits,
                     std::vector<std::string>* added = nullptr) {
    const char* why = "unread";
    recordtest::Read(bytes, [&](FILE* f) {
        // Each non-league record read is handed to the callback, which answers 100 plus the number
        // of names gathered so far: the second club gets 102, as the next test checks. Without a
        // vector every club gets 100.
        why = cup.ReadDefinition(f, 3, limits, [&](const CupNonLeagueRecord& r) {
            if (added) added->push_back(r.name);
            return 100 + static_cast<int>(added ? added->size() : 0);
        });
    });
    return why;
}

TEST(CupDefinition, ReadsAsWrittenWithNamesAndNonLeagueClubs) {
    Def d = SampleDefinition();
    auto bytes = DefinitionBytes(d);
    CCup cup;
    std::vector<std::string> added;
    ASSERT_EQ(ReadInto(cup, bytes, Stadiums(40), &added), nullptr);
    EXPECT_EQ(added, (std::vector<std::string>{"Village Wanderers", "Town Amateurs"}));
    // Index 1 holds the value the callback gave the second non-league record.
    EXPECT_EQ(cup.m_NonLeagueClubs.GetAt(1), 102u);
    // The 3 passed to ReadDefinition in ReadInto becomes the cup's country index.
    EXPECT_EQ(cup.m_CountryIndex, 3);
    EXPECT_EQ(cup.GetRoundCount(), 4);
    EXPECT_EQ(cup.GetRound(0)->m_FullNameId, 183u);
    EXPECT_EQ(cup.GetRound(2)->m_FullNameId, 215u);  // index 37: the quarter final
    EXPECT_EQ(cup.GetRoundFullName(3), "Challenge Cup Final");
    // The replay title adds " Replay" to the round's full name, here for round 0, whose replay
    // slot is 16.
    EXPECT_EQ(cup.GetReplayName(0), "Challenge Cup 1st Round Replay");
    EXPECT_EQ(cup.GetRewardByte(), 4);
    // CountDisplayRounds counts one line per round until a round has replay fixtures; the save
    // test adds one and gets 5.
    EXPECT_EQ(cup.CountDisplayRounds(), 4);  // no replays played yet
    Def again;
    again.cup.m_Name = cup.m_Name;
    // Rewriting the read cup with the same side data must reproduce the bytes exactly, so nothing
    // read is lost or changed.
    EXPECT_EQ(recordtest::Write([&](FILE* f) { cup.WriteDefinition(f, d.nonLeague, d.names); }), bytes);
}

// NameIdsOfIndex maps a name index to a full and a short text id; ReplayNameId maps a full id to
// its replay id, or 0 when that round has no replay text.
TEST(CupDefinition, RoundNamesAndReplayNames) {
    uint32_t full = 1, shortId = 1;
    ASSERT_TRUE(CCupRound::NameIdsOfIndex(0, full, shortId));
    EXPECT_EQ(full, 0u);
    EXPECT_EQ(shortId, 0u);
    struct Case { int index; uint32_t full, shortId; } cases[] = {
        {1, 178, 178}, {4, 182, 178}, {5, 183, 183}, {8, 186, 183}, {48, 226, 223}, {49, 227, 246},
        {52, 230, 230}, {67, 245, 242}, {68, 724, 724}, {79, 743, 740}, {95, 764, 761}, {96, 34275, 34275},
        {113, 34415, 34513}, {119, 34421, 34514}};
    for (auto c : cases) {
        ASSERT_TRUE(CCupRound::NameIdsOfIndex(c.index, full, shortId));
        EXPECT_EQ(full, c.full) << c.index;
        EXPECT_EQ(shortId, c.shortId) << c.index;
    }
    // 119 is the last index with names; 120 is refused, which the definition read also refuses in
    // the "unknown name" case.
    EXPECT_FALSE(CCupRound::NameIdsOfIndex(120, full, shortId));
    struct Replay { uint32_t full, replay; } replays[] = {
        {178, 180}, {182, 180}, {183, 184}, {186, 184}, {185, 0}, {223, 224}, {226, 224},
        {230, 231}, {233, 231}, {234, 235}, {237, 235}, {228, 0}, {724, 0}};
    // Ids such as 185, 228 and 724 have no replay text and give 0.
    for (auto r : replays) EXPECT_EQ(CCupRound::ReplayNameId(r.full), r.replay) << r.full;
    // A round named by index 0 is titled with the cup's name and a blank.
    CCup cup;
    cup.m_Name = "Cup";
    cup.m_Rounds.Add(std::make_unique<CCupRound>());
    EXPECT_EQ(cup.GetRoundFullName(0), "Cup ");
}

// Each column of the round kinds holds exactly the kinds the rules name.
TEST(CupDefinition, RoundKindsByColumn) {
    using Set = std::set<int>;
    // Each column pairs a test on one CupRoundKind field with the exact set of kinds, from 0 to
    // kMaxKind, that must pass it.
    const struct {
        const char* column;
        bool (*has)(const CupRoundKind&);
        Set kinds;
    } columns[] = {
        {"reversed", [](const CupRoundKind& k) { return k.reversed; }, {5, 6, 8, 9, 18, 19, 21, 22}},
        {"not drawn", [](const CupRoundKind& k) { return !k.drawn; }, {5, 6, 8, 9, 18, 19, 21, 22}},
        {"neutral", [](const CupRoundKind& k) { return k.neutral; }, {11, 23, 24}},
        {"group", [](const CupRoundKind& k) { return k.group != CupGroupStage::kNoGroups; }, {10, 12, 30, 31}},
        {"first leg", [](const CupRoundKind& k) { return k.firstLeg; }, {4, 7, 17, 20, 26, 27}},
        {"away goals", [](const CupRoundKind& k) { return k.awayGoals; }, {8, 9, 21, 22}},
        {"single", [](const CupRoundKind& k) { return k.play == CupPlayWay::kSingle; },
         {0, 2, 4, 7, 10, 11, 12, 13, 15, 17, 20, 23, 26, 27, 30, 31}},
        {"decided", [](const CupRoundKind& k) { return k.play == CupPlayWay::kDecided; }, {1, 3, 14, 16, 24, 28, 29}},
        {"second leg", [](const CupRoundKind& k) { return k.play == CupPlayWay::kSecondLeg; },
         {5, 6, 8, 9, 18, 19, 21, 22}},
        {"never played", [](const CupRoundKind& k) { return k.play == CupPlayWay::kNotPlayed; }, {25}},
        {"replay", [](const CupRoundKind& k) { return k.level == CupLevelResult::kReplay; }, {0, 13, 15}},
        {"decided replay", [](const CupRoundKind& k) { return k.level == CupLevelResult::kReplayDecided; }, {2}},
        {"neutral replay", [](const CupRoundKind& k) { return k.level == CupLevelResult::kNeutralReplay; }, {11, 23}},
        {"extra time", [](const CupRoundKind& k) { return k.level == CupLevelResult::kExtraTime; },
         {1, 3, 14, 16, 24, 28, 29}},
    };
    for (const auto& c : columns) {
        Set got;
        // Every kind in the table is scanned, so a kind gaining or losing a column shows up as a
        // set difference.
        for (int kind = 0; kind <= CCupRound::kMaxKind; ++kind)
            if (c.has(CCupRound::Kind(static_cast<uint8_t>(kind)))) got.insert(kind);
        EXPECT_EQ(got, c.kinds) << c.column;
    }
    // The group stages by name; a kind read past the table is the last.
    EXPECT_EQ(CCupRound::Kind(10).group, CupGroupStage::kFirst);
    EXPECT_EQ(CCupRound::Kind(12).group, CupGroupStage::kSecondPhase);
    EXPECT_EQ(CCupRound::Kind(30).group, CupGroupStage::kSeeded);
    EXPECT_EQ(CCupRound::Kind(31).group, CupGroupStage::kLast);
    // A kind past the table is not an error: Kind(200) returns the very entry of kind 31, compared
    // here by address.
    EXPECT_EQ(&CCupRound::Kind(200), &CCupRound::Kind(31));
    // Extra time is never asked for these kinds, however level the tie.
    const Set never{0, 4, 7, 10, 11, 12, 13, 15, 17, 20, 23, 26, 27, 30, 31};
    CFixture level;
    for (int kind = 0; kind <= CCupRound::kMaxKind; ++kind) {
        CCupRound r;
        r.m_Kind = static_cast<uint8_t>(kind);
        // A default fixture stands for a level tie; the never set holds the single-play kinds
        // other than 2, which lack an extra-time level.
        EXPECT_EQ(r.NeedsExtraTime(nullptr, level), !never.count(kind)) << kind;
    }
}

TEST(CupDefinition, KindAbove31IsTakenAs31) {
    Def d = SampleDefinition();
    // Kind 40 is written as it stands; the read clamps it to 31, matching Kind's own treatment of
    // large values.
    d.cup.GetRound(1)->m_Kind = 40;
    CCup cup;
    ASSERT_EQ(ReadInto(cup, DefinitionBytes(d), Stadiums(40)), nullptr);
    EXPECT_EQ(cup.GetRound(1)->m_Kind, 31);
}

// Each case changes a fresh sample in one way and expects ReadDefinition to give a reason; the
// closing check shows the sample itself passes.
TEST(CupDefinition, UnusableDefinitionsAreRefused) {
    struct Case { const char* what; std::function<void(Def&)> change; int stadiums; } cases[] = {
        {"subs named 0", [](Def& d) { d.cup.m_SubsNamed = 0; }, 40},
        {"subs named 6", [](Def& d) { d.cup.m_SubsNamed = 6; d.cup.m_SubsAllowed = 3; }, 40},
        {"subs allowed 0", [](Def& d) { d.cup.m_SubsAllowed = 0; }, 40},
        {"subs allowed above named", [](Def& d) { d.cup.m_SubsNamed = 2; }, 40},
        {"200 entrants", [](Def& d) { d.cup.GetRound(0)->m_Entrants = 200; }, 40},
        {"match slot 106", [](Def& d) { d.cup.GetRound(0)->m_MatchSlot = 106; }, 40},
        {"draw slot 150", [](Def& d) { d.cup.GetRound(0)->m_DrawSlot = 150; }, 40},
        {"replay slot 106", [](Def& d) { d.cup.GetRound(0)->m_ReplaySlot = 106; }, 40},
        {"venue outside", [](Def&) {}, 12},
        {"ground outside", [](Def& d) { d.nonLeague[0].stadium = 39; }, 39},
        {"50 rounds", [](Def& d) { while (d.cup.GetRoundCount() < 50) { d.cup.m_Rounds.Add(std::make_unique<CCupRound>()); d.names.push_back(5); } }, 40},
        {"unknown name", [](Def& d) { d.names[0] = 120; }, 40},
    };
    for (auto& c : cases) {
        Def d = SampleDefinition();
        c.change(d);
        CCup cup;
        EXPECT_NE(ReadInto(cup, DefinitionBytes(d), Stadiums(c.stadiums)), nullptr) << c.what;
    }
    Def ok = SampleDefinition();
    // 255 is accepted where a replay slot of 106 is refused, because 255 marks a round with no
    // replay day.
    ok.cup.GetRound(0)->m_ReplaySlot = 255;
    CCup cup;
    EXPECT_EQ(ReadInto(cup, DefinitionBytes(ok), Stadiums(40)), nullptr);
}

TEST(Cup, SaveAndLoadKeepRoundsTiesPoolAndHeldBackClubs) {
    Def d = SampleDefinition();
    CCup cup;
    ASSERT_EQ(ReadInto(cup, DefinitionBytes(d), Stadiums(40)), nullptr);
    cup.GetRound(0)->m_NonLeagueEntrants = 2;
    // A negative away index stands for a non-league club, as -1 does in the day grid test; it must
    // survive the save.
    ASSERT_TRUE(cup.GetRound(0)->m_Ties.AddFixture(1, 4, -2, 5, 3, 0, 9));
    ASSERT_TRUE(cup.GetRound(0)->m_Replays.AddFixture(1, -2, 4, 5, 3, 0, 9));
    cup.m_Pool.Add(11);
    cup.m_Pool.Add(12);
    cup.m_HeldBack.Add(13);
    cup.m_LeaguePointsShare = 50;
    cup.m_NewsPaperEvents.SetDrawText("Challenge Cup draw!");
    // The replay fixture added to round 0 adds a display line: five, against four before.
    EXPECT_EQ(cup.CountDisplayRounds(), 5);
    auto bytes = recordtest::Write([&](FILE* f) { cup.Save(f); });
    CCup back;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    EXPECT_EQ(back.GetRound(0)->m_NonLeagueEntrants, 2);
    EXPECT_EQ(back.GetRound(0)->m_Ties.GetAt(0)->m_Away, -2);
    EXPECT_EQ(back.m_HeldBack.GetAt(0), 13u);
    // The points share set above is not kept across save and load; it comes back as 0.
    EXPECT_EQ(back.m_LeaguePointsShare, 0);
    // Saving the loaded cup must give the same bytes again, so Load reads every field Save writes.
    EXPECT_EQ(recordtest::Write([&](FILE* f) { back.Save(f); }), bytes);
    // Loading into a cup with more rounds drops the surplus.
    CCup longer;
    // The seven rounds already present are cut to the four in the saved data.
    for (int i = 0; i < 7; ++i) longer.m_Rounds.Add(std::make_unique<CCupRound>());
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { longer.Load(f); }));
    EXPECT_EQ(longer.GetRoundCount(), 4);

    CCupList cups;
    cups.Add(std::make_unique<CCup>());
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { cups.GetAt(0)->Load(f); }));
    // FindFixture looks up a slot and a club: 14 is round 0's match slot and finds the tie, 16 its
    // replay slot and finds the replay, and 15 matches no round.
    EXPECT_EQ(cups.FindFixture(14, 4), cups.GetAt(0)->GetRound(0)->m_Ties.GetAt(0));
    EXPECT_EQ(cups.FindFixture(16, -2), cups.GetAt(0)->GetRound(0)->m_Replays.GetAt(0));
    EXPECT_EQ(cups.FindFixture(15, 4), nullptr);
    // An empty list writes no bytes at all.
    EXPECT_EQ(recordtest::Write([&](FILE* f) { CCupList().Save(f); }).size(), 0u);
}

}  // namespace

#include "platform/stringtable.h"

namespace {

// Every name index from 1 to 119 must resolve to texts that exist in the string table, including
// its replay text when it has one.
TEST(CupDefinition, EveryRoundNameHasAText) {
    for (int i = 1; i < 120; ++i) {
        uint32_t full = 0, shortId = 0;
        ASSERT_TRUE(CCupRound::NameIdsOfIndex(i, full, shortId));
        EXPECT_FALSE(platform::LoadString(full).empty()) << i << " " << full;
        EXPECT_FALSE(platform::LoadString(shortId).empty()) << i << " " << shortId;
        if (uint32_t replay = CCupRound::ReplayNameId(full)) {
            EXPECT_FALSE(platform::LoadString(replay).empty());
        }
    }
    EXPECT_EQ(platform::LoadString(215), "Quarter Final");
    EXPECT_EQ(platform::LoadString(217), "Quarter Final 1st Leg");
}

}  // namespace

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/world/matchtime.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Six real clubs, indexes 0 to 5, give the fixtures names to show. The clock is set before the
// sample is read.
class CupInWorld : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            auto club = std::make_unique<CClub>();
            club->SetName("Club " + std::to_string(i));
            world.GetClubList().AddRealClub(std::move(club));
        }
        world.GetClock().Set(0, 0, 0, 1999, 7, 3);
        Def d = SampleDefinition();
        ASSERT_EQ(ReadInto(cup, DefinitionBytes(d), Stadiums(40)), nullptr);
    }
    CWorldData world{CWorldData::Empty{}};
    // Members are built in declaration order, so the world exists before installed takes its
    // address.
    ScopedWorld installed{&world};
    CCup cup;
};

TEST_F(CupInWorld, RoundDatesWalkTheCalendarWithinASeason) {
    CMatchTime t;
    // The first leg of round 0 falls on its match slot, 14.
    ASSERT_TRUE(cup.GetRound(0)->GetFirstLegDate(t));
    EXPECT_EQ(t.GetMatchDay(), 14);
    EXPECT_EQ(cup.GetRound(0)->GetSecondLegDateText(), "Sat 28 Aug 99");
    EXPECT_FALSE(cup.GetRound(2)->GetSecondLegDate(t));  // no replay day
    // No season reaches slot 200, so the date walk gives up: false, and an empty date text.
    cup.GetRound(1)->m_MatchSlot = 200;  // a day no season has: the walk ends
    EXPECT_FALSE(cup.GetRound(1)->GetFirstLegDate(t));
    EXPECT_EQ(cup.GetRound(1)->GetFirstLegDateText(), "");
    // Played: the walk goes back to the day.
    ASSERT_TRUE(cup.GetRound(0)->m_Ties.AddFixture(1, 0, 1, 5, 3, 0, 0));
    // A nonzero script length marks the tie as played, which is why the round now counts as
    // complete.
    cup.GetRound(0)->m_Ties.GetAt(0)->m_ScriptLength = 93;
    ASSERT_TRUE(cup.GetRound(0)->GetFirstLegDate(t));
    EXPECT_EQ(t.GetMatchDay(), 14);
    EXPECT_TRUE(cup.GetRound(0)->IsComplete());
}

TEST_F(CupInWorld, RoundsTiesAndDays) {
    CCupRound* first = cup.GetRound(0);
    ASSERT_TRUE(first->m_Ties.AddFixture(1, 0, 1, 5, 3, 0, 0));
    ASSERT_TRUE(first->m_Ties.AddFixture(1, 2, 3, 5, 3, 0, 0));
    ASSERT_TRUE(first->m_Replays.AddFixture(1, 3, 2, 5, 3, 0, 0));
    first->m_Ties.GetAt(0)->m_ScriptLength = 91;
    first->m_Ties.GetAt(0)->m_HomeGoals = 2;
    EXPECT_EQ(cup.FindRoundOfFixture(first->m_Replays.GetAt(0)), first);
    // GetClubGoals gives a club's goals in the tie it plays in: club 0 scored 2 at home. Club 5
    // plays in no tie and gets 0.
    EXPECT_EQ(CCupRound::GetClubGoals(first->m_Ties, 0), 2);
    EXPECT_EQ(CCupRound::GetClubGoals(first->m_Ties, 5), 0);
    EXPECT_EQ(cup.GetRoundNameForDay(14), "Challenge Cup 1st Round");
    EXPECT_EQ(cup.GetRoundNameForDay(16), "Challenge Cup 1st Round Replay");
    EXPECT_EQ(cup.GetRoundNameForDay(15), "");
    // Day 44 is round 2's match slot, so round 2 is the last round played that day.
    EXPECT_EQ(cup.GetLastRoundIndexOnDay(44), 2);
    // Pairs are round and replay flag: only round 0 has replay fixtures, so only it gets a second
    // entry.
    EXPECT_EQ((cup.ListRoundsForDisplay()), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    RecordingListRows rows;
    first->FillFixtureListControl(rows);
    ASSERT_EQ(rows.Rows().size(), 2u);
    EXPECT_EQ(rows.Rows()[0].cells[1], "2 - 0");
    // Tie 1 has no script length, so it shows a dash where tie 0 shows its score.
    EXPECT_EQ(rows.Rows()[1].cells[1], "-");
    EXPECT_EQ(rows.Rows()[1].cells[0], "Club 2");
    RecordingListRows rounds;
    cup.FillRoundsListControl(rounds);
    // Rounds 0 and 1 have replay slots 16 and 26, so each gets a replay row after its own row.
    ASSERT_EQ(rounds.Rows().size(), 6u);  // four rounds, two of them with a replay day
    EXPECT_EQ(rounds.Rows()[1].cells[1], "Challenge Cup 1st Round Replay");
    EXPECT_EQ(rounds.Rows()[1].data1, static_cast<uintptr_t>(-1));
}

TEST_F(CupInWorld, GroupRoundsListTheirGroups) {
    CCupRound* r = cup.GetRound(1);
    // Kind 10 is the first group stage, which makes the fixture list group its ties under headers.
    r->m_Kind = 10;
    r->m_GroupSize = 4;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(r->m_Ties.AddFixture(1, static_cast<int16_t>(i), static_cast<int16_t>(i + 1), 5, 3, 0, 0));
    RecordingListRows rows;
    r->FillFixtureListControl(rows);
    // Rows 0 and 3 are group headers, each followed by two of the four ties.
    ASSERT_EQ(rows.Rows().size(), 6u);
    EXPECT_EQ(rows.Rows()[0].cells[0], "Group 1");
    // Blue, and light enough to read on a dark list: no channel below 128.
    const uint32_t c = rows.Rows()[0].colour;
    // The colour keeps red in the low byte and blue in the third, so the shift by 16 reads blue.
    EXPECT_GT(c >> 16 & 0xFF, c & 0xFF) << "bluer than red";
    for (int shift : {0, 8, 16}) EXPECT_GE(c >> shift & 0xFF, 128u) << shift;
    EXPECT_EQ(rows.Rows()[3].cells[0], "Group 2");
}

}  // namespace

#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/referee.h"

namespace {

TEST_F(CupInWorld, DayGridListsTheTiesOrReplaysOfTheDay) {
    auto nl = std::make_unique<CNonLeagueClub>();
    nl->Set("Village Rovers", 0);
    world.GetNonLeagueClubList().Add(std::move(nl));
    CCupRound* first = cup.GetRound(0);
    // Index -1 names the first non-league club, here the one added just above.
    ASSERT_TRUE(first->m_Ties.AddFixture(1, -1, 1, 5, 3, 0, 0));  // the non-league club at home
    ASSERT_TRUE(first->m_Ties.AddFixture(1, 2, 3, 5, 3, 0, 0));
    ASSERT_TRUE(first->m_Replays.AddFixture(1, 3, 2, 5, 3, 0, 0));
    first->m_Ties.GetAt(0)->m_HomeGoals = 4;

    CSoccerResultList lines;
    ASSERT_TRUE(cup.FillDayGrid(14, lines));
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines.GetAt(0)->m_HomeName, "Village Rovers");
    EXPECT_EQ(lines.GetAt(0)->m_AwayName, "Club 1");
    EXPECT_FALSE(lines.GetAt(0)->HasScore());  // not played yet

    // A list that already holds lines is left alone and the call returns false.
    EXPECT_FALSE(cup.FillDayGrid(16, lines));  // only into an empty list
    EXPECT_EQ(lines.GetSize(), 2);

    CSoccerResultList replays;
    ASSERT_TRUE(cup.FillDayGrid(16, replays));
    ASSERT_EQ(replays.GetSize(), 1);
    EXPECT_EQ(replays.GetAt(0)->m_HomeName, "Club 3");

    CSoccerResultList none;
    // A day with no round still succeeds, with no lines.
    EXPECT_TRUE(cup.FillDayGrid(15, none));
    EXPECT_EQ(none.GetSize(), 0);

    // Once the clock has passed day 14, the tie's line carries its score.
    world.GetClock().StepToMatchDay(20, 0);
    CSoccerResultList played;
    ASSERT_TRUE(cup.FillDayGrid(14, played));
    ASSERT_TRUE(played.GetAt(0)->HasScore());
    EXPECT_EQ(played.GetAt(0)->m_HomeGoals, 4);
}

TEST_F(CupInWorld, ShieldByItsIndex) {
    // Found by the shield index it carries, not by its place in the list.
    for (int32_t index : {1, 0}) {
        auto s = std::make_unique<CCharityShield>();
        s->m_Index = index;
        world.GetCharityShieldList().Add(std::move(s));
    }
    const struct {
        int32_t index;
        int expected;  // -1 none
    } cases[] = {{0, 1}, {1, 0}, {2, -1}, {-1, -1}};
    for (const auto& c : cases) {
        cup.m_ShieldIndex = c.index;
        EXPECT_EQ(cup.GetShield(), c.expected < 0 ? nullptr : world.GetCharityShieldList().GetAt(c.expected)) << c.index;
    }
}

}  // namespace

#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"

namespace {

TEST_F(CupInWorld, TodaysOtherTiesThenTheReplays) {
    auto human = std::make_unique<CManager>();
    human->m_IsHuman = 1;
    // Club 3 gets a human manager, so the tie between clubs 2 and 3 is left out of today's list.
    world.GetClub(3)->SetManagerIndex(world.GetManagerList().Add(std::move(human)));
    CCupRound* first = cup.GetRound(0);  // played on day 14, replayed on 16
    ASSERT_TRUE(first->m_Ties.AddFixture(1, 0, 1, 5, 3, 0, 0));
    ASSERT_TRUE(first->m_Ties.AddFixture(1, 2, 3, 5, 3, 0, 0));  // the human manager's own tie
    ASSERT_TRUE(first->m_Replays.AddFixture(1, 1, 0, 5, 3, 0, 0));
    for (CFixtureList* l : {&first->m_Ties, &first->m_Replays})
        for (const auto& f : *l) f->m_Date = "today";
    const struct {
        int day;
        CFixture* expected;  // null: nothing collected
    } cases[] = {{14, first->m_Ties.GetAt(0)}, {16, first->m_Replays.GetAt(0)}, {15, nullptr}};
    for (const auto& c : cases) {
        std::vector<CFixture*> out;
        first->FillTodaysFixtures(out, c.day, "today");
        ASSERT_EQ(out.size(), c.expected ? 1u : 0u) << c.day;
        if (c.expected) {
            EXPECT_EQ(out[0], c.expected) << c.day;
        }
    }
}

TEST_F(CupInWorld, NextRoundDateIndexAndSeasonLabel) {
    EXPECT_EQ(cup.m_Rounds.GetNextRound(cup.GetRound(0)), cup.GetRound(1));
    EXPECT_EQ(cup.m_Rounds.GetNextRound(cup.GetRound(cup.GetRoundCount() - 1)), nullptr);
    CCupRound stranger;
    // A round outside the cup has no next round.
    EXPECT_EQ(cup.m_Rounds.GetNextRound(&stranger), nullptr);

    CMatchTime day = world.GetClock();
    day.StepToMatchDay(16, 0);
    // Day 16 is a replay slot, yet it still maps to round 0.
    EXPECT_EQ(cup.GetRoundIndexForDate(day), 0);  // the first round's replay day
    day.StepToMatchDay(44, 0);
    EXPECT_EQ(cup.GetRoundIndexForDate(day), cup.GetRoundIndexForSlot(44));
    day.StepToMatchDay(15, 0);
    EXPECT_EQ(cup.GetRoundIndexForDate(day), -1);

    // With no country at the cup's index there is no season text.
    EXPECT_EQ(cup.GetSeasonLabel(), "");  // no country
    auto country = std::make_unique<CCountry>();
    country->RefreshSeasonText();
    world.GetCountryList().Add(std::move(country));
    cup.m_CountryIndex = 0;
    ASSERT_FALSE(world.GetSeasonText(0).empty());
    EXPECT_EQ(cup.GetSeasonLabel(), world.GetSeasonText(0));
}

}  // namespace

namespace {

// A cup whose rounds have the given kinds, in order.
CCup CupTestWithKinds(std::initializer_list<uint8_t> kinds) {
    CCup cup;
    for (uint8_t k : kinds) {
        auto round = std::make_unique<CCupRound>();
        round->m_Kind = k;
        cup.m_Rounds.Add(std::move(round));
    }
    return cup;
}

}  // namespace

// The previous round alone decides: after kinds 4, 7, 17, 20, 26 or 27, the first-leg kinds of the
// column table, a round is a second leg whatever its own kind. After any other kind it is not,
// even a second-leg kind such as 5.
TEST(CupRound, ASecondLegIsTheRoundAfterAFirstLegWhateverItsOwnKind) {
    struct Case {
        uint8_t previous, kind;
        bool secondLeg;
    } cases[] = {
        {4, 0, true},    {7, 1, true},    {17, 3, true},   {20, 24, true}, {26, 0, true}, {27, 2, true},
        // A kind that usually closes a pairing, after a round that opened none.
        {0, 5, false},   {1, 6, false},   {3, 8, false},   {10, 9, false}, {2, 18, false}, {24, 22, false},
        {5, 4, false},
    };
    for (const Case& c : cases) {
        CCup cup = CupTestWithKinds({c.previous, c.kind});
        EXPECT_EQ(cup.GetRound(1)->IsReplayOfPrevious(cup.GetPreviousRound(cup.GetRound(1))), c.secondLeg)
            << "kinds " << int(c.previous) << " then " << int(c.kind);
    }
    CCup single = CupTestWithKinds({5});
    // A first round has no previous round, so the check gets null and answers false.
    EXPECT_FALSE(single.GetRound(0)->IsReplayOfPrevious(single.GetPreviousRound(single.GetRound(0))))
        << "a first round has nothing before it";
    // A round compared with itself is not its own second leg, since kind 5 opens no pairing.
    EXPECT_FALSE(single.GetRound(0)->IsReplayOfPrevious(single.GetRound(0)));
}
