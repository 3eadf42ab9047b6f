// The paper's headlines of a small world's real events read as English in
// capitals: an injury of one week and of several, a high-scoring draw and a
// big win as the league day posts them, a transfer for a fee, a club whose
// name ends in a figure, the back page's free-transfer line.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/game_driver.h"

namespace {

// The one country the game driver builds; every test reads its clubs and newspaper events from
// that country's division 0.
constexpr uint8_t kScotland = 150;

// One headline variant number paired with the exact text the builder must return for it.
struct Wording {
    int variant;
    std::string text;
};

// Each test gets a fresh world; clubs are addressed by their offset from the top division's first
// club, so an index must stay inside that division's range.
class PaperWording : public ::testing::Test {
protected:
    CWorldData& W() { return game.World(); }
    CDivision& Top() { return *W().GetCountry(kScotland)->GetDivision(0); }
    CNewsPaperEvents& Events() { return Top().m_NewsPaperEvents; }
    CClub& ClubAt(int i) { return *W().GetClub(Top().GetFirstClub() + i); }
    // A league result between two of the top division's clubs, posted as
    // the league day posts it.
    void Post(int home, int away, int h, int a) {
        // AddFixture is followed by GetAt(GetSize() - 1), so the new fixture is taken to be the
        // list's last; PostResult then updates the table and hands the result to the division's
        // newspaper events.
        CDivision& d = Top();
        ASSERT_TRUE(d.m_Fixtures.AddFixture(CFixture::kLeague, static_cast<int16_t>(d.GetFirstClub() + home),
                                            static_cast<int16_t>(d.GetFirstClub() + away), 5, 3, 0, -1));
        CFixture* f = d.m_Fixtures.GetAt(d.m_Fixtures.GetSize() - 1);
        f->m_HomeGoals = static_cast<uint8_t>(h);
        f->m_AwayGoals = static_cast<uint8_t>(a);
        d.PostResult(f);
    }
    // The world index of the first man of the club's squad.
    uint16_t SquadManId(CClub& club) {
        // Slots are scanned in order and the first occupied one wins; an empty squad logs a
        // failure and returns 0, which SquadMan would still look up as player 0.
        for (int s = 0; s < kSquadSlots; ++s)
            if (club.PlayerInSlot(s)) return club.GetPlayerId(s);
        ADD_FAILURE() << club.GetName() << " has nobody";
        return 0;
    }
    CPlayer& SquadMan(CClub& club) { return *W().GetPlayer(SquadManId(club)); }

    testsupport::GameDriver game{{kScotland}};
};

TEST_F(PaperWording, AnInjuryOfOneWeekAndOfSeveralCountsItsWeeks) {
    CClub& club = ClubAt(0);
    CPlayer& man = SquadMan(club);
    man.Person().SetSurname("Alexiou");
    const std::string side = club.GetNameConverted();
    std::map<bool, int> seen;  // several weeks? -> the weeks
    // Seeds are tried until both a one-week and a longer injury have been seen, since the map is
    // keyed only by "more than one week"; Injure's length argument cycles through 2, 3 and 4.
    for (uint32_t seed = 1; seed < 400 && seen.size() < 2; ++seed) {
        // The earlier injury is cleared and the events reset first, so Injure can hurt him again
        // and m_InjuredPlayer reflects only this seed.
        man.DropInjury();
        Events().Reset();
        platform::SeedRandom(seed);
        ASSERT_TRUE(man.Injure(club, 2 + int(seed % 3)));
        // The injury may not reach the paper's events; that seed is skipped rather than failed.
        if (Events().m_InjuredPlayer < 0) continue;
        const int weeks = Events().m_InjuryWeeks;
        if (seen.count(weeks > 1)) continue;
        seen[weeks > 1] = weeks;
        // For example, 1 gives "1 WEEK" and 3 gives "3 WEEKS"; the surname and club name come out
        // in capitals in every variant.
        const std::string out = std::to_string(weeks) + (weeks == 1 ? " WEEK" : " WEEKS");
        const Wording cases[] = {
            {0, "ALEXIOU OUT FOR " + out},
            {1, side + " WITHOUT ALEXIOU FOR " + out},
            {4, "INJURED ALEXIOU OUT FOR " + out},
            {6, "ALEXIOU OUT AT LEAST " + out},
        };
        for (const Wording& c : cases) EXPECT_EQ(Events().GetInjuryHeadline(c.variant), c.text) << "seed " << seed;
    }
    ASSERT_EQ(seen.size(), 2u) << "no injury of one week, or none of more, in 400 tries";
    // Leaves the man fit.
    man.DropInjury();
}

TEST_F(PaperWording, ADrawNamesBothSidesAndAScoreHeadlineHasSingleBlanks) {
    const std::string home = ClubAt(0).GetNameConverted(), away = ClubAt(1).GetNameConverted();
    Events().Reset();
    // A 3-3 posted through the league day sets m_Draw; variant 2 prints the score after each
    // side's name.
    Post(0, 1, 3, 3);
    ASSERT_GE(Events().m_Draw, 0);
    const Wording draws[] = {
        {0, home + " AND " + away + " SHARE THE SPOILS"},
        {2, home + " 3 " + away + " 3"},
        {4, "3-3 DRAW FOR " + home + " AND " + away},
        {8, "ALL EVEN BETWEEN " + home + " AND " + away},
        {9, home + " V " + away + " ENDS ALL SQUARE"},
    };
    for (const Wording& c : draws) EXPECT_EQ(Events().GetDrawHeadline(c.variant, Top().m_Fixtures), c.text);
    Events().Reset();
    // Club 1 is at home and loses 1-4, yet variant 6 puts the winner, club 0, first: "HOME 4 AWAY
    // 1" with home meaning club 0's name.
    Post(1, 0, 1, 4);
    ASSERT_GE(Events().m_BigWin, 0);
    EXPECT_EQ(Events().GetBigWinHeadline(6, Top().m_Fixtures), home + " 4 " + away + " 1");
}

TEST_F(PaperWording, ATransferForAFeeIsInCapitalsButItsFee) {
    CClub& buyer = ClubAt(0);
    CClub& seller = ClubAt(1);
    const uint16_t id = SquadManId(seller);
    W().GetPlayer(id)->Person().SetSurname("Harris");
    Events().Reset();
    seller.SellPlayer(id, 13250000.0, buyer, false, false);
    ASSERT_GE(Events().m_TransferPlayer, 0);
    // The fee's own formatting is not fixed here; each case only needs the exact string in
    // m_TransferFee to appear verbatim inside the capitals.
    const std::string fee = Events().m_TransferFee, side = buyer.GetNameConverted();
    ASSERT_FALSE(fee.empty());
    const Wording cases[] = {
        {0, "HARRIS SIGNED FOR " + side + " FOR " + fee},
        {1, side + " PAID " + fee + " FOR HARRIS"},
        {3, fee + " PAID BY " + side + " TO GET HARRIS"},
        {8, side + " WELCOMES HARRIS FOR " + fee},
    };
    for (const Wording& c : cases) EXPECT_EQ(Events().GetTransferHeadline(c.variant), c.text);
}

// "SV ULM 1898'S MANAGEMENT", never "1898's".
TEST_F(PaperWording, APossessiveAfterAFigureIsInCapitals) {
    CClub& club = ClubAt(2);
    club.SetName("SV Ulm 1898");
    Events().Reset();
    // Only one new manager may be recorded, so the case texts can read entry 0.
    club.ManagerLeaves(1);
    platform::SeedRandom(5);
    club.AppointNewManager();
    ASSERT_EQ(Events().m_NewManagers.GetSize(), 1);
    const std::string name = ManagerSurnameUpper(static_cast<int>(Events().m_NewManagers.GetAt(0)));
    ASSERT_FALSE(name.empty());
    const Wording cases[] = {
        {2, name + " IS SV ULM 1898'S NEW MANAGER"},
        {4, "SV ULM 1898'S MANAGEMENT GOES TO " + name},
        {8, name + " APPOINTED AS SV ULM 1898'S NEW MANAGER"},
    };
    for (const Wording& c : cases) EXPECT_EQ(Events().GetNewManagerHeadline(c.variant, 0), c.text);
}

// Every text of every builder over the day's events: no "(S)", no double
// blank, nothing in lower case but the fee's own money sign.
TEST_F(PaperWording, EveryHeadlineOfTheDaysEventsIsPlainCapitals) {
    CClub& a = ClubAt(0);
    CClub& b = ClubAt(1);
    Events().Reset();
    // A draw and a 5-1 give both draw and big-win fixtures; the injury, sale and setter calls fill
    // every other event, so no builder returns empty.
    Post(0, 1, 3, 3);
    Post(1, 0, 5, 1);
    CPlayer& hurt = SquadMan(a);
    platform::SeedRandom(3);
    ASSERT_TRUE(hurt.Injure(a, 3));
    b.SellPlayer(SquadManId(b), 2500000.0, a, false, false);
    Events().SetReturningPlayer(Events().m_InjuredPlayer);
    Events().SetManagerOfTheMonth(a.GetManager());
    Events().AddNewManager(b.GetManager());
    Events().AddSackedManager(b.GetManager());
    Events().SetChampion(Top().GetFirstClub());
    Events().SetRunnerUp(Top().GetFirstClub() + 1);
    // The shock-win and cup-upset builders need a fixture index, so both are pointed at the big
    // win.
    Events().m_ShockWin = Events().m_BigWin;
    Events().m_CupUpset = Events().m_BigWin;
    const std::string fee = Events().m_TransferFee;
    ASSERT_FALSE(fee.empty());
    const CFixtureList& f = Top().m_Fixtures;
    int checked = 0;
    // Ten variants across twelve builders give the 120 texts counted below.
    for (int v = 0; v < 10; ++v)
        for (std::string text :
             {Events().GetBigWinHeadline(v, f), Events().GetDrawHeadline(v, f), Events().GetShockWinHeadline(v, f),
              Events().GetCupUpsetHeadline(v, f), Events().GetChampionsHeadline(v), Events().GetRunnersUpHeadline(v),
              Events().GetInjuryHeadline(v), Events().GetReturnFromInjuryHeadline(v), Events().GetTransferHeadline(v),
              Events().GetManagerOfTheMonthHeadline(v), Events().GetManagerSackedHeadline(v, 0),
              Events().GetNewManagerHeadline(v, 0)}) {
            ASSERT_FALSE(text.empty()) << "variant " << v;
            ++checked;
            EXPECT_EQ(text.find("(S)"), std::string::npos) << text;
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
            // Each pass searches again from the start after erasing, so every copy of the fee is
            // removed before the lower-case check.
            for (size_t at = text.find(fee); at != std::string::npos; at = text.find(fee)) text.erase(at, fee.size());
            for (const char c : text) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << text;
        }
    EXPECT_EQ(checked, 120);
}

// Our free-transfer line on the back page: one blank between its words.
TEST_F(PaperWording, TheFreeTransferLinesOfTheCountrysNewsHaveSingleBlanks) {
    CClub& buyer = ClubAt(0);
    CClub& seller = ClubAt(1);
    CNewsList& news = W().GetCountry(kScotland)->GetNews();
    bool completed = false;
    // A fixed seed keeps the drawn wordings the same from run to run.
    platform::SeedRandom(11);
    // The wording is drawn among nine: a squad's sales nearly always take it.
    for (int sale = 0; sale < 15 && !completed; ++sale) {
        // The first squad man is sold each time, so each sale takes a different player; 15 sales
        // bound the search for the wanted line.
        const uint16_t id = SquadManId(seller);
        const CPlayer& man = *W().GetPlayer(id);
        seller.SellPlayer(id, 0.0, buyer, false, false);
        ASSERT_GT(news.GetSize(), 0);
        // The sale's line is the country's newest news item; every drawn wording is checked for
        // double blanks, not only the wanted one.
        const std::string line = news.GetAt(news.GetSize() - 1)->GetText();
        EXPECT_EQ(line.find("  "), std::string::npos) << line;
        if (line.find("has completed his") == std::string::npos) continue;
        completed = true;
        // Names appear here as GetName gives them, in mixed case, unlike the capitalised
        // headlines.
        EXPECT_EQ(line, man.GetName() + " has completed his move to " + buyer.GetName() + " from " + seller.GetName() +
                            " on a free transfer.");
    }
    EXPECT_TRUE(completed) << "no sale took the \"completed his move\" line";
}

}  // namespace
