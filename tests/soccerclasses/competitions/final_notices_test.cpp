// A final's notices as the running world gives them to a human manager:
// a federation cup's final and a play-off's final, each won and lost, told
// once (the result's message, the board's or the cup winner's words, the
// word held back for the next season) with the final's reputation; a
// federation cup's final not played when the cups close, a play-off
// decided by its groups and the shield's look at a play-off's winner tell
// nothing; and a world without a human manager plays and keeps what it did
// before.
//
// Each game is a new game run by the world's own day step. Managers join
// both finalists through a new game's join once the final is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/game_driver.h"
#include "support/results_digest.h"

namespace finalnotices {
namespace {

constexpr uint8_t kGermany = 67, kNetherlands = 121, kEngland = 55, kSpain = 160, kSweden = 165;
constexpr uint8_t kWonFinalCode = 22, kLostFinalCode = 23, kFinalWonLastSeason = 209, kFinalLostLastSeason = 210,
                  kPlayOffsWonLastSeason = 205, kSeasonReview = 202;
constexpr unsigned kCupWonNews = 32869, kFinalLostNews = 177, kCupWonBox = 32870;
// The day step's progress lines: the countries' season ends come in the
// eighth, the federation cups' close in the ninth.
constexpr int kSeasonEndPhase = 7, kFederationClosePhase = 8;
// What the honours add to a club's reputation besides the final's 30.
constexpr int kCupWonHonour = 40, kCupRunnerUpHonour = 20, kPlayOffWonHonour = 20, kPlayOffRunnerUpHonour = 10;
constexpr int kFinalReputation = 30;
// The finalists' reputations just before the close: far enough from 0 and
// 99 for every move to show.
constexpr uint8_t kWinnerBefore = 20, kLoserBefore = 60, kUntoldBefore = 40;

// The scripted port, told of each progress line of the day step as it
// starts.
class PhasePort : public ScriptedUserPort {
public:
    std::function<void(int)> onPhase;
    void ShowProgress(int total, const std::string& text, int step, int flag) override {
        if (onPhase) onPhase(step);
        ScriptedUserPort::ShowProgress(total, text, step, flag);
    }
};

std::string Text(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

class FinalNotices : public ::testing::Test {
protected:
    void NewGame(const std::vector<uint8_t>& countries) {
        game = std::make_unique<testsupport::GameDriver>(countries);
        port = std::make_unique<PhasePort>();
    }
    CWorldData& W() { return game->World(); }
    CHumanManager& User(int slot) { return *W().GetUser(slot); }
    int ClubIndex(const CClub* c) { return W().GetClubList().GetIndex(c); }

    // A new manager takes the club as a new game's manager takes his first.
    void JoinFirstClub(int slot, int club) {
        CHumanManager& h = User(slot);
        h.SetManager(W().GetManagerList().AddManager(*W().GetClub(club)->GetCountry()));
        h.TakeFirstClub(club);
        ASSERT_EQ(h.GetClub(), W().GetClub(club));
        joined.push_back(slot);
    }
    // A day as the desk's Continue runs it: the inbox holds what the day
    // told, kept here for each manager.
    void Day() {
        for (int slot : joined) User(slot).ClearMessages();
        game->RunDays(1);
        for (int slot : joined)
            for (const auto& m : User(slot).GetInbox()) told[slot].push_back(m);
    }
    int Told(int slot, uint8_t code, const std::string& text) {
        return static_cast<int>(std::count_if(told[slot].begin(), told[slot].end(), [&](const auto& m) {
            return m.code == code && m.text1 == text;
        }));
    }
    // The cup-result codes (13 to 23) told of the competition.
    int ToldOfCup(int slot, const std::string& name) {
        int n = 0;
        for (uint8_t code = 13; code <= kLostFinalCode; ++code) n += Told(slot, code, name);
        return n;
    }
    int News(int slot, const std::string& text) {
        int n = 0;
        const CNewsList& news = User(slot).GetNews();
        for (int i = 0; i < news.GetSize(); ++i) n += news.GetAt(i)->GetText() == text ? 1 : 0;
        return n;
    }
    int Boxes(const std::string& text) {
        const auto& boxes = port->Boxes();
        return static_cast<int>(
            std::count_if(boxes.begin(), boxes.end(), [&](const MessageBoxRequest& b) { return b.text == text; }));
    }
    // Days on until every manager's held-back word is posted, at the next
    // season's pre-season.
    void ToThePreSeason() {
        auto held = [&] {
            return std::any_of(joined.begin(), joined.end(), [&](int s) { return User(s).HasDeferredMessage(); });
        };
        const int season = W().GetSeason();
        for (int day = 0; day < 200 && (held() || W().GetSeason() == season); ++day) Day();
        ASSERT_FALSE(held()) << "the pre-season posted what was held back";
        ASSERT_EQ(W().GetSeason(), season + 1);
    }
    // Days on until the final is drawn; managers 0 and 1 then join its home
    // and away clubs.
    void JoinTheFinalists(CCupRound& final) {
        for (int day = 0; day < 200 && !final.HasFixtures(); ++day) Day();
        ASSERT_EQ(final.m_Ties.GetSize(), 1) << "the final drawn";
        ASSERT_FALSE(final.m_Ties.GetAt(0)->HasBeenPrepared());
        const CFixture& f = *final.m_Ties.GetAt(0);
        for (int club : {int(f.m_Home), int(f.m_Away)}) {
            ASSERT_TRUE(club >= 0 && club < W().GetClubCount()) << "a league club";
            ASSERT_TRUE(W().GetClub(club)->GetCountry()->IsFollowed()) << W().GetTeamName(club);
        }
        const int home = f.m_Home, away = f.m_Away;
        ASSERT_NO_FATAL_FAILURE(JoinFirstClub(0, home));
        ASSERT_NO_FATAL_FAILURE(JoinFirstClub(1, away));
    }
    // At the start of the progress line `phase` of the step that played
    // the final: the winner's manager found by the final's match, both
    // clubs' reputations set, and `look` asked.
    void AtTheClose(CCupRound& final, int phase, const std::function<void()>& look = {}) {
        port->onPhase = [this, &final, phase, look](int step) {
            if (step != phase || winner >= 0 || !final.IsComplete()) return;
            if (look) look();
            const int club = final.m_Ties.GetAt(0)->GetWinnerIndex();
            winner = ClubIndex(User(0).GetClub()) == club ? 0 : 1;
            loser = 1 - winner;
            User(winner).GetClub()->SetReputation(kWinnerBefore);
            User(loser).GetClub()->SetReputation(kLoserBefore);
        };
    }
    // What the final told each finalist: its result once, and the winner's
    // words of the cup won or the loser's board's once (the news keeps a
    // manager's last twenty items: read on the day).
    void ExpectToldOnce(const std::string& name, bool news = true) {
        EXPECT_EQ(Told(winner, kWonFinalCode, name), 1);
        EXPECT_EQ(Told(loser, kLostFinalCode, name), 1);
        EXPECT_EQ(ToldOfCup(winner, name), 1) << "the winner told nothing else of the final";
        EXPECT_EQ(ToldOfCup(loser, name), 1) << "the loser told nothing else of the final";
        if (!news) return;
        EXPECT_EQ(News(winner, Text(kCupWonNews, {User(winner).GetManagerName(), name})), 1);
        EXPECT_EQ(News(loser, Text(kFinalLostNews, {name})), 1);
        EXPECT_EQ(News(loser, Text(kCupWonNews, {User(loser).GetManagerName(), name})), 0);
        EXPECT_EQ(News(winner, Text(kFinalLostNews, {name})), 0);
    }

    std::unique_ptr<testsupport::GameDriver> game;
    std::unique_ptr<PhasePort> port;
    std::vector<int> joined;
    std::vector<CHumanManager::AdvisorMessage> told[CUserList::kSlots];
    int winner = -1, loser = -1;
};

// The champions' cup's final of a game of Germany and the Netherlands is
// between the top two German clubs. The federation cups close on the day
// it is played: the final is resolved there once, with its notices, and
// the holder is its winner. The winner, Germany's champion, hears of his
// final again at the next pre-season; the loser, runner-up at home, hears
// the season's review his finish holds back in its place (one word is held
// back for a manager, the season's last).
TEST_F(FinalNotices, AFederationFinalIsToldOnceToItsWinnerAndItsLoser) {
    NewGame({kGermany, kNetherlands});
    CFederationCup& cup = *W().GetFederationCupList().GetAt(0);
    const int last = cup.GetRoundCount() - 1;
    ASSERT_TRUE(cup.IsFinalRound(last));
    CCupRound& final = *cup.GetRound(last);
    ASSERT_NO_FATAL_FAILURE(JoinTheFinalists(final));
    AtTheClose(final, kFederationClosePhase);
    for (int day = 0; day < 20 && final.HasFixtures(); ++day) Day();
    ASSERT_GE(winner, 0) << "the final played";
    ASSERT_FALSE(final.HasFixtures()) << "the federation cups closed";
    const std::string name = cup.m_Name;
    EXPECT_EQ(cup.m_Holder, ClubIndex(User(winner).GetClub())) << "the holder as before: the final's winner";

    ExpectToldOnce(name);
    EXPECT_EQ(Boxes(Text(kCupWonBox, {User(winner).GetManagerName(), name})), 1) << "the cup won, at its close";
    EXPECT_EQ(User(winner).GetClub()->GetReputation(), kWinnerBefore + kFinalReputation + kCupWonHonour);
    EXPECT_EQ(User(loser).GetClub()->GetReputation(), kLoserBefore - kFinalReputation + kCupRunnerUpHonour);
    EXPECT_EQ(User(winner).GetDeferredMessage().code, kFinalWonLastSeason);
    EXPECT_EQ(User(loser).GetDeferredMessage().code, kFinalLostLastSeason);

    // Nothing more of it for the rest of the season; the pre-season posts
    // what was held back.
    const CDivision& top = *W().GetCountry(kGermany)->GetDivision(0);
    ASSERT_NO_FATAL_FAILURE(ToThePreSeason());
    ExpectToldOnce(name, false);
    EXPECT_EQ(top.GetChampion(), ClubIndex(User(winner).GetClub()));
    EXPECT_EQ(top.m_RunnerUp, ClubIndex(User(loser).GetClub()));
    EXPECT_EQ(Told(winner, kFinalWonLastSeason, name), 1);
    EXPECT_EQ(Told(loser, kSeasonReview, User(loser).GetManagerName()), 1);
    EXPECT_EQ(Told(loser, kFinalLostLastSeason, name) + Told(loser, kFinalWonLastSeason, name), 0);
    EXPECT_EQ(Told(winner, kFinalLostLastSeason, name), 0);
}

// Every federation cup closes on the day the champions' cup's final is
// played. In the shipped calendar the second cup's final comes before it;
// here it is put back past that day, so that the cups close with it drawn
// and not played. Its honours and holder stand as the unplayed final gives
// them (a goalless draw, the away side's), and nobody is told of it.
TEST_F(FinalNotices, AFinalNotPlayedWhenTheCupsCloseTellsNobody) {
    NewGame({kEngland, kSweden});
    CFederationCup& champions = *W().GetFederationCupList().GetAt(0);
    CFederationCup& cup = *W().GetFederationCupList().GetAt(1);
    CCupRound& championsFinal = *champions.GetRound(champions.GetRoundCount() - 1);
    CCupRound& final = *cup.GetRound(cup.GetRoundCount() - 1);
    ASSERT_LT(final.m_MatchSlot, championsFinal.m_MatchSlot) << "the shipped calendar";
    ASSERT_NO_FATAL_FAILURE(JoinTheFinalists(final));
    const int home = final.m_Ties.GetAt(0)->m_Home, away = final.m_Ties.GetAt(0)->m_Away;
    final.m_MatchSlot = static_cast<uint8_t>(championsFinal.m_MatchSlot + 1);
    bool closing = false;
    port->onPhase = [&](int step) {
        if (step != kFederationClosePhase || closing || !championsFinal.IsComplete()) return;
        closing = true;
        EXPECT_FALSE(final.m_Ties.GetAt(0)->HasBeenPrepared());
        for (int s = 0; s < 2; ++s) User(s).GetClub()->SetReputation(kUntoldBefore);
    };
    for (int day = 0; day < 40 && final.HasFixtures(); ++day) Day();
    ASSERT_TRUE(closing) << "the champions' final played";
    ASSERT_FALSE(final.HasFixtures()) << "the federation cups closed";
    EXPECT_EQ(cup.m_Holder, away) << "the holder as before";
    EXPECT_EQ(W().GetClub(away)->GetReputation(), kUntoldBefore + kCupWonHonour);
    EXPECT_EQ(W().GetClub(home)->GetReputation(), kUntoldBefore + kCupRunnerUpHonour);
    const std::string name = cup.m_Name;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(User(s).GetClub()->GetName());
        EXPECT_EQ(ToldOfCup(s, name), 0);
        EXPECT_EQ(News(s, Text(kCupWonNews, {User(s).GetManagerName(), name})), 0);
        EXPECT_EQ(News(s, Text(kFinalLostNews, {name})), 0);
        EXPECT_NE(User(s).GetDeferredMessage().code, kFinalWonLastSeason);
        EXPECT_NE(User(s).GetDeferredMessage().code, kFinalLostLastSeason);
    }
}

// England's First Division play-off final is played on the step that ends
// the season, whose close takes the play-off's outcome: the final is told
// there, once. The shield's look at the play-off's winner, asked before
// the close, tells nothing.
TEST_F(FinalNotices, APlayOffFinalIsToldOnceWhereItsOutcomeIsTaken) {
    NewGame({kEngland});
    CCountry& england = *W().GetCountry(kEngland);
    CPlayOff& playOff = *england.GetDivision(1)->GetPlayOff();
    const int last = playOff.GetRoundCount() - 1;
    ASSERT_TRUE(playOff.IsFinalRound(last));
    CCupRound& final = *playOff.GetRound(last);
    ASSERT_NO_FATAL_FAILURE(JoinTheFinalists(final));
    const std::string name = playOff.m_Name;
    int shieldsPick = -1, finalWinner = -1;
    AtTheClose(final, kSeasonEndPhase, [&] {
        const int news[2] = {User(0).GetNews().GetSize(), User(1).GetNews().GetSize()};
        const uint8_t reputation[2] = {User(0).GetClub()->GetReputation(), User(1).GetClub()->GetReputation()};
        const size_t inbox[2] = {User(0).GetInbox().size(), User(1).GetInbox().size()};
        shieldsPick = england.GetPlayOffWinner(1);
        finalWinner = final.m_Ties.GetAt(0)->GetWinnerIndex();
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(User(s).GetNews().GetSize(), news[s]) << "the shield's look gives no news";
            EXPECT_EQ(User(s).GetClub()->GetReputation(), reputation[s]) << "nor reputation";
            EXPECT_EQ(User(s).GetInbox().size(), inbox[s]) << "nor a message";
        }
    });
    for (int day = 0; day < 5 && final.HasFixtures(); ++day) Day();
    ASSERT_GE(winner, 0) << "the final played";
    ASSERT_FALSE(final.HasFixtures()) << "the season's end took the outcome";
    EXPECT_EQ(shieldsPick, finalWinner) << "the shield's look finds the final's winner";
    EXPECT_EQ(User(winner).GetClub()->GetDivision(), england.GetDivision(0)) << "the winner went up";
    EXPECT_EQ(User(loser).GetClub()->GetDivision(), england.GetDivision(1)) << "the loser stayed";

    ExpectToldOnce(name);
    EXPECT_EQ(User(winner).GetClub()->GetReputation(), kWinnerBefore + kFinalReputation + kPlayOffWonHonour);
    EXPECT_EQ(User(loser).GetClub()->GetReputation(), kLoserBefore - kFinalReputation + kPlayOffRunnerUpHonour);
    // The winner's promotion, told later in the same close, holds back its
    // own words: the play-offs won and the division they took him into.
    EXPECT_EQ(User(winner).GetDeferredMessage().code, kPlayOffsWonLastSeason);
    EXPECT_EQ(User(loser).GetDeferredMessage().code, kFinalLostLastSeason);

    ASSERT_NO_FATAL_FAILURE(ToThePreSeason());
    ExpectToldOnce(name);
    EXPECT_EQ(Told(loser, kFinalLostLastSeason, name), 1);
    EXPECT_EQ(Told(winner, kPlayOffsWonLastSeason, england.GetDivision(0)->GetName()), 1);
    EXPECT_EQ(Told(winner, kFinalWonLastSeason, name) + Told(loser, kFinalWonLastSeason, name), 0);
}

// Spain's promotion play-off is two groups, as a cup's group rounds are:
// whoever goes up, its managers are told of no final.
TEST_F(FinalNotices, APlayOffDecidedByItsGroupsTellsNothing) {
    NewGame({kSpain});
    CCountry& spain = *W().GetCountry(kSpain);
    CPlayOff& playOff = *spain.GetDivision(1)->GetPlayOff();
    const CCupRound& first = *playOff.GetRound(0);
    const CCupRound& last = *playOff.GetRound(playOff.GetRoundCount() - 1);
    ASSERT_TRUE(CCupRound::IsGroupKind(last.m_Kind));
    for (int day = 0; day < 200 && !first.HasFixtures(); ++day) Day();
    ASSERT_TRUE(first.HasFixtures()) << "the groups drawn";
    // A second-division club of each group.
    std::vector<int> clubs;
    for (int g = 0; g < first.GetGroupCount(); ++g) {
        CExtDWordArray members;
        first.CollectGroupClubs(g, members, playOff.m_Rounds.GetNextRound(&first));
        for (int i = 0; i < members.GetSize(); ++i) {
            const int club = static_cast<int32_t>(members.GetAt(i));
            if (W().GetClub(club)->GetDivision() != spain.GetDivision(1)) continue;
            clubs.push_back(club);
            break;
        }
    }
    ASSERT_EQ(clubs.size(), 2u);
    for (int s = 0; s < 2; ++s) ASSERT_NO_FATAL_FAILURE(JoinFirstClub(s, clubs[size_t(s)]));
    bool closed = false;
    port->onPhase = [&](int step) {
        if (step != kSeasonEndPhase || closed || W().GetMatchDay() != spain.GetSeasonEndDay()) return;
        ASSERT_TRUE(last.IsComplete());
        closed = true;
        for (int s = 0; s < 2; ++s) User(s).GetClub()->SetReputation(kUntoldBefore);
    };
    for (int day = 0; day < 40 && first.HasFixtures(); ++day) Day();
    ASSERT_TRUE(closed) << "the groups played";
    ASSERT_FALSE(first.HasFixtures()) << "the season's end took the outcome";
    const std::string name = playOff.m_Name;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(User(s).GetClub()->GetName());
        const bool up = User(s).GetClub()->GetDivision() == spain.GetDivision(0);
        EXPECT_EQ(ToldOfCup(s, name), 0);
        EXPECT_EQ(News(s, Text(kCupWonNews, {User(s).GetManagerName(), name})), 0);
        EXPECT_EQ(News(s, Text(kFinalLostNews, {name})), 0);
        EXPECT_EQ(User(s).GetClub()->GetReputation(), kUntoldBefore + (up ? kPlayOffWonHonour : 0));
        const uint8_t held = User(s).GetDeferredMessage().code;
        EXPECT_NE(held, kFinalWonLastSeason);
        EXPECT_NE(held, kFinalLostLastSeason);
    }
}

// A game of England without a human manager: a season's matches (league,
// cups, play-offs and federation cups as each day leaves them), and then
// every club's reputation and division and each federation cup's holder,
// pinned by digests of the game before finals were told.
TEST(FinalNoticesWithoutManagers, AWorldWithoutAHumanManagerPlaysAndKeepsWhatItDidBefore) {
    testsupport::GameDriver game({kEngland});
    CWorldData& w = game.World();
    testsupport::ResultsDigest results(w);
    testsupport::Digest knockOuts;
    int yesterday = w.GetMatchDay(), matches = 0;
    game.RunSeason([&](CWorldData& world) {
        results.AfterDay(world, yesterday);
        for (const auto& p : world.GetPlayOffList()) matches += testsupport::AddCupDay(knockOuts, *p, yesterday);
        for (const auto& c : world.GetFederationCupList())
            matches += testsupport::AddCupDay(knockOuts, *c, yesterday);
        yesterday = world.GetMatchDay();
    });
    testsupport::Digest state;
    for (int c = 0; c < w.GetClubCount(); ++c) {
        const CClub& club = *w.GetClub(c);
        state.Add(club.GetReputation());
        state.Add(w.GetDivisionList().IndexOf(club.GetDivision()));
    }
    for (const auto& c : w.GetFederationCupList()) state.Add(c->m_Holder);
    ASSERT_GT(matches, 100) << "play-offs and federation cups played";
    std::printf("without managers: {0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL}\n",
                results.Value(), knockOuts.Value(), state.Value());
    EXPECT_EQ(results.Value(), 0xd20a8485413cc74dULL) << "the league and cup matches";
    EXPECT_EQ(knockOuts.Value(), 0x16f6c015529bb5f2ULL) << "the play-offs' and federation cups' matches";
    EXPECT_EQ(state.Value(), 0x9143958d9f68a1bfULL) << "the clubs' reputations and divisions, the holders";
}

}  // namespace
}  // namespace finalnotices
