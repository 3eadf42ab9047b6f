// The season-opening shields over the generated world: the draw from the
// qualified clubs, the final with its honours and headline, the entrants of
// the country's season end, the start-up record and a saved shield list.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/trophyhistory.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worlddata.h"
#include "support/records_roundtrip.h"

#include "support/competition_world.h"

namespace {

// Fixture that adds one shield, with a single two-club final round drawn today and played tomorrow
// at club 0's ground, to the world's shield list. It gives club i table position i, as the
// play-off fixture does.
class ShieldPlay : public CompetitionWorldTest {
protected:
    void SetUp() override {
        CompetitionWorldTest::SetUp();
        if (HasFatalFailure()) return;
        for (int i = 0; i < Div().GetClubCount(); ++i) Club(i).LeagueRow().m_Position = static_cast<uint8_t>(i);
        auto s = std::make_unique<CCharityShield>();
        s->m_Name = "Test Shield";
        s->m_Index = 0;
        s->m_CountryIndex = Div().GetCountry();
        s->m_Venues.SetSizeAndFill(CCup::kVenues, static_cast<uint32_t>(Club(0).GetStadiumIndex()));
        auto r = std::make_unique<CCupRound>();
        CCupRound::NameIdsOfIndex(45, r->m_FullNameId, r->m_ShortNameId);
        r->m_Entrants = 2;
        r->m_Kind = 24;
        r->m_DrawSlot = static_cast<uint8_t>(W().GetMatchDay());
        r->m_MatchSlot = static_cast<uint8_t>(W().GetMatchDay() + 1);
        s->m_Rounds.Add(std::move(r));
        shield = s.get();
        W().GetCharityShieldList().Add(std::move(s));
    }
    CCupRound& Final() { return *shield->GetRound(0); }
    // The final, played: the first club named wins 2-1.
    void SetFinal(int winner, int loser) {
        Final().m_Ties.RemoveAll();
        Final().m_Ties.AddFixture(CFixture::kNeutral, static_cast<int16_t>(winner), static_cast<int16_t>(loser), 5, 3, 0, 0);
        CFixture& f = *Final().m_Ties.GetAt(0);
        f.m_HomeGoals = 2;
        f.m_AwayGoals = 1;
        f.m_ScriptLength = 90;
    }
    CCountry& Country() { return *W().GetCountry(Div().GetCountry()); }

    CCharityShield* shield = nullptr;
};

TEST_F(ShieldPlay, DrawPairsTheQualifiedClubsInOrderAndEmptiesThem) {
    shield->AddEntrant(ClubIndex(3));
    // Entering the same club twice leaves one entry.
    shield->AddEntrant(ClubIndex(3));  // entered once
    shield->AddEntrant(ClubIndex(1));
    ASSERT_EQ(shield->m_Entrants.GetSize(), 2);
    EXPECT_TRUE(shield->HasEntrant(ClubIndex(1)));
    // Not today: nothing happens.
    Final().m_DrawSlot = static_cast<uint8_t>(W().GetMatchDay() + 5);
    W().GetCharityShieldList().DrawToday();
    EXPECT_EQ(Final().m_Ties.GetSize(), 0);
    EXPECT_EQ(shield->m_Entrants.GetSize(), 2);
    Final().m_DrawSlot = static_cast<uint8_t>(W().GetMatchDay());
    const int news = Country().GetNews().GetSize();
    W().GetCharityShieldList().DrawToday();
    ASSERT_EQ(Final().m_Ties.GetSize(), 1);
    // Entrants are paired in entry order: the first entered is at home.
    EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Home, ClubIndex(3));
    EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Away, ClubIndex(1));
    EXPECT_TRUE(shield->m_Entrants.IsEmpty());
    // No draw news: the shield's pairing is known.
    EXPECT_EQ(Country().GetNews().GetSize(), news);
    EXPECT_TRUE(shield->m_NewsPaperEvents.m_DrawText.empty());
}

TEST_F(ShieldPlay, DrawBySchemeWithFewOrManyEntrants) {
    ASSERT_EQ(Country().GetDivision(0), &Div()) << "the fixture's division leads its country";
    CDivision* second = Country().GetDivision(1);
    // Scheme 5 pairs the leaders of the top two divisions: none without a
    // second division, whatever clubs qualified.
    const int leaders = second ? 1 : 0;
    struct Case {
        uint8_t scheme;
        int entrants;
        int ties;
    } cases[] = {{0, 1, 0}, {0, 0, 0}, {0, 3, 1}, {4, 2, 0}, {5, 0, leaders}, {5, 2, leaders}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << int(c.scheme) << " entrants " << c.entrants);
        Final().m_Ties.RemoveAll();
        shield->m_Entrants.RemoveAll();
        shield->m_EntryScheme = c.scheme;
        for (int i = 0; i < c.entrants; ++i) shield->AddEntrant(ClubIndex(5 + i));
        Div().SetChampion(ClubIndex(4));
        if (second) second->SetChampion(second->GetFirstClub() + 2);
        shield->DrawToday();
        ASSERT_EQ(Final().m_Ties.GetSize(), c.ties);
        // The draw empties the entrants even when it makes no tie.
        EXPECT_TRUE(shield->m_Entrants.IsEmpty());
        if (c.scheme == 0 && c.ties) {
            EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Home, ClubIndex(5));
            EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Away, ClubIndex(6));
        }
        if (c.scheme == 5 && c.ties) {
            // The two divisions' leaders, whatever qualified before.
            EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Home, ClubIndex(4));
            EXPECT_EQ(Final().m_Ties.GetAt(0)->m_Away, second->GetFirstClub() + 2);
        }
    }
}

TEST_F(ShieldPlay, FinalGivesHonoursAndTheHeadlineOnlyWhenComplete) {
    Final().m_MatchSlot = static_cast<uint8_t>(W().GetMatchDay());
    Final().m_Kind = 24;
    SetFinal(ClubIndex(2), ClubIndex(6));
    // A script length of 0 leaves the final to be played today, so the 2-1 set above may change
    // and the winner is read from the result.
    Final().m_Ties.GetAt(0)->m_ScriptLength = 0;
    const int winnerHonours = Club(2).Trophies().GetSize();
    const int loserHonours = Club(6).Trophies().GetSize();
    ASSERT_TRUE(W().GetCharityShieldList().PlayToday(false));
    const CFixture& f = *Final().m_Ties.GetAt(0);
    ASSERT_NE(f.m_HomeGoals, f.m_AwayGoals);
    const int winner = f.m_HomeGoals > f.m_AwayGoals ? ClubIndex(2) : ClubIndex(6);
    const int loser = winner == ClubIndex(2) ? ClubIndex(6) : ClubIndex(2);
    CClub& w = *W().GetClub(winner);
    CClub& l = *W().GetClub(loser);
    // The expected count depends on which club actually won.
    ASSERT_EQ(w.Trophies().GetSize(), (winner == ClubIndex(2) ? winnerHonours : loserHonours) + 1);
    EXPECT_EQ(w.Trophies().GetAt(w.Trophies().GetSize() - 1)->m_Kind, CTrophyHistory::kCupWin);
    EXPECT_EQ(l.Trophies().GetAt(l.Trophies().GetSize() - 1)->m_Kind, CTrophyHistory::kCupRunnerUp);
    EXPECT_EQ(Country().GetPaperStory(), w.GetNameConverted() + " BEAT " + l.GetNameConverted() + " IN THE TEST SHIELD");
    // Another day without a match plays nothing.
    W().NextMatchDay();
    EXPECT_FALSE(W().GetCharityShieldList().PlayToday(false));
}

TEST_F(ShieldPlay, NonLeagueWinnerTakesTheHeadlineButNoHonours) {
    CKits home, away;
    // The non-league club plays at club 0's ground; its fixture side is -1 - nl, so nl 0 is stored
    // as -1.
    const int nl = W().AddNonLeagueClub("Riverside Rovers", Club(0).GetStadiumIndex(), Country(), home, away);
    Final().m_MatchSlot = static_cast<uint8_t>(W().GetMatchDay());
    Final().m_Kind = 1;  // settled on the day, so the result stands as set
    SetFinal(-1 - nl, ClubIndex(2));
    // Results-only play gives the non-league club a random score; set the
    // country so, and retry seeds until it wins.
    Country().SetFollowLevel(kNotFollowed);
    const int before = Club(2).Trophies().GetSize();
    bool nonLeagueWon = false;
    // Up to 59 seeds are tried, the final reset before each; the non-league club is at home, so a
    // home win is its win.
    for (uint32_t seed = 1; seed < 60 && !nonLeagueWon; ++seed) {
        platform::SeedRandom(seed);
        SetFinal(-1 - nl, ClubIndex(2));
        Final().m_Ties.GetAt(0)->m_ScriptLength = 0;
        Country().SetPaperStory("");
        ASSERT_TRUE(shield->PlayToday(false));
        const CFixture& g = *Final().m_Ties.GetAt(0);
        nonLeagueWon = g.m_HomeGoals > g.m_AwayGoals;
    }
    ASSERT_TRUE(nonLeagueWon);
    // The headline carries the non-league club's name as given.
    EXPECT_EQ(Country().GetPaperStory(), "Riverside Rovers BEAT " + Club(2).GetNameConverted() + " IN THE TEST SHIELD");
    // The beaten league club keeps its runner-up honour.
    EXPECT_GT(Club(2).Trophies().GetSize(), before);
}

TEST_F(ShieldPlay, SeasonEndEntersTheChampionOrTheRunnerUpAndFollowsSwappedClubs) {
    const int top = Country().GetDivisionCount() > 0 ? static_cast<int>(Country().GetDivisionIndex(0)) : -1;
    ASSERT_EQ(top, division);
    // The match days are walked until today is the country's season-end day.
    Div().m_RecordBytes[3] = 1;
    for (bool cupWinnerIsChampion : {false, true}) {
        SCOPED_TRACE(cupWinnerIsChampion);
        shield->m_Entrants.RemoveAll();
        SetFinal(ClubIndex(4), ClubIndex(5));
        shield->AddEntrant(cupWinnerIsChampion ? ClubIndex(0) : ClubIndex(7));
        // The season ends today.
        while (W().GetMatchDay() != Country().GetSeasonEndDay()) W().NextMatchDay();
        // Positions are set again before each season end so club 0 heads the table in both passes.
        for (int i = 0; i < Div().GetClubCount(); ++i) Club(i).LeagueRow().m_Position = static_cast<uint8_t>(i);
        ASSERT_TRUE(Country().EndOfSeason());
        // The shield's ties went with its season.
        EXPECT_EQ(Final().m_Ties.GetSize(), 0);
        ASSERT_EQ(shield->m_Entrants.GetSize(), 2);
        // When club 0, the champion, was already entered, the second place goes to club 1, the
        // runner-up; otherwise to club 0.
        EXPECT_EQ(static_cast<int32_t>(shield->m_Entrants.GetAt(1)), cupWinnerIsChampion ? ClubIndex(1) : ClubIndex(0));
        // The clock is set back so the second pass again walks forward to the season-end day.
        W().GetClock().Set(0, 0, 0, 1999, 7, 3);
    }
    // Two clubs that exchange slots take their shield places with them.
    const int first = static_cast<int32_t>(shield->m_Entrants.GetAt(0));
    // Swapping club indexes rewrites the stored entrant too.
    W().SwapCompetitionClubIndexes(first, ClubIndex(9));
    EXPECT_EQ(static_cast<int32_t>(shield->m_Entrants.GetAt(0)), ClubIndex(9));
}

TEST_F(ShieldPlay, SavedListWithEntrantsAndTiesReloadsToTheSameBytes) {
    shield->AddEntrant(ClubIndex(1));
    shield->AddEntrant(ClubIndex(2));
    SetFinal(ClubIndex(3), ClubIndex(4));
    const auto bytes = recordtest::Write([&](FILE* f) { W().GetCharityShieldList().Save(f); });
    CCharityShieldList back;
    // Load fills a list that already holds one shield for the saved record.
    back.Add(std::make_unique<CCharityShield>());
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    EXPECT_EQ(back.GetAt(0)->m_Index, 0);
    EXPECT_EQ(back.GetAt(0)->m_Entrants.GetSize(), 2);
    ASSERT_EQ(back.GetAt(0)->GetRoundCount(), 1);
    EXPECT_EQ(back.GetAt(0)->GetRound(0)->m_Ties.GetSize(), 1);
    EXPECT_EQ(recordtest::Write([&](FILE* f) { back.Save(f); }), bytes);
    // GetByIndex looks up a shield by its m_Index, not its list position, and gives nullptr for an
    // index no shield has.
    EXPECT_EQ(back.GetByIndex(0), back.GetAt(0));
    EXPECT_EQ(back.GetByIndex(1), nullptr);
    EXPECT_EQ(W().GetCharityShieldList().GetByCountry(Div().GetCountry()), shield);
    EXPECT_EQ(Country().GetCharityShield(), shield);
}

// One record as the data tool writes it, and the records the reader refuses.
struct ShieldRecordCase {
    const char* what;
    int32_t index, first, second;
    int country;
    bool readable;
};

TEST(ShieldRecord, ReadsBackAndRefusesWhatCannotBePlayed) {
    const ShieldRecordCase cases[] = {
        {"as written", 3, 10, 11, 2, true},  {"one entrant missing", 3, -1, 11, 2, true},
        {"negative index", -1, 10, 11, 2, false}, {"country outside the list", 3, 10, 11, 9, false},
        {"entrant beyond the clubs", 3, 10, 500, 2, false}, {"entrant below -1", 3, -7, 11, 2, false},
    };
    // A reader limit of 100 clubs and 5 countries, as passed to ReadRecord, makes entrant 500 and
    // country 9 refusable; entrant -1 counts as no entrant and is read back as one entrant short.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCharityShield s;
        s.m_Name = "Test Shield";
        s.m_Index = c.index;
        s.m_CountryIndex = c.country;
        s.m_Venues.SetSizeAndFill(CCup::kVenues, 4);
        s.m_RecordRole = 0;
        auto r = std::make_unique<CCupRound>();
        r->m_Entrants = 2;
        r->m_Kind = 24;
        r->m_DrawSlot = 3;
        r->m_MatchSlot = 7;
        s.m_Rounds.Add(std::move(r));
        const auto bytes = recordtest::Write([&](FILE* f) { s.WriteRecord(f, c.first, c.second, {45}); });
        CCharityShield back;
        const char* why = "unread";
        ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) {
            why = back.ReadRecord(f, 5, 100, {10, [](int) { return 100; }}, nullptr);
        }) || !c.readable);
        EXPECT_EQ(why == nullptr, c.readable) << (why ? why : "");
        if (!c.readable) continue;
        EXPECT_EQ(back.m_Index, 3);
        EXPECT_EQ(back.m_CountryIndex, 2);
        EXPECT_EQ(back.m_Entrants.GetSize(), c.first == -1 ? 1 : 2);
        // Name index 45, written with the record, comes back as the round's full-name id.
        EXPECT_EQ(back.GetRound(0)->m_FullNameId, 223u);
        EXPECT_EQ(recordtest::Write([&](FILE* f) {
                      back.WriteRecord(f, c.first, c.second, {45});
                  }),
                  bytes);
    }
    // A record cut short is refused, never read past its end.
    CCharityShield s;
    s.m_Venues.SetSizeAndFill(CCup::kVenues, 0);
    auto bytes = recordtest::Write([&](FILE* f) { s.WriteRecord(f, 1, 2, {}); });
    // Three bytes short is enough for the reader to refuse the record.
    bytes.resize(bytes.size() - 3);
    CCharityShield back;
    recordtest::Read(bytes, [&](FILE* f) { EXPECT_NE(back.ReadRecord(f, 5, 100, {10, nullptr}, nullptr), nullptr); });
}

}  // namespace

namespace {

TEST_F(ShieldPlay, StartupFileWithARepeatedIndexOrCutShortIsRefused) {
    auto record = [&](int32_t index) {
        return recordtest::Write([&](FILE* f) {
            CCharityShield s;
            s.m_Name = "Test Shield";
            s.m_Index = index;
            s.m_CountryIndex = Div().GetCountry();
            s.m_Venues.SetSizeAndFill(CCup::kVenues, static_cast<uint32_t>(Club(0).GetStadiumIndex()));
            s.m_Rounds.Add(std::make_unique<CCupRound>());
            s.WriteRecord(f, ClubIndex(0), ClubIndex(1), {45});
        });
    };
    // A shields file is an int32 count followed by one record per index.
    auto file = [&](std::initializer_list<int32_t> indexes) {
        std::vector<uint8_t> bytes = recordtest::Write([&](FILE* f) { SaveInt32(f, static_cast<int32_t>(indexes.size())); });
        for (int32_t i : indexes) {
            const auto r = record(i);
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
        return bytes;
    };
    recordtest::InstallGameFile(kShieldsFile, file({0, 1}));
    ReadShieldsIntoWorld(W());
    // Reading replaces the world's list: only the file's two shields remain, and the second holds
    // club 1 as an entrant.
    ASSERT_EQ(W().GetCharityShieldList().GetSize(), 2);
    EXPECT_EQ(W().GetCharityShieldList().GetAt(1)->m_Index, 1);
    EXPECT_TRUE(W().GetCharityShieldList().GetAt(1)->HasEntrant(ClubIndex(1)));
    recordtest::InstallGameFile(kShieldsFile, file({0, 0}));
    // A repeated index makes the whole file refused.
    EXPECT_THROW(ReadShieldsIntoWorld(W()), DataFileError);
    auto cut = file({0, 1});
    // Dropping the last five bytes cuts the final record short, which is refused too.
    cut.resize(cut.size() - 5);
    recordtest::InstallGameFile(kShieldsFile, cut);
    EXPECT_THROW(ReadShieldsIntoWorld(W()), DataFileError);
}

}  // namespace
